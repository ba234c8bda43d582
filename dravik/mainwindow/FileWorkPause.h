#ifndef FILEWORKPAUSE_H
#define FILEWORKPAUSE_H

#include <QString>

class Dravik;

// The pause around reading or writing a project: output and the interfaces' DMX input
// stop, the main window is marked busy (its tick then only blinks the error indicators)
// and the message shows on the splash screen. However the work ends, the interfaces get
// their configuration again, the busy mark goes and output comes back.
class CFileWorkPause
{
public:
    CFileWorkPause(Dravik& mainWnd, const QString& message);
    ~CFileWorkPause();
    CFileWorkPause(const CFileWorkPause&) = delete;
    CFileWorkPause& operator=(const CFileWorkPause&) = delete;

private:
    Dravik& m_mainWnd;
};

#endif
