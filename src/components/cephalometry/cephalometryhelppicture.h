#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <string>
#include <vector>

namespace Vreo {
namespace Components {

// A help picture drawn unscaled with the mark of a landmark on it, in
// picture pixels. The mouse edits the rectangle between marker 0 (the mark)
// and marker 1; in show-all mode every marker is drawn with its label and
// the mouse is ignored.
class CephalometryHelpPicture : public QWidget
{
    Q_OBJECT

public:
    explicit CephalometryHelpPicture(QWidget* parent = nullptr);
    ~CephalometryHelpPicture() override;

    // A copy of the image; the mark at the top-left corner, marker 1 at the
    // bottom-right; the widget takes the image's size.
    void SetImage(const QImage& image);
    void SetPosition(int x, int y);
    QPoint GetPosition() const;
    void SetLabel(const std::wstring& label);
    // Both lists of the same length; show-all mode on.
    void SetAllMarkers(const std::vector<QPoint>& positions, const std::vector<std::wstring>& texts);
    void SetShowAll(bool on);

    bool IsShowAll() const { return showAll; }
    const std::vector<QPoint>& GetMarkers() const { return markers; }
    // Where label k starts its baseline for a marker at (x, y).
    QPoint LabelOrigin(int x, int y) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The 15 x 15 square about a marker.
    static QRect Handle(const QPoint& p);
    QRect EditRectangle() const;
    bool OnBorder(const QPoint& p) const;
    // Moves the edges of the rectangle within reach of p.
    void MoveEdges(const QPoint& p, int reach);
    QPoint& A() { return markers[0]; }
    QPoint& B() { return markers[1]; }

    QImage image;
    bool showAll = false;
    std::vector<QPoint> markers;
    std::vector<std::wstring> labels;
    bool dragging = false;
    bool edgeDrag = false;
    bool firstHandleDrag = false;
    bool secondHandleDrag = false;
};

} // namespace Components
} // namespace Vreo
