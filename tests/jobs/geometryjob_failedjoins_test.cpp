// A boolean that fails (an open result of closed operands) never replaces the
// mesh before it: the joins of the merger and the implant cuts keep that mesh
// and log the failure, and the merger tells which objects it left out.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "jobs/geometryjobboolean.h"
#include "jobs/geometryjobmerger.h"
#include "math/matrix.h"
#include "meshjobfixtures.h"
#include "meshkernels/meshfixtures.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using MeshFixtures::Mesh;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobBoolean;
using Vreo::Geometry::GeometryJobMerger;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Implants::Implant;
using Vreo::Implants::ImplantDefinition;
using Vreo::Math::Point;

using MeshJobFixtures::Box;
using MeshJobFixtures::SetLayerMesh;
using MeshJobFixtures::SetMesh;

bool Closed(const GeometryObject& object)
{
    return MeshFixtures::IsClosedAndConsistent(object.faces.get(), object.faceCount);
}

// A box and the same box turned by five millionths of a radian about one of its edges
// along x: the faces on that edge cross those of the box at such small angles that they
// lie within one to a few tolerances of each other over wide strips beside the edge, and
// the kernel gives no closed result.
const Point kLow(0, 0, 0);
const Point kHigh(10, 10, 2);

Mesh NearCopy()
{
    Mesh mesh = Box(kLow, kHigh);
    const double angle = 5e-6;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (auto& v : mesh.vertices) {
        const double y = v.position.y;
        const double z = v.position.z;
        v.position = Point(v.position.x, static_cast<float>(c * y - s * z), static_cast<float>(s * y + c * z));
    }
    return mesh;
}

class FailedJoinsTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }

    std::unique_ptr<GeometryObject> Loose(const Mesh& mesh, const wchar_t* name)
    {
        auto object = std::make_unique<GeometryObject>(&document, false);
        SetMesh(*object, mesh);
        object->CalculateNormals();
        object->GetState().name = name;
        return object;
    }

    Geometry document{nullptr};
};

TEST_F(FailedJoinsTest, JoinIntoKeepsTheMeshBeforeAFailedJoinAndLogsIt)
{
    const std::unique_ptr<GeometryObject> near = Loose(NearCopy(), L"near");
    const std::unique_ptr<GeometryObject> apart = Loose(Box(Point(5, 5, 1), Point(12, 12, 3)), L"apart");
    struct Case
    {
        const char* what;
        GeometryObject* other;
        int operation;
        bool joined;
    } cases[] = {
        {"union with the near copy", near.get(), 0, false},
        {"difference of the near copy", near.get(), 1, false},
        {"union with an overlapping box", apart.get(), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<GeometryObject> start = Loose(Box(kLow, kHigh), L"start");
        {
            // The fixture: the kernel reports the failure for the near copy only.
            GeometryJobBoolean job(&document, GeometryJobBoolean::kTolerance);
            job.SetParameters(start.get(), c.other, c.operation);
            job.Run(nullptr, std::wstring());
            delete job.TakeResult();
            ASSERT_EQ(job.Succeeded(), c.joined);
        }
        TestSupport::LogCapture log;
        GeometryObject* before = start.get();
        // A join deletes the mesh it replaces.
        GeometryObject* merged = start.release();
        EXPECT_EQ(GeometryJobBoolean::JoinInto(&document, merged, c.other, c.operation), c.joined);
        start.reset(merged);
        if (c.joined) {
            EXPECT_NE(merged, before);
            EXPECT_GT(start->faceCount, 12u);
            EXPECT_EQ(log.Count("failed, the mesh before it is kept"), 0);
        } else {
            EXPECT_EQ(merged, before);
            EXPECT_EQ(start->faceCount, 12u);
            EXPECT_EQ(log.Count(c.operation == 0 ? "GeometryJobBoolean::JoinInto: union of \"near\" failed"
                                                 : "GeometryJobBoolean::JoinInto: difference of \"near\" failed"),
                      1);
        }
        EXPECT_TRUE(Closed(*start));
    }
}

TEST_F(FailedJoinsTest, TheMergerReportsTheObjectsWhoseJoinsFailedBeforeItFinishes)
{
    struct Case
    {
        const char* what;
        Mesh tooth12;
        QStringList events;
    } cases[] = {
        {"tooth 12 a near copy of tooth 11", NearCopy(),
         {"error: These objects could not be joined, the merged object was made without them: near tooth", "finished"}},
        {"tooth 12 beside tooth 11", Box(kLow + Point(20, 0, 0), kHigh + Point(20, 0, 0)), {"finished"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Geometry model{nullptr};
        const auto add = [&model](int32_t code, const Mesh& mesh, const wchar_t* name) {
            GeometryObject* object = DocumentTest::AddObject(model, code);
            SetMesh(*object, mesh);
            object->CalculateNormals();
            object->GetState().name = name;
        };
        add(11 << 8, Box(kLow, kHigh), L"tooth");
        add(12 << 8, c.tooth12, L"near tooth");
        model.setup.alignerStepNames[0] = {{1, L"one"}, {2, L"two"}};
        const size_t before = model.objects.size();
        GeometryJobMerger merger(&model);
        QStringList events;
        QObject::connect(&merger, &GeometryJobMerger::returnError,
                         [&events](const QString& text) { events << QStringLiteral("error: ") + text; });
        QObject::connect(&merger, &GeometryJobMerger::finished, [&events]() { events << QStringLiteral("finished"); });
        merger.mergeUpperObjects();
        // Named once for both steps; the steps are still made, without that tooth.
        EXPECT_EQ(events, c.events);
        ASSERT_EQ(model.objects.size(), before + 2);
        for (size_t i = before; i < model.objects.size(); ++i) {
            EXPECT_TRUE(Closed(*model.objects[i]));
            EXPECT_EQ(model.objects[i]->faceCount, c.events.size() == 2 ? 12u : 24u);
            delete model.objects[i];
        }
        model.objects.resize(before);
    }
}

TEST_F(FailedJoinsTest, AnInsertWhoseBooleanFailsLeavesTheObjectAsItWas)
{
    GeometryObject* slab = DocumentTest::AddObject(document, 0x20005);
    SetMesh(*slab, Box(kLow, kHigh));
    slab->CalculateNormals();
    document.parameters.objectSelectionMode = true;
    document.parameters.selectedObjectId = 0x20005;
    auto* implant = new Implant(&document);
    const Mesh cutter = NearCopy();
    SetLayerMesh(*implant->definition->GetLayer(ImplantDefinition::kInsertLayer), cutter);
    implant->SetMatrix(Vreo::Math::Matrix());
    implant->parameters.visible = true;
    document.implants.push_back(implant);

    TestSupport::LogCapture log;
    // The insert is added: a union, which fails for the near copy.
    EXPECT_FALSE(document.CutObjectByInserts(false, true));
    ASSERT_EQ(document.objects.size(), 1u);
    EXPECT_EQ(document.objects.front(), slab);
    EXPECT_EQ(slab->faceCount, 12u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_EQ(log.Count("GeometryJobImplantCut::Cut: the boolean with implant 1 failed"), 1);
    EXPECT_EQ(log.Count("Geometry: a cut by the implants failed, the object is kept as it was"), 1);
}

} // namespace
