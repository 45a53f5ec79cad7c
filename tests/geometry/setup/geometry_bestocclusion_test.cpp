// The best-occlusion search: the scores of contact, penetration and no
// contact, the grid and its progress, the applied placement as one undo
// step (the scale not applied twice), equal scores with 1 and 8 workers,
// the search on the worker thread without notifications from it, and a
// target that does not exist.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/box.h"
#include "meshkernels/occlusiontrial.h"
#include "opengl/workerthreadprogress.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

using namespace DocumentTest;
using Vreo::Geometry::BestOcclusionParameters;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// An n x n grid of unit squares at height z, facing up or down.
void SetPlate(GeometryObject& object, float z, bool down, int n = 4)
{
    std::vector<Point> positions;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            positions.emplace_back(1.0f * i, 1.0f * j, z);
    std::vector<std::vector<uint32_t>> corners;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const uint32_t a = static_cast<uint32_t>(i * (n + 1) + j);
            const uint32_t b = a + static_cast<uint32_t>(n + 1);
            if (down) {
                corners.push_back({a, b + 1, b});
                corners.push_back({a, a + 1, b + 1});
            } else {
                corners.push_back({a, b, b + 1});
                corners.push_back({a, b + 1, a + 1});
            }
        }
    }
    ObjectTestSupport::SetMesh(object, positions, corners);
    object.RefreshMesh();
}

// A wavy sheet of n x n vertices 0.2 apart from corner, facing down or up;
// the normals lean by a pseudo-random amount, so every case of the facing
// rule occurs.
void SetWavySheet(GeometryObject& object, int n, const Point& corner, bool down, uint32_t seed)
{
    std::vector<Point> positions;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            positions.emplace_back(corner.x + 0.2f * i, corner.y + 0.2f * j,
                                   corner.z + 0.3f * std::sin(0.5f * i) * std::cos(0.4f * j));
    std::vector<std::vector<uint32_t>> corners;
    for (int j = 0; j + 1 < n; ++j) {
        for (int i = 0; i + 1 < n; ++i) {
            const uint32_t a = static_cast<uint32_t>(j * n + i);
            const uint32_t b = a + static_cast<uint32_t>(n);
            if (down) {
                corners.push_back({a, b, a + 1});
                corners.push_back({a + 1, b, b + 1});
            } else {
                corners.push_back({a, a + 1, b});
                corners.push_back({a + 1, b + 1, b});
            }
        }
    }
    ObjectTestSupport::SetMesh(object, positions, corners);
    object.RefreshMesh();
    for (uint32_t v = 0; v < object.vertexCount; ++v) {
        seed = seed * 1664525u + 1013904223u;
        const float lean = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) - 0.5f;
        object.vertices[v].normal = Point(1.6f * lean, 0.8f * lean, down ? -1.0f : 1.0f);
    }
}

void LeafVertices(const Vreo::Math::Box& cell, std::vector<int>& out)
{
    for (const Vreo::Math::Box& child : cell.cells)
        LeafVertices(child, out);
    if (cell.cells.empty() && !cell.faces.empty())
        out.insert(out.end(), cell.vertices.begin(), cell.vertices.end());
}

