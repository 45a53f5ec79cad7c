/*
 * Lets the user pick an attachment by type, shape, size and side from the library behind the A_
 * functions. Choice flows downwards: pressing a type rebuilds the shape buttons, pressing a shape
 * refills the size list, and Update then shows or hides the later groups and enables OK. The
 * button ids and list item types hold the library's own numbers, so the getters read the result
 * straight from the widgets. Choose is the entry that runs all this modally, with SetSelection
 * restoring an existing choice first when editing.
 */
#include "components/segmentation/attachmentselectiondialog.h"

#include "applicationsettings/settings.h"
#include "geometry/userprompts.h"
#include "platform/quillet/quillet.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace Vreo {
namespace Components {


namespace {

// Stretches the image to a square of the given edge and returns through size what the button needs
// as its icon size. An empty picture still reports edge by edge, so the button keeps its shape.
QIcon IconOf(const QImage& image, int edge, QSize& size)
{
    // A picture that did not load gives an empty icon.
    const QPixmap pixmap = image.isNull() ? QPixmap()
                                          : QPixmap::fromImage(image.scaled(edge, edge, Qt::IgnoreAspectRatio,
                                                                            Qt::FastTransformation));
    size = pixmap.isNull() ? QSize(edge, edge) : pixmap.size();
    QIcon icon;
    // Stored for the disabled mode, so a disabled button shows this picture as it is and not a
    // greyed copy. The other modes fall back to it, as it is the icon's only pixmap.
    icon.addPixmap(pixmap, QIcon::Disabled, QIcon::Off);
    return icon;
}

} // namespace

int AttachmentSelectionDialog::ButtonEdge()
{
    // A height of 1080 gives 150 pixels, while 1000 or less, or no screen at all, gives 90.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->geometry().height() > 1000 ? 150 : 90;
}

AttachmentSelectionDialog::AttachmentSelectionDialog(QWidget* parent, bool editing)
    : QDialog(parent)
    , m_editing(editing)
{
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMouseTracking(true);
    setWindowTitle(editing ? tr("Editing attachment") : tr("Attachment selection"));
    setMinimumWidth(500);
    const int edge = ButtonEdge();
    auto* mainLayout = new QVBoxLayout(this);

    // Sorts the library's entries by type. An entry of a type outside 0 to 2 is left out, as it
    // would index past m_shapes.
    for (int index = 0; index < ::A_GetNumberOfLibrary(); ++index) {
        const int id = ::A_GetLibraryID(index);
        const int type = ::A_GetType(id);
        if (type >= 0 && type < 3)
            m_shapes[type].push_back(id);
    }
    // The position in this array, in the pictures below and the button id are all the type number,
    // so the three orders have to match.
    const QString typeNames[3] = {tr("Classic"), tr("Recessed"), tr("Other")};
    for (int type = 0; type < 3; ++type) {
        if (!m_shapes[type].empty())
            m_availableTypes.emplace(typeNames[type], type);
    }
    // Leaves before any widget is created. This is why the getters, Update and SetSelection test
    // their pointers for null.
    if (m_availableTypes.empty()) {
        reject();
        return;
    }

    // Types.
    m_typeBox = new QGroupBox(tr("Pick type"), this);
    m_typeLayout = new QHBoxLayout(m_typeBox);
    m_typeGroup = new QButtonGroup(this);
    m_typeGroup->setExclusive(true);
    const char* const pictures[3] = {"classic_attachment.png", "recessed_attachment.png", "other_attachment.png"};
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    // A type without shapes gets a button too, but a hidden one, so that each id stays equal to
    // its type.
    for (int type = 0; type < 3; ++type) {
        auto* button = new QPushButton(m_typeBox);
        button->setCheckable(true);
        button->setFixedSize(edge, edge);
        const QString path =
            QString::fromStdWString(settings->GetLayoutResourceFolder(QString(pictures[type]).toStdWString()));
        QSize size;
        button->setIcon(IconOf(QImage(path), edge, size));
        button->setIconSize(size);
        button->setVisible(!m_shapes[type].empty());
        m_typeGroup->addButton(button, type);
        m_typeLayout->addWidget(button);
    }
    // idPressed comes when the mouse goes down, before Qt has checked the button. The slots can
    // therefore compare the pressed id with the old checked one, and they check the button
    // themselves.
    connect(m_typeGroup, &QButtonGroup::idPressed, this,
            &AttachmentSelectionDialog::AttachmentButtonTypePressed);

    // Shapes, sizes and position appear with the choice.
    m_shapeBox = new QGroupBox(tr("Pick shape"), this);
    m_shapeLayout = new QHBoxLayout(m_shapeBox);
    m_shapeGroup = new QButtonGroup(this);
    m_shapeGroup->setExclusive(true);
    connect(m_shapeGroup, &QButtonGroup::idPressed, this,
            &AttachmentSelectionDialog::AttachmentButtonShapePressed);
    m_shapeBox->hide();

    m_sizeBox = new QGroupBox(tr("Pick size"), this);
    m_sizeBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_sizeLayout = new QHBoxLayout(m_sizeBox);
    m_sizeList = new QListWidget(m_sizeBox);
    m_sizeLayout->addWidget(m_sizeList);
    m_sizeBox->hide();

    m_positionBox = new QGroupBox(tr("Position"), this);
    m_positionBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_positionLayout = new QVBoxLayout(m_positionBox);
    m_positionGroup = new QButtonGroup(this);
    m_positionGroup->setExclusive(true);
    // Starts checked, so a position is chosen from the outset and GetPosition gives 0 until the
    // user picks the lingual side.
    auto* buccal = new QPushButton(tr("Buccal"), m_positionBox);
    buccal->setCheckable(true);
    buccal->setChecked(true);
    buccal->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* lingual = new QPushButton(tr("Lingual"), m_positionBox);
    lingual->setCheckable(true);
    lingual->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_positionGroup->addButton(buccal, 0);
    m_positionGroup->addButton(lingual, 1);
    m_positionLayout->addWidget(buccal, 0, Qt::AlignHCenter);
    m_positionLayout->addWidget(lingual, 0, Qt::AlignHCenter);
    connect(m_positionGroup, &QButtonGroup::idPressed, this,
            &AttachmentSelectionDialog::LingualMalarButtonPressed);
    m_positionBox->hide();

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Stays off until Update finds both a type and a shape.
    m_ok->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &AttachmentSelectionDialog::AcceptButtonClickedSlot);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_cancel, &QPushButton::clicked, this, &AttachmentSelectionDialog::RejectButtonClickedSlot);

    m_deleteRow = new QWidget(this);
    auto* deleteLayout = new QVBoxLayout(m_deleteRow);
    m_delete = new QPushButton(tr("Delete"), m_deleteRow);
    m_delete->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_delete, &QPushButton::clicked, this, &AttachmentSelectionDialog::DeleteButtonClickedSlot);
    deleteLayout->addWidget(m_delete, 0, Qt::AlignTop);
    // Depends on the editing mode alone; Update does not touch this row.
    m_deleteRow->setVisible(editing);
    m_freeMovementRow = new QWidget(this);
    auto* freeLayout = new QVBoxLayout(m_freeMovementRow);
    m_freeMovement = new QCheckBox(tr("Allow free movement"), m_freeMovementRow);
    m_freeMovement->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    freeLayout->addWidget(m_freeMovement);
    // Only the starting state: from the first Update on, this row follows whether a shape is
    // chosen.
    m_freeMovementRow->setVisible(editing);

    auto* column = new QVBoxLayout();
    column->addWidget(m_positionBox, 0, Qt::AlignHCenter);
    column->addWidget(m_freeMovementRow, 0, Qt::AlignHCenter);
    column->addWidget(m_deleteRow, 0, Qt::AlignHCenter);
    auto* sizeRow = new QHBoxLayout();
    sizeRow->addWidget(m_sizeBox, 0, Qt::AlignHCenter);
    sizeRow->addLayout(column);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_ok, 0, Qt::AlignHCenter);
    buttons->addWidget(m_cancel, 0, Qt::AlignHCenter);
    mainLayout->addWidget(m_typeBox);
    mainLayout->addWidget(m_shapeBox);
    mainLayout->addLayout(sizeRow);
    mainLayout->addLayout(buttons);
    PlaceOnScreen();
}

AttachmentSelectionDialog::~AttachmentSelectionDialog() = default;

void AttachmentSelectionDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}

void AttachmentSelectionDialog::PlaceOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    // Centred, then raised 400 pixels as far as the screen's top allows.
    const int x = (area.width() - width()) / 2;
    // With a dialog 300 high, a screen of 1440 gives 570 - 400 = 170, while one of 1080 gives 390
    // - 400 = -10, which becomes 0 and keeps the title bar reachable.
    const int y = std::max(0, (area.height() - height()) / 2 - 400);
    move(area.x() + x, area.y() + y);
}

int AttachmentSelectionDialog::GetType() const
{
    // checkedId is -1 when no button is checked, the same value as for a dialog without widgets.
    return m_typeGroup != nullptr ? m_typeGroup->checkedId() : -1;
}

int AttachmentSelectionDialog::GetShape() const
{
    return m_shapeGroup != nullptr ? m_shapeGroup->checkedId() : -1;
}

int AttachmentSelectionDialog::GetSize() const
{
    // The item's type field carries the library's size number, put there by RefreshSizeMap. The
    // row number would not do, as it is only a place in the list.
    const QListWidgetItem* item = m_sizeList != nullptr ? m_sizeList->currentItem() : nullptr;
    return item != nullptr ? item->type() : -1;
}

