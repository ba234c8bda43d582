#ifndef SIMNETWORKINTERFACE_H
#define SIMNETWORKINTERFACE_H

#include "support/SimInterfaceCodec.h"

#include <QHostAddress>
#include <QList>
#include <QUdpSocket>

#include <memory>
#include <vector>

// A Wi-Fi or Ethernet interface listening on a loop-back address. Nothing happens by itself:
// Pump(), called from the virtual clock's sleep hook while the manager waits, reads what
// arrived, answers it and sends the replies whose time has come on the injected clock.
class CSimNetworkInterface
{
public:
    // `address`: where it listens and answers from (127.0.0.2 and up: the manager ignores
    // its own address); the manager is at 127.0.0.1:`managerPort`.
    CSimNetworkInterface(const QString& address, quint16 interfacePort, quint16 managerPort,
                         bool ethernet = false, int key = 1);

    bool IsBound() const { return m_bound; }
    QHostAddress Address() const { return m_address; }

    // How requests are answered.
    bool silent = false;
    SimFault fault = SimFault::None;
    qint64 delayMs = 0;        // replies leave this long after their request
    bool bootloader = false;   // answers "BOOTLOADER" instead of a frame

    // The boot loader: entered by the boot-loader request (command 0x40/0x10, answered with
    // `bootStatus` unless silent) or while `bootloader` is set. It takes packets of a one-byte
    // length, a one-byte sum and the data, acknowledges each good one with 0xCC ('3' for a
    // bad sum) and restarts on '%'.
    bool bootMode = false;
    char bootStatus = 0x40;    // what it answers the request with
    int dropAcks = 0;          // the next n good packets get no acknowledgement
    bool refuseBlocks = false; // '$' blocks are answered '3'
    QList<QByteArray> bootPackets; // data of every good packet
    QList<QByteArray> bootDatagrams; // every boot-loader datagram, as sent
    int bootResets = 0;

    CSimInterfaceCodec codec;  // canned answers; every request parsed
    QList<QByteArray> datagrams;   // everything received, as it came
    QList<qint64> arrivalsMs;      // when each of those arrived
    int resetsReceived = 0;

    // Handles a datagram as if it had arrived from `from`:`port`.
    void Receive(const QByteArray& data, const QHostAddress& from, quint16 port);
    void Pump();
    // Sends to the manager's port, from this interface's address.
    bool SendToManager(const QByteArray& data);
    bool SendReset() { return SendToManager(QByteArrayLiteral("RESET")); }
    bool SendBootloader() { return SendToManager(QByteArrayLiteral("BOOTLOADER")); }

    // Requests parsed with this command and sub-command.
    int CountRequests(unsigned char command, unsigned char sub) const;
    // Arrival times of those requests.
    QList<qint64> RequestTimes(unsigned char command, unsigned char sub) const;

private:
    void BootInput(const QByteArray& data, const QHostAddress& from, quint16 port);

    struct Pending
    {
        qint64 dueMs;
        QByteArray data;
        QHostAddress to;
        quint16 port;
    };

    QHostAddress m_address;
    quint16 m_managerPort;
    bool m_ethernet;
    bool m_bound = false;
    QUdpSocket m_socket;
    QList<Pending> m_pending;
    QList<qint64> m_requestTimes; // parallel to codec.requests
};

// A network's broadcast, on loop-back: datagrams sent to the hub's address reach every
// interface of the network, which answer from their own addresses.
class CSimNetwork
{
public:
    CSimNetwork(quint16 interfacePort, quint16 managerPort);

    bool Listen(const QString& hubAddress);
    CSimNetworkInterface& Add(const QString& address, bool ethernet = false, int key = 1);
    // The hub, then every interface.
    void Pump();

    std::vector<std::unique_ptr<CSimNetworkInterface>> interfaces;

private:
    quint16 m_interfacePort;
    quint16 m_managerPort;
    QUdpSocket m_hub;
};

#endif
