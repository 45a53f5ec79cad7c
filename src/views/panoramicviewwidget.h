#pragma once

#include "views/fixedviewwidget.h"

#include "math/matrix.h"
#include "math/point.h"

#include <vector>

namespace Vreo {
namespace Components {

// One view on the current model's current implant, seen from the buccal
// side across the panoramic curve of the volume's current jaw (from the
// front without a curve). Display mode 1 shows the whole jaw, mode 2 a
// close-up of the implant with its safety zone. The camera is aimed when
// the mode is set and when the views are reset; the user may turn it after.
class PanoramicViewWidget : public FixedViewWidget
{
    Q_OBJECT

public:
    static constexpr int kWholeJaw = 1;
    static constexpr int kCloseUp = 2;

    explicit PanoramicViewWidget(QWidget* parent = nullptr);
    GLWidget* GetMainView() const { return mainView; }
    // Another value than 1 or 2 counts as 1; the camera is aimed again
    // whether the mode changed or not.
    void SetDisplayMode(int mode);
    int GetDisplayMode() const { return displayMode; }
    int GetViewWidth() override;
    int GetViewHeight() override;
    void ResetViews(History::HistorySet* set) override;

    // The direction (unit, in the curve's own plane) from the sampled curve
    // towards the outside of the arch at its sample nearest to the point;
    // false with fewer than two distinct samples.
    static bool BuccalDirection(const std::vector<Math::Point>& samples, const Math::Point& point,
                                Math::Point& direction);
    // The camera turn that looks along -toward with the up direction of the
    // reference turn kept as far as it can be (the reference's handedness).
    static Math::Matrix LookingFrom(const Math::Point& toward, const Math::Matrix& reference);

protected:
    void SetSplitterSizes() override;
    std::vector<ShotRegion> ScreenShotRegions(unsigned a, unsigned b) override;

private:
    // Points the view at the current implant by the display mode; nothing
    // without a model or with the GL updates off.
    void Aim();

    GLWidget* mainView;
    int displayMode = kWholeJaw;
};

} // namespace Components
} // namespace Vreo
