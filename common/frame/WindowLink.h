#ifndef WINDOWLINK_H
#define WINDOWLINK_H

#include <memory>

// Windows reach into the engine's slots (the show's links, the device manager's host) and
// the engine calls them through those slots. A slot left pointing at a destroyed window is
// a crash at the next call, and a window may outlive the object holding the slot (Qt
// deletes child windows after their parent's members are gone). So a window never sets a
// slot by hand: it holds a CWindowLink, which installs it when built and removes it when
// destroyed, and does nothing once the slot's holder is gone.

// Kept by an object that holds slots; links watch it to know whether the holder lives.
class CLinkLifetime
{
public:
    CLinkLifetime();
    // A copy is another holder with its own lifetime; assigning keeps this holder's.
    CLinkLifetime(const CLinkLifetime&);
    CLinkLifetime& operator=(const CLinkLifetime&) { return *this; }
    ~CLinkLifetime();

    std::weak_ptr<char> Watch() const;

private:
    std::shared_ptr<char> m_token;
};

// What a link knows of its slot's holder: whether it still lives. The shared-pointer code
// stays in one source file instead of every window's.
class CLinkHolderWatch
{
public:
    CLinkHolderWatch() = default;
    ~CLinkHolderWatch();
    CLinkHolderWatch(const CLinkHolderWatch&) = delete;
    CLinkHolderWatch& operator=(const CLinkHolderWatch&) = delete;

    void Watch(const CLinkLifetime& holder);
    bool Alive() const;
    void Reset();

private:
    std::weak_ptr<char> m_holder;
};

template <typename T>
class CWindowLink
{
public:
    CWindowLink() = default;
    CWindowLink(const CLinkLifetime& holder, T*& slot, T* window) { Install(holder, slot, window); }
    ~CWindowLink() { Remove(); }
    CWindowLink(const CWindowLink&) = delete;
    CWindowLink& operator=(const CWindowLink&) = delete;

    // Puts `window` into `slot` (removing what this link installed before).
    void Install(const CLinkLifetime& holder, T*& slot, T* window)
    {
        Remove();
        m_holder.Watch(holder);
        m_slot = &slot;
        m_window = window;
        slot = window;
    }

    // Empties the slot if it still holds this link's window and its holder still lives;
    // a slot another window took over since is left to that window.
    void Remove()
    {
        if (m_slot && m_holder.Alive() && *m_slot == m_window)
            *m_slot = nullptr;
        m_slot = nullptr;
        m_window = nullptr;
        m_holder.Reset();
    }

    bool IsInstalled() const { return m_slot && m_holder.Alive() && *m_slot == m_window; }

private:
    CLinkHolderWatch m_holder;
    T** m_slot = nullptr;
    T* m_window = nullptr;
};

#endif
