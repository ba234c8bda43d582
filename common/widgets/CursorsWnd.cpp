/*
 * Hosts a fader page in a scroll area and passes the side pickers' signals on to it. The page
 * arrives through SetPage after construction, so the handlers here check for it first. Scrolling
 * and resizing both end in SyncView, which lets the page refresh the faders that came into view.
 */
#include "widgets/CursorsWnd.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "widgets/FadersHost.h"
#include "widgets/GetNbChannelsCtrl.h"
#include "widgets/OBScrollArea.h"
#include "widgets/ScrollHelpDlg.h"
#include "widgets/SelUniverseCtrl.h"

CCursorsWnd::CCursorsWnd(std::unique_ptr<IFadersHost> host, int nbUniverses, QWidget* parent)
    : QWidget(parent), m_host(std::move(host))
{
    m_pScrollArea = new COBScrollArea(this);
    m_pScrollArea->setWidgetResizable(true);
    m_pSelUniverseCtrl = new CSelUniverseCtrl(false, nbUniverses, this);
    m_pGetNbChannelsCtrl = new CGetNbChannelsCtrl(this);
    connect(m_pSelUniverseCtrl, &CSelUniverseCtrl::buttonPressed, this, &CCursorsWnd::OnUniverseButtonPressed);
    connect(m_pSelUniverseCtrl, &CSelUniverseCtrl::universeChanged, this, &CCursorsWnd::OnUniverseChanged);
    connect(m_pGetNbChannelsCtrl, &CGetNbChannelsCtrl::pageChanged, this, &CCursorsWnd::OnChannelsPageChanged);
    // The lambda reads m_pPage at each scroll, so it also serves a page installed later.
    connect(m_pScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_pPage)
            m_pPage->SyncView();
    });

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

// Defined here, where IFadersHost is a complete type, because the unique_ptr needs that to delete
// the host.
CCursorsWnd::~CCursorsWnd() = default;

QWidget* CCursorsWnd::PageParent() const
{
    return m_pScrollArea->viewport();
}

void CCursorsWnd::SetPage(IFaderPage* page)
{
    // Stored before setWidget, so a scroll caused by the installation already reaches the new
    // page. The scroll area deletes the widget it held before.
    m_pPage = page;
    m_pScrollArea->setWidget(page->PageWidget());
}

void CCursorsWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pPage)
        m_pPage->SyncView();
}

void CCursorsWnd::UpdateLanguage()
{
    m_pSelUniverseCtrl->UpdateLanguage();
    m_pGetNbChannelsCtrl->UpdateLanguage();
    if (m_pPage)
        m_pPage->UpdateLanguage();
}

void CCursorsWnd::SetScrollPos(int pos)
{
    if (QScrollBar* bar = m_pScrollArea->horizontalScrollBar())
        bar->setValue(pos);
}

int CCursorsWnd::GetScrollPos() const
{
    const QScrollBar* bar = m_pScrollArea->horizontalScrollBar();
    // A hidden bar counts as position 0, and isVisible is also false while the window itself is
    // not shown.
    return bar && bar->isVisible() ? bar->value() : 0;
}

void CCursorsWnd::OnScrollHelp()
{
    CScrollHelpDlg dlg(this);
    dlg.setWindowModality(Qt::ApplicationModal);
    // Blocks in its own event loop until the dialog is closed, so the dialog can live on the
    // stack.
    dlg.exec();
}

void CCursorsWnd::OnUniverseButtonPressed()
{
    if (m_host)
        m_host->OnOptions();
}

void CCursorsWnd::OnUniverseChanged(int nIndex)
{
    if (m_pPage)
        m_pPage->UpdateChannels(nIndex);
}

void CCursorsWnd::OnChannelsPageChanged(int iFirstChan, int nChan)
{
    // The count is remembered in the settings object even when there is no page yet.
    if (pIniFile)
        pIniFile->m_iNbChannels = nChan;
    if (!m_pPage)
        return;
    m_pPage->SetChannelsPage(iFirstChan, nChan);
    // SetChannelsPage leaves the rebuilding to its caller, so the current universe is shown again
    // for the new address range.
    m_pPage->UpdateChannels(m_pPage->GetUniverse());
}
