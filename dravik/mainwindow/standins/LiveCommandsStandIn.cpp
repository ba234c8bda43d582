/*
 * Carries out the live commands on the show and reports each one to its trigger binding. The phone
 * server's messages are turned into calls to the same setters, which change the show first and
 * then send feedback from the show's resulting state.
 */
#include "mainwindow/standins/LiveCommandsStandIn.h"

#include <QtGlobal>

#include "links/SpServer.h"
#include "mainwindow/Dravik.h"
#include "pages/PagesWnd.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"

// The show is the main window's own member, reached by reference, so it must be constructed before
// this window.
CLiveCommandsStandIn::CLiveCommandsStandIn(Dravik& mainWnd, QWidget* parent)
    : CStandInWnd(QStringLiteral("Live commands"), parent), m_mainWnd(mainWnd), m_show(mainWnd.show)
{
    m_liveCommandsWndLink.Install(m_show.links.lifetime, m_show.links.liveCommandsWnd, static_cast<ILiveCommandsWnd*>(this));
}

QString CLiveCommandsStandIn::SaveWidgetPositions()
{
    return m_show.liveCommandsLayout;
}

void CLiveCommandsStandIn::ReleaseLiveCommands()
{
    m_show.ReleaseLiveCommands();
}

void CLiveCommandsStandIn::SmartPhoneEvent(int nType)
{
    const CSpServer* server = m_mainWnd.pSmartPhoneServer;
    if (!server)
        return;
    if (nType == 10) {
        // With the colour off, the message's colour and white values are left unread.
        if (!server->m_bColorOn) {
            m_show.SetLiveColor(false);
            return;
        }
        m_show.SetLiveColor(static_cast<unsigned char>(server->m_r), static_cast<unsigned char>(server->m_g),
                            static_cast<unsigned char>(server->m_b));
        m_mainWnd.TriggerOutLiveColor();
        m_show.SetLiveW(static_cast<unsigned char>(server->m_w));
    } else if (nType == 11) {
        // Switches are compared with the show first, so an unchanged one sends no feedback. A
        // message with both black-out and white set ends in full white, since SetBeamOn runs
        // second and clears the black-out.
        if (server->m_bBlackout != m_show.blackout)
            SetBlackOut(server->m_bBlackout);
        if (server->m_bWhite != m_show.beamOn)
            SetBeamOn(server->m_bWhite);
        if (server->m_bHold != m_show.pause)
            SetPause(server->m_bHold);
        if (server->m_bNext)
            Next();
        // Unlike the switches, both levels are applied on every such message, changed or not.
        SetDimmer(server->m_iDimmer);
        SetSpeed(server->m_iSpeed);
    }
}

void CLiveCommandsStandIn::SetBlackOut(bool on)
{
    // Black-out and full white are never on together.
    if (on && m_show.beamOn) {
        m_show.SetBeamOn(false);
        m_mainWnd.TriggerOut(m_mainWnd.iniFile.m_trigCmdFullWhite, false);
    }
    m_show.SetBlackOut(on);
    m_mainWnd.TriggerOut(m_mainWnd.iniFile.m_trigCmdBlackout, m_show.blackout);
    m_mainWnd.TriggerOutLiveCommands();
}

// Mirrors SetBlackOut: an active black-out is ended first, with its own feedback, so its binding
// doesn't stay lit.
void CLiveCommandsStandIn::SetBeamOn(bool on)
{
    if (on && m_show.blackout) {
        m_show.SetBlackOut(false);
        m_mainWnd.TriggerOut(m_mainWnd.iniFile.m_trigCmdBlackout, false);
    }
    m_show.SetBeamOn(on);
    m_mainWnd.TriggerOut(m_mainWnd.iniFile.m_trigCmdFullWhite, m_show.beamOn);
    m_mainWnd.TriggerOutLiveCommands();
}

void CLiveCommandsStandIn::SetPause(bool on)
{
    m_show.SetPause(on);
    m_mainWnd.TriggerOut(m_mainWnd.iniFile.m_trigCmdPause, m_show.pause);
    m_mainWnd.TriggerOutLiveCommands();
}

// Moves on the first playing scene that isn't an effect. Edit and effect mode block it entirely,
// but otherwise feedback goes out even when nothing was playing.
void CLiveCommandsStandIn::Next()
{
    if (m_mainWnd.bEditMode || (m_mainWnd.pPagesWnd && m_mainWnd.pPagesWnd->IsEffectMode()))
        return;
    if (CPage* page = m_show.curPage) {
        for (CPlayScene* playing : page->playingScenes) {
            if (playing->scene && !playing->scene->IsEffect()) {
                page->NextScene(playing->scene);
                break;
            }
        }
    }
    m_mainWnd.TriggerOut(m_mainWnd.iniFile.m_trigCmdNext, true);
}

void CLiveCommandsStandIn::SetSpeed(int value)
{
    // Out-of-range values are clamped: 130 becomes 100 and -5 becomes 0.
    m_show.SetSpeed(qBound(0, value, 100));
    m_mainWnd.TriggerOut(m_mainWnd.iniFile.m_trigCmdSpeed, m_show.speed, 0, 100);
    m_mainWnd.TriggerOutLiveCommands();
}

void CLiveCommandsStandIn::SetDimmer(int value)
{
    m_show.SetDimmer(qBound(0, value, 100));
    m_mainWnd.TriggerOut(m_mainWnd.iniFile.m_trigCmdDimmer, m_show.dimmer, 0, 100);
    m_mainWnd.TriggerOutLiveCommands();
}
