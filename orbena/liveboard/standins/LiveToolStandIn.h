#ifndef ORBENA_LIVETOOLSTANDIN_H
#define ORBENA_LIVETOOLSTANDIN_H

#include <QPainter>

#include "frame/OBTranslate.h"
#include "liveboard/LiveToolWnd.h"

namespace orbena {

// The base of the colour and BPM tools' stand-ins until they are built: the tool's frame
// with its title word, and the size it takes in the board's right column. Each stand-in is
// deleted with the change that builds its tool.
class CLiveToolStandIn : public CLiveToolWnd
{
public:
    CLiveToolStandIn(const char* name, int titleWord, const QSize& size, QWidget* parent)
        : CLiveToolWnd(parent), m_titleWord(titleWord)
    {
        setObjectName(QLatin1String(name));
        setMinimumSize(size);
    }
    void UpdateLanguage() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        CLiveToolWnd::paintEvent(event);
        QPainter p(this);
        p.setPen(SkinColor(9, Qt::black));
        p.drawText(rect().adjusted(6, 6, -6, -6), Qt::AlignHCenter | Qt::AlignTop,
                   m_titleWord > 0 ? GetOBWord(m_titleWord) : QStringLiteral("BPM"));
    }

private:
    int m_titleWord;
};

} // namespace orbena

#endif
