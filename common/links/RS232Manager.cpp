/*
 * Lists serial devices by name prefix, opens the selected ones as 8-bit lines and moves bytes to
 * and from them. The usual order is SetParams, Enumerate, SetSelected, then Refresh, which opens
 * the ports and starts one reader thread for all of them; its texts return through a queued signal
 * and leave as message(). m_lock guards the port list and its descriptors, and the methods ending
 * in Locked expect the caller to hold it.
 */
#include "links/RS232Manager.h"

#include "links/RS232Thread.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

const struct {
    int rate;
    speed_t flag;
} kBaudRates[] = {
    {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200}, {300, B300},
    {600, B600}, {1200, B1200}, {1800, B1800}, {2400, B2400}, {4800, B4800}, {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
};

// One read as a trigger text: up to the first zero byte, within the count read.
QString ReadText(const unsigned char* bytes, unsigned long count)
{
    const void* zero = std::memchr(bytes, 0, count);
    const int length = zero ? int(static_cast<const unsigned char*>(zero) - bytes) : int(count);
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes), length);
}

} // namespace

CRS232Manager::CRS232Manager(QObject* parent) : QObject(parent) {}

CRS232Manager::~CRS232Manager()
{
    Terminate(true);
}

void CRS232Manager::SetParams(int baudRate, int dataBits, int parity, int stopBits)
{
    // Used when a port is next opened; a port already open keeps its speed until then.
    m_iBaudRate = baudRate;
    m_iDataBits = dataBits;
    m_iParity = parity;
    m_iStopBits = stopBits;
}

void CRS232Manager::Enumerate()
{
    // Adds to the list without clearing it; Terminate(true) is what empties it.
    for (const QString& prefix : m_prefixes)
        AppendDevices(prefix.toUtf8().constData());
}

void CRS232Manager::AppendDevices(const char* prefix)
{
    DIR* dir = opendir(QFile::encodeName(m_strFolder).constData());
    if (!dir)
        return;
    const size_t prefixLength = std::strlen(prefix);
    QList<COMDevice> found;
    while (const dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix, prefixLength) != 0)
            continue;
        COMDevice port;
        port.name = QByteArray(entry->d_name);
        found << port;
    }
    closedir(dir);
    // The folder is scanned into a local list first, so the lock is held only for the append.
    std::lock_guard<std::mutex> lock(m_lock);
    m_ports << found;
}

void CRS232Manager::Refresh()
{
    bool opened = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // OpenLocked closes an open port first, so a second Refresh reopens the selected ports
        // with the current parameters.
        for (int i = 0; i < m_ports.size(); ++i)
            if (m_ports[i].selected && OpenLocked(i))
                opened = true;
    }
    if (opened && !m_reader) {
        m_reader = new CRS232Thread(this);
        // Queued, so that OnMessageReceived runs in this object's thread and not in the reader's.
        connect(m_reader, &CRS232Thread::message, this, &CRS232Manager::OnMessageReceived, Qt::QueuedConnection);
        m_reader->start(QThread::InheritPriority);
    }
}

bool CRS232Manager::Open(int index)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return OpenLocked(index);
}

bool CRS232Manager::OpenLocked(int index)
{
    if (index < 0 || index >= m_ports.size())
        return false;
    // Keeps the old descriptor from leaking on a reopen. If a step below fails, the port is left
    // closed with descriptor -1.
    CloseLocked(index);
    const QByteArray path = QFile::encodeName(m_strFolder) + '/' + m_ports[index].name;
    // O_NOCTTY keeps the line from becoming the program's controlling terminal; O_NONBLOCK keeps
    // the open from waiting for a carrier and later reads from waiting for data.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;

    termios tio;
    if (tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return false;
    }
    // Carriage returns and line feeds must arrive untranslated, and input must not be held back
    // until a line end, echoed or turned into signals.
    tio.c_iflag &= ~(INLCR | ICRNL | IGNCR);
    tio.c_iflag |= IGNBRK | IGNPAR;
    tio.c_oflag &= ~OPOST;
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem control lines, so a device that raises no carrier still works.
    tio.c_cflag |= CS8 | CREAD | CLOCAL;
    tio.c_lflag &= ~(ICANON | ECHO | ECHOE | ISIG);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 1;
    const speed_t speed = BaudFlag();
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    if (tcsetattr(fd, TCSANOW, &tio) != 0) {
        ::close(fd);
        return false;
    }
    m_ports[index].descriptor = fd;
    return true;
}

