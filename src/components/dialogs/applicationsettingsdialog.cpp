/*
 * Shows the application's settings on five tab pages and writes them back on Ok. The constructor
 * builds the pages, then FillControls copies the shared Settings object into the controls, with
 * m_filling set so that the grid handlers ignore the signals this causes. Colours, thicknesses and
 * plane sizes are edited in copies held by the dialog, while grid changes go at once to the
 * study's current geometry. OkButtonClickedSlot moves controls and copies into the Settings
 * object, saves it and closes the dialog. Message boxes and pickers run through m_services, which
 * the caller can replace.
 */
#include "components/dialogs/applicationsettingsdialog.h"

#include "applicationsettings/settings.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/objects/grid.h"
#include "studies/study.h"
#include "utils/fileutils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;

// ---- The real dialogs ------------------------------------------------------------------

void SettingsDialogServices::Information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void SettingsDialogServices::Warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

bool SettingsDialogServices::PickColor(QColor& chosen)
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    // chosen is written after an accepted dialog alone; on cancel it keeps the caller's value and
    // the result is false, which PickColorPushButtonClickedSlot takes as the sign to change
    // nothing.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.selectedColor();
    return true;
}

QStringList SettingsDialogServices::OpenFiles(const QString& caption, const QString& folder, const QString& filter)
{
    // Cancelling gives an empty list. The dialog lets the user mark several files, of which
    // SelectTagIcon takes the first.
    return QFileDialog::getOpenFileNames(nullptr, caption, folder, filter);
}

QString SettingsDialogServices::ExistingFolder()
{
    QFileDialog dialog(nullptr, QString(), QString(), QString());
    dialog.setFileMode(QFileDialog::Directory);
    // Cancelling and an empty selection both end as an empty string, so
    // SelectPathPushButtonClickedSlot needs one test to leave the path field alone.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

// ---- Construction ----------------------------------------------------------------------

namespace {

// Colour list rows: text and the colour index each edits (27 has no row; 29 and 30 two).
struct ColorRow
{
    // The source text for tr(): QT_TRANSLATE_NOOP just marks it for translation under this class's
    // context, and BuildColorsPage translates it when the list is filled. Under another context
    // tr() would not find the translation.
    const char* text;
    // The key into m_colors, m_thickness and m_planesSize, not the position in the list.
    int index;
};
// The position here is the list row. Rows 0 to 26 edit the index of the same number, then the two
// part: row 27 edits index 28, and rows 28 and 30 both edit index 29, so a colour picked in one of
// them also shows in the other.
const ColorRow kColorRowTable[ApplicationSettingsDialog::kColorRows] = {
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Background color"), 0},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Grid color"), 1},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Maxilla arch"), 2},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Maxilla arch measurements"), 3},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Mandible arch"), 4},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Mandible arch measurements"), 5},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Measurements"), 6},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Active measurement"), 7},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Symetry axis"), 8},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Maxilla symetry left"), 9},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Maxilla symetry right"), 10},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Mandible symetry left"), 11},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Mandible symetry right"), 12},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Horizontal plane"), 13},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Active horizontal plane"), 14},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Sagittal plane"), 15},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Active sagittal plane"), 16},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Frontal plane"), 17},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Active frontal plane"), 18},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Tooth contour points"), 19},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Not finished tooth contours"), 20},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Tooth contours"), 21},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Tooth axis"), 22},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Maxilla arch 3D"), 23},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Mandible arch 3D"), 24},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Arch 3D points 1"), 25},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Arch 3D points 2"), 26},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Yellow Brackets Arch"), 28},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Blue Brackets Arch"), 29},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Red Brackets Arch"), 30},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Gingiva"), 29},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Attachment"), 30},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Point of pressure"), 31},
    {QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Other elements"), 32},
};

const char* const kTagTitles[5] = {
    QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "First additional picture tag"),
    QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Second additional picture tag"),
    QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Third additional picture tag"),
    QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Fourth additional picture tag"),
    QT_TRANSLATE_NOOP("Vreo::Components::ApplicationSettingsDialog", "Fifth additional picture tag"),
};

int Clamped(uint32_t value)
{
    // Settings hold unsigned sizes while a spin box takes int. Without the limit 4000000000 would
    // turn into -294967296 and the spin box would show its minimum of 50; with it the value
    // becomes 2147483647 and the box shows 9999.
    return static_cast<int>(std::min<uint32_t>(value, INT_MAX));
}

QString ButtonText(const QString& translated)
{
    return QStringLiteral(" ") + translated + QStringLiteral(" ");
}

} // namespace

int ApplicationSettingsDialog::RowColorIndex(int row)
{
    // -1 stands for no such row, which includes currentRow() of a list without a selection. The
    // handlers pass the result to find(), so a -1 ends there as a missing entry, provided the maps
    // do not use -1 as a key.
    return row >= 0 && row < kColorRows ? kColorRowTable[row].index : -1;
}

