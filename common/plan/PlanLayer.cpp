/*
 * Keeps the plan as a finished picture and repaints live beams by rewriting only their own pixels.
 * To learn which pixels belong to which beam, the plan is drawn twice with different key colours:
 * pixels that differ belong to beams, and the key names the beam. Describe boils down to a list of
 * numbers what the still part of the picture depends on, and Paint compares it with the last one
 * to reuse, patch or rebuild the picture. Rebuild and Patch produce the picture and its spans,
 * Paint asks the live items for colours, and WriteFills puts them in. When Paint returns false it
 * has drawn nothing.
 */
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
// (about 36 MB a picture): a larger plan is kept for the part its window shows.
const qint64 kMostPixels = 3000 * 3000;

qint64 Area(const QRect& r)
{
    // Widened before multiplying: 50000 by 50000 is 2.5 billion, more than an int holds.
    return qint64(r.width()) * r.height();
}

// Key colours carry the beam number in 23 bits.
const int kMostBeams = 0x7FFFFF - 1;
// A click changes an item or a few; past these the whole picture is drawn again, which then
// costs less than drawing many rectangles.
const size_t kMostChanged = 64;
const int kMostPatchedShare = 4;  // of the picture's pixels, at most a quarter

// Copies the float's bit pattern, so a key changes with the slightest change of value and can be
// compared as whole numbers.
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
    // The casts to unsigned stop a negative `b` from overwriting `a`: Pair(1, -1) is 0x1FFFFFFFF.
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

// Uses the numbering of ForItems: with 5 fixture items, index 6 is matrix item 1.
CFixtureItem* ItemAt(const CPlanView& view, size_t i)
{
    const size_t fixtures = size_t(view.m_FixtureItems.size());
    return i < fixtures ? view.m_FixtureItems.at(int(i)) : view.m_MatrixItems.at(int(i - fixtures));
}

// The painter sits on whole device pixels at scale 1: the picture's pixels are the device's.
bool OnWholePixels(const QPainter* pPainter)
{
    // A scaled or half-pixel position, such as an offset of 10.5, would resample the picture, and
    // opacity or another composition mode would alter it, so such painters are turned down.
    const QTransform& t = pPainter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()) &&
           pPainter->opacity() == 1.0 && pPainter->compositionMode() == QPainter::CompositionMode_SourceOver;
}
}

// The two drawings' keys for a beam differ in bit 23 alone: beam 0 is 0xFF000001 and then
// 0xFF800001. Adding 1 keeps the number 0 free to mean no beam.
QRgb CPlanLayer::KeyColor(int beam, bool bSecond)
{
    return 0xFF000000u | (bSecond ? 0x800000u : 0u) | quint32(beam + 1);
}

// Picks the part of the view to keep: all of it if small enough, otherwise the part on show. A
// large view is refused when the exposed area is unknown or reaches beyond that part, because the
// picture could not cover the paint.
bool CPlanLayer::Window(const CPlanView& view, const QRegion* exposed, QRect& window)
{
    window = view.rect();
    if (Area(window) <= kMostPixels)
        return true;
    if (!exposed)
        return false;
    window = view.ShownRect();
    return !window.isEmpty() && Area(window) <= kMostPixels && window.contains(exposed->boundingRect());
}

// Writes the values shared by the whole plan first, then one run of words per item, with `starts`
// holding where each run begins. FindChanged depends on this layout to tell which items changed. A
// value that affects the still picture has to be in here, or a stale picture would be shown.
void CPlanLayer::Describe(const CPlanView& view, const QRect& window, std::vector<quint64>& key,
                          std::vector<int>& starts)
{
    key.push_back(Pair(view.width(), view.height()));
    key.push_back(Pair(window.left(), window.top()));
    key.push_back(Pair(window.width(), window.height()));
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
        starts.push_back(int(key.size()));
        // The item's address must stay the first word of its run: FindChanged reads it to see
        // whether another item has taken the place.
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
        // The same limit as CMatrixItem uses, so only cells it would draw are described.
        // CellRect(i, 0) needs a first beam rectangle, hence the test in the loop below.
        const int cells = std::min(matrix->fixtures.size(), matrix->cells.size());
        key.push_back(quint64(cells));
        for (int i = 0; i < cells && !painter.beamRects.isEmpty(); ++i) {
            const QRect cell = static_cast<const CMatrixItem*>(item)->CellRect(i, 0);
            key.push_back(Pair(cell.left(), cell.top()));
            DescribeFixture(matrix->fixtures.at(i), drawType, painter.profile, key);
        }
    });
}

