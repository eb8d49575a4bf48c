/*
 * Turns parts of a scenario's JSON into C++ values, or throws with the path to what does not fit.
 * Callers pass that path as `where`, and the loops extend it by member name or index, so a message
 * points at the exact spot.
 */
#include "activity_section.h"

#include <stdexcept>

#include "base/fields_json.h"
#include "msg_table.h"

namespace activity_section {

int32_t WholeKey(const std::string& key, const std::string& where, const char* kind) {
  size_t used = 0;
  int32_t n = 0;
  try {
    n = std::stoi(key, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // An empty key also leaves `used` equal to the size (0 and 0), hence its own test. "12x" stops
  // at 2 of 3 characters and is refused.
  if (used != key.size() || key.empty()) throw std::runtime_error(where + "." + key + " is not " + kind);
  return n;
}

std::optional<int32_t> OptionalInt(const nlohmann::json& j, const char* key, const std::string& where) {
  if (!j.contains(key)) return std::nullopt;
  if (!j[key].is_number_integer()) throw std::runtime_error(where + "." + key + " is not a whole number");
  return j[key].get<int32_t>();
}

std::map<int32_t, RawRecord> ReadEntries(const nlohmann::json& j, const std::string& where) {
  std::map<int32_t, RawRecord> out;
  if (!j.is_object()) throw std::runtime_error(where + " is not an object of act types");
  for (const auto& [key, value] : j.items()) {
    RawRecord r;
    refl::FromJson(value, r, where + "." + key);
    // "7" and "07" meet in one entry, where the later one read replaces the earlier.
    out[WholeKey(key, where)] = std::move(r);
  }
  return out;
}

std::vector<std::string> ReadSends(const nlohmann::json& j, const std::string& where, const MsgTable& table) {
  if (!j.is_array()) throw std::runtime_error(where + " is not a list");
  std::vector<std::string> out;
  for (size_t k = 0; k < j.size(); ++k) {
    const nlohmann::json& m = j[k];
    const std::string at = where + "[" + std::to_string(k) + "]";
    // An element that is not an object and a name the table lacks both end as null, so one check
    // covers both.
    const MsgCodecEntry* e = m.is_object() ? table.ByName(m.value("msg", "")) : nullptr;
    if (!e) throw std::runtime_error(at + " names no message");
    try {
      out.push_back(e->to_frame(m.value("fields", nlohmann::json::object())));
    } catch (const std::exception& ex) {
      throw std::runtime_error(at + ": " + ex.what());
    }
  }
  return out;
}

}  // namespace activity_section
