#ifndef ORBENA_COLORWND_H
#define ORBENA_COLORWND_H

#include <QList>

#include "engine/Show.h"
#include "liveboard/standins/LiveToolStandIn.h"

namespace orbena {

// Stand-in for the live colour tool: the operations the board calls.
class CColorWnd : public CLiveToolStandIn
{
    Q_OBJECT

public:
    explicit CColorWnd(QWidget* parent) : CLiveToolStandIn("ColorWnd", 244, QSize(300, 160), parent) {}

    // The colour control's on/off state (its SetState).
    void SetState(bool on) { m_state = on; }
    bool State() const { return m_state; }
    void ShowWChannel(bool withW) { m_withW = withW; }
    bool ShowsWChannel() const { return m_withW; }
    // The colour wheel set to `color`; unless only echoed, the colour goes live.
    void SetOBColor(const COBColor& color, bool echoOnly)
    {
        wheelColors.append(color);
        if (echoOnly)
            return;
        if (pShow) {
            pShow->liveOpts.color = color;
            pShow->liveOpts.liveColor = true;
        }
        m_state = true;
        emit colorChanged(color.r, color.g, color.b, color.w, m_withW, true);
    }
    QList<COBColor> wheelColors;
    // Stores the state in the show; off tells the board the colour went.
    void SetColorState(bool on)
    {
        if (pShow)
            pShow->liveOpts.liveColor = on;
        if (!on)
            emit colorChanged(0, 0, 0, 0, m_withW, false);
    }
    void ReleaseColor()
    {
        if (pShow && pShow->liveOpts.liveColor) {
            SetState(false);
            SetColorState(false);
        }
    }

signals:
    void colorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW, bool bWChan,
                      bool bState);

private:
    bool m_state = false;
    bool m_withW = false;
};

} // namespace orbena

#endif
