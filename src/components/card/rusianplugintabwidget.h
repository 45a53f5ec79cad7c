#pragma once

#include "components/widgets/tabvisibility.h"

class QLabel;
class QPushButton;

namespace Vreo {
namespace Images {
class InternalImage;
}
namespace Studies {
class Study;
}
namespace Components {

class ColorPickWidget;

// The patient card tab: opens the card wizard on the first model's card, prints
// the card and keeps the four completion colours of the wizard in the settings.
class RusianPluginTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    RusianPluginTabWidget(const QString& title, QWidget* mainWindow, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RusianPluginTabWidget() override;

    void SetStudy(Studies::Study* study);
    Studies::Study* GetStudy() const { return study; }
    void SetControlsEnabled(bool enabled);
    // The picture chooser of the cephalometric report: offers the pictures
    // whose analysis is finished; null when none is offered (an error is
    // shown) or the chooser is cancelled.
    Images::InternalImage* ChooseFinishedCephalometry();

    QWidget* mainWindow;
    Studies::Study* study;
    QPushButton* openCardButton;
    QPushButton* anthropometricReportButton;
    QPushButton* cephalometricReportButton;
    QPushButton* printCardButton;
    QLabel* completeColorLabel;
    QLabel* notCompleteColorLabel;
    QLabel* notFiniteColorLabel;
    QLabel* notApplicableColorLabel;
    ColorPickWidget* completeColorPicker;
    ColorPickWidget* notCompleteColorPicker;
    ColorPickWidget* notFiniteColorPicker;
    ColorPickWidget* notApplicableColorPicker;

public slots:
    void BeginFillCardClickedSlot();
    void SaveColors();
    void GenerateMeasurementPDF();
    void GenerateCardPDF();
    void GenerateCefalometryPDF();
    void LoginButtonClickedSlot();
    void LogoutButtonClickedSlot();
    void PatientListButtonClickedSlot();
    void UserListButtonClickedSlot();
    void visibilityChangedSlot(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace Components
} // namespace Vreo
