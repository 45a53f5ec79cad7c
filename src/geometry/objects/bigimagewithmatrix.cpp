/*
 * Moves and draws a picture plane under its own placement matrix and makes the move undoable. A
 * recorded Translate first has a command copy the placement, then changes it; Swap later exchanges
 * the copy with the live matrix, so one routine serves both undo and redo, and After asks the
 * listener to repaint.
 */
#include "geometry/objects/bigimagewithmatrix.h"

#include "geometry/objects/geometryobjectobserver.h"
#include "history/commandsset.h"
#include "opengl/glhelper.h"

#include <utility>

namespace Vreo {
namespace Geometry {

BigImageWithMatrix::BigImageWithMatrix()
{
    // The handle keeps the addresses of this object's members, so a copied plane needs its handle
    // bound again to its own placement and pivot.
    handle.matrix = &placement;
    handle.centre = &pivot;
}

void BigImageWithMatrix::Translate(float x, float y, float z, bool record, int mode)
{
    if (record) {
        History::CommandsSet set(true);
        set.Add(new History::OpenGL::HistoryCommandBigImageWithMatrix(&set, listener, this, mode));
    }
    // The shift is multiplied from the left: on a plane turned 90 degrees about z, x = 5 still
    // moves it 5 along the outer x axis.
    Math::Matrix moved;
    moved.Translate(x, y, z);
    moved.Multiply(placement);
    placement = moved;
}

void BigImageWithMatrix::Draw(float a, float b, float c, float angle, bool smooth)
{
    (void)b;
    glDisable(GL_LIGHTING);
    handle.Draw(1.0f);
    glEnable(GL_LIGHTING);
    glPushMatrix();
    glMultMatrixd(placement.m);
    OpenGL::GLHelper::Instance().SetColor(1.0f, 1.0f, 1.0f, 0.6f);
    BigImage::Draw(a, a, c, angle, smooth);
    glPopMatrix();
}

} // namespace Geometry

namespace History {
namespace OpenGL {

HistoryCommandBigImageWithMatrix::HistoryCommandBigImageWithMatrix(HistorySet* owner,
                                                                   Vreo::Geometry::GeometryObjectObserver* listener,
                                                                   Vreo::Geometry::BigImageWithMatrix* plane,
                                                                   int32_t mode)
    : HistoryCommand(owner)
    , m_listener(listener)
    , m_plane(plane)
    , m_mode(mode)
{
    if (plane != nullptr)
        m_matrix = plane->placement;
}

void HistoryCommandBigImageWithMatrix::Before()
{
}

void HistoryCommandBigImageWithMatrix::Swap()
{
    if (m_plane != nullptr)
        std::swap(m_plane->placement, m_matrix);
}

void HistoryCommandBigImageWithMatrix::After()
{
    if (m_listener != nullptr)
        m_listener->Repaint();
}

void HistoryCommandBigImageWithMatrix::Discard()
{
}

} // namespace OpenGL
} // namespace History
} // namespace Vreo
