// The model information dialog and the personal data form: what they show
// of the study and what the form writes back.
#include "components/widgets/checkbox.h"
#include "components/dialogs/lockstudydialog.h"
#include "components/dialogs/menagemodelwidget.h"
#include "components/dialogs/modelinfodialog.h"
#include "components/dialogs/passworddialog.h"
#include "components/pictures/personalinformationdialog.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/picturelistview.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "components/dialogs/yesnodialog.h"
#include "geometry/geometry.h"
#include "platform/protectedstorage/passwordhash.h"
#include "rusiancard/personalinformation.h"
#include "studies/study.h"
#include "support/waits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <cstring>
#include <functional>

using namespace Vreo::Components;
using Vreo::Studies::PersonalInformation;
using Vreo::Studies::Study;

namespace {

// Clicks the button of the next message box that shows; counts the boxes.
class BoxAnswerer
{
public:
    // Must exist before the call that opens the box. That call blocks in the box's own event loop,
    // where this timer still fires and looks for a box every 20 ms.
    explicit BoxAnswerer(QMessageBox::StandardButton answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            // The cast gives null when no modal widget is active or when it is another kind of
            // dialog, so those are left alone until a message box appears.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                title = box->windowTitle();
                // Joining both parts lets a test compare the whole message, whichever of the two
                // the dialog put it in.
                text = box->text() + box->informativeText();
                // The click comes last because it closes the box, whose texts have to be read
                // before. The box must offer the chosen button, as button() gives null for one it
                // lacks.
                box->button(answer)->click();
            }
        });
        m_timer.start(20);
    }
    // Stays 0 when no box appears, which is how the tests show that nothing was asked or refused.
    int boxes = 0;
    QString title;
    QString text;

private:
    // As a member, the timer stops when the helper is destroyed, so the lambda cannot run with a
    // dangling this.
    QTimer m_timer;
};

// Fills the next password dialog that shows and clicks its Ok (once each).
class PasswordTyper
{
public:
    // Works like BoxAnswerer, but for one password dialog per object. When the password may be
    // refused, a BoxAnswerer has to run beside it, because the message box opens inside the Ok
    // click below.
    PasswordTyper(QString password, QString repeat) : m_password(std::move(password)), m_repeat(std::move(repeat))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget());
            // A message box on top of the password dialog also ends up here, since the cast fails
            // for it.
            if (dialog == nullptr || m_done)
                return;
            // Set before the click, so a dialog that stays open after a refusal is not filled and
            // confirmed again on the next tick.
            m_done = true;
            dialog->GetPasswordField()->setText(m_password);
            // A dialog that checks an existing password has no repeat field, so the second text is
            // then unused.
            if (dialog->GetRepeatField() != nullptr)
                dialog->GetRepeatField()->setText(m_repeat);
            dialog->GetOkButton()->click();
            // Without this, a refused password would leave the dialog running, and the click that
            // opened it would not return.
            if (dialog->isVisible())
                dialog->reject(); // refused: end it
        });
        m_timer.start(20);
    }

private:
    QString m_password;
    QString m_repeat;
    bool m_done = false;
    QTimer m_timer;
};

// Packs one row into a single string so that a step can be checked with one comparison. Booleans
// print as 1 or 0, and an empty button text leaves a trailing space: "1 0 0 " is set, not in
// force, disabled and without text.
QString RowState(LockStudyDialog& dialog, int row)
{
    return QString::fromLatin1("%1 %2 %3 %4")
        .arg(dialog.GetSetBox(row)->isChecked())
        .arg(dialog.GetInForceBox(row)->isChecked())
        .arg(dialog.GetRowButton(row)->isEnabled())
        .arg(dialog.GetRowButton(row)->text());
}

// Builds the expected label text from a freshly computed digest. Two digits per byte keep leading
// zeros, so 0x0A becomes "0A" and 16 bytes give 32 characters in every case.
QString DigestText(const Vreo::Geometry::Geometry& model)
{
    unsigned char digest[16];
    model.GetStateDigest(digest);
    QString text;
    for (unsigned char byte : digest)
        text += QString::asprintf("%02X", byte);
    return text;
}

