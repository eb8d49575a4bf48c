// Achievements in the whole program against the devserver: the state asked for after the main
// role's information, the HUD achievement icon's dot, claims answered by the devserver until
// nothing is claimable, an event count that the task tracker shows at once, and the next-level
// alert of the experience challenge confirming by itself.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/mainui/mainui_view.h"
#include "game/common/alert.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

class AchieveWorld : public WorldFixture {
 protected:
  static MainUiIcon* AchieveIcon() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    MainUiIconbar* bar = v ? v->GetIconbar() : nullptr;
    if (!bar) return nullptr;
    for (MainUiIcon* i : bar->top1_list())
      if (i->GetRow() && i->GetRow()->view_name == "Achieve") return i;
    return nullptr;
  }
  static std::string Desc(int task_id) {
    ListView* l = MainuiTask::Instance ? MainuiTask::Instance->GetTaskListView() : nullptr;
    for (int i = 1; l && i <= l->GetCount(); ++i) {
      auto* row = dynamic_cast<MainuiTaskItemReander*>(l->GetItemAt(i));
      if (!row || !row->GetTask() || row->GetTask()->task_id != task_id) continue;
      std::string out;
      for (const auto& e : row->desc()->getElements()) out += e.text;
      return out;
    }
    return {};
  }
  static AchieveData& Data() { return *AchieveCtrl::Instance->data; }
};

