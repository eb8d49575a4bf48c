// The myth window, its season selection and the stage pass window on the trial's host (the real
// HUD, the shipped layouts and texts) with small tables of their own: a 100-floor tower whose
// floor f gives item 33 x f, item 107 and the attach-soul stone; attach soul of five levels on
// season 1 (level l costs l stones and one of item 3131) and seven on season 2 (l stones); a
// three-layer trial whose first layer gives one pass award. The worn season equipment comes
// through the official post's item-equipment list, the season stage through the season pass.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../lilian/lilian_host.h"
#include "config/server/fuben_activity_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/myth_tables.h"
#include "game/bag/equip_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common/alert.h"
#include "game/common_road/common_road_view.h"
#include "game/other/other_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_view.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "game/wing_new/wing_new_data.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/relive_tables.h"
#include "config/server/suit_tables.h"
#include "config/text/text_reader.h"
#include "platform/scene/rich_text.h"
#include "protocol/bag_msg.h"
#include "protocol/boss_msg.h"
#include "runtime/ui/base_grid.h"
#include "game/bag/item_data.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/lilian/lilian_pass_view.h"
#include "game/myth/myth_ctrl.h"
#include "game/yue_ling/yue_ling_data.h"
#include "game/zhan_ling/zhan_ling_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/equip_set_msg.h"
#include "protocol/fuben_msg.h"
#include "protocol/lilian_msg.h"
#include "protocol/myth_msg.h"
#include "runtime/count_down.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/scoped_table.h"

namespace {

constexpr int kStone = 3130;
constexpr int kSecond = 3131;
// Tower() builds exactly this many floors, so floor 100 is the last one and 101 is the first
// number that has no awards.
constexpr int kFloors = 100;

// The type comes last so that plain item awards can leave it at 0. The trial's type 4 awards pass
// id 0, and PassWindow's Name looks up id and type together.
AwardEntry Award(int id, int count, int type = 0) {
  AwardEntry a;
  a.type = type;
  a.id = id;
  a.count = count;
  return a;
}
ConsumeEntry Cost(int id, int count) {
  ConsumeEntry c;
  c.id = id;
  c.count = count;
  return c;
}

// The count of the first award equals the floor number, so a test can tell from one cell which
// floor's awards are drawn: floor 98 shows 98 of item 33.
ShenHuaTowerTable Tower() {
  ShenHuaTowerTable t;
  for (int f = 1; f <= kFloors; ++f) t.floor.push_back({f, {Award(33, f), Award(107, 1), Award(kStone, 1)}});
  return t;
}

// The two pages differ in length and in the second material, so reading the wrong page changes
// both the top level and what can be afforded. Page 3 gets no levels.
ShenHuaPosMoHuaTable MoHua() {
  ShenHuaPosMoHuaTable t;
  auto levels = [](int n, bool second) {
    std::vector<ConsumeList> out;
    for (int lv = 1; lv <= n; ++lv) {
      // Entry lv - 1 holds the price of reaching level lv. Going from level 1 to 2 therefore reads
      // the second entry: two stones, and on page 1 also one of kSecond.
      ConsumeList c = {Cost(kStone, lv)};
      if (second) c.push_back(Cost(kSecond, 1));
      out.push_back(c);
    }
    return out;
  };
  auto attrs = [](int n) {
    std::vector<AttrList> out;
    for (int lv = 1; lv <= n; ++lv) {
      AttrEntry a;
      a.type = 5;
      a.value = 10 * lv;
      out.push_back({a});
    }
    return out;
  };
  t.Consumes1 = {levels(5, true)};
  t.AttrCfg1 = {attrs(5)};
  t.Consumes2 = {levels(7, false)};
  t.AttrCfg2 = {attrs(7)};
  return t;
}

ExperienceConfigTable Trial() {
  ExperienceConfigTable t;
  // A hang-up award falls once every 60 seconds, which gives the hourly figures of the pass
  // window: layer 1's 100 becomes 100 x 3600 / 60 = 6000.
  t.awardGetTime = 60;
  t.hangUpTime = 28800;
  ExperienceLayerRow one, two, three;
  one.hangupAward = {Award(0, 100, 4)};
  one.awards = {Award(0, 5000, 4)};
  two.hangupAward = {Award(0, 200, 4), Award(33, 2)};
  two.awards = {Award(0, 10000, 4), Award(33, 2), Award(107, 1)};
  three.hangupAward = {Award(0, 300, 4), Award(33, 3)};
  three.awards = {Award(0, 15000, 4), Award(33, 3)};
  t.LayerConfig = {one, two, three};
  return t;
}

// Season s position k (1 to 15), and a shipped season piece of grade 1 there.
int Pos(int season, int k) { return *MythData::GetSeasonPos(season, 1, k); }
// Ids run through 15 positions, then 3 grades, then the seasons, so a season spans 45 ids.
// Piece(2, 3) is 100041 + 45 + 2 = 100088, and adding 15 to a piece gives the next grade of the
// same position.
int Piece(int season, int k) { return 100041 + 15 * (3 * (season - 1)) + k - 1; }

// A null node counts as not shown, so EXPECT_FALSE(Shown(...)) holds for a widget that was not
// found as well as for a hidden one.
bool Shown(const Node* n) { return n && n->isVisible(); }

// Common base of the window tests. It swaps in the small tables, creates the controllers the myth
// window draws on, and offers helpers that set state either directly or by an injected server
// message.
class MythHost : public LilianHost {
 protected:
  MythHost()
      : tower_(ShenHuaTowerConfig, Tower()), mohua_(ShenHuaPosMoHuaConfig, MoHua()), trial_(ExperienceConfig, Trial()) {
    // The bag is given room before any test fills it through Bag().
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    zhan_ling_ = std::make_unique<ZhanLingCtrl>();
    // Stage writes through zhan_ling_, so it has to follow the creation of that controller. It
    // runs before MythCtrl exists, which lets the myth start out in season 1.
    Stage(1);
    guan_wei_ = std::make_unique<GuanWeiCtrl>();
    fuben_ = std::make_unique<FubenCtrl>();
    // The host may already have the tip service. In that case desc_ stays null and its reset in
    // the destructor does nothing.
    if (!DescTipService::Instance) desc_ = std::make_unique<DescTipService>();
    myth_ = std::make_unique<MythCtrl>();
    // The page is static state of the view class and outlives each view. Without this line a test
    // that ended on page 2 would pass that page on to the next one.
    MythView::CurSoulPage() = 1;
  }
  // Controllers go in the reverse of their creation order. The scoped tables are members and are
  // destroyed after this body, so the controllers can still read them while shutting down.
  ~MythHost() override {
    myth_.reset();
    desc_.reset();
    fuben_.reset();
    guan_wei_.reset();
    zhan_ling_.reset();
  }
  // This writes the season pass data directly and sends no message, so an open window is not told.
  // Tests set the stage before opening the myth window or reopen it afterwards.
  void Stage(int stage, int session = 3) {
    zhan_ling_->data->is_open = true;
    zhan_ling_->data->saiji_count = stage;
    zhan_ling_->data->cur_session = session;
  }
  void Wear(const std::map<int, int>& slots) {
    SCAllItemEquipList msg;
    // The message is a full list indexed by slot number, hence one entry more than the highest
    // slot. Slots not named in the map stay 0, so each call replaces everything worn before.
    msg.equip_list.assign(EquipGuanWeiTypeIndex::ItemEquipSlotMax + 1, 0);
    for (const auto& [slot, item] : slots) msg.equip_list[static_cast<size_t>(slot)] = item;
    guan_wei_->OnAllItemEquipList(msg);
  }
  void Bag(std::vector<std::pair<int, int>> held) {
    std::vector<ItemRecord> list;
    // Series numbers are handed out in order from 500, so a bag with a single entry holds series
    // 500. The ticket test relies on that to recognise the used item.
    int64_t series = 500;
    for (auto [id, num] : held) {
      ItemRecord r;
      r.item_id = id;
      r.num = num;
      r.series = series++;
      list.push_back(r);
    }
    ItemData::Instance->SetDataList(list);
  }
  // The attach-soul levels of a page, by position index.
  void Levels(int page, std::map<int, int> levels) {
    SCMythEquipMoHuaInfo msg;
    msg.b_isAll = 1;
    // All three pages are sent, and those not asked for stay empty.
    msg.level_list.resize(3);
    for (const auto& [index, level] : levels) {
      auto& row = msg.level_list[static_cast<size_t>(page) - 1];
      // Rows grow only as far as the highest index given, and the gaps are filled with level 0:
      // {1: 3, 3: 1, 5: 1} becomes 3, 0, 1, 0, 1.
      if (row.size() < static_cast<size_t>(index)) row.resize(static_cast<size_t>(index), 0);
      row[static_cast<size_t>(index) - 1] = level;
    }
    Inject(msg);
  }
  // The floor given is the one already passed. Floor(5) makes the pass window show floor 5's
  // awards, while the tower tab goes on to offer floor 6.
  void Floor(int floor, int result = 2) {
    SCMythBattleCallBack msg;
    msg.curr_floor = floor;
    msg.yl_result = result;
    Inject(msg);
  }
  MythView& view() { return *myth_->view; }
  void OpenMyth(int tab) {
    ViewManager::Instance->Open(ViewName::MythView, tab);
    // Opening is spread over frames, so the wait needs the window, the tab index and the tab's own
    // layout together. A widget lookup before that could find nothing. The two extra frames let
    // the first flush draw.
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().GetShowIndex() == tab && view().IsLoadedIndex(tab); }, 5));
    RunFrames(2);
  }
  void Reopen(int tab) {
    view().Close();
    // Release follows Close so that the next opening builds the window anew and chooses its
    // default row and tab again, instead of keeping the earlier selection.
    view().Release();
    OpenMyth(tab);
  }
  std::vector<int> SentGoTo() {
    std::vector<int> out;
    // The three fields are packed into one number, so a list holding a single 0 means one request
    // was sent with type, index and mode all zero, and an empty list means no request at all.
    for (const auto& r : sink().Sent<CSReqMythGoTo>()) out.push_back(r.n_type * 100 + r.n_index * 10 + r.n_modeType);
    return out;
  }
  std::vector<std::pair<int, int>> PanelPresses() {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : sink().Sent<CSComLeftViewOnClkBtn>()) out.emplace_back(r.viewType, r.btnIndex);
    return out;
  }

  // Members are destroyed from the last to the first, so keeping the tables above the controllers
  // makes the original tables return only after every controller is gone.
  ScopedTable<decltype(ShenHuaTowerConfig), ShenHuaTowerTable> tower_;
  ScopedTable<decltype(ShenHuaPosMoHuaConfig), ShenHuaPosMoHuaTable> mohua_;
  ScopedTable<decltype(ExperienceConfig), ExperienceConfigTable> trial_;
  std::unique_ptr<ZhanLingCtrl> zhan_ling_;
  std::unique_ptr<GuanWeiCtrl> guan_wei_;
  std::unique_ptr<FubenCtrl> fuben_;
  std::unique_ptr<DescTipService> desc_;
  std::unique_ptr<MythCtrl> myth_;
};

