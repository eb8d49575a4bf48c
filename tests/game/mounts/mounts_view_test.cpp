// The mount window with the real controller, model and window over the shipped mount tables:
// the frame's bar (which tabs show when, the gate's two tabs, the red dots, the flush routing,
// the guide node) and the general tab across the ride levels (activation, free and item
// upgrades, the advance, the top, the worn appearance, the equipment cells, the model loads).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../mainui/mainui_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/mount_tables.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_road/common_road_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/mounts/mounts_attr_item.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_data.h"
#include "game/mounts/mounts_view.h"
#include "game/other/other_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "protocol/mounts_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/test_paths.h"

namespace {

constexpr double kDay = 86400;
constexpr int kUpItem = 3393;       // the shipped level-up item
constexpr int kAdvanceItem = 3394;  // the shipped advance item
constexpr int kStrengthItem = 3441;  // the shipped strengthen material
constexpr int kSoulItem = 3442;      // the shipped soul-infusion material
constexpr int kOtherEquip = 3440;    // equipment that is no ride piece

std::string Rich(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

std::string Text(Node* n) {
  auto* l = dynamic_cast<Label*>(n);
  return l ? l->getString() : "";
}

class MountsViewTest : public MainuiHost {
 protected:
  MountsViewTest() : registry_(std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()))) {
    RegisterClientTables(*registry_);
    RegisterServerTables(*registry_);
    RegisterUiLayoutModules(*registry_);
    config_ = std::make_unique<ConfigManager>();
    for (std::string_view p : kMountModules) registry_->Require(ServerModule(p));
    registry_->Require(std::string(table_path::kClientRide));
    ConnectSink();
    // The mount items: the level-up and advance items and the four ride-equipment pieces.
    kept_items_ = StdItems;
    ItemRowTable rows;
    auto row = [&](int id, const char* name, int type) {
      ItemConfigRecord r;
      r.id = id;
      r.name = name;
      r.type = type;
      r.showQuality = 3;
      r.icon = id;
      rows[id] = r;
    };
    row(kUpItem, "坐骑升级丹", 102);
    row(kAdvanceItem, "坐骑进阶丹", 102);
    for (int p = 0; p < 4; ++p) row(3420 + p, "坐骑装备", 90 + p);
    for (int k = 1; k <= 3; ++k) row(3410 + k, "双人坐骑", 129);
    row(kStrengthItem, "马具强化石", 102);
    row(kSoulItem, "注魂石", 102);
    row(kOtherEquip, "翅膀装备", 40);
    StdItems = std::make_shared<const ItemRowTable>(std::move(rows));
    items_ = std::make_unique<ItemData>();
    equips_ = std::make_unique<EquipData>();
    fun_open_ = std::make_unique<FunOpen>();
    BuildHud();
    guide_ = std::make_unique<GuideCtrl>();
    other_ = std::make_unique<OtherCtrl>();
    mounts_ = std::make_unique<MountsCtrl>();
    hint_ = std::make_unique<SystemHint>();
    // The tip controller (its item tip and rules services) before the workshop controller,
    // which gives the decompose origins their put-in and take-out buttons.
    tips_ = std::make_unique<TipsCtrl>();
    equipment_data_ = std::make_unique<EquipmentData>();
    equipment_ = std::make_unique<EquipmentCtrl>();
    // The window opens from level 70 (its function row), its ride equipment from 60 on day 2.
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, 70);
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    SetOpenDay(1);
  }
  ~MountsViewTest() override {
    equipment_.reset();
    equipment_data_.reset();
    tips_.reset();
    mounts_.reset();
    hint_.reset();
    other_.reset();
    guide_.reset();
    fun_open_.reset();
    equips_.reset();
    items_.reset();
    config_.reset();
    StdItems = kept_items_;
    RideGameConfig.reset();
    RideConfig.reset();
    NeedShowRideAppear.reset();
    RideHoleConfig.reset();
    RideSoulConfig.reset();
    ClientRideConfig.reset();
  }
  void SetOpenDay(int day) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    other_->data()->SetOpenServerTime(now - (day - 1) * kDay - 10);
  }
  MountsData& model() { return *mounts_->GetData(); }
  MountsView& view() { return *mounts_->GetView(); }
  TabbarTwo* bar() { return view().GetTabbar(); }
  void Ride(int64_t level, int64_t exp = 0) {
    SetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL, level);
    SetAttr(OBJ_ATTR::ACTOR_MOUNT_EXP, exp);
    RunFrames(2);
  }
  void Free(int left, int total) { Inject(SCMountsDailyFreeCount{left, total}); }
  int64_t Bag(int item_id, int64_t num) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.series = ++series_;
    ItemData::Instance->AddOneItem(r);
    RunFrames(2);
    return r.series;
  }
  bool OpenAt(int tab = TabIndex::mounts_general_view) {
    if (!ViewManager::Instance->Open(ViewName::Mounts, tab)) return false;
    if (!RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(tab); }, 5)) return false;
    RunFrames(2);
    return true;
  }
  void CloseAndRelease() {
    view().Close();
    Advance(XuiBaseView::kReleaseDelay + 0.5);
    ASSERT_EQ(bar(), nullptr);
  }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  bool Shown(const std::string& name) { return W(name) && W(name)->isVisible(); }
  std::string Title() {
    auto* t = view().general_.btn_title.as<ImageView>();
    return t ? t->getTexturePath() : "";
  }
  bool Glow(const char* name) { return XUI::HasButtonEffect(W(name)); }
  void Press(Node* n) {
    auto* w = dynamic_cast<Widget*>(n);
    ASSERT_NE(w, nullptr);
    w->simulateClick();
    RunFrames(2);
  }
  size_t Upgrades() { return sink().Sent<CSUpgradeGeneralMounts>().size(); }
  bool RoadOpen() { return other_->GetCommonRoadView() && other_->GetCommonRoadView()->IsOpen(); }
  BaseCell* EquipCell(int slot) {
    return view().general_.equip_grid ? dynamic_cast<BaseCell*>(view().general_.equip_grid->GetCell(slot - 1)) : nullptr;
  }
  static MsgItemRecord Piece(int item_id, int64_t series) {
    MsgItemRecord r;
    r.item_id = item_id;
    r.series = series;
    return r;
  }

  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  decltype(StdItems) kept_items_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<EquipData> equips_;
  std::unique_ptr<FunOpen> fun_open_;
  std::unique_ptr<GuideCtrl> guide_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<MountsCtrl> mounts_;
  std::unique_ptr<TipsCtrl> tips_;
  std::unique_ptr<EquipmentData> equipment_data_;
  std::unique_ptr<EquipmentCtrl> equipment_;
  int64_t series_ = 100;
};

// ------------------------------------------------------------------------------- the frame

