#ifndef FIXTUREITEM_H
#define FIXTUREITEM_H

#include <functional>
#include <vector>

#include <QPoint>
#include <QRect>

#include "fixtures/FixturePainter.h"
#include "fixtures/OBTypes.h"
#include "fixtures/PatchValue.h"
#include "fixtures/PlanItem.h"
#include "plan/PlanSkin.h"

class CFixture;
class CPlanPlacement;
class CFixtureProfile;
class CSelectedBeam;
class QPaintDevice;
class QPainter;

// The symbol of one patched fixture on the 2D plan, in plan coordinates (before the view's
// zoom). It draws the fixture in its draw type and turns clicks, bands and selection
// commands into the fixture's beam flags, which are the selection every level editor works
// on. The flags live in the fixture and outlive the item.
//
// Dravik keeps the own zoom and draw type in the item (its window sets them from the shown
// group's slot) and starts every item clear; Orbena keeps them in the fixture's placement,
// which its project file stores, and an item starts with its fixture's selection.
class CFixtureItem : public IPlanItem
{
public:
    CFixtureItem(CFixture* pFixture, bool bMatrix = false);
    // For a fixture being patched: the window sets the fixture afterwards.
    CFixtureItem(CFixtureProfile* pProfile, bool bMatrix = false);
    // A one-beam symbol labelled with `nNumber`, without profile.
    CFixtureItem(obShapeType shape, int nNumber, bool bMatrix = false);
    virtual ~CFixtureItem() = default;
    CFixtureItem(const CFixtureItem&) = delete;
    CFixtureItem& operator=(const CFixtureItem&) = delete;

    void Init(obShapeType shape, int nNumber, int nAngle, CFixtureProfile* pProfile, bool bMatrix);
    // The fixture the item shows, once patched.
    void SetFixture(CFixture* pFixture);
    // The stored rectangle; the width and height follow it.
    void UpdateRect(const QRect& rect);
    void UpdateProfile(CFixtureProfile* pProfile, int nAngle);
    // The beam under a paint tool, at item zoom 1.
    bool PaintToolContains(const QPoint& pt, int& nBeam) const;

    virtual void ResetSelection();
    virtual void SelectAll();
    virtual void InvertSelection();
    // Gives each beam `bValue` and inverts it after each; returns the next beam's value.
    virtual bool Select12(bool bValue);
    virtual bool SelectBeam(CFixture* pFixture, int nBeam);
    virtual void SelectBeams(const CSelectedBeam& mask);
    virtual void DeSelectBeams(const CSelectedBeam& mask);
    // The rectangle the rotated symbol covers.
    virtual QRect GetRect() const;
    virtual void UpdateAngle(int nAngle);
    virtual void Draw(QPainter* pPainter, float fZoom);
    // The shape with its id label, whatever the draw type (while ids are assigned).
    virtual void DrawIndex(QPainter* pPainter, float fZoom);
    virtual bool Contains(const QPoint& pt, bool bToggle);
    virtual bool Intersects(const QRect& rcBand, bool bToggle);

    // IPlanItem: the fixture reads and moves its symbol through these.
    QPoint GetPlanPos() const override { return m_Rect.topLeft(); }
    void SetPlanPos(const QPoint& pos) override { m_Rect.moveTopLeft(pos); }
    float GetPlanZoom() const override;
    int GetPlanDrawType() const override;
    void SetPlanDrawType(int nDrawType) override;

    // A symbol rectangle placed on the plan at `zoom`: each coordinate times the zoom in
    // single precision, truncated, the far edges from the truncated size. Hit tests and
    // matrix cells share it so that what is hit is what is drawn.
    static QRect PlanRect(const QRect& rc, float fZoom, const QPoint& origin);

    // The live refresh: an item drawn live keeps the colours it was last drawn in, and the
    // view repaints it only when the output levels give other colours. Whatever else its
    // colours come from counts its changes (PatchValue.h, SelectedBeam.h), so that a view
    // reads none of its items while the levels and the counts stand.
    // Whether the item follows the output levels (a live draw type).
    bool IsDrawnLive() const;
    // Reads the live colours again; true, remembering them, when they may differ from what
    // the screen shows of the item (then the item wants a repaint).
    bool TakeLiveChange();
    // Whether a reading now would give what TakeLiveChange last read and took as shown: its
    // fixtures are patched and selected as then, the draw type is the same, none of them
    // is on a universe whose levels moved (`levelsMoved[u]` for universe u, any universe
    // outside counted as moved), and no paint left the item unsure of what it shows.
    bool LiveReadStands(const std::vector<char>& levelsMoved) const;
    // The scene pixels (the plan at view zoom `fZoom`) the item's drawing on `device`
    // covers, frames, label and name included; false where it may draw outside any bound it
    // knows.
    virtual bool PaintExtent(float fZoom, const QPaintDevice* device, QRect& extent) const;

