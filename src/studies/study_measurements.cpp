// Study file: the measurements of a model's measurement list and its tooth-measurement map.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "geometry/measurements/toothmeasurementmode.h"
#include "studies/fieldreader.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "studies/studyobjectpoint.h"
#include "utils/log.h"
#include "utils/stringutils.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

using namespace Measurements;

namespace {

// Step names handed to the FieldReader of both segment loaders, in the order ReadPointList reads:
// name, the parts of a point, then visible, unavailable and colour. The count and the finished
// flag have no entry here because ReadPointList passes their labels itself.
constexpr FieldSteps kSegmentSteps = {
    " Name ", {" Point xyz", " GeometryObject ", " FaceIndex", " Point Picked"}, " Visible ", " Unavailable ", " RGBA "};

// Name, the fixed points, the tail (without the unavailable flag in the old versions).
template <typename Data>
bool ReadPickedPoints(FieldReader& r, Data& data, bool old = false)
{
    // The old and current versions store the name differently, so the wrong choice here would
    // leave the reader misplaced for each field after it.
    if (!(old ? r.OldName(data.name) : r.Name(data.name))) {
        return false;
    }
    // The number of points is not stored in the chunk. It comes from the size of the data type's
    // points array, so resizing that array changes the file layout of its measurement. The picked
    // array must be at least as long.
    for (size_t i = 0; i < std::size(data.points); ++i) {
        if (!r.Point(data.points[i], data.picked[i])) {
            return false;
        }
    }
    // An old chunk has no unavailable flag. The null pointer tells Tail so, and data.unavailable
    // then keeps the value it was constructed with.
    return r.Tail(data.visible, old ? nullptr : &data.unavailable, data.color);
}

// Must equal the bytes WritePickedPoints produces, because BeginChunk is given this size before
// any field is written. A field added to one has to be added to the other and to ReadPickedPoints.
template <typename Data>
uint64_t PickedPointsSize(const Data& data)
{
    // The 6 is the tail: one byte for visible, one for unavailable and four for the packed colour.
    return WStringSize(data.name) + kPickedPointSize * std::size(data.points) + 6;
}

// Mirrors ReadPickedPoints in its current form, field for field. The old form is only read, so a
// measurement loaded from an old chunk is saved with the unavailable flag. Writes no chunk header,
// which lets callers put a key or a plane index in front or nest the fields in another chunk.
template <typename Data>
bool WritePickedPoints(StudyFileWriter& writer, const Data& data)
{
    writer.WriteWString(data.name);
    for (size_t i = 0; i < std::size(data.points); ++i) {
        WriteObjectPoint(writer, data.points[i]);
        writer.WriteBool(data.picked[i]);
    }
    writer.WriteBool(data.visible);
    writer.WriteBool(data.unavailable);
    return writer.WritePackedColor(data.color);
}

// For measurements whose chunk holds nothing but the picked-point fields. The && chain stops at
// the first failure, so the fields are not written after a failed BeginChunk, nor is the chunk
// ended after failed fields.
template <typename Kind>
bool WritePickedPointsChunk(StudyFileWriter& writer, uint32_t id, const Kind& measurement)
{
    return writer.BeginChunk(id, PickedPointsSize(measurement.data)) && WritePickedPoints(writer, measurement.data)
        && writer.EndChunk();
}

// Turns a plane pointer into the index stored in the file, the reverse of the GetCustomPlane
// lookup in the loaders. The result is -1 when the model's lookup leaves the index untouched.
int32_t PlaneIndex(const Geometry::Geometry& model, const CustomPlane* plane)
{
    int32_t index = -1;
    model.GetCustomPlaneIndex(plane, index);
    return index;
}

// Four doubles, 32 bytes in all. The chunk sizes in SaveMeasurements count on that figure for each
// plane.
bool WriteCoefficients(StudyFileWriter& writer, const Math::Plane& plane)
{
    return writer.WriteDouble(plane.a) && writer.WriteDouble(plane.b) && writer.WriteDouble(plane.c)
        && writer.WriteDouble(plane.d);
}

// Unlike ReadPickedPoints, the number of points is part of the chunk, and a finished flag follows
// the usual tail. Returns false at the first field that cannot be read, leaving data partly
// filled, so the callers discard the measurement.
bool ReadPointList(FieldReader& r, PointListData& data)
{
    if (!r.Name(data.name)) {
        return false;
    }
    int32_t count = 0;
    if (!r.Chunk().ReadI32(count)) {
        return r.Fail("SizeOfPoints");
    }
    // Clears any points the constructor may have put in, so the list ends up holding just the
    // stored ones. With a count of zero or below it stays empty and reading goes on with the tail.
    data.points.clear();
    if (count > 0) {
        // Bounded by the chunk before the list grows.
        if (!r.Chunk().CanRead(static_cast<uint64_t>(count), kPickedPointSize)) {
            return r.Fail("SizeOfPoints");
        }
        // The points are created first and then filled in place. The cast is lossless because
        // count is known to be positive here.
        data.points.resize(static_cast<size_t>(count));
        for (ListedPoint& point : data.points) {
            if (!r.Point(point.point, point.picked)) {
                return false;
            }
        }
    }
    return r.Tail(data.visible, &data.unavailable, data.color) && r.Bool(data.finished, " AllFinish ");
}

// Mirrors ReadPointList: name, count, points, tail, finished flag. The order of the writes is the
// file format, so it can change only together with the reader.
bool WritePointList(StudyFileWriter& writer, uint32_t id, const PointListData& data)
{
    // The 11 is everything besides the name and the points: 4 for the count, 1 for visible, 1 for
    // unavailable, 4 for the colour and 1 for finished. An empty list therefore takes the name
    // plus 11 bytes.
    if (!writer.BeginChunk(id, WStringSize(data.name) + kPickedPointSize * data.points.size() + 11)) {
        return false;
    }
    writer.WriteWString(data.name);
    writer.WriteI32(static_cast<int32_t>(data.points.size()));
    for (const ListedPoint& point : data.points) {
        WriteObjectPoint(writer, point.point);
        writer.WriteBool(point.picked);
    }
    writer.WriteBool(data.visible);
    writer.WriteBool(data.unavailable);
    writer.WritePackedColor(data.color);
    writer.WriteBool(data.finished);
    return writer.EndChunk();
}

// The projection plane of a tooth measurement key: 2 for the upper jaw, 3 for the lower.
const Math::GeometryObjectPoint kDefaultPoint{};

} // namespace