TEST_F(MountsViewTest, TheSkinTabsFollowTheActivationAndTheDoubleRideOnlyANewBar) {
  ASSERT_TRUE(OpenAt());
  ASSERT_NE(bar(), nullptr);
  EXPECT_EQ(bar()->GetPlacedTabs(),
            (std::vector<int>{TabIndex::mounts_general_view, TabIndex::mounts_magic_view, TabIndex::mounts_double_view,
                              TabIndex::mounts_qianghua_view, TabIndex::mounts_decompose_view,
                              TabIndex::mounts_zhuhun_view}));
  // A tab's number is the number of its images and of its layout row: the bar's order differs.
  EXPECT_EQ(bar()->GetPlacedTabs(), (std::vector<int>{1, 2, 6, 3, 4, 5}));
  EXPECT_EQ(bar()->GetTitle(TabIndex::mounts_double_view)->getTexturePath(),
            ResPath::GetFTabbar("mounts_tab_6_normal"));
  EXPECT_EQ(bar()->GetTitle(TabIndex::mounts_qianghua_view)->getTexturePath(),
            ResPath::GetFTabbar("mounts_tab_3_normal"));
  EXPECT_EQ(bar()->GetCurSelectIndex(), TabIndex::mounts_general_view);
  EXPECT_TRUE(bar()->GetStyleVisible());
  EXPECT_FALSE(bar()->IsToggleVisible(TabIndex::mounts_magic_view));
  EXPECT_FALSE(bar()->IsToggleVisible(TabIndex::mounts_double_view));
  EXPECT_FALSE(bar()->IsToggleVisible(TabIndex::mounts_zhuhun_view));

  Ride(1);
  EXPECT_TRUE(bar()->IsToggleVisible(TabIndex::mounts_magic_view)) << "at once";
  EXPECT_FALSE(bar()->IsToggleVisible(TabIndex::mounts_double_view)) << "only a new bar shows it";
  Ride(20);
  EXPECT_TRUE(bar()->IsToggleVisible(TabIndex::mounts_zhuhun_view));

  CloseAndRelease();
  ASSERT_TRUE(OpenAt());
  EXPECT_TRUE(bar()->IsToggleVisible(TabIndex::mounts_double_view));
  EXPECT_TRUE(bar()->IsToggleVisible(TabIndex::mounts_magic_view));

  // The bar's press shows the tab.
  bar()->SelectIndex(TabIndex::mounts_double_view);
  RunFrames(2);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::mounts_double_view);
  EXPECT_TRUE(Shown("layout_mounts_double"));
}

TEST_F(MountsViewTest, TheGateHidesStrengthenAndDecomposeUntilTheRideEquipmentOpens) {
  // The window's own row asks level 70.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  EXPECT_FALSE(ViewManager::Instance->Open(ViewName::Mounts));
  Ride(6);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  ASSERT_TRUE(OpenAt());
  EXPECT_FALSE(bar()->IsToggleVisible(TabIndex::mounts_qianghua_view)) << "open day 1";
  EXPECT_FALSE(bar()->IsToggleVisible(TabIndex::mounts_decompose_view));
  // Open day 2 opens the ride equipment; the gate looks again when the ride level changes, and
  // each tab's row asks its own level (80 and 100).
  SetOpenDay(2);
  struct Case {
    int64_t level;
    bool qianghua, decompose;
  } cases[] = {{70, false, false}, {80, true, false}, {100, true, true}};
  int64_t ride = 7;
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    Ride(ride++);
    ASSERT_TRUE(model().IsOpenRideEquip()) << c.level;
    EXPECT_EQ(bar()->IsToggleVisible(TabIndex::mounts_qianghua_view), c.qianghua) << c.level;
    EXPECT_EQ(bar()->IsToggleVisible(TabIndex::mounts_decompose_view), c.decompose) << c.level;
  }
  // The gate names the two tabs by their numbers.
  EXPECT_EQ(TabIndex::Find("mounts_qianghua_view"), TabIndex::mounts_qianghua_view);
  EXPECT_EQ(TabIndex::Find("mounts_decompose_view"), TabIndex::mounts_decompose_view);
}

TEST_F(MountsViewTest, TabDotsKeepTheirCountsAndIgnoreOtherNames) {
  auto fire = [](const char* name, int n) {
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(name), n);
  };
  // A count that arrives while the window is closed shows at the next opening.
  Ride(1);
  fire(RemindName::MountsGeneral, 1);
  ASSERT_TRUE(OpenAt());
  EXPECT_TRUE(bar()->GetRemindByIndex(TabIndex::mounts_general_view));
  fire(RemindName::MountsDouble, 3);
  fire("NotAMountRemind", 3);
  fire(RemindName::MountsMagic, 2);
  RunFrames(2);
  EXPECT_FALSE(bar()->GetRemindByIndex(TabIndex::mounts_double_view));
  EXPECT_TRUE(bar()->GetRemindByIndex(TabIndex::mounts_magic_view));
  EXPECT_EQ(view().GetRemindTemp().size(), 2u) << "only the three names have a tab";
  fire(RemindName::MountsGeneral, 0);
  RunFrames(2);
  EXPECT_FALSE(bar()->GetRemindByIndex(TabIndex::mounts_general_view));
  CloseAndRelease();
  ASSERT_TRUE(OpenAt());
  EXPECT_TRUE(bar()->GetRemindByIndex(TabIndex::mounts_magic_view)) << "the counts survive the release";
}

TEST_F(MountsViewTest, FlushesRouteByTabAndTheSuccessEffectWaitsForItsTab) {
  Ride(6);
  ASSERT_TRUE(OpenAt());
  // Sent while the general tab is shown, the strengthen success plays once that tab shows.
  ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_qianghua_view, "qianghua_sucess", ViewValue());
  RunFrames(2);
  EXPECT_EQ(view().last_effect(), 0);
  view().ChangeToIndex(TabIndex::mounts_qianghua_view);
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::mounts_qianghua_view); }, 5));
  RunFrames(2);
  EXPECT_EQ(view().last_effect(), MountsView::kQiangHuaSuccEffect);

  // "all" for the general tab refreshes only that tab; a key the window does not know, or a
  // cell flush without the fields it is read for, does nothing.
  view().ChangeToIndex(TabIndex::mounts_general_view);
  RunFrames(2);
  SetAttr(OBJ_ATTR::ACTOR_MOUNT_EXP, 70);
  RunFrames(2);
  EXPECT_EQ(Text(W("lbl_mounts_prog")), Language::Instance->Format("Mounts", "ExpLabel", 70, 220));
  Inject(SCRideEquipBodyInfos{{{1, Piece(3420, 7)}}});
  ASSERT_NE(EquipCell(1), nullptr);
  ASSERT_TRUE(EquipCell(1)->HasData());
  for (const ViewValue& bad : {ViewValue::Map({{"reason", "add"}}), ViewValue::Map({{"is_list", false}}),
                               ViewValue::Map({{"is_list", false}, {"index", 9}})})
    ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_general_view, "update_cell_general", bad);
  ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_general_view, "no_such_key", ViewValue());
  RunFrames(2);
  EXPECT_TRUE(EquipCell(1)->HasData());
  ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_qianghua_view, "update_qianghua", ViewValue());
  RunFrames(2);
}

