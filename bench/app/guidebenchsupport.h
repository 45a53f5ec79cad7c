#pragma once

// What the drill and surgical guide benchmarks share: the two jaws of about a
// million triangles each, and the PDF printer a paint request writes to.

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"

#include <QPrinter>
#include <QString>

#include <algorithm>

namespace GuideBench {

constexpr uint32_t kGrid = 708; // 2 x 708 x 708 = 1,002,528 triangles a jaw

// A torus of 40 mm a jaw, the lower one below the upper one.
inline Vreo::Geometry::GeometryObject* AddTorusJaw(Vreo::Geometry::Geometry& model, bool lower)
{
    auto* object = new Vreo::Geometry::GeometryObject(&model, false);
    object->SetTypeCode(lower ? 0x10000 : 0);
    object->AddObserver(&model);
    model.objects.push_back(object);
    const MeshFixtures::Mesh torus =
        MeshFixtures::TorusGrid(kGrid, kGrid, 20.0f, 6.0f, Vreo::Math::Point(0.0f, 0.0f, lower ? -7.0f : 7.0f));
    object->CreateVertices(torus.VertexCount());
    object->CreateFaces(torus.FaceCount());
    std::copy(torus.vertices.begin(), torus.vertices.end(), object->vertices.get());
    std::copy(torus.faces.begin(), torus.faces.end(), object->faces.get());
    object->RefreshMesh();
    return object;
}

// A full-page PDF printer at screen resolution into the file.
inline void SetUpPdfPrinter(QPrinter& printer, const QString& path)
{
    printer.setFullPage(true);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

} // namespace GuideBench
