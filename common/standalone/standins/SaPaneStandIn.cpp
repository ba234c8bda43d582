/*
 * Looks a title up by its word number, keeps the text, and paints it inside a frame; a language
 * change looks it up again and repaints.
 */
#include "standalone/standins/SaPaneStandIn.h"

#include <QPainter>

#include "devices/SaSkin.h"
#include "frame/OBTranslate.h"
#include "standalone/SaPictures.h"

CSaPaneStandIn::CSaPaneStandIn(int word, QWidget* parent) : QWidget(parent), titleWord(word)
{
    UpdateLanguage();
}

void CSaPaneStandIn::UpdateLanguage()
{
    m_title = GetOBWord(titleWord);
    update();
}

void CSaPaneStandIn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(SaColor(SA_CLR_FRAME));
    // drawRect reaches one pixel beyond the given width and height.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect().adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop, m_title);
}
