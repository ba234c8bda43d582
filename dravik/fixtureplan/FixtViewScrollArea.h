#ifndef FIXTVIEWSCROLLAREA_H
#define FIXTVIEWSCROLLAREA_H

#include <QRect>
#include <QScrollArea>

// Holds the plan view centred, and outlines a plan or crop rectangle being dragged past the
// view's edge, where the view itself cannot draw it.
class CFixtViewScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CFixtViewScrollArea(QWidget* parent = nullptr);

    // `rect` in view pixels; an invalid one hides the outline.
    void Update(const QRect& rect, bool bShow);

    bool m_bShowRect = false;
    QRect m_Rect;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
