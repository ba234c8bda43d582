#ifndef ORBENA_LIVEWND_H
#define ORBENA_LIVEWND_H

#include <QAudioDeviceInfo>
#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

#include "frame/InputEvent.h"

class CBeatDetector;
class CSpServer;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;

class IBPMWnd;
struct SInputEvent;

namespace orbena {

class CBPMWnd;
class CScene;
class CColorWnd;
class CDimmerWnd;
class CLiveButtonsWnd;
class CLiveToolBarWnd;
class CLiveToolsArea;
class CSpeedWnd;

// Orbena's performance window, shown in place of the main window: a panel of scene buttons
// per area (in tabs from two areas on), the programs' panel below, the live tools on the
// right. Each opening adapts it to the show and the settings (Update), restarts the scenes
// of the start mode (Start); every start and stop is echoed to the phones; closing goes
// through its lock (Close). The main window makes one, at the first opening.
class CLiveWnd : public QDialog
{
    Q_OBJECT

public:
    explicit CLiveWnd(QWidget* parent);
    ~CLiveWnd() override;

    // Panels, tabs and tools for the show and the settings, then Show.
    void Update(const QAudioDeviceInfo& device);
    // Readies the panels and starts the scenes of the start mode.
    void Start();
    // The window flags and geometry of the current mode, and shows the board.
    void Show();
    // Closes the board after its lock (`bQuit`: the quit lock, the program ends); true
    // when it closed.
    virtual bool Close(bool bQuit);
    // A press or release on the buttons of `area` (-1: the programs' panel) at `index`, as
    // the panel's ShortCut takes it; an area or index without a button does nothing.
    virtual void ShortCut(int area, int index, bool press, bool release, bool trigger);
    // The BPM tool as the beat controls' other display.
    virtual IBPMWnd* BPMTool();
    // The input the main window routes to the board while it is shown: a MIDI message as
    // (kind, channel, number, value), a DMX-input universe, the stand-alone bytes with the
    // thread's flag (a byte that repeats with the flag set acts once; the bytes are
    // consumed). Each ends in Trigger.
    virtual void MidiEvent(int type, int channel, int number, int value);
    virtual void CheckDmxTriggers(int universe);
    virtual void StandAloneTrigger(unsigned char& button, unsigned char& remote, unsigned char& contact, bool polled);
    // One input event against every binding of the board, in order: the scenes area by
    // area, the programs, then (each only while its tool is shown) the live commands, the
    // BPM, the dimmer and the speed. Every binding that matches acts.
    void Trigger(const SInputEvent& in);
    // The server's last message of type 8 (scene), 9 (program), 10 (colour) or 11
    // (commands), applied without echo; nothing without a server.
    void SmartPhoneEvent(int type);
    // Releases the live colour, full white, blackout and pause.
    void ReleaseCommands();
    void UpdateLanguage();

    // The phone/tablet server, null when it does not run; set before each opening.
    void SetServer(CSpServer* server) { m_pServer = server; }
    CSpServer* Server() const { return m_pServer; }
    // Fills the server's scene and program lists and sends every registered phone the
    // whole state.
    void SendPhoneState();
    // Set while a phone's message is applied: nothing is echoed back.
    bool bFromPhone = false;

    // Read by the main window and the tests.
    const QList<CLiveButtonsWnd*>& AreaPanels() const { return m_panels; }
    CLiveButtonsWnd* ProgramsPanel() const { return m_pProgramsPanel; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QScrollArea* ScenesArea() const { return m_pScenesScroll; }
    QScrollArea* ProgramsArea() const { return m_pProgramsScroll; }
    bool TabsMode() const { return m_bTabsMode; }
    bool FullScreenMode() const { return m_bFullScreen; }
    QPushButton* FullScreenButton() const { return m_pFullScreenButton; }
    QPushButton* MinimizeButton() const { return m_pMinimizeButton; }
    QPushButton* QuitButton() const { return m_pQuitButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    CColorWnd* ColorTool() const { return m_pColorWnd; }
    CLiveToolBarWnd* ToolBar() const { return m_pToolBar; }
    CBPMWnd* BpmTool() const { return m_pBpmWnd; }
    CDimmerWnd* DimmerTool() const { return m_pDimmerWnd; }
    CSpeedWnd* SpeedTool() const { return m_pSpeedWnd; }
    CLiveToolsArea* ToolsArea() const { return m_pToolsArea; }

    // The keys held now (Control skips the lock); a test holds them itself.
    std::function<Qt::KeyboardModifiers()> heldKeys;

public slots:
    void OnTabSceneChanged(int index);
    void OnMinimize();
    void OnMaximize();
    void OnQuit();
    void OnClose();
    void OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW, bool bWChan,
                        bool bState);
    void OnBoChanged(bool bBo);
    void OnWhiteChanged(bool bWhite);
    void OnNextChanged(bool bNext);
    void OnPauseChanged(bool bPause);
    void OnDmxLevels();
    void OnDimmerChanged(int nDimmer);
    void OnSpeedChanged(int nSpeed);
    void OnSceneChanged(int iArea, int nId, bool bState);
    void OnProgramChanged(int iArea, int nId, bool bState);
    // Escape and the window's own close go through the lock.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddScenesTab();
    void RemoveScenesTab(int index);
    void UpdateTabsIcons();
    QString TabText(int area) const;
    // The tab widget lays out only its current page: the others take its size, so every
    // area's buttons are laid out and its triggers find them.
    void SizeHiddenTabs();
    void ScrollOwnPages(bool tabs);
    // The areas the board shows panels for.
    int AreasUsed() const;
    // Asks for the lock's password when it is on; true when the board may close.
    bool Unlocked(bool bQuit);
    // The command state to the phones.
    void SendCommand();
    // A MIDI message on the button of `scene` at `index` (its area's panel, or the
    // programs' panel for a program).
    void StartMidiScene(CScene* scene, int index, eMidiCmdType type, int value);
    // The panel of `area`, -1 the programs' one; null without one.
    CLiveButtonsWnd* Panel(int area) const;
    // Trigger's steps for the tools.
    void TriggerCommands(const SInputEvent& in);
    void TriggerBpm(const SInputEvent& in);
    void TriggerFaders(const SInputEvent& in);
    // Stops the playing scene of the current area; plays the one before it.
    void StopCurrentArea();
    void PreviousScene();

    CColorWnd* m_pColorWnd = nullptr;
    CLiveToolBarWnd* m_pToolBar = nullptr;
    CBPMWnd* m_pBpmWnd = nullptr;
    CDimmerWnd* m_pDimmerWnd = nullptr;
    CSpeedWnd* m_pSpeedWnd = nullptr;
    CLiveToolsArea* m_pToolsArea = nullptr;
    QList<CLiveButtonsWnd*> m_panels;
    CLiveButtonsWnd* m_pProgramsPanel = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QScrollArea* m_pScenesScroll = nullptr;
    QScrollArea* m_pProgramsScroll = nullptr;
    QList<QScrollArea*> m_tabScrolls;
    QPushButton* m_pMinimizeButton = nullptr;
    QPushButton* m_pFullScreenButton = nullptr;
    QPushButton* m_pQuitButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    CSpServer* m_pServer = nullptr;
    // The BPM tool's detector when the main window lends none.
    std::unique_ptr<CBeatDetector> m_pOwnDetector;
    bool m_bTabsMode = true;
    bool m_bScenesShown = false;
    bool m_bProgramsShown = false;
    bool m_bFullScreen = true;
    int m_iCurTab = 0;
    QSplitter* m_pSplitter = nullptr;
};

} // namespace orbena

#endif
