// The growth windows a player reaches from the HUD, every step a tap (the fixture's tap helpers;
// no window is opened by its name): the guild's build, depot, formation and add-member tabs from
// the guild window's own buttons, the boss team window from the activity tab, the guild-help
// list from the chat bar; the workshop's five panel tabs from the task tracker's strengthen task;
// the activity window from the activity-opening reminder; the dig window and the growth gift's
// first-kill and first-drop pages from their HUD icons; the war-spirit recycle and exchange
// panels from the jeweller's dialog, the jeweller tapped in the main city the map's teleport
// leads to.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "app/client_app.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_view.h"
#include "runtime/ui/list_view.h"
#include "game/boss_kill_activity/boss_kill_activity_data.h"
#include "game/boss_kill_activity/open_service_treasure_view.h"
#include "game/dig_gold/dig_gold_view.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/scene/main_role.h"
#include "game/common/view_def.h"
#include "game/common_npc_panel/common_recycle_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/guild_team/guild_team_ctrl.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/map/map_view.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "game/scene/scene.h"
#include "game/scene/world_obj.h"
#include "game/task/npc_dialog_view.h"
#include "game/task/task_ctrl.h"
#include "game/time/time_ctrl.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/models/task_types.h"
#include "runtime/time_service.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "reach_world_host.h"

namespace {


// A guild member at the guild boss's level: the guild window from the HUD icon, the tabs the
// strip does not show from the information and member tabs' buttons, the boss team window from
// the activity tab, the help list from the chat bar's button.
TEST_F(ReachWorld, TheGuildsHiddenTabsTheBossTeamAndTheHelpListComeFromButtons) {
  ASSERT_TRUE(EnterWorld({.account = "reach_guild"})) << failure();
  SettleNewRole();
  MainuiChat* chat = MainuiCtrl::Instance->GetView()->GetChat();
  ASSERT_NE(chat, nullptr);
  RaiseLevel(60);
  EXPECT_FALSE(chat->GetGuildHelpIcon()->IsVisible()) << "no guild to call";
  ASSERT_EQ(Control("/dev/guild?account=" + account() + "&join=102&post=16"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return GuildData::IsHaveGuild(); }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::Guild));
  GuildView& view = *GuildCtrl::Instance->GetView();
  auto shows = [&](int tab) { return view.IsOpen() && view.GetShowIndex() == tab && view.IsLoadedIndex(tab); };
  auto strip = [&](int tab) -> Node* {
    const RadioButton::Toggle* t = view.GetTabbar() ? view.GetTabbar()->GetToggleOfTab(tab) : nullptr;
    return t && t->visible ? t->view.get() : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return shows(TabIndex::guild_info) && view.GetWidget("btn_info_build"); }));
  const std::pair<const char*, int> hidden_tabs[] = {{"btn_info_build", TabIndex::guild_build},
                                                     {"btn_info_storage", TabIndex::guild_storage},
                                                     {"btn_info_array", TabIndex::guild_array}};
  for (const auto& hidden : hidden_tabs) {
    const char* button = hidden.first;
    const int tab = hidden.second;
    SCOPED_TRACE(button);
    EXPECT_EQ(strip(tab), nullptr) << "the strip hides the tab";
    ASSERT_TRUE(RunUntil([&] { return shows(TabIndex::guild_info); }));
    Tap(view.GetWidget(button));
    ASSERT_TRUE(RunUntil([&] { return shows(tab); }));
    Tap(strip(TabIndex::guild_info));
  }
  ASSERT_NE(strip(TabIndex::guild_member), nullptr);
  Tap(strip(TabIndex::guild_member));
  ASSERT_TRUE(RunUntil([&] { return shows(TabIndex::guild_member) && view.GetWidget("btn_member_add"); }));
  Tap(view.GetWidget("btn_member_add"));
  ASSERT_TRUE(RunUntil([&] { return shows(TabIndex::guild_add_member); }));

  ASSERT_NE(strip(TabIndex::guild_activity), nullptr) << "the guild boss's level and open day are met";
  Tap(strip(TabIndex::guild_activity));
  ASSERT_TRUE(RunUntil([&] { return shows(TabIndex::guild_activity) && view.GetWidget("btn_boss_team"); }));
  ASSERT_TRUE(RunUntil([&] { return view.GetWidget("btn_boss_team")->isVisible(); }));
  Tap(view.GetWidget("btn_boss_team"));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::GuildTeam); }));
  EXPECT_TRUE(ViewManager::Instance->GetView(ViewName::GuildTeam)->IsOpen());
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGuildBossOperate").empty(); })) << "the team list asked";

  ViewManager::Instance->CloseAllView();
  ASSERT_TRUE(RunUntil([&] { return chat->GetGuildHelpIcon()->IsVisible(); })) << "a guild to call at the help level";
  TapHud(*this, chat->GetGuildHelpIcon()->GetView()->TextureLayout());
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::GuildHelpView); }));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGuildHelpReq").empty(); })) << "the list asked";
}

