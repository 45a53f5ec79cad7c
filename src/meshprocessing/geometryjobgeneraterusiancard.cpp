#include "meshprocessing/geometryjobgeneraterusiancard.h"

#include <mutex>

namespace Vreo {
namespace Geometry {

namespace {

std::mutex& WriterMutex()
{
    static std::mutex mutex;
    return mutex;
}

GeometryJobGenerateRusianCard::Writer& InstalledWriter()
{
    static GeometryJobGenerateRusianCard::Writer writer;
    return writer;
}

} // namespace

void GeometryJobGenerateRusianCard::SetWriter(Writer writer)
{
    std::lock_guard<std::mutex> lock(WriterMutex());
    InstalledWriter() = std::move(writer);
}

std::unique_ptr<GeometryJobGenerateRusianCard> GeometryJobGenerateRusianCard::Create(Geometry* owner)
{
    Writer writer;
    {
        std::lock_guard<std::mutex> lock(WriterMutex());
        writer = InstalledWriter();
    }
    if (!writer)
        return nullptr;
    return std::unique_ptr<GeometryJobGenerateRusianCard>(new GeometryJobGenerateRusianCard(owner, std::move(writer)));
}

GeometryJobGenerateRusianCard::GeometryJobGenerateRusianCard(Geometry* owner, Writer writer)
    : GeometryJob(owner), m_writer(std::move(writer))
{
}

void GeometryJobGenerateRusianCard::SetParameters(const std::wstring& fileName, const RusianCard::RusianCardData* card,
                                                  const Studies::PersonalInformation* person)
{
    m_fileName = fileName;
    m_card = card;
    m_person = person;
}

void GeometryJobGenerateRusianCard::DoThreadJob()
{
    succeeded = m_writer(m_fileName, m_card, m_person);
}

} // namespace Geometry
} // namespace Vreo
