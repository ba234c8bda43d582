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
// say what changed.
//
// A change after a settled state is kept as a picture at once; while changes follow each
// other from paint to paint (a drag) the plan is drawn directly, so that a drag costs no
// more than it did.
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
    // them: a painter that scales or sits between pixels, a plan too large to keep, or a
    // picture whose fills could not be told apart.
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

    // Everything the picture depends on but the live colours.
    static void Describe(const CPlanView& view, std::vector<quint64>& key);
    static void DescribeFixture(const CFixture* fixture, int drawType, const CFixtureProfile* profile,
                                std::vector<quint64>& key);
    bool Rebuild(CPlanView& view);
    // The background and items as the view draws them, each live beam k filled with
    // KeyColor(k, bSecond).
    void Render(CPlanView& view, const std::vector<SLive>& live, bool bSecond, QImage& image);
    // The painter's state for the items, as the view's own paint sets it.
    static void BeginItems(const CPlanView& view, QPainter& painter);
    // One live item with its beams filled in their keys.
    void DrawKeyed(const CPlanView& view, const SLive& live, bool bSecond, QPainter& painter);
    // Only the live items, over what `painter` holds.
    void DrawLive(const CPlanView& view, const std::vector<SLive>& live, bool bSecond, QPainter& painter);
    // No item drawn after a live one covers any of its pixels, and every item's pixels
    // are known.
    bool Apart(const CPlanView& view) const;
    static QRgb KeyColor(int beam, bool bSecond);
    // Learns the beams' spans from the two renderings; false where a pixel differs but
    // shows no key.
    bool TakeSpans(const QImage& first, const QImage& second, int beams);
    // Writes the fills of the beams whose wanted colour is not the written one.
    void WriteFills();

    std::vector<quint64> m_Key;
    std::vector<quint64> m_Scratch;
    bool m_bBuilt = false;     // for m_Key
    bool m_bChanging = false;  // the last paint found another state
    bool m_bReady = false;  // the picture serves m_Key
    QImage m_Image;
    std::vector<SLive> m_Live;
    std::vector<SBeam> m_Beams;
    std::vector<SSpan> m_Spans;
    std::vector<QRgb> m_Fills;  // one live item's fills or keys, kept for its storage
};

#endif
