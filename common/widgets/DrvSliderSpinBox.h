#ifndef DRVSLIDERSPINBOX_H
#define DRVSLIDERSPINBOX_H

#include "widgets/SliderSpinBox.h"

// The number box on top of a channel fader.
class CDrvSliderSpinBox : public CSliderSpinBox
{
    Q_OBJECT
public:
    explicit CDrvSliderSpinBox(QWidget* parent = nullptr);
};

#endif
