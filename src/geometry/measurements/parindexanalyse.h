#pragma once

#include "geometry/measurements/analyse.h"
#include "geometry/measurements/parindexrecord.h"

#include <initializer_list>

namespace Vreo {
namespace Measurements {

// PAR index of the occlusion: 22 contact-point segments (keys 54-75) in six
// groups and five components scored from the user's choices.
class PARIndexAnalyse : public Analyse
{
public:
    static constexpr int32_t kFirstSegmentKey = 54;
    static constexpr int32_t kSegmentCount = 22;

    explicit PARIndexAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;

    // 5 for an unmeasured segment, else 0-4 by the contact distance.
    int32_t GetSegmentScore(int32_t key) const;
    // All outputs from the segments and the record; records nothing.
    void Calculate();
    // The six group sums and the five components, negatives counted 0.
    int32_t GetTotal() const;
    // A group of segments (keys first..last) counts once one of its contact
    // points is measured; a component once it is scored (not -1).
    bool IsSegmentGroupMeasured(int32_t first, int32_t last) const;
    // The six group sums and the five components of the last calculation with
    // whether each is measured, in the rows' order: upper right, anterior,
    // left, lower right, anterior, left, right buccal occlusion, overjet,
    // overbite, centerline, left buccal occlusion.
    static constexpr int kRowCount = 11;
    void GetRows(int32_t scores[kRowCount], bool measured[kRowCount]) const;
    // The sum of the measured rows, negatives counted 0; false when no row is.
    bool GetMeasuredTotal(int32_t& total) const;

    // The scoring setters: nothing when every value is already stored, else
    // one undo step holding the old record, then modified and components.
    // Defined with the model document (geometry/geometry_measurements_parindex.cpp).
    // Bytes 0, 1, 2.
    void SetRightBuccalOcclusion(int32_t anteroPosterior, int32_t vertical, int32_t transverse);
    // Bytes 3, 4, 5 (from measurement: 0 selected, -1 not).
    void SetOverjet(int32_t fromMeasurement, int32_t anteriorCrossBites, int32_t measuredScore);
    // Bytes 6, 7, 8.
    void SetOverbite(int32_t openBite, int32_t overbite, int32_t measuredScore);
    // Byte 9.
    void SetCenterline(int32_t value);
    // Bytes 10, 11, 12.
    void SetLeftBuccalOcclusion(int32_t anteroPosterior, int32_t vertical, int32_t transverse);

    int32_t UpperRightSum = 0;
    int32_t UpperAnteriorSum = 0;
    int32_t UpperLeftSum = 0;
    int32_t LowerRightSum = 0;
    int32_t LowerAnteriorSum = 0;
    int32_t LowerLeftSum = 0;
    int32_t SegmentScores[kSegmentCount] = {};
    int8_t RightBuccalOcclusion = -1;
    int8_t Overjet = -1;
    int8_t Overbite = -1;
    int8_t Centerline = -1;
    int8_t LeftBuccalOcclusion = -1;

    // The user's choices; exchanged whole by the analysis command.
    PARIndexRecord record;

private:
    void StoreSettings(int first, std::initializer_list<int32_t> values);
};

} // namespace Measurements
} // namespace Vreo
