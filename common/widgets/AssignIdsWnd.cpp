/*
 * Keeps the order of the fixtures in parallel lists of IDs, addresses, universes, draw objects,
 * rectangles and pictures, where one index means one square. Selecting, ordering and dropping
 * change the lists, redraw the pictures and compose them into a background pixmap; painting copies
 * that pixmap and adds the current or drop-target square. Rectangles belong to positions, so they
 * stay when squares change places. In play mode the timer moves the current index, and the fixture
 * there is written at full into the owner's scene layer.
 */
#include "widgets/AssignIdsWnd.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "fixtures/DrawFixture.h"
#include "fixtures/Fixture.h"
#include "widgets/SkinManager.h"

namespace {

// Only marks a drag as one of fixture squares: its data is empty, and the square being moved is
// kept in m_nDragged.
const char* const MIME_FIXT_ID = "ob-fixtid";
enum { CLR_CURRENT = 0, CLR_DIMMED = 1, CLR_NORMAL = 23, CLR_DROP = 27 };

QColor SkinColor(int n)
{
    if (pSkinManager && n < pSkinManager->m_listColors.size())
        return pSkinManager->m_listColors.at(n);
    return Qt::lightGray;
}

} // namespace

CAssignIdsWnd::CAssignIdsWnd(QWidget* parent)
    : QWidget(parent), m_rcDropTarget(0, 0, -1, -1)
{
    setAcceptDrops(true);
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
    Init();
}

CAssignIdsWnd::~CAssignIdsWnd()
{
    StopPlaying();
    Release();
}

void CAssignIdsWnd::SetSceneLayer(unsigned char** rows, int universes)
{
    // The rows are used in place, so they must outlive their use here. Null rows force the
    // universe count to 0, which keeps ResetSceneLayer from touching them.
    m_pLevels = rows;
    m_nUniverses = rows ? universes : 0;
}

void CAssignIdsWnd::ResetSceneLayer()
{
    for (int u = 0; u < m_nUniverses; ++u)
        std::memset(m_pLevels[u], 0, CHANNELS);
}

CFixture* CAssignIdsWnd::GetFixture(int i) const
{
    return m_lstFixtures.at(i)->pFixture;
}

void CAssignIdsWnd::Release()
{
    qDeleteAll(m_lstFixtures);
    m_lstFixtures.clear();
    m_lstIds.clear();
    m_lstAddresses.clear();
    m_lstUniverses.clear();
    m_lstRects.clear();
    m_lstPictures.clear();
    m_nCount = 0;
}

void CAssignIdsWnd::Init()
{
    if (m_nCount <= COLUMNS) {
        m_nColumns = m_nCount;
        m_nRows = 1;
    } else {
        m_nColumns = COLUMNS;
        // Rounds up: 45 fixtures give (45 + 19) / 20 = 3 rows and a grid of 600 by 90 pixels.
        m_nRows = (m_nCount + COLUMNS - 1) / COLUMNS;
    }
    m_nWidth = SQUARE * m_nColumns;
    m_nHeight = SQUARE * m_nRows;
    m_lstRects.clear();
    m_lstPictures.clear();
    for (int i = 0; i < m_nCount; ++i) {
        m_lstRects.append(QRect(SQUARE * (i % COLUMNS), SQUARE * (i / COLUMNS), SQUARE, SQUARE));
        m_lstPictures.append(QPixmap(SQUARE, SQUARE));
        UpdateItemDraw(i);
    }
    setMinimumSize(m_nWidth, m_nHeight);
    ClampCurrent();
    UpdateBackground();
}

void CAssignIdsWnd::ClampCurrent()
{
    // A smaller selection while playing: light the first square again rather than one
    // that no longer exists.
    if (m_nCurrent >= m_nCount)
        m_nCurrent = 0;
}

