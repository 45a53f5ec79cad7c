/*
 * Builds the patient form in code, fills it from the study's record and writes it back on request.
 * The constructor connects the widgets before Load runs, and m_loading keeps those first changes
 * from counting as edits. Later changes go through onFormEdited, which enables Save; OkClicked
 * copies the fields into the record and resets that state. Quit, Escape and a window close that is
 * not yet allowed lead to onCancelClicked. A picked photo waits in m_photo until Save, whereas a
 * picture taken from disc joins the study at once as an undo step of its own.
 */
#include "components/pictures/personalinformationdialog.h"

#include "applicationsettings/settings.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/picturelistview.h"
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"
#include "utils/fileutils.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace Vreo {
namespace Components {

namespace {

// The record keeps std::wstring while the widgets use QString, so Load converts with Q and
// OkClicked converts back with W.
QString Q(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

std::wstring W(const QLineEdit* edit)
{
    return edit->text().toStdWString();
}

// A label in column 0 and its field in column 1, spanning span columns.
void AddRow(QGridLayout* grid, int row, const QString& label, QWidget* field, int span)
{
    // The label is created under the field's own parent, so both belong to the same group box and
    // are deleted with it.
    grid->addWidget(new QLabel(label, field->parentWidget()), row, 0);
    grid->addWidget(field, row, 1, 1, span);
}

} // namespace

// Creates the widgets, then sizes, connects and fills them, in that order. The boxes are children
// of the dialog and the fields children of their boxes, so Qt deletes them with the dialog. study
// may be null, in which case Load leaves the form empty.
PersonalInformationDialog::PersonalInformationDialog(Studies::Study* study, bool checkRequired,
                                                     bool identifierReadOnly, QWidget* parent)
    : QDialog(parent), m_study(study), m_checkRequired(checkRequired)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Personal information"));

    auto* general = new QGroupBox(tr("General"), this);
    auto* generalGrid = new QGridLayout(general);
    m_name = new QLineEdit(general);
    m_surname = new QLineEdit(general);
    m_pesel = new QLineEdit(general);
    AddRow(generalGrid, 0, tr("Name:"), m_name, 4);
    AddRow(generalGrid, 1, tr("Surname:"), m_surname, 4);
    AddRow(generalGrid, 2, tr("PESEL:"), m_pesel, 4);
    // Loaded only; in no layout and never shown.
    m_identifier = new QLineEdit(general);
    // The mask has room for eleven digits and drops other characters of a loaded patientId.
    m_identifier->setInputMask(QStringLiteral("99999999999"));
    m_identifier->setReadOnly(identifierReadOnly);
    m_identifier->hide();

    auto* born = new QGroupBox(tr("Born"), this);
    auto* bornGrid = new QGridLayout(born);
    m_birthDate = new QDateEdit(born);
    m_place = new QLineEdit(born);
    AddRow(bornGrid, 0, tr("Date:"), m_birthDate, 4);
    AddRow(bornGrid, 1, tr("Place:"), m_place, 4);

    auto* address = new QGroupBox(tr("Adress"), this);
    auto* addressGrid = new QGridLayout(address);
    m_street = new QLineEdit(address);
    m_house = new QLineEdit(address);
    m_city = new QLineEdit(address);
    m_postCode = new QLineEdit(address);
    AddRow(addressGrid, 0, tr("Street"), m_street, 1);
    AddRow(addressGrid, 1, tr("House"), m_house, 1);
    AddRow(addressGrid, 2, tr("City"), m_city, 1);
    AddRow(addressGrid, 3, tr("Post code"), m_postCode, 1);

    auto* contact = new QGroupBox(tr("Contact"), this);
    auto* contactGrid = new QGridLayout(contact);
    m_phone = new QLineEdit(contact);
    m_email = new QLineEdit(contact);
    AddRow(contactGrid, 0, tr("Phone:"), m_phone, 4);
    AddRow(contactGrid, 1, tr("Email:"), m_email, 4);

    auto* noteBox = new QGroupBox(tr("Note"), this);
    auto* noteLayout = new QVBoxLayout(noteBox);
    m_note = new QTextEdit(noteBox);
    noteLayout->addWidget(m_note);

