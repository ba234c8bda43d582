#include "devices/DmxThread.h"

#include "devices/CyclePacer.h"

#include "links/ArtNetManager.h"
#include "devices/DeviceManager.h"
#include "devices/DmxRecordSink.h"
#include "frame/IniFile.h"
#include "frame/OBClock.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cstring>

namespace
{
enum { ROLE_INPUT = 1, ROLE_OUTPUT = 2 };
enum { PORT_A = 0, PORT_B = 1 };

// How often a GUI-thread operation looks whether the running pass has ended.
constexpr qint64 PassPollUs = 500;

// Periods below this send Art-Net on every cycle.
constexpr int MinArtNetPeriodMs = 26;

IDeviceHost& NullHost()
{
    static IDeviceHost host;
    return host;
}
} // namespace

// ---- Settings ----

CDmxSettings::CDmxSettings()
{
    for (int i = 0; i < NB_ART_IN_PORTS; ++i)
        artInUniverse[i] = i;
    for (int u = 0; u < NB_RECORD_UNIVERSES; ++u) {
        recordFirst[u] = 0;
        recordLast[u] = CDmxThread::UniverseSize - 1;
    }
}

CDmxSettings CDmxSettings::FromIni(const CIniFile& ini)
{
    CDmxSettings s;
    s.dmxMode = ini.m_iDmxMode;
    s.saTriggers = ini.bSaTriggers != 0;
    s.artNetPeriod = ini.m_iArtNetPeriod;
    s.artNetBroadcast = ini.m_bArtNetBroadcast;
    s.artNetSync = ini.m_bManufacturerFrames;
    s.artNetIn = ini.m_bArtNetIn;
    s.artInNbPorts = ini.m_iArtInNbPorts;
    std::copy_n(ini.m_aArtInUniverse, int(NB_ART_IN_PORTS), s.artInUniverse);
    s.recordPeriod = ini.m_iRecordPeriod;
    s.recordFade = ini.m_bRecordFade;
    s.recordWaitChange = ini.m_bRecordAutoStart;
    s.recordStopTime = ini.m_bRecordStopTime;
    s.recordSeconds = ini.m_iRecordSeconds;
    s.recordStopSteps = ini.m_bRecordStopSteps;
    s.recordSteps = ini.m_iRecordSteps;
    std::copy_n(ini.m_iRecordFirst, int(NB_RECORD_UNIVERSES), s.recordFirst);
    std::copy_n(ini.m_iRecordLast, int(NB_RECORD_UNIVERSES), s.recordLast);
    return s;
}

// ---- Construction ----

CDmxThread::CDmxThread(eSoftwareType softwareKind, int nbUniverses, QObject* parent)
    : QThread(parent)
    , m_softwareKind(softwareKind)
    , m_nbUniverses(std::max(nbUniverses, 0))
    , m_output(m_nbUniverses)
    , m_input(size_t(m_nbUniverses) * UniverseSize, 0)
    , m_recordCopies(size_t(m_nbUniverses) * UniverseSize, 0)
{
    // No allocation in the output cycle: room for every port of the largest node list.
    m_artNetTargets.reserve(size_t(ARTNET_MAX_NODES) * ARTNET_MAX_REPLY_PORTS);
}

CDmxThread::~CDmxThread()
{
    // No events here: one queued for this thread's hand-over would reach a half-destroyed
    // object. The windows stop the thread with Terminate() before they delete it.
    StopAndWait(false);
}

void CDmxThread::SetArtNetManager(CArtNetManager* manager)
{
    if (m_artNet)
        disconnect(m_artNet, &CArtNetManager::artDmx, this, &CDmxThread::OnArtDmxReceived);
    m_artNet = manager;
    if (m_artNet)
        connect(m_artNet, &CArtNetManager::artDmx, this, &CDmxThread::OnArtDmxReceived);
}

void CDmxThread::SetArtNetOptions(int universes, bool outputAllowed, bool inputAllowed)
{
    m_artNetUniverses = std::clamp(universes, 0, m_nbUniverses);
    m_artNetOutAllowed = outputAllowed;
    m_artNetInAllowed = inputAllowed;
}

void CDmxThread::SetSettings(const CDmxSettings& settings)
{
    std::lock_guard<std::mutex> lock(m_settingsLock);
    m_settings = settings;
}