void CAssignIdsWnd::UpdateSelection(const QList<CFixture*>& fixtures)
{
    if (m_bRecording) {
        // While recording, clearing the selection must not lose the squares gathered so far.
        if (fixtures.isEmpty())
            return;
        for (CFixture* fixture : fixtures) {
            // A fixture picked again keeps its first place: clicks on IDs 4, 9, 4 record 4, 9.
            if (m_lstIds.contains(fixture->id))
                continue;
            auto* draw = new CDrawFixture(fixture->profile, fixture->address, fixture->universe, -1);
            draw->SetFixture(fixture);
            m_lstFixtures.append(draw);
            m_lstIds.append(draw->nId);
            m_lstAddresses.append(draw->nStartAddress);
            m_lstUniverses.append(draw->nUniverse);
        }
    } else {
        Release();
        for (CFixture* fixture : fixtures) {
            auto* draw = new CDrawFixture(fixture->profile, fixture->address, fixture->universe, -1);
            draw->SetFixture(fixture);
            int at = 0;
            // Stepping past equal IDs keeps them in the order given.
            while (at < m_lstIds.size() && m_lstIds.at(at) <= draw->nId)
                ++at;
            m_lstFixtures.insert(at, draw);
            m_lstIds.insert(at, draw->nId);
            m_lstAddresses.insert(at, draw->nStartAddress);
            m_lstUniverses.insert(at, draw->nUniverse);
        }
    }
    m_nCount = m_lstIds.size();
    Init();
}

void CAssignIdsWnd::SetOrder(bool leftToRight)
{
    if (m_nCount < 1)
        return;
    QList<int> ids, addresses, universes;
    QList<CDrawFixture*> fixtures;
    for (int i = 0; i < m_nCount; ++i) {
        const int u = m_lstUniverses.at(i), a = m_lstAddresses.at(i);
        int at = 0;
        for (; at < ids.size(); ++at) {
            const int pu = universes.at(at), pa = addresses.at(at);
            // Sorts by universe, then address, upwards or downwards; equal pairs keep their order.
            // Universe and address (0, 100), (1, 5), (0, 10) become (0, 10), (0, 100), (1, 5) left
            // to right and the reverse otherwise.
            const bool before = leftToRight ? (pu > u || (pu == u && pa > a)) : (pu < u || (pu == u && pa < a));
            if (before)
                break;
        }
        ids.insert(at, m_lstIds.at(i));
        addresses.insert(at, a);
        universes.insert(at, u);
        fixtures.insert(at, m_lstFixtures.at(i));
    }
    m_lstIds = ids;
    m_lstAddresses = addresses;
    m_lstUniverses = universes;
    m_lstFixtures = fixtures;
    for (int i = 0; i < m_nCount; ++i)
        UpdateItemDraw(i);
    UpdateBackground();
}

void CAssignIdsWnd::SortIds()
{
    // The other lists stay put, so afterwards the ID at i is the one the fixture at i is to
    // receive, not necessarily the one it has.
    if (m_lstIds.size() >= 2)
        std::stable_sort(m_lstIds.begin(), m_lstIds.end());
}

void CAssignIdsWnd::StartPlaying()
{
    m_nCurrent = 0;
    m_bPlaying = true;
    UpdateBackground();
}

void CAssignIdsWnd::StopPlaying()
{
    // Levels already written stay in the scene layer; the caller clears them with ResetSceneLayer.
    m_bPlaying = false;
    UpdateBackground();
}

void CAssignIdsWnd::StartRecording()
{
    Release();
    Init();
    m_bRecording = true;
}

void CAssignIdsWnd::StopRecording()
{
    m_bRecording = false;
}

void CAssignIdsWnd::SetCurrentItem(int item)
{
    // Not checked here: painting and UpdateDmxLevels both skip an index outside the list.
    m_nCurrent = item;
    UpdateDmxLevels();
    update();
}

