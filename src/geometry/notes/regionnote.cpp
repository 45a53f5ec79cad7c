// RegionNote: the box, the hit test and the drawing with the views' text,
// and the setters with their undo steps.
#include "geometry/notes/regionnote.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandregionnote.h"
#include "history/historymanager.h"
#include "opengl/glhelper.h"

#include <GL/gl.h>

namespace Vreo {
namespace Notes {

using History::Notes::HistoryCommandRegionNote;

namespace {

// Draws a note's box and lines in window pixels and changes its fields with undo. A setter that
// records does so before it writes, so the undo step holds the old state, and tells the owner
// last, when the new values are in place. The box size is cached between draws and measured again
// when the header, text or colour is set; the setters that change the text also stamp the present
// time of day.
bool SameDate(const RegionNote& note, int32_t y, int32_t m, int32_t d)
{
    return note.year == y && note.month == m && note.day == d;
}

void StampTimeOfDay(RegionNote& note)
{
    const QTime now = QTime::currentTime();
    note.hour = now.hour();
    note.minute = now.minute();
    note.second = now.second();
}

} // namespace

void RegionNote::UpdateBox()
{
    UpdateBox(&Geometry::Geometry::TextWidthOf);
}

bool RegionNote::HitTest(const Math::Point& cursor, int width, int height)
{
    return HitTest(cursor, width, height, &Geometry::Geometry::TextWidthOf);
}

void RegionNote::Draw(int width, int height)
{
    if (!shown)
        return;
    int ax = 0;
    int ay = 0;
    // In an 800 by 600 view the position (0, 0) becomes pixel (400, 300), and (-1, -1) the lower
    // left corner.
    ToPixels(position, width, height, ax, ay);
    if (boxWidth == 0 || boxHeight == 0)
        UpdateBox();
    if (text.empty())
        return;
    const float left = static_cast<float>(ax - 10);
    const float right = static_cast<float>(ax + boxWidth + 30);
    const float bottom = static_cast<float>(ay - 20);
    const float top = static_cast<float>(ay + boxHeight);
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    const auto topColour = [&] { gl.SetColor(color.r * 0.9f, color.g * 0.9f, color.b * 0.9f, 0.9f); };
    const auto bottomColour = [&] { gl.SetColor(color.r * 0.3f, color.g * 0.3f, color.b * 0.3f, 0.3f); };
    // OpenGL gives each vertex the colour current at that moment, so switching it between vertices
    // makes both triangles fade from the bright top edge to the dark bottom one.
    glBegin(GL_TRIANGLES);
    bottomColour();
    glVertex2f(left, bottom);
    topColour();
    glVertex2f(right, top);
    glVertex2f(left, top);
    glVertex2f(right, top);
    bottomColour();
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glEnd();
    gl.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(left, bottom);
    glVertex2f(left, top);
    glVertex2f(left, top);
    glVertex2f(right, top);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glEnd();
    if (owner == nullptr)
        return;
    // Lines step down by 15 pixels: three lines give boxHeight 45, so they stand at ay + 25, ay +
    // 10 and ay - 5, above the box's bottom at ay - 20.
    int y = ay + boxHeight - 20;
    for (const std::wstring& line : GetCutLines()) {
        owner->DrawTextAtPixel(ax, y, line, 0xFFFFFF);
        y -= 15;
    }
}

void RegionNote::RecordState()
{
    const RegionNoteState state = GetState();
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandRegionNote(nullptr, HistoryCommandRegionNote::kState, owner, this, &state));
}

void RegionNote::NotifyOwner(bool regionColors)
{
    if (owner == nullptr)
        return;
    if (regionColors)
        owner->UseRegionColors(true);
    owner->Modified();
    owner->ObjectsRepaint();
    owner->ComponentsChanged();
}

void RegionNote::SetColor(const Math::Color& c)
{
    // The comparison leaves alpha out, so a change of alpha alone is neither recorded nor stored.
    if (c.ToRGB() != color.ToRGB()) {
        RecordState();
        color = c;
        NotifyOwner(true);
    }
    UpdateBox();
}

void RegionNote::SetText(const std::wstring& newHeader)
{
    header = newHeader;
    UpdateBox();
}

void RegionNote::SetTextAndDate(const std::wstring& newText, int32_t y, int32_t m, int32_t d)
{
    // Hour, minute and second are not compared: giving the same text and date again keeps the old
    // time.
    if (newText != text || !SameDate(*this, y, m, d)) {
        RecordState();
        text = newText;
        year = y;
        month = m;
        day = d;
        StampTimeOfDay(*this);
        // Measured before the owner is told, so that a repaint set off by the notice finds the new
        // size.
        UpdateBox();
        NotifyOwner(true);
    }
    UpdateBox();
}

void RegionNote::SetTextDateAndColor(const std::wstring& newText, int32_t y, int32_t m, int32_t d, const Math::Color& c)
{
    if (newText != text || !SameDate(*this, y, m, d) || c.ToRGB() != color.ToRGB()) {
        RecordState();
        text = newText;
        year = y;
        month = m;
        day = d;
        StampTimeOfDay(*this);
        color = c;
        UpdateBox();
        NotifyOwner(true);
    }
    UpdateBox();
}

void RegionNote::SetPosition(const Math::Point& point, bool record)
{
    // Without record the move leaves no undo step of its own, though the owner is still told.
    if (record)
        RecordState();
    position = point;
    if (position.x < -1.0f)
        position.x = -1.0f;
    NotifyOwner(false);
}

void RegionNote::SetVisible(bool visible)
{
    if (visible == shown)
        return;
    RecordState();
    shown = visible;
    NotifyOwner(true);
}

} // namespace Notes
} // namespace Vreo
