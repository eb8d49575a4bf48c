// Ghost equipment against the devserver with the growth tracks' development scenario (level 100,
// circle 3, a server open seven days; two group-1 weapons of qualities 3 and 2 and a group-2
// helmet in the bag, a quality-1 group-1 weapon worn, group 1 one level-up's experience short of
// nothing, the beast souls open): the login asks for the ghost levels, the model groups the bag
// with its better and recoverable pieces, the HUD icon "98" carries the group's dot, one-key wear
// moves the better pieces on, and a vessel message recounts the blood reminder.
// The window's way: the HUD icon "98" opens the ghost equipment window on its slot-group tab,
// whose one-key wear and level-up buttons ask the devserver, whose rows show each group's pieces
// and whose recovery button and blood tab lead on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/ghost_equipment/ghost_equipment_bag.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/ghost_equipment/ghost_equipment_renders.h"
#include "game/ghost_equipment/ghost_equipment_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "game/ghost_equipment/ghost_equipment_recovery.h"
#include "game/ghost_equipment/ghost_equipment_recycle.h"
#include "protocol/ghost_equipment_msg.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

std::string ShippedScenario() { return test_paths::DevserverScenario("growth_tracks"); }

constexpr int kWeapon3 = 6103, kWeapon2 = 6102, kHelmet2 = 6223;
// The scenario's beast-soul pieces of level 3 and its exchange points.
constexpr int kBeast3a = 6530, kBeast3b = 6531, kPoints = 500;

class GhostEquipmentWorld : public WorldFixture {
 protected:
  GhostEquipmentData& data() { return *GhostEquipmentCtrl::Instance->data; }
  static int Remind(const char* name) { return RemindManager::Instance ? RemindManager::Instance->GetRemind(name) : -1; }
  static int WornAt(int pos) {
    const ItemRecord* r = EquipData::Instance ? EquipData::Instance->GetGridData(pos) : nullptr;
    return r ? r->item_id : 0;
  }
  MainUiIcon* GhostIcon() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    if (!v || !v->GetIconbar()) return nullptr;
    for (MainUiIcon* i : v->GetIconbar()->top1_list())
      if (i->GetRow()->view_name == ViewName::GhostEquipment && i->GetRow()->res == "98") return i;
    return nullptr;
  }
  GhostEquipmentView& view() { return *GhostEquipmentCtrl::Instance->GetView(); }
  const GhostEquipmentView::GroupsTab& tab() { return view().GetGroupsTab(); }
  Node* W(const char* name) { return view().GroupsWidget(name); }
  int CellItem(int slot) {
    auto* c = tab().slot_grid ? dynamic_cast<BaseCell*>(tab().slot_grid->GetCell(slot - 1)) : nullptr;
    return c ? c->GetCellItem().item_id : -1;
  }
  std::string ProgText() {
    auto* l = dynamic_cast<Label*>(W("lbl_prog"));
    return l ? l->getString() : "";
  }
  std::string LevelText() { return tab().level_bar ? tab().level_bar->GetText() : ""; }
  GhostLeftBaseRender* Row(int group) {
    return tab().group_list ? dynamic_cast<GhostLeftBaseRender*>(tab().group_list->GetItemAt(group)) : nullptr;
  }
  bool SoulEffectShown() {
    auto* eff = view().play_eff.as<AnimateSprite>();
    return eff && eff->isVisible() && eff->GetSheet().find("902") != std::string::npos;
  }
  bool TabDot(int tab_index) { return view().GetTabbar() && view().GetTabbar()->GetRemindByIndex(tab_index); }
  bool Still() {
    Node* root = view().GetRootNode();
    return root && root->getNumberOfRunningActions() == 0;
  }
  // The beast-soul requests of one operation, their fields each.
  std::vector<nlohmann::json> Asked(int ntype) {
    std::vector<nlohmann::json> out;
    for (const auto& m : Received("CSBeastSoulActReq"))
      if (m["fields"].value("ntype", -1) == ntype) out.push_back(m["fields"]);
    return out;
  }
  static std::string RichPlain(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  }
};

