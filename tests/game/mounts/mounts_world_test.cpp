// The older mounts against the devserver on the world fixture, with the development scenario:
// the state pushed and asked at login, a saddle put on as the quick-equip popup does it, a
// strengthen result, and a double-ride invitation arriving over an open mount-pill confirmation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/equipment/equipment_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/common_road/common_road_view.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_view.h"
#include "game/common/res_path.h"
#include "game/other/other_ctrl.h"
#include "runtime/models/obj_attr.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/xui.h"
#include "game/tips/tips_ctrl.h"
#include "platform/net/http_client.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

std::string DevScenario() {
  return test_paths::DevserverScenario("companion_mounts");
}

class MountsWorld : public WorldFixture {
 protected:
  MountsData& model() { return *MountsCtrl::Instance->GetData(); }
  static Widget* Button(Alert* a, const char* name) { return a ? dynamic_cast<Widget*>(a->GetWidget(name)) : nullptr; }
};

TEST_F(MountsWorld, TheMountStateFollowsTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "mounts1", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSRideEquipQHInfos").empty(); }));
  // The free counts and the worn pieces come after the role's information, the levels answer
  // the request: each in its own message.
  ASSERT_TRUE(RunUntil([&] {
    return model().GetDailyFreeCount() == std::make_pair(2, 5) && model().GetOneRideGridData(4) &&
           model().GetOneQiangHuaLevel(2) == 10 && model().GetOneQiangHuaLevel(3) == 11;
  }));
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(model().GetOneRideGridData(slot)->item_id, 3419 + slot) << slot;
  EXPECT_EQ(model().GetOneQiangHuaLevel(1), 0);
  EXPECT_EQ(model().GetCurMountsLevel(), 4) << "ride level 20: stage 4 of five stars each";

  // A new saddle comes into the bag and goes on as the quick-equip popup sends it: the saddle
  // worn before goes back to the bag.
  ASSERT_EQ(Control("/dev/give?account=" + account() + "&item=3422"), "ok 1");
  int64_t series = 0;
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& [cell, r] : ItemData::Instance->GetBagItemDataList())
      if (r && r->item_id == 3422) series = r->series;
    return series != 0;
  }));
  MountsCtrl::SendTakeOnRideEquip(series);
  ASSERT_TRUE(RunUntil([&] {
    return model().GetOneRideGridData(3) && model().GetOneRideGridData(3)->series == series &&
           ItemData::Instance->GetItemInBagBySeries(900003);
  }));
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(3422), 1) << "only the old saddle is in the bag";

  MountsCtrl::SendUpgradeRideEquip(3);
  ASSERT_TRUE(RunUntil([&] { return model().GetOneQiangHuaLevel(3) == 12; }));
  EXPECT_EQ(Received("CSUpgradeRideEquip").back()["fields"]["nPos"], 3);

  // The mount-pill confirmation is open when an invitation with markup in its name comes.
  ItemRecord pill;
  pill.item_id = MountsCtrl::kMountsDanItem;
  pill.series = 1;
  TipsCtrl::UseItem(EquipTipHandle::HANDLE_USE, pill);
  Alert* confirm = MountsCtrl::Instance->GetConfirmAlert();
  ASSERT_TRUE(RunUntil([&] { return confirm && confirm->IsOpen() && Button(confirm, "btn_alert_ok"); }));
  const std::string pill_text = confirm->GetLableString();
  const std::string name = "{link;1;坐骑}";
  ASSERT_TRUE(SendMsg("SCDoubleRideInvate", {{"name", name}, {"role_id", 4242}}));
  Alert* invite = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    invite = MountsCtrl::Instance->GetInviteAlert();
    return invite && invite->IsOpen() && Button(invite, "btn_alert_ok");
  }));
  EXPECT_NE(invite, confirm);
  EXPECT_TRUE(confirm->IsOpen());
  EXPECT_EQ(confirm->GetLableString(), pill_text);
  EXPECT_NE(invite->GetLableString().find(RichTextUtil::EscapeRichText(name)), std::string::npos);
  for (const RichRun& run : RichTextUtil::Parse(invite->GetLableString(), kWhite3B)) EXPECT_TRUE(run.tag.empty());

  // A picture of the invitation over the pill confirmation.
  auto file = std::filesystem::path(data_dir()) / "mounts_invitation.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "mounts_invitation.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

  Tap(Button(invite, "btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSDoubleRideSureReq").empty(); }));
  EXPECT_EQ(Received("CSDoubleRideSureReq").back()["fields"]["role_id"], 4242);
  EXPECT_TRUE(Received("CSUseItemReq").empty()) << "the pill is not used by the invitation's OK";
}