TEST_F(MountsViewTest, TheGuideFindsTheActivationButtonOnlyOnceTheTabIsBuilt) {
  EXPECT_EQ(view().OnGetUiNode(NodeName::MountsActbtn).first, nullptr);
  ASSERT_TRUE(OpenAt());
  auto [node, is_next] = view().OnGetUiNode(NodeName::MountsActbtn);
  EXPECT_EQ(node, view().general_.act_btn.get());
  EXPECT_NE(node, nullptr);
  EXPECT_TRUE(is_next);
  EXPECT_EQ(view().OnGetUiNode("mounts_general_view").first, bar()->GetToggle(TabIndex::mounts_general_view));
  EXPECT_EQ(view().OnGetUiNode("NoSuchNode").first, nullptr);
}

// ----------------------------------------------------------------------------- general tab

TEST_F(MountsViewTest, TheGeneralTabAcrossTheRideLevels) {
  struct Case {
    const char* what;
    int64_t level, exp;
    int free_left;
    int up_items, advance_items;
    bool act_btn, stars, bar_area, level_up_area, advance_area, use_btn, item_parts, free_text, top_text;
    const char* title;
    float btn_x;
  } cases[] = {
      {"not active", 0, 0, 0, 0, 0, true, false, false, false, false, true, true, false, false, "wing_upgrade",
       MountsView::kLeftX},
      {"free upgrades left", 2, 50, 3, 0, 0, false, true, true, true, false, false, false, true, false, "018",
       MountsView::kCentreX},
      {"none left", 2, 50, 0, 1, 0, false, true, true, true, false, true, true, false, false, "wing_upgrade",
       MountsView::kLeftX},
      {"star 5 full: the advance", 5, 200, 0, 0, 0, false, true, true, false, true, true, true, false, false,
       "wing_upgrade", MountsView::kLeftX},
      {"one-star stage full", 11, 320, 0, 0, 0, false, false, true, true, false, false, true, false, false, "086",
       MountsView::kCentreX},
      {"the top", 60, 0, 0, 0, 0, false, true, false, true, false, true, false, false, true, "wing_upgrade",
       MountsView::kLeftX},
  };
  Ride(1);
  ASSERT_TRUE(OpenAt());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Free(c.free_left, 5);
    Ride(c.level, c.exp);
    EXPECT_EQ(view().general_.act_btn && view().general_.act_btn->isVisible(), c.act_btn);
    EXPECT_EQ(Shown("layout_mounts_star"), c.stars);
    EXPECT_EQ(Shown("layout_prog_bar"), c.bar_area);
    EXPECT_EQ(Shown("layout_mounts_level_up_view"), c.level_up_area);
    EXPECT_EQ(Shown("layout_shengjie"), c.advance_area);
    EXPECT_EQ(Shown("btn_use_exp_item"), c.use_btn);
    EXPECT_EQ(Shown("rich_mounts_level_up_exp_item"), c.item_parts);
    EXPECT_EQ(Shown("lbl_have"), c.item_parts);
    EXPECT_EQ(Shown("rich_left_upgrade_times"), c.free_text);
    EXPECT_EQ(Shown("rich_reach_max_level_star_left"), c.top_text);
    EXPECT_EQ(Title(), ResPath::GetFButtonImg(c.title));
    EXPECT_FLOAT_EQ(W("btn_level_up")->getPosition().x, c.btn_x);
    EXPECT_FALSE(Shown("layout_check_view"));
    const bool active = c.level > 0;
    EXPECT_EQ(Shown("layout_equip"), active);
    EXPECT_EQ(Shown("img_mounts_cur_lv"), active);
    EXPECT_EQ(Shown("lbl_speed"), active);
    EXPECT_EQ(view().general_.display->GetAnimNode() && view().general_.display->GetAnimNode()->isVisible(), active);
  }
}

TEST_F(MountsViewTest, NotActiveShowsTheZeroListsAndActivatesWithoutAnItemTest) {
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(Text(W("mounts_cur_name")), Language::Instance->Text("Mounts", "NoActiveLabel"));
  EXPECT_GT(view().general_.cur_attr_list->GetCount(), 0) << "the zero-level rows";
  EXPECT_GT(view().general_.next_attr_list->GetCount(), 0) << "stage 1 star 1";
  Press(view().general_.act_btn.get());
  ASSERT_EQ(Upgrades(), 1u);
  EXPECT_EQ(sink().Sent<CSUpgradeGeneralMounts>()[0].type, 0);
  EXPECT_FALSE(RoadOpen());

  // Activated: stage 1 star 1 with its name, model, stage image and bar.
  Free(2, 5);
  Ride(1);
  EXPECT_EQ(Text(W("mounts_cur_name")), MountsData::GetMountsCfgIdByIndex(1).name);
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_mounts_cur_lv"))->getTexturePath(), ResPath::GetFUINumber("mounts_num_1"));
  EXPECT_EQ(view().general_.display->GetModelId(), 1);
  EXPECT_EQ(Rich(W("rich_left_upgrade_times")), "今日免费升级：2/5");
  EXPECT_TRUE(Glow("btn_level_up"));
}

TEST_F(MountsViewTest, UpgradesSpendFreeCountsThenTheItemOrOpenTheRoad) {
  Ride(2, 10);
  Free(1, 5);
  ASSERT_TRUE(OpenAt());
  Press(W("btn_level_up"));
  EXPECT_EQ(Upgrades(), 1u) << "a free upgrade sends at once";
  // The free upgrades run out: the first refresh after it glows for the item layout although
  // the button still stood at the centre.
  const int64_t up_series = Bag(kUpItem, 1);
  Free(0, 5);
  EXPECT_FLOAT_EQ(W("btn_level_up")->getPosition().x, MountsView::kLeftX);
  EXPECT_TRUE(Glow("btn_level_up")) << "one item in the bag, item layout";
  EXPECT_FALSE(Glow("btn_use_exp_item"));
  EXPECT_EQ(Rich(W("rich_mounts_level_up_exp_item")),
            "拥有" + ItemData::Config(kUpItem)->name + "：1");
  ASSERT_NE(view().general_.exp_item_cell, nullptr);
  EXPECT_EQ(view().general_.exp_item_cell->GetCellItem().item_id, kUpItem);
  EXPECT_TRUE(view().general_.exp_item_cell->GetSkinStyle().n_vis);
  EXPECT_FALSE(view().general_.exp_item_cell->IsLockIconVisible());

  // Stage 1 needs one item: enough sends; short opens road 7 and sends nothing.
  Press(W("btn_level_up"));
  EXPECT_EQ(Upgrades(), 2u);
  EXPECT_EQ(sink().Sent<CSUpgradeGeneralMounts>().back().type, 0);
  Ride(6, 0);  // stage 2 needs as many as its row says
  ItemData::Instance->DeleteOneItem(up_series);
  RunFrames(2);
  EXPECT_FALSE(Glow("btn_level_up"));
  Press(W("btn_level_up"));
  EXPECT_EQ(Upgrades(), 2u);
  EXPECT_TRUE(RoadOpen());
  EXPECT_EQ(other_->GetCommonRoadView()->dataType, MountsView::kUpgradeRoad);
  other_->CloseCommonRoadView();

  Press(W("btn_use_exp_item"));
  EXPECT_EQ(sink().Sent<CSUpgradeGeneralMounts>().back().type, 1);
}