// The workshop opens from the task tracker's strengthen task; its tab bar shows the five panel
// tabs, each tapped in turn loads its panel.
TEST_F(ReachWorld, TheWorkshopPanelsComeFromTheirTabsOfTheWindowTheTrackerOpens) {
  ASSERT_TRUE(EnterWorld({.account = "reach_workshop"})) << failure();
  SettleNewRole();
  SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 10);
  RaiseLevel(200);
  // A task of strengthening equipment: the tracker's click leads to the workshop.
  const nlohmann::json task = {{"change_type", 1},
                               {"task", {{"task_id", 3001}, {"task_type", 2}, {"task_state", 0}, {"title", "强化装备"},
                                         {"target", {{{"target_type", static_cast<int>(TaskTarget::CountEquipStrengthen)},
                                                      {"id", 0}, {"name", "强化"}, {"cur_value", 0}, {"target_value", 1}}}}}}};
  ASSERT_TRUE(SendMsg("SCTaskChange", task));
  MainuiTask* tracker = MainuiCtrl::Instance->GetView()->GetTask();
  ASSERT_NE(tracker, nullptr);
  ASSERT_TRUE(RunUntil([&] { return tracker->GetItemByTaskId(3001).first != nullptr; }));
  Tap(tracker->GetItemByTaskId(3001).first);
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(TabIndex::equipment_qianghua); })) << OpenViews();
  const std::pair<int, const char*> panels[] = {{TabIndex::equipment_appraisal, "layout_appraisal"},
                                                {TabIndex::equipment_washstone, "layout_washstone"},
                                                {TabIndex::equipment_wash_change, "layout_wash_change"},
                                                {TabIndex::equipment_stone, "layout_stone"},
                                                {TabIndex::equipment_set_stone, "layout_set_stone"}};
  for (const auto& panel : panels) {
    const int tab = panel.first;
    const char* root = panel.second;
    SCOPED_TRACE(root);
    Node* toggle = view.GetTabToggle(tab);
    ASSERT_NE(toggle, nullptr) << "the panel's tab shows in the bar";
    Tap(toggle);
    ASSERT_TRUE(RunUntil([&] {
      return view.GetShowIndex() == tab && view.IsLoadedIndex(tab) && view.GetWidget(root) && view.GetWidget(root)->isVisible();
    })) << OpenViews();
  }
  EXPECT_NE(view.StonePanelWidget("layout_stone_tabbar"), nullptr) << "the stone panel was set up";
  EXPECT_FALSE(view.GetSetStonePanel().tEquip_cells_list.empty()) << "the set-stone panel was set up";
}

// Two minutes before the escort's run the reminder comes up; its tap opens the activity window.
// The role may open the guild window (level 40), which the carnival's join leads to.
TEST_F(ReachWorld, TheActivityWindowComesFromTheReminderBeforeAnActivityStarts) {
  ASSERT_TRUE(EnterWorld({.account = "reach_activity"})) << failure();
  SettleNewRole();
  RaiseLevel(40);
  EXPECT_FALSE(Open(ViewName::ActOpenRemind));
  ASSERT_TRUE(SetServerClock((11 * 60 + 28) * 60));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::ActOpenRemind); }, 40)) << "the next recount of the daily dot";
  XuiBaseView* remind = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::ActOpenRemind));
  ASSERT_TRUE(RunUntil([&] { return remind->GetWidget("layout_act_remind") != nullptr; }));
  Tap(remind->GetWidget("layout_act_remind"));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::Activity); }));
  // The guild carnival's row joins through its jump "jumpFunc,GuildActivity": the guild window,
  // whose membership guard shows a role without a guild the join list.
  auto* activity = dynamic_cast<ActivityView*>(ViewManager::Instance->GetView(ViewName::Activity));
  ASSERT_NE(activity, nullptr);
  ASSERT_TRUE(RunUntil([&] { return activity->GetList() && activity->GetList()->GetCount() > 0 && activity->GetWidget("btn_act_join"); }));
  int carnival = 0;
  for (size_t i = 0; i < activity->GetList()->GetDataList().size(); ++i)
    if (const auto* row = activity->GetList()->GetDataList()[i].AsObject<ActivityItem>(); row && row->type == 12)
      carnival = static_cast<int>(i) + 1;
  ASSERT_GT(carnival, 0) << "the carnival is listed every day";
  activity->GetList()->ChangeToIndex(carnival);
  ASSERT_TRUE(RunUntil([&] { return activity->GetList()->GetItemAt(carnival) != nullptr; }));
  Tap(activity->GetList()->GetItemAt(carnival)->GetView());
  ASSERT_TRUE(RunUntil([&] { return activity->GetList()->GetSelectIndex() == carnival; }));
  Tap(activity->GetWidget("btn_act_join"));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::Guild); }));
  EXPECT_FALSE(Open(ViewName::Activity));
  // Once the run has begun the reminder goes.
  ASSERT_TRUE(SetServerClock((11 * 60 + 31) * 60));
  ASSERT_TRUE(RunUntil([] { return !Open(ViewName::ActOpenRemind); }, 40));
}

