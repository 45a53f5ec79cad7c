// Study: construction and destruction, the model list, the records, and the
// relays of the notifications of the volume and the models to the observers.
#include "studies/study.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/history/cephalometryhistory.h"
#include "geometry/implants/implant.h"
#include "geometry/notes/regionnotepanels.h"
#include "geometry/objects/crosssectionoutline.h"
#include "geometry/pictures/xrayplanepick.h"
#include "geometry/studyqueries.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/treatmentschedule.h"
#include "rusiancard/personalinformation.h"
#include "studies/historycommandcephalometry.h"
#include "studies/historycommandcustomviewwidget.h"
#include "studies/picturelistcreator.h"
#include "studies/studyobserver.h"
#include "studies/studytextrecord.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vreo {
namespace Studies {

namespace {

Geometry::Geometry* CurrentModelOf(Study* study)
{
    return study != nullptr ? study->GetCurrentGeometry() : nullptr;
}

} // namespace

Study::Study(bool createFirstModel)
    : customViewLayout(std::make_unique<Components::CustomViewLayout>()),
      studySignature(ApplicationSettings::Settings::GetInstance()->GetStudySignature())
{
    volume.AddObserver(this);
    // The views' section outline finds a study's current model through this.
    if (Geometry::CrossSectionOutline::GetModelLookup() == nullptr)
        Geometry::CrossSectionOutline::SetModelLookup(&CurrentModelOf);
    // The model documents record the cephalometry edits through this.
    if (Geometry::GetCephalometryCommandFactory() == nullptr)
        Geometry::SetCephalometryCommandFactory(&History::Cephalometry::HistoryCommandCephalometry::Make);
    // ... and pick on the X-ray plane through this.
    if (Geometry::GetXRayPlanePickFunction() == nullptr)
        Geometry::SetXRayPlanePickFunction([](Geometry::Geometry& document, float x, float y,
                                              const Math::Matrix& viewMatrix, Math::GeometryObjectPoint& point,
                                              bool grab, bool second, bool noAction, bool fourth) {
            return document.PickOnXRayPlanes(x, y, viewMatrix, point, grab, second, noAction, fourth);
        });
    // ... and list the study's pictures and find its current model through this.
    if (Geometry::GetStudyQueries().pictures == nullptr) {
        Geometry::StudyQueries queries;
        queries.pictures = [](const Study& study) {
            return Images::PictureListCreator::GetInternalImageList(&study, false, QString(), false);
        };
        queries.currentModelIndex = [](const Study& study) { return study.GetCurrentGeometryIndex(); };
        Geometry::SetStudyQueries(queries);
    }
    // ... and let a removed note go from the custom view panels through this.
    if (Geometry::GetRegionNotePanelsFunction() == nullptr)
        Geometry::SetRegionNotePanelsFunction([](Study* study, uint8_t key, History::HistorySet* set) {
            set->Add(new Components::HistoryCommandCustomViewWidget(set, nullptr, study));
            study->GetCustomViewLayout().RemoveNoteIndex(key);
        });
    if (createFirstModel) {
        GeometryPtr model = NewGeometry(true, false);
        models.push_back(model);
        workingModel = model;
    }
    personalInformation = std::make_unique<PersonalInformation>();
}

Study::~Study()
{
    // A model kept alive by another holder (an undo command, a view) must not
    // call back into this study once it is gone.
    for (const std::weak_ptr<Geometry::Geometry>& observed : m_observed) {
        if (GeometryPtr model = observed.lock())
            model->RemoveObserver(this);
    }
    for (const GeometryPtr& model : models) {
        if (model)
            model->RemoveObserver(this);
    }
    if (workingModel)
        workingModel->RemoveObserver(this);

    interviews.clear();
    doctorInterviews.clear();
    treatmentSchedules.clear();
    diagnostics.clear();
    customViewLayout.reset();
    personalInformation.reset();
}

// ---- Models ----------------------------------------------------------------------

void Study::RememberObserved(const GeometryPtr& model)
{
    // Forget the models that are gone, so the list stays as long as the live ones.
    m_observed.erase(std::remove_if(m_observed.begin(), m_observed.end(),
                                    [](const std::weak_ptr<Geometry::Geometry>& w) { return w.expired(); }),
                     m_observed.end());
    m_observed.push_back(model);
}

void Study::ObserveGeometry(const GeometryPtr& model)
{
    if (!model)
        return;
    model->AddObserver(this);
    RememberObserved(model);
}

Study::GeometryPtr Study::NewGeometry(bool observe, bool withProgress)
{
    GeometryPtr model = std::make_shared<Geometry::Geometry>(this);
    if (observe)
        ObserveGeometry(model);
    if (withProgress)
        model->SetProgress(progress);
    return model;
}

void Study::AddGeometry(const GeometryPtr& model)
{
    models.push_back(model);
    if (!workingModel)
        workingModel = model;
}

Geometry::Geometry* Study::GetGeometry(uint32_t index) const
{
    if (index == kCurrentIndex)
        index = currentIndex;
    if (index >= models.size())
        return nullptr;
    return models[index].get();
}

Geometry::Geometry* Study::GetCurrentGeometry() const
{
    return GetGeometry(currentIndex);
}

void Study::SelectGeometry(uint32_t index)
{
    currentIndex = index;
    GeometryObjectsRepaint();
    UpdateComponents();
    PicturesChanged();
    if (Geometry::Geometry* model = GetCurrentGeometry()) {
        model->UseRegionColors(true);
        model->MarkForTextureRefresh();
    }
}

void Study::SelectSetupGeometry()
{
    const Geometry::Geometry* current = GetCurrentGeometry();
    size_t found = models.size();
    if (current != nullptr && current->studyFields.setupModel) {
        for (size_t i = 0; i < models.size(); ++i) {
            if (models[i].get() == current) {
                found = i;
                break;
            }
        }
    } else {
        for (size_t i = 0; i < models.size(); ++i) {
            if (models[i] && models[i]->studyFields.setupModel) {
                found = i;
                break;
            }
        }
    }
    if (found == models.size())
        return;
    currentIndex = static_cast<uint32_t>(found);
    models[found]->UseRegionColors(true);
    models[found]->MarkForTextureRefresh();
    GeometryRepaint();
}

void Study::SwapGeometries(int first, int second)
{
    if (first < 0 || second < 0 || static_cast<size_t>(first) >= models.size() ||
        static_cast<size_t>(second) >= models.size())
        return;
    std::swap(models[static_cast<size_t>(first)], models[static_cast<size_t>(second)]);
}

void Study::InitModelMatrixSets()
{
    for (const GeometryPtr& model : models) {
        if (model)
            model->InitDefaultMatrixSets();
    }
}

bool Study::GetImplantSlicePlane(Math::Point& centre, Math::Point& first, Math::Point& second, float* height) const
{
    const Geometry::Geometry* model = GetCurrentGeometry();
    const Implants::Implant* implant = model != nullptr ? model->GetSelectedImplant() : nullptr;
    if (implant == nullptr)
        return false;
    const Implants::ImplantLayer* body =
        implant->definition ? implant->definition->GetLayer(Implants::LayerImplant) : nullptr;
    const float bodyHeight = body != nullptr ? static_cast<float>(body->GetHeight()) : 0.0f;
    Math::Matrix world = model->GetGlobalMatrix();
    world.Multiply(implant->GetTransform());
    const Layers::LayerContainerParameters& parameters = volume.parameters;
    ComputeImplantSlicePlane(parameters.sliceAngle, parameters.sliceMode, body != nullptr ? &bodyHeight : nullptr,
                             world, centre, first, second, height);
    return true;
}

void Study::ComputeImplantSlicePlane(int32_t sliceAngle, int32_t sliceMode, const float* layerHeight,
                                     const Math::Matrix& implantMatrix, Math::Point& centre, Math::Point& first,
                                     Math::Point& second, float* height)
{
    // 3.1415 rather than pi: the slice views compute their planes the same way.
    const double angle = static_cast<double>(static_cast<float>(sliceAngle)) * 3.1415 / 180.0;
    const float s = static_cast<float>(std::sin(angle));
    const float c = static_cast<float>(std::cos(angle));
    if (sliceMode == 1) {
        first = Math::Point(0.0f, 0.0f, 1.0f);
        second = Math::Point(-s, c, 0.0f);
    } else {
        first = Math::Point(0.0f, 0.0f, -1.0f);
        second = Math::Point(s, -c, 0.0f);
    }
    float d = 0.0f;
    if (layerHeight != nullptr) {
        if (height != nullptr)
            *height = *layerHeight;
        d = *layerHeight * 0.5f;
    }
    centre.z -= d;
    second.z -= d;
    first.z -= d;
    first = first.Transform(implantMatrix);
    centre = centre.Transform(implantMatrix);
    second = second.Transform(implantMatrix);
    for (Math::Point* p : {&first, &centre, &second}) {
        p->x *= -1.0f;
        p->z *= -1.0f;
    }
}

// ---- Records ---------------------------------------------------------------------

Images::InternalImage* Study::FindPicture(int number) const
{
    for (const GeometryPtr& model : models) {
        if (!model)
            continue;
        for (Images::InternalImage* picture : model->pictures) {
            if (picture != nullptr && picture->state.number == number)
                return picture;
        }
    }
    return nullptr;
}

void Study::AddObserver(StudyObserver* observer)
{
    if (observer != nullptr)
        m_observers.push_back(observer);
}

template <typename Call>
void Study::ForEachObserver(Call call) const
{
    for (StudyObserver* observer : m_observers)
        call(*observer);
}

// ---- Relays of the volume and the study's own operations ---------------------------

void Study::UpdateComponents()
{
    ForEachObserver([](StudyObserver& o) { o.UpdateComponents(); });
}

void Study::LayersChanged()
{
    ForEachObserver([](StudyObserver& o) { o.LayersChanged(); });
}

void Study::LayersRangeChanged()
{
    ForEachObserver([](StudyObserver& o) { o.LayersRangeChanged(); });
}

void Study::LayersRepaint()
{
    ForEachObserver([](StudyObserver& o) { o.LayersRepaint(); });
}

void Study::SetModified()
{
    results.modified = true;
}

void Study::MarkPersonalDataChanged()
{
    flags.personalDataChanged = true;
    results.modified = true;
}

void Study::UseRegionColors()
{
    if (Geometry::Geometry* model = GetCurrentGeometry())
        model->UseRegionColors(true);
}

void Study::LayersSliceChanged()
{
    ForEachObserver([](StudyObserver& o) { o.LayersSliceChanged(); });
}

void Study::LayersCurrentChanged(int layer)
{
    ForEachObserver([layer](StudyObserver& o) { o.LayersCurrentChanged(layer); });
}

namespace {

template <typename Call>
void ForEachModel(const std::vector<Study::GeometryPtr>& models, Call call)
{
    for (const Study::GeometryPtr& model : models) {
        if (model)
            call(*model);
    }
}

// The appliance tabs work on whole objects: when one is shown, a sectioned
// model gets its uncut objects back and drops its section records, without
// undo. Hiding keeps the section: every tab switch hides the tabs not shown.
void DropSections(Geometry::Geometry& m)
{
    m.ReplaceGeometryObjects(nullptr, false);
    m.ResetSectionPlanes(nullptr, false);
}

} // namespace

void Study::RefreshModels()
{
    ForEachModel(models, [](Geometry::Geometry& m) { m.RefreshImplants(); });
}

void Study::ShowBrackets(bool shown)
{
    ForEachModel(models, [shown](Geometry::Geometry& m) {
        m.ShowBrackets(shown ? 1 : 0);
        if (shown)
            DropSections(m);
    });
    GeometryRepaint();
}

void Study::ShowMotion(bool shown)
{
    ForEachModel(models, [shown](Geometry::Geometry& m) {
        m.ShowMotion(shown);
        if (shown)
            DropSections(m);
    });
    GeometryRepaint();
}

void Study::ShowTeethAnalyses(bool shown)
{
    ForEachModel(models, [shown](Geometry::Geometry& m) { m.ShowTeethAnalyses(shown); });
}

void Study::ShowArches(bool shown)
{
    const bool bracketsInArch = shown && ApplicationSettings::Settings::GetInstance()->ShowBracketsInArchTab;
    ForEachModel(models, [shown, bracketsInArch](Geometry::Geometry& m) {
        m.ShowArches(shown);
        m.studyFields.bracketsInArchShown = bracketsInArch;
    });
}

void Study::SetCephalometryVisible(bool shown)
{
    // A model whose X-ray picture carries an analysis hides its jaws behind
    // it and starts its walk again, unrecorded.
    ForEachModel(models, [shown](Geometry::Geometry& m) {
        Cephalometry::Cephalometry* cephalometry = m.GetCurrentXRayImage();
        if (shown && cephalometry != nullptr) {
            m.SetRenderOptions(false, false);
            cephalometry->SetCurrentPointIndex(-1, nullptr, false);
            cephalometry->GoToNextPoint(nullptr, false);
        } else {
            m.SetRenderOptions(true, true);
        }
        m.ShowCephalometry(shown, false, nullptr);
    });
}

void Study::ShowSegmentation(bool shown, bool reset)
{
    // Each model shows its remembered set-up stage while the tab is shown;
    // with reset, the initial positions while it is hidden, unless a tooth
    // was moved by hand in the set-up: it is shown where it was moved to.
    ForEachModel(models, [shown, reset](Geometry::Geometry& m) {
        m.SetSegmentationTabShown(shown);
        m.ShowSegmentation(shown);
        if (shown)
            m.SetSetupStage(m.parameters.setupStageOnShow, false);
        else if (reset && !m.setup.movedByHand)
            m.SetSetupStage(0, false);
    });
}

void Study::ShowImplants(bool shown)
{
    ForEachModel(models, [shown](Geometry::Geometry& m) { m.ShowImplants(shown); });
}

void Study::ShowMeasurements(bool first, bool second)
{
    ForEachModel(models, [first, second](Geometry::Geometry& m) { m.ShowMeasurements(first, second); });
}

void Study::ShowNotes(bool shown)
{
    ForEachModel(models, [shown](Geometry::Geometry& m) { m.ShowNotes(shown); });
}

void Study::ShowVirtualArticulator(bool shown)
{
    ForEachModel(models, [shown](Geometry::Geometry& m) { m.ShowVirtualArticulator(shown); });
}

// ---- Relays of the models ----------------------------------------------------------

void Study::GeometryRepaint()
{
    ForEachObserver([](StudyObserver& o) { o.GeometryRepaint(); });
}

void Study::GeometryObjectsRepaint()
{
    ForEachObserver([](StudyObserver& o) { o.GeometryObjectsRepaint(); });
}

void Study::PicturesChanged()
{
    ForEachObserver([](StudyObserver& o) {
        o.PicturesChanged();
        o.LayersSliceChanged();
    });
}

void Study::SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom, History::HistorySet* pSet)
{
    ForEachObserver([&](StudyObserver& o) { o.SetViewCamera(centre, angles, zoom, pSet); });
}

