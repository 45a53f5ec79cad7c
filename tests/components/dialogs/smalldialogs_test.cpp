// The small question dialogs and the tip window: labels, answers, the close
// button, the fixed sizes and the "Show tips" setting.
#include "applicationsettings/settings.h"
#include "components/dialogs/tipdialog.h"
#include "components/dialogs/whereaddresources.h"
#include "components/dialogs/yesnodialog.h"
#include "studies/study.h"
#include "support/waits.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Vreo::Components;
using Vreo::ApplicationSettings::Settings;

namespace {

// Runs the dialog and acts on it once shown; returns exec's result.
int Run(QDialog& dialog, const std::function<void()>& act)
{
    // The timer is armed before exec blocks, so act runs inside the dialog's own event loop 50 ms
    // later. It has to end the dialog by a click or a close; otherwise exec does not return and
    // the test hangs.
    QTimer::singleShot(50, act);
    return dialog.exec();
}

} // namespace

// Each private slot is run by QTest as a test of its own; the slots share no members.
class SmallDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void whereAddResourcesNamesTheActiveModelAndReportsTheChoice()
    {
        Vreo::Studies::Study study(true);
        for (int i = 0; i < 2; ++i)
            study.AddGeometry(study.NewGeometry(false, false));
        // Index 2 is expected under the letter C while the main model carries A, so the two
        // buttons have different texts to check.
        study.SelectGeometry(2);
        struct Case
        {
            const char* name;
            int button; // 0 main, 1 active, -1 the close button
            int result;
            int choice;
        };
        // Closing leaves the same choice, 0, as the main button does. Only exec's result (0
        // against 1) tells the two apart, so a caller must look at it before the choice.
        const Case cases[] = {{"active", 1, 1, 1}, {"main", 0, 1, 0}, {"closed", -1, 0, 0}};
        for (const Case& c : cases) {
            WhereAddResources dialog(&study, nullptr);
            QCOMPARE(dialog.GetActiveButton()->text(), QStringLiteral("Active model - C"));
            QCOMPARE(dialog.GetMainButton()->text(), QStringLiteral("Main model - A"));
            QCOMPARE(dialog.size(), QSize(400, 100));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Where to add?"));
            const int result = Run(dialog, [&] {
                if (c.button == 0)
                    dialog.GetMainButton()->click();
                else if (c.button == 1)
                    dialog.GetActiveButton()->click();
                else
                    dialog.close();
            });
            QVERIFY2(result == c.result, c.name);
            QVERIFY2(dialog.GetChoice() == c.choice, c.name);
        }
    }

    void yesNoDialogAnswersAndFitsItsQuestion()
    {
        struct Case
        {
            const char* name;
            int button; // 0 yes, 1 no, -1 close
            int result;
            int answer;
        };
        // The answer runs opposite to exec's result: yes gives result 1 and answer 0, no gives
        // result 0 and answer 1. Closing counts as no.
        const Case cases[] = {{"yes", 0, 1, 0}, {"no", 1, 0, 1}, {"closed", -1, 0, 1}};
        for (const Case& c : cases) {
            YesNoDialog dialog(nullptr);
            const QString question = QStringLiteral("Remove the selected model from the study?");
            dialog.SetQuestion(QStringLiteral("Manage models"), question);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Manage models"));
            const QLabel* label = dialog.findChild<QLabel*>();
            // The width follows the question, measured in the label's own font plus 100 pixels, so
            // the check holds for whatever font the platform picks.
            QCOMPARE(dialog.size(), QSize(label->fontMetrics().horizontalAdvance(question) + 100, 100));
            const int result = Run(dialog, [&] {
                if (c.button == 0)
                    dialog.GetYesButton()->click();
                else if (c.button == 1)
                    dialog.GetNoButton()->click();
                else
                    dialog.close();
            });
            QVERIFY2(result == c.result, c.name);
            QVERIFY2(dialog.GetAnswer() == c.answer, c.name);
        }
    }

    void tipWindowFollowsAndSetsTheShowTipsSetting()
    {
        Settings* settings = Settings::GetInstance();
        // Set before the tip is built, because its check box takes its first state from the
        // setting.
        settings->ShowTips = true;
        QWidget tab;
        tab.resize(300, 300);
        tab.move(400, 400);
        auto* control = new QPushButton(QStringLiteral("Pick"), &tab);
        control->move(100, 150);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab, TestSupport::kWindowWaitMs));
        TipDialog tip(&tab);
        QVERIFY(tip.windowFlags() & Qt::Tool);
        QCOMPARE(tip.size(), QSize(200, 100));
        QVERIFY(tip.GetShowTipsCheckBox()->isChecked());
        tip.SetText(QStringLiteral("Click a tooth"));
        QCOMPARE(tip.GetTextLabel()->text(), QStringLiteral("Click a tooth"));
        tip.MoveNextTo(control);
        const QPoint corner = control->mapToGlobal(QPoint(0, 0));
        // The tip is 200 by 100, so its right edge meets the control's left edge and its bottom
        // lies 20 pixels above the control's top. With a corner at (500, 550) it stands at (300,
        // 430) and ends at y 530.
        QCOMPARE(tip.pos(), QPoint(corner.x() - 200, corner.y() - 120));
        // The box starts checked, so one click clears it and the setting with it. The setter
        // called next must write the setting back too, not just tick the box.
        tip.GetShowTipsCheckBox()->click();
        QVERIFY(!settings->ShowTips);
        tip.SetShowTipsChecked(true);
        QVERIFY(settings->ShowTips);
    }
};

QTEST_MAIN(SmallDialogsTest)
#include "smalldialogs_test.moc"
