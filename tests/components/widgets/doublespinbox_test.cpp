// The double spin box's two-argument reports: what the user changes is reported (steps at
// once, typing once when editing finishes), what the program sets is not, and the
// add-history flag is true only for the first report after the box gained focus.
#include "components/widgets/doublespinbox.h"
#include "support/waits.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using Vreo::Components::DoubleSpinBox;

class DoubleSpinBoxTest : public QObject
{
    Q_OBJECT

private:
    // A shown box with the focus, range 0..100, step 1, two decimals, value 10.
    DoubleSpinBox* MakeBox()
    {
        auto* box = new DoubleSpinBox(nullptr);
        box->setRange(0, 100);
        box->setDecimals(2);
        box->setSingleStep(1);
        box->SetValue(10);
        box->show();
        box->activateWindow();
        box->setFocus();
        if (!QTest::qWaitForWindowActive(box, TestSupport::kWindowWaitMs))
            qWarning("window not active");
        return box;
    }

private slots:
    void setValueReportsNothing()
    {
        std::unique_ptr<DoubleSpinBox> box(MakeBox());
        QSignalSpy spy(box.get(), SIGNAL(valueChanged(double, bool)));
        box->SetValue(42.5);
        QCOMPARE(box->value(), 42.5);
        // Finishing an edit without a change by the user reports nothing either.
        QTest::keyClick(box.get(), Qt::Key_Return);
        QCOMPARE(spy.count(), 0);
    }

    void stepKeysReportEachStepFirstWithHistory()
    {
        std::unique_ptr<DoubleSpinBox> box(MakeBox());
        QSignalSpy spy(box.get(), SIGNAL(valueChanged(double, bool)));
        QTest::keyClick(box.get(), Qt::Key_Up);
        QTest::keyClick(box.get(), Qt::Key_Up);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toDouble(), 11.0);
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toDouble(), 12.0);
        QCOMPARE(spy.at(1).at(1).toBool(), false);
    }

    void typedValueIsReportedOnceWhenEditingFinishes()
    {
        std::unique_ptr<DoubleSpinBox> box(MakeBox());
        QSignalSpy spy(box.get(), SIGNAL(valueChanged(double, bool)));
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box.get(), "37.25");
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(box.get(), Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 37.25);
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        // The same value again is no change.
        QTest::keyClick(box.get(), Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
    }

    void clampedSetValueIsNotReportedLater()
    {
        std::unique_ptr<DoubleSpinBox> box(MakeBox());
        QSignalSpy spy(box.get(), SIGNAL(valueChanged(double, bool)));
        box->SetValue(500); // shown as 100
        QTest::keyClick(box.get(), Qt::Key_Return);
        QCOMPARE(box->value(), 100.0);
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(DoubleSpinBoxTest)
#include "doublespinbox_test.moc"
