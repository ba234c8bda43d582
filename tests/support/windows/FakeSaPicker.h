#ifndef FAKESAPICKER_H
#define FAKESAPICKER_H

#include "standalone/SaColorPicker.h"

// A stand-alone colour picker the test sets as a user would drag the colour circle and the
// white field.
class CFakeSaPicker : public CSaColorPicker
{
public:
    using CSaColorPicker::CSaColorPicker;
    void SetColor(const COBColor& c) override { color = c; }
    COBColor Color() const override { return color; }
    QSize sizeHint() const override { return QSize(220, 260); }
    COBColor color;
};

#endif
