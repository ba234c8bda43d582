#include "liveboard/SelPresetPick.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

void SetSelFader(CSliderCtrl* fader, int value, bool force)
{
    if (!fader)
        return;
    if (fader->m_pSlider->value() != value)
        fader->m_pSlider->setValue(value);
    else if (force)
        emit fader->valueChanged(value);
}

void SetFullRange(CSliderCtrl* fader, bool percent)
{
    // A refresh asks for it on every tick: a range already full is left alone.
    const int max = percent ? 100 : 255;
    if (fader && (fader->m_pSlider->minimum() != 0 || fader->m_pSlider->maximum() != max))
        fader->SetRange(0, max);
}

QListWidgetItem* PickSelPreset(QListWidget* list, QListWidgetItem* picked, QListWidgetItem* item,
                               const COBChannel* channel, CSliderCtrl* fader, CSliderCtrl* fine, bool percent)
{
    if (!item || !list || !channel || !fader)
        return picked;
    if (item == picked) {
        list->clearSelection();
        SetFullRange(fader, percent);
        SetSelFader(fader, 0, false);
        SetSelFader(fine, 0, false);
        return nullptr;
    }
    const int number = channel->presets.size() - list->row(item) - 1;
    if (number < 0 || number >= channel->presets.size())
        return item;
    const COBPreset* preset = channel->presets.at(number);
    const int shown = fader->m_pSlider->value();
    int level = percent ? shown * 255 / 100 : shown;
    if (level == 0 || level < preset->dmxStart || level > preset->dmxEnd)
        level = preset->dmxDefault;
    {
        // A range that clamps the fader moves it to its edge: no level of that edge is
        // sent, only the one the pick chose below.
        const QSignalBlocker quiet(fader);
        if (percent)
            fader->SetRange(preset->dmxStart * 100 / 255, preset->dmxEnd * 100 / 255);
        else
            fader->SetRange(preset->dmxStart, preset->dmxEnd);
    }
    SetSelFader(fader, percent ? level * 100 / 255 : level, true);
    SetSelFader(fine, percent ? 50 : 127, true);
    return item;
}

} // namespace orbena
