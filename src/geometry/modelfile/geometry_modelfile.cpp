// Geometry: the model file reader (*.q7m). The byte-level parts (chunk
// framing, the mesh block, the digest pass) are in modelfile/.
#include "geometry/geometry.h"

#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/modelfile/bracketorientation.h"
#include "geometry/modelfile/modelchunkreader.h"
#include "geometry/modelfile/modelfiledigest.h"
#include "geometry/modelfile/modelfileformat.h"
#include "geometry/modelfile/modelmeasurementchunks.h"
#include "geometry/modelfile/modelmesh.h"
#include "geometry/modelfile/modelobjectchunks.h"
#include "geometry/modelfile/modelvaluechunks.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "math/geometryobjecttypes.h"
#include "math/matrix.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/filefailure.h"
#include "utils/fileutils.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <new>
#include <numeric>
#include <stdexcept>

namespace Vreo {
namespace Geometry {

namespace {

using namespace ModelFile;

constexpr uint32_t kUnmarked = UINT32_MAX;

std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

void SetProgressValue(Utils::Progress* progress, uint64_t value)
{
    if (progress != nullptr)
        progress->SetValue(value > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(value));
}

// Name and colour of the object of a face label (the type code is label << 8).
void NameObjectOfLabel(GeometryObject& object, uint32_t label)
{
    const uint32_t tooth = label & 0xFFu;
    const bool lower = label >= 256;
    Math::Color color = object.GetState().color;
    switch (tooth) {
    case 0:
    case 8:
        object.SetNameNoHistory(Translated(lower ? "Mandible" : "Maxilla"));
        return;
    case 6:
        // The cut teeth of a jaw.
        object.SetNameNoHistory(Translated(lower ? "Lower cliped teeth" : "Upper cliped teeth"));
        color.FromRGBA(0xFF66FFFFu);
        object.SetColorSilent(color);
        return;
    case 7:
        // The gingiva: what is left of a jaw after its teeth were cut out.
        object.SetNameNoHistory(Translated(lower ? "Mandible" : "Maxilla"));
        color.FromRGB(0xB6BCE9u);
        object.SetColorSilent(color);
        return;
    default:
        break;
    }
    if (IsToothLabel(label))
        object.SetNameNoHistory(Translated(QT_TRANSLATE_NOOP("Geometry", "Tooth:")) + L" " + std::to_wstring(tooth));
    else
        object.SetNameNoHistory(Translated(QT_TRANSLATE_NOOP("Geometry", "Object")));
}

void LogMeshFailure(const ModelMesh& mesh, MeshStatus status)
{
    switch (status) {
    case MeshStatus::Ok:
        break;
    case MeshStatus::HeaderUnreadable:
        Log("Geometry::LoadCompressedVREOData read error (%d)", mesh.UnreadableField());
        break;
    case MeshStatus::CompressedUnreadable:
        Log("Geometry::LoadCompressedVREOData read error (5)");
        break;
    case MeshStatus::CompressedMemoryError:
        Log("Geometry::LoadCompressedVREOData memory error (1)");
        break;
    case MeshStatus::RawMemoryError:
        Log("Geometry::LoadCompressedVREOData memory error (2)");
        break;
    case MeshStatus::UncompressError:
        Log("Geometry::LoadCompressedVREOData uncompress error ");
        break;
    case MeshStatus::SizeMismatch:
        Log("Geometry::LoadCompressedVREOData uncompress error (2)");
        break;
    case MeshStatus::RawSizeTooLarge:
        // The stream cannot inflate to the raw size it declares.
        Log("Geometry::LoadCompressedVREOData uncompress error (2)");
        break;
    case MeshStatus::RawSizeTooSmall:
        Log("Geometry::LoadCompressedVREOData data error (1): raw size %u for %u vertices and %u faces",
            mesh.Header().rawSize, mesh.Header().vertexCount, mesh.Header().faceCount);
        break;
    case MeshStatus::IndexOutOfRange:
        Log("Geometry::LoadCompressedVREOData data error (2): face %u names a vertex not below %u", mesh.BadFace(),
            mesh.Header().vertexCount);
        break;
    }
}

// Copies the vertices that the object's faces use (file order, numbered from
// 0), turned into the model's frame, and renumbers the faces. mark holds
// kUnmarked for every file vertex on entry and on return.
bool TakeVertices(GeometryObject& object, const ModelMesh& mesh, const Math::Matrix& rotation,
                  std::vector<uint32_t>& mark, std::vector<uint32_t>& used)
{
    used.clear();
    MeshFace* faces = object.faces.get();
    for (uint32_t j = 0; j < object.faceCount; ++j) {
        for (uint32_t v : faces[j].vertices) {
            if (mark[v] == kUnmarked) {
                mark[v] = 0;
                used.push_back(v);
            }
        }
    }
    std::sort(used.begin(), used.end());
    for (uint32_t i = 0; i < used.size(); ++i)
        mark[used[i]] = i;
    const bool created = object.CreateVertices(static_cast<uint32_t>(used.size()));
    if (created) {
        MeshVertex* vertices = object.vertices.get();
        for (uint32_t i = 0; i < used.size(); ++i)
            vertices[i].position = mesh.Position(used[i]).Transform(rotation);
        for (uint32_t j = 0; j < object.faceCount; ++j) {
            for (uint32_t& v : faces[j].vertices)
                v = mark[v];
        }
    }
    for (uint32_t v : used)
        mark[v] = kUnmarked;
    return created;
}

// Sorts the object's faces by the distance of their centroid from the origin,
// nearest first (stable, so equal distances keep the file order), and
// returns, per face position before the sort, its position after it.
std::vector<int32_t> SortFacesByCentroid(GeometryObject& object)
{
    const uint32_t n = object.faceCount;
    MeshFace* faces = object.faces.get();
    const MeshVertex* vertices = object.vertices.get();
    std::vector<float> keys(n);
    for (uint32_t j = 0; j < n; ++j) {
        const MeshFace& f = faces[j];
        const Math::Point centroid =
            (vertices[f.vertices[0]].position + vertices[f.vertices[1]].position + vertices[f.vertices[2]].position) *
            0.33333334f;
        const float key = centroid.Length();
        // NaN would break the ordering; such faces go last.
        keys[j] = std::isnan(key) ? std::numeric_limits<float>::infinity() : key;
    }
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&keys](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    std::vector<MeshFace> sorted(n);
    std::vector<int32_t> after(n);
    for (uint32_t k = 0; k < n; ++k) {
        sorted[k] = faces[order[k]];
        after[order[k]] = static_cast<int32_t>(k);
    }
    std::copy(sorted.begin(), sorted.end(), faces);
    return after;
}

// Frees the per-file tables when the read ends, however it ends.
struct FaceTablesRelease
{
    FaceTables& tables;
    ~FaceTablesRelease() { tables.Clear(); }
};

// A segmented model's bracket records take their first two reference points
// from the point-to-point tooth measurement of their tooth index, the points
// bound to that tooth's object.
void TakeReferencePointsFromToothMeasurements(Geometry& model)
{
    for (auto& entry : model.brackets) {
        const int32_t tooth = entry.first;
        if (tooth < 0 || tooth > 31)
            continue;
        const auto found = model.toothMeasurements.find(tooth);
        if (found == model.toothMeasurements.end())
            continue;
        auto* distance = dynamic_cast<Measurements::PointToPointMeasurement*>(found->second);
        if (distance == nullptr)
            continue;
        Brackets::BracketSettings& settings = entry.second.settings;
        for (int i = 0; i < 2; ++i) {
            Math::GeometryObjectPoint& point = distance->data.points[i];
            point.objectType = Geometry::GetObjectTypeOfTooth(tooth);
            settings.referenceEntries[i].point = point.point;
            settings.referenceSet[i] = true;
            settings.referenceEntries[i].objectType = point.objectType;
            settings.referenceEntries[i].faceIndex = point.faceIndex;
        }
    }
}

} // namespace

bool Geometry::LoadVREOFile(const std::wstring& fileName, Utils::Progress* progress, bool dropPicturesAndNotes)
{
    const int fileSize = Utils::FileUtils::GetFileSize(fileName);
    if (fileSize <= 0) {
        const bool exists = QFileInfo::exists(QString::fromStdWString(fileName));
        Utils::FileFailure::Note(exists ? Utils::FileFailure::Cause::Empty : Utils::FileFailure::Cause::NotFound);
        if (progress != nullptr) {
            progress->Init(0, 1);
            progress->Step();
        }
        return false;
    }
    if (progress != nullptr)
        progress->Init(0, fileSize);
    Utils::ProgressValueGuard guard(progress, fileSize);

    const QString path = QString::fromStdWString(fileName);
    std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        Utils::FileFailure::NoteError(errno);
        Log("Can not open file '%s' for reading", path.toLocal8Bit().constData());
        return false;
    }
    return LoadVREOStream(file, fileName, progress, dropPicturesAndNotes);
}

bool Geometry::LoadVREOStream(std::istream& stream, const std::wstring& fileName, Utils::Progress* progress,
                              bool dropPicturesAndNotes)
{
    Log("Loading Vreo model from '%ls'", fileName.c_str());
    const uint64_t fileSize = StreamBytesLeft(stream);
    if (fileSize == ModelChunkReader::kUnknownSize) {
        Log("Error during file seek");
        return false;
    }
    unsigned char header[kHeaderSize] = {};
    stream.read(reinterpret_cast<char*>(header), kHeaderSize);
    const int version = stream.gcount() == static_cast<std::streamsize>(kHeaderSize) ? ModelFileVersion(header) : 0;
    if (version == 0) {
        Utils::FileFailure::Note(Utils::FileFailure::Cause::NotAModelFile);
        Log("Unknown Vreo model file");
        return false;
    }
    const bool version1 = version == 1;

    Clear();
    modelFileFaceTables.Clear();
    const FaceTablesRelease release{modelFileFaceTables};

    ModelChunkWalker walker(stream, fileSize);
    bool meshRead = false;
    while (walker.Next() == ModelChunkWalker::Step::Chunk) {
        const uint32_t id = walker.Id();
        const uint32_t length = walker.Length();
        if (!version1)
            Log("Loading chunk %d\t%d", static_cast<int>(id), static_cast<int>(length));
        if (id == ChunkId::CompressedVREOData && !meshRead) {
            if (!LoadCompressedVREOData(stream, length, walker.Offset(), progress, version1))
                return false;
            meshRead = true;
        } else if (id == ChunkId::CompressedVREOData) {
            // The face tables and the objects belong to the first mesh.
            Log("Skipped second mesh chunk at offset %llu", static_cast<unsigned long long>(walker.Offset()));
        } else if (!version1) {
            bool handled = false;
            // A payload that the end of the file cuts short ends the walk as a cut file.
            if (!LoadVREOArchToothOrBracketChunk(stream, id, length, handled) && !walker.PayloadCut())
                return false;
            if (!handled && !ModelFile::LoadModelValueChunk(*this, stream, id, length, handled) && !walker.PayloadCut())
                return false;
            if (!handled && !ModelFile::LoadModelMeasurementChunk(*this, stream, id, length, handled) &&
                !walker.PayloadCut())
                return false;
            if (!handled && !ModelFile::LoadModelObjectChunk(*this, stream, id, length, handled) && !walker.PayloadCut())
                return false;
            if (!handled) {
                // The chunks that only the digest pass reads, and ids the
                // format does not know.
                Log("Skipped chunk %x", id);
            }
        }
        if (!walker.PayloadCut())
            SetProgressValue(progress, walker.EndOffset());
    }
    switch (walker.LastStep()) {
    case ModelChunkWalker::Step::Chunk:
    case ModelChunkWalker::Step::End:
        break;
    case ModelChunkWalker::Step::TrailingBytes:
    case ModelChunkWalker::Step::MissingLength:
        // A cut file: what was read is kept.
        Log("Vreo model file '%ls' is cut: %llu bytes after the last chunk", fileName.c_str(),
            static_cast<unsigned long long>(walker.TrailingByteCount()));
        break;
    case ModelChunkWalker::Step::CutPayload:
        Log("Vreo model file '%ls' is cut inside chunk %u at offset %llu", fileName.c_str(), walker.Id(),
            static_cast<unsigned long long>(walker.Offset()));
        break;
    case ModelChunkWalker::Step::StreamError:
        Log("Vreo model file '%ls' read error at offset %llu", fileName.c_str(),
            static_cast<unsigned long long>(walker.EndOffset()));
        return false;
    }

    if (dropPicturesAndNotes) {
        for (Images::InternalImage* picture : pictures)
            delete picture;
        pictures.clear();
        regions.clear();
    }

    const DigestPassResult digest = RunDigestPass(stream, fileSize);
    switch (digest.status) {
    case DigestPassResult::Status::Ok:
        break;
    case DigestPassResult::Status::SeekError:
        Log("Error during file seek");
        return false;
    case DigestPassResult::Status::CutChunk:
        return false;
    case DigestPassResult::Status::StreamError:
        Log("Vreo model file '%ls' read error in the digest pass", fileName.c_str());
        return false;
    }

    EnsureSelection(nullptr);
    {
        // Derived from the loaded tooth measurements; no undo step.
        History::HistorySet scratch;
        CalculateParIndexSegmentsFromTeethMeasurements(&scratch);
    }
    if (digest.Matches())
        GetStateDigest(modelDigest);
    modelFileFaceTables.Clear();
    OrientReferencePoints(brackets);
    SetGeometryName(Utils::FileUtils::GetFileName(fileName));
    UpdateJawObjectsFromTeeth(true, true, nullptr, false);
    if (parameters.segmentationState == 5)
        TakeReferencePointsFromToothMeasurements(*this);
    return true;
}

bool Geometry::LoadCompressedVREOData(std::istream& stream, uint32_t length, uint64_t offset,
                                      Utils::Progress* progress, bool version1Layout)
{
    ModelChunkReader chunk(stream, length);
    ModelMesh mesh;
    const MeshStatus status = mesh.Read(chunk, version1Layout);
    if (status != MeshStatus::Ok) {
        LogMeshFailure(mesh, status);
        return false;
    }
    const uint64_t fifth = length / 5;
    SetProgressValue(progress, offset + fifth);

    const uint32_t faceCount = mesh.FaceCount();
    std::array<uint32_t, kLabelCount> counts{};
    for (uint32_t f = 0; f < faceCount; ++f)
        ++counts[mesh.Label(f)];
    SetProgressValue(progress, offset + 2 * fifth);

    std::vector<uint32_t> mark;
    try {
        mark.assign(mesh.VertexCount(), kUnmarked);
    } catch (const std::bad_alloc&) {
        Log("Geometry::LoadCompressedVREOData memory error (3)");
        return false;
    }

    try {
        FaceTables& tables = modelFileFaceTables;
        tables.Clear();
        tables.faceIndices.assign(faceCount, 0);
        tables.faceTypes.assign(faceCount, 0);

        // One object per label, in ascending label order.
        std::array<GeometryObject*, kLabelCount> objectOf{};
        // Where the faces of a label begin in filePositions.
        std::array<uint32_t, kLabelCount> firstSlot{};
        uint32_t slot = 0;
        bool teeth = false;
        for (uint32_t label = 0; label < kLabelCount; ++label) {
            if (counts[label] == 0)
                continue;
            GeometryObject* object = new (std::nothrow) GeometryObject(this, false);
            if (object == nullptr)
                return false;
            object->SetMatrix(Math::Matrix());
            object->AddObserver(this);
            objects.push_back(object);
            NameObjectOfLabel(*object, label);
            object->SetTypeCode(LabelTypeCode(label));
            if (GeometryObjectTypes::IsMandible(object->GetTypeCode()))
                object->GetState().followsIndirectMatrix = true;
            if (!object->CreateFaces(counts[label]))
                return false;
            objectOf[label] = object;
            firstSlot[label] = slot;
            slot += counts[label];
            teeth = teeth || IsToothLabel(label);
        }
        if (teeth)
            parameters.segmentationState = 5;
        SetProgressValue(progress, offset + 3 * fifth);

        // The faces into their objects in file order, vertex indices still
        // those of the file.
        std::vector<uint32_t> filePositions(faceCount);
        std::array<uint32_t, kLabelCount> next{};
        for (uint32_t f = 0; f < faceCount; ++f) {
            const uint32_t label = mesh.Label(f);
            GeometryObject* object = objectOf[label];
            const uint32_t j = next[label]++;
            MeshFace& face = object->faces[j];
            mesh.Corners(f, face.vertices);
            face.flags = IsSmoothFace(mesh.JawByte(f)) ? MeshFace::kSmooth : 0;
            face.region = 0;
            tables.faceIndices[f] = j;
            tables.faceTypes[f] = static_cast<uint32_t>(object->GetTypeCode());
            filePositions[firstSlot[label] + j] = f;
        }
        SetProgressValue(progress, offset + 4 * fifth);

        // From the file's frame into the model's: a quarter turn about z.
        Math::Matrix rotation;
        rotation.RotateZ(90.0f);
        Math::Matrix placement = parameters.globalMatrix;
        placement.Invert();
        std::vector<uint32_t> used;
        for (uint32_t label = 0; label < kLabelCount; ++label) {
            GeometryObject* object = objectOf[label];
            if (object == nullptr)
                continue;
            if (!TakeVertices(*object, mesh, rotation, mark, used))
                return false;
            object->SetMatrix(placement);
            std::vector<int32_t> after = SortFacesByCentroid(*object);
            const uint32_t first = firstSlot[label];
            for (uint32_t j = 0; j < object->faceCount; ++j)
                tables.faceIndices[filePositions[first + j]] = static_cast<uint32_t>(after[j]);
            tables.faceOrder[object] = std::move(after);
            object->CalculateNormals();
            object->ResetBoundBox();
            object->CalculateAxes();
        }
    } catch (const std::bad_alloc&) {
        Log("Geometry::LoadCompressedVREOData memory error (4)");
        return false;
    } catch (const std::length_error&) {
        Log("Geometry::LoadCompressedVREOData memory error (4)");
        return false;
    }

    SortGeometryObjects();
    ValidateObjects();
    SetProgressValue(progress, offset + 5 * fifth);
    return true;
}

} // namespace Geometry
} // namespace Vreo
