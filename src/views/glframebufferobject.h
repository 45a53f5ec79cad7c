#pragma once

#include "math/matrix.h"
#include "math/point.h"
#include "views/viewmatrix.h"

#include <QGLFramebufferObject>

class QImage;
class QPainter;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

// A study rendered without a window: a framebuffer object with its own
// small camera, a preset view type (0 to 9), a fit and a plain scene of the
// current model's objects and the ruler, always orthographic. Needs the
// shared OpenGL context current. The print pages at 1:1 scale use 900 x 900
// with scale 1.
class GLFramebufferObject : public QGLFramebufferObject
{
public:
    GLFramebufferObject(int width, int height, int viewType, float scale);
    ~GLFramebufferObject() override;

    void SetStudy(Studies::Study* study) { m_study = study; }
    void SetLateralAngle(float degrees) { lateralAngle = degrees; }
    // Sets the camera for the view type and fits; nothing while GL updates are off.
    void RenderView(int viewType);
    void FitToView();
    // The rendered image of the size (ARGB32) that the caller deletes, or null.
    virtual QImage* ScreenShot(unsigned width, unsigned height, float& pixelsPerMillimetre);
    void GetViewMatrix(Math::Matrix& matrix, bool withRotation, bool withScale, bool withPan) const;
    float GetPixelsPerMillimetre() const;
    void PaintScene();
    void DrawRuler(QPainter* painter);

    float GetScale() const { return scale; }
    const Math::Matrix& GetRotation() const { return rotation; }
    const Math::Point& GetPan() const { return pan; }
    bool IsUpperJawShown() const { return showUpperJaw; }
    bool IsLowerJawShown() const { return showLowerJaw; }

private:
    ViewMatrixInput MatrixInput(bool withRotation, bool withScale, bool withPan) const;

    Studies::Study* m_study = nullptr; // not owned
    float scale;
    Math::Matrix rotation;
    Math::Point pan{0.0f, 0.0f, 0.0f};
    bool showUpperJaw = true;
    bool showLowerJaw = true;
    [[maybe_unused]] int viewType;
    float lateralAngle;
    float initialScale;
};

} // namespace Components
} // namespace Vreo
