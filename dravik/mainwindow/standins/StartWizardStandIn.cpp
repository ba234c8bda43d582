/*
 * Shows a two-button page that reports the user's choice through the ok and cancel signals.
 * Neither button closes the dialog; whoever receives the signal has to do that.
 */
#include "mainwindow/standins/StartWizardStandIn.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "frame/OBOem.h"

CStartWizardStandIn::CStartWizardStandIn(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(_OEM_APP_NAME_);
    resize(720, 500);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Wizard"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this]() { emit ok(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &CStartWizardStandIn::reject);
}

void CStartWizardStandIn::Show()
{
    resize(720, 500);
    show();
}

void CStartWizardStandIn::OpenInterfaces()
{
    // The constructor that asks must finish before the main window initialises.
    QTimer::singleShot(0, this, [this]() { emit ok(); });
}

// QDialog also calls this for Escape and the window's close button, so those end in cancel() too.
// The base reject() is not called.
void CStartWizardStandIn::reject()
{
    emit cancel();
}
