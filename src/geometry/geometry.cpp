// Geometry: construction and destruction of the document and its owned
// parts, the scene content, the observer list and the progress object.
#include "geometry/geometry.h"

#include "history/historyset.h"

#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/arches/archmandible.h"
#include "geometry/arches/archmaxilla.h"
#include "geometry/brackets/motion.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometryobserver.h"
#include "geometry/implants/implant.h"
#include "geometry/measurements/anterioanalyse.h"
#include "geometry/measurements/boltonanalyse.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/korkhausanalyse.h"
#include "geometry/measurements/lundstromanalyse.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pontanalyse.h"
#include "geometry/measurements/popovithanalyse.h"
#include "geometry/measurements/rusiananalyse.h"
#include "geometry/measurements/symetry.h"
#include "geometry/measurements/symetryanalyse.h"
#include "geometry/measurements/teethheightsanalyse.h"
#include "geometry/measurements/tonnanalyse.h"
#include "geometry/objects/bigimagewithmatrix.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "opengl/bigimage.h"
#include "rusiancard/rusiancarddata.h"
#include "zebris/zebris.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {

namespace {

// Frees a list that owns its elements outright; counted objects go through ReleaseAll instead.
// Null entries do no harm, since delete ignores them. An element's destructor must not add to or
// remove from the list, as the loop is still walking it.
template <typename T>
void DeleteAll(std::vector<T*>& list)
{
    for (T* element : list)
        delete element;
    list.clear();
}

template <typename Key, typename T>
void DeleteAll(std::map<Key, T*>& map)
{
    // Until the clear below, the map still holds pointers to values already deleted, so no value's
    // destructor may look up another one through it.
    for (auto& entry : map)
        delete entry.second;
    map.clear();
}

// Drops the list's reference of each object; an object that someone else
// (an undo command) still holds must no longer call back into the document.
void ReleaseAll(std::vector<GeometryObject*>& list)
{
    for (GeometryObject* object : list) {
        if (object == nullptr)
            continue;
        // A true result means the last reference is gone and deleting falls to the caller; on
        // false another holder keeps the object, so it is only cut loose from this document.
        if (object->Release()) {
            delete object;
        } else {
            object->ClearObservers();
            object->SetGeometry(nullptr);
            object->SetNamedMatricesManager(nullptr);
        }
    }
    list.clear();
}

} // namespace

// The parts receive this while the document is still being built, so a part's constructor can
// count only on members set up before it.
Geometry::Geometry(Studies::Study* study) : m_study(study)
{
    rusianCard = std::make_unique<RusianCard::RusianCardData>();

    analyses = {new Measurements::BoltonAnalyse(this),     new Measurements::TonnAnalyse(this),
                new Measurements::AnterioAnalyse(this),    new Measurements::LundstromAnalyse(this),
                new Measurements::PontAnalyse(this),       new Measurements::PopovithAnalyse(this),
                new Measurements::KorkhausAnalyse(this),   new Measurements::TeethHeightsAnalyse(this),
                new Measurements::SymetryAnalyse(this),    new Measurements::PARIndexAnalyse(this),
                new Measurements::RusianAnalyse(this)};
    // A borrowed pointer into analyses, which owns the object; the destructor nulls it once the
    // list is deleted.
    parameters.currentAnalysis = analyses.front();

    symmetry = std::make_unique<Measurements::Symetry>(this);
    m_xRayPlane = std::make_unique<OpenGL::BigImage>();
    m_frontXRayPlane = std::make_unique<OpenGL::BigImage>();
    m_picturePlane = std::make_unique<OpenGL::BigImage>();
    macroPrograms = std::make_unique<Measurements::MacroPrograms>(this);

    upperArch = std::make_unique<Arches::ArchMaxilla>(this);
    lowerArch = std::make_unique<Arches::ArchMandible>(this);
    parameters.currentArch = lowerArch.get();

    upperArchCurve = std::make_unique<Arches::ArchCurve>(this, 8, 0);
    lowerArchCurve = std::make_unique<Arches::ArchCurve>(this, 16, 24);

    for (std::unique_ptr<BigImageWithMatrix>& plane : picturePlanes) {
        plane = std::make_unique<BigImageWithMatrix>();
        // A plain pointer back to this document, so the document must stay at its address for as
        // long as the plane may call it.
        plane->listener = this;
    }
}

// The content goes first, while the analyses, arches and symmetry built with this document still
// exist. Members not reset here, such as the picture planes, are destroyed after the body ends, in
// reverse order of declaration.
Geometry::~Geometry()
{
    Clear();
    delete drag.pressSet;
    drag.pressSet = nullptr;
    delete drag.pendingSet;
    drag.pendingSet = nullptr;

    DeleteAll(analyses);
    parameters.currentAnalysis = nullptr;

    upperArch.reset();
    lowerArch.reset();
    parameters.currentArch = nullptr;
    virtualArticulator.reset();

    contourOrder.clear();
    occlusionRecomputeSet.clear();

    symmetry.reset();
    macroPrograms.reset();

    DeleteAll(motions);
    for (auto& saved : savedContours)
        DeleteAll(saved);
    // Released only here: Clear empties the live objects but leaves the saved ones, the saved
    // contours and the motions in place.
    ReleaseAll(savedObjects);
    sectionCapFillers.clear();

    rusianCard.reset();
}

// Empties the content but keeps the fixed parts made by the constructor, so the document can be
// filled again.
void Geometry::Clear()
{
    DeleteAll(implants);
    brackets.clear();
    DeleteAll(toothContours);
    regions.clear();
    DeleteAll(pictures);
    DeleteAll(measurements);
    DeleteAll(toothMeasurements);
    DeleteAll(customPlanes);
    DeleteAll(guideLines);
    ReleaseAll(objects);
    DeleteAll(groups);
    // The study file chunks kept for the content go with it.
    studyFields.chunksAfterName.clear();
    studyFields.chunksAfterObjects.clear();
    studyFields.chunksAfterGeometry.clear();
    studyFields.chunksAfterSavedObjects.clear();
}

void Geometry::AddObserver(GeometryObserver* observer)
{
    // Null is dropped here; duplicates are not checked, so an observer added twice is stored
    // twice. The list does not own its observers.
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void Geometry::RemoveObserver(GeometryObserver* observer)
{
    // Takes out every entry for the observer and keeps the order of the rest: A, B, A without A
    // becomes B. An unknown observer changes nothing.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void Geometry::SetProgress(Utils::Progress* progress)
{
    m_progress = progress;
}

void Geometry::SetProgressWithText(Utils::Progress* progress, const std::wstring& text)
{
    // The caller may pass caption itself to keep the present text; there is then nothing to copy.
    if (&text != &caption)
        caption = text;
    m_progress = progress;
}

} // namespace Geometry
} // namespace Vreo
