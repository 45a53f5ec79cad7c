#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace Vreo {
namespace Components {

// A one-line text label that can act as a link.
class LabelWidget : public QWidget
{
    Q_OBJECT

public:
    LabelWidget();

    void SetText(const QString& text);
    void SetAlignRight(bool alignRight) { m_alignRight = alignRight; }
    void SetClickable(bool clickable) { m_clickable = clickable; }
    const QString& GetText() const { return m_text; }
    // Where the text is written: at the left, or at the right when aligned so.
    QRect TextPlace() const;
    bool IsHover() const { return m_hover; }

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect() const;

    bool m_clickable = true;
    bool m_hover = false;
    bool m_alignRight = false;
    QString m_text;
    QRect m_textRect;
};

} // namespace Components
} // namespace Vreo
