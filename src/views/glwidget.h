#pragma once

#include "geometry/objects/crosssectionoutline.h"
#include "history/historyupdatecounter.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/volumepoint.h"
#include "views/glwidgetcamerastate.h"
#include "views/viewmatrix.h"

#include <QGLWidget>
#include <QRect>
#include <QString>

#include <functional>
#include <list>
#include <string>
#include <vector>

class QAction;
class QCursor;
class QGestureEvent;
class QImage;
class QMenu;
class QPainter;
class QWheelEvent;

namespace Vreo {
namespace Geometry {
class Geometry;
class GeometryGroup;
class Moveable;
}
namespace History {
class HistorySet;
}
namespace Implants {
class Implant;
}
namespace Studies {
class Study;
}
namespace Components {

class BaseViewWidget;

// The OpenGL view of one model of a study. A view layout creates it, tells
// it the study, the model index and the preset view type, and forwards the
// user's view commands to the focused view. All views share the OpenGL
// context of the first view ever made. Every operation that touches OpenGL
// returns at once while GLHelper updates are disabled (a worker holds the
// context). GUI thread only.
//
// Implemented across files by concern:
//   glwidget.cpp             construction, GL entry points, projection, matrices
//   glwidget_camera.cpp      camera commands with undo, preset views, fit to view
//   glwidget_paint.cpp       the frame: lights, model pass, focus frame
//   glwidget_overlays.cpp    texts, buttons, ruler, axes, legends over the scene
//   glwidget_mouse.cpp       mouse and wheel navigation, key register writes
//   glwidget_keys.cpp        event routing, keys, nudges and gestures
//   glwidget_screenshot.cpp  tiled screenshots of the view
class GLWidget : public QGLWidget, public History::HistoryUpdateCounter
{
    Q_OBJECT

public:
    // Preset view types.
    enum ViewType {
        kFront = 0,
        kBack = 1,
        kLeft = 2,
        kRight = 3,
        kBottom = 4,
        kTop = 5,
        kAngled = 6,
    };
    // Indices into buttonRects.
    static constexpr int kButtonCount = 15;
    static constexpr int kFullScreenButton = 12;
    static constexpr int k2x2Button = 13;
    static constexpr int k1x3Button = 14;

    // The layouts pass the scale 0.7 (the one-view layout 0.6) and panel index -1.
    GLWidget(QWidget* parent, BaseViewWidget* layout, int viewType, float scale, int panelIndex);
    ~GLWidget() override;

    // ---- Study, model and display flags ----

    // Null repaints and stops; otherwise a negative type becomes viewType,
    // the preset view is set (with repaint), the outline gets the study and
    // both mouse modes become 1.
    void SetStudy(Studies::Study* study, int viewType = -1);
    Studies::Study* GetStudy() const { return study; }
    // -1: the study's current model.
    void SetModelIndex(int index) { modelIndex = index; }
    int GetModelIndex() const { return modelIndex; }
    // The model shown: the study's model at modelIndex; null without one.
    Geometry::Geometry* GetModel() const;
    BaseViewWidget* GetLayout() const { return layout; }
    int GetViewType() const { return viewType; }
    int GetPanelIndex() const { return panelIndex; }

    void SetSceneEnabled(bool value) { sceneEnabled = value; }
    void SetShowReferenceMarks(bool value) { showReferenceMarks = value; }
    void SetPickModelPointsForSuperimposition(bool value) { pickModelPointsForSuperimposition = value; }
    void SetPickVolumePointsForSuperimposition(bool value) { pickVolumePointsForSuperimposition = value; }
    void SetShowOrientation(bool value) { showOrientation = value; }
    void SetShowPickHints(bool value) { showPickHints = value; }
    void SetSuperimpositionMode(bool value) { superimpositionMode = value; }
    void SetVolumePickingAllowed(bool value) { volumePickingAllowed = value; }
    void SetShowMovementInfo(bool value) { showMovementInfo = value; }
    void SetShowDistanceMap(bool value) { showDistanceMap = value; }
    void SetAlternateViewButtons(bool value) { showSecondViewButtons = value; }
    void SetShowViewButtons(bool value) { showViewButtons = value; }
    void SetShowLayoutButtons(bool value) { showLayoutButtons = value; }
    void SetCustomPanelMenu(bool value) { customPanelMenu = value; }
    bool IsSceneEnabled() const { return sceneEnabled; }
    bool IsShowingMovementInfo() const { return showMovementInfo; }
    bool IsShowingDistanceMap() const { return showDistanceMap; }
    bool IsShowingReferenceMarks() const { return showReferenceMarks; }
    bool IsShowingOrientation() const { return showOrientation; }
    bool IsShowingPickHints() const { return showPickHints; }
    bool HasAlternateViewButtons() const { return showSecondViewButtons; }