TEST_F(AchieveWorld, AchievementsClaimedOnTheDevserverAndTheNextLevelAlert) {
  ASSERT_TRUE(EnterWorld({.account = "achieve1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([this] { return !Received("CSAchieveInfoReq").empty(); }));
  EXPECT_TRUE(Received("CSExperimentReq").empty()) << "sign-in asks no challenge state";
  // The devserver's new role: achievements 12 and 13 of group 3 and the first prize finished.
  ASSERT_TRUE(RunUntil([] { return Data().GetAwardType(12).finish == 1; }));
  EXPECT_EQ(Data().GetAwardType(13).finish, 1);
  EXPECT_EQ(Data().GetEventCount(6).counts, 120);
  EXPECT_EQ(Data().GetAchievementData(), 1);
  EXPECT_EQ(Data().GetXYCMData(), 1);
  EXPECT_EQ(Data().GetLivenessNum(), 1);

  // The achievement window's function opens at level 60: the HUD icon shows its group's dot.
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=achieve1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":70}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return AchieveIcon() && AchieveIcon()->GetRemindNum() > 0; }));

  AchieveCtrl::Instance->SendAchieveRewardReq(12);
  ASSERT_TRUE(RunUntil([] { return Data().GetAwardType(12).reward == 1; }));
  EXPECT_EQ(Received("CSAchieveRewardReq").back()["fields"]["achieve_id"], 12);
  EXPECT_GT(AchieveIcon()->GetRemindNum(), 0) << "13 still waits";
  // A second claim of 12 is refused and changes nothing.
  AchieveCtrl::Instance->SendAchieveRewardReq(12);
  AchieveCtrl::Instance->SendAchieveRewardReq(13);
  ASSERT_TRUE(RunUntil([] { return Data().GetAwardType(13).reward == 1; }));
  ASSERT_TRUE(RunUntil([] { return AchieveIcon()->GetRemindNum() == 0; }));
  EXPECT_EQ(Data().GetAchievementData(), 0);
  EXPECT_EQ(Data().GetAwardType(12).reward, 1);

  // An event a tracked task maps to: the tracker shows the server's count at once.
  ASSERT_TRUE(RunUntil([] { return !Desc(1001).empty(); }));
  Config.TaskToEventCfg[1001] = {.eventId = 30, .maxNum = 10};
  ASSERT_TRUE(SendMsg("SCAchieveFinishEventtRigger", {{"eventid", 30}, {"achieve_count", 7}}));
  ASSERT_TRUE(RunUntil([] { return Data().GetEventCount(30).counts == 7; })) << "the first trigger keeps the server's count";
  ASSERT_TRUE(RunUntil([] { return Desc(1001).find("(7/10)") != std::string::npos; })) << Desc(1001);
  Config.TaskToEventCfg.erase(1001);

  // A pass: the alert offers the next level and goes on to it by itself after 5 s.
  ASSERT_TRUE(SendMsg("SCExperimentPassInfo", {{"nPassLevel", 3}}));
  ASSERT_TRUE(RunUntil([] { return AchieveCtrl::Instance->pop_alert && AchieveCtrl::Instance->pop_alert->IsOpen(); }));
  EXPECT_TRUE(Received("CSExperimentReq").empty());
  Advance(5.2);
  ASSERT_TRUE(RunUntil([this] { return !Received("CSExperimentReq").empty(); }));
  const auto req = Received("CSExperimentReq").back()["fields"];
  EXPECT_EQ(req["nType"], 5);
  EXPECT_EQ(req["nParam1"], 4);
  EXPECT_FALSE(AchieveCtrl::Instance->pop_alert->IsOpen());
}

TEST_F(AchieveWorld, TheWindowFromTheHudIconActivatesTheMedalClaimsARowAndTheHintOpensItsGroup) {
  ASSERT_TRUE(EnterWorld({.account = "achieve2"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([] { return Data().GetAwardType(12).finish == 1; }));
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=achieve2&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":80}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return AchieveIcon() && AchieveIcon()->GetRemindNum() > 0; }));

  // The icon opens the window at its default tab, the medal tab.
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickIcon(AchieveIcon());
  AchieveView& view = *AchieveCtrl::Instance->view;
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(TabIndex::achieve_medal) && view.GetActivateButton(); }));
  EXPECT_EQ(view.GetShowIndex(), TabIndex::achieve_medal);
  ASSERT_TRUE(RunUntil([&] { return view.GetActivateButton()->isVisible(); }));
  ASSERT_TRUE(XUI::SimulateClick(view.GetActivateButton()));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSAchieveUpgradeMedal").empty(); }));
  ASSERT_TRUE(RunUntil([&] { return view.GetLastPlayEffect() == AchieveView::kActivateEffect; }));
  EXPECT_EQ(Data().GetMedalLevel(), (std::pair<int, int>{1, 1}));
  ASSERT_TRUE(RunUntil([&] { return !view.GetActivateButton()->isVisible(); }));
  auto* name = dynamic_cast<Label*>(view.GetWidget("lbl_medal_level"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), "青铜勋章 1星");
  // With the points and bound coin of the step, the upgrade button raises it a star at a time;
  // the fifth star's upgrade starts the next level (902 each time).
  const std::string points = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_ACHIEVE_VALUE));
  const std::string coin = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_BIND_COIN));
  ASSERT_EQ(Control("/dev/attr?account=achieve2&attrs=" +
                    HttpClient::UrlEncode("{\"" + points + "\":1000,\"" + coin + "\":1000000}")),
            "ok 1");
  for (int star = 2; star <= 6; ++star) {
    Node* up = view.GetWidget("btn_upgrade");
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<Widget*>(up)->isEnabled(); })) << star;
    ASSERT_TRUE(XUI::SimulateClick(up));
    const std::pair<int, int> want = star <= 5 ? std::pair<int, int>{1, star} : std::pair<int, int>{2, 1};
    ASSERT_TRUE(RunUntil([&] { return Data().GetMedalLevel() == want; })) << star;
    ASSERT_TRUE(RunUntil([&] { return view.GetLastPlayEffect() == AchieveView::kUpgradeEffect; }));
  }
  ASSERT_TRUE(RunUntil([&] { return name->getString() == "白银勋章 1星"; })) << name->getString();
  // Points spent: the medal offers nothing more, so only the achievements keep the icon's dot.
  ASSERT_EQ(Control("/dev/attr?account=achieve2&attrs=" + HttpClient::UrlEncode("{\"" + points + "\":0}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Data().GetMedalData() == 0; }));

  // The achievement tab selects group 3 (button 4), where the finished ones are.
  view.GetCommonTabbar()->SelectIndex(TabIndex::achieve_achievement);
  ASSERT_TRUE(RunUntil([&] { return view.GetAchieveList() && view.GetCurGroup() == 4 && view.GetAchieveList()->GetItemAt(1); }));
  auto first_id = [&] {
    const AchieveRecord* r = view.GetAchieveList()->GetDataList().front().AsObject<AchieveRecord>();
    return r ? r->index_id : -1;
  };
  EXPECT_EQ(first_id(), 12);
  for (int claim = 0; claim < 2; ++claim) {
    ASSERT_TRUE(RunUntil([&] { return view.GetAchieveList()->GetItemAt(1) != nullptr; }));
    const int id = first_id();
    ASSERT_TRUE(XUI::SimulateClick(view.GetAchieveList()->GetItemAt(1)->node_t_list["btn_get_award"].get()));
    ASSERT_TRUE(RunUntil([&] { return Data().GetAwardType(id).reward == 1; }));
    EXPECT_EQ(Received("CSAchieveRewardReq").back()["fields"]["achieve_id"], id);
    ASSERT_TRUE(RunUntil([&] { return first_id() != id; }));
    const std::vector<ViewValue>& rows = view.GetAchieveList()->GetDataList();
    EXPECT_EQ(rows.back().AsObject<AchieveRecord>()->rewards, 1) << "the claimed row moves below the unclaimed ones";
  }
  ASSERT_TRUE(RunUntil([] { return AchieveIcon()->GetRemindNum() == 0; }));

  // A listed achievement finished above the click level: the hint, and a touch opens its group.
  ViewManager::Instance->Close(ViewName::Achieve);
  ASSERT_TRUE(RunUntil([&] { return !view.IsOpen(); }));
  ASSERT_TRUE(SendMsg("SCFinishOneAchieve", {{"achieve_id", 16}, {"badge_id", 0}}));
  AchieveHintView& hint = *AchieveCtrl::Instance->achieve_hint_view;
  ASSERT_TRUE(RunUntil([&] { return hint.IsOpen() && hint.GetWidget("lbl_hint_name"); }));
  EXPECT_EQ(dynamic_cast<Label*>(hint.GetWidget("lbl_hint_name"))->getString(), hint.GetName());
  EXPECT_FALSE(hint.GetName().empty());
  ASSERT_TRUE(RunUntil([&] { return hint.IsTicking(); }));
  ASSERT_TRUE(XUI::SimulateClick(hint.GetWidget("layout_achieve_hint")));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetShowIndex() == TabIndex::achieve_achievement && view.GetCurGroup() == 5; }));
  EXPECT_FALSE(hint.IsOpen());
}

}  // namespace
