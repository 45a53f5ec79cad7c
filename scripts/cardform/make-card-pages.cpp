// Draws the nine page pictures of the medical card form No. 043-1/у (A4 at
// 600 dpi, 1-bit) into src/jobs/resources/rus_pdf. The blanks, boxes
// and option numbers lie where the card PDF job draws its values.
// Build and run: scripts/cardform/make-card-pages.sh
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr int kWidth = 4961;
constexpr int kHeight = 7016;
constexpr int kBox = 56;     // a check box, as wide as the job's cross
constexpr int kBoxHigh = 53;

// One page being drawn, with the form's kinds of marks.
class Page
{
public:
    Page() : m_image(kWidth, kHeight, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);
        m_painter.setPen(QPen(Qt::black, 4));
        Font(8.0);
    }

    void Font(double points, bool bold = false)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(static_cast<int>(points * 600 / 72));
        font.setBold(bold);
        m_painter.setFont(font);
    }
    // A text whose baseline starts at (x, y).
    void Text(int x, int y, const QString& text) { m_painter.drawText(QPoint(x, y), text); }
    // A text that ends at x.
    void TextBefore(int x, int y, const QString& text)
    {
        Text(x - QFontMetrics(m_painter.font()).horizontalAdvance(text), y, text);
    }
    // A text centred on x.
    void Centred(int x, int y, const QString& text)
    {
        Text(x - QFontMetrics(m_painter.font()).horizontalAdvance(text) / 2, y, text);
    }
    // The underline of a blank.
    void Blank(int x1, int x2, int y) { m_painter.drawLine(x1, y, x2, y); }
    // A label, then the blank of a box whose text starts at x, y (its underline 85 px
    // below the top of the box).
    void LabelledBlank(int x, int y, int w, const QString& label)
    {
        TextBefore(x - 20, y + 70, label);
        Blank(x, x + w, y + 85);
    }
    // A check box whose cross starts at (x, y), with its caption after it.
    void Box(int x, int y, const QString& caption = QString())
    {
        m_painter.drawRect(x, y, kBox, kBoxHigh);
        if (!caption.isEmpty()) {
            Text(x + kBox + 30, y + kBoxHigh - 2, caption);
        }
    }
    // An option number centred on (cx, cy), the caption before it.
    void Option(int cx, int cy, int number, const QString& caption)
    {
        const QString digits = QString::number(number);
        Centred(cx, cy + 27, digits);
        if (!caption.isEmpty()) {
            TextBefore(cx - 70, cy + 27, caption + QStringLiteral(" –"));
        }
    }
    void Rect(int x, int y, int w, int h) { m_painter.drawRect(x, y, w, h); }
    void Line(int x1, int y1, int x2, int y2) { m_painter.drawLine(x1, y1, x2, y2); }
    // A table of rows x columns cells.
    void Grid(int x, int y, const std::vector<int>& widths, int rowHeight, int rows)
    {
        int total = 0;
        for (int w : widths) {
            total += w;
        }
        for (int r = 0; r <= rows; ++r) {
            Line(x, y + r * rowHeight, x + total, y + r * rowHeight);
        }
        int cx = x;
        Line(cx, y, cx, y + rows * rowHeight);
        for (int w : widths) {
            cx += w;
            Line(cx, y, cx, y + rows * rowHeight);
        }
    }
    void Footer(int number) { Centred(kWidth / 2, kHeight - 250, QString::number(number)); }

    bool Save(const QString& path)
    {
        m_painter.end();
        // Black first, then white: the PDF writer keeps such a picture as a 1-bit image.
        const QVector<QRgb> blackWhite = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
        return m_image.convertToFormat(QImage::Format_Mono, blackWhite, Qt::ThresholdDither).save(path, "PNG", 9);
    }

private:
    QImage m_image;
    QPainter m_painter;
};

