// The main window's print commands: the true-size model pages, the occlusion
// page and the pages of the current view layout, each shown through Qt's
// print preview.

#include "app/mainwindow.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/glframebufferobject.h"
#include "views/glwidget.h"
#include "views/viewrenderflags.h"

#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;
using Components::ViewRenderFlags;

namespace {

// Side in pixels of the square off-screen picture. It is not the printed size, which TrueSize
// derives from the picture's pixels per millimetre.
constexpr int kRenderSize = 900;

// The blank paper round a printed view.
constexpr double kViewPageMarginMillimetres = 10.0;

// The off-screen view types of the pages.
constexpr int kFrontView = 0;
constexpr int kLeftView = 2;
constexpr int kRightView = 3;
constexpr int kBottomView = 4;
constexpr int kTopView = 5;

// The flags of one off-screen screenshot, cleared when it ends.
class OffscreenShotFlags
{
public:
    // The flags belong to one shared instance, so they affect whatever is rendered while this
    // object lives.
    OffscreenShotFlags()
    {
        ViewRenderFlags& flags = ViewRenderFlags::Instance();
        flags.forceOpaqueScreenshot = true;
        flags.whiteBackground = true;
        flags.orthographicOffscreen = true;
    }
    ~OffscreenShotFlags()
    {
        // The flags are set to false, not put back to earlier values, so two of these objects must
        // not be nested: the inner one would switch the flags off for the outer.
        ViewRenderFlags& flags = ViewRenderFlags::Instance();
        flags.forceOpaqueScreenshot = false;
        flags.whiteBackground = false;
        flags.orthographicOffscreen = false;
    }
    // A copy would clear the flags in its destructor while the first object still needs them.
    OffscreenShotFlags(const OffscreenShotFlags&) = delete;
    OffscreenShotFlags& operator=(const OffscreenShotFlags&) = delete;
};

// The framebuffer's render of the view, or null.
std::unique_ptr<QImage> RenderOffscreen(Components::GLFramebufferObject& fbo, Studies::Study* study, int viewType,
                                        float& pixelsPerMillimetre)
{
    const int width = fbo.width();
    const int height = fbo.height();
    // Has to be created before RenderView and live past ScreenShot; as a local it is destroyed
    // only after the return value has been built.
    OffscreenShotFlags flags;
    OpenGL::TileRendering::Begin(1, 1, 1, 1);
    fbo.SetStudy(study);
    fbo.RenderView(viewType);
    // The caller takes over the picture. ScreenShot also reports the scale through
    // pixelsPerMillimetre, which callers preset to 0 and test before use.
    return std::unique_ptr<QImage>(fbo.ScreenShot(unsigned(width), unsigned(height), pixelsPerMillimetre));
}

// The printed size of a render so that a model millimetre is a paper millimetre.
QSize TrueSize(const QImage& image, float renderPixelsPerMillimetre, QPrinter& printer)
{
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF paperMillimetres = printer.paperRect(QPrinter::Millimeter);
    // The same paper width in two units gives the printer's resolution: 840 pixels for 210 mm is 4
    // pixels per millimetre. It is applied to both directions.
    const float printerPixelsPerMillimetre = float(paper.width()) / float(paperMillimetres.width());
    // The render scale must be above zero, which callers check. At 5 render pixels and 4 printer
    // pixels per millimetre the factor is 0.8, so a 900 pixel side becomes 721 after the added
    // pixel below.
    const float factor = (1.0f / renderPixelsPerMillimetre) * printerPixelsPerMillimetre;
    return QSize(int(float(image.width()) * factor) + 1, int(float(image.height()) * factor) + 1);
}

} // namespace

// ---- Commands ----

void MainWindow::RunPrintPreview(const QString& documentName, void (MainWindow::*painter)(QPrinter*),
                                 bool ownWindowFlags)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(documentName);
    // Puts the painter's origin at the corner of the paper instead of the printable area, which
    // the pages' centring on paperRect depends on.
    printer.setFullPage(true);
    // The dialog keeps a pointer to the local printer and has no parent, so it is deleted by hand
    // before the printer goes out of scope.
    auto* preview = new QPrintPreviewDialog(&printer, nullptr);
    if (ownWindowFlags)
        preview->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Connected before exec because the preview asks for its pages when shown, and again when
    // settings change or the user prints. A painter must therefore be repeatable.
    connect(preview, &QPrintPreviewDialog::paintRequested, this, painter);
    preview->resize(900, 600);
    preview->exec();
    delete preview;
}

