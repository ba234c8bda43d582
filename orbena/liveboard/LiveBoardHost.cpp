#include "liveboard/LiveBoardHost.h"

#include <QDialog>

#include "mainwindow/OrbenaIniFile.h"

namespace orbena {

ILiveBoardHost* pLiveBoardHost = nullptr;
bool g_bCursorArea = true;

ILiveBoardHost& LiveBoardHost()
{
    static ILiveBoardHost idle;
    // Gives callers a usable host and settings at any time: while none is set, static default
    // objects, made on first use, stand in.
    return pLiveBoardHost ? *pLiveBoardHost : idle;
}

COrbenaIniFile& LiveSettings()
{
    if (COrbenaIniFile* settings = LiveBoardHost().Settings())
        return *settings;
    static COrbenaIniFile defaults;
    return defaults;
}

} // namespace orbena
