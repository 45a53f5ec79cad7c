// The definition file: attributes, defaults and conversions, foreign nodes,
// validation with its log lines, the help pictures, files that do not open
// or are not XML, and the writer's files read back and checked by xmllint.
#include "cephalometry/cephalometry.h"

#include "support/logcapture.h"
#include "support/sourcedir.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryFunction;
using Vreo::Cephalometry::CephalometryLine;
using Vreo::Cephalometry::CephalometryPoint;

namespace {

// The path is only put together, not looked up, so a name with no file behind it still gives a
// path, and the test of failing loads passes such a name on. The result is wide because
// LoadDefinition takes a std::wstring.
std::wstring Fixture(const char* name)
{
    return (TestSupport::SourceDir() + QStringLiteral("/tests/cephalometry/fixtures/%1")).arg(name).toStdWString();
}

// Closes the message box the load shows, and counts it.
class MessageBoxCloser
{
public:
    // A modal box runs its own event loop inside the load call, so this timer keeps firing while
    // the test waits in LoadDefinition. The closer must exist before the load starts, otherwise
    // nothing would end the box and the test would hang.
    MessageBoxCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The cast gives null both when no modal widget is open and when the open one is not a
            // message box, and such ticks do nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is read before the close, after which the box may be gone. Closing it
                // in the same tick keeps the next tick from counting the same box again.
                m_texts << box->text();
                box->close();
            }
        });
        m_timer.start();
    }
    const QStringList& Texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

// The load is checked by the fields it leaves in the model and then by the lines it logs. Elements
// that fail validation still take their place in the vectors, so the indexes used below count them
// too.
TEST(CephalometryDefinition, AttributesDefaultsAndConversions)
{
    TestSupport::LogCapture log;
    Cephalometry model(nullptr);
    // With a name set beforehand, the check after the load proves that it is replaced.
    model.name = L"before";
    // Two elements fail validation: the load answers false, but keeps them.
    EXPECT_FALSE(model.LoadDefinition(Fixture("attributes.xml")));
    EXPECT_EQ(L"Fixture", model.name);
    EXPECT_FALSE(model.useR); // "true" is not "1"

    ASSERT_EQ(5u, model.points.size()); // the comment and <Other> are skipped
    const CephalometryPoint& s = model.points[0];
    EXPECT_EQ(0, s.id);
    EXPECT_EQ(L"Sella", s.name);
    EXPECT_EQ(L"S", s.sign);
    EXPECT_EQ(L"centre of the sella", s.description);
    EXPECT_EQ(2, s.helpPicture);
    EXPECT_EQ(120, s.pictureX);
    EXPECT_EQ(80, s.pictureY);
    EXPECT_EQ(0, s.function);
    // No input is -1 and not 0, because 0 is a valid point ID: this very point has it.
    EXPECT_EQ(-1, s.arg1);
    EXPECT_EQ(-1, s.arg2);
    EXPECT_EQ(10, s.color[0]);
    EXPECT_EQ(20, s.color[1]);
    EXPECT_EQ(30, s.color[2]);
    EXPECT_TRUE(s.showIt); // "01" is the integer 1
    EXPECT_FALSE(s.toothPoint);
    // Loading describes a point without placing it, so placed stays false until a position is
    // given.
    EXPECT_FALSE(s.placed);
    EXPECT_FALSE(model.points[1].showIt);
    EXPECT_TRUE(model.points[1].toothPoint);
    EXPECT_EQ(2, model.points[2].function);
    // 12.5 has an exact binary form, as do 81.5 and 3.25 below, so these floats can be compared
    // without a tolerance.
    EXPECT_EQ(12.5f, model.points[2].arg3);
    // Defaults where attributes are missing, 0 where they do not convert.
    const CephalometryPoint& z = model.points[4];
    EXPECT_EQ(0, z.id);
    EXPECT_EQ(L"", z.name);
    EXPECT_EQ(0.0f, z.arg3);
    EXPECT_EQ(0, z.color[0]);
    // A failed conversion would give 0, so the 255 shows the default point colour, green. The
    // default for lines, checked on the second line below, is blue.
    EXPECT_EQ(255, z.color[1]);
    EXPECT_EQ(0, z.color[2]);
    EXPECT_TRUE(z.showIt);

    ASSERT_EQ(2u, model.lines.size());
    const CephalometryLine& sn = model.lines[0];
    EXPECT_EQ(L"SN", sn.name);
    EXPECT_EQ(0, sn.p1);
    EXPECT_EQ(1, sn.p2);
    EXPECT_EQ(3, sn.parallel);
    EXPECT_TRUE(sn.endFirst);
    EXPECT_FALSE(sn.endSecond); // only the exact text "1"
    EXPECT_FALSE(sn.showIt);
    EXPECT_EQ(1, sn.color[0]);
    const CephalometryLine& plain = model.lines[1];
    EXPECT_EQ(0, plain.color[0]);
    EXPECT_EQ(0, plain.color[1]);
    EXPECT_EQ(255, plain.color[2]);
    EXPECT_TRUE(plain.showIt);
    EXPECT_EQ(0, plain.parallel);

    ASSERT_EQ(5u, model.functions.size());
    const CephalometryFunction& f = model.functions[3];
    EXPECT_EQ(1, f.task);
    EXPECT_EQ(81.5f, f.expected);
    EXPECT_EQ(3.25f, f.deviation);
    EXPECT_EQ(7, f.arg3);
    EXPECT_EQ(8, f.arg4);
    EXPECT_TRUE(f.angle);
    EXPECT_FALSE(model.functions[4].angle);

    // The pictures are there although the load answered false: a validation error does not stop
    // them from being loaded.
    ASSERT_EQ(4u, model.images.size());
    for (const auto& picture : model.images)
        EXPECT_FALSE(picture.image.isNull());

    const std::wstring file = Fixture("attributes.xml");
    const QString name = QString::fromStdWString(file);
    // The whole list is compared, so the order counts: points come before functions, and elements
    // keep their file order. An element gives one message however many attributes it lacks, as
    // 'SNA' shows with two joined by a comma.
    const QStringList expected = {
        "Error in cephalometry file " + name +
            ": Point with name 'Broken' (ID: 3) has following validation errors: missing attribute Arg2",
        "Error in cephalometry file " + name +
            ": Function with name 'SNA' (ID: 0) has following validation errors: missing attribute ARG3, missing "
            "attribute Angle",
        "Error in cephalometry file " + name +
            ": Function with name 'NoTask' (ID: 1) has following validation errors: missing attribute Task",
        "Error in cephalometry file " + name +
            ": Function with name 'Dist' (ID: 2) has following validation errors: missing attribute Sign",
    };
    QStringList errors;
    // The log also holds progress lines, such as the two counted at the end of this test, so the
    // validation messages are picked out by their prefix.
    for (const QString& message : log.Messages()) {
        if (message.startsWith(QStringLiteral("Error in cephalometry file")))
            errors << message;
    }
    EXPECT_EQ(expected, errors);
    EXPECT_EQ(1, log.Count(QStringLiteral("docElement Cephalometry")));
    EXPECT_EQ(1, log.Count(QStringLiteral("node Points")));
}

