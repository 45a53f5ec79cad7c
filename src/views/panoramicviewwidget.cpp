// The panoramic layout: one view aimed at the current implant.
#include "views/panoramicviewwidget.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "layers/volumearchcurve.h"
#include "opengl/glhelper.h"
#include "opengl/viewprojection.h"
#include "studies/study.h"
#include "utils/vectorfunctions.h"
#include "views/glwidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vreo {
namespace Components {

namespace VP = OpenGL::ViewProjection;
using Math::Point;

namespace {

// Row r of the turn's upper 3 x 3 part.
Point Row(const Math::Matrix& m, int r)
{
    return Point(float(m.m[r]), float(m.m[4 + r]), float(m.m[8 + r]));
}

void SetRow(Math::Matrix& m, int r, const Point& p)
{
    m.m[r] = double(p.x);
    m.m[4 + r] = double(p.y);
    m.m[8 + r] = double(p.z);
}

// The direction a point of the model's frame takes under the matrix.
Point TransformDirection(const Point& at, const Point& direction, const Math::Matrix& m)
{
    return Math::Unit((at + direction).Transform(m) - at.Transform(m));
}

constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 15.0f;
// The share of the half height that the implant's radius takes in a close-up.
constexpr float kCloseUpFill = 0.8f;

} // namespace

PanoramicViewWidget::PanoramicViewWidget(QWidget* parent)
    : FixedViewWidget(parent, "PanoramicViewWidget")
{
    mainView = MakeView(this, GLWidget::kFront, 0.6f);
    FillWith(mainView);
    mainView->SetShowReferenceMarks(true);
    mainView->SetShowOrientation(true);
    informationView = mainView;
    ConnectView(mainView, true, false);
    SetFocusedView(mainView);
    OpenGL::GLHelper::Instance().RegisterWidget(mainView);
}

void PanoramicViewWidget::SetDisplayMode(int mode)
{
    displayMode = mode == kCloseUp ? kCloseUp : kWholeJaw;
    Aim();
}

int PanoramicViewWidget::GetViewWidth()
{
    return mainView->width();
}

int PanoramicViewWidget::GetViewHeight()
{
    return mainView->height();
}

void PanoramicViewWidget::ResetViews(History::HistorySet* set)
{
    FixedViewWidget::ResetViews(set);
    Aim();
}

void PanoramicViewWidget::SetSplitterSizes()
{
}

std::vector<FixedViewWidget::ShotRegion> PanoramicViewWidget::ScreenShotRegions(unsigned, unsigned)
{
    return {{mainView, 0, 0}};
}

bool PanoramicViewWidget::BuccalDirection(const std::vector<Point>& samples, const Point& point, Point& direction)
{
    if (samples.size() < 2)
        return false;
    Point centroid;
    for (const Point& p : samples)
        centroid = centroid + p;
    centroid = centroid * (1.0f / float(samples.size()));
    size_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < samples.size(); ++i) {
        const float d = (samples[i] - point).Length();
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // The tangent over the neighbours; a repeated sample is stepped over.
    size_t before = nearest, after = nearest;
    while (before > 0 && (samples[before] - samples[nearest]).Length() < 1e-6f)
        --before;
    while (after + 1 < samples.size() && (samples[after] - samples[nearest]).Length() < 1e-6f)
        ++after;
    const Point tangentRaw = samples[after] - samples[before];
    if (tangentRaw.Length() < 1e-6f)
        return false;
    const Point tangent = Math::Unit(tangentRaw);
    const Point outward = samples[nearest] - centroid;
    Point across = outward - tangent * outward.Dot(tangent);
    if (across.Length() < 1e-6f) {
        // A straight curve: the side away from the point's own side has no
        // meaning, take the point's side.
        const Point side = point - samples[nearest];
        across = side - tangent * side.Dot(tangent);
        if (across.Length() < 1e-6f)
            return false;
    }
    direction = Math::Unit(across);
    return true;
}

Math::Matrix PanoramicViewWidget::LookingFrom(const Point& toward, const Math::Matrix& reference)
{
    const Point z = Math::Unit(toward) * -1.0f;
    const Point x0 = Row(reference, 0), y0 = Row(reference, 1), z0 = Row(reference, 2);
    Point y = y0 - z * y0.Dot(z);
    if (y.Length() < 1e-4f) {
        // Looking along the reference's up direction: keep its depth axis as up.
        y = z0 - z * z0.Dot(z);
        if (y.Length() < 1e-4f)
            return reference;
    }
    y = Math::Unit(y);
    const float handedness = x0.Dot(y0.Cross(z0)) < 0.0f ? -1.0f : 1.0f;
    const Point x = y.Cross(z) * handedness;
    Math::Matrix turn = reference;
    SetRow(turn, 0, x);
    SetRow(turn, 1, y);
    SetRow(turn, 2, z);
    return turn;
}

void PanoramicViewWidget::Aim()
{
    Geometry::Geometry* model = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    if (model == nullptr || !OpenGL::GLHelper::Instance().GetUpdatesEnabled())
        return;
    // The front view's turn: the reference for the up direction.
    Math::Matrix front;
    bool upper = true, lower = true;
    VP::ApplyPresetView(front, GLWidget::kFront, 0.0f, mainView->GetLateralAngle(), upper, lower);
    VP::CompensateOrientation(front, model->GetGlobalMatrix());
    GLWidgetCameraState& camera = mainView->CameraState();
    camera.rotation = front;
    // Both jaws, whatever an off-screen render left on the model.
    camera.showUpperJaw = upper;
    camera.showLowerJaw = lower;
    mainView->ApplyJawVisibility();

    Implants::Implant* implant = model->GetSelectedImplant();
    Point centre;
    float radius = 0.0f;
    if (implant != nullptr) {
        const Math::Box& box = implant->GetBodyBox();
        const Point local = box.min + (box.max - box.min) * 0.5f;
        const Point placed = local.Transform(implant->GetTransform());
        centre = placed.Transform(model->GetGlobalMatrix());
        radius = (box.max - box.min).Length() * 0.5f +
                 ApplicationSettings::Settings::GetInstance()->GetSafetyZoneSize();
        // The curve's points in the model's frame: x and z negated.
        std::vector<Point> points = study->GetVolume().parameters.curves.Current().controlPoints;
        for (Point& p : points)
            Utils::MirrorXZ(p);
        Point buccal;
        if (points.size() >= 2 && BuccalDirection(Layers::VolumeArchCurve::SampleCurve(points), placed, buccal))
            camera.rotation = LookingFrom(TransformDirection(placed, buccal, model->GetGlobalMatrix()), front);
    }
    if (displayMode == kCloseUp && implant != nullptr && radius > 0.0f) {
        const ViewMatrixInput input = mainView->GetViewMatrixInput(true, true, true);
        const float aspect = float(input.width) / float(input.height);
        // Half the view's height at the model's depth, in eye units.
        const float half = input.perspective ? 10.0f * std::tan(30.0f / aspect * 3.14159f / 360.0f) : 1.0f;
        // The implant with its zone fills most of the view's height.
        camera.scale = std::min(std::max(kCloseUpFill * half / (0.05f * radius), kMinScale), kMaxScale);
        camera.pan = centre.Transform(camera.rotation) * -1.0f;
    } else {
        // As the preset views: the fit starts from the model's position.
        camera.pan = model->GetGlobalMatrix().GetTranslation();
        mainView->ZoomToFit();
    }
    // Painted with the next events: a screenshot right after renders anyway.
    mainView->update();
}

} // namespace Components
} // namespace Vreo
