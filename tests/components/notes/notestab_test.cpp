// The notes tab and the note dialog offscreen: labels, sorted rows and the
// commands on the right note, the dialog's colour choices, adding against a
// full model, attachments with hostile names, the modified mark, and the
// notes printed to PDF and saved as text.
#include "components/notes/notestabwidget.h"

#include "../../studies/recordingstudyobserver.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/whereaddresources.h"
#include "components/notes/noteinfodialog.h"
#include "components/widgets/colorpickwidget.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/companionfixtures.h"
#include "support/logcapture.h"
#include "support/pdfwords.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using Vreo::ApplicationSettings::Settings;
using Vreo::Components::NoteInfoDialog;
using Vreo::Components::NotesTabWidget;
using Vreo::Notes::RegionNote;

namespace {

// Acts once on the first modal window of type T that shows up.
template <typename T>
void OnModal(const std::function<void(T*)>& act)
{
    // The timer lives on the heap because this function returns before the modal window exists. It
    // has to be called before the command that opens the window: that command blocks in the
    // window's own event loop, and the timer fires inside it.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // Both are captured by value, since the caller's function object may be gone by the time the
    // timer fires.
    QObject::connect(timer, &QTimer::timeout, [timer, act]() {
        // With no modal window, or one of another type, the cast gives null and the timer goes on
        // polling every 10 ms. Several waits for different types can therefore be armed together.
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before acting, because the action may run an event loop itself and would
            // then be called a second time. The deletion is deferred since this code runs inside
            // the timer's own signal.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

// Fills the note dialog and presses OK (or Cancel).
void AnswerNote(const QString& header, const QString& text, int choice, bool accept = true)
{
    // Everything is copied into the closure, as the arguments are gone when the dialog finally
    // opens. Choice 0 leaves the colour as the dialog set it; choice 7 would open a colour
    // chooser, which this helper does not answer.
    OnModal<NoteInfoDialog>([=](NoteInfoDialog* dialog) {
        dialog->SetTexts(header, text);
        if (choice > 0)
            QTest::mouseClick(dialog->GetSwatch(choice), Qt::LeftButton);
        QTest::mouseClick(accept ? dialog->GetOkButton() : dialog->GetCancelButton(), Qt::LeftButton);
    });
}

// The shell's refresh reaches the tab as it does in the main window.
class RefreshingObserver : public StudyTest::RecordingStudyObserver
{
public:
    // Passes the study's notifications on to a callback, on top of what the recording base does
    // with the journal.
    RefreshingObserver(StudyTest::Journal& journal, std::function<void()> refresh)
        : RecordingStudyObserver("tab", journal), m_refresh(std::move(refresh))
    {
    }
    // This is why tests can check the lists right after a command without calling ReadNotes
    // themselves.
    void UpdateComponents() override { m_refresh(); }

private:
    std::function<void()> m_refresh;
};

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// comparison of bytes.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray MakePdf(const QString& path)
{
    {
        // The inner block ends the painter first and the writer after it, so the PDF is finished
        // before it is read back.
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("attached"));
    }
    return ReadAll(path);
}

class NotesTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        // Folders taken from HOME land in the temporary directory, away from the user's files. The
        // old value is put back in TearDown.
        qputenv("HOME", home.path().toLocal8Bit());
        // Opening an attachment writes into this folder, so it has to exist first.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdWString(Settings::GetTemporaryFolder())));
        Vreo::History::HistoryManager::Instance().Clear();
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
        study.AddObserver(&observer);
        // The settings are one shared instance and some tests change the working directory, one of
        // them even empties it. Both values are set anew so that the order of the tests does not
        // matter.
        Settings::GetInstance()->OpenPath.Value = false;
        Settings::GetInstance()->WorkingDirectory = home.path();
        // Records the path instead of starting a viewer, which lets a test check both what was
        // opened and that nothing was.
        tab.SetShellOpen([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        Vreo::History::HistoryManager::Instance().Clear();
        qputenv("HOME", oldHome);
    }

    // A note made through the model, dated and timed.
    RegionNote* AddNote(Vreo::Geometry::Geometry* owner, const std::wstring& text, int year, int month, int day,
                        int hour = 12, int minute = 0, int second = 0)
    {
        // The time is not an argument here, so it is written into the stored note afterwards. With
        // the default of 12:00:00 notes differ by date alone.
        const uint8_t key = owner->AddRegionNote(text, year, month, day, false, Vreo::Math::Color(1, 1, 1, 1));
        // The pointer leads into the model's own storage and is null when the model has no note
        // under that key. Callers check it, and it must not be used once the note is removed.
        RegionNote* note = owner->GetRegion(key);
        if (note != nullptr) {
            note->hour = hour;
            note->minute = minute;
            note->second = second;
        }
        return note;
    }
    // Saves the study so that it is unmodified and has a file.
    void SaveStudy()
    {
        // The file name matters later: the name suggested for saving notes is made from "case".
        // The folder is also where the tab looks for text files.
        study.SetSaveFile(home.filePath("case.qzt").toStdWString(), nullptr, true);
        // A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_TRUE(study.Save());
        ASSERT_FALSE(study.IsModified());
    }
    bool Modified() const { return study.IsModified(); }
    int RowOf(const QString& prefix) const
    {
        for (int i = 0; i < tab.GetNotesList()->count(); ++i)
            if (tab.GetNotesList()->item(i)->text().startsWith(prefix))
                return i;
        return -1;
    }

    // Declared first and so destroyed last: the folder is still there while the study and the tab
    // are taken down.
    QTemporaryDir home;
    QByteArray oldHome;
    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    NotesTabWidget tab{QStringLiteral("Notes"), nullptr};
    StudyTest::Journal journal;
    // The callback uses the tab and the study, so the observer is declared after both.
    RefreshingObserver observer{journal, [this]() { tab.ReadNotes(&study); }};
    QStringList opened;
};

// A null action marks a separator and is written as "-", so menus can be compared with their
// groups.
std::vector<QString> Texts(const QList<QAction*>& actions)
{
    std::vector<QString> texts;
    for (const QAction* action : actions)
        texts.push_back(action != nullptr ? action->text() : QStringLiteral("-"));
    return texts;
}

// ---- The note dialog ----

TEST(NoteInfoDialogTest, FieldsColoursAndChoices)
{
    NoteInfoDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Note information");
    // Equal minimum and maximum sizes make the dialog fixed.
    EXPECT_EQ(dialog.minimumSize(), QSize(800, 600));
    EXPECT_EQ(dialog.maximumSize(), QSize(800, 600));
    EXPECT_EQ(dialog.GetOkButton()->text(), " Ok ");
    EXPECT_EQ(dialog.GetCancelButton()->text(), " Cancel ");
    EXPECT_EQ(dialog.GetDateEdit()->date(), QDate::currentDate());
    // No choice is checked at first, and that is reported as an invalid colour.
    EXPECT_FALSE(dialog.GetColor().isValid());
    const QColor swatches[] = {QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),  QColor(255, 255, 0),
                               QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
    // Choices and swatches are numbered from 1, the array from 0. Only the seventh, the custom
    // one, can be edited.
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(dialog.GetSwatch(i)->GetColor(), swatches[i - 1]) << i;
        EXPECT_EQ(dialog.GetSwatch(i)->IsEditable(), i == 7) << i;
        EXPECT_EQ(dialog.GetChoice(i)->width(), i == 1 ? 20 : 15) << i;
    }
    // Clicking a swatch checks its choice and unchecks the one before.
    QTest::mouseClick(dialog.GetSwatch(3), Qt::LeftButton);
    EXPECT_EQ(dialog.GetColor(), QColor(0, 0, 255, 255));
    QTest::mouseClick(dialog.GetSwatch(5), Qt::LeftButton);
    EXPECT_FALSE(dialog.GetChoice(3)->isChecked());
    EXPECT_EQ(dialog.GetColor(), QColor(255, 0, 255, 255));
    // The custom swatch is clamped and does not check its choice by itself.
    dialog.SetCustomColor(300, -5, 128);
    // 300 is cut to 255 and -5 raised to 0, while 128 passes unchanged.
    EXPECT_EQ(dialog.GetSwatch(7)->GetColor(), QColor(255, 0, 128));
    EXPECT_TRUE(dialog.GetChoice(5)->isChecked());
    // A cancelled chooser still checks choice 7 with the previous colour.
    OnModal<QColorDialog>([](QColorDialog* chooser) { chooser->reject(); });
    // The click does not return until the chooser is closed, so the answer has to be armed before
    // it.
    QTest::mouseClick(dialog.GetSwatch(7), Qt::LeftButton);
    EXPECT_TRUE(dialog.GetChoice(7)->isChecked());
    EXPECT_EQ(dialog.GetColor(), QColor(255, 0, 128, 255));
    // An accepted chooser gives the swatch its colour.
    OnModal<QColorDialog>([](QColorDialog* chooser) {
        chooser->setCurrentColor(QColor(10, 20, 30));
        chooser->accept();
    });
    QTest::mouseClick(dialog.GetSwatch(7), Qt::LeftButton);
    EXPECT_EQ(dialog.GetColor(), QColor(10, 20, 30, 255));
    // Plain text with its line breaks, date parts.
    dialog.SetTexts(QStringLiteral("Head\nline"), QStringLiteral("a\n\nb"));
    dialog.SetDate(2015, 3, 7);
    EXPECT_EQ(dialog.GetHeader(), "Head\nline");
    EXPECT_EQ(dialog.GetText(), "a\n\nb");
    // The three parts are folded into one number, 2015 * 10000 + 3 * 100 + 7 = 20150307, so a
    // wrong part can be read from the failure message.
    EXPECT_EQ(dialog.GetYear() * 10000 + dialog.GetMonth() * 100 + dialog.GetDay(), 20150307);
}

// ---- Labels and the texts of print and save ----

TEST(NotesTabTexts, LabelsAsATable)
{
    // Month, day and time are padded to two digits. The space at the end stays even when the note
    // has no text.
    const QString prefix = QStringLiteral("2015-03-07 09:05:02 ");
    // Thirty characters is the edge: a text of exactly 30 already gets the dots although nothing
    // is cut from it, while 29 stays as it is.
    const QString thirty(30, QLatin1Char('x'));
    const QString twentyNine(29, QLatin1Char('y'));
    struct Case
    {
        QString text;
        QString label;
    };
    // Two limits are tried apart from each other. The short texts with line breaks stay below 30
    // characters, so only the number of lines counts: six are shown whole, and of eight the first
    // six are kept and the rest becomes "[...]".
    const Case cases[] = {
        {"", prefix},
        {"one", prefix + "one"},
        {thirty, prefix + thirty + "..."},
        {thirty + "z", prefix + thirty + "..."},
        {twentyNine, prefix + twentyNine},
        {"a\n\nb", prefix + "a\n\nb"},
        {"1\n2\n3\n4\n5\n6", prefix + "1\n2\n3\n4\n5\n6"},
        {"1\n2\n3\n4\n5\n6\n7\n8", prefix + "1\n2\n3\n4\n5\n6\n[...]"},
    };
    for (const Case& c : cases) {
        RegionNote note;
        note.year = 2015;
        note.month = 3;
        note.day = 7;
        note.hour = 9;
        note.minute = 5;
        note.second = 2;
        note.text = c.text.toStdWString();
        EXPECT_EQ(NotesTabWidget::NoteLabel(note), c.label) << c.text.toStdString();
    }
}

TEST(NotesTabTexts, BlocksAndSeparators)
{
    RegionNote first;
    first.year = 2015;
    first.month = 3;
    first.day = 7;
    first.header = L"Control";
    first.text = L"Upper incisors rotated";
    // A copy, so each field that should differ has to be set again below.
    RegionNote second = first;
    second.year = 2016;
    second.month = 12;
    second.day = 24;
    second.header = L"";
    second.text = L"x";
    // Unlike the labels, the block writes the date without padding and leaves the time out.
    EXPECT_EQ(NotesTabWidget::NoteBlock(first), "2015/3/7\n\nControl\nUpper incisors rotated");
    const QString separator = "\n\n" + QString(124, '-') + "\n\n";
    // The separator follows every note, the last one included. An empty header still takes its
    // line, which is why three line breaks stand between the second date and its text.
    EXPECT_EQ(NotesTabWidget::AllNotesText({&first, &second}),
              "2015/3/7\n\nControl\nUpper incisors rotated" + separator + "2016/12/24\n\n\nx" + separator);
    EXPECT_EQ(NotesTabWidget::AllNotesText({}), "");
}

// ---- The tab ----

TEST_F(NotesTabTest, LayoutAndMenus)
{
    EXPECT_EQ(tab.objectName(), "Notes");
    EXPECT_EQ(tab.minimumSize(), QSize(150, 100));
    EXPECT_EQ(Texts(tab.GetNotesToolBar()->actions()),
              (std::vector<QString>{"Add note", "Print selected note", "Print all notes", "Save selected note",
                                    "Save all notes"}));
    EXPECT_EQ(Texts(tab.GetAttachementsToolBar()->actions()), (std::vector<QString>{"Add attachement"}));
    EXPECT_EQ(Texts(tab.NotesMenuActions()),
              (std::vector<QString>{"Change note", "Change color", "-", "Add note region", "Clear note region", "-",
                                    "Remove note"}));
    // Nothing has been read yet. The actions for a selected note start disabled, but printing all
    // notes is enabled until ReadNotes finds a study without notes.
    EXPECT_FALSE(tab.PrintSelectedNoteAction->isEnabled());
    EXPECT_FALSE(tab.SaveSelectedNoteAction->isEnabled());
    EXPECT_TRUE(tab.PrintAllNotesAction->isEnabled());
    EXPECT_EQ(tab.GetStudy(), nullptr);
    tab.ReadNotes(&study);
    EXPECT_FALSE(tab.PrintAllNotesAction->isEnabled());
    tab.ReadNotes(nullptr);
    EXPECT_FALSE(tab.GetNotesList()->isEnabled());
}

TEST_F(NotesTabTest, RowsSortedAndActionsOnTheRightNote)
{
    // The later note is added first, so the order expected below can come only from sorting by
    // date.
    RegionNote* b = AddNote(model, L"B later", 2020, 5, 1);
    RegionNote* a = AddNote(model, L"A earlier", 2019, 1, 2);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    // Copied now because the note is removed further down and its pointer is then no longer valid.
    const uint8_t keyA = a->key;
    tab.ReadNotes(&study);
    ASSERT_EQ(tab.GetNotesList()->count(), 2);
    EXPECT_TRUE(tab.GetNotesList()->item(0)->text().endsWith("A earlier"));
    EXPECT_EQ(tab.GetNotesList()->item(0)->checkState(), Qt::Unchecked); // notes start hidden
    // The icon: a black frame of one pixel around the note colour.
    a->SetColor(Vreo::Math::Color(0.999f, 0.5f, 0.0f, 1.0f));
    tab.ReadNotes(&study);
    const QImage icon = tab.GetNotesList()->item(0)->icon().pixmap(64, 64).toImage();
    // An ASSERT, since the pixels read next would lie outside an icon of another size.
    ASSERT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(QColor(icon.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(icon.pixel(63, 40)), QColor(Qt::black));
    // Colour parts are cut, not rounded: 0.999 * 255 = 254.7 gives 254 and 0.5 * 255 = 127.5 gives
    // 127. Pixels 1 and 62 are the first and last inside the frame.
    EXPECT_EQ(QColor(icon.pixel(1, 1)), QColor(254, 127, 0));
    EXPECT_EQ(QColor(icon.pixel(62, 62)), QColor(254, 127, 0));
    EXPECT_TRUE(tab.PrintAllNotesAction->isEnabled());
    tab.GetNotesList()->setCurrentRow(0);
    EXPECT_TRUE(tab.PrintSelectedNoteAction->isEnabled());
    // Works on the current row. Row 0 holds the note added second, so a command that mixed up list
    // rows and order of adding would remove the wrong one.
    tab.RemoveNoteActionTriggered();
    EXPECT_EQ(model->GetRegion(keyA), nullptr);
    ASSERT_EQ(model->regions.size(), 1u);
    EXPECT_EQ(model->regions.begin()->second.text, L"B later");
    // The refresh rebuilt the list: no current row, selected-note actions off.
    EXPECT_EQ(tab.GetNotesList()->count(), 1);
    EXPECT_FALSE(tab.SaveSelectedNoteAction->isEnabled());
}

TEST_F(NotesTabTest, CheckBoxShowsTheNoteWithOneUndoStep)
{
    AddNote(model, L"n", 2020, 1, 1);
    tab.ReadNotes(&study);
    auto& history = Vreo::History::HistoryManager::Instance();
    // Taken as a base because adding the note may have left steps of its own.
    const size_t steps = history.GetUndoCount();
    // The list signals the change while the item is still in use. Rebuilding at once would delete
    // that item during its own call, so the model changes now and the rows follow when events are
    // processed.
    tab.GetNotesList()->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(model->regions.begin()->second.shown);
    EXPECT_EQ(history.GetUndoCount(), steps + 1);
    // The rebuild waited for the event loop; then the list shows the state.
    QCoreApplication::processEvents();
    ASSERT_EQ(tab.GetNotesList()->count(), 1);
    EXPECT_EQ(tab.GetNotesList()->item(0)->checkState(), Qt::Checked);
    // The item is fetched again because the rebuild replaced the earlier one.
    tab.GetNotesList()->item(0)->setCheckState(Qt::Unchecked);
    QCoreApplication::processEvents();
    EXPECT_FALSE(model->regions.begin()->second.shown);
    EXPECT_EQ(history.GetUndoCount(), steps + 2);
}

TEST_F(NotesTabTest, ChangeNoteOpensTheDialogWithTheNotesColour)
{
    struct Case
    {
        float red, green, blue;
        int choice;
        QColor custom;
    };
    // A colour equal to a preset checks that preset, any other goes to choice 7. In the last case
    // 0.999 becomes 254 and so misses pure red by one. An invalid custom colour means that swatch
    // 7 is not checked in that case.
    const Case cases[] = {
        {1, 0, 0, 1, QColor()},
        {0, 1, 1, 6, QColor()},
        {128.0f / 255.0f, 0, 0, 7, QColor(128, 0, 0)},
        {0.999f, 0, 0, 7, QColor(254, 0, 0)},
    };
    RegionNote* note = AddNote(model, L"text", 2021, 6, 5);
    ASSERT_NE(note, nullptr);
    note->header = L"head";
    for (const Case& c : cases) {
        // Taken from the model again in each round, so the loop does not depend on the pointer
        // staying valid over the refreshes.
        note = &model->regions.begin()->second;
        note->color = Vreo::Math::Color(c.red, c.green, c.blue, 1);
        tab.ReadNotes(&study);
        tab.GetNotesList()->setCurrentRow(0);
        // Stays 0 if no choice is checked, which matches none of the cases.
        int checked = 0;
        QColor swatch;
        QString header, text;
        int date = 0;
        // Capturing by reference works here because the command below returns only after the
        // dialog is closed, while these locals still exist.
        OnModal<NoteInfoDialog>([&](NoteInfoDialog* dialog) {
            for (int i = 1; i <= 7; ++i)
                if (dialog->GetChoice(i)->isChecked())
                    checked = i;
            swatch = dialog->GetSwatch(7)->GetColor();
            header = dialog->GetHeader();
            text = dialog->GetText();
            date = dialog->GetYear() * 10000 + dialog->GetMonth() * 100 + dialog->GetDay();
            // Rejecting leaves the header, text and date alone, so every round starts from the
            // same note.
            dialog->reject();
        });
        tab.ChangeNoteActionTriggered();
        EXPECT_EQ(checked, c.choice) << c.red;
        if (c.custom.isValid()) {
            EXPECT_EQ(swatch, c.custom) << c.red;
        }
        EXPECT_EQ(header, "head");
        EXPECT_EQ(text, "text");
        EXPECT_EQ(date, 20210605);
    }
}

TEST_F(NotesTabTest, AddNoteOnTheFirstModelAsksNothing)
{
    // The model's description is offered as the header of a new note.
    model->SetGeometryDescription(L"Last header");
    QString shownHeader;
    // Only the note dialog is answered. With a single model the question where to add must not
    // come up: nobody would close it and the test would hang.
    OnModal<NoteInfoDialog>([&](NoteInfoDialog* dialog) {
        shownHeader = dialog->GetHeader();
        dialog->SetTexts(QStringLiteral("New header"), QStringLiteral("The text"));
        QTest::mouseClick(dialog->GetSwatch(2), Qt::LeftButton);
        QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    });
    tab.ReadNotes(&study);
    tab.AddNoteActionTriggered();
    EXPECT_EQ(shownHeader, "Last header");
    ASSERT_EQ(model->regions.size(), 1u);
    const RegionNote& note = model->regions.begin()->second;
    EXPECT_EQ(note.header, L"New header");
    EXPECT_EQ(note.text, L"The text");
    EXPECT_EQ(note.color.GetGreen255(), 255);
    EXPECT_EQ(note.color.GetRed255(), 0);
    // The accepted header is written back to the description, so the next note is offered the new
    // one.
    EXPECT_EQ(model->GetGeometryDescription(), L"New header");
    EXPECT_EQ(tab.GetNotesList()->count(), 1);
    EXPECT_EQ(tab.GetNotesList()->item(0)->checkState(), Qt::Unchecked);
    // A cancelled dialog adds nothing.
    AnswerNote("x", "y", 0, false);
    tab.AddNoteActionTriggered();
    EXPECT_EQ(model->regions.size(), 1u);
}

TEST_F(NotesTabTest, WhereToAddCancelledAddsNothing)
{
    // A second model is what makes the tab ask where the note should go. Index 1 is the added
    // model, and selecting it makes it the active one.
    study.AddGeometry(study.NewGeometry(true, false));
    study.SelectGeometry(1);
    Vreo::Geometry::Geometry* second = study.GetCurrentGeometry();
    tab.ReadNotes(&study);
    // No answer is armed for the note dialog, so the command has to stop once this question is
    // rejected.
    OnModal<Vreo::Components::WhereAddResources>([](Vreo::Components::WhereAddResources* where) { where->reject(); });
    tab.AddNoteActionTriggered();
    EXPECT_TRUE(model->regions.empty());
    EXPECT_TRUE(second->regions.empty());
    // The active model chosen: the note goes there.
    OnModal<Vreo::Components::WhereAddResources>([](Vreo::Components::WhereAddResources* where) {
        QTest::mouseClick(where->GetActiveButton(), Qt::LeftButton);
    });
    // Both waits are armed before the command. This one ignores the question that comes first and
    // acts when the note dialog follows it.
    AnswerNote("h", "t", 0);
    tab.AddNoteActionTriggered();
    EXPECT_TRUE(model->regions.empty());
    EXPECT_EQ(second->regions.size(), 1u);
}

TEST_F(NotesTabTest, AFullModelKeepsItsNotesAndDescription)
{
    // Notes are kept under 8-bit keys, and 255 of them fill the model. Each add is checked, so the
    // limit cannot be reached early without being noticed.
    for (int i = 0; i < 255; ++i)
        ASSERT_NE(AddNote(model, L"n", 2020, 1, 1), nullptr) << i;
    // The note under key 0 is marked to show whether a refused add overwrites it.
    model->GetRegion(0)->header = L"first";
    model->SetGeometryDescription(L"desc");
    tab.ReadNotes(&study);
    // The dialog is still answered with OK, so the refusal comes from the model and not from a
    // cancel.
    AnswerNote("intruder", "t", 0);
    tab.AddNoteActionTriggered();
    EXPECT_EQ(model->regions.size(), 255u);
    EXPECT_EQ(model->GetRegion(0)->header, L"first");
    // An accepted note normally replaces the description. Here the add failed, so it must stay.
    EXPECT_EQ(model->GetGeometryDescription(), L"desc");
}

TEST_F(NotesTabTest, HeaderOnlyEditMarksTheStudyModified)
{
    RegionNote* note = AddNote(model, L"text", 2021, 6, 5);
    ASSERT_NE(note, nullptr);
    note->header = L"old";
    // Also asserts that the study is unmodified, so the mark checked at the end comes from the
    // edit.
    SaveStudy();
    tab.ReadNotes(&study);
    tab.GetNotesList()->setCurrentRow(0);
    OnModal<NoteInfoDialog>([](NoteInfoDialog* dialog) {
        // The text is handed back as it was. A comparison of the text alone would miss this
        // change.
        dialog->SetTexts(QStringLiteral("new"), dialog->GetText());
        QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    });
    tab.ChangeNoteActionTriggered();
    EXPECT_EQ(model->regions.begin()->second.header, L"new");
    EXPECT_TRUE(Modified());
}

TEST_F(NotesTabTest, AttachmentsAreKeptAndOnlyPdfsOpenedUnderOurName)
{
    // The file is a real PDF made on the spot, and its bytes serve as the reference for what is
    // stored and later opened.
    const QByteArray pdf = MakePdf(home.filePath("report.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    SaveStudy();
    tab.ReadNotes(&study);
    QString title, filter;
    // Replaces the file dialog: it notes the caption and the filter and picks the report.
    tab.SetOpenFileDialog([&](QWidget*, const QString& caption, const QString&, const QString& pattern) {
        title = caption;
        filter = pattern;
        return home.filePath("report.pdf");
    });
    tab.AddAtachementActionTriggered();
    EXPECT_EQ(title, "Attachement PDF");
    EXPECT_EQ(filter, "PDF files (*.pdf)");
    ASSERT_EQ(model->documents.size(), 1u);
    // The folder is dropped from the stored name, and the extension keeps its dot.
    EXPECT_EQ(model->documents[0].fileName, L"report.pdf");
    EXPECT_EQ(model->documents[0].extension, L".pdf");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(model->documents[0].bytes.data()),
                         static_cast<int>(model->documents[0].bytes.size())),
              pdf);
    EXPECT_TRUE(Modified());
    // The folder of the chosen file becomes the working directory, now with a slash at the end.
    EXPECT_EQ(Settings::GetInstance()->WorkingDirectory, home.path() + "/");
    ASSERT_EQ(tab.GetAttachementsList()->count(), 1);

    // Hostile stored names from a received study.
    const std::vector<uint8_t> pdfBytes(pdf.begin(), pdf.end());
    const std::vector<uint8_t> script = {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'};
    // Put straight into the model, as the file dialog would not yield such names. The rows are
    // then the report, real PDF bytes under a name that climbs out of the folder, a script, and
    // the script's bytes under a PDF name.
    model->documents.emplace_back(L"../../../evil.pdf", L".pdf", pdfBytes);
    model->documents.emplace_back(L"run.sh", L".sh", script);
    model->documents.emplace_back(L"fake.pdf", L".pdf", script);
    tab.ReadNotes(&study);
    // Canonical on both sides of the comparison, so a temporary folder reached through a symbolic
    // link still matches.
    const QString temporary = QDir(QString::fromStdWString(Settings::GetTemporaryFolder())).canonicalPath();
    for (int row = 0; row < 4; ++row) {
        // Emptied for each row, so the count below belongs to this row alone.
        opened.clear();
        tab.GetAttachementsList()->setCurrentRow(row);
        tab.AttachementDoubleClickedSlot();
        // Row 3 has the name and the extension of a PDF and is still not opened, so the contents
        // have a say. Row 1 is opened in spite of its name.
        const bool isPdf = row < 2;
        ASSERT_EQ(opened.size(), isPdf ? 1 : 0) << row;
        if (!isPdf)
            continue;
        const QFileInfo info(opened[0]);
        // The file handed to the shell lies directly in the temporary folder, and its name takes
        // nothing from the stored one, so the "../" parts have no effect.
        EXPECT_EQ(info.canonicalPath(), temporary) << row;
        EXPECT_TRUE(info.fileName().endsWith(".pdf")) << row;
        EXPECT_FALSE(info.fileName().contains("evil")) << row;
        EXPECT_EQ(ReadAll(opened[0]), pdf) << row;
    }
    EXPECT_FALSE(QFile::exists(QDir(temporary).filePath("../../../evil.pdf")));

    // Removing asks, and marks the study modified.
    SaveStudy();
    tab.ReadNotes(&study);
    tab.GetAttachementsList()->setCurrentRow(0);
    QString question;
    OnModal<QMessageBox>([&](QMessageBox* box) {
        question = box->windowTitle() + " | " + box->text();
        box->button(QMessageBox::Yes)->click();
    });
    tab.RemoveAttachementActionTriggered();
    EXPECT_EQ(question, "Remove attachement | Do you want remove this attachement? Operation can not be undone!");
    EXPECT_EQ(model->documents.size(), 3u);
    // The report in row 0 is gone and the next document has moved up to its index.
    EXPECT_EQ(model->documents[0].fileName, L"../../../evil.pdf");
    EXPECT_TRUE(Modified());
    EXPECT_EQ(tab.GetAttachementsList()->count(), 3);
}

// The text files beside the study: each shown when its row is chosen, one too big
// for a note left out with a warning that names it.
TEST_F(NotesTabTest, TheTextFilesBesideTheStudyAreShownWithinTheirBound)
{
    ASSERT_TRUE(TestSupport::WriteBytes(home.filePath("a visit.txt"), "first line\r\nsecond line\r\n"));
    // 1 << 30 is 1073741824 bytes, the size named in the warning. The file is sparse, so it needs
    // hardly any disk space.
    ASSERT_TRUE(TestSupport::WriteSparse(home.filePath("b huge.txt"), qint64{1} << 30));
    // Gives the study a file in this folder, which is how the tab finds the text files beside it.
    SaveStudy();
    TestSupport::LogCapture log;
    tab.ReadNotes(&study);
    ASSERT_EQ(tab.GetFileList()->count(), 2);
    EXPECT_EQ(tab.GetFileList()->currentRow(), 0);
    // Row 0 is current without a click and its text is already shown, with each CR LF turned into
    // one line break.
    EXPECT_EQ(tab.GetNoteContentBox()->toPlainText().toStdString(), "first line\nsecond line\n");
    // The box must be emptied here; otherwise the text of the first file would stand under the
    // name of the second.
    tab.GetFileList()->setCurrentRow(1);
    EXPECT_EQ(tab.GetNoteContentBox()->toPlainText().toStdString(), "");
    // The bound of 1048576 bytes is 1024 * 1024. The message carries the full path, the real size
    // and the bound.
    EXPECT_EQ(log.Last().toStdString(),
              ("Can't read note file " + home.filePath("b huge.txt") + ": too big (1073741824 bytes, at most 1048576)")
                  .toStdString());
}

TEST_F(NotesTabTest, SaveAllNotesBytesAndTheSuggestedName)
{
    // The newer note is added first on purpose, so that the order in the model and the order in
    // the list differ.
    AddNote(model, L"Upper incisors rotated", 2015, 3, 7);
    model->regions.begin()->second.header = L"Control";
    AddNote(model, L"second", 2014, 1, 2);
    SaveStudy();
    tab.ReadNotes(&study);
    const QString target = home.filePath("notes.txt");
    QString suggested, title;
    // Returns the same target whatever is suggested, so the suggestion can be checked apart from
    // the writing.
    tab.SetSaveFileDialog([&](QWidget*, const QString& caption, const QString& path, const QString&) {
        title = caption;
        suggested = path;
        return target;
    });
    tab.SaveAllNotesActionTriggered();
    EXPECT_EQ(title, "Save notes as TXT");
    // The open path has no trailing separator: one is put between.
    EXPECT_EQ(suggested, home.path() + "/case.txt");
    const QByteArray separator = "\n\n" + QByteArray(124, '-') + "\n\n";
    // The file follows the order of adding, 2015 before 2014, although the list shows 2014 first.
    // The second note has no header, so its line is empty.
    EXPECT_EQ(ReadAll(target), "2015/3/7\n\nControl\nUpper incisors rotated" + separator + "2014/1/2\n\n\nsecond" +
                                   separator);
    // The selected note alone (row 0 is the older one).
    tab.GetNotesList()->setCurrentRow(0);
    // Writes to the same target and replaces what was there. A single note gets no separator.
    tab.SaveSelectedNoteActionTriggered();
    EXPECT_EQ(ReadAll(target), "2014/1/2\n\n\nsecond");
    // Cancelled: nothing written, the working folder emptied.
    QFile::remove(target);
    // An empty path is what a cancelled file dialog returns.
    tab.SetSaveFileDialog([](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    tab.SaveAllNotesActionTriggered();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(Settings::GetInstance()->WorkingDirectory.isEmpty());
}

// The PDF the paint function writes on a full-page printer like the commands'.
QString PrintToPdf(const QString& pdf, const std::function<void(QPrinter*)>& paint)
{
    // The printer is local, so it is closed on return and the PDF is complete when the caller
    // reads it.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setFullPage(true);
    paint(&printer);
    return pdf;
}

// Lines of one page of a PDF, as pdftotext reads them.
QStringList PdfPage(const QString& pdf, int page)
{
    QProcess process;
    // The first and last page are the same number, which limits the output to that page, and the
    // final "-" sends it to standard output. If the tool cannot be started the list stays empty
    // and the checks fail.
    process.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
    process.waitForFinished(30000);
    QStringList lines;
    // Blank lines are left out, as are those starting with the form feed that ends a page, and the
    // indentation is trimmed. Counts of these lines are therefore lower than the counts of printed
    // lines.
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('\f'))
            lines << line.trimmed();
    return lines;
}

TEST_F(NotesTabTest, PrintedToPdfSixtyFourLinesAPage)
{
    // Date, empty line, header and 62 lines: 65 lines.
    QStringList body;
    // Numbers are padded to two digits, L01 to L62, so each line can be recognised on its page.
    for (int i = 1; i <= 62; ++i)
        body << QString("L%1").arg(i, 2, 10, QLatin1Char('0'));
    RegionNote* note = AddNote(model, body.join('\n').toStdWString(), 2015, 3, 7);
    ASSERT_NE(note, nullptr);
    note->header = L"Head";
    tab.ReadNotes(&study);
    // The paint function prints the note of the current row, so one has to be chosen first.
    tab.GetNotesList()->setCurrentRow(0);
    const QString pdf = PrintToPdf(home.filePath("printed.pdf"), [this](QPrinter* printer) { tab.paintSelectedNote(printer); });
    const QStringList first = PdfPage(pdf, 1);
    const QStringList second = PdfPage(pdf, 2);
    // Page one: the date, the header and L01..L61 (64 lines with the empty one).
    ASSERT_EQ(first.size(), 63);
    EXPECT_EQ(first.front(), "2015/3/7");
    EXPECT_EQ(first[1], "Head");
    EXPECT_EQ(first.back(), "L61");
    // 65 lines less the 64 of the first page leave exactly one.
    EXPECT_EQ(second, QStringList{"L62"});
    // Without a study nothing is painted (the printer gets no page).
    tab.ReadNotes(nullptr);
    const QString empty = home.filePath("empty.pdf");
    {
        // In its own block so that the printer is closed before the check whether a file appeared.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(empty);
        tab.paintAllNotes(&printer);
    }
    EXPECT_FALSE(QFile::exists(empty));
}

TEST_F(NotesTabTest, ALongLineIsPrintedWholeOnTheNextLines)
{
    QStringList words;
    // Sixty words of six characters with 59 spaces make one line of 419 characters, far more than
    // fits across a page.
    for (int i = 1; i <= 60; ++i)
        words << QString("word%1").arg(i, 2, 10, QLatin1Char('0'));
    RegionNote* note = AddNote(model, words.join(' ').toStdWString(), 2015, 3, 7);
    ASSERT_NE(note, nullptr);
    tab.ReadNotes(&study);
    tab.GetNotesList()->setCurrentRow(0);
    const QString pdf = PrintToPdf(home.filePath("long.pdf"), [this](QPrinter* printer) { tab.paintSelectedNote(printer); });
    // The helper returns a list of what is wrong with the printed pages, so an empty list is the
    // good result and the entries serve as the failure message.
    const QStringList faults = TestSupport::PrintedPageFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    const QStringList lines = PdfPage(pdf, 1);
    // Unwrapped there would be two lines, the date and the text, as the empty header is dropped by
    // PdfPage. More than three means that the text takes at least three lines.
    EXPECT_GT(lines.size(), 3) << "the long line goes on in further lines";
    // Joining the lines and keeping the whole words gives the original list back only if none was
    // lost, doubled, split or moved at a line break. The pattern also removes the date.
    EXPECT_EQ(lines.join(' ').split(' ', Qt::SkipEmptyParts).filter(QRegularExpression("^word\\d\\d$")), words);
}

} // namespace
