// The notes strip of a custom-layout panel: its menu only on a right press
// while the layout may be changed, the panel commands as undo steps, and the
// edit of the note it shows.
#include "views/scrolltextwidget.h"

#include "applicationsettings/settings.h"
#include "components/notes/noteinfodialog.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "history/historymanager.h"
#include "studies/customviewlayout.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

using namespace Vreo;
using namespace Vreo::Components;

namespace {

// Drives a notes strip bound to panel 4 of a study's custom layout and reads the results from that
// layout, from the note and from the undo history. The history and the settings are singletons
// that outlive a test, so both are put back around it. Direct calls and sent events run
// synchronously, so whatever has to answer a menu or a modal dialog is armed on a timer before the
// call that opens it.
class ScrollTextWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        History::HistoryManager::Instance().Clear();
        // Kept before a test changes the shared setting, so that TearDown can hand the next test
        // the value this one found.
        allowed = ApplicationSettings::Settings::GetInstance()->AllowModCustomWidget;
        strip.SetStudy(&study);
    }
    void TearDown() override
    {
        ApplicationSettings::Settings::GetInstance()->AllowModCustomWidget = allowed;
        History::HistoryManager::Instance().Clear();
    }

    // Presses the button on the strip; the texts of the menu that opened
    // (closed at once), empty when none did.
    QStringList Press(Qt::MouseButton button)
    {
        QStringList texts;
        QTimer::singleShot(50, [&texts]() {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions()) {
                    // The menu is flattened to one string per entry: a separator becomes "-", and
                    // a submenu's items follow its own text in brackets, as in "Set note(Set
                    // note,Set newest note,Set oldest note)".
                    QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
                    if (QMenu* sub = action->menu()) {
                        QStringList inner;
                        for (QAction* item : sub->actions())
                            inner << item->text();
                        text += "(" + inner.join(",") + ")";
                    }
                    texts << text;
                }
                menu->close();
            }
        });
        // The button is passed twice: as the one that caused the event and as the set held down,
        // which at a press already includes it.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button, Qt::NoModifier);
        QApplication::sendEvent(&strip, &press);
        QApplication::processEvents();
        return texts;
    }

    bool allowed = false;
    Studies::Study study{true};
    // Declared after the study whose address it is given, so it is destroyed first.
    ScrollTextWidget strip{nullptr, 4};
};

TEST_F(ScrollTextWidgetTest, MenuOnlyOnARightPressWhileAllowed)
{
    strip.show();
    struct Case
    {
        bool allowed;
        Qt::MouseButton button;
        bool menu;
    };
    // The first two cases each miss one of the two conditions; the third meets both.
    const Case cases[] = {{false, Qt::RightButton, false}, {true, Qt::LeftButton, false}, {true, Qt::RightButton, true}};
    for (const Case& c : cases) {
        ApplicationSettings::Settings::GetInstance()->AllowModCustomWidget = c.allowed;
        const QStringList texts = Press(c.button);
        if (!c.menu) {
            EXPECT_TRUE(texts.isEmpty()) << c.allowed << c.button;
            continue;
        }
        // Compared in menu order, which is not the order of the view type numbers: Top is the
        // third entry, yet its action is fetched as view type 5.
        EXPECT_EQ(texts, (QStringList{"Set model(Back,Front,Top,Bottom,Left,Right)", "Set picture",
                                      "Set note(Set note,Set newest note,Set oldest note)", "-", "Edit note"}));
    }
}

TEST_F(ScrollTextWidgetTest, PanelCommandsAreOneUndoStepEach)
{
    CustomViewLayout& layout = study.GetCustomViewLayout();
    // The payload is compared whole, so the undo must bring back the complete record and not just
    // the note of panel 4.
    const auto before = layout.ToPayload();
    strip.Retranslate();
    strip.SetNewestNoteAction->trigger();
    EXPECT_EQ(layout.GetNote(4), CustomViewLayout::kNewestNote);
    EXPECT_EQ(layout.GetModel(4), 0);
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 1u);
    History::HistoryManager::Instance().Undo();
    EXPECT_EQ(layout.ToPayload(), before);

    strip.SetOldestNoteAction->trigger();
    // The oldest note has no marker of its own: the command stores kNoNote.
    EXPECT_EQ(layout.GetNote(4), CustomViewLayout::kNoNote);
    // "Top" is view type 5 with the current model.
    strip.SetModelActionTriggered(strip.GetViewAction(5));
    EXPECT_EQ(layout.GetKind(4), CustomViewLayout::kModelPanel);
    EXPECT_EQ(layout.GetViewType(4), 5);
    EXPECT_EQ(layout.GetModel(4), static_cast<int32_t>(study.GetCurrentGeometryIndex()));
    // The undo above took the count back to 0, so the oldest-note command and the model choice
    // make 2.
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 2u);
}

TEST_F(ScrollTextWidgetTest, EditNoteOfThePanel)
{
    Geometry::Geometry* model = study.GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    // The oldest note with no notes: no dialog, nothing changes.
    study.GetCustomViewLayout().SetNote(4, CustomViewLayout::kNoNote, 0);
    bool asked = false;
    // Should a dialog open after all, this rejects it, so the test fails on the flag instead of
    // hanging in a modal loop.
    QTimer::singleShot(50, [&asked]() {
        if (auto* dialog = qobject_cast<NoteInfoDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    strip.EditNoteAction();
    // Without a dialog EditNoteAction returns before the 50 ms have passed. Waiting 100 ms lets
    // the timer run while the flag it refers to still exists.
    QEventLoop wait;
    QTimer::singleShot(100, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_FALSE(asked);

    const uint8_t key = model->AddRegionNote(L"old text", 2020, 2, 3, false, Math::Color(1, 1, 1, 1));
    model->GetRegion(key)->header = L"old header";
    study.GetCustomViewLayout().SetNote(4, key, 0);
    // Counted after the note is made, so that only the edits below enter the comparison.
    const size_t steps = History::HistoryManager::Instance().GetUndoCount();
    struct Case
    {
        bool accept;
        std::wstring header, text;
    };
    // The rejected edit comes first because it leaves the old texts in place for the accepted one.
    const Case cases[] = {{false, L"old header", L"old text"}, {true, L"new header", L"new text"}};
    for (const Case& c : cases) {
        QString shown;
        QTimer::singleShot(50, [&shown, &c]() {
            auto* dialog = qobject_cast<NoteInfoDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->GetHeader() + "|" + dialog->GetText();
            // New texts are typed in both cases, so the rejected one proves that typed text is
            // dropped.
            dialog->SetTexts(QStringLiteral("new header"), QStringLiteral("new text"));
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
        });
        // Emptied first, so that text found in the strip afterwards must have been put there by
        // EditNoteAction.
        strip.SetText(QString());
        strip.EditNoteAction();
        const Notes::RegionNote* note = model->GetRegion(key);
        EXPECT_EQ(note->header, c.header);
        EXPECT_EQ(note->text, c.text);
        // The strip shows the note again either way.
        EXPECT_TRUE(strip.GetText().contains(QString::fromStdWString(c.text))) << strip.GetText().toStdString();
        EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), steps + (c.accept ? 1 : 0));
    }
}

} // namespace
