#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <string>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

// The anthropometric protocol of a model's dental arch models: two A4 pages at
// 600 dpi with the tooth widths, 19 arch parameters against their norms and
// the verbal conclusions. The figures are worked out apart from the drawing.
class RusianMeasurementReport
{
public:
    // The six tooth sums, each accumulated in the order the widths are drawn.
    struct ToothSums
    {
        float upperTeeth = 0, upperFront = 0, upperIncisors = 0;
        float lowerTeeth = 0, lowerFront = 0, lowerIncisors = 0;
    };

    // One jaw side of a parameter row.
    struct Side
    {
        bool present = false;   // the row has this side
        bool hasNorm = false;   // the side has a norm and a deviation
        bool shown = true;      // the table of page 1 writes value and deviation
        bool defined = true;    // the value exists (its divisor is above 0)
        bool ratio = false;     // a ratio (two decimals) rather than a length
        double value = 0;       // a float value, widened
        double norm = 0;
        double deviation = 0;
    };

    struct Row
    {
        int number = 0;
        Side upper, lower;
    };

    // Teeth read for the report: quadrant * 8 + position - 1, positions 1 to 6.
    using ToothWidths = std::array<float, 32>;
    using ArchSizes = std::array<float, 12>;

    // Widths of positions 1 to 6 from the model's tooth measurements (others 0).
    static ToothWidths ReadWidths(Geometry::Geometry& model);
    static ToothSums SumWidths(const ToothWidths& widths);
    static std::array<Row, 19> ArchRows(const ToothSums& sums, const ArchSizes& sizes);

    // Cell texts of page 1; empty where the cell stays empty.
    static QString ValueText(const Side& side);
    static QString NormText(int row, const Side& side);
    static QString DeviationText(const Side& side);
    // Page 2: the deviation, conclusion and mark of a side ("-" where no
    // percentage can be formed).
    static QString ConclusionDeviationText(const Side& side);
    static QString ConclusionText(int row, const Side& side);
    static QString MarkText(const Side& side);
    // The percentage of the norm the value reaches; false when it cannot be formed.
    static bool Percentage(const Side& side, float& percentage);

    // "Пациент: " surname, first name and age in years by the calendar year
    // (left out for a null birth date).
    static QString PatientLine(const std::wstring& surname, const std::wstring& firstName, const QDate& birthDate,
                               const QDate& today);
    // The report's file: the study file less its last four characters, ".pdf".
    static QString ReportFileName(const std::wstring& studyFile);

    // Writes both pages; false with a reason when the file is not written.
    static bool Write(const QString& fileName, const QString& patientLine, const ToothWidths& widths,
                      const ArchSizes& sizes, QString* error);
};

} // namespace Components
} // namespace Vreo
