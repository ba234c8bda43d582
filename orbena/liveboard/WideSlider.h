#ifndef ORBENA_WIDESLIDER_H
#define ORBENA_WIDESLIDER_H

#include <QPixmap>
#include <QWidget>

class QSpinBox;

namespace orbena {

// The live board's vertical fader, 60 pixels wide, with its spin box on top: the knob
// follows the point pressed or dragged (the top 50 pixels give the maximum, the bottom 20
// the minimum), the spin box sets the value exactly, and an Alt press asks for the
// binding instead. Its background is drawn once per size from the skin's slider pieces.
class CWideSlider : public QWidget
{
    Q_OBJECT

public:
    explicit CWideSlider(QWidget* parent);

    void SetRange(int minimum, int maximum);
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }
    int GetValue() const { return m_nValue; }
    int KnobPos() const { return m_nCurPos; }
    QSpinBox* SpinBox() const { return m_pSpinBox; }
    // With `notify` only the spin box is set (its change reports the value when it
    // differs); without, the value, the spin box and the knob change silently.
    void SetValue(int value, bool notify);
    void UpdateCurPos();
    void UpdateCurValue(const QPoint& point);
    void UpdateBackground();
    // The knob's way from the minimum to the maximum, in pixels, and the least the fader may
    // be given (its height follows).
    int Travel() const { return H() - SPAN_OFF; }
    void SetMinimumTravel(int travel);

    // The part of the height the knob does not travel.
    enum { SPAN_OFF = 69 };
    // Pictures of "Sliders.png".
    enum { PIECE_TOP = 8, PIECE_TRACK = 9, PIECE_BOTTOM = 10, PIECE_KNOB = 11 };

signals:
    void editTrigger();
    void sliderMoved(int value);

public slots:
    void OnSpinBoxValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The height the mapping uses.
    int H() const { return height() - 1; }

    int m_nMin = 0;
    int m_nMax = 255;
    int m_nCurPos = 50;
    int m_nValue = 0;
    bool m_bUpdating = false;
    bool m_bDragging = false;
    QPixmap m_background;
    QSpinBox* m_pSpinBox = nullptr;
};

} // namespace orbena

#endif
