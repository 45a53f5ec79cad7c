// Draws the program's icons and splash picture into src/app/resources.
// Build and run: scripts/icons/make-icons.sh
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

// A rounded tile with a short label; dark skins get light glyphs.
QImage Tile(const QString& label, const QColor& fill, const QColor& ink, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared first; the corners outside the rounded
    // path then stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The inset of 1.5 leaves room for the 1.5 wide outline, which reaches 0.75 to either side of
    // the path. At side 32 the tile spans 1.5 to 30.5 with a corner radius of 6.4.
    path.addRoundedRect(QRectF(1.5, 1.5, side - 3, side - 3), side * 0.2, side * 0.2);
    p.fillPath(path, fill);
    p.setPen(QPen(ink.darker(130), 1.5));
    p.drawPath(path);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The pixel size is an int, so the product is truncated: at side 32 a label of one or two
    // characters gets 13 (from 13.44), a longer one 9 (from 9.6).
    font.setPixelSize(label.size() <= 2 ? side * 0.42 : side * 0.3);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, label);
    return image;
}

QString Label(const QString& name)
{
    // "toolbar/fourview.png" -> "FO"; a few get their own.
    QString stem = QFileInfo(name).completeBaseName();
    static const QMap<QString, QString> own = {
        {"fourview", "4"}, {"oneview", "1"}, {"sixview", "6"}, {"two_views", "2"}, {"customview", "C"},
        {"undo", "\u21B6"}, {"redo", "\u21B7"}, {"open", "O"}, {"save", "S"}, {"exit", "X"},
        {"frontview", "F"}, {"backview", "B"}, {"leftview", "L"}, {"rightview", "R"}, {"topview", "T"},
        {"bottomview", "Bo"}, {"resetview", "\u21BA"}, {"upperjaw", "Mx"}, {"lowerjaw", "Md"}, {"bothjaw", "MM"},
        {"rotateview", "\u27F3"}, {"translateview", "\u2725"}, {"scaleview", "\u00B1"}, {"pickpoint", "\u2022"},
        {"lock_objects", "LM"}, {"lock_grouping", "LG"}, {"bulb", "!"}, {"clearlastup", "C\u2191"},
        {"clearlastdown", "C\u2193"}, {"clearpoints", "CP"}, {"frontsection", "FS"}, {"leftsection", "LS"},
        {"rightsection", "RS"}, {"commontransformation", "CT"}, {"singlemode", "SM"}, {"arrow_down", "\u2193"},
    };
    // The lookup comes before the separators are stripped because keys such as "two_views" contain
    // them. "toolbar/fourview.png" has the stem "fourview" and so returns "4".
    if (own.contains(stem)) {
        return own.value(stem);
    }
    // Separators go first so that they don't use up one of the two characters: "x-ray" gives "XR",
    // not "X-". Stems that begin with the same two letters share a label.
    stem.remove(QLatin1Char('_'));
    stem.remove(QLatin1Char('-'));
    return stem.left(2).toUpper();
}

// A help picture of the cephalometry points: a lateral head outline facing
// right or left, with the analysis name.
QImage HelpPicture(const QString& title, bool faceRight)
{
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline below is plotted facing right. For the left, x becomes 400 - x, so the nose tip
    // at 345 lands on 55; without the translate, the negative scale would push the drawing off the
    // image.
    if (!faceRight) {
        p.translate(400, 0);
        p.scale(-1, 1);
    }
    QPainterPath head;
    head.moveTo(120, 340);
    head.cubicTo(60, 300, 50, 140, 130, 80);
    head.cubicTo(200, 30, 300, 50, 320, 130);
    head.lineTo(345, 185);
    head.lineTo(325, 200);
    head.cubicTo(330, 230, 335, 250, 320, 262);
    head.cubicTo(330, 280, 320, 300, 290, 310);
    head.cubicTo(260, 320, 230, 330, 220, 360);
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.drawPath(head);
    p.setPen(QPen(QColor(120, 120, 120), 2, Qt::DashLine));
    p.drawEllipse(QPointF(190, 170), 40, 30);
    // Drops the mirroring before the title is drawn, or the left picture's text would come out
    // reversed.
    p.resetTransform();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(QColor(30, 60, 110));
    p.drawText(QRect(0, 360, 400, 40), Qt::AlignCenter, title);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is built, since that is when Qt picks its platform
    // plugin. Offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The defaults are relative paths, so without arguments the tool has to be started from the
    // directory that holds src and scripts.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("src/app/resources");
    QFile list(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("scripts/icons/toolbar.txt"));
    list.open(QIODevice::ReadOnly);
    const QStringList names = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        for (const QString& skin : {QStringLiteral("dark"), QStringLiteral("light")}) {
            const bool dark = skin == QLatin1String("dark");
            const QImage icon = Tile(Label(name), dark ? QColor(70, 80, 95) : QColor(225, 232, 240),
                                     dark ? QColor(235, 240, 245) : QColor(30, 60, 110), 32);
            // A directory inside the name is kept: "toolbar/open.png" goes to
            // skins/dark/toolbar/open.png and to its light twin. The directory is made first
            // because saving does not create it, and the name's suffix selects the image format.
            const QString path = out + "/skins/" + skin + "/" + name;
            QDir().mkpath(QFileInfo(path).path());
            icon.save(path);
        }
    }
    const QStringList tabs = {"object3d", "analysis", "notes", "measurement", "arches", "articulator", "pictures",
                              "setup", "aligner", "cefalometry", "ipa", "motion", "rus"};
    QDir().mkpath(out + "/tabs");
    for (const QString& tab : tabs) {
        // Tab labels bypass Label and its table, so "object3d" becomes "OB" in tab_object3d.png.
        Tile(tab.left(2).toUpper(), QColor(60, 120, 170), Qt::white, 32).save(out + "/tabs/tab_" + tab + ".png");
    }
    QImage splash(560, 300, QImage::Format_ARGB32);
    QPainter p(&splash);
    QLinearGradient gradient(0, 0, 0, 300);
    gradient.setColorAt(0, QColor(235, 242, 250));
    gradient.setColorAt(1, QColor(160, 190, 220));
    p.fillRect(splash.rect(), gradient);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(64);
    p.setFont(font);
    p.setPen(QColor(30, 60, 110));
    p.drawText(QRect(0, 60, 560, 100), Qt::AlignCenter, QStringLiteral("Mirova"));
    font.setBold(false);
    font.setPixelSize(18);
    // The painter holds its own copy of the font, so the changed weight and size take effect only
    // when it is set again.
    p.setFont(font);
    p.drawText(QRect(0, 150, 560, 40), Qt::AlignCenter, QStringLiteral("Orthodontic diagnosis and treatment planning"));
    // Finishes painting before the image is saved; otherwise the painter would stay active on it
    // until main returns.
    p.end();
    splash.save(out + "/splash.png");
    const QString cephalometry = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("src/cephalometry/resources");
    QDir().mkpath(cephalometry);
    HelpPicture(QStringLiteral("Right"), true).save(cephalometry + "/cephalometry_right.png");
    HelpPicture(QStringLiteral("Left"), false).save(cephalometry + "/cephalometry_left.png");
    // This picture and the next reuse the right-facing outline; only the title differs.
    HelpPicture(QStringLiteral("RUS"), true).save(cephalometry + "/cephalometry_rus.png");
    HelpPicture(QStringLiteral("SWIP"), true).save(cephalometry + "/cephalometry_SWIP.png");
    return 0;
}
