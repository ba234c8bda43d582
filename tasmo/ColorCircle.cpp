/*
 * Lets the user pick a colour by hue and saturation on a wheel and keeps it as both m_hsv and
 * m_rgb. A press or drag goes through TrackPoint, which derives HSV and then RGB, and SetRGBValues
 * passes the result to the three sliders and the picker. SetColor runs the other way, from RGB to
 * HSV, and can do so without telling the picker. Whoever changes hue or saturation has to call
 * ComputeRects, or the marker stays behind.
 */
#include "ColorCircle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

#include "ColorPicker.h"
#include "SliderCtrl.h"

namespace tasmo {

namespace {

struct Pictures {
    QPixmap wheel{QStringLiteral(":/Tasmo/Images/ColorPicker.png")};
    QPixmap on{QStringLiteral(":/Tasmo/Images/SwitchOn.png")};
    QPixmap off{QStringLiteral(":/Tasmo/Images/SwitchOff.png")};
    QPixmap sliders{QStringLiteral(":/Tasmo/Images/RGBSliders.png")};
    QPixmap slidersSel{QStringLiteral(":/Tasmo/Images/RGBSlidersSel.png")};
    QPixmap commands{QStringLiteral(":/Tasmo/Images/Commands.png")};
    QPixmap commandsSel{QStringLiteral(":/Tasmo/Images/CommandsSel.png")};
};

const Pictures& ThePictures()
{
    // Loaded on first use, since a QPixmap needs the application object.
    static const Pictures pictures;
    return pictures;
}

} // namespace

CColorCircle::CColorCircle(CSliderCtrl* red, CSliderCtrl* green, CSliderCtrl* blue, CColorPicker* parent)
    : QWidget(parent), m_pPicker(parent), m_pRed(red), m_pGreen(green), m_pBlue(blue)
{
    setFixedSize(420, 420);
    UpdateRects();
}

void CColorCircle::UpdateRects()
{
    const int W = width(), H = height();
    m_centre = QPoint(W / 2, H / 2);
    m_wheel = QRect(m_centre - QPoint(m_nRadius, m_nRadius), QSize(2 * m_nRadius, 2 * m_nRadius));
    m_switchArea = QRect(10, 10, 70, 26);
    m_preview = QRect(W - 71, 10, 60, 60);
    m_slidersIcon = QRect(10, H - 46, 60, 35);
    m_commandsIcon = QRect(W - 71, H - 46, 60, 35);
    ComputeRects();
}

void CColorCircle::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateRects();
}

// The same geometry as every other colour wheel: no inset, full saturation on the rim.
void CColorCircle::ComputeRects() { m_marker = PtFromAngle(m_hsv.h, m_hsv.s, m_nRadius, 0, m_centre); }

bool CColorCircle::InCircle(QPoint& point) const { return Distance(point, m_centre) <= m_nRadius; }

void CColorCircle::TrackPoint(QPoint point)
{
    if (m_nZone == 1) {
        int hue = int(AngleFromPoint(point, m_centre) * 180.0 / M_PI);
        // Brings a negative angle into the range of hues: -90 becomes 270.
        if (hue < 0)
            hue += 360;
        // Saturation grows from 0 at the centre to 255 on the rim; a drag beyond the rim is held
        // at 255.
        const int saturation = std::min(255, int(Distance(point, m_centre) * 255.0 / m_nRadius));
        // The wheel has no axis for brightness, so it comes from m_ucBright, which SetBright
        // stores.
        m_hsv = HSVColor{hue, saturation, m_ucBright};
        m_rgb = m_hsv.toRGB();
        SetRGBValues();
        ComputeRects();
    }
    update();
}

void CColorCircle::SetRGBValues()
{
    m_pRed->SetValue(m_rgb.r);
    m_pGreen->SetValue(m_rgb.g);
    m_pBlue->SetValue(m_rgb.b);
    // In a silent change the sliders still follow, but the switch keeps its state and the picker
    // is not told.
    if (m_bSilent)
        return;
    // A colour that is passed on also turns the switch on.
    m_bState = true;
    m_pPicker->SetColorValue((unsigned char)m_rgb.r, (unsigned char)m_rgb.g, (unsigned char)m_rgb.b);
}

void CColorCircle::SetColor(const QColor& color, bool silent)
{
    // A call that arrives while a silent one is running is dropped, so it can neither replace the
    // colour nor end the silence early.
    if (m_bSilent)
        return;
    m_bSilent = silent;
    m_rgb = RGBColor{color.red(), color.green(), color.blue()};
    m_hsv = m_rgb.toHSV();
    SetRGBValues();
    ComputeRects();
    update();
    m_bSilent = false;
}

// Values are clamped, so 300 counts as 255. Hue and saturation stay the same, which is why the
// marker is not moved.
void CColorCircle::SetBright(int value)
{
    value = std::max(0, std::min(255, value));
    m_ucBright = (unsigned char)value;
    m_hsv.v = value;
    m_rgb = m_hsv.toRGB();
    SetRGBValues();
    update();
}

void CColorCircle::SwitchState(bool notify)
{
    m_bState = !m_bState;
    if (notify) {
        // m_rgb survives being switched off, so switching on sends the same colour again;
        // switching off only emits the signal. Without `notify` just the state and its picture
        // change.
        if (m_bState)
            m_pPicker->SetColorValue((unsigned char)m_rgb.r, (unsigned char)m_rgb.g, (unsigned char)m_rgb.b);
        else
            emit colorStateChanged(false);
    }
    update();
}

void CColorCircle::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed();
    m_bTracking = true;
    QPoint at = event->localPos().toPoint();
    if (m_switchArea.contains(at)) {
        SwitchState(true);
    } else if (m_slidersIcon.contains(at) || m_commandsIcon.contains(at)) {
        // Either icon toggles the mode, whichever of the two is selected at the time.
        m_bSlidersIcon = !m_bSlidersIcon;
        m_pPicker->SwitchCmdMode();
        update();
    } else if (m_wheel.contains(at)) {
        // m_wheel is the square around the circle. A press in one of its corners sets zone 0, so
        // the drag that follows picks no colour.
        if (InCircle(at)) {
            m_nZone = 1;
            TrackPoint(at);
        } else {
            m_nZone = 0;
        }
    }
}

void CColorCircle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bTracking && m_nZone != 0)
        TrackPoint(event->localPos().toPoint());
}

void CColorCircle::mouseReleaseEvent(QMouseEvent*) { m_bTracking = false; }

void CColorCircle::paintEvent(QPaintEvent*)
{
    const Pictures& pictures = ThePictures();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(m_wheel.topLeft(), pictures.wheel);
    painter.drawPixmap(m_switchArea.topLeft(), m_bState ? pictures.on : pictures.off);
    painter.setPen(QColor(50, 50, 50));
    // This brush stays set and also fills the marker drawn last.
    painter.setBrush(GetColor());
    painter.drawEllipse(m_preview);
    painter.drawPixmap(m_slidersIcon.topLeft(), m_bSlidersIcon ? pictures.slidersSel : pictures.sliders);
    painter.drawPixmap(m_commandsIcon.topLeft(), m_bSlidersIcon ? pictures.commands : pictures.commandsSel);
    // A QRect made from two corners includes both, so -4 to +3 makes the marker 8 pixels wide.
    painter.drawEllipse(QRect(QPoint(m_marker.x() - 4, m_marker.y() - 4), QPoint(m_marker.x() + 3, m_marker.y() + 3)));
}

} // namespace tasmo
