/*
 * Builds a fixed-size form from a name field and four radio buttons, and ends it with accept or
 * reject. A caller may preset the name and the type before running it and read both back
 * afterwards. There is no getter for point to point: it is the case in which the other three type
 * getters return false.
 */
#include "components/measurements/macroprogramitemdialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

MacroProgramItemDialog::MacroProgramItemDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Macro program measurement"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 300);
    setMaximumSize(300, 300);

    auto* nameBox = new QGroupBox(tr("Macro measurement name"), this);
    auto* nameLayout = new QVBoxLayout(nameBox);
    m_name = new QLineEdit(tr("Macro measurement"), nameBox);
    nameLayout->addWidget(m_name);

    auto* typeBox = new QGroupBox(tr("Measurement type"), this);
    auto* typeLayout = new QVBoxLayout(typeBox);
    // Radio buttons with the same parent exclude one another in Qt, so the shared typeBox does the
    // work of a button group. A button with another parent would fall out of this.
    m_pointToPoint = new QRadioButton(tr("Point to point measurement"), typeBox);
    m_angle = new QRadioButton(tr("Angle measurement"), typeBox);
    m_overjet = new QRadioButton(tr("Overjet measurement"), typeBox);
    m_overbite = new QRadioButton(tr("Overbite measurement"), typeBox);
    for (QRadioButton* button : {m_pointToPoint, m_angle, m_overjet, m_overbite})
        typeLayout->addWidget(button);
    // One type is checked from the start, so an untouched dialog reads as point to point.
    m_pointToPoint->setChecked(true);

    auto* buttons = new QWidget(this);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_ok = new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "), buttons);
    m_cancel = new QPushButton(QStringLiteral(" ") + tr("Cancel") + QStringLiteral(" "), buttons);
    m_ok->setFixedWidth(100);
    m_cancel->setFixedWidth(100);
    buttonsLayout->addWidget(m_ok);
    buttonsLayout->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    // The weights 1, 4 and 1 share out the spare height, most of it to the four type buttons.
    layout->addWidget(nameBox, 1);
    layout->addWidget(typeBox, 4);
    layout->addWidget(buttons, 1);

    // Accept and reject hide the dialog without destroying it, so name and type can still be read
    // after it closes.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString MacroProgramItemDialog::GetName() const
{
    return m_name != nullptr ? m_name->text() : QString();
}

void MacroProgramItemDialog::SetName(const QString& name)
{
    if (m_name != nullptr)
        m_name->setText(name);
}

bool MacroProgramItemDialog::IsAngle() const
{
    return m_angle != nullptr && m_angle->isChecked();
}

bool MacroProgramItemDialog::IsOverjet() const
{
    return m_overjet != nullptr && m_overjet->isChecked();
}

bool MacroProgramItemDialog::IsOverbite() const
{
    return m_overbite != nullptr && m_overbite->isChecked();
}

void MacroProgramItemDialog::SetPointToPoint()
{
    if (m_pointToPoint != nullptr)
        m_pointToPoint->setChecked(true);
}

void MacroProgramItemDialog::SetAngle()
{
    if (m_angle != nullptr)
        m_angle->setChecked(true);
}

void MacroProgramItemDialog::SetOverjet()
{
    if (m_overjet != nullptr)
        m_overjet->setChecked(true);
}

void MacroProgramItemDialog::SetOverbite()
{
    if (m_overbite != nullptr)
        m_overbite->setChecked(true);
}

} // namespace Components
} // namespace Vreo
