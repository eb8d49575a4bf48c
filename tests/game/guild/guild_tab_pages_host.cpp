// The guild tab pages host's set-up (see guild_tab_pages_host.h).
#include "guild_tab_pages_host.h"

#include <utility>

#include "config/server/guild_tables.h"
#include "game/shop/shop_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"

namespace guild_tab_pages {

namespace {

// Builds the small world that the tab pages' tests share: item rows, the depot, envelope and
// donation settings, the formation table, and the shop and guild controllers over them. The
// constructor fills the clock and role first, then the tables, then the controllers; the
// destructor drops the controllers before the guild tables. Tests call Member to join a guild and
// Item or Cfg to make records. Band takes the upper level before the lower one, so Band(79, 1, 30)
// covers levels 1 to 79 at 30.
GuildDepotBandRow Band(int hi, int lo, int64_t gx) {
  GuildDepotBandRow r;
  r.itemLevel = {hi, lo};
  r.addGX = {{1, gx}};
  return r;
}

}  // namespace

// Without conditions the record's conds is left as the record type sets it, and is not overwritten
// with an empty list.
ItemConfigRecord Cfg(int id, int type, std::vector<ItemUseCond> conds) {
  ItemConfigRecord r;
  r.id = id;
  r.type = type;
  r.name = "装备" + std::to_string(id);
  r.icon = id;
  if (!conds.empty()) r.conds = std::move(conds);
  return r;
}

// The series serves as the item's guid when it is moved, and the index is its place in the bag.
ItemRecord Item(int item_id, int64_t series, int index) {
  ItemRecord r;
  r.item_id = item_id;
  r.num = 1;
  r.series = series;
  r.index = index;
  return r;
}

GuildTabPagesTest::GuildTabPagesTest() {
  TimeService::Instance->SyncServerTime(kNow);
  role().SetAttr(OBJ_ATTR::ENTITY_ID, 7001);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 70);
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  ItemRowTable items;
  for (ItemConfigRecord r : {Cfg(101, 1, {{kLv, 50}, {kJob, 1}}),  // the role's profession, cost 30
                             Cfg(102, 1, {{kLv, 50}, {kJob, 2}}),  // another profession
                             Cfg(103, 1, {{kLv, 50}, {kJob, 0}}),  // profession 0
                             Cfg(104, 1, {{kLv, 50}}),             // no profession
                             Cfg(105, 1, {{kLv, 80}, {kJob, 1}}),  // cost 90
                             Cfg(601, 114)})                       // a formation material
    items[r.id] = r;
  StdItems = std::make_shared<const ItemRowTable>(std::move(items));

  GuildConfigTable t;
  // Ten donations of 10000 coins make a day's allowance of 100000.
  t.global.donateTimes = 10;
  t.global.coinLimit = 10000;
  t.guildRed.gold_limite = {100, 10000};
  t.guildRed.count_limite = {5, 50};
  t.guildDepot.itemIputIn = {Band(79, 1, 10), Band(100, 80, 20)};
  // An item needing level 50 costs 30 contribution to take out, and one needing level 80 costs 90.
  // The depot tests choose their contribution between the two.
  t.guildDepot.itemGetOut = {Band(79, 1, 30), Band(100, 80, 90)};
  t.guildDepot.EquipLvList = {{50, "50级"}, {70, "70级"}, {80, "80级"}};
  t.guildDepot.clearEquipLvList = {{40, "40级"}, {60, "60级"}};
  t.guildDepot.OccupationEquipList = {{0, "全部"}, {1, "战士"}, {2, "法师"}};
  GuildConfig = std::make_shared<const GuildConfigTable>(std::move(t));

  // Position 1 costs contribution over three levels; position 2 an item, its level 2 without
  // a cost row of its own.
  GuildZhenFaSysTable z;
  for (int pos = 1; pos <= GuildData::kArrayPositions; ++pos) {
    KeyedRows<int32_t, AttrListF> levels;
    KeyedRows<int32_t, GuildZhenFaConsumeRow> costs;
    for (int lv = 1; lv <= 3; ++lv) {
      levels[lv] = AttrListF{AttrEntryF{5, 100.0 * lv}};
      // Leaves a level that has attributes but no cost, so tests can reach a gap in the cost rows.
      // Level 3 still gets its cost.
      if (pos == 2 && lv == 2) continue;
      GuildZhenFaConsumeRow row;
      // Position 2 asks for 2 pieces of item 601 at level 1 and 6 at level 3. Other positions ask
      // for 100, 200 and 300 contribution.
      row.consume = {pos == 2 ? ConsumeEntry{0, 601, 2 * lv} : ConsumeEntry{GuildData::kGuildConCostType, 0, 100 * lv}};
      costs[lv] = row;
    }
    z.ZhenFaAttrCfg[pos] = levels;
    z.ZhenFaConsumes[pos] = costs;
  }
  GuildZhenFaSysConfig = std::make_shared<const GuildZhenFaSysTable>(std::move(z));
  shop_ = std::make_unique<ShopCtrl>();
  ctrl_ = std::make_unique<GuildCtrl>();
}

// The controllers go in the reverse order of their making, and before the tables set up for them.
GuildTabPagesTest::~GuildTabPagesTest() {
  ctrl_.reset();
  shop_.reset();
  GuildConfig.reset();
  GuildZhenFaSysConfig.reset();
}

// The post is written both to the role's attributes and to the guild data, so the two agree. The
// guild data is replaced as a whole: fields a test set earlier return to their defaults.
void GuildTabPagesTest::Member(int64_t post) {
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  role().SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, post);
  GuildInfo info;
  info.self_position = post;
  data().SetGuildInfo(info, 1);
}

}  // namespace guild_tab_pages
