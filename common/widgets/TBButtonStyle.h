#ifndef TBBUTTONSTYLE_H
#define TBBUTTONSTYLE_H

#include <QProxyStyle>

// The tool bars' look: a tool button with an icon is drawn as its icon alone (shifted a
// pixel while pressed, darkened while disabled in skin 2), framed while toggled on.
class CTBButtonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CTBButtonStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

#endif