void Page1(Page& p)
{
    p.Font(7.0);
    p.Text(3100, 400, QStringLiteral("Приложение № 5"));
    p.Text(3100, 490, QStringLiteral("к приказу Министерства здравоохранения"));
    p.Text(3100, 580, QStringLiteral("Российской Федерации"));
    p.Text(3100, 670, QStringLiteral("от 15 декабря 2014 г. № 834н"));
    p.Text(3400, 1000, QStringLiteral("Код формы по ОКУД"));
    p.Rect(4300, 930, 400, 100);
    p.Text(3400, 1130, QStringLiteral("Код учреждения по ОКПО"));
    p.Rect(4300, 1060, 400, 100);
    p.Text(400, 1000, QStringLiteral("Министерство здравоохранения Российской Федерации"));
    p.Blank(400, 2400, 1150);
    p.Text(400, 1240, QStringLiteral("Наименование медицинской организации"));
    p.Blank(400, 2400, 1400);
    p.Text(400, 1490, QStringLiteral("Адрес"));
    p.Text(3100, 1400, QStringLiteral("Медицинская документация"));
    p.Text(3100, 1490, QStringLiteral("Учетная форма № 043-1/у"));
    p.Text(3100, 1580, QStringLiteral("Утверждена приказом Минздрава России"));
    p.Text(3100, 1670, QStringLiteral("от 15 декабря 2014 г. № 834н"));
    p.Font(10.0, true);
    p.Centred(kWidth / 2, 2350, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"));
    p.Centred(kWidth / 2, 2450, QStringLiteral("ОРТОДОНТИЧЕСКОГО ПАЦИЕНТА"));
    p.TextBefore(2290, 2550, QStringLiteral("№"));
    p.Blank(2320, 3300, 2570);
    p.Font(8.0);
    p.Text(400, 3100, QStringLiteral("1. Дата заполнения медицинской карты:"));
    p.Blank(2535, 3600, 3120);
    p.Text(400, 3220, QStringLiteral("2. Фамилия, имя, отчество"));
    p.Blank(1800, 4600, 3240);
    p.Text(400, 3332, QStringLiteral("3. Пол:"));
    p.Option(1148, 3305, 1, QStringLiteral("муж."));
    p.Option(1540, 3305, 2, QStringLiteral("жен."));
    p.Text(400, 3460, QStringLiteral("4. Дата рождения:"));
    p.TextBefore(1590, 3460, QStringLiteral("число"));
    p.Rect(1610, 3400, 300, 70);
    p.TextBefore(2170, 3460, QStringLiteral("месяц"));
    p.Rect(2190, 3400, 300, 70);
    p.TextBefore(2930, 3460, QStringLiteral("год"));
    p.Rect(2950, 3400, 300, 70);
    p.Text(400, 3570, QStringLiteral("5. Место регистрации:"));
    p.LabelledBlank(2975, 3500, 1500, QStringLiteral("субъект Российской Федерации"));
    p.LabelledBlank(800, 3610, 900, QStringLiteral("район"));
    p.LabelledBlank(1995, 3610, 1000, QStringLiteral("город"));
    p.LabelledBlank(3755, 3610, 800, QStringLiteral("населенный пункт"));
    p.LabelledBlank(785, 3720, 1000, QStringLiteral("улица"));
    p.LabelledBlank(2100, 3720, 500, QStringLiteral("дом"));
    p.LabelledBlank(3050, 3720, 350, QStringLiteral("квартира"));
    p.LabelledBlank(3680, 3720, 900, QStringLiteral("тел."));
    p.Text(400, 3912, QStringLiteral("6. Местность:"));
    p.Option(1670, 3885, 1, QStringLiteral("городская"));
    p.Option(2230, 3885, 2, QStringLiteral("сельская"));
    p.Footer(1);
}

void Page2(Page& p)
{
    p.Font(8.0);
    p.Text(400, 597, QStringLiteral("7. Семейное положение: состоит в зарегистрированном браке"));
    p.Option(3280, 570, 1, QString());
    p.Option(1735, 675, 2, QStringLiteral("не состоит в браке"));
    p.Option(2495, 675, 3, QStringLiteral("неизвестно"));
    p.Text(400, 827, QStringLiteral("8. Образование:"));
    p.Option(2505, 800, 1, QStringLiteral("профессиональное: высшее"));
    p.Option(3485, 800, 2, QStringLiteral("неполное высшее"));
    p.Option(4035, 800, 3, QStringLiteral("среднее"));
    p.Option(570, 915, 4, QStringLiteral(""));
    p.Text(650, 942, QStringLiteral("начальное;"));
    p.Option(1835, 915, 5, QStringLiteral("общее: среднее"));
    p.Option(2435, 915, 6, QStringLiteral("основное"));
    p.Option(3055, 915, 7, QStringLiteral("начальное"));
    p.Option(575, 1020, 8, QString());
    p.Text(650, 1047, QStringLiteral("не имеет;"));
    p.Option(1250, 1020, 9, QString());
    p.Text(1330, 1047, QStringLiteral("неизвестно"));
    p.Text(400, 1167, QStringLiteral("9. Занятость:"));
    p.Option(1635, 1140, 1, QStringLiteral("работает"));
    p.Option(4550, 1140, 2, QStringLiteral("проходит военную службу и приравненную к ней службу"));
    p.Option(1195, 1250, 3, QStringLiteral("пенсионер"));
    p.Option(1895, 1250, 4, QStringLiteral("студент"));
    p.Option(2575, 1250, 5, QStringLiteral("не работает"));
    p.Option(3085, 1250, 6, QStringLiteral("прочие"));
    p.Text(400, 1420, QStringLiteral("10. Место работы, должность"));
    p.Blank(1855, 4600, 1435);
    p.Text(400, 1520, QStringLiteral("11. Полис ОМС:"));
    p.LabelledBlank(1510, 1450, 600, QStringLiteral("серия"));
    p.LabelledBlank(2215, 1450, 1000, QStringLiteral("№"));
    p.Text(400, 1645, QStringLiteral("12. СНИЛС"));
    p.Blank(1055, 2600, 1660);
    p.Text(400, 1760, QStringLiteral("13. Наименование страховой медицинской организации"));
    p.Blank(3050, 4600, 1775);
    p.Text(400, 1870, QStringLiteral("14. Документ, удостоверяющий личность: паспорт"));
    p.LabelledBlank(2685, 1800, 600, QStringLiteral("серия"));
    p.LabelledBlank(3390, 1800, 1200, QStringLiteral("№"));
    p.TextBefore(770, 1976, QStringLiteral("выдан"));
    p.Blank(790, 4600, 1991);
    p.Text(400, 2097, QStringLiteral("15. Вид оплаты:"));
    p.Option(1540, 2070, 1, QStringLiteral("ОМС"));
    p.Option(2105, 2070, 2, QStringLiteral("бюджет"));
    p.Option(2980, 2070, 3, QStringLiteral("платные услуги"));
    p.Option(3645, 2070, 4, QStringLiteral("в т.ч. ДМС"));
    p.Option(4130, 2070, 5, QStringLiteral("другое"));
    p.Text(400, 2210, QStringLiteral("16. Код категории льготы"));
    p.Blank(1720, 4600, 2225);
    p.Text(400, 2320, QStringLiteral("17. Диагноз направившей медицинской организации:"));
    p.Text(500, 2440, QStringLiteral("17.1. основного заболевания"));
    p.Blank(1720, 4720, 2455);
    p.Text(500, 2670, QStringLiteral("17.2. осложнений основного заболевания"));
    p.Blank(2290, 4720, 2685);
    p.Text(400, 2780, QStringLiteral("18. Жалобы:"));
    p.Box(976, 2840, QStringLiteral("эстетические"));
    p.Box(1870, 2840, QStringLiteral("морфологические"));
    p.Box(980, 2955, QStringLiteral("функциональные (со слов родителей):"));
    p.Box(1080, 3070, QStringLiteral("незаносимость губ"));
    p.Box(1885, 3070, QStringLiteral("ротовое дыхание"));
    p.Box(2740, 3070, QStringLiteral("инфантильное глотание"));
    p.Box(3885, 3070, QStringLiteral("бруксизм"));
    p.Box(1080, 3185, QStringLiteral("нарушение произношения звуков"));
    p.Text(2820, 3255, QStringLiteral("("));
    p.Blank(2855, 3515, 3275);
    p.Text(3530, 3255, QStringLiteral(")"));
    p.Box(3700, 3185, QStringLiteral("вялое жевание"));
    p.Box(1070, 3315, QStringLiteral("привычное смещение нижней челюсти:"));
    p.Box(2880, 3315, QStringLiteral("вперед"));
    p.Box(3290, 3315, QStringLiteral("в сторону"));
    p.Box(3860, 3315, QStringLiteral("нарушение функции ВНЧС"));
    p.Text(500, 3610, QStringLiteral("Дополнительные жалобы"));
    p.Blank(1805, 4510, 3625);
    p.Text(400, 3740, QStringLiteral("19. Анамнез:"));
    p.Text(500, 3865, QStringLiteral("19.1. Нарушение здоровья матери во время беременности в триместре:"));
    p.Box(3490, 3815);
    p.Text(3440, 3865, QStringLiteral("I"));
    p.Box(3670, 3815);
    p.Text(3600, 3865, QStringLiteral("II"));
    p.Box(3890, 3815);
    p.Text(3790, 3865, QStringLiteral("III"));
    p.Box(4150, 3815, QStringLiteral("нет"));
    p.Text(500, 3985, QStringLiteral("19.2. Родился:"));
    p.Box(1090, 3935, QStringLiteral("в срок"));
    p.Box(1535, 3935, QStringLiteral("недоношенным"));
    p.Text(500, 4100, QStringLiteral("19.3. Вскармливание:"));
    p.Box(1610, 4050, QStringLiteral("естественное"));
    p.Box(2345, 4050, QStringLiteral("искусственное с"));
    p.Blank(3130, 3290, 4130);
    p.Text(3310, 4100, QStringLiteral("мес."));
    p.Box(3665, 4050, QStringLiteral("смешанное"));
    p.Text(500, 4215, QStringLiteral("19.4. Прорезывание первых временных зубов в возрасте"));
    p.Blank(2515, 2845, 4245);
    p.Text(2865, 4215, QStringLiteral("мес."));
    p.Text(500, 4335, QStringLiteral("19.5. Смена передних зубов в возрасте"));
    p.Blank(2055, 2395, 4365);
    p.Text(2415, 4335, QStringLiteral("лет"));
    p.Text(500, 4440, QStringLiteral("19.6. Вредные привычки:"));
    p.Box(1965, 4390);
    p.TextBefore(1940, 4440, QStringLiteral("да"));
    p.Box(2155, 4390, QStringLiteral("нет"));
    p.Box(2465, 4390, QStringLiteral("сосание пальцев"));
    p.Box(3345, 4390, QStringLiteral("сосание верхней губы"));
    p.Box(660, 4505, QStringLiteral("нижней губы"));
    p.Box(1395, 4505, QStringLiteral("языка"));
    p.Box(1820, 4505, QStringLiteral("предметов"));
    p.Text(500, 4670, QStringLiteral("19.7. Врожденные аномалии челюстно-лицевой области у родственников:"));
    p.Box(710, 4740, QStringLiteral("родители"));
    p.Box(1405, 4740, QStringLiteral("братья"));
    p.Box(1880, 4740, QStringLiteral("сестры"));
    p.Box(2305, 4740, QStringLiteral("другие родственники"));
    p.Box(3225, 4740, QStringLiteral("нет"));
    p.Text(500, 4905, QStringLiteral("19.8. Перенесенные и сопутствующие заболевания:"));
    p.Box(2715, 4855, QStringLiteral("нет"));
    const struct
    {
        int x, y;
        const char* caption;
    } diseases[] = {
        {485, 4970, "диспепсия"},
        {485, 5090, "рахит"},
        {485, 5210, "ветряная оспа"},
        {485, 5325, "гепатит"},
        {485, 5450, "дифтерия"},
        {485, 5570, "паротит"},
        {485, 5690, "корь"},
        {485, 5810, "краснуха"},
        {1330, 4970, "скарлатина"},
        {1330, 5090, "травма"},
        {1330, 5210, "заболевания ЛОР-органов"},
        {1330, 5325, "заболевания опорно-двигательного аппарата"},
        {1330, 5450, "иммунодефицит"},
        {1330, 5570, "эндокринные заболевания"},
        {1330, 5690, "заболевания ЖКТ, печени и почек"},
        {1330, 5810, "заболевания сердца"},
        {3210, 4970, "заболевания нервной системы"},
        {3210, 5090, "пародонтопатии"},
        {3210, 5210, "множественный кариес"},
        {3210, 5325, "аллергия на"},
        {3210, 5450, "другое"},
    };
    for (const auto& d : diseases) {
        p.Box(d.x, d.y, QString::fromUtf8(d.caption));
    }
    p.Text(500, 6085, QStringLiteral("19.9. Ортодонтическое лечение ранее:"));
    p.Box(2715, 6035, QStringLiteral("нет"));
    p.Text(600, 6225, QStringLiteral("19.9.1. продолжительность"));
    p.Blank(1755, 1955, 6245);
    p.Text(1975, 6225, QStringLiteral("лет"));
    p.Text(600, 6320, QStringLiteral("19.9.2. аппаратура:"));
    p.Box(1540, 6270, QStringLiteral("съемная"));
    p.Box(2065, 6270, QStringLiteral("несъемная"));
    p.Footer(2);
}


void Page3(Page& p)
{
    p.Font(8.0);
    p.Text(400, 520, QStringLiteral("20. Внешний осмотр, антропометрия лица"));
    p.Text(500, 630, QStringLiteral("20.1. Фас"));
    p.Text(600, 760, QStringLiteral("20.1.1. ширина лица (zy-zy)"));
    p.Blank(3000, 3200, 775);
    p.Text(3220, 760, QStringLiteral("мм"));
    p.Text(600, 875, QStringLiteral("20.1.2. высота лица:"));
    p.TextBefore(2920, 875, QStringLiteral("n-me"));
    p.Blank(2940, 3110, 890);
    p.TextBefore(3450, 875, QStringLiteral("мм, n-sn"));
    p.Blank(3470, 3630, 890);
    p.TextBefore(4040, 875, QStringLiteral("мм, sn-me"));
    p.Blank(4060, 4220, 890);
    p.Text(4240, 875, QStringLiteral("мм"));
    p.Text(600, 960, QStringLiteral("20.1.3. лицо симметричное:"));
    p.Box(3010, 910, QStringLiteral("да"));
    p.Box(3230, 910, QStringLiteral("нет"));
    p.Text(600, 1080, QStringLiteral("20.1.4. подбородок смещен:"));
    p.Box(2985, 1030, QStringLiteral("вправо"));
    p.Box(3405, 1030, QStringLiteral("влево"));
    p.Box(3775, 1030, QStringLiteral("нет"));
    p.Text(600, 1190, QStringLiteral("20.1.5. выраженная супраментальная складка:"));
    p.Box(4005, 1140, QStringLiteral("да"));
    p.Box(4230, 1140, QStringLiteral("нет"));
    p.Text(600, 1305, QStringLiteral("20.1.6. губы сомкнуты:"));
    p.Box(2750, 1255, QStringLiteral("да"));
    p.Box(2975, 1255, QStringLiteral("нет"));
    p.Text(600, 1420, QStringLiteral("20.1.7. симптом «десневой улыбки»:"));
    p.Box(3395, 1370, QStringLiteral("да"));
    p.Box(3620, 1370, QStringLiteral("нет"));
    p.Text(500, 1780, QStringLiteral("20.2. Профиль"));
    p.Text(600, 1920, QStringLiteral("20.2.1. тип профиля:"));
    p.Box(2575, 1870, QStringLiteral("а) прямой"));
    p.Box(3160, 1870, QStringLiteral("б) выпуклый"));
    p.Box(3870, 1870, QStringLiteral("в) вогнутый"));
    const char* const lines[] = {"20.2.2. положение верхней губы:", "20.2.3. положение нижней губы:"};
    const int ys[] = {2095, 2330};
    for (int i = 0; i < 2; ++i) {
        p.Text(600, ys[i] + 50, QString::fromUtf8(lines[i]));
        p.Box(2580, ys[i], QStringLiteral("выступает"));
        p.Box(3145, ys[i], QStringLiteral("западает"));
        p.Box(i == 0 ? 3635 : 3637, ys[i], QStringLiteral("правильное"));
    }
    p.Text(600, 2609, QStringLiteral("20.2.4. положение подбородка:"));
    p.Box(2578, 2559, QStringLiteral("прогения"));
    p.Box(3126, 2559, QStringLiteral("ретрогения"));
    p.Text(3719, 2609, QStringLiteral("правильное"));
    p.Text(400, 2780, QStringLiteral("21. Осмотр полости рта"));
    p.Text(500, 2955, QStringLiteral("21.1.1. уздечка верхней губы:"));
    p.Box(1789, 2905, QStringLiteral("короткая"));
    p.Box(2298, 2905, QStringLiteral("широкая"));
    p.Box(2795, 2905, QStringLiteral("прикреплена низко"));
    p.Box(3740, 2905, QStringLiteral("в норме"));
    p.Text(500, 3069, QStringLiteral("21.1.2. уздечка нижней губы:"));
    p.Box(1772, 3019, QStringLiteral("короткая"));
    p.Box(2281, 3019, QStringLiteral("широкая"));
    p.Box(2780, 3019, QStringLiteral("прикреплена высоко"));
    p.Box(3786, 3019, QStringLiteral("в норме"));
    p.Text(500, 3189, QStringLiteral("21.1.3. уздечка языка:"));
    p.Box(1456, 3139, QStringLiteral("короткая"));
    p.Box(1967, 3139, QStringLiteral("широкая"));
    p.Box(2464, 3139, QStringLiteral("в норме"));
    p.Text(500, 3298, QStringLiteral("21.1.4. язык:"));
    p.Box(1061, 3248, QStringLiteral("макроглоссия"));
    p.Box(1772, 3248, QStringLiteral("микроглоссия"));
    p.Box(2496, 3248, QStringLiteral("в норме"));
    p.Text(500, 3413, QStringLiteral("21.1.5. преддверие полости рта:"));
    p.Box(1880, 3363, QStringLiteral("мелкое"));
    p.Box(2308, 3363, QStringLiteral("в норме"));
    p.Text(500, 3532, QStringLiteral("21.1.6. слизистая:"));
    p.Box(1699, 3482, QStringLiteral("гиперемирована"));
    p.Box(2520, 3482, QStringLiteral("отечна"));
    p.Box(2931, 3482, QStringLiteral("гипертрофирована"));
    p.Box(3854, 3482, QStringLiteral("афты"));
    p.Box(4202, 3482, QStringLiteral("язвы"));
    p.Box(781, 3594, QStringLiteral("заеды"));
    p.Box(1156, 3594, QStringLiteral("в норме"));
    p.Text(400, 3800, QStringLiteral("21.2. Зубы"));
    p.Text(500, 3989, QStringLiteral("21.2.1. период прикуса:"));
    p.Box(1601, 3939, QStringLiteral("временных зубов"));
    p.Box(2468, 3939, QStringLiteral("смены зубов"));
    p.Box(3128, 3939, QStringLiteral("постоянных зубов"));
    p.Text(500, 4106, QStringLiteral("21.2.2. гигиена полости рта:"));
    p.Box(1721, 4056, QStringLiteral("хорошая"));
    p.Box(2217, 4056, QStringLiteral("удовлетворительная"));
    p.Box(3208, 4056, QStringLiteral("плохая"));
    p.Text(500, 4230, QStringLiteral("21.2.3. аномалии зубов:"));
    const int columns[17] = {1271, 1519, 1728, 1935, 2140, 2347, 2559, 2763,
                             2982, 3175, 3384, 3591, 3793, 4000, 4207, 4417, 4617};
    const char* const kinds[] = {"цвета", "структуры тв. тканей", "формы", "положения", "сроков прорезывания",
                                 "количества"};
    p.Font(6.5);
    // Upper jaw: the tooth numbers, then the six kinds downwards; lower jaw mirrored.
    const int upperTeeth[16] = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28};
    const int lowerTeeth[16] = {48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38};
    for (int jaw = 0; jaw < 2; ++jaw) {
        const int top = jaw == 0 ? 4258 : 5464;
        for (int r = 0; r <= 8; ++r) {
            p.Line(420, top + 100 * r, columns[16], top + 100 * r);
        }
        for (int c = 0; c <= 16; ++c) {
            p.Line(columns[c], top, columns[c], top + 800);
        }
        p.Line(420, top, 420, top + 800);
        for (int c = 0; c < 16; ++c) {
            const int tooth = jaw == 0 ? upperTeeth[c] : lowerTeeth[c];
            p.Centred((columns[c] + columns[c + 1]) / 2, jaw == 0 ? top + 75 : top + 775, QString::number(tooth));
        }
        for (int k = 0; k < 6; ++k) {
            const int y = jaw == 0 ? 4368 + 100 * k : 6074 - 100 * k;
            p.Text(440, y + 70, QString::fromUtf8(kinds[k]));
        }
        p.Text(440, jaw == 0 ? top + 775 : top + 75, QStringLiteral("М/д размеры"));
    }
    p.Font(6.5);
    p.Text(420, 6400, QStringLiteral("Положение: В – вестибулярное, О – оральное, Д – дистальное, М – мезиальное, "
                                     "С – супрапозиция, И – инфрапозиция,"));
    p.Text(420, 6490, QStringLiteral("Т – тортоаномалия, Тр – транспозиция, Пр – протрузия, Рт – ретрузия; "
                                     "прорезывание: Р – ретенция, П – персистентный зуб,"));
    p.Text(420, 6580, QStringLiteral("РУ – раннее удаление; количество: АП – первичная адентия, АВ – вторичная адентия, "
                                     "СК – сверхкомплектный зуб"));
    p.Footer(3);
}

