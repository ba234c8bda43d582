#ifndef LIVECOMMANDSWND_H
#define LIVECOMMANDSWND_H

#include <QWidget>

#include <memory>

#include "frame/WindowLink.h"
#include "live/LiveCommandsHost.h"
#include "mainwindow/InputTargets.h"
#include "show/ShowWindows.h"

class CColorWnd;
class CDimmerWnd;
class CLiveButtonsWnd;
class CReleaseButtonsWnd;
class CShow;
class CSpeedWnd;
class QHBoxLayout;

// The live commands of the whole show side by side: the live colour, the speed and dimmer
// masters, blackout, full white, next and pause, and the release buttons. The show keeps
// the state; the window sets it through the show's operations, keeps its controls showing
// it and echoes every change to the binding's feedback and the phones.
class CLiveCommandsWnd : public QWidget, public ILiveCommandsWnd, public ITriggerTarget
{
    Q_OBJECT
public:
    CLiveCommandsWnd(CShow& show, std::unique_ptr<ILiveCommandsHost> host, QWidget* parent);

    // The arrangement the project was read with, kept as it came.
    QString SaveWidgetPositions() override;
    // The show's live commands and the window's controls back to neutral, without feedback.
    void ReleaseLiveCommands() override;
    void UpdateShow() {}
    void UpdateLanguage();

    // One input event of the main window's fan-out, on the command bindings.
    void Trigger(eTriggerType eType, int nKey, const QString& strKey, int iUniverse, eMidiCmdType eMidiCmd,
                 int nMidiChannel, int nMidiNumber, int nMidiValue, const QString& strRS232, unsigned char ucButton,
                 unsigned char ucRemote, unsigned char ucContact, bool bContact, bool bRelease) override;
    // The phone server's last colour (10) or command (11) message.
    void SmartPhoneEvent(int nType);

    // The live commands, each with its binding's feedback and the phones' echo.
    void SetBlackOut(bool on);
    void SetBeamOn(bool on);
    void SetPause(bool on);
    // The current page goes on from its first playing plain scene.
    void Next();
    // Through the master's fader, which holds the value within 0..100.
    void SetSpeed(int value);
    void SetDimmer(int value);

    CColorWnd* GetColorWnd() const { return m_pColorWnd; }
    CSpeedWnd* GetSpeedWnd() const { return m_pSpeedWnd; }
    CDimmerWnd* GetDimmerWnd() const { return m_pDimmerWnd; }
    CLiveButtonsWnd* GetLiveButtonsWnd() const { return m_pLiveButtonsWnd; }
    CReleaseButtonsWnd* GetReleaseButtonsWnd() const { return m_pReleaseButtonsWnd; }
    QHBoxLayout* PanelRow() const { return m_pPanelRow; }

public slots:
    void OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB);
    void OnWhiteChanged(unsigned char ucW);
    void OnColorOnOff(bool bState);
    // The buttons: Alt held edits the command's binding instead.
    void OnBlackOut();
    void OnBeamOn();
    void OnPause();
    void OnNext();
    void ReleaseScenes();
    void ReleaseEffects();
    void ReleaseLive();
    void ReleaseCommands();
    void ReleaseAll();

private:
    CShow& m_show;
    std::unique_ptr<ILiveCommandsHost> m_host;
    CColorWnd* m_pColorWnd;
    CSpeedWnd* m_pSpeedWnd;
    CDimmerWnd* m_pDimmerWnd;
    CLiveButtonsWnd* m_pLiveButtonsWnd;
    CReleaseButtonsWnd* m_pReleaseButtonsWnd;
    QHBoxLayout* m_pPanelRow;
    CWindowLink<ILiveCommandsWnd> m_link;
};

#endif