QString MainWindow::ViewDocumentName() const
{
    return QString::fromStdWString(Settings::GetApplicationName()) + QLatin1Char(' ') + tr("view");
}

void MainWindow::PrintViewActionTriggered()
{
    RunPrintPreview(ViewDocumentName(), &MainWindow::paintRequestedPrintView, false);
}

void MainWindow::PrintViewWhiteActionTriggered()
{
    RunPrintPreview(ViewDocumentName(), &MainWindow::paintRequestedPrintViewWhite, false);
}

// The five 1:1 commands differ only in their painter. None tests for a study here; the shared page
// method does, and then leaves the page blank.
void MainWindow::Print1To1FrontActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Front, false);
}

void MainWindow::Print1To1LeftActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Left, false);
}

void MainWindow::Print1To1RightActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Right, false);
}

void MainWindow::Print1To1TopActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Top, false);
}

void MainWindow::Print1To1BottomActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Bottom, false);
}

void MainWindow::PrintOcclusionActionTriggered()
{
    if (m_study == nullptr)
        return;
    RunPrintPreview(tr("Model occlusion"), &MainWindow::paintRequestedPrintOcclusion, false);
}

// ---- Pages ----

Components::GLFramebufferObject* MainWindow::NewPrintFramebuffer(int viewType)
{
    // The framebuffer needs a current context: one of the layouts' views.
    ViewLayout* layout = m_activeViewWidget != nullptr ? m_activeViewWidget : ShownViewLayout();
    // Falls back to the one-view layout when the active or shown layout has no view to lend its
    // context.
    if (layout == nullptr || layout->GetViews().empty())
        layout = GetOneViewWidget();
    if (layout == nullptr || layout->GetViews().empty())
        return nullptr;
    layout->GetViews().front()->makeCurrent();
    // The plain pointer is handed to the caller, who owns it. Failed allocation and an invalid
    // framebuffer both end as null, so callers need one test.
    auto* fbo = new (std::nothrow) Components::GLFramebufferObject(kRenderSize, kRenderSize, viewType, 1.0f);
    if (fbo != nullptr && !fbo->isValid()) {
        delete fbo;
        return nullptr;
    }
    return fbo;
}

void MainWindow::PaintTrueSizePage(QPrinter* printer, int viewType)
{
    if (printer == nullptr || m_study == nullptr)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    std::unique_ptr<Components::GLFramebufferObject> fbo(NewPrintFramebuffer(viewType));
    if (fbo != nullptr) {
        float pixelsPerMillimetre = 0.0f;
        const std::unique_ptr<QImage> image = RenderOffscreen(*fbo, m_study, viewType, pixelsPerMillimetre);
        if (image != nullptr && pixelsPerMillimetre > 0.0f) {
            const QSize size = TrueSize(*image, pixelsPerMillimetre, *printer);
            const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
            // Centres the picture. One larger than the paper gets a negative offset and is cut
            // evenly on both sides, since shrinking it would lose the true size.
            const int left = (paper.width() - size.width()) / 2;
            const int top = (paper.height() - size.height()) / 2;
            painter.drawImage(QRect(QPoint(left, top), size), *image);
        }
    }
    fbo.reset();
    painter.end();
}

void MainWindow::paintRequestedPrint1To1Front(QPrinter* printer) { PaintTrueSizePage(printer, kFrontView); }
void MainWindow::paintRequestedPrint1To1Left(QPrinter* printer) { PaintTrueSizePage(printer, kLeftView); }
void MainWindow::paintRequestedPrint1To1Right(QPrinter* printer) { PaintTrueSizePage(printer, kRightView); }
void MainWindow::paintRequestedPrint1To1Top(QPrinter* printer) { PaintTrueSizePage(printer, kTopView); }
void MainWindow::paintRequestedPrint1To1Bottom(QPrinter* printer) { PaintTrueSizePage(printer, kBottomView); }