TEST_F(MountsViewTest, TheAdvanceAreaShowsItsCostInTheBagColour) {
  Ride(5, 200);
  ASSERT_TRUE(OpenAt());
  const std::string name = ItemData::Config(kAdvanceItem) ? ItemData::Config(kAdvanceItem)->name : "";
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(Shown("layout_shengjie"));
  EXPECT_FALSE(Shown("layout_mounts_level_up_view"));
  // The cost names the item by its link and shows the bag's count against the cost.
  EXPECT_NE(Rich(W("rich_shengjie_consume")).find("：0/1"), std::string::npos) << Rich(W("rich_shengjie_consume"));
  auto colour = [&] {
    auto* r = dynamic_cast<RichText*>(W("rich_shengjie_consume"));
    return r && !r->getElements().empty() ? r->getElements().back().color : Color3B{};
  };
  EXPECT_GT(colour().r, colour().g) << "short: red";
  Bag(kAdvanceItem, 1);
  EXPECT_NE(Rich(W("rich_shengjie_consume")).find("：1/1"), std::string::npos);
  EXPECT_GT(colour().g, colour().r) << "enough: green";
  Press(W("btn_shengjie"));
  EXPECT_EQ(sink().Sent<CSUpgradeGeneralMounts>().back().type, 0);
}

TEST_F(MountsViewTest, TheTopAndTheWornAppearance) {
  Ride(60);
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 12);
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(Rich(W("rich_reach_max_level_star_left")), Language::Instance->Text("Mounts", "MaxLevelStarAttrTip"));
  EXPECT_EQ(Text(W("txt_condition")), Language::Instance->Text("Mounts", "MaxLevelStarAttrTip"));
  EXPECT_EQ(Text(W("lbl_mounts_prog")), Language::Instance->Text("Mounts", "MaxLv"));
  EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar*>(W("prog9_mounts"))->getPercent(), 100);
  EXPECT_FALSE(view().general_.next_attr_list->GetView()->isVisible());
  // Worn: grey and untouchable with its mark; another appearance worn: usable, and the press
  // asks for this stage's look.
  auto* btn = dynamic_cast<Button*>(W("btn_huanhua"));
  EXPECT_TRUE(btn->isGray());
  EXPECT_FALSE(btn->isTouchEnabled());
  EXPECT_TRUE(Shown("img_is_check"));
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 21);
  RunFrames(2);
  EXPECT_FALSE(btn->isGray());
  EXPECT_FALSE(Shown("img_is_check"));
  Press(btn);
  ASSERT_FALSE(sink().Sent<CSRideMountChangeAppear>().empty());
  EXPECT_EQ(sink().Sent<CSRideMountChangeAppear>().back().nRideAppearId, 12);
}

TEST_F(MountsViewTest, EquipmentCellsFillOneByOneAndCarryTheSlotStrengthInTheirCopy) {
  SetOpenDay(2);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  Ride(6);
  ASSERT_TRUE(OpenAt());
  Inject(SCRideEquipQHInfos{{{1, 2}, {2, 1}, {3, 0}, {4, 0}}});
  Inject(SCRideEquipBodyInfos{{{1, Piece(3420, 7)}}});
  ASSERT_TRUE(EquipCell(1) && EquipCell(2));
  EXPECT_TRUE(EquipCell(1)->HasData());
  EXPECT_FALSE(EquipCell(2)->HasData());
  Inject(SCRideEquipTakeOnInfo{Piece(3421, 8)});
  ASSERT_TRUE(EquipCell(2)->HasData());
  EXPECT_EQ(EquipCell(2)->GetData().AsObject<RideEquipCellItem>()->slot_strength, 1);
  EXPECT_EQ(EquipCell(2)->strength_label()->getString(), "+1");
  EXPECT_FALSE(EquipCell(2)->slot_picture()->isVisible());
  EXPECT_TRUE(EquipCell(3)->slot_picture()->isVisible()) << "an empty slot shows its picture";
  EXPECT_FALSE(EquipCell(3)->HasData()) << "only its own cell";
  Inject(SCRideEquipQHInfos{{{1, 5}, {2, 6}, {3, 0}, {4, 0}}});
  EXPECT_EQ(EquipCell(1)->GetData().AsObject<RideEquipCellItem>()->slot_strength, 5);
  EXPECT_EQ(EquipCell(2)->GetData().AsObject<RideEquipCellItem>()->slot_strength, 6);
  EXPECT_EQ(model().GetOneRideGridData(1)->strengthen_level, 0) << "the model's record is not written";
  Inject(SCRideEquipTakeOffInfo{Piece(3421, 8)});
  EXPECT_FALSE(EquipCell(2)->HasData());
  EXPECT_TRUE(EquipCell(1)->HasData());

  // A filled cell opens the tip; an empty one says so.
  view().OnClickEquipCell(EquipCell(2));
  ASSERT_FALSE(hint_->GetHistory().empty());
  EXPECT_EQ(hint_->GetHistory().back().second, Language::Instance->Text("Mounts", "NoEquipTips"));

  // The ride equipment closes again (open day 1): the grid hides at the next "all".
  EXPECT_TRUE(view().general_.equip_grid->GetView()->isVisible());
  SetOpenDay(1);
  SetAttr(OBJ_ATTR::ACTOR_MOUNT_EXP, 1);
  RunFrames(2);
  EXPECT_FALSE(view().general_.equip_grid->GetView()->isVisible());
}

TEST_F(MountsViewTest, TheModelLoadsOncePerStage) {
  Ride(1);
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(view().general_.model_loads, 1);
  for (int64_t exp : {10, 20, 30}) Ride(1, exp);
  Ride(2);
  EXPECT_EQ(view().general_.model_loads, 1) << "stars and experience redraw no model";
  Ride(6);
  EXPECT_EQ(view().general_.model_loads, 2);
  EXPECT_EQ(view().general_.display->GetModelId(), 2);
  // The release forgets the shown stage: the next build shows the model again.
  CloseAndRelease();
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(view().general_.model_loads, 3);
}

