// Study: the models derived from the study's models (setup copy, comparison,
// superimposition), their order after a model file, the picture numbers, the
// region note texts and the projection pictures.
#include "geometry/arches/arch.h"
#include "studies/notetext.h"
#include "studies/study.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/pictures/geometrypictures.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "jobs/alignerstoothdistancesobject.h"
#include "jobs/geometryjobxmlexport.h"
#include "layers/layerfiltermip.h"
#include "math/geometryobjecttypes.h"
#include "math/md5.h"
#include "utils/fileutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>

namespace Vreo {
namespace Studies {

namespace {

using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;

// A new object of the model, appended to its object list (which holds the
// object's one reference) and observed by the model.
GeometryObject* AppendObject(Geometry::Geometry& model, int32_t typeCode, const std::wstring& name)
{
    auto* object = new GeometryObject(&model, false);
    object->SetNameAndType(name, typeCode);
    object->AddObserver(&model);
    model.objects.push_back(object);
    return object;
}

// The region notes of the models, each model's in key order, with their keys.
struct GatheredNote
{
    // The key under which the note stands in its model's regions; two models can hold the same
    // key, so it is unique only within one model.
    uint8_t key;
    // Points into the regions of the model and is not owned: it holds only as long as the model
    // lives and that entry is not erased.
    const Notes::RegionNote* note;
};

// The notes come in the order of the model list, so those of the first model fill the front of the
// result. GetNoteText relies on this when it uses an index counted in the first model alone.
std::vector<GatheredNote> GatherNotes(const std::vector<Study::GeometryPtr>& models, bool firstModelOnly)
{
    std::vector<GatheredNote> notes;
    for (const Study::GeometryPtr& model : models) {
        if (model) {
            for (const auto& entry : model->regions)
                notes.push_back({entry.first, &entry.second});
        }
        // Outside the test for a null model on purpose of the flag: a null first entry gives an
        // empty list, not the notes of the second model.
        if (firstModelOnly)
            break;
    }
    return notes;
}

// Date, heading and text of the note; a null string for none.
QString NoteText(const Notes::RegionNote* found)
{
    if (found == nullptr)
        return QString();
    // The numbers are not padded, so 5 March 2021 gives 2021.3.5. Heading and text go in by one
    // call with two arguments: a %5 typed in the heading is then not taken for the place of the
    // text.
    return QStringLiteral("%1.%2.%3\n\n%4\n\n%5")
        .arg(found->year)
        .arg(found->month)
        .arg(found->day)
        .arg(QString::fromStdWString(found->header), QString::fromStdWString(found->text));
}

// The text by which the notes are put in time order: the time stamp, then at
// most six lines of the text, each cut to 30 characters.
QString NoteSortText(const Notes::RegionNote& note)
{
    // Zero-padded fields of fixed width, from year down to second, make plain string comparison
    // agree with time order: 2021-03-05 sorts before 2021-11-01, which unpadded months would not
    // do.
    QString text = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", note.year, note.month, note.day, note.hour,
                                     note.minute, note.second);
    const QStringList lines = QString::fromStdWString(note.text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i == 6) {
            text += QStringLiteral("\n[...]");
            break;
        }
        if (i > 0)
            text += QLatin1Char('\n');
        const QString& line = lines[i];
        // A line of 29 characters stays as it is; from 30 characters on, the first 30 are taken
        // and three dots follow.
        text += line.size() > 29 ? line.left(30) + QStringLiteral("...") : line;
    }
    return text;
}

// Index of the first or the last note of the first model in time order.
int NoteIndexInTimeOrder(const std::vector<Study::GeometryPtr>& models, bool latest)
{
    const std::vector<GatheredNote> notes = GatherNotes(models, true);
    // Index 0 is also returned when there are no notes, so the caller must check it against its
    // own list before using it.
    if (notes.empty())
        return 0;
    std::vector<std::pair<QString, int>> entries;
    entries.reserve(notes.size());
    for (size_t i = 0; i < notes.size(); ++i)
        entries.emplace_back(NoteSortText(*notes[i].note), static_cast<int>(i));
    // Stable, so notes with equal sort text stay in key order: of such a tie the earliest is the
    // one with the lowest key, the latest the one with the highest.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) { return a.first < b.first; });
    // The second member is the position before sorting, which is the index into the gathered
    // notes.
    return latest ? entries.back().second : entries.front().second;
}

// The four objects of a model built from two studies: name, type code, the
// study (0 first, 1 second) and jaw they are merged from, packed colour.
struct MergedObjectKind
{
    const wchar_t* name;
    int32_t typeCode;
    // Used as an index into the two source models of FillMergedModel, so only 0 and 1 are valid.
    int study;
    bool maxilla;
    uint32_t color;
};

// One merged object is appended per row, in this order. The two studies have type codes of their
// own, by which the jaws can be told apart after merging.
constexpr MergedObjectKind kMergedObjects[] = {
    {L"First maxilla", GeometryObjectTypes::MaxillaSecondaryFirstCode(), 0, true, 0xFFFF81FFu},
    {L"First mandible", GeometryObjectTypes::MandibleSecondaryFirstCode(), 0, false, 0xFFFF81FFu},
    {L"Second maxilla", GeometryObjectTypes::MaxillaSecondaryFirstCode2(), 1, true, 0xFF67FFFFu},
    {L"Second mandible", GeometryObjectTypes::MandibleSecondaryFirstCode2(), 1, false, 0xFF67FFFFu},
};

// Fills the model with the merged jaws of the current models of the two
// studies; false when an object cannot be had or a merge fails.
const Geometry::Geometry* CurrentOf(const Study* study)
{
    // A null study, or one without a current model, gives null, which FillMergedModel takes as a
    // side with no objects to merge.
    return study != nullptr ? study->GetCurrentGeometry() : nullptr;
}

// Appends one object per row of the table, merges into it the matching jaw objects of that row's
// study, then sets selection and marks. A failed merge returns at once and leaves the objects
// appended so far in the model, so callers must not list the model on false.
bool FillMergedModel(Geometry::Geometry& model, const Geometry::Geometry* first, const Geometry::Geometry* second)
{
    const Geometry::Geometry* sourceModels[2] = {first, second};
    // The inverse is worked out once, since the model's global matrix is the same for the four
    // objects.
    Math::Matrix placement = model.GetGlobalMatrix();
    placement.Invert();
    for (const MergedObjectKind& kind : kMergedObjects) {
        GeometryObject* object = AppendObject(model, kind.typeCode, kind.name);
        std::vector<GeometryObject*> sources;
        // With a null model the source list stays empty, yet the object is still appended and
        // handed to the merge.
        if (const Geometry::Geometry* current = sourceModels[kind.study]) {
            for (GeometryObject* source : current->objects) {
                if (source == nullptr)
                    continue;
                const int32_t code = source->GetTypeCode();
                // The type code alone decides the jaw; several objects of one jaw end up in one
                // merged object.
                if (kind.maxilla ? GeometryObjectTypes::IsMaxilla(code) : GeometryObjectTypes::IsMandible(code))
                    sources.push_back(source);
            }
        }
        if (!object->MergeFrom(sources))
            return false;
        Math::Color color(1.0f, 1.0f, 1.0f, 1.0f);
        color.FromRGBA(kind.color);
        object->SetColorSilent(color);
        // The merged triangles are in scene coordinates: undo the scene matrix.
        object->SetMatrix(placement);
    }
    // The selection is given by type code, here that of the first maxilla, which is the first row
    // of the table.
    model.parameters.selectedObjectId = GeometryObjectTypes::MaxillaSecondaryFirstCode();
    model.parameters.objectSelectionMode = true;
    model.studyFields.comparisonMark = true;
    // Sorted only after the four objects are in the list and have their type codes.
    model.SortGeometryObjects();
    return true;
}

} // namespace

