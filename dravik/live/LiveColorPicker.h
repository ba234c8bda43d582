#ifndef LIVECOLORPICKER_H
#define LIVECOLORPICKER_H

#include <QWidget>

#include "patch/ColorPickerOwner.h"

class CColorPresetBar;
class CDrvSlider;
class COnOffCtrl;

// The live colour: the wheel with its brightness bar, red, green, blue and white faders,
// the switch that applies it, the sixteen fixed colours and the sixteen saved colours the
// program's pickers share. It reports colour and white apart; the show is not its business.
// Every colour the user picks switches the live colour on before it is reported.
class CLiveColorPicker : public QWidget, public IColorPickerOwner
{
    Q_OBJECT
public:
    explicit CLiveColorPicker(QWidget* parent = nullptr);

    // Shows the colour in the faders silently; unless quiet, switches the live colour on
    // (silently too) and reports the colour.
    void SetColorValue(unsigned char r, unsigned char g, unsigned char b, bool bQuiet) override;
    void UpdateColorPresets();

    CColorCircle* GetWheel() const override { return m_pWheel; }
    bool HasWhite() const override { return true; }
    int GetWValue() const override;
    void SetWValue(int w) override;

    CDrvSlider* GetSlider(int i) const;  // 0 red, 1 green, 2 blue, 3 white
    COnOffCtrl* GetOnOff() const { return m_pOnOff; }
    CColorPresetBar* GetFixedBar() const { return m_pFixedBar; }
    CColorPresetBar* GetSavedBar() const { return m_pSavedBar; }

signals:
    void colorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB);
    void whiteChanged(unsigned char ucW);

public slots:
    void OnRValueChanged(int value);
    void OnGValueChanged(int value);
    void OnBValueChanged(int value);
    void OnWValueChanged(int value);

private:
    CDrvSlider* NewSlider(const QString& title, int colorKind);
    void OnComponentChanged(int index, int value);

    CColorCircle* m_pWheel = nullptr;
    CDrvSlider* m_pSliders[4] = {};
    COnOffCtrl* m_pOnOff;
    CColorPresetBar* m_pFixedBar;
    CColorPresetBar* m_pSavedBar;
};

#endif
