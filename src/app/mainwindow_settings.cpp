// Tools > Application settings: the settings dialog, then what its values
// change in the running program.

#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/applicationsettingsdialog.h"
#include "geometry/geometry.h"
#include "opengl/glhelper.h"
#include "studies/study.h"

#include <QLocale>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

void MainWindow::ApplicationSettingsActionTriggered()
{
    // The pages not made yet are made with the settings before the change.
    MakeAllPages();
    auto* dialog = new Components::ApplicationSettingsDialog(this, m_study);
    dialog->exec();

    const Settings* settings = Settings::GetInstance();
    // The number format, as at start.
    QLocale::setDefault(settings->DecimalSeparator == 1 ? QLocale(QLocale::C, QLocale::AnyCountry) : QLocale::system());
    setLocale(QLocale());

    OpenGL::GLHelper& helper = OpenGL::GLHelper::Instance();
    if (m_activeViewWidget != nullptr && m_activeViewWidget->IsStereo()) {
        const float cyan = settings->MaximumCyanColorInStereoMode / 255.0f;
        helper.SetColorMultipliers(settings->MaximumRedColorInStereoMode / 255.0f, cyan, cyan);
    } else {
        helper.SetColorMultipliers(1.0f, 1.0f, 1.0f);
    }

    if (m_study != nullptr) {
        m_study->RefreshModels();
    }
    // The Grid page moved the open model's grid as a preview: the model takes
    // the grid of the settings again (the new one after Ok, the old after Cancel).
    if (Geometry::Geometry* model = CurrentModel()) {
        model->grid.LoadFromSettings();
        // The gingiva's tooth-following weights are built again from the
        // soft-tissue multiplier of the settings.
        model->ResetGingivaVertexData();
    }
    UpdateComponents();
    GeometryObjectsRepaint();
    delete dialog;
}

} // namespace App
} // namespace Vreo