CDmxSettings CDmxThread::GetSettings() const
{
    std::lock_guard<std::mutex> lock(m_settingsLock);
    return m_settings;
}

void CDmxThread::UpdateSettings()
{
    if (pIniFile)
        SetSettings(CDmxSettings::FromIni(*pIniFile));
}

unsigned char* CDmxThread::Input(int universe)
{
    return m_input.data() + size_t(universe) * UniverseSize;
}

unsigned char* CDmxThread::RecordCopy(int universe)
{
    return m_recordCopies.data() + size_t(universe) * UniverseSize;
}

const unsigned char* CDmxThread::GetInputUniverse(int universe) const
{
    return IsValidUniverse(universe) ? m_input.data() + size_t(universe) * UniverseSize : nullptr;
}

IDeviceHost& CDmxThread::Host()
{
    return m_devices ? m_devices->Host() : NullHost();
}

// ---- Pass lock and interface lists ----

std::unique_lock<std::recursive_mutex> CDmxThread::AcquirePass()
{
    std::unique_lock<std::recursive_mutex> lock(m_passLock, std::defer_lock);
    const bool gui = QThread::currentThread() == thread() && QCoreApplication::instance();
    while (!lock.try_lock()) {
        if (gui)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        OBClock().SleepUs(PassPollUs);
    }
    return lock;
}

QList<COBDevice*> CDmxThread::ListedDevices() const
{
    if (!m_devices)
        return {};
    std::lock_guard<std::recursive_mutex> lock(m_devices->GetListLock());
    QList<COBDevice*> devices = m_devices->GetDevices();
    devices.detach();
    return devices;
}

bool CDmxThread::IsListed(COBDevice* device) const
{
    std::lock_guard<std::recursive_mutex> lock(m_devices->GetListLock());
    return m_devices->GetDevices().contains(device);
}

QList<COBDevice*> CDmxThread::OpenDevices(COBDevice* device) const
{
    QList<COBDevice*> open;
    if (!m_devices)
        return open;
    for (COBDevice* d : ListedDevices())
        if ((!device || d == device) && d->IsOpen())
            open.append(d);
    return open;
}

// ---- Output state ----

void CDmxThread::EnableDmx()
{
    UpdateSettings();
    if (m_paused) {
        m_outputWanted = true;
        return;
    }
    const auto pass = AcquirePass();
    for (COBDevice* device : OpenDevices(nullptr))
        m_devices->RestoreDmxIn(device);
    m_outputWanted = true;
    // A pause may have begun from an event processed during those transfers.
    m_outputEnabled = !m_paused;
}

void CDmxThread::DisableDmx(COBDevice* device)
{
    m_outputEnabled = false;
    m_paused = true;
    // Once the lock is ours the running pass has ended, and no later one writes.
    const auto pass = AcquirePass();
    for (COBDevice* d : OpenDevices(device)) {
        m_devices->DisableDmxIn(d);
        m_devices->FlushBuffers(d);
    }
}

void CDmxThread::RestoreDmx(COBDevice* device)
{
    UpdateSettings();
    const auto pass = AcquirePass();
    for (COBDevice* d : OpenDevices(device))
        m_devices->RestoreDmxIn(d);
    m_paused = false;
    m_outputEnabled = m_outputWanted.load();
}

void CDmxThread::EnableArtNet()
{
    if (!m_artNetOn && m_artNet && m_artNet->GetNbNodes() > 0)
        m_artNetOn = true;
    if (!m_outputWanted)
        EnableDmx();
}

void CDmxThread::Terminate()
{
    StopAndWait(true);
}

