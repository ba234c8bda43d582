#ifndef FIXTURESPLANVIEW_H
#define FIXTURESPLANVIEW_H

#include <QList>
#include <QPoint>
#include <QRect>

// What the kit's plan dialogs ask of a program's 2D fixture plan view: its area, the
// selected items and the four ways of placing them. The plan view implements it; the
// placing calls do nothing while the plan's move lock is set, keep every item inside the
// area, repaint and mark the project modified.
class IFixturesPlanView
{
public:
    virtual ~IFixturesPlanView() = default;
    // The plan area the items must stay in.
    virtual QRect GetSceneRect() const = 0;
    // The rectangles of the selected fixtures and matrices, in selection order.
    virtual QList<QRect> GetSelectedItemRects() const = 0;
    virtual QRect GetSelectedBoundingRect() const = 0;
    // Item k placed is selected item (n - order + k) mod n, or (2n - 1 - order - k) mod n
    // when reversed.
    virtual void SetPosHLine(int spacing, int order, bool reverse, const QPoint& origin) = 0;
    virtual void SetPosVLine(int spacing, int order, bool reverse, const QPoint& origin) = 0;
    virtual void SetPosCircle(int radius, int order, bool reverse, int count, const QPoint& centre) = 0;
    virtual void SetPosMatrix(int spacing, int order, bool reverse, int perLine, const QPoint& origin) = 0;
};

#endif
