/*
 * Paints the card's picture centred at 96 by 96 pixels and lays a shared overlay over it for a
 * fine channel.
 */
#include "patch/ProfileChannelIconCtrl.h"

#include <QPainter>

#include "fixtures/OBChannel.h"
#include "patch/ProfileChannelCtrl.h"
#include "widgets/SkinManager.h"

namespace {

const QPixmap& MicroPicture()
{
    static QString loadedFrom;
    static QPixmap picture;
    const QString path = (pSkinManager ? pSkinManager->m_strChannelsPath : QString()) + QStringLiteral("Micro.png");
    // The overlay is reloaded only when the skin's path changes. The path is recorded before
    // loading, so a failed load is not retried on each paint.
    if (path != loadedFrom) {
        loadedFrom = path;
        picture = QPixmap(path);
    }
    return picture;
}

} // namespace

CProfileChannelIconCtrl::CProfileChannelIconCtrl(CProfileChannelCtrl* card)
    : QWidget(card), m_pCard(card)
{
    setMinimumSize(96, 96);
}

void CProfileChannelIconCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect place(QPoint((width() - 96) / 2, (height() - 96) / 2), QSize(96, 96));
    painter.drawPixmap(place, m_pCard->Picture());
    if (m_pCard->Channel()->lsb)
        painter.drawPixmap(place, MicroPicture());
}