    // ---- Camera ----

    const GLWidgetCameraState& GetCameraState() const { return camera; }
    GLWidgetCameraState& CameraState() { return camera; }
    float GetScale() const { return camera.scale; }
    const Math::Matrix& GetRotation() const { return camera.rotation; }
    const Math::Point& GetPan() const { return camera.pan; }
    float GetInitialScale() const { return initialScale; }
    float GetLateralAngle() const { return lateralAngle; }
    void SetLateralAngle(float degrees) { lateralAngle = degrees; }
    int GetViewMouseMode() const { return camera.viewMouseMode; }
    int GetObjectMouseMode() const { return camera.objectMouseMode; }
    bool IsUpperJawShown() const { return camera.showUpperJaw; }
    bool IsLowerJawShown() const { return camera.showLowerJaw; }
    bool IsGridShown() const { return camera.showGrid; }
    int GetVolumeCutMode() const { return camera.volumeCutMode; }

    // The layout's hook, then a camera snapshot into set, or as an undo step
    // of its own without one (then UpdateComponentsSignal unless muted).
    // Returns the command's serial.
    int RecordCameraUndo(History::HistorySet* set);
    // A camera snapshot into set; nothing for null.
    void AddCameraCommand(History::HistorySet* set);
    void AddCameraCommandKeepSerial(History::HistorySet* set);
    bool IsWheelUndoCurrent() const;
    // Adds the translation of m to the pan and pre-multiplies the rotation by
    // the turn of m's Euler angles.
    void ApplyCameraDelta(const Math::Matrix& m);
    // scale += delta, kept within 0.1 to 5 (a scale above 5 from the wheel stays).
    void ScaleBy(float delta);
    // The wheel's step: the scale times exp(logStep), kept within 0.1 to 15.
    void ScaleByWheelStep(float logStep);
    // True while a wheel zoom tells the layout its step.
    bool IsWheelScaling() const { return wheelScaling; }
    void PanBy(const Math::Point& delta);
    void GetCamera(Math::Point& pan, Math::Point& angles, float& scale) const;
    void CopyCameraState(GLWidget* other, History::HistorySet* set);
    void ResetView(History::HistorySet* set);
    void ResetToViewType(int type);
    void SetViewType(int type, bool repaint);
    void SetViewDirection(int type);
    void SetViewMouseMode(int mode, bool record);
    void SetObjectMouseMode(int mode, bool record);
    void SetCamera(const Math::Point& pan, const Math::Vector& angles, float scale, History::HistorySet* set);
    // The view turned by the angles looks at the model point centre; a scale of 0
    // or less fits the model instead.
    void SetCameraOrFit(const Math::Point& centre, const Math::Vector& angles, float scale, History::HistorySet* set);
    void SetJawVisibility(bool upper, bool lower, History::HistorySet* set);
    void SetJawVisibilityNoUndo(bool upper, bool lower);
    Geometry::Geometry* ApplyJawVisibility();
    void SetShowGrid(bool value, History::HistorySet* set);
    void SetVolumeCutMode(int mode, History::HistorySet* set);
    void SetViewTypeWithUndo(int type, bool record);
    void SetViewDirectionWithUndo(int type, bool record);
    void EmitUpdateComponents();
    // Fits the scale and pan to the model's visible objects (see the camera
    // file); false, with the camera unchanged, when there is nothing to fit.
    bool ZoomToFit();
    // Passes over the model's vertices made by the last fit.
    int GetLastFitVertexPasses() const { return lastFitVertexPasses; }

