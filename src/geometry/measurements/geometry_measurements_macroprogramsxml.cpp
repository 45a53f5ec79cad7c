// The macro program files: export of the current program and import of
// every program of a file, in the current and the older form.
#include "geometry/measurements/macroprograms.h"

#include "geometry/history/historycommandmacro.h"
#include "geometry/measurements/measurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace Vreo {
namespace Measurements {

namespace {

using History::Measurements::HistoryCommandMacro;

// The limit is 16,777,216 bytes. ReadMacroFile applies it twice, to the reported size and to the
// bytes really read.
constexpr qint64 kMaxImportSize = 16 * 1024 * 1024;
// The older form stores its numbers as whole thousandths, so 1250 in the file stands for 1.25.
constexpr double kThousandths = 0.001;

// An item of the current form must carry each of these attributes or it is skipped. Scale is left
// out of the list on purpose, because ParseScale gives a missing one the value 1.
const char* const kItemAttributes[] = {"Mandible", "Maxilla", "RotateX", "RotateY", "RotateZ",
                                       "TranslationX", "TranslationY", "TranslationZ", "Type", "Name"};

// Writes with a decimal point whatever the user's language, so that ParseFloat reads the value
// back on another machine. Three decimals are kept: 0.12345 is written as 0.123.
QString Number(float value)
{
    return QLocale::c().toString(static_cast<double>(value), 'f', 3);
}

// A C-locale number; a decimal comma reads as a point; no number gives 0.
float ParseFloat(const QString& text)
{
    QString t = text.trimmed();
    // "1,5" becomes 1.5. A text with both separators, such as "1,234.5", turns into "1.234.5",
    // which is no number and therefore gives 0.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const float value = QLocale::c().toFloat(t, &ok);
    return ok ? value : 0.0f;
}

// Accepts a whole decimal number only. "12" with spaces around it gives 12, while "1.5", an empty
// text or a number beyond the int range gives 0.
int ParseInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// A zoom that is missing, no number or not positive is 1.
float ParseScale(const QString& text, bool present)
{
    const float value = present ? ParseFloat(text) : 0.0f;
    return value > 0.0f ? value : 1.0f;
}

// The file's bytes, empty when it cannot be read, is too large or declares a
// document type (no entity expansion of outside input).
QByteArray ReadMacroFile(const QString& path)
{
    QFile file(path);
    // The size is tested before reading, so an oversized file is not loaded into memory first.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxImportSize)
        return QByteArray();
    // One byte more than the limit is requested, so content longer than the reported size still
    // shows up as too large in the next test.
    const QByteArray bytes = file.read(kMaxImportSize + 1);
    // The whole content is searched, so the text refuses the file even when it stands inside a
    // comment.
    if (bytes.size() > kMaxImportSize || bytes.contains("<!DOCTYPE"))
        return QByteArray();
    return bytes;
}

} // namespace

// Builds the document in memory as Macro, MacroProgram and one MacroProgramItem per step, and
// opens the file only when that is complete. Without a current program the target is not touched.
void MacroPrograms::ExportXml(const std::wstring& path) const
{
    const MacroProgram* program = GetCurrentProgram();
    if (program == nullptr)
        return;
    // The clock is read once, so time and date belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Macro"));
    // Fields are padded with zeros, as in 09:05:03. The import does not read Time, Date or
    // Application.
    root.setAttribute(QStringLiteral("Time"), QString::asprintf("%02d:%02d:%02d", now.time().hour(),
                                                                now.time().minute(), now.time().second()));
    root.setAttribute(QStringLiteral("Date"), QString::asprintf("%04d.%02d.%02d", now.date().year(),
                                                                now.date().month(), now.date().day()));
    root.setAttribute(QStringLiteral("Application"), QStringLiteral("Vreo"));
    document.appendChild(root);
    QDomElement element = document.createElement(QStringLiteral("MacroProgram"));
    element.setAttribute(QStringLiteral("Name"), QString::fromStdWString(program->name));
    root.appendChild(element);
    for (const std::unique_ptr<MacroProgramItem>& item : program->items) {
        QDomElement step = document.createElement(QStringLiteral("MacroProgramItem"));
        const Measurement* measurement = item->GetMeasurement();
        // An item without a measurement still gets a Name attribute, though an empty one, because
        // the import skips items where the attribute is absent.
        step.setAttribute(QStringLiteral("Name"),
                          measurement != nullptr ? QString::fromStdWString(measurement->GetName()) : QString());
        const MacroProgramItemData& d = item->data;
        step.setAttribute(QStringLiteral("Scale"), Number(d.scale));
        step.setAttribute(QStringLiteral("RotateX"), Number(d.rotation.x));
        step.setAttribute(QStringLiteral("RotateY"), Number(d.rotation.y));
        step.setAttribute(QStringLiteral("RotateZ"), Number(d.rotation.z));
        step.setAttribute(QStringLiteral("TranslationX"), Number(d.translation.x));
        step.setAttribute(QStringLiteral("TranslationY"), Number(d.translation.y));
        step.setAttribute(QStringLiteral("TranslationZ"), Number(d.translation.z));
        // The import compares with exactly "Y", so both sides have to change together. The older
        // form uses "true" instead.
        step.setAttribute(QStringLiteral("Maxilla"), d.maxilla ? QStringLiteral("Y") : QStringLiteral("N"));
        step.setAttribute(QStringLiteral("Mandible"), d.mandible ? QStringLiteral("Y") : QStringLiteral("N"));
        step.setAttribute(QStringLiteral("Type"), QString::asprintf("%d", GetMeasurementType(measurement)));
        element.appendChild(step);
    }

    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
    // leaves an earlier export as it was.
    QSaveFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The bytes must be UTF-8 to agree with the declaration written just before.
    file.write(document.toString(1).toUtf8());
    file.commit();
}

// The root tag selects the current or the older form. Either branch builds a program completely
// and then passes it to adopt, and all programs share one history set.
void MacroPrograms::ImportXml(const std::wstring& path)
{
    auto* set = new History::HistorySet();
    // Recorded before the program list or the selection changes.
    set->Add(new HistoryCommandMacro(set, this));

    const auto adopt = [&](std::unique_ptr<MacroProgram> program) {
        // The command needs the index the program is about to get, so it is created before
        // push_back: with two programs present that is 2. The raw pointer must also be taken
        // before the move empties the unique_ptr.
        set->Add(new HistoryCommandMacro(set, HistoryCommandMacro::kProgramAdded, this, program.get(),
                                         static_cast<int32_t>(programs.size())));
        // Counted before the move, after which program is null.
        const int32_t items = static_cast<int32_t>(program->items.size());
        programs.push_back(std::move(program));
        // The last program of the file ends up selected, with its last item: a third program with
        // four items gives currentProgram 2 and currentItem 3.
        currentProgram = static_cast<int32_t>(programs.size()) - 1;
        currentItem = items - 1; // none without items
    };

    const QByteArray bytes = ReadMacroFile(QString::fromStdWString(path));
    QDomDocument document;
    // For a refused or empty file the document stays null. Its root then has an empty tag name,
    // neither branch runs and no program is added.
    if (!bytes.isEmpty())
        document.setContent(bytes);
    const QDomElement root = document.documentElement();

    if (root.tagName() == QLatin1String("Macro")) {
        for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
            const QDomElement e = node.toElement();
            // Text and comment nodes convert to a null element with an empty tag name, so this
            // test drops them too.
            if (e.tagName() != QLatin1String("MacroProgram") || !e.hasAttribute(QStringLiteral("Name")))
                continue;
            auto program = std::make_unique<MacroProgram>(this, e.attribute(QStringLiteral("Name")).toStdWString());
            for (QDomNode child = e.firstChild(); !child.isNull(); child = child.nextSibling()) {
                const QDomElement s = child.toElement();
                if (s.tagName() != QLatin1String("MacroProgramItem"))
                    continue;
                bool complete = true;
                for (const char* name : kItemAttributes)
                    complete = complete && s.hasAttribute(QLatin1String(name));
                // Only this item is dropped; the rest of the program is still imported.
                if (!complete)
                    continue;
                const auto value = [&s](const char* name) { return s.attribute(QLatin1String(name)); };
                Measurement* measurement =
                    CreateMeasurement(owner, value("Name").toStdWString(), ParseInt(value("Type")));
                if (measurement == nullptr)
                    continue;
                auto item = std::make_unique<MacroProgramItem>(program.get(), measurement);
                MacroProgramItemData& d = item->data;
                d.scale = ParseScale(value("Scale"), s.hasAttribute(QStringLiteral("Scale")));
                d.rotation = Math::Point(ParseFloat(value("RotateX")), ParseFloat(value("RotateY")),
                                         ParseFloat(value("RotateZ")));
                d.translation = Math::Point(ParseFloat(value("TranslationX")), ParseFloat(value("TranslationY")),
                                            ParseFloat(value("TranslationZ")));
                d.maxilla = value("Maxilla") == QLatin1String("Y");
                d.mandible = value("Mandible") == QLatin1String("Y");
                program->items.push_back(std::move(item));
            }
            // A program is kept even if none of its items could be used.
            adopt(std::move(program));
        }
    } else if (root.tagName() == QLatin1String("MeasurementsPrograms")) {
        // The older form has Program and Item elements, with rotation, translation and scale in
        // child elements rather than attributes.
        for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
            const QDomElement e = node.toElement();
            if (e.tagName() != QLatin1String("Program") || !e.hasAttribute(QStringLiteral("Name")))
                continue;
            auto program = std::make_unique<MacroProgram>(this, e.attribute(QStringLiteral("Name")).toStdWString());
            for (QDomNode child = e.firstChild(); !child.isNull(); child = child.nextSibling()) {
                const QDomElement s = child.toElement();
                if (s.tagName() != QLatin1String("Item"))
                    continue;
                // Items of this form are read without a type, so each one is created as a
                // point-to-point measurement.
                Measurement* measurement =
                    CreateMeasurement(owner, s.attribute(QStringLiteral("Name")).toStdWString(), kMacroPointToPoint);
                if (measurement == nullptr)
                    continue;
                auto item = std::make_unique<MacroProgramItem>(program.get(), measurement);
                MacroProgramItemData& d = item->data;
                d.mandible = s.attribute(QStringLiteral("Mandible")) == QLatin1String("true");
                d.maxilla = s.attribute(QStringLiteral("Maxilla")) == QLatin1String("true");
                for (QDomNode part = s.firstChild(); !part.isNull(); part = part.nextSibling()) {
                    const QDomElement p = part.toElement();
                    const auto thousandths = [&p](const QString& name) {
                        return static_cast<float>(ParseInt(p.attribute(name)) * kThousandths);
                    };
                    if (p.tagName() == QLatin1String("RMatrix")) {
                        // The matrix is used only if m00 to m15 are all there; otherwise the item
                        // keeps its default rotation.
                        bool complete = true;
                        for (int k = 0; k < 16; ++k)
                            complete = complete && p.hasAttribute(QString::asprintf("m%02d", k));
                        // Goes on with the next child element, so Translate and Scale of the same
                        // item are still read.
                        if (!complete)
                            continue;
                        Math::Matrix m;
                        // The attributes fill the matrix array in index order, and 707 becomes
                        // 0.707.
                        for (int k = 0; k < 16; ++k)
                            m.m[k] = ParseInt(p.attribute(QString::asprintf("m%02d", k))) * kThousandths;
                        // The turn by -90 degrees must come before the angles are extracted, since
                        // they are read from the turned matrix.
                        m.RotateZ(-90.0f);
                        m.GetEulerAngles(d.rotation);
                    } else if (p.tagName() == QLatin1String("Translate")) {
                        if (p.hasAttribute(QStringLiteral("X")) && p.hasAttribute(QStringLiteral("Y")) &&
                            p.hasAttribute(QStringLiteral("Z")))
                            d.translation = Math::Point(thousandths(QStringLiteral("X")), thousandths(QStringLiteral("Y")),
                                                        thousandths(QStringLiteral("Z")));
                    } else if (p.tagName() == QLatin1String("Scale")) {
                        // Only X is used as the zoom. Going through ParseScale applies the same
                        // fallback as in the current form: 1200 gives 1.2, while 0 or a negative
                        // number gives 1.
                        if (p.hasAttribute(QStringLiteral("X")))
                            d.scale = ParseScale(QString::number(thousandths(QStringLiteral("X"))), true);
                    }
                }
                program->items.push_back(std::move(item));
            }
            adopt(std::move(program));
        }
    }

    // The set is handed over after the last program, which makes the whole import a single undo
    // step.
    History::HistoryManager::Instance().AddSet(set);
    Notify();
}

} // namespace Measurements
} // namespace Vreo
