// Test scans in the frames real scanners give: the sample arches turned so
// that y is up, or far from the origin and tilted, as a pair or one jaw
// alone, with gums and a closed base or as the open band of a scan.
#pragma once

#include "app/samplestudy/samplestudy.h"
#include "math/matrix.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
} // namespace Vreo

namespace FramedScans {

enum class Frame
{
    kProgram, // as the program expects: z up, incisors towards -y
    kYUp, // y up, the incisors towards +z
    kFarTilted // 150 mm from the origin, turned 15 degrees about x and 8 about y
};

enum class Jaws
{
    kBoth,
    kUpperOnly,
    kLowerOnly
};

// The matrix that takes the program's frame to the scan's.
Vreo::Math::Matrix FrameMatrix(Frame frame);

// The sample arches (about `triangles` a jaw, gums on a closed base unless
// open) appended to the model in the frame, with what the generator knows of
// their crowns turned with them. With one jaw only, the other's object is
// dropped (its teeth stay in the result but have no object).
Vreo::App::SampleArches AddFramedArches(Vreo::Geometry::Geometry& model, Frame frame, Jaws jaws = Jaws::kBoth,
                                        uint32_t triangles = 5000, bool open = false);

// What the generator knows of the jaw's crowns (their picks, tips, bases and
// the points of their brackets) moved by the matrix.
void TurnJaw(Vreo::App::SampleJaw& jaw, const Vreo::Math::Matrix& m);

// The tips of the jaw's two last molars (the patient's left, then right,
// as the program's frame sees them) and of its front incisor between them,
// in the scan's frame: three points on the occlusal surface for a plane.
std::vector<Vreo::Math::Point> OcclusalTips(const Vreo::App::SampleJaw& jaw, Frame frame);

// The pair written as the binary STL files "upper.stl" and "lower.stl" in the
// folder; false when a file cannot be written.
struct ScanFiles
{
    QString upper, lower;
};
bool WriteFramedScans(const QString& folder, Frame frame, ScanFiles& files, uint32_t triangles = 5000);

} // namespace FramedScans
