#ifndef TASMO_H
#define TASMO_H

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "IniFile.h"
#include "TasmoPages.h"
#include "TasmoRecords.h"
#include "links/SpJson.h"

class QHBoxLayout;
class QTimer;
class QUdpSocket;

namespace tasmo {

class CColorPicker;
class CParamsCtrl;
class CPopupMenu;
class CPopupTab;
class CSceneListWnd;
class ChannelsGrid;

// Answers the network-interface question: true with the chosen address ("Auto" or an
// IPv4 text) and its broadcast address, false when the user refused.
using InterfaceChooser = std::function<bool(QString& ip, QString& broadcast)>;

// Tasmo's window, drawn as a tablet, and the client of the phone/tablet protocol that
// drives a running Dravik or Orbena. The window in Tasmo.cpp and TasmoWindow.cpp, the
// client's connection in TasmoConnection.cpp, its messages in TasmoMessages.cpp.
class Tasmo : public QWidget
{
    Q_OBJECT
public:
    // The window with its five pages; reads its settings and makes the first connection.
    explicit Tasmo(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    // The client alone, feeding the given pages (tests).
    explicit Tasmo(const CTasmoPages& pages, QWidget* parent = nullptr);
    ~Tasmo() override;

    // Where the window reads and writes its settings (tests; empty: beside the program).
    static void SetSettingsFile(const QString& path);

    void Update();
    void Close();
    void ShowPopupTab();
    void ShowPopupMenu();

    CIniFile& Settings() { return m_settings; }
    CSceneListWnd* ScenesPage() const { return m_pScenesPage; }
    CSceneListWnd* ProgramsPage() const { return m_pProgramsPage; }
    CColorPicker* ColorPage() const { return m_pColorPage; }
    ChannelsGrid* ChannelsPage() const { return m_pChannelsPage; }
    CParamsCtrl* ParamsPage() const { return m_pParamsPage; }
    CPopupTab* Tab() const { return m_pTab; }
    CPopupMenu* Menu() const { return m_pMenu; }
    QWidget* CurrentPage() const { return m_pCurrentPage; }
    QRect CloseArea() const { return m_closeArea; }

    // The interface question of the first connection; the default runs CGetNiDlg. Tests
    // answer it (null restores the dialog).
    static void SetInterfaceChooser(InterfaceChooser chooser);

    void InitConnection(int clientPort, int serverPort);
    bool Connect();
    void Disconnect();
    // Queued: into the one slot of the tick; otherwise sent at once to the target.
    void SendPacket(const QByteArray& text, bool queue);
    void ReadData(const QByteArray& data, const QString& sender);
    // Drops the pieces of a long message joined so far.
    void ClearPieces();
    // The leave message, at once, so that it goes before the socket does: a server forgets
    // a client only when told.
    void SendLeave();
    void ReleaseCommands();

    // Senders.
    void SendAlive();
    void SendSerial();
    void SendState();
    void SendSceneState();
    void SendCmdState();
    void SendDmxState();
    void SendColor();
    void SendCommand();
    // The command state request at once, as a check that the server knows the client.
    void SendProbe();
    // While lost: the search to the broadcast address, the chosen server kept.
    void SendSearch();

    bool IsConnected() const { return m_bConnected; }
    bool IsLost() const { return m_bLost; }
    bool IsIdentified() const { return m_bIdentified; }
    int ClientPort() const { return m_nClientPort; }
    int ServerPort() const { return m_nServerPort; }
    QString TargetAddress() const { return m_strTarget; }
    QString BroadcastAddress() const { return m_strBroadcast; }
    const QList<Scene>& Scenes() const { return m_scenes; }
    const QList<Scene>& Programs() const { return m_programs; }
    const Color& ColorRecord() const { return m_color; }
    const Command& CommandRecord() const { return m_command; }
    int PendingBytes() const { return m_buffer.size(); }
    // Bytes of the joined pieces read so far: each piece is read once, however many came before.
    qint64 ScannedBytes() const { return m_nScannedBytes; }

    // The page shown: 0 scenes, 1 programs, 2 colour, 3 channels, 4 parameters.
    int m_iPage = 2;
    // The protocol's ports: the server's, and the interfaces' after the fallback. Only
    // tests move them.
    int m_nNormalClientPort = 8094;
    int m_nNormalServerPort = 8093;
    int m_nFallbackClientPort = 8012;
    int m_nFallbackServerPort = 8011;

public slots:
    void OnTimer();
    void ReadPacket();
    void Refresh();
    void OnTabPressed();
    void OnMenuChanged(int iMenu);
    void OnHideMenu();
    void OnPwdStateChanged(bool bState);
    void OnShowMenu(int iMenu, bool bShow);
    void OnEnableParam(int iParam, bool bEnable);
    void OnSceneNameChanged(int nId, QString sName);
    void OnSceneIconChanged(int nId, QString sIcon);
    void OnSceneColorChanged(int nId, QColor color);
    void OnProgramNameChanged(int nId, QString sName);
    void OnProgramIconChanged(int nId, QString sIcon);
    void OnProgramColorChanged(int nId, QColor color);
    void OnSceneStateChanged(int iArea, int nId, bool bState);
    void OnProgramStateChanged(int iArea, int nId, bool bState);
    void OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW);
    void OnColorStateChanged(bool bState);
    void OnDimmerValueChanged(int value);
    void OnSpeedValueChanged(int value);
    void OnWhiteChanged(bool bWhite);
    void OnBlackChanged(bool bBlack);
    void OnNextChanged(bool bNext);
    void OnPauseChanged(bool bPause);
    void OnChannelOff();
    void OnChannelValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    CTasmoPages m_pages;

private:
    void BuildWindow();
    void ConnectPages();
    void CommitPassword();
    int FirstOfferedPage() const;
    // One queued message; a scene or program press is kept until it has gone.
    struct Queued {
        QByteArray text;
        bool kept = false;
        // A scene or command state request, which a server that knows the client answers.
        bool asks = false;
        // A scene state request, whose answer holds the presses sent before it.
        bool confirms = false;
    };
    void Queue(const QByteArray& text, bool kept, bool asks = false, bool confirms = false);
    // Sends the first waiting message, noting a press or a request that went.
    void SendPending(qint64 now);
    // Registers again with the chosen server, which may have forgotten the client: the
    // presses it did not confirm go again once its state has come.
    void RegisterAgain();
    // After an echo of the keep-alive: asks the server for what only a client it knows
    // gets, unless it has shown that since the keep-alive went (it may have been started
    // again and forgotten the client, yet echoes like any server).
    void Probe();
    // A message only a client the server knows gets: no registration is missing.
    void Proven();
    // The presses held at a new registration, queued again once its state has come.
    void ResendPresses();
    // Searching without a server: the other ports' turn. The loss and its clock stay.
    void SearchAgain();
    // A change of the live commands, sent while connected.
    void ChangeCommand(const std::function<void()>& change);
    void SendChannel(int level, bool on);
    void SendNow(const QByteArray& text);
    void Dispatch(int type, const SpJson& content, const QString& sender);
    // One box of a text at a time: a message that comes again while its box is open opens
    // no other (the box's own loop reads the socket and runs the tick).
    void ShowBox(const QString& text);