// Builds all pages and buttons once. services may be null, and the dialog then uses its own
// m_defaultServices; a given object is kept by its address, so it has to live as long as the
// dialog. study may be null too, in which case the grid previews do nothing.
ApplicationSettingsDialog::ApplicationSettingsDialog(QWidget* parent, Studies::Study* study,
                                                     SettingsDialogServices* services)
    : QDialog(parent)
    , m_study(study)
    , m_services(services != nullptr ? services : &m_defaultServices)
{
    for (int row = 0; row < kColorRows; ++row)
        m_rowColorIndex[row] = kColorRowTable[row].index;

    setWindowTitle(tr("Settings"));
    setWindowModality(Qt::WindowModal);
    // Equal minimum and maximum widths fix the dialog at 450 pixels, while the height can go from
    // 650 to 750. Pages that need more room scroll.
    setMinimumSize(450, 650);
    setMaximumSize(450, 750);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    // With resizing off the scroll area leaves the container at its own size, which is why
    // showEvent calls adjustSize on it.
    scroll->setWidgetResizable(false);
    m_scroll = scroll;
    // Created without a parent: setWidget below hands the container, and with it the tabs, to the
    // scroll area, which deletes it.
    auto* container = new QWidget;
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    auto* mainWidget = new QWidget(container);
    mainWidget->setObjectName(QStringLiteral("ApplicationSettingsMainWidget"));
    mainWidget->setAccessibleName(QStringLiteral("ApplicationSettingsMainWidget"));
    auto* mainLayout = new QHBoxLayout(mainWidget);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(mainWidget);
    m_tabs->tabBar()->setObjectName(QStringLiteral("ApplicationSettingsTabWidget"));
    m_tabs->tabBar()->setAccessibleName(QStringLiteral("ApplicationSettingsTabWidget"));
    m_tabs->tabBar()->setDrawBase(false);
    mainLayout->addWidget(m_tabs);
    containerLayout->addWidget(mainWidget);
    scroll->setWidget(container);
    layout->addWidget(scroll);

    // All five pages must exist before FillControls runs, because it writes to their controls
    // without testing the pointers. addTab takes over each page, which the Build methods create
    // without a parent.
    m_tabs->addTab(BuildGeneralPage(), tr("General"));
    m_tabs->addTab(BuildColorsPage(), tr("Colors"));
    m_tabs->addTab(BuildPathsPage(), tr("Paths"));
    m_tabs->addTab(BuildGridPage(), tr("Grid"));
    m_tabs->addTab(BuildPicturesPage(), tr("Pictures"));

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(5, 5, 5, 5);
    struct Button
    {
        QString text;
        const char* name;
        void (ApplicationSettingsDialog::*slot)();
    };
    const Button list[] = {
        {ButtonText(tr(" Ok ")), "OkButton", &ApplicationSettingsDialog::OkButtonClickedSlot},
        {ButtonText(tr(" Cancel ")), "CancelButton", &ApplicationSettingsDialog::CancelButtonClickedSlot},
        {ButtonText(tr(" Reset to defaults ")), "ResetButton", &ApplicationSettingsDialog::ResetToDefaultClickedSlot},
    };
    for (const Button& b : list) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName(QLatin1String(b.name));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a spin
        // box or text field could then press one of them.
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        buttons->addWidget(button, 0, Qt::AlignHCenter);
        connect(button, &QPushButton::clicked, this, b.slot);
    }
    layout->addLayout(buttons);

    // A row is selected before FillControls, which fills the swatch and the combo boxes for the
    // current row. The signal sent here comes before the copies are loaded, so FillControls has to
    // run the handler again.
    m_colorList->setCurrentRow(0);
    m_restart = false;
    FillControls();
}

ApplicationSettingsDialog::~ApplicationSettingsDialog() = default;

void ApplicationSettingsDialog::showEvent(QShowEvent* event)
{
    // The pages have their sizes once the dialog is polished and shown: the
    // container takes them then (sized before, it stays a few pixels small).
    if (QWidget* container = m_scroll->widget())
        container->adjustSize();
    QDialog::showEvent(event);
}

QCheckBox* ApplicationSettingsDialog::AddCheck(QWidget* parent, const QString& text, const char* name, bool restart)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    // clicked comes from the user's click and not from setChecked, so FillControls can set these
    // boxes without raising the restart flag.
    if (restart)
        connect(box, &QCheckBox::clicked, this, &ApplicationSettingsDialog::GeneralCheckButtonsCheckState);
    return box;
}

QSpinBox* ApplicationSettingsDialog::AddSpin(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range also clips values set by code: with the picture width's range of 50 to 9999, a
    // stored width of 20 appears as 50, and Ok writes that 50 back.
    box->setRange(minimum, maximum);
    return box;
}

