// The definition wizard's help pictures page: a mark per hand-placed point.
#include "components/cephalometry/cephalometrywizard.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/cephalometry/cephalometryhelppicture.h"
#include "components/pictures/picturedialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStringList>
#include <QWizardPage>

// Q_INIT_RESOURCE must not be expanded inside a namespace, so this wrapper stays at global scope
// for PreparePicturesPage to call before it loads the ":/resources" images.
static void InitHelpPictureResources() { Q_INIT_RESOURCE(cephalometry); }

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;

namespace {

struct BuiltInPicture
{
    const char* entry;
    const char* resource;
};
// The order matters: combo entries and helpPictures are both filled from this table, and a point
// stores its picture as that index. QT_TRANSLATE_NOOP only marks the text; tr() translates it when
// the page is filled.
const BuiltInPicture kBuiltIn[4] = {
    {QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Default right"),
     ":/resources/cephalometry/cephalometry_right.png"},
    {QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Default left"),
     ":/resources/cephalometry/cephalometry_left.png"},
    {QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Default rus"),
     ":/resources/cephalometry/cephalometry_rus.png"},
    {QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "SWIP"),
     ":/resources/cephalometry/cephalometry_SWIP.png"},
};

// Truncated to whole pixels, so 0.25 of a 1920 pixel wide desktop gives 480. Without a primary
// screen the result is 0, which as a minimum width sets no limit.
int DesktopShare(double share)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(screen->availableGeometry().width() * share) : 0;
}

} // namespace

void CephalometryWizard::BuildPicturesPage(QWizardPage* page)
{
    // The page must already have a QGridLayout when it is passed in, because the cast does not
    // check the type.
    auto* grid = static_cast<QGridLayout*>(page->layout());
    PicturesPage& p = pictures;
    p.showAll = new QPushButton(tr("Show all points"), page);
    grid->addWidget(p.showAll, 2, 2, 2, 1, Qt::AlignRight);
    p.addPicture = new QPushButton(tr("Add help picture"), page);
    p.addPicture->setMinimumWidth(DesktopShare(0.25));
    p.addPicture->hide();
    grid->addWidget(p.addPicture, 3, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(tr("List of points:"), page), 4, 1, Qt::AlignLeft);
    p.pictures = new QComboBox(page);
    p.pictures->setMinimumWidth(DesktopShare(0.25));
    p.pictures->setMaxVisibleItems(40);
    grid->addWidget(p.pictures, 4, 2, Qt::AlignRight);
    p.list = new QListWidget(page);
    p.list->setMinimumWidth(DesktopShare(0.2));
    grid->addWidget(p.list, 5, 1, Qt::AlignLeft);
    p.scroll = new QScrollArea(page);
    p.scroll->setFrameShape(QFrame::NoFrame);
    p.scroll->setMinimumWidth(DesktopShare(0.2));
    p.picture = new CephalometryHelpPicture(p.scroll);
    p.scroll->setWidget(p.picture);
    grid->addWidget(p.scroll, 5, 2);
    p.prev = new QPushButton(tr("Prev point"), page);
    p.prev->setMinimumWidth(DesktopShare(0.25));
    p.prev->hide();
    grid->addWidget(p.prev, 6, 1);
    p.next = new QPushButton(tr("Next point"), page);
    p.next->setMinimumWidth(DesktopShare(0.25));
    p.next->hide();
    grid->addWidget(p.next, 6, 2);

    // currentRowChanged also fires for setCurrentRow() in code, so the Next, Prev and "Show all
    // points" handlers pass through SelectFinalOnClick as well.
    connect(p.list, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectFinalOnClick);
    connect(p.addPicture, &QPushButton::clicked, this, &CephalometryWizard::AddHelpPictureButtonClicked);
    connect(p.pictures, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CephalometryWizard::HelpPictureChangedSlot);
    connect(p.next, &QPushButton::clicked, this, &CephalometryWizard::NextPointButtonClicked);
    connect(p.prev, &QPushButton::clicked, this, &CephalometryWizard::PrevPointButtonClicked);
    connect(p.showAll, &QPushButton::clicked, this, &CephalometryWizard::FinalShowAllPointsClicked);
}

