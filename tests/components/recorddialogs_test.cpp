// The model information dialog and the personal data form: what they show
// of the study and what the form writes back.
#include "components/modelinfodialog.h"
#include "components/personalinformationdialog.h"
#include "geometry/geometry.h"
#include "studies/personalinformation.h"
#include "studies/study.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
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
    // Polls every 20 ms instead of waiting for a signal. Must exist before the click or key press
    // that raises the box, because that call blocks in the box's own event loop until a timer tick
    // answers it.
    explicit BoxAnswerer(QMessageBox::StandardButton answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            // The active modal widget may be null or the dialog under test itself; the cast then
            // gives null and the tick does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                title = box->windowTitle();
                text = box->text() + box->informativeText();
                // The box must offer the expected button, since button() returns null for a
                // standard button that was not added. The count and texts are taken first, as the
                // click closes the box.
                box->button(answer)->click();
            }
        });
        m_timer.start(20);
    }
    int boxes = 0;
    QString title;
    QString text;

private:
    QTimer m_timer;
};

// Computes the digest from the model's present state, not from the stored modelDigest. Each byte
// gives two uppercase hex digits with a leading zero, so 0x05 becomes "05" and 16 bytes give 32
// characters.
QString DigestText(const Vreo::Geometry::Geometry& model)
{
    unsigned char digest[16];
    model.GetStateDigest(digest);
    QString text;
    for (unsigned char byte : digest)
        text += QString::asprintf("%02X", byte);
    return text;
}

