#ifndef TRIGGERDLG_H
#define TRIGGERDLG_H

#include "mainwindow/TriggerInput.h"
#include "widgets/LearnDialog.h"

class COBTrigger;
class CShortCutTab;
class CTimeTriggerTab;
class CTriggerInputTab;
class CTriggerOutputTab;
class QCheckBox;
class QTabWidget;

// The modal editor of one binding: its key and stand-alone inputs, its MIDI, serial and
// DMX inputs, its feedback and its schedule, each on a tab, learnt from the input events
// the main window passes on while the dialog runs.
class CTriggerDlg : public CLearnDialog, public ITriggerDlg
{
    Q_OBJECT

public:
    enum { TAB_SHORTCUTS = 0, TAB_INPUT = 1 };

    CTriggerDlg(COBTrigger* pTrigger, QWidget* parent);

    // ITriggerDlg
    QDialog* Dialog() override { return this; }
    const CTimeTrigger& EditedTimeTrigger() const override;
    void MidiEvent(int type, int channel, int number, int value) override;
    void DmxInEvent(int universe) override;
    void RS232Event(const QString& text) override;
    void CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact) override;

    // OK when the auto-close box is checked.
    void AutoHide();

    COBTrigger* pTrigger;
    QTabWidget* pTabWidget;
    CShortCutTab* pShortCutTab;
    CTriggerInputTab* pInputTab;
    CTriggerOutputTab* pOutputTab = nullptr;
    CTimeTriggerTab* pTimeTab = nullptr;
    QCheckBox* pCheckAutoRelease;
    QCheckBox* pCheckStartOnly;
    QCheckBox* pCheckAutoClose;

public slots:
    void OnCheckMidiFeedBack(int state);

protected:
    // The check boxes, the auto-close setting and every tab's edits.
    void Apply() override;
    // A key on the shortcut tab is learnt as the binding's key.
    void OtherKey(const QString& text) override;
    // The tab and place the next dialog opens at.
    void Remember() override;

private:
    QWidget* CurrentTab() const;
};

#endif
