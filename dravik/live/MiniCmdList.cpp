#include "live/MiniCmdList.h"

#include <QMouseEvent>
#include <QPainter>

#include "frame/MainWndHost.h"
#include "live/LiveCmdWnd.h"
#include "pages/PageSkin.h"
#include "widgets/PaintedFace.h"

namespace {

constexpr int kRestoreIcon = 40;

} // namespace

CMiniCmdList::CMiniCmdList(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(WIDTH);
    setFixedHeight(ENTRY_HEIGHT);
}

void CMiniCmdList::AddCmd(CLiveCmdWnd* panel)
{
    m_listCmds.append(panel);
    m_listIcons.append(panel->GetIcon());
    setFixedHeight(ENTRY_HEIGHT * m_listCmds.size());
    update();
}

void CMiniCmdList::Clear()
{
    m_listCmds.clear();
    m_listIcons.clear();
    setFixedHeight(ENTRY_HEIGHT);
    update();
}

int CMiniCmdList::EntryAt(const QPoint& point) const
{
    if (point.x() < 0 || point.x() >= WIDTH || point.y() < 0)
        return -1;
    const int k = point.y() / ENTRY_HEIGHT;
    return k < m_listCmds.size() ? k : -1;
}

void CMiniCmdList::mousePressEvent(QMouseEvent* event)
{
    const int k = EntryAt(event->pos());
    if (k < 0 || !MainWndHost().EnableAction(EA_CHANNELS_CONFIG))
        return;
    const int type = m_listCmds.takeAt(k)->GetType();
    m_listIcons.removeAt(k);
    setFixedHeight(ENTRY_HEIGHT * m_listCmds.size());
    update();
    emit maximize(type);
}

void CMiniCmdList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), KitColor(3));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(12));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QPixmap restore = PageSkin::Icon16(kRestoreIcon);
    for (int k = 0; k < m_listCmds.size(); k++) {
        const int top = ENTRY_HEIGHT * k;
        DrawKitFrame(painter, QPoint(0, top), QPoint(WIDTH - 1, top + ENTRY_HEIGHT - 1), KitColor(12));
        painter.drawPixmap(QRect(2, top + 2, 16, 16), m_listIcons.at(k));
        painter.setPen(KitColor(8));
        const QRect text(22, top, 80 - 22, ENTRY_HEIGHT);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_listCmds.at(k)->GetTitle(), Qt::ElideRight, text.width()));
        painter.drawPixmap(80, top + 2, restore);
    }
}
