// The MIDI ports of the wizard's device page: which ones the program opens.

#include "wizard/WizardDevicesWnd.h"

#include "frame/OBTranslate.h"
#include "links/MidiManagerBase.h"
#include "widgets/MidiHelpDlg.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int ICON_HELP = 2;
constexpr int WORD_ERROR = 70;
} // namespace

// Returns the group and hands back the port count, the boxes and the help button through its
// reference parameters. The boxes are appended in port order, so the list must come in empty for
// box i to stand for port i in ApplyMidiPorts(). A null manager counts as no ports and shows the
// "none" text.
QGroupBox* CWizardDevicesWnd::BuildMidiGroup(CMidiManagerBase* manager, int word, const QString& none, int& count,
                                             QList<QCheckBox*>& boxes, QPushButton*& help)
{
    auto* group = new QGroupBox(GetOBWord(word), this);
    auto* ports = new QVBoxLayout;
    ports->addSpacing(10);
    count = manager ? manager->GetNbPorts() : 0;
    for (int i = 0; i < count; ++i) {
        auto* box = new QCheckBox(manager->GetPortName(i), group);
        box->setChecked(manager->GetPortState(i));
        boxes.append(box);
        ports->addWidget(box);
    }
    if (count == 0) {
        auto* label = new QLabel(none, group);
        label->setAlignment(Qt::AlignCenter);
        ports->addWidget(label);
    }
    ports->addSpacing(10);

    help = new QPushButton(group);
    help->setFlat(true);
    help->setFixedSize(24, 24);
    help->setIconSize(QSize(24, 24));
    if (pSkinManager)
        help->setIcon(QIcon(pSkinManager->m_listIcons52.value(ICON_HELP)));
    // A push button inside a QDialog is auto-default, and Enter could then open the help.
    help->setAutoDefault(false);
    help->setDefault(false);
    connect(help, &QPushButton::clicked, this, &CWizardDevicesWnd::OnHelpMidi);

    auto* row = new QHBoxLayout(group);
    row->addLayout(ports, 1);
    row->addWidget(help, 0, Qt::AlignTop);
    return group;
}

void CWizardDevicesWnd::OnHelpMidi()
{
    CMidiHelpDlg dlg(this);
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.show();
    dlg.activateWindow();
    dlg.exec();
}

// Sets each port from its box, then reads the state back: a ticked port that is still off did not
// open, and its name is appended to the text. An unticked port is never reported.
void CWizardDevicesWnd::ApplyMidiPorts(CMidiManagerBase* manager, const QList<QCheckBox*>& boxes, int count,
                                       QString& failed)
{
    if (!manager)
        return;
    for (int i = 0; i < count && i < boxes.size(); ++i) {
        const bool on = boxes[i]->isChecked();
        manager->SetPortState(i, on);
        if (on && !manager->GetPortState(i))
            failed += QStringLiteral("\n- %1").arg(manager->GetPortName(i));
    }
}

// Inputs and outputs add to the same text, so the user gets one message for both: a failed input A
// and output B give the lines "- A" and "- B".
void CWizardDevicesWnd::ApplyMidiSelection()
{
    QString failed;
    ApplyMidiPorts(m_pMidiIn, m_midiInBoxes, m_nMidiIn, failed);
    ApplyMidiPorts(m_pMidiOut, m_midiOutBoxes, m_nMidiOut, failed);
    if (!failed.isEmpty())
        OBWarning(this, GetOBWord(WORD_ERROR), QStringLiteral("Cannot open midi device(s) :") + failed);
}
