// Geometry: the launchers of the mesh jobs (fill holes, implant cuts) and of
// the contour job.
#include "geometry/geometry.h"

#include "geometry/contours/toothcontour.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobcontour.h"
#include "jobs/geometryjobfillholes.h"
#include "jobs/geometryjobimplantcut.h"
#include "utils/log.h"
#include "utils/objectcolor.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryObject;

// Looks the text up in the "Geometry" context, the same one the QT_TRANSLATE_NOOP marks name; if
// the two differed, the lookup would miss. Qt gives back the source text when it has no
// translation, so a caption is still shown.
std::wstring Translate(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

// Sets the marks for the time of one fill job and back to -1 on every way out.
struct FaceMarksGuard
{
    // Reads points[0] to points[2] without a check, so the caller must have made sure that at
    // least three points exist. The marks are static and so shared by all fill jobs: the guard has
    // to outlive the run that reads them.
    FaceMarksGuard(const std::vector<Math::GeometryObjectPoint>& points)
    {
        for (int i = 0; i < 3; ++i) {
            GeometryJobFillHoles::faceMarks[i] = points[static_cast<size_t>(i)].faceIndex;
        }
    }
    ~FaceMarksGuard() { std::fill(std::begin(GeometryJobFillHoles::faceMarks), std::end(GeometryJobFillHoles::faceMarks), -1); }
};

// A cut whose boolean failed for some implant leaves the source as it was (the tab
// reports the false result).
bool ReplaceObjectByCutResult(Geometry& document, GeometryObject* source, GeometryJobImplantCut& job)
{
    // Holds the taken result, so the early return below deletes it instead of leaking it. On the
    // other path release() hands the object on, and a null result ends as false in
    // ReplaceObjectByJobResult with the document unchanged.
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    if (result && !job.Succeeded()) {
        Log("Geometry: a cut by the implants failed, the object is kept as it was");
        return false;
    }
    return document.ReplaceObjectByJobResult(source, result.release());
}

} // namespace

// Finds the object by comparing type codes with selectedObjectId, and the first match in list
// order wins. Gives null when selection mode is off or no listed object has the code. Null entries
// in the list are skipped.
GeometryObject* Geometry::GetSelectedListedObject() const
{
    if (!parameters.objectSelectionMode) {
        return nullptr;
    }
    for (GeometryObject* object : objects) {
        if (object != nullptr && object->GetTypeCode() == parameters.selectedObjectId) {
            return object;
        }
    }
    return nullptr;
}

// Runs the fill job on the selected object and adds the result as a new object with its own id,
// colour and name. It does nothing unless exactly three surface points are picked, as each gives
// one face mark.
void Geometry::FillHolesOfSelectedObject()
{
    GeometryObject* source = GetSelectedListedObject();
    if (source == nullptr || source->GetState().surfacePoints.size() != 3) {
        return;
    }
    // Declared before the job, so it is destroyed after it: the marks stay set for the whole run
    // and are reset on each return below.
    const FaceMarksGuard marks(source->GetState().surfacePoints);
    GeometryJobFillHoles job(this);
    job.SetSource(source);
    job.Run(GetProgress(), Translate(QT_TRANSLATE_NOOP("Geometry", "filling holes...")));
    GeometryObject* result = job.TakeResult();
    // Without a mesh there is nothing to add. A failed job that still gives a mesh goes on below
    // and is added all the same.
    if (result == nullptr) {
        return;
    }
    if (!job.Succeeded()) {
        // The result goes beside the untouched source, which is still there to try again.
        Log("Geometry::FillHolesOfSelectedObject: some holes were left open; the source is kept beside the result");
    }
    // Takes over the whole state first; the lines below then replace what must differ, so they
    // have to come after this copy. The picked points go because they were this job's input on the
    // source.
    result->GetState() = source->GetState();
    result->GetState().surfacePoints.clear();
    // GetSelectedListedObject tells objects apart by this code. If the result shared the source's
    // code, the selection would find whichever of the two came first in the list.
    result->SetTypeCode(GetFreeObjectId());
    std::wstring colourName;
    // GetNextObjectColor also fills colourName, which is translated below to name the object after
    // its colour.
    result->GetState().color.FromRGB(Utils::GetNextObjectColor(colourName));
    result->GetState().name =
        QCoreApplication::translate("Geometry", QString::fromStdWString(colourName).toUtf8().constData())
            .toStdWString();
    result->MarkBufferDirty();
    // The source stays: the result is only added.
    ReplaceObjectByJobResult(nullptr, result);
}

// Puts the result in the document and records the change as one history set, so removal and
// addition are undone together. A null source, or one that is not listed, means the result is only
// added. A null result returns false before anything is touched.
bool Geometry::ReplaceObjectByJobResult(GeometryObject* source, GeometryObject* result)
{
    if (result == nullptr) {
        return false;
    }
    auto set = std::make_unique<History::HistorySet>();
    const auto at = std::find(objects.begin(), objects.end(), source);
    // The null test matters even after the search: the list may hold null entries, and a null
    // source would otherwise match one and erase it.
    if (source != nullptr && at != objects.end()) {
        objects.erase(at);
        // The command keeps the source and clears its observers.
        set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kOutOfDocument, this,
                                                  source, nullptr));
    }
    // Drops observers left from before, so that the document is the only one the result reports
    // to.
    result->ClearObservers();
    result->AddObserver(this);
    objects.push_back(result);
    set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kInDocument, this, result,
                                              nullptr));
    // The manager takes the finished set over; both commands must be in it by then.
    History::HistoryManager::Instance().AddSet(set.release());
    SortGeometryObjects();
    ObjectsRepaint();
    ComponentsChanged();
    return true;
}

