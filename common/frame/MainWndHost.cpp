#include "frame/MainWndHost.h"

IMainWndHost* pMainWndHost = nullptr;

IMainWndHost& MainWndHost()
{
    static IMainWndHost none;
    return pMainWndHost ? *pMainWndHost : none;
}
