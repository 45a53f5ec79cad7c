// The sample arches as the views meet them: objects with their extent, of a
// jaw's size; segmented, the contacts of their teeth and the set-up's
// minimal tooth distance.
#include "app/crownoverlap.h"
#include "app/meshedges.h"
#include "app/samplestudy/samplestudy.h"
#include "app/sampleteeth.h"
#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/collisiontrees.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/setup/toothcontacts.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometrybracketservices.h"
#include "math/geometryobjecttypes.h"
#include "meshkernels/meshcollision.h"
#include "platform/solvend/solvendcalls.h"
#include "studies/framingvalidator.h"
#include "studies/study.h"
#include "studies/studychunkids.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Box;
using Vreo::Math::Point;

// The study the generator writes, loaded as the program opens it.
struct WrittenSample
{
    QTemporaryDir dir;
    Vreo::Studies::Study study{false};
    // Null when it cannot be written or read.
    Geometry* Open(uint32_t trianglesPerArch = 20000)
    {
        const std::wstring path = QDir(dir.path()).filePath(QStringLiteral("sample.qzt")).toStdWString();
        if (!Vreo::App::WriteSampleStudy(path, trianglesPerArch))
            return nullptr;
        study.SetModelFile(path, nullptr);
        return study.Load(nullptr, false, false) ? study.GetCurrentGeometry() : nullptr;
    }
};

// The library number of the Pembra bracket set (-1 without it).
static int32_t PembraLibrary()
{
    Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
    for (int index = 0; index < GetNumberOfLibrary(); ++index) {
        if (std::string(GetLibraryName(GetLibraryID(index))).rfind("Pembra", 0) == 0)
            return GetLibraryID(index);
    }
    return -1;
}

// The study the generator writes (what `make run` opens) carries every
// crown's bracket record, so the analysis finds the model segmentable
// automatically (state 1), as the method question asks.
TEST(SampleStudy, TheWrittenStudyCarriesTheCrownsBracketsAndCanBeSegmentedAutomatically)
{
    WrittenSample sample;
    Geometry* model = sample.Open();
    ASSERT_NE(model, nullptr);
    int ready = 0;
    for (int32_t tooth = 0; tooth < 32; ++tooth) {
        const Vreo::Brackets::Bracket* record = model->GetBracketOfTooth(tooth);
        ready += record != nullptr && record->HasAllReferencePoints() && record->IsAxisReady() ? 1 : 0;
    }
    EXPECT_EQ(ready, 28);
    ASSERT_TRUE(model->AnalyseModel());
    EXPECT_EQ(model->GetSegmentationState(), 1);
}

// The semi-automatic set-up on the study `make run` opens: the first run
// segments it (its records in one step of the history, which the run then
// clears), a second run on the segmented study keeps its teeth; both end on
// the set-up with the chosen set on every tooth.
TEST(SampleStudy, TheSemiAutomaticSetUpSegmentsTheStudyAndKeepsTheTeethOfASegmentedOne)
{
    const int32_t pembra = PembraLibrary();
    ASSERT_GE(pembra, 0) << "no Pembra set in " << MIROVA_SET_LIBRARY_DIR;
    WrittenSample sample;
    Geometry* model = sample.Open();
    ASSERT_NE(model, nullptr);
    Vreo::History::HistoryManager& history = Vreo::History::HistoryManager::Instance();
    history.Clear();
    std::vector<std::pair<const GeometryObject*, uint32_t>> teeth;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // As the window starts it: an unsegmented model from its first page.
        if (!model->IsSegmented())
            model->SetCurrentSegmentationStep(1, nullptr);
        Vreo::Geometry::RunSemiAutomaticSetup(*model, pembra, pembra);
        EXPECT_TRUE(model->IsSegmented());
        EXPECT_EQ(model->GetCurrentSegmentationStep(), 8);
        EXPECT_EQ(history.GetUndoCount(), 0u);
        std::vector<std::pair<const GeometryObject*, uint32_t>> now;
        for (const GeometryObject* object : model->objects) {
            if (object == nullptr || !Vreo::Geometry::GeometryObjectTypes::IsTooth(object->GetTypeCode()))
                continue;
            now.emplace_back(object, object->faceCount);
            const Vreo::Brackets::Bracket* bracket = model->GetBracketOfType(object->GetTypeCode());
            ASSERT_NE(bracket, nullptr) << std::hex << object->GetTypeCode();
            EXPECT_TRUE(bracket->IsUsed()) << std::hex << object->GetTypeCode();
            EXPECT_EQ(bracket->settings.libraryId, pembra) << std::hex << object->GetTypeCode();
        }
        EXPECT_EQ(now.size(), 28u);
        if (run == 1) {
            EXPECT_EQ(now, teeth) << "the segmented study's teeth were made again";
        }
        teeth = now;
    }
}

