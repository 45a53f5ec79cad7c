// GLWidget: what is drawn flat over the scene: hints and movement texts,
// view and layout buttons, the ruler, the coordinate axes, the distance-map
// scale, the rotate-mode corners, the selection marker and the texts and
// labels that the model document asks for.
#include "views/glwidget.h"

#include "applicationsettings/settings.h"
#include "components/widgets/readablecolour.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/namedaxes.h"
#include "geometry/brackets/toothname.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "opengl/glhelper.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "utils/stringutils.h"
#include "views/axislabels.h"
#include "views/baseviewwidget.h"
#include "views/outlinedtext.h"
#include "views/rulerscale.h"
#include "views/viewrenderflags.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace Vreo {
namespace Components {

namespace {

OpenGL::GLHelper& GL()
{
    return OpenGL::GLHelper::Instance();
}

ApplicationSettings::Settings& AppSettings()
{
    return *ApplicationSettings::Settings::GetInstance();
}

// One colour of the distance-map scale, as bytes in the order QColor takes them.
struct ScaleBand
{
    unsigned char r, g, b;
};

// Ordered from the lowest values to the highest. DrawDistanceMapScale ties the index to the value:
// 0 is below 0.0, 1 to 7 are steps of 0.2 and 8 is above 1.4. Reordering the entries, or changing
// their number, means changing the labels and both loops there.
const ScaleBand kBands[9] = {{0, 0, 255},     {0, 0, 0},     {223, 0, 25},    {233, 68, 9},    {247, 163, 0},
                             {255, 234, 0},   {255, 255, 73}, {255, 255, 178}, {255, 255, 255}};

QString Decimal(float value)
{
    return QString::fromStdString(Utils::StringUtils::FloatToString(value, 1));
}

// The ruler and the axes only outside tiling or in a one-tile render.
bool OverlaysAllowed()
{
    return !OpenGL::TileRendering::IsActive() || OpenGL::TileRendering::GetTileCount() == 1;
}

// The static pointer starts out empty and the reference lets TextWidth fill it at its first call,
// so no font is built while the program loads, before the QGuiApplication exists.
std::unique_ptr<QFont>& OverlayFont()
{
    static std::unique_ptr<QFont> font;
    return font;
}

// Filled together with OverlayFont. TextWidth takes an empty pointer here as the sign that neither
// has been built yet.
std::unique_ptr<QFontMetrics>& OverlayMetrics()
{
    static std::unique_ptr<QFontMetrics> metrics;
    return metrics;
}

// Red sits in the low byte, so 0x0000FF gives pure red. The whole-number DrawTextOverlay unpacks
// its colour the other way round, and the same value is pure blue there.
QColor FromBGR(int colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Where a view of height h writes its model's name: baseline 20 pixels above
// the bottom, 20 from the left.
QRect ModelNameRect(const QFontMetrics& metrics, const QString& name, int h)
{
    // DrawCoordinateAxes keeps this rectangle free of axis names and DrawRuler writes the name
    // into it, so both must get it from here, with the same font. The top is one ascent above the
    // baseline: with h = 600 and an ascent of 12 it is 568, for a baseline at 580.
    return QRect(20, h - 20 - metrics.ascent(), metrics.horizontalAdvance(name), metrics.height());
}

// The rectangle of a line of text written with its baseline's left end at (x, y).
QRect LineRect(const QFontMetrics& metrics, int x, int y, const QString& text)
{
    // Qt places text by its baseline and rectangles by their top, hence the ascent taken off: a
    // baseline at 50 with an ascent of 12 gives a top at 38.
    return QRect(x, y - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
}

// The baseline of the view's first text line: `y`, or below the windows kept
// on top of the others (the bracket position window) that cover that line.
int BelowWindowsOnTop(const QWidget& view, const QFontMetrics& metrics, int y)
{
    // Moving below one window can bring the line under another, so the search repeats until a
    // whole pass moves nothing. It must end: a window that covers the line has its bottom at or
    // below the line's top, so each move lowers y by at least 3 pixels.
    for (bool moved = true; moved;) {
        moved = false;
        const QRect line(0, y - metrics.ascent(), view.width(), metrics.height());
        // The windows alone, not every widget (this runs at each paint).
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            // A window that is hidden, minimised or not kept on top does not count as covering the
            // text.
            if (!window->isVisible() || window->windowState() == Qt::WindowMinimized ||
                !window->flags().testFlag(Qt::WindowStaysOnTopHint))
                continue;
            // Views are kept on top as well; one beside another moves nothing.
            const QWidget* top = QWidget::find(window->winId());
            // QWidget::find gives null for a window that belongs to no widget. The view's own
            // window has to be left out too, since it surrounds the line and would push the text
            // off its bottom.
            if (top == nullptr || top == view.window() || qobject_cast<const GLWidget*>(top) != nullptr)
                continue;
            const QRect frame = window->frameGeometry();
            // Frame geometry is in screen coordinates, so it is brought into the view's own before
            // the comparison. It includes the title bar, which hides text as well.
            const QRect covered(view.mapFromGlobal(frame.topLeft()), frame.size());
            if (covered.intersects(line)) {
                // Puts the top of the text 3 pixels below the window's last row. With that row at
                // 80 and an ascent of 12, y becomes 95 and the text starts at 83, which leaves two
                // rows for the plate around the text.
                y = covered.bottom() + 3 + metrics.ascent();
                moved = true;
            }
        }
    }
    return y;
}

// A view button's icon at its 16 x 16 pixels, read from its file once (each
// view paints the buttons at every frame).
QImage ViewButtonIcon(const QString& path)
{
    // One cache for each thread, so no lock is needed. Entries are not dropped, so an icon file
    // changed on disk shows only after a restart.
    thread_local QHash<QString, QImage> icons;
    auto found = icons.constFind(path);
    if (found == icons.constEnd()) {
        const QImage icon(path);
        // An icon that cannot be read is stored as a null image. The file is then not tried again
        // at every frame, and PaintOverlayPass skips drawing it.
        found = icons.insert(path, icon.isNull() ? QImage() : icon.scaled(16, 16));
    }
    return *found;
}

} // namespace

// ---- Texts on request ----

void GLWidget::DrawTextOverlay(int x, int y, const std::wstring& text, int colour)
{
    // With updates switched off nothing is drawn, and nothing is added to overlayTexts either.
    if (!GL().GetUpdatesEnabled())
        return;
    {
        // Qt allows one active painter on a widget at a time, so this must not be called while
        // PaintOverlayPass has its own painter open. The block ends the painter before the GL
        // state is set below.
        QPainter painter(this);
        const QString line = QString::fromStdWString(text);
        // The caller's y counts up from the bottom edge while the painter's counts down from the
        // top: y = 30 in a view 400 high puts the baseline at 370. Red is in the high byte of the
        // colour here.
        DrawOutlinedText(painter, QPoint(x, height() - y), line,
                         QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, 255));
        overlayTexts.push_back({line, LineRect(painter.fontMetrics(), x, height() - y, line).adjusted(-1, -1, 1, 1)});
        painter.end();
    }
    // Painting with QPainter changes the GL state, so depth test and alpha blending are set again
    // for the drawing that follows.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The argument types choose the coordinates: whole numbers are pixels from the bottom left, floats
// run from -1 to 1 with 0, 0 at the centre and y upwards. The byte order of the colour differs as
// well, so changing a call from int to float changes both place and colour.
void GLWidget::DrawTextOverlay(float x, float y, const std::wstring& text, int colour)
{
    if (!GL().GetUpdatesEnabled())
        return;
    const int w = width();
    const int h = height();
    {
        QPainter painter(this);
        const QString line = QString::fromStdWString(text);
        // In a view of 800 x 600, x = 0.5 and y = 0.5 give 400 + 200 = 600 and 300 - 150 = 150.
        // The minus sign turns the upward y into the painter's downward one.
        const QPoint at(int(w / 2 + w * x * 0.5f), int(h / 2 - h * y * 0.5f));
        DrawOutlinedText(painter, at, line, FromBGR(colour));
        overlayTexts.push_back({line, LineRect(painter.fontMetrics(), at.x(), at.y(), line).adjusted(-1, -1, 1, 1)});
        painter.end();
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

int GLWidget::TextWidth(const std::wstring& text)
{
    // Built once and then kept, so a later change of the application's font does not reach these
    // widths. A QGuiApplication must exist by the first call.
    if (!OverlayMetrics()) {
        QFont font = QGuiApplication::font();
        font.setPointSize(11);
        // The pixel size replaces the point size set just before, because a QFont keeps the one
        // set last. The widths therefore do not depend on the screen's resolution.
        font.setPixelSize(11);
        OverlayFont() = std::make_unique<QFont>(font);
        OverlayMetrics() = std::make_unique<QFontMetrics>(font);
    }
    if (text.empty())
        return 0;
    return OverlayMetrics()->boundingRect(QString::fromStdWString(text)).width();
}

// Gives the room a text takes, in the -1 to 1 coordinates of the float DrawTextOverlay: its width,
// and how far it reaches above and below the baseline, both as positive numbers. Without a
// painting view that has a size it returns false and leaves the three outputs untouched, so the
// caller must test the result.
bool GLWidget::OverlayTextBox(const std::wstring& text, float& width, float& above, float& below)
{
    const GLWidget* view = GetPaintingView();
    if (view == nullptr || view->width() <= 0 || view->height() <= 0)
        return false;
    // The rectangle DrawTextOverlay notes for the text, about its baseline's
    // start, a pixel wider on each side for the rounding to whole pixels.
    const QFontMetrics metrics = view->fontMetrics();
    const QRect r = LineRect(metrics, 0, 0, QString::fromStdWString(text)).adjusted(-2, -2, 2, 2);
    // The range from -1 to 1 spans the whole view, so one pixel is 2 / size: 12 pixels in a view
    // 600 high are 0.04.
    const float x = 2.0f / float(view->width());
    const float y = 2.0f / float(view->height());
    width = float(r.width()) * x;
    above = float(-r.top()) * y;
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added to reach its edge.
    // With an ascent of 10 and a height of 13, the widened rectangle runs from -12 to 4, so the
    // text takes 12 pixels above the baseline and 5 below.
    below = float(r.bottom() + 1) * y;
    return true;
}

// Stacks the texts downwards from the label point, centred on it, and joins the first to the line
// point. Both points use the -1 to 1 coordinates of the float DrawTextOverlay. An empty list draws
// nothing, not even the line.
void GLWidget::DrawLabelOverlay(double lineX, double lineY, double labelX, double labelY,
                                const std::list<std::wstring>& texts, int textColour, int size, int firstFillColour)
{
    if (!GL().GetUpdatesEnabled())
        return;
    const int w = width();
    const int h = height();
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = painter.font();
        font.setPointSize(size);
        painter.setFont(font);
        const QPointF anchor(w / 2 + w * labelX * 0.5, h / 2 - h * labelY * 0.5);
        const QPointF lineEnd(w / 2 + w * lineX * 0.5, h / 2 - h * lineY * 0.5);
        double offset = 0.0;
        bool first = true;
        // Culling would drop filled shapes whose corners run the other way round. It is switched
        // on again after the painter has ended, whatever it was before the call.
        glDisable(GL_CULL_FACE);
        for (const std::wstring& line : texts) {
            const QString text = QString::fromStdWString(line);
            // Only the measured width and the top are used from this; the 200 x 10 given is just a
            // place to measure from, and a longer text still gets its full width.
            QRectF r = painter.boundingRect(QRectF(anchor.x(), anchor.y(), 200, 10), Qt::AlignLeft, text);
            const double textWidth = r.width();
            // Each box is 30 high and starts 22.5 above its text's baseline, so its middle lies
            // 7.5 above that baseline, about the middle of the letters. Top and height are set
            // before left and width because QRectF::setY and setLeft move one edge and keep the
            // opposite one.
            r.setY(r.y() - 22.5 + offset);
            r.setHeight(30);
            // Centres the box on the anchor with 2.5 pixels to spare on each side: a text 60 wide
            // gives a box from 32.5 left of the anchor to 32.5 right of it.
            r.setLeft(anchor.x() - 2.5 - textWidth / 2);
            r.setWidth(textWidth + 5);
            QPainterPath outline;
            const QPointF right(r.right(), r.center().y());
            const QPointF left(r.left(), r.center().y());
            for (double a = 0.0; a <= 3.14; a += 0.1)
                outline.lineTo(right + QPointF(size * std::sin(a), -size * std::cos(a)));
            for (double a = 3.14; a <= 6.28; a += 0.1)
                outline.lineTo(left + QPointF(size * std::sin(a), -size * std::cos(a)));
            outline.closeSubpath();
            // A first fill colour of 0 stands for the default, translucent blue, so opaque black
            // cannot be asked for. A given colour is opaque; the later boxes are translucent red.
            QColor fill = first ? (firstFillColour != 0 ? FromBGR(firstFillColour) : QColor(0, 0, 255, 100))
                                : QColor(255, 0, 0, 100);
            painter.setPen(QPen(FromBGR(textColour), 1));
            painter.setBrush(fill);
            painter.drawPath(outline);
            // The joining line runs to the middle of the first box, so it is drawn before that
            // box's text, which would otherwise be struck through.
            if (first) {
                painter.setPen(QPen(fill, 5));
                painter.drawLine(lineEnd, r.center());
            }
            painter.setPen(FromBGR(textColour));
            const QPointF at(anchor.x() - r.width() / 2, anchor.y() + offset);
            painter.drawText(at, text);
            overlayTexts.push_back({text, LineRect(painter.fontMetrics(), int(at.x()), int(at.y()), text)});
            // Moves the next box down by the full 30 pixels, so the boxes touch without
            // overlapping.
            offset += r.height();
            first = false;
        }
        painter.end();
    }
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// ---- Flat GL parts ----

void GLWidget::DrawRotateModeCorners()
{
    // The corners show in mouse mode 1 alone.
    if (camera.viewMouseMode != 1)
        return;
    const int w = width();
    const int h = height();
    const Math::Color c = AppSettings().GetColor(27);
    glLineWidth(2.0f);
    // The corners sit at the quarter points and their arms run an eighth of the view towards the
    // centre. At 800 pixels wide the corners are at x = 200 and 600, with arms to 300 and 500.
    // These are pixels, so the caller's projection must map one unit to one pixel.
    const int xs[2] = {w / 4, 3 * w / 4};
    const int ys[2] = {h / 4, 3 * h / 4};
    glBegin(GL_LINES);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const int x = xs[i];
            const int y = ys[j];
            const int dx = i == 0 ? w / 8 : -w / 8;
            const int dy = j == 0 ? h / 8 : -h / 8;
            // GL_LINES pairs the vertices in the order given, so both arms start again from the
            // corner. The alpha falls from 0.8 to 0.1 along each arm, which shows as a fade only
            // while blending is on.
            GL().SetColor(c.r, c.g, c.b, 0.8f);
            glVertex2i(x, y);
            GL().SetColor(c.r, c.g, c.b, 0.1f);
            glVertex2i(x + dx, y);
            GL().SetColor(c.r, c.g, c.b, 0.8f);
            glVertex2i(x, y);
            GL().SetColor(c.r, c.g, c.b, 0.1f);
            glVertex2i(x, y + dy);
        }
    }
    glEnd();
    glLineWidth(1.0f);
}

// Works in two passes. Without a painter it draws the three lines with GL; with one it writes
// their names. Both build the same matrix and the same axis directions, which keeps each name at
// the end of its line.
void GLWidget::DrawCoordinateAxes(QPainter* painter)
{
    if (!OverlaysAllowed())
        return;
    const int w = width();
    const int h = height();
    Math::Matrix m;
    // The origin lies an eighth of the view from the left and from the bottom, in pixels with y
    // upwards.
    m.Translate(float(w) * 0.125f, float(h) * 0.125f, 0.0f);
    m.Multiply(camera.rotation);
    // Takes just the angles from the model's matrix, so the cross turns with the model but stays
    // in its corner when the model is moved.
    if (Geometry::Geometry* model = GetModel()) {
        Math::Point angles;
        model->GetGlobalMatrix().GetEulerAngles(angles);
        m.RotateZ(angles.z);
        m.RotateY(angles.y);
        m.RotateX(angles.x);
    }
    struct Axis
    {
        Math::Point end;
        QColor colour;
        QString name;
    };
    // The order must match the directions in axesOfLength: coronal lies along y, sagittal along x
    // and axial along z. Swapping entries in one list alone would give an axis another's name and
    // colour.
    const Math::AxisDescriptor named[3] = {Brackets::GetNamedAxisCoronal(),
                                           Brackets::GetNamedAxisSagittal(),
                                           Brackets::GetNamedAxisAxial()};
    const auto axesOfLength = [&named](float l) {
        const Math::Point ends[3] = {Math::Point(0, -l, 0), Math::Point(-l, 0, 0), Math::Point(0, 0, l)};
        std::array<Axis, 3> axes;
        for (int i = 0; i < 3; ++i) {
            const Math::Color& c = named[i].color;
            axes[size_t(i)] = {ends[i], QColor::fromRgbF(double(c.r), double(c.g), double(c.b)), named[i].name};
        }
        return axes;
    };
    if (painter == nullptr) {
        // The names use a divisor of 19 instead of 20, which puts them just past the tips: in a
        // view of 800 x 600 the lines are 70 long and the names are placed from about 73.7.
        const std::array<Axis, 3> axes = axesOfLength(float(w + h) / 20.0f);
        glPushMatrix();
        // Replaces the current matrix instead of multiplying it, so the cross does not depend on
        // how the scene was last transformed. The push and pop give the caller its matrix back.
        glLoadMatrixd(m.m);
        glLineWidth(2.0f);
        glBegin(GL_LINES);
        for (const Axis& axis : axes) {
            GL().SetColor(axis.colour.redF(), axis.colour.greenF(), axis.colour.blueF(), 0.8f);
            glVertex3f(0.0f, 0.0f, 0.0f);
            GL().SetColor(axis.colour.redF(), axis.colour.greenF(), axis.colour.blueF(), 0.1f);
            glVertex3f(axis.end.x, axis.end.y, axis.end.z);
        }
        glEnd();
        glLineWidth(1.0f);
        glPopMatrix();
        return;
    }
    const std::array<Axis, 3> axes = axesOfLength(float(w + h) / 19.0f);
    const Math::Point centre = Math::Point(0, 0, 0).Transform(m);
    const QFontMetrics metrics = painter->fontMetrics();
    std::vector<QPoint> ends;
    std::vector<QSize> sizes;
    for (const Axis& axis : axes) {
        const Math::Point p = axis.end.Transform(m);
        // Turns the upward y of the GL pass into the painter's downward one.
        ends.emplace_back(int(p.x), int(h - p.y));
        sizes.emplace_back(metrics.horizontalAdvance(axis.name), metrics.height());
    }
    // The model's name, which the ruler's pass writes at the bottom left.
    std::vector<QRect> taken;
    if (Geometry::Geometry* model = GetModel())
        taken.push_back(ModelNameRect(metrics, QString::fromStdWString(model->GetGeometryName()), h));
    const std::vector<QRect> places =
        PlaceAxisLabels(QPoint(int(centre.x), int(h - centre.y)), ends, sizes, QSize(w, h), taken);
    // The names in their axes' colours as far as these read on the view's background
    // (white paper in a white render).
    const Math::Color clear = AppSettings().GetColor(0);
    const QColor background = OpenGL::TileRendering::IsActive() && ViewRenderFlags::Instance().whiteBackground
                                  ? QColor(Qt::white)
                                  : QColor::fromRgbF(double(clear.r), double(clear.g), double(clear.b));
    for (size_t i = 0; i < axes.size(); ++i) {
        // An empty place means that this axis goes without a name, and nothing is noted for it.
        if (places[i].isEmpty())
            continue;
        DrawOutlinedText(*painter, places[i], Qt::AlignLeft | Qt::AlignVCenter, axes[i].name,
                         ReadableOn(axes[i].colour, background));
        overlayTexts.push_back({axes[i].name, places[i].adjusted(-1, -1, 1, 1)});
    }
}

// Called with or without a painter, like DrawCoordinateAxes. The label rectangles and the model's
// name belong to the painter pass alone, since both need its font.
void GLWidget::DrawRuler(QPainter* painter)
{
    if (!OverlaysAllowed() || study == nullptr)
        return;
    const int w = width();
    const int h = height();
    Math::Matrix scaleOnly;
    GetViewMatrix(scaleOnly, false, true, false);
    const float k = PixelsPerMillimetre(scaleOnly, w);
    // Without a positive number of pixels to the millimetre there is no scale to draw, and the
    // model's name is left out with it.
    if (k <= 0.0f)
        return;
    DrawRulerScale(painter, w, h, k);
    if (painter == nullptr)
        return;
    // Uses the same width, scale and font that DrawRulerScale was given, so the noted rectangles
    // belong to the labels of this very ruler.
    for (const RulerLabel& label : RulerLabels(w, k, painter->fontMetrics()))
        overlayTexts.push_back({label.text, label.rect.adjusted(-1, -1, 1, 1)});
    if (Geometry::Geometry* model = GetModel()) {
        const QString name = QString::fromStdWString(model->GetGeometryName());
        const QRect place = ModelNameRect(painter->fontMetrics(), name, h);
        DrawOutlinedText(*painter, QPoint(place.left(), place.top() + painter->fontMetrics().ascent()), name,
                         QColor(255, 0, 0));
        overlayTexts.push_back({name, place.adjusted(-1, -1, 1, 1)});
    }
}

// Paints with the font the caller has set and leaves the pen in the last label's colour, so the
// caller has to set its pen again.
void GLWidget::DrawDistanceMapScale(QPainter* painter)
{
    const int w = width();
    for (int band = 0; band < 9; ++band) {
        const ScaleBand& b = kBands[band];
        // Band 0 lowest, from 130 pixels below the top upwards.
        painter->fillRect(QRect(w - 60, 120 - 10 * band, 50, 10), QColor(b.r, b.g, b.b));
    }
    // A second loop, so that no band is filled over a label already written. Band 3 reads 0.4 -
    // 0.6, from 0.2 * 2 and 0.2 * 3. The open ends have fixed texts: 1.4 must stay equal to the
    // upper limit of band 7, 0.2 * 7.
    for (int band = 0; band < 9; ++band) {
        QString label;
        if (band == 0)
            label = QStringLiteral("      < %1").arg(Decimal(0.0f));
        else if (band == 8)
            label = QStringLiteral("%1 <").arg(Decimal(1.4f));
        else
            label = QStringLiteral("%1 - %2").arg(Decimal(0.2f * float(band - 1)), Decimal(0.2f * float(band)));
        // Black or white, whichever reads on the band.
        const ScaleBand& b = kBands[band];
        const QColor colour(b.r, b.g, b.b);
        painter->setPen(ColourContrast(colour, Qt::white) >= ColourContrast(colour, Qt::black) ? Qt::white : Qt::black);
        painter->drawText(w - 58, 129 - 10 * band, label);
        overlayTexts.push_back({label, LineRect(painter->fontMetrics(), w - 58, 129 - 10 * band, label)});
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}

void GLWidget::DrawSelectionMarker(QPainter* painter, Geometry::Geometry* model)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    // Compared for equality, so the modifier has to be held alone: with Ctrl and Shift together
    // neither test holds and no marker is drawn.
    const bool control = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if ((!control && !shift) || model == nullptr)
        return;
    Geometry::Moveable* item = model->GetSelectedItem();
    if (item == nullptr)
        return;
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    Math::Matrix m;
    GetViewMatrix(m, true, true, true);
    m.Multiply(model->GetGlobalMatrix());
    const Geometry::MoveableState& state = item->GetMoveableState();
    // The mask keeps the index at 0 or 1, whatever centreIndex holds.
    const Math::Point centre = state.rotationCentres[state.centreIndex & 1].Transform(m);
    const int w = width();
    const int h = height();
    // The transformed point runs from -1 to 1 across the view: 0.25 in a view 800 wide gives 400 +
    // 100 = 500.
    const int x = int(w / 2 + centre.x * w / 2);
    const int y = int(h / 2 - centre.y * h / 2);
    painter->setPen(QColor(0, 255, 0));
    painter->setBrush(QColor(0, 255, 0));
    painter->drawRect(x - 2, y - 2, 5, 5);
    // Ctrl shows a cross with arms of 20 pixels, Shift a circle of radius 90, both around the same
    // 5 x 5 square.
    if (control) {
        painter->drawLine(x - 20, y, x + 20, y);
        painter->drawLine(x, y - 20, x, y + 20);
    } else {
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(x - 90, y - 90, 180, 180);
    }
    // The letter buttons are drawn next with whatever pen is set and would come out green without
    // this.
    painter->setPen(pen);
    painter->setBrush(brush);
}

// ---- The QPainter pass ----

void GLWidget::PaintOverlayPass()
{
    // One painter serves the whole pass, so pen, brush and font carry over from step to step, and
    // a step that needs its own must set them. Steps 3 to 6 also share the running y, so their
    // order is the order of the lines on screen.
    QPainter painter(this);
    Geometry::Geometry* model = GetModel();
    const bool modelsShown = layout != nullptr && layout->AreModelsShown(this);
    const int w = width();
    const int h = height();

    // 1. Distance-map scale.
    painter.setPen(Qt::white);
    QFont small = painter.font();
    small.setPointSize(7);
    small.setWeight(50);
    if (study != nullptr && layout != nullptr && showDistanceMap && modelsShown && model != nullptr &&
        model->IsPendingModeOne()) {
        painter.setFont(small);
        DrawDistanceMapScale(&painter);
    }

    // 2. Axis names and ruler labels.
    painter.setPen(Qt::white);
    // A new font of the same family drops the small size that the distance-map scale may have
    // left. The line step, the axis names and the ruler labels are all measured with this one.
    painter.setFont(QFont(painter.font().family()));
    if (AppSettings().ShowCoordinate)
        DrawCoordinateAxes(&painter);
    if (AppSettings().ShowRuler)
        DrawRuler(&painter);

    // 3. Text lines.
    painter.setPen(Qt::white);
    int y = (study != nullptr && layout != nullptr && model != nullptr) ? 59 : 45;
    // Lines 14 pixels apart, or farther when the font is taller: each line's
    // plate reaches 2 pixels past its text and must not cover the line above.
    const int lineStep = std::max(14, painter.fontMetrics().height() + 3);
    // A tiled render is a picture of its own, which windows on the screen do not cover.
    if (!OpenGL::TileRendering::IsActive())
        y = BelowWindowsOnTop(*this, painter.fontMetrics(), y);
    // Holds y by reference: each call writes at the current height and moves on by one step, so a
    // hint that is not written leaves no gap.
    auto line = [&](const QString& text) {
        DrawOutlinedText(painter, QPoint(10, y), text, Qt::white);
        overlayTexts.push_back({text, LineRect(painter.fontMetrics(), 10, y, text).adjusted(-1, -1, 1, 1)});
        y += lineStep;
    };

    // 4. Movement information.
    if (study != nullptr && layout != nullptr && showMovementInfo && model != nullptr && modelsShown &&
        model->IsPlaneIncomplete()) {
        // The values go in as x, z, y because the names follow as sagittal, axial, coronal, which
        // are those axes. The three single arg calls fill %1 to %3, and the last call then fills
        // the lowest numbers left, %4 to %6.
        auto poseLines = [&](const Math::Point& angles, const Math::Point& t) {
            const QString sagittal = Brackets::GetNamedAxisSagittal().name;
            const QString axial = Brackets::GetNamedAxisAxial().name;
            const QString coronal = Brackets::GetNamedAxisCoronal().name;
            line(tr("Rotation %4: %1, %5: %2, %6: %3")
                     .arg(angles.x, 0, 'f', 2)
                     .arg(angles.z, 0, 'f', 2)
                     .arg(angles.y, 0, 'f', 2)
                     .arg(sagittal, axial, coronal));
            line(tr("Panning %4: %1, %5: %2, %6: %3")
                     .arg(t.x, 0, 'f', 2)
                     .arg(t.z, 0, 'f', 2)
                     .arg(t.y, 0, 'f', 2)
                     .arg(sagittal, axial, coronal));
        };
        // A tooth's arrows are its own axes: its move along them, which a drag
        // along one arrow changes alone.
        auto ownAxesLine = [&](const Geometry::GeometryObject& object) {
            if (!Geometry::GeometryObjectTypes::IsTooth(object.GetTypeCode()))
                return;
            const Math::Point own[3] = {Math::Unit(object.axes.sagittal), Math::Unit(object.axes.axial),
                                        Math::Unit(object.axes.coronal)};
            const Math::Point world[3] = {Math::Point(1.0f, 0.0f, 0.0f), Math::Point(0.0f, 0.0f, 1.0f),
                                          Math::Point(0.0f, 1.0f, 0.0f)};
            bool turned = false;
            // The limit of 0.9998 is the cosine of about 1.1 degrees. Within that of the world
            // axes the line is left out, since it would nearly repeat the panning line. The
            // absolute value makes an axis that points the opposite way count as unturned.
            for (int i = 0; i < 3; ++i)
                turned = turned || std::fabs(own[i].Dot(world[i])) < 0.9998f;
            if (!turned)
                return;
            // Takes the tooth's own matrix without the model's, unlike the panning line. The dot
            // product with a unit axis gives the share along it: a move of (3, 4, 0) along (0.6,
            // 0.8, 0) is 1.8 + 3.2 = 5.00.
            const Math::Point t = object.GetMatrix().GetTranslation();
            line(tr("Along the tooth's own axes %4: %1, %5: %2, %6: %3")
                     .arg(t.Dot(own[0]), 0, 'f', 2)
                     .arg(t.Dot(own[1]), 0, 'f', 2)
                     .arg(t.Dot(own[2]), 0, 'f', 2)
                     .arg(Brackets::GetNamedAxisSagittal().name, Brackets::GetNamedAxisAxial().name,
                          Brackets::GetNamedAxisCoronal().name));
        };
        // Values within 0.001 of zero are left out. Condyle mode 2 allows the line for the right
        // condyle and mode 1 the one for the left, so those two do not appear together.
        auto articulatorLines = [&]() {
            const float values[4] = {model->GetArticulatorProtrusion(), model->GetRotationAroundCondyles(),
                                     model->GetRotationAroundRightCondyle(), model->GetRotationAroundLeftCondyle()};
            if (std::fabs(values[0]) > 0.001f)
                line(tr("Virtual articulator protrusion: %1").arg(values[0], 0, 'f', 2));
            if (std::fabs(values[1]) > 0.001f)
                line(tr("Virtual articulator rotation around condyles: %1").arg(values[1], 0, 'f', 2));
            if (model->parameters.condyleMode == 2 && std::fabs(values[2]) > 0.001f)
                line(tr("Virtual articulator rotation around right condyle: %1").arg(values[2], 0, 'f', 2));
            if (model->parameters.condyleMode == 1 && std::fabs(values[3]) > 0.001f)
                line(tr("Virtual articulator rotation around left condyle: %1").arg(values[3], 0, 'f', 2));
        };
        if (Geometry::GeometryObject* object = model->GetSelectedGeometryObject()) {
            if (object->IsVisible()) {
                Math::Matrix world = object->GetMatrix();
                world.Multiply(model->GetGlobalMatrix());
                Math::Point angles;
                world.GetEulerAngles(angles);
                if (model->IsSelectionMovable()) {
                    poseLines(angles, world.GetTranslation());
                    ownAxesLine(*object);
                }
                if (object->GetState().followsIndirectMatrix)
                    articulatorLines();
            }
        }
        if (Geometry::GeometryGroup* group = model->GetSelectedGeometryGroup()) {
            if (group->IsVisible()) {
                Math::Point angles;
                Math::Point translation;
                // A group without values to give writes no pose lines, but can still get the
                // articulator lines below.
                if (model->GetGroupTransformValues(group, angles, translation))
                    poseLines(angles, translation);
                if (group->GetState().followsIndirectMatrix)
                    articulatorLines();
            }
        }
    }

    // 5. Hints.
    if (!OpenGL::TileRendering::IsActive() && study != nullptr && model != nullptr) {
        const auto& first = model->parameters.firstSuperimpositionPoints;
        const auto& second = model->parameters.secondSuperimpositionPoints;
        if (pickModelPointsForSuperimposition)
            line(first.empty() ? tr("Right mouse click on the model to pick point for superimposition")
                               : tr("You have picked %1 point(s)").arg(first.size()));
        if (pickVolumePointsForSuperimposition)
            line(second.empty() ? tr("Right mouse click on the model to pick point for superimposition")
                                : tr("You have picked %1 point(s)").arg(second.size()));
        // While points for superimposition are being picked, the hints of the interaction mode
        // stay away, so the view does not tell the user two uses of the right click.
        if (!pickModelPointsForSuperimposition && !pickVolumePointsForSuperimposition && layout != nullptr) {
            const int mode = model->parameters.interactionMode;
            const bool measuring = model->IsMeasurementsShown(0);
            const bool macro = model->IsMeasurementsShown(1);
            const bool analysis = model->IsTeethAnalysesShown();
            // Most modes give their hint only while what they work on is shown; a mode not listed
            // here writes nothing.
            switch (mode) {
            case 1:
                if (layout->CanPickInView(this) && model->IsPickingPoints() && layout->AreModelsShown(this))
                    line(tr("Right mouse click to pick point for surgery"));
                break;
            case 2:
                line(tr("Right mouse click to pick global coordinate system point"));
                break;
            case 3:
                if (showPickHints)
                    line(tr("Right mouse click to pick right condyle point"));
                break;
            case 4:
                if (showPickHints)
                    line(tr("Right mouse click to pick left condyle point"));
                break;
            case 6:
                line(tr("Right mouse click to pick object to split"));
                break;
            case 7:
            case 8:
            case 10:
            case 11:
            case 17:
            case 18:
            case 25:
                if (measuring)
                    line(tr("Right mouse click to pick measurement point"));
                break;
            case 24:
                if (macro)
                    line(tr("Right mouse click to pick macro measurement point"));
                break;
            case 22:
                if (measuring || macro)
                    line(tr("Right mouse click to pick guide point"));
                break;
            case 12:
            case 13:
            case 14:
                if (measuring)
                    line(tr("Right mouse click to pick plane point"));
                break;
            case 15:
                if (analysis)
                    line(tr("Right mouse click to pick measurement point"));
                break;
            case 16:
                if (analysis) {
                    line(tr("Right mouse click to pick symetry point"));
                    line(tr("You can't pick more than one point on the same side of the 'y' axis at the same time"));
                }
                break;
            case 21:
                if (model->IsNotesShown())
                    line(tr("Right mouse click to add note region"));
                break;
            case 26:
                if (showPickHints)
                    line(tr("Right mouse click to pick drill guide points"));
                break;
            default:
                break;
            }
        }
        if (model->IsPendingModeTwo())
            line(tr("Collision detected"));
        // Measure teeth: which tooth the right clicks go to, and how many of
        // its points are picked; without a tooth, where to choose one.
        if (model->IsToothMeasuring() && modelsShown) {
            const int32_t tooth = model->GetSelectedBracketTooth();
            const Brackets::Bracket* record = model->GetBracketOfTooth(tooth);
            // The hint to choose a tooth appears only if the model has brackets, since without
            // them the chart has no field to click.
            if (record == nullptr) {
                if (!model->brackets.empty())
                    line(tr("Click a tooth's field of the bracket chart to choose the tooth to measure"));
            } else {
                line(tr("Right mouse click to pick tooth points on %1: %2 of %3 picked")
                         .arg(Brackets::GetToothName(tooth))
                         .arg(record->ToothPointsPicked())
                         .arg(record->ToothPointsNeeded()));
            }
        }
    }

    // 6. Contour hints and the selection marker.
    if (study != nullptr && model != nullptr) {
        const int mode = model->parameters.interactionMode;
        if (mode == 23 && model->IsInteractionReady())
            line(tr("Right mouse click to pick contour point"));
        else if (mode == 19)
            line(tr("Right mouse click on contour point to add new point"));
        else if (mode == 20)
            line(tr("Right mouse click on contour point to remove this point"));
        DrawSelectionMarker(&painter, model);
    }

    // A printed page shows no buttons.
    const bool buttons = !(OpenGL::TileRendering::IsActive() && ViewRenderFlags::Instance().printedPage);

    // 7. The letter view buttons.
    if (showViewButtons && buttons) {
        // Placed from the right edge leftwards, so F stands rightmost and A leftmost.
        const char* letters[6] = {"F", "H", "R", "L", "P", "A"};
        const QFontMetrics metrics(painter.font());
        int offset = 0;
        for (int i = 0; i < 6; ++i) {
            const QString letter = tr(letters[i]);
            const int lw = metrics.horizontalAdvance(letter);
            // Without icons, a letter 8 wide starts 18 pixels from the right edge, and the next
            // ones are spaced by their width plus 5. With icons the steps are 20, like theirs, and
            // the first letter ends at w - 24 + 8 = w - 16, flush with the right side of the first
            // icon.
            if (i == 0)
                offset = showSecondViewButtons ? 32 - lw : lw + 10;
            else
                offset += showSecondViewButtons ? 20 : lw + 5;
            painter.drawText(w - offset, h - 10, letter);
            // Letters fill places 0 to 5 and icons 6 to 11, both numbered from left to right,
            // hence 5 - i. Hidden buttons leave their old rectangles here, so code that reads them
            // has to look at the show flags too.
            buttonRects[5 - i] = QRect(w - offset, h - 10 - metrics.height(), lw, metrics.height());
            overlayTexts.push_back({letter, LineRect(metrics, w - offset, h - 10, letter)});
        }
    }

    // 8. The icon view buttons.
    if (showSecondViewButtons && buttons) {
        const char* icons[6] = {"toolbar/bottomview.png", "toolbar/topview.png",  "toolbar/rightview.png",
                                "toolbar/leftview.png",   "toolbar/backview.png", "toolbar/frontview.png"};
        const QString folder = QString::fromStdWString(AppSettings().GetLayoutResourceFolder(L""));
        for (int i = 0; i < 6; ++i) {
            const QRect rect(w - 32 - 20 * i, h - 42, 16, 16);
            const QImage icon = ViewButtonIcon(folder + QLatin1String(icons[i]));
            if (!icon.isNull())
                painter.drawImage(rect, icon);
            // Set even when the icon could not be read, so the button keeps its place.
            buttonRects[11 - i] = rect;
        }
    }

    // 9. The layout buttons.
    if (study != nullptr && showLayoutButtons && buttons) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::NoBrush);
        // The three layout buttons are 10 pixels wide and 14 apart, which leaves gaps of 4.
        const QRect full(w - 14, 4, 10, 10);
        painter.drawRect(full);
        buttonRects[kFullScreenButton] = full;
        const QRect oneByThree(w - 28, 4, 10, 10);
        painter.drawRect(oneByThree);
        // Whole-number thirds: 10 / 3 = 3, so the split lies 6 pixels in and leaves the narrow
        // column on the right, which the lines at 3 and 6 pixels down divide into three.
        const int third = oneByThree.width() / 3;
        const int split = oneByThree.left() + 2 * third;
        painter.drawLine(split, oneByThree.top(), split, oneByThree.bottom());
        painter.drawLine(split, oneByThree.top() + oneByThree.height() / 3, oneByThree.right(),
                         oneByThree.top() + oneByThree.height() / 3);
        painter.drawLine(split, oneByThree.top() + 2 * oneByThree.height() / 3, oneByThree.right(),
                         oneByThree.top() + 2 * oneByThree.height() / 3);
        buttonRects[k1x3Button] = oneByThree;
        const QRect twoByTwo(w - 42, 4, 10, 10);
        painter.drawRect(twoByTwo);
        // QRect::right() is left + 9 for a width of 10, so the 1 added gives the middle: with left
        // = 758, (758 + 767) / 2 + 1 = 763, which is 5 pixels in.
        const int mx = (twoByTwo.left() + twoByTwo.right()) / 2 + 1;
        const int my = (twoByTwo.top() + twoByTwo.bottom()) / 2 + 1;
        painter.drawLine(mx, twoByTwo.top(), mx, twoByTwo.bottom());
        painter.drawLine(twoByTwo.left(), my, twoByTwo.right(), my);
        buttonRects[k2x2Button] = twoByTwo;
    }

    // 10.
    painter.end();
}

} // namespace Components
} // namespace Vreo
