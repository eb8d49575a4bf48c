/*
 * Defines the gift-pack globals and registers the modules that fill them; there is no lookup logic
 * here. Each module has a small file struct that receives the parsed data, and a callback that
 * moves its single member into a shared const table and assigns that to the global. Adding a table
 * takes all three pieces: the global, the file struct and the registration, with the same path in
 * the first and the last.
 */
#include "config/server/gift_pack_tables.h"

#include "config/server/change_name_gift_table.h"
#include "config/server/level_gift_table.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<VipConcTable> VipConcCfg{ServerModule(server_path::kVipConcCfg)};
TableGlobal<std::vector<GodPacketRow>> GodPacketConfig{ServerModule(server_path::kGodPacketConfig)};
// This global and the next two share one table type, so the compiler will not notice if their
// paths or assignments are swapped.
TableGlobal<KFHDOfferTable> LimitedTimeGiftConfig{ServerModule(server_path::kLimitedTimeGiftConfig)};
TableGlobal<KFHDOfferTable> LimitedBuyShopConfig{ServerModule(server_path::kLimitedBuyShopConfig)};
TableGlobal<KFHDOfferTable> LimitedBuyShopCombineConfig{ServerModule(server_path::kLimitedBuyShopCombineConfig)};
// gift_pack_tables.h does not declare this global or the next one, though both are registered
// below with the rest.
TableGlobal<ChangeNameGiftTable> ChangeNameGiftCfg{ServerModule(server_path::kChangeNameGiftCfg)};
TableGlobal<PopLevelGiftTable> PopLevelGiftCfg{ServerModule(server_path::kPopLevelGiftCfg)};

namespace {

// A wrapper for one module's data. Its member repeats the global's name, and inside the callback
// only the `f.` prefix tells the two apart.
struct VipConcFile {
  VipConcTable VipConcCfg;
  FIELDS(VipConcCfg)
};
struct LimitedTimeGiftFile {
  KFHDOfferTable LimitedTimeGiftConfig;
  FIELDS(LimitedTimeGiftConfig)
};
// Same shape as the structs before and after it, but kept separate because the member name
// differs, and that name is what FIELDS is given.
struct LimitedBuyShopFile {
  KFHDOfferTable LimitedBuyShopConfig;
  FIELDS(LimitedBuyShopConfig)
};
struct LimitedBuyShopCombineFile {
  KFHDOfferTable LimitedBuyShopCombineConfig;
  FIELDS(LimitedBuyShopCombineConfig)
};
struct ChangeNameGiftFile {
  ChangeNameGiftTable ChangeNameGiftCfg;
  FIELDS(ChangeNameGiftCfg)
};
struct PopLevelGiftFile {
  PopLevelGiftTable PopLevelGiftCfg;
  FIELDS(PopLevelGiftCfg)
};
// This module's global is a plain list of rows, so the member is the vector itself with no table
// struct around it.
struct GodPacketFile {
  std::vector<GodPacketRow> GodPacketConfig;
  FIELDS(GodPacketConfig)
};

}  // namespace

// The globals stay null until their module's callback has run, so code that reads them has to
// allow for that.
void RegisterGiftPackTables(ModuleRegistry& registry) {
  RegisterGlobals<VipConcFile>(registry, ServerModule(server_path::kVipConcCfg), [](const std::string&, VipConcFile&& f) {
    // The left side is the global, the right side the parsed copy. Moving is fine because the
    // callback owns f as an rvalue and does not use it afterwards.
    VipConcCfg = std::make_shared<const VipConcTable>(std::move(f.VipConcCfg));
  });
  RegisterGlobals<GodPacketFile>(registry, ServerModule(server_path::kGodPacketConfig), [](const std::string&, GodPacketFile&& f) {
    GodPacketConfig = std::make_shared<const std::vector<GodPacketRow>>(std::move(f.GodPacketConfig));
  });
  RegisterGlobals<LimitedTimeGiftFile>(registry, ServerModule(server_path::kLimitedTimeGiftConfig),
                                       [](const std::string&, LimitedTimeGiftFile&& f) {
                                         LimitedTimeGiftConfig = std::make_shared<const KFHDOfferTable>(std::move(f.LimitedTimeGiftConfig));
                                       });
  RegisterGlobals<LimitedBuyShopFile>(registry, ServerModule(server_path::kLimitedBuyShopConfig),
                                      [](const std::string&, LimitedBuyShopFile&& f) {
                                        LimitedBuyShopConfig = std::make_shared<const KFHDOfferTable>(std::move(f.LimitedBuyShopConfig));
                                      });
  RegisterGlobals<LimitedBuyShopCombineFile>(
      registry, ServerModule(server_path::kLimitedBuyShopCombineConfig), [](const std::string&, LimitedBuyShopCombineFile&& f) {
        // Takes the merged-server shop; the normal shop above has the same type, so keep struct,
        // path and global in step when editing either.
        LimitedBuyShopCombineConfig = std::make_shared<const KFHDOfferTable>(std::move(f.LimitedBuyShopCombineConfig));
      });
  RegisterGlobals<ChangeNameGiftFile>(registry, ServerModule(server_path::kChangeNameGiftCfg),
                                      [](const std::string&, ChangeNameGiftFile&& f) {
                                        ChangeNameGiftCfg = std::make_shared<const ChangeNameGiftTable>(std::move(f.ChangeNameGiftCfg));
                                      });
  RegisterGlobals<PopLevelGiftFile>(registry, ServerModule(server_path::kPopLevelGiftCfg), [](const std::string&, PopLevelGiftFile&& f) {
    PopLevelGiftCfg = std::make_shared<const PopLevelGiftTable>(std::move(f.PopLevelGiftCfg));
  });
}
