#pragma once

#include "studies/studyobserver.h"

#include <QPointer>

#include <functional>
#include <mutex>
#include <vector>

class QObject;

namespace Vreo {
namespace App {

// Stands between a study and the window: a notification made on the GUI
// thread reaches the target at once; one made on another thread (a load or a
// job on a worker) is copied (without its history set, which belongs to the
// worker) and delivered on the GUI thread, once nothing holds it back (the
// window holds notifications while a worker may still change the study).
class GuiThreadObserver final : public Studies::StudyObserver
{
public:
    // context: an object of the GUI thread that outlives the delivered calls
    // (the window); held: true while delivery has to wait.
    GuiThreadObserver(QObject* context, Studies::StudyObserver* target, std::function<bool()> held);

    // Delivers the notifications that arrived from other threads, in order;
    // nothing while held. GUI thread only.
    void Flush();
    // Drops the waiting notifications.
    void Discard();
    bool HasPending() const;

    void UpdateComponents() override;
    void LayersChanged() override;
    void LayersRangeChanged() override;
    void LayersRepaint() override;
    void GeometryRepaint() override;
    void GeometryObjectsRepaint() override;
    void LayersSliceChanged() override;
    void LayersCurrentChanged(int layer) override;
    void PicturesChanged() override;
    void SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                       History::HistorySet* pSet) override;
    void SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                              History::HistorySet* pSet) override;
    void SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                             History::HistorySet* pSet) override;
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet) override;
    void SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet) override;
    // Answered on the GUI thread only.
    bool GetViewCamera(Math::Point& centre, Math::Point& angles, float& zoom) override;
    void ScaledViewRequest(int a, int b, int c) override;
    void DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines, int colour,
                    int fontSize, int fillColour) override;
    void DrawTextAt(float x, float y, const std::wstring& text, int colour) override;
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour) override;
    // From another thread this waits for the GUI thread's answer.
    int TextWidth(int value) override;
    void FloatingWindowsUpdate() override;
    void TabValueChanged(int value) override;
    void TabValueChanged2(int value) override;
    void SelectedImplantChanged(int index) override;

private:
    bool OnGuiThread() const;
    // Runs call now on the GUI thread, else queues it. The call gets the set
    // to pass on: the given one on the GUI thread, none from elsewhere.
    void Deliver(std::function<void()> now, std::function<void()> later);
    void Deliver(std::function<void()> call) { Deliver(call, call); }

    QPointer<QObject> m_context;
    Studies::StudyObserver* m_target;
    std::function<bool()> m_held;
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    bool m_flushPosted = false;
};

} // namespace App
} // namespace Vreo
