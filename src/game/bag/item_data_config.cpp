// ItemData: the item config lookups. Every lookup is local: the item tables are loaded with the
// client; nothing is asked of the server.
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "config/core/config_manager.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/html_tool.h"
#include "game/equipment/equipment_data.h"
#include "game/help/help_data.h"
#include "game/login/global_config.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"

// Asks RoleData first, then the main role's vo. The last resort of 1 is a valid profession, so
// ProfText still picks the first entry of a non-empty list.
int ItemData::RoleProf() {
  if (RoleData::Instance) return static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  if (GameVoManager::Instance) return static_cast<int>(GameVoManager::Instance->GetMainRoleVo()[OBJ_ATTR::ACTOR_PROF]);
  return 1;  // no role model
}

// Adds the fields that the table row does not supply in this form. GetItemConfig runs it on its
// own copy of the row, before the copy is cached, so the table itself stays unchanged.
void ItemData::FillDerived(ItemConfigRecord& cfg) {
  cfg.item_id = cfg.id;
  cfg.show_quality = cfg.showQuality;
  cfg.composeFlag = cfg.breakId;
  // Guards the index into ITEM_COLOR: a quality outside white to red2 takes entry 1, and an entry
  // without a colour becomes white. show_quality above keeps the raw value.
  const bool in_range =
      cfg.showQuality >= GameEnum::ITEM_COLOR_WHITE && cfg.showQuality <= GameEnum::ITEM_COLOR_RED2;
  cfg.color = C3b2Str(ITEM_COLOR[in_range ? cfg.showQuality : 1].value_or(COLOR3B.WHITE));
  cfg.desc = ItemDesc::Instance ? ItemDesc::Instance->Desc(cfg.id, RoleProf()) : std::string();
  cfg.getWay = ItemGetWay::Instance ? ItemGetWay::Instance->GetWay(cfg.id) : std::string(ItemGetWay::kNoWay);
  cfg.useType = 0;
  auto deal = cfg.flags.find("canDeal");
  // An absent flag means the same as a false one: the item cannot be dealt.
  cfg.canDeal = deal != cfg.flags.end() && deal->second;
}

// The cache owns the result and callers only borrow it. Each config sits behind its own
// unique_ptr, so adding other items does not move it. The text in desc can change under a held
// pointer, because a later call after a change of profession rewrites it in place.
const ItemConfigRecord* ItemData::GetItemConfig(int item_id, int item_type) {
  // The award type counts only when the id is 0. An award type with no item leaves the id at 0,
  // which ends in nullptr on the next line.
  if (item_id == 0 && item_type > 0) item_id = AwardItemId(item_type).value_or(0);
  if (item_id == 0) return nullptr;
  auto it = m_item_main_cfg.find(item_id);
  if (it != m_item_main_cfg.end()) {
    // The description follows the role's profession: taken again when it changed.
    const int prof = RoleProf();
    // Only desc is refreshed on a cache hit; the other derived fields stay as they were first
    // filled. A config cached under profession 1 and asked for under 3 gets new text once, then
    // hits unchanged.
    if (prof != it->second.desc_prof) {
      it->second.cfg->desc = ItemDesc::Instance ? ItemDesc::Instance->Desc(item_id, prof) : std::string();
      it->second.desc_prof = prof;
    }
    return it->second.cfg.get();
  }
  // A miss is not remembered: each further call for an unknown id searches again and prints the
  // message again.
  const ItemConfigRecord* row = FindItemRow(item_id);
  if (!row) {
    const std::string& version = GLOBAL_CONFIG.assets_version;
    print(Str("找不到物品配置,id:", item_id, "版本号：", version.empty() ? std::string("0") : version));
    return nullptr;
  }
  auto cfg = std::make_unique<ItemConfigRecord>(*row);
  FillDerived(*cfg);
  // The entry is created only once a config exists, so the hit path above can dereference cfg
  // without a test.
  CachedConfig& cached = m_item_main_cfg[item_id];
  cached.desc_prof = RoleProf();
  cached.cfg = std::move(cfg);
  return cached.cfg.get();
}

// Returns a copy of the bare table row. It goes through neither FillDerived nor the cache, so use
// GetItemConfig where the derived fields are needed.
std::optional<ItemConfigRecord> ItemData::GetExpenseItemConfig(int item_id) {
  if (!ConfigManager::Instance) return std::nullopt;
  auto t = ConfigManager::Instance->GetAutoItemConfig(table_path::kExpenseAuto).As<ItemAutoTable>();
  if (!t) return std::nullopt;
  auto it = t->find(item_id);
  if (it == t->end()) return std::nullopt;
  return it->second;
}

