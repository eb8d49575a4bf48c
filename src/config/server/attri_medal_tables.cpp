/*
 * Fills the two bonus tables and the medal table. The bonus modules are parsed into rows whose
 * name is still a language reference, and one shared step turns these into finished rows before
 * the global is assigned; the medal table is moved in as parsed. The tip lookup works from the row
 * count of the gem table alone, so it relies on row n standing for level n.
 */
#include "config/server/attri_medal_tables.h"

#include <utility>

#include "base/text.h"
#include "config/core/table_reader.h"
#include "config/server/lang_ref.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<AttriPlusTable> SlotPlusCfg{ServerModule(server_path::kSlotPlusConfig)};
TableGlobal<AttriPlusTable> StonePlusCfg{ServerModule(server_path::kStonePlusConfig)};
TableGlobal<AvatarMedalTable> AvatarMedalConfig{ServerModule(server_path::kAvatarMedalConfig)};

namespace {

// Matches the public row except for the name, which is unresolved here. A field added to the
// public row must be added here too and carried over in Resolve.
struct AttriPlusFileRow {
  LangRef name;
  int32_t level = 0;
  int32_t count = 0;
  AttrList attrs;
  FIELDS(name, level, count, attrs)
};
struct SlotPlusFile {
  std::vector<AttriPlusFileRow> SlotPlusCfg;
  FIELDS(SlotPlusCfg)
};
struct StonePlusFile {
  std::vector<AttriPlusFileRow> StonePlusCfg;
  FIELDS(StonePlusCfg)
};
struct AvatarMedalFile {
  AvatarMedalTable AvatarMedalConfig;
  FIELDS(AvatarMedalConfig)
};

// Consumes the parsed rows: the attribute lists are moved out, so `rows` must not be read
// afterwards. Order and count are kept, which the level lookup depends on.
std::shared_ptr<const AttriPlusTable> Resolve(const std::string& path, std::vector<AttriPlusFileRow>&& rows) {
  AttriPlusTable out;
  out.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    AttriPlusRow r;
    // The second argument labels the row by its path and its number from 1, so index 0 is named as
    // row 1.
    r.name = ResolveLangRef(rows[i].name, Str(path, ": row ", i + 1, " name"));
    r.level = rows[i].level;
    r.count = rows[i].count;
    r.attrs = std::move(rows[i].attrs);
    out.push_back(std::move(r));
  }
  return std::make_shared<const AttriPlusTable>(std::move(out));
}

}  // namespace

int32_t StoneRuleTipLevel(int32_t level) {
  // Ruling out an empty table keeps `top` at 1 or more, so the answers below stay within 1..top.
  // With 10 rows, level 0 gives 1, level 4 gives 5, and levels 10 and 12 both give 10.
  if (!StonePlusCfg || StonePlusCfg->empty()) return 0;
  const auto top = static_cast<int32_t>(StonePlusCfg->size());
  if (level <= 0) return 1;
  if (level >= top) return top;
  return level + 1;
}

void RegisterAttriMedalTables(ModuleRegistry& registry) {
  RegisterGlobals<SlotPlusFile>(registry, ServerModule(server_path::kSlotPlusConfig),
                                [](const std::string& path, SlotPlusFile&& f) {
                                  SlotPlusCfg = Resolve(path, std::move(f.SlotPlusCfg));
                                });
  RegisterGlobals<StonePlusFile>(registry, ServerModule(server_path::kStonePlusConfig),
                                 [](const std::string& path, StonePlusFile&& f) {
                                   StonePlusCfg = Resolve(path, std::move(f.StonePlusCfg));
                                 });
  RegisterGlobals<AvatarMedalFile>(registry, ServerModule(server_path::kAvatarMedalConfig),
                                   [](const std::string&, AvatarMedalFile&& f) {
                                     AvatarMedalConfig =
                                         std::make_shared<const AvatarMedalTable>(std::move(f.AvatarMedalConfig));
                                   });
}
