#ifndef EFFECTWND_H
#define EFFECTWND_H

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "frame/OBColor.h"
#include "frame/OBColorConv.h"
#include "effects/EffectColorPicker.h"

class CColorChooser;
class CCustomGroupBox;
class CDmxSlider;
class CEffectGenerator;
class CEffectSlider;
class CMatrix;

// The base of every effect editor. Its parameter tiles (CEffectSlider) are too small to
// drag precisely, so the editor owns one large "Cursor" fader that the tile pressed last
// borrows: a press on a tile hands the fader the tile's range and value and starts a drag
// on it at once, so the user keeps the button down and slides. The editor also follows
// the colour control of the presets window while it is open, and the effects window
// drives it through the virtual operations (language, selection, current step, tick).
class CEffectWnd : public QWidget
{
    Q_OBJECT

public:
    // `generator` is the show's effect generator; the editor never owns it.
    CEffectWnd(CEffectGenerator* generator, QWidget* parent);

    virtual void UpdateLanguage() {}
    virtual void UpdateSelection(CMatrix* matrix) {}
    // The step the editor shows and its time (ms); -1 when the editor has no steps.
    virtual void SetCurStep(int step, int time) {}
    virtual int GetCurStep() { return -1; }
    virtual int GetCurStepTime() { return -1; }
    // A tick of the effects window; an editor that animates answers its new step, -1
    // otherwise.
    virtual int OnTimer(int elapsed) { return -1; }

    // Builds the cursor fader in its box (which the editor places in its layout; `stretch`
    // lets the box grow wider than the fader) and takes the presets window's colour picker.
    // Called once, while the editor builds its layout.
    void CreateEffectSlider(bool stretch);
    // Takes the presets window's colour picker without building the fader (editors
    // without parameter tiles).
    void AttachColorPicker();
    // Hides the fader and lets the current tile go.
    void ResetEffectSlider();
    // Follows `picker` (null for none). With `force` the picker shows `color` (or leaves
    // its pick tool); otherwise it shows the first selected colour of the editor's colour
    // row, when the editor has one.
    void SetColorPicker(IEffectColorPicker* picker, const COBColor& color, bool force);

    // Between a press on a tile that starts a drag and the fader's release.
    bool sliding = false;
    // Where the pointer was when that drag started (screen coordinates).
    QPoint savedCursor;
    CEffectGenerator* generator;
    QPointer<IEffectColorPicker> colorPicker;
    // The editor's row of effect colours, for the editors that show one.
    CColorChooser* colorChooser = nullptr;
    CDmxSlider* cursorFader = nullptr;
    QPointer<CEffectSlider> currentSlider;
    CCustomGroupBox* cursorBox = nullptr;

signals:
    void effectLenChanged(int nLen);
    // Media and video editors: their own controls started or stopped the player, and the
    // actions of the effects window that they use are enabled or checked anew.
    void play();
    void stop();
    void updateActions(bool bFirst, bool bSelect);

public slots:
    // Connected to every tile's sliderPressed.
    void OnEffectSliderChanged(CEffectSlider* pSlider, bool bStartSliding);
    void OnEffectSliderReleased();
    void OnEffectSliderValueChanged(int value);
    virtual void OnWModeChanged(eWChanMode eMode) {}
    // Each component is followed by its fine byte.
    virtual void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                                unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows `color` on the picker's wheel; a picker busy with the plan's pick tool keeps
    // its colour and goes back to the tool it had before.
    void ShowPickerColor(const COBColor& color);
};

#endif