// The validators are called directly on a parsed element. They need no model, and the file name
// they get only has to appear in the message.
TEST(CephalometryDefinition, UnknownNameAndIdInTheMessage)
{
    TestSupport::LogCapture log;
    QDomDocument document;
    // Function 1 needs two arguments and only Arg1 is given. Name and ID are absent as well, but
    // that only turns them into 'unknown' in the message and is not reported as an error.
    document.setContent(QStringLiteral("<Point Function='1' Arg1='0'/>"));
    EXPECT_FALSE(Vreo::Cephalometry::ValidatePointElement(document.documentElement(), L"f.xml"));
    EXPECT_EQ(QStringLiteral("Error in cephalometry file f.xml: Point with name 'unknown' (ID: unknown) has following "
                             "validation errors: missing attribute Arg2"),
              log.Last());
    // Without a Function attribute no arguments are required, so a bare ID is enough for a valid
    // point.
    document.setContent(QStringLiteral("<Point ID='3'/>"));
    EXPECT_TRUE(Vreo::Cephalometry::ValidatePointElement(document.documentElement(), L"f.xml"));
    // A format sequence in an element's text is logged as text.
    document.setContent(QStringLiteral("<Function Name='%s%n' Task='6' ARG1='0' ARG2='1'/>"));
    EXPECT_FALSE(Vreo::Cephalometry::ValidateFunctionElement(document.documentElement(), L"f.xml"));
    EXPECT_TRUE(log.Last().contains(QStringLiteral("'%s%n'")));
    // Task 6 requires ARG3 and it is the last attribute reported. Only the ending is compared, so
    // what the message lists before it is left open.
    EXPECT_TRUE(log.Last().endsWith(QStringLiteral("missing attribute ARG3")));
}

