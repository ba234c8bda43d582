#ifndef BEAMSVIEW_H
#define BEAMSVIEW_H

#include <QList>
#include <QPixmap>
#include <QWidget>

#include "fixtures/OBTypes.h"

class CBeamItem;
class COBProfile;

// The beam layout of a profile on a 10-pixel grid: one numbered symbol per beam that the
// user selects and drags into place. The profile is written only by GetBeamPositions, in
// beam cells with the smallest coordinates at 0.
class CBeamsView : public QWidget
{
    Q_OBJECT
public:
    enum { GRID_STEP = 10, CELL = 20 };

    explicit CBeamsView(QWidget* parent = nullptr);
    ~CBeamsView() override;

    void UpdateProfile(COBProfile* profile);
    void GetBeamPositions(COBProfile* profile) const;
    // n + 1 beams in rows of ten; a negative n leaves the view empty.
    void UpdateBeamNumber(int n, obShapeType shape);
    void Clear();

    void ComputeSceneSize();
    void SetSceneSize(int width, int height);
    void UpdateSceneSize();
    QRect GetMinViewRect() const;
    void UpdateBackground();
    void ResetSelection();
    void ResetSelection(int keep);
    void GetFixturesRects();
    void OffsetRect(CBeamItem* item, int dx, int dy);
    void CheckValidRect(CBeamItem* item);

    QRect SceneRect() const { return m_rcScene; }
    const QList<CBeamItem*>& Items() const { return m_lstItems; }

signals:
    void selChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Release();

    int m_nGridStep = GRID_STEP;
    QRect m_rcScene;
    QRect m_rcRubberBand;
    QPoint m_ptPress;
    bool m_bRubberBand = false;
    bool m_bDragging = false;
    bool m_bShowGrid = true;
    bool m_bSnapToGrid = true;
    QPixmap m_background;
    QList<CBeamItem*> m_lstItems;   // owned; item i is beam i
};

#endif