void CRS232Manager::Close(int index)
{
    std::lock_guard<std::mutex> lock(m_lock);
    CloseLocked(index);
}

void CRS232Manager::CloseLocked(int index)
{
    if (index < 0 || index >= m_ports.size() || m_ports[index].descriptor < 0)
        return;
    const int fd = m_ports[index].descriptor;
    // Waits until the bytes already written have left; the lock stays held meanwhile, so other
    // port calls wait too.
    tcdrain(fd);
    ::close(fd);
    m_ports[index].descriptor = -1;
}

unsigned long CRS232Manager::Write(int index, const unsigned char* bytes, unsigned long length)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (index < 0 || index >= m_ports.size() || m_ports[index].descriptor < 0)
        return 0;
    const int fd = m_ports[index].descriptor;
    unsigned long written = 0;
    while (written < length) {
        // A write may take only part: if 4 of 10 bytes are accepted, the next pass goes on at the
        // fifth. A full queue or an error ends the loop, and the result is then less than
        // `length`.
        const ssize_t n = ::write(fd, bytes + written, length - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<unsigned long>(n);
    }
    return written;
}

void CRS232Manager::Write(const unsigned char* bytes, unsigned long length)
{
    // The lock is not recursive and the calls below each take it, so it must not be held here.
    // Should the list shrink in between, the index checks turn the write into nothing.
    const int count = GetNbPorts();
    for (int i = 0; i < count; ++i)
        if (GetPort(i).selected)
            Write(i, bytes, length);
}

unsigned long CRS232Manager::Read(int index, unsigned char* buffer, unsigned long length)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (index < 0 || index >= m_ports.size() || m_ports[index].descriptor < 0)
        return 0;
    ssize_t n;
    do {
        n = ::read(m_ports[index].descriptor, buffer, length);
    } while (n < 0 && errno == EINTR);
    // No data, an error and a closed port all give 0; the caller cannot tell them apart.
    return n > 0 ? static_cast<unsigned long>(n) : 0;
}

QStringList CRS232Manager::ReadAll()
{
    QStringList texts;
    unsigned char buffer[READ_SIZE];
    // One pass takes at most READ_SIZE bytes from each selected port, and the lock keeps
    // descriptors from being closed during it.
    std::lock_guard<std::mutex> lock(m_lock);
    for (const COMDevice& port : m_ports) {
        if (!port.selected || port.descriptor < 0)
            continue;
        ssize_t n;
        do {
            n = ::read(port.descriptor, buffer, READ_SIZE);
        } while (n < 0 && errno == EINTR);
        if (n > 0)
            texts << ReadText(buffer, static_cast<unsigned long>(n));
    }
    return texts;
}

unsigned int CRS232Manager::BaudFlag() const
{
    for (const auto& b : kBaudRates)
        if (b.rate == m_iBaudRate)
            return b.flag;
    // B0 would hang the line up: keep a usable speed instead.
    qWarning() << "RS232: unsupported baud rate" << m_iBaudRate << "- using 9600";
    return B9600;
}

void CRS232Manager::Terminate(bool free)
{
    // Done before the lock is taken: ReadAll needs the same lock, so waiting under it for a reader
    // could block forever. The null pointer lets a later Refresh start a new reader.
    if (m_reader) {
        m_reader->Terminate();
        delete m_reader;
        m_reader = nullptr;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    // A port left open when its list goes would keep its descriptor forever.
    for (int i = 0; i < m_ports.size(); ++i)
        if (m_ports[i].selected || free)
            CloseLocked(i);
    if (free)
        m_ports.clear();
}

int CRS232Manager::GetNbPorts() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_ports.size();
}

COMDevice CRS232Manager::GetPort(int index) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // A copy, so the caller keeps no reference into a list that may change once the lock is gone.
    return index >= 0 && index < m_ports.size() ? m_ports.at(index) : COMDevice();
}

void CRS232Manager::SetSelected(int index, bool selected)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Only sets the mark: Refresh does the opening, and a port deselected while open keeps its
    // descriptor until Close or Terminate(true).
    if (index >= 0 && index < m_ports.size())
        m_ports[index].selected = selected;
}

void CRS232Manager::OnMessageReceived(const QString& str)
{
    emit message(str);
}
