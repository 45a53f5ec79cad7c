#pragma once

#include "jobs/geometryjob.h"

#include <QStringList>

#include <memory>
#include <string>

namespace Vreo {
namespace RusianCard {
class RusianCardData;
}
namespace Studies {
class PersonalInformation;
}
namespace Geometry {

// Writes the medical card of a model as a nine-page A4 PDF at 600 dpi: each
// page a picture of the printed form with the card's values drawn over it.
// The work fails (Succeeded() false) when the file cannot be begun or finished.
class GeometryJobGenerateRusianCard final : public GeometryJob
{
public:
    static std::unique_ptr<GeometryJobGenerateRusianCard> Create(Geometry* owner);

    explicit GeometryJobGenerateRusianCard(Geometry* owner);
    ~GeometryJobGenerateRusianCard() = default;

    // The records are not owned; the person gives the card number (may be null).
    void SetParameters(std::wstring fileName, const RusianCard::RusianCardData* card,
                       const Studies::PersonalInformation* person);
    void DoThreadJob() override;

private:
    std::wstring m_fileName;
    const RusianCard::RusianCardData* m_card = nullptr;     // not owned
    const Studies::PersonalInformation* m_person = nullptr; // not owned
};

// Splits a text into lines of about 130 characters at spaces; every line but
// the last keeps its line break. A run of more than 130 characters without a
// space is broken after its 130th.
QStringList PrepareText(const QString& text);

// The short text of a cell of the tooth anomaly table: kind 0 to 5 (colour,
// structure, shape, position, eruption, number) and the cell's code.
std::wstring ToothStatusText(int kind, int value);

} // namespace Geometry
} // namespace Vreo
