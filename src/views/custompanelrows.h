#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemDelegate;
class QAction;
class QPoint;
class QWidget;

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vreo {
namespace Images {
class InternalImage;
}
namespace Studies {
class Study;
}
namespace Components {

// A region note of the study as the note choices list it.
struct NoteRow
{
    std::wstring text;
    uint8_t number = 0;  // the note's key in its model's map
    int32_t model = 0;   // index of the model in the study's list
};

// Every region note of every model, in model order and key order.
std::vector<NoteRow> StudyNoteRows(const Studies::Study& study);
// Every picture of every model, in model order.
std::vector<Images::InternalImage*> StudyPictures(const Studies::Study& study);
// The row text of a picture choice: name, " (CA)" for the cephalogram, " (*)"
// when row is the model's X-ray index, then " [yyyy-MM-dd]" or " [no date]".
QString PictureRowText(const Images::InternalImage& picture, int row, int xRayIndex);
// The side passed to the set-up value of a stripping: teeth 21-28 and 41-48
// take 1 distally and 2 mesially, the others the other way round.
int StrippingSide(int32_t toothCode, bool distal);

// The panel commands of the custom layout's menus. Each records the study's
// record as one undo step, changes the panel and tells the study.
void SetPanelModel(Studies::Study* study, int panel, int viewType);
void SetPanelNewestOrOldestNote(Studies::Study* study, int panel, bool newest);
// The "Pick note" / "Pick picture" dialogs; nothing changes (and nothing is
// recorded) when they are cancelled or accepted without a row.
void PickPanelNote(QWidget* parent, Studies::Study* study, int panel);
void PickPanelPicture(QWidget* parent, Studies::Study* study, int panel, bool notifyComponents);
// The panel menu at the global position: "Set model" with the six view
// actions (in the order Top, Bottom, Left, Right, Front, Back), whose choice
// goes to onModel; "Set picture"; "Set note" with note, newest and oldest
// note (panelActions: picture, note, newest, oldest).
void ExecPanelMenu(const QPoint& global, QAction* const viewActions[6], QAction* const panelActions[4],
                   const std::function<void(QAction*)>& onModel);
// The list dialog of those two with "Apply" and "Cancel": the chosen row or
// -1. The delegate (may be null) paints the rows; the dialog does not own it.
int PickRow(QWidget* parent, const QString& title, const QStringList& rows,
            QAbstractItemDelegate* delegate = nullptr);

} // namespace Components
} // namespace Vreo
