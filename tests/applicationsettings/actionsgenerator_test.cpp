// The action registry: keys as exact byte strings, a later action taking a key,
// the actions' ownership and their slots; the 3D objects tab's full table.
#include "applicationsettings/actionsgenerator.h"
#include "applicationsettings/objects3dtabactionsgenerator.h"

#include <QAction>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using namespace Vreo::ApplicationSettings;

namespace {

// Records which of its slots were reached.
class Owner : public QObject
{
    Q_OBJECT
public:
    // Slot names in the order they were reached; the tests compare the whole list, so a missing,
    // repeated or swapped call shows.
    QStringList calls;
public slots:
    void ShowAllActionTriggered() { calls << QStringLiteral("ShowAll"); }
    void HideAllActionTriggered() { calls << QStringLiteral("HideAll"); }
};

// Registers two actions under one key and keeps both pointers, because a lookup by that key can
// hand back only the later one.
class TwoActions : public ActionsGenerator
{
public:
    explicit TwoActions(QObject* owner) : ActionsGenerator(owner) {}
    // Both pointers stay null until Generate() has run GenerateActions().
    QAction* first = nullptr;
    QAction* second = nullptr;

protected:
    void GenerateActions() override
    {
        // The key is the same in both calls while text and slot differ, so the recorded calls tell
        // which action was triggered.
        first = AddAction("Show all", QStringLiteral("Show"), SLOT(ShowAllActionTriggered()));
        second = AddAction("Show all", QStringLiteral("Hide"), SLOT(HideAllActionTriggered()));
    }
};

// An owner with every slot the 3D objects tab offers: it records the slot's name.
class TabOwner : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    // Each slot records its bare name without parentheses, the same form the test cuts out of the
    // table's slot strings. A slot renamed here must keep its string in step.
    void ChangeObjectNameActionTriggered() { calls << "ChangeObjectNameActionTriggered"; }
    void ChangeObjectColorActionTriggered() { calls << "ChangeObjectColorActionTriggered"; }
    void RemoveObjectActionTriggered() { calls << "RemoveObjectActionTriggered"; }
    void DuplicateObjectActionTriggered() { calls << "DuplicateObjectActionTriggered"; }
    void ReverseObjectActionTriggered() { calls << "ReverseObjectActionTriggered"; }
    void ChangeGroupNameActionTriggered() { calls << "ChangeGroupNameActionTriggered"; }
    void ChangeGroupColorActionTriggered() { calls << "ChangeGroupColorActionTriggered"; }
    void RemoveGroupActionTriggered() { calls << "RemoveGroupActionTriggered"; }
    void DuplicateGroupActionTriggered() { calls << "DuplicateGroupActionTriggered"; }
    void ReverseGroupActionTriggered() { calls << "ReverseGroupActionTriggered"; }
    void ExportActionTriggered() { calls << "ExportActionTriggered"; }
    void UploadActionTriggered() { calls << "UploadActionTriggered"; }
    void UploadWithScanBodiesActionTriggered() { calls << "UploadWithScanBodiesActionTriggered"; }
    void AddInsertsToObjectTriggered() { calls << "AddInsertsToObjectTriggered"; }
    void AddAbutmentsToObjectTriggered() { calls << "AddAbutmentsToObjectTriggered"; }
    void CutObjectByImplantsTriggered() { calls << "CutObjectByImplantsTriggered"; }
    void CutObjectByInsertsTriggered() { calls << "CutObjectByInsertsTriggered"; }
    void ShowAllActionTriggered() { calls << "ShowAllActionTriggered"; }
    void HideAllActionTriggered() { calls << "HideAllActionTriggered"; }
    void CreateNerveObjectActionTriggered() { calls << "CreateNerveObjectActionTriggered"; }
    void ShowObjectPropertiesActionTriggered() { calls << "ShowObjectPropertiesActionTriggered"; }
};

// Reaches the generator's slot check.
class ActionsGeneratorSlotProbe : public ActionsGenerator
{
public:
    // Calls the inherited check through a derived class, with no generator instance needed.
    static bool Has(const QObject* owner, const char* slot) { return OwnerHasSlot(owner, slot); }
};

} // namespace

TEST(ActionsGeneratorTest, LaterActionTakesTheKeyAndBothStayWithTheOwner)
{
    Owner owner;
    // Held on the heap so that the generator can be destroyed while the owner and its actions live
    // on.
    auto generator = std::make_unique<TwoActions>(&owner);
    EXPECT_EQ(generator->GetAction("Show all"), nullptr); // nothing before Generate
    generator->Generate();
    EXPECT_EQ(generator->GetAction("Show all"), generator->second);
    // Keys match by exact bytes, so a different case finds nothing.
    EXPECT_EQ(generator->GetAction("show all"), nullptr);
    EXPECT_EQ(generator->GetAction("Never added"), nullptr);
    // Counts keys, not actions: two were added under one key, which leaves 1.
    EXPECT_EQ(generator->Count(), 1);
    // Copied out now, since the generator's members are gone after the reset below.
    QAction* first = generator->first;
    QAction* second = generator->second;
    EXPECT_EQ(first->parent(), &owner);
    EXPECT_EQ(second->parent(), &owner);

    // The actions outlive the generator and still reach their slots.
    generator.reset();
    first->trigger();
    second->trigger();
    EXPECT_EQ(owner.calls, (QStringList{QStringLiteral("ShowAll"), QStringLiteral("HideAll")}));
    // The replaced action is still a child of the owner, so taking over a key deletes nothing.
    EXPECT_EQ(owner.findChildren<QAction*>().size(), 2);
}

