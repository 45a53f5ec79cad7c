#pragma once

#include "cephalometry/cephalometryowner.h"
#include "geometry/arches/fiorelliarch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/dragtargetstate.h"
#include "geometry/geometrydisplayflags.h"
#include "geometry/geometrydragstate.h"
#include "geometry/geometryinteractionstate.h"
#include "geometry/geometrylockstate.h"
#include "geometry/geometryparameters.h"
#include "geometry/geometrystudystate.h"
#include "geometry/importers/stlimportparameters.h"
#include "geometry/modelfile/modelfacetables.h"
#include "geometry/notes/attachedfile.h"
#include "geometry/notes/geometryattachementfile.h"
#include "geometry/notes/regionnote.h"
#include "geometry/objects/geometrygroupobserver.h"
#include "geometry/objects/geometryobjectobserver.h"
#include "geometry/objects/grid.h"
#include "geometry/objects/jawmeshvertex.h"
#include "geometry/objects/selection.h"
#include "geometry/setup/bestocclusionparameters.h"
#include "geometry/setup/geometrysetupstate.h"
#include "geometry/setup/penetrationrecord.h"
#include "geometry/setup/toothgaplabelstate.h"
#include "history/historyupdatecounter.h"
#include "images/externalimageobserver.h"
#include "images/internalimagedocument.h"
#include "math/box.h"
#include "math/color.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "meshkernels/occlusiontrial.h"
#include "meshkernels/planecutfiller.h"
#include "namedmatrices/namedmatricesmanager.h"
#include "scene/moveableowner.h"
#include "utils/threadjob.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <map>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vreo {
namespace Arches {
class Arch;
class ArchCurve;
}
namespace Brackets {
class Motion;
}
namespace Cephalometry {
class Cephalometry;
}
namespace Contours {
class ToothContour;
}
namespace Images {
class InternalImage;
}
namespace Implants {
class Implant;
}
namespace Measurements {
class Analyse;
class CustomPlane;
class GuideLine;
class MacroPrograms;
class Measurement;
class PointToPointMeasurement;
class Symetry;
}
namespace OpenGL {
class BigImage;
}
namespace RusianCard {
class RusianCardData;
}
namespace Utils {
class Progress;
}
namespace History {
class HistorySet;
namespace Geometry {
class HistoryCommandGeometryObject;
}
}
namespace Math {
class MD5;
struct VolumePoint;
struct Box;
}
namespace Studies {
class Study;
}
namespace Zebris {
class Zebris;
}
namespace Geometry {

class BigImageWithMatrix;
class GeometryGroup;
class GeometryObject;
class GeometryObserver;
class Moveable;
class Renderable;
struct MeshFace;

// The model document: one model state of a study with its 3D objects and
// groups and everything the tabs and views act on. Shared by reference
// counting (std::shared_ptr); owns its objects (one reference each), groups,
// analyses, arches and arch curves, symmetry and macro programs, the card
// record, pictures, measurements, implants, tooth contours, per-tooth
// appliance records, region notes, grid, face brush and recorded jaw motion.
//
// Objects, groups and pictures notify the document through its observer
// interfaces; it passes the notifications on to its GeometryObservers in
// registration order, muted while its update counter is not 0 except
// Modified, the text calls, the tab values and the floating-window update.
//
// The class is implemented across files by concern:
//   geometry.cpp                lifecycle: owned parts, scene content, observers, progress
//   geometry_notifications.cpp  forwarding to the observers, view requests
//   geometry_namedmatrices.cpp  the named matrix sets of the objects
//   geometry_jobs.cpp           the worker-thread job dispatch
//   geometry_toothindex.cpp     tooth indices and tooth type codes
//   geometry_registry.cpp       free type codes, lookups, group walks
//   geometry_queries.cpp        jaws, poses, bound boxes, bulk operations on all objects
//   geometry_matrices.cpp       object matrices, superimposition matrix
//   geometry_display.cpp        display flags, articulator values, parameter setters
//   geometry_locks.cpp          study locks
//   geometry_digest.cpp         the model digest
// It is completed by the model document's own parameters, commands, locks,
// picking and painting.
class Geometry : public GeometryObjectObserver,
                 public GeometryGroupObserver,
                 public History::HistoryUpdateCounter,
                 public Utils::ThreadJob,
                 public Images::InternalImageDocument,
                 public Images::ExternalImageObserver,
                 public Cephalometry::CephalometryOwner,
                 public NamedMatrices::NamedMatricesManager,
                 public MoveableOwner
{
public:
    // Tooth index: 0-31 in quadrant order (FDI 11-18, 21-28, 31-38, 41-48).
    static constexpr int32_t kNoTooth = 99999;

    // ---- Lifecycle (geometry.cpp) ----

    // The owning study is not owned; may be null. Builds the owned parts
    // (card record, the eleven analyses with the first one current, symmetry,
    // macro programs, both arches with the lower one current, grid, face
    // brush, both arch curves); sends nothing.
    explicit Geometry(Studies::Study* study);
    // Clear, then the analyses, arches, recorded jaw motion, symmetry, macro
    // programs, motion appliances, saved contours, saved objects (released)
    // and the card record.
    virtual ~Geometry();

    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    Studies::Study* GetStudy() const { return m_study; }
    // Appends a listener (not owned); null is ignored.
    void AddObserver(GeometryObserver* observer);
    void RemoveObserver(GeometryObserver* observer);

    // ---- Scene content and progress (geometry.cpp) ----

    // Destroys the scene content: implants, bracket records, tooth contours,
    // notes, pictures, measurements (with custom planes, guide lines and
    // tooth measurements), then the objects (each released, deleted at count
    // 0, else cut loose from this document) and the groups, and the study file
    // chunks kept for the content. Sends nothing.
    void Clear();
    // The progress object the thread jobs run through (not owned); null runs them inline.
    void SetProgress(Utils::Progress* progress);
    // Takes the caption as the job caption (unless it is that very string), then the progress object.
    void SetProgressWithText(Utils::Progress* progress, const std::wstring& caption);
    Utils::Progress* GetProgress() const { return m_progress; }

    // ---- Thread jobs (geometry_jobs.cpp) ----

    // What DoThreadJob runs next.
    enum JobKind : int32_t {
        kNoJob = 0,
        kCuttingJob = 1, // sets cuttingDone
        kBestOcclusionJob = 2,
        kOcclusionJob = 3,
        kCollisionsJob = 4,
        kTeethOnWiresJob = 5,
    };
    // Runs the job of jobKind on the calling thread; a kind without a job does nothing.
    void DoThreadJob() override;
    // The job ended by an exception on its worker: sets jobFailed.
    void ThreadJobFailed() override;
    // Whether the last job run through the progress object ended by an
    // exception; its launcher clears it before the run.
    bool jobFailed = false;

    // ---- Teeth on wires (geometry_teethonwires.cpp) ----

    // Stores the job inputs (reset only with check). With check: job kind 5
    // through the progress object (the caller has set the caption), then
    // objects repaint and components; without: the placing inline, silently.
    // False when the check ended by an exception on its worker.
    bool RefreshTeethCollisions(bool check, bool reset, History::HistorySet* set);
    // Switches the brackets-on-wires flag as one undo step (into set when
    // given) and places the teeth on the wires; the first switch that finds
    // a used, placed bracket on teeth 0..6 checks collisions and resets the
    // positions (a check that fails is run again by the next switch). 0 when
    // the flag already has the value, else 1.
    int ShowBracketsOnWires(bool on, History::HistorySet* set);
    // A used, placed bracket on one of the teeth 0..6.
    bool HasPlacedFrontBracket() const;
    // Job kind 5: every tooth with a used bracket goes along its jaw's wire
    // from the midline outward, spaced by the stored distances or the tooth
    // widths, and with check-collisions widened until neighbours are free.
    void ThreadPutTeethOnWires();
    // The wire's direction at a point of the segment start..end (fraction
    // along it), smoothed over 30 samples of 0.05 mm into the neighbouring
    // segments, as degrees from the up axis: 360 - a when it points along
    // up x z or across it, else a.
    static float GetWireAngle(const Math::Point& previous, const Math::Point& start, const Math::Point& end,
                              const Math::Point& next, float fraction, const Math::Point& up);
    // The teeth-on-wires job inputs.
    bool teethOnWireCheckCollisions = false;
    bool teethOnWireResetPositions = false;
    History::HistorySet* teethOnWireSet = nullptr; // not owned

    // ---- Best-occlusion search (geometry_bestocclusion.cpp) ----

    // Keeps the parameters and runs job kind 2 ("Finding the best
    // occlusion..."), then the occlusion update; modified, repaint, components.
    void FindBestOcclusion(const BestOcclusionParameters& parameters);
    // Job kind 2: scores the grid of translations and rotations of the target
    // on the workers and applies the best placement as one undo step.
    void ThreadFindBestOcclusion();
    // Scores one trial on the calling thread (a worker's run).
    void SingleStepFindBestOcclusion(OcclusionTrial* trial);
    // Before the workers start: every jaw part's world positions into its
    // colours, its box tree built, and occlusionTrialObjects set, with the
    // fixed sides that the moved ones of the target pair with prepared.
    void PlaceOcclusionTrialObjects(int32_t targetId, bool targetIsGroup);
    // The distance kernels of a trial: both objects moved, only the upper or
    // only the lower one; the moved sides' lists take the distances.
    void CalculateCandidateDistances(const GeometryObject* upper, const Math::Box& upperCell,
                                     const Math::Matrix& upperMatrix, const GeometryObject* lower,
                                     const Math::Box& lowerCell, const Math::Matrix& lowerMatrix,
                                     std::vector<VertexDistance>& upperList, std::vector<VertexDistance>& lowerList);
    void CalculateCandidateDistancesOfUpper(const GeometryObject* upper, const Math::Box& upperCell,
                                            const Math::Matrix& upperMatrix, const GeometryObject* lower,
                                            const Math::Box& lowerCell, const Math::Matrix& lowerMatrix,
                                            std::vector<VertexDistance>& upperList);
    void CalculateCandidateDistancesOfLower(const GeometryObject* upper, const Math::Box& upperCell,
                                            const Math::Matrix& upperMatrix, const GeometryObject* lower,
                                            const Math::Box& lowerCell, const Math::Matrix& lowerMatrix,
                                            std::vector<VertexDistance>& lowerList);
    BestOcclusionParameters bestOcclusionParameters;
    // The number of workers; 0: the usable cores.
    int32_t bestOcclusionWorkers = 0;
    // The jaw parts as the workers read them, set while a search runs.
    std::vector<OcclusionTrialObject> occlusionTrialObjects;

    // ---- Mesh import (in the meshprocessing library, geometry_import.cpp) ----

    // Reads a mesh file (chosen by its ending) into new objects of this
    // document. requestedType -1: plain objects with fresh codes, named
    // objectName, else by the file, else after the file. A tooth code t (FDI
    // number, 256 + FDI for lower teeth): the object becomes tooth t << 8,
    // named "Tooth: <FDI>" (and " (Phantom)", marked phantom, with the preset
    // points). Each object gets the next colour, the inverse global matrix, no
    // group, welded vertices, normals and axes, and a mode-2 command in pSet.
    // False, and nothing added, when the file gives no object or one without
    // vertices or faces. No notification is sent.
    bool ImportGeometryObjects(const std::wstring& fileName, Utils::Progress* progress, int32_t requestedType,
                               const std::wstring& objectName, History::HistorySet* pSet, bool phantom,
                               const STLImportParameters* parameters = nullptr);
    // Puts the phantom preset points of the tooth code's row on its bracket
    // record and its width measurement; nothing for a tooth without a record
    // or without a preset row.
    void SetPhantomMeasuremenst(int32_t typeCode, History::HistorySet* pSet);
    // Reads a mesh file (STL, OBJ, PLY or VRML, by its extension) as the
    // upper (mandible false) or lower jaw model of this document, centred when
    // the parameters ask for it; replaces the jaw model of that code. False, the model unchanged, when nothing was read.
    // The scans of the two jaws share their scanner's frame: a jaw centred
    // after the opposing one was moves by that one's shift, so the bite stays.
    bool ImportJawSTL(const std::wstring& fileName, const STLImportParameters& parameters,
                      Utils::Progress* progress, bool mandible);

    // ---- Mesh job launchers (in the meshprocessing library, geometry_jobs_launchers.cpp) ----

    // The selected object in object mode when it is in the object list; else null.
    GeometryObject* GetSelectedListedObject() const;
    // Closes the holes of the selected object steered by its three surface
    // points ("filling holes..."): the result is added beside the source with
    // a fresh id and colour as one undo step. Nothing without exactly three
    // points or when the job builds nothing.
    void FillHolesOfSelectedObject();
    // The contour job clips the jaws into teeth by their contours ("Teeth
    // segmentation...") into pSet. False when it failed, with the names of the
    // failed teeth, each followed by a blank, and their indices.
    bool SegmentTeeth(History::HistorySet* pSet, std::wstring& failedText, std::vector<int32_t>& failedTeeth);
    // Copies the contours into the backup map (savedContours[0]), contours
    // every tooth ("Conturing...") into pSet (may be null) and sets the
    // segmentation state to 2 whatever the outcome; the job's success. A
    // tooth whose picks enclose no area, or cannot be closed into its
    // contour, fails the run, which then keeps no contour; failedText names
    // the first kind, unclosedText the second with each one's cause (without
    // it they go into failedText too), each followed by a blank.
    bool ContourAllTeeth(History::HistorySet* pSet, std::wstring& failedText, std::wstring* unclosedText = nullptr);
    // The contours whose picks are not yet closed, closed as ContourAllTeeth
    // closes them (no backup, the segmentation state kept); the job's success.
    bool CloseContours(History::HistorySet* pSet, std::wstring& failedText, std::wstring* unclosedText = nullptr);
    // The closed contour of the current contour tooth from its picked points
    // ("Creating tooth contour...", its own undo step); a finished contour,
    // fewer than 4 points or picks that enclose no area get a warning. False
    // only when the job failed.
    bool CreateToothContour();
    // Replace the selected object by its copy cut by the visible implants'
    // holes, inserts or abutments, as one undo step. False, the model
    // unchanged, when no object was produced.
    bool CutObjectByImplants();
    bool CutObjectByInserts(bool cutHoles, bool inserts);
    // The source (when listed) leaves the list and the result joins it, one
    // undo step; sorted, objects repaint and components. False for a null result.
    bool ReplaceObjectByJobResult(GeometryObject* source, GeometryObject* result);

    // ---- Object operations (geometry_objectops.cpp, geometry_sections.cpp) ----

    // Removes the first object of the code with its linked parts, recorded
    // into pSet (or one undo step of its own). Unless dontAsk, a tooth that is
    // no reference copy is removed only after Yes ("Removing object"); its
    // width measurement is then cleared and locked. Objects repaint, components.
    void RemoveGeometryObjectOfType(int32_t typeCode, History::HistorySet* pSet, bool dontAsk);
    // The selected object (object mode only), asking as above.
    void RemoveSelectedGeometryObject();
    // A copy of the selected object (mesh copied with the argument) with a free
    // code near the source's, selected, as one undo step; false when nothing
    // is selected or the copy failed.
    bool DuplicateObject(int argument);
    // Objects still carrying NoTypeCode take a free code near their wished one.
    void AssignFreeTypeCodes();
    // One more than the highest group id, 0 without groups.
    int32_t GetFreeGroupId() const;
    // The smallest region key 0..254 not in use; false when all are.
    bool GetFreeRegionIndex(uint8_t& key) const;
    // The jaw objects (codes below 0x20000) of the source replace this
    // document's, one undo step; secondary objects stay. Nothing is sent.
    void ReplaceGeometry(Geometry* source);
    // Reads a Zebris recorder export as the model's recorded jaw motion, one
    // undo step (parameters, then the record replaced); movement and frame 0.
    // False, the document unchanged and the reason logged, when it cannot be read.
    bool ImportZebris(const std::wstring& fileName, Utils::Progress* progress);
    // A copy of the selected group and its members (the argument passed to
    // the mesh copies), selected, as one undo step; nothing outside group mode.
    void DuplicateGroup(int argument);
    // Splits the picked object into its parts, shown alone; one undo step
    // (the parameter record also when the split fails); interaction mode 0.
    void SplitObject(const Math::GeometryObjectPoint& point);
    // The selected object through the small-part job (meshprocessing
    // library, geometry_objectjobs.cpp), replaced by its result as one undo
    // step; false, nothing changed, without a selected object or a result.
    bool OptimizeObject(int faceCount, double firstTolerance, double secondTolerance);
    bool RemoveSmallObjects(int faceThreshold);
    // The visible objects as one binary STL file ("Exporting model...").
    bool ExportModel(const std::wstring& fileName);
    bool ExportModelAs(const std::wstring& fileName);
    // The three world points of a complete custom plane; false otherwise.
    bool GetCustomPlanePoints(const Measurements::CustomPlane& plane, Math::Point points[3]) const;
    // Moves the selected custom plane by the distance in millimetres along
    // its normal (a sagittal or frontal plane against its rotated axis), as
    // its own undo step; nothing without a complete selected plane
    // (geometry_planemeasurements.cpp).
    void MoveSelectedPlane(float distance);
    // Cuts every object by the current custom plane, one undo step; the same
    // plane twice changes nothing.
    void SectionByPlane();
    // Cuts every object by the plane through the three points into pSet
    // (nothing without one): no parameter record, section plane or filler
    // is kept and nothing is sent.
    void SectionByPoints(const Math::Point& p0, const Math::Point& p1, const Math::Point& p2,
                         History::HistorySet* pSet);
    // Every section part changes places with its other part.
    void InterchangeGeometryObjects(History::HistorySet* pSet);
    // The selected object changes places with its other section part as one
    // undo step; nothing in group mode or for an object without one.
    void InvertSelectedObjectSection();
    void InvertLastSectionPlane(History::HistorySet* pSet);
    // The unsectioned objects return to the list.
    void ReplaceGeometryObjects(History::HistorySet* pSet, bool record);

private:
    // The object of the list entry changes places with its other section
    // part, recorded into pSet; false when it has none.
    bool InterchangeSectionParts(GeometryObject*& object, History::HistorySet* pSet);

public:
    void ResetSectionPlanes(History::HistorySet* pSet, bool record);
    // The medical card as "<study file without its last four characters>_card.pdf"
    // through the card job, then opened (studies/geometry_card.cpp). False
    // when the job cannot be made, the study has no file or the job failed.
    bool GenerateRusianCard(Studies::Study* study);

    // ---- X-ray picture and picture planes (geometry_xray.cpp) ----
    // Indices are into the picture list; -1 shows none. A recorded change is
    // a parameter snapshot into pSet, or one undo step of its own.

    // The same index only sets the X-ray rebuild flag to rebuild.
    void SetXRayIndex(int32_t index, bool record, bool rebuild, History::HistorySet* pSet);
    // The picture of the segmentation tab's plane.
    void SetXRayPlaneIndex(int32_t index, bool record, bool rebuild, History::HistorySet* pSet);
    // The cephalometry of the X-ray picture, bound to this document; null
    // for an index outside the list or a picture without one.
    Cephalometry::Cephalometry* GetCurrentXRayImage() override;
    // The counter that mutes this document's notifications.
    History::HistoryUpdateCounter& GetUpdateCounter() override { return *this; }
    // The picture into the pictures list at index (appended at -1 or past the
    // end) or out of it.
    void SetPictureInList(Images::InternalImage* picture, bool inList, int32_t index) override;
    // The undo command of the study's factory for this document.
    History::HistoryCommand* MakeCephalometryCommand(History::HistorySet* set, int32_t mode, int32_t index) override;
    // The X-ray picture takes the cephalometry (owned from then on); false,
    // and the cephalometry deleted, for an index outside the list.
    bool AttachCephalometryToXRay(Cephalometry::Cephalometry* cephalometry);
    // The cephalometry compared with the current one (not owned), as its own
    // undo step (studies/geometry_comparecephalometry.cpp).
    void SetCompareCephalometry(Cephalometry::Cephalometry* cephalometry);
    Cephalometry::Cephalometry* GetCompareCephalometry() const { return compareCephalometry; }
    // The lateral X-ray image plane; its corners are those last drawn.
    OpenGL::BigImage& GetXRayPlaneRecord() override { return *m_xRayPlane; }
    // The unit normal of the plane through the record's first three corners.
    Math::Point& GetXRayPlaneNormal(Math::Point& normal) const override;
    // While cephalometry is shown: the point of the X-ray plane under the
    // screen point, in model coordinates; boundsCheck skips the plane's
    // triangles whose screen extent does not hold the point.
    bool IntersectXRayPlane(float x, float y, const Math::Matrix& viewMatrix, Math::Point& point,
                            bool boundsCheck) const;
    // The X-ray plane hit under the screen point into point. Outside the
    // soft-tissue (33), 34 and calibration (32) modes, or with noAction in
    // them, a click (grab clear) also places the current cephalometric point
    // there and moves on, as one undo step. Whether the plane was hit
    // (studies/geometry_xraypicks.cpp).
    bool PickOnXRayPlanes(float x, float y, const Math::Matrix& viewMatrix, Math::GeometryObjectPoint& point,
                          bool grab, bool second, bool noAction, bool fourth);
    // The four picture planes in front of, behind, right of and left of the
    // model; drag kind 17 moves them. Owned, never null.
    std::array<std::unique_ptr<BigImageWithMatrix>, 4> picturePlanes;
    // Stored as the getters give them back: c, a, b. record: a section reset
    // and a parameter snapshot as one undo step.
    void SetXRayAdjustments(int32_t a, int32_t b, int32_t c, bool record);
    int32_t GetXRayAdjustment1() const;
    int32_t GetXRayAdjustment2() const;
    int32_t GetXRayAdjustment3() const;
    // Modes 28, 33 and 35.
    void StartCephalometryStepping(History::HistorySet* pSet);
    void StartSoftTissueDrawing();
    void StartModelPointPicking(History::HistorySet* pSet);
    bool IsCalibrationPicking() const; // mode 32
    bool IsMode34() const;
    // Plane 0..3 shows the picture; the same picture only sets the rebuild flag.
    void SetPicturePlaneImage(int32_t plane, int32_t picture, bool record, bool rebuild, History::HistorySet* pSet);
    void ResetPicturePlanes(bool record, bool rebuild, History::HistorySet* pSet);
    // Takes the picture out of the list as one undo step (into pSet, which
    // may already hold the custom layout's command, or an own one); every
    // index keeps pointing at its picture or becomes -1. Returns the list
    // length reached.
    int32_t RemovePicture(int32_t index, History::HistorySet* pSet);
    // Exchanges two list entries; no undo, no notification, no index upkeep.
    void SwapPictures(int32_t a, int32_t b);

    // ---- Scene, selection and segmentation state (geometry_scene.cpp) ----

    // Some object keeps the other part of a plane section.
    bool HasSectionedObjects() const;
    // Empties the picked points (ray, plane and further lists, the polygon
    // points with their values back at 10, 1 and 2) and returns to
    // interaction mode 0 as one undo step; nothing when all is empty already.
    void ClearPicking();
    // Interaction mode 0 through SetPickingMode, as one undo step.
    void ResetPickingMode();
    // Back before the contouring: the objects put aside replace the object
    // list (the list stays when none were put aside), the tooth contours
    // are emptied, segmentation state 2 and step 0. Into pSet, or one undo
    // step of its own that also notifies.
    void ResetSegmentation(History::HistorySet* pSet);
    // The tooth contours become copies of the backup map (taken before the
    // contouring) / of the snapshot map; each contour leaving or entering
    // the map is recorded into pSet, or one undo step of its own.
    void RestoreContoursFromBackup(History::HistorySet* pSet);
    void RestoreContoursFromSnapshot(History::HistorySet* pSet);
    // Keeps the selection on a listed group or a listed ungrouped object;
    // else selects the first visible top-level group, or the first object
    // when there are no groups, or -1 in object mode when the scene is empty.
    // A parameter command goes into pSet (when given) before a change.
    void EnsureSelection(History::HistorySet* pSet);
    // The object list replaces the objects put aside (each with a reference).
    void KeepObjectsAside();
    // The objects put aside replace the object list and the snapshot contours
    // the tooth contours; segmentation state 3.
    void RestoreSegmentationSnapshot(History::HistorySet* pSet);

private:
    // Every tooth contour leaves the map, recorded into pSet (not null).
    void ClearToothContours(History::HistorySet* pSet);
    void RestoreContoursFrom(const std::map<int32_t, Contours::ToothContour*>& source, History::HistorySet* pSet);

public:
    // Region faces of the key become plain faces, one undo step; nothing
    // when no face carries the key or the key has no note.
    void ClearRegionFaces(uint8_t key);
    // The note of the key leaves the region map with its faces and the
    // study's custom view panels that showed it, as one undo step; nothing
    // for a key without a note (views/geometry_regionnotes.cpp).
    void RemoveRegionNote(uint8_t key, Studies::Study* study);
    // A new shown-later note under the first free key (0 when all 255 are
    // taken: then nothing changes) with the text, the date and the given
    // colour, or the colour of the note of the highest key, or the next of
    // the colour cycle; one undo step with the parameters; then painting its
    // region (mode 21). Returns the key (geometry_regionnotes.cpp).
    uint8_t AddRegionNote(const std::wstring& text, int32_t year, int32_t month, int32_t day, bool useGivenColour,
                          const Math::Color& colour);
    // Painting the region of the note of the key (mode 21), one undo step.
    void AddNoteRegion(uint8_t key);
    // Mode 21: the faces of the point's object within 1.5 mm of it take the
    // current region key; a stroke is one undo step (geometry_pickhandlers.cpp).
    bool PaintRegion(const Math::GeometryObjectPoint& point);
    // Modes 3 and 4 alternate: axis point A, then B; one undo step each.
    bool AddArticulatorAxisPoint(const Math::Point& point);
    // Mode 23: a point on the contour tooth's jaw goes to its contour (made when
    // missing; state 0 becomes 2); the contour and the point are one undo step
    // (geometry_view.cpp).
    bool AddToothContourPoint(const Math::GeometryObjectPoint& point);
    // The face-state command of each object the current stroke touched;
    // emptied when the drag's pending set is committed.
    std::map<const GeometryObject*, History::Geometry::HistoryCommandGeometryObject*> regionStrokeCommands;
    // The faces marked for a note of the key lose the mark, as one undo step
    // when any did; nothing for a key without a note.
    void ClearNoteRegion(uint8_t key);
    // While the notes are shown: every note draws itself, in key order.
    void DrawNotes(int width, int height);
    // Frees the tooth-following data of the first lower and upper gingiva.
    void ResetGingivaVertexData();
    // A new object of this document (type 0) from attachment index of the
    // attachment library; null when the library gives negative counts.
    // Faces naming a missing vertex are dropped.
    GeometryObject* CreateAttachmentObject(int library, int index);
    // A loose object with the mesh's faces and its vertices transformed by
    // the matrix; null when the arrays cannot be made.
    static GeometryObject* CreateTransformedCopy(const Renderable& mesh, const Math::Matrix& matrix);
    // A width measurement per tooth whose bracket record has its reference
    // points (key tooth index + 76). True.
    bool CreateToothWidthMeasurements();
    // With "DoFrontMeasurement" on: the "11-41" measurement between the
    // first reference points of teeth 0 and 24.
    void CreateMidlineMeasurement();
    // After a model file's tooth points: a visible width measurement (no projection) from
    // tooth point 0 to tooth point 1 of every tooth whose bracket record has both set,
    // under the key tooth index + 76.
    void CreateToothPointMeasurements();
    // With "DoFrontMeasurement" on and the tooth points of teeth 0 and 24: the hidden
    // "11-41" measurement from tooth point 0 of the one to tooth point 0 of the other,
    // appended to the measurement list.
    void CreateFrontMeasurement();

    // ---- Moving teeth with the set-up arch (geometry_setup.cpp) ----

    // All four tooth point lists of the Fiorelli arch are filled.
    bool IsFiorelliArchComplete() const;
    // Mode 1: the gap of the contact whose first tooth is the code becomes
    // the amount (nothing without contacts). Other modes: every tooth with a
    // bracket record moves by the change of its target on the set-up arch
    // (mode 2 first adjusts the arch at the tooth), one undo step.
    void CalculateSetup(int32_t toothCode, int mode, int kind, float amount);
    void SetupOnFiorelliArch(int32_t toothCode, int mode, int kind, float amount);
    void SetupOnArchCurves(int32_t toothCode, int mode, int kind, float amount);
    // One undo step: the space before the moving tooth of the pair (tooth
    // indices) grows by 0.1 a round, at most 500 rounds, until the gap of the
    // two teeth at their targets exceeds the distance; every tooth moves by
    // the change of its target, the contacts are computed again.
    void AdjustContactOnFiorelliArch(int32_t from, int32_t to, float distance);
    void AdjustContactOnArch(int32_t from, int32_t to, float distance);
    // One undo step each: a new layout in which every tooth with a bracket
    // record stands at its target and every other object where it is,
    // made the current layout. On the Fiorelli arch ("Setup from arch"; its
    // spaces cleared first, third molars stay), on the arch curves ("Setup
    // from arch"; a tooth the curve does not place stays) and on the wires
    // ("Setup from brackets"; a tooth without a used, fitted and placed
    // bracket stays). A tooth whose record has no ready axis stays. The jaws
    // follow their teeth (not on the wires), the contacts are computed again
    // (not on the arch curves).
    void SetupFromFiorelliArch();
    void SetupFromArch();
    void SetupFromBrackets();

    // ---- Drag targets and hit tests (geometry_dragtargets.cpp, geometry_hittests.cpp) ----
    // The cursor is x, y in normalised view coordinates (-1..1) with the view
    // matrix; a model point is taken to the screen by its object's matrix and
    // the view matrix, z dropped. A point is hit within 0.01.

    // What lies under the cursor, in a fixed order of precedence: the picked
    // ray points (with three of them), the articulator points, region notes,
    // arch curves, arches, the reference points of the current contour
    // tooth's record in segmentation state 3 and those of the selected or
    // current bracket tooth, the bracket, the motion appliance, the
    // cephalometry on the X-ray picture, the selected tooth or implant of a
    // segmented final set-up (Shift or Control), the X-ray image plane
    // handles. Kind and part are cleared first. The drag target is recorded
    // unless testOnly; the cephalometry, selected tooth, implant and image
    // plane hits are recorded always.
    bool PickDragTarget(float x, float y, const Math::Matrix& viewMatrix, int width, int height, bool testOnly);
    // The current measurement's and custom plane's points (measurements
    // shown), the analysis points, the guide lines and the macro item, then
    // the contour points of the segmentation (state below 3). With commit the
    // element kind is cleared first and a hit is recorded; a contour point
    // in mode 19 is removed, in mode 20 one is inserted there (mode back to 0).
    bool PickMeasurementElement(float x, float y, const Math::Matrix& viewMatrix, bool commit);
    // The tooth whose shown contour has the point nearest to (x, y) within
    // a press's reach, on the surface the ray hits (segmentation shown,
    // state below 3); -1 none.
    int32_t ContourToothAt(float x, float y, const Math::Matrix& viewMatrix) const;
    // The first point, of those placed whose object is shown, under (x, y):
    // its world point (its object's matrix) taken to the screen by the view,
    // z dropped; -1 none.
    int32_t PickPlacedPoint(const Math::GeometryObjectPoint* points, const bool* placed, size_t count, float x,
                            float y, const Math::Matrix& view) const;
    // The measurement's point hit test: a placed point of a visible
    // measurement kind with a point record; record: the measurement's state
    // becomes the coming drag's undo step. -1 none.
    int32_t PickMeasurementPoint(Measurements::Measurement* measurement, float x, float y, const Math::Matrix& view,
                                 bool record);
    // A handle of the custom plane under the pick ray (origin and direction,
    // model coordinates): a point i, the centroid (n, from two points on),
    // a ring of radius 5 about it (n + 2) or the normal's tip (n + 1). With
    // commit a hit is its own undo step and starts the plane drag (a ring
    // with its start angle); a miss ends it. The ring is cleared first.
    bool PickPlaneHandle(const Math::Matrix& viewMatrix, const Math::Point& rayOrigin, const Math::Point& rayDirection,
                         bool commit);
    // The handle of the selection under (x, y): 0 unless a handle display
    // flag (handleMode bits 1, 2, 4) is on, the movement is not locked,
    // fewer than three ray points exist, the selection may be moved and
    // neither arches nor brackets are shown. An object answers 1, 8, 2, 16,
    // 4 or 32 in that precedence (a dependent copy only 1, 16 and 4, by its
    // axis handles; movableOnly: only a movable object); a group 1, 2 or 4.
    uint32_t HitTestSelectionHandles(const Math::Matrix& viewMatrix, float x, float y, int32_t handleMode,
                                     bool movableOnly);
    // The current implant's handle under (x, y), 1, 2 or 4, with
    // "MoveAndRotateImplantsIn3DView" on, the implants not locked and a
    // shown implant display flag (handleMode bits 1 to 8); 0 otherwise.
    int HitTestImplantHandles(const Math::Matrix& viewMatrix, float x, float y, int32_t handleMode);
    // In mode 33 with a cephalometry on the X-ray picture: a soft-tissue
    // contour point within 1 gives line times 8; else with line a help line
    // end gives 8, without it a placed point gives 1; else 0.
    struct CephalometryPick
    {
        Math::Matrix view;
        float x = 0.0f;
        float y = 0.0f;
        int line = 0;
    };
    int PickCephalometryElement(const CephalometryPick& pick);
    // The model side of a new point pair is checked against the other side
    // ("Suspicious points"), the volume side in a comparison on the first
    // model; always true.
    bool CheckPointPairAfterPick();
    bool CheckPointPairAfterVolumePick();
    // The tooth contact label (kind 1) or the arch point (kind 2) under the
    // cursor while the segmentation's arch curve flags allow; (-1, 0) none.
    struct ArchElement
    {
        int32_t index = -1;
        int32_t kind = 0;
    };
    ArchElement& PickArchElement(ArchElement& out, float x, float y, const Math::Matrix& viewMatrix);
    // The held Control and Shift keys; the views set it.
    using ModifierKeysFunction = void (*)(bool& control, bool& shift);
    static void SetModifierKeysFunction(ModifierKeysFunction function);
    // Degrees of the screen point round the ring (8, 16, 32, the first bit
    // set) about centre; 0 for no ring.
    float GetRingAngle(const Math::Matrix& view, const Math::Point& screen, const Math::Point& centre,
                       int32_t ring) const;
    // The handle of X-ray image plane 0..3 under the cursor: 1, 2, 3; 0 none.
    int HitTestImagePlaneHandles(int plane, const Math::Matrix& viewMatrix, float x, float y);
    // Pixel width of a text in the views' overlay font; the views set it.
    // Without one every text is 0 wide.
    using TextWidthFunction = int (*)(const std::wstring& text);
    static void SetTextWidthFunction(TextWidthFunction function);
    static int TextWidthOf(const std::wstring& text);
    // The box of a text DrawTextAt writes, about its start, in the painting
    // view's device units (-1..1 across, y up): its width and how far it
    // reaches above and below the start. False while no view paints.
    using TextBoxFunction = bool (*)(const std::wstring& text, float& width, float& above, float& below);
    static void SetTextBoxFunction(TextBoxFunction function);
    static bool TextBoxOf(const std::wstring& text, float& width, float& above, float& below);
    // 1, 2 or 3 when the cursor lies on the arm of the given length that runs
    // from the point along -x, -y or -z (m takes model points to the screen).
    static int HitTestPointHandle(const Math::Matrix& m, const Math::Point& point, float x, float y, float length);
    // A point of the superimposition pairs whose object code lies in
    // [lowest, highest]: with commit one undo step and the pair-point drag.
    // With the comparison flag and a range over the secondary jaw, then the
    // volume side (PickVolumePoint).
    bool PickPairPoint(float x, float y, const Math::Matrix& viewMatrix, int32_t lowest, int32_t highest,
                       bool commit);
    // A marked object point (parameters.objectPoints) whose object code lies
    // in [lowest, highest]: with commit one undo step and the marked-point drag.
    bool PickMarkedPoint(float x, float y, const Math::Matrix& viewMatrix, int32_t lowest, int32_t highest,
                         bool commit);
    // A point of the volume side of the pairs, taken to the screen by the view
    // matrix only: with commit one undo step and the volume pair-point drag.
    bool PickVolumePoint(float x, float y, const Math::Matrix& viewMatrix, bool commit);
    DragTargetState dragTargets;

private:
    // The index of the first point of the list in [lowest, highest] under the cursor, -1 none.
    int HitObjectPointList(const std::vector<Math::GeometryObjectPoint>& points, float x, float y,
                           const Math::Matrix& viewMatrix, int32_t lowest, int32_t highest) const;
    // The parameter record as its own undo step, before a point drag.
    void RecordPickedPointDrag();
    // The nearest ray hit over the visible objects, from the distance given.
    float NearestVisibleObjectHit(float x, float y, const Math::Matrix& viewMatrix, float nearest) const;
    // A handle at this view depth under the cursor is drawn: no visible
    // object lies in front of it there.
    bool DrawnInFront(float x, float y, const Math::Matrix& viewMatrix, float depth) const;
    // Steps of PickDragTarget with several parts.
    bool PickCephalometryOnPicture(float x, float y, const Math::Matrix& viewMatrix);
    bool PickSelectedToothOrImplant(float x, float y, const Math::Matrix& viewMatrix);

public:

    // ---- STL export (in the meshprocessing library, geometry_export.cpp) ----

    // The visible objects (of visible groups) as one binary STL file, through
    // the progress receiver under "Exporting model..."; whether it was written.
    bool ExportVisibleObjects(const std::wstring& path);
    // The same export for the laboratory upload (export choices 3 and 1).
    bool ExportToUploadSTL(const std::wstring& path);
    // Every visible object as "<name>.stl" in the folder (ending in a
    // separator), named by ExportFileNames; false when a file failed.
    bool ExportVisibleObjectsSeperately(const std::wstring& folder);
    // File names for object names: separators, characters a file name cannot
    // hold and control characters become "_", as does every character of an
    // empty or dot-only name; a name met before (letter case aside) gets " (2)", " (3)", ...
    static std::vector<std::wstring> ExportFileNames(const std::vector<std::wstring>& names);

    // ---- Notifications (geometry_notifications.cpp) ----

    // From objects and groups, passed on to every GeometryObserver.
    void Repaint() override;            // GeometryRepaint, muted
    void ComponentsChanged() override;  // UpdateComponents, muted
    void ObjectsRepaint() override;     // GeometryObjectsRepaint, muted
    void LayersChanged() override;      // LayersChanged, muted
    void Modified() override;           // GeometryModified, never muted
    // Text requests of the painters, passed on unchanged and never muted.
    virtual void DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines,
                            int colour, int fontSize, int fillColour);
    void DrawTextAt(float x, float y, const std::wstring& text, int colour) override;
    virtual void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour);
    // The first observer's answer; 0 without observers.
    virtual int TextWidth(int value);

    // ---- Pictures, tab values and view requests (geometry_notifications.cpp) ----

    // From pictures: PicturesChanged, muted.
    void PicturesChanged() override;
    // Passed on unchanged and never muted.
    void TabValueChanged(int value) override;
    virtual void TabValueChanged2(int value);
    virtual void FloatingWindowsUpdate();
    // Requests to the views of the current layout, passed on unchanged and
    // muted. Angles in degrees; a zoom of 0 or less lets the view fit the
    // model; view indices 0 to 3. The views record their cameras into pSet
    // (or as their own undo step without one).
    virtual void SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                               History::HistorySet* pSet);
    virtual void SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                                     History::HistorySet* pSet);
    virtual void SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                      History::HistorySet* pSet);
    virtual void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet);
    virtual void SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet);
    // The first observer's answer; the values stay as given when none answers.
    virtual void GetViewCamera(Math::Point& centre, Math::Point& angles, float& zoom);
    virtual void ScaledViewRequest(int a, int b, int c);
    // The selected implant changed; muted.
    void SelectedImplantChanged(int index);

    // Named matrix sets: the owner part of every object, in list order.
    void GetOwners(std::vector<NamedMatrices::NamedMatricesOwner*>& owners) override;
    void NotifyUpdateComponents() override; // as ComponentsChanged
    void NotifyRepaint() override;          // as ObjectsRepaint
    void NotifyModified() override;         // as Modified

    // ---- Named matrix sets (geometry_namedmatrices.cpp) ----

    // A parameter snapshot goes into pSet (or a new set), the tooth contacts
    // are cleared and the manager's own operation runs with that set. Without
    // pSet the new set is one undo step, then Modified, ObjectsRepaint and
    // ComponentsChanged.
    void SetInitialMatrixSet(int32_t id, History::HistorySet* pSet) override;
    void SetCurrentMatrixSet(int32_t id, History::HistorySet* pSet) override;
    // Every tooth that is not a reference copy takes its stored matrix of the
    // set as its movement matrix; other objects stay. No undo, nothing sent,
    // the current set id is kept.
    void ShowMatrixSet(int32_t id) override;

    // ---- Tooth indices (geometry_toothindex.cpp), type codes and lookups (geometry_registry.cpp) ----

    // Type code of a tooth index 0..31 (other values are not valid input).
    static int32_t GetObjectTypeOfTooth(int32_t toothIndex);
    // Tooth index of a tooth code by code / 256 (low byte ignored); kNoTooth otherwise.
    static int32_t GetToothNumberIndex(int32_t typeCode);
    // One more than the largest code in use (codes of -1 ignored), at least 0x20001.
    int32_t GetFreeObjectId() const;
    // Below 0x20000: the first free code from code up to the end of its block
    // of 256; else, or with the block full, GetFreeObjectId.
    int32_t GetFreeObjectIdNear(int32_t code) const;
    // The first object with the code, or null.
    GeometryObject* GetGeometryObjectOfType(int32_t typeCode) const;
    // The group with the id, or null.
    GeometryGroup* GetGeometryGroup(int32_t groupId) const;
    // A new empty group of this document, observed by it, at the end of the
    // group list; no undo record.
    GeometryGroup* AddGeometryGroup();
    // The objects whose group id is the id, in list order.
    std::vector<GeometryObject*> GetGeometryObjectsOfParent(int32_t groupId) const;
    // The objects whose group id is the id (list order), then the groups whose
    // group id is the id (group-list order).
    std::vector<Moveable*> GetMoveablesOfGroup(int32_t groupId) const;
    // The outermost group that holds the item (the item itself when in no
    // group); never null for an item. A chain of group ids that returns to a
    // group already passed (ids from a file) ends there.
    Moveable* GetRootItem(Moveable* item) const;
    // The group id of the root when it is a group, else the item's own group id.
    int32_t GetRootGroupId(Moveable* item) const;
    // Copies the group with the id and each enclosing group, innermost first,
    // with fresh ids and colours, each copy in the next one; appends them
    // and returns the list.
    std::vector<GeometryGroup*>& DuplicateGroupChain(std::vector<GeometryGroup*>& copies, int32_t groupId);
    // The region note of the key, or null.
    Notes::RegionNote* GetRegion(uint8_t key) const;
    // The bracket record of a tooth code (type code -> tooth index -> record);
    // null when the code is no tooth or the map has no entry.
    Brackets::Bracket* GetBracketOfType(int32_t typeCode) const;
    // The selection: an object (flag set, id its type code) or a group (flag
    // clear, id its group id).
    void GetCurrentObjectId(bool& isObject, int32_t& id) const;
    // Either manipulation mode is on.
    bool GetManipulationActive() const;
    // The segmentation state is 5.
    bool IsSegmented() const;

    // ---- Lookups and bulk operations (geometry_queries.cpp) ----

    // The object of the tooth's code; without one the jaw model of the
    // tooth's jaw, else that jaw's gingiva; null for an index outside 0..31.
    GeometryObject* GetGeometryObjectOfTooth(int32_t toothIndex) const;
    // Whether some object has a maxilla code, and some a mandible code.
    void GetJawsWithObjects(bool& upper, bool& lower) const;
    // The plane at the index of the custom plane list, or null.
    Measurements::CustomPlane* GetCustomPlane(int32_t index) const;
    // The plane's index in the list; false and -1 when it is not listed.
    bool GetCustomPlaneIndex(const Measurements::CustomPlane* plane, int32_t& index) const;
    Selection* GetSelection() const { return selection.get(); }
    // The implant at the parameter record's selected index, or null.
    Implants::Implant* GetSelectedImplant() const;
    // The region notes by key.
    std::map<uint8_t, Notes::RegionNote>& GetNotes() { return regions; }
    // Ascending type codes; objects of equal code keep their order.
    void SortGeometryObjects();
    // One undo step: every object in no group is recorded and shown when
    // low <= code <= high, else hidden; grouped objects keep their flag.
    // Nothing recorded: no step, nothing sent; else Modified, Repaint and
    // ComponentsChanged.
    void ShowObjectsInCodeRange(int32_t low, int32_t high);
    // Every object's region colouring becomes the flag, its plain colouring the opposite.
    void UseRegionColors(bool regionColors);
    // Every object's saved visibility becomes its visible flag.
    void ValidateObjects();
    // Recomputes every object's handle axes.
    void CalculateObjectAxes();
    // Moves every object of the other document, in its order, to the end of
    // this one (observed by and owned by this document), each recorded as an
    // added object in one undo step (none when nothing moved); then sorts.
    // Nothing for null or this document itself.
    void TakeObjectsFrom(Geometry* other);
    // Takes the other model's objects in place of its own objects of the same
    // type codes, as one undo step (none when nothing moved); the other model
    // is left without objects; then sorts.
    void TakeOverModel(Geometry& other);

    // ---- Poses and bound boxes (geometry_queries.cpp) ----

    // m x indirect matrix x transform of the lower jaw model (0x10000, else
    // the lower gingiva 0x10700); m itself when neither exists.
    Math::Matrix GetTransformOfMandible(const Math::Matrix& m) const;
    // The upper-left 3 x 3 of the first lower gingiva's movement matrix, the
    // rest identity; identity without one.
    Math::Matrix GetBaseObjectRotation() const;
    // The point under its object's GetGeometryObjectMatrix; false when no
    // object has the point's code.
    bool GetObjectPoint(const Math::GeometryObjectPoint& point, Math::Point& world) const;
    // Euler angles (degrees) and translation of global matrix x the object's
    // movement matrix; false for null.
    bool GetObjectPose(const GeometryObject* object, Math::Point& angles, Math::Point& translation) const;
    // The pose of the first object whose root is the group, when every such
    // object has that pose within 0.001 in each of the six values; false when
    // none has the group as root or one differs.
    bool GetGroupPose(const GeometryGroup* group, Math::Point& angles, Math::Point& translation) const;
    // The corners of the bound boxes of the objects whose code lies in
    // [first, last] (compared unsigned), each under its object matrix; count:
    // the objects taken. The zero box when none is taken.
    Math::Box GetBoundBoxOfCodeRange(uint32_t first, uint32_t last, int& count) const;
    // As above over every object (codes of -1 left out while no object is a
    // reference copy); a reference copy takes its reference's bound box.
    Math::Box GetModelBoundBox() const;
    // Every object's bound box in its own coordinates, a reference copy
    // taking its reference's; the zero box without objects.
    Math::Box GetLocalBoundBox() const;

    // ---- Matrices (geometry_matrices.cpp) ----

    // Identity for -1 or an unknown code; else the object's indirect matrix
    // (all components) x global matrix x the object's transform.
    Math::Matrix GetGeometryObjectMatrix(int32_t typeCode) const override;
    // As above; visible: true for -1, false for an unknown code, else the object's visibility.
    Math::Matrix GetGeometryObjectMatrix(int32_t typeCode, bool& visible) const;
    // Global matrix x the object's transform; identity for -1 or an unknown code.
    Math::Matrix GetGeometryObjectMatrixWithoutIndirect(int32_t typeCode) const;
    // Global matrix x the item's transform; identity for null.
    Math::Matrix GetItemMatrix(const Moveable* item) const;
    // The movement matrix of the first lower jaw model or lower gingiva object; identity without one.
    Math::Matrix GetBaseObjectMatrix() const;
    // Carries this model's superimposition points onto the other side's;
    // identity while either list is empty.
    Math::Matrix GetSuperimpositionMatrix() const;
    // While set, the objects' indirect matrices include the superimposition
    // matrix. A display byte of the views: no undo; a change repaints.
    void SetSuperimpositionActive(bool active);
    bool IsSuperimpositionActive() const { return display.superimpositionActive; }
    // The matrix of the parameter record that places the whole model (also the scene matrix).
    const Math::Matrix& GetGlobalMatrix() const override { return parameters.globalMatrix; }
    Geometry* GetOwnerDocument() override { return this; }

    // ---- Display flags and articulator values (geometry_display.cpp) ----

    // Changed value: stored, then objects repaint and components.
    void ShowArches(bool shown);
    // Stored always, then repaint and components.
    void ShowBrackets(int32_t value);
    bool IsArchesShown() const { return display.archesShown; }
    int32_t GetBracketsShown() const { return display.bracketsShown; }
    // The recorded jaw motion; null when none was imported.
    Zebris::Zebris* GetVirtualArticulator() const;
    int32_t GetArticulatorMovement() const;
    int32_t GetArticulatorFrame() const;
    float GetRotationAroundCondyles() const;
    float GetRotationAroundLeftCondyle() const;
    float GetRotationAroundRightCondyle() const;
    float GetRightCondyleEminenceAngle() const;
    float GetLeftCondyleEminenceAngle() const;
    float GetArticulatorProtrusion() const;

    // ---- Parameters and display state (geometry_display.cpp) ----

    // The model name of the parameter record and the description; no undo, no notification.
    void SetGeometryName(const std::wstring& name);
    std::wstring GetGeometryName() const;
    void SetGeometryDescription(const std::wstring& description);
    std::wstring GetGeometryDescription() const;
    // An equal value does nothing. Else the parameter record goes to the
    // history as one undo step, the value is stored, then components changed
    // and objects repaint.
    void SetPickSide(int32_t side);
    int32_t GetPickSide() const;
    void SetOcclusalSlabFilter(bool on);
    bool GetOcclusalSlabFilter() const;
    // As above; switched off (changed or not) every tooth that is not a
    // reference copy goes back to white without undo.
    void SetCollisionHighlight(bool on);
    bool GetCollisionHighlight() const;
    // An equal value does nothing. Else the parameter record is recorded into
    // pSet, or as its own undo step without one; the value is stored; objects
    // repaint and components changed.
    void SetPrintOption(bool on, History::HistorySet* pSet);
    bool GetPrintOption() const;
    // Always one undo step of the parameter record, also for an equal value.
    void SetOcclusionOption(bool on);
    bool GetOcclusionOption() const;
    // Tab flags. A changed value is stored and told (an equal one does
    // nothing); ShowMotion only stores.
    void ShowMeasurements(bool first, bool second);
    void ShowTeethAnalyses(bool shown);
    void ShowSegmentation(bool shown);
    void ShowVirtualArticulator(bool shown);
    void ShowMotion(bool shown);
    // A change switches every object to region colouring before the views are told.
    void ShowNotes(bool shown);
    // Switches the implant body display on whatever the value, and notifies.
    void ShowImplants(bool shown);
    // Every implant generated again (the safety zone takes the size of the
    // settings), then the objects repaint.
    void RefreshImplants();
    // Stored always. applyToViews: the six views show the jaw models exactly
    // while cephalometry is hidden, recorded into pSet (or one undo step of
    // its own). Then repaint and components changed.
    void ShowCephalometry(bool shown, bool applyToViews, History::HistorySet* pSet);
    bool IsMeasurementsShown(int which) const;
    bool IsTeethAnalysesShown() const { return display.analysesShown; }
    bool IsSegmentationShown() const { return display.segmentationShown; }
    bool IsVirtualArticulatorShown() const { return display.virtualArticulatorShown; }
    bool IsMotionShown() const { return display.motionShown; }
    bool IsNotesShown() const { return display.notesShown; }
    bool IsCephalometryShown() const { return display.cephalometryShown; }
    // The lower gingiva (0x10700), then the upper one (0x700): the first
    // object of the code, when visible and its alpha differs. record: both
    // changes are one undo step.
    void SetTransparency(float alpha, bool record);
    // Every tooth that is not a reference copy and is not white (1, 1, 1, 1)
    // becomes white, without undo.
    void ResetTeethColors();
    // Every object's colour through GeometryObject::SetColor with the set,
    // then plain colouring for every object.
    void SetAllObjectsColor(const Math::Color& color, History::HistorySet* pSet);
    // Nothing for an index outside the implant list or already selected.
    // Else the parameter record into pSet, or as its own undo step followed
    // by objects repaint and components changed; then SelectedImplantChanged.
    void SelectImplant(int32_t index, History::HistorySet* pSet);
    // One undo step: every hidden group, and every hidden object in no group,
    // is recorded and shown (objects in groups keep their flag). Nothing
    // hidden: no step. Then modified, components changed, objects repaint.
    void ShowAllObjects();
    // Plain values, no undo, no notification.
    void SetActiveTool(int32_t tool);
    int32_t GetActiveTool() const { return display.activeTool; }
    void SetGridShown(bool shown);
    bool IsGridShown() const { return display.gridShown; }
    void SetRenderOptions(bool upperJaw, bool lowerJaw);
    // Jaw flags of a view that shows one jaw only: both jaws when the model
    // has no object of that jaw (a scan of the other jaw alone).
    void KeepPresentJawShown(bool& upperJaw, bool& lowerJaw) const;
    void SetRenderFlag(bool on);
    void SetToothMeasuring(bool on);
    bool IsToothMeasuring() const { return display.toothMeasuring; }
    // Stores the segmentation-tab display byte of the parameter record; repaint.
    void SetSegmentationTabShown(bool shown);
    bool IsSegmentationTabShown() const;
    // The X-ray picture texture is rebuilt before the next paint.
    void MarkForTextureRefresh();
    // Stored; objects repaint and components changed.
    void SetPaintFlag(bool on);
    void SetCaptionFlag(bool on);
    // The segmentation method byte: true manual.
    bool GetSegmentationOption() const;
    // The third word of the set-up step record.
    int32_t GetSetupRecordValue() const;
    // The hide-bases display switch. A changed value is one undo step of the
    // parameter record; objects repaint and components changed.
    void SetHideBases(bool hide);
    bool AreBasesHidden() const;
    // The side of the model hidden from view: 0 none, 1 left, 2 right. A
    // changed value is one undo step of the parameter record; objects
    // repaint and components changed.
    int32_t GetHiddenSide() const;
    void SetHiddenSide(int32_t side);

    // ---- Set-up stage and step (geometry_setupsteps.cpp) ----
    // 0 the initial positions, 1000 the planned ones. The stage is the stored
    // step of every tooth, the step the current one of the previewed tooth;
    // SetSetupStage sets both. With record one undo step holds the parameter
    // record and the step record, and an occlusion display ends. The jaw
    // objects follow the teeth; the tooth contacts are cleared.
    void SetSetupStage(int32_t step, bool record);
    void SetSetupStep(int32_t step, bool record);
    int32_t GetSetupStage() const;
    int32_t GetSetupStep() const;
    // Whether either jaw's aligner step list holds a step.
    bool HasAlignerData() const;
    // The movement of every tooth with a bracket record from its start
    // position to the current set-up stage: the largest distance of its tooth
    // points (mm) and the smallest dot product of its axis plane normals,
    // taken over each jaw and over the selected object (dot 0 when nothing
    // was measured). Each tooth's largest distance and angle (degrees) go to
    // the movement ranges of the gap labels.
    struct SetupMovementRange
    {
        float largestDistance = 0.0f;
        float smallestDot = 0.0f;
    };
    void GetSetupMovementRanges(SetupMovementRange& upper, SetupMovementRange& lower, SetupMovementRange& selected);

    // ---- Tooth contours and segmentation (geometry_segmentation.cpp) ----
    // The segmentation wizard's state (0..5) and step (0..8) live in the
    // parameter record, so undo of any step restores state, step, contour
    // tooth, axis tooth and interaction mode together.

    // The contour of the tooth index, or null; no entry is added.
    Contours::ToothContour* GetContourOfTooth(int32_t toothIndex) const;
    Contours::ToothContour* GetContour(int32_t toothIndex) const;
    // The contour of the tooth of a type code, or null.
    Contours::ToothContour* GetContourOfType(int32_t typeCode) const;
    // The tooth index of the type code when the map holds its contour, else 0.
    int32_t GetContourToothIndex(int32_t typeCode) const;
    // The tooth index of a tooth type code (the contour and bracket maps'
    // rule); jaw models and gingiva give negative values.
    static int32_t ToothIndexOfTypeCode(int32_t typeCode);
    static bool IsUpperToothIndex(int32_t toothIndex) { return toothIndex >= 0 && toothIndex <= 15; }
    static bool IsLowerToothIndex(int32_t toothIndex) { return toothIndex >= 16 && toothIndex <= 31; }
    int32_t GetSegmentationState() const;
    int32_t GetCurrentSegmentationStep() const;
    int32_t GetConeSize() const;
    bool GetShowArchesOption() const;
    bool GetCalculatePenetration() const;
    // Attachment kinds 1 classic, 2 recessed, 3 other.
    bool IsAttachmentKindDisabled(int kind) const;
    int32_t GetFocusedTooth() const { return focusedTooth; }
    bool IsContourTabVisible() const { return contourTabVisible; }
    // With a set, a parameter snapshot into it first; then the state.
    void SetSegmentationState(int32_t state, History::HistorySet* pSet);
    // The step's preset of state, jaws, view and tooth selection, recorded
    // into the set (or one own step: components changed, repaint).
    void SetCurrentSegmentationStep(int32_t step, History::HistorySet* pSet);
    // The contour tooth (interaction mode 23, or 0 when its contour is
    // accepted; no axis tooth) and its jaw shown alone; own step: objects
    // repaint, components changed.
    void SelectContourTooth(int32_t toothIndex, History::HistorySet* pSet);
    // The axis tooth and its jaw shown alone; from state 4 on no contour
    // tooth and mode 0.
    void SelectAxisTooth(int32_t toothIndex, History::HistorySet* pSet);
    // The order the segmentation visits the teeth, by state and step.
    void RebuildContourOrder();
    // The next tooth of the active tool's list (1 brackets, 3 contours).
    void StepToNextTooth();
    // Removes the contour tooth's points with undo and selects it again.
    void ClearContourOfContourTooth();
    // One undo step of the parameter record (the set is not used); modified.
    void SetSegmentationMethod(uint8_t method, History::HistorySet* pSet);
    // Clamped to 0..10; one undo step only with commit; the settings'
    // default cone size takes the size as given.
    void SetConeSize(int32_t size, bool commit);
    // The faces and vertices of the jaw's model objects, one after the
    // other; later objects' faces are shifted by the vertices before them.
    void CollectJawMesh(bool upper, std::vector<MeshFace>& faces, std::vector<JawMeshVertex>& vertices) const;
    // Display switches of the segmentation tab.
    void ShowOnlySelectedTooth(bool on, bool record, History::HistorySet* pSet);
    void ShowToothContoursOnly(bool on);
    void ShowGingiva(bool visible, bool commit);
    void SetContourTabVisible(bool visible);
    void SetCalculatePenetration(bool on);
    void SetShowArchesOption(bool on);
    void SetToothAxisEditing(bool on, History::HistorySet* pSet);
    void SetFocusedTooth(int32_t toothIndex);
    // The launchers of the contour job (in the meshprocessing library,
    // geometry_segmentation_launchers.cpp).
    bool AnalyseModel();
    void SearchContours(History::HistorySet* pSet);
    bool Recontour(History::HistorySet* pSet, bool commitJobSet);
    // Clips the teeth and adds their cones as one undo step; on failure the
    // wizard goes back to the first failed tooth's contour.
    bool FinishSegmentation(std::wstring& failedText, History::HistorySet* pSet);
    // The contour job run with the add-cones option ("Adding cones..."):
    // false with the failed teeth's names and indices as SegmentTeeth.
    bool AddTeethCones(History::HistorySet* pSet, std::wstring& failedText, std::vector<int32_t>& failedTeeth);
    // The two jobs FinishSegmentation runs: the clipping, then the cones.
    struct SegmentationLaunchers
    {
        using Launcher = std::function<bool(History::HistorySet*, std::wstring&, std::vector<int32_t>&)>;
        Launcher clipTeeth;
        Launcher addCones;
    };
    // FinishSegmentation with the given jobs (geometry_segmentation.cpp).
    bool FinishSegmentationWith(const SegmentationLaunchers& launchers, std::wstring& failedText,
                                History::HistorySet* pSet);

    // ---- Appliances on teeth (geometry_appliances.cpp) ----
    // Lookups never add a record: a tooth without one gives null.
    Brackets::Bracket* GetBracketOfTooth(int32_t toothIndex) const;
    Brackets::Bracket* GetToothBracket(int32_t toothIndex) const;
    // The tooth index of the code when the bracket map holds it, else 0.
    int32_t GetBracketToothIndex(int32_t typeCode) const;
    int32_t GetBracketCount() const { return static_cast<int32_t>(brackets.size()); }
    int32_t GetSelectedBracketTooth() const { return parameters.currentToothObject; }
    // The teeth whose record has all four reference points, in the visiting
    // order of the contours (18 to 11, 21 to 28, 38 to 31, 41 to 48).
    void RebuildBracketOrder();
    // The tooth's bracket becomes the edited one: one undo step with its jaw
    // shown alone (and the views turned to it with AutoRotateModelBracket).
    // Nothing for 99999, the selected tooth or a tooth without a record.
    void SelectBracketTooth(int32_t toothIndex);
    // The tooth after the selected one in the bracket order (cyclic).
    void StepToNextBracketTooth();
    // The secondary and main views turned to the tooth, recorded into the set.
    void TurnViewsToBracketTooth(int32_t toothIndex, History::HistorySet* pSet);
    // The tooth's bracket record, made when it has none; a first molar's
    // motion appliance record is made with it.
    Brackets::Bracket& AddToothRecords(int32_t toothIndex);
    // The used brackets and motion appliances placed again on their teeth from
    // their records (after a study is read: the placed state is not stored).
    void PlaceAppliancesFromRecords();
    // The brackets display byte; only on a segmented model. While a
    // segmentation step 1..7 is open that step is returned and nothing
    // changes; otherwise 0.
    int32_t SetWireBracketsMode(bool on, bool record, History::HistorySet* pSet);
    bool GetWireBracketsMode() const { return parameters.setupDisplayBytes[1]; }
    // The bytes that keep new or selected attachments of kind 1, 2 or 3 from
    // being selected; a changed byte is one undo step.
    void SetAttachmentsDisabled(bool disabled);
    void SetNegativeAttachmentsDisabled(bool disabled);
    void SetOtherAttachmentsDisabled(bool disabled);
    // The type code and name of the next attachment of the tooth.
    static int32_t NextAttachmentTypeCode(GeometryObject& tooth);
    static std::wstring NextAttachmentName(GeometryObject& tooth);
    // Teeth in the order the Tab key steps through their brackets.
    std::vector<int32_t> bracketOrder;

    // ---- Arch fitting, soft tissue and pivot points (geometry_archfitting.cpp) ----
    // The wire ends of both arches at the first molars, from their bracket
    // records (no undo); a jaw missing a record or tooth keeps its ends.
    void CalculateBeginEndShape();
    // Nothing without an arch or a set, or when it is current.
    void SetCurrentArch(Arches::Arch* arch, History::HistorySet* pSet);
    // The arch of the jaw becomes current, the jaw shown alone and the view
    // turned to it: one undo step, none when it is current already.
    void SelectArchJaw(bool upper);
    bool IsCurrentArchMaxilla() const;
    bool IsMaxillaArchCurrent() const { return IsCurrentArchMaxilla(); }
    // The maxilla (true) or mandible arch becomes current in one undo step,
    // then components changed and objects repaint; nothing when it is current.
    void SetMaxillaArchCurrent(bool maxilla);
    // A changed switch is one undo step; on, the gingiva follow the teeth,
    // off, they return to their scanned shape.
    void SetSoftTissueSimulation(bool on);
    // Every object's second pivot point (teeth from their bracket records)
    // and every group's averaged one; one undo step.
    // Recorded into the set when one is given, else its own undo step.
    void UseSecondPivotPoint(bool use, History::HistorySet* pSet = nullptr);
    bool IsSecondPivotPointUsed() const;

    // ---- Articulator and X-ray placement values (geometry_articulator.cpp) ----
    // With record the change is undoable; the articulator family ends an
    // occlusion display and raises the articulator-active byte.
    void SetArticulatorFrame(int32_t frame, bool record);
    bool SetArticulatorMovement(int32_t movement, bool record);
    void SetArticulatorProtrusion(float value, bool record);
    void SetRotationAroundCondyles(float value, bool record);
    void SetRotationAroundLeftCondyle(float value, bool record);
    void SetRotationAroundRightCondyle(float value, bool record);
    void SetLeftCondyleEminenceAngle(float value, bool record);
    void SetRightCondyleEminenceAngle(float value, bool record);
    bool IsArticulatorActive() const { return articulatorActive; }
    // Changes within 0.001 of the stored value are ignored.
    void SetXRayPositionY(float value, bool record);
    void SetXRayPositionZ(float value, bool record);
    void SetXRayRotation(float value, bool record);
    void SetFrontXRayPositionX(float value, bool record);
    void SetFrontXRayPositionY(float value, bool record);
    void SetFrontXRayPositionZ(float value, bool record);
    void SetFrontXRayRotation(float value, bool record);
    // -1 none; 0 when unchanged, else the index.
    int32_t SetFrontXRayIndex(int32_t index, bool record);
    // 1 about the left condyle, 2 about the right; 0 when unchanged.
    int32_t SetVirtualArticulatorCondyle(int32_t mode, History::HistorySet* pSet, bool record);
    // Groups first, then objects; the current selection records nothing.
    void SelectItemByIndex(int32_t index);
    // The tooth whose arch value the stripping between two teeth raises.
    static int32_t StrippingMovingTooth(int32_t from, int32_t to);
    // The 1-based position of the stage in the step list (0 absent) and its size.
    void GetSetupStepPosition(int32_t& position, int32_t& count) const;
    // The stage becomes the first step above it (the last, or 0 without steps).
    void NextRequiredSetupStep();
    // The set-up steps within the maximum distance and rotation per step,
    // on the progress; on success one undo step replaces the step list
    // (meshprocessing/geometry_setupsteps_launcher.cpp).
    bool CalculateSetupSteps();
    void SetRequiredMaxDistance(float value, bool record);
    void SetRequiredMaxRotation(float value, bool record);
    bool articulatorActive = false;

    // ---- Object transformation commands (geometry_transforms.cpp) ----
    // The selection is the selected object (object selection) or the selected
    // group; a group's objects are those whose outermost group it is. G is the
    // global matrix. Each command is one undo step (with a parameter snapshot)
    // and sends ComponentsChanged and ObjectsRepaint.

    // Bakes G x transform of the selected object (of each object of the
    // selected group) into its vertices, sets its movement to inverse(G) and
    // its scale matrix to the identity; the object is drawn where it was, and
    // so are the objects placed through it (lower-jaw parts on a baked lower
    // jaw model, copies on a baked tooth; attachments placed by their bracket
    // frame are neither baked nor kept). Switches the occlusion display off;
    // Modified.
    void ApplyTransformations();
    // The same for every object.
    void ApplyTransformationsOnAll();
    // Resets every object of the group to inverse(G). False for null.
    bool ResetGroupTransformations(GeometryGroup* group);
    // Returns the object to its model position: the lower jaw model or lower
    // gingiva takes every lower-jaw object along; another lower-jaw object
    // follows the lower jaw model (or gingiva) again. False for null.
    bool ResetObjectTransformations(GeometryObject* object);
    // Places the selection by the typed angles (degrees about x, y, z) and
    // translation: V = T(translation) Rz Ry Rx. pivot: V acts about the
    // current pivot point (an object: in its axis frame); else the new
    // movement becomes V x inverse(G). record clear continues the step of the
    // previous call while that step is still the newest (else it makes one).
    // Clears the tooth contacts.
    void SetSelectionTransformValues(float angleX, float angleY, float angleZ, const Math::Point& translation,
                                     bool pivot, bool record);
    // The object's current transform becomes its matrix in named matrix set
    // 1, as one undo step; Modified. Nothing for null.
    void SetInitialPosition(GeometryObject* object);
    // Moves the lower jaw model (first of code 0x10000) 1 mm along +x unless it
    // collides with the upper jaw model (first of code 0). A run of calls with
    // no other undo step between them is one undo step. Returns whether the
    // models collided; false when either is missing.
    bool MoveUpToFirstContact();
    // Moves the selection by inverse(G) x delta x G (delta in scene
    // coordinates), not while the selected item is locked or three plane
    // points exist. record clear continues the previous call's step as
    // SetSelectionTransformValues does. Clears the tooth contacts.
    void NudgeSelection(const Math::Matrix& delta, bool record);
    // The two meshes, each placed by indirect x G x its transform, have an
    // intersecting pair of triangles (geometry_collision.cpp). False for null.
    bool IsObjectsColliding(GeometryObject* a, GeometryObject* b);
    // While the occlusion display is on and a set is given: an occlusion
    // refresh entry into it (recompute in occlusion mode 1, else repaint).
    void AddToHistoryParameters(History::HistorySet* pSet);
    // A snapshot of the parameter record into pSet, or as its own undo step
    // without one.
    void RecordParameters(History::HistorySet* pSet);

    // ---- Interaction modes, picks and selection (geometry_interaction.cpp) ----

    // A parameter snapshot into pSet (or its own undo step), the picked-point
    // lists emptied, the mode stored (the articulator display byte cleared
    // unless the mode is 35); Repaint, ObjectsRepaint, ComponentsChanged.
    void SetPickingMode(int32_t mode, History::HistorySet* pSet);
    // Toggles: one undo step each; the mode, or 0 when it was already on.
    void TogglePointToPointTool();        // 7
    void ToggleSegmentTool();             // 8
    void SetSegmentAreaMeasurementMode(); // 9
    void ToggleAngleTool();               // 10
    void TogglePointToPlaneTool();        // 11
    void ToggleSagittalPlaneTool();       // 12
    void ToggleFrontalPlaneTool();        // 13
    void ToggleHorizontalPlaneTool();     // 14
    void SetGuideLineMode();              // 22
    void ToggleReferencePointTool();      // 25
    // Modes 17 and 18: also the overbite/overjet picking state 0, the front
    // camera and both jaws shown, in the same undo step.
    void ToggleOverbiteTool();
    void ToggleOverjetTool();
    // Plain entries (one undo step each): mode 3 with the articulator display
    // byte, 6, 27 (the selected object becomes the nerve object), 30.
    void StartCondylePicking();
    void StartSplitObject();
    void StartNerveObjectPoints();
    void StartIntraoralPoints();
    // Mode 33.
    bool GetImagePickingMode() const;
    // Either measurement flag, analyses, segmentation or notes shown, the
    // polygon tool on, or mode 31: the view hit-tests editable points.
    bool AreEditablePointsShown() const;
    // The view runs its hover highlighting only while this holds.
    bool HasHoverTargets() const;
    bool IsTeethDistancesDisplayOn() const;
    bool IsRayHandleGrabbed() const;
    int32_t GetPickedHandleMask() const;
    // Marked points of the selected object; 0 for a group or none.
    int32_t GetSelectedObjectPointCount() const;
    // Visible objects and groups in no group or in the top-level group.
    int32_t CountVisibleTopLevelItems() const;
    // Selects an object by type code (isObject) or a group by id; the same
    // selection again returns 0 and records nothing, else 1 after a snapshot
    // into pSet (or its own undo step).
    int32_t SetCurrentObjectId(int32_t id, bool isObject, History::HistorySet* pSet);
    // The click selection: an object (its outermost group when grouped) as
    // one undo step, or a group id directly. Always false.
    bool SelectItemById(int32_t id);
    // Stores the first manipulation byte; Repaint, ObjectsRepaint.
    void SetTransformMode(bool on);
    // The nearest hit on visible objects whose code lies in [firstType,
    // lastType] (unsigned), accepted by IsInsidePickRegion; false while
    // motion, brackets or arches are shown.
    bool PickOnObjects(float x, float y, const Math::Matrix& viewMatrix, Math::GeometryObjectPoint& point,
                       uint32_t firstType, uint32_t lastType);
    // The occlusal slab and side filters on a point under the matrix.
    bool IsInsidePickRegion(const Math::Point& point, const Math::Matrix& matrix) const;
    // IsInsidePickRegion under the matrix as a pick filter; empty without a
    // side or the slab, when every hit is inside and a pick takes the
    // nearest crossing without a filter to ask.
    std::function<bool(uint32_t face, const Math::Point& hit)> PickRegionFilter(const Math::Matrix& matrix) const;
    // Picture and plane picks; false while IsPickingEnabled is false.
    bool PickPoint(float x, float y, const Math::Matrix& viewMatrix, Math::GeometryObjectPoint& point);
    // A ring of the selection's handles is under (x, y).
    bool HitTestSelectionHandles(const Math::Matrix& viewMatrix, float x, float y);
    // The tooth becomes the current bracket tooth, or none when it was; one undo step.
    void ClickBracketTooth(int32_t tooth);
    // The bytes the views and the modes set.
    GeometryInteractionState interaction;

    // ---- Occlusion and collision jobs (geometry_occlusion.cpp) ----

    // Kind 3: the signed distance of every jaw vertex (codes up to 0x20000)
    // to the other jaw in its colour's alpha (10 when none within 1.5 mm),
    // coloured by the occlusion table; objects above 0x20000 white. Only the
    // objects of the recompute set are recomputed unless it is empty.
    void ThreadCalculateOcclusion();
    // Kind 4: the colliding triangles of every pair of teeth (not of one
    // group) red, the rest of every object white; counts the triangles.
    void ThreadCalculateCollisions();
    // Run job 3 ("Calculating occlusion..."), after emptying the recompute set or not.
    void UpdateOcclusion();
    void PartialUpdateOcclusion();
    // Shown occlusion (mode 1) only: job 3 inline at once, then Repaint and ComponentsChanged.
    void UpdateOcclusionNow();
    // Job 4 ("Calculating collisions...").
    void UpdateCollisions();
    // Switches the occlusion display (mode 1) on or off with undo into pSet or
    // an own step; notifies only without pSet.
    void CalculateOcclusion(bool show, History::HistorySet* pSet);
    // Switches the collision display (mode 2); always its own step and notifies.
    void CalculateCollisions(bool show);
    // For the occlusion print page: the occlusion job runs unless the
    // distances are shown already, and the occlusion display is switched on;
    // the display as it was is kept for EndOcclusionPrint. No undo
    // (geometry_occlusionprint.cpp).
    void PrepareOcclusionPrint();
    // The contacts between neighbouring teeth anew (the parameter record's
    // tooth contacts), as one undo step (geometry_toothcontacts.cpp).
    void CalculateToothContacts();
    // The occlusion display as it was before PrepareOcclusionPrint; nothing
    // without a prepared print.
    void EndOcclusionPrint();
    // The automatic occlusion update flag; a change is one undo step that
    // also shows or clears the occlusion.
    void SetAutomaticOcclusionUpdate(bool on);
    // The other teeth of the tooth's jaw whose bound boxes meet its own; empty
    // for a missing, grouped or copied tooth or one that is no tooth.
    std::vector<GeometryObject*> GetCollidingTeeth(int32_t typeCode) const;
    // Indirect x global x transform of the object.
    Math::Matrix GetOcclusionWorldMatrix(const GeometryObject* object) const;
    // Triangles of the last collision job (2 per intersecting pair of faces).
    int32_t collisionTriangleCount = 0;

    // ---- Collision highlighting (geometry_collisionhighlight.cpp) ----
    // Display state only, no undo. With the collision option off every tooth
    // turns white and every group takes its base colour back.

    // The teeth colliding with the moved tooth turn red (1 - the change of
    // their distance since first contact), black beyond 0.99 mm or when the
    // overlap passes a centre; teeth apart turn white.
    void HighlightCollisionsOfObject(GeometryObject* moved);
    // The same for the objects of a group and of its child groups. Returns 0.
    int32_t HighlightCollisionsOfGroup(int32_t groupId);
    // HighlightCollisionsOfObject with the selected object (none for a group).
    void UpdateSelectedToothCollisions();

    // ---- Mouse dragging (geometry_drag.cpp) ----

    // One move of the current drag (kinds 1 to 11, 14 to 17); movement in model
    // coordinates; the first move records the drag's one undo step. Repaint.
    void DragStep(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                  const Math::Vector& movement, bool firstMove);
    // 0 while no drag runs, else the drag kind.
    int32_t IsDragging() const;
    // Kinds 9 and 11 once the mouse is picked on the X-ray plane: the
    // current cephalometric point (mode 33: the soft-tissue point of the drag
    // line and element; mode 34: nothing) or the help line end goes to the
    // hit. The first move that reaches the picture records the drag's one
    // undo step into the pending set of the press.
    void DragCephalometryOnPicture(const Math::GeometryObjectPoint& hit);
    // The type code and those of the objects of the other jaw whose placed
    // bound boxes overlap the object's.
    std::set<int32_t> GetOverlappingTypeCodes(int32_t typeCode) const;
    // The objects and groups at the top level or of the group, recorded for
    // the drag that follows; they join its undo step.
    void RecordItemsBeforeDrag(int32_t groupId);
    // Alpha of the first lower (0x10700) and upper (0x700) gingiva; 1 without.
    void GetGingivaTransparency(float& lower, float& upper) const;
    void SetGingivaTransparency(float lower, float upper, bool record);
    // Ends the drag; an object drag with the kept occlusion recomputes it for the moved object.
    void EndDrag();
    // A pending drag set that no move used is dropped.
    void CommitPendingHistory();
    GeometryDragState drag;

    // ---- Face brush (geometry_brush.cpp) ----

    // In interaction mode 31 the brush's pending changes become one undo step
    // and the brush is cleared; in other modes nothing.
    void ClearSelectionBrush();

    // ---- Study locks (geometry_locks.cpp) ----

    // Set: the lock digest from the password, the entered digest equal to it,
    // the context digest from the text; then modified. No undo.
    void SetImplantsLock(const std::string& password, const std::string& context);
    void SetObjectMovementLock(const std::string& password, const std::string& context);
    void SetObjectGroupingLock(const std::string& password, const std::string& context);
    // The entered digest from the password, right or wrong; then components
    // changed and objects repaint.
    void UnlockImplants(const std::string& password);
    void UnlockMovement(const std::string& password);
    void UnlockGrouping(const std::string& password);
    bool IsImplantsLockSet() const;
    bool IsMovementLockSet() const;
    bool IsGroupingLockSet() const;
    // Set, and the entered digest is not the lock digest.
    bool IsImplantsLocked() const;
    bool IsMovementLocked() const;
    bool IsGroupingLocked() const;

    // ---- Model digest (geometry_digest.cpp) ----

    // Feeds the placing state: both condyle points (6 floats), the three
    // rotations, both eminence angles and the protrusion (6 floats), the
    // condyle mode (int), the 16 global matrix values (floats), every object,
    // then every group, in list order.
    void AddStateToDigest(Math::MD5& digest) const;
    // The finalised digest of AddStateToDigest.
    void GetStateDigest(unsigned char digest[16]) const;
    // The state digest equals the stored model digest.
    bool IsModelOriginal() const;

    // ---- Model file reader (geometry_modelfile.cpp) ----

    // Reads a model file (*.q7m) into this document, which is cleared before
    // the first chunk. True when the whole file was read; false after a logged
    // failure, with the document holding what was read until then. Progress
    // (may be null) runs over the file size. dropPicturesAndNotes discards
    // the pictures and region notes that the file brought.
    bool LoadVREOFile(const std::wstring& fileName, Utils::Progress* progress, bool dropPicturesAndNotes);
    // The same from a binary stream positioned at the start of the file;
    // fileName only names the document and the log lines.
    bool LoadVREOStream(std::istream& stream, const std::wstring& fileName, Utils::Progress* progress,
                        bool dropPicturesAndNotes);
    // Reads the mesh chunk's payload (length bytes from the stream's position,
    // the chunk header at offset) into one object per face label.
    // version1Layout: 13-byte faces without the tooth byte.
    bool LoadCompressedVREOData(std::istream& stream, uint32_t length, uint64_t offset, Utils::Progress* progress,
                                bool version1Layout);
    // Valid while a model file is read; empty otherwise.
    ModelFile::FaceTables modelFileFaceTables;
    // The model file's arch, Fiorelli arch, tooth geometry, bracket and contour
    // chunks (modelfile/geometry_modelfile_arches.cpp): length bytes from the
    // stream's position; false after a logged failure.
    bool LoadVREOArches(std::istream& stream, uint32_t length);
    bool LoadVREOFiorelliArch(std::istream& stream, uint32_t id, uint32_t length);
    bool LoadVREOArchesOffsets(std::istream& stream, uint32_t length);
    bool LoadVREOToothGeometry(std::istream& stream, uint32_t length);
    bool LoadVREOToothPoints(std::istream& stream, uint32_t length);
    bool LoadVREOLabBrackets(std::istream& stream, uint32_t length);
    bool LoadVREOLabBracketsIsAxisRevert(std::istream& stream, uint32_t length);
    bool LoadVREOToothContours(std::istream& stream, uint32_t length);
    // Gives the chunk to the reader of its identifier among those above; handled
    // false for any other identifier.
    bool LoadVREOArchToothOrBracketChunk(std::istream& stream, uint32_t id, uint32_t length, bool& handled);

    // ---- View queries (geometry_view.cpp) ----

    // Bounding box of the visible objects (of visible groups) whose type code
    // lies in [low, high] (unsigned), from each object's bound-box corners
    // under m x its world matrix; count: the objects taken.
    void GetVisibleBounds(Math::Box& box, uint32_t low, uint32_t high, int& count, const Math::Matrix& m) const;
    // The same from every vertex (projective, x, y and z).
    void GetProjectedBounds(Math::Box& box, uint32_t low, uint32_t high, int& count, const Math::Matrix& m) const;
    // One pass over the vertices for several matrices: boxes[i] under matrices[i].
    void GetProjectedBoundsForMatrices(std::vector<Math::Box>& boxes, uint32_t low, uint32_t high, int& count,
                                       const std::vector<Math::Matrix>& matrices) const;
    // The nearest point of a visible object of the type range under the
    // normalised view coordinates; false when none.
    bool PickObjectPointInRange(float x, float y, const Math::Matrix& viewMatrix, Math::GeometryObjectPoint& point,
                                uint32_t low, uint32_t high) const;
    // Interaction mode 1: points are picked along view rays.
    bool IsPickingPoints() const;
    // Interaction mode 23, ready: right clicks append points to the contour tooth's contour.
    bool IsPickingContourPoints() const;
    // While contour points are picked, whether a right click at (x, y) picks
    // one: not on a point of another tooth's contour.
    bool PicksContourPointAt(float x, float y, const Math::Matrix& viewMatrix) const;
    // Interaction modes 2 to 4 and 7 to 10.
    bool IsMeasurementMode() const;
    // The view offers clicks to PickPoint: modes 33 to 35, cephalometry
    // shown, tooth measuring, or mode 26 with three polygon points.
    bool IsPickingEnabled() const;
    // Whether a surface pick may be added in the interaction mode (geometry_interaction.cpp).
    bool IsInteractionReady() const;
    // The two flags under which the Front and angled preset views are tilted;
    // the first is the segmentation-tab byte (IsSegmentationTabShown).
    bool GetBracketsShowMode() const;
    bool GetToothAxisEditing() const;
    // The tilt of those preset views (degrees).
    float GetViewTilt() const;
    // The pending operation is the distance map (1) / the collision display (2).
    bool IsPendingModeOne() const;
    bool IsPendingModeTwo() const;
    // The selected object (null for a group or nothing), group and item.
    GeometryObject* GetSelectedGeometryObject() const;
    GeometryGroup* GetSelectedGeometryGroup() const;
    Moveable* GetSelectedItem() const;
    // Fewer than three plane points picked and plane picking on (geometry_interaction.cpp).
    bool IsPlaneIncomplete() const;
    // The movability rules of the selection (geometry_interaction.cpp).
    bool IsSelectionMovable() const;
    // Common Euler angles and translation of the group's objects (within 0.001).
    bool GetGroupTransformValues(const GeometryGroup* group, Math::Point& angles, Math::Point& translation) const;
    // Pick mode 1: a point along the pick ray (three at most), one undo step.
    void PickRayPoint(const Math::Point& point, const Math::Vector& direction);
    // Pick mode 26: a surface point added to the polygon, one undo step.
    void InsertPolygonPoint(const Math::Point& point);
    // Points for the measurement and analysis pick modes; false while no mode
    // of the model takes them.
    bool PickPointInSpace(const Math::Point& point);
    bool AddPickedPoint(const Math::GeometryObjectPoint& point);
    // The handler of the interaction mode, without the readiness test.
    bool DispatchPickedPoint(const Math::GeometryObjectPoint& point);
    // Interaction mode 31: the surface selection is cleared as one undo step.
    void FinishSelectionPick();
    // Stored byte read by the painters during the model pass of a superimposition view.
    void SetSuperimpositionPaintMode(bool on) { m_superimpositionPaintMode = on; }
    bool GetSuperimpositionPaintMode() const { return m_superimpositionPaintMode; }

    // ---- Scene painting (geometry_paint.cpp, geometry_overlays.cpp, geometry_toothgaplabels.cpp) ----
    // GUI thread, the view's GL context current, the model-view holding the camera.

    void PaintScene(uint32_t first, uint32_t last);
    void SetUpClipPlanes();
    bool PrepareObjectClipping(int32_t typeCode);
    void PaintToothAppliances();
    void PaintBrackets();
    void PaintArches();
    void PaintToothAxisPoints();
    void PaintBracketAxis();
    void PaintPicturePlane();
    void PaintAxisMarker(float x, float y, float z, float length, float coneRadius, float coneHeight);
    void PaintMarker(const Math::Point& point, const std::wstring& text, int colour, int mode) override;
    void PaintSpecialPoints(float value);
    void PaintImplants(float alpha);
    void PaintMeasurements();
    void PaintAnalysisMeasurements();
    void PaintToothContacts();
    void PaintXRayPlanes();
    void PaintContours();
    void PaintCurrentContourTooth();
    void PaintContourAxes();
    void PaintCephalometry(Studies::Study* study, bool firstViewKind, bool secondViewKind);
    void PaintManipulationHandles(bool a, bool b);
    void PaintSuperimpositionPoints();
    void PaintSuperimpositionMarks();
    void PaintArticulator();
    void PaintOcclusionLegend(int x, int y);
    void PaintRegionNotes(int width, int height);
    void PaintReferenceMarks();
    void PaintOrientationMarks(const Math::Matrix& viewMatrix);
    // Neighbour-tooth labels of the set-up and aligner planning.
    void PaintToothGapLabels();
    // The preset rotation of view type 4 or 5 with the model's orientation undone.
    Math::Matrix GetViewTypeMatrix(int type) const;
    // The warning colour of a tooth's planned movement; false for none.
    bool GetMovementWarningColour(const GeometryObject* object, int32_t code, float largestDistance,
                                  float largestAngle, Math::Color& colour) const;
    // The rotation of the view being painted (the current GL widget): set by
    // the view before each frame; null when the painter is no 3D view.
    void SetPaintingViewRotation(const Math::Matrix* rotation) { m_paintingViewRotation = rotation; }

    // ---- Tooth measurements, PAR segments, projection planes (geometry_toothmeasurements.cpp) ----
    // The measurement under the key, made by the key on first use; null when
    // it cannot be made (and for 128 and 129 until the automatic tooth
    // measurements made them).
    Measurements::Measurement* GetToothMeasurement(int32_t key);
    // With "CreateParIndexSegments" on: the 22 segments between neighbouring
    // tooth widths (tooth indices), each from the closest pair of end points.
    void CalculateParIndexSegmentsFromTeethMeasurements(History::HistorySet* pSet);
    void CalculateParIndexSegmentFromTeethMeasurements(int32_t a, int32_t b, int32_t key, History::HistorySet* pSet);
    // The point-to-point measurements of the neighbour, next-but-one and
    // cross-arch keys bound to their two teeth, recorded into pSet; without
    // one, into a set of their own appended as one undo step.
    void InitNeighbourTeethPairs(History::HistorySet* pSet);
    // Plane j shows in projection view m exactly when j is the m-th index
    // (-1 for none), one undo step when anything changed.
    void SetProjectionPlanes(int32_t first, int32_t second, int32_t third);
    // The sections through the first point of the n-th (0 the first)
    // overbite or overjet measurement, looked at from the side; one undo step.
    void ShowOverbiteSection(int n);
    void ShowOverjetSection(int n);
    // The same section through the selected measurement when it is an
    // overbite or overjet measurement; nothing otherwise.
    void ShowMeasurementSection();

    // ---- Adding measurements and planes (geometry_addmeasurements.cpp) ----
    // A picked point goes to the first pending measurement of the mode's kind
    // that takes it, else to a new one (with its name, selected), one undo step.
    bool AddAngleMeasurement(const Math::GeometryObjectPoint& point);         // 10
    bool AddPointToPointMeasurement(const Math::GeometryObjectPoint& point);  // 7
    bool AddSegmentMeasurement(const Math::GeometryObjectPoint& point);       // 8
    bool AddSegmentAreaMeasurement(const Math::GeometryObjectPoint& point);   // 9
    // False without a selected plane.
    bool AddPointToPlaneMeasurement(const Math::GeometryObjectPoint& point);  // 11
    bool AddReferencePointMeasurement(const Math::GeometryObjectPoint& point); // 25
    // The current three-point measurement takes the point; false when it is
    // of the other kind. A new one is made and given its first point (the cut
    // and the camera turn) in one step.
    bool AddOverbiteMeasurement(const Math::GeometryObjectPoint& point); // 17
    bool AddOverjetMeasurement(const Math::GeometryObjectPoint& point);  // 18
    // Modes 12, 13, 14; a horizontal plane offers the point to the planes first.
    bool AddCustomPlane(const Math::GeometryObjectPoint& point);
    // The planes "XZ", "XY", "YZ" that are missing, one undo step, unnotified.
    void AddGridPlanes();
    // Mode 15: the point goes to the tooth measurement of the current key
    // (with the contact segments it makes), one undo step.
    bool AddToothMeasurementPoint(const Math::GeometryObjectPoint& point);
    // Mode 22: the first incomplete guide line takes the point, else a new "Guide".
    bool AddGuideLinePoint(const Math::GeometryObjectPoint& point);
    // The measurements tab's removals, one undo step each; selection 0.
    void RemoveVisibleGuideLines();
    void RemoveCurrentMeasurement();
    void RemoveVisibleMeasurements();
    void RemoveCurrentPlane();
    void RemoveVisiblePlanes();

    // ---- Measurement and analysis support (geometry_measuresupport.cpp) ----
    // Null outside the list.
    Measurements::GuideLine* GetGuideLine(int32_t index) const;
    // One undo step; false for an index outside the list.
    bool RemoveGuideLine(int32_t index);
    Measurements::Measurement* GetSelectedMeasurement() const;
    Measurements::CustomPlane* GetSelectedCustomPlane() const;
    // An unchanged index records nothing; else one undo step.
    void SetSelectedMeasurement(int32_t index);
    void SetSelectedCustomPlane(int32_t index);
    // The picking starts: recorded into pSet, else as one undo step of their
    // own (SetupAnalysePicking only when record is set).
    void SetupAnalysePicking(History::HistorySet* pSet, bool record);
    void SelectToothMeasurement(int32_t key, History::HistorySet* pSet);
    void SetCurrentAnalyse(int32_t index);
    // Kinds 7, 10 and 11: the PAR segment views.
    void SetMeasuringSegment(int kind);
    void SetMacroPickingMode(History::HistorySet* pSet);
    void RebuildToothMeasurementOrder();
    // Tab while tooth measurements are picked: the next key of the fixed
    // order that the current analysis uses, cyclically.
    void PickNextTarget();
    // Warns when the newest pair's distance to the pair before differs by
    // more than 5 mm between the two sides.
    void CheckSuspiciousPoints(bool thisSide);
    // Stretches the line through p and q over the x/y extent of the model.
    void CalculateAxisEnds(Math::Point& p, Math::Point& q) const;
    // The first custom plane shown in projection view 1, 2 or 3; null for none.
    Measurements::CustomPlane* GetFirstProjectionPlane() const;
    Measurements::CustomPlane* GetSecondProjectionPlane() const;
    Measurements::CustomPlane* GetThirdProjectionPlane() const;
    bool IsCustomPlanePresent(const Measurements::CustomPlane* plane) const;
    // The plane of the first three plane points, cut to the jaws near it: the
    // four corners follow the three points (nothing without three points).
    void CalculatePlaneExtents();
    // The tooth measurement keys in the order the Tab key steps through.
    std::vector<int32_t> toothMeasurementOrder;

    // ---- Keys, picks, drags and superimposition of the 3D views ----
    // What the views call on their key, press, move, release and wheel events.
    // The bool operations answer whether they acted.
    // The selection drags are in geometry_dragselection.cpp,
    // the point pairs in geometry_superimposition.cpp,
    // the arrow keys in geometry_bracketkeys.cpp.
    void HandleModifierKeys();
    bool HandleKeyLeft();
    bool HandleKeyRight();
    bool HandleKeyUp();
    bool HandleKeyDown();
    bool HandleKeyTab();
    // Moves the selection by the translation (scene frame), as NudgeSelection.
    void MoveSelection(const Math::Matrix& translation, bool record);
    // Objects repaint, then components changed.
    void NotifyObjectsChanged();
    bool HitEditablePoint(float x, float y, const Math::Matrix& view, bool grab);
    bool IsEditablePointDragActive() const;
    bool MoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high);
    // While measurements are shown and the point target is 1: the grabbed
    // measurement point becomes the point, on no object (geometry_measurementpoints.cpp).
    bool MovePointInSpace(const Math::Point& point);
    // The measurement at the list index, or null.
    Measurements::Measurement* GetMeasurement(int32_t list) const;
    // The point of a measurement kind with a point record, or null.
    Math::GeometryObjectPoint* GetMeasurementPoint(int32_t list, int32_t index) const;
    // Replaces one point of a measurement (no undo); false without that point.
    bool SetMeasurementPoint(int32_t list, int32_t index, const Math::GeometryObjectPoint& point);
    // A state command of the measurement's kind into the set, or as its own
    // step; false for a measurement without a command here.
    bool RecordMeasurement(int32_t list, History::HistorySet* pSet);
    // The grabbed entry of the object points to the surface under the mouse; answers false.
    bool MoveObjectPoint(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high);
    // The grabbed superimposition pair point to the surface under the mouse
    // (a volume point of the pair while superimposing on a volume over all
    // secondary codes); under the same-jaw rule only onto an object that
    // stands with the old one. Answers false (geometry_dragsuperimposition.cpp).
    bool MoveSuperimpositionPoint(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high);
    // The grabbed pair's volume point becomes the point; answers false.
    bool MoveSuperimpositionVolumePoint(const Math::Matrix& view, const Math::VolumePoint& point);
    // The axis arrows of a point handle from centre (X and Y towards minus,
    // Z towards plus, each length long) under the screen point: 1, 2, 4; 0 none
    // (geometry_draghandles.cpp).
    int HitTestAxisArrows(const Math::Point& centre, const Math::Matrix& view, const Math::Point& screen,
                          float length) const;
    // Degrees round the ring of the picked handle mask (8, 16, 32) about centre; 0 without one.
    float GetDialAngle(const Math::Matrix& view, const Math::Point& screen, const Math::Point& centre) const;
    // The visible objects of [first, last] (unsigned) under matrix x object
    // matrix: their vertices, and for GetVisibleBoundBox their box corners too.
    void GetVisibleBoundBox(Math::Box& box, uint32_t first, uint32_t last, int& count,
                            const Math::Matrix& matrix) const;
    void GetVisibleVertexBoundBox(Math::Box& box, uint32_t first, uint32_t last, int& count,
                                  const Math::Matrix& matrix) const;
    // A changed value is one undo step.
    void SetSuperimpositionJawRule(bool sameJaw);
    bool MoveEditablePointToVolume(const Math::Point& point);
    bool HitPointListA(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high, bool grab);
    bool HitPointListB(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high, bool grab);
    bool HitVolumePointList(float x, float y, const Math::Matrix& view, bool grab);
    bool IsPointListADragActive() const;
    bool IsPointListBDragActive() const;
    bool IsVolumePointListDragActive() const;
    bool DragPointListA(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high);
    bool DragPointListB(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high);
    bool DragVolumePointList(const Math::Point& point);
    bool HitRayPoint(const Math::Matrix& view, const Math::Point& start, const Math::Vector& direction, bool grab);
    bool DragRayPoint(const Math::Matrix& view, const Math::Point& start, const Math::Vector& direction);
    // While brackets are shown or in the wire-bracket mode: the first
    // bracket (ascending tooth index) on a visible tooth whose hit test
    // answers nearer than the start distance; its tooth index goes to tooth
    // (geometry_bracketpicks.cpp).
    bool PickBracket(float x, float y, const Math::Matrix& view, int32_t& tooth);
    // ---- Motion appliances (geometry_motion.cpp) ----
    // While motion is shown: the first appliance (ascending tooth index) whose
    // head is under (x, y) on its visible tooth. Another tooth becomes the
    // selected motion tooth without undo; the selected one is deselected
    // (99999) as one undo step. False when none is hit.
    bool PickMotion(float x, float y, const Math::Matrix& view);
    // The handle test of the selected motion tooth's appliance on its visible
    // tooth (modelView: the view matrix times the global matrix): a hit keeps
    // the handle in the appliance and gives its view depth under the cursor.
    bool HitMotionDragTarget(float x, float y, const Math::Matrix& modelView, float& depth);
    // The tooth's appliance, or null; never adds an entry.
    Brackets::Motion* GetMotionOfTooth(int32_t toothIndex) const;
    // Plain value, no undo.
    void SetSelectedMotionTooth(int32_t toothIndex);
    int32_t GetSelectedMotionTooth() const { return parameters.selectedMotionTooth; }
    // On the selected tooth's appliance; nothing without one.
    void SetSelectedMotionAngulation(float value, bool record);
    // Then repaint, components changed and modified.
    void SetSelectedMotionLength(int32_t length);
    // Places the tooth's appliance at the distance from the profile's edge
    // when its object is visible; then components changed, repaint, modified.
    void LayMotionOnTooth(int32_t toothIndex, double distance, bool record);
    // While the tooth measuring is on with the bracket placement tool (1):
    // the nearest hit on the visible objects becomes the next tooth point of
    // the current bracket tooth's record, as one undo step. False on a miss
    // or without that record (geometry_bracketpicks.cpp).
    bool PickToothMeasuringPoint(const Math::Matrix& view, float x, float y);
    // Dissolves the top-level group (id -6) as one undo step and raises
    // groupsChanged (geometry_objectops.cpp); false when there is none.
    bool RemoveGroup();
    // The group's removal and its members' release as one undo step; false for null.
    bool DissolveGroup(GeometryGroup* group);
    // ---- Groups (geometry_groups.cpp) ----
    // Records every object and group at the top level or of the group (a
    // type code for an object in no group) as one undo step.
    bool RecordGroupUndo(int32_t id);
    // The object of code first joins the temporary group (id -6) of the
    // object of code second, or both make a new one, selected; one undo step.
    bool GroupItems(int32_t first, int32_t second);
    // Dissolves the temporary group, then groups the visible items of the
    // chosen jaws that are in no group as a new group of that name, selected;
    // one undo step. False when no item qualifies (the dissolve still counts).
    bool CreateGroup(const std::string& name, bool bake, bool upper, bool lower);
    // ---- Selection drags and tooth collisions (geometry_dragselection.cpp) ----
    // The penetration depths of the tooth with its neighbours in the record
    // of the current matrix set; nothing for a reference copy or no tooth.
    bool UpdateToothCollisions(GeometryObject* object);
    // The soft-tissue update: the gingiva of each chosen jaw follows its
    // teeth with bracket records (while jawObjectsFromTeeth is set).
    void UpdateJawObjectsFromTeeth(bool upper, bool lower, History::HistorySet* pSet, bool record);
    // The penetration depth of two placed meshes; needs a current OpenGL
    // context. The views set it; without one no depth is recorded.
    using PenetrationDepthFunction = float (*)(GeometryObject* first, GeometryObject* second);
    static void SetPenetrationDepthFunction(PenetrationDepthFunction function);
    // One record per named matrix set.
    std::vector<PenetrationRecord> penetrationRecords;
    bool AddAttachment(GeometryObject* tooth);
    bool EditAttachment(GeometryObject* attachment);
    bool IsApplianceEditingActive() const;
    bool HitApplianceHandle(float x, float y, const Math::Matrix& view, int width, int height, bool hover);
    int GetApplianceHandleMask() const;
    bool DragApplianceHandle(const Math::Matrix& view, const Math::Point& current, const Math::Point& last,
                             const Math::Vector& step, bool record);
    // A distance label under the mouse: the tooth's code and the kind (1 distance, 2 stripping).
    bool PickTeethDistanceLabel(float x, float y, const Math::Matrix& view, int32_t& tooth, int& kind);
    // Kind 1 the tooth's minimal distance, kind 2 its stripping on the side.
    float GetSetupValue(int32_t tooth, int kind, int side) const;
    // The current X-ray picture's index into the pictures, -1 for none (geometry_xray.cpp).
    int GetXRayIndex() const;
    int HitPictureHandles(const Math::Matrix& view, float x, float y, bool rotate);
    // With "MoveAndRotateImplantsIn3DView" on, the arrows of the selected
    // implant under (x, y) (view without the global matrix): 1, 2, 4 or 0.
    // A hit makes the implant the drag of kind 13 (geometry_dragimplant.cpp).
    int HitImplantHandles(const Math::Matrix& view, float x, float y, bool rotate);
    bool DragPictureHandle(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step, bool first);
    bool DragPictureHandleMove(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step,
                               bool first);
    bool DragPictureHandleTurn(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step,
                               bool first);
    // The drag of the selected attachment over its tooth (geometry_attachments.cpp):
    // the press picks its handle and ring angle (view without the global
    // matrix, as the press handling has it); each move slides its record on
    // the tooth and fits it again (view with the global matrix, as the moves
    // have it); the first move records the attachment as the drag's one undo
    // step; the release fits it once more. False when nothing was done.
    bool BeginAttachmentDrag(const Math::Matrix& view, const Math::Point& point);
    bool DragAttachment(const Math::Matrix& view, const Math::Point& current, const Math::Point& last);
    bool EndAttachmentDrag();
    // Fits the attachment to its tooth: its record (a copy of the tooth's with
    // copyRecord) is positioned on the surface, pushed along its frame normal
    // until the first critical point touches the tooth and, unless
    // skipRotation, rocked about two axes until the others rest on it;
    // storeFrame keeps the frame as the record's stored frame. Nothing without
    // the tooth's bracket record.
    void PlaceAttachmentOnTooth(GeometryObject* tooth, GeometryObject* attachment, bool copyRecord, bool storeFrame,
                                bool skipRotation);
    // The handle drags of the selection, one undo step per drag (recorded at
    // the first move); view already carries the global matrix.
    bool DragSelection(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step, bool first);
    bool RotateSelection(const Math::Matrix& view, const Math::Point& last, const Math::Point& start,
                         const Math::Vector& step, bool first);
    bool ScaleSelection(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step, bool first);
    bool DragPivot(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step, bool first);
    bool EndSelectionDrag();
    bool EndPivotDrag();
    // The release of a marked object point grabbed by PickMarkedPoint:
    // MoveObjectPoint stops; ComponentsChanged. False when none was grabbed
    // (geometry_dragpoints.cpp).
    bool EndObjectPointDrag();
    // The release of a superimposition pair or volume point: the drag ends
    // and its moves, when still pending, become one undo step;
    // ComponentsChanged. False when none was grabbed
    // (geometry_dragsuperimposition.cpp).
    bool EndSuperimpositionDrag();
    bool EndRayPointDrag();
    bool EndEditablePointDrag();
    // Alt+wheel: whole millimetres along the arrow, 0.05 degrees about the
    // ring per notch; one undo step each.
    bool WheelTranslateSelection(uint32_t handle, int steps);
    bool WheelRotateSelection(uint32_t handle, int steps);
    // Superimposition point pairs: the first list holds points on objects, the
    // second their partners (world positions in the point field).
    void GetSuperimpositionPoints(std::vector<Math::GeometryObjectPoint>*& first,
                                  std::vector<Math::GeometryObjectPoint>*& second);
    bool AddSuperimpositionPoint(const Math::GeometryObjectPoint& point);
    bool AddSecondSuperimpositionPoint(const Math::Point& point);
    bool CheckSuperimpositionPair(bool toFirstList);
    // Whether the last point AddSuperimpositionPoint took went to the first list.
    bool LastSuperimpositionPointWentFirst() const;
    bool SetSingleMode(bool single);
    bool IsSingleMode() const;
    bool IsComparisonModel() const;
    // Carries the chosen objects by the superimposition matrix into their
    // vertices, empties both lists; one undo step. False, nothing changed,
    // when no object is chosen.
    bool Superimpose();
    bool ClearSuperimpositionPoints();
    bool RemoveLastFirstListPoint();
    bool RemoveLastSecondListPoint();

    // ---- State ----

    // The aligner and set-up values that the neighbour-tooth labels read.
    ToothGapLabelState gapLabels;
    // The model's meshes in model order; one reference each.
    std::vector<GeometryObject*> objects;
    // Owned.
    std::vector<GeometryGroup*> groups;
    GeometryParameters parameters;
    GeometryDisplayFlags display;
    GeometrySetupState setup;
    // The arch wires of both jaws (ArchMaxilla, ArchMandible).
    std::unique_ptr<Arches::Arch> upperArch;
    std::unique_ptr<Arches::Arch> lowerArch;
    // Per tooth index.
    std::map<int32_t, Brackets::Bracket> brackets;
    // Per key 0..254.
    std::map<uint8_t, Notes::RegionNote> regions;
    // Files and documents kept with the model, in list order.
    std::vector<Notes::AttachedFile> attachedFiles;
    std::vector<Notes::GeometryAttachementFile> documents; // the attached-file list
    std::unique_ptr<Zebris::Zebris> virtualArticulator;

    // ---- Owned parts and lists (geometry.cpp) ----
    // The eleven analyses in their fixed order: Bolton, Tonn, Anterio,
    // Lundstrom, Pont, Popovich, Korkhaus, teeth heights, symmetry, PAR
    // index, Russian. Owned.
    std::vector<Measurements::Analyse*> analyses;
    // Built with the first tooth index of each quadrant of the jaw.
    std::unique_ptr<Arches::ArchCurve> upperArchCurve; // teeth 8 and 0
    std::unique_ptr<Arches::ArchCurve> lowerArchCurve; // teeth 16 and 24
    Arches::FiorelliArch fiorelliArch{this};
    std::unique_ptr<Measurements::Symetry> symmetry;
    std::unique_ptr<Measurements::MacroPrograms> macroPrograms;
    // Compared with the X-ray's cephalometry; not owned.
    Cephalometry::Cephalometry* compareCephalometry = nullptr;
    std::unique_ptr<RusianCard::RusianCardData> rusianCard;
    // Owned, in list order.
    std::vector<Images::InternalImage*> pictures;
    std::vector<Measurements::Measurement*> measurements;
    std::vector<Measurements::CustomPlane*> customPlanes;
    std::vector<Measurements::GuideLine*> guideLines;
    std::vector<Implants::Implant*> implants;
    // Per tooth-measurement key, made on first use; owned.
    std::map<int32_t, Measurements::Measurement*> toothMeasurements;
    // Per tooth index, at most one each; owned. The two saved maps hold the
    // copies the segmentation steps put aside.
    std::map<int32_t, Contours::ToothContour*> toothContours;
    std::map<int32_t, Contours::ToothContour*> savedContours[2];
    std::map<int32_t, Brackets::Motion*> motions;
    // Objects put aside by the segmentation steps; one reference each.
    std::vector<GeometryObject*> savedObjects;
    // The cap builders of the plane sections applied to the model.
    std::vector<PlaneCutFiller> sectionCapFillers;
    // Type codes whose occlusion is recomputed next; empty means all objects.
    std::set<int32_t> occlusionRecomputeSet;
    // Tooth indices in the order the segmentation visits them.
    std::vector<int32_t> contourOrder;
    // The tooth whose entry of the segmentation tab has the focus; not recorded.
    int32_t focusedTooth = GeometryParameters::kNoToothSelected;
    bool contourTabVisible = false;
    // A group was dissolved; the objects tab rebuilds its tree and clears it.
    bool groupsChanged = false;
    int32_t jobKind = kNoJob;
    // Set by the cutting job (kind 1).
    bool cuttingDone = false;

    // ---- Grid, description, locks and model digest (geometry_display.cpp, geometry_locks.cpp) ----
    // The reference grid; the document is its listener.
    Grid grid{this};
    std::wstring description;
    GeometryLockState locks;
    // The digest of the state as loaded (all zero until a model file sets it).
    unsigned char modelDigest[16] = {};

    // ---- Study state (studies/study.cpp, studies/study_models.cpp) ----
    GeometryStudyState studyFields;

    // ---- Face brush and transformation state (selection.cpp, geometry_transforms.cpp) ----
    // The face brush; built with the document, deleted with it.
    std::unique_ptr<Selection> selection{std::make_unique<Selection>(this)};
    // Serials of the undo steps that the series of the transformation
    // commands continue (0: none).
    int32_t firstContactSerial = 0;
    int32_t transformValuesSerial = 0;
    int32_t nudgeSerial = 0;