float Dot(const Point& a, const Point& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A trial of the moved upper jaw scored pair by pair: every vertex of its
// leaves against every vertex of the fixed lower jaw's leaves, each pair
// within 1.2 counted by the normal rule (cone 0.3), the smallest distance of
// a vertex (10 without a pair) clamped and summed in vertex order.
float ScoreWrittenOut(const GeometryObject& upper, const GeometryObject& lower, const Matrix& trial)
{
    Matrix moved = trial;
    moved.Multiply(upper.GetTransform());
    const Matrix fixed = lower.GetTransform();
    std::vector<int> vu;
    std::vector<int> vl;
    LeafVertices(upper.GetBoundBoxTree(), vu);
    LeafVertices(lower.GetBoundBoxTree(), vl);
    std::vector<float> distances(upper.vertexCount, 10.0f);
    for (int i : vu) {
        const Vreo::Geometry::MeshVertex& a = upper.vertices[static_cast<size_t>(i)];
        const Point pa = a.position.Transform(moved);
        const Point na = Vreo::Math::Unit((a.position + a.normal).Transform(moved) - pa);
        for (int j : vl) {
            const Vreo::Geometry::MeshVertex& b = lower.vertices[static_cast<size_t>(j)];
            const Point pb = b.position.Transform(fixed);
            const Point nb = Vreo::Math::Unit(pb - (b.position + b.normal).Transform(fixed));
            const float l = (pb - pa).Length();
            if (!(l < 1.2f))
                continue;
            const Point q = Vreo::Math::Unit(pb - pa);
            const bool facesA = Dot(na, q) > 0.3f;
            const bool facesB = Dot(nb, q) > 0.3f;
            if (facesA == facesB)
                distances[static_cast<size_t>(i)] = std::min(distances[static_cast<size_t>(i)], facesA ? -l : l);
        }
    }
    double sum = 0.0;
    for (float d : distances)
        sum += d >= 1.2f ? 1.2 : (d < -0.1f ? 4.8 : d);
    return static_cast<float>(sum);
}

// Records the range and the values the job sets.
class RecordingProgress : public Vreo::Utils::Progress
{
public:
    void Init(int first, int total) override
    {
        Progress::Init(first, total);
        totals.push_back(total);
    }
    void SetValue(int value) override
    {
        Progress::SetValue(value);
        if (totals.size() == 1)
            values.push_back(value);
    }
    std::vector<int> totals;
    std::vector<int> values;
};

class ThreadObserver : public RecordingGeometryObserver
{
public:
    void GeometryRepaint() override { Note(); }
    void GeometryObjectsRepaint() override { Note(); }
    void UpdateComponents() override { Note(); }
    void GeometryModified() override { Note(); }
    void Note() { threads.push_back(QThread::currentThread()); }
    std::vector<QThread*> threads;
};

// Translation along the named axes only.
BestOcclusionParameters Translation(bool x, bool y, bool z, int steps, float step = 1.0f)
{
    BestOcclusionParameters p;
    p.translate = true;
    p.translateX = x;
    p.translateY = y;
    p.translateZ = z;
    p.translationSteps = steps;
    p.translationStep = step;
    p.rotate = false;
    p.targetId = 0x100;
    p.targetIsGroup = false;
    return p;
}

QString BestLine(const LogCapture& log)
{
    for (const QString& line : log.Messages())
        if (line.contains("The best sum:"))
            return line;
    return QString();
}

class BestOcclusionTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }

    // The moved upper plate (0x100) facing down at height, moved along x by
    // shift, over the lower plate (0x10100) facing up at 0.
    GeometryObject* AddJaws(Document& document, float height, float shift = 0.0f)
    {
        GeometryObject* upper = AddObject(document, 0x100);
        SetPlate(*upper, height, true);
        upper->GetState().movementMatrix.Translate(shift, 0.0f, 0.0f);
        SetPlate(*AddObject(document, 0x10100), 0.0f, false);
        return upper;
    }
};

TEST_F(BestOcclusionTest, ContactCountsItsDistancePenetrationAndNoContactAreClamped)
{
    struct Case
    {
        float height;
        const char* sum; // 25 vertices
    };
    const Case cases[] = {
        {5.0f, "The best sum: 30.00 "},   // 1.2 each: nothing within 1.2 mm
        {0.05f, "The best sum: -1.25 "},  // -0.05 each: facing surfaces close
        {0.15f, "The best sum: 120.00 "}, // 4.8 each: below -0.1
    };
    for (const Case& c : cases) {
        Document document(nullptr);
        // Fresh meshes have no box tree: the search builds them.
        AddJaws(document, c.height);
        LogCapture log;
        document.FindBestOcclusion(Translation(false, false, false, 4));
        EXPECT_TRUE(BestLine(log).contains(c.sum)) << BestLine(log).toStdString();
    }
}

