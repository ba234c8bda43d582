#ifndef HOSTKIT_H
#define HOSTKIT_H

#include <QList>

#include "frame/MainWndHost.h"

// A main window for the tab bars' tests: records each user-lock question and answers it as
// told. Set while it lives.
class CLockHost : public IMainWndHost
{
public:
    CLockHost() : m_pOld(pMainWndHost) { pMainWndHost = this; }
    ~CLockHost() override { pMainWndHost = m_pOld; }

    bool EnableAction(eEnableAction eAction) override
    {
        m_listAsked.append(eAction);
        return m_bAllow;
    }

    bool m_bAllow = true;
    QList<eEnableAction> m_listAsked;

private:
    IMainWndHost* m_pOld;
};

#endif
