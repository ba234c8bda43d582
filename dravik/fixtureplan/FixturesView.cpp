/*
 * Shows a group's plan, whole or cropped, at a zoom, with its background, items, frame and resize
 * handles. UpdateGroup copies the group's settings in, and changes of zoom or scene go through
 * UpdateSceneSize, which sizes the widget, places the handles and rebuilds the cached background
 * pixmap. Painting then copies from that pixmap and draws the items and overlays over it. Item
 * rectangles and the crop are in plan units, while handles and bands are in view pixels; ToPlan
 * and ItemsOrigin carry the crop offset between the two.
 */
#include "fixtureplan/FixturesView.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "fixtureplan/FixtViewScrollArea.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "frame/NamedFile.h"
#include "frame/OBColor.h"
#include "mainwindow/DravikKeys.h"
#include "plan/MatrixItem.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/SkinManager.h"

CFixturesView* pFixtView = nullptr;

namespace {
const int SKIN_GRID = 55;
const int SKIN_FRAME = 12;
const int SKIN_HANDLE = 14;
const int SKIN_BAND = 15;

// Without a skin manager the skin counts as 1, which gives white.
QColor DefaultBackColor()
{
    switch (pSkinManager ? pSkinManager->m_iSkin : 1) {
    case 2: return QColor(160, 160, 160);
    case 3: return QColor(20, 20, 20);
    default: return Qt::white;
    }
}

// Halves go up for negative values too: 2.5 becomes 3 and -2.5 becomes -2, where a plain cast
// would round toward zero.
int Round(double v)
{
    return int(std::floor(v + 0.5));
}
}

CFixturesView::CFixturesView(CShow& show, QWidget* parent)
    : CPlanView(parent), m_show(show), m_ShowLife(show.links.lifetime.Watch())
{
    m_BackColor = DefaultBackColor();
    UpdateSceneSize();
    m_ViewLink.Install(show.links.lifetime, show.links.fixturesView, static_cast<IFixturesView*>(this));
}

CFixturesView::~CFixturesView()
{
    // Without the show the base frees the items without touching their fixtures.
    if (!m_ShowLife.expired())
        Release();
    delete m_pBackground;
}

bool CFixturesView::IsBusy() const
{
    return m_show.mainWndFlags.fileBusy;
}

void CFixturesView::SetModified()
{
    m_show.mainWndFlags.modified = true;
}

void CFixturesView::OnSelectionGesture()
{
    lastSelectedArea = 0;
}

QColor CFixturesView::GridColor() const
{
    return PlanSkinColor(SKIN_GRID, Qt::lightGray);
}

void CFixturesView::RemoveMatrixItem(CMatrixItem* pItem)
{
    CPlanView::RemoveMatrixItem(pItem);
    // The shape item must not outlive its entry in the plan. The pointer is only compared here, as
    // the item may be gone after the base call.
    if (m_pShapeItem == pItem)
        m_pShapeItem = nullptr;
}

void CFixturesView::Release()
{
    CPlanView::Release();
    m_pShapeItem = nullptr;
}

// With bGlobal the whole scene is shown; otherwise the view shows the group's crop and keeps its
// current scene rectangle.
void CFixturesView::UpdateGroup(CGroup* pGroup, bool bGlobal)
{
    m_BackColor = pGroup->backColor.isValid() ? pGroup->backColor : DefaultBackColor();
    m_PicturePath = pGroup->imageBack;
    m_ePictureMode = eDisplayMode(pGroup->imageMode);
    m_bGrid = pGroup->drawGrid;
    m_bMagnetic = pGroup->magnetGrid;
    m_bPicture = pGroup->drawImageBack;
    if (m_bPicture)
        LoadImageBack();
    m_bCropMode = !bGlobal;
    if (bGlobal) {
        m_CropRect = QRect();
        // The crop is dropped before SetSceneRect, which would otherwise fit it to the new scene
        // and size the widget by it.
        m_bCrop = false;
        // Set directly, because SetSceneRect below rebuilds everything anyway; SetZoom would build
        // the background twice.
        m_fZoom = pGroup->zoom;
        SetSceneRect(pGroup->sceneRect);
    } else {
        m_CropRect = pGroup->cropRect;
        // An invalid crop shows the whole scene, but crop mode stays on and with it all the
        // handles.
        m_bCrop = m_CropRect.isValid();
        SetZoom(pGroup->zoom);
    }
}

