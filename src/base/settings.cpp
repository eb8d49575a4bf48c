/*
 * Holds the program's settings as text in one table and turns them into typed values on request.
 * Load, Reset and Set write the table and move the version that caching readers compare. The typed
 * getters go through Find, which asks the environment before the table, and they parse the text
 * anew on each call.
 */
#include "base/settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace {
// Built on first use, so code running during static initialisation can call it too. The
// transparent comparator lets Find look up a string_view without making a string.
std::map<std::string, std::string, std::less<>>& Values() {
  static std::map<std::string, std::string, std::less<>> v;
  return v;
}

// The environment's override of the key: CLIENT_<KEY>, the name built on the stack for the
// keys of the file (all short).
const char* EnvValue(std::string_view key) {
  constexpr std::string_view kPrefix = "CLIENT_";
  char stack[96];
  std::string heap;
  char* name = stack;
  // The 1 is the terminator: with the 7-character prefix, a key of up to 88 characters fits the
  // stack buffer. For a longer one the terminator lands on the string's own closing null.
  if (kPrefix.size() + key.size() + 1 > sizeof stack) {
    heap.resize(kPrefix.size() + key.size());
    name = heap.data();
  }
  char* out = name;
  for (char c : kPrefix) *out++ = c;
  // Keys that differ only in case or punctuation share a variable: "a.b" and "A_b" both give
  // CLIENT_A_B. The unsigned cast is needed because isalnum and toupper are undefined for negative
  // values.
  for (char c : key) *out++ = std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
  *out = 0;
  return std::getenv(name);
}
}  // namespace

bool Settings::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    ErrorLog("[Settings] cannot open ", path);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // The false turns parse exceptions off; bad text comes back as a discarded value, tested next.
  nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    ErrorLog("[Settings] ", path, " is not a JSON object");
    return false;
  }
  // Merges over what the table holds: keys absent from the file stay. The failures above return
  // before this point, so they change neither values nor version.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const auto& v = it.value();
    if (v.is_string()) Values()[it.key()] = v.get<std::string>();
    else if (v.is_boolean()) Values()[it.key()] = v.get<bool>() ? "true" : "false";
    else if (v.is_number()) Values()[it.key()] = v.dump();
    else ErrorLog("[Settings] ", path, ": value of ", it.key(), " is not a text, number or switch");
  }
  ++version_;
  return true;
}

void Settings::Reset(std::map<std::string, std::string> values) {
  Values().clear();
  for (auto& [k, v] : values) Values()[k] = v;
  ++version_;
}

void Settings::Set(const std::string& key, const std::string& value) {
  Values()[key] = value;
  ++version_;
}

std::optional<std::string> Settings::Find(std::string_view key) {
  // A variable set to an empty text still counts as found and hides the table's value.
  if (const char* env = EnvValue(key)) return std::string(env);
  auto it = Values().find(key);
  if (it == Values().end()) return std::nullopt;
  return it->second;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  auto v = Find(key);
  return v ? *v : std::string(fallback);
}

long long Settings::GetInt(std::string_view key, long long fallback) {
  auto v = Find(key);
  if (!v) return fallback;
  char* end = nullptr;
  long long n = std::strtoll(v->c_str(), &end, 10);
  // The whole text must be a number: "12" gives 12, while "12x" and "1.0" give the fallback. An
  // empty text also ends at its terminator, hence the separate test.
  return (end && *end == 0 && !v->empty()) ? n : fallback;
}

double Settings::GetSeconds(std::string_view key, double fallback) {
  auto v = Find(key);
  if (!v || v->empty()) return fallback;
  char* end = nullptr;
  const double n = std::strtod(v->c_str(), &end);
  // strtod accepts "inf" and "nan", so finiteness is tested as well; "5s" fails because parsing
  // stops at the s.
  if (end == v->c_str() || *end != '\0' || !std::isfinite(n) || n <= 0) {
    ErrorLog("[Settings] ", key, " is not a positive number of seconds; ", fallback, " s it is");
    return fallback;
  }
  return n;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  auto v = Find(key);
  if (!v) return fallback;
  // The match is exact, so "TRUE" takes the fallback.
  if (*v == "true" || *v == "1" || *v == "on") return true;
  if (*v == "false" || *v == "0" || *v == "off") return false;
  return fallback;
}

std::string Settings::AssetsDir() {
  if (const char* env = std::getenv("CLIENT_ASSETS_DIR")) return env;
  return "assets";
}
