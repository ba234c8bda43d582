#include "widgets/OBHelpers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>

const QString g_strArea[5] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                              QStringLiteral("E")};

bool IsValidRect(const QRect& rect)
{
    if (rect.left() > rect.right() || rect.top() > rect.bottom())
        return false;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->geometry().contains(rect))
            return true;
    }
    return false;
}

void DisplayPicture(QPainter* pPainter, const QRect& rect, const QPixmap& pixmap, eDisplayMode mode)
{
    if (!pPainter || pixmap.isNull())
        return;
    const int W = rect.width();
    const int H = rect.height();
    const int w = pixmap.width();
    const int h = pixmap.height();
    switch (mode) {
    case DISPLAY_STRETCH:
        pPainter->drawPixmap(rect, pixmap);
        break;
    case DISPLAY_ADJUST: {
        const double sx = double(W) / w;
        const double sy = double(H) / h;
        if (sx < sy) {
            const int h2 = int(h * sx);
            pPainter->drawPixmap(QRect(rect.left(), rect.top() + (H - h2) / 2, W, h2), pixmap);
        } else {
            const int w2 = int(w * sy);
            pPainter->drawPixmap(QRect(rect.left() + (W - w2) / 2, rect.top(), w2, H), pixmap);
        }
        break;
    }
    default:
        pPainter->drawPixmap(rect.left() + (W - w) / 2, rect.top() + (H - h) / 2, pixmap);
        break;
    }
}
