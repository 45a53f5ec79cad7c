// The occlusion pages of item 21.4 (sagittal, vertical and transverse), their
// headings, savers and rules.
#include "components/widgets/groupbutton.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "rusiancard/rusiancarddata.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Builds, loads and saves the wizard's occlusion pages, and runs the rules that keep contradicting
// findings apart. A leaf page's Create method makes the widgets, connects them and then copies the
// card into them; its Save method copies them back, or does nothing when Exists denies the page.
// Headings hold no data and leave both jobs to CreateHeading and SaveHeading. Between load and
// save the slots work on the same member widgets. They are reached through clicked, which
// setChecked does not emit, or through stateChanged, which loading and other rules set off too.
// Method names say 20 where nodes and titles say 21.
QString Label(const char16_t* text) { return QString::fromUtf16(text); }

using W = RusianCardWizard;

} // namespace

// The heading supplies just a node and a title. Which sub-pages appear in its frame, and in what
// order, is decided by the order and levels of kNodes, not here.
QWidget* RusianCardWizard::CreateItem20_4(QWidget* parent)
{
    return CreateHeading(Item21_4, parent, Label(u"21.4. Окклюзия"));
}

// Writes no card field itself; SaveHeading hands each direct sub-item to SaveNode.
void RusianCardWizard::SaveItem20_4() { SaveHeading(Item21_4); }

QWidget* RusianCardWizard::CreateItem20_4_1(QWidget* parent)
{
    return CreateHeading(Item21_4_1, parent, Label(u"21.4.1. Сагиттальное направление:"));
}

void RusianCardWizard::SaveItem20_4_1() { SaveHeading(Item21_4_1); }

QWidget* RusianCardWizard::CreateItem20_4_2(QWidget* parent)
{
    return CreateHeading(Item21_4_2, parent, Label(u"21.4.2. Вертикальное направление"));
}

void RusianCardWizard::SaveItem20_4_2() { SaveHeading(Item21_4_2); }

QWidget* RusianCardWizard::CreateItem20_4_3(QWidget* parent)
{
    return CreateHeading(Item21_4_3, parent, Label(u"21.4.3. Трансверсальное направление"));
}

void RusianCardWizard::SaveItem20_4_3() { SaveHeading(Item21_4_3); }

// 21.4.1.1 and 21.4.1.2: the frame's tick is an anomaly, the card keeps "normal".

