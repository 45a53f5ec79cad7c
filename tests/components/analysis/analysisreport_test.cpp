// The analysis tab's juxtaposition PDF: eight A4 pages, one column per model
// state lettered from A at its place, values read back with pdftotext -bbox.
#include "components/analysis/analisystabwidget.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/pdfwords.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <memory>
#include <vector>

using Vreo::Components::AnalisysTabWidget;
using Vreo::Math::Point;
using Vreo::Studies::Study;
namespace M = Vreo::Measurements;

namespace {

// One printed word with its bounding box. The coordinates count from the top left corner of the
// page, so a larger y is further down.
struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax;
    // Zero-based position of the page in the document, so it can index a list of page titles
    // directly.
    int page;
    double CentreX() const { return (xMin + xMax) / 2.0; }
    double CentreY() const { return (yMin + yMax) / 2.0; }
};

// The words of the whole document in reading order of the XML. The page size is a single pair that
// the last page read sets, so the checks built on it need pages of equal size.
struct PdfWords
{
    std::vector<Word> words;
    double pageWidth = 0.0, pageHeight = 0.0;
    int pages = 0;
};

// Runs pdftotext with its output sent to stdout and parses the XHTML that -bbox produces. The
// checks are EXPECTs because a function that returns a value cannot use ASSERT; after a failure
// the result simply holds no words and the callers' counts fail.
PdfWords ReadWords(const QString& pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(run.waitForFinished(60000));
    QDomDocument document;
    EXPECT_TRUE(document.setContent(run.readAllStandardOutput()));
    PdfWords result;
    const QDomNodeList pages = document.elementsByTagName(QStringLiteral("page"));
    result.pages = pages.size();
    for (int p = 0; p < pages.size(); ++p) {
        const QDomElement page = pages.at(p).toElement();
        result.pageWidth = page.attribute(QStringLiteral("width")).toDouble();
        result.pageHeight = page.attribute(QStringLiteral("height")).toDouble();
        const QDomNodeList words = page.elementsByTagName(QStringLiteral("word"));
        for (int i = 0; i < words.size(); ++i) {
            const QDomElement w = words.at(i).toElement();
            result.words.push_back({w.text(), w.attribute(QStringLiteral("xMin")).toDouble(),
                                    w.attribute(QStringLiteral("yMin")).toDouble(),
                                    w.attribute(QStringLiteral("xMax")).toDouble(),
                                    w.attribute(QStringLiteral("yMax")).toDouble(), p});
        }
    }
    return result;
}

