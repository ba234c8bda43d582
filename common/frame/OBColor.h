#ifndef OBCOLOR_H
#define OBCOLOR_H

#include <QString>

// A fixture colour: red, green, blue and white bytes.
class COBColor
{
public:
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char w = 0;

    COBColor() = default;
    COBColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char white)
        : r(red), g(green), b(blue), w(white) {}
    // Parses "r|g|b|w"; any other part count gives black.
    explicit COBColor(const QString& text);

    // "r|g|b|w" in decimal.
    QString GetStrColor() const;

    // The settings form: r + g*256 + b*65536 + w*16777216 as a signed 32-bit int.
    int ToInt() const;
    static COBColor FromInt(int value);

    bool operator==(const COBColor& o) const { return r == o.r && g == o.g && b == o.b && w == o.w; }
    bool operator!=(const COBColor& o) const { return !(*this == o); }
};

#endif
