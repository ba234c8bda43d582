// The live board's start, its lock and closing, and its echo of every change to the phones.

#include <QTimer>

#include "engine/Show.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/SpServer.h"
#include "liveboard/BPMWnd.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/ColorWnd.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/LiveButtonsWnd.h"
#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/LiveWnd.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/OBMessageBox.h"

namespace orbena {

// The panels are initialised before anything plays, because the start modes go through their
// buttons, and focus comes last so that keys reach the board and not a child widget.
void CLiveWnd::Start()
{
    ILiveBoardHost& host = LiveBoardHost();
    const COrbenaIniFile& settings = LiveSettings();
    // The monitor moves above the board.
    if (host.DmxLevelsShown())
        host.MoveDmxLevels(this);
    if (settings.m_bLiveBar)
        m_pToolBar->Update();
    if (settings.m_bLiveBpm)
        m_pBpmWnd->Update();
    // The panels of the areas share one picture: its reason is told once.
    QStringList notes;
    const auto note = [&notes](const QString& why) {
        if (!why.isEmpty() && !notes.contains(why))
            notes << why;
    };
    if (m_bScenesShown) {
        SizeHiddenTabs();
        for (CLiveButtonsWnd* panel : m_panels)
            note(panel->Init());
    }
    if (m_bProgramsShown)
        note(m_pProgramsPanel->Init());
    // Once the board has started: a box's own loop must not run in the middle of it.
    if (!notes.isEmpty())
        QTimer::singleShot(0, this, [this, notes]() { OBWarning(this, _OEM_APP_NAME_, notes.join(QLatin1Char('\n'))); });

    if (m_bScenesShown) {
        // Mode 1 addresses the first panel alone. Mode 2 brings back the lists Close stored, one
        // scene per area and then the programs. Any other value starts nothing.
        if (settings.m_iLiveStartMode == 1) {
            m_panels.first()->StartPlayingScene(-1);
        } else if (settings.m_iLiveStartMode == 2) {
            // Only what still has a button: a scene or program no longer live stays still.
            for (int i = 0; i < settings.m_aLiveScenes.size() && i < m_panels.size(); ++i)
                if (m_panels.at(i)->Buttons().contains(settings.m_aLiveScenes.at(i)))
                    m_panels.at(i)->StartPlayingScene(settings.m_aLiveScenes.at(i));
            if (m_bProgramsShown)
                for (int index : settings.m_aLivePrograms)
                    if (m_pProgramsPanel->Buttons().contains(index))
                        m_pProgramsPanel->StartPlayingScene(index);
        }
    }
    setFocus(Qt::OtherFocusReason);
}

// Tells whether the board may be left; bQuit chooses between the quit password and the board's
// own. A password that is not asked for counts as granted.
bool CLiveWnd::Unlocked(bool bQuit)
{
    if (heldKeys() & Qt::ControlModifier)
        return true;
    const COrbenaIniFile& settings = LiveSettings();
    // What is typed stays hidden; the answer is checked against the stored hash.
    if (bQuit) {
        if (!settings.AsksQuitPassword())
            return true;
        const QString answer =
            OBGetText(this, GetOBWord(108), QStringLiteral("Password :"), QStringLiteral("password"), QLineEdit::Password);
        // An empty answer refuses at once, so the hash check never sees it.
        return !answer.isEmpty() && settings.CheckQuitPassword(answer);
    }
    if (!settings.AsksBoardPassword())
        return true;
    const QString answer = OBGetText(this, QStringLiteral("Live Board"), QStringLiteral("Password:"),
                                     QStringLiteral("password"), QLineEdit::Password);
    return !answer.isEmpty() && settings.CheckBoardPassword(answer);
}

// Returns false with nothing touched when the lock refuses. Otherwise it records what plays, stops
// it, switches off the tools that are on and only then lets the window go.
bool CLiveWnd::Close(bool bQuit)
{
    if (!Unlocked(bQuit))
        return false;
    COrbenaIniFile& settings = LiveSettings();
    // The stored lists are replaced only while the show plays; closing an idle board keeps those
    // of an earlier closing.
    if (pShow && pShow->playing) {
        settings.m_aLiveScenes.clear();
        // One entry per panel, with -1 for a silent one, because Start matches entry i to panel i.
        // With three areas and only the second playing scene 4, the list is -1, 4, -1. It has to
        // be read before StopPlaying, which would leave nothing to record.
        for (const CLiveButtonsWnd* panel : m_panels)
            settings.m_aLiveScenes.append(panel->Playing().isEmpty() ? -1 : panel->Playing().first());
        settings.m_aLivePrograms = m_pProgramsPanel->Playing();
        pShow->StopPlaying(nullptr, true);
        pShow->playing = false;
    }
    if (pShow) {
        if (pShow->paused)
            m_pToolBar->SetPause(false);
        if (pShow->liveOpts.beamOn)
            m_pToolBar->SetBeamOn(false);
        if (pShow->liveOpts.blackOut)
            m_pToolBar->SetBlackOut(false);
        if (pShow->liveOpts.liveColor) {
            pShow->liveOpts.liveColor = false;
            m_pColorWnd->ColorCtrl()->SetState(false);
        }
    }
    ILiveBoardHost& host = LiveBoardHost();
    // The counterpart of the move in Start: a monitor still shown must not stay tied to a window
    // that is going.
    if (host.DmxLevelsShown())
        host.MoveDmxLevels(nullptr);
    else
        host.CloseDmxLevels();
    for (CLiveButtonsWnd* panel : m_panels)
        panel->SetReady(false);
    m_pProgramsPanel->SetReady(false);
    host.CloseLiveWnd();
    // Called on the base class, since reject() is overridden here to run Close and would start the
    // whole sequence again.
    QDialog::done(QDialog::Accepted);
    return true;
}

// QDialog also comes here when its window is closed from the title bar, so that way out meets the
// same lock. If Close refuses, the dialog simply stays visible.
void CLiveWnd::reject()
{
    Close(false);
}

void CLiveWnd::OnQuit()
{
    Close(false);
}

// Two gates stand before the quit: the question about saving, then the password. If either
// refuses, the method returns with the board still open and the program running.
void CLiveWnd::OnClose()
{
    ILiveBoardHost& host = LiveBoardHost();
    if (!host.MaybeSave(this))
        return;
    // The changes count as dealt with only once the lock let the program go.
    if (!Close(true))
        return;
    if (pShow)
        pShow->mainWndFlags.modified = false;
    host.QuitProgram();
}

void CLiveWnd::ReleaseCommands()
{
    m_pColorWnd->ReleaseColor();
    m_pToolBar->ReleaseCommands();
}

// A scene that starts takes over from the live colour and the tool bar's commands; one that stops
// leaves them alone. The echo is skipped while SmartPhoneEvent holds bFromPhone, or the phone
// would be told its own request.
void CLiveWnd::OnSceneChanged(int iArea, int nId, bool bState)
{
    if (bState)
        ReleaseCommands();
    if (m_pServer && !bFromPhone)
        m_pServer->SendScene(iArea, nId, bState);
}

void CLiveWnd::OnProgramChanged(int iArea, int nId, bool bState)
{
    if (bState)
        ReleaseCommands();
    if (m_pServer && !bFromPhone)
        m_pServer->SendProgram(nId, bState);
}

void CLiveWnd::OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW, bool bWChan,
                              bool bState)
{
    if (m_pServer && !bFromPhone)
        m_pServer->SendColor(ucR, ucG, ucB, ucW, bWChan, bState);
}