struct SlotBox
{
    int dx, dy, w, h;
};

void Page4(Page& p)
{
    p.Font(8.0);
    p.Text(400, 520, QStringLiteral("21.2.4. Зубная формула"));
    const std::vector<SlotBox> incisor = {{0, 62, 50, 50}, {76, 0, 90, 80}, {193, 62, 50, 55}, {76, 90, 90, 80}};
    const std::vector<SlotBox> canine = {{0, 65, 65, 85}, {65, 0, 85, 64}, {150, 65, 65, 85}, {65, 146, 85, 65},
                                         {65, 65, 85, 85}};
    const std::vector<SlotBox> premolar = {{0, 72, 70, 100}, {62, 0, 83, 70}, {140, 72, 70, 100}, {62, 172, 83, 72},
                                           {62, 72, 83, 100}};
    const std::vector<SlotBox> molar = {{0, 90, 62, 115}, {67, 0, 84, 97}, {151, 90, 62, 115}, {67, 206, 62, 115},
                                        {67, 90, 40, 115}, {107, 90, 40, 115}};
    const std::vector<SlotBox> pIncisor = {{0, 35, 34, 85}, {65, 0, 80, 75}, {175, 35, 34, 85}, {65, 80, 88, 75}};
    const std::vector<SlotBox> pCanine = {{0, 56, 60, 73}, {60, 0, 74, 56}, {134, 56, 60, 73}, {60, 129, 74, 56},
                                          {60, 56, 74, 73}};
    const std::vector<SlotBox> pMolar1 = {{0, 60, 55, 90}, {55, 0, 70, 60}, {125, 60, 55, 90}, {55, 150, 70, 60},
                                          {55, 60, 70, 90}};
    const std::vector<SlotBox> pMolar2 = {{0, 64, 60, 86}, {64, 0, 60, 64}, {132, 64, 60, 86}, {64, 150, 60, 64},
                                          {60, 69, 35, 64}, {95, 69, 35, 64}};
    const int origins[8][8][2] = {
        {{2222, 780}, {1947, 780}, {1705, 803}, {1459, 838}, {1221, 838}, {983, 865}, {739, 865}, {495, 865}},
        {{2582, 780}, {2854, 779}, {3126, 803}, {3367, 838}, {3613, 838}, {3845, 865}, {4090, 865}, {4336, 865}},
        {{2577, 2495}, {2852, 2495}, {3126, 2435}, {3367, 2370}, {3613, 2370}, {3840, 2280}, {4090, 2280}, {4336, 2280}},
        {{2222, 2495}, {1947, 2495}, {1705, 2435}, {1459, 2370}, {1221, 2370}, {985, 2280}, {742, 2280}, {500, 2280}},
        {{2257, 1304}, {2008, 1304}, {1778, 1328}, {1560, 1363}, {1347, 1366}},
        {{2581, 1304}, {2831, 1304}, {3075, 1328}, {3295, 1370}, {3505, 1366}},
        {{2580, 1990}, {2831, 1990}, {3075, 1945}, {3290, 1870}, {3505, 1864}},
        {{2257, 1990}, {2008, 1990}, {1780, 1944}, {1564, 1872}, {1347, 1864}},
    };
    const char* const roman[] = {"I", "II", "III", "IV", "V"};
    p.Font(6.0);
    for (int q = 1; q <= 8; ++q) {
        for (int pos = 1; pos <= (q <= 4 ? 8 : 5); ++pos) {
            std::vector<SlotBox> kind;
            if (q <= 4) {
                kind = pos <= 2 ? incisor : pos == 3 ? canine : pos <= 5 ? premolar : molar;
                if (pos == 3 && q >= 3) {
                    kind[3].dy = 145;
                }
            } else {
                kind = pos <= 2 ? pIncisor : pos == 3 ? pCanine : pos == 4 ? pMolar1 : pMolar2;
            }
            const int x = origins[q - 1][pos - 1][0];
            const int y = origins[q - 1][pos - 1][1];
            int right = 0, bottom = 0;
            for (const SlotBox& b : kind) {
                p.Rect(x + b.dx, y + b.dy, b.w, b.h);
                right = std::max(right, b.dx + b.w);
                bottom = std::max(bottom, b.dy + b.h);
            }
            const QString label = q <= 4 ? QString::number(pos) : QString::fromLatin1(roman[pos - 1]);
            const bool upper = q == 1 || q == 2 || q == 5 || q == 6;
            p.Centred(x + right / 2, upper ? y - 20 : y + bottom + 70, label);
        }
    }
    p.Line(400, 1640, 4600, 1640);
    p.Line(2400, 700, 2400, 2800);
    p.Font(6.5);
    p.Text(400, 2960, QStringLiteral("Обозначения: С – кариес в стадии пятна, К – кариозная полость, П – пломба, "
                                     "Г – гипоплазия, Ф – флюороз, R – корень"));
    p.Font(8.0);
    p.Text(400, 3200, QStringLiteral("21.3. Зубные ряды"));
    p.Text(500, 3344, QStringLiteral("21.3.1. размеры зубных рядов и апикальных базисов:"));
    p.Text(3100, 3344, QStringLiteral("21.3.2. форма:"));
    p.Box(3865, 3294, QStringLiteral("в норме"));
    const char* const sizes[] = {"длина (Нэнс)", "ширина в области клыков", "ширина по Пону", "длина по Коркхаузу",
                                 "проекционная длина", "ширина апик. базиса (Хаус)"};
    const int rows[12] = {3580, 3775, 3983, 4178, 4390, 4583, 4920, 5120, 5322, 5520, 5720, 5922};
    p.Text(500, 3500, QStringLiteral("верхняя челюсть"));
    p.Text(500, 4840, QStringLiteral("нижняя челюсть"));
    for (int i = 0; i < 12; ++i) {
        const int kind = i < 6 ? i : 11 - i;
        p.Text(600, rows[i] + 70, QString::fromUtf8(sizes[kind]));
        p.Blank(1998, 2233, rows[i] + 85);
        p.Text(2250, rows[i] + 70, QStringLiteral("мм"));
    }
    const struct
    {
        int x, y1, y2;
        const char* caption;
    } forms[] = {{2907, 3615, 3686, "V-образная"},  {3502, 3615, 3686, "трапециевидная"},
                 {4097, 3615, 3686, "треугольная"}, {3196, 4140, 4216, "седловидная"},
                 {3815, 4140, 4216, "асимметричная"}};
    for (const auto& f : forms) {
        p.Rect(f.x, f.y1, 76, 80);
        p.Rect(f.x, f.y2, 76, 80);
        p.Centred(f.x + 38, f.y1 - 30, QString::fromUtf8(f.caption));
    }
    p.Text(2700, 4763, QStringLiteral("21.3.3. контакт соседних зубов:"));
    p.Box(3990, 4713, QStringLiteral("в норме"));
    p.Text(2700, 4897, QStringLiteral("21.3.3.1. диастема между 11 и 21"));
    p.Blank(4142, 4307, 4912);
    p.Text(4320, 4897, QStringLiteral("мм"));
    p.Text(2700, 5070, QStringLiteral("21.3.3.2. диастема между 31 и 41"));
    p.Blank(4142, 4307, 5085);
    p.Text(4320, 5070, QStringLiteral("мм"));
    p.Text(2700, 5177, QStringLiteral("21.3.3.3. тремы:"));
    p.Box(3632, 5127, QStringLiteral("в/ч"));
    p.Box(3965, 5127, QStringLiteral("н/ч"));
    p.Text(2700, 5290, QStringLiteral("21.3.3.4. скученность:"));
    for (int x : {4189, 4245, 4309}) {
        p.Rect(x, 5212, 56, 53);
        p.Rect(x, 5268, 56, 53);
    }
    p.TextBefore(3590, 5588, QStringLiteral("21.3.4. нарушение порядка: нет"));
    p.Box(3608, 5538);
    p.Blank(2980, 4380, 5725);
    p.TextBefore(2980, 5981, QStringLiteral("21.3.5. симметрия:"));
    p.Box(3001, 5931, QStringLiteral("сохранена"));
    p.Box(3540, 5936, QStringLiteral("нарушена"));
    p.Blank(4033, 4423, 6020);
    p.Footer(4);
}

