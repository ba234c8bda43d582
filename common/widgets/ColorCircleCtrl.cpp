/*
 * Keeps a colour wheel in step with faders, its owner and the mouse. The colour is held as RGB in
 * m_rgb and as HSV in m_hsv: whichever is written is converted into the other, then ComputeRects
 * moves the markers. SetColor, SetOBColor and mouse drags go through SetRGBValues, which applies
 * the locks and reports to the owner, while the setters for single components change the wheel
 * without reporting.
 */
#include "widgets/ColorCircleCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "frame/OBOem.h"
#include "widgets/SkinManager.h"

namespace {

enum { kBigPicture = 20, kSmallPicture = 21 };  // "ColorPicker/ColorPicker(Small).png"
// Orbena's "ColorPicker/ColorPicker.png" (radius 80) and "ColorPicker/ColorPickerWide.png" (120).
enum { kOrbenaSmallPicture = 17, kOrbenaLargePicture = 18 };
constexpr int kOffIcon = 11;  // of the 48-pixel sheet

} // namespace

// The parent serves as owner only when it implements IColorWheelOwner; with another parent, or
// none, the cast gives null and the colours are reported to nobody.
CColorCircleCtrl::CColorCircleCtrl(obColorType, bool bWhite, eWChanMode eWMode, QWidget* pParent)
    : QWidget(pParent), m_bWhite(bWhite), m_eWMode(eWMode), m_pOwner(dynamic_cast<IColorWheelOwner*>(pParent))
{
    SetSize(false);
}

CColorCircleCtrl::CColorCircleCtrl(obColorType, bool bLarge, bool bWhite, QWidget* pParent)
    : QWidget(pParent), m_bWhite(bWhite), m_eWMode(WCHAN_MANUAL), m_pOwner(dynamic_cast<IColorWheelOwner*>(pParent))
{
    if (bLarge) {
        m_pButton = new QPushButton(QString(), this);
        m_pButton->setGeometry(0, 0, 32, 32);
        m_pButton->setFocusPolicy(Qt::NoFocus);
        m_pButton->setIconSize(QSize(24, 24));
        if (pSkinManager)
            m_pButton->setIcon(QIcon(pSkinManager->m_listIcons48.value(kOffIcon)));
    }
    SetLarge(bLarge);
}

void CColorCircleCtrl::SetLarge(bool bLarge)
{
    m_bLarge = bLarge;
    // The minimum size set below follows the radius: 120 makes a wheel 240 across in 260 pixels,
    // 80 one of 160 in 180, so 20 pixels are left over. Without a skin manager the margin keeps
    // the value it had.
    m_layout.radius = bLarge ? 120 : 80;
    if (pSkinManager)
        m_layout.margin = bLarge ? pSkinManager->m_iWheelMargin : pSkinManager->m_iSmallWheelMargin;
    setMinimumSize(bLarge ? QSize(260, 260) : QSize(180, 180));
    UpdateRects();
    update();
}

QPixmap CColorCircleCtrl::Picture()
{
    if (!pSkinManager)
        return QPixmap();
    // Orbena's skins draw each of its wheels at its own radius.
    if (IsOrbena())
        return pSkinManager->m_listPictures.value(m_bLarge ? kOrbenaLargePicture : kOrbenaSmallPicture);
    return pSkinManager->m_listPictures.value(m_bSmall ? kSmallPicture : kBigPicture);
}

void CColorCircleCtrl::SetSize(bool bSmall)
{
    m_bSmall = bSmall;
    // Here the minimum leaves 20 pixels beyond the diameter in height and 40 in width: radius 50
    // asks for 140 x 120, radius 80 for 200 x 180.
    m_layout.radius = bSmall ? 50 : 80;
    if (pSkinManager)
        m_layout.margin = bSmall ? pSkinManager->m_iSmallWheelMargin : pSkinManager->m_iWheelMargin;
    setMinimumSize(bSmall ? QSize(140, 120) : QSize(200, 180));
    UpdateRects();
    update();
}

