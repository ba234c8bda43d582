#ifndef TASMO_COMMANDWND_H
#define TASMO_COMMANDWND_H

#include <QRect>
#include <QWidget>

#include "TasmoRecords.h"

namespace tasmo {

// The four live command buttons of the colour page: white, black, next and pause. White
// and black exclude each other; next is lit only while held.
class CCommandWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CCommandWnd(QWidget* parent = nullptr);

    void Update(const Command& command);
    void ReleaseCommands();

    bool white = false;
    bool black = false;
    bool next = false;
    bool pause = false;
    QRect Area(int i) const { return m_areas[i]; }   // white, black, next, pause

signals:
    void mousePressed();
    void whiteChanged(bool bWhite);
    void blackChanged(bool bBlack);
    void nextChanged(bool bNext);
    void pauseChanged(bool bPause);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_areas[4] = {QRect(25, 10, 60, 60), QRect(25, 90, 60, 60), QRect(25, 170, 60, 60), QRect(25, 250, 60, 60)};
};

} // namespace tasmo

#endif
