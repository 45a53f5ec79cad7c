/*
 * Offers two buttons, one for the main model and one for the active model, and keeps the answer
 * for the caller. Each slot stores its choice before it accepts the dialog, so the choice is in
 * place when exec() returns.
 */
#include "components/dialogs/whereaddresources.h"

#include "components/dialogs/yesnodialog.h"
#include "studies/study.h"

#include <QLabel>
#include <QPushButton>

namespace Vreo {
namespace Components {

WhereAddResources::WhereAddResources(const Studies::Study* study, QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(400, 100);
    setWindowTitle(tr("Where to add?"));
    auto* heading = new QLabel(tr("Where do you want to add resources?"), this);
    const uint32_t current = study != nullptr ? study->GetCurrentGeometryIndex() : 0;
    // The main model is labelled A, the letter of index 0.
    m_main = new QPushButton(tr("Main model") + QStringLiteral(" - A"), this);
    // The index is added to 'A', so 2 gives "C"; without a study it is 0 and both buttons show A.
    m_active = new QPushButton(tr("Active model") + QStringLiteral(" - ") + QChar(static_cast<ushort>('A' + current)),
                               this);
    connect(m_main, &QPushButton::clicked, this, &WhereAddResources::MainModePushButtonClickedSlot);
    connect(m_active, &QPushButton::clicked, this, &WhereAddResources::ActiveModePushButtonClickedSlot);
    YesNoDialog::LayOutQuestion(this, heading, m_main, m_active);
}

void WhereAddResources::MainModePushButtonClickedSlot()
{
    m_choice = 0;
    accept();
}

void WhereAddResources::ActiveModePushButtonClickedSlot()
{
    m_choice = 1;
    accept();
}

} // namespace Components
} // namespace Vreo