TEST_F(GhostEquipmentWorld, TheScenarioGroupsTheBagAndOneKeyWearMovesTheBetterPieces) {
  const std::string scenario = ShippedScenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "ghost1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([&] { return !Received("CSGhostEquipInfo").empty(); })) << "the login asks for the ghost levels";
  ASSERT_TRUE(RunUntil([&] {
    const auto& g1 = data().GetGhostInfo(1);
    return GhostEquipmentCtrl::Instance && g1.nExp == 100 && g1.nNextExp == 100 && Remind(RemindName::GhostEquip1) == 101 &&
           Remind(RemindName::GhostEquip2) == 1;
  })) << "group 1: " << Remind(RemindName::GhostEquip1) << ", group 2: " << Remind(RemindName::GhostEquip2);
  EXPECT_EQ(data().GetGhostInfo(1).nLevel, 0);
  EXPECT_TRUE(data().GetIsOpen());

  // The better maps of groups 1 and 2, and the quality-2 weapon recoverable as a copy.
  const auto better = data().GetAllRemindBetterEquip();
  ASSERT_EQ(better.size(), 2u);
  ASSERT_EQ(better.at(1).size(), 1u);
  EXPECT_EQ(better.at(1).begin()->second->item_id, kWeapon3);
  EXPECT_EQ(better.at(2).begin()->second->item_id, kHelmet2);
  const GhostEquipmentData::UnUse unuse = data().DeleteUnUseEquip(1);
  ASSERT_EQ(unuse.list.size(), 1u);
  EXPECT_EQ(unuse.list[0].item_id, kWeapon2);
  EXPECT_EQ(unuse.list[0].dec_type, 3);
  EXPECT_EQ(unuse.list[0].quality, 2);

  // The HUD icon "98" carries the group's count (the icon shows once its window is registered).
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  MainUiIcon* icon = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (icon = GhostIcon()) != nullptr && icon->GetRemindNum() > 0; }))
      << "group " << RemindManager::Instance->GetRemindGroup(RemindGroupName::GhostEquip);
  EXPECT_GT(RemindManager::Instance->GetRemindGroup(RemindGroupName::GhostEquip), 0);

  // One-key wear, one request a group, as the window's button sends them.
  ASSERT_TRUE(Sync());
  for (const auto& [group, map] : data().GetAllRemindBetterEquip()) GhostEquipmentCtrl::SendOneKeyWearEquip(map);
  ASSERT_TRUE(RunUntil([&] { return Received("CSOneKeyWearEquip").size() == 2; }));
  const int weapon1 = GhostEquipmentData::WornPos(1, 1), helmet2 = GhostEquipmentData::WornPos(2, 3);
  EXPECT_EQ(Received("CSOneKeyWearEquip")[0]["fields"]["wear_list"][0].value("pos", -1), weapon1);
  ASSERT_TRUE(RunUntil([&] {
    return WornAt(weapon1) == kWeapon3 && WornAt(helmet2) == kHelmet2 && Remind(RemindName::GhostEquip2) == 0 &&
           Remind(RemindName::GhostEquip1) == 100;
  })) << "group 1: " << Remind(RemindName::GhostEquip1) << ", group 2: " << Remind(RemindName::GhostEquip2);

  // A vessel message recounts the blood reminder: vessel 1 can be activated, then it is active
  // and its first level's material is not held.
  ASSERT_TRUE(SendMsg("SCGhostEquipBloodInfo", {{"nTrumpLevel", 0}, {"tLevelList", {0, 0, 0, 0, 0, 0, 0}}}));
  ASSERT_TRUE(RunUntil([&] { return Remind(RemindName::GhostEquipBlood) == 1; }));
  ASSERT_TRUE(SendMsg("SCGhostEquipBloodInfo", {{"nTrumpLevel", 0}, {"tLevelList", {1, 0, 0, 0, 0, 0, 0}}}));
  ASSERT_TRUE(RunUntil([&] { return Remind(RemindName::GhostEquipBlood) == 0 && data().GetBloodLevelByIndex(1) == 1; }));
}