// ---------------------------------------------------------------------------------- frame

class MythFrame : public MythHost {};

TEST_F(MythFrame, TheStripCarriesTheTwoBuiltTabsAndTheAttachSoulDot) {
  Wear({{Pos(1, 1), Piece(1, 1)}});
  // Position 1 is at level 0, and level 1 costs one stone and one of kSecond. The bag covers both,
  // which is what lights the dot.
  Bag({{kStone, 10}, {kSecond, 1}});
  OpenMyth(TabIndex::myth_fuhun);
  Tabbar* strip = view().GetStrip();
  ASSERT_NE(strip, nullptr);
  // The count covers only tabs that have a toggle, so the three hidden tabs take no place in the
  // strip.
  EXPECT_EQ(strip->GetRadioButton().GetCount(), 4);
  for (int shown : {TabIndex::myth_equip, TabIndex::myth_boss, TabIndex::myth_fuhun, TabIndex::myth_battle})
    EXPECT_NE(strip->GetToggleOfTab(shown), nullptr) << shown;
  for (int hidden : {TabIndex::myth_juexing, TabIndex::myth_shop, TabIndex::myth_xianjian})
    EXPECT_EQ(strip->GetToggleOfTab(hidden), nullptr) << hidden;
  EXPECT_TRUE(strip->GetRemindByIndex(TabIndex::myth_fuhun)) << "the attach-soul reminder";
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::MythGroup), 1);
  Bag({});
  // The window stays open here: the dot has to go out through the bag change alone, within a few
  // frames.
  RunFrames(3);
  EXPECT_FALSE(strip->GetRemindByIndex(TabIndex::myth_fuhun));
  // A tap on the tower's toggle shows the tower.
  XUI::SimulateClick(strip->GetToggleOfTab(TabIndex::myth_battle)->view.get());
  ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == TabIndex::myth_battle && view().GetTower(1); }, 5));
}

TEST_F(MythFrame, FlushesOfTabsWithoutAScreenAreTakenAndDrawNothing) {
  OpenMyth(TabIndex::myth_battle);
  // Swords and shop belong to tabs that have no toggle in the strip. Their messages still reach
  // the controller, and the window has to stay on the tower.
  SCMythXianJianInfo swords;
  swords.t_level_list = {1, 2};
  Inject(swords);
  SCMythShopBuyData shop;
  Inject(shop);
  RunFrames(3);
  EXPECT_TRUE(view().IsOpen());
  EXPECT_EQ(view().GetShowIndex(), TabIndex::myth_battle);
}

// ---------------------------------------------------------------------------------- tower

class MythTower : public MythHost {
 protected:
  // A snapshot of one tower's visible state, taken by Look so that each case can compare plain
  // values. A tower without data reports floor 0.
  struct TowerLook {
    int floor;
    int style;
    bool shown, box, lock, grey, marker, labels;
  };
  TowerLook Look(int i) {
    MythTowerRender* t = view().GetTower(i);
    const auto floor = t->GetData().AsObject<MythTowerItem>();
    Node* image = t->node_t_list["img_tower"].get();
    return {floor ? floor->n_floor : 0,
            t->GetStyle(),
            Shown(t->GetView()),
            Shown(t->node_t_list["img_small_box"].get()),
            Shown(t->node_t_list["img_lock"].get()),
            image && image->isGray(),
            Shown(t->node_t_list["img_jqqd"].get()),
            Shown(t->node_t_list["img_now_floor_1"].get())};
  }
};

