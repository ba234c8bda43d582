#include "patch/ColorCircle.h"

#include <QDrag>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "frame/OBColor.h"
#include "patch/ColorPickerOwner.h"
#include "patch/PresetDragData.h"
#include "widgets/SkinManager.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWheelPicture = 20;  // "ColorPicker/ColorPicker.png"

} // namespace

CColorCircle::CColorCircle(bool bDrag, bool bWhiteDisplay, QWidget* pParent)
    : QWidget(pParent),
      m_iTrackMode(0),
      m_iRadius(80),
      m_iMarkerInset(pSkinManager ? pSkinManager->m_iWheelMargin : 5),
      m_ucWhite(0),
      m_bDrag(bDrag),
      m_bWhiteDisplay(bWhiteDisplay),
      m_bPressed(false),
      m_bUpdate(false),
      m_rgb{255, 255, 255},
      m_hsv{0, 0, 255},
      m_pPicker(dynamic_cast<IColorPickerOwner*>(pParent))
{
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
    setMinimumSize(180, 180);
    UpdateRects();
}

QColor CColorCircle::GetColor() const
{
    return QColor(m_rgb.r, m_rgb.g, m_rgb.b, 255);
}

void CColorCircle::SetColor(const QColor& color, bool bNoSignal)
{
    if (m_bUpdate)
        return;
    m_bUpdate = bNoSignal;
    m_rgb = {color.red(), color.green(), color.blue()};
    m_hsv = m_rgb.toHSV();
    SetRGBValues();
    ComputeRects();
    update();
    m_bUpdate = false;
}

void CColorCircle::SetOBColor(const COBColor& color, bool bNoSignal)
{
    if (m_bUpdate)
        return;
    m_ucWhite = color.w;
    SetColor(QColor(color.r, color.g, color.b), bNoSignal);
}

void CColorCircle::SetRGBValues()
{
    if (m_pPicker)
        m_pPicker->SetColorValue(static_cast<unsigned char>(m_rgb.r), static_cast<unsigned char>(m_rgb.g),
                                 static_cast<unsigned char>(m_rgb.b), m_bUpdate);
}

void CColorCircle::SetWhiteLevel(unsigned char w)
{
    m_ucWhite = w;
    update();
}

void CColorCircle::UpdateRects()
{
    const int r = m_iRadius;
    const int left = width() / 2 - r - 15;
    const int top = height() / 2 - r;
    m_ptCenter = QPoint(left + r, height() / 2);
    m_rcCircle = QRect(QPoint(left, top), QPoint(left + 2 * r + 29, top + 2 * r - 1));
    m_rcColor = QRect(QPoint(left + 2 * r + 4, top), QPoint(left + 2 * r + 33, top + 29));
    m_rcBright = QRect(QPoint(left + 2 * r + 9, top + 39), QPoint(left + 2 * r + 28, top + 2 * r - 2));
    ComputeRects();
}

void CColorCircle::ComputeRects()
{
    m_ptMarker = PtFromAngle(m_hsv.h, m_hsv.s, m_iRadius, m_iMarkerInset, m_ptCenter);
    const int barHeight = m_rcBright.bottom() - m_rcBright.top() + 1;
    const int y = m_rcBright.bottom() - static_cast<int>(m_hsv.v / 255.0 * barHeight);
    m_rcBrightMarker = QRect(QPoint(m_rcBright.left(), y - 3), QPoint(m_rcBright.right(), y + 4));
}

bool CColorCircle::InCircle(const QPoint& pt) const
{
    return Distance(pt, m_ptCenter) <= m_iRadius;
}

bool CColorCircle::InBright(const QPoint& pt) const
{
    return m_rcBright.contains(pt);
}

bool CColorCircle::InClrRect(const QPoint& pt) const
{
    return m_rcColor.contains(pt);
}

void CColorCircle::TrackPoint(QPoint pt)
{
    if (m_iTrackMode == 1) {
        int hue = static_cast<int>(AngleFromPoint(pt, m_ptCenter) * 180 / kPi);
        if (hue < 0)
            hue += 360;
        m_hsv.h = hue;
        m_hsv.s = qMin(255, static_cast<int>(Distance(pt, m_ptCenter) * 255.0 / m_iRadius));
        // A hue picked on black would not show.
        if (m_hsv.v == 0)
            m_hsv.v = 255;
        ApplyHSV();
    } else if (m_iTrackMode == 2) {
        const int barHeight = m_rcBright.bottom() - m_rcBright.top() + 1;
        m_hsv.v = qBound(0, (m_rcBright.bottom() - pt.y()) * 255 / barHeight, 255);
        ApplyHSV();
    } else if (m_iTrackMode == 3) {
        if (m_bDrag)
            StartDrag();
    }
    update();
}

void CColorCircle::ApplyHSV()
{
    m_rgb = m_hsv.toRGB();
    SetRGBValues();
    ComputeRects();
}

void CColorCircle::StartDrag()
{
    // The drag loop swallows the release: the wheel is no longer pressed once it returns.
    QDrag* drag = NewColorPresetDrag(this, GetColor());
    dragRunner(drag);
    m_bPressed = false;
    m_iTrackMode = 0;
}

void CColorCircle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (pSkinManager)
        painter.drawPixmap(m_rcCircle.topLeft(), pSkinManager->m_listPictures.value(kWheelPicture));

    const RGBColor shown = m_bWhiteDisplay ? WhiteBlended(m_rgb, m_ucWhite) : m_rgb;
    painter.fillRect(m_rcColor, QColor(shown.r, shown.g, shown.b));
    painter.drawRect(m_rcColor.adjusted(0, 0, -1, -1));

    const RGBColor full = HSVColor{m_hsv.h, m_hsv.s, 255}.toRGB();
    QLinearGradient gradient(m_rcBright.topLeft(), m_rcBright.bottomRight());
    gradient.setColorAt(0, QColor(full.r, full.g, full.b));
    gradient.setColorAt(1, Qt::black);
    painter.fillRect(m_rcBright, gradient);
    painter.drawRect(m_rcBright.adjusted(0, 0, -1, -1));
    painter.drawRect(m_rcBrightMarker.adjusted(0, 0, -1, -1));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(QRect(m_ptMarker - QPoint(4, 4), m_ptMarker + QPoint(3, 3)));
}

void CColorCircle::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

void CColorCircle::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    // A press outside the wheel area must not let the moves resume the last press's tracking.
    m_iTrackMode = 0;
    const QPoint pt = event->pos();
    if (!m_rcCircle.contains(pt))
        return;
    if (InCircle(pt))
        m_iTrackMode = 1;
    else if (InBright(pt))
        m_iTrackMode = 2;
    else if (InClrRect(pt))
        m_iTrackMode = 3;
    else
        return;
    TrackPoint(pt);
}

void CColorCircle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed && m_iTrackMode != 0)
        TrackPoint(event->pos());
}

void CColorCircle::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = false;
}
