#include "fixtureplan/FixturesView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "fixtureplan/FixtViewScrollArea.h"
#include "fixtureplan/MatrixItem.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "fixtures/PictureFile.h"
#include "frame/OBColor.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/SkinManager.h"

CFixturesView* pFixtView = nullptr;

namespace {
const int SKIN_GRID = 55;
const int SKIN_FRAME = 12;
const int SKIN_HANDLE = 14;
const int SKIN_BAND = 15;
const int PICTURE_SELECT_RECT = 28;  // "Misc/SelectRect.png"

QColor DefaultBackColor()
{
    switch (pSkinManager ? pSkinManager->m_iSkin : 1) {
    case 2: return QColor(160, 160, 160);
    case 3: return QColor(20, 20, 20);
    default: return Qt::white;
    }
}

int Round(double v)
{
    return int(std::floor(v + 0.5));
}
}

CFixturesView::CFixturesView(CShow& show, QWidget* parent)
    : QWidget(parent), m_show(show), m_ShowLife(show.links.lifetime.Watch())
{
    m_BackColor = DefaultBackColor();
    m_ToolTipTimer.setSingleShot(true);
    m_ToolTipTimer.setInterval(1000);
    connect(&m_ToolTipTimer, &QTimer::timeout, this, &CFixturesView::ShowToolTip);
    UpdateSceneSize();
    setMouseTracking(true);
    m_ViewLink.Install(show.links.lifetime, show.links.fixturesView, static_cast<IFixturesView*>(this));
}

CFixturesView::~CFixturesView()
{
    if (!m_ShowLife.expired()) {
        Release();
    } else {
        qDeleteAll(m_FixtureItems);
        qDeleteAll(m_MatrixItems);
    }
    delete m_pBackground;
}

bool CFixturesView::IsFileBusy() const
{
    return m_show.mainWndFlags.fileBusy;
}

void CFixturesView::AddFixtureItem(CFixtureItem* pItem)
{
    m_FixtureItems.append(pItem);
}

void CFixturesView::AddMatrixItem(CMatrixItem* pItem)
{
    m_MatrixItems.append(pItem);
}

void CFixturesView::RemoveFixtureItem(CFixtureItem* pItem)
{
    m_FixtureItems.removeOne(pItem);
    m_SelectedItems.removeAll(pItem);
    if (pItem && m_pToolTipFixture == pItem->m_pFixture)
        ForgetToolTip();
}

void CFixturesView::RemoveMatrixItem(CMatrixItem* pItem)
{
    m_MatrixItems.removeOne(pItem);
    if (pItem && m_pToolTipMatrix == pItem->m_pMatrix)
        ForgetToolTip();
    if (m_pShapeItem == pItem)
        m_pShapeItem = nullptr;
}

void CFixturesView::Release()
{
    m_SelectedItems.clear();
    // Fixtures and matrices outlive their items: they read their place from them while linked.
    for (CFixtureItem* item : m_FixtureItems)
        if (item->m_pFixture && item->m_pFixture->item == item)
            item->m_pFixture->SetItem(nullptr);
    for (CMatrixItem* item : m_MatrixItems) {
        if (!item->m_pMatrix)
            continue;
        if (item->m_pMatrix->item == item)
            item->m_pMatrix->SetItem(nullptr);
        for (CFixture* f : item->m_pMatrix->fixtures)
            if (f->item == item)
                f->SetItem(nullptr);
    }
    qDeleteAll(m_FixtureItems);
    m_FixtureItems.clear();
    qDeleteAll(m_MatrixItems);
    m_MatrixItems.clear();
    m_pShapeItem = nullptr;
    ForgetToolTip();
}

void CFixturesView::Clear()
{
    Release();
    update();
}

void CFixturesView::GetFixturesRects()
{
    for (CFixtureItem* item : m_FixtureItems)
        item->m_DragRect = item->m_Rect;
    for (CMatrixItem* item : m_MatrixItems)
        item->m_DragRect = item->m_Rect;
}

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
        m_bCrop = false;
        m_fZoom = pGroup->zoom;
        SetSceneRect(pGroup->sceneRect);
    } else {
        m_CropRect = pGroup->cropRect;
        m_bCrop = m_CropRect.isValid();
        SetZoom(pGroup->zoom);
    }
}