int AttachmentSelectionDialog::GetPosition() const
{
    return m_positionGroup != nullptr ? m_positionGroup->checkedId() : 0;
}

bool AttachmentSelectionDialog::IsFreeMovementAllowed() const
{
    return m_freeMovement != nullptr && m_freeMovement->isChecked();
}

void AttachmentSelectionDialog::Update()
{
    if (m_ok == nullptr)
        return;
    // OK depends on type and shape but not on size, so with an empty size list the dialog can be
    // accepted while GetSize gives -1.
    const bool shape = GetShape() != -1;
    m_ok->setEnabled(GetType() != -1 && shape);
    m_sizeBox->setVisible(shape);
    m_positionBox->setVisible(shape);
    m_freeMovementRow->setVisible(shape);
}

void AttachmentSelectionDialog::RefreshShapeMap()
{
    if (m_availableTypes.empty()) {
        reject();
        return;
    }
    m_shapeBox->show();
    // takeAt hands over the layout item but not its widget, so both are deleted, the widget first
    // because it is reached through the item. A deleted button leaves its group, so GetShape falls
    // back to -1 and the old shape cannot survive a change of type. The shape buttons are not the
    // source of the signal being handled, so deleting them at once does not pull an object from
    // under its own call.
    while (QLayoutItem* item = m_shapeLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Read from the group, so the caller has to check the type button before calling this. With no
    // type checked the list is empty and no buttons are made.
    const int type = GetType();
    const std::vector<int32_t> shapes = type >= 0 && type < 3 ? m_shapes[type] : std::vector<int32_t>();
    const int edge = ButtonEdge();
    for (const int32_t id : shapes) {
        auto* button = new QPushButton(m_shapeBox);
        button->setCheckable(true);
        button->setMinimumSize(edge, edge);
        // The library's id serves as the button id, so GetShape can be passed straight on to the
        // A_ functions.
        m_shapeGroup->addButton(button, id);
        // The first call, with no buffer, supplies the length and the second fills the string. A
        // negative length is raised to 0, since cast to size_t it would ask for a huge string.
        std::string text(static_cast<size_t>(std::max(0, ::A_GetImage(id, nullptr, 0))), '\0');
        ::A_GetImage(id, &text[0], static_cast<int>(text.size()));
        // The picture arrives as base64 text holding a PNG. If it cannot be decoded, the image
        // stays null and the button appears with an empty icon but can still be chosen.
        const QByteArray png = QByteArray::fromBase64(QByteArray::fromStdString(text));
        QImage image;
        image.loadFromData(png, "PNG");
        QSize size;
        button->setIcon(IconOf(image, edge, size));
        button->setFixedSize(edge, edge);
        button->setIconSize(size);
        m_shapeLayout->addWidget(button);
    }
}

void AttachmentSelectionDialog::RefreshSizeMap()
{
    if (m_shapeGroup->buttons().isEmpty()) {
        reject();
        return;
    }
    // Keeps the list silent while it is emptied and refilled. The former state is restored at the
    // end, so a block set by a caller survives.
    const bool blocked = m_sizeList->blockSignals(true);
    m_sizeList->clear();
    const int shape = GetShape();
    // Entry i of both arrays describes the same size, and count has to hold for both. If either
    // array is null, the list stays empty.
    const int count = ::A_GetNumberOfAttachments(shape);
    const int* sizes = ::A_GetSizes(shape);
    const char* const* names = ::A_GetNames(shape);
    if (sizes != nullptr && names != nullptr) {
        for (int i = 0; i < count; ++i)
            new QListWidgetItem(QString::fromUtf8(names[i]), m_sizeList, sizes[i]);
    }
    // Preselects the first size, so choosing a shape is enough for a complete result. SetSelection
    // relies on this when it does not find the size it wants.
    if (m_sizeList->count() > 0)
        m_sizeList->setCurrentRow(0);
    m_sizeList->blockSignals(blocked);
}

void AttachmentSelectionDialog::AcceptButtonClickedSlot()
{
    accept();
}

void AttachmentSelectionDialog::RejectButtonClickedSlot()
{
    reject();
}

void AttachmentSelectionDialog::DeleteButtonClickedSlot()
{
    // Deletion also ends as Accepted, so the caller has to look at this flag before using the rest
    // of the choice.
    m_deleteRequested = true;
    accept();
}

void AttachmentSelectionDialog::AttachmentButtonTypePressed(int id)
{
    QAbstractButton* button = m_typeGroup->button(id);
    // Pressing the current type again must stop here: rebuilding the shapes would throw away the
    // chosen shape.
    if (button == nullptr || id == m_typeGroup->checkedId())
        return;
    // Has to precede RefreshShapeMap, which reads the checked type. Update comes last, as only
    // then is the shape known to be gone, which hides the size and position boxes.
    button->setChecked(true);
    RefreshShapeMap();
    Update();
    // Returns to the size noted before the size and position boxes first appeared, now that they
    // are hidden again. While both values are -1 no shape has been pressed yet and the size is
    // left alone.
    if (m_rememberedWidth != -1 || m_rememberedHeight != -1) {
        adjustSize();
        resize(m_rememberedWidth, m_rememberedHeight);
    }
}

void AttachmentSelectionDialog::AttachmentButtonShapePressed(int id)
{
    // Noted on the first press of a shape only, and before Update below makes the dialog grow.
    // Later presses would find it already enlarged.
    if (m_rememberedWidth == -1 && m_rememberedHeight == -1) {
        m_rememberedWidth = width();
        m_rememberedHeight = height();
    }
    QAbstractButton* button = m_shapeGroup->button(id);
    if (button == nullptr || id == m_shapeGroup->checkedId())
        return;
    // RefreshSizeMap asks GetShape for the shape, so the button has to be checked first.
    button->setChecked(true);
    RefreshSizeMap();
    Update();
}

void AttachmentSelectionDialog::LingualMalarButtonPressed(int id)
{
    QAbstractButton* button = m_positionGroup->button(id);
    if (button == nullptr || id == m_positionGroup->checkedId())
        return;
    button->setChecked(true);
    Update();
}

// Replays the user's steps from type to position; the references are read and not written. False
// does not always mean that nothing was set: on an early return the buttons checked so far stay
// checked and Update is not reached, while for an unknown size all the rest is applied.
bool AttachmentSelectionDialog::SetSelection(int& type, int& shape, int& size, bool& lingual, bool& freeMovement)
{
    if (m_typeGroup == nullptr || m_shapeGroup == nullptr || m_sizeList == nullptr || m_positionGroup == nullptr)
        return false;
    QAbstractButton* typeButton = m_typeGroup->button(type);
    if (typeButton == nullptr)
        return false;
    // Checking a button from code emits no idPressed, so the refresh that the slot would do is
    // called here. It also creates the shape buttons that the next lookup needs.
    typeButton->setChecked(true);
    RefreshShapeMap();
    QAbstractButton* shapeButton = m_shapeGroup->button(shape);
    if (shapeButton == nullptr)
        return false;
    shapeButton->setChecked(true);
    RefreshSizeMap();
    // When no row has the wanted size, the first one stays selected and the result is false.
    bool found = false;
    for (int row = 0; row < m_sizeList->count(); ++row) {
        if (m_sizeList->item(row)->type() == size) {
            m_sizeList->setCurrentRow(row);
            found = true;
            break;
        }
    }
    // The ids are 0 for buccal and 1 for lingual, as given in the constructor.
    QAbstractButton* positionButton = m_positionGroup->button(lingual ? 1 : 0);
    if (positionButton == nullptr)
        return false;
    positionButton->setChecked(true);
    m_freeMovement->setChecked(freeMovement);
    Update();
    PlaceOnScreen();
    return found;
}

bool AttachmentSelectionDialog::Choose(bool editing, Geometry::AttachmentChoice& choice)
{
    // The parent is whatever window is active, which may be none.
    auto* dialog = new AttachmentSelectionDialog(QApplication::activeWindow(), editing);
    if (editing) {
        int type = choice.type, shape = choice.shape, size = choice.size;
        bool lingual = choice.lingual, freeMovement = choice.freeMovement;
        // The result is not used: if the old choice cannot be fully restored, the dialog still
        // opens and the user can pick anew.
        dialog->SetSelection(type, shape, size, lingual, freeMovement);
    }
    // On any other outcome choice keeps its former contents, so the caller may pass its current
    // values without a copy.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted) {
        choice.type = dialog->GetType();
        choice.shape = dialog->GetShape();
        choice.size = dialog->GetSize();
        choice.lingual = dialog->GetPosition() == 1;
        choice.freeMovement = dialog->IsFreeMovementAllowed();
        choice.deleteRequested = dialog->IsDeleteRequested();
    }
    // Comes after the getters have read the widgets. Deletion waits for the event loop, so events
    // still pending for the dialog do not meet a destroyed object.
    dialog->deleteLater();
    return accepted;
}

} // namespace Components
} // namespace Vreo
