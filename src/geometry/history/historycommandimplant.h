#pragma once

#include "geometry/implants/implantparameters.h"
#include "history/historycommand.h"

#include <cstdint>
#include <memory>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry
namespace Implants {
class Implant;
class ImplantDefinition;
} // namespace Implants

namespace History {
namespace Implants {

// Undo of an implant of a model document. Modes:
//   0 state change: the implant's parameters are exchanged with the copy;
//   1 the implant is out of the list, owned by the command (swap inserts it
//     at the index, or appends at -1; mode 2);
//   2 the implant is in the list (swap removes its first occurrence; mode 1);
//   3 the implant's definition is exchanged with the stored one (owned).
// The document is muted while a step swaps and repainted after it.
class HistoryCommandImplant : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kState = 0,
        kRemoved = 1,
        kAdded = 2,
        kDefinition = 3,
    };

    // Removal or addition, with the index the implant had in the list.
    HistoryCommandImplant(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                          Vreo::Implants::Implant* implant, int32_t index);
    // State change (the record copied; null keeps a default record); index -1.
    HistoryCommandImplant(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                          Vreo::Implants::Implant* implant, const Vreo::Implants::ImplantParameters* parameters);
    // Definition change: the command owns the definition; index -1.
    HistoryCommandImplant(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                          Vreo::Implants::Implant* implant, Vreo::Implants::ImplantDefinition* definition);
    ~HistoryCommandImplant() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    int32_t GetIndex() const { return m_index; }

private:
    bool IsKnownMode() const { return m_mode >= kState && m_mode <= kDefinition; }

    Vreo::Geometry::Geometry* m_geometry; // not owned
    Vreo::Implants::Implant* m_implant;   // owned in mode 1
    int32_t m_mode;
    int32_t m_index;
    Vreo::Implants::ImplantParameters m_parameters;
    std::unique_ptr<Vreo::Implants::ImplantDefinition> m_definition;
};

} // namespace Implants
} // namespace History
} // namespace Vreo
