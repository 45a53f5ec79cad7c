// Attachments added to a tooth from the attachment dialog, and edited or
// removed through it.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/history/historycommandattachment.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandAttachment;

// The bracket library whose position a new attachment starts from.
constexpr int32_t kAttachmentStartLibrary = 38;
// At most nine objects sit on one tooth.
constexpr size_t kMaximumLinkedObjects = 8;
// The alpha a tooth gets when an edit turns its attachment into kind 2; leaving that kind sets the
// alpha back to 1.
constexpr float kRecessedToothAlpha = 0.4f;

std::wstring Translate(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

// Kinds 1, 2, 3 take the settings' colours 30, 31, 32; no kind light blue.
Math::Color KindColour(int32_t kind)
{
    // The kind selects the colour by offset: kind 2 reads colour 29 + 2 = 31. Kind 0, which
    // TakeChoice gives for a type out of range, falls through to the fixed light blue.
    if (kind >= 1 && kind <= 3)
        return ApplicationSettings::Settings::GetInstance()->GetColor(29 + kind);
    return Math::Color(135.0f / 255.0f, 206.0f / 255.0f, 250.0f / 255.0f, 1.0f);
}

// The attachment of the choice, not yet in the model.
void TakeChoice(GeometryObject& attachment, const AttachmentChoice& choice)
{
    GeometryObjectState& state = attachment.GetState();
    // The dialog counts types from 0 and the state counts kinds from 1, so type 1 becomes kind 2.
    // A type outside 0 to 2 becomes kind 0, and EditAttachment refuses to open such an attachment.
    state.attachmentKind = choice.type >= 0 && choice.type <= 2 ? choice.type + 1 : 0;
    state.attachmentRecord.storedLingual = choice.lingual;
    state.attachmentRecord.independent = choice.freeMovement;
    state.attachmentRecord.settings.SetLibraryId(choice.shape);
    state.attachmentRecord.settings.SetBracketNr(choice.size);
}

// Lists and links the attachment, recorded into the set.
void ListAttachment(Geometry& model, GeometryObject& tooth, GeometryObject* attachment, History::HistorySet* set)
{
    // Clearing first leaves the model as the one observer, whatever was registered on the object
    // before.
    attachment->ClearObservers();
    attachment->AddObserver(&model);
    model.objects.push_back(attachment);
    tooth.GetLinkedObjects().push_back(attachment);
    // The command is built last, when the model and the tooth already hold the attachment.
    set->Add(new HistoryCommandAttachment(set, &model, attachment, &tooth));
}

// Takes the attachment out of the model and off its tooth, recorded into the
// set, which holds it from then on.
void UnlistAttachment(Geometry& model, GeometryObject& tooth, GeometryObject* attachment, History::HistorySet* set)
{
    std::vector<GeometryObject*>& objects = model.objects;
    std::vector<GeometryObject*>& linked = tooth.GetLinkedObjects();
    // Erase with remove takes out every occurrence and does nothing when the attachment is not in
    // the list.
    objects.erase(std::remove(objects.begin(), objects.end(), attachment), objects.end());
    linked.erase(std::remove(linked.begin(), linked.end(), attachment), linked.end());
    attachment->ClearObservers();
    // The trailing false, absent in ListAttachment, marks this command as the removal.
    set->Add(new HistoryCommandAttachment(set, &model, attachment, &tooth, false));
    // This runs once both lists are free of the attachment, and it gets the same set so that a
    // changed selection is undone together with the removal.
    model.EnsureSelection(set);
}

// Merged vertices, normals, axes and the box centre as rotation centre.
void FinishMesh(GeometryObject& attachment)
{
    // Merging changes the vertices, so the box, normals and axes are worked out after it. The box
    // must be reset before its centre is read at the end.
    attachment.MergeDuplicateVertices();
    attachment.ResetBoundBox();
    attachment.CalculateNormals();
    attachment.CalculateAxes();
    attachment.GetState().GetCurrentRotationCentre() = attachment.GetBoundBox().GetCenter();
}

// Tells whether the tooth still has the alpha that a kind 2 attachment gives it. The comparison
// has a tolerance because alpha is a float: 0.40005 passes, 0.41 does not.
bool IsRecessedTransparency(const GeometryObject& tooth)
{
    return std::fabs(tooth.GetState().color.a - kRecessedToothAlpha) < 1e-4f;
}

// The new attachment where a bracket of the start library sits on the tooth,
// centred mesio-distally, then fitted; one undo step. False without the
// tooth's bracket record.
bool PlaceAttachment(Geometry& model, GeometryObject* tooth, GeometryObject* attachment)
{
    const Brackets::Bracket* toothRecord = model.GetBracketOfType(tooth->GetTypeCode());
    if (toothRecord == nullptr)
        return false;
    GeometryObjectState& state = attachment->GetState();
    // A copy, not a reference: the attachment's record is overwritten further down, and the user's
    // library, size, side and freedom are taken back from here.
    const Brackets::Bracket chosen = state.attachmentRecord;
    // The start position is worked out on a copy, so the tooth's own bracket record stays as it
    // is.
    Brackets::Bracket start(*toothRecord);
    start.owner = &model;
    start.storedLingual = chosen.storedLingual;
    // A working copy: nothing of it goes into the history.
    start.settings.SetUsed(true);
    start.settings.bracketNr = toothRecord->settings.bracketNr;
    // The null set keeps this step out of the history. The steps after it build on the library
    // chosen here, so the angulation, centring and edge distance belong to the start library and
    // not to the chosen shape.
    start.SetLibrary(kAttachmentStartLibrary, tooth, false, nullptr);
    start.ResetAngulation();
    start.CentreParam2();
    start.PlaceAtDistance(tooth, start.GetDistansToEdge(), false, nullptr, true);
    start.Place(tooth, true, true);

    // The whole record is taken over for its placement, then the four chosen values are put back.
    // Without that the attachment would keep the start library's shape.
    state.attachmentRecord = start;
    state.attachmentRecord.settings.SetLibraryId(chosen.settings.libraryId);
    state.attachmentRecord.settings.SetBracketNr(chosen.settings.bracketNr);
    state.attachmentRecord.storedLingual = chosen.storedLingual;
    state.attachmentRecord.independent = chosen.independent;
    // No copy of the tooth's record, since that would discard the one just assembled; the
    // resulting frame is stored, and the rocking is done.
    model.PlaceAttachmentOnTooth(tooth, attachment, false, true, false);

    attachment->ClearGroupId();
    // Code and name are worked out while the tooth's links do not yet include the new attachment.
    const int32_t code = Geometry::NextAttachmentTypeCode(*tooth);
    const std::wstring name = Geometry::NextAttachmentName(*tooth);
    tooth->CalculateAxes();
    attachment->SetNameNoHistory(name);
    attachment->SetReferenceObject(code, tooth);
    FinishMesh(*attachment);

    auto set = std::make_unique<History::HistorySet>();
    ListAttachment(model, *tooth, attachment, set.get());
    // The unique_ptr owns the set until here; release hands it over to the history manager.
    History::HistoryManager::Instance().AddSet(set.release());
    // An attachment of a disabled kind is added but not selected.
    if (!model.IsAttachmentKindDisabled(state.attachmentKind))
        model.SelectItemById(code);
    model.PlaceAttachmentOnTooth(tooth, attachment, false, true, false);
    // A drag without movement. Begin clears the moved flag, so End does not fit again; it only
    // leaves the picked handle and the drag flags cleared. Both calls work on the selected object,
    // which is why the selection comes first.
    model.BeginAttachmentDrag(Math::Matrix(), Math::Point());
    model.EndAttachmentDrag();
    return true;
}

} // namespace

