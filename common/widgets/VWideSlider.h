/*
 * Declares a vertical slider that supplies its own track rectangle to CPrecisionSlider and reports
 * the user's handling as signals.
 */
#ifndef VWIDESLIDER_H
#define VWIDESLIDER_H

#include "widgets/PrecisionSlider.h"

// The 60-pixel wide vertical fader of the live dimmer, speed and custom-channel windows.
class CVWideSlider : public CPrecisionSlider
{
    Q_OBJECT
public:
    explicit CVWideSlider(QWidget* parent = nullptr);

    QRect GetSliderRect() const override;
    void UpdateCurPos() override;
    void UpdateCurValue(int pos) override;
    void SetValue(int value, bool bEmit) override;
    void SetPercent(int percent, bool bEmit) override;
    using CPrecisionSlider::SetMinMaxValue;
    // An overload declared here hides the base's functions of that name; the using line above
    // keeps them callable.
    void SetMinMaxValue(int value, bool bEmit);

signals:
    void sliderPressed();
    void sliderReleased();
    // UpdateCurValue sends it on each call, the setters only with `bEmit`.
    void sliderMoved(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