// Adds what one fixture contributes to the look of its item. The number of words varies with the
// name, the draw type and the beams; a null fixture adds a single zero.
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
    // The picture matters only where it is drawn. Flipping the top bit sets a fixture's own
    // picture apart from the profile's default one.
    if (drawType == FIXT_DRAW_PICTURE)
        key.push_back(f->defaultPicture ? quint64(CFixturePainter::SkinPicture(profile).cacheKey())
                                        : quint64(f->picture.cacheKey()) ^ (quint64(1) << 63));
    // The selection frames and fills, 63 beams a word.
    const QList<bool>& beams = f->selectedBeam.Beams();
    key.push_back(quint64(beams.size()));
    // The leading 1 marks where the flags begin, so zeros at the front count: on, off, on turns 1
    // into 3, 6 and 13. After 63 flags the 1 reaches the top bit and the word is full.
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

// Brings the kept picture up to date and draws it. False tells the caller to draw the plan
// directly, because the painter or view does not suit, the plan is still changing, or no usable
// picture could be made.
bool CPlanLayer::Paint(CPlanView& view, QPainter* pPainter, const QRegion* exposed)
{
    QRect window;
    if (!OnWholePixels(pPainter) || !Window(view, exposed, window)) {
        // Frees the memory of a picture that does not suit this paint. The emptied key makes the
        // next suitable paint see a change and start afresh.
        if (!m_Image.isNull()) {
            m_Image = QImage();
            m_Key.clear();
        }
        return false;
    }
    m_Scratch.clear();
    m_ScratchStarts.clear();
    Describe(view, window, m_Scratch, m_ScratchStarts);
    if (m_Scratch != m_Key) {
        // A change after a settled state (a click, a zoom step) is kept at once; one that
        // follows another (a drag, a zoom being dragged) is drawn directly, since each
        // picture would serve one paint at the cost of two. The key is copied: both vectors
        // keep their storage for the next paints.
        const bool settled = !m_bChanging;
        // Has to run before the keys are replaced, as FindChanged compares the old with the new,
        // and before m_bReady is cleared, as only a finished picture can be patched.
        m_bPatch = settled && m_bReady && FindChanged();
        m_Key = m_Scratch;
        m_Starts = m_ScratchStarts;
        m_bReady = m_bBuilt = false;
        m_bChanging = true;
        if (!settled)
            return false;
    } else {
        // The same key twice in a row means the plan has settled. If paints 1 to 3 each bring a
        // change and paint 4 does not, 1 builds a picture, 2 and 3 are drawn directly and 4 builds
        // again.
        m_bChanging = false;
    }
    if (!m_bBuilt) {
        // Set before the attempt, so a plan that cannot be kept is tried once and not at each
        // paint, until its key changes.
        m_bBuilt = true;
        m_Window = window;
        const ePatch patched = m_bPatch ? Patch(view) : PATCH_WHOLE;
        m_bPatch = false;
        // Only PATCH_WHOLE leads to a rebuild. After PATCH_FAILED the picture is gone and the plan
        // is drawn directly until the next change.
        m_bReady = patched == PATCH_WHOLE ? Rebuild(view) : patched == PATCH_DONE;
    }
    if (!m_bReady)
        return false;
    const bool whole = !exposed || (exposed->rectCount() == 1 && exposed->boundingRect().contains(view.rect()));
    bool changed = false;
    for (SLive& live : m_Live) {
        // Items outside the exposed area are not asked for colours and keep the ones they had. An
        // item without a known bound is always asked.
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
    pPainter->drawImage(m_Window.topLeft(), m_Image);
    return true;
}

// Fills the pixels of each beam whose wanted colour differs from the one in the picture. A wanted
// colour of 0 is passed over, leaving both the pixels and the record of them alone.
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
    // A beam can own many spans, so its colour is recorded only after all of them are filled;
    // doing it at the first span would make the loop above skip the others.
    for (SBeam& beam : m_Beams)
        if (beam.wanted)
            beam.written = beam.wanted;
}

