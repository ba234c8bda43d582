#include "presets/DmxChannelsWnd.h"

#include <QHBoxLayout>
#include <QLabel>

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
#include "widgets/PresetModeCtrl.h"

namespace {

// The stored page size is read unchecked: a hand-edited value above the page's capacity
// is cut to it, and one below a fader gives the picker's smallest page.
int StoredFaderCount()
{
    const int n = pIniFile ? pIniFile->m_iNbChannels : 64;
    if (n < 1)
        return 32;
    return qMin(n, static_cast<int>(CDmxChannelsWnd::MAX_FADERS));
}

int ChannelAddress(int base, const COBChannel* channel)
{
    return channel ? base + channel->index : -1;
}

}

CDmxChannelsWnd::CDmxChannelsWnd(CShow& show, IFadersHost* host, int universe, QWidget* parent)
    : QWidget(parent), m_show(show), m_pHost(host), m_iUniverse(universe)
{
    m_pFadersLayout = new QHBoxLayout();
    m_pFadersLayout->setContentsMargins(0, 0, 0, 0);
    m_pFadersLayout->setSpacing(1);
    const int count = StoredFaderCount();
    for (int i = 0; i < count; ++i)
        m_faders[static_cast<size_t>(i)] = NewFader(i);
    m_nFaders = count;

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(m_pFadersLayout);
    outer->addStretch();

    m_link.Install(show.links.lifetime, show.links.dmxChannelsWnd, static_cast<IDmxChannelsWnd*>(this));
}

// The faders sit in boxes of 32: a widget's repaint request walks its siblings, so 512
// faders side by side would make every level refresh of a full page quadratic.
CDmxSliderCtrl* CDmxChannelsWnd::NewFader(int address)
{
    const int box = m_nCreated / kBoxSize;
    if (box >= m_boxes.size()) {
        auto* widget = new QWidget(this);
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        m_pFadersLayout->addWidget(widget);
        m_boxes.append(widget);
    }
    QWidget* parent = m_boxes.at(box);
    auto* fader = new CDmxSliderCtrl(m_show, m_pHost, this, m_iUniverse, static_cast<short>(address), parent);
    parent->layout()->addWidget(fader);
    ++m_nCreated;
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
    if (!m_bViewShown)
        return true;
    const QWidget* box = fader->parentWidget();
    return m_viewRect.intersects(fader->geometry().translated(box ? box->pos() : QPoint()));
}

void CDmxChannelsWnd::RefreshView()
{
    m_bViewShown = isVisible();
    m_viewRect = m_bViewShown ? visibleRegion().boundingRect() : QRect();
    for (int i = 0; i < m_nFaders; ++i) {
        CDmxSliderCtrl* fader = m_faders[static_cast<size_t>(i)];
        if (fader->IsStale() && InView(fader))
            fader->SyncWidgets();
    }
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
    m_iFirstChannel = first;
    for (int i = 0; i < qMin(count, m_nFaders); ++i)
        m_faders[static_cast<size_t>(i)]->SetAddress(first + i);
    for (int i = count; i < m_nFaders; ++i)
        m_faders[static_cast<size_t>(i)]->hide();
    // Faders a smaller page hid come back before new ones are made.
    for (int i = m_nFaders; i < count; ++i) {
        CDmxSliderCtrl*& fader = m_faders[static_cast<size_t>(i)];
        if (fader) {
            fader->SetUniverse(m_iUniverse);
            fader->SetAddress(first + i);
            fader->show();
        } else {
            fader = NewFader(first + i);
        }
    }
    m_nFaders = count;
}

void CDmxChannelsWnd::UpdateChannels(int universe)
{
    m_iUniverse = universe;
    for (int i = 0; i < m_nCreated; ++i)
        m_faders[static_cast<size_t>(i)]->SetUniverse(universe);
    UpdateChannels();
}

void CDmxChannelsWnd::UpdateChannels()
{
    UpdateShow();
    const int mode = m_show.links.PagesMode();
    if ((mode == 2 || mode == IPagesWnd::MODE_EFFECT_EDIT) && m_show.links.effectsWnd)
        m_show.links.effectsWnd->UpdateEditChannels(true);
}

