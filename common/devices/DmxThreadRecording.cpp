/*
 * Turns live DMX input into a stream of queued events from which a scene's steps are built.
 * Starting a recording primes a copy of each source universe; after that, each sample is compared
 * with its copy, and a difference is queued as a new step or as levels added to the step just
 * made. Starting and stopping take the pass lock, so neither can fall in the middle of a sample. A
 * configured time or step limit ends the recording from within sampling.
 */
#include "devices/DmxThread.h"

#include "devices/DeviceManager.h"
#include "devices/DmxRecordSink.h"

#include <algorithm>
#include <cstring>

// Recording DMX input into a scene. The thread compares the input with what it recorded last
// and queues what changed as samples; the steps are built from them on the GUI thread
// (DeliverInput -> IDmxRecordSink).

namespace
{
enum { ROLE_INPUT = 1 };
}

void CDmxThread::StartRecording()
{
    if (m_recording)
        return;
    UpdateSettings();
    const auto pass = AcquirePass();
    {
        // The cycle's copy may predate UpdateSettings, and BeginRecording reads only that copy, so
        // it is refreshed here under both locks.
        std::lock_guard<std::mutex> lock(m_settingsLock);
        m_cycleSettings = m_settings;
    }
    BeginRecording();
}

void CDmxThread::StopRecording()
{
    const auto pass = AcquirePass();
    if (m_recording)
        EndRecording();
}

void CDmxThread::BeginRecording()
{
    m_hasRecordedStep = false;
    std::fill(m_recordCopies.begin(), m_recordCopies.end(), 0);
    for (COBDevice* device : OpenDevices(nullptr))
        if (device->nRoleA == ROLE_INPUT || device->nRoleB == ROLE_INPUT)
            m_devices->FlushBuffers(device);
    m_recordedSteps = m_recordSink ? m_recordSink->GetStepCount() : 0;

    const QList<int> sources = RecordSources(false);
    // Priming the copies makes the present input the baseline: when waiting for a change, only a
    // later difference starts the recording. Closed interfaces are included, so one that opens
    // later is not compared with zeros.
    for (int universe : sources)
        std::memcpy(RecordCopy(universe), Input(universe), UniverseSize);
    // Orbena's recording always starts with the first input it records.
    m_recordStarted = m_softwareKind != SOFT_ORBENA && !m_cycleSettings.recordWaitChange;
    if (m_recordStarted) {
        // One first step holding every source universe, with a 40 ms fade.
        for (int universe : sources) {
            if (m_hasRecordedStep) {
                AddRecordedStep(true, universe, 0);
                continue;
            }
            QueueRecordEvent(RecordEvent::NewStep, StepUnitMs, 0, universe);
            m_hasRecordedStep = true;
            ++m_recordedSteps;
        }
    }
    m_recordTime = 0;
    m_sampleSum = 0;
    m_recording = true;
}

void CDmxThread::EndRecording()
{
    m_recording = false;
    QueueRecordEvent(RecordEvent::Stopped, 0, 0, -1);
}

QList<int> CDmxThread::RecordSources(bool openOnly) const
{
    QList<int> sources;
    auto add = [&](int universe) {
        if (IsValidUniverse(universe) && !sources.contains(universe))
            sources.append(universe);
    };
    if (m_cycleSettings.artNetIn) {
        // The clamp keeps the index inside the 16-entry port array.
        const int ports = std::clamp(m_cycleSettings.artInNbPorts, 0, int(CDmxSettings::NB_ART_IN_PORTS));
        for (int p = 0; p < ports; ++p)
            add(m_cycleSettings.artInUniverse[p]);
        return sources;
    }
    for (COBDevice* device : ListedDevices()) {
        if (openOnly && !device->IsOpen())
            continue;
        if (device->nRoleA == ROLE_INPUT)
            add(device->iUniverseA);
        if (device->nRoleB == ROLE_INPUT)
            add(device->iUniverseB);
    }
    return sources;
}