// Must accept the same ids as the switch in LoadMeasurementChunk. An id listed only here would be
// recognised as a measurement and then fail to load; one listed only there would not be recognised
// by this test.
bool Study::IsMeasurementChunk(uint32_t id)
{
    switch (id) {
    case ChunkId::POINT_TO_POINT_MEASUREMENT_OLD:
    case ChunkId::ANGLE_MEASUREMENT_OLD:
    case ChunkId::POINT_TO_PLANE_MEASUREMENT_OLD:
    case ChunkId::POINT_TO_POINT_MEASUREMENT:
    case ChunkId::ANGLE_MEASUREMENT:
    case ChunkId::POINT_TO_PLANE_MEASUREMENT:
    case ChunkId::TOOTH_MEASUREMENT_440:
    case ChunkId::POINT_TO_PTP_TOOTH_MEASUREMENT:
    case ChunkId::OVERJET_MEASUREMENT:
    case ChunkId::OVERBITE_MEASUREMENT:
    case ChunkId::PLANE_TO_PLANE_MEASUREMENT:
    case ChunkId::SEGMENT_MEASUREMENT:
    case ChunkId::SEGMENT_AREA_MEASUREMENT:
    case ChunkId::REFERENC_POINT_MEASUREMENT:
    case ChunkId::TOOTH_MEASUREMENT_1B20:
        return true;
    default:
        return false;
    }
}

