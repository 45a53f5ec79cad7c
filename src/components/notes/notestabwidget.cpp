/*
 * Shows a study's notes, its attachments and the text files beside it, and lets the user edit,
 * print and export them. ReadNotes stores the study and Rebuild fills the lists, now or from the
 * event loop. Each note row keeps its position in Collection(), and the handlers turn the current
 * row back into a note by calling Collection() again, so list and collection must be built under
 * the same filter. Changes go to the note or its model, after which the study is asked to update
 * its components.
 */
#include "components/notes/notestabwidget.h"

#include "applicationsettings/settings.h"
#include "components/dialogs/whereaddresources.h"
#include "components/notes/noteinfodialog.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "jobs/fittedtext.h"
#include "studies/study.h"
#include "utils/companionfile.h"
#include "utils/fileutils.h"
#include "utils/log.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QUrl>
#include <QVBoxLayout>

#include <list>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;
namespace FileUtils = Utils::FileUtils;

namespace {

// 256 is Qt::UserRole, the first role free for application data. It holds the note's index in
// Collection(), which can differ from the row once the list is sorted.
constexpr int kPositionRole = 256;

QString Resource(const char* name)
{
    return QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(L"")) + QString::fromLatin1(name);
}

QToolBar* MakeToolBar(QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    const int edge = Settings::GetToolbarIconSize();
    bar->setIconSize(QSize(edge, edge));
    return bar;
}

ListWidget* MakeList(QWidget* parent)
{
    auto* list = new ListWidget(parent);
    // Makes Qt emit customContextMenuRequested, which the constructor connects to the slots that
    // open the menus.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    return list;
}

QGroupBox* MakeGroup(QWidget* parent, QWidget* content)
{
    auto* group = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(5, 5, 5, 5);
    // Moves the content from its first parent into the group, which owns it from then on.
    layout->addWidget(content);
    return group;
}

// The note colour as three bytes: each channel times 255, truncated, low 8 bits.
QColor Bytes(const Notes::RegionNote& note)
{
    return QColor(note.color.GetRed255() & 255, note.color.GetGreen255() & 255, note.color.GetBlue255() & 255);
}

// Way back from Bytes for a colour picked in a dialog: a channel of 51 becomes 0.2. Alpha is set
// to 1 whatever the picked colour carried.
Math::Color FromBytes(const QColor& color)
{
    return Math::Color(static_cast<float>(color.red()) / 255.0f, static_cast<float>(color.green()) / 255.0f,
                       static_cast<float>(color.blue()) / 255.0f, 1.0f);
}

// Runs the note dialog the way both callers do: no parent, modal, on top.
void PrepareDialog(NoteInfoDialog& dialog)
{
    // Replaces the whole flag set and does not add to it. It belongs before exec, because changing
    // the flags of a visible widget hides it.
    dialog.setWindowFlags(Qt::WindowStaysOnTopHint);
    // Turns the window modality set by the dialog's constructor into application modality. Without
    // a parent, a window-modal dialog would have no window to block.
    dialog.setModal(true);
}

// A line of 124 dashes between blank lines. AllNotesText puts it after each note, the last one
// included.
QString Separator() { return QStringLiteral("\n\n") + QString(124, QLatin1Char('-')) + QStringLiteral("\n\n"); }

// A list refilled while shown lays its items out at once, for the paint the
// change brings, rather than from a timer that then paints it again.
void LayOutItemsIfShown(QListWidget* list)
{
    if (list->isVisible())
        list->doItemsLayout();
}

} // namespace

