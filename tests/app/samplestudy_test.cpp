// The sample arches as the views meet them: objects with their extent, of a
// jaw's size; segmented, the contacts of their teeth and the set-up's
// minimal tooth distance.
#include "app/samplestudy.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/toothcontacts.h"
#include "history/historymanager.h"
#include "sampleteeth.h"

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

// Segmented, the sample's neighbours touch: every contact of both walks
// (13 a jaw) reads well under a millimetre, a little negative where the
// crowns' cut edges overlap, and lies between the two teeth's width points.
TEST(SampleArches, TheContactsOfTouchingNeighboursReadUnderAMillimetre)
{
    Geometry model(nullptr);
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, 20000);
    ASSERT_NO_FATAL_FAILURE(SampleTeeth::Segment(model, arches));
    model.parameters.toothContacts.Calculate(model);
    const Vreo::Geometry::ToothContacts& contacts = model.parameters.toothContacts;
    ASSERT_EQ(contacts.contacts.size(), 26u);
    for (const auto& [pair, index] : contacts.contactIndex) {
        SCOPED_TRACE(testing::Message() << std::hex << pair.first << " " << pair.second);
        const Vreo::Geometry::ToothContact& contact = contacts.contacts[index];
        EXPECT_GT(contact.distance, -1.0f);
        EXPECT_LT(contact.distance, 0.1f);
        const Vreo::Brackets::Bracket* a = model.GetBracketOfType(pair.first);
        const Vreo::Brackets::Bracket* b = model.GetBracketOfType(pair.second);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // The width points nearest each other are the first's point 1 and the second's point 0.
        const Point facing = (a->GetJawReferencePoint(1) + b->GetJawReferencePoint(0)) * 0.5f;
        EXPECT_LT((Point(contact.x, contact.y, contact.z) - facing).Length(), 1e-3f);
        EXPECT_LT((a->GetJawReferencePoint(1) - b->GetJawReferencePoint(0)).Length(),
                  (a->GetJawReferencePoint(0) - b->GetJawReferencePoint(1)).Length());
    }
}

// "Set minimal tooth distance" on contacts of the segmented sample, on its
// Fiorelli arch: the label then shows the first gap past the asked one (the
// rounds raise the space by 0.1), wherever the teeth stand against their
// targets.
TEST(SampleArches, TheMinimalToothDistanceSetOnAContactIsWhatItsLabelThenShows)
{
    Geometry model(nullptr);
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, 20000);
    ASSERT_NO_FATAL_FAILURE(SampleTeeth::Segment(model, arches));
    ASSERT_NO_FATAL_FAILURE(SampleTeeth::FillFiorelliArch(model));
    model.fiorelliArch.Recalculate();
    ASSERT_TRUE(model.fiorelliArch.IsComplete());
    model.parameters.toothContacts.Calculate(model);
    const Vreo::Geometry::ToothContacts& contacts = model.parameters.toothContacts;
    ASSERT_EQ(contacts.contacts.size(), 26u);
    struct Case
    {
        int32_t tooth; // index of the contact's first tooth
        float more;    // asked: the present gap and this
    };
    // 22-21 (21 moves), 13-14 and 42-41 (the second moves), 32-33.
    const Case cases[] = {{9, 1.0f}, {2, 0.45f}, {25, 1.5f}, {17, 0.75f}};
    for (const Case& c : cases) {
        const int32_t code = Geometry::GetObjectTypeOfTooth(c.tooth);
        SCOPED_TRACE(c.tooth);
        const float before = model.GetSetupValue(code, 1, 0);
        const float asked = before + c.more;
        model.CalculateSetup(code, 1, 0, asked);
        const float after = model.GetSetupValue(code, 1, 0);
        EXPECT_GT(after, asked);
        EXPECT_LT(after, asked + 0.15f);
        Vreo::History::HistoryManager::Instance().Undo();
        EXPECT_FLOAT_EQ(model.GetSetupValue(code, 1, 0), before);
    }
    Vreo::History::HistoryManager::Instance().Clear();
}
