// Geometry: the segmentation launchers of the contour job.
#include "geometry/geometry.h"
#include "history/historyset.h"
#include "jobs/geometryjobcontour.h"

#include <QCoreApplication>

namespace Vreo {
namespace Geometry {

namespace {

// The context must be the one named in the QT_TRANSLATE_NOOP marks below, or the captions stay
// untranslated.
std::wstring Translate(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

} // namespace

// Runs the contour job with the fifth flag set. segmentationState moves to 1 only on success;
// after a failure it keeps its earlier value.
bool Geometry::AnalyseModel()
{
    GeometryJobContour job(this);
    job.SetParameters(false, false, false, false, true, false, false, nullptr, true);
    job.Run(GetProgress(), Translate(QT_TRANSLATE_NOOP("Geometry", "Analysing model...")));
    if (job.Succeeded())
        parameters.segmentationState = 1;
    return job.Succeeded();
}

// Runs the contour job with the first flag set. It reports no result: state 2 is set and the views
// are refreshed however the job ended.
void Geometry::SearchContours(History::HistorySet* pSet)
{
    GeometryJobContour job(this);
    job.SetParameters(true, false, false, false, false, false, false, pSet, false);
    job.Run(GetProgress(), Translate(QT_TRANSLATE_NOOP("Geometry", "Searching contours...")));
    // Comes before the state changes, so the set sees the parameters as they were.
    if (pSet != nullptr)
        RecordParameters(pSet);
    parameters.segmentationState = 2;
    ObjectsRepaint();
    ComponentsChanged();
    Modified();
}

// Sets the sixth and seventh flags together, the seventh being the one CloseContours uses alone.
// The caller chooses the last argument through commitJobSet, where the other launchers fix it.
bool Geometry::Recontour(History::HistorySet* pSet, bool commitJobSet)
{
    GeometryJobContour job(this);
    job.SetParameters(false, false, false, false, false, true, true, pSet, commitJobSet);
    job.Run(GetProgress(), Translate(QT_TRANSLATE_NOOP("Geometry", "Conturing...")));
    if (pSet != nullptr)
        RecordParameters(pSet);
    parameters.segmentationState = 2;
    // The step goes to 0 first, so SetCurrentSegmentationStep moves to 3 from a known start and
    // not from wherever the user was. This happens also when the job failed.
    parameters.segmentationStep = 0;
    SetCurrentSegmentationStep(3, pSet);
    ObjectsRepaint();
    ComponentsChanged();
    Modified();
    return job.Succeeded();
}

// Runs the contour job with the third flag set. The views are refreshed before the outcome is
// looked at, so a failed run is shown too.
bool Geometry::AddTeethCones(History::HistorySet* pSet, std::wstring& failedText, std::vector<int32_t>& failedTeeth)
{
    GeometryJobContour job(this);
    job.SetParameters(false, false, true, false, false, false, false, pSet, true);
    job.Run(GetProgress(), Translate(QT_TRANSLATE_NOOP("Geometry", "Adding cones...")));
    ObjectsRepaint();
    ComponentsChanged();
    Modified();
    // Teeth left open name themselves also when the step succeeds (one warning).
    failedText.clear();
    failedTeeth = std::move(job.GetFailedToothIndices());
    for (const std::wstring& name : job.GetFailedTeeth())
        failedText += name + L" ";
    return job.Succeeded();
}

// Binds the clipping and cone steps to this document's own launchers and leaves their use to
// FinishSegmentationWith. The lambdas capture this, so they must not outlive the document.
bool Geometry::FinishSegmentation(std::wstring& failedText, History::HistorySet* pSet)
{
    SegmentationLaunchers launchers;
    launchers.clipTeeth = [this](History::HistorySet* set, std::wstring& text, std::vector<int32_t>& teeth) {
        return SegmentTeeth(set, text, teeth);
    };
    launchers.addCones = [this](History::HistorySet* set, std::wstring& text, std::vector<int32_t>& teeth) {
        return AddTeethCones(set, text, teeth);
    };
    return FinishSegmentationWith(launchers, failedText, pSet);
}

} // namespace Geometry
} // namespace Vreo