QWidget* RusianCardWizard::CreateItem20_4_1_1(QWidget* parent)
{
    auto* page = new QWidget(parent);
    // This page is put together by hand instead of by BeginPage and EndPage, so its entry in
    // nodePages has to be written here.
    nodePages[Item21_4_1_1] = page;
    auto* pageLayout = new QVBoxLayout(page);
    Item20_4_1_1GroupBox = new RussianGroupBox(Label(u"21.4.1.1. Передний отдел"), page);
    pageLayout->addWidget(Item20_4_1_1GroupBox);
    Item20_4_1_1GroupBox->setCheckable(true);
    // Passing the frame to the layout's constructor installs the grid on it. Captions and boxes
    // start at row 1, column 1; row 0 and column 0 stay empty and take no space.
    auto* grid = new QGridLayout(Item20_4_1_1GroupBox);
    QWidget* frame = Item20_4_1_1GroupBox;
    SagitalSlitCheckBox = new QCheckBox(Label(u"сагиттальная резцовая дизокклюзия"), frame);
    SagitalSlitSpinBox = new QDoubleSpinBox(frame);
    IncisiveReverseOcclusionCheckBox = new QCheckBox(Label(u"обратная резцовая окклюзия"), frame);
    ReverseSagitalSlitCheckBox = new QCheckBox(Label(u"обратная резцовая дизокклюзия"), frame);
    ReverseSagitalSlitSpinBox = new QDoubleSpinBox(frame);
    for (QDoubleSpinBox* spin : {SagitalSlitSpinBox, ReverseSagitalSlitSpinBox})
        spin->setMinimumWidth(100);
    grid->addWidget(SagitalSlitCheckBox, 1, 1, Qt::AlignLeft);
    grid->addWidget(SagitalSlitSpinBox, 1, 2, Qt::AlignLeft);
    grid->addWidget(IncisiveReverseOcclusionCheckBox, 2, 1, Qt::AlignLeft);
    grid->addWidget(ReverseSagitalSlitCheckBox, 3, 1, Qt::AlignLeft);
    grid->addWidget(ReverseSagitalSlitSpinBox, 3, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    // Column 2 gets about three parts of the width to column 1's one, and left alignment keeps
    // each size at the start of its wide cell, next to its caption.
    grid->setColumnStretch(2, 3);
    // The size follows its box, not the guard.
    connect(SagitalSlitCheckBox, &QCheckBox::clicked, SagitalSlitSpinBox, &QWidget::setEnabled);
    // Unticking a box disables its size but leaves the number in it. With 3.5 entered and the box
    // then unticked, the saver stores false together with 3.5. No rule links the three findings of
    // this page, so several may be ticked at once.
    connect(ReverseSagitalSlitCheckBox, &QCheckBox::clicked, ReverseSagitalSlitSpinBox, &QWidget::setEnabled);

    const RusianCard::RusianCardData& c = *card;
    // The tick is the opposite of the card's field. AnteriorSagittalNormal true loads as an
    // unticked frame, and the saver turns that false back into true. Change one negation and the
    // other must change with it.
    Item20_4_1_1GroupBox->setChecked(!c.AnteriorSagittalNormal);
    SagitalSlitCheckBox->setChecked(c.SagittalIncisalDisocclusion);
    // Set by hand because setChecked does not emit clicked, so the connections above stay silent
    // during loading and the size would keep its enabled state whatever the card says.
    SagitalSlitSpinBox->setEnabled(c.SagittalIncisalDisocclusion);
    // No range is set here, so the defaults of QDoubleSpinBox hold: two decimals, from 0 to 99.99.
    // A stored 120 would be shown as 99.99 and saved back as that.
    SagitalSlitSpinBox->setValue(c.SagittalIncisalDisocclusionMm);
    IncisiveReverseOcclusionCheckBox->setChecked(c.ReverseIncisalOcclusion);
    ReverseSagitalSlitCheckBox->setChecked(c.ReverseIncisalDisocclusion);
    ReverseSagitalSlitSpinBox->setEnabled(c.ReverseIncisalDisocclusion);
    ReverseSagitalSlitSpinBox->setValue(c.ReverseIncisalDisocclusionMm);
    return page;
}

// Reads each widget as it stands. The frame's tick is stored beside the findings and does not
// filter them, so a finding can be true in the card while AnteriorSagittalNormal is true as well.
void RusianCardWizard::SaveItem20_4_1_1()
{
    if (!Exists(Item21_4_1_1))
        return;
    RusianCard::RusianCardData& c = *card;
    c.AnteriorSagittalNormal = !Item20_4_1_1GroupBox->isChecked();
    c.SagittalIncisalDisocclusion = SagitalSlitCheckBox->isChecked();
    // The spin box works in double and the card in float, so the narrowing is spelled out.
    c.SagittalIncisalDisocclusionMm = static_cast<float>(SagitalSlitSpinBox->value());
    c.ReverseIncisalOcclusion = IncisiveReverseOcclusionCheckBox->isChecked();
    c.ReverseIncisalDisocclusion = ReverseSagitalSlitCheckBox->isChecked();
    c.ReverseIncisalDisocclusionMm = static_cast<float>(ReverseSagitalSlitSpinBox->value());
}

// Same scheme as the front section, but with plain flags and no sizes. No slots are connected:
// distal and mesial, right and left are four independent answers, and this page lets all of them
// be ticked together.
QWidget* RusianCardWizard::CreateItem20_4_1_2(QWidget* parent)
{
    auto* page = new QWidget(parent);
    nodePages[Item21_4_1_2] = page;
    auto* pageLayout = new QVBoxLayout(page);
    Item20_4_1_2GroupBox = new RussianGroupBox(Label(u"21.4.1.2. Боковой отдел"), page);
    pageLayout->addWidget(Item20_4_1_2GroupBox);
    auto* grid = new QGridLayout(Item20_4_1_2GroupBox);
    Item20_4_1_2GroupBox->setCheckable(true);
    QWidget* frame = Item20_4_1_2GroupBox;
    grid->addWidget(new QLabel(Label(u"дистальная окклюзия"), frame), 1, 1, Qt::AlignLeft);
    DistalOcclusionRightCheckBox = new QCheckBox(Label(u"справа"), frame);
    DistalOcclusionLeftCheckBox = new QCheckBox(Label(u"слева "), frame);
    grid->addWidget(DistalOcclusionRightCheckBox, 1, 2, Qt::AlignLeft);
    grid->addWidget(DistalOcclusionLeftCheckBox, 1, 3, Qt::AlignLeft);
    grid->addWidget(new QLabel(Label(u"мезиальная окклюзия"), frame), 2, 1, Qt::AlignLeft);
    MesialOcclusionRightCheckBox = new QCheckBox(Label(u"справа"), frame);
    MesialOcclusionLeftCheckBox = new QCheckBox(Label(u"слева "), frame);
    grid->addWidget(MesialOcclusionRightCheckBox, 2, 2, Qt::AlignLeft);
    grid->addWidget(MesialOcclusionLeftCheckBox, 2, 3, Qt::AlignLeft);

    const RusianCard::RusianCardData& c = *card;
    // Inverted like the front section: a ticked frame means LateralSagittalNormal is false. A new
    // card field read here needs the same negation in SaveItem20_4_1_2.
    Item20_4_1_2GroupBox->setChecked(!c.LateralSagittalNormal);
    DistalOcclusionRightCheckBox->setChecked(c.DistalOcclusionRight);
    DistalOcclusionLeftCheckBox->setChecked(c.DistalOcclusionLeft);
    MesialOcclusionRightCheckBox->setChecked(c.MesialOcclusionRight);
    MesialOcclusionLeftCheckBox->setChecked(c.MesialOcclusionLeft);
    return page;
}

void RusianCardWizard::SaveItem20_4_1_2()
{
    if (!Exists(Item21_4_1_2))
        return;
    RusianCard::RusianCardData& c = *card;
    c.LateralSagittalNormal = !Item20_4_1_2GroupBox->isChecked();
    c.DistalOcclusionRight = DistalOcclusionRightCheckBox->isChecked();
    c.DistalOcclusionLeft = DistalOcclusionLeftCheckBox->isChecked();
    c.MesialOcclusionRight = MesialOcclusionRightCheckBox->isChecked();
    c.MesialOcclusionLeft = MesialOcclusionLeftCheckBox->isChecked();
}

// 21.4.2.1 and 21.4.2.2: findings that exclude one another, or "в норме".

QWidget* RusianCardWizard::CreateItem20_4_2_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    // BeginPage returns the page and hands back through section the frame that the content goes
    // into, so section must not be used before this call.
    QWidget* page = BeginPage(Item21_4_2_1, parent, Label(u"21.4.2.1. Передний отдел"), &section);
    auto* layout = new QVBoxLayout(section);
    // Made in focus order.
    VerticalIncisiveGroupBox = new RussianGroupBox(Label(u"вертикальная резцовая дизокклюзия"), section);
    VerticalIncisiveGroupBox->setCheckable(true);
    auto* verticalColumn = new QVBoxLayout(VerticalIncisiveGroupBox);
    auto* gapRow = new QHBoxLayout();
    gapRow->addWidget(new QLabel(Label(u"верт. щель"), VerticalIncisiveGroupBox));
    VerticalSlitSpinBox = new QSpinBox(VerticalIncisiveGroupBox);
    gapRow->addWidget(VerticalSlitSpinBox);
    gapRow->addWidget(new QLabel(Label(u"мм"), VerticalIncisiveGroupBox));
    auto* teethRow = new QHBoxLayout();
    teethRow->addWidget(new QLabel(Label(u"в пределах"), VerticalIncisiveGroupBox));
    VerticalSlitTeethSpinBox = new QSpinBox(VerticalIncisiveGroupBox);
    teethRow->addWidget(VerticalSlitTeethSpinBox);
    teethRow->addWidget(new QLabel(Label(u"зубов"), VerticalIncisiveGroupBox));
    verticalColumn->addLayout(gapRow);
    verticalColumn->addLayout(teethRow);
    // Qt's default tab order is the order of creation, not of layout. This box is made second, so
    // the keyboard reaches it right after the vertical frame, although it is laid out below the
    // two deep frames. Moving the construction changes the tab order.
    DirectIncisiveOcclusionCheckBox = new QCheckBox(Label(u"прямая резцовая окклюзия"), section);
    DeepIncisiveGroupBox = new RussianGroupBox(Label(u"глубокая резцовая окклюзия"), section);
    DeepIncisiveGroupBox->setCheckable(true);
    auto* deepRow = new QHBoxLayout(DeepIncisiveGroupBox);
    deepRow->addWidget(new QLabel(Label(u"величена перекрытия"), DeepIncisiveGroupBox));
    DeepIncisiveThirdCheckBox = new QCheckBox(Label(u">1/3"), DeepIncisiveGroupBox);
    DeepIncisiveHalfCheckBox = new QCheckBox(Label(u">1/2"), DeepIncisiveGroupBox);
    deepRow->addWidget(DeepIncisiveThirdCheckBox);
    deepRow->addWidget(DeepIncisiveHalfCheckBox);
    // The two overlap grades share a group of their own, so they never compete with the other
    // boxes of the section.
    DeepIncisiveButtonGroup = new GroupButton(DeepIncisiveGroupBox);
    DeepIncisiveButtonGroup->addButton(DeepIncisiveThirdCheckBox);
    DeepIncisiveButtonGroup->addButton(DeepIncisiveHalfCheckBox);
    DeepIncisiveDisocclusionGroupBox = new RussianGroupBox(Label(u"глубокая резцовая дизокклюзия"), section);
    DeepIncisiveDisocclusionGroupBox->setCheckable(true);
    auto* traumaRow = new QHBoxLayout(DeepIncisiveDisocclusionGroupBox);
    TraumaticOcclusionCheckBox = new QCheckBox(Label(u"травмирующая окклюзия"), DeepIncisiveDisocclusionGroupBox);
    traumaRow->addWidget(TraumaticOcclusionCheckBox);
    IncisiveOkCheckBox = new QCheckBox(Label(u"в норме"), section);
    layout->addWidget(VerticalIncisiveGroupBox);
    layout->addWidget(DeepIncisiveGroupBox);
    layout->addWidget(DeepIncisiveDisocclusionGroupBox);
    layout->addWidget(DirectIncisiveOcclusionCheckBox);
    layout->addWidget(IncisiveOkCheckBox);
    EndPage(page);
    // Frames are connected by clicked, so a frame changed by setChecked does not start its rule
    // through this signal. The two plain boxes use stateChanged and start theirs on any change of
    // state, whether it comes from the user, from loading or from another rule.
    connect(VerticalIncisiveGroupBox, &QGroupBox::clicked, this, &W::Item20VerticalIncisiveClicked);
    connect(DirectIncisiveOcclusionCheckBox, &QCheckBox::stateChanged, this, &W::Item20DirectIncisiveOcclusionClicked);
    connect(DeepIncisiveGroupBox, &QGroupBox::clicked, this, &W::Item20DeepIncisiveClicked);
    connect(DeepIncisiveDisocclusionGroupBox, &QGroupBox::clicked, this, &W::Item20DeepIncisiveDisocclusionClicked);
    connect(IncisiveOkCheckBox, &QCheckBox::stateChanged, this, &W::IncisiveOkCheckBoxClicked);

    const RusianCard::RusianCardData& c = *card;
    // setCheckable(true) leaves a frame ticked, so loading false is what unticks it. Plain boxes
    // start unticked: loading false into them emits nothing, while loading true emits stateChanged
    // and calls the connected rule.
    VerticalIncisiveGroupBox->setChecked(c.VerticalIncisalDisocclusion);
    // Whole numbers in Qt's default range of 0 to 99, since none is set here; a stored value
    // beyond it is cut to the nearest end.
    VerticalSlitSpinBox->setValue(c.VerticalGapMm);
    VerticalSlitTeethSpinBox->setValue(c.VerticalGapTeeth);
    DirectIncisiveOcclusionCheckBox->setChecked(c.DirectIncisalOcclusion);
    DeepIncisiveGroupBox->setChecked(c.DeepIncisalOcclusion);
    DeepIncisiveHalfCheckBox->setChecked(c.DeepOverlapOverHalf);
    DeepIncisiveThirdCheckBox->setChecked(c.DeepOverlapOverThird);
    DeepIncisiveDisocclusionGroupBox->setChecked(c.DeepIncisalDisocclusion);
    TraumaticOcclusionCheckBox->setChecked(c.TraumaticOcclusion);
    // Loaded after the findings because its rule, connected above, writes to them.
    IncisiveOkCheckBox->setChecked(c.VerticalAnteriorNormal);
    return page;
}

