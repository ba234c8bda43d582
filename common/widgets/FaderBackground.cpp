/*
 * Paints a fader's face from a kept picture and, over it, the child parts registered with
 * SetOpaque. Paint decides from the colours whether a picture may be kept, has Stale say whether
 * it must be redrawn, and leaves the copying to PaintKept. SetOpaque and Place turn that decision
 * into widget attributes, and OnFace reads them back, so the attributes themselves record who
 * draws a part. Repaint and Follow send a part's update requests to the fader while the part's own
 * updates are off. A change of m_bKept in Paint reaches the parts only at the next SetOpaque or
 * Place.
 */
#include "widgets/FaderBackground.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "widgets/KeptPainter.h"

namespace {

// Where `part` lies on `fader`.
QRect PlaceOn(const QWidget& fader, const QWidget& part)
{
    // A direct child's pos() is already in the fader's coordinates; a deeper descendant has to be
    // mapped up.
    const QPoint at = part.parentWidget() == &fader ? part.pos() : part.mapTo(&fader, QPoint());
    return QRect(at, part.size());
}

} // namespace

void CFaderBackground::Draw(QPainter& painter, const QRect& area, const QColor& light, const QColor& dark,
                            const QColor& frame, const QRect& box)
{
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    painter.fillRect(area, gradient);
    painter.setPen(frame);
    // A one-pixel pen outlines one pixel beyond the rectangle's width and height, so only the top
    // left moves. A box at (10, 20) of 30 x 12 gives (9, 19) of 31 x 13, with lines at x 9 and 40
    // and y 19 and 32, just outside the box.
    painter.drawRect(box.adjusted(-1, -1, 0, 0));
}

void CFaderBackground::Paint(QWidget& fader, const QPaintEvent& event, const QColor& light, const QColor& dark,
                             const QColor& frame, const QRect& box)
{
    CKeptPainter kept(&fader);
    QPainter& painter = kept;
    m_pFader = &fader;
    // Colours with transparency blend with what lies below: only opaque ones are kept.
    m_bKept = light.alpha() == 255 && dark.alpha() == 255 && frame.alpha() == 255;
    if (!m_bKept) {
        // Without a picture Key answers 0 and PaintUnder draws nothing. The parts are not drawn
        // here: SetOpaque makes them widgets of their own while the face is not kept.
        m_picture = QPixmap();
        Draw(painter, fader.rect(), light, dark, frame, box);
        return;
    }
    if (QPixmap* picture = Stale(fader.rect(), {fader.size(), {light, dark, frame}, box})) {
        // This painter must end with the block, before PaintKept reads the picture.
        QPainter on(picture);
        Draw(on, picture->rect(), light, dark, frame, box);
    }
    PaintKept(fader, painter, event);
}

void CFaderBackground::Paint(QWidget& fader, const QPaintEvent& event, const QRect& area, const SKeptFaceKey& key,
                             FaceDrawing draw)
{
    CKeptPainter kept(&fader);
    QPainter& painter = kept;
    m_pFader = &fader;
    m_bKept = key.colors[0].alpha() == 255 && key.colors[1].alpha() == 255 && key.colors[2].alpha() == 255;
    if (!m_bKept) {
        m_picture = QPixmap();
        m_area = QRect();
        draw(painter, fader);
        return;
    }
    if (QPixmap* picture = Stale(area, key)) {
        QPainter on(picture);
        // The drawing works in fader coordinates: with an area starting at (0, 20), the fader's
        // point (5, 25) lands on the picture's (5, 5).
        on.translate(-area.topLeft());
        draw(on, fader);
    }
    PaintKept(fader, painter, event);
}

// The new pixmap starts with undefined content and is already recorded as matching the key, so the
// caller must fill it at once.
QPixmap* CFaderBackground::Stale(const QRect& area, const SKeptFaceKey& key)
{
    if (!m_picture.isNull() && m_key == key && m_area == area)
        return nullptr;
    m_picture = QPixmap(area.size());
    m_area = area;
    m_key = key;
    return &m_picture;
}