void MainWindow::paintRequestedPrintOcclusion(QPrinter* printer)
{
    if (printer == nullptr || m_study == nullptr)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    // Paired with EndOcclusionPrint at the end. The early returns all come before this point, and
    // a new one after it would have to end the occlusion print too.
    if (model != nullptr)
        model->PrepareOcclusionPrint();
    std::unique_ptr<Components::GLFramebufferObject> fbo(NewPrintFramebuffer(kTopView));
    if (fbo != nullptr) {
        const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
        const int middle = paper.height() / 2;
        // The top view above the middle line, the bottom view below it.
        for (const int viewType : {kTopView, kBottomView}) {
            // Set to 0 for each view, so a failed second render cannot pass the check with the
            // first one's scale.
            float pixelsPerMillimetre = 0.0f;
            const std::unique_ptr<QImage> image = RenderOffscreen(*fbo, m_study, viewType, pixelsPerMillimetre);
            if (image == nullptr || pixelsPerMillimetre <= 0.0f)
                continue;
            const QSize size = TrueSize(*image, pixelsPerMillimetre, *printer);
            const int left = (paper.width() - size.width()) / 2;
            // The two pictures meet at the middle: with the middle at 594 and a height of 400, the
            // top view covers 194 to 594 and the bottom view starts at 594.
            const int top = viewType == kTopView ? middle - size.height() : middle;
            painter.drawImage(QRect(QPoint(left, top), size), *image);
        }
    }
    fbo.reset();
    painter.end();
    if (model != nullptr)
        model->EndOcclusionPrint();
}

void MainWindow::PaintViewPage(QPrinter* printer, bool white)
{
    if (printer == nullptr || m_activeViewWidget == nullptr)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    const double pixelsPerMillimetre =
        double(printer->paperRect(QPrinter::DevicePixel).width()) / printer->paperRect(QPrinter::Millimeter).width();
    // The views inside the page's margin on every side, their proportions kept.
    const int margin = int(std::ceil(kViewPageMarginMillimetres * pixelsPerMillimetre));
    // At 4 pixels per millimetre the margin is 40 pixels, so the room is 80 pixels narrower and
    // lower than the page.
    const QRect room = page.adjusted(margin, margin, -margin, -margin);
    const int viewsWidth = m_activeViewWidget->GetViewWidth();
    const int viewsHeight = m_activeViewWidget->GetViewHeight();
    // Guards the divisions below against a layout without size, and skips paper too small to hold
    // the margins.
    if (viewsWidth > 0 && viewsHeight > 0 && !room.isEmpty()) {
        // The smaller ratio makes both directions fit: views of 1520 by 800 in a room of 760 by
        // 1100 give 0.5, so 760 by 400.
        const double scale =
            std::min(double(room.width()) / double(viewsWidth), double(room.height()) / double(viewsHeight));
        const int width = std::max(1, int(double(viewsWidth) * scale));
        const int height = std::max(1, int(double(viewsHeight) * scale));
        ViewRenderFlags& flags = ViewRenderFlags::Instance();
        // The flags are shared, so they are set just round the screenshot and cleared by hand;
        // nothing may return in between.
        flags.forceOpaqueScreenshot = true;
        flags.printedPage = true;
        if (white)
            flags.whiteBackground = true;
        const std::unique_ptr<QImage> image(m_activeViewWidget->ScreenShot(width, height));
        flags.whiteBackground = false;
        flags.printedPage = false;
        flags.forceOpaqueScreenshot = false;
        // Centred by the size of the picture received, not the size requested, in case they
        // differ.
        if (image != nullptr)
            painter.drawImage(QPoint(room.left() + (room.width() - image->width()) / 2,
                                     room.top() + (room.height() - image->height()) / 2),
                              *image);
    }
    painter.end();
}

void MainWindow::paintRequestedPrintView(QPrinter* printer) { PaintViewPage(printer, false); }
void MainWindow::paintRequestedPrintViewWhite(QPrinter* printer) { PaintViewPage(printer, true); }

} // namespace App
} // namespace Vreo
