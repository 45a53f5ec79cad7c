#pragma once

#include <QString>

#include <vector>

class QPrinter;

namespace Vreo {
namespace RusianCard {
class RusianCardData;
}
namespace Cephalometry {

class Cephalometry;

// The functions of the analysis the conclusion reads.
constexpr int kConclusionFunctions = 44;

// One row of the lateral cephalogram conclusion: its page (0 or 1), its top
// in row units and its cells (number, parameter, value, norm, deviation,
// allowed deviation, degree); a section title has its text in cell 1 only.
struct ConclusionRow
{
    int page = 0;
    double top = 0.0;
    bool title = false;
    QString cells[7];
};

// The rows of the conclusion of an analysis of at least 44 functions; with
// a card, its cephalometric result slots and classification flags are
// written. age: of the patient in years.
std::vector<ConclusionRow> BuildConclusionRows(const Cephalometry& analysis, bool calibrated, int age,
                                               RusianCard::RusianCardData* card);

// The patient line of the heading.
QString ConclusionPatientLine(const RusianCard::RusianCardData& card, int age);

// Paints the two pages on an opened printer's device; false when the
// painter cannot begin (the file cannot be written).
bool PaintConclusion(QPrinter& printer, const QString& patientLine, const std::vector<ConclusionRow>& rows);

} // namespace Cephalometry
} // namespace Vreo