TEST_F(MythTower, TheStripOfFourFloorsFollowsTheCurrentFloor) {
  OpenMyth(TabIndex::myth_battle);
  const int C = MythTowerRender::TowerChoose, M = MythTowerRender::TowerCommon;
  // The strip starts at the next floor but not above 98. After floor 99 it still shows 98 to 101,
  // and floor 100 is highlighted in third place. After floor 100 the next floor number stays 100,
  // while the highlight moves to the fourth place, which is floor 101.
  struct Case {
    int current, next, first, chosen;  // chosen: the tower (1 to 4) highlighted
  } cases[] = {{0, 1, 1, 1}, {97, 98, 98, 1}, {99, 100, 98, 3}, {100, 100, 98, 4}};
  for (const Case& c : cases) {
    Floor(c.current);
    RunFrames(2);
    EXPECT_EQ(view().GetNextFloorNum()->GetText(), std::to_string(c.next)) << c.current;
    ASSERT_EQ(view().GetRewardList()->GetCount(), 3) << c.current;
    auto* first = dynamic_cast<BaseCell*>(view().GetRewardList()->GetItemAt(1));
    ASSERT_NE(first, nullptr);
    // The first award's count equals its floor number, so this proves the awards were redrawn
    // along with the number above them.
    EXPECT_EQ(first->GetCellItem().num, c.next) << "the next floor's awards";
    for (int i = 1; i <= 4; ++i) {
      const TowerLook look = Look(i);
      const bool chosen = i == c.chosen;
      EXPECT_EQ(look.floor, c.first + i - 1) << c.current << " tower " << i;
      EXPECT_EQ(look.style, chosen ? C : M) << c.current << " tower " << i;
      EXPECT_EQ(look.box, chosen) << c.current << " tower " << i;
      EXPECT_EQ(look.lock, !chosen) << c.current << " tower " << i;
      EXPECT_EQ(look.grey, !chosen) << c.current << " tower " << i;
      // With 98 as the first floor, the fourth tower stands for 101. It is past the table, so it
      // carries the marker in place of the floor labels.
      EXPECT_EQ(look.marker, look.floor > kFloors) << c.current << " tower " << i;
      EXPECT_EQ(look.labels, look.floor <= kFloors) << c.current << " tower " << i;
      EXPECT_TRUE(look.shown);
    }
  }
}

TEST_F(MythTower, OnlyTheActiveSeasonTabIsUsable) {
  struct Case {
    int stage, usable;
  } cases[] = {{2, 2}, {1, 1}, {4, 1} /* past the third stage the seasons count round */};
  for (const Case& c : cases) {
    Stage(c.stage);
    Reopen(TabIndex::myth_battle);
    // The strip is fetched again in each round because Reopen releases the window and the widgets
    // it owned.
    Tabbar* strip = view().GetBattleStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetCurSelectIndex(), c.usable) << c.stage;
    for (int tab = 1; tab <= 3; ++tab) {
      // The click counter runs on over the whole test, so only the difference across one tap tells
      // whether that tap was blocked.
      const int before = view().GetBlockedClicks();
      XUI::SimulateClick(strip->GetToggleOfTab(tab)->view.get());
      RunFrames(1);
      EXPECT_EQ(view().GetBlockedClicks() - before, tab == c.usable ? 0 : 1) << c.stage << " tab " << tab;
      // A blocked tap must also leave the selection where it was, and a tap on the usable tab
      // selects the same tab again.
      EXPECT_EQ(strip->GetCurSelectIndex(), c.usable) << c.stage << " tab " << tab;
    }
  }
}

TEST_F(MythTower, TheStartButtonAsksForTheNextFloorWithZeros) {
  OpenMyth(TabIndex::myth_battle);
  // Opening the tab may send requests of its own. Clearing them leaves just what the button sends.
  sink().ClearSent();
  XUI::SimulateClick(view().GetWidget("layout_myth_battle.btn_start"));
  RunFrames(1);
  EXPECT_EQ(SentGoTo(), std::vector<int>{0});
}

// ---------------------------------------------------------------------------------- attach soul

class MythAttachSoul : public MythHost {
 protected:
  // The worn positions have gaps on purpose, so a list row and its position index differ: in
  // season 1 row 2 is position 3, and in season 2 row 1 is position 2.
  MythAttachSoul() {
    Wear({{Pos(1, 1), Piece(1, 1)}, {Pos(1, 3), Piece(1, 3)}, {Pos(1, 5), Piece(1, 5)},
          {Pos(2, 2), Piece(2, 2)}, {Pos(2, 4), Piece(2, 4)}});
  }
  std::vector<int> ListedSlots() {
    std::vector<int> out;
    // Entries that are not equipment slots are skipped, so the result holds the position of each
    // listed row in list order.
    for (const ViewValue& v : view().GetSoulList()->GetDataList())
      if (const auto* s = v.AsObject<MythEquipSlot>()) out.push_back(s->slot);
    return out;
  }
  bool Glow() { return XUI::HasButtonEffect(view().GetWidget("layout_myth_attach_soul.btn_attachsoul")); }
  std::vector<int> VisibleSeasonTabs() {
    std::vector<int> out;
    Tabbar* strip = view().GetSoulSeasonStrip();
    // Toggles exist for the hidden seasons as well, so visibility has to be read from each toggle
    // and not from the count.
    for (int i = 1; i <= strip->GetRadioButton().GetCount(); ++i)
      if (strip->GetRadioButton().GetToggle(i)->visible) out.push_back(i);
    return out;
  }
};

TEST_F(MythAttachSoul, TheDefaultRowIsTheUpgradablePositionOfTheLowestLevel) {
  // With ten stones every worn position can be raised: position 1 needs four for level 4,
  // positions 3 and 5 need two each for level 2. The lowest level is 1, and of the two that share
  // it position 3 comes first, which is row 2.
  Levels(1, {{1, 3}, {3, 1}, {5, 1}});
  Bag({{kStone, 10}, {kSecond, 5}});
  OpenMyth(TabIndex::myth_fuhun);
  EXPECT_EQ(ListedSlots(), (std::vector<int>{Pos(1, 1), Pos(1, 3), Pos(1, 5)})) << "season 1's worn positions in order";
  EXPECT_EQ(view().GetSoulList()->GetSelectIndex(), 2) << "position 3 at level 1, the earliest of the lowest";
  EXPECT_EQ(view().GetCurSoulNum()->GetText(), "1");
  EXPECT_EQ(view().GetNextSoulNum()->GetText(), "2");
  EXPECT_TRUE(Glow());
  EXPECT_EQ(VisibleSeasonTabs(), std::vector<int>{1});
  EXPECT_EQ(view().GetSoulSeasonStrip()->GetRadioButton().GetCount(), 4) << "one tab per season name";
  EXPECT_TRUE(view().GetSoulSeasonStrip()->GetRemindByIndex(1));
  EXPECT_TRUE(view().GetSoulSeasonStrip()->GetRemindByIndex(2)) << "a hidden season tab keeps its dot";
  EXPECT_FALSE(view().GetSoulSeasonStrip()->GetRemindByIndex(3)) << "nothing worn in season 3";

  // Without the materials no position can be raised: row 1.
  Bag({});
  // The default row is chosen when the window opens, so the empty bag shows its effect on the
  // selection only after a reopening.
  Reopen(TabIndex::myth_fuhun);
  EXPECT_EQ(view().GetSoulList()->GetSelectIndex(), 1);
  EXPECT_FALSE(Glow());
  EXPECT_FALSE(view().GetSoulSeasonStrip()->GetRemindByIndex(1));
}

