// The 3D objects tab driving the model: lists by jaw, check boxes and undo
// seen in a view, selection both ways, the placement boxes and their axis
// map, transparency, the context menus, rename, colour, properties and STL
// export through their dialogs.
#include "viewtestsupport.h"

#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/slider.h"
#include "geometry/documentfixtures.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objectlistoperations.h"
#include "history/historymanager.h"
#include "views/objects3dtabwidget.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Vreo;
using namespace Vreo::Components;
using Geometry::GeometryGroup;
using Geometry::GeometryObject;
using Vreo::Math::Color;
using Vreo::Math::Point;

namespace {

// Runs the action on the first modal dialog that the test accepts, once it is open.
void OnModal(const std::function<bool(QWidget*)>& wanted, const std::function<void(QWidget*)>& action)
{
    QTimer::singleShot(10, [wanted, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !wanted(modal)) {
            OnModal(wanted, action);
            return;
        }
        action(modal);
    });
}

void OnNextModal(const std::function<void(QWidget*)>& action)
{
    OnModal([](QWidget*) { return true; }, action);
}

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

std::string MenuTexts(QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts.join(QLatin1Char(',')).toStdString();
}

class Objects3DTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        ViewTest::UseTestColours();
        study = ViewTest::MakeStudy();
        model = study->GetCurrentGeometry();
        tab = std::make_unique<Objects3DTabWidget>(QStringLiteral("Objects 3D"), nullptr);
    }

    void TearDown() override
    {
        tab.reset();
        layout.reset();
        study.reset();
        DocumentTest::ResetHistory();
    }

    // A second model that is current: the placement boxes act on it.
    Geometry::Geometry* AddCurrentSecondModel()
    {
        auto second = std::make_shared<Geometry::Geometry>(study.get());
        second->AddObserver(study.get());
        study->AddGeometry(second);
        study->SelectGeometry(1);
        ViewTest::AddMesh(*second, ViewTest::kUpperCode, ViewTest::UpperJawMesh(), Color(1, 0, 0, 1));
        ViewTest::AddMesh(*second, ViewTest::kLowerCode, ViewTest::BoxMesh(Point(-20, -15, -9), Point(20, 15, -1)),
                          Color(0, 0, 1, 1));
        return second.get();
    }

    GeometryObject* Object(int code) const { return model->GetGeometryObjectOfType(code); }

    void Select(int32_t id, bool isObject)
    {
        model->SetCurrentObjectId(id, isObject, nullptr);
        DocumentTest::ResetHistory();
        tab->RefreshTree(study.get());
        tab->RefreshControls();
    }

    std::unique_ptr<Studies::Study> study;
    Geometry::Geometry* model = nullptr;
    std::unique_ptr<Objects3DTabWidget> tab;
    std::unique_ptr<BaseViewWidget> layout;
};

TEST_F(Objects3DTabTest, ListsHoldUpperCodesAboveAndEveryOtherCodeBelow)
{
    // Codes of neither jaw go to the lower list, and they keep the lists
    // stable: a refresh of an unchanged model rebuilds nothing.
    const struct {
        int code;
        bool upper;
    } cases[] = {{0x100, true}, {0xFF10, false}, {0x10100, false}, {0x1FF20, false}, {0x20000, false},
                 {0x20010, true}, {0x20110, false}};
    for (const auto& c : cases) {
        GeometryObject* object = DocumentTest::AddObject(*model, c.code);
        object->SetNameNoHistory(QStringLiteral("code %1").arg(c.code, 0, 16).toStdWString());
    }
    tab->RefreshTree(study.get());
    QStringList upper, lower;
    upper << QString::fromStdWString(Object(ViewTest::kUpperCode)->GetName());
    lower << QString::fromStdWString(Object(ViewTest::kLowerCode)->GetName());
    for (const auto& c : cases)
        (c.upper ? upper : lower) << QStringLiteral("code %1").arg(c.code, 0, 16);
    EXPECT_EQ(Texts(tab->GetUpperList()), upper);
    EXPECT_EQ(Texts(tab->GetLowerList()), lower);
    EXPECT_TRUE(tab->GetUpperList()->isEnabled());
    tab->resize(260, 560);
    ViewTest::Snapshot(tab->grab().toImage(), QStringLiteral("objects3dtab_lists"));

    // A mark on the item survives only when it is kept (a rebuilt item may
    // reuse the old address).
    constexpr int kMarkRole = Qt::UserRole + 51;
    tab->GetLowerList()->item(1)->setData(kMarkRole, 9);
    tab->RefreshTree(study.get());
    QListWidgetItem* before = tab->GetLowerList()->item(1);
    EXPECT_EQ(before->data(kMarkRole).toInt(), 9) << "an unchanged model rebuilt the lists";

    // The check box of the code of neither jaw hides that object, not a neighbour.
    ASSERT_EQ(before->text(), QStringLiteral("code ff10"));
    before->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Object(0xFF10)->GetState().visible);
    EXPECT_TRUE(Object(ViewTest::kLowerCode)->GetState().visible);
    EXPECT_TRUE(Object(0x10100)->GetState().visible);
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 1u);
}