TEST_F(GhostEquipmentWorld, TheHudIconOpensTheSlotGroupsWhereOneKeyWearAndALevelUpAreAsked) {
  const std::string scenario = ShippedScenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "ghost2", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([&] {
    return GhostEquipmentCtrl::Instance && data().GetGhostInfo(1).nExp == 100 && Remind(RemindName::GhostEquip1) == 101 &&
           Remind(RemindName::GhostEquip2) == 1;
  }));
  // The HUD icon carries the group's dot and opens the window on the slot-group tab at group 1.
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] {
    MainUiIcon* icon = GhostIcon();
    return icon && icon->IsVisible() && icon->GetRemindNum() > 0;
  }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GhostEquipment));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::ghost_equipment_one) && tab().built && Still(); }));
  EXPECT_TRUE(view().WasOpenedByTap());
  EXPECT_EQ(view().GetShowIndex(), TabIndex::ghost_equipment_one);
  EXPECT_EQ(view().select_tab, 1);
  ASSERT_TRUE(RunUntil([&] { return TabDot(TabIndex::ghost_equipment_one) && LevelText() == "0"; }));
  EXPECT_EQ(ProgText(), "100/100");
  EXPECT_FLOAT_EQ(tab().prog->GetTargetPercent(), 100);
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_upgrade")));
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_one_put")));
  EXPECT_EQ(CellItem(1), 6101) << "the worn quality-1 weapon";

  // One-key wear: a request for group 1 and one for group 2; the devserver's moves fill the grid
  // and put out group 2's row dot, group 1's stays for its level-up.
  ASSERT_TRUE(Sync());
  const size_t wears = Received("CSOneKeyWearEquip").size();
  Tap(W("btn_one_put"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSOneKeyWearEquip").size() == wears + 2; }));
  const nlohmann::json sent = Received("CSOneKeyWearEquip");
  EXPECT_EQ(sent[wears]["fields"]["wear_list"][0].value("pos", -1), GhostEquipmentData::WornPos(1, 1));
  EXPECT_EQ(sent[wears + 1]["fields"]["wear_list"][0].value("pos", -1), GhostEquipmentData::WornPos(2, 3));
  ASSERT_TRUE(RunUntil([&] { return CellItem(1) == kWeapon3 && Row(2) && !Row(2)->IsRemindShown(); }));
  ASSERT_NE(Row(1), nullptr);
  EXPECT_TRUE(Row(1)->IsRemindShown());
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_one_put")));

  // The level-up: group 1's level rises, its bar empties, the tab's dot goes out.
  ASSERT_TRUE(Sync());
  Tap(W("btn_upgrade"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSGhostEquipUpgrade").empty(); }));
  EXPECT_EQ(Received("CSGhostEquipUpgrade").back()["fields"].value("n_type", -1), 1);
  ASSERT_TRUE(RunUntil([&] { return LevelText() == "1" && !TabDot(TabIndex::ghost_equipment_one); }));
  EXPECT_EQ(ProgText(), "0/" + std::to_string(data().GetGhostInfo(1).nNextExp));
  EXPECT_FLOAT_EQ(tab().prog->GetTargetPercent(), 0);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_upgrade")));
  EXPECT_FALSE(Row(1)->IsRemindShown());

  // Group 2's row shows its grid with the helmet; back on group 1 the recovery button opens the
  // recovery window there.
  Tap(Row(2)->GetView());
  ASSERT_TRUE(RunUntil([&] { return view().select_tab == 2 && CellItem(3) == kHelmet2; }));
  Tap(Row(1)->GetView());
  ASSERT_TRUE(RunUntil([&] { return view().select_tab == 1; }));
  Tap(W("btn_recovery"));
  GhostEquipmentRecoveryView& recovery = *GhostEquipmentCtrl::Instance->GetRecoveryView();
  ASSERT_TRUE(RunUntil([&] { return recovery.IsOpen(); }));
  EXPECT_EQ(recovery.GetIndex(), 1);
  recovery.Close();

  // The blood tab is on the bar at level 100; its first showing asks for the vessels, and the
  // answer lights its dot (vessel 1 can be activated) while the slot-group tab's stays out.
  ASSERT_TRUE(view().IsOpen());
  Node* blood = view().GetTabToggle(TabIndex::ghost_equipment_blood);
  ASSERT_NE(blood, nullptr);
  ASSERT_TRUE(Sync());
  const size_t asks = Received("CSGhostEquipBloodReq").size();
  Tap(blood);
  ASSERT_TRUE(RunUntil([&] { return Received("CSGhostEquipBloodReq").size() == asks + 1; }));
  EXPECT_EQ(Received("CSGhostEquipBloodReq").back()["fields"].value("nType", -1), GhostEquipmentData::BloodOpType::INFO);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::ghost_equipment_blood);
  ASSERT_TRUE(RunUntil([&] { return TabDot(TabIndex::ghost_equipment_blood); }));
  EXPECT_FALSE(TabDot(TabIndex::ghost_equipment_one));
}

TEST_F(GhostEquipmentWorld, TheBeastSoulTabActivatesASoulAndPlaysTheEffectOnItsNextRaise) {
  const std::string scenario = ShippedScenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "ghost3", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([&] { return GhostEquipmentCtrl::Instance && data().GetIsOpen(); }));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GhostEquipment));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::ghost_equipment_one) && Still(); }));
  Node* toggle = view().GetTabToggle(TabIndex::ghost_equipment_beast_soul);
  ASSERT_NE(toggle, nullptr) << "the beast souls are open";
  Tap(toggle);
  ASSERT_TRUE(RunUntil([&] {
    return view().GetShowIndex() == TabIndex::ghost_equipment_beast_soul && view().GetBeastSoulTab().built && Still();
  }));
  EXPECT_EQ(view().GetBeastSoulTab().beast_soul_select, 1);
  Node* button = view().BeastSoulWidget("btn_seven_love_upgrade");
  auto shown = [&](const char* name) {
    Node* n = view().BeastSoulWidget(name);
    return n && n->isVisible();
  };
  EXPECT_TRUE(shown("rich_seven_love_none")) << "soul 1 not yet active";
  // The scenario's stones pay soul 2's activation; soul 3 waits for soul 2 at level 2.
  auto soul = [&](int k) {
    const auto& list = view().GetBeastSoulTab().beast_soul_display;
    return list ? dynamic_cast<DisplayCellItem*>(list->GetItemAt(k)) : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return soul(3) != nullptr; }));
  EXPECT_TRUE(soul(2)->IsRemindShown());
  EXPECT_FALSE(soul(3)->IsRemindShown());

  // The activation: soul 1 at level 1, no effect.
  ASSERT_TRUE(Sync());
  Tap(button);
  ASSERT_TRUE(RunUntil([&] { return data().GetBeastSoulLv(1) == 1 && shown("rich_cur_seven_love_attr"); }));
  const nlohmann::json asked = Received("CSBeastSoulActReq").back()["fields"];
  EXPECT_EQ(asked.value("ntype", -1), MonsterSoulOpEnum::UpgradeSys);
  EXPECT_EQ(asked.value("index", -1), 1);
  EXPECT_FALSE(SoulEffectShown());
  // The raise of the active soul plays the effect.
  ASSERT_TRUE(Sync());
  Tap(button);
  ASSERT_TRUE(RunUntil([&] { return data().GetBeastSoulLv(1) == 2 && SoulEffectShown(); }));
}

