// The pages of the face examination, item 20, their savers and the photo pickers.
#include "components/widgets/flowlayout.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturewidget.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/picturelistcreator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace Vreo {
namespace Components {

namespace {

// Builds the nested pages of the face examination, stores their answers and lets the user choose
// the two face photos. CreateItem19 nests the front and profile pages, which in turn nest the
// pages of the single findings; the savers walk down the same tree, and a page that does not exist
// ends the walk for its branch. Inputs are kept in members between creating and saving, and both
// sides share the card. Photos take another path: PickPhoto writes them to the card as soon as the
// dialog is accepted, so the savers do not handle them. Member numbers run one behind the nodes,
// so Item19_1 goes with Item20_1.
QString Label(const char16_t* text) { return QString::fromUtf16(text); }

// A row of a label, a spin box up to the maximum and "мм".
QSpinBox* MeasureRow(QWidget* section, QBoxLayout* layout, const char* label, int maximum)
{
    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel(QString::fromLatin1(label), section));
    auto* spin = new QSpinBox(section);
    // The minimum stays at Qt's default of 0, so the box holds 0 to maximum. A card value outside
    // that range is clamped on loading and saved back clamped: with a maximum of 300, a stored 350
    // shows as 300 and is written as 300.
    spin->setMaximum(maximum);
    row->addWidget(spin);
    row->addWidget(new QLabel(Label(u"мм"), section));
    layout->addLayout(row);
    return spin;
}

// A plain holder widget with a picture fitted into it; an empty picture is not fitted.
PictureWidget* PictureHolder(QWidget* parent, const QImage& image, QWidget** holder, QSize least)
{
    *holder = new QWidget(parent);
    (*holder)->setMinimumSize(least);
    // The picture is a child of the holder and in no layout. Callers place the holder in their
    // layout and keep the returned picture if they want to change its image later.
    auto* picture = new PictureWidget(*holder);
    if (!image.isNull()) {
        picture->SetFitToParent(true);
        picture->SetImage(image);
    }
    return picture;
}

} // namespace

QWidget* RusianCardWizard::CreateItem19(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item20, parent, Label(u"20. ОСМОТР ЛИЦА. КЕФАЛОМЕТРИЯ"), &section);
    auto* layout = new QVBoxLayout(section);
    // The nested pages are created with this section as parent, so they belong to the page of
    // Item20.
    layout->addWidget(CreateItem19_1(section));
    layout->addWidget(CreateItem19_2(section));
    EndPage(page);
    return page;
}

void RusianCardWizard::SaveItem19()
{
    if (!Exists(Item20))
        return;
    // The nested savers test their own nodes again, so one missing sub-page does not stop the
    // others from being saved.
    SaveItem19_1();
    SaveItem19_2();
}

QWidget* RusianCardWizard::CreateItem19_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item20_1, parent, Label(u"20.1. Лицо анфас:"), &section);
    auto* layout = new QVBoxLayout(section);

    auto* measures = new QVBoxLayout();
    measures->addWidget(CreateItem19_1_1(section));
    measures->addWidget(CreateItem19_1_2(section));
    QWidget* drawingHolder = nullptr;
    // The returned picture is not kept, because this drawing does not change; its holder owns it.
    // Only the holder is needed, for the layout.
    PictureHolder(section, QImage(QStringLiteral(":/resources/rusianfacemeasure.png")), &drawingHolder, QSize(143, 185));
    auto* measureRow = new QHBoxLayout();
    measureRow->addLayout(measures);
    measureRow->addWidget(drawingHolder);
    auto* left = new QVBoxLayout();
    left->addLayout(measureRow);
    left->addWidget(CreateItem19_1_3(section));
    left->addWidget(CreateItem19_1_4(section));

    auto* photoSection = new RussianGroupBox(section);
    QWidget* photoHolder = nullptr;
    // Kept in a member so that PickPhoto can replace the image while the page is open. Without a
    // stored photo the holder still takes its 240 by 300 minimum, which keeps room for one.
    Item19_1PhotoWidget = PictureHolder(photoSection, card->FrontPhoto, &photoHolder, QSize(240, 300));
    Item19_1PhotoButton = new QPushButton(tr("Pick photo from model pictures"), photoSection);
    connect(Item19_1PhotoButton, &QPushButton::clicked, this, &RusianCardWizard::PickPicture);
    auto* photoLayout = new QVBoxLayout(photoSection);
    photoLayout->addWidget(photoHolder);
    photoLayout->addWidget(Item19_1PhotoButton);

    // The photo goes under the items where the page is too narrow for both.
    auto* items = new QWidget(section);
    // The flow layout is given widgets, so the column of items is wrapped in one and wraps as a
    // single block. The column had no parent widget until now; setLayout moves the pages and the
    // drawing in it from the section to this widget.
    items->setLayout(left);
    // The section's own layout already gives a margin; a second one would indent these items
    // against items 5 to 7 below.
    left->setContentsMargins(0, 0, 0, 0);
    auto* top = new FlowLayout();
    top->addWidget(items);
    top->addWidget(photoSection);
    layout->addLayout(top);
    layout->addWidget(CreateItem19_1_5(section));
    layout->addWidget(CreateItem19_1_6(section));
    layout->addWidget(CreateItem19_1_7(section));
    EndPage(page);
    return page;
}

