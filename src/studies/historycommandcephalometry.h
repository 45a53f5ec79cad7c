#pragma once

#include "cephalometry/cephalometry.h"
#include "history/historycommand.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry
namespace Images {
class InternalImage;
} // namespace Images
namespace Studies {
class Study;
} // namespace Studies

namespace History {
namespace Cephalometry {

// Undo of the cephalometry of a study: always the study's current one (the
// cephalometry of the picture at its cephalometry index). Modes:
//   0 the current point index is exchanged with the stored index;
//   1 the point record at the index is exchanged with the stored copy;
//   2 the whole list of point records is exchanged with the stored list;
//   3 the picture's whole cephalometry is exchanged with the stored one;
//   4 the stored contour is out of the list (swap inserts it; mode 5);
//   5 the contour at the index is in the list (swap takes it out; mode 4);
//   6 the current help line index and the move-along-help-line flag are
//     exchanged with the stored pair;
//   7 and 8 the same as 4 and 5 for a help line;
//   9 the model's compare cephalometry is exchanged with the stored one;
//   28 the current point index and every point's placed flag are exchanged
//      with the stored ones (a step through the points).
class HistoryCommandCephalometry : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kCurrentPoint = 0,
        kPoint = 1,
        kPointList = 2,
        kWhole = 3,
        kContourRemoved = 4,
        kContourAdded = 5,
        kHelpLineChoice = 6,
        kHelpLineRemoved = 7,
        kHelpLineAdded = 8,
        kCompare = 9,
        kWalk = 28,
    };

    // Mode 0: the point index to restore. Modes 4 and 7: the contour or help
    // line at the index is copied (before the caller takes it out). Modes 5
    // and 8: the element the caller put at the index.
    HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study, int32_t index);
    // Mode 1: the record to restore at the index.
    HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study,
                               const Vreo::Cephalometry::CephalometryPoint& point, int32_t index);
    // Mode 2: the records to restore, each copied.
    HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study,
                               const std::vector<Vreo::Cephalometry::CephalometryPoint>& points);
    // Mode 3: a copy of the study's current cephalometry (none when absent)
    // is stored.
    HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study);
    // Mode 6: the current help line index and the move-along flag to restore.
    HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study,
                               const std::pair<int32_t, int32_t>& helpLineChoice);
    // Mode 9: the model's compare cephalometry as it is now.
    HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry);
    // Any mode but 9 on the analysis of the picture, which is the subject
    // from then on: what the mode stores is taken from the analysis now
    // (index: the point index of mode 0, the point of mode 1, the element of
    // modes 4, 5, 7 and 8).
    HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Vreo::Images::InternalImage* picture, int32_t index);
    ~HistoryCommandCephalometry() override;

    // The model document's factory (Geometry::SetCephalometryCommandFactory):
    // the command of the mode on the document's X-ray picture. Null without
    // that picture or, but for modes 3 and 9, without its analysis.
    static HistoryCommand* Make(HistorySet* owner, Vreo::Geometry::Geometry& document, int32_t mode, int32_t index);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }

private:
    Vreo::Cephalometry::Cephalometry* Current() const;
    // The picture slot holding the current cephalometry; null without a
    // picture at the study's cephalometry index.
    std::unique_ptr<Vreo::Cephalometry::Cephalometry>* CurrentSlot() const;

    int32_t m_mode;
    Studies::Study* m_study = nullptr; // not owned
    Vreo::Images::InternalImage* m_picture = nullptr; // not owned; the subject when set
    Vreo::Geometry::Geometry* m_geometry = nullptr; // not owned (mode 9)
    Vreo::Cephalometry::Cephalometry* m_compare = nullptr; // not owned (mode 9)
    std::pair<int32_t, int32_t> m_helpLineChoice{0, 0};
    int32_t m_pointIndex = -1;
    int32_t m_recordIndex = -1;
    Vreo::Cephalometry::CephalometryPoint m_point;
    std::vector<Vreo::Cephalometry::CephalometryPoint> m_points;
    std::vector<char> m_placed;
    std::unique_ptr<Vreo::Cephalometry::Cephalometry> m_whole;
    int32_t m_contourIndex = -1;
    std::unique_ptr<Vreo::Cephalometry::CephalometryContour> m_contour;
    int32_t m_helpLineIndex = -1;
    std::unique_ptr<Vreo::Cephalometry::CephalometryHelpLine> m_helpLine;
};

} // namespace Cephalometry
} // namespace History
} // namespace Vreo