DoubleSpinBox* ApplicationSettingsDialog::AddDouble(QWidget* parent, const char* name, double minimum,
                                                    double maximum, double step)
{
    auto* box = new DoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

QWidget* ApplicationSettingsDialog::BuildGeneralPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);

    auto* separator = new QGroupBox(tr("Decimal separator"), page);
    auto* separatorLayout = new QVBoxLayout(separator);
    separatorLayout->setContentsMargins(5, 3, 5, 3);
    separatorLayout->setSpacing(2);
    m_separatorSystem = new QRadioButton(tr("From operating system"), separator);
    m_separatorSystem->setObjectName(QStringLiteral("DecimalSeparatorSystem"));
    m_separatorDot = new QRadioButton(tr("Dot"), separator);
    m_separatorDot->setObjectName(QStringLiteral("DecimalSeparatorDot"));
    auto* group = new QButtonGroup(separator);
    group->setExclusive(true);
    group->addButton(m_separatorSystem);
    group->addButton(m_separatorDot);
    separatorLayout->addWidget(m_separatorSystem);
    separatorLayout->addWidget(m_separatorDot);
    layout->addWidget(separator);

    auto* pictures = new QGroupBox(tr("Maximum size of added pictures (in pixels)"), page);
    pictures->setMinimumWidth(240);
    auto* picturesLayout = new QGridLayout(pictures);
    picturesLayout->setContentsMargins(5, 3, 5, 3);
    picturesLayout->setSpacing(2);
    m_maxWidth = AddSpin(pictures, "MaxPicturesWidth", 50, 9999);
    m_maxHeight = AddSpin(pictures, "MaxPicturesHeight", 50, 9999);
    m_doNotCrop = AddCheck(pictures, tr("Do not crop pictures"), "DoNotCropPictures", false);
    m_doNotApplyForRTG = AddCheck(pictures, tr("Do not apply to RTG"), "DoNotApplyForRTG", false);
    picturesLayout->addWidget(new QLabel(tr("Width"), pictures), 0, 0);
    picturesLayout->addWidget(m_maxWidth, 0, 1);
    picturesLayout->addWidget(new QLabel(tr("Height"), pictures), 1, 0);
    picturesLayout->addWidget(m_maxHeight, 1, 1);
    picturesLayout->addWidget(m_doNotCrop, 2, 1);
    picturesLayout->addWidget(m_doNotApplyForRTG, 3, 1);
    layout->addWidget(pictures);

    auto* toothRow = new QHBoxLayout;
    toothRow->addWidget(new QLabel(tr("Tooth description format:"), page));
    m_toothFormat = new QComboBox(page);
    m_toothFormat->setObjectName(QStringLiteral("ToothDescriptionFormat"));
    // The position in this list is the stored value: OkButtonClickedSlot saves currentIndex, so
    // FDI is 0, PALMER 1 and UNIVERSAL 2. A new format belongs at the end, or saved settings would
    // change their meaning.
    m_toothFormat->addItems({QStringLiteral("FDI"), QStringLiteral("PALMER"), QStringLiteral("UNIVERSAL")});
    toothRow->addWidget(m_toothFormat);
    layout->addLayout(toothRow);

    // Puts a control and its label in one row; the label's stretch of 1 gives it the width that is
    // left. The lambda captures locals by reference, so it must not outlive this method.
    auto addRow = [&](QWidget* control, const QString& text, bool margins) {
        auto* row = new QHBoxLayout;
        if (margins) {
            row->setContentsMargins(5, 3, 5, 3);
            row->setSpacing(2);
        } else {
            row->setContentsMargins(0, 0, 0, 0);
        }
        row->addWidget(control);
        row->addWidget(new QLabel(text, page), 1);
        layout->addLayout(row);
    };
    m_eyesDistance = AddSpin(page, "EyesDistanceInStereoMode", 10, 150);
    addRow(m_eyesDistance, tr("Eyes distance in stereo mode (in mm)"), false);
    // 0 to 255 is what a uint8_t holds, the type to which OkButtonClickedSlot casts this and the
    // cyan value.
    m_maxRed = AddSpin(page, "MaximumRedColorInStereoMode", 0, 255);
    addRow(m_maxRed, tr("Maximum red color value in stereo mode"), false);
    m_maxCyan = AddSpin(page, "MaximumCyanColorInStereoMode", 0, 255);
    addRow(m_maxCyan, tr("Maximum cyan color value in stereo mode"), false);
    m_sagitalRotation = AddSpin(page, "InitialSagitalViewRotation", 0, 90);
    addRow(m_sagitalRotation, tr("Initial sagittal views rotation (in agles)"), false);
    m_offsetStep = new QDoubleSpinBox(page);
    m_offsetStep->setObjectName(QStringLiteral("OffsetStep"));
    m_offsetStep->setRange(0.0, 1.0);
    m_offsetStep->setSingleStep(0.01);
    m_offsetStep->setDecimals(2);
    addRow(m_offsetStep, tr("Offset step in after positioning mode"), true);

    // Passing true connects the box to GeneralCheckButtonsCheckState, so a click leads to the
    // restart message on Ok. On this page that holds for the single-copy and the Par-index boxes.
    m_allowOnly1Copy = AddCheck(page, tr("Allow only one copy of application running"), "AllowOnly1Copy", true);
    m_showRuler = AddCheck(page, tr("Show ruler"), "ShowRuler", false);
    m_showCoordinate = AddCheck(page, tr("Show co-ordinate system"), "ShowCoordinate", false);
    m_exportToXml = AddCheck(page, tr("Export measurements and analysis to XML file"), "ExportToXml", false);
    // The box was created with false because its own handler sets m_restart and also switches the
    // occlusion box that depends on it.
    connect(m_exportToXml, &QCheckBox::clicked, this, &ApplicationSettingsDialog::ExportToXmlCheckBoxClicked);
    m_exportOcclusion =
        AddCheck(page, tr("Force export occlusion statistics to XML file"), "ExportOcclusionToXml", false);
    m_displayPlanes = AddCheck(page, tr("Display planes at the end of the measurements"),
                               "DisplayPlanesAtTheEndOfTheMeasurements", false);
    m_parIndexSegments =
        AddCheck(page, tr("Create Par-index segments from teeth measurements"), "CreateParIndexSegments", true);
    m_shiningModel = AddCheck(page, tr("Show shinning models"), "ShowShiningModel", false);
    m_showTips = AddCheck(page, tr("Show tips"), "ShowTips", false);
    m_startCustomWidget = AddCheck(page, tr("Set custom widget at startup"), "StartCustomWidget", false);
    m_allowModCustomWidget = AddCheck(page, tr("Enable mod custom widget"), "AllowModCustomWidget", false);
    m_allowEditTabs = AddCheck(page, tr("Enable mod tabs"), "AllowEditTabs", false);
    m_showNewVersion =
        AddCheck(page, tr("Show information about new version at startup"), "ShowInfoAboutNewVersion", false);
    m_frontMeasurement = AddCheck(page, tr("The height of the incisors"), "DoFrontMeasurement", false);
    // The order here is the order on the page. A box missing from this list would still be a child
    // of the page but have no place in the layout, and so sit unarranged in the top left corner.
    for (QCheckBox* box : {m_allowOnly1Copy, m_showRuler, m_showCoordinate, m_exportToXml, m_exportOcclusion,
                           m_displayPlanes, m_parIndexSegments, m_shiningModel, m_showTips, m_startCustomWidget,
                           m_allowModCustomWidget, m_allowEditTabs, m_showNewVersion, m_frontMeasurement})
        layout->addWidget(box);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    m_rotationStep = AddDouble(page, "RotationStep", 0.0, 99.99, 0.1);
    m_translationStep = AddDouble(page, "TranslationStep", 0.0, 99.99, 0.1);
    m_softTissue = AddDouble(page, "SoftTissueMovementMultiplier", 0.5, 3.0, 0.1);
    form->addRow(tr("Rotation single step (in degrees)"), m_rotationStep);
    form->addRow(tr("Translation single step (in mm)"), m_translationStep);
    form->addRow(tr("Soft tissue movement multiplier"), m_softTissue);
    // valueChanged is overloaded, so QOverload picks the form with the additional bool. The three
    // boxes share a handler that ignores the values and just notes that a restart is needed.
    for (DoubleSpinBox* box : {m_rotationStep, m_translationStep, m_softTissue})
        connect(box, QOverload<double, bool>::of(&DoubleSpinBox::valueChanged), this,
                &ApplicationSettingsDialog::DoubleValueChangedSlot);
    layout->addLayout(form);
    return page;
}

