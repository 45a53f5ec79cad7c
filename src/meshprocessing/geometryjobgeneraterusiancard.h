#pragma once

#include "meshprocessing/geometryjob.h"

#include <functional>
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

// Prints the medical card of a model as a PDF file through the card writer
// that the card plug-in installs. Without a writer the job cannot be made.
class GeometryJobGenerateRusianCard final : public GeometryJob
{
public:
    // Writes the card of the record and the person to the file; whether it did.
    using Writer = std::function<bool(const std::wstring& fileName, const RusianCard::RusianCardData* card,
                                      const Studies::PersonalInformation* person)>;
    // Installs (or, with an empty writer, removes) the process-wide writer.
    static void SetWriter(Writer writer);
    // A job for the document; null while no writer is installed.
    static std::unique_ptr<GeometryJobGenerateRusianCard> Create(Geometry* owner);

    ~GeometryJobGenerateRusianCard() = default;

    // The file name is copied; the records are not owned.
    void SetParameters(const std::wstring& fileName, const RusianCard::RusianCardData* card,
                       const Studies::PersonalInformation* person);
    void DoThreadJob() override;

private:
    GeometryJobGenerateRusianCard(Geometry* owner, Writer writer);

    Writer m_writer;
    std::wstring m_fileName;
    const RusianCard::RusianCardData* m_card = nullptr;        // not owned
    const Studies::PersonalInformation* m_person = nullptr;    // not owned
};

} // namespace Geometry
} // namespace Vreo
