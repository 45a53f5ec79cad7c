/*
 * Swaps a stored copy of a layout's state with the live one, so one command object serves undo and
 * redo alike. Swap has to run before After: it notes whether the stereo flag is about to change,
 * and After uses that note to decide if colours need resetting. A null layout or a mode outside
 * the two known ones makes both do nothing.
 */
#include "views/historycommandbaseviewwidget.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "opengl/glhelper.h"
#include "studies/study.h"

#include <utility>

namespace Vreo {
namespace Components {

HistoryCommandBaseViewWidget::HistoryCommandBaseViewWidget(History::HistorySet* owner, int mode,
                                                           BaseViewWidget* layout, const BaseViewWidgetState* state)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_layout(layout)
{
    // With a null state the copy keeps its default values.
    if (state != nullptr)
        m_state = *state;
}

HistoryCommandBaseViewWidget::HistoryCommandBaseViewWidget(History::HistorySet* owner, Studies::Study* study,
                                                           int mode, BaseViewWidget* layout,
                                                           const BaseViewWidgetState* state)
    : HistoryCommandBaseViewWidget(owner, mode, layout, state)
{
    m_study = study;
}

void HistoryCommandBaseViewWidget::ApplyStereoColours(bool stereo)
{
    if (!stereo) {
        OpenGL::GLHelper::Instance().SetColorMultipliers(1.0f, 1.0f, 1.0f);
        return;
    }
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    const float red = settings->MaximumRedColorInStereoMode / 255.0f;
    // Cyan drives both green and blue. A setting of 204 gives 204 / 255 = 0.8.
    const float cyan = settings->MaximumCyanColorInStereoMode / 255.0f;
    OpenGL::GLHelper::Instance().SetColorMultipliers(red, cyan, cyan);
}

void HistoryCommandBaseViewWidget::Before()
{
}

void HistoryCommandBaseViewWidget::Swap()
{
    if (m_layout == nullptr || (m_mode != kState && m_mode != kStereo))
        return;
    // Compared before the swap, while both the old and the new value can still be told apart.
    m_stereoChanged = m_layout->state.stereo != m_state.stereo;
    std::swap(m_layout->state, m_state);
}

void HistoryCommandBaseViewWidget::After()
{
    if (m_layout == nullptr || (m_mode != kState && m_mode != kStereo))
        return;
    emit m_layout->UpdateComponentsSignal();
    m_layout->RepaintObjects();
    m_layout->RepaintGeometry();
    if (m_stereoChanged) {
        ApplyStereoColours(m_layout->state.stereo);
        if (m_study != nullptr) {
            // The first object's flag decides for the whole model; a model without objects gets
            // false.
            if (Geometry::Geometry* model = m_study->GetCurrentGeometry())
                model->UseRegionColors(model->objects.empty() ? false
                                                              : model->objects.front()->UsesRegionColors());
        }
    }
}

void HistoryCommandBaseViewWidget::Discard()
{
}

} // namespace Components
} // namespace Vreo
