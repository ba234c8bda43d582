#ifndef OBSTYLE_H
#define OBSTYLE_H

#include <QProxyStyle>

// The programs' style: the base style with group box titles that show whole. The base
// style sizes a title by the bounding box of its glyphs but draws it by its advance, clipped
// to that size, so the last letter of a long title (a Cyrillic or a Japanese one, mostly)
// lost a few pixels.
class COBStyle : public QProxyStyle
{
public:
    explicit COBStyle(QStyle* base);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
};

#endif