NotesTabWidget::NotesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags)
{
    setObjectName(QStringLiteral("Notes"));
    setMinimumSize(150, 100);
    // Has to come before the tool bars, which take the action pointers, and before Retranslate,
    // which sets their texts.
    CreateActions();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBox = new QToolBox(this);
    layout->addWidget(m_toolBox, 5000);

    m_generalPage = new QWidget(m_toolBox);
    auto* general = new QVBoxLayout(m_generalPage);
    general->setContentsMargins(0, 0, 0, 0);
    m_doctorNote = new QTextEdit(m_generalPage);
    m_doctorNote->setReadOnly(true);
    m_doctorNote->setMaximumHeight(150);
    m_fileList = new ListWidget(m_generalPage);
    m_fileList->setMaximumHeight(150);
    m_noteContent = new QTextEdit(m_generalPage);
    m_noteContent->setReadOnly(true);
    m_doctorGroup = MakeGroup(m_generalPage, m_doctorNote);
    m_filesGroup = MakeGroup(m_generalPage, m_fileList);
    m_contentGroup = MakeGroup(m_generalPage, m_noteContent);
    general->addWidget(m_doctorGroup);
    general->addWidget(m_filesGroup);
    general->addWidget(m_contentGroup);
    // Page 0; the user notes become page 1. Retranslate names the pages by these numbers, so the
    // order of the two addItem calls matters. The empty titles are filled in there too.
    m_toolBox->addItem(m_generalPage, QString());

    m_userPage = new QWidget(m_toolBox);
    auto* user = new QVBoxLayout(m_userPage);
    user->setContentsMargins(0, 0, 0, 0);
    m_notesToolBar = MakeToolBar(m_userPage);
    m_notesToolBar->addActions(
        {AddNoteAction, PrintSelectedNoteAction, PrintAllNotesAction, SaveSelectedNoteAction, SaveAllNotesAction});
    m_activeOnly = new QCheckBox(m_userPage);
    m_notesList = MakeList(m_userPage);
    m_attachementsLabel = new QLabel(m_userPage);
    m_attachementsToolBar = MakeToolBar(m_userPage);
    m_attachementsToolBar->addAction(AddAtachementAction);
    m_attachementsList = MakeList(m_userPage);
    user->addWidget(m_notesToolBar);
    user->addWidget(m_activeOnly);
    user->addWidget(m_notesList);
    user->addWidget(m_attachementsLabel);
    user->addWidget(m_attachementsToolBar);
    user->addWidget(m_attachementsList);
    m_toolBox->addItem(m_userPage, QString());
    m_toolBox->setCurrentIndex(1);

    // Fires when the user toggles the check box of a row. Rebuild blocks the signals of this list
    // while it refills it.
    connect(m_notesList, &QListWidget::itemChanged, this, &NotesTabWidget::ItemChanged);
    connect(m_notesList, &QListWidget::currentRowChanged, this, &NotesTabWidget::RowChanged);
    connect(m_notesList, &QWidget::customContextMenuRequested, this, &NotesTabWidget::customContextMenuRequestedSlot);
    connect(m_notesList, &QListWidget::itemDoubleClicked, this, &NotesTabWidget::ItemDoubleClickedSlot);
    connect(m_attachementsList, &QListWidget::itemDoubleClicked, this, &NotesTabWidget::AttachementDoubleClickedSlot);
    connect(m_attachementsList, &QWidget::customContextMenuRequested, this,
            &NotesTabWidget::secondListCustomContextMenuRequestedSlot);
    connect(m_activeOnly, &QCheckBox::stateChanged, this, &NotesTabWidget::stateChangedTriggered);
    connect(m_fileList, &QListWidget::currentRowChanged, this, &NotesTabWidget::FileListCurrentRowChangedSlot);

    // The handlers reach the file dialogs and the shell only through these three members. Both
    // dialogs return an empty string when the user cancels, and the handlers test for that.
    m_openFile = [](QWidget* owner, const QString& caption, const QString& path, const QString& filter) {
        return QFileDialog::getOpenFileName(owner, caption, path, filter);
    };
    m_saveFile = [](QWidget* owner, const QString& caption, const QString& path, const QString& filter) {
        return QFileDialog::getSaveFileName(owner, caption, path, filter);
    };
    m_shellOpen = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    m_tabVisible = false;
    // Last, since it writes to the pages, groups, labels and actions created above.
    Retranslate();
}