// Gives nullopt when the manager, the table or the row is absent. A gift that is found is
// completed anew on each call, since the result is not cached.
std::optional<GiftConfig> ItemData::GetGiftConfig(int gift_id) {
  if (!ConfigManager::Instance) return std::nullopt;
  auto t = ConfigManager::Instance->GetAutoItemConfig(table_path::kGiftAuto).As<GiftAutoTable>();
  if (!t) return std::nullopt;
  auto it = t->find(gift_id);
  if (it == t->end()) return std::nullopt;
  return CompleteGift(gift_id, it->second);
}

// Turns the numbered columns of a gift row into a list. With item_num 2 it reads item_1_id,
// item_1_num and is_bind_1, then item_2_id, item_2_num and is_bind_2.
GiftConfig ItemData::CompleteGift(int gift_id, const GiftRow& row) {
  GiftConfig out{row, {}};
  const int64_t n = GiftColumn(out.row, "item_num");
  for (int64_t i = 1; i <= n; ++i) {
    const int64_t id = GiftColumn(out.row, Str("item_", i, "_id"));
    const ItemConfigRecord* cfg = GetItemConfig(static_cast<int>(id));
    // Because such entries are dropped, item_data can be shorter than item_num, and an index into
    // it need not match the column number.
    if (!cfg) {
      DebugLog("[ItemData] gift ", gift_id, " names item ", id, " without config; the entry is left out");
      continue;
    }
    out.item_data.push_back({*cfg, GiftColumn(out.row, Str("item_", i, "_num")), GiftColumn(out.row, Str("is_bind_", i))});
  }
  return out;
}

// Without a ConfigManager the map is empty; otherwise it has one entry for each big type listed
// below.
std::map<int, ModuleValue> ItemData::GetItemAllConfig() {
  std::map<int, ModuleValue> out;
  if (!ConfigManager::Instance) return out;
  const std::pair<int, std::string_view> tables[] = {
      {GameEnum::ITEM_BIGTYPE_EQUIPMENT, table_path::kEquipmentAuto},
      {GameEnum::ITEM_BIGTYPE_EXPENSE, table_path::kExpenseAuto},
      {GameEnum::ITEM_BIGTYPE_GIF, table_path::kGiftAuto},
      {GameEnum::ITEM_BIGTYPE_OTHER, table_path::kOtherAuto},
      {GameEnum::ITEM_BIGTYPE_VIRTUAL, table_path::kVirtualAuto},
  };
  for (const auto& [big_type, name] : tables) out[big_type] = ConfigManager::Instance->GetAutoItemConfig(name);
  return out;
}

// An unknown item yields the literal "error" without markup, even when markup was asked for.
std::string ItemData::GetItemName(int item_id, const ItemRecord*, bool marked_up, int font_size) {
  const ItemConfigRecord* cfg = GetItemConfig(item_id);
  if (!cfg) return "error";
  if (!marked_up) return cfg->name;
  return HtmlTool::GetHtml(cfg->name, GetItemColor(item_id), font_size);
}

// Here the award type is resolved whenever the id is 0, without the positive check that
// GetItemConfig makes.
std::string ItemData::GetItemNameCommon(int item_id, int award_type) {
  if (item_id == 0) item_id = AwardItemId(award_type).value_or(0);
  const ItemConfigRecord* cfg = GetItemConfig(item_id);
  return cfg ? cfg->name : "error";
}

// Green stands for an item without config. A quality that has no colour falls back to entry 1
// first, and to green only if that is empty too.
C3b ItemData::GetItemColor(int item_id, int item_type) {
  const ItemConfigRecord* cfg = GetItemConfig(item_id, item_type);
  if (!cfg) return COLOR3B.GREEN;
  return ITEM_COLOR[cfg->show_quality].value_or(ITEM_COLOR[1].value_or(COLOR3B.GREEN));
}

// A result of 0 can mean either a price of 0 or an unknown item; callers cannot tell them apart.
int64_t ItemData::GetItemSellPrice(int item_id) {
  const ItemConfigRecord* cfg = GetItemConfig(item_id);
  return cfg ? cfg->sellprice : 0;
}

