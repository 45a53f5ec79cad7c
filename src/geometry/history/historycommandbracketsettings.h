#pragma once

#include "geometry/brackets/bracketsettings.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Brackets {
class Bracket;
} // namespace Brackets
namespace Geometry {
class GeometryObject;
} // namespace Geometry

namespace History {
namespace Brackets {

// Undo of a bracket's placement record: the record is exchanged with the
// copy. Mode 1 also keeps the tooth object the bracket sits on, for the
// changes that re-seat the bracket. The bracket's document is muted while
// the step swaps.
class HistoryCommandBracketSettings : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kSettings = 0,
        kReplaced = 1,
    };

    // settings null copies the bracket's current record.
    HistoryCommandBracketSettings(HistorySet* owner, int32_t mode, Vreo::Geometry::GeometryObject* tooth,
                                  Vreo::Brackets::Bracket* bracket, const Vreo::Brackets::BracketSettings* settings);
    HistoryCommandBracketSettings(HistorySet* owner, Vreo::Brackets::Bracket* bracket,
                                  const Vreo::Brackets::BracketSettings* settings);
    ~HistoryCommandBracketSettings() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    Vreo::Geometry::GeometryObject* GetTooth() const { return m_tooth; }
    const Vreo::Brackets::BracketSettings& GetSettings() const { return m_settings; }

private:
    int32_t m_mode;
    Vreo::Geometry::GeometryObject* m_tooth; // not owned
    Vreo::Brackets::Bracket* m_bracket;      // not owned
    Vreo::Brackets::BracketSettings m_settings;
    // The bracket's tooth point slot, which the picks advance with the record.
    int32_t m_toothPointCounter = 0;
};

} // namespace Brackets
} // namespace History
} // namespace Vreo
