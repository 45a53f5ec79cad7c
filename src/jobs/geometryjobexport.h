#pragma once

#include "jobs/geometryjob.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Geometry {

// Writes the visible objects of a model (those in no group, in a group the
// model no longer holds, or in a visible group) into one binary STL file:
// every vertex placed by its object's transform with x negated, every facet
// with the unit normal of its corners as written. The file is written beside
// the target and replaces it only when complete, so a failed export leaves
// the target as it was. Succeeded() is true only then.
class GeometryJobExport : public GeometryJob
{
public:
    explicit GeometryJobExport(Geometry* owner);
    ~GeometryJobExport() = default;

    // The options are kept but do not change the file.
    void SetParameters(const std::wstring& fileName, int32_t firstOption, int32_t secondOption);
    void DoThreadJob() override;

private:
    std::wstring m_fileName;
    int32_t m_firstOption = 0;
    int32_t m_secondOption = 0;
};

} // namespace Geometry
} // namespace Vreo
