#pragma once

#include <QGroupBox>

namespace Vreo {
namespace Components {

// The titled frame of a card page. Made checkable by its page, unticking it by a
// click clears every input inside it; loading a state with setChecked clears nothing.
// A title wider than the contents goes on in more lines where the frame is narrower.
class RussianGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    RussianGroupBox(const QString& title, QWidget* parent);
    explicit RussianGroupBox(QWidget* parent);
    ~RussianGroupBox() override;

    // setChecked, then Clicked with the same state.
    void SetChecked(bool checked);

    // Where the title is drawn, in the frame's coordinates.
    QRect TitleRect() const;

    QSize minimumSizeHint() const override;

public slots:
    void Clicked(bool checked);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The style's one-line title at the given width.
    QRect LabelRect(int width) const;
    QRect TitleRectAt(int width) const;
    // Whether the one-line title is wider than the contents need.
    bool TitleMayWrap() const;
    // The style's margins, with the lines the title takes beyond one.
    void UpdateMargins();

    int m_extra = 0;
};

} // namespace Components
} // namespace Vreo
