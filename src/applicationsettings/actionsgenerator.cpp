/*
 * Builds a widget's context-menu actions from a fixed table of texts and slot signatures.
 * Constructing the 3D objects generator runs Generate, which goes through the virtual
 * GenerateActions and calls AddAction once per table row. AddAction checks the owner's meta-object
 * for the slot, makes the action, files it in the registry and connects it. The untranslated text
 * is the key, so a lookup does not depend on the interface language.
 */
#include "applicationsettings/actionsgenerator.h"
#include "applicationsettings/objects3dtabactionsgenerator.h"

#include <QAction>
#include <QMetaObject>
#include <QObject>

namespace Vreo {
namespace ApplicationSettings {

ActionsGenerator::ActionsGenerator(QObject* owner) : m_owner(owner)
{
    // Only a starting capacity: the hash grows by itself when more actions are added.
    m_registry.reserve(8);
}

// The registry holds plain pointers and deletes nothing: the actions are children of the owner and
// go with it.
ActionsGenerator::~ActionsGenerator() = default;

void ActionsGenerator::Generate() { GenerateActions(); }

QAction* ActionsGenerator::GetAction(const QByteArray& key) const { return m_registry.value(key, nullptr); }

bool ActionsGenerator::OwnerHasSlot(const QObject* owner, const char* slot)
{
    // SLOT() puts a method code before the signature.
    if (owner == nullptr || slot == nullptr || slot[0] == '\0')
        return false;
    // The offset skips that method code, and normalizing brings the rest to the spelling the
    // meta-object uses: "1Foo( int )" is looked up as "Foo(int)".
    const QByteArray signature = QMetaObject::normalizedSignature(slot + 1);
    // Slots inherited from the owner's base classes are found too; -1 means there is none.
    return owner->metaObject()->indexOfSlot(signature.constData()) >= 0;
}

QAction* ActionsGenerator::AddAction(const QByteArray& key, const QString& text, const char* slot)
{
    // An action whose slot the owner lacks would be a dead menu entry.
    if (!OwnerHasSlot(m_owner, slot))
        return nullptr;
    auto* action = new QAction(text, m_owner);
    m_registry.insert(key, action);
    // The slot is known only as text here, so the string form of connect is needed; Qt ends the
    // connection when either object is destroyed.
    QObject::connect(action, SIGNAL(triggered()), m_owner, slot, Qt::AutoConnection);
    return action;
}

// The macro leaves each literal as it is and only marks it for the translation tools. Its context
// must stay equal to the class name that tr() uses, or the menu texts stay untranslated. Rewording
// a text also changes the key that callers pass to GetAction.
const Objects3DTabActionsGenerator::Entry Objects3DTabActionsGenerator::kEntries[] = {
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Change object name"), SLOT(ChangeObjectNameActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Change object color"), SLOT(ChangeObjectColorActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Remove object"), SLOT(RemoveObjectActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Duplicate object"), SLOT(DuplicateObjectActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Reverse object"), SLOT(ReverseObjectActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Change group name"), SLOT(ChangeGroupNameActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Change group color"), SLOT(ChangeGroupColorActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Remove group (ungroup objects)"), SLOT(RemoveGroupActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Duplicate group"), SLOT(DuplicateGroupActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Reverse group"), SLOT(ReverseGroupActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Export object"), SLOT(ExportActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Upload object"), SLOT(UploadActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Upload object with scan bodies"), SLOT(UploadWithScanBodiesActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Add inserts to object"), SLOT(AddInsertsToObjectTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Add abutments to object"), SLOT(AddAbutmentsToObjectTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Cut holes by implants"), SLOT(CutObjectByImplantsTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Cut holes by inserts"), SLOT(CutObjectByInsertsTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Show all"), SLOT(ShowAllActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Hide all"), SLOT(HideAllActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Create nerve"), SLOT(CreateNerveObjectActionTriggered())},
    {QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Properties"), SLOT(ShowObjectPropertiesActionTriggered())},
};

const int Objects3DTabActionsGenerator::kEntryCount = static_cast<int>(sizeof(kEntries) / sizeof(kEntries[0]));

// The call has to stand in this constructor: while the base constructor runs, GenerateActions is
// still pure virtual and would not reach this class.
Objects3DTabActionsGenerator::Objects3DTabActionsGenerator(QObject* owner) : ActionsGenerator(owner)
{
    // Nothing else calls Generate: the registry is full before the first GetAction.
    Generate();
}

void Objects3DTabActionsGenerator::GenerateActions()
{
    // Rows whose slot the owner lacks are passed over, so Count() can be lower than kEntryCount.
    for (const Entry& entry : kEntries)
        AddAction(entry.key, tr(entry.key), entry.slot);
}

} // namespace ApplicationSettings
} // namespace Vreo
