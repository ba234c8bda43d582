/*
 * Draws the areas for the bars and supplies the count and address text that go with them. The
 * caller provides the rectangles; letters and colours go by area index, and the addresses are read
 * from pSaShow at paint time. A repaint after a changed end therefore shows the new addresses
 * without further calls.
 */
#include "standalone/SaAreasPaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "standalone/SaPictures.h"
#include "widgets/OBHelpers.h"

namespace {

// Made once for the program's life: the bars repaint at every drag step.
const QFont& LetterFont()
{
    static const QFont font(QStringLiteral("Arial"), 30, QFont::Bold);
    return font;
}

const QFont& TextFont(QWidget* widget)
{
    // Taken from the first widget painted and reused for later ones, whatever their own font.
    static const QFont font = widget->font();
    return font;
}

} // namespace

// The clamp keeps loops inside the five-element arrays and makes n - 1 a valid index.
int SaAreasCount() { return std::clamp(GetSaNbAreas(), 1, 5); }

// Index 511 gives U1 @512 and index 512 gives U2 @1, on two lines.
QString SaAddressText(int index)
{
    return QStringLiteral("U%1\n@%2").arg(index / 512 + 1).arg(index % 512 + 1);
}

void PaintSaAreas(QPainter& painter, QWidget* widget, const QRect* rects, int count)
{
    const QColor frame = SaColor(SA_CLR_FRAME);
    // The frame colour stays visible wherever no area is drawn, such as in the gaps between
    // rectangles.
    painter.fillRect(widget->rect(), frame);
    for (int i = 0; i < count; ++i) {
        const QRect& r = rects[i];
        QLinearGradient gradient(r.topLeft(), r.bottomRight());
        gradient.setColorAt(0, QColor(240, 240, 240));
        gradient.setColorAt(1, SaAreaColor(i));
        painter.setBrush(gradient);
        painter.setPen(frame);
        // Shrunk by one because the outline adds a pixel on the right and bottom.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        // Areas of 38 px or less get their colour but no text, which would not fit.
        if (r.width() <= 38)
            continue;
        painter.setFont(LetterFont());
        painter.setPen(Qt::black);
        painter.drawText(r, Qt::AlignCenter, g_strArea[i]);
        painter.setFont(TextFont(widget));
        const QRect inner = r.adjusted(6, 4, -6, -4);
        // An area has no stored start: it begins one channel after the previous area's end.
        const int first = i == 0 || !pSaShow ? 0 : pSaShow->GetSaAreaEnd(i - 1) + 1;
        const int last = pSaShow ? pSaShow->GetSaAreaEnd(i) : SA_LAST_CHANNEL;
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, i == 0 ? QStringLiteral("U1\n@1") : SaAddressText(first));
        painter.drawText(inner, Qt::AlignRight | Qt::AlignTop, SaAddressText(last));
    }
    painter.setBrush(Qt::NoBrush);
}

void PaintSaUniverseLine(QPainter& painter, QWidget* widget, int x)
{
    painter.setPen(QPen(SaColor(SA_CLR_FRAME), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(x, 0, x, widget->height());
}