QWidget* ApplicationSettingsDialog::BuildPathsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setAlignment(Qt::AlignTop);
    m_openPathFlag = AddCheck(page, tr("Always open models from following path"), "OpenPathFlag", true);
    layout->addWidget(m_openPathFlag);
    auto* openRow = new QHBoxLayout;
    m_openPath = new QLineEdit(page);
    m_openPath->setObjectName(QStringLiteral("OpenPath"));
    m_openPath->setMaximumWidth(340);
    auto* select = new QPushButton(tr("  Select  "), page);
    select->setObjectName(QStringLiteral("SelectPathButton"));
    connect(select, &QPushButton::clicked, this, &ApplicationSettingsDialog::SelectPathPushButtonClickedSlot);
    openRow->addWidget(m_openPath);
    openRow->addWidget(select);
    layout->addLayout(openRow);
    m_updatePathFlag = AddCheck(page, tr("Use update address location"), "UpdatePathFlag", true);
    layout->addWidget(m_updatePathFlag);
    m_updatePath = new QLineEdit(page);
    m_updatePath->setObjectName(QStringLiteral("UpdatePath"));
    m_updatePath->setMaximumWidth(248);
    layout->addWidget(m_updatePath);
    return page;
}

QWidget* ApplicationSettingsDialog::BuildColorsPage()
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    m_colorList = new QListWidget(page);
    m_colorList->setObjectName(QStringLiteral("ColorsList"));
    // Items are added in table order and must keep it: handlers turn the current row into a colour
    // index through RowColorIndex, so sorting the list would edit the wrong entries.
    for (const ColorRow& row : kColorRowTable)
        m_colorList->addItem(tr(row.text));
    layout->addWidget(m_colorList);

    auto* column = new QVBoxLayout;
    auto* colorGroup = new QGroupBox(tr("Color"), page);
    auto* colorLayout = new QVBoxLayout(colorGroup);
    m_swatch = new QWidget(colorGroup);
    m_swatch->setObjectName(QStringLiteral("ColorSwatch"));
    m_swatch->setMinimumSize(70, 20);
    m_pick = new QPushButton(tr("Pick"), colorGroup);
    m_pick->setObjectName(QStringLiteral("PickColorButton"));
    colorLayout->addWidget(m_swatch, 0, Qt::AlignHCenter);
    colorLayout->addWidget(m_pick, 0, Qt::AlignHCenter);
    column->addWidget(colorGroup);

    auto* thicknessGroup = new QGroupBox(tr("Thickness"), page);
    auto* thicknessLayout = new QVBoxLayout(thicknessGroup);
    m_thicknessCombo = new QComboBox(thicknessGroup);
    m_thicknessCombo->setObjectName(QStringLiteral("ThicknessCombo"));
    m_thicknessCombo->setMaxCount(5);
    // The texts are the stored numbers themselves: the handlers find an entry by its text and
    // store its text as a number. Thickness 3 is thus entry 2, and it is the 3 that is saved.
    m_thicknessCombo->addItems({"1", "2", "3", "4", "5"});
    thicknessLayout->addWidget(m_thicknessCombo);
    column->addWidget(thicknessGroup);

    auto* planeGroup = new QGroupBox(tr("Plane size"), page);
    auto* planeLayout = new QVBoxLayout(planeGroup);
    m_planeSizeCombo = new QComboBox(planeGroup);
    m_planeSizeCombo->setObjectName(QStringLiteral("PlaneSizeCombo"));
    m_planeSizeCombo->setMaxCount(8);
    m_planeSizeCombo->addItems({"1", "2", "3", "4", "5", "6", "7", "8"});
    planeLayout->addWidget(m_planeSizeCombo);
    column->addWidget(planeGroup);
    column->addStretch(1);
    layout->addLayout(column);

    connect(m_colorList, &QListWidget::currentRowChanged, this, &ApplicationSettingsDialog::ColorsListItemClickedSlot);
    connect(m_pick, &QPushButton::clicked, this, &ApplicationSettingsDialog::PickColorPushButtonClickedSlot);
    // activated reports the user's choice and not setCurrentIndex, so showing a row's thickness or
    // plane size does not write it back into the maps.
    connect(m_thicknessCombo, QOverload<int>::of(&QComboBox::activated), this,
            &ApplicationSettingsDialog::ThicknessComboBoxActivated);
    connect(m_planeSizeCombo, QOverload<int>::of(&QComboBox::activated), this,
            &ApplicationSettingsDialog::PlaneSizeComboBoxActivated);
    return page;
}

