// Commands of the main window that their own areas fill: until then each
// does nothing.

#include "app/mainwindow.h"

#include <QImage>
#include <QPainter>


namespace Vreo {
namespace App {

void MainWindow::CheckStripping(Vreo::Studies::Study*) {}
void MainWindow::LoadAttachementCube(int) {}
void MainWindow::LoadAttachementBall(int) {}
void MainWindow::LoadAttachmentOval(int) {}
void MainWindow::LoadAttachmentTrapezoid(int) {}
void MainWindow::Skin4ActionTriggered() {}
void MainWindow::CreateGeometryFromLayersActionTriggered() {}
void MainWindow::HideLeftActionTriggered() {}
void MainWindow::HideRightActionTriggered() {}
void MainWindow::BrightnessContrastChangedSlot(char, char) {}
void MainWindow::SurgicalGuideReportFooter(QPainter&, int, int, int, int&, int) {}
void MainWindow::SurgicalGuideReportHeader(QPainter&, int, int&, int, int, QString, QImage, QImage) {}
void MainWindow::PrintViewActionTriggered() {}
void MainWindow::PrintViewWhiteActionTriggered() {}
void MainWindow::Print1To1FrontActionTriggered() {}
void MainWindow::Print1To1LeftActionTriggered() {}
void MainWindow::Print1To1RightActionTriggered() {}
void MainWindow::Print1To1TopActionTriggered() {}
void MainWindow::Print1To1BottomActionTriggered() {}
void MainWindow::PrintOcclusionActionTriggered() {}
void MainWindow::PrintSurgicalGuideActionTriggered() {}
void MainWindow::PrintDrillGuideActionTriggered() {}
void MainWindow::PrintMeasurementsActionTriggered() {}
void MainWindow::ShowAllTabsActionTriggered() {}
void MainWindow::LoadVREOExample1FileActionTriggered() {}
void MainWindow::LoadVREOExample2FileActionTriggered() {}
void MainWindow::LoadVREOExample3FileActionTriggered() {}
void MainWindow::LoadVREOExampleBracketFileActionTriggered() {}
void MainWindow::paintRequestedPrintView(QPrinter*) {}
void MainWindow::paintRequestedPrintViewWhite(QPrinter*) {}
void MainWindow::paintRequestedPrint1To1Front(QPrinter*) {}
void MainWindow::paintRequestedPrint1To1Left(QPrinter*) {}
void MainWindow::paintRequestedPrint1To1Right(QPrinter*) {}
void MainWindow::paintRequestedPrint1To1Top(QPrinter*) {}
void MainWindow::paintRequestedPrint1To1Bottom(QPrinter*) {}
void MainWindow::paintRequestedPrintOcclusion(QPrinter*) {}
void MainWindow::paintRequestedPrintSurgicalGuide(QPrinter*) {}
void MainWindow::paintRequestedPrintDrillGuide(QPrinter*) {}
void MainWindow::paintRequestedPrintMeasurements(QPrinter*) {}
void MainWindow::MenuHovered(QAction*) {}
void MainWindow::GeneratePDFwithSixViews() {}
void MainWindow::ShowDatabaseActionTriggered() {}
void MainWindow::ShowInterviewActionTriggered() {}
void MainWindow::ShowCracowActionTriggered() {}
void MainWindow::WebViewActionTriggered() {}
void MainWindow::TestOpenActionTriggered() {}
void MainWindow::SemiautomaticSetupActionTrigered() {}
void MainWindow::ViewerPictureActionTrigered() {}

} // namespace App
} // namespace Vreo
