#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QResizeEvent;
class QVBoxLayout;
class QWidget;

namespace Vreo {
namespace Geometry {
struct AttachmentChoice;
}
namespace Components {

// The modal choice of an attachment of the attachment library: type, shape,
// size, position on the tooth and free movement; in editing mode also its
// deletion. The caller reads the choice through the getters after the run.
class AttachmentSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    AttachmentSelectionDialog(QWidget* parent, bool editing);
    ~AttachmentSelectionDialog() override;

    // Runs the dialog over the active window (editing: preset with the
    // choice); the choice as accepted. False when rejected.
    static bool Choose(bool editing, Geometry::AttachmentChoice& choice);

    // Presets the whole choice; true when the size was found in the list.
    bool SetSelection(int& type, int& shape, int& size, bool& lingual, bool& freeMovement);

    int GetType() const;
    int GetShape() const;
    int GetSize() const;
    int GetPosition() const;
    bool IsFreeMovementAllowed() const;
    bool IsDeleteRequested() const { return m_deleteRequested; }

    // The side of the type and shape buttons: 150 on a primary screen higher
    // than 1000 pixels, 90 otherwise.
    static int ButtonEdge();

    QButtonGroup* GetTypeGroup() const { return m_typeGroup; }
    QButtonGroup* GetShapeGroup() const { return m_shapeGroup; }
    QButtonGroup* GetPositionGroup() const { return m_positionGroup; }
    QListWidget* GetSizeList() const { return m_sizeList; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetDeleteButton() const { return m_delete; }
    QGroupBox* GetSizeBox() const { return m_sizeBox; }
    QWidget* GetFreeMovementRow() const { return m_freeMovementRow; }

public slots:
    void Update();
    void RefreshShapeMap();
    void RefreshSizeMap();
    void AcceptButtonClickedSlot();
    void RejectButtonClickedSlot();
    void DeleteButtonClickedSlot();
    void AttachmentButtonTypePressed(int id);
    void AttachmentButtonShapePressed(int id);
    void LingualMalarButtonPressed(int id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceOnScreen();

    bool m_editing;
    bool m_deleteRequested = false;
    std::map<QString, int> m_availableTypes;
    QGroupBox* m_typeBox = nullptr;
    QHBoxLayout* m_typeLayout = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    std::vector<int32_t> m_shapes[3];
    QGroupBox* m_shapeBox = nullptr;
    QHBoxLayout* m_shapeLayout = nullptr;
    QButtonGroup* m_shapeGroup = nullptr;
    QGroupBox* m_sizeBox = nullptr;
    QHBoxLayout* m_sizeLayout = nullptr;
    QListWidget* m_sizeList = nullptr;
    QGroupBox* m_positionBox = nullptr;
    QVBoxLayout* m_positionLayout = nullptr;
    QButtonGroup* m_positionGroup = nullptr;
    QWidget* m_freeMovementRow = nullptr;
    QCheckBox* m_freeMovement = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QWidget* m_deleteRow = nullptr;
    QPushButton* m_delete = nullptr;
    int m_rememberedWidth = -1;
    int m_rememberedHeight = -1;
};

} // namespace Components
} // namespace Vreo