QWidget* ApplicationSettingsDialog::BuildGridPage()
{
    auto* tab = new QWidget;
    auto* outer = new QVBoxLayout(tab);
    auto* page = new QWidget(tab);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    m_gridXY = AddCheck(page, tr("XY-plane grid"), "GridXY", false);
    m_gridYZ = AddCheck(page, tr("YZ-plane grid"), "GridYZ", false);
    m_gridZX = AddCheck(page, tr("ZX-plane grid"), "GridZX", false);
    grid->addWidget(m_gridXY, 0, 0, 1, 2);
    grid->addWidget(m_gridYZ, 1, 0, 1, 2);
    grid->addWidget(m_gridZX, 2, 0, 1, 2);
    // Names, labels, spin boxes and slots all use 0 for x, 1 for y and 2 for z, the numbering that
    // PreviewGrid expects as its component.
    const char* const positionNames[3] = {"XPosGrid", "YPosGrid", "ZPosGrid"};
    const char* const rotationNames[3] = {"XRotGrid", "YRotGrid", "ZRotGrid"};
    const char* const axes[3] = {"x", "y", "z"};
    auto* position = new QGroupBox(tr("Position"), page);
    auto* positionForm = new QFormLayout(position);
    positionForm->setContentsMargins(5, 5, 5, 5);
    auto* rotation = new QGroupBox(tr("Rotation"), page);
    auto* rotationForm = new QFormLayout(rotation);
    rotationForm->setContentsMargins(5, 5, 5, 5);
    for (int i = 0; i < 3; ++i) {
        m_position[i] = AddDouble(position, positionNames[i], -50.0, 50.0, 1.0);
        positionForm->addRow(tr(axes[i]), m_position[i]);
        m_rotation[i] = AddDouble(rotation, rotationNames[i], -360.0, 360.0, 1.0);
        rotationForm->addRow(tr(axes[i]), m_rotation[i]);
    }
    grid->addWidget(position, 3, 0);
    grid->addWidget(rotation, 3, 1);
    m_showGridAtStartup = AddCheck(page, tr("Show grid at startup"), "ShowGridAtStartup", true);
    grid->addWidget(m_showGridAtStartup, 4, 0, 1, 2);
    outer->addWidget(page);
    outer->addStretch(1);

    using Changed = void (ApplicationSettingsDialog::*)(double, bool);
    const Changed positionSlots[3] = {&ApplicationSettingsDialog::PositionXChangedSlot,
                                      &ApplicationSettingsDialog::PositionYChangedSlot,
                                      &ApplicationSettingsDialog::PositionZChangedSlot};
    const Changed rotationSlots[3] = {&ApplicationSettingsDialog::RotationXChangedSlot,
                                      &ApplicationSettingsDialog::RotationYChangedSlot,
                                      &ApplicationSettingsDialog::RotationZChangedSlot};
    for (int i = 0; i < 3; ++i) {
        connect(m_position[i], QOverload<double, bool>::of(&DoubleSpinBox::valueChanged), this, positionSlots[i]);
        connect(m_rotation[i], QOverload<double, bool>::of(&DoubleSpinBox::valueChanged), this, rotationSlots[i]);
    }
    // stateChanged also fires when setChecked changes a box from code; FillControls sets m_filling
    // for that reason, and PreviewGridPlane returns while it is set.
    connect(m_gridXY, &QCheckBox::stateChanged, this, &ApplicationSettingsDialog::XYGridCheckBoxChangedSlot);
    connect(m_gridYZ, &QCheckBox::stateChanged, this, &ApplicationSettingsDialog::YZGridCheckBoxChangedSlot);
    connect(m_gridZX, &QCheckBox::stateChanged, this, &ApplicationSettingsDialog::ZXGridCheckBoxChangedSlot);
    return tab;
}

QWidget* ApplicationSettingsDialog::BuildPicturesPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    using Clicked = void (ApplicationSettingsDialog::*)();
    // Entry i opens the picker for tag i + 1: arrays count from 0, while tags, object names and
    // icon files count from 1.
    const Clicked pickSlots[5] = {&ApplicationSettingsDialog::AdditionalPictureTagSelectIcon1Clicked,
                                  &ApplicationSettingsDialog::AdditionalPictureTagSelectIcon2Clicked,
                                  &ApplicationSettingsDialog::AdditionalPictureTagSelectIcon3Clicked,
                                  &ApplicationSettingsDialog::AdditionalPictureTagSelectIcon4Clicked,
                                  &ApplicationSettingsDialog::AdditionalPictureTagSelectIcon5Clicked};
    for (int i = 0; i < 5; ++i) {
        auto* group = new QGroupBox(tr(kTagTitles[i]), page);
        auto* row = new QHBoxLayout(group);
        auto* left = new QVBoxLayout;
        m_useTag[i] = new QCheckBox(tr("Use this tag"), group);
        m_useTag[i]->setObjectName(QStringLiteral("UseUserPictureTag%1").arg(i + 1));
        m_tagName[i] = new QLineEdit(group);
        m_tagName[i]->setObjectName(QStringLiteral("UserPictureTag%1").arg(i + 1));
        left->addWidget(m_useTag[i]);
        left->addWidget(m_tagName[i]);
        auto* right = new QVBoxLayout;
        m_tagIcon[i] = new QLabel(group);
        m_tagIcon[i]->setObjectName(QStringLiteral("TagIcon%1").arg(i + 1));
        // The same 75 by 100 pixels to which SelectTagIcon scales a picture, so the label has room
        // for an icon at its full size.
        m_tagIcon[i]->setMinimumSize(75, 100);
        auto* pick = new QPushButton(tr("Pick icon"), group);
        pick->setObjectName(QStringLiteral("PickIcon%1").arg(i + 1));
        connect(pick, &QPushButton::clicked, this, pickSlots[i]);
        right->addWidget(m_tagIcon[i]);
        right->addWidget(pick);
        row->addLayout(left, 1);
        row->addLayout(right);
        layout->addWidget(group);
    }
    return page;
}

// ---- Filling and the buttons -------------------------------------------------------------

void ApplicationSettingsDialog::FillControls()
{
    const Settings& s = *Settings::GetInstance();
    // While this is set the grid handlers return early. Loading the stored values would otherwise
    // send change signals and overwrite the grid of the current geometry.
    m_filling = true;
    // A stored value other than 0 or 1 leaves both buttons as they are; if neither is on at Ok,
    // the setting keeps its value.
    if (s.DecimalSeparator == 1)
        m_separatorDot->setChecked(true);
    else if (s.DecimalSeparator == 0)
        m_separatorSystem->setChecked(true);
    m_maxWidth->setValue(Clamped(s.MaxPicturesWidth));
    m_maxHeight->setValue(Clamped(s.MaxPicturesHeight));
    m_doNotCrop->setChecked(s.DoNotCropPictures);
    m_doNotApplyForRTG->setChecked(s.DoNotApplyForRTG);
    m_eyesDistance->setValue(s.EyesDistanceInStereoMode);
    m_maxRed->setValue(s.MaximumRedColorInStereoMode);
    m_maxCyan->setValue(s.MaximumCyanColorInStereoMode);
    m_sagitalRotation->setValue(s.InitialSagitalViewRotation);
    m_offsetStep->setValue(s.OffsetStep);
    m_allowOnly1Copy->setChecked(s.AllowOnly1Copy);
    m_showRuler->setChecked(s.ShowRuler);
    m_showCoordinate->setChecked(s.ShowCoordinate);
    m_exportToXml->setChecked(s.ExportToXml);
    m_exportOcclusion->setChecked(s.ExportOcclusionToXml);
    // The occlusion export depends on the XML export, so its box takes the same enabled state here
    // as in ExportToXmlCheckBoxClicked.
    m_exportOcclusion->setEnabled(s.ExportToXml);
    m_displayPlanes->setChecked(s.DisplayPlanesAtTheEndOfTheMeasurements);
    m_parIndexSegments->setChecked(s.CreateParIndexSegments);
    m_shiningModel->setChecked(s.ShowShiningModel);
    m_showTips->setChecked(s.ShowTips);
    m_startCustomWidget->setChecked(s.StartCustomWidget);
    m_allowModCustomWidget->setChecked(s.AllowModCustomWidget);
    m_allowEditTabs->setChecked(s.AllowEditTabs);
    m_showNewVersion->setChecked(s.ShowInfoAboutNewVersion);
    m_frontMeasurement->setChecked(s.DoFrontMeasurement);
    m_rotationStep->SetValue(s.RotationStep);
    m_translationStep->SetValue(s.TranslationStep);
    m_softTissue->SetValue(s.SoftTissueMovementMultiplier);
    m_toothFormat->setCurrentIndex(s.ToothDescriptionFormat);
    m_openPathFlag->setChecked(s.OpenPath.Value);
    m_openPath->setText(s.OpenPath.Path);
    m_updatePathFlag->setChecked(s.UpdatePath.Value);
    m_updatePath->setText(s.UpdatePath.Path);

    // Working copies: the Colors page changes these, and Settings gets them back in
    // OkButtonClickedSlot. Cancel writes none of them.
    m_colors = s.Colors;
    m_thickness = s.Thickness;
    m_planesSize = s.PlanesSize;
    // Called directly because the row has not changed and no signal comes, while the maps have
    // just been replaced. After a reset this is what brings the swatch and combo boxes up to date.
    ColorsListItemClickedSlot(m_colorList->currentRow());
    FillGridAndPictures();
    // Cleared after FillGridAndPictures, whose setChecked calls can reach the grid handlers.
    m_filling = false;
}

