#ifndef OBCOLOR_H
#define OBCOLOR_H

#include <QString>
#include <QStringList>

// An effect colour: red, green, blue and white bytes. Its text form, used in every document,
// is the four values in decimal joined by "|" (for example "255|128|0|0").
class COBColor
{
public:
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char w = 0;

    COBColor() = default;
    COBColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char white = 0)
        : r(red), g(green), b(blue), w(white)
    {
    }
    // Parses the text form; missing or non-numeric parts read as 0, values beyond a byte clamp.
    explicit COBColor(const QString& text)
    {
        const QStringList parts = text.split(QLatin1Char('|'));
        unsigned char* fields[4] = {&r, &g, &b, &w};
        for (int i = 0; i < 4 && i < parts.size(); ++i)
            *fields[i] = static_cast<unsigned char>(qBound(0, parts[i].trimmed().toInt(), 255));
    }

    QString GetStrColor() const { return QStringLiteral("%1|%2|%3|%4").arg(r).arg(g).arg(b).arg(w); }

    bool operator==(const COBColor& o) const { return r == o.r && g == o.g && b == o.b && w == o.w; }
    bool operator!=(const COBColor& o) const { return !(*this == o); }
};

#endif
