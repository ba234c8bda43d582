#ifndef SCENETRIGGERDATA_H
#define SCENETRIGGERDATA_H

#include <QRect>

class ISaScene;
class QPainter;

// One bar of one scene on a calendar time line. A colour index of -1 marks a placeholder:
// an occurrence before the visible range, drawn nowhere but cutting the bars it overlaps.
class CSceneTriggerData
{
public:
    CSceneTriggerData(ISaScene* scene, int colorIndex, const QRect& rect);

    // The bar ends one pixel before `other` when that one starts inside it.
    void UpdateSceneRect(const QRect& other);
    // Fills the bar in the scene's colour; the name on bars wider than 29 pixels.
    void DrawScene(QPainter* painter) const;

    ISaScene* scene;
    int colorIndex;
    QRect rect;
};

#endif