TEST_F(BestOcclusionTest, FourStepsOnXEvaluateFourPositionsAndTheZeroOne)
{
    Document document(nullptr);
    GeometryObject* upper = AddJaws(document, 0.05f, 1.5f);
    RecordingProgress progress;
    document.SetProgress(&progress);
    LogCapture log;
    document.FindBestOcclusion(Translation(true, false, false, 4));
    document.SetProgress(nullptr);

    ASSERT_FALSE(progress.totals.empty());
    EXPECT_EQ(5, progress.totals[0]);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 5}), progress.values);
    // -1.5 puts the plates one over the other.
    EXPECT_TRUE(BestLine(log).contains("-1.25 translate (-1.50, 0.00, 0.00)")) << BestLine(log).toStdString();
    EXPECT_NEAR(0.0f, upper->GetMatrix().GetTranslation().x, 1e-5f);
    EXPECT_TRUE(document.parameters.occlusionDisplay);
    EXPECT_EQ(1, document.parameters.occlusionMode);

    // One undo brings the placement and the display back.
    ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(1.5f, upper->GetMatrix().GetTranslation().x, 1e-5f);
    EXPECT_FALSE(document.parameters.occlusionDisplay);
    HistoryManager::Instance().Redo();
    EXPECT_NEAR(0.0f, upper->GetMatrix().GetTranslation().x, 1e-5f);
}

TEST_F(BestOcclusionTest, ThreeStepsEvaluateZeroTwiceAndNoAxisOnlyZero)
{
    struct Case
    {
        BestOcclusionParameters parameters;
        int total;
    };
    const Case cases[] = {
        {Translation(true, false, false, 3), 4},
        {Translation(false, false, false, 3), 1},
    };
    for (const Case& c : cases) {
        ResetHistory();
        Document document(nullptr);
        AddJaws(document, 0.05f);
        // The moved lower plate follows the lower jaw model, which its
        // transform includes: the best placement acts on its movement matrix
        // alone, so the model's matrix is not applied twice.
        GeometryObject* model = AddObject(document, 0x10000);
        model->GetState().movementMatrix.Translate(0.0f, 0.0f, -0.02f);
        GeometryObject* lower = document.objects[1];
        BestOcclusionParameters p = c.parameters;
        p.targetId = lower->GetTypeCode();
        RecordingProgress progress;
        document.SetProgress(&progress);
        LogCapture log;
        document.FindBestOcclusion(p);
        document.SetProgress(nullptr);
        ASSERT_FALSE(progress.totals.empty());
        EXPECT_EQ(c.total, progress.totals[0]);
        EXPECT_TRUE(BestLine(log).contains("-1.75 translate (0.00, 0.00, 0.00)")) << BestLine(log).toStdString();
        EXPECT_TRUE(ObjectTestSupport::SameMatrix(Matrix(), lower->GetMatrix()));
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << "recorded also without a change";
        EXPECT_TRUE(document.parameters.occlusionDisplay);
    }
}

TEST_F(BestOcclusionTest, EqualScoresGiveTheSameResultOnOneAndEightWorkers)
{
    // Far jaws: every candidate scores 30; the zero candidate comes first.
    for (int workers : {1, 8, 8, 8}) {
        ResetHistory();
        Document document(nullptr);
        document.bestOcclusionWorkers = workers;
        GeometryObject* upper = AddJaws(document, 5.0f);
        LogCapture log;
        document.FindBestOcclusion(Translation(true, true, true, 4));
        EXPECT_TRUE(BestLine(log).contains("30.00 translate (0.00, 0.00, 0.00)"))
            << workers << " " << BestLine(log).toStdString();
        EXPECT_TRUE(ObjectTestSupport::SameMatrix(Matrix(), upper->GetMatrix())) << workers;
    }
}

