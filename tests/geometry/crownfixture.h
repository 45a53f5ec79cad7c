#pragma once
// A crown with a bracket record and an attachment on it, for the tests of
// the attachment fitting and drag: lingual face, incisal strip and a
// proclined labial face curved mesio-distally, wound as an imported scan
// (normals into the material).

#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "platform/quillet/quillet.h"

#include <cmath>
#include <utility>
#include <vector>

namespace CrownFixture {

using ObjectTestSupport::SetCube;
using ObjectTestSupport::SetMesh;
using Vreo::Brackets::Bracket;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

constexpr int32_t kToothCode = 0x0B00; // FDI 11, tooth index 0
constexpr int kShape = 3;
constexpr int kSize = 1;

// The labial face of the crown: proclined (the incisal edge 1.5 mm further
// out) and curved mesio-distally with radius 8 about x = 0.
inline float Labial(float x, float z)
{
    return 10.0f + 0.15f * (10.0f - z) - (8.0f - std::sqrt(64.0f - x * x));
}

inline float Lingual(float, float z)
{
    return 7.0f + 0.1f * z;
}

// The outward unit normal of the labial face.
inline Point LabialNormal(float x, float)
{
    Point n(x / std::sqrt(64.0f - x * x), 1.0f, 0.15f);
    n.Normalize();
    return n;
}

// A crown open at the gingiva (z = 10): lingual face, incisal strip (z = 0)
// and labial face, x from -4.25 to 4.25, normals into the material.
inline void MakeCrown(GeometryObject& tooth)
{
    std::vector<Point> positions;
    std::vector<std::vector<uint32_t>> faces;
    const int columns = 18; // no vertex on the mid-plane x = 0
    const auto x = [](int i) { return -4.25f + 0.5f * static_cast<float>(i); };
    // Rows from the lingual cervical end over the edge to the labial one.
    std::vector<std::pair<float, int>> rows; // z or strip position, face kind
    for (int k = 20; k >= 0; --k)
        rows.emplace_back(0.5f * static_cast<float>(k), 0);
    for (int k = 1; k < 4; ++k)
        rows.emplace_back(0.25f * static_cast<float>(k), 1);
    for (int k = 0; k <= 20; ++k)
        rows.emplace_back(0.5f * static_cast<float>(k), 2);
    for (const auto& row : rows) {
        for (int i = 0; i < columns; ++i) {
            const float px = x(i);
            if (row.second == 0)
                positions.emplace_back(px, Lingual(px, row.first), row.first);
            else if (row.second == 2)
                positions.emplace_back(px, Labial(px, row.first), row.first);
            else
                positions.emplace_back(px, Lingual(px, 0) + row.first * (Labial(px, 0) - Lingual(px, 0)), 0.0f);
        }
    }
    const auto outward = [](const Point& p) {
        if (p.z < 0.01f)
            return Point(0, 0, -1);
        return p.y > 9.0f ? Point(0, 1, 0) : Point(0, -1, 0);
    };
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int i = 0; i + 1 < columns; ++i) {
            const uint32_t a = static_cast<uint32_t>(r * columns + i);
            const uint32_t b = a + 1;
            const uint32_t c = a + columns;
            const uint32_t d = c + 1;
            for (std::vector<uint32_t> f : {std::vector<uint32_t>{a, b, d}, std::vector<uint32_t>{a, d, c}}) {
                const Point n = (positions[f[1]] - positions[f[0]]).Cross(positions[f[2]] - positions[f[0]]);
                const Point mid = (positions[f[0]] + positions[f[1]] + positions[f[2]]) * (1.0f / 3.0f);
                if (n.Dot(outward(mid)) < 0.0f)
                    std::swap(f[1], f[2]);
                faces.push_back(f);
            }
        }
    }
    // Wound outwards, then mirrored in x as the importers mirror a scan: the
    // same surface (it is symmetric in x), its normals into the material.
    for (Point& p : positions)
        p.x = -p.x;
    SetMesh(tooth, positions, faces);
    tooth.RefreshMesh();
}

// Looks at the labial face from the front: view x = model x, view y = model
// z, depth from y.
inline Matrix FrontView()
{
    Matrix view;
    for (double& v : view.m)
        v = 0.0;
    view.m[0] = 1.0;   // x -> x
    view.m[9] = 1.0;   // z -> y
    view.m[6] = -0.01; // y -> depth
    view.m[15] = 1.0;
    return view;
}

