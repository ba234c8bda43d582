/*
 * Wraps a dialog page in a vertical scroll area, finds the page again from its tab, and measures
 * the height the wrapped pages lack.
 */
#include "widgets/ScrolledPage.h"

#include <QScrollArea>
#include <QScrollBar>

QScrollArea* NewScrolledPage(QWidget* page, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    // With the horizontal bar off, a narrower area would cut off the page's right edge.
    area->setMinimumWidth(page->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    return area;
}

QWidget* ScrolledPage(QWidget* tab)
{
    auto* area = qobject_cast<QScrollArea*>(tab);
    return area && area->widget() ? area->widget() : tab;
}

int ScrolledPagesShortfall(const QWidget* dialog)
{
    // The areas of a tab widget share its height: the tallest page counts.
    int shortfall = 0;
    // The search is recursive; shortfalls of 30 and 80 give 80, and the result is never below 0.
    for (const QScrollArea* area : dialog->findChildren<QScrollArea*>())
        if (area->widget())
            shortfall = qMax(shortfall, area->widget()->minimumSizeHint().height() - area->minimumSizeHint().height());
    return shortfall;
}
