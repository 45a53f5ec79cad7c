// Study loading: the load modes and the reading loop of the study file.
#include "studies/study.h"

#include "applicationsettings/settings.h"
#include "geometry/arches/archcurve.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/dumbcommandsset.h"
#include "history/historyset.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/treatmentschedule.h"
#include "layers/layercontainerxrayloader.h"
#include "math/geometryobjecttypes.h"
#include "rusiancard/personalinformation.h"
#include "studies/customviewlayout.h"
#include "studies/meshdecodes.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilevalues.h"
#include "studies/studytextrecord.h"
#include "utils/filefailure.h"
#include "utils/fileutils.h"
#include "utils/log.h"
#include "utils/progress.h"
#include "zebris/zebris.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fstream>
#include <list>
#include <memory>
#include <new>
#include <optional>

namespace Vreo {
namespace Studies {

namespace {

using ApplicationSettings::Settings;

// The file is read front to back once; a large buffer keeps the many small reads of
// the chunk headers and fields off the system.
constexpr size_t kReadBufferSize = 1 << 20;

// Progress bars and log lines take an int while sizes here are 64-bit. A plain cast of
// 3,000,000,000 could come out negative; here it becomes INT_MAX, 2,147,483,647, while 5,000
// passes through unchanged.
int ClampToInt(uint64_t value)
{
    return value > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

// Turns the wide path into the 8-bit form that a std::ifstream is opened with, using the encoding
// Qt applies to file names. Both openings of a file in this unit go through here, so the signature
// check and the full read agree on the name.
std::string NativePath(const std::wstring& path)
{
    return QFile::encodeName(QString::fromStdWString(path)).toStdString();
}

// The low 24 bits of the header against the kinds the settings accept; the version byte
// is not examined.
bool IsStudyFileSignature(uint32_t header)
{
    // A kind whose stored value is 0 is passed over; otherwise a file that starts with zero bytes
    // would match it and be taken for a study.
    for (const auto& kind : Settings::GetInstance()->GetStudyFileKinds()) {
        if (kind.second != 0 && StudyFileSignature(header) == kind.second) {
            return true;
        }
    }
    return false;
}

// A tooth, the gingiva left round the teeth or the crowns as they were cut: pieces
// of a segmented jaw, which only the user selects.
bool IsSegmentationPiece(int32_t code)
{
    using Geometry::GeometryObjectTypes;
    // Judges by the type code alone, so it serves for an object's own code as well as for an id
    // held in the selection.
    return GeometryObjectTypes::IsTooth(code) || GeometryObjectTypes::IsMaxillaGingiva(code) ||
           GeometryObjectTypes::IsMandibleGingiva(code) || GeometryObjectTypes::IsPartKind6(code);
}

// The selection after a load: a selected object or group that the file did not bring
// is dropped; then the first visible object in no group, else the first visible group.
// A segmented jaw's piece is never taken, and one left selected is let go: its handles
// and movement text would show over the crowns, its row selected in the objects' list.
void RestoreSelection(Geometry::Geometry& model)
{
    Geometry::GeometryParameters& p = model.parameters;
    // The selection mode decides which of the two ids is looked up. On a miss both are cleared, so
    // that no stale id is left for the other mode to pick up.
    if (p.objectSelectionMode ? model.GetGeometryObjectOfType(p.selectedObjectId) == nullptr
                              : model.GetGeometryGroup(p.selectedGroupId) == nullptr) {
        p.selectedObjectId = -1;
        p.selectedGroupId = -1;
    }
    // This search runs even when the old selection is still valid: the first object that qualifies
    // replaces it. An earlier selection survives only when neither loop finds a candidate.
    for (Geometry::GeometryObject* object : model.objects) {
        if (object != nullptr && !object->IsInGroup() && object->IsVisible() &&
            !IsSegmentationPiece(object->GetTypeCode())) {
            p.selectedObjectId = object->GetTypeCode();
            p.objectSelectionMode = true;
            return;
        }
    }
    // Reached when no object qualified, for example when the visible ones are all in groups or are
    // pieces of a segmented jaw.
    for (Geometry::GeometryGroup* group : model.groups) {
        if (group != nullptr && group->IsVisible()) {
            p.selectedGroupId = group->GetId();
            p.objectSelectionMode = false;
            return;
        }
    }
    // Nothing better was found, so a selection that came through the check at the top may still be
    // a jaw piece. Only the object id is cleared; the mode stays as it is.
    if (p.objectSelectionMode && model.GetGeometryObjectOfType(p.selectedObjectId) != nullptr &&
        IsSegmentationPiece(p.selectedObjectId))
        p.selectedObjectId = -1;
}

// Gives the reason shown in the log for a read that ended early. The Chunk step stands here for a
// chunk whose text overran it: ReadStudyStream passes that step when the cursor is marked
// unframed.
const char* WalkEndText(StudyChunkWalker::Step step)
{
    switch (step) {
    case StudyChunkWalker::Step::TrailingBytes:
        return "a chunk header is cut short";
    case StudyChunkWalker::Step::CutPayload:
        return "the last chunk is cut short";
    case StudyChunkWalker::Step::Chunk:
        return "a chunk's text runs past its end";
    default:
        return "the file can not be read further";
    }
}

} // namespace

// ---- Load modes ----

bool Study::Load(History::HistorySet* pSet, bool flag, bool dropPicturesAndNotes)
{
    // The mode set in the load state picks the loader, and the arguments matter to just some of
    // them: pSet and flag go to the mesh import, dropPicturesAndNotes to the model file. A plain
    // study file is read with its pictures and notes whatever the caller passes. A value outside
    // the cases falls through to the log line and fails.
    switch (load.mode) {
    case kLoadDicom:
        return LoadDicom();
    case kLoadStudyFile:
        return LoadStudy();
    case kLoadReplaceWithModelFile:
        return LoadReplaceWithModelFile();
    case kLoadModelFile:
        return LoadModelFile(dropPicturesAndNotes);
    // One loader serves both jaws; it looks at load.mode again to tell the mandible from the
    // maxilla.
    case kLoadMaxillaSTL:
    case kLoadMandibleSTL:
        return LoadJawSTL();
    case kLoadArticulator:
        return LoadArticulator();
    case kLoadSTLObject:
        return LoadSTLObject(pSet, flag);
    case kLoadTestFolder:
        return LoadTestFolder();
    case kLoadXRayVolume:
        return LoadXRayVolume();
    }
    Log("Study::Load unknown load mode %d", static_cast<int>(load.mode));
    return false;
}

// Adds the working model at the end of the list and makes it the current one. With two models
// already held, the new one gets index 2.
void Study::AppendWorkingModel()
{
    models.push_back(workingModel);
    currentIndex = static_cast<uint32_t>(models.size() - 1);
}

// Empties the whole list, not just what the last read added, and leaves currentIndex as it was. It
// suits a load that replaces the study; LoadModelFile restores its saved copies instead.
void Study::DiscardModels()
{
    models.clear();
    workingModel.reset();
}

// The model joins the list only after the volume has loaded, so a failed series adds no entry and
// leaves no empty working model behind.
bool Study::LoadDicom()
{
    workingModel = NewGeometry(true, false);
    if (!dicomLoader.Execute(volume)) {
        Log("Error durring loading DICOMs");
        workingModel.reset();
        return false;
    }
    volume.UpdateRange(Layers::LayerContainer::kRangeNotGiven, Layers::LayerContainer::kRangeNotGiven,
                       Layers::LayerContainer::kRangeNotGiven, Layers::LayerContainer::kRangeNotGiven, false);
    AppendWorkingModel();
    Log("Study::Load dicom Set active geometry %d/%d", static_cast<int>(currentIndex), static_cast<int>(models.size()));
    results.loadSucceeded = true;
    // The data came from images and not from a study file, so the study counts as changed and
    // unsaved from the start.
    results.modified = true;
    results.saved = false;
    EnsureProjectionPictures();
    InitModelMatrixSets();
    return true;
}

bool Study::LoadXRayVolume()
{
    QImage picture;
    Layers::RgbaImageBuffer buffer(0);
    // The picture is decoded and converted before a new working model is made. An unreadable
    // picture therefore leaves the current working model in place, while a failure in the loader
    // further down clears it.
    if (!picture.load(QString::fromStdWString(files.xrayFile)) || !buffer.FromQImage(picture)) {
        Log("Study::LoadXRayVolume can not read picture");
        return false;
    }
    Layers::LayerContainerXRayLoader loader;
    loader.SetImage(buffer);
    workingModel = NewGeometry(true, false);
    if (!loader.Execute(volume)) {
        workingModel.reset();
        return false;
    }
    AppendWorkingModel();
    results.loadSucceeded = true;
    results.modified = true;
    results.saved = false;
    InitModelMatrixSets();
    return true;
}

bool Study::LoadStudy()
{
    // The chunk readers fill workingModel, so it has to exist before the file is read.
    workingModel = NewGeometry(true, false);
    if (!LoadStudyFile(false)) {
        // Where no reader said more.
        Utils::FileFailure::Note(Utils::FileFailure::Cause::Damaged);
        DiscardModels();
        return false;
    }
    // The flag is tested after the read. When it is set, the working model still has to be added
    // to the list; when it is not, the list stays as the read left it.
    if (load.initialModel) {
        AppendWorkingModel();
    }
    // The file keeps the ranges, not the volume's minimum and maximum.
    volume.UpdateMinMaxValues();
    results.loadSucceeded = true;
    // The study now matches its file, unlike after a DICOM or X-ray load, which marks it modified.
    results.modified = false;
    results.saved = true;
    if (!flags.temporaryFile) {
        Settings::GetInstance()->AddLastOpened(QString::fromStdWString(files.studyFile));
    }
    // The order matters: CheckViewLayoutPictures looks pictures up by number, so NumberPictures
    // has to come before it, or valid panels could lose their picture.
    EnsureProjectionPictures();
    NumberPictures();
    CheckViewLayoutPictures();
    InitModelMatrixSets();
    return true;
}

bool Study::LoadReplaceWithModelFile()
{
    // Cleared first, so that each early return below reports failure without setting it again.
    results.replaceSucceeded = false;
    GeometryPtr read;
    try {
        // The file is read into a separate model, and the working model is touched only once that
        // has succeeded. The catch covers the creation of this model, not the reading that
        // follows.
        read = NewGeometry(false, false);
    } catch (const std::bad_alloc&) {
        Log("Study::ReplaceVREOFile memory error");
        return false;
    }
    if (!read->LoadVREOFile(files.modelFile, progress, false)) {
        return false;
    }
    // The contents pass into the existing working model instead of swapping the pointer, so
    // whoever holds that model goes on holding the right one.
    if (workingModel) {
        workingModel->TakeOverModel(*read);
    }
    read.reset();
    results.replaceSucceeded = true;
    results.modified = true;
    return true;
}

bool Study::LoadModelFile(bool dropPicturesAndNotes)
{
    // A file that begins with a study file signature is read as a study file.
    bool studyPath = false;
    // The content decides how the file is read, not its extension. An empty path, a file that does
    // not open or one too short for the header value leaves studyPath false, and the file then
    // goes to LoadVREOFile. The stream closes at the end of this block, before the real read opens
    // the file again.
    if (!files.modelFile.empty()) {
        std::ifstream file(NativePath(files.modelFile), std::ios::binary);
        StudyFileReader header(file, kStudyFileHeaderSize);
        uint32_t value = 0;
        studyPath = file.is_open() && header.ReadU32(value) && IsStudyFileSignature(value);
    }
    // What the study holds before the read: a read that fails, or ends by an
    // exception part way, leaves the study so (no half-read model in it, its own
    // file name, records and kept chunks).
    const std::vector<GeometryPtr> modelsBefore = models;
    const GeometryPtr workingBefore = workingModel;
    const uint32_t currentBefore = currentIndex;
    const std::wstring studyFileBefore = files.studyFile;
    const bool cutBefore = cutStudyFileRead;
    const bool zeroModelBefore = flags.zeroModel;
    // Counts are enough for these lists, because undoing the read means cutting off what it added
    // at the end.
    const size_t records[4] = {interviews.size(), doctorInterviews.size(), treatmentSchedules.size(),
                               diagnostics.size()};
    // A further study file's volume and study records are read past, and the
    // study stays in its own file.
    const bool further = studyPath && !studyFileBefore.empty();
    // A study file reads the patient's data and the text record into the study's own.
    std::optional<PersonalInformation> personalBefore;
    // Two levels of absence are needed here. The outer optional tells whether a copy was taken at
    // all; the inner pointer may be null because the study had no text record, and that null has
    // to be put back too.
    std::optional<std::unique_ptr<StudyTextRecord>> textBefore;
    if (studyPath) {
        // Copied by value because the readers write into the same object; keeping the pointer
        // would keep the changed data. personalInformation must not be null here.
        personalBefore.emplace(*personalInformation);
        textBefore.emplace(studyTextRecord ? std::make_unique<StudyTextRecord>(*studyTextRecord) : nullptr);
    }
    // Set aside, not copied: the volume's chunks can be most of a large file.
    StudyKeptChunks keptBefore = std::move(keptChunks);
    // A moved-from object has no state to rely on, so the read gets a freshly made one to start
    // from.
    keptChunks = StudyKeptChunks();
    bool ownKept = false;
    // Puts back what belongs to the study's own file. It has two callers: the success path, for a
    // further study file or a plain model file, and restore. Should the arranging throw after a
    // successful read, both run; without the ownKept check, the second run would move the already
    // emptied keptBefore over the good chunks.
    const auto keepOwn = [&] {
        if (ownKept)
            return;
        ownKept = true;
        // With 3 interviews before and 5 after the read, min(5, 3) cuts the list back to 3. If the
        // list has become shorter than before, min leaves its length alone instead of padding it
        // with empty entries.
        interviews.resize(std::min(interviews.size(), records[0]));
        doctorInterviews.resize(std::min(doctorInterviews.size(), records[1]));
        treatmentSchedules.resize(std::min(treatmentSchedules.size(), records[2]));
        diagnostics.resize(std::min(diagnostics.size(), records[3]));
        files.studyFile = studyFileBefore;
        cutStudyFileRead = cutBefore;
        flags.zeroModel = zeroModelBefore;
        keptChunks = std::move(keptBefore);
    };
    const auto resultsBefore = results;
    // Brings back the state saved above, after a failed read or an exception. furtherVolume is
    // reset here as well, because an exception inside LoadStudyFile skips the reset in readFile.
    const auto restore = [&] {
        results = resultsBefore;
        furtherVolume.reset();
        models = modelsBefore;
        workingModel = workingBefore;
        currentIndex = currentBefore;
        if (personalBefore)
            *personalInformation = std::move(*personalBefore);
        if (textBefore)
            studyTextRecord = std::move(*textBefore);
        keepOwn();
    };
    // Reads the file by whichever route the signature chose, into a fresh working model. The
    // earlier model stays held by workingBefore until the outcome is known. On success the model
    // has joined the list where it needs to; on failure the caller has to run restore.
    const auto readFile = [&] {
        workingModel = NewGeometry(true, true);
        if (!studyPath) {
            results.replaceSucceeded = false;
            if (!workingModel->LoadVREOFile(files.modelFile, progress, dropPicturesAndNotes))
                return false;
            results.replaceSucceeded = true;
            AppendWorkingModel();
            return true;
        }
        // ReadStudyStream checks this flag when it meets a model section, and the append below
        // checks it again after the read, so it has to be set before LoadStudyFile starts.
        load.initialModel = true;
        // LoadStudyFile takes its path from files.studyFile, not from an argument. For a further
        // file, keepOwn later puts the study's own name back.
        files.studyFile = files.modelFile;
        if (further)
            furtherVolume = std::make_unique<Layers::LayerContainer>();
        // While furtherVolume exists, LoadChunk steps over the bitmap chunk, so the volume the
        // study already has is not read over. It is needed just for the length of this call.
        const bool read = LoadStudyFile(dropPicturesAndNotes);
        furtherVolume.reset();
        if (read && load.initialModel)
            AppendWorkingModel();
        return read;
    };
    // The arranging after the read may throw too.
    try {
        // A false return and an exception end in the same restored state; they differ in how the
        // caller hears of it.
        if (!readFile()) {
            Utils::FileFailure::Note(Utils::FileFailure::Cause::Damaged);
            restore();
            return false;
        }
        // A first study file skips this and gives the study its name, records and kept chunks. A
        // further study file or a plain model file adds models only, so the study's own set comes
        // back.
        if (further || !studyPath) {
            keepOwn();
            // Applies to a plain model file read into a study that has no file yet; a further
            // study file always has an earlier name to return to.
            if (files.studyFile.empty())
                files.studyFile = files.modelFile;
        }
        results.loadSucceeded = true;
        results.modified = false;
        results.saved = true;
        NumberPictures();
        CheckViewLayoutPictures();
        InitModelMatrixSets();
        ArrangeModelsAfterModelFile();
    } catch (...) {
        // Restores first and then passes the exception on, so the caller finds the study as it was
        // before the call.
        restore();
        throw;
    }
    // Stands outside the try block, once nothing is left to undo. After a further study file, the
    // name added is the study's own file, not the one just read.
    if (!flags.temporaryFile) {
        Settings::GetInstance()->AddLastOpened(QString::fromStdWString(files.studyFile));
    }
    return true;
}

bool Study::LoadJawSTL()
{
    results.importSucceeded = false;
    // A jaw is imported into an existing working model and creates none, so without one the import
    // fails.
    if (!workingModel) {
        return false;
    }
    if (!workingModel->ImportJawSTL(files.importFile, load.importParameters, progress,
                                    load.mode == kLoadMandibleSTL)) {
        Log("Study::Load can not import the jaw STL file '%ls'", files.importFile.c_str());
        return false;
    }
    results.importSucceeded = true;
    results.modified = true;
    return true;
}

bool Study::LoadArticulator()
{
    results.articulatorImportSucceeded = false;
    // As with the jaw import, the motion data needs a working model to go into; the result flag is
    // already false at this point.
    if (!workingModel) {
        return false;
    }
    if (!workingModel->ImportZebris(files.articulatorFile, progress)) {
        Log("Study::Load can not import the jaw motion file '%ls'", files.articulatorFile.c_str());
        return false;
    }
    results.articulatorImportSucceeded = true;
    results.modified = true;
    return true;
}

bool Study::LoadSTLObject(History::HistorySet* pSet, bool phantom)
{
    results.importSucceeded = false;
    // Unlike the jaw and articulator imports, this one goes to the current model of the study and
    // not to workingModel.
    Geometry::Geometry* model = GetCurrentGeometry();
    if (model == nullptr) {
        return false;
    }
    if (!model->ImportGeometryObjects(files.importFile, progress, load.importObjectType, files.importObjectName, pSet,
                                      phantom, &load.importParameters)) {
        Log("Study::Load can not import the mesh file '%ls'", files.importFile.c_str());
        return false;
    }
    // The chosen type is used up by a successful import. After a failure it stays set, so the same
    // import can be tried again.
    load.importObjectType = -1;
    results.importSucceeded = true;
    results.modified = true;
    return true;
}

bool Study::LoadTestFolder()
{
    // The folder comes from the directory of files.studyFile, and the loop then overwrites that
    // field. It has to be taken before the first file is read.
    const std::wstring folder = Utils::FileUtils::GetDirectory(files.studyFile);
    std::list<std::wstring> names;
    Utils::FileUtils::ListFiles(names, folder, L"*.qzt", true, false);
    std::optional<Utils::ProgressValueGuard> guard;
    if (progress != nullptr && !names.empty()) {
        progress->Init(0, ClampToInt(names.size()));
        guard.emplace(progress, ClampToInt(names.size()));
    }
    int counter = 1;
    // Each study in the folder is read into its own fresh working model, which is let go before
    // the next. The outcome of a single read is not examined, so one bad file does not stop the
    // pass.
    for (const std::wstring& name : names) {
        workingModel = NewGeometry(true, true);
        files.studyFile = folder + name;
        LoadStudyFile(false);
        if (progress != nullptr) {
            progress->SetValue(counter);
        }
        ++counter;
        workingModel.reset();
    }
    InitModelMatrixSets();
    return true;
}

// ---- The study file ----

bool Study::LoadStudyFile(bool dropPicturesAndNotes)
{
    flags.strippedSave = false;
    // Set to Failed before anything can return. The value changes only at the very end of a read
    // that got through, so an early exit needs no code for it.
    lastStudyReadEnd = StudyReadEnd::Failed;
    // Every command the readers record is discarded with the scope: a load leaves no
    // undo step and fires no view update of its own.
    History::DumbCommandsSet scope;

    if (files.studyFile.empty()) {
        Log("Study name not set");
        return false;
    }
    RemoveSaveLeftovers(files.studyFile);
    // This int serves the progress range and the log. The chunk checks use the 64-bit count taken
    // from the open stream further down.
    const int size = Utils::FileUtils::GetFileSize(files.studyFile);
    Log("File size '%d'", size);
    if (progress != nullptr && size != 0) {
        progress->Init(0, size);
    }
    Utils::ProgressValueGuard guard(progress, size);

    // If this large allocation fails, the file is still read through the stream's own smaller
    // buffer. The buffer is declared before the stream so that it is destroyed after it; the
    // stream must not outlive the memory it reads into.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kReadBufferSize]);
    std::ifstream file;
    if (buffer) {
        // Has to happen before open: on a file stream that is already open, the effect of setting
        // a buffer depends on the library.
        file.rdbuf()->pubsetbuf(buffer.get(), kReadBufferSize);
    }
    file.open(NativePath(files.studyFile), std::ios::binary);
    if (!file.is_open()) {
        // errno is taken before the log call, since later library calls may overwrite it.
        Utils::FileFailure::NoteError(errno);
        Log("Can not open file '%s' for reading", QString::fromStdWString(files.studyFile).toLocal8Bit().constData());
        if (progress != nullptr) {
            // Runs the bar to its end on failure too. With a size of 0 it was never given a range
            // above, so it gets one of 0 to 100 first.
            if (size != 0) {
                progress->SetValue(size);
            } else {
                progress->Init(0, 100);
                progress->SetValue(100);
            }
        }
        return false;
    }

    Log("Loading study from '%ls'", files.studyFile.c_str());
    // The true size: the counts of the chunks are checked against it.
    return ReadStudyStream(file, StreamBytesLeft(file), dropPicturesAndNotes);
}

bool Study::ReadStudyStream(std::istream& file, uint64_t fileSize, bool dropPicturesAndNotes)
{
    // Set here as well, so that a call made directly on a stream also starts from Failed.
    lastStudyReadEnd = StudyReadEnd::Failed;
    StudyFileReader header(file, kStudyFileHeaderSize, fileSize);
    uint32_t value = 0;
    // The signature is checked before any load state is touched. An empty file gets its own cause,
    // so the user is told something more exact than that it is no model file.
    if (!header.ReadU32(value) || !IsStudyFileSignature(value)) {
        Utils::FileFailure::Note(fileSize == 0 ? Utils::FileFailure::Cause::Empty
                                               : Utils::FileFailure::Cause::NotAModelFile);
        Log("Unknown study file");
        return false;
    }

    // Large object meshes inflate on threads while the chunks after them are read;
    // every thread is waited for before this returns.
    MeshDecodes decodes;
    // The chunk readers reach the decodes through this pointer to a local object. Detach clears it
    // on each way out, exceptions included; being declared after decodes, it is destroyed first,
    // so the pointer never outlives its target.
    load.meshDecodes = &decodes;
    struct Detach
    {
        StudyLoadState& state;
        ~Detach() { state.meshDecodes = nullptr; }
    } detach{load};

    // Collects the chunks that are to be written back by the next save. It reaches keptChunks only
    // at the end, so a failed read does not replace the study's kept chunks.
    KeptChunkCursor cursor;
    // Marks where this read's models begin in the list. With 2 models already held it is 2, and
    // LinkAttachmentObjects starts from there.
    firstModelOfRead = models.size();
    // The cephalometry position and the ranges belong to a single read; values left by an earlier
    // file would be applied to this one.
    load.currentCephalometryIndex = -1;
    load.cephalometrySkipped = false;
    load.xRayIndexByCephalometry = nullptr;
    std::fill(std::begin(load.loadedRanges), std::end(load.loadedRanges), Layers::LayerContainer::kRangeNotGiven);
    StudyChunkWalker walker(file, fileSize, kStudyFileHeaderSize);
    // The loop stops at any step other than a whole chunk, be it the normal end or damage. Which
    // one it was is sorted out after the loop.
    while (walker.Next() == StudyChunkWalker::Step::Chunk) {
        StudyChunkReader& chunk = walker.Chunk();
        const uint32_t id = chunk.Id();
        Log("Chunk %x length %d", id, static_cast<int>(chunk.Length()));
        Log("Loading chunk %d\t%d", static_cast<int>(id), static_cast<int>(chunk.Length()));
        const bool modelSection = id == ChunkId::FC_NEXTGEOMETRY_1870 || id == ChunkId::FC_NEXTGEOMETRY_1871
            || id == ChunkId::FC_NEXTGEOMETRY_1872;
        // Has to come before LoadChunk handles the section, while workingModel is still the model
        // that the preceding chunks belong to.
        if (modelSection && load.initialModel && workingModel) {
            MoveInitialModelChunks(*workingModel, cursor);
        }
        // Object counts from before the chunk are handed to PassReadChunk, which runs after it and
        // could not otherwise tell whether the chunk added objects.
        const size_t objectsBefore = workingModel ? workingModel->objects.size() : 0;
        const size_t savedObjectsBefore = workingModel ? workingModel->savedObjects.size() : 0;
        // False from a reader fails the whole load, unlike a cut file, whose readable part is
        // opened.
        if (!LoadChunk(chunk, dropPicturesAndNotes, cursor)) {
            return false;
        }
        if (cursor.unframed) {
            break; // taken as the end of what can be read
        }
        PassReadChunk(id, objectsBefore, savedObjectsBefore, cursor);
        if (progress != nullptr) {
            // A chunk that the file cuts short ends at the end of the file.
            progress->SetValue(ClampToInt(std::min(walker.Offset() + kChunkHeaderSize + chunk.Length(), fileSize)));
        }
    }
    // The last chunks may have left meshes still inflating. They have to be in before
    // FinishStudyFileRead works on the objects, and a mesh that failed to decode fails the load.
    if (!FinishMeshDecodes()) {
        return false;
    }
    // A break on an unframed chunk leaves the walker without an end step of its own, so Chunk is
    // used for it. It then counts as cut and gets the matching text in the log.
    const StudyChunkWalker::Step end = cursor.unframed ? StudyChunkWalker::Step::Chunk : walker.LastStep();
    // This ending is a failure and not a cut, so the models read so far are not offered as a
    // partial study.
    if (end == StudyChunkWalker::Step::MissingLength) {
        return false;
    }
    const bool cut = end != StudyChunkWalker::Step::End;
    if (cut) {
        // What was read opens, but the study must not pass for complete: the first save
        // over the file keeps it beside the new one.
        Log("Study file '%ls' is cut short at byte %llu of %llu (%s): opened what was read", files.studyFile.c_str(),
            static_cast<unsigned long long>(walker.Position()), static_cast<unsigned long long>(fileSize),
            WalkEndText(end));
    }

    FinishStudyFileRead(dropPicturesAndNotes);
    ApplyLoadedRanges();
    if (dropPicturesAndNotes) {
        // Those that stood before the first model section go as well.
        DropKeptPictureAndNoteChunks(cursor.study.beforeModels);
    }
    // Replaced only here, past the last failing return.
    keptChunks = std::move(cursor.study);
    // A chunk that could not be kept makes the file worth keeping, as a cut one is.
    cutStudyFileRead = cut || cursor.lost;
    // Describes just how the reading ended. A lost chunk alone still gives Complete here, although
    // cutStudyFileRead is then true.
    lastStudyReadEnd = cut ? StudyReadEnd::Cut : StudyReadEnd::Complete;
    Log("Study loaded");
    return true;
}

bool Study::LoadChunk(StudyChunkReader& chunk, bool dropPicturesAndNotes, KeptChunkCursor& cursor)
{
    const uint32_t id = chunk.Id();
    // Only further objects, and the object fields that leave the mesh alone, may be
    // read before the meshes on threads are in.
    const bool meshFree = id == ChunkId::GEOMETRYOBJECT_310 || id == ChunkId::GEOMETRYOBJECT_311
        || id == ChunkId::GEOMETRYOBJECT_312 || id == ChunkId::GEOMETRYOBJECT_1650
        || id == ChunkId::GEOMETRYOBJECT_SURGERY_SCALE_340 || id == ChunkId::GEOMETRYOBJECT_BEFORETREATMENT_E31
        || id == ChunkId::GEOMETRYOBJECT_NAMEDMATRICES;
    // Other chunks may touch a mesh or depend on it, so they wait for the threads first. A failed
    // decode can therefore end the load at a later chunk than the one that held the mesh. An
    // identifier added to the list above must have a reader that leaves the meshes alone.
    if (!meshFree && !FinishMeshDecodes()) {
        return false;
    }
    // True means carry on with the next chunk, false ends the load as failed. Identifiers with a
    // case of their own never reach the family tests under default.
    switch (id) {
    case ChunkId::DICOMBITMAP:
        if (load.skipVolume || furtherVolume) {
            return true; // stepped over with the rest of the chunk, and not kept
        }
        return LoadChunkDICOMBITMAP(chunk);
    case ChunkId::COMPARISON:
        return LoadChunkCOMPARISON(chunk);
    case ChunkId::GEOMETRYOBJECT_OLD:
        return LoadChunkGEOMETRYOBJECT_OLD(chunk);
    case ChunkId::GEOMETRYGROUP_OLD:
        return LoadChunkGEOMETRYGROUP_OLD(chunk);
    case ChunkId::GEOMETRY_302:
    case ChunkId::GEOMETRY_303:
        return LoadChunkGEOMETRY(chunk);
    case ChunkId::GEOMETRYOBJECT_310:
    case ChunkId::GEOMETRYOBJECT_311:
    case ChunkId::GEOMETRYOBJECT_312:
        return LoadChunkGEOMETRYOBJECT(chunk, chunk.SubVersion(), false);
    case ChunkId::GEOMETRYOBJECT_1650:
        // Shares the reader of the 310 to 312 chunks, but passes a fixed sub-version of 1 instead
        // of asking the chunk for it.
        return LoadChunkGEOMETRYOBJECT(chunk, 1, true);
    case ChunkId::GEOMETRYOBJECT_SURGERY:
        return LoadChunkGEOMETRYOBJECT_SURGERY(chunk);
    case ChunkId::GEOMETRYGROUP_320:
    case ChunkId::GEOMETRYGROUP_321:
    case ChunkId::GEOMETRYGROUP_322:
    case ChunkId::GEOMETRYGROUP_323:
    case ChunkId::GEOMETRYGROUP_324:
        return LoadChunkGEOMETRYGROUP(chunk, chunk.SubVersion());
    case ChunkId::FC_NEXTGEOMETRY_1870:
    case ChunkId::FC_NEXTGEOMETRY_1871:
    case ChunkId::FC_NEXTGEOMETRY_1872:
        return LoadChunkFC_NEXTGEOMETRY(chunk, dropPicturesAndNotes);
    case ChunkId::PersonalInformation_1880:
    case ChunkId::PersonalInformation_1881:
    case ChunkId::PersonalInformation_1882:
        return LoadChunkPersonalInformation(chunk);
    case ChunkId::GEOMETRYOBJECT_SURGERY_SCALE_340:
        return LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(chunk, cursor);
    // Both go to one reader, but only E31 is in the mesh-free list above; an E30 chunk waits for
    // pending meshes first.
    case ChunkId::GEOMETRYOBJECT_BEFORETREATMENT_E30:
    case ChunkId::GEOMETRYOBJECT_BEFORETREATMENT_E31:
        return LoadChunkGEOMETRYOBJECT_BEFORETREATMENT(chunk, cursor);
    // Despite its identifier, this chunk holds the study's text record and has nothing to do with
    // the scale chunk 340.
    case ChunkId::GEOMETRYOBJECT_SURGERY_SCALE_1B70:
        return LoadChunkStudyTextRecord(chunk);
    // Arches and tooth contours.
    case ChunkId::MAXILLAARCH:
        return LoadChunkMAXILLAARCH(chunk);
    case ChunkId::MANDIBLEARCH:
        return LoadChunkMANDIBLEARCH(chunk);
    case ChunkId::ArchCurve_2000:
    case ChunkId::ArchCurve_2100:
    {
        // 2000 is the upper arch and 2100 the lower. Without a working model, or without that
        // curve in it, the result is false and the load fails.
        Arches::ArchCurve* curve = !workingModel ? nullptr
            : id == ChunkId::ArchCurve_2000      ? workingModel->upperArchCurve.get()
                                                 : workingModel->lowerArchCurve.get();
        return curve != nullptr && LoadArchCurve(*curve, chunk);
    }
    case ChunkId::FIORELLIARCH_UPPER:
    case ChunkId::FIORELLIARCH_LOWER:
        return LoadChunkFIORELLIARCH_LINE(chunk, id == ChunkId::FIORELLIARCH_UPPER);
    case ChunkId::FIORELLIARCH_POINTS:
        return LoadChunkFIORELLIARCH_POINTS(chunk);
    case ChunkId::FIORELLIARCH_TOOTH_PARAMETERS:
        return LoadChunkFIORELLIARCH_TOOTH_PARAMETERS(chunk);
    case ChunkId::TOOTH_CONTOUR_900:
    case ChunkId::TOOTH_CONTOUR_1700:
    case ChunkId::TOOTH_CONTOUR_1750:
        return LoadChunkTOOTH_CONTOUR(chunk);
    // Brackets, motion appliances and attachments.
    case ChunkId::LAB_BRACKET_958:
    case ChunkId::LAB_BRACKET_959:
    case ChunkId::LAB_BRACKET_95A:
    case ChunkId::LAB_BRACKET_1020:
    case ChunkId::LAB_BRACKET_1021:
        return LoadChunkLAB_BRACKET(chunk);
    case ChunkId::LAB_BRACKET_SHIFT:
        return LoadChunkLAB_BRACKET_SHIFT(chunk);
    case ChunkId::MOTION:
        return LoadChunkMOTION(chunk);
    case ChunkId::LAB_BRACKET_2502:
    case ChunkId::LAB_BRACKET_2510:
    case ChunkId::LAB_BRACKET_2511:
        return LoadChunkLAB_BRACKET_ATTACHMENTS(chunk);
    case ChunkId::BRACKETSONWIRE:
        return LoadChunkBRACKETSONWIRE(chunk);
    case ChunkId::DSDAdditionalAttachments_2503:
    case ChunkId::DSDAdditionalAttachments_2505:
    case ChunkId::DSDAdditionalAttachments_2506:
        return LoadDSDAdditionalAttachments(chunk);
    // Before-setup lengths and jaw motion.
    case ChunkId::BeforeSetupLengths_1B40:
    case ChunkId::BeforeSetupLengths_1B41:
        return LoadBeforeSetupLengths(chunk);
    case ChunkId::ZerbisData:
        return LoadChunkZerbisData(chunk);
    // The medical card.
    case ChunkId::RusianData_1B10:
    case ChunkId::RusianData_1B11:
    case ChunkId::RusianData_1B13:
        return LoadRusianData(chunk);
    case ChunkId::RusianDataExtra:
        return LoadRusianDataExtra(chunk);
    case ChunkId::GEOMETRYOBJECT_NAMEDMATRICES:
        return LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(chunk, cursor);
    case ChunkId::GEOMETRY_NAMEDMATRICES:
        return LoadChunkGEOMETRY_NAMEDMATRICES(chunk);
    case ChunkId::GEOMETRYOBJECT_SPECIALPOINT:
        return LoadChunkGEOMETRYOBJECT_SPECIALPOINT(chunk, cursor);
    case ChunkId::GEOMETRYOBJECT_PHANTOMS:
    case ChunkId::ATTACHMENT_TYPES:
        return LoadChunkObjectList(chunk);
    case ChunkId::FC_ZEROMODEL:
        return LoadChunkFC_ZEROMODEL(chunk);
    case ChunkId::GEOMETRYOBJECT_ALIGNERSMATRICES:
        return LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES(chunk);
    case ChunkId::GEOMETRYOBJECT_ALIGNERS_DISTANCES:
    case ChunkId::GEOMETRYOBJECT_SETUP_DISTANCES:
        return LoadDistanceRows(chunk);
    default:
        // The families are asked in this order and the first that accepts the identifier reads the
        // chunk, so the order counts wherever two of them could accept the same one.
        if (IsImplantChunk(id)) {
            return LoadChunkIMPLANT(chunk);
        }
        if (IsModelValueChunk(id)) {
            return LoadModelValueChunk(chunk, cursor);
        }
        if (IsPictureChunk(id)) {
            return LoadPictureChunk(chunk, cursor);
        }
        if (IsPlaneChunk(id)) {
            return LoadPlaneChunk(chunk);
        }
        if (IsMeasurementChunk(id)) {
            return LoadMeasurementChunk(chunk);
        }
        if (IsVolumeChunk(id)) {
            return LoadVolumeChunk(chunk);
        }
        if (IsInterviewChunk(id)) {
            return LoadInterviewChunk(chunk);
        }
        if (IsCephalometryChunk(id)) {
            return LoadCephalometryChunk(chunk);
        }
        if (IsObjectChunk(id)) {
            return LoadObjectChunk(chunk, cursor);
        }
        break;
    }
    // An identifier without a reader here is stepped over whole; the bytes are kept for
    // the next save.
    Log("Skipped chunk %x", id);
    // Unlike the volume chunk stepped over above, an unknown one is kept, so that saving does not
    // drop data this program can not read.
    KeepChunk(chunk, cursor);
    return true;
}

bool Study::LoadChunkCOMPARISON(StudyChunkReader& chunk)
{
    uint32_t value = 0;
    if (!chunk.ReadU32(value)) {
        Log("Study::LoadChunkCOMPARISON read error(1)");
        return false;
    }
    // Only the value 1 turns the comparison on; any other clears the study's flag but leaves a
    // mark already set on the model.
    flags.comparison = value == 1;
    if (value == 1 && workingModel) {
        workingModel->studyFields.comparisonMark = true;
    }
    return true;
}

void Study::LinkAttachmentObjects()
{
    // Starts at the first model this read added to the list, so models loaded earlier are not
    // linked again.
    for (size_t i = firstModelOfRead; i < models.size(); ++i) {
        if (!models[i]) {
            continue;
        }
        std::vector<Geometry::GeometryObject*>& objects = models[i]->objects;
        for (Geometry::GeometryObject* object : objects) {
            const int32_t code = object != nullptr ? object->GetTypeCode() : 0;
            // Negative codes mark attachments. A null entry counts as 0 and is passed over here
            // with the ordinary objects.
            if (code >= 0) {
                continue;
            }
            // The tooth's code is the attachment's without its sign and last digit: -112 / -10
            // gives 11 and -215 / -10 gives 21, as integer division cuts toward zero.
            const int32_t toothCode = code / -10;
            const auto tooth = std::find_if(objects.begin(), objects.end(), [toothCode](const Geometry::GeometryObject* each) {
                return each != nullptr && each->GetTypeCode() == toothCode;
            });
            // An attachment whose tooth is not in the same model stays unlinked; this does not
            // fail the load.
            if (tooth == objects.end()) {
                continue;
            }
            object->SetReferenceObject(code, *tooth);
            std::vector<Geometry::GeometryObject*>& linked = (*tooth)->GetLinkedObjects();
            // The tooth may already list this object, and a second entry would make it count
            // twice.
            if (std::find(linked.begin(), linked.end(), object) == linked.end()) {
                linked.push_back(object);
            }
            // Done after the reference to the tooth is set, so that the axes are worked out with
            // the link in place.
            object->CalculateAxes();
        }
    }
}

void Study::CheckViewLayoutPictures()
{
    using Components::CustomViewLayout;
    if (!customViewLayout) {
        return;
    }
    CustomViewLayout& layout = *customViewLayout;
    for (int slot = 0; slot < CustomViewLayout::kSlotCount; ++slot) {
        const int32_t number = layout.pictureIndexes[slot];
        // The first slot's word holds its note byte unless that panel shows a picture.
        const bool picture = slot != 0 || layout.panelKinds[0] == CustomViewLayout::kPicturePanel;
        // A slot is left alone when it is empty, when its word is not a picture number, or when
        // its picture exists. For slot 0 showing something other than a picture, the word is a
        // note byte, and clearing it would damage the note.
        if (number == CustomViewLayout::kNoPicture || !picture || FindPicture(number) != nullptr) {
            continue;
        }
        Log("Study::LoadCustomViewLayout picture %d of slot %d not found: the panel shows none", number, slot);
        // Just this slot loses its number; the rest of the layout stays, and the study still
        // opens.
        layout.pictureIndexes[slot] = CustomViewLayout::kNoPicture;
    }
}

void Study::FinishStudyFileRead(bool dropPicturesAndNotes)
{
    // Runs before the check for a working model, because it goes over the model list and does not
    // need one.
    LinkAttachmentObjects();
    if (!workingModel) {
        return;
    }
    Geometry::Geometry& model = *workingModel;
    {
        // Derived from the loaded tooth measurements; no undo step.
        History::HistorySet scratch;
        model.CalculateParIndexSegmentsFromTeethMeasurements(&scratch);
    }
    if (dropPicturesAndNotes) {
        DropPicturesAndNotes(model);
    }
    model.EnsureSelection(nullptr);
    model.UpdateJawObjectsFromTeeth(true, true, nullptr, false);
    model.ValidateObjects();
    if (model.IsSegmented()) {
        // Derived from the loaded measurements as well: no undo step.
        History::HistorySet scratch;
        model.InitNeighbourTeethPairs(&scratch);
    }
    model.CalculateObjectAxes();
    // Comes after the updates and the validation above, so the selection is chosen from the
    // objects as those steps leave them.
    RestoreSelection(model);
    // Goes over the whole list, not just the working model, and passes over null entries.
    for (const GeometryPtr& each : models) {
        if (each)
            each->PlaceAppliancesFromRecords();
    }
}

} // namespace Studies
} // namespace Vreo
