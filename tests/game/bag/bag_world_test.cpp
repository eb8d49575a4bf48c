// The bag against the devserver on the world fixture: the login requests, the starting bag in
// two pages, the worn list, item use, a move to storage, recycling for coin, the settings and
// the auto-recycle word kept by the server, and the same bag after a reconnection; the storage
// lock and money, the recycle task progress, and wearing and taking off.
#include <gtest/gtest.h>

#include <map>

#include "app/client_app.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_views.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/money_type.h"
#include "game/common/xui_base_view.h"
#include "game/login/login_controller.h"
#include "game/login/login_ports.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "support/world/world_fixture.h"

namespace {

using BagWorld = WorldFixture;

// The devserver's starting bag: item id -> count. The better helmet the devserver hands a new
// role a few seconds after it enters is held back, so the bag and the worn pieces stay as they
// started however long a wait for an answer lets the clocks run.
const std::map<int, int64_t> kStartingBag = {{561, 20}, {11011, 1}, {610, 1}, {604, 30}, {701, 5}};
constexpr const char* kNoBetterPiece = R"({"better_piece":false})";
constexpr int kDrug = 561, kEquip = 11011, kOre = 604;

std::map<int, int64_t> BagCounts() {
  std::map<int, int64_t> out;
  for (const auto& [cell, rec] : BagCtrl::Instance->item_data().GetBagItemDataList()) out[rec->item_id] += rec->num;
  return out;
}

int64_t SeriesOf(int item_id) {
  const ItemRecord* r = BagCtrl::Instance->item_data().GetOneItem(item_id);
  return r ? r->series : 0;
}

int64_t Coin() { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN); }

// A window with a coin cell in its money bar, as a feature window declares one.
class CoinBarView : public XuiBaseView {
 public:
  CoinBarView() : XuiBaseView("BagWorldCoinBar") {
    is_async_load = false;
    config_tab = {{"common_new_ui_cfg", 4, {0}}};
    showMoneyList = {EMONEYTYPE::MTCOIN};
  }
  std::string CoinText() const {
    return moneyCellList && !moneyCellList->empty() ? moneyCellList->front().txt.as<Label>()->getString() : "";
  }
};