// Draws everything anew and finds the beams' pixels. The lists of items and live items are filled
// first, since the drawing below takes bounds, beam numbers and the key buffer from them. On
// failure no picture is left and false is returned.
bool CPlanLayer::Rebuild(CPlanView& view)
{
    m_Image = QImage();
    m_Live.clear();
    m_Beams.clear();
    m_Spans.clear();
    m_Items.clear();
    int beams = 0, most = 1;
    ForItems(view, [&](CFixtureItem* item) {
        SItem placed;
        placed.bounded = view.ItemViewRect(item, placed.bound);
        placed.live = item->IsDrawnLive() ? int(m_Live.size()) : -1;
        m_Items.push_back(placed);
        if (placed.live < 0)
            return;
        SLive live;
        live.item = item;
        // Beams are numbered without gaps across the live items: items of 3 and 5 beams start at 0
        // and 3, making 8.
        live.firstBeam = beams;
        live.beamCount = item->LiveBeamCount();
        live.bounded = placed.bounded;
        live.bound = placed.bound;
        beams += live.beamCount;
        most = std::max(most, live.beamCount);
        m_Live.push_back(live);
    });
    m_Fills.assign(size_t(most), 0);
    if (beams > kMostBeams || m_Window.isEmpty())
        return false;
    Render(view, false, m_Image);
    const QRect all = m_Image.rect();
    bool opaque = true;
    QImage second;
    if (Apart(view)) {
        // Nothing is drawn over a live symbol: drawing the live ones again over the first
        // picture gives the second. Anything they draw blended shows as a mismatch and
        // the second picture is drawn whole.
        second = m_Image.copy();
        QPainter painter(&second);
        painter.translate(-m_Window.topLeft());
        BeginItems(view, painter);
        DrawLive(view, true, painter);
        // The painter must have finished with the image before its pixels are read.
        painter.end();
        if (TakeSpans(m_Image, second, all, beams, m_Spans, opaque)) {
            TakeBeams(beams, opaque);
            return true;
        }
        // Drops the spans gathered before the mismatch; the full second drawing below collects
        // them all again.
        m_Spans.clear();
        opaque = true;
    }
    Render(view, true, second);
    // If even two full drawings differ in a pixel that is no exact key, that pixel cannot be given
    // to a beam, so the picture is of no use.
    if (!TakeSpans(m_Image, second, all, beams, m_Spans, opaque)) {
        m_Image = QImage();
        return false;
    }
    TakeBeams(beams, opaque);
    return true;
}

void CPlanLayer::TakeBeams(int beams, bool opaque)
{
    m_Beams.assign(size_t(beams), SBeam());
    // An opaque picture is copied rather than blended.
    if (opaque)
        m_Image.reinterpretAsFormat(QImage::Format_RGB32);
}

