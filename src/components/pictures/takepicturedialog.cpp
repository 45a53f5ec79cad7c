/*
 * Asks where a new picture goes, its name, description, size and quality. The size stands in four
 * boxes, pixels and inches, tied together by the DPI value: the checked unit leads and UpdateSizes
 * derives the other from it. A change handler first adjusts the partner side if the proportion is
 * kept, then calls UpdateSizes. The updating flag is set while handlers write to the boxes, so
 * that the signals this raises do not start further handlers. The owner supplies the view's size
 * through SetPixelSize and reads the result in pixels, whichever unit was edited.
 */
#include "components/pictures/takepicturedialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {
const QMargins kMargins(5, 3, 5, 3);
}

TakePictureDialog::TakePictureDialog(QWidget* parent) : QDialog(parent)
{
    setFixedSize(400, 550);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Take picture"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(2);

    auto* location = new QGroupBox(tr("Picture location"), this);
    auto* locationBox = new QVBoxLayout(location);
    locationBox->setContentsMargins(kMargins);
    locationBox->setSpacing(2);
    // Radio buttons exclude each other among children of one parent. The location pair and the
    // unit pair have different group boxes as parents, so a choice in one leaves the other alone.
    inside = new QRadioButton(tr("Inside model file"), location);
    global = new QRadioButton(tr("In global picture directory"), location);
    inside->setChecked(true);
    locationBox->addWidget(inside);
    locationBox->addWidget(global);
    box->addWidget(location);

    auto* form = new QFormLayout();
    form->setContentsMargins(kMargins);
    form->setSpacing(2);
    name = new QLineEdit(this);
    description = new QTextEdit(this);
    description->setAcceptRichText(false);
    form->addRow(tr("Name"), name);
    form->addRow(tr("Description"), description);
    box->addLayout(form);

    auto* size = new QGroupBox(tr("Size"), this);
    auto* grid = new QGridLayout(size);
    grid->setContentsMargins(kMargins);
    grid->setSpacing(2);
    keepProportion = new QCheckBox(tr("Keep proportion"), size);
    keepProportion->setChecked(true);
    dpi = new QDoubleSpinBox(size);
    dpi->setRange(10, 600);
    dpi->setValue(300);
    inches = new QRadioButton(tr("Inches"), size);
    pixels = new QRadioButton(tr("Pixels"), size);
    inches->setChecked(true);
    pixelWidth = new QSpinBox(size);
    pixelHeight = new QSpinBox(size);
    for (QSpinBox* b : {pixelWidth, pixelHeight}) {
        // The boxes hold values within their range, which also limits converted sizes: 0.1 inch at
        // 300 DPI would be 30 pixels but is held as 50.
        b->setRange(50, 9999);
        // Matches inches being checked at the start; sizeToggledSlot is not connected yet and so
        // does not do it.
        b->setEnabled(false);
        b->setMinimumHeight(20);
    }
    inchWidth = new QDoubleSpinBox(size);
    inchHeight = new QDoubleSpinBox(size);
    for (QDoubleSpinBox* b : {inchWidth, inchHeight}) {
        // Inches are rounded to two decimals, so a conversion from pixels and back can lose a
        // little: 976 pixels at 300 DPI become 3.25 inches, which give 975 pixels.
        b->setDecimals(2);
        b->setRange(0.01, 9999);
        b->setMinimumHeight(20);
    }
    dpi->setMinimumHeight(20);
    grid->addWidget(keepProportion, 0, 0);
    grid->addWidget(new QLabel(tr("DPI"), size), 1, 0);
    grid->addWidget(dpi, 1, 1);
    grid->addWidget(pixels, 2, 1);
    grid->addWidget(inches, 2, 2);
    grid->addWidget(new QLabel(tr("Width"), size), 3, 0);
    grid->addWidget(pixelWidth, 3, 1);
    grid->addWidget(inchWidth, 3, 2);
    grid->addWidget(new QLabel(tr("Height"), size), 4, 0);
    grid->addWidget(pixelHeight, 4, 1);
    grid->addWidget(inchHeight, 4, 2);
    box->addWidget(size);

    auto* qualityGroup = new QGroupBox(tr("Quality"), this);
    auto* qualityGrid = new QGridLayout(qualityGroup);
    quality = new QSlider(Qt::Horizontal, qualityGroup);
    quality->setRange(1, 100);
    quality->setValue(90);
    quality->setFixedWidth(300);
    qualityGrid->addWidget(new QLabel(tr("Low"), qualityGroup), 0, 0);
    qualityGrid->addWidget(new QLabel(tr("High"), qualityGroup), 0, 1, Qt::AlignRight);
    qualityGrid->addWidget(quality, 1, 0, 1, 2, Qt::AlignCenter);
    box->addWidget(qualityGroup);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(kMargins);
    buttons->setSpacing(2);
    okButton = new QPushButton(QLatin1Char(' ') + tr("Ok") + QLatin1Char(' '), this);
    cancelButton = new QPushButton(QLatin1Char(' ') + tr("Cancel") + QLatin1Char(' '), this);
    okButton->setFixedWidth(100);
    cancelButton->setFixedWidth(100);
    // Stays disabled until NameTextEditedSlot sees a name.
    okButton->setEnabled(false);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    box->addLayout(buttons);

    // The connections come after the starting values are set, so none of the setValue calls above
    // runs a handler.
    connect(dpi, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TakePictureDialog::DPIValueChangedSlot);
    // Both buttons report a switch, so the slot runs twice for it. That does no harm, as it reads
    // the state from inches and gives the same result each time.
    connect(inches, &QRadioButton::toggled, this, &TakePictureDialog::sizeToggledSlot);
    connect(pixels, &QRadioButton::toggled, this, &TakePictureDialog::sizeToggledSlot);
    connect(keepProportion, &QCheckBox::stateChanged, this, &TakePictureDialog::KeepProportionStateChangedSlot);
    connect(pixelWidth, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TakePictureDialog::PixelsWidthValueChangedSlot);
    connect(pixelHeight, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TakePictureDialog::PixelsHeightValueChangedSlot);
    connect(inchWidth, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TakePictureDialog::InchesWidthValueChangedSlot);
    connect(inchHeight, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TakePictureDialog::InchesHeightValueChangedSlot);
    connect(name, &QLineEdit::textEdited, this, &TakePictureDialog::NameTextEditedSlot);
    connect(okButton, &QPushButton::clicked, this, &TakePictureDialog::OkClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &TakePictureDialog::CancelClickSlot);
    // The inch boxes stand at their minimum of 0.01 here, so this puts the pixel boxes at their
    // lower limit of 50 until SetPixelSize brings real sizes.
    UpdateSizes();
}

