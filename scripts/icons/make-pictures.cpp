// Draws the picture-kind buttons of the picture information dialog, the
// reference picture of the Russian analysis, the pictures of the arch
// measurement report (rus_pdf), the segmentation tab's tooth chart picture and
// the logo, icon and explanation picture of the drill guide report into
// src/components/resources.
// Build and run: scripts/icons/make-icons.sh
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QFont Font(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A face seen from the front (turn 0), half turned (0.5) or in profile (1);
// negative turns look to the left.
void Face(QPainter& p, const QRectF& box, double turn, bool smile)
{
    const double cx = box.center().x();
    const double w = box.width() * (0.62 - 0.12 * std::fabs(turn));
    const double h = box.height() * 0.78;
    const QRectF head(cx - w / 2, box.top() + box.height() * 0.08, w, h);
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.setBrush(QColor(240, 215, 190));
    p.drawEllipse(head);
    const double s = turn < 0 ? -1.0 : 1.0;
    const double a = std::fabs(turn);
    // Nose on the facing side.
    const double nx = cx + s * a * w * 0.55;
    QPainterPath nose;
    nose.moveTo(cx + s * a * w * 0.3, head.top() + h * 0.4);
    nose.lineTo(nx, head.top() + h * 0.58);
    nose.lineTo(cx + s * a * w * 0.3, head.top() + h * 0.62);
    p.setBrush(Qt::NoBrush);
    p.drawPath(nose);
    // Eyes: both in front, one in profile.
    p.setBrush(QColor(40, 40, 40));
    if (a < 0.9)
        p.drawEllipse(QPointF(cx - w * 0.2 + s * a * w * 0.15, head.top() + h * 0.38), 1.6, 1.6);
    p.drawEllipse(QPointF(cx + w * 0.2 * (a < 0.9 ? 1 : 0) * s + s * a * w * 0.25, head.top() + h * 0.38), 1.6, 1.6);
    p.setBrush(Qt::NoBrush);
    const QPointF mouth(cx + s * a * w * 0.25, head.top() + h * 0.76);
    if (smile) {
        p.setBrush(Qt::white);
        p.drawChord(QRectF(mouth.x() - w * 0.22, mouth.y() - h * 0.08, w * 0.44, h * 0.14), 180 * 16, 180 * 16);
    } else {
        p.drawLine(mouth - QPointF(w * 0.12, 0), mouth + QPointF(w * 0.12, 0));
    }
}

// A dental arch seen from the occlusal side: open at the bottom for the
// maxilla, at the top for the mandible.
void Arch(QPainter& p, const QPointF& centre, double rx, double ry, bool upper, int teeth)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 250, 245));
    for (int i = 0; i < teeth; ++i) {
        const double t = M_PI * (0.1 + 0.8 * (i + 0.5) / teeth);
        const double y = upper ? -std::sin(t) : std::sin(t);
        const QPointF at(centre.x() + rx * std::cos(t), centre.y() + ry * y);
        const double r = (rx > 40 ? 4.0 : 2.0) + (rx > 40 ? 4.0 : 2.5) * std::fabs(std::cos(t));
        p.drawEllipse(at, r, r);
    }
}

// A tooth crown seen from the front.
void Crowns(QPainter& p, const QRectF& box, bool upper)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 250, 245));
    const double w = box.width() / 4;
    for (int i = 0; i < 4; ++i) {
        QRectF crown(box.left() + i * w + 1, box.top(), w - 2, box.height());
        p.drawRoundedRect(crown, 3, 3);
    }
    p.setPen(QPen(QColor(200, 120, 120), 3));
    const double gum = upper ? box.top() : box.bottom();
    p.drawLine(QPointF(box.left(), gum), QPointF(box.right(), gum));
}

