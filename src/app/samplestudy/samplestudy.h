#pragma once

#include "geometry/brackets/bracket.h"
#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace App {

// The sample study: one model with an upper and a lower dental arch of about
// `trianglesPerArch` triangles each with their crowns' bracket records (see
// AddSampleArchesWithBrackets), written through the study writer. False when
// the file cannot be written.
bool WriteSampleStudy(const std::wstring& path, uint32_t trianglesPerArch = 300000);

// The sample arches as an intraoral scan gives them: per jaw a binary STL
// file (kSampleScanFiles in the folder) of the band of gum and crowns round
// the arch, no base, one open border round it; about `trianglesPerArch`
// triangles each. False when a file cannot be written.
bool WriteSampleScan(const std::wstring& folder, uint32_t trianglesPerArch = 300000);
constexpr const wchar_t* kSampleScanFiles[2] = {L"maxilla.stl", L"mandible.stl"};

// The colours of the two arches.
constexpr float kSampleUpperColor[3] = {0.93f, 0.86f, 0.72f};
constexpr float kSampleLowerColor[3] = {0.86f, 0.80f, 0.66f};

// What the generator knows of one crown.
struct SampleTooth
{
    int32_t toothIndex = 0; // 0..31
    // 10 points on the crease where the crown meets the gum, in order
    // around it, each on its face.
    std::vector<Math::GeometryObjectPoint> picks;
    // Four reference points on the crown (0, 1 the mesio-distal width at
    // the contacts, 2 and 3 the lingual and the buccal point on the crease)
    // and tooth points giving a ready axis, tooth point 0 the lingual one.
    Brackets::Bracket bracket;
    double area = 0.0;   // of the faces of the crown, mm2
    double volume = 0.0; // between the crown and the gum under it, mm3
    Math::Point tip;     // the crown's top, on its axis
    Math::Point base;    // the crown's centre on the gum
};

// One jaw: its object's type code, each face's tooth index (-1 gum and
// base) and its 14 crowns (FDI 11-17, 21-27 or 31-37, 41-47).
struct SampleJaw
{
    int32_t typeCode = 0;
    std::vector<int32_t> faceTooth;
    std::vector<SampleTooth> teeth;
};

struct SampleArches
{
    SampleJaw upper;
    SampleJaw lower;
};

// Appends the two jaw objects to the model: per jaw a gum ridge along a
// parabolic arch on a closed base, with 14 crowns of typical widths on it,
// neighbours touching, each meeting the gum in a crease; the crowns of the
// upper jaw point down onto those of the lower. Faces are wound as an
// imported scan is (normals into the material). About trianglesPerArch
// triangles a jaw; the seed jitters the heights. Open: no base, only the
// band round the arch (the scan of WriteSampleScan). The brackets are
// returned, not put into the model.
SampleArches AddSampleArches(Geometry::Geometry& model, uint32_t trianglesPerArch, uint32_t seed = 1,
                             bool open = false);

// AddSampleArches with each crown's bracket record put into the model (its
// owner): the sample study, and the tests and benchmarks that place on it.
SampleArches AddSampleArchesWithBrackets(Geometry::Geometry& model, uint32_t trianglesPerArch, uint32_t seed = 1);

} // namespace App
} // namespace Vreo
