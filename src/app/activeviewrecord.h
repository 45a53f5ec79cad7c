#pragma once

#include "app/viewlayouts.h"

#include <cstdint>

namespace Vreo {
namespace App {

// The main window's active layout with the byte kept beside it; the layout
// undo exchanges the two together.
struct ActiveViewRecord
{
    ViewLayout* layout = nullptr;
    uint8_t flag = 0;
};

// What the undo of the active view asks of the window that keeps the record.
class ActiveViewOwner
{
public:
    virtual ActiveViewRecord GetActiveViewRecord() const = 0;
    // Takes the record: only kept (activate off), or its layout made the active one and
    // the window refreshed.
    virtual void SetActiveViewRecord(const ActiveViewRecord& record, bool activate) = 0;
    virtual void UpdateComponents() = 0;

protected:
    ~ActiveViewOwner() = default;
};

} // namespace App
} // namespace Vreo
