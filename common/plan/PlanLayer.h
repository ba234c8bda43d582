#ifndef PLANLAYER_H
#define PLANLAYER_H

#include <QImage>
#include <QRect>
#include <QRgb>

#include <vector>

class CFixture;
class CFixtureItem;
class CFixtureProfile;
class CPlanView;
class QPainter;
class QRegion;

// The plan's background and items (fixtures' symbols and matrices) kept as one picture,
// so that a live repaint copies it and writes the live beams' fills into it rather than
// drawing every symbol again. The picture is drawn again, by the items' own drawing, only
// when something else than the live colours changed: zoom, crop, size, background, skin,
// selection, or an item's place, profile, angle, draw type, label or name. Each paint
// compares the view's state with the one the picture was drawn in, so no caller has to
// say what changed. A plan too large to keep whole (a high zoom in a scroll area) is kept
// for the part its parents show, drawn again when that part moves.
//
// A change after a settled state is kept as a picture at once; while changes follow each
// other from paint to paint (a drag) the plan is drawn directly, so that a drag costs no
// more than it did. Where only a few items changed (a click selecting one), and each keeps
// its place in the beams' numbering, only their rectangles, before and after, are drawn
// again: a click then costs about what a live repaint does.
//
// Which pixels show a beam's fill is learnt by drawing the picture twice, every live beam
// filled in two colours of its own: the pixels that differ are the fill's where nothing
// covers it (where nothing is drawn over the live symbols, the second time draws only
// them). Anything else there (a symbol drawn over a fill with blended edges) makes the
// layer stand down until the state changes, and the view draws as it always did.
class CPlanLayer
{
public:
    // Paints the view's background and items into `painter` within `exposed`
    // (null: everywhere); false, painting nothing, where the layer cannot stand in for
    // them: a painter that scales or sits between pixels, a plan too large to keep whose
    // shown part is too (or holds not all of `exposed`), or a picture whose fills could not
    // be told apart.
    bool Paint(CPlanView& view, QPainter* pPainter, const QRegion* exposed);

private:
    struct SBeam
    {
        QRgb written = 0;  // 0: the drawing colour, not yet a live one
        QRgb wanted = 0;
    };
    struct SLive
    {
        CFixtureItem* item = nullptr;
        int firstBeam = 0;
        int beamCount = 0;
        bool bounded = false;  // else it may reach any exposed part
        QRect bound;           // view pixels
    };
    // Each fill's pixels, row by row through the picture: a repaint writes them in the
    // order memory holds them.
    struct SSpan
    {
        int beam = 0;
        int y = 0, x0 = 0, x1 = 0;  // [x0, x1) on row y
    };
    // Every item as the picture was drawn, in the plan's order.
    struct SItem
    {
        bool bounded = false;  // else it may reach any pixel
        QRect bound;           // view pixels
        int live = -1;         // in m_Live
    };
    enum ePatch { PATCH_DONE, PATCH_WHOLE, PATCH_FAILED };

    // Everything the picture depends on but the live colours.
    // `starts`: where each item's part of the key begins.
    static void Describe(const CPlanView& view, const QRect& window, std::vector<quint64>& key,
                         std::vector<int>& starts);
    // The view pixels to keep: the whole view, or for one too large to keep whole, the part
    // its parents show where that holds what is exposed; false where none serves.
    static bool Window(const CPlanView& view, const QRegion* exposed, QRect& window);
    static void DescribeFixture(const CFixture* fixture, int drawType, const CFixtureProfile* profile,
                                std::vector<quint64>& key);
    bool Rebuild(CPlanView& view);
    // Finds the items whose part of the key differs from the picture's (m_Changed); false
    // when more than the items changed or too many did.
    bool FindChanged();
    // Draws the changed items' rectangles again, before and after, and learns their spans
    // again; PATCH_WHOLE where the whole picture has to be drawn instead.
    ePatch Patch(CPlanView& view);
    // The background and items as the view draws them within m_Window, each live beam k
    // filled with KeyColor(k, bSecond).
    void Render(CPlanView& view, bool bSecond, QImage& image);
    // The same over `image` within `clip` alone (view pixels): the items that reach it.
    void Render(CPlanView& view, bool bSecond, const QRect& clip, QImage& image);
    void DrawAll(CPlanView& view, bool bSecond, const QRect* clip, QPainter& painter);
    // The painter's state for the items, as the view's own paint sets it.
    static void BeginItems(const CPlanView& view, QPainter& painter);
    // One live item with its beams filled in their keys.
    void DrawKeyed(const CPlanView& view, const SLive& live, bool bSecond, QPainter& painter);
    // Only the live items (m_Live), over what `painter` holds.
    void DrawLive(const CPlanView& view, bool bSecond, QPainter& painter);
    // No item drawn after a live one covers any of its pixels, and every item's pixels
    // are known.
    bool Apart(const CPlanView& view) const;
    static QRgb KeyColor(int beam, bool bSecond);
    // Learns the beams' spans within `area` from the two renderings into `spans`; false
    // where a pixel differs but shows no key. `opaque` is cleared by a pixel not opaque.
    static bool TakeSpans(const QImage& first, const QImage& second, const QRect& area, int beams,
                          std::vector<SSpan>& spans, bool& opaque);
    // m_Spans without the parts within `dirty`, merged with `fresh` (row by row order).
    void MergeSpans(const QRegion& dirty, std::vector<SSpan>& fresh);
    // Every beam not yet written, the picture copied where opaque.
    void TakeBeams(int beams, bool opaque);
    // Writes the fills of the beams whose wanted colour is not the written one.
    void WriteFills();

    std::vector<quint64> m_Key;
    std::vector<quint64> m_Scratch;
    std::vector<int> m_Starts;
    std::vector<int> m_ScratchStarts;
    std::vector<int> m_Changed;
    bool m_bPatch = false;  // the picture served the key before the last change
    bool m_bBuilt = false;     // for m_Key
    bool m_bChanging = false;  // the last paint found another state
    bool m_bReady = false;  // the picture serves m_Key
    QImage m_Image;
    QRect m_Window;  // the view pixels m_Image holds
    std::vector<SLive> m_Live;
    std::vector<SBeam> m_Beams;
    std::vector<SSpan> m_Spans;
    std::vector<SSpan> m_SpanScratch;
    std::vector<SItem> m_Items;
    std::vector<QRgb> m_Fills;  // one live item's fills or keys, kept for its storage
};

#endif
