/*
 * Reads the chunks that change objects already in the model and those that add pictures, attached
 * files, region notes and grid settings. LoadModelObjectChunk picks a reader by identifier and
 * gives it a ModelChunkReader made with the chunk length. Names, states and regions go through
 * ReadRecords, the others are read field by field as one payload. Objects are looked up by type
 * code and unknown ones are skipped, so names, states and region marks take effect only on objects
 * and face tables that exist by then.
 */
#include "geometry/modelfile/modelobjectchunks.h"

#include "geometry/geometry.h"
#include "geometry/modelfile/modelchunkreader.h"
#include "geometry/modelfile/modelfieldreader.h"
#include "geometry/modelfile/modelfileformat.h"
#include "geometry/notes/attachedfile.h"
#include "geometry/notes/regionnote.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "math/matrix.h"
#include "scene/meshface.h"
#include "utils/log.h"

#include <memory>
#include <new>
#include <string>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

namespace {

constexpr uint64_t kObjectNameSize = 32;
constexpr uint64_t kRegionTextSize = 511;
constexpr uint64_t kRegionFaceSize = 6;
constexpr uint32_t kHiddenState = 1;

bool LoadVREOObjectNameAndColor(Geometry& model, ModelChunkReader& chunk)
{
    return ReadRecords(chunk, "Geometry::LoadVREOObjectNameAndColor", [&](ModelFieldReader& r) {
        const int32_t code = r.ObjectReference(1, 2);
        const std::wstring name = r.FixedText(kObjectNameSize, 3);
        float rgba[4];
        for (float& value : rgba) {
            value = r.Channel(4);
        }
        const Math::Color color(rgba[0], rgba[1], rgba[2], rgba[3]);
        // Looked up after the whole record is read, so a code with no object still uses up its
        // bytes and the next record starts in the right place.
        if (GeometryObject* object = model.GetGeometryObjectOfType(code)) {
            object->SetNameNoHistory(name);
            // The four values as they are (the silent setter keeps 8 bits of red, green and blue).
            object->SetColorSilent(color);
            // Must come after SetColorSilent, whose reduced values would otherwise replace these.
            object->GetState().color = color;
        }
        return true;
    });
}

bool LoadVREOObjectState(Geometry& model, ModelChunkReader& chunk)
{
    return ReadRecords(chunk, "Geometry::LoadVREOObjectState", [&](ModelFieldReader& r) {
        const int32_t code = r.ObjectReference(1, 2);
        const uint32_t state = r.U32(3);
        GeometryObject* object = model.GetGeometryObjectOfType(code);
        // Only the value 1 has an effect; other values leave the visibility as it was, so this
        // chunk can hide an object but not show it again.
        if (object != nullptr && state == kHiddenState) {
            object->GetState().visible = false;
        }
        return true;
    });
}

bool LoadVREOImageData(Geometry& model, ModelChunkReader& chunk)
{
    ModelFieldReader r(chunk);
    std::wstring name;
    std::wstring description;
    uint32_t size = 0;
    try {
        name = r.LocalString(1);
    } catch (const ReadFailed&) {
        Log("Geometry::LoadVREOImageData read image name error");
        return false;
    }
    try {
        description = r.LocalString(2);
    } catch (const ReadFailed&) {
        Log("Geometry::LoadVREOImageData read image description error");
        return false;
    }
    try {
        size = r.U32(3);
    } catch (const ReadFailed&) {
        Log("Geometry::LoadVREOImageData read error");
        return false;
    }
    // The unique_ptr frees the picture on each failing return below; release() hands it to
    // model.pictures once its bytes are complete.
    std::unique_ptr<Images::InternalImage> picture(new (std::nothrow) Images::InternalImage(-1));
    if (!picture) {
        Log("Geometry::LoadVREOImageData memory error (1)");
        return false;
    }
    // The bytes must stand in the chunk before their buffer is made.
    if (!chunk.CanRead(size, 1)) {
        Log("Geometry::LoadVREOImageData read error (3)");
        return false;
    }
    if (!picture->AllocateBuffer(size, name, description)) {
        Log("Geometry::LoadVREOImageData memory error (2)");
        return false;
    }
    // A picture of size 0 is kept with its name and description; there is just nothing to read.
    if (size != 0 && !chunk.ReadBytes(picture->state.bytes.data(), size)) {
        Log("Geometry::LoadVREOImageData read error (3)");
        return false;
    }
    // The encoded bytes stay as the file holds them.
    picture->AddObserver(&model);
    model.pictures.push_back(picture.release());
    return true;
}

bool LoadVREOAttachedFile(Geometry& model, ModelChunkReader& chunk)
{
    ModelFieldReader r(chunk);
    std::wstring name;
    uint32_t size = 0;
    try {
        name = r.LocalString(0);
        size = r.U32(1);
    } catch (const ReadFailed& e) {
        Log("Geometry::LoadVREOAttachedFile read error (%d)", e.number);
        return false;
    }
    // Checked against the chunk before the content is made.
    if (!chunk.CanRead(size, 1)) {
        Log("Geometry::LoadVREOAttachedFile read error (4)");
        return false;
    }
    // Filled as a local value, so a failure part way leaves model.attachedFiles unchanged.
    Notes::AttachedFile file;
    if (!file.Allocate(size, name)) {
        Log("Geometry::LoadVREOAttachedFile read error (3)");
        return false;
    }
    if (size != 0 && !chunk.ReadBytes(file.content.data(), size)) {
        Log("Geometry::LoadVREOAttachedFile read error (4)");
        return false;
    }
    // Needs the content complete: the model keeps the bytes as InvertBytes leaves them, not as
    // they stand in the chunk.
    file.InvertBytes();
    Log("Found file: %ls", file.name.c_str());
    try {
        model.attachedFiles.push_back(std::move(file));
    } catch (const std::bad_alloc&) {
        Log("Geometry::LoadVREOAttachedFile read error (2)");
        return false;
    }
    return true;
}

// Marks the face at `position` among the object's faces in file order.
void MarkRegionFace(Geometry& model, int32_t code, uint32_t position, uint8_t key)
{
    // A missing object, a position out of range or an object without a face table is passed over
    // silently, so such a reference does not stop the load.
    GeometryObject* object = model.GetGeometryObjectOfType(code);
    if (object == nullptr || position >= object->faceCount) {
        return;
    }
    const auto order = model.modelFileFaceTables.faceOrder.find(object);
    if (order == model.modelFileFaceTables.faceOrder.end() || position >= order->second.size()) {
        return;
    }
    // Translates file order to the object's own order: with the table {2, 0, 1}, position 0 marks
    // faces[2]. The entry is range-checked as well, since it indexes the face array.
    const int32_t index = order->second[position];
    if (index < 0 || static_cast<uint32_t>(index) >= object->faceCount) {
        return;
    }
    MeshFace& face = object->faces[static_cast<uint32_t>(index)];
    face.flags |= MeshFace::kRegion;
    // A face holds one key, so a face named by two regions keeps the later one.
    face.region = key;
}

bool LoadVREORegions(Geometry& model, ModelChunkReader& chunk)
{
    return ReadRecords(chunk, "Geometry::LoadVREORegions", [&](ModelFieldReader& r) {
        const Math::Color color = r.Rgb(1);
        const std::wstring text = r.FixedText(kRegionTextSize, 2);
        const uint32_t count = r.U32(3);
        // The face list is checked against the chunk before the note is made.
        if (!chunk.CanRead(count, kRegionFaceSize)) {
            throw ReadFailed{5};
        }
        uint8_t key = 0;
        // Without a free key the note is dropped, but the loop below still reads its faces, so
        // that the next record starts where it should.
        const bool free = model.GetFreeRegionIndex(key);
        if (free) {
            Notes::RegionNote note(&model);
            note.color.r = color.r;
            note.color.g = color.g;
            note.color.b = color.b;
            note.text = text;
            model.regions[key] = note;
        } else {
            Log("Geometry::LoadVREORegions memory region - note skipped");
        }
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t position = r.U32(5);
            const int32_t code = r.ObjectReference(6, 7);
            if (free) {
                MarkRegionFace(model, code, position, key);
            }
        }
        return true;
    });
}