void CAssignIdsWnd::OnTimer()
{
    // Wraps round: with 5 squares, 4 is followed by 0. An empty grid stays at 0, which avoids
    // dividing by zero.
    m_nCurrent = m_nCount < 1 ? 0 : (m_nCurrent + 1) % m_nCount;
    UpdateDmxLevels();
    update();
}

void CAssignIdsWnd::UpdateDmxLevels()
{
    if (!m_pLevels || m_nCurrent < 0 || m_nCurrent >= m_nCount)
        return;
    const CDrawFixture* draw = m_lstFixtures.at(m_nCurrent);
    if (!draw || !draw->pProfile)
        return;
    // Cleared before writing, so that one fixture at a time is lit; one that lies outside the
    // layer leaves it dark.
    ResetSceneLayer();
    // Fixture records come from project files: light only what lies inside the layer.
    const int universe = m_lstUniverses.at(m_nCurrent);
    const int address = m_lstAddresses.at(m_nCurrent);
    if (universe < 0 || universe >= m_nUniverses || address < 0 || address >= CHANNELS)
        return;
    // Cut at the end of the row: 4 channels from address 510 set only bytes 510 and 511.
    const int n = std::min(draw->GetNbChannels(), CHANNELS - address);
    if (n > 0)
        std::memset(m_pLevels[universe] + address, 255, static_cast<size_t>(n));
}

void CAssignIdsWnd::UpdateItemDraw(int i)
{
    // A new pixmap has undefined content, and the square drawn does not cover its last row and
    // column.
    m_lstPictures[i].fill(Qt::white);
    QPainter painter(&m_lstPictures[i]);
    DrawItem(&painter, i, ITEM_NORMAL);
}

void CAssignIdsWnd::DrawItem(QPainter* painter, int i, int state)
{
    static const QFont font(QStringLiteral("Arial"), 7);
    painter->setPen(Qt::black);
    painter->setFont(font);
    switch (state) {
    case ITEM_DIMMED:
        painter->setBrush(SkinColor(CLR_DIMMED));
        break;
    case ITEM_CURRENT:
        painter->setBrush(SkinColor(CLR_CURRENT));
        break;
    case ITEM_DROP_TARGET:
        painter->setBrush(SkinColor(CLR_DROP));
        break;
    default:
        painter->setBrush(SkinColor(CLR_NORMAL));
        break;
    }
    const QRect own = m_lstRects.at(i);
    // The normal state paints into the square's own pixmap, from 0, 0; the others paint at the
    // square's place in the grid.
    const QRect rect = state == ITEM_NORMAL ? QRect(0, 0, SQUARE - 1, SQUARE - 1)
                                            : QRect(own.left(), own.top(), own.width() - 1, own.height() - 1);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    const int h = rect.height();
    const QRect idBand(rect.left(), rect.top() + 1, rect.width(), h / 2);
    const QRect addrBand(rect.left(), rect.top() + h / 2 - 1, rect.width(), h / 2);
    painter->drawText(idBand, Qt::AlignCenter, QStringLiteral("#%1").arg(m_lstIds.at(i)));
    // Addresses are stored from 0 and shown from 1.
    painter->drawText(addrBand, Qt::AlignCenter, QStringLiteral("@%1").arg(m_lstAddresses.at(i) + 1));
}

void CAssignIdsWnd::UpdateBackground()
{
    // An empty grid is 0 wide, and a painter cannot work on a pixmap without a size.
    m_background = QPixmap(std::max(m_nWidth, 1), std::max(m_nHeight, 1));
    m_background.fill(Qt::white);
    {
        QPainter painter(&m_background);
        for (int i = 0; i < m_nCount; ++i) {
            if (m_bPlaying)
                DrawItem(&painter, i, ITEM_DIMMED);
            else
                painter.drawPixmap(m_lstRects.at(i).topLeft(), m_lstPictures.at(i));
        }
    }
    update();
}