TEST_F(BagWorld, StartingBagUseStoreRecycleAndTheSameBagAfterReconnecting) {
  ASSERT_TRUE(EnterWorld({.account = "bag1", .scenario = kNoBetterPiece})) << failure();
  ASSERT_NE(BagCtrl::Instance, nullptr);
  ItemData& items = BagCtrl::Instance->item_data();
  BagData& bag = BagCtrl::Instance->bag_data();

  // The main role's information asks for the bag and storage page 1; the two bag pages make
  // one bag, the worn helmet reaches the worn model, and the coin reaches RoleData.
  ASSERT_TRUE(RunUntil([] { return BagCounts() == kStartingBag; })) << BagCounts().size();
  EXPECT_EQ(Received("CSGetBagListReq").size(), 1u);
  const auto storage_reqs = Received("CSStorageListReq");
  ASSERT_EQ(storage_reqs.size(), 1u);
  EXPECT_EQ(storage_reqs[0]["fields"]["storage_id"], 1);
  ASSERT_TRUE(RunUntil([] { return BagCtrl::Instance->equip_data().GetGridData(EquipIndex::Helmet) != nullptr; }));
  EXPECT_EQ(BagCtrl::Instance->equip_data().GetGridData(EquipIndex::Helmet)->item_id, 11013);
  EXPECT_EQ(Coin(), 10000);
  CoinBarView coin_bar;
  coin_bar.Open();
  EXPECT_EQ(coin_bar.CoinText(), "10000");

  // A level-1 role's settings go back with page 1 = 3.
  ASSERT_TRUE(RunUntil([this] { return !Received("CSRecycleSettingInfo").empty(); }));
  EXPECT_EQ(Received("CSRecycleSettingInfo")[0]["fields"]["setting_data"], nlohmann::json::array({3}));

  // Using the drug lowers its count by one.
  const int64_t drug = SeriesOf(kDrug);
  ASSERT_NE(drug, 0);
  BagCtrl::SendUseItem(drug);
  ASSERT_TRUE(RunUntil([&] { return items.GetItemNumInBagBySeries(drug) == 19; }));

  // The ore goes to storage page 1: out of the bag, into a cell of that page.
  const int64_t ore = SeriesOf(kOre);
  ASSERT_NE(ore, 0);
  BagCtrl::SendMoveItemToStorageFromBag(1, ore);
  ASSERT_TRUE(RunUntil([&] { return bag.GetStorageItemIndexBySeries(1, ore) >= 1; }));
  EXPECT_EQ(items.GetItemInBagBySeries(ore), nullptr);
  EXPECT_EQ(bag.GetStorageItem(1, bag.GetStorageItemIndexBySeries(1, ore))->num, 30);

  // Recycling the weapon sends its series; it leaves the bag and the coin rises.
  const int64_t equip = SeriesOf(kEquip);
  ASSERT_NE(equip, 0);
  BagCtrl::EquipRecycle(1, {equip});
  ASSERT_TRUE(RunUntil([] { return Coin() == 10100; }));
  EXPECT_EQ(coin_bar.CoinText(), "10100");
  const auto recycles = Received("CSEquipRecycle");
  ASSERT_EQ(recycles.size(), 1u);
  EXPECT_EQ(recycles[0]["fields"]["recycle_count"], 1);
  EXPECT_EQ(recycles[0]["fields"]["equip_t"], nlohmann::json::array({equip}));
  ASSERT_TRUE(RunUntil([&] { return items.GetItemInBagBySeries(equip) == nullptr; }));

  // The auto-recycle word comes back as the role's attribute.
  BagCtrl::SendSetRecycleData(int64_t{1} << 30);
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG) == (int64_t{1} << 30); }));

  const std::map<int, int64_t> before = BagCounts();
  EXPECT_EQ(before, (std::map<int, int64_t>{{561, 19}, {610, 1}, {701, 5}}));

  // The connection drops; the reconnection asks for both again and finds the same bag, the
  // stored ore, the coin, the settings and the word. The bag is compared once a new full list
  // has replaced the old one.
  int full_lists = 0;
  auto on_change = std::make_shared<ItemData::ChangeFn>(
      [&](int type, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        if (type == ITEM_CHANGE_TYPE::LIST) ++full_lists;
      });
  items.NotifyDataChangeCallBack(on_change);
  EXPECT_EQ(Control("/dev/drop?account=bag1"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen(); }));
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([this] { return Received("CSGetBagListReq").size() == 2 && Received("CSStorageListReq").size() == 2; }));
  ASSERT_TRUE(RunUntil([&] { return Received("CSRecycleSettingInfo").size() == 2; }));
  EXPECT_EQ(Received("CSRecycleSettingInfo")[1]["fields"]["setting_data"], nlohmann::json::array({3}));
  ASSERT_TRUE(RunUntil([&] { return full_lists >= 1; }));
  items.UnNotifyDataChangeCallBack(on_change);
  EXPECT_EQ(BagCounts(), before);
  ASSERT_TRUE(RunUntil([&] { return bag.GetStorageItemIndexBySeries(1, ore) >= 1; }));
  EXPECT_EQ(Coin(), 10100);
  EXPECT_EQ(RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG), int64_t{1} << 30);
  EXPECT_EQ(items.GetItemNumInBagBySeries(drug), 19);
  EXPECT_EQ(app().ExitStatus(), 0);
}

// A window under the bag's name, as the bag window registers; it keeps what reaches OnFlush.
class BagWindowStandIn : public XuiBaseView {
 public:
  BagWindowStandIn() : XuiBaseView(ViewName::Bag) {
    is_async_load = false;
    config_tab = {{"common_new_ui_cfg", 4, {0}}};
  }
  ~BagWindowStandIn() override { DeleteMe(); }
  void OnFlush(const XuiFlushParam& param, int index) override { flushes.emplace_back(param, index); }
  // The "baglist_change" values delivered to a tab, in delivery order.
  std::vector<ViewValue> BagListChanges(int tab) const {
    std::vector<ViewValue> out;
    for (const auto& [param, index] : flushes)
      if (auto it = param.find("baglist_change"); index == tab && it != param.end()) out.push_back(it->second);
    return out;
  }
  std::vector<std::pair<XuiFlushParam, int>> flushes;
};

