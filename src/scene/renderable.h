#pragma once

#include "scene/meshface.h"
#include "scene/meshtexturecoordinates.h"
#include "scene/meshvertex.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Utils {
class Progress;
}
namespace Geometry {

// The triangle mesh of a 3D object: vertex, face and per-face texture
// coordinate arrays, a texture image with its OpenGL name, and the file the
// mesh is exported to. Owns all of them.
class Renderable
{
public:
    Renderable();
    virtual ~Renderable();

    Renderable(const Renderable&) = delete;
    Renderable& operator=(const Renderable&) = delete;

    // Writes the mesh as binary STL (little-endian: 80 zero bytes, the facet
    // count, 50 bytes a facet with the stored face normal and the untransformed
    // corner positions) to stlFileName. The file is written beside the target
    // and replaces it only when complete; on any failure the old file stays,
    // the failure is logged and the result is false. Progress (may be null)
    // gets the range 0..faces/1000 and a value every 1000 facets.
    // May run on a worker thread; the arrays must not change meanwhile.
    virtual bool ExportToSTL(Utils::Progress* progress);
    // 0 here; 1 or 2 for the drill-guide kinds of mesh objects.
    virtual int GetRenderKind() const;
    // 0 here; a mesh object answers its type code.
    virtual int GetTypeCode() const;
    // The matrix the mesh is drawn with.
    virtual Math::Matrix GetRenderMatrix() const = 0;

    // Each replaces its array by count default records and stores the count;
    // 0 releases the array. When the memory cannot be had or the size does
    // not fit in 32 bits: logged, false, and the old array and count stay.
    bool CreateVertices(uint32_t count);
    bool CreateFaces(uint32_t count);
    bool CreateTextureCooridnates(uint32_t count);

    // Loads the image file, converts it to RGBA8888 and uploads it; a file
    // that does not load changes nothing. Needs a current OpenGL context.
    void LoadTexture(const std::wstring& path);
    // Keeps the image as RGBA8888 and uploads it. Needs a current context.
    void SetTexture(const QImage& image);
    // Replaces the texture by the image (linear filtering); an OpenGL error is
    // only logged. Needs a current context.
    void UploadTexture();
    // Keeps the image as RGBA8888 with the encoded bytes it was decoded from (kept
    // to be stored again as they are); uploads it when a context is current, else
    // the next draw does.
    void SetTextureImage(const QImage& image, std::vector<uint8_t> encoded);
    // The bytes of a texture read from a file; empty once the texture was set otherwise.
    const std::vector<uint8_t>& GetTextureBytes() const { return textureBytes; }

    // Intersects the ray through (x, y) of the picking coordinates (from z 0
    // to z 1) with every face under `matrix` (model to picking coordinates).
    // depth: in the nearest depth accepted so far, out the depth of the hit.
    // A face is taken when its hit is nearer than depth and the predicate
    // (given the hit in picking coordinates) accepts it; the hit point goes
    // into hit.point in model coordinates and the face into hit.faceIndex
    // (objectType is left alone). True when some face was taken.
    bool RayIntersect(float x, float y, float& depth, const Math::Matrix& matrix, Math::GeometryObjectPoint& hit,
                      const std::function<bool(const Math::Point&)>& predicate) const;

    bool HasTextureCoordinates() const { return textureCoordinateCount != 0 && textureCoordinates != nullptr; }
    const QImage& GetImage() const { return image; }
    uint32_t GetTexture() const { return texture; }

    uint32_t vertexCount = 0;
    uint32_t faceCount = 0;
    uint32_t textureCoordinateCount = 0; // one record per face when present
    std::unique_ptr<MeshVertex[]> vertices;
    std::unique_ptr<MeshFace[]> faces;
    std::unique_ptr<MeshTextureCoordinates[]> textureCoordinates;
    // Target of ExportToSTL; the owner sets it before an export.
    std::wstring stlFileName;

protected:
    QImage image;         // the texture source, RGBA8888
    uint32_t texture = 0; // OpenGL texture name, 0 when none
    std::vector<uint8_t> textureBytes;
};

} // namespace Geometry
} // namespace Vreo
