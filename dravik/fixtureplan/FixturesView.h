#ifndef FIXTURESVIEW_H
#define FIXTURESVIEW_H

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "fixtures/OBTypes.h"
#include "frame/OB16BitColor.h"
#include "frame/WindowLink.h"
#include "show/ShowWindows.h"
#include "widgets/FixturesPlanView.h"
#include "widgets/OBHelpers.h"
#include "widgets/PresetMenus.h"

class CEffect;
class CFixture;
class CFixtureItem;
class CFixtViewScrollArea;
class CGroup;
class CMatrix;
class CMatrixItem;
class CSelectedBeam;
class CShow;
class QAction;

// The fixtures window's actions that the plan's context menu offers; null ones are left out.
struct SPlanMenuActions
{
    QAction* remove = nullptr;
    QAction* assignIds = nullptr;
    QAction* drawType = nullptr;
    QAction* drawFull = nullptr;
    QAction* options = nullptr;
};

// The 2D plan of the shown fixture group: its fixture and matrix items over a cached
// background, the plan's size, crop, zoom and resize handles, and every click, band and
// drag that selects or moves items. Its selection feeds every level editor: each change is
// announced with selChanged.
//
// Plan coordinates are the plan's units before the zoom; a view pixel p shows the plan
// point p / zoom (+ the crop's corner while a crop is in force).
class CFixturesView : public QWidget, public IFixturesView, public IFixturesPlanView
{
    Q_OBJECT

public:
    enum { HANDLE_NONE = 8, NB_HANDLES = 8 };

    CFixturesView(CShow& show, QWidget* parent = nullptr);
    ~CFixturesView() override;

    // Items: the view owns what it is given; Remove* hands an item back to the caller.
    void AddFixtureItem(CFixtureItem* pItem);
    void AddMatrixItem(CMatrixItem* pItem);
    void RemoveFixtureItem(CFixtureItem* pItem);
    void RemoveMatrixItem(CMatrixItem* pItem);
    void Release();
    void Clear();
    // Saves every item's rectangle as the start of a drag.
    void GetFixturesRects();

    // Group, geometry and background.
    void UpdateGroup(CGroup* pGroup, bool bGlobal);
    void SetZoom(float fZoom);
    void SetSceneRect(const QRect& rect);
    void UpdateSceneSize();
    void UpdateBackground();
    void LoadImageBack();
    void CheckValidCropRect();
    void CheckValidRect(CFixtureItem* pItem);
    void OffsetRect(CFixtureItem* pItem, int dx, int dy);
    QRect GetMinViewRect() const;
    QRect GetMinCropRect() const;
    // Where a newly patched item of this size goes.
    QPoint GetIniPos(int nWidth, int nHeight) const;
    static void MulRect(QRect& rect, float fFactor);
    static void DivRect(QRect& rect, float fFactor);
    // A view pixel as a plan point: / zoom, rounded half up, + the crop's corner.
    QPoint ToPlan(const QPoint& pixel) const;

    // Selection.
    void ResetSelection(bool bRepaint);
    void ResetSelection(int nKeepFixture, int nKeepMatrix);
    void SelectAll();
    void Select12();
    void InvertSelection();
    void SelectActiv();
    void SelectFixtures(QList<CFixture*>& list);
    void SelectBeams(QList<CFixture*>& fixtures, QList<CSelectedBeam>& masks);
    void DeSelectBeams(QList<CFixture*>& fixtures, QList<CSelectedBeam>& masks, bool bNotify);
    bool SelectEffectFixtures(CEffect* pEffect);
    void SelectFixturesFamily(CFixtureItem* pItem);
    void UpdateSelected();
    void UpdateSelection();

    // Gestures.
    void ResizeView();
    void ToolTips(const QPoint& pixel);
    // The selection list, then the selected matrices of one fixture.
    QList<CFixtureItem*> GetSelectedItems() const;
    // A quarter turn of each selected symbol of two beams or more (clockwise with bRight).
    void RotateSelected(bool bRight);

    // Paint tools: the tool and its cursor, and the colour they apply.
    void SetPaintTool(ePaintToolType tool);
    void SetPaintToolColor(const COB16BitColor& color);
    void Pen(const QPoint& pt, bool bResetWhenMissed);
    void Pick(const QPoint& pt);
    void Fill(const QPoint& pt);
    void StartShape(const QPoint& pt);
    void Shape(const QPoint& pt);
    void EndShape(const QPoint& pt);
    void FillNeighbours(CMatrix* pMatrix, int nFixture, int nBeam, const COB16BitColor& target);
    void ApplyPaintToolPicture(const QString& file);
    COB16BitColor GetPaintToolItemColor(CFixture* pFixture, int nBeam);
    COB16BitColor GetPaintToolItemColor(CMatrix* pMatrix, int nFixture, int nBeam);
    void SetPaintToolItemColor(CFixture* pFixture, int nBeam, const COB16BitColor& color);
    void SetPaintToolItemColor(CMatrix* pMatrix, int nFixture, int nBeam, const COB16BitColor& color);
    void ShowFixturesMenu(const QPoint& pixel);
    void ShowDefaultMenu(const QPoint& pixel);

