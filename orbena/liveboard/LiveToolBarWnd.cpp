/*
 * Builds a row of five flat buttons and turns each press into a change of live state, a new
 * picture and a signal. For the first four commands the press goes to Learned first, and only one
 * it does not claim reaches SetBlackOut, SetBeamOn, SetPause or Next, which also accept a null
 * pShow. The state lives in the show or the host, not in the buttons, so each toggle reads it back
 * from there.
 */
#include "liveboard/LiveToolBarWnd.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "engine/Show.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "liveboard/LiveBoardHost.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {

QPushButton* NewCommandButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(80, 70);
    button->setIconSize(QSize(48, 48));
    // Keeps the keyboard focus where it was when a button is clicked; a focused button would also
    // react to Space.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CLiveToolBarWnd::CLiveToolBarWnd(QWidget* parent) : CLiveToolWnd(parent)
{
    setObjectName(QStringLiteral("LiveToolBarWnd"));
    // Runs from 0 to 8 inclusive, matching the array's PIC_DMX_ON + 1 entries. Without a skin, or
    // with too short a list, the icon is made from a null pixmap and the button shows no picture.
    for (int i = 0; i <= PIC_DMX_ON; ++i)
        m_icons[i] = QIcon(pSkinManager ? SkinPicture(pSkinManager->m_listIcons48, i) : QPixmap());
    m_pBlackOut = NewCommandButton(this);
    m_pBeamOn = NewCommandButton(this);
    m_pNext = NewCommandButton(this);
    m_pPause = NewCommandButton(this);
    m_pDmxLevels = NewCommandButton(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(0);
    row->addStretch();
    for (QPushButton* button : {m_pBlackOut, m_pBeamOn, m_pNext, m_pPause, m_pDmxLevels})
        row->addWidget(button);
    row->addStretch();
    Show(m_pBlackOut, PIC_BLACKOUT_OFF);
    Show(m_pBeamOn, PIC_WHITE_OFF);
    Show(m_pNext, PIC_NEXT);
    Show(m_pPause, PIC_PAUSE_OFF);
    Show(m_pDmxLevels, PIC_DMX_OFF);
    connect(m_pBlackOut, &QPushButton::pressed, this, &CLiveToolBarWnd::OnBlackOut);
    connect(m_pBeamOn, &QPushButton::pressed, this, &CLiveToolBarWnd::OnBeamOn);
    connect(m_pNext, &QPushButton::pressed, this, &CLiveToolBarWnd::OnNext);
    connect(m_pPause, &QPushButton::pressed, this, &CLiveToolBarWnd::OnPause);
    connect(m_pDmxLevels, &QPushButton::pressed, this, &CLiveToolBarWnd::OnDmxLevels);
    UpdateLanguage();
}

void CLiveToolBarWnd::Show(QPushButton* button, int picture)
{
    button->setIcon(m_icons[picture]);
}

bool CLiveToolBarWnd::Learned(int record)
{
    return MainWndHost().SetTrigger(LiveSettings().m_trigLive[record]);
}

void CLiveToolBarWnd::UpdateLanguage()
{
    m_pBlackOut->setToolTip(GetOBWord(370));
    m_pBeamOn->setToolTip(GetOBWord(371));
    m_pNext->setToolTip(GetOBWord(3));
    m_pPause->setToolTip(GetOBWord(372));
    m_pDmxLevels->setToolTip(GetOBWord(82));
}

void CLiveToolBarWnd::OnBlackOut()
{
    // Learned is asked before pShow is tested, so a binding can be edited even when no show is
    // loaded.
    if (!Learned(COrbenaIniFile::LIVE_BLACKOUT) && pShow)
        SetBlackOut(!pShow->liveOpts.blackOut);
}

void CLiveToolBarWnd::OnBeamOn()
{
    if (!Learned(COrbenaIniFile::LIVE_FULL_WHITE) && pShow)
        SetBeamOn(!pShow->liveOpts.beamOn);
}

void CLiveToolBarWnd::OnNext()
{
    if (!Learned(COrbenaIniFile::LIVE_NEXT))
        Next();
}

void CLiveToolBarWnd::OnPause()
{
    if (!Learned(COrbenaIniFile::LIVE_PAUSE) && pShow)
        SetPause(!pShow->paused);
}

void CLiveToolBarWnd::OnDmxLevels()
{
    ILiveBoardHost& host = LiveBoardHost();
    // This command does not pass through Learned. The flag is flipped in the host, then Update
    // reads it back, so the picture follows what the host really holds.
    host.SetDmxLevelsShown(!host.DmxLevelsShown());
    Update();
    emit dmxLevels();
}

void CLiveToolBarWnd::SetExclusive(bool on, bool& state, bool& other, QPushButton* button, QPushButton* otherButton,
                                   int offPicture, int otherOffPicture)
{
    // The other command is cleared before this one is set, so both are never on. SetBlackOut(true)
    // with full white on clears beamOn, shows picture 0 there, then sets blackOut and shows 2 + 1
    // = 3. Switching off leaves the other command alone.
    if (on && other) {
        other = false;
        Show(otherButton, otherOffPicture);
    }
    state = on;
    Show(button, on ? offPicture + 1 : offPicture);
}

void CLiveToolBarWnd::SetBlackOut(bool on)
{
    if (pShow)
        SetExclusive(on, pShow->liveOpts.blackOut, pShow->liveOpts.beamOn, m_pBlackOut, m_pBeamOn, PIC_BLACKOUT_OFF,
                     PIC_WHITE_OFF);
    else
        Show(m_pBlackOut, on ? PIC_BLACKOUT_ON : PIC_BLACKOUT_OFF);
    // Sent with or without a show. When full white was cleared on the way, no whiteChanged
    // accompanies it.
    emit boChanged(on);
}

void CLiveToolBarWnd::SetBeamOn(bool on)
{
    if (pShow)
        SetExclusive(on, pShow->liveOpts.beamOn, pShow->liveOpts.blackOut, m_pBeamOn, m_pBlackOut, PIC_WHITE_OFF,
                     PIC_BLACKOUT_OFF);
    else
        Show(m_pBeamOn, on ? PIC_WHITE_ON : PIC_WHITE_OFF);
    emit whiteChanged(on);
}

void CLiveToolBarWnd::SetPause(bool on)
{
    if (pShow)
        pShow->paused = on;
    Show(m_pPause, on ? PIC_PAUSE_ON : PIC_PAUSE_OFF);
    emit pauseChanged(on);
}

void CLiveToolBarWnd::Next()
{
    if (pShow)
        pShow->NextScene(pShow->GetPlayingScene(pShow->mainWndFlags.curArea), false, true);
    emit nextChanged(true);
}

void CLiveToolBarWnd::ReleaseCommands()
{
    if (pShow) {
        pShow->liveOpts.beamOn = false;
        pShow->liveOpts.blackOut = false;
        pShow->paused = false;
    }
    Show(m_pBeamOn, PIC_WHITE_OFF);
    Show(m_pBlackOut, PIC_BLACKOUT_OFF);
    Show(m_pPause, PIC_PAUSE_OFF);
}

void CLiveToolBarWnd::Update()
{
    Show(m_pDmxLevels, LiveBoardHost().DmxLevelsShown() ? PIC_DMX_ON : PIC_DMX_OFF);
}

} // namespace orbena
