/*
 * Turns the measurement chunks of a model file into measurement objects, guide lines, symmetry
 * points and PAR index scores of the model. LoadModelMeasurementChunk picks the loader by
 * identifier and gives it a reader bound to that one payload. Loaders of repeated records run
 * through ReadRecords, which calls them until the payload is used up, and a record enters the
 * model only when all its fields were read. Records stored before a failure stay there. The
 * symmetry and PAR index loaders read all they need first and touch the model afterwards. The
 * numbers given to the field reader appear in the log when that field fails.
 */
#include "geometry/modelfile/modelmeasurementchunks.h"

#include "geometry/geometry.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pointtoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/symetry.h"
#include "geometry/measurements/toothmeasurementmode.h"
#include "geometry/modelfile/modelchunkreader.h"
#include "geometry/modelfile/modelfieldreader.h"
#include "geometry/modelfile/modelfileformat.h"
#include "math/plane.h"
#include "utils/log.h"

#include <memory>
#include <new>
#include <string>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

namespace {

using namespace Measurements;

constexpr uint64_t kNameSize = 32;
constexpr uint64_t kSpareSize = 4;
constexpr uint64_t kSymmetryEntrySize = 16;
// Chunk 2110 starts at key 76, so its first 32 records, keys 76 to 107, are kept.
constexpr uint32_t kLastAdditionalKey = 107;

// A point of the file with the object reference after it; the number of the
// reference's jaw byte follows the point's, the tooth byte the jaw byte's.
Math::GeometryObjectPoint ReferencedPoint(ModelFieldReader& r, int number)
{
    Math::GeometryObjectPoint point;
    point.point = r.Point(number);
    // Jaw 1 and tooth 11 give (256 + 11) << 8 = 68352. The top bit of the jaw byte is ignored, so
    // 0x81 counts as jaw 1 too.
    point.objectType = r.ObjectReference(number + 1, number + 2);
    return point;
}

void StoreToothMeasurement(Geometry& model, uint32_t key, Measurement* measurement)
{
    // The model owns the stored measurement. A key that comes again frees the earlier object and
    // keeps the later one, and deleting a null entry does nothing.
    Measurement*& entry = model.toothMeasurements[static_cast<int32_t>(key)];
    delete entry;
    entry = measurement;
}

// Chunks 2101 and 2103 (projection by the key's jaw, keys 52 and 53 point-to-PTP
// measurements) and 2110 (projection 0, keys up to 107 kept).
bool LoadVREOMeasurements(Geometry& model, ModelChunkReader& chunk, uint32_t firstKey, bool additional)
{
    // A record does not hold its key: the key is the first key plus the record's position in the
    // chunk. In chunk 2103, which starts at 54, the third record has key 56.
    uint32_t next = firstKey;
    return ReadRecords(chunk, "Geometry::LoadVREOMeasurements", [&](ModelFieldReader& r) {
        const uint32_t key = next++;
        const bool visible = r.Byte(1) != 0;
        Math::GeometryObjectPoint points[2];
        bool picked[2];
        // The first point uses the field numbers 2 to 5 and the second 6 to 9.
        for (int i = 0; i < 2; ++i) {
            points[i].point = r.Point(2 + 4 * i);
            picked[i] = r.Byte(3 + 4 * i) != 0;
            points[i].objectType = r.ObjectReference(4 + 4 * i, 5 + 4 * i);
        }
        // Tested only after the whole record was read, so that the reader stands at the next one.
        // Returning true drops this record and goes on.
        if (additional && key > kLastAdditionalKey) {
            return true;
        }
        const int32_t mode = additional ? 0 : ToothMeasurementProjectionMode(key);
        // The nothrow form gives null when memory runs out, which is logged here; ReadRecords
        // catches only ReadFailed. The constructor takes the first point, and the second is set
        // through the data below.
        std::unique_ptr<PointToPointMeasurement> distance(
            new (std::nothrow) PointToPointMeasurement(&model, std::wstring(), points[0], mode));
        if (!distance) {
            Log("Geometry::LoadVREOMeasurements memory error");
            return false;
        }
        PointToPointMeasurementData& data = distance->data;
        data.points[1] = points[1];
        data.picked[0] = picked[0];
        data.picked[1] = picked[1];
        data.visible = visible;
        // Two picked points with the visible flag off mark a measurement that is unavailable. It
        // is stored as visible with neither point picked. With only one point picked, the flags
        // stay as they were read.
        if (picked[0] && picked[1] && !visible) {
            // Complete without its points.
            data.picked[0] = false;
            data.picked[1] = false;
            data.visible = true;
            data.unavailable = true;
        }
        // For keys 52 and 53 in chunks 2101 and 2103 the distance object is not stored and is
        // freed when this record ends. In chunk 2110 no key takes that path.
        if (additional || (key != 52 && key != 53)) {
            StoreToothMeasurement(model, key, distance.release());
            return true;
        }
        // Key 53 is tied to key 49 and key 52 to key 50.
        std::unique_ptr<PointToPTPMeasurement> toLine(
            new (std::nothrow) PointToPTPMeasurement(&model, key == 53 ? 49u : 50u));
        if (!toLine) {
            Log(key == 53 ? "Geometry::LoadVREOMeasurements memory error (2)"
                          : "Geometry::LoadVREOMeasurements memory error (3)");
            return false;
        }
        // These are the flags as read, not the ones changed above, so a hidden record stays hidden
        // here. The second point was read to get past it but is not used.
        toLine->data.points[0] = points[0];
        toLine->data.picked[0] = picked[0];
        toLine->data.visible = visible;
        StoreToothMeasurement(model, key, toLine.release());
        return true;
    });
}

// Name, colour and visible flag, the fields every free measurement record starts with.
template <class Data>
void ReadHead(ModelFieldReader& r, Data& data)
{
    // Uses the field numbers 1 to 3, so callers go on from 4. All three colour channels share
    // number 2.
    data.name = r.FixedText(kNameSize, 1);
    data.color = r.Rgb(2);
    data.visible = r.Byte(3) != 0;
}

// Records of name, colour, visible flag, `points` picked points with their object
// references and the spare bytes; `make` gives the measurement of one record.
template <class Make>
bool LoadPickedPointRecords(Geometry& model, ModelChunkReader& chunk, const char* name, int points, Make make)
{
    return ReadRecords(chunk, name, [&](ModelFieldReader& r) {
        // The object is made before its fields are read. When a field fails, the exception leaves
        // this function and the smart pointer frees the half-filled object.
        auto m = make();
        if (!m) {
            Log("%s memory error", name);
            return false;
        }
        ReadHead(r, m->data);
        for (int i = 0; i < points; ++i) {
            // Point i uses the numbers from 4 + 3 * i on, for its coordinates, jaw and tooth. The
            // spare bytes therefore get number 10 with two points and 13 with three.
            m->data.points[i] = ReferencedPoint(r, 4 + 3 * i);
            m->data.picked[i] = true;
        }
        r.Skip(kSpareSize, 4 + 3 * points);
        // Ownership passes to the model only here, after the last field of the record.
        model.measurements.push_back(m.release());
        return true;
    });
}

bool LoadVREOPointToPlaneMeasurements(Geometry& model, ModelChunkReader& chunk)
{
    return ReadRecords(chunk, "Geometry::LoadVREOPointToPlaneMeasurements", [&](ModelFieldReader& r) {
        std::unique_ptr<PointToPlaneMeasurement> m(new (std::nothrow) PointToPlaneMeasurement(
            &model, std::wstring(), Math::GeometryObjectPoint(), nullptr));
        if (!m) {
            Log("Geometry::LoadVREOPointToPlaneMeasurements memory error");
            return false;
        }
        ReadHead(r, m->data);
        // Only this point has an object reference in the record; the three plane points that
        // follow are bare coordinates.
        m->data.points[0] = ReferencedPoint(r, 4);
        m->data.picked[0] = true;
        Math::Point planePoints[3];
        for (int i = 0; i < 3; ++i) {
            planePoints[i] = r.Point(7 + i);
        }
        r.Skip(kSpareSize, 10);
        // The plane points were already turned by Point, so the plane lies in the same frame as
        // the measured point.
        m->ownPlane.SetFromPoints(planePoints[0], planePoints[1], planePoints[2]);
        model.measurements.push_back(m.release());
        return true;
    });
}

// Overbite and overjet: points 1 and 2 are point 3 projected onto the plane
// of the three plane points, all in file coordinates, then turned.
template <class Kind>
bool LoadVREOFrontMeasurements(Geometry& model, ModelChunkReader& chunk, const char* name)
{
    return ReadRecords(chunk, name, [&](ModelFieldReader& r) {
        std::unique_ptr<Kind> m(new (std::nothrow) Kind(&model, std::wstring(), Math::GeometryObjectPoint()));
        if (!m) {
            Log("%s memory error", name);
            return false;
        }
        ReadHead(r, m->data);
        // RawPoint leaves out the quarter turn, because the projection below works in the file's
        // frame. Turning this point here as well would turn it twice.
        const Math::Point third = r.RawPoint(4);
        // The record holds one object reference, and all three points get its code.
        const int32_t code = r.ObjectReference(5, 6);
        Math::Point planePoints[3];
        for (int i = 0; i < 3; ++i) {
            planePoints[i] = r.RawPoint(7 + i);
        }
        r.Skip(kSpareSize, 10);
        Math::Plane plane;
        plane.SetFromPoints(planePoints[0], planePoints[1], planePoints[2]);
        // The turn takes (1, 2, 3) to (-2, 1, 3).
        const Math::Point foot = ModelFieldReader::Rotated(plane.ProjectPoint(third));
        const Math::Point placed[3] = {foot, foot, ModelFieldReader::Rotated(third)};
        for (int i = 0; i < 3; ++i) {
            m->data.points[i].point = placed[i];
            m->data.points[i].objectType = code;
            m->data.picked[i] = true;
        }
        model.measurements.push_back(m.release());
        return true;
    });
}

bool LoadVREOGuides(Geometry& model, ModelChunkReader& chunk)
{
    return ReadRecords(chunk, "Geometry::LoadVREOGuides", [&](ModelFieldReader& r) {
        std::unique_ptr<GuideLine> line(new (std::nothrow) GuideLine());
        if (!line) {
            Log("Geometry::LoadVREOGuides memory error");
            return false;
        }
        GuideLineData& data = line->data;
        // Here the points come first and the name last, and there is no colour, so ReadHead does
        // not fit this record.
        data.points.push_back(ReferencedPoint(r, 1));
        data.points.push_back(ReferencedPoint(r, 4));
        data.visible = r.Byte(7) != 0;
        data.name = r.FixedText(kNameSize, 8);
        // Both points of a stored line were picked.
        data.pointSet.assign(2, true);
        model.guideLines.push_back(line.release());
        return true;
    });
}

// Three axis entries (used flag), then the upper and the lower jaw entries, each
// list after its count; every count is checked against the chunk first. An entry
// is 16 bytes: point, flag, object reference and a pad byte.
bool LoadVREOSymetry(Geometry& model, ModelChunkReader& chunk)
{
    ModelFieldReader r(chunk);
    // Everything is collected here first, so a damaged chunk leaves the model's symmetry as it
    // was. List 0 takes the axis points, the later lists the jaw entries.
    std::vector<Math::GeometryObjectPoint> lists[Symetry::kListCount];
    try {
        for (int i = 0; i < 3; ++i) {
            Math::GeometryObjectPoint point;
            // The three axis entries use the field numbers 1 to 9, three for each. They have no
            // count and are always in the chunk, so an unused one is still read in full.
            point.point = r.Point(1 + 3 * i);
            const bool used = r.Byte(2 + 3 * i) != 0;
            r.Skip(3, 3 + 3 * i); // the object reference (not kept) and the entry's pad byte
            if (used) {
                lists[0].push_back(point);
            }
        }
        for (int list = 1; list < Symetry::kListCount; ++list) {
            const int countNumber = list == 1 ? 10 : 13;
            const uint32_t count = r.U32(countNumber);
            // Without this test a damaged count could ask for a huge reservation: 4294967295
            // entries of 16 bytes are nearly 64 GiB.
            if (!chunk.CanRead(count, kSymmetryEntrySize)) {
                throw ReadFailed{countNumber + 1};
            }
            try {
                lists[list].reserve(count);
            } catch (const std::bad_alloc&) {
                Log("Geometry::LoadVREOSymetry memory error (%d)", list + 1);
                return false;
            }
            for (uint32_t i = 0; i < count; ++i) {
                Math::GeometryObjectPoint point;
                point.point = r.Point(countNumber + 1);
                // The 12 bytes of the point and these 4 make up the 16 bytes of an entry that the
                // count was checked with.
                r.Skip(4, list == 1 ? 12 : 14); // flag, object reference and pad byte, not kept
                lists[list].push_back(point);
            }
        }
    } catch (const ReadFailed& e) {
        Log("Geometry::LoadVREOSymetry read error (%d)", e.number);
        return false;
    }
    // A model without a symmetry object still has its chunk read and checked, but the points are
    // dropped and the load succeeds.
    if (model.symmetry) {
        for (int list = 0; list < Symetry::kListCount; ++list) {
            std::vector<Math::GeometryObjectPoint>& points = model.symmetry->points[list];
            try {
                // Appended to the points already there, so a second symmetry chunk adds to the
                // first.
                points.insert(points.end(), lists[list].begin(), lists[list].end());
            } catch (const std::bad_alloc&) {
                Log("Geometry::LoadVREOSymetry memory error (%d)", list + 1);
                return false;
            }
        }
    }
    return true;
}

// 16 signed bytes into the thirteen scores s1..s13 of the first PAR index analysis.
bool LoadVREOPARIndex(Geometry& model, ModelChunkReader& chunk)
{
    ModelFieldReader r(chunk);
    // All sixteen bytes are read before a score is changed, so a short chunk leaves the scores
    // alone.
    int8_t bytes[16];
    try {
        for (int i = 0; i < 16; ++i) {
            bytes[i] = static_cast<int8_t>(r.Byte(i + 1));
        }
    } catch (const ReadFailed& e) {
        Log("Geometry::LoadVREOPARIndex read error (%d)", e.number);
        return false;
    }
    PARIndexAnalyse* par = nullptr;
    // The cast gives null for other kinds of analysis, so the loop stops at the first PAR index
    // one.
    for (Analyse* analyse : model.analyses) {
        par = dynamic_cast<PARIndexAnalyse*>(analyse);
        if (par != nullptr) {
            break;
        }
    }
    // Having no such analysis is not an error; the bytes are simply not used.
    if (par == nullptr) {
        return true;
    }
    int8_t* s = par->record.values; // s[0] is s1
    // Both helpers count from 1. Bytes 1 to 5 go into no score.
    auto byteAt = [&bytes](int n) { return bytes[n - 1]; };
    auto set = [s](int score, int value) { s[score - 1] = static_cast<int8_t>(value); };
    set(1, byteAt(6));
    set(2, byteAt(7));
    set(3, byteAt(8));
    // A negative byte 9 leaves scores 4 and 6 at the values they had.
    if (byteAt(9) >= 0) {
        set(4, 0);
        set(6, byteAt(9));
    }
    set(5, byteAt(10));
    // Byte 11 carries two scores. A value of 5 gives score 7 = 5 and score 9 = -1; a value of 70
    // gives score 7 = 1 and score 9 = 70 - 64 = 6.
    if (byteAt(11) < 64) {
        set(7, byteAt(11));
        set(9, -1);
    } else {
        set(7, 1);
        set(9, byteAt(11) - 64);
    }
    set(8, byteAt(12));
    // Bytes 13 to 16 become scores 10 to 13.
    for (int i = 0; i < 4; ++i) {
        set(10 + i, byteAt(13 + i));
    }
    return true;
}

} // namespace