    auto* photo = new QGroupBox(tr("Photo"), this);
    photo->setMinimumSize(200, 200);
    auto* photoLayout = new QVBoxLayout(photo);
    m_photoLabel = new QLabel(photo);
    m_photoLabel->setAlignment(Qt::AlignCenter);
    // A label that shows a pixmap otherwise asks for at least the pixmap's size. The explicit 1 x
    // 1 minimum lets the layout shrink the label again below the photo it shows.
    m_photoLabel->setMinimumSize(1, 1);
    photoLayout->addWidget(m_photoLabel, 1);
    m_pickFromModel = new QPushButton(tr("Pick photo from model pictures"), photo);
    m_pickFromDisc = new QPushButton(tr("Pick photo from disc"), photo);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return in a field
    // could then press one. The form's four buttons switch this off.
    m_pickFromModel->setAutoDefault(false);
    m_pickFromDisc->setAutoDefault(false);
    photoLayout->addWidget(m_pickFromModel);
    photoLayout->addWidget(m_pickFromDisc);

    auto* treatment = new QGroupBox(tr("Treatment"), this);
    auto* treatmentGrid = new QGridLayout(treatment);
    m_treatmentStart = new QDateEdit(treatment);
    m_treatmentEnd = new QDateEdit(treatment);
    m_treatmentCompleted = new QCheckBox(tr("Treatment completed"), treatment);
    AddRow(treatmentGrid, 0, tr("Treatment start"), m_treatmentStart, 1);
    AddRow(treatmentGrid, 1, tr("Treatment end"), m_treatmentEnd, 1);
    treatmentGrid->addWidget(m_treatmentCompleted, 2, 0, 1, 2);

    auto* left = new QVBoxLayout();
    for (QWidget* box : {static_cast<QWidget*>(general), static_cast<QWidget*>(born),
                         static_cast<QWidget*>(contact), static_cast<QWidget*>(noteBox)})
        left->addWidget(box);
    auto* middle = new QVBoxLayout();
    middle->addWidget(address);
    middle->addWidget(treatment);
    middle->addStretch();
    auto* right = new QVBoxLayout();
    right->addWidget(photo);

    m_save = new QPushButton(tr("Save"), this);
    // Stays disabled until onFormEdited sees the first change.
    m_save->setEnabled(false);
    m_save->setAutoDefault(false);
    m_quit = new QPushButton(tr("Quit"), this);
    m_quit->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    // The three columns span rows 0 and 1, which leaves row 2 to the buttons.
    grid->addLayout(left, 0, 0, 2, 1);
    grid->addLayout(middle, 0, 1, 2, 1);
    grid->addLayout(right, 0, 2, 2, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_save);
    buttons->addWidget(m_quit);
    grid->addLayout(buttons, 2, 0, 1, 3);

    // Screen rule: small desktops get a small font.
    const QSize desktop = QGuiApplication::primaryScreen() != nullptr
                              ? QGuiApplication::primaryScreen()->size()
                              : QSize(1920, 1080);
    // Either limit is enough: a 1280 x 1024 desktop gets the small font for its width, and no
    // minimum size, since 1000 x 750 could fill such a screen.
    if (desktop.width() <= 1366 || desktop.height() <= 768) {
        setStyleSheet(QStringLiteral("font-family: Arial;font-style: normal;font-size: 7pt;"));
    } else {
        setMinimumSize(1000, 750);
        setStyleSheet(QStringLiteral("font-family: Arial;font-style: normal;font-size: 10pt;"));
    }
    // Only the height counts here. The 1280 x 1024 desktop keeps its normal photo box and buttons,
    // while 1366 x 768 gets the flat ones.
    if (desktop.height() <= 768) {
        photo->setMaximumHeight(300);
        m_pickFromModel->setMaximumHeight(25);
        m_pickFromDisc->setMaximumHeight(25);
        m_save->setMaximumHeight(25);
        m_quit->setMaximumHeight(25);
    }

