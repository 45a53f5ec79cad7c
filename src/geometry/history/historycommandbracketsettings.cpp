/*
 * Exchanges a bracket's settings and tooth point counter with held copies, so after each swap the
 * command holds what the next one needs. In mode kReplaced the bracket is also placed again on the
 * remembered tooth. Before and After test the same pointer, so each mute of the bracket's owner is
 * matched by an unmute.
 */
#include "geometry/history/historycommandbracketsettings.h"

#include "geometry/brackets/bracket.h"
#include "geometry/geometrymute.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Brackets {

using Vreo::Brackets::Bracket;
using Vreo::Brackets::BracketSettings;

HistoryCommandBracketSettings::HistoryCommandBracketSettings(HistorySet* owner, int32_t mode,
                                                             Vreo::Geometry::GeometryObject* tooth, Bracket* bracket,
                                                             const BracketSettings* settings)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_tooth(tooth)
    , m_bracket(bracket)
{
    if (settings != nullptr)
        m_settings = *settings;
    else if (bracket != nullptr)
        m_settings = bracket->settings;
    // The counter has no parameter of its own: it is read from the bracket as it stands now, even
    // when the settings come from the caller.
    if (bracket != nullptr)
        m_toothPointCounter = bracket->toothPointCounter;
}

HistoryCommandBracketSettings::HistoryCommandBracketSettings(HistorySet* owner, Bracket* bracket,
                                                             const BracketSettings* settings)
    : HistoryCommandBracketSettings(owner, kSettings, nullptr, bracket, settings)
{
}

HistoryCommandBracketSettings::~HistoryCommandBracketSettings() = default;

void HistoryCommandBracketSettings::Before()
{
    if (m_bracket != nullptr)
        Vreo::Geometry::MuteGeometry(m_bracket->owner);
}

void HistoryCommandBracketSettings::Swap()
{
    if (m_bracket == nullptr)
        return;
    // These checks precede the exchange, so a command that cannot finish its mode leaves the
    // bracket untouched.
    if (m_mode == kReplaced && m_tooth == nullptr)
        return;
    if (m_mode != kSettings && m_mode != kReplaced)
        return;
    std::swap(m_bracket->settings, m_settings);
    std::swap(m_bracket->toothPointCounter, m_toothPointCounter);
    // Placing comes last because the bracket must already hold the restored settings and counter.
    if (m_mode == kReplaced)
        m_bracket->Place(m_tooth, false);
}

void HistoryCommandBracketSettings::After()
{
    if (m_bracket != nullptr)
        Vreo::Geometry::UnmuteGeometry(m_bracket->owner);
}

void HistoryCommandBracketSettings::Discard()
{
}

} // namespace Brackets
} // namespace History
} // namespace Vreo