void ApplicationSettingsDialog::FillGridAndPictures()
{
    const Settings& s = *Settings::GetInstance();
    m_gridXY->setChecked(s.GridXY);
    m_gridYZ->setChecked(s.GridYZ);
    m_gridZX->setChecked(s.GridZX);
    // These go in as the dialog's own axes, without the swap that PreviewGrid makes, because the
    // settings store them that way too.
    m_position[0]->SetValue(s.XPosGrid);
    m_position[1]->SetValue(s.YPosGrid);
    m_position[2]->SetValue(s.ZPosGrid);
    m_rotation[0]->SetValue(s.XRotGrid);
    m_rotation[1]->SetValue(s.YRotGrid);
    m_rotation[2]->SetValue(s.ZRotGrid);
    m_showGridAtStartup->setChecked(s.ShowGridAtStartup);
    // Local copies in tag order let one loop fill the five numbered fields; OkButtonClickedSlot
    // uses pointers in the same order to write them.
    const bool use[5] = {s.UseUserPictureTag1, s.UseUserPictureTag2, s.UseUserPictureTag3, s.UseUserPictureTag4,
                         s.UseUserPictureTag5};
    const QString names[5] = {s.UserPictureTag1, s.UserPictureTag2, s.UserPictureTag3, s.UserPictureTag4,
                              s.UserPictureTag5};
    for (int i = 0; i < 5; ++i) {
        m_useTag[i]->setChecked(use[i]);
        m_tagName[i]->setText(names[i]);
        QPixmap icon;
        // load fails when the tag has no icon file or Qt cannot read it. The label is then
        // cleared, so that filling again does not leave an older picture.
        if (icon.load(TagIconPath(i + 1)))
            m_tagIcon[i]->setPixmap(icon);
        else
            m_tagIcon[i]->clear();
    }
}

