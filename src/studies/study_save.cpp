// Study saving: the save name, the order of the chunks and the safe replacement of the target.
#include "studies/study.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "studies/meshblock.h"
#include "studies/meshencodes.h"
#include "studies/studychunkids.h"
#include "studies/studyfilewriter.h"
#include "studies/studysavefile.h"
#include "utils/filefailure.h"
#include "utils/fileutils.h"
#include "utils/log.h"
#include "utils/progress.h"
#include "zebris/zebris.h"

#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <climits>
#include <vector>

namespace Vreo {
namespace Studies {

namespace {

// Whether two paths name the same file (the second need not exist).
bool SameFile(const std::wstring& a, const std::wstring& b)
{
    if (a.empty() || b.empty()) {
        return false;
    }
    const QFileInfo first(QString::fromStdWString(a));
    const QFileInfo second(QString::fromStdWString(b));
    if (first.exists() && second.exists()) {
        return first.canonicalFilePath() == second.canonicalFilePath();
    }
    return first.absoluteFilePath() == second.absoluteFilePath();
}

int ClampToInt(uint64_t value)
{
    return value > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

} // namespace

void Study::SetSaveFile(const std::wstring& path, Utils::Progress* receiver, bool adoptSaveName)
{
    const std::wstring extension = L"." + ApplicationSettings::Settings::GetBrandExtension().toStdWString();
    files.saveFile = Utils::FileUtils::ChangeFileExtension(path, extension);
    progress = receiver;
    load.adoptSaveName = adoptSaveName;
}

void Study::RemoveSaveLeftovers(const std::wstring& target)
{
    for (const std::wstring& leftover : StudySaveFile::RemoveLeftovers(target)) {
        Log("Study: removed '%ls', left by a save that did not end", leftover.c_str());
    }
}

bool Study::Save()
{
    results.saved = false;
    const std::wstring target = files.saveFile;

    uint64_t total = volume.GetLayerCount() + 1;
    for (const GeometryPtr& model : models) {
        if (model) {
            total += model->objects.size();
        }
    }
    if (progress != nullptr) {
        progress->Init(0, ClampToInt(total));
        progress->SetValue(0);
    }
    Utils::ProgressValueGuard progressGuard(progress, ClampToInt(total));

    if (target.empty()) {
        Log("Study name not set");
        return false;
    }

    RemoveSaveLeftovers(target);
    StudySaveFile file(target);
    if (!file.Open()) {
        Utils::FileFailure::NoteError(file.ErrorNumber());
        Log("Can not open file '%ls' for writting", file.TemporaryName().c_str());
        Log("Study::Save %s", file.ErrorText().c_str());
        return false;
    }

    keptChunksWritten = 0;
    StudyFileWriter writer(file.Stream());
    const bool written = writer.WriteHeader(studySignature) && SaveLayerContainer(writer)
        && SaveChunkCOMPARISON(writer) && SaveKeptChunks(writer, keptChunks.beforeModels) && SaveGeometry(writer)
        && SaveStudyTail(writer);
    if (!written || !writer.Ok()) {
        if (!file.Stream().good()) {
            Utils::FileFailure::NoteError(file.StreamErrorNumber() != 0 ? file.StreamErrorNumber() : EIO);
            Log("Study::Save write error '%ls' (%s)", file.TemporaryName().c_str(), file.StreamErrorText().c_str());
        } else if (!writer.Ok()) {
            Log("Study::Save a chunk length does not match its payload");
        }
        file.Discard();
        return false;
    }

    // The first save over a file that was read cut short keeps that file beside it.
    const bool keepCutFile = cutStudyFileRead && SameFile(target, files.studyFile);
    if (keepCutFile) {
        file.KeepBackup(target + L".bak");
    }
    if (!file.Commit()) {
        Utils::FileFailure::NoteError(file.ErrorNumber());
        switch (file.FailedStep()) {
        case StudySaveFile::Step::Rename:
            Log("Error during moving '%ls' to '%ls'", file.TemporaryName().c_str(), target.c_str());
            break;
        case StudySaveFile::Step::BackupLink:
        case StudySaveFile::Step::BackupCopy:
            Log("Study::Save can not keep '%ls' as '%ls.bak'", target.c_str(), target.c_str());
            break;
        case StudySaveFile::Step::SyncFolder:
            Log("Study::Save '%ls' may not have reached the disk", target.c_str());
            break;
        default:
            Log("Study::Save write error '%ls'", file.TemporaryName().c_str());
            break;
        }
        Log("Study::Save %s", file.ErrorText().c_str());
        return false;
    }
    if (file.BackupMade()) {
        Log("Study::Save kept the earlier file as '%ls.bak'", target.c_str());
    }

    if (keptChunksWritten > 0) {
        Log("Study::Save kept %d chunks this version cannot read", keptChunksWritten);
    }
    Log("Study saved to '%ls'", target.c_str());
    if (keepCutFile || load.adoptSaveName) {
        // The cut file is kept, or the study now lives in a complete file.
        cutStudyFileRead = false;
    }
    if (load.adoptSaveName) {
        files.studyFile = files.saveFile;
    }
    if (progress != nullptr) {
        progress->Step();
    }
    results.modified = false;
    results.saved = true;
    return true;
}

bool Study::SaveCopy(const std::wstring& path)
{
    const StudyFileNames keptFiles = files;
    const StudyResultFlags keptResults = results;
    const bool keptAdopt = load.adoptSaveName;
    Utils::Progress* keptProgress = progress;
    files.saveFile = path;
    load.adoptSaveName = false;
    progress = nullptr;
    const bool saved = Save();
    files = keptFiles;
    results = keptResults;
    load.adoptSaveName = keptAdopt;
    progress = keptProgress;
    return saved;
}

namespace {

// The object a save writes for a listed one: the cut source of a section part (its pending
// replacement), else the object itself.
Geometry::GeometryObject* WrittenObject(Geometry::GeometryObject* listed)
{
    Geometry::GeometryObject* source = listed->GetCutSource();
    return source != nullptr ? source : listed;
}

// The objects written for a list, in its order.
std::vector<const Geometry::GeometryObject*> WrittenObjects(const std::vector<Geometry::GeometryObject*>& list)
{
    std::vector<const Geometry::GeometryObject*> written;
    written.reserve(list.size());
    for (Geometry::GeometryObject* listed : list) {
        if (listed != nullptr) {
            written.push_back(WrittenObject(listed));
        }
    }
    return written;
}

} // namespace

bool Study::SaveGeometry(StudyFileWriter& writer)
{
    for (const GeometryPtr& entry : models) {
        workingModel = entry;
        if (!entry) {
            continue;
        }
        Geometry::Geometry& model = *entry;
        // The matrix sets that a load would make: a saved study reads back as it stands.
        model.InitDefaultMatrixSets();
        // The packing and compression buffers serve every object of the model and go
        // with it.
        MeshBlockEncoder encoder;

        const Geometry::GeometryStudyState& kept = model.studyFields;
        if (!SaveChunkFC_NEXTGEOMETRY(writer, model) || !SaveKeptChunks(writer, kept.chunksAfterName)) {
            return false;
        }
        // The large meshes are compressed on threads while the chunks before them are written.
        MeshEncodes encodes(WrittenObjects(model.objects));
        for (Geometry::GeometryObject* listed : model.objects) {
            if (listed == nullptr) {
                continue;
            }
            // A section part is written as the whole object it was cut from.
            Geometry::GeometryObject* object = WrittenObject(listed);
            if (!SaveChunkGEOMETRYOBJECT(writer, *object, ChunkId::GEOMETRYOBJECT_311, encoder, &encodes)
                || !SaveObjectDataChunks(writer, *object) || !SaveChunkGEOMETRYOBJECT_NAMEDMATRICES(writer, *object)
                || !SaveChunkGEOMETRYOBJECT_TEXTURES(writer, *object) || !SaveKeptChunks(writer, object->KeptFileChunks())) {
                return false;
            }
            if (progress != nullptr) {
                progress->Step();
            }
        }
        for (const Geometry::GeometryGroup* group : model.groups) {
            if (group != nullptr && !SaveChunkGEOMETRYGROUP(writer, *group)) {
                return false;
            }
        }
        // Region notes; GEOMETRY and the model's single chunks after it; custom planes,
        // measurements, macro programs, symmetry and PAR index.
        if (!SaveRegionNotes(writer, model) || !SaveKeptChunks(writer, kept.chunksAfterObjects)
            || !SaveChunkGEOMETRY(writer, model) || !SaveChunkGEOMETRY_PICTURES(writer, model)
            || !SaveModelValuesAfterGeometry(writer, model) || !SaveChunkGEOMETRY_NAMEDMATRICES(writer, model)) {
            return false;
        }
        if (!SaveCustomPlanes(writer, model) || !SaveMeasurements(writer, model) || !SaveMacroPrograms(writer, model)
            || !SaveToothMeasurements(writer, model)
            || !SaveSymetry(writer, model) || !SavePARIndex(writer, model)
            || !SaveKeptChunks(writer, kept.chunksAfterGeometry)) {
            return false;
        }
        // Pictures, attached files, tooth contours and brackets; the model state, the arches,
        // then the model's other values.
        if (!SaveGeometryImages(writer, model) || !SaveGeometryAttachedFiles(writer, model)
            || !SaveToothContours(writer) || !SaveLabBrackets(writer) || !SaveChunkMODEL_STATE(writer, model)
            || !SaveArches(writer) || !SaveModelValues(writer, model)) {
            return false;
        }
        // The implants, the recorded jaw motion, the study's view layout, the cephalometry,
        // the segmentation part.
        if (!SaveImplants(writer) || !SaveZerbisData(writer) || !SaveCustomViewLayout(writer) || !SaveCephalometry(writer)
            || !SaveChunkSEGMENTATION_STEP(writer, model)) {
            return false;
        }
        // The objects that the segmentation put aside, restored when it is undone.
        MeshEncodes savedEncodes(WrittenObjects(model.savedObjects));
        for (Geometry::GeometryObject* listed : model.savedObjects) {
            Geometry::GeometryObject* object = listed != nullptr ? WrittenObject(listed) : nullptr;
            if (object != nullptr
                && (!SaveChunkGEOMETRYOBJECT(writer, *object, ChunkId::GEOMETRYOBJECT_1650, encoder, &savedEncodes)
                    || !SaveChunkNerveData(writer, *object) || !SaveKeptChunks(writer, object->KeptFileChunks()))) {
                return false;
            }
        }
        if (!SaveSegmentationContours(writer) || !SaveChunkCONESIZE(writer, model) || !SaveChunkBRACKETSONWIRE(writer)
            || !SaveChunkFC_PIVOTPOINTS(writer, model) || !SaveGeometryAttachementFiles(writer, model)) {
            return false;
        }
        // The before-setup lengths and the arch curves.
        if (!SaveBeforeSetupLengths(writer) || !SaveArchCurves(writer)) {
            return false;
        }
        // The model's last chunks.
        if (!SaveKeptChunks(writer, kept.chunksAfterSavedObjects) || !SaveChunkGEOMETRYOBJECT_ALIGNERSMATRICES(writer, model)
            || !SaveChunkGEOMETRYOBJECT_PHANTOMS(writer, model) || !SaveDistanceRows(writer, model, false)
            || !SaveDistanceRows(writer, model, true) || !SaveChunkATTACHMENT_TYPES(writer, model)
            || !SaveAttachmentBrackets(writer) || !SaveDSDAdditionalAttachments(writer)
            || !SaveCephalometryDiagnosisField(writer)) {
            return false;
        }
    }
    return true;
}

bool Study::SaveChunkCOMPARISON(StudyFileWriter& writer)
{
    return writer.BeginChunk(ChunkId::COMPARISON, 4) && writer.WriteU32(flags.comparison ? 1 : 0)
        && writer.EndChunk();
}

bool Study::SaveStudyTail(StudyFileWriter& writer)
{
    // The study records after the models; the personal information writer leaves the
    // chunk out of a stripped save itself.
    return SaveChunkStudyTextRecord(writer) && SaveKeptChunks(writer, keptChunks.tailBeforePersonalInformation)
        && SaveChunkPersonalInformation(writer) && SaveChunkFC_ZEROMODEL(writer) && SaveInterviewsAndDiagnostics(writer)
        && SaveKeptChunks(writer, keptChunks.tailAfterPersonalInformation) && SaveRusianData(writer)
        && SaveKeptChunks(writer, keptChunks.tailAfterCard);
}

} // namespace Studies
} // namespace Vreo