TEST_F(MythAttachSoul, TheTopLevelHidesTheNextLevelAndTheGlowButStillSends) {
  // Level 5 is the last entry of page 1, so there is no price for a further level.
  Levels(1, {{1, 5}});
  Bag({{kStone, 10}, {kSecond, 5}});
  OpenMyth(TabIndex::myth_fuhun);
  view().GetSoulList()->SelectIndex(1);
  RunFrames(1);
  EXPECT_EQ(view().GetCurSoulNum()->GetText(), "5");
  // The arrow and the plus sign go together with the number, otherwise they would point at an
  // empty place.
  EXPECT_FALSE(Shown(view().GetNextSoulNum()->GetView()));
  EXPECT_FALSE(Shown(view().GetWidget("layout_myth_attach_soul.layout_level_soul.img_1")));
  EXPECT_FALSE(Shown(view().GetWidget("layout_myth_attach_soul.layout_level_soul.img_next_plus")));
  EXPECT_FALSE(Glow());
  ASSERT_EQ(view().GetSoulConsumeList()->GetCount(), 2);
  auto* stones = dynamic_cast<BaseCell*>(view().GetSoulConsumeList()->GetItemAt(1));
  ASSERT_NE(stones, nullptr);
  EXPECT_EQ(stones->GetCellItem().item_id, kStone);
  // With no next level the cost list falls back to the last entry, five stones and one of kSecond,
  // and does not go empty.
  EXPECT_EQ(stones->GetCellItem().num, 5) << "the last level's cost";
  sink().ClearSent();
  XUI::SimulateClick(view().GetWidget("layout_myth_attach_soul.btn_attachsoul"));
  RunFrames(1);
  const auto sent = sink().Sent<CSMythEquipMohua>();
  ASSERT_EQ(sent.size(), 1u) << "the server judges the top level";
  // The fields are the type, the page and the position index. The button sends them although the
  // glow is off, so the client does not block the press itself.
  EXPECT_EQ(std::vector<int>({sent[0].type, sent[0].n_page, sent[0].n_index}), std::vector<int>({1, 1, 1}));
}

TEST_F(MythAttachSoul, OneShortCostRowTurnsTheGlowOff) {
  Levels(1, {{1, 1}});
  // Raising level 1 to 2 costs two stones and one of kSecond. The second case lacks kSecond and
  // the third has one stone of the two, so each material is short once while the other suffices.
  struct Case {
    int stones, second;
    bool glow;
  } cases[] = {{10, 1, true}, {10, 0, false}, {1, 1, false}};
  for (const Case& c : cases) {
    Bag({{kStone, c.stones}, {kSecond, c.second}});
    Reopen(TabIndex::myth_fuhun);
    view().GetSoulList()->SelectIndex(1);
    RunFrames(1);
    EXPECT_EQ(Glow(), c.glow) << c.stones << " " << c.second;
    auto* row = dynamic_cast<ShenHuaFuMoCellRender*>(view().GetSoulList()->GetItemAt(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->hasRed, c.glow) << "the row's dot follows the same rule";
  }
}

TEST_F(MythAttachSoul, TheSelectionWindowShowsTheChosenSeason) {
  // The bag holds stones but no kSecond, so season 1 cannot be raised and season 2 can. The glow
  // checked at the end can therefore only come from season 2's prices.
  Bag({{kStone, 10}});
  OpenMyth(TabIndex::myth_fuhun);
  XUI::SimulateClick(view().GetWidget("layout_myth_attach_soul.btn_mohua_all_equip"));
  MythSeasonSelectView& select = *myth_->select_view;
  // Waiting for the third button ensures the row of buttons is built, so the null fourth button
  // below means it was not made and not merely late.
  ASSERT_TRUE(RunUntil([&] { return select.IsOpen() && select.GetSeasonButton(3); }, 5));
  EXPECT_EQ(select.GetSeasonButton(4), nullptr) << "three seasons open";
  EXPECT_EQ(select.GetMarkedSeason(), 1);
  XUI::SimulateClick(select.GetSeasonButton(2));
  ASSERT_TRUE(RunUntil([&] { return !select.IsOpen(); }, 5));
  RunFrames(3);
  EXPECT_EQ(myth_->data->GetCurSelectSeason(), 2);
  EXPECT_EQ(VisibleSeasonTabs(), std::vector<int>{2});
  // The choice has to reach three places: the stored season, the visible tab and the static soul
  // page from which the prices are taken.
  EXPECT_EQ(MythView::CurSoulPage(), 2);
  EXPECT_EQ(ListedSlots(), (std::vector<int>{Pos(2, 2), Pos(2, 4)}));
  // The index counts positions and not rows: the first row is selected, but it holds position 2,
  // and that number is what the request would carry.
  EXPECT_EQ(view().GetSoulIndex(), 2) << "season 2's position index of the first row";
  EXPECT_TRUE(Glow()) << "season 2's level 1 needs one stone only";
}

// ---------------------------------------------------------------------------------- pass window

class PassWindow : public MythHost {
 protected:
  // The window belongs to the trial's controller and serves both ladders. The pass state decides
  // whether it shows the trial or the tower.
  LilianPassView& pass() { return *ctrl().lilian_pass_view; }
  void OpenPass(PassState state) {
    // The state is set before Open because the window picks its ladder from it while drawing.
    YueLingData::Instance->SetPassState(state);
    pass().Open();
    ASSERT_TRUE(RunUntil([&] { return pass().IsOpen() && pass().GetWidget("btn_fight"); }, 5));
    RunFrames(1);
  }
  // A single award is drawn in cell 1 alone, while two or more use cells 2 and 3. A tower floor
  // has three awards and shows the first two.
  std::vector<int> CellsShown() {
    std::vector<int> out;
    for (int i = 1; i <= 3; ++i)
      if (pass().GetCell(i) && Shown(pass().GetCell(i)->GetView())) out.push_back(i);
    return out;
  }
  std::string Rich(const char* name) { return RichOf(pass().GetWidget(name)); }
  // A hidden label reads as an empty string, the same as one that does not exist, so a stopped
  // countdown needs no separate visibility check.
  std::string Time() {
    auto* l = dynamic_cast<Label*>(pass().GetWidget("lbl_fight_time"));
    return l && l->isVisible() ? l->getString() : "";
  }
  // An unknown item gives a question mark instead of a null access, so a wrong id shows up as a
  // failed text comparison.
  static std::string Name(int id, int type = 0) { return ItemData::Config(id, type) ? ItemData::Config(id, type)->name : "?"; }
};

TEST_F(PassWindow, TrialColumnsAndCellsByTheLayerPassed) {
  // The right column is the hourly rate of the layer just passed, the left that of the layer
  // before. After layer 2 these are 200 x 60 = 12000, written 1.2万, against 100 x 60 = 6000. Layer
  // 1 gives no item 33, so its line reads x0. Layer 3 is the last, so there is nothing to fight
  // next.
  struct Case {
    int passed;
    std::string cur1, cur2, next1, next2;
    std::vector<int> cells;
    bool fight;
  } cases[] = {
      {1, Name(0, 4) + "x0", "", "6000/小时", "", {1}, true},
      {2, Name(0, 4) + "x6000", Name(33) + "x0", "1.2万/小时", "120/小时", {2, 3}, true},
      {3, Name(0, 4) + "x1.2万", Name(33) + "x120", "1.8万/小时", "180/小时", {2, 3}, false},
  };
  for (const Case& c : cases) {
    model().SetCheckLevel(c.passed);
    OpenPass(PassState::LILIAN);
    EXPECT_EQ(Rich("rich_cur_lilian_reward_1"), c.cur1) << c.passed;
    EXPECT_EQ(Rich("rich_cur_lilian_reward_2"), c.cur2) << c.passed;
    EXPECT_EQ(Rich("rich_next_lilian_reward_1"), c.next1) << c.passed;
    EXPECT_EQ(Rich("rich_next_lilian_reward_2"), c.next2) << c.passed;
    EXPECT_EQ(CellsShown(), c.cells) << c.passed;
    EXPECT_EQ(Shown(pass().GetWidget("btn_fight")), c.fight) << c.passed;
    // The countdown exists only where the fight button does, since its end presses on to the next
    // layer.
    EXPECT_EQ(CountDownManager::Instance->HasCountDown(LilianPassView::kCountDownKey), c.fight) << c.passed;
    EXPECT_EQ(Time(), c.fight ? "(5)" : "") << c.passed;
    EXPECT_TRUE(Shown(pass().GetWidget("lbl_title1")));
    EXPECT_FALSE(Shown(pass().GetWidget("rich_condition_3")));
    // Closing inside the loop makes each round open the window again, and checks that the
    // countdown is dropped even though it had not run out.
    pass().Close();
    RunFrames(2);
    EXPECT_FALSE(CountDownManager::Instance->HasCountDown(LilianPassView::kCountDownKey)) << "closing removes it";
  }
}

TEST_F(PassWindow, ATowerFloorAfterAOneAwardTrialLeavesCellOneHidden) {
  // The one-award trial comes first so that cell 1 is visible when the same window is opened for
  // the tower. Its old state has to be cleared by the second opening.
  model().SetCheckLevel(1);
  OpenPass(PassState::LILIAN);
  ASSERT_EQ(CellsShown(), std::vector<int>{1});
  pass().Close();
  RunFrames(2);
  Floor(5);
  OpenPass(PassState::SHENHUA);
  EXPECT_EQ(CellsShown(), (std::vector<int>{2, 3}));
  // Item 33 comes first in a floor's awards with the floor number as its count, so the 5 confirms
  // the floor as well as the cell.
  EXPECT_EQ(pass().GetCell(2)->GetCellItem().num, 5) << "floor 5's first award";
  EXPECT_EQ(Rich("rich_condition_3"), "恭喜通关神话之塔第5层");
  EXPECT_FALSE(Shown(pass().GetWidget("lbl_title1")));
  EXPECT_FALSE(Shown(pass().GetWidget("rich_cur_lilian_reward_1")));
}

TEST_F(PassWindow, TheCountdownRunsDownToTheNextFloorAndAnEarlyCloseSendsNoFight) {
  Floor(5);
  sink().ClearSent();
  OpenPass(PassState::SHENHUA);
  std::vector<std::string> shown = {Time()};
  // Four steps of one second bring the label from 5 to 1 and stop short of the end, so no request
  // may have been sent yet.
  for (int s = 1; s <= 4; ++s) {
    Advance(1);
    shown.push_back(Time());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"(5)", "(4)", "(3)", "(2)", "(1)"}));
  EXPECT_TRUE(SentGoTo().empty());
  // The extra tenth carries the total to 5.1 seconds, past the end of the countdown and clear of a
  // tie on the last tick.
  Advance(1.1);
  EXPECT_EQ(SentGoTo(), std::vector<int>{0}) << "the countdown's end asks for the next floor";
  EXPECT_FALSE(pass().IsOpen());

  sink().ClearSent();
  OpenPass(PassState::SHENHUA);
  Advance(2);
  XUI::SimulateClick(pass().GetWidget("btn_close"));
  RunFrames(2);
  // Two seconds had passed before the close, so five more go well beyond the original end. A
  // countdown that survived the close would have sent its request by now.
  Advance(5);
  EXPECT_TRUE(SentGoTo().empty()) << "closed before the end";
  // Closing early leaves the tower through its panel button, and exactly one such press is
  // expected.
  EXPECT_EQ(PanelPresses(), (std::vector<std::pair<int, int>>{{LilianPassView::kTowerPanelType, 1}}));
}

