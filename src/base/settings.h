#pragma once
// Settings of the build: keys, placeholder values, endpoints, switches. They live in
// assets/settings.json (a flat JSON object) and each can be overridden from the environment as
// CLIENT_<KEY> with the key in upper case ("data_dir" -> CLIENT_DATA_DIR). Values are never
// logged: some of them are secrets.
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

  // Where shipped data lives: CLIENT_ASSETS_DIR, else "assets" next to the working directory.
  static std::string AssetsDir();
};