// A function below 1 means the point is not derived from others. The result is in definition order
// and gives the point behind each list row: functions 0, 2, 0 yield {0, 2}, so row 1 is point 2.
std::vector<int> CephalometryWizard::HandPlacedIndices() const
{
    std::vector<int> indices;
    for (size_t i = 0; i < definition->points.size(); ++i)
        if (definition->points[i].function < 1)
            indices.push_back(static_cast<int>(i));
    return indices;
}

// Maps a list row to its point, or null for -1 and rows past the end. The pointer goes into
// definition->points, so do not keep it across a change of that vector.
Cephalometry::CephalometryPoint* CephalometryWizard::HandPlaced(int row)
{
    const std::vector<int> indices = HandPlacedIndices();
    if (row < 0 || static_cast<size_t>(row) >= indices.size())
        return nullptr;
    return &definition->points[static_cast<size_t>(indices[static_cast<size_t>(row)])];
}

// Writes to the point of chosenRow, not of the list's current row: when the row change signal
// arrives, the list has already moved on while the widget still holds the old point's mark. With
// chosenRow at -1 nothing is stored.
void CephalometryWizard::StoreMark()
{
    Cephalometry::CephalometryPoint* point = HandPlaced(chosenRow);
    if (point == nullptr)
        return;
    const QPoint mark = pictures.picture->GetPosition();
    point->helpPicture = pictures.pictures->currentIndex();
    point->pictureX = mark.x();
    point->pictureY = mark.y();
}

// Overwrites the widget's position and label, so an unsaved mark has to go through StoreMark
// first. The image comes from the combo box, not from the point's own helpPicture.
void CephalometryWizard::ShowMark(int row)
{
    Cephalometry::CephalometryPoint* point = HandPlaced(row);
    const int index = pictures.pictures->currentIndex();
    pictures.picture->SetImage(index >= 0 && static_cast<size_t>(index) < helpPictures.size()
                                   ? helpPictures[static_cast<size_t>(index)]
                                   : QImage());
    if (point != nullptr) {
        pictures.picture->SetPosition(point->pictureX, point->pictureY);
        pictures.picture->SetLabel(point->sign);
    }
    pictures.picture->update();
}

void CephalometryWizard::PreparePicturesPage()
{
    PicturesPage& p = pictures;
    // Filled on the first visit only; later visits keep the pictures the user added.
    if (p.pictures->count() == 0) {
        InitHelpPictureResources();
        // The first addItem() makes entry 0 current and emits currentIndexChanged while
        // helpPictures is still empty. Without this flag HelpPictureChangedSlot would take its
        // no-image branch and reset the marks of all points to 0, 0.
        fillingPictures = true;
        for (const BuiltInPicture& picture : kBuiltIn) {
            p.pictures->addItem(tr(picture.entry));
            helpPictures.emplace_back(QString::fromLatin1(picture.resource));
        }
        fillingPictures = false;
        p.picture->setEnabled(true);
    }
    UpdatePageState();
    {
        // Clearing could emit a row change, and SelectFinalOnClick would then store the widget's
        // mark under the chosenRow of the previous visit.
        const QSignalBlocker blocker(p.list);
        p.list->clear();
    }
    for (int index : HandPlacedIndices())
        p.list->addItem(QString::fromStdWString(definition->points[static_cast<size_t>(index)].name));
    const int index = p.pictures->currentIndex();
    p.picture->SetImage(index >= 0 && static_cast<size_t>(index) < helpPictures.size()
                            ? helpPictures[static_cast<size_t>(index)]
                            : QImage());
    p.picture->setEnabled(true);
    // Must come before setCurrentRow(0), so that SelectFinalOnClick treats it as a first selection
    // and shows the point without storing a leftover mark.
    chosenRow = -1;
    if (p.list->count() > 0)
        p.list->setCurrentRow(0);
    UpdatePageState();
}