TEST_F(PassWindow, AtTheTopFloorBothButtonsLeaveTheTower) {
  // Above floor 100 there is nothing to ask for, so the fight button has to act like the close
  // button.
  Floor(kFloors);
  for (const char* button : {"btn_fight", "btn_close"}) {
    // Both buttons close the window, so each round starts with a cleared record and a fresh
    // opening. The press of the first button cannot then count for the second.
    sink().ClearSent();
    OpenPass(PassState::SHENHUA);
    XUI::SimulateClick(pass().GetWidget(button));
    RunFrames(2);
    EXPECT_TRUE(SentGoTo().empty()) << button;
    EXPECT_EQ(PanelPresses(), (std::vector<std::pair<int, int>>{{LilianPassView::kTowerPanelType, 1}})) << button;
    EXPECT_FALSE(pass().IsOpen()) << button;
  }
}

TEST_F(PassWindow, TheTrialButtonsChallengeOrLeaveForTheTrialWindow) {
  model().SetCheckLevel(1);
  sink().ClearSent();
  OpenPass(PassState::LILIAN);
  XUI::SimulateClick(pass().GetWidget("btn_fight"));
  RunFrames(2);
  const auto challenge = sink().Sent<CSReqLilian>();
  ASSERT_EQ(challenge.size(), 1u);
  // The same message type carries several kinds of trial request, so the type field has to be
  // checked and not just the count.
  EXPECT_EQ(challenge[0].type, LilianCtrl::kChallenge);
  EXPECT_FALSE(pass().IsOpen());

  sink().ClearSent();
  OpenPass(PassState::LILIAN);
  XUI::SimulateClick(pass().GetWidget("btn_close"));
  ASSERT_TRUE(RunUntil([&] { return window().IsOpen(); }, 5)) << "the trial window";
  EXPECT_EQ(PanelPresses(), (std::vector<std::pair<int, int>>{{ViewType::ExperienceFuben, 1}}));
  // Opening the trial window may itself send requests of this message. They are allowed here as
  // long as none of them is a challenge.
  for (const auto& r : sink().Sent<CSReqLilian>()) EXPECT_NE(r.type, LilianCtrl::kChallenge) << "closing fights nothing";
}

TEST_F(PassWindow, WithoutALadderOnlyTheCloseButtonShows) {
  // The log is cleared first because the count at the end must be exactly one, which also shows
  // that the notice is not repeated on each frame.
  ClearLog();
  OpenPass(PassState::NONE);
  EXPECT_FALSE(Shown(pass().GetWidget("btn_fight")));
  EXPECT_FALSE(Shown(pass().GetWidget("lbl_fight_time")));
  EXPECT_TRUE(Shown(pass().GetWidget("btn_close")));
  EXPECT_TRUE(CellsShown().empty());
  EXPECT_EQ(LogCount("[LilianPassView] no ladder in the pass state"), 1u);
}

}  // namespace

// ---------------------------------------------------------------------------------- bosses

