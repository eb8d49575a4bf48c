/*
 * Each object makes a folder of its own under the system's temp directory, Write and Remove work
 * inside it by module path, and the destructor deletes it with everything in it.
 */
#pragma once
// A throw-away assets folder for module files written by a test.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempAssets {
 public:
  TempAssets() {
    static std::atomic<int> n{0};
    // The process id keeps test programs running side by side apart; the counter does so for
    // objects within one program.
    root_ = std::filesystem::temp_directory_path() /
            ("config_test_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::create_directories(root_);
  }
  ~TempAssets() {
    std::error_code ec;
    // With an error code given, a failed delete is not thrown out of the destructor.
    std::filesystem::remove_all(root_, ec);
  }
  // Writes <root>/<module path>.json.
  void Write(const std::string& module_path, const std::string& json) const {
    auto file = root_ / (module_path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << json;
  }
  void Remove(const std::string& module_path) const { std::filesystem::remove(root_ / (module_path + ".json")); }
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};
