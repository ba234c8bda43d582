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
    CLinkLifetime() : m_token(std::make_shared<char>()) {}
    // A copy is another holder with its own lifetime; assigning keeps this holder's.
    CLinkLifetime(const CLinkLifetime&) : m_token(std::make_shared<char>()) {}
    CLinkLifetime& operator=(const CLinkLifetime&) { return *this; }

    std::weak_ptr<char> Watch() const { return m_token; }

private:
    std::shared_ptr<char> m_token;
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
        m_holder = holder.Watch();
        m_slot = &slot;
        m_window = window;
        slot = window;
    }

    // Empties the slot if it still holds this link's window and its holder still lives;
    // a slot another window took over since is left to that window.
    void Remove()
    {
        if (m_slot && !m_holder.expired() && *m_slot == m_window)
            *m_slot = nullptr;
        m_slot = nullptr;
        m_window = nullptr;
        m_holder.reset();
    }

    bool IsInstalled() const { return m_slot && !m_holder.expired() && *m_slot == m_window; }

private:
    std::weak_ptr<char> m_holder;
    T** m_slot = nullptr;
    T* m_window = nullptr;
};

#endif