TEST_F(GhostEquipmentWorld, TheBloodTabActivatesTheFirstVessel) {
  const std::string scenario = ShippedScenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "ghost4", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([&] { return GhostEquipmentCtrl::Instance && data().GetGhostInfo(1).nExp == 100; }));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GhostEquipment));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::ghost_equipment_one) && Still(); }));
  Node* toggle = view().GetTabToggle(TabIndex::ghost_equipment_blood);
  ASSERT_NE(toggle, nullptr) << "the vessels open at level 100";
  Tap(toggle);
  const GhostEquipmentView::BloodTab& blood = view().GetBloodTab();
  ASSERT_TRUE(RunUntil([&] {
    return view().GetShowIndex() == TabIndex::ghost_equipment_blood && data().HasBloodInfo() &&
           blood.select_blood_index == 1 && Still();
  }));
  ASSERT_NE(blood.blood_level_num, nullptr);
  EXPECT_EQ(blood.blood_level_num->GetText(), "0");
  EXPECT_TRUE(XUI::HasButtonEffect(view().BloodWidget("btn_upgrade"))) << "vessel 1 can be activated";

  // The activation asks for vessel 1; the answer plays the activation effect and shows level 1
  // with the vessel's animation.
  ASSERT_TRUE(Sync());
  const size_t asks = Received("CSGhostEquipBloodReq").size();
  Tap(view().BloodWidget("btn_upgrade"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSGhostEquipBloodReq").size() == asks + 1; }));
  const nlohmann::json asked = Received("CSGhostEquipBloodReq").back()["fields"];
  EXPECT_EQ(asked.value("nType", -1), GhostEquipmentData::BloodOpType::UPGRADE);
  EXPECT_EQ(asked.value("nIndex", -1), 1);
  ASSERT_TRUE(RunUntil([&] { return blood.blood_level_num->GetText() == "1"; }));
  auto* eff = view().play_eff.as<AnimateSprite>();
  ASSERT_NE(eff, nullptr);
  EXPECT_NE(eff->GetSheet().find("901"), std::string::npos);
  EXPECT_EQ(eff->getPosition(), Vec2(GhostEquipmentCtrl::kBloodEffectX, GhostEquipmentCtrl::kBloodEffectY));
  EXPECT_TRUE(blood.blood_effect && blood.blood_effect->isVisible());
}

TEST_F(GhostEquipmentWorld, TheInfuseTabInfusesWashesAndSavesTheWornWeaponAndOpensTheGhostBag) {
  const std::string scenario = ShippedScenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "ghost5", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  const int weapon = GhostEquipmentData::WornPos(1, 1);
  ASSERT_TRUE(RunUntil([&] { return GhostEquipmentCtrl::Instance && WornAt(weapon) == 6101; }));
  const int64_t series = EquipData::Instance->GetGridData(weapon)->series;
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GhostEquipment));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::ghost_equipment_one) && Still(); }));
  Node* toggle = view().GetTabToggle(TabIndex::ghost_equipment_zhuling);
  ASSERT_NE(toggle, nullptr);
  Tap(toggle);
  ASSERT_TRUE(RunUntil([&] {
    return view().GetShowIndex() == TabIndex::ghost_equipment_zhuling && view().GetZhuLingTab().built && Still();
  }));
  auto text = [&](const char* name) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(view().ZhuLingWidget(name)))
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  };
  auto sent = [&](size_t k) { return Received("CSGhostEquipWashInfo")[k]["fields"]; };
  EXPECT_EQ(view().GetZhuLingTab().washType, 1) << "the scenario's stones pay kind 1's infusion";

  // The infusion: the saved word shows with its range.
  ASSERT_TRUE(Sync());
  Tap(view().ZhuLingWidget("btn_zhuling"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSGhostEquipWashInfo").size() == 1 && text("rich_cur_attr").find("~") != std::string::npos; }));
  EXPECT_EQ(sent(0).value("open_type", -1), GhostEquipmentView::XILING);
  EXPECT_EQ(sent(0).value("wash_type", -1), 1);
  EXPECT_EQ(sent(0).value("guid", int64_t{-1}), series);
  EXPECT_NE(text("rich_cur_attr").find("50"), std::string::npos) << text("rich_cur_attr");
  // A wash: the candidate with the score line.
  ASSERT_TRUE(RunUntil([&] { return view().ZhuLingWidget("btn_xilian") && view().ZhuLingWidget("btn_xilian")->isVisible() && Still(); }));
  ASSERT_TRUE(Sync());
  Tap(view().ZhuLingWidget("btn_xilian"));
  ASSERT_TRUE(RunUntil([&] { return text("rich_new_attr").find("90") != std::string::npos && !text("rich_score").empty(); }));
  // The save: the candidate becomes the saved word.
  ASSERT_TRUE(Sync());
  Tap(view().ZhuLingWidget("btn_save"));
  ASSERT_TRUE(RunUntil([&] { return text("rich_new_attr").empty() && text("rich_cur_attr").find("90") != std::string::npos; }));
  EXPECT_EQ(Received("CSGhostEquipWashInfo").back()["fields"].value("open_type", -1), GhostEquipmentView::SAVE);

  // The bag button opens the ghost bag with the bag's ghost pieces; a cell opens its tip.
  Tap(view().ZhuLingWidget("btn_bag"));
  GhostEquipmentBag& bag = *GhostEquipmentCtrl::Instance->ghost_equipment_bag;
  ASSERT_TRUE(RunUntil([&] { return bag.IsOpen() && bag.GetGrid() && Still(); }));
  EXPECT_TRUE(bag.WasOpenedByTap());
  auto* first = dynamic_cast<BaseCell*>(bag.GetGrid()->GetCell(0));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ItemData::GetIsGhostEquip(first->GetCellItem().item_id));
  Tap(first->GetView());
  ASSERT_TRUE(RunUntil([&] { return ViewManager::Instance->IsOpen(ViewName::ItemTip); }));
}

