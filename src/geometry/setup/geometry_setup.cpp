// Geometry: moving teeth with the set-up arch, and the set-ups that place
// them on the arches or the wires as a new layout.
#include "geometry/geometry.h"

#include "geometry/arches/archcurve.h"
#include "geometry/brackets/toothprescriptionroth.h"
#include "geometry/history/historycommandarch.h"
#include "geometry/history/historycommandfiorelliarch.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/setup/setuptarget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "utils/log.h"

#include <QCoreApplication>

#include <functional>
#include <limits>
#include <map>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;

// The teeth's targets on the model's present set-up arch.
class SetupTargets
{
public:
    SetupTargets(const Geometry& document, bool fiorelli) : m_document(document), m_fiorelli(fiorelli) { Refresh(); }

    // Takes the arch data again after the arch changed.
    void Refresh()
    {
        if (m_fiorelli) {
            for (int i = 0; i < Arches::FiorelliArch::kPointListCount; ++i)
                m_fiorelliRequest.lists[i] = m_document.fiorelliArch.placedPoints[i];
        }
        if (!m_fiorelli) {
            // Each jaw's teeth as its arch curve lays them out.
            const Arches::ArchCurve* curves[2] = {m_document.upperArchCurve.get(), m_document.lowerArchCurve.get()};
            for (int jaw = 0; jaw < 2; ++jaw)
                m_archRequest.teeth[jaw] = curves[jaw] != nullptr ? curves[jaw]->PlaceTeeth() : Arches::ToothPositionMap();
        }
    }

    // The arch has a place for the tooth: the Fiorelli arch for all but the
    // third molars, an arch curve for the teeth it lays out.
    bool Places(const GeometryObject& tooth) const
    {
        const int32_t code = tooth.GetTypeCode();
        if (m_fiorelli)
            return !GeometryObjectTypes::IsThirdMolar(code);
        const bool upper = GeometryObjectTypes::IsMaxilla(code);
        const Arches::ToothPositionMap& placed = m_archRequest.teeth[upper ? 0 : 1];
        const bool arch = (upper ? m_document.upperArch : m_document.lowerArch) != nullptr;
        return arch && placed.count(Geometry::GetToothNumberIndex(code)) != 0;
    }

    Math::Matrix Of(const GeometryObject& tooth)
    {
        const SetupTarget& target = m_document.parameters.toothContacts;
        if (m_fiorelli) {
            m_fiorelliRequest.tooth = &tooth;
            m_fiorelliRequest.prescription = &m_prescription;
            return target.FromFiorelliArch(m_document, m_fiorelliRequest);
        }
        m_archRequest.tooth = &tooth;
        m_archRequest.prescription = &m_prescription;
        return target.FromArch(m_document, m_archRequest);
    }

private:
    const Geometry& m_document;
    const bool m_fiorelli;
    const Brackets::ToothPrescriptionRoth m_prescription;
    FiorelliTargetRequest m_fiorelliRequest;
    ArchTargetRequest m_archRequest;
};

// A record without a ready long axis leaves its tooth's own frame unknown, so
// a target would turn the tooth: it keeps its place.
bool HasKnownFrame(const Brackets::Bracket& record, const GeometryObject& tooth)
{
    if (record.IsAxisReady())
        return true;
    Log("Geometry::Setup: tooth %d has no ready axis and keeps its place",
        Geometry::GetToothNumberIndex(tooth.GetTypeCode()));
    return false;
}

// Where a set-up puts a tooth with a bracket record; false: it stays.
using PlaceTooth = std::function<bool(const GeometryObject&, const Brackets::Bracket&, Math::Matrix&)>;

