// The launchers of the appliance library-to-all jobs and of the
// brackets XML.
#include "jobs/geometrybracketservices.h"

#include "geometry/geometry.h"

#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/toothname.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobonselectedlibrary.h"
#include "jobs/geometryjobsavebracketsxml.h"
#include "math/geometryobjecttypes.h"

#include "platform/solvend/solvendcalls.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <memory>
#include <string>

namespace Vreo {
namespace Geometry {

namespace {

// Looks the text up in the "QLabel" context. The callers mark their literals with
// QT_TRANSLATE_NOOP under the same context, and the two must agree or the translation is not
// found.
std::wstring Caption(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

} // namespace

// Runs the job to its end before returning. The inner block destroys the job before the model is
// repainted and its observers are told. The result is true whatever the job did, so a caller
// cannot read success from it.
bool ApplySelectedBracketSetToAllTeeth(Geometry& model, int32_t libraryId, bool upper, bool lower,
                                       bool resetPosition, History::HistorySet* set)
{
    {
        GeometryJobOnSelectedLibraryToAllBrackets job(&model);
        job.SetParameters(libraryId, upper, lower, resetPosition, set);
        job.Run(model.GetProgress(), Caption(QT_TRANSLATE_NOOP("QLabel", "Creating brackets set...")));
    }
    model.Repaint();
    model.ComponentsChanged();
    model.Modified();
    return true;
}

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Geometry", text);
}

// The distance in the plan view from p to the polyline, which goes on
// straight beyond its ends as the teeth are put on it.
float PlanDistance(const Math::Point& p, const std::vector<Math::Point>& line)
{
    // A line of fewer than two points has no segment to measure, so this start value is what comes
    // back and the tooth counts as very far away.
    float best = std::numeric_limits<float>::max();
    const Math::Point q(p.x, p.y, 0.0f);
    for (size_t i = 1; i < line.size(); ++i) {
        const Math::Point a(line[i - 1].x, line[i - 1].y, 0.0f);
        const Math::Point d = Math::Point(line[i].x, line[i].y, 0.0f) - a;
        const float length2 = d.Dot(d);
        // Only the first segment may run backwards without limit and only the last one forwards;
        // inner segments keep t between 0 and 1. For the single segment (0,0) to (10,0) and the
        // point (13,4), t is 1.3 and the distance 4; stopping at the end point would give 5.
        const float lowest = i == 1 ? -std::numeric_limits<float>::max() : 0.0f;
        const float highest = i + 1 == line.size() ? std::numeric_limits<float>::max() : 1.0f;
        // Two equal neighbouring points make a segment of length zero. Taking t as 0 avoids the
        // division and measures to the point itself.
        const float t = length2 > 0.0f ? std::min(highest, std::max(lowest, (q - a).Dot(d) / length2)) : 0.0f;
        best = std::min(best, Math::Distance(a + d * t, q));
    }
    return best;
}

// Where the record's reference points lie as the tooth stands.
Math::Point ToothCentre(const Geometry& model, const GeometryObjectIndirectMatrix& indirect, int32_t toothIndex,
                        const Brackets::Bracket& record)
{
    // Without a tooth object there is no placement to apply, so the reference centre is returned
    // in the coordinates it is stored in.
    const GeometryObject* object = model.GetGeometryObjectOfTooth(toothIndex);
    if (object == nullptr || !GeometryObjectTypes::IsTooth(object->GetTypeCode()))
        return record.settings.GetReferenceCenter();
    // The object's own transform is combined with its indirect matrix, so the centre lands where
    // the tooth stands now and can be compared with the placed wire.
    Math::Matrix m = indirect.GetMatrixForObject(object);
    m.Multiply(object->GetTransform());
    return record.settings.GetReferenceCenter().Transform(m);
}

QString ToothName(int32_t toothIndex)
{
    return Tr(QT_TRANSLATE_NOOP("Geometry", "Tooth %1")).arg(Brackets::GetToothName(toothIndex));
}

} // namespace

// An empty result means that the arch fits. Otherwise the text names one problem, looked for in
// this order: no wire, no measured tooth, a tooth too far from the wire. The pointer may be null
// when the caller does not need to know whether a tooth was measured.
std::wstring ArchFitProblem(const Geometry& model, bool upper, bool* anyMeasured)
{
    if (anyMeasured != nullptr)
        *anyMeasured = false;
    const Arches::Arch* arch = upper ? model.upperArch.get() : model.lowerArch.get();
    if (arch == nullptr || !arch->HasCurrentShape())
        return (upper ? Tr(QT_TRANSLATE_NOOP("Geometry", "the upper jaw has no arch wire"))
                      : Tr(QT_TRANSLATE_NOOP("Geometry", "the lower jaw has no arch wire")))
            .toStdWString();
    std::vector<Math::Point> wire = arch->GetWirePolyline();
    const Math::Matrix placed = arch->GetRigidTransform();
    // The polyline is moved by the arch's rigid transform first; the tooth centres below are taken
    // as the teeth stand, and both must share one coordinate system.
    for (Math::Point& p : wire)
        p = p.Transform(placed);
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(&model), GeometryObjectIndirectMatrix::kAll);
    // Tooth indices run in blocks of eight per quadrant, with the upper jaw at 0 to 15 and the
    // lower at 16 to 31. The fourth position of the lower jaw's second quadrant is 16 + 8 + 3 =
    // 27. Positions 6 and 7 of each quadrant are left out of the fit.
    const int32_t first = upper ? 0 : 16;
    int32_t farthest = -1;
    float distance = 0.0f;
    bool measured = false;
    for (int32_t quadrant = 0; quadrant < 2; ++quadrant) {
        for (int32_t position = 0; position < 6; ++position) {
            const int32_t tooth = first + 8 * quadrant + position;
            const Brackets::Bracket* record = model.GetBracketOfTooth(tooth);
            if (record == nullptr || !record->HasAllReferencePoints())
                continue;
            measured = true;
            const float d = PlanDistance(ToothCentre(model, indirect, tooth, *record), wire);
            // The largest distance decides, so one tooth far off the wire is enough to report the
            // arch. On a tie the tooth found first is named.
            if (d > distance) {
                distance = d;
                farthest = tooth;
            }
        }
    }
    if (anyMeasured != nullptr)
        *anyMeasured = measured;
    if (!measured) {
        return (upper
                    ? Tr(QT_TRANSLATE_NOOP(
                          "Geometry",
                          "no tooth of the upper jaw is measured (its width and tooth points) to be put on the arch"))
                    : Tr(QT_TRANSLATE_NOOP(
                          "Geometry",
                          "no tooth of the lower jaw is measured (its width and tooth points) to be put on the arch")))
            .toStdWString();
    }
    if (distance > kArchFitDistance) {
        return Tr(QT_TRANSLATE_NOOP("Geometry",
                                    "the arch wire lies %1 mm from %2: fit the arch to the teeth on the Arches tab"))
            .arg(static_cast<double>(distance), 0, 'f', 1)
            .arg(ToothName(farthest))
            .toStdWString();
    }
    return std::wstring();
}