// Creates an action owned by this widget and wired to the slot. A null icon name leaves it without
// an icon, as for the entries used only in the context menu; the text comes later from
// Retranslate.
QAction* NotesTabWidget::MakeAction(void (NotesTabWidget::*slot)(), const char* icon)
{
    auto* action = new QAction(this);
    if (icon != nullptr)
        action->setIcon(CreateIcon(Resource(icon)));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void NotesTabWidget::CreateActions()
{
    ChangeColorAction = MakeAction(&NotesTabWidget::ChangeColorActionTriggered, nullptr);
    ChangeNoteAction = MakeAction(&NotesTabWidget::ChangeNoteActionTriggered, nullptr);
    AddNoteAction = MakeAction(&NotesTabWidget::AddNoteActionTriggered, "toolbar/addnote.png");
    AddRegionAction = MakeAction(&NotesTabWidget::AddRegionActionTriggered, nullptr);
    ClearRegionAction = MakeAction(&NotesTabWidget::ClearRegionActionTriggered, nullptr);
    RemoveNoteAction = MakeAction(&NotesTabWidget::RemoveNoteActionTriggered, nullptr);
    PrintSelectedNoteAction =
        MakeAction(&NotesTabWidget::PrintSelectedNoteActionTriggered, "toolbar/printselectednote.png");
    // Nothing is selected yet. RowChanged enables this action and the one that saves the selected
    // note as soon as the list has a current row.
    PrintSelectedNoteAction->setEnabled(false);
    PrintAllNotesAction = MakeAction(&NotesTabWidget::PrintAllNotesActionTriggered, "toolbar/printallnotes.png");
    AddAtachementAction = MakeAction(&NotesTabWidget::AddAtachementActionTriggered, "toolbar/addnote.png");
    RemoveAttachementAction =
        MakeAction(&NotesTabWidget::RemoveAttachementActionTriggered, "toolbar/remove-attachement.png");
    SaveSelectedNoteAction = MakeAction(&NotesTabWidget::SaveSelectedNoteActionTriggered, "toolbar/save.png");
    SaveSelectedNoteAction->setEnabled(false);
    SaveAllNotesAction = MakeAction(&NotesTabWidget::SaveAllNotesActionTriggered, "toolbar/save-all.png");
}

// Holds every text that stays on screen, so that changeEvent can run it again after a language
// change. Dialog captions and messages are translated when they are opened and need no entry here.
void NotesTabWidget::Retranslate()
{
    m_toolBox->setItemText(0, tr("General"));
    m_toolBox->setItemText(1, tr("User notes"));
    m_doctorGroup->setTitle(tr("Doctor note"));
    m_filesGroup->setTitle(tr("Notes from model directory"));
    m_contentGroup->setTitle(tr("Note content"));
    ChangeColorAction->setText(tr("Change color"));
    ChangeNoteAction->setText(tr("Change note"));
    AddNoteAction->setText(tr("Add note"));
    AddRegionAction->setText(tr("Add note region"));
    ClearRegionAction->setText(tr("Clear note region"));
    RemoveNoteAction->setText(tr("Remove note"));
    PrintSelectedNoteAction->setText(tr("Print selected note"));
    PrintAllNotesAction->setText(tr("Print all notes"));
    AddAtachementAction->setText(tr("Add attachement"));
    RemoveAttachementAction->setText(tr("Remove attachement"));
    SaveSelectedNoteAction->setText(tr("Save selected note"));
    SaveAllNotesAction->setText(tr("Save all notes"));
    m_activeOnly->setText(tr("Show notes only from active model"));
    m_attachementsLabel->setText(tr("Attachements"));
}

void NotesTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TabVisibility::changeEvent(event);
}

void NotesTabWidget::ShowInStudy(Studies::Study* study, bool shown)
{
    if (study != nullptr)
        study->ShowNotes(shown);
}

void NotesTabWidget::visibilityChangedSlot(bool visible)
{
    m_tabVisible = visible;
    ShowInStudy(m_study, visible);
}

// Builds the text of a list row: the time stamp, then at most six lines of the note, each cut to
// 30 characters. Rebuild sorts by this text, so the stamp has to stay in front.
QString NotesTabWidget::NoteLabel(const Notes::RegionNote& note)
{
    // Zero padding and the order from year to second make text order equal time order:
    // "2024-03-05" sorts before "2024-11-02", which would fail with an unpadded month.
    QString label = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", note.year, note.month, note.day, note.hour,
                                      note.minute, note.second);
    const QStringList lines = QString::fromStdWString(note.text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Index 6 is the seventh line, so a note of exactly six lines is shown without the marker.
        if (i == 6) {
            label += QStringLiteral("\n[...]");
            break;
        }
        if (i > 0)
            label += QLatin1Char('\n');
        const QString& line = lines[i];
        // A line of 45 characters shows its first 30 and three dots; one of 29 stays whole.
        label += line.size() >= 30 ? line.left(30) + QStringLiteral("...") : line;
    }
    return label;
}

// Text of one note for printing and export. The date is not padded here, so 5 March 2024 reads
// 2024/3/5, and the body is the wrapped text, not the raw one used in the list.
QString NotesTabWidget::NoteBlock(const Notes::RegionNote& note)
{
    return QStringLiteral("%1/%2/%3\n\n").arg(note.year).arg(note.month).arg(note.day) +
           QString::fromStdWString(note.GetWrappedText());
}

