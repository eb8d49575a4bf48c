// The guild window's depot tab under the guild controller on the headless stage, over the small
// guild and item tables of the tab pages' host and the message sink: clearing and its notice,
// the check boxes, the filters, pages, recycling and donation bound, the quick move, and each
// tab's release of its own dialog and keypad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/log.h"
#include "config/server/bag_tables.h"
#include "config/server/guild_tables.h"
#include "game/common/view_def.h"
#include "game/guild/guild_consts.h"
#include "guild_tab_pages_host.h"
#include "protocol/guild_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/num_keypad.h"

namespace {

using namespace guild_tab_pages;

// ---------------------------------------------------------------------------------- depot

class GuildStorageTabTest : public GuildTabPagesTest {
 protected:
  // Post and contribution are set before the tab opens, so its first draw already sees them. The
  // default contribution of 40 pays for an item costing 30 but not for one costing 90 in the
  // host's table.
  void OpenDepot(int64_t post, int64_t contribution = 40) {
    Member(post);
    role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, contribution);
    Open(TabIndex::guild_storage);
  }
  // The message carries the depot's contents, and the frames after it let the grid redraw before a
  // test reads its cells.
  void Depot(std::vector<MsgItemRecord> items) {
    sink().Inject(SCGuildStorageItem{std::move(items)});
    RunFrames(3);
  }
  // The series is what a withdrawal later sends as the item's guid, so a record made with 0 counts
  // as having none.
  static MsgItemRecord Rec(int item_id, int64_t series) {
    MsgItemRecord r;
    r.item_id = item_id;
    r.num = 1;
    r.series = series;
    return r;
  }
  // Lists the item ids in cell order and skips cells without an item. A null grid gives an empty
  // list. Grid cells count from 0, unlike the list views' items, which count from 1.
  std::vector<int> Shown(BaseGrid* grid) {
    std::vector<int> out;
    for (int i = 0; grid && i < grid->GetCellCount(); ++i)
      if (auto* cell = dynamic_cast<BaseCell*>(grid->GetCell(i)); cell && cell->GetCellItem().item_id > 0)
        out.push_back(cell->GetCellItem().item_id);
    return out;
  }
  DownBox* Box(const char* name) { return view().GetStorageBox(name); }
};

// Walks one open tab through three states: a common member with clearing unset, the same member
// with clearing set, and an assistant leader. The level box and the clear button depend on the
// post, the switch does not.
TEST_F(GuildStorageTabTest, ClearingServesOnlyTheLeadersWhileTheSwitchAlwaysSends) {
  OpenDepot(SOCIAL_MASK_DEF::GUILD_COMMON);
  EXPECT_FALSE(S("btn_bag_clear")->isVisible());
  ASSERT_NE(Box("EquipDownBox"), nullptr);
  // For a common member the touch leaves the list shut and raises a hint. Other hints may be
  // waiting too, so the loop looks for the text among those taken instead of expecting a single
  // one.
  Box("EquipDownBox")->GetList()->TouchBox();
  EXPECT_FALSE(Box("EquipDownBox")->GetList()->IsOpen());
  bool told = false;
  for (const auto& [kind, text] : TakeHints()) told |= text == G("GuildStorageTips");
  EXPECT_TRUE(told);
  // Clearing not set: the switch asks first, then sends the level.
  Click(S("btn_click_clear"));
  Alert* ask = view().GetStorageAlert();
  ASSERT_NE(ask, nullptr);
  EXPECT_TRUE(ask->IsOpen());
  EXPECT_EQ(view().GetAlert(), nullptr) << "the depot's own dialog, not the window's";
  EXPECT_TRUE(Take<CSClearGuildStorage>().empty());
  Press(ask, "btn_alert_ok");
  auto clear = Take<CSClearGuildStorage>();
  ASSERT_EQ(clear.size(), 1u);
  // 40 is the first entry of the host's clearEquipLvList, the level in force when nobody has
  // picked another.
  EXPECT_EQ(clear[0].clear_level, 40);
  // Clearing set: the switch sends its request at once.
  sink().Inject(SCGetGuildStorageClear{60});
  RunFrames(3);
  EXPECT_TRUE(S("img_tick_clear")->isVisible());
  Click(S("btn_click_clear"));
  // Sent is used here and not Take: Take empties the whole sink whatever the type, and the
  // CSGuildStorageClearReq checked two lines on would be lost.
  EXPECT_TRUE(sink().Sent<CSClearGuildStorage>().empty());
  EXPECT_FALSE(view().GetStorageAlert()->IsOpen());
  const auto req = Take<CSGuildStorageClearReq>();
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0].clear_id, 40);

  // A new post redraws nothing in this test by itself, so the tab is flushed by hand before its
  // button and box are looked at again.
  Member(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
  view().Flush(TabIndex::guild_storage, "all");
  RunFrames(2);
  EXPECT_TRUE(S("btn_bag_clear")->isVisible());
  Box("EquipDownBox")->GetList()->TouchBox();
  EXPECT_TRUE(Box("EquipDownBox")->GetList()->IsOpen());
}

