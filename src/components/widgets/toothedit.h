#pragma once

#include <QImage>
#include <QWidget>

#include <string>

namespace Vreo {
namespace Components {

// A clickable picture of one tooth, drawn with a red frame when selected.
// Without a picture file the tooth index (0..31) gives its Palmer picture:
// the place in the quadrant as a digit and the quadrant's corner lines,
// painted in the widget's text colour so that it reads on every skin.
class ToothEdit : public QWidget
{
    Q_OBJECT

public:
    ToothEdit(const std::wstring& imagePath, int number, QWidget* parent = nullptr);

    int GetNumber() const { return m_number; }
    bool IsSelected() const { return m_selected; }
    // Stores the flag; the owner repaints.
    void SetSelected(bool selected) { m_selected = selected; }
    const QImage& GetImage() const { return m_image; }

signals:
    void FocusIn(ToothEdit* edit);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    int m_number = 0;
    bool m_selected = false;
    bool m_drawn = false;
};

} // namespace Components
} // namespace Vreo
