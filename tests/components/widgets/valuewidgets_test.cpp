// The value widgets driven as a user drives them: focus, arrow clicks, typing, the
// wheel, the combo box's list, the read-only check box, the colour swatch, the
// measured-value field and the tooth picture.
#include "components/widgets/checkbox.h"
#include "components/widgets/colorpickwidget.h"
#include "components/widgets/combobox.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/slider.h"
#include "components/widgets/spinbox.h"
#include "components/widgets/toothedit.h"
#include "support/waits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Vreo::Components;

namespace {

// Opens up what a test needs from the spin box: initStyleOption and lineEdit are protected in Qt
// and can be reached only from a subclass.
class TestSpinBox : public SpinBox
{
public:
    // The current style is asked where it draws the up arrow, so a click at the returned centre
    // hits it under any style or box size.
    QPoint UpArrow()
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this).center();
    }
    QLineEdit* Edit() const { return lineEdit(); }
};

// A window with the widget under test and a second field that can take the focus.
struct Window
{
    // The layout makes both widgets children of top, which deletes them with the window. That is
    // why the tests create their widget with new and do not delete it.
    QWidget top;
    QLineEdit* other = nullptr;
    explicit Window(QWidget* widget)
    {
        auto* layout = new QVBoxLayout(&top);
        layout->addWidget(widget);
        other = new QLineEdit(&top);
        layout->addWidget(other);
        top.show();
        top.activateWindow();
        // Focus events reach a widget only while its window is active, so the constructor waits
        // for that. On showing, the window gives its first focus to the widget under test, so
        // tests that need a fresh focus move it to the other field first. A timeout only warns.
        if (!QTest::qWaitForWindowActive(&top, TestSupport::kWindowWaitMs))
            qWarning("window not active");
    }
};

// Collects the second argument of every recorded call, so the spied signal must have at least two
// arguments, the second being the add-history flag.
QList<bool> Flags(const QSignalSpy& spy)
{
    QList<bool> flags;
    for (const QList<QVariant>& call : spy)
        flags << call.at(1).toBool();
    return flags;
}

} // namespace

