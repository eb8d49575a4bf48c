// The mount window's frame bar (which tabs show when, the gate's two tabs, the red dots, the flush
// routing, the guide node) and the general tab across the ride levels (activation, free and item
// upgrades, the advance, the top, the worn appearance, the equipment cells, the model loads).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/server/mount_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common_road/common_road_view.h"
#include "mounts_view_host.h"
#include "game/other/other_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/xui.h"

namespace {

using namespace mounts_view;

// ------------------------------------------------------------------------------- the frame

TEST_F(MountsViewTest, TheSkinTabsFollowTheActivationAndTheDoubleRideOnlyANewBar) {
  // No ride level has been set yet, so the window opens in the state before activation, and the
  // three tabs checked as hidden below start from there.
  ASSERT_TRUE(OpenAt());
  ASSERT_NE(bar(), nullptr);
  // The same list is compared twice, once by constant and once by plain number. Together they pin
  // each constant: the double ride stands third on the bar but is number 6, and strengthen stands
  // fourth but is number 3.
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
  // Both checks run on the bar that was built before the activation. The magic tab turns up on it,
  // while the double ride, which ride level 1 also unlocks, has to wait for the rebuild further
  // down.
  EXPECT_TRUE(bar()->IsToggleVisible(TabIndex::mounts_magic_view)) << "at once";
  EXPECT_FALSE(bar()->IsToggleVisible(TabIndex::mounts_double_view)) << "only a new bar shows it";
  Ride(20);
  EXPECT_TRUE(bar()->IsToggleVisible(TabIndex::mounts_zhuhun_view));

  // A release, not just a close, is needed here: the next opening then builds its bar anew at ride
  // level 20, and that is when the double-ride tab gets its visibility.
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

// Three conditions meet here: the window's level, the open day and each tab's own level. The test
// moves them one at a time, so that a hidden tab has only one possible cause.
TEST_F(MountsViewTest, TheGateHidesStrengthenAndDecomposeUntilTheRideEquipmentOpens) {
  // The window's own row asks level 70.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  EXPECT_FALSE(ViewManager::Instance->Open(ViewName::Mounts));
  Ride(6);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  ASSERT_TRUE(OpenAt());
  // The role is at level 100 here, enough for both tabs, so only the open day can be hiding them.
  EXPECT_FALSE(bar()->IsToggleVisible(TabIndex::mounts_qianghua_view)) << "open day 1";
  EXPECT_FALSE(bar()->IsToggleVisible(TabIndex::mounts_decompose_view));
  // Open day 2 opens the ride equipment; the gate looks again when the ride level changes, and
  // each tab's row asks its own level (80 and 100).
  SetOpenDay(2);
  // The first row drops the level from 100 to 70, and the later rows raise it past one tab's limit
  // at a time: 80 shows strengthen alone, 100 shows both.
  struct Case {
    int64_t level;
    bool qianghua, decompose;
  } cases[] = {{70, false, false}, {80, true, false}, {100, true, true}};
  // The number must differ in each row (7, 8, 9). With a repeated ride level the gate would not
  // look again and the new role level would go unnoticed.
  int64_t ride = 7;
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    // This comes after the role level is set, because the ride change is what makes the gate look.
    // In the other order it would judge by the previous row's level.
    Ride(ride++);
    // The equipment is open in all three rows, so the hidden tabs at level 70 are down to their
    // own level and not to the open day.
    ASSERT_TRUE(model().IsOpenRideEquip()) << c.level;
    EXPECT_EQ(bar()->IsToggleVisible(TabIndex::mounts_qianghua_view), c.qianghua) << c.level;
    EXPECT_EQ(bar()->IsToggleVisible(TabIndex::mounts_decompose_view), c.decompose) << c.level;
  }
  // The gate names the two tabs by their numbers.
  EXPECT_EQ(TabIndex::Find("mounts_qianghua_view"), TabIndex::mounts_qianghua_view);
  EXPECT_EQ(TabIndex::Find("mounts_decompose_view"), TabIndex::mounts_decompose_view);
}

// Counts are kept by the view and not by the bar, so they can arrive before the bar exists and
// outlive it. The test fires the event by hand to cover a closed window, an open one and a rebuilt
// one.
TEST_F(MountsViewTest, TabDotsKeepTheirCountsAndIgnoreOtherNames) {
  auto fire = [](const char* name, int n) {
    // The name is wrapped in a std::string so that the event carries a string and not the lambda's
    // char pointer.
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
  // A count of 3 was fired for the double ride, yet its tab gets no dot, because that name is not
  // among those the view keeps.
  EXPECT_FALSE(bar()->GetRemindByIndex(TabIndex::mounts_double_view));
  EXPECT_TRUE(bar()->GetRemindByIndex(TabIndex::mounts_magic_view));
  // Four different names have been fired by now. General and magic are kept; the double ride and
  // the unknown name leave no entry.
  EXPECT_EQ(view().GetRemindTemp().size(), 2u) << "only the three names have a tab";
  // Zero is a count like the others and has to put the dot out on the open bar, without a rebuild.
  fire(RemindName::MountsGeneral, 0);
  RunFrames(2);
  EXPECT_FALSE(bar()->GetRemindByIndex(TabIndex::mounts_general_view));
  CloseAndRelease();
  ASSERT_TRUE(OpenAt());
  // Nothing is fired between the release and this opening, so the dot can only come from the count
  // of 2 kept from before.
  EXPECT_TRUE(bar()->GetRemindByIndex(TabIndex::mounts_magic_view)) << "the counts survive the release";
}

TEST_F(MountsViewTest, FlushesRouteByTabAndTheSuccessEffectWaitsForItsTab) {
  Ride(6);
  ASSERT_TRUE(OpenAt());
  // Sent while the general tab is shown, the strengthen success plays once that tab shows.
  ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_qianghua_view, "qianghua_sucess", ViewValue());
  RunFrames(2);
  // Zero means that no effect has played. The two frames before this give a wrongly routed flush
  // time to play it on the general tab.
  EXPECT_EQ(view().last_effect(), 0);
  view().ChangeToIndex(TabIndex::mounts_qianghua_view);
  // The tab is built only after the change is asked for, so the test waits for the load; the kept
  // flush can take effect only once the tab is there.
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::mounts_qianghua_view); }, 5));
  RunFrames(2);
  EXPECT_EQ(view().last_effect(), MountsView::kQiangHuaSuccEffect);

  // "all" for the general tab refreshes only that tab; a key the window does not know, or a
  // cell flush without the fields it is read for, does nothing.
  view().ChangeToIndex(TabIndex::mounts_general_view);
  RunFrames(2);
  SetAttr(OBJ_ATTR::ACTOR_MOUNT_EXP, 70);
  RunFrames(2);
  // The 70 is the experience just set, and 220 is what ride level 6 asks for.
  EXPECT_EQ(Text(W("lbl_mounts_prog")), Language::Instance->Format("Mounts", "ExpLabel", 70, 220));
  // Slot 1 is filled first so that the malformed flushes below have something to wipe. On an empty
  // cell the final check would prove nothing.
  Inject(SCRideEquipBodyInfos{{{1, Piece(3420, 7)}}});
  ASSERT_NE(EquipCell(1), nullptr);
  ASSERT_TRUE(EquipCell(1)->HasData());
  // Each map fails differently: the first has no is_list, the second says one cell but gives no
  // index, and the third gives index 9 where the slots run from 1 to 4.
  for (const ViewValue& bad : {ViewValue::Map({{"reason", "add"}}), ViewValue::Map({{"is_list", false}}),
                               ViewValue::Map({{"is_list", false}, {"index", 9}})})
    ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_general_view, "update_cell_general", bad);
  ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_general_view, "no_such_key", ViewValue());
  RunFrames(2);
  EXPECT_TRUE(EquipCell(1)->HasData());
  // The strengthen tab is built but no longer shown, so this flush reaches a tab in the
  // background. It has no visible result to check; it only has to run through.
  ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_qianghua_view, "update_qianghua", ViewValue());
  RunFrames(2);
}