void CFaderBackground::PaintKept(QWidget& fader, QPainter& painter, const QPaintEvent& event)
{
    // This repaint answers the places joined so far; the next request starts a new rectangle.
    m_pending = QRect();
    // Rectangle by rectangle of what the repaint reaches, each its own clip: under a clip of
    // several rectangles the raster engine draws every picture span by span, at about three
    // times the cost. There the face, but under a part that covers its place, then the
    // parts, each starting from the painter as it opened, as its own repaint would.
    const QRegion& region = event.region();
    const bool clipped = region.rectCount() > 1;
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    const QFont font = painter.font();
    const QPainter::RenderHints hints = painter.renderHints();
    for (const QRect& r : region) {
        if (clipped)
            painter.setClipRect(r);
        bool covered = false;
        for (int i = 0; i < m_nParts && !covered; ++i) {
            const QWidget& part = *m_parts[i];
            // The part has to contain the whole rectangle; if it covers only some of it, the face
            // is still drawn first.
            covered = OnFace(part) && !part.isHidden() && m_faceParts[i]->Covers() &&
                      PlaceOn(fader, part).contains(r);
        }
        const QRect face = r & m_area;
        if (!covered && !face.isEmpty())
            painter.drawPixmap(face.topLeft(), m_picture, face.translated(-m_area.topLeft()));
        for (int i = 0; i < m_nParts; ++i) {
            QWidget& part = *m_parts[i];
            if (!OnFace(part) || part.isHidden())
                continue;
            const QRect place = PlaceOn(fader, part);
            if (!place.intersects(r))
                continue;
            painter.translate(place.topLeft());
            m_faceParts[i]->PaintOnFace(painter);
            painter.translate(-place.topLeft());
            if (painter.pen() != pen)
                painter.setPen(pen);
            if (painter.brush() != brush)
                painter.setBrush(brush);
            if (painter.font() != font)
                painter.setFont(font);
            if (painter.renderHints() != hints) {
                // Hints the part switched on are cleared first, then the opening ones set again;
                // setting alone would leave the part's extras on for the next part.
                painter.setRenderHints(~hints, false);
                painter.setRenderHints(hints, true);
            }
        }
    }
    if (clipped)
        painter.setClipping(false);
}

void CFaderBackground::PaintUnder(QPainter& painter, const QWidget& child) const
{
    if (!m_bKept)
        return;
    // Not drawn yet at the fader's size (the child painted first): the fader repaints whole,
    // itself first, and the child after it.
    if (!m_pFader || !Drawn()) {
        if (QWidget* fader = child.parentWidget())
            fader->update();
        return;
    }
    // The painter's origin is the child's corner, so the child's place only selects the source: a
    // child at (4, 30) over an area starting at (0, 10) takes the picture from (4, 20).
    painter.drawPixmap(QPointF(0, 0), m_picture, QRectF(PlaceOn(*m_pFader, child).translated(-m_area.topLeft())));
}

qint64 CFaderBackground::Key() const
{
    return m_bKept && m_pFader && Drawn() ? m_picture.cacheKey() : 0;
}

bool CFaderBackground::Draws(const QWidget& part, const IFacePart* face) const
{
    return m_bKept && face && face->OnFace() && part.parentWidget();
}

bool CFaderBackground::OnFace(const QWidget& part)
{
    // Set by SetOnFace alone: updates a parent turns off and on again leave it.
    return part.testAttribute(Qt::WA_ForceUpdatesDisabled);
}

