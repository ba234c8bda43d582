#ifndef NETLINKS_H
#define NETLINKS_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "links/3DManager.h"
#include "links/NetAddresses.h"
#include "links/SpServer.h"

class CErrorIndicators;
class CIniFile;
class INetLinksHost;
class QAction;
class QWidget;

// A main window's link to the external 3D visualiser and its phone/tablet server: their
// start (bound through the bind-or-ask procedure, indicators 3 and 4), stop and retry, the
// visualiser program, what goes to the visualiser and the phones, and the local addresses
// (Show IP). What depends on the show comes from the host.
class CNetLinks : public QObject
{
    Q_OBJECT

public:
    // The mode number the 3D program and the link's address message carry.
    enum { MODE_3D = 0, ERROR_3D = 3, ERROR_PHONE = 4 };
    using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    // `link3DOn` and `serverOn` are the owner's flags of the two links, kept here. The
    // window parents the services and the messages; `choose` asks for an interface.
    CNetLinks(INetLinksHost& host, CIniFile& iniFile, CErrorIndicators& indicators, bool& link3DOn,
              bool& serverOn, QWidget* window);
    ~CNetLinks() override;

    // Injections: the asking of an interface (empty answer cancels), the starting of a
    // program (absolute path, arguments each on its own, never a shell; empty: a detached
    // process) and the lister of the interfaces Show IP reads (empty: the machine's).
    std::function<QString()> choose;
    ProgramStarter programStarter;
    NetInterfaceLister netInterfaces;

    // ---- 3D link ----
    // The tool bar's switch: on starts the link and, once bound, the visualiser program.
    void On3D();
    void Start3DServer();
    void Connect3DServer();
    void Stop3DServer();
    // The indicator's click: bind again on the settings' retry address.
    void On3DServerError();
    void Send3DIp();
    void Send3DPatch();
    // The visualiser stopped: the link stays bound, so switching on again only starts it.
    void Close3D();
    // The composed levels of every used universe (the tick, while on).
    void Send3DUniverses();

    // ---- Phone server ----
    void OnSmartPhoneServer();
    void StartSmartPhoneServer();
    void ConnectSmartPhoneServer();
    void StopSmartPhoneServer();
    void OnSmartPhoneServerError();
    void OnSmartPhoneMessageInit(const QString& ip);
    void OnSmartPhoneMessageState(int type, const QString& ip);
    // The server's words (536 off, 537 on) on its action.
    void UpdateServerText();

    // Starts the remote program (the tablet remote) beside the working directory, without
    // arguments; not waited for, and a missing one fails silently.
    void StartRemoteProgram();

    // ---- Addresses ----
    // The local addresses, "Undefined..." when there is none.
    QString GetIp() const;
    void ShowIP();

    // The services (null while off), their ports (taken at each bind; addresses and
    // peers are settings) and the tool bar's actions (the owner's; may be null).
    C3DManager* manager3D = nullptr;
    CSpServer* server = nullptr;
    C3DLinkOptions link3DOptions;
    CSpServerOptions phoneServerOptions;
    QAction* act3D = nullptr;
    QAction* actServer = nullptr;

private:
    // Starts the 3D program beside the executable, not waited for.
    void Start3DProgram();

    INetLinksHost& m_host;
    CIniFile& m_iniFile;
    CErrorIndicators& m_indicators;
    bool& m_link3DOn;
    bool& m_serverOn;
    QWidget* m_window;
};

#endif
