#pragma once
// Layout records: the data a window's widgets are built from (LAYOUTS.md beside this file
// describes the JSON). A layout table is one file "scripts/gameui/config/<name>.json" under
// the assets folder holding a list of records; records are read by position counted from 1.
// Tables are read once and shared; a loaded table never changes, and whoever keeps the
// pointer keeps it valid after the cache drops its entry.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.h"

struct LayoutRecord {
  std::string kind;  // layout, image, scale9, text, rich_text, button, scroll, list, edit, progress, anim, ph
  std::string name;
  float x = 0, y = 0, w = 0, h = 0;
  Vec2 anchor;  // (0, 0): x, y is the lower-left corner
  int z = 0;
  bool visible = true;
  std::optional<bool> touch;
  std::string text;
  std::string image, image_pressed, image_disabled;
  float font_size = 20;
  std::optional<Color3B> color;
  std::optional<Rect> cap_insets;
  std::string align;  // text: left (default), center, right
  std::string overflow;  // a one-line text wider than its box: run_on (default) or shrink
  int opacity = 255;
  std::optional<Color3B> bg_color;
  bool clip = false;
  std::string direction;  // scroll/list: vertical (default), horizontal; progress: left, right
  float percent = 0;
  int max_length = 0;
  std::string placeholder;
  bool password = false;  // an edit box that shows its text as '*'
  std::string sheet, anim;
  std::vector<LayoutRecord> children;

  Rect rect() const { return Rect(x, y, w, h); }
};

// The record itself when it has that name, else the first of its tree with it (depth first);
// null when none has it.
const LayoutRecord* FindLayoutRecord(const LayoutRecord& r, const std::string& name);

struct LayoutTable {
  std::string name;
  std::vector<LayoutRecord> records;
  // Counted from 1; null when out of range.
  const LayoutRecord* Get(int index) const;
};
using LayoutTablePtr = std::shared_ptr<const LayoutTable>;

// Parses a table from JSON text. Null with `error` set when the text is not a valid table:
// bad JSON, a record without kind, an unknown kind, a malformed colour or cap insets, or two
// widgets of one record tree with the same name.
LayoutTablePtr ParseLayoutTable(std::string name, std::string_view json, std::string& error);

// The shipped layout tables, read on first use and cached by name.
class UiLayoutTables {
 public:
  // Null (and one error log line) when the table is missing or invalid. Names are plain
  // file names: a name with a path separator or ".." is refused.
  static LayoutTablePtr Get(const std::string& name);
  static void Clear(const std::string& name);
  static void ClearAll();
  // The folder the tables are read from (default: <assets>/scripts/gameui/config).
  static void SetFolder(std::string folder);
  static std::string Folder();
  // Every table file in the folder, by name.
  static std::vector<std::string> ListNames();
};

// "ff2828" or "#ff2828" -> colour; nothing for anything else.
std::optional<Color3B> ParseColor3B(std::string_view hex);
// "80ff2828" (AARRGGBB) -> colour with alpha.
std::optional<Color4B> ParseColor4B(std::string_view hex);
