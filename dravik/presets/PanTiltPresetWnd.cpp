/*
 * Keeps a preset list and a level slider in step for one channel. A level given to SetValue can
 * select the preset that holds it, while a click reaching OnPresetChanged chooses a level inside
 * the clicked preset; both narrow the slider to that preset's DMX range. iCurPreset is the state
 * they share, with -1 for no selection. The range has to be set before the level, because the
 * slider clamps to whatever range it has.
 */
#include "presets/PanTiltPresetWnd.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "presets/ScrollPresetList.h"
#include "widgets/DrvSlider.h"
#include "widgets/PaintedFace.h"

CPanTiltPresetWnd::CPanTiltPresetWnd(COBChannel* pChannel, CFixtureProfile*, bool b16Bit, bool, QWidget* pParent)
    : QWidget(pParent), pChannel(pChannel), presets(pChannel->presets)
{
    // defaultValues gets one entry per preset, so both lists share an index. The first pan or tilt
    // preset found becomes the positioning one; later ones are ignored.
    for (int i = 0; i < presets.size(); i++) {
        defaultValues.append(presets[i]->dmxDefault);
        const obPresetType type = presets[i]->type;
        if (!pPTPreset && (type == PRESET_PAN || type == PRESET_TILT)) {
            pPTPreset = presets[i];
            iPTPreset = i;
        }
    }
    pPresetList = new CScrollPresetList(presets, KitColor(19), PR_DISPLAY_SCROLL, this);
    connect(pPresetList->GetList(), &CChannelPresetList::presetChanged, this, &CPanTiltPresetWnd::OnPresetChanged);
    pSlider = new CDrvSlider(pChannel->name, true, this);
    pSlider->SetRange(0, 255);
    pFineSlider = new CDrvSlider(QStringLiteral("LSB"), true, this);
    pFineSlider->SetRange(0, 255);
    pFineSlider->hide();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(pPresetList);
    if (b16Bit) {
        auto* sliders = new QVBoxLayout;
        sliders->setContentsMargins(0, 0, 0, 0);
        sliders->setSpacing(6);
        sliders->addWidget(pSlider);
        sliders->addWidget(pFineSlider);
        row->addLayout(sliders);
    } else {
        row->addWidget(pSlider);
    }
    setFixedWidth(70);
}

void CPanTiltPresetWnd::SetValue(int value, bool bEmit)
{
    if (pPTPreset) {
        // Level 0 counts as no preset, even when a preset's range starts at 0. Higher levels are
        // capped at 255 for the lookup.
        COBPreset* preset = value > 0 ? pChannel->GetPresetFromDmx(static_cast<unsigned char>(qBound(0, value, 255)))
                                      : nullptr;
        const int index = preset ? presets.indexOf(preset) : -1;
        if (index >= 0) {
            // The list and range are left alone while the level moves within the current preset.
            if (index != iCurPreset) {
                iCurPreset = index;
                pPresetList->GetList()->SetCurrentPreset(index);
                SetRangeSilently(preset->dmxStart, preset->dmxEnd);
            }
        } else if (iCurPreset > 0) {
            ClearSelection();
        }
    }
    pSlider->SetValue(value, bEmit);
}

void CPanTiltPresetWnd::OnPresetChanged(int iPreset, bool bRightClick)
{
    // Clicking the current preset again switches it off and sends level 0.
    if (iPreset == iCurPreset && iPreset >= 0) {
        ClearSelection();
        return;
    }
    if (iPreset < 0 || iPreset >= presets.size()) {
        iCurPreset = -1;
        return;
    }
    iCurPreset = iPreset;
    const COBPreset* preset = presets[iPreset];
    const int current = pSlider->GetValue();
    int value;
    // A nonzero level already inside the range is kept: with a preset of 100 to 150, level 120
    // stays, while level 40 is replaced by a default.
    if (current != 0 && current >= preset->dmxStart && current <= preset->dmxEnd)
        value = current;
    else
        value = bRightClick ? preset->dmxDefault : defaultValues[iPreset];
    SetRangeSilently(preset->dmxStart, preset->dmxEnd);
    pSlider->SetValue(value, true);
}

// A range that clamps the slider's value must not send that value: only the level set
// after it counts.
void CPanTiltPresetWnd::SetRangeSilently(int min, int max)
{
    const QSignalBlocker block(pSlider);
    pSlider->SetRange(min, max);
}

void CPanTiltPresetWnd::ClearSelection()
{
    iCurPreset = -1;
    pPresetList->GetList()->ClearSelection();
    // The full range comes back first; under a range of 100 to 150 the 0 set next would be clamped
    // to 100.
    pSlider->SetRange(0, 255);
    pSlider->SetValue(0, true);
}

bool CPanTiltPresetWnd::IsPTPresetSelected() const
{
    return pPTPreset && pPresetList->GetList()->GetCurrentPreset() == iPTPreset;
}

void CPanTiltPresetWnd::Update()
{
    pPresetList->Update();
}
