#ifndef ORBENA_COLORWND_H
#define ORBENA_COLORWND_H

#include "frame/OBColor.h"
#include "liveboard/LiveToolWnd.h"

namespace orbena {

class CColorPresetCtrl;

// The live colour: the wheel build of the colour control. While the board is shown, a
// colour picked on the wheel switches the live colour on and becomes it; the wheel's
// button switches it on and off. Every change is told to the board.
class CColorWnd : public CLiveToolWnd
{
    Q_OBJECT

public:
    explicit CColorWnd(QWidget* parent);

    void SetColor(const COBColor& color);
    void SetColorState(bool on);
    // Off when it is on.
    void ReleaseColor();
    void ShowWChannel(bool withW);
    bool ShowsWChannel() const { return m_bWChan; }
    CColorPresetCtrl* ColorCtrl() const { return m_pColorCtrl; }
    void UpdateLanguage() override;

signals:
    void colorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW, bool bWChan,
                      bool bState);

public slots:
    void OnColorOnOff();
    void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG, unsigned char ucB,
                        unsigned char ucMB, unsigned char ucW, unsigned char ucMW);

private:
    bool m_bWChan = false;
    CColorPresetCtrl* m_pColorCtrl = nullptr;
};

} // namespace orbena

#endif