// Copies every widget to its own field without checking that the findings exclude one another.
// That exclusion rests entirely on the slots below, so a finding added here also needs its place
// in them.
void RusianCardWizard::SaveItem20_4_2_1()
{
    if (!Exists(Item21_4_2_1))
        return;
    RusianCard::RusianCardData& c = *card;
    c.VerticalIncisalDisocclusion = VerticalIncisiveGroupBox->isChecked();
    c.VerticalGapMm = VerticalSlitSpinBox->value();
    c.VerticalGapTeeth = VerticalSlitTeethSpinBox->value();
    c.DirectIncisalOcclusion = DirectIncisiveOcclusionCheckBox->isChecked();
    c.DeepIncisalOcclusion = DeepIncisiveGroupBox->isChecked();
    c.DeepOverlapOverHalf = DeepIncisiveHalfCheckBox->isChecked();
    c.DeepOverlapOverThird = DeepIncisiveThirdCheckBox->isChecked();
    c.DeepIncisalDisocclusion = DeepIncisiveDisocclusionGroupBox->isChecked();
    c.TraumaticOcclusion = TraumaticOcclusionCheckBox->isChecked();
    c.VerticalAnteriorNormal = IncisiveOkCheckBox->isChecked();
}

// Two-way version of the front section: one frame of findings against one "в норме" box. The sides
// inside the frame are not grouped, so right and left can both be ticked.
QWidget* RusianCardWizard::CreateItem20_4_2_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_4_2_2, parent, Label(u"21.4.2.2. Боковой отдел"), &section);
    auto* layout = new QVBoxLayout(section);
    DisocclusionGroupBox = new RussianGroupBox(Label(u"дизокклюзия"), section);
    DisocclusionGroupBox->setCheckable(true);
    auto* row = new QHBoxLayout(DisocclusionGroupBox);
    DisocclusionRightCheckBox = new QCheckBox(Label(u"справа"), DisocclusionGroupBox);
    DisocclusionLeftCheckBox = new QCheckBox(Label(u"слева"), DisocclusionGroupBox);
    row->addWidget(DisocclusionRightCheckBox);
    row->addWidget(DisocclusionLeftCheckBox);
    DisocclusionOkCheckBox = new QCheckBox(Label(u"в норме"), section);
    layout->addWidget(DisocclusionGroupBox);
    layout->addWidget(DisocclusionOkCheckBox);
    EndPage(page);
    connect(DisocclusionGroupBox, &QGroupBox::clicked, this, &W::Item20DisocclusionGroupBoxClicked);
    connect(DisocclusionOkCheckBox, &QCheckBox::stateChanged, this, &W::DisocclusionOkCheckBoxClicked);

    const RusianCard::RusianCardData& c = *card;
    DisocclusionRightCheckBox->setChecked(c.LateralDisocclusionRight);
    DisocclusionLeftCheckBox->setChecked(c.LateralDisocclusionLeft);
    DisocclusionGroupBox->setChecked(c.LateralDisocclusion);
    // The box's stateChanged is already connected, so a stored true calls
    // DisocclusionOkCheckBoxClicked, which works on the frame. That is why the frame and its sides
    // are loaded first.
    DisocclusionOkCheckBox->setChecked(c.VerticalLateralNormal);
    return page;
}

