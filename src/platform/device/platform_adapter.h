#pragma once
// Device services the game reads through PlatformAdapter (share values, device facts, the cache
// folder and its files) and NativeAdapter (the data cache that survives a restart). Both work on
// DeviceStore::Instance; without one, reads give nothing and writes fail with a logged line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/device/device_store.h"

class PlatformAdapter {
 public:
  // Nothing (monostate) for an unset key.
  static ShareValue GetShareValueByKey(std::string_view key);
  static bool SaveShareValue(std::string_view key, const ShareValue& value);
  // Plain values keep their kind: a flag stays a flag, any integer a whole number, a fraction a
  // fraction, a text a text.
  template <class T>
  static bool SaveShareValue(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) return SaveShareValue(key, ShareValue(value));
    else if constexpr (std::is_integral_v<T>) return SaveShareValue(key, ShareValue(static_cast<int64_t>(value)));
    else if constexpr (std::is_floating_point_v<T>) return SaveShareValue(key, ShareValue(static_cast<double>(value)));
    else return SaveShareValue(key, ShareValue(std::string(value)));
  }

  // A stable id of this installation ("" without a store).
  static std::string GetPhoneDeviceId();
  // 0 to 100; a desktop without a battery reports 100.
  static int GetBatteryPercent();
  // Bytes of memory on the device; 0 when unknown.
  static int64_t GetDeviceMemSize();
  struct MemStatus {
    int64_t uss = 0, pss = 0, rss = 0;  // KB
  };
  // This process's memory, or nothing when the system does not tell.
  static std::optional<MemStatus> GetMemStatus();

  // The cache folder, ending in '/'.
  static std::string GetCachePath();
  // Both paths must lie inside the cache folder (given whole or relative to it); a path with a
  // ".." or "." part, an empty part, a backslash or a NUL, or one outside the folder, is refused
  // and logged. Missing parent folders of `to` are made.
  static bool MoveFile(std::string_view from, std::string_view to);
  static bool RemoveFile(std::string_view path);
  // The full path of `path` inside the cache folder, or nothing when it is refused.
  static std::optional<std::string> ResolveCachePath(std::string_view path);
};

class NativeAdapter {
 public:
  static NativeAdapter* getInstance();
  // "" for an unset key.
  std::string getDataCache(std::string_view key);
  // True once the value is durably stored.
  bool setDataCache(std::string_view key, std::string_view value);
  bool setDataCache(std::string_view key, const char* value) { return setDataCache(key, std::string_view(value)); }
  // A number is stored as its decimal text.
  bool setDataCache(std::string_view key, long long value) { return setDataCache(key, std::to_string(value)); }
  bool setDataCache(std::string_view key, int value) { return setDataCache(key, std::to_string(value)); }
  bool setDataCache(std::string_view key, double value);

  // Text width in the units of the input limits: 1 for a one-byte character, 2 for any wider
  // one (malformed bytes count as one-byte characters).
  static size_t utf8FontCount(std::string_view text);
  // The longest leading part of whole characters that measures at most n units.
  static std::string utf8TruncateByFontCount(std::string_view text, size_t n);

  // Ends the game; the program sets what that does (the main loop's quit).
  void endGame();
  void SetEndGameFunc(std::function<void()> fn) { end_game_ = std::move(fn); }

 private:
  std::function<void()> end_game_;
};
