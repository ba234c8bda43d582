#ifndef EDITGUARD_H
#define EDITGUARD_H

// Holds a re-entrancy flag for one scope. A window that answers an edit can start another
// edit before the first returns; that nested edit finds the flag set, holds nothing and
// must return at once. Only the scope that set the flag clears it, on every path out.
class CEditGuard
{
public:
    explicit CEditGuard(bool& flag) : m_flag(flag), m_held(!flag) { m_flag = true; }
    ~CEditGuard()
    {
        if (m_held)
            m_flag = false;
    }
    CEditGuard(const CEditGuard&) = delete;
    CEditGuard& operator=(const CEditGuard&) = delete;

    // False for a nested edit: the caller drops it.
    bool IsHeld() const { return m_held; }

private:
    bool& m_flag;
    bool m_held;
};

#endif