void CFixturesView::LoadImageBack()
{
    // Only a regular file of a bounded size (fixtures/PictureFile.h); the reason was the
    // open's to tell.
    QString why;
    if (!m_PicturePath.isEmpty() && !PictureFile::Load(m_PicturePath, m_Picture, why))
        m_Picture = QPixmap();
}

void CFixturesView::SetZoom(float fZoom)
{
    m_fZoom = fZoom;
    UpdateSceneSize();
}

void CFixturesView::SetSceneRect(const QRect& rect)
{
    m_SceneRect = rect.isValid() ? rect : QRect(0, 0, 600, 400);
    if (m_bCrop)
        CheckValidCropRect();
    UpdateSceneSize();
}

void CFixturesView::CheckSceneSize()
{
    const QRect m = GetMinViewRect();
    if (m_SceneRect.isValid())
        SetSceneRect(QRect(0, 0, std::max(m_SceneRect.width(), m.width()), std::max(m_SceneRect.height(), m.height())));
    else
        SetSceneRect(QRect(0, 0, std::max(600, m.width()), std::max(400, m.height())));
}

void CFixturesView::UpdateSceneSize()
{
    if (!m_SceneRect.isValid())
        return;
    const QRect& sized = m_bCrop ? m_CropRect : m_SceneRect;
    const int W = int(float(sized.width()) * m_fZoom);
    const int H = int(float(sized.height()) * m_fZoom);
    const int hw = W / 2, hh = H / 2;
    const QPoint corners[NB_HANDLES] = {{0, 0},         {hw - 2, 0},     {W - 5, 0},     {0, hh - 2},
                                        {W - 5, hh - 2}, {0, H - 5},      {hw - 2, H - 5}, {W - 5, H - 5}};
    for (int i = 0; i < NB_HANDLES; ++i) {
        const bool exists = m_bCropMode || i == 4 || i == 6 || i == 7;
        m_Handles[i] = exists ? QRect(corners[i], QSize(4, 4)) : QRect();
    }
    setFixedSize(W, H);
    UpdateBackground();
}

void CFixturesView::UpdateBackground()
{
    delete m_pBackground;
    m_pBackground = nullptr;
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
    painter.fillRect(m_SceneRect, m_BackColor);
    if (m_bPicture && !m_Picture.isNull())
        DisplayPicture(&painter, m_bCrop ? m_CropRect : m_SceneRect, m_Picture, m_ePictureMode);
    if (m_bGrid && m_iGrid > 0) {
        painter.setPen(PlanSkinColor(SKIN_GRID, Qt::lightGray));
        const int n = m_SceneRect.width() / m_iGrid, m = m_SceneRect.height() / m_iGrid;
        for (int k = 1; k <= n; ++k)
            painter.drawLine(k * m_iGrid, m_SceneRect.top(), k * m_iGrid, m_SceneRect.bottom());
        for (int k = 1; k <= m; ++k)
            painter.drawLine(m_SceneRect.left(), k * m_iGrid, m_SceneRect.right(), k * m_iGrid);
    }
    painter.end();
    update();
}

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

void CFixturesView::CheckValidRect(CFixtureItem* pItem)
{
    const QRect r = pItem->GetRect();
    int dx = 0, dy = 0;
    if (r.left() < m_SceneRect.left())
        dx = m_SceneRect.left() - r.left();
    else if (r.right() > m_SceneRect.right())
        dx = m_SceneRect.right() - r.right();
    if (r.top() < m_SceneRect.top())
        dy = m_SceneRect.top() - r.top();
    else if (r.bottom() > m_SceneRect.bottom())
        dy = m_SceneRect.bottom() - r.bottom();
    if (dx || dy)
        pItem->m_Rect.translate(dx, dy);
}

void CFixturesView::OffsetRect(CFixtureItem* pItem, int dx, int dy)
{
    pItem->m_Rect = pItem->m_DragRect.translated(dx, dy);
    if (m_bMagnetic && m_bGrid && m_iGrid > 0)
        pItem->m_Rect.translate(-(pItem->m_Rect.left() % m_iGrid), -(pItem->m_Rect.top() % m_iGrid));
    CheckValidRect(pItem);
}

