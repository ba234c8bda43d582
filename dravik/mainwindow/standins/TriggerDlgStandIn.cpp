/*
 * Builds a dialog with just OK and Cancel that carries a time trigger through unchanged.
 */
#include "mainwindow/standins/TriggerDlgStandIn.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

CTriggerDlgStandIn::CTriggerDlgStandIn(COBTrigger& trigger, QWidget* parent) : QDialog(parent)
{
    // Copied, so the caller's trigger stays untouched; without one, EditedTimeTrigger() returns a
    // default-constructed value.
    if (trigger.pTimeTrigger)
        m_timeTrigger = *trigger.pTimeTrigger;
    setWindowTitle(QStringLiteral("Trigger"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
