/*
 * Gives appliance pages the building blocks of a 32-tooth picker, a dialog about the scope of a
 * set, and the saving of the auto-rotate setting. A tooth is known by an index from 0 to 31, eight
 * to a quadrant, and its numbers, place, picture and tab order all derive from that index, so
 * field vectors must be in index order. The picker owns the widgets made for it, and no state is
 * kept here between calls.
 */
#include "components/appliances/appliancetabtools.h"

#include "applicationsettings/settings.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/statelabel.h"
#include "components/widgets/toothedit.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QLabel>
#include <QRect>
#include <QWidget>

namespace Vreo {
namespace Components {

// Index 10 is in block 1 with remainder 2, so it gives 2 * 10 + 2 + 1 = 23; the ends 0 and 31 give
// 11 and 48.
int ApplianceTabTools::FdiOf(int index)
{
    return (index / 8 + 1) * 10 + index % 8 + 1;
}

// The numbers run from 1 to 32 around the mouth, so they fall with the index in blocks 0 and 2 and
// rise in the others: index 0 gives 8, 7 gives 1, 16 gives 24 and 31 gives 32.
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

// Hands both labels back through the reference parameters. The places assume a picker 280 wide,
// with the upright lines at its middle, x = 140.
void ApplianceTabTools::BuildPickerHeader(QWidget* picker, QLabel*& titleLabel, QLabel*& currentToothLabel)
{
    titleLabel = new QLabel(picker);
    titleLabel->setGeometry(0, 98, 280, 17);
    titleLabel->setAlignment(Qt::AlignHCenter);
    titleLabel->setStyleSheet(QStringLiteral("font: bold"));
    currentToothLabel = new QLabel(picker);
    currentToothLabel->setGeometry(0, 117, 280, 17);
    currentToothLabel->setAlignment(Qt::AlignHCenter);
    currentToothLabel->setStyleSheet(QStringLiteral("font: bold;"));
    SetLabelState(currentToothLabel, LabelState::Current);
    for (const QRect& r : {QRect(35, 115, 210, 1), QRect(140, 30, 1, 70), QRect(140, 130, 1, 70)}) {
        auto* line = new QWidget(picker);
        line->setGeometry(r);
        line->setStyleSheet(QStringLiteral("background-color: rgb(64, 64, 64);"));
    }
}

// Only the first quadrant is tabulated and the others mirror it: 245 is the width of 280 less the
// 35 of a field, and 216 flips top to bottom. Index 10 has p = 2, so it lands at x = 245 - 47 =
// 198, y = 22.
QPoint ApplianceTabTools::ToothPlace(int index)
{
    static const int xL[8] = {105, 70, 47, 24, 13, 5, 5, 5};
    static const int yU[8] = {0, 7, 22, 37, 52, 67, 82, 97};
    const int q = index / 8;
    const int p = index % 8;
    return QPoint((q == 1 || q == 2) ? 245 - xL[p] : xL[p], q >= 2 ? 216 - yU[p] : yU[p]);
}

// Index 0 loads 11.png. The rectangle is the same one that NewToothField gives to the field of
// that index.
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

// Leads the Tab key through 7 to 0, 8 to 15, 23 to 16 and 24 to 31, once clockwise around the
// picker from the left end of the upper row. With wrap, a last link goes from 31 back to 7. The
// vector must hold at least 32 fields, as it is indexed without a check.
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

// Only adds a frame: a field marked earlier keeps its own until its style sheet is replaced, as
// DisableTeeth does.
void ApplianceTabTools::MarkCurrentTooth(MeasurementEdit* field, QLabel* currentToothLabel)
{
    field->setStyleSheet(QStringLiteral("border-width: 2px;border-color: rgb(255, 64, 64);background-image: none;"));
    currentToothLabel->setText(field->GetName());
}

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

// The texts are, in order, the window title, the first group's title and its three choices, the
// second group's title and its two choices, and the captions of the apply and cancel buttons.
ApplianceTabTools::SetChoice ApplianceTabTools::AskSetScope(const std::array<QString, 10>& texts)
{
    QDialog dialog;
    dialog.setWindowTitle(texts[0]);
    dialog.setMinimumWidth(250);
    auto* grid = new QGridLayout(&dialog);
    auto* replaceGroup = new QGroupBox(texts[1], &dialog);
    auto* replaceColumn = new QVBoxLayout(replaceGroup);
    auto* present = new QRadioButton(texts[2], replaceGroup);
    auto* oneJaw = new QRadioButton(texts[3], replaceGroup);
    auto* allTeeth = new QRadioButton(texts[4], replaceGroup);
    present->setChecked(true);
    for (QRadioButton* r : {present, oneJaw, allTeeth})
        replaceColumn->addWidget(r);
    replaceColumn->addStretch();
    // Radio buttons exclude each other only under the same parent, so a second group box keeps the
    // two questions independent.
    auto* positionGroup = new QGroupBox(texts[5], &dialog);
    auto* positionColumn = new QVBoxLayout(positionGroup);
    auto* actual = new QRadioButton(texts[6], positionGroup);
    auto* byDefault = new QRadioButton(texts[7], positionGroup);
    byDefault->setChecked(true);
    positionColumn->addWidget(actual);
    positionColumn->addWidget(byDefault);
    positionColumn->addStretch();
    auto* apply = new QPushButton(texts[8], &dialog);
    auto* cancel = new QPushButton(texts[9], &dialog);
    grid->addWidget(replaceGroup, 0, 0);
    grid->addWidget(positionGroup, 1, 0);
    grid->addWidget(apply, 2, 0);
    grid->addWidget(cancel, 3, 0);
    QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    dialog.setModal(true);

    // Cancelling or closing the dialog returns this choice just as it was constructed.
    SetChoice choice;
    if (dialog.exec() != QDialog::Accepted)
        return choice;
    if (present->isChecked())
        choice.scope = SetScope::Present;
    else
        choice.scope = oneJaw->isChecked() ? SetScope::OneJaw : SetScope::AllTeeth;
    choice.byDefault = byDefault->isChecked();
    return choice;
}

// A partly checked box is saved as off, since only Qt::Checked counts as on.
void ApplianceTabTools::SaveAutoRotate(int state)
{
    ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    settings->AutoRotateModelBracket = state == Qt::Checked;
    settings->Save();
}

} // namespace Components
} // namespace Vreo