TEST_F(MountsViewTest, TheBarHeadRidesTheFillAndHidesAtTheEnds) {
  Ride(1);
  ASSERT_TRUE(OpenAt());
  Node* head = view().general_.head_effect.get();
  ASSERT_NE(head, nullptr);
  struct Case {
    float current, target;
    float x;
    bool shown;
  } cases[] = {{0, 0, -225, false}, {50, 50, 0, true}, {100, 100, 225, false}, {20, 50, -135, true}};
  for (const Case& c : cases) {
    view().UpdateBallTail(c.current, c.target);
    EXPECT_FLOAT_EQ(head->getPosition().x, c.x) << c.current;
    EXPECT_EQ(head->isVisible(), c.shown) << c.target;
  }
}

}  // namespace

// ------------------------------------------------------------------------ the other tabs

class MountsTabsTest : public MountsViewTest {
 protected:
  // The ride equipment open (open day 2, level 100) on an active mount.
  void OpenRideEquip(int ride_level = 6) {
    SetOpenDay(2);
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
    Ride(ride_level);
  }
  std::string Path(const std::string& name) {
    auto* img = dynamic_cast<ImageView*>(W(name));
    return img ? img->getTexturePath() : "";
  }
  // How many of the ten star images show `lit`, and whether all others show `unlit`.
  int Lit(const std::string& prefix, const std::string& lit, const std::string& unlit, int count = 10) {
    int n = 0;
    for (int i = 1; i <= count; ++i) {
      const std::string p = Path(prefix + std::to_string(i));
      if (p == lit) ++n;
      else EXPECT_EQ(p, unlit) << prefix << i;
    }
    return n;
  }
  BaseCell* QhCell(int slot) {
    return view().qianghua_.equip_grid ? dynamic_cast<BaseCell*>(view().qianghua_.equip_grid->GetCell(slot - 1)) : nullptr;
  }
  std::string LastHint() { return hint_->GetHistory().empty() ? "" : hint_->GetHistory().back().second; }
  std::string MountsText(const char* key) { return Language::Instance->Text("Mounts", key); }
};

TEST_F(MountsTabsTest, StrengthenStarsDetailsAndRequests) {
  OpenRideEquip();
  Inject(SCRideEquipBodyInfos{{{1, Piece(3420, 7)}, {3, Piece(3422, 9)}}});
  Inject(SCRideEquipQHInfos{{{1, 0}, {2, 0}, {3, 0}, {4, 0}}});
  ASSERT_TRUE(OpenAt(TabIndex::mounts_qianghua_view));
  EXPECT_EQ(view().qianghua_.select_pos, 1);
  EXPECT_TRUE(hint_->GetHistory().empty()) << "the build's own selection of slot 1 says nothing";

  // Level 0: ten unlit tier-0 stars, level 1's types at 0 beside level 1's values, its cost.
  const auto [star_lit, star_unlit] = ResPath::GetFGrade(1);
  EXPECT_EQ(Lit("img_qh_star_", star_lit, star_unlit), 0);
  const RideHoleLevelRow* first = MountsData::GetHolesQiangHuaInfo(1, 1);
  ASSERT_NE(first, nullptr);
  const std::string attr = Rich(W("rich_qh_attr"));
  EXPECT_NE(attr.find(RoleAttrFormat::AttrName(first->attr[0].type) + "：0"), std::string::npos) << attr;
  EXPECT_NE(attr.find(RoleAttrFormat::FormatAttrValue(first->attr[0].value)), std::string::npos) << attr;
  EXPECT_NE(Rich(W("rich_qh_consume")).find("0/" + std::to_string(first->materials[0].count)), std::string::npos);
  EXPECT_EQ(view().qianghua_.big_cell->GetCellItem().item_id, 3420);

  // The tiers: a level above 0 that divides by 10 is the previous tier's ten.
  struct Case {
    int level, tier, lit;
  };
  for (const Case& c : {Case{10, 1, 10}, Case{11, 2, 1}, Case{20, 2, 10}, Case{21, 3, 1}, Case{30, 3, 10}}) {
    Inject(SCRideEquipQHResult{1, c.level});
    const auto [lit, unlit] = ResPath::GetFGrade(c.tier);
    EXPECT_EQ(Lit("img_qh_star_", lit, unlit), c.lit) << "level " << c.level;
    EXPECT_EQ(QhCell(1)->GetData().AsObject<RideEquipCellItem>()->slot_strength, c.level);
  }
  // Level 30 is the top: no next values, the top text, and the button still sends.
  EXPECT_EQ(Rich(W("rich_qh_consume")), "已强化至最高等级");
  EXPECT_EQ(Rich(W("rich_qh_attr")).find("→"), std::string::npos);
  Press(W("btn_qh_upgrade"));
  ASSERT_FALSE(sink().Sent<CSUpgradeRideEquip>().empty());
  EXPECT_EQ(sink().Sent<CSUpgradeRideEquip>().back().nPos, 1);
  EXPECT_EQ(model().GetOneRideGridData(1)->strengthen_level, 0) << "the model's record is not written";

  // A result for slot 3 selects it and redraws its cell.
  Inject(SCRideEquipQHResult{3, 4});
  EXPECT_EQ(view().qianghua_.select_pos, 3);
  EXPECT_EQ(QhCell(3)->strength_label()->getString(), "+4");

  // An empty slot: its details all the same, NoEquipTips, and strengthen sends nothing.
  const size_t sent = sink().Sent<CSUpgradeRideEquip>().size();
  view().OnClickQianghuaCell(2, true);
  EXPECT_EQ(view().qianghua_.select_pos, 2);
  EXPECT_EQ(LastHint(), MountsText("NoEquipTips"));
  Press(W("btn_qh_upgrade"));
  EXPECT_EQ(LastHint(), MountsText("NoQHTips"));
  EXPECT_EQ(sink().Sent<CSUpgradeRideEquip>().size(), sent);

  // A gold change redraws the details; showing the tab again selects slot 1.
  view().OnClickQianghuaCell(3, true);
  Inject(SCRideEquipTakeOffInfo{Piece(3420, 7)});
  view().ChangeToIndex(TabIndex::mounts_general_view);
  RunFrames(2);
  const size_t hints = hint_->GetHistory().size();
  view().ChangeToIndex(TabIndex::mounts_qianghua_view);
  RunFrames(3);
  EXPECT_EQ(view().qianghua_.select_pos, 1);
  ASSERT_GT(hint_->GetHistory().size(), hints);
  EXPECT_EQ(LastHint(), MountsText("NoEquipTips")) << "slot 1 is empty now and another slot was selected";
  view().OnClickQianghuaCell(3, true);
  RichTextUtil::ParseRichText(dynamic_cast<RichText*>(W("rich_qh_attr")), "", 18);
  SetAttr(OBJ_ATTR::ACTOR_GOLD, 12345);
  EXPECT_FALSE(Rich(W("rich_qh_attr")).empty());
}