// While the bag window shows its storage tab, the bag's changes wait for the role tab; shown
// again, that tab gets them in one delivery: one entry per cell, a later change of a cell
// replacing the earlier one.
TEST_F(BagWorld, BagChangesWaitForTheRoleTabAndGatherByCell) {
  ASSERT_TRUE(EnterWorld({.account = "bag5", .scenario = kNoBetterPiece})) << failure();
  ASSERT_TRUE(RunUntil([] { return BagCounts() == kStartingBag; }));
  ItemData& items = BagCtrl::Instance->item_data();
  BagWindowStandIn window;
  window.Open(BagTab::bag_storage);
  Step();
  ASSERT_TRUE(window.IsOpen());
  EXPECT_TRUE(BagCtrl::Instance->StorageIsOpen());
  window.flushes.clear();

  const ItemRecord* drug = items.GetOneItem(kDrug);
  const ItemRecord* ore = items.GetOneItem(kOre);
  ASSERT_TRUE(drug && ore);
  const int64_t drug_series = drug->series, ore_series = ore->series;
  int drug_cell = -1, ore_cell = -1;
  for (const auto& [cell, rec] : items.GetBagItemDataList()) {
    if (rec->series == drug_series) drug_cell = cell;
    if (rec->series == ore_series) ore_cell = cell;
  }
  ASSERT_GE(drug_cell, 0);
  ASSERT_GE(ore_cell, 0);
  items.BagItemNumChange(drug_series, 7);
  items.BagItemNumChange(ore_series, 8);
  items.DeleteOneItem(ore_series);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(window.BagListChanges(BagTab::bag_role_info).empty());

  window.ChangeToIndex(BagTab::bag_role_info);
  for (int i = 0; i < 3; ++i) Step();
  const std::vector<ViewValue> delivered = window.BagListChanges(BagTab::bag_role_info);
  ASSERT_EQ(delivered.size(), 1u);
  const ViewValue& v = delivered.front();
  EXPECT_EQ(v[int64_t{drug_cell}]["change_type"].AsInt(), ITEM_CHANGE_TYPE::CHANGE);
  EXPECT_EQ(v[int64_t{drug_cell}]["series"].AsInt(), drug_series);
  EXPECT_EQ(v[int64_t{ore_cell}]["change_type"].AsInt(), ITEM_CHANGE_TYPE::DEL);
  EXPECT_FALSE(BagCtrl::Instance->StorageIsOpen());
  window.Close();
}

// Requests the devserver cannot honour change nothing: a series it does not hold, a storage
// page outside its pages.
TEST_F(BagWorld, RequestsForUnknownItemsOrPagesChangeNothing) {
  ASSERT_TRUE(EnterWorld({.account = "bag2", .scenario = kNoBetterPiece})) << failure();
  ASSERT_TRUE(RunUntil([] { return BagCounts() == kStartingBag; }));
  BagData& bag = BagCtrl::Instance->bag_data();
  const int64_t drug = SeriesOf(kDrug);
  BagCtrl::SendUseItem(424242);
  BagCtrl::SendMoveItemToStorageFromBag(9, drug);
  BagCtrl::EquipRecycle(1, {424242});
  BagCtrl::SendMoveItemToStorageFromBag(1, drug);  // the one that is honoured, last
  ASSERT_TRUE(RunUntil([&] { return bag.GetStorageItemIndexBySeries(1, drug) >= 1; }));
  std::map<int, int64_t> want = kStartingBag;
  want.erase(kDrug);
  EXPECT_EQ(BagCounts(), want);
  EXPECT_EQ(Coin(), 10000);
}