    // ---- Matrices and picking ----

    // Projection x model-view of this view with the camera parts asked for;
    // the identity while GL updates are disabled.
    void GetViewMatrix(Math::Matrix& matrix, bool withRotation, bool withScale, bool withPan) const;
    ViewMatrixInput GetViewMatrixInput(bool withRotation, bool withScale, bool withPan) const;
    // Widget pixel to normalised view coordinates (y up).
    Math::Point ScreenToView(int x, int y, float depth) const;
    void ScreenToView(int x, int y, float& vx, float& vy) const;
    bool IsPointPickingActive() const;
    bool PickObjectPoint(float x, float y, const Math::Matrix& viewMatrix, Math::GeometryObjectPoint& point) const;
    bool GetPickRay(float x, float y, const Math::Matrix& viewMatrix, Math::Point& first, Math::Point& second) const;
    bool PickVolumePoint(float x, float y, const Math::Matrix& viewMatrix, Math::VolumePoint& point) const;
    // The normal of the volume's clip plane through the origin for cut modes 1
    // to 3: (1, 0, 0), (-1, 0, 0), (0, -1, 0).
    static Math::Point VolumeCutNormal(int mode)
    {
        return mode == 1 ? Math::Point(1, 0, 0) : (mode == 2 ? Math::Point(-1, 0, 0) : Math::Point(0, -1, 0));
    }
    // Loads the projection and model-view of the frame into GL.
    void SetupProjection();
    // Pixels per millimetre at the origin's depth.
    float GetPixelsPerMillimetre() const;
    // -1 left (red), +1 right (cyan), 0 mono.
    float GetStereoEye() const { return stereoEye; }

    // ---- Painting ----

    void PaintScene();
    void RetranslateUi();
    const QRect& GetButtonRect(int index) const { return buttonRects[index]; }

    // ---- Overlays and texts (the main window's text requests) ----

    void DrawTextOverlay(int x, int y, const std::wstring& text, int colour);
    void DrawTextOverlay(float x, float y, const std::wstring& text, int colour);
    void DrawLabelOverlay(double lineX, double lineY, double labelX, double labelY,
                          const std::list<std::wstring>& texts, int textColour, int size, int firstFillColour);
    static int TextWidth(const std::wstring& text);
    // The box DrawTextOverlay(float, float, ...) gives the text in the view
    // that paints, about the text's start in device units; false outside a paint.
    static bool OverlayTextBox(const std::wstring& text, float& width, float& above, float& below);
    // A text the last frame wrote over the scene and the rectangle of its line.
    struct OverlayText
    {
        QString text;
        QRect rect;
    };
    const std::vector<OverlayText>& GetOverlayTexts() const { return overlayTexts; }
    // The view whose picture is being drawn (inside its paintGL), or null.
    static GLWidget* GetPaintingView();
    // While held, no view draws: each view asked to paint is noted. The release
    // of the last hold runs repaint (which draws at once), then asks each noted
    // view it did not draw, still shown, for one paint (queued, so that it joins
    // the paint its showing or resizing brings; a view shown under the hold is
    // painted by its window's expose). A release under another hold runs
    // repaint too, whose views are then only noted.
    static void HoldPaints();
    static void ReleasePaints(const std::function<void()>& repaint = {});
    // The frames the view has drawn on its window, and the size of the last.
    int GetFrameCount() const { return frameCount; }
    QSize GetFrameSize() const { return drawableSize; }
    void DrawRotateModeCorners();
    void DrawCoordinateAxes(QPainter* painter);
    void DrawRuler(QPainter* painter);
    void DrawDistanceMapScale(QPainter* painter);
    void DrawSelectionMarker(QPainter* painter, Geometry::Geometry* model);

    // ---- Screenshots ----

