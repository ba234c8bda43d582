#include "plan/PlanView.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureLevelSink.h"
#include "fixtures/Matrix.h"
#include "fixtures/PatchValue.h"
#include "fixtures/SelectedBeam.h"
#include "plan/MatrixItem.h"
#include "plan/PlanLayer.h"
#include "plan/PlanSkin.h"

namespace {
int Round(double v)
{
    return int(std::floor(v + 0.5));
}
}

CPlanView::CPlanView(QWidget* parent) : QWidget(parent), m_pLayer(new CPlanLayer)
{
    m_ToolTipTimer.setSingleShot(true);
    m_ToolTipTimer.setInterval(1000);
    connect(&m_ToolTipTimer, &QTimer::timeout, this, &CPlanView::ShowToolTip);
    setMouseTracking(true);
}

CPlanView::~CPlanView()
{
    qDeleteAll(m_FixtureItems);
    qDeleteAll(m_MatrixItems);
}

void CPlanView::AddFixtureItem(CFixtureItem* pItem)
{
    m_FixtureItems.append(pItem);
    CountPlanChange();
}

void CPlanView::AddMatrixItem(CMatrixItem* pItem)
{
    m_MatrixItems.append(pItem);
    CountPlanChange();
}

void CPlanView::RemoveFixtureItem(CFixtureItem* pItem)
{
    m_FixtureItems.removeOne(pItem);
    m_SelectedItems.removeAll(pItem);
    CountPlanChange();
    if (pItem && m_pToolTipFixture == pItem->m_pFixture)
        ForgetToolTip();
}

void CPlanView::RemoveMatrixItem(CMatrixItem* pItem)
{
    m_MatrixItems.removeOne(pItem);
    CountPlanChange();
    if (pItem && m_pToolTipMatrix == pItem->m_pMatrix)
        ForgetToolTip();
}

namespace {
// Fixtures and matrices outlive their items: they read their place from them while linked.
void Unhook(CFixtureItem* item)
{
    if (item->m_pFixture && item->m_pFixture->item == item)
        item->m_pFixture->SetItem(nullptr);
}

void Unhook(CMatrixItem* item)
{
    if (!item->m_pMatrix)
        return;
    if (item->m_pMatrix->item == item)
        item->m_pMatrix->SetItem(nullptr);
    for (CFixture* f : item->m_pMatrix->fixtures)
        if (f->item == item)
            f->SetItem(nullptr);
}
}

void CPlanView::Release()
{
    m_SelectedItems.clear();
    for (CFixtureItem* item : m_FixtureItems)
        Unhook(item);
    for (CMatrixItem* item : m_MatrixItems)
        Unhook(item);
    qDeleteAll(m_FixtureItems);
    m_FixtureItems.clear();
    qDeleteAll(m_MatrixItems);
    m_MatrixItems.clear();
    CountPlanChange();
    ForgetToolTip();
}

void CPlanView::Clear()
{
    Release();
    update();
}

void CPlanView::DropFixtureItem(CFixture* pFixture)
{
    for (CFixtureItem* item : m_FixtureItems) {
        if (item->m_pFixture != pFixture)
            continue;
        RemoveFixtureItem(item);
        Unhook(item);
        delete item;
        return;
    }
}

void CPlanView::DropMatrixItem(CMatrix* pMatrix)
{
    for (CMatrixItem* item : m_MatrixItems) {
        if (item->m_pMatrix != pMatrix)
            continue;
        RemoveMatrixItem(item);
        Unhook(item);
        delete item;
        return;
    }
}

void CPlanView::GetFixturesRects()
{
    for (CFixtureItem* item : m_FixtureItems)
        item->m_DragRect = item->m_Rect;
    for (CMatrixItem* item : m_MatrixItems)
        item->m_DragRect = item->m_Rect;
}

void CPlanView::SetSceneRect(const QRect& rect)
{
    m_SceneRect = rect.isValid() ? rect : QRect(0, 0, 600, 400);
    update();
}

void CPlanView::CheckSceneSize()
{
    const QRect m = GetMinViewRect();
    if (m_SceneRect.isValid())
        SetSceneRect(QRect(0, 0, std::max(m_SceneRect.width(), m.width()), std::max(m_SceneRect.height(), m.height())));
    else
        SetSceneRect(QRect(0, 0, std::max(600, m.width()), std::max(400, m.height())));
}