// ---- Setup model ------------------------------------------------------------------

Study::GeometryPtr Study::CreateSetupGeometry()
{
    // Builds the setup as a new model that takes over meshes, colours, brackets, motion settings,
    // matrix set names and arches from the first model. Without a first model the result is still
    // marked, named and listed, but nothing is taken over.
    GeometryPtr copy = NewGeometry(true, true);
    // Looked up before the copy is appended; in an empty list the copy would otherwise be its own
    // source.
    const Geometry::Geometry* source = models.empty() ? nullptr : models.front().get();
    if (source != nullptr) {
        for (const GeometryObject* sourceObject : source->objects) {
            if (sourceObject == nullptr)
                continue;
            GeometryObject* object = AppendObject(*copy, sourceObject->GetTypeCode(), sourceObject->GetName());
            object->CopyMeshFrom(sourceObject, 0);
            object->GetState().color = sourceObject->GetState().color;
            // The test is for not being a maxilla, so objects that are neither jaw follow the
            // indirect matrix as well as the mandible.
            if (!GeometryObjectTypes::IsMaxilla(sourceObject->GetTypeCode()))
                object->GetState().followsIndirectMatrix = true;
            // These values depend on the mesh, so they are worked out after it has been copied.
            object->ResetBoundBox();
            object->CalculateAxes();
            object->CalculateNormals();
        }
        copy->brackets = source->brackets;
        for (const auto& entry : source->motions) {
            // A motion that the new model already has under this key is kept and not replaced.
            if (entry.second == nullptr || copy->motions.count(entry.first) != 0)
                continue;
            // The motion is built for the copy and takes only the settings of the source's motion,
            // so the two models share no motion object. The map holds plain pointers, hence the
            // release when it is stored.
            auto motion = std::make_unique<Brackets::Motion>(copy.get(), entry.first, 0);
            motion->settings = entry.second->settings;
            copy->motions[entry.first] = motion.release();
        }
        // The state is fetched, extended and handed back below; changes to this local value have
        // no effect until then.
        NamedMatrices::NamedMatricesState sets = copy->GetNamedMatricesState();
        for (const auto& set : source->GetMatrixSetNames()) {
            const bool named = std::any_of(sets.names.begin(), sets.names.end(),
                                           [&set](const auto& own) { return own.second == set.second; });
            // A set is added only if both its name and its key are free. If the copy has A under
            // key 1, a source set A under key 3 is skipped; if it has B under key 3, the source's
            // A is skipped too, so B is not overwritten.
            if (!named && sets.names.count(set.first) == 0)
                sets.names[set.first] = set.second;
        }
        copy->SetNamedMatricesState(sets);
        copy->fiorelliArch = source->fiorelliArch;
        // The same meshes where they were: the wires keep their place on them.
        if (source->upperArch != nullptr && copy->upperArch != nullptr)
            static_cast<Arches::ArchState&>(*copy->upperArch) = *source->upperArch;
        if (source->lowerArch != nullptr && copy->lowerArch != nullptr)
            static_cast<Arches::ArchState&>(*copy->lowerArch) = *source->lowerArch;
        // Made while the segmentation tab is shown, it shows its contours at once.
    }
    copy->studyFields.setupModel = true;
    copy->SetGeometryName(L"SETUP");
    copy->studyFields.keepContent = false;
    if (source != nullptr)
        copy->studyFields.referenceText = source->studyFields.referenceText;
    // The list shares ownership from here on, which keeps the model alive for callers that hold
    // only a plain pointer. Appending can move the list's storage, so references to its elements
    // do not survive this call.
    models.push_back(copy);
    return copy;
}