// Cuts the selected object and lets the result take its place. False means the job gave no result
// or reported a failure; the object list is then unchanged.
bool Geometry::CutObjectByImplants()
{
    GeometryObject* source = GetSelectedListedObject();
    GeometryJobCutObjectByImplants job(this);
    job.SetSource(source);
    job.Run(GetProgress(), Translate(QT_TRANSLATE_NOOP("Geometry", "Cutting holes in object...")));
    return ReplaceObjectByCutResult(*this, source, job);
}

bool Geometry::CutObjectByInserts(bool cutHoles, bool inserts)
{
    GeometryObject* source = GetSelectedListedObject();
    GeometryJobCutObjectByInserts job(this);
    job.SetParameters(source, cutHoles, inserts);
    // cutHoles decides first: true with inserts true still says "Cutting holes in object...". With
    // cutHoles false, inserts picks between the inserts and the abutments text.
    const char* caption = cutHoles ? "Cutting holes in object..."
                                   : (inserts ? "Adding inserts to object..." : "Adding abutments to object...");
    job.Run(GetProgress(), Translate(caption));
    return ReplaceObjectByCutResult(*this, source, job);
}

// Runs the contour job with the second flag set and hands back its failures twice: as indices and
// as names, each followed by a space, such as "11 12 ".
bool Geometry::SegmentTeeth(History::HistorySet* pSet, std::wstring& failedText, std::vector<int32_t>& failedTeeth)
{
    GeometryJobContour job(this);
    job.SetParameters(false, true, false, false, false, false, false, pSet, true);
    job.Run(GetProgress(), Translate(QT_TRANSLATE_NOOP("Geometry", "Teeth segmentation...")));
    failedText.clear();
    failedTeeth = std::move(job.GetFailedToothIndices());
    for (const std::wstring& name : job.GetFailedTeeth()) {
        failedText += name + L" ";
    }
    return job.Succeeded();
}

// Runs the contour job with the last of the seven flags set. Failed and unclosed teeth are
// reported apart when unclosedText is given, otherwise together in failedText.
bool Geometry::CloseContours(History::HistorySet* pSet, std::wstring& failedText, std::wstring* unclosedText)
{
    GeometryJobContour job(this);
    job.SetParameters(false, false, false, false, false, false, true, pSet, true);
    job.Run(GetProgress(), Translate(QT_TRANSLATE_NOOP("Geometry", "Conturing...")));
    failedText.clear();
    for (const std::wstring& name : job.GetFailedTeeth())
        failedText += name + L" ";
    // With failed "11" and unclosed "21", a given unclosedText yields "11 " and "21 ". Without it
    // the reference is failedText itself, which becomes "11 21 " and so must not be cleared again.
    std::wstring& unclosed = unclosedText != nullptr ? *unclosedText : failedText;
    if (unclosedText != nullptr)
        unclosed.clear();
    for (const std::wstring& name : job.GetUnclosedTeeth())
        unclosed += name + L" ";
    return job.Succeeded();
}

bool Geometry::ContourAllTeeth(History::HistorySet* pSet, std::wstring& failedText, std::wstring* unclosedText)
{
    // The map holds raw pointers, so the old copies are deleted before clear(). The new copies
    // must be made before CloseContours runs, as they keep the contours from before the job. Teeth
    // with a null contour get no entry.
    std::map<int32_t, Contours::ToothContour*>& backup = savedContours[0];
    for (auto& entry : backup) {
        delete entry.second;
    }
    backup.clear();
    for (const auto& entry : toothContours) {
        if (entry.second != nullptr) {
            backup[entry.first] = new Contours::ToothContour(*entry.second);
        }
    }
    const bool closed = CloseContours(pSet, failedText, unclosedText);
    // Recorded before segmentationState changes, so the set sees the earlier value. The state
    // becomes 2 even when some contours could not be closed; only the return value tells.
    if (pSet != nullptr)
        RecordParameters(pSet);
    parameters.segmentationState = 2;
    ObjectsRepaint();
    ComponentsChanged();
    Modified();
    return closed;
}

// Creates the contour of the tooth in contourTooth from its picked points. A missing contour, and
// each case answered with a warning, returns true; false comes only from a job that failed without
// naming a tooth.
bool Geometry::CreateToothContour()
{
    const auto current = toothContours.find(parameters.contourTooth);
    if (current == toothContours.end() || current->second == nullptr) {
        return true;
    }
    if (current->second->created) {
        GetUserPrompts().ShowError(Translate(QT_TRANSLATE_NOOP("Geometry", "Warning")),
                                   Translate(QT_TRANSLATE_NOOP("Geometry", "Contour already created")));
        return true;
    }
    // Three points are refused and four pass, matching the message.
    if (current->second->points.size() <= 3) {
        GetUserPrompts().ShowError(Translate(QT_TRANSLATE_NOOP("Geometry", "Warning")),
                                   Translate(QT_TRANSLATE_NOOP("Geometry", "Pick at least 4 points")));
        return true;
    }
    GeometryJobContour job(this);
    job.SetParameters(false, false, false, true, false, false, false, nullptr, true);
    job.Run(GetProgress(), Translate(QT_TRANSLATE_NOOP("Geometry", "Creating tooth contour...")));
    // Asked before Succeeded(), so that this case ends as a warning with true whatever the job's
    // own result is.
    if (!job.GetFailedTeeth().empty()) {
        // The picks lie on one line: a warning, not a failure.
        GetUserPrompts().ShowError(
            Translate(QT_TRANSLATE_NOOP("Geometry", "Warning")),
            Translate(
                QT_TRANSLATE_NOOP("Geometry", "The picked points enclose no area. Please pick them round the crown")));
        return true;
    }
    ObjectsRepaint();
    ComponentsChanged();
    Modified();
    return job.Succeeded();
}

} // namespace Geometry
} // namespace Vreo
