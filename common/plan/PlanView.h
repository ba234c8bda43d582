#ifndef PLANVIEW_H
#define PLANVIEW_H

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "widgets/FixturesPlanView.h"
#include "widgets/OBHelpers.h"

class CFixture;
class CFixtureItem;
class IFixtureLevelSink;
class CMatrix;
class CMatrixItem;
class CPlanLayer;
class CSelectedBeam;
class QAction;
class QMouseEvent;
class QPainter;
class QPen;
class QPixmap;
class QRegion;

// The fixtures window's actions that the plan's context menu offers; null ones are left out
// (Orbena's plan has no fixture options).
struct SPlanMenuActions
{
    QAction* remove = nullptr;
    QAction* assignIds = nullptr;
    QAction* drawType = nullptr;
    QAction* drawFull = nullptr;
    QAction* options = nullptr;
};

// The part of a 2D fixture plan that both programs run alike: its fixture and matrix items,
// the scene geometry they live in, the item part of presses, drags and bands, the tool tips,
// the selection commands and the placements of the positions dialog. Each program's view
// derives from it and adds what only it has (groups, crop, paint tools, its menus).
//
// Plan coordinates are the plan's units before the zoom; a view pixel p shows the plan
// point ToPlan(p). Every change of the selection ends in selChanged.
class CPlanView : public QWidget, public IFixturesPlanView
{
    Q_OBJECT

public:
    explicit CPlanView(QWidget* parent = nullptr);
    // Deletes the items still held; a derived view unhooks them first while their
    // fixtures live (Release).
    ~CPlanView() override;

    // Items: the view owns what it is given; Remove* hands an item back to the caller.
    void AddFixtureItem(CFixtureItem* pItem);
    void AddMatrixItem(CMatrixItem* pItem);
    virtual void RemoveFixtureItem(CFixtureItem* pItem);
    virtual void RemoveMatrixItem(CMatrixItem* pItem);
    // Unhooks every item from its fixtures and matrix, then deletes it.
    virtual void Release();
    void Clear();
    // Takes an item off the plan and frees it: its fixtures stop pointing to it first.
    void DropFixtureItem(CFixture* pFixture);
    void DropMatrixItem(CMatrix* pMatrix);
    // Saves every item's rectangle as the start of a drag.
    void GetFixturesRects();

    // Geometry.
    virtual void SetSceneRect(const QRect& rect);
    // Grows the scene rectangle to hold every item, at least 600 x 400.
    virtual void CheckSceneSize();
    void CheckValidRect(CFixtureItem* pItem);
    void OffsetRect(CFixtureItem* pItem, int dx, int dy);
    QRect GetMinViewRect() const;
    QRect GetMinCropRect() const;
    // Where a newly patched item of this size goes.
    QPoint GetIniPos(int nWidth, int nHeight) const;
    // A view pixel as a plan point: / zoom, rounded half up.
    virtual QPoint ToPlan(const QPoint& pixel) const;

    // Selection.
    void ResetSelection(bool bRepaint);
    void ResetSelection(int nKeepFixture, int nKeepMatrix);
    void SelectAll();
    void Select12();
    void InvertSelection();
    void SelectBeams(QList<CFixture*>& fixtures, QList<CSelectedBeam>& masks);
    void DeSelectBeams(QList<CFixture*>& fixtures, QList<CSelectedBeam>& masks, bool bNotify);
    void SelectFixturesFamily(CFixtureItem* pItem);
    void UpdateSelected();
    // The selection list, then the selected matrices of one fixture.
    QList<CFixtureItem*> GetSelectedItems() const;
    // A quarter turn of each selected symbol of two beams or more (clockwise with bRight).
    void RotateSelected(bool bRight);

    // The live refresh: repaints the items drawn live whose colours changed since they were
    // drawn (each its own rectangle), nothing when none did. An item is read again only
    // when what its colours come from may have moved (LiveReadStands).
    void RefreshLive();

    // Tool tips: armed by a rest on an item, shown after a second.
    void ToolTips(const QPoint& pixel);
    // The tool tip's text, empty when none is armed.
    QString ToolTipText() const;

    // Menus at a view pixel: on the selected fixtures, and on an empty place.
    virtual void ShowFixturesMenu(const QPoint& pixel);
    virtual void ShowDefaultMenu(const QPoint& pixel);

    // IFixturesPlanView
    QRect GetSceneRect() const override { return m_SceneRect; }
    QList<QRect> GetSelectedItemRects() const override;
    QRect GetSelectedBoundingRect() const override;
    void SetPosHLine(int spacing, int order, bool reverse, const QPoint& origin) override;
    void SetPosVLine(int spacing, int order, bool reverse, const QPoint& origin) override;
    void SetPosCircle(int radius, int order, bool reverse, int count, const QPoint& centre) override;
    void SetPosMatrix(int spacing, int order, bool reverse, int perLine, const QPoint& origin) override;