// The level notice arrives before the tab is built, so the box has to start on the entry for 40.
// Its entries count from 1: index 1 is level 40 and index 2 is level 60.
TEST_F(GuildStorageTabTest, TheFirstClearingNoticeAfterABuildSendsNothing) {
  sink().Inject(SCGetGuildStorageClear{40});
  OpenDepot(SOCIAL_MASK_DEF::GUILD_LEADER);
  ASSERT_EQ(Box("EquipDownBox")->GetSelectIndex(), 1) << "the current level";
  // The first selection after the build is swallowed, so that setting up the box does not send a
  // clearing request. Selecting the same index again reports once more, and that second call sends
  // 60.
  Box("EquipDownBox")->GetList()->SelectIndex(2);
  EXPECT_TRUE(Take<CSClearGuildStorage>().empty());
  Box("EquipDownBox")->GetList()->SelectIndex(2);
  const auto sent = Take<CSClearGuildStorage>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].clear_level, 60);
  // The clear button asks with the entry's name and the escort's OK caption.
  Click(S("btn_bag_clear"));
  Alert* ask = view().GetStorageAlert();
  ASSERT_TRUE(ask && ask->IsOpen());
  RunFrames(3);
  EXPECT_EQ(dynamic_cast<Button*>(ask->GetWidget("btn_alert_ok"))->getTitleText(),
            Language::Instance->TextAt({"Escort", "Confirm"}));
}

// Items 101 to 104 need level 50 and fall in the band from 1 to 79, which costs 30. Item 105 needs
// level 80 and costs 90, more than the 40 held. The item without configuration has no price or
// profession to judge and stays under both filters.
TEST_F(GuildStorageTabTest, CheckBoxesKeepAffordableItemsOfTheOwnProfession) {
  OpenDepot(SOCIAL_MASK_DEF::GUILD_COMMON, 40);
  Depot({Rec(101, 1), Rec(102, 2), Rec(103, 3), Rec(104, 4), Rec(105, 5), Rec(kUnknown, 6)});
  EXPECT_EQ(Shown(view().GetStorageGrid()).size(), 6u);
  Click(S("layout_box_show_exchange"));
  RunFrames(2);
  std::vector<int> shown = Shown(view().GetStorageGrid());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{101, 102, 103, 104, kUnknown})) << "105 costs 90";
  // The second box works on top of the first. The role's profession is 1, so 102 with profession 2
  // and 103 with profession 0 go, while 104, which has no profession condition, stays.
  Click(S("layout_box_show_self_prof"));
  RunFrames(2);
  shown = Shown(view().GetStorageGrid());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{101, 104, kUnknown})) << "another profession and profession 0 hidden";
}