Geometry::Geometry* Study::GetOrCreateSetupGeometry()
{
    // Comparison studies, zero-model studies and empty studies get no setup, and the caller must
    // expect null.
    if (flags.comparison || models.empty() || flags.zeroModel)
        return nullptr;
    // The current model is preferred to an earlier entry of the list, which matters when several
    // models are marked as setup.
    Geometry::Geometry* current = GetCurrentGeometry();
    if (current != nullptr && current->studyFields.setupModel)
        return current;
    for (const GeometryPtr& model : models) {
        if (model && model->studyFields.setupModel)
            return model.get();
    }
    // The plain pointer stays valid after the temporary is gone because the new model is already
    // in the list.
    return CreateSetupGeometry().get();
}

// Brings the list into the form reference at 0, setup from 1 on. A lone model with 12 objects is
// taken as the setup: an empty model is added and both are swapped. A lone model with 6 objects
// gets a setup copy; if it is not an original, the swap makes the copy the reference and the
// loaded model the setup.
void Study::ArrangeModelsAfterModelFile()
{
    bool swap = false;
    if (models.size() == 1) {
        bool createSetup = false;
        // A copy of the pointer, not a reference, because the list grows below.
        const GeometryPtr model = models.front();
        const size_t objectCount = model ? model->objects.size() : 0;
        if (objectCount > 10) {
            swap = true;
        } else {
            createSetup = true;
            swap = model && !model->IsModelOriginal();
        }
        // Also the way out for a null entry; list, marks and current index stay as they are.
        if (objectCount == 0)
            return;
        if (objectCount > 10)
            models.push_back(NewGeometry(false, false));
        if (createSetup && !flags.comparison && !flags.zeroModel && !models.empty()) {
            const Geometry::Geometry* current = GetCurrentGeometry();
            // The current model is asked as well as the list, so that no second setup is made.
            bool hasSetup = current != nullptr && current->studyFields.setupModel;
            for (const GeometryPtr& each : models)
                hasSetup = hasSetup || (each && each->studyFields.setupModel);
            if (!hasSetup) {
                CreateSetupGeometry();
                UpdateComponents();
            }
        }
    }
    // Tested anew and not as an else branch, since the block above may have added the second
    // model. If it did not, index 1 would not exist and the current index stays.
    if (models.size() > 1) {
        if (swap)
            std::swap(models[0], models[1]);
        currentIndex = 1;
        for (size_t i = 0; i < models.size(); ++i) {
            // Set after the swap, so position decides: a setup copy that was moved to the front
            // loses the mark that CreateSetupGeometry gave it.
            if (models[i])
                models[i]->studyFields.setupModel = i > 0;
        }
    }
}

