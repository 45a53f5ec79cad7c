/*
 * Finds the set-up stages at which a treatment step has to end so that movement and turn stay
 * within the limits. DoThreadJob first collects the teeth with whatever stays the same at every
 * stage, then walks the stages upwards, comparing each tooth with its place at the last accepted
 * step. When a limit is passed, the stage before becomes a step and the measuring goes on from
 * there. The document's setupProgress is changed along the way and put back before the job ends.
 */
#include "jobs/geometryjobcalculatesetupsteps.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/setup/setupblend.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Geometry {

namespace {


// A tooth the steps measure: its record and object.
struct MeasuredTooth
{
    // Points into the owner's bracket records, which must stay in place during the run.
    const Brackets::Bracket* record = nullptr;
    const GeometryObject* object = nullptr;
    // A tooth placed by the set-up blend alone has its stage-independent
    // parts taken once: the jaw, the blend's frames and the scale.
    bool blended = false;
    Math::Matrix base;
    Math::Matrix initial;
    Math::Matrix movement;
    Math::Matrix scale;
    SetupBlendPlan plan;
    int pointCount = 4; // 3 for incisors and canines, else 4
    // The tooth points and the axis plane normal at the last step, placed
    // once per step rather than at every stage measured against it.
    Math::Point previousPoints[4];
    Math::Point previousNormal;
};

// The tooth's transform at the stage, as GeometryObject::GetTransform gives it.
Math::Matrix StageTransform(const MeasuredTooth& tooth, int32_t stage)
{
    // The stage argument has no effect on this branch: the object follows the document's
    // setupProgress, so callers set that to the same stage first.
    if (!tooth.blended)
        return tooth.object->GetTransform();
    // The two end stages use the stored matrices themselves, the ones between use the blend at a
    // share of the way: stage 250 is evaluated at 0.25.
    Math::Matrix result = tooth.base;
    if (stage == 0)
        result.Multiply(tooth.initial);
    else if (stage == kFinalSetupStage)
        result.Multiply(tooth.movement);
    else
        result.Multiply(EvaluateSetupBlend(tooth.plan, stage * 0.001, stage * 0.001));
    result.Multiply(tooth.scale);
    return result;
}

} // namespace

GeometryJobCalculateSetupSteps::GeometryJobCalculateSetupSteps(Geometry* jobOwner) : GeometryJob(jobOwner) {}

void GeometryJobCalculateSetupSteps::SetParameters(float maximumDeviation, float maximumAngle)
{
    m_maximumDeviation = maximumDeviation;
    m_maximumAngle = maximumAngle;
}

