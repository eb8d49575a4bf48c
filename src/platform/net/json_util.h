#pragma once
// JSON reading and writing for small irregular values (HTTP replies, bridge arguments). Include
// only in .cpp files: it brings nlohmann's header.
//
// Replies are read with the type the caller expects. A value of another type, or a number that
// does not fit the caller's type (1e300 for an id), gives nothing, and the caller keeps its
// default and says so in the log; a value is never turned into its JSON text.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The value, or nothing when the text is not JSON (never throws). Every reply the client reads
// goes through here.
std::optional<nlohmann::json> JsonDecode(std::string_view text);
// Compact text; invalid UTF-8 in strings is replaced rather than throwing.
std::string JsonEncode(const nlohmann::json& value);

// A whole number between `lo` and `hi`: an integer, the whole part of a number with a fraction,
// or a text that is exactly a decimal integer ("7", "-3"). Nothing otherwise; `why` (when given)
// then reads "is not a number" or "is out of range".
std::optional<int64_t> JsonWholeIn(const nlohmann::json& v, int64_t lo, int64_t hi, const char** why = nullptr);
template <class T>
std::optional<T> JsonWhole(const nlohmann::json& v, const char** why = nullptr) {
  static_assert(std::numeric_limits<T>::is_integer && sizeof(T) <= sizeof(int64_t));
  int64_t lo = 0, hi = std::numeric_limits<int64_t>::max();
  if constexpr (std::numeric_limits<T>::is_signed) {
    lo = std::numeric_limits<T>::min();
    hi = std::numeric_limits<T>::max();
  } else if constexpr (sizeof(T) < sizeof(int64_t)) {
    hi = std::numeric_limits<T>::max();
  }
  const std::optional<int64_t> n = JsonWholeIn(v, lo, hi, why);
  return n ? std::optional<T>(static_cast<T>(*n)) : std::nullopt;
}
// A text: a string as it is, a number as its decimal text (what the data cache keeps). Nothing
// for an array, an object, a boolean or null; `why` then reads "is not a text".
std::optional<std::string> JsonString(const nlohmann::json& v, const char** why = nullptr);

// Reads the members of one reply object with the types they must have, for a feature that keeps
// its defaults for what it cannot use. An absent or null member gives nothing quietly (with
// `false_is_absent`, so does false); one of another type, or a number out of range, gives
// nothing with an error line naming the member (`where` + "." + key) and the value's kind, never
// the value, which may be long or secret.
class JsonFields {
 public:
  JsonFields(const nlohmann::json& obj, std::string where, bool false_is_absent = false)
      : obj_(obj), where_(std::move(where)), false_is_absent_(false_is_absent) {}
  // The member itself when present (not null, and not false with `false_is_absent`).
  const nlohmann::json* Find(const char* key) const;
  template <class T>
  std::optional<T> Whole(const char* key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    const char* why = "";
    std::optional<T> n = JsonWhole<T>(*v, &why);
    if (!n) Refuse(key, *v, why);
    return n;
  }
  // A text, or a number as its decimal text (what the data cache keeps).
  std::optional<std::string> Text(const char* key) const;
  // A text and nothing else.
  std::optional<std::string> String(const char* key) const;
  // Logs that the member `key` cannot be used.
  void Refuse(const char* key, const nlohmann::json& v, const char* why) const;

 private:
  const nlohmann::json& obj_;
  std::string where_;
  bool false_is_absent_;
};