// Uses one opened tab for the whole sequence, so each part starts from the boxes, bag and guild
// data left by the part before it.
TEST_F(GuildStorageTabTest, FiltersPagesRecyclingAndTheDonationBound) {
  OpenDepot(SOCIAL_MASK_DEF::GUILD_COMMON);
  BaseGrid* depot = view().GetStorageGrid();
  ASSERT_NE(depot, nullptr);
  // 350 cells over 10 pages make 35 cells a page.
  EXPECT_EQ(depot->GetCellCount(), 350);
  EXPECT_EQ(depot->GetPageCount(), 10);
  EXPECT_EQ(view().bag_grid->GetCellCount(), GuildView::kBagGridCells);
  Depot({Rec(101, 1), Rec(102, 2), Rec(105, 5)});
  // A level with no profession remembered: the level alone.
  data().SetStorageSelctList(0, GUILD_STORAGE_CHOICE::GUILD_PRO_ID);
  // Entries count from 1, so index 3 of the levels 50, 70 and 80 is level 80, which leaves item
  // 105.
  Box("GuildLevelBox")->GetList()->SelectIndex(3);
  EXPECT_EQ(Shown(depot), (std::vector<int>{105}));
  EXPECT_EQ(data().GetStorageSelctList(GUILD_STORAGE_CHOICE::GUILD_LEVEL_ID), 3);
  // Index 3 of the professions is number 2, after the entry for all and number 1. Item 105 belongs
  // to profession 1, so both filters together leave nothing. Going back to level 50 then leaves
  // 102, the one piece of profession 2.
  Box("GuildProBox")->GetList()->SelectIndex(3);
  EXPECT_TRUE(Shown(depot).empty()) << "a mage's pieces at 80 and up";
  Box("GuildLevelBox")->GetList()->SelectIndex(1);
  EXPECT_EQ(Shown(depot), (std::vector<int>{102}));
  sink().Inject(SCGuildDetailedInfo{GuildInfo{.cur_guild_level = 9}, 1});
  RunFrames(3);
  EXPECT_EQ(view().GetStorageGrid()->GetPageCount(), 10) << "at every guild level";

  // The bag side: an item without configuration hides none after it.
  ItemData::Instance->SetDataList({Item(101, 11, 0), Item(kUnknown, 12, 1), Item(104, 13, 2)});
  RunFrames(3);
  // The bag drops the item without configuration, whereas the depot grid shows it. Item 104 comes
  // after it and must still get its cell.
  EXPECT_EQ(Shown(view().bag_grid.get()), (std::vector<int>{101, 104}));
  // Recycling: nothing matches the first entry (level 40): a notice, no request.
  TakeHints();
  Click(S("btn_recycl"));
  EXPECT_TRUE(Take<CSGuildStorageEquipRecycle>().empty());
  bool told = false;
  for (const auto& [kind, text] : TakeHints()) told |= text == G("GuildNoRecycle");
  EXPECT_TRUE(told);

  // The keypad: the day's allowance and the bind coins, in units of 10 000.
  struct Case {
    int64_t donated, bind_coin, max;
  };
  // The bound is the smaller of the times left today and the times the bind coins pay for, with 10
  // times a day at 10000 each. 30000 donated leaves 10 - 3 = 7; 35000 coins pay for 3, the rest
  // being dropped; 150000 donated would give -5 and is held at 0.
  for (const Case& c : {Case{0, 1'000'000, 10}, Case{30'000, 1'000'000, 7}, Case{0, 35'000, 3},
                        Case{150'000, 1'000'000, 0}}) {
    GuildInfo info;
    info.today_donate_val = c.donated;
    data().SetGuildInfo(info, 1);
    role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, c.bind_coin);
    EXPECT_EQ(GuildView::StorageDonateMax(), c.max) << c.donated << " " << c.bind_coin;
  }
  // The last case left no allowance, so money and the day's count are reset. Otherwise the keypad
  // could not take the 4 pressed below.
  role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 1'000'000);
  data().SetGuildInfo(GuildInfo{}, 1);
  Click(S("btn_donate"));
  EXPECT_TRUE(Take<CSDonateGuildBankroll>().empty()) << "nothing chosen";
  EXPECT_EQ(Text(S("lbl_guild_contribution_per")), G("GuildPutInCoin"));
  Click(S("layout_contribution_per"));
  NumKeypad* pad = view().GetStorageKeypad();
  ASSERT_TRUE(pad && pad->IsOpen());
  EXPECT_EQ(view().GetBuildKeypad(), nullptr) << "the depot's own keypad";
  pad->PressDigit(4);
  pad->PressOk();
  EXPECT_EQ(Text(S("lbl_guild_contribution_per")), "4");
  for (int twice = 0; twice < 2; ++twice) Click(S("btn_donate"));
  const auto donated = Take<CSDonateGuildBankroll>();
  ASSERT_EQ(donated.size(), 2u) << "the amount stays after sending";
  // Here donate_yb holds the kind of currency and donate_zs the amount, 4 units of 10000. The
  // donation window and the build tab fill the same message differently.
  EXPECT_EQ(donated[1].donate_yb, GUILD_DONATE_OPT::BIND_COIN);
  EXPECT_EQ(donated[1].donate_zs, 40'000);
}

// With the quick move on, one click on a cell moves its item: a bag cell sends a deposit and a
// depot cell a withdrawal. Item 101 lies in the depot with series 0 to reach the case without a
// guid.
TEST_F(GuildStorageTabTest, QuickMoveSendsTheSeriesAndAnItemWithoutGuidSendsNothing) {
  OpenDepot(SOCIAL_MASK_DEF::GUILD_COMMON);
  Depot({Rec(101, 0), Rec(104, 77)});
  ItemData::Instance->SetDataList({Item(101, 11, 0)});
  RunFrames(3);
  Click(S("btn_click_appea"));
  EXPECT_TRUE(view().is_fast_exchange);
  EXPECT_TRUE(S("img_tick")->isVisible());
  // Clicks the first cell that holds the item and stops. If no cell holds it, the test fails here
  // with the id, so a missing item is not mistaken for a click that sent nothing.
  auto click = [](BaseGrid* grid, int item_id) {
    for (int i = 0; i < grid->GetCellCount(); ++i)
      if (auto* cell = dynamic_cast<BaseCell*>(grid->GetCell(i)); cell && cell->GetCellItem().item_id == item_id) {
        Click(cell->GetView());
        return;
      }
    ADD_FAILURE() << item_id;
  };
  click(view().bag_grid.get(), 101);
  const auto in = Take<CSMoveToGuildStorageFromBag>();
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(in[0].item_guid, 11);
  click(view().GetStorageGrid(), 104);
  const auto out = Take<CSMoveToBagFromGuildStorage>();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].item_guid, 77);
  EXPECT_EQ(out[0].operator_type, 0);
  // The captured log is emptied first, so the line found afterwards can come only from the click
  // on the item with series 0.
  logging::ClearCaptured();
  click(view().GetStorageGrid(), 101);
  EXPECT_TRUE(Take<CSMoveToBagFromGuildStorage>().empty());
  bool logged = false;
  for (const auto& line : logging::Captured()) logged |= line.text.find("without a guid") != std::string::npos;
  EXPECT_TRUE(logged);
}

