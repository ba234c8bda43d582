/*
 * Fills a page of faders from the patch of one universe and passes values on to them. A rebuild
 * runs in a fixed order: the faders are reset, the page entries hand out fixtures, channels,
 * colours and triggers, the faders are linked, and then modes and levels are read from the show.
 * An address becomes a page position by subtracting the first channel, so page range and universe
 * must be set before a rebuild.
 */
#include "presets/DmxChannelsWnd.h"

#include <QLabel>

#include "fixtures/FaderPage.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/ChannelTrigger.h"
#include "frame/IniFile.h"
#include "presets/DmxSliderCtrl.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/DmxSlider.h"
#include "widgets/FaderColors.h"
#include "widgets/FaderPageLinks.h"
#include "widgets/GetNbChannelsCtrl.h"
#include "widgets/PresetModeCtrl.h"

CDmxChannelsWnd::CDmxChannelsWnd(CShow& show, IFadersHost* host, int universe, QWidget* parent)
    : CFaderPageWnd(parent), m_show(show), m_pHost(host), m_iUniverse(universe)
{
    MakeFaders(CGetNbChannelsCtrl::StoredPageSize());
    m_link.Install(show.links.lifetime, show.links.dmxChannelsWnd, static_cast<IDmxChannelsWnd*>(this));
}

CPageFader* CDmxChannelsWnd::NewFader(QWidget* box, int address)
{
    return new CDmxSliderCtrl(m_show, m_pHost, this, m_iUniverse, static_cast<short>(address), box);
}

CDmxSliderCtrl* CDmxChannelsWnd::FaderAt(int index) const
{
    return static_cast<CDmxSliderCtrl*>(PageFaderAt(index));
}

CDmxSliderCtrl* CDmxChannelsWnd::GetFader(int address) const
{
    // On a page that starts at address 24, address 30 is the fader at position 6.
    return FaderAt(address - m_iFirstChannel);
}

void CDmxChannelsWnd::SetChannelsPage(int first, int count)
{
    SetPage(first, count);
}

void CDmxChannelsWnd::UpdateChannels(int universe)
{
    m_iUniverse = universe;
    SetFadersUniverse(universe);
    UpdateChannels();
}

void CDmxChannelsWnd::UpdateChannels()
{
    UpdateShow();
    const int mode = m_show.links.PagesMode();
    // The rebuild has just taken the faders out of MODE_EFFECT, so the effects window is told
    // afterwards, not before.
    if ((mode == 2 || mode == IPagesWnd::MODE_EFFECT_EDIT) && m_show.links.effectsWnd)
        m_show.links.effectsWnd->UpdateEditChannels(true);
}

void CDmxChannelsWnd::UpdateShow()
{
    // The pair colours are read from the skin at the first rebuild and kept for later ones.
    if (!m_bColorsRead) {
        m_pairs[0][0] = FaderSkinColor(57);
        m_pairs[0][1] = FaderSkinColor(58);
        m_pairs[1][0] = FaderSkinColor(59);
        m_pairs[1][1] = FaderSkinColor(60);
        m_bColorsRead = true;
    }
    RefreshView();
    for (int i = 0; i < m_nFaders; ++i)
        FaderAt(i)->Reset();

    const QList<CFixture*> fixtures = m_show.globalGroup ? m_show.globalGroup->fixtures : QList<CFixture*>();
    const QVector<SFaderPageEntry> page =
        BuildFaderPage(fixtures, m_show.channelTriggers, m_iUniverse, m_iFirstChannel, m_nFaders);
    for (int i = 0; i < page.size(); ++i) {
        const SFaderPageEntry& entry = page.at(i);
        CDmxSliderCtrl* fader = FaderAt(i);
        // An entry without a channel leaves its fader as Reset made it, yet the fader can still
        // get a trigger below.
        if (entry.channel) {
            fader->m_pFixture = entry.fixture;
            fader->m_pChannel = entry.channel;
            fader->m_colorLight = m_pairs[entry.pair][0];
            fader->m_colorDark = m_pairs[entry.pair][1];
            fader->m_pLabel->setText(entry.channel->name.left(6));
            fader->m_pPresetCtrl->Update(entry.channel);
        }
        if (entry.trigger)
            fader->SetTriggerMode(entry.trigger);
    }
    LinkPageFaders(*this, page);

    // Reset leaves a fader in MODE_ON as it is, so this call is what turns off channels that are
    // no longer active.
    UpdateActivChannels();
    UpdateDmxLevels();
    update();
}

void CDmxChannelsWnd::SetFaderValue(int fader, int value)
{
    CDmxSliderCtrl* f = FaderAt(fader);
    // A disabled fader, such as one held by an effect, ignores the value. Otherwise it is handled
    // as if typed and reaches the show.
    if (f && f->isEnabled())
        f->SetValue(value, false);
}
