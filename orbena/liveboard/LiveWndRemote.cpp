// The live board played from outside: the buttons, remote and contacts of a stand-alone
// device, and the scene, program, colour and command messages of the phones.

#include <QSpinBox>

#include <algorithm>

#include "engine/Show.h"
#include "frame/OBColor.h"
#include "links/SpServer.h"
#include "liveboard/DimmerWnd.h"
#include "liveboard/LiveButtonsWnd.h"
#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/LiveWnd.h"
#include "liveboard/SpeedWnd.h"
#include "liveboard/WideSlider.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/ColorWnd.h"

namespace orbena {

namespace {

// The device's codes the board answers itself.
enum : unsigned char {
    BUTTON_STOP = 0x10, BUTTON_PREVIOUS = 0x11, BUTTON_NEXT = 0x12,
    REMOTE_PAUSE = 0x10, REMOTE_STOP = 0x11, REMOTE_NEXT = 0x12, REMOTE_PREVIOUS = 0x13,
    REMOTE_SPEED_UP = 0x14, REMOTE_SPEED_DOWN = 0x15, REMOTE_DIMMER_UP = 0x16, REMOTE_DIMMER_DOWN = 0x17
};

// The last bytes a device reported, kept across openings of the board: a byte held down
// repeats in every report, and with the edge flag it acts only the first time.
unsigned char s_button = 0;
unsigned char s_remote = 0;
unsigned char s_contact = 0;

// Whether `byte` acts, remembering it when it does.
bool Fresh(unsigned char byte, unsigned char& remembered, bool edge)
{
    if (edge && byte == remembered)
        return false;
    remembered = byte;
    return true;
}

} // namespace

void CLiveWnd::StopCurrentArea()
{
    if (!pShow)
        return;
    const int area = pShow->mainWndFlags.curArea;
    const int index = pShow->GetPlayingSceneIndex(area);
    CLiveButtonsWnd* panel = Panel(area);
    if (index >= 0 && panel)
        panel->StopPlayingScene(index);
}

void CLiveWnd::PreviousScene()
{
    if (pShow)
        pShow->PreviousScene(pShow->GetPlayingScene(pShow->mainWndFlags.curArea), false, true);
}

void CLiveWnd::StandAloneTrigger(unsigned char& button, unsigned char& remote, unsigned char& contact, bool polled)
{
    const auto sa = [this](unsigned char b, unsigned char r, unsigned char c, bool contactEvent, bool released) {
        Trigger(SInputEvent::Sa(b, r, c, contactEvent, released));
    };
    // One kind of byte per report, the button first.
    if (button != 0) {
        if (Fresh(button, s_button, polled)) {
            switch (button) {
            case BUTTON_STOP: StopCurrentArea(); break;
            case BUTTON_PREVIOUS: PreviousScene(); break;
            case BUTTON_NEXT: m_pToolBar->Next(); break;
            default: sa(button, remote, contact, false, false); break;
            }
        }
        button = 0;
        return;
    }
    if (s_button != 0) {
        s_button = 0;
        return;
    }
    if (remote != 0) {
        if (Fresh(remote, s_remote, polled)) {
            switch (remote) {
            case REMOTE_PAUSE:
                if (pShow)
                    m_pToolBar->SetPause(!pShow->paused);
                break;
            case REMOTE_STOP: StopCurrentArea(); break;
            case REMOTE_NEXT: m_pToolBar->Next(); break;
            case REMOTE_PREVIOUS: PreviousScene(); break;
            case REMOTE_SPEED_UP: m_pSpeedWnd->IncreaseSpeed(10); break;
            case REMOTE_SPEED_DOWN: m_pSpeedWnd->DecreaseSpeed(10); break;
            case REMOTE_DIMMER_UP: m_pDimmerWnd->IncreaseDimmer(10); break;
            case REMOTE_DIMMER_DOWN: m_pDimmerWnd->DecreaseDimmer(10); break;
            default: sa(0, remote, contact, false, false); break;
            }
        }
        remote = 0;
        return;
    }
    if (s_remote != 0) {
        s_remote = 0;
        return;
    }
    // A contact presses while it is closed and releases when it opens again.
    if (contact != 0) {
        if (Fresh(contact, s_contact, polled))
            sa(0, 0, contact, true, false);
        contact = 0;
    } else if (s_contact != 0) {
        const unsigned char opened = s_contact;
        s_contact = 0;
        sa(0, 0, opened, true, true);
    }
}

void CLiveWnd::SmartPhoneEvent(int type)
{
    if (!m_pServer || !pShow)
        return;
    const CSpServer& server = *m_pServer;
    // What the phone asked is applied here, not told back to it.
    bFromPhone = true;
    switch (type) {
    case 8: {
        const bool on = server.m_rcvScene.s;
        int area = -1;
        const int index = pShow->GetLiveSceneIndex(area, server.m_rcvScene.id);
        if (area >= 0)
            ShortCut(area, index, on, !on, true);
        break;
    }
    case 9: {
        const bool on = server.m_rcvProgram.s;
        ShortCut(-1, server.m_rcvProgram.id - 1, on, !on, true);
        break;
    }
    case 10:
        if (server.m_bColorOn) {
            const auto byte = [](int v) { return static_cast<unsigned char>(std::clamp(v, 0, 255)); };
            m_pColorWnd->ColorCtrl()->GetColorWheel()->SetOBColor(
                COBColor(byte(server.m_r), byte(server.m_g), byte(server.m_b), byte(server.m_w)), false);
        } else {
            m_pColorWnd->SetColorState(false);
            m_pColorWnd->ColorCtrl()->SetState(false);
        }
        break;
    case 11: {
        if (server.m_bBlackout != pShow->liveOpts.blackOut)
            m_pToolBar->SetBlackOut(server.m_bBlackout);
        if (server.m_bWhite != pShow->liveOpts.beamOn)
            m_pToolBar->SetBeamOn(server.m_bWhite);
        if (server.m_bHold != pShow->paused)
            m_pToolBar->SetPause(server.m_bHold);
        if (server.m_bNext)
            m_pToolBar->Next();
        const auto spin = [](CWideSlider* slider, int value) {
            slider->SpinBox()->setValue(std::clamp(value, slider->GetMin(), slider->GetMax()));
        };
        spin(m_pDimmerWnd->GetSlider(), server.m_iDimmer);
        spin(m_pSpeedWnd->GetSlider(), server.m_iSpeed);
        break;
    }
    default:
        break;
    }
    bFromPhone = false;
}

} // namespace orbena