// chosenRow is the row whose mark the widget holds, or -1 for none. Only in the second case is
// there a mark to save before the new one is shown.
void CephalometryWizard::SelectFinalOnClick(int row)
{
    CephalometryHelpPicture* widget = pictures.picture;
    if (chosenRow == -1) {
        widget->SetShowAll(false);
        chosenRow = row;
        const int index = pictures.pictures->currentIndex();
        widget->SetImage(index >= 0 && static_cast<size_t>(index) < helpPictures.size()
                             ? helpPictures[static_cast<size_t>(index)]
                             : QImage());
        if (row >= 0)
            ShowMark(row);
        widget->update();
        widget->SetShowAll(false);
    } else {
        // Order matters: ShowMark replaces the position that StoreMark reads, and StoreMark needs
        // the old chosenRow, which is therefore updated last.
        StoreMark();
        if (row >= 0) {
            ShowMark(row);
            widget->SetShowAll(false);
        }
        chosenRow = row;
    }
    UpdatePageState();
}

// One picture serves all points. Coordinates belong to the picture they were set on, so a switch
// resets the mark of each point that had another picture, derived points included; points already
// on this index keep theirs.
void CephalometryWizard::HelpPictureChangedSlot(int index)
{
    if (fillingPictures || index < 0)
        return;
    CephalometryHelpPicture* widget = pictures.picture;
    if (static_cast<size_t>(index) < helpPictures.size()) {
        widget->setEnabled(true);
        widget->show();
        widget->SetImage(helpPictures[static_cast<size_t>(index)]);
        for (Cephalometry::CephalometryPoint& p : definition->points) {
            if (p.helpPicture != index) {
                p.helpPicture = index;
                p.pictureX = 0;
                p.pictureY = 0;
            }
        }
    } else {
        for (Cephalometry::CephalometryPoint& p : definition->points) {
            p.helpPicture = index;
            p.pictureX = 0;
            p.pictureY = 0;
        }
        widget->SetImage(QImage());
        widget->SetLabel(std::wstring());
    }
    widget->update();
    UpdatePageState();
}

void CephalometryWizard::FinalShowAllPointsClicked()
{
    // Deselecting first makes SelectFinalOnClick store the mark being edited and set chosenRow to
    // -1, so the loop below reads its latest position.
    pictures.list->setCurrentRow(-1);
    std::vector<QPoint> marks;
    std::vector<std::wstring> signs;
    for (int index : HandPlacedIndices()) {
        const Cephalometry::CephalometryPoint& p = definition->points[static_cast<size_t>(index)];
        marks.emplace_back(p.pictureX, p.pictureY);
        signs.push_back(p.sign);
    }
    pictures.picture->SetAllMarkers(marks, signs);
    pictures.picture->update();
    UpdatePageState();
}

void CephalometryWizard::AddHelpPictureButtonClicked()
{
    const QStringList files = PictureDialogs::Get().OpenFileNames(
        this, tr("Add help picture"), Settings::GetInstance()->GetImagePath(), tr("Image files (*.jpg)"));
    if (files.isEmpty())
        return;
    // The image goes in before the combo entry is selected, because HelpPictureChangedSlot looks
    // it up by the same index. Only the first chosen file is used.
    helpPictures.emplace_back(files.first());
    pictures.pictures->addItem(files.first());
    pictures.pictures->setCurrentIndex(pictures.pictures->count() - 1);
}

// On the last row this only stores the mark. With no row selected, row is -1 and the step leads to
// row 0.
void CephalometryWizard::NextPointButtonClicked()
{
    StoreMark();
    const int row = pictures.list->currentRow();
    if (row + 1 < pictures.list->count()) {
        const Cephalometry::CephalometryPoint* previous = HandPlaced(row);
        const int picture = previous != nullptr ? previous->helpPicture : 0;
        pictures.list->setCurrentRow(row + 1);
        Cephalometry::CephalometryPoint* next = HandPlaced(row + 1);
        // Picture 0 counts as not chosen yet, so the next point takes over the picture of the one
        // before: after a point on picture 2, a 0 becomes 2.
        if (next != nullptr && next->helpPicture == 0)
            next->helpPicture = picture;
        ShowMark(row + 1);
    }
    UpdatePageState();
}

// On the first row, or with none selected, only the mark is stored.
void CephalometryWizard::PrevPointButtonClicked()
{
    StoreMark();
    const int row = pictures.list->currentRow();
    if (row > 0) {
        pictures.list->setCurrentRow(row - 1);
        ShowMark(row - 1);
    }
    UpdatePageState();
}

} // namespace Components
} // namespace Vreo
