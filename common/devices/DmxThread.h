#ifndef DMXTHREAD_H
#define DMXTHREAD_H

#include "devices/DmxInputQueue.h"
#include "devices/DmxUniverseBuffer.h"
#include "links/ArtNetManager.h"
#include "frame/OBOem.h"

#include <QThread>

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

class CArtNetManager;
class CDeviceManager;
class CIniFile;
class COBDevice;
class IDeviceHost;
class IDmxRecordSink;

// What the output thread takes from the settings, copied over whole so that the thread never
// reads a value the options are rewriting.
struct CDmxSettings
{
    enum { NB_ART_IN_PORTS = 16, NB_RECORD_UNIVERSES = 128 };

    CDmxSettings();
    static CDmxSettings FromIni(const CIniFile& ini);

    int dmxMode = 0;              // "DmxMode": 0 interfaces, 1 Art-Net, 2 both
    bool saTriggers = false;      // "SaTriggers"
    // "ArtNetConfig"
    int artNetPeriod = 25;        // ms; below 26 every cycle
    bool artNetBroadcast = false;
    bool artNetSync = false;      // sync packets around each sequence step
    // "ArtInConfig"
    bool artNetIn = false;
    int artInNbPorts = 1;
    int artInUniverse[NB_ART_IN_PORTS];
    // "RecordConfig"
    int recordPeriod = 40;        // sample period, ms
    bool recordFade = false;      // step time as fade time, else as wait time
    bool recordWaitChange = false; // the first step waits for the first change of the input
    bool recordStopTime = false;
    int recordSeconds = 60;
    bool recordStopSteps = false;
    int recordSteps = 100;
    // Recording channel range per universe, 0-based, inclusive.
    int recordFirst[NB_RECORD_UNIVERSES];
    int recordLast[NB_RECORD_UNIVERSES];
};

