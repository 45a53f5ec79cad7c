// Study file: the attachment vectors and textures of the objects, and the guide lines and
// macro programs of a model.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprogram.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/measurement.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "studies/boundedread.h"
#include "studies/compressedblock.h"
#include "studies/fieldreader.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "studies/studyobjectpoint.h"
#include "utils/littleendian.h"
#include "utils/log.h"

#include <QImage>

#include <memory>
#include <vector>

namespace Vreo {
namespace Studies {

namespace {

// Type code, first vector, frame, three vectors, the attachment value.
constexpr uint32_t kAttachmentVectorsLength = 4 + 4 * kPointSize + kMatrixSize + 4;
// Six 32-bit words: (u, v) of the three corners.
constexpr uint64_t kTextureRecordSize = 24;
// Nested measurement header, then rotation, translation, scale and the two jaw flags.
constexpr uint64_t kMacroItemFixedSize = 8 + 2 * kPointSize + 4 + 2;

const char* const kTextures = "Study::LoadChunkGEOMETRYOBJECT_TEXTURES";
const char* const kMacro = "Study::LoadChunkMACROPROGRAM";

bool Fail(const char* name, const char* step)
{
    Log("%s read error(%s)", name, step);
    return false;
}

// The picture bytes of the object's texture: those it was read with, else the image
// encoded as a study picture is. Empty for an object without a texture image.
bool TexturePicture(const Geometry::GeometryObject& object, std::vector<uint8_t>& bytes)
{
    // Bytes kept from loading go out unchanged, which also preserves a picture that could not be
    // decoded.
    bytes = object.GetTextureBytes();
    // Neither bytes nor image is a normal case: the result is true with an empty vector, and the
    // caller stores picture size 0.
    if (!bytes.empty() || object.GetImage().isNull()) {
        return true;
    }
    Images::InternalImage picture(-1);
    if (!picture.LoadFromImage(std::make_unique<QImage>(object.GetImage()), L"", L"", false, false)) {
        Log("Study::SaveGeometry internal image load error");
        return false;
    }
    bytes = picture.state.bytes;
    return true;
}

} // namespace

// Must list the same ids that LoadObjectChunk dispatches. That method sends any id it has no case
// for to the macro program reader, so an id added here alone would be read as a macro program.
bool Study::IsObjectChunk(uint32_t id)
{
    switch (id) {
    case ChunkId::GEOMETRYOBJECT_ATTACHMENTVECTORS:
    case ChunkId::GEOMETRYOBJECT_TEXTURES:
    case ChunkId::GUIDELINE:
    case ChunkId::MACROPROGRAM:
        return true;
    default:
        return false;
    }
}

// Expects a chunk whose id IsObjectChunk accepts. Only the first two kinds belong to an object and
// need the cursor; guide lines and macro programs go to workingModel.
bool Study::LoadObjectChunk(StudyChunkReader& chunk, const KeptChunkCursor& cursor)
{
    switch (chunk.Id()) {
    case ChunkId::GEOMETRYOBJECT_ATTACHMENTVECTORS:
        return LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(chunk, cursor);
    case ChunkId::GEOMETRYOBJECT_TEXTURES:
        return LoadChunkGEOMETRYOBJECT_TEXTURES(chunk, cursor);
    case ChunkId::GUIDELINE:
        return LoadChunkGUIDELINE(chunk);
    default:
        return LoadChunkMACROPROGRAM(chunk);
    }
}

// Everything is read into locals first and stored after the last read, so an error leaves the
// object's placement untouched.
bool Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(StudyChunkReader& chunk, const KeptChunkCursor& cursor)
{
    static const char* kName = "Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS";
    int32_t typeCode = 0;
    if (!chunk.ReadI32(typeCode)) {
        return Fail(kName, "1");
    }
    Geometry::GeometryObject* object = ObjectOfChunk(typeCode, cursor, kName);
    // kAttachmentVectorsLength includes the type code that has just been read, so it is compared
    // with the chunk's whole length and not with what remains. A shorter chunk counts as having no
    // vectors and is no error.
    if (object == nullptr || chunk.Length() < kAttachmentVectorsLength) {
        return true; // the rest of the chunk is stepped over
    }
    Math::Point first;
    Math::Matrix frame;
    Math::Point others[3];
    int32_t value = 0;
    if (!chunk.ReadPoint(first)) {
        return Fail(kName, "2");
    }
    if (!chunk.ReadMatrix(frame)) {
        return Fail(kName, "3");
    }
    for (int i = 0; i < 3; ++i) {
        if (!chunk.ReadPoint(others[i])) {
            return Fail(kName, i == 0 ? "4" : (i == 1 ? "5" : "6"));
        }
    }
    if (!chunk.ReadI32(value)) {
        return Fail(kName, "7");
    }
    Geometry::AttachmentPlacement& placement = object->placement;
    placement.offset = first;
    for (int i = 0; i < 3; ++i) {
        placement.handlePoints[i] = others[i];
    }
    placement.anchorVertexIndex = value;
    // The frame belongs to the object's state, not to its placement; the saver takes it from the
    // same place.
    object->GetState().localMatrix = frame;
    object->SetAttachmentVectorsSet(true);
    return true;
}

// Only reference copies have this chunk. For other objects nothing is written and the result is
// still true, so that saving goes on. The field order is the one the loader reads.
bool Study::SaveChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(StudyFileWriter& writer, const Geometry::GeometryObject& object)
{
    if (!object.IsReferenceCopy()) {
        return true;
    }
    const Geometry::AttachmentPlacement& placement = object.placement;
    if (!writer.BeginChunk(ChunkId::GEOMETRYOBJECT_ATTACHMENTVECTORS, kAttachmentVectorsLength)
        || !writer.WriteI32(object.GetTypeCode()) || !writer.WritePoint(placement.offset)
        || !writer.WriteMatrix(object.GetState().localMatrix)) {
        return false;
    }
    // The announced length has room for four points, offset included, so handlePoints has to hold
    // exactly three.
    for (const Math::Point& point : placement.handlePoints) {
        writer.WritePoint(point);
    }
    return writer.WriteI32(placement.anchorVertexIndex) && writer.EndChunk();
}

// Reads the header, inflates the coordinate block, copies its records into the object and then
// reads the picture. The coordinates are in place before the picture is read, so an error in the
// picture still leaves them changed.
bool Study::LoadChunkGEOMETRYOBJECT_TEXTURES(StudyChunkReader& chunk, const KeptChunkCursor& cursor)
{
    Geometry::GeometryObject* object = nullptr;
    uint32_t count = 0;
    uint32_t rawSize = 0;
    uint32_t compressedSize = 0;
    try {
        const int32_t typeCode = static_cast<int32_t>(BoundedReadU32(1, chunk));
        object = ObjectOfChunk(typeCode, cursor, kTextures);
        if (object == nullptr) {
            return true;
        }
        // Each record takes 24 bytes, so a count of 100 needs a raw size of 2400. The check below
        // multiplies in 64 bits: 178956971 records make 4294967304 bytes, which 32 bits would wrap
        // to 8.
        count = BoundedReadU32(3, chunk);
        rawSize = BoundedReadU32(4, chunk);
        compressedSize = BoundedReadU32(5, chunk);
    } catch (const BoundedReadError& e) {
        Log("%s read error(%d)", kTextures, e.Number());
        return false;
    }
    // The records fill the raw size exactly; a size that does not is refused before any
    // buffer is made.
    if (static_cast<uint64_t>(count) * kTextureRecordSize != rawSize) {
        Log("%s read error(6)", kTextures);
        return false;
    }
    std::vector<uint8_t> raw;
    // With both sizes 0 there is no block, and the size check has then made sure that count is 0,
    // so the empty raw buffer is not indexed. A nonzero compressed size is read even for raw size
    // 0, because the picture size follows those bytes.
    if (compressedSize != 0 || rawSize != 0) {
        switch (ReadCompressedBlock(chunk, compressedSize, rawSize, raw)) {
        case InflateStatus::Ok:
            break;
        case InflateStatus::ReadError:
            Log("%s read error(7)", kTextures);
            return false;
        case InflateStatus::MemoryError:
            Log("%s read error(6)", kTextures);
            return false;
        default:
            Log("%s read error(8)", kTextures);
            return false;
        }
    }
    // Makes room for count entries before the loop fills them. It runs after the block was
    // inflated, so a bad block does not touch the coordinates the object had.
    if (!object->CreateTextureCooridnates(count)) {
        Log("%s read error(9)", kTextures);
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        // Record 2 starts at byte 48, and its value k = 3, the v of the second corner, lies at 48
        // + 12 = 60.
        const uint8_t* record = raw.data() + kTextureRecordSize * i;
        for (int k = 0; k < 6; ++k) {
            object->textureCoordinates[i].uv[k] = Utils::GetFloat(record + 4 * k);
        }
    }
    std::vector<uint8_t> picture;
    try {
        const uint32_t pictureSize = BoundedReadU32(10, chunk);
        if (pictureSize != 0 && !chunk.ReadBytes(picture, pictureSize)) {
            Log("%s read error(%d)", kTextures, chunk.GetStatus() == StudyFileReader::Status::MemoryError ? 12 : 13);
            return false;
        }
    } catch (const BoundedReadError& e) {
        Log("%s read error(%d)", kTextures, e.Number());
        return false;
    }
    // Without picture bytes the object's texture image is not touched.
    if (!picture.empty()) {
        // The bytes are kept as read; a picture that does not decode leaves no image.
        QImage image;
        if (!image.loadFromData(picture.data(), static_cast<int>(picture.size()))) {
            Log("InternalImage::GetImage load image error");
        }
        // The bytes go along with the image, even a null one, so that TexturePicture can write
        // them back on saving.
        object->SetTextureImage(image, std::move(picture));
    }
    return true;
}

// Objects without texture coordinates get no chunk, even if they have a picture. Compression and
// picture encoding come before BeginChunk, since their sizes enter the length and a failure there
// must not leave a chunk begun.
bool Study::SaveChunkGEOMETRYOBJECT_TEXTURES(StudyFileWriter& writer, const Geometry::GeometryObject& object)
{
    if (!object.HasTextureCoordinates()) {
        return true;
    }
    const uint32_t count = object.textureCoordinateCount;
    std::vector<uint8_t> raw(static_cast<size_t>(count) * kTextureRecordSize);
    for (uint32_t i = 0; i < count; ++i) {
        for (int k = 0; k < 6; ++k) {
            Utils::PutFloat(raw.data() + kTextureRecordSize * i + 4 * k, object.textureCoordinates[i].uv[k]);
        }
    }
    std::vector<uint8_t> compressed;
    if (!CompressBlock(raw.data(), raw.size(), compressed)) {
        Log("Study::SaveGeometry texture coords compression error");
        return false;
    }
    std::vector<uint8_t> picture;
    if (!TexturePicture(object, picture)) {
        return false;
    }
    // The 20 bytes are five 32-bit words: type code, count, raw size, compressed size and picture
    // size. With 900 compressed and 5000 picture bytes the length is 5920.
    return writer.BeginChunk(ChunkId::GEOMETRYOBJECT_TEXTURES, 20 + compressed.size() + picture.size())
        && writer.WriteI32(object.GetTypeCode()) && writer.WriteU32(count)
        && writer.WriteU32(static_cast<uint32_t>(raw.size())) && writer.WriteU32(static_cast<uint32_t>(compressed.size()))
        && writer.WriteBytes(compressed.data(), compressed.size())
        && writer.WriteU32(static_cast<uint32_t>(picture.size())) && writer.WriteBytes(picture.data(), picture.size())
        && writer.EndChunk();
}

// Fills a new guide line and gives it to the model only after the last field; on an earlier return
// the unique_ptr deletes it.
bool Study::LoadChunkGUIDELINE(StudyChunkReader& chunk)
{
    static const char* kName = "Study::LoadChunkGUIDELINE";
    if (!workingModel) {
        return false;
    }
    auto line = std::make_unique<Measurements::GuideLine>(workingModel.get(), L"", Math::GeometryObjectPoint());
    Measurements::GuideLineData& data = line->data;
    FieldReader r(chunk, kName);
    if (!r.Name(data.name)) {
        return false;
    }
    for (size_t i = 0; i < 2; ++i) {
        bool picked = false;
        if (!r.Point(data.points[i], picked)) {
            return false;
        }
        data.pointSet[i] = picked;
    }
    if (!r.Bool(data.visible, "7") || !r.Color(data.color, "8")) {
        return false;
    }
    workingModel->guideLines.push_back(line.release());
    return true;
}

bool Study::SaveGuideLines(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    for (const Measurements::GuideLine* line : model.guideLines) {
        if (line == nullptr) {
            continue;
        }
        const Measurements::GuideLineData& data = line->data;
        // The last 5 bytes are the visible flag and the packed colour, 1 + 4. The set flag after
        // each point is counted in kPickedPointSize.
        if (!writer.BeginChunk(ChunkId::GUIDELINE, WStringSize(data.name) + 2 * kPickedPointSize + 5)
            || !writer.WriteWString(data.name)) {
            return false;
        }
        // A line made with fewer points stores the missing ones unpicked.
        for (size_t i = 0; i < 2; ++i) {
            WriteObjectPoint(writer, i < data.points.size() ? data.points[i] : Math::GeometryObjectPoint());
            writer.WriteBool(i < data.pointSet.size() && data.pointSet[i]);
        }
        if (!writer.WriteBool(data.visible) || !writer.WritePackedColor(data.color) || !writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

// Builds one program from its name and the items that fill the rest of the chunk. The program
// joins the model's list only at the end, so an error in any item discards all of it.
bool Study::LoadChunkMACROPROGRAM(StudyChunkReader& chunk)
{
    if (!workingModel) {
        Log("%s geometry not found", kMacro);
        return false;
    }
    if (!workingModel->macroPrograms) {
        Log("%s macro not found", kMacro);
        return false;
    }
    FieldReader r(chunk, kMacro);
    std::wstring name;
    if (!r.Text(name, "1")) {
        return false;
    }
    auto program = std::make_unique<Measurements::MacroProgram>(workingModel->macroPrograms.get(), name);
    // Items to the end of the chunk; one that the end cuts is its field's read error.
    while (chunk.Remaining() != 0) {
        uint32_t id = 0;
        uint32_t length = 0;
        if (!r.U32(id, "2")) {
            return false;
        }
        // A nested length beyond the outer chunk is refused before the nested reader is made, so
        // that reader is not given bytes of the next chunk.
        if (!chunk.ReadU32(length) || length > chunk.Remaining()) {
            return r.Fail("3");
        }
        StudyChunkReader nested = chunk.Nested(id, length);
        std::unique_ptr<Measurements::Measurement> measurement;
        switch (id) {
        case ChunkId::POINT_TO_POINT_MEASUREMENT:
            measurement.reset(LoadChunkPOINT_TO_POINT_MEASUREMENT(nested));
            break;
        case ChunkId::ANGLE_MEASUREMENT:
            measurement.reset(LoadChunkANGLE_MEASUREMENT(nested));
            break;
        case ChunkId::OVERJET_MEASUREMENT:
            measurement.reset(LoadChunkOVERJET_MEASUREMENT(nested));
            break;
        case ChunkId::OVERBITE_MEASUREMENT:
            measurement.reset(LoadChunkOVERBITE_MEASUREMENT(nested));
            break;
        default:
            // An unknown kind fails the whole chunk, even though its length would allow stepping
            // over it.
            Log("%s unknown measurement type", kMacro);
            return false;
        }
        if (!measurement) {
            return false; // the measurement's reader logged its read error
        }
        // The item's own fields follow the nested bytes and are read through r from the outer
        // chunk, so the nested part has to be closed first.
        if (!nested.Finish() || !chunk.EndNested(nested)) {
            return r.Fail("3");
        }
        auto item = std::make_unique<Measurements::MacroProgramItem>(program.get(), measurement.release());
        Measurements::MacroProgramItemData& data = item->data;
        if (!r.Vector(data.rotation, "4") || !r.Vector(data.translation, "5") || !r.Float(data.scale, "6")
            || !r.Bool(data.maxilla, "7") || !r.Bool(data.mandible, "8")) {
            return false;
        }
        program->items.push_back(std::move(item));
    }
    // Moving the unique_ptr leaves the program at its address, so the pointer its items were given
    // still holds.
    workingModel->macroPrograms->programs.push_back(std::move(program));
    return true;
}

// Works in two passes for each program: the first picks the items with a stored form and adds up
// their sizes, because BeginChunk needs the length; the second writes them.
bool Study::SaveMacroPrograms(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    if (!model.macroPrograms) {
        return true;
    }
    for (const std::unique_ptr<Measurements::MacroProgram>& program : model.macroPrograms->programs) {
        if (!program) {
            continue;
        }
        // Only the measurement kinds with a stored form can be read back; the other items
        // are left out, so the file stays readable.
        struct Stored
        {
            const Measurements::MacroProgramItem* item;
            uint32_t id;
            uint64_t size;
        };
        std::vector<Stored> items;
        uint64_t length = WStringSize(program->name);
        for (size_t i = 0; i < program->items.size(); ++i) {
            const Measurements::MacroProgramItem* item = program->items[i].get();
            Stored stored{item, 0, 0};
            if (item == nullptr || !NestedMeasurementForm(item->GetMeasurement(), stored.id, stored.size)) {
                Log("Study::SaveMacroPrograms item %d of macro program '%ls' has no stored measurement form: left out",
                    static_cast<int>(i), program->name.c_str());
                continue;
            }
            // A nested form of 40 bytes adds 40 + 8 + 2 * kPointSize + 6 = 54 + 2 * kPointSize.
            length += kMacroItemFixedSize + stored.size;
            items.push_back(stored);
        }
        // A program left without items is still written with its name; on loading, its item loop
        // ends at once.
        if (!writer.BeginChunk(ChunkId::MACROPROGRAM, length) || !writer.WriteWString(program->name)) {
            return false;
        }
        for (const Stored& stored : items) {
            const Measurements::MacroProgramItemData& data = stored.item->data;
            // The size written here becomes the nested reader's length on loading, so it has to
            // match what WriteNestedMeasurement puts out.
            if (!writer.WriteU32(stored.id) || !writer.WriteU32(static_cast<uint32_t>(stored.size))
                || !WriteNestedMeasurement(writer, *stored.item->GetMeasurement()) || !writer.WritePoint(data.rotation)
                || !writer.WritePoint(data.translation) || !writer.WriteFloat(data.scale)
                || !writer.WriteBool(data.maxilla) || !writer.WriteBool(data.mandible)) {
                return false;
            }
        }
        if (!writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

} // namespace Studies
} // namespace Vreo