// An index out of range is ignored. When exactly one model is left it becomes the original and
// gets a fresh setup copy, so the study again has both.
void Study::RemoveGeometry(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= models.size())
        return;
    if (static_cast<uint32_t>(index) == currentIndex)
        currentIndex = 0;
    models.erase(models.begin() + index);
    customViewLayout->RemoveModel(index);
    // With several models left, with none, or with a null one, there is nothing to rebuild.
    if (models.size() != 1 || !models.front())
        return;

    // Refers to the model itself and not to its place in the list, so it survives the append in
    // CreateSetupGeometry.
    Geometry::Geometry& remaining = *models.front();
    // The one left may have been the setup; mark and name are changed to those of an original.
    remaining.studyFields.setupModel = false;
    remaining.SetGeometryName(QCoreApplication::translate("Study", "ORIGINAL").toStdWString());
    // The remaining model is the reference now: its state counts as unchanged.
    remaining.GetStateDigest(remaining.modelDigest);

    // The list has one entry now, so the copy appended by the next call lands at index 1 and is
    // the current model.
    currentIndex = 1;
    GeometryPtr copy = CreateSetupGeometry();
    copy->parameters.segmentationState = remaining.parameters.segmentationState;
    // CreateSetupGeometry has taken over the matrix set names of the remaining model; they are
    // dropped for the default sets, so the new setup starts without the old steps.
    copy->ClearMatrixSets();
    copy->InitDefaultMatrixSets();
}

// ---- Models built from two studies ---------------------------------------------------

bool Study::AddComparisonModel(Study* first, Study* second)
{
    // The model is local until the merge has succeeded; on failure it is dropped, and neither the
    // flag nor the list has changed.
    GeometryPtr model = NewGeometry(false, false);
    if (!FillMergedModel(*model, CurrentOf(first), CurrentOf(second)))
        return false;
    flags.comparison = true;
    model->SetGeometryName(QCoreApplication::translate("QWidget", "Comparison study").toStdWString());
    ObserveGeometry(model);
    models.push_back(model);
    return true;
}

