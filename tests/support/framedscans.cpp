#include "support/framedscans.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"

#include <QDir>

#include <algorithm>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace FramedScans {

Matrix FrameMatrix(Frame frame)
{
    Matrix m;
    switch (frame) {
    case Frame::kProgram:
        break;
    case Frame::kYUp:
        // z -> y, y -> -z
        m.RotateX(-90.0f);
        break;
    case Frame::kFarTilted:
        m.Translate(150.0f, 40.0f, -30.0f);
        m.RotateX(15.0f);
        m.RotateY(-8.0f);
        break;
    }
    return m;
}

void TurnJaw(Vreo::App::SampleJaw& jaw, const Matrix& m)
{
    for (Vreo::App::SampleTooth& tooth : jaw.teeth) {
        for (Vreo::Math::GeometryObjectPoint& pick : tooth.picks)
            pick.point = pick.point.Transform(m);
        tooth.tip = tooth.tip.Transform(m);
        tooth.base = tooth.base.Transform(m);
        Vreo::Brackets::BracketSettings& s = tooth.bracket.settings;
        for (auto* points : {s.referenceEntries, s.toothPoints, s.placementPoints, s.framePoints, s.labPoints}) {
            for (int i = 0; i < 4; ++i)
                points[i].point = points[i].point.Transform(m);
        }
        for (auto* points : {s.derivedPoints, s.axisPoints}) {
            for (int i = 0; i < 2; ++i)
                points[i].point = points[i].point.Transform(m);
        }
    }
}

Vreo::App::SampleArches AddFramedArches(Geometry& model, Frame frame, Jaws jaws, uint32_t triangles, bool open)
{
    const size_t first = model.objects.size();
    Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, triangles, 1, open);
    const Matrix m = FrameMatrix(frame);
    for (size_t i = first; i < model.objects.size(); ++i) {
        GeometryObject* object = model.objects[i];
        for (uint32_t v = 0; v < object->vertexCount; ++v)
            object->vertices[v].position = object->vertices[v].position.Transform(m);
        object->CalculateNormals();
        object->ResetBoundBox();
    }
    TurnJaw(arches.upper, m);
    TurnJaw(arches.lower, m);
    if (jaws != Jaws::kBoth) {
        const int32_t dropped = jaws == Jaws::kUpperOnly ? arches.lower.typeCode : arches.upper.typeCode;
        for (auto it = model.objects.begin() + static_cast<std::ptrdiff_t>(first); it != model.objects.end(); ++it) {
            if ((*it)->GetTypeCode() == dropped) {
                GeometryObject* object = *it;
                model.objects.erase(it);
                if (object->Release())
                    delete object;
                break;
            }
        }
    }
    return arches;
}

std::vector<Vreo::Math::Point> OcclusalTips(const Vreo::App::SampleJaw& jaw, Frame frame)
{
    Vreo::Math::Matrix toProgram = FrameMatrix(frame);
    toProgram.Invert();
    const Vreo::App::SampleTooth *front = nullptr, *left = nullptr, *right = nullptr;
    for (const Vreo::App::SampleTooth& tooth : jaw.teeth) {
        const Vreo::Math::Point p = tooth.tip.Transform(toProgram);
        if (front == nullptr || p.y < front->tip.Transform(toProgram).y)
            front = &tooth;
        const Vreo::App::SampleTooth*& side = p.x < 0.0f ? left : right;
        if (side == nullptr || p.y > side->tip.Transform(toProgram).y)
            side = &tooth;
    }
    std::vector<Vreo::Math::Point> tips;
    for (const Vreo::App::SampleTooth* tooth : {left, front, right}) {
        if (tooth != nullptr)
            tips.push_back(tooth->tip);
    }
    return tips;
}

bool WriteFramedScans(const QString& folder, Frame frame, ScanFiles& files, uint32_t triangles)
{
    Geometry model(nullptr);
    AddFramedArches(model, frame, Jaws::kBoth, triangles, false);
    const QDir dir(folder);
    files.upper = dir.filePath(QStringLiteral("upper.stl"));
    files.lower = dir.filePath(QStringLiteral("lower.stl"));
    return model.objects.size() == 2 && model.objects[0]->SaveAsSTL(files.upper.toStdWString()) &&
           model.objects[1]->SaveAsSTL(files.lower.toStdWString());
}

} // namespace FramedScans
