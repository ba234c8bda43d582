#ifndef ORBENA_EFFECTFRAMEWND_H
#define ORBENA_EFFECTFRAMEWND_H

#include <QPointer>

#include <functional>

#include "effectwindows/EffectWnd.h"
#include "effects/EffectType.h"
#include "frame/OBColor.h"

class CColorChooser;
class CColorEffect;
class CCustomGroupBox;
class CEffect;
class CMatrix;
class CMatrixColorEffect;
class CTrichroPreviewWnd;
class IEffectColorPicker;
class CSliderCtrl;
class QLabel;
class QScrollArea;

namespace orbena {

// What Orbena's colour effect editors share: the record they edit (bound to the effects
// window's generator), a preview that plays the computed frames on the real fixtures, the
// colour control they follow and the handlers of speed, intensity, white mode and colour.
// Each editor builds its record and controls from the pieces below, in this order: the
// record (a stored default copied, else its own), Bind, MakePreview, MakePreviewBox,
// AttachColorPicker, its controls, StartEffect.
class CEffectFrameWnd : public CEffectWnd
{
    Q_OBJECT

public:
    // `matrix` (the grid the effect plays on) and `picker` (the colour control's face) may
    // be null; neither is owned.
    CEffectFrameWnd(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, QWidget* parent);

    // Filled by the effects window: it lists the channels of the record just bound.
    static void SetChannelListHook(const std::function<void()>& refresh);

    void UpdateLanguage() override;
    // The preview plays and writes into the show's scene layer (Orbena has no edit-output
    // switch).
    void OnTimer(int elapsed) override;
    // Recomputes the frames around a stopped preview, which then starts from step 0 with
    // `restart`, else where it was while that step and the next still exist.
    void UpdateEffect(bool restart);

    CColorEffect* record = nullptr;   // held by the generator once bound; null when declined
    CMatrix* matrix;
    QPointer<IEffectColorPicker> colorPicker;
    CTrichroPreviewWnd* preview = nullptr;
    QScrollArea* previewScroll = nullptr;
    CCustomGroupBox* previewBox = nullptr;
    CColorChooser* colorChooser = nullptr;
    QLabel* stepsWarning = nullptr;
    // The record's step time, and the top of the editor's speed range (20, or 10).
    int* stepTime = nullptr;
    int speedTop = 20;
    // Set while the editor fills its own controls, and while it pushes a swatch into the
    // colour control: the changes that come back are not the user's.
    bool updatingControls = false;
    bool settingColor = false;

public slots:
    void OnIntensityChanged(int value);
    void OnSaturationChanged(int value);
    void OnSpeedValueChanged(int value);
    void OnWModeChanged(eWChanMode mode) override;
    void OnColorChanged(unsigned char r, unsigned char fineR, unsigned char g, unsigned char fineG, unsigned char b,
                        unsigned char fineB, unsigned char w, unsigned char fineW) override;
    void OnSelColorChanged(int index);

protected:
    // A copy of the settings' default record of `type`, null when none is stored.
    static CEffect* CopyDefaultEffect(eEffect type);
    // A record of the fixtures takes the effects window's target count.
    void SizeForTargets(CEffect* effect) const;
    // A matrix record takes the matrix's beam grid: its rows, columns and cell count.
    void SizeForMatrix(CMatrixColorEffect* effect) const;
    // Hands the record to the generator (colour records, white as the selection has it) and
    // has the channel list refreshed. A record the generator declines (made for another
    // target count) is deleted: the editor then shows its controls without a preview.
    bool Bind(CColorEffect* effect);
    // The preview of the bound record: the grid with `grid`, else the strip; its step period
    // is the record's step time. Nothing without a record.
    void MakePreview(bool grid);
    // The "Preview" group around a centred scroll area holding the preview.
    CCustomGroupBox* MakePreviewBox();
    // Shows `first` on the colour control's wheel and follows the control's white mode and,
    // with `colors`, its colour. Nothing without a control.
    void AttachColorPicker(const COBColor& first, bool colors);
    // The record's swatches, `visible` of them shown, the first selected.
    CColorChooser* MakeColorChooser(const QList<COBColor>& colors, int visible);
    // The red warning shown while the effect is cut at the generator's step limit.
    QLabel* MakeStepsWarning();
    // The first computation, the preview started and the show told an effect plays.
    void StartEffect();
    // A slider at least as wide as its caption in the skin's font (the kit's width fits short
    // captions only).
    static void FitCaption(CSliderCtrl* slider);

    // Where a swatch's colour goes in the record.
    virtual void WriteSwatchColor(int index, const COBColor& color) = 0;
    // The generator cut the effect at its step limit.
    virtual bool StepsExceeded() const { return false; }
};

} // namespace orbena

#endif