// One undo step: prepare runs into the set, then a new matrix set of the name
// holds, for every object, the placement place gives a tooth with a bracket
// record (else the live placement) and becomes the current set, which moves
// the teeth there.
void SetupIntoNewMatrixSet(Geometry& document, const char* name, bool jaws, bool contacts,
                           const std::function<void(History::HistorySet*)>& prepare, const PlaceTooth& place)
{
    auto set = std::make_unique<History::HistorySet>();
    set->Add(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::kParameters, &document, &document.parameters));
    prepare(set.get());
    const int32_t id = document.AddMatrixSet(QCoreApplication::translate("QObject", name).toStdWString(), set.get());
    for (GeometryObject* object : document.objects) {
        if (object == nullptr)
            continue;
        // A copy that follows another object (an attachment, a cut part) keeps its own.
        const Brackets::Bracket* record =
            object->IsReferenceCopy() ? nullptr : document.GetBracketOfType(object->GetTypeCode());
        Math::Matrix matrix;
        if (record == nullptr || !place(*object, *record, matrix))
            object->GetLiveMatrix(matrix);
        document.SetOwnerMatrix(object, id, matrix, set.get());
    }
    document.SetCurrentMatrixSet(id, set.get());
    for (GeometryObject* object : document.objects) {
        if (object != nullptr)
            object->CalculateAxes();
    }
    if (jaws)
        document.UpdateJawObjectsFromTeeth(true, true, set.get(), true);
    History::HistoryManager::Instance().AddSet(set.release());
    if (contacts)
        document.parameters.toothContacts.Calculate(document);
    document.Repaint();
    document.ComponentsChanged();
}

// The set-up on the Fiorelli arch (its spaces cleared first) or on the arch
// curves: each tooth the arch has a place for goes to its target.
void SetupOnArch(Geometry& document, bool fiorelli)
{
    std::unique_ptr<SetupTargets> targets;
    SetupIntoNewMatrixSet(
        document, QT_TRANSLATE_NOOP("QObject", "Setup from arch"), true, fiorelli,
        [&](History::HistorySet* set) {
            if (fiorelli)
                document.fiorelliArch.ResetToothSpaces(set);
            targets = std::make_unique<SetupTargets>(document, fiorelli);
        },
        [&](const GeometryObject& tooth, const Brackets::Bracket& record, Math::Matrix& matrix) {
            if (!targets->Places(tooth) || !HasKnownFrame(record, tooth))
                return false;
            matrix = targets->Of(tooth);
            return true;
        });
}

