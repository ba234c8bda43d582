#ifndef DMXSLIDER_H
#define DMXSLIDER_H

#include <QString>

#include "widgets/PrecisionSlider.h"

// The 40-pixel wide 0-255 fader with the channel number on its knob and a level bar below
// it. An effect editor's parameter tiles borrow one: a press on a tile starts a drag on
// the fader from code (StartSliding), so the user drags the tile's value at once.
class CDmxSlider : public CPrecisionSlider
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

    bool m_bStartedByCode = false;
    QString m_strChannel;

signals:
    void sliderPressed();
    void sliderReleased();
    void valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
