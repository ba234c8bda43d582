/*
 * Builds the row of channel panels for a fixture's profile and passes changes on to them. Master
 * dimmers come first, then the ordinary dimmers, then the other channels, and `m_panels` keeps
 * that order. Afterwards the update methods push state into the panels: levels from the fixture
 * they are given, trigger marks and activ marks from the show's selection. The panels may point at
 * the synthetic `m_pDimmerChannel`, which this widget owns and must outlive them.
 */
#include "liveboard/SelPresetsWnd.h"

#include <QHBoxLayout>

#include "engine/Scene.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/OBTrigger.h"
#include "liveboard/DimmerPresetWnd.h"
#include "liveboard/LiveBoardHost.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/PresetModeCtrl.h"

namespace orbena {

CSelPresetsWnd::CSelPresetsWnd(CFixture* fixture, QWidget* parent)
    : QWidget(parent), m_bPercent(LiveSettings().m_bDisplayPercent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Without a fixture or a profile the row stays empty but for its stretch, and the update loops
    // then have nothing to do.
    CFixtureProfile* profile = fixture ? static_cast<CFixtureProfile*>(fixture->profile) : nullptr;
    if (profile) {
        m_strName = profile->GetName();
        m_iModeIndex = profile->currentMode;
        AddDimmer(profile, row, true);
        AddDimmer(profile, row, false);
        for (COBChannel* channel : qAsConst(profile->otherChannels)) {
            // AddDimmer has already dealt with the dimmers, and an LSB channel appears as the fine
            // fader in its MSB partner's panel.
            if (channel->type == CHANNEL_DIMMER || channel->lsb)
                continue;
            auto* panel = new CSelPresetWnd(channel, profile, false, m_bPercent, this);
            m_panels << panel;
            row->addWidget(panel);
        }
    }
    row->addStretch();
}

CSelPresetsWnd::~CSelPresetsWnd()
{
    // The panels point at the synthetic channel: they go first.
    qDeleteAll(m_panels);
    // A deleted panel has left this widget's list of children, so QWidget's destructor does not
    // delete it again.
    m_panels.clear();
    delete m_pDimmerChannel;
}

// Gives a group of dimmers one common panel when there are at least two and all have the same
// presets as the first; otherwise each gets a panel of its own. `master` chooses the group and
// also highlights its panels.
void CSelPresetsWnd::AddDimmer(CFixtureProfile* profile, QHBoxLayout* layout, bool master)
{
    const QList<COBChannel*>& channels = master ? profile->masterDimmers : profile->dimmers;
    const QList<COBPreset*>& ranges = master ? profile->masterDimmerPresets : profile->dimmerPresets;
    if (channels.isEmpty())
        return;
    bool same = channels.size() >= 2;
    for (int i = 1; i < channels.size() && same; ++i)
        same = channels.at(i)->SamePresets(channels.first());
    if (!same) {
        for (COBChannel* channel : channels) {
            auto* panel = new CSelPresetWnd(channel, profile, master, m_bPercent, this);
            m_panels << panel;
            layout->addWidget(panel);
        }
        return;
    }
    // Null when the group has no ranges, in which case they count as equal.
    const COBPreset* first = ranges.value(0);
    bool sameRanges = true;
    for (const COBPreset* range : ranges)
        if (first && range && (range->dmxStart != first->dmxStart || range->dmxEnd != first->dmxEnd))
            sameRanges = false;
    // Ranges that differ, such as 0 to 255 beside 8 to 255, have no common fader range, so a
    // synthetic channel covering 0 to 255 stands for the group. At most one is made for the row.
    if (!sameRanges && !m_pDimmerChannel) {
        m_pDimmerChannel = new COBChannel;
        m_pDimmerChannel->type = CHANNEL_DIMMER;
        m_pDimmerChannel->name = tr("Dimmer");
        m_pDimmerChannel->AddDimmerPreset(0, 255, true);
    }
    COBChannel* channel = m_pDimmerChannel ? m_pDimmerChannel : channels.first();
    auto* panel = new CDimmerPresetWnd(channel, channels, master, m_bPercent, this);
    m_panels << panel;
    layout->addWidget(panel);
}

void CSelPresetsWnd::UpdateDmxLevels(CFixture* fixture)
{
    for (CSelPresetWnd* panel : qAsConst(m_panels))
        panel->UpdateDmxLevels(fixture);
}

void CSelPresetsWnd::UpdateTriggers()
{
    // The marks tell of the first selected fixture only. With nothing selected, or no trigger on
    // its channel, both marks are cleared.
    const CFixture* first = pShow && !pShow->selFixtures.isEmpty() ? pShow->selFixtures.first() : nullptr;
    for (CSelPresetWnd* panel : qAsConst(m_panels)) {
        const COBTrigger* trigger =
            first ? pShow->GetChannelTrigger(first->address + panel->GetChannel()->index, first->universe) : nullptr;
        panel->SetTriggerMarks(trigger && trigger->midiTrigger.IsBound(), trigger && trigger->dmxTrigger.IsBound());
    }
}

void CSelPresetsWnd::UpdateActivChannels()
{
    const CScene* scene = pShow ? pShow->curScene : nullptr;
    const QList<CFixture*> fixtures = pShow ? pShow->selFixtures : QList<CFixture*>();
    for (CSelPresetWnd* panel : qAsConst(m_panels)) {
        int mode = CPresetModeCtrl::MODE_OFF;
        if (scene && !fixtures.isEmpty()) {
            // Asked through the virtual ActivChannel, since a derived panel may name another
            // channel than the one it was built on.
            const int index = panel->ActivChannel()->index;
            const auto activ = [scene, index](const CFixture* fixture) {
                return scene->IsActiv(fixture->universe, fixture->address + index);
            };
            const bool firstActiv = activ(fixtures.first());
            mode = firstActiv ? CPresetModeCtrl::MODE_ON : CPresetModeCtrl::MODE_OFF;
            // Compares the others with the first and stops at the first difference: on, on, off
            // gives MODE_ON_OFF at the third fixture. A single fixture gives plain on or off.
            for (int i = 1; i < fixtures.size(); ++i)
                if (activ(fixtures.at(i)) != firstActiv) {
                    mode = CPresetModeCtrl::MODE_ON_OFF;
                    break;
                }
        }
        panel->SetActivMode(mode);
    }
}

void CSelPresetsWnd::ShowActivMode()
{
    for (CSelPresetWnd* panel : qAsConst(m_panels))
        panel->m_pModeCtrl->show();
}

void CSelPresetsWnd::HideActivMode()
{
    for (CSelPresetWnd* panel : qAsConst(m_panels))
        panel->m_pModeCtrl->hide();
}

// Focuses the first panel of that type in row order; the focus stays where it is when none
// matches.
void CSelPresetsWnd::SelectSlider(obChannelType type)
{
    for (CSelPresetWnd* panel : qAsConst(m_panels))
        if (panel->GetChannel()->type == type) {
            panel->SelectSlider();
            return;
        }
}

void CSelPresetsWnd::SetDisplayMode(bool percent)
{
    // Kept for panels that AddDimmer creates later, besides being passed to the present ones.
    m_bPercent = percent;
    for (CSelPresetWnd* panel : qAsConst(m_panels))
        panel->SetDisplayMode(percent);
}

} // namespace orbena
