// Attachments added to a tooth through the attachment dialog, and edited or
// removed through it, with undo; the dialog's answers scripted.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/crownfixture.h"
#include "geometry/documentfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "platform/quillet/quillet.h"
#include "platform/solvend/solvendcalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace DocumentTest;
using namespace CrownFixture;
using Vreo::Geometry::AttachmentChoice;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GetUserPrompts;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Compares addresses and never follows them, so it may be asked about an object that has left the
// document.
bool Listed(const std::vector<GeometryObject*>& list, const GeometryObject* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Compares red, green and blue within 0.0001 and leaves alpha out, which the tests check on its
// own where opacity matters.
bool SameColour(const Vreo::Math::Color& a, const Vreo::Math::Color& b)
{
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f;
}

// Each test scripts the dialog: next is the choice it returns and answer whether it was accepted,
// while asked, askedEditing and presetSeen keep what the document passed to it. The document
// starts with one crown and one attachment linked to it.
class AttachmentEditTest : public ::testing::Test
{
protected:
    // The bracket set whose position a new attachment starts from; its edge
    // distance is beyond the crown's profile, so the record's own distance stays.
    static void SetUpTestSuite()
    {
        Vreo::Platform::Solvend::BracketSetCalls start;
        start.GetLibraryNr = [] { return 38; };
        start.GetLibraryName = [](int) { return "Start"; };
        start.GetLibraryVersion = [] { return "1"; };
        start.IsBracketAvalible = [](int, int, int) { return true; };
        start.GetNumberOfAvalibleTorks = [](int, int) { return 1; };
        start.GetDistansToEdge = [](int, int, int) { return 11.0f; };
        ASSERT_TRUE(Vreo::Platform::Solvend::AddFixtureLibrary(start));
    }
    static void TearDownTestSuite() { Vreo::Platform::Solvend::RemoveFixtureLibraries(); }

    void SetUp() override
    {
        ResetHistory();
        InstallAttachments();
        // A small box as the attachment mesh of every size of the shape.
        auto& library = Vreo::Platform::Quillet::InstalledAttachmentLibraries()[0];
        for (auto& mesh : library.attachments) {
            // The flat lists hold eight corners of three coordinates, x from 0 to 1 and y and z
            // from -1 to 1, and twelve triangles of three indices; the two reported counts below
            // have to agree with them.
            mesh.points = {0, -1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 1, -1, -1, 1, 1, -1, 1, 1, 1, 1, -1, 1};
            mesh.faces = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                          1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
            mesh.reportedPointCount = 8;
            mesh.reportedFaceCount = 12;
        }
        // Copied after the loop, so that the new entry has the box as well.
        library.attachments.push_back(library.attachments[kSize]); // size 2: the same box
        library.attachments[2].criticalPoints = library.attachments[kSize].criticalPoints;
        first = AddAttachedCrown(document, 0.5f, tooth);
        tooth->GetLinkedObjects().push_back(first);
        // With the brackets not shown AddAttachment refuses before it asks, as the first case of
        // RefusalsAddNothing shows.
        document.ShowBrackets(1);
        GetUserPrompts().chooseAttachment = [this](bool editing, AttachmentChoice& choice) {
            ++asked;
            askedEditing = editing;
            // The preset has to be kept before choice is overwritten below; on a refusal choice
            // stays as it came.
            presetSeen = choice;
            if (!answer)
                return false;
            choice = next;
            return true;
        };
        GetUserPrompts().showError = [this](const std::wstring&, const std::wstring& text) { errors.push_back(text); };
        // Clears the steps of the preparation, so that the tests count from zero.
        ResetHistory();
    }
    void TearDown() override
    {
        // The prompts are shared by the process and their lambdas hold this fixture, which ends
        // with the test.
        GetUserPrompts().chooseAttachment = nullptr;
        GetUserPrompts().showError = nullptr;
        Vreo::Platform::Quillet::InstalledAttachmentLibraries().clear();
        ResetHistory();
    }

    // The type counts from 0 and the stored attachmentKind from 1: type 0 gives kind 1, type 1 the
    // recessed kind 2.
    static AttachmentChoice Choice(int type, int size, bool lingual = false, bool freeMovement = false)
    {
        AttachmentChoice choice;
        choice.type = type;
        choice.shape = kShape;
        choice.size = size;
        choice.lingual = lingual;
        choice.freeMovement = freeMovement;
        return choice;
    }

    // Works because the document holds nothing but the tooth and the first attachment before the
    // test adds one; null if nothing was added.
    GeometryObject* Added() const
    {
        for (GeometryObject* object : document.objects) {
            if (object != tooth && object != first)
                return object;
        }
        return nullptr;
    }

    Document document{nullptr};
    GeometryObject* tooth = nullptr;
    GeometryObject* first = nullptr;
    bool answer = true;
    AttachmentChoice next;
    AttachmentChoice presetSeen;
    int asked = 0;
    bool askedEditing = false;
    std::vector<std::wstring> errors;
};

} // namespace