void CDmxChannelsWnd::UpdateShow()
{
    if (!m_bColorsRead) {
        m_pairs[0][0] = FaderSkinColor(57);
        m_pairs[0][1] = FaderSkinColor(58);
        m_pairs[1][0] = FaderSkinColor(59);
        m_pairs[1][1] = FaderSkinColor(60);
        m_bColorsRead = true;
    }
    RefreshView();
    for (int i = 0; i < m_nFaders; ++i)
        m_faders[static_cast<size_t>(i)]->Reset();

    const int end = m_iFirstChannel + m_nFaders;
    int pair = 0;
    const QList<CFixture*> fixtures = m_show.globalGroup ? m_show.globalGroup->fixtures : QList<CFixture*>();
    for (CFixture* fixture : fixtures) {
        CFixtureProfile* profile = fixture->profile;
        if (!profile || fixture->universe != m_iUniverse)
            continue;
        const int base = fixture->address;
        const int n = profile->GetNbChannels();
        if (!(base < end && base + n > m_iFirstChannel))
            continue;
        for (int k = 0; k < n; ++k) {
            CDmxSliderCtrl* fader = GetFader(base + k);
            if (!fader)
                continue;
            COBChannel* channel = profile->GetChannel(k);
            fader->m_pFixture = fixture;
            fader->m_pChannel = channel;
            fader->m_colorLight = m_pairs[pair][0];
            fader->m_colorDark = m_pairs[pair][1];
            fader->m_pLabel->setText(channel->name.left(6));
            fader->m_pPresetCtrl->Update(channel);
            if (const COBChannel* fine = channel->GetFineChannel()) {
                if (CDmxSliderCtrl* fineFader = GetFader(base + fine->index)) {
                    fader->m_pPartner = fineFader;
                    fineFader->m_pPartner = fader;
                }
            }
        }
        const auto linkGroups = [&](const QList<obColorGroup>& groups) {
            for (const obColorGroup& group : groups) {
                const int w = profile->hasWhite ? ChannelAddress(base, group.channels[3]) : -1;
                int fines[4] = {-1, -1, -1, -1};
                if (profile->color16Bit) {
                    for (int c = 0; c < 3; ++c)
                        fines[c] = ChannelAddress(base, group.fines[c]);
                    if (profile->hasWhite)
                        fines[3] = ChannelAddress(base, group.fines[3]);
                }
                UpdateColorCtrls(profile->colorType, ChannelAddress(base, group.channels[0]),
                                 ChannelAddress(base, group.channels[1]), ChannelAddress(base, group.channels[2]), w,
                                 fines[0], fines[1], fines[2], fines[3], end);
            }
        };
        linkGroups(profile->colorBeams);
        linkGroups(profile->masterColors);
        for (const COBChannel* dimmer : qAsConst(profile->colorDimmers)) {
            if (dimmer->master)
                continue;
            const int d = base + dimmer->index;
            if (CDmxSliderCtrl* fader = GetFader(d))
                fader->m_pPresetCtrl->m_iRed = d;
            if (const COBChannel* fine = dimmer->GetFineChannel())
                if (GetFader(d) && GetFader(base + fine->index))
                    GetFader(base + fine->index)->m_pPresetCtrl->m_iRed = d;
        }
        pair = 1 - pair;
    }

    for (CChannelTrigger* record : qAsConst(m_show.channelTriggers))
        if (record->universe == m_iUniverse)
            if (CDmxSliderCtrl* fader = GetFader(record->address))
                fader->SetTriggerMode(&record->trigger);

    UpdateActivChannels();
    UpdateDmxLevels();
    update();
}

void CDmxChannelsWnd::UpdateColorCtrls(obColorType type, int r, int g, int b, int w, int rFine, int gFine, int bFine,
                                       int wFine, int end)
{
    QList<CDmxSliderCtrl*> members;
    QList<int> addresses = {r, g, b, w};
    if (rFine >= 0)
        addresses << rFine << gFine << bFine << wFine;
    for (int address : qAsConst(addresses)) {
        if (address < 0 || !OnPage(address, end))
            continue;
        CDmxSliderCtrl* fader = GetFader(address);
        if (!fader || members.contains(fader))
            continue;
        CDmxPresetCtrl* strip = fader->m_pPresetCtrl;
        strip->m_iRed = r;
        strip->m_iGreen = g;
        strip->m_iBlue = b;
        strip->m_iWhite = w;
        strip->m_iColorType = type;
        members.append(fader);
    }
    for (CDmxSliderCtrl* a : qAsConst(members))
        for (CDmxSliderCtrl* b2 : qAsConst(members))
            if (a != b2)
                a->m_listLinked.append(b2);
}

void CDmxChannelsWnd::SetFaderValue(int fader, int value)
{
    CDmxSliderCtrl* f = FaderAt(fader);
    if (f && f->isEnabled())
        f->SetValue(value, false);
}