QString NotesTabWidget::AllNotesText(const std::vector<Notes::RegionNote*>& notes)
{
    QString text;
    for (const Notes::RegionNote* note : notes)
        text += NoteBlock(*note) + Separator();
    return text;
}

// The one source of notes for the list, the handlers, printing and export. The result depends on
// the check box, so positions stored in the rows hold only until the box or the set of notes
// changes; stateChangedTriggered rebuilds the list for that reason.
std::vector<Notes::RegionNote*> NotesTabWidget::Collection() const
{
    return Notes::GetRegionNotes(m_study, m_activeOnly->isChecked(), false);
}

// Looks the note up afresh instead of keeping a pointer in the row, which could outlive the note.
// Returns null without a study, without a current row, or when the stored position no longer fits
// the collection; callers must check for that.
Notes::RegionNote* NotesTabWidget::SelectedNote() const
{
    QListWidgetItem* item = m_notesList->currentItem();
    if (m_study == nullptr || item == nullptr)
        return nullptr;
    const int position = item->data(kPositionRole).toInt();
    const std::vector<Notes::RegionNote*> notes = Collection();
    if (position < 0 || position >= static_cast<int>(notes.size()))
        return nullptr;
    return notes[static_cast<size_t>(position)];
}

// Called once the note dialog has closed, after Cancel as well, and after a note was removed.
void NotesTabWidget::Refresh()
{
    if (m_study == nullptr)
        return;
    m_study->LayersSliceChanged();
    m_study->UpdateComponents();
}

// Entry point for a new study, a changed one or none at all. The former study is passed on so that
// Rebuild can tell a refresh from a change of study.
void NotesTabWidget::ReadNotes(Studies::Study* study)
{
    Studies::Study* previous = m_study;
    m_study = study;
    if (m_inItemChanged) {
        // The row that signalled is still in use: rebuild from the event loop.
        if (!m_rebuildQueued) {
            m_rebuildQueued = true;
            // Captures the study of the first queued call. Further calls before the timer fires
            // only replace m_study, so a single rebuild compares the newest study with the one
            // shown before. With this widget as context, the call is dropped if the widget is
            // destroyed first.
            QTimer::singleShot(0, this, [this, previous]() {
                m_rebuildQueued = false;
                Rebuild(previous);
            });
        }
        return;
    }
    Rebuild(previous);
}

// Refills the lists from m_study. The previous study is only compared by address and never read,
// so it may already be gone when a queued rebuild runs.
void NotesTabWidget::Rebuild(Studies::Study* previous)
{
    Studies::Study* study = m_study;
    if (study == nullptr) {
        m_notesList->setEnabled(false);
        m_fileList->clear();
        m_noteContent->clear();
        m_doctorNote->clear();
        return;
    }
    Geometry::Geometry* model = study->GetCurrentGeometry();
    if (model == nullptr) {
        m_attachementsList->setEnabled(false);
        m_notesList->setEnabled(false);
        m_fileList->clear();
        m_attachementsList->clear();
        m_noteContent->clear();
        m_doctorNote->clear();
        return;
    }
    m_notesList->setEnabled(true);
    m_attachementsList->setEnabled(true);
    {
        // Keeps ItemChanged and RowChanged from being called while the rows are half built. The
        // block ends with this scope, so RowChanged has to be called by hand afterwards.
        const QSignalBlocker blocker(m_notesList);
        m_notesList->clear();
        const std::vector<Notes::RegionNote*> notes = Collection();
        for (size_t p = 0; p < notes.size(); ++p) {
            const Notes::RegionNote& note = *notes[p];
            QPixmap pixmap(64, 64);
            pixmap.fill(Qt::black);
            // Filling 62 of 64 pixels leaves a black frame one pixel wide. The temporary painter
            // ends with this statement, before the pixmap is put into the icon.
            QPainter(&pixmap).fillRect(1, 1, 62, 62, Bytes(note));
            auto* item = new QListWidgetItem(QIcon(pixmap), NoteLabel(note));
            // Stored before sorting, while p still equals the index in Collection(). SelectedNote
            // and ItemChanged depend on it.
            item->setData(kPositionRole, static_cast<int>(p));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(note.shown ? Qt::Checked : Qt::Unchecked);
            m_notesList->addItem(item);
        }
        // Sorts by label, which puts the oldest note first. From here on a row number says nothing
        // about the position of its note.
        m_notesList->sortItems(Qt::AscendingOrder);
        PrintAllNotesAction->setEnabled(!notes.empty());
        SaveAllNotesAction->setEnabled(!notes.empty());
    }
    RowChanged(m_notesList->currentRow());
    // Attachments keep the order of model->documents and are not sorted, because opening and
    // removing use the row directly as an index.
    m_attachementsList->clear();
    for (const Notes::GeometryAttachementFile& file : model->documents)
        m_attachementsList->addItem(QString::fromStdWString(file.fileName));
    LayOutItemsIfShown(m_notesList);
    LayOutItemsIfShown(m_attachementsList);

    // A refresh of the same study ends here: the folder is not listed again, and the chosen text
    // file stays selected and on display.
    if (study == previous)
        return;
    m_fileList->clear();
    const std::wstring folder = FileUtils::AppendPathSeparator(FileUtils::GetDirectory(study->GetStudyFileName()));
    std::list<std::wstring> names;
    // With an empty folder the name list stays empty, and no file is offered.
    if (!folder.empty())
        FileUtils::ListFiles(names, folder, L"*.txt", true, false);
    // Ignores case, so "b.txt" comes between "A.txt" and "C.txt"; comparing the raw strings would
    // put all capitals first.
    names.sort([](const std::wstring& a, const std::wstring& b) {
        return QString::fromStdWString(a).compare(QString::fromStdWString(b), Qt::CaseInsensitive) < 0;
    });
    for (const std::wstring& name : names)
        m_fileList->addItem(QString::fromStdWString(name));
    // Selecting the row also loads the file, because the signal runs
    // FileListCurrentRowChangedSlot.
    if (m_fileList->count() > 0)
        m_fileList->setCurrentRow(0);
    LayOutItemsIfShown(m_fileList);
    m_doctorNote->setPlainText(QString::fromStdWString(model->studyFields.noteText));
}