void CDmxThread::StopAndWait(bool keepEvents)
{
    if (!isRunning())
        return;
    m_stop = true;
    // A pass can be waiting for a reply that reaches it through this thread's events (a
    // network interface's answer is read by the GUI thread's socket): they keep running
    // while it runs, as they do while the pass lock is waited for, or the pass would wait
    // out its whole reply time-out. The thread is never killed: a thread ended in the middle
    // of a pass leaves the device manager's locks held and the process unable to end cleanly,
    // and every wait of a pass is bounded, so a thread slow to stop (a loaded machine) still
    // ends. Past the budget, counted on the program clock, it is only said.
    const bool gui = keepEvents && QThread::currentThread() == thread() && QCoreApplication::instance();
    const qint64 start = OBClock().NowMs();
    bool said = false;
    for (;;) {
        // Only while a pass runs: between passes the thread sees the stop flag within a cycle,
        // and a stop after DisableDmx (the windows' close) runs no event at all.
        if (gui && m_inPass)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (wait(gui ? 1 : 20))
            break;
        if (!said && OBClock().NowMs() - start >= TerminateWaitMs) {
            qDebug() << "DMX thread deadlock detected!!!";
            said = true;
        }
    }
    // Cleared once the thread has ended, so that a stop asked just after start() is kept.
    m_stop = false;
}

// ---- The loop ----

void CDmxThread::run()
{
    qint64 cycleStart = OBClock().NowUs();
    CCyclePacer pacer(qint64(CycleMs) * 1000, cycleStart);
    int elapsedMs = 0;
    while (!m_stop) {
        Cycle(elapsedMs);
        // The wake-up is always ahead, so the thread always yields between cycles: a cycle
        // longer than the period never keeps the GUI thread from the locks it shares.
        const qint64 now = OBClock().NowUs();
        OBClock().SleepUs(pacer.NextWakeUs(now) - now);
        const qint64 woke = OBClock().NowUs();
        elapsedMs = int((woke - cycleStart + 500) / 1000);
        cycleStart = woke;
    }
}

void CDmxThread::Cycle(int elapsedMs)
{
    {
        std::lock_guard<std::recursive_mutex> pass(m_passLock);
        if (m_outputEnabled) {
            m_inPass = true;
            const int lastPeriod = m_cycleSettings.artNetPeriod;
            {
                std::lock_guard<std::mutex> lock(m_settingsLock);
                m_cycleSettings = m_settings;
            }
            // A new period takes effect whole, whoever set it.
            if (m_cycleSettings.artNetPeriod != lastPeriod)
                m_artNetPeriodSum = 0;
            m_output.ReadFrame();
            TakeArtNetInput();
            if (!m_artNetOn) {
                WriteDeviceDmxLevels();
            } else {
                switch (m_cycleSettings.dmxMode) {
                case 0:
                    WriteDeviceDmxLevels();
                    break;
                case 1:
                    WriteArtNetDmxLevels(elapsedMs);
                    break;
                case 2:
                    WriteDeviceDmxLevels();
                    WriteArtNetDmxLevels(elapsedMs);
                    break;
                default:
                    break;
                }
            }
            if (m_recording)
                RecordDeviceDmxLevels(elapsedMs);
            m_inPass = false;
        }
    }
    ++m_cycles;
}

// ---- Hand-overs ----

void CDmxThread::PostDelivery()
{
    if (m_deliveryPosted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_deliveryPosted = false;
            DeliverInput();
        },
        Qt::QueuedConnection);
}

void CDmxThread::HandOn(int universe)
{
    if (!IsValidUniverse(universe))
        return;
    m_toGui.Push(universe, Input(universe), UniverseSize);
    PostDelivery();
}

void CDmxThread::QueueSaTriggers(const COBDevice* device)
{
    SaTriggers triggers{device->bPolledInput, {}};
    std::memcpy(triggers.bytes, m_devices->ucSaTriggers, sizeof triggers.bytes);
    m_saTriggers.Push(triggers);
    PostDelivery();
}

void CDmxThread::TakeArtNetInput()
{
    const std::vector<SDmxInputUniverse> received = m_artNetInput.Take();
    for (const SDmxInputUniverse& in : received) {
        if (!IsValidUniverse(in.universe))
            continue;
        std::memcpy(Input(in.universe), in.levels, size_t(in.count));
        // While recording the input is recorded instead of triggering.
        if (!m_recording)
            HandOn(in.universe);
    }
}

void CDmxThread::OnArtDmxReceived(int iPort, int nChan)
{
    if (!m_artNetInAllowed || !m_artNet || iPort < 0 || iPort >= CDmxSettings::NB_ART_IN_PORTS)
        return;
    int universe = -1;
    {
        std::lock_guard<std::mutex> lock(m_settingsLock);
        if (!m_settings.artNetIn)
            return;
        universe = m_settings.artInUniverse[iPort];
    }
    if (IsValidUniverse(universe))
        m_artNetInput.Push(universe, m_artNet->GetDmxInput(), nChan);
}