// The stream must stand at the start of the payload. A false result means that a chunk of this
// group failed to load; for any other identifier the result is true with handled false, so callers
// need to look at both.
bool LoadModelMeasurementChunk(Geometry& model, std::istream& stream, uint32_t id, uint32_t length, bool& handled)
{
    // Settled before the reader is made, because that measures the stream by seeking and a chunk
    // of another kind should be left untouched. A new identifier has to be added to both switches.
    switch (id) {
    case ChunkId::Measurements:
    case ChunkId::Measurements54:
    case ChunkId::AdditionalToothMeasurements:
    case ChunkId::PointToPointMeasurements:
    case ChunkId::PointToPlaneMeasurements:
    case ChunkId::AngleMeasurements:
    case ChunkId::Overbite:
    case ChunkId::Overjet:
    case ChunkId::Guides:
    case ChunkId::Symetry:
    case ChunkId::PARIndex:
        handled = true;
        break;
    default:
        handled = false;
        return true;
    }
    ModelChunkReader chunk(stream, length);
    switch (id) {
    case ChunkId::Measurements:
        return LoadVREOMeasurements(model, chunk, 0, false);
    case ChunkId::Measurements54:
        return LoadVREOMeasurements(model, chunk, 54, false);
    case ChunkId::AdditionalToothMeasurements:
        // The last argument selects projection 0 and the limit on keys.
        return LoadVREOMeasurements(model, chunk, 76, true);
    case ChunkId::PointToPointMeasurements:
        // The lambda makes one empty measurement per record; its name, colour and points are
        // filled in from the file.
        return LoadPickedPointRecords(model, chunk, "Geometry::LoadVREOPointToPointMeasurements", 2, [&model] {
            return std::unique_ptr<PointToPointMeasurement>(
                new (std::nothrow) PointToPointMeasurement(&model, std::wstring(), Math::GeometryObjectPoint(), 1));
        });
    case ChunkId::PointToPlaneMeasurements:
        return LoadVREOPointToPlaneMeasurements(model, chunk);
    case ChunkId::AngleMeasurements:
        return LoadPickedPointRecords(model, chunk, "Geometry::LoadVREOAngleMeasurements", 3, [&model] {
            return std::unique_ptr<AngleMeasurement>(
                new (std::nothrow) AngleMeasurement(&model, std::wstring(), Math::GeometryObjectPoint()));
        });
    case ChunkId::Overbite:
        return LoadVREOFrontMeasurements<OverbiteMeasurement>(model, chunk, "Geometry::LoadVREOOverbite");
    case ChunkId::Overjet:
        return LoadVREOFrontMeasurements<OverjetMeasurement>(model, chunk, "Geometry::LoadVREOOverjet");
    case ChunkId::Guides:
        return LoadVREOGuides(model, chunk);
    case ChunkId::Symetry:
        return LoadVREOSymetry(model, chunk);
    case ChunkId::PARIndex:
        return LoadVREOPARIndex(model, chunk);
    // Not reached, since the first switch has returned for every identifier without a case here.
    default:
        return true;
    }
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