private:
    // The shift that centred the last jaw scan read into this document (none
    // when it was read as it is), to centre the opposing jaw's scan with it.
    bool m_jawScanRead = false;
    Math::Point m_jawScanShift;
    // ---- Interaction modes (geometry_interaction.cpp) ----
    enum class ModeNotice { kMeasurement, kPlane, kEntry };
    void ClearPickedPointLists();
    void EnterMode(int32_t mode, bool toggle, ModeNotice notice);
    void ToggleOverjetOrOverbite(int32_t mode);
    bool IsPolygonToolOn() const;
    // ---- Object list (geometry_queries.cpp) ----
    // The object joins this document (observed, owned, its matrix sets here),
    // recorded into set as an added object.
    void AdoptObject(GeometryObject* object, History::HistorySet* set);
    // ---- Collision highlighting (geometry_collisionhighlight.cpp) ----
    struct CollisionContact
    {
        bool boxesMeet = false;
        float change = 0.0f;
        float centreDistance = 0.0f;  // |cA - cB|
        float vertexDistanceA = 0.0f; // |cA - vA|
        float vertexDistanceB = 0.0f; // |cB - vB|
    };
    // Boxes, then meshes; on a collision the entries of both objects and the contact.
    bool MeasureCollision(GeometryObject* a, GeometryObject* b, CollisionContact& contact);
    static Math::Color CollisionColor(const CollisionContact& contact);
    void ClearCollisionHighlights();

    // ---- Mouse dragging (geometry_drag.cpp) ----
    void DragObject(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                    bool firstMove);
    // ---- Implant and motion appliance drags (geometry_dragimplant.cpp) ----
    // Kind 13: the implant at the drag index, translated (Control) or turned
    // about the view axis (Shift); the first move that moves records.
    void DragImplant(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                     bool firstMove);
    // The implant at the drag index, or null.
    Implants::Implant* GetDraggedImplant() const;
    // ---- Measurement points (geometry_measurementpoints.cpp) ----
    // The grabbed measurement point (point list and index of the drag) becomes
    // the point; the press's first change records the measurement into the
    // pending set. False when there is no such point.
    bool MoveMeasurementPoint(const Math::GeometryObjectPoint& point);
    // ---- Point drags (geometry_dragpoints.cpp) ----
    // Kinds 3, 6 and 14 of DragStep.
    void DragRegionNoteLabel(const Math::Point& previous, const Math::Point& current, bool firstMove);
    void DragBracketPoint(const Math::Vector& movement, bool firstMove, bool derived);
    // Kinds 4, 5 (curve false) and 15, 16 (curve true): the arch's or arch
    // curve's point of the jaw the kind names, while the view shows that jaw.
    void DragArchPoint(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                       const Math::Vector& movement, bool firstMove, bool curve);
    // Kind 18: the handle drag of the selected motion tooth's appliance.
    // The selected motion tooth's appliance and tooth object; true when both
    // exist and the tooth is visible.
    bool SelectedMotionOnVisibleTooth(Brackets::Motion*& motion, GeometryObject*& tooth) const;
    void DragMotionOnTooth(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                           bool firstMove);
    // Kind 7: the bracket of the current bracket tooth slides over the tooth.
    void DragBracketOnTooth(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                            bool firstMove);
    // The X-ray plane pick of the cephalometric drags (grab and no-action
    // set: only the hit).
    bool PickXRayDragHit(const Math::Matrix& viewMatrix, const Math::Point& current, Math::GeometryObjectPoint& hit);
    // Kind 17: picture plane 0 to 3 along the drag axis.
    void DragPicturePlane(const Math::Vector& movement, bool firstMove);
    // Kind 8: the polygon point at the drag index to PickPoint's hit.
    void DragPolygonPoint(const Math::Matrix& viewMatrix, const Math::Point& current, bool firstMove);
    // The pending undo set of the press, made on first use.
    History::HistorySet* GetPendingSet();
    // A parameter snapshot opens the pending set (once per press).
    void RecordPendingParameters();
    // The same object, both in one outermost group (when the old one is
    // grouped), or both of one jaw.
    bool StandsWith(int32_t oldCode, int32_t newCode);
    // Both visible bound boxes; corners adds each object's own box corners.
    void CollectVisibleBounds(Math::Box& box, uint32_t first, uint32_t last, int& count, const Math::Matrix& matrix,
                              bool corners) const;
    // ---- Region faces (geometry_scene.cpp) ----
    // The faces of the key become plain faces, one object command each into
    // the set; false when no face carries the key.
    bool ClearRegionFacesInto(uint8_t key, History::HistorySet* set);
    // Modified, every colour buffer flagged, objects repaint and components.
    void RegionFacesChanged();
    // ---- Tooth measurements (geometry_toothmeasurements.cpp) ----
    // The next unset point of the measurement, recorded into pSet or as its
    // own step; nothing when both are set.
    void SetNextMeasurementPoint(Measurements::PointToPointMeasurement& measurement,
                                 const Math::GeometryObjectPoint& point, History::HistorySet* pSet);
    void ShowSectionThrough(const Math::GeometryObjectPoint& point, int32_t measurementIndex);
    // ---- Sections (geometry_sections.cpp) ----
    // Every object the filler's plane crosses is replaced by its two parts
    // (the positive one listed unless exchange), recorded into pSet; the
    // objects are placed by the indirect matrix when indirect, else by none.
    void CutObjects(PlaneCutFiller& filler, bool indirect, bool exchange, History::HistorySet* pSet);
    // ---- Groups (geometry_groups.cpp) ----
    // The group leaves the list and its members lose its id, into the set.
    void ReleaseGroupInto(GeometryGroup* group, History::HistorySet* pSet);
    // ---- Selection drags (geometry_dragselection.cpp) ----
    // The common preconditions of the handle drags; withPermission: also one
    // manipulation permission.
    bool SelectionDragAllowed(bool withPermission) const;
    // The first step of a set-up tooth's drag shows the planned layout.
    void ShowFinalSetupStageForDrag(const GeometryObject* object, History::HistorySet* set);
    // The end of a translate or rotate step: snapshot, occlusion switch,
    // one undo step, contacts cleared, notifications.
    void FinishSelectionStep(History::HistorySet* set, bool group);
    // Translate (rotate false) and rotate steps share their frame.
    bool StepSelection(const Math::Matrix& view, const Math::Point& last, const Math::Point& current,
                       const Math::Vector& step, bool first, bool rotate);
    // The wheel steps' follow-up: collisions, the drag end, tooth collisions.
    void FinishWheelStep(Moveable* item, GeometryObject* object);
    // ---- Adding measurements (geometry_addmeasurements.cpp) ----
    // The step of a new measurement (its added command and the parameters),
    // appended and selected, notified.
    void AppendMeasurement(Measurements::Measurement* measurement, bool objectsRepaint);
    bool AddFrontMeasurement(const Math::GeometryObjectPoint& point, bool overbite);
    void AppendCustomPlane(Measurements::CustomPlane* plane, History::HistorySet* set);

    // ---- Measurement support (geometry_measuresupport.cpp) ----
    void SetSelectedIndex(int32_t& field, int32_t index);
    // Records into pSet (or a set of its own when record), empties the picked
    // point lists, sets the mode and turns the view.
    void StartMeasurePicking(History::HistorySet* pSet, bool record, int32_t mode,
                             const std::function<void(History::HistorySet*)>& turnView);
    Measurements::CustomPlane* FirstPlaneOfProjection(int which) const;

    // Caption, job kind, then the job through the progress object or inline.
    void RunJob(int32_t kind, const char* caption);

    Studies::Study* m_study; // not owned
    std::unique_ptr<OpenGL::BigImage> m_xRayPlane;
    std::unique_ptr<OpenGL::BigImage> m_frontXRayPlane;
    // The segmentation tab's picture plane and the picture its texture holds.
    std::unique_ptr<OpenGL::BigImage> m_picturePlane;
    int32_t m_picturePlaneIndex = -1;
    std::vector<GeometryObserver*> m_observers; // not owned
    Utils::Progress* m_progress = nullptr;      // not owned
    bool m_superimpositionPaintMode = false;
    // The occlusion display kept by PrepareOcclusionPrint.
    struct OcclusionPrintState
    {
        bool active = false;
        bool savedDisplay = false;
    } m_occlusionPrint;
    const Math::Matrix* m_paintingViewRotation = nullptr; // not owned
};

} // namespace Geometry
} // namespace Vreo
