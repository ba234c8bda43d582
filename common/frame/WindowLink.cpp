/*
 * Tells links whether a holder lives: the holder owns a shared token, and the weak pointers to it
 * expire with it, so the holder itself is never touched.
 */
#include "frame/WindowLink.h"

CLinkLifetime::CLinkLifetime() : m_token(std::make_shared<char>()) {}

CLinkLifetime::CLinkLifetime(const CLinkLifetime&) : m_token(std::make_shared<char>()) {}

CLinkLifetime::~CLinkLifetime() = default;

std::weak_ptr<char> CLinkLifetime::Watch() const
{
    return m_token;
}

CLinkHolderWatch::~CLinkHolderWatch() = default;

void CLinkHolderWatch::Watch(const CLinkLifetime& holder)
{
    m_holder = holder.Watch();
}

bool CLinkHolderWatch::Alive() const
{
    return !m_holder.expired();
}

void CLinkHolderWatch::Reset()
{
    m_holder.reset();
}
