// Study file: the arch wires, the arch curves, the Fiorelli arch and the tooth contours
// of a model.
#include "studies/study.h"

#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/arches/curvetoothtable.h"
#include "geometry/arches/fiorelliarch.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "studies/boundedread.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <map>
#include <memory>
#include <new>
#include <utility>

namespace Vreo {
namespace Studies {

namespace {

// The sum of the fields SaveChunkArch writes: position 4, locked 1, clippings 8, three points 36,
// Bolton flag 1, middle offset 4, Bolton mode 4 and 16 tooth values 64, together 122. A field
// added there must be added here.
constexpr uint64_t kArchChunkSize = 122;
// Two rows of kTeethPerQuadrant points, as WriteToothTable writes them.
constexpr uint64_t kToothTableSize = 2 * Arches::CurveToothTable::kTeethPerQuadrant * kPointSize;
// The point is followed by two 32-bit integers, the object type and the face index: 12 + 8 = 20
// bytes.
constexpr uint64_t kContourPointSize = kPointSize + 8;
// Tooth indices run from 0 to 31; the contour loader skips a contour with a higher one.
constexpr int32_t kLastToothIndex = 31;

// One float read while bytes of the chunk remain; the value stays as it is when none do.
void ReadFloatIfAny(int errorNumber, float& value, StudyChunkReader& chunk)
{
    BoundedRead(errorNumber, &value, chunk, 1);
}

// One point read whole while bytes of the chunk remain.
void ReadPointIfAny(int errorNumber, Math::Point& point, StudyChunkReader& chunk)
{
    // With no bytes left the point keeps its value, but a point that has begun must be complete:
    // too few bytes raise errorNumber.
    if (chunk.Remaining() != 0) {
        BoundedReadRequire(errorNumber, chunk.ReadPoint(point));
    }
}

// The two rows of a tooth table, each point stored x, z, y; errors first, first + 1,
// first + 2 for the first row, first + 3 to first + 5 for the second.
void ReadToothTable(int firstError, Arches::CurveToothTable& table, StudyChunkReader& chunk)
{
    for (int row = 0; row < 2; ++row) {
        // Each row has three numbers of its own: a firstError of 5 gives 5 to 7 for the first row
        // and 8 to 10 for the second.
        const int error = firstError + 3 * row;
        for (Math::Point& point : table.points[row]) {
            ReadFloatIfAny(error, point.x, chunk);
            ReadFloatIfAny(error + 1, point.z, chunk);
            ReadFloatIfAny(error + 2, point.y, chunk);
        }
    }
}

// Writes x, z, y to match ReadToothTable. The two must change together, or y and z would trade
// places on the next load.
void WriteToothTable(const Arches::CurveToothTable& table, StudyFileWriter& writer)
{
    for (const auto& row : table.points) {
        for (const Math::Point& point : row) {
            writer.WriteFloat(point.x);
            writer.WriteFloat(point.z);
            writer.WriteFloat(point.y);
        }
    }
}

// The per-tooth values in file order: the upper arch's teeth 8-15 then 0-7, the lower
// arch's 16-23 then 24-31 (its values are held from tooth 16 on).
int ToothValueOfFileIndex(bool upper, int i)
{
    // With 16 values half is 8: for the upper arch file index 0 goes to 8, 7 to 15 and 8 back to
    // 0. The lower arch needs no shift, as its index 0 already is tooth 16. Loading and saving
    // both use this mapping, so the values come back to the same teeth.
    const int half = Arches::Arch::kToothValueCount / 2;
    return upper ? (i + half) % Arches::Arch::kToothValueCount : i;
}

// Ties each contour chunk id to the map it is loaded into and saved from. The loader and
// SaveToothContourMap use the result without a null test, so they must be given one of these three
// ids.
std::map<int32_t, Contours::ToothContour*>* ContourMap(Geometry::Geometry& model, uint32_t id)
{
    switch (id) {
    case ChunkId::TOOTH_CONTOUR_900:
        return &model.toothContours;
    case ChunkId::TOOTH_CONTOUR_1700:
        return &model.savedContours[0];
    case ChunkId::TOOTH_CONTOUR_1750:
        return &model.savedContours[1];
    default:
        return nullptr;
    }
}

// The read-error number of the contour point field in which `bytes` run out.
int ContourPointErrorAt(uint64_t bytes)
{
    // Whole points are taken off first. With 50 bytes left, 50 % 20 = 10: x and y fit and z is
    // cut, which gives 3 + 10 / 4 = 5. Bytes 12 to 15 fall in the object type, 16 to 19 in the
    // face index.
    const uint64_t within = bytes % kContourPointSize;
    return within < 12 ? 3 + static_cast<int>(within / 4) : (within < 16 ? 6 : 7);
}

} // namespace

// ---- Arch wires ----

bool Study::LoadChunkArch(StudyChunkReader& chunk, bool upper)
{
    // The loader serves both jaws; the flag selects the arch, the order of the tooth values and
    // the name in the log.
    const char* name = upper ? "Study::LoadChunkMAXILLAARCH" : "Study::LoadChunkMANDIBLEARCH";
    if (!workingModel) {
        return false;
    }
    Arches::Arch* arch = upper ? workingModel->upperArch.get() : workingModel->lowerArch.get();
    if (arch == nullptr) {
        // A model without this arch is no error: the chunk is passed over and the load goes on.
        Log("%s the model has no arch: chunk %x skipped", name, chunk.Id());
        return true;
    }
    // A failed field fails the load, which discards the model: the fields go straight
    // into the arch.
    bool positionGiven = false;
    uint32_t position = 0;
    try {
        // Noted before the read, because afterwards a position of 0 could not be told from a chunk
        // that held none.
        positionGiven = chunk.Remaining() != 0;
        position = BoundedReadU32(1, chunk);
        BoundedRead(2, arch->locked, chunk);
        ReadFloatIfAny(3, arch->beginClipping, chunk);
        ReadFloatIfAny(4, arch->endClipping, chunk);
        ReadPointIfAny(5, arch->scale, chunk);
        ReadPointIfAny(6, arch->position, chunk);
        ReadPointIfAny(7, arch->rotation, chunk);
        BoundedRead(8, arch->showBolton, chunk);
        ReadFloatIfAny(9, arch->middlePointOffset, chunk);
        // BoundedReadU32 returns its value instead of filling a variable, so without this test a
        // chunk that ends here would overwrite the mode already in the arch.
        if (chunk.Remaining() != 0) {
            arch->boltonMode = BoundedReadU32(10, chunk);
        }
        for (int i = 0; i < Arches::Arch::kToothValueCount; ++i) {
            // The first eight values in file order report error 11, the other eight 12, whichever
            // teeth they belong to.
            ReadFloatIfAny(i < 8 ? 11 : 12, arch->toothSpaces[ToothValueOfFileIndex(upper, i)], chunk);
        }
    } catch (const BoundedReadError& e) {
        Log("%s read error(%d)", name, e.Number());
        return false;
    }
    // The shape is chosen only after the other fields have been read without error. An empty chunk
    // leaves both the current shape and the stored position alone.
    if (positionGiven) {
        if (position < arch->shapes.size()) {
            arch->currentShape = static_cast<int32_t>(position);
        } else {
            // The wire library lists fewer shapes: the current one stays, the file's
            // position is kept for the next save.
            arch->storedShapePosition = position;
        }
    }
    return true;
}

bool Study::SaveChunkArch(StudyFileWriter& writer, uint32_t id, const Arches::Arch& arch, bool upper)
{
    // A wire the file named that the library does not list is written back as it came,
    // until another wire is chosen.
    const bool current = arch.currentShape >= 0 && static_cast<size_t>(arch.currentShape) < arch.shapes.size();
    // With five shapes in the library and position 7 in the file, the loader left 7 in
    // storedShapePosition; 7 >= 5 holds here, so 7 is written even though currentShape is valid. A
    // stored position below 5 gives way to a valid currentShape.
    const bool unknownStored = arch.storedShapePosition >= arch.shapes.size();
    const uint32_t position =
        current && !unknownStored ? static_cast<uint32_t>(arch.currentShape) : arch.storedShapePosition;
    writer.BeginChunk(id, kArchChunkSize);
    writer.WriteU32(position);
    writer.WriteBool(arch.locked);
    writer.WriteFloat(arch.beginClipping);
    writer.WriteFloat(arch.endClipping);
    writer.WritePoint(arch.scale);
    writer.WritePoint(arch.position);
    writer.WritePoint(arch.rotation);
    writer.WriteBool(arch.showBolton);
    writer.WriteFloat(arch.middlePointOffset);
    writer.WriteU32(arch.boltonMode);
    // File order again, through the same mapping the loader uses.
    for (int i = 0; i < Arches::Arch::kToothValueCount; ++i) {
        writer.WriteFloat(arch.toothSpaces[ToothValueOfFileIndex(upper, i)]);
    }
    return writer.EndChunk();
}

// ---- Arch curves ----

bool Study::LoadArchCurve(Arches::ArchCurve& curve, StudyChunkReader& chunk)
{
    // Reads a point count, the control points and the tooth table. Points are appended to those
    // the curve already holds, and a failed read leaves the ones added before it.
    try {
        const uint32_t count = BoundedReadU32(1, chunk);
        // Points beyond the end of the chunk are not made up: memory stays bounded by the
        // chunk.
        for (uint32_t i = 0; i < count && chunk.Remaining() != 0; ++i) {
            // A chunk that ends between two coordinates still yields a point, with the missing
            // ones left as constructed. An end inside a coordinate is a read error.
            Math::Point point;
            ReadFloatIfAny(2, point.x, chunk);
            ReadFloatIfAny(3, point.y, chunk);
            ReadFloatIfAny(4, point.z, chunk);
            curve.controlPoints.push_back(point);
        }
        ReadToothTable(5, curve.teeth, chunk);
    } catch (const BoundedReadError& e) {
        Log("Study::LoadArchCurve read error(%d)", e.Number());
        return false;
    } catch (const std::bad_alloc&) {
        // The point list is what grows with the chunk, so running out of memory is reported under
        // the first number of the control points.
        Log("Study::LoadArchCurve read error(2)");
        return false;
    }
    return true;
}

// The length is 4 for the count, kPointSize per control point and the fixed tooth table, in the
// order LoadArchCurve reads them.
bool Study::WriteArchCurveChunk(uint32_t id, const Arches::ArchCurve& curve, StudyFileWriter& writer)
{
    const uint64_t count = curve.controlPoints.size();
    if (!writer.BeginChunk(id, 4 + kPointSize * count + kToothTableSize)) {
        return false;
    }
    writer.WriteU32(static_cast<uint32_t>(count));
    for (const Math::Point& point : curve.controlPoints) {
        writer.WritePoint(point);
    }
    WriteToothTable(curve.teeth, writer);
    return writer.EndChunk();
}

bool Study::SaveArchCurves(StudyFileWriter& writer)
{
    // Needs a working model, as it is used without a test.
    const Geometry::Geometry& model = *workingModel;
    // The lower curve first, then the upper one.
    Arches::ArchCurve empty(nullptr, 0, 0);
    // A missing curve is written as the empty one, so both chunks appear in the file. If the lower
    // one fails, the upper one is not begun.
    return WriteArchCurveChunk(ChunkId::ArchCurve_2100, model.lowerArchCurve ? *model.lowerArchCurve : empty, writer)
        && WriteArchCurveChunk(ChunkId::ArchCurve_2000, model.upperArchCurve ? *model.upperArchCurve : empty,
                               writer);
}

// ---- Fiorelli arch ----

bool Study::LoadChunkFIORELLIARCH_LINE(StudyChunkReader& chunk, bool upper)
{
    // The chunk has no point count: points are read until its bytes run out, so its length should
    // be a multiple of the point size. An empty chunk is valid and adds nothing.
    const char* name = upper ? "Study::LoadChunkFIORELLIARCH_UPPER" : "Study::LoadChunkFIORELLIARCH_LOWER";
    if (!workingModel) {
        Log("%s geometry not found", name);
        return false;
    }
    std::vector<Math::Point>& line = upper ? workingModel->fiorelliArch.maxillaCurve : workingModel->fiorelliArch.mandibleCurve;
    try {
        while (chunk.Remaining() != 0) {
            Math::Point point;
            ReadPointIfAny(1, point, chunk);
            // Points are added to the line without clearing it, so those it held before the load
            // stay in front.
            line.push_back(point);
        }
    } catch (const BoundedReadError& e) {
        Log("%s read error(%d)", name, e.Number());
        return false;
    }
    return true;
}

// Reads entries of one list number and one point, 13 bytes each, up to the end of the chunk, then
// has the arch recalculated from the complete lists.
bool Study::LoadChunkFIORELLIARCH_POINTS(StudyChunkReader& chunk)
{
    static const char* kName = "Study::LoadChunkFIORELLIARCH_POINTS";
    if (!workingModel) {
        Log("%s geometry not found", kName);
        return false;
    }
    Arches::FiorelliArch& arch = workingModel->fiorelliArch;
    try {
        while (chunk.Remaining() != 0) {
            uint8_t list = 0;
            BoundedReadRequire(1, chunk.ReadByte(list));
            Math::Point point;
            // ReadPointIfAny accepts an exhausted chunk, so a list number with no point after it
            // has to be caught here; otherwise an unread point would join the list.
            BoundedReadRequire(2, chunk.Remaining() != 0);
            ReadPointIfAny(2, point, chunk);
            // The point of an unknown list has been read by now, which keeps the next entry in
            // place; it is then dropped.
            if (list < Arches::FiorelliArch::kPointListCount) {
                arch.contactPoints[list].push_back(point);
            }
        }
    } catch (const BoundedReadError& e) {
        Log("%s read error(%d)", kName, e.Number());
        return false;
    }
    // Done once after the last point, and not reached when a read failed.
    arch.Recalculate();
    return true;
}

bool Study::LoadChunkFIORELLIARCH_TOOTH_PARAMETERS(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    try {
        // Each table uses up six error numbers, 1 to 6 for the upper and 7 to 12 for the lower, so
        // a logged number tells which table and coordinate failed.
        ReadToothTable(1, workingModel->fiorelliArch.maxillaTable, chunk);
        ReadToothTable(7, workingModel->fiorelliArch.mandibleTable, chunk);
    } catch (const BoundedReadError& e) {
        Log("Study::LoadChunkFIORELLIARCH_TOOTH_PARAMETERS read error(%d)", e.Number());
        return false;
    }
    return true;
}

// Writes the arch wires, the two Fiorelli lines, the contact points and the tooth tables, stopping
// at the first chunk that fails. It needs a working model. A missing wire gets no chunk, whereas
// the Fiorelli chunks are written even when their lists are empty.
bool Study::SaveArches(StudyFileWriter& writer)
{
    const Geometry::Geometry& model = *workingModel;
    if (model.upperArch && !SaveChunkArch(writer, ChunkId::MAXILLAARCH, *model.upperArch, true)) {
        return false;
    }
    if (model.lowerArch && !SaveChunkArch(writer, ChunkId::MANDIBLEARCH, *model.lowerArch, false)) {
        return false;
    }
    const Arches::FiorelliArch& arch = model.fiorelliArch;
    for (const auto& line : {std::make_pair(ChunkId::FIORELLIARCH_UPPER, &arch.maxillaCurve),
                             std::make_pair(ChunkId::FIORELLIARCH_LOWER, &arch.mandibleCurve)}) {
        if (!writer.BeginChunk(line.first, kPointSize * line.second->size())) {
            return false;
        }
        for (const Math::Point& point : *line.second) {
            writer.WritePoint(point);
        }
        if (!writer.EndChunk()) {
            return false;
        }
    }
    // The lists are counted first because the chunk length must be known before any point is
    // written.
    uint64_t pointCount = 0;
    for (const auto& list : arch.contactPoints) {
        pointCount += list.size();
    }
    if (!writer.BeginChunk(ChunkId::FIORELLIARCH_POINTS, (1 + kPointSize) * pointCount)) {
        return false;
    }
    for (int list = 0; list < Arches::FiorelliArch::kPointListCount; ++list) {
        for (const Math::Point& point : arch.contactPoints[list]) {
            // The list number goes in front of each point, so the loader can sort the points back
            // without a count per list.
            writer.WriteByte(static_cast<uint8_t>(list));
            writer.WritePoint(point);
        }
    }
    if (!writer.EndChunk() || !writer.BeginChunk(ChunkId::FIORELLIARCH_TOOTH_PARAMETERS, 2 * kToothTableSize)) {
        return false;
    }
    // Upper table first, matching the error numbers and order of
    // LoadChunkFIORELLIARCH_TOOTH_PARAMETERS.
    WriteToothTable(arch.maxillaTable, writer);
    WriteToothTable(arch.mandibleTable, writer);
    return writer.EndChunk();
}

// ---- Tooth contours ----

bool Study::LoadChunkTOOTH_CONTOUR(StudyChunkReader& chunk)
{
    static const char* kName = "Study::LoadChunkTOOTH_CONTOUR";
    if (!workingModel) {
        Log("%s geometry no found", kName);
        return false;
    }
    // Owned here until the map takes it, so each early return frees it. The nothrow form turns a
    // failed allocation into error 0 instead of an exception.
    std::unique_ptr<Contours::ToothContour> contour(new (std::nothrow) Contours::ToothContour(workingModel.get()));
    if (!contour) {
        Log("%s read error(0)", kName);
        return false;
    }
    uint32_t toothIndex = 0;
    uint32_t count = 0;
    uint32_t kept = 0;
    uint8_t complete = 0;
    if (!chunk.ReadU32(toothIndex)) {
        Log("%s read error(1)", kName);
        return false;
    }
    if (!chunk.ReadU32(count)) {
        Log("%s read error(2)", kName);
        return false;
    }
    // The count is checked against the chunk before the list is sized to it.
    if (!chunk.CanRead(count, kContourPointSize)) {
        Log("%s read error(%d)", kName, ContourPointErrorAt(chunk.Remaining()));
        return false;
    }
    contour->points.resize(count);
    for (Math::GeometryObjectPoint& point : contour->points) {
        // The conditions run in file order and stop at the first read that fails, so the number
        // names that field; 0 means the point is complete.
        const int failed = !chunk.ReadFloat(point.point.x) ? 3
            : !chunk.ReadFloat(point.point.y)              ? 4
            : !chunk.ReadFloat(point.point.z)              ? 5
            : !chunk.ReadI32(point.objectType)             ? 6
            : !chunk.ReadI32(point.faceIndex)              ? 7
                                                           : 0;
        if (failed != 0) {
            Log("%s read error(%d)", kName, failed);
            return false;
        }
    }
    // Read to reach the byte behind it; the value is not used.
    if (!chunk.ReadU32(kept)) {
        Log("%s read error(8)", kName);
        return false;
    }
    if (!chunk.ReadByte(complete)) {
        Log("%s read error(9)", kName);
        return false;
    }
    // Tested after the last field, so a cut chunk fails the load even if its index is out of
    // range, while a complete one with such an index is merely skipped.
    if (toothIndex > static_cast<uint32_t>(kLastToothIndex)) {
        Log("%s chunk %x names tooth index %u: contour skipped", kName, chunk.Id(), static_cast<unsigned>(toothIndex));
        return true;
    }
    contour->SetToothIndex(static_cast<int32_t>(toothIndex));
    contour->created = complete != 0;
    std::map<int32_t, Contours::ToothContour*>& map = *ContourMap(*workingModel, chunk.Id());
    // A contour already held for the tooth stays.
    if (map.emplace(contour->toothIndex, contour.get()).second) {
        contour.release();
    }
    return true;
}

// Writes one chunk per contour, all under the same id; an empty map writes nothing and succeeds.
// The id must be one that ContourMap knows, and a working model must exist.
bool Study::SaveToothContourMap(StudyFileWriter& writer, uint32_t id)
{
    for (const auto& entry : *ContourMap(*workingModel, id)) {
        if (entry.second == nullptr) {
            continue;
        }
        const Contours::ToothContour& contour = *entry.second;
        // The 13 bytes are the tooth index, the point count and the value 3 at 4 bytes each, plus
        // one for the created flag. A contour of two points takes 2 * 20 + 13 = 53.
        if (!writer.BeginChunk(id, kContourPointSize * contour.points.size() + 13)) {
            return false;
        }
        // The map key is written as the tooth index; the loader inserts contours under that same
        // index.
        writer.WriteU32(static_cast<uint32_t>(entry.first));
        writer.WriteU32(static_cast<uint32_t>(contour.points.size()));
        for (const Math::GeometryObjectPoint& point : contour.points) {
            writer.WritePoint(point.point);
            writer.WriteI32(point.objectType);
            writer.WriteI32(point.faceIndex);
        }
        // Fills the field that the loader reads and discards; leaving it out would shift the flag
        // behind it.
        writer.WriteU32(3);
        writer.WriteBool(contour.created);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

bool Study::SaveToothContours(StudyFileWriter& writer)
{
    return SaveToothContourMap(writer, ChunkId::TOOTH_CONTOUR_900);
}

bool Study::SaveSegmentationContours(StudyFileWriter& writer)
{
    // The second map is written only if the first one succeeded.
    return SaveToothContourMap(writer, ChunkId::TOOTH_CONTOUR_1700)
        && SaveToothContourMap(writer, ChunkId::TOOTH_CONTOUR_1750);
}

} // namespace Studies
} // namespace Vreo
