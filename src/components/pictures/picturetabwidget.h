#pragma once

#include "components/widgets/tabvisibility.h"
#include "images/externalimageobserver.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QDialog;
class QLineEdit;
class QMenu;
class QPrinter;
class QScrollArea;
class QToolBar;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Images {
class ExternalImage;
class ExternalImageList;
class InternalImage;
}
namespace Studies {
class Study;
}
namespace Components {

class PictureListView;
class ViewPictureWidget;

// The picture tab: the study's kept pictures followed by the picture files
// beside the study and in the global picture folder, with the operations
// on them in a context menu.
class PictureTabWidget : public TabVisibility, public Images::ExternalImageObserver
{
    Q_OBJECT

public:
    PictureTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PictureTabWidget() override;

    void SetStudy(Studies::Study* newStudy);
    Studies::Study* GetStudy() const { return study; }
    void RefreshPictureList();
    void RetranslateTexts();

    // The selected entry: a kept picture, an external one, or neither.
    struct Selection
    {
        Images::InternalImage* internal = nullptr;
        Images::ExternalImage* external = nullptr;
        int32_t position = -1;
    };
    Selection GetSelection() const;

    // The menu for the current entry (picture, reduced or without entry).
    enum class MenuKind { Picture, Reduced, NoEntry };
    MenuKind GetMenuKind() const;
    // Filled with the menu's actions as it is shown; owned by the caller.
    QMenu* BuildMenu(MenuKind kind);

    // What "Take picture" asks of the window: the active view's size and a
    // rendering of it into a JPEG file (width, height, quality, path).
    std::function<QSize()> activeViewSize;
    std::function<bool(int, int, int, const QString&)> saveActiveView;

    PictureListView* GetList() const { return list; }
    QLineEdit* GetFilter() const { return filter; }
    QCheckBox* GetShowExternal() const { return showExternal; }
    QCheckBox* GetShowModelFolder() const { return showModelFolder; }
    QCheckBox* GetActiveModelOnly() const { return activeModelOnly; }
    Images::ExternalImageList* GetExternalImageList() const { return externalImages.get(); }
    ViewPictureWidget* GetCalibrationViewer() const { return calibrationViewer; }
    QDialog* GetCropDialog() const { return cropDialog; }
    QToolBar* GetToolBar() const { return toolBar; }

    // ExternalImageObserver
    void ComponentsChanged() override;
    void PicturesChanged() override;

public slots:
    void visibilityChangedSlot(bool visible) override;
    void customContextMenuRequestedSlot(const QPoint& point);
    void UpdateImagesWhenFilterChange();
    void stateChangedTriggered(int state);
    void ListMouseDoubleClickedSlot();
    void AddPictureActionTriggered();
    void TakePictureActionTriggered();
    void PictureInfoActionTriggered();
    void RemovePictureActionTriggered();
    void ExportPictureActionTriggered();
    void ExportAllPictureActionTriggered();
    void CalibratePictureActionTriggered();
    void CadrClickedSlot();
    void CropAplyToNewClicked();
    void CalibrationDoneSlot();
    void RotateClickedSlot();
    void RotateLeftActionTriggered();
    void RotateRightActionTriggered();
    void MirrorHorizontalyActionTriggered();
    void MirrorVerticalyActionTriggered();
    void AdjustmentClickedSlot();
    void MoveUpClickedSlot();
    void MoveDownClickedSlot();
    void GenerateCephalometryPicClickedSlot();
    void SetAsCephalogramClickedSlot();
    void SetAsPersonalClickedSlot();
    void PrintPictureClickedSlot();
    void paintRequestedPicture(QPrinter* printer);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::vector<Images::InternalImage*> InternalPictures() const;
    QAction* NewAction(const char* slot);
    void MovePicture(int step);
    // The model new pictures go to: the first one, or as the user chooses; null when cancelled.
    Geometry::Geometry* TargetModel();
    QWidget* DialogParent();

    Studies::Study* study = nullptr; // not owned
    std::unique_ptr<Images::ExternalImageList> externalImages;
    QToolBar* toolBar;
    QLineEdit* filter;
    QCheckBox* showExternal;
    QCheckBox* showModelFolder;
    QCheckBox* activeModelOnly;
    PictureListView* list;
    QScrollArea* calibrationWindow = nullptr;      // owned
    ViewPictureWidget* calibrationViewer = nullptr; // inside the window
    QDialog* cropDialog = nullptr;                  // while it is open

public:
    QAction* TakePictureAction;
    QAction* AddPictureAction;
    QAction* PictureInfoAction;
    QAction* ExportPictureAction;
    QAction* ExportAllPictureAction;
    QAction* RemovePictureAction;
    QAction* CalibratePictureAction;
    QAction* CropAction;
    QAction* RotateAction;
    QAction* RotateLeftAction;
    QAction* RotateRightAction;
    QAction* MirrorHorizontalyAction;
    QAction* MirrorVerticalyAction;
    QAction* AdjustmentAction;
    QAction* MoveUpAction;
    QAction* MoveDownAction;
    QAction* GenerateCephalometryPicAction;
    QAction* SetAsCephalogramAction;
    QAction* SetAsPersonalAction;
    QAction* PrintPictureAction;
    QAction* ShowFloatingAction;
};

// A name from the study made safe for one file in a folder: separators and
// characters a file name cannot hold become "_", and so do leading dots.
QString SafePictureFileName(const QString& name);

} // namespace Components
} // namespace Vreo
