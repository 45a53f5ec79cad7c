// Geometry: the model file's chunks of the arches, the Fiorelli arch, the tooth
// geometry, the bracket records and the tooth contours.
#include "geometry/geometry.h"

#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/modelfile/modelchunkreader.h"
#include "geometry/modelfile/modelfieldreader.h"
#include "geometry/modelfile/modelfileformat.h"
#include "geometry/objects/geometryobject.h"
#include "math/matrix.h"
#include "utils/log.h"

#include <memory>
#include <new>

namespace Vreo {
namespace Geometry {

namespace {

using ModelFile::ModelChunkReader;
namespace Id = ModelFile::ChunkId;

constexpr uint64_t kContourPointSize = 16;
constexpr int32_t kToothIndices = 32;

using ReadFailed = ModelFile::ReadFailed;
using Reader = ModelFile::ModelFieldReader;

} // namespace

bool Geometry::LoadVREOArches(std::istream& stream, uint32_t length)
{
    if (!upperArch || !lowerArch) {
        Log("Geometry::LoadVREOArches arch objects not found");
        return false;
    }
    ModelChunkReader chunk(stream, length);
    Reader r(chunk);
    try {
        for (int jaw = 0; jaw < 2; ++jaw) {
            Arches::Arch& arch = jaw == 0 ? *upperArch : *lowerArch;
            const int n = 7 * jaw;
            const uint32_t shape = r.U32(n + 1);
            const Math::Point t = r.RawPoint(n + 2);
            const Math::Point s = r.RawPoint(n + 3);
            const Math::Point a = r.RawPoint(n + 4);
            for (int i = 0; i < 3; ++i) {
                arch.parameters[i] = r.Float(n + 5 + i);
            }
            if (shape < arch.shapes.size()) {
                arch.currentShape = static_cast<int32_t>(shape);
            } else {
                arch.storedShapePosition = shape;
            }
            arch.scale = Math::Point(s.y, s.x, s.z);
            Math::Matrix m;
            m.RotateZ(a.z);
            m.Translate(-t.y, t.x, t.z);
            m.GetEulerAngles(arch.rotation);
            arch.position = m.GetTranslation();
        }
    } catch (const ReadFailed& e) {
        Log("Geometry::LoadVREOArches read error (%d)", e.number);
        return false;
    }
    return true;
}

bool Geometry::LoadVREOFiorelliArch(std::istream& stream, uint32_t id, uint32_t length)
{
    const char* name = id == Id::FiorelliArchUpper   ? "Geometry::LoadVREOFiorelliArchUpper"
                       : id == Id::FiorelliArchLower ? "Geometry::LoadVREOFiorelliArchLower"
                                                     : "Geometry::LoadVREOFiorelliArchPoints";
    ModelChunkReader chunk(stream, length);
    const bool read = ModelFile::ReadRecords(chunk, name, [&](Reader& r) {
        uint8_t list = 0;
        if (id == Id::FiorelliArchPoints) {
            list = r.Byte(1);
        }
        // x negated, then the file's quarter turn.
        const Math::Point p = r.RawPoint(id == Id::FiorelliArchPoints ? 2 : 1);
        const Math::Point point(-p.y, -p.x, p.z);
        if (id == Id::FiorelliArchUpper) {
            fiorelliArch.maxillaCurve.push_back(point);
        } else if (id == Id::FiorelliArchLower) {
            fiorelliArch.mandibleCurve.push_back(point);
        } else if (list < Arches::FiorelliArch::kPointListCount) {
            fiorelliArch.contactPoints[list].push_back(point);
        }
        return true;
    });
    // The teeth are laid out once their contact points are in.
    if (id == Id::FiorelliArchPoints)
        fiorelliArch.Recalculate();
    return read;
}

bool Geometry::LoadVREOArchesOffsets(std::istream& stream, uint32_t length)
{
    if (!upperArch || !lowerArch) {
        Log("Geometry::LoadVREOArchesOffsets arch objects not found");
        return false;
    }
    ModelChunkReader chunk(stream, length);
    Reader r(chunk);
    try {
        for (int i = 0; i < kToothIndices; ++i) {
            Arches::Arch& arch = i < 16 ? *upperArch : *lowerArch;
            arch.toothSpaces[i % 16] = r.Float(1 + i / 8);
        }
    } catch (const ReadFailed& e) {
        Log("Geometry::LoadVREOArchesOffsets read error (%d)", e.number);
        return false;
    }
    return true;
}

bool Geometry::LoadVREOToothGeometry(std::istream& stream, uint32_t length)
{
    ModelChunkReader chunk(stream, length);
    return ModelFile::ReadRecords(chunk, "Geometry::LoadVREOToothGeometry", [&](Reader& r) {
        const int32_t code = r.ObjectReference(1, 2);
        Math::Point centre;
        for (int i = 0; i < 7; ++i) {
            const Math::Point p = r.Point(3 + i);
            if (i == 3) {
                centre = p;
            }
        }
        if (GeometryObject* object = GetGeometryObjectOfType(code)) {
            object->GetState().rotationCentres[0] = centre;
        }
        return true;
    });
}

bool Geometry::LoadVREOToothPoints(std::istream& stream, uint32_t length)
{
    ModelChunkReader chunk(stream, length);
    Reader r(chunk);
    try {
        for (int32_t tooth = 0; tooth < kToothIndices; ++tooth) {
            Math::Point points[6];
            bool set[6] = {};
            int32_t codes[6] = {};
            for (int e = 0; e < 6; ++e) {
                points[e] = r.Point(1);
                set[e] = r.Byte(1) != 0;
                codes[e] = r.ObjectReference(1, 1);
            }
            const auto found = brackets.find(tooth);
            if (found == brackets.end()) {
                Log("Geometry::LoadVREOToothPoints tooth index %d has no bracket record: its points are skipped",
                    static_cast<int>(tooth));
                continue;
            }
            Brackets::BracketSettings& s = found->second.settings;
            for (int e = 0; e < 4; ++e) {
                s.toothPoints[e].point = points[e];
                s.toothPointSet[e] = set[e];
                s.toothPoints[e].objectType = codes[e];
            }
            for (int e = 0; e < 2; ++e) {
                s.derivedPoints[e].point = points[4 + e];
                s.frontAxisFlags[e] = set[4 + e];
                s.derivedPoints[e].objectType = codes[4 + e];
            }
            s.loadedPoints = true;
            if (Brackets::IsFirstMolar(tooth)) {
                auto* motion = new Brackets::Motion(this, tooth, 0);
                motion->settings = s;
                const auto existing = motions.find(tooth);
                if (existing != motions.end()) {
                    delete existing->second;
                    existing->second = motion;
                } else {
                    motions.emplace(tooth, motion);
                }
            }
        }
    } catch (const ReadFailed&) {
        // The chunk is read as far as it goes.
        Log("Geometry::LoadVREOToothPoints the chunk ends before its 32 blocks");
    }
    CreateToothPointMeasurements();
    CreateFrontMeasurement();
    return true;
}

bool Geometry::LoadVREOLabBrackets(std::istream& stream, uint32_t length)
{
    if (length == 0) {
        return true;
    }
    ModelChunkReader chunk(stream, length);
    Reader r(chunk);
    try {
        for (int32_t key = 0; key < kToothIndices; ++key) {
            Brackets::Bracket bracket;
            Brackets::BracketSettings& s = bracket.settings;
            s.toothIndex = key % 8 == 7 ? key - 1 : key;
            for (int i = 0; i < 4; ++i) {
                s.referenceEntries[i].point = r.Point(1 + 3 * i);
                s.referenceSet[i] = r.Byte(2 + 3 * i) != 0;
                s.referenceEntries[i].objectType = r.ObjectReference(3 + 3 * i, 3 + 3 * i);
            }
            s.param2 = r.Float(13);
            s.param1 = r.Float(14);
            s.param3 = r.Float(15);
            s.angle = r.Float(16);
            s.used = r.Byte(17) != 0;
            s.fitted = r.Byte(18) != 0;
            s.placed = r.Byte(19) != 0;
            s.spareFlag = r.Byte(20);
            s.wireValue = r.Float(21);
            s.wirePoint.point = r.Point(22);
            for (int i = 0; i < 4; ++i) {
                s.framePoints[i].point = r.Point(23 + i);
            }
            for (int i = 0; i < 4; ++i) {
                s.labPoints[i].point = r.Point(27 + i);
            }
            s.axisPoints[0].point = r.Point(31);
            s.axisPoints[1].point = r.Point(32);
            s.labInteger = r.U32(33);
            s.labFlag = r.Byte(34) != 0;
            r.Skip(36, 35);
            // The catalogue texts of the file are not kept.
            r.Skip(32, 36);
            r.Skip(32, 37);
            s.labWord = r.U32(38);
            s.GetContourAxisEnds();
            s.loadedPoints = false;
            brackets[key] = bracket;
        }
    } catch (const ReadFailed& e) {
        Log("Geometry::LoadVREOLabBrackets read error (%d)", e.number);
        return false;
    }
    return true;
}

bool Geometry::LoadVREOLabBracketsIsAxisRevert(std::istream& stream, uint32_t length)
{
    if (length == 0) {
        return true;
    }
    ModelChunkReader chunk(stream, length);
    Reader r(chunk);
    try {
        for (int32_t tooth = 0; tooth < kToothIndices; ++tooth) {
            const bool reversed = r.Byte(1) != 0;
            const auto found = brackets.find(tooth);
            if (found == brackets.end()) {
                Log("Geometry::LoadVREOLabBracketsIsAxisRevert bracket not found");
                continue;
            }
            found->second.settings.axisReversed = reversed;
        }
    } catch (const ReadFailed& e) {
        Log("Geometry::LoadVREOLabBracketsIsAxisRevert read error (%d)", e.number);
        return false;
    }
    return true;
}

bool Geometry::LoadVREOToothContours(std::istream& stream, uint32_t length)
{
    ModelChunkReader chunk(stream, length);
    Reader r(chunk);
    try {
        if (length != 0) {
            const uint32_t tooth = r.U32(1);
            const uint32_t count = r.U32(2);
            // The count is checked against the chunk before the list is made.
            if (!chunk.CanRead(count, kContourPointSize)) {
                throw ReadFailed{3};
            }
            std::unique_ptr<Contours::ToothContour> contour(new (std::nothrow) Contours::ToothContour(this));
            if (!contour) {
                Log("Geometry::LoadVREOToothContours memory error");
                return false;
            }
            const ModelFile::FaceTables& tables = modelFileFaceTables;
            for (uint32_t i = 0; i < count; ++i) {
                Math::GeometryObjectPoint point;
                point.point = r.Point(3);
                const uint32_t face = r.U32(4);
                if (face >= tables.faceTypes.size() || face >= tables.faceIndices.size()) {
                    Log("Geometry::LoadVREOToothContours chunk %u: face %u is not below %u: point skipped",
                        Id::ToothContours, static_cast<unsigned>(face),
                        static_cast<unsigned>(tables.faceTypes.size()));
                    continue;
                }
                point.objectType = static_cast<int32_t>(tables.faceTypes[face]);
                point.faceIndex = static_cast<int32_t>(tables.faceIndices[face]);
                contour->points.push_back(point);
            }
            if (tooth >= static_cast<uint32_t>(kToothIndices)) {
                Log("Geometry::LoadVREOToothContours chunk %u names tooth index %u: contour skipped",
                    Id::ToothContours, static_cast<unsigned>(tooth));
            } else if (count != 0) {
                contour->SetToothIndex(static_cast<int32_t>(tooth));
                contour->created = true;
                if (toothContours.emplace(contour->toothIndex, contour.get()).second) {
                    contour.release();
                }
            }
        }
    } catch (const ReadFailed& e) {
        Log("Geometry::LoadVREOToothContours read error (%d)", e.number);
        return false;
    }
    if (!toothContours.empty() && parameters.segmentationState != 5) {
        parameters.segmentationState = 1;
    }
    return true;
}

bool Geometry::LoadVREOArchToothOrBracketChunk(std::istream& stream, uint32_t id, uint32_t length, bool& handled)
{
    handled = true;
    switch (id) {
    case Id::Arches:
        return LoadVREOArches(stream, length);
    case Id::FiorelliArchUpper:
    case Id::FiorelliArchLower:
    case Id::FiorelliArchPoints:
        return LoadVREOFiorelliArch(stream, id, length);
    case Id::ArchesOffsets:
        return LoadVREOArchesOffsets(stream, length);
    case Id::ToothGeometry:
        return LoadVREOToothGeometry(stream, length);
    case Id::ToothPoints:
        return LoadVREOToothPoints(stream, length);
    case Id::LabBrackets:
        return LoadVREOLabBrackets(stream, length);
    case Id::LabBracketsIsAxisRevert:
        return LoadVREOLabBracketsIsAxisRevert(stream, length);
    case Id::ToothContours:
        return LoadVREOToothContours(stream, length);
    default:
        handled = false;
        return true;
    }
}

} // namespace Geometry
} // namespace Vreo