void Page5(Page& p)
{
    p.Font(8.0);
    p.Text(400, 480, QStringLiteral("21.4. Окклюзия"));
    p.Text(400, 590, QStringLiteral("21.4.1. В сагиттальном направлении"));
    p.Text(500, 704, QStringLiteral("21.4.1.1. во фронтальном отделе:"));
    p.Box(1723, 654, QStringLiteral("в норме"));
    p.Box(718, 774, QStringLiteral("сагиттальная резцовая дизокклюзия, величина"));
    p.Blank(3202, 3379, 846);
    p.Text(3400, 824, QStringLiteral("мм"));
    p.Box(718, 886, QStringLiteral("обратная резцовая окклюзия"));
    p.Box(718, 998, QStringLiteral("обратная сагиттальная резцовая дизокклюзия, величина"));
    p.Blank(3437, 3614, 1070);
    p.Text(3635, 1048, QStringLiteral("мм"));
    p.Text(500, 1166, QStringLiteral("21.4.1.2. в боковых отделах:"));
    p.Box(1658, 1116, QStringLiteral("в норме (I класс Энгля)"));
    p.Text(600, 1281, QStringLiteral("дистальная окклюзия:"));
    p.Box(1714, 1231, QStringLiteral("справа"));
    p.Box(2124, 1231, QStringLiteral("слева"));
    p.Text(600, 1396, QStringLiteral("мезиальная окклюзия:"));
    p.Box(1723, 1346, QStringLiteral("справа"));
    p.Box(2135, 1346, QStringLiteral("слева"));
    p.Text(400, 1500, QStringLiteral("21.4.2. В вертикальном направлении"));
    p.Text(500, 1628, QStringLiteral("21.4.2.1. во фронтальном отделе:"));
    p.Box(1725, 1578, QStringLiteral("в норме"));
    p.Box(723, 1689, QStringLiteral("вертикальная резцовая дизокклюзия, величина щели"));
    p.Blank(2868, 2988, 1771);
    p.Text(3000, 1750, QStringLiteral("мм, в пределах"));
    p.Blank(3685, 3805, 1771);
    p.Text(3820, 1750, QStringLiteral("зубов"));
    p.Box(720, 1807, QStringLiteral("прямая резцовая окклюзия"));
    p.Box(720, 1922, QStringLiteral("глубокая резцовая окклюзия: перекрытие более"));
    p.Box(3043, 1922, QStringLiteral("1/3"));
    p.Box(3383, 1922, QStringLiteral("1/2"));
    p.Box(723, 2035, QStringLiteral("глубокая резцовая дизокклюзия"));
    p.Box(2220, 2035, QStringLiteral("травмирующая окклюзия"));
    p.Text(500, 2201, QStringLiteral("21.4.2.2. в боковых отделах:"));
    p.Box(1660, 2151, QStringLiteral("в норме"));
    p.TextBefore(2700, 2201, QStringLiteral("дизокклюзия:"));
    p.Box(2740, 2151, QStringLiteral("справа"));
    p.Box(3152, 2151, QStringLiteral("слева"));
    p.Text(400, 2310, QStringLiteral("21.4.3. В трансверзальном направлении"));
    p.Text(500, 2436, QStringLiteral("21.4.3.1. во фронтальном отделе:"));
    p.Box(1722, 2386, QStringLiteral("в норме"));
    p.Text(600, 2540, QStringLiteral("смещение центра:"));
    p.Text(1700, 2516, QStringLiteral("верхнего"));
    p.Text(1700, 2575, QStringLiteral("нижнего"));
    p.Box(2209, 2466, QStringLiteral("вправо"));
    p.Box(2209, 2525);
    p.Box(2605, 2466, QStringLiteral("влево на"));
    p.Box(2605, 2525);
    p.Blank(3080, 3250, 2516);
    p.Blank(3080, 3250, 2575);
    p.Text(3270, 2516, QStringLiteral("мм"));
    p.Text(3270, 2575, QStringLiteral("мм"));
    p.Text(500, 2661, QStringLiteral("21.4.3.2. в боковых отделах:"));
    p.Box(2263, 2611, QStringLiteral("в норме"));
    p.Centred(2915, 2900, QStringLiteral("справа"));
    p.Centred(3451, 2900, QStringLiteral("слева"));
    const int rows[] = {3013, 3152, 3286, 3377};
    const char* const kinds[] = {"небная окклюзия", "язычная окклюзия", "вестибулярная окклюзия верхнего зубного ряда",
                                 "вестибулярная окклюзия нижнего зубного ряда"};
    for (int r = 0; r < 4; ++r) {
        p.Text(600, rows[r] + 50, QString::fromUtf8(kinds[r]));
        p.Box(2887, rows[r]);
        p.Box(3423, rows[r]);
    }
    p.Text(400, 3520, QStringLiteral("22. Рентгенологическое исследование"));
    p.Text(500, 3668, QStringLiteral("22.1. Ортопантомограмма, дата"));
    p.Blank(2459, 3000, 3678);
    p.Text(600, 3776, QStringLiteral("22.1.1. асимметрия тела челюсти:"));
    p.Box(2306, 3699, QStringLiteral("верхней"));
    p.Box(2306, 3753, QStringLiteral("нижней"));
    p.Text(3100, 3776, QStringLiteral("ВНЧС"));
    p.Box(4004, 3726);
    p.Box(4150, 3726);
    p.Box(4299, 3726, QStringLiteral("нет"));
    p.Text(600, 3894, QStringLiteral("22.1.2. врожденная расщелина:"));
    p.Box(1928, 3844, QStringLiteral("альвеолярного отростка"));
    p.Box(3123, 3841, QStringLiteral("неба"));
    p.Box(3479, 3841, QStringLiteral("нет"));
    p.Box(771, 3956, QStringLiteral("правосторонняя"));
    p.Box(1583, 3956, QStringLiteral("левосторонняя"));
    p.Box(2338, 3956, QStringLiteral("двусторонняя"));
    p.Text(600, 4110, QStringLiteral("22.1.3. деструкция кости в области зубов"));
    p.Blank(2761, 3811, 4125);
    p.Box(4267, 4069, QStringLiteral("нет"));
    p.Text(600, 4225, QStringLiteral("22.1.4. атрофия перегородок в области"));
    p.Blank(2566, 3811, 4240);
    p.Box(4288, 4189, QStringLiteral("нет"));
    p.Text(500, 4454, QStringLiteral("22.2. Телерентгенограмма в боковой проекции, дата"));
    p.Blank(3150, 3650, 4479);
    p.Text(500, 4561, QStringLiteral("22.3. Телерентгенограмма в прямой проекции, дата"));
    p.Blank(3134, 3634, 4586);
    p.Text(400, 4900, QStringLiteral("23. Функциональные пробы"));
    p.Text(500, 5040, QStringLiteral("23.1. Клинические пробы"));
    p.Text(600, 5160, QStringLiteral("23.1.1. проба Эшлера-Битнера: профиль"));
    p.Box(1221, 5223, QStringLiteral("улучшился"));
    p.Box(1818, 5223, QStringLiteral("не изменился"));
    p.Box(2518, 5223, QStringLiteral("ухудшился"));
    p.Box(3120, 5223, QStringLiteral("выдвижение невозможно"));
    p.Text(600, 5500, QStringLiteral("23.1.2. пробы Ильиной-Маркосян: смещение нижней челюсти назад"));
    p.Box(854, 5568, QStringLiteral("возможно"));
    p.Box(1401, 5568, QStringLiteral("невозможно"));
    p.Text(600, 5730, QStringLiteral("линия эстетического центра при открывании рта:"));
    p.Box(857, 5797, QStringLiteral("совпадает"));
    p.Box(1641, 5797, QStringLiteral("не изменяется"));
    p.Box(2397, 5797, QStringLiteral("смещение усиливается"));
    p.Text(600, 5960, QStringLiteral("23.1.3. смыкание губ при сомкнутых зубных рядах:"));
    p.Box(1561, 6027, QStringLiteral("с напряжением"));
    p.Box(2335, 6027, QStringLiteral("без напряжения"));
    p.Text(600, 6200, QStringLiteral("23.1.4. вертикальная щель между резцами:"));
    p.Text(700, 6304, QStringLiteral("при максимальном опускании нижней челюсти"));
    p.Blank(2879, 3049, 6319);
    p.Text(3070, 6304, QStringLiteral("мм"));
    p.Text(700, 6422, QStringLiteral("в состоянии физиологического покоя"));
    p.Blank(2734, 2904, 6437);
    p.Text(2925, 6422, QStringLiteral("мм"));
    p.Footer(5);
}

