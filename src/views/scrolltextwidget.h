#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QMenu;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

class TextEdit;

// The notes strip of a custom-layout panel: the text of one region note,
// read-only. Its menu (a right press while the layout may be changed) sets
// what the panel shows, each change one undo step of the layout, and edits
// the note shown.
class ScrollTextWidget : public QWidget
{
    Q_OBJECT

public:
    ScrollTextWidget(QWidget* parent, int panelNumber);
    void SetPanelNumber(int number) { panelNumber = number; }
    void SetStudy(Studies::Study* newStudy) { study = newStudy; }
    void SetText(const QString& text);
    QString GetText() const { return text; }
    void Retranslate();

    // The menu a right press shows, built afresh (the caller owns it).
    QMenu* CreateMenu();
    // The view actions Front, Back, Left, Right, Bottom, Top (view types 0..5).
    QAction* GetViewAction(int viewType) const { return viewActions[viewType]; }
    QAction* SetPictureAction = nullptr;
    QAction* SetNoteAction = nullptr;
    QAction* SetNewestNoteAction = nullptr;
    QAction* SetOldestNoteAction = nullptr;
    QAction* EditNote = nullptr;

public slots:
    void SetModelActionTriggered(QAction* action);
    void SetNoteActionTriggered();
    void SetPictureActionTriggered();
    void EditNoteAction();
    void SetNewestNoteActionTriggered();
    void SetOldestNoteActionTriggered();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int panelNumber;
    Studies::Study* study = nullptr; // not owned
    QString text;
    TextEdit* box = nullptr;
    QAction* viewActions[6] = {};
};

} // namespace Components
} // namespace Vreo