TEST(ActionsGeneratorTest, ObjectsTabActionsArePresentAtOnceAndReachTheirSlots)
{
    TabOwner owner;
    QStringList triggered;
    {
        // No Generate() call follows: this generator has its actions as soon as it is constructed.
        Objects3DTabActionsGenerator generator(&owner);
        ASSERT_EQ(Objects3DTabActionsGenerator::kEntryCount, 21);
        EXPECT_EQ(generator.Count(), 21);
        for (int i = 0; i < Objects3DTabActionsGenerator::kEntryCount; ++i) {
            const auto& entry = Objects3DTabActionsGenerator::kEntries[i];
            QAction* action = generator.GetAction(entry.key);
            ASSERT_NE(action, nullptr) << entry.key;
            EXPECT_EQ(action->text(), QString::fromLatin1(entry.key));
            EXPECT_EQ(action->parent(), &owner);
            // Triggered in table order, so the owner's calls and the names taken from the table
            // grow side by side. For example, "1ShowAllActionTriggered()" loses its first
            // character and everything from the parenthesis on, which leaves
            // "ShowAllActionTriggered".
            action->trigger();
            // SLOT() puts a code digit before the signature.
            triggered << QString::fromLatin1(entry.slot + 1).section(QLatin1Char('('), 0, 0);
        }
        EXPECT_NE(generator.GetAction("Properties"), nullptr);
        EXPECT_NE(generator.GetAction("Remove group (ungroup objects)"), nullptr);
    }
    EXPECT_EQ(owner.calls, triggered);
    // The expected list comes from the table itself, so it would follow any reordering; these two
    // literals pin the table's ends.
    EXPECT_EQ(owner.calls.first(), QStringLiteral("ChangeObjectNameActionTriggered"));
    EXPECT_EQ(owner.calls.last(), QStringLiteral("ShowObjectPropertiesActionTriggered"));
}

namespace {

// At namespace scope because a Qt message handler is a plain function and cannot carry state of
// its own.
QStringList g_qtWarnings;

void RecordQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Warnings and anything more severe are kept. Nothing is passed on to the previous handler, so
    // messages stay silent while this one is installed.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_qtWarnings << message;
}

} // namespace

// Builds the full table's generator over an owner with only two matching slots. A string-based
// connect to a missing slot makes Qt print a warning, so an empty warning list shows that no such
// connect was tried.
TEST(ActionsGeneratorTest, EntriesWhoseSlotTheOwnerLacksMakeNoAction)
{
    // The owner has two of the table's slots.
    Owner owner;
    // The list is global and would otherwise carry over messages from an earlier run of the test.
    g_qtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtWarning);
    {
        Objects3DTabActionsGenerator generator(&owner);
        EXPECT_EQ(generator.Count(), 2);
        for (int i = 0; i < Objects3DTabActionsGenerator::kEntryCount; ++i) {
            const auto& entry = Objects3DTabActionsGenerator::kEntries[i];
            // Wrapping the key in QByteArray makes == compare the characters; between two plain
            // char pointers it would compare addresses.
            const bool present = QByteArray(entry.key) == "Show all" || QByteArray(entry.key) == "Hide all";
            EXPECT_EQ(generator.GetAction(entry.key) != nullptr, present) << entry.key;
        }
        generator.GetAction("Hide all")->trigger();
    }
    // Restored after the generator's block has closed, so messages from its destruction are
    // recorded too, and before the checks below report anything.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_qtWarnings.isEmpty()) << g_qtWarnings.join('\n').toStdString();
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("HideAll")});
    // The entries without a slot left no stray actions behind on the owner either.
    EXPECT_EQ(owner.findChildren<QAction*>().size(), 2);
    // A slot given without its method code, or no slot, is no slot.
    EXPECT_FALSE(ActionsGeneratorSlotProbe::Has(&owner, "ShowAllActionTriggered()"));
    EXPECT_FALSE(ActionsGeneratorSlotProbe::Has(&owner, nullptr));
    EXPECT_TRUE(ActionsGeneratorSlotProbe::Has(&owner, SLOT(ShowAllActionTriggered())));
    // SLOT() turns its argument into text with the inner space kept, so this passes only if the
    // check normalizes the signature before looking it up.
    EXPECT_TRUE(ActionsGeneratorSlotProbe::Has(&owner, SLOT( ShowAllActionTriggered( ) )));
}

#include "actionsgenerator_test.moc"
