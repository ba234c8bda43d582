#ifndef RECORDINGTRIGGERHOST_H
#define RECORDINGTRIGGERHOST_H

// A main-window host installed as `pMainWndHost` for its lifetime that records what a
// window asks of its bindings: learn presses ("learn <name>", taken while `learn` is set)
// and feedback ("out <name> <state>", "out <name> <value> <low>..<high>"), the bindings
// named by the test; and counts the modified flag. `editTrigger`, when set, answers the
// trigger dialog (`EditTrigger`) as a user would: it changes the binding and accepts or not.

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"

class CRecordingTriggerHost : public IMainWndHost
{
public:
    CRecordingTriggerHost() : m_old(pMainWndHost) { pMainWndHost = this; }
    ~CRecordingTriggerHost() override { pMainWndHost = m_old; }
    CRecordingTriggerHost(const CRecordingTriggerHost&) = delete;
    CRecordingTriggerHost& operator=(const CRecordingTriggerHost&) = delete;

    void NameTrigger(const COBTrigger& trigger, const char* name) { m_names[&trigger] = name; }
    QString Name(const COBTrigger& trigger) const
    {
        const auto it = m_names.find(&trigger);
        return it == m_names.end() ? QStringLiteral("?") : QString::fromLatin1(it->second);
    }

    bool SetTrigger(COBTrigger& trigger) override
    {
        if (!learn)
            return false;
        log << "learn " + Name(trigger);
        return true;
    }
    void SetModified() override { ++modified; }
    bool EditTrigger(COBTrigger& trigger, QWidget*) override
    {
        ++edits;
        return editTrigger && editTrigger(trigger);
    }
    void SetTriggersModified() override { ++triggersModified; }
    void TriggerOut(COBTrigger& trigger, bool on) override { log << QStringLiteral("out %1 %2").arg(Name(trigger)).arg(on); }
    void TriggerOut(COBTrigger& trigger, int value, int low, int high) override
    {
        log << QStringLiteral("out %1 %2 %3..%4").arg(Name(trigger)).arg(value).arg(low).arg(high);
    }

    // Takes what was recorded.
    QStringList Take()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }

    QStringList log;
    bool learn = false;
    int modified = 0;
    std::function<bool(COBTrigger&)> editTrigger;
    int edits = 0;
    int triggersModified = 0;

private:
    IMainWndHost* m_old;
    std::map<const COBTrigger*, const char*> m_names;
};

#endif
