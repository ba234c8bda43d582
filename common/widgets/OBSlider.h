#ifndef OBSLIDER_H
#define OBSLIDER_H

#include <QSlider>

#include "widgets/FaderBackground.h"

// A slider whose handle jumps to the pressed point (instead of paging towards it) and
// follows the pointer while the button is held. In Orbena's build "+" and "-" step it by 5
// and the arrow keys move the focus to a companion slider (of a two-way pad: the
// horizontal one for Left and Right, the vertical one for Up and Down) and step that by 1.
class COBSlider : public QSlider, public IFacePart
{
    Q_OBJECT
public:
    explicit COBSlider(QWidget* pParent = nullptr);
    COBSlider(Qt::Orientation orientation, QWidget* pParent = nullptr);

    // The value whose handle starts at pixel `nPos` along the groove (the style's groove
    // and handle; an upside-down slider counts from the other end).
    int pixelToValue(int nPos) const;

    // The fader face this slider lies on: it paints the face's part under it itself, opaque,
    // while the face is kept (null: what lies beneath shows through).
    void SetBackdrop(const CFaderBackground* face) { m_pBackdrop = face; }

    // IFacePart
    void PaintOnFace(QPainter& painter) override;

    // The companions the arrow keys hand over to; null: the arrows act on this slider.
    COBSlider* m_pHSlider = nullptr;
    COBSlider* m_pVSlider = nullptr;

protected:
    bool event(QEvent* event) override;
    void sliderChange(SliderChange change) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int EventPos(QMouseEvent* event) const;

    const CFaderBackground* m_pBackdrop = nullptr;
};

#endif