// Three season-1 bosses of the shipped monster table (their models) with levels 200, 250 and
// 280 and break points 0, 40 and 80, and a season-2 boss the tab never lists.
class MythBoss : public MythHost {
 protected:
  // The last digit of an id becomes the drop count in Cross(). Bosses 241 and 242 give 1 and 2 of
  // item 33, so the drawn count tells these two apart.
  static constexpr int kBosses[3] = {241, 242, 251};
  MythBoss()
      : monsters_(StdMonster, Monsters()), cross_(CrossBossConfig, Cross()), global_(GlobalConfig, Global()) {
    // Level 300 is above all three bosses, so the level stops none of them. With a score of 50 the
    // second boss at 40 is within reach and the third at 80 is not.
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
    // The wing data may already exist. The fixture owns it only when it had to create it, and the
    // score is set on whichever instance is in use.
    if (!WingNewData::Instance) wing_ = std::make_unique<WingNewData>();
    WingNewData::Instance->wing_equip_score = 50;
    boss_ = std::make_unique<BossCtrl>();
  }
  ~MythBoss() override {
    boss_.reset();
    wing_.reset();
  }
  // The rows carry just the name and level that the tab reads, keyed by the same ids as the boss
  // list.
  static KeyedRows<int32_t, StdMonsterRow> Monsters() {
    KeyedRows<int32_t, StdMonsterRow> t;
    const int levels[3] = {200, 250, 280};
    for (int i = 0; i < 3; ++i) {
      StdMonsterRow r;
      r.name = "神话首领" + std::to_string(i + 1);
      r.level = levels[i];
      t[kBosses[i]] = r;
    }
    return t;
  }
  static CrossBossTable Cross() {
    CrossBossTable t;
    auto row = [](int boss, int season) {
      CrossBossRow r;
      r.bossId = boss;
      r.crossBossType = BossData::CrossBossType::MythBoss;
      r.countryType = season;
      r.sceneId = 390;
      AwardEntry a;
      a.id = 33;
      a.count = boss % 10;
      r.shwoAwards = {a};
      return r;
    };
    // Boss 271 shares the boss type and differs in countryType, so it stays out of the list only
    // if the tab filters by season.
    t.BossList = {row(kBosses[0], 1), row(kBosses[1], 1), row(kBosses[2], 1), row(271, 2)};
    return t;
  }
  static GlobalConfigTable Global() {
    GlobalConfigTable g;
    // The first boss has no entry, which the tab treats as zero break points: it is open to any
    // score and shows no limit.
    g.ShenHuaBossBreakDunCfg = {{kBosses[1], 40}, {kBosses[2], 80}};
    return g;
  }
  // A boss left out of the argument gets no state in the message. The refresh time is on the same
  // clock as Now(), and the fight count of 3 is what the tab shows as remaining entries.
  void Push(std::vector<std::pair<int, double>> refresh) {
    SCCrossBossInfo info;
    info.crossBossType = BossData::CrossBossType::MythBoss;
    for (auto [boss, at] : refresh) {
      MsgCrossBossState st;
      st.bossId = boss;
      st.refreshTime = at;
      st.fightNum = 3;
      info.bossList.push_back(st);
    }
    Inject(info);
  }
  static double Now() { return TimeCtrl::GetServerMiniTime(); }
  static std::string TextOf(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  static std::string RichOf(Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  Node* W(const char* name) { return view().GetWidget(std::string("layout_myth_boss.") + name); }
  // Only a drawn row has children, so a place without a renderer gives null and the caller can
  // assert on it.
  Node* RowChild(int place, const char* name) {
    BaseRender* r = view().GetMythBossList()->GetItemAt(place);
    return r ? r->node_t_list[name].get() : nullptr;
  }
  // Data requests and entry requests share one message type, so they are told apart by the
  // operation.
  std::vector<CSCrossBossReq> SentCross(int op) {
    std::vector<CSCrossBossReq> out;
    for (const CSCrossBossReq& r : sink().Sent<CSCrossBossReq>())
      if (r.opType == op) out.push_back(r);
    return out;
  }
  void ReplaceMythText(const char* key, const std::string& json) {
    // The Myth texts are copied before the change, so every other key stays available and the
    // loaded node itself is not altered. Only the top-level Myth entry is then replaced.
    TextNode::Mutable myth = Language::Instance->FindAt({"Myth"})->ShallowCopy();
    myth->Set(key, ReadTextJson(json).root);
    TextNode::Mutable top = TextNode::MakeMap();
    top->Set("Myth", myth);
    Language::Instance->SetMembers(top);
  }

  ScopedTable<decltype(StdMonster), KeyedRows<int32_t, StdMonsterRow>> monsters_;
  ScopedTable<decltype(CrossBossConfig), CrossBossTable> cross_;
  ScopedTable<decltype(GlobalConfig), GlobalConfigTable> global_;
  std::unique_ptr<WingNewData> wing_;
  std::unique_ptr<BossCtrl> boss_;
};

TEST_F(MythBoss, TheFirstLoadAsksForTheBossDataAndChoosesTheLastBossWithinReach) {
  sink().ClearSent();
  OpenMyth(TabIndex::myth_boss);
  const auto asked = SentCross(BossData::CrossBossOpType::GetCrossBossData);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].param, 0);
  EXPECT_EQ(asked[0].param2, BossData::CrossBossType::MythBoss);
  EXPECT_FALSE(sink().Sent<CSPersonalBossReq>().empty()) << "the personal boss times";
  const double at = Now() + 125;
  Push({{kBosses[0], Now()}, {kBosses[1], at}});
  // The expected text is worked out again at each comparison because the remaining seconds go on
  // falling while frames run.
  auto line = [at] { return "刷新时间:" + TimeUtil::FormatSecond(BossView::SecondsUntil(at), 3); };
  EXPECT_EQ(view().GetMythBossList()->GetDataList().size(), 3u) << "season 1's bosses only";
  // The choice runs down the list: boss 1 asks 0, boss 2 asks 40 and boss 3 asks 80 of a score of
  // 50, so it stops before the third and keeps the second.
  EXPECT_EQ(view().GetWingBossShowIndex(), 2) << "the third asks 80 break points of a score of 50";
  EXPECT_EQ(TextOf(W("text_boss_name")), "神话首领2");
  EXPECT_EQ(RichOf(W("rich_need_level")), "本赛季入场消耗40点神力");
  ASSERT_NE(view().GetWingRewardList()->GetCell(0), nullptr);
  // The reward cells count from 0, unlike the list rows. Boss 242 gives two of item 33, so the
  // value proves the drops are those of the chosen boss.
  EXPECT_EQ(view().GetWingRewardList()->GetCell(0)->GetData()["count"].AsInt(), kBosses[1] % 10) << "the drops from 0";
  EXPECT_EQ(TextOf(W("text_refresh_time")), line());
  const std::string first_line = line();
  EXPECT_EQ(RichOf(W("rich_sl_condition")), "3");
  // The line falls with the clock, and a tap on the first row shows it refreshed.
  Step(1.0);
  EXPECT_EQ(TextOf(W("text_refresh_time")), line());
  // Matching the recomputed text alone would also pass if neither value had moved, so the line is
  // compared with its earlier text as well.
  EXPECT_NE(TextOf(W("text_refresh_time")), first_line) << "the line falls each second";
  XUI::SimulateClick(view().GetMythBossList()->GetItemAt(1)->GetView());
  RunFrames(2);
  EXPECT_EQ(view().GetWingBossShowIndex(), 1);
  // The chosen row takes the chosen look, the one left the normal look.
  auto colour = [this](int place) { return dynamic_cast<Label*>(RowChild(place, "text_area_name"))->getTextColor(); };
  EXPECT_EQ(colour(1), (Color4B{COLOR3B.COLOR_FFE9B9.r, COLOR3B.COLOR_FFE9B9.g, COLOR3B.COLOR_FFE9B9.b, 255}));
  EXPECT_EQ(colour(2), (Color4B{COLOR3B.COLOR_9A7F5B.r, COLOR3B.COLOR_9A7F5B.g, COLOR3B.COLOR_9A7F5B.b, 255}));
  // Boss 1's refresh time was the moment of the push, so it is already past and the green notice
  // takes the place of the countdown.
  EXPECT_EQ(TextOf(W("text_refresh_time")), "已刷新");
  EXPECT_EQ(dynamic_cast<Label*>(W("text_refresh_time"))->getTextColor(), (Color4B{0, 255, 0, 255}));
}

