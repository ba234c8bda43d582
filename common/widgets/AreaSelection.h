#ifndef AREASELECTION_H
#define AREASELECTION_H

#include <QPoint>
#include <QRect>

class QPainter;
class QWidget;

// The part of a picture a media effect plays, drawn, moved and resized with the mouse
// over a viewer. The still and the animated viewers derive from it beside their widget
// base, so both carry these members and run this one implementation. The area is held in
// viewer pixels; its owner stores it with the bounds it was drawn against.
class CAreaSelection
{
public:
    // What a press or drag acts on.
    enum eHandle {
        HANDLE_OUTSIDE = 0,
        HANDLE_TOP = 1,
        HANDLE_BOTTOM = 2,
        HANDLE_LEFT = 3,
        HANDLE_RIGHT = 4,
        HANDLE_TOP_LEFT = 5,
        HANDLE_TOP_RIGHT = 6,
        HANDLE_BOTTOM_LEFT = 7,
        HANDLE_BOTTOM_RIGHT = 8,
        HANDLE_INSIDE = 9
    };
    // The smallest distance between a dragged edge and the opposite one.
    static constexpr int kMinSpan = 10;

    virtual ~CAreaSelection() = default;

    void EnableArea(bool bOn);
    void SetArea(const QRect& rectArea, const QRect& rectReference);
    QPoint GetCursorPos(const QPoint& pt) const;
    void UpdateScaleRects();
    bool SetScaleFunc(const QPoint& pt);
    void ScaleArea(const QPoint& pt, bool bRepaint);
    void OnMousePress(const QPoint& pt);
    void OnMouseMove(const QPoint& pt, bool bRepaint);
    void OnMouseRelease();

    bool m_bDragging = false;
    float m_fWidthRatio = 0.5f;
    float m_fHeightRatio = 0.5f;
    QPoint m_ptLast;
    QPoint m_ptPress;
    int m_iScaleFunc = HANDLE_INSIDE;
    QRect m_rectTopLeft;
    QRect m_rectTopRight;
    QRect m_rectBottomLeft;
    QRect m_rectBottomRight;
    QRect m_rectLeft;
    QRect m_rectRight;
    QRect m_rectTop;
    QRect m_rectBottom;
    bool m_bSelectArea = false;
    QRect m_rectBounds;
    QRect m_rectArea;

protected:
    // The viewer (its size, cursor, mouse tracking and repaint).
    virtual QWidget* AreaWidget() = 0;
    virtual void EmitAreaChanged() = 0;
    // The selection part of a resize of the viewer to `size`.
    void ResizeArea(const QSize& size);
    // The outline of the area, over the viewer's own painting.
    void PaintArea(QPainter& p) const;

private:
    void SetCentredHalf();
};

#endif
