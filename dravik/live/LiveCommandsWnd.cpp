/*
 * Builds the live commands window and wires its panels to the show and the host. Shown panels sit
 * in m_pPanelRow, minimised ones are listed in the strip at the right, and the add tile takes the
 * width left between. The constructor makes the fixed panels only; custom panels join through
 * AddCustomChannel, in UpdateShow or when the user adds one. Phone messages enter through
 * SmartPhoneEvent and use the same setters as the buttons, while ReleaseLiveCommands resets the
 * show and writes the controls directly, so that it causes no feedback.
 */
#include "live/LiveCommandsWnd.h"

#include <QDrag>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>

#include "frame/OBTranslate.h"
#include "live/AddChannelWnd.h"
#include "live/ColorWnd.h"
#include "live/CustomChannelWnd.h"
#include "live/DimmerWnd.h"
#include "live/LiveButtonsWnd.h"
#include "live/LiveColorPicker.h"
#include "live/LiveWords.h"
#include "live/MiniCmdList.h"
#include "live/ReleaseButtonsWnd.h"
#include "live/SpeedWnd.h"
#include "links/SpServer.h"
#include "patch/ColorCircle.h"
#include "options/DravikIniFile.h"
#include "pages/PageSkin.h"
#include "show/Show.h"
#include "widgets/DrvSlider.h"
#include "widgets/OnOffCtrl.h"
#include "widgets/PaintedFace.h"
#include "widgets/ToolBarDragDrop.h"
#include "widgets/VWideSlider.h"

namespace {

constexpr int kDragPicture = 12;  // of the 48-pixel sheet

} // namespace

CLiveCommandsWnd::CLiveCommandsWnd(CShow& show, std::unique_ptr<ILiveCommandsHost> host, QWidget* parent)
    : QWidget(parent), m_show(show), m_host(std::move(host))
{
    // QDrag::exec returns only when the drag has ended, so OnStartDragging is still running while
    // the drag and drop handlers below are called.
    dragRunner = [](QDrag* drag) { drag->exec(Qt::MoveAction); };
    // Without a skin manager the picture stays a null pixmap, and the drag goes on without it.
    m_dragPicture = pSkinManager ? PageSkin::At(pSkinManager->m_listIcons48, kDragPicture) : QPixmap();
    m_pMiniList = new CMiniCmdList;
    connect(m_pMiniList, &CMiniCmdList::maximize, this, &CLiveCommandsWnd::OnMaximizeCmd);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pScrollArea->setFixedWidth(102);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the list here, which is why the list was created without
    // a parent.
    m_pScrollArea->setWidget(m_pMiniList);
    // Below the last entry the strip's own background goes on, not the viewport's white.
    QPalette palette = m_pScrollArea->viewport()->palette();
    palette.setColor(QPalette::Window, KitColor(3));
    m_pScrollArea->viewport()->setPalette(palette);
    m_pScrollArea->viewport()->setAutoFillBackground(true);
    m_pScrollArea->hide();

    CDravikIniFile& ini = m_host->Settings();
    m_pColorWnd = new CColorWnd(this);
    CLiveColorPicker* picker = m_pColorWnd->GetPicker();
    connect(picker, &CLiveColorPicker::colorChanged, this, &CLiveCommandsWnd::OnColorChanged);
    connect(picker, &CLiveColorPicker::whiteChanged, this, &CLiveCommandsWnd::OnWhiteChanged);
    connect(picker->GetOnOff(), &COnOffCtrl::stateChanged, this, &CLiveCommandsWnd::OnColorOnOff);

    // The masters get the show, their binding and the host directly. Only their title drag and
    // minimise signals are connected in this class, through ConnectPanel.
    m_pSpeedWnd = new CSpeedWnd(m_show, ini.m_trigCmdSpeed, *m_host, this);
    m_pDimmerWnd = new CDimmerWnd(m_show, ini.m_trigCmdDimmer, *m_host, this);

    m_pLiveButtonsWnd = new CLiveButtonsWnd(*m_host, this);
    // The command buttons are connected to pressed, not clicked, so a command acts as the button
    // goes down and does not wait for the release.
    connect(m_pLiveButtonsWnd->GetButton(CLiveButtonsWnd::BLACKOUT), &QPushButton::pressed, this,
            &CLiveCommandsWnd::OnBlackOut);
    connect(m_pLiveButtonsWnd->GetButton(CLiveButtonsWnd::FULL_WHITE), &QPushButton::pressed, this,
            &CLiveCommandsWnd::OnBeamOn);
    connect(m_pLiveButtonsWnd->GetButton(CLiveButtonsWnd::NEXT), &QPushButton::pressed, this,
            &CLiveCommandsWnd::OnNext);
    connect(m_pLiveButtonsWnd->GetButton(CLiveButtonsWnd::PAUSE), &QPushButton::pressed, this,
            &CLiveCommandsWnd::OnPause);

    m_pReleaseButtonsWnd = new CReleaseButtonsWnd(*m_host, this);
    // The place in this table is the button index of the release panel: entry 0 answers button 0,
    // and so on. Reordering either side alone makes buttons release the wrong thing.
    void (CLiveCommandsWnd::*releases[5])() = {&CLiveCommandsWnd::ReleaseScenes, &CLiveCommandsWnd::ReleaseEffects,
                                               &CLiveCommandsWnd::ReleaseLive, &CLiveCommandsWnd::ReleaseCommands,
                                               &CLiveCommandsWnd::ReleaseAll};
    for (int i = 0; i < 5; i++)
        connect(m_pReleaseButtonsWnd->GetButton(i), &QPushButton::pressed, this, releases[i]);

    for (CLiveCmdWnd* panel : FixedPanels())
        ConnectPanel(panel);
    m_pAddWnd = new CAddChannelWnd(this);
    connect(m_pAddWnd, &CAddChannelWnd::pressed, this, &CLiveCommandsWnd::OnAddCustomChannel);

    // The row gets its parent when it is added to the outer layout below; until then it only
    // collects the panels.
    m_pPanelRow = new QHBoxLayout;
    m_pPanelRow->setContentsMargins(0, 0, 0, 0);
    m_pPanelRow->setSpacing(0);
    for (CLiveCmdWnd* panel : FixedPanels())
        m_pPanelRow->addWidget(panel);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(m_pPanelRow);
    // The tile is the one item with a stretch factor, so spare width goes to it and the panels
    // stay together at the left.
    outer->addWidget(m_pAddWnd, 1);
    outer->addWidget(m_pScrollArea);
    m_pSpeedWnd->Reset();
    m_pDimmerWnd->Reset();
    setAcceptDrops(true);

    // Installed last, so the show cannot reach the window through its link before every panel and
    // control exists.
    m_link.Install(m_show.links.lifetime, m_show.links.liveCommandsWnd, static_cast<ILiveCommandsWnd*>(this));
}