TEST_F(Objects3DTabTest, GroupsFollowTheirObjectsAndTheSelectionFollowsTheModel)
{
    GeometryGroup* group = DocumentTest::AddGroup(*model, 4);
    group->GetState().name = L"Front";
    GeometryObject* tooth = DocumentTest::AddObject(*model, 0x101, 4);
    tooth->SetNameNoHistory(L"Tooth");
    DocumentTest::AddObject(*model, 0x10101, 4);
    Select(4, false);

    // The group is listed by its first member (upper) after the objects;
    // its members keep hidden rows.
    ListWidget* upper = tab->GetUpperList();
    ASSERT_EQ(upper->count(), 3);
    EXPECT_TRUE(upper->item(1)->isHidden());
    EXPECT_EQ(upper->item(2)->text(), QStringLiteral("Front"));
    EXPECT_EQ(upper->currentRow(), 2);
    EXPECT_EQ(tab->GetLowerList()->currentRow(), -1);

    // With a group listed, a refresh of the unchanged model keeps the items;
    // a renamed group or object makes new ones.
    // A mark on the items survives only when they are kept (a rebuilt item
    // may reuse the old address).
    constexpr int kMarkRole = Qt::UserRole + 50;
    upper->item(2)->setData(kMarkRole, 7);
    tab->GetLowerList()->item(0)->setData(kMarkRole, 8);
    tab->RefreshTree(study.get());
    EXPECT_EQ(upper->item(2)->data(kMarkRole).toInt(), 7) << "an unchanged model rebuilt the lists";
    EXPECT_EQ(tab->GetLowerList()->item(0)->data(kMarkRole).toInt(), 8);
    group->GetState().name = L"Anterior";
    tab->RefreshTree(study.get());
    ASSERT_EQ(upper->count(), 3);
    EXPECT_EQ(upper->item(2)->text(), QStringLiteral("Anterior"));
    tooth->SetNameNoHistory(L"Incisor");
    tab->RefreshTree(study.get());
    EXPECT_EQ(upper->item(1)->text(), QStringLiteral("Incisor"));
    group->GetState().name = L"Front";
    Select(4, false);

    // A row chosen in the lower list selects that object in the model.
    tab->GetLowerList()->setCurrentRow(0);
    bool isObject = false;
    int32_t id = -1;
    model->GetCurrentObjectId(isObject, id);
    EXPECT_TRUE(isObject);
    EXPECT_EQ(id, ViewTest::kLowerCode);

    // Unchecking the group's row hides the group; dissolving it is one undo step.
    Select(4, false);
    upper->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(group->GetState().visible);
    DocumentTest::ResetHistory();
    ASSERT_TRUE(Geometry::RemoveSelectedGeometryGroup(*model));
    EXPECT_TRUE(model->groups.empty());
    EXPECT_FALSE(tooth->IsInGroup());
    History::HistoryManager::Instance().Undo();
    ASSERT_EQ(model->groups.size(), 1u);
    EXPECT_EQ(tooth->GetGroupId(), 4);
}