// The player's second tap on the selected slot opens its piece's tip; the automatic selection,
// a tap on another slot and a tap on an empty selected slot open none. The suit button opens the
// rules at the ride-equipment page; the big cell shows the piece without a cell frame.
TEST_F(MountsTabsTest, StrengthenTapsTheSuitRulesAndTheBigCell) {
  OpenRideEquip();
  HudTestWindow rule(ViewName::RoleRule);
  Inject(SCRideEquipBodyInfos{{{1, Piece(3420, 7)}, {3, Piece(3422, 9)}}});
  ASSERT_TRUE(OpenAt(TabIndex::mounts_qianghua_view));
  ItemTipService& tips = *ItemTipService::Instance;
  EXPECT_EQ(tips.GetOpenCount(), 0) << "the build's automatic selection of slot 1";
  view().ShowFirstCell();
  EXPECT_EQ(tips.GetOpenCount(), 0) << "each showing's automatic selection";
  struct Tap {
    int slot;
    bool tip;
  };
  for (const Tap& t : {Tap{1, true}, Tap{3, false}, Tap{3, true}, Tap{2, false}, Tap{2, false}}) {
    const int before = tips.GetOpenCount();
    view().OnClickQianghuaCell(t.slot, true);
    RunFrames(2);
    EXPECT_EQ(view().qianghua_.select_pos, t.slot);
    ASSERT_EQ(tips.GetOpenCount(), before + (t.tip ? 1 : 0)) << "slot " << t.slot;
    if (!t.tip) continue;
    EXPECT_EQ(tips.GetLastFrom(), EquipTip::FROM_MOUNTS_VIEW_QH);
    const auto* piece = tips.GetLastItem().AsObject<ItemRecord>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->series, model().GetOneRideGridData(t.slot)->series);
    EXPECT_TRUE(tips_->GetItemTipView()->IsOpen());
    tips_->GetItemTipView()->Close();
    RunFrames(2);
  }

  Press(W("btn_qh_suit"));
  ASSERT_TRUE(RunUntil([&] { return rule.IsOpen(); }, 5));
  ASSERT_FALSE(rule.opened_tabs.empty());
  EXPECT_EQ(rule.opened_tabs.back(), RoleRuleTipsView::RideEquipStreng);

  // The big cell: no cell frame of its own, unlike the slot cells with theirs.
  auto frame_shown = [](BaseCell* cell) {
    for (const auto& child : cell->GetView()->getChildren())
      if (auto* img = dynamic_cast<ImageView*>(child.get());
          img && img->isVisible() && img->getTexturePath() == "res/xui/common/cell_bg.png")
        return true;
    return false;
  };
  view().OnClickQianghuaCell(1, false);
  EXPECT_EQ(view().qianghua_.big_cell->GetCellItem().item_id, 3420);
  EXPECT_FALSE(frame_shown(view().qianghua_.big_cell.get()));
  BaseCell plain;
  plain.Flush();
  EXPECT_TRUE(frame_shown(&plain)) << "a plain cell draws the frame the big cell hides";
}

TEST_F(MountsTabsTest, StrengthenWithoutRowsLogsTheSlotAndStaysDrawable) {
  OpenRideEquip();
  ASSERT_TRUE(OpenAt(TabIndex::mounts_qianghua_view));
  RideHoleTable hole = *RideHoleConfig;
  hole.Holes[1].clear();  // slot 2 has no rows at all
  RideHoleConfig = std::make_shared<const RideHoleTable>(hole);
  view().OnClickQianghuaCell(2, true);
  EXPECT_EQ(view().qianghua_.select_pos, 2);
  EXPECT_TRUE(LogHas("[MountsView:UpdateShowData] 数据报错 pos = 2"));
  EXPECT_EQ(Rich(W("rich_qh_attr")), "");
  EXPECT_EQ(Rich(W("rich_qh_consume")), "已强化至最高等级");
  // Cell flushes outside 1 to 4, or without their fields, change nothing.
  for (const ViewValue& bad : {ViewValue::Map({{"is_list", false}, {"index", 7}}), ViewValue::Map({{"index", 1}})})
    ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_qianghua_view, "update_cell_qianghua", bad);
  RunFrames(2);
}

TEST_F(MountsTabsTest, SoulInfusionStarsStageAndGlow) {
  OpenRideEquip(20);  // soul infusion shows from ride level 20 (stars) on
  Bag(kSoulItem, 50);
  ASSERT_TRUE(OpenAt(TabIndex::mounts_zhuhun_view));
  const std::string lit = ResPath::GetFMounts("img_zhuling_1"), unlit = ResPath::GetFMounts("img_zhuling_2");
  struct Case {
    int level;
    int lit;
    std::string stage;
    bool glow;
  };
  // The requirement (ride level 20) is met in stars: the glow lights below the stage's top
  // (read as a stage, 20 would never be met: the top stage is 12).
  for (const Case& c : {Case{0, 0, "mounts_num_1", true}, Case{3, 3, "mounts_num_1", true},
                        Case{10, 10, "mounts_num_1", false}, Case{21, 1, "mounts_num_3", false}}) {
    Inject(SCRideZhuHunLevel{c.level});
    EXPECT_EQ(Lit("img_zh_star_", lit, unlit), c.lit) << c.level;
    EXPECT_EQ(Path("img_zh_stage"), ResPath::GetFUINumber(c.stage)) << c.level;
    EXPECT_EQ(Glow("btn_zh_upgrade"), c.glow) << c.level;
    EXPECT_EQ(XUI::HasButtonEffect(W("img_zh_star_1")), c.lit > 0) << c.level;
  }
  Inject(SCRideZhuHunLevel{0});
  EXPECT_NE(Rich(W("rich_zh_cur_attr")).find("：0"), std::string::npos) << "level 1's attributes at 0";
  EXPECT_FALSE(Rich(W("rich_zh_next_attr")).empty());
  EXPECT_NE(Rich(W("rich_zh_consume")).find("50/1"), std::string::npos);
  // Below the ride requirement no glow, whatever the bag holds.
  Ride(19);
  Inject(SCRideZhuHunLevel{1});
  EXPECT_FALSE(Glow("btn_zh_upgrade"));

  // Stage 11 and the top (a table of 105 levels): "wing_2_11", the top text, empty next parts,
  // no glow, and the button still sends.
  RideSoulTable soul = *RideSoulConfig;
  soul.levelCfg.resize(105, soul.levelCfg.back());
  RideSoulConfig = std::make_shared<const RideSoulTable>(soul);
  Inject(SCRideZhuHunLevel{105});
  EXPECT_EQ(Path("img_zh_stage"), ResPath::GetFUINumber("wing_2_11"));
  EXPECT_EQ(Rich(W("rich_zh_max")), "已达到最高等级");
  EXPECT_EQ(Rich(W("rich_zh_next_attr")), "");
  EXPECT_EQ(Rich(W("rich_zh_consume")), "");
  EXPECT_FALSE(Glow("btn_zh_upgrade"));
  const size_t sent = sink().Sent<CSUpgradeRideZhuHun>().size();
  Press(W("btn_zh_upgrade"));
  EXPECT_EQ(sink().Sent<CSUpgradeRideZhuHun>().size(), sent + 1);
}