void Page6(Page& p)
{
    p.Font(8.0);
    p.Text(400, 560, QStringLiteral("24. Дополнительные методы исследования"));
    for (int i = 0; i < 20; ++i) {
        p.Blank(482, 4552, 725 + 115 * i);
    }
    p.Text(400, 3040, QStringLiteral("25. Клинический диагноз: основное заболевание"));
    p.Text(3700, 3180, QStringLiteral("МКБ-10"));
    for (int i = 0; i < 3; ++i) {
        p.Blank(486, 4556, 3310 + 115 * i);
    }
    p.Text(400, 3740, QStringLiteral("сопутствующие заболевания"));
    for (int i = 0; i < 3; ++i) {
        p.Blank(486, 4556, 3880 + 115 * i);
    }
    p.Text(400, 4310, QStringLiteral("26. План лечения"));
    for (int i = 0; i < 8; ++i) {
        p.Blank(486, 4556, 4455 + 115 * i);
    }
    p.Text(400, 5520, QStringLiteral("27. Информированное добровольное согласие на медицинское вмешательство"));
    p.Text(400, 5720, QStringLiteral("«"));
    p.Blank(1046, 1216, 5735);
    p.Text(1230, 5720, QStringLiteral("»"));
    p.Blank(1607, 2277, 5735);
    p.Blank(2491, 2741, 5735);
    p.Text(2760, 5720, QStringLiteral("г."));
    p.Blank(3146, 3316, 5735);
    p.Text(3330, 5720, QStringLiteral("ч. мин."));
    p.Text(400, 5900, QStringLiteral("получено / отказ получен"));
    p.Blank(400, 2000, 6150);
    p.Text(400, 6230, QStringLiteral("подпись пациента"));
    p.Blank(2600, 4500, 6150);
    p.Text(2600, 6230, QStringLiteral("подпись врача"));
    p.Footer(6);
}

