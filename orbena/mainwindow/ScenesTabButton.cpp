/*
 * Paints one skin icon and signals on the press itself, not the release; without a skin manager it
 * stays blank but still takes presses.
 */
#include "mainwindow/ScenesTabButton.h"

#include <QPainter>

#include "widgets/SkinManager.h"

namespace orbena {

CScenesTabButton::CScenesTabButton(QWidget* parent) : QWidget(parent)
{
    setFixedSize(16, 16);
}

void CScenesTabButton::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}

void CScenesTabButton::paintEvent(QPaintEvent*)
{
    if (!pSkinManager)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pSkinManager->m_listIcons16.value(31));
}

} // namespace orbena