TEST_F(Objects3DTabTest, UncheckedObjectLeavesTheViewAndUndoBringsItBack)
{
    auto* one = new OneViewWidget();
    layout.reset(one);
    one->resize(400, 300);
    ViewTest::ShowAndWait(one);
    ASSERT_TRUE(one->GetFrontView()->isValid()) << "no OpenGL context";
    one->SetStudy(study.get());
    one->SetActive(true);
    one->Activate();
    ViewTest::Settle();
    GLWidget* view = one->GetFrontView();
    const auto grab = [view] {
        view->updateGL();
        view->makeCurrent();
        return view->grabFrameBuffer();
    };
    tab->RefreshTree(study.get());
    ASSERT_GT(ViewTest::Census(grab()).lower, 0);

    tab->GetLowerList()->item(0)->setCheckState(Qt::Unchecked);
    const QImage hidden = grab();
    ViewTest::Snapshot(hidden, QStringLiteral("objects3dtab_lower_unchecked"));
    EXPECT_EQ(ViewTest::Census(hidden).lower, 0);
    EXPECT_GT(ViewTest::Census(hidden).upper, 0);

    History::HistoryManager::Instance().Undo();
    tab->RefreshTree(study.get());
    EXPECT_GT(ViewTest::Census(grab()).lower, 0);
    EXPECT_EQ(tab->GetLowerList()->item(0)->checkState(), Qt::Checked);
}

TEST_F(Objects3DTabTest, PlacementBoxesShowTheModelAxesAndWriteThemBack)
{
    model = AddCurrentSecondModel();
    GeometryObject* lower = model->GetGeometryObjectOfType(ViewTest::kLowerCode);
    Math::Matrix movement;
    movement.Translate(1.0f, 2.0f, 3.0f);
    lower->SetMatrix(movement);
    Select(ViewTest::kLowerCode, true);
    tab->GetPivotCheckBox()->setChecked(false);

    // Panning X, Y, Z show -tx, tz, -ty; the boxes are usable.
    EXPECT_NEAR(tab->GetSpinBox(0)->value(), -1.0, 1e-4);
    EXPECT_NEAR(tab->GetSpinBox(1)->value(), 3.0, 1e-4);
    EXPECT_NEAR(tab->GetSpinBox(2)->value(), -2.0, 1e-4);
    EXPECT_TRUE(tab->GetSpinBox(0)->isEnabled());
    EXPECT_TRUE(tab->GetResetButton()->isEnabled());

    // Typing panning Y = 7 moves the object to z = 7 as one undo step.
    const size_t steps = History::HistoryManager::Instance().GetUndoCount();
    tab->GetSpinBox(1)->SetValue(7.0);
    tab->TranslationValueChangedSlot(7.0, true);
    const Point placed = lower->GetMatrix().GetTranslation();
    EXPECT_NEAR(placed.x, 1.0f, 1e-4);
    EXPECT_NEAR(placed.y, 2.0f, 1e-4);
    EXPECT_NEAR(placed.z, 7.0f, 1e-4);
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), steps + 1);

    // A change made while the boxes are refreshed reaches nothing.
    tab->RefreshControls();
    EXPECT_NEAR(tab->GetSpinBox(1)->value(), 7.0, 1e-4);

    // A locked movement disables the boxes, not the lock actions.
    model->locks.movement.Set("secret", "");
    model->locks.movement.Unlock("wrong");
    tab->RefreshControls();
    EXPECT_FALSE(tab->GetSpinBox(0)->isEnabled());
    EXPECT_TRUE(tab->GetMovementLockAction()->isEnabled());
}

TEST_F(Objects3DTabTest, GroupOfUnequalPlacementsShowsZeroDisabled)
{
    model = AddCurrentSecondModel();
    GeometryGroup* group = DocumentTest::AddGroup(*model, 2);
    GeometryObject* a = DocumentTest::AddObject(*model, 0x101, 2);
    GeometryObject* b = DocumentTest::AddObject(*model, 0x102, 2);
    Math::Matrix shifted;
    shifted.Translate(5.0f, 0.0f, 0.0f);
    a->SetMatrix(shifted);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(group, nullptr);
    tab->GetPivotCheckBox()->setChecked(false);
    Select(2, false);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(tab->GetSpinBox(i)->isEnabled()) << i;
        EXPECT_EQ(tab->GetSpinBox(i)->value(), 0.0) << i;
    }
    // An object of its own placement is movable.
    Select(ViewTest::kLowerCode, true);
    EXPECT_TRUE(tab->GetSpinBox(0)->isEnabled());
}