// The order here is part of the saved layout: SaveWidgetPositions writes positions in it and
// UpdateShow reads them back in it. The third number, for example, is the dimmer's. A changed
// order would give stored positions to the wrong panels.
QList<CLiveCmdWnd*> CLiveCommandsWnd::FixedPanels() const
{
    return {m_pColorWnd, m_pSpeedWnd, m_pDimmerWnd, m_pLiveButtonsWnd, m_pReleaseButtonsWnd};
}

// Serves fixed and custom panels alike. Both signals carry the panel's type number, which
// GetCmdWnd turns back into the panel.
void CLiveCommandsWnd::ConnectPanel(CLiveCmdWnd* panel)
{
    connect(panel->DragHandle(), &CToolBarDragDrop::startDrag, this, &CLiveCommandsWnd::OnStartDragging);
    connect(panel, &CLiveCmdWnd::minimize, this, &CLiveCommandsWnd::OnMinimizeCmd);
}

void CLiveCommandsWnd::UpdateLanguage()
{
    m_pColorWnd->SetTitle(GetOBWord(32));
    m_pSpeedWnd->SetTitle(GetOBWord(111));
    m_pDimmerWnd->SetTitle(GetOBWord(144));
    m_pLiveButtonsWnd->SetTitle(GetOBWord(LiveWords::LIVE_TITLE));
    m_pReleaseButtonsWnd->SetTitle(GetOBWord(LiveWords::RELEASE_TITLE));
    // In the order of the picker's slider indexes, 0 red to 3 white.
    const int sliders[4] = {LiveWords::RED, LiveWords::GREEN, LiveWords::BLUE, LiveWords::WHITE};
    for (int i = 0; i < 4; i++)
        m_pColorWnd->GetPicker()->GetSlider(i)->SetTitle(GetOBWord(sliders[i]));
}

void CLiveCommandsWnd::ReleaseLiveCommands()
{
    m_show.ReleaseLiveCommands();
    COnOffCtrl* onOff = m_pColorWnd->GetPicker()->GetOnOff();
    // Writing the field and repainting raises no stateChanged, so OnColorOnOff does not run and
    // nothing is echoed to the phones.
    onOff->m_bState = false;
    onOff->update();
    m_pSpeedWnd->Reset();
    m_pDimmerWnd->Reset();
    m_pLiveButtonsWnd->SetBeamOn(false);
    m_pLiveButtonsWnd->SetBlackOut(false);
    m_pLiveButtonsWnd->SetPause(false);
    for (CCustomChannelWnd* panel : m_listCustom)
        if (panel->IsActiv())
            panel->Activate(false);
}

void CLiveCommandsWnd::SmartPhoneEvent(int nType)
{
    const CSpServer* server = m_host->SmartPhoneServer();
    if (!server)
        return;
    if (nType == 10) {
        CLiveColorPicker* picker = m_pColorWnd->GetPicker();
        // Switching off returns before the colour is read, so the faders keep the colour they had.
        if (!server->m_bColorOn) {
            picker->GetOnOff()->m_bState = false;
            picker->GetOnOff()->update();
            m_show.SetLiveColor(false);
            return;
        }
        // As a pick on the wheel: the colour goes live and is echoed. The white joins the
        // show too, so the phone's colour is the one the stage shows.
        picker->GetWheel()->SetColor(QColor(server->m_r, server->m_g, server->m_b), false);
        picker->SetWValue(server->m_w);
        m_show.SetLiveW(static_cast<unsigned char>(server->m_w));
    } else if (nType == 11) {
        // The setters send feedback and an echo even when the value is the same, so only
        // differences reach them. The order matters too: each flag is compared with what the step
        // before left. With full white on and a message asking for blackout on and white off,
        // SetBlackOut already clears full white, and the next comparison finds nothing to do.
        if (server->m_bBlackout != m_show.blackout)
            SetBlackOut(server->m_bBlackout);
        if (server->m_bWhite != m_show.beamOn)
            SetBeamOn(server->m_bWhite);
        if (server->m_bHold != m_show.pause)
            SetPause(server->m_bHold);
        // Next is a request, not a state, so there is nothing to compare it with.
        if (server->m_bNext)
            Next();
        SetDimmer(server->m_iDimmer);
        SetSpeed(server->m_iSpeed);
    }
}
