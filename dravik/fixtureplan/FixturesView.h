#ifndef FIXTURESVIEW_H
#define FIXTURESVIEW_H

#include <QColor>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QRect>

#include <memory>

#include "fixtures/OBTypes.h"
#include "frame/OB16BitColor.h"
#include "frame/WindowLink.h"
#include "plan/PlanView.h"
#include "show/ShowWindows.h"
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

// The 2D plan of the shown fixture group: the shared plan (items, gestures, selection) over
// a cached background, with the group's size, crop, zoom and resize handles, the paint
// tools and the group menus. Its selection feeds every level editor: each change is
// announced with selChanged.
//
// A view pixel p shows the plan point p / zoom (+ the crop's corner while a crop is in force).
class CFixturesView : public CPlanView, public IFixturesView
{
    Q_OBJECT

public:
    enum { HANDLE_NONE = 8, NB_HANDLES = 8 };

    CFixturesView(CShow& show, QWidget* parent = nullptr);
    ~CFixturesView() override;

    // Items: the shape tool forgets what goes.
    void RemoveMatrixItem(CMatrixItem* pItem) override;
    void Release() override;

    // Group, geometry and background.
    void UpdateGroup(CGroup* pGroup, bool bGlobal);
    void SetZoom(float fZoom);
    void SetSceneRect(const QRect& rect) override;
    void UpdateSceneSize();
    void UpdateBackground();
    void LoadImageBack();
    void CheckValidCropRect();
    static void MulRect(QRect& rect, float fFactor);
    static void DivRect(QRect& rect, float fFactor);
    // A view pixel as a plan point: / zoom, rounded half up, + the crop's corner.
    QPoint ToPlan(const QPoint& pixel) const override;

    // Selection.
    void SelectActiv();
    void SelectFixtures(QList<CFixture*>& list);
    bool SelectEffectFixtures(CEffect* pEffect);
    void UpdateSelection();

    // Gestures.
    void ResizeView();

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
    void ShowFixturesMenu(const QPoint& pixel) override;
    void ShowDefaultMenu(const QPoint& pixel) override;

    // IFixturesView
    void CheckSceneSize() override { CPlanView::CheckSceneSize(); }
    bool IsVisible() const override { return isVisible(); }
    void Repaint() override { update(); }
    void RefreshLive() override { CPlanView::RefreshLive(); }
    bool GetSceneMoveLock() const override { return m_bLocked; }
    void SetSceneMoveLock(bool bLocked) override { m_bLocked = bLocked; }
    bool m_bResizing = false;
    bool m_bCrop = false;
    bool m_bCropMode = false;
    bool m_bShape = false;
    int m_iHandle = HANDLE_NONE;
    QRect m_Handles[NB_HANDLES];
    CMatrixItem* m_pShapeItem = nullptr;
    int m_iShapeFixture = -1;
    int m_iShapeBeam = -1;
    CFixtViewScrollArea* m_pScrollArea = nullptr;
    bool m_bPicture = false;
    QRect m_CropRect;
    QColor m_BackColor;
    QString m_PicturePath;
    eDisplayMode m_ePictureMode = DISPLAY_STRETCH;
    QPixmap m_Picture;
    QPixmap* m_pBackground = nullptr;
    ePaintToolType m_ePaintTool = PAINT_NONE;
    COB16BitColor m_PaintColor;
    SPlanMenuActions m_MenuActions;
    MenuRunner menuRunner = ExecMenuRunner();

signals:
    void addToNewGroup();
    void addToGroup(int iGroup);
    void colorPicked();
    // A paint tool switched an item to live colours: the window draws live from now on.
    void drawLive();

public slots:
    void RecordDefaultPresets();
    void ApplyDefaultPresets();
    void OnAddToNewGroup();
    void OnAddToGroup();

protected:
    bool IsBusy() const override;
    void SetModified() override;
    // Dravik's key handling reads which area the user last worked in.
    void OnSelectionGesture() override;
    QColor GridColor() const override;
    // The crop's corner at the view's top left.
    QPointF ItemsOrigin() const override;
    // The cached background, cropped while a crop is in force.
    void PaintBackground(QPainter* pPainter) const override;
    qint64 BackgroundKey() const override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect BaseRect() const;
    void DragHandle(const QPoint& p);
    void Hover(const QPoint& p);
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

    QPen m_FramePen;
    QPen m_HandlePen;
    QBrush m_HandleBrush{Qt::white};
    CShow& m_show;
    std::weak_ptr<char> m_ShowLife;  // the show's fixtures may be gone when the view goes
    CWindowLink<IFixturesView> m_ViewLink;
};

// The plan view while there is one (the colour controls reach the paint tools through it).
extern CFixturesView* pFixtView;

#endif
