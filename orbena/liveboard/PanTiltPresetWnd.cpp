/*
 * Shows one pan or tilt channel as a list of its presets beside a value fader and a fine fader.
 * Control runs both ways: a press on a preset goes through PickSelPreset to the fader, while
 * SetValue takes a DMX value, finds its preset, marks it and moves the fader. Both ways keep the
 * selected item up to date, as the next pick starts from it. The list stands in reverse channel
 * order, and the percent flag decides the unit the faders work in.
 */
#include "liveboard/PanTiltPresetWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "liveboard/SelPresetPick.h"
#include "liveboard/SelPresetsList.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

bool IsPositionPreset(const COBPreset* preset)
{
    return preset->type == PRESET_PAN || preset->type == PRESET_TILT;
}

} // namespace

CPanTiltPresetWnd::CPanTiltPresetWnd(COBChannel* channel, CFixtureProfile* profile, bool b16, bool percent,
                                     QWidget* parent)
    : QWidget(parent), m_bPercent(percent), m_pChannel(channel)
{
    m_pPresetsList = new CSelPresetsList(this);
    // Filled from the last preset to the first, so preset n sits in row size - n - 1. SetValue
    // relies on this when it looks up a row.
    for (int i = channel->presets.size() - 1; i >= 0; --i) {
        COBPreset* preset = channel->presets.at(i);
        QPixmap picture = profile ? profile->GetPixmap(channel, preset) : QPixmap();
        auto* item = new QListWidgetItem(QIcon(picture), QString(), m_pPresetsList);
        item->setToolTip(preset->name);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // The first hit of the backward walk wins, so with several position presets it is the one
        // with the highest index.
        if (!m_pPositionPreset && IsPositionPreset(preset)) {
            m_pPositionPreset = preset;
            m_pPositionItem = item;
        }
    }
    // Bound to the press and not to a change of selection, so the selection made by SetValue does
    // not come back here.
    connect(m_pPresetsList, &QListWidget::itemPressed, this, &CPanTiltPresetWnd::OnPresetChanged);
    m_pValueSlider = new CSliderCtrl(QString(), true, this);
    m_pFineSlider = new CSliderCtrl(QString(), true, this);
    SetFullRange(m_pValueSlider, percent);
    SetFullRange(m_pFineSlider, percent);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* name = new QLabel(channel->name, this);
    name->setAlignment(Qt::AlignCenter);
    name->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    column->addWidget(name);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pPresetsList);
    auto* faders = new QVBoxLayout();
    faders->setContentsMargins(0, 0, 0, 0);
    faders->setSpacing(0);
    faders->addWidget(m_pValueSlider);
    faders->addWidget(m_pFineSlider);
    // The fine fader exists for 8-bit channels too and is only hidden.
    m_pFineSlider->setVisible(b16);
    row->addLayout(faders);
    column->addLayout(row, 1);
    setFixedWidth(109);
    m_pValueSlider->setFixedWidth(56);
    m_pFineSlider->setFixedWidth(56);
}

void CPanTiltPresetWnd::OnPresetChanged(QListWidgetItem* item)
{
    m_pSelectedItem =
        PickSelPreset(m_pPresetsList, m_pSelectedItem, item, m_pChannel, m_pValueSlider, nullptr, m_bPercent);
}

// Without a position preset the list is left alone and only the fader moves. A value of 0 or less
// matches no preset and clears the selection.
void CPanTiltPresetWnd::SetValue(int v, bool emitAlways)
{
    if (m_pPositionPreset) {
        const COBPreset* preset = v > 0 ? m_pChannel->GetPresetFromDmx(static_cast<unsigned char>(v)) : nullptr;
        const int number = preset ? m_pChannel->presets.indexOf(const_cast<COBPreset*>(preset)) : -1;
        if (number < 0) {
            m_pPresetsList->clearSelection();
            m_pSelectedItem = nullptr;
        } else {
            // Undoes the reversed filling: with 5 presets, number 1 is in row 3.
            QListWidgetItem* item = m_pPresetsList->item(m_pChannel->presets.size() - number - 1);
            m_pSelectedItem = item;
            // The range is set only when the selection changes to another preset. In percent, a
            // preset from 128 to 255 gives 50 to 100, as the division drops the fraction.
            if (!item->isSelected()) {
                m_pPresetsList->setCurrentItem(item);
                if (m_bPercent)
                    m_pValueSlider->SetRange(preset->dmxStart * 100 / 255, preset->dmxEnd * 100 / 255);
                else
                    m_pValueSlider->SetRange(preset->dmxStart, preset->dmxEnd);
            }
        }
    }
    SetSelFader(m_pValueSlider, m_bPercent ? v * 100 / 255 : v, emitAlways);
}

// False as well for a channel with no position preset, where the item stays null.
bool CPanTiltPresetWnd::IsPTPresetSelected() const
{
    return m_pPositionItem && m_pPositionItem->isSelected();
}

void CPanTiltPresetWnd::SelectSlider()
{
    m_pValueSlider->m_pSlider->setFocus(Qt::OtherFocusReason);
}

// The new unit applies from the next value or pick on; the value itself is not converted here.
void CPanTiltPresetWnd::SetDisplayMode(bool percent)
{
    m_bPercent = percent;
    SetFullRange(m_pValueSlider, percent);
}

} // namespace orbena
