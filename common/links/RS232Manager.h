#ifndef RS232MANAGER_H
#define RS232MANAGER_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>

class CRS232Thread;

// One serial port.
struct COMDevice
{
    QByteArray name;       // the device file's name in the device folder, e.g. ttyUSB0
    bool selected = true;  // opened, read and written
    int descriptor = -1;   // -1 while closed
};

// The serial ports of the machine: found in the device folder, opened raw (8N1, no
// processing), read by a reader thread every 100 ms (one read, one trigger text) and
// written with trigger feedback.
//
// Threads: the reader thread walks the port list and reads the descriptors while the GUI
// thread writes, reopens and closes them; every access to the list takes the manager's lock, so
// the reader never sees a half-changed list or a descriptor being replaced.
class CRS232Manager : public QObject
{
    Q_OBJECT
public:
    enum { READ_SIZE = 256 };

    explicit CRS232Manager(QObject* parent = nullptr);
    ~CRS232Manager() override;

    // Where the device files are and which names count as serial ports (in this order).
    void SetDeviceFolder(const QString& folder) { m_strFolder = folder; }
    void SetPrefixes(const QStringList& prefixes) { m_prefixes = prefixes; }

    // The stored line settings. Only the baud rate is applied: a port always opens 8N1, the
    // other three are kept for the settings.
    void SetParams(int baudRate, int dataBits, int parity, int stopBits);
    int GetBaudRate() const { return m_iBaudRate; }
    int GetDataBits() const { return m_iDataBits; }
    int GetParity() const { return m_iParity; }
    int GetStopBits() const { return m_iStopBits; }

    // Appends the ports found for each prefix in turn.
    void Enumerate();
    // Appends every entry of the device folder whose name starts with `prefix`, in the
    // order the system lists them.
    void AppendDevices(const char* prefix);
    // Opens every selected port; starts the reader thread when one opened and none runs.
    void Refresh();
    bool Open(int index);
    void Close(int index);
    // The count written, 0 on error or for a closed port.
    unsigned long Write(int index, const unsigned char* bytes, unsigned long length);
    // To every selected port, in list order.
    void Write(const unsigned char* bytes, unsigned long length);
    // Without waiting: the count read, 0 when nothing arrived or on error.
    unsigned long Read(int index, unsigned char* buffer, unsigned long length);
    // The termios speed of the baud rate; an unknown rate keeps 9600.
    unsigned int BaudFlag() const;
    // Stops the reader thread and closes the selected ports; `free` also empties the list.
    void Terminate(bool free);

    // Copies, taken under the lock.
    int GetNbPorts() const;
    COMDevice GetPort(int index) const;
    void SetSelected(int index, bool selected);
    bool IsReading() const { return m_reader != nullptr; }

    // The reader's pass over the ports: one text per port that had bytes (under the lock).
    QStringList ReadAll();

public slots:
    void OnMessageReceived(const QString& str);

signals:
    void message(const QString& str);

private:
    void CloseLocked(int index);
    bool OpenLocked(int index);

    mutable std::mutex m_lock;
    CRS232Thread* m_reader = nullptr;
    int m_iBaudRate = 9600;
    int m_iDataBits = 8;
    int m_iParity = 0;
    int m_iStopBits = 0;
    QList<COMDevice> m_ports;
    QString m_strFolder = QStringLiteral("/dev");
    QStringList m_prefixes = {QStringLiteral("ttyACM"), QStringLiteral("ttyUSB"),
                              QStringLiteral("rfcomm"), QStringLiteral("ttyS")};
};

#endif