QImage KindButton(const QString& kind)
{
    QImage image(53, 68, QImage::Format_ARGB32);
    const bool xray = kind == "cephalometry" || kind == "pantomogram" || kind == "pa";
    image.fill(xray ? QColor(25, 30, 40) : QColor(235, 240, 246));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(3, 3, 47, 52);
    if (kind == "leftprofil")
        Face(p, box, -1.0, false);
    else if (kind == "leftsemi")
        Face(p, box, -0.5, false);
    else if (kind == "front")
        Face(p, box, 0.0, false);
    else if (kind == "rightsemi")
        Face(p, box, 0.5, false);
    else if (kind == "rightprofil")
        Face(p, box, 1.0, false);
    else if (kind == "smile")
        Face(p, box, 0.0, true);
    else if (kind == "maxilla")
        Arch(p, QPointF(26.5, 44), 18, 32, true, 12);
    else if (kind == "mandible")
        Arch(p, QPointF(26.5, 12), 18, 32, false, 12);
    else if (kind == "occlusion") {
        Crowns(p, QRectF(6, 12, 41, 16), true);
        Crowns(p, QRectF(8, 29, 37, 14), false);
    } else if (kind == "rightinmounth" || kind == "leftinmounth") {
        // Side view of the teeth in occlusion, front towards the named side.
        const bool right = kind == "rightinmounth";
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(250, 250, 245));
        for (int i = 0; i < 5; ++i) {
            const double x = right ? 6 + i * 8.5 : 47 - (i + 1) * 8.5;
            const double size = 5 + i * 0.9;
            p.drawRoundedRect(QRectF(x, 28 - size * 2, 8, size * 2), 2, 2);
            p.drawRoundedRect(QRectF(x + 2, 29, 8, size * 1.8), 2, 2);
        }
    } else if (kind == "cephalometry") {
        p.setPen(QPen(QColor(210, 220, 230), 1.5));
        QPainterPath skull;
        skull.moveTo(14, 52);
        skull.cubicTo(4, 40, 6, 14, 24, 8);
        skull.cubicTo(40, 4, 48, 18, 46, 28);
        skull.lineTo(49, 36);
        skull.cubicTo(46, 44, 40, 50, 30, 54);
        p.drawPath(skull);
    } else if (kind == "pantomogram") {
        p.setPen(QPen(QColor(210, 220, 230), 1.5));
        p.drawArc(QRectF(4, 10, 45, 40), 200 * 16, 140 * 16);
        p.drawArc(QRectF(4, 0, 45, 40), 20 * 16, 140 * 16);
        for (int i = 0; i < 8; ++i) {
            p.drawLine(QPointF(8 + i * 5, 22), QPointF(8 + i * 5, 28));
            p.drawLine(QPointF(8 + i * 5, 31), QPointF(8 + i * 5, 37));
        }
    } else if (kind == "pa") {
        p.setPen(QPen(QColor(210, 220, 230), 1.5));
        p.drawEllipse(QRectF(9, 5, 35, 40));
        p.drawEllipse(QRectF(15, 17, 8, 7));
        p.drawEllipse(QRectF(30, 17, 8, 7));
        p.drawLine(QPointF(18, 40), QPointF(35, 40));
    }
    QString label = kind;
    static const QMap<QString, QString> labels = {
        {"leftprofil", "L"}, {"leftsemi", "L 45"}, {"front", "Front"}, {"rightsemi", "R 45"}, {"rightprofil", "R"},
        {"smile", "Smile"}, {"maxilla", "Mx"}, {"mandible", "Md"}, {"occlusion", "Occl."},
        {"rightinmounth", "R in"}, {"leftinmounth", "L in"}, {"cephalometry", "Ceph"}, {"pantomogram", "OPG"},
        {"pa", "PA"}};
    p.setFont(Font(10, true));
    p.setPen(xray ? QColor(230, 235, 240) : QColor(30, 60, 110));
    p.drawText(QRectF(0, 55, 53, 13), Qt::AlignCenter, labels.value(kind, label));
    return image;
}

// A numbered measurement line with its number beside the middle.
void Measure(QPainter& p, const QPointF& a, const QPointF& b, int number, const QPointF& labelShift)
{
    p.setPen(QPen(QColor(200, 30, 30), 1.8));
    p.drawLine(a, b);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(a, 2.2, 2.2);
    p.drawEllipse(b, 2.2, 2.2);
    p.setBrush(Qt::NoBrush);
    p.setFont(Font(13, true));
    p.setPen(QColor(20, 40, 120));
    const QPointF m = (a + b) / 2 + labelShift;
    p.drawText(QRectF(m.x() - 12, m.y() - 9, 24, 18), Qt::AlignCenter, QString::number(number));
}

