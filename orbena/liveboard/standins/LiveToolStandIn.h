#ifndef ORBENA_LIVETOOLSTANDIN_H
#define ORBENA_LIVETOOLSTANDIN_H

#include <QPainter>
#include <QWidget>

#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"

namespace orbena {

// The base of the live tools' stand-ins until the live-tools issue brings them: the tool's
// frame and background in the skin's colours with its title word, and the size it takes in
// the board's right column. Each stand-in is deleted with the issue that builds its tool.
class CLiveToolStandIn : public QWidget
{
public:
    CLiveToolStandIn(const char* name, int titleWord, const QSize& size, QWidget* parent)
        : QWidget(parent), m_titleWord(titleWord)
    {
        setObjectName(QLatin1String(name));
        setMinimumSize(size);
    }
    virtual void UpdateLanguage() { update(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Color(25, Qt::darkGray));
        p.setPen(Color(9, Qt::black));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawText(rect().adjusted(6, 6, -6, -6), Qt::AlignHCenter | Qt::AlignTop,
                   m_titleWord > 0 ? GetOBWord(m_titleWord) : QStringLiteral("BPM"));
    }

private:
    static QColor Color(int index, const QColor& fallback)
    {
        return pSkinManager && index < pSkinManager->m_listColors.size() ? pSkinManager->m_listColors.at(index)
                                                                           : fallback;
    }
    int m_titleWord;
};

} // namespace orbena

#endif
