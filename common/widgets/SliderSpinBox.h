#ifndef SLIDERSPINBOX_H
#define SLIDERSPINBOX_H

#include <QSpinBox>

// The button-less, centred number box of the faders and of the effect parameter tiles,
// styled for the skin (light text on the picture in skin 2, a white box otherwise).
class CSliderSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CSliderSpinBox(QWidget* parent = nullptr);
};

#endif