TEST_F(AttachmentEditTest, TheChosenAttachmentIsFittedOnTheToothAndSelectedWithUndo)
{
    next = Choice(0, kSize);
    const int32_t expectedCode = first->GetTypeCode() - 1;
    ASSERT_TRUE(document.AddAttachment(tooth));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(askedEditing);
    GeometryObject* added = Added();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetTypeCode(), expectedCode);
    EXPECT_EQ(added->GetReferenceObject(), tooth);
    EXPECT_TRUE(Listed(tooth->GetLinkedObjects(), added));
    EXPECT_EQ(added->GetName(), tooth->GetName() + L" - Attachment 2");
    EXPECT_EQ(added->GetState().attachmentKind, 1);
    EXPECT_EQ(added->GetState().attachmentRecord.settings.libraryId, kShape);
    EXPECT_EQ(added->GetState().attachmentRecord.settings.bracketNr, kSize);
    EXPECT_TRUE(SameColour(added->GetState().color, Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(30)));
    // Resting on the labial face: the nearest foot touches it, none is inside.
    float nearest = 1e9f;
    // Negative heights would be inside the crown. Each foot may sink by less than 0.05, and at
    // least one must lie within 0.02 of the face, so a floating attachment fails as well as a
    // buried one.
    for (const Point& p : PlacedFeet(*added)) {
        EXPECT_GT(AboveLabial(p), -0.05f);
        nearest = std::fmin(nearest, std::fabs(AboveLabial(p)));
    }
    EXPECT_LT(nearest, 0.02f);
    EXPECT_EQ(added->GetState().attachmentRecord.GetBracketFrameMatrix(), added->GetState().movementMatrix);

    // Adding it, then selecting it.
    EXPECT_EQ(document.parameters.selectedObjectId, expectedCode);
    // Adding and selecting are two steps: the first undo only drops the selection, the second
    // takes the object out of the document and off the tooth.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);
    HistoryManager::Instance().Undo();
    EXPECT_NE(document.parameters.selectedObjectId, expectedCode);
    EXPECT_TRUE(Listed(document.objects, added));
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(Listed(document.objects, added));
    EXPECT_FALSE(Listed(tooth->GetLinkedObjects(), added));
    HistoryManager::Instance().Redo();
    // The same address returns, so the history keeps the removed object alive and puts it back
    // instead of building another.
    EXPECT_TRUE(Listed(document.objects, added));
    EXPECT_TRUE(Listed(tooth->GetLinkedObjects(), added));
}

TEST_F(AttachmentEditTest, RefusalsAddNothing)
{
    struct Case
    {
        const char* name;
        int bracketsShown;
        size_t linked;     // objects already on the tooth
        bool answer;       // the dialog accepted
        bool withRecord;   // the tooth has its bracket record
        int asked;
        size_t errors;
    };
    // The document refuses before the dialog when the brackets are not shown or nine objects are
    // linked, and only the latter reports an error. A cancelled dialog or a missing bracket record
    // ends it after the question. Eight linked objects are the highest number that still lets one
    // more in.
    const Case cases[] = {
        {"brackets not shown", 0, 1, true, true, 0, 0},
        {"nine on the tooth", 1, 9, true, true, 0, 1},
        {"dialog cancelled", 1, 1, false, true, 1, 0},
        {"no bracket record", 1, 1, true, false, 1, 0},
        {"eight on the tooth still take one", 1, 8, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        Document model(nullptr);
        GeometryObject* crown = nullptr;
        GeometryObject* fitted = AddAttachedCrown(model, 0.5f, crown);
        // Repeats one pointer, as only the length of the list matters for the limit.
        crown->GetLinkedObjects().assign(c.linked, fitted);
        model.ShowBrackets(c.bracketsShown);
        if (!c.withRecord)
            model.brackets.clear();
        asked = 0;
        errors.clear();
        answer = c.answer;
        next = Choice(1, kSize);
        const size_t objects = model.objects.size();
        // The preparation must not count: an accepted attachment gives two steps, a refused one
        // none.
        ResetHistory();
        const bool added = model.AddAttachment(crown);
        const bool expected = c.asked == 1 && c.answer && c.withRecord;
        EXPECT_EQ(added, expected);
        EXPECT_EQ(asked, c.asked);
        ASSERT_EQ(errors.size(), c.errors);
        if (c.errors == 1) {
            EXPECT_EQ(errors[0], L"Maximum number of attachments has beed reached for " + crown->GetName());
        }
        EXPECT_EQ(model.objects.size(), objects + (expected ? 1 : 0));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), expected ? 2u : 0u);
        crown->GetLinkedObjects().clear();
    }
    answer = true;
}