    void readState(const SpJson& content);
    void readButton(const SpJson& node, bool bScene, bool bUpdate, bool bStateList);
    void readScene(const SpJson& node, bool bUpdate, bool bStateList);
    void readSceneArray(const SpJson& node, bool bUpdate, bool bStateList);
    void readProg(const SpJson& node, bool bUpdate, bool bStateList);
    void readProgArray(const SpJson& node, bool bUpdate, bool bStateList);
    void readSceneState(const SpJson& content);
    void readColor(const SpJson& content);
    void readCommand(const SpJson& content);
    void readDmx(const SpJson& content);
    void readUniverse(const SpJson& content);
    void readUnivChannels(int universe, const SpJson& channels);
    void readUnivChannel(int universe, const SpJson& channel);
    void readSerial(const SpJson& content, const QString& sender);

    QUdpSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    // The three clocks, in OBClock milliseconds.
    qint64 m_aliveMs = 0;
    qint64 m_receiveMs = 0;
    qint64 m_requestMs = 0;
    // When the oldest scene or command state request still unanswered went; -1 none.
    qint64 m_askedMs = -1;
    // A press went: the scene state is asked for at the next free tick.
    bool m_bConfirmPress = false;
    // When the server last showed that it knows the client, the last registration went,
    // and the last search went while lost; -1 never.
    qint64 m_provenMs = -1;
    qint64 m_registerMs = -1;
    qint64 m_searchMs = -1;
    // Presses sent and not yet confirmed by a scene state asked after them (`asked`), and
    // the presses a new registration holds until its state has come.
    struct Press {
        QByteArray text;
        qint64 ms = 0;
        bool asked = false;
    };
    QList<Press> m_unconfirmed;
    QList<Press> m_resend;
    // A read of the socket is waiting for the next turn of the event loop.
    bool m_bReadLater = false;

protected:
    CIniFile m_settings;
    Scene m_scene;
    Scene m_program;
    Color m_color;
    Command m_command;
    DmxChan m_chan;
    QList<Scene> m_scenes;
    QList<Scene> m_programs;

private:
    int m_nClientPort = 8094;
    int m_nServerPort = 8093;
    bool m_bConnected = false;
    bool m_bLost = false;
    bool m_bIdentified = false;
    bool m_bSkipSceneState = false;
    // Reads are taken only from the server once one is the target (serial answers aside).
    bool m_bTargetIsServer = false;
    QStringList m_openBoxes;
    // The server-full box was shown since the last full state or the user's refresh: the
    // search that goes on meanwhile does not show it again.
    bool m_bFullShown = false;
    QString m_strInterface;
    QString m_strBroadcast = QStringLiteral("192.168.0.255");
    QString m_strTarget = QStringLiteral("192.168.0.255");
    bool m_bPending = false;
    Queued m_pending;
    QList<Queued> m_waiting;
    QByteArray m_buffer;
    // Opening minus closing braces of the pieces in the buffer: the message is whole at 0.
    int m_nPieceBalance = 0;
    qint64 m_nScannedBytes = 0;

    // The window.
    QPixmap m_tablet;
    QRect m_closeArea;
    QRect m_lostArea;
    CSceneListWnd* m_pScenesPage = nullptr;
    CSceneListWnd* m_pProgramsPage = nullptr;
    CColorPicker* m_pColorPage = nullptr;
    ChannelsGrid* m_pChannelsPage = nullptr;
    CParamsCtrl* m_pParamsPage = nullptr;
    QWidget* m_pCurrentPage = nullptr;
    CPopupTab* m_pTab = nullptr;
    CPopupMenu* m_pMenu = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    bool m_bFirstUpdate = true;
    bool m_bDragging = false;
    QPoint m_dragWindow;
    QPoint m_dragMouse;
};

} // namespace tasmo

#endif
