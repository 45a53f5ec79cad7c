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
    QStringList calls;
public slots:
    void ShowAllActionTriggered() { calls << QStringLiteral("ShowAll"); }
    void HideAllActionTriggered() { calls << QStringLiteral("HideAll"); }
};

class TwoActions : public ActionsGenerator
{
public:
    explicit TwoActions(QObject* owner) : ActionsGenerator(owner) {}
    QAction* first = nullptr;
    QAction* second = nullptr;

protected:
    void GenerateActions() override
    {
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

} // namespace

TEST(ActionsGeneratorTest, LaterActionTakesTheKeyAndBothStayWithTheOwner)
{
    Owner owner;
    auto generator = std::make_unique<TwoActions>(&owner);
    EXPECT_EQ(generator->GetAction("Show all"), nullptr); // nothing before Generate
    generator->Generate();
    EXPECT_EQ(generator->GetAction("Show all"), generator->second);
    EXPECT_EQ(generator->GetAction("show all"), nullptr);
    EXPECT_EQ(generator->GetAction("Never added"), nullptr);
    EXPECT_EQ(generator->Count(), 1);
    QAction* first = generator->first;
    QAction* second = generator->second;
    EXPECT_EQ(first->parent(), &owner);
    EXPECT_EQ(second->parent(), &owner);

    // The actions outlive the generator and still reach their slots.
    generator.reset();
    first->trigger();
    second->trigger();
    EXPECT_EQ(owner.calls, (QStringList{QStringLiteral("ShowAll"), QStringLiteral("HideAll")}));
    EXPECT_EQ(owner.findChildren<QAction*>().size(), 2);
}

TEST(ActionsGeneratorTest, ObjectsTabActionsArePresentAtOnceAndReachTheirSlots)
{
    TabOwner owner;
    QStringList triggered;
    {
        Objects3DTabActionsGenerator generator(&owner);
        ASSERT_EQ(Objects3DTabActionsGenerator::kEntryCount, 21);
        EXPECT_EQ(generator.Count(), 21);
        for (int i = 0; i < Objects3DTabActionsGenerator::kEntryCount; ++i) {
            const auto& entry = Objects3DTabActionsGenerator::kEntries[i];
            QAction* action = generator.GetAction(entry.key);
            ASSERT_NE(action, nullptr) << entry.key;
            EXPECT_EQ(action->text(), QString::fromLatin1(entry.key));
            EXPECT_EQ(action->parent(), &owner);
            action->trigger();
            // SLOT() puts a code digit before the signature.
            triggered << QString::fromLatin1(entry.slot + 1).section(QLatin1Char('('), 0, 0);
        }
        EXPECT_NE(generator.GetAction("Properties"), nullptr);
        EXPECT_NE(generator.GetAction("Remove group (ungroup objects)"), nullptr);
    }
    EXPECT_EQ(owner.calls, triggered);
    EXPECT_EQ(owner.calls.first(), QStringLiteral("ChangeObjectNameActionTriggered"));
    EXPECT_EQ(owner.calls.last(), QStringLiteral("ShowObjectPropertiesActionTriggered"));
}

#include "actionsgenerator_test.moc"