TEST_F(AttachmentEditTest, DeleteRemovesTheAttachmentAndGivesARecessedOnesToothItsOpacityBack)
{
    first->GetState().attachmentKind = 2;
    // Without a history set this change records no step, which keeps the count below at 1.
    tooth->SetTransparency(0.4f, nullptr);
    next = Choice(1, kSize);
    // The rest of the choice equals what the attachment already has; the request alone makes the
    // edit remove it.
    next.deleteRequested = true;
    ASSERT_TRUE(document.EditAttachment(first));
    EXPECT_TRUE(askedEditing);
    EXPECT_EQ(presetSeen.type, 1);
    EXPECT_EQ(presetSeen.shape, kShape);
    EXPECT_EQ(presetSeen.size, kSize);
    EXPECT_FALSE(Listed(document.objects, first));
    EXPECT_FALSE(Listed(tooth->GetLinkedObjects(), first));
    EXPECT_FLOAT_EQ(tooth->GetState().color.a, 1.0f);
    // Removal, unlinking and the tooth's opacity share one step, so one undo restores the 0.4
    // along with the attachment.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Listed(document.objects, first));
    EXPECT_TRUE(Listed(tooth->GetLinkedObjects(), first));
    EXPECT_FLOAT_EQ(tooth->GetState().color.a, 0.4f);
}

TEST_F(AttachmentEditTest, AChangedChoiceReplacesTheAttachmentUnderItsCode)
{
    // Read before the edit, since the replacement has to take over both and first is no longer
    // listed afterwards.
    const int32_t code = first->GetTypeCode();
    const std::wstring name = first->GetName();
    next = Choice(1, 2, true); // recessed, size 2, lingual
    ASSERT_TRUE(document.EditAttachment(first));
    EXPECT_FALSE(Listed(document.objects, first));
    GeometryObject* replacement = document.GetGeometryObjectOfType(code);
    ASSERT_NE(replacement, nullptr);
    ASSERT_NE(replacement, first);
    EXPECT_EQ(replacement->GetName(), name);
    EXPECT_EQ(replacement->GetReferenceObject(), tooth);
    EXPECT_TRUE(Listed(tooth->GetLinkedObjects(), replacement));
    EXPECT_EQ(replacement->GetState().attachmentKind, 2);
    EXPECT_EQ(replacement->GetState().attachmentRecord.settings.bracketNr, 2);
    EXPECT_TRUE(replacement->GetState().attachmentRecord.storedLingual);
    EXPECT_TRUE(SameColour(replacement->GetState().color, Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(31)));
    EXPECT_FLOAT_EQ(tooth->GetState().color.a, 0.4f); // a recessed attachment shows through its tooth
    // Replacing is one step, without the selection step that follows adding. It covers both
    // attachments, their links and the opacity of the tooth, which goes from 1 to 0.4 and back on
    // undo.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Listed(document.objects, first));
    EXPECT_FALSE(Listed(document.objects, replacement));
    EXPECT_FALSE(Listed(tooth->GetLinkedObjects(), replacement));
    EXPECT_TRUE(Listed(tooth->GetLinkedObjects(), first));
    EXPECT_FLOAT_EQ(tooth->GetState().color.a, 1.0f);
}

TEST_F(AttachmentEditTest, AnUnchangedChoiceOrAnInvalidAttachmentChangesNothing)
{
    next = Choice(0, kSize);
    // An unchanged choice is a success that does nothing; the invalid attachments below return
    // false without the dialog being opened.
    ASSERT_TRUE(document.EditAttachment(first));
    EXPECT_TRUE(Listed(document.objects, first));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);

    struct Case
    {
        const char* name;
        int kind;
        int shape;
        int size;
    };
    for (const Case& c : {Case{"no kind", 0, kShape, kSize}, Case{"kind 4", 4, kShape, kSize},
                          Case{"shape 0", 1, 0, kSize}, Case{"size 0", 1, kShape, 0}}) {
        SCOPED_TRACE(c.name);
        asked = 0;
        // All three fields are written in every case, so that a bad value of the case before does
        // not cause the refusal.
        first->GetState().attachmentKind = c.kind;
        first->GetState().attachmentRecord.settings.libraryId = c.shape;
        first->GetState().attachmentRecord.settings.bracketNr = c.size;
        EXPECT_FALSE(document.EditAttachment(first));
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(Listed(document.objects, first));
    }
}