    int m_iGrid = 10;
    float m_fZoom = 1.0f;
    bool m_bToolTipShown = false;
    bool m_bToolTipPending = false;
    bool m_bPressed = false;
    bool m_bSelecting = false;
    bool m_bMoving = false;
    bool m_bIndexMode = false;
    bool m_bLocked = false;
    bool m_bGrid = false;
    bool m_bMagnetic = false;
    CFixture* m_pToolTipFixture = nullptr;
    CMatrix* m_pToolTipMatrix = nullptr;
    QRect m_SceneRect{0, 0, 600, 400};
    QRect m_BandRect;
    QPoint m_PressPos;
    QList<CFixtureItem*> m_SelectedItems;
    QList<CFixtureItem*> m_FixtureItems;
    QList<CMatrixItem*> m_MatrixItems;

signals:
    void selChanged();

public slots:
    void ShowToolTip();

protected:
    // Where the programs differ.
    // True while the project is read or written: what a tool tip names may be gone.
    virtual bool IsBusy() const { return false; }
    // The project changed (a drag, a turn, a placement).
    virtual void SetModified() {}
    // After a selection gesture or command, before selChanged.
    virtual void OnSelectionGesture() {}
    // The grid lines' colour.
    virtual QColor GridColor() const { return QColor(200, 200, 200); }
    // The items GetSelectedBoundingRect spans: the selection list.
    virtual QList<CFixtureItem*> BoundingItems() const { return m_SelectedItems; }

    // The item part of the mouse: a plain widget runs these alone.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A press at plan point `pt`: selects, starts a drag or a band, or opens a menu.
    void PressItems(QMouseEvent* event, const QPoint& pt);
    // Widens the band or moves the dragged items; false when neither runs.
    bool MoveItems(const QPoint& pixel);
    // Ends a band, a drag or a click.
    void ReleaseItems(const QPoint& pixel, Qt::KeyboardModifiers modifiers);
    // Some item is off the place the drag started from.
    bool AnyItemMoved() const;
    void EndBand(const QPoint& pixel, Qt::KeyboardModifiers modifiers);
    void ForgetToolTip();
    // Repaint, gesture mark, selection list and selChanged.
    void Announce();
    // Places the selected items one after the other, in the order `order` and `reverse`
    // choose: `place` gives position i's top-left corner from the item's rectangle.
    void Arrange(int order, bool reverse, const std::function<QPoint(int, const QRect&)>& place);

    // Painting both views share. The scene on a painter scaled by the zoom: its fill, the
    // picture (when not null) placed over `pictureRect` by `mode`, and the grid when shown.
    void PaintScene(QPainter* pPainter, const QColor& back, const QPixmap& picture, eDisplayMode mode,
                    const QRect& pictureRect) const;
    // Every fixture item, then every matrix item, plain in index mode; the items scale
    // themselves. With `exposed` (view pixels) only the items that may reach it.
    void PaintItems(QPainter* pPainter, const QRegion* exposed = nullptr) const;
    // The background, then the items from the items' origin, within `exposed` (null:
    // everywhere): from the kept picture of both where it serves (PlanLayer.h), else
    // drawn. A live repaint of a large plan then costs a copy and its fills.
    void PaintPlan(QPainter* pPainter, const QRegion* exposed);
    // The view's background over all of it, as PaintPlan starts with.
    virtual void PaintBackground(QPainter* pPainter) const;
    // Differs whenever PaintBackground would paint otherwise (the kept picture is drawn
    // again then).
    virtual qint64 BackgroundKey() const { return 0; }
    // Where the painter stands for the items, in view pixels: the scene's pixel (0, 0).
    virtual QPointF ItemsOrigin() const { return QPointF(); }
    // The part of the view its parents leave visible (a scroll area's viewport).
    QRect ShownRect() const;
    // The view pixels an item may paint on `device` (null: the view); false when it has no
    // known bound. Its text is measured at the device's resolution.
    bool ItemViewRect(const CFixtureItem* pItem, QRect& rect, const QPaintDevice* device = nullptr) const;
    // The band being dragged: the skin's band picture stretched over it, outlined.
    void PaintBand(QPainter* pPainter, const QPen& outline) const;

    QTimer m_ToolTipTimer;

private:
    friend class CPlanLayer;

    // Copies the output levels into m_LiveLevels, marking in m_LevelsMoved the universes
    // that differ from the copy the last refresh kept; true when any does.
    bool TakeLiveLevels();

    // What the last live refresh that read its items saw of the selection, the patch and
    // the plans (SelectedBeam.h, PatchValue.h).
    struct SLiveCounts
    {
        quint64 selection = 0;
        quint64 patch = 0;
        quint64 plan = 0;
        bool operator==(const SLiveCounts& o) const
        {
            return selection == o.selection && patch == o.patch && plan == o.plan;
        }
    };

    std::unique_ptr<CPlanLayer> m_pLayer;
    std::vector<QRect> m_LiveRects;   // RefreshLive's scratch, kept for its storage
    // The output levels as the last live refresh saw them, 512 a universe, and which
    // universes it had (a show's universe may have no levels).
    const IFixtureLevelSink* m_pLiveSink = nullptr;
    std::vector<unsigned char> m_LiveLevels;
    std::vector<char> m_LiveLevelsKept;
    std::vector<char> m_LevelsMoved;
    SLiveCounts m_LiveCounts;
};

#endif
