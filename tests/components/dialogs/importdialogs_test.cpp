// The import and optimisation dialogs: what the import options give back, the
// scale limits, the result codes of the add-model question and the ranges of
// the optimisation parameters.
#include "components/dialogs/howaddnewmodeldialog.h"
#include "components/dialogs/optimizedialog.h"
#include "components/dialogs/stlimportdialog.h"
#include "support/waits.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <memory>

using Vreo::Components::HowAddNewModelDialog;
using Vreo::Components::OptimizeDialog;
using Vreo::Components::STLImportDialog;

// Slots share no state: each builds its own dialog, so they can run in any order. The tests drive
// the dialogs through their accessors and simulated input, and compare what comes back with fixed
// values.
class ImportDialogsTest : public QObject
{
    Q_OBJECT

private:
    // Types the text into the spin box and leaves it; returns the value it took.
    static double TypeInto(QDoubleSpinBox* box, const QString& text)
    {
        box->setFocus();
        // With everything selected, the first key replaces the old number; otherwise the keys
        // would be inserted into the text already there.
        box->selectAll();
        QTest::keyClicks(box, text);
        // Commits the typed text now, since no Enter key or loss of focus follows that would do
        // it.
        box->interpretText();
        return box->value();
    }

private slots:
    void untouchedImportOptionsAreCentredUnscaled()
    {
        STLImportDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("STL Import options"));
        QCOMPARE(dialog.minimumSize(), QSize(300, 150));
        QCOMPARE(dialog.maximumSize(), QSize(300, 150));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // open() returns at once where exec() would block, so the click can simply follow in the
        // next statement.
        dialog.open();
        QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        const auto settings = dialog.GetParameters();
        // The casts give both sides of QCOMPARE the same type, which its template needs, whatever
        // integral type the fields have.
        QCOMPARE(int(settings.center), 1);
        QCOMPARE(int(settings.invert), 0);
        QCOMPARE(settings.scale, 1.0f);
        QCOMPARE(settings.offset.x, 0.0f);
        QCOMPARE(settings.offset.y, 0.0f);
        QCOMPARE(settings.offset.z, 0.0f);
        QStringList texts;
        // These labels are looked up by type, and the order in which they are found does not
        // matter to contains().
        for (QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Select file import options")));
        QVERIFY(texts.contains(QStringLiteral("Scale:")));
        QCOMPARE(dialog.GetCenterCheckBox()->text(), QStringLiteral("Center 3D geometry"));
        QCOMPARE(dialog.GetInvertCheckBox()->text(), QStringLiteral("Invert 3D geometry"));
        // No cancel button: the OK button is the only one.
        QCOMPARE(dialog.findChildren<QPushButton*>().size(), 1);
    }

    void importOptionsAreReadAtTheCall()
    {
        STLImportDialog dialog;
        // All three values differ from the defaults checked above, so settings left at their
        // defaults would fail here.
        dialog.GetCenterCheckBox()->setChecked(false);
        dialog.GetInvertCheckBox()->setChecked(true);
        dialog.GetScaleSpinBox()->setValue(2.5);
        const auto settings = dialog.GetParameters();
        QCOMPARE(int(settings.center), 0);
        QCOMPARE(int(settings.invert), 1);
        QCOMPARE(settings.scale, 2.5f);
    }