void CColorCircleCtrl::UpdateRects()
{
    // The geometry is brought up to the current widget size before the markers are placed in it.
    // Under the locked look they go to the neutral place, and ComputeRects then leaves them there.
    m_layout.Layout(width(), height());
    if (m_bLockedLook)
        m_layout.PlaceNeutral();
    ComputeRects();
}

void CColorCircleCtrl::ComputeRects()
{
    if (!m_bLockedLook)
        m_layout.Place(m_hsv);
}

void CColorCircleCtrl::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

void CColorCircleCtrl::FromRGB()
{
    // Red, green and blue are taken as given, without applying their locks; only the white is
    // worked out again from the new colour.
    m_hsv = m_rgb.toHSV();
    UpdateWChan();
    ComputeRects();
    update();
}

void CColorCircleCtrl::SetRed(unsigned char value)
{
    // While the mouse button is down the wheel leads. A value coming back from a fader would
    // otherwise replace m_hsv with a conversion of the RGB and disturb the drag.
    if (m_bPressed)
        return;
    m_rgb.r = value;
    FromRGB();
}

void CColorCircleCtrl::SetGreen(unsigned char value)
{
    if (m_bPressed)
        return;
    m_rgb.g = value;
    FromRGB();
}

void CColorCircleCtrl::SetBlue(unsigned char value)
{
    if (m_bPressed)
        return;
    m_rgb.b = value;
    FromRGB();
}

void CColorCircleCtrl::SetWhite(unsigned char value)
{
    if (m_bPressed)
        return;
    m_ucWhite = value;
    update();
}

void CColorCircleCtrl::SetComponent(obColorType eModel, int component, int level)
{
    if (component == 3) {
        SetWhite(static_cast<unsigned char>(level));
        return;
    }
    if (eModel == COLOR_HSV) {
        // Integer scaling of 0 to 255 onto degrees: level 128 gives 180, level 255 gives 360.
        if (component == 0)
            SetHue(level * 360 / 255);
        else if (component == 1)
            SetSaturation(level);
        else
            SetValue(level);
        return;
    }
    // Cyan, magenta and yellow are the complements of red, green and blue in the same order, so
    // cyan at 55 sets red to 200.
    const auto value = static_cast<unsigned char>(eModel == COLOR_CMY ? 255 - level : level);
    if (component == 0)
        SetRed(value);
    else if (component == 1)
        SetGreen(value);
    else
        SetBlue(value);
}

void CColorCircleCtrl::SetHue(int value)
{
    // The HSV setters write m_hsv and derive the RGB from it, not the other way round. A hue set
    // while the value is 0 is therefore kept, although the RGB is black and carries no hue.
    m_hsv.h = value;
    m_rgb = m_hsv.toRGB();
    ComputeRects();
    update();
}

void CColorCircleCtrl::SetSaturation(int value)
{
    m_hsv.s = value;
    m_rgb = m_hsv.toRGB();
    ComputeRects();
    update();
}

void CColorCircleCtrl::SetValue(int value)
{
    m_hsv.v = value;
    m_rgb = m_hsv.toRGB();
    ComputeRects();
    update();
}

void CColorCircleCtrl::SetColor(const QColor& color, bool bEchoOnly)
{
    m_rgb = {color.red(), color.green(), color.blue()};
    // Taken before SetRGBValues zeroes the locked components, so m_hsv keeps the colour as asked
    // for while m_rgb goes out with its locked parts at 0.
    m_hsv = m_rgb.toHSV();
    SetRGBValues(bEchoOnly);
    ComputeRects();
    update();
}

void CColorCircleCtrl::SetOBColor(const COBColor& color, bool bEchoOnly)
{
    // The presets panel shows the selection's colour on every refresh: the colour shown
    // already is handed on again but moves nothing on the wheel.
    if (color.r == m_rgb.r && color.g == m_rgb.g && color.b == m_rgb.b && color.w == m_ucWhite) {
        SetRGBValues(bEchoOnly);
        return;
    }
    // Must be stored before SetColor, which reports the white to the owner together with the RGB.
    // In an automatic mode UpdateWChan replaces it on the way.
    m_ucWhite = color.w;
    SetColor(QColor(color.r, color.g, color.b), bEchoOnly);
}

