#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Vreo {
namespace Components {

// Asks for the name and the measurement type of a macro program step. It
// changes no data: the caller reads the answer.
class MacroProgramItemDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MacroProgramItemDialog(QWidget* parent);

    QString GetName() const;
    void SetName(const QString& name);
    bool IsAngle() const;
    bool IsOverjet() const;
    bool IsOverbite() const;
    void SetPointToPoint();
    void SetAngle();
    void SetOverjet();
    void SetOverbite();

    QLineEdit* GetNameEdit() const { return m_name; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

private:
    QLineEdit* m_name = nullptr;
    QRadioButton* m_pointToPoint = nullptr;
    QRadioButton* m_angle = nullptr;
    QRadioButton* m_overjet = nullptr;
    QRadioButton* m_overbite = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Components
} // namespace Vreo
