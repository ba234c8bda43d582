#ifndef DMXRECORDSINK_H
#define DMXRECORDSINK_H

// Where DMX recording puts what it records: the scene being recorded. The output thread only
// takes snapshots of the input; these calls come on the GUI thread, in the order the
// snapshots were taken, so the scene is only ever changed there.
class IDmxRecordSink
{
public:
    virtual ~IDmxRecordSink() = default;
    // Steps the recorded scene holds when recording starts (a step limit counts them).
    virtual int GetStepCount() const = 0;
    // Appends a step with these times (ms) whose levels are recorded from `levels`: the
    // input of `universe` (512 levels) when the sample was taken.
    virtual void AddStep(int fade, int wait, int universe, const unsigned char* levels) = 0;
    // The step appended last also records `levels` of `universe`.
    virtual void AddLevels(int universe, const unsigned char* levels) = 0;
    // The step appended last waits `ms` longer.
    virtual void ExtendWait(int ms) = 0;
    // Recording has ended, stopped by the program or by its time or step limit.
    virtual void RecordingStopped() {}
    // Orbena's recording display: the time recorded since the first input, in ms.
    virtual void RecordingTime(int ms) {}
};

#endif
