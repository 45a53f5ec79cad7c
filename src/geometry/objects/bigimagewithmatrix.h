#pragma once

#include "geometry/objects/rotationhandle.h"
#include "history/historycommand.h"
#include "math/matrix.h"
#include "math/point.h"
#include "opengl/bigimage.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

class GeometryObjectObserver;

// An X-ray image plane: a big picture with its own placement matrix, an
// undoable move and the rotation handle by which the user turns it.
class BigImageWithMatrix : public OpenGL::BigImage
{
public:
    BigImageWithMatrix();

    // record: an undo step holding the placement before the move, told to the
    // listener when undone or redone. Then placement = T(x, y, z) x placement,
    // a move in the frame the placement lives in. mode is kept by the command.
    void Translate(float x, float y, float z, bool record, int mode);
    // The handle, then the picture under the placement, half transparent;
    // a is passed as both first offsets of the base drawing (b is not used).
    void Draw(float a, float b, float c, float angle, bool smooth) override;

    Math::Matrix placement;
    Math::Point pivot;
    RotationHandle handle; // bound to placement and pivot
    GeometryObjectObserver* listener = nullptr; // not owned; given to recorded commands
};

} // namespace Geometry

namespace History {
namespace OpenGL {

// Undo of an image plane's placement: exchanges the plane's matrix with the
// copy taken at construction; afterwards the listener, when there is one, is
// told to repaint.
class HistoryCommandBigImageWithMatrix : public HistoryCommand
{
public:
    HistoryCommandBigImageWithMatrix(HistorySet* owner, Vreo::Geometry::GeometryObjectObserver* listener,
                                     Vreo::Geometry::BigImageWithMatrix* plane, int32_t mode = 0);

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    const Math::Matrix& GetMatrix() const { return m_matrix; }
    int32_t GetMode() const { return m_mode; }

private:
    Vreo::Geometry::GeometryObjectObserver* m_listener; // not owned
    Vreo::Geometry::BigImageWithMatrix* m_plane;       // not owned
    Math::Matrix m_matrix;
    int32_t m_mode;
};

} // namespace OpenGL
} // namespace History
} // namespace Vreo