// Dispatches on the chunk id in two ways. The old forms and the tooth measurements store their
// result in the model themselves and return directly. The others hand back a new measurement,
// which is appended to the list at the end. A loader moved from one way to the other must change
// its return type too, or its result would be added twice or not at all.
bool Study::LoadMeasurementChunk(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    Measurement* read = nullptr;
    // Both tooth ids share one loader, which looks at the id again to choose the class it creates.
    switch (chunk.Id()) {
    case ChunkId::POINT_TO_POINT_MEASUREMENT_OLD:
        return LoadChunkPOINT_TO_POINT_MEASUREMENT_OLD(chunk);
    case ChunkId::ANGLE_MEASUREMENT_OLD:
        return LoadChunkANGLE_MEASUREMENT_OLD(chunk);
    case ChunkId::POINT_TO_PLANE_MEASUREMENT_OLD:
        return LoadChunkPOINT_TO_PLANE_MEASUREMENT_OLD(chunk);
    case ChunkId::TOOTH_MEASUREMENT_440:
    case ChunkId::TOOTH_MEASUREMENT_1B20:
        return LoadChunkTOOTH_MEASUREMENT(chunk);
    case ChunkId::POINT_TO_PTP_TOOTH_MEASUREMENT:
        return LoadChunkPOINT_TO_PTP_TOOTH_MEASUREMENT(chunk);
    case ChunkId::POINT_TO_POINT_MEASUREMENT:
        read = LoadChunkPOINT_TO_POINT_MEASUREMENT(chunk);
        break;
    case ChunkId::ANGLE_MEASUREMENT:
        read = LoadChunkANGLE_MEASUREMENT(chunk);
        break;
    case ChunkId::POINT_TO_PLANE_MEASUREMENT:
        read = LoadChunkPOINT_TO_PLANE_MEASUREMENT(chunk);
        break;
    case ChunkId::OVERJET_MEASUREMENT:
        read = LoadChunkOVERJET_MEASUREMENT(chunk);
        break;
    case ChunkId::OVERBITE_MEASUREMENT:
        read = LoadChunkOVERBITE_MEASUREMENT(chunk);
        break;
    case ChunkId::PLANE_TO_PLANE_MEASUREMENT:
        read = LoadChunkPLANE_TO_PLANE_MEASUREMENT(chunk);
        break;
    case ChunkId::SEGMENT_MEASUREMENT:
        read = LoadChunkSEGMENT_MEASUREMENT(chunk);
        break;
    case ChunkId::SEGMENT_AREA_MEASUREMENT:
        read = LoadChunkSEGMENT_AREA_MEASUREMENT(chunk);
        break;
    case ChunkId::REFERENC_POINT_MEASUREMENT:
        read = LoadChunkREFERENC_POINT_MEASUREMENT(chunk);
        break;
    default:
        return false;
    }
    // Null means the loader failed and has already destroyed its half-read measurement, so there
    // is nothing to free here.
    if (read == nullptr) {
        return false;
    }
    // From here the model's list holds the only pointer to the measurement. Appending in file
    // order keeps the order in which SaveMeasurements wrote the list.
    workingModel->measurements.push_back(read);
    return true;
}

// The pattern shared by the loaders that return a Measurement: build an empty object for the
// working model, let the fields overwrite its data, and release it to the caller only if all of
// them were read. On failure the unique_ptr deletes the object and null is returned, so the
// model's list is never touched by a bad chunk.
Measurement* Study::LoadChunkPOINT_TO_POINT_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return nullptr;
    }
    auto m = std::make_unique<PointToPointMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint, 1);
    FieldReader r(chunk, "Study::LoadChunkPOINT_TO_POINT_MEASUREMENT");
    // ReadPickedPoints is finished before release() is evaluated, so ownership leaves the
    // unique_ptr only on success.
    return ReadPickedPoints(r, m->data) ? m.release() : nullptr;
}

Measurement* Study::LoadChunkANGLE_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return nullptr;
    }
    auto m = std::make_unique<AngleMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint);
    FieldReader r(chunk, "Study::LoadChunkANGLE_MEASUREMENT");
    return ReadPickedPoints(r, m->data) ? m.release() : nullptr;
}

