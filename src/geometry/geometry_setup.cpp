// Geometry: moving teeth with the set-up arch.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <map>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;

// The target placement of a tooth on the set-up arch, from the arch and the
// prescription. Until the set-up targets are computed every tooth's target
// is the model frame, so the teeth keep their places.
Math::Matrix SetupTargetOf(const Geometry& /*document*/, const GeometryObject& /*tooth*/, bool /*fiorelli*/)
{
    return Math::Matrix();
}

// The tooth's frame from its reference points under the target.
Math::Matrix ToothFrameOf(const Brackets::Bracket& /*record*/, const Math::Matrix& target)
{
    return target;
}

// Every tooth with a bracket record moves by the change of its frame between
// its target before and after the arch change; one undo step.
void MoveTeethWithArch(Geometry& document, bool fiorelli)
{
    auto set = std::make_unique<History::HistorySet>();
    set->Add(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::kParameters, &document, &document.parameters));
    std::map<int32_t, Math::Matrix> targets;
    for (const GeometryObject* object : document.objects) {
        if (object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode())) {
            targets[object->GetTypeCode()] = SetupTargetOf(document, *object, fiorelli);
        }
    }
    // The arch adjustment of mode 2 comes with the arch editing; the targets
    // are taken again after it.
    for (GeometryObject* object : document.objects) {
        if (object == nullptr || !GeometryObjectTypes::IsTooth(object->GetTypeCode())) {
            continue;
        }
        const Brackets::Bracket* record = document.GetBracketOfType(object->GetTypeCode());
        // A tooth without its own record stays where it is.
        if (record == nullptr) {
            continue;
        }
        const Math::Matrix target = SetupTargetOf(document, *object, fiorelli);
        const Math::Matrix oldFrame = ToothFrameOf(*record, targets[object->GetTypeCode()]);
        Math::Matrix movement = ToothFrameOf(*record, target);
        movement.Invert();
        movement.Multiply(oldFrame);
        movement.Multiply(object->GetState().movementMatrix);
        object->SetMatrixWithHistory(movement, set.get());
        object->CalculateAxes();
    }
    History::HistoryManager::Instance().AddSet(set.release());
    document.Repaint();
    document.ComponentsChanged();
}

} // namespace

bool Geometry::IsFiorelliArchComplete() const
{
    for (const auto& list : fiorelliArch.pointLists) {
        if (list.empty()) {
            return false;
        }
    }
    return true;
}

void Geometry::CalculateSetup(int32_t toothCode, int mode, int kind, float amount)
{
    if (mode == 1) {
        ToothContacts& contacts = parameters.toothContacts;
        if (contacts.contacts.empty()) {
            return;
        }
        for (const auto& entry : contacts.contactIndex) {
            if (entry.first.first == toothCode && entry.second < contacts.contacts.size()) {
                contacts.contacts[entry.second].distance = amount;
                break;
            }
        }
        return;
    }
    if (IsFiorelliArchComplete()) {
        SetupOnFiorelliArch(toothCode, mode, kind, amount);
    } else {
        SetupOnArchCurves(toothCode, mode, kind, amount);
    }
}

void Geometry::SetupOnFiorelliArch(int32_t /*toothCode*/, int /*mode*/, int /*kind*/, float /*amount*/)
{
    MoveTeethWithArch(*this, true);
}

void Geometry::SetupOnArchCurves(int32_t /*toothCode*/, int /*mode*/, int /*kind*/, float /*amount*/)
{
    MoveTeethWithArch(*this, false);
}

} // namespace Geometry
} // namespace Vreo