// Ends with InchesFromPixels rather than UpdateSizes: with inches checked, the latter would work
// out the pixels from the old inch values and overwrite the view's size just set.
void TakePictureDialog::SetPixelSize(uint32_t width, uint32_t height, bool insideAllowed)
{
    viewWidth = width;
    viewHeight = height;
    // A view of 1920x1080 gives about 1.78. A height of 0 gives 1, so the ratio is defined without
    // a division by zero.
    aspectRatio = height != 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // Without the flag, setting the width would at once run its handler, which recomputes the
    // height and converts between the units while only half of the new size is in place.
    updating = true;
    pixelWidth->setValue(static_cast<int>(width));
    pixelHeight->setValue(static_cast<int>(height));
    updating = false;
    inside->setEnabled(insideAllowed);
    // The choice has to move to the global directory, or the disabled button could stay checked
    // and IsInsideModelFile would still return true.
    if (!insideAllowed) {
        inside->setChecked(false);
        global->setChecked(true);
    }
    // The view's own size shows first in both units.
    InchesFromPixels();
}

void TakePictureDialog::InchesFromPixels()
{
    // The DPI box starts at 10, so the divisor is never zero.
    const float d = static_cast<float>(dpi->value());
    updating = true;
    inchWidth->setValue(static_cast<float>(pixelWidth->value()) / d);
    inchHeight->setValue(static_cast<float>(pixelHeight->value()) / d);
    updating = false;
}

// Fractions of a pixel are cut off, not rounded. At 300 DPI, 2.5 inches give 750 pixels.
void TakePictureDialog::PixelsFromInches()
{
    const float d = static_cast<float>(dpi->value());
    updating = true;
    pixelWidth->setValue(static_cast<int>(static_cast<float>(inchWidth->value()) * d));
    pixelHeight->setValue(static_cast<int>(static_cast<float>(inchHeight->value()) * d));
    updating = false;
}