void CAssignIdsWnd::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawPixmap(0, 0, m_background);
    if (m_nCount > 0) {
        if (m_bPlaying) {
            if (m_nCurrent >= 0 && m_nCurrent < m_nCount)
                DrawItem(&painter, m_nCurrent, ITEM_CURRENT);
        } else if (m_nDropTarget >= 0 && m_nDropTarget < m_nCount) {
            DrawItem(&painter, m_nDropTarget, ITEM_DROP_TARGET);
        } else if (m_rcDropTarget.isValid()) {
            painter.fillRect(m_rcDropTarget, SkinColor(CLR_DROP));
        }
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, m_nWidth - 1, m_nHeight - 1);
}

QRect CAssignIdsWnd::TargetSquare(const QPoint& pos) const
{
    // Integer division snaps to the cell: (65, 31) gives the one at (60, 30). It may hold no
    // square.
    return QRect(SQUARE * (pos.x() / SQUARE), SQUARE * (pos.y() / SQUARE), SQUARE, SQUARE);
}

int CAssignIdsWnd::FindItem(const QRect& rect) const
{
    // Exact comparison works because Init and TargetSquare build their rectangles from the same
    // multiples of SQUARE.
    return m_lstRects.indexOf(rect);
}

void CAssignIdsWnd::ClearDropTarget()
{
    m_nDropTarget = -1;
    m_rcDropTarget = QRect(0, 0, -1, -1);
}

void CAssignIdsWnd::mousePressEvent(QMouseEvent* event)
{
    if (m_bPlaying)
        return;
    const int item = FindItem(TargetSquare(event->pos()));
    if (item < 0)
        return;
    // Must be set before dragRunner, since the drop arrives while that call is still running and
    // dropEvent reads it.
    m_nDragged = item;
    m_rcDragged = m_lstRects.at(item);
    update(m_rcDragged);

    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(MIME_FIXT_ID), QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(m_lstPictures.at(item));
    drag->setHotSpot(event->pos() - m_rcDragged.topLeft());
    UpdateBackground();
    // After a move dropEvent has already reset m_nDragged; a cancelled drag does not get that far,
    // so it is reset here.
    if (dragRunner(drag) != Qt::MoveAction) {
        m_nDragged = -1;
        UpdateBackground();
    }
}

void CAssignIdsWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(MIME_FIXT_ID)))
        event->accept();
    else
        event->ignore();
}

void CAssignIdsWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(MIME_FIXT_ID))) {
        m_rcDropTarget = TargetSquare(event->pos());
        m_nDropTarget = FindItem(m_rcDropTarget);
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        ClearDropTarget();
        event->ignore();
    }
    update();
}

void CAssignIdsWnd::dragLeaveEvent(QDragLeaveEvent* event)
{
    ClearDropTarget();
    update();
    event->accept();
}

void CAssignIdsWnd::dropEvent(QDropEvent* event)
{
    ClearDropTarget();
    if (!event->mimeData()->hasFormat(QString::fromLatin1(MIME_FIXT_ID)) || m_nDragged < 0
        || m_nDragged >= m_nCount) {
        m_nDragged = -1;
        event->ignore();
        return;
    }
    const int target = FindItem(TargetSquare(event->pos()));
    // Swaps two squares rather than shifting those between: in 3, 5, 7, dragging the first onto
    // the third gives 7, 5, 3. A drop on the square itself or on an empty cell changes no order
    // but still counts as a move.
    if (target >= 0 && target != m_nDragged) {
        m_lstIds.swapItemsAt(target, m_nDragged);
        m_lstAddresses.swapItemsAt(target, m_nDragged);
        m_lstUniverses.swapItemsAt(target, m_nDragged);
        m_lstFixtures.swapItemsAt(target, m_nDragged);
        m_lstPictures.swapItemsAt(target, m_nDragged);
        UpdateItemDraw(target);
        UpdateItemDraw(m_nDragged);
    }
    m_nDragged = -1;
    UpdateBackground();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