TEST_F(MountsTabsTest, DoubleRideLevelsStarsCostAndButtons) {
  Ride(6);
  // The skin group 2 holds no double-ride skin: before any selection upgrade and wear send 0.
  model().SetMagicNeedIndex(2);
  ASSERT_TRUE(OpenAt(TabIndex::mounts_double_view));
  EXPECT_EQ(view().double_.select_double_mounts_id, 0);
  Press(W("btn_double_upgrade"));
  ASSERT_FALSE(sink().Sent<CSMagicMountsUpgrade>().empty());
  EXPECT_EQ(sink().Sent<CSMagicMountsUpgrade>().back().skinid, 0);
  Press(W("btn_double_wear"));
  EXPECT_EQ(sink().Sent<CSRideMountChangeAppear>().back().nRideAppearId, 0);

  auto records = [&](int level, double time = -1) {
    mounts_->GetMagicMountRecords().Set({{31, level, time}});
    mounts_->DoDoubleRideRemind();
    view().Flush(TabIndex::mounts_double_view, "all");
    RunFrames(2);
  };
  model().SetMagicNeedIndex(1);
  auto cell = [&](int i) { return view().double_.grid->GetCell(i); };
  auto cell_node = [&](int i, const char* name) { return cell(i)->node_t_list[name].get(); };

  // Level 0 without the activation item: grey, no stars, "087", no glow, no dot, no wear area,
  // level 1's rows at 0 with their gains.
  records(0);
  ASSERT_EQ(view().double_.select_double_mounts_id, 31);
  EXPECT_FALSE(Shown("layout_double_star"));
  EXPECT_EQ(view().double_.btn_title.as<ImageView>()->getTexturePath(), ResPath::GetFButtonImg("087"));
  EXPECT_FALSE(Glow("btn_double_upgrade"));
  EXPECT_FALSE(Shown("layout_double_check_view"));
  EXPECT_TRUE(cell_node(0, "img_double_icon")->isGray());
  EXPECT_FALSE(cell_node(0, "img_double_remind")->isVisible());
  ASSERT_GT(view().double_.attr_list->GetCount(), 0);
  auto* line = view().double_.attr_list->GetDataList()[0].AsObject<DoubleAttrLine>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text.rfind("{wordcolor;FFBE5C;", 0), 0u) << "a six-digit colour key, no '#'";
  EXPECT_NE(line->text.find("}: " + Language::Instance->Format("Mars", "LiantiMinus", std::string("0"), std::string("150"))),
            std::string::npos)
      << line->text;
  // With the activation item: glow and dot.
  Bag(3411, 1);
  records(0);
  EXPECT_TRUE(Glow("btn_double_upgrade"));
  EXPECT_TRUE(cell_node(0, "img_double_remind")->isVisible());
  EXPECT_NE(Rich(W("rich_double_consume")).find("1/1"), std::string::npos);

  // Owned: the tier stars, "wing_upgrade", the wear area, no glow for an upgrade.
  struct Case {
    int level, tier, lit;
  };
  for (const Case& c : {Case{10, 1, 10}, Case{11, 2, 1}, Case{20, 2, 10}, Case{21, 3, 1}}) {
    records(c.level);
    const auto [lit, unlit] = ResPath::GetFGrade(c.tier);
    EXPECT_EQ(Lit("img_double_star_", lit, unlit), c.lit) << c.level;
    EXPECT_TRUE(Shown("layout_double_star"));
  }
  EXPECT_EQ(view().double_.btn_title.as<ImageView>()->getTexturePath(), ResPath::GetFButtonImg("wing_upgrade"));
  EXPECT_TRUE(Shown("layout_double_check_view"));
  EXPECT_FALSE(cell_node(0, "img_double_icon")->isGray());

  // Level 30: the note, no consume line, the button grey and untouchable, no dot.
  records(30);
  const auto [lit3, unlit3] = ResPath::GetFGrade(3);
  EXPECT_EQ(Lit("img_double_star_", lit3, unlit3), 10);
  EXPECT_TRUE(Shown("rich_double_max"));
  EXPECT_FALSE(Shown("rich_double_consume"));
  EXPECT_FALSE(dynamic_cast<Widget*>(W("btn_double_upgrade"))->isTouchEnabled());
  EXPECT_FALSE(cell_node(0, "img_double_remind")->isVisible());

  // A time limit already past: the line empty at once and no timer left running; a running one
  // shows days, hours and minutes.
  records(3, 0);
  EXPECT_EQ(Rich(W("rich_double_time")), "");
  EXPECT_FALSE(view().double_.double_mounts_timer.pending());

  // Wear: the skin when not worn; the general mount's skin when it is.
  records(3);
  Press(W("btn_double_wear"));
  EXPECT_EQ(sink().Sent<CSRideMountChangeAppear>().back().nRideAppearId, 31);
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 31);
  RunFrames(2);
  EXPECT_TRUE(view().double_.is_select_double_check);
  EXPECT_TRUE(Shown("img_double_check"));
  Press(W("btn_double_wear"));
  EXPECT_EQ(sink().Sent<CSRideMountChangeAppear>().back().nRideAppearId, model().GetSkinId());
  Press(W("btn_double_upgrade"));
  EXPECT_EQ(sink().Sent<CSMagicMountsUpgrade>().back().skinid, 31);
  // The total of the worn skin, and NoPropertyText with none worn.
  std::unique_ptr<DescTipService> desc;
  if (!DescTipService::Instance) desc = std::make_unique<DescTipService>();
  Press(W("btn_double_attr_tips"));
  EXPECT_NE(DescTipService::Instance->GetContent(), MountsText("NoPropertyText"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), MountsText("PropertyTitle"));
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 0);
  RunFrames(2);
  Press(W("btn_double_attr_tips"));
  EXPECT_EQ(DescTipService::Instance->GetContent(), MountsText("NoPropertyText"));

  // An empty cell, and a remembered position beyond the list, change nothing.
  const int shown = view().double_.select_double_mounts_id;
  view().SelectDoubleMountsCallback(40);
  model().SetDoubleRideListIndex(47);
  view().Flush(TabIndex::mounts_double_view, "all");
  RunFrames(2);
  EXPECT_EQ(view().double_.select_double_mounts_id, shown);
}

// The attribute button's text of both skin tabs: the rows of the role's profession only, the
// speed as its percentage text, nothing for nothing worn.
TEST_F(MountsTabsTest, TheWornTotalShowsTheRoleProfessionAndTheSpeedText) {
  SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  const std::vector<MountTotalAttr> total = {{5, 100, "", std::nullopt},
                                             {21, 3, "", 1},
                                             {21, 6, "", 2},
                                             {22, 9, "", 0},
                                             {MountsData::kSpeedAttrType, -7, "1.58%", std::nullopt}};
  const std::string text = MountsView::WornAttrContent(total);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
  for (const char* shown : {";100}", ";6}", ";9}", ";1.58%}"}) EXPECT_NE(text.find(shown), std::string::npos) << shown;
  EXPECT_EQ(text.find(";3}"), std::string::npos) << "another profession's row";
  EXPECT_EQ(text.find(";-7}"), std::string::npos);
  EXPECT_EQ(MountsView::WornAttrContent({}), "");
}

