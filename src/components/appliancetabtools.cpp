/*
 * Helpers for appliance tabs that show a picker of 32 teeth. Tooth indices run 0 to 31 in four
 * quadrants of eight, each counted from the midline outwards, and the numbering, placing and tab
 * order all derive from that index. The functions use no state of their own: they work on the
 * widgets passed in, and one writes an application setting.
 */
#include "components/appliancetabtools.h"

#include "applicationsettings/settings.h"
#include "components/measurementedit.h"
#include "components/toothedit.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QLabel>
#include <QRect>
#include <QWidget>

namespace Vreo {
namespace Components {

// The quadrant gives the tens and the place in it the units: index 0 is 11, index 10 is 23, and
// index 25 is (3 + 1) * 10 + 1 + 1 = 42.
int ApplianceTabTools::FdiOf(int index)
{
    return (index / 8 + 1) * 10 + index % 8 + 1;
}

// Universal numbers run on around the mouth, so the count falls in quadrants 0 and 2 and rises in
// 1 and 3. Index 2 has p = 3 and gives 6; index 16 gives 24 and index 24 gives 25.
int ApplianceTabTools::UniversalOf(int index)
{
    const int p = index % 8 + 1;
    switch (index / 8) {
    case 0:
        return 9 - p;
    case 1:
        return 8 + p;
    case 2:
        return 25 - p;
    default:
        return 24 + p;
    }
}

Geometry::Geometry* ApplianceTabTools::CurrentModel(const Studies::Study* study)
{
    return study != nullptr ? study->GetCurrentGeometry() : nullptr;
}

void ApplianceTabTools::BuildPickerHeader(QWidget* picker, QLabel*& titleLabel, QLabel*& currentToothLabel)
{
    titleLabel = new QLabel(picker);
    titleLabel->setGeometry(0, 100, 280, 15);
    titleLabel->setAlignment(Qt::AlignHCenter);
    titleLabel->setStyleSheet(QStringLiteral("font: bold"));
    currentToothLabel = new QLabel(picker);
    currentToothLabel->setGeometry(0, 117, 280, 15);
    currentToothLabel->setAlignment(Qt::AlignHCenter);
    currentToothLabel->setStyleSheet(QStringLiteral("font: bold; color: red;"));
    // One horizontal line between the two labels and a vertical one above and below them, at the
    // midline x = 140.
    for (const QRect& r : {QRect(35, 115, 210, 1), QRect(140, 30, 1, 70), QRect(140, 130, 1, 70)}) {
        auto* line = new QWidget(picker);
        line->setGeometry(r);
        line->setStyleSheet(QStringLiteral("background-color: rgb(64, 64, 64);"));
    }
}

QPoint ApplianceTabTools::ToothPlace(int index)
{
    static const int xL[8] = {105, 70, 47, 24, 13, 5, 5, 5};
    static const int yU[8] = {0, 7, 22, 37, 52, 67, 82, 97};
    const int q = index / 8;
    const int p = index % 8;
    // The tables describe the upper left of the picker; other quadrants mirror them. Teeth are 35
    // wide, so 245 - x mirrors about x = 140: index 0 lies at (105, 0), index 8 at (140, 0) and
    // index 16 at (140, 216).
    return QPoint((q == 1 || q == 2) ? 245 - xL[p] : xL[p], q >= 2 ? 216 - yU[p] : yU[p]);
}

ToothEdit* ApplianceTabTools::NewToothPicture(int index, QWidget* picker)
{
    auto* picture =
        new ToothEdit(QStringLiteral(":/resources/tooths/%1.png").arg(FdiOf(index)).toStdWString(), index, picker);
    picture->setGeometry(QRect(ToothPlace(index), QSize(35, 15)));
    return picture;
}

MeasurementEdit* ApplianceTabTools::NewToothField(int index, QWidget* picker)
{
    auto* field = new MeasurementEdit(QString(), index, picker);
    field->setGeometry(QRect(ToothPlace(index), QSize(35, 15)));
    field->setText(QString::number(FdiOf(index)));
    field->setReadOnly(true);
    QFont font = field->font();
    font.setPixelSize(10);
    field->setFont(font);
    return field;
}

// Goes clockwise on screen: upper row left to right, then lower row right to left. The vector must
// hold all 32 fields. With wrap, index 7 is appended again, so the last field leads back to the
// first.
void ApplianceTabTools::SetToothTabOrder(const std::vector<MeasurementEdit*>& fields, bool wrap)
{
    std::vector<int> order;
    for (int i = 7; i >= 0; --i)
        order.push_back(i);
    for (int i = 8; i < 16; ++i)
        order.push_back(i);
    for (int i = 23; i >= 16; --i)
        order.push_back(i);
    for (int i = 24; i < 32; ++i)
        order.push_back(i);
    if (wrap)
        order.push_back(7);
    for (size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(fields[static_cast<size_t>(order[i])], fields[static_cast<size_t>(order[i + 1])]);
}

// The pattern needs a %1 for the FDI number. MarkCurrentTooth shows the resulting name.
void ApplianceTabTools::NameTeeth(const std::vector<MeasurementEdit*>& fields, const QString& pattern)
{
    for (size_t index = 0; index < fields.size(); ++index)
        fields[index]->SetName(pattern.arg(FdiOf(static_cast<int>(index))));
}

void ApplianceTabTools::SetAxisTexts(const std::array<QCheckBox*, 3>& boxes, const std::array<QString, 3>& texts)
{
    for (size_t axis = 0; axis < boxes.size(); ++axis)
        boxes[axis]->setText(texts[axis]);
}

// Marks this field only; the mark of a previously current tooth stays until its style sheet is
// cleared.
void ApplianceTabTools::MarkCurrentTooth(MeasurementEdit* field, QLabel* currentToothLabel)
{
    field->setStyleSheet(QStringLiteral("border-width: 2px;border-color: rgb(255, 64, 64);background-image: none;"));
    currentToothLabel->setText(field->GetName());
}

// Clears the current tooth's mark along with the focus, so no disabled field still looks selected.
void ApplianceTabTools::DisableTeeth(const std::vector<MeasurementEdit*>& fields,
                                     const std::vector<ToothEdit*>& pictures)
{
    for (MeasurementEdit* field : fields) {
        field->setStyleSheet(QString());
        field->clearFocus();
        field->setEnabled(false);
    }
    for (ToothEdit* picture : pictures)
        picture->setEnabled(false);
}

// Written to the settings at once; a partially checked state counts as off.
void ApplianceTabTools::SaveAutoRotate(int state)
{
    ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    settings->AutoRotateModelBracket = state == Qt::Checked;
    settings->Save();
}

} // namespace Components
} // namespace Vreo
