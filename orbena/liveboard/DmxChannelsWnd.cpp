/*
 * Runs a page of consecutive DMX channel faders for one universe. UpdateSelection() sets the
 * universe, then UpdateShow() rebuilds names, colours, triggers and links from the patch, and
 * UpdateDmxLevels() copies in the scene levels. The page's first address and fader count tie it
 * all together: fader i stands for address first + i. Single-channel updates arrive through
 * SetFaderValue() and SetTriggerMarks(), which answer false when the page does not show that
 * channel.
 */
#include "liveboard/DmxChannelsWnd.h"

#include <QLabel>

#include "engine/Scene.h"
#include "engine/Show.h"
#include "fixtures/FaderPage.h"
#include "fixtures/OBChannel.h"
#include "frame/OBTrigger.h"
#include "liveboard/DmxSliderCtrl.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/SliderModeCtrl.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/FaderPageLinks.h"
#include "widgets/GetNbChannelsCtrl.h"

namespace orbena {

namespace {

// The fixtures' alternating colour pairs (top, bottom) of the faders.
const QColor kPairs[2][2] = {{QColor(246, 226, 255), QColor(186, 166, 225)},
                             {QColor(204, 231, 240), QColor(154, 191, 180)}};

bool DisplayPercent()
{
    return LiveSettings().m_bDisplayPercent;
}

} // namespace

CDmxChannelsWnd::CDmxChannelsWnd(CShow& show, IFadersHost* host, int universe, QWidget* parent)
    : CFaderPageWnd(parent), m_show(show), m_pHost(host), m_iUniverse(universe)
{
    // The faders are made before the page is registered in the show's links, so a call arriving
    // through the link finds a built page.
    MakeFaders(CGetNbChannelsCtrl::StoredPageSize());
    m_link.Install(show.links.lifetime, show.links.dmxChannelsWnd, static_cast<IDmxChannelsWnd*>(this));
}

CPageFader* CDmxChannelsWnd::NewFader(QWidget* box, int address)
{
    auto* fader = new CDmxSliderCtrl(m_show, m_pHost, this, m_iUniverse, static_cast<short>(address), DisplayPercent(), box);
    fader->m_pModeCtrl->setVisible(m_bActivShown);
    return fader;
}

// A recycled fader may date from before a change of display setting or of mode control visibility,
// so both are applied again.
void CDmxChannelsWnd::ReuseFader(CPageFader* fader)
{
    auto* dmx = static_cast<CDmxSliderCtrl*>(fader);
    dmx->SetDisplayMode(DisplayPercent());
    dmx->m_pModeCtrl->setVisible(m_bActivShown);
}

CDmxSliderCtrl* CDmxChannelsWnd::FaderAt(int index) const
{
    return static_cast<CDmxSliderCtrl*>(PageFaderAt(index));
}

// Turns an address into a position: on a page starting at 100, address 103 is fader 3. An address
// past the page gives null.
CDmxSliderCtrl* CDmxChannelsWnd::GetFader(int address) const
{
    return FaderAt(address - m_iFirstChannel);
}

bool CDmxChannelsWnd::InView(const CDmxSliderCtrl* fader) const
{
    return CFaderPageWnd::InView(fader);
}

void CDmxChannelsWnd::SetChannelsPage(int first, int count)
{
    // The count is bounded first because the highest start depends on it: with 20 faders the start
    // is at most 492, so the last one is address 511.
    count = qBound(0, count, static_cast<int>(MAX_FADERS));
    SetPage(qBound(0, first, 512 - count), count);
}

void CDmxChannelsWnd::UpdateSelection(int universe)
{
    // The new universe must be in place before the rebuild and the level read, as both use it.
    m_iUniverse = universe;
    SetFadersUniverse(universe);
    UpdateShow();
    UpdateDmxLevels();
}

void CDmxChannelsWnd::UpdateShow()
{
    // Faders are reset first because the loop below fills in only channels that are patched or
    // have a trigger; the others would keep their previous marks.
    RefreshView();
    for (int i = 0; i < m_nFaders; ++i)
        FaderAt(i)->Reset();

    const QVector<SFaderPageEntry> page =
        BuildFaderPage(m_show.fixtArray, m_show.channelTriggers, m_iUniverse, m_iFirstChannel, m_nFaders);
    for (int i = 0; i < page.size() && i < m_nFaders; ++i) {
        const SFaderPageEntry& entry = page.at(i);
        CDmxSliderCtrl* fader = FaderAt(i);
        if (entry.channel) {
            fader->SetFixtureChannel(entry.fixture, entry.channel);
            fader->m_colorTop = kPairs[entry.pair][0];
            fader->m_colorBottom = kPairs[entry.pair][1];
            fader->m_pModeCtrl->m_clrTop = fader->m_colorTop;
            fader->m_pModeCtrl->m_clrBottom = fader->m_colorBottom;
            fader->m_pModeCtrl->update();
            fader->update();
        }
        if (entry.trigger)
            fader->SetTriggerMarks(entry.trigger->midiTrigger.IsBound(), entry.trigger->dmxTrigger.IsBound());
    }
    LinkPageFaders(*this, page);

    UpdateActivChannels();
    update();
}

void CDmxChannelsWnd::UpdateDmxLevels()
{
    // The universe indexes the level table, so one outside it leaves the faders as they are.
    if (m_iUniverse < 0 || m_iUniverse >= m_show.sceneDmxLevels.Count())
        return;
    RefreshView();
    const unsigned char* levels = m_show.sceneDmxLevels[m_iUniverse];
    for (int i = 0; i < m_nFaders; ++i)
        FaderAt(i)->SetValue(levels[m_iFirstChannel + i], true);
}

void CDmxChannelsWnd::UpdateActivChannels()
{
    if (!m_show.mainWndFlags.programsMode)
        return;
    const CScene* scene = m_show.curScene;
    // Without a current program the marks are cleared rather than left standing.
    for (int i = 0; i < m_nFaders; ++i)
        FaderAt(i)->SetActivMark(scene && scene->IsActiv(m_iUniverse, m_iFirstChannel + i));
}

void CDmxChannelsWnd::UpdateDisplayMode()
{
    const bool percent = DisplayPercent();
    for (int i = 0; i < m_nFaders; ++i)
        FaderAt(i)->SetDisplayMode(percent);
}

void CDmxChannelsWnd::SetActivModeShown(bool shown)
{
    m_bActivShown = shown;
    for (int i = 0; i < m_nFaders; ++i)
        FaderAt(i)->m_pModeCtrl->setVisible(shown);
}

void CDmxChannelsWnd::ShowActivMode()
{
    SetActivModeShown(true);
}

void CDmxChannelsWnd::HideActivMode()
{
    SetActivModeShown(false);
}

bool CDmxChannelsWnd::SetFaderValue(int universe, int address, unsigned char level)
{
    if (universe != m_iUniverse)
        return false;
    CDmxSliderCtrl* fader = GetFader(address);
    if (!fader)
        return false;
    fader->SetValue(level, false);
    return true;
}

bool CDmxChannelsWnd::SetTriggerMarks(int universe, int address, bool midi, bool dmx)
{
    CDmxSliderCtrl* fader = universe == m_iUniverse ? GetFader(address) : nullptr;
    if (!fader)
        return false;
    fader->SetTriggerMarks(midi, dmx);
    return true;
}

} // namespace orbena
