// The drill guide report pages: a cover, an overview of four off-screen
// renders, one page per visible implant with its values and the panoramic
// view, one page per picture. Every change made to the model for the pages
// is recorded into one set that puts it back at the end.

#include "app/mainwindow.h"

#include "applicationsettings/settings.h"
#include "components/widgets/componentresources.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/implantdisplay.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "math/geometryobjecttypes.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "utils/log.h"
#include "utils/stringutils.h"
#include "views/glframebufferobject.h"
#include "views/panoramicviewwidget.h"
#include "views/viewrenderflags.h"

#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vreo {
namespace App {

using Components::ViewRenderFlags;

namespace {

// The finest detail a picture keeps on paper, dots per inch.
constexpr int kPictureDpi = 300;

QFont Helvetica(int points, int weight, bool italic)
{
    return QFont(QStringLiteral("Helvetica"), points, weight, italic);
}

// The label is translated here from a variable, which the translation tools cannot collect, so
// callers mark each label with QT_TRANSLATE_NOOP.
QString Field(const char* label, const QString& value)
{
    return MainWindow::tr(label) + MainWindow::tr(" : ") + value;
}

QString Number(double value)
{
    return QString::fromStdString(Utils::StringUtils::FloatToString(static_cast<float>(value), 2));
}

// The painting state of one request.
class DrillGuidePages
{
public:
    // Keeps references only, so all six arguments must outlive this object. The painter must be
    // active before a page is painted, because FootLine asks its device for the resolution.
    DrillGuidePages(MainWindow& window, Studies::Study& study, Geometry::Geometry& model, QPrinter& printer,
                    QPainter& painter, History::HistorySet& set)
        : m_window(window), m_study(study), m_model(model), m_printer(printer), m_painter(painter), m_set(set)
    {
        // The layout is built from fractions of the paper's size in device pixels, so it follows
        // the paper format. A height of 7000 gives a top line at 350 and image rows of 700.
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        W = paper.width();
        P = paper.height();
        m = P / 20;
        // Comes before the images below, which are read from the resources.
        Components::InitComponentResources();
        m_logo = QImage(QStringLiteral(":/resources/report_logo.png"));
        m_icon = QImage(QStringLiteral(":/resources/report_icon.png"));
        m_explanation = QImage(QStringLiteral(":/resources/drillguidereport_explanation.png"));
        m_product = MainWindow::tr(
            QString::fromStdWString(ApplicationSettings::Settings::GetApplicationName()).toUtf8().constData());
        // The cover and the overview make 2, then comes one for each picture entry and each
        // visible implant: 2 pictures and 3 visible implants out of 4 give 7. It is counted before
        // painting starts because the first page already prints the total.
        m_pages = 2 + static_cast<int>(m_model.pictures.size());
        for (const Implants::Implant* implant : m_model.implants)
            m_pages += implant != nullptr && implant->IsVisible() ? 1 : 0;
    }