// The DMX output thread: every 25 ms it writes the composed universes to the opened
// interfaces and to Art-Net, reads DMX input back, merges input into output where an
// interface is set to merge, asks interfaces for their stand-alone triggers, re-probes
// closed interfaces and records DMX input.
//
// Threads. The object lives on the GUI thread; run() and everything it calls run on the
// output thread. They share only:
// - the output universes, through GetOutputBuffer() (the composition writes and commits a
//   whole frame; the thread reads the newest one at the start of each cycle);
// - DMX input, stand-alone trigger bytes and recorded samples, which the thread queues with
//   a copy of their levels; DeliverInput() hands them over on the GUI thread (it is posted
//   there whenever something was queued), so the show's input universes, the main window's
//   trigger queues and the recorded scene are only touched on the GUI thread;
// - Art-Net input, queued the other way by OnArtDmxReceived;
// - the settings, copied over whole (SetSettings), and a few atomic flags.
// One cycle's work runs under a pass lock. Every GUI-thread operation that uses the device
// manager or the thread's own buffers takes it too, so DisableDmx returns only once the
// running pass has ended: no frame leaves after it, and the caller has the device manager
// to itself until RestoreDmx.
class CDmxThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int CycleMs = 25;
    static constexpr int TerminateWaitMs = 5000;
    static constexpr int ReopenPasses = 200;    // a closed interface is probed every 200 passes
    static constexpr int TriggerPasses = 8;     // stand-alone triggers are asked every 8th pass
    static constexpr int StepUnitMs = 40;       // recorded times are whole units of 40 ms
    static constexpr int UniverseSize = CDmxUniverseBuffer::UniverseSize;

    // `nbUniverses`: the show's universe count; every array here has one 512-byte universe
    // per show universe, zeroed.
    CDmxThread(eSoftwareType softwareKind, int nbUniverses, QObject* parent = nullptr);
    ~CDmxThread() override;

    // ---- Set-up (GUI thread, before the thread starts) ----
    void SetDeviceManager(CDeviceManager* manager) { m_devices = manager; }
    // The show's DMX-input universes, one 512-byte array per show universe; written only by
    // DeliverInput, on the GUI thread.
    void SetInputUniverses(unsigned char** universes) { m_showInput = universes; }
    // Keeps the manager and takes its artDmx signal.
    void SetArtNetManager(CArtNetManager* manager);
    // Art-Net universe count (cut to the show's), output and input allowed.
    void SetArtNetOptions(int universes, bool outputAllowed, bool inputAllowed);
    // Where recording puts its steps (the scenes code); none drops the samples.
    void SetRecordSink(IDmxRecordSink* sink) { m_recordSink = sink; }
    int GetNbUniverses() const { return m_nbUniverses; }
    // The universes Art-Net output covers (SetArtNetOptions, cut to the show's).
    int GetArtNetUniverses() const { return m_artNetUniverses; }
    // Art-Net output is allowed (SetArtNetOptions).
    bool IsArtNetOutputAllowed() const { return m_artNetOutAllowed.load(); }

    // The composition's side of the output hand-over.
    CDmxUniverseBuffer& GetOutputBuffer() { return m_output; }

    // ---- Settings (GUI thread; taken by the next cycle) ----
    void SetSettings(const CDmxSettings& settings);
    CDmxSettings GetSettings() const;
    // Takes the settings from pIniFile when there is one; EnableDmx, RestoreDmx and
    // StartRecording do it themselves, the options call it when they change.
    void UpdateSettings();
    // The output thread's milliseconds towards the next Art-Net send (read while the
    // thread does not run); a cycle that finds a new period counts from 0.
    int GetArtNetPeriodSum() const { return m_artNetPeriodSum; }
    // The main window's edit mode: no stand-alone trigger asks while it is on.
    void SetEditMode(bool on) { m_editMode = on; }

    // ---- Output state (GUI thread) ----
    // While paused only notes that output is wanted; otherwise switches DMX input on at
    // every open interface and enables output.
    void EnableDmx();
    // Disables output and pauses, waits for a running pass to end, then switches DMX input
    // off and flushes the buffers of `device` (every open interface when null).
    void DisableDmx(COBDevice* device = nullptr);
    // DMX input on again for `device` (every open interface when null); ends the pause and
    // enables output when it is wanted.
    void RestoreDmx(COBDevice* device = nullptr);
    // Art-Net output on once the Art-Net manager knows a node; enables output if not wanted.
    void EnableArtNet();
    // Sets the stop flag and waits for the thread to end, keeping the calling thread's events
    // running while a pass runs (it may wait for a reply that arrives through them). The thread is never
    // killed; one still running after 5000 ms of the program clock is reported once with
    // "DMX thread deadlock detected!!!" on the debug output, and waited for.
    void Terminate();

    bool IsOutputEnabled() const { return m_outputEnabled; }
    bool IsOutputWanted() const { return m_outputWanted; }
    bool IsPaused() const { return m_paused; }
    bool IsArtNetOn() const { return m_artNetOn; }

    // ---- Recording (GUI thread) ----
    void StartRecording();
    void StopRecording();
    bool IsRecording() const { return m_recording; }
    // Milliseconds recorded so far (from the first change with automatic start).
    int GetRecordingTime() const { return m_recordTime.load(std::memory_order_relaxed); }

    // GUI thread: copies the queued DMX input into the show's input universes and hands the
    // universes to the main window (CheckDmxTriggers), passes on queued stand-alone trigger
    // bytes (CheckSaTriggers) and the recorded samples (to the record sink), in order.
    void DeliverInput();

    // ---- The cycle (output thread, or any thread while the thread is not running) ----
    // One turn of the loop without its pacing; run() calls it every 25 ms with the
    // milliseconds the previous cycle took (0 for the first).
    void Cycle(int elapsedMs);
    quint64 GetCycleCount() const { return m_cycles; }

    // One pass over the interfaces, and its parts.
    void WriteDeviceDmxLevels();
    void WriteDeviceDmxLevels(COBDevice* device, bool askTriggers);
    void ReadDeviceDmxLevels(COBDevice* device, bool& triggersOut);
    // The first `count` output levels of `outUniverse` become the input levels of
    // `inUniverse` where those are higher; emits mergeInOut. Nothing while recording.
    void MergeDmxInput(int inUniverse, int outUniverse, int count);
    void WriteArtNetDmxLevels(int elapsedMs);
    void RecordDeviceDmxLevels(int elapsedMs);

    // The thread's own copy of a universe's DMX input (output thread).
    const unsigned char* GetInputUniverse(int universe) const;

    // GUI thread: the first `count` levels of a universe as last sent (input merged in),
    // copied under the pass lock so no pass writes them meanwhile. False for a universe
    // outside the show.
    bool CopySentUniverse(int universe, unsigned char* out, int count);

public slots:
    // GUI thread: DMX input received by the Art-Net manager on input port `iPort`.
    void OnArtDmxReceived(int iPort, int nChan);

signals:
    // A universe's output got merged input (emitted on the output thread).
    void mergeInOut(int iUniverse);