TEST(CephalometryDefinition, AFileThatDoesNotOpenOrIsNotXmlStartsNothing)
{
    for (const char* name : {"missing.xml", "notxml.xml"}) {
        // A new closer for each file starts with an empty list, so comparing with a one-entry list
        // proves that exactly one box was shown for that file.
        MessageBoxCloser closer;
        Cephalometry model(nullptr);
        // The point put in beforehand makes the empty vector below meaningful: a failed load
        // clears the old definition and does not leave it standing.
        model.AppendPoint(CephalometryPoint());
        EXPECT_FALSE(model.LoadDefinition(Fixture(name))) << name;
        EXPECT_TRUE(model.points.empty()) << name;
        EXPECT_TRUE(model.images.empty()) << name;
        EXPECT_EQ(QStringList{QStringLiteral("Can not open cephalometry file")}, closer.Texts()) << name;
    }
}

TEST(CephalometryDefinition, TheRootTagIsNotChecked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Other Name='X'><Points><Point ID='0'/></Points></Other>");
    // Closing writes the buffered bytes out, which must happen before LoadDefinition opens the
    // same path.
    file.close();
    Cephalometry model(nullptr);
    // The file has neither a Lines nor a Functions list, so the load also has to accept a
    // definition without them.
    EXPECT_TRUE(model.LoadDefinition(path.toStdWString()));
    EXPECT_EQ(L"X", model.name);
    EXPECT_EQ(1u, model.points.size());
}

// Compares what a written file is expected to carry, element by element in vector order.
// toothPoint is left out because the writer drops it. The function must return void for the ASSERT
// macros, and a failed ASSERT leaves only this helper, not the calling test.
void ExpectSameDefinition(const Cephalometry& a, const Cephalometry& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.useR, b.useR);
    // The sizes must match before the loop, which indexes both vectors with the range of the
    // first.
    ASSERT_EQ(a.points.size(), b.points.size());
    for (size_t i = 0; i < a.points.size(); ++i) {
        const CephalometryPoint& p = a.points[i];
        const CephalometryPoint& q = b.points[i];
        EXPECT_EQ(p.id, q.id);
        EXPECT_EQ(p.name, q.name);
        EXPECT_EQ(p.sign, q.sign);
        EXPECT_EQ(p.description, q.description);
        EXPECT_EQ(p.helpPicture, q.helpPicture);
        EXPECT_EQ(p.pictureX, q.pictureX);
        EXPECT_EQ(p.pictureY, q.pictureY);
        EXPECT_EQ(p.function, q.function);
        EXPECT_EQ(p.arg1, q.arg1);
        EXPECT_EQ(p.arg2, q.arg2);
        EXPECT_EQ(p.arg3, q.arg3);
        EXPECT_EQ(p.color[0], q.color[0]);
        EXPECT_EQ(p.color[1], q.color[1]);
        EXPECT_EQ(p.color[2], q.color[2]);
        EXPECT_EQ(p.showIt, q.showIt);
    }
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (size_t i = 0; i < a.lines.size(); ++i) {
        const CephalometryLine& l = a.lines[i];
        const CephalometryLine& m = b.lines[i];
        EXPECT_EQ(l.id, m.id);
        EXPECT_EQ(l.name, m.name);
        EXPECT_EQ(l.sign, m.sign);
        EXPECT_EQ(l.p1, m.p1);
        EXPECT_EQ(l.p2, m.p2);
        EXPECT_EQ(l.parallel, m.parallel);
        EXPECT_EQ(l.endFirst, m.endFirst);
        EXPECT_EQ(l.endSecond, m.endSecond);
        EXPECT_EQ(l.showIt, m.showIt);
        EXPECT_EQ(l.color[2], m.color[2]);
    }
    ASSERT_EQ(a.functions.size(), b.functions.size());
    for (size_t i = 0; i < a.functions.size(); ++i) {
        const CephalometryFunction& f = a.functions[i];
        const CephalometryFunction& g = b.functions[i];
        EXPECT_EQ(f.id, g.id);
        EXPECT_EQ(f.name, g.name);
        EXPECT_EQ(f.sign, g.sign);
        EXPECT_EQ(f.task, g.task);
        EXPECT_EQ(f.expected, g.expected);
        EXPECT_EQ(f.deviation, g.deviation);
        EXPECT_EQ(f.arg1, g.arg1);
        EXPECT_EQ(f.arg2, g.arg2);
        EXPECT_EQ(f.arg3, g.arg3);
        EXPECT_EQ(f.arg4, g.arg4);
        EXPECT_EQ(f.angle, g.angle);
    }
}

