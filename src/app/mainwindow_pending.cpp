// Slots of the main window that have no work: the actions and signals that
// name them do nothing.

#include "app/mainwindow.h"

#include <QImage>
#include <QPainter>


namespace Vreo {
namespace App {

// A slot declared in the class needs a body even when it has no work, because the code moc
// generates calls it and linking fails without one. This one is distinct from CheckSetupStripping,
// which the model file commands call.
void MainWindow::CheckStripping(Vreo::Studies::Study*) {}
void MainWindow::LoadAttachementCube(int) {}
void MainWindow::LoadAttachementBall(int) {}
void MainWindow::LoadAttachmentOval(int) {}
void MainWindow::LoadAttachmentTrapezoid(int) {}
void MainWindow::Skin4ActionTriggered() {}
void MainWindow::CreateGeometryFromLayersActionTriggered() {}
// The parameters are unnamed because nothing reads them, but their types must stay: connections
// made by name match the full signature.
void MainWindow::BrightnessContrastChangedSlot(char, char) {}
void MainWindow::ShowAllTabsActionTriggered() {}
void MainWindow::LoadVREOExample1FileActionTriggered() {}
void MainWindow::LoadVREOExample2FileActionTriggered() {}
void MainWindow::LoadVREOExample3FileActionTriggered() {}
void MainWindow::LoadVREOExampleBracketFileActionTriggered() {}
void MainWindow::MenuHovered(QAction*) {}
void MainWindow::ShowDatabaseActionTriggered() {}
void MainWindow::ShowInterviewActionTriggered() {}
void MainWindow::ShowCracowActionTriggered() {}
void MainWindow::WebViewActionTriggered() {}
void MainWindow::TestOpenActionTriggered() {}
void MainWindow::ViewerPictureActionTrigered() {}

} // namespace App
} // namespace Vreo
