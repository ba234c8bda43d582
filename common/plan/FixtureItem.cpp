/*
 * Draws a fixture's symbol through its CFixturePainter and keeps the selection in the fixture's
 * beam flags, with m_bSelected as the item's summary of them. Hit tests scale the painter's beam
 * rectangles by the item zoom and change the flags of the beams hit. For live drawing,
 * TakeLiveChange reads the beam colours into a packed list and remembers them as shown. Later
 * paints are compared with that list, and a paint that differs marks the item unsure, which makes
 * the next TakeLiveChange report a change.
 */
#include "plan/FixtureItem.h"

#include <QPainter>

#include <algorithm>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/SelectedBeam.h"
#include "frame/OBOem.h"

namespace {

// A packed live beam: lit (its colour in the low bits), and framed as selected.
constexpr QRgb kLiveLit = 0x1000000u;
constexpr QRgb kLiveSelected = 0x2000000u;

// Truncates toward zero: 25 at zoom 0.5 gives 12, and -25 gives -12.
int Scaled(int v, float fZoom)
{
    return int(float(v) * fZoom);
}
}

// Init clears m_bSelected, so Orbena's selection is taken from the fixture after it. A fixture
// without a profile is shown as a rectangle.
CFixtureItem::CFixtureItem(CFixture* pFixture, bool bMatrix)
{
    Init(pFixture->profile ? pFixture->profile->shape : SHAPE_RECT, pFixture->id, pFixture->angle,
         pFixture->profile, bMatrix);
    SetFixture(pFixture);
    if (IsOrbena())
        m_bSelected = pFixture->selectedBeam.IsSelected();
}

CFixtureItem::CFixtureItem(CFixtureProfile* pProfile, bool bMatrix)
{
    Init(pProfile ? pProfile->shape : SHAPE_RECT, 0, 0, pProfile, bMatrix);
}

CFixtureItem::CFixtureItem(obShapeType shape, int nNumber, bool bMatrix)
{
    Init(shape, nNumber, 0, nullptr, bMatrix);
}

void CFixtureItem::Init(obShapeType shape, int nNumber, int nAngle, CFixtureProfile* pProfile, bool bMatrix)
{
    m_bMatrix = bMatrix;
    m_bSelected = false;
    m_fZoom = 1.0f;
    m_iDrawType = FIXT_DRAW_SHAPE;
    m_Painter.Init(shape, nNumber, pProfile, nAngle, 20, 20);
    TakeSymbolRect(m_Painter.rect.topLeft());
    // Other beams: what the item read stands no more.
    CountPlanChange();
}

void CFixtureItem::SetFixture(CFixture* pFixture)
{
    m_pFixture = pFixture;
    m_Painter.fixture = pFixture;
    CountPlanChange();
}

void CFixtureItem::MarkLiveUnsure()
{
    // The change is counted only on the step from sure to unsure, so repeated plain paints do not
    // count again until TakeLiveChange has cleared the flag.
    if (m_bLiveUnsure)
        return;
    m_bLiveUnsure = true;
    CountPlanChange();
}

CPlanPlacement* CFixtureItem::OwnPlacement() const
{
    return m_pFixture;
}

float CFixtureItem::GetPlanZoom() const
{
    // An item without a fixture has no placement to ask, so it uses its own field under Orbena
    // too. GetPlanDrawType and SetPlanDrawType fall back in the same way.
    if (IsOrbena())
        if (const CPlanPlacement* placement = OwnPlacement())
            return placement->zoom;
    return m_fZoom;
}

int CFixtureItem::GetPlanDrawType() const
{
    if (IsOrbena())
        if (const CPlanPlacement* placement = OwnPlacement())
            return placement->drawType;
    return m_iDrawType;
}

void CFixtureItem::SetPlanDrawType(int nDrawType)
{
    if (IsOrbena())
        if (CPlanPlacement* placement = OwnPlacement()) {
            placement->drawType = DrawTypeOf(nDrawType);
            return;
        }
    m_iDrawType = nDrawType;
}

