#include "app/samplestudy.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "studies/study.h"

#include <cmath>
#include <memory>

namespace Vreo {
namespace App {

namespace {

constexpr float kPi = 3.14159265358979f;

// A closed-section ridge swept along a parabolic arch: `rings` cross-sections
// of `sides` vertices, 2 * (rings - 1) * sides triangles. Sixteen bumps along
// the arch stand for the teeth; `up` is +1 for the upper jaw (crowns pointing
// down) and -1 for the lower one.
void FillArch(Geometry::GeometryObject& object, uint32_t rings, uint32_t sides, float up)
{
    object.CreateVertices(rings * sides);
    object.CreateFaces(2 * (rings - 1) * sides);
    const float halfWidth = 24.0f; // mm, half the arch width at the molars
    const float depth = 40.0f;     // mm, from the incisors back to the molars
    for (uint32_t r = 0; r < rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings - 1); // 0..1 along the arch
        const float x = (2.0f * t - 1.0f) * halfWidth;
        const float s = x / halfWidth;
        const float y = depth * (0.5f - s * s); // front at +depth/2
        // Tangent and side direction of the curve in the occlusal plane.
        const float dydx = -2.0f * depth * s / halfWidth;
        const float length = std::sqrt(1.0f + dydx * dydx);
        const float nx = -dydx / length;
        const float ny = 1.0f / length;
        const float tooth = 0.5f + 0.5f * std::cos(2.0f * kPi * 8.0f * t);
        const float height = 7.0f + 2.5f * tooth;
        const float width = 4.5f + 1.5f * std::fabs(s);
        for (uint32_t k = 0; k < sides; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides);
            const float across = width * std::cos(a);
            const float along = std::sin(a);
            // The crown side (along < 0) reaches further out than the base.
            const float vertical = along < 0.0f ? height * along : 4.0f * along;
            Geometry::MeshVertex& v = object.vertices[r * sides + k];
            v.position = Math::Point(x + nx * across, y + ny * across, up * (3.0f - vertical));
        }
    }
    uint32_t f = 0;
    for (uint32_t r = 0; r + 1 < rings; ++r) {
        for (uint32_t k = 0; k < sides; ++k) {
            const uint32_t a = r * sides + k;
            const uint32_t b = r * sides + (k + 1) % sides;
            const uint32_t c = a + sides;
            const uint32_t d = b + sides;
            const uint32_t cells[2][3] = {{a, c, b}, {b, c, d}};
            for (const auto& corners : cells) {
                Geometry::MeshFace& face = object.faces[f++];
                // The lower jaw is mirrored in z, which turns its winding.
                face.vertices[0] = corners[0];
                face.vertices[1] = up > 0.0f ? corners[1] : corners[2];
                face.vertices[2] = up > 0.0f ? corners[2] : corners[1];
                face.flags = Geometry::MeshFace::kSmooth;
            }
        }
    }
}

void AddArch(Geometry::Geometry& model, int32_t code, const wchar_t* name, const float* colour, float up,
             uint32_t triangles)
{
    const uint32_t sides = 96;
    const uint32_t rings = std::max<uint32_t>(8, triangles / (2 * sides) + 1);
    auto* object = new Geometry::GeometryObject(&model, false);
    object->SetTypeCode(code);
    object->AddObserver(&model);
    object->SetNameNoHistory(name);
    object->GetState().color = Math::Color(colour[0], colour[1], colour[2], 1.0f);
    FillArch(*object, rings, sides, up);
    model.objects.push_back(object);
}

} // namespace

bool WriteSampleStudy(const std::wstring& path, uint32_t trianglesPerArch)
{
    Studies::Study study(false);
    auto model = std::make_shared<Geometry::Geometry>(&study);
    model->SetGeometryName(L"Sample");
    study.ObserveGeometry(model);
    study.AddGeometry(model);
    AddArch(*model, 0x0, L"Maxilla", kSampleUpperColor, 1.0f, trianglesPerArch);
    AddArch(*model, 0x10000, L"Mandible", kSampleLowerColor, -1.0f, trianglesPerArch);
    study.SetSaveFile(path, nullptr, true);
    return study.Save();
}

} // namespace App
} // namespace Vreo
