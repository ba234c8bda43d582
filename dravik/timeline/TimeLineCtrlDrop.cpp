#include "timeline/TimeLineCtrl.h"

#include <QDragEnterEvent>
#include <QMimeData>

#include "frame/MainWndHost.h"
#include "show/SceneTimeBlock.h"
#include "show/Show.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeScaleCtrl.h"

namespace {
const QString kSceneFormat = QStringLiteral("ob-scenebut");

CSceneTimeBlock* EmptyBlockAt(const CTimeLine* line, const QPoint& p)
{
    for (CTimeBlock* block : line->blocks) {
        auto* s = static_cast<CSceneTimeBlock*>(block);
        if (s->IsEmpty() && !s->rect.isNull() && s->rect.contains(p))
            return s;
    }
    return nullptr;
}
}

CTimeLine* CTimeLineCtrl::TargetLine(const QPoint& p) const
{
    for (CTimeLine* line : lines)
        if (line->rect.contains(p))
            return line;
    return nullptr;
}

QRect CTimeLineCtrl::TargetSquare(const QPoint& p) const
{
    CTimeLine* line = TargetLine(p);
    if (!line || line->IsMedia())
        return QRect();
    if (CSceneTimeBlock* empty = EmptyBlockAt(line, p))
        return empty->rect;
    int right = line->rect.right();
    for (const CTimeBlock* block : qAsConst(line->blocks))
        if (!block->rect.isNull() && block->rect.left() > p.x())
            right = qMin(right, block->rect.left() - 1);
    return QRect(QPoint(p.x(), line->rect.top() + 1), QPoint(right, line->rect.bottom()));
}

void CTimeLineCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(kSceneFormat)) {
        event->ignore();
        return;
    }
    m_dropHighlight = true;
    event->acceptProposedAction();
}

void CTimeLineCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kSceneFormat)) {
        m_dropTarget = TargetSquare(event->pos());
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        m_dropTarget = QRect();
        event->ignore();
    }
    update();
}

void CTimeLineCtrl::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    m_dropTarget = QRect();
    m_dropHighlight = false;
    update();
}

void CTimeLineCtrl::dropEvent(QDropEvent* event)
{
    m_dropTarget = QRect();
    m_dropHighlight = false;
    update();
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT) || !event->mimeData()->hasFormat(kSceneFormat)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const QPoint p = event->pos();
    CScene* scene = m_host.GetCurScene();
    CPage* page = m_host.GetCurPage();
    CTimeLine* line = TargetLine(p);
    if (!scene || !line || line->IsMedia() || TargetSquare(p).isNull())
        return;
    if (CSceneTimeBlock* empty = EmptyBlockAt(line, p)) {
        empty->page = page;
        empty->scene = scene;
        empty->UpdateTitle();
        UpdateLineBlocks(line, true);
        emit undoPoint();
        SetModified();
        return;
    }
    DropScene(page, scene, line, p.x());
}
