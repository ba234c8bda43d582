#ifndef COLORPICKER_H
#define COLORPICKER_H

#include <QWidget>

#include "patch/ColorPickerOwner.h"

class CColorCircle;
class CColorPresetBar;
class CSliderCtrl;

// The RGB(W) colour chooser: a wheel with its brightness bar and swatch, a slider for each
// component, sixteen fixed colours and the sixteen saved colours that every picker of the
// program shares through the settings. Whatever the user changes, the whole colour is
// emitted once in `colorChanged`.
class CColorPicker : public QWidget, public IColorPickerOwner
{
    Q_OBJECT
public:
    // `bDrag`: the wheel's swatch and both bars can be dragged out as colour presets.
    // `bWhite`: the picker has a white slider and reports a white level.
    CColorPicker(bool bDrag, bool bWhite, QWidget* pParent = nullptr);

    // Shows the colour in the three colour sliders without their slots feeding it back to
    // the wheel; emits `colorChanged` unless `bNoSignal`.
    void SetColorValue(unsigned char r, unsigned char g, unsigned char b, bool bNoSignal) override;
    // Copies the settings' saved colours into the saved bar.
    void UpdateColorPresets();

    bool HasWhite() const override { return m_pWSlider != nullptr; }
    // The white slider's value, 0 without one.
    int GetWValue() const override;
    // Moves the white slider without a signal (nothing without one); the wheel follows.
    void SetWValue(int w) override;

    CColorCircle* GetWheel() const override { return m_pCircle; }
    CSliderCtrl* GetSlider(int i) const;  // 0 red, 1 green, 2 blue, 3 white (may be null)
    CColorPresetBar* GetFixedBar() const { return m_pFixedBar; }
    CColorPresetBar* GetSavedBar() const { return m_pSavedBar; }

signals:
    void colorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW);

public slots:
    void OnRValueChanged(int value);
    void OnGValueChanged(int value);
    void OnBValueChanged(int value);
    void OnWValueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSliderCtrl* NewSlider(const QColor& left, const QColor& right);
    void OnComponentChanged(int index, int value);

    bool m_bWhite;
    CColorCircle* m_pCircle;
    CSliderCtrl* m_pRSlider;
    CSliderCtrl* m_pGSlider;
    CSliderCtrl* m_pBSlider;
    CSliderCtrl* m_pWSlider;
    CColorPresetBar* m_pFixedBar;
    CColorPresetBar* m_pSavedBar;
};

#endif
