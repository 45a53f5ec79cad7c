/*
 * Passes study notifications on to a target on the GUI thread, whichever thread they come from.
 * Each one is wrapped in a closure and given to Deliver, which runs it at once on the GUI thread
 * or else appends it to m_pending and posts a Flush. The mutex guards m_pending and m_flushPosted,
 * which both threads touch. GetViewCamera and TextWidth return answers and so bypass the queue.
 * Queued calls keep their order among themselves, but a call made on the GUI thread does not wait
 * for them.
 */
#include "app/guithreadobserver.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <utility>

namespace Vreo {
namespace App {

// An empty held function means that delivery is never held back.
GuiThreadObserver::GuiThreadObserver(QObject* context, Studies::StudyObserver* target, std::function<bool()> held)
    : m_context(context), m_target(target), m_held(std::move(held))
{
}

// False as well once the context is destroyed, since the QPointer is null then.
bool GuiThreadObserver::OnGuiThread() const
{
    return m_context != nullptr && QThread::currentThread() == m_context->thread();
}

// Only one of the two closures is used: now runs before the return, later is stored. Three calls
// from a worker before the GUI thread gets to its events leave three closures but one posted
// Flush.
void GuiThreadObserver::Deliver(std::function<void()> now, std::function<void()> later)
{
    if (OnGuiThread()) {
        now();
        return;
    }
    bool post = false;
    {
        // Storing the call and testing the flag under one lock ensures that a call arriving after
        // Flush has taken the list posts a new Flush.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.push_back(std::move(later));
        post = !m_flushPosted;
        m_flushPosted = true;
    }
    if (post && m_context != nullptr) {
        // The event carries a plain this, so the observer has to be alive when it runs. Qt drops
        // the event if the context is destroyed first.
        QMetaObject::invokeMethod(m_context, [this]() { Flush(); }, Qt::QueuedConnection);
    }
}

void GuiThreadObserver::Flush()
{
    if (!OnGuiThread()) {
        return;
    }
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared before the held test: if it stayed set on the early return, later notifications
        // would post no Flush.
        m_flushPosted = false;
        // Runs with the mutex locked, so the held function must not call HasPending, Discard or
        // Flush. While held, the calls stay in m_pending.
        if (m_held && m_held()) {
            return; // the end of the worker's run flushes again
        }
        // Taking the whole list lets the calls run without the lock, so the target may use this
        // observer, and workers may queue more for the next Flush.
        calls.swap(m_pending);
    }
    for (const std::function<void()>& call : calls) {
        call();
    }
}

// Leaves m_flushPosted alone: a Flush already posted still comes and delivers whatever was queued
// since.
void GuiThreadObserver::Discard()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.clear();
}

// False while Flush is running its last batch, as that has already left the list.
bool GuiThreadObserver::HasPending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_pending.empty();
}

void GuiThreadObserver::UpdateComponents()
{
    Deliver([t = m_target]() { t->UpdateComponents(); });
}

void GuiThreadObserver::LayersChanged()
{
    Deliver([t = m_target]() { t->LayersChanged(); });
}

void GuiThreadObserver::LayersRangeChanged()
{
    Deliver([t = m_target]() { t->LayersRangeChanged(); });
}

void GuiThreadObserver::LayersRepaint()
{
    Deliver([t = m_target]() { t->LayersRepaint(); });
}

void GuiThreadObserver::GeometryRepaint()
{
    Deliver([t = m_target]() { t->GeometryRepaint(); });
}

void GuiThreadObserver::GeometryObjectsRepaint()
{
    Deliver([t = m_target]() { t->GeometryObjectsRepaint(); });
}

void GuiThreadObserver::LayersSliceChanged()
{
    Deliver([t = m_target]() { t->LayersSliceChanged(); });
}

void GuiThreadObserver::LayersCurrentChanged(int layer)
{
    Deliver([t = m_target, layer]() { t->LayersCurrentChanged(layer); });
}

