#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QTextEdit;

namespace Vreo {
namespace Components {

class ScaledViewPictureWidget;

// The "View picture" dialog: the picture fitted above its read-only
// description; a click on the picture closes it.
class ViewPictureWidgetWithDescription : public QDialog
{
    Q_OBJECT

public:
    explicit ViewPictureWidgetWithDescription(QWidget* parent);

    void SetDescription(const QString& text);
    void SetImage(const QImage& image);

    QTextEdit* GetDescriptionField() const { return description; }
    ScaledViewPictureWidget* GetPicture() const { return picture; }

public slots:
    void ClickedSlot();

private:
    QTextEdit* description;
    ScaledViewPictureWidget* picture;
};

} // namespace Components
} // namespace Vreo
