/*
 * Builds the tabbed window for one binding, routes incoming events to the tab in front and writes
 * the edits into the binding on OK. The tabs are created from the binding and keep their edits in
 * their own controls, so until OnOk() runs the Apply() calls a cancel leaves the binding as it
 * was. An event handler first checks which tab is showing, hands the event to it and then calls
 * AutoHide(), which may end the dialog through the same OnOk(). The tab index and window place go
 * to the settings on OK, cancel and close alike.
 */
#include "triggers/TriggerDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "frame/TimeTrigger.h"
#include "options/DravikIniFile.h"
#include "triggers/ShortCutTab.h"
#include "triggers/TimeTriggerTab.h"
#include "triggers/TriggerInputTab.h"
#include "triggers/TriggerOutputTab.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBHelpers.h"
#include "widgets/ScrolledPage.h"

namespace {

// The cast is unchecked, so the global must hold this settings type. A null pointer stays null,
// which is why callers test the result before using it.
CDravikIniFile* Settings()
{
    return static_cast<CDravikIniFile*>(pIniFile);
}

}

CTriggerDlg::CTriggerDlg(COBTrigger* trigger, QWidget* parent) : QDialog(parent, Qt::Tool), pTrigger(trigger)
{
    setWindowTitle(GetOBWord(209));
    pTabWidget = new QTabWidget(this);
    // Each page scrolls in its tab where the screen leaves the dialog too little height.
    pShortCutTab = new CShortCutTab(pTrigger, pTabWidget);
    // Shortcuts and input are added first so that their indexes match TAB_SHORTCUTS (0) and
    // TAB_INPUT (1); the optional tabs follow and have no fixed index.
    pInputTab = new CTriggerInputTab(pTrigger, pTabWidget);
    pTabWidget->addTab(NewScrolledPage(pShortCutTab, pTabWidget), GetOBWord(357));
    pTabWidget->addTab(NewScrolledPage(pInputTab, pTabWidget), GetOBWord(553));
    // Without an output the pointer stays null, so later uses of the output tab test it first. The
    // time tab below works the same way.
    if (pTrigger->bHasOutput) {
        pOutputTab = new CTriggerOutputTab(pTrigger, pTabWidget);
        pTabWidget->addTab(NewScrolledPage(pOutputTab, pTabWidget), GetOBWord(554));
    }
    if (pTrigger->pTimeTrigger) {
        pTimeTab = new CTimeTriggerTab(pTrigger->pTimeTrigger, pTabWidget);
        pTabWidget->addTab(NewScrolledPage(pTimeTab, pTabWidget), GetOBWord(138));
    }

    pCheckAutoRelease = new QCheckBox(GetOBWord(322), this);
    pCheckStartOnly = new QCheckBox(GetOBWord(679), this);
    pCheckAutoClose = new QCheckBox(GetOBWord(590), this);
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &CTriggerDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &CTriggerDlg::OnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pTabWidget);
    auto* checks = new QVBoxLayout;
    checks->setContentsMargins(4, 4, 4, 4);
    auto* row = new QHBoxLayout;
    row->addWidget(pCheckAutoRelease);
    row->addStretch();
    row->addWidget(pCheckStartOnly);
    checks->addLayout(row);
    checks->addWidget(pCheckAutoClose);
    layout->addLayout(checks);
    layout->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(4, 0, 4, 4);
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);

    // A box the binding cannot use is hidden and left clear, and OnOk() still reads it:
    // bAutoRelease is then stored as false.
    pCheckAutoRelease->setChecked(pTrigger->bCanAutoRelease && pTrigger->bAutoRelease);
    pCheckAutoRelease->setVisible(pTrigger->bCanAutoRelease);
    // The box shows the opposite of bOnOff. When it is hidden it is clear, so OnOk() stores bOnOff
    // as true.
    pCheckStartOnly->setChecked(pTrigger->bCanOnOff && !pTrigger->bOnOff);
    pCheckStartOnly->setVisible(pTrigger->bCanOnOff);
    CDravikIniFile* settings = Settings();
    pCheckAutoClose->setChecked(settings && settings->m_bTriggerDlgAutoClose);

    // Reports later changes only, since the input tab has already set its box. The output tab's
    // constructor reads bMidiFeedBack itself for the starting state.
    connect(pInputTab->pCheckFeedback, &QCheckBox::stateChanged, this, &CTriggerDlg::OnCheckMidiFeedBack);

    // The starting height is 750 or 600, and 720 or 570 when neither of the two optional boxes
    // shows.
    int height = pTrigger->bChannelTrigger ? 750 : 600;
    if (!pTrigger->bCanAutoRelease && !pTrigger->bCanOnOff)
        height -= 30;
    // Longer languages widen the dialog rather than cut their words, and a tab that needs
    // more height than the fixed one at the desktop's font makes it taller, as far as the
    // screen has room; past that its page scrolls.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() : height;
    // With a base of 600 and a need of 680, a screen room of 700 gives 680 and a room of 650 gives
    // 650. The base is the lower bound, so a room of 500 still gives 600. This runs after all
    // widgets are laid out, because the size hints depend on them.
    height = qMax(height, qMin(minimumSizeHint().height() + ScrolledPagesShortfall(this), room));
    setFixedSize(qMax(500, minimumSizeHint().width()), height);

    // The remembered index may come from a binding with more tabs: index 3 kept from a dialog with
    // four tabs falls back to the input tab in one with two.
    const int tab = settings ? settings->m_iTriggerDlgTab : TAB_INPUT;
    pTabWidget->setCurrentIndex(tab >= 0 && tab < pTabWidget->count() ? tab : TAB_INPUT);
    if (settings && IsValidRect(settings->m_rcTriggerDlg))
        move(settings->m_rcTriggerDlg.topLeft());
}