void Page7(Page& p)
{
    p.Font(8.0);
    p.Text(400, 480, QStringLiteral("28. Дневник врача-ортодонта"));
    p.Text(400, 700, QStringLiteral("Документация"));
    p.Centred(2680, 700, QStringLiteral("до лечения"));
    p.Centred(3470, 700, QStringLiteral("в процессе"));
    p.Centred(4260, 700, QStringLiteral("после лечения"));
    struct Row
    {
        int y;
        const char* caption;
        std::vector<int> x;
    };
    const Row rows[] = {
        {862, "1. модели зубных рядов", {2654, 3442, 4232}},
        {977, "2. фотографии: лица, профиля, улыбки", {2501, 2657, 2812, 3286, 3444, 3600, 4077, 4232, 4387}},
        {1104, "во рту, с аппаратом", {2576, 2734, 3367, 3522, 4155, 4312}},
        {1229, "3. фото верхней модели: слева, спереди, справа", {2501, 2657, 2812, 3286, 3442, 3597, 4074, 4232, 4390}},
        {1366, "фото нижней модели: слева, спереди, справа", {2499, 2659, 2812, 3286, 3442, 3600, 4074, 4229, 4387}},
        {1471, "4. ортопантомограмма", {2657, 3442, 4232}},
        {1594, "5. телерентгенограмма боковая", {2657, 3442, 4232}},
        {1714, "телерентгенограмма прямая", {2657, 3442, 4232}},
        {1838, "6. томограмма", {2657, 3442, 4232}},
    };
    for (const Row& row : rows) {
        p.Text(420, row.y + 50, QString::fromUtf8(row.caption));
        for (int x : row.x) {
            p.Box(x, row.y);
        }
        p.Line(380, row.y + 90, 4620, row.y + 90);
    }
    p.Line(380, 600, 4620, 600);
    for (int x : {380, 2250, 3040, 3830, 4620}) {
        p.Line(x, 600, x, 1928);
    }
    p.Footer(7);
}

