#include "links/RtMidiBackend.h"

#include <QDebug>

#include <QByteArray>
#include <QFile>

#include <RtMidi.h>

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>

namespace {

// Whether a JACK server takes clients now, found without the JACK library. Every client the
// library opens maps the per-user metadata store that servers create as they start and
// delete as they end; a client opened while no server runs, or while one starts or stops,
// can touch it as it is remade and die of a bus error inside the library. So no client is
// opened unless a server listens on its socket: the library's own failure paths never run.
// For a library whose socket layout is not the one known here the library is left to try.
bool JackServerListens(QString& error)
{
    using VersionFn = const char* (*)();
    const auto version = reinterpret_cast<VersionFn>(dlsym(RTLD_DEFAULT, "jack_get_version_string"));
    if (!version || !QByteArray(version()).startsWith("1.9.") || qEnvironmentVariableIsSet("JACK_PROMISCUOUS_SERVER"))
        return true;
    QByteArray name = qgetenv("JACK_DEFAULT_SERVER");
    if (name.isEmpty())
        name = "default";
    const QByteArray path = "/dev/shm/jack_" + name + '_' + QByteArray::number(uint(getuid())) + "_0";
    // The kernel's list of local sockets: a listening one carries the accept flag 0x10000.
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return true;
    // Read whole: the file reports no size, so QFile would see its end at once.
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && fields.at(7) == path && (fields.at(3).toUInt(nullptr, 16) & 0x10000u))
            return true;
    }
    error = QStringLiteral("No JACK server is running (%1)").arg(QString::fromLocal8Bit(name));
    return false;
}

RtMidi::Api ToRtApi(eMidiApi api)
{
    switch (api) {
    case MIDI_API_ALSA: return RtMidi::LINUX_ALSA;
    case MIDI_API_JACK: return RtMidi::UNIX_JACK;
    default: return RtMidi::UNSPECIFIED;
    }
}

// Receives the library's error callback. Once a callback is installed the library no
// longer throws for the object, it calls here and returns; warnings only go to the debug
// log. The input thread may report too, hence the lock.
class CErrorSink
{
public:
    static void Report(RtMidiError::Type type, const std::string& text, void* user)
    {
        auto* sink = static_cast<CErrorSink*>(user);
        if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) {
            qDebug("MIDI: %s", text.c_str());
            return;
        }
        sink->Fail(QString::fromStdString(text));
    }
    void Fail(const QString& text)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_failed = true;
        m_text = text;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_failed = false;
    }
    bool Failed() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_failed;
    }
    QString Text() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_text;
    }

private:
    mutable std::mutex m_lock;
    bool m_failed = false;
    QString m_text;
};

// One library object behind either port interface.
template <class Interface, class Rt>
class CRtPort : public Interface
{
public:
    explicit CRtPort(std::unique_ptr<Rt> rt) : m_rt(std::move(rt))
    {
        m_rt->setErrorCallback(&CErrorSink::Report, &m_sink);
    }

    bool GetPortCount(unsigned& count) override
    {
        count = 0;
        return Call([&] { count = m_rt->getPortCount(); });
    }
    bool GetPortName(unsigned index, QString& name) override
    {
        name.clear();
        return Call([&] { name = QString::fromStdString(m_rt->getPortName(index)); });
    }
    bool OpenPort(unsigned index, const QString& portName) override
    {
        return Call([&] { m_rt->openPort(index, portName.toStdString()); });
    }
    bool OpenVirtualPort(const QString& portName) override
    {
        m_virtualOpen = Call([&] { m_rt->openVirtualPort(portName.toStdString()); });
        return m_virtualOpen;
    }
    // The library counts only connections to other ports as open; a virtual port is open
    // once it was created without an error.
    bool IsPortOpen() const override { return m_virtualOpen || m_rt->isPortOpen(); }
    bool ClosePort() override
    {
        m_virtualOpen = false;
        return Call([&] { m_rt->closePort(); });
    }
    QString Error() const override { return m_sink.Text(); }

protected:
    template <class F> bool Call(F f)
    {
        m_sink.Clear();
        try {
            f();
        } catch (const RtMidiError& e) {
            m_sink.Fail(QString::fromStdString(e.getMessage()));
        } catch (const std::exception& e) {
            m_sink.Fail(QString::fromLocal8Bit(e.what()));
        }
        return !m_sink.Failed();
    }