TEST_F(MythBoss, JumpIndexStopsAtTheFirstBossAboveTheLevelOrTheScore) {
  StdMonsterRow low, mid, high;
  low.level = 200;
  mid.level = 250;
  high.level = 280;
  struct Case {
    const char* what;
    std::vector<BossNameCfg> rows;
    // The level and score are the player's. Each row holds a monster, its break points in the
    // fourth field and its number in the last.
    int level, score, expected;
  };
  // The result is the last row before the first one out of reach, and at least 1 even if the first
  // row fails or the list is empty. A score of 80 against 80 break points still counts as within
  // reach.
  const Case cases[] = {
      {"the score stops the third", {{&low, 0, 0, 0, 1}, {&mid, 0, 0, 40, 2}, {&high, 0, 0, 80, 3}}, 300, 50, 2},
      {"the level stops the second", {{&low, 0, 0, 0, 1}, {&mid, 0, 0, 40, 2}, {&high, 0, 0, 80, 3}}, 220, 100, 1},
      {"the first already stops", {{&mid, 0, 0, 0, 1}, {&high, 0, 0, 0, 2}}, 100, 0, 1},
      {"every row within reach", {{&low, 0, 0, 0, 1}, {&mid, 0, 0, 40, 2}, {&high, 0, 0, 80, 3}}, 300, 80, 3},
      {"no rows", {}, 300, 50, 1},
  };
  for (const Case& c : cases) {
    // GetWingBossJumpIndex takes only the rows and reads level and score from the shared role and
    // wing data, so both are set anew for every case.
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    WingNewData::Instance->wing_equip_score = c.score;
    EXPECT_EQ(MythView::GetWingBossJumpIndex(c.rows), c.expected) << c.what;
  }
}

TEST_F(MythBoss, RowsShowTheRefreshedMarkAndTheLimitOnlyWithBreakPoints) {
  OpenMyth(TabIndex::myth_boss);
  // The three times cover a moment just reached, one still ahead and 0. A refresh time of 0 counts
  // as refreshed.
  Push({{kBosses[0], Now()}, {kBosses[1], Now() + 60}, {kBosses[2], 0}});
  struct Row {
    int place;
    bool fresh, limit;
    std::string limit_text;
  };
  // The limit states the cost and is not a warning: row 2 shows it although the score of 50 covers
  // its 40 points.
  for (const Row& r : {Row{1, true, false, ""}, Row{2, false, true, "入场需消耗40点神力"}, Row{3, true, true, "入场需消耗80点神力"}}) {
    ASSERT_NE(RowChild(r.place, "img_isfresh"), nullptr);
    EXPECT_EQ(RowChild(r.place, "img_isfresh")->isVisible(), r.fresh) << r.place;
    EXPECT_EQ(RowChild(r.place, "text_limit")->isVisible(), r.limit) << r.place;
    if (r.limit) EXPECT_EQ(TextOf(RowChild(r.place, "text_limit")), r.limit_text) << r.place;
    EXPECT_FALSE(RowChild(r.place, "img_icon")->isVisible());
  }
  EXPECT_EQ(TextOf(RowChild(2, "text_tips")), "等级：250");
}

TEST_F(MythBoss, WithoutATipForTheStageOrSeasonTheTextsStayEmpty) {
  Stage(4);  // season 1 again, and no BossTips1 entry for stage 4
  ReplaceMythText("BossTips2", R"({"2": "第二季%d"})");  // none for season 1
  OpenMyth(TabIndex::myth_boss);
  // The empty push makes the tab draw without any boss state, so the texts depend on the language
  // entries alone.
  Push({});
  EXPECT_EQ(RichOf(view().GetWidget("layout_myth_boss.rich_need_level")), "");
  // Row 2 is used because boss 2 has break points and would show a limit if season 1 had a text
  // for it.
  EXPECT_EQ(TextOf(RowChild(2, "text_limit")), "");
}

TEST_F(MythBoss, EnterClosesTheWindowAndSendsTheBossWithoutACheck) {
  // Level 1 is below every boss, so the chosen row falls back to the first. The entry request goes
  // out for it all the same, which shows that the button does not compare levels.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
  OpenMyth(TabIndex::myth_boss);
  Push({});
  sink().ClearSent();
  XUI::SimulateClick(W("btn_goto"));
  RunFrames(2);
  EXPECT_FALSE(view().IsOpen());
  const auto sent = SentCross(BossData::CrossBossOpType::EnterCrossBoss);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].param, kBosses[0]);
}

TEST_F(MythBoss, TheTicketLinkLeavesForTheShopOrUsesExactlyOne) {
  // The shop controller lives for this test only and has to exist before the tap, because the link
  // opens its window.
  ShopCtrl shop;
  Bag({});
  OpenMyth(TabIndex::myth_boss);
  XUI::SimulateClick(W("img_sl_get_item"));
  RunFrames(2);
  EXPECT_FALSE(view().IsOpen());
  ASSERT_TRUE(shop.GetShopView()->IsOpen());
  EXPECT_EQ(shop.GetShopView()->GetFindItemId(), 301);
  shop.GetShopView()->Close();

  // Four tickets are held so that using exactly one differs from using the whole stack.
  Bag({{301, 4}});
  OpenMyth(TabIndex::myth_boss);
  sink().ClearSent();
  XUI::SimulateClick(W("img_sl_get_item"));
  Alert* alert = view().GetAlertReward();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetLableString(), "是否使用一个神话令进入首领之地？");
  // The alert is loaded over several frames, so its button can be tapped only once the lookup
  // finds it.
  ASSERT_TRUE(RunUntil([&] { return alert->IsOpen() && alert->GetWidget("btn_alert_ok"); }, 5));
  ASSERT_TRUE(XUI::SimulateClick(alert->GetWidget("btn_alert_ok")));
  RunFrames(2);
  const auto used = sink().Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  // The ticket is the first entry given to Bag, so it has series 500. The request names the stack
  // by this number and not by the item id.
  EXPECT_EQ(used[0].series, 500);
  EXPECT_EQ(used[0].num, 1);
  EXPECT_FALSE(alert->IsOpen());
}

TEST_F(MythBoss, ATicketIdThatIsNotANumberDoesNothing) {
  TextNode::Mutable myth = Language::Instance->FindAt({"Myth"})->ShallowCopy();
  // The inner quotes belong to the JSON, so CostId becomes a text node where the view expects a
  // number.
  myth->Set("CostId", ReadTextJson(R"("神话令")").root);
  TextNode::Mutable top = TextNode::MakeMap();
  top->Set("Myth", myth);
  Language::Instance->SetMembers(top);
  Bag({});
  OpenMyth(TabIndex::myth_boss);
  XUI::SimulateClick(W("img_sl_get_item"));
  RunFrames(2);
  // With an empty bag a valid id would have led to the shop and closed the window. Staying open
  // without an alert shows that both ways were given up.
  EXPECT_TRUE(view().IsOpen());
  EXPECT_EQ(view().GetAlertReward(), nullptr);
  EXPECT_TRUE(LogHas("[MythView] the ticket item id is not a whole number"));
}

// ---------------------------------------------------------------------------------- equipment

class MythEquip : public MythHost {
 protected:
  // The controller is only borrowed: UseOtherCtrl returns a reference, and this fixture does not
  // delete it.
  MythEquip() : other_(&UseOtherCtrl()) {}
  std::string BgOf(int i) {
    BaseCell* c = view().GetEquipCell(i);
    return c ? c->GetSkinStyle().bg : "<none>";
  }
  OtherCtrl* other_;
};