using CrownOverlap::NeighbourPairs;
using CrownOverlap::Overlap;
using CrownOverlap::ToothOf;

// Where each tooth stands for the views: its box centre placed.
std::map<int32_t, Point> ToothPlaces(Geometry& model)
{
    std::map<int32_t, Point> places;
    for (int32_t tooth = 0; tooth < 32; ++tooth) {
        GeometryObject* object = ToothOf(model, tooth);
        if (object == nullptr)
            continue;
        object->CalculateBoundBox();
        places[tooth] =
            object->GetBoundBox().GetCenter().Transform(model.GetGeometryObjectMatrix(object->GetTypeCode()));
    }
    return places;
}

// The semi-automatic set-up puts the crowns side by side on the wires: no two
// neighbours overlap by more than half a millimetre, and a saved and reopened
// study shows every tooth where the set-up put it.
TEST(SampleStudy, TheSemiAutomaticSetUpPlacesNeighbouringCrownsSideBySideAndKeepsThemSo)
{
    const int32_t pembra = PembraLibrary();
    ASSERT_GE(pembra, 0) << "no Pembra set in " << MIROVA_SET_LIBRARY_DIR;
    WrittenSample sample;
    Geometry* model = sample.Open();
    ASSERT_NE(model, nullptr);
    Vreo::History::HistoryManager::Instance().Clear();
    model->SetCurrentSegmentationStep(1, nullptr);
    // On the fresh study, then again on the segmented one whose teeth are
    // already shown on the wires.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Vreo::Geometry::RunSemiAutomaticSetup(*model, pembra, pembra);
        ASSERT_TRUE(model->IsSegmented());
        const auto pairs = NeighbourPairs(*model);
        ASSERT_EQ(pairs.size(), 26u);
        for (const auto& [first, second] : pairs) {
            GeometryObject* a = ToothOf(*model, first);
            GeometryObject* b = ToothOf(*model, second);
            EXPECT_LE(Overlap(*model, *a, *b), 0.5f) << "teeth " << first << " and " << second;
        }
    }
    // The contact labels of the set-up read as the crowns stand: touching,
    // a little into each other at most where the cut crowns meet.
    const Vreo::Geometry::ToothContacts& contacts = model->parameters.toothContacts;
    ASSERT_EQ(contacts.contacts.size(), 26u);
    for (const Vreo::Geometry::ToothContact& contact : contacts.contacts) {
        EXPECT_GT(contact.distance, -1.0f) << "at " << contact.x << " " << contact.y << " " << contact.z;
        EXPECT_LT(contact.distance, 1.0f) << "at " << contact.x << " " << contact.y << " " << contact.z;
    }
    const std::map<int32_t, Point> places = ToothPlaces(*model);
    ASSERT_EQ(places.size(), 28u);

    const std::wstring path = QDir(sample.dir.path()).filePath(QStringLiteral("setup.qzt")).toStdWString();
    sample.study.SetSaveFile(path, nullptr, true);
    ASSERT_TRUE(sample.study.Save());
    Vreo::Studies::Study reopened(false);
    reopened.SetModelFile(path, nullptr);
    ASSERT_TRUE(reopened.Load(nullptr, false, false));
    Geometry* again = reopened.GetCurrentGeometry();
    ASSERT_NE(again, nullptr);
    const std::map<int32_t, Point> placesAgain = ToothPlaces(*again);
    ASSERT_EQ(placesAgain.size(), places.size());
    for (const auto& [tooth, place] : places) {
        EXPECT_LT((placesAgain.at(tooth) - place).Length(), 0.01f) << "tooth " << tooth << " moved by the reopen";
    }
}

