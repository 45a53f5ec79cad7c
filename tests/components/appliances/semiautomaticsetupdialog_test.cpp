// The semi-automatic set-up settings: arch dimensions from the model's
// measurements and arches, the two bracket set boxes on a two-set Solvend,
// and what Start stores.
#include "components/appliances/semiautomaticsetupdialog.h"

#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "platform/solvend/solvendcalls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using Vreo::Components::SemiAutomaticSetupDialog;
using Vreo::Math::Point;
namespace Solvend = Vreo::Platform::Solvend;

namespace {

constexpr int kFirst = 51;
constexpr int kSecond = 52;

class SemiAutomaticSetupDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Solvend::BracketSetCalls a;
        a.GetLibraryNr = [] { return kFirst; };
        a.GetLibraryName = [](int) { return "Roth"; };
        a.GetLibraryVersion = [] { return "1.2"; };
        ASSERT_TRUE(Solvend::AddFixtureLibrary(a));
        Solvend::BracketSetCalls b;
        b.GetLibraryNr = [] { return kSecond; };
        b.GetLibraryName = [](int) { return "MBT"; };
        b.GetLibraryVersion = [] { return "3"; };
        ASSERT_TRUE(Solvend::AddFixtureLibrary(b));
    }
    static void TearDownTestSuite() { Solvend::RemoveFixtureLibraries(); }

    // A study of both jaws: a scan object of each.
    void SetUp() override
    {
        AddJaw(Vreo::Geometry::GeometryObjectTypes::MandibleFirstCode());
        AddJaw(0);
    }
    void AddJaw(int32_t code)
    {
        auto* jaw = new Vreo::Geometry::GeometryObject(&model, false);
        jaw->SetTypeCode(code);
        model.objects.push_back(jaw);
    }
    // The tooth's record measured (its four reference points) round the
    // point of the jaw's wire as the arch places it, moved by off.
    void MeasureOnWire(int32_t tooth, const Point& off = Point())
    {
        const Vreo::Arches::Arch& arch = tooth < 16 ? *model.upperArch : *model.lowerArch;
        const std::vector<Point> wire = arch.GetWirePolyline();
        ASSERT_GE(wire.size(), 2u);
        const Point at = wire[wire.size() / 2 + (tooth % 16 < 8 ? 1 : -1)].Transform(arch.GetRigidTransform()) + off;
        Vreo::Brackets::Bracket& b = model.brackets[tooth];
        b.owner = &model;
        b.settings.toothIndex = tooth;
        const Point corners[4] = {at + Point(-3, 0, 0), at + Point(3, 0, 0), at + Point(0, 2, 0), at + Point(0, -2, 0)};
        for (int i = 0; i < 4; ++i) {
            b.settings.referenceEntries[i].point = corners[i];
            b.settings.referenceSet[i] = true;
        }
    }

    // A complete two-point measurement from a to b under the key.
    void Measure(int32_t key, const Point& a, const Point& b)
    {
        auto* m = new Vreo::Measurements::PointToPointMeasurement(&model, 0);
        m->data.points[0].point = a;
        m->data.points[1].point = b;
        m->data.picked[0] = m->data.picked[1] = true;
        delete model.toothMeasurements[key];
        model.toothMeasurements[key] = m;
    }

    // The index of the set in the boxes (item 0 asks for a choice).
    static int ItemOf(const QComboBox* box, const QString& prefix)
    {
        for (int i = 1; i < box->count(); ++i) {
            if (box->itemText(i).startsWith(prefix))
                return i;
        }
        return -1;
    }

    // Presses Start and answers the information box, if one comes.
    static QString PressStart(SemiAutomaticSetupDialog& dialog)
    {
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->windowTitle() + QLatin1Char('|') + box->text();
                box->accept();
            }
        });
        QTest::mouseClick(dialog.GetStartButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        return shown;
    }

    Vreo::Geometry::Geometry model{nullptr};
};

} // namespace