TEST_F(MythEquip, TheSelectedSeasonPicksThePositionPicturesAndTheTabImage) {
  OpenMyth(TabIndex::myth_equip);
  // Setting the season on the data does not redraw the window, so the tab is flushed by hand.
  myth_->data->SetCurSelectSeason(2);
  view().Flush(TabIndex::myth_equip, "all", ViewValue());
  RunFrames(2);
  for (int i = 1; i <= 15; ++i) {
    // Season 2 has pictures of its own for positions 11, 12 and 14 only. The other twelve use the
    // common set.
    const bool own = i == 11 || i == 12 || i == 14;
    EXPECT_EQ(BgOf(i), ResPath::GetMyth((own ? "mz_pos2_" : "mz_pos_") + std::to_string(i))) << i;
  }
  EXPECT_EQ(view().GetEquipTabbar()->GetToggleImages(1).first, ResPath::GetMyth("myth_equip_tab2"));
  // Going back to season 1 checks that position 11 returns to the common picture and does not keep
  // the one drawn before.
  myth_->data->SetCurSelectSeason(1);
  view().Flush(TabIndex::myth_equip, "all", ViewValue());
  RunFrames(2);
  EXPECT_EQ(BgOf(11), ResPath::GetMyth("mz_pos_11"));
}

TEST_F(MythEquip, TheScoreIsTheWornScoreWithTheAwakeningAndFollowsAWornChange) {
  // Season 1's special positions awaken for 30 score a level.
  GodStoryEquipAwakeTable awake;
  awake.equipPos.emplace();
  std::vector<int32_t> special;
  for (int k = 11; k <= 15; ++k) special.push_back(Pos(1, k));
  awake.equipPos->push_back(special);
  // There is one attribute list for each of the five special positions, each with a single level.
  for (int key = 0; key < 5; ++key) {
    MythAwakeAttrRow row;
    row.score = 30;
    awake.awakenAttr1.push_back({row});
  }
  ScopedTable awake_table(GodStoryEquipAwakeCfg, awake);
  // diamondlv 5 and 5 on two positions and 8 on the special position 11, awakened once.
  Wear({{Pos(1, 1), Piece(1, 1)}, {Pos(1, 2), Piece(1, 2)}, {Pos(1, 11), Piece(1, 11)}});
  // Season 1, first entry, level 1. The entry counts within the special positions, so index 1
  // stands for position 11.
  myth_->data->SetJueXingInfo({{1, {{1, 1}}}});
  OpenMyth(TabIndex::myth_equip);
  // The parts are 5 + 5 + 8 for the worn pieces and 30 for one awakening level, 48 together.
  EXPECT_EQ(view().GetMythEquipGrade()->GetText(), "48");
  // A grade-2 piece (diamondlv 8) put on position 3 redraws the tab through the controller.
  SCItemEquipList change;
  change.slot = Pos(1, 3);
  // Fifteen ids further on is the same position one grade higher. Its 8 points raise the 48 to 56.
  change.itemid = Piece(1, 3) + 15;
  Inject(change);
  RunFrames(2);
  EXPECT_EQ(view().GetMythEquipGrade()->GetText(), "56");
  EXPECT_EQ(view().GetEquipCell(3)->GetCellItem().item_id, Piece(1, 3) + 15);
  EXPECT_EQ(view().GetEquipCell(4)->GetCellItem().item_id, 0);
}

TEST_F(MythEquip, AnEmptyPositionOpensTheSeasonRouteAndAWornOneDoesNot) {
  // Config is shared by the whole binary, so the route table is copied here and put back at the
  // end.
  const auto kept = Config.EquipMythCommonRoadCfg;
  // Season 1 gets a different number, so opening the route of the wrong season shows up as 601
  // instead of 603.
  Config.EquipMythCommonRoadCfg[1] = 601;
  Config.EquipMythCommonRoadCfg[3] = 603;
  Stage(3);
  Wear({{Pos(3, 1), Piece(3, 1)}});
  OpenMyth(TabIndex::myth_equip);
  XUI::SimulateClick(view().GetEquipCell(1)->GetView());
  RunFrames(2);
  EXPECT_FALSE(other_->GetCommonRoadView()->IsOpen()) << "a worn item";
  XUI::SimulateClick(view().GetEquipCell(7)->GetView());
  ASSERT_TRUE(RunUntil([&] { return other_->GetCommonRoadView()->IsOpen(); }, 5));
  EXPECT_EQ(other_->GetCommonRoadView()->dataType, 603);
  // The view receives the position index and not the slot number, which is a different value for
  // season 3.
  EXPECT_EQ(other_->GetCommonRoadView()->showItemIndex, 7);
  // Closing the routes first lets the last check tell that the tap on position 4 did not open them
  // again.
  other_->CloseCommonRoadView();
  // A worn item the item table does not know draws an empty position, and is still worn: no
  // routes.
  SCItemEquipList unknown;
  unknown.slot = Pos(3, 4);
  unknown.itemid = 999999;
  Inject(unknown);
  XUI::SimulateClick(view().GetEquipCell(4)->GetView());
  RunFrames(2);
  // What is drawn and what is worn are separate: the cell is empty, but the tap goes by the worn
  // id, which is not 0.
  EXPECT_EQ(view().GetEquipCell(4)->GetCellItem().item_id, 0);
  EXPECT_FALSE(other_->GetCommonRoadView()->IsOpen());
  Config.EquipMythCommonRoadCfg = kept;
}

TEST_F(MythEquip, EveryPositionAtTheTopGradeDrawsBothBlocksTopAndGreen) {
  // A three-grade suit over season 1's first ten positions, every one worn at grade 3.
  SuitConfigTable suits;
  for (int g = 1; g <= 3; ++g) {
    SuitRow row;
    row.suitId = 14000 + g;
    row.suitType = 141;
    row.name = "套装" + std::to_string(g);
    // Grade g lies 15 x (g - 1) ids above grade 1, so the third row holds the pieces worn below at
    // + 30.
    for (int k = 1; k <= 10; ++k) row.items.push_back(Piece(1, k) + 15 * (g - 1));
    AttrEntry a;
    a.type = 5;
    a.value = 1000 * g;
    row.attrs = {a};
    suits.Suit.push_back(row);
  }
  ScopedTable suit_table(SuitConfig, suits);
  std::map<int, int> worn;
  for (int k = 1; k <= 10; ++k) worn[Pos(1, k)] = Piece(1, k) + 30;
  Wear(worn);
  OpenMyth(TabIndex::myth_equip);
  ListView* list = view().GetSuitList();
  // The ten parts are split over two blocks of five.
  ASSERT_EQ(list->GetDataList().size(), 2u);
  const auto* first = list->GetDataList()[0].AsObject<MythSuitBlock>();
  const auto* second = list->GetDataList()[1].AsObject<MythSuitBlock>();
  ASSERT_TRUE(first && second);
  // With all ten pieces at grade 3 the blocks have no higher grade to aim for, so both must settle
  // on the same one.
  EXPECT_EQ(first->grade, second->grade);
  for (int b = 1; b <= 2; ++b) {
    BaseRender* block = list->GetItemAt(b);
    ASSERT_NE(block, nullptr);
    for (int i = 1; i <= 5; ++i) {
      auto* t = dynamic_cast<Label*>(block->node_t_list["text_part" + std::to_string(i)].get());
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->getTextColor(), (Color4B{COLOR3B.COLOR_36FF00.r, COLOR3B.COLOR_36FF00.g, COLOR3B.COLOR_36FF00.b, 255})) << b << i;
    }
    // At the top there is no next grade, and the block still has to list the attributes of the one
    // reached.
    EXPECT_FALSE(static_cast<MythEquipAttrCell*>(block)->attr_list()->GetDataList().empty());
  }
}