void CDmxThread::DeliverInput()
{
    for (const SDmxInputUniverse& in : m_toGui.Take()) {
        if (!IsValidUniverse(in.universe))
            continue;
        if (m_showInput && m_showInput[in.universe])
            std::memcpy(m_showInput[in.universe], in.levels, size_t(in.count));
        Host().CheckDmxTriggers(in.universe);
    }
    for (const SaTriggers& triggers : m_saTriggers.Take())
        Host().CheckSaTriggers(triggers.polledInput, triggers.bytes);
    for (const RecordEvent& event : m_recordEvents.Take()) {
        if (!m_recordSink)
            continue;
        switch (event.kind) {
        case RecordEvent::NewStep:
            m_recordSink->AddStep(event.fade, event.wait, event.universe, event.levels.data());
            break;
        case RecordEvent::AddLevels:
            m_recordSink->AddLevels(event.universe, event.levels.data());
            break;
        case RecordEvent::ExtendWait:
            m_recordSink->ExtendWait(event.wait);
            break;
        case RecordEvent::Time:
            m_recordSink->RecordingTime(event.wait);
            break;
        case RecordEvent::Stopped:
            m_recordSink->RecordingStopped();
            break;
        }
    }
}

// ---- Interfaces ----

void CDmxThread::WriteDeviceDmxLevels()
{
    m_wifiToggle = !m_wifiToggle;
    bool ask = false;
    if (!m_editMode && m_cycleSettings.saTriggers && ++m_triggerCounter >= TriggerPasses) {
        ask = true;
        m_triggerCounter = 0;
    }
    // A copy: an interface may leave the list during the pass (a re-probe that fails
    // identification, a Wi-Fi time-out, a "RESET" handled on the GUI thread). Records
    // taken out are skipped; those deleted were deleted by their own re-probe.
    for (COBDevice* device : ListedDevices()) {
        if (!IsListed(device))
            continue;
        if (device->eCom == DEVICE_WIFI && !m_wifiToggle)
            continue;
        WriteDeviceDmxLevels(device, ask);
    }
}

void CDmxThread::WriteDeviceDmxLevels(COBDevice* device, bool askTriggers)
{
    if (!m_devices || !device)
        return;
    if (!device->IsOpen()) {
        m_devices->OpenAgain(device, m_softwareKind, ReopenPasses);
        return;
    }
    const bool ask = askTriggers && device->bOnlineTriggers;
    const int a = device->iUniverseA;
    const int b = device->iUniverseB;
    bool triggers = false;

    if (device->bPolledInput) {
        if (IsValidUniverse(b)) {
            if (device->nRoleB == ROLE_INPUT) {
                m_devices->ReadDmxUniverse(device, PORT_B, Input(b));
                if (device->bMerge)
                    MergeDmxInput(b, a, std::min(device->nChannelsB, device->nChannels));
                else if (!m_recording)
                    HandOn(b);
            } else if (device->nRoleB == ROLE_OUTPUT) {
                m_devices->WriteDmxUniverse(device, PORT_B, false, m_output.GetReadUniverse(b));
            }
        }
        if (IsValidUniverse(a)) {
            if (device->nRoleA == ROLE_INPUT) {
                m_devices->ReadDmxUniverse(device, PORT_A, Input(a));
                if (!m_recording)
                    HandOn(a);
            } else if (device->nRoleA == ROLE_OUTPUT) {
                // With a trigger request, success means the trigger bytes came back.
                triggers = m_devices->WriteDmxUniverse(device, PORT_A, ask, m_output.GetReadUniverse(a)) && ask;
            }
        }
    } else {
        if (device->nRoleB == ROLE_INPUT)
            ReadDeviceDmxLevels(device, triggers);
        else if (device->nRoleB == ROLE_OUTPUT && IsValidUniverse(b))
            m_devices->WriteDmxUniverse(device, PORT_B, false, m_output.GetReadUniverse(b));
        if (device->nRoleA == ROLE_OUTPUT) {
            if (IsValidUniverse(a))
                m_devices->WriteDmxUniverse(device, PORT_A, false, m_output.GetReadUniverse(a));
            if (ask && device->nRoleB != ROLE_INPUT)
                m_devices->ReadPacket(device, triggers);
        } else if (device->nRoleA == ROLE_INPUT && device->nRoleB != ROLE_INPUT) {
            ReadDeviceDmxLevels(device, triggers);
        }
    }

    if (triggers && m_cycleSettings.saTriggers)
        QueueSaTriggers(device);
}

void CDmxThread::ReadDeviceDmxLevels(COBDevice* device, bool& triggersOut)
{
    bool triggers = false;
    const int port = m_devices->ReadPacket(device, triggers);
    if (triggers) {
        triggersOut = true;
        return;
    }
    // Only what the frame holds: the rest of the receive buffer is an older frame.
    const int received = std::clamp(m_devices->GetRxPayloadLength(), 0, int(UniverseSize));
    const unsigned char* levels = m_devices->GetRxBuffer() + DeviceFrame::Payload;
    const int a = device->iUniverseA;
    const int b = device->iUniverseB;
    if (port == PORT_A) {
        if (IsValidUniverse(a)) {
            const int count = std::clamp(std::min(device->nChannelsA, device->nChannels), 0, received);
            std::memcpy(Input(a), levels, size_t(count));
            if (!m_recording)
                HandOn(a);
        }
    } else if (port == PORT_B) {
        if (IsValidUniverse(b)) {
            const int count = std::clamp(std::min(device->nChannels, device->nChannelsB), 0, received);
            std::memcpy(Input(b), levels, size_t(count));
        }
        if (device->bMerge)
            MergeDmxInput(b, a, std::min(device->nChannels, device->nChannelsB));
        else if (!m_recording)
            HandOn(b);
    } else if (device->bMerge) {
        // The output universes are rewritten on every tick: merge the last input again.
        MergeDmxInput(b, a, std::min(device->nChannels, device->nChannelsB));
    }
}

bool CDmxThread::CopySentUniverse(int universe, unsigned char* out, int count)
{
    if (!IsValidUniverse(universe))
        return false;
    const auto pass = AcquirePass();
    const unsigned char* sent = m_output.GetReadUniverse(universe);
    if (!sent)
        return false;
    std::copy_n(sent, std::max(0, std::min(count, UniverseSize)), out);
    return true;
}

void CDmxThread::MergeDmxInput(int inUniverse, int outUniverse, int count)
{
    if (m_recording || !IsValidUniverse(outUniverse))
        return;
    if (IsValidUniverse(inUniverse)) {
        const unsigned char* in = Input(inUniverse);
        unsigned char* out = m_output.GetReadUniverse(outUniverse);
        const int n = std::min(count, int(UniverseSize));
        for (int i = 0; i < n; ++i)
            out[i] = std::max(out[i], in[i]);
    }
    emit mergeInOut(outUniverse);
}

// ---- Art-Net ----

void CDmxThread::WriteArtNetDmxLevels(int elapsedMs)
{
    const int universes = m_artNetUniverses;
    if (!m_artNet || universes <= 0 || !m_artNetOutAllowed)
        return;
    const int period = m_cycleSettings.artNetPeriod;
    if (period >= MinArtNetPeriodMs) {
        m_artNetPeriodSum += elapsedMs;
        if (m_artNetPeriodSum < period)
            return;
        m_artNetPeriodSum -= period;
    }
    if (!m_cycleSettings.artNetBroadcast) {
        // A copy of the sends, taken under the manager's lock once; the sends take no lock
        // of it, so GUI-thread calls into the manager never wait for them.
        m_artNet->CollectDmxTargets(m_artNetTargets, universes);
    } else {
        m_artNetTargets.clear();
        for (int universe = 0; universe < universes; ++universe)
            if (m_output.IsUniverseUsed(universe))
                m_artNetTargets.push_back({0, 0, universe, universe, true});
    }
    // The whole frame and its sync packets in one hand-over to the system.
    m_artNet->SendDmxCycle(m_artNetTargets, [this](int universe) { return m_output.GetReadUniverse(universe); },
                           m_cycleSettings.artNetSync);
}
