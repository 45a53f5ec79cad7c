#pragma once

// An update listener that records the kinds of the updates it receives.

#include "history/historyupdatelistener.h"

#include <vector>

namespace TestSupport {

// Records kind k for the listener's operation k.
class RecordingUpdateListener : public Vreo::History::HistoryUpdateListener
{
public:
    void UpdateComponents() override { kinds.push_back(0); }
    void LayersChanged() override { kinds.push_back(1); }
    void LayersRangeChanged() override { kinds.push_back(2); }
    void LayersRepaint() override { kinds.push_back(3); }
    void GeometryRepaint() override { kinds.push_back(4); }
    void GeometryObjectsRepaint() override { kinds.push_back(5); }
    void LayersSliceChanged() override { kinds.push_back(6); }

    std::vector<int> kinds;
};

} // namespace TestSupport