void CPlanView::CheckValidRect(CFixtureItem* pItem)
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

void CPlanView::OffsetRect(CFixtureItem* pItem, int dx, int dy)
{
    pItem->m_Rect = pItem->m_DragRect.translated(dx, dy);
    if (m_bMagnetic && m_bGrid && m_iGrid > 0)
        pItem->m_Rect.translate(-(pItem->m_Rect.left() % m_iGrid), -(pItem->m_Rect.top() % m_iGrid));
    CheckValidRect(pItem);
}

QRect CPlanView::GetMinViewRect() const
{
    QRect r(0, 0, 60, 60);
    for (CFixtureItem* item : m_FixtureItems)
        r |= item->GetRect();
    for (CMatrixItem* item : m_MatrixItems)
        r |= item->GetRect();
    return r;
}

QRect CPlanView::GetMinCropRect() const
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

QPoint CPlanView::GetIniPos(int nWidth, int nHeight) const
{
    const QRect r = GetMinCropRect();
    if (!r.isValid() || nWidth + 79 < r.left())
        return QPoint(60, 60);
    if (nHeight + r.bottom() + 79 < m_SceneRect.bottom())
        return QPoint(60, r.bottom() + 62);
    return QPoint(r.right() + 62, 60);
}

QPoint CPlanView::ToPlan(const QPoint& pixel) const
{
    const double z = m_fZoom;
    return QPoint(Round(pixel.x() / z), Round(pixel.y() / z));
}

void CPlanView::PaintScene(QPainter* pPainter, const QColor& back, const QPixmap& picture, eDisplayMode mode,
                           const QRect& pictureRect) const
{
    pPainter->fillRect(m_SceneRect, back);
    if (!picture.isNull())
        DisplayPicture(pPainter, pictureRect, picture, mode);
    if (!m_bGrid || m_iGrid <= 0)
        return;
    pPainter->setPen(GridColor());
    const int n = m_SceneRect.width() / m_iGrid, m = m_SceneRect.height() / m_iGrid;
    for (int k = 1; k <= n; ++k)
        pPainter->drawLine(k * m_iGrid, m_SceneRect.top(), k * m_iGrid, m_SceneRect.bottom());
    for (int k = 1; k <= m; ++k)
        pPainter->drawLine(m_SceneRect.left(), k * m_iGrid, m_SceneRect.right(), k * m_iGrid);
}