bool Study::BuildSuperimposition(Study* first, Study* second)
{
    // Either study may be null; its side is then merged from nothing.
    return BuildSuperimposition(CurrentOf(first), CurrentOf(second));
}

// Unlike AddComparisonModel, this replaces the whole list by the merged model. On failure list and
// flags stay as they were, while the working model is already the new, partly filled one.
bool Study::BuildSuperimposition(const Geometry::Geometry* first, const Geometry::Geometry* second)
{
    workingModel.reset();
    workingModel = NewGeometry(true, true);
    workingModel->SetGeometryName(QCoreApplication::translate("QWidget", "Superimposition").toStdWString());
    if (!FillMergedModel(*workingModel, first, second))
        return false;
    flags.comparison = true;
    // Cleared only after the merge: first and second can be models of this very list, and clearing
    // it earlier could destroy them while they are still read.
    models.clear();
    models.push_back(workingModel);
    currentIndex = 0;
    flags.superimposed = true;
    return true;
}

// ---- Pictures and notes ----------------------------------------------------------------

void Study::NumberPictures()
{
    // -1 stands for a picture without a number. Starting there gives the first picture 0 when none
    // is numbered; with 3, -1, -1 the two open ones become 4 and 5.
    int32_t highest = -1;
    for (const GeometryPtr& model : models) {
        if (!model)
            continue;
        for (const Images::InternalImage* picture : model->pictures) {
            if (picture != nullptr)
                highest = std::max(highest, picture->GetNumber());
        }
    }
    // A second pass is needed because the highest number must be known over the models together;
    // otherwise a new number could repeat one in a later model.
    for (const GeometryPtr& model : models) {
        if (!model)
            continue;
        for (Images::InternalImage* picture : model->pictures) {
            if (picture != nullptr && picture->GetNumber() == -1)
                picture->SetNumber(++highest);
        }
    }
}

// Key -1 asks for the earliest note and -2 for the latest; other keys are looked up by value, and
// the first model in the list that has the key wins.
QString Study::GetNoteText(int key) const
{
    const std::vector<GatheredNote> notes = GatherNotes(models, false);
    const Notes::RegionNote* found = nullptr;
    if (key == -1 || key == -2) {
        if (!notes.empty()) {
            // The index is counted in the first model and used in the list over the models, which
            // works because the first model's notes stand in front. If that model has none, index
            // 0 picks the first note of the next model that has one.
            const size_t index = static_cast<size_t>(key == -1 ? GetEarliestNoteIndex() : GetLatestNoteIndex());
            if (index < notes.size())
                found = notes[index].note;
        }
    } else {
        for (const GatheredNote& note : notes) {
            // Keys are one byte, so only the low eight bits of the argument count: 258 finds the
            // note with key 2.
            if (note.key == static_cast<uint8_t>(key)) {
                found = note.note;
                break;
            }
        }
    }
    return NoteText(found);
}

QString NoteTextOfModel(const Study& study, int key, int model)
{
    const std::vector<Study::GeometryPtr>& models = study.GetModels();
    // Negative keys and model indexes out of range are left to the search over the whole study. A
    // valid index restricts the search to that model, even when another model has the key.
    if (key < 0 || model < 0 || static_cast<size_t>(model) >= models.size())
        return study.GetNoteText(key);
    const Study::GeometryPtr& geometry = models[static_cast<size_t>(model)];
    if (!geometry)
        return QString();
    const auto found = geometry->regions.find(static_cast<uint8_t>(key));
    return NoteText(found != geometry->regions.end() ? &found->second : nullptr);
}

int Study::GetEarliestNoteIndex() const
{
    return NoteIndexInTimeOrder(models, false);
}

int Study::GetLatestNoteIndex() const
{
    return NoteIndexInTimeOrder(models, true);
}

// ---- Setup distances -------------------------------------------------------------------

