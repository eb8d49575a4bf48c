/*
 * Builds one shared, read-only config from the celebration's server table and fills the model from
 * the server's records. The store methods for the three shops join counts to config rows by
 * position and replace the whole row list each time. Those rows hold raw pointers into the config,
 * which config_ keeps alive. The remaining time counts from an end computed when a state is
 * stored, so it stays 0 until a state arrives.
 */
#include "game/celebrate_lantern/celebrate_lantern_data.h"

#include <algorithm>
#include <cmath>

#include <simdjson.h>

#include "base/log.h"
#include "config/core/table_reader.h"
#include "config/server/act_server_table.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_host_views.h"
#include "game/time/time_ctrl.h"
#include "runtime/time_service.h"

namespace {

constexpr const char* kTable = "LanternFestivalConfig";
// actTime's entries 7 to 12 (from 1) hold the end.
constexpr size_t kEndFirst = 6;
constexpr size_t kActTimeEntries = 12;

// Parses one list as a T and returns it type-erased; ReadInto casts it back, so both must use the
// same T. A failure gives null, with the reason in `error`.
template <class T>
std::shared_ptr<const void> ReadLanternList(std::string_view json, std::string& error) {
  T out;
  // simdjson may read past the end of its input, so the text is first copied into a padded buffer.
  simdjson::padded_string text(json);
  if (!table_reader::ReadText(text, out, error)) return nullptr;
  return std::make_shared<const T>(std::move(out));
}

// One list of the table into `out`; a missing list leaves it empty, a bad one is logged once
// per loaded table and left empty.
template <class T>
void ReadInto(const ActServerTable& table, const char* key, T& out) {
  // The exporter writes a sub-activity the table does not configure as an empty list.
  if (table.ListText(key) == "[]") return;
  ActServerTable::ListRead read = table.ReadList(key, &ReadLanternList<T>);
  if (read.error) ErrorLog("lantern config refused: ", table.name(), " list ", key, ": ", *read.error);
  if (read.value) out = *static_cast<const T*>(read.value.get());
}

int32_t TypeOf(const ActServerTable& table, const char* key) {
  const std::optional<int64_t> v = table.TypeKey(key);
  return v ? static_cast<int32_t>(*v) : 0;
}

}  // namespace

// Rebuilds the config only when LoadTable returns a different table object. Holding `from` as a
// shared pointer keeps the old table alive, so a new table cannot reuse its address and be
// mistaken for it. If the table does not load, the result is null but the cached config is kept.
std::shared_ptr<const LanternFestivalCfg> LanternFestivalCfg::Shipped() {
  static std::shared_ptr<const ActServerTable> from;
  static std::shared_ptr<const LanternFestivalCfg> cfg;
  std::shared_ptr<const ActServerTable> table = festival_host_views::LoadTable(kTable);
  if (!table) return nullptr;
  if (table == from && cfg) return cfg;
  auto c = std::make_shared<LanternFestivalCfg>();
  c->loginAwardType = TypeOf(*table, "loginAwardType");
  c->cheapGiftType = TypeOf(*table, "cheapGiftType");
  c->flashsaleShopType = TypeOf(*table, "flashsaleShopType");
  c->leijiRechargeType = TypeOf(*table, "leijiRechargeType");
  c->TurnTableType = TypeOf(*table, "TurnTableType");
  c->yunJinShopType = TypeOf(*table, "yunJinShopType");
  ReadInto(*table, "loginGiftCfg", c->loginGiftCfg);
  ReadInto(*table, "cheapGiftCfg", c->cheapGiftCfg);
  ReadInto(*table, "flashSaleCfg", c->flashSaleCfg);
  ReadInto(*table, "totalRechargeCfg", c->totalRechargeCfg);
  ReadInto(*table, "RechargeTurntableCfg", c->RechargeTurntableCfg);
  ReadInto(*table, "yunJinShop", c->yunJinShop);
  ReadInto(*table, "clientShow", c->clientShow);
  ReadInto(*table, "actTime", c->actTime);
  from = table;
  cfg = std::move(c);
  return cfg;
}

CelebrateLanternData::CelebrateLanternData()
    : Singleton(this, "[CelebrateLanternData]:Attempt to create singleton twice!") {}

CelebrateLanternData::~CelebrateLanternData() = default;

const LanternFestivalCfg* CelebrateLanternData::Config() const {
  if (!config_) config_ = LanternFestivalCfg::Shipped();
  return config_.get();
}

// The rows are dropped before config_ is replaced because they point into it; the three lists then
// stay empty until their next store. A null config makes the next Config() load the shipped table.
void CelebrateLanternData::SetConfig(std::shared_ptr<const LanternFestivalCfg> config) {
  midAutumnBuyInfo.clear();
  limitShopInfo.clear();
  limitShopTwoInfo.clear();
  config_ = std::move(config);
}

void CelebrateLanternData::SetActState(int32_t nState) {
  endTime = GetDailyStartTime();
  isOpen = nState;
}

