/*
 * Keeps minimised panels in two parallel lists, one of panels and one of icons, and draws a band
 * for each index. AddPanel and a press on a band change both lists together and refit the height,
 * so painting and hit testing can share the same row arithmetic. Subclasses supply the titles and
 * ids.
 */
#include "widgets/MiniStrip.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kRestoreIcon = 40;  // of the 16-pixel sheet

} // namespace

CMiniStrip::CMiniStrip(eEnableAction lock, QWidget* parent) : QWidget(parent), m_eLock(lock)
{
    setFixedSize(WIDTH, ROW_HEIGHT);
}

void CMiniStrip::AddPanel(QWidget* panel, const QPixmap& icon)
{
    // Only the pointer is kept and no ownership is taken; painting passes it to PanelTitle, so the
    // panel must outlive its band.
    m_listPanels.append(panel);
    m_listIcons.append(icon);
    setFixedHeight(ROW_HEIGHT * m_listPanels.size());
    update();
}

void CMiniStrip::Clear()
{
    m_listPanels.clear();
    m_listIcons.clear();
    setFixedHeight(ROW_HEIGHT);
    update();
}

int CMiniStrip::EntryAt(const QPoint& point) const
{
    // Negative y is refused before the division, which rounds towards zero and would turn -5 into
    // row 0. A y of 45 gives row 2, valid only with three or more panels.
    if (point.x() < 0 || point.x() >= WIDTH || point.y() < 0)
        return -1;
    const int row = point.y() / ROW_HEIGHT;
    return row < m_listPanels.size() ? row : -1;
}

void CMiniStrip::mousePressEvent(QMouseEvent* event)
{
    const int row = EntryAt(event->localPos().toPoint());
    if (row < 0 || !MainWndHost().EnableAction(m_eLock))
        return;
    // The id is taken from the panel just as it leaves the list, since the signal carries only the
    // id.
    const int id = PanelId(m_listPanels.takeAt(row));
    m_listIcons.removeAt(row);
    setFixedHeight(ROW_HEIGHT * m_listPanels.size());
    update();
    // Emitted last, so a slot that calls Clear or adds a panel finds both lists in step.
    emit maximize(id);
}

void CMiniStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), KitColor(3));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(12));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QPixmap restore = pSkinManager ? pSkinManager->m_listIcons16.value(kRestoreIcon) : QPixmap();
    for (int i = 0; i < m_listPanels.size(); i++) {
        const int y = ROW_HEIGHT * i;
        DrawKitFrame(painter, QPoint(0, y), QPoint(WIDTH - 1, y + ROW_HEIGHT - 1), KitColor(12));
        painter.drawPixmap(QRect(2, y + 2, 16, 16), m_listIcons.at(i));
        painter.setPen(KitColor(8));
        // The text spans x 22 to 79 and is elided to that width, so it stops short of the restore
        // mark at 80.
        const QRect text(22, y, 58, ROW_HEIGHT);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(PanelTitle(m_listPanels.at(i)), Qt::ElideRight, text.width()));
        painter.drawPixmap(80, y + 2, restore);
    }
}