// Sends the complete state as the show holds it, not the single value that changed. The show must
// therefore be up to date before any of the handlers below is called, and they can ignore their
// arguments.
void CLiveWnd::SendCommand()
{
    if (!m_pServer || bFromPhone || !pShow)
        return;
    const liveOptions& live = pShow->liveOpts;
    m_pServer->SendCommand(live.blackOut, live.beamOn, false, pShow->paused, live.dimmer, live.speed);
}

void CLiveWnd::OnBoChanged(bool) { SendCommand(); }
void CLiveWnd::OnWhiteChanged(bool) { SendCommand(); }
// Next has no lasting state among the values SendCommand sends, so there is nothing to echo.
void CLiveWnd::OnNextChanged(bool) {}
void CLiveWnd::OnPauseChanged(bool) { SendCommand(); }
void CLiveWnd::OnDimmerChanged(int) { SendCommand(); }
void CLiveWnd::OnSpeedChanged(int) { SendCommand(); }

// Follows the host's flag and does not flip it, so the flag must be switched before this runs.
void CLiveWnd::OnDmxLevels()
{
    ILiveBoardHost& host = LiveBoardHost();
    if (host.DmxLevelsShown())
        host.ShowDmxLevels(this);
    else
        host.CloseDmxLevels();
}

void CLiveWnd::SendPhoneState()
{
    if (!m_pServer || !pShow)
        return;
    // Both lists are filled by appending, so without the clearing a second call would list
    // everything twice.
    m_pServer->m_scenes.clear();
    m_pServer->m_programs.clear();
    for (int area = 0; area < AreasUsed() && area < pShow->areas.size(); ++area) {
        const QList<CScene*>& scenes = pShow->areas.at(area);
        for (int i = 0; i < scenes.size(); ++i)
            if (scenes.at(i)->IsLivePlayable())
                m_pServer->m_scenes.append({scenes.at(i)->name.toStdString(), pShow->GetLiveSceneId(area, i), area,
                                            scenes.at(i)->loops, pShow->IsPlaying(scenes.at(i))});
    }
    // A program travels as its index plus one, with area -1: program 0 is sent as 1, and
    // SmartPhoneEvent takes the one off again.
    for (int i = 0; i < pShow->programs.size(); ++i) {
        const CScene* program = pShow->programs.at(i);
        if (program->IsLivePlayable())
            m_pServer->m_programs.append({program->name.toStdString(), i + 1, -1, program->loops, pShow->IsPlaying(program)});
    }
    for (const QString& client : m_pServer->GetClients())
        m_pServer->SendState(client);
}

} // namespace orbena
