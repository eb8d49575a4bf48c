#include "runtime/ui/layout_record.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "base/log.h"
#include "base/settings.h"

namespace {

using json = nlohmann::json;

const std::set<std::string, std::less<>> kKinds = {"layout", "image", "scale9", "text",     "rich_text", "button",
                                                    "scroll", "list",  "edit",   "progress", "anim",      "ph"};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ReadHexBytes(std::string_view hex, uint8_t* out, size_t n) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != n * 2) return false;
  for (size_t i = 0; i < n; ++i) {
    int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return true;
}

float Num(const json& j, const char* key, float def) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : def;
}
std::string Text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool ReadRecord(const json& j, LayoutRecord& r, std::set<std::string>& names, const std::string& where,
                std::string& error) {
  if (!j.is_object()) {
    error = where + ": a record is not an object";
    return false;
  }
  r.kind = Text(j, "kind");
  r.name = Text(j, "name");
  const std::string at = where + "/" + (r.name.empty() ? "?" : r.name);
  if (!kKinds.count(r.kind)) {
    error = at + ": unknown kind \"" + r.kind + "\"";
    return false;
  }
  if (!r.name.empty() && !names.insert(r.name).second) {
    error = at + ": the name is used twice in one layout";
    return false;
  }
  r.x = Num(j, "x", 0);
  r.y = Num(j, "y", 0);
  r.w = Num(j, "w", 0);
  r.h = Num(j, "h", 0);
  if (auto it = j.find("anchor"); it != j.end()) {
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
      error = at + ": anchor must be [x, y]";
      return false;
    }
    r.anchor = Vec2((*it)[0].get<float>(), (*it)[1].get<float>());
  }
  r.z = static_cast<int>(Num(j, "z", 0));
  if (auto it = j.find("visible"); it != j.end() && it->is_boolean()) r.visible = it->get<bool>();
  if (auto it = j.find("touch"); it != j.end() && it->is_boolean()) r.touch = it->get<bool>();
  r.text = Text(j, "text");
  r.image = Text(j, "image");
  r.image_pressed = Text(j, "image_pressed");
  r.image_disabled = Text(j, "image_disabled");
  r.font_size = Num(j, "font_size", 20);
  for (auto [key, dst] : {std::pair{"color", &r.color}, std::pair{"bg_color", &r.bg_color}}) {
    if (auto it = j.find(key); it != j.end()) {
      auto c = it->is_string() ? ParseColor3B(it->get<std::string>()) : std::nullopt;
      if (!c) {
        error = at + ": " + key + " must be RRGGBB";
        return false;
      }
      *dst = *c;
    }
  }
  if (auto it = j.find("cap_insets"); it != j.end()) {
    bool ok = it->is_array() && it->size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) ok = (*it)[i].is_number();
    if (!ok) {
      error = at + ": cap_insets must be [x, y, w, h]";
      return false;
    }
    r.cap_insets = Rect((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
  }
  r.align = Text(j, "align");
  r.opacity = static_cast<int>(Num(j, "opacity", 255));
  r.clip = j.value("clip", false);
  r.direction = Text(j, "direction");
  r.percent = Num(j, "percent", 0);
  r.max_length = static_cast<int>(Num(j, "max_length", 0));
  r.placeholder = Text(j, "placeholder");
  r.password = Text(j, "input") == "password";
  r.sheet = Text(j, "sheet");
  r.anim = Text(j, "anim");
  if (auto it = j.find("children"); it != j.end()) {
    if (!it->is_array()) {
      error = at + ": children must be a list";
      return false;
    }
    for (const auto& c : *it) {
      LayoutRecord child;
      if (!ReadRecord(c, child, names, at, error)) return false;
      r.children.push_back(std::move(child));
    }
  }
  return true;
}

struct Cache {
  std::map<std::string, LayoutTablePtr> tables;
  std::string folder;
};
Cache& TheCache() {
  static Cache c;
  return c;
}

}  // namespace

std::optional<Color3B> ParseColor3B(std::string_view hex) {
  uint8_t b[3];
  if (!ReadHexBytes(hex, b, 3)) return std::nullopt;
  return Color3B{b[0], b[1], b[2]};
}

std::optional<Color4B> ParseColor4B(std::string_view hex) {
  uint8_t b[4];
  if (!ReadHexBytes(hex, b, 4)) return std::nullopt;
  return Color4B{b[1], b[2], b[3], b[0]};
}

const LayoutRecord* LayoutTable::Get(int index) const {
  if (index < 1 || static_cast<size_t>(index) > records.size()) return nullptr;
  return &records[static_cast<size_t>(index - 1)];
}

LayoutTablePtr ParseLayoutTable(std::string name, std::string_view text, std::string& error) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = name + ": not valid JSON";
    return nullptr;
  }
  if (!j.is_array()) {
    error = name + ": a layout table is a list of records";
    return nullptr;
  }
  auto table = std::make_shared<LayoutTable>();
  table->name = name;
  for (size_t i = 0; i < j.size(); ++i) {
    // Names are unique per record tree (one layout row); rows may reuse each other's names.
    std::set<std::string> names;
    LayoutRecord r;
    if (!ReadRecord(j[i], r, names, name + "[" + std::to_string(i + 1) + "]", error)) return nullptr;
    table->records.push_back(std::move(r));
  }
  return table;
}

void UiLayoutTables::SetFolder(std::string folder) {
  TheCache().folder = std::move(folder);
  TheCache().tables.clear();
}

std::string UiLayoutTables::Folder() {
  const auto& f = TheCache().folder;
  return f.empty() ? Settings::AssetsDir() + "/scripts/gameui/config" : f;
}

LayoutTablePtr UiLayoutTables::Get(const std::string& name) {
  auto& cache = TheCache();
  if (auto it = cache.tables.find(name); it != cache.tables.end()) return it->second;
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    ErrorLog("UiLayoutTables: refused layout table name \"", name, "\"");
    return nullptr;
  }
  std::ifstream in(Folder() + "/" + name + ".json", std::ios::binary);
  if (!in) {
    ErrorLog("UiLayoutTables: no layout table ", name);
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto table = ParseLayoutTable(name, ss.str(), error);
  if (!table) {
    ErrorLog("UiLayoutTables: ", error);
    return nullptr;
  }
  cache.tables[name] = table;
  return table;
}

void UiLayoutTables::Clear(const std::string& name) { TheCache().tables.erase(name); }
void UiLayoutTables::ClearAll() { TheCache().tables.clear(); }

std::vector<std::string> UiLayoutTables::ListNames() {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Folder(), ec)) {
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

const LayoutRecord* FindLayoutRecord(const LayoutRecord& r, const std::string& name) {
  if (r.name == name) return &r;
  for (const LayoutRecord& c : r.children)
    if (const LayoutRecord* found = FindLayoutRecord(c, name)) return found;
  return nullptr;
}