bool LoadVREOGrid(Geometry& model, ModelChunkReader& chunk)
{
    ModelFieldReader r(chunk);
    Math::Point angles;
    Math::Point position;
    try {
        angles = r.RawPoint(1);
        position = r.RawPoint(2);
    } catch (const ReadFailed& e) {
        Log("Geometry::LoadVREOGrid read error (%d)", e.number);
        return false;
    }
    Math::Matrix m;
    // The file's x and y are turned by a quarter: position (1, 2, 3) goes in as (-2, 1, 3).
    // Rotations do not commute, so the order Y, X, Z and then the 90 degrees about Z must stay.
    m.Translate(-position.y, position.x, position.z);
    m.RotateY(angles.y);
    m.RotateX(angles.x);
    m.RotateZ(angles.z);
    m.RotateZ(90.0f);
    Math::Point euler;
    m.GetEulerAngles(euler);
    GridSettings& grid = model.grid.GetSettings();
    // The angles are taken back out of the combined matrix, with x and y negated for the grid
    // settings.
    grid.rotation = Math::Point(-euler.x, -euler.y, euler.z);
    grid.position = m.GetTranslation();
    return true;
}

} // namespace

bool LoadModelObjectChunk(Geometry& model, std::istream& stream, uint32_t id, uint32_t length, bool& handled)
{
    bool (*reader)(Geometry&, ModelChunkReader&) = nullptr;
    switch (id) {
    case ChunkId::ObjectNameAndColor:
        reader = LoadVREOObjectNameAndColor;
        break;
    case ChunkId::ObjectState:
        reader = LoadVREOObjectState;
        break;
    case ChunkId::ImageData:
        reader = LoadVREOImageData;
        break;
    case ChunkId::AttachedFile:
        reader = LoadVREOAttachedFile;
        break;
    case ChunkId::Regions:
        reader = LoadVREORegions;
        break;
    case ChunkId::Grid:
        reader = LoadVREOGrid;
        break;
    default:
        // True here means no error, not that something was read: the stream has not moved, and the
        // caller has to look at handled.
        handled = false;
        return true;
    }
    handled = true;
    ModelChunkReader chunk(stream, length);
    return reader(model, chunk);
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
