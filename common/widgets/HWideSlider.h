#ifndef HWIDESLIDER_H
#define HWIDESLIDER_H

#include "widgets/PrecisionSlider.h"

// The 60-pixel high horizontal fader of the crossfade window. Its 60-pixel end zones pin
// the value to the bounds, so a fade can be finished without aiming at the last pixel.
class CHWideSlider : public CPrecisionSlider
{
    Q_OBJECT
public:
    explicit CHWideSlider(QWidget* parent = nullptr);

    QRect GetSliderRect() const override;
    void UpdateCurPos() override;
    void UpdateCurValue(int pos) override;
    void SetValue(int value, bool bEmit) override;

signals:
    void sliderPressed();
    void sliderReleased();
    void sliderMoved(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int Margin() const;
};

#endif