// One undo step: the arch changes by adjust (into the set), then every tooth
// with a bracket record moves by the change of its frame between its target
// before and after; the jaw of the tooth code follows its teeth and the
// contacts are computed again.
void MoveTeethWithArch(Geometry& document, bool fiorelli, int32_t jawCode,
                       const std::function<void(History::HistorySet*, SetupTargets&)>& adjust)
{
    auto set = std::make_unique<History::HistorySet>();
    set->Add(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::kParameters, &document, &document.parameters));
    SetupTargets targets(document, fiorelli);
    std::map<int32_t, Math::Matrix> before;
    for (const GeometryObject* object : document.objects) {
        if (object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            before[object->GetTypeCode()] = targets.Of(*object);
    }
    if (adjust) {
        adjust(set.get(), targets);
        targets.Refresh();
    }
    for (GeometryObject* object : document.objects) {
        if (object == nullptr || !GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            continue;
        const Brackets::Bracket* record = document.GetBracketOfType(object->GetTypeCode());
        // A tooth without its own record stays where it is.
        if (record == nullptr || !HasKnownFrame(*record, *object))
            continue;
        const Math::Matrix oldFrame = record->GetToothFrameMatrix(before[object->GetTypeCode()]);
        Math::Matrix movement = record->GetToothFrameMatrix(targets.Of(*object));
        // A record without a long axis has no frame to move by.
        if (!movement.Invert())
            continue;
        movement.Multiply(oldFrame);
        // The movement matrix, not the whole transform: the jaw and scale
        // matrices the transform adds would apply twice.
        movement.Multiply(object->GetState().movementMatrix);
        object->SetMatrixWithHistory(movement, set.get());
        object->CalculateAxes();
    }
    const bool upper = GeometryObjectTypes::IsMaxilla(jawCode);
    const bool lower = GeometryObjectTypes::IsMandible(jawCode);
    if (upper || lower)
        document.UpdateJawObjectsFromTeeth(upper, lower, set.get(), true);
    History::HistoryManager::Instance().AddSet(set.release());
    document.parameters.toothContacts.Calculate(document);
    document.Repaint();
    document.ComponentsChanged();
}

// The space before the moving tooth grows until the two teeth, placed where
// the change of their targets moves them, are more than the distance apart.
void AdjustContact(Geometry& document, bool fiorelli, int32_t from, int32_t to, float distance)
{
    GeometryObject* first = document.GetGeometryObjectOfTooth(from);
    GeometryObject* second = document.GetGeometryObjectOfTooth(to);
    if (first == nullptr || second == nullptr || !GeometryObjectTypes::IsTooth(first->GetTypeCode()) ||
        !GeometryObjectTypes::IsTooth(second->GetTypeCode())) {
        Log("Geometry::AdjustContact: from or to tooth not found");
        return;
    }
    const int32_t moving = Geometry::StrippingMovingTooth(from, to);
    const bool upperTooth = moving < 16;
    MoveTeethWithArch(document, fiorelli, first->GetTypeCode(), [&](History::HistorySet* set, SetupTargets& targets) {
        // Without a ready axis a tooth's target is not known: the arch is
        // left as it is, so the pair keeps its place.
        bool ready = true;
        for (const GeometryObject* tooth : {first, second}) {
            const Brackets::Bracket* record = document.GetBracketOfType(tooth->GetTypeCode());
            if (record == nullptr || !record->IsAxisReady()) {
                Log("Geometry::AdjustContact: tooth %d has no ready axis and keeps its place",
                    Geometry::GetToothNumberIndex(tooth->GetTypeCode()));
                ready = false;
            }
        }
        if (!ready)
            return;
        // Each round measures the pair where the move below will put it: at
        // the set-up's end, each tooth's movement matrix moved by the change
        // of its frame from the target it had before the rounds (the targets
        // themselves when the teeth stand on them).
        const Brackets::Bracket* firstRecord = document.GetBracketOfType(first->GetTypeCode());
        const Brackets::Bracket* secondRecord = document.GetBracketOfType(second->GetTypeCode());
        const Math::Matrix firstFrom = firstRecord->GetToothFrameMatrix(targets.Of(*first));
        const Math::Matrix secondFrom = secondRecord->GetToothFrameMatrix(targets.Of(*second));
        const auto placed = [&document, &targets](const GeometryObject& tooth, const Brackets::Bracket& record,
                                                  const Math::Matrix& from) {
            Math::Matrix change = record.GetToothFrameMatrix(targets.Of(tooth));
            if (!change.Invert())
                change = Math::Matrix();
            change.Multiply(from);
            // The tooth's transform at the end of the set-up (GeometryObject::GetTransform).
            Math::Matrix m;
            if (GeometryObjectTypes::IsMandible(tooth.GetTypeCode()))
                m = document.GetBaseObjectMatrix();
            m.Multiply(change);
            m.Multiply(tooth.GetState().movementMatrix);
            m.Multiply(tooth.GetState().scaleMatrix);
            return m;
        };
        Arches::CurveToothTable* table = nullptr;
        if (fiorelli) {
            set->Add(new History::Arches::HistoryCommandFiorelliArch(set, 0, &document.fiorelliArch, nullptr));
            table = upperTooth ? &document.fiorelliArch.maxillaTable : &document.fiorelliArch.mandibleTable;
        } else {
            Arches::ArchCurve* curve = upperTooth ? document.upperArchCurve.get() : document.lowerArchCurve.get();
            if (curve == nullptr)
                return;
            set->Add(new History::Arches::HistoryCommandArchCurve(set, 0, curve, nullptr));
            table = &curve->teeth;
        }
        // The rounds start from no space before the moving tooth.
        table->SetSpace(moving, 0.0f);
        if (fiorelli)
            document.fiorelliArch.Recalculate();
        targets.Refresh();
        constexpr int kRounds = 500;
        for (int round = 0;; ++round) {
            const ToothContact contact =
                ToothContacts::CalculateContact(document, first, placed(*first, *firstRecord, firstFrom), second,
                                                placed(*second, *secondRecord, secondFrom));
            if (contact.distance == std::numeric_limits<float>::max() || contact.distance > distance)
                return;
            if (round == kRounds) {
                Log("Geometry::AdjustContact: teeth %d and %d still %.2f mm apart after %d rounds", from, to,
                    static_cast<double>(contact.distance), kRounds);
                return;
            }
            table->SetSpace(moving, table->GetSpace(moving) + 0.1f);
            if (fiorelli)
                document.fiorelliArch.Recalculate();
            targets.Refresh();
        }
    });
}

} // namespace

bool Geometry::IsFiorelliArchComplete() const
{
    return fiorelliArch.IsComplete();
}

