#include "links/SpJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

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
    return message.dump(1, '\t', false, SpJson::error_handler_t::replace);
}
