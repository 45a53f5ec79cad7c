// The tab base, the folding group box, the lists, the label link, the button group,
// the half-transparent dock and toolbars and the icon's disabled picture.
#include "components/widgets/groupbox.h"
#include "components/widgets/groupbutton.h"
#include "components/widgets/labelwidget.h"
#include "components/widgets/listview.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "components/widgets/readablecolour.h"
#include "components/widgets/tabvisibility.h"
#include "support/waits.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Vreo::Components;

namespace {

// Smallest usable tab: it inherits the base's constructors and stores the reported visibility in
// the inherited m_tabVisible. Until a visibility report arrives the tab counts as not visible,
// which the first test checks.
class Tab : public TabVisibility
{
    Q_OBJECT
public:
    using TabVisibility::TabVisibility;
public slots:
    void visibilityChangedSlot(bool visible) override { m_tabVisible = visible; }
};

// A main window that records which tab asked to move where.
class HostWindow : public QMainWindow, public TabHost
{
public:
    // Up is recorded as -1 and down as +1, appended in call order, so a test can check the tab,
    // the direction and the sequence.
    void MoveDockTabUp(TabVisibility* tab) override { moves.push_back({tab, -1}); }
    void MoveDockTabDown(TabVisibility* tab) override { moves.push_back({tab, +1}); }
    std::vector<std::pair<TabVisibility*, int>> moves;
};

// sendEvent delivers before it returns, so a test can check the widget's state on the next line.
// It takes no ownership, which is why the event may live on the stack.
void SendEnter(QWidget* w)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w, &enter);
}

void SendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// No button is held, so this is a hover move. Qt drops such a move for a widget without mouse
// tracking, even when it is sent directly, so the widget under test must have tracking on.
void SendMove(QWidget* w, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// The left button is given twice: as the one that caused the event and as the one now held. No
// release follows, so whatever a test sees after this call was done on the press alone.
void SendPress(QWidget* w, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

} // namespace

// Qt Test runs each private slot as a separate test. The fixture has no fields, so the tests share
// nothing through it; the group box's hover style sheet is static, though, and the test that sets
// it has to clear it again.
class ContainerWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void tabKnowsOnlyAMainWindowThatHostsIt()
    {
        // The parents are declared before the tabs, so the tabs are destroyed first and detach
        // themselves. In the opposite order a parent would delete a child that lives on the stack.
        HostWindow host;
        QWidget other;
        Tab inWindow(QStringLiteral("Objects"), &host);
        Tab inWidget(QStringLiteral("Objects"), &other);
        // QCOMPARE needs the same type on both sides, hence the cast to the base pointer.
        QCOMPARE(inWindow.GetMainWindow(), static_cast<QMainWindow*>(&host));
        QVERIFY(inWidget.GetMainWindow() == nullptr);
        QVERIFY(!inWindow.IsTabVisible());
        QVERIFY(inWindow.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(TabVisibility::LayoutMargins(), QMargins(5, 3, 5, 3));
        QCOMPARE(TabVisibility::LayoutSpacing(), 2);

        // Without a hosting main window both moves must be harmless no-ops; the still empty record
        // shows that nothing reached the unrelated host.
        inWidget.MoveTabUp();
        inWidget.MoveTabDown();
        QVERIFY(host.moves.empty());
        inWindow.MoveTabDown();
        inWindow.MoveTabUp();
        QCOMPARE(host.moves.size(), size_t(2));
        QCOMPARE(host.moves[0].first, static_cast<TabVisibility*>(&inWindow));
        QCOMPARE(host.moves[0].second, +1);
        QCOMPARE(host.moves[1].second, -1);

        // Calling dockLocationChanged by hand, without docking the tab anywhere, is enough for
        // GetDockArea to return the new area.
        inWindow.dockLocationChanged(Qt::LeftDockWidgetArea);
        QCOMPARE(inWindow.GetDockArea(), Qt::LeftDockWidgetArea);
    }

    void tabContextMenuOffersBothMovesAndMovesUp()
    {
        HostWindow host;
        // The tab is on the heap because setCentralWidget hands its ownership to the window.
        auto* tab = new Tab(QStringLiteral("Notes"), &host);
        host.setCentralWidget(tab);
        host.show();
        QStringList texts;
        // The timer must be armed before the slot is called, because the slot returns only after
        // the menu has closed. The lambda runs inside that wait, so the locals it captures by
        // reference are still alive. If no menu is up, texts stays empty and the later comparison
        // fails.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* a : menu->actions()) {
                texts << a->text();
                // A failing QVERIFY returns from the lambda only; the test function itself goes
                // on.
                QVERIFY(a->parent() == tab);
            }
            // The first entry is "Move tab up", so triggering it must leave exactly one record
            // with -1. Closing the menu then lets the waiting slot return.
            menu->actions().first()->trigger();
            menu->close();
        });
        tab->ContextTabMenuRequestedSlot(QPoint(5, 5));
        QCOMPARE(texts, (QStringList{QStringLiteral("Move tab up"), QStringLiteral("Move tab down")}));
        QCOMPARE(host.moves.size(), size_t(1));
        QCOMPARE(host.moves[0].second, -1);
        // The menu is gone, the actions stay children of the tab.
        QVERIFY(tab->findChild<QMenu*>() == nullptr);
        // The move-down action was never triggered, yet it must outlive the menu that showed it,
        // which works because the tab and not the menu is its parent.
        QVERIFY(tab->GetMoveDownAction() != nullptr && tab->GetMoveDownAction()->parent() == tab);
    }

    void groupBoxFoldsOnItsHotArea()
    {
        GroupBox box;
        box.resize(200, 100);
        auto* layout = new QVBoxLayout(&box);
        // Adding it to the layout makes the content a child of the box, which deletes it.
        auto* content = new QWidget;
        layout->addWidget(content);
        box.SetContent(content);
        // isVisible is true only when the parents are shown too, so the content checks below need
        // a shown box.
        box.show();
        QSignalSpy spy(&box, &GroupBox::ColapseChanged);

        // Unfolded: only the top 12 rows react.
        SendEnter(&box);
        QVERIFY(!box.IsHover());
        // Rows count from 0, so the hot area is y = 0 to 11: y = 12 is the first row outside it
        // and y = 11 the last one inside.
        SendMove(&box, QPoint(50, 12));
        QVERIFY(!box.IsHover());
        // A press counts only while the box is hovered; here it must neither signal nor fold.
        SendPress(&box, QPoint(50, 12));
        QCOMPARE(spy.count(), 0);
        QVERIFY(box.IsExpanded());
        SendMove(&box, QPoint(50, 11));
        QVERIFY(box.IsHover());
        SendPress(&box, QPoint(50, 11));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!box.IsExpanded());
        QVERIFY(!content->isVisible());

        // Folded: the whole box reacts once entered; moving changes nothing.
        SendLeave(&box);
        QVERIFY(!box.IsHover());
        SendEnter(&box);
        QVERIFY(box.IsHover());
        SendMove(&box, QPoint(50, 80));
        QVERIFY(box.IsHover());
        // At y = 80 this press lies far below the 12 rows that react when unfolded, and it still
        // unfolds the box.
        SendPress(&box, QPoint(50, 80));
        QCOMPARE(spy.count(), 2);
        QVERIFY(box.IsExpanded());
        QVERIFY(content->isVisible());

        // A disabled folded box never arms on entering.
        box.SetContentVisible(false);
        SendLeave(&box);
        // Qt withholds mouse presses and moves from a disabled widget but still delivers Enter, so
        // the box itself has to refuse to arm.
        box.setEnabled(false);
        SendEnter(&box);
        QVERIFY(!box.IsHover());
    }

    void groupBoxWithoutContentSignalsButKeepsState()
    {
        GroupBox box;
        box.resize(100, 60);
        // With no content set there is nothing to hide, so the request leaves the box expanded.
        box.SetContentVisible(false);
        QVERIFY(box.IsExpanded());
        QSignalSpy spy(&box, &GroupBox::ColapseChanged);
        // The move comes first because a press is ignored unless the box is hovered.
        SendMove(&box, QPoint(10, 5));
        SendPress(&box, QPoint(10, 5));
        QCOMPARE(spy.count(), 1);
        QVERIFY(box.IsExpanded());
    }

    void groupBoxesShareTheHoverStyleSheet()
    {
        GroupBox a;
        GroupBox b;
        a.resize(100, 60);
        b.resize(100, 60);
        GroupBox::SetHoverStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
        SendMove(&a, QPoint(10, 5));
        // Only the start is compared, which leaves the box free to append rules of its own.
        QVERIFY(a.styleSheet().startsWith(QStringLiteral("QGroupBox { color: red; }")));
        GroupBox::SetHoverStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
        SendMove(&b, QPoint(10, 5));
        // Box a is still hovered from its first move, as no leave was sent. Another move must
        // nevertheless replace the red sheet with the blue one.
        SendMove(&a, QPoint(10, 5));
        QVERIFY(b.styleSheet().startsWith(QStringLiteral("QGroupBox { color: blue; }")));
        QVERIFY(a.styleSheet().startsWith(QStringLiteral("QGroupBox { color: blue; }")));
        // Leaving removes the whole sheet, not just the hover colour, and restores the normal
        // cursor.
        SendLeave(&a);
        QCOMPARE(a.styleSheet(), QString());
        QCOMPARE(a.cursor().shape(), Qt::ArrowCursor);
        // The sheet is shared by all group boxes, so it is cleared here to keep it out of the
        // tests that run later.
        GroupBox::SetHoverStyleSheet(QString());
    }

    void listWidgetSelectsOneAndLocatesIcons()
    {
        ListWidget list;
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        for (int i = 0; i < 4; ++i)
            new QListWidgetItem(QIcon(pixmap), QStringLiteral("Item %1").arg(i), &list);
        list.resize(200, 200);
        list.show();
        // Item rectangles depend on the view's layout, so the list is shown before they are read.
        QVERIFY(QTest::qWaitForWindowExposed(&list, TestSupport::kWindowWaitMs));
        QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list.sizeHint(), QSize(150, 0));

        QListWidgetItem* third = list.item(2);
        const QRect itemRect = list.visualItemRect(third);
        const QRect icon = list.ItemIconRect(third);
        // The icon must lie inside its item. For the centring below, an item 21 high with an icon
        // 16 high gives (21 - 16) / 2 = 2 rows above and 3 below.
        QVERIFY(itemRect.contains(icon));
        // Centred with the odd pixel below.
        QCOMPARE(icon.top() - itemRect.top(), (itemRect.height() - icon.height()) / 2);
        QVERIFY(icon.width() > 0 && icon.height() > 0);

        QList<QListWidgetItem*> doubleClicked;
        connect(&list, &QListWidget::itemDoubleClicked, this,
                [&](QListWidgetItem* item) { doubleClicked << item; });
        // The view takes a double click as the second press on the item it pressed first.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, itemRect.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, itemRect.center());
        // Comparing the whole list checks both that the signal came once and that it named the
        // third item.
        QCOMPARE(doubleClicked, QList<QListWidgetItem*>{third});

        // An owner that allows several: the last selected becomes current.
        list.setSelectionMode(QAbstractItemView::MultiSelection);
        list.setCurrentItem(list.item(0));
        list.item(0)->setSelected(true);
        list.item(3)->setSelected(true);
        // In Qt, setSelected alone does not move the current item, so this match has to come from
        // the list's own reaction to the selection change.
        QCOMPARE(list.currentItem(), list.selectedItems().last());
    }

    void listViewReportsDoubleClicks()
    {
        ListView view;
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, TestSupport::kWindowWaitMs));
        QSignalSpy spy(&view, &ListView::mouseDoubleClicked);
        // Item views receive mouse events on their viewport, so the click goes there. The test
        // adds no items, so the report must not depend on hitting one.
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(view.sizeHint(), QSize(200, 100));
    }

    void groupButtonKeepsAtMostOneChecked()
    {
        QWidget parent;
        GroupButton group(&parent);
        QPushButton* buttons[3];
        for (auto& b : buttons) {
            b = new QPushButton(&parent);
            b->setCheckable(true);
            group.addButton(b);
        }
        struct Step
        {
            int click;
            bool expected[3];
        };
        // The steps run in order and each starts from the state the previous one left. Clicking 2
        // twice first moves the check from 0 to 2 and then clears it, which an exclusive
        // QButtonGroup would not allow.
        const Step steps[] = {
            {0, {true, false, false}},
            {2, {false, false, true}},
            {2, {false, false, false}}, // the checked one unchecks again
            {1, {false, true, false}},
        };
        for (const Step& step : steps) {
            // click() acts like a user: it toggles the button and emits clicked, which setChecked
            // would not do.
            buttons[step.click]->click();
            for (int i = 0; i < 3; ++i)
                QCOMPARE(buttons[i]->isChecked(), step.expected[i]);
        }
    }

    // Grey at seven tenths of the brightness, as opaque as the picture: letters
    // light on a dark face (and dark on a light one) keep most of their contrast.
    void iconDisabledPictureIsGreyAndDimmer()
    {
        // This format does not premultiply, so the half-transparent pixel keeps its exact colour
        // values.
        QImage image(4, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(255, 255, 255, 255));
        image.setPixel(1, 0, qRgba(0, 0, 0, 0));
        image.setPixel(2, 0, qRgba(200, 100, 50, 90));
        image.setPixel(3, 0, qRgba(70, 80, 95, 255));
        const QImage grey = DisabledIconImage(image);
        // White gives 32 * 255 * 7 / 320 = 178.5, cut to 178.
        QCOMPARE(grey.pixel(0, 0), qRgba(178, 178, 178, 255));
        QCOMPARE(qAlpha(grey.pixel(1, 0)), 0);
        // The weights 11, 16 and 5 add up to 32, and 7 / 320 is seven tenths of 1 / 32. Here 4050
        // * 7 / 320 = 88.6, which integer division cuts to 88; the alpha of 90 stays.
        const int g = (11 * 200 + 16 * 100 + 5 * 50) * 7 / 320;
        QCOMPARE(grey.pixel(2, 0), qRgba(g, g, g, 90));
        // The dark skin's letters (#ebf0f5) on their face (#46505f).
        QImage letters(1, 1, QImage::Format_ARGB32);
        letters.setPixel(0, 0, qRgba(235, 240, 245, 255));
        const QColor glyph(DisabledIconImage(letters).pixel(0, 0));
        // Letters and face are both dimmed before they are compared: 167 on 55 gives a contrast of
        // about 4.9, just above the 4.5 required.
        const QColor face(grey.pixel(3, 0));
        QVERIFY2(Vreo::Components::ColourContrast(glyph, face) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2").arg(glyph.name(), face.name())));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.png"));
        QImage white(4, 4, QImage::Format_ARGB32);
        white.fill(qRgba(255, 255, 255, 255));
        QVERIFY(white.save(path));
        const QIcon icon = CreateIcon(path);
        // A pixmap's image format depends on the platform, so it is converted before pixels are
        // compared. Asking for the picture's own 4 by 4 avoids scaling.
        const QImage disabled = icon.pixmap(QSize(4, 4), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(disabled.pixel(1, 1), qRgba(178, 178, 178, 255));
        const QImage normal = icon.pixmap(QSize(4, 4), QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(normal.pixel(1, 1), qRgba(255, 255, 255, 255));
        // A file that does not exist must give a null icon.
        QVERIFY(CreateIcon(dir.filePath(QStringLiteral("missing.png"))).isNull());
    }

    void labelLinkHotAreaAndWidth()
    {
        LabelWidget label;
        label.resize(300, 30);
        label.SetText(QStringLiteral("Open the card"));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label, TestSupport::kWindowWaitMs));
        // The expected area is measured with the label's own font, so the test holds whatever font
        // the platform supplies.
        const QRect text = QFontMetrics(label.font()).boundingRect(label.GetText());
        QSignalSpy spy(&label, &LabelWidget::Clicked);

        label.SetAlignRight(true);
        // Right-aligned text begins at width minus text width. With a text 80 wide in the 300 wide
        // label, x = 219 is the last pixel outside and x = 220 the first one that reacts.
        const int edge = label.width() - text.width() - 1;
        SendMove(&label, QPoint(edge, 2));
        QVERIFY(!label.IsHover());
        SendPress(&label, QPoint(edge, 2));
        QCOMPARE(spy.count(), 0);
        SendMove(&label, QPoint(edge + 1, 2));
        QVERIFY(label.IsHover());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        SendPress(&label, QPoint(edge + 1, 2));
        QCOMPARE(spy.count(), 1);
        // The rows that react are 0 to height - 1, so y = height is the first one below the text,
        // and moving there ends the hover.
        SendMove(&label, QPoint(edge + 1, text.height()));
        QVERIFY(!label.IsHover());

        // Not clickable: the pointer is ignored.
        label.SetClickable(false);
        SendMove(&label, QPoint(edge + 1, 2));
        QVERIFY(!label.IsHover());
        // The spot that clicked before must now leave the count at 1.
        SendPress(&label, QPoint(edge + 1, 2));
        QCOMPARE(spy.count(), 1);

        // A longer text raises the minimum width at the next paint.
        const QString longText(80, QLatin1Char('W'));
        label.SetText(longText);
        // No events are processed after SetText, so the new minimum width must already be set when
        // that call returns.
        QCOMPARE(label.minimumWidth(), QFontMetrics(label.font()).boundingRect(longText).width());
    }

    void dockAndToolbarAreFaintWhileThePointerIsOutside()
    {
        MyDockWidget dock(QStringLiteral("Tabs"), nullptr);
        MyToolbar toolbar(QStringLiteral("Edit"), nullptr);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Tabs"));
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("Edit"));
        // The casts give both list elements the same type, which the braced list needs. A child
        // widget reports an opacity of 1.0, so both have to be top-level windows, as they are
        // without a parent.
        for (QWidget* w : {static_cast<QWidget*>(&dock), static_cast<QWidget*>(&toolbar)}) {
            SendEnter(w);
            // Opacity is kept in 8 bits.
            QVERIFY(qAbs(w->windowOpacity() - 0.9) < 0.01);
            SendLeave(w);
            QVERIFY(qAbs(w->windowOpacity() - 0.5) < 0.01);
        }
    }
};

// This generates a main that creates the application object widgets need. The moc file included
// below holds the meta-object code for the Q_OBJECT classes declared in this source file.
QTEST_MAIN(ContainerWidgetsTest)
#include "containerwidgets_test.moc"