// Frame and sides are separate fields: LateralDisocclusion can be true with neither side ticked,
// which records a finding without saying where.
void RusianCardWizard::SaveItem20_4_2_2()
{
    if (!Exists(Item21_4_2_2))
        return;
    RusianCard::RusianCardData& c = *card;
    c.LateralDisocclusion = DisocclusionGroupBox->isChecked();
    c.VerticalLateralNormal = DisocclusionOkCheckBox->isChecked();
    c.LateralDisocclusionRight = DisocclusionRightCheckBox->isChecked();
    c.LateralDisocclusionLeft = DisocclusionLeftCheckBox->isChecked();
}

// "В норме" clears every finding of the section when it is ticked. Unticking it brings nothing
// back, so the section may end with nothing ticked at all, and the card then holds false for each
// of them.
void RusianCardWizard::IncisiveOkCheckBoxClicked(int)
{
    Guarded(Item21_4_2_1, [this] {
        if (!IncisiveOkCheckBox->isChecked())
            return;
        VerticalIncisiveGroupBox->SetChecked(false);
        DeepIncisiveGroupBox->SetChecked(false);
        DeepIncisiveDisocclusionGroupBox->SetChecked(false);
        // This may emit stateChanged of the direct box, but its rule acts on a tick only and would
        // return at its first test. The rules of this section all begin with such a test, which
        // keeps them from undoing one another.
        DirectIncisiveOcclusionCheckBox->setChecked(false);
    });
}