// Opens a dialog or keypad on three tabs in turn without closing the window, so that all of them
// exist when the depot part is released.
TEST_F(GuildStorageTabTest, EachTabReleasesOnlyItsOwnDialogAndKeypad) {
  Member(SOCIAL_MASK_DEF::GUILD_LEADER);
  Open(TabIndex::guild_info);
  view().ShowAlert("?", nullptr, nullptr, "", "");
  // The pointer is kept to prove later that the dialog is the same object, not one that was
  // deleted and made anew.
  Alert* info_alert = view().GetAlert();
  ASSERT_NE(info_alert, nullptr);
  view().ChangeToIndex(TabIndex::guild_build);
  RunFrames(3);
  view().OpenDonateKeypad();
  ASSERT_NE(view().GetBuildKeypad(), nullptr);
  view().ChangeToIndex(TabIndex::guild_storage);
  RunFrames(3);
  Click(S("btn_bag_clear"));
  Click(S("layout_contribution_per"));
  ASSERT_NE(view().GetStorageAlert(), nullptr);
  ASSERT_NE(view().GetStorageKeypad(), nullptr);
  // Called directly, so the depot's part is released while the window and the other tabs' parts
  // live on. Closing and releasing the whole window at the end frees the rest.
  view().DeleteStorageView();
  EXPECT_EQ(view().GetStorageAlert(), nullptr);
  EXPECT_EQ(view().GetStorageKeypad(), nullptr);
  EXPECT_EQ(view().GetAlert(), info_alert) << "the information tab's dialog stays";
  EXPECT_NE(view().GetBuildKeypad(), nullptr) << "the build tab's keypad stays";
  view().DeleteStorageView();  // a second release finds nothing to delete
  view().Close();
  view().Release();
  EXPECT_EQ(view().GetAlert(), nullptr);
  EXPECT_EQ(view().GetBuildKeypad(), nullptr);
}

}  // namespace