TEST_F(SemiAutomaticSetupDialogTest, DimensionsComeFromCompleteMeasurementsAndTheClippedWire)
{
    // Upper: direction along +y from the height origin (z dropped), the 6-6
    // line at y = 15, so the height is 15; width 3-3 35.2 mm.
    Measure(120, Point(0, 10, 0), Point(0, 0, 0));
    Measure(121, Point(0, 0, 0), Point(35.2f, 0, 0));
    Measure(122, Point(-20, 15, 4), Point(20, 15, -4));
    Measure(126, Point(0, 0, 7), Point(1, 1, 1));
    // Lower: a 6-6 line parallel to the direction gives no height.
    Measure(123, Point(0, 0, 0), Point(0, 10, 0));
    Measure(125, Point(5, 0, 0), Point(5, 30, 0));
    auto* incomplete = new Vreo::Measurements::PointToPointMeasurement(&model, 0);
    incomplete->data.points[0].point = Point(0, 0, 0);
    incomplete->data.points[1].point = Point(50, 0, 0);
    model.toothMeasurements[124] = incomplete; // one point not picked: read as 0
    incomplete->data.picked[0] = true;

    ASSERT_NE(model.upperArch, nullptr);
    ASSERT_NO_FATAL_FAILURE(MeasureOnWire(0));
    ASSERT_NO_FATAL_FAILURE(MeasureOnWire(8));
    const float wire = model.upperArch->GetWireLength();
    model.upperArch->beginClipping = 3.0f;
    model.upperArch->endClipping = 5.0f;
    model.lowerArch.reset();

    SemiAutomaticSetupDialog dialog(&model, nullptr);
    const float* d = dialog.GetArchDimensions();
    EXPECT_FLOAT_EQ(d[0], wire - 8.0f);
    EXPECT_NEAR(d[1], 35.2f, 1e-4f);
    EXPECT_NEAR(d[2], std::sqrt(40.0f * 40.0f + 8.0f * 8.0f), 1e-3f); // the measured value, not its projection
    EXPECT_FLOAT_EQ(d[3], 0.0f);
    EXPECT_FLOAT_EQ(d[4], 0.0f);
    EXPECT_NEAR(d[6], 15.0f, 1e-4f);
    EXPECT_FLOAT_EQ(d[7], 0.0f);

    EXPECT_EQ(dialog.GetLabel(true, 0)->text(),
              QStringLiteral("Current contour length: ") + QString::number(double(wire - 8.0f), 'f', 2));
    EXPECT_EQ(dialog.GetLabel(true, 1)->text(), QStringLiteral("Current width 3-3: 35.20"));
    EXPECT_EQ(dialog.GetLabel(true, 3)->text(), QStringLiteral("Current height: 15.00"));
    // No lower wire: no length of this patient's.
    EXPECT_EQ(dialog.GetLabel(false, 0)->text(), QStringLiteral("Current length: not measured"));
    // An incomplete or missing measurement is named, not shown as 0.00.
    EXPECT_EQ(dialog.GetLabel(false, 1)->text(), QStringLiteral("Current width 3-3: not measured"));
    EXPECT_EQ(dialog.GetLabel(false, 2)->text(), QStringLiteral("Current width 6-6: 30.00"));
    EXPECT_EQ(dialog.GetLabel(false, 3)->text(), QStringLiteral("Current height: not measured (height reference)"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Semi automatic setup settings"));
    EXPECT_GE(dialog.minimumWidth(), 400);
    EXPECT_GE(dialog.minimumHeight(), 400);
}

// A freshly segmented model has none of the set-up's measurements: each
// label says what is missing instead of a width of 0.00; a height built from
// measured lines that never cross stays a number.
TEST_F(SemiAutomaticSetupDialogTest, MissingMeasurementsAreNamedNotShownAsZero)
{
    Measure(123, Point(0, 0, 0), Point(0, 10, 0));
    Measure(125, Point(5, 0, 0), Point(5, 30, 0));
    Measure(127, Point(1, 2, 3), Point(1, 2, 3));
    SemiAutomaticSetupDialog dialog(&model, nullptr);
    const struct
    {
        bool upper;
        int row;
        const char* text;
    } rows[] = {
        {true, 1, "Current width 3-3: not measured"},
        {true, 2, "Current width 6-6: not measured"},
        {true, 3, "Current height: not measured (arch direction, width 6-6, height reference)"},
        {false, 1, "Current width 3-3: not measured"},
        {false, 2, "Current width 6-6: 30.00"},
        {false, 3, "Current height: 0.00"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(dialog.GetLabel(row.upper, row.row)->text(), QString::fromUtf8(row.text));
    const float* d = dialog.GetArchDimensions();
    for (int i : {1, 2, 4, 6, 7})
        EXPECT_FLOAT_EQ(d[i], 0.0f) << i;
}

TEST_F(SemiAutomaticSetupDialogTest, TheUpperChoiceMovesTheLowerBoxButNotTheOtherWayRound)
{
    SemiAutomaticSetupDialog dialog(&model, nullptr);
    dialog.show();
    QComboBox* upper = dialog.GetUpperBox();
    QComboBox* lower = dialog.GetLowerBox();
    ASSERT_EQ(upper->count(), lower->count());
    EXPECT_EQ(upper->itemText(0), QStringLiteral("Select brackets library"));
    const int roth = ItemOf(upper, QStringLiteral("Roth 1.2"));
    const int mbt = ItemOf(upper, QStringLiteral("MBT 3"));
    ASSERT_GT(roth, 0);
    ASSERT_GT(mbt, 0);
    upper->setCurrentIndex(roth);
    EXPECT_EQ(lower->currentIndex(), roth);
    lower->setCurrentIndex(mbt);
    EXPECT_EQ(upper->currentIndex(), roth);
}

TEST_F(SemiAutomaticSetupDialogTest, StartAsksForTheUpperSetFirstThenTheLower)
{
    SemiAutomaticSetupDialog dialog(&model, nullptr);
    dialog.show();
    EXPECT_EQ(PressStart(dialog), QStringLiteral("Brackets|Please select bracket set for upper arch"));
    EXPECT_FALSE(dialog.isHidden());
    dialog.GetUpperBox()->setCurrentIndex(ItemOf(dialog.GetUpperBox(), QStringLiteral("Roth")));
    dialog.GetLowerBox()->setCurrentIndex(0);
    EXPECT_EQ(PressStart(dialog), QStringLiteral("Brackets|Please select bracket set for lower arch"));
    EXPECT_EQ(dialog.result(), 0);
    for (float length : model.studyFields.beforeSetupLengths)
        EXPECT_FLOAT_EQ(length, 0.0f);
}

TEST_F(SemiAutomaticSetupDialogTest, StartStoresTheDimensionsAndGivesTheChosenLibraries)
{
    Measure(121, Point(0, 0, 0), Point(30, 0, 0));
    Measure(124, Point(0, 0, 0), Point(25, 0, 0));
    for (float& length : model.studyFields.beforeSetupLengths)
        length = -1.0f;
    SemiAutomaticSetupDialog dialog(&model, nullptr);
    dialog.show();
    dialog.GetUpperBox()->setCurrentIndex(ItemOf(dialog.GetUpperBox(), QStringLiteral("MBT")));
    dialog.GetLowerBox()->setCurrentIndex(ItemOf(dialog.GetLowerBox(), QStringLiteral("Roth")));
    EXPECT_TRUE(PressStart(dialog).isEmpty());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.GetUpperLibrary(), kSecond);
    EXPECT_EQ(dialog.GetLowerLibrary(), kFirst);
    const float* lengths = model.studyFields.beforeSetupLengths;
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(lengths[i], dialog.GetArchDimensions()[i]) << i;
    EXPECT_NEAR(lengths[1], 30.0f, 1e-4f);
    EXPECT_NEAR(lengths[4], 25.0f, 1e-4f);
}

TEST_F(SemiAutomaticSetupDialogTest, CancelChangesNothing)
{
    Measure(121, Point(0, 0, 0), Point(30, 0, 0));
    SemiAutomaticSetupDialog dialog(&model, nullptr);
    dialog.show();
    dialog.GetUpperBox()->setCurrentIndex(1);
    QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    for (float length : model.studyFields.beforeSetupLengths)
        EXPECT_FLOAT_EQ(length, 0.0f);
}

// An arch length is the patient's only where the jaw's wire runs along its
// measured teeth: a wire far from them (the figures of the program's default
// wires) or no measured tooth reads "not measured" and is kept as 0.
TEST_F(SemiAutomaticSetupDialogTest, AnArchLengthNotMeasuredOnThePatientSaysSo)
{
    const struct
    {
        const char* what;
        Point off; // of the upper teeth from their wire
        bool measure;
        bool measured;
    } cases[] = {
        {"on the wire", Point(0, 0, 0), true, true},
        {"4 mm off the wire", Point(0, 4, 0), true, true},
        {"30 mm off the wire", Point(0, 30, 0), true, false},
        {"no tooth measured", Point(0, 0, 0), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.brackets.clear();
        if (c.measure) {
            ASSERT_NO_FATAL_FAILURE(MeasureOnWire(1, c.off));
            ASSERT_NO_FATAL_FAILURE(MeasureOnWire(9, c.off));
        }
        SemiAutomaticSetupDialog dialog(&model, nullptr);
        const float length = model.upperArch->GetWireLength();
        EXPECT_EQ(dialog.GetLabel(true, 0)->text(),
                  c.measured ? QStringLiteral("Current contour length: ") + QString::number(double(length), 'f', 2)
                             : QStringLiteral("Current contour length: not measured"));
        EXPECT_FLOAT_EQ(dialog.GetArchDimensions()[0], c.measured ? length : 0.0f);
        // The lower teeth are not measured at all.
        EXPECT_EQ(dialog.GetLabel(false, 0)->text(), QStringLiteral("Current length: not measured"));
    }
}

// A jaw the study does not have is not asked for: its group says so and is
// off, Start takes the other jaw's set alone and gives -1 for the missing one.
TEST_F(SemiAutomaticSetupDialogTest, AJawTheStudyHasNotIsNotAskedFor)
{
    for (const bool upperMissing : {true, false}) {
        SCOPED_TRACE(upperMissing);
        for (auto* object : model.objects)
            delete object;
        model.objects.clear();
        AddJaw(upperMissing ? Vreo::Geometry::GeometryObjectTypes::MandibleFirstCode() : 0);
        SemiAutomaticSetupDialog dialog(&model, nullptr);
        dialog.show();
        EXPECT_EQ(dialog.GetLabel(upperMissing, 0)->text(), upperMissing
                                                                ? QStringLiteral("The study has no upper jaw.")
                                                                : QStringLiteral("The study has no lower jaw."));
        EXPECT_FALSE(dialog.GetLabel(upperMissing, 1)->isVisible());
        EXPECT_FALSE((upperMissing ? dialog.GetUpperBox() : dialog.GetLowerBox())->isVisible());
        EXPECT_TRUE(dialog.GetLabel(!upperMissing, 1)->isVisible());
        QComboBox* present = upperMissing ? dialog.GetLowerBox() : dialog.GetUpperBox();
        ASSERT_TRUE(present->isVisible());
        EXPECT_EQ(PressStart(dialog), upperMissing
                                          ? QStringLiteral("Brackets|Please select bracket set for lower arch")
                                          : QStringLiteral("Brackets|Please select bracket set for upper arch"));
        present->setCurrentIndex(ItemOf(present, QStringLiteral("MBT")));
        EXPECT_TRUE(PressStart(dialog).isEmpty());
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        EXPECT_EQ(dialog.GetUpperLibrary(), upperMissing ? -1 : kSecond);
        EXPECT_EQ(dialog.GetLowerLibrary(), upperMissing ? kSecond : -1);
    }
}
