#ifndef TWOWAYPLANKIT_H
#define TWOWAYPLANKIT_H

// Either program's plan view with its two ways of painting background and items side by
// side: through the kept picture, and by drawing every item directly.

#include <QImage>
#include <QPainter>
#include <QRegion>

class CFixtureItem;

template <typename View>
class CTwoWayPlan : public View
{
public:
    using View::View;
    QImage Kept() { return Paint(this->rect(), true, false); }
    QImage Drawn() { return Paint(this->rect(), false, false); }
    // The view pixels `part` alone, as a paint event exposing them paints them.
    QImage Kept(const QRect& part) { return Paint(part, true, true); }
    QImage Drawn(const QRect& part) { return Paint(part, false, true); }
    // The view pixels the plan takes `item` to paint; false when it knows no bound.
    bool ViewRect(const CFixtureItem* item, QRect& rect) const { return this->ItemViewRect(item, rect); }
    // Where a painter stands for the items.
    QPointF Origin() const { return this->ItemsOrigin(); }

private:
    QImage Paint(const QRect& part, bool bKept, bool bExposing)
    {
        QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.translate(-part.topLeft());
        const QRegion exposed(part);
        const QRegion* within = bExposing ? &exposed : nullptr;
        if (bKept) {
            this->PaintPlan(&painter, within);
        } else {
            this->PaintBackground(&painter);
            painter.translate(this->ItemsOrigin());
            this->PaintItems(&painter, within);
        }
        return image;
    }
};

#endif
