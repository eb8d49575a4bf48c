#pragma once
// The device's persistent store: one SQLite file holding the data cache (texts by key), the
// share values (typed values by key) and the device id. Every write is its own transaction with
// full synchronous commits, so a value that a set call reported as written survives a crash or
// a kill of the process, and a half-done write is never seen.
//
// The folder comes from the setting "data_dir" (environment CLIENT_DATA_DIR), else the user's
// data folder ($XDG_DATA_HOME or ~/.local/share) under "game_client". Tests pass a temp folder.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/singleton.h"

// A share value reads back with the type it was saved with; monostate is "nothing".
using ShareValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

class DeviceStore : public Singleton<DeviceStore> {
 public:
  // Opens (creating when needed) <dir>/device.db; dir "" takes the configured folder.
  explicit DeviceStore(const std::string& dir = "");
  ~DeviceStore();
  DeviceStore(const DeviceStore&) = delete;
  DeviceStore& operator=(const DeviceStore&) = delete;

  bool ok() const { return db_ != nullptr; }
  const std::string& dir() const { return dir_; }
  // The cache folder, ending in '/'; created on open.
  const std::string& cache_path() const { return cache_path_; }

  std::optional<std::string> GetData(std::string_view key);
  bool SetData(std::string_view key, std::string_view value);
  ShareValue GetShare(std::string_view key);
  bool SetShare(std::string_view key, const ShareValue& value);
  std::string DeviceId();

  static std::string DefaultDir();

 private:
  struct Stmts;
  bool Exec(const char* sql);
  void* db_ = nullptr;
  std::unique_ptr<Stmts> stmts_;
  std::string dir_;
  std::string cache_path_;
  std::string device_id_;
};