TEST_F(BestOcclusionTest, OnTheWorkerThreadAsInlineAndNotifiedOnlyFromTheMainThread)
{
    Document inlineDocument(nullptr);
    GeometryObject* inlineUpper = AddJaws(inlineDocument, 0.05f, 1.5f);
    inlineDocument.FindBestOcclusion(Translation(true, true, false, 4));

    Document workerDocument(nullptr);
    GeometryObject* workerUpper = AddJaws(workerDocument, 0.05f, 1.5f);
    Vreo::OpenGL::WorkerThreadProgress progress;
    ThreadObserver observer;
    workerDocument.AddObserver(&observer);
    workerDocument.SetProgress(&progress);
    workerDocument.FindBestOcclusion(Translation(true, true, false, 4));
    workerDocument.SetProgress(nullptr);
    workerDocument.RemoveObserver(&observer);
    ASSERT_NE(nullptr, progress.GetWorkerThread());
    ASSERT_FALSE(observer.threads.empty());
    for (QThread* thread : observer.threads)
        EXPECT_EQ(QCoreApplication::instance()->thread(), thread);
    EXPECT_TRUE(ObjectTestSupport::SameMatrix(inlineUpper->GetMatrix(), workerUpper->GetMatrix()));
    EXPECT_NEAR(1.5f - 1.5f, workerUpper->GetMatrix().GetTranslation().x, 1e-5f);
}

TEST_F(BestOcclusionTest, GroupTargetMovesEveryJawPartOfTheGroup)
{
    Document document(nullptr);
    AddGroup(document, 7);
    GeometryObject* first = AddObject(document, 0x100, 7);
    SetPlate(*first, 0.05f, true);
    GeometryObject* second = AddObject(document, 0x200, 7);
    SetPlate(*second, 0.05f, true);
    for (GeometryObject* part : {first, second})
        part->GetState().movementMatrix.Translate(1.5f, 0.0f, 0.0f);
    SetPlate(*AddObject(document, 0x10100), 0.0f, false);
    BestOcclusionParameters p = Translation(true, false, false, 4);
    p.targetId = 7;
    p.targetIsGroup = true;
    LogCapture log;
    document.FindBestOcclusion(p);
    // Both lists count: 2 x 25 vertices at -0.05.
    EXPECT_TRUE(BestLine(log).contains("-2.50 translate (-1.50, 0.00, 0.00)")) << BestLine(log).toStdString();
    for (GeometryObject* part : {first, second})
        EXPECT_NEAR(0.0f, part->GetMatrix().GetTranslation().x, 1e-5f);
}

TEST_F(BestOcclusionTest, TrialScoresEqualEveryPairWrittenOut)
{
    // The moved upper sheet reaches 1 mm past the smaller lower one on two
    // sides, so some of its vertices find partners only off the lower's grid.
    Document document(nullptr);
    GeometryObject* upper = AddObject(document, 0x100);
    SetWavySheet(*upper, 30, Point(-1.0f, -1.0f, 0.6f), true, 7u);
    GeometryObject* lower = AddObject(document, 0x10100);
    SetWavySheet(*lower, 20, Point(0.0f, 0.0f, 0.0f), false, 11u);

    Matrix turned;
    turned.Translate(0.3f, -0.2f, 0.1f);
    turned.RotateZ(7.0f);
    turned.RotateX(-3.0f);
    Matrix lifted;
    lifted.Translate(0.0f, 0.0f, 0.4f);
    Matrix down;
    down.Translate(-0.2f, 0.1f, -0.35f);
    const Matrix trials[] = {Matrix(), turned, lifted, down};

    for (bool prepared : {true, false}) {
        // Prepared as a search prepares its workers, or scored without it.
        document.PlaceOcclusionTrialObjects(0x100, false);
        if (!prepared)
            document.occlusionTrialObjects.clear();
        for (const Matrix& m : trials) {
            Vreo::Geometry::OcclusionTrial trial;
            trial.objectId = 0x100;
            trial.listIndex[0x100] = 0;
            trial.vertexLists.emplace_back(upper->vertexCount);
            trial.transform = m;
            document.SingleStepFindBestOcclusion(&trial);
            ASSERT_TRUE(trial.done);
            const float expected = ScoreWrittenOut(*upper, *lower, m);
            EXPECT_EQ(expected, trial.score) << prepared << " " << &m - trials;
            // Contact, penetration and no contact all occur.
            EXPECT_GT(expected, 0.0f);
            EXPECT_NE(1.2f * upper->vertexCount, expected);
        }
        document.occlusionTrialObjects.clear();
    }

    // The search keeps the best of the written-out scores, on one worker and
    // on several: X only, four steps of 0.3 mm, after the zero candidate.
    const Point centre = upper->GetMoveableState().rotationCentres[0];
    std::vector<float> xs = {0.0f};
    for (int k = 0; k < 4; ++k)
        xs.push_back(k * 0.3f - 0.3f * 3 * 0.5f);
    float bestScore = 0.0f;
    float bestX = 0.0f;
    for (size_t i = 0; i < xs.size(); ++i) {
        Matrix m;
        m.Translate(xs[i], 0.0f, 0.0f);
        m.Translate(centre.x, centre.y, centre.z);
        m.RotateZ(0.0f);
        m.RotateY(0.0f);
        m.RotateX(0.0f);
        m.Translate(-centre.x, -centre.y, -centre.z);
        const float score = ScoreWrittenOut(*upper, *lower, m);
        if (i == 0 || score < bestScore) {
            bestScore = score;
            bestX = xs[i];
        }
    }
    ASSERT_NE(0.0f, bestX) << "a placement better than the zero one";
    for (int workers : {1, 3}) {
        ResetHistory();
        upper->SetMatrix(Matrix());
        document.bestOcclusionWorkers = workers;
        LogCapture log;
        document.FindBestOcclusion(Translation(true, false, false, 4, 0.3f));
        const QString line = BestLine(log);
        EXPECT_TRUE(line.contains(QString::asprintf("The best sum: %.2f translate (%.2f, 0.00, 0.00)",
                                                    static_cast<double>(bestScore), static_cast<double>(bestX))))
            << workers << " " << line.toStdString();
        EXPECT_NEAR(bestX, upper->GetMatrix().GetTranslation().x, 1e-5f) << workers;
    }
}

