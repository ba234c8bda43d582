#ifndef COLORCIRCLE_H
#define COLORCIRCLE_H

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>

#include "frame/OBColorConv.h"
#include "widgets/ColorWheelLayout.h"

class COBColor;
class IColorPickerOwner;
class QDrag;

// The colour wheel of a picker: a hue and saturation disc, a brightness bar beside it and
// a swatch of the colour above the bar. It reports every colour to the picker it is built
// in, which shows it in its sliders.
class CColorCircle : public QWidget
{
    Q_OBJECT
public:
    // `bDrag`: pressing the swatch drags the colour out. `bWhiteDisplay`: the swatch shows
    // the colour blended with its white level. The parent is the reporting picker
    // (an IColorPickerOwner).
    CColorCircle(bool bDrag, bool bWhiteDisplay, QWidget* pParent);

    QColor GetColor() const;
    // Sets the colour; `bNoSignal` moves the picker's sliders without any `colorChanged`.
    void SetColor(const QColor& color, bool bNoSignal);
    // The same, and the white level from the colour's white byte.
    void SetOBColor(const COBColor& color, bool bNoSignal);
    // Hands red, green and blue to the picker, silently while a silent set runs.
    void SetRGBValues();

    void SetWhiteLevel(unsigned char w);
    unsigned char GetWhiteLevel() const { return m_ucWhite; }
    const HSVColor& GetHSV() const { return m_hsv; }
    bool IsPressed() const { return m_bPressed; }
    int GetTrackMode() const { return m_iTrackMode; }

    void UpdateRects();
    void ComputeRects();
    bool InCircle(const QPoint& pt) const;
    bool InBright(const QPoint& pt) const;
    bool InClrRect(const QPoint& pt) const;
    void TrackPoint(QPoint pt);

    QPoint GetCenter() const { return m_layout.centre; }
    QPoint GetMarker() const { return m_layout.marker; }
    QRect GetCircleRect() const { return m_layout.circle; }
    QRect GetColorRect() const { return m_layout.swatch; }
    QRect GetBrightRect() const { return m_layout.bar; }
    QRect GetBrightMarker() const { return m_layout.barMarker; }
    int GetRadius() const { return m_layout.radius; }

    // Runs a drag of the colour; tests replace it to see the drag without a drag loop.
    std::function<Qt::DropAction(QDrag*)> dragRunner;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyHSV();
    void StartDrag();

    int m_iTrackMode;  // 0 none, 1 wheel, 2 brightness bar, 3 swatch
    unsigned char m_ucWhite;
    bool m_bDrag;
    bool m_bWhiteDisplay;
    bool m_bPressed;
    bool m_bUpdate;  // a set is running; its own slider moves must not set the wheel again
    CColorWheelLayout m_layout;
    RGBColor m_rgb;
    HSVColor m_hsv;
    IColorPickerOwner* m_pPicker;
};

#endif