// A new role's way to the old mount window: the function grid's icon opens it at the general
// tab; activation and the free upgrades go to the devserver and come back as ride levels and free
// counts, and with none left and no level-up item the press opens the item's road and sends nothing.
TEST_F(MountsWorld, TheGridIconOpensTheGeneralTabAndTheMountGrowsOnTheDevserver) {
  const std::string scenario = R"({"mounts":{"ride_level":0,"dailyLeftCount":2,"dailyTotalCount":5}})";
  ASSERT_TRUE(EnterWorld({.account = "mounts2", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=mounts2&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":70}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 70; }));
  ASSERT_TRUE(RunUntil([&] { return model().GetDailyFreeCount() == std::make_pair(2, 5); }));

  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_NE(bar, nullptr);
  MainUiIcon* icon = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    for (MainUiIcon* i : bar->top1_list())
      if (i->GetRow() && i->GetRow()->view_name == ViewName::Mounts) icon = i;
    return icon != nullptr;
  }));
  bar->OnClickIcon(icon);
  MountsView& view = *MountsCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(TabIndex::mounts_general_view) && view.GetTabbar(); }));
  EXPECT_EQ(view.GetShowIndex(), TabIndex::mounts_general_view);
  ASSERT_TRUE(view.general_.act_btn);
  EXPECT_TRUE(view.general_.act_btn->isVisible());
  EXPECT_FALSE(view.GetTabbar()->IsToggleVisible(TabIndex::mounts_magic_view));
  EXPECT_FALSE(view.GetTabbar()->IsToggleVisible(TabIndex::mounts_double_view));

  // Activation: type 0, and the devserver's ride level 1 is stage 1 star 1.
  Tap(view.general_.act_btn.get());
  ASSERT_TRUE(RunUntil([&] { return !Received("CSUpgradeGeneralMounts").empty(); }));
  EXPECT_EQ(Received("CSUpgradeGeneralMounts").back()["fields"]["type"], 0);
  ASSERT_TRUE(RunUntil([&] { return model().GetCurMountsLevel() == 1 && !view.general_.act_btn->isVisible(); }));
  EXPECT_EQ(model().GetCurMountsStar(), 1);
  EXPECT_EQ(view.general_.display->GetModelId(), 1);
  EXPECT_TRUE(view.GetWidget("layout_prog_bar")->isVisible());
  EXPECT_TRUE(view.GetTabbar()->IsToggleVisible(TabIndex::mounts_magic_view));
  auto title = [&] { return view.general_.btn_title.as<ImageView>()->getTexturePath(); };
  Widget* level_up = dynamic_cast<Widget*>(view.GetWidget("btn_level_up"));
  ASSERT_NE(level_up, nullptr);
  // The activation took one free upgrade: one is left.
  ASSERT_TRUE(RunUntil([&] { return model().GetDailyFreeCount().first == 1 && title() == ResPath::GetFButtonImg("018"); }));
  EXPECT_FLOAT_EQ(level_up->getPosition().x, MountsView::kCentreX);
  // A free upgrade left lights the general tab's dot and the grid icon's group.
  ASSERT_TRUE(RunUntil([&] { return view.GetTabbar()->GetRemindByIndex(TabIndex::mounts_general_view); }));
  EXPECT_GT(RemindManager::Instance->GetRemindGroup(RemindGroupName::MountsGroup), 0);
  EXPECT_GT(icon->GetRemindNum(), 0);

  // The last free upgrade: the button moves to the item layout.
  Tap(level_up);
  ASSERT_TRUE(RunUntil([&] { return model().GetCurMountsStar() == 2 && model().GetDailyFreeCount().first == 0; }));
  ASSERT_TRUE(RunUntil([&] { return title() == ResPath::GetFButtonImg("wing_upgrade"); }));
  EXPECT_FLOAT_EQ(level_up->getPosition().x, MountsView::kLeftX);
  EXPECT_TRUE(view.GetWidget("btn_use_exp_item")->isVisible());

  // A picture of the general tab with its model, stars, bar and lists.
  auto file = std::filesystem::path(data_dir()) / "mounts_general.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "mounts_general.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

  // No level-up item in the bag: the road of the item opens and nothing is sent.
  const size_t sent = Received("CSUpgradeGeneralMounts").size();
  Tap(level_up);
  CommonRoadView* road = OtherCtrl::Instance->GetCommonRoadView();
  ASSERT_TRUE(RunUntil([&] { return road && road->IsOpen(); }));
  EXPECT_EQ(road->dataType, MountsView::kUpgradeRoad);
  Step();
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSUpgradeGeneralMounts").size(), sent);
}