TEST_F(BestOcclusionTest, AMissingTargetChangesNothingButStillNotifies)
{
    Document document(nullptr);
    GeometryObject* upper = AddJaws(document, 0.05f, 1.5f);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    BestOcclusionParameters p = Translation(true, false, false, 4);
    p.targetId = 0x300;
    LogCapture log;
    document.FindBestOcclusion(p);
    document.RemoveObserver(&observer);
    EXPECT_FALSE(log.Messages().filter("Geometry::ThreadFindBestOcclusion requested geometry object not found").isEmpty());
    EXPECT_TRUE(BestLine(log).isEmpty());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_NEAR(1.5f, upper->GetMatrix().GetTranslation().x, 1e-5f);
    EXPECT_FALSE(document.parameters.occlusionDisplay);
    EXPECT_NE(observer.calls.end(), std::find(observer.calls.begin(), observer.calls.end(), "GeometryModified"));
}

TEST_F(BestOcclusionTest, AProgressThatThrowsMidSearchLeavesNoWorkerRunningAndNothingApplied)
{
    // A progress report that throws (as on a worker that runs out of memory)
    // while trials are under way on every worker.
    class ThrowingProgress : public Vreo::Utils::Progress
    {
    public:
        void Init(int first, int total) override { Progress::Init(first, total); }
        void SetValue(int value) override
        {
            Progress::SetValue(value);
            if (value == 6)
                throw std::bad_alloc();
        }
    };
    Document document(nullptr);
    GeometryObject* upper = AddObject(document, 0x100);
    SetWavySheet(*upper, 90, Point(0.0f, 0.0f, 0.1f), true, 3u);
    upper->GetState().movementMatrix.Translate(1.5f, 0.0f, 0.0f);
    SetWavySheet(*AddObject(document, 0x10100), 90, Point(), false, 5u);
    document.bestOcclusionWorkers = 4;
    ThrowingProgress progress;
    document.SetProgress(&progress);
    EXPECT_THROW(document.FindBestOcclusion(Translation(true, true, false, 4, 0.2f)), std::bad_alloc);
    document.SetProgress(nullptr);
    EXPECT_NEAR(1.5f, upper->GetMatrix().GetTranslation().x, 1e-5f);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_FALSE(document.parameters.occlusionDisplay);
}

} // namespace
