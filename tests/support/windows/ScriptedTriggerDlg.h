#ifndef SCRIPTEDTRIGGERDLG_H
#define SCRIPTEDTRIGGERDLG_H

#include <QDialog>
#include <QTimer>

#include <functional>

#include "frame/OBTrigger.h"
#include "frame/TimeTrigger.h"
#include "mainwindow/TriggerInput.h"

// A trigger dialog that, once shown, records which binding it was opened on, lets the test
// edit that binding and ends with OK or Cancel, as a user would.
class CScriptedTriggerDlg : public QDialog, public ITriggerDlg
{
public:
    struct SScript {
        QList<COBTrigger*> opened;
        std::function<void(COBTrigger&)> edit;
        bool accept = false;
    };

    CScriptedTriggerDlg(COBTrigger& trigger, QWidget* parent, SScript& script)
        : QDialog(parent), m_trigger(trigger), m_script(script)
    {
    }
    QDialog* Dialog() override { return this; }
    const CTimeTrigger& EditedTimeTrigger() const override { return m_time; }
    void DmxInEvent(int) override {}
    void CheckSaTriggers(unsigned char, unsigned char, unsigned char) override {}
    void MidiEvent(int, int, int, int) override {}
    void RS232Event(const QString&) override {}

    // The factory a main window takes (DravikWindowTest::triggerDlgFactory).
    static TriggerDlgFactory Factory(SScript& script)
    {
        return [&script](COBTrigger& trigger, QWidget* parent) -> ITriggerDlg* {
            return new CScriptedTriggerDlg(trigger, parent, script);
        };
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        QTimer::singleShot(0, this, [this]() {
            m_script.opened << &m_trigger;
            if (m_script.edit)
                m_script.edit(m_trigger);
            done(m_script.accept ? Accepted : Rejected);
        });
    }

private:
    COBTrigger& m_trigger;
    SScript& m_script;
    CTimeTrigger m_time;
};

#endif
