#ifndef EFFECTDIRECTION_H
#define EFFECTDIRECTION_H

#include "effects/Effect.h"
#include "widgets/EffectControl.h"

// A direction tile: left and right arrows, or all four with the four-way flag.
class CEffectDirection : public CEffectControl
{
    Q_OBJECT
public:
    CEffectDirection(bool fourWay, eDirection direction, const QString& caption, QWidget* parent = nullptr);

    // Sets the arrow rectangles from the four-way flag.
    void UpdateRects();

    eDirection m_eDirection;   // the editor may write it
    QRect m_rectUp;
    QRect m_rectDown;
    QRect m_rectLeft;
    QRect m_rectRight;
    bool m_bFourWay;

signals:
    void dirChanged(eDirection eDir);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
