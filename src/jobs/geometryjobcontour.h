#pragma once

#include "geometry/contours/contourmesh.h"
#include "jobs/geometryjob.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Contours {
class GeometryObjectHelperData;
class ToothContour;
}
namespace History {
class HistorySet;
}
namespace Geometry {
class GeometryObject;
struct GeometryObjectState;

// The one job of teeth segmentation: its flags choose the steps (contour
// search, jaw clipping, cones, one or all tooth contours, the analysis
// check). Every change goes into one history set, so a step is one undo
// step; a failed run executes the set once silently, which puts the document
// back.
class GeometryJobContour : public GeometryJob
{
public:
    explicit GeometryJobContour(Geometry* owner);
    // Frees a set the job made itself and still holds.
    ~GeometryJobContour();

    // The seven step flags in this order, then the set (null: the job makes
    // and owns one) and whether a set of its own goes into the history on
    // success.
    void SetParameters(bool searchContours, bool clipTeeth, bool addCones, bool createContour, bool analyseModel,
                       bool fromBrackets, bool createAllContours, History::HistorySet* set, bool addToHistory);
    void DoThreadJob() override;

    // After a failed jaw clipping: the name and the index of each failed tooth.
    const std::vector<std::wstring>& GetFailedTeeth() const { return m_failedTeeth; }
    std::vector<int32_t>& GetFailedToothIndices() { return m_failedToothIndices; }
    // After closing the contours: each tooth whose picks could not be closed
    // into its contour, with the cause ("Tooth: 41 (...)").
    const std::vector<std::wstring>& GetUnclosedTeeth() const { return m_unclosedTeeth; }

    // The progress total of the flags (n: the current tooth's contour points).
    int Budget(int n) const;
    // The cone run's share and the share of creating every contour: as many
    // steps as the runs take.
    int ConeSteps() const;
    int AllContourSteps() const;

    // The type code of the tooth object of a tooth index (0x0B00 for 11,
    // 0x12400 for 36).
    static int32_t ToothTypeCode(int32_t tooth);
    // A new object (not in the document) of the faces of the part; null
    // when there are none.
    static GeometryObject* ObjectFromWorkingMesh(const Contours::ContourFaces& faces,
                                                 const Contours::ContourVertices& vertices, int32_t part,
                                                 const GeometryObjectState& state, Geometry* owner);

private:
    // The steps of the flags (DoThreadJob without its roll-back on an exception).
    void RunSteps();
    bool ClipTeethByTeethContour(History::HistorySet* set);
    // The jaw's teeth cut out and its holes filled; the new objects are not
    // yet in the document. False at the first tooth that cannot be cut.
    bool ClipUpperJawByTeethContour(History::HistorySet* set, GeometryObject** jaw,
                                    std::vector<GeometryObject*>& teeth);
    bool ClipLowerJawByTeethContour(History::HistorySet* set, GeometryObject** jaw,
                                    std::vector<GeometryObject*>& teeth);
    bool ClipJawByTeethContour(History::HistorySet* set, bool lower, GeometryObject** jaw,
                               std::vector<GeometryObject*>& teeth);
    void RetargetMeasurements(int32_t lowerType, int32_t upperType, History::HistorySet* set);
    // A contour with points and a bracket.
    bool TakesPart(int32_t tooth) const;
    bool AddCones(History::HistorySet* set);
    // One jaw's crowns closed with their cones; per-tooth failures are
    // logged and named, the run goes on (true).
    bool AddConesToUpperTeeth(History::HistorySet* set);
    bool AddConesToLowerTeeth(History::HistorySet* set);
    bool AddConesToTeeth(History::HistorySet* set, bool lower);
    // The jaw's clipped crowns merged into one hidden object ("Upper cliped
    // teeth" 0x600, "Lower cliped teeth" 0x10600).
    bool CreateSubObjectCliped(History::HistorySet* set, bool lower);
    // A new empty object of the type and name at the end of the document's
    // list; null when it cannot be made.
    GeometryObject* AddGeometryObject(int32_t typeCode, const std::wstring& name);
    // A tooth left open by the cone run, named once.
    void NameFailedTooth(const std::wstring& name, int32_t tooth);
    // Links the tooth's points into its closed contour over the mesh and sets
    // the tooth axis; index -1: the current contour tooth. With the bracket
    // flag the contour is first seeded from the tooth's reference points.
    // True also for a contour created before.
    bool CreateToothContourManualMode(History::HistorySet* set, int32_t index);
    // The tooth named with the cause its contour was not closed; false.
    bool Unclosed(const Contours::ToothContour& contour, const char* cause);
    // The path search data of the object of the type code, built on first use; null without the object.
    Contours::GeometryObjectHelperData* PathDataOf(int32_t typeCode);
    void Step();
    // The tooth meshes are smoothed along their borders (no undo).
    void SmoothToothBorders();
    void FreeOwnSet();
    void PutBack();

    bool m_setGiven = false;
    bool m_addToHistory = false;
    bool m_doClipTeeth = false;
    bool m_doAddCones = false;
    bool m_doSearchContours = false;
    bool m_doCreateContour = false;
    bool m_doAnalyseModel = false;
    bool m_fromBrackets = false;
    bool m_doCreateAllContours = false;
    History::HistorySet* m_set = nullptr;
    std::vector<std::wstring> m_failedTeeth;
    std::vector<int32_t> m_failedToothIndices;
    std::vector<std::wstring> m_unclosedTeeth;
    std::map<int32_t, std::unique_ptr<Contours::GeometryObjectHelperData>> m_pathData;
};

} // namespace Geometry
} // namespace Vreo
