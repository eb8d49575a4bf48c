/*
 * Defines four NPC service globals, fills them when their modules load, and answers two lookups.
 * Each table passes through a private wrapper struct that holds it as the exported file does; the
 * registered callback then moves it into a shared const object and assigns that to the global. The
 * lookups work on the table they are given and never read the globals, so the caller needs a
 * loaded table first.
 */
#include "config/server/npc_misc_tables.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<HongNiangTable> HongNiangCfg{ServerModule(server_path::kHongNiangCfg)};
TableGlobal<MayaShenDianTable> MayaShenDianCfg{ServerModule(server_path::kMayaShenDianCfg)};
TableGlobal<XiuXianGuaJiTable> XiuXianGuaJiCfg{ServerModule(server_path::kXiuXianGuaJiCfg)};
TableGlobal<ZhuanShengShenDianTable> ZhuanShengShenDianCfg{ServerModule(server_path::kZhuanShengShenDianCfg)};

namespace {

// FIELDS goes by the member's own name, so the member has to keep the name that the file gives the
// table.
struct HongNiangFile {
  HongNiangTable HongNiangCfg;
  FIELDS(HongNiangCfg)
};
struct MayaShenDianFile {
  MayaShenDianTable MayaShenDianCfg;
  FIELDS(MayaShenDianCfg)
};
struct XiuXianGuaJiFile {
  XiuXianGuaJiTable XiuXianGuaJiCfg;
  FIELDS(XiuXianGuaJiCfg)
};
struct ZhuanShengShenDianFile {
  ZhuanShengShenDianTable ZhuanShengShenDianCfg;
  FIELDS(ZhuanShengShenDianCfg)
};

}  // namespace

// The first matching row wins: with floors 1..3 and 4..6, a circle of 4 fails 4 <= 3 and gets the
// second row. The pointer refers into t.Scenes and must not outlive the table.
const ZhuanShengSceneRow* RebirthTempleFloor(const ZhuanShengShenDianTable& t, int32_t circle) {
  for (const ZhuanShengSceneRow& r : t.Scenes)
    if (circle >= r.circle1 && circle <= r.circle2) return &r;
  return nullptr;
}

// Goes through every row instead of stopping at the first one too high, so the result does not
// rely on sorting: levels 0, 3 and 5 with vip 3 give the first two. The pointers refer into t.vip.
std::vector<const XiuXianVipRow*> IdleMapsForVip(const XiuXianGuaJiTable& t, int32_t vip) {
  std::vector<const XiuXianVipRow*> out;
  for (const XiuXianVipRow& r : t.vip)
    if (r.vipLevel <= vip) out.push_back(&r);
  return out;
}

void RegisterNpcMiscTables(ModuleRegistry& registry) {
  RegisterGlobals<HongNiangFile>(registry, ServerModule(server_path::kHongNiangCfg),
                                 [](const std::string&, HongNiangFile&& f) {
                                   HongNiangCfg = std::make_shared<const HongNiangTable>(std::move(f.HongNiangCfg));
                                 });
  RegisterGlobals<MayaShenDianFile>(registry, ServerModule(server_path::kMayaShenDianCfg),
                                    [](const std::string&, MayaShenDianFile&& f) {
                                      MayaShenDianCfg =
                                          std::make_shared<const MayaShenDianTable>(std::move(f.MayaShenDianCfg));
                                    });
  RegisterGlobals<XiuXianGuaJiFile>(registry, ServerModule(server_path::kXiuXianGuaJiCfg),
                                    [](const std::string&, XiuXianGuaJiFile&& f) {
                                      XiuXianGuaJiCfg =
                                          std::make_shared<const XiuXianGuaJiTable>(std::move(f.XiuXianGuaJiCfg));
                                    });
  RegisterGlobals<ZhuanShengShenDianFile>(
      registry, ServerModule(server_path::kZhuanShengShenDianCfg), [](const std::string&, ZhuanShengShenDianFile&& f) {
        ZhuanShengShenDianCfg = std::make_shared<const ZhuanShengShenDianTable>(std::move(f.ZhuanShengShenDianCfg));
      });
}
