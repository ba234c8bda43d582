#ifndef PRESETHOSTKIT_H
#define PRESETHOSTKIT_H

#include <gtest/gtest.h>

#include <QList>

#include "frame/OBTrigger.h"
#include "support/windows/HostKit.h"

// The main window as the controls see it: the user lock, the trigger editor (accepting or
// not, and binding MIDI when it accepts), the scaled echoes and the modified flag.
class CPresetHost : public CLockHost
{
public:
    using IMainWndHost::TriggerOut;
    void TriggerOut(COBTrigger& trigger, int value, int low, int high) override
    {
        echoes.append(value);
        echoed.append(&trigger);
        EXPECT_EQ(0, low);
        EXPECT_EQ(255, high);
    }
    bool EditTrigger(COBTrigger& trigger, QWidget*) override
    {
        edited.append(&trigger);
        if (accept)
            trigger.midiTrigger.eType = MIDI_CMD_NOTE;
        return accept;
    }
    void SetTriggersModified() override { modified = true; }
    void SetModified() override { docModified = true; }

    QList<int> echoes;
    QList<const COBTrigger*> echoed;  // the record of each echo
    QList<COBTrigger*> edited;
    bool accept = true;
    bool modified = false;     // the triggers
    bool docModified = false;  // the show
};

#endif
