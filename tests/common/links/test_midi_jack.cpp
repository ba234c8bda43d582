#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include "frame/IniFile.h"
#include "links/MidiInManager.h"
#include "links/MidiOutManager.h"
#include "links/RtMidiBackend.h"

namespace {

// A JACK server of this test's own (the dummy driver: no sound hardware), found by its
// name through JACK_DEFAULT_SERVER. The suite runs in a process of its own, as the JACK
// library keeps that name for the process.
class MidiJackFreshProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_jackd = QStandardPaths::findExecutable(QStringLiteral("jackd"));
        m_timeout = QStandardPaths::findExecutable(QStringLiteral("timeout"));
        m_name = QStringLiteral("obtest-%1").arg(QCoreApplication::applicationPid());
        qputenv("JACK_DEFAULT_SERVER", m_name.toUtf8());
        qputenv("JACK_NO_AUDIO_RESERVATION", "1");
        m_oldSettings = pIniFile;
        pIniFile = nullptr;
    }
    void TearDown() override
    {
        pIniFile = m_oldSettings;
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(3000))
                m_server.kill();
            m_server.waitForFinished(1000);
        }
    }

    // Starts the server and waits until a port of this program can be created on it:
    // the input manager `in` then holds the virtual port "obtest in" at index 0.
    bool StartServer(CMidiInManager& in)
    {
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // Under `timeout`, so that a server this process leaves behind (a crash, a kill)
        // ends by itself; a client may take long to be let in on a loaded machine.
        QStringList args{QStringLiteral("--no-realtime"), QStringLiteral("--timeout"), QStringLiteral("10000"),
                         QStringLiteral("--name"), m_name, QStringLiteral("-d"), QStringLiteral("dummy"),
                         QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-p"), QStringLiteral("256")};
        if (!m_timeout.isEmpty()) {
            args.prepend(m_jackd);
            args.prepend(QStringLiteral("120"));
        }
        m_server.start(m_timeout.isEmpty() ? m_jackd : m_timeout, args);
        if (!m_server.waitForStarted(3000))
            return false;
        // Bounded: the server is up in well under a second on an idle machine. Until it
        // listens the back-end refuses at once, without the JACK library.
        for (int attempt = 0; attempt < 400; ++attempt) {
            if (in.AddVirtualPort(QStringLiteral("obtest in")) && in.GetPortState(0))
                return true;
            in.Release();
            if (m_server.waitForFinished(25))
                return false;
        }
        return false;
    }

    QString m_jackd;
    QString m_timeout;
    QString m_name;
    QProcess m_server;
    CIniFile* m_oldSettings = nullptr;
};

} // namespace

// A note sent out through RtMidi's JACK back-end arrives at this program's own JACK input.
TEST_F(MidiJackFreshProcess, NoteRoundTrip)
{
    if (m_jackd.isEmpty())
        GTEST_SKIP() << "jackd is not installed";
    CRtMidiBackend jack(MIDI_API_JACK);
    {
        // Without a server the failure comes back as text, never as an exception, and
        // without a client of the library being opened.
        CMidiInManager in(nullptr, &jack);
        EXPECT_FALSE(in.AddVirtualPort(QStringLiteral("obtest in")));
        EXPECT_FALSE(in.GetLastError().isEmpty());
        EXPECT_FALSE(in.GetPortState(0));
    }

    auto in = std::make_unique<CMidiInManager>(nullptr, &jack);
    // A machine that cannot run a JACK server of its own (another process holds the server
    // slots, no shared memory) says nothing about our code: skip rather than fail.
    if (!StartServer(*in))
        GTEST_SKIP() << "no JACK server could be started: " << m_server.readAll().constData();
    auto out = std::make_unique<CMidiOutManager>(nullptr, &jack);
    // A loaded machine may keep a new client waiting past the library's patience: the
    // listing goes again, a bounded number of times.
    int target = -1;
    for (int attempt = 0; attempt < 5 && (target < 0 || !out->GetPortState(target)); ++attempt) {
        out->InitMidi();
        target = -1;
        for (int i = 0; i < out->GetNbPorts(); ++i) {
            if (out->GetPortName(i).endsWith(QStringLiteral("obtest in")))
                target = i;
        }
    }
    ASSERT_GE(target, 0) << out->GetLastError().toStdString();
    ASSERT_TRUE(out->GetPortState(target)) << out->GetLastError().toStdString();

    QEventLoop loop;
    int channel = -1, note = -1, velocity = -1;
    QObject::connect(in.get(), &CMidiInManager::noteOn, &loop, [&](uchar c, uchar n, uchar v) {
        channel = c;
        note = n;
        velocity = v;
        loop.quit();
    });
    // Generous: the loop ends at the first note; only a note that never comes waits it out.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // A JACK client that misses a cycle (a loaded machine, a sanitizer) loses that cycle's
    // events, as MIDI over JACK does: the note goes again until one arrives.
    QTimer resend;
    QObject::connect(&resend, &QTimer::timeout, &loop, [&] { out->NoteOn(2, 60, 100); });
    resend.start(200);
    out->NoteOn(2, 60, 100);
    loop.exec();
    EXPECT_EQ(channel, 2);
    EXPECT_EQ(note, 60);
    EXPECT_EQ(velocity, 100);

    out.reset();
    in.reset();
}
