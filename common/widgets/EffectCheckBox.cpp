/*
 * Flips a stored on/off state at a mouse press, asks for a repaint and reports the new state;
 * painting puts one of two icons over the shared tile background.
 */
#include "widgets/EffectCheckBox.h"

#include <QPainter>

#include "widgets/SkinManager.h"

CEffectCheckBox::CEffectCheckBox(const QString& caption, int icon, QWidget* parent)
    : CEffectControl(caption, icon, parent), m_rectBox(QPoint(28, 43), QPoint(51, 66))
{
}

void CEffectCheckBox::mousePressEvent(QMouseEvent*)
{
    // Flipped before the signal, so a listener that reads the tile finds the new state. Writing
    // the field directly emits nothing.
    m_bState = !m_bState;
    update();
    emit checked(m_bState);
}

void CEffectCheckBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawBackground(p);
    if (pSkinManager)
        p.drawPixmap(m_rectBox.topLeft(), pSkinManager->m_listIcons24.value(m_bState ? 62 : 63));
}
