#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace Vreo {
namespace Components {

// A small tool window with a light bulb that shows a hint next to a control;
// its "Show tips" box is bound to the ShowTips setting.
class TipDialog : public QWidget
{
    Q_OBJECT

public:
    explicit TipDialog(QWidget* parent);

    void SetText(const QString& text);
    void SetShowTipsChecked(bool checked);
    // Places the window so that its bottom-right corner is 20 pixels above the target's top-left corner.
    void MoveNextTo(QWidget* target);
    QCheckBox* GetShowTipsCheckBox() const { return m_showTips; }
    QLabel* GetTextLabel() const { return m_text; }

public slots:
    void ShowStateChangedSlot(int state);

private:
    QWidget* m_owner = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QCheckBox* m_showTips = nullptr;
};

} // namespace Components
} // namespace Vreo