// Runs from the checks through the dialog to the placed attachment. Until PlaceAttachment lists
// the object, each exit leaves model and history untouched. True means that an attachment was
// added.
bool Geometry::AddAttachment(GeometryObject* tooth)
{
    if (tooth == nullptr || display.bracketsShown == 0)
        return false;
    // Eight linked objects still pass, which allows a ninth; with nine the user gets the error
    // before any dialog opens.
    if (tooth->GetLinkedObjects().size() > kMaximumLinkedObjects) {
        GetUserPrompts().ShowError(
            Translate(QT_TRANSLATE_NOOP("Geometry", "Error")),
            Translate(QT_TRANSLATE_NOOP("Geometry", "Maximum number of attachments has beed reached for "))
                + tooth->GetName());
        return false;
    }
    AttachmentChoice choice;
    if (!GetUserPrompts().ChooseAttachment(false, choice))
        return false;
    GeometryObject* attachment = CreateAttachmentObject(choice.shape, choice.size);
    if (attachment == nullptr)
        return false;
    // The choice must be in the record before PlaceAttachment, which reads library, size and side
    // from there.
    TakeChoice(*attachment, choice);
    // The colour belongs to the attachment's own step of being added.
    attachment->SetColorSilent(KindColour(attachment->GetState().attachmentKind));
    // The one failure return of PlaceAttachment comes before the object is listed or recorded, so
    // it still belongs to this method and is deleted here.
    if (!PlaceAttachment(*this, tooth, attachment)) {
        delete attachment;
        return false;
    }
    ComponentsChanged();
    ObjectsRepaint();
    Modified();
    return true;
}

