// Placing the whole model in the program's frame from the horizontal plane
// picked on its occlusal surface: scans with y up and scans far from the
// origin and tilted, both jaws or one alone, one undo step, kept through a
// save and a reopen.
#include "geometry/modelplacement.h"

#include "geometry/geometry.h"
#include "geometry/importers/stlimportparameters.h"
#include "geometry/measurements/customplane.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/geometryobjecttypes.h"
#include "studies/study.h"
#include "support/framedscans.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using FramedScans::Frame;
using FramedScans::Jaws;
using Vreo::App::SampleArches;
using Vreo::App::SampleJaw;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Measurements::CustomPlane;

namespace {

constexpr int32_t kUpper = 0;
constexpr int32_t kLower = 0x10000;
constexpr float kRadians = 3.14159265f / 180.0f;

GeometryObject* Jaw(const Geometry& model, int32_t code)
{
    for (GeometryObject* object : model.objects) {
        if (object != nullptr && object->GetTypeCode() == code)
            return object;
    }
    return nullptr;
}

// Where the model's frame has the point (what the views show of it).
Point InModelFrame(const Geometry& model, const GeometryObject& object, const Point& local)
{
    Matrix toModel = model.GetGlobalMatrix();
    toModel.Invert();
    toModel.Multiply(model.GetGeometryObjectMatrix(object.GetTypeCode()));
    return local.Transform(toModel);
}

std::vector<Point> Vertices(const GeometryObject& object)
{
    std::vector<Point> points;
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        points.push_back(object.vertices[v].position);
    return points;
}

Point Centroid(const GeometryObject& object)
{
    Point sum;
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        sum += object.vertices[v].position;
    return sum / static_cast<float>(object.vertexCount);
}

float LargestMove(const GeometryObject& object, const std::vector<Point>& before)
{
    float largest = 0.0f;
    for (uint32_t v = 0; v < object.vertexCount && v < before.size(); ++v)
        largest = std::max(largest, (object.vertices[v].position - before[v]).Length());
    return largest;
}

// A horizontal plane through the tips of the front crown and the last crown
// of each side, as a user picks it on the occlusal surface of the jaw (moved
// by the shift the import gave the scans).
CustomPlane* PickOcclusalPlane(Geometry& model, const SampleJaw& jaw, Frame frame, const Point& shift = Point())
{
    Matrix toProgram = FramedScans::FrameMatrix(frame);
    toProgram.Invert();
    const Vreo::App::SampleTooth* front = nullptr;
    const Vreo::App::SampleTooth* backs[2] = {nullptr, nullptr};
    for (const Vreo::App::SampleTooth& tooth : jaw.teeth) {
        const Point p = tooth.tip.Transform(toProgram);
        if (front == nullptr || p.y < front->tip.Transform(toProgram).y)
            front = &tooth;
        const int side = p.x < 0.0f ? 0 : 1;
        if (backs[side] == nullptr || p.y > backs[side]->tip.Transform(toProgram).y)
            backs[side] = &tooth;
    }
    Vreo::Math::GeometryObjectPoint points[3];
    const Vreo::App::SampleTooth* picked[3] = {backs[0], front, backs[1]};
    for (int i = 0; i < 3; ++i) {
        points[i].point = picked[i]->tip - shift;
        points[i].objectType = jaw.typeCode;
    }
    auto* plane = new CustomPlane(&model, L"Horizontal plane", points[0], 2);
    plane->SetPoint(1, points[1]);
    plane->SetPoint(2, points[2]);
    model.customPlanes.push_back(plane);
    return plane;
}

struct PlacementCase
{
    const char* name;
    Frame frame;
    Jaws jaws;
    bool globalMatrix; // the model carries a global placement of its own
    bool open = false; // the band of a scan, no base
};

void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class ModelPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// The scan stands in the program's frame: the picked plane is z = 0, the
// upper jaw above the lower, the incisors at -y, the patient's right at +x
// (as the sample arches were made), the arch centred on the z axis.
TEST_P(ModelPlacementTest, TheScanStandsInTheProgramsFrameWithBothJawsInTheirBite)
{
    const PlacementCase c = GetParam();
    Geometry model(nullptr);
    if (c.globalMatrix) {
        model.parameters.globalMatrix.RotateZ(30.0f);
        model.parameters.globalMatrix.Translate(5.0f, -3.0f, 2.0f);
    }
    const SampleArches arches = FramedScans::AddFramedArches(model, c.frame, c.jaws, 5000, c.open);
    const SampleJaw& picked = c.jaws == Jaws::kUpperOnly ? arches.upper : arches.lower;
    CustomPlane* plane = PickOcclusalPlane(model, picked, c.frame);
    GeometryObject* upper = Jaw(model, kUpper);
    GeometryObject* lower = Jaw(model, kLower);
    ASSERT_EQ(upper != nullptr, c.jaws != Jaws::kLowerOnly);
    ASSERT_EQ(lower != nullptr, c.jaws != Jaws::kUpperOnly);

    // The vertices in the program's frame the generator made them in.
    std::vector<Point> upperMade, lowerMade;
    {
        Matrix toProgram = FramedScans::FrameMatrix(c.frame);
        toProgram.Invert();
        for (GeometryObject* object : {upper, lower}) {
            if (object == nullptr)
                continue;
            for (uint32_t v = 0; v < object->vertexCount; ++v)
                (object == upper ? upperMade : lowerMade).push_back(object->vertices[v].position.Transform(toProgram));
        }
    }
    Matrix placement;
    ASSERT_TRUE(Vreo::Geometry::PlacementFromPlane(model, *plane, placement));
    ASSERT_TRUE(Vreo::Geometry::PlaceModel(model, placement));

    // The plane lies on z = 0.
    for (unsigned i = 0; i < 3; ++i) {
        Point world;
        ASSERT_TRUE(plane->GetWorldPoint(i, world));
        Matrix toModel = model.GetGlobalMatrix();
        toModel.Invert();
        EXPECT_NEAR(world.Transform(toModel).z, 0.0f, 0.01f) << "plane point " << i << " is off z = 0";
    }
    // Scan and program frame now differ by a small tilt at most (the sample's
    // tips are not all at one height): each span between two vertices points
    // where it pointed in the program's frame the arch was made in.
    Matrix toProgram = FramedScans::FrameMatrix(c.frame);
    toProgram.Invert();
    for (GeometryObject* object : {upper, lower}) {
        if (object == nullptr)
            continue;
        const std::vector<Point>& made = object == upper ? upperMade : lowerMade;
        const uint32_t n = object->vertexCount;
        for (uint32_t k : {n / 3, (2 * n) / 3, n - 1}) {
            const Point was = made[k] - made[0];
            const Point is = InModelFrame(model, *object, object->vertices[k].position) -
                             InModelFrame(model, *object, object->vertices[0].position);
            const float angle = std::acos(std::min(1.0f, was.Dot(is) / (was.Length() * is.Length()))) / kRadians;
            EXPECT_LT(angle, 4.0f) << "the span to vertex " << k << " of jaw " << object->GetTypeCode()
                                   << " is turned by " << angle << " degrees against the program's frame";
        }
    }
    // The arch's box is centred on the z axis.
    float xLow = 1e9f, xHigh = -1e9f, yLow = 1e9f, yHigh = -1e9f;
    double upperZ = 0.0, lowerZ = 0.0;
    for (GeometryObject* object : {upper, lower}) {
        if (object == nullptr)
            continue;
        double z = 0.0;
        for (uint32_t v = 0; v < object->vertexCount; ++v) {
            const Point p = InModelFrame(model, *object, object->vertices[v].position);
            xLow = std::min(xLow, p.x);
            xHigh = std::max(xHigh, p.x);
            yLow = std::min(yLow, p.y);
            yHigh = std::max(yHigh, p.y);
            z += p.z;
        }
        (object == upper ? upperZ : lowerZ) = z / object->vertexCount;
    }
    EXPECT_NEAR(0.5f * (xLow + xHigh), 0.0f, 0.01f);
    EXPECT_NEAR(0.5f * (yLow + yHigh), 0.0f, 0.01f);
    if (upper != nullptr) {
        EXPECT_GT(upperZ, 0.0) << "the upper jaw is not above the occlusal plane";
    }
    if (lower != nullptr) {
        EXPECT_LT(lowerZ, 0.0) << "the lower jaw is not below the occlusal plane";
    }
    // Each object keeps the document's frame as its movement: the placement
    // is in the meshes, where the segmentation's cuts find it.
    Matrix inverseGlobal = model.GetGlobalMatrix();
    inverseGlobal.Invert();
    for (GeometryObject* object : {upper, lower}) {
        if (object != nullptr) {
            EXPECT_TRUE(object->GetTransform() == inverseGlobal) << object->GetTypeCode();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ModelPlacementTest,
    ::testing::Values(PlacementCase{"YUpPair", Frame::kYUp, Jaws::kBoth, false},
                      PlacementCase{"FarTiltedPair", Frame::kFarTilted, Jaws::kBoth, false},
                      PlacementCase{"ProgramFramePair", Frame::kProgram, Jaws::kBoth, false},
                      PlacementCase{"YUpUpperAlone", Frame::kYUp, Jaws::kUpperOnly, false},
                      PlacementCase{"FarTiltedLowerAlone", Frame::kFarTilted, Jaws::kLowerOnly, false},
                      PlacementCase{"YUpPairUnderAGlobalPlacement", Frame::kYUp, Jaws::kBoth, true},
                      PlacementCase{"FarTiltedOpenScans", Frame::kFarTilted, Jaws::kBoth, false, true},
                      PlacementCase{"YUpOpenLowerAlone", Frame::kYUp, Jaws::kLowerOnly, false, true}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

class ModelPlacementStepTest : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// Both jaws and the plane move in one undo step, and come back with it.
TEST_F(ModelPlacementStepTest, BothJawsAndThePlaneMoveAsOneUndoStep)
{
    Geometry model(nullptr);
    const SampleArches arches = FramedScans::AddFramedArches(model, Frame::kYUp, Jaws::kBoth);
    CustomPlane* plane = PickOcclusalPlane(model, arches.lower, Frame::kYUp);
    GeometryObject* upper = Jaw(model, kUpper);
    GeometryObject* lower = Jaw(model, kLower);
    const std::vector<Point> upperBefore = Vertices(*upper), lowerBefore = Vertices(*lower);
    const Point planeBefore = plane->data.points[1].point;
    const Point biteBefore = Centroid(*lower) - Centroid(*upper);
    Matrix placement;
    ASSERT_TRUE(Vreo::Geometry::PlacementFromPlane(model, *plane, placement));
    HistoryManager& history = HistoryManager::Instance();
    const size_t steps = history.GetUndoCount();
    ASSERT_TRUE(Vreo::Geometry::PlaceModel(model, placement));
    EXPECT_EQ(history.GetUndoCount(), steps + 1) << "the placement is not one undo step";
    EXPECT_GT(LargestMove(*upper, upperBefore), 5.0f) << "the upper jaw was not placed";
    EXPECT_GT(LargestMove(*lower, lowerBefore), 5.0f) << "the lower jaw was not placed";
    // The bite: the jaws keep their distance.
    const Point biteAfter = Centroid(*lower) - Centroid(*upper);
    EXPECT_NEAR(biteAfter.Length(), biteBefore.Length(), 0.01f) << "the jaws left their bite";

    history.Undo();
    EXPECT_LT(LargestMove(*upper, upperBefore), 1e-3f) << "undo left the upper jaw placed";
    EXPECT_LT(LargestMove(*lower, lowerBefore), 1e-3f) << "undo left the lower jaw placed";
    EXPECT_LT((plane->data.points[1].point - planeBefore).Length(), 1e-4f) << "undo left the plane placed";
    history.Redo();
    EXPECT_GT(LargestMove(*upper, upperBefore), 5.0f) << "redo did not place the upper jaw";
    EXPECT_GT(LargestMove(*lower, lowerBefore), 5.0f) << "redo did not place the lower jaw";
}

// A segmented model (teeth of their own) is not placed: its contours, cones
// and teeth hang on the jaws' coordinates.
TEST_F(ModelPlacementStepTest, AModelWithTeethIsLeftAsItIs)
{
    Geometry model(nullptr);
    const SampleArches arches = FramedScans::AddFramedArches(model, Frame::kYUp, Jaws::kBoth);
    CustomPlane* plane = PickOcclusalPlane(model, arches.lower, Frame::kYUp);
    Matrix placement;
    ASSERT_TRUE(Vreo::Geometry::PlacementFromPlane(model, *plane, placement));
    ASSERT_TRUE(Vreo::Geometry::CanPlaceModel(model));
    auto* tooth = new GeometryObject(&model, false);
    tooth->SetTypeCode(0xB00);
    model.objects.push_back(tooth);
    EXPECT_FALSE(Vreo::Geometry::CanPlaceModel(model));
    const std::vector<Point> before = Vertices(*Jaw(model, kUpper));
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    EXPECT_FALSE(Vreo::Geometry::PlaceModel(model, placement));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    EXPECT_LT(LargestMove(*Jaw(model, kUpper), before), 1e-6f);
}

// The placed scans are what the study saves: reopened, they stand as placed.
TEST_F(ModelPlacementStepTest, ThePlacementIsKeptThroughSaveAndReopen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::wstring path = dir.filePath(QStringLiteral("placed.qzt")).toStdWString();
    Point placedCentre[2];
    {
        Vreo::Studies::Study study(false);
        auto model = std::make_shared<Geometry>(&study);
        study.ObserveGeometry(model);
        study.AddGeometry(model);
        const SampleArches arches = FramedScans::AddFramedArches(*model, Frame::kFarTilted, Jaws::kBoth);
        CustomPlane* plane = PickOcclusalPlane(*model, arches.lower, Frame::kFarTilted);
        Matrix placement;
        ASSERT_TRUE(Vreo::Geometry::PlacementFromPlane(*model, *plane, placement));
        ASSERT_TRUE(Vreo::Geometry::PlaceModel(*model, placement));
        for (int i = 0; i < 2; ++i) {
            GeometryObject* jaw = Jaw(*model, i == 0 ? kUpper : kLower);
            jaw->ResetBoundBox();
            placedCentre[i] = jaw->GetBoundBox().GetCenter();
        }
        study.SetSaveFile(path, nullptr, false);
        ASSERT_TRUE(study.Save());
        HistoryManager::Instance().Clear();
    }
    Vreo::Studies::Study reopened(false);
    reopened.SetStudyFile(path, nullptr);
    ASSERT_TRUE(reopened.Load(nullptr, false, false));
    Geometry* model = reopened.GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    for (int i = 0; i < 2; ++i) {
        GeometryObject* jaw = Jaw(*model, i == 0 ? kUpper : kLower);
        ASSERT_NE(jaw, nullptr);
        jaw->ResetBoundBox();
        const Point centre = InModelFrame(*model, *jaw, jaw->GetBoundBox().GetCenter());
        EXPECT_LT((centre - placedCentre[i]).Length(), 0.01f)
            << (i == 0 ? "upper" : "lower") << " jaw moved on reopening";
    }
    // The plane still lies on z = 0 on the reopened jaws.
    ASSERT_FALSE(model->customPlanes.empty());
    for (unsigned i = 0; i < 3; ++i) {
        Point world;
        ASSERT_TRUE(model->customPlanes.front()->GetWorldPoint(i, world));
        EXPECT_NEAR(world.z, 0.0f, 0.01f);
    }
}

} // namespace

namespace {

// A plane picked a little askew (the right molar's point 3 mm down the
// crown) tilts the model by its own tilt only: the arch's midline still
// runs along y.
TEST_F(ModelPlacementStepTest, APlanePickedAskewLeavesTheMidlineAlongY)
{
    Geometry model(nullptr);
    const SampleArches arches = FramedScans::AddFramedArches(model, Frame::kFarTilted, Jaws::kBoth);
    CustomPlane* plane = PickOcclusalPlane(model, arches.lower, Frame::kFarTilted);
    // Down the crown in the scan's frame.
    const Matrix fromProgram = FramedScans::FrameMatrix(Frame::kFarTilted);
    Matrix toProgram = fromProgram;
    toProgram.Invert();
    Point& askew = plane->data.points[2].point;
    askew = (askew.Transform(toProgram) - Point(0.0f, 0.0f, 3.0f)).Transform(fromProgram);
    Matrix placement;
    ASSERT_TRUE(Vreo::Geometry::PlacementFromPlane(model, *plane, placement));
    // Where the program's x axis (the line across the arch) ends up, seen from above.
    const Point across = ((Point(1.0f, 0.0f, 0.0f)).Transform(fromProgram) - Point().Transform(fromProgram));
    const Point placed = across.Transform(placement) - Point().Transform(placement);
    const float yaw = std::atan2(placed.y, placed.x) / kRadians;
    EXPECT_LT(std::fabs(yaw), 2.0f) << "the arch is turned by " << yaw << " degrees about the vertical";
}

// Scans read from their files (duplicate vertices merged, centred on the
// upper one) are turned as the arches they were written from.
TEST_F(ModelPlacementStepTest, ScansReadFromTheirFilesTurnAsTheArchesTheyWereWrittenFrom)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FramedScans::ScanFiles files;
    ASSERT_TRUE(FramedScans::WriteFramedScans(dir.path(), Frame::kFarTilted, files, 5000));
    Geometry read(nullptr);
    Vreo::Geometry::STLImportParameters centred;
    centred.centre = true;
    ASSERT_TRUE(read.ImportJawSTL(files.upper.toStdWString(), centred, nullptr, false));
    ASSERT_TRUE(read.ImportJawSTL(files.lower.toStdWString(), centred, nullptr, true));
    Geometry made(nullptr);
    const SampleArches arches = FramedScans::AddFramedArches(made, Frame::kFarTilted, Jaws::kBoth, 5000, false);
    made.objects[0]->ResetBoundBox();
    const Point shift = made.objects[0]->GetBoundBox().GetCenter();
    Matrix fromFiles, fromArches;
    ASSERT_TRUE(Vreo::Geometry::PlacementFromPlane(
        read, *PickOcclusalPlane(read, arches.lower, Frame::kFarTilted, shift), fromFiles));
    ASSERT_TRUE(Vreo::Geometry::PlacementFromPlane(made, *PickOcclusalPlane(made, arches.lower, Frame::kFarTilted),
                                                   fromArches));
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(fromFiles.m[column * 4 + row], fromArches.m[column * 4 + row], 1e-3) << column << ", " << row;
    }
}

} // namespace
