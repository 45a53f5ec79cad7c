/*
 * Records what the code under test reports, so a test can check which notifications came and in
 * what order. The two observers append one name per call to a public list, which a test clears
 * just before the step it wants to look at. The update listener works differently: it hooks itself
 * into the process-wide notifier for as long as it lives. History and queued updates outlast a
 * single test, so a test resets them before it starts counting steps.
 */
#pragma once

// Helpers of the model document tests that need no document: recording
// observers, a log capture and the history reset.

#include "geometry/geometryobserver.h"
#include "geometry/objects/geometrygroupobserver.h"
#include "history/historymanager.h"
#include "history/historyupdatelistener.h"
#include "history/historyupdatenotifier.h"
#include "support/logcapture.h"
#include "support/recordingupdatelistener.h"

#include <string>
#include <vector>

namespace DocumentTest {

// Names of the calls, in order.
using Calls = std::vector<std::string>;

class RecordingGroupObserver : public Vreo::Geometry::GeometryGroupObserver
{
public:
    void Repaint() override { calls.push_back("Repaint"); }
    void ComponentsChanged() override { calls.push_back("ComponentsChanged"); }
    void ObjectsRepaint() override { calls.push_back("ObjectsRepaint"); }
    void Modified() override { calls.push_back("Modified"); }
    Calls calls;
};

// Keeps only the name of a call and drops the arguments, so a test can tell that SetViewCamera
// came but not with which points.
class RecordingGeometryObserver : public Vreo::Geometry::GeometryObserver
{
public:
    void GeometryRepaint() override { calls.push_back("GeometryRepaint"); }
    void GeometryObjectsRepaint() override { calls.push_back("GeometryObjectsRepaint"); }
    void UpdateComponents() override { calls.push_back("UpdateComponents"); }
    void LayersChanged() override { calls.push_back("LayersChanged"); }
    void PicturesChanged() override { calls.push_back("PicturesChanged"); }
    void SetViewCamera(const Vreo::Math::Point&, const Vreo::Math::Point&, float, Vreo::History::HistorySet*) override
    {
        calls.push_back("SetViewCamera");
    }
    void SetFocusedViewCamera(const Vreo::Math::Point&, const Vreo::Math::Point&, float,
                              Vreo::History::HistorySet*) override
    {
        calls.push_back("SetFocusedViewCamera");
    }
    void SetViewCameraOfView(const Vreo::Math::Point&, const Vreo::Math::Point&, float, int,
                             Vreo::History::HistorySet*) override
    {
        calls.push_back("SetViewCameraOfView");
    }
    void SetJawsVisibilityOfView(bool, bool, int, Vreo::History::HistorySet*) override
    {
        calls.push_back("SetJawsVisibilityOfView");
    }
    void SetJawsVisibility(bool, bool, Vreo::History::HistorySet*) override { calls.push_back("SetJawsVisibility"); }
    void ScaledViewRequest(int, int, int) override { calls.push_back("ScaledViewRequest"); }
    void DrawText3D(double, double, double, double, const std::list<std::wstring>&, int, int, int) override
    {
        calls.push_back("DrawText3D");
    }
    void DrawTextAt(float, float, const std::wstring&, int) override { calls.push_back("DrawTextAt"); }
    void DrawTextAtPixel(int, int, const std::wstring&, int) override { calls.push_back("DrawTextAtPixel"); }
    // The one override that gives a result: twice the argument, so 5 gives 10.
    int TextWidth(int value) override
    {
        calls.push_back("TextWidth");
        return value * 2;
    }
    void GeometryModified() override { calls.push_back("GeometryModified"); }
    void FloatingWindowsUpdate() override { calls.push_back("FloatingWindowsUpdate"); }
    void TabValueChanged(int) override { calls.push_back("TabValueChanged"); }
    void TabValueChanged2(int) override { calls.push_back("TabValueChanged2"); }
    void SelectedImplantChanged(int) override { calls.push_back("SelectedImplantChanged"); }
    Calls calls;
};

// Registered as the update listener for its lifetime.
class RecordingUpdateListener : public TestSupport::RecordingUpdateListener
{
public:
    // The destructor sets the listener to null and does not put an earlier one back, so two of
    // these must not overlap: the first to go would leave the other without updates.
    RecordingUpdateListener() { Vreo::History::HistoryUpdateNotifier::Instance().SetListener(this); }
    ~RecordingUpdateListener() { Vreo::History::HistoryUpdateNotifier::Instance().SetListener(nullptr); }
};

using TestSupport::LogCapture;

// An empty history before and after each test (the manager is process-wide).
inline void ResetHistory()
{
    // Clearing the finished steps is not enough. A test may stop with a set still open in the
    // manager or with updates still waiting in the notifier, and both would leak into the next
    // test.
    Vreo::History::HistoryManager::Instance().Clear();
    Vreo::History::HistoryManager::Instance().DiscardCurrentSet();
    Vreo::History::HistoryUpdateNotifier::Instance().ClearQueuedUpdates();
}

} // namespace DocumentTest