// xmllint's verdict on the file; empty when well formed.
QString XmlLint(const QString& path)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    lint.waitForFinished();
    // The exit code has a meaning only after a normal exit, so a crash is tested for first. The
    // exit number added to the error text keeps the result non-empty even when xmllint printed
    // nothing.
    if (lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0)
        return QString::fromUtf8(lint.readAllStandardError()) + QStringLiteral(" (exit %1)").arg(lint.exitCode());
    return QString();
}

TEST(CephalometryDefinition, WrittenFilesReadBackEqual)
{
    QTemporaryDir dir;
    Cephalometry original(nullptr);
    ASSERT_TRUE(original.LoadDefinition(Fixture("valid.xml")));
    // One tooth point in the source is needed for the last check of this test, which shows that
    // the flag does not survive writing.
    EXPECT_TRUE(original.points[1].toothPoint);
    const QString path = dir.filePath(QStringLiteral("written.xml"));
    // The written name comes from the argument and not from the model, and its accented letter
    // tests the UTF-8 encoding.
    ASSERT_TRUE(Vreo::Cephalometry::WriteDefinition(original, L"Written \u00e9", path));
    EXPECT_EQ(QString(), XmlLint(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Cephalometry")) << text.constData();
    EXPECT_TRUE(text.contains("\n <Points>")) << "one space per level";
    EXPECT_TRUE(text.contains("Arg3=\"12.5\""));
    // Numbers are written with six significant digits and switch to an exponent when very small or
    // large, so 1e-06 and 1.23457e+06 are the expected texts.
    EXPECT_TRUE(text.contains("Exp=\"1e-06\""));
    EXPECT_TRUE(text.contains("Dev=\"1.23457e+06\""));
    EXPECT_TRUE(text.contains("Arg1=\"-1\""));
    EXPECT_FALSE(text.contains("ToothPoint"));

    Cephalometry read(nullptr);
    ASSERT_TRUE(read.LoadDefinition(path.toStdWString()));
    // The original is brought in line with what the writer was given: the new name, and a
    // deviation of 1.23457e+06, which reads back as 1234570. Without both changes the comparison
    // would fail.
    original.name = L"Written \u00e9";
    // Written values are six significant digits.
    original.functions[0].deviation = 1234570.0f;
    ExpectSameDefinition(original, read);
    for (const CephalometryPoint& p : read.points)
        EXPECT_FALSE(p.toothPoint);
}

TEST(CephalometryDefinition, AnEmptyDefinitionIsThreeEmptyLists)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.xml"));
    Cephalometry empty(nullptr);
    ASSERT_TRUE(Vreo::Cephalometry::WriteDefinition(empty, L"", path));
    EXPECT_EQ(QString(), XmlLint(path));
    QDomDocument document;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(document.setContent(&file));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(QStringLiteral("Cephalometry"), root.tagName());
    EXPECT_EQ(QStringLiteral("0"), root.attribute(QStringLiteral("UseR")));
    QStringList children;
    // Walking by elements skips text nodes, so the line breaks and indentation of the file do not
    // show up as children.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        children << e.tagName();
        EXPECT_FALSE(e.hasChildNodes());
    }
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas and hand the macro too many arguments.
    EXPECT_EQ((QStringList{"Points", "Lines", "Functions"}), children);
    Cephalometry read(nullptr);
    EXPECT_TRUE(read.LoadDefinition(path.toStdWString()));
    EXPECT_TRUE(read.points.empty());
    EXPECT_TRUE(read.lines.empty());
    EXPECT_TRUE(read.functions.empty());
    // The help pictures do not depend on the points of the file: an empty definition gets all four
    // as well.
    EXPECT_EQ(4u, read.images.size());
    // An empty path cannot be opened for writing, and the writer reports that by answering false.
    EXPECT_FALSE(Vreo::Cephalometry::WriteDefinition(empty, L"", QString()));
}

TEST(CephalometryDefinition, HelpPicturesAreTheFourBuiltInOnes)
{
    Cephalometry model(nullptr);
    ASSERT_TRUE(model.LoadDefinition(Fixture("valid.xml")));
    const char* names[] = {"right", "left", "rus", "SWIP"};
    ASSERT_EQ(4u, model.images.size());
    for (int i = 0; i < 4; ++i) {
        const QImage resource(QStringLiteral(":/resources/cephalometry/cephalometry_%1.png").arg(names[i]));
        // Two null images compare equal, so without this check a resource missing on both sides
        // would pass.
        ASSERT_FALSE(resource.isNull()) << names[i];
        EXPECT_EQ(resource, model.images[static_cast<size_t>(i)].image) << names[i];
    }
}

} // namespace
