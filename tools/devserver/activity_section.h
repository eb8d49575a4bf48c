#pragma once
// What the activity sections of a scenario read alike (the operation and the festival host
// views): whole-number keys, records by type and the frames a reply sends. Each throws naming
// the field that does not fit.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/raw_record.h"

class MsgTable;

namespace activity_section {

// j[key] when it is given; a value that is not a whole number throws.
std::optional<int32_t> OptionalInt(const nlohmann::json& j, const char* key, const std::string& where);
// A member name that is a whole number (a type or id of a scenario's object); anything else throws
// a runtime_error naming "<where>.<key>" as not being `kind`.
int32_t WholeKey(const std::string& key, const std::string& where, const char* kind = "an act type");
// {"<type>": record} with each record {"kind", "fields"} or {"raw_hex"} (base/raw_record.h).
std::map<int32_t, RawRecord> ReadEntries(const nlohmann::json& j, const std::string& where);
// [{"msg": NAME, "fields": {...}}] as frames.
std::vector<std::string> ReadSends(const nlohmann::json& j, const std::string& where, const MsgTable& table);

}  // namespace activity_section