void NotesTabWidget::FileListCurrentRowChangedSlot(int row)
{
    // Row -1 arrives when the list loses its current row, for example on being cleared.
    if (m_study == nullptr || row < 0 || row >= m_fileList->count())
        return;
    const std::wstring folder = FileUtils::AppendPathSeparator(FileUtils::GetDirectory(m_study->GetStudyFileName()));
    // A text file beside the study: a note of a few pages.
    Utils::CompanionFile file(folder + m_fileList->item(row)->text().toStdWString(), kNoteFileBytes);
    QByteArray bytes;
    if (!file.Open() || !file.ReadAll(bytes)) {
        if (file.Failed())
            Log("%s", file.Warning("Can't read note file").c_str());
        // Removes the text of the file selected before, which would otherwise appear under the new
        // name.
        m_noteContent->clear();
        return;
    }
    bytes.replace("\r\n", "\n");
    QTextStream stream(bytes);
    // Bytes are read in the system encoding unless a UTF-16 or UTF-32 byte order mark says
    // otherwise. SaveText writes in the system encoding without a mark, so its files are read back
    // the same way.
    stream.setCodec("System");
    stream.setAutoDetectUnicode(true);
    m_noteContent->setPlainText(stream.readAll());
}

void NotesTabWidget::AddNoteActionTriggered()
{
    if (m_study == nullptr)
        return;
    Geometry::Geometry* target = nullptr;
    // With model 0 current there is no choice to make. For any other current model the user
    // decides between model 0 and the current one, and cancelling that question ends the whole
    // action.
    if (m_study->GetCurrentGeometryIndex() == 0) {
        target = m_study->GetGeometry(0);
    } else {
        WhereAddResources where(m_study, nullptr);
        if (where.exec() == 0)
            return;
        target = where.GetChoice() == 0 ? m_study->GetGeometry(0) : m_study->GetCurrentGeometry();
    }
    if (target == nullptr)
        return;
    NoteInfoDialog dialog;
    PrepareDialog(dialog);
    // A new note starts with the model's description as its header. On OK the edited header goes
    // both to the note and back to the model as its description, so the next note starts from it.
    dialog.SetTexts(QString::fromStdWString(target->GetGeometryDescription()), QString());
    if (dialog.exec() == QDialog::Accepted) {
        const QColor color = dialog.GetColor();
        const size_t before = target->regions.size();
        // Without a chosen colour the flag is false and opaque white is passed along. The number
        // of regions is taken before this call because the returned key alone does not show
        // whether a note was added.
        const uint8_t key = target->AddRegionNote(dialog.GetText().toStdWString(), dialog.GetYear(),
                                                  dialog.GetMonth(), dialog.GetDay(), color.isValid(),
                                                  color.isValid() ? FromBytes(color) : Math::Color(1, 1, 1, 1));
        // All keys taken: nothing was added, so no note gets the header.
        Notes::RegionNote* note = target->regions.size() > before ? target->GetRegion(key) : nullptr;
        if (note != nullptr) {
            const std::wstring header = dialog.GetHeader().toStdWString();
            // SetText is given the header here; the body went in through AddRegionNote.
            note->SetText(header);
            target->SetGeometryDescription(header);
        }
    }
    Refresh();
}

