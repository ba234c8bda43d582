#include "plan/PlanLayer.h"

#include <QHash>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "plan/FixtureItem.h"
#include "plan/MatrixItem.h"
#include "plan/PlanSkin.h"
#include "plan/PlanView.h"

namespace {
// Past this the two renderings of a rebuild would take more memory than the plan is worth
// (about 36 MB a picture): larger plans are drawn directly.
const qint64 kMostPixels = 3000 * 3000;
// Key colours carry the beam number in 23 bits.
const int kMostBeams = 0x7FFFFF - 1;

quint64 Bits(float f)
{
    quint32 u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

quint64 Bits(double d)
{
    quint64 u = 0;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

quint64 Pair(int a, int b)
{
    return (quint64(quint32(a)) << 32) | quint32(b);
}

// Every item in the plan's order: the fixtures', then the matrices'.
template <typename View, typename Apply>
void ForItems(View& view, Apply apply)
{
    for (CFixtureItem* item : view.m_FixtureItems)
        apply(item);
    for (CMatrixItem* item : view.m_MatrixItems)
        apply(item);
}

// The painter sits on whole device pixels at scale 1: the picture's pixels are the device's.
bool OnWholePixels(const QPainter* pPainter)
{
    const QTransform& t = pPainter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()) &&
           pPainter->opacity() == 1.0 && pPainter->compositionMode() == QPainter::CompositionMode_SourceOver;
}
}

QRgb CPlanLayer::KeyColor(int beam, bool bSecond)
{
    return 0xFF000000u | (bSecond ? 0x800000u : 0u) | quint32(beam + 1);
}

void CPlanLayer::Describe(const CPlanView& view, std::vector<quint64>& key)
{
    key.push_back(Pair(view.width(), view.height()));
    key.push_back(Bits(view.m_fZoom));
    const QPointF origin = view.ItemsOrigin();
    key.push_back(Bits(origin.x()));
    key.push_back(Bits(origin.y()));
    key.push_back(quint64(view.BackgroundKey()));
    for (int role = CFixturePainter::SKIN_OUTLINE; role <= CFixturePainter::SKIN_PICTURE_CELL; ++role)
        key.push_back(CFixturePainter::GetSkinColor(CFixturePainter::eSkinRole(role)).rgba());
    key.push_back(Pair(PlanSkinColor(PLAN_SKIN_BEAM_SELECTED).rgba(), PlanSkinColor(PLAN_SKIN_BEAM_CLEAR).rgba()));
    key.push_back(Pair(view.m_FixtureItems.size(), view.m_MatrixItems.size()));
    ForItems(view, [&](const CFixtureItem* item) {
        const CFixturePainter& painter = item->m_Painter;
        const int drawType = item->GetPlanDrawType();
        key.push_back(quint64(quintptr(item)));
        key.push_back(Pair(item->m_Rect.left(), item->m_Rect.top()));
        key.push_back(Pair(int(Bits(item->GetPlanZoom())), drawType));
        key.push_back(Pair(painter.shape, painter.angle));
        key.push_back(Pair(painter.nbBeams, painter.paths.size()));
        key.push_back(Pair(painter.width, painter.height));
        key.push_back(Pair(painter.rect.width(), painter.rect.height()));
        key.push_back(quint64(quintptr(painter.profile)));
        key.push_back(quint64(quintptr(painter.fixture)));
        key.push_back(Pair(painter.number, item->IsDrawnLive() ? 1 : 0));
        DescribeFixture(item->m_pFixture, drawType, painter.profile, key);
        const CMatrix* matrix = item->m_bMatrix ? static_cast<const CMatrixItem*>(item)->m_pMatrix : nullptr;
        key.push_back(Pair(item->m_bSelected ? 1 : 0, matrix ? 1 : 0));
        if (!matrix)
            return;
        const int cells = std::min(matrix->fixtures.size(), matrix->cells.size());
        key.push_back(quint64(cells));
        for (int i = 0; i < cells && !painter.beamRects.isEmpty(); ++i) {
            const QRect cell = static_cast<const CMatrixItem*>(item)->CellRect(i, 0);
            key.push_back(Pair(cell.left(), cell.top()));
            DescribeFixture(matrix->fixtures.at(i), drawType, painter.profile, key);
        }
    });
}

void CPlanLayer::DescribeFixture(const CFixture* f, int drawType, const CFixtureProfile* profile,
                                 std::vector<quint64>& key)
{
    key.push_back(quint64(quintptr(f)));
    if (!f)
        return;
    key.push_back(Pair(f->id, f->address));
    key.push_back(Pair(f->angle, f->showName ? 1 : 0));
    if (f->showName)
        key.push_back(Pair(int(f->nameColor.rgba()), int(qHash(f->name))));
    if (drawType == FIXT_DRAW_PICTURE)
        key.push_back(f->defaultPicture ? quint64(CFixturePainter::SkinPicture(profile).cacheKey())
                                        : quint64(f->picture.cacheKey()) ^ (quint64(1) << 63));
    // The selection frames and fills, 63 beams a word.
    const QList<bool>& beams = f->selectedBeam.beams;
    key.push_back(quint64(beams.size()));
    quint64 word = 1;
    for (bool selected : beams) {
        word = (word << 1) | (selected ? 1u : 0u);
        if (word >> 63) {
            key.push_back(word);
            word = 1;
        }
    }
    key.push_back(word);
}

bool CPlanLayer::Paint(CPlanView& view, QPainter* pPainter, const QRegion* exposed)
{
    if (!OnWholePixels(pPainter) || qint64(view.width()) * view.height() > kMostPixels) {
        if (!m_Image.isNull()) {
            m_Image = QImage();
            m_Key.clear();
        }
        return false;
    }
    m_Scratch.clear();
    Describe(view, m_Scratch);
    if (m_Scratch != m_Key) {
        // A change after a settled state (a click, a zoom step) is kept at once; one that
        // follows another (a drag, a zoom being dragged) is drawn directly, since each
        // picture would serve one paint at the cost of two. The key is copied: both vectors
        // keep their storage for the next paints.
        const bool settled = !m_bChanging;
        m_Key = m_Scratch;
        m_bReady = m_bBuilt = false;
        m_bChanging = true;
        if (!settled)
            return false;
    } else {
        m_bChanging = false;
    }
    if (!m_bBuilt) {
        m_bBuilt = true;
        m_bReady = Rebuild(view);
    }
    if (!m_bReady)
        return false;
    const bool whole = !exposed || (exposed->rectCount() == 1 && exposed->boundingRect().contains(view.rect()));
    bool changed = false;
    for (SLive& live : m_Live) {
        if (!whole && live.bounded && !exposed->intersects(live.bound))
            continue;
        live.item->TakeDrawnLive(m_Fills.data());
        for (int b = 0; b < live.beamCount; ++b) {
            SBeam& beam = m_Beams[size_t(live.firstBeam + b)];
            beam.wanted = m_Fills[size_t(b)];
            changed = changed || beam.wanted != beam.written;
        }
    }
    if (changed)
        WriteFills();
    pPainter->drawImage(QPoint(0, 0), m_Image);
    return true;
}

void CPlanLayer::WriteFills()
{
    uchar* bits = m_Image.bits();
    const qsizetype line = m_Image.bytesPerLine();
    for (const SSpan& span : m_Spans) {
        const SBeam& beam = m_Beams[size_t(span.beam)];
        if (beam.wanted != beam.written && beam.wanted) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + span.y * line);
            std::fill(row + span.x0, row + span.x1, beam.wanted);
        }
    }
    for (SBeam& beam : m_Beams)
        if (beam.wanted)
            beam.written = beam.wanted;
}

