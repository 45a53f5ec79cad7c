// Study file: the custom planes, symmetry points and PAR index scores of a model, and the
// study's custom view layout.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/symetry.h"
#include "studies/customviewlayout.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "studies/studyobjectpoint.h"
#include "utils/log.h"

#include <memory>

namespace Vreo {
namespace Studies {

namespace {

constexpr uint64_t kSymmetryPointSize = kObjectPointSize;
// The position in this table is also the index into Symetry::points and into kSymmetryNames, so
// all three must keep the same order: axis, upper jaw, lower jaw.
constexpr uint32_t kSymmetryChunks[Measurements::Symetry::kListCount] = {
    ChunkId::SYMETRY_AXIS_POINTS, ChunkId::SYMETRY_UPPERJAW_POINTS, ChunkId::SYMETRY_LOWERJAW_POINTS};
const char* const kSymmetryNames[Measurements::Symetry::kListCount] = {
    "SYMETRY_AXIS_POINTS", "SYMETRY_UPPERJAW_POINTS", "SYMETRY_LOWERJAW_POINTS"};

// Gives the first PAR index analysis in list order, or null when there is none. Loading and saving
// both go through it, so the analysis that receives the scores is chosen by the same rule as the
// one written.
Measurements::PARIndexAnalyse* FirstPARIndex(const Geometry::Geometry& model)
{
    for (Measurements::Analyse* analyse : model.analyses) {
        if (auto* par = dynamic_cast<Measurements::PARIndexAnalyse*>(analyse)) {
            return par;
        }
    }
    return nullptr;
}

} // namespace

// Lists the ids that LoadPlaneChunk may be given. That method sends every id it does not name to
// LoadChunkSYMETRY, so an id added here needs a case of its own there.
bool Study::IsPlaneChunk(uint32_t id)
{
    switch (id) {
    case ChunkId::CUSTOM_PLANE_OLD:
    case ChunkId::CUSTOM_PLANE_510:
    case ChunkId::CUSTOM_PLANE_511:
    case ChunkId::SYMETRY_AXIS_POINTS:
    case ChunkId::SYMETRY_UPPERJAW_POINTS:
    case ChunkId::SYMETRY_LOWERJAW_POINTS:
    case ChunkId::PARINDEX:
    case ChunkId::CUSTOM_VIEW_LAYOUT_1010:
    case ChunkId::CUSTOM_VIEW_LAYOUT_1011:
        return true;
    default:
        return false;
    }
}

bool Study::LoadPlaneChunk(StudyChunkReader& chunk)
{
    const uint32_t id = chunk.Id();
    // The view layout belongs to the study and not to a model, so it is handled before the test
    // for a working model and loads without one.
    if (id == ChunkId::CUSTOM_VIEW_LAYOUT_1010 || id == ChunkId::CUSTOM_VIEW_LAYOUT_1011) {
        return LoadCustomViewLayout(chunk);
    }
    if (!workingModel) {
        return false;
    }
    switch (id) {
    case ChunkId::CUSTOM_PLANE_OLD:
    case ChunkId::CUSTOM_PLANE_510:
    case ChunkId::CUSTOM_PLANE_511:
        return LoadChunkCUSTOM_PLANE(chunk);
    case ChunkId::PARINDEX:
        return LoadChunkPARINDEX(chunk);
    // Of the ids accepted by IsPlaneChunk, only the three symmetry lists are left at this point.
    default:
        return LoadChunkSYMETRY(chunk);
    }
}

// Reads old and newer custom planes with one routine. They differ in the name, which the old form
// stores as a 16-bit count and a local string, and in the projection flags, which the old form
// lacks. The plane joins the model only after the whole read succeeded.
bool Study::LoadChunkCUSTOM_PLANE(StudyChunkReader& chunk)
{
    const bool old = chunk.Id() == ChunkId::CUSTOM_PLANE_OLD;
    const char* name = old ? "Study::LoadChunkCUSTOM_PLANE_OLD" : "Study::LoadChunkCUSTOM_PLANE";
    auto plane = std::make_unique<Measurements::CustomPlane>();
    Measurements::CustomPlaneData& data = plane->data;
    data.owner = workingModel.get();
    data.pointSet[0] = true;
    uint32_t kind = 0;
    if (!chunk.ReadU32(kind)) {
        Log("%s read error(0)", name);
        return false;
    }
    // Kept as a signed value; SaveCustomPlanes casts it back, so the 32 bits survive a round trip.
    data.kind = static_cast<int32_t>(kind);
    if (old) {
        uint16_t count = 0;
        if (!chunk.ReadU16(count)) {
            Log("%s read error(1)", name);
            return false;
        }
        if (!chunk.ReadLocalString(count, data.name)) {
            Log("%s read error(2)", name);
            return false;
        }
    } else if (!chunk.ReadWString(data.name)) {
        Log("%s read error(1-2)", name);
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        // The helper returns 0 on success and otherwise the number of the part that failed. Adding
        // 2 sets it after the errors for kind and name, so part 1 is logged as 3. The number does
        // not tell which of the three points was being read.
        const int failed = ReadObjectPoint(chunk, data.points[i]);
        if (failed != 0) {
            Log("%s read error(%d)", name, 2 + failed);
            return false;
        }
        if (!chunk.ReadBool(data.pointSet[i])) {
            Log("%s read error(6)", name);
            return false;
        }
    }
    if (!chunk.ReadBool(data.visible)) {
        Log("%s read error(7)", name);
        return false;
    }
    if (!chunk.ReadPackedColor(data.color)) {
        Log("%s read error(8)", name);
        return false;
    }
    // The flags are read for sub-version 1 only, and never for the old id, whose sub-version is
    // not to be taken as a sign of them. In the other cases they keep the values the plane was
    // constructed with.
    if (chunk.SubVersion() == 1 && !old) {
        for (int i = 0; i < 3; ++i) {
            bool flag = false;
            if (!chunk.ReadBool(flag)) {
                Log("%s read error(%d)", name, 9 + i);
                return false;
            }
            data.projection[i] = flag;
        }
    }
    // Ownership passes from the unique_ptr to the raw pointer in the model's list.
    workingModel->customPlanes.push_back(plane.release());
    return true;
}

// Appends the chunk's points to one of the three lists of the model's symmetry, creating that
// object with the first such chunk. A second chunk with the same id adds to its list and does not
// replace it.
bool Study::LoadChunkSYMETRY(StudyChunkReader& chunk)
{
    int list = 0;
    // The search has no end test of its own: the id must be one of the three in the table.
    while (kSymmetryChunks[list] != chunk.Id()) {
        ++list;
    }
    Geometry::Geometry& model = *workingModel;
    if (!model.symmetry) {
        model.symmetry = std::make_unique<Measurements::Symetry>(&model);
    }
    // One 20-byte record after the other to the end of the chunk; a record that the end
    // cuts is a read error.
    std::vector<Math::GeometryObjectPoint>& points = model.symmetry->points[list];
    // Points go straight into the model, so those read before an error stay there. A chunk of 45
    // bytes adds two points, then fails on the 5 bytes left over. An empty chunk is valid and adds
    // none.
    while (chunk.Remaining() != 0) {
        Math::GeometryObjectPoint point;
        const int failed = ReadObjectPoint(chunk, point);
        if (failed != 0) {
            Log("Study::LoadChunk%s read error(%d)", kSymmetryNames[list], failed);
            return false;
        }
        points.push_back(point);
    }
    return true;
}

// Fills an analysis that is already in the model and creates none, so the analysis has to be in
// the list before this chunk is read.
bool Study::LoadChunkPARINDEX(StudyChunkReader& chunk)
{
    Measurements::PARIndexAnalyse* par = FirstPARIndex(*workingModel);
    if (par == nullptr) {
        return true; // the chunk is stepped over
    }
    // Works on a copy, so a chunk that ends early leaves the scores in the analysis unchanged.
    Measurements::PARIndexRecord read = par->record;
    for (int i = 0; i < Measurements::PARIndexRecord::kCount; ++i) {
        uint8_t byte = 0;
        if (!chunk.ReadByte(byte)) {
            Log("Study::LoadChunkPARINDEX read error(%d)", i + 1);
            return false;
        }
        // Scores are signed bytes: a stored 255 becomes -1, and SavePARIndex turns -1 back into
        // 255.
        read.values[i] = static_cast<int8_t>(byte);
    }
    par->record = read;
    return true;
}

// Reads into a local layout and replaces the study's layout only when every field was read, so a
// failure changes nothing.
bool Study::LoadCustomViewLayout(StudyChunkReader& chunk)
{
    using Components::CustomViewLayout;
    CustomViewLayout layout;
    // Counts the fields begun. The chain of reads below stops at the first failure, so the value
    // then names the failed field: 1 panel kinds, 2 note bytes, 3 first picture number, 4 the
    // other picture numbers, 5 view types, 6 model references.
    int field = 0;
    // The next field: count words.
    auto words = [&](int32_t* out, int count) {
        // Raised before the reading starts, so that a failure in any word of the field is logged
        // under that field's own number.
        ++field;
        for (int i = 0; i < count; ++i) {
            uint32_t value = 0;
            if (!chunk.ReadU32(value)) {
                return false;
            }
            out[i] = static_cast<int32_t>(value);
        }
        return true;
    };
    // The word after the note bytes is the first panel's picture number.
    const bool ok = words(layout.panelKinds, CustomViewLayout::kSlotCount)
        && (++field, chunk.ReadBytes(layout.noteIndexes, CustomViewLayout::kSlotCount))
        && words(layout.pictureIndexes, 1) && words(layout.pictureIndexes + 1, CustomViewLayout::kSlotCount - 1)
        && words(layout.viewTypes, CustomViewLayout::kSlotCount)
        && (chunk.Id() == ChunkId::CUSTOM_VIEW_LAYOUT_1010 || words(layout.modelReferences, CustomViewLayout::kSlotCount));
    // Chunk 1010 ends with the view types; its model references keep the values of a newly built
    // layout.
    if (!ok) {
        Log("Study::LoadCustomViewLayout read error(%d)", field);
        return false;
    }
    *customViewLayout = layout;
    return true;
}

// Writes each plane in the newer form, with a wide name and the projection flags. Null entries in
// the list are skipped.
bool Study::SaveCustomPlanes(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    for (const Measurements::CustomPlane* plane : model.customPlanes) {
        if (plane == nullptr) {
            continue;
        }
        const Measurements::CustomPlaneData& data = plane->data;
        // The 4 is the kind, and kPickedPointSize has to cover a point together with its set flag.
        // The last 8 bytes hold the visible flag, the color and the three projection flags.
        if (!writer.BeginChunk(ChunkId::CUSTOM_PLANE_WRITTEN, WStringSize(data.name) + 4 + 3 * kPickedPointSize + 8)
            || !writer.WriteU32(static_cast<uint32_t>(data.kind)) || !writer.WriteWString(data.name)) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            WriteObjectPoint(writer, data.points[i]);
            writer.WriteBool(data.pointSet[i]);
        }
        writer.WriteBool(data.visible);
        writer.WritePackedColor(data.color);
        for (bool flag : data.projection) {
            writer.WriteBool(flag != 0);
        }
        if (!writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

// A model without a symmetry object writes nothing. Otherwise all three chunks are written, even
// for empty lists, so loading them creates the object again.
bool Study::SaveSymetry(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    if (!model.symmetry) {
        return true;
    }
    for (int list = 0; list < Measurements::Symetry::kListCount; ++list) {
        const std::vector<Math::GeometryObjectPoint>& points = model.symmetry->points[list];
        // The length follows from the fixed record size: three points of 20 bytes give 60.
        if (!writer.BeginChunk(kSymmetryChunks[list], kSymmetryPointSize * points.size())) {
            return false;
        }
        for (const Math::GeometryObjectPoint& point : points) {
            WriteObjectPoint(writer, point);
        }
        if (!writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

// Writes one byte per score, and only for the analysis found by FirstPARIndex; a model without one
// succeeds with no chunk.
bool Study::SavePARIndex(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    const Measurements::PARIndexAnalyse* par = FirstPARIndex(model);
    if (par == nullptr) {
        return true;
    }
    uint8_t bytes[Measurements::PARIndexRecord::kCount];
    for (int i = 0; i < Measurements::PARIndexRecord::kCount; ++i)
        bytes[i] = static_cast<uint8_t>(par->record.values[i]);
    return writer.BeginChunk(ChunkId::PARINDEX, Measurements::PARIndexRecord::kCount)
        && writer.WriteBytes(bytes, Measurements::PARIndexRecord::kCount) && writer.EndChunk();
}

bool Study::SaveCustomViewLayout(StudyFileWriter& writer)
{
    // The payload is built first because its size is needed to begin the chunk. Its field order
    // comes from ToPayload and has to agree with the reads in LoadCustomViewLayout.
    const std::vector<uint8_t> bytes = customViewLayout->ToPayload();
    if (!writer.BeginChunk(ChunkId::CUSTOM_VIEW_LAYOUT_WRITTEN, static_cast<uint32_t>(bytes.size()))) {
        return false;
    }
    writer.WriteBytes(bytes.data(), bytes.size());
    return writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo
