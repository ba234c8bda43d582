#ifndef DMXTHREADKIT_H
#define DMXTHREADKIT_H

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "support/SimInterfaceCodec.h"
#include "devices/DmxRecordSink.h"
#include "devices/DmxThread.h"
#include "frame/OBClock.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstring>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>
#include <mutex>
#include <vector>

// 512 levels: `first` from channel 1 on, the rest `fill`.
inline QByteArray DmxLevels(std::initializer_list<int> first, int fill = 0)
{
    QByteArray out(512, char(fill));
    int i = 0;
    for (int v : first)
        out[i++] = char(v);
    return out;
}

// Waits, without sleeping, for something another thread does; false after 10 s.
template <class Pred>
bool WaitFor(Pred pred)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Interfaces that exist only as records behind the device manager's transport override:
// every frame the manager sends is kept, polled reads answer with the levels set for the
// port and trigger requests with `triggerBytes`. The override may run on the output thread.
class CFakeInterfaces
{
public:
    struct Frame
    {
        COBDevice* device;
        int port;                 // 0 A, 1 B
        unsigned char direction;  // 0x20 write, 0x10 read
        unsigned char command;
        QByteArray levels;        // the payload
    };

    explicit CFakeInterfaces(CDeviceManager& manager) : m(manager)
    {
        m.SetTransportOverride([this](COBDevice* device, bool reply, bool, bool) { return Transfer(device, reply); });
    }
    ~CFakeInterfaces() { m.SetTransportOverride(nullptr); }

    // An open interface record listed in the manager, with a role and universe per port
    // (roles: 0 none, 1 input, 2 output).
    COBDevice* Add(eDeviceCom com, int roleA, int universeA, int roleB = 0, int universeB = -1)
    {
        COBDevice* d = nullptr;
        if (com == DEVICE_FTDI)
            d = new CFtdiDevice(nullptr, 0, 0x6001, 0);
        else if (com == DEVICE_USB)
            d = new CUsbDevice(nullptr, 0, 0, QString(), 0);
        else
            d = new CNetworkDevice(QStringLiteral("127.0.0.%1").arg(2 + m.GetDevices().size()), com, 1);
        d->nFailures = 0;
        d->nSerial = m.GetDevices().size(); // keeps the order of adding
        d->nRoleA = roleA;
        d->iUniverseA = universeA;
        d->nRoleB = roleB;
        d->iUniverseB = universeB;
        d->bTwoUniverses = roleB != 0;
        m.AddDevice(d);
        return d;
    }

    // What a polled read of the port answers.
    void SetInput(COBDevice* device, int port, const QByteArray& levels)
    {
        std::lock_guard<std::mutex> lock(mutex);
        input[{device, port}] = levels;
    }

    std::vector<Frame> Frames() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames;
    }
    // Frames to `device` (any when null) on `port` (any when -1) with `command` (any when 0).
    int Count(const COBDevice* device, int port = -1, unsigned char command = 0, unsigned char direction = 0) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (const Frame& f : frames)
            n += (!device || f.device == device) && (port < 0 || f.port == port)
                 && (!command || f.command == command) && (!direction || f.direction == direction);
        return n;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        frames.clear();
    }

    // The payload an interface answers a command and sub-command with (empty when unset).
    void SetAnswer(COBDevice* device, unsigned char command, unsigned char sub, const QByteArray& payload)
    {
        std::lock_guard<std::mutex> lock(mutex);
        answers[{device, command << 8 | sub}] = payload;
    }

    // The interface gives no reply to this command and sub-command: the transfer fails.
    void Refuse(COBDevice* device, unsigned char command, unsigned char sub)
    {
        std::lock_guard<std::mutex> lock(mutex);
        refused.insert({device, command << 8 | sub});
    }

    QByteArray triggerBytes = QByteArray("\x05\x06\x07", 3);
    // Runs on every frame, on the sending thread, before it is answered.
    std::function<void(const Frame&)> onFrame;
    std::atomic<int> sent{0};

private:
    int Transfer(COBDevice* device, bool reply)
    {
        const unsigned char* tx = m.GetTxBuffer();
        Frame f{device, tx[DeviceFrame::Port] - 1, tx[DeviceFrame::Direction], tx[DeviceFrame::Command],
                QByteArray(reinterpret_cast<const char*>(tx + DeviceFrame::Payload), m.GetTxPayloadLength())};
        QByteArray answer;
        bool refuse = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            frames.push_back(f);
            if (f.direction == DeviceFrame::Read && f.command == 0x10)
                answer = input.value({device, f.port});
            else if (f.command == 0x12)
                answer = triggerBytes;
            else if (const int sub = CSimInterfaceCodec::SubIndex(f.command)) {
                refuse = refused.contains({device, f.command << 8 | tx[sub]});
                answer = answers.value({device, f.command << 8 | tx[sub]});
            }
        }
        ++sent;
        if (onFrame)
            onFrame(f);
        if (refuse)
            return TRANSFER_NO_REPLY;
        if (!reply)
            return TRANSFER_DONE;
        QByteArray frame(DeviceFrame::Payload, '\0');
        frame[DeviceFrame::Length] = char(answer.size() & 0xFF);
        frame[DeviceFrame::Length + 1] = char(answer.size() >> 8);
        frame += answer;
        m.ResetReceiveState();
        m.AppendReceived(reinterpret_cast<const unsigned char*>(frame.constData()), frame.size());
        return TRANSFER_DONE;
    }

    CDeviceManager& m;
    mutable std::mutex mutex;
    std::vector<Frame> frames;
    QMap<QPair<COBDevice*, int>, QByteArray> input;
    QMap<QPair<COBDevice*, int>, QByteArray> answers;
    QSet<QPair<COBDevice*, int>> refused;
};

// The main window's side of the hand-over, as a log.
class CHostLog : public IDeviceHost
{
public:
    void CheckDmxTriggers(int universe) override { dmxUniverses.append(universe); }
    void CheckSaTriggers(bool polledInput, const unsigned char* triggers) override
    {
        saTriggers.append(QStringLiteral("%1:%2.%3.%4").arg(polledInput).arg(triggers[0]).arg(triggers[1]).arg(triggers[2]));
    }
    // The splash texts in order; "<restored>" where it was taken back.
    void ShowSplashScreen(const QString& text) override { splash.append(text); }
    void RestoreSplashScreen() override { splash.append(QStringLiteral("<restored>")); }
    QList<int> dmxUniverses;
    QStringList saTriggers;
    QStringList splash;
};

// A recorded scene as a log: "step f40 w0 u1 =7", "levels u2 =9", "wait 80", "stopped",
// with the level of channel `probe` after "=".
class CRecordLog : public IDmxRecordSink
{
public:
    int GetStepCount() const override { return stepsBefore + steps; }
    void AddStep(int fade, int wait, int universe, const unsigned char* levels) override
    {
        ++steps;
        log.append(QStringLiteral("step f%1 w%2 u%3 =%4").arg(fade).arg(wait).arg(universe).arg(levels[probe]));
    }
    void AddLevels(int universe, const unsigned char* levels) override
    {
        log.append(QStringLiteral("levels u%1 =%2").arg(universe).arg(levels[probe]));
    }
    void ExtendWait(int ms) override { log.append(QStringLiteral("wait %1").arg(ms)); }
    void RecordingStopped() override { log.append(QStringLiteral("stopped")); }

    int stepsBefore = 0;
    int steps = 0;
    int probe = 0;
    QStringList log;
};

// An output thread on a device manager of fake interfaces, with the show's input universes
// and a main window that logs what it is handed, in virtual time.
struct CDmxThreadBench
{
    static constexpr int Universes = 4;

    // Dravik's thread unless a test builds Orbena's.
    explicit CDmxThreadBench(eSoftwareType kind = SOFT_DRAVIK) : thread(kind, Universes)
    {
        manager.SetHost(&host);
        for (int u = 0; u < Universes; ++u)
            showInput[u] = showInputData[u];
        thread.SetDeviceManager(&manager);
        thread.SetInputUniverses(showInput);
    }

    // What the composition would hand over.
    void Compose(std::initializer_list<std::pair<int, QByteArray>> universes)
    {
        for (const auto& u : universes)
            thread.GetOutputBuffer().WriteUniverse(u.first, reinterpret_cast<const unsigned char*>(u.second.constData()));
        thread.GetOutputBuffer().CommitFrame();
    }

    CVirtualClock clock{1000};
    CScopedOBClock clockScope{&clock};
    CDeviceManager manager;
    CFakeInterfaces fakes{manager};
    CHostLog host;
    unsigned char showInputData[Universes][512] = {};
    unsigned char* showInput[Universes] = {};
    CDmxThread thread;
};

#endif
