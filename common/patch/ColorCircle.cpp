/*
 * Turns mouse positions on a wheel, a brightness bar and a swatch into a colour, and shows colours
 * set from outside at their place on the wheel. A press picks a track mode, TrackPoint changes the
 * HSV value, and ApplyHSV derives RGB and hands it to the owning picker. SetColor runs the other
 * way, from RGB to HSV, and ends at the same SetRGBValues. The picker then moves its sliders and
 * reports the colour, so this widget has no signal of its own.
 */
#include "patch/ColorCircle.h"

#include <QDrag>
#include <QMouseEvent>
#include <QPainter>

#include "frame/OBColor.h"
#include "patch/ColorPickerOwner.h"
#include "patch/PresetDragData.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kWheelPicture = 20;  // "ColorPicker/ColorPicker.png"

} // namespace

// With a parent that is no IColorPickerOwner the cast gives null: the wheel still tracks but
// reports to nobody.
CColorCircle::CColorCircle(bool bDrag, bool bWhiteDisplay, QWidget* pParent)
    : QWidget(pParent),
      m_iTrackMode(0),
      m_ucWhite(0),
      m_bDrag(bDrag),
      m_bWhiteDisplay(bWhiteDisplay),
      m_bPressed(false),
      m_bUpdate(false),
      m_rgb{255, 255, 255},
      m_hsv{0, 0, 255},
      m_pPicker(dynamic_cast<IColorPickerOwner*>(pParent))
{
    m_layout.margin = pSkinManager ? pSkinManager->m_iWheelMargin : 5;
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
    // SetRGBValues passes this flag on as `bNoSignal`, so it must be set before that call and
    // cleared at the end, or later drags would stay silent.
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
    // This level tints the swatch; the update in SetColor repaints it.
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
    m_layout.Layout(width(), height());
    ComputeRects();
}

void CColorCircle::ComputeRects()
{
    m_layout.Place(m_hsv);
}

bool CColorCircle::InCircle(const QPoint& pt) const
{
    return m_layout.InCircle(pt);
}

bool CColorCircle::InBright(const QPoint& pt) const
{
    return m_layout.InBright(pt);
}

bool CColorCircle::InClrRect(const QPoint& pt) const
{
    return m_layout.swatch.contains(pt);
}

void CColorCircle::TrackPoint(QPoint pt)
{
    if (m_iTrackMode == 1) {
        m_layout.TrackWheel(pt, m_hsv);
        ApplyHSV();
    } else if (m_iTrackMode == 2) {
        m_hsv.v = m_layout.ValueAt(pt);
        ApplyHSV();
    } else if (m_iTrackMode == 3) {
        if (m_bDrag)
            StartDrag();
    }
    update();
}

void CColorCircle::ApplyHSV()
{
    // RGB is derived from HSV and not converted back, so a bar dragged down to value 0 turns RGB
    // black while hue and saturation stay for the way up.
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
    const RGBColor shown = m_bWhiteDisplay ? WhiteBlended(m_rgb, m_ucWhite) : m_rgb;
    m_layout.Paint(painter, pSkinManager ? pSkinManager->m_listPictures.value(kWheelPicture) : QPixmap(),
                   QColor(shown.r, shown.g, shown.b), m_hsv);
}

void CColorCircle::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

void CColorCircle::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    // A press outside the wheel area must not let the moves resume the last press's tracking.
    const QPoint pt = event->pos();
    m_iTrackMode = m_layout.TrackModeAt(pt);
    if (m_iTrackMode != CColorWheelLayout::TRACK_NONE)
        TrackPoint(pt);
}

void CColorCircle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed && m_iTrackMode != 0)
        TrackPoint(event->pos());
}

void CColorCircle::mouseReleaseEvent(QMouseEvent*)
{
    // The mode keeps its last value here; m_bPressed alone stops the moves, and lets the picker's
    // sliders set the wheel again.
    m_bPressed = false;
}