protected:
    void run() override;

private:
    struct RecordEvent
    {
        enum Kind { NewStep, AddLevels, ExtendWait, Stopped, Time } kind;
        int fade = 0;
        int wait = 0;
        int universe = -1;
        std::array<unsigned char, 512> levels{};
    };
    struct SaTriggers
    {
        bool polledInput;
        unsigned char bytes[3];
    };

    bool IsValidUniverse(int universe) const { return universe >= 0 && universe < m_nbUniverses; }
    unsigned char* Input(int universe);
    unsigned char* RecordCopy(int universe);
    IDeviceHost& Host();
    // Terminate(), with the calling thread's events kept running or not (the destructor).
    void StopAndWait(bool keepEvents);
    // Takes the pass lock; on the GUI thread it keeps events running while it waits, since
    // a pass may be waiting for a reply that arrives through them. Recursive: a device
    // transfer made under it processes events too, which may pause the output again.
    std::unique_lock<std::recursive_mutex> AcquirePass();
    // `device`, or every interface, when open.
    QList<COBDevice*> OpenDevices(COBDevice* device) const;
    QList<COBDevice*> ListedDevices() const;
    bool IsListed(COBDevice* device) const;

    // Output thread: the DMX input of a universe goes to the main window.
    void HandOn(int universe);
    void QueueSaTriggers(const COBDevice* device);
    void PostDelivery();
    void TakeArtNetInput();

    // Recording (under the pass lock).
    void BeginRecording();
    void EndRecording();
    // The universes recorded: the Art-Net input ports in use when Art-Net input is on,
    // else every input port of the interfaces (only open ones with `openOnly`).
    QList<int> RecordSources(bool openOnly) const;
    // Compares the input with its record copy over the recording range; a change is
    // recorded (into the step of this sample when `stepTaken`) and gives true.
    bool AddRecordedLevels(int universe, int elapsedMs, bool stepTaken);
    // Records the universe into the last step (`intoLastStep`) or into a new step of
    // max(elapsed, 40) ms as fade or wait time.
    void AddRecordedStep(bool intoLastStep, int universe, int elapsedMs);
    void QueueRecordEvent(RecordEvent::Kind kind, int fade, int wait, int universe);

    const eSoftwareType m_softwareKind;
    const int m_nbUniverses;
    CDeviceManager* m_devices = nullptr;
    CArtNetManager* m_artNet = nullptr;
    IDmxRecordSink* m_recordSink = nullptr;
    unsigned char** m_showInput = nullptr;

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_outputEnabled{false};
    std::atomic<bool> m_outputWanted{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_artNetOn{false};
    std::atomic<bool> m_editMode{false};
    std::atomic<bool> m_recording{false};
    std::atomic<bool> m_deliveryPosted{false};
    std::atomic<int> m_artNetUniverses{0};
    std::atomic<bool> m_artNetOutAllowed{false};
    std::atomic<bool> m_artNetInAllowed{true};
    std::atomic<quint64> m_cycles{0};
    // A pass with output on is running (its transfers may wait for the GUI thread's events).
    std::atomic<bool> m_inPass{false};

    mutable std::mutex m_settingsLock;
    CDmxSettings m_settings;       // GUI side, under m_settingsLock
    CDmxSettings m_cycleSettings;  // the cycle's copy

    std::recursive_mutex m_passLock;

    // Hand-overs.
    CDmxUniverseBuffer m_output;
    CDmxInputQueue m_toGui;        // input universes for the DMX-input triggers
    CDmxInputQueue m_artNetInput;  // Art-Net input for the thread
    CHandOverList<SaTriggers> m_saTriggers;
    CHandOverList<RecordEvent> m_recordEvents;

    // The thread's own (under the pass lock).
    std::vector<unsigned char> m_input;        // DMX input, one universe per show universe
    std::vector<unsigned char> m_recordCopies; // the input as last recorded
    int m_artNetPeriodSum = 0;
    std::vector<SArtNetTarget> m_artNetTargets;  // reserved for the largest node list
    bool m_wifiToggle = false;
    int m_triggerCounter = 0;
    bool m_recordStarted = false;
    bool m_hasRecordedStep = false;
    // Written by the output thread, read by the record dialog's time display.
    std::atomic<int> m_recordTime{0};
    int m_sampleSum = 0;
    int m_recordedSteps = 0;       // steps of the recorded scene, those before recording too
};

#endif
