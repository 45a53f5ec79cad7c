/*
 * Holds one factory pointer for the whole program and passes command requests on to it; a later
 * installation replaces the earlier one.
 */
#include "geometry/history/cephalometryhistory.h"

namespace Vreo {
namespace Geometry {

namespace {

CephalometryCommandFactory g_factory = nullptr;

} // namespace

void SetCephalometryCommandFactory(CephalometryCommandFactory factory)
{
    g_factory = factory;
}

CephalometryCommandFactory GetCephalometryCommandFactory()
{
    return g_factory;
}

History::HistoryCommand* MakeCephalometryCommand(History::HistorySet* owner, Geometry& document, int32_t mode,
                                                 int32_t index)
{
    // Null until a factory is installed, so callers must check the result.
    return g_factory != nullptr ? g_factory(owner, document, mode, index) : nullptr;
}

} // namespace Geometry
} // namespace Vreo
