#ifndef SHOWFILETEXT_H
#define SHOWFILETEXT_H

#include <algorithm>

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include "fixtures/OBFile.h"
#include "fixtures/SelectedBeam.h"

// Small helpers shared by the project file's section readers and writers.
namespace ShowFile {

// An index read from a file is used only inside its table.
inline bool IsIndex(int value, int bound) { return value >= 0 && value < bound; }

// A "|"-joined list of integers, and back.
inline QList<int> ReadList(const QString& text)
{
    QList<int> values;
    COBFile::ReadIntBuffer(values, text);
    return values;
}

inline QString WriteList(const QList<int>& values)
{
    QString text;
    COBFile::WriteIntBuffer(values, text);
    return text;
}

// The ";"-joined fields of one list entry; a field that is not a number reads 0.
inline QList<int> ReadFields(const QString& entry)
{
    QList<int> values;
    for (const QString& part : entry.split(QLatin1Char(';')))
        values.append(part.toInt());
    return values;
}

// The ids of fixtures or matrices, in list order.
template <typename T>
QList<int> Ids(const QList<T*>& items)
{
    QList<int> ids;
    for (const T* item : items)
        ids.append(item->id);
    return ids;
}

// A fixture's beam flags in a list entry: "id;b1;b2;..." with "1" or "0" per flag.
inline QString BeamsEntry(int id, const CSelectedBeam& beams)
{
    QString entry = QString::number(id);
    for (bool flag : beams.Beams())
        entry += flag ? QLatin1String(";1") : QLatin1String(";0");
    return entry;
}

// Calls `visit` with each child element called `name` of `parent`, in document order, the
// child being the document's current element during the call.
template <typename Visit>
void ForEachChild(COBFile& file, const QDomElement& parent, const QString& name, Visit visit)
{
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name)) {
        file.SetCurrent(e);
        visit(e);
    }
}

// A scene's "OBActivUniverses": for each listed universe below `universes`, the "1" or "0"
// flag of its channels in order, at most `channels` of them, each handed to
// `scene->SetActivChannel`. An entry that lacks its universe or its flags is passed over.
template <typename Scene>
void ReadActivUniverses(COBFile& file, const QDomElement& element, int universes, int channels, Scene* scene)
{
    ForEachChild(file, element.firstChildElement(QStringLiteral("OBActivUniverses")),
                 QStringLiteral("OBActivUniverse"), [&](const QDomElement&) {
                     int universe = -1;
                     QString flags;
                     if (!file.GetParam(QStringLiteral("OBUniverse"), universe)
                         || !file.GetParam(QStringLiteral("OBActivBuffer"), flags) || !IsIndex(universe, universes))
                         return;
                     const int count = std::min(static_cast<int>(flags.size()), channels);
                     for (int address = 0; address < count; ++address)
                         scene->SetActivChannel(universe, address, flags.at(address) == QLatin1Char('1'));
                 });
}

}

#endif
