#ifndef FADERBACKGROUND_H
#define FADERBACKGROUND_H

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <initializer_list>

#include "widgets/KeptFaceKey.h"

class QPaintEvent;
class QPainter;

// A child of a fader that the fader can draw on its face in its own repaint (the value box,
// the strip, the fader itself).
class IFacePart
{
public:
    // Draws the part with the painter's origin at the part's top left corner, over the face
    // already drawn there.
    virtual void PaintOnFace(QPainter& painter) = 0;
    // false while the part must paint as a widget of its own (a value box while it edits).
    virtual bool OnFace() const { return true; }
    // Whether PaintOnFace covers the whole part opaquely: the face is not drawn under it.
    virtual bool Covers() const { return false; }

protected:
    ~IFacePart() = default;
};

// The face of a channel fader: a gradient corner to corner and a frame one pixel outside its
// value box. Kept as a picture and drawn again only when the size, the colours or the box
// move. While it is kept (opaque), the fader is opaque and draws the children that change
// with the value on it, in its own repaint: Qt paints them not as widgets (their updates are
// off) and a refresh that moves the value repaints the fader's changed parts once, not three
// widgets each with its own paint. Those children repaint through Repaint; a part that must
// paint itself (OnFace false) paints the face under it itself, as an opaque widget.
class CFaderBackground
{
public:
    // `covers`: whether the face covers the whole fader (a fader's own face does), so that
    // the fader is opaque while it is kept.
    explicit CFaderBackground(bool covers = true) : m_bCovers(covers) {}

    // The face, then the parts drawn on it (those SetOpaque was given) that the repaint
    // reaches.
    void Paint(QWidget& fader, const QPaintEvent& event, const QColor& light, const QColor& dark,
               const QColor& frame, const QRect& box);
    // The same for a face of another drawing (a control's own): `draw` paints it over
    // `area` (from the fader's top left; what lies outside it is left to what lies beneath,
    // for a face that does not cover the fader), `key` says what it was drawn for.
    using FaceDrawing = void (*)(QPainter& painter, const QWidget& fader);
    void Paint(QWidget& fader, const QPaintEvent& event, const QRect& area, const SKeptFaceKey& key,
               FaceDrawing draw);
    // Whether the face is kept as an opaque picture (its colours are): only then can the
    // children paint it under them.
    bool IsKept() const { return m_bKept; }
    // The part of the kept face under `child`, a widget of the fader last painted.
    void PaintUnder(QPainter& painter, const QWidget& child) const;
    // Stands for the kept face as PaintUnder would draw it now: another key, another
    // picture. 0 while there is none to draw (not kept, or not drawn at the fader's size).
    qint64 Key() const;
    // While the face is kept, `children` (at most four) are drawn on it and the fader is
    // opaque; a child that paints itself then is an opaque widget. After a change the
    // fader repaints whole, as they then need.
    void SetOpaque(QWidget& fader, std::initializer_list<QWidget*> children);
    // Whether the fader draws `part` on its face now.
    static bool OnFace(const QWidget& part);
    // Whether `part` paints the face under itself when it paints: opaque, or drawn on the
    // face (a rendering of the part alone).
    static bool PaintsUnder(const QWidget& part)
    {
        return part.testAttribute(Qt::WA_OpaquePaintEvent) || OnFace(part);
    }
    // The repaint of `part`: its place on the fader while the fader draws it, the part as a
    // widget otherwise (as well without a face).
    static void Repaint(QWidget& part);
    // With a face, the place of a part drawn on it joins the places asked for since the
    // fader last painted wherever nothing but the face and its parts lies between them: a
    // value that moves the box and the slider repaints one rectangle, not two each with its
    // own clip.
    static void Repaint(QWidget& part, const CFaderBackground* face);
    // After `part` handled `event`: what Qt repaints on its own (the part under the pointer,
    // the focus, the look) the fader repaints while it draws the part.
    static void Follow(QWidget& part, const QEvent& event);
    // After the part's OnFace changed: drawn on the face again (the caller repaints it), or
    // as a widget of its own (which repaints it).
    void Place(QWidget& part) const;

private:
    static void Draw(QPainter& painter, const QRect& area, const QColor& light, const QColor& dark,
                     const QColor& frame, const QRect& box);
    // The picture to draw anew for `key` over `area`, null while the one kept is it.
    QPixmap* Stale(const QRect& area, const SKeptFaceKey& key);
    // From the kept picture, what the repaint reaches: the face and the parts on it.
    void PaintKept(QWidget& fader, QPainter& painter, const QPaintEvent& event);
    // Whether the picture was drawn at the fader's size (the fader's own face covers it).
    bool Drawn() const { return !m_picture.isNull() && m_key.size == m_pFader->size(); }
    // Whether the fader is opaque: its face kept and covering it.
    bool Opaque() const { return m_bKept && m_bCovers; }
    // Whether the fader would draw `part` on its face.
    bool Draws(const QWidget& part, const IFacePart* face) const;
    // Draws on the face or lets paint itself (opaque over a kept face); true when that
    // changed.
    static bool SetOnFace(QWidget& part, bool onFace, bool kept);

    // Whether `place` on the fader holds no child but the parts.
    bool OnlyParts(const QRect& place) const;

    QPixmap m_picture;
    QRect m_area;   // the fader's part the picture covers
    mutable QRect m_pending;   // the parts' places joined since the last paint
    const QWidget* m_pFader = nullptr;
    bool m_bKept = true;   // until a paint finds colours with transparency
    bool m_bCovers;
    SKeptFaceKey m_key;   // size, light, dark, frame and box as m_picture has them
    static constexpr int kMaxParts = 4;
    QWidget* m_parts[kMaxParts] = {};
    IFacePart* m_faceParts[kMaxParts] = {};
    int m_nParts = 0;
};

#endif
