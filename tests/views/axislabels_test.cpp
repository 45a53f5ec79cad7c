// The names of the coordinate axes in a view: none for an axis seen end-on,
// none over another, over an axis line or over a text of the view, none out
// of the view.

#include "views/axislabels.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>

#include <algorithm>

using Vreo::Components::PlaceAxisLabels;

namespace {

TEST(AxisLabelsTest, NamesStayInTheViewApartAndOnlyForAxesSeenSideways)
{
    const QSize view(200, 160);
    const QPoint origin(25, 140);
    const std::vector<QSize> sizes = {QSize(50, 15), QSize(52, 15), QSize(30, 15)};
    struct Case
    {
        const char* name;
        std::vector<QPoint> ends;
        std::vector<bool> named;
    };
    const Case cases[] = {
        // Coronal and sagittal ends on the same pixel: one below the other.
        {"same end", {QPoint(45, 120), QPoint(45, 120), QPoint(25, 110)}, {true, true, true}},
        // Coronal points at the viewer: its end lies on the origin.
        {"end-on", {QPoint(26, 139), QPoint(65, 140), QPoint(25, 100)}, {false, true, true}},
        // Sagittal runs off the left edge of the view.
        {"left edge", {QPoint(25, 100), QPoint(-15, 140), QPoint(50, 130)}, {true, true, true}},
        // An end past the bottom right corner.
        {"corner", {QPoint(230, 175), QPoint(25, 20), QPoint(-100, 120)}, {true, true, true}},
        // All three ends on the bottom edge.
        {"bottom", {QPoint(120, 160), QPoint(120, 160), QPoint(125, 160)}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QRect> places = PlaceAxisLabels(origin, c.ends, sizes, view);
        ASSERT_EQ(places.size(), 3u);
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(!places[i].isEmpty(), bool(c.named[i])) << i;
            if (places[i].isEmpty())
                continue;
            EXPECT_EQ(places[i].size(), sizes[i]) << i;
            EXPECT_TRUE(QRect(QPoint(0, 0), view).contains(places[i])) << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(places[i].intersects(places[j])) << i << " over " << j;
        }
    }
}

TEST(AxisLabelsTest, ANameInRoomStartsAtItsAxisEnd)
{
    const std::vector<QRect> places =
        PlaceAxisLabels(QPoint(25, 140), {QPoint(25, 100), QPoint(80, 140), QPoint(60, 120)},
                        {QSize(40, 15), QSize(40, 15), QSize(30, 15)}, QSize(200, 160));
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], QRect(25, 85, 40, 15));
    EXPECT_EQ(places[1], QRect(80, 125, 40, 15));
    // Below the first, which it would cover.
    EXPECT_EQ(places[2], QRect(60, 105, 30, 15));
}

TEST(AxisLabelsTest, NamesKeepOffTheTextsAlreadyInTheView)
{
    // The model's name at the bottom left, where the coronal name would start.
    const QRect name(20, 130, 60, 15);
    const std::vector<QRect> places =
        PlaceAxisLabels(QPoint(25, 140), {QPoint(60, 140), QPoint(80, 60), QPoint(25, 100)},
                        {QSize(50, 15), QSize(52, 15), QSize(30, 15)}, QSize(200, 160), {name});
    ASSERT_EQ(places.size(), 3u);
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_FALSE(places[i].isEmpty()) << i;
        EXPECT_FALSE(places[i].intersects(name)) << i;
        EXPECT_TRUE(QRect(0, 0, 200, 160).contains(places[i])) << i;
    }
    // Just above the name, at its axis end's left edge.
    EXPECT_EQ(places[0], QRect(60, 115, 50, 15));
}

// Whether the line from `a` to `b`, drawn through pixel centres, runs
// through a pixel of `rect`: sampled every tenth of a pixel.
bool LineThrough(const QRect& rect, const QPoint& a, const QPoint& b)
{
    const QLineF line(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
    const int steps = std::max(1, int(line.length() * 10));
    const QRectF r(rect.left(), rect.top(), rect.width(), rect.height());
    for (int s = 0; s <= steps; ++s)
        if (r.contains(line.pointAt(double(s) / steps)))
            return true;
    return false;
}

TEST(AxisLabelsTest, NoNameLiesOnAnAxisLine)
{
    const QSize view(300, 240);
    const std::vector<QSize> sizes = {QSize(50, 15), QSize(52, 15), QSize(34, 15)};
    struct Case
    {
        const char* name;
        QPoint origin;
        std::vector<QPoint> ends;
    };
    const Case cases[] = {
        // Coronal down to the left: a name starting at its end lies on its own line.
        {"down left", QPoint(150, 120), {QPoint(100, 170), QPoint(200, 120), QPoint(150, 60)}},
        // Axial just beyond sagittal's end, in the same direction.
        {"one beyond another", QPoint(100, 150), {QPoint(60, 150), QPoint(140, 110), QPoint(150, 100)}},
        // Axial up to the left, through where sagittal's name would start.
        {"crossing", QPoint(150, 150), {QPoint(210, 150), QPoint(160, 100), QPoint(110, 80)}},
        // Every axis pointing left.
        {"all left", QPoint(200, 120), {QPoint(140, 100), QPoint(130, 150), QPoint(150, 120)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QRect> places = PlaceAxisLabels(c.origin, c.ends, sizes, view);
        ASSERT_EQ(places.size(), 3u);
        for (size_t i = 0; i < places.size(); ++i) {
            ASSERT_FALSE(places[i].isEmpty()) << i;
            EXPECT_TRUE(QRect(QPoint(0, 0), view).contains(places[i])) << i;
            for (size_t j = 0; j < places.size(); ++j) {
                EXPECT_FALSE(LineThrough(places[i], c.origin, c.ends[j])) << "name " << i << " on line " << j;
                if (j < i) {
                    EXPECT_FALSE(places[i].intersects(places[j])) << i << " over " << j;
                }
            }
        }
    }
}

} // namespace