// The lookup must cope with a window that was never opened and with unknown names, and gives a
// null node for both. A tab's own name leads to its toggle on the bar.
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
  // Each row holds a ride state and the parts that should show for it. item_parts stands for two
  // widgets, the item's text and lbl_have. The level-up button is at the left exactly in the rows
  // where use_btn is set, and at the centre when it has no neighbour.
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
  // The window opens already activated, so the first row has to go back to level 0. The rows share
  // one window, which means each must also undo what the row before it showed.
  Ride(1);
  ASSERT_TRUE(OpenAt());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The free count goes in before the ride level, so the row's last change is drawn with both
    // values in place.
    Free(c.free_left, 5);
    Ride(c.level, c.exp);
    // A button that does not exist counts as hidden, which keeps the check from reading through a
    // null pointer. The model's animation node below is treated the same way.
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

// Activation is the one upgrade that looks at neither free counts nor items: the bag gets nothing
// in this test, and still the press sends its request and opens no road. The server's answer then
// redraws the same open tab.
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
  // There is still no item in the bag, so the glow comes from the two free upgrades left.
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
  // The count goes from 1 to 2. An upgrade paid with the item sends the same type 0 as a free one,
  // so the message does not say how it is paid.
  EXPECT_EQ(Upgrades(), 2u);
  EXPECT_EQ(sink().Sent<CSUpgradeGeneralMounts>().back().type, 0);
  Ride(6, 0);  // stage 2 needs as many as its row says
  ItemData::Instance->DeleteOneItem(up_series);
  // The deletion needs frames to reach the tab; the glow is read only after the redraw.
  RunFrames(2);
  EXPECT_FALSE(Glow("btn_level_up"));
  Press(W("btn_level_up"));
  EXPECT_EQ(Upgrades(), 2u);
  EXPECT_TRUE(RoadOpen());
  EXPECT_EQ(other_->GetCommonRoadView()->dataType, MountsView::kUpgradeRoad);
  other_->CloseCommonRoadView();

  // This button sends type 1, where the level-up button sends 0. It sends although no item was put
  // in the bag for it, so the view does not hold the request back.
  Press(W("btn_use_exp_item"));
  EXPECT_EQ(sink().Sent<CSUpgradeGeneralMounts>().back().type, 1);
}