void CFixturesView::LoadImageBack()
{
    // Only a regular file of a bounded size (frame/NamedFile.h); the reason was the
    // open's to tell.
    QString why;
    if (!m_PicturePath.isEmpty() && !NamedFile::LoadPicture(m_PicturePath, m_Picture, why))
        m_Picture = QPixmap();
}

void CFixturesView::SetZoom(float fZoom)
{
    m_fZoom = fZoom;
    UpdateSceneSize();
}

void CFixturesView::SetSceneRect(const QRect& rect)
{
    // An invalid rectangle falls back to a 600 by 400 scene at the origin.
    m_SceneRect = rect.isValid() ? rect : QRect(0, 0, 600, 400);
    if (m_bCrop)
        CheckValidCropRect();
    UpdateSceneSize();
}

void CFixturesView::UpdateSceneSize()
{
    if (!m_SceneRect.isValid())
        return;
    const QRect& sized = m_bCrop ? m_CropRect : m_SceneRect;
    // Sizes are truncated to whole pixels: a 300 by 200 crop at zoom 1.5 gives a widget of 450 by
    // 300.
    const int W = int(float(sized.width()) * m_fZoom);
    const int H = int(float(sized.height()) * m_fZoom);
    const int hw = W / 2, hh = H / 2;
    const QPoint corners[NB_HANDLES] = {{0, 0},         {hw - 2, 0},     {W - 5, 0},     {0, hh - 2},
                                        {W - 5, hh - 2}, {0, H - 5},      {hw - 2, H - 5}, {W - 5, H - 5}};
    for (int i = 0; i < NB_HANDLES; ++i) {
        // The handles run row by row from the top left. A crop can be pulled from every side, but
        // the whole plan only from the right (4), the bottom (6) and their corner (7), so its
        // origin stays put.
        const bool exists = m_bCropMode || i == 4 || i == 6 || i == 7;
        m_Handles[i] = exists ? QRect(corners[i], QSize(4, 4)) : QRect();
    }
    setFixedSize(W, H);
    // The background takes its size from the widget when there is no crop, so this has to follow
    // setFixedSize.
    UpdateBackground();
}

void CFixturesView::UpdateBackground()
{
    delete m_pBackground;
    m_pBackground = nullptr;
    // With a crop the pixmap still covers the whole zoomed scene, so its size cannot come from the
    // widget, which is only as large as the crop.
    const QSize size = m_bCrop ? QSize(int(float(m_SceneRect.width()) * m_fZoom),
                                       int(float(m_SceneRect.height()) * m_fZoom))
                               : this->size();
    if (size.isEmpty()) {
        update();
        return;
    }
    m_pBackground = new QPixmap(size);
    m_pBackground->fill(m_BackColor);
    QPainter painter(m_pBackground);
    painter.scale(m_fZoom, m_fZoom);
    PaintScene(&painter, m_BackColor, m_bPicture ? m_Picture : QPixmap(), m_ePictureMode,
               m_bCrop ? m_CropRect : m_SceneRect);
    painter.end();
    update();
}

// Clamps the crop to the scene first, then grows it around the items, so no item is cut off even
// if it reaches outside the scene. With a scene right edge of 599, a crop edge of 700 becomes 599,
// and an item ending at 620 pushes it to 620.
void CFixturesView::CheckValidCropRect()
{
    m_CropRect.setLeft(std::max(m_CropRect.left(), m_SceneRect.left()));
    m_CropRect.setTop(std::max(m_CropRect.top(), m_SceneRect.top()));
    m_CropRect.setRight(std::min(m_CropRect.right(), m_SceneRect.right()));
    m_CropRect.setBottom(std::min(m_CropRect.bottom(), m_SceneRect.bottom()));
    for (CFixtureItem* item : m_FixtureItems)
        m_CropRect |= item->GetRect();
    for (CMatrixItem* item : m_MatrixItems)
        m_CropRect |= item->GetRect();
}

// Scales the inclusive corners, not the width and height: edges 10 and 109 at factor 1.5 become 15
// and 164.
void CFixturesView::MulRect(QRect& rect, float fFactor)
{
    if (fFactor == 1.0f)
        return;
    rect = QRect(QPoint(Round(float(rect.left()) * fFactor), Round(float(rect.top()) * fFactor)),
                 QPoint(Round(float(rect.right()) * fFactor), Round(float(rect.bottom()) * fFactor)));
}