// A ticked frame of 21.4.2.1 wipes the other frames and unticks the two boxes.
void RusianCardWizard::IncisiveFrameClicked(RussianGroupBox* frame)
{
    Guarded(Item21_4_2_1, [this, frame] {
        // QGroupBox switches its tick before it emits clicked, so isChecked gives the new state
        // here. Unticking a frame leaves the rest of the section alone.
        if (!frame->isChecked())
            return;
        // The clicked frame is told apart by pointer. If the deep frame is ticked while the
        // vertical one was, the vertical and the deep disocclusion frames are cleared and the deep
        // one is skipped. A fourth frame would have to join this list and those in the two box
        // rules.
        for (RussianGroupBox* other : {VerticalIncisiveGroupBox, DeepIncisiveGroupBox, DeepIncisiveDisocclusionGroupBox})
            if (other != frame)
                other->SetChecked(false);
        DirectIncisiveOcclusionCheckBox->setChecked(false);
        IncisiveOkCheckBox->setChecked(false);
    });
}

void RusianCardWizard::Item20VerticalIncisiveClicked(bool) { IncisiveFrameClicked(VerticalIncisiveGroupBox); }

void RusianCardWizard::Item20DeepIncisiveClicked(bool) { IncisiveFrameClicked(DeepIncisiveGroupBox); }

void RusianCardWizard::Item20DeepIncisiveDisocclusionClicked(bool)
{
    IncisiveFrameClicked(DeepIncisiveDisocclusionGroupBox);
}

// The same exclusion seen from the direct box: it clears all three frames and "в норме". It is
// written out apart from IncisiveFrameClicked because that method starts from a frame and unticks
// this very box.
void RusianCardWizard::Item20DirectIncisiveOcclusionClicked(int)
{
    Guarded(Item21_4_2_1, [this] {
        if (!DirectIncisiveOcclusionCheckBox->isChecked())
            return;
        VerticalIncisiveGroupBox->SetChecked(false);
        DeepIncisiveGroupBox->SetChecked(false);
        DeepIncisiveDisocclusionGroupBox->SetChecked(false);
        IncisiveOkCheckBox->setChecked(false);
    });
}

// Half of a pair with Item20DisocclusionGroupBoxClicked: each acts only when its own control has
// become ticked and then unticks the other. Both may be left unticked.
void RusianCardWizard::DisocclusionOkCheckBoxClicked(int)
{
    Guarded(Item21_4_2_2, [this] {
        if (DisocclusionOkCheckBox->isChecked())
            DisocclusionGroupBox->SetChecked(false);
    });
}

