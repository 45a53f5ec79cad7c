// The sample arches as the views meet them: objects with their extent, of a
// jaw's size.
#include "app/samplestudy.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"

#include <gtest/gtest.h>

#include <algorithm>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Box;
using Vreo::Math::Point;

TEST(SampleArches, EachJawCarriesTheBoxOfItsVerticesAndIsAJawWide)
{
    Geometry model(nullptr);
    Vreo::App::AddSampleArches(model, 20000);
    ASSERT_EQ(model.objects.size(), 2u);
    for (const GeometryObject* jaw : model.objects) {
        ASSERT_GT(jaw->vertexCount, 0u);
        Point lo = jaw->vertices[0].position;
        Point hi = lo;
        for (uint32_t i = 1; i < jaw->vertexCount; ++i) {
            const Point& p = jaw->vertices[i].position;
            lo = Point(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
            hi = Point(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
        }
        const Box box = jaw->GetBoundBox();
        EXPECT_FLOAT_EQ(box.min.x, lo.x);
        EXPECT_FLOAT_EQ(box.min.y, lo.y);
        EXPECT_FLOAT_EQ(box.min.z, lo.z);
        EXPECT_FLOAT_EQ(box.max.x, hi.x);
        EXPECT_FLOAT_EQ(box.max.y, hi.y);
        EXPECT_FLOAT_EQ(box.max.z, hi.z);
        // Millimetres: a jaw some 60 to 100 mm across with its base, 10 to 25 mm high.
        EXPECT_GT(hi.x - lo.x, 60.0f);
        EXPECT_LT(hi.x - lo.x, 100.0f);
        EXPECT_GT(hi.z - lo.z, 10.0f);
        EXPECT_LT(hi.z - lo.z, 25.0f);
    }
}
