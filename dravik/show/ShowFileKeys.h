#ifndef SHOWFILEKEYS_H
#define SHOWFILEKEYS_H

#include <QString>

#include "fixtures/OBFile.h"

// Key lists that one template serves for writing and for reading: the list calls
// `f(key, field)` for each plain key and `f.Text(key, field)` for a text written only when
// it is not empty.
namespace ShowFile {

class CKeyWriter
{
public:
    explicit CKeyWriter(COBFile& file) : m_file(file) {}
    template <typename T>
    void operator()(const QString& key, const T& value) const
    {
        m_file.AddParam(key, value);
    }
    void Text(const QString& key, const QString& value) const
    {
        if (!value.isEmpty())
            m_file.AddParam(key, value);
    }

private:
    COBFile& m_file;
};

// An absent key leaves its field as it is.
class CKeyReader
{
public:
    explicit CKeyReader(COBFile& file) : m_file(file) {}
    template <typename T>
    void operator()(const QString& key, T& value) const
    {
        m_file.GetParam(key, value);
    }
    void Text(const QString& key, QString& value) const { m_file.GetParam(key, value); }

private:
    COBFile& m_file;
};

// The look of a scene button or a trigger button on the page grid.
template <typename Button, typename F>
void ButtonLookKeys(Button& button, F f)
{
    f(QStringLiteral("OBButtonSize"), button.buttonSize);
    f(QStringLiteral("OBDisplayInfos"), button.displayInfos);
    f(QStringLiteral("OBDisplayClr"), button.displayColor);
    f(QStringLiteral("OBDefaultButPic"), button.defaultButPic);
    f.Text(QStringLiteral("OBButPic"), button.butPicFile);
}

template <typename Button, typename F>
void GridKeys(Button& button, F f)
{
    f(QStringLiteral("OBPosX"), button.column);
    f(QStringLiteral("OBPosY"), button.row);
}

}

#endif