bool Study::GetViewCamera(Math::Point& centre, Math::Point& angles, float& zoom)
{
    bool answered = false;
    ForEachObserver([&](StudyObserver& o) {
        if (!answered)
            answered = o.GetViewCamera(centre, angles, zoom);
    });
    return answered;
}

void Study::SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                 History::HistorySet* pSet)
{
    ForEachObserver([&](StudyObserver& o) { o.SetFocusedViewCamera(centre, angles, zoom, pSet); });
}

void Study::SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                                History::HistorySet* pSet)
{
    ForEachObserver([&](StudyObserver& o) { o.SetViewCameraOfView(centre, angles, zoom, view, pSet); });
}

void Study::SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet)
{
    ForEachObserver([&](StudyObserver& o) { o.SetJawsVisibilityOfView(upper, lower, view, pSet); });
}

void Study::SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet)
{
    ForEachObserver([&](StudyObserver& o) { o.SetJawsVisibility(upper, lower, pSet); });
}

void Study::ScaledViewRequest(int a, int b, int c)
{
    ForEachObserver([&](StudyObserver& o) { o.ScaledViewRequest(a, b, c); });
}

void Study::DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines, int colour,
                       int fontSize, int fillColour)
{
    ForEachObserver([&](StudyObserver& o) { o.DrawText3D(x1, y1, x2, y2, lines, colour, fontSize, fillColour); });
}

void Study::DrawTextAt(float x, float y, const std::wstring& text, int colour)
{
    ForEachObserver([&](StudyObserver& o) { o.DrawTextAt(x, y, text, colour); });
}

void Study::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour)
{
    ForEachObserver([&](StudyObserver& o) { o.DrawTextAtPixel(x, y, text, colour); });
}

int Study::TextWidth(int value)
{
    return m_observers.empty() ? 0 : m_observers.front()->TextWidth(value);
}

void Study::GeometryModified()
{
    results.modified = true;
}

void Study::FloatingWindowsUpdate()
{
    ForEachObserver([](StudyObserver& o) { o.FloatingWindowsUpdate(); });
}

void Study::TabValueChanged(int value)
{
    ForEachObserver([value](StudyObserver& o) { o.TabValueChanged(value); });
}

void Study::TabValueChanged2(int value)
{
    ForEachObserver([value](StudyObserver& o) { o.TabValueChanged2(value); });
}

void Study::SelectedImplantChanged(int index)
{
    ForEachObserver([index](StudyObserver& o) { o.SelectedImplantChanged(index); });
}

} // namespace Studies
} // namespace Vreo