// Lists in m_Changed the items whose words differ between the old key and the new. It returns
// false when a patch is out of the question: the shared values differ, the number or order of
// items is another, or too many items changed.
bool CPlanLayer::FindChanged()
{
    m_Changed.clear();
    const size_t items = m_Starts.size();
    if (items != m_ScratchStarts.size() || items != m_Items.size() || items == 0 ||
        m_Starts[0] != m_ScratchStarts[0] ||
        !std::equal(m_Key.begin(), m_Key.begin() + m_Starts[0], m_Scratch.begin()))
        return false;
    for (size_t i = 0; i < items; ++i) {
        // An item's words end where the next item's begin, or at the end of the key for the last
        // one.
        const size_t oldEnd = i + 1 < items ? size_t(m_Starts[i + 1]) : m_Key.size();
        const size_t newEnd = i + 1 < items ? size_t(m_ScratchStarts[i + 1]) : m_Scratch.size();
        const auto oldBegin = m_Key.begin() + m_Starts[i], newBegin = m_Scratch.begin() + m_ScratchStarts[i];
        // The lengths are compared first because std::equal reads as many new words as there are
        // old ones, and an item's run can grow or shrink.
        if (oldEnd - size_t(m_Starts[i]) == newEnd - size_t(m_ScratchStarts[i]) &&
            std::equal(oldBegin, m_Key.begin() + oldEnd, newBegin))
            continue;
        // Another item in its place: the beams' numbering is another.
        if (*oldBegin != *newBegin || m_Changed.size() == kMostChanged)
            return false;
        m_Changed.push_back(int(i));
    }
    return true;
}

// Redraws only the rectangles around the changed items and replaces the spans within them. It
// answers PATCH_WHOLE while nothing has been drawn yet and a rebuild is the better way. Bounds
// already updated by then do no harm, since Rebuild fills those lists again.
CPlanLayer::ePatch CPlanLayer::Patch(CPlanView& view)
{
    QRegion dirty;
    const QRect all = m_Window;
    for (int i : m_Changed) {
        CFixtureItem* item = ItemAt(view, size_t(i));
        SItem& placed = m_Items[size_t(i)];
        QRect bound;
        if (!placed.bounded || !view.ItemViewRect(item, bound))
            return PATCH_WHOLE;
        // Its beams keep their numbers only while it is live as it was, with as many beams.
        const bool live = item->IsDrawnLive();
        if (live != (placed.live >= 0) || (live && m_Live[size_t(placed.live)].beamCount != item->LiveBeamCount()))
            return PATCH_WHOLE;
        // Both places count: the old one to remove the item where it was, the new one to draw it
        // where it is.
        dirty += placed.bound & all;
        dirty += bound & all;
        placed.bound = bound;
        if (live)
            m_Live[size_t(placed.live)].bound = bound;
    }
    qint64 pixels = 0;
    for (const QRect& r : dirty)
        pixels += qint64(r.width()) * r.height();
    // A picture of 1000 by 1000 is patched up to 250,000 pixels; beyond that it is rebuilt.
    if (pixels * kMostPatchedShare > Area(all))
        return PATCH_WHOLE;
    // The redraw needs an alpha channel, both to clear its rectangles to transparent and to let
    // TakeSpans see whether they came out opaque.
    const bool wasOpaque = m_Image.format() == QImage::Format_RGB32;
    if (wasOpaque)
        m_Image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    // The second drawing's pixels are read within the rectangles alone: the rest of it is
    // never written (nor, being fresh memory, touched).
    QImage second(m_Image.size(), QImage::Format_ARGB32_Premultiplied);
    second.setDotsPerMeterX(m_Image.dotsPerMeterX());
    second.setDotsPerMeterY(m_Image.dotsPerMeterY());
    std::vector<SSpan> fresh;
    bool opaque = true;
    const int beams = int(m_Beams.size());
    for (const QRect& r : dirty) {
        Render(view, false, r, m_Image);
        Render(view, true, r, second);
        // The rectangles are in view coordinates while the spans count from the picture's corner,
        // hence the shift.
        if (!TakeSpans(m_Image, second, r.translated(-all.topLeft()), beams, fresh, opaque)) {
            m_Image = QImage();
            return PATCH_FAILED;
        }
    }
    // Each rectangle was scanned by itself, so rows of neighbouring rectangles are not yet in
    // order. MergeSpans needs them by row and then from left to right.
    std::sort(fresh.begin(), fresh.end(),
              [](const SSpan& a, const SSpan& b) { return a.y < b.y || (a.y == b.y && a.x0 < b.x0); });
    // Their pixels hold the keys now: written again at this paint.
    for (const SSpan& span : fresh)
        m_Beams[size_t(span.beam)].written = 0;
    MergeSpans(dirty.translated(-all.topLeft()), fresh);
    // A picture that was not opaque stays as it is, because its pixels outside the rectangles were
    // not looked at again.
    if (wasOpaque && opaque)
        m_Image.reinterpretAsFormat(QImage::Format_RGB32);
    return PATCH_DONE;
}

