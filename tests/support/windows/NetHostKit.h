#ifndef NETHOSTKIT_H
#define NETHOSTKIT_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUdpSocket>

#include <cstring>
#include <memory>

#include "devices/DmxThread.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "links/3DManager.h"
#include "links/ArtNetManager.h"
#include "links/RS232Manager.h"
#include "links/SpServer.h"
#include "support/Datagrams.h"

// A main window for the network option pages: it runs the real Art-Net manager, 3D link
// and phone/tablet server on loopback, on ports of the test's own (tests run in parallel
// processes sharing one loopback), and a DMX thread that is never started (tests drive
// its cycle). It records what the pages ask of it. Installed as pMainWndHost while it lives.
class CNetHost : public QObject, public IMainWndHost
{
    Q_OBJECT
public:
    // `artNetPort`: the Art-Net port; the 3D link listens on artNetPort + 1 and the phone
    // server on artNetPort + 2.
    CNetHost(quint16 artNetPort, int universes = 8)
        : m_port(artNetPort), m_universes(universes), m_thread(SOFT_DRAVIK, universes), m_old(pMainWndHost)
    {
        pMainWndHost = this;
        m_thread.SetArtNetOptions(universes, false, false);
    }
    ~CNetHost() override
    {
        pMainWndHost = m_old;
        delete m_artNet;
    }

    CDmxThread* GetDmxThread() override { return &m_thread; }
    CArtNetManager* GetArtNetManager() override { return m_artNet; }
    QObject* GetArtNetNotifier() override { return this; }
    void SetModified() override { ++modified; }
    void UpdateRecordingState() override
    {
        ++recordingUpdates;
        if (pIniFile && pIniFile->m_bArtNetIn && !m_artNet)
            StartArtNetServer(false);
    }
    void Error(int nType, bool bError) override { errors.append({nType, bError}); }

    // As the main window: create once, bind when unbound or asked to, then poll or take
    // the stored nodes.
    void StartArtNetServer(bool bDetect) override
    {
        ++artNetStarts;
        if (!m_artNet) {
            m_artNet = new CArtNetManager(m_universes);
            CArtNetOptions options;
            options.port = m_port;
            options.broadcastAddress = QStringLiteral("127.0.0.1");
            m_artNet->SetOptions(options);
            connect(m_artNet, &CArtNetManager::nodeDetected, this, &CNetHost::artNodeDetected);
            m_thread.SetArtNetManager(m_artNet);
        }
        if (!m_artNet->IsConnected() || pIniFile->m_bArtNetReconnect) {
            if (!m_artNet->Connect(pIniFile->m_strArtNetIp))
                return;
        }
        pIniFile->m_bArtNetReconnect = false;
        if (bDetect) {
            if (pIniFile->m_bKeepNodeConfig)
                m_artNet->AddConfigNodes();
            else
                m_artNet->DetectNodes();
        }
    }

    C3DManager* Get3DManager() override { return m_3d.get(); }
    bool Is3DServerRunning() const override { return m_3d != nullptr; }
    void Start3DServer() override
    {
        m_3d.reset(new C3DManager);
        C3DLinkOptions options;
        options.listenPort = quint16(m_port + 1);
        options.peerPort = quint16(m_port + 3);
        m_3d->SetOptions(options);
        m_3d->Connect(pIniFile->m_str3DLinkIp);
    }
    void Stop3DServer() override { m_3d.reset(); }
    CSpServer* GetSmartPhoneServer() override { return m_sp.get(); }
    bool IsSmartPhoneServerRunning() const override { return m_sp != nullptr; }
    void StartSmartPhoneServer() override
    {
        m_sp.reset(new CSpServer);
        CSpServerOptions options;
        options.serverPort = quint16(m_port + 2);
        options.clientPort = quint16(m_port + 4);
        m_sp->SetOptions(options);
        m_sp->Connect(pIniFile->m_strRemoteIp);
    }
    void StopSmartPhoneServer() override { m_sp.reset(); }
    CRS232Manager* GetRS232Manager() override { return serial; }

    CDmxThread& Thread() { return m_thread; }
    quint16 Port() const { return m_port; }

    int modified = 0;
    int recordingUpdates = 0;
    int artNetStarts = 0;
    QList<QPair<int, bool>> errors;
    CRS232Manager* serial = nullptr;

signals:
    void artNodeDetected();

private:
    quint16 m_port;
    int m_universes;
    CDmxThread m_thread;
    CArtNetManager* m_artNet = nullptr;
    std::unique_ptr<C3DManager> m_3d;
    std::unique_ptr<CSpServer> m_sp;
    IMainWndHost* m_old;
};

// An Art-Net node on a loopback address (127.0.0.2 and up) sharing the manager's port.
class CLoopbackNode
{
public:
    CLoopbackNode(const QString& address, quint16 port) : m_address(address), m_port(port)
    {
        m_bound = m_socket.bind(m_address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    }
    bool IsBound() const { return m_bound; }
    // Answers a poll: a reply with one output port on `subSwitch` / `swOut`.
    void Reply(const QByteArray& shortName, int subSwitch, int swOut)
    {
        QByteArray p(239, 0);
        std::memcpy(p.data(), "Art-Net", 8);
        p[8] = 0x00;
        p[9] = 0x21;
        p[19] = char(subSwitch);
        std::memcpy(p.data() + 26, shortName.constData(), size_t(shortName.size()));
        p[173] = 1;
        p[174] = char(0x80);
        p[190] = char(swOut);
        m_socket.writeDatagram(p, QHostAddress(QStringLiteral("127.0.0.1")), m_port);
    }
    // ArtDmx received so far.
    int CountDmx() { return TakeDmx().size(); }
    // The channels of each ArtDmx received so far, in order of arrival.
    QList<QByteArray> TakeDmx()
    {
        QList<QByteArray> frames;
        for (const QByteArray& data : TakeDatagrams(m_socket))
            if (data.size() > 9 && data.startsWith("Art-Net") && quint8(data[9]) == 0x50)
                frames.append(data.mid(18));
        return frames;
    }
    // The ArtDmx received so far; when none has come, waits for the next, over any other
    // datagram (a poll), for at most `ms` (the socket's event, no sleep).
    QList<QByteArray> WaitForDmx(int ms)
    {
        QDeadlineTimer deadline(ms);
        QList<QByteArray> frames = TakeDmx();
        while (frames.isEmpty() && !deadline.hasExpired() && WaitForDatagram(int(deadline.remainingTime())))
            frames = TakeDmx();
        return frames;
    }
    // Waits for the next datagram (the socket's event, no sleep); false after `ms`.
    bool WaitForDatagram(int ms) { return m_socket.hasPendingDatagrams() || m_socket.waitForReadyRead(ms); }

private:
    QHostAddress m_address;
    quint16 m_port;
    QUdpSocket m_socket;
    bool m_bound = false;
};

#endif