void FillRecord(PersonalInformation& record)
{
    // Same value as pesel below; the save test relies on this to see both change together.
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

class RecordDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void modelInformationShowsCounterStatusAndDigestPerModel()
    {
        Study study(true);
        // One added geometry makes two models, because the study already holds one at index 0.
        study.AddGeometry(study.NewGeometry(false, false));
        Vreo::Geometry::Geometry* first = study.GetGeometry(0);
        Vreo::Geometry::Geometry* second = study.GetGeometry(1);
        QVERIFY(first != nullptr && second != nullptr);
        first->SetGeometryName(L"Before");
        second->SetGeometryName(L"After");
        first->studyFields.modificationCounter = 7;
        second->studyFields.modificationCounter = 2;
        // The stored digest equals the computed one, so this model counts as original even though
        // its counter is 7: the status follows the digests, not the counter.
        first->GetStateDigest(first->modelDigest); // original
        // A fixed pattern that does not match the computed digest, which makes the second model
        // count as modified.
        std::memset(second->modelDigest, 0xAB, sizeof second->modelDigest);

        ModelInfoDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Model information"));
        QCOMPARE(dialog.size(), QSize(300, 300));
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
        // The last row goes back to the first model to prove that the red style is cleared again
        // and does not stick after a modified model. In the first row index 0 is normally current
        // already, so setCurrentIndex signals no change and the texts come from SetStudy.
        const Case cases[] = {{0, "7", "Model is original", "", first},
                              {1, "2", "Model was modified", "color:red", second},
                              {0, "7", "Model is original", "", first}};
        for (const Case& c : cases) {
            dialog.GetModelChooser()->setCurrentIndex(c.row);
            QCOMPARE(dialog.GetCounterLabel()->text(), QString::fromLatin1(c.counter));
            QCOMPARE(dialog.GetStatusLabel()->text(), QString::fromLatin1(c.status));
            QCOMPARE(dialog.GetStatusLabel()->styleSheet(), QString::fromLatin1(c.style));
            // The label shows the freshly computed digest also for the modified model, not its
            // stored 0xAB bytes.
            QCOMPARE(dialog.GetDigestLabel()->text(), DigestText(*c.model));
            QCOMPARE(dialog.GetDigestLabel()->text().size(), 32);
        }
    }

    void personalFormLoadsTheRecordAndTitlesThePatient()
    {
        Study study(true);
        FillRecord(*study.GetPersonalInformation());
        PersonalInformationDialog dialog(&study, true, true, nullptr);
        // The difference of the years is the exact age on any day, because the birthday is 1
        // January: in 2026 it gives 36.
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
        QVERIFY(!dialog.GetSaveButton()->isEnabled());
        QCOMPARE(dialog.GetQuitButton()->text(), QStringLiteral("Quit"));

        // An empty record and a missing study get different titles, and a null study must be
        // accepted by the constructor.
        Study fresh(true);
        PersonalInformationDialog empty(&fresh, true, true, nullptr);
        QCOMPARE(empty.windowTitle(), QStringLiteral("Nowy pacjent"));
        PersonalInformationDialog none(nullptr, true, true, nullptr);
        QCOMPARE(none.windowTitle(), QStringLiteral("Personal information"));
    }

    void personalFormSavesEditsIntoTheRecordAndStaysOpen()
    {
        Study study(true);
        FillRecord(*study.GetPersonalInformation());
        PersonalInformationDialog dialog(&study, true, true, nullptr);
        // Shown for real so that the visibility check at the end can tell whether Save closed the
        // form.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Cleared first, because keyClicks inserts at the cursor and would otherwise add to the 11
        // digits already loaded.
        dialog.GetPeselEdit()->clear();
        QTest::keyClicks(dialog.GetPeselEdit(), QStringLiteral("85123100011"));
        dialog.GetSurnameEdit()->setText(QStringLiteral("Nowak"));
        dialog.GetNoteEdit()->setHtml(QStringLiteral("<b>bold</b> note"));
        dialog.GetTreatmentCompletedBox()->setChecked(false);
        QVERIFY(dialog.IsFormModified());
        QVERIFY(dialog.GetSaveButton()->isEnabled());
        QCOMPARE(dialog.GetQuitButton()->text(), QStringLiteral("Quit without saving"));
        // Nothing reaches the record before Save.
        QCOMPARE(study.GetPersonalInformation()->surname, std::wstring(L"Kowalski"));

        dialog.GetSaveButton()->click();
        const PersonalInformation& record = *study.GetPersonalInformation();
        QCOMPARE(record.surname, std::wstring(L"Nowak"));
        QCOMPARE(record.pesel, std::wstring(L"85123100011"));
        QCOMPARE(record.patientId, std::wstring(L"85123100011")); // the identifier follows the PESEL
        QCOMPARE(record.note, std::wstring(L"bold note"));     // as plain text
        QVERIFY(!record.treatmentCompleted);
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
            // Setting the text from code has to mark the form as modified too: click() does
            // nothing on a disabled button, and no box would appear.
            dialog.GetNameEdit()->setText(QString::fromLatin1(c.name));
            dialog.GetSurnameEdit()->setText(QString::fromLatin1(c.surname));
            // Made anew for each case, so the count starts at zero and the timer stops when the
            // case ends.
            BoxAnswerer ok(QMessageBox::Ok);
            dialog.GetSaveButton()->click();
            QCOMPARE(ok.boxes, 1);
            QCOMPARE(ok.title, QStringLiteral("Personal information"));
            QCOMPARE(ok.text, QStringLiteral("Please fill at least name and surname fields!"));
            // A refused save writes nothing at all: in the second case "Anna" is a valid name, yet
            // the record keeps "Jan".
            QCOMPARE(study.GetPersonalInformation()->name, std::wstring(L"Jan"));
            QVERIFY(dialog.GetSaveButton()->isEnabled());
        }
        // Without the check an empty name is saved.
        Study study(true);
        FillRecord(*study.GetPersonalInformation());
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
            // -1 is free for this use, as QDialog::Rejected is 0 and QDialog::Accepted is 1.
            int result; // -1: still running
        };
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
            // Queued before exec(), which blocks, and fired inside its loop. Capturing by
            // reference is sound because exec() runs within the same scope.
            QTimer::singleShot(50, [&] {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                // keyClick returns only after the box, if there was one, has been answered. A
                // dialog still visible here means that the answer No kept it open.
                if (dialog.isVisible()) {
                    refusedShown = true;
                    // done() must raise no second box, since the count is expected to stay at 1.
                    // exec() then returns Accepted, which is why this case checks refusedShown and
                    // not the result.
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
            // Holds for the answer Yes as well: the typed city is dropped with the form.
            QCOMPARE(study.GetPersonalInformation()->city, std::wstring()); // never saved
        }
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs each private slot as a
// test. The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(RecordDialogsTest)
#include "recorddialogs_test.moc"