    // The cached plan (PlanLayer.h) keeps the rest of a live item's picture and fills its
    // beams itself. The beams it fills (every cell's for a matrix).
    virtual int LiveBeamCount() const;
    // Draws the item as its live paint does, beam i filled with `fills[i]`, into that
    // picture only.
    virtual void DrawLiveFills(QPainter* pPainter, float fZoom, const QRgb* fills);
    // Reads the live colours as a live paint does and takes them as shown: the plan puts
    // them on screen in the same repaint. Beam i's fill goes to `fills[i]`.
    virtual void TakeDrawnLive(QRgb* fills);

    int m_iWidth = 0;
    int m_iHeight = 0;
    CFixture* m_pFixture = nullptr;  // not owned; written through SetFixture
    bool m_bMatrix = false;
    CPlanValue<bool> m_bSelected = false;  // a matrix draws its frame from it
    float m_fZoom = 1.0f;      // Dravik's own zoom (Orbena: the placement's)
    QRect m_Rect;
    QRect m_DragRect;
    CPlanValue<int> m_iDrawType = int(FIXT_DRAW_SHAPE);  // Dravik's draw type (Orbena: the placement's)
    CFixturePainter m_Painter;

private:
    // The beams whose plan rectangle `hits` accepts get `apply`; the item's selected state
    // follows its beams, and stays as it was when no beam is hit.
    bool MarkHitBeams(const std::function<bool(const QRect&)>& hits,
                     const std::function<void(CSelectedBeam&, int)>& apply);

protected:
    // Under Orbena's kind, the placement that holds the zoom and draw type: the fixture's
    // here, the matrix's for a matrix item. Read as a field, never through
    // CPlanPlacement::GetZoom(), which would ask this item back.
    virtual CPlanPlacement* OwnPlacement() const;
    // The selected and clear skin colours as the beams' fills, from `flags`.
    void SetShapeFills(const QList<bool>& flags);
    // The shape with its fills at `pos`, item zoom `fItemZoom`.
    void DrawShapeView(QPainter* pPainter, const QPoint& pos, float fZoom, float fItemZoom,
                       const QList<bool>& flags);
    void TakeSymbolRect(const QPoint& corner);
    // The live colours of every beam the item draws, packed as drawn (0 for a beam off).
    virtual void ReadLiveColors(std::vector<QRgb>& colors);
    // The fixtures ReadLiveColors reads, in its order, each giving the painter's beams.
    virtual int LiveSourceCount() const { return 1; }
    virtual const CFixture* LiveSource(int) const { return m_Painter.fixture; }
    // Whether what ReadLiveColors reads after the fixtures' beams, from shown[at] to the end,
    // is as it stands now.
    virtual bool LiveTailStands(const std::vector<QRgb>& shown, size_t at) const { return at == shown.size(); }
    // Appends the painter's live colours, as its last live paint left them, to `colors`.
    void AppendPainterColors(std::vector<QRgb>& colors) const;
    // After a live paint of beams [first, first + painter's beams): whether they were drawn
    // in the remembered colours; anything else leaves the item unsure of what it shows.
    void CheckDrawnLive(int first);
    // The same for one more remembered entry (what else the live paint shows).
    void CheckDrawnValue(int index, QRgb value);
    // The painter's beams filled with `fills`, lit, as DrawLiveFills draws them.
    void SetPainterFills(const QRgb* fills);
    // The painter's live fills as its last live reading left them (black for a beam off).
    void TakePainterFills(QRgb* fills) const;
    // The plan rectangle the beams cover, the symbol drawn at `pos` at item zoom `fItemZoom`.
    QRectF BeamsExtent(const QPoint& pos, float fItemZoom) const;
    // A beam painted otherwise than in the remembered live colours: the next live refresh
    // reads the item again.
    void MarkLiveUnsure();
    bool m_bLiveUnsure = true;

private:
    // What a fixture's live colours were last read from, besides the levels and selection.
    struct SLiveSource
    {
        const CFixture* fixture;
        const CFixtureProfile* profile;
        int universe;
        int address;
    };

    std::vector<QRgb> m_LiveShown;  // what TakeLiveChange last took
    std::vector<QRgb> m_LiveRead;   // its scratch, kept for its storage
    std::vector<SLiveSource> m_LiveSources;  // what TakeLiveChange last read from
    bool m_bLiveReadFull = false;            // and in which live draw type
    int m_iLiveReadBeams = 0;                // with how many beams a fixture
};

#endif