void NotesTabWidget::ChangeNoteActionTriggered()
{
    Notes::RegionNote* note = SelectedNote();
    if (note == nullptr)
        return;
    NoteInfoDialog dialog;
    PrepareDialog(dialog);
    dialog.SetTexts(QString::fromStdWString(note->header), QString::fromStdWString(note->text));
    dialog.SetDate(note->year, note->month, note->day);
    // Compared as whole bytes, so only an exact match selects a fixed swatch: (255, 0, 0) checks
    // choice 1, while (254, 0, 0) goes to the custom swatch.
    const QColor bytes = Bytes(*note);
    const QColor fixed[] = {QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),
                            QColor(255, 255, 0), QColor(255, 0, 255), QColor(0, 255, 255)};
    // Entry i must be the slot of fixed[i], in the order of the dialog's own swatches.
    void (NoteInfoDialog::*choose[])() = {&NoteInfoDialog::Color1, &NoteInfoDialog::Color2, &NoteInfoDialog::Color3,
                                          &NoteInfoDialog::Color4, &NoteInfoDialog::Color5, &NoteInfoDialog::Color6};
    bool found = false;
    for (int i = 0; i < 6 && !found; ++i) {
        if (bytes == fixed[i]) {
            (dialog.*choose[i])();
            found = true;
        }
    }
    if (!found) {
        // Loads the note's colour into swatch 7 and checks it, so that pressing OK without
        // touching the colours gives the same colour back.
        dialog.SetCustomColor(bytes.red(), bytes.green(), bytes.blue());
        dialog.Color7();
    }
    if (dialog.exec() == QDialog::Accepted) {
        const QColor color = dialog.GetColor();
        const std::wstring text = dialog.GetText().toStdWString();
        if (color.isValid())
            note->SetTextDateAndColor(text, dialog.GetYear(), dialog.GetMonth(), dialog.GetDay(), FromBytes(color));
        else
            note->SetTextAndDate(text, dialog.GetYear(), dialog.GetMonth(), dialog.GetDay());
        const std::wstring header = dialog.GetHeader().toStdWString();
        // Has to be worked out before SetText, which is handed the new header; a later comparison
        // could find no difference.
        const bool headerChanged = header != note->header;
        note->SetText(header);
        // The header has no undo step, but the study must still be saved.
        if (headerChanged && note->owner != nullptr)
            note->owner->Modified();
    }
    Refresh();
}

void NotesTabWidget::ChangeColorActionTriggered()
{
    Notes::RegionNote* note = SelectedNote();
    if (note == nullptr)
        return;
    // Cancelling gives an invalid colour, and the note then keeps its own.
    const QColor color = QColorDialog::getColor(Bytes(*note), this, QString());
    if (color.isValid())
        note->SetColor(FromBytes(color));
    // m_study cannot be null at this point, since SelectedNote returns a note only when there is a
    // study.
    m_study->UpdateComponents();
}

void NotesTabWidget::AddRegionActionTriggered()
{
    if (m_study == nullptr || m_study->GetCurrentGeometry() == nullptr)
        return;
    Notes::RegionNote* note = SelectedNote();
    // The region goes to the model that owns the note, which need not be the current one when the
    // list is not limited to the active model.
    if (note != nullptr && note->owner != nullptr)
        note->owner->AddNoteRegion(note->key);
}

void NotesTabWidget::ClearRegionActionTriggered()
{
    if (m_study == nullptr || m_study->GetCurrentGeometry() == nullptr)
        return;
    Notes::RegionNote* note = SelectedNote();
    if (note != nullptr && note->owner != nullptr)
        note->owner->ClearNoteRegion(note->key);
}

void NotesTabWidget::RemoveNoteActionTriggered()
{
    Notes::RegionNote* note = SelectedNote();
    if (note == nullptr || note->owner == nullptr)
        return;
    // The note is not used after this call, as removing it may end its life. Its key is passed
    // along with the study; the list follows through Refresh.
    note->owner->RemoveRegionNote(note->key, m_study);
    Refresh();
}

void NotesTabWidget::ItemDoubleClickedSlot() { ChangeNoteActionTriggered(); }