QColor CColorCircleCtrl::GetColor() const
{
    return QColor(m_rgb.r, m_rgb.g, m_rgb.b);
}

COBColor CColorCircleCtrl::GetOBColor() const
{
    COBColor color;
    color.r = static_cast<unsigned char>(m_rgb.r);
    color.g = static_cast<unsigned char>(m_rgb.g);
    color.b = static_cast<unsigned char>(m_rgb.b);
    color.w = m_ucWhite;
    return color;
}

void CColorCircleCtrl::UpdateWChan()
{
    // The lock wins over the white mode. In manual mode, or when white is not part of the colour,
    // the last white set stays.
    if (m_bLock[3])
        m_ucWhite = 0;
    else if (m_bWhite && m_eWMode != WCHAN_MANUAL)
        m_ucWhite = GetWhiteValue(static_cast<unsigned char>(m_rgb.r), static_cast<unsigned char>(m_rgb.g),
                                  static_cast<unsigned char>(m_rgb.b), m_eWMode);
}

void CColorCircleCtrl::SetRGBValues(bool bEchoOnly)
{
    if (m_bLock[0])
        m_rgb.r = 0;
    if (m_bLock[1])
        m_rgb.g = 0;
    if (m_bLock[2])
        m_rgb.b = 0;
    // Runs after the locks, so that an automatic white is derived from the components as they are
    // reported.
    UpdateWChan();
    if (m_pOwner)
        m_pOwner->SetColorValue(static_cast<unsigned char>(m_rgb.r), static_cast<unsigned char>(m_rgb.g),
                                static_cast<unsigned char>(m_rgb.b), m_ucWhite, bEchoOnly);
}

// Component i is 0 red, 1 green, 2 blue or 3 white. A single lock disables the whole wheel and
// gives it the neutral look; it is enabled again only when the last of the four is released.
// Locking alone does not change the stored colour: SetRGBValues is what puts the component to 0.
void CColorCircleCtrl::Lock(int i, bool bLock)
{
    m_bLock[i] = bLock;
    if (bLock) {
        setEnabled(false);
        if (!m_bLockedLook) {
            m_bLockedLook = true;
            m_layout.PlaceNeutral();
        }
    } else if (!m_bLock[0] && !m_bLock[1] && !m_bLock[2] && !m_bLock[3]) {
        setEnabled(true);
        m_bLockedLook = false;
    }
    update();
}

void CColorCircleCtrl::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    // The swatch tracks nothing here: this wheel's colour is not dragged out.
    const QPoint pt = event->localPos().toPoint();
    m_iTrackMode = m_layout.TrackModeAt(pt);
    if (m_iTrackMode == CColorWheelLayout::TRACK_SWATCH)
        m_iTrackMode = CColorWheelLayout::TRACK_NONE;
    // A press sets the colour at once, without waiting for a move.
    if (m_iTrackMode != CColorWheelLayout::TRACK_NONE)
        TrackPoint(pt);
}

void CColorCircleCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // The mode stays the one found at the press, so a drag that leaves the wheel or the bar goes
    // on changing the part it began on.
    if (m_bPressed && m_iTrackMode != 0)
        TrackPoint(event->localPos().toPoint());
}

void CColorCircleCtrl::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = false;
}

void CColorCircleCtrl::TrackPoint(const QPoint& pt)
{
    if (m_iTrackMode == 1)
        m_layout.TrackWheel(pt, m_hsv);
    else if (m_iTrackMode == 2)
        m_hsv.v = m_layout.ValueAt(pt);
    if (m_iTrackMode == 1 || m_iTrackMode == 2) {
        m_rgb = m_hsv.toRGB();
        // A drag is not echo only: the owner may send this colour on to the fixtures.
        SetRGBValues(false);
        ComputeRects();
    }
    update();
}

void CColorCircleCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The white is mixed into the swatch colour only; the wheel and bar are painted from m_hsv,
    // which does not contain it.
    const RGBColor shown = m_bWhite ? WhiteBlended(m_rgb, m_ucWhite) : m_rgb;
    const QPixmap picture = Picture();
    m_layout.Paint(painter, picture, QColor(shown.r, shown.g, shown.b), m_hsv);
}