// The checked unit is the one edited: the other follows it.
void TakePictureDialog::UpdateSizes()
{
    if (inches->isChecked())
        PixelsFromInches();
    else
        InchesFromPixels();
}

// Only the boxes of the leading unit can be edited; the others show derived values. After a switch
// the newly checked unit keeps its numbers and the other is computed again from them.
void TakePictureDialog::sizeToggledSlot(bool)
{
    if (updating)
        return;
    const bool byInches = inches->isChecked();
    pixelWidth->setEnabled(!byInches);
    pixelHeight->setEnabled(!byInches);
    inchWidth->setEnabled(byInches);
    inchHeight->setEnabled(byInches);
    UpdateSizes();
}

// A new DPI value leaves the leading unit as it is: 4 inches stay 4 inches and go from 1200 to 600
// pixels when 300 becomes 150, while with pixels checked the inches change instead.
void TakePictureDialog::DPIValueChangedSlot(double)
{
    if (updating)
        return;
    UpdateSizes();
}

void TakePictureDialog::PixelsWidthValueChangedSlot(int)
{
    if (updating)
        return;
    // The height follows the width: with a ratio of 2, a width of 800 gives 400. The flag keeps
    // PixelsHeightValueChangedSlot from computing the width back from the truncated height.
    if (keepProportion->isChecked()) {
        updating = true;
        pixelHeight->setValue(static_cast<int>(static_cast<float>(pixelWidth->value()) / aspectRatio));
        updating = false;
    }
    UpdateSizes();
}

void TakePictureDialog::PixelsHeightValueChangedSlot(int)
{
    if (updating)
        return;
    // The same in the other direction, so the ratio multiplies: a height of 400 with ratio 2 gives
    // a width of 800.
    if (keepProportion->isChecked()) {
        updating = true;
        pixelWidth->setValue(static_cast<int>(aspectRatio * static_cast<float>(pixelHeight->value())));
        updating = false;
    }
    UpdateSizes();
}

void TakePictureDialog::InchesWidthValueChangedSlot(double)
{
    if (updating)
        return;
    // With a ratio of 1.5, a width of 6 inches gives a height of 4. UpdateSizes then turns both
    // into pixels, 1800x1200 at 300 DPI.
    if (keepProportion->isChecked()) {
        updating = true;
        inchHeight->setValue(inchWidth->value() / aspectRatio);
        updating = false;
    }
    UpdateSizes();
}

void TakePictureDialog::InchesHeightValueChangedSlot(double)
{
    if (updating)
        return;
    if (keepProportion->isChecked()) {
        updating = true;
        inchWidth->setValue(aspectRatio * inchHeight->value());
        updating = false;
    }
    UpdateSizes();
}

void TakePictureDialog::KeepProportionStateChangedSlot(int)
{
    if (updating)
        return;
    // Switching the proportion on keeps the width of the leading unit and fits the height to it:
    // 6x6 inches with a ratio of 1.5 become 6x4. Switching it off leaves that unit's sizes as they
    // are.
    if (keepProportion->isChecked()) {
        updating = true;
        if (inches->isChecked())
            inchHeight->setValue(inchWidth->value() / aspectRatio);
        else
            pixelHeight->setValue(static_cast<int>(static_cast<float>(pixelWidth->value()) / aspectRatio));
        updating = false;
    }
    UpdateSizes();
}

void TakePictureDialog::OkClickSlot()
{
    accept();
}

void TakePictureDialog::CancelClickSlot()
{
    reject();
}

void TakePictureDialog::NameTextEditedSlot(const QString&)
{
    // Runs on the user's typing only, since textEdited is not sent for text set by code. Spaces
    // alone count as a name.
    okButton->setEnabled(!name->text().isEmpty());
}

QString TakePictureDialog::GetName() const
{
    return name->text();
}

QString TakePictureDialog::GetDescription() const
{
    return description->toPlainText();
}

// Valid for both units, because UpdateSizes keeps the pixel boxes in step with the inches; the
// result lies between 50 and 9999.
int TakePictureDialog::GetPixelWidth() const
{
    return pixelWidth->value();
}

int TakePictureDialog::GetPixelHeight() const
{
    return pixelHeight->value();
}

int TakePictureDialog::GetQuality() const
{
    return quality->value();
}

// False means the global picture directory, the only other choice.
bool TakePictureDialog::IsInsideModelFile() const
{
    return inside->isChecked();
}

} // namespace Components
} // namespace Vreo
