/*
 * Runs one fader for the dimmers of the whole selection. A move is turned into a level from 0 to
 * 255 and given to the show, which updates the common dimmer. In the other direction
 * UpdateDmxLevels reads a fixture's live level and stretches the dimmer preset's range over the
 * whole fader, with m_bUpdating set so that showing a level does not write it.
 */
#include "liveboard/DimmerPresetWnd.h"

#include <QListWidget>

#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "liveboard/SelPresetsList.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// The range the show's common dimmer scales into on this channel: its Dimmer preset, as the
// profile takes it, else its first preset.
COBPreset* DimmerPreset(const COBChannel* channel)
{
    for (COBPreset* preset : channel->presets)
        if (preset->type == PRESET_DIMMER)
            return preset;
    // Gives null when the channel has no presets, so users of m_pDimmerPreset have to test it.
    return channel->presets.value(0);
}

} // namespace

CDimmerPresetWnd::CDimmerPresetWnd(COBChannel* channel, const QList<COBChannel*>& channels, bool master,
                                   bool percent, QWidget* parent)
    : CSelPresetWnd(channel, nullptr, master, percent, parent),
      m_pDimmerPreset(DimmerPreset(channel)),
      m_bMaster(master),
      m_channels(channels)
{
    m_pTrigger->hide();
}

void CDimmerPresetWnd::OnPresetValueChanged(int value)
{
    if (m_bUpdating || !pShow)
        return;
    pShow->UpdateCommonDimmerLevels(static_cast<unsigned char>(Level(value)), m_bMaster);
    MarkActiv();
}

void CDimmerPresetWnd::OnPresetChanged(QListWidgetItem* item)
{
    if (!item || !m_pPresetsList)
        return;
    // Pressing the selected entry again deselects it and takes both faders to zero.
    if (item == m_pSelectedItem) {
        m_pSelectedItem = nullptr;
        m_pPresetsList->clearSelection();
        ShowValue(m_pValueSlider, 0);
        ShowValue(m_pFineSlider, 0);
        return;
    }
    m_pSelectedItem = item;
    if (!m_pDimmerPreset)
        return;
    // Whichever entry was pressed, the level lies in the panel's dimmer range.
    int level = Level(m_pValueSlider->m_pSlider->value());
    // Zero is tested on its own because a range starting at 0 would accept it. With a range of 20
    // to 200, level 100 stays, while 5 and 230 give the default.
    if (level == 0 || level < m_pDimmerPreset->dmxStart || level > m_pDimmerPreset->dmxEnd)
        level = m_pDimmerPreset->dmxDefault;
    ShowValue(m_pValueSlider, Shown(level));
    ShowValue(m_pFineSlider, m_bPercent ? 50 : 127);
}

void CDimmerPresetWnd::SetLevelChannel(COBChannel* channel, COBPreset* dimmerPreset)
{
    m_pChannel = channel;
    m_pDimmerPreset = dimmerPreset ? dimmerPreset : DimmerPreset(channel);
}

const COBChannel* CDimmerPresetWnd::ActivChannel() const
{
    return m_channels.isEmpty() ? m_pChannel : m_channels.first();
}

void CDimmerPresetWnd::WriteFaderLevels()
{
    pShow->UpdateCommonDimmerLevels(static_cast<unsigned char>(Level(m_pValueSlider->m_pSlider->value())), m_bMaster);
}

void CDimmerPresetWnd::ResetActivChannels()
{
    for (const COBChannel* channel : qAsConst(m_channels))
        pShow->ResetSelectedChannelsActivMode(channel->index);
}

void CDimmerPresetWnd::UpdateDmxLevels(CFixture* fixture)
{
    if (!fixture || !pShow)
        return;
    const COBChannel* read = m_pChannel;
    // Selected fixtures can have different profiles, so the fixture's own selected channel is
    // preferred to the panel's.
    for (const COBChannel* channel : qAsConst(m_channels))
        if (fixture->IsSelectedChannel(channel)) {
            read = channel;
            break;
        }
    const int address = fixture->address + read->index;
    const int live = pShow->HasSlot(fixture->universe, address) ? pShow->sceneDmxLevels[fixture->universe][address] : 0;
    const int start = m_pDimmerPreset ? m_pDimmerPreset->dmxStart : 0;
    const int end = m_pDimmerPreset ? m_pDimmerPreset->dmxEnd : 255;
    // A level outside the range shows at the fader's end rather than wrapping.
    const int level = start == end ? 255 : qBound(0, (live - start) * 255 / (end - start), 255);
    m_bUpdating = true;
    ShowValue(m_pValueSlider, Shown(level));
    m_bUpdating = false;
}

} // namespace orbena
