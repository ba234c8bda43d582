#ifndef FULLDIRECTIONCTRL_H
#define FULLDIRECTIONCTRL_H

#include <QWidget>

#include "effects/Effect.h"

// Chooses centre or one of eight directions by a click on an arrow of the skin's direction
// picture. The direction is given once; afterwards only clicks change it.
class CFullDirectionCtrl : public QWidget
{
    Q_OBJECT
public:
    CFullDirectionCtrl(eFullDirection dir, QWidget* parent = nullptr);

    // The direction a click at `pt` chooses, or -1 outside every arrow.
    static int HitDirection(const QPoint& pt);
    // The position in the skin's direction pictures that shows `dir` (centre when unknown).
    static int PictureOf(int dir);

    eFullDirection m_eDir;

signals:
    void dirChanged(eFullDirection eDir);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