    connect(m_save, &QPushButton::clicked, this, &PersonalInformationDialog::OkClicked);
    connect(m_quit, &QPushButton::clicked, this, &PersonalInformationDialog::onCancelClicked);
    // Slots run in the order they were connected, so the form is marked as edited before the
    // picker opens, even if the picker is then cancelled. The same holds for the disc button.
    connect(m_pickFromModel, &QPushButton::clicked, this, &PersonalInformationDialog::onFormEdited);
    connect(m_pickFromModel, &QPushButton::clicked, this, &PersonalInformationDialog::PickPicture);
    connect(m_pickFromDisc, &QPushButton::clicked, this, &PersonalInformationDialog::onFormEdited);
    connect(m_pickFromDisc, &QPushButton::clicked, this, &PersonalInformationDialog::PickPictureFromDisc);
    for (QLineEdit* edit : {m_identifier, m_name, m_surname, m_pesel, m_place, m_street, m_house, m_city, m_postCode,
                            m_phone, m_email})
        connect(edit, &QLineEdit::textChanged, this, &PersonalInformationDialog::onFormEdited);
    connect(m_note, &QTextEdit::textChanged, this, &PersonalInformationDialog::onFormEdited);
    for (QDateEdit* edit : {m_birthDate, m_treatmentStart, m_treatmentEnd})
        connect(edit, &QDateEdit::dateChanged, this, &PersonalInformationDialog::onFormEdited);
    connect(m_treatmentCompleted, &QCheckBox::stateChanged, this, &PersonalInformationDialog::onFormEdited);

