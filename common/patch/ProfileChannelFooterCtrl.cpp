/*
 * Paints the lower part of a card in three cells, with the target text above and the beams and
 * preset count side by side below. The channel is fetched from the card at each paint, so a
 * replaced channel shows up after a plain update(). Only the target button is a real child widget;
 * the card connects its signal.
 */
#include "patch/ProfileChannelFooterCtrl.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "fixtures/OBChannel.h"
#include "patch/PatchSkin.h"
#include "patch/ProfileChannelCtrl.h"

namespace {

// Half of the fixed height of 48, so the top row and the bottom row are 24 pixels each.
const int kBottomHeight = 24;

QPixmap BeamPicture()
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons24 : nullptr, 25);
}

} // namespace

CProfileChannelFooterCtrl::CProfileChannelFooterCtrl(CProfileChannelCtrl* card)
    : QWidget(card), m_pCard(card), m_pTarget(new QToolButton(this))
{
    setFixedHeight(48);
    m_pTarget->setFixedSize(20, 20);
    m_pTarget->setIconSize(QSize(16, 16));
    m_pTarget->setIcon(QIcon(PatchSkinIcon32(84)));
    m_pTarget->setAutoRaise(true);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(m_pTarget);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addLayout(row);
    column->addStretch(1);
}

QString CProfileChannelFooterCtrl::TargetText(const COBChannel* channel)
{
    if (!channel->target)
        return QStringLiteral("No target");
    // Indexes count from 0 and the text from 1: a target with index 11 reads "Target : #12".
    return QStringLiteral("Target : #%1").arg(channel->target->index + 1);
}

QString CProfileChannelFooterCtrl::BeamText(const COBChannel* channel)
{
    const COBChannel* owner = channel;
    if (channel->lsb) {
        owner = channel->partner;
        if (!owner)
            return QString();
    }
    // An empty beam list stands for all beams; a list of 0 and 2 reads " 1,3".
    if (owner->beams.isEmpty())
        return QStringLiteral(" All");
    QString text = QStringLiteral(" ");
    for (int i = 0; i < owner->beams.size(); i++)
        text += (i ? QStringLiteral(",%1") : QStringLiteral("%1")).arg(owner->beams.at(i) + 1);
    return text;
}

void CProfileChannelFooterCtrl::paintEvent(QPaintEvent*)
{
    const COBChannel* channel = m_pCard->Channel();
    QPainter painter(this);
    const QRect top(0, 0, width(), height() - kBottomHeight);
    // The right cell takes what the division leaves: at width 101 the beams get 50 pixels and the
    // presets 51.
    const int half = width() / 2;
    const QRect beams(0, top.bottom() + 1, half, kBottomHeight);
    const QRect presets(half, top.bottom() + 1, width() - half, kBottomHeight);

    painter.setPen(PatchSkinColor(13, Qt::darkGray));
    // The outline drawn by drawRect extends one pixel beyond the rectangle's size, hence the
    // shrinking by one.
    for (const QRect& r : {top, beams, presets})
        painter.drawRect(r.adjusted(0, 0, -1, -1));

    painter.setPen(palette().color(QPalette::WindowText));
    // The 22 pixels kept free on the right are the 20-pixel button and its 2-pixel margin.
    painter.drawText(QRect(0, 0, width() - 22, top.height()), Qt::AlignCenter, TargetText(channel));
    painter.drawPixmap(QRect(beams.left(), beams.top(), 24, kBottomHeight), BeamPicture());
    painter.drawText(beams.adjusted(23, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, BeamText(channel));
    painter.drawText(presets, Qt::AlignCenter, QStringLiteral("%1 Pr.").arg(channel->presets.size()));
}
