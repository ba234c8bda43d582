// A scene's button on the live board: its own picture or the skin's.

#include "engine/Scene.h"

#include <QFile>
#include <QPainter>

#include "frame/ButtonPicture.h"
#include "frame/ShowSkin.h"

namespace orbena {

QString CScene::UpdateButtonPic()
{
    if (defaultButPic || !QFile::exists(butPic)) {
        useDefaultPic = true;
        return QString();
    }
    // A file that exists but does not load shows as an empty button, not as the default.
    QString why;
    if (!LoadButtonPictures(butPic, QColor(255, 190, 80), pic, picSel, &why)) {
        pic = QPixmap();
        picSel = QPixmap();
    }
    useDefaultPic = false;
    return why;
}

void CScene::DrawButton(QPainter* p, const QRect& r, eLiveButtonSize size, bool active) const
{
    const bool lit = active || onOffPlaying;
    if (!useDefaultPic) {
        const QRect target(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
        p->drawPixmap(target, lit ? picSel : pic);
        return;
    }
    int first = 5;   // the large buttons: scene, program, lit
    if (size == LIVE_BUTTON_SMALL)
        first = 0;
    else if (size == LIVE_BUTTON_MEDIUM)
        first = 10;
    const QPixmap picture = GetShowSkinButton(first + (lit ? 2 : program ? 1 : 0));
    if (!picture.isNull())
        p->drawPixmap(r.topLeft(), picture);
}

} // namespace orbena