TEST_F(Objects3DTabTest, SliderSetsTheAlphaOfTheSelectedObject)
{
    // Nothing visible selected: 100 and disabled.
    Object(ViewTest::kLowerCode)->GetState().visible = false;
    Select(ViewTest::kLowerCode, true);
    EXPECT_EQ(tab->GetTransparencySlider()->value(), 100);
    EXPECT_FALSE(tab->GetTransparencySlider()->isEnabled());
    EXPECT_FALSE(tab->GetPanningBox()->isVisibleTo(tab.get())) << "placement boxes shown on the first model";

    Select(ViewTest::kUpperCode, true);
    ASSERT_TRUE(tab->GetTransparencySlider()->isEnabled());
    tab->TransparencySliderValueChangedSlot(37, true);
    EXPECT_FLOAT_EQ(Object(ViewTest::kUpperCode)->GetState().color.a, 0.37f);
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 1u);
    tab->RefreshControls();
    EXPECT_EQ(tab->GetTransparencySlider()->value(), 37);
    History::HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(Object(ViewTest::kUpperCode)->GetState().color.a, 1.0f);
}

TEST_F(Objects3DTabTest, ContextMenusOfObjectsAndGroups)
{
    DocumentTest::AddObject(*model, 0xB00)->SetNameNoHistory(L"Tooth");
    Select(0xB00, true);
    ASSERT_EQ(tab->GetUpperList()->currentRow(), 1);
    std::unique_ptr<QMenu> menu(tab->BuildContextMenu(tab->GetUpperList()));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuTexts(menu.get()), "Change object name,Change object color,Remove object,Export object,"
                                     "Create group from visible objects,Show all,Hide all");

    // Not a tooth: no removal. A list without a current row on a later model: properties only.
    Select(ViewTest::kUpperCode, true);
    menu.reset(tab->BuildContextMenu(tab->GetUpperList()));
    EXPECT_EQ(MenuTexts(menu.get()).find("Remove object"), std::string::npos);
    model = AddCurrentSecondModel();
    model->SetCurrentObjectId(ViewTest::kUpperCode, true, nullptr);
    tab->RefreshTree(study.get());
    tab->GetUpperList()->setCurrentRow(-1);
    menu.reset(tab->BuildContextMenu(tab->GetUpperList()));
    EXPECT_EQ(MenuTexts(menu.get()), "Properties");

    // A group: its commands; removal disabled while grouping is locked.
    DocumentTest::AddGroup(*model, 3);
    DocumentTest::AddObject(*model, 0x105, 3);
    model->locks.grouping.Set("secret", "");
    model->locks.grouping.Unlock("wrong");
    Select(3, false);
    menu.reset(tab->BuildContextMenu(tab->GetUpperList()));
    EXPECT_EQ(MenuTexts(menu.get()),
              "Change group name,Change group color,Remove group (ungroup objects),Show all,Hide all");
    EXPECT_FALSE(menu->actions().at(2)->isEnabled());

    // Hide all and show all are one undo step each.
    DocumentTest::ResetHistory();
    Geometry::HideAll(*model);
    EXPECT_FALSE(model->GetGeometryObjectOfType(ViewTest::kLowerCode)->GetState().visible);
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 1u);
    History::HistoryManager::Instance().Undo();
    EXPECT_TRUE(model->GetGeometryObjectOfType(ViewTest::kLowerCode)->GetState().visible);
}

