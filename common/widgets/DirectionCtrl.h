#ifndef DIRECTIONCTRL_H
#define DIRECTIONCTRL_H

#include <QWidget>

#include "effects/Effect.h"

// Chooses centre or one of four directions by a click on an arrow of the skin's direction
// picture. The direction is given once; afterwards only clicks change it.
class CDirectionCtrl : public QWidget
{
    Q_OBJECT
public:
    CDirectionCtrl(eDirection dir, QWidget* parent = nullptr);

    // The direction a click at `pt` chooses, or -1 outside every arrow.
    static int HitDirection(const QPoint& pt);
    // The position in the skin's direction pictures that shows `dir` (centre when unknown).
    static int PictureOf(int dir);

    eDirection m_eDir;

signals:
    void dirChanged(eDirection eDir);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
