#ifndef SAVEDDOCUMENT_H
#define SAVEDDOCUMENT_H

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "fixtures/OBFile.h"
#include "support/TestUtil.h"

// The document text of a saved project or triggers file, its wrapping taken off: what the
// byte-for-byte file tests compare.
inline QByteArray SavedDocumentText(const QString& path)
{
    const QByteArray raw = ReadTextFile(path);
    if (raw.startsWith('<'))
        return raw;
    QByteArray text;
    EXPECT_TRUE(COBFile::Uncompress(raw, text, COBFile::kMaxDocumentSize));
    return text;
}

#endif
