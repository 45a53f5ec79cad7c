// The find-best-occlusion dialog: the trial count, the enabling, the object
// list and the parameters it hands to the search.
#include "components/widgets/doublespinbox.h"
#include "components/appliances/findbestocclustionwidget.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "support/waits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

using Vreo::Components::FindBestOcclustionWidget;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;

namespace {

// The model's list and the caller hold the same pointer. The group argument is the id of a group
// added with AddGroup; -1 leaves the object ungrouped.
GeometryObject* AddObject(Geometry& model, int32_t code, const std::wstring& name, int32_t group = -1)
{
    auto* object = new GeometryObject(&model, false);
    object->SetTypeCode(code);
    object->GetState().name = name;
    object->GetState().groupId = group;
    model.objects.push_back(object);
    return object;
}

// Nesting uses the same field as an object's membership: parent goes into the group's own groupId,
// so -1 makes a top-level group.
GeometryGroup* AddGroup(Geometry& model, int32_t id, const std::wstring& name, int32_t parent = -1)
{
    auto* group = new GeometryGroup(&model);
    group->SetId(id);
    group->GetState().name = name;
    group->GetState().groupId = parent;
    model.groups.push_back(group);
    return group;
}

// A click on the box's indicator (a wide box takes clicks beside its text only).
void Click(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

class FindBestOcclustionWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // The count multiplies the step number once per checked axis, over both groups together. A
    // group that is switched off adds no factor, and with no axis counting the result is 0 instead
    // of the empty product 1, which also disables the Calculate button.
    void theCountMultipliesTheStepsOfTheCheckedAxes()
    {
        struct Case
        {
            const char* name;
            // Entry 0 is the group's own switch, entries 1 to 3 are the X, Y and Z axes; rotation
            // is laid out the same way.
            bool translation[4];
            int translationSteps;
            bool rotation[4];
            int rotationSteps;
            int count;
        };
        // Worked through: the defaults have two axes per group at 4 steps, 4*4*4*4 = 256; the
        // second row gives 3*3*5 = 45; in the fourth the checked rotation axes are ignored because
        // their switch is off, which leaves 7.
        const Case cases[] = {
            {"defaults", {true, true, false, true}, 4, {true, true, false, true}, 4, 256},
            {"translation X, Y by 3 and rotation Z by 5", {true, true, true, false}, 3, {true, false, false, true}, 5, 45},
            {"only rotation Z by 20", {true, false, false, false}, 4, {true, false, false, true}, 20, 20},
            {"rotation off: its axes do not count", {true, true, false, false}, 7, {false, true, true, true}, 4, 7},
            {"no axis", {true, false, false, false}, 4, {true, false, false, false}, 4, 0},
            {"both groups off", {false, true, true, true}, 4, {false, true, true, true}, 4, 0},
        };
        Geometry model(nullptr);
        // Without a target the Calculate button stays disabled whatever the count, so one jaw is
        // needed for the button check to depend on the count alone.
        AddObject(model, 0x0100, L"Upper jaw");
        for (const Case& c : cases) {
            FindBestOcclustionWidget dialog(nullptr);
            dialog.FillObjects(&model);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::kWindowWaitMs));
            dialog.GetTranslationSteps()->setValue(c.translationSteps);
            dialog.GetRotationSteps()->setValue(c.rotationSteps);
            // Runs from the axes down to the switch at 0. A switched-off group disables its axis
            // boxes, and a disabled box ignores clicks: for {false, true, true, true} the Y axis,
            // off by default, could not be checked if the switch went first.
            for (int i = 3; i >= 0; --i) {
                if (dialog.GetTranslationBox(i)->isChecked() != c.translation[i])
                    Click(dialog.GetTranslationBox(i));
                if (dialog.GetRotationBox(i)->isChecked() != c.rotation[i])
                    Click(dialog.GetRotationBox(i));
            }
            QCOMPARE(dialog.GetCountLabel()->text(), QStringLiteral("Required calculation steps: %1 ").arg(c.count));
            QCOMPARE(dialog.GetCalculateButton()->isEnabled(), c.count != 0);
            for (int i = 1; i < 4; ++i) {
                QCOMPARE(dialog.GetTranslationBox(i)->isEnabled(), c.translation[0]);
                QCOMPARE(dialog.GetRotationBox(i)->isEnabled(), c.rotation[0]);
            }
            QCOMPARE(dialog.GetTranslationSteps()->isEnabled(), c.translation[0]);
            QCOMPARE(dialog.GetRotationStep()->isEnabled(), c.rotation[0]);
        }
    }

    void theDefaultsAndTheFrame()
    {
        FindBestOcclustionWidget dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Find best occlusion tool"));
        QCOMPARE(dialog.minimumSize(), QSize(600, 350));
        QCOMPARE(dialog.maximumSize(), QSize(600, 550));
        QCOMPARE(dialog.GetCountLabel()->text(), QStringLiteral("Required calculation steps: 256 "));
        // No object yet: nothing to calculate.
        QVERIFY(!dialog.GetCalculateButton()->isEnabled());
        QCOMPARE(dialog.GetTranslationSteps()->minimum(), 2);
        QCOMPARE(dialog.GetTranslationSteps()->maximum(), 20);
        QCOMPARE(dialog.GetTranslationStep()->value(), 1.0);
        QCOMPARE(dialog.GetRotationStep()->value(), 2.0);
        QCOMPARE(dialog.GetTranslationBox(1)->styleSheet(), QStringLiteral("color: rgb(128, 128, 255)"));
        QCOMPARE(dialog.GetRotationBox(3)->text(), QStringLiteral("Z-axis rotation"));
        const auto p = dialog.GetParameters();
        QCOMPARE(p.targetId, 0);
        QVERIFY(!p.targetIsGroup);
        QVERIFY(!p.translateY);
        QVERIFY(p.translateX && p.translateZ && p.rotateX && p.rotateZ);
    }

    // Groups come first, then ungrouped objects, each in the model's order. A nested group has no
    // row of its own; its jaw parts qualify the top-level group above it, as object 11 in Inner
    // does for Outer.
    void onlyTopLevelGroupsHoldingJawPartsAndUngroupedJawPartsAreListed()
    {
        Geometry model(nullptr);
        AddGroup(model, 1, L"Outer");
        AddGroup(model, 2, L"Inner", 1);
        AddGroup(model, 3, L"Only a plane");
        AddGroup(model, 4, L"Lower teeth");
        AddObject(model, 0x0B00, L"11", 2);      // in Inner, so it counts for Outer
        AddObject(model, 0x30001, L"plane", 3);  // not a jaw part
        AddObject(model, 0x11F00, L"31", 4);
        AddObject(model, 0x0100, L"Upper jaw");
        AddObject(model, 0x30002, L"Free plane");
        FindBestOcclustionWidget dialog(nullptr);
        dialog.FillObjects(&model);
        QCOMPARE(Items(dialog.GetObjectBox()),
                 (QStringList{QStringLiteral("Outer"), QStringLiteral("Lower teeth"), QStringLiteral("Upper jaw")}));
        QVERIFY(dialog.GetCalculateButton()->isEnabled());
        struct Case
        {
            int row;
            int32_t id;
            bool group;
        };
        // What targetId means depends on targetIsGroup: a group row gives the group's id, an
        // object row the object's type code, as row 2 gives 0x0100.
        for (const Case& c : {Case{0, 1, true}, Case{1, 4, true}, Case{2, 0x0100, false}}) {
            dialog.GetObjectBox()->setCurrentIndex(c.row);
            const auto p = dialog.GetParameters();
            QCOMPARE(p.targetId, c.id);
            QCOMPARE(p.targetIsGroup, c.group);
        }
        // A null model leaves the list; an empty one empties it.
        dialog.FillObjects(nullptr);
        QCOMPARE(dialog.GetObjectBox()->count(), 3);
        Geometry empty(nullptr);
        dialog.FillObjects(&empty);
        QCOMPARE(dialog.GetObjectBox()->count(), 0);
        QVERIFY(!dialog.GetCalculateButton()->isEnabled());
    }

    // The parameters can still be read after exec has returned and come out the same for both
    // endings, so the result code is what tells a caller whether to start the search.
    void calculateAcceptsWithTheChosenGridAndClosingStartsNothing()
    {
        Geometry model(nullptr);
        AddObject(model, 0x0100, L"Upper jaw");
        AddObject(model, 0x10100, L"Lower jaw");
        for (const bool calculate : {true, false}) {
            FindBestOcclustionWidget dialog(nullptr);
            dialog.FillObjects(&model);
            // exec blocks in its own event loop, so the input is queued beforehand and runs inside
            // that loop. The captured references hold because dialog and calculate live until exec
            // returns.
            QTimer::singleShot(50, [&] {
                dialog.GetObjectBox()->setCurrentIndex(1);
                Click(dialog.GetRotationBox(0));
                dialog.GetTranslationSteps()->setValue(5);
                dialog.GetTranslationStep()->setValue(0.5);
                if (calculate)
                    QTest::mouseClick(dialog.GetCalculateButton(), Qt::LeftButton);
                else
                    dialog.close();
                // A click that did not end the dialog fails the comparison below instead of hanging.
                if (dialog.isVisible())
                    dialog.done(-1);
            });
            const int result = dialog.exec();
            // Accepted is 1 and Rejected 0, so the -1 of the fallback matches neither.
            QCOMPARE(result, calculate ? int(QDialog::Accepted) : int(QDialog::Rejected));
            const auto p = dialog.GetParameters();
            QCOMPARE(p.targetId, 0x10100);
            QVERIFY(!p.rotate);
            QCOMPARE(p.translationSteps, 5);
            QCOMPARE(p.translationStep, 0.5f);
        }
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The include after it is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(FindBestOcclustionWidgetTest)
#include "findbestocclustionwidget_test.moc"