TEST_F(MountsTabsTest, DecomposeFiltersOneKeyAndTheReply) {
  OpenRideEquip();
  for (int p = 0; p < 4; ++p) Bag(3420 + p, 1);
  for (int k = 0; k < 8; ++k) Bag(3420, 1);  // twelve ride pieces in all
  Bag(kOtherEquip, 1);
  ASSERT_TRUE(OpenAt(TabIndex::mounts_decompose_view));
  auto bag_ids = [&] {
    std::vector<int> ids;
    for (int i = 0; i < view().decompose_.bag->GetCellCount(); ++i)
      if (auto* c = dynamic_cast<BaseCell*>(view().decompose_.bag->GetCell(i)); c && c->GetCellItem().item_id)
        ids.push_back(c->GetCellItem().item_id);
    return ids;
  };
  auto selected = [&] { return EquipmentData::Instance->GetComposeEquipemnt().size(); };
  EXPECT_EQ(bag_ids().size(), 12u) << "every ride piece, no other equipment";
  struct Case {
    int entry;
    size_t pieces;
    int item;
  };
  for (const Case& c : {Case{2, 9, 3420}, Case{3, 1, 3421}, Case{4, 1, 3422}, Case{5, 1, 3423}}) {
    view().OnSelectDecomposeType(c.entry);
    const std::vector<int> ids = bag_ids();
    EXPECT_EQ(ids.size(), c.pieces) << c.entry;
    for (int id : ids) EXPECT_EQ(id, c.item) << c.entry;
  }
  view().OnSelectDecomposeType(1);

  // One-key fills through the workshop controller: one fill, then the refresh of every open
  // decompose screen (another one is open here); a full selection takes nothing more; a filter
  // change empties it.
  HudTestWindow other(ViewName::Military);
  other.Open(TabIndex::military_decompose);
  RunFrames(2);
  ASSERT_TRUE(other.IsOpen());
  other.flushes.clear();
  Press(W("btn_onekey_decompose"));
  EXPECT_EQ(selected(), 10u);
  ASSERT_EQ(other.flushes.size(), 1u) << "one refresh of the other screen";
  EXPECT_EQ(other.flushes[0].second, TabIndex::military_decompose);
  other.Close();
  RunFrames(2);
  EXPECT_EQ(bag_ids().size(), 2u) << "the selected pieces leave the bag grid";
  Press(W("btn_onekey_decompose"));
  EXPECT_EQ(selected(), 10u);
  view().OnSelectDecomposeType(2);
  EXPECT_EQ(selected(), 0u);
  view().OnSelectDecomposeType(1);
  // Seven selected: one-key adds at most three.
  for (int i = 0; i < 7; ++i)
    EquipmentData::Instance->SetComposeEquipemnt(*view().decompose_.bag->GetCell(i)->GetData().AsObject<DecomposeRecord>());
  view().Flush(TabIndex::mounts_decompose_view, "all");
  RunFrames(2);
  Press(W("btn_onekey_decompose"));
  EXPECT_EQ(selected(), 10u);

  // A double tap on a bag cell: the first tap opens the put-in tip, the second puts the piece
  // in at once, without a tip.
  view().OnSelectDecomposeType(1);
  ASSERT_EQ(selected(), 0u);
  BaseRender* bag_cell = view().decompose_.bag->GetCell(0);
  ASSERT_TRUE(bag_cell->HasData());
  const int64_t tapped = bag_cell->GetData().AsObject<DecomposeRecord>()->series;
  ItemTipView* tip = tips_->GetItemTipView();
  dynamic_cast<Widget*>(bag_cell->GetView())->simulateClick();
  RunFrames(2);
  EXPECT_TRUE(tip->IsOpen());
  EXPECT_EQ(tip->from(), EquipTip::FROM_DECOMPOSE_PUTIN);
  EXPECT_FALSE(ItemTipService::Instance->GetLastIsDoubleClick());
  EXPECT_EQ(selected(), 0u) << "a single tap only shows the tip";
  tip->Close();
  RunFrames(2);
  ASSERT_FALSE(tip->IsOpen());
  dynamic_cast<Widget*>(bag_cell->GetView())->simulateClick();
  RunFrames(2);
  EXPECT_TRUE(ItemTipService::Instance->GetLastIsDoubleClick());
  EXPECT_FALSE(tip->IsOpen()) << "the double tap opens no tip";
  ASSERT_EQ(selected(), 1u);
  EXPECT_EQ(EquipmentData::Instance->GetComposeEquipemnt().begin()->second.series, tapped);
  view().OnSelectDecomposeType(1);

  // An empty selection sends an empty list (answered like any); a full one its records with kind
  // 0; its reply takes them out of the selection, and the strengthen tab hears of it.
  Press(W("btn_decompose"));
  ASSERT_FALSE(sink().Sent<CSEquipDecompose>().empty());
  EXPECT_TRUE(sink().Sent<CSEquipDecompose>().back().tDecomposeList.empty());
  Inject(SCEquipDecompose{1});
  RunFrames(2);
  Press(W("btn_onekey_decompose"));
  Press(W("btn_decompose"));
  const std::vector<MsgDecomposeRecord> sent = sink().Sent<CSEquipDecompose>().back().tDecomposeList;
  ASSERT_EQ(sent.size(), 10u);
  for (const MsgDecomposeRecord& r : sent) EXPECT_EQ(r.dec_type, 0);
  // The reply comes while the strengthen tab is shown: its selected slot is drawn again.
  view().ChangeToIndex(TabIndex::mounts_qianghua_view);
  RunFrames(3);
  ASSERT_TRUE(view().IsLoadedIndex(TabIndex::mounts_qianghua_view));
  RichTextUtil::ParseRichText(dynamic_cast<RichText*>(W("rich_qh_attr")), "", 18);
  ASSERT_EQ(Rich(W("rich_qh_attr")), "");
  Inject(SCEquipDecompose{1});
  RunFrames(2);
  EXPECT_FALSE(Rich(W("rich_qh_attr")).empty()) << "the reply's flush redraws the selected slot";
  EXPECT_EQ(selected(), 0u);
  view().ChangeToIndex(TabIndex::mounts_decompose_view);
  RunFrames(3);
  EXPECT_EQ(bag_ids().size(), 12u) << "nothing is selected any more";
  EXPECT_TRUE(view().decompose_.materials->GetCell(0)->GetData().IsNil()) << "ride pieces have no outputs";
}
