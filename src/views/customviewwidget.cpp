/*
 * Lays out six stacked panels in nested splitters and fills them from the study's custom view
 * layout record. Each stack holds a 3D view, a picture and a note as pages 0, 1 and 2, and the
 * current page decides what the panel shows and how ScreenShot draws it. SetStudy stores the
 * study, lets RefreshCustomPanels choose the pages, then hands the study and view types to the 3D
 * views. Panels are addressed by number in the panel arrays, while the inherited list of views
 * runs in a different order.
 */
#include "views/customviewwidget.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "opengl/glhelper.h"
#include "studies/notetext.h"
#include "studies/study.h"
#include "views/custompicturewidget.h"
#include "views/glwidget.h"
#include "views/viewrenderflags.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QStackedWidget>

namespace Vreo {
namespace Components {

namespace {

// Column and row of each panel.
constexpr int kColumn[6] = {0, 1, 2, 2, 1, 0};
constexpr int kRow[6] = {0, 0, 0, 1, 1, 1};
// The panel's view type as a fresh record holds it.
constexpr int kDefaultTypes[6] = {3, 0, 2, 4, 1, 5};

} // namespace

CustomViewWidget::CustomViewWidget(QWidget* parent)
    : FixedViewWidget(parent, "CustomViewWidget", true)
{
    mainSplitter = MakeSplitter(Qt::Horizontal, this);
    for (QSplitter*& column : columns)
        column = MakeSplitter(Qt::Vertical, this);
    innerSplitter = MakeSplitter(Qt::Horizontal, mainSplitter);
    // Views in the order of the panels 0, 1, 2, 5, 4, 3 (the layout's view index order).
    for (int panel : {0, 1, 2, 5, 4, 3}) {
        auto* stack = new QStackedWidget(columns[kColumn[panel]]);
        panelStacks[panel] = stack;
        GLWidget* view = new GLWidget(stack, this, kDefaultTypes[panel], 0.7f, panel);
        // The bottom row is added from left to right, so views[3] is panel 5 and views[5] is panel
        // 3. An index for GetView must not be used as a panel number for GetPanelView.
        views.push_back(view);
        panelViews[panel] = view;
        panelPictures[panel] = new CustomPictureWidget(stack, panel, true);
        panelNotes[panel] = new ScrollTextWidget(stack, panel);
        view->setMinimumSize(250, 250);
        panelPictures[panel]->setMinimumSize(250, 250);
        panelNotes[panel]->setMinimumSize(250, 250);
        view->SetCustomPanelMenu(true);
        view->SetShowReferenceMarks(true);
        view->SetShowPickHints(true);
        view->SetShowOrientation(true);
        // The order of these calls fixes the page numbers 0, 1 and 2 that RefreshCustomPanels,
        // ResetPanels and ScreenShot rely on.
        stack->addWidget(view);
        stack->addWidget(panelPictures[panel]);
        stack->addWidget(panelNotes[panel]);
        stack->setCurrentIndex(0);
    }
    panelViews[3]->SetShowMovementInfo(true);
    panelViews[3]->SetShowDistanceMap(true);
    informationView = panelViews[3];
    // A splitter stacks its widgets in the order they are added, so the top panel of each column
    // goes in before the bottom one: column 0 gets panel 0, then panel 5.
    for (int column = 0; column < 3; ++column) {
        for (int panel : {0, 1, 2, 5, 4, 3}) {
            if (kColumn[panel] == column && kRow[panel] == 0)
                columns[column]->addWidget(panelStacks[panel]);
        }
        for (int panel : {5, 4, 3}) {
            if (kColumn[panel] == column)
                columns[column]->addWidget(panelStacks[panel]);
        }
    }
    mainSplitter->addWidget(columns[0]);
    // innerSplitter is already a child of mainSplitter; adding it after column 0 places it to the
    // right of that column.
    mainSplitter->addWidget(innerSplitter);
    innerSplitter->addWidget(columns[1]);
    innerSplitter->addWidget(columns[2]);
    FillWith(mainSplitter);
    for (GLWidget* view : views) {
        ConnectView(view, true, true);
        OpenGL::GLHelper::Instance().RegisterWidget(view);
    }
    SetFocusedView(panelViews[1]);
}

GLWidget* CustomViewWidget::GetPanelView(int panel) const
{
    return panel >= 0 && panel < 6 ? panelViews[panel] : nullptr;
}

CustomPictureWidget* CustomViewWidget::GetPanelPicture(int panel) const
{
    return panel >= 0 && panel < 6 ? panelPictures[panel] : nullptr;
}

ScrollTextWidget* CustomViewWidget::GetPanelNote(int panel) const
{
    return panel >= 0 && panel < 6 ? panelNotes[panel] : nullptr;
}

QStackedWidget* CustomViewWidget::GetPanelStack(int panel) const
{
    return panel >= 0 && panel < 6 ? panelStacks[panel] : nullptr;
}

void CustomViewWidget::ResetPanels()
{
    for (int panel = 0; panel < 6; ++panel) {
        panelPictures[panel]->SetPictureNumber(-1);
        panelStacks[panel]->setCurrentIndex(1);
    }
    // Lets pending events, such as those from the page changes, run before the repaint. Other
    // handlers may run during this call too.
    QCoreApplication::processEvents();
    RepaintObjects();
}

void CustomViewWidget::SetStudy(Studies::Study* newStudy)
{
    // Must come first: RefreshCustomPanels and ApplyCustomPanelView read this member, not the
    // argument.
    study = newStudy;
    for (CustomPictureWidget* picture : panelPictures) {
        picture->SetStudy(newStudy);
        picture->update();
    }
    SetSplitterSizes();
    RefreshCustomPanels();
    for (int panel = 0; panel < 6; ++panel) {
        panelPictures[panel]->SetStudy(newStudy);
        panelPictures[panel]->update();
        panelNotes[panel]->SetStudy(newStudy);
    }
    for (int panel = 0; panel < 6; ++panel) {
        // -1 stands for no view type when there is no study to read a record from.
        const int type = newStudy != nullptr ? newStudy->GetCustomViewLayout().GetViewType(panel) : -1;
        panelViews[panel]->SetStudy(newStudy, type);
    }
    const int h = height();
    // QSplitter treats the sizes as weights when they don't add up to its own, so equal values
    // split the column in half: at a height of 600, 1200 and 1200 become about 300 each.
    for (QSplitter* column : columns)
        column->setSizes(QList<int>{2 * h, 2 * h});
    for (int panel = 0; panel < 6; ++panel)
        ApplyCustomPanelView(panel);
}

void CustomViewWidget::SetSplitterSizes()
{
    const int w = width();
    // Gives three equal columns: at a width of 1200 the main splitter gets 400 and 800, and the
    // equal inner sizes halve the 800.
    mainSplitter->setSizes(QList<int>{w / 3, 2 * w / 3});
    innerSplitter->setSizes(QList<int>{w / 3, w / 3});
}

void CustomViewWidget::RefreshCustomPanels()
{
    if (study == nullptr) {
        for (int panel = 0; panel < 6; ++panel) {
            panelPictures[panel]->SetPictureNumber(-1);
            panelStacks[panel]->setCurrentIndex(0);
        }
        RepaintObjects();
        return;
    }
    // Without a current geometry the panels keep the pages and contents they had.
    if (study->GetCurrentGeometry() == nullptr)
        return;
    const CustomViewLayout& record = study->GetCustomViewLayout();
    for (int panel : {2, 3, 5, 0, 4, 1}) {
        switch (record.GetKind(panel)) {
        case CustomViewLayout::kModelPanel:
            if (GLWidget* view = GetPanelView(panel))
                view->SetModelIndex(record.GetModel(panel));
            panelStacks[panel]->setCurrentIndex(0);
            break;
        case CustomViewLayout::kPicturePanel:
            if (Images::InternalImage* picture = study->FindPicture(record.GetPicture(panel))) {
                panelPictures[panel]->SetPictureNumber(picture->GetNumber());
                panelPictures[panel]->SetText(QString::fromStdWString(picture->GetName()));
                panelStacks[panel]->setCurrentIndex(1);
            } else {
                // A record can name a picture the study doesn't find; the panel then falls back to
                // its 3D view, as it does for an empty note text below.
                panelStacks[panel]->setCurrentIndex(0);
            }
            break;
        case CustomViewLayout::kNotePanel: {
            const uint8_t note = record.GetNote(panel);
            // The record keeps the note in an unsigned byte, so its two reserved values are turned
            // into the negative keys -2 and -1. Other values pass through as they are.
            const int key = note == CustomViewLayout::kNewestNote ? -2 : note == CustomViewLayout::kNoNote ? -1 : note;
            const QString text = Studies::NoteTextOfModel(*study, key, record.GetModel(panel));
            if (!text.isEmpty()) {
                panelNotes[panel]->SetText(text);
                panelStacks[panel]->setCurrentIndex(2);
            } else {
                panelStacks[panel]->setCurrentIndex(0);
            }
            break;
        }
        default:
            break;
        }
    }
}

void CustomViewWidget::ApplyCustomPanelView(int panel)
{
    GLWidget* view = GetPanelView(panel);
    if (study != nullptr && view != nullptr)
        view->ResetToViewType(study->GetCustomViewLayout().GetViewType(panel));
}

void CustomViewWidget::RepaintPanels()
{
    for (GLWidget* view : views)
        view->repaint();
    for (CustomPictureWidget* picture : panelPictures)
        picture->repaint();
    // Comes after the repaints, so that the jaws applied last are those of the focused view.
    if (GLWidget* view = OwnFocusedView())
        view->ApplyJawVisibility();
}

void CustomViewWidget::RepaintGeometry()
{
    RepaintPanels();
}

void CustomViewWidget::RepaintLayers()
{
    RepaintPanels();
}

void CustomViewWidget::RepaintObjects()
{
    RepaintPanels();
}

bool CustomViewWidget::IsViewLocked(GLWidget* view)
{
    if (study == nullptr || study->GetCurrentGeometry() == nullptr)
        return false;
    // Once points are picked, the view they were picked in is locked, and CanPickInView refuses
    // the other views until the list is empty again.
    return !study->GetCurrentGeometry()->parameters.pickedPoints.empty() && view == GetPickingView();
}

bool CustomViewWidget::CanPickInView(GLWidget* view)
{
    if (study == nullptr || study->GetCurrentGeometry() == nullptr)
        return false;
    return study->GetCurrentGeometry()->parameters.pickedPoints.empty() || view == GetPickingView();
}

int CustomViewWidget::GetViewWidth()
{
    // The top row spans all three columns; the splitter handles between them are not counted.
    return panelStacks[1]->width() + panelStacks[0]->width() + panelStacks[2]->width();
}

int CustomViewWidget::GetViewHeight()
{
    return panelStacks[3]->height() + panelStacks[2]->height();
}

void CustomViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
}

std::vector<CustomViewWidget::PanelPlace> CustomViewWidget::ShotPlaces(const int widths[6], const int heights[6],
                                                                       int w, int h)
{
    // One row and one column give the natural size, since the rows share their column widths and
    // each column fills the same height. A zero sum yields zero places instead of a division by
    // zero.
    const int naturalWidth = widths[0] + widths[1] + widths[2];
    const int naturalHeight = heights[5] + heights[0];
    const double sx = naturalWidth > 0 ? double(w) / naturalWidth : 0.0;
    const double sy = naturalHeight > 0 ? double(h) / naturalHeight : 0.0;
    std::vector<PanelPlace> places(6);
    const int rows[2][3] = {{0, 1, 2}, {5, 4, 3}};
    for (int row = 0; row < 2; ++row) {
        int left = 0;
        for (int panel : rows[row]) {
            // Each column's splitter moves on its own, so a bottom panel starts below the panel of
            // its own column. With stacks of 400 x 300 and a 2400 x 1200 shot, panel 4 has left
            // 400 and above 300, which gives x 800, y 600 and a size of 800 x 600.
            const int above = row == 1 ? heights[rows[0][kColumn[panel]]] : 0;
            places[size_t(panel)] = PanelPlace{naturalWidth > 0 ? w * left / naturalWidth : 0,
                                               naturalHeight > 0 ? h * above / naturalHeight : 0,
                                               int(widths[panel] * sx), int(heights[panel] * sy)};
            left += widths[panel];
        }
    }
    return places;
}

std::vector<FixedViewWidget::ShotRegion> CustomViewWidget::ScreenShotRegions(unsigned, unsigned)
{
    // The base ScreenShot is what asks for regions, and this class replaces it, so there are none
    // to give.
    return {};
}

QImage* CustomViewWidget::ScreenShot(int width, int height)
{
    int widths[6];
    int heights[6];
    for (int panel = 0; panel < 6; ++panel) {
        widths[panel] = panelStacks[panel]->width();
        heights[panel] = panelStacks[panel]->height();
    }
    const std::vector<PanelPlace> places = ShotPlaces(widths, heights, width, height);
    const int naturalWidth = widths[0] + widths[1] + widths[2];
    const int naturalHeight = heights[5] + heights[0];
    // glReadBuffer acts on the current context, so one of the views' contexts has to be made
    // current first.
    views.front()->makeCurrent();
    glReadBuffer(GL_BACK);
    QPainter* painter = nullptr;
    QImage* image = NewShotImage(unsigned(width), unsigned(height), painter);
    if (image == nullptr)
        return nullptr;
    std::vector<int> shownViews;
    for (int panel : {0, 1, 2, 5, 4, 3}) {
        const PanelPlace& place = places[size_t(panel)];
        const int page = panelStacks[panel]->currentIndex();
        if (page == 1) {
            Images::InternalImage* picture = study != nullptr && study->GetCurrentGeometry() != nullptr
                                                 ? study->FindPicture(panelPictures[panel]->GetPictureNumber())
                                                 : nullptr;
            const QImage* source = picture != nullptr ? picture->GetImage() : nullptr;
            if (source != nullptr) {
                // Scaled from the source picture, not the on-screen copy, to use the shot's
                // resolution. A 1000 x 500 picture in an 800 x 600 place becomes 800 x 400 and is
                // drawn 100 pixels down.
                const QImage scaled =
                    source->scaled(place.width, place.height, Qt::KeepAspectRatio, Qt::FastTransformation);
                painter->drawImage(place.x + int((place.width - scaled.width()) * 0.5),
                                   place.y + int((place.height - scaled.height()) * 0.5), scaled);
            }
        } else if (page == 2) {
            // A note is rendered at its on-screen size and then stretched to its place, so its
            // line breaks match the screen.
            QPixmap pixmap(panelStacks[panel]->size());
            panelStacks[panel]->render(&pixmap);
            painter->drawPixmap(QRect(place.x, place.y, place.width, place.height), pixmap);
        } else if (widths[panel] >= 1 && heights[panel] >= 1) {
            // 3D views are only collected here and rendered after the loop; a stack without width
            // or height is left out.
            shownViews.push_back(panel);
        }
    }
    const bool withAlpha = !ViewRenderFlags::Instance().forceOpaqueScreenshot;
    for (int panel : shownViews) {
        const PanelPlace& place = places[size_t(panel)];
        RenderViewTiles(painter, panelViews[panel], place.x, place.y,
                        naturalWidth > 0 ? width * widths[panel] / naturalWidth : 0,
                        naturalHeight > 0 ? height * heights[panel] / naturalHeight : 0, withAlpha);
    }
    glReadBuffer(GL_FRONT);
    // The painter has to let go of the image before the caller gets it; nothing here keeps a
    // pointer to it.
    painter->end();
    delete painter;
    return image;
}

} // namespace Components
} // namespace Vreo
