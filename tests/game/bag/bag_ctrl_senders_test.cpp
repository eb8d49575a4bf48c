// The bag controller's senders: the defaults each fills, every field of every request and the
// storage lock request with its wrappers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bag_ctrl_host.h"
#include "base/fields_json.h"
#include "support/sent_fields.h"

namespace {

// The senders are static, so the test calls them on the class without touching the fixture's
// controller. All five go out before a single step, and the requests are then read back from the
// sink by message type.
TEST_F(BagCtrlTest, SendersFillTheirDefaults) {
  BagCtrl::SendUseItem(77);
  BagCtrl::OnCSUseItemGift(610, 2);
  BagCtrl::SendBuyBagShopItem(561);
  BagCtrl::SendStorageRecoveryLockReq();
  BagCtrl::SendStorageChangeLockReq("old-secret", "new-secret");
  Step(0);
  // An assertion that stops the test, since the next line indexes the first element and must not
  // run on an empty list.
  ASSERT_EQ(sink().Sent<CSUseItemReq>().size(), 1u);
  const CSUseItemReq use = sink().Sent<CSUseItemReq>()[0];
  EXPECT_EQ(use.series, 77);
  EXPECT_EQ(use.is_hero, 0);
  EXPECT_EQ(use.num, 1);
  EXPECT_EQ(use.target_role_name, "");
  EXPECT_EQ(use.param, 0);
  // The gift call passes only 610 and 2, so the count of 1 checked here comes from the sender
  // itself.
  EXPECT_EQ(sink().Sent<CSUseItemGift>()[0].nCount, 1);
  EXPECT_EQ(sink().Sent<CSNpcShopBuy>()[0].item_count, 1);
  EXPECT_EQ(sink().Sent<CSNpcShopBuy>()[0].npc_stord_id, 1);
  // Both lock wrappers send the same message type, so the entries are told apart by call order:
  // index 0 is the recovery call, index 1 the password change.
  const auto& locks = sink().Sent<CSStorageLockReq>();
  ASSERT_EQ(locks.size(), 2u);
  EXPECT_EQ(locks[0].req_type, 2);
  EXPECT_EQ(locks[0].password, "");
  EXPECT_EQ(locks[1].req_type, 4);
  EXPECT_EQ(locks[1].password, "old-secret");
  EXPECT_EQ(locks[1].n_password, "new-secret");
  // The dump masks both passwords, and no log line carries them.
  const std::string dump = refl::ToJson(locks[1]).dump();
  // Both passwords contain "secret", so this one search catches either of them in the dump. Keep
  // that shared part if the values are changed.
  EXPECT_EQ(dump.find("secret"), std::string::npos);
  EXPECT_FALSE(LogHas("old-secret"));
  EXPECT_FALSE(LogHas("new-secret"));
}

// Every sender, sent twice: first with every argument set, then with only the required ones,
// so a field the second call leaves to its default cannot keep the first call's value (the
// requests are reused between sends).
TEST_F(BagCtrlTest, EverySenderFillsEachFieldAndItsDefaultsOnEverySend) {
  using nlohmann::json;
  // One row per sender. The two sends are plain function pointers, so their lambdas cannot capture
  // and each argument is written out in the row.
  struct Case {
    const char* name;
    uint16_t type;
    // Its only task is to leave values behind that differ from those the second send should carry.
    void (*full)();
    void (*plain)();  // the send whose message is checked
    // Compared with the whole message, so it must name every field: one left out of the row fails
    // the case just as a wrong value does.
    json want;
  };
  // Stands in where a row has no first send, so that the loop can call the pointer without testing
  // it for null.
  void (*none)() = [] {};
// The expected JSON comes last and variadic because braces do not shield commas from the
// preprocessor: {{"series", 8}, {"split_num", 3}} arrives as several arguments and __VA_ARGS__
// joins them again. Commas in the lambdas are fine only while they stand inside a call's
// parentheses.
#define BAG_CASE(label, T, full, plain, ...) \
  Case { label, T::kMsgType, full, plain, json(__VA_ARGS__) }
  // The list senders get a longer list first, so leftovers would show: after {1, 2, 3}, the item
  // config send of {561} must give count 1 and just [561]. For recycling the count bounds the
  // list: 2 with {7, 8, 9} sends [7, 8]. The settings value 1 << 40 does not fit in 32 bits, so a
  // narrowed field would fail.
  const std::vector<Case> cases = {
      BAG_CASE("use", CSUseItemReq, [] { BagCtrl::SendUseItem(5, 1, 9, "x", 3); }, [] { BagCtrl::SendUseItem(77); },
               {{"series", 77}, {"is_hero", 0}, {"num", 1}, {"target_role_name", ""}, {"param", 0}}),
      BAG_CASE("bag list", CSGetBagListReq, none, [] { BagCtrl::SendGetBagListReq(); }, json::object()),
      BAG_CASE("item config", CSItemConfigReq, [] { BagCtrl::SendItemConfigReq({1, 2, 3}); },
               [] { BagCtrl::SendItemConfigReq({561}); }, {{"count", 1}, {"item_list", {561}}}),
      BAG_CASE("delete", CSDeleteItemReq, [] { BagCtrl::SendDeleteItem(1); }, [] { BagCtrl::SendDeleteItem(8); }, {{"series", 8}}),
      BAG_CASE("delete last", CSDeleteLastItemReq, [] { BagCtrl::SendDeleteLastItem(1, 4); },
               [] { BagCtrl::SendDeleteLastItem(561, 0); }, {{"n_parm_1", 561}, {"n_parm_2", 0}}),
      BAG_CASE("split", CSSplitItemReq, [] { BagCtrl::SendSplitItem(1, 2); }, [] { BagCtrl::SendSplitItem(8, 3); },
               {{"series", 8}, {"split_num", 3}}),
      BAG_CASE("merge", CSMergeItemReq, [] { BagCtrl::SendMergeItem(1, 2); }, [] { BagCtrl::SendMergeItem(8, 9); },
               {{"source_series", 8}, {"target_series", 9}}),
      BAG_CASE("tidy", CSArrangeItemList, [] { BagCtrl::OnArrangeItemList(5); }, [] { BagCtrl::OnArrangeItemList(); },
               json::object()),
      BAG_CASE("expand cost", CSGetExpandBagCost, [] { BagCtrl::SendGetExpandBagCost(9); },
               [] { BagCtrl::SendGetExpandBagCost(5); }, {{"expand_num", 5}}),
      BAG_CASE("expand", CSExpandBagReq, [] { BagCtrl::SendExpandBagReq(9); }, [] { BagCtrl::SendExpandBagReq(5); },
               {{"expand_num", 5}}),
      BAG_CASE("fill", CSFillSourceReq, [] { BagCtrl::SendFillSourceReq(1, 2); }, [] { BagCtrl::SendFillSourceReq(8, 9); },
               {{"drugs_series", 8}, {"source_series", 9}}),
      BAG_CASE("discard gold", CSDiscardGoldReq, [] { BagCtrl::SendDiscardGoldReq(1); },
               [] { BagCtrl::SendDiscardGoldReq(500); }, {{"num", 500}}),
      BAG_CASE("better equips", CSGetCanUpEquipReq, none, [] { BagCtrl::SendGetCanUpEquipReq(); }, json::object()),
      BAG_CASE("talisman", CSUsePerfectStrengthenTalisman, [] { BagCtrl::SendUsePerfectStrengthenTalisman(1, 2, 3); },
               [] { BagCtrl::SendUsePerfectStrengthenTalisman(8, 9, 0); },
               {{"equip_series", 8}, {"talisman_series", 9}, {"equip_pos", 0}}),
      BAG_CASE("bag shop", CSNpcShopBuy, none, [] { BagCtrl::SendBuyBagShopItem(561); },
               {{"item_id", 561}, {"item_count", 1}, {"npc_stord_id", 1}}),
      BAG_CASE("storage list", CSStorageListReq, [] { BagCtrl::SendStorageListReq(3); },
               [] { BagCtrl::SendStorageListReq(2); }, {{"storage_id", 2}}),
      BAG_CASE("to storage", CSMoveItemToStorageFromBag, [] { BagCtrl::SendMoveItemToStorageFromBag(3, 1); },
               [] { BagCtrl::SendMoveItemToStorageFromBag(2, 8); }, {{"storage_id", 2}, {"item_series", 8}}),
      BAG_CASE("to bag", CSMoveItemToBagFromStorage, [] { BagCtrl::SendMoveItemToBagFromStorage(3, 1); },
               [] { BagCtrl::SendMoveItemToBagFromStorage(2, 8); }, {{"storage_id", 2}, {"item_series", 8}}),
      BAG_CASE("remove stored", CSRemoveStorageItem, [] { BagCtrl::SendRemoveStorageItem(3, 1); },
               [] { BagCtrl::SendRemoveStorageItem(2, 8); }, {{"storage_id", 2}, {"item_series", 8}}),
      BAG_CASE("rent info", CSStorageRentInfoReq, none, [] { BagCtrl::SendStorageRentInfoReq(); }, json::object()),
      BAG_CASE("lock state", CSStorageLockTypeReq, none, [] { BagCtrl::SendStorageLockTypeReq(); }, json::object()),
      BAG_CASE("storage money", CSStorageMoneyReq, [] { BagCtrl::SendStorageMoneyReq(1, 1, 9); },
               [] { BagCtrl::SendStorageMoneyReq(2, 3, 40); }, {{"type", 2}, {"money_type", 3}, {"money_num", 40}}),
      BAG_CASE("buy cells", CSStorageBuyCell, [] { BagCtrl::SendStorageBuyCell(9); }, [] { BagCtrl::SendStorageBuyCell(4); },
               {{"cell_id", 4}}),
      BAG_CASE("recycle", CSEquipRecycle, [] { BagCtrl::EquipRecycle(3, {1, 2, 3}); },
               [] { BagCtrl::EquipRecycle(2, {7, 8, 9}); }, {{"recycle_count", 2}, {"equip_t", {7, 8}}}),
      BAG_CASE("empty recycle", CSEquipRecycle, [] { BagCtrl::EquipRecycle(3, {1, 2, 3}); },
               [] { BagCtrl::EquipRecycle(0, {}); }, {{"recycle_count", 0}, {"equip_t", json::array()}}),
      BAG_CASE("gift", CSUseItemGift, [] { BagCtrl::OnCSUseItemGift(1, 1, 5); }, [] { BagCtrl::OnCSUseItemGift(610, 2); },
               {{"item_id", 610}, {"index", 2}, {"nCount", 1}}),
      BAG_CASE("auto recycle", CSReqSetAutoRecycleData, [] { BagCtrl::SendSetRecycleData(9); },
               [] { BagCtrl::SendSetRecycleData(0); }, {{"value", 0}}),
      BAG_CASE("settings", CSRecycleSettingInfo, [] { BagCtrl::CSRecycleSettingInfo({1, 2, 3}); },
               [] { BagCtrl::CSRecycleSettingInfo({uint64_t{1} << 40}); },
               {{"setting_count", 1}, {"setting_data", {uint64_t{1} << 40}}}),
  };
#undef BAG_CASE
  for (const Case& c : cases) {
    // Adds the row's name to a failure message; the checks share their lines across all rows, so a
    // line number alone would not tell which sender failed.
    SCOPED_TRACE(c.name);
    c.full();
    // Drops the first send's request, which would otherwise make the count below 2.
    sink().ClearSent();
    c.plain();
    Step(0);
    // Counts messages of every type, so a sender that also emits some other request fails here. A
    // failure ends the whole test, and the remaining rows are not run.
    ASSERT_EQ(sink().sent().size(), 1u);
    EXPECT_EQ(sink().sent()[0].type, c.type);
    EXPECT_EQ(SentLastFields(sink(), c.type), c.want);
  }

  // The lock request and its five wrappers: the operation and the two passwords, an unused one
  // empty (read from the decoded request: its dump is masked).
  struct LockCase {
    const char* name;
    void (*send)();
    int req_type;
    // What the request must hold, with "" for a password the operation does not use.
    const char *password, *n_password;
  };
  // Only the change operation carries a second password; the first row passes nothing but the
  // operation, so it checks the defaults of both passwords.
  const std::vector<LockCase> locks = {
      {"plain", [] { BagCtrl::SendStorageLockReq(2); }, 2, "", ""},
      {"unlock", [] { BagCtrl::SendStorageTempUnlockReq("p1"); }, 1, "p1", ""},
      {"lock again", [] { BagCtrl::SendStorageRecoveryLockReq(); }, 2, "", ""},
      {"set", [] { BagCtrl::SendStorageSetLockReq("p3"); }, 3, "p3", ""},
      {"change", [] { BagCtrl::SendStorageChangeLockReq("p4", "n4"); }, 4, "p4", "n4"},
      {"remove", [] { BagCtrl::SendStorageDelLockReq("p5"); }, 5, "p5", ""},
  };
  for (const LockCase& c : locks) {
    SCOPED_TRACE(c.name);
    // Fills both passwords before each row. For "unlock" the request must then read 1, "p1" and
    // ""; a second password that was not reset would still read "new".
    BagCtrl::SendStorageLockReq(4, "old", "new");
    // Without this, a wrapper that sent nothing could be judged by the request sent just above.
    sink().ClearSent();
    c.send();
    Step(0);
    const auto sent = sink().SentLast<CSStorageLockReq>();
    // The result is an optional, empty when no such request was sent, so it must be checked before
    // the fields are read.
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->req_type, c.req_type);
    EXPECT_EQ(sent->password, c.password);
    EXPECT_EQ(sent->n_password, c.n_password);
  }
}

}  // namespace