Measurement* Study::LoadChunkOVERJET_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return nullptr;
    }
    auto m = std::make_unique<OverjetMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint);
    FieldReader r(chunk, "Study::LoadChunkOVERJET_MEASUREMENT");
    return ReadPickedPoints(r, m->data) ? m.release() : nullptr;
}

Measurement* Study::LoadChunkOVERBITE_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return nullptr;
    }
    auto m = std::make_unique<OverbiteMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint);
    FieldReader r(chunk, "Study::LoadChunkOVERBITE_MEASUREMENT");
    return ReadPickedPoints(r, m->data) ? m.release() : nullptr;
}

Measurement* Study::LoadChunkREFERENC_POINT_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return nullptr;
    }
    auto m = std::make_unique<ReferencePointMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint, 0);
    FieldReader r(chunk, "Study::LoadChunkREFERENC_POINT_MEASUREMENT");
    return ReadPickedPoints(r, m->data) ? m.release() : nullptr;
}

// The chunk surrounds the picked-point fields with plane data: the index of a custom plane in
// front and four coefficients behind.
Measurement* Study::LoadChunkPOINT_TO_PLANE_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return nullptr;
    }
    FieldReader r(chunk, "Study::LoadChunkPOINT_TO_PLANE_MEASUREMENT");
    int32_t planeIndex = -1;
    // Read before the measurement exists, because the constructor needs the plane that the index
    // refers to.
    if (!r.I32(planeIndex, "0")) {
        return nullptr;
    }
    // The index is resolved against the custom planes the working model has at this moment, so the
    // planes have to be in the model before this chunk is read.
    auto m = std::make_unique<PointToPlaneMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint,
                                                       workingModel->GetCustomPlane(planeIndex));
    // The coefficients are read into the measurement's own plane, separately from the custom plane
    // found by index. SaveMeasurements writes both back.
    return ReadPickedPoints(r, m->data) && r.Coefficients(m->ownPlane, 9) ? m.release() : nullptr;
}

// This form has no picked points: the name and the tail fields come first, followed by an index
// and four coefficients for each of the two planes.
Measurement* Study::LoadChunkPLANE_TO_PLANE_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return nullptr;
    }
    auto m = std::make_unique<PlaneToPlaneMeasurement>(workingModel.get());
    FieldReader r(chunk, "Study::LoadChunkPLANE_TO_PLANE_MEASUREMENT");
    // The name is read straight from the chunk, so Fail is called by hand to report step 1. The ||
    // makes that happen only when the read fails, and the result of Fail then decides whether to
    // go on.
    if (!(chunk.ReadWString(m->data.name) || r.Fail("1")) || !r.Bool(m->data.visible, "2") || !r.Bool(m->data.unavailable, "3")
        || !r.Color(m->data.color, "4")) {
        return nullptr;
    }
    for (int i = 0; i < 2; ++i) {
        int32_t planeIndex = -1;
        // The step labels run on through both passes: index 5 and coefficients from 6 for the
        // first plane, then index 10 and coefficients from 11 for the second. The gap of five is
        // one index plus four coefficients.
        if (!r.I32(planeIndex, i == 0 ? "5" : "10")) {
            return nullptr;
        }
        m->planes[i] = workingModel->GetCustomPlane(planeIndex);
        if (!r.Coefficients(m->planeCopies[i], i == 0 ? 6 : 11)) {
            return nullptr;
        }
    }
    return m.release();
}

// Shares its layout with the segment area chunk. Only the chunk id tells the two apart, so each
// has its own loader to create the right class.
Measurement* Study::LoadChunkSEGMENT_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return nullptr;
    }
    auto m = std::make_unique<SegmentMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint, 1);
    FieldReader r(chunk, "Study::LoadChunkSEGMENT_MEASUREMENT", kSegmentSteps);
    return ReadPointList(r, m->data) ? m.release() : nullptr;
}

Measurement* Study::LoadChunkSEGMENT_AREA_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return nullptr;
    }
    auto m = std::make_unique<SegmentAreaMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint, 1);
    FieldReader r(chunk, "Study::LoadChunkSEGMENT_AREA_MEASUREMENT", kSegmentSteps);
    return ReadPointList(r, m->data) ? m.release() : nullptr;
}

