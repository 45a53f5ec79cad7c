#pragma once

#include "jobs/geometryjob.h"

#include <QString>

#include <string>

namespace Vreo {
namespace Brackets {
class Bracket;
}
namespace Geometry {

// Writes the model's brackets (library chosen, bracket number set, all four
// reference points) as a "BracketSet" XML file for ordering: per tooth the
// catalogue texts, library and torque names, angulation and distance to the
// edge. Each written bracket is placed on its tooth first, so the distance is
// the current one. A file that cannot be written clears the success flag.
class GeometryJobSaveBracketsXml : public GeometryJob
{
public:
    explicit GeometryJobSaveBracketsXml(Geometry* owner);

    void SetFileName(const std::wstring& fileName) { m_fileName = fileName; }
    void DoThreadJob() override;

    // The whole file text (numbers by the default locale).
    QString BuildText();
    // &, < and " as entity references; everything else unchanged.
    static QString Escape(const QString& text);

private:
    std::wstring m_fileName;
};

} // namespace Geometry
} // namespace Vreo
