// The bound-box neighbours of a tooth against Box::Intersects of each pair,
// on cube teeth turned and moved at random.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "math/box.h"
#include "math/matrix.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace DocumentTest;
using ObjectTestSupport::SetCube;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

// Five upper teeth, a lower tooth and a jaw part are cubes of edge 2 that get a new random
// placement in each of 30 trials. For each object the answer of GetCollidingTeeth is compared with
// a list built here by testing the boxes pair by pair.
TEST(CollidingTeeth, TheNeighboursAreThoseWhosePlacedBoxesIntersectInObjectOrder)
{
    Document doc(nullptr);
    // Upper teeth 11 to 15, one lower tooth and a jaw part among them.
    const int32_t codes[] = {0x0B00, 0x0C00, 0x11F00, 0x0D00, 0x0100, 0x0E00, 0x0F00};
    std::vector<GeometryObject*> objects;
    for (int32_t code : codes) {
        GeometryObject* object = AddObject(doc, code);
        SetCube(*object, Point(0, 0, 0), 2.0f);
        object->RefreshMesh();
        objects.push_back(object);
    }
    std::mt19937 random(44);
    std::uniform_real_distribution<float> offset(-3.0f, 3.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    size_t listed = 0;
    size_t pairs = 0;
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE(trial);
        for (GeometryObject* object : objects) {
            // The evaluation order of function arguments is unspecified, so x and y are drawn into
            // variables first; the draws then always go to x, y and z in that order.
            const float dx = offset(random);
            const float dy = offset(random);
            Matrix m;
            m.Translate(dx, dy, offset(random));
            m.RotateX(angle(random));
            m.RotateZ(angle(random));
            object->SetMatrix(m);
        }
        for (GeometryObject* tooth : objects) {
            const int32_t code = tooth->GetTypeCode();
            std::vector<GeometryObject*> expected;
            // For the lower tooth and the jaw part the expected list stays empty, so the document
            // must name no neighbours for them.
            const bool isUpperTooth = code != 0x0100 && code != 0x11F00;
            for (GeometryObject* other : objects) {
                const int32_t otherCode = other->GetTypeCode();
                if (!isUpperTooth || other == tooth || otherCode == 0x0100 || otherCode == 0x11F00)
                    continue;
                // Pairs count from both sides: 5 upper teeth with 4 others each make 20 a trial,
                // 600 in all.
                ++pairs;
                if (tooth->GetBoundBox().Intersects(tooth->GetTransform(), other->GetBoundBox(),
                                                    other->GetTransform()))
                    expected.push_back(other);
            }
            listed += expected.size();
            // Vectors compare element by element, so the right teeth in another order fail too.
            EXPECT_EQ(doc.GetCollidingTeeth(code), expected) << std::hex << code;
        }
    }
    // Both answers occur.
    EXPECT_GT(listed, 0u);
    // If every pair intersected, an answer listing all other upper teeth unchecked would pass.
    EXPECT_LT(listed, pairs);
}