    // The view rendered into a new image of the size, tiled in view-sized
    // tiles; the caller deletes it. Null on an allocation failure.
    virtual QImage* ScreenShot(unsigned width, unsigned height, float& pixelsPerMillimetre);
    // Renders the view at w x h in tiles of its own size, each drawn at (x, y)
    // plus the tile offset; the back buffer is read meanwhile.
    void RenderTiles(QPainter* painter, int x, int y, int w, int h, bool withAlpha);

    // Ends a drag in progress as a release without an event does.
    void EndDrag();

signals:
    void SetProgressDialogValue(int nValue);
    void SetProgressDialogRange(int nMinimum, int nMaximum);
    void VolumePointPicked(GLWidget* view, Vreo::Math::VolumePoint point);
    void GeometryObjectPointPicked(GLWidget* view, Vreo::Math::GeometryObjectPoint point);
    void FinishVolumePointPicked(GLWidget* view);
    void FinishGeometryObjectPointPicked(GLWidget* view);
    void SelectToothContour(GLWidget* view, Vreo::Math::GeometryObjectPoint point);
    void ViewPointPicked(GLWidget* view, Vreo::Math::Point point, Vreo::Math::Vector direction);
    void AdditionalPointPicked(GLWidget* view, Vreo::Math::Point point);
    void FocusIn(GLWidget* view);
    void DoubleClick(Vreo::Components::GLWidget* view);
    void SetFullScreenView(Vreo::Components::GLWidget* view);
    void Set2x2View(Vreo::Components::GLWidget* view);
    void Set1x3View(Vreo::Components::GLWidget* view);
    void ImplantSelected(Vreo::Implants::Implant* implant);

public slots:
    void SetModelActionTriggered(QAction* action);
    void SetNoteActionTriggered();
    void SetPictureActionTriggered();
    void SetNewestNoteActionTriggered();
    void SetOldestNoteActionTriggered();
    void SetMinimumToothDistanceTriggered();
    void SetToothDistalStrippingTriggered();
    void SetToothMesialStrippingTriggered();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    // Pan and pinch; false while updates are disabled or without either gesture.
    virtual bool gestureEvent(QGestureEvent* e);

private:
    // The view's main cursor; null before the first view is made.
    static const QCursor* MainCursor();
    void PaintModelPass();
    void PaintOverlayPass();
    // Mouse navigation parts (glwidget_mouse.cpp).
    void PressCamera(QMouseEvent* e);
    void PanMove(int x, int y);
    void RotateMove(int x, int y);
    void ZoomMove(int x, int y);
    Math::Point UnprojectedStep(const Math::Matrix& m, int x, int y) const;
    void ReleaseCamera();
    // Press, picking and buttons (glwidget_picking.cpp).
    bool Pick(QMouseEvent* e);
    void SelectClickedTooth(Geometry::Geometry* model, int32_t code);
    void AveragePivotCentres(Geometry::GeometryGroup* pivot, const std::vector<Geometry::Moveable*>& members);
    void PressViewButtons(const QPoint& pos, bool left);
    void OfferCustomPanelMenu(const QPoint& pos);
    // Grabs, drags, hover and the model's release (glwidget_drags.cpp).
    struct PointerFrame
    {
        Math::Matrix view;
        float x = 0.0f;
        float y = 0.0f;
        uint32_t low = 0;
        uint32_t high = 0;
        bool models = true;
    };
    PointerFrame MakePointerFrame(int px, int py) const;
    bool GrabPoint(int px, int py, Qt::MouseButton button);
    bool GrabHandle(int px, int py);
    uint32_t HitSelectionHandles(Geometry::Geometry* model, const Math::Matrix& view, float x, float y,
                                 bool rings) const;
    void StartDrag(int px, int py, int kind);
    Math::Point ModelStep(const Math::Matrix& m, int x, int y) const;
    bool MovePoints(int px, int py);
    bool DragModel(int px, int py);
    void Hover(const QPoint& pos);
    const QCursor* HoverCursor(Geometry::Geometry* model, const QPoint& pos);
    void ReleaseModelDrags();
    bool WheelOnHandles(QWheelEvent* e, int steps);
    // Menus (glwidget_menus.cpp).
    bool ShowTeethDistanceMenu(const QPoint& pos);
    void AskSetupValue(int kind, int side, const QString& title, const QString& label, double low, double high);
    void ShowCustomPanelMenu(const QPoint& pos);
    // The shared cursors by index (glwidget.cpp).
    enum CursorIndex {
        kCursorMain = 0,
        kCursorBoth = 1,
        kCursorLeft = 2,
        kCursorRight = 3,
        kCursorBothBlue = 4,
        kCursorLeftBlue = 5,
        kCursorBothRed = 7,
        kCursorLeftRed = 8,
        kCursorBothYellow = 10,
        kCursorLeftYellow = 11,
    };
    static const QCursor* Cursor(int index);
    // Keys and gestures (glwidget_keys.cpp).
    void NudgeOrTurn(int key, bool move);
    void PanGestureStep(Qt::GestureState state, const QPointF& lastOffset);
    void PinchGestureStep(Qt::GestureState state, int changes, float scaleFactor, float rotationAngle);

