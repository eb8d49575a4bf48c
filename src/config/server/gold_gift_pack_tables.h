#pragma once
// The gold-bought gift packs: MagicKey/MagicKeyGiftConfig (global MagicKeyGiftConfig) and
// AscensionSystem/FeiShengGiftConfig (global FeiShengGiftConfig). Each sells a sequence of packs
// one after another, giftCfg row n + 1 after n bought, for needYb game gold; the magic-key table
// also names the weapon appearance its window shows.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_rows.h"

namespace server_path {
inline constexpr std::string_view kMagicKeyGiftConfig = "MagicKey/MagicKeyGiftConfig";
inline constexpr std::string_view kFeiShengGiftConfig = "AscensionSystem/FeiShengGiftConfig";
}  // namespace server_path

struct GoldGiftPackRow {
  int64_t needYb = 0;
  AwardList awards;
  FIELDS(needYb, awards)
};

struct GoldGiftPackTable {
  std::vector<GoldGiftPackRow> giftCfg;
  std::optional<int32_t> clienShowID;  // the weapon appearance shown beside the price
  FIELDS(giftCfg, clienShowID)
};

// Null until their modules have loaded.
extern TableGlobal<GoldGiftPackTable> MagicKeyGiftConfig;
extern TableGlobal<GoldGiftPackTable> FeiShengGiftConfig;

class ModuleRegistry;
void RegisterGoldGiftPackTables(ModuleRegistry& registry);
