#ifndef PRECISIONSLIDER_H
#define PRECISIONSLIDER_H

#include <QRect>
#include <QWidget>

class COBTrigger;
class QMouseEvent;

// The program's own faders. A press puts the value where it lands and hides the cursor;
// dragging then moves the knob by a fraction of the mouse movement (very fine while Shift
// is held), so a fader a hundred pixels long still reaches every level. Keys step it, and
// a press with the trigger-learn modifier edits the fader's binding instead of moving it.
// Subclasses fix orientation, track, pictures and signals.
class CPrecisionSlider : public QWidget
{
    Q_OBJECT
public:
    CPrecisionSlider(bool vertical, QWidget* parent = nullptr);

    virtual QRect GetSliderRect() const;
    // Puts the knob where the value belongs.
    virtual void UpdateCurPos();
    // Puts the knob at `pos` and takes the value from it.
    virtual void UpdateCurValue(int pos);
    virtual void SetValue(int value, bool bEmit);
    virtual void SetPercent(int percent, bool bEmit);
    // The same value again gives the minimum; the argument is stored unclamped.
    virtual void SetMinMaxValue(int value);
    int GetValue() const { return m_iValue; }
    int GetMin() const { return m_iMin; }
    int GetMax() const { return m_iMax; }
    // Neither the value nor the knob follows until the next change.
    virtual void SetRange(int min, int max);

    int GetCurPos() const { return m_iCurPos; }
    bool IsSliding() const { return m_bSliding; }

    int m_iMin = 0;
    int m_iMax = 100;
    int m_iCurPos = 0;
    int m_iValue = 0;
    const bool m_bVertical;
    bool m_bSliding = false;
    int m_iDragPos = 0;
    int m_iDragCursor = 0;
    bool m_bFine = false;
    // The binding a learn press edits; the owner sets it and keeps it alive.
    COBTrigger* m_pTrigger = nullptr;

private:
    // What the last placing of the knob showed: a level refreshed unchanged (a window that
    // follows the show sets every level on every refresh) repaints nothing.
    int m_iShownPos = -1;
    int m_iShownValue = -1;
    int m_iShownMin = -1;
    int m_iShownMax = -1;

signals:
    void triggerModified();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The press, drag and release that every fader shares. MousePress returns false when
    // the press went to trigger learn; MouseRelease returns false when no drag was on (a
    // learn press, or a press the subclass ignored), and then leaves the pointer alone.
    bool MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    bool MouseRelease();

    // The repaint a moved knob asks for.
    virtual void RepaintKnob() { update(); }
    // The vertical mappings between value and knob over `track` (top is the maximum).
    void VerticalCurPos(const QRect& track);
    void VerticalCurValue(const QRect& track, int pos);

private:
    QPoint KnobPoint() const;
};

#endif