void CFixtureItem::UpdateRect(const QRect& rect)
{
    m_Rect = rect;
    m_iWidth = m_Rect.width();
    m_iHeight = m_Rect.height();
}

void CFixtureItem::TakeSymbolRect(const QPoint& corner)
{
    // Takes the painter's size but puts its top left on `corner`: a painter rectangle at (5, 5)
    // with the corner (100, 40) is moved by (95, 35).
    UpdateRect(m_Painter.rect.translated(corner - m_Painter.rect.topLeft()));
}

void CFixtureItem::UpdateProfile(CFixtureProfile* pProfile, int nAngle)
{
    // The corner is saved first because m_Rect is then rebuilt from the painter's new rectangle;
    // the symbol keeps its place on the plan while its size may change.
    const QPoint corner = m_Rect.topLeft();
    m_Painter.UpdateProfile(pProfile, nAngle);
    TakeSymbolRect(corner);
    CountPlanChange();
}

void CFixtureItem::UpdateAngle(int nAngle)
{
    const QPoint corner = m_Rect.topLeft();
    m_Painter.UpdateAngle(nAngle);
    TakeSymbolRect(corner);
}

// With left 3, width 5, zoom 1.5 and origin x 10, the left edge is 4 + 10 = 14 and the width 7, so
// the right edge is 20. The -1 is there because QRect's right and bottom are the last pixels
// inside.
QRect CFixtureItem::PlanRect(const QRect& rc, float fZoom, const QPoint& origin)
{
    const int left = Scaled(rc.left(), fZoom) + origin.x();
    const int top = Scaled(rc.top(), fZoom) + origin.y();
    const int right = left + Scaled(rc.width(), fZoom) - 1;
    const int bottom = top + Scaled(rc.height(), fZoom) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool CFixtureItem::PaintToolContains(const QPoint& pt, int& nBeam) const
{
    // Stays -1 on a miss. Where beam rectangles overlap, the lowest index wins.
    nBeam = -1;
    for (int j = 0; j < m_Painter.beamRects.size(); ++j) {
        if (m_Painter.beamRects.at(j).translated(m_Rect.topLeft()).contains(pt)) {
            nBeam = j;
            return true;
        }
    }
    return false;
}

void CFixtureItem::ResetSelection()
{
    if (m_pFixture)
        m_pFixture->selectedBeam.ResetSelection();
    m_bSelected = false;
}

void CFixtureItem::SelectAll()
{
    if (m_pFixture)
        m_pFixture->selectedBeam.SelectAll();
    m_bSelected = true;
}

// Unlike ResetSelection and SelectAll, which still set the item's own state, this does nothing
// without a fixture.
void CFixtureItem::InvertSelection()
{
    if (!m_pFixture)
        return;
    m_pFixture->selectedBeam.InvertSelection();
    m_bSelected = m_pFixture->selectedBeam.IsSelected();
}

// The returned value lets the alternation run on into the next item: three beams started with true
// become on, off, on, and false is returned. Without a fixture the value passes through unchanged.
bool CFixtureItem::Select12(bool bValue)
{
    if (!m_pFixture)
        return bValue;
    CSelectedBeam& sel = m_pFixture->selectedBeam;
    for (int i = 0; i < sel.Count(); ++i) {
        sel.SetBeam(i, bValue);
        bValue = !bValue;
    }
    m_bSelected = m_pFixture->selectedBeam.IsSelected();
    return bValue;
}

bool CFixtureItem::SelectBeam(CFixture* pFixture, int nBeam)
{
    // The result tells whether the item shows this fixture, not whether a beam was selected: an
    // index out of range selects nothing and still returns true.
    if (!pFixture || pFixture != m_pFixture)
        return false;
    CSelectedBeam& sel = m_pFixture->selectedBeam;
    if (nBeam < 0 || nBeam >= sel.Count())
        return true;
    sel.SetBeam(nBeam, true);
    m_bSelected = true;
    return true;
}

void CFixtureItem::SelectBeams(const CSelectedBeam& mask)
{
    if (!m_pFixture)
        return;
    CSelectedBeam& sel = m_pFixture->selectedBeam;
    // The mask may come from a fixture with another number of beams; only the beams both have are
    // touched. Beams outside the mask keep their state, so this adds to the selection.
    const int n = std::min(mask.Count(), sel.Count());
    for (int i = 0; i < n; ++i) {
        if (mask.IsBeamSelected(i)) {
            sel.SetBeam(i, true);
            m_bSelected = true;
        }
    }
}

void CFixtureItem::DeSelectBeams(const CSelectedBeam& mask)
{
    if (!m_pFixture)
        return;
    CSelectedBeam& sel = m_pFixture->selectedBeam;
    const int n = std::min(mask.Count(), sel.Count());
    bool bAny = false;
    for (int i = 0; i < n; ++i) {
        if (mask.IsBeamSelected(i)) {
            sel.SetBeam(i, false);
            bAny = true;
        }
    }
    // Other beams may still be selected, so the state is asked of the fixture and not simply
    // cleared.
    if (bAny)
        m_bSelected = m_pFixture->selectedBeam.IsSelected();
}

// m_Rect keeps its corner at every angle, and the covered area is shifted from it. At 180 a 40 ×
// 20 rectangle moves by (-20, 0), while a 20 × 20 one does not move at any angle. Angles other
// than 90, 180 and 270 leave the rectangle as it is.
QRect CFixtureItem::GetRect() const
{
    if (!m_pFixture)
        return m_Rect;
    const int w = m_Rect.width(), h = m_Rect.height();
    switch (m_pFixture->angle) {
    case 90: return m_Rect.translated(0, -(h - 1) + 19);
    case 180: return m_Rect.translated(-(w - 1) + 19, -(h - 1) + 19);
    case 270: return m_Rect.translated(-(w - 1) + 19, 0);
    default: return m_Rect;
    }
}

void CFixtureItem::SetShapeFills(const QList<bool>& flags)
{
    const QColor selected = PlanSkinColor(PLAN_SKIN_BEAM_SELECTED);
    const QColor clear = PlanSkinColor(PLAN_SKIN_BEAM_CLEAR);
    // A beam beyond the end of `flags` is filled as clear.
    for (int j = 0; j < m_Painter.colors.size(); ++j)
        m_Painter.colors[j] = flags.value(j, false) ? selected : clear;
}

void CFixtureItem::DrawShapeView(QPainter* pPainter, const QPoint& pos, float fZoom, float fItemZoom,
                                 const QList<bool>& flags)
{
    SetShapeFills(flags);
    m_Painter.Draw(pPainter, pos, fZoom, fItemZoom);
}

void CFixtureItem::Draw(QPainter* pPainter, float fZoom)
{
    if (!m_pFixture) {
        DrawIndex(pPainter, fZoom);
        return;
    }
    const QList<bool>& flags = m_pFixture->selectedBeam.Beams();
    const QPoint pos = m_Rect.topLeft();
    const float fItemZoom = GetPlanZoom();
    const int nDrawType = GetPlanDrawType();
    switch (nDrawType) {
    case FIXT_DRAW_LIVE:
    case FIXT_DRAW_LIVE_FULL:
        m_Painter.DrawLive(pPainter, pos, fZoom, fItemZoom, flags, nDrawType == FIXT_DRAW_LIVE_FULL);
        // The paint may have met newer levels than the last refresh read; if its colours differ
        // from the remembered ones, the item becomes unsure.
        CheckDrawnLive(0);
        return;
    case FIXT_DRAW_PICTURE:
        if (m_pFixture->defaultPicture)
            m_Painter.DrawPicture(pPainter, pos, fZoom, fItemZoom, flags);
        else
            m_Painter.DrawPicture(pPainter, pos, fZoom, fItemZoom, m_pFixture->picture, flags);
        break;
    default:
        DrawShapeView(pPainter, pos, fZoom, fItemZoom, flags);
        break;
    }
    // Picture and shape painting do not show the live colours, so the remembered ones no longer
    // describe the screen. The live cases return before this.
    MarkLiveUnsure();
}

void CFixtureItem::DrawIndex(QPainter* pPainter, float fZoom)
{
    static const QList<bool> none;
    // Even an item whose draw type is live is painted as a plain shape here, so its remembered
    // colours do not hold.
    MarkLiveUnsure();
    DrawShapeView(pPainter, m_Rect.topLeft(), fZoom, GetPlanZoom(),
                  m_pFixture ? m_pFixture->selectedBeam.Beams() : none);
}

int CFixtureItem::LiveBeamCount() const
{
    return m_Painter.paths.size();
}

void CFixtureItem::SetPainterFills(const QRgb* fills)
{
    // Stops at the shortest of the three lists, so `fills` needs no more entries than
    // LiveBeamCount() gives here.
    for (int i = 0; i < m_Painter.paths.size() && i < m_Painter.colors.size() && i < m_Painter.beamOn.size(); ++i) {
        m_Painter.colors[i] = QColor::fromRgb(fills[i]);
        m_Painter.beamOn[i] = true;
    }
}

void CFixtureItem::TakePainterFills(QRgb* fills) const
{
    // An unlit beam is filled black.
    for (int i = 0; i < m_Painter.paths.size(); ++i)
        fills[i] = m_Painter.beamOn.value(i) ? m_Painter.colors.value(i, Qt::black).rgb() : qRgb(0, 0, 0);
}

// The item must have a fixture, since its beam flags are read directly. The painter's colours and
// lit flags are overwritten and stay so until something computes them again.
void CFixtureItem::DrawLiveFills(QPainter* pPainter, float fZoom, const QRgb* fills)
{
    SetPainterFills(fills);
    // What the screen shows of the item stays as it was: these fills never reach it.
    m_Painter.DrawLiveColors(pPainter, m_Rect.topLeft(), fZoom, GetPlanZoom(), m_pFixture->selectedBeam.Beams());
}

void CFixtureItem::TakeDrawnLive(QRgb* fills)
{
    m_Painter.ComputeLive(GetPlanDrawType() == FIXT_DRAW_LIVE_FULL);
    // Compares before the fills are handed out. Colours other than the remembered ones leave the
    // item unsure, so the next TakeLiveChange returns true.
    CheckDrawnLive(0);
    TakePainterFills(fills);
}

bool CFixtureItem::IsDrawnLive() const
{
    if (!m_pFixture)
        return false;
    const int nDrawType = GetPlanDrawType();
    return nDrawType == FIXT_DRAW_LIVE || nDrawType == FIXT_DRAW_LIVE_FULL;
}

bool CFixtureItem::TakeLiveChange()
{
    // clear() keeps the storage, so the repeated readings can reuse it.
    m_LiveRead.clear();
    ReadLiveColors(m_LiveRead);
    // What LiveReadStands compares against; the storage is kept from one reading to the next.
    m_LiveSources.clear();
    for (int k = 0; k < LiveSourceCount(); ++k) {
        const CFixture* f = LiveSource(k);
        m_LiveSources.push_back(f ? SLiveSource{f, f->profile, f->universe, f->address} : SLiveSource{nullptr, nullptr, 0, 0});
    }
    // The sources, draw type and beam count are recorded even when false is returned: the shown
    // colours then equal this reading, and LiveReadStands can rely on them.
    m_bLiveReadFull = GetPlanDrawType() == FIXT_DRAW_LIVE_FULL;
    m_iLiveReadBeams = m_Painter.nbBeams;
    // Equal colours are not enough while the item is unsure, because the screen may show something
    // else.
    if (!m_bLiveUnsure && m_LiveRead == m_LiveShown)
        return false;
    m_LiveShown.swap(m_LiveRead);
    // The scratch takes the storage the shown colours had, empty the first time: sized now,
    // so the refreshes after the first allocate nothing.
    if (m_LiveRead.capacity() < m_LiveShown.size())
        m_LiveRead.reserve(m_LiveShown.size());
    m_bLiveUnsure = false;
    return true;
}

bool CFixtureItem::LiveReadStands(const std::vector<char>& levelsMoved) const
{
    // After a reading the shown colours are what it read, the beams' frames included.
    const int count = LiveSourceCount(), nb = m_Painter.nbBeams;
    // The size test also guards the loop below, which reads `count` blocks of `nb` entries: 2
    // fixtures of 4 beams need 8 remembered entries.
    if (m_bLiveUnsure || m_bLiveReadFull != (GetPlanDrawType() == FIXT_DRAW_LIVE_FULL) || m_iLiveReadBeams != nb ||
        int(m_LiveSources.size()) != count || size_t(count) * size_t(nb) > m_LiveShown.size())
        return false;
    for (int k = 0; k < count; ++k) {
        const CFixture* f = LiveSource(k);
        const SLiveSource& read = m_LiveSources[size_t(k)];
        // The remembered pointers are only compared, never followed, so they need not still point
        // to living objects.
        if (f != read.fixture)
            return false;
        if (!f)
            continue;
        // Another profile, universe or address makes the fixture read other levels even when none
        // moved. The range tests come before the index into `levelsMoved`, so an unknown universe
        // counts as moved.
        if (f->profile != read.profile || f->universe != read.universe || f->address != read.address ||
            f->universe < 0 || size_t(f->universe) >= levelsMoved.size() || levelsMoved[size_t(f->universe)])
            return false;
        // Source k's beams start at k × nb, in the order ReadLiveColors appended them. Their
        // selection bits are checked because the selection can change without any level moving.
        const QRgb* shown = m_LiveShown.data() + size_t(k) * size_t(nb);
        for (int i = 0; i < nb; ++i)
            if (((shown[i] & kLiveSelected) != 0) != f->selectedBeam.Beams().value(i))
                return false;
    }
    return LiveTailStands(m_LiveShown, size_t(count) * size_t(nb));
}

void CFixtureItem::ReadLiveColors(std::vector<QRgb>& colors)
{
    m_Painter.ComputeLive(GetPlanDrawType() == FIXT_DRAW_LIVE_FULL);
    AppendPainterColors(colors);
}

namespace {
// A beam as the live paint shows it: its colour when lit, and its frame.
QRgb PackedBeam(const CFixturePainter& painter, const CFixture* fixture, int beam)
{
    // The mask removes the alpha byte, where the two flags go. A lit red beam is 0x1FF0000 and a
    // selected one 0x3FF0000; a beam lit in black is 0x1000000 and so differs from an unlit one,
    // 0.
    const QRgb lit = painter.beamOn.value(beam) ? (painter.colors.at(beam).rgb() & 0xFFFFFFu) | kLiveLit : 0u;
    return fixture && fixture->selectedBeam.Beams().value(beam) ? lit | kLiveSelected : lit;
}
}

void CFixtureItem::AppendPainterColors(std::vector<QRgb>& colors) const
{
    for (int i = 0; i < m_Painter.nbBeams; ++i)
        colors.push_back(PackedBeam(m_Painter, m_Painter.fixture, i));
}

void CFixtureItem::CheckDrawnLive(int first)
{
    const int n = m_Painter.nbBeams;
    // Before the first reading nothing is remembered, so a painted beam has no entry to match and
    // the item is left unsure.
    if (first < 0 || first + n > int(m_LiveShown.size())) {
        MarkLiveUnsure();
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (PackedBeam(m_Painter, m_Painter.fixture, i) != m_LiveShown[size_t(first + i)]) {
            MarkLiveUnsure();
            return;
        }
    }
}

void CFixtureItem::CheckDrawnValue(int index, QRgb value)
{
    // An index outside the remembered entries counts as a difference.
    if (index < 0 || index >= int(m_LiveShown.size()) || m_LiveShown[size_t(index)] != value)
        MarkLiveUnsure();
}

// Works in floating point and does not truncate as PlanRect does. Without beams the result is an
// empty rectangle at `pos`.
QRectF CFixtureItem::BeamsExtent(const QPoint& pos, float fItemZoom) const
{
    QRect beams;
    for (const QRect& r : m_Painter.beamRects)
        beams |= r;
    const QRectF r(beams);
    return QRectF(r.left() * fItemZoom + pos.x(), r.top() * fItemZoom + pos.y(), r.width() * fItemZoom,
                  r.height() * fItemZoom);
}

bool CFixtureItem::PaintExtent(float fZoom, const QPaintDevice* device, QRect& extent) const
{
    if (!m_pFixture)
        return false;
    const QPoint pos = m_Rect.topLeft();
    const float fItemZoom = GetPlanZoom();
    // Scales a plan rectangle to scene pixels, rounds it outward and adds two pixels on each side,
    // so the extent errs on the large side. From x 10, width 20 at zoom 1.25 it spans 12.5 to
    // 37.5, which becomes pixels 10 to 39.
    auto scene = [&](const QRectF& r) {
        return QRectF(r.topLeft() * fZoom, r.size() * fZoom).toAlignedRect().adjusted(-2, -2, 2, 2);
    };
    extent = scene(BeamsExtent(pos, fItemZoom));
    // A symbol drawn plain carries its label, any kind its name.
    const bool bLabel = !IsDrawnLive() && GetPlanDrawType() != FIXT_DRAW_PICTURE;
    const QRectF text = m_Painter.TextExtent(fZoom * fItemZoom, bLabel, device);
    if (!text.isEmpty())
        extent |= scene(QRectF(text.left() * fItemZoom + pos.x(), text.top() * fItemZoom + pos.y(),
                               text.width() * fItemZoom, text.height() * fItemZoom));
    return true;
}

bool CFixtureItem::Contains(const QPoint& pt, bool bToggle)
{
    return MarkHitBeams([&](const QRect& rc) { return rc.contains(pt); },
                       [&](CSelectedBeam& sel, int j) {
                           if (bToggle) {
                               sel.ToggleBeam(j);
                           } else {
                               // A plain press on an unselected beam drops the fixture's other
                               // beams first; a press on a selected beam leaves a selection of
                               // several beams as it is.
                               if (!sel.IsBeamSelected(j))
                                   sel.ResetSelection();
                               sel.SetBeam(j, true);
                           }
                       });
}

bool CFixtureItem::Intersects(const QRect& rcBand, bool bToggle)
{
    // Without toggling, a band only adds beams; it clears none of those outside it.
    return MarkHitBeams([&](const QRect& rc) { return rc.intersects(rcBand); },
                       [&](CSelectedBeam& sel, int j) { sel.SetBeam(j, bToggle ? !sel.IsBeamSelected(j) : true); });
}

bool CFixtureItem::MarkHitBeams(const std::function<bool(const QRect&)>& hits,
                               const std::function<void(CSelectedBeam&, int)>& apply)
{
    if (!m_pFixture)
        return false;
    const bool bWasSelected = m_bSelected;
    m_bSelected = false;
    CSelectedBeam& sel = m_pFixture->selectedBeam;
    bool bHit = false;
    // The painter and the fixture may differ in their number of beams; an index must be valid in
    // both.
    const int n = std::min(m_Painter.beamRects.size(), sel.Count());
    const float fItemZoom = GetPlanZoom();
    for (int j = 0; j < n; ++j) {
        // The rectangles are placed at the item zoom only, so the point or band must be in plan
        // coordinates, before the view's zoom.
        if (!hits(PlanRect(m_Painter.beamRects.at(j), fItemZoom, m_Rect.topLeft())))
            continue;
        bHit = true;
        apply(sel, j);
    }
    if (!bHit) {
        m_bSelected = bWasSelected;
        return false;
    }
    // True is returned for a hit even if nothing stays selected: toggling the one selected beam
    // off leaves m_bSelected false.
    m_bSelected = m_pFixture->selectedBeam.IsSelected();
    return true;
}
