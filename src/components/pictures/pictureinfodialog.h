/*
 * Gathers the details of one picture in a dialog and keeps the answers until the caller reads them
 * back. PictureTabWidget presets the prefix, name, description or date, runs the dialog through
 * PictureDialogs, and after acceptance takes the texts, the date and, for an added picture, the
 * image in workingPicture from the same object. The dialog must therefore outlive its run. The
 * calibrated and X-ray states are read from workingPicture, while xRayKind stands beside it as a
 * separate flag.
 */
#pragma once

#include "images/internalimage.h"

#include <QDate>
#include <QDialog>
#include <QImage>
#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;

namespace Vreo {
namespace Components {

class ViewPictureWidget;

// The name, kind, date and description of a picture being added or edited,
// with its preparation (calibrate, crop, rotate, adjust) on a working copy.
// Results: 1 confirmed, 0 cancelled, 9999 cancel all.
class PictureInfoDialog : public QDialog
{
    Q_OBJECT

public:
    // QDialog itself ends with 0 or 1, so this value can't be mistaken for either of them. A
    // caller running several pictures tests it before the ordinary results.
    static constexpr int kCancelAll = 9999;
    static constexpr int kPreviewWidth = 270;
    static constexpr int kPreviewHeight = 370;

    // PictureTabWidget passes lastPicture as true for the final file of a run and when it edits a
    // single picture.
    PictureInfoDialog(QWidget* parent, const QImage& picture, bool lastPicture);
    ~PictureInfoDialog() override;

    void SetPrefix(const QString& text);
    void SetName(const QString& text);
    void SetDescription(const QString& text);
    QDate GetDate() const;
    QString GetDescription() const;
    QString GetPrefix() const;
    QString GetFullName() const;
    // Both states live on the working copy, so the caller has to carry them over to the picture it
    // finally stores.
    bool IsCalibrated() const { return workingPicture.IsCalibrated(); }
    bool IsXRayPicture() const { return workingPicture.xRay; }

    // True after "Cephalometry", "Pantomogram" or "PA".
    bool xRayKind = false;
    // The prepared picture.
    Images::InternalImage workingPicture{-1};

    QPushButton* GetConfirmButton() const { return confirmButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QPushButton* GetCancelAllButton() const { return cancelAllButton; }
    QCheckBox* GetAppendCheckBox() const { return appendName; }
    QLineEdit* GetNameEdit() const { return nameEdit; }
    QLineEdit* GetPrefixEdit() const { return prefixEdit; }
    QLabel* GetTitleLabel() const { return titleLabel; }
    // Numbers start at 1, so 1 gives kindButtons[0] and 14 gives kindButtons[13]. Nothing checks
    // the range here.
    QPushButton* GetKindButton(int number) const { return kindButtons[number - 1]; }
    // Valid numbers are 1 to 5, shifted down by one as for the kind buttons.
    QPushButton* GetUserButton(int number) const { return userButtons[number - 1]; }
    ViewPictureWidget* GetPreview() const { return preview; }

public slots:
    void OkClickSlot();
    void CancelClickSlot();
    void NameTextEditedSlot(const QString& text);
    void Button1Clicked();
    void Button2Clicked();
    void Button3Clicked();
    void Button4Clicked();
    void Button5Clicked();
    void Button6Clicked();
    void Button7Clicked();
    void Button8Clicked();
    void Button9Clicked();
    void Button10Clicked();
    void Button11Clicked();
    void Button12Clicked();
    void Button13Clicked();
    void Button14Clicked();
    void UserButton1Clicked();
    void UserButton2Clicked();
    void UserButton3Clicked();
    void UserButton4Clicked();
    void UserButton5Clicked();
    void CalibrateButtonClick();
    void CropButtonClick();
    void RotateButtonClick();
    void AdjustmentButtonClick();
    void CalibrationDoneSlot();
    void CancelAllClickSlot();
    void AppendSlot(int state);
    void SetDate(const QDate& date);

private:
    void ApplyKind(const QString& kind, bool xRay);
    void UpdateTitle();
    void ShowPreview(const QImage& picture, int y, int height);

    // These pointers have no initialiser, so the constructor must set them before a getter or slot
    // reads one.
    QLabel* prefixLabel;
    QLabel* nameLabel;
    QLabel* descriptionLabel;
    QLabel* titleLabel;
    QLabel* dateLabel;
    QDateEdit* dateEdit;
    QLineEdit* prefixEdit;
    QLineEdit* nameEdit;
    QTextEdit* descriptionEdit;
    QPushButton* kindButtons[14];
    QPushButton* userButtons[5];
    QString userTags[5];
    QPushButton* calibrateButton;
    QPushButton* cropButton;
    QPushButton* rotateButton;
    QPushButton* adjustmentButton;
    QPushButton* confirmButton;
    QPushButton* cancelButton;
    QPushButton* cancelAllButton;
    QCheckBox* appendName;
    ViewPictureWidget* preview;
    ViewPictureWidget* calibrationViewer = nullptr;
    QScrollArea* calibrationWindow = nullptr; // owned
    QString baseName;
};

} // namespace Components
} // namespace Vreo
