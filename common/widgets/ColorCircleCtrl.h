#ifndef COLORCIRCLECTRL_H
#define COLORCIRCLECTRL_H

#include <QPixmap>
#include <QWidget>

class QPushButton;

#include "fixtures/OBTypes.h"
#include "frame/OBColor.h"
#include "frame/OBColorConv.h"
#include "widgets/ColorWheelLayout.h"

// What the wheel hands every colour to: the colour control that owns it.
class IColorWheelOwner
{
public:
    virtual ~IColorWheelOwner() = default;
    // `bEchoOnly`: show and echo the colour, send nothing to the fixtures.
    virtual void SetColorValue(unsigned char r, unsigned char g, unsigned char b, unsigned char w, bool bEchoOnly) = 0;
};

// The hue/saturation wheel, brightness bar and swatch of a colour preset control. It keeps
// the colour as RGB and HSV at once, derives the white in automatic white mode, and can
// hold single components at 0 while the edited effect drives them. Dravik's wheel comes in
// a small and a normal size; Orbena's in a small and a large one, the large one carrying
// the colour tool's on/off button in its corner.
class CColorCircleCtrl : public QWidget
{
    Q_OBJECT
public:
    // `pParent` is the owning control, which hears every colour.
    CColorCircleCtrl(obColorType eType, bool bWhite, eWChanMode eWMode, QWidget* pParent);
    // Orbena's wheel: small (radius 80) or large (radius 120, with the on/off button).
    CColorCircleCtrl(obColorType eType, bool bLarge, bool bWhite, QWidget* pParent);

    void SetSize(bool bSmall);
    void UpdateRects();
    void ComputeRects();

    void SetRed(unsigned char value);
    void SetGreen(unsigned char value);
    void SetBlue(unsigned char value);
    void SetWhite(unsigned char value);
    void SetHue(int value);
    void SetSaturation(int value);
    void SetValue(int value);
    void SetColor(const QColor& color, bool bEchoOnly);
    void SetOBColor(const COBColor& color, bool bEchoOnly);
    void SetWMode(eWChanMode eMode) { m_eWMode = eMode; }
    // Whether the white is part of the colour (the swatch mixes it in, white mode applies).
    void SetShowsWhite(bool bWhite)
    {
        m_bWhite = bWhite;
        update();
    }
    // One component of `eModel` at `level` as a fader shows it: RGB direct, CMY inverted,
    // HSV hue scaled to degrees; component 3 is the white.
    void SetComponent(obColorType eModel, int component, int level);

    QColor GetColor() const;
    COBColor GetOBColor() const;
    const HSVColor& GetHSV() const { return m_hsv; }
    eWChanMode GetWMode() const { return m_eWMode; }
    bool IsSmall() const { return m_bSmall; }
    bool IsLarge() const { return m_bLarge; }
    // The large wheel's on/off button (null on every other wheel); its owner connects it.
    QPushButton* GetButton() const { return m_pButton; }
    bool IsPressed() const { return m_bPressed; }
    bool HasLockedLook() const { return m_bLockedLook; }
    bool IsLockedR() const { return m_bLock[0]; }
    bool IsLockedG() const { return m_bLock[1]; }
    bool IsLockedB() const { return m_bLock[2]; }
    bool IsLockedW() const { return m_bLock[3]; }
    const CColorWheelLayout& Layout() const { return m_layout; }

    void LockR(bool bLock) { Lock(0, bLock); }
    void LockG(bool bLock) { Lock(1, bLock); }
    void LockB(bool bLock) { Lock(2, bLock); }
    void LockW(bool bLock) { Lock(3, bLock); }

    bool InCircle(const QPoint& pt) const { return m_layout.InCircle(pt); }
    bool InBright(const QPoint& pt) const { return m_layout.InBright(pt); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Lock(int i, bool bLock);
    void SetLarge(bool bLarge);
    QPixmap Picture();
    void UpdateWChan();
    void SetRGBValues(bool bEchoOnly);
    void FromRGB();
    void TrackPoint(const QPoint& pt);

    int m_iTrackMode = 0;  // 0 none, 1 wheel, 2 brightness bar
    bool m_bWhite;
    bool m_bPressed = false;
    bool m_bSmall = false;
    bool m_bLarge = false;
    unsigned char m_ucWhite = 0;
    eWChanMode m_eWMode;
    bool m_bLock[4] = {false, false, false, false};
    bool m_bLockedLook = false;
    RGBColor m_rgb{255, 255, 255};
    HSVColor m_hsv{0, 0, 255};
    CColorWheelLayout m_layout;
    IColorWheelOwner* m_pOwner;
    QPushButton* m_pButton = nullptr;
};

#endif