TEST_F(Objects3DTabTest, RenameAndColourThroughTheirDialogs)
{
    GeometryObject* upper = Object(ViewTest::kUpperCode);
    upper->GetState().color = Color(1, 0, 0, 0.5f);
    Select(ViewTest::kUpperCode, true);

    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change object name"));
        dialog->setTextValue(QStringLiteral("Renamed"));
        dialog->accept();
    });
    tab->ItemDoubleClicked(tab->GetUpperList()->item(0), tab->GetUpperList());
    EXPECT_EQ(upper->GetName(), L"Renamed");

    // A colour change drops the transparency; one undo brings both back.
    DocumentTest::ResetHistory();
    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(0, 255, 0));
        dialog->accept();
    });
    tab->ChangeObjectColorActionTriggered();
    EXPECT_FLOAT_EQ(upper->GetState().color.g, 1.0f);
    EXPECT_FLOAT_EQ(upper->GetState().color.a, 1.0f);
    History::HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(upper->GetState().color.g, 0.0f);
    EXPECT_FLOAT_EQ(upper->GetState().color.a, 0.5f);

    // Cancel changes nothing.
    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    tab->ChangeObjectNameActionTriggered();
    EXPECT_EQ(upper->GetName(), L"Renamed");
}

TEST_F(Objects3DTabTest, PropertiesShowAreaAndVolumeAndInvertIsOneStep)
{
    // A 2 x 3 x 4 box: area 52, volume 24, 12 faces.
    ViewTest::AddMesh(*model, 0x101, ViewTest::BoxMesh(Point(0, 0, 0), Point(2, 3, 4)), Color(0, 1, 0, 1));
    Select(0x101, true);
    const uint32_t firstCorner = Object(0x101)->faces[0].vertices[0];
    QStringList labels;
    OnNextModal([&labels](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Object propeties"));
        for (const QLabel* label : modal->findChildren<QLabel*>())
            labels << label->text();
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Invert"))
                button->click();
        }
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Close"))
                button->click();
        }
    });
    tab->ShowObjectPropertiesActionTriggered();
    EXPECT_TRUE(labels.contains(QStringLiteral("52"))) << labels.join(',').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("24"))) << labels.join(',').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("12")));
    EXPECT_NE(Object(0x101)->faces[0].vertices[0], firstCorner);
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 1u);
    History::HistoryManager::Instance().Undo();
    EXPECT_EQ(Object(0x101)->faces[0].vertices[0], firstCorner);
}

TEST_F(Objects3DTabTest, ExportProposesTheNameWithoutColonsAndWritesBinaryStl)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GeometryObject* upper = Object(ViewTest::kUpperCode);
    upper->SetNameNoHistory(L"a:b");
    Select(ViewTest::kUpperCode, true);
    EXPECT_EQ(tab->ProposedExportName(), QStringLiteral("ab.stl"));

    const auto saveAs = [](const QString& path) {
        // A progress dialog of the export before may still be up under load.
        OnModal([](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; }, [path](QWidget* modal) {
            auto* dialog = static_cast<QFileDialog*>(modal);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export object"));
            dialog->selectFile(path);
            // The selection of a file the dialog's folder model has not listed yet
            // may not reach the name field; set the field itself.
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    const QString objectFile = folder.filePath(QStringLiteral("ab.stl"));
    saveAs(objectFile);
    tab->ExportActionTriggered();
    EXPECT_EQ(QFileInfo(objectFile).size(), 84 + 50 * qint64(upper->faceCount));

    // A group selected writes every visible object of the model.
    DocumentTest::AddGroup(*model, 1);
    ViewTest::AddMesh(*model, 0x101, ViewTest::BoxMesh(Point(0, 0, 0), Point(1, 1, 1)), Color(0, 1, 0, 1))
        ->GetState().groupId = 1;
    Object(ViewTest::kLowerCode)->GetState().visible = false;
    Select(1, false);
    const QString groupFile = folder.filePath(QStringLiteral("group.stl"));
    saveAs(groupFile);
    tab->ExportActionTriggered();
    EXPECT_EQ(QFileInfo(groupFile).size(), 84 + 50 * qint64(upper->faceCount + 12));

    // A failed write shows the error box.
    Select(ViewTest::kUpperCode, true);
    bool errorShown = false;
    saveAs(QStringLiteral("/proc/mirova-export.stl"));
    OnModal([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
            [&errorShown](QWidget* modal) {
                auto* box = static_cast<QMessageBox*>(modal);
                errorShown = box->windowTitle() == QStringLiteral("Export error") &&
                             box->text() == QStringLiteral("Error during file export");
                box->accept();
            });
    tab->ExportActionTriggered();
    EXPECT_TRUE(errorShown);
}

} // namespace
