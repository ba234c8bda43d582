#ifndef TWOWAYPLANKIT_H
#define TWOWAYPLANKIT_H

// Either program's plan view with its two ways of painting background and items side by
// side: through the kept picture, and by drawing every item directly.

#include <QImage>
#include <QPainter>
#include <QRegion>

template <typename View>
class CTwoWayPlan : public View
{
public:
    using View::View;
    QImage Kept()
    {
        QImage image = Canvas();
        QPainter painter(&image);
        this->PaintPlan(&painter, nullptr);
        return image;
    }
    QImage Drawn()
    {
        QImage image = Canvas();
        QPainter painter(&image);
        this->PaintBackground(&painter);
        painter.translate(this->ItemsOrigin());
        this->PaintItems(&painter);
        return image;
    }

    // The view pixels `part` alone, as a paint event exposing them paints them.
    QImage Kept(const QRect& part)
    {
        QImage image = Canvas(part.size());
        QPainter painter(&image);
        painter.translate(-part.topLeft());
        const QRegion exposed(part);
        this->PaintPlan(&painter, &exposed);
        return image;
    }
    QImage Drawn(const QRect& part)
    {
        QImage image = Canvas(part.size());
        QPainter painter(&image);
        painter.translate(-part.topLeft());
        const QRegion exposed(part);
        this->PaintBackground(&painter);
        painter.translate(this->ItemsOrigin());
        this->PaintItems(&painter, &exposed);
        return image;
    }

private:
    QImage Canvas() const { return Canvas(this->size()); }
    static QImage Canvas(const QSize& size)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        return image;
    }
};

#endif