void CDmxThread::RecordDeviceDmxLevels(int elapsedMs)
{
    int stepTime = 0;
    if (m_recordStarted) {
        m_recordTime += elapsedMs;
        m_sampleSum += elapsedMs;
        if (m_softwareKind == SOFT_ORBENA)
            QueueRecordEvent(RecordEvent::Time, 0, m_recordTime, -1);
        if (m_sampleSum < m_cycleSettings.recordPeriod)
            return;
        // Step times are whole 40 ms units and the remainder is carried over, so rounding does not
        // accumulate. With a period of 100 and 25 ms cycles, the fourth cycle reaches 100: the
        // step gets 80 and 20 stays for the next sample.
        stepTime = m_sampleSum / StepUnitMs * StepUnitMs;
        m_sampleSum %= StepUnitMs;
    }
    // One sample gives at most one new step, whatever the number of universes that changed,
    // and an unchanged sample lengthens the last step once.
    bool changed = false;
    // The call stands left of ||, so every universe is compared and its copy updated even after an
    // earlier one has changed.
    for (int universe : RecordSources(true))
        changed = AddRecordedLevels(universe, stepTime, changed) || changed;
    if (changed)
        m_recordStarted = true;
    else if (m_hasRecordedStep && stepTime > 0)
        QueueRecordEvent(RecordEvent::ExtendWait, 0, stepTime, -1);

    if (m_cycleSettings.recordStopTime) {
        // With the time limit on, the step limit is not consulted.
        if (m_recordTime >= m_cycleSettings.recordSeconds * 1000)
            EndRecording();
    } else if (m_cycleSettings.recordStopSteps && m_recordedSteps >= m_cycleSettings.recordSteps) {
        EndRecording();
    }
}

bool CDmxThread::AddRecordedLevels(int universe, int elapsedMs, bool stepTaken)
{
    int first = 0;
    int last = UniverseSize - 1;
    if (universe < CDmxSettings::NB_RECORD_UNIVERSES) {
        first = std::max(m_cycleSettings.recordFirst[universe], 0);
        last = std::min(m_cycleSettings.recordLast[universe], int(UniverseSize) - 1);
    }
    // An empty range, first above last, leaves the universe out of change detection.
    if (first > last)
        return false;
    const unsigned char* input = Input(universe);
    unsigned char* copy = RecordCopy(universe);
    if (std::memcmp(input + first, copy + first, size_t(last - first + 1)) == 0)
        return false;
    // The range only decides whether something changed; the whole universe is copied, matching the
    // full set of levels queued with the event.
    std::memcpy(copy, input, UniverseSize);
    AddRecordedStep(stepTaken, universe, elapsedMs);
    return true;
}

void CDmxThread::AddRecordedStep(bool intoLastStep, int universe, int elapsedMs)
{
    if (intoLastStep && m_hasRecordedStep) {
        QueueRecordEvent(RecordEvent::AddLevels, 0, 0, universe);
        return;
    }
    // A change found while still waiting arrives with 0 ms and gets the 40 ms minimum.
    const int time = std::max(elapsedMs, int(StepUnitMs));
    const bool fade = m_cycleSettings.recordFade;
    QueueRecordEvent(RecordEvent::NewStep, fade ? time : 0, fade ? 0 : time, universe);
    m_hasRecordedStep = true;
    ++m_recordedSteps;
}

void CDmxThread::QueueRecordEvent(RecordEvent::Kind kind, int fade, int wait, int universe)
{
    RecordEvent event;
    event.kind = kind;
    event.fade = fade;
    event.wait = wait;
    event.universe = universe;
    // Levels are captured now because later cycles may overwrite the input before delivery; events
    // with universe -1 keep zeros.
    if (IsValidUniverse(universe))
        std::memcpy(event.levels.data(), Input(universe), UniverseSize);
    m_recordEvents.Push(event);
    PostDelivery();
}
