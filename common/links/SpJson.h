#ifndef SPJSON_H
#define SPJSON_H

#include <nlohmann/json.hpp>

#include <string>

// The reading and writing rules of the phone/tablet protocol, shared by its server and by
// the remote, so both ends read a value the same way and write the same text.

using SpJson = nlohmann::ordered_json;

// Numbers (saturated to int, fractions cut) and flags as the protocol's first clients read
// them: anything else reads as 0 or false.
int SpJsonInt(const SpJson& value);
bool SpJsonBool(const SpJson& value);
// The formatted text every message is sent as; text that is not UTF-8 (a host's name) is
// replaced, not thrown on.
std::string SpJsonDump(const SpJson& message);

// No message of the protocol nests deeper than a few levels, and none of its objects has
// more than a handful of members: the ordered document finds a key by walking its members,
// so an object of many thousands of keys would take seconds to build.
constexpr int kSpJsonMaxDepth = 16;
constexpr int kSpJsonMaxMembers = 64;
// The text's nesting and the member count of each of its objects, checked on the raw text
// in one pass, before anything is built.
bool SpJsonWithinBounds(const char* begin, const char* end);
// A message as both ends read it: a discarded value (`is_discarded()`) for text that is no
// JSON or goes past the bounds above.
SpJson SpJsonParse(const char* begin, const char* end);

#endif