// Deletes the attachment, replaces it by a new object, or leaves it alone when the dialog returns
// the same values. The last case also returns true; false means an unusable attachment, a
// cancelled dialog or a replacement that could not be created.
bool Geometry::EditAttachment(GeometryObject* attachment)
{
    if (attachment == nullptr)
        return false;
    GeometryObject* tooth = attachment->GetReferenceObject();
    const GeometryObjectState& state = attachment->GetState();
    const Brackets::Bracket& record = state.attachmentRecord;
    AttachmentChoice before;
    // The reverse of TakeChoice: kind 3 becomes type 2, and kind 0 becomes -1, which the check
    // below rejects.
    before.type = state.attachmentKind - 1;
    before.shape = record.settings.libraryId;
    before.size = record.settings.bracketNr;
    before.lingual = record.storedLingual;
    before.freeMovement = record.independent;
    if (tooth == nullptr || before.type < 0 || before.type > 2 || before.shape < 1 || before.size < 1)
        return false;
    AttachmentChoice choice = before;
    if (!GetUserPrompts().ChooseAttachment(true, choice))
        return false;

    if (choice.deleteRequested) {
        auto set = std::make_unique<History::HistorySet>();
        // Opacity is restored only if the tooth still has the recessed alpha, so a transparency
        // set to another value survives the deletion.
        if (state.attachmentKind == 2 && IsRecessedTransparency(*tooth))
            tooth->SetTransparency(1.0f, set.get());
        UnlistAttachment(*this, *tooth, attachment, set.get());
        History::HistoryManager::Instance().AddSet(set.release());
    } else if (choice.type != before.type || choice.shape != before.shape || choice.size != before.size ||
               choice.lingual != before.lingual || choice.freeMovement != before.freeMovement) {
        const std::wstring name = attachment->GetName();
        // Record, matrix, name and code are copied out of the old object so that the replacement
        // can take its place under the same code.
        const Brackets::Bracket keptRecord = record;
        const Math::Matrix matrix = attachment->GetMatrix();
        const int32_t code = attachment->GetTypeCode();
        const int32_t oldKind = state.attachmentKind;
        GeometryObject* replacement = CreateAttachmentObject(choice.shape, choice.size);
        // Nothing has been unlisted yet, so giving up here leaves the old attachment in place.
        if (replacement == nullptr)
            return false;
        auto set = std::make_unique<History::HistorySet>();
        UnlistAttachment(*this, *tooth, attachment, set.get());
        replacement->SetNameNoHistory(name);
        // The kept record brings the old placement. TakeChoice has to follow it, or the old
        // library, size and side would overwrite the new choice.
        replacement->GetState().attachmentRecord = keptRecord;
        TakeChoice(*replacement, choice);
        replacement->SetColorSilent(KindColour(replacement->GetState().attachmentKind));
        replacement->SetReferenceObject(code, tooth);
        replacement->SetMatrix(matrix);
        ListAttachment(*this, *tooth, replacement, set.get());
        FinishMesh(*replacement);
        // Unlisting may have moved the selection, so the replacement is selected by its code; the
        // drag calls below depend on it.
        SetCurrentObjectId(code, true, set.get());
        const int32_t newKind = replacement->GetState().attachmentKind;
        // The tooth changes only when the edit enters or leaves kind 2: from 1 to 3 its alpha is
        // not touched.
        if (oldKind == 2 && newKind != 2)
            tooth->SetTransparency(1.0f, set.get());
        else if (oldKind != 2 && newKind == 2)
            tooth->SetTransparency(kRecessedToothAlpha, set.get());
        // A freely movable attachment keeps the old position; any other is fitted again, because a
        // new shape touches the tooth at other points.
        if (!choice.freeMovement)
            PlaceAttachmentOnTooth(tooth, replacement, false, true, false);
        BeginAttachmentDrag(Math::Matrix(), Math::Point());
        EndAttachmentDrag();
        // Removal, addition, selection and transparency share one set, so a single undo brings the
        // old attachment back.
        History::HistoryManager::Instance().AddSet(set.release());
    }
    ComponentsChanged();
    Repaint();
    ObjectsRepaint();
    return true;
}

} // namespace Geometry
} // namespace Vreo