// The rest of the mount window with the development scenario: all six tabs on the bar; a
// strengthen of slot 3, an infusion, a decompose of the spare ride pieces and the double-ride
// skin worn, each through the devserver; a picture of each of the four tabs.
TEST_F(MountsWorld, StrengthenInfuseDecomposeAndDoubleRideOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "mounts3", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  // The scenario's state: level 100 (the decompose tab's row), ride level 20 (soul infusion),
  // four pieces worn at strengthen levels 0, 10, 11 and 30, spare pieces and skin 31 owned.
  ASSERT_TRUE(RunUntil([&] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 100 && model().IsShowZhuHunTabbar() &&
           model().GetOneRideGridData(4) && model().GetOneQiangHuaLevel(4) == 30 && model().IsOpenRideEquip() &&
           MountsCtrl::Instance->GetMagicMountRecords().Get(31).magiclevel == 3 &&
           ItemData::Instance->GetItemNumInBagById(3421) == 2;
  }));
  MountsView& view = *MountsCtrl::Instance->GetView();
  auto picture = [&](const char* name) {
    auto file = std::filesystem::path(data_dir()) / name;
    if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / name;
    Step();
    ASSERT_TRUE(soft->SavePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);
  };
  auto press = [&](const char* name) { Tap(view.GetWidget(name)); };
  auto open_tab = [&](int tab) {
    if (view.IsOpen()) view.ChangeToIndex(tab);
    else ViewManager::Instance->Open(ViewName::Mounts, tab);
    return RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(tab) && view.GetShowIndex() == tab; });
  };

  // The strengthen tab: the four pieces with their levels; slot 3 strengthened on the devserver.
  ASSERT_TRUE(open_tab(TabIndex::mounts_qianghua_view));
  for (int tab = 1; tab <= 6; ++tab) EXPECT_TRUE(view.GetTabbar()->IsToggleVisible(tab)) << tab;
  ASSERT_TRUE(view.qianghua_.equip_grid);
  for (int slot = 1; slot <= 4; ++slot) {
    auto* cell = dynamic_cast<BaseCell*>(view.qianghua_.equip_grid->GetCell(slot - 1));
    ASSERT_TRUE(cell && cell->HasData()) << slot;
    EXPECT_EQ(cell->GetCellItem().strengthen_level, model().GetOneQiangHuaLevel(slot)) << slot;
  }
  view.OnClickQianghuaCell(3, true);
  press("btn_qh_upgrade");
  ASSERT_TRUE(RunUntil([&] { return model().GetOneQiangHuaLevel(3) == 12 && view.last_effect() == MountsView::kQiangHuaSuccEffect; }));
  EXPECT_EQ(Received("CSUpgradeRideEquip").back()["fields"]["nPos"], 3);
  EXPECT_EQ(view.qianghua_.select_pos, 3);
  const auto [lit2, unlit2] = ResPath::GetFGrade(2);
  auto lit = [&](const char* prefix, const std::string& image) {
    int n = 0;
    for (int i = 1; i <= 10; ++i)
      if (auto* img = dynamic_cast<ImageView*>(view.GetWidget(prefix + std::to_string(i))); img && img->getTexturePath() == image) ++n;
    return n;
  };
  EXPECT_EQ(lit("img_qh_star_", lit2), 2);
  picture("mounts_qianghua.png");

  // Soul infusion: the answer plays 901 and lights one star more.
  ASSERT_TRUE(open_tab(TabIndex::mounts_zhuhun_view));
  const std::string zh_lit = ResPath::GetFMounts("img_zhuling_1");
  const int before = lit("img_zh_star_", zh_lit);
  press("btn_zh_upgrade");
  ASSERT_TRUE(RunUntil([&] { return lit("img_zh_star_", zh_lit) == before + 1; }));
  EXPECT_FALSE(Received("CSUpgradeRideZhuHun").empty());
  EXPECT_EQ(MountsCtrl::Instance->last_play_effect(), MountsCtrl::kActiveSuccEffect);
  picture("mounts_zhuhun.png");

  // Decompose: the spare pieces listed, one-key fills, the devserver deletes them.
  ASSERT_TRUE(open_tab(TabIndex::mounts_decompose_view));
  auto bag_count = [&] {
    int n = 0;
    for (int i = 0; i < view.decompose_.bag->GetCellCount(); ++i)
      if (view.decompose_.bag->GetCell(i)->HasData()) ++n;
    return n;
  };
  ASSERT_TRUE(RunUntil([&] { return bag_count() == 3; }));
  picture("mounts_decompose.png");
  press("btn_onekey_decompose");
  ASSERT_TRUE(RunUntil([&] { return EquipmentData::Instance->GetComposeEquipemnt().size() == 3 && bag_count() == 0; }));
  press("btn_decompose");
  ASSERT_TRUE(RunUntil([&] { return !Received("CSEquipDecompose").empty(); }));
  const nlohmann::json list = Received("CSEquipDecompose").back()["fields"]["tDecomposeList"];
  ASSERT_EQ(list.size(), 3u);
  for (const auto& r : list) EXPECT_EQ(r["dec_type"], 0);
  ASSERT_TRUE(RunUntil([&] {
    return EquipmentData::Instance->GetComposeEquipemnt().empty() && ItemData::Instance->GetItemNumInBagById(3421) == 0 &&
           ItemData::Instance->GetItemNumInBagById(3423) == 0;
  }));
  EXPECT_EQ(bag_count(), 0);

  // Double ride: the owned skin with its stars; wearing it sends its id.
  ASSERT_TRUE(open_tab(TabIndex::mounts_double_view));
  ASSERT_TRUE(RunUntil([&] { return view.double_.select_double_mounts_id == 31; }));
  EXPECT_EQ(lit("img_double_star_", ResPath::GetFGrade(1).first), 3);
  picture("mounts_double.png");
  press("btn_double_wear");
  ASSERT_TRUE(RunUntil([&] { return !Received("CSRideMountChangeAppear").empty(); }));
  EXPECT_EQ(Received("CSRideMountChangeAppear").back()["fields"]["nRideAppearId"], 31);
}

}  // namespace
