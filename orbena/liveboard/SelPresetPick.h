#ifndef ORBENA_SELPRESETPICK_H
#define ORBENA_SELPRESETPICK_H

class COBChannel;
class CSliderCtrl;
class QListWidget;
class QListWidgetItem;

namespace orbena {

// A preset pressed in a presets list beside a channel's fader (and the fine fader of a
// 16-bit channel; null without one). Pressing the preset picked before unpicks it: the fader
// gets its full range and goes to 0, as does the fine fader. Pressing another confines the
// fader to the preset's range at the level it shows, when that lies inside, else at the
// preset's default, and puts the fine fader halfway; both report their value even when it
// did not change, so that the level is written again. The list's entries run from the
// channel's last preset at the top to its first. Returns the entry now picked.
QListWidgetItem* PickSelPreset(QListWidget* list, QListWidgetItem* picked, QListWidgetItem* item,
                               const COBChannel* channel, CSliderCtrl* fader, CSliderCtrl* fine, bool percent);

// A fader at `value` (as shown), reporting it when it already stood there and `force`.
void SetSelFader(CSliderCtrl* fader, int value, bool force);
// The full range of a fader, 0 to 255 or to 100 in percent display, with its labels.
void SetFullRange(CSliderCtrl* fader, bool percent);

} // namespace orbena

#endif
