#ifndef TASMO_COLORPICKER_H
#define TASMO_COLORPICKER_H

#include <QWidget>

#include "TasmoPages.h"
#include "TasmoRecords.h"

class QHBoxLayout;

namespace tasmo {

class CColorCircle;
class CCommandWnd;
class CSliderCtrl;

// The colour and command page: the colour wheel beside a column of red, green, blue and
// white sliders, or of the command buttons with the dimmer and speed sliders.
class CColorPicker : public QWidget, public IColorPage
{
    Q_OBJECT
public:
    explicit CColorPicker(QWidget* parent = nullptr);

    void Update(const Color& color, const Command& command) override;
    void ReleaseCommands() override;
    void SwitchCmdMode();
    void SetColorValue(unsigned char r, unsigned char g, unsigned char b);

    bool IsCommandMode() const { return m_bCommandMode; }
    CColorCircle* Wheel() const { return m_pWheel; }
    CCommandWnd* Commands() const { return m_pCommands; }
    CSliderCtrl* Slider(int i) const;   // red, green, blue, white, dimmer, speed

signals:
    void colorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW);

public slots:
    void OnRValueChanged(int value);
    void OnGValueChanged(int value);
    void OnBValueChanged(int value);
    void OnWValueChanged(int value);

private:
    void ReplaceComponent(int index, int value);

    bool m_bRgbw = false;
    bool m_bCommandMode = false;
    unsigned char m_ucWhite = 0;
    CSliderCtrl* m_pRed = nullptr;
    CSliderCtrl* m_pGreen = nullptr;
    CSliderCtrl* m_pBlue = nullptr;
    CSliderCtrl* m_pWhite = nullptr;
    QHBoxLayout* m_pColumn = nullptr;
    CColorCircle* m_pWheel = nullptr;
    CCommandWnd* m_pCommands = nullptr;
    CSliderCtrl* m_pDimmer = nullptr;
    CSliderCtrl* m_pSpeed = nullptr;
};

} // namespace tasmo

#endif
