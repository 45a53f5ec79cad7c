#pragma once

#include <QGroupBox>
#include <QRect>
#include <QString>

namespace Vreo {
namespace Components {

// A group box that folds and unfolds its content widget when clicked: on its
// title strip (or its mark) while unfolded, anywhere while folded. A box with content shows
// a mark after its title: pointing right while folded, down while unfolded;
// folded, it is its title and the mark, with no empty frame below.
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
    // Where the fold mark is drawn; empty for a box without content.
    QRect MarkRect() const;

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
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetHover(bool hover);
    void Fold(bool expanded);
    void FitFoldedHeight();

    bool m_expanded = true;
    bool m_hover = false;
    QWidget* m_content = nullptr;
};

} // namespace Components
} // namespace Vreo
