#ifndef FLATSKINKIT_H
#define FLATSKINKIT_H

#include <QImage>
#include <QPainter>

#include "widgets/SkinManager.h"

// A skin whose every picture is one flat colour of its own (button piece 3 has distinct
// corners, edges and centre), published as `pSkinManager` while the object lives, so a
// rendering or a recorded paint tells which picture went where.
class CFlatSkin
{
public:
    // The colour of entry i of list `list` (0 pieces, 1 icons 16, 2 icons 24, 3 sliders,
    // 4 pictures); every one differs.
    static QColor ColorOf(int list, int i) { return QColor(20 + list * 40, (i * 7) % 256, 255 - i); }
    // Button piece 3's parts.
    static QColor Corner(int k) { return QColor(250, 10 * k, 0); }   // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    static QColor TopEdge() { return QColor(1, 2, 3); }
    static QColor BottomEdge() { return QColor(4, 5, 6); }
    static QColor LeftEdge() { return QColor(7, 8, 9); }
    static QColor RightEdge() { return QColor(10, 11, 12); }
    static QColor Centre() { return QColor(13, 14, 15); }

    CFlatSkin(int skin = 1) : m_old(pSkinManager)
    {
        skins.m_iSkin = skin;
        for (int i = 0; i < CSkinManager::NB_BUTTONS; ++i)
            skins.m_listButtons.append(i == 3 ? PieceThree() : Flat(0, i, i == 12 ? QSize(26, 26) : QSize(140, 60)));
        for (int i = 0; i < CSkinManager::NB_ICONS16; ++i)
            skins.m_listIcons16.append(Flat(1, i, QSize(16, 16)));
        for (int i = 0; i < CSkinManager::NB_ICONS24; ++i)
            skins.m_listIcons24.append(Flat(2, i, QSize(24, 24)));
        for (int i = 0; i < CSkinManager::NB_SLIDERS; ++i)
            skins.m_listSliders.append(Flat(3, i, QSize(24, 24)));
        for (int i = 0; i < CSkinManager::NB_PICTURES; ++i)
            skins.m_listPictures.append(Flat(4, i, QSize(24, 24)));
        for (int i = 0; i < CSkinManager::NB_COLORS; ++i)
            skins.m_listColors.append(QColor(i, 100, 200));
        pSkinManager = &skins;
    }
    ~CFlatSkin() { pSkinManager = m_old; }
    CFlatSkin(const CFlatSkin&) = delete;
    CFlatSkin& operator=(const CFlatSkin&) = delete;

    // Which picture a cache key belongs to, as "piece 3", "icon16 97", "icon24 58",
    // "slider 25", "picture 19"; empty when none.
    QString NameOf(qint64 key) const
    {
        const struct { const QList<QPixmap>* list; const char* name; } lists[] = {
            {&skins.m_listButtons, "piece"}, {&skins.m_listIcons16, "icon16"}, {&skins.m_listIcons24, "icon24"},
            {&skins.m_listSliders, "slider"}, {&skins.m_listPictures, "picture"}};
        for (const auto& l : lists)
            for (int i = 0; i < l.list->size(); ++i)
                if (l.list->at(i).cacheKey() == key)
                    return QStringLiteral("%1 %2").arg(QLatin1String(l.name)).arg(i);
        return QString();
    }

    CSkinManager skins;

private:
    static QPixmap Flat(int list, int i, const QSize& size)
    {
        QPixmap pixmap(size);
        pixmap.fill(ColorOf(list, i));
        return pixmap;
    }
    static QPixmap PieceThree()
    {
        QImage image(140, 60, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(10, 10, 120, 40, Centre());
        p.fillRect(10, 0, 120, 10, TopEdge());
        p.fillRect(10, 50, 120, 10, BottomEdge());
        p.fillRect(0, 10, 10, 40, LeftEdge());
        p.fillRect(130, 10, 10, 40, RightEdge());
        p.fillRect(0, 0, 10, 10, Corner(0));
        p.fillRect(130, 0, 10, 10, Corner(1));
        p.fillRect(0, 50, 10, 10, Corner(2));
        p.fillRect(130, 50, 10, 10, Corner(3));
        p.end();
        return QPixmap::fromImage(image);
    }

    CSkinManager* m_old;
};

#endif