// The storage password is the devserver's to judge: a wrong one changes nothing, and while
// locked nothing moves into the storage and no money goes in or out. The passwords never show
// in the client's log or in what the devserver records.
TEST_F(BagWorld, StorageLockAndMoneyAsTheDevserverJudgesThem) {
  ASSERT_TRUE(EnterWorld({.account = "bag3", .scenario = kNoBetterPiece})) << failure();
  ASSERT_TRUE(RunUntil([] { return BagCounts() == kStartingBag; }));
  BagData& bag = BagCtrl::Instance->bag_data();
  auto lock_is = [&](int state) { return RunUntil([&] { return bag.GetStorageLockType() == state; }); };
  EXPECT_EQ(bag.GetStorageLockType(), 0);

  BagCtrl::SendStorageSetLockReq("pw-first");
  ASSERT_TRUE(lock_is(2));
  const int64_t drug = SeriesOf(kDrug);
  BagCtrl::SendMoveItemToStorageFromBag(1, drug);  // locked: refused
  BagCtrl::SendStorageMoneyReq(1, 1, 400);          // locked: refused
  BagCtrl::SendStorageTempUnlockReq("not-it");
  BagCtrl::SendStorageTempUnlockReq("pw-first");
  ASSERT_TRUE(lock_is(1));
  EXPECT_EQ(bag.GetStorageItemIndexBySeries(1, drug), -1);
  EXPECT_EQ(BagCounts(), kStartingBag);
  EXPECT_EQ(bag.GetStorageCoinNum(), 0);
  EXPECT_EQ(Coin(), 10000);

  // Unlocked for now: coin goes in and comes back out; more gold than the role holds does not.
  BagCtrl::SendStorageMoneyReq(1, 1, 400);
  BagCtrl::SendStorageMoneyReq(1, 3, 1000);
  BagCtrl::SendStorageMoneyReq(2, 1, 100);
  ASSERT_TRUE(RunUntil([&] { return bag.GetStorageCoinNum() == 300 && Coin() == 9700; }));
  EXPECT_EQ(bag.GetStorageGoldNum(), 0);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD), 100);

  // Locked again, the password changed: the old one no longer removes it, the new one does.
  BagCtrl::SendStorageRecoveryLockReq();
  ASSERT_TRUE(lock_is(2));
  // Only the new password unlocks now: reaching state 1 shows that the change was taken and
  // that removing with the old one was refused (that would have left 0).
  BagCtrl::SendStorageChangeLockReq("pw-first", "pw-second");
  BagCtrl::SendStorageDelLockReq("pw-first");
  BagCtrl::SendStorageTempUnlockReq("pw-second");
  ASSERT_TRUE(lock_is(1));
  BagCtrl::SendStorageDelLockReq("pw-second");
  ASSERT_TRUE(lock_is(0));
  BagCtrl::SendStorageLockTypeReq();
  BagCtrl::SendStorageRecoveryLockReq();  // no password: nothing to lock
  BagCtrl::SendStorageMoneyReq(2, 1, 1);
  ASSERT_TRUE(RunUntil([&] { return bag.GetStorageCoinNum() == 299; }));
  EXPECT_EQ(bag.GetStorageLockType(), 0);

  for (const auto& r : Received("CSStorageLockReq")) {
    EXPECT_NE(r["fields"]["password"], "pw-first");
    EXPECT_NE(r["fields"]["password"], "pw-second");
  }
  EXPECT_FALSE(LogHas("pw-first"));
  EXPECT_FALSE(LogHas("pw-second"));
  // The storage money is the server's: a new connection hears it again.
  EXPECT_EQ(Control("/dev/drop?account=bag3"), "ok 1");
  bag.SetStorageCoinNum(0);
  ASSERT_TRUE(RunUntil([] { return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen(); }));
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([&] { return bag.GetStorageCoinNum() == 299; }));
}

// The recycle tasks count every recycled piece; wearing and taking off move pieces between the
// bag and the worn model, one slot's change at a time.
TEST_F(BagWorld, RecycleTaskProgressAndWearingAndTakingOff) {
  ASSERT_TRUE(EnterWorld({.account = "bag4", .scenario = kNoBetterPiece})) << failure();
  ASSERT_TRUE(RunUntil([] { return BagCounts() == kStartingBag; }));
  BagData& bag = BagCtrl::Instance->bag_data();
  EquipData& worn = BagCtrl::Instance->equip_data();
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] { return bag.GetRecycleTaskList().size() == 3; }));
  EXPECT_EQ(bag.GetRecycleTaskList(), (std::vector<int64_t>{0, 0, 0}));
  ASSERT_TRUE(RunUntil([&] { return worn.GetGridData(EquipIndex::Helmet) != nullptr; }));
  const int64_t helmet = worn.GetGridData(EquipIndex::Helmet)->series;

  // The weapon goes on: out of the bag, into the weapon slot.
  const int64_t weapon = SeriesOf(kEquip);
  EXPECT_EQ(Control("/dev/wear?account=bag4&slot=0&series=" + std::to_string(weapon)), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return worn.GetGridData(EquipIndex::Weapon) != nullptr; }));
  EXPECT_EQ(worn.GetGridData(EquipIndex::Weapon)->series, weapon);
  ASSERT_TRUE(RunUntil([&] { return items.GetItemInBagBySeries(weapon) == nullptr; }));

  // The helmet comes off into the bag.
  EXPECT_EQ(Control("/dev/wear?account=bag4&slot=2"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return worn.GetGridData(EquipIndex::Helmet) == nullptr; }));
  ASSERT_TRUE(RunUntil([&] { return items.GetItemInBagBySeries(helmet) != nullptr; }));
  EXPECT_EQ(Control("/dev/wear?account=bag4&slot=x"), "error: bad slot");

  // Recycling the helmet counts one towards every task. The task list and the coin come in
  // separate messages, so both are waited for.
  BagCtrl::EquipRecycle(1, {helmet});
  ASSERT_TRUE(RunUntil([&] { return bag.GetRecycleTaskList() == std::vector<int64_t>{1, 1, 1}; }));
  ASSERT_TRUE(RunUntil([] { return Coin() == 10100; })) << Coin();
}

}  // namespace
