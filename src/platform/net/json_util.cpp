/*
 * Decodes and encodes JSON and converts single values strictly, giving nothing where a value does
 * not fit. JsonFields looks a member up with Find, passes it to a converter and logs a refusal
 * through Refuse, so the converters themselves log nothing and only hand back a reason.
 */
#include "platform/net/json_util.h"

#include <charconv>
#include <cmath>

#include "base/log.h"

std::optional<nlohmann::json> JsonDecode(std::string_view text) {
  // The final false turns exceptions off, and bad text gives a discarded value instead. The text
  // "null" is valid and gives a null value, not nothing.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::string JsonEncode(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<int64_t> JsonWholeIn(const nlohmann::json& v, int64_t lo, int64_t hi, const char** why) {
  auto refuse = [why](const char* reason) -> std::optional<int64_t> {
    if (why) *why = reason;
    return std::nullopt;
  };
  int64_t n = 0;
  // Unsigned goes first because is_number_integer is true for unsigned values too, and those above
  // the int64_t maximum would wrap negative.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return refuse("is out of range");
    n = static_cast<int64_t>(u);
  } else if (v.is_number_integer()) {
    n = v.get<int64_t>();
  } else if (v.is_number_float()) {
    // Only a value inside int64_t may be cast: anything else (1e300, inf) has no whole number.
    const double d = std::trunc(v.get<double>());
    // The upper bound is strict, as 2^63 is a valid double but one too many for int64_t. Written
    // as a negation, the test also refuses NaN.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return refuse("is out of range");
    n = static_cast<int64_t>(d);
  } else if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec == std::errc::result_out_of_range) return refuse("is out of range");
    // from_chars stops at the first odd character, so "7x" is caught by end; " 7" and "+7" fail at
    // once.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return refuse("is not a number");
  } else {
    return refuse("is not a number");
  }
  if (n < lo || n > hi) return refuse("is out of range");
  return n;
}

std::optional<std::string> JsonString(const nlohmann::json& v, const char** why) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return v.dump();
  if (why) *why = "is not a text";
  return std::nullopt;
}

const nlohmann::json* JsonFields::Find(const char* key) const {
  if (!obj_.is_object()) return nullptr;
  auto it = obj_.find(key);
  if (it == obj_.end() || it->is_null()) return nullptr;
  if (false_is_absent_ && it->is_boolean() && !it->get<bool>()) return nullptr;
  // Points into the caller's object, so it holds only while that object lives unchanged.
  return &*it;
}

std::optional<std::string> JsonFields::Text(const char* key) const {
  const nlohmann::json* v = Find(key);
  if (!v) return std::nullopt;
  const char* why = "";
  std::optional<std::string> t = JsonString(*v, &why);
  if (!t) Refuse(key, *v, why);
  return t;
}

// Unlike Text, refuses a number instead of turning it into text.
std::optional<std::string> JsonFields::String(const char* key) const {
  const nlohmann::json* v = Find(key);
  if (!v) return std::nullopt;
  if (v->is_string()) return v->get<std::string>();
  Refuse(key, *v, "is not a text");
  return std::nullopt;
}

// With where_ "login" and key "id" the line reads: login.id is out of range (number): ignored.
void JsonFields::Refuse(const char* key, const nlohmann::json& v, const char* why) const {
  ErrorLog(where_, ".", key, " ", why, " (", v.type_name(), "): ignored");
}