QRect CPlanView::ShownRect() const
{
    QRect shown = rect();
    QPoint offset;
    for (const QWidget* at = this; !at->isWindow() && at->parentWidget(); at = at->parentWidget()) {
        offset += at->pos();
        shown &= at->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

bool CPlanView::ItemViewRect(const CFixtureItem* pItem, QRect& rect, const QPaintDevice* device) const
{
    QRect extent;
    if (!pItem->PaintExtent(m_fZoom, device ? device : this, extent))
        return false;
    const QPointF origin = ItemsOrigin();
    rect = QRectF(extent).translated(origin).toAlignedRect().adjusted(-1, -1, 1, 1);
    return true;
}

void CPlanView::RefreshLive()
{
    // In index mode the items show their shapes, not the levels. A plan out of sight (its
    // tab or window hidden) reads nothing: shown again, it is painted whole from the levels
    // as they are then, and an item painted otherwise than it last took is read again at
    // the next refresh (CheckDrawnLive).
    if (m_bIndexMode || !isVisible())
        return;
    // Past a few hundred rectangles the repaint manager's region costs more than the
    // whole plan's repaint: then the whole view. The rectangles are gathered first, so a
    // refresh that ends up whole never grows the repaint manager's region on the way.
    const size_t kMostRects = 256;
    m_LiveRects.clear();
    bool whole = false;
    // Of a plan larger than its scroll area, the items out of sight take their change
    // without a repaint: the scroll paints them as they are then. Each item's colours are
    // read first, as they cost less than its painted extent, which only a changed item needs.
    const QRect shown = ShownRect();
    const bool hidden = shown != rect();
    // While the levels an item reads, its patch and its selection stay as they were, a
    // reading would give what it took last time. Each of those counts its changes: a plan
    // where nothing moved costs a comparison of the levels and of three counts, one where
    // something did a comparison of each item's fixtures. The counts are taken before the
    // items are read, so a change made meanwhile is seen at the next refresh.
    const bool levelsMoved = TakeLiveLevels();
    const SLiveCounts counts{SelectionGeneration(), PatchGeneration(), PlanGeneration()};
    if (!levelsMoved && counts == m_LiveCounts)
        return;
    m_LiveCounts = counts;
    auto refresh = [&](CFixtureItem* item) {
        if (!item->IsDrawnLive() || item->LiveReadStands(m_LevelsMoved) || !item->TakeLiveChange() || whole)
            return;
        QRect r;
        if (ItemViewRect(item, r)) {
            if (hidden && !r.intersects(shown))
                return;
            if (m_LiveRects.size() < kMostRects) {
                m_LiveRects.push_back(r);
                return;
            }
        }
        whole = true;
    };
    for (CFixtureItem* item : m_FixtureItems)
        refresh(item);
    for (CMatrixItem* item : m_MatrixItems)
        refresh(item);
    if (whole) {
        update();
        return;
    }
    for (const QRect& r : m_LiveRects)
        update(r);
}

bool CPlanView::TakeLiveLevels()
{
    const size_t kLevels = 512;
    const IFixtureLevelSink* sink = GetFixtureLevelSink();
    const size_t n = sink ? size_t(std::max(0, sink->GetNbUniverses())) : 0;
    // Another show or another number of universes: nothing kept stands.
    if (sink != m_pLiveSink || n != m_LiveLevelsKept.size()) {
        m_pLiveSink = sink;
        m_LiveLevels.assign(n * kLevels, 0);
        m_LiveLevelsKept.assign(n, 0);
        m_LevelsMoved.assign(n, 1);
    } else {
        std::fill(m_LevelsMoved.begin(), m_LevelsMoved.end(), 0);
    }
    for (size_t u = 0; u < n; ++u) {
        const unsigned char* levels = sink->GetOutputLevels(int(u));
        unsigned char* kept = m_LiveLevels.data() + u * kLevels;
        if (!levels) {
            m_LevelsMoved[u] |= m_LiveLevelsKept[u];
            m_LiveLevelsKept[u] = 0;
        } else if (!m_LiveLevelsKept[u] || std::memcmp(kept, levels, kLevels) != 0) {
            std::memcpy(kept, levels, kLevels);
            m_LiveLevelsKept[u] = 1;
            m_LevelsMoved[u] = 1;
        }
    }
    return std::any_of(m_LevelsMoved.begin(), m_LevelsMoved.end(), [](char moved) { return moved != 0; });
}

void CPlanView::PaintItems(QPainter* pPainter, const QRegion* exposed) const
{
    // An item wholly outside what is repainted would be clipped away pixel by pixel.
    auto reaches = [&](const CFixtureItem* item) {
        QRect r;
        return !exposed || !ItemViewRect(item, r, pPainter->device()) || exposed->intersects(r);
    };
    if (m_bIndexMode) {
        for (CFixtureItem* item : m_FixtureItems)
            item->DrawIndex(pPainter, m_fZoom);
        for (CMatrixItem* item : m_MatrixItems)
            item->DrawIndex(pPainter, m_fZoom);
        return;
    }
    for (CFixtureItem* item : m_FixtureItems)
        if (reaches(item))
            item->Draw(pPainter, m_fZoom);
    for (CMatrixItem* item : m_MatrixItems)
        if (reaches(item))
            item->Draw(pPainter, m_fZoom);
}

void CPlanView::PaintBackground(QPainter*) const
{
}

void CPlanView::PaintPlan(QPainter* pPainter, const QRegion* exposed)
{
    if (!m_bIndexMode && m_pLayer->Paint(*this, pPainter, exposed))
        return;
    PaintBackground(pPainter);
    const QTransform before = pPainter->worldTransform();
    pPainter->translate(ItemsOrigin());
    pPainter->setRenderHint(QPainter::Antialiasing, false);
    PaintItems(pPainter, exposed);
    pPainter->setWorldTransform(before);
}

void CPlanView::PaintBand(QPainter* pPainter, const QPen& outline) const
{
    pPainter->drawPixmap(m_BandRect, PlanBandPicture());
    pPainter->setPen(outline);
    pPainter->setBrush(Qt::NoBrush);
    pPainter->drawRect(m_BandRect);
}
