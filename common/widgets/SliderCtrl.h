#ifndef SLIDERCTRL_H
#define SLIDERCTRL_H

#include <QColor>
#include <QWidget>

#include "widgets/FaderBackground.h"
#include "widgets/FaderValueBox.h"

class COBSlider;
class QLabel;

// A narrow labelled 0 to 255 slider with a number box above it; the two follow each other.
// Each change emits `valueChanged` twice with the same value (once per control). On request
// the slider carries its scale, its maximum above and its minimum below. The number box is
// a fader's value box: a value that moves is drawn from a picture, and a spin box edits it
// only while the user types, steps or wheels there.
class CSliderCtrl : public QWidget
{
    Q_OBJECT
public:
    // `nIcon`: a position in the skin's 32-pixel icons, or negative for none.
    CSliderCtrl(const QString& strLabel, int nIcon, QWidget* pParent = nullptr);
    // Without an icon; `bScale` shows the scale labels.
    CSliderCtrl(const QString& strLabel, bool bScale, QWidget* pParent);

    // The range of the box and the slider, and of the scale labels when shown.
    void SetRange(int min, int max);

    QColor m_clrLeft;
    QColor m_clrRight;
    QLabel* m_pLabel;  // null without a label
    CFaderValueBox* m_pSpin;
    COBSlider* m_pSlider;
    QLabel* m_pIcon;   // null without an icon
    QLabel* m_pMaxLabel = nullptr;  // the scale labels, null unless asked for
    QLabel* m_pMinLabel = nullptr;

signals:
    void valueChanged(int value);

public slots:
    void OnSpinBoxValueChanged(int value);
    void OnSliderValueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The face: the gradient, its outline and the number box's.
    void DrawFace(QPainter& painter) const;

    // The face as one picture, made again when the size, the colours or the box change, and
    // the box and the slider drawn on it: a value that moves repaints them there, in the
    // control's one repaint, not as widgets of their own each with its paint.
    CFaderBackground m_face{false};
};

#endif
