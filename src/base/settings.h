#pragma once
// Settings of the build: keys, placeholder values, endpoints, switches. They live in
// assets/settings.json (a flat JSON object) and each can be overridden from the environment as
// CLIENT_<KEY> with the key in upper case ("data_dir" -> CLIENT_DATA_DIR). Values are never
// logged: some of them are secrets.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class Settings {
 public:
  // Reads the file; a missing or malformed file logs the path and the reason and leaves the
  // settings empty (every lookup then takes its fallback or the environment).
  static bool Load(const std::string& path);
  // Replaces every value (tests).
  static void Reset(std::map<std::string, std::string> values = {});
  static void Set(const std::string& key, const std::string& value);

  static std::optional<std::string> Find(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static long long GetInt(std::string_view key, long long fallback = 0);
  static bool GetBool(std::string_view key, bool fallback = false);
  // A number of seconds ("5", "0.5"): the fallback when the setting is missing, and also, with an
  // error line naming the key, when it is not a number above 0.
  static double GetSeconds(std::string_view key, double fallback);

  // Where shipped data lives: CLIENT_ASSETS_DIR, else "assets" next to the working directory.
  static std::string AssetsDir();

  // Moves on every Load, Reset and Set (never 0). A reader that looks a setting up often (once
  // a message) keeps the value and reads it again only when this moved (see SettingInt).
  static uint64_t Version() { return version_; }

 private:
  static inline uint64_t version_ = 1;
};

// An integer setting kept by its reader: the lookup (the environment, then the file) runs at the
// first Get and again only after the settings changed. A variable of the environment set later
// by the program itself is seen from the next change of the settings on. The key is a literal.
class SettingInt {
 public:
  SettingInt(std::string_view key, long long fallback) : key_(key), fallback_(fallback) {}
  long long Get() {
    if (version_ != Settings::Version()) {
      value_ = Settings::GetInt(key_, fallback_);
      version_ = Settings::Version();
    }
    return value_;
  }

 private:
  std::string_view key_;
  long long fallback_;
  long long value_ = 0;
  uint64_t version_ = 0;
};
