/*
 * Builds a small fixed-size tool window with an icon, a wrapped text and a check box that reads
 * and writes the shared ShowTips setting. The text and the position are set separately, through
 * SetText and MoveNextTo, and neither call shows the window.
 */
#include "components/dialogs/tipdialog.h"

#include "components/widgets/floatingwindow.h"

#include "applicationsettings/settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;

TipDialog::TipDialog(QWidget* parent) : QWidget(parent, Qt::Tool), m_owner(parent)
{
    setFixedSize(200, 100);
    setWindowTitle(tr("Tips"));
    MakeFloatingWindow(this);
    m_icon = new QLabel(this);
    m_icon->setPixmap(QPixmap(QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(L"toolbar/bulb.png"))));
    m_text = new QLabel(this);
    m_text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_text->setMinimumSize(150, 80);
    m_text->setWordWrap(true);
    auto* container = new QWidget(this);
    auto* row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_icon, 0, Qt::AlignLeft);
    row->addWidget(m_text, 1000);
    m_showTips = new QCheckBox(tr("Show tips"), this);
    // Set before the connection is made, so loading the setting does not write it back.
    m_showTips->setChecked(Settings::GetInstance()->ShowTips);
    connect(m_showTips, &QCheckBox::stateChanged, this, &TipDialog::ShowStateChangedSlot);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 5);
    column->addWidget(container, 1000, Qt::AlignCenter);
    column->addWidget(m_showTips, 0, Qt::AlignBottom);
}

void TipDialog::SetText(const QString& text) { m_text->setText(text); }

// A real change of state runs ShowStateChangedSlot, so this also changes the setting.
void TipDialog::SetShowTipsChecked(bool checked) { m_showTips->setChecked(checked); }

void TipDialog::MoveNextTo(QWidget* target)
{
    if (target == nullptr)
        return;
    // For a target corner at (500, 400) the 200 by 100 window moves to (300, 280), which puts its
    // bottom-right corner at (500, 380).
    const QPoint corner = target->mapToGlobal(QPoint(0, 0));
    move(corner.x() - width(), corner.y() - height() - 20);
}

void TipDialog::ShowStateChangedSlot(int state) { Settings::GetInstance()->ShowTips = state == Qt::Checked; }

} // namespace Components
} // namespace Vreo
