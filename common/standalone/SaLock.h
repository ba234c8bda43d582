#ifndef SALOCK_H
#define SALOCK_H

#include "devices/SaModel.h"

// Sets the stand-alone window's lock for a scope and puts back what it found, so the change
// handlers stay silent while a pane moves its own controls, on every path out.
class CSaLock
{
public:
    CSaLock() : m_old(g_bLocked) { g_bLocked = true; }
    ~CSaLock() { g_bLocked = m_old; }
    CSaLock(const CSaLock&) = delete;
    CSaLock& operator=(const CSaLock&) = delete;

private:
    bool m_old;
};

#endif
