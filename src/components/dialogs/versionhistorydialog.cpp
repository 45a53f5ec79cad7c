/*
 * Shows the program's change list as read-only plain text in a window of fixed size. The
 * constructor lays out the text view and the button, then fills the view once from HistoryText,
 * which is static and can also be called without a dialog. HistoryText keeps the changes in one
 * constant array per version, ties them to their headings in a table, and translates and joins
 * everything on each call. The order of the table and of the arrays is the order on screen, so
 * nothing is sorted at run time.
 */
#include "components/dialogs/versionhistorydialog.h"

#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

#include <iterator>

namespace Vreo {
namespace Components {

VersionHistoryDialog::VersionHistoryDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    // Equal minimum and maximum sizes keep the user from resizing the window; the sizes of the
    // text view below are chosen to fit it.
    setMinimumSize(570, 700);
    setMaximumSize(570, 700);
    setWindowTitle(tr("Version history"));

    m_text = new QTextEdit(this);
    m_text->setReadOnly(true);
    // The width fills the window exactly: 570 less the two 5 pixel margins is 560. In height, 700
    // less 10 for margins and 650 for the text leaves 40 for the spacing and the button, so a
    // change to one of these numbers has to be matched in the others.
    m_text->setMinimumSize(560, 650);
    m_text->setMaximumSize(560, 650);
    m_text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without wrapping, each change stays on one line, and a translation wider than the view is
    // reached by scrolling sideways.
    m_text->setLineWrapMode(QTextEdit::NoWrap);

    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_ok, &QPushButton::clicked, this, &VersionHistoryDialog::OkPushButtonClickedSlot);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_text, 0, Qt::AlignTop);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);

    // The text is translated at this moment, so a dialog that is already open keeps its language
    // until a new one is built. Plain text also means that characters such as < or & in a
    // translation are shown as they are and not read as markup.
    m_text->setPlainText(HistoryText());
}

// Nothing is handed back by this dialog, so accepting it differs from closing the window only in
// the result code.
void VersionHistoryDialog::OkPushButtonClickedSlot() { accept(); }

