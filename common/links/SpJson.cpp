#include "links/SpJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

int SpJsonInt(const SpJson& value)
{
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        return v > std::uint64_t(hi) ? hi : int(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return v < lo ? lo : v > hi ? hi : int(v);
    }
    if (value.is_number_float()) {
        const double v = std::trunc(value.get<double>());
        return v <= lo ? lo : v >= hi ? hi : int(v);
    }
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    return 0;
}

bool SpJsonBool(const SpJson& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0.0;
    return false;
}

std::string SpJsonDump(const SpJson& message)
{
    // Clients join the pieces of a long message until its braces balance: a brace inside a
    // name ("Intro {") would keep them waiting forever. Inside strings both are written as
    // escapes, which every JSON reader (ours too) reads back as the braces.
    const std::string text = message.dump(1, '\t', false, SpJson::error_handler_t::replace);
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString && !escaped && (c == '{' || c == '}')) {
            out += c == '{' ? "\\u007b" : "\\u007d";
            continue;
        }
        out += c;
        if (escaped)
            escaped = false;
        else if (inString && c == '\\')
            escaped = true;
        else if (c == '"')
            inString = !inString;
    }
    return out;
}

bool SpJsonWithinBounds(const char* begin, const char* end)
{
    // One counter per open container: the members of an object (its colons), or -1 for an
    // array, whose elements are bounded by the text's size alone.
    std::vector<int> open;
    open.reserve(kSpJsonMaxDepth + 1);
    bool inString = false;
    bool escaped = false;
    for (const char* p = begin; p != end; ++p) {
        const char c = *p;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '{':
        case '[':
            if (int(open.size()) >= kSpJsonMaxDepth)
                return false;
            open.push_back(c == '{' ? 0 : -1);
            break;
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            break;
        case ':':
            if (!open.empty() && open.back() >= 0 && ++open.back() > kSpJsonMaxMembers)
                return false;
            break;
        default: break;
        }
    }
    return true;
}

SpJson SpJsonParse(const char* begin, const char* end)
{
    if (!SpJsonWithinBounds(begin, end))
        return SpJson(SpJson::value_t::discarded);
    return SpJson::parse(begin, end, nullptr, false);
}
