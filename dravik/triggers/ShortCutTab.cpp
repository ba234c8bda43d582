/*
 * Builds the tab that edits a trigger's key and its stand-alone button, remote and contact
 * numbers. The controls are filled from the trigger once, in the constructor, and the stand-alone
 * numbers go back to it only through Apply. The check box for stand-alone triggers is different:
 * it belongs to the program's settings and is stored as soon as it changes.
 */
#include "triggers/ShortCutTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "show/Show.h"
#include "triggers/TriggerKeyRow.h"
#include "triggers/TriggerMidiGroup.h"

namespace {

// The branding that has no stand-alone devices.
enum { OEM_NO_STAND_ALONE = 20 };

// An empty entry, then "01" .. "09", "10", ... up to `count`.
QComboBox* NumberList(int count, int current, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItem(QString());
    for (int i = 1; i <= count; ++i)
        combo->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    // The empty entry at 0 makes the index equal to the number, so 3 selects "03". A number beyond
    // the list selects nothing: with a count of 2 there are three entries, and 5 gives -1.
    combo->setCurrentIndex(current < combo->count() ? current : -1);
    return combo;
}

unsigned char Selected(const QComboBox* combo)
{
    // An entry beyond the list selects none, which stores "none".
    return static_cast<unsigned char>(qMax(0, combo->currentIndex()));
}

}

CShortCutTab::CShortCutTab(COBTrigger* trigger, QWidget* parent) : QWidget(parent), pTrigger(trigger)
{
    auto* layout = new QVBoxLayout(this);

    auto* groupKey = new QGroupBox(GetOBWord(313), this);
    auto* keyRow = new QHBoxLayout(groupKey);
    keyRow->addSpacing(10);
    keyRow->addWidget(TriggerPicture(8, groupKey));
    keyRow->addSpacing(10);
    auto* keyGrid = new QGridLayout;
    // The key row puts its controls into keyGrid, so it has to exist before its pointers are
    // copied below.
    pKeyRow = std::make_unique<CTriggerKeyRow>(*pTrigger, keyGrid, groupKey);
    pComboKey = pKeyRow->pComboKey;
    pLabelValue = pKeyRow->pLabelValue;
    pSpinValue = pKeyRow->pSpinValue;
    keyRow->addLayout(keyGrid, 1);
    layout->addWidget(groupKey);

    pGroupSa = new QGroupBox(QStringLiteral("SA Triggers"), this);
    auto* saRow = new QHBoxLayout(pGroupSa);
    saRow->addWidget(TriggerPicture(9, pGroupSa));
    auto* saGrid = new QGridLayout;
    // Without a show the three lists hold just the empty entry. A stored number other than 0 then
    // has no entry, and Apply writes 0 for it.
    const int buttons = pShow ? pShow->saButtons : 0;
    const int remote = pShow ? pShow->saRemoteKeys : 0;
    const int contacts = pShow ? pShow->saContacts : 0;
    pComboButtons = NumberList(buttons, pTrigger->ucSaButton, pGroupSa);
    pComboRemote = NumberList(remote, pTrigger->ucSaRemote, pGroupSa);
    pComboContacts = NumberList(contacts, pTrigger->ucSaContact, pGroupSa);
    saGrid->addWidget(new QLabel(TriggerLabel(194), pGroupSa), 0, 0);
    saGrid->addWidget(pComboButtons, 0, 1);
    saGrid->addWidget(new QLabel(TriggerLabel(295), pGroupSa), 1, 0);
    saGrid->addWidget(pComboRemote, 1, 1);
    saGrid->addWidget(new QLabel(TriggerLabel(195), pGroupSa), 2, 0);
    saGrid->addWidget(pComboContacts, 2, 1);
    pCheckSaTriggers = new QCheckBox(GetOBWord(561), pGroupSa);
    pCheckSaTriggers->setChecked(pIniFile && pIniFile->bSaTriggers);
    saGrid->addWidget(pCheckSaTriggers, 3, 0, 1, 2);
    saRow->addLayout(saGrid, 1);
    layout->addWidget(pGroupSa);
    layout->addStretch();
    // The group is hidden rather than left out, so Apply and CheckSaTriggers can use its lists
    // under every branding.
    pGroupSa->setVisible(_OEM_TYPE_ != OEM_NO_STAND_ALONE);

    // Connected after the box has its first state, so that filling it does not write the setting
    // back.
    connect(pCheckSaTriggers, &QCheckBox::stateChanged, this, &CShortCutTab::OnCheckSaTriggers);
}

// Defined here because the unique_ptr needs the full type of CTriggerKeyRow to delete it, and the
// header only declares that class.
CShortCutTab::~CShortCutTab() = default;

void CShortCutTab::Apply()
{
    pKeyRow->Apply(*pTrigger);
    pTrigger->ucSaButton = Selected(pComboButtons);
    pTrigger->ucSaRemote = Selected(pComboRemote);
    pTrigger->ucSaContact = Selected(pComboContacts);
}

void CShortCutTab::KeyPressEvent(const QString& text)
{
    pKeyRow->KeyPressEvent(text);
}

void CShortCutTab::CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact)
{
    // Changes the lists alone; the trigger keeps its numbers until Apply. As in NumberList, a
    // number beyond the list clears the choice.
    pComboButtons->setCurrentIndex(button < pComboButtons->count() ? button : -1);
    pComboRemote->setCurrentIndex(remote < pComboRemote->count() ? remote : -1);
    pComboContacts->setCurrentIndex(contact < pComboContacts->count() ? contact : -1);
}

void CShortCutTab::OnCheckSaTriggers(int state)
{
    // A box that is not fully checked counts as off.
    if (pIniFile)
        pIniFile->bSaTriggers = state == Qt::Checked;
}
