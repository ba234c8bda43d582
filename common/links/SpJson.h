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

#endif