// The semi-automatic set-up spaces a tooth from its neighbour also where
// their surfaces do not cross because the smaller stands wholly inside the
// larger (the study `make run` writes, 300000 triangles a jaw, puts 22
// inside 21 so): along the wire each pair stands at least its two
// half-widths less a millimetre apart, and no contact label reads deeper
// than a millimetre.
TEST(SampleStudy, TheSemiAutomaticSetUpPutsNoToothInsideItsNeighbour)
{
    const int32_t pembra = PembraLibrary();
    ASSERT_GE(pembra, 0) << "no Pembra set in " << MIROVA_SET_LIBRARY_DIR;
    for (const uint32_t triangles : {20000u, 300000u}) {
        SCOPED_TRACE(triangles);
        WrittenSample sample;
        Geometry* model = sample.Open(triangles);
        ASSERT_NE(model, nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
        model->SetCurrentSegmentationStep(1, nullptr);
        Vreo::Geometry::RunSemiAutomaticSetup(*model, pembra, pembra);
        ASSERT_TRUE(model->IsSegmented());
        const auto pairs = NeighbourPairs(*model);
        ASSERT_EQ(pairs.size(), 26u);
        for (const auto& [first, second] : pairs) {
            const Vreo::Brackets::Bracket* a = model->GetBracketOfTooth(first);
            const Vreo::Brackets::Bracket* b = model->GetBracketOfTooth(second);
            ASSERT_TRUE(a != nullptr && b != nullptr) << first << " " << second;
            const float halfWidths = 0.5f * (Vreo::Math::Distance(a->GetReferencePoint(0), a->GetReferencePoint(1)) +
                                             Vreo::Math::Distance(b->GetReferencePoint(0), b->GetReferencePoint(1)));
            const float apart = Vreo::Math::Distance(a->settings.wirePoint.point, b->settings.wirePoint.point);
            EXPECT_GT(apart, halfWidths - 1.0f) << "teeth " << first << " and " << second << " stand " << apart
                                                << " mm apart on the wire, " << halfWidths << " mm of half-widths";
        }
        const Vreo::Geometry::ToothContacts& contacts = model->parameters.toothContacts;
        ASSERT_EQ(contacts.contacts.size(), 26u);
        for (const auto& [pair, index] : contacts.contactIndex) {
            EXPECT_GT(contacts.contacts[index].distance, -1.0f)
                << "the label of " << std::hex << pair.first << " and " << pair.second;
        }
    }
}

namespace {

// The messages the model shows, kept for the test.
struct ShownErrors
{
    ShownErrors()
    {
        Vreo::Geometry::GetUserPrompts().showError = [this](const std::wstring& title, const std::wstring& text) {
            shown << QString::fromStdWString(title) + QLatin1Char('|') + QString::fromStdWString(text);
        };
    }
    ~ShownErrors() { Vreo::Geometry::GetUserPrompts().showError = nullptr; }
    QStringList shown;
};

// Each object of the model with its face count and where it stands.
std::vector<std::tuple<const GeometryObject*, uint32_t, Point>> Standing(Geometry& model)
{
    std::vector<std::tuple<const GeometryObject*, uint32_t, Point>> objects;
    for (GeometryObject* object : model.objects) {
        object->CalculateBoundBox();
        objects.emplace_back(
            object, object->faceCount,
            object->GetBoundBox().GetCenter().Transform(model.GetGeometryObjectMatrix(object->GetTypeCode())));
    }
    return objects;
}

// The sample with its upper jaw taken out: the lower jaw alone.
void KeepLowerJawOnly(Geometry& model)
{
    for (auto it = model.brackets.begin(); it != model.brackets.end();) {
        if (it->first < 16)
            it = model.brackets.erase(it);
        else
            ++it;
    }
    for (auto it = model.objects.begin(); it != model.objects.end();) {
        if (Vreo::Geometry::GeometryObjectTypes::IsMaxilla((*it)->GetTypeCode())) {
            delete *it;
            it = model.objects.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

// A set-up whose teeth cannot be cut out stops there: a box names the tooth
// and the cause, every object stands as it stood (the teeth already cut are
// put back), the undo history is kept, and nothing of the set-up follows.
TEST(SampleStudy, ASemiAutomaticSetUpWhoseClipFailsStopsAndLeavesEveryToothWhereItWas)
{
    const int32_t pembra = PembraLibrary();
    ASSERT_GE(pembra, 0) << "no Pembra set in " << MIROVA_SET_LIBRARY_DIR;
    WrittenSample sample;
    Geometry* model = sample.Open();
    ASSERT_NE(model, nullptr);
    KeepLowerJawOnly(*model);
    Vreo::History::HistoryManager& history = Vreo::History::HistoryManager::Instance();
    history.Clear();
    model->SetCurrentSegmentationStep(1, nullptr);
    const size_t steps = history.GetUndoCount();
    const auto before = Standing(*model);
    const int state = model->GetSegmentationState();
    // The real clip runs, then reports 36 failed.
    Geometry::SegmentationLaunchers launchers;
    launchers.clipTeeth = [model](Vreo::History::HistorySet* set, std::wstring& text, std::vector<int32_t>& teeth) {
        model->SegmentTeeth(set, text, teeth);
        text = L"Tooth: 36 ";
        teeth = {21};
        return false;
    };
    bool conesAdded = false;
    launchers.addCones = [&conesAdded](Vreo::History::HistorySet*, std::wstring&, std::vector<int32_t>&) {
        conesAdded = true;
        return true;
    };
    ShownErrors errors;
    EXPECT_FALSE(Vreo::Geometry::RunSemiAutomaticSetup(*model, -1, pembra, &launchers));
    EXPECT_FALSE(conesAdded);
    ASSERT_EQ(errors.shown.size(), 1) << errors.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.shown.front().startsWith(QStringLiteral("Semi automatic setup|")))
        << errors.shown.front().toStdString();
    EXPECT_TRUE(errors.shown.front().contains(QStringLiteral("could not be cut out of the jaw on: Tooth: 36")))
        << errors.shown.front().toStdString();
    EXPECT_EQ(Standing(*model), before) << "the objects changed";
    EXPECT_EQ(model->GetSegmentationState(), state);
    EXPECT_FALSE(model->parameters.bracketsOnWires);
    for (const auto& [tooth, record] : model->brackets)
        EXPECT_FALSE(record.IsUsed()) << tooth << " got a bracket";
    EXPECT_EQ(history.GetUndoCount(), steps) << "the undo history changed";
}

// The lower jaw alone: the set-up asks nothing of the upper and gives the
// lower teeth their set; a wire that does not run along the teeth stops it
// before anything changes.
TEST(SampleStudy, TheSemiAutomaticSetUpOfTheLowerJawAloneNeedsItsWireAlongTheTeeth)
{
    const int32_t pembra = PembraLibrary();
    ASSERT_GE(pembra, 0) << "no Pembra set in " << MIROVA_SET_LIBRARY_DIR;
    WrittenSample sample;
    Geometry* model = sample.Open();
    ASSERT_NE(model, nullptr);
    KeepLowerJawOnly(*model);
    Vreo::History::HistoryManager::Instance().Clear();
    model->SetCurrentSegmentationStep(1, nullptr);
    {
        // The wire 40 mm in front of the teeth.
        ShownErrors errors;
        const auto before = Standing(*model);
        model->lowerArch->position.y -= 40.0f;
        EXPECT_FALSE(Vreo::Geometry::RunSemiAutomaticSetup(*model, -1, pembra));
        model->lowerArch->position.y += 40.0f;
        ASSERT_EQ(errors.shown.size(), 1);
        EXPECT_TRUE(errors.shown.front().contains(QStringLiteral("Lower arch: the arch wire lies")))
            << errors.shown.front().toStdString();
        EXPECT_FALSE(errors.shown.front().contains(QStringLiteral("Upper"))) << errors.shown.front().toStdString();
        EXPECT_EQ(Standing(*model), before);
        EXPECT_FALSE(model->IsSegmented());
    }
    ShownErrors errors;
    ASSERT_TRUE(Vreo::Geometry::RunSemiAutomaticSetup(*model, -1, pembra))
        << errors.shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(model->IsSegmented());
    int used = 0;
    for (const auto& [tooth, record] : model->brackets)
        used += record.IsUsed() && tooth >= 16 ? 1 : 0;
    EXPECT_EQ(used, 14);
    EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join(QLatin1Char('\n')).toStdString();
}

// The teeth the set-up cannot give a bracket are named, each with what it
// lacks, and the others are set up.
TEST(SampleStudy, TheSemiAutomaticSetUpNamesTheTeethItCannotPlace)
{
    const int32_t pembra = PembraLibrary();
    ASSERT_GE(pembra, 0) << "no Pembra set in " << MIROVA_SET_LIBRARY_DIR;
    WrittenSample sample;
    Geometry* model = sample.Open();
    ASSERT_NE(model, nullptr);
    Vreo::History::HistoryManager::Instance().Clear();
    model->SetCurrentSegmentationStep(1, nullptr);
    // The teeth cut as the segmentation cuts them, then 34's tooth points and
    // 35's width taken back and 37's record dropped, as a user's segmented
    // scan with some teeth not measured has them.
    Geometry::SegmentationLaunchers launchers;
    launchers.clipTeeth = [model](Vreo::History::HistorySet* set, std::wstring& text, std::vector<int32_t>& teeth) {
        return model->SegmentTeeth(set, text, teeth);
    };
    launchers.addCones = [model](Vreo::History::HistorySet* set, std::wstring& text, std::vector<int32_t>& teeth) {
        const bool added = model->AddTeethCones(set, text, teeth);
        Vreo::Brackets::BracketSettings& s34 = model->brackets.at(19).settings;
        s34.referenceSet[2] = s34.referenceSet[3] = false;
        model->brackets.at(20).settings.referenceSet[0] = false;
        model->brackets.erase(22);
        return added;
    };
    ShownErrors errors;
    ASSERT_TRUE(Vreo::Geometry::RunSemiAutomaticSetup(*model, pembra, pembra, &launchers))
        << errors.shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(errors.shown.size(), 1);
    QStringList lines = errors.shown.front().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst().toStdString(),
              "Semi automatic setup|These teeth got no bracket and were not put on the arch:");
    const QStringList expected = {
        QStringLiteral(
            "Tooth 34: its tooth points are not all picked (Measure teeth: 3 on an incisor or canine, 4 on a "
            "premolar or molar)"),
        QStringLiteral("Tooth 35: its width is not measured (Analysis tab)"),
        QStringLiteral("Tooth 37: not measured: its width (Analysis tab) and its tooth points (Measure teeth)"),
    };
    EXPECT_EQ(lines, expected) << lines.join(QLatin1Char('\n')).toStdString();
    int used = 0;
    for (const auto& [tooth, record] : model->brackets)
        used += record.IsUsed() ? 1 : 0;
    EXPECT_EQ(used, 25);
}

// The sample as the generator writes it and the sample segmented, each saved, then opened
// and saved again: every chunk of the four files is one that the study writer writes,
// none that is only read (such as the motion records), and the first molars' motion
// records come back on opening, made from their brackets.
TEST(SampleStudy, SavedStudiesHoldNoChunkThatIsOnlyRead)
{
    struct Case
    {
        const char* name;
        bool segmented;
    };
    const Case cases[] = {{"sample", false}, {"segmented", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::wstring written = QDir(dir.path()).filePath(QStringLiteral("written.qzt")).toStdWString();
        const std::wstring again = QDir(dir.path()).filePath(QStringLiteral("again.qzt")).toStdWString();
        if (c.segmented) {
            Vreo::Studies::Study study(false);
            auto model = std::make_shared<Geometry>(&study);
            study.ObserveGeometry(model);
            study.AddGeometry(model);
            const Vreo::App::SampleArches arches = Vreo::App::AddSampleArchesWithBrackets(*model, 20000);
            ASSERT_NO_FATAL_FAILURE(SampleTeeth::Segment(*model, arches));
            ASSERT_NO_FATAL_FAILURE(SampleTeeth::FillFiorelliArch(*model));
            study.SetSaveFile(written, nullptr, true);
            ASSERT_TRUE(study.Save());
        } else {
            ASSERT_TRUE(Vreo::App::WriteSampleStudy(written, 20000));
        }
        {
            Vreo::Studies::Study study(false);
            study.SetModelFile(written, nullptr);
            ASSERT_TRUE(study.Load(nullptr, false, false));
            const Geometry& model = *study.GetCurrentGeometry();
            EXPECT_EQ(model.IsSegmented(), c.segmented);
            ASSERT_EQ(model.motions.size(), 4u);
            for (int32_t molar : {5, 13, 21, 29}) {
                SCOPED_TRACE(molar);
                ASSERT_EQ(model.motions.count(molar), 1u);
                const Vreo::Brackets::Motion& motion = *model.motions.at(molar);
                const Vreo::Brackets::Bracket* bracket = model.GetBracketOfTooth(molar);
                ASSERT_NE(bracket, nullptr);
                EXPECT_EQ(motion.settings.toothIndex, molar);
                EXPECT_TRUE(motion.settings.used);
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(motion.settings.referenceEntries[i].point, bracket->settings.referenceEntries[i].point);
                }
            }
            study.SetSaveFile(again, nullptr, true);
            ASSERT_TRUE(study.Save());
        }
        for (const std::wstring& path : {written, again}) {
            SCOPED_TRACE(QString::fromStdWString(path).toStdString());
            std::ifstream in(QFile::encodeName(QString::fromStdWString(path)).constData(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(bytes);
            ASSERT_TRUE(report.ok) << report.error;
            size_t brackets = 0;
            for (uint32_t id : report.Ids()) {
                const Vreo::Studies::StudyChunkFamily* family = Vreo::Studies::FindStudyChunkFamily(id);
                ASSERT_NE(family, nullptr) << "chunk " << std::hex << id << " is not one of the table";
                EXPECT_TRUE(family->Writes(id)) << family->name << " " << std::hex << id << " is only read";
                brackets += id == Vreo::Studies::ChunkId::LAB_BRACKET_1021 ? 1 : 0;
            }
            // The 28 crowns' brackets in each model (an opened study saves its set-up model too).
            EXPECT_GE(brackets, 28u);
            EXPECT_EQ(brackets % 28, 0u);
        }
    }
}

// The open scan: per jaw about the triangles asked, no base (nothing under
// the gum's foot), every edge used once each way but those of one open
// border, which runs round the arch as one loop; the crowns as the closed
// sample has them.
TEST(SampleArches, TheOpenScanIsABandRoundTheArchWithOneOpenBorder)
{
    Geometry closed(nullptr);
    const Vreo::App::SampleArches full = Vreo::App::AddSampleArches(closed, 60000);
    Geometry model(nullptr);
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, 60000, 1, true);
    ASSERT_EQ(model.objects.size(), 2u);
    for (size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        const GeometryObject& jaw = *model.objects[j];
        EXPECT_GT(jaw.faceCount, 50000u);
        EXPECT_LT(jaw.faceCount, 70000u);
        const auto edges = MeshEdges::DirectedEdges(jaw);
        std::map<uint32_t, uint32_t> next; // along the border
        for (const auto& [edge, uses] : edges) {
            ASSERT_EQ(uses, 1) << edge.first << "-" << edge.second;
            if (edges.count({edge.second, edge.first}) == 0) {
                ASSERT_EQ(next.count(edge.first), 0u) << "the border touches itself at " << edge.first;
                next[edge.first] = edge.second;
            }
        }
        ASSERT_GT(next.size(), 100u);
        // One loop through every border vertex.
        size_t steps = 0;
        uint32_t at = next.begin()->first;
        do {
            ASSERT_EQ(next.count(at), 1u);
            at = next[at];
            ++steps;
        } while (at != next.begin()->first && steps <= next.size());
        EXPECT_EQ(steps, next.size());
        // No base: the scan stays above the gum's foot and every vertex is used.
        // The generator's gum foot (z 2, the upper jaw mirrored at 39), lowered
        // with the jaws by 19 mm onto the occlusal plane of a scan.
        const float foot = (j == 0 ? 39.0f - 2.0f : 2.0f) - 19.0f;
        std::vector<char> used(jaw.vertexCount, 0);
        for (uint32_t f = 0; f < jaw.faceCount; ++f) {
            for (uint32_t v : jaw.faces[f].vertices)
                used[v] = 1;
        }
        EXPECT_EQ(std::count(used.begin(), used.end(), 0), 0);
        for (uint32_t v = 0; v < jaw.vertexCount; ++v) {
            const float z = jaw.vertices[v].position.z;
            ASSERT_TRUE(j == 0 ? z < foot + 0.01f : z > foot - 0.01f) << v << " at " << z;
        }
        // The crowns are whole: each of about its area on the closed sample (a
        // finer grid),
        // and each pick lies on a face of its jaw.
        const Vreo::App::SampleJaw& open = j == 0 ? arches.upper : arches.lower;
        const Vreo::App::SampleJaw& whole = j == 0 ? full.upper : full.lower;
        ASSERT_EQ(open.teeth.size(), 14u);
        for (size_t t = 0; t < open.teeth.size(); ++t) {
            const int32_t tooth = open.teeth[t].toothIndex;
            ASSERT_EQ(whole.teeth[t].toothIndex, tooth);
            EXPECT_NEAR(open.teeth[t].area, whole.teeth[t].area, 0.08 * whole.teeth[t].area) << tooth;
            for (const Vreo::Math::GeometryObjectPoint& pick : open.teeth[t].picks) {
                ASSERT_GE(pick.faceIndex, 0);
                ASSERT_LT(uint32_t(pick.faceIndex), jaw.faceCount);
                const auto& f = jaw.faces[uint32_t(pick.faceIndex)];
                const Point centre = (jaw.vertices[f.vertices[0]].position + jaw.vertices[f.vertices[1]].position +
                                      jaw.vertices[f.vertices[2]].position) *
                                     (1.0f / 3.0f);
                EXPECT_LT((centre - pick.point).Length(), 1.0f) << tooth;
            }
        }
    }
}

// The sample lies as the preset views and the default wires expect a scan:
// the incisors towards -y, the patient's right (quadrants 1 and 4) on +x, and
// each jaw's default wire running through its front crowns.
TEST(SampleArches, TheJawsLieAsTheViewsAndTheDefaultWiresExpect)
{
    Geometry model(nullptr);
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, 60000);
    const struct
    {
        const Vreo::App::SampleJaw* jaw;
        const Vreo::Arches::Arch* arch;
        int32_t right, left, molar; // central incisors and right first molar
    } jaws[] = {{&arches.upper, model.upperArch.get(), 0, 8, 5}, {&arches.lower, model.lowerArch.get(), 24, 16, 29}};
    for (const auto& j : jaws) {
        SCOPED_TRACE(j.right);
        std::map<int32_t, const Vreo::App::SampleTooth*> teeth;
        for (const Vreo::App::SampleTooth& tooth : j.jaw->teeth)
            teeth[tooth.toothIndex] = &tooth;
        ASSERT_EQ(teeth.count(j.right) + teeth.count(j.left) + teeth.count(j.molar), 3u);
        EXPECT_GT(teeth[j.right]->tip.x, 0.0f);
        EXPECT_LT(teeth[j.left]->tip.x, 0.0f);
        EXPECT_LT(teeth[j.right]->tip.y, teeth[j.molar]->tip.y - 10.0f);
        ASSERT_NE(j.arch, nullptr);
        const Vreo::Arches::ArchShape* shape = j.arch->GetCurrentShape();
        ASSERT_NE(shape, nullptr);
        std::vector<Point> wire;
        for (const Point& p : shape->points)
            wire.push_back(p.Transform(j.arch->GetTransform()));
        // The wire begins at the patient's right.
        EXPECT_GT(wire.front().x, 0.0f);
        // Central and lateral incisors and canines: the wire passes over each
        // crown's centre and between its foot and its top.
        for (int32_t first : {j.right, j.left}) {
            for (int32_t tooth = first; tooth < first + 3; ++tooth) {
                SCOPED_TRACE(tooth);
                ASSERT_EQ(teeth.count(tooth), 1u);
                const Point& tip = teeth[tooth]->tip;
                const Point& base = teeth[tooth]->base;
                float nearest = 1e9f;
                float z = 0.0f;
                for (size_t k = 0; k + 1 < wire.size(); ++k) {
                    for (int step = 0; step <= 20; ++step) {
                        const Point p = wire[k] + (wire[k + 1] - wire[k]) * (float(step) / 20.0f);
                        const float d = std::hypot(p.x - tip.x, p.y - tip.y);
                        if (d < nearest) {
                            nearest = d;
                            z = p.z;
                        }
                    }
                }
                EXPECT_LT(nearest, 3.0f);
                EXPECT_GT(z, std::min(tip.z, base.z));
                EXPECT_LT(z, std::max(tip.z, base.z));
            }
        }
    }
}

// The closed base is shaded flat, its walls and bottom each by their own
// normal; only the ridge and the crowns are smooth, so that no vertex shares
// a normal across the base's edges (streaks along the walls, a star on the
// bottom).
TEST(SampleArches, OnlyTheRidgeAndTheCrownsAreSmooth)
{
    Geometry model(nullptr);
    Vreo::App::AddSampleArches(model, 20000);
    ASSERT_EQ(model.objects.size(), 2u);
    for (size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        const GeometryObject& jaw = *model.objects[j];
        const Box box = jaw.GetBoundBox();
        // The base's bottom is the jaw's far side from the crowns.
        const float bottom = j == 0 ? box.max.z : box.min.z;
        size_t flat = 0;
        for (uint32_t f = 0; f < jaw.faceCount; ++f) {
            bool onBase = false;
            for (uint32_t v : jaw.faces[f].vertices)
                onBase = onBase || std::fabs(jaw.vertices[v].position.z - bottom) < 1e-4f;
            const bool smooth = (jaw.faces[f].flags & Vreo::Geometry::MeshFace::kSmooth) != 0;
            ASSERT_EQ(smooth, !onBase) << "face " << f;
            flat += onBase ? 1 : 0;
        }
        EXPECT_GT(flat, 100u);
    }
}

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

// A contact reads how far its crowns really stand in each other, as their
// meshes give it: 23 of the segmented sample moved against 22 beside it (off
// the arch, the two overlapping only across their contact's plane) reads no
// depth; pushed into 22 it reads a depth, no deeper than the crowns'
// overlap.
TEST(SampleArches, AContactReadsHowDeepItsCrownsStandInEachOther)
{
    struct Case
    {
        const char* name;
        float towards; // mm along the contact, towards 22
        float off; // mm off the arch, labially
        bool crossing;
    };
    const Case cases[] = {
        {"beside 22, 2 mm across the contact", 2.0f, 9.0f, false},
        {"into 22 by 1 mm", 1.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Geometry model(nullptr);
        const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, 20000);
        ASSERT_NO_FATAL_FAILURE(SampleTeeth::Segment(model, arches));
        GeometryObject* first = ToothOf(model, 9);
        GeometryObject* second = ToothOf(model, 10);
        ASSERT_TRUE(first != nullptr && second != nullptr);
        const auto centre = [&model](const GeometryObject& tooth) {
            return tooth.GetBoundBox().GetCenter().Transform(model.GetGeometryObjectMatrix(tooth.GetTypeCode()));
        };
        // The arch's middle: the mean of the upper crowns.
        Point middle;
        for (int32_t tooth = 0; tooth < 16; ++tooth) {
            if (const GeometryObject* crown = ToothOf(model, tooth))
                middle = middle + centre(*crown) * (1.0f / 14.0f);
        }
        const Point along = Vreo::Math::Unit(centre(*first) - centre(*second));
        Point labial = Vreo::Math::Unit(along.Cross(Point(0.0f, 0.0f, 1.0f)));
        if (labial.Dot(centre(*second) - middle) < 0.0f)
            labial = labial * -1.0f;
        const Point move = along * c.towards + labial * c.off;
        second->Translate(Vreo::Math::Vector(move.x, move.y, move.z), false, nullptr, false);
        const float overlap = Overlap(model, *first, *second);
        EXPECT_EQ(overlap > 0.0f, c.crossing) << "the case's crowns do not stand as meant: " << overlap;
        model.parameters.toothContacts.Calculate(model);
        // The walk's pair: 23, then 22.
        const float read = model.parameters.toothContacts.GetContactDistance(second->GetTypeCode());
        EXPECT_GE(read, -(overlap + 0.15f))
            << "the contact reads " << read << " mm, the crowns stand " << overlap << " mm in each other";
        if (c.crossing) {
            EXPECT_LT(read, -0.3f) << "the crowns stand " << overlap << " mm in each other, the contact reads " << read;
        }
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