// Accepts the next file dialog with the path (rejects it when empty); closes message boxes.
void AnswerFileDialog(const QString& path, QStringList* messages)
{
    // The dialog blocks inside click(), so the answer has to come from a timer that fires in the
    // dialog's own event loop. It looks for the active modal widget every 10 ms and deletes itself
    // once it has answered.
    auto* timer = new QTimer();
    QObject::connect(timer, &QTimer::timeout, [timer, path, messages]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            *messages << box->text();
            box->reject();
            timer->stop();
            timer->deleteLater();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr)
            return;
        // An empty path plays the user who cancels; nothing else is awaited after that.
        if (path.isEmpty()) {
            dialog->reject();
            timer->stop();
            timer->deleteLater();
            return;
        }
        const QFileInfo info(path);
        dialog->setDirectory(info.absolutePath());
        // fileNameEdit is the object name of the line edit in Qt's own widget dialog, so this
        // needs the non-native dialog.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(info.fileName());
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own handling still runs.
        static_cast<QDialog*>(dialog)->accept();
        // With a message list the timer keeps running after the accept, because the message box to
        // be read appears only later; the branch above stops it then.
        if (messages == nullptr) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// The row labels stay in the first column (w to 5w) and no word runs into
// another or off the page.
void ExpectWordsInTheirColumns(const QString& pdf, const PdfWords& words)
{
    // The layout is checked on a grid of 16 by 50 units per page, w wide and h high.
    const double w = words.pageWidth / 16.0;
    const double h = words.pageHeight / 50.0;
    int labels = 0;
    for (const Word& word : words.words) {
        // Leaves out the heading above 7h and the value columns right of 5w. The centre decides
        // which column a word belongs to, and the edges are then tested, so a label that sticks
        // out past 5w is still caught.
        if (word.CentreY() < 7.0 * h || word.CentreX() > 5.0 * w)
            continue;
        ++labels;
        EXPECT_GE(word.xMin, w) << word.text.toStdString() << " page " << word.page;
        EXPECT_LE(word.xMax, 5.0 * w) << word.text.toStdString() << " page " << word.page;
    }
    // Keeps the loop from passing on a document with hardly any labels.
    EXPECT_GT(labels, 50);
    const QStringList faults = TestSupport::PrintedPageFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Gives a test its own directory and tab and records the URLs the tab wants to open. The history
// is one instance for the whole process, so it is emptied before and after.
class AnalysisReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Vreo::History::HistoryManager::Instance().Clear();
        // Stands in for the desktop's open call: it notes the URL and reports success, so no
        // viewer starts.
        tab.SetShellOpen([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    // Makes a measurement count as taken by placing its points the given length apart on the x
    // axis and setting both picked flags. It writes straight into the data and leaves no undo
    // step.
    static void SetLength(Vreo::Geometry::Geometry& model, int key, float length)
    {
        auto* m = dynamic_cast<M::PointToPointMeasurement*>(model.GetToothMeasurement(key));
        ASSERT_NE(nullptr, m) << key;
        m->data.points[0].point = Point(0, 0, 0);
        m->data.points[1].point = Point(length, 0, 0);
        m->data.picked[0] = m->data.picked[1] = true;
    }

    // Shows the study, arms the dialog's answer and then clicks; the answer must be armed first
    // because click() does not return while the dialog is open. Returns the path as typed, without
    // an added suffix, or an empty string for a cancelled run.
    QString Run(Study& study, const QString& name, QStringList* messages = nullptr)
    {
        tab.Update(&study, false);
        const QString path = name.isEmpty() ? QString() : dir.filePath(name);
        AnswerFileDialog(path, messages);
        tab.GetJuxtapositionButton()->click();
        QApplication::processEvents();
        return path;
    }

    QTemporaryDir dir;
    AnalisysTabWidget tab{QStringLiteral("Analysis"), nullptr};
    QList<QUrl> opened;
};

TEST_F(AnalysisReportTest, OneModelStateGivesEightPagesWithColumnAFromFiveToFifteenW)
{
    Study study(true);
    const QString path = Run(study, QStringLiteral("one"));
    // The name gets its ".pdf".
    const QString pdf = path + QStringLiteral(".pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    // Must stop the test here, since front() on an empty list is invalid.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(pdf));
    const PdfWords words = ReadWords(pdf);
    EXPECT_EQ(words.pages, 8);
    ExpectWordsInTheirColumns(pdf, words);
    const double w = words.pageWidth / 16.0;
    const double h = words.pageHeight / 50.0;
    const char* titles[] = {"BOLTON", "TONN", "ANTERIO", "LUNDSTROM", "PONT", "POPOVICH", "KORKHAUS", "PAR"};
    for (int page = 0; page < 8; ++page) {
        bool title = false, letter = false;
        for (const Word& word : words.words) {
            if (word.page != page)
                continue;
            if (word.text == QLatin1String(titles[page])) {
                title = true;
                EXPECT_NEAR(word.CentreY(), 4.0 * h, 0.6 * h) << titles[page];
            }
            // A single model state takes the whole width from 5w to 15w, so its letter is centred
            // at 10w, in the heading row just above 7h.
            if (word.text == QLatin1String("A")) {
                letter = true;
                EXPECT_NEAR(word.CentreX(), 10.0 * w, 0.3 * w);
                EXPECT_NEAR(word.CentreY(), 6.5 * h, 0.5 * h);
            }
        }
        EXPECT_TRUE(title) << page;
        EXPECT_TRUE(letter) << page;
    }
    // Nothing measured: the Bolton column reads "not measured" on each of its 18 rows and no
    // number; so does PAR's sum of a fresh model, whose segments are all unmeasured.
    int unmeasured = 0;
    for (const Word& word : words.words) {
        if (word.page != 0 || word.CentreX() < 5.0 * w || word.CentreY() < 7.0 * h)
            continue;
        bool number = false;
        word.text.toDouble(&number);
        EXPECT_FALSE(number) << word.text.toStdString();
        // pdftotext splits "not measured" into two words; counting only the second gives one hit
        // per cell. That word sits right of the cell's centre, hence the wide tolerance of 1.5w.
        if (word.text == QLatin1String("measured")) {
            ++unmeasured;
            EXPECT_NEAR(word.CentreX(), 10.0 * w, 1.5 * w);
        }
    }
    EXPECT_EQ(unmeasured, 18);
    QStringList parSum;
    for (const Word& word : words.words) {
        // The first value row lies between 7h and 8h, and page 7 is the eighth page, PAR.
        if (word.page == 7 && word.CentreX() > 5.0 * w && word.CentreY() > 7.0 * h && word.CentreY() < 8.0 * h)
            parSum << word.text;
    }
    EXPECT_EQ(parSum.join(QLatin1Char(' ')).toStdString(), "not measured");
}

TEST_F(AnalysisReportTest, FourModelStatesGiveFourLetteredColumnsWithTheirOwnValues)
{
    Study study(true);
    for (int i = 0; i < 3; ++i)
        study.AddGeometry(std::make_shared<Vreo::Geometry::Geometry>(&study));
    // Tonn of the third state: upper incisors 8+7+8+7 = 30, lower 5.5 x 4 = 22: index 73.3.
    Vreo::Geometry::Geometry& third = *study.GetGeometry(2);
    for (const int key : {0, 8})
        SetLength(third, key, 8.0f);
    for (const int key : {1, 9})
        SetLength(third, key, 7.0f);
    for (const int key : {16, 17, 24, 25})
        SetLength(third, key, 5.5f);
    const QString pdf = Run(study, QStringLiteral("four.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    // With this variable set, a copy is kept for viewing after the temporary directory is gone.
    // QFile::copy does not replace a file that already exists there.
    const QByteArray keep = qgetenv("MIROVA_PRINT_SNAPSHOT_DIR");
    if (!keep.isEmpty())
        QFile::copy(pdf, QDir(QString::fromLocal8Bit(keep)).filePath(QStringLiteral("juxtaposition-four.pdf")));
    const PdfWords words = ReadWords(pdf);
    EXPECT_EQ(words.pages, 8);
    ExpectWordsInTheirColumns(pdf, words);
    const double w = words.pageWidth / 16.0;
    const double h = words.pageHeight / 50.0;
    for (int i = 0; i < 4; ++i) {
        const QString letter(QChar('A' + i));
        int found = 0;
        for (const Word& word : words.words) {
            if (word.text == letter && word.CentreY() < 7.0 * h) {
                ++found;
                // Four states share the 10w between 5w and 15w, 2.5w apiece, so the letters are
                // centred at 6.25w, 8.75w, 11.25w and 13.75w.
                EXPECT_NEAR(word.CentreX(), (5.0 + 2.5 * i + 1.25) * w, 0.3 * w) << i;
            }
        }
        // One letter on every one of the eight pages.
        EXPECT_EQ(found, 8) << i;
    }
    // Row 1 of the Tonn page ("Measured index") in column C.
    bool tonn = false;
    for (const Word& word : words.words) {
        // Column C has i = 2, so its centre is (5 + 5 + 1.25)w = 11.25w; the first row runs from
        // 7h to 8h. The value is 22 / 30 = 73.3 percent.
        if (word.page == 1 && std::abs(word.CentreY() - 7.5 * h) < 0.5 * h &&
            std::abs(word.CentreX() - 11.25 * w) < 0.6 * w) {
            tonn = true;
            EXPECT_EQ(word.text, QStringLiteral("73.3"));
        }
    }
    EXPECT_TRUE(tonn);
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(AnalysisReportTest, ACancelledDialogOrAnUnwritableFileWritesAndOpensNothing)
{
    Study study(true);
    Run(study, QString());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    // Cancelling must not store a directory. The settings are a shared instance that the fixture
    // does not reset, so this also needs the entry to be empty beforehand.
    EXPECT_TRUE(Vreo::ApplicationSettings::Settings::GetInstance()->WorkingDirectory.isEmpty());

    QStringList messages;
    // Nothing can be created in /proc.
    tab.Update(&study, false);
    AnswerFileDialog(QStringLiteral("/proc/report.pdf"), &messages);
    tab.GetJuxtapositionButton()->click();
    // Gives the 10 ms timer time to find and close the message box.
    QTest::qWait(100);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("report.pdf"))) << messages.front().toStdString();

    // A study without a model state asks nothing.
    Study empty(false);
    tab.Update(&empty, false);
    // No answer is armed for this click, so a dialog opening here would block the test.
    tab.GetJuxtapositionButton()->click();
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