    // IFixturesView
    void CheckSceneSize() override;
    bool IsVisible() const override { return isVisible(); }
    void Repaint() override { update(); }
    bool GetSceneMoveLock() const override { return m_bLocked; }
    void SetSceneMoveLock(bool bLocked) override { m_bLocked = bLocked; }
    // IFixturesPlanView
    QRect GetSceneRect() const override { return m_SceneRect; }
    QList<QRect> GetSelectedItemRects() const override;
    QRect GetSelectedBoundingRect() const override;
    void SetPosHLine(int spacing, int order, bool reverse, const QPoint& origin) override;
    void SetPosVLine(int spacing, int order, bool reverse, const QPoint& origin) override;
    void SetPosCircle(int radius, int order, bool reverse, int count, const QPoint& centre) override;
    void SetPosMatrix(int spacing, int order, bool reverse, int perLine, const QPoint& origin) override;

    // The tool tip's text, empty when none is armed.
    QString ToolTipText() const;

    int m_iGrid = 10;
    float m_fZoom = 1.0f;
    bool m_bToolTipShown = false;
    bool m_bToolTipPending = false;
    bool m_bPressed = false;
    bool m_bSelecting = false;
    bool m_bMoving = false;
    bool m_bResizing = false;
    bool m_bCrop = false;
    bool m_bCropMode = false;
    bool m_bIndexMode = false;
    bool m_bShape = false;
    CFixture* m_pToolTipFixture = nullptr;
    CMatrix* m_pToolTipMatrix = nullptr;
    QRect m_SceneRect{0, 0, 600, 400};
    QRect m_BandRect;
    QPoint m_PressPos;
    int m_iHandle = HANDLE_NONE;
    QRect m_Handles[NB_HANDLES];
    CMatrixItem* m_pShapeItem = nullptr;
    int m_iShapeFixture = -1;
    int m_iShapeBeam = -1;
    CFixtViewScrollArea* m_pScrollArea = nullptr;
    QList<CFixtureItem*> m_SelectedItems;
    bool m_bLocked = false;
    bool m_bGrid = false;
    bool m_bMagnetic = false;
    bool m_bPicture = false;
    QRect m_CropRect;
    QColor m_BackColor;
    QString m_PicturePath;
    eDisplayMode m_ePictureMode = DISPLAY_STRETCH;
    QPixmap m_Picture;
    QPixmap* m_pBackground = nullptr;
    ePaintToolType m_ePaintTool = PAINT_NONE;
    COB16BitColor m_PaintColor;
    QList<CFixtureItem*> m_FixtureItems;
    QList<CMatrixItem*> m_MatrixItems;
    SPlanMenuActions m_MenuActions;
    MenuRunner menuRunner = ExecMenuRunner();

signals:
    void selChanged();
    void addToNewGroup();
    void addToGroup(int iGroup);
    void colorPicked();
    // A paint tool switched an item to live colours: the window draws live from now on.
    void drawLive();

public slots:
    void ShowToolTip();
    void RecordDefaultPresets();
    void ApplyDefaultPresets();
    void OnAddToNewGroup();
    void OnAddToGroup();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsFileBusy() const;
    QRect BaseRect() const;
    void DragHandle(const QPoint& p);
    void Hover(const QPoint& p);
    void EndBand(const QPoint& pixel, Qt::KeyboardModifiers modifiers);
    void PressItems(QMouseEvent* event, const QPoint& pt);
    void ForgetToolTip();
    void Announce();
    // What a paint tool hit: a fixture's beam, or a matrix's fixture and beam.
    struct SPaintHit {
        CFixture* fixture = nullptr;
        CMatrix* matrix = nullptr;
        CMatrixItem* item = nullptr;
        int index = -1;
        int beam = -1;
    };
    // The first item in list order that takes part and is hit; fixtures only when asked.
    bool PaintHit(const QPoint& pt, SPaintHit& hit, bool bFixtures) const;
    // The presets panel switches the tool off after a miss.
    void ResetPaintTool();
    // Places the selected items one after the other, in the order `order` and `reverse`
    // choose: `place` gives position i's top-left corner from the item's rectangle.
    void Arrange(int order, bool reverse, const std::function<QPoint(int, const QRect&)>& place);

    CShow& m_show;
    std::weak_ptr<char> m_ShowLife;  // the show's fixtures may be gone when the view goes
    QTimer m_ToolTipTimer;
    CWindowLink<IFixturesView> m_ViewLink;
};

// The plan view while there is one (the colour controls reach the paint tools through it).
extern CFixturesView* pFixtView;

#endif