// The bool from clicked is not needed, as the frame already holds its new state when the signal
// arrives.
void RusianCardWizard::Item20DisocclusionGroupBoxClicked(bool)
{
    Guarded(Item21_4_2_2, [this] {
        if (DisocclusionGroupBox->isChecked())
            DisocclusionOkCheckBox->setChecked(false);
    });
}

// 21.4.3.1: the shift of the cosmetic centre, row by row.

QWidget* RusianCardWizard::CreateItem20_4_3_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_4_3_1, parent, Label(u"21.4.3.1. Передний отдел"), &section);
    auto* layout = new QVBoxLayout(section);
    OffsetSectionGroupBox = new RussianGroupBox(Label(u"Cмещение косметического центра "), section);
    auto* grid = new QGridLayout(OffsetSectionGroupBox);
    OffsetSectionGroupBox->setCheckable(true);
    // One click on the frame runs two slots in the order they are connected: the first resets both
    // sizes, the second unticks "в норме". They touch different widgets, so neither depends on the
    // other's result.
    connect(OffsetSectionGroupBox, &QGroupBox::clicked, this, &W::Item20OffsetSectionLabelClickedSlot);
    connect(OffsetSectionGroupBox, &QGroupBox::clicked, this, &W::Item20OffsetSectionBad);
    OffsetSectionOkCheckBox = new QCheckBox(Label(u"в норме"), section);
    connect(OffsetSectionOkCheckBox, &QCheckBox::stateChanged, this, &W::Item20OffsetSectionGood);
    QWidget* frame = OffsetSectionGroupBox;
    grid->addWidget(new QLabel(Label(u"вправо"), frame), 0, 1);
    grid->addWidget(new QLabel(Label(u"влево"), frame), 0, 2);
    OffsetUpperRightCheckBox = new QCheckBox(frame);
    OffsetUpperLeftCheckBox = new QCheckBox(frame);
    OffsetUpperSpinBox = new QSpinBox(frame);
    OffsetLowerRightCheckBox = new QCheckBox(frame);
    OffsetLowerLeftCheckBox = new QCheckBox(frame);
    OffsetLowerSpinBox = new QSpinBox(frame);
    // Each entry gives a caption and its widgets in the order right, left, size, which the loop
    // puts in columns 1, 2 and 4 under the heads "вправо" and "влево". Swapping the first two
    // would put the boxes under the wrong heads.
    const std::pair<const char16_t*, std::array<QWidget*, 3>> rows[2] = {
        {u"верхнего зубного ряда", {OffsetUpperRightCheckBox, OffsetUpperLeftCheckBox, OffsetUpperSpinBox}},
        {u"нижнего зубного ряда", {OffsetLowerRightCheckBox, OffsetLowerLeftCheckBox, OffsetLowerSpinBox}}};
    // Row 0 of the grid holds the two heads, so entry r goes to grid row r + 1: the upper arch to
    // row 1, the lower to row 2.
    for (int r = 0; r < 2; ++r) {
        grid->addWidget(new QLabel(Label(rows[r].first), frame), r + 1, 0);
        grid->addWidget(rows[r].second[0], r + 1, 1);
        grid->addWidget(rows[r].second[1], r + 1, 2);
        grid->addWidget(new QLabel(Label(u"на"), frame), r + 1, 3, Qt::AlignRight);
        grid->addWidget(rows[r].second[2], r + 1, 4);
        grid->addWidget(new QLabel(QStringLiteral("mm"), frame), r + 1, 5);
    }
    // One group for each arch, so choosing a direction for the upper arch leaves the lower one as
    // it is.
    auto* upperGroup = new GroupButton(frame);
    upperGroup->addButton(OffsetUpperRightCheckBox);
    upperGroup->addButton(OffsetUpperLeftCheckBox);
    auto* lowerGroup = new GroupButton(frame);
    lowerGroup->addButton(OffsetLowerRightCheckBox);
    lowerGroup->addButton(OffsetLowerLeftCheckBox);
    // Both boxes of a row call the same slot, because the size depends on the two together and not
    // on the one that changed.
    for (QCheckBox* box : {OffsetUpperRightCheckBox, OffsetUpperLeftCheckBox})
        connect(box, &QCheckBox::stateChanged, this, &W::Item20OffsetSectionUpperClickedSlot);
    for (QCheckBox* box : {OffsetLowerRightCheckBox, OffsetLowerLeftCheckBox})
        connect(box, &QCheckBox::stateChanged, this, &W::Item20OffsetSectionLowerClickedSlot);
    layout->addWidget(OffsetSectionGroupBox);
    layout->addWidget(OffsetSectionOkCheckBox);
    EndPage(page);

    const RusianCard::RusianCardData& c = *card;
    OffsetSectionGroupBox->setChecked(c.CentreShift);
    OffsetSectionOkCheckBox->setChecked(c.CentreShiftNormal);
    OffsetUpperRightCheckBox->setChecked(c.CentreShiftUpperRight);
    OffsetUpperLeftCheckBox->setChecked(c.CentreShiftUpperLeft);
    OffsetLowerRightCheckBox->setChecked(c.CentreShiftLowerRight);
    OffsetLowerLeftCheckBox->setChecked(c.CentreShiftLowerLeft);
    // Sizes are loaded after the direction boxes. A direction box that changes state runs
    // FollowDirections, which can reset its size to 0 and would wipe a number loaded earlier.
    OffsetUpperSpinBox->setValue(c.CentreShiftUpperMm);
    OffsetLowerSpinBox->setValue(c.CentreShiftLowerMm);
    return page;
}

