#ifndef VIDEOFILES_H
#define VIDEOFILES_H

#include <QString>

// The video files by suffix, any case.
bool IsVideoFile(const QString& fileName);
// The open dialogs' patterns of video files ("*.avi *.m4v ...").
QString VideoPatterns();

#endif
