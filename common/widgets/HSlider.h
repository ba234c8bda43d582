#ifndef HSLIDER_H
#define HSLIDER_H

#include <QWidget>

// A small horizontal slider drawn from skin pictures, with minus and plus buttons that step
// the value by 5 and a track on which the knob is dragged. It has no setters of its own
// beyond SetValue: the owner writes the bounds and the value and calls UpdateCurPos, and
// leaves the value alone while a drag is in progress (m_bSliding).
class CHSlider : public QWidget
{
    Q_OBJECT
public:
    explicit CHSlider(QWidget* parent = nullptr);

    // Places the knob from the value and repaints.
    void UpdateCurPos();
    // The drag mapping: the knob goes to the point's x, the value follows.
    void UpdateCurValue(const QPoint& pt);

    // Sets the value clamped to the bounds and places the knob; ignored during a drag.
    // With `bSignal`, reports it as `sliderMoved`.
    inline void SetValue(int value, bool bSignal)
    {
        if (m_bSliding)
            return;
        m_nValue = value < m_nMin ? m_nMin : value > m_nMax ? m_nMax : value;
        UpdateCurPos();
        if (bSignal)
            emit sliderMoved(m_nValue);
    }

    // Pictures: the skin's 32-pixel icons and slider pieces.
    enum {
        ICON_PLUS = 80, ICON_PLUS_PRESSED = 81, ICON_MINUS = 82, ICON_MINUS_PRESSED = 83,
        PIECE_LEFT = 27, PIECE_MIDDLE = 28, PIECE_RIGHT = 29, PIECE_KNOB = 30,
        STEP = 5, BUTTON = 32, MARGIN = 44, MARGIN_WITH_RANGE = 68
    };

    int m_nMin;
    int m_nMax;
    int m_nCurPos;  // the knob's x
    int m_nValue;
    bool m_bMinusPressed;
    bool m_bPlusPressed;
    bool m_bSliding;
    bool m_bShowRange;

signals:
    void editTrigger();
    void sliderMoved(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Margin() const { return m_bShowRange ? MARGIN_WITH_RANGE : MARGIN; }
    void Step(int delta);
};

#endif
