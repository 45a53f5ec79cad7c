// Study loading: the chunks that create the models, their objects and groups.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "math/geometryobjecttypes.h"
#include "meshkernels/meshnormals.h"
#include "studies/meshdecodes.h"
#include "studies/studychunkreader.h"
#include "studies/studymodelchunkreader.h"
#include "studies/studymodelrecords.h"
#include "utils/log.h"

#include <memory>
#include <new>
#include <utility>

namespace Vreo {
namespace Studies {

namespace {

bool Failed(const std::string& error)
{
    Log("%s", error.c_str());
    return false;
}

// The object as the model's own operations make it: observed by the model, with an
// identity matrix; the caller puts it into one of the model's lists.
Geometry::GeometryObject* NewObject(Geometry::Geometry& model, bool nerve)
{
    auto* object = new Geometry::GeometryObject(&model, nerve);
    object->AddObserver(&model);
    return object;
}

// The decoded mesh becomes the object's render arrays.
void TakeMesh(Geometry::GeometryObject& object, GeometryObjectMesh& mesh)
{
    object.faces = std::move(mesh.faces);
    object.faceCount = mesh.faceCount;
    object.vertices = std::move(mesh.vertices);
    object.vertexCount = mesh.vertexCount;
    mesh = GeometryObjectMesh();
}

void TakeFields(Geometry::GeometryObject& object, const GeometryObjectChunk& record)
{
    object.SetTypeCode(record.typeCode);
    Geometry::GeometryObjectState& state = object.GetState();
    state.visible = record.visible;
    state.color = record.color;
    state.name = record.name;
    object.SetMatrix(record.matrix);
    state.rotationCentres[0] = record.rotationCentre;
    state.groupId = record.groupId;
    state.followsIndirectMatrix = record.followsLowerJaw;
}

void TakeGroupFields(Geometry::GeometryGroup& group, const GeometryGroupChunk& record)
{
    Geometry::GeometryGroupState& state = group.GetState();
    state.visible = record.visible;
    state.color = record.color;
    if (record.colorRead) {
        state.baseColor = record.color;
    }
    state.name = record.name;
    state.GetCurrentRotationCentre() = record.rotationCentre;
    state.id = record.id;
    state.followsIndirectMatrix = record.followsLowerJaw;
    state.beforeTreatment = record.beforeTreatment;
    state.afterTreatment = record.afterTreatment;
    state.groupId = record.groupId;
    state.locked = record.locked;
    state.movable = record.movable;
}

// An object of the chunk appended to the model's object list, with its fields and mesh;
// null (logged) when the chunk cannot be read.
Geometry::GeometryObject* ReadListedObject(Geometry::Geometry& model, StudyChunkReader& chunk, GeometryObjectForm form)
{
    GeometryObjectChunk record;
    GeometryObjectMesh mesh;
    std::string error;
    if (!ReadGeometryObjectChunk(chunk, form, record, error, &mesh)) {
        Failed(error);
        return nullptr;
    }
    Geometry::GeometryObject* object = NewObject(model, false);
    model.objects.push_back(object);
    TakeFields(*object, record);
    TakeMesh(*object, mesh);
    return object;
}

} // namespace

bool Study::LoadChunkFC_NEXTGEOMETRY(StudyChunkReader& chunk, bool dropPicturesAndNotes)
{
    // The working model made before the first chunk is not appended at the end.
    load.initialModel = false;
    if (dropPicturesAndNotes && workingModel) {
        DropPicturesAndNotes(*workingModel);
    }
    workingModel = NewGeometry(true, true);
    NextGeometryChunk record;
    std::string error;
    if (!ReadNextGeometryChunk(chunk, record, error)) {
        return Failed(error);
    }
    workingModel->SetGeometryName(record.name);
    workingModel->SetGeometryDescription(record.description);
    workingModel->studyFields.setupModel = record.setupModel;
    models.push_back(workingModel);
    Log("New geometry, size: %d", static_cast<int>(models.size()));
    return true;
}

bool Study::LoadChunkGEOMETRY(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    Geometry::GeometryParameters& p = workingModel->parameters;
    // The model's values: the fields that a short chunk lacks keep them.
    GeometryChunk record = GeometryChunkOf(p);
    std::string error;
    if (!ReadGeometryChunk(chunk, record, error)) {
        return Failed(error);
    }
    p.globalMatrix = record.articulatorMatrix;
    p.rotationAroundCondyles = record.rotationAroundCondyles;
    p.firstCondylePoint = record.rightCondyle;
    p.secondCondylePoint = record.leftCondyle;
    p.rotationAroundLeftCondyle = record.rotationAroundLeftCondyle;
    p.rotationAroundRightCondyle = record.rotationAroundRightCondyle;
    p.leftEminenceAngle = record.leftEminenceAngle;
    p.rightEminenceAngle = record.rightEminenceAngle;
    p.protrusion = record.protrusion;
    p.condyleMode = record.condyleMode;
    p.sideXRayIndex = record.xRayIndex;
    p.sideXRayPlacement[0] = record.xRayPositionY;
    p.sideXRayPlacement[1] = record.xRayPositionZ;
    p.sideXRayPlacement[2] = record.xRayRotation;
    p.frontXRayIndex = record.frontalXRayIndex;
    p.frontXRayPlacement[0] = record.frontalXRayPositionX;
    p.frontXRayPlacement[1] = record.frontalXRayPositionY;
    p.frontXRayPlacement[2] = record.frontalXRayPositionZ;
    p.frontXRayPlacement[3] = record.frontalXRayRotation;
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT(StudyChunkReader& chunk, uint32_t subVersion, bool preSegmentation)
{
    if (!workingModel) {
        return false;
    }
    Geometry::Geometry& model = *workingModel;
    if (load.meshDecodes != nullptr) {
        // The large mesh before this one inflates while this chunk is read.
        load.meshDecodes->Start();
    }
    const GeometryObjectForm form = GeometryObjectFormOfSubVersion(subVersion);
    GeometryObjectChunk record;
    GeometryObjectMesh mesh;
    StoredMeshBlock block;
    std::string error;
    if (!ReadGeometryObjectChunk(chunk, form, record, error, &mesh, load.meshDecodes != nullptr ? &block : nullptr)) {
        return Failed(error);
    }
    // A large mesh is inflated on a thread of its own while the file is read on (the
    // last one of a run of object chunks on this thread, when the reader would wait).
    const bool tooth = Geometry::GeometryObjectTypes::IsTooth(record.typeCode);
    std::unique_ptr<MeshDecodes::Job> job;
    if (load.meshDecodes != nullptr) {
        if (block.header.faceCount >= kThreadedMeshFaces) {
            job = std::make_unique<MeshDecodes::Job>();
            job->tooth = tooth;
        } else if (!DecodeGeometryObjectMesh(block, form, mesh, error)) {
            return Failed(error);
        }
    }
    // Made once the payload is read, since only then is its nerve flag known; a failed
    // chunk fails the whole load, which discards the model.
    Geometry::GeometryObject* object = NewObject(model, record.nerve);
    if (preSegmentation) {
        // The objects that the segmentation put aside when it started.
        model.savedObjects.push_back(object);
    } else {
        model.objects.push_back(object);
    }
    TakeFields(*object, record);
    if (job) {
        job->object = object;
        MeshDecodes::Job* decode = job.get();
        auto stored = std::make_shared<StoredMeshBlock>(std::move(block));
        auto work = [decode, stored, form]() {
            try {
                GeometryObjectMesh inflated;
                decode->ok = DecodeGeometryObjectMesh(*stored, form, inflated, decode->error);
                stored->compressed.clear();
                stored->compressed.shrink_to_fit();
                if (decode->ok) {
                    TakeMesh(*decode->object, inflated);
                    // Its vertex normals are (0, 0, 0) as made, and the box comes with
                    // the normals, in parts on the workers the other meshes leave free.
                    Geometry::GeometryObject& object = *decode->object;
                    Math::Point low;
                    Math::Point high;
                    Geometry::MeshKernels::CalculateNewMeshNormals(object.vertices.get(), object.vertexCount,
                                                                   object.faces.get(), object.faceCount, low, high);
                    object.SetBoundBoxExtent(low, high);
                }
            } catch (const std::bad_alloc&) {
                decode->ok = false;
                decode->error = std::string(GeometryObjectLogName(form)) + ": memory error";
            }
        };
        load.meshDecodes->Add(std::move(job), std::move(work));
    } else {
        TakeMesh(*object, mesh);
        object->CalculateNormals();
        object->ResetBoundBox();
        if (tooth) {
            object->RebuildMesh();
        }
    }
    if (form == GeometryObjectForm::WithNerve) {
        Geometry::GeometryObjectState& state = object->GetState();
        state.nerveRadius = record.nerveRadius;
        state.nervePath.insert(state.nervePath.end(), record.nervePoints.begin(), record.nervePoints.end());
    }
    if (Geometry::GeometryObjectTypes::IsMandible(record.typeCode)) {
        object->GetState().followsIndirectMatrix = true;
    }
    return true;
}

bool Study::FinishMeshDecodes()
{
    if (load.meshDecodes == nullptr || load.meshDecodes->jobs.empty()) {
        return true;
    }
    load.meshDecodes->Finish();
    std::vector<std::unique_ptr<MeshDecodes::Job>> jobs = std::move(load.meshDecodes->jobs);
    load.meshDecodes->jobs.clear();
    for (const std::unique_ptr<MeshDecodes::Job>& job : jobs) {
        if (!job->ok) {
            return Failed(job->error);
        }
        if (job->tooth) {
            job->object->RebuildMesh();
        }
    }
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT_OLD(StudyChunkReader& chunk)
{
    Geometry::GeometryObject* object = workingModel ? ReadListedObject(*workingModel, chunk, GeometryObjectForm::Old) : nullptr;
    if (object == nullptr) {
        return false;
    }
    if (!load.skipNormals) {
        object->CalculateNormals();
        object->ResetBoundBox();
    }
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT_SURGERY(StudyChunkReader& chunk)
{
    // No tooth mesh rebuild and no lower-jaw override for this form.
    Geometry::GeometryObject* object =
        workingModel ? ReadListedObject(*workingModel, chunk, GeometryObjectForm::Surgery) : nullptr;
    if (object == nullptr) {
        return false;
    }
    object->CalculateNormals();
    object->ResetBoundBox();
    return true;
}

bool Study::LoadChunkGEOMETRYGROUP(StudyChunkReader& chunk, uint32_t subVersion)
{
    if (!workingModel) {
        return false;
    }
    Geometry::GeometryGroup* group = workingModel->AddGeometryGroup();
    GeometryGroupChunk record = GeometryGroupChunkOf(group->GetState());
    std::string error;
    if (!ReadGeometryGroupChunk(chunk, subVersion, record, error)) {
        return Failed(error);
    }
    TakeGroupFields(*group, record);
    return true;
}

bool Study::LoadChunkGEOMETRYGROUP_OLD(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    Geometry::GeometryGroup* group = workingModel->AddGeometryGroup();
    GeometryGroupChunk record = GeometryGroupChunkOf(group->GetState());
    std::string error;
    if (!ReadGeometryGroupOldChunk(chunk, record, error)) {
        return Failed(error);
    }
    TakeGroupFields(*group, record);
    return true;
}

void Study::DropPicturesAndNotes(Geometry::Geometry& model)
{
    for (Images::InternalImage* picture : model.pictures) {
        delete picture;
    }
    model.pictures.clear();
    model.regions.clear();
    DropKeptPictureAndNoteChunks(model);
}

} // namespace Studies
} // namespace Vreo
