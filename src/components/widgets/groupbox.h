#pragma once

#include <QGroupBox>
#include <QString>

namespace Vreo {
namespace Components {

// A group box that folds and unfolds its content widget when clicked: on its
// title strip while unfolded, anywhere while folded.
class GroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit GroupBox(QWidget* parent = nullptr);

    // Rows from the top that react to a click while the box is unfolded.
    static constexpr int kTitleStripHeight = 12;

    void SetContent(QWidget* content);
    void SetContentVisible(bool visible);
    bool IsExpanded() const { return m_expanded; }
    bool IsHover() const { return m_hover; }

    // The style sheet every group box takes while the pointer is over its hot area.
    static void SetHoverStyleSheet(const QString& styleSheet);
    static const QString& GetHoverStyleSheet();

signals:
    void ColapseChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetHover(bool hover);

    bool m_expanded = true;
    bool m_hover = false;
    QWidget* m_content = nullptr;
};

} // namespace Components
} // namespace Vreo
