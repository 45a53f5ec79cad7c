#pragma once

#include <QDialog>
#include <QImage>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Studies {
class Study;
}
namespace Components {

// The patient data form of the study's personal information record. Save
// copies the form into the record and keeps the dialog open; Quit closes it,
// asking first when the form holds unsaved changes.
class PersonalInformationDialog : public QDialog
{
    Q_OBJECT

public:
    // checkRequired: Save refuses an empty name or surname. identifierReadOnly:
    // the hidden identifier field is read-only.
    PersonalInformationDialog(Studies::Study* study, bool checkRequired, bool identifierReadOnly, QWidget* parent);

    bool IsFormModified() const { return m_modified; }
    QLineEdit* GetNameEdit() const { return m_name; }
    QLineEdit* GetSurnameEdit() const { return m_surname; }
    QLineEdit* GetPeselEdit() const { return m_pesel; }
    QLineEdit* GetPlaceEdit() const { return m_place; }
    QLineEdit* GetStreetEdit() const { return m_street; }
    QLineEdit* GetHouseEdit() const { return m_house; }
    QLineEdit* GetCityEdit() const { return m_city; }
    QLineEdit* GetPostCodeEdit() const { return m_postCode; }
    QLineEdit* GetPhoneEdit() const { return m_phone; }
    QLineEdit* GetEmailEdit() const { return m_email; }
    QTextEdit* GetNoteEdit() const { return m_note; }
    QDateEdit* GetBirthDateEdit() const { return m_birthDate; }
    QDateEdit* GetTreatmentStartEdit() const { return m_treatmentStart; }
    QDateEdit* GetTreatmentEndEdit() const { return m_treatmentEnd; }
    QCheckBox* GetTreatmentCompletedBox() const { return m_treatmentCompleted; }
    QPushButton* GetSaveButton() const { return m_save; }
    QPushButton* GetQuitButton() const { return m_quit; }
    QPushButton* GetPickFromModelButton() const { return m_pickFromModel; }
    QPushButton* GetPickFromDiscButton() const { return m_pickFromDisc; }
    // The photo the form holds (reaches the record with Save).
    const QImage& GetPhoto() const { return m_photo; }
    // The undo step of the last picture taken from disc; null before.
    History::HistorySet* GetDiscPictureStep() const { return m_discStep; }

public slots:
    void PickPicture();
    void PickPictureFromDisc();
    void OkClicked();
    void onCancelClicked();
    void onFormEdited();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void ShowPhoto();

    Studies::Study* m_study; // not owned
    bool m_checkRequired;
    QImage m_photo;
    bool m_loading = true;
    bool m_modified = false;
    bool m_closeAllowed = false;

    QLineEdit* m_identifier;
    QLineEdit* m_name;
    QLineEdit* m_surname;
    QLineEdit* m_pesel;
    QDateEdit* m_birthDate;
    QLineEdit* m_place;
    QLineEdit* m_street;
    QLineEdit* m_house;
    QLineEdit* m_city;
    QLineEdit* m_postCode;
    QLineEdit* m_phone;
    QLineEdit* m_email;
    QTextEdit* m_note;
    QLabel* m_photoLabel;
    QDateEdit* m_treatmentStart;
    QDateEdit* m_treatmentEnd;
    QCheckBox* m_treatmentCompleted;
    QPushButton* m_save;
    QPushButton* m_quit;
    QPushButton* m_pickFromModel;
    QPushButton* m_pickFromDisc;
    History::HistorySet* m_discStep = nullptr; // owned by the history once added
};

} // namespace Components
} // namespace Vreo