// Cuts the redrawn rectangles out of the old spans and weaves in the fresh ones, keeping the order
// by row and column. Both lists must come in that order already, since each is walked only once.
void CPlanLayer::MergeSpans(const QRegion& dirty, std::vector<SSpan>& fresh)
{
    // The region's rectangles come in bands, top to bottom, each band's left to right and
    // all of one band as high: a row's rectangles are one run of them.
    const QRect* rects = dirty.begin();
    const QRect* end = dirty.end();
    const QRect* band = rects;
    auto next = fresh.begin();
    m_SpanScratch.clear();
    // Writes the fresh spans that lie ahead of the piece first, then the piece itself.
    auto put = [&](const SSpan& piece) {
        while (next != fresh.end() && (next->y < piece.y || (next->y == piece.y && next->x0 < piece.x0)))
            m_SpanScratch.push_back(*next++);
        m_SpanScratch.push_back(piece);
    };
    for (const SSpan& span : m_Spans) {
        // Spans come row by row, so a rectangle that ends above this row is done with for the
        // later ones too.
        while (band != end && band->bottom() < span.y)
            ++band;
        int x = span.x0;
        for (const QRect* r = band; r != end && r->top() <= span.y && r->top() == band->top(); ++r) {
            if (r->right() < x)
                continue;
            if (r->left() >= span.x1)
                break;
            if (r->left() > x)
                put({span.beam, span.y, x, r->left()});
            // Goes on just after the rectangle. A span from 10 to 30 cut by one covering 15 to 19
            // leaves 10 to 15 and 20 to 30, the ends not included.
            x = r->right() + 1;
        }
        if (x < span.x1)
            put({span.beam, span.y, x, span.x1});
    }
    m_SpanScratch.insert(m_SpanScratch.end(), next, fresh.end());
    // Swapping keeps the storage of both lists for the next patch.
    m_Spans.swap(m_SpanScratch);
}

