#pragma once

#include "jobs/importers/importsettings.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace Vreo {
namespace Components {

// "STL Import options": whether an imported mesh is centred, inverted and
// scaled. Window-modal, shown with open(); closing the window imports nothing.
class STLImportDialog : public QDialog
{
    Q_OBJECT

public:
    // The scale must stay above zero: a zero scale collapses the mesh to a point.
    static constexpr double kMinimumScale = 0.001;
    static constexpr double kMaximumScale = 1000.0;
    static constexpr int kScaleDecimals = 3;

    explicit STLImportDialog(QWidget* parent = nullptr);

    // The answers at the time of the call; the offset is always zero.
    Geometry::Importers::ImportSettings GetParameters() const;

    QCheckBox* GetCenterCheckBox() const { return m_centerCheckBox; }
    QCheckBox* GetInvertCheckBox() const { return m_invertCheckBox; }
    QDoubleSpinBox* GetScaleSpinBox() const { return m_scaleSpinBox; }
    QPushButton* GetOkButton() const { return m_okButton; }

public slots:
    void OkPushButtonClickedSlot();

private:
    QLabel* m_headingLabel;
    QPushButton* m_okButton;
    QCheckBox* m_centerCheckBox;
    QCheckBox* m_invertCheckBox;
    QDoubleSpinBox* m_scaleSpinBox;
};

} // namespace Components
} // namespace Vreo