    void scaleStaysAboveZeroWithThreeDecimals()
    {
        STLImportDialog dialog;
        dialog.show();
        // The box can take the focus TypeInto asks for once its window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::kWindowWaitMs));
        QDoubleSpinBox* scale = dialog.GetScaleSpinBox();
        QCOMPARE(scale->decimals(), 3);
        struct Case
        {
            const char* typed;
            double expected;
        };
        // Typed values include both ends of the range, 0.001 and 1000, and one value below it.
        const Case cases[] = {
            {"0", 1.0}, // refused: the previous value stays
            {"0.001", 0.001},
            {"0.25", 0.25},
            {"1000", 1000.0},
        };
        for (const Case& c : cases) {
            // Going back to 1.0 makes a refused entry visible: typing "0" must leave exactly this
            // value, not one from the case before.
            scale->setValue(1.0);
            const double value = TypeInto(scale, QString::fromLatin1(c.typed));
            QVERIFY2(value > 0.0, c.typed);
            QVERIFY2(qAbs(value - c.expected) < 1e-9, c.typed);
        }
        // Setting a value from code clamps it instead of refusing it: 0.0 becomes the minimum, and
        // 5000.0 becomes 1000.0.
        scale->setValue(0.0);
        QCOMPARE(scale->value(), STLImportDialog::kMinimumScale);
        scale->setValue(5000.0);
        QCOMPARE(scale->value(), 1000.0);
        QVERIFY(dialog.GetParameters().scale > 0.0f);
    }

    void addModelQuestionGivesItsResultCodes()
    {
        struct Case
        {
            int button; // 0 add only, 1 merge, -1 the window closed
            int result;
        };
        // The two button codes stay clear of QDialog's own 0 and 1, so a closed window, which
        // gives 0, cannot be taken for a choice.
        const Case cases[] = {{0, 9998}, {1, 9999}, {-1, 0}};
        for (const Case& c : cases) {
            HowAddNewModelDialog dialog;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("How to add a new model?"));
            QCOMPARE(dialog.GetOnlySTLButton()->text(), QStringLiteral("Add only 3D model"));
            QCOMPARE(dialog.GetMergeModelsButton()->text(), QStringLiteral("Merge it another model"));
            // exec() blocks until the dialog ends, so the answer is scheduled beforehand and runs
            // inside the dialog's own event loop.
            QTimer::singleShot(50, &dialog, [&]() {
                if (c.button == 0)
                    dialog.GetOnlySTLButton()->click();
                else if (c.button == 1)
                    dialog.GetMergeModelsButton()->click();
                else
                    dialog.close();
            });
            QCOMPARE(dialog.exec(), c.result);
        }
    }

    void optimisationParametersKeepTheirRanges()
    {
        OptimizeDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Optimization"));
        // This is the largest 32-bit signed integer, so the box adds no smaller upper limit of its
        // own.
        QCOMPARE(dialog.faceThresholdSpinBox->maximum(), 2147483647);
        QCOMPARE(dialog.faceThresholdSpinBox->minimum(), 0);
        for (QDoubleSpinBox* box : {dialog.minAngleSpinBox, dialog.minTriangleEdgeSpinBox}) {
            QCOMPARE(box->decimals(), 2);
            // With two decimals, 99.99 is the last value below 100, and 150.0 is clamped to it.
            box->setValue(150.0);
            QCOMPARE(box->value(), 99.99);
        }
        auto* form = qobject_cast<QFormLayout*>(dialog.layout());
        QVERIFY(form != nullptr);
        // This constraint holds the dialog at its size hint, so the user cannot resize it.
        QCOMPARE(form->sizeConstraint(), QLayout::SetFixedSize);
        QStringList labels;
        for (int row = 0; row < form->rowCount(); ++row) {
            // itemAt gives null for a row without a label, such as one that spans both columns;
            // those rows are skipped.
            if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole))
                labels << qobject_cast<QLabel*>(item->widget())->text();
        }
        QCOMPARE(labels, (QStringList{QStringLiteral("Face treshold:"), QStringLiteral("Min angle:"),
                                      QStringLiteral("Min triangle edge:")}));
        // The same dialog runs twice, so the second pass also shows that it can be opened again
        // after Ok; Ok gives 1 and Cancel 0.
        for (bool ok : {true, false}) {
            QTimer::singleShot(50, &dialog, [&]() {
                dialog.buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            });
            QCOMPARE(dialog.exec(), ok ? 1 : 0);
        }
    }
};

// Supplies main() with an application object and runs the private slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ImportDialogsTest)
#include "importdialogs_test.moc"