// Most tests put one widget into a Window, drive it with synthetic input and count its reports
// with a spy. Each spy is created after the setup it should not count, as a spy records only what
// is emitted from then on.
class ValueWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void spinBoxArrowClicksReportEachStepFirstWithHistory()
    {
        auto* box = new TestSpinBox;
        box->setRange(0, 100);
        box->setValue(10);
        Window window(box);
        box->setFocus();
        // The SIGNAL text names the argument types and so picks the overload with the flag rather
        // than Qt's own one-argument signal.
        QSignalSpy spy(box, SIGNAL(valueChanged(int, bool)));
        // Three clicks take the value from 10 to 13, one report each; only the first after the
        // focus carries the flag.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->UpArrow());
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).toInt(), 13);
        QCOMPARE(Flags(spy), (QList<bool>{true, false, false}));

        // A second focus starts a new undo step.
        window.other->setFocus();
        // Losing and regaining the focus arms the flag again, so the step from 13 to 12 is
        // reported with true.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.at(3).at(0).toInt(), 12);
        QCOMPARE(spy.at(3).at(1).toBool(), true);
    }

    void spinBoxTypedAndWheelChangesWaitForTheEndOfEditing()
    {
        auto* box = new TestSpinBox;
        box->setRange(0, 100);
        box->setValue(10);
        Window window(box);
        box->setFocus();
        QSignalSpy spy(box, SIGNAL(valueChanged(int, bool)));

        // Selecting everything first makes the typed digits replace the 10 instead of being added
        // to it.
        box->Edit()->selectAll();
        QTest::keyClicks(box, QStringLiteral("47"));
        // The intermediate 4 and the finished 47 both stay unreported until Return.
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 47);
        QCOMPARE(spy.at(0).at(1).toBool(), true);

        // The wheel: nothing until focus leaves, then one report of the final value.
        const QPoint centre = box->rect().center();
        for (int i = 0; i < 2; ++i) {
            // An angle delta of 120 is one notch of a common wheel and makes one step, so two
            // events take the value from 47 to 49.
            QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        }
        QCOMPARE(box->value(), 49);
        // The box already holds 49, but the spy still has only the report of the typed value.
        QCOMPARE(spy.count(), 1);
        window.other->setFocus();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 49);
        // The focus did not leave between the typed value and the wheel, so this second report
        // belongs to the same undo step and carries false.
        QCOMPARE(spy.at(1).at(1).toBool(), false);

        // Return without an edit after a new focus reports nothing.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
    }

    void sliderReportsProgramChangesToo()
    {
        auto* slider = new Slider(Qt::Horizontal);
        slider->setRange(0, 10);
        Window window(slider);
        // Taking the focus away first makes the later setFocus a real focus change.
        window.other->setFocus();
        slider->setValue(1); // takes the flag of the focus the window gave at showing
        QSignalSpy spy(slider, SIGNAL(valueChanged(int, bool)));
        // This is a program change without a new focus, so it is reported with false and leaves
        // the flag for the first key step.
        slider->setValue(3);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        slider->setValue(8);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.at(1).at(0).toInt(), 4);
        // The four reports are 3 by program, 4 and 5 by key and 8 by program; only the 4, the
        // first after the focus, carries true.
        QCOMPARE(Flags(spy), (QList<bool>{false, true, false, false}));
    }

    void comboBoxListChoicesInOneFocusMakeOneStep()
    {
        auto* combo = new ComboBox;
        // Filling the empty box makes the first entry current, so choosing row 2 and then row 1
        // are both real changes.
        combo->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        Window window(combo);
        window.other->setFocus();
        QSignalSpy spy(combo, SIGNAL(currentIndexChanged(int, bool)));
        // Clicking the box focuses it and opens its list; the list's return is no new focus.
        for (int row : {2, 1}) {
            QTest::mouseClick(combo, Qt::LeftButton);
            QAbstractItemView* list = combo->view();
            // The list may need some time to open or close, so both are polled. The next click
            // must not come while the old list is still open.
            QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), TestSupport::kWindowWaitMs);
            list->setCurrentIndex(list->model()->index(row, 0));
            // Return goes to the list and not to the box, because the list is what accepts the
            // highlighted row.
            QTest::keyClick(list, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), TestSupport::kWindowWaitMs);
        }
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 1);
        // Opening the list takes the focus away and closing it gives it back; if that counted as a
        // new focus, the second flag would be true.
        QCOMPARE(Flags(spy), (QList<bool>{true, false}));
    }

    void readOnlyCheckBoxIgnoresTheMouseOnly()
    {
        auto* box = new CheckBox;
        box->setText(QStringLiteral("Shown"));
        Window window(box);
        box->SetReadOnly(true);
        // The click is near the left edge at half height, where the tick box is drawn, so it would
        // toggle an ordinary check box.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
        QVERIFY(!box->isChecked());
        box->setFocus();
        // Read-only blocks the mouse but not the keyboard, so Space still checks the box. The last
        // click then has something to uncheck.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        box->SetReadOnly(false);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
        QVERIFY(!box->isChecked());
    }

    void colorSwatchClampsAndOpensTheDialogOnlyWhenEditable()
    {
        ColorPickWidget fixed(nullptr, false);
        fixed.resize(20, 20);
        // Channels are clamped to 0..255: 300 becomes 255, -5 becomes 0 and 128 stays. The style
        // sheet must show the clamped values too.
        fixed.SetColor(300, -5, 128);
        int r, g, b;
        fixed.GetColor(r, g, b);
        QCOMPARE(QList<int>({r, g, b}), QList<int>({255, 0, 128}));
        QCOMPARE(fixed.styleSheet(), QStringLiteral("background-color: rgb( 255, 0, 128 )"));
        QSignalSpy fixedSpy(&fixed, &ColorPickWidget::clicked);
        bool dialogSeen = false;
        // The look for a dialog is due after 100 ms and the wait lasts 150 ms, so it runs before
        // dialogSeen is checked and while that variable still exists.
        QTimer::singleShot(100, [&] { dialogSeen = QApplication::activeModalWidget() != nullptr; });
        QTest::mouseClick(&fixed, Qt::LeftButton);
        QTest::qWait(150);
        QVERIFY(!dialogSeen);
        // A swatch that cannot be edited opens no dialog but still reports the click.
        QCOMPARE(fixedSpy.count(), 1);

        ColorPickWidget editable(nullptr, true);
        editable.resize(20, 20);
        editable.SetColor(10, 20, 30);
        QSignalSpy spy(&editable, &ColorPickWidget::clicked);
        // The reply has to be scheduled before the click, because the click returns only after the
        // dialog has closed. The timer then fires inside the dialog's own event loop.
        auto answer = [](bool accept) {
            QTimer::singleShot(100, [accept] {
                auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr)
                    return;
                // The colour is set in both cases, so the rejected run shows that a picked colour
                // is dropped unless the dialog is accepted.
                dialog->setCurrentColor(QColor(1, 2, 3));
                if (accept)
                    dialog->accept();
                else
                    dialog->reject();
            });
        };
        answer(false);
        QTest::mouseClick(&editable, Qt::LeftButton);
        QCOMPARE(editable.GetColor(), QColor(10, 20, 30));
        answer(true);
        QTest::mouseClick(&editable, Qt::LeftButton);
        QCOMPARE(editable.GetColor(), QColor(1, 2, 3));
        QCOMPARE(editable.styleSheet(), QStringLiteral("background-color: rgb( 1, 2, 3 )"));
        // Both clicks are reported, whether the dialog was accepted or rejected.
        QCOMPARE(spy.count(), 2);
    }

    void measurementEditReportsItselfAndKeepsEditingOpen()
    {
        auto* edit = new MeasurementEdit(QStringLiteral("Overjet"), MeasurementEdit::kNoTooth);
        Window window(edit);
        QCOMPARE(edit->GetName(), QStringLiteral("Overjet"));
        // A field created with kNoTooth returns 99999 as its number.
        QCOMPARE(edit->GetNumber(), 99999);
        QVERIFY(edit->testAttribute(Qt::WA_Hover));
        QSignalSpy in(edit, &MeasurementEdit::FocusIn);
        QSignalSpy out(edit, &MeasurementEdit::FocusOut);
        QSignalSpy dbl(edit, &MeasurementEdit::DoubleClick);
        QSignalSpy enter(edit, &MeasurementEdit::HoverEnter);
        QSignalSpy finished(edit, &QLineEdit::editingFinished);
        window.other->setFocus();
        // The field had the focus since the window was shown, so moving it away gives one report,
        // which is cleared before the real checks.
        QCOMPARE(out.count(), 1);
        out.clear();
        edit->setFocus();
        QCOMPARE(in.count(), 1);
        QCOMPARE(in.at(0).at(0).value<MeasurementEdit*>(), edit);
        QTest::keyClicks(edit, QStringLiteral("2.5"));
        window.other->setFocus();
        QCOMPARE(out.count(), 1);
        // A plain QLineEdit emits editingFinished when it loses the focus. This field must report
        // FocusOut only, even after typing.
        QCOMPARE(finished.count(), 0);
        // With a word under the pointer, a plain QLineEdit would select it on a double click; this
        // field only reports the double click and selects nothing.
        edit->setText(QStringLiteral("word other"));
        QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
        QCOMPARE(dbl.count(), 1);
        QVERIFY(!edit->hasSelectedText());
        QHoverEvent hover(QEvent::HoverEnter, QPointF(2, 2), QPointF(-1, -1));
        QApplication::sendEvent(edit, &hover);
        QCOMPARE(enter.count(), 1);
    }

    // Every click reports the field once: the one that gives it the focus,
    // and one on the field that has it already.
    void measurementEditReportsEachClickOnce()
    {
        auto* edit = new MeasurementEdit(QStringLiteral("Tooth 11"), 0);
        Window window(edit);
        QSignalSpy in(edit, &MeasurementEdit::FocusIn);
        window.other->setFocus();
        // This click both gives the focus and presses the field, two possible causes for a report,
        // yet only one may come.
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        QCOMPARE(in.count(), 1);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(in.count(), 2);
        // On a field that already has the focus, the right button reports nothing.
        QTest::mouseClick(edit, Qt::RightButton);
        QCOMPARE(in.count(), 2);
    }

    // The focus coming back to the field that had it (a menu closed, the window
    // brought to the front again) reports nothing; a click in an inactive
    // window reports once, the focus its window's activation then gives it
    // nothing more; a press of another button leaves the next click reported.
    void measurementEditReportsNoFocusComingBack()
    {
        auto* edit = new MeasurementEdit(QStringLiteral("Tooth 11"), 0);
        Window window(edit);
        QSignalSpy in(edit, &MeasurementEdit::FocusIn);
        window.other->setFocus();
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(in.count(), 1);

        QMenu menu;
        menu.addAction(QStringLiteral("Entry"));
        // popup returns at once, unlike exec, so the test itself can wait for the menu and close
        // it with Escape.
        menu.popup(edit->mapToGlobal(QPoint(0, edit->height())));
        QVERIFY(QTest::qWaitForWindowExposed(&menu, TestSupport::kWindowWaitMs));
        QTest::keyClick(&menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu.isVisible());
        QVERIFY(edit->hasFocus());
        QCOMPARE(in.count(), 1);

        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other, TestSupport::kWindowWaitMs));
        // Switching the active window takes the focus from the field and later gives it back; the
        // count must stay at 1 through both.
        QApplication::setActiveWindow(&other);
        QVERIFY(!edit->hasFocus());
        QApplication::setActiveWindow(&window.top);
        QVERIFY(edit->hasFocus());
        QCOMPARE(in.count(), 1);

        QApplication::setActiveWindow(&other);
        // The click reaches the field while its window is inactive and is reported at once. The
        // activation that follows brings the focus but must not add a second report.
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(in.count(), 2);
        QApplication::setActiveWindow(&window.top);
        QVERIFY(edit->hasFocus());
        QCOMPARE(in.count(), 2);

        window.other->setFocus();
        // The middle button gives the focus, and that is reported as the third. The left click
        // after it must still count as the fourth, so the earlier press may not swallow it.
        QTest::mouseClick(edit, Qt::MiddleButton);
        QVERIFY(edit->hasFocus());
        QCOMPARE(in.count(), 3);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(in.count(), 4);
    }

    void toothPictureSignalsAndDrawsTheSelectionFrame()
    {
        QTemporaryDir dir;
        // The tooth widget takes a file path, so a plain white picture is written to a temporary
        // directory that is removed when the test ends.
        const QString path = dir.filePath(QStringLiteral("11.png"));
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(path));
        QWidget parent;
        auto* tooth = new ToothEdit(path.toStdWString(), 11, &parent);
        tooth->resize(10, 10);
        parent.resize(30, 30);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, TestSupport::kWindowWaitMs));
        QSignalSpy spy(tooth, &ToothEdit::FocusIn);
        QTest::mouseClick(tooth, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ToothEdit*>(), tooth);
        QCOMPARE(tooth->GetNumber(), 11);

        // grab renders the widget into a pixmap, so its pixels can be read without a screenshot.
        // Unselected, the corner shows the white picture.
        QCOMPARE(tooth->grab().toImage().pixelColor(0, 0), QColor(Qt::white));
        tooth->SetSelected(true);
        const QImage selected = tooth->grab().toImage();
        // In a 10 by 10 widget the corners are (0, 0) and (9, 9). Both must be red while the
        // middle stays white, so selecting draws a frame and does not fill the picture.
        QCOMPARE(selected.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(selected.pixelColor(9, 9), QColor(Qt::red));
        QCOMPARE(selected.pixelColor(5, 5), QColor(Qt::white));
    }
};

// Creates the application object and runs the private slots in the order they are declared.
QTEST_MAIN(ValueWidgetsTest)
#include "valuewidgets_test.moc"
