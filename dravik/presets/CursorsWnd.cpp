/*
 * Builds a scrolling page of channel faders and keeps it in step with the two pickers beside it. A
 * universe change reloads the page's channels; a page change first sets the channel range and then
 * reloads. Each horizontal scroll or resize makes the page sync its view. The window owns the
 * faders host, and the page borrows a plain pointer to it.
 */
#include "presets/CursorsWnd.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "presets/DmxChannelsWnd.h"
#include "show/Show.h"
#include "widgets/FadersHost.h"
#include "widgets/GetNbChannelsCtrl.h"
#include "widgets/OBScrollArea.h"
#include "widgets/ScrollHelpDlg.h"
#include "widgets/SelUniverseCtrl.h"

CCursorsWnd::CCursorsWnd(CShow& show, std::unique_ptr<IFadersHost> host, QWidget* parent)
    : QWidget(parent), m_host(std::move(host))
{
    // The page is made first because the scroll area takes it as its widget and the scroll bar is
    // connected to it below.
    m_pDmxChannelsWnd = new CDmxChannelsWnd(show, m_host.get(), 0, this);
    m_pScrollArea = new COBScrollArea(this);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pDmxChannelsWnd);
    m_pSelUniverseCtrl = new CSelUniverseCtrl(false, show.GetNbUniverses(), this);
    m_pGetNbChannelsCtrl = new CGetNbChannelsCtrl(this);
    connect(m_pSelUniverseCtrl, &CSelUniverseCtrl::buttonPressed, this, &CCursorsWnd::OnUniverseButtonPressed);
    connect(m_pSelUniverseCtrl, &CSelUniverseCtrl::universeChanged, this, &CCursorsWnd::OnUniverseChanged);
    connect(m_pGetNbChannelsCtrl, &CGetNbChannelsCtrl::pageChanged, this, &CCursorsWnd::OnChannelsPageChanged);
    connect(m_pScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, m_pDmxChannelsWnd,
            &CDmxChannelsWnd::SyncView);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pScrollArea, 1);
    auto* side = new QVBoxLayout();
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->addWidget(m_pSelUniverseCtrl);
    side->addStretch();
    side->addWidget(m_pGetNbChannelsCtrl);
    layout->addLayout(side);
}

// Defined here, where IFadersHost is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CCursorsWnd::~CCursorsWnd() = default;

void CCursorsWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize changes which part of the page is visible without moving the scroll bar, so its
    // signal cannot be relied on here.
    m_pDmxChannelsWnd->SyncView();
}

void CCursorsWnd::UpdateLanguage()
{
    m_pSelUniverseCtrl->UpdateLanguage();
    m_pGetNbChannelsCtrl->UpdateLanguage();
    m_pDmxChannelsWnd->UpdateLanguage();
}

void CCursorsWnd::SetScrollPos(int pos)
{
    if (QScrollBar* bar = m_pScrollArea->horizontalScrollBar())
        bar->setValue(pos);
}

// A hidden scroll bar counts as position 0.
int CCursorsWnd::GetScrollPos() const
{
    const QScrollBar* bar = m_pScrollArea->horizontalScrollBar();
    return bar && bar->isVisible() ? bar->value() : 0;
}

void CCursorsWnd::OnScrollHelp()
{
    CScrollHelpDlg dlg(this);
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.exec();
}

void CCursorsWnd::OnUniverseButtonPressed()
{
    if (m_host)
        m_host->OnOptions();
}

void CCursorsWnd::OnUniverseChanged(int nIndex)
{
    m_pDmxChannelsWnd->UpdateChannels(nIndex);
}

void CCursorsWnd::OnChannelsPageChanged(int iFirstChan, int nChan)
{
    // The channel count is kept in the settings; the first channel is not.
    if (pIniFile)
        pIniFile->m_iNbChannels = nChan;
    m_pDmxChannelsWnd->SetChannelsPage(iFirstChan, nChan);
    // The universe stays the same; it is passed again so that the channels are reloaded for the
    // new range.
    m_pDmxChannelsWnd->UpdateChannels(m_pDmxChannelsWnd->GetUniverse());
}
