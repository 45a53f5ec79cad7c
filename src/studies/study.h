#pragma once

#include "geometry/geometryobserver.h"
#include "geometry/importers/stlimportparameters.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerdicomloader.h"
#include "layers/layercontainerobserver.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/customviewlayout.h"
#include "studies/studykeptchunks.h"
#include "studies/studyloadmode.h"

#include <QString>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class QProgressDialog;

namespace Vreo {
namespace Arches {
class Arch;
class ArchCurve;
}
namespace Cephalometry {
class Cephalometry;
}
namespace Geometry {
class Geometry;
class GeometryGroup;
class GeometryObject;
}
namespace History {
class HistorySet;
}
namespace Images {
class InternalImage;
}
namespace Interview {
struct Interview;
struct DoctorInterviewRecord;
struct TreatmentScheduleRecord;
struct DiagnosticRecord;
}
namespace Layers {
class LayerFilterMIP;
}
namespace Measurements {
class Measurement;
}
namespace Utils {
class Progress;
}
namespace Zebris {
class Zebris;
}
namespace Studies {

class MeshBlockEncoder;
class MeshEncodes;
struct MeshDecodes;
class PersonalInformation;
class StudyChunkReader;
class StudyFileWriter;
class StudyObserver;
struct StudyTextRecord;

// ---- State records of a study ----

// The files a study reads and writes (wide paths).
struct StudyFileNames
{
    std::wstring studyFile;      // read by load mode 1; takes the save name after an adopting save
    std::wstring modelFile;      // load modes 2 and 3
    std::wstring saveFile;       // the target of Study::Save
    std::wstring importFile;     // the STL file of load modes 4, 5 and 7
    std::wstring importObjectName; // the object name of load mode 7
    std::wstring articulatorFile;  // load mode 6
    std::wstring xrayFile;         // the picture of load mode 9
};

// The parameters of the next load, and the reading state of a load that runs.
struct StudyLoadState
{
    StudyLoadMode mode = kLoadStudyFile;
    Geometry::STLImportParameters importParameters;
    int32_t importObjectType = -1; // load mode 7; -1 none
    // After a successful save the study file takes the save name.
    bool adoptSaveName = false;
    // The value ranges of the FILTERRANGE chunks (FILTERRANGE2, or FILTERRANGE
    // twice): first low, high, second low, high; LayerContainer::kRangeNotGiven
    // when not given.
    uint16_t loadedRanges[4] = {Layers::LayerContainer::kRangeNotGiven, Layers::LayerContainer::kRangeNotGiven,
                                Layers::LayerContainer::kRangeNotGiven, Layers::LayerContainer::kRangeNotGiven};
    bool skipVolume = false;  // the reader steps over the DICOM slices
    bool skipNormals = false; // oldest object chunks get no normals or bound box
    // The working model made before the first chunk still has to be appended.
    bool initialModel = true;
    // The picture (of CephalometryPictureList) whose cephalometry the following
    // cephalometry chunks fill.
    int32_t currentCephalometryIndex = -1;
    // The last cephalometry chunk named no picture: the chunks of its elements are
    // stepped over until the next cephalometry.
    bool cephalometrySkipped = false;
    // The model whose X-ray index the cephalometry chunks gave (its file gave none).
    const void* xRayIndexByCephalometry = nullptr;
    // While a study file is read: where large object meshes are inflated on threads.
    MeshDecodes* meshDecodes = nullptr;
};

// What the last load or save did; the main window reads them after its worker ends.
struct StudyResultFlags
{
    bool loadSucceeded = false;
    bool modified = true; // unsaved changes
    bool saved = false;   // the study is in its study file
    bool replaceSucceeded = false;
    bool importSucceeded = false;
    bool articulatorImportSucceeded = false;
};

// Flags describing the study as a whole.
struct StudyFlags
{
    bool zeroModel = false;     // no setup model is derived
    bool temporaryFile = false; // a load keeps the file out of the last opened files
    bool fromLaboratory = false;
    // The next save leaves out the patient's data, pictures, notes and cephalometry.
    bool strippedSave = false;
    bool comparison = false;   // the study compares two treatment states
    bool superimposed = false; // a second study was superimposed on this one
    bool personalDataChanged = false; // the personal data form was used
    bool newModel = false; // started by "New file" rather than read from a file
};

// The open patient study: its models (one shared Geometry each) with a
// current index and a working model, the CT volume, the patient's personal
// information and the interview records, the parameters of the next load or
// save and the flags telling what the last one did. Every model and the
// volume report to the study, which passes each report on to its observers,
// synchronously and in registration order.
//
// Used by one thread at a time (loads and saves run on a worker while the GUI
// thread waits); no locks.
//
// The class is implemented across files by concern:
//   study.cpp                  lifecycle, models, records, notification relays
//   study_models.cpp           derived models, pictures and note texts
//   study_personalinformation.cpp  the personal information chunk
//   study_load*.cpp            loading: the load modes and the study file reader
//   study_save*.cpp            saving: the study file writer
class Study final : public Layers::LayerContainerObserver, public Geometry::GeometryObserver
{
public:
    using GeometryPtr = std::shared_ptr<Geometry::Geometry>;

    // ---- Lifecycle (study.cpp) ----

    // An empty study; with createFirstModel one empty model, observed by the
    // study, which is the working model and the current one (index 0).
    explicit Study(bool createFirstModel);
    // Deletes the owned records; the models whose last reference goes are
    // destroyed, and models that live on no longer notify the study.
    ~Study();

    Study(const Study&) = delete;
    Study& operator=(const Study&) = delete;

    // ---- Models (study.cpp) ----