// The reverse of MulRect: 15 and 164 at factor 1.5 return to 10 and 109. The factor must not be 0.
void CFixturesView::DivRect(QRect& rect, float fFactor)
{
    if (fFactor == 1.0f)
        return;
    const double f = fFactor;
    rect = QRect(QPoint(Round(rect.left() / f), Round(rect.top() / f)),
                 QPoint(Round(rect.right() / f), Round(rect.bottom() / f)));
}

QPoint CFixturesView::ToPlan(const QPoint& pixel) const
{
    QPoint pt = CPlanView::ToPlan(pixel);
    // The crop's corner is in plan units, so it is added after the base conversion and not divided
    // by the zoom.
    if (m_bCrop)
        pt += m_CropRect.topLeft();
    return pt;
}

QPointF CFixturesView::ItemsOrigin() const
{
    if (!m_bCrop)
        return QPointF();
    // Moves the crop's corner to view pixel 0, 0: a crop starting at 40 with zoom 2 shifts the
    // items by -80.
    return QPointF(-float(m_CropRect.left()) * m_fZoom, -float(m_CropRect.top()) * m_fZoom);
}

void CFixturesView::PaintBackground(QPainter* pPainter) const
{
    if (!m_pBackground) {
        pPainter->fillRect(rect(), m_BackColor);
    } else if (m_bCrop) {
        // The pixmap is already zoomed, so the crop has to be scaled to pixels before it can
        // select its part.
        QRect source = m_CropRect;
        MulRect(source, m_fZoom);
        pPainter->drawPixmap(QPoint(0, 0), *m_pBackground, source);
    } else {
        pPainter->drawPixmap(0, 0, *m_pBackground);
    }
}

// Changes whenever the background would look different. A rebuilt pixmap brings a new cache key,
// and the crop is mixed in because moving it shows another part of the same pixmap. Without a crop
// the rectangle is all zeros and leaves the key unchanged.
qint64 CFixturesView::BackgroundKey() const
{
    if (!m_pBackground)
        return qint64(m_BackColor.rgba());
    const QRect crop = m_bCrop ? m_CropRect : QRect();
    return m_pBackground->cacheKey() ^ (qint64(crop.left()) << 48) ^ (qint64(crop.top()) << 32) ^
           (qint64(crop.width()) << 16) ^ crop.height();
}

void CFixturesView::paintEvent(QPaintEvent* event)
{
    if (IsBusy())
        return;
    QPainter painter(this);
    // Shape mode draws background and items directly on each repaint, without PaintPlan; index
    // mode takes precedence over it.
    if (m_bShape && !m_bIndexMode) {
        PaintBackground(&painter);
        painter.save();
        if (m_bCrop)
            painter.translate(ItemsOrigin());
        painter.setRenderHint(QPainter::Antialiasing, false);
        const COBColor tool(m_PaintColor.r, m_PaintColor.g, m_PaintColor.b, m_PaintColor.w);
        for (CFixtureItem* item : m_FixtureItems)
            item->Draw(&painter, m_fZoom);
        for (CMatrixItem* item : m_MatrixItems)
            item->DrawShape(&painter, m_fZoom, tool);
        // Undoes the crop shift, since the band, frame and handles below are in view pixels.
        painter.restore();
    } else {
        PaintPlan(&painter, &event->region());
    }
    if (m_bSelecting) {
        PaintBand(&painter, PlanSkinColor(SKIN_BAND, Qt::darkGray));
    } else if (m_bResizing) {
        painter.setPen(QPen(Qt::black, 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_BandRect);
    }
    // Kept pens and brush, recoloured only when the skin changed: a live repaint builds none.
    auto recolour = [](QPen& pen, const QColor& color) {
        if (pen.color() != color)
            pen.setColor(color);
    };
    recolour(m_FramePen, PlanSkinColor(SKIN_FRAME, Qt::darkGray));
    painter.setPen(m_FramePen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's right and bottom, so ending at
    // width - 2 puts it on the widget's last pixel.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    recolour(m_HandlePen, PlanSkinColor(SKIN_HANDLE, Qt::black));
    painter.setPen(m_HandlePen);
    painter.setBrush(m_HandleBrush);
    // Handles that do not exist in this mode are null rectangles. The others are shrunk by one
    // because the outline adds a pixel, which keeps them 4 by 4.
    for (const QRect& handle : m_Handles)
        if (!handle.isNull())
            painter.drawRect(handle.adjusted(0, 0, -1, -1));
}