// Signed distance of a point from the labial face along its normal (negative inside).
inline float AboveLabial(const Point& p)
{
    return (p.y - Labial(p.x, p.z)) * LabialNormal(p.x, p.z).y;
}

// The four feet of the attachment of the installed library, in its own coordinates.
inline std::vector<Point> AttachmentFeet()
{
    return {Point(1, -1.5f, -1), Point(1, 1.5f, -1), Point(1, 1.5f, 1), Point(1, -1.5f, 1)};
}

// Installs the attachment library of shape kShape whose size kSize (its second
// size) has the feet.
inline void InstallAttachments()
{
    Vreo::Platform::Quillet::AttachmentLibrary library;
    library.number = kShape;
    library.sizes = {kSize + 4, kSize};
    library.names = {"a", "b"};
    library.attachments.resize(2);
    for (const Point& p : AttachmentFeet())
        library.attachments[kSize].criticalPoints.insert(library.attachments[kSize].criticalPoints.end(),
                                                         {p.x, p.y, p.z});
    Vreo::Platform::Quillet::InstalledAttachmentLibraries().push_back(library);
}

inline GeometryObject* AddToModel(Vreo::Geometry::Geometry& model, int32_t code)
{
    auto* object = new GeometryObject(&model, false);
    object->SetTypeCode(code);
    object->AddObserver(&model);
    model.objects.push_back(object);
    return object;
}

// The crown (tooth 11) with its bracket record (no derived axis) and an
// attachment fitted on it at the mesio-distal fraction, selected, with the
// manipulation on. Returns the attachment.
inline GeometryObject* AddAttachedCrown(Vreo::Geometry::Geometry& model, float fraction, GeometryObject*& tooth)
{
    tooth = AddToModel(model, kToothCode);
    MakeCrown(*tooth);
    Bracket& record = model.brackets[0];
    record.settings.toothIndex = 0;
    record.settings.used = true;
    record.settings.referenceEntries[0].point = Point(-4, Labial(-4, 5), 5);
    record.settings.referenceEntries[1].point = Point(4, Labial(4, 5), 5);
    record.settings.referenceEntries[2].point = Point(0, Labial(0, 10), 10);
    record.settings.referenceEntries[3].point = Point(0, Labial(0, 0), 0);
    for (bool& set : record.settings.referenceSet)
        set = true;
    record.settings.param2 = fraction;
    record.settings.param1 = 0.5f;
    // The profile runs from its edge point over the incisal strip onto the labial face.
    record.settings.param3 = 13.0f;

    GeometryObject* attachment = AddToModel(model, -(10 * kToothCode) - 1);
    SetCube(*attachment, Point(-0.5f, -0.5f, -0.5f));
    attachment->RefreshMesh();
    attachment->SetReferenceObject(attachment->GetTypeCode(), tooth);
    attachment->GetState().attachmentKind = 1;
    model.PlaceAttachmentOnTooth(tooth, attachment, true, true, false);
    Bracket& own = attachment->GetState().attachmentRecord;
    own.settings.libraryId = kShape;
    own.settings.bracketNr = kSize;
    model.PlaceAttachmentOnTooth(tooth, attachment, false, true, false);
    model.parameters.objectSelectionMode = true;
    model.parameters.selectedObjectId = attachment->GetTypeCode();
    model.parameters.manipulationModes[0] = true;
    return attachment;
}

// Where the attachment's frame puts its feet, and their centre.
inline std::vector<Point> PlacedFeet(const GeometryObject& attachment)
{
    const Matrix frame = attachment.GetState().attachmentRecord.GetBracketFrameMatrix();
    std::vector<Point> feet;
    for (const Point& c : AttachmentFeet())
        feet.push_back(c.Transform(frame));
    return feet;
}

inline Point FeetCentre(const GeometryObject& attachment)
{
    Point sum;
    for (const Point& p : PlacedFeet(attachment))
        sum = sum + p * 0.25f;
    return sum;
}

// The attachment's handles at the centre of its feet: the cross arrow along x.
inline Point ShowHandles(GeometryObject& attachment)
{
    const Point centre = FeetCentre(attachment);
    attachment.GetState().rotationCentres[0] = centre;
    attachment.GetState().centreIndex = 0;
    attachment.axes.sagittal = Point(5, 0, 0);
    attachment.axes.axial = Point(0, 0, 5);
    attachment.axes.coronal = Point(0, 5, 0);
    return centre;
}

} // namespace CrownFixture
