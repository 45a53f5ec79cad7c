#pragma once

#include "components/widgets/tabvisibility.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPrinter;
class QTextEdit;
class QToolBar;
class QToolBox;

namespace Vreo {
namespace Notes {
class RegionNote;
}
namespace Studies {
class Study;
}
namespace Components {

class ListWidget;

// The notes tab: the region notes of the study shown, with coloured icons and
// check boxes, the PDF files attached to the active model, and a read-only
// page with the model's doctor note and the text files beside the study.
// It keeps no notes of its own; every command acts on the notes' models and
// ends in the study's refresh, which rebuilds the lists through ReadNotes.
class NotesTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    NotesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // The most a text file beside the study, shown in the file list, may hold.
    static constexpr int64_t kNoteFileBytes = 1 << 20;

    // Shows the study (may be null) and rebuilds the lists.
    void ReadNotes(Studies::Study* study);
    void Retranslate();

    // The label of a note's row: its date and time, then at most six lines,
    // each cut to 30 characters.
    static QString NoteLabel(const Notes::RegionNote& note);
    // The text of Save and Print: one note block, or every block of the
    // collection each followed by the separator.
    static QString NoteBlock(const Notes::RegionNote& note);
    static QString AllNotesText(const std::vector<Notes::RegionNote*>& notes);

    // Dialogs and the shell that tests replace.
    using FileDialog =
        std::function<QString(QWidget* parent, const QString& title, const QString& path, const QString& filter)>;
    using ShellOpen = std::function<void(const QString& path)>;
    void SetOpenFileDialog(const FileDialog& dialog) { m_openFile = dialog; }
    void SetSaveFileDialog(const FileDialog& dialog) { m_saveFile = dialog; }
    void SetShellOpen(const ShellOpen& open) { m_shellOpen = open; }

    Studies::Study* GetStudy() const { return m_study; }
    QToolBox* GetToolBox() const { return m_toolBox; }
    QToolBar* GetNotesToolBar() const { return m_notesToolBar; }
    QToolBar* GetAttachementsToolBar() const { return m_attachementsToolBar; }
    ListWidget* GetNotesList() const { return m_notesList; }
    ListWidget* GetAttachementsList() const { return m_attachementsList; }
    ListWidget* GetFileList() const { return m_fileList; }
    QTextEdit* GetDoctorNoteBox() const { return m_doctorNote; }
    QTextEdit* GetNoteContentBox() const { return m_noteContent; }
    QCheckBox* GetActiveModelCheckBox() const { return m_activeOnly; }
    // The actions of the two context menus, separators as null.
    QList<QAction*> NotesMenuActions() const;
    QList<QAction*> AttachementsMenuActions() const;

    QAction* ChangeColorAction = nullptr;
    QAction* ChangeNoteAction = nullptr;
    QAction* AddNoteAction = nullptr;
    QAction* AddRegionAction = nullptr;
    QAction* ClearRegionAction = nullptr;
    QAction* RemoveNoteAction = nullptr;
    QAction* PrintSelectedNoteAction = nullptr;
    QAction* PrintAllNotesAction = nullptr;
    QAction* AddAtachementAction = nullptr;
    QAction* RemoveAttachementAction = nullptr;
    QAction* SaveSelectedNoteAction = nullptr;
    QAction* SaveAllNotesAction = nullptr;

public:
    // What showing or hiding the page does to the study; the window does it
    // for a page not made yet.
    static void ShowInStudy(Studies::Study* study, bool shown);

public slots:
    void visibilityChangedSlot(bool visible) override;
    void ItemChanged(QListWidgetItem* item);
    void customContextMenuRequestedSlot(const QPoint& point);
    void ChangeColorActionTriggered();
    void ChangeNoteActionTriggered();
    void AddNoteActionTriggered();
    void AddRegionActionTriggered();
    void ClearRegionActionTriggered();
    void RemoveNoteActionTriggered();
    void ItemDoubleClickedSlot();
    void FileListCurrentRowChangedSlot(int row);
    void stateChangedTriggered(int state);
    void AddAtachementActionTriggered();
    void AttachementDoubleClickedSlot();
    void RemoveAttachementActionTriggered();
    void secondListCustomContextMenuRequestedSlot(const QPoint& point);
    void RowChanged(int row);
    void PrintSelectedNoteActionTriggered();
    void PrintAllNotesActionTriggered();
    void paintSelectedNote(QPrinter* printer);
    void paintAllNotes(QPrinter* printer);
    void SaveSelectedNoteActionTriggered();
    void SaveAllNotesActionTriggered();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    QAction* MakeAction(void (NotesTabWidget::*slot)(), const char* icon);
    void Rebuild(Studies::Study* previous);
    std::vector<Notes::RegionNote*> Collection() const;
    Notes::RegionNote* SelectedNote() const;
    void Refresh();
    void PrintPreview(const QString& name, void (NotesTabWidget::*paint)(QPrinter*));
    void PaintText(QPrinter* printer, const QString& text);
    void SaveText(const QString& text);

    Studies::Study* m_study = nullptr; // not owned
    QToolBox* m_toolBox = nullptr;
    QWidget* m_generalPage = nullptr;
    QWidget* m_userPage = nullptr;
    QGroupBox* m_doctorGroup = nullptr;
    QGroupBox* m_filesGroup = nullptr;
    QGroupBox* m_contentGroup = nullptr;
    QTextEdit* m_doctorNote = nullptr;
    ListWidget* m_fileList = nullptr;
    QTextEdit* m_noteContent = nullptr;
    QToolBar* m_notesToolBar = nullptr;
    QCheckBox* m_activeOnly = nullptr;
    ListWidget* m_notesList = nullptr;
    QLabel* m_attachementsLabel = nullptr;
    QToolBar* m_attachementsToolBar = nullptr;
    ListWidget* m_attachementsList = nullptr;
    // Inside the notes list's item-changed signal the rebuild waits for the
    // event loop, so the signalling row is not deleted under it.
    bool m_inItemChanged = false;
    bool m_rebuildQueued = false;
    FileDialog m_openFile;
    FileDialog m_saveFile;
    ShellOpen m_shellOpen;
};

} // namespace Components
} // namespace Vreo