bool CPlanLayer::Rebuild(CPlanView& view)
{
    m_Image = QImage();
    m_Live.clear();
    m_Beams.clear();
    m_Spans.clear();
    int beams = 0, most = 1;
    ForItems(view, [&](CFixtureItem* item) {
        if (!item->IsDrawnLive())
            return;
        SLive live;
        live.item = item;
        live.firstBeam = beams;
        live.beamCount = item->LiveBeamCount();
        live.bounded = view.ItemViewRect(item, live.bound);
        beams += live.beamCount;
        most = std::max(most, live.beamCount);
        m_Live.push_back(live);
    });
    m_Fills.assign(size_t(most), 0);
    if (beams > kMostBeams || view.size().isEmpty())
        return false;
    Render(view, m_Live, false, m_Image);
    QImage second;
    if (Apart(view)) {
        // Nothing is drawn over a live symbol: drawing the live ones again over the first
        // picture gives the second. Anything they draw blended shows as a mismatch and
        // the second picture is drawn whole.
        second = m_Image.copy();
        QPainter painter(&second);
        BeginItems(view, painter);
        DrawLive(view, m_Live, true, painter);
        painter.end();
        if (TakeSpans(m_Image, second, beams))
            return true;
        m_Spans.clear();
    }
    Render(view, m_Live, true, second);
    if (!TakeSpans(m_Image, second, beams)) {
        m_Image = QImage();
        return false;
    }
    return true;
}

