/*
 * Holds three global season tables and answers lookups by sword, season or page. Sword costs and
 * attributes go through a shared bounds-checked helper, activation conditions through a map, and
 * seasons and pages through switches over separately named members. Each lookup returns a pointer
 * into the loaded table, or null when the number has no entry, so callers must test the result and
 * keep the table alive while using it.
 */
#include "config/server/myth_tables.h"

#include <memory>
#include <utility>

#include "config/core/table_reader.h"

TableGlobal<ShenHuaXianJianTable> ShenHuaXianJianConfig{ServerModule(server_path::kShenHuaXianJianConfig)};
TableGlobal<GodStoryEquipAwakeTable> GodStoryEquipAwakeCfg{ServerModule(server_path::kGodStoryEquipAwakeCfg)};
TableGlobal<ShenHuaPosMoHuaTable> ShenHuaPosMoHuaConfig{ServerModule(server_path::kShenHuaPosMoHuaConfig)};

namespace {

struct XianJianFile {
  ShenHuaXianJianTable ShenHuaXianJianConfig;
  FIELDS(ShenHuaXianJianConfig)
};
struct AwakeFile {
  GodStoryEquipAwakeTable GodStoryEquipAwakeCfg;
  FIELDS(GodStoryEquipAwakeCfg)
};
struct MoHuaFile {
  ShenHuaPosMoHuaTable ShenHuaPosMoHuaConfig;
  FIELDS(ShenHuaPosMoHuaConfig)
};

// Turns a number counted from 1 into an element pointer. With four entries, 4 gives list[3] and 5
// gives null. The n >= 1 test has to stay: 0 would pass the size test and then wrap to a huge
// index.
template <class V>
const typename V::value_type* At(const V& list, int32_t n) {
  return n >= 1 && static_cast<size_t>(n) <= list.size() ? &list[static_cast<size_t>(n) - 1] : nullptr;
}

}  // namespace

const std::vector<ConsumeList>* ShenHuaXianJianTable::Costs(int32_t sword) const { return At(ConsumesList, sword); }
// Inside the class, AttrList names the member table, so the type needs the leading ::. Costs and
// attributes are bounds-checked separately, and one can be null where the other is not.
const std::vector<::AttrList>* ShenHuaXianJianTable::Attrs(int32_t sword) const { return At(AttrList, sword); }
const MythSwordActiveCond* ShenHuaXianJianTable::Active(int32_t sword) const {
  // find leaves the map untouched and works on a const table, where operator[] would not compile.
  const auto it = ActiveCfg.find(sword);
  return it == ActiveCfg.end() ? nullptr : &it->second.activeCond;
}

// Seasons 1 to 3 give a non-null pointer even when that season's table is empty, so callers still
// have to check the sizes inside.
const RefineCostTable* GodStoryEquipAwakeTable::Consumes(int32_t season) const {
  switch (season) {
    case 1: return &awakenConsume1;
    case 2: return &awakenConsume2;
    case 3: return &awakenConsume3;
    default: return nullptr;
  }
}
const MythAwakeAttrTable* GodStoryEquipAwakeTable::Attrs(int32_t season) const {
  switch (season) {
    case 1: return &awakenAttr1;
    case 2: return &awakenAttr2;
    case 3: return &awakenAttr3;
    default: return nullptr;
  }
}

const RefineCostTable* ShenHuaPosMoHuaTable::Consumes(int32_t page) const {
  switch (page) {
    case 1: return &Consumes1;
    case 2: return &Consumes2;
    case 3: return &Consumes3;
    default: return nullptr;
  }
}
const RefineAttrTable* ShenHuaPosMoHuaTable::Attrs(int32_t page) const {
  switch (page) {
    case 1: return &AttrCfg1;
    case 2: return &AttrCfg2;
    case 3: return &AttrCfg3;
    default: return nullptr;
  }
}

void RegisterMythTables(ModuleRegistry& registry) {
  RegisterGlobals<XianJianFile>(registry, ServerModule(server_path::kShenHuaXianJianConfig),
                                [](const std::string&, XianJianFile&& f) {
                                  ShenHuaXianJianConfig = std::make_shared<const ShenHuaXianJianTable>(std::move(f.ShenHuaXianJianConfig));
                                });
  RegisterGlobals<AwakeFile>(registry, ServerModule(server_path::kGodStoryEquipAwakeCfg), [](const std::string&, AwakeFile&& f) {
    GodStoryEquipAwakeCfg = std::make_shared<const GodStoryEquipAwakeTable>(std::move(f.GodStoryEquipAwakeCfg));
  });
  // The three modules fill their globals separately, so one being loaded says nothing about the
  // other two.
  RegisterGlobals<MoHuaFile>(registry, ServerModule(server_path::kShenHuaPosMoHuaConfig), [](const std::string&, MoHuaFile&& f) {
    ShenHuaPosMoHuaConfig = std::make_shared<const ShenHuaPosMoHuaTable>(std::move(f.ShenHuaPosMoHuaConfig));
  });
}