void Study::CalculateSetupDistances(QProgressDialog* dialog)
{
    const std::vector<GeometryPtr> list = models; // each model held while it works
    for (const GeometryPtr& model : list) {
        if (!model || !model->studyFields.setupModel)
            continue;
        // Comes before the question for changed sets and their count, so that both are asked after
        // the current matrices have been stored.
        model->StoreCurrentMatrices();
        if (!model->HasChangedMatrixSets())
            continue;
        std::vector<Geometry::StepToothDistances>& rows = model->parameters.toothContacts.setupDistances;
        // One row belongs to the step between two neighbouring sets: 5 sets need 4 rows. With
        // enough rows the stored distances are kept; with fewer, they are cleared and worked out
        // anew from the start.
        if (rows.size() >= static_cast<size_t>(model->GetMatrixSetCount()) - 1u)
            continue;
        rows.clear();
        auto* object = new Components::AlignersToothDistancesObject(model.get());
        if (dialog != nullptr) {
            // The dialog is the context object of the connection, so Qt drops it when the dialog
            // is destroyed and the captured pointer is not used afterwards.
            QObject::connect(object, &Components::AlignersToothDistancesObject::setProgress, dialog,
                    [dialog](qlonglong value) { dialog->setValue(static_cast<int>(value)); });
            QObject::connect(object, &Components::AlignersToothDistancesObject::setWindowTitle, dialog,
                    &QProgressDialog::setLabelText);
        }
        object->calculateSetupDistances();
        // Qt deletes the object once control is back in the event loop, not at this line.
        object->deleteLater();
    }
}

// ---- Projection pictures ---------------------------------------------------------------

