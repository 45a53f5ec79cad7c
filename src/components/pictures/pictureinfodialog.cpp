/*
 * Lets the user name, describe, classify and edit one picture before it is taken over. The
 * constructor puts the picture into workingPicture, and the crop, rotate, adjust and calibrate
 * tools read and replace that one, then redraw the preview. The kind buttons meet in ApplyKind,
 * which builds the name and notes whether the kind is an X-ray. A caller sets prefix and name,
 * runs the dialog and, if it was accepted, reads the results from the same object.
 */
#include "components/pictures/pictureinfodialog.h"

#include "applicationsettings/settings.h"
#include "components/pictures/adjustmentpicturewidget.h"
#include "components/widgets/componentresources.h"
#include "components/pictures/imagecropper.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/rotatepicturewidget.h"
#include "components/pictures/viewpicturewidget.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;

namespace {

// One predefined kind of picture. number selects the button's place in kindButtons and its slot,
// icon is a file name without its extension, text is the untranslated label, and position is the
// button's top left corner on the panel.
struct Kind
{
    int number;
    const char* icon;
    const char* text;
    bool xRay;
    QPoint position;
};

// The order follows the screen, not the numbers: Smile is number 4 but stands sixth in the top
// row. Buttons are 55 wide and 70 high, so columns step by 55 (5, 60, 115) and rows by 70 (148,
// 218, 288). Numbers must be unique and lie in 1 to 14, since number - 1 indexes arrays.
// QT_TRANSLATE_NOOP only marks the text; tr() translates it at the point of use.
const Kind kKinds[] = {
    {1, "leftprofil", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Left_Profile"), false, {5, 148}},
    {2, "leftsemi", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Left_Semi_Profile"), false, {60, 148}},
    {3, "front", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Anfas"), false, {115, 148}},
    {5, "rightsemi", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Right_Semi_Profile"), false, {170, 148}},
    {6, "rightprofil", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Right_Profile"), false, {225, 148}},
    {4, "smile", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Smile"), false, {280, 148}},
    {13, "rightinmounth", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Right_In_Mounth"), false, {35, 218}},
    {10, "maxilla", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Maxilla"), false, {90, 218}},
    {12, "occlusion", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Occlusion"), false, {145, 218}},
    {11, "mandible", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Mandible"), false, {200, 218}},
    {14, "leftinmounth", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Left_In_Mounth"), false, {255, 218}},
    {7, "cephalometry", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Cephalometry"), true, {90, 288}},
    {8, "pantomogram", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "Pantomogram"), true, {145, 288}},
    {9, "pa", QT_TRANSLATE_NOOP("Vreo::Components::PictureInfoDialog", "PA"), true, {200, 288}},
};

// Searches by number because the table is not sorted by it. An unknown number falls back to the
// first entry; the fourteen slots below ask only for numbers the table has.
const Kind& KindOf(int number)
{
    for (const Kind& kind : kKinds)
        if (kind.number == number)
            return kind;
    return kKinds[0];
}

// A 55 x 70 picture button; the text stands in for a missing icon.
QPushButton* PictureButton(QWidget* parent, const QString& iconPath, const QString& text, QPoint at)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("picture"));
    button->setGeometry(at.x(), at.y(), 55, 70);
    // A missing or unreadable file gives a null pixmap, not an error.
    const QPixmap icon(iconPath);
    if (!icon.isNull()) {
        // The icon is two pixels smaller than the button each way, which leaves one pixel of
        // border on each side.
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(53, 68));
    } else {
        // Underscores become line breaks to fit the narrow button: Left_Semi_Profile takes three
        // lines. The tooltip keeps the text unchanged.
        button->setText(QString(text).replace(QLatin1Char('_'), QLatin1Char('\n')));
    }
    button->setToolTip(text);
    return button;
}

QString Spaced(const QString& text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

// Places the widgets by fixed coordinates and loads the working picture. lastPicture chooses the
// button row: Finish and Cancel, or Next, Cancel and Cancel all.
PictureInfoDialog::PictureInfoDialog(QWidget* parent, const QImage& picture, bool lastPicture) : QDialog(parent)
{
    InitComponentResources();
    setWindowModality(Qt::WindowModal);
    // No layout manages the panel, so a resized window would not move its widgets; hence the fixed
    // size.
    setFixedSize(700, 500);
    setWindowTitle(tr("Picture information"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* panel = new QWidget(this);
    panel->setGeometry(0, 0, 700, 500);

    prefixLabel = new QLabel(tr("Prefix"), panel);
    prefixLabel->setGeometry(2, 10, 100, 20);
    prefixEdit = new QLineEdit(panel);
    prefixEdit->setGeometry(2, 30, 75, 30);
    nameLabel = new QLabel(tr("Name"), panel);
    nameLabel->setGeometry(80, 10, 100, 20);
    nameEdit = new QLineEdit(panel);
    nameEdit->setGeometry(80, 30, 262, 30);
    dateLabel = new QLabel(tr("Date"), panel);
    dateLabel->setGeometry(180, 10, 100, 20);
    dateEdit = new QDateEdit(QDate::currentDate(), panel);
    dateEdit->setCalendarPopup(true);
    dateEdit->setGeometry(230, 10, 100, 20);
    descriptionLabel = new QLabel(tr("Description"), panel);
    descriptionLabel->setGeometry(2, 60, 200, 20);
    descriptionEdit = new QTextEdit(panel);
    descriptionEdit->setAcceptRichText(false);
    descriptionEdit->setGeometry(2, 80, 340, 60);
    Settings* settings = Settings::GetInstance();
    appendName = new QCheckBox(tr("Append name"), panel);
    appendName->setGeometry(80, 60, 200, 20);
    appendName->setStatusTip(tr("Allow add predefined name to file name"));
    // The stored choice is restored before the signal is connected, so opening the dialog does not
    // write the setting back.
    appendName->setChecked(settings->GetAppendNameInPictureDialog());
    connect(appendName, &QCheckBox::stateChanged, this, &PictureInfoDialog::AppendSlot);

    using Slot = void (PictureInfoDialog::*)();
    // Entry n - 1 must be the slot for kind n, because the loop below picks the slot by number -
    // 1.
    const Slot kindSlots[14] = {
        &PictureInfoDialog::Button1Clicked,  &PictureInfoDialog::Button2Clicked,  &PictureInfoDialog::Button3Clicked,
        &PictureInfoDialog::Button4Clicked,  &PictureInfoDialog::Button5Clicked,  &PictureInfoDialog::Button6Clicked,
        &PictureInfoDialog::Button7Clicked,  &PictureInfoDialog::Button8Clicked,  &PictureInfoDialog::Button9Clicked,
        &PictureInfoDialog::Button10Clicked, &PictureInfoDialog::Button11Clicked, &PictureInfoDialog::Button12Clicked,
        &PictureInfoDialog::Button13Clicked, &PictureInfoDialog::Button14Clicked};
    for (const Kind& kind : kKinds) {
        QPushButton* button =
            PictureButton(panel, QStringLiteral(":/resources/pictures/%1.png").arg(QLatin1String(kind.icon)),
                          tr(kind.text), kind.position);
        // For example, Smile with number 4 goes to kindButtons[3] and is connected to
        // Button4Clicked, whatever its row in the table.
        kindButtons[kind.number - 1] = button;
        connect(button, &QPushButton::clicked, this, kindSlots[kind.number - 1]);
    }
    const Slot userSlots[5] = {&PictureInfoDialog::UserButton1Clicked, &PictureInfoDialog::UserButton2Clicked,
                               &PictureInfoDialog::UserButton3Clicked, &PictureInfoDialog::UserButton4Clicked,
                               &PictureInfoDialog::UserButton5Clicked};
    // The settings hold these as separate members; gathering them in arrays lets one loop build
    // the five user buttons.
    const bool used[5] = {settings->UseUserPictureTag1, settings->UseUserPictureTag2, settings->UseUserPictureTag3,
                          settings->UseUserPictureTag4, settings->UseUserPictureTag5};
    const QString tags[5] = {settings->UserPictureTag1, settings->UserPictureTag2, settings->UserPictureTag3,
                             settings->UserPictureTag4, settings->UserPictureTag5};
    // The slash is added only after a non-empty folder. With an empty one the icon path is the
    // relative tag1.png and not /tag1.png at the root.
    const QString images =
        QString::fromStdWString(Settings::GetImagesFolder()) + (Settings::GetImagesFolder().empty() ? "" : "/");
    for (int i = 0; i < 5; ++i) {
        // Kept for the click slots, which then use the same tag the button was labelled with.
        userTags[i] = tags[i];
        // The x positions are 35, 90, 145, 200 and 255, the columns of the second kind row, and
        // 358 is one button height below the last kind row.
        userButtons[i] = PictureButton(panel, images + QStringLiteral("tag%1.png").arg(i + 1), tags[i],
                                       QPoint(35 + 55 * i, 358));
        // An unused tag's button is only hidden, so the others keep their places.
        userButtons[i]->setVisible(used[i]);
        connect(userButtons[i], &QPushButton::clicked, this, userSlots[i]);
    }

    // The working picture gets a QImage object of its own, so the tools do not change the caller's
    // picture.
    workingPicture.LoadFromImage(std::make_unique<QImage>(picture), L"", L"", false, false);
    workingPicture.xRay = false;
    preview = new ViewPictureWidget(nullptr, false, false);
    // Created without a parent; from here the panel owns and deletes it.
    preview->setParent(panel);
    titleLabel = new QLabel(panel);
    titleLabel->setGeometry(375, 10, 300, 15);
    ShowPreview(picture, 30, 370);

    // textEdited reports typing only, not setText. Code that sets the name therefore updates the
    // title and the confirm button itself, as SetName and ApplyKind do.
    connect(nameEdit, &QLineEdit::textEdited, this, &PictureInfoDialog::NameTextEditedSlot);
    connect(prefixEdit, &QLineEdit::textEdited, this, &PictureInfoDialog::NameTextEditedSlot);

    const int W = 700;
    confirmButton = new QPushButton(Spaced(lastPicture ? tr("Finish") : tr("Next")), panel);
    cancelButton = new QPushButton(Spaced(tr("Cancel")), panel);
    cancelAllButton = new QPushButton(Spaced(tr("Cancel all")), panel);
    confirmButton->setGeometry(W / 4, 450, 120, 30);
    // Stays disabled until there is a name, whether set, typed or chosen by a kind button.
    confirmButton->setEnabled(false);
    if (lastPicture) {
        // 0.75 * 700 - 50 is 475, the place Cancel all has in the other branch. There Cancel moves
        // to 0.5 * 700 - 25 = 325, between confirm at 175 and Cancel all.
        cancelButton->setGeometry(static_cast<int>(0.75 * W - 50), 450, 120, 30);
        cancelAllButton->hide();
    } else {
        cancelButton->setGeometry(static_cast<int>(0.5 * W - 25), 450, 120, 30);
        cancelAllButton->setGeometry(475, 450, 120, 30);
    }
    connect(confirmButton, &QPushButton::clicked, this, &PictureInfoDialog::OkClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &PictureInfoDialog::CancelClickSlot);
    connect(cancelAllButton, &QPushButton::clicked, this, &PictureInfoDialog::CancelAllClickSlot);

    // Makes one tool button. The x values below step by 82: 80 for the button and 2 for the gap,
    // so the last one ends at 681 on the 700 wide panel.
    const auto tool = [&](const QString& text, int x, void (PictureInfoDialog::*slot)()) {
        auto* button = new QPushButton(text, panel);
        button->setObjectName(QStringLiteral("picture"));
        button->setGeometry(x, 410, 80, 30);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    calibrateButton = tool(tr("Calibrate"), 355, &PictureInfoDialog::CalibrateButtonClick);
    cropButton = tool(Spaced(tr("Crop")), 437, &PictureInfoDialog::CropButtonClick);
    rotateButton = tool(Spaced(tr("Rotate")), 519, &PictureInfoDialog::RotateButtonClick);
    adjustmentButton = tool(Spaced(tr("Adjustment")), 601, &PictureInfoDialog::AdjustmentButtonClick);
}

// The calibration window has no parent, so Qt does not delete it with this dialog. Deleting it
// takes the viewer inside along.
PictureInfoDialog::~PictureInfoDialog()
{
    delete calibrationWindow;
}

// Draws a reduced copy only; workingPicture keeps its full size. The callers pass y 30 with height
// 370 at first and 27 with 375 later, so the preview ends at 400 or 402, above the tool buttons at
// 410.
void PictureInfoDialog::ShowPreview(const QImage& picture, int y, int height)
{
    preview->SetImage(picture.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::FastTransformation));
    preview->setGeometry(355, y, 300, height);
}

// Does not refresh the title, since setText sends no textEdited. Set the prefix before the name,
// and SetName then shows both.
void PictureInfoDialog::SetPrefix(const QString& text)
{
    prefixEdit->setText(text);
}

// Remembers the text as baseName, from which ApplyKind builds its names. Later typing changes the
// field but not baseName.
void PictureInfoDialog::SetName(const QString& text)
{
    baseName = text;
    nameEdit->setText(text);
    UpdateTitle();
    confirmButton->setEnabled(!nameEdit->text().isEmpty());
}

void PictureInfoDialog::SetDescription(const QString& text)
{
    descriptionEdit->setPlainText(text);
    UpdateTitle();
}

void PictureInfoDialog::SetDate(const QDate& date)
{
    dateEdit->setDate(date);
}

QDate PictureInfoDialog::GetDate() const
{
    return dateEdit->date();
}

QString PictureInfoDialog::GetDescription() const
{
    return descriptionEdit->toPlainText();
}

QString PictureInfoDialog::GetPrefix() const
{
    return prefixEdit->text();
}

// Prefix and name are joined without a separator: prefix A and name Smile give ASmile.
QString PictureInfoDialog::GetFullName() const
{
    return prefixEdit->text() + nameEdit->text();
}

void PictureInfoDialog::UpdateTitle()
{
    titleLabel->setText(prefixEdit->text() + nameEdit->text());
}

// Sets the name for a chosen kind. With base name scan and the box ticked, Smile gives scan_Smile
// and a following Maxilla gives scan_Maxilla, because it starts from baseName and not from the
// field. With the box clear the name is just Maxilla, and text typed before is replaced in both
// cases.
void PictureInfoDialog::ApplyKind(const QString& kind, bool xRay)
{
    // Holds until the next kind or user button; typing another name does not change it.
    xRayKind = xRay;
    nameEdit->setText(appendName->isChecked() ? baseName + QLatin1Char('_') + kind : kind);
    UpdateTitle();
    // An empty user tag with the box clear leaves an empty name, and then the confirm button is
    // disabled.
    confirmButton->setEnabled(!nameEdit->text().isEmpty());
}

// Serves both fields. It tests the title, which joins prefix and name, so typed text in either one
// is enough to enable the confirm button.
void PictureInfoDialog::NameTextEditedSlot(const QString&)
{
    UpdateTitle();
    confirmButton->setEnabled(!titleLabel->text().isEmpty());
}

// A clicked button passes no number, so each kind gets a slot of its own that looks up its text
// and X-ray flag. The text is translated at click time and becomes part of the picture's name.
#define MIROVA_KIND_SLOT(n)                                                                                        \
    void PictureInfoDialog::Button##n##Clicked() { ApplyKind(tr(KindOf(n).text), KindOf(n).xRay); }
MIROVA_KIND_SLOT(1)
MIROVA_KIND_SLOT(2)
MIROVA_KIND_SLOT(3)
MIROVA_KIND_SLOT(4)
MIROVA_KIND_SLOT(5)
MIROVA_KIND_SLOT(6)
MIROVA_KIND_SLOT(7)
MIROVA_KIND_SLOT(8)
MIROVA_KIND_SLOT(9)
MIROVA_KIND_SLOT(10)
MIROVA_KIND_SLOT(11)
MIROVA_KIND_SLOT(12)
MIROVA_KIND_SLOT(13)
MIROVA_KIND_SLOT(14)
#undef MIROVA_KIND_SLOT

void PictureInfoDialog::UserButton1Clicked() { ApplyKind(userTags[0], false); }
// A user tag does not count as an X-ray kind, so choosing one clears a flag left by an earlier
// X-ray button.
void PictureInfoDialog::UserButton2Clicked() { ApplyKind(userTags[1], false); }
void PictureInfoDialog::UserButton3Clicked() { ApplyKind(userTags[2], false); }
void PictureInfoDialog::UserButton4Clicked() { ApplyKind(userTags[3], false); }
void PictureInfoDialog::UserButton5Clicked() { ApplyKind(userTags[4], false); }

void PictureInfoDialog::OkClickSlot()
{
    accept();
}

void PictureInfoDialog::CancelClickSlot()
{
    reject();
}

// Ends with a result of its own, so a caller working through several pictures can tell it from
// cancelling just this one.
void PictureInfoDialog::CancelAllClickSlot()
{
    done(kCancelAll);
}

// The choice is stored at once, even if the dialog is cancelled later. The present name stays; the
// next kind button is the first to follow the new choice.
void PictureInfoDialog::AppendSlot(int)
{
    Settings::GetInstance()->SetAppendNameInPictureDialog(appendName->isChecked());
}

// Opens the calibration viewer in a window of its own. Unlike the other tools it does not wait:
// show() returns at once, and the result arrives later through CalibrationDoneSlot.
void PictureInfoDialog::CalibrateButtonClick()
{
    // A window from an earlier click is dropped together with its viewer, and both pointers are
    // set anew right after.
    delete calibrationWindow;
    calibrationWindow = new QScrollArea(nullptr);
    calibrationWindow->setFrameShape(QFrame::NoFrame);
    calibrationViewer = new ViewPictureWidget(calibrationWindow, false, false);
    calibrationWindow->setWidget(calibrationViewer);
    calibrationViewer->SetSidePanelVisible(true);
    connect(calibrationViewer, &ViewPictureWidget::CalibrationDone, this, &PictureInfoDialog::CalibrationDoneSlot);
    const QImage* image = workingPicture.GetImage();
    if (image != nullptr)
        calibrationViewer->SetImage(*image);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    int width = calibrationViewer->width();
    int height = calibrationViewer->height();
    // Width and height are limited separately. On a 1920 wide screen a 3000 wide viewer gets a
    // window of 1820, and the scroll area reaches the rest; a viewer that fits keeps its size.
    if (screen.width() < width)
        width = screen.width() - 100;
    if (screen.height() < height)
        height = screen.height() - 100;
    calibrationWindow->resize(width, height);
    // Blocks this dialog while the window is open, so no other tool changes workingPicture in the
    // meantime.
    calibrationWindow->setWindowModality(Qt::ApplicationModal);
    calibrationWindow->show();
}

// Takes the viewer's image and its X-ray and nose direction choices into workingPicture. A viewer
// that reports no calibration changes nothing.
void PictureInfoDialog::CalibrationDoneSlot()
{
    if (calibrationViewer == nullptr || !calibrationViewer->IsCalibrated())
        return;
    const QImage calibrated = calibrationViewer->GetImage();
    workingPicture.ReplaceImage(&calibrated, false, nullptr);
    workingPicture.SetCalibrated(true);
    workingPicture.xRay = calibrationViewer->IsSetAsCephalometryChecked();
    workingPicture.SetNoseRight(calibrationViewer->IsNoseDirectionRight());
    if (const QImage* image = workingPicture.GetImage())
        ShowPreview(*image, 27, 375);
}

namespace {

// Adds the two closing buttons to the crop, rotate and adjustment dialogs. It takes a plain
// QLayout so that a grid and a box both fit. As a free function it has no tr() of its own and
// borrows the class's, which keeps the translations in that context.
void ApplyCancel(QDialog& dialog, QLayout* layout)
{
    auto* apply = new QPushButton(PictureInfoDialog::tr("Apply"), &dialog);
    auto* cancel = new QPushButton(PictureInfoDialog::tr("Cancel"), &dialog);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

} // namespace

// Crops workingPicture. Cancel leaves it as it was, and a second crop starts from the result of
// the first.
void PictureInfoDialog::CropButtonClick()
{
    const QImage* image = workingPicture.GetImage();
    if (image == nullptr)
        return;
    // The dialog lives on the stack and owns its widgets, so the cropper can still be read after
    // Exec returns.
    QDialog dialog(this, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(tr("Crop picture"));
    dialog.resize(800, 600);
    auto* grid = new QGridLayout(&dialog);
    auto* cropper = new ImageCropper(&dialog);
    cropper->setProportionFixed(false);
    cropper->setImage(QPixmap::fromImage(*image));
    cropper->setBackgroundColor(QColor(Qt::lightGray));
    cropper->setCroppingRectBorderColor(QColor(Qt::magenta));
    grid->addWidget(cropper, 0, 0);
    ApplyCancel(dialog, grid);
    if (PictureDialogs::Get().Exec(&dialog) == QDialog::Accepted) {
        const QImage cropped = cropper->CropImage().toImage();
        workingPicture.ReplaceImage(&cropped, false, nullptr);
    }
    // The image is fetched again because the pointer from the start may no longer be the current
    // one after the replacement.
    if (const QImage* shown = workingPicture.GetImage())
        ShowPreview(*shown, 27, 375);
}

// Turns and mirrors workingPicture. The widget only supplies the angle and the two mirror choices;
// the changes are made on the full picture after Apply.
void PictureInfoDialog::RotateButtonClick()
{
    const QImage* image = workingPicture.GetImage();
    if (image == nullptr)
        return;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QDialog dialog(this, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Three quarters of the screen: 1920 x 1080 gives 1440 x 810.
    dialog.setFixedSize(screen.width() * 3 / 4, screen.height() * 3 / 4);
    auto* box = new QVBoxLayout(&dialog);
    auto* widget = new RotatePictureWidget(&dialog);
    // In that example the widget gets at least 1420 x 710, which leaves 100 pixels of height for
    // margins and the two buttons below it.
    widget->setMinimumSize(dialog.width() - 20, dialog.height() - 100);
    widget->SetImage(*image);
    box->addWidget(widget);
    ApplyCancel(dialog, box);
    if (PictureDialogs::Get().Exec(&dialog) == QDialog::Accepted) {
        // The order matters: rotate first, then mirror. Mirroring reverses the sense of a turn, so
        // the same angle applied after one mirror would tilt the picture the other way.
        workingPicture.Transform(static_cast<float>(widget->GetAngle()), false, false, false);
        if (widget->GetMirrorVertical())
            workingPicture.MirrorVertically(false);
        if (widget->GetMirrorHorizontal())
            workingPicture.MirrorHorizontally(false);
    }
    if (const QImage* shown = workingPicture.GetImage())
        ShowPreview(*shown, 27, 375);
}

// Applies brightness, contrast and gamma in one step, with the values read from the widget after
// Apply. Reopening the tool starts from the already adjusted picture, so adjustments add up.
void PictureInfoDialog::AdjustmentButtonClick()
{
    const QImage* image = workingPicture.GetImage();
    if (image == nullptr)
        return;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QDialog dialog(this, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.resize(screen.width() / 2, screen.height() / 2);
    auto* box = new QVBoxLayout(&dialog);
    auto* widget = new AdjustmentPictureWidget(&dialog);
    widget->SetImage(*image);
    box->addWidget(widget);
    ApplyCancel(dialog, box);
    if (PictureDialogs::Get().Exec(&dialog) == QDialog::Accepted)
        workingPicture.Adjust(widget->GetBrightness(), widget->GetContrast(), widget->GetGamma(), false);
    if (const QImage* shown = workingPicture.GetImage())
        ShowPreview(*shown, 27, 375);
}

} // namespace Components
} // namespace Vreo