// Creates the same class as the current loader, with the old field layout selected by the last
// argument of ReadPickedPoints. It is saved later under the current id. The loader appends to the
// list itself, so LoadMeasurementChunk must not do so again.
bool Study::LoadChunkPOINT_TO_POINT_MEASUREMENT_OLD(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    auto m = std::make_unique<PointToPointMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint, 1);
    FieldReader r(chunk, "Study::LoadChunkPOINT_TO_POINT_MEASUREMENT_OLD");
    if (!ReadPickedPoints(r, m->data, true)) {
        return false;
    }
    workingModel->measurements.push_back(m.release());
    return true;
}

bool Study::LoadChunkANGLE_MEASUREMENT_OLD(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    auto m = std::make_unique<AngleMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint);
    FieldReader r(chunk, "Study::LoadChunkANGLE_MEASUREMENT_OLD");
    if (!ReadPickedPoints(r, m->data, true)) {
        return false;
    }
    workingModel->measurements.push_back(m.release());
    return true;
}

bool Study::LoadChunkPOINT_TO_PLANE_MEASUREMENT_OLD(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    FieldReader r(chunk, "Study::LoadChunkPOINT_TO_PLANE_MEASUREMENT_OLD");
    int32_t planeIndex = -1;
    if (!r.I32(planeIndex, "0")) {
        return false;
    }
    auto m = std::make_unique<PointToPlaneMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint,
                                                       workingModel->GetCustomPlane(planeIndex));
    // Only the picked-point part differs from the current form; the plane index in front and the
    // coefficients behind are read in the same way.
    if (!ReadPickedPoints(r, m->data, true) || !r.Coefficients(m->ownPlane, 9)) {
        return false;
    }
    workingModel->measurements.push_back(m.release());
    return true;
}

// Takes ownership of the measurement. An earlier one under the same key is deleted, so when a file
// repeats a key the last chunk wins. The measurement must not already be the one stored under this
// key, since it would be deleted before being stored again. Callers check workingModel first, as
// it is used here without a test.
void Study::SetToothMeasurement(uint32_t key, Measurement* measurement)
{
    // The reference lets one lookup serve both the delete and the assignment. The map's keys are
    // signed while the file's are unsigned: 0xFFFFFFFF is kept as -1, and SaveToothMeasurements
    // casts it back to the same 32 bits.
    Measurement*& entry = workingModel->toothMeasurements[static_cast<int32_t>(key)];
    delete entry;
    entry = measurement;
}

// The key leads the chunk and is used twice: to work out the projection mode and as the place in
// the map. The model is changed only after the whole chunk has been read, so a failed chunk leaves
// an earlier measurement under that key in place.
bool Study::LoadChunkTOOTH_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    FieldReader r(chunk, "Study::LoadChunkTOOTH_MEASUREMENT");
    uint32_t key = 0;
    if (!r.U32(key, "0")) {
        return false;
    }
    // The mode is not stored in the file. It is derived from the key on each load, so it has to be
    // known before the measurement is constructed.
    const int32_t mode = Geometry::ToothMeasurementProjectionMode(key);
    std::unique_ptr<Measurement> read;
    if (chunk.Id() == ChunkId::TOOTH_MEASUREMENT_1B20) {
        // The concrete type is kept until the fields are read, because ReadPickedPoints needs the
        // data member of that class. Only afterwards does it move into the base pointer that both
        // branches share.
        auto m = std::make_unique<PointToLineMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint, mode);
        if (!ReadPickedPoints(r, m->data)) {
            return false;
        }
        read = std::move(m);
    } else {
        auto m = std::make_unique<PointToPointMeasurement>(workingModel.get(), std::wstring(), kDefaultPoint, mode);
        if (!ReadPickedPoints(r, m->data)) {
            return false;
        }
        read = std::move(m);
    }
    SetToothMeasurement(key, read.release());
    return true;
}