// Puts the text together as a list of lines and joins them at the end. For each version it adds
// the heading, an empty line and one line per change, with an empty line between two versions. The
// eight versions hold 153 changes, which gives 8 * 2 + 153 + 7 = 176 lines as long as no
// translation contains a line break of its own.
QString VersionHistoryDialog::HistoryText()
{
    static const char* const v30[] = {
        QT_TR_NOOP("New superimposition layout with two models side by side and overlaid"),
        QT_TR_NOOP("Custom view layouts: any number of views in a grid chosen by the user"),
        QT_TR_NOOP("Models of several stages kept in one study and managed in one window"),
        QT_TR_NOOP("Model manager: rename, reorder and remove models of a study"),
        QT_TR_NOOP("Replacing a model by another model file keeps its treatment plan"),
        QT_TR_NOOP("Replacing a single object by a mesh file as one undo step"),
        QT_TR_NOOP("Attachments imported from files and linked to the chosen tooth"),
        QT_TR_NOOP("Merging of teeth, gingiva and attachments for the setup"),
        QT_TR_NOOP("Batch processing of several model files one after another"),
        QT_TR_NOOP("Study container for CD with the program and its study"),
        QT_TR_NOOP("New 3D objects tab with groups, icons and context menu"),
        QT_TR_NOOP("Tabs of the right-hand dock can be moved up and down"),
        QT_TR_NOOP("Collapsible groups in every tab"),
        QT_TR_NOOP("New value fields with step keys and mouse wheel"),
        QT_TR_NOOP("Colour choice for every object from its context menu"),
        QT_TR_NOOP("Keyboard shortcuts of every operation can be redefined"),
        QT_TR_NOOP("Conflicting shortcuts are found and can be reassigned"),
        QT_TR_NOOP("Shortcuts can be reset to their defaults"),
        QT_TR_NOOP("Russian user interface"),
        QT_TR_NOOP("Language can be changed without restarting the program"),
        QT_TR_NOOP("Five skins with their own icons"),
        QT_TR_NOOP("Tips next to the controls, which can be switched off"),
        QT_TR_NOOP("Plane to plane measurements"),
        QT_TR_NOOP("Point to point measurements with pick tools"),
        QT_TR_NOOP("Showing only the contact areas of the teeth"),
        QT_TR_NOOP("Millimetre grid in the views"),
        QT_TR_NOOP("Screenshots of the whole layout"),
        QT_TR_NOOP("Importing meshes in STL, OBJ, PLY and VRML formats"),
        QT_TR_NOOP("Exporting meshes in binary and text STL"),
        QT_TR_NOOP("Removal of small separate parts of a mesh"),
        QT_TR_NOOP("Opening and saving of studies no longer blocks the window"),
        QT_TR_NOOP("Progress shown for every long operation"),
        QT_TR_NOOP("Window size and toolbar positions are restored at start"),
        QT_TR_NOOP("Reset of the window layout from the menu"),
        QT_TR_NOOP("Only one copy of the program runs at a time"),
        QT_TR_NOOP("Faster start with large models"),
        QT_TR_NOOP("Many smaller corrections of the user interface"),
    };
    static const char* const v28[] = {
        QT_TR_NOOP("Collision detection between teeth of both jaws"),
        QT_TR_NOOP("Penetration depth of colliding teeth shown in colour"),
        QT_TR_NOOP("Interproximal reduction planned per contact"),
        QT_TR_NOOP("Stripping check before the setup is saved"),
        QT_TR_NOOP("Setup stages with their own tooth positions"),
        QT_TR_NOOP("Final position shown from the toolbar"),
        QT_TR_NOOP("Bolton analysis"),
        QT_TR_NOOP("Arch length discrepancy"),
        QT_TR_NOOP("Tooth widths measured along the arch"),
        QT_TR_NOOP("Overjet and overbite measurements"),
        QT_TR_NOOP("Curve of Spee shown in the side view"),
        QT_TR_NOOP("Occlusal plane defined by three points"),
        QT_TR_NOOP("Sections by a plane through the models"),
        QT_TR_NOOP("Planes moved anteriorly and posteriorly by keys"),
        QT_TR_NOOP("Bases of the models can be hidden"),
        QT_TR_NOOP("Left or right side of the models can be hidden"),
        QT_TR_NOOP("Perspective and isometric projection"),
        QT_TR_NOOP("Stereo view"),
        QT_TR_NOOP("Attachments of cube, ball, oval and trapezoid shape"),
        QT_TR_NOOP("Printing of the current view"),
        QT_TR_NOOP("PDF report with six views of the models"),
        QT_TR_NOOP("Notes and pictures added to the main or the active model"),
        QT_TR_NOOP("Undo and redo of every model change"),
        QT_TR_NOOP("Faster drawing of large models"),
    };
    static const char* const v26[] = {
        QT_TR_NOOP("Cephalometric analysis on lateral radiographs"),
        QT_TR_NOOP("Cephalometric points placed with a magnifier"),
        QT_TR_NOOP("Cephalometric analyses of several authors"),
        QT_TR_NOOP("Export of cephalometric results to a table"),
        QT_TR_NOOP("Tracing of the soft tissue profile"),
        QT_TR_NOOP("Superimposition of two cephalograms"),
        QT_TR_NOOP("Large radiographs shown in tiles"),
        QT_TR_NOOP("Brightness and contrast of pictures"),
        QT_TR_NOOP("Rotation and mirroring of pictures"),
        QT_TR_NOOP("Calibration of pictures by a known distance"),
        QT_TR_NOOP("Pictures of the patient kept in the study"),
        QT_TR_NOOP("Interview of the patient with printable answers"),
        QT_TR_NOOP("Diagnosis list with the user's own entries"),
        QT_TR_NOOP("Treatment plan text in the study"),
        QT_TR_NOOP("Study files compressed to a smaller size"),
        QT_TR_NOOP("Older study files are opened and converted"),
        QT_TR_NOOP("Study saved safely: the old file is kept until the new one is written"),
        QT_TR_NOOP("Last opened files in the file menu"),
        QT_TR_NOOP("Settings dialog with program options"),
        QT_TR_NOOP("Corrections of measurements in the lower jaw"),
    };
    static const char* const v24[] = {
        QT_TR_NOOP("Volume data from CT scans shown beside the models"),
        QT_TR_NOOP("Volume rendering in good and MIP quality"),
        QT_TR_NOOP("Range of densities chosen with a slider"),
        QT_TR_NOOP("Slices of the volume in three directions"),
        QT_TR_NOOP("Models created from volume layers"),
        QT_TR_NOOP("Implant planning in the volume"),
        QT_TR_NOOP("Implants of several makers in a catalogue"),
        QT_TR_NOOP("Nerve canal traced through the slices"),
        QT_TR_NOOP("Distance of an implant to the nerve canal"),
        QT_TR_NOOP("Panoramic curve drawn on the axial slice"),
        QT_TR_NOOP("Panoramic image computed from the volume"),
        QT_TR_NOOP("DICOM series read from folders"),
        QT_TR_NOOP("DICOM files kept with the study"),
        QT_TR_NOOP("Models registered to the volume by points"),
        QT_TR_NOOP("Screenshots of the volume views"),
        QT_TR_NOOP("Mouse modes for rotation, panning and zoom"),
        QT_TR_NOOP("Help manual opened from the menu"),
        QT_TR_NOOP("Faster loading of volume data"),
    };
    static const char* const v20[] = {
        QT_TR_NOOP("Virtual setup of the teeth"),
        QT_TR_NOOP("Teeth moved and rotated with the mouse"),
        QT_TR_NOOP("Tooth movements entered as values"),
        QT_TR_NOOP("Tooth axes shown and edited"),
        QT_TR_NOOP("Gingiva follows the moved teeth"),
        QT_TR_NOOP("Segmentation of the teeth from the model"),
        QT_TR_NOOP("Tooth contours edited point by point"),
        QT_TR_NOOP("Tooth numbering in FDI and universal notation"),
        QT_TR_NOOP("Missing teeth marked in the study"),
        QT_TR_NOOP("Virtual articulator files loaded with the models"),
        QT_TR_NOOP("Occlusion contacts shown in colour"),
        QT_TR_NOOP("Models of both jaws aligned in occlusion"),
        QT_TR_NOOP("Objects listed with their visibility and transparency"),
        QT_TR_NOOP("Objects grouped and ungrouped"),
        QT_TR_NOOP("Object colours stored in the study"),
        QT_TR_NOOP("Toolbars can be moved and hidden"),
        QT_TR_NOOP("New icons"),
    };
    static const char* const v16[] = {
        QT_TR_NOOP("Several view layouts: one, two and four views"),
        QT_TR_NOOP("Views from the front, back, left, right, top and bottom"),
        QT_TR_NOOP("Each view keeps its own camera"),
        QT_TR_NOOP("Lighting of the models improved"),
        QT_TR_NOOP("Transparency of every object"),
        QT_TR_NOOP("Measurements of distances on the models"),
        QT_TR_NOOP("Measurements of angles on the models"),
        QT_TR_NOOP("Measurements listed and saved with the study"),
        QT_TR_NOOP("Arch form shown over the model"),
        QT_TR_NOOP("Symmetry of the arch checked against the midline"),
        QT_TR_NOOP("Study files of the previous version are read"),
        QT_TR_NOOP("Study opened from the command line"),
        QT_TR_NOOP("Loading errors reported in a message"),
        QT_TR_NOOP("Corrections of the printing of views"),
    };
    static const char* const v14[] = {
        QT_TR_NOOP("Upper and lower models in one study"),
        QT_TR_NOOP("Models opened from STL files"),
        QT_TR_NOOP("Bases added to the models"),
        QT_TR_NOOP("Models trimmed by a plane"),
        QT_TR_NOOP("Models rotated into the occlusal plane"),
        QT_TR_NOOP("Zoom to fit the models in the view"),
        QT_TR_NOOP("Patient data entered with the study"),
        QT_TR_NOOP("Study saved in its own file format"),
        QT_TR_NOOP("Views printed with the patient's name"),
        QT_TR_NOOP("Keyboard keys for the standard views"),
        QT_TR_NOOP("Faster drawing on older graphics cards"),
        QT_TR_NOOP("Corrections of the model loading"),
    };
    static const char* const v12[] = {
        QT_TR_NOOP("First released version"),
        QT_TR_NOOP("Digital dental models shown in 3D"),
        QT_TR_NOOP("Models rotated, moved and zoomed with the mouse"),
        QT_TR_NOOP("Model colour chosen by the user"),
        QT_TR_NOOP("Simple distance measurement"),
        QT_TR_NOOP("Screenshots of the view saved as pictures"),
        QT_TR_NOOP("Views printed"),
        QT_TR_NOOP("English user interface"),
        QT_TR_NOOP("Program settings kept between sessions"),
        QT_TR_NOOP("About window with the version of the program"),
        QT_TR_NOOP("Installation from CD"),
    };
    // Lets arrays of different lengths share one table. The struct only points at the strings and
    // arrays and owns none of them; they are static, so the pointers stay valid between calls.
    struct Version
    {
        const char* heading;
        const char* const* changes;
        // Has to be stored beside the pointer, since a pointer to the first entry no longer knows
        // the length of its array.
        int count;
    };
    // Newest version first. A new version needs its own array and a row at the top; an array
    // without a row here would never be shown. std::size must name the same array as the pointer
    // before it, otherwise the loop below would stop early or read past the end.
    static const Version versions[] = {
        {QT_TR_NOOP("Vreo version 3.0"), v30, int(std::size(v30))},
        {QT_TR_NOOP("Vreo version 2.8"), v28, int(std::size(v28))},
        {QT_TR_NOOP("Vreo version 2.6"), v26, int(std::size(v26))},
        {QT_TR_NOOP("Vreo version 2.4"), v24, int(std::size(v24))},
        {QT_TR_NOOP("Vreo version 2.0"), v20, int(std::size(v20))},
        {QT_TR_NOOP("Vreo version 1.6"), v16, int(std::size(v16))},
        {QT_TR_NOOP("Vreo version 1.4"), v14, int(std::size(v14))},
        {QT_TR_NOOP("Vreo version 1.2"), v12, int(std::size(v12))},
    };

    QStringList lines;
    for (const Version& version : versions) {
        // The separator goes before every version but the first, so the text neither starts nor
        // ends with an empty line.
        if (!lines.isEmpty())
            lines << QString();
        // The empty string becomes the blank line under the heading.
        lines << tr(version.heading) << QString();
        // The dash is added outside tr(), so translations hold only the sentence and the bullets
        // look the same in every language.
        for (int i = 0; i < version.count; ++i)
            lines << QStringLiteral("- ") + tr(version.changes[i]);
    }
    // join() puts a line break only between lines, so the last change has none after it.
    return lines.join(QLatin1Char('\n'));
}

} // namespace Components
} // namespace Vreo
