#ifndef ORBENA_COLORPRESETCTRL_H
#define ORBENA_COLORPRESETCTRL_H

#include <QWidget>

#include "fixtures/OBTypes.h"
#include "frame/OBColorConv.h"
#include "patch/ColorPickerOwner.h"
#include "widgets/ColorCircleCtrl.h"
#include "widgets/ColorPickerControl.h"

class COBChannel;
class CFixtureProfile;
class CColorPresetBar;
class CPresetModeCtrl;
class CSliderCtrl;
class CSliderTriggerCtrl;
class IEffectColorPicker;
class QCheckBox;

namespace orbena {

class CWideSlider;

// Edits one colour. The slider build (the level panel's pickers) has a slider, fine slider,
// trigger button and activ mode button per component, a small wheel and two bars of eight
// colours; the wheel build (the live colour tool) a large wheel with its on/off button and
// a white fader. The control writes no level: it reports every change, and its owner writes
// the show. Its own show access is the binding of channel triggers to the selection's colour
// channels and the activ condition.
class CColorPresetCtrl : public QWidget,
                         public IColorWheelOwner,
                         public IColorPickerOwner,
                         public IColorPickerControl
{
    Q_OBJECT
public:
    enum { NB_COMPONENTS = 4, WHITE = 3 };

    CColorPresetCtrl(bool bSliderBuild, obColorType eModel, bool bHasWhite, bool b16Bit, bool bMasterPicker,
                     bool bPercent, QWidget* pParent);

    void SetDisplayMode(bool bPercent);
    // The colour channel of component 0..3 in colour group `group` of the profile: of its
    // master groups for the master picker, of its other groups otherwise.
    COBChannel* GetChannel(const CFixtureProfile* profile, int component, int group) const;
    // Binds the channel trigger of a component on the selection.
    void SetChannelTrigger(int component);
    // The wheel's report of a new colour: the sliders follow without reporting, then the
    // colour is reported unless `silent`.
    void SetColorValue(unsigned char r, unsigned char g, unsigned char b, unsigned char w, bool silent) override;
    void SendColorMessage(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    // The level panel's digit keys: the focus to the next of the red, green and blue sliders.
    void SelectSlider();
    void ShowWChannel(bool bShow);
    // The wheel build's on/off state on its wheel's button.
    void SetState(bool bOn);
    bool GetState() const { return m_bState; }
    void UpdateColorPresets();
    void UpdateLanguage();

    // Changes are reported as one colour (`colorChanged`) instead of per component.
    void SetWholeColor(bool bWhole) { m_bWholeColor = bWhole; }
    bool IsWholeColor() const { return m_bWholeColor; }
    obColorType GetColorType() const override { return m_eModel; }
    bool IsMasterPicker() const { return m_bMasterPicker; }
    bool Is16Bit() const { return m_b16Bit; }
    CColorCircleCtrl* GetColorWheel() const override { return m_pWheel; }
    // The face the effect editors take of this control; it lives as long as the control.
    IEffectColorPicker* GetPickerFace();

    // IColorPickerOwner: the bars feed this control's wheel, which is not the patch's.
    void SetColorValue(unsigned char r, unsigned char g, unsigned char b, bool bNoSignal) override;
    CColorCircle* GetWheel() const override { return nullptr; }
    bool HasWhite() const override { return m_bHasWhite; }
    int GetWValue() const override;
    void SetWValue(int w) override;
    void TakeBarColor(const COBColor& color) override;
    COBColor GetBarColor() const override;

    // The component widgets by component number (null where the build has none).
    CSliderCtrl* m_pSliders[NB_COMPONENTS] = {};
    CSliderCtrl* m_pFineSliders[NB_COMPONENTS] = {};
    CSliderTriggerCtrl* m_pTriggers[NB_COMPONENTS] = {};
    CPresetModeCtrl* m_pModes[NB_COMPONENTS] = {};
    // The wheel build's white fader.
    CWideSlider* m_pWideSlider = nullptr;
    QCheckBox* m_pWChanAuto = nullptr;
    CColorPresetBar* m_pFixedBar = nullptr;
    CColorPresetBar* m_pSavedBar = nullptr;

signals:
    void wModeChanged(eWChanMode eMode);
    void modeChanged(int iChan, bool bActiv);
    void channelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void colorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG, unsigned char ucB,
                      unsigned char ucMB, unsigned char ucW, unsigned char ucMW);

public slots:
    void OnRValueChanged(int value) { OnValueChanged(0, value); }
    void OnGValueChanged(int value) { OnValueChanged(1, value); }
    void OnBValueChanged(int value) { OnValueChanged(2, value); }
    void OnWValueChanged(int value) { OnValueChanged(WHITE, value); }
    void OnMRValueChanged(int value) { OnFineValueChanged(0, value); }
    void OnMGValueChanged(int value) { OnFineValueChanged(1, value); }
    void OnMBValueChanged(int value) { OnFineValueChanged(2, value); }
    void OnMWValueChanged(int value) { OnFineValueChanged(WHITE, value); }
    void OnCheckWChanAuto(int state);
    void OnRTriggerPressed() { SetChannelTrigger(0); }
    void OnGTriggerPressed() { SetChannelTrigger(1); }
    void OnBTriggerPressed() { SetChannelTrigger(2); }
    void OnWTriggerPressed() { SetChannelTrigger(WHITE); }
    void OnRModeChanged(bool on) { OnModeChanged(0, on); }
    void OnGModeChanged(bool on) { OnModeChanged(1, on); }
    void OnBModeChanged(bool on) { OnModeChanged(2, on); }
    void OnWModeChanged(bool on) { OnModeChanged(WHITE, on); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildWheel();
    void BuildSliders();
    CSliderCtrl* NewSlider(int component, bool fine);
    void OnValueChanged(int component, int value);
    void OnFineValueChanged(int component, int value);
    void OnModeChanged(int component, bool on);
    // Marks a component activ when the show lets the current program's marks change.
    void MarkActiv(int component);
    void SetMode(int component, int mode);
    // A slider's shown value as a level, and a level as a shown value.
    int Level(int value) const { return m_bPercent ? value * 255 / 100 : value; }
    int Shown(int level) const { return m_bPercent ? level * 100 / 255 : level; }
    void ShowLevel(CSliderCtrl* slider, int level);
    // The colour's red, green and blue in the control's model.
    void ToModel(unsigned char& r, unsigned char& g, unsigned char& b) const;
    QList<CSliderCtrl*> AllSliders() const;
    // The white fader of either build (null without white).
    QWidget* WhiteFader() const;

    bool m_bSliderBuild;
    bool m_bUpdating = false;
    bool m_bPercent;
    bool m_bWholeColor = false;
    unsigned char m_ucFine[NB_COMPONENTS] = {0, 0, 0, 0};
    bool m_bHasWhite;
    bool m_b16Bit;
    bool m_bMasterPicker;
    bool m_bState = false;
    obColorType m_eModel;
    CColorCircleCtrl* m_pWheel = nullptr;
    IEffectColorPicker* m_pFace = nullptr;
};

} // namespace orbena

#endif
