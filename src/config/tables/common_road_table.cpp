/*
 * Reads the item source table by hand, because its top level mixes numbered road lists with one
 * named object and some values come in more than one type. The loader opens the text, and
 * ReadTable sends each top-level key either to the shown-item branch or to ReadRoad, which reads
 * its rows one by one. The readers share one Failure record: the inner one notes the cause, and
 * the outer ones add the key or row number on the way out. The first failure drops the whole
 * table, so a half-read one is never handed out.
 */
#include "config/tables/common_road_table.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/core/table_reader.h"

namespace {

namespace od = simdjson::ondemand;

// A click parameter may be written as a number or as a text; both are kept as text.
bool ReadParam(od::value& v, std::optional<std::string>& out, table_reader::Failure& f) {
  // The type is looked at before reading because the on-demand parser walks the text once, and the
  // branch chosen decides how the value is consumed.
  od::json_type t;
  if (auto e = v.type().get(t)) return f.FailCode(e);
  if (t == od::json_type::null) {
    out.reset();
    return true;
  }
  if (t == od::json_type::number) {
    // The raw token keeps the number as it was written, so 1.50 stays "1.50", but it can carry the
    // white space that follows it; without the trim a comparison with "1001" would fail.
    std::string_view raw = v.raw_json_token();
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\n' || raw.back() == '\t' || raw.back() == '\r'))
      raw.remove_suffix(1);
    out = std::string(raw);
    return true;
  }
  std::string s;
  if (!table_reader::Read(v, s, f)) return false;
  out = std::move(s);
  return true;
}

// Fields are matched by name in whatever order they come. A key outside the list is passed over
// without an error, and a field that is absent keeps the default of CommonRoadRow.
bool ReadRow(od::value& v, CommonRoadRow& row, table_reader::Failure& f) {
  od::object obj;
  if (v.get_object().get(obj) != simdjson::SUCCESS) return f.FailType(v, "an object");
  for (auto item : obj) {
    od::field field;
    if (auto e = std::move(item).get(field)) return f.FailCode(e);
    std::string_view key;
    if (auto e = field.unescaped_key().get(key)) return f.FailCode(e);
    const std::string k(key);
    od::value fv = field.value();
    bool ok = true;
    if (k == "name") ok = table_reader::Read(fv, row.name, f);
    else if (k == "clickType") ok = table_reader::Read(fv, row.clickType, f);
    else if (k == "clickView") ok = table_reader::Read(fv, row.clickView, f);
    else if (k == "clickParam") ok = ReadParam(fv, row.clickParam, f);
    else if (k == "viewParam") ok = ReadParam(fv, row.viewParam, f);
    else if (k == "flag") ok = table_reader::Read(fv, row.flag, f);
    else if (k == "buyItemId") ok = table_reader::Read(fv, row.buyItemId, f);
    else if (k == "changeTab") ok = table_reader::Read(fv, row.changeTab, f);
    else if (k == "cond") ok = table_reader::Read(fv, row.cond, f);
    if (!ok) {
      f.AddKey(k);
      return false;
    }
  }
  return true;
}

// The form in the text picks the variant's alternative: [11, 12] is stored as a list and 11 as a
// single id, so [11] remains a list of one.
bool ReadShowItem(od::value& v, CommonRoadShowItem& out, table_reader::Failure& f) {
  od::json_type t;
  if (auto e = v.type().get(t)) return f.FailCode(e);
  if (t == od::json_type::array) {
    std::vector<int32_t> list;
    if (!table_reader::Read(v, list, f)) return false;
    out = std::move(list);
    return true;
  }
  int32_t id = 0;
  if (!table_reader::Read(v, id, f)) return false;
  out = id;
  return true;
}

bool ReadRoad(const std::string& key, od::value& value, CommonRoadTable& out, table_reader::Failure& f) {
  int32_t road = 0;
  if (!table_reader::ParseKey(key, road, f)) return false;
  od::array rows;
  if (value.get_array().get(rows) != simdjson::SUCCESS) return f.FailType(value, "a list");
  // Indexing creates the road even when its list is empty. If the same road key comes twice, the
  // later rows are added after the earlier ones.
  std::vector<CommonRoadRow>& list = out.roads[road];
  size_t n = 0;
  for (auto r : rows) {
    // Counted before the read, so that a failure in the first row is reported as row 1.
    ++n;
    od::value rv;
    // The row is built in place at the end of the list. An entry that cannot be fetched skips
    // ReadRow, and then just the index is noted.
    if (std::move(r).get(rv) || !ReadRow(rv, list.emplace_back(), f)) {
      f.AddIndex(n);
      return false;
    }
  }
  return true;
}

bool ReadTable(const simdjson::padded_string& json, CommonRoadTable& out, std::string& error) {
  // The parser and the padded text must outlive the values taken from them, since on-demand values
  // point into both; they therefore stay local here while plain copies go into the table.
  od::parser parser;
  od::document doc;
  table_reader::Failure f;
  od::object top;
  if (auto e = parser.iterate(json).get(doc)) {
    error = simdjson::error_message(e);
    return false;
  }
  if (auto e = doc.get_object().get(top)) {
    error = simdjson::error_message(e);
    return false;
  }
  for (auto item : top) {
    od::field field;
    if (auto e = std::move(item).get(field)) {
      error = simdjson::error_message(e);
      return false;
    }
    std::string_view key_view;
    if (auto e = field.unescaped_key().get(key_view)) {
      error = simdjson::error_message(e);
      return false;
    }
    const std::string key(key_view);
    od::value value = field.value();
    bool ok = true;
    // The one key that is not a road id; any other key goes to ReadRoad and has to parse as a
    // number.
    if (key == "showItemIDList") {
      od::object list;
      if (value.get_object().get(list) != simdjson::SUCCESS) {
        ok = f.FailType(value, "an object");
      } else {
        for (auto entry : list) {
          od::field ef;
          std::string_view id_text;
          if (std::move(entry).get(ef) || ef.unescaped_key().get(id_text)) {
            ok = f.Fail("a broken entry");
            break;
          }
          const std::string id_copy(id_text);
          int32_t road = 0;
          if (!table_reader::ParseKey(id_copy, road, f)) {
            ok = false;
            break;
          }
          od::value ev = ef.value();
          // A road id that comes twice keeps the later item here, unlike the road rows, which add
          // up.
          if (!ReadShowItem(ev, out.showItemIDList[road], f)) {
            f.AddKey(id_copy);
            ok = false;
            break;
          }
        }
      }
    } else {
      ok = ReadRoad(key, value, out, f);
    }
    if (!ok) {
      // Added last because it is the outermost step. For a bad flag in the third row of road 12
      // the record receives "flag", then 3, then "12".
      f.AddKey(key);
      error = f.Describe();
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsCommonRoadClickType(const std::string& click_type) {
  return std::find(std::begin(kCommonRoadClickTypes), std::end(kCommonRoadClickTypes), click_type) !=
         std::end(kCommonRoadClickTypes);
}

const std::vector<CommonRoadRow>& CommonRoadRows(const CommonRoadTable& t, int32_t road_id) {
  // Static, so the returned reference stays valid after the call; a reference to found rows lasts
  // only as long as the table.
  static const std::vector<CommonRoadRow> kNone;
  auto it = t.roads.find(road_id);
  return it == t.roads.end() ? kNone : it->second;
}

void RegisterCommonRoadTable(ModuleRegistry& registry) {
  registry.Register(kCommonRoadModule, [](const ModuleSource& src, std::string& error) -> ModuleValue {
    simdjson::padded_string json;
    if (!table_reader::LoadFile(src.file, json, error)) return {};
    auto table = std::make_shared<CommonRoadTable>();
    if (!ReadTable(json, *table, error)) return {};
    // A click type outside the fixed set shows no go link: said once here, not on every row shown.
    std::set<std::string> unknown;
    // The set lets a type through once, so one used on three roads gives a single log line. The
    // map has no fixed order, so the road named may be any of the three.
    for (const auto& [road, rows] : table->roads)
      for (const CommonRoadRow& r : rows)
        if (r.clickType && !IsCommonRoadClickType(*r.clickType) && unknown.insert(*r.clickType).second)
          ErrorLog("[CommonRoadConfig] road ", road, ": click type \"", *r.clickType, "\" has no go link");
    return ModuleValue::Table(std::shared_ptr<const CommonRoadTable>(std::move(table)));
  });
}

std::shared_ptr<const CommonRoadTable> GetCommonRoadConfig() {
  if (!ModuleRegistry::Instance) return nullptr;
  return ModuleRegistry::Instance->Require(kCommonRoadModule).As<CommonRoadTable>();
}
