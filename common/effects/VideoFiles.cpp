/*
 * Recognises video files by suffix and builds the dialog filter from the same list, so both accept
 * the same types.
 */
#include "effects/VideoFiles.h"

#include <QFileInfo>
#include <QStringList>

namespace {

const QStringList& VideoSuffixes()
{
    static const QStringList suffixes = {"avi", "m4v", "mov", "mp4", "mpg",  "vob", "wmv",
                                         "dvx", "divx", "mkv", "mpeg", "xvid", "flv", "swf"};
    return suffixes;
}

} // namespace

bool IsVideoFile(const QString& fileName)
{
    // Only the part after the last dot counts, lowercased to match the list: "clip.part.MP4" is
    // tested as "mp4".
    return VideoSuffixes().contains(QFileInfo(fileName).suffix().toLower());
}

QString VideoPatterns()
{
    QStringList patterns;
    for (const QString& suffix : VideoSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    return patterns.join(' ');
}