int64_t CelebrateLanternData::GetDailyStartTime() const {
  const LanternFestivalCfg* c = Config();
  if (!c) return 0;
  const std::vector<int64_t>& t = c->actTime;
  if (t.size() < kActTimeEntries) {
    ErrorLog("LanternFestivalConfig.actTime has ", t.size(), " entries, not ", kActTimeEntries,
             ": the celebration has no end time");
    return 0;
  }
  // at(0) reads t[6], the year, and at(5) reads t[11], the second, so the size check above must
  // come first.
  auto at = [&](size_t k) { return static_cast<int>(t[kEndFirst + k]); };
  const TimeService::Calendar wall{at(0), at(1), at(2), at(3), at(4), at(5)};
  TimeService* ts = TimeService::Instance;
  const std::optional<double> unix_end = ts ? ts->ServerUnixTime(wall) : std::nullopt;
  if (!unix_end) {
    ErrorLog("LanternFestivalConfig.actTime names no date-time: the celebration has no end time");
    return 0;
  }
  return static_cast<int64_t>(std::llround(ts->UnixToMini(*unix_end)));
}

int64_t CelebrateLanternData::GetRemainTime() const {
  if (endTime <= 0) return 0;
  const int64_t left = endTime - static_cast<int64_t>(std::floor(TimeCtrl::GetServerMiniTime()));
  return std::max<int64_t>(0, left);
}

int CelebrateLanternData::GetLoginRewardRemind() const {
  return loginRewardState && *loginRewardState == GameEnum::COMMON_SERVER_UNRECEIVED ? 1 : 0;
}

// The config decides the rows: three boxes with counts {2, 1} give 2, 1 and 0 bought, and counts
// beyond the last box are ignored. Without a config the list becomes empty.
void CelebrateLanternData::SetMidBuyInfo(const std::vector<int32_t>& gift_list) {
  std::vector<LanternCheapGiftRow> rows;
  if (const LanternFestivalCfg* c = Config()) {
    rows.reserve(c->cheapGiftCfg.size());
    for (size_t i = 0; i < c->cheapGiftCfg.size(); ++i)
      rows.push_back({&c->cheapGiftCfg[i], i < gift_list.size() ? gift_list[i] : 0});
  }
  midAutumnBuyInfo = std::move(rows);
}

// Here the server's list decides the rows. An entry past the end of the pool keeps a null cfg and
// 0 left, so readers must test cfg. A limit of 5 with 2 bought gives a hasNum of 3; the number has
// meaning only when the offer has a limitCount.
void CelebrateLanternData::SetLimitShopList(const std::vector<LanternFlashSaleGoods>& tBuyData) {
  std::map<int32_t, LanternFlashSaleRow> rows;
  const LanternFestivalCfg* c = Config();
  for (size_t i = 0; i < tBuyData.size(); ++i) {
    const LanternFlashSaleGoods& g = tBuyData[i];
    LanternFlashSaleRow row{g, static_cast<int32_t>(i + 1), nullptr, 0};
    if (c && i < c->flashSaleCfg.list.size()) {
      row.cfg = &c->flashSaleCfg.list[i];
      row.hasNum = row.cfg->limitCount.value_or(0) - g.nCount;
    }
    if (rows.contains(g.nNum)) Log("lantern flash sale: goods number ", g.nNum, " listed twice; the later row is kept");
    rows[g.nNum] = row;
  }
  limitShopInfo = std::move(rows);
}

// The first unreceived row whose needYB is reached ends the walk, so the result is 0 or 1. With
// 500 recharged, an unreceived row needing 300 lights the dot and one needing 600 does not.
int CelebrateLanternData::GetTotalChargeRemindNum() const {
  const LanternFestivalCfg* c = Config();
  if (!c) return 0;
  // The stored list has no gaps, so the walk covers it whole.
  for (size_t i = 0; i < totalChargeFlags.size(); ++i) {
    if (totalChargeFlags[i] != GameEnum::COMMON_SERVER_UNRECEIVED) continue;
    if (i < c->totalRechargeCfg.size() && c->totalRechargeCfg[i].needYB <= totalChargeCount) return 1;
  }
  return 0;
}

WheelAwardList CelebrateLanternData::GetCommonMarbleAwardList(const WheelDrawConfig* config,
                                                              const std::vector<std::string>& texts, int count,
                                                              const LanternTurnTableRecord*) {
  WheelAwardList out;
  for (const WheelSlotEntry* s : CommonNewActivityData::GetCommonMarbleAwardList(config, texts, count)) out.push_back(*s);
  return out;
}

// Follows the config's order as SetMidBuyInfo does; a missing record counts as 0 bought, and a
// limit of 10 with 4 bought leaves 6.
void CelebrateLanternData::SetLimitTwoShopBuyList(const std::vector<LanternBrocadeGoods>& tBuyData) {
  std::vector<LanternBrocadeRow> rows;
  if (const LanternFestivalCfg* c = Config()) {
    rows.reserve(c->yunJinShop.size());
    for (size_t i = 0; i < c->yunJinShop.size(); ++i) {
      const int32_t bought = i < tBuyData.size() ? tBuyData[i].nCount : 0;
      rows.push_back({&c->yunJinShop[i], bought, c->yunJinShop[i].limitCount.value_or(0) - bought});
    }
  }
  limitShopTwoInfo = std::move(rows);
}
