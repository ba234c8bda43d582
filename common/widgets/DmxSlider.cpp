/*
 * Draws a vertical 0 to 255 fader and adds signals, skin geometry and cached drawing to
 * CPrecisionSlider, which holds the value and handles the mouse. GetSliderRect gives the travel by
 * which position and value are converted, and Draw takes the knob's place from m_iCurPos. Draw
 * serves both the widget's own paint event and painting on the fader's face, laying frame, level
 * bar, knob and channel number in that order. While keeping is on, the frame and the ends of the
 * bar's outline come from stored pictures, renewed when what they were made from changes or
 * KeepDrawing drops them.
 */
#include "widgets/DmxSlider.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "widgets/CursorSeam.h"
#include "widgets/FaderBackground.h"
#include "widgets/KeptPainter.h"
#include "widgets/SkinManager.h"

namespace {

bool Skin2()
{
    return pSkinManager && pSkinManager->m_iSkin == 2;
}

} // namespace

CDmxSlider::CDmxSlider(short channel, QWidget* parent) : CPrecisionSlider(true, parent)
{
    setFixedWidth(40);
    m_iMin = 0;
    m_iMax = 255;
    // Channels count from 0 but are shown from 1: channel 0 reads "1". A negative channel leaves
    // the text empty, and Draw then writes no number.
    if (channel >= 0)
        m_strChannel = QString::number(channel + 1);
}

QRect CDmxSlider::GetSliderRect() const
{
    // The margins depend on the skin: at a height of 200 the travel is rows 24 to 178 for skin 2
    // and 22 to 180 otherwise.
    const int h1 = height() - 1;
    return Skin2() ? QRect(QPoint(0, 24), QPoint(width() - 1, h1 - 21))
                   : QRect(QPoint(0, 22), QPoint(width() - 1, h1 - 19));
}

void CDmxSlider::UpdateCurPos()
{
    VerticalCurPos(GetSliderRect());
}

void CDmxSlider::UpdateCurValue(int pos)
{
    VerticalCurValue(GetSliderRect(), pos);
    // A drag started from code begins where the knob already is: the tile that started it
    // keeps its value until the user really moves.
    if (!m_bStartedByCode)
        emit valueChanged(m_iValue);
    update();
}

void CDmxSlider::SetValue(int value, bool bEmit)
{
    // The signal below carries m_iValue as the base class left it, not the argument, and goes out
    // even if the value is the same as before.
    CPrecisionSlider::SetValue(value, bEmit);
    if (bEmit)
        emit valueChanged(m_iValue);
}

