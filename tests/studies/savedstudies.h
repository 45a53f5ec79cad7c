#pragma once

// Studies built in memory for the saving tests, and the file helpers those tests share:
// reading a file whole, listing a folder, a progress that records its calls.

#include "geometry/documentfixtures.h"
#include "support/recordingprogress.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "studies/study.h"
#include "utils/progress.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace StudyTest {

inline std::string ReadBytes(const QString& path)
{
    std::ifstream in(QFile::encodeName(path).constData(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const QString& path, const std::string& bytes)
{
    std::ofstream out(QFile::encodeName(path).constData(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names of the files of a folder, sorted.
inline QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A new model of the study, observed by it and appended to its list.
inline Vreo::Geometry::Geometry& AddModel(Vreo::Studies::Study& study, const std::wstring& name)
{
    auto model = std::make_shared<Vreo::Geometry::Geometry>(&study);
    model->SetGeometryName(name);
    study.ObserveGeometry(model);
    study.AddGeometry(model);
    return *model;
}

// A grid of (n + 1) x (n + 1) vertices and 2 n^2 triangles, slightly bent so that the
// coordinates do not repeat; `seed` varies positions and face bytes between objects.
inline void FillGrid(Vreo::Geometry::GeometryObject& object, uint32_t n, float seed)
{
    const uint32_t side = n + 1;
    object.CreateVertices(side * side);
    object.CreateFaces(2 * n * n);
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t x = 0; x < side; ++x) {
            const float fx = static_cast<float>(x) * 0.25f;
            const float fy = static_cast<float>(y) * 0.25f;
            object.vertices[y * side + x].position =
                Vreo::Math::Point(fx + seed, fy - seed, 0.01f * fx * fy + seed * 0.5f);
        }
    }
    uint32_t f = 0;
    for (uint32_t y = 0; y < n; ++y) {
        for (uint32_t x = 0; x < n; ++x) {
            const uint32_t a = y * side + x;
            const uint32_t cell[2][3] = {{a, a + 1, a + side + 1}, {a, a + side + 1, a + side}};
            for (const auto& corners : cell) {
                Vreo::Geometry::MeshFace& face = object.faces[f];
                face.vertices[0] = corners[0];
                face.vertices[1] = corners[1];
                face.vertices[2] = corners[2];
                face.flags = static_cast<uint8_t>((f % 7 == 0 ? 4 : 0) | 1);
                face.region = static_cast<uint8_t>(f % 5);
                ++f;
            }
        }
    }
}

// A mesh object with a name, colour, placement and a grid mesh of 2 n^2 faces.
inline Vreo::Geometry::GeometryObject& AddMeshObject(Vreo::Geometry::Geometry& model, int32_t code,
                                                     const std::wstring& name, uint32_t n, float seed,
                                                     int32_t groupId = -1)
{
    Vreo::Geometry::GeometryObject& object = *DocumentTest::AddObject(model, code, groupId);
    object.SetNameNoHistory(name);
    Vreo::Geometry::GeometryObjectState& state = object.GetState();
    state.color = Vreo::Math::Color(0.2f, 0.4f, 0.6f, 1.0f);
    state.movementMatrix.m[12] = seed;
    state.movementMatrix.m[13] = -2.5f;
    state.rotationCentres[0] = Vreo::Math::Point(seed, 1.0f, 2.0f);
    state.followsIndirectMatrix = code >= 0x10000;
    if (n > 0) {
        FillGrid(object, n, seed);
    }
    return object;
}

// A study of `models` models; model i holds i + 1 objects of grid size n and one group,
// with values that differ from the defaults of a new model.
inline std::unique_ptr<Vreo::Studies::Study> SampleStudy(int models, uint32_t n = 4)
{
    auto study = std::make_unique<Vreo::Studies::Study>(false);
    for (int i = 0; i < models; ++i) {
        Vreo::Geometry::Geometry& model = AddModel(*study, L"Model " + std::to_wstring(i + 1));
        model.SetGeometryDescription(L"scan " + std::to_wstring(i));
        model.parameters.protrusion = 0.25f * static_cast<float>(i + 1);
        model.parameters.condyleMode = 2;
        model.parameters.sideXRayIndex = i;
        model.parameters.frontXRayPlacement[0] = 3.0f;
        Vreo::Geometry::GeometryGroup& group = *DocumentTest::AddGroup(model, 100 + i);
        group.GetState().name = L"Group " + std::to_wstring(i);
        group.GetState().locked = true;
        for (int k = 0; k <= i; ++k) {
            AddMeshObject(model, k == 0 ? 0x10000 : 0x1100 + k, L"Object " + std::to_wstring(k), n,
                          static_cast<float>(i * 10 + k), k == 1 ? 100 + i : -1);
        }
    }
    study->SetModified();
    return study;
}

// The chunk ids a save writes for every object (from its object chunk on), for every model
// from its GEOMETRY chunk to its objects put aside by the segmentation, and after those.
inline const std::vector<uint32_t>& ObjectChunkIds()
{
    static const std::vector<uint32_t> ids = {0x311, 0x340, 0xE31, 0x350};
    return ids;
}
inline const std::vector<uint32_t>& ModelValueChunkIds()
{
    static const std::vector<uint32_t> ids = {0x303, 0x4C0, 0x1A00, 0x1B00, 0x4D0, 0x700, 0x710,  0x720,
                                              0x800, 0x960, 0x630,  0x640,  0xD00, 0xD10, 0xD20,  0xD30,
                                              0xA00, 0xA10, 0xB00,  0xE00,  0xE10, 0x1011, 0x1600};
    return ids;
}
inline const std::vector<uint32_t>& ModelEndChunkIds()
{
    static const std::vector<uint32_t> ids = {0x1850, 0x1810, 0x1860, 0x1B41, 0x2100, 0x2000, 0x2300,
                                              0x2400, 0x2450, 0x2500, 0x2501, 0x2511, 0x2506, 0x2504};
    return ids;
}

using TestSupport::RecordingProgress;

} // namespace StudyTest