// Tells whether the live items can be drawn again over the first picture without covering anything
// painted after them. One item with an unknown extent is enough for a no.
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
        known = known && item->PaintExtent(view.m_fZoom, &view, extent);
        // m_Live was filled in this same order, so a single step forward per match pairs the two
        // lists.
        const bool live = next != m_Live.end() && next->item == item;
        if (live)
            ++next;
        // PaintExtent leaves a margin of 2 pixels, of which one is taken back here. The position
        // in `placed` is kept because the sort below loses the drawing order.
        placed.push_back({QRectF(extent.adjusted(1, 1, -1, -1)).translated(origin).toAlignedRect(),
                          int(placed.size()), live});
    });
    if (!known)
        return false;
    std::sort(placed.begin(), placed.end(),
              [](const SPlaced& a, const SPlaced& b) { return a.bound.left() < b.bound.left(); });
    for (size_t i = 0; i < placed.size(); ++i) {
        // With the items sorted by left edge, the search stops at the first one starting beyond
        // this one's right edge, which spares most comparisons on a spread-out plan.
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

// Moves the painter to the items' origin, so the background has to be painted before this.
// Smoothing is off because blended edge pixels would match no key.
void CPlanLayer::BeginItems(const CPlanView& view, QPainter& painter)
{
    painter.translate(view.ItemsOrigin());
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Draws a live item with key colours in place of its live ones. The buffer is the one Paint uses
// for colours, which Paint fills again before it reads them.
void CPlanLayer::DrawKeyed(const CPlanView& view, const SLive& live, bool bSecond, QPainter& painter)
{
    // m_Fills holds the most beams of any live item.
    for (int b = 0; b < live.beamCount; ++b)
        m_Fills[size_t(b)] = KeyColor(live.firstBeam + b, bSecond);
    live.item->DrawLiveFills(&painter, view.m_fZoom, m_Fills.data());
}

void CPlanLayer::DrawLive(const CPlanView& view, bool bSecond, QPainter& painter)
{
    for (const SLive& one : m_Live)
        if (!one.bounded || one.bound.intersects(m_Window))
            DrawKeyed(view, one, bSecond, painter);
}

void CPlanLayer::Render(CPlanView& view, bool bSecond, QImage& image)
{
    image = QImage(m_Window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Text takes its size from the device's resolution: the widget's.
    image.setDotsPerMeterX(qRound(view.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(view.logicalDpiY() / 0.0254));
    QPainter painter(&image);
    painter.translate(-m_Window.topLeft());
    DrawAll(view, bSecond, &m_Window, painter);
}

// Redraws one rectangle, given in view coordinates, inside an existing image; the clip keeps the
// pixels around it as they are.
void CPlanLayer::Render(CPlanView& view, bool bSecond, const QRect& clip, QImage& image)
{
    QPainter painter(&image);
    painter.translate(-m_Window.topLeft());
    painter.setClipRect(clip);
    // Source mode really replaces the pixels with transparent ones; drawing transparent over them
    // in the normal mode would leave the old content.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(clip, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawAll(view, bSecond, &clip, painter);
}

void CPlanLayer::DrawAll(CPlanView& view, bool bSecond, const QRect* clip, QPainter& painter)
{
    // What a painter opened on the widget starts with.
    painter.setFont(view.font());
    painter.setPen(QPen(view.palette().brush(view.foregroundRole()), 1));
    view.PaintBackground(&painter);
    BeginItems(view, painter);
    size_t i = 0;
    ForItems(view, [&](CFixtureItem* item) {
        // The index moves on before the item may be skipped, keeping m_Items in step with the
        // items.
        const SItem& placed = m_Items[i++];
        if (clip && placed.bounded && !placed.bound.intersects(*clip))
            return;
        if (placed.live >= 0)
            DrawKeyed(view, m_Live[size_t(placed.live)], bSecond, painter);
        else
            item->Draw(&painter, view.m_fZoom);
    });
}

// Compares the two drawings within `area` and adds a span for each run of pixels of one beam.
// Equal pixels belong to the still picture. It returns false at the first differing pixel that is
// not an exact key pair, which leaves `spans` partly filled.
bool CPlanLayer::TakeSpans(const QImage& first, const QImage& second, const QRect& area, int beams,
                           std::vector<SSpan>& spans, bool& opaque)
{
    const int width = area.width();
    quint32 alpha = 0xFF000000u;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(first.constScanLine(y)) + area.left();
        const QRgb* b = reinterpret_cast<const QRgb*>(second.constScanLine(y)) + area.left();
        // A pixel that is not fully opaque clears bits in the common alpha, so one is enough to
        // show.
        for (int x = 0; x < width; ++x)
            alpha &= a[x];
        if (std::memcmp(a, b, size_t(width) * sizeof(QRgb)) == 0)
            continue;
        for (int i = 0; i < width; ++i) {
            const int x = area.left() + i;
            if (a[i] == b[i])
                continue;
            const int beam = int(a[i] & 0x7FFFFFu) - 1;
            // Both colours must be the beam's exact keys: beam 4 needs 0xFF000005 in the first
            // drawing and 0xFF800005 in the second. A blended pixel fails here.
            if (beam < 0 || beam >= beams || a[i] != KeyColor(beam, false) || b[i] != KeyColor(beam, true))
                return false;
            // Lengthens the last span while beam and row stay the same and no pixel is missed.
            // Pixels 7, 8 and 9 make one span from 7 to 10, the end not included.
            if (!spans.empty() && spans.back().beam == beam && spans.back().y == y && spans.back().x1 == x)
                ++spans.back().x1;
            else
                spans.push_back({beam, y, x, x + 1});
        }
    }
    // Combined with the value passed in, so over several rectangles the answer is yes only if all
    // were opaque.
    opaque = opaque && alpha == 0xFF000000u;
    return true;
}