// An empty table of the given columns over the rest of the page.
void TablePage(Page& p, int number, const QString& title, const QStringList& columns, const std::vector<int>& widths)
{
    p.Font(9.0, true);
    p.Centred(kWidth / 2, 500, title);
    p.Font(7.0);
    int x = 400;
    for (int c = 0; c < columns.size(); ++c) {
        p.Text(x + 30, 760, columns[c]);
        x += widths[static_cast<size_t>(c)];
    }
    p.Grid(400, 650, widths, 180, 33);
    p.Footer(number);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    for (int number = 1; number <= 9; ++number) {
        Page page;
        switch (number) {
        case 1:
            Page1(page);
            break;
        case 2:
            Page2(page);
            break;
        case 3:
            Page3(page);
            break;
        case 4:
            Page4(page);
            break;
        case 5:
            Page5(page);
            break;
        case 6:
            Page6(page);
            break;
        case 7:
            Page7(page);
            break;
        case 8:
            TablePage(page, 8, QStringLiteral("29. Лист наблюдения"),
                      {QStringLiteral("Дата"), QStringLiteral("Проведенное лечение"), QStringLiteral("Подпись врача")},
                      {700, 3000, 460});
            break;
        default:
            TablePage(page, 9, QStringLiteral("30. Этапный эпикриз"),
                      {QStringLiteral("Дата"), QStringLiteral("Этап лечения"), QStringLiteral("Результат"),
                       QStringLiteral("Подпись врача")},
                      {700, 1500, 1500, 460});
            break;
        }
        if (!page.Save(QStringLiteral("%1/edit-%2.png").arg(folder).arg(number))) {
            return 1;
        }
    }
    return 0;
}