    // Appends the model; it also becomes the working model when there is
    // none. The current index is kept and the study is not registered as the
    // model's observer (the caller does that).
    void AddGeometry(const GeometryPtr& model);
    // The model at the index (kCurrentIndex: the current one); null outside the list.
    static constexpr uint32_t kCurrentIndex = 0xFFFFFFFFu;
    Geometry::Geometry* GetGeometry(uint32_t index) const;
    // The model at the current index; null when the index is outside the list.
    Geometry::Geometry* GetCurrentGeometry() const;
    // The current index as stored; it may lie outside the list.
    uint32_t GetCurrentGeometryIndex() const { return currentIndex; }
    // Stores the index unchecked, tells the observers (objects repaint,
    // components, pictures and slice) and prepares the new current model.
    void SelectGeometry(uint32_t index);
    // Makes the setup model current; nothing when there is none.
    void SelectSetupGeometry();
    // Exchanges two entries of the model list (both inside it) after each
    // model replaced its pending replacement objects; the current index stays.
    void SwapGeometries(int first, int second);
    // The default named matrix sets of every model.
    void InitModelMatrixSets();
    // Three points of the volume's slice plane through the current model's
    // selected implant, and that implant's height (mm) when known; false,
    // the outputs untouched, without a current model or selected implant.
    bool GetImplantSlicePlane(Math::Point& centre, Math::Point& first, Math::Point& second, float* height) const;
    // The rectangle of the volume's current slice as two triangles (ids 0-1-2,
    // 2-3-0), half the slice size on each side of its centre: the current
    // panoramic section (slice mode 0) or the plane through the selected
    // implant; false when there is none.
    bool GetCurrentSliceTriangles(std::vector<Layers::OutlineTriangle>& out) const;
    // With drawVolumePlanes, the volume's three axis planes for the whole
    // volume; with drawCurrentSlice, the current slice outlined in yellow
    // inside the volume's box (the views call it while painting).
    void DrawVolumeSlice(bool drawVolumePlanes, bool drawCurrentSlice);
    const std::vector<GeometryPtr>& GetModels() const { return models; }
    // The number of models of the study.
    std::size_t GetGeometryCount() const { return models.size(); }
    const GeometryPtr& GetWorkingModel() const { return workingModel; }
    // The study registers as the model's observer (it unregisters only when
    // it is destroyed, from every model it registered on that still lives).
    void ObserveGeometry(const GeometryPtr& model);
    // A new empty model of this study (not in the list); observed by the
    // study with observe, given the study's progress receiver with withProgress.
    GeometryPtr NewGeometry(bool observe, bool withProgress);
    // The slice plane of GetImplantSlicePlane for a slice angle (degrees) and
    // slice mode of the volume, the height of the implant's first layer (null
    // when it has none) and the implant's world matrix.
    static void ComputeImplantSlicePlane(int32_t sliceAngle, int32_t sliceMode, const float* layerHeight,
                                         const Math::Matrix& implantMatrix, Math::Point& centre, Math::Point& first,
                                         Math::Point& second, float* height);

    // ---- Records and flags (study.cpp) ----

    // Never null.
    PersonalInformation* GetPersonalInformation() const { return personalInformation.get(); }
    // The six texts and time stamp a study file brought (chunk 0x1B70); null without.
    const StudyTextRecord* GetStudyTextRecord() const { return studyTextRecord.get(); }
    // The first picture of all models that has the number; null when none has it.
    Images::InternalImage* FindPicture(int number) const;
    bool& IsTemporaryFile() { return flags.temporaryFile; }
    bool& FromLaboratoryServer() { return flags.fromLaboratory; }
    bool& StrippedSaveFlag() { return flags.strippedSave; }
    // After the personal data form: the mark set and the study modified.
    virtual void MarkPersonalDataChanged();
    bool IsPersonalDataChanged() const { return flags.personalDataChanged; }
    // Appends the observer (not owned, never removed); null is ignored, one
    // added twice is called twice.
    void AddObserver(StudyObserver* observer);
    const std::vector<StudyObserver*>& GetObservers() const { return m_observers; }
    Components::CustomViewLayout& GetCustomViewLayout() { return *customViewLayout; }
    Layers::LayerContainer& GetVolume() { return volume; }
    uint32_t GetStudySignature() const { return studySignature; }
    Utils::Progress* GetProgress() const { return progress; }
    const StudyResultFlags& GetResultFlags() const { return results; }
    // Read from, or saved into, a study or model file: "Save model file" has a file to write.
    bool HasModelData() const { return results.loadSucceeded || results.saved; }
    bool IsLoaded() const { return results.loadSucceeded; }
    bool IsModified() const { return results.modified; }
    bool HasStudyFile() const { return results.saved; }
    bool IsModelFileLoaded() const { return results.replaceSucceeded; }
    bool IsArticulatorLoaded() const { return results.articulatorImportSucceeded; }
    bool IsComparison() const { return flags.comparison; }
    bool IsSuperimposed() const { return flags.superimposed; }
    bool IsZeroModel() const { return flags.zeroModel; }
    // The study was started by "New file"; the next model file read rebuilds
    // it from that file.
    bool IsNewModel() const { return flags.newModel; }
    void SetNewModel(bool value) { flags.newModel = value; }
    const StudyFlags& GetFlags() const { return flags; }
    const std::wstring& GetStudyFileName() const { return files.studyFile; }
    const std::wstring& GetSaveFileName() const { return files.saveFile; }

    // ---- Relays of the volume and the study's own operations (study.cpp) ----
    // Each observer in registration order gets the notification.

    void UpdateComponents() override;
    void LayersChanged() override;
    void LayersRangeChanged() override;
    void LayersRepaint() override;
    // Sets the modified flag; no observer is told.
    void SetModified() override;
    // Region colours on the current model, when there is one.
    void UseRegionColors();
    // After a change of the application settings: every model generates its
    // implants again.
    void RefreshModels();
    void LayersSliceChanged() override;
    void LayersCurrentChanged(int layer) override;
    // The display switches of the tabs, applied to every model of the list
    // (null entries skipped).
    void ShowBrackets(bool shown);
    void ShowMotion(bool shown);
    void ShowTeethAnalyses(bool shown);
    void ShowArches(bool shown);
    void SetCephalometryVisible(bool shown);
    void ShowSegmentation(bool shown, bool reset);
    void ShowImplants(bool shown);
    void ShowMeasurements(bool first, bool second);
    void ShowNotes(bool shown);
    void ShowVirtualArticulator(bool shown);

    // ---- Relays of the models (study.cpp) ----

