/*
 * Paints the two composite cells of a scene row by hand, at fixed pixel offsets from the cell's
 * left side. Both painters fill the background first and stop there when no scene is given.
 * Otherwise they save the painter, draw with one shared font and restore it, so that the next cell
 * finds the painter as it was.
 */
#include "standalone/SaSceneCells.h"

#include <QPainter>
#include <QStyleOptionViewItem>

#include "devices/SaShow.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "standalone/SaPictures.h"

namespace {

// The skin's 16-pixel pictures of the cells.
enum {
    ICON_BUTTON = 91,
    ICON_CLOCK = 92,
    ICON_REMOTE = 93,
    ICON_CONTACT = 94,
    ICON_END_STOP = 101,
    ICON_END_HOLD = 102,
    ICON_LOOP = 103,
    ICON_END_JUMP = 104,
    ICON_END_NEXT = 105,
    ICON_DMX_IN = 112,
    ICON_RESTART = 150,
};

const QFont& CellFont()
{
    // Built at the first paint and not at program load, when no application object exists yet.
    static const QFont font(QStringLiteral("Arial"), 8);
    return font;
}

void FillBackground(QPainter* painter, const QStyleOptionViewItem& option, const QColor& color)
{
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    else
        painter->fillRect(option.rect, color);
}

void DrawIcon(QPainter* painter, const QRect& cell, int left, int icon)
{
    painter->drawPixmap(QRect(cell.left() + left, cell.top() + 1, 16, 16), SaSkinPixmap16(icon));
}

} // namespace

void DrawProperties(ISaScene* scene, QPainter* painter, const QStyleOptionViewItem& option, const QColor& color)
{
    FillBackground(painter, option, color);
    if (!scene)
        return;
    painter->save();
    painter->setFont(CellFont());
    const QRect text = option.rect.translated(4, 1);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, scene->GetStrFadeSA());
    // From here x runs along the cell: the loop icon at 64, its count at 80 and the end icon at
    // 105, which leaves the fade text 60 pixels.
    int x = 4 + 60;
    DrawIcon(painter, option.rect, x, ICON_LOOP);
    x += 16;
    const int loops = scene->GetSaLoops();
    painter->drawText(QRect(option.rect.left() + x, text.top(), 24, text.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      loops < 1 ? QStringLiteral("oo") : QString::number(loops));
    x += 25;
    static const int endIcons[] = {ICON_END_STOP, ICON_END_HOLD, ICON_END_NEXT, ICON_END_JUMP};
    const int end = scene->GetSaEndMode();
    // The test keeps the index inside the array, whose order must follow the end-mode numbers;
    // other modes draw no icon.
    if (end >= 0 && end < 4)
        DrawIcon(painter, option.rect, x, endIcons[end]);
    painter->restore();
}

void DrawTriggers(ISaScene* scene, QPainter* painter, const QStyleOptionViewItem& option, const QColor& color)
{
    FillBackground(painter, option, color);
    if (!scene)
        return;
    const CSATrigger& trigger = scene->GetSaTrigger();
    painter->save();
    painter->setFont(CellFont());
    // Buttons count from 0 with a negative number for none, so button 0 is drawn as 1. Each
    // binding has its own slot, 20 pixels apart, so the icons line up from row to row.
    if (trigger.nButton >= 0) {
        DrawIcon(painter, option.rect, 4, ICON_BUTTON);
        painter->drawText(QRect(option.rect.left() + 4, option.rect.top() + 1, 16, 16), Qt::AlignCenter,
                          QString::number(trigger.nButton + 1));
    }
    if (trigger.ucRemote != 0)
        DrawIcon(painter, option.rect, 24, ICON_REMOTE);
    if (trigger.nContact >= 0)
        DrawIcon(painter, option.rect, 44, ICON_CONTACT);
    if (trigger.ucInChannel != 0)
        DrawIcon(painter, option.rect, 64, ICON_DMX_IN);
    if (trigger.bStart)
        DrawIcon(painter, option.rect, 84, ICON_CLOCK);
    if (trigger.bRestart)
        DrawIcon(painter, option.rect, 104, ICON_RESTART);
    painter->restore();
}