void GuiThreadObserver::PicturesChanged()
{
    Deliver([t = m_target]() { t->PicturesChanged(); });
}

// The capture copies both points by value, so the queued closure does not depend on the caller's
// references.
void GuiThreadObserver::SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                      History::HistorySet* pSet)
{
    Deliver([=, t = m_target]() { t->SetViewCamera(centre, angles, zoom, pSet); },
            [=, t = m_target]() { t->SetViewCamera(centre, angles, zoom, nullptr); });
}

void GuiThreadObserver::SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                             History::HistorySet* pSet)
{
    Deliver([=, t = m_target]() { t->SetFocusedViewCamera(centre, angles, zoom, pSet); },
            [=, t = m_target]() { t->SetFocusedViewCamera(centre, angles, zoom, nullptr); });
}

void GuiThreadObserver::SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                                            History::HistorySet* pSet)
{
    Deliver([=, t = m_target]() { t->SetViewCameraOfView(centre, angles, zoom, view, pSet); },
            [=, t = m_target]() { t->SetViewCameraOfView(centre, angles, zoom, view, nullptr); });
}

void GuiThreadObserver::SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet)
{
    Deliver([=, t = m_target]() { t->SetJawsVisibilityOfView(upper, lower, view, pSet); },
            [=, t = m_target]() { t->SetJawsVisibilityOfView(upper, lower, view, nullptr); });
}

void GuiThreadObserver::SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet)
{
    Deliver([=, t = m_target]() { t->SetJawsVisibility(upper, lower, pSet); },
            [=, t = m_target]() { t->SetJawsVisibility(upper, lower, nullptr); });
}

void GuiThreadObserver::ScaledViewRequest(int a, int b, int c)
{
    Deliver([=, t = m_target]() { t->ScaledViewRequest(a, b, c); });
}

// The closure with its copy of all lines is built before the thread is known, so the copying is
// paid on the GUI thread too.
void GuiThreadObserver::DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines,
                                   int colour, int fontSize, int fillColour)
{
    Deliver([=, t = m_target]() { t->DrawText3D(x1, y1, x2, y2, lines, colour, fontSize, fillColour); });
}

void GuiThreadObserver::DrawTextAt(float x, float y, const std::wstring& text, int colour)
{
    Deliver([=, t = m_target]() { t->DrawTextAt(x, y, text, colour); });
}

void GuiThreadObserver::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour)
{
    Deliver([=, t = m_target]() { t->DrawTextAtPixel(x, y, text, colour); });
}

// From another thread this gives false and leaves the three outputs untouched.
bool GuiThreadObserver::GetViewCamera(Math::Point& centre, Math::Point& angles, float& zoom)
{
    return OnGuiThread() && m_target->GetViewCamera(centre, angles, zoom);
}

// A blocking call to one's own thread would deadlock, hence the direct branch. Held notifications
// do not delay the answer, so it can overtake them; without a context it is 0.
int GuiThreadObserver::TextWidth(int value)
{
    if (OnGuiThread()) {
        return m_target->TextWidth(value);
    }
    int width = 0;
    if (m_context != nullptr) {
        // The GUI thread keeps processing events while a worker runs.
        QMetaObject::invokeMethod(
            m_context, [&width, value, t = m_target]() { width = t->TextWidth(value); },
            Qt::BlockingQueuedConnection);
    }
    return width;
}

void GuiThreadObserver::FloatingWindowsUpdate()
{
    Deliver([t = m_target]() { t->FloatingWindowsUpdate(); });
}

void GuiThreadObserver::TabValueChanged(int value)
{
    Deliver([t = m_target, value]() { t->TabValueChanged(value); });
}

void GuiThreadObserver::TabValueChanged2(int value)
{
    Deliver([t = m_target, value]() { t->TabValueChanged2(value); });
}

void GuiThreadObserver::SelectedImplantChanged(int index)
{
    Deliver([t = m_target, index]() { t->SelectedImplantChanged(index); });
}

} // namespace App
} // namespace Vreo