void GeometryJobCalculateSetupSteps::DoThreadJob()
{
    // Stays false until the list is complete, so each early return counts as a failure.
    succeeded = false;
    if (owner == nullptr)
        return;
    GeometrySetupState& setup = owner->setup;
    const int32_t remembered = setup.setupProgress;
    if (progress != nullptr)
        progress->Init(0, kFinalSetupStage);
    const Utils::ProgressValueGuard done(progress, kFinalSetupStage);

    std::vector<MeasuredTooth> teeth;
    for (const auto& entry : owner->brackets) {
        const GeometryObject* object = owner->GetGeometryObjectOfTooth(entry.first);
        if (object == nullptr ||
            !(GeometryObjectTypes::IsTooth(object->GetTypeCode()) || object->IsReferenceCopy()))
            continue;
        MeasuredTooth tooth;
        tooth.record = &entry.second;
        tooth.object = object;
        tooth.pointCount = entry.second.ToothPointsNeeded();
        const int32_t code = object->GetTypeCode();
        const Brackets::Bracket* record = owner->GetBracketOfType(code);
        // Reference copies, teeth without a ready axis and all teeth in aligner mode are not
        // precomputed; they ask the object for its transform at each stage.
        tooth.blended = !object->IsReferenceCopy() && GeometryObjectTypes::IsTooth(code) && record != nullptr &&
                        record->IsAxisReady() && !setup.alignerMode;
        if (tooth.blended) {
            // Only teeth of the lower jaw take the base object's matrix; for others base stays as
            // constructed.
            if (GeometryObjectTypes::IsMandible(code))
                tooth.base = owner->GetBaseObjectMatrix();
            tooth.initial = object->GetInitialMatrix();
            tooth.movement = object->GetState().movementMatrix;
            tooth.scale = object->GetState().scaleMatrix;
            tooth.plan = PrepareSetupBlend(*record, tooth.initial, tooth.movement);
        }
        teeth.push_back(tooth);
    }
    // Makes the given stage the one that later stages are measured against. It moves setupProgress
    // too, so the loop has to set its own stage again.
    auto takePrevious = [&](int32_t stage) {
        setup.setupProgress = stage;
        for (MeasuredTooth& tooth : teeth) {
            const Math::Matrix previous = StageTransform(tooth, stage);
            for (int k = 0; k < tooth.pointCount; ++k)
                tooth.previousPoints[k] = tooth.record->GetToothPoint(k).Transform(previous);
            // Stored under the same condition as it is read below, so a normal that was never set
            // is not compared.
            if (tooth.record->IsAxisReady())
                tooth.previousNormal = AxisPlaneNormal(*tooth.record, previous);
        }
    };

    // Starting with stage 0 also means that back() below has an element to return.
    m_steps.assign(1, 0);
    takePrevious(0);
    int32_t i = 1;
    while (i < kFinalSetupStage) {
        // These values mean no movement and no turn. Without teeth they stay so at each stage, and
        // the list becomes 0 and the final stage.
        float largestMovement = 0.0f;
        float smallestCosine = 1.0f;
        setup.setupProgress = i;
        for (const MeasuredTooth& tooth : teeth) {
            const Math::Matrix current = StageTransform(tooth, i);
            for (int k = 0; k < tooth.pointCount; ++k) {
                const Math::Point p = tooth.record->GetToothPoint(k);
                // Measured straight from the place at the last step, not summed from stage to
                // stage.
                largestMovement = std::max(largestMovement, (tooth.previousPoints[k] - p.Transform(current)).Length());
                // The normal belongs to the tooth, not to a point, so it is compared once, with
                // the first point.
                if (k == 0 && tooth.record->IsAxisReady()) {
                    const float cosine = tooth.previousNormal.Dot(AxisPlaneNormal(*tooth.record, current));
                    // The smallest cosine belongs to the largest turn, so one acos after the loop
                    // serves for all teeth.
                    smallestCosine = std::min(smallestCosine, cosine);
                }
            }
        }
        // A cosine rounded above 1 is no turn.
        const double angle =
            smallestCosine >= 1.0f ? 0.0
                                   : static_cast<double>(static_cast<float>(std::acos(static_cast<double>(smallestCosine)))) *
                                         180.0 / 3.1415;
        // Reaching a limit exactly is allowed. With the default of 1.4 degrees a cosine of 0.9998
        // (about 1.15 degrees) passes, one of 0.9997 (about 1.403) does not.
        const bool exceeds = largestMovement > m_maximumDeviation || angle > static_cast<double>(m_maximumAngle);
        if (!exceeds) {
            ++i;
        } else if (m_steps.back() == i - 1) {
            // The last step is already the stage before this one, so a single stage breaks a limit
            // and no finer split exists. Without this exit the loop would repeat the same stage
            // forever.
            Log("GeometryJobCalculateSetupSteps Too small maximum deviation for one step");
            setup.setupProgress = remembered;
            return;
        } else {
            // The stage i stays and is measured again from the new step. If 301 is the first to
            // exceed from 0, 300 is added and 301 is then compared with 300.
            m_steps.push_back(i - 1);
            takePrevious(i - 1);
        }
        if (progress != nullptr)
            progress->SetValue(i);
    }
    if (m_steps.back() != kFinalSetupStage)
        m_steps.push_back(kFinalSetupStage);
    setup.setupProgress = remembered;
    succeeded = true;
}

} // namespace Geometry
} // namespace Vreo
