#ifndef DMXSLIDER_H
#define DMXSLIDER_H

#include <QPen>
#include <QPixmap>
#include <QString>

#include "widgets/FaderBackground.h"
#include "widgets/LaidOutText.h"
#include "widgets/PrecisionSlider.h"

// The 40-pixel wide 0-255 fader with the channel number on its knob and a level bar below
// it. An effect editor's parameter tiles borrow one: a press on a tile starts a drag on
// the fader from code (StartSliding), so the user drags the tile's value at once.
class CDmxSlider : public CPrecisionSlider, public IFacePart
{
    Q_OBJECT
public:
    // A negative channel shows no number; channel 0 shows "1".
    CDmxSlider(short channel, QWidget* parent = nullptr);

    QRect GetSliderRect() const override;
    void UpdateCurPos() override;
    void UpdateCurValue(int pos) override;
    void SetValue(int value, bool bEmit) override;
    // Drags the fader while the mouse button is held on another widget: the pointer moves
    // onto the knob and the fader grabs the mouse.
    void StartSliding();
    // The fader face this widget lies on: it paints the face's part under it itself, opaque,
    // while the face is kept (null: what lies beneath shows through).
    void SetBackdrop(const CFaderBackground* face) { m_pBackdrop = face; }
    // false: the frame (the face under the fader, its ends and its track) and the level
    // bar's outline are drawn anew on every repaint, as before they are kept; what a kept
    // repaint must look like.
    void KeepDrawing(bool keep);
    // Repaints the fader: on its fader's face while that draws it (CFaderBackground), as a
    // widget otherwise. It hides QWidget::update, which the face's drawing would leave
    // without effect.
    void update();

    // IFacePart
    void PaintOnFace(QPainter& painter) override;
    // Its kept frame holds the face under it.
    bool Covers() const override;

    bool m_bStartedByCode = false;
    QString m_strChannel;

signals:
    void sliderPressed();
    void sliderReleased();
    void valueChanged(int value);

protected:
    bool event(QEvent* event) override;
    void RepaintKnob() override { update(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The skin's track stretched to the fader's height, made again only when the height
    // or the skin's picture changes: a value change then blits it.
    const QPixmap& Track(const QPixmap& picture, const QSize& size);

    // The whole fader, on the kept face `withBackdrop`.
    void Draw(QPainter& p, bool withBackdrop);
    // The frame drawn directly: the face beneath, the ends and the track.
    void DrawFrame(QPainter& p, bool withBackdrop);
    // The frame as one opaque picture over the kept face, made again when the face, the
    // size, the place on the face or the skin's pictures change; false when the face is not
    // there to be kept.
    bool KeptFrame(const QList<QPixmap>& pics);
    // The level bar's rounded outline around `bar`, from its kept ends where it is tall
    // enough to have a straight middle (a path stroke is a quarter of the repaint).
    void DrawBarOutline(QPainter& p, const QRect& bar);

    QPixmap m_track;
    qint64 m_trackKey = 0;   // the cache key of the picture m_track was stretched from
    QPixmap m_frame;
    qint64 m_frameKeys[4] = {};   // the face's and the three pictures' keys m_frame was made from
    QPoint m_frameAt;             // where on the face m_frame lies
    QPixmap m_barEnds[2];         // the outline's top and bottom rows, transparent around
    bool m_bKeep = true;
    CLaidOutText m_channelText;
    QPen m_channelPen;
    const CFaderBackground* m_pBackdrop = nullptr;
};

#endif