// Returns the angle in degrees between the tooth's long axis and the z axis, or -1 when the tooth,
// its record or its axis is not there. Callers must treat the negative value as "not known" and
// not as a small tilt.
float ToothAxisTilt(const Geometry& model, int32_t toothIndex)
{
    const Brackets::Bracket* record = model.GetBracketOfTooth(toothIndex);
    const GeometryObject* object = model.GetGeometryObjectOfTooth(toothIndex);
    if (record == nullptr || object == nullptr || !record->IsAxisReady())
        return -1.0f;
    // Both derived points go through the same matrix, which leaves the indirect part out, so the
    // angle does not depend on it.
    const Math::Matrix m = model.GetGeometryObjectMatrixWithoutIndirect(object->GetTypeCode());
    const Math::Point axis = record->GetDerivedPoint(1).Transform(m) - record->GetDerivedPoint(0).Transform(m);
    const double length = static_cast<double>(axis.Length());
    // Points that coincide give no direction at all.
    if (length < 1e-6)
        return 180.0f;
    // Records built from the picks and records read from files run their
    // axis either way: only its line counts.
    const double cosine = std::min(std::fabs(static_cast<double>(axis.z)) / length, 1.0);
    // Since the sign of z is dropped, a measured angle lies between 0 and 90; the 180 for
    // coinciding points is above all of them. An axis of (0, 3, 4) has length 5 and cosine 0.8,
    // which gives about 36.9 degrees.
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

// Writes one line for each tooth object of the chosen jaws that has no used and fitted bracket,
// with the first reason that applies. The tests go from the earliest missing step to the latest,
// so the user is told what to do next. An empty text means that no tooth was left out.
std::wstring TeethWithoutBracket(const Geometry& model, int32_t libraryId, bool upper, bool lower)
{
    QString text;
    for (int32_t tooth = 0; tooth < 32; ++tooth) {
        // The last position of each quadrant (7, 15, 23 and 31) is passed over, as are the teeth
        // of a jaw that was not asked for.
        if (tooth % 8 == 7 || (tooth < 16 ? !upper : !lower))
            continue;
        const GeometryObject* object = model.GetGeometryObjectOfTooth(tooth);
        if (object == nullptr || !GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            continue;
        const Brackets::Bracket* record = model.GetBracketOfTooth(tooth);
        if (record != nullptr && record->IsUsedAndFitted())
            continue;
        QString lacks;
        // Records that are used and fitted were skipped above, so a used one here can only be one
        // that was not fitted.
        if (record != nullptr && record->IsUsed()) {
            // Its bracket found no place on the crown: the wire has no place for the tooth.
            lacks = Tr(QT_TRANSLATE_NOOP("Geometry", "its bracket could not be fitted on its crown"));
        } else if (record == nullptr || (!record->settings.referenceSet[0] && !record->settings.referenceSet[1] &&
                                         !record->settings.referenceSet[2] && !record->settings.referenceSet[3])) {
            // Flags 0 and 1 stand for the width and flags 2 and 3 for the tooth points. With none
            // of the four set, both steps are named at once; the next two branches handle a tooth
            // where just one pair is incomplete.
            lacks = Tr(QT_TRANSLATE_NOOP(
                "Geometry", "not measured: its width (Analysis tab) and its tooth points (Measure teeth)"));
        } else if (!record->settings.referenceSet[0] || !record->settings.referenceSet[1]) {
            lacks = Tr(QT_TRANSLATE_NOOP("Geometry", "its width is not measured (Analysis tab)"));
        } else if (!record->settings.referenceSet[2] || !record->settings.referenceSet[3]) {
            lacks = Tr(QT_TRANSLATE_NOOP(
                "Geometry", "its tooth points are not all picked (Measure teeth: 3 on an incisor or canine, 4 on a "
                            "premolar or molar)"));
        } else if (const float tilt = ToothAxisTilt(model, tooth); tilt > kToothAxisTiltLimit) {
            lacks = Tr(QT_TRANSLATE_NOOP("Geometry",
                                         "its tooth points give a long axis %1 degrees off the jaw's vertical; pick "
                                         "them again with Measure teeth (the lingual foot of the crown, then its "
                                         "tip on an incisor or canine, or two cusp tips on a premolar or molar, "
                                         "then its buccal foot)"))
                        .arg(static_cast<double>(tilt), 0, 'f', 0);
        } else if (!::IsBracketAvalible(libraryId, tooth, 0)) {
            lacks = Tr(QT_TRANSLATE_NOOP("Geometry", "the bracket set has no bracket for it"));
        } else {
            // What remains is a fully measured tooth for which the library has a bracket, yet
            // whose record is not in use.
            lacks = Tr(QT_TRANSLATE_NOOP("Geometry", "its bracket is switched off"));
        }
        text += ToothName(tooth) + QStringLiteral(": ") + lacks + QLatin1Char('\n');
    }
    return text.toStdWString();
}

// Checks without changing the model, so it can run before the set-up touches anything. A negative
// library id means that no set was chosen for that jaw, and the jaw is then not checked. All
// problems found are joined into one message; an empty text lets the set-up start.
std::wstring SemiAutomaticSetupProblem(const Geometry& model, int32_t upperLibrary, int32_t lowerLibrary)
{
    bool upperJaw = false;
    bool lowerJaw = false;
    model.GetJawsWithObjects(upperJaw, lowerJaw);
    QStringList problems;
    // A jaw without a measured tooth has nothing to put on its wire: its
    // teeth are named as left without a bracket once the set-up is done.
    const auto check = [&](bool upper, const QString& arch) {
        bool measured = false;
        const std::wstring problem = ArchFitProblem(model, upper, &measured);
        if (!problem.empty() && measured)
            problems << arch + QString::fromStdWString(problem);
    };
    if (upperJaw && upperLibrary >= 0)
        check(true, Tr(QT_TRANSLATE_NOOP("Geometry", "Upper arch: ")));
    if (lowerJaw && lowerLibrary >= 0)
        check(false, Tr(QT_TRANSLATE_NOOP("Geometry", "Lower arch: ")));
    if (!(upperJaw && upperLibrary >= 0) && !(lowerJaw && lowerLibrary >= 0))
        problems << Tr(QT_TRANSLATE_NOOP("Geometry", "no jaw of the study has a bracket set chosen"));
    if (problems.isEmpty())
        return std::wstring();
    return (Tr(QT_TRANSLATE_NOOP("Geometry", "The semi-automatic set-up did not start:")) + QLatin1Char('\n') +
            problems.join(QLatin1Char('\n')))
        .toStdWString();
}

// Runs the whole set-up: teeth cut out, brackets applied, collisions and contacts computed. It
// returns false, after telling the user why, when the check fails or a tooth cannot be cut. Teeth
// left without a bracket are only reported and do not make it fail. Null launchers select the
// model's own segmentation.
bool RunSemiAutomaticSetup(Geometry& model, int32_t upperLibrary, int32_t lowerLibrary,
                           const Geometry::SegmentationLaunchers* launchers)
{
    const std::wstring title = Tr(QT_TRANSLATE_NOOP("Geometry", "Semi automatic setup")).toStdWString();
    // A jaw whose wire does not run along its teeth would throw them off the arch.
    const std::wstring problem = SemiAutomaticSetupProblem(model, upperLibrary, lowerLibrary);
    if (!problem.empty()) {
        GetUserPrompts().ShowError(title, problem);
        return false;
    }
    bool upper = false;
    bool lower = false;
    model.GetJawsWithObjects(upper, lower);
    // From here on a jaw takes part only when it has objects and a bracket set was chosen for it.
    upper = upper && upperLibrary >= 0;
    lower = lower && lowerLibrary >= 0;

    History::HistoryManager& history = History::HistoryManager::Instance();
    // The undo depth is read before the first recorded change, so that a failed run can be rolled
    // back to exactly this point.
    const size_t steps = history.GetUndoCount();
    model.RecordParameters(nullptr);
    model.parameters.manualSegmentation = false;
    // The pointer owns the set until the history takes it; the raw pointer stays in use for the
    // later steps, which keep adding to the same set. Each path must release the owner exactly
    // once on a hand-over, or the set would be deleted twice.
    auto own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = own.get();
    std::wstring failed;
    bool segmented = model.IsSegmented();
    if (segmented) {
        // The teeth are cut already: their jaws hold no crowns to cut them
        // from again. The set-up starts as a finished segmentation leaves it.
        model.RecordParameters(set);
        model.parameters.bracketsOnWires = false;
        model.parameters.collisionCheckPending = true;
        model.SetJawsVisibility(true, true, set);
        history.AddSet(own.release());
    } else {
        model.Recontour(set, false);
        // A finished segmentation hands the set to the history.
        segmented = launchers != nullptr ? model.FinishSegmentationWith(*launchers, failed, set)
                                         : model.FinishSegmentation(failed, set);
        if (segmented)
            own.release();
    }
    // A tooth that could not be cut stops the set-up; a study without a
    // tooth to cut has none to put on a wire, and goes on as it is.
    if (!segmented && failed.empty()) {
        // The failed segmentation did not take the set, so it is handed over here, as the other
        // successful paths do.
        history.AddSet(own.release());
        segmented = true;
    }
    if (!segmented) {
        // Nothing of the run is kept: the contours and the clip back as they
        // were, then the parameters of the run's first step.
        set->Execute();
        own.reset();
        while (history.GetUndoCount() > steps)
            history.Undo();
        // The steps just undone would otherwise be offered for redo and bring back parts of the
        // abandoned run.
        history.ClearRedo();
        model.ObjectsRepaint();
        model.ComponentsChanged();
        const QString teeth = QString::fromStdWString(failed).trimmed();
        GetUserPrompts().ShowError(
            title, (Tr(QT_TRANSLATE_NOOP(
                           "Geometry",
                           "The semi-automatic set-up stopped: the teeth could not be cut out of the jaw on: %1. Every "
                           "tooth is left where it was; check its contour on the segmentation tab."))
                        .arg(teeth.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Geometry", "a tooth")) : teeth))
                       .toStdWString());
        return false;
    }
    // Step 8 (contour tool) starts the set-up anew: default matrix sets,
    // contour order, axis tooth.
    model.SetCurrentSegmentationStep(8, set);
    model.InitNeighbourTeethPairs(set);
    model.ValidateObjects();
    // Each jaw gets its own pass because the two may use different libraries.
    if (upper)
        ApplySelectedBracketSetToAllTeeth(model, upperLibrary, true, false, true, set);
    if (lower)
        ApplySelectedBracketSetToAllTeeth(model, lowerLibrary, false, true, true, set);
    // The model is asked again instead of the local flag, which is also true for a study that had
    // no tooth to cut.
    if (model.IsSegmented())
        model.CalculateToothContacts();
    model.SetProgressWithText(model.GetProgress(),
                              Tr(QT_TRANSLATE_NOOP("Geometry", "Checking collisions between teeth")).toStdWString());
    model.RefreshTeethCollisions(true, true, set);
    model.ShowBracketsOnWires(true, set);
    // Computed a second time, since the collision pass and the switch to brackets on wires come
    // after the first calculation.
    if (model.IsSegmented())
        model.CalculateToothContacts();
    for (GeometryObject* object : model.objects) {
        if (object == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        if (GeometryObjectTypes::IsMaxillaGingiva(code) || GeometryObjectTypes::IsMandibleGingiva(code))
            object->SetVisible(false, set);
    }
    model.CalculateBeginEndShape();
    // The finished set-up cannot be undone step by step. The set belongs to the history by now, so
    // its raw pointer must not be used after this line.
    History::HistoryManager::Instance().Clear();
    model.Modified();
    model.ObjectsRepaint();
    model.ComponentsChanged();
    // The teeth without a bracket stay where they stood.
    QString left;
    // Asked at the very end, when the records show which brackets were really used and fitted, and
    // only for the jaws that took part.
    if (upper)
        left += QString::fromStdWString(TeethWithoutBracket(model, upperLibrary, true, false));
    if (lower)
        left += QString::fromStdWString(TeethWithoutBracket(model, lowerLibrary, false, true));
    if (!left.isEmpty()) {
        GetUserPrompts().ShowError(
            title, (Tr(QT_TRANSLATE_NOOP("Geometry", "These teeth got no bracket and were not put on the arch:")) +
                    QLatin1Char('\n') + left)
                       .toStdWString());
    }
    return true;
}

// The job must outlive the repaint here because its error text is read afterwards. Errors are
// shown to the user but do not change the result, which is true in either case.
bool ApplySelectedMotionSetToAllTeeth(Geometry& model, int32_t libraryId, bool upper, bool lower,
                                      bool resetPosition, History::HistorySet* set)
{
    GeometryJobOnSelectedLibraryToAllMotion job(&model);
    job.SetParameters(libraryId, upper, lower, resetPosition, set);
    job.Run(model.GetProgress(), Caption(QT_TRANSLATE_NOOP("QLabel", "Creating motion set...")));
    model.Repaint();
    model.ComponentsChanged();
    model.Modified();
    const std::wstring errors = job.GetErrorText();
    if (!errors.empty())
        GetUserPrompts().ShowError(L"Error", errors);
    return true;
}

// The job's success flag is read after the run; on failure the user is told the file name before
// false goes back, so a caller need not show a second message.
bool SaveBracketsXml(Geometry& model, const std::wstring& fileName)
{
    GeometryJobSaveBracketsXml job(&model);
    job.SetFileName(fileName);
    job.Run(model.GetProgress(), Caption(QT_TRANSLATE_NOOP("QLabel", "Generating XML...")));
    if (!job.Succeeded()) {
        GetUserPrompts().ShowError(L"Error", QCoreApplication::translate("Geometry", "The file %1 could not be written.")
                                                 .arg(QString::fromStdWString(fileName))
                                                 .toStdWString());
        return false;
    }
    return true;
}

} // namespace Geometry
} // namespace Vreo