// The tests below compare against these values, so a change here has to be followed there. The
// identifier and the PESEL start out equal, and the first six digits, 900101, agree with the birth
// date.
void FillRecord(PersonalInformation& record)
{
    record.patientId = L"90010112345";
    record.name = L"Jan";
    record.surname = L"Kowalski";
    record.pesel = L"90010112345";
    record.birthDate = QDate(1990, 1, 1);
    record.birthPlace = L"Opole";
    record.street = L"Polna";
    record.house = L"7";
    record.city = L"Kraków";
    record.postCode = L"30-001";
    record.phone = L"123";
    record.email = L"jan@example.org";
    record.note = L"first visit";
    record.treatmentStart = QDate(2026, 1, 5);
    record.treatmentEnd = QDate(2027, 6, 30);
    record.treatmentCompleted = true;
}

} // namespace

namespace {

// Answers the photo buttons' file question and modal dialogs: the pick list
// chooses an entry, the picture information dialog gets a result.
class PhotoAnswers : public PictureDialogs
{
public:
    // Puts this object in place of the real dialogs until it is destroyed. The destructor sets
    // null rather than a previous object, so instances must not be nested.
    PhotoAnswers() { PictureDialogs::Set(this); }
    ~PhotoAnswers() override { PictureDialogs::Set(nullptr); }
    // Logs the message instead of showing a box, so the calling code does not stop in a modal
    // loop.
    void Critical(QWidget*, const QString& title, const QString& text) override { said << title + ": " + text; }
    // An empty file name plays the user cancelling the question: the caller gets an empty list.
    QStringList OpenFileNames(QWidget*, const QString& title, const QString&, const QString& filter) override
    {
        said << title + " " + filter;
        return file.isEmpty() ? QStringList() : QStringList{file};
    }
    // The dialog is not run at all: its title is logged, an entry is selected if asked for, and
    // the prepared result is returned at once.
    int Exec(QDialog* dialog) override
    {
        dialogs << dialog->windowTitle();
        // Dialogs without a picture list skip this block, so the entry count keeps the value from
        // the last list seen.
        if (auto* list = dialog->findChild<PictureListView*>()) {
            entries = static_cast<int>(list->GetEntries().size());
            if (pick >= 0)
                list->SelectEntry(pick, false);
        }
        return result;
    }

    QStringList said;
    QStringList dialogs;
    QString file;
    // A negative value leaves the selection in the list as the dialog made it.
    int pick = -1;
    int result = QDialog::Accepted;
    // Stays at -1 until a pick list has been seen, which sets that apart from a list with 0
    // entries.
    int entries = -1;
};

// Pictures are given different sizes by the caller, because a photo's size is what the test uses
// to tell which picture was taken. The pointer stays in the model's list and is not deleted here.
Vreo::Images::InternalImage* AddPicture(Vreo::Geometry::Geometry& model, const wchar_t* name, QSize size)
{
    auto* picture = new Vreo::Images::InternalImage(-1);
    QImage image(size, QImage::Format_RGB32);
    // A QImage made from a size and a format has uninitialised pixels, so it is filled before use.
    image.fill(Qt::darkCyan);
    picture->LoadFromImage(std::make_unique<QImage>(image), name, L"", false, false);
    model.pictures.push_back(picture);
    return picture;
}

} // namespace

class RecordDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void photoButtonsPickAModelPictureOrAddOneFromDisc()
    {
        // Steps left in the shared history would otherwise be part of what this test counts and
        // undoes.
        Vreo::History::HistoryManager::Instance().Clear();
        Study study(true);
        // A new study already holds one model, so this adds the second, at index 1.
        study.AddGeometry(study.NewGeometry(false, false));
        AddPicture(*study.GetGeometry(0), L"Front", QSize(40, 30));
        AddPicture(*study.GetGeometry(1), L"Smile", QSize(64, 48));
        study.NumberPictures();
        // Declared before the dialog so that it is destroyed after it, and its answers are in
        // place for the dialog's whole life.
        PhotoAnswers answers;
        PersonalInformationDialog dialog(&study, false, false, nullptr);
        QCOMPARE(dialog.GetPickFromModelButton()->text(), QStringLiteral("Pick photo from model pictures"));
        QCOMPARE(dialog.GetPickFromDiscButton()->text(), QStringLiteral("Pick photo from disc"));

        // Cancelled: nothing picked, the form still counts as edited.
        answers.pick = 1;
        // An entry is selected in the list but the dialog is rejected, so this shows that
        // selecting alone does not set the photo.
        answers.result = QDialog::Rejected;
        QTest::mouseClick(dialog.GetPickFromModelButton(), Qt::LeftButton);
        QCOMPARE(answers.dialogs, QStringList{"Pick picture"});
        // One picture from each model: the list covers the whole study, not just the first model.
        QCOMPARE(answers.entries, 2);
        QVERIFY(dialog.GetPhoto().isNull());
        QVERIFY(dialog.IsFormModified());

        // Applied on the second entry (the second model's picture); the record only with Save.
        answers.result = QDialog::Accepted;
        // Entry 1 is still chosen, counting from 0. That is the second model's picture, recognised
        // by its 64 by 48 size.
        QTest::mouseClick(dialog.GetPickFromModelButton(), Qt::LeftButton);
        QCOMPARE(dialog.GetPhoto().size(), QSize(64, 48));
        // Until Save the chosen photo lives in the form alone, and the record still has none.
        QVERIFY(study.GetPersonalInformation()->GetPhoto() == nullptr);
        QTest::mouseClick(dialog.GetSaveButton(), Qt::LeftButton);
        QVERIFY(study.GetPersonalInformation()->GetPhoto() != nullptr);
        QCOMPARE(study.GetPersonalInformation()->GetPhoto()->size(), QSize(64, 48));

        // From disc: an unreadable file adds nothing.
        QTemporaryDir folder;
        // The name ends in .png and so matches the file filter; the refusal has to come from the
        // content.
        const QString text = folder.filePath("notes.png");
        {
            // The inner block closes the file, which writes its content to disc before the dialog
            // reads it.
            QFile f(text);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
        answers.file = text;
        answers.dialogs.clear();
        QTest::mouseClick(dialog.GetPickFromDiscButton(), Qt::LeftButton);
        QVERIFY(answers.said.contains("Add picture to the model: File load error. Format is not recognizable."));
        // The file question is the first entry in this log, since the pick list above was logged
        // under dialogs instead.
        QVERIFY(answers.said.first().startsWith(
            "Select picture Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)"));
        // The log was cleared before the click, so an empty one shows that the information dialog
        // did not open for an unreadable file.
        QVERIFY(answers.dialogs.isEmpty());
        QCOMPARE(study.GetGeometry(0)->pictures.size(), size_t(1));

        // A picture: the information dialog cancelled adds nothing; accepted, it joins the first model as one step.
        const QString png = folder.filePath("Portrait 2.png");
        QImage portrait(50, 70, QImage::Format_RGB32);
        portrait.fill(Qt::yellow);
        QVERIFY(portrait.save(png));
        answers.file = png;
        answers.result = QDialog::Rejected;
        // Counted before the cancelled attempt, so the later check for steps + 1 covers both
        // tries: cancelling adds no step and accepting adds exactly one.
        const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
        QTest::mouseClick(dialog.GetPickFromDiscButton(), Qt::LeftButton);
        QCOMPARE(answers.dialogs, QStringList{"Picture information"});
        QCOMPARE(study.GetGeometry(0)->pictures.size(), size_t(1));
        // The photo picked earlier survives the cancelled attempt.
        QCOMPARE(dialog.GetPhoto().size(), QSize(64, 48));
        answers.result = QDialog::Accepted;
        QTest::mouseClick(dialog.GetPickFromDiscButton(), Qt::LeftButton);
        QCOMPARE(study.GetGeometry(0)->pictures.size(), size_t(2));
        QCOMPARE(study.GetGeometry(1)->pictures.size(), size_t(1));
        // The picture takes the file name without its extension: "Portrait 2.png" gives "Portrait
        // 2".
        QCOMPARE(QString::fromStdWString(study.GetGeometry(0)->pictures[1]->GetName()), QStringLiteral("Portrait 2"));
        QCOMPARE(dialog.GetPhoto().size(), QSize(50, 70));
        QCOMPARE(Vreo::History::HistoryManager::Instance().GetUndoCount(), steps + 1);
        // One undo takes the picture out again, which confirms that adding it was a single step.
        Vreo::History::HistoryManager::Instance().Undo();
        QCOMPARE(study.GetGeometry(0)->pictures.size(), size_t(1));
        // The study ends with this slot while the history lives on, so its steps are dropped
        // first.
        Vreo::History::HistoryManager::Instance().Clear();
    }

    void modelInformationShowsCounterStatusAndDigestPerModel()
    {
        Study study(true);
        study.AddGeometry(study.NewGeometry(false, false));
        Vreo::Geometry::Geometry* first = study.GetGeometry(0);
        Vreo::Geometry::Geometry* second = study.GetGeometry(1);
        QVERIFY(first != nullptr && second != nullptr);
        first->SetGeometryName(L"Before");
        second->SetGeometryName(L"After");
        first->studyFields.modificationCounter = 7;
        second->studyFields.modificationCounter = 2;
        // The stored digest now equals the one computed from the model's state, which is what the
        // dialog reports as original.
        first->GetStateDigest(first->modelDigest); // original
        // A fixed byte pattern stands in for a stored digest that does not match the state, so
        // this model counts as modified.
        std::memset(second->modelDigest, 0xAB, sizeof second->modelDigest);

        ModelInfoDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Model information"));
        // Fixed at the size its texts need.
        dialog.adjustSize();
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.size(), dialog.sizeHint());
        QCOMPARE(dialog.GetCounterLabel()->text(), QStringLiteral("0"));
        QCOMPARE(dialog.GetStatusLabel()->text(), QStringLiteral("Checksum not found"));
        dialog.SetStudy(nullptr); // nothing to show: the start texts stay
        QCOMPARE(dialog.GetModelChooser()->count(), 0);
        QCOMPARE(dialog.GetDigestLabel()->text(), QStringLiteral("Checksum details"));

        dialog.SetStudy(&study);
        QCOMPARE(dialog.GetModelChooser()->count(), 2);
        QCOMPARE(dialog.GetModelChooser()->itemText(1), QStringLiteral("After"));
        struct Case
        {
            int row;
            const char* counter;
            const char* status;
            const char* style;
            Vreo::Geometry::Geometry* model;
        };
        // Going back to row 0 after the modified model checks that the red warning style is
        // removed again and does not stick to the label.
        const Case cases[] = {{0, "7", "Model is original", "", first},
                              {1, "2", "Model was modified", "color: white; background-color: rgb(176, 0, 0); padding: 0 3px", second},
                              {0, "7", "Model is original", "", first}};
        for (const Case& c : cases) {
            // A row that is already current emits no change signal, so a case for such a row
            // checks what SetStudy filled in, while a change of row checks the update.
            dialog.GetModelChooser()->setCurrentIndex(c.row);
            QCOMPARE(dialog.GetCounterLabel()->text(), QString::fromLatin1(c.counter));
            QCOMPARE(dialog.GetStatusLabel()->text(), QString::fromLatin1(c.status));
            QCOMPARE(dialog.GetStatusLabel()->styleSheet(), QString::fromLatin1(c.style));
            // The label shows the digest of the present state, not the stored one: for the second
            // model it must not be the repeated AB bytes.
            QCOMPARE(dialog.GetDigestLabel()->text(), DigestText(*c.model));
            QCOMPARE(dialog.GetDigestLabel()->text().size(), 32);
        }
    }

    void modelManagerButtonsFollowTheRowAndTheFirstModelStays()
    {
        Study study(true);
        study.GetGeometry(0)->SetGeometryName(L"a");
        MenageModelWidget single(&study, nullptr);
        QCOMPARE(single.GetList()->count(), 1);
        single.GetList()->setCurrentRow(0);
        QVERIFY(single.GetRenameButton()->isEnabled());
        // With a single model there is nothing to swap with, and the last model cannot be removed,
        // so renaming alone is left.
        QVERIFY(!single.GetRemoveButton()->isEnabled() && !single.GetUpButton()->isEnabled()
                && !single.GetDownButton()->isEnabled());

        study.AddGeometry(study.NewGeometry(false, false));
        study.AddGeometry(study.NewGeometry(false, false));
        study.GetGeometry(1)->SetGeometryName(L"b");
        study.GetGeometry(2)->SetGeometryName(L"x");
        // A new widget is built for the three models, as the first one was made when the study had
        // one.
        MenageModelWidget manager(&study, nullptr);
        // The letter comes from the position, so index 2 gives C, followed by the model's own
        // name.
        QCOMPARE(manager.GetList()->item(2)->text(), QStringLiteral("Model C - x"));
        struct Case
        {
            int row;
            bool up, down, remove;
        };
        // Row 1 may not move up, as that would put it before the first model, and row 2 has
        // nothing below it. Row 0 can be neither moved nor removed.
        const Case cases[] = {{0, false, false, false}, {1, false, true, true}, {2, true, false, true}};
        for (const Case& c : cases) {
            manager.GetList()->setCurrentRow(c.row);
            QCOMPARE(manager.GetUpButton()->isEnabled(), c.up);
            QCOMPARE(manager.GetDownButton()->isEnabled(), c.down);
            QCOMPARE(manager.GetRemoveButton()->isEnabled(), c.remove);
            QVERIFY(manager.GetRenameButton()->isEnabled());
        }
        // The third model moved up keeps its letter until the list is rebuilt.
        manager.GetList()->setCurrentRow(2);
        // The study's order changes at once, while the moved row keeps its old text; RefreshList
        // then derives the letter again, so C becomes B.
        QTest::mouseClick(manager.GetUpButton(), Qt::LeftButton);
        QCOMPARE(manager.GetList()->currentRow(), 1);
        QCOMPARE(manager.GetList()->item(1)->text(), QStringLiteral("Model C - x"));
        QCOMPARE(study.GetGeometry(1)->GetGeometryName(), std::wstring(L"x"));
        manager.RefreshList();
        QCOMPARE(manager.GetList()->item(1)->text(), QStringLiteral("Model B - x"));
        // Nothing moves in front of the first model, and the first does not move.
        manager.GetList()->setCurrentRow(1);
        // The slot is called directly because the button is disabled for this row and a click
        // would do nothing. This checks that the slot itself refuses the move; the same goes for
        // moving down below.
        manager.MoveUpClickedSlot();
        manager.GetList()->setCurrentRow(0);
        manager.MoveDownClickedSlot();
        QCOMPARE(study.GetGeometry(0)->GetGeometryName(), std::wstring(L"a"));
        QCOMPARE(study.GetGeometry(1)->GetGeometryName(), std::wstring(L"x"));

        // A rename rebuilds the list with no current row: up does nothing then.
        manager.GetList()->setCurrentRow(2);
        manager.GetNameEdit()->setText(QStringLiteral("renamed"));
        QTest::mouseClick(manager.GetRenameButton(), Qt::LeftButton);
        QCOMPARE(study.GetGeometry(2)->GetGeometryName(), std::wstring(L"renamed"));
        // The rename button acted on row 2, but afterwards no row is current, so code that goes on
        // working with a row must select it again.
        QCOMPARE(manager.GetList()->currentRow(), -1);
        QVERIFY(study.IsModified());
        // With the current row at -1 the slot has to return without touching the models.
        manager.MoveUpClickedSlot();
        QCOMPARE(study.GetGeometry(2)->GetGeometryName(), std::wstring(L"renamed"));

        // Removing asks first; No keeps the models, Yes removes the row's model.
        for (bool yes : {false, true}) {
            // Removal acts on the current row, and the rename above left none.
            manager.GetList()->setCurrentRow(2);
            // Scheduled before the slot is called, so that the answer arrives even if the call
            // waits for it. If the call returns first, the QTRY check below keeps events running
            // until the question is closed.
            QTimer::singleShot(50, [&manager, yes]() {
                YesNoDialog* confirmation = manager.GetConfirmation();
                // A failed check in here leaves just the lambda; it is recorded as a failure, but
                // the test function itself carries on.
                QVERIFY(confirmation != nullptr);
                QCOMPARE(confirmation->windowTitle(), QStringLiteral("Warning!"));
                QTest::mouseClick(yes ? confirmation->GetYesButton() : confirmation->GetNoButton(), Qt::LeftButton);
            });
            manager.RemoveClickedSlot();
            QTRY_VERIFY_WITH_TIMEOUT(manager.GetConfirmation() == nullptr || !manager.GetConfirmation()->isVisible(),
                                     TestSupport::kWindowWaitMs);
            // Lets events still queued after the question closed take effect before the models are
            // counted.
            QCoreApplication::processEvents();
            QCOMPARE(study.GetGeometryCount(), yes ? size_t(2) : size_t(3));
        }
        QCOMPARE(manager.GetList()->count(), 2);
        QCOMPARE(manager.GetList()->currentRow(), -1);
        // No row is current after the removal, so renaming has nothing to act on and is switched
        // off.
        QVERIFY(!manager.GetRenameButton()->isEnabled());
    }

    void personalFormLoadsTheRecordAndTitlesThePatient()
    {
        Study study(true);
        FillRecord(*study.GetPersonalInformation());
        PersonalInformationDialog dialog(&study, true, true, nullptr);
        // Computed from today's date so that the expected title does not go out of date.
        // Subtracting the years is enough because a birthday on 1 January has been reached on any
        // day of the year.
        const int age = QDate::currentDate().year() - 1990;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Patient: Jan Kowalski, %1 lat").arg(age));
        QCOMPARE(dialog.GetCityEdit()->text(), QStringLiteral("Kraków"));
        QCOMPARE(dialog.GetPeselEdit()->text(), QStringLiteral("90010112345"));
        QCOMPARE(dialog.GetNoteEdit()->toPlainText(), QStringLiteral("first visit"));
        QCOMPARE(dialog.GetBirthDateEdit()->date(), QDate(1990, 1, 1));
        QCOMPARE(dialog.GetTreatmentEndEdit()->date(), QDate(2027, 6, 30));
        QVERIFY(dialog.GetTreatmentCompletedBox()->isChecked());
        // Loading is no edit.
        QVERIFY(!dialog.IsFormModified());
        // Filling the fields fires their change signals too, so the form has to end loading in the
        // unmodified state with Save disabled.
        QVERIFY(!dialog.GetSaveButton()->isEnabled());
        QCOMPARE(dialog.GetQuitButton()->text(), QStringLiteral("Quit"));

        Study fresh(true);
        PersonalInformationDialog empty(&fresh, true, true, nullptr);
        // An empty record gets the title for a new patient, while a form without any study, below,
        // falls back to the general title.
        QCOMPARE(empty.windowTitle(), QStringLiteral("Nowy pacjent"));
        PersonalInformationDialog none(nullptr, true, true, nullptr);
        QCOMPARE(none.windowTitle(), QStringLiteral("Personal information"));
    }

    void personalFormSavesEditsIntoTheRecordAndStaysOpen()
    {
        Study study(true);
        FillRecord(*study.GetPersonalInformation());
        PersonalInformationDialog dialog(&study, true, true, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::kWindowWaitMs));
        dialog.GetPeselEdit()->clear();
        // Keys go through the field's input checks as a user's typing does, whereas setText would
        // bypass a validator.
        QTest::keyClicks(dialog.GetPeselEdit(), QStringLiteral("85123100011"));
        dialog.GetSurnameEdit()->setText(QStringLiteral("Nowak"));
        // Rich text goes in on purpose: the record must receive the words without the tags.
        dialog.GetNoteEdit()->setHtml(QStringLiteral("<b>bold</b> note"));
        dialog.GetTreatmentCompletedBox()->setChecked(false);
        QVERIFY(dialog.IsFormModified());
        QVERIFY(dialog.GetSaveButton()->isEnabled());
        QCOMPARE(dialog.GetQuitButton()->text(), QStringLiteral("Quit without saving"));
        // Nothing reaches the record before Save.
        QCOMPARE(study.GetPersonalInformation()->surname, std::wstring(L"Kowalski"));

        dialog.GetSaveButton()->click();
        // Read from the study after the click, so the checks see what Save wrote and not what the
        // form holds.
        const PersonalInformation& record = *study.GetPersonalInformation();
        QCOMPARE(record.surname, std::wstring(L"Nowak"));
        QCOMPARE(record.pesel, std::wstring(L"85123100011"));
        // The identifier was equal to the old PESEL before, so this value can come only from the
        // save.
        QCOMPARE(record.patientId, std::wstring(L"85123100011")); // the identifier follows the PESEL
        QCOMPARE(record.note, std::wstring(L"bold note"));     // as plain text
        QVERIFY(!record.treatmentCompleted);
        // A field that was not edited is written back unchanged, including its letter outside
        // ASCII.
        QCOMPARE(record.city, std::wstring(L"Kraków"));
        QVERIFY(!dialog.IsFormModified());
        QVERIFY(!dialog.GetSaveButton()->isEnabled());
        QCOMPARE(dialog.GetQuitButton()->text(), QStringLiteral("Quit"));
        QVERIFY(dialog.isVisible());
    }

    void personalFormRefusesAnEmptyNameOrSurname()
    {
        struct Case
        {
            const char* name;
            const char* surname;
        };
        const Case cases[] = {{"", "Nowak"}, {"Anna", ""}};
        for (const Case& c : cases) {
            Study study(true);
            FillRecord(*study.GetPersonalInformation());
            PersonalInformationDialog dialog(&study, true, true, nullptr);
            dialog.GetNameEdit()->setText(QString::fromLatin1(c.name));
            dialog.GetSurnameEdit()->setText(QString::fromLatin1(c.surname));
            // Has to exist before the click, which does not return until the message box is
            // answered.
            BoxAnswerer ok(QMessageBox::Ok);
            dialog.GetSaveButton()->click();
            QCOMPARE(ok.boxes, 1);
            QCOMPARE(ok.title, QStringLiteral("Personal information"));
            QCOMPARE(ok.text, QStringLiteral("Please fill at least name and surname fields!"));
            // The record keeps the loaded name in both cases. In the second one a valid new name
            // was typed, so a refused save must not write even the fields that are filled in.
            QCOMPARE(study.GetPersonalInformation()->name, std::wstring(L"Jan"));
            // The edits stay pending, so the user can fill in the missing field and save again.
            QVERIFY(dialog.GetSaveButton()->isEnabled());
        }
        // Without the check an empty name is saved.
        Study study(true);
        FillRecord(*study.GetPersonalInformation());
        // Both flags are false here, and the same empty name that was refused above goes into the
        // record without a question.
        PersonalInformationDialog unchecked(&study, false, false, nullptr);
        unchecked.GetNameEdit()->clear();
        unchecked.GetSaveButton()->click();
        QCOMPARE(study.GetPersonalInformation()->name, std::wstring());
    }

    void quittingAModifiedFormAsksFirst()
    {
        struct Case
        {
            const char* name;
            bool edit;
            QMessageBox::StandardButton answer;
            int boxes;
            int result; // -1: still running
        };
        // Without an edit no box may appear at all, so the answer in the first row is unused.
        // After No the form must stay open, which the -1 stands for.
        const Case cases[] = {{"unmodified", false, QMessageBox::No, 0, QDialog::Rejected},
                              {"modified, no", true, QMessageBox::No, 1, -1},
                              {"modified, yes", true, QMessageBox::Yes, 1, QDialog::Rejected}};
        for (const Case& c : cases) {
            Study study(true);
            PersonalInformationDialog dialog(&study, true, true, nullptr);
            if (c.edit)
                dialog.GetCityEdit()->setText(QStringLiteral("Gdańsk"));
            BoxAnswerer answerer(c.answer);
            int result = -1;
            bool refusedShown = false;
            // Escape has to be pressed while exec() is running. The key click returns after the
            // question has been answered, so the visibility check that follows tells whether the
            // form refused to close.
            QTimer::singleShot(50, [&] {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                if (dialog.isVisible()) {
                    refusedShown = true;
                    // After No the form is still open, and exec() would not return without this.
                    dialog.done(QDialog::Accepted); // end the loop
                }
            });
            result = dialog.exec();
            QCOMPARE(answerer.boxes, c.boxes);
            if (c.result == -1) {
                QVERIFY2(refusedShown, c.name);
            } else {
                QVERIFY2(!refusedShown, c.name);
                QCOMPARE(result, c.result);
            }
            // Neither answer saves: Yes means quit and discard, so the typed city must not reach
            // the record.
            QCOMPARE(study.GetPersonalInformation()->city, std::wstring()); // never saved
        }
    }
    void passwordDialogRules()
    {
        // Five characters are exactly the minimum length, though they take ten bytes in UTF-8. The
        // byte escapes keep the string independent of the encoding in which the source is read.
        const QString fiveNonAscii = QString::fromUtf8("\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\xC5\xBA"); // żółćź
        struct Case
        {
            const char* name;
            bool setMode;
            QString password;
            QString repeat;
            const char* message; // null: accepted
        };
        // Only the hash is handed to the dialog, so the check has to work from it without the
        // plain password.
        const std::string stored = Vreo::Platform::PasswordHash::Hash("right pass");
        // In set mode the rules are length and an exact match, where "Secret" and "secret" differ.
        // In check mode the text must fit the stored hash, and an empty one gets the same message
        // as a wrong one.
        const Case cases[] = {
            {"four characters", true, QStringLiteral("abcd"), QStringLiteral("abcd"),
             "Password is too short (at least 5 characters)!"},
            {"letter case", true, QStringLiteral("Secret"), QStringLiteral("secret"), "Passwords do not match!"},
            {"five not ASCII", true, fiveNonAscii, fiveNonAscii, nullptr},
            {"wrong", false, QStringLiteral("wrong pass"), QString(), "Password is incorrect!"},
            {"empty", false, QString(), QString(), "Password is incorrect!"},
            {"right", false, QStringLiteral("right pass"), QString(), nullptr},
        };
        for (const Case& c : cases) {
            PasswordDialog dialog(c.setMode, nullptr);
            dialog.Init(stored);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Password"));
            QCOMPARE(dialog.GetPasswordField()->maxLength(), 256);
            QCOMPARE(dialog.GetPasswordField()->echoMode(), QLineEdit::Password);
            // The repeat field exists in set mode and is null otherwise, so code using it has to
            // check first.
            QCOMPARE(dialog.GetRepeatField() != nullptr, c.setMode);
            dialog.show();
            dialog.GetPasswordField()->setText(c.password);
            if (c.setMode)
                dialog.GetRepeatField()->setText(c.repeat);
            // Started for accepted passwords too: a count of 0 then shows that no message
            // appeared.
            BoxAnswerer ok(QMessageBox::Ok);
            // The password comes back as UTF-8 bytes, so the expected value is converted the same
            // way; for the case outside ASCII that is ten bytes.
            if (c.message == nullptr)
                QCOMPARE(dialog.GetTextPassword(), std::string(c.password.toUtf8().constData()));
            dialog.GetOkButton()->click();
            QVERIFY2(ok.boxes == (c.message != nullptr ? 1 : 0), c.name);
            if (c.message != nullptr) {
                QCOMPARE(ok.title, QStringLiteral("Password"));
                QCOMPARE(ok.text, QString::fromLatin1(c.message));
                // A refusal empties the field but leaves the dialog open, so the user can type
                // again.
                QVERIFY2(dialog.GetPasswordField()->text().isEmpty(), c.name);
                QVERIFY2(dialog.isVisible() && dialog.result() != QDialog::Accepted, c.name);
            } else {
                QVERIFY2(dialog.result() == QDialog::Accepted, c.name);
            }
        }
    }

    void lockRowsFollowTheLockStates()
    {
        // Declared before the dialog, which is given a pointer to it, so the model is destroyed
        // after the dialog.
        Vreo::Geometry::Geometry model(nullptr);
        LockStudyDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Lock study information"));
        QCOMPARE(dialog.size(), QSize(500, 200));
        // Without a model: unchecked rows, buttons without text that do nothing.
        dialog.GetRowButton(0)->click();
        // The button is enabled but has no text, so the expected string ends in a space; the click
        // before it opened nothing that would have blocked the test.
        QCOMPARE(RowState(dialog, 0), QStringLiteral("0 0 1 "));
        dialog.SetGeometry(&model, "owner");
        struct Step
        {
            const char* name;
            int row;
            QString password;
            QString repeat;
            const char* state; // set, in force, enabled, text
        };
        // The steps build on one another, so their order matters. Row 0 clicks the button, -1 just
        // checks the present state and -2 imitates a reload. Right after locking or unlocking, the
        // row is set but not in force, and its button is disabled.
        const Step steps[] = {
            {"new", -1, QString(), QString(), "0 0 1 Lock"},
            {"too short", 0, QStringLiteral("abc"), QStringLiteral("abc"), "0 0 1 Lock"},
            {"locked", 0, QStringLiteral("lock pass"), QStringLiteral("lock pass"), "1 0 0 "},
            {"reloaded", -2, QString(), QString(), "1 1 1 Unlock"},
            {"wrong password", 0, QStringLiteral("other"), QString(), "1 1 1 Unlock"},
            {"unlocked", 0, QStringLiteral("lock pass"), QString(), "1 0 0 "},
        };
        for (const Step& step : steps) {
            if (step.row == -2) {
                // Forgets the password entered in this session while the lock itself stays, so the
                // row changes from "1 0 0 " to "1 1 1 Unlock".
                model.locks.implants.enteredDigest.clear(); // as after a reload
                dialog.RefreshLocks();
            } else if (step.row >= 0) {
                // Both helpers are needed: the typer ends the password dialog, and a password that
                // is too short or wrong opens a message box on top of it.
                BoxAnswerer ok(QMessageBox::Ok);
                PasswordTyper typer(step.password, step.repeat);
                // Returns after the password dialog has ended, so the state can be read directly
                // afterwards.
                dialog.GetRowButton(step.row)->click();
            }
            QVERIFY2(RowState(dialog, 0) == QString::fromLatin1(step.state), step.name);
            // The box just displays the state; locking and unlocking go through the row's button.
            QVERIFY(dialog.GetSetBox(0)->IsReadOnly());
        }
        // rfind with position 0 tests for a prefix. The lock is stored as an Argon2id hash string
        // and is still there after the unlocking step, which lifted its effect without removing
        // it.
        QVERIFY(model.locks.implants.lockDigest.rfind("$argon2id$", 0) == 0);
        // Row 1 belongs to another lock, and the steps on row 0 must not have touched it.
        QCOMPARE(RowState(dialog, 1), QStringLiteral("0 0 1 Lock"));
        // A lock with an empty owner tag from a file is not lifted by it.
        model.locks.movement.lockDigest = Vreo::Platform::PasswordHash::Hash("x12345");
        // The lock was written straight into the model, so the dialog has to be told to read the
        // states again.
        dialog.RefreshLocks();
        QCOMPARE(RowState(dialog, 1), QStringLiteral("1 1 1 Unlock"));
    }
};

// Provides main() with an application object, which the widgets need, and runs the slots in the
// order they are declared.
QTEST_MAIN(RecordDialogsTest)
#include "recorddialogs_test.moc"
