/*
 * Works out where a colour wheel, its swatch and its brightness bar lie, turns points on them into
 * hue, saturation and value, and paints them. Layout derives the rectangles from the radius, and
 * Place puts the markers relative to those, so Place has to run again after each Layout. Paint
 * only reads what these two stored.
 */
#include "widgets/ColorWheelLayout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

void CColorWheelLayout::Layout(int width, int height)
{
    const int r = radius;
    // With width 300 and radius 80, left is 55 and right 245: the wheel takes 160 pixels, and the
    // further 30 leave room for the 20-pixel bar.
    const int left = width / 2 - r - 15;
    const int top = height / 2 - r;
    const int right = left + 2 * r + 30;
    const int bottom = top + 2 * r - 1;
    centre = QPoint(left + r, height / 2);
    circle = QRect(QPoint(left, top), QPoint(right - 1, bottom));
    swatch = QRect(QPoint(right - 26, top), QPoint(right + 3, top + 29));
    bar = QRect(QPoint(right - 21, top + 39), QPoint(right - 2, bottom - 1));
}

void CColorWheelLayout::Place(const HSVColor& hsv)
{
    marker = PtFromAngle(hsv.h, hsv.s, radius, margin, centre);
    // A bar 120 high puts value 0 on the bottom row and 255 one row above the top.
    const int y = bar.bottom() - static_cast<int>(hsv.v / 255.0 * bar.height());
    barMarker = QRect(QPoint(bar.left(), y - 3), QPoint(bar.right(), y + 4));
}

void CColorWheelLayout::PlaceNeutral()
{
    marker = centre;
    barMarker = QRect(QPoint(bar.left(), bar.top() - 3), QPoint(bar.right(), bar.top() + 4));
}

int CColorWheelLayout::TrackModeAt(const QPoint& pt) const
{
    // Despite its name, this rectangle spans the bar as well as the wheel, so it can reject
    // outside points first.
    if (!circle.contains(pt))
        return TRACK_NONE;
    if (InCircle(pt))
        return TRACK_WHEEL;
    if (InBright(pt))
        return TRACK_BAR;
    return swatch.contains(pt) ? TRACK_SWATCH : TRACK_NONE;
}

bool CColorWheelLayout::InCircle(const QPoint& pt) const
{
    return Distance(pt, centre) <= radius;
}

bool CColorWheelLayout::InBright(const QPoint& pt) const
{
    return bar.contains(pt);
}

void CColorWheelLayout::TrackWheel(const QPoint& pt, HSVColor& hsv) const
{
    int hue = static_cast<int>(AngleFromPoint(pt, centre) * 180 / kPi);
    // The hue is kept in 0 to 359: -90 degrees becomes 270.
    if (hue < 0)
        hue += 360;
    hsv.h = hue;
    // Half the radius gives 127; a drag beyond the rim stays at 255.
    hsv.s = qMin(255, static_cast<int>(Distance(pt, centre) * 255.0 / radius));
    if (hsv.v == 0)
        hsv.v = 255;
}

int CColorWheelLayout::ValueAt(const QPoint& pt) const
{
    // On a bar 120 high, 60 rows above the bottom give 127; points past either end are clamped.
    return qBound(0, (bar.bottom() - pt.y()) * 255 / bar.height(), 255);
}

void CColorWheelLayout::Paint(QPainter& painter, const QPixmap& picture, const QColor& swatchColor,
                              const HSVColor& hsv) const
{
    painter.drawPixmap(circle.topLeft(), picture);
    painter.fillRect(swatch, swatchColor);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));

    // The bar's bright end shows the hue and saturation at full value, whatever the current value
    // is.
    const RGBColor full = HSVColor{hsv.h, hsv.s, 255}.toRGB();
    QLinearGradient gradient(bar.topLeft(), bar.bottomRight());
    gradient.setColorAt(0, QColor(full.r, full.g, full.b));
    gradient.setColorAt(1, Qt::black);
    painter.fillRect(bar, gradient);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    painter.drawRect(barMarker.adjusted(0, 0, -1, -1));

    // Switched on only now, so the rectangles above are drawn without smoothing; it stays on for
    // the caller's painter.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(QRect(marker - QPoint(4, 4), marker + QPoint(3, 3)));
}