// Starts a drag without a real click: the cursor is moved onto the knob, the mouse is grabbed, and
// a made-up left press runs through the usual handler. The flag must be set before that press, so
// that UpdateCurValue stays silent if the press reaches it.
void CDmxSlider::StartSliding()
{
    const QPoint knob((width() - 1) / 2, m_iCurPos);
    CursorSeam().MoveTo(mapToGlobal(knob));
    CursorSeam().Grab(this);
    m_bStartedByCode = true;
    QMouseEvent press(QEvent::MouseButtonPress, knob, mapToGlobal(knob), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
}

void CDmxSlider::mousePressEvent(QMouseEvent* event)
{
    if (MousePress(event))
        emit sliderPressed();
}

void CDmxSlider::mouseMoveEvent(QMouseEvent* event)
{
    MouseMove(event);
    // Lowered only after the move is handled: the first move after StartSliding still emits no
    // valueChanged from UpdateCurValue, later ones do.
    m_bStartedByCode = false;
}

void CDmxSlider::mouseReleaseEvent(QMouseEvent*)
{
    m_bStartedByCode = false;
    if (MouseRelease())
        emit sliderReleased();
}

const QPixmap& CDmxSlider::Track(const QPixmap& picture, const QSize& size)
{
    // Scaling the picture is the costly part, so the result is reused until the size or the
    // picture's cache key changes, as it does with another skin.
    if (m_track.size() == size && m_trackKey == picture.cacheKey())
        return m_track;
    m_trackKey = picture.cacheKey();
    m_track = QPixmap(size);
    m_track.fill(Qt::transparent);
    QPainter p(&m_track);
    p.drawPixmap(QRect(QPoint(0, 0), size), picture);
    return m_track;
}

void CDmxSlider::KeepDrawing(bool keep)
{
    m_bKeep = keep;
    m_frame = QPixmap();
    m_barEnds[0] = m_barEnds[1] = QPixmap();
    update();
}

void CDmxSlider::DrawFrame(QPainter& p, bool withBackdrop)
{
    // Needs m_pBackdrop when withBackdrop is set. The face goes first, as the track pictures are
    // drawn over it.
    if (withBackdrop)
        m_pBackdrop->PaintUnder(p, *this);
    if (!pSkinManager)
        return;
    const QList<QPixmap>& pics = pSkinManager->m_listSliders;
    const int w1 = width() - 1;
    const int h1 = height() - 1;
    p.drawPixmap(0, 0, pics.at(18));
    // The track fills the space between the end pictures: at a height of 200 it is 168 high, rows
    // 16 to 183, and the lower end starts on row 183. A fader too short for a track skips it.
    const QSize track(w1 + 1, h1 - 31);
    if (!track.isEmpty())
        p.drawPixmap(0, 16, Track(pics.at(19), track));
    p.drawPixmap(0, h1 - 16, pics.at(20));
}

bool CDmxSlider::KeptFrame(const QList<QPixmap>& pics)
{
    // A key of 0 means there is no kept face to copy from, and the caller must draw the frame
    // directly.
    const qint64 face = m_pBackdrop ? m_pBackdrop->Key() : 0;
    if (!m_bKeep || face == 0)
        return false;
    const QPoint at = pos();
    const qint64 keys[4] = {face, pics.at(18).cacheKey(), pics.at(19).cacheKey(), pics.at(20).cacheKey()};
    // The position counts as well as the size and the pictures, because the frame contains the
    // part of the face beneath the widget, and that part changes when the widget moves.
    if (m_frame.size() == size() && m_frameAt == at && std::equal(keys, keys + 4, m_frameKeys))
        return true;
    m_frame = QPixmap(size());
    QPainter picture(&m_frame);
    DrawFrame(picture, true);
    std::copy(keys, keys + 4, m_frameKeys);
    m_frameAt = at;
    return true;
}

namespace {
// The rows of the bar's outline at each end that the corners bend; below this height the
// outline is drawn whole.
constexpr int kBarEnd = 4;
constexpr int kBarWidth = 37;
} // namespace

void CDmxSlider::DrawBarOutline(QPainter& p, const QRect& bar)
{
    if (!m_bKeep || bar.height() < 2 * kBarEnd + 2) {
        p.drawRoundedRect(bar, 3, 3);
        return;
    }
    const QColor color = p.pen().color();
    // The stored ends keep the pen colour they were first drawn with, while the sides take the
    // present one; the pen must therefore stay the same until KeepDrawing drops the ends.
    if (m_barEnds[0].isNull() || m_barEnds[0].size() != QSize(kBarWidth + 1, kBarEnd)) {
        // One outline tall enough for a straight middle, cut into its two ends.
        const int h = 2 * kBarEnd + 2;
        QPixmap whole(kBarWidth + 1, h + 1);
        whole.fill(Qt::transparent);
        {
            QPainter outline(&whole);
            outline.setPen(p.pen());
            outline.setBrush(Qt::NoBrush);
            outline.drawRoundedRect(QRect(0, 0, kBarWidth, h), 3, 3);
        }
        m_barEnds[0] = whole.copy(0, 0, kBarWidth + 1, kBarEnd);
        m_barEnds[1] = whole.copy(0, h + 1 - kBarEnd, kBarWidth + 1, kBarEnd);
    }
    // A pen one pixel wide outlines the rectangle's rows top to top + height.
    const int bottom = bar.top() + bar.height();
    p.drawPixmap(bar.left(), bar.top(), m_barEnds[0]);
    p.drawPixmap(bar.left(), bottom + 1 - kBarEnd, m_barEnds[1]);
    // For a bar at row 30 with height 50, the ends cover rows 30 to 33 and 77 to 80, and the sides
    // fill the 43 rows from 34 to 76.
    const int middle = bar.height() + 1 - 2 * kBarEnd;
    p.fillRect(bar.left(), bar.top() + kBarEnd, 1, middle, color);
    p.fillRect(bar.left() + kBarWidth, bar.top() + kBarEnd, 1, middle, color);
}

void CDmxSlider::update()
{
    CFaderBackground::Repaint(*this, m_pBackdrop);
}

bool CDmxSlider::event(QEvent* event)
{
    const bool done = CPrecisionSlider::event(event);
    if (m_pBackdrop)
        CFaderBackground::Follow(*this, *event);
    return done;
}

void CDmxSlider::paintEvent(QPaintEvent*)
{
    CKeptPainter kept(this);
    Draw(kept, m_pBackdrop && CFaderBackground::PaintsUnder(*this));
}

bool CDmxSlider::Covers() const
{
    // True under the conditions in which Draw can use the kept frame, which fills the whole widget
    // with the face's part included.
    return m_bKeep && pSkinManager && m_pBackdrop && m_pBackdrop->Key() != 0;
}

void CDmxSlider::PaintOnFace(QPainter& painter)
{
    // The face lies under it: the kept frame holds its part.
    Draw(painter, true);
}

void CDmxSlider::Draw(QPainter& p, bool withBackdrop)
{
    if (!pSkinManager) {
        if (withBackdrop)
            m_pBackdrop->PaintUnder(p, *this);
        return;
    }
    // Made once: a pen or font made in a repaint is an allocation every time.
    static const QPen barFrame(QColor(100, 100, 100));
    static const QFont channelFont(QStringLiteral("Arial"), 10);
    const QList<QPixmap>& pics = pSkinManager->m_listSliders;
    const bool skin2 = Skin2();
    const int h1 = height() - 1;
    const int left = GetSliderRect().left();
    const int pos = m_iCurPos;
    if (withBackdrop && KeptFrame(pics))
        p.drawPixmap(0, 0, m_frame);
    else
        DrawFrame(p, withBackdrop);
    if (m_iValue > 0) {
        if (skin2) {
            p.fillRect(QRect(QPoint(left + 17, pos), QPoint(left + 22, h1 - 2)), QColor(85, 110, 255));
        } else {
            // The bar brightens with the level, from dark grey to light grey.
            const double f = m_iMax > 0 ? double(m_iValue) / m_iMax : 1.0;
            // At 128 of 255 the grey is 160; it runs from near 120 at low levels to 200 at full.
            const int c = int(200 * f + (1 - f) * 120);
            p.fillRect(QRect(QPoint(left + 2, pos), QPoint(left + 37, h1 - 3)), QColor(c, c, c));
            p.setPen(barFrame);
            p.setBrush(Qt::NoBrush);
            // The outline reaches one pixel past the fill at the left, right and bottom: with h1
            // 199 and pos 100 the fill ends on row 196 and the outline on row 197.
            DrawBarOutline(p, QRect(left + 1, pos, kBarWidth, h1 - 3 - pos + 1));
        }
    }
    // The knob hangs past the fader's ends at the extremes: drawn on the face, it is cut
    // where a widget's own paint would be.
    const QPixmap& knob = pics.at(21);
    const QPoint at(left, pos - (skin2 ? 23 : 20));
    // The pixmap's size is in device pixels; dividing by its ratio gives the size it takes up in
    // widget coordinates.
    const QRect place(at, knob.size() / knob.devicePixelRatio());
    if (rect().contains(place)) {
        p.drawPixmap(at, knob);
    } else {
        const QRect shown = place & rect();
        const qreal ratio = knob.devicePixelRatio();
        // The source rectangle is in the pixmap's own pixels, hence the factor: a knob starting 5
        // rows above the widget at ratio 2 is read from its row 10 on.
        const QRectF source(QPointF(shown.topLeft() - at) * ratio, QSizeF(shown.size()) * ratio);
        p.drawPixmap(QRectF(shown), knob, source);
    }
    if (!m_strChannel.isEmpty()) {
        const QRect box = skin2 ? QRect(QPoint(left, pos - 23), QPoint(left + 39, pos + 22))
                                : QRect(QPoint(left, pos - 20), QPoint(left + 39, pos + 19));
        // The number is laid out again only when its text or font differs; moving the knob merely
        // draws it in another place.
        if (!m_channelText.IsLaidOut(m_strChannel, channelFont))
            m_channelText.SetText(m_strChannel, channelFont, this);
        const QColor color = pSkinManager->m_listColors.value(8);
        if (m_channelPen.color() != color)
            m_channelPen = QPen(color);
        p.setPen(m_channelPen);
        m_channelText.DrawCentered(p, box);
    }
}