TEST_F(MountsViewTest, TheAdvanceAreaShowsItsCostInTheBagColour) {
  // Star 5 of stage 1 with its experience full is the state where the advance area takes the place
  // of the level-up area.
  Ride(5, 200);
  ASSERT_TRUE(OpenAt());
  const std::string name = ItemData::Config(kAdvanceItem) ? ItemData::Config(kAdvanceItem)->name : "";
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(Shown("layout_shengjie"));
  EXPECT_FALSE(Shown("layout_mounts_level_up_view"));
  // The cost names the item by its link and shows the bag's count against the cost.
  EXPECT_NE(Rich(W("rich_shengjie_consume")).find("：0/1"), std::string::npos) << Rich(W("rich_shengjie_consume"));
  // The count is the last element of the rich text, so its colour is the one read. If the text is
  // missing the lambda returns black, where red equals green, and both comparisons below fail
  // instead of passing by chance.
  auto colour = [&] {
    auto* r = dynamic_cast<RichText*>(W("rich_shengjie_consume"));
    return r && !r->getElements().empty() ? r->getElements().back().color : Color3B{};
  };
  EXPECT_GT(colour().r, colour().g) << "short: red";
  Bag(kAdvanceItem, 1);
  // The text goes from 0/1 to 1/1 on the open window, so a change in the bag alone redraws the
  // cost.
  EXPECT_NE(Rich(W("rich_shengjie_consume")).find("：1/1"), std::string::npos);
  EXPECT_GT(colour().g, colour().r) << "enough: green";
  Press(W("btn_shengjie"));
  // The advance uses the same message and type 0 as an ordinary upgrade.
  EXPECT_EQ(sink().Sent<CSUpgradeGeneralMounts>().back().type, 0);
}