QRect CFixturesView::GetMinViewRect() const
{
    QRect r(0, 0, 60, 60);
    for (CFixtureItem* item : m_FixtureItems)
        r |= item->GetRect();
    for (CMatrixItem* item : m_MatrixItems)
        r |= item->GetRect();
    return r;
}

QRect CFixturesView::GetMinCropRect() const
{
    if (m_FixtureItems.isEmpty() && m_MatrixItems.isEmpty())
        return QRect();
    int left = m_SceneRect.right(), top = m_SceneRect.bottom(), right = 0, bottom = 0;
    auto take = [&](const QRect& r, int bottomExtra) {
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom() + bottomExtra);
    };
    for (CFixtureItem* item : m_FixtureItems)
        take(item->GetRect(), 0);
    for (CMatrixItem* item : m_MatrixItems)
        take(item->GetRect(), 1);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QPoint CFixturesView::GetIniPos(int nWidth, int nHeight) const
{
    const QRect r = GetMinCropRect();
    if (!r.isValid() || nWidth + 79 < r.left())
        return QPoint(60, 60);
    if (nHeight + r.bottom() + 79 < m_SceneRect.bottom())
        return QPoint(60, r.bottom() + 62);
    return QPoint(r.right() + 62, 60);
}

void CFixturesView::MulRect(QRect& rect, float fFactor)
{
    if (fFactor == 1.0f)
        return;
    rect = QRect(QPoint(Round(float(rect.left()) * fFactor), Round(float(rect.top()) * fFactor)),
                 QPoint(Round(float(rect.right()) * fFactor), Round(float(rect.bottom()) * fFactor)));
}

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
    const double z = m_fZoom;
    QPoint pt(Round(pixel.x() / z), Round(pixel.y() / z));
    if (m_bCrop)
        pt += m_CropRect.topLeft();
    return pt;
}

void CFixturesView::paintEvent(QPaintEvent*)
{
    if (IsFileBusy())
        return;
    QPainter painter(this);
    if (!m_pBackground) {
        painter.fillRect(rect(), m_BackColor);
    } else if (m_bCrop) {
        QRect source = m_CropRect;
        MulRect(source, m_fZoom);
        painter.drawPixmap(QPoint(0, 0), *m_pBackground, source);
    } else {
        painter.drawPixmap(0, 0, *m_pBackground);
    }
    painter.save();
    if (m_bCrop)
        painter.translate(-float(m_CropRect.left()) * m_fZoom, -float(m_CropRect.top()) * m_fZoom);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_bIndexMode) {
        for (CFixtureItem* item : m_FixtureItems)
            item->DrawIndex(&painter, m_fZoom);
        for (CMatrixItem* item : m_MatrixItems)
            item->DrawIndex(&painter, m_fZoom);
    } else if (m_bShape) {
        const COBColor tool(m_PaintColor.r, m_PaintColor.g, m_PaintColor.b, m_PaintColor.w);
        for (CFixtureItem* item : m_FixtureItems)
            item->Draw(&painter, m_fZoom);
        for (CMatrixItem* item : m_MatrixItems)
            item->DrawShape(&painter, m_fZoom, tool);
    } else {
        for (CFixtureItem* item : m_FixtureItems)
            item->Draw(&painter, m_fZoom);
        for (CMatrixItem* item : m_MatrixItems)
            item->Draw(&painter, m_fZoom);
    }
    painter.restore();
    if (m_bSelecting) {
        if (pSkinManager)
            painter.drawPixmap(m_BandRect, pSkinManager->m_listPictures.value(PICTURE_SELECT_RECT));
        painter.setPen(PlanSkinColor(SKIN_BAND, Qt::darkGray));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_BandRect);
    } else if (m_bResizing) {
        painter.setPen(QPen(Qt::black, 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_BandRect);
    }
    painter.setPen(PlanSkinColor(SKIN_FRAME, Qt::darkGray));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    painter.setPen(PlanSkinColor(SKIN_HANDLE, Qt::black));
    painter.setBrush(Qt::white);
    for (const QRect& handle : m_Handles)
        if (!handle.isNull())
            painter.drawRect(handle.adjusted(0, 0, -1, -1));
}