// The reference of the ten arch measurements: upper jaw 1-5 (occlusal view
// with the widths 1, 2 and the depths 3, 4; the front view 5), lower jaw
// 6-10 (the front view 6; occlusal view with the depths 7, 8 and widths 9, 10).
QImage RussianPicture()
{
    QImage image(270, 380, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(Font(11, true));
    p.setPen(QColor(80, 80, 80));
    p.drawText(QRectF(0, 2, 270, 14), Qt::AlignCenter, QStringLiteral("Maxilla"));
    p.drawText(QRectF(0, 364, 270, 14), Qt::AlignCenter, QStringLiteral("Mandible"));

    // Upper arch, incisors at the top.
    const QPointF upper(110, 150);
    Arch(p, upper, 80, 125, true, 14);
    const double y1 = 88, y2 = 132; // premolar and molar rows
    Measure(p, QPointF(52, y1), QPointF(168, y1), 1, QPointF(0, -10));
    Measure(p, QPointF(38, y2), QPointF(182, y2), 2, QPointF(0, 10));
    Measure(p, QPointF(104, 28), QPointF(104, y1), 3, QPointF(-10, 0));
    Measure(p, QPointF(118, 28), QPointF(118, y2), 4, QPointF(10, 12));
    // Upper front view.
    Crowns(p, QRectF(200, 40, 56, 30), true);
    Measure(p, QPointF(228, 40), QPointF(228, 70), 5, QPointF(-14, 0));

    // Lower front view and arch, incisors at the bottom.
    Crowns(p, QRectF(200, 300, 56, 26), false);
    Measure(p, QPointF(228, 300), QPointF(228, 326), 6, QPointF(-14, 0));
    const QPointF lower(110, 232);
    Arch(p, lower, 74, 118, false, 14);
    const double y9 = 288, y10 = 248;
    Measure(p, QPointF(104, 344), QPointF(104, y9), 7, QPointF(-10, 0));
    Measure(p, QPointF(118, 344), QPointF(118, y10), 8, QPointF(10, -12));
    Measure(p, QPointF(58, y9), QPointF(162, y9), 9, QPointF(0, 10));
    Measure(p, QPointF(44, y10), QPointF(176, y10), 10, QPointF(0, -10));
    p.setPen(QPen(QColor(180, 180, 180), 1, Qt::DashLine));
    p.drawLine(QPointF(10, 190), QPointF(260, 190));
    p.end();
    // Small enough to fit the 270 pixel wide page view without scroll bars.
    return image.scaled(240, 338, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}


// One row of the arch measurement report: its symbol and its caption. A
// fraction caption is the word and a stacked fraction; a jaw mark under a
// term marks the upper jaw, over it the lower.
struct ReportTerm
{
    const char16_t* text;
    int jaw; // 0 none, 1 upper (line under), 2 lower (line over)
};
struct ReportRow
{
    const char16_t* symbol;
    const char16_t* caption;  // a plain caption, or the word before the fraction
    ReportTerm over, under;   // the fraction, when over.text is set
    const char16_t* author;   // a name in brackets after it, or null
};

const ReportRow kReportRows[19] = {
    {u"\u03a312", u"Сумма мезио-дистальных размеров 12-ти зубов", {}, {}, nullptr},
    {u"I12", u"Отношение", {u"\u03a312", 1}, {u"\u03a312", 2}, nullptr},
    {u"Larch", u"Лонгитудинальная длина зубного ряда", {}, {}, nullptr},
    {u"\u03a3321|123", u"Сумма мезио-дистальных размеров 6-ти зубов", {}, {}, nullptr},
    {u"I321|123", u"Отношение", {u"\u03a3321|123", 1}, {u"\u03a3321|123", 2}, nullptr},
    {u"\u03a321|12", u"Сумма мезио-дистальных размеров резцов", {}, {}, nullptr},
    {u"I21|12", u"Отношение", {u"\u03a321|12", 1}, {u"\u03a321|12", 2}, nullptr},
    {u"L3-3", u"Расстояние между клыками", {}, {}, nullptr},
    {u"I3-3", u"Отношение", {u"L3-3", 1}, {u"L3-3", 2}, nullptr},
    {u"Ic", u"Отношение", {u"L3-3", 0}, {u"\u03a321|12", 2}, nullptr},
    {u"L6-6", u"Расстояние между первыми молярами", {}, {}, nullptr},
    {u"I6-6(LH)", u"Отношение", {u"L6-6", 0}, {u"\u03a321|12", 1}, u"(Linder-Hart)"},
    {u"I6-6(S)", u"Отношение", {u"L6-6", 0}, {u"\u03a312", 0}, u"(Снагина)"},
    {u"Lfr", u"Длина переднего отрезка зубного ряда (Коркхауз)", {}, {}, nullptr},
    {u"Ifr", u"Отношение", {u"Lfr", 0}, {u"\u03a321|12", 1}, nullptr},
    {u"Lpr", u"Проекционная длина зубного ряда", {}, {}, nullptr},
    {u"Ipr", u"Отношение", {u"Lpr", 0}, {u"\u03a312", 2}, nullptr},
    {u"Btr", u"Ширина апикального базиса (Хаус)", {}, {}, nullptr},
    {u"Ib", u"Отношение", {u"Btr", 0}, {u"\u03a312", 0}, u"(Снагина)"},
};

// A term centred on x with its top at y; returns its width.
void ReportTermAt(QPainter& p, const ReportTerm& term, double x, double y)
{
    const QString text = QString::fromUtf16(term.text);
    const QFontMetricsF metrics(p.font());
    const double width = metrics.horizontalAdvance(text);
    const QRectF box(x - width / 2, y, width, metrics.height());
    p.drawText(box, Qt::AlignCenter, text);
    // The jaw mark stands under or over the tooth numbers (after the sigma).
    const int numbers = text.startsWith(QChar(0x03a3)) ? 1 : 0;
    const double from = box.left() + metrics.horizontalAdvance(text.left(numbers));
    if (term.jaw == 1)
        p.drawLine(QPointF(from, box.bottom() - 2), QPointF(box.right(), box.bottom() - 2));
    else if (term.jaw == 2)
        p.drawLine(QPointF(from, box.top() + 6), QPointF(box.right(), box.top() + 6));
}

// The symbol picture of a row (298 x 205): "Larch" is L with the subscript arch.
QImage ReportSymbol(const ReportRow& row)
{
    QImage image(298, 205, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 4));
    const QString symbol = QString::fromUtf16(row.symbol);
    if (symbol == QStringLiteral("Larch")) {
        p.setFont(Font(96, false));
        p.drawText(QRectF(40, 30, 90, 130), Qt::AlignCenter, QStringLiteral("L"));
        p.setFont(Font(54, false));
        p.drawText(QRectF(120, 100, 170, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("arch"));
        return image;
    }
    int pixels = 96;
    do {
        p.setFont(Font(pixels, false));
        pixels -= 4;
    } while (QFontMetricsF(p.font()).horizontalAdvance(symbol) > 270 && pixels > 20);
    p.drawText(QRectF(0, 0, 298, 205), Qt::AlignCenter, symbol);
    return image;
}

// The caption picture of a row (1490 x 205).
QImage ReportCaption(const ReportRow& row)
{
    QImage image(1490, 205, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 4));
    const QString caption = QString::fromUtf16(row.caption);
    if (row.over.text == nullptr) {
        int pixels = 64;
        do {
            p.setFont(Font(pixels, false));
            pixels -= 2;
        } while (QFontMetricsF(p.font()).horizontalAdvance(caption) > 1430 && pixels > 20);
        p.drawText(QRectF(30, 0, 1430, 205), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
        return image;
    }
    p.setFont(Font(64, false));
    const double wordWidth = QFontMetricsF(p.font()).horizontalAdvance(caption);
    p.drawText(QRectF(30, 0, wordWidth + 10, 205), Qt::AlignLeft | Qt::AlignVCenter, caption);
    p.setFont(Font(56, false));
    const QFontMetricsF metrics(p.font());
    const double fractionWidth = std::max(metrics.horizontalAdvance(QString::fromUtf16(row.over.text)),
                                          metrics.horizontalAdvance(QString::fromUtf16(row.under.text))) + 30;
    const double centre = 30 + wordWidth + 50 + fractionWidth / 2;
    ReportTermAt(p, row.over, centre, 102 - 22 - metrics.height());
    p.drawLine(QPointF(centre - fractionWidth / 2, 102), QPointF(centre + fractionWidth / 2, 102));
    ReportTermAt(p, row.under, centre, 102 + 22);
    if (row.author != nullptr) {
        p.setFont(Font(64, false));
        p.drawText(QRectF(centre + fractionWidth / 2 + 40, 0, 700, 205), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf16(row.author));
    }
    return image;
}

// The picture in the middle of the segmentation tab's tooth chart: both arches
// seen from above, one crown with its contour points picked around it.
QImage ToothContourPicture()
{
    QImage image(280, 280, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int jaw = 0; jaw < 2; ++jaw) {
        const double cy = jaw == 0 ? 128.0 : 152.0;
        const double sign = jaw == 0 ? -1.0 : 1.0;
        for (int i = 0; i < 14; ++i) {
            const double angle = (i - 6.5) / 6.5 * 1.35;
            const QPointF centre(140.0 + 100.0 * std::sin(angle), cy + sign * 95.0 * std::cos(angle));
            const double size = i < 2 || i > 11 ? 26.0 : (i < 4 || i > 9 ? 20.0 : 15.0);
            p.setPen(QPen(QColor(150, 140, 120), 2));
            p.setBrush(QColor(245, 240, 225));
            p.drawEllipse(centre, size / 2, size / 2);
            if (jaw == 0 && i == 9) {
                p.setPen(QPen(QColor(220, 40, 40), 2, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(centre, size / 2 + 5, size / 2 + 5);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(220, 40, 40));
                for (int k = 0; k < 6; ++k) {
                    const double a = k * 3.14159265 / 3.0;
                    p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * (size / 2 + 5), 3.0, 3.0);
                }
            }
        }
    }
    p.end();
    return image;
}

// A molar crown with its roots, drawn into the box.
void Molar(QPainter& p, const QRectF& box, const QColor& fill)
{
    const double x = box.left(), y = box.top(), w = box.width(), h = box.height();
    QPainterPath tooth;
    tooth.moveTo(x + w * 0.08, y + h * 0.18);
    tooth.cubicTo(x + w * 0.1, y - h * 0.02, x + w * 0.35, y + h * 0.02, x + w * 0.5, y + h * 0.1);
    tooth.cubicTo(x + w * 0.65, y + h * 0.02, x + w * 0.9, y - h * 0.02, x + w * 0.92, y + h * 0.18);
    tooth.cubicTo(x + w * 0.96, y + h * 0.4, x + w * 0.86, y + h * 0.55, x + w * 0.8, y + h * 0.95);
    tooth.cubicTo(x + w * 0.72, y + h * 1.02, x + w * 0.64, y + h * 0.7, x + w * 0.56, y + h * 0.55);
    tooth.lineTo(x + w * 0.44, y + h * 0.55);
    tooth.cubicTo(x + w * 0.36, y + h * 0.7, x + w * 0.28, y + h * 1.02, x + w * 0.2, y + h * 0.95);
    tooth.cubicTo(x + w * 0.14, y + h * 0.55, x + w * 0.04, y + h * 0.4, x + w * 0.08, y + h * 0.18);
    p.setBrush(fill);
    p.drawPath(tooth);
}

// The report logo (640 x 200): a tooth beside the word mark.
QImage ReportLogo()
{
    QImage image(640, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(71, 72, 88), 6));
    Molar(p, QRectF(20, 30, 130, 140), QColor(236, 244, 250));
    p.setFont(Font(100, true));
    p.setPen(QColor(71, 72, 88));
    p.drawText(QRectF(170, 0, 460, 200), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Mirova"));
    return image;
}

// The report icon (256 x 256): an implant under a crown.
QImage ReportIcon()
{
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(71, 72, 88), 5));
    p.setBrush(QColor(236, 244, 250));
    p.drawRoundedRect(QRectF(68, 18, 120, 78), 30, 30);
    p.setBrush(QColor(180, 186, 198));
    p.drawRect(QRectF(108, 96, 40, 22));
    QPainterPath screw;
    screw.moveTo(98, 118);
    screw.lineTo(158, 118);
    screw.lineTo(148, 220);
    screw.lineTo(128, 240);
    screw.lineTo(108, 220);
    screw.closeSubpath();
    p.drawPath(screw);
    p.setPen(QPen(QColor(71, 72, 88), 4));
    for (int i = 0; i < 6; ++i) {
        const double y = 132 + i * 16;
        const double inset = i * 1.6;
        p.drawLine(QPointF(98 + inset, y), QPointF(158 - inset, y + 8));
    }
    return image;
}