void ApplicationSettingsDialog::OkButtonClickedSlot()
{
    // The instance is shared, so code that reads it sees each assignment from then on; Save at the
    // end writes the file.
    Settings& s = *Settings::GetInstance();
    if (m_separatorDot->isChecked())
        s.DecimalSeparator = 1;
    else if (m_separatorSystem->isChecked())
        s.DecimalSeparator = 0;
    s.OffsetStep = static_cast<float>(m_offsetStep->value());
    s.MaxPicturesWidth = static_cast<uint32_t>(m_maxWidth->value());
    s.DoNotCropPictures = m_doNotCrop->isChecked();
    s.DoNotApplyForRTG = m_doNotApplyForRTG->isChecked();
    s.MaxPicturesHeight = static_cast<uint32_t>(m_maxHeight->value());
    s.EyesDistanceInStereoMode = m_eyesDistance->value();
    s.MaximumRedColorInStereoMode = static_cast<uint8_t>(m_maxRed->value());
    s.MaximumCyanColorInStereoMode = static_cast<uint8_t>(m_maxCyan->value());
    s.InitialSagitalViewRotation = m_sagitalRotation->value();
    s.AllowOnly1Copy = m_allowOnly1Copy->isChecked();
    s.ShowGridAtStartup = m_showGridAtStartup->isChecked();
    s.ShowRuler = m_showRuler->isChecked();
    s.ShowCoordinate = m_showCoordinate->isChecked();
    s.ExportToXml = m_exportToXml->isChecked();
    // A disabled box can still be ticked, so both are tested: ticked occlusion export with XML
    // export switched off is stored as false.
    s.ExportOcclusionToXml = m_exportOcclusion->isChecked() && m_exportOcclusion->isEnabled();
    s.DisplayPlanesAtTheEndOfTheMeasurements = m_displayPlanes->isChecked();
    s.CreateParIndexSegments = m_parIndexSegments->isChecked();
    s.ShowShiningModel = m_shiningModel->isChecked();
    s.ShowTips = m_showTips->isChecked();
    s.OpenPath.Value = m_openPathFlag->isChecked();
    s.ToothDescriptionFormat = m_toothFormat->currentIndex();
    // An empty field keeps the stored path, and so does the update path below. To stop using a
    // path the user unticks its box, which is stored separately.
    if (!m_openPath->text().isEmpty())
        s.OpenPath.Path = m_openPath->text();
    s.UpdatePath.Value = m_updatePathFlag->isChecked();
    if (!m_updatePath->text().isEmpty())
        s.UpdatePath.Path = m_updatePath->text();
    s.Colors = m_colors;
    s.Thickness = m_thickness;
    s.PlanesSize = m_planesSize;

    // Shown once for the whole round of edits and not at each change. With the real message box,
    // the assignments below wait until the user has closed it.
    if (m_restart)
        m_services->Information(this, tr("Warning"), tr("To apply settings please restart application"));

    s.AllowModCustomWidget = m_allowModCustomWidget->isChecked();
    s.AllowEditTabs = m_allowEditTabs->isChecked();
    s.ShowInfoAboutNewVersion = m_showNewVersion->isChecked();
    s.StartCustomWidget = m_startCustomWidget->isChecked();
    s.GridXY = m_gridXY->isChecked();
    s.GridYZ = m_gridYZ->isChecked();
    s.GridZX = m_gridZX->isChecked();
    s.XRotGrid = static_cast<float>(m_rotation[0]->value());
    s.YRotGrid = static_cast<float>(m_rotation[1]->value());
    s.ZRotGrid = static_cast<float>(m_rotation[2]->value());
    s.XPosGrid = static_cast<float>(m_position[0]->value());
    s.YPosGrid = static_cast<float>(m_position[1]->value());
    s.ZPosGrid = static_cast<float>(m_position[2]->value());
    s.RotationStep = static_cast<float>(m_rotationStep->value());
    s.TranslationStep = static_cast<float>(m_translationStep->value());
    s.SoftTissueMovementMultiplier = static_cast<float>(m_softTissue->value());
    s.DoFrontMeasurement = m_frontMeasurement->isChecked();
    // Pointers to the numbered fields, so the loop can write tag i + 1 from row i. The two arrays
    // must stay in the same order.
    bool* use[5] = {&s.UseUserPictureTag1, &s.UseUserPictureTag2, &s.UseUserPictureTag3, &s.UseUserPictureTag4,
                    &s.UseUserPictureTag5};
    QString* names[5] = {&s.UserPictureTag1, &s.UserPictureTag2, &s.UserPictureTag3, &s.UserPictureTag4,
                         &s.UserPictureTag5};
    for (int i = 0; i < 5; ++i) {
        *use[i] = m_useTag[i]->isChecked();
        *names[i] = m_tagName[i]->text();
    }

    // Saving comes after the last assignment; anything set later would be in effect without
    // reaching the file.
    if (!s.Save()) {
        // The values stay in effect for this session; the user learns they are not kept.
        m_services->Warning(this, tr("Warning"),
                            tr("The settings could not be saved to the file %1.")
                                .arg(QString::fromStdWString(Settings::GetSettingsFilePath())));
    }
    accept();
}

void ApplicationSettingsDialog::CancelButtonClickedSlot()
{
    // Writes nothing: control states and the copied maps reach Settings through
    // OkButtonClickedSlot, which is not run.
    reject();
}

void ApplicationSettingsDialog::ResetToDefaultClickedSlot()
{
    // The defaults go into the shared Settings object first, because FillControls reads it to
    // refresh the controls. m_filling keeps the grid handlers quiet meanwhile, so they leave the
    // geometry's grid as it was.
    Settings::GetInstance()->ResetToDefaults();
    FillControls();
}

void ApplicationSettingsDialog::GeneralCheckButtonsCheckState()
{
    // Set on the first click and not taken back when the user restores the box, so ticking and
    // unticking still brings the message.
    m_restart = true;
}

void ApplicationSettingsDialog::ExportToXmlCheckBoxClicked()
{
    m_restart = true;
    // Disabling keeps the tick, so switching the XML export off and on again brings back the
    // user's earlier choice. On Ok the tick counts if the box is enabled.
    m_exportOcclusion->setEnabled(m_exportToXml->isChecked());
}

void ApplicationSettingsDialog::DoubleValueChangedSlot(double, bool)
{
    m_restart = true;
}

void ApplicationSettingsDialog::SelectPathPushButtonClickedSlot()
{
    const QString folder = m_services->ExistingFolder();
    if (!folder.isEmpty())
        m_openPath->setText(folder);
}

// ---- Colors page ------------------------------------------------------------------------

void ApplicationSettingsDialog::ShowSwatch(const Math::Color& color)
{
    // rgb() takes each part as 0 to 255, hence the 255 getters, and arg() fills %1, %2 and %3 in
    // turn. The image is turned off so that a background picture from an enclosing style sheet
    // cannot cover the colour.
    m_swatch->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);background-image: none;")
                                .arg(color.GetRed255())
                                .arg(color.GetGreen255())
                                .arg(color.GetBlue255()));
}

void ApplicationSettingsDialog::ColorsListItemClickedSlot(int)
{
    // The row is read from the list and the parameter ignored, so FillControls and the signal get
    // the same result.
    const int index = RowColorIndex(m_colorList->currentRow());
    const auto color = m_colors.find(index);
    // Each map is asked separately, since an index may have a colour but no thickness or plane
    // size. A missing entry disables its control; the swatch then keeps the colour it showed last.
    m_pick->setEnabled(color != m_colors.end());
    if (color != m_colors.end())
        ShowSwatch(color->second);
    const auto thickness = m_thickness.find(index);
    m_thicknessCombo->setEnabled(thickness != m_thickness.end());
    // findText gives -1 for a number that is not offered, such as a thickness of 7, and the box
    // then shows no entry. The stored 7 remains until the user chooses another.
    if (thickness != m_thickness.end())
        m_thicknessCombo->setCurrentIndex(m_thicknessCombo->findText(QString::number(thickness->second)));
    const auto planeSize = m_planesSize.find(index);
    m_planeSizeCombo->setEnabled(planeSize != m_planesSize.end());
    if (planeSize != m_planesSize.end())
        m_planeSizeCombo->setCurrentIndex(m_planeSizeCombo->findText(QString::number(planeSize->second)));
}

void ApplicationSettingsDialog::PickColorPushButtonClickedSlot()
{
    QColor chosen;
    if (!m_services->PickColor(chosen))
        return;
    const auto color = m_colors.find(RowColorIndex(m_colorList->currentRow()));
    if (color == m_colors.end())
        return;
    // color points into the working copy, so the new colour changes m_colors in place and the
    // swatch is then redrawn from it.
    color->second.SetRGB255(chosen.red(), chosen.green(), chosen.blue());
    ShowSwatch(color->second);
}

