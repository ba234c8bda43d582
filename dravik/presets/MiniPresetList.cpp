#include "presets/MiniPresetList.h"

#include <QMouseEvent>
#include <QPainter>

#include "fixtures/OBTypes.h"
#include "frame/MainWndHost.h"
#include "presets/PresetCtrl.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kRestoreIcon = 40;  // of the 16-pixel sheet

QPixmap CtrlPicture(const CPresetCtrl* pCtrl)
{
    const QString folder = pSkinManager ? pSkinManager->m_strChannelsPath : QString();
    if (pCtrl->IsChannelCtrl())
        return QPixmap(GetChannelIconPath(pCtrl->GetChannelType(), folder));
    return QPixmap(folder + (pCtrl->IsColorCtrl() ? QStringLiteral("RGB.png") : QStringLiteral("XY.png")));
}

} // namespace

CMiniPresetList::CMiniPresetList(QWidget* pParent) : QWidget(pParent)
{
    setFixedSize(WIDTH, ROW_HEIGHT);
}

void CMiniPresetList::AddPreset(CPresetCtrl* pCtrl)
{
    m_listPresets.append(pCtrl);
    m_listPixmaps.append(CtrlPicture(pCtrl));
    setFixedHeight(ROW_HEIGHT * m_listPresets.size());
    update();
}

void CMiniPresetList::Clear()
{
    m_listPresets.clear();
    m_listPixmaps.clear();
    setFixedHeight(ROW_HEIGHT);
    update();
}

void CMiniPresetList::mousePressEvent(QMouseEvent* event)
{
    const QPoint pt = event->localPos().toPoint();
    int row = -1;
    for (int i = 0; i < m_listPresets.size() && row < 0; i++)
        if (QRect(0, ROW_HEIGHT * i, WIDTH, ROW_HEIGHT).contains(pt))
            row = i;
    if (row < 0 || !MainWndHost().EnableAction(EA_PRESETS_CONFIG))
        return;
    CPresetCtrl* ctrl = m_listPresets.takeAt(row);
    m_listPixmaps.removeAt(row);
    setFixedHeight(ROW_HEIGHT * m_listPresets.size());
    update();
    emit maximize(ctrl->GetId());
}

void CMiniPresetList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), KitColor(3));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(12));
    const QPixmap restore = pSkinManager ? pSkinManager->m_listIcons16.value(kRestoreIcon) : QPixmap();
    for (int i = 0; i < m_listPresets.size(); i++) {
        const int y = ROW_HEIGHT * i;
        DrawKitFrame(painter, QPoint(0, y), QPoint(WIDTH - 1, y + ROW_HEIGHT - 1), KitColor(12));
        painter.drawPixmap(QRect(2, y + 2, 16, 16), m_listPixmaps[i]);
        painter.setPen(KitColor(8));
        painter.drawText(QRect(22, y, 58, ROW_HEIGHT), Qt::AlignLeft | Qt::AlignVCenter, m_listPresets[i]->GetTitle());
        painter.drawPixmap(80, y + 2, restore);
    }
}
