/*
 * Holds the main-window pointers, with a fallback host built on first use.
 */
#include "frame/MainWndHost.h"

IMainWndHost* pMainWndHost = nullptr;
QWidget* pMainWnd = nullptr;

IMainWndHost& MainWndHost()
{
    static IMainWndHost none;
    return pMainWndHost ? *pMainWndHost : none;
}