void ApplicationSettingsDialog::ThicknessComboBoxActivated(int)
{
    const auto entry = m_thickness.find(RowColorIndex(m_colorList->currentRow()));
    // The number comes from the text, since the index is one lower: the entry 4 has index 3 and
    // must store 4.
    if (entry != m_thickness.end())
        entry->second = m_thicknessCombo->currentText().toUInt();
}

void ApplicationSettingsDialog::PlaneSizeComboBoxActivated(int)
{
    const auto entry = m_planesSize.find(RowColorIndex(m_colorList->currentRow()));
    if (entry != m_planesSize.end())
        entry->second = m_planeSizeCombo->currentText().toUInt();
}

// ---- Grid page ----------------------------------------------------------------------------

bool ApplicationSettingsDialog::PreviewGrid(int component, bool rotation, float value)
{
    // The result is true when a grid was changed. While the controls are filled, without a study
    // or without a current geometry there is nothing to preview and it is false.
    if (m_filling || m_study == nullptr)
        return false;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model == nullptr)
        return false;
    Geometry::Grid& grid = model->grid;
    // All three parts are read and one is replaced, so the other two axes keep the grid's present
    // values.
    Math::Point vector = rotation ? grid.GetRotation() : grid.GetPosition();
    // The dialog shows anatomical axes; the grid keeps model axes (as Grid::LoadFromSettings).
    if (!rotation) {
        // For a position, x becomes -x, y becomes z and z becomes -y: 5 entered for x sets
        // vector.x to -5, and 12 entered for y sets vector.z to 12.
        if (component == 0)
            vector.x = -value;
        else if (component == 1)
            vector.z = value;
        else
            vector.y = -value;
        grid.SetPosition(vector, false);
    } else {
        // A rotation swaps the same axes with each sign the other way round: x stays x, y becomes
        // -z and z becomes y, so 30 entered for y sets vector.z to -30.
        if (component == 0)
            vector.x = value;
        else if (component == 1)
            vector.z = -value;
        else
            vector.y = value;
        grid.SetRotation(vector, false);
    }
    m_study->GeometryObjectsRepaint();
    return true;
}

void ApplicationSettingsDialog::PositionXChangedSlot(double value, bool)
{
    PreviewGrid(0, false, static_cast<float>(value));
}
void ApplicationSettingsDialog::PositionYChangedSlot(double value, bool)
{
    PreviewGrid(1, false, static_cast<float>(value));
}
void ApplicationSettingsDialog::PositionZChangedSlot(double value, bool)
{
    PreviewGrid(2, false, static_cast<float>(value));
}
// The rotation slots use the same component numbers as the position slots; true selects the grid's
// rotation and its own signs.
void ApplicationSettingsDialog::RotationXChangedSlot(double value, bool)
{
    PreviewGrid(0, true, static_cast<float>(value));
}
void ApplicationSettingsDialog::RotationYChangedSlot(double value, bool)
{
    PreviewGrid(1, true, static_cast<float>(value));
}
void ApplicationSettingsDialog::RotationZChangedSlot(double value, bool)
{
    PreviewGrid(2, true, static_cast<float>(value));
}

void ApplicationSettingsDialog::PreviewGridPlane(int plane, int state)
{
    if (m_filling || m_study == nullptr)
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model == nullptr)
        return;
    // stateChanged passes the state as a number. These boxes have two states, so whatever is not
    // Checked hides the plane.
    const bool shown = state == Qt::Checked;
    if (plane == 0)
        model->grid.SetXYPlaneVisible(shown);
    else if (plane == 1)
        model->grid.SetYZPlaneVisible(shown);
    else
        model->grid.SetZXPlaneVisible(shown);
}

// The plane numbers follow the tests in PreviewGridPlane: 0 is XY, 1 is YZ, and another number
// counts as ZX.
void ApplicationSettingsDialog::XYGridCheckBoxChangedSlot(int state)
{
    PreviewGridPlane(0, state);
}
void ApplicationSettingsDialog::YZGridCheckBoxChangedSlot(int state)
{
    PreviewGridPlane(1, state);
}
void ApplicationSettingsDialog::ZXGridCheckBoxChangedSlot(int state)
{
    PreviewGridPlane(2, state);
}

// ---- Pictures page ------------------------------------------------------------------------

QString ApplicationSettingsDialog::TagIconPath(int tag) const
{
    // SelectTagIcon saves to this path and FillGridAndPictures loads from it, so both must build
    // it here. AppendPathSeparator comes first because the file name is joined as plain text: tag
    // 3 gives tag3.png in the images folder.
    const std::wstring folder = Utils::FileUtils::AppendPathSeparator(Settings::GetImagesFolder());
    return QString::fromStdWString(folder) + QStringLiteral("tag%1.png").arg(tag);
}

void ApplicationSettingsDialog::SelectTagIcon(int tag)
{
    const QStringList files = m_services->OpenFiles(
        tr("Select icon to tag"), QString(),
        tr("Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)"));
    if (files.isEmpty())
        return;
    QImage image;
    image.load(files.first());
    // Stretched to exactly 75 by 100 whatever the picture's proportions: a 300 by 300 picture is
    // reduced to a quarter across and a third down.
    const QImage scaled = image.scaled(75, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The file is written right here, ahead of Ok, which stores the tag's name and its use flag.
    scaled.save(TagIconPath(tag));
    // tag counts from 1 and the label array from 0, so tag must be 1 to 5.
    m_tagIcon[tag - 1]->setPixmap(QPixmap::fromImage(scaled));
}

// The five slots pass a fixed tag number because clicked does not tell which button was pressed.
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon1Clicked()
{
    SelectTagIcon(1);
}
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon2Clicked()
{
    SelectTagIcon(2);
}
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon3Clicked()
{
    SelectTagIcon(3);
}
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon4Clicked()
{
    SelectTagIcon(4);
}
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon5Clicked()
{
    SelectTagIcon(5);
}

} // namespace Components
} // namespace Vreo
