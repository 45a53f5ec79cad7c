// The brackets and motion tabs as a user meets them: the sample arches on the
// study's second model, measured teeth, the real Pembra and Lindor sets.
// Pick a tooth, apply Pembra to all teeth, accept, write the XML, apply Lindor
// on the motion tab, undo. With MIROVA_TAB_SHOTS set to a folder the two tabs
// are saved there as pictures.
#include "app/samplestudy/samplestudy.h"
#include "components/appliances/bracketstabwidget.h"
#include "components/appliances/motiontabwidget.h"
#include "components/widgets/combobox.h"
#include "components/widgets/groupbox.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "jobs/geometrybracketservices.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "studies/study.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::Motion;
using Vreo::Components::BracketsTabWidget;
using Vreo::Components::MotionTabWidget;
using Vreo::History::HistoryManager;

namespace {

void Shot(QWidget& tab, const char* name)
{
    const QByteArray folder = qgetenv("MIROVA_TAB_SHOTS");
    for (Vreo::Components::GroupBox* group : tab.findChildren<Vreo::Components::GroupBox*>())
        group->SetContentVisible(!folder.isEmpty());
    QApplication::processEvents();
    if (!folder.isEmpty())
        tab.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

class ApplianceTabsSampleTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Vreo::Platform::Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
    }

    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study.AddGeometry(study.NewGeometry(true, false));
        study.SelectGeometry(1);
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
        const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(*model, 20000);
        // The teeth's records as the segmentation makes them, measured as the sample's crowns.
        for (const Vreo::App::SampleJaw* jaw : {&arches.upper, &arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
                Bracket& b = model->AddToothRecords(tooth.toothIndex);
                b = tooth.bracket;
                b.owner = model;
            }
        }
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
};

TEST_F(ApplianceTabsSampleTest, PembraOnAllTeethThenTheXmlThenLindorOnTheMolarsThenUndo)
{
    BracketsTabWidget brackets(QStringLiteral("IPA"), nullptr);
    brackets.resize(320, 900);
    brackets.show();
    ASSERT_GE(brackets.GetApplySetCombo()->count(), 2) << "Pembra is installed";
    EXPECT_TRUE(brackets.GetApplySetCombo()->itemText(1).startsWith(QStringLiteral("Pembra")));
    brackets.visibilityChangedSlot(true);
    brackets.Update(&study);
    brackets.EditFocusInSlot(brackets.GetToothField(2));
    EXPECT_EQ(2, model->GetSelectedBracketTooth());

    brackets.GetApplySetCombo()->setCurrentIndex(1);
    brackets.GetApplySetButton()->click();
    int used = 0;
    int fitted = 0;
    for (int index = 0; index < 32; ++index) {
        const Bracket* b = model->GetBracketOfTooth(index);
        if (b != nullptr && b->IsUsed()) {
            ++used;
            EXPECT_EQ(1, b->GetLibraryId()) << index;
            fitted += b->settings.fitted ? 1 : 0;
        }
    }
    EXPECT_EQ(28, used) << "every sample crown but the missing third molars";
    EXPECT_GE(fitted, 20) << "placed on the sample crowns";
    brackets.Update(&study);
    brackets.GetAcceptButton()->click();
    EXPECT_TRUE(model->GetBracketOfTooth(2)->IsAccepted());
    brackets.Update(&study);
    Shot(brackets, "brackets-tab.png");

    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("brackets.xml"));
    ASSERT_TRUE(Vreo::Geometry::SaveBracketsXml(*model, xml.toStdWString()));
    EXPECT_EQ(0, QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml}));
    QFile file(xml);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(28, file.readAll().count("<Bracket "));

    MotionTabWidget motion(QStringLiteral("Motion"), nullptr);
    motion.resize(320, 700);
    motion.show();
    ASSERT_GE(motion.GetApplySetCombo()->count(), 2) << "Lindor is installed";
    // As the window does: the tab knows the study before it is shown.
    motion.Update(&study);
    motion.visibilityChangedSlot(true);
    motion.Update(&study);
    motion.EditFocusInSlot(motion.GetToothField(5));
    const int lindor = motion.GetApplySetCombo()->findText(QStringLiteral("Lindor"), Qt::MatchStartsWith);
    ASSERT_GE(lindor, 1);
    motion.GetApplySetCombo()->setCurrentIndex(lindor);
    motion.GetApplyButton()->click();
    // Lindor's appliances are upper ones: the lower molars are left as they were.
    for (int molar : {5, 13, 21, 29}) {
        const Motion* m = model->GetMotionOfTooth(molar);
        ASSERT_NE(m, nullptr) << molar;
        EXPECT_EQ(molar < 16, m->IsUsed()) << molar;
        EXPECT_EQ(molar < 16, m->settings.fitted) << molar << ": glued onto the molar";
        if (molar < 16) {
            EXPECT_GE(m->settings.bracketNr, 12) << molar;
            EXPECT_LE(m->settings.bracketNr, 34) << molar;
        } else {
            EXPECT_EQ(0, m->settings.bracketNr) << molar;
        }
    }
    motion.Update(&study);
    Shot(motion, "motion-tab.png");

    // The accept and then the set application: undone one after the other.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(model->GetBracketOfTooth(2)->IsAccepted());
}

} // namespace
