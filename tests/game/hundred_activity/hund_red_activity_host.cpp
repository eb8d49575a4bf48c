// The hundred-server host's set-up (see hund_red_activity_host.h).
#include "hund_red_activity_host.h"

#include "runtime/time_service.h"

namespace {

// Builds the stage on which the activity's tests run. The constructor fixes the clock and installs
// the small table before it makes the reminder manager, the recording HUD and the controller, and
// the destructor takes these down in the opposite order. The table is one global pointer to const
// data, so a test that wants other values edits a copy of SmallTable and hands it to SetTable,
// which swaps the whole table. SetBag likewise replaces the whole bag.
AwardList Gift(int id, int count = 1) {
  AwardEntry e;
  e.id = id;
  e.count = count;
  e.bind = 1;
  return {e};
}

}  // namespace

HundRedHost::HundRedHost() {
  TimeService::Instance->SetMiniTimeUnit(0, 1);
  TimeService::Instance->SyncServerTime(kNow);
  SetTable(SmallTable());
  remind_ = std::make_unique<RemindManager>();
  hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
  ctrl_ = std::make_unique<HundRedActivityCtrl>();
}

HundRedHost::~HundRedHost() {
  // The controller goes first, while the HUD, the reminder manager and the table still exist. The
  // table is global and would otherwise outlive the test.
  ctrl_.reset();
  hud_.reset();
  remind_.reset();
  HundredSerActConfig.reset();
}

HundredSerActTable HundRedHost::SmallTable() {
  HundredSerActTable t;
  t.LoginGiftType = kLogin;
  t.SurprisedGiftType = kSurprise;
  t.ConRechargeType = kConRecharge;
  t.ConsumeRankType = kRank;
  t.FashionShopType = kFashion;
  t.GiftShopType = kGiftShop;
  t.BossJiziType = kBoss;
  t.XunbaoType = kXunbao;
  t.FlushMonsterType = kFlushMon;
  t.lotteryType = kLottery;
  t.loginGift = Gift(966);
  t.surprisedGift.onceValue = 100;
  t.surprisedGift.showList = Gift(969);
  t.surprisedGift.awards = Gift(999);
  for (int g = 1; g <= 3; ++g) t.conRecharge.push_back({100 * g, std::vector<AwardList>(7, Gift(1073))});
  // Ten falling thresholds, one per place; the table's check refuses nine.
  for (int64_t need : {1000, 500, 300, 200, 100, 90, 80, 70, 60, 50}) t.consumeRank.rankAward.push_back({need, Gift(999)});
  t.consumeRank.awards = {10, Gift(978)};
  t.fashionShop = {{Gift(966), 100, 1}, {Gift(969), 200, 2}, {Gift(7748), 300, 3}};
  // Bundle 1 has two steps and bundle 2 has one; a third bundle in a record finds no row here.
  t.giftShop = {{{300, 98, Gift(1073)}, {600, 198, Gift(1073, 2)}}, {{900, 298, Gift(977)}}};
  auto need = [](std::vector<std::pair<int, int>> items) {
    ConsumeList out;
    for (auto [id, n] : items) out.push_back(ConsumeEntry{0, id, n});
    return out;
  };
  t.bossJizi = {{1, need({{kNeedA, 1}, {kNeedB, 1}}), Gift(966)},
                {2, need({{kNeedB, 2}}), Gift(1073)},
                {3, need({{kNeedC, 1}}), Gift(999)}};
  t.treasureShowCfg = Gift(999);
  t.flushMonCfg.award = Gift(977);
  return t;
}

void HundRedHost::SetTable(const HundredSerActTable& t) { HundredSerActConfig = std::make_shared<const HundredSerActTable>(t); }

int HundRedHost::HudFlushes(const std::string& key) const {
  int n = 0;
  for (const auto& f : hud_->flushes) n += f.key == key;
  return n;
}

void HundRedHost::SetBag(const std::vector<std::pair<int, int>>& stacks) {
  std::vector<ItemRecord> list;
  int64_t series = 1;
  for (auto [id, n] : stacks) {
    ItemRecord r;
    r.item_id = id;
    r.num = n;
    // Series count up from 1, so two stacks of the same item stay apart.
    r.series = series++;
    list.push_back(r);
  }
  ItemData::Instance->SetDataList(list);
}
