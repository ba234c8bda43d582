#ifndef TASMO_COLORCIRCLE_H
#define TASMO_COLORCIRCLE_H

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "frame/OBColorConv.h"

namespace tasmo {

class CColorPicker;
class CSliderCtrl;

// The colour wheel of the colour page (420 x 420): a press or drag in the circle picks the
// hue and saturation at the brightness of the white slider; the switch turns the live
// colour on or off; the two icons swap the page's column.
class CColorCircle : public QWidget
{
    Q_OBJECT
public:
    CColorCircle(CSliderCtrl* red, CSliderCtrl* green, CSliderCtrl* blue, CColorPicker* parent);

    void SetColor(const QColor& color, bool silent);
    void SetBright(int value);
    QColor GetColor() const { return QColor(m_rgb.r, m_rgb.g, m_rgb.b); }
    void SwitchState(bool notify);
    void TrackPoint(QPoint point);
    void SetRGBValues();
    void ComputeRects();
    void UpdateRects();
    bool InCircle(QPoint& point) const;

    bool IsTracking() const { return m_bTracking; }
    bool State() const { return m_bState; }
    const HSVColor& Hsv() const { return m_hsv; }
    QPoint Marker() const { return m_marker; }
    QPoint Centre() const { return m_centre; }
    QRect SwitchArea() const { return m_switchArea; }
    QRect SlidersIconArea() const { return m_slidersIcon; }
    QRect CommandsIconArea() const { return m_commandsIcon; }

signals:
    void mousePressed();
    void colorStateChanged(bool bState);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CColorPicker* m_pPicker;
    int m_nZone = 0;
    int m_nRadius = 190;
    bool m_bTracking = false;
    bool m_bSilent = false;
    bool m_bSlidersIcon = true;
    unsigned char m_ucBright = 255;
    QPoint m_centre;
    QPoint m_marker;
    QRect m_wheel, m_switchArea, m_preview, m_slidersIcon, m_commandsIcon;
    CSliderCtrl* m_pRed;
    CSliderCtrl* m_pGreen;
    CSliderCtrl* m_pBlue;
    bool m_bState = false;
    RGBColor m_rgb{255, 255, 255};
    HSVColor m_hsv{0, 0, 255};
};

} // namespace tasmo

#endif