// The dig window from the HUD's treasure-map icon; the growth gift's first-kill page from its
// icon once the gift is open (its own state, which nothing sends yet, is set here), the first-drop
// page from the window's tab.
TEST_F(ReachWorld, TheDigWindowAndTheFirstKillAndDropPagesComeFromTheirHudIcons) {
  ASSERT_TRUE(EnterWorld({.account = "reach_icons2"})) << failure();
  SettleNewRole();
  RaiseLevel(40);
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::DigGoldView));
  ViewManager::Instance->Close(ViewName::DigGoldView);

  EXPECT_FALSE(TapHudWayTo(*this, ViewName::OpenserviceGrowUpGift)) << "the gift is not open";
  OpenServiceGrowUpGiftCtrl::Instance->data->is_open = true;
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::OpenserviceGrowUpGift));
  auto& gift = *dynamic_cast<OpenServiceTreasureView*>(ViewManager::Instance->GetView(ViewName::OpenserviceGrowUpGift));
  ASSERT_TRUE(RunUntil([&] { return gift.GetShowIndex() == TabIndex::boss_first_kill && gift.GetKillList(); }));
  ASSERT_NE(gift.GetTabbar(), nullptr);
  Tap(gift.GetTabbar()->GetToggleOfTab(TabIndex::boss_first_burst)->view.get());
  ASSERT_TRUE(RunUntil([&] { return gift.GetShowIndex() == TabIndex::boss_first_burst && gift.GetDropList(); }));
}

// The map's teleport to the main city, the map's tap by the jeweller walks the role there, a tap
// on the jeweller talks to him; his dialog's line opens the recycle panel through the open-link
// runner, and the panel's link the exchange panel.
TEST_F(ReachWorld, TheJewellersDialogLineOpensTheRecyclePanelAndItsLinkTheExchange) {
  ASSERT_TRUE(EnterWorld({.account = "reach_jeweller"})) << failure();
  SettleNewRole();
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::Map));
  auto* map = dynamic_cast<MapView*>(ViewManager::Instance->GetView(ViewName::Map));
  ASSERT_TRUE(RunUntil([&] { return map->IsLoaded() && !map->quick_buttons().empty(); }));
  Tap(map->quick_buttons().front());  // 龙城, the main city
  ASSERT_TRUE(RunUntil([this] { return Scene::Instance->GetSceneId() == 2 && InWorld(); }));
  constexpr int kJeweller = 20, kJewellerX = 60, kJewellerY = 113;
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::Map));
  ASSERT_TRUE(RunUntil([&] { return map->IsLoaded() && map->map_area(); }));
  TapAt(map->map_area(), map->PositionChangeToLittle(kJewellerX + 2, kJewellerY));
  ASSERT_TRUE(RunUntil([] {
    auto [x, y] = SceneCtrlEntry::Instance->GetMainRole()->GetFightPos();
    return std::abs(x - (kJewellerX + 2)) <= 1 && std::abs(y - kJewellerY) <= 1;
  }, 60)) << "the walk to the tapped place";
  ViewManager::Instance->CloseAllView();
  auto* jeweller = dynamic_cast<WorldObj*>(Scene::Instance->GetNpcByNpcId(kJeweller));
  ASSERT_NE(jeweller, nullptr);
  Tap(jeweller->body());
  NpcDialogView& dialog = *TaskCtrl::Instance->GetNpcDialogView();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSNpcTalkReq").empty(); }, 30)) << "the role walks up and talks";
  ASSERT_TRUE(RunUntil([&] { return dialog.IsOpen() && dialog.GetNpcId() == kJeweller && dialog.LayerNode("txt_transmit_1"); }, 60));
  Tap(dialog.LayerNode("txt_transmit_1"));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::CommonRecycle); }));
  EXPECT_FALSE(dialog.IsOpen());
  auto& recycle = *dynamic_cast<CommonRecycle*>(ViewManager::Instance->GetView(ViewName::CommonRecycle));
  ASSERT_TRUE(RunUntil([&] { return recycle.GetWidget("rich_open_exchange") &&
                                    recycle.GetWidget("rich_open_exchange")->getChildByName("link_exchange"); }));
  Tap(recycle.GetWidget("rich_open_exchange")->getChildByName("link_exchange"));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::CommonExChange); }));
}

}  // namespace
