#ifndef PAINTKIT_H
#define PAINTKIT_H

#include <QImage>
#include <QPainter>
#include <QWidget>

// What a widget's own paintEvent draws, over a transparent canvas (no window background,
// no children): pixels the widget leaves alone stay at alpha 0.
inline QImage PaintedPixels(QWidget* pWidget)
{
    QImage image(pWidget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    pWidget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The widget with its children, as the screen would show it.
inline QImage Grabbed(QWidget* pWidget)
{
    return pWidget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QRgb Rgb(const QColor& color)
{
    return color.rgb();
}

// A gradient is sampled at pixel centres: its first row lies a fraction past the start.
inline bool Near(QRgb a, QRgb b, int tolerance = 3)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// True when some pixel of `rect` in `image` is not transparent.
inline bool HasInk(const QImage& image, const QRect& rect)
{
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); y++)
        for (int x = r.left(); x <= r.right(); x++)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// True when every opaque pixel of `picture` shows at `at` in `image` in its own colour.
inline bool ShowsPicture(const QImage& image, const QImage& picture, const QPoint& at)
{
    int opaque = 0;
    for (int y = 0; y < picture.height(); y++)
        for (int x = 0; x < picture.width(); x++) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) != 255)
                continue;
            opaque++;
            if (image.pixel(at.x() + x, at.y() + y) != p)
                return false;
        }
    return opaque > 0;
}

#endif