bool CPlanLayer::Apart(const CPlanView& view) const
{
    // Each item's pixels: its beams' cells, one pixel more for the selection frame.
    struct SPlaced
    {
        QRect bound;
        int order;
        bool live;
    };
    std::vector<SPlaced> placed;
    placed.reserve(size_t(view.m_FixtureItems.size() + view.m_MatrixItems.size()));
    const QPointF origin = view.ItemsOrigin();
    auto next = m_Live.begin();
    bool known = true;
    ForItems(view, [&](const CFixtureItem* item) {
        QRect extent;
        known = known && item->PaintExtent(view.m_fZoom, extent);
        const bool live = next != m_Live.end() && next->item == item;
        if (live)
            ++next;
        placed.push_back({QRectF(extent.adjusted(1, 1, -1, -1)).translated(origin).toAlignedRect(),
                          int(placed.size()), live});
    });
    if (!known)
        return false;
    std::sort(placed.begin(), placed.end(),
              [](const SPlaced& a, const SPlaced& b) { return a.bound.left() < b.bound.left(); });
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size() && placed[j].bound.left() <= placed[i].bound.right(); ++j) {
            if (!placed[i].bound.intersects(placed[j].bound))
                continue;
            // The one drawn first may not be live.
            const SPlaced& first = placed[i].order < placed[j].order ? placed[i] : placed[j];
            if (first.live)
                return false;
        }
    }
    return true;
}

void CPlanLayer::BeginItems(const CPlanView& view, QPainter& painter)
{
    painter.translate(view.ItemsOrigin());
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void CPlanLayer::DrawKeyed(const CPlanView& view, const SLive& live, bool bSecond, QPainter& painter)
{
    // m_Fills holds the most beams of any live item.
    for (int b = 0; b < live.beamCount; ++b)
        m_Fills[size_t(b)] = KeyColor(live.firstBeam + b, bSecond);
    live.item->DrawLiveFills(&painter, view.m_fZoom, m_Fills.data());
}

void CPlanLayer::DrawLive(const CPlanView& view, const std::vector<SLive>& live, bool bSecond, QPainter& painter)
{
    for (const SLive& one : live)
        DrawKeyed(view, one, bSecond, painter);
}

void CPlanLayer::Render(CPlanView& view, const std::vector<SLive>& live, bool bSecond, QImage& image)
{
    image = QImage(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Text takes its size from the device's resolution: the widget's.
    image.setDotsPerMeterX(qRound(view.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(view.logicalDpiY() / 0.0254));
    QPainter painter(&image);
    // What a painter opened on the widget starts with.
    painter.setFont(view.font());
    painter.setPen(QPen(view.palette().brush(view.foregroundRole()), 1));
    view.PaintBackground(&painter);
    BeginItems(view, painter);
    auto next = live.begin();
    ForItems(view, [&](CFixtureItem* item) {
        if (next != live.end() && next->item == item)
            DrawKeyed(view, *next++, bSecond, painter);
        else
            item->Draw(&painter, view.m_fZoom);
    });
}

bool CPlanLayer::TakeSpans(const QImage& first, const QImage& second, int beams)
{
    const int width = first.width(), height = first.height();
    quint32 alpha = 0xFF000000u;
    for (int y = 0; y < height; ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha &= a[x];
        if (std::memcmp(a, b, size_t(width) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < width; ++x) {
            if (a[x] == b[x])
                continue;
            const int beam = int(a[x] & 0x7FFFFFu) - 1;
            if (beam < 0 || beam >= beams || a[x] != KeyColor(beam, false) || b[x] != KeyColor(beam, true))
                return false;
            if (!m_Spans.empty() && m_Spans.back().beam == beam && m_Spans.back().y == y && m_Spans.back().x1 == x)
                ++m_Spans.back().x1;
            else
                m_Spans.push_back({beam, y, x, x + 1});
        }
    }
    const bool opaque = alpha == 0xFF000000u;
    m_Beams.assign(size_t(beams), SBeam());
    // An opaque picture is copied rather than blended.
    if (opaque)
        m_Image.reinterpretAsFormat(QImage::Format_RGB32);
    return true;
}