    // setText and setDate fire the change signals connected above, so Load must run while
    // m_loading is still true. Otherwise a freshly opened form would count as modified, with Save
    // enabled and a question on Quit.
    Load();
    if (identifierReadOnly)
        m_name->setFocus();
    else
        m_identifier->setFocus();
    m_loading = false;
}

// Copies the record into the widgets; without a study or a record they keep their defaults. The
// photo is only stored here, and showEvent draws it later.
void PersonalInformationDialog::Load()
{
    const Studies::PersonalInformation* record = m_study != nullptr ? m_study->GetPersonalInformation() : nullptr;
    if (record == nullptr)
        return;
    m_identifier->setText(Q(record->patientId));
    // Name and surname must be filled before the title is set, because the title reads them back
    // from these two fields.
    m_name->setText(Q(record->name));
    m_surname->setText(Q(record->surname));
    // A null birth date is taken as the sign of a new patient: the title says so, and the date
    // field keeps its default value.
    if (record->birthDate.isNull()) {
        setWindowTitle(tr("Nowy pacjent"));
    } else {
        const int age = QDate::currentDate().year() - record->birthDate.year();
        setWindowTitle(tr("Patient:") + QLatin1Char(' ') + m_name->text() + QLatin1Char(' ') + m_surname->text() +
                       QStringLiteral(", ") + QString::number(age) + QStringLiteral(" lat"));
        m_birthDate->setDate(record->birthDate);
    }
    m_place->setText(Q(record->birthPlace));
    m_street->setText(Q(record->street));
    m_house->setText(Q(record->house));
    m_city->setText(Q(record->city));
    m_postCode->setText(Q(record->postCode));
    m_note->setText(Q(record->note));
    m_phone->setText(Q(record->phone));
    m_email->setText(Q(record->email));
    m_pesel->setText(Q(record->pesel));
    // A deep copy keeps the form's photo apart from the record's until Save hands a new one over.
    if (record->GetPhoto() != nullptr)
        m_photo = record->GetPhoto()->copy();
    // QDateEdit ignores an invalid date, so a null treatment date leaves the field at its default.
    m_treatmentStart->setDate(record->treatmentStart);
    m_treatmentEnd->setDate(record->treatmentEnd);
    m_treatmentCompleted->setChecked(record->treatmentCompleted);
}

// Fits the photo into the label at the label's present size, so it has to run after the layout has
// given the label its size. A 2000 x 1000 photo in a 400 x 300 label is drawn as 400 x 200.
// m_photo itself keeps full resolution, and that is what Save stores.
void PersonalInformationDialog::ShowPhoto()
{
    if (m_photo.isNull()) {
        m_photoLabel->clear();
        return;
    }
    m_photoLabel->setPixmap(
        QPixmap::fromImage(m_photo.scaled(m_photoLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Lets the user choose one of the study's own pictures as the photo. The study is not changed;
// only m_photo receives a copy, and a cancelled dialog leaves it as it was.
void PersonalInformationDialog::PickPicture()
{
    QDialog dialog(nullptr);
    dialog.setWindowTitle(tr("Pick picture"));
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setObjectName(QStringLiteral("PickPictureDialog"));
    auto* grid = new QGridLayout(&dialog);
    auto* view = new PictureListView(&dialog);
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    grid->addWidget(view, 0, 0, 1, 2);
    grid->addWidget(apply, 1, 0);
    grid->addWidget(cancel, 1, 1);
    dialog.setMinimumSize(300, 500);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    // The view is given the address of this local list, so the list has to exist for as long as
    // the dialog runs.
    Images::ExternalImageList external(nullptr);
    view->Clear();
    view->SetExternalImageList(&external);
    view->SetStudy(m_study);
    const std::vector<Images::InternalImage*> pictures =
        m_study != nullptr ? Images::PictureListCreator::GetInternalImageList(m_study, false, QString(), false)
                           : std::vector<Images::InternalImage*>();
    // The number appended is the position in pictures, and the number read back from the view is
    // used as that same index.
    for (size_t i = 0; i < pictures.size(); ++i)
        view->AppendPicture(static_cast<int32_t>(i));
    view->UpdateLayout();
    const int result = PictureDialogs::Get().Exec(&dialog);
    // The choice is read before the view is cleared; -1 stands for no selection.
    const int32_t chosen = view->HasCurrentPicture() ? view->GetCurrentPicture() : -1;
    view->Clear();
    // Guards the index below: with three pictures only 0, 1 and 2 pass, and with an empty list
    // nothing does.
    if (result != QDialog::Accepted || chosen < 0 || chosen >= static_cast<int32_t>(pictures.size()))
        return;
    if (QImage* image = pictures[static_cast<size_t>(chosen)]->GetImage()) {
        m_photo = image->copy();
        ShowPhoto();
    }
}

// Adds a picture file to the study's first geometry and takes it as the photo too. Until the
// picture is handed to the geometry, an early return leaves the study untouched, and the
// unique_ptrs drop the unfinished step and picture. The addition does not wait for Save; it is
// undone through the history.
void PersonalInformationDialog::PickPictureFromDisc()
{
    if (m_study == nullptr)
        return;
    ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    const QString title = tr("Add picture to the model");
    const QStringList files = PictureDialogs::Get().OpenFileNames(
        nullptr, tr("Select picture"), settings->GetImagePath(),
        tr("Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)"));
    if (files.isEmpty() || files.first().isEmpty())
        return;
    // The file dialog allows several files, but only the first is used.
    const QString file = files.first();
    auto step = std::make_unique<History::HistorySet>();
    // Detects the format from the file's content, so an image with a wrong extension still loads.
    // It is a lambda because the file is read a second time below.
    const auto read = [&file]() {
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        return reader.read();
    };
    const QImage image = read();
    if (image.isNull()) {
        PictureDialogs::Get().Critical(nullptr, title, tr("File load error. Format is not recognizable."));
        return;
    }
    // The last argument marks this as the only picture, so the dialog offers Finish and no Cancel
    // all.
    PictureInfoDialog info(nullptr, image.copy(), true);
    info.SetPrefix(QString());
    const std::wstring fileName = Utils::FileUtils::GetFileName(file.toStdWString());
    const std::wstring extension = Utils::FileUtils::GetFileExtension(fileName);
    info.SetName(QString::fromStdWString(fileName.substr(0, fileName.size() - extension.size())));
    info.setModal(true);
    // Anything but Accepted stops here, whichever way the dialog was left.
    if (PictureDialogs::Get().Exec(&info) != QDialog::Accepted)
        return;
    // This is the picture after any crop, rotation, adjustment or calibration in the dialog, not
    // the file as read.
    const QImage* prepared = info.workingPicture.GetImage();
    if (prepared == nullptr)
        return;
    auto picture = std::make_unique<Images::InternalImage>(-1);
    // The second read runs only if the load succeeded, and it refuses a file that has become
    // unreadable while the dialog was open.
    if (!picture->LoadFromImage(std::make_unique<QImage>(*prepared), info.GetFullName().toStdWString(),
                                info.GetDescription().toStdWString(), true, info.xRayKind)
        || read().isNull()) {
        PictureDialogs::Get().Critical(nullptr, title, tr("File load error. Format is not recognizable."));
        return;
    }
    picture->SetCalibrated(info.IsCalibrated());
    picture->xRay = info.IsXRayPicture();
    // release() below empties picture, so kept holds the pointer for the lines after it. Without a
    // first geometry nothing is released: picture owns the image to the end of the method, and the
    // photo can still be copied from it.
    Images::InternalImage* kept = picture.get();
    if (Geometry::Geometry* first = m_study->GetGeometry(0)) {
        Geometry::AddInternalImage(*first, picture.release(), step.get(), false);
        m_study->NumberPictures();
        // The X-ray index names the new picture study-wide.
        if (kept->xRay)
            first->SetXRayIndex(Images::PictureListCreator::GetStudyIndex(m_study, kept), true, true, step.get());
        settings->SetImagePath(QString::fromStdWString(Utils::FileUtils::GetDirectory(file.toStdWString())));
        // Noted before release(), after which step.get() would return null.
        m_discStep = step.get();
        History::HistoryManager::Instance().AddSet(step.release());
        // Announced last, when the picture is numbered and its undo step is in the history.
        m_study->PicturesChanged();
    }
    // The photo is a copy of its own, so later edits or an undo of the model picture do not alter
    // it.
    if (QImage* stored = kept->GetImage())
        m_photo = stored->copy();
    ShowPhoto();
}

// The one slot behind the form's change signals. It sets the three things OkClicked resets: the
// modified flag, the Save button and the text on Quit.
void PersonalInformationDialog::onFormEdited()
{
    if (m_loading)
        return;
    m_modified = true;
    m_save->setEnabled(true);
    m_quit->setText(tr("Quit without saving"));
}

// Writes the form into the record and leaves the dialog open, ready for more edits.
void PersonalInformationDialog::OkClicked()
{
    if (m_study != nullptr) {
        // Returning here skips the reset at the end, so the form stays modified and Save stays
        // enabled for another try.
        if (m_checkRequired && (m_name->text().isEmpty() || m_surname->text().isEmpty())) {
            QMessageBox::information(this, tr("Personal information"),
                                     tr("Please fill at least name and surname fields!"), QMessageBox::Ok);
            return;
        }
        if (Studies::PersonalInformation* record = m_study->GetPersonalInformation()) {
            // The PESEL field supplies both patientId here and pesel below.
            record->patientId = W(m_pesel);
            record->name = W(m_name);
            record->surname = W(m_surname);
            record->birthDate = m_birthDate->date();
            record->birthPlace = W(m_place);
            record->street = W(m_street);
            record->city = W(m_city);
            record->postCode = W(m_postCode);
            record->house = W(m_house);
            record->note = m_note->toPlainText().toStdWString();
            record->phone = W(m_phone);
            record->email = W(m_email);
            record->pesel = W(m_pesel);
            // A form without a photo leaves the record's photo alone. The record gets a copy of
            // its own, so a later pick changes only the form until the next Save.
            if (!m_photo.isNull())
                record->SetPhoto(std::make_unique<QImage>(m_photo.copy()));
            record->treatmentStart = m_treatmentStart->date();
            record->treatmentEnd = m_treatmentEnd->date();
            record->treatmentCompleted = m_treatmentCompleted->isChecked();
        }
    }
    // From here Quit closes without asking, until the next edit.
    m_save->setEnabled(false);
    m_quit->setText(tr("Quit"));
    m_modified = false;
}

// Decides whether the dialog may close, for the Quit button, for Escape and for closeEvent. An
// unmodified form closes without a question.
void PersonalInformationDialog::onCancelClicked()
{
    if (m_modified) {
        QMessageBox question(QMessageBox::Question, tr("Confirm quiting"), QString(),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setInformativeText(tr("Are you sure you want to quit without saving?"));
        // Dismissing the question without an answer counts as No and keeps the form open.
        if (question.exec() != QMessageBox::Yes) {
            m_closeAllowed = false;
            return;
        }
    }
    // Set before reject(), so that a close event arriving from then on is accepted and does not
    // ask again.
    m_closeAllowed = true;
    reject();
}

// Routes the window's close button through the same question as Quit. The event is refused first,
// and if the user agrees, onCancelClicked hides the dialog through reject().
void PersonalInformationDialog::closeEvent(QCloseEvent* event)
{
    if (m_closeAllowed) {
        hide();
        event->accept();
        return;
    }
    event->ignore();
    m_quit->click();
}

// The base handler is left out on purpose of the close rule: QDialog would reject on Escape
// without asking about unsaved changes.
void PersonalInformationDialog::keyPressEvent(QKeyEvent* event)
{
    // Return presses no button; only Escape acts.
    if (event->key() == Qt::Key_Escape)
        onCancelClicked();
}

// Load runs in the constructor, before the label has its final size, so the photo is first scaled
// here.
void PersonalInformationDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowPhoto();
}

} // namespace Components
} // namespace Vreo
