/*
 * Parses JSON layout tables into trees of LayoutRecord and caches them by table name.
 * UiLayoutTables::Get looks in the cache, refuses empty names and names with path parts, reads the
 * file and hands its text to ParseLayoutTable, which runs ReadRecord on each row and, through
 * recursion, on its children. The first structural error gives up the whole table with a message
 * that holds the path to the record, while a plain number, text or flag that is missing or
 * mistyped falls back to a default. Tables are shared, so one already handed out outlives its
 * place in the cache.
 */
#include "runtime/ui/layout_record.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <simdjson.h>
#include <sstream>

#include "base/log.h"
#include "base/settings.h"

namespace {

// A record of a kind not listed here makes its whole table fail, so a new kind has to be added
// first.
const std::set<std::string, std::less<>> kKinds = {"layout", "image", "scale9", "text",     "rich_text", "button",
                                                    "scroll", "list",  "edit",   "progress", "anim",      "ph"};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ReadHexBytes(std::string_view hex, uint8_t* out, size_t n) {
  // One leading # is optional; after it each byte needs two digits, so the short form F80 fails
  // for a three-byte colour.
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != n * 2) return false;
  for (size_t i = 0; i < n; ++i) {
    int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    // Earlier bytes are already written at this point, so callers use out only after a true
    // result.
    if (hi < 0 || lo < 0) return false;
    out[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return true;
}

using simdjson::dom::element;
using simdjson::dom::object;

bool Find(const object& j, std::string_view key, element& out) { return j.at_key(key).get(out) == simdjson::SUCCESS; }
// Takes whole and fractional JSON numbers alike; a number written as a string, such as "12", gives
// the default.
float Num(const object& j, std::string_view key, float def) {
  double d = 0;
  element e;
  return Find(j, key, e) && e.is_number() && e.get_double().get(d) == simdjson::SUCCESS ? static_cast<float>(d) : def;
}
// A missing key, a null and a value of another type all read as empty text.
std::string Text(const object& j, std::string_view key) {
  std::string_view s;
  element e;
  return Find(j, key, e) && e.get_string().get(s) == simdjson::SUCCESS ? std::string(s) : std::string();
}
// A list of exactly `n` numbers.
bool Numbers(const element& e, size_t n, float* out) {
  simdjson::dom::array a;
  // The length is checked before anything is written, so out needs room for n values and no more.
  if (e.get_array().get(a) != simdjson::SUCCESS || a.size() != n) return false;
  size_t i = 0;
  for (element v : a) {
    double d = 0;
    if (!v.is_number() || v.get_double().get(d) != simdjson::SUCCESS) return false;
    out[i++] = static_cast<float>(d);
  }
  return true;
}
// Leaves out as it was when the key is missing or not a boolean; the callers rely on this to keep
// a record's default.
bool Flag(const object& j, std::string_view key, bool& out) {
  element e;
  return Find(j, key, e) && e.get_bool().get(out) == simdjson::SUCCESS;
}

bool ReadRecord(const element& je, LayoutRecord& r, std::set<std::string>& names, const std::string& where,
                std::string& error) {
  object j;
  if (je.get_object().get(j) != simdjson::SUCCESS) {
    error = where + ": a record is not an object";
    return false;
  }
  r.kind = Text(j, "kind");
  r.name = Text(j, "name");
  // The path grows by one part per level: an unnamed child of panel in the second row of table
  // main reads main[2]/panel/?.
  const std::string at = where + "/" + (r.name.empty() ? "?" : r.name);
  if (!kKinds.count(r.kind)) {
    error = at + ": unknown kind \"" + r.kind + "\"";
    return false;
  }
  // Records without a name may repeat freely; insert reports false for a name already in the set.
  if (!r.name.empty() && !names.insert(r.name).second) {
    error = at + ": the name is used twice in one layout";
    return false;
  }
  r.x = Num(j, "x", 0);
  r.y = Num(j, "y", 0);
  r.w = Num(j, "w", 0);
  r.h = Num(j, "h", 0);
  element e;
  if (Find(j, "anchor", e)) {
    float v[2];
    if (!Numbers(e, 2, v)) {
      error = at + ": anchor must be [x, y]";
      return false;
    }
    r.anchor = Vec2(v[0], v[1]);
  }
  // Read as a float and cut toward zero, so 2.9 gives 2; opacity and max_length work the same way.
  r.z = static_cast<int>(Num(j, "z", 0));
  Flag(j, "visible", r.visible);
  if (bool b = false; Flag(j, "touch", b)) r.touch = b;
  r.text = Text(j, "text");
  r.image = Text(j, "image");
  r.image_pressed = Text(j, "image_pressed");
  r.image_disabled = Text(j, "image_disabled");
  r.font_size = Num(j, "font_size", 20);
  // A colour that is present but malformed is an error, while a missing one keeps the record's
  // default.
  for (auto [key, dst] : {std::pair{"color", &r.color}, std::pair{"bg_color", &r.bg_color}}) {
    if (Find(j, key, e)) {
      std::string_view hex;
      auto c = e.get_string().get(hex) == simdjson::SUCCESS ? ParseColor3B(hex) : std::nullopt;
      if (!c) {
        error = at + ": " + key + " must be RRGGBB";
        return false;
      }
      *dst = *c;
    }
  }
  if (Find(j, "cap_insets", e)) {
    float v[4];
    if (!Numbers(e, 4, v)) {
      error = at + ": cap_insets must be [x, y, w, h]";
      return false;
    }
    r.cap_insets = Rect(v[0], v[1], v[2], v[3]);
  }
  r.align = Text(j, "align");
  r.overflow = Text(j, "overflow");
  // Empty stands for a missing key and passes; other texts must match one of the two values
  // exactly.
  if (!r.overflow.empty() && r.overflow != "run_on" && r.overflow != "shrink") {
    error = at + ": overflow must be run_on or shrink";
    return false;
  }
  r.opacity = static_cast<int>(Num(j, "opacity", 255));
  Flag(j, "clip", r.clip);
  r.direction = Text(j, "direction");
  r.percent = Num(j, "percent", 0);
  r.max_length = static_cast<int>(Num(j, "max_length", 0));
  r.placeholder = Text(j, "placeholder");
  r.password = Text(j, "input") == "password";
  r.sheet = Text(j, "sheet");
  r.anim = Text(j, "anim");
  if (Find(j, "children", e)) {
    simdjson::dom::array children;
    if (e.get_array().get(children) != simdjson::SUCCESS) {
      error = at + ": children must be a list";
      return false;
    }
    r.children.reserve(children.size());
    // A placeholder's children are a template built on its own (an item render's layout), never
    // as widgets of this tree: their names are unique within the template.
    std::set<std::string> template_names;
    // Other children share the set of the whole row, so the same name in two distant branches
    // still clashes.
    std::set<std::string>& child_names = r.kind == "ph" ? template_names : names;
    for (element c : children) {
      LayoutRecord child;
      // On failure r stays half filled; ParseLayoutTable then drops it together with the table.
      if (!ReadRecord(c, child, child_names, at, error)) return false;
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
  // Created on first use, so a call made while other statics are being set up still finds it
  // ready.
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
  // The text starts with alpha, which goes last here: 80FF0000 becomes {255, 0, 0, 128}.
  return Color4B{b[1], b[2], b[3], b[0]};
}

const LayoutRecord* LayoutTable::Get(int index) const {
  // Positions count from 1, so 0 gives null. The pointer leads into records and is good only while
  // the table lives.
  if (index < 1 || static_cast<size_t>(index) > records.size()) return nullptr;
  return &records[static_cast<size_t>(index - 1)];
}

LayoutTablePtr ParseLayoutTable(std::string name, std::string_view text, std::string& error) {
  // The parsed elements refer to memory this parser owns, so whatever is kept is copied into
  // records before it goes.
  simdjson::dom::parser parser;
  element doc;
  if (parser.parse(text.data(), text.size()).get(doc) != simdjson::SUCCESS) {
    error = name + ": not valid JSON";
    return nullptr;
  }
  simdjson::dom::array rows;
  if (doc.get_array().get(rows) != simdjson::SUCCESS) {
    error = name + ": a layout table is a list of records";
    return nullptr;
  }
  auto table = std::make_shared<LayoutTable>();
  table->name = name;
  table->records.reserve(rows.size());
  size_t i = 0;
  for (element row : rows) {
    // Names are unique per record tree (one layout row); rows may reuse each other's names.
    std::set<std::string> names;
    LayoutRecord r;
    // Incrementing first makes the row number in messages start at 1, the same number
    // LayoutTable::Get takes.
    if (!ReadRecord(row, r, names, name + "[" + std::to_string(++i) + "]", error)) return nullptr;
    table->records.push_back(std::move(r));
  }
  return table;
}

void UiLayoutTables::SetFolder(std::string folder) {
  TheCache().folder = std::move(folder);
  // Cached tables are keyed by name alone, so without this the old folder's tables would still be
  // returned.
  TheCache().tables.clear();
}

std::string UiLayoutTables::Folder() {
  const auto& f = TheCache().folder;
  return f.empty() ? Settings::AssetsDir() + "/scripts/gameui/config" : f;
}

LayoutTablePtr UiLayoutTables::Get(const std::string& name) {
  auto& cache = TheCache();
  // The name check can come after this lookup because only names that passed it are ever stored.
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
  // Only a parsed table is stored; a name that failed is read and logged again at the next call.
  cache.tables[name] = table;
  return table;
}

// Drops just the cache's own share: holders of the table keep the old one, and the next Get reads
// the file again.
void UiLayoutTables::Clear(const std::string& name) { TheCache().tables.erase(name); }
void UiLayoutTables::ClearAll() { TheCache().tables.clear(); }

std::vector<std::string> UiLayoutTables::ListNames() {
  std::vector<std::string> out;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Folder(), ec)) {
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

const LayoutRecord* FindLayoutRecord(const LayoutRecord& r, const std::string& name) {
  // Goes depth first, a record before its children. Templates under a ph record are searched too
  // and may repeat an outer name; the first match in this order wins. An empty name finds the
  // first unnamed record.
  if (r.name == name) return &r;
  for (const LayoutRecord& c : r.children)
    if (const LayoutRecord* found = FindLayoutRecord(c, name)) return found;
  return nullptr;
}
