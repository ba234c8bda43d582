/*
 * Shortens and paints one calendar bar; cuts have to come before DrawScene, which uses the
 * rectangle as it stands.
 */
#include "standalone/SceneTriggerData.h"

#include <QPainter>

#include "devices/SaModel.h"
#include "devices/SaShow.h"

CSceneTriggerData::CSceneTriggerData(ISaScene* s, int index, const QRect& r) : scene(s), colorIndex(index), rect(r) {}

void CSceneTriggerData::UpdateSceneRect(const QRect& other)
{
    // QRect's right edge is inclusive: a bar from 10 to 50 cut at 30 ends at 29. Equal left edges
    // cut nothing.
    if (other.left() > rect.left() && other.left() <= rect.right())
        rect.setRight(other.left() - 1);
}

void CSceneTriggerData::DrawScene(QPainter* painter) const
{
    if (colorIndex < 0)
        return;
    painter->fillRect(rect, GetSaSceneColor(colorIndex));
    if (scene && rect.right() - rect.left() > 29) {
        painter->setPen(Qt::black);
        painter->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, scene->GetName());
    }
}
