#pragma once

// Helpers of the set-up tests: unit cube teeth with their records, tooth
// widths and a straight upper wire.

#include "geometry/arches/archmaxilla.h"
#include "geometry/brackets/bracket.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "math/matrix.h"
#include "math/point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace DocumentTest {

// A unit cube tooth over x in [left, left + 1] and its record (no ready
// axis): width points on its two x faces, the side points on the plane
// between, a long axis along z.
inline Vreo::Geometry::GeometryObject* AddCubeTooth(Vreo::Geometry::Geometry& document, int32_t index, float left)
{
    using Vreo::Math::Point;
    Vreo::Geometry::GeometryObject* object = AddObject(document, Vreo::Geometry::Geometry::GetObjectTypeOfTooth(index));
    ObjectTestSupport::SetCube(*object, Point(left, 0, 0), 1.0f);
    object->RefreshMesh();
    Vreo::Brackets::Bracket& record = document.brackets[index];
    record.settings.toothIndex = index;
    record.settings.bracketNr = index;
    const Point points[4] = {Point(left + 1, 0.5f, 0.5f), Point(left, 0.5f, 0.5f), Point(left + 0.5f, 0, 0),
                             Point(left + 0.5f, 1, 0)};
    for (int i = 0; i < 4; ++i) {
        record.settings.referenceEntries[i].point = points[i];
        record.settings.referenceSet[i] = true;
    }
    record.settings.derivedPoints[0].point = Point(left + 0.5f, 0.5f, 1.0f);
    record.settings.derivedPoints[1].point = Point(left + 0.5f, 0.5f, 0.0f);
    return object;
}

// The tooth's width measurement (key: its tooth index) of the width, in
// place of the one it had.
inline void SetToothWidth(Vreo::Geometry::Geometry& document, int32_t index, float width)
{
    auto* measurement = new Vreo::Measurements::PointToPointMeasurement(&document, 0);
    measurement->data.points[1].point = Vreo::Math::Point(0, width, 0);
    measurement->data.picked[0] = measurement->data.picked[1] = true;
    delete document.toothMeasurements[index];
    document.toothMeasurements[index] = measurement;
}

// A straight upper wire along x, 60 mm long once the arch's scale of 2
// along x is applied: its centre is the origin.
inline void SetStraightUpperWire(Vreo::Geometry::Geometry& document)
{
    using Vreo::Math::Point;
    document.upperArch = std::make_unique<Vreo::Arches::ArchMaxilla>(nullptr);
    document.upperArch->shapes.clear();
    Vreo::Arches::ArchShape shape;
    shape.points = {Point(-15, 0, 0), Point(0, 0, 0), Point(15, 0, 0)};
    document.upperArch->shapes.push_back(shape);
    document.upperArch->currentShape = 0;
    document.upperArch->scale = Point(2, 1, 1);
}

// Each element of actual within tolerance of expected.
inline void ExpectSameMatrix(const Vreo::Math::Matrix& expected, const Vreo::Math::Matrix& actual,
                             double tolerance = 1e-5)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(expected.m[i], actual.m[i], tolerance) << "element " << i;
}

} // namespace DocumentTest