// The beast-soul recycle window opened by its name, as the beast-soul NPC's line would: level 3's
// two pieces recycled for points; its link opens the exchange shop, which shows the new points
// and buys row 1 until its limit disables it. The slot-group tab's recovery button opens the
// recovery window with the qualities 2 and 4, the second unticked, and decomposes quality 2.
TEST_F(GhostEquipmentWorld, RecyclingExchangingAndRecoveringOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "ghost3", .scenario = ShippedScenario()})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(RunUntil([&] { return GhostEquipmentCtrl::Instance && ItemData::Instance->GetItemNumInBagById(kBeast3b) == 1; }));

  GhostEquipmentRecycle& recycle = *GhostEquipmentCtrl::Instance->GetRecycleView();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GhostEquipmentRecycle));
  ASSERT_TRUE(RunUntil([&] { return recycle.IsOpen() && recycle.GetCycleList() && recycle.GetCycleList()->GetItemAt(3); }));
  ASSERT_TRUE(Sync());
  Tap(recycle.GetCycleList()->GetItemAt(3)->node_t_list.at("btn_cycle").get());
  ASSERT_TRUE(RunUntil([&] { return !Asked(MonsterSoulOpEnum::ExchangePoint).empty(); }));
  const nlohmann::json sent = Asked(MonsterSoulOpEnum::ExchangePoint).back();
  EXPECT_EQ(sent.value("index", 0), 2);
  EXPECT_EQ(sent["series"].size(), 2u);
  ASSERT_TRUE(RunUntil([&] {
    return ItemData::Instance->GetItemNumInBagById(kBeast3a) == 0 && ItemData::Instance->GetItemNumInBagById(kBeast3b) == 0 &&
           data().GetBuyExChangeNum() == kPoints + 60;
  })) << "level 3's two pieces for 30 points each";

  // The link: the shop with the points the server holds.
  Node* link = recycle.GetWidget("rich_open_exchange")->getChildByName("link_exchange");
  ASSERT_NE(link, nullptr);
  Tap(link);
  GhostEquipmentExChange& shop = *GhostEquipmentCtrl::Instance->GetExChangeView();
  ASSERT_TRUE(RunUntil([&] { return shop.IsOpen() && shop.GetExchangeList() && shop.GetExchangeList()->GetItemAt(1); }));
  ASSERT_TRUE(RunUntil([&] { return RichPlain(shop.GetWidget("rich_has_count")) == std::to_string(kPoints + 60); }));
  // Row 1 (limit 3) bought until it is sold out.
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(Sync());
    Node* buy = shop.GetExchangeList()->GetItemAt(1)->node_t_list.at("btn_time_limit_buy").get();
    ASSERT_TRUE(dynamic_cast<Button*>(buy)->isEnabled()) << k;
    Tap(buy);
    ASSERT_TRUE(RunUntil([&] { return data().GetShopDataByIndex(1) == k; })) << k;
  }
  ASSERT_TRUE(RunUntil([&] {
    auto* b = dynamic_cast<Button*>(shop.GetExchangeList()->GetItemAt(1)->node_t_list.at("btn_time_limit_buy").get());
    return b && !b->isEnabled();
  })) << "sold out";
  EXPECT_GE(ItemData::Instance->GetItemNumInBagById(5220), 15) << "its goods";
  shop.Close();
  recycle.Close();

  // The recovery window from the slot-group tab.
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GhostEquipment));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::ghost_equipment_one) && tab().built && Still(); }));
  Tap(W("btn_recovery"));
  GhostEquipmentRecoveryView& recovery = *GhostEquipmentCtrl::Instance->GetRecoveryView();
  ASSERT_TRUE(RunUntil([&] { return recovery.IsOpen() && recovery.GetRows().size() == 2; }));
  EXPECT_EQ(recovery.GetRows()[0].index, 2);
  EXPECT_TRUE(recovery.GetRows()[0].is_select_box);
  EXPECT_EQ(recovery.GetRows()[1].index, 4);
  EXPECT_FALSE(recovery.GetRows()[1].is_select_box);
  ASSERT_TRUE(Sync());
  const size_t before = Received("CSEquipDecompose").size();
  Tap(recovery.GetWidget("btn_one_recovery"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipDecompose").size() == before + 1; }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSEquipDecompose").size(), before + 1) << "quality 4 unticked";
  const nlohmann::json list = Received("CSEquipDecompose").back()["fields"]["tDecomposeList"];
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].value("item_id", 0), kWeapon2);
  EXPECT_EQ(list[0].value("dec_type", 0), 3);
  ASSERT_TRUE(RunUntil([&] { return ItemData::Instance->GetItemNumInBagById(kWeapon2) == 0 && recovery.GetRows().size() == 1; }));
}

}  // namespace
