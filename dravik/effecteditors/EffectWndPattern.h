#ifndef EFFECTWNDPATTERN_H
#define EFFECTWNDPATTERN_H

#include <QList>
#include <QPair>

#include "effects/EffectSpeed.h"
#include "effects/EffectType.h"
#include "frame/OBColor.h"
#include "widgets/ColorChooser.h"
#include "widgets/EffectSlider.h"

class CColorChooser;
class CEffectControl;
class CCustomGroupBox;
class QBoxLayout;
class QScrollArea;
class QWidget;
class CEffect;
class CEffectWnd;
class CTrichroEffectManager;

// What the colour effect editors (colour chase, text, gradient, GIF, matrix animation,
// media) do alike: where the copy they edit comes from, the recomputation around their
// preview, the intensity, speed and swatch paths and the tick. Each editor keeps its own
// controls and calls these from its slots, so that the rules live in one place.

// The copy an editor edits: of `given`, else of the settings' default effect of `type`,
// else null (the editor then builds its own built-in default). The settings keep their
// default; the editor never shares it.
CEffect* CopyEditedEffect(eEffect type, CEffect* given);
// The editor's last step of construction: the copy opens unchanged.
void EndEffectConstruction(CEffect* effect);

// Whether edited levels reach the output now (the settings' edit-output flag; on without
// settings).
bool EditOutputEnabled();

// Stops the preview, has the generator compute the frames of its effect and starts the
// preview again (from step 0 with `reset`, or when its step is past the new frames, else
// where it was); then marks the effect changed and reports its length through the
// editor's effectLenChanged. `manager` may be null (no preview yet).
void RecomputeEffect(CEffectWnd* wnd, CTrichroEffectManager* manager, bool reset);

// Re-applies the effect's intensity and the settings' white mode to the frames the
// generator holds, with the preview stopped around it; no frames are computed. The caller
// stores a new intensity and marks the effect changed itself.
void ReapplyEffectIntensity(CEffectWnd* wnd, CTrichroEffectManager* manager);

// A new step time from the speed tile: into the preview, the effect's length becomes the
// frame count times it, the effect is marked changed and the length reported; the frames
// stay as they are. Returns the step time, which the caller stores in its effect.
int ApplyEffectSpeed(CEffectWnd* wnd, CTrichroEffectManager* manager, int k, int speed);

// A swatch selected in the editor's colour row: the picker shows its colour, or, when the
// picker holds the plan's pick tool, goes back to its previous tool instead. `lock` is set
// meanwhile, so that the picker's answer is not written back. Nothing without a picker.
void LoadSwatchIntoPicker(CEffectWnd* wnd, bool& lock, const COBColor& color);
// The colour the picker reports, in RGB by its colour model (PickerColor), with its white;
// false while `lock` is set or without a picker. The fine bytes are not used.
bool TakePickerColor(const CEffectWnd* wnd, bool lock, unsigned char r, unsigned char g, unsigned char b,
                     unsigned char w, COBColor& color);

// Puts the editor's next parameter tile into its two rows, each ending in a stretch: `n`
// counts the tiles placed so far (the caller starts it at 0); tiles 1 to 4 go into the
// lower row, 5 to 8 into the upper one, and from 9 on the odd ones lower and the even ones
// upper. The tile is shown.
void PlaceEffectControl(QBoxLayout* lower, QBoxLayout* upper, QWidget* control, int& n);

// A parameter tile of `wnd`: its word, picture and range (min above max keeps the tile's
// own range), showing `value` without a signal; a press on it borrows the editor's cursor
// fader. The caller connects its valueChanged.
CEffectSlider* MakeEffectSlider(CEffectWnd* wnd, int word, int icon, int min, int max, int value);
// The same tile, its value changes going to the editor's `slot`.
template <class Editor>
CEffectSlider* MakeEffectSlider(Editor* wnd, int word, int icon, int min, int max, int value, void (Editor::*slot)(int))
{
    CEffectSlider* tile = MakeEffectSlider(wnd, word, icon, min, max, value);
    QObject::connect(tile, &CEffectSlider::valueChanged, wnd, slot);
    return tile;
}
// The tiles' captions anew from their words, after a language change.
void RetitleEffectControls(const QList<QPair<CEffectControl*, int>>& titles);

// The preview's scroll area (its widget resized, centred) and the "Preview" group around it.
QScrollArea* MakePreviewScroll(QWidget* owner);
CCustomGroupBox* MakePreviewBox(QWidget* owner, QScrollArea* scroll);

// The editor's tick: the preview plays `elapsed` ms with the edit-output flag. Returns -1,
// the editors' answer for "no time to show".
int TickEffectPreview(CTrichroEffectManager* manager, int elapsed);

#endif