int64_t ItemData::GetItemRecycleGet(int item_id) {
  const ItemConfigRecord* cfg = GetItemConfig(item_id);
  return cfg ? cfg->recyclget : 0;
}

// The score is computed from the static attributes of the config, so two records with the same id
// score alike.
int64_t ItemData::GetItemScore(int item_id) {
  const ItemConfigRecord* cfg = GetItemConfig(item_id);
  return cfg ? CommonDataManager::GetAttrSetScore(cfg->staitcAttrs) : 0;
}

// A description is either one string for everyone or a list by profession. Professions count from
// 1, so profession 2 reads list[1]; one outside the list gives the placeholder text.
std::string ItemData::ProfText(const ProfDesc& desc) {
  if (const std::string* s = std::get_if<std::string>(&desc)) return *s;
  const auto& list = std::get<std::vector<std::string>>(desc);
  const int prof = RoleProf();
  if (prof < 1 || static_cast<size_t>(prof) > list.size()) return "空！";
  return list[static_cast<size_t>(prof - 1)];
}

// Sets item_id only; colour, description and the other fields of FillDerived stay as the row has
// them.
std::optional<ItemConfigRecord> ItemData::CreateItemBaseVo(const ItemConfigRecord* row) {
  if (!row) return std::nullopt;
  ItemConfigRecord copy = *row;
  copy.item_id = copy.id;
  return copy;
}

// The leading :: is needed: without it the member would call itself without end.
bool ItemData::OpenViewByCfg(std::string_view cfg) { return ::OpenViewByCfg(cfg); }

std::string ItemData::GetEquipTypeName(int sub_type) {
  const char* key = nullptr;
  switch (sub_type) {
    case GameEnum::EQUIP_TYPE_TOUKUI: key = "TouKui"; break;
    case GameEnum::EQUIP_TYPE_YIFU: key = "YiFu"; break;
    case GameEnum::EQUIP_TYPE_YAODAI: key = "YaoDai"; break;
    case GameEnum::EQUIP_TYPE_HUTUI: key = "HuTui"; break;
    case GameEnum::EQUIP_TYPE_XIEZI: key = "XieZi"; break;
    case GameEnum::EQUIP_TYPE_HUSHOU: key = "HuShou"; break;
    case GameEnum::EQUIP_TYPE_XIANGLIAN: key = "XianLian"; break;
    case GameEnum::EQUIP_TYPE_WUQI: key = "WuQi"; break;
    case GameEnum::EQUIP_TYPE_JIEZHI: key = "JieZhi"; break;
    // An unknown sub type leaves here, so key is never null at the lookup below.
    default: return "";
  }
  return Language::Instance ? Language::Instance->Text("EquipTypeName", key) : std::string();
}

// The first row with this quality wins, and the percentage is returned as the table states it.
std::optional<int> ItemData::GetEquipQualityPercent(int quality) {
  auto t = EquipmentData::GetConfig();
  if (!t) return std::nullopt;
  for (const EquipQualityRow& r : t->up_quality)
    if (r.quality == quality) return r.attr_percent;
  return std::nullopt;
}

// Gives the gain over the first row of up_quality, in percent of that row, so the order of the
// table matters. With a first row of 120, a row of 150 gives 30 / 120 * 100 = 25.
std::optional<int> ItemData::GetEquipQualityAddPercent(int quality) {
  auto t = EquipmentData::GetConfig();
  if (!t) return std::nullopt;
  const int m = t->up_quality.empty() ? 0 : t->up_quality.front().attr_percent;
  // An empty table or a base of 0 or less has no ratio; this also keeps the division below from
  // dividing by zero.
  if (m <= 0) return std::nullopt;
  for (const EquipQualityRow& r : t->up_quality)
    if (r.quality == quality)
      return static_cast<int>(std::floor(static_cast<double>(r.attr_percent - m) / m * 100));
  return std::nullopt;
}

// A level without a row gives nullopt rather than 0, so callers can tell "not in the table" from
// "adds nothing".
std::optional<int> ItemData::GetEquipStrengthPercent(int strength_level) {
  auto t = EquipmentData::GetConfig();
  if (!t) return std::nullopt;
  for (const EquipStrengthRow& r : t->strength_base)
    if (r.strength_level == strength_level) return r.add_percent;
  return std::nullopt;
}

std::optional<int> ItemData::GetVirtualItemId(int award_type) { return AwardItemId(award_type); }