// Carries the check box of a row over to the visibility of its note. The position comes from the
// item itself, because the changed row need not be the current one.
void NotesTabWidget::ItemChanged(QListWidgetItem* item)
{
    if (m_study == nullptr || item == nullptr)
        return;
    const int position = item->data(kPositionRole).toInt();
    const std::vector<Notes::RegionNote*> notes = Collection();
    if (position < 0 || position >= static_cast<int>(notes.size()) || notes[static_cast<size_t>(position)] == nullptr)
        return;
    // SetVisible may lead back to ReadNotes. An immediate rebuild would delete the item whose
    // signal is still being handled, so the flag makes ReadNotes queue it.
    m_inItemChanged = true;
    notes[static_cast<size_t>(position)]->SetVisible(item->checkState() == Qt::Checked);
    m_inItemChanged = false;
}

// Passing the same study makes Rebuild renew the notes and attachments but leave the list of text
// files alone.
void NotesTabWidget::stateChangedTriggered(int) { ReadNotes(m_study); }

void NotesTabWidget::RowChanged(int)
{
    // Asks the list and ignores the argument, so a direct call from Rebuild gives the right state
    // even though the signals were blocked.
    const bool selected = m_notesList->currentRow() >= 0;
    PrintSelectedNoteAction->setEnabled(selected);
    SaveSelectedNoteAction->setEnabled(selected);
}

QList<QAction*> NotesTabWidget::NotesMenuActions() const
{
    // A null entry stands for a separator, and customContextMenuRequestedSlot turns it into one.
    return {ChangeNoteAction, ChangeColorAction, nullptr, AddRegionAction, ClearRegionAction, nullptr,
            RemoveNoteAction};
}

QList<QAction*> NotesTabWidget::AttachementsMenuActions() const { return {RemoveAttachementAction}; }

void NotesTabWidget::customContextMenuRequestedSlot(const QPoint& point)
{
    if (m_study == nullptr || m_study->GetCurrentGeometry() == nullptr)
        return;
    QMenu menu(this);
    for (QAction* action : NotesMenuActions()) {
        if (action != nullptr)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    menu.exec(m_notesList->mapToGlobal(point));
}

void NotesTabWidget::secondListCustomContextMenuRequestedSlot(const QPoint& point)
{
    // The menu acts on the current attachment, so without one it does not open.
    if (m_attachementsList->count() == 0 || m_attachementsList->currentRow() < 0)
        return;
    QMenu menu(this);
    menu.addActions(AttachementsMenuActions());
    menu.exec(m_attachementsList->mapToGlobal(point));
}

void NotesTabWidget::AddAtachementActionTriggered()
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    Settings* settings = Settings::GetInstance();
    const QString path = m_openFile(this, tr("Attachement PDF"), settings->GetOpenPath(), tr("PDF files (*.pdf)"));
    settings->SetWorkingDirectory(QString::fromStdWString(FileUtils::GetDirectory(path.toStdWString())));
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    const std::wstring name = path.toStdWString();
    // Stores the name, the extension and the whole content in the model, so the attachment does
    // not depend on the chosen file afterwards.
    model->documents.emplace_back(FileUtils::GetFileName(name), FileUtils::GetFileExtension(name),
                                  std::vector<uint8_t>(bytes.begin(), bytes.end()));
    file.close();
    // An attachment is kept with the study: the study must be saved again.
    model->Modified();
    model->NotifyUpdateComponents();
}

void NotesTabWidget::AttachementDoubleClickedSlot()
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    // The row serves as the index into documents, which Rebuild lists in the same order. The range
    // check covers a list that is older than the model.
    const int row = m_attachementsList->currentRow();
    if (model == nullptr || row < 0 || row >= static_cast<int>(model->documents.size()))
        return;
    const std::vector<uint8_t>& bytes = model->documents[static_cast<size_t>(row)].bytes;
    // The stored name came with the study: only PDF content is opened, under
    // a name of our own in the temporary folder.
    static const char kMagic[] = "%PDF-";
    // Subtracting 1 leaves out the terminating zero, so five bytes are compared. The size test
    // comes first, since std::equal would read past the end of shorter content.
    if (bytes.size() < sizeof(kMagic) - 1 || !std::equal(kMagic, kMagic + sizeof(kMagic) - 1, bytes.begin()))
        return;
    const QString folder =
        QString::fromStdWString(FileUtils::AppendPathSeparator(Settings::GetTemporaryFolder()));
    QTemporaryFile file(folder + QStringLiteral("attachement-XXXXXX.pdf"));
    // The file must outlive this function, because the viewer started below reads it later on its
    // own.
    file.setAutoRemove(false);
    if (!file.open())
        return;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    const QString path = file.fileName();
    // Writes out buffered data and releases the file before another program opens it.
    file.close();
    m_shellOpen(path);
}

