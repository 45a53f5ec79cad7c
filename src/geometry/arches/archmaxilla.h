#pragma once

#include "geometry/arches/arch.h"
#include "geometry/arches/wirelibrary.h"

namespace Vreo {
namespace Arches {

// The arch wire of the upper jaw.
class ArchMaxilla : public Arch
{
public:
    // The shapes come from every wire library of the outside wire library.
    explicit ArchMaxilla(Geometry::Geometry* owner);
    // The shapes come from the given calls (a fake library in tests).
    ArchMaxilla(Geometry::Geometry* owner, const WireLibraryCalls& library);
    ~ArchMaxilla() override;

    using Arch::HitTest;
    ToothPositionMap GetToothPositions() const override;
    Measurements::Measurement* FindFirstMeasuredTooth(int32_t& index) const override;
    Measurements::Measurement* FindNextMeasuredTooth(int32_t& index) const override;
    void Draw() const override;
    float GetTotalToothWidth() const override;
    int32_t HitTest(float x, float y, const Math::Matrix& toView) const override;
    void Drag(const Math::Matrix& toView, int32_t picked, const Math::Point& delta, bool record) override;
    void SetToothSpace(int32_t index, float value, History::HistorySet* set) override;
    float GetToothSpace(int32_t index) const override;

    // The element without history; indices outside the jaw are ignored.
    void StoreToothSpace(int32_t index, float value);
    void DrawPass(float alpha) const;
};

} // namespace Arches
} // namespace Vreo
