#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTextEdit;

namespace Vreo {
namespace Components {

// Where a picture of the view goes, its name and description, its size in
// pixels or inches at a DPI, and its quality. The boxes of the checked unit
// are the ones edited; the other unit follows from them.
class TakePictureDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TakePictureDialog(QWidget* parent);

    // The view's size; "Inside model file" only when allowed (a study is open).
    void SetPixelSize(uint32_t width, uint32_t height, bool insideAllowed);
    QString GetName() const;
    QString GetDescription() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    int GetQuality() const;
    bool IsInsideModelFile() const;
    float GetAspectRatio() const { return aspectRatio; }

    QRadioButton* GetInsideButton() const { return inside; }
    QRadioButton* GetGlobalButton() const { return global; }
    QRadioButton* GetInchesButton() const { return inches; }
    QRadioButton* GetPixelsButton() const { return pixels; }
    QLineEdit* GetNameEdit() const { return name; }
    QTextEdit* GetDescriptionEdit() const { return description; }
    QCheckBox* GetKeepProportion() const { return keepProportion; }
    QDoubleSpinBox* GetDpiBox() const { return dpi; }
    QSpinBox* GetPixelWidthBox() const { return pixelWidth; }
    QSpinBox* GetPixelHeightBox() const { return pixelHeight; }
    QDoubleSpinBox* GetInchWidthBox() const { return inchWidth; }
    QDoubleSpinBox* GetInchHeightBox() const { return inchHeight; }
    QPushButton* GetOkButton() const { return okButton; }
    QSlider* GetQualitySlider() const { return quality; }

public slots:
    void sizeToggledSlot(bool checked);
    void DPIValueChangedSlot(double value);
    void PixelsWidthValueChangedSlot(int value);
    void PixelsHeightValueChangedSlot(int value);
    void InchesWidthValueChangedSlot(double value);
    void InchesHeightValueChangedSlot(double value);
    void KeepProportionStateChangedSlot(int state);
    void OkClickSlot();
    void CancelClickSlot();
    void NameTextEditedSlot(const QString& text);

private:
    void UpdateSizes();
    void InchesFromPixels();
    void PixelsFromInches();

    QRadioButton* inside;
    QRadioButton* global;
    QLineEdit* name;
    QTextEdit* description;
    QCheckBox* keepProportion;
    QDoubleSpinBox* dpi;
    QRadioButton* inches;
    QRadioButton* pixels;
    QSpinBox* pixelWidth;
    QSpinBox* pixelHeight;
    QDoubleSpinBox* inchWidth;
    QDoubleSpinBox* inchHeight;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QSlider* quality;
    uint32_t viewWidth = 0;
    uint32_t viewHeight = 0;
    float aspectRatio = 1.0f;
    bool updating = false;
};

} // namespace Components
} // namespace Vreo