void RusianCardWizard::SaveItem19_1()
{
    if (!Exists(Item20_1))
        return;
    SaveItem19_1_1();
    SaveItem19_1_2();
    SaveItem19_1_3();
    SaveItem19_1_4();
    SaveItem19_1_5();
    SaveItem19_1_6();
    SaveItem19_1_7();
}

QWidget* RusianCardWizard::CreateItem19_1_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item20_1_1, parent, Label(u"20.1.1. Ширина лица:"), &section);
    auto* layout = new QVBoxLayout(section);
    Item19_1_1SpinBox = MeasureRow(section, layout, "zy-zy", 300);
    EndPage(page);
    Item19_1_1SpinBox->setValue(card->FaceWidth);
    return page;
}

void RusianCardWizard::SaveItem19_1_1()
{
    if (Exists(Item20_1_1))
        card->FaceWidth = Item19_1_1SpinBox->value();
}

QWidget* RusianCardWizard::CreateItem19_1_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item20_1_2, parent, Label(u"20.1.2. Высота лица:"), &section);
    auto* layout = new QVBoxLayout(section);
    // The index fixes the meaning: 0 is n-me, 1 is n-sn, 2 is sn-me, and SaveItem19_1_2 relies on
    // the same order. The three heights are entered separately and n-me is not computed from the
    // other two.
    Item19_1_2SpinBoxes[0] = MeasureRow(section, layout, "n-me", 1000);
    Item19_1_2SpinBoxes[1] = MeasureRow(section, layout, "n-sn", 1000);
    Item19_1_2SpinBoxes[2] = MeasureRow(section, layout, "sn-me", 1000);
    EndPage(page);
    Item19_1_2SpinBoxes[0]->setValue(card->FaceHeightNMe);
    Item19_1_2SpinBoxes[1]->setValue(card->FaceHeightNSn);
    Item19_1_2SpinBoxes[2]->setValue(card->FaceHeightSnMe);
    return page;
}

void RusianCardWizard::SaveItem19_1_2()
{
    if (!Exists(Item20_1_2))
        return;
    card->FaceHeightNMe = Item19_1_2SpinBoxes[0]->value();
    card->FaceHeightNSn = Item19_1_2SpinBoxes[1]->value();
    card->FaceHeightSnMe = Item19_1_2SpinBoxes[2]->value();
}

QWidget* RusianCardWizard::CreateItem19_1_3(QWidget* parent)
{
    // The shared builder gets the node, the captions, the vector that will hold the boxes and the
    // stored value. The saver hands ChoiceValue the boxes alone, so the order of the captions
    // should stay fixed, or stored cards may change their meaning. The other choice pages here
    // follow the same pattern.
    return CreateChoicePage(Item20_1_3, parent, u"20.1.3. Лицо симметричное:", {u"да", u"нет"}, Item19_1_3CheckBoxes,
                            card->FaceSymmetric);
}

