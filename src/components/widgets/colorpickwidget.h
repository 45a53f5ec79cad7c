#pragma once

#include <QWidget>

namespace Vreo {
namespace Components {

// A colour swatch; when editable a press opens the colour dialog.
class ColorPickWidget : public QWidget
{
    Q_OBJECT

public:
    ColorPickWidget(QWidget* parent, bool editable);

    // Each channel is clamped to 0..255.
    void SetColor(int red, int green, int blue);
    void GetColor(int& red, int& green, int& blue) const;
    QColor GetColor() const;
    bool IsEditable() const { return m_editable; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Opens the dialog preset to the colour; returns false when cancelled.
    virtual bool AskColor(QColor& color);

    int m_red = 255;
    int m_green = 255;
    int m_blue = 255;
    bool m_editable = false;
};

} // namespace Components
} // namespace Vreo
