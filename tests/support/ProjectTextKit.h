#ifndef PROJECTTEXTKIT_H
#define PROJECTTEXTKIT_H

// Project documents for tests of the section readers: a document read from XML text, or a
// written document read back, both through a real ".xk3" file with the sections located.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "fixtures/DravikFile.h"
#include "support/TestUtil.h"

inline bool ReadProjectText(CDravikFile& file, const QByteArray& xml)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("show.xk3"));
    QString message;
    if (!WriteTextFile(path, xml) || !file.Read(path, message))
        return false;
    file.InitShowNodes();
    return true;
}

// A document whose root holds `sections` (XML elements).
inline bool ReadProjectSections(CDravikFile& file, const QByteArray& sections)
{
    return ReadProjectText(file, "<OBFile Version=\"2.0\">" + sections + "</OBFile>");
}

// `written` as a freshly read document.
inline bool ReadBack(const CDravikFile& written, CDravikFile& file)
{
    QByteArray text;
    written.ToByteArray(text, 1);
    return ReadProjectText(file, text);
}

#endif
