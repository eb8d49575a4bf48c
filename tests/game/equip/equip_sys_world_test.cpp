// The refinement controller in the whole program against the devserver: at login the client
// asks for the advance and demonizing state, the devserver's strengthening, suit, advance,
// awakening, demonizing and attach-soul state reach the model, a strengthening request comes
// back raised, a result for a slot no group holds changes nothing, and a reconnection asks
// again once; a scripted cost after the answer takes the strengthening reminder down.
#include <gtest/gtest.h>

#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/login/login_controller.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "support/world/world_fixture.h"

namespace {

constexpr const char* kScenario = R"({"equip_sys": {
  "strength": [[1, 0, 0]], "suits": {"1": 1}, "advance": {"0": [2, 3]}, "awaken": {"1": [1, 2]},
  "mohua": {"1": {"1": 2}}, "soul": {"1": {"1": 1}}}})";

EquipSysData& Model() { return *EquipSysCtrl::Instance->data; }

int Level(int group, int slot) {
  const StrengthPosRecord* r = Model().getCurStrengthLv(group, slot);
  return r ? r->strengthen_level : -1;
}

class EquipSysWorld : public WorldFixture {
 protected:
  // Where the first of each request kind stands among everything received.
  int FirstIndexOf(const std::string& msg) {
    const nlohmann::json all = Received();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i]["msg"] == msg) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(EquipSysWorld, RefinementStateArrivesAndAStrengtheningComesBackRaised) {
  ASSERT_TRUE(EnterWorld({.account = "equip_sys1", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([this] { return !Received("CSEquipAdvanceInfoReq").empty() && !Received("CSMoHuaEquip").empty(); }));
  EXPECT_LT(FirstIndexOf("CSEquipAdvanceInfoReq"), FirstIndexOf("CSMoHuaEquip"));
  EXPECT_EQ(Received("CSEquipAdvanceInfoReq")[0]["fields"]["opType"], 1);
  EXPECT_EQ(Received("CSMoHuaEquip")[0]["fields"]["onType"], 1);

  ASSERT_TRUE(RunUntil([] { return Model().strengthList.size() == 4 && Model().GetMoHuaLevel(1, 1) == 2; }));
  EXPECT_EQ(Level(1, 0), 1);
  EXPECT_EQ(Level(1, 1), 0);
  EXPECT_EQ(Model().GetSuitList().at(1), 1);
  EXPECT_EQ(Model().GetAdvenceLevel(0), 2);
  EXPECT_EQ(Model().GetAdvenceFlag(0), 3u);
  EXPECT_EQ(Model().GetJueXingEquipInfo(1), (std::vector<int>{1, 2}));
  EXPECT_EQ(Model().GetAttachSoulLevel(1, 1), 1);

  // At the window's level, with a base weapon worn, the strengthening reminder counts each worn
  // position whose next level the bag pays for: nothing without materials, the weapon among
  // them with its cost in the bag, and one fewer once it is raised past what the bag holds.
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(Control("/dev/attr?account=equip_sys1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":65}")), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  EXPECT_EQ(Control("/dev/give?account=equip_sys1&item=11011"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return items.GetOneItem(11011) != nullptr; }));
  EXPECT_EQ(Control("/dev/wear?account=equip_sys1&slot=0&series=" + std::to_string(items.GetOneItem(11011)->series)),
            "ok 1");
  ASSERT_TRUE(RunUntil([] { return EquipData::Instance->GetGridData(EquipIndex::Weapon) != nullptr; }));
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 65; }));
  EXPECT_EQ(RemindManager::Instance->DoRemind(RemindName::EquipSysStrength), 0);
  EXPECT_EQ(Control("/dev/give?account=equip_sys1&item=4801&num=2"), "ok 1");
  EXPECT_EQ(Control("/dev/give?account=equip_sys1&item=4802&num=1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return items.GetItemNumInBagById(4801) == 2 && items.GetItemNumInBagById(4802) == 1; }));
  const int before = RemindManager::Instance->DoRemind(RemindName::EquipSysStrength);
  EXPECT_GE(before, 1);
  EquipSysCtrl::sendCmd(1, 1);
  ASSERT_TRUE(RunUntil([] { return Level(1, 0) == 2; }));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::EquipSysStrength), before - 1);

  EquipSysCtrl::sendCmd(1, 2);
  ASSERT_TRUE(RunUntil([] { return Level(1, 1) == 1; }));
  const auto req = Received("CSEquipPosStrong").back()["fields"];
  EXPECT_EQ(req["opId"], 1);
  EXPECT_EQ(req["zhuangId"], 1);
  EXPECT_EQ(req["index"], 2);

  // A result for a slot no group holds changes nothing and says so once.
  ASSERT_EQ(Level(1, 0), 2);
  const nlohmann::json stray = nlohmann::json{{"slot", 999}, {"strengthen_level", 7}};
  ASSERT_TRUE(SendMsg("SCEquipstrengthenResult",
                      {{"result", 1}, {"count", 1}, {"data_list", nlohmann::json::array({stray})}}));
  ASSERT_TRUE(RunUntil([this] { return LogHas("strengthening result for slot 999 that no group holds"); }));
  EXPECT_EQ(LogCount("strengthening result for slot 999 that no group holds"), 1u);
  EXPECT_EQ(Level(1, 0), 2);
  EXPECT_EQ(Level(1, 1), 1);

  // A reconnection asks for the two states again, once.
  EXPECT_EQ(Control("/dev/drop?account=equip_sys1"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([this] { return Received("CSEquipAdvanceInfoReq").size() == 2 && Received("CSMoHuaEquip").size() == 2; }));
  Advance(1);
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSEquipAdvanceInfoReq").size(), 2u);
  EXPECT_EQ(Received("CSMoHuaEquip").size(), 2u);
}

// The scenario's role wears the weapon (key 1, level 1) beside its usual helmet (key 3, level 0)
// and holds 3 of the first material and 1 of the second: both next levels are paid for. The
// strengthening's cost comes as a scripted reply after the devserver's answer.
TEST_F(EquipSysWorld, AScriptedCostAfterTheResultTakesTheReminderDown) {
  const char* scenario = R"({"equip_sys": {"strength": [[1, 0, 0]],
      "worn": [{"slot": 0, "item_id": 11011}],
      "bag": [{"item_id": 4801, "num": 3, "series": 777001}, {"item_id": 4802, "num": 1, "series": 777002}]},
    "replies": [{"when": "CSEquipPosStrong", "match": {"opId": 1, "index": 1}, "after": true,
      "send": [{"msg": "SCItemChangeNum", "fields": {"series": 777001, "num": 1}},
               {"msg": "SCDeleteOneItem", "fields": {"series": 777002}}]}]})";
  ASSERT_TRUE(EnterWorld({.account = "equip_sys2", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(Control("/dev/attr?account=equip_sys2&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":65}")), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 65 && items.GetItemNumInBagById(4801) == 3 &&
           EquipData::Instance->GetGridData(EquipIndex::Weapon) != nullptr && Level(1, 0) == 1;
  }));
  EXPECT_EQ(RemindManager::Instance->DoRemind(RemindName::EquipSysStrength), 2) << "the weapon and the helmet";

  EquipSysCtrl::sendCmd(1, 1);
  ASSERT_TRUE(RunUntil([&] { return Level(1, 0) == 2 && items.GetItemNumInBagById(4802) == 0; }));
  EXPECT_EQ(items.GetItemNumInBagById(4801), 1);
  ASSERT_TRUE(RunUntil([] { return RemindManager::Instance->GetRemind(RemindName::EquipSysStrength) == 0; }))
      << "the helmet's next level is no longer paid for";
  EXPECT_EQ(Received("CSEquipPosStrong").size(), 1u);
}

}  // namespace