    bool forcedRotation = false;
    bool sceneEnabled = true;
    bool showReferenceMarks = false;
    bool pickModelPointsForSuperimposition = false;
    bool pickVolumePointsForSuperimposition = false;
    bool showOrientation = false;
    bool showPickHints = false;
    bool superimpositionMode = false;
    bool customPanelMenu = false;
    bool volumePickingAllowed = false;
    bool showMovementInfo = false;
    bool showDistanceMap = false;
    BaseViewWidget* layout; // not owned
    float pinchLastAngle = 0.0f;
    float panGestureLastOffset[2] = {0.0f, 0.0f};
    bool gestureUndoPending = false;
    int gestureFlags = 0;
    QAction* viewActions[6] = {};
    QAction* noteActions[7] = {};
    int panelIndex;
    int modelIndex = -1;
    static GLWidget* s_paintingView;
    static int s_paintHolds;
    bool paintHeld = false; // noted while the paints are held
    // Shown (its window mapped again): its window's expose, due from the
    // window system, paints it; the paints asked for before are skipped.
    bool awaitingExpose = false;
    bool exposeWatched = false; // the event filter sits on the view's window
    // Resized while its context was lent to a worker: the resize is done
    // once the context is back, before the next paint.
    bool resizeOwed = false;
    int frameCount = 0;
    // The window's size the rasterizer holds: taken at its first draw after a
    // swap (none before the first frame).
    QSize drawableSize;
    void WatchExposes();
    void NoteShown();
    float savedGingivaAlpha[2] = {1.0f, 1.0f};
    // The press saved them: only its own release gives them back.
    bool gingivaAlphaSaved = false;
    int cameraDragMode = 0;
    Geometry::CrossSectionOutline crossSectionOutline;
    int nudgeUndoSerial = 0;
    float stereoEye = 0.0f;
    QRect buttonRects[kButtonCount];
    std::vector<OverlayText> overlayTexts;
    bool showLayoutButtons = false;
    bool showViewButtons = false;
    bool showSecondViewButtons = false;
    Studies::Study* study = nullptr; // not owned
    int wheelUndoSerial = 0;
    bool wheelScaling = false;
    float lateralAngle = 0.0f;
    bool volumePointPickPending = false;
    bool objectPointPickPending = false;
    GLWidgetCameraState camera;
    int viewType;
    bool dragActive = false;
    int dragKind = 0;
    bool panDragActive = false;
    bool applianceDragActive = false;
    bool pickDragActive = false;
    bool undoOnFirstMove = false;
    int lastMousePos[2] = {0, 0};
    float initialScale;
    bool freeRotation = false;
    bool rotateAboutPivot = false;
    Math::Point rotationPivot{0.0f, 0.0f, 0.0f};
    QMenu* contextMenu = nullptr;
    int contextToothCode = 0;
    int lastFitVertexPasses = 0;

    friend class GLWidgetTestAccess;
};

} // namespace Components
} // namespace Vreo
