/*
 * Measures how deep neighbouring teeth penetrate each other in the model's matrix sets, except set
 * 1. The run shows one set after another on the live model, collects a record of distances by
 * tooth pair, stores the records in the model's parameters and then puts the teeth and the step
 * record back. Signals carry the title, progress, errors and the end of the run; an early exit
 * emits returnError and not finished.
 */
#include "jobs/alignerstoothdistancesobject.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "jobs/meshalgorithms.h"
#include "math/geometryobjecttypes.h"
#include "math/matrix.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Vreo {
namespace Components {

namespace {

// The set a model makes first holds the positions before the set-up.
constexpr int32_t kInitialPositionSet = 1;

} // namespace

AlignersToothDistancesObject::AlignersToothDistancesObject(Geometry::Geometry* model) : m_model(model) {}

void AlignersToothDistancesObject::reportTitleChange(std::wstring title)
{
    emit setWindowTitle(QString::fromStdWString(title));
}

void AlignersToothDistancesObject::calculateSetupDistances()
{
    using Types = Geometry::GeometryObjectTypes;
    if (m_model == nullptr) {
        emit returnError(tr("No geometry loaded"));
        return;
    }
    m_setupResults.clear();
    Geometry::Geometry& model = *m_model;
    const std::map<int32_t, std::wstring> sets = model.GetMatrixSetNames();
    if (sets.empty()) {
        emit returnError(tr("No setup"));
        return;
    }
    // Reference copies are left out, so they are neither measured from nor moved back at the end.
    std::vector<Geometry::GeometryObject*> teeth;
    for (Geometry::GeometryObject* object : model.objects) {
        if (object != nullptr && Types::IsTooth(object->GetTypeCode()) && !object->IsReferenceCopy())
            teeth.push_back(object);
    }
    if (teeth.empty()) {
        emit returnError(tr("No teeth"));
        return;
    }

    // The teeth go back to where they are now, also when their placement
    // is not stored in the current set.
    std::vector<Math::Matrix> shown;
    for (const Geometry::GeometryObject* tooth : teeth)
        shown.push_back(tooth->GetMatrix());
    // Only the stage changes for the measurement: no undo, no side effects.
    const Geometry::GeometrySetupState::StepRecord steps = model.setup.stepRecord;
    model.setup.stepRecord.stage = 1000;
    model.setup.ApplyStepRecord();

    // One set gives no stage to measure, and no increment.
    const float perSet = sets.size() > 1 ? 99.0f / static_cast<float>(sets.size() - 1) : 0.0f;
    // With 4 sets including set 1 and 10 teeth, perSet is 99 / 3 = 33 and each tooth adds 3.3, so
    // the loop ends near 99 and the final signal gives 100.
    const double increment = static_cast<double>(perSet) / static_cast<double>(teeth.size());
    double progress = 0.0;

    reportTitleChange(tr("Calculating stripping for ").toStdWString() + L"\n" + model.GetGeometryName());
    for (const auto& entry : sets) {
        if (entry.first == kInitialPositionSet)
            continue;
        // The collision tests below work on the placement this shows, so it must come before them.
        model.ShowMatrixSet(entry.first);
        Geometry::StepToothDistances record(entry.first);
        for (Geometry::GeometryObject* tooth : teeth) {
            const int32_t code = tooth->GetTypeCode();
            for (Geometry::GeometryObject* other : model.GetCollidingTeeth(code)) {
                if (!model.IsObjectsColliding(other, tooth))
                    continue;
                const int32_t otherCode = other->GetTypeCode();
                // The smaller code goes first, so 21 against 11 and 11 against 21 share the key
                // (11, 21) and the depth is calculated once per set.
                const Geometry::ToothPair pair(std::min(code, otherCode), std::max(code, otherCode));
                if (record.distances.count(pair) == 0)
                    record.distances[pair] = Mesh::CalculatePenetrationDept(other, tooth);
            }
            progress += increment;
            emit setProgress(static_cast<qlonglong>(progress));
        }
        m_setupResults.push_back(std::move(record));
    }

    model.parameters.toothContacts.setupDistances = m_setupResults;
    // Undoes the moves of the last set shown; shown was filled in the order of teeth, so the index
    // matches them.
    for (size_t i = 0; i < teeth.size(); ++i)
        teeth[i]->SetMatrix(shown[i]);
    model.setup.stepRecord = steps;
    model.setup.ApplyStepRecord();
    emit setProgress(100);
    emit finished();
}

} // namespace Components
} // namespace Vreo
