#include "platform/solvend/solvend.h"

namespace Vreo {
namespace Platform {
namespace Solvend {

std::vector<BracketSetRecord>& InstalledBracketSets()
{
    // Made on first use, never during static initialisation.
    static std::vector<BracketSetRecord> sets{{1, QStringLiteral("Pembra")}};
    return sets;
}

int GetLibraryID(int index)
{
    const std::vector<BracketSetRecord>& sets = InstalledBracketSets();
    if (index < 0 || static_cast<size_t>(index) >= sets.size()) {
        return -1;
    }
    return sets[static_cast<size_t>(index)].id;
}

bool IsLingual(int library, int /*number*/, int /*torque*/)
{
    for (const BracketSetRecord& set : InstalledBracketSets()) {
        if (set.id == library) {
            return set.lingual;
        }
    }
    return false;
}

} // namespace Solvend
} // namespace Platform
} // namespace Vreo
