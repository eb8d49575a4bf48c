/*
 * Connects callers to the device store, reads battery and memory figures from Linux, and moves or
 * removes files in the cache folder. Without a store, reads give empty values and writes log an
 * error and return false. Both file operations first pass their paths through ResolveCachePath and
 * stop if it refuses one. The text functions measure width in units, one for a single-byte
 * character and two for a longer one.
 */
#include "platform/device/platform_adapter.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/log.h"
#include "base/strings.h"

namespace fs = std::filesystem;

ShareValue PlatformAdapter::GetShareValueByKey(std::string_view key) {
  return DeviceStore::Instance ? DeviceStore::Instance->GetShare(key) : ShareValue{};
}

bool PlatformAdapter::SaveShareValue(std::string_view key, const ShareValue& value) {
  if (!DeviceStore::Instance) {
    ErrorLog("[PlatformAdapter] SaveShareValue ", key, ": no device store");
    return false;
  }
  return DeviceStore::Instance->SetShare(key, value);
}

std::string PlatformAdapter::GetPhoneDeviceId() {
  return DeviceStore::Instance ? DeviceStore::Instance->DeviceId() : std::string();
}

int PlatformAdapter::GetBatteryPercent() {
  // Laptops expose their battery here; a desktop has none and counts as full.
  std::ifstream in("/sys/class/power_supply/BAT0/capacity");
  int v = -1;
  // A missing file, text that is no number and a value such as 101 all fall through to 100.
  if (in >> v && v >= 0 && v <= 100) return v;
  return 100;
}

int64_t PlatformAdapter::GetDeviceMemSize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page = sysconf(_SC_PAGE_SIZE);
  // The result is in bytes: 4194304 pages of 4096 give 17179869184. sysconf returns -1 on failure,
  // which becomes 0.
  return pages > 0 && page > 0 ? int64_t(pages) * page : 0;
}

std::optional<PlatformAdapter::MemStatus> PlatformAdapter::GetMemStatus() {
  std::ifstream in("/proc/self/smaps_rollup");
  if (!in) return std::nullopt;
  MemStatus st;
  int64_t private_kb = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string name;
    int64_t kb = 0;
    // Skips lines whose second word is no number, such as the address range at the top.
    if (!(ls >> name >> kb)) continue;
    if (name == "Rss:") st.rss = kb;
    else if (name == "Pss:") st.pss = kb;
    else if (name == "Private_Clean:" || name == "Private_Dirty:") private_kb += kb;
  }
  // Memory used by this process alone, in kB like the others: 300 clean and 1200 dirty give 1500.
  st.uss = private_kb;
  return st;
}

std::string PlatformAdapter::GetCachePath() {
  return DeviceStore::Instance ? DeviceStore::Instance->cache_path() : std::string();
}

// Turns a relative path, or a full path under the cache folder, into a full path. With cache
// "/d/cache/", both "a/b" and "/d/cache/a/b" give "/d/cache/a/b".
std::optional<std::string> PlatformAdapter::ResolveCachePath(std::string_view path) {
  const std::string cache = GetCachePath();
  auto refuse = [&](const char* why) -> std::optional<std::string> {
    std::string shown(path);
    for (char& c : shown)
      if (c == '\0') c = '?';
    ErrorLog("[PlatformAdapter] refused path \"", shown, "\": ", why);
    return std::nullopt;
  };
  if (cache.empty()) return refuse("no cache folder");
  // The system would end the path at the NUL and so use a different name from the one checked
  // here.
  if (path.find('\0') != std::string_view::npos) return refuse("holds a NUL");
  if (path.find('\\') != std::string_view::npos) return refuse("holds a backslash");
  std::string_view rest = path;
  if (!rest.empty() && rest.front() == '/') {
    // The cache path ends in '/', so "/d/cachex/a" does not match "/d/cache/".
    if (rest.substr(0, cache.size()) != cache) return refuse("outside the cache folder");
    rest.remove_prefix(cache.size());
  }
  if (rest.empty()) return refuse("names no file");
  size_t start = 0;
  // The <= gives a trailing slash its empty last part: for "a/" the second round starts at 2,
  // equal to the size, and refuses it.
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view part = rest.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return refuse("has an empty, \".\" or \"..\" part");
    start = end + 1;
  }
  return cache + std::string(rest);
}

bool PlatformAdapter::MoveFile(std::string_view from, std::string_view to) {
  auto src = ResolveCachePath(from);
  auto dst = ResolveCachePath(to);
  if (!src || !dst) return false;
  std::error_code ec;
  fs::create_directories(fs::path(*dst).parent_path(), ec);
  // Replaces a file already at the target. This call overwrites ec, so a folder that could not be
  // created shows up as a failed rename.
  fs::rename(*src, *dst, ec);
  if (ec) {
    ErrorLog("[PlatformAdapter] MoveFile ", *src, " -> ", *dst, ": ", ec.message());
    return false;
  }
  return true;
}

bool PlatformAdapter::RemoveFile(std::string_view path) {
  auto p = ResolveCachePath(path);
  if (!p) return false;
  std::error_code ec;
  // A file that does not exist gives false with ec clear, so the caller gets false but nothing is
  // logged.
  if (!fs::remove(*p, ec)) {
    if (ec) ErrorLog("[PlatformAdapter] RemoveFile ", *p, ": ", ec.message());
    return false;
  }
  return true;
}

size_t NativeAdapter::utf8FontCount(std::string_view text) {
  size_t units = 0;
  for (std::string_view ch : Utf8Chars(text)) units += ch.size() == 1 ? 1 : 2;
  return units;
}

std::string NativeAdapter::utf8TruncateByFontCount(std::string_view text, size_t n) {
  std::string out;
  size_t units = 0;
  for (std::string_view ch : Utf8Chars(text)) {
    const size_t w = ch.size() == 1 ? 1 : 2;
    // Stops at the first character that does not fit, so the result is always a prefix: "aé"
    // measures 3, and with n = 2 only "a" is kept.
    if (units + w > n) break;
    units += w;
    out.append(ch);
  }
  return out;
}

NativeAdapter* NativeAdapter::getInstance() {
  static NativeAdapter instance;
  return &instance;
}

std::string NativeAdapter::getDataCache(std::string_view key) {
  if (!DeviceStore::Instance) return std::string();
  // A missing key and a stored empty text look the same to the caller.
  return DeviceStore::Instance->GetData(key).value_or(std::string());
}

bool NativeAdapter::setDataCache(std::string_view key, std::string_view value) {
  if (!DeviceStore::Instance) {
    ErrorLog("[NativeAdapter] setDataCache ", key, ": no device store");
    return false;
  }
  return DeviceStore::Instance->SetData(key, value);
}

bool NativeAdapter::setDataCache(std::string_view key, double value) {
  // Shortest text that reads back as the same number; whole numbers without a fraction part.
  char buf[64];
  // 5.0 becomes "5", but 100000.0 becomes "1e+05" because that is shorter, so readers must accept
  // exponents. No NUL is written; r.ptr marks the end.
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return setDataCache(key, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

void NativeAdapter::endGame() {
  // With no handler set, the call returns and the process keeps running.
  if (end_game_) end_game_();
  else Log("[NativeAdapter] endGame: nothing set to end the game");
}
