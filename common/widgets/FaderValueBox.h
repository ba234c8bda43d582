#ifndef FADERVALUEBOX_H
#define FADERVALUEBOX_H

#include <QPointer>
#include <QWidget>

#include "widgets/FaderBackground.h"

class QSpinBox;

// The number box of a fader (a channel's, a slider control's). It shows its value as a spin box of its size, font and
// state shows it, from a picture of that spin box made once per value and shared by every
// box alike, so a refresh that moves hundreds of faders formats, lays out and paints no text.
// Editing goes through one spin box shared by all boxes: laid over the box a click, the wheel
// or the keyboard focus reaches, it takes the event and types, steps and wheels as the box's
// own would, and leaves when it loses the focus. On a fader's face the fader draws the box,
// but while it edits.
class CFaderValueBox : public QWidget, public IFacePart
{
    Q_OBJECT

public:
    explicit CFaderValueBox(QWidget* parent = nullptr);
    ~CFaderValueBox() override;

    // As the spin box's own settings; the pictures follow them.
    void setRange(int minimum, int maximum);
    void setFrame(bool frame);
    void setAlignment(Qt::Alignment alignment);
    int minimum() const { return m_iMin; }
    int maximum() const { return m_iMax; }
    int value() const { return m_iValue; }
    // Bounded to the range; valueChanged when the value changes.
    void setValue(int value);
    // Starts an edit with the whole number selected: the keys the box is sent then replace it.
    void selectAll();
    // The shared spin box while it edits this box, null otherwise.
    QSpinBox* Editor() const;
    // The fader face this widget lies on: it paints the face's part under it itself, opaque,
    // while the face is kept (null: what lies beneath shows through).
    void SetBackdrop(const CFaderBackground* face) { m_pBackdrop = face; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // IFacePart
    void PaintOnFace(QPainter& painter) override;
    bool OnFace() const override { return !Editor(); }

signals:
    void valueChanged(int value);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class CFaderEditor;
    // Repaints the box, on the face it lies on or as a widget.
    void Repaint();
    // The shared spin box laid over this box, at this box's value and range.
    QSpinBox* OpenEditor();
    // Called by the editor as it leaves: the box shows the value again.
    void EditorClosed();
    // The editor passes Tab on from this box's place in the focus chain.
    void PassFocus(bool next);
    // A mouse event of this box to the editor's part under it.
    void ForwardMouse(QMouseEvent* event);

    int m_iMin = 0;
    int m_iMax = 99;
    int m_iValue = 0;
    bool m_bFrame = true;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_bPassing = false;      // focus handed on: no editor
    const QEvent* m_pLeftKey = nullptr;   // the key the editor last left to its parents
    const CFaderBackground* m_pBackdrop = nullptr;
    QPointer<QWidget> m_pMouseTarget;   // the editor's part a press went to
};

#endif
