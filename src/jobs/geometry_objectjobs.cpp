// Geometry: the whole-object operations that run a mesh job (the jobs live in this library).
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobremovesmallobjects.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Geometry {

using History::Geometry::HistoryCommandGeometryObject;

namespace {

// Uses the "QLabel" context, which the QT_TRANSLATE_NOOP marks in this file must match for the
// lookup to find the text.
std::wstring Caption(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

// The job's result takes the source's place and looks, as one undo step.
bool ReplaceBySmallPartsResult(Geometry& document, GeometryObject* source, GeometryJobRemoveSmallObjects& job)
{
    // A null result leaves before the list, the source or the history is touched, so the document
    // stays as it was.
    GeometryObject* result = job.TakeResult();
    if (result == nullptr)
        return false;
    auto found = std::find(document.objects.begin(), document.objects.end(), source);
    if (found != document.objects.end())
        document.objects.erase(found);
    // The source is dereferenced here, so callers must rule out null first. It is not deleted: the
    // kOutOfDocument command below receives it, so that undo can bring it back.
    source->ClearObservers();
    result->GetState().name = source->GetState().name;
    result->GetState().color = source->GetState().color;
    result->ClearObservers();
    result->AddObserver(&document);
    document.objects.push_back(result);
    // Both commands go into one set, so a single undo step covers the exchange. The list is
    // already changed at this point; the commands record that change.
    auto set = std::make_unique<History::HistorySet>();
    set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kInDocument, &document, result,
                                              nullptr));
    set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kOutOfDocument, &document,
                                              source, nullptr));
    History::HistoryManager::Instance().AddSet(set.release());
    document.SortGeometryObjects();
    document.Repaint();
    document.ComponentsChanged();
    return true;
}

} // namespace

// Runs the small-objects job with a face count and two tolerances, and swaps its result in. False
// when nothing is selected or the job gives no result.
bool Geometry::OptimizeObject(int faceCount, double firstTolerance, double secondTolerance)
{
    GeometryObject* source = GetSelectedListedObject();
    if (source == nullptr)
        return false;
    GeometryJobRemoveSmallObjects job(this);
    // A negative count becomes 0 before the cast: -5 would otherwise turn into 4294967291 as an
    // unsigned number.
    job.SetParameters(source, static_cast<uint32_t>(std::max(faceCount, 0)), firstTolerance, secondTolerance);
    job.Run(GetProgress(), Caption(QT_TRANSLATE_NOOP("QLabel", "Optimizing...")));
    return ReplaceBySmallPartsResult(*this, source, job);
}

// Uses the same job as OptimizeObject, but sets only the threshold and passes no tolerances. A
// negative threshold counts as 0.
bool Geometry::RemoveSmallObjects(int faceThreshold)
{
    GeometryObject* source = GetSelectedListedObject();
    if (source == nullptr)
        return false;
    GeometryJobRemoveSmallObjects job(this);
    job.SetParameters(source, static_cast<uint32_t>(std::max(faceThreshold, 0)));
    job.Run(GetProgress(), Caption(QT_TRANSLATE_NOOP("QLabel", "Removing small objects...")));
    return ReplaceBySmallPartsResult(*this, source, job);
}

bool Geometry::ExportModel(const std::wstring& fileName)
{
    return ExportVisibleObjects(fileName);
}

bool Geometry::ExportModelAs(const std::wstring& fileName)
{
    return ExportVisibleObjects(fileName);
}

} // namespace Geometry
} // namespace Vreo