// The sizes are read even when their spin boxes are disabled, so this counts on the slots writing
// 0 whenever they disable one.
void RusianCardWizard::SaveItem20_4_3_1()
{
    if (!Exists(Item21_4_3_1))
        return;
    RusianCard::RusianCardData& c = *card;
    c.CentreShift = OffsetSectionGroupBox->isChecked();
    c.CentreShiftNormal = OffsetSectionOkCheckBox->isChecked();
    c.CentreShiftUpperLeft = OffsetUpperLeftCheckBox->isChecked();
    c.CentreShiftLowerLeft = OffsetLowerLeftCheckBox->isChecked();
    c.CentreShiftLowerRight = OffsetLowerRightCheckBox->isChecked();
    c.CentreShiftUpperRight = OffsetUpperRightCheckBox->isChecked();
    c.CentreShiftUpperMm = OffsetUpperSpinBox->value();
    c.CentreShiftLowerMm = OffsetLowerSpinBox->value();
}

// With Item20OffsetSectionBad this keeps the frame and "в норме" from being ticked together.
// Despite the names, both slots act only on a tick; unticking either control leaves the other
// alone.
void RusianCardWizard::Item20OffsetSectionGood(int)
{
    Guarded(Item21_4_3_1, [this] {
        if (OffsetSectionOkCheckBox->isChecked())
            OffsetSectionGroupBox->SetChecked(false);
    });
}

void RusianCardWizard::Item20OffsetSectionBad(bool)
{
    Guarded(Item21_4_3_1, [this] {
        if (OffsetSectionGroupBox->isChecked())
            OffsetSectionOkCheckBox->setChecked(false);
    });
}

// Unguarded, on every click of the frame.
void RusianCardWizard::Item20OffsetSectionLabelClickedSlot(bool)
{
    if (!Exists(Item21_4_3_1))
        return;
    // Ticking a QGroupBox enables its children before clicked is emitted, so disabling here comes
    // last and both sizes stay closed. A size opens again when a direction box of its row changes
    // state and one of the two is ticked.
    for (QSpinBox* spin : {OffsetUpperSpinBox, OffsetLowerSpinBox}) {
        spin->setValue(0);
        spin->setEnabled(false);
    }
}

namespace {

// A row's size is usable while one of its directions is ticked.
void FollowDirections(QCheckBox* right, QCheckBox* left, QSpinBox* size)
{
    if (right->isChecked() || left->isChecked()) {
        size->setEnabled(true);
    } else {
        // The value is cleared first because the saver ignores the enabled state. With right
        // ticked and 4 entered, unticking right leaves neither direction, so the size becomes 0
        // and 0 is what the card gets.
        size->setValue(0);
        size->setEnabled(false);
    }
}

} // namespace

// Exists is the only condition, so a direction box changed by the user, by loading or by another
// rule is followed alike.
void RusianCardWizard::Item20OffsetSectionUpperClickedSlot(int)
{
    if (Exists(Item21_4_3_1))
        FollowDirections(OffsetUpperRightCheckBox, OffsetUpperLeftCheckBox, OffsetUpperSpinBox);
}

void RusianCardWizard::Item20OffsetSectionLowerClickedSlot(int)
{
    if (Exists(Item21_4_3_1))
        FollowDirections(OffsetLowerRightCheckBox, OffsetLowerLeftCheckBox, OffsetLowerSpinBox);
}

// 21.4.3.2: cross occlusion, one kind a side, and an unstored "в норме".