// A dimension line with arrow heads and its label.
void Dimension(QPainter& p, const QPointF& a, const QPointF& b, const QString& label, const QRectF& labelBox,
               Qt::Alignment align)
{
    p.setPen(QPen(QColor(40, 90, 160), 3));
    p.drawLine(a, b);
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-d.y(), d.x());
    for (const auto& [tip, dir] : {std::pair<QPointF, QPointF>{a, d}, std::pair<QPointF, QPointF>{b, -d}}) {
        QPolygonF head;
        head << tip << tip + dir * 16 + n * 7 << tip + dir * 16 - n * 7;
        p.setBrush(QColor(40, 90, 160));
        p.drawPolygon(head);
    }
    p.setPen(QColor(40, 40, 40));
    p.setFont(Font(26, false));
    p.drawText(labelBox, align | Qt::AlignVCenter | Qt::TextWordWrap, label);
}

// What the implant page's values measure (800 x 560): the implant in the bone
// with the drill of the guide's sleeve stopped on the sleeve.
QImage DrillGuideExplanation()
{
    QImage image(800, 560, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Bone and gingiva.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(244, 226, 200));
    p.drawRect(QRectF(200, 250, 400, 300));
    p.setBrush(QColor(236, 170, 170));
    p.drawRect(QRectF(200, 215, 400, 35));
    // The guide with its sleeve; the stopper of the tool rests on the sleeve.
    p.setPen(QPen(QColor(71, 72, 88), 3));
    p.setBrush(QColor(200, 230, 235));
    p.drawRect(QRectF(200, 165, 150, 50));
    p.drawRect(QRectF(450, 165, 150, 50));
    p.setBrush(QColor(21, 196, 202));
    p.drawRect(QRectF(350, 150, 100, 65));
    p.setBrush(QColor(150, 155, 170));
    p.drawRect(QRectF(330, 110, 140, 40));
    p.drawRect(QRectF(380, 20, 40, 90));
    // The drill inside the sleeve, its tip at the implant's apex.
    p.setBrush(QColor(185, 190, 200));
    QPainterPath drill;
    drill.moveTo(372, 150);
    drill.lineTo(428, 150);
    drill.lineTo(428, 470);
    drill.lineTo(400, 500);
    drill.lineTo(372, 470);
    drill.closeSubpath();
    p.drawPath(drill);
    // The implant, translucent over the drill.
    p.setBrush(QColor(120, 130, 150, 140));
    QPainterPath body;
    body.moveTo(360, 250);
    body.lineTo(440, 250);
    body.lineTo(430, 480);
    body.lineTo(400, 500);
    body.lineTo(370, 480);
    body.closeSubpath();
    p.drawPath(body);
    Dimension(p, QPointF(360, 530), QPointF(440, 530), QStringLiteral("Implant diameter"), QRectF(450, 510, 340, 40),
              Qt::AlignLeft);
    Dimension(p, QPointF(630, 250), QPointF(630, 500), QStringLiteral("Implant height"), QRectF(645, 330, 150, 90),
              Qt::AlignLeft);
    Dimension(p, QPointF(150, 150), QPointF(150, 500), QStringLiteral("Height to stopper"), QRectF(5, 280, 135, 90),
              Qt::AlignRight);
    Dimension(p, QPointF(372, 80), QPointF(428, 80), QString(), QRectF(), Qt::AlignLeft);
    p.setPen(QColor(40, 40, 40));
    p.setFont(Font(26, false));
    p.drawText(QRectF(440, 60, 340, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tool diameter"));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("src/components/resources");
    QDir().mkpath(out + "/pictures");
    for (const char* kind : {"leftprofil", "leftsemi", "front", "rightsemi", "rightprofil", "smile", "rightinmounth",
                             "maxilla", "occlusion", "mandible", "leftinmounth", "cephalometry", "pantomogram", "pa"})
        KindButton(QString::fromLatin1(kind)).save(out + "/pictures/" + kind + ".png");
    RussianPicture().save(out + "/rusianmeasuretoanalyse.png");
    QDir().mkpath(out + "/rus_pdf");
    for (int row = 0; row < 19; ++row) {
        const QString name = out + QStringLiteral("/rus_pdf/%1").arg(row + 1, 2, 10, QLatin1Char('0'));
        ReportSymbol(kReportRows[row]).save(name + "-a.png");
        ReportCaption(kReportRows[row]).save(name + "-b.png");
    }
    ToothContourPicture().save(out + "/toothcontour.png");
    ReportLogo().save(out + "/report_logo.png");
    ReportIcon().save(out + "/report_icon.png");
    DrillGuideExplanation().save(out + "/drillguidereport_explanation.png");
    return 0;
}