    void GeometryRepaint() override;
    void GeometryObjectsRepaint() override;
    // Each observer gets PicturesChanged, then LayersSliceChanged, before the next one.
    void PicturesChanged() override;
    void SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                       History::HistorySet* pSet) override;
    void SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                              History::HistorySet* pSet) override;
    void SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                             History::HistorySet* pSet) override;
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet) override;
    void SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet) override;
    void ScaledViewRequest(int a, int b, int c) override;
    bool GetViewCamera(Math::Point& centre, Math::Point& angles, float& zoom) override;
    void DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines, int colour,
                    int fontSize, int fillColour) override;
    void DrawTextAt(float x, float y, const std::wstring& text, int colour) override;
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour) override;
    // The first observer's answer; 0 without observers.
    int TextWidth(int value) override;
    // Sets the modified flag; no observer is told.
    void GeometryModified() override;
    void FloatingWindowsUpdate() override;
    void TabValueChanged(int value) override;
    void TabValueChanged2(int value) override;
    void SelectedImplantChanged(int index) override;

    // ---- Model helpers (study_models.cpp) ----

    // The setup copy ("SETUP") of the first model, appended to the list.
    GeometryPtr CreateSetupGeometry();
    // The setup model, made when there is none; null for a comparison study,
    // an empty study or with the zero-model flag set.
    Geometry::Geometry* GetOrCreateSetupGeometry();
    // The order, current index and setup flags of the models after a model
    // file was read into the study.
    void ArrangeModelsAfterModelFile();
    // Removes the model at the index (inside the list); the last one left
    // becomes "ORIGINAL" with a new setup copy after it.
    void RemoveGeometry(int index);
    // Appends a model of the two studies' current jaws, merged per jaw.
    bool AddComparisonModel(Study* first, Study* second);
    // This study becomes one model of the two studies' current jaws.
    bool BuildSuperimposition(Study* first, Study* second);
    // The same from two models (of any study; null gives empty jaws).
    bool BuildSuperimposition(const Geometry::Geometry* first, const Geometry::Geometry* second);
    // Numbers the unnumbered pictures of all models after the highest number.
    void NumberPictures();
    // Date, heading and text of a region note (key -1 the earliest, -2 the
    // latest); a null string when there is none.
    QString GetNoteText(int key) const;
    // Index of the earliest / latest note of the first model; 0 without notes.
    int GetEarliestNoteIndex() const;
    int GetLatestNoteIndex() const;
    // Recomputes the setup distances of the setup models whose matrix sets changed.
    void CalculateSetupDistances(QProgressDialog* dialog);
    // One projection picture of the volume ("Generated"); null when it cannot be made.
    Images::InternalImage* CreateProjectionPicture(Layers::LayerFilterMIP* filter);
    // The average and maximum projection pictures, added to the current model.
    void CreateProjectionPictures(bool withUndo);
    // The projection pictures, when the current model has no cephalogram.
    void EnsureProjectionPictures();
    // Asks for a file name and writes the measurements XML of the current model.
    bool ExportXml();

    // ---- Load-mode setters (inputs and mode only) ----

    void SetDicomFolder(const std::wstring& path, Utils::Progress* receiver)
    {
        dicomLoader.SetPath(path, receiver, Layers::LayerContainerDICOMLoader::kFolder);
        progress = receiver;
        load.mode = kLoadDicom;
    }
    void SetDicomFile(const std::wstring& path, Utils::Progress* receiver)
    {
        dicomLoader.SetPath(path, receiver, Layers::LayerContainerDICOMLoader::kSingleFile);
        progress = receiver;
        load.mode = kLoadDicom;
    }
    void SetXRayVolumeFile(const std::wstring& fileName, Utils::Progress* receiver)
    {
        files.xrayFile = fileName;
        progress = receiver;
        load.mode = kLoadXRayVolume;
    }
    void SetStudyFile(const std::wstring& fileName, Utils::Progress* receiver)
    {
        files.studyFile = fileName;
        files.saveFile = fileName;
        progress = receiver;
        load.mode = kLoadStudyFile;
    }
    void SetReplaceWithModelFile(const std::wstring& fileName, Utils::Progress* receiver)
    {
        files.modelFile = fileName;
        progress = receiver;
        load.mode = kLoadReplaceWithModelFile;
    }
    void SetModelFile(const std::wstring& fileName, Utils::Progress* receiver)
    {
        files.modelFile = fileName;
        progress = receiver;
        load.mode = kLoadModelFile;
    }
    void SetMaxillaSTLFile(const std::wstring& fileName, const Geometry::STLImportParameters& parameters,
                           Utils::Progress* receiver)
    {
        files.importFile = fileName;
        load.importParameters = parameters;
        progress = receiver;
        load.mode = kLoadMaxillaSTL;
    }
    void SetMandibleSTLFile(const std::wstring& fileName, const Geometry::STLImportParameters& parameters,
                            Utils::Progress* receiver)
    {
        files.importFile = fileName;
        load.importParameters = parameters;
        progress = receiver;
        load.mode = kLoadMandibleSTL;
    }
    void SetArticulatorFile(const std::wstring& fileName, Utils::Progress* receiver)
    {
        files.articulatorFile = fileName;
        progress = receiver;
        load.mode = kLoadArticulator;
    }
    void SetReplaceModelFile(const std::wstring& fileName, const Geometry::STLImportParameters& parameters,
                             const std::wstring& objectName, Utils::Progress* receiver)
    {
        files.importFile = fileName;
        load.importParameters = parameters;
        files.importObjectName = objectName;
        progress = receiver;
        load.mode = kLoadSTLObject;
    }
    void SetObjectTypeForImport(int32_t typeCode) { load.importObjectType = typeCode; }
    void SetTestFolder(const std::wstring& fileName, Utils::Progress* receiver)
    {
        files.studyFile = fileName;
        progress = receiver;
        load.mode = kLoadTestFolder;
    }
    void SetSkipVolume() { load.skipVolume = true; }
    void SetSkipNormals() { load.skipNormals = true; }
    void SetZeroModel(bool zeroModel) { flags.zeroModel = zeroModel; }
    StudyLoadMode GetLoadMode() const { return load.mode; }

    // ---- Study loading (study_load.cpp) ----

    // Runs the load mode; pSet and flag go to the STL object import of mode
    // 7, dropPicturesAndNotes to the readers of mode 3.
    bool Load(History::HistorySet* pSet, bool flag, bool dropPicturesAndNotes);
    // Reads the study file named by the study file name into the study; true
    // when it was read to its end.
    bool LoadStudyFile(bool dropPicturesAndNotes);
    // COMPARISON (0x202): the comparison flag.
    bool LoadChunkCOMPARISON(StudyChunkReader& chunk);

    // ---- Model and object chunks, reading (study_load_model.cpp) ----

    // FC_NEXTGEOMETRY (0x1870-0x1872): a new model becomes the working model.
    bool LoadChunkFC_NEXTGEOMETRY(StudyChunkReader& chunk, bool dropPicturesAndNotes);
    // GEOMETRY (0x302, 0x303): articulator and X-ray picture parameters of the working model.
    bool LoadChunkGEOMETRY(StudyChunkReader& chunk);
    // GEOMETRYOBJECT (0x310-0x312; 0x1650 with preSegmentation and sub-version 1).
    bool LoadChunkGEOMETRYOBJECT(StudyChunkReader& chunk, uint32_t subVersion, bool preSegmentation);
    // Waits for the meshes inflated on threads and finishes their objects; false
    // (logged) when one did not inflate.
    bool FinishMeshDecodes();
    // GEOMETRYOBJECT_OLD (0x300).
    bool LoadChunkGEOMETRYOBJECT_OLD(StudyChunkReader& chunk);
    // GEOMETRYOBJECT_SURGERY (0x331): an object of the model list, its vertices packed first.
    bool LoadChunkGEOMETRYOBJECT_SURGERY(StudyChunkReader& chunk);
    // GEOMETRYGROUP (0x320-0x324).
    bool LoadChunkGEOMETRYGROUP(StudyChunkReader& chunk, uint32_t subVersion);
    // GEOMETRYGROUP_OLD (0x301).
    bool LoadChunkGEOMETRYGROUP_OLD(StudyChunkReader& chunk);

    // ---- Study saving (study_save.cpp) ----

    // The save name: the path with the brand extension; the progress receiver
    // and whether the study file takes the save name after a successful save.
    void SetSaveFile(const std::wstring& path, Utils::Progress* receiver, bool adoptSaveName);
    // Writes the whole study to the save name through a temporary file beside it.
    bool Save();
    // Writes the whole study to the path as given (no extension change) the
    // same way; the study keeps its file names and its saved and modified state.
    bool SaveCopy(const std::wstring& path);
    // Removes what killed saves left beside the file (the temporary files that no writer
    // holds any more), logging each; run by every save and every read of a study file.
    static void RemoveSaveLeftovers(const std::wstring& target);
    // The model sections of all models, each model the working model in turn.
    bool SaveGeometry(StudyFileWriter& writer);
    // One ArchCurve chunk (0x2000 or 0x2100).
    bool WriteArchCurveChunk(uint32_t id, const Arches::ArchCurve& curve, StudyFileWriter& writer);
    // The volume section.
    bool SaveLayerContainer(StudyFileWriter& writer);
    // COMPARISON (0x202).
    bool SaveChunkCOMPARISON(StudyFileWriter& writer);

    // ---- Model and object chunks, writing (study_save_model.cpp) ----

    // FC_NEXTGEOMETRY 0x1872.
    bool SaveChunkFC_NEXTGEOMETRY(StudyFileWriter& writer, const Geometry::Geometry& model);
    // GEOMETRY 0x303.
    bool SaveChunkGEOMETRY(StudyFileWriter& writer, const Geometry::Geometry& model);
    // GEOMETRYOBJECT 0x311 (or 0x1650 for a pre-segmentation object); the
    // encoder's buffers are reused from object to object. A mesh that `encodes`
    // compressed on a thread is taken from there.
    bool SaveChunkGEOMETRYOBJECT(StudyFileWriter& writer, Geometry::GeometryObject& object, uint32_t id,
                                 MeshBlockEncoder& encoder, MeshEncodes* encodes);
    // GEOMETRYGROUP 0x324.
    bool SaveChunkGEOMETRYGROUP(StudyFileWriter& writer, const Geometry::GeometryGroup& group);

    // ---- Study saving, the study records after the models (study_save.cpp) ----

    // The study-level chunks after the last model section.
    bool SaveStudyTail(StudyFileWriter& writer);
    // Set by the study reader when the study file ended inside a chunk's payload: the
    // first save over that file keeps it beside the new one as "<name>.bak". A save
    // that keeps it, or that moves the study to another file, clears the flag.
    bool cutStudyFileRead = false;

    // ---- Chunks this version cannot read (study_keptchunks.cpp) ----

    // The chunks of the last study file read that this version cannot read, kept as
    // the file held them and written back where they stood when the study is saved, so
    // opening and saving a study loses none of it. The models' and objects' own chunks
    // are kept by them (GeometryStudyState, GeometryObject::KeptFileChunks).
    const StudyKeptChunks& GetKeptChunks() const { return keptChunks; }
    // Where the reader stands, for placing the chunks it keeps.
    struct KeptChunkCursor
    {
        enum class Phase { Name, Objects, Geometry, SavedObjects };
        Phase phase = Phase::Name;
        // The part of the file a chunk of no family stands in: the volume's chunks (first
        // in the file), the models, the study records after them.
        enum class Section { Volume, Models, Tail };
        Section section = Section::Volume;
        Geometry::GeometryObject* object = nullptr; // the object read last, while its chunks follow
        bool personalInformationRead = false;
        bool cardRead = false;
        bool lost = false; // a chunk could not be kept
        bool unframed = false; // a kept chunk could not be told apart from the next one
        StudyKeptChunks study;
    };
    // ---- Object data and the study text record (study_objectdata.cpp) ----

    // The object a chunk names by its type code: the one whose chunks it follows, else
    // the first of the working model with that code; null when there is none, and then,
    // given the reader's name, the log says the chunk is skipped.
    Geometry::GeometryObject* ObjectOfChunk(int32_t typeCode, const KeptChunkCursor& cursor,
                                            const char* skippedBy = nullptr) const;
    // GEOMETRYOBJECT_SURGERY_SCALE 0x340, GEOMETRYOBJECT_BEFORETREATMENT 0xE30/0xE31: a
    // type code that names no object skips the chunk with a log line.
    bool LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(StudyChunkReader& chunk, const KeptChunkCursor& cursor);
    bool LoadChunkGEOMETRYOBJECT_BEFORETREATMENT(StudyChunkReader& chunk, const KeptChunkCursor& cursor);
    // GEOMETRYOBJECT_SPECIALPOINT 0xE20: the nerve flag, radius and points (appended).
    bool LoadChunkGEOMETRYOBJECT_SPECIALPOINT(StudyChunkReader& chunk, const KeptChunkCursor& cursor);
    // GEOMETRYOBJECT_PHANTOMS 0x2400 and ATTACHMENT_TYPES 0x2501: an entry naming no object
    // is skipped with a log line.
    bool LoadChunkObjectList(StudyChunkReader& chunk);
    // 0xE20 of a nerve object; nothing for other objects.
    bool SaveChunkNerveData(StudyFileWriter& writer, const Geometry::GeometryObject& object);
    // 0x2400 and 0x2501 of the model.
    bool SaveChunkGEOMETRYOBJECT_PHANTOMS(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveChunkATTACHMENT_TYPES(StudyFileWriter& writer, const Geometry::Geometry& model);
    // The aligner steps, row pairs and step matrices (0x2300) and the aligner and set-up
    // distance tables (0x2450, 0x2500) of the working model.
    bool LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES(StudyChunkReader& chunk);
    bool LoadDistanceRows(StudyChunkReader& chunk);
    bool SaveChunkGEOMETRYOBJECT_ALIGNERSMATRICES(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveDistanceRows(StudyFileWriter& writer, const Geometry::Geometry& model, bool setup);
    // 0x1B70 into the study text record (made when the study has none).
    bool LoadChunkStudyTextRecord(StudyChunkReader& chunk);
    // 0x340, 0x2200, 0xE20 and 0xE31 of an object, written right after its object chunk.
    bool SaveObjectDataChunks(StudyFileWriter& writer, const Geometry::GeometryObject& object);
    // 0x1B70; nothing without a record.
    bool SaveChunkStudyTextRecord(StudyFileWriter& writer);

    // ---- Attachment vectors, textures, guide lines and macro programs (study_objectchunks.cpp) ----

    // GEOMETRYOBJECT_ATTACHMENTVECTORS 0x2200 and GEOMETRYOBJECT_TEXTURES 0x360 of the object
    // they follow, GUIDELINE 0xA20 and MACROPROGRAM 0xC00 of the working model.
    static bool IsObjectChunk(uint32_t id);
    bool LoadObjectChunk(StudyChunkReader& chunk, const KeptChunkCursor& cursor);
    bool LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(StudyChunkReader& chunk, const KeptChunkCursor& cursor);
    bool LoadChunkGEOMETRYOBJECT_TEXTURES(StudyChunkReader& chunk, const KeptChunkCursor& cursor);
    bool LoadChunkGUIDELINE(StudyChunkReader& chunk);
    bool LoadChunkMACROPROGRAM(StudyChunkReader& chunk);
    // 0x2200 of an attachment object, 0x360 of an object with texture coordinates.
    bool SaveChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(StudyFileWriter& writer, const Geometry::GeometryObject& object);
    bool SaveChunkGEOMETRYOBJECT_TEXTURES(StudyFileWriter& writer, const Geometry::GeometryObject& object);
    // One 0xA20 per guide line; one 0xC00 per macro program (items without a stored
    // measurement form are left out with a log line).
    bool SaveGuideLines(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveMacroPrograms(StudyFileWriter& writer, const Geometry::Geometry& model);
    // The measurement of a macro program item as the nested chunk stores it: its
    // identifier (0x410, 0x420, 0x460, 0x470) and payload size; false for any other kind.
    static bool NestedMeasurementForm(const Measurements::Measurement* measurement, uint32_t& id, uint64_t& size);
    static bool WriteNestedMeasurement(StudyFileWriter& writer, const Measurements::Measurement& measurement);

    // ---- Named matrices (study_namedmatrices.cpp) ----

    // GEOMETRYOBJECT_NAMEDMATRICES 0x350 into the object's map; GEOMETRY_NAMEDMATRICES
    // 0x4D0 into the working model's matrix sets.
    bool LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(StudyChunkReader& chunk, const KeptChunkCursor& cursor);
    bool LoadChunkGEOMETRY_NAMEDMATRICES(StudyChunkReader& chunk);
    bool SaveChunkGEOMETRYOBJECT_NAMEDMATRICES(StudyFileWriter& writer, const Geometry::GeometryObject& object);
    bool SaveChunkGEOMETRY_NAMEDMATRICES(StudyFileWriter& writer, const Geometry::Geometry& model);

    // ---- Pictures, image planes, attached files and region notes (study_pictures.cpp) ----

    // INTERNALIMAGE 0x600-0x604, GEOMETRY_PICTURES 0x4C0, ATTACHEDFILES 0x610,
    // GeometryAttachementFiles 0x1900, REGIONNOTES 0x620-0x623, into the working model.
    static bool IsPictureChunk(uint32_t id);
    bool LoadPictureChunk(StudyChunkReader& chunk, KeptChunkCursor& cursor);
    bool LoadChunkINTERNALIMAGE(StudyChunkReader& chunk);
    bool LoadChunkGEOMETRY_PICTURES(StudyChunkReader& chunk);
    bool LoadChunkATTACHEDFILES(StudyChunkReader& chunk);
    bool LoadChunkGeometryAttachementFiles(StudyChunkReader& chunk, KeptChunkCursor& cursor);
    bool LoadChunkREGIONNOTES(StudyChunkReader& chunk);
    // The pictures and region notes: nothing for a stripped save.
    bool SaveGeometryImages(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveRegionNotes(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveChunkGEOMETRY_PICTURES(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveGeometryAttachedFiles(StudyFileWriter& writer, Geometry::Geometry& model);
    bool SaveGeometryAttachementFiles(StudyFileWriter& writer, const Geometry::Geometry& model);

    // ---- Custom planes, symmetry, PAR index and view layout (study_planes.cpp) ----

    // CUSTOM_PLANE 0x500/0x510/0x511, SYMETRY 0x700-0x720, PARINDEX 0x800 into the working
    // model; the view layout 0x1010/0x1011 over the study's record.
    static bool IsPlaneChunk(uint32_t id);
    bool LoadPlaneChunk(StudyChunkReader& chunk);
    bool LoadChunkCUSTOM_PLANE(StudyChunkReader& chunk);
    bool LoadChunkSYMETRY(StudyChunkReader& chunk);
    bool LoadChunkPARINDEX(StudyChunkReader& chunk);
    bool LoadCustomViewLayout(StudyChunkReader& chunk);
    // The measurement chunks 0x400-0x4B0 and 0x1B20 of the working model: the list kinds
    // are appended to its measurement list, the tooth kinds set their key's map entry.
    static bool IsMeasurementChunk(uint32_t id);
    bool LoadMeasurementChunk(StudyChunkReader& chunk);
    // The new measurement (not added anywhere), or null on a read error.
    Measurements::Measurement* LoadChunkPOINT_TO_POINT_MEASUREMENT(StudyChunkReader& chunk);
    Measurements::Measurement* LoadChunkANGLE_MEASUREMENT(StudyChunkReader& chunk);
    Measurements::Measurement* LoadChunkPOINT_TO_PLANE_MEASUREMENT(StudyChunkReader& chunk);
    Measurements::Measurement* LoadChunkOVERJET_MEASUREMENT(StudyChunkReader& chunk);
    Measurements::Measurement* LoadChunkOVERBITE_MEASUREMENT(StudyChunkReader& chunk);
    Measurements::Measurement* LoadChunkPLANE_TO_PLANE_MEASUREMENT(StudyChunkReader& chunk);
    Measurements::Measurement* LoadChunkSEGMENT_MEASUREMENT(StudyChunkReader& chunk);
    Measurements::Measurement* LoadChunkSEGMENT_AREA_MEASUREMENT(StudyChunkReader& chunk);
    Measurements::Measurement* LoadChunkREFERENC_POINT_MEASUREMENT(StudyChunkReader& chunk);
    // The old versions append to the measurement list themselves.
    bool LoadChunkPOINT_TO_POINT_MEASUREMENT_OLD(StudyChunkReader& chunk);
    bool LoadChunkANGLE_MEASUREMENT_OLD(StudyChunkReader& chunk);
    bool LoadChunkPOINT_TO_PLANE_MEASUREMENT_OLD(StudyChunkReader& chunk);
    // 0x440 and 0x1B20; 0x450.
    bool LoadChunkTOOTH_MEASUREMENT(StudyChunkReader& chunk);
    bool LoadChunkPOINT_TO_PTP_TOOTH_MEASUREMENT(StudyChunkReader& chunk);
    // Replaces (and deletes) the entry of the key in the working model's map.
    void SetToothMeasurement(uint32_t key, Measurements::Measurement* measurement);
    // One chunk per measurement of the list, in list order (the point-to-line and
    // point-to-PTP kinds are not written from the list).
    bool SaveMeasurements(StudyFileWriter& writer, const Geometry::Geometry& model);
    // One chunk per entry of the tooth-measurement map, in key order.
    bool SaveToothMeasurements(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveCustomPlanes(StudyFileWriter& writer, const Geometry::Geometry& model);
    // 0x700, 0x710, 0x720, each also when empty; nothing without a symmetry record.
    bool SaveSymetry(StudyFileWriter& writer, const Geometry::Geometry& model);
    // Nothing without a PAR index analysis.
    bool SavePARIndex(StudyFileWriter& writer, const Geometry::Geometry& model);
    // 0x1011, in every model section.
    bool SaveCustomViewLayout(StudyFileWriter& writer);

    // ---- Model values (study_modelvalues.cpp) ----

    // The single values of a model (0x960, 0xA00, 0xA10, 0xB00, 0xE00, 0xE10, 0x1600,
    // 0x1850, 0x1860, 0x1A00, 0x1B00) and the zero-model flag 0x1890.
    bool LoadModelValueChunk(StudyChunkReader& chunk, KeptChunkCursor& cursor);
    // After a failed read of a field that its reader checks nothing of (MODEL_NOTES,
    // REFERENCE_TEXT, LOCK_DIGESTS, the document bytes): a file ending inside it is read
    // as cut, a value past the chunk's end ends what can be read (as a cut file); false
    // when memory ran out.
    bool EndUncheckedRead(StudyChunkReader& chunk, KeptChunkCursor& cursor);
    static bool IsModelValueChunk(uint32_t id);
    bool LoadChunkFC_ZEROMODEL(StudyChunkReader& chunk);
    // GEOMETRY_INSERT_PARAMETERS and LOCK_DIGESTS (after GEOMETRY).
    bool SaveModelValuesAfterGeometry(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveChunkMODEL_STATE(StudyFileWriter& writer, const Geometry::Geometry& model);
    // GRID, MODEL_NOTES, CHECKSUM (the counter raised first), REFERENCE_TEXT and IPA.
    bool SaveModelValues(StudyFileWriter& writer, Geometry::Geometry& model);
    // SEGMENTATION_STEP, which opens the segmentation part.
    bool SaveChunkSEGMENTATION_STEP(StudyFileWriter& writer, const Geometry::Geometry& model);
    // CONESIZE and FC_PIVOTPOINTS, after the pre-segmentation objects (the brackets on
    // wires go between them).
    bool SaveChunkCONESIZE(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveChunkFC_PIVOTPOINTS(StudyFileWriter& writer, const Geometry::Geometry& model);
    bool SaveChunkFC_ZEROMODEL(StudyFileWriter& writer);

    // Keeps the payload of a chunk that has no reader (the chunk reader is at its start).
    void KeepChunk(StudyChunkReader& chunk, KeptChunkCursor& cursor);
    // Moves the cursor past a chunk that was read.
    void PassReadChunk(uint32_t id, size_t objectsBefore, size_t savedObjectsBefore, KeptChunkCursor& cursor);
    // The chunks that the first model section's model kept go to the study when the
    // section replaces it.
    void MoveInitialModelChunks(Geometry::Geometry& model, KeptChunkCursor& cursor);
    // The kept chunks of the model's pictures, notes and cephalometry go with them.
    static void DropKeptPictureAndNoteChunks(Geometry::Geometry& model);
    static void DropKeptPictureAndNoteChunks(Geometry::FileChunks& chunks);
    // Writes the kept chunks (those a stripped save leaves out only when it is not one);
    // counts them into keptChunksWritten.
    bool SaveKeptChunks(StudyFileWriter& writer, const Geometry::FileChunks& chunks);
    // Chunks kept by the last save.
    int keptChunksWritten = 0;

    // ---- Arch and tooth contour chunks (study_arches.cpp) ----

    // MAXILLAARCH 0x630 (upper) and MANDIBLEARCH 0x640 into the working model's arch; a
    // model without that arch skips the chunk with a log line.
    bool LoadChunkArch(StudyChunkReader& chunk, bool upper);
    bool LoadChunkMAXILLAARCH(StudyChunkReader& chunk) { return LoadChunkArch(chunk, true); }
    bool LoadChunkMANDIBLEARCH(StudyChunkReader& chunk) { return LoadChunkArch(chunk, false); }
    // ArchCurve 0x2000 / 0x2100: the points are appended to the curve.
    bool LoadArchCurve(Arches::ArchCurve& curve, StudyChunkReader& chunk);
    // FIORELLIARCH_UPPER 0xD00 / FIORELLIARCH_LOWER 0xD10, FIORELLIARCH_POINTS 0xD20,
    // FIORELLIARCH_TOOTH_PARAMETERS 0xD30.
    bool LoadChunkFIORELLIARCH_LINE(StudyChunkReader& chunk, bool upper);
    bool LoadChunkFIORELLIARCH_POINTS(StudyChunkReader& chunk);
    bool LoadChunkFIORELLIARCH_TOOTH_PARAMETERS(StudyChunkReader& chunk);
    // TOOTH_CONTOUR 0x900, 0x1700, 0x1750: the identifier chooses the contour map.
    bool LoadChunkTOOTH_CONTOUR(StudyChunkReader& chunk);
    // 0x630, 0x640, 0xD00-0xD30 of the working model.
    bool SaveArches(StudyFileWriter& writer);
    bool SaveChunkArch(StudyFileWriter& writer, uint32_t id, const Arches::Arch& arch, bool upper);
    // ArchCurve 0x2100, then 0x2000.
    bool SaveArchCurves(StudyFileWriter& writer);
    // 0x900 per contour of the tooth contour map; 0x1700 and 0x1750 of the two
    // segmentation maps.
    bool SaveToothContours(StudyFileWriter& writer);
    bool SaveSegmentationContours(StudyFileWriter& writer);
    bool SaveToothContourMap(StudyFileWriter& writer, uint32_t id);

    // ---- Bracket, motion and attachment chunks (study_brackets.cpp) ----

    // LAB_BRACKET, tooth form (0x958-0x1021): the bracket of a tooth, and the motion
    // record of a first molar.
    bool LoadChunkLAB_BRACKET(StudyChunkReader& chunk);
    // LAB_BRACKET_SHIFT 0x1800.
    bool LoadChunkLAB_BRACKET_SHIFT(StudyChunkReader& chunk);
    // MOTION 0x1D60 into the motion record its tooth's bracket chunk made.
    bool LoadChunkMOTION(StudyChunkReader& chunk);
    // LAB_BRACKET, attachment form (0x2502, 0x2510, 0x2511): the brackets embedded in
    // the attachment objects.
    bool LoadChunkLAB_BRACKET_ATTACHMENTS(StudyChunkReader& chunk);
    // BRACKETSONWIRE 0x1810.
    bool LoadChunkBRACKETSONWIRE(StudyChunkReader& chunk);
    // DSDAdditionalAttachments 0x2503, 0x2505, 0x2506.
    bool LoadDSDAdditionalAttachments(StudyChunkReader& chunk);
    // 0x1021 and 0x1800 per bracket; no motion records (0x1D60 is only read).
    bool SaveLabBrackets(StudyFileWriter& writer);
    bool SaveChunkBRACKETSONWIRE(StudyFileWriter& writer);
    // 0x2511, also without attachments.
    bool SaveAttachmentBrackets(StudyFileWriter& writer);
    bool SaveDSDAdditionalAttachments(StudyFileWriter& writer);

    // ---- Before-setup lengths and jaw-motion chunks (study_jawmotion.cpp) ----

    // BeforeSetupLengths 0x1B40 (six values, eight in a chunk of 32 bytes), 0x1B41.
    bool LoadBeforeSetupLengths(StudyChunkReader& chunk);
    bool SaveBeforeSetupLengths(StudyFileWriter& writer);
    // ZerbisData 0x1000: the record read, null when it cannot be.
    std::unique_ptr<Zebris::Zebris> LoadZerbisData(StudyChunkReader& chunk);
    // The record read becomes the working model's jaw motion, at frame and movement 0.
    bool LoadChunkZerbisData(StudyChunkReader& chunk);
    // Nothing for a model without jaw motion.
    bool SaveZerbisData(StudyFileWriter& writer);

    // ---- Volume chunks (study_volume.cpp) ----

    // VOXELSIZE, FILTERRANGE, FILTERRANGE2, FIRSTNAME, LASTNAME, BIRTHDATE, SCANDATA,
    // LAYER_CONTAINER_FILES and the three parameter chunks, into the study's volume.
    static bool IsVolumeChunk(uint32_t id);
    bool LoadVolumeChunk(StudyChunkReader& chunk);
    bool LoadChunkDICOMBITMAP(StudyChunkReader& chunk);
    bool LoadChunkLAYER_CONTAINER_PARAMETERS(StudyChunkReader& chunk);
    bool LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD(StudyChunkReader& chunk);
    bool LoadChunkLAYER_CONTAINER_PARAMETERS_OLD(StudyChunkReader& chunk);
    bool LoadChunkSCANDATA(StudyChunkReader& chunk);
    bool SaveVolumeSlices(StudyFileWriter& writer);
    bool SaveLayerContainerParameters(StudyFileWriter& writer);
    // The ranges the file gave (both values of a range) become the volume's.
    void ApplyLoadedRanges();
    // The volume the volume chunks go to: the study's, or a scratch one while a study
    // file is read as further models (its volume is not this study's).
    Layers::LayerContainer& ReadVolume() { return furtherVolume ? *furtherVolume : volume; }
    std::unique_ptr<Layers::LayerContainer> furtherVolume;

    // ---- Implant chunks (study_implants.cpp) ----

    // IMPLANT 0xF01-0xF09: a new implant of the working model.
    static bool IsImplantChunk(uint32_t id);
    bool LoadChunkIMPLANT(StudyChunkReader& chunk);
    // 0xF09 per implant of the working model.
    bool SaveImplants(StudyFileWriter& writer);

    // ---- Interview and diagnosis chunks (study_interviews.cpp) ----

    // Interview 0x1B30/0x1B32, DoctorInterview 0x1B50-0x1B53, the treatment schedule
    // 0x1C50/0x1C51 and Diagnostics 0x1D50/0x1D51: a record appended to its list.
    static bool IsInterviewChunk(uint32_t id);
    bool LoadInterviewChunk(StudyChunkReader& chunk);
    bool LoadInterview(StudyChunkReader& chunk, uint32_t id);
    bool LoadDoctorInterview(StudyChunkReader& chunk, uint32_t id);
    bool LoadTreatmentSchedule(StudyChunkReader& chunk);
    bool LoadDiagnostics(StudyChunkReader& chunk, uint32_t id);
    // One chunk per record: the interviews, doctor interviews, treatment schedules, then
    // the diagnostics.
    bool SaveInterviewsAndDiagnostics(StudyFileWriter& writer);

    // ---- Cephalometry chunks (study_cephalometry.cpp) ----

    // CEPHALOMETRY 0x1100-0x1101, its elements 0x1200-0x1560 and
    // CephalometryDiagnosisField 0x2504.
    static bool IsCephalometryChunk(uint32_t id);
    bool LoadCephalometryChunk(StudyChunkReader& chunk);
    bool LoadChunkCEPHALOMETRY(StudyChunkReader& chunk, uint32_t id);
    bool LoadChunkCEFALOMETRYPOINT(StudyChunkReader& chunk, uint32_t id);
    bool LoadChunkCEFALOMETRYLINE(StudyChunkReader& chunk, uint32_t id);
    bool LoadChunkCEFALOMETRYFUNCTION(StudyChunkReader& chunk, uint32_t id);
    bool LoadChunkCEPHALOMETRY_IMAGE(StudyChunkReader& chunk);
    bool LoadChunkCEPHALOMETRY_SOFT_TISUE(StudyChunkReader& chunk, uint32_t subVersion);
    bool LoadChunkCEPHALOMETRY_HELP_LINE(StudyChunkReader& chunk);
    bool LoadCephalometryDiagnosisField(StudyChunkReader& chunk, uint32_t length);
    // The pictures of the models the read brought, then the working model's again:
    // a CEPHALOMETRY chunk's picture number indexes this list.
    std::vector<Images::InternalImage*> CephalometryPictureList() const;
    // For an element chunk that finds no current cephalometry: true (the chunk is stepped
    // over) while the current cephalometry is one that was skipped, else false.
    bool SkipCephalometryElement() const;
    // The cephalometry of the picture at load.currentCephalometryIndex; null when none.
    Cephalometry::Cephalometry* CurrentCephalometry() const;
    // Every cephalometry of the working model's pictures with its elements; nothing
    // for a stripped save.
    bool SaveCephalometry(StudyFileWriter& writer);
    bool SaveCephalometryOf(StudyFileWriter& writer, const Cephalometry::Cephalometry& c, uint32_t number);
    // 0x2504 of the working model; nothing for a stripped save.
    bool SaveCephalometryDiagnosisField(StudyFileWriter& writer);
    // The first model takes over the other study's first model's card, pictures (with
    // copies of their cephalometries), X-ray index and region notes, and this study the
    // personal information and interview records; with clear, this model's pictures
    // and region notes go first.
    void CopyFromStudy(Study& other, bool clear);

    // ---- Medical card chunks (study_card.cpp) ----

    // RusianData 0x1B10, 0x1B11, 0x1B13: a new card record of the first model the read
    // brought (the working model before any).
    bool LoadRusianData(StudyChunkReader& chunk);
    // RusianDataExtra 0x1B14: the card members that RusianData has no place for.
    bool LoadRusianDataExtra(StudyChunkReader& chunk);
    // 0x1B13 and 0x1B14 of the first model's card; nothing without a model.
    bool SaveRusianData(StudyFileWriter& writer);
    Geometry::Geometry* CardModel() const;
    // The number of models before the study file being read added its own.
    size_t firstModelOfRead = 0;

    // ---- Personal information chunk (study_personalinformation.cpp) ----

    // PersonalInformation (0x1880-0x1882) into the study's record.
    bool LoadChunkPersonalInformation(StudyChunkReader& chunk);
    // PersonalInformation 0x1882; nothing (and true) for a stripped save.
    bool SaveChunkPersonalInformation(StudyFileWriter& writer);

    // ---- Study loading, the reading loop and the load modes (study_load.cpp) ----

    // How the last study file read ended.
    enum class StudyReadEnd {
        Complete,  // the file ended right after a chunk
        Cut,       // the file ended inside a chunk (or its header) after what was read:
                   // read as the end, with cutStudyFileRead set
        Failed,    // a reader or the framing failed the read
    };
    StudyReadEnd lastStudyReadEnd = StudyReadEnd::Complete;
    // Deletes the model's pictures and region notes (loads that drop them).
    static void DropPicturesAndNotes(Geometry::Geometry& model);
    // The header check, the chunks and the steps after the last one, from a binary
    // stream at the start of the file (fileSize bytes from there; LoadStudyFile has
    // opened it). The stream is read front to back once.
    bool ReadStudyStream(std::istream& file, uint64_t fileSize, bool dropPicturesAndNotes);
    // Gives the chunk to its reader; an identifier without one is skipped.
    bool LoadChunk(StudyChunkReader& chunk, bool dropPicturesAndNotes, KeptChunkCursor& cursor);
    // The steps after the last chunk, on the working model.
    void FinishStudyFileRead(bool dropPicturesAndNotes);
    // After a read: every attachment object (a negative type code, the code of its tooth
    // times -10 less its number) of the models the read brought follows its tooth again
    // as a reference copy, so that a save writes its vectors and bracket record.
    void LinkAttachmentObjects();
    // After a load has numbered the pictures: a picture number of the custom view layout
    // that names no picture of the study shows none (logged).
    void CheckViewLayoutPictures();
    // Each load mode of Study::Load.
    bool LoadDicom();
    bool LoadXRayVolume();
    bool LoadStudy();
    bool LoadReplaceWithModelFile();
    bool LoadModelFile(bool dropPicturesAndNotes);
    bool LoadJawSTL();
    bool LoadArticulator();
    bool LoadSTLObject(History::HistorySet* pSet, bool flag);
    bool LoadTestFolder();
    // Appends the working model and makes it the current one.
    void AppendWorkingModel();
    // Empties the model list and drops the working model.
    void DiscardModels();

    // ---- State ----

    Utils::Progress* progress = nullptr; // not owned; null: no progress
    StudyFileNames files;
    uint32_t currentIndex = 0;
    StudyFlags flags;
    StudyLoadState load;
    StudyResultFlags results;
    std::unique_ptr<Components::CustomViewLayout> customViewLayout;
    uint32_t studySignature = 0;
    Layers::LayerContainer volume;
    Layers::LayerContainerDICOMLoader dicomLoader;
    std::vector<GeometryPtr> models;
    // The model that the reader's model chunks apply to; not necessarily in
    // the list while a load runs.
    GeometryPtr workingModel;
    std::unique_ptr<StudyTextRecord> studyTextRecord; // null until chunk 0x1B70 is read
    std::unique_ptr<PersonalInformation> personalInformation;
    StudyKeptChunks keptChunks;
    std::vector<std::unique_ptr<Interview::Interview>> interviews;
    std::vector<std::unique_ptr<Interview::DoctorInterviewRecord>> doctorInterviews;
    std::vector<std::unique_ptr<Interview::TreatmentScheduleRecord>> treatmentSchedules;
    std::vector<std::unique_ptr<Interview::DiagnosticRecord>> diagnostics;

private:
    template <typename Call>
    void ForEachObserver(Call call) const;
    // Every model the study registered on, to unregister when it is destroyed.
    void RememberObserved(const GeometryPtr& model);

    std::vector<StudyObserver*> m_observers; // not owned
    std::vector<std::weak_ptr<Geometry::Geometry>> m_observed;
};

} // namespace Studies
} // namespace Vreo