TEST_F(MountsViewTest, TheTopAndTheWornAppearance) {
  Ride(60);
  // A stage has five ride levels, so level 60 is stage 12 (60 / 5), and 12 is therefore the look
  // of the stage on show.
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 12);
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(Rich(W("rich_reach_max_level_star_left")), Language::Instance->Text("Mounts", "MaxLevelStarAttrTip"));
  EXPECT_EQ(Text(W("txt_condition")), Language::Instance->Text("Mounts", "MaxLevelStarAttrTip"));
  // The bar's area is hidden at the top, as the table of ride levels above shows, but its text and
  // fill are still written.
  EXPECT_EQ(Text(W("lbl_mounts_prog")), Language::Instance->Text("Mounts", "MaxLv"));
  EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar*>(W("prog9_mounts"))->getPercent(), 100);
  EXPECT_FALSE(view().general_.next_attr_list->GetView()->isVisible());
  // Worn: grey and untouchable with its mark; another appearance worn: usable, and the press
  // asks for this stage's look.
  auto* btn = dynamic_cast<Button*>(W("btn_huanhua"));
  EXPECT_TRUE(btn->isGray());
  EXPECT_FALSE(btn->isTouchEnabled());
  EXPECT_TRUE(Shown("img_is_check"));
  // 21 is not this stage's look, so the button comes back to life without the window being
  // reopened.
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 21);
  RunFrames(2);
  EXPECT_FALSE(btn->isGray());
  EXPECT_FALSE(Shown("img_is_check"));
  Press(btn);
  ASSERT_FALSE(sink().Sent<CSRideMountChangeAppear>().empty());
  // The request carries 12, the stage on show, and not the 21 that is worn.
  EXPECT_EQ(sink().Sent<CSRideMountChangeAppear>().back().nRideAppearId, 12);
}

// The grid is driven by four messages: all strengths, all pieces, one put on and one taken off.
// Each must change only the cells it speaks of, and a cell's strength belongs to the slot, not to
// the piece in it.
TEST_F(MountsViewTest, EquipmentCellsFillOneByOneAndCarryTheSlotStrengthInTheirCopy) {
  SetOpenDay(2);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  Ride(6);
  ASSERT_TRUE(OpenAt());
  // The pairs are slot and strength. They arrive before the pieces, so slot 2 already has strength
  // 1 while empty, and the piece put on later must pick it up.
  Inject(SCRideEquipQHInfos{{{1, 2}, {2, 1}, {3, 0}, {4, 0}}});
  Inject(SCRideEquipBodyInfos{{{1, Piece(3420, 7)}}});
  ASSERT_TRUE(EquipCell(1) && EquipCell(2));
  EXPECT_TRUE(EquipCell(1)->HasData());
  EXPECT_FALSE(EquipCell(2)->HasData());
  // The message brings a piece and no slot number; 3421 belongs in slot 2, as 3420 does in slot 1.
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
  // Cell 1 shows 5 while the model's piece stays at 0. The cell works on its own copy, so writing
  // the slot's strength there cannot leak into the record that other code reads.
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
  // The open day does not redraw the tab by itself. The experience change is here only to bring on
  // the refresh that looks at the day again.
  SetAttr(OBJ_ATTR::ACTOR_MOUNT_EXP, 1);
  RunFrames(2);
  EXPECT_FALSE(view().general_.equip_grid->GetView()->isVisible());
}

// model_loads counts the loads over the whole test: 1 at the first build, 2 when the stage
// changes, 3 after the rebuild. It is not reset by the release.
TEST_F(MountsViewTest, TheModelLoadsOncePerStage) {
  Ride(1);
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(view().general_.model_loads, 1);
  for (int64_t exp : {10, 20, 30}) Ride(1, exp);
  Ride(2);
  EXPECT_EQ(view().general_.model_loads, 1) << "stars and experience redraw no model";
  // Ride level 6 is the first star of stage 2, so this is the first change that needs another
  // model.
  Ride(6);
  EXPECT_EQ(view().general_.model_loads, 2);
  EXPECT_EQ(view().general_.display->GetModelId(), 2);
  // The release forgets the shown stage: the next build shows the model again.
  CloseAndRelease();
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(view().general_.model_loads, 3);
}

// The head moves along 450 units centred on zero, so x is the current percentage times 4.5, less
// 225: 20 gives 90 - 225 = -135. The last row, with current 20 and target 50, shows that the place
// follows the current value and not the target.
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
    // The method is called directly with both values, so the result does not depend on how far a
    // running bar has moved.
    view().UpdateBallTail(c.current, c.target);
    EXPECT_FLOAT_EQ(head->getPosition().x, c.x) << c.current;
    EXPECT_EQ(head->isVisible(), c.shown) << c.target;
  }
}

}  // namespace