// Two keys precede the picked points: the one under which the measurement is stored, then the
// reference key given to its constructor. Swapping the two reads would compile without complaint
// but file the measurement under the wrong key.
bool Study::LoadChunkPOINT_TO_PTP_TOOTH_MEASUREMENT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    FieldReader r(chunk, "Study::LoadChunkPOINT_TO_PTP_TOOTH_MEASUREMENT");
    uint32_t key = 0;
    uint32_t reference = 0;
    if (!r.U32(key, "0") || !r.U32(reference, "0")) {
        return false;
    }
    auto m = std::make_unique<PointToPTPMeasurement>(workingModel.get(), reference);
    if (!ReadPickedPoints(r, m->data)) {
        return false;
    }
    SetToothMeasurement(key, m.release());
    return true;
}

// Picks the chunk by the measurement's class and writes current ids only. Stops at the first
// failed write, leaving the chunks before it written. A null entry, or one of a class not tested
// below, matches no branch and is passed over without failing the save.
bool Study::SaveMeasurements(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    for (const Measurement* measurement : model.measurements) {
        bool ok = true;
        // dynamic_cast also matches derived classes, so a class derived from one of those tested
        // here needs its own branch ahead of its base, or it would be saved as the base.
        if (auto* ptp = dynamic_cast<const PointToPointMeasurement*>(measurement)) {
            ok = WritePickedPointsChunk(writer, ChunkId::POINT_TO_POINT_MEASUREMENT, *ptp);
        } else if (auto* segment = dynamic_cast<const SegmentMeasurement*>(measurement)) {
            ok = WritePointList(writer, ChunkId::SEGMENT_MEASUREMENT, segment->data);
        } else if (auto* area = dynamic_cast<const SegmentAreaMeasurement*>(measurement)) {
            ok = WritePointList(writer, ChunkId::SEGMENT_AREA_MEASUREMENT, area->data);
        } else if (auto* toPlane = dynamic_cast<const PointToPlaneMeasurement*>(measurement)) {
            // The size adds 4 bytes for the plane index and 32 for the four coefficients to the
            // picked-point fields.
            ok = writer.BeginChunk(ChunkId::POINT_TO_PLANE_MEASUREMENT, 4 + PickedPointsSize(toPlane->data) + 32)
                && writer.WriteI32(PlaneIndex(model, toPlane->plane)) && WritePickedPoints(writer, toPlane->data)
                && WriteCoefficients(writer, toPlane->ownPlane) && writer.EndChunk();
        } else if (auto* angle = dynamic_cast<const AngleMeasurement*>(measurement)) {
            ok = WritePickedPointsChunk(writer, ChunkId::ANGLE_MEASUREMENT, *angle);
        } else if (auto* overjet = dynamic_cast<const OverjetMeasurement*>(measurement)) {
            ok = WritePickedPointsChunk(writer, ChunkId::OVERJET_MEASUREMENT, *overjet);
        } else if (auto* overbite = dynamic_cast<const OverbiteMeasurement*>(measurement)) {
            ok = WritePickedPointsChunk(writer, ChunkId::OVERBITE_MEASUREMENT, *overbite);
        } else if (auto* planes = dynamic_cast<const PlaneToPlaneMeasurement*>(measurement)) {
            // The 78 is 6 bytes for the two flags and the colour plus 36 for each plane: a 4-byte
            // index and 32 bytes of coefficients, so 6 + 2 * 36.
            ok = writer.BeginChunk(ChunkId::PLANE_TO_PLANE_MEASUREMENT, WStringSize(planes->data.name) + 78)
                && writer.WriteWString(planes->data.name) && writer.WriteBool(planes->data.visible)
                && writer.WriteBool(planes->data.unavailable) && writer.WritePackedColor(planes->data.color);
            // The test of ok ends the loop after a failed write, and also skips it when the chunk
            // could not be begun.
            for (int i = 0; i < 2 && ok; ++i) {
                ok = writer.WriteI32(PlaneIndex(model, planes->planes[i]))
                    && WriteCoefficients(writer, planes->planeCopies[i]);
            }
            ok = ok && writer.EndChunk();
        } else if (auto* reference = dynamic_cast<const ReferencePointMeasurement*>(measurement)) {
            ok = WritePickedPointsChunk(writer, ChunkId::REFERENC_POINT_MEASUREMENT, *reference);
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Gives the id and payload size of a measurement that is to be stored inside another chunk. Four
// classes can be nested; for others, and for null, the result is false and id and size are left as
// they were.
bool Study::NestedMeasurementForm(const Measurement* measurement, uint32_t& id, uint64_t& size)
{
    if (auto* ptp = dynamic_cast<const PointToPointMeasurement*>(measurement)) {
        id = ChunkId::POINT_TO_POINT_MEASUREMENT;
        size = PickedPointsSize(ptp->data);
    } else if (auto* angle = dynamic_cast<const AngleMeasurement*>(measurement)) {
        id = ChunkId::ANGLE_MEASUREMENT;
        size = PickedPointsSize(angle->data);
    } else if (auto* overjet = dynamic_cast<const OverjetMeasurement*>(measurement)) {
        id = ChunkId::OVERJET_MEASUREMENT;
        size = PickedPointsSize(overjet->data);
    } else if (auto* overbite = dynamic_cast<const OverbiteMeasurement*>(measurement)) {
        id = ChunkId::OVERBITE_MEASUREMENT;
        size = PickedPointsSize(overbite->data);
    } else {
        return false;
    }
    return true;
}

// Writes the payload that NestedMeasurementForm measured, without beginning or ending a chunk. The
// two must accept the same classes, and the size from the first must match the bytes written here,
// so a new nestable class goes into both.
bool Study::WriteNestedMeasurement(StudyFileWriter& writer, const Measurement& measurement)
{
    if (auto* ptp = dynamic_cast<const PointToPointMeasurement*>(&measurement)) {
        return WritePickedPoints(writer, ptp->data);
    }
    if (auto* angle = dynamic_cast<const AngleMeasurement*>(&measurement)) {
        return WritePickedPoints(writer, angle->data);
    }
    if (auto* overjet = dynamic_cast<const OverjetMeasurement*>(&measurement)) {
        return WritePickedPoints(writer, overjet->data);
    }
    if (auto* overbite = dynamic_cast<const OverbiteMeasurement*>(&measurement)) {
        return WritePickedPoints(writer, overbite->data);
    }
    return false;
}

// The map counterpart of SaveMeasurements. The chunk id records the class and the key comes first
// in each payload, which is what the tooth loaders need to rebuild the entry. Entries that are
// null or of another class are passed over.
bool Study::SaveToothMeasurements(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    for (const auto& entry : model.toothMeasurements) {
        const uint32_t key = static_cast<uint32_t>(entry.first);
        bool ok = true;
        if (auto* ptp = dynamic_cast<const PointToPointMeasurement*>(entry.second)) {
            // The extra 4 bytes are the key.
            ok = writer.BeginChunk(ChunkId::TOOTH_MEASUREMENT_440, 4 + PickedPointsSize(ptp->data))
                && writer.WriteU32(key) && WritePickedPoints(writer, ptp->data) && writer.EndChunk();
        } else if (auto* line = dynamic_cast<const PointToLineMeasurement*>(entry.second)) {
            ok = writer.BeginChunk(ChunkId::TOOTH_MEASUREMENT_1B20, 4 + PickedPointsSize(line->data))
                && writer.WriteU32(key) && WritePickedPoints(writer, line->data) && writer.EndChunk();
        } else if (auto* toLine = dynamic_cast<const PointToPTPMeasurement*>(entry.second)) {
            // Here the extra is 8 bytes: the entry's own key and the reference key, in the order
            // in which the loader reads them.
            ok = writer.BeginChunk(ChunkId::POINT_TO_PTP_TOOTH_MEASUREMENT, 8 + PickedPointsSize(toLine->data))
                && writer.WriteU32(key) && writer.WriteU32(toLine->referenceKey)
                && WritePickedPoints(writer, toLine->data) && writer.EndChunk();
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

} // namespace Studies
} // namespace Vreo
