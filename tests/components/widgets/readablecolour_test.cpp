// A text colour made readable on a background: unchanged where it reads,
// else moved just far enough towards black or white, keeping its hue.

#include "components/widgets/readablecolour.h"

#include <gtest/gtest.h>

#include <algorithm>

using Vreo::Components::ColourContrast;
using Vreo::Components::ReadableOn;

namespace {

TEST(ReadableColourTest, ContrastIsTheRatioOfRelativeLuminances)
{
    EXPECT_NEAR(ColourContrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ColourContrast(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ColourContrast(QColor(0, 0, 255), Qt::black), 2.44, 0.01);
    EXPECT_NEAR(ColourContrast(QColor(255, 0, 0), Qt::white), 4.0, 0.01);
    EXPECT_NEAR(ColourContrast(QColor(127, 127, 127), QColor(127, 127, 127)), 1.0, 1e-9);
}

TEST(ReadableColourTest, AColourTakesTheLeastChangeThatReads)
{
    struct Case
    {
        QColor colour;
        QColor background;
        bool kept;
        bool darker;
    };
    const Case cases[] = {
        {QColor(0, 0, 255), Qt::black, false, false},        // blue on black: lighter
        {QColor(255, 0, 0), Qt::white, false, true},         // red on white: darker
        {QColor(255, 165, 0), Qt::white, false, true},       // orange on white
        {QColor(0, 255, 255), QColor(238, 241, 245), false, true},
        {QColor(255, 0, 0), QColor(127, 127, 127), false, true},
        {QColor(0, 128, 0), Qt::white, true, false},         // green reads on white
        {QColor(255, 255, 0), Qt::black, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString() + " on " + c.background.name().toStdString());
        const QColor shown = ReadableOn(c.colour, c.background);
        EXPECT_GE(ColourContrast(shown, c.background), 4.5);
        if (c.kept) {
            EXPECT_EQ(shown, c.colour);
            continue;
        }
        EXPECT_NE(shown, c.colour);
        // Not further than needed: a little less of the change does not read.
        EXPECT_LT(ColourContrast(shown, c.background), 4.7);
        // The strongest channel stays the strongest: the hue is kept.
        const int channels[3] = {shown.red(), shown.green(), shown.blue()};
        const int original[3] = {c.colour.red(), c.colour.green(), c.colour.blue()};
        const int strongest = int(std::max_element(original, original + 3) - original);
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(channels[i], channels[strongest]) << i;
        if (c.darker)
            EXPECT_LT(shown.lightness(), c.colour.lightness());
        else
            EXPECT_GT(shown.lightness(), c.colour.lightness());
    }
}

TEST(ReadableColourTest, ABackgroundNeitherBlackNorWhiteCanReachGivesTheBetterOfThem)
{
    // Neither black nor white reads 7:1 on mid grey; black comes nearer.
    const QColor grey(118, 118, 118);
    EXPECT_EQ(ReadableOn(QColor(0, 0, 255), grey, 7.0), QColor(Qt::black));
    EXPECT_EQ(ReadableOn(QColor(0, 0, 255, 128), grey, 7.0).alpha(), 128);
}

} // namespace