// Returns a reference to the time tab's working copy, so it follows later edits and must not be
// used after the dialog is gone. Without a time tab, all dialogs share one default schedule.
const CTimeTrigger& CTriggerDlg::EditedTimeTrigger() const
{
    static const CTimeTrigger none;
    return pTimeTab ? pTimeTab->timeTrigger : none;
}

// The tab widget holds scrolling wrappers, not the tabs themselves. Unwrapping the page here lets
// callers compare the result with pInputTab and the other pointers.
QWidget* CTriggerDlg::CurrentTab() const
{
    return ScrolledPage(pTabWidget->currentWidget());
}

void CTriggerDlg::Remember()
{
    if (CDravikIniFile* settings = Settings()) {
        settings->m_iTriggerDlgTab = pTabWidget->currentIndex();
        // Where move() puts it back (the frame's corner), so the dialog does not creep by
        // its title bar from one opening to the next.
        settings->m_rcTriggerDlg = QRect(pos(), size());
    }
}

// Copies the dialog's own boxes first, then lets the tabs write their parts into the same binding.
// The time tab writes nothing, so its schedule has to be fetched through EditedTimeTrigger().
void CTriggerDlg::OnOk()
{
    pTrigger->bAutoRelease = pCheckAutoRelease->isChecked();
    pTrigger->bOnOff = !pCheckStartOnly->isChecked();
    if (CDravikIniFile* settings = Settings())
        settings->m_bTriggerDlgAutoClose = pCheckAutoClose->isChecked();
    pShortCutTab->Apply();
    pInputTab->Apply();
    if (pOutputTab)
        pOutputTab->Apply();
    if (pTimeTab)
        pTimeTab->Apply();
    Remember();
    accept();
}

void CTriggerDlg::OnCancel()
{
    Remember();
    reject();
}

// Closing the window by its frame does not pass through OnCancel(), so the tab and place are
// stored here before QDialog handles the close.
void CTriggerDlg::closeEvent(QCloseEvent* event)
{
    Remember();
    QDialog::closeEvent(event);
}

void CTriggerDlg::OnCheckMidiFeedBack(int state)
{
    if (pTrigger->bHasOutput && pOutputTab)
        pOutputTab->EnableMidi(state != Qt::Checked);
}

// Ends through OnOk(), so an event just learnt is stored in the binding, along with any other
// edits made so far.
void CTriggerDlg::AutoHide()
{
    if (pCheckAutoClose->isChecked())
        OnOk();
}

// Returns before AutoHide() when neither the input nor the output tab is in front, so an event
// that no tab took cannot close the dialog.
void CTriggerDlg::MidiEvent(int type, int channel, int number, int value)
{
    if (CurrentTab() == pInputTab)
        pInputTab->MidiEvent(type, channel, number, value);
    else if (pOutputTab && CurrentTab() == pOutputTab)
        pOutputTab->MidiEvent(type, channel, number, value);
    else
        return;
    AutoHide();
}

void CTriggerDlg::RS232Event(const QString& text)
{
    if (CurrentTab() == pInputTab)
        pInputTab->RS232Event(text);
    else if (pOutputTab && CurrentTab() == pOutputTab)
        pOutputTab->RS232Event(text);
    else
        return;
    AutoHide();
}

// DMX is learnt on the input tab alone, and only while the setting for DMX triggers is on.
void CTriggerDlg::DmxInEvent(int universe)
{
    if (!pIniFile || !pIniFile->bDmxInTriggers || CurrentTab() != pInputTab)
        return;
    // Only an input that gave a channel counts as learnt.
    if (pInputTab->DmxInEvent(universe))
        AutoHide();
}

void CTriggerDlg::CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact)
{
    if (CurrentTab() != pShortCutTab)
        return;
    pShortCutTab->CheckSaTriggers(button, remote, contact);
    AutoHide();
}

// Return, Enter and Escape are handled before the shortcut tab sees them, so they cannot be learnt
// as a binding's key. Other keys are dropped on the remaining tabs, as the base class is not
// called.
void CTriggerDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnOk();
        return;
    case Qt::Key_Escape:
        OnCancel();
        return;
    default:
        break;
    }
    if (CurrentTab() == pShortCutTab) {
        pShortCutTab->KeyPressEvent(event->text());
        AutoHide();
    }
}
