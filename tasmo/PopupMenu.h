#ifndef TASMO_POPUPMENU_H
#define TASMO_POPUPMENU_H

#include <QRect>
#include <QWidget>

namespace tasmo {

// The page menu: scenes, programs, colour, channels, parameters and refresh. The four
// first can be withdrawn; the others are always offered.
class CPopupMenu : public QWidget
{
    Q_OBJECT
public:
    enum { SCENES, PROGRAMS, COLOUR, CHANNELS, PARAMS, REFRESH, ENTRIES };

    explicit CPopupMenu(QWidget* parent = nullptr);

    void ShowMenu(int iMenu, bool bShow);
    int Current() const { return m_current; }
    void SetCurrent(int entry) { m_current = m_previous = entry; update(); }
    QRect EntryRect(int entry) const { return m_rects[entry]; }

signals:
    void menuChanged(int iMenu);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_current = COLOUR;
    int m_previous = COLOUR;
    QRect m_rects[ENTRIES];
    bool m_visible[ENTRIES] = {true, true, true, true, true, true};
};

} // namespace tasmo

#endif
