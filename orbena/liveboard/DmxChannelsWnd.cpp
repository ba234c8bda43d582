#include "liveboard/DmxChannelsWnd.h"

#include <QHBoxLayout>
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
    : QWidget(parent), m_show(show), m_pHost(host), m_iUniverse(universe)
{
    const int count = CGetNbChannelsCtrl::StoredPageSize();
    for (int i = 0; i < count; ++i)
        m_faders[static_cast<size_t>(i)] = NewFader(i);
    m_nFaders = count;

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(m_boxes.Row());
    outer->addStretch();

    m_link.Install(show.links.lifetime, show.links.dmxChannelsWnd, static_cast<IDmxChannelsWnd*>(this));
}

CDmxSliderCtrl* CDmxChannelsWnd::NewFader(int address)
{
    CDmxSliderCtrl* fader = m_boxes.Add([&](QWidget* box) {
        return new CDmxSliderCtrl(m_show, m_pHost, this, m_iUniverse, static_cast<short>(address), DisplayPercent(), box);
    });
    fader->m_pModeCtrl->setVisible(m_bActivShown);
    return fader;
}

CDmxSliderCtrl* CDmxChannelsWnd::FaderAt(int index) const
{
    return index >= 0 && index < m_nFaders ? m_faders[static_cast<size_t>(index)] : nullptr;
}

CDmxSliderCtrl* CDmxChannelsWnd::GetFader(int address) const
{
    return FaderAt(address - m_iFirstChannel);
}

bool CDmxChannelsWnd::InView(const CDmxSliderCtrl* fader) const
{
    return m_boxes.InView(fader);
}

void CDmxChannelsWnd::RefreshView()
{
    m_boxes.TakeView(m_faders.data(), m_nFaders);
}

void CDmxChannelsWnd::SyncView()
{
    RefreshView();
}

void CDmxChannelsWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshView();
}

void CDmxChannelsWnd::SetChannelsPage(int first, int count)
{
    count = qBound(0, count, static_cast<int>(MAX_FADERS));
    first = qBound(0, first, 512 - count);
    m_iFirstChannel = first;
    const bool percent = DisplayPercent();
    const auto reuse = [&](CDmxSliderCtrl* fader, int address) {
        fader->SetUniverse(m_iUniverse);
        fader->SetAddress(address);
        fader->SetDisplayMode(percent);
        fader->m_pModeCtrl->setVisible(m_bActivShown);
    };
    m_nFaders = CFaderBoxes::SetPage(m_faders.data(), m_nFaders, first, count, reuse,
                                     [this](int address) { return NewFader(address); });
}

void CDmxChannelsWnd::UpdateSelection(int universe)
{
    m_iUniverse = universe;
    for (int i = 0; i < m_boxes.Created(); ++i)
        m_faders[static_cast<size_t>(i)]->SetUniverse(universe);
    UpdateShow();
    UpdateDmxLevels();
}

void CDmxChannelsWnd::UpdateShow()
{
    RefreshView();
    for (int i = 0; i < m_nFaders; ++i)
        m_faders[static_cast<size_t>(i)]->Reset();

    const QVector<SFaderPageEntry> page =
        BuildFaderPage(m_show.fixtArray, m_show.channelTriggers, m_iUniverse, m_iFirstChannel, m_nFaders);
    for (int i = 0; i < page.size() && i < m_nFaders; ++i) {
        const SFaderPageEntry& entry = page.at(i);
        CDmxSliderCtrl* fader = m_faders[static_cast<size_t>(i)];
        if (entry.channel) {
            fader->SetFixtureChannel(entry.fixture, entry.channel);
            fader->m_colorTop = kPairs[entry.pair][0];
            fader->m_colorBottom = kPairs[entry.pair][1];
            fader->m_pModeCtrl->m_clrTop = fader->m_colorTop;
            fader->m_pModeCtrl->m_clrBottom = fader->m_colorBottom;
            fader->m_pModeCtrl->update();
            fader->update();
        }
        if (entry.partner >= 0)
            fader->m_pPartner = FaderAt(entry.partner);
        fader->m_pPresetCtrl->SetColorGroup(entry);
        for (int other : entry.linked)
            if (CDmxSliderCtrl* linked = FaderAt(other))
                fader->m_listLinked.append(linked);
        if (entry.trigger)
            fader->SetTriggerMarks(entry.trigger->midiTrigger.IsBound(), entry.trigger->dmxTrigger.IsBound());
    }

    UpdateActivChannels();
    update();
}

void CDmxChannelsWnd::UpdateDmxLevels()
{
    if (m_iUniverse < 0 || m_iUniverse >= m_show.sceneDmxLevels.Count())
        return;
    RefreshView();
    const unsigned char* levels = m_show.sceneDmxLevels[m_iUniverse];
    for (int i = 0; i < m_nFaders; ++i)
        m_faders[static_cast<size_t>(i)]->SetValue(levels[m_iFirstChannel + i], true);
}

void CDmxChannelsWnd::UpdateActivChannels()
{
    if (!m_show.mainWndFlags.programsMode)
        return;
    const CScene* scene = m_show.curScene;
    for (int i = 0; i < m_nFaders; ++i)
        m_faders[static_cast<size_t>(i)]->SetActivMark(scene && scene->IsActiv(m_iUniverse, m_iFirstChannel + i));
}

void CDmxChannelsWnd::UpdateDisplayMode()
{
    const bool percent = DisplayPercent();
    for (int i = 0; i < m_nFaders; ++i)
        m_faders[static_cast<size_t>(i)]->SetDisplayMode(percent);
}

void CDmxChannelsWnd::SetActivModeShown(bool shown)
{
    m_bActivShown = shown;
    for (int i = 0; i < m_nFaders; ++i)
        m_faders[static_cast<size_t>(i)]->m_pModeCtrl->setVisible(shown);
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
