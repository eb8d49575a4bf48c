/*
 * Parses the decomposition table by hand with simdjson, because some item-keyed values come in two
 * shapes. The registered loader reads the file and passes its text to ReadDecomposeItemConfig,
 * which finds the table's object and hands it to ReadTable, and that sends each known sub-table to
 * a reader. Failures travel back up through one Failure object, to which the levels add their key
 * on the way out. The global is set after the whole read has succeeded.
 */
#include "config/server/decompose_item_tables.h"

#include <string>
#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<DecomposeItemTable> DecomposeItemConfig{ServerModule(server_path::kDecomposeItemConfig)};

namespace {

namespace od = simdjson::ondemand;
using table_reader::Failure;

// The row form of an item-keyed value.
struct AwardsRow {
  // Optional so that a row without the key can be told from a row with an empty list: the first
  // fails the read, the second is accepted.
  std::optional<DecomposeAwardList> awards;
  FIELDS(awards)
};

// A value of the item-keyed sub-tables: the award list itself, or a row holding it in `awards`.
bool ReadAwardsOfEither(od::value& v, DecomposeAwardList& out, Failure& f) {
  od::json_type t;
  // Asking for the type does not consume the value, so it can still be read in full by the branch
  // chosen below.
  if (auto e = v.type().get(t)) return f.FailCode(e);
  if (t == od::json_type::array) return table_reader::Read(v, out, f);
  if (t != od::json_type::object) return f.Fail("neither an award list nor a row with awards");
  AwardsRow row;
  if (!table_reader::Read(v, row, f)) return false;
  if (!row.awards) return f.Fail("neither an award list nor a row with awards");
  out = std::move(*row.awards);
  return true;
}

// Reads an object of item id to awards into keyed rows. When it returns false, out may hold part
// of the rows and has not been sealed, so the caller must drop it.
bool ReadItemKeyed(od::value& v, KeyedRows<int32_t, DecomposeAwardList>& out, Failure& f) {
  od::object obj;
  if (v.get_object().get(obj) != simdjson::SUCCESS) return f.FailType(v, "an object");
  for (auto entry : obj) {
    od::field field;
    std::string_view key_view;
    // The parser moves forward only, so the key has to be taken before the value; the || skips the
    // key when the entry itself failed.
    if (std::move(entry).get(field) || field.unescaped_key().get(key_view)) return f.Fail("a broken entry");
    const std::string key(key_view);
    int32_t id = 0;
    od::value fv = field.value();
    // The row is appended after its key has parsed, so a key that is no valid id adds none; the
    // awards are then read straight into the new row.
    if (!table_reader::ParseKey(key, id, f) || !ReadAwardsOfEither(fv, out.AppendUnsorted(id), f)) {
      f.AddKey(key);
      return false;
    }
  }
  // Rows were appended in file order without sorting, so this has to follow the last one.
  out.Seal();
  return true;
}

bool ReadTable(od::value& v, DecomposeItemTable& out, Failure& f) {
  od::object obj;
  if (v.get_object().get(obj) != simdjson::SUCCESS) return f.FailType(v, "an object");
  for (auto entry : obj) {
    od::field field;
    std::string_view key_view;
    if (std::move(entry).get(field) || field.unescaped_key().get(key_view)) return f.Fail("a broken entry");
    const std::string key(key_view);
    od::value fv = field.value();
    // Stays true for a key that matches no branch, so unknown sub-tables are passed over; a
    // sub-table absent from the file leaves its member as it was.
    bool ok = true;
    if (key == "RebirthDecomposeCfg") ok = table_reader::Read(fv, out.RebirthDecomposeCfg, f);
    else if (key == "WingEquipDecomposeCfg") ok = ReadItemKeyed(fv, out.WingEquipDecomposeCfg, f);
    else if (key == "MilitatyDecomposeCfg") ok = ReadItemKeyed(fv, out.MilitatyDecomposeCfg, f);
    else if (key == "ElementRuneDecomposeCfg") ok = ReadItemKeyed(fv, out.ElementRuneDecomposeCfg, f);
    else if (key == "GodEquipItemDecomposeCfg") ok = table_reader::Read(fv, out.GodEquipItemDecomposeCfg, f);
    else if (key == "GodDemonEquipDecomposeCfg") ok = table_reader::Read(fv, out.GodDemonEquipDecomposeCfg, f);
    if (!ok) {
      // The inner reader has already added the item id where it failed on an entry, so keys are
      // collected from the inside out.
      f.AddKey(key);
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReadDecomposeItemConfig(std::string_view json, DecomposeItemTable& out, std::string& error) {
  // simdjson reads a little past the end of its input, so the text is copied into a padded buffer.
  // That buffer and the parser must outlive doc and the values taken from it.
  const simdjson::padded_string text(json);
  od::parser parser;
  od::document doc;
  od::object top;
  if (auto e = parser.iterate(text).get(doc)) {
    error = simdjson::error_message(e);
    return false;
  }
  if (auto e = doc.get_object().get(top)) {
    error = simdjson::error_message(e);
    return false;
  }
  Failure f;
  for (auto entry : top) {
    od::field field;
    std::string_view key;
    if (std::move(entry).get(field) || field.unescaped_key().get(key)) {
      error = "a broken entry";
      return false;
    }
    // Other globals in the module's text are skipped; if this key is absent the read succeeds and
    // out is unchanged.
    if (key != "DecomposeItemConfig") continue;
    od::value v = field.value();
    if (!ReadTable(v, out, f)) {
      f.AddKey("DecomposeItemConfig");
      error = f.Describe();
      return false;
    }
  }
  return true;
}

void RegisterDecomposeItemTable(ModuleRegistry& registry) {
  registry.Register(ServerModule(server_path::kDecomposeItemConfig),
                    [](const ModuleSource& src, std::string& error) -> ModuleValue {
                      simdjson::padded_string json;
                      if (!table_reader::LoadFile(src.file, json, error)) return {};
                      auto table = std::make_shared<DecomposeItemTable>();
                      if (!ReadDecomposeItemConfig(std::string_view(json.data(), json.size()), *table, error)) {
                        error = src.file + ": " + error;
                        return {};
                      }
                      // Reached after a complete read, so a failed load leaves the global as it
                      // was.
                      DecomposeItemConfig = std::move(table);
                      return ModuleValue::LoadedMark();
                    });
}