void RusianCardWizard::SaveItem19_1_3()
{
    // The member vector outlives this call's knowledge of the page, so the node is checked before
    // the boxes are read; without the page the card keeps its old value.
    if (Exists(Item20_1_3))
        card->FaceSymmetric = ChoiceValue(Item19_1_3CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem19_1_4(QWidget* parent)
{
    return CreateChoicePage(Item20_1_4, parent, u"20.1.4. Подбородок смещен:", {u"вправо", u"влево", u"нет"},
                            Item19_1_4CheckBoxes, card->ChinShift);
}

void RusianCardWizard::SaveItem19_1_4()
{
    if (Exists(Item20_1_4))
        card->ChinShift = ChoiceValue(Item19_1_4CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem19_1_5(QWidget* parent)
{
    return CreateChoicePage(Item20_1_5, parent, u"20.1.5. Выраженность надподбородочной складки:", {u"да", u"нет"},
                            Item19_1_5CheckBoxes, card->SupramentalFold);
}

void RusianCardWizard::SaveItem19_1_5()
{
    if (Exists(Item20_1_5))
        card->SupramentalFold = ChoiceValue(Item19_1_5CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem19_1_6(QWidget* parent)
{
    return CreateChoicePage(Item20_1_6, parent, u"20.1.6. Губы сомкнуты:", {u"да", u"нет"}, Item19_1_6CheckBoxes,
                            card->LipsClosed);
}

void RusianCardWizard::SaveItem19_1_6()
{
    if (Exists(Item20_1_6))
        card->LipsClosed = ChoiceValue(Item19_1_6CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem19_1_7(QWidget* parent)
{
    return CreateChoicePage(Item20_1_7, parent, u"20.1.7. Симптом «десневой улыбки:", {u"да", u"нет"},
                            Item19_1_7CheckBoxes, card->GummySmile);
}

void RusianCardWizard::SaveItem19_1_7()
{
    if (Exists(Item20_1_7))
        card->GummySmile = ChoiceValue(Item19_1_7CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem19_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item20_2, parent, Label(u"20.2. Лицо в профиль:"), &section);
    auto* layout = new QVBoxLayout(section);
    auto* drawing = new PictureWidget(section);
    // The parent here is the whole section and not a holder of fixed minimum size, so fitting is
    // switched off for this drawing.
    drawing->SetFitToParent(false);
    drawing->SetImage(QImage(QStringLiteral(":/resources/rusianfacemeasure2.png")));

    auto* findings = new QVBoxLayout();
    findings->addWidget(CreateItem19_2_1(section));
    findings->addWidget(CreateItem19_2_2(section));
    findings->addWidget(CreateItem19_2_3(section));
    findings->addWidget(CreateItem19_2_4(section));

    Item19_2PhotoGroupBox = new RussianGroupBox(section);
    // The photo holder needs at least 300 of these 400; the remaining 100 leave space for the
    // button, the margins and the frame.
    Item19_2PhotoGroupBox->setMinimumHeight(400);
    QWidget* photoHolder = nullptr;
    Item19_2PhotoWidget = PictureHolder(Item19_2PhotoGroupBox, card->ProfilePhoto, &photoHolder, QSize(240, 300));
    Item19_2PhotoButton = new QPushButton(tr("Pick photo from model pictures"), Item19_2PhotoGroupBox);
    connect(Item19_2PhotoButton, &QPushButton::clicked, this, &RusianCardWizard::Pick2Picture);
    auto* photoLayout = new QVBoxLayout(Item19_2PhotoGroupBox);
    photoLayout->addWidget(photoHolder);
    photoLayout->addWidget(Item19_2PhotoButton);

    auto* top = new FlowLayout();
    top->addWidget(drawing);
    top->addWidget(Item19_2PhotoGroupBox);
    // Drawing and photo share the flow row and wrap when the width is short; the findings follow
    // beneath at full width, though they were created earlier.
    layout->addLayout(top);
    layout->addLayout(findings);
    EndPage(page);
    return page;
}

void RusianCardWizard::SaveItem19_2()
{
    if (!Exists(Item20_2))
        return;
    SaveItem19_2_1();
    SaveItem19_2_2();
    SaveItem19_2_3();
    SaveItem19_2_4();
}

QWidget* RusianCardWizard::CreateItem19_2_1(QWidget* parent)
{
    return CreateChoicePage(Item20_2_1, parent, u"20.2.1. Тип профиля:", {u"прямой(а)", u"выпуклый(б)", u"вогнутый(в)"},
                            Item19_2_1CheckBoxes, card->ProfileType);
}

void RusianCardWizard::SaveItem19_2_1()
{
    if (Exists(Item20_2_1))
        card->ProfileType = ChoiceValue(Item19_2_1CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem19_2_2(QWidget* parent)
{
    // Upper and lower lip use the same captions in the same order, but separate box vectors and
    // card fields.
    return CreateChoicePage(Item20_2_2, parent, u"20.2.2. Положение верхней губы:",
                            {u"выступает", u"западает", u"правильное"}, Item19_2_2CheckBoxes, card->UpperLipPosition);
}

void RusianCardWizard::SaveItem19_2_2()
{
    if (Exists(Item20_2_2))
        card->UpperLipPosition = ChoiceValue(Item19_2_2CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem19_2_3(QWidget* parent)
{
    return CreateChoicePage(Item20_2_3, parent, u"20.2.3. Положение нижней губы:",
                            {u"выступает", u"западает", u"правильное"}, Item19_2_3CheckBoxes, card->LowerLipPosition);
}

void RusianCardWizard::SaveItem19_2_3()
{
    if (Exists(Item20_2_3))
        card->LowerLipPosition = ChoiceValue(Item19_2_3CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem19_2_4(QWidget* parent)
{
    return CreateChoicePage(Item20_2_4, parent, u"20.2.4. Положение подбородка:",
                            {u"прогения", u"ретрогения", u"правильное"}, Item19_2_4CheckBoxes, card->ChinPosition);
}

void RusianCardWizard::SaveItem19_2_4()
{
    if (Exists(Item20_2_4))
        card->ChinPosition = ChoiceValue(Item19_2_4CheckBoxes);
}

// The button's clicked signal carries its own bool, the checked state. These two slots take no
// argument and supply the profile flag themselves, so that state cannot be mistaken for it.
void RusianCardWizard::PickPicture() { PickPhoto(false); }

void RusianCardWizard::Pick2Picture() { PickPhoto(true); }

// Runs a modal dialog over the pictures of the study and copies the chosen one into the card, as
// the profile photo if the flag is set and as the front photo otherwise. Cancel, no selection or a
// picture without an image changes nothing.
void RusianCardWizard::PickPhoto(bool profile)
{
    // The dialog has no parent, so nothing else deletes it: every path must reach the delete at
    // the end, and an early return would leak it.
    auto* dialog = new QDialog();
    dialog->setWindowTitle(tr("Pick picture"));
    auto* layout = new QGridLayout();
    auto* view = new PictureListView(dialog);
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    view->Clear();
    // The view is given a bare pointer, so the list must outlive it. It does: the view goes with
    // the dialog at the end of the body, the unique_ptr only after that.
    auto external = std::make_unique<Images::ExternalImageList>(nullptr);
    view->SetExternalImageList(external.get());
    view->SetStudy(study);
    // Pictures are appended by their position in the vector, so that the view's current index can
    // be used to look up the same vector after the dialog closes.
    for (size_t i = 0; i < pictures.size(); ++i)
        view->AppendPicture(static_cast<int32_t>(i));
    dialog->setMinimumWidth(300);
    dialog->setMinimumHeight(500);
    auto* apply = new QPushButton(tr("Apply"), dialog);
    auto* cancel = new QPushButton(tr("Cancel"), dialog);
    connect(apply, &QPushButton::clicked, dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    layout->addWidget(view, 0, 0);
    layout->addWidget(apply, 1, 0);
    layout->addWidget(cancel, 2, 0);
    dialog->setLayout(layout);
    view->UpdateLayout();
    // exec blocks until Apply or Cancel, but the dialog object remains, so the view can still be
    // asked for its index on the next line.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const int32_t current = view->GetCurrentIndex();
    // The index is checked before use: with 5 pictures only 0 to 4 pass, while -1 or 5 leaves the
    // card alone. The null test must come after the range tests, as it already reads the element.
    if (accepted && !pictures.empty() && current >= 0 && current < static_cast<int32_t>(pictures.size()) &&
        pictures[current] != nullptr) {
        if (const QImage* image = pictures[current]->GetImage()) {
            // A reference, so the assignment below writes straight into the card field.
            QImage& photo = profile ? card->ProfilePhoto : card->FrontPhoto;
            photo = *image;
            PictureWidget* shown = profile ? Item19_2PhotoWidget : Item19_1PhotoWidget;
            // The card has its photo by now, whether or not a page shows it. The widget is touched
            // only if it was created and the node of its page still exists, since the member
            // pointer alone does not tell that the page is there.
            if (shown != nullptr && Exists(profile ? Item20_2 : Item20_1)) {
                // PictureHolder leaves fitting unset when the card had no photo, so it has to be
                // switched on before the first image is shown.
                shown->SetFitToParent(true);
                shown->SetImage(photo);
            }
        }
    }
    // Takes the view, the buttons and the layout with it, as they are its children.
    delete dialog;
}

} // namespace Components
} // namespace Vreo
