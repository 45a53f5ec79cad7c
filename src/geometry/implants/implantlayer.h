#pragma once

#include "scene/renderable.h"
#include "math/box.h"
#include "math/matrix.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class GeometryObject;
}
namespace OpenGL {
class VertexBuffer;
}
namespace Implants {

// One coaxial part of an implant (body, abutment, sleeve, ...): a surface of
// revolution from a radius/height profile, hanging down from z = -offset,
// or a ready-made attached mesh. Lengths in millimetres, angles in degrees.
// The bodies live in the geometry library (geometry/geometry_implants_layer.cpp).
class ImplantLayer : public Geometry::Renderable
{
public:
    ImplantLayer();
    ~ImplantLayer() override;

    void GetRenderMatrix(Math::Matrix& out) const { out = renderMatrix; }
    Math::Matrix GetRenderMatrix() const override { return renderMatrix; }
    // Copies the profile, flags and attached mesh bytes; keeps this layer's
    // ring count, start angle, box, mesh and buffers.
    virtual void CopyFrom(const ImplantLayer& source);

    void SetStartAngle(double angle) { startAngle = angle; }
    // Clamped to 10..360, an odd count lowered by one.
    void SetRingCount(int count);
    int GetRingCount() const { return ringCount; }
    double GetStartAngle() const { return startAngle; }
    // Makes the layer a tube of that outer radius.
    void SetFixedOuterRadius(double radius);
    // Replaces the heights and sets the segment count; the radii stay.
    void SetHeights(const std::vector<double>& values);
    void SetRadii(const std::vector<double>& values) { radii = values; }
    void MarkGenerated() { generated = true; }
    bool IsGenerated() const { return generated; }
    double GetHeight() const;
    double GetMaxRadius() const;
    double GetTopRadius() const { return radii.empty() ? 0.0 : radii.front(); }

    // The profile a mesh is made from: the segment count and radii match the
    // heights and every length is finite and at most kLengthLimit.
    bool HasValidProfile() const;
    // Rebuilds the mesh from the profile; false for an invalid profile or
    // when the arrays cannot be made (logged).
    bool GenerateMesh();
    bool CreateVertices(uint32_t count);
    bool CreateFaces(uint32_t count);
    void ComputeNormals();
    void UpdateBox();
    const Math::Box& GetBox() const { return box; }

    // Built from the attached mesh bytes on first call; null without bytes.
    Geometry::GeometryObject* GetAttachedMesh();
    void SetAttachedMeshBytes(std::vector<uint8_t> bytes) { attachedMeshBytes = std::move(bytes); }
    const std::vector<uint8_t>& GetAttachedMeshBytes() const { return attachedMeshBytes; }

    // Need a current OpenGL context.
    void BuildVertexBuffer();
    void Draw();
    bool HasVertexBuffer() const { return vertexBuffer != nullptr; }

    uint32_t GetVertexCount() const { return vertexCount; }
    uint32_t GetFaceCount() const { return faceCount; }

    static constexpr double kLengthLimit = 100.0;

    uint32_t segmentCount = 0;
    double offset = 0.0;
    std::vector<double> radii;   // segment count + 1, top first
    std::vector<double> heights; // segment count, top first
    double topSegmentAngle = 0.0;
    double rotation = 0.0; // about z
    double fixedOuterRadius = 0.0;
    bool hasFixedOuterRadius = false;
    std::wstring fileName;

protected:
    void ReleaseVertexBuffer();

    std::unique_ptr<Geometry::GeometryObject> attachedMesh;
    double startAngle = 0.0;
    int ringCount = 40;
    bool generated = false;
    Math::Box box;
    std::unique_ptr<OpenGL::VertexBuffer> vertexBuffer;
    std::vector<uint8_t> attachedMeshBytes;
    Math::Matrix renderMatrix;
};

// The guiding cylinder (key 9), drawn twice, twin distance apart, when twin.
class GuidingLayer : public ImplantLayer
{
public:
    GuidingLayer() = default;
    ~GuidingLayer() override = default;
    void CopyFrom(const ImplantLayer& source) override;

    bool twin = false;
    float twinDistance = 14.5f;
};

} // namespace Implants
} // namespace Vreo