void NotesTabWidget::RemoveAttachementActionTriggered()
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    const auto answer =
        QMessageBox::question(this, tr("Remove attachement"),
                              tr("Do you want remove this attachement? Operation can not be undone!"),
                              QMessageBox::Yes | QMessageBox::No);
    // Read only after the answer, since the list can change while the question is open. The row
    // must then fit both the list and the documents.
    const int row = m_attachementsList->currentRow();
    if (answer == QMessageBox::Yes && m_attachementsList->count() > 0 && row >= 0 &&
        row < static_cast<int>(model->documents.size())) {
        model->documents.erase(model->documents.begin() + row);
        model->Modified();
    }
    m_study->UpdateComponents();
}

// ---- Printing and text export ----

void NotesTabWidget::PrintPreview(const QString& name, void (NotesTabWidget::*paint)(QPrinter*))
{
    // Shared by both print commands. The preview emits paintRequested whenever it needs its pages,
    // such as on opening or after a change of page setup, so the paint slot can run several times
    // and must produce the full text each time. The printer is declared before the preview that
    // uses it, and exec keeps both alive until the preview closes.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(name);
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, nullptr);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, paint);
    preview.resize(900, 600);
    preview.exec();
}

void NotesTabWidget::PrintAllNotesActionTriggered() { PrintPreview(tr("All notes"), &NotesTabWidget::paintAllNotes); }

void NotesTabWidget::PrintSelectedNoteActionTriggered()
{
    PrintPreview(tr("Selected note"), &NotesTabWidget::paintSelectedNote);
}

void NotesTabWidget::PaintText(QPrinter* printer, const QString& text)
{
    // A line wider than the page goes on in the next line.
    PrintTextLines(printer, text.split(QLatin1Char('\n')), false);
}

void NotesTabWidget::paintAllNotes(QPrinter* printer)
{
    if (printer == nullptr || m_study == nullptr || m_study->GetCurrentGeometry() == nullptr)
        return;
    // Collects the notes on each request, so the pages follow the same filter as the list but come
    // in the order of Collection(), not in that of the sorted rows.
    PaintText(printer, AllNotesText(Collection()));
}

void NotesTabWidget::paintSelectedNote(QPrinter* printer)
{
    if (printer == nullptr || m_study == nullptr || m_study->GetCurrentGeometry() == nullptr)
        return;
    if (Notes::RegionNote* note = SelectedNote())
        PaintText(printer, NoteBlock(*note));
}

// Asks for a file and writes the text to it. The study must not be null, which both callers check,
// because its file name supplies the suggestion: a study file named jaw.abc suggests jaw.txt in
// the settings' open path.
void NotesTabWidget::SaveText(const QString& text)
{
    Settings* settings = Settings::GetInstance();
    const std::wstring name =
        FileUtils::ChangeFileExtension(FileUtils::GetFileName(m_study->GetStudyFileName()), L".txt");
    const std::wstring suggested = FileUtils::AppendPathSeparator(settings->GetOpenPath().toStdWString()) + name;
    const QString path =
        m_saveFile(this, tr("Save notes as TXT"), QString::fromStdWString(suggested), tr("TXT files (*.txt)"));
    settings->SetWorkingDirectory(QString::fromStdWString(FileUtils::GetDirectory(path.toStdWString())));
    // The user cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QMessageBox::critical(nullptr, tr("Error"), tr("Unable to open selected file to write"), QMessageBox::Ok);
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("System");
    stream.setGenerateByteOrderMark(false);
    stream << text;
    // Pushes the text held by the stream into the file while it is still open; after close it
    // could no longer be written.
    stream.flush();
    file.close();
}

void NotesTabWidget::SaveAllNotesActionTriggered()
{
    if (m_study == nullptr)
        return;
    SaveText(AllNotesText(Collection()));
}

void NotesTabWidget::SaveSelectedNoteActionTriggered()
{
    if (m_study == nullptr)
        return;
    // Without a selected note no file dialog appears.
    if (Notes::RegionNote* note = SelectedNote())
        SaveText(NoteBlock(*note));
}

} // namespace Components
} // namespace Vreo