Images::InternalImage* Study::CreateProjectionPicture(Layers::LayerFilterMIP* filter)
{
    // Projects the volume through the filter, stretches the result to grey values 0 to 255, scales
    // it to the picture size and wraps it in a picture. The caller owns the returned object; null
    // means that one of the steps failed.
    if (filter == nullptr)
        return nullptr;
    Layers::GrayBitmap slice;
    filter->SetSource(&volume, 2);
    if (!filter->Apply(slice))
        return nullptr;
    // Must come before the smallest and largest value are read below.
    slice.UpdateMinMax();
    const uint32_t width = slice.GetWidth();
    const uint32_t height = slice.GetHeight();
    auto image = std::make_unique<QImage>(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    // QImage is null when a side is zero or the memory cannot be had.
    if (image->isNull())
        return nullptr;
    const int low = slice.GetMinValue();
    // At least 1, so that an image of one single value does not divide by zero; its pixels all
    // become 0.
    const int range = std::max(1, slice.GetMaxValue() - low);
    const Layers::LayerSamples& samples = slice.GetSamples();
    for (uint32_t y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image->scanLine(static_cast<int>(y)));
        for (uint32_t x = 0; x < width; ++x) {
            // With values from -1000 to 3000 the range is 4000, and a sample of 1000 gives 2000 *
            // 255 / 4000 = 127. The product comes before the division, which would otherwise round
            // nearly everything to 0.
            const int grey = (samples[static_cast<size_t>(y) * width + x] - low) * 255 / range;
            row[x] = qRgb(grey, grey, grey);
        }
    }
    // Four pixels per millimetre by the projected image's own pitches.
    const float* pitch = filter->GetVoxelSize();
    // 400 columns at a pitch of 0.5 give 800 pixels. Width and height use separate pitches, so the
    // aspect ratio must be free to change in the scaling.
    const int scaledWidth = static_cast<int>(static_cast<float>(width) * 4.0f * pitch[0]);
    const int scaledHeight = static_cast<int>(static_cast<float>(height) * 4.0f * pitch[1]);
    auto scaled = std::make_unique<QImage>(
        image->scaled(scaledWidth, scaledHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    auto picture = std::make_unique<Images::InternalImage>(-1);
    if (!picture->LoadFromImage(std::move(scaled), L"Generated", L"Generated cephalometry picture", true, false))
        return nullptr;
    // EnsureProjectionPictures looks for this mark and makes no new pictures once the model has
    // one.
    picture->SetCalibrated(true);
    return picture.release();
}

void Study::CreateProjectionPictures(bool withUndo)
{
    Layers::LayerFilterMIPAverage average;
    Layers::LayerFilterMIPMax maximum;
    // Owned here until both are known to be usable; if one fails, the early return frees the other
    // and the model is not touched.
    std::unique_ptr<Images::InternalImage> pictures[2] = {
        std::unique_ptr<Images::InternalImage>(CreateProjectionPicture(&average)),
        std::unique_ptr<Images::InternalImage>(CreateProjectionPicture(&maximum))};
    Geometry::Geometry* model = GetCurrentGeometry();
    for (const auto& picture : pictures) {
        if (!picture || picture->GetImage() == nullptr || model == nullptr)
            return;
    }
    for (auto& picture : pictures) {
        picture->MirrorHorizontally(false);
        picture->xRay = true;
    }
    if (withUndo) {
        // Both pictures are one undo step.
        auto set = std::make_unique<History::HistorySet>();
        // Ownership of the picture goes with the call, while the set stays here until both
        // pictures are recorded in it.
        for (auto& picture : pictures)
            Geometry::AddInternalImage(*model, picture.release(), set.get(), true);
        History::HistoryManager::Instance().AddSet(set.release());
    } else {
        for (auto& picture : pictures) {
            // Without history the model is entered directly as the only observer, and its picture
            // list takes over the pointer.
            picture->ClearObservers();
            picture->AddObserver(model);
            model->pictures.push_back(picture.release());
        }
    }
    model->ComponentsChanged();
    model->ObjectsRepaint();
    GeometryObjectsRepaint();
    UpdateComponents();
}

void Study::EnsureProjectionPictures()
{
    const Geometry::Geometry* model = GetCurrentGeometry();
    if (model == nullptr)
        return;
    // Any calibrated picture is enough, whether it was generated or not.
    for (const Images::InternalImage* picture : model->pictures) {
        if (picture != nullptr && picture->IsCalibrated())
            return;
    }
    // Made without an undo step.
    CreateProjectionPictures(false);
}

// ---- XML export -----------------------------------------------------------------------

bool Study::ExportXml()
{
    // False covers three cases: no current model, no file name chosen, and a failed write. Only
    // the last one shows a message.
    Geometry::Geometry* model = GetCurrentGeometry();
    if (model == nullptr)
        return false;
    ApplicationSettings::Settings& settings = *ApplicationSettings::Settings::GetInstance();
    // The proposal joins the folder last opened with the name of the study file, its extension
    // replaced: a study file named case7 is offered as case7.xml.
    const std::wstring proposed =
        QDir(settings.GetOpenPath())
            .filePath(QString::fromStdWString(Utils::FileUtils::ChangeFileExtension(
                Utils::FileUtils::GetFileName(files.studyFile), L".xml")))
            .toStdWString();
    const std::wstring fileName = Geometry::GetUserPrompts().AskSaveFileName(
        QCoreApplication::translate("Study", "Save XML as").toStdWString(), proposed,
        QCoreApplication::translate("Study", "XML files (*.xml)").toStdWString());
    settings.SetWorkingDirectory(QString::fromStdWString(Utils::FileUtils::GetDirectory(fileName)));
    if (fileName.empty())
        return false;
    Geometry::GeometryJobXmlExport job(model);
    job.SetFileName(fileName);
    job.Run(model->GetProgress(), QCoreApplication::translate("Study", "Generating XML...").toStdWString());
    // Run gives no result that is used here; success has to be asked for afterwards.
    if (!job.Succeeded()) {
        Geometry::GetUserPrompts().ShowError(
            QCoreApplication::translate("Study", "Error").toStdWString(),
            QCoreApplication::translate("Study", "Cannot write file %1")
                .arg(QDir::toNativeSeparators(QString::fromStdWString(fileName)))
                .toStdWString());
        return false;
    }
    return true;
}

} // namespace Studies
} // namespace Vreo
