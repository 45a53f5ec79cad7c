#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

namespace Vreo {
namespace Components {

// A row of widgets that goes on in the next line where the width ends, as
// words do in a paragraph; its height follows its width.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (only measures unless place); returns the height
    // used.
    int Arrange(const QRect& rect, bool place) const;
    // The layout's spacing, or the style's where it has none.
    int Gap(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> m_items;
};

} // namespace Components
} // namespace Vreo