QWidget* RusianCardWizard::CreateItem20_4_3_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_4_3_2, parent, Label(u"21.4.3.2. Боковой отдел зубных рядов "), &section);
    // The section frame doubles as the finding here. It is kept in a member so that
    // SaveItem20_4_3_2 can read its tick.
    Item20_4_3_2GroupBox = section;
    auto* layout = new QVBoxLayout(section);
    section->setCheckable(true);
    auto* names = new QVBoxLayout();
    auto* rightColumn = new QVBoxLayout();
    auto* leftColumn = new QVBoxLayout();
    names->addWidget(new QLabel(Label(u"Перекрестная окклюзия"), section));
    rightColumn->addWidget(new QLabel(Label(u"справа"), section));
    leftColumn->addWidget(new QLabel(Label(u"слева"), section));
    for (const char16_t* row :
         {u"Палатокклюзия", u"Лингвокклюзия", u"Вестибулокклюзия в.з.р", u"Вестибулокклюзия н.з.р"})
        names->addWidget(new QLabel(Label(row), section));
    Item20_4_3_2OkCheckBox = new QCheckBox(Label(u"в норме"), section);
    // No card field stands behind this box: it is neither loaded nor saved, so a page built again
    // starts with it unticked, even if it was ticked before.
    connect(Item20_4_3_2OkCheckBox, &QCheckBox::stateChanged, this, &W::Item20_4_3_2SectionGoodCheckBoxClickedSlot);
    auto* leftGroup = new GroupButton(page);
    auto* rightGroup = new GroupButton(page);
    // buttonClicked reports clicks by the user only, so loading the boxes below, or clearing them
    // from "в норме", does not run the column rules.
    connect(leftGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &W::Item20_4_3_2LeftGroup);
    connect(rightGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &W::Item20_4_3_2RightGroup);
    // Even indexes are left and odd ones right, and i / 2 is the row. Index 5 is odd and 5 / 2 is
    // 2, so it lands in the right column beside the third name, "Вестибулокклюзия в.з.р". The head
    // label in each column keeps the boxes level with the names.
    for (size_t i = 0; i < CrossOcclusionCheckBoxes.size(); ++i) {
        CrossOcclusionCheckBoxes[i] = new QCheckBox(section);
        (i % 2 == 0 ? leftGroup : rightGroup)->addButton(CrossOcclusionCheckBoxes[i]);
        (i % 2 == 0 ? leftColumn : rightColumn)->addWidget(CrossOcclusionCheckBoxes[i]);
    }
    auto* table = new QHBoxLayout();
    table->addLayout(names);
    table->addLayout(rightColumn);
    table->addLayout(leftColumn);
    layout->addLayout(table);
    layout->addWidget(Item20_4_3_2OkCheckBox);
    EndPage(page);

    // Not inverted, unlike the sagittal pages: a ticked frame is stored as CrossBite true.
    section->setChecked(card->CrossBite);
    const std::array<bool*, 8> fields = CrossOcclusionFields();
    for (size_t i = 0; i < fields.size(); ++i)
        CrossOcclusionCheckBoxes[i]->setChecked(*fields[i]);
    return page;
}

// Pairs each box with its card field by position, left before right in every row, and serves both
// loading and saving. Index 5 is CrossBiteRightVestibularUpper, the same cell the page gives to
// box 5. The pointers lead into the current card, so fetch them anew for each use and do not keep
// them.
std::array<bool*, 8> RusianCardWizard::CrossOcclusionFields()
{
    RusianCard::RusianCardData& c = *card;
    return {&c.CrossBiteLeftPalatal,         &c.CrossBiteRightPalatal,         &c.CrossBiteLeftLingual,
            &c.CrossBiteRightLingual,        &c.CrossBiteLeftVestibularUpper,  &c.CrossBiteRightVestibularUpper,
            &c.CrossBiteLeftVestibularLower, &c.CrossBiteRightVestibularLower};
}

void RusianCardWizard::SaveItem20_4_3_2()
{
    if (!Exists(Item21_4_3_2))
        return;
    card->CrossBite = Item20_4_3_2GroupBox->isChecked();
    const std::array<bool*, 8> fields = CrossOcclusionFields();
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = CrossOcclusionCheckBoxes[i]->isChecked();
}

// Side is the first index of a column, 0 for left and 1 for right; steps of two stay in that
// column, so side 1 visits 1, 3, 5 and 7.
void RusianCardWizard::CrossOcclusionColumnClicked(size_t side)
{
    if (!Exists(Item21_4_3_2))
        return;
    // Only a ticked box counts, so a click that empties the column changes nothing. Unticking "в
    // норме" emits its stateChanged, and the slot behind it returns because the box is now off.
    // Without that test it would clear the finding just clicked.
    for (size_t i = side; i < CrossOcclusionCheckBoxes.size(); i += 2)
        if (CrossOcclusionCheckBoxes[i]->isChecked())
            Item20_4_3_2OkCheckBox->setChecked(false);
}

void RusianCardWizard::Item20_4_3_2LeftGroup(QAbstractButton*) { CrossOcclusionColumnClicked(0); }

void RusianCardWizard::Item20_4_3_2RightGroup(QAbstractButton*) { CrossOcclusionColumnClicked(1); }

void RusianCardWizard::Item20_4_3_2SectionGoodCheckBoxClickedSlot(int)
{
    if (!Exists(Item21_4_3_2) || !Item20_4_3_2OkCheckBox->isChecked())
        return;
    // Clears both columns but leaves the section frame's tick as it is. A plain exclusive
    // QButtonGroup refuses to untick its ticked button through setChecked(false), so this loop
    // needs GroupButton to allow it.
    for (QCheckBox* box : CrossOcclusionCheckBoxes)
        box->setChecked(false);
}

} // namespace Components
} // namespace Vreo