void Geometry::CalculateSetup(int32_t toothCode, int mode, int kind, float amount)
{
    if (mode == 1) {
        const ToothContacts& contacts = parameters.toothContacts;
        if (!contacts.contacts.empty())
            contacts.SetContactDistance(*this, toothCode, amount);
        return;
    }
    if (IsFiorelliArchComplete()) {
        SetupOnFiorelliArch(toothCode, mode, kind, amount);
    } else {
        SetupOnArchCurves(toothCode, mode, kind, amount);
    }
}

// Mode 2 sets the tooth's stripping on side kind; the teeth follow the arch.
void Geometry::SetupOnFiorelliArch(int32_t toothCode, int mode, int kind, float amount)
{
    if (mode != 2) {
        MoveTeethWithArch(*this, true, toothCode, nullptr);
        return;
    }
    MoveTeethWithArch(*this, true, toothCode, [&](History::HistorySet* set, SetupTargets&) {
        fiorelliArch.AdjustTooth(toothCode, kind, amount, set);
    });
}

void Geometry::SetupOnArchCurves(int32_t toothCode, int /*mode*/, int /*kind*/, float /*amount*/)
{
    MoveTeethWithArch(*this, false, toothCode, nullptr);
}

void Geometry::AdjustContactOnFiorelliArch(int32_t from, int32_t to, float distance)
{
    AdjustContact(*this, true, from, to, distance);
}

void Geometry::AdjustContactOnArch(int32_t from, int32_t to, float distance)
{
    AdjustContact(*this, false, from, to, distance);
}

void Geometry::SetupFromFiorelliArch()
{
    SetupOnArch(*this, true);
}

void Geometry::SetupFromArch()
{
    SetupOnArch(*this, false);
}

void Geometry::SetupFromBrackets()
{
    SetupIntoNewMatrixSet(
        *this, QT_TRANSLATE_NOOP("QObject", "Setup from brackets"), false, true,
        [this](History::HistorySet* set) {
            // The wires are placed with the teeth shown on them.
            parameters.bracketsOnWires = true;
            if (HasPlacedFrontBracket() && parameters.collisionCheckPending) {
                SetProgressWithText(
                    GetProgress(),
                    QCoreApplication::translate("Geometry", "Checking collisions between teeth").toStdWString());
                // A check that fails stays pending.
                if (RefreshTeethCollisions(true, true, set))
                    parameters.collisionCheckPending = false;
            }
            parameters.bracketsOnWires = false;
        },
        [this](const GeometryObject& tooth, const Brackets::Bracket& record, Math::Matrix& matrix) {
            // Without a used, fitted and placed bracket the tooth has no place on the wire.
            if (!record.IsUsedAndFitted() || !record.IsPlaced())
                return false;
            matrix = GeometryObjectIndirectMatrix(this, 0).GetToothOnWire(&tooth);
            return true;
        });
}

float Geometry::GetSetupValue(int32_t tooth, int kind, int side) const
{
    if (kind == 1) {
        const ToothContacts& contacts = parameters.toothContacts;
        return contacts.contacts.empty() ? 0.0f : contacts.GetContactDistance(tooth);
    }
    if (kind != 2 || (side != 1 && side != 2))
        return 0.0f;
    const int32_t index = GetToothNumberIndex(tooth);
    const bool upper = GeometryObjectTypes::IsMaxilla(tooth);
    if (IsFiorelliArchComplete())
        return fiorelliArch.GetToothStripping(tooth, side);
    const Arches::ArchCurve* curve = upper ? upperArchCurve.get() : lowerArchCurve.get();
    if (curve == nullptr)
        return 0.0f;
    const Arches::CurveToothTable* table = &curve->teeth;
    return side == 1 ? table->GetFirstValue(index) : table->GetSecondValue(index);
}

bool Geometry::PickTeethDistanceLabel(float x, float y, const Math::Matrix& view, int32_t& tooth, int& kind)
{
    tooth = GeometryObjectTypes::NoTypeCode();
    kind = 0;
    // A contact label sets the distance to the next tooth, a Fiorelli marker
    // the tooth's strippings.
    ArchElement element;
    PickArchElement(element, x, y, view);
    if (element.kind != 1 && element.kind != 3)
        return false;
    tooth = element.index;
    kind = element.kind == 1 ? 1 : 2;
    return true;
}

} // namespace Geometry
} // namespace Vreo
