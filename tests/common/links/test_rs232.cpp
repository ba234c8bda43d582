/*
 * Drives the serial port manager through real terminal devices without any hardware. The fixture
 * links pseudo-terminal slaves into a temporary folder, the manager lists and opens them from
 * there, and the tests write and read at the master ends. Ports must be added before Enumerate,
 * and enumerated before Open or Refresh. Most reads are made directly with ReadAll; the last test
 * lets the reader started by Refresh deliver text through a signal.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>

#include "links/RS232Manager.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

// Serial ports made of pseudo-terminals: the manager's device folder holds links named
// like serial devices that point to pty slaves; the test talks through the masters.
class RS232Test : public ::testing::Test
{
protected:
    // The fixture keeps both ends open for the whole test. Its own slave descriptor lets a test
    // count waiting bytes and read the line settings the manager made, as these belong to the
    // terminal and not to one descriptor.
    struct Pty
    {
        int master = -1;
        int slave = -1;
    };

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        m.SetDeviceFolder(folder.path());
    }
    void TearDown() override
    {
        // The manager lets go of its ports before the terminals beneath them are closed.
        m.Terminate(true);
        for (const Pty& p : ptys) {
            ::close(p.master);
            ::close(p.slave);
        }
    }

    // A port named `name` in the device folder.
    Pty& Add(const char* name)
    {
        Pty p;
        char slaveName[128] = {};
        EXPECT_EQ(openpty(&p.master, &p.slave, slaveName, nullptr, nullptr), 0);
        // A master with nothing to read must return at once, or Receive would hang on a port that
        // is expected to stay silent.
        fcntl(p.master, F_SETFL, fcntl(p.master, F_GETFL) | O_NONBLOCK);
        EXPECT_TRUE(QFile::link(QString::fromLocal8Bit(slaveName), folder.filePath(name)));
        ptys.push_back(p);
        // The reference holds only until the next Add, which may move the vector's elements;
        // callers copy it or index `ptys`.
        return ptys.back();
    }

    // Waits (at most a second) until `fd` holds `count` bytes: the pty hands bytes over
    // to the other side on a kernel worker, a moment after the write.
    static void WaitFor(int fd, int count, int tries = 1000)
    {
        // Running out of tries is not reported here; the caller's own comparison then fails on the
        // missing bytes.
        for (int i = 0; i < tries; ++i) {
            int pending = 0;
            ioctl(fd, FIONREAD, &pending);
            if (pending >= count)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Needs a port already opened by the manager: in line mode the slave would not count bytes
    // that have no newline yet.
    static void Send(const Pty& p, const QByteArray& bytes)
    {
        // Bytes still unread are added to the target: after "GO", sending "STOP" waits for 2 + 4 =
        // 6 bytes, not for 4 that could include the old ones.
        int pending = 0;
        ioctl(p.slave, FIONREAD, &pending);
        ASSERT_EQ(::write(p.master, bytes.constData(), size_t(bytes.size())), bytes.size());
        WaitFor(p.slave, pending + bytes.size());
    }

    static QByteArray Receive(const Pty& p, int expected, int tries = 1000)
    {
        WaitFor(p.master, expected, tries);
        QByteArray out(1024, 0);
        const ssize_t n = ::read(p.master, out.data(), size_t(out.size()));
        // A read with nothing waiting gives -1, which becomes an empty array.
        return out.left(n > 0 ? int(n) : 0);
    }

    QTemporaryDir folder;
    std::vector<Pty> ptys;
    // Declared last and so destroyed first, while the folder still exists.
    CRS232Manager m;
};

TEST_F(RS232Test, OneReadIsOneText)
{
    const Pty p = Add("ttyUSB0");
    m.Enumerate();
    ASSERT_EQ(m.GetNbPorts(), 1);
    ASSERT_TRUE(m.Open(0));

    Send(p, "GO");
    Send(p, "STOP");
    EXPECT_EQ(m.ReadAll(), QStringList{"GOSTOP"});
    EXPECT_TRUE(m.ReadAll().isEmpty());

    // A full read ends at its count: no byte past the 256 read, the rest comes next.
    QByteArray burst;
    // 300 bytes split into a read of 256 and one of 44.
    for (int i = 0; i < 300; ++i)
        burst += char('A' + i % 26);
    Send(p, burst);
    EXPECT_EQ(m.ReadAll(), QStringList{QString::fromLatin1(burst.left(256))});
    EXPECT_EQ(m.ReadAll(), QStringList{QString::fromLatin1(burst.mid(256))});

    // Text ends at a zero byte and is decoded as UTF-8: C3 A9 becomes one character, while a lone
    // E9 or FF becomes the replacement character. The explicit length 5 keeps the bytes after the
    // zero in the input.
    const struct {
        QByteArray in;
        QString text;
    } cases[] = {
        {QByteArray("AB\0CD", 5), "AB"},
        {QByteArray("\xC3\xA9"), QString(QChar(0xE9))},
        {QByteArray("\xE9"), QString(QChar(0xFFFD))},
        {QByteArray("x\xFFy"), QString("x") + QChar(0xFFFD) + "y"},
    };
    for (const auto& c : cases) {
        Send(p, c.in);
        EXPECT_EQ(m.ReadAll(), QStringList{c.text}) << c.in.toHex().constData();
    }
}

TEST_F(RS232Test, PortsInPrefixOrderAndFeedbackToSelected)
{
    // Added in neither the expected nor alphabetical order; by name alone ttyS10 would come before
    // ttyUSB0. "console" has none of the serial prefixes and is not listed.
    Add("ttyS10");
    Add("ttyUSB0");
    Add("ttyACM0");
    Add("console");
    m.Enumerate();
    ASSERT_EQ(m.GetNbPorts(), 3);
    EXPECT_EQ(m.GetPort(0).name, "ttyACM0");
    EXPECT_EQ(m.GetPort(1).name, "ttyUSB0");
    EXPECT_EQ(m.GetPort(2).name, "ttyS10");
    // Enumerating selects every port but opens none; Refresh then opens the selected ones.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(m.GetPort(i).selected);
        EXPECT_EQ(m.GetPort(i).descriptor, -1);
    }

    m.SetSelected(1, false);
    m.Refresh();
    EXPECT_GE(m.GetPort(0).descriptor, 0);
    EXPECT_EQ(m.GetPort(1).descriptor, -1);
    EXPECT_GE(m.GetPort(2).descriptor, 0);

    const QByteArray feedback("ON\xC3\xA9");
    m.Write(reinterpret_cast<const unsigned char*>(feedback.constData()), feedback.size());
    // `ptys` follows the order of the Add calls, not the manager's port order, so port 0 is
    // `ptys[2]`.
    EXPECT_EQ(Receive(ptys[2], feedback.size()), feedback);  // ttyACM0
    EXPECT_EQ(Receive(ptys[0], feedback.size()), feedback);  // ttyS10
    EXPECT_TRUE(Receive(ptys[1], 1, 20).isEmpty());             // ttyUSB0, not selected
    EXPECT_EQ(m.Write(1, reinterpret_cast<const unsigned char*>("x"), 1), 0u);
}

TEST_F(RS232Test, OpenSetsARawLine)
{
    const Pty p = Add("ttyUSB0");
    termios before;
    tcgetattr(p.slave, &before);
    // Line editing, echo, signals and newline mapping are switched on first, so finding them off
    // afterwards shows that Open cleared them.
    before.c_lflag |= ICANON | ECHO | ISIG;
    before.c_oflag |= OPOST | ONLCR;
    before.c_cflag |= PARENB | CSTOPB;
    tcsetattr(p.slave, TCSANOW, &before);

    // Of these settings only the rate shows on the line: despite 7, 2 and 1 it is expected to have
    // eight data bits, no parity and one stop bit.
    m.SetParams(115200, 7, 2, 1);
    m.Enumerate();
    ASSERT_TRUE(m.Open(0));
    termios t;
    ASSERT_EQ(tcgetattr(p.slave, &t), 0);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR), 0u);
    // With these two values a read on a silent line returns empty after a tenth of a second
    // instead of blocking.
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 1);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B115200));

    // Output goes out as written: no newline mapping.
    EXPECT_EQ(m.Write(0, reinterpret_cast<const unsigned char*>("a\nb"), 3), 3u);
    // With the output mapping still on, four bytes would arrive, a carriage return before the
    // newline.
    EXPECT_EQ(Receive(p, 3), QByteArray("a\nb"));

    // Reopening replaces the descriptor; closing frees it.
    const int first = m.GetPort(0).descriptor;
    ASSERT_TRUE(m.Open(0));
    EXPECT_GE(m.GetPort(0).descriptor, 0);
    m.Close(0);
    EXPECT_EQ(m.GetPort(0).descriptor, -1);
    // F_GETFD fails on a closed descriptor, so the first one has not leaked, whether or not the
    // second Open reused its number.
    EXPECT_EQ(fcntl(first, F_GETFD), -1);
}

TEST_F(RS232Test, BaudTable)
{
    // Rates outside the manager's table fall back to 9600, even 460800, for which the system has a
    // flag.
    const struct {
        int rate;
        speed_t flag;
    } cases[] = {{50, B50},       {75, B75},       {110, B110},     {300, B300},
                 {9600, B9600},   {19200, B19200}, {57600, B57600}, {115200, B115200},
                 {230400, B230400}, {0, B9600},    {12345, B9600},  {460800, B9600}};
    for (const auto& c : cases) {
        m.SetParams(c.rate, 8, 0, 0);
        EXPECT_EQ(m.BaudFlag(), c.flag) << c.rate;
    }
}

TEST_F(RS232Test, NoPortsOrNoneOpens)
{
    m.Enumerate();
    EXPECT_EQ(m.GetNbPorts(), 0);
    m.Refresh();
    EXPECT_FALSE(m.IsReading());
    m.Write(reinterpret_cast<const unsigned char*>("x"), 1);

    // A link to a missing target is still listed by its name, but opening it fails, so Refresh
    // starts no reader.
    ASSERT_TRUE(QFile::link(folder.filePath("gone"), folder.filePath("ttyUSB7")));
    m.Enumerate();
    ASSERT_EQ(m.GetNbPorts(), 1);
    m.Refresh();
    EXPECT_FALSE(m.IsReading());
    EXPECT_EQ(m.GetPort(0).descriptor, -1);

    CRS232Manager missing;
    missing.SetDeviceFolder(folder.filePath("no such folder"));
    missing.Enumerate();
    EXPECT_EQ(missing.GetNbPorts(), 0);
}

TEST_F(RS232Test, ReaderThreadDeliversOnTheOwnersThread)
{
    const Pty p = Add("ttyACM3");
    m.Enumerate();
    m.Refresh();
    ASSERT_TRUE(m.IsReading());
    m.Refresh();  // reopens, no second reader
    ASSERT_TRUE(m.IsReading());

    QStringList texts;
    QEventLoop loop;
    // Connected without a context object, the lambda runs on the emitting thread. It changes
    // `texts` without a lock, which relies on the manager emitting on the thread that owns it.
    QObject::connect(&m, &CRS232Manager::message, [&](const QString& text) {
        texts << text;
        loop.quit();
    });
    // Ends the wait if no message comes; `texts` is then empty and the comparison fails.
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    // Written directly, not with Send, because the reader may take the bytes before Send could
    // count them.
    ASSERT_EQ(::write(p.master, "GO", 2), 2);
    loop.exec();
    EXPECT_EQ(texts, QStringList{"GO"});

    // TearDown calls Terminate again, so a second call must do no harm.
    m.Terminate(true);
    EXPECT_FALSE(m.IsReading());
    EXPECT_EQ(m.GetNbPorts(), 0);
}

} // namespace
