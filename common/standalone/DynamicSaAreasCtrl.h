/*
 * Declares the bar, which holds rectangles and pointer state but no addresses. Callers run
 * Refresh() after changing the ends elsewhere; a drag is reported through areaChanged().
 */
#ifndef DYNAMICSAAREASCTRL_H
#define DYNAMICSAAREASCTRL_H

#include <QRect>
#include <QWidget>

// The areas bar whose boundaries are dragged by 4-pixel handles between the areas.
class CDynamicSaAreasCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CDynamicSaAreasCtrl(QWidget* parent = nullptr);

    void Refresh();
    int GetPosFromValue(int index, int value) const;
    int GetValueFromPos(int index, int x) const;
    QRect AreaRect(int area) const { return m_areas[area]; }
    QRect HandleRect(int handle) const { return m_handles[handle]; }
    int ActiveHandle() const { return m_active; }

signals:
    // iAddr is the wanted zero-based end of iArea; the receiver still has to clamp it.
    void areaChanged(int iArea, int iAddr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int UsableWidth() const;
    void Drag(int x);

    // Handle under the pointer or being dragged, -1 for none.
    int m_active = -1;
    bool m_held = false;
    QRect m_areas[5];
    // Handle h separates areas h and h + 1.
    QRect m_handles[4];
};

#endif