    // Declared first so that it outlives the library object, which may report while it
    // closes.
    CErrorSink m_sink;
    std::unique_ptr<Rt> m_rt;
    bool m_virtualOpen = false;
};

// The library's JACK input unregisters its port while its client still runs the process
// cycle that reads the port, which can crash in the JACK library on a loaded machine. The
// client is deactivated first, as JACK asks: the cycle has stopped before the port goes.
// Reached through the library's protected members; its JACK data starts with the client.
struct CRtApiPeek : RtMidi
{
    static MidiApi* Api(RtMidi& rt) { return rt.*(&CRtApiPeek::rtapi_); }
};
struct CMidiApiPeek : MidiApi
{
    static void* Data(MidiApi& api) { return api.*(&CMidiApiPeek::apiData_); }
};

// The JACK client of a library object on the JACK back-end, null for any other back-end
// and for a client the server did not let in.
template <class Rt>
void* JackClient(Rt& rt)
{
    if (rt.getCurrentApi() != RtMidi::UNIX_JACK)
        return nullptr;
    MidiApi* api = CRtApiPeek::Api(rt);
    void* data = api ? CMidiApiPeek::Data(*api) : nullptr;
    return data ? *static_cast<void**>(data) : nullptr;
}

void StopJackCycles(RtMidiIn& rt)
{
    void* client = JackClient(rt);
    using DeactivateFn = int (*)(void*);
    static const auto deactivate = reinterpret_cast<DeactivateFn>(dlsym(RTLD_DEFAULT, "jack_deactivate"));
    if (client && deactivate)
        deactivate(client);
}

class CRtInPort : public CRtPort<IMidiInPort, RtMidiIn>
{
public:
    using CRtPort::CRtPort;
    // A closed port is never opened again (the managers make a new one), so its client may
    // stop for good.
    ~CRtInPort() override { StopJackCycles(*m_rt); }
    bool ClosePort() override
    {
        StopJackCycles(*m_rt);
        return CRtPort::ClosePort();
    }
    void IgnoreTypes(bool sysEx, bool time, bool sensing) override
    {
        Call([&] { m_rt->ignoreTypes(sysEx, time, sensing); });
    }
    bool SetCallback(Callback callback, void* user) override
    {
        return Call([&] { m_rt->setCallback(callback, user); });
    }
    bool CancelCallback() override
    {
        return Call([&] { m_rt->cancelCallback(); });
    }
};

class CRtOutPort : public CRtPort<IMidiOutPort, RtMidiOut>
{
public:
    using CRtPort::CRtPort;
    bool SendMessage(const std::vector<unsigned char>& message) override
    {
        return Call([&] { m_rt->sendMessage(&message); });
    }
};

// Runs a library constructor; its errors are exceptions, the callback not being set yet.
// A JACK client the server did not let in (a loaded machine keeps it waiting past the
// library's patience) is only a warning to the library, which would then register the
// port on no client: no port object is made on it, and the failure is the caller's error.
template <class Port, class Rt, class Make>
std::unique_ptr<Port> Create(Make make, QString& error)
{
    try {
        std::unique_ptr<Rt> rt = make();
        if (rt->getCurrentApi() == RtMidi::UNIX_JACK && !JackClient(*rt)) {
            error = QStringLiteral("The JACK server did not accept the MIDI client");
            return nullptr;
        }
        return std::make_unique<Port>(std::move(rt));
    } catch (const RtMidiError& e) {
        error = QString::fromStdString(e.getMessage());
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    return nullptr;
}

} // namespace

std::unique_ptr<IMidiInPort> CRtMidiBackend::CreateInput(const QString& client, unsigned queueSize,
                                                         QString& error)
{
    if (m_api == MIDI_API_JACK && !JackServerListens(error))
        return nullptr;
    return Create<CRtInPort, RtMidiIn>(
        [&] { return std::make_unique<RtMidiIn>(ToRtApi(m_api), client.toStdString(), queueSize); }, error);
}

std::unique_ptr<IMidiOutPort> CRtMidiBackend::CreateOutput(const QString& client, QString& error)
{
    if (m_api == MIDI_API_JACK && !JackServerListens(error))
        return nullptr;
    return Create<CRtOutPort, RtMidiOut>(
        [&] { return std::make_unique<RtMidiOut>(ToRtApi(m_api), client.toStdString()); }, error);
}

IMidiBackend& CRtMidiBackend::Default()
{
    static CRtMidiBackend backend;
    return backend;
}