    void PaintCover();
    void PaintOverview(Components::GLFramebufferObject& fbo);
    void PaintImplants();
    void PaintPictures();

private:
    // The page number's base line: a fortieth of the paper above its foot,
    // and at least 6 mm, so that no word comes near the edge on a low paper.
    int FootLine() const
    {
        // At 600 dpi, 6 mm are 142 pixels. A paper 7000 high uses its fortieth, 175; one 5000 high
        // would get only 125 and so uses 142.
        const int least = static_cast<int>(std::lround(6.0 * m_painter.device()->logicalDpiY() / 25.4));
        return P - std::max(P / 40, least);
    }
    // Here x is the middle of the text and y its baseline. The width is measured in the painter's
    // current font, so the font must be set before the call.
    void Centred(int x, int y, const QString& text)
    {
        m_painter.drawText(x - m_painter.fontMetrics().horizontalAdvance(text) / 2, y, text);
    }
    // The rectangle of the image scaled into the area, proportions kept,
    // centred (the area itself for an empty image).
    QRect Fit(const QImage& image, const QRect& area);
    // Draws the image into the rectangle with no more pixels than it holds
    // at the picture resolution.
    void Draw(const QImage& image, const QRect& at);
    // The most pixels a drawn rectangle holds at the picture resolution.
    QSize PictureSize(const QRect& at) const;
    // The picture decoded for the area (at most the pixels it shows there)
    // with its drawn rectangle; null when the bytes do not decode.
    QImage DecodeForArea(const Images::InternalImage& picture, const QRect& area, QRect& at) const;
    QString Notice() const;
    QString PageText(int page) const
    {
        return MainWindow::tr("Page") + QString::asprintf(" %d / %d", page, m_pages);
    }
    // The three client lines; returns the last baseline, h their font's height.
    int ClientLines(int& h);
    // The logo, "creators of", the product and the icon; returns the product's baseline.
    int LogoBlock(int yc);
    void Foot(int page);
    void Shot(Components::GLFramebufferObject& fbo, int viewType, bool turnFirst, const QRect& area, int& drawnHeight);
    void ImplantPage(size_t index);