// Three states come out of this: on the face (not opaque, updates off), a widget over a kept face
// (opaque, updates on), and a widget without one (not opaque, updates on). Attributes are touched
// only when they differ, so repeated calls cause no repaint.
bool CFaderBackground::SetOnFace(QWidget& part, bool onFace, bool kept)
{
    // A part on the face is not opaque to Qt: the fader's repaint would leave out what lies
    // under an opaque child. One that paints itself is, over the kept face.
    const bool opaque = kept && !onFace;
    bool changed = false;
    if (part.testAttribute(Qt::WA_OpaquePaintEvent) != opaque) {
        part.setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        changed = true;
    }
    if (OnFace(part) != onFace) {
        // Turned on again, a widget's updates repaint it.
        part.setUpdatesEnabled(!onFace);
        changed = true;
    }
    return changed;
}

void CFaderBackground::Repaint(QWidget& part)
{
    QWidget* fader = part.parentWidget();
    if (OnFace(part) && fader) {
        // An update() on the part itself would be lost, since its updates are off.
        fader->update(PlaceOn(*fader, part));
        return;
    }
    part.update();
}

void CFaderBackground::Repaint(QWidget& part, const CFaderBackground* face)
{
    if (!face) {
        part.update();
        return;
    }
    QWidget* fader = part.parentWidget();
    // Joining relies on m_pending and OnlyParts, which belong to the fader this face last served;
    // a part of another parent, or one that paints itself, takes the plain way.
    if (!fader || fader != face->m_pFader || !OnFace(part)) {
        Repaint(part);
        return;
    }
    const QRect place = PlaceOn(*fader, part);
    // A box at y 10 to 29 and a slider at y 40 to 89 of equal width join into y 10 to 89.
    const QRect joined = face->m_pending.isNull() ? place : face->m_pending | place;
    if (joined == place || face->OnlyParts(joined)) {
        face->m_pending = joined;
        fader->update(joined);
        return;
    }
    // A foreign child lies in between and would be repainted for nothing. m_pending stays as it
    // was, so a later part may still join it.
    fader->update(place);
}

bool CFaderBackground::OnlyParts(const QRect& place) const
{
    for (const QObject* child : m_pFader->children()) {
        if (!child->isWidgetType())
            continue;
        const auto* widget = static_cast<const QWidget*>(child);
        // Hidden children and windows of their own take no room on the fader, so they do not
        // prevent joining.
        if (widget->isHidden() || widget->isWindow() || !widget->geometry().intersects(place))
            continue;
        if (std::find(m_parts, m_parts + m_nParts, widget) == m_parts + m_nParts)
            return false;
    }
    return true;
}

void CFaderBackground::Follow(QWidget& part, const QEvent& event)
{
    if (!OnFace(part))
        return;
    switch (event.type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::StyleAnimationUpdate:
    case QEvent::LayoutDirectionChange:
        Repaint(part);
        break;
    default:
        break;
    }
}

// Looks the part up among those SetOpaque recorded; one that is not there is left unchanged.
void CFaderBackground::Place(QWidget& part) const
{
    for (int i = 0; i < m_nParts; ++i) {
        if (m_parts[i] != &part)
            continue;
        SetOnFace(part, Draws(part, m_faceParts[i]), m_bKept);
        return;
    }
}

// The children must not be null, and they are held without ownership: the later paints dereference
// them.
void CFaderBackground::SetOpaque(QWidget& fader, std::initializer_list<QWidget*> children)
{
    m_pFader = &fader;
    bool changed = false;
    int n = 0;
    for (QWidget* child : children) {
        if (n == kMaxParts)
            break;
        // The cast is repeated only when the slot gets another child.
        if (m_parts[n] != child) {
            m_parts[n] = child;
            m_faceParts[n] = dynamic_cast<IFacePart*>(child);
        }
        // The call stands to the right of |= so that it runs for each child, even after an earlier
        // one changed.
        changed |= SetOnFace(*child, Draws(*child, m_faceParts[n]), m_bKept);
        ++n;
    }
    m_nParts = n;
    // Kept and covering the fader, the face makes it opaque.
    if (fader.testAttribute(Qt::WA_OpaquePaintEvent) != Opaque()) {
        fader.setAttribute(Qt::WA_OpaquePaintEvent, Opaque());
        changed = true;
    }
    if (changed)
        fader.update();
}