    MainWindow& m_window;
    Studies::Study& m_study;
    Geometry::Geometry& m_model;
    QPrinter& m_printer;
    QPainter& m_painter;
    // Belongs to the caller, which reverts it after the last page. A change made to the model
    // without passing this set would stay in the user's study.
    History::HistorySet& m_set;
    QImage m_logo, m_icon, m_explanation;
    QString m_product;
    int W = 0, P = 0, m = 0;
    int m_pages = 2;
    // The number of the next implant or picture page; the cover and the overview print 1 and 2
    // themselves.
    int m_page = 3;
};

QRect DrillGuidePages::Fit(const QImage& image, const QRect& area)
{
    return MainWindow::FitImageRect(area.x(), area.y(), area.width(), area.height(), image.width(), image.height(),
                                    1.0f);
}

QSize DrillGuidePages::PictureSize(const QRect& at) const
{
    // The wide type keeps the products below from overflowing, and the lower bound of 1 prevents a
    // division by zero.
    const long long dpi = std::max(1, m_printer.resolution());
    // The added 1 makes up for the fraction cut off and keeps the size above zero. At 1200 dpi a
    // rectangle 2400 pixels wide is two inches, so it gets 2400 * 300 / 1200 + 1 = 601 pixels.
    return QSize(static_cast<int>(at.width() * kPictureDpi / dpi) + 1,
                 static_cast<int>(at.height() * kPictureDpi / dpi) + 1);
}

void DrillGuidePages::Draw(const QImage& image, const QRect& at)
{
    if (image.isNull() || at.isEmpty())
        return;
    // A picture finer than the paper can show is scaled down first, so
    // that the document does not carry every pixel of a large photograph.
    const QSize most = PictureSize(at);
    // One side over the limit is enough to scale. An image within the limit keeps its own pixels
    // and is stretched by the painter to the rectangle.
    if (image.width() > most.width() || image.height() > most.height())
        m_painter.drawImage(at, image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_painter.drawImage(at, image);
}

QString DrillGuidePages::Notice() const
{
    // A single arg call fills every %1, so a translation may use the product name as often as it
    // needs.
    return MainWindow::tr(
               "This document is derived from a patient case created in the %1 software and based on information "
               "entered by a user of said software. The user of the %1 software is solely responsible for the "
               "patient case, and the correctness, completeness and adequacy of all information entered. This "
               "document does not constitute advice by the %1 and/or by its affiliates and partners in any "
               "specific or general case and does not replace the diagnosis of an appropriately qualified dental "
               "specialist. %1 and its affiliates & partners therefore explicitly exclude any liability for direct, "
               "consequential, incidental, indirect, punitive or other damages, resulting from or in connection "
               "with this document, or any errors or incompleteness in the information entered into the %1 "
               "software.")
        .arg(m_product, 0, QLatin1Char(' '));
}

// With a top line of 350 and a font height of 100, the baselines are 350, 455 and 560, and 560 is
// returned. The font stays set afterwards, and the implant and picture pages draw their following
// lines in it.
int DrillGuidePages::ClientLines(int& h)
{
    m_painter.setFont(Helvetica(10, QFont::Normal, false));
    // Right of the paper's middle by a twentieth, which leaves the left column to the logo block.
    const int cx = W / 20 + W / 2;
    h = m_painter.fontMetrics().height();
    int y = m;
    Centred(cx, y, Field(QT_TRANSLATE_NOOP("MainWindow", "Client name"), m_window.DrillGuidePatientName));
    y = y + h + 5;
    Centred(cx, y, Field(QT_TRANSLATE_NOOP("MainWindow", "Creation date"), QDate::currentDate().toString(Qt::TextDate)));
    y = y + h + 5;
    Centred(cx, y, Field(QT_TRANSLATE_NOOP("MainWindow", "Client reference"), m_window.DrillGuidePatientInfo));
    return y;
}

// yc is the baseline of "creators of". The icon's area begins at the returned baseline and is a
// tenth of the paper high, so callers place their content at least that far below it.
int DrillGuidePages::LogoBlock(int yc)
{
    const QRect logo = Fit(m_logo, QRect(W / 20, m, W / 8, P / 10));
    Draw(m_logo, logo);
    // Taken from the fitted logo and not from its area, so the two text lines stay centred under
    // the image wherever Fit puts it.
    const int lc = (logo.right() + logo.left()) / 2;
    m_painter.setFont(Helvetica(10, QFont::Normal, true));
    Centred(lc, yc, MainWindow::tr("creators of"));
    const int ya = yc + m_painter.fontMetrics().height() + 5;
    m_painter.setFont(Helvetica(12, QFont::Bold, false));
    Centred(lc, ya, m_product);
    const QRect icon(W / 20, ya, W / 8, P / 10);
    Draw(m_icon, Fit(m_icon, icon));
    return ya;
}

// Paints the explanation picture at the right, the notice at the left and the page number. It sets
// its own fonts, so it can follow any other drawing on the page.
void DrillGuidePages::Foot(int page)
{
    QRect picture = Fit(m_explanation, QRect(W / 20 + W / 2, P - P / 4, W / 2 - W / 10, P / 4));
    const int bottom = P - P / 20;
    // Moves the fitted picture down so that it ends a twentieth of the paper above the edge,
    // whatever height the fit gave it.
    picture = QRect(QPoint(picture.left(), bottom - picture.height()), QPoint(picture.right(), bottom));
    Draw(m_explanation, picture);
    // The notice shares the picture's top and bottom. If the explanation image is empty, Fit
    // returns the whole area, so the text still gets its room.
    const QRect notice(QPoint(W / 20, picture.top()), QPoint(W / 2, picture.bottom()));
    m_painter.setFont(Helvetica(8, QFont::Normal, true));
    m_painter.drawText(QRectF(notice), Notice(), QTextOption());
    m_painter.setFont(Helvetica(8, QFont::Bold, true));
    Centred(W / 2, FootLine(), PageText(page));
}

void DrillGuidePages::PaintCover()
{
    // Three tenths down the paper: 2100 of 7000. Each later baseline is derived from the one
    // before it, so moving this line moves the whole block.
    const int y0 = P / 2 - 2 * (P / 10);
    Draw(m_logo, Fit(m_logo, QRect(0, y0, W, P / 10)));
    m_painter.setFont(Helvetica(12, QFont::Normal, true));
    const int y1 = y0 + P / 10 + P / 20;
    Centred(W / 2, y1, MainWindow::tr("creators of"));
    const int y2 = y1 + 5 + m_painter.fontMetrics().height();
    m_painter.setFont(Helvetica(14, QFont::Bold, false));
    Centred(W / 2, y2, m_product);
    Draw(m_icon, Fit(m_icon, QRect(0, y2, W, P / 10)));
    const int y3 = y2 + P / 10 + P / 20;
    Centred(W / 2, y3, MainWindow::tr("DRILLING PROTOCOL"));
    // Measured while the bold font of the title is still set; the lines below it use the height of
    // the normal font.
    const int y4 = y3 + 2 * m_painter.fontMetrics().height();
    m_painter.setFont(Helvetica(14, QFont::Normal, false));
    const int h = m_painter.fontMetrics().height();
    Centred(W / 2, y4, Field(QT_TRANSLATE_NOOP("MainWindow", "Client name"), m_window.DrillGuidePatientName));
    Centred(W / 2, y4 + h + 5, Field(QT_TRANSLATE_NOOP("MainWindow", "Creation date"), QDate::currentDate().toString(Qt::TextDate)));
    Centred(W / 2, (y4 + h + 5) + h + 5, Field(QT_TRANSLATE_NOOP("MainWindow", "Client reference"), m_window.DrillGuidePatientInfo));
    // Spans the paper between its side margins, from 5950 to 6650 on a height of 7000, which keeps
    // it above the page number.
    const QRect notice(QPoint(W / 20, P - (3 * P) / 20), QPoint(W - W / 20, P - P / 20));
    m_painter.setFont(Helvetica(8, QFont::Normal, true));
    m_painter.drawText(QRectF(notice), Notice(), QTextOption());
    m_painter.setFont(Helvetica(8, QFont::Bold, false));
    Centred(W / 2, FootLine(), PageText(1));
}

// Renders one view off screen and draws it into the area. drawnHeight is written only when an
// image was drawn; otherwise it keeps the value of the shot before, which PaintOverview relies on
// for its second row.
void DrillGuidePages::Shot(Components::GLFramebufferObject& fbo, int viewType, bool turnFirst, const QRect& area,
                           int& drawnHeight)
{
    ViewRenderFlags& flags = ViewRenderFlags::Instance();
    // The three flags belong to one shared instance, so they are raised just for this shot and
    // must be lowered again before the method returns.
    const auto raise = [&flags](bool on) {
        flags.whiteBackground = on;
        flags.transparentBackground = on;
        flags.orthographicOffscreen = on;
    };
    // The two branches differ in order. With turnFirst the view is rendered once before the flags
    // and the tile are set; otherwise these and the study are set first and the view is rendered
    // last.
    if (turnFirst) {
        fbo.RenderView(viewType);
        raise(true);
        OpenGL::TileRendering::Begin(1, 1, 1, 1);
        fbo.SetStudy(&m_study);
    } else {
        raise(true);
        OpenGL::TileRendering::Begin(fbo.width(), fbo.height(), fbo.width(), fbo.height());
        fbo.SetStudy(&m_study);
        fbo.RenderView(viewType);
    }
    float pixelsPerMillimetre = 0.0f;
    // The screenshot is owned here, so the early return below frees it as well.
    const std::unique_ptr<QImage> shot(
        fbo.ScreenShot(static_cast<unsigned>(fbo.width()), static_cast<unsigned>(fbo.height()), pixelsPerMillimetre));
    // Lowered before the image is tested, so that a failed shot does not leave the flags raised
    // for later renders.
    raise(false);
    if (shot == nullptr || shot->isNull())
        return;
    const QRect at = Fit(*shot, area);
    Draw(*shot, at);
    drawnHeight = at.height();
}

// Lays out the client lines, the logo block, two rows of two shots and the foot. The
// transparencies must be set before the first shot, since the shots show the model as it is at
// that moment.
void DrillGuidePages::PaintOverview(Components::GLFramebufferObject& fbo)
{
    int h = 0;
    const int y3 = ClientLines(h);
    m_painter.setFont(Helvetica(8, QFont::Bold, true));
    Centred(W / 20 + W / 2, y3 + 4 * h + 5, MainWindow::tr("General overview of case"));
    const int ya = LogoBlock(P / 10 + P / 20 + 5 + m_painter.fontMetrics().height());
    const int Y = ya + P / 10 + P / 20;

    // The jaws and groups translucent, the drill guide opaque among them.
    for (Geometry::GeometryGroup* group : m_model.groups) {
        // In spite of its name the value works as an opacity: 0.8 is translucent and 1.0 opaque.
        if (group != nullptr)
            group->SetTransparency(0.8f, &m_set);
    }
    for (Geometry::GeometryObject* object : m_model.objects) {
        // An object in a group is left to the call on its group above.
        if (object == nullptr || object->IsInGroup())
            continue;
        const bool guide = Geometry::GeometryObjectTypes::IsMandiblePartF5(object->GetTypeCode());
        object->SetTransparency(guide ? 1.0f : 0.8f, &m_set);
    }

    // On a paper 5000 wide each shot gets 2375. The left one starts at 124 and ends just before
    // the middle at 2500, and the right one ends at 4875, short of the edge.
    const int w = W / 2 - W / 40;
    const int hh = P / 4 - P / 40;
    int drawn = 0;
    Shot(fbo, 2, false, QRect(2 * (W / 80), Y, w, hh), drawn);
    Shot(fbo, 3, true, QRect(W / 2, Y, w, hh), drawn);
    // The second row begins right below the image drawn last in the first row, not below the full
    // area, so flat images leave no gap. If the right shot fails, the height of the left one
    // counts.
    const int Y2 = Y + drawn;
    Shot(fbo, 5, false, QRect(2 * (W / 80), Y2, w, hh), drawn);
    Shot(fbo, 4, true, QRect(W / 2, Y2, w, hh), drawn);
    Foot(2);
}

// The index must name an implant that is not null, which PaintImplants has tested. The page is
// started there too, so this method only fills it.
void DrillGuidePages::ImplantPage(size_t index)
{
    Implants::Implant& implant = *m_model.implants[index];
    // Comes before the screenshot and the values, because the panoramic view and the two insert
    // functions below are called without naming an implant. The change goes into the set, so the
    // user's own choice returns at the end.
    Geometry::SetCurrentImplant(m_model, static_cast<int32_t>(index), &m_set);
    auto* panoramic = qobject_cast<Components::PanoramicViewWidget*>(m_window.GetPanoramicViewWidget());
    if (panoramic == nullptr)
        return;
    const std::vector<uint32_t>& marked = m_window.DrillGuideImplantIndices;
    // The marks are positions in the model's implant list: with only 1 marked, the second implant
    // is shown close up and the others with the whole jaw.
    const bool isMarked = std::find(marked.begin(), marked.end(), static_cast<uint32_t>(index)) != marked.end();
    panoramic->SetDisplayMode(isMarked ? Components::PanoramicViewWidget::kCloseUp
                                       : Components::PanoramicViewWidget::kWholeJaw);
    const std::unique_ptr<QImage> shot(panoramic->ScreenShot(panoramic->GetViewWidth(), panoramic->GetViewHeight()));
    if (shot == nullptr || shot->isNull())
        return;

    int h = 0;
    const int y3 = ClientLines(h);
    const int cx = W / 20 + W / 2;
    // Leaves about one empty line below the client lines: with the last baseline at 560 and a
    // height of 100, the first value stands at 765 and the next at 870.
    int y = y3 + h + 5 + h;
    // Moves y on after each line, so a value left out below leaves no gap.
    const auto line = [&](const char* label, const QString& value) {
        Centred(cx, y, Field(label, value));
        y += h + 5;
    };
    const Implants::ImplantDefinition* definition = implant.definition.get();
    // Both layers are borrowed from the definition and are null without one, so each is tested
    // before use.
    const Implants::ImplantLayer* body = definition != nullptr ? definition->GetLayer(Implants::LayerImplant) : nullptr;
    const Implants::ImplantLayer* tool = definition != nullptr ? definition->GetLayer(Implants::LayerInsert) : nullptr;
    line(QT_TRANSLATE_NOOP("MainWindow", "Producer"), definition != nullptr ? QString::fromStdWString(definition->producer) : QString());
    line(QT_TRANSLATE_NOOP("MainWindow", "Line"), definition != nullptr ? QString::fromStdWString(definition->line) : QString());
    line(QT_TRANSLATE_NOOP("MainWindow", "Implant"), QString::fromStdWString(implant.parameters.name));
    // Zero without a body, so that the stopper height can still be worked out from the tool alone.
    const double bodyOffset = body != nullptr ? body->offset : 0.0;
    const double bodyHeight = body != nullptr ? body->GetHeight() : 0.0;
    if (body != nullptr) {
        line(QT_TRANSLATE_NOOP("MainWindow", "Implant diameter"), Number(2.0 * body->GetTopRadius()));
        line(QT_TRANSLATE_NOOP("MainWindow", "Implant height"), Number(bodyHeight));
    }
    // A tool layer without segments counts as no tool, and the values then come from the model.
    if (tool != nullptr && tool->segmentCount != 0) {
        line(QT_TRANSLATE_NOOP("MainWindow", "Tool diameter"), Number(2.0 * tool->GetTopRadius()));
        // The distance from the tool's offset to the far end of the body. With a body offset of 2,
        // a height of 10 and a tool offset of -3 it is 15; a tool offset of 14 would give -2 and
        // is printed as 0.
        const double stopper = bodyOffset + bodyHeight - tool->offset;
        line(QT_TRANSLATE_NOOP("MainWindow", "Height to stopper"), Number(stopper > 0.0 ? stopper : 0.0));
    } else {
        line(QT_TRANSLATE_NOOP("MainWindow", "Tool diameter"), Number(Geometry::GetInsertDiameter(m_model)));
        line(QT_TRANSLATE_NOOP("MainWindow", "Height to stopper"), Number(Geometry::GetInsertHeightToStopper(m_model)));
    }
    const int ya = LogoBlock(P / 10 + P / 20 + 5 + h);
    const int Yi = ya + P / 10;
    // Half of the paper's height, the same share that PaintPictures gives its area.
    const QRect area(W / 20, Yi, W - W / 10, (3 * P) / 6);
    Draw(*shot, Fit(*shot, area));
    Foot(m_page);
    ++m_page;
}

void DrillGuidePages::PaintImplants()
{
    for (size_t i = 0; i < m_model.implants.size(); ++i) {
        // Must stay the same test as the count in the constructor, or the printed total would no
        // longer fit the pages.
        if (m_model.implants[i] == nullptr || !m_model.implants[i]->IsVisible())
            continue;
        // Started before each implant, because the painter still stands on the finished page
        // before it.
        m_printer.newPage();
        ImplantPage(i);
    }
}

// Whenever an image is returned, at holds its rectangle, worked out from the full size of the
// picture and not from the reduced one.
QImage DrillGuidePages::DecodeForArea(const Images::InternalImage& picture, const QRect& area, QRect& at) const
{
    // A picture decoded already is taken as it is.
    if (picture.image != nullptr && !picture.image->isNull()) {
        at = MainWindow::FitImageRect(area.x(), area.y(), area.width(), area.height(), picture.image->width(),
                                      picture.image->height(), 1.0f);
        // QImage shares its pixels, so this return does not copy the picture.
        return *picture.image;
    }
    const std::vector<uint8_t>& bytes = picture.state.bytes;
    // QByteArray takes its length as an int, so a larger block is refused before the cast below
    // could cut it.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX))
        return QImage();
    // The bytes are not copied, so the picture's buffer must stay unchanged while the reader
    // works; array, buffer and reader all end with this call.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asks for the size without decoding the pixels. Not every format can tell it, and it is then
    // invalid.
    const QSize full = reader.size();
    if (full.isValid()) {
        at = MainWindow::FitImageRect(area.x(), area.y(), area.width(), area.height(), full.width(), full.height(), 1.0f);
        // Decoded straight at the size the paper shows, not at the full size.
        const QSize most = PictureSize(at);
        if (full.width() > most.width() || full.height() > most.height())
            reader.setScaledSize(full.scaled(most, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    // Only a picture whose size was unknown beforehand still lacks its rectangle; it was decoded
    // at full size, so its own size serves.
    if (!image.isNull() && !full.isValid())
        at = MainWindow::FitImageRect(area.x(), area.y(), area.width(), area.height(), image.width(), image.height(),
                                      1.0f);
    return image;
}

// Decodes each picture before drawing anything, so a picture that cannot be read leaves no client
// lines or logo without an image.
void DrillGuidePages::PaintPictures()
{
    for (Images::InternalImage* picture : m_model.pictures) {
        // Every entry takes a sheet, null ones included, as the constructor's total counts them.
        m_printer.newPage();
        if (picture == nullptr)
            continue;
        int h = 0;
        // Measured on the printer without touching the painter, because the place of the picture
        // must be known before anything is drawn.
        QFontMetrics clientFont(Helvetica(10, QFont::Normal, false), &m_printer);
        h = clientFont.height();
        const int yc = P / 10 + P / 20 + 5 + h;
        // The picture's area: below the logo block, whose last line lies
        // one line of the italic font below yc.
        const int ya = yc + QFontMetrics(Helvetica(10, QFont::Normal, true), &m_printer).height() + 5;
        const QRect area(W / 20, ya + P / 10, W - W / 10, (3 * P) / 6);
        QRect at;
        const QImage image = DecodeForArea(*picture, area, at);
        if (image.isNull()) {
            Log("paintRequestedPrintDrillGuide picture load error");
            continue;
        }
        const int y3 = ClientLines(h);
        // Stands where the implant pages have their first value, in the font that ClientLines has
        // left set.
        Centred(W / 20 + W / 2, y3 + h + 5 + h, QString::fromStdWString(picture->GetName()));
        LogoBlock(yc);
        Draw(image, at);
        Foot(m_page);
        ++m_page;
    }
}

} // namespace

// Records the changes to the model in one set, paints all pages with one painter and then reverts
// the set. Without a printer, a study or a geometry it returns before anything is changed.
void MainWindow::paintRequestedPrintDrillGuide(QPrinter* pPrinter)
{
    if (pPrinter == nullptr || m_study == nullptr)
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model == nullptr)
        return;
    auto set = std::make_unique<History::HistorySet>();
    // Muted: the views would repaint for the zones only to show the report's
    // changes; they repaint once the model is put back.
    model->Increment();
    Geometry::SetShowImplantSafetyZones(*model, true, set.get());
    model->Decrement();
    QPainter painter;
    // Fails when the printer cannot be opened. No page is painted then, but the revert below still
    // runs.
    if (painter.begin(pPrinter)) {
        painter.setPen(QColor(71, 72, 88));
        DrillGuidePages pages(*this, *m_study, *model, *pPrinter, painter, *set);
        std::unique_ptr<Components::GLFramebufferObject> fbo(NewPrintFramebuffer(0));
        // Without a framebuffer nothing is painted, not even the cover, since the overview could
        // not follow it.
        if (fbo != nullptr) {
            // The order is fixed by the page numbers: the cover prints 1, the overview 2, and the
            // implant and picture pages count on from 3 in one shared counter.
            pages.PaintCover();
            pPrinter->newPage();
            pages.PaintOverview(*fbo);
            pages.PaintImplants();
            pages.PaintPictures();
        }
        fbo.reset();
        painter.end();
    }
    // Stands outside the test of the painter because the zones were switched on before it.
    // Skipping it on a failure would leave that change in the user's study.
    RevertReportSet(*set);
    set.reset();
}

} // namespace App
} // namespace Vreo
