// The guild window's red envelope, depot, formation and shop tabs under the guild controller on
// the headless stage, over small guild, formation, item and shop tables built here and the
// message sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "base/log.h"
#include "config/server/bag_tables.h"
#include "config/server/guild_tables.h"
#include "config/tables/item_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/guild/guild_consts.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/shop/shop_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/guild_msg.h"
#include "protocol/shop_msg.h"
#include "runtime/game_math.h"
#include "platform/host/animate_sprite.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr double kNow = 1'700'000'000;
constexpr int kJob = UseCondition::ucJob;
constexpr int kLv = UseCondition::ucLevel;
constexpr int kUnknown = 999;  // no configuration

std::string Rich(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}
std::string G(const char* key) { return Language::Instance->TextAt({"Guild", key}); }

ItemConfigRecord Cfg(int id, int type, std::vector<ItemUseCond> conds = {}) {
  ItemConfigRecord r;
  r.id = id;
  r.type = type;
  r.name = "装备" + std::to_string(id);
  r.icon = id;
  if (!conds.empty()) r.conds = std::move(conds);
  return r;
}

GuildDepotBandRow Band(int hi, int lo, int64_t gx) {
  GuildDepotBandRow r;
  r.itemLevel = {hi, lo};
  r.addGX = {{1, gx}};
  return r;
}

ItemRecord Item(int item_id, int64_t series, int index = 0) {
  ItemRecord r;
  r.item_id = item_id;
  r.num = 1;
  r.series = series;
  r.index = index;
  return r;
}

class GuildTabPagesTest : public ItemWindowHost {
 protected:
  GuildTabPagesTest() {
    TimeService::Instance->SyncServerTime(kNow);
    role().SetAttr(OBJ_ATTR::ENTITY_ID, 7001);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 70);
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    ItemRowTable items;
    for (ItemConfigRecord r : {Cfg(101, 1, {{kLv, 50}, {kJob, 1}}),  // the role's profession, cost 30
                               Cfg(102, 1, {{kLv, 50}, {kJob, 2}}),  // another profession
                               Cfg(103, 1, {{kLv, 50}, {kJob, 0}}),  // profession 0
                               Cfg(104, 1, {{kLv, 50}}),             // no profession
                               Cfg(105, 1, {{kLv, 80}, {kJob, 1}}),  // cost 90
                               Cfg(601, 114)})                       // a formation material
      items[r.id] = r;
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));

    GuildConfigTable t;
    t.global.donateTimes = 10;
    t.global.coinLimit = 10000;
    t.guildRed.gold_limite = {100, 10000};
    t.guildRed.count_limite = {5, 50};
    t.guildDepot.itemIputIn = {Band(79, 1, 10), Band(100, 80, 20)};
    t.guildDepot.itemGetOut = {Band(79, 1, 30), Band(100, 80, 90)};
    t.guildDepot.EquipLvList = {{50, "50级"}, {70, "70级"}, {80, "80级"}};
    t.guildDepot.clearEquipLvList = {{40, "40级"}, {60, "60级"}};
    t.guildDepot.OccupationEquipList = {{0, "全部"}, {1, "战士"}, {2, "法师"}};
    GuildConfig = std::make_shared<const GuildConfigTable>(std::move(t));

    // Position 1 costs contribution over three levels; position 2 an item, its level 2 without
    // a cost row of its own.
    GuildZhenFaSysTable z;
    for (int pos = 1; pos <= GuildData::kArrayPositions; ++pos) {
      KeyedRows<int32_t, AttrListF> levels;
      KeyedRows<int32_t, GuildZhenFaConsumeRow> costs;
      for (int lv = 1; lv <= 3; ++lv) {
        levels[lv] = AttrListF{AttrEntryF{5, 100.0 * lv}};
        if (pos == 2 && lv == 2) continue;
        GuildZhenFaConsumeRow row;
        row.consume = {pos == 2 ? ConsumeEntry{0, 601, 2 * lv} : ConsumeEntry{GuildData::kGuildConCostType, 0, 100 * lv}};
        costs[lv] = row;
      }
      z.ZhenFaAttrCfg[pos] = levels;
      z.ZhenFaConsumes[pos] = costs;
    }
    GuildZhenFaSysConfig = std::make_shared<const GuildZhenFaSysTable>(std::move(z));
    shop_ = std::make_unique<ShopCtrl>();
    ctrl_ = std::make_unique<GuildCtrl>();
  }
  ~GuildTabPagesTest() override {
    ctrl_.reset();
    shop_.reset();
    GuildConfig.reset();
    GuildZhenFaSysConfig.reset();
  }
  GuildView& view() { return *ctrl_->GetView(); }
  GuildData& data() { return *ctrl_->data; }
  void Member(int64_t post) {
    role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
    role().SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, post);
    GuildInfo info;
    info.self_position = post;
    data().SetGuildInfo(info, 1);
  }
  void Open(int tab) {
    view().Open(tab);
    RunFrames(5);
  }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  Node* S(const char* name) { return view().StorageWidget(name); }
  std::string Text(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  template <class Msg>
  std::vector<Msg> Take() {
    std::vector<Msg> out = sink().Sent<Msg>();
    sink().ClearSent();
    return out;
  }
  static void Click(Node* n) {
    auto* w = dynamic_cast<Widget*>(n);
    ASSERT_NE(w, nullptr);
    w->simulateClick();
  }
  void Press(Alert* a, const char* button) {
    ASSERT_NE(a, nullptr);
    RunFrames(3);
    Click(a->GetWidget(button));
  }

  std::unique_ptr<ShopCtrl> shop_;
  std::unique_ptr<GuildCtrl> ctrl_;
};

// ---------------------------------------------------------------------------------- envelopes

class GuildEnvelopeTabTest : public GuildTabPagesTest {
 protected:
  void Packet(int32_t left, int64_t seconds_left, const char* sender = "逍遥子") {
    sink().Inject(SCGuildRedEnvelopeInfo{sender, left,
                                         static_cast<int64_t>(TimeService::Instance->GetServerMiniTime()) + seconds_left,
                                         5001});
    RunFrames(2);
  }
  std::vector<std::string> Records() {
    std::vector<std::string> out;
    ListView* list = view().GetEnvelopeRecordList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (BaseRender* r = list->GetItemAt(i)) out.push_back(Rich(r->node_t_list.at("rich_text").get()));
    return out;
  }
};

TEST_F(GuildEnvelopeTabTest, KeypadEntriesAreRaisedToTheLeastAndSentWithoutCheck) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 5000);
  Open(TabIndex::guild_rob_red_envelope);
  EXPECT_EQ(Text(W("lbl_send_total_gold")), "100");
  EXPECT_EQ(Text(W("lbl_send_num")), "5");
  struct Case {
    bool gold;
    const char* digits;
    int64_t sent;
  };
  for (const Case& c : {Case{true, "100", 100}, Case{true, "50", 100}, Case{true, "101", 101},
                        Case{true, "99999", 5000},  // the keypad holds the gold owned
                        Case{false, "5", 5}, Case{false, "3", 5}, Case{false, "12", 12}, Case{false, "80", 50}}) {
    Click(W(c.gold ? "img9_send_total_gold" : "img9_send_num"));
    NumKeypad* pad = c.gold ? view().GetGoldKeypad() : view().GetCountKeypad();
    ASSERT_TRUE(pad && pad->IsOpen());
    for (const char* d = c.digits; *d; ++d) pad->PressDigit(*d - '0');
    pad->PressOk();
    Take<CSSentRedEnvelope>();
    Click(W("btn_send_red_envelope"));
    const auto sent = Take<CSSentRedEnvelope>();
    ASSERT_EQ(sent.size(), 1u) << c.digits;
    EXPECT_EQ(c.gold ? sent[0].gold_num : sent[0].num, c.sent) << c.digits;
  }
  // Less gold than the least: the keypad's bound lies below it, the least is still sent.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 30);
  Click(W("img9_send_total_gold"));
  view().GetGoldKeypad()->PressDigit(9);
  view().GetGoldKeypad()->PressDigit(9);
  view().GetGoldKeypad()->PressOk();
  Click(W("btn_send_red_envelope"));
  const auto poor = Take<CSSentRedEnvelope>();
  ASSERT_EQ(poor.size(), 1u);
  EXPECT_EQ(poor[0].gold_num, 100);
}

TEST_F(GuildEnvelopeTabTest, TheEnvelopeShowsWhileLeftAndItsCountdownAsksAgainEverySecondOnlyWhenShown) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open(TabIndex::guild_rob_red_envelope);
  Packet(3, 2);
  EXPECT_TRUE(W("layout_red_info")->isVisible());
  EXPECT_FALSE(view().GetRedEnvelopeHint()->isVisible());
  EXPECT_EQ(Text(W("lbl_sender_name")), "逍遥子");
  EXPECT_EQ(view().GetRedEnvelopeNum()->GetText(), "3");
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_rob_red_envelope_bg"))->getTexturePath(),
            ResPath::GetFBigPainting("rob_red_envelope_bg"));
  // A click grabs from the packet shown.
  Take<CSRobRedEnvelope>();
  Click(W("layout_red_info"));
  const auto rob = Take<CSRobRedEnvelope>();
  ASSERT_EQ(rob.size(), 1u);
  EXPECT_EQ(rob[0].red_id, 5001);

  sink().ClearSent();
  Step(1.0);
  EXPECT_EQ(Text(W("lbl_end_time")), G("ValidTime").replace(G("ValidTime").find("%s"), 2, TimeUtil::FormatSecond(1, 3)));
  EXPECT_TRUE(Take<CSGetGuildRedEnvelopeInfo>().empty());
  Step(1.0);
  EXPECT_EQ(Take<CSGetGuildRedEnvelopeInfo>().size(), 1u) << "the end asks at that run";
  EXPECT_NE(Text(W("lbl_end_time")).find(TimeUtil::FormatSecond(0, 3)), std::string::npos);
  EXPECT_FALSE(view().IsRedEnvelopeTimerRunning());
  // No packet runs: every answer restarts the countdown, whose first run asks again.
  for (int second = 0; second < 3; ++second) {
    Packet(0, 0, "");
    Step(1.0);
    EXPECT_EQ(Take<CSGetGuildRedEnvelopeInfo>().size(), 1u) << second;
  }
  EXPECT_FALSE(W("layout_red_info")->isVisible());
  EXPECT_TRUE(view().GetRedEnvelopeHint()->isVisible());
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_rob_red_envelope_bg"))->getTexturePath(),
            ResPath::GetFBigPainting("rob_red_envelope_bg_2"));
  // Another tab in front: the answer waits, nothing asks.
  view().ChangeToIndex(TabIndex::guild_info);
  RunFrames(3);
  Packet(0, 0, "");
  sink().ClearSent();
  for (int second = 0; second < 3; ++second) Step(1.0);
  EXPECT_TRUE(Take<CSGetGuildRedEnvelopeInfo>().empty());
}

TEST_F(GuildEnvelopeTabTest, AGrabPlaysTheEffectAndRecordsChangeOnlyWithTheFullListAsText) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open(TabIndex::guild_rob_red_envelope);
  sink().Inject(SCSentRedAllLog{{GuildRedLogItem{0, "逍遥子", 5, 1000}, GuildRedLogItem{1, "{r;1;假}", 0, 180}}});
  RunFrames(2);
  const std::vector<std::string> first = Records();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first[0].find("逍遥子"), std::string::npos);
  EXPECT_NE(first[0].find("1000"), std::string::npos);
  EXPECT_NE(first[1].find("{r;1;假}"), std::string::npos) << "a name holding markup shows as text";
  sink().Inject(SCSentRedSingleLog{GuildRedLogItem{1, "无涯", 0, 50}});
  RunFrames(2);
  EXPECT_EQ(Records(), first) << "a single record waits for the next full list";

  sink().ClearSent();
  sink().Inject(SCRobGuildEnvelopeResult{0});
  RunFrames(2);
  EXPECT_FALSE(view().play_eff.get());
  EXPECT_TRUE(Take<CSGetGuildRedEnvelopeInfo>().empty());
  sink().Inject(SCRobGuildEnvelopeResult{1});
  RunFrames(2);
  ASSERT_NE(view().play_eff.as<AnimateSprite>(), nullptr);
  EXPECT_EQ(view().play_eff.as<AnimateSprite>()->GetSheet(), ResPath::GetEffectUiAnimPath(916).path);
  EXPECT_EQ(Take<CSGetGuildRedEnvelopeInfo>().size(), 1u);
}

// ---------------------------------------------------------------------------------- depot

class GuildStorageTabTest : public GuildTabPagesTest {
 protected:
  void OpenDepot(int64_t post, int64_t contribution = 40) {
    Member(post);
    role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, contribution);
    Open(TabIndex::guild_storage);
  }
  void Depot(std::vector<MsgItemRecord> items) {
    sink().Inject(SCGuildStorageItem{std::move(items)});
    RunFrames(3);
  }
  static MsgItemRecord Rec(int item_id, int64_t series) {
    MsgItemRecord r;
    r.item_id = item_id;
    r.num = 1;
    r.series = series;
    return r;
  }
  std::vector<int> Shown(BaseGrid* grid) {
    std::vector<int> out;
    for (int i = 0; grid && i < grid->GetCellCount(); ++i)
      if (auto* cell = dynamic_cast<BaseCell*>(grid->GetCell(i)); cell && cell->GetCellItem().item_id > 0)
        out.push_back(cell->GetCellItem().item_id);
    return out;
  }
  DownBox* Box(const char* name) { return view().GetStorageBox(name); }
};

TEST_F(GuildStorageTabTest, ClearingServesOnlyTheLeadersWhileTheSwitchAlwaysSends) {
  OpenDepot(SOCIAL_MASK_DEF::GUILD_COMMON);
  EXPECT_FALSE(S("btn_bag_clear")->isVisible());
  ASSERT_NE(Box("EquipDownBox"), nullptr);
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
  EXPECT_EQ(clear[0].clear_level, 40);
  // Clearing set: the switch sends its request at once.
  sink().Inject(SCGetGuildStorageClear{60});
  RunFrames(3);
  EXPECT_TRUE(S("img_tick_clear")->isVisible());
  Click(S("btn_click_clear"));
  EXPECT_TRUE(sink().Sent<CSClearGuildStorage>().empty());
  EXPECT_FALSE(view().GetStorageAlert()->IsOpen());
  const auto req = Take<CSGuildStorageClearReq>();
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0].clear_id, 40);

  Member(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
  view().Flush(TabIndex::guild_storage, "all");
  RunFrames(2);
  EXPECT_TRUE(S("btn_bag_clear")->isVisible());
  Box("EquipDownBox")->GetList()->TouchBox();
  EXPECT_TRUE(Box("EquipDownBox")->GetList()->IsOpen());
}

TEST_F(GuildStorageTabTest, TheFirstClearingNoticeAfterABuildSendsNothing) {
  sink().Inject(SCGetGuildStorageClear{40});
  OpenDepot(SOCIAL_MASK_DEF::GUILD_LEADER);
  ASSERT_EQ(Box("EquipDownBox")->GetSelectIndex(), 1) << "the current level";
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

TEST_F(GuildStorageTabTest, CheckBoxesKeepAffordableItemsOfTheOwnProfession) {
  OpenDepot(SOCIAL_MASK_DEF::GUILD_COMMON, 40);
  Depot({Rec(101, 1), Rec(102, 2), Rec(103, 3), Rec(104, 4), Rec(105, 5), Rec(kUnknown, 6)});
  EXPECT_EQ(Shown(view().GetStorageGrid()).size(), 6u);
  Click(S("layout_box_show_exchange"));
  RunFrames(2);
  std::vector<int> shown = Shown(view().GetStorageGrid());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{101, 102, 103, 104, kUnknown})) << "105 costs 90";
  Click(S("layout_box_show_self_prof"));
  RunFrames(2);
  shown = Shown(view().GetStorageGrid());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{101, 104, kUnknown})) << "another profession and profession 0 hidden";
}

TEST_F(GuildStorageTabTest, FiltersPagesRecyclingAndTheDonationBound) {
  OpenDepot(SOCIAL_MASK_DEF::GUILD_COMMON);
  BaseGrid* depot = view().GetStorageGrid();
  ASSERT_NE(depot, nullptr);
  EXPECT_EQ(depot->GetCellCount(), 350);
  EXPECT_EQ(depot->GetPageCount(), 10);
  EXPECT_EQ(view().bag_grid->GetCellCount(), GuildView::kBagGridCells);
  Depot({Rec(101, 1), Rec(102, 2), Rec(105, 5)});
  // A level with no profession remembered: the level alone.
  data().SetStorageSelctList(0, GUILD_STORAGE_CHOICE::GUILD_PRO_ID);
  Box("GuildLevelBox")->GetList()->SelectIndex(3);
  EXPECT_EQ(Shown(depot), (std::vector<int>{105}));
  EXPECT_EQ(data().GetStorageSelctList(GUILD_STORAGE_CHOICE::GUILD_LEVEL_ID), 3);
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
  for (const Case& c : {Case{0, 1'000'000, 10}, Case{30'000, 1'000'000, 7}, Case{0, 35'000, 3},
                        Case{150'000, 1'000'000, 0}}) {
    GuildInfo info;
    info.today_donate_val = c.donated;
    data().SetGuildInfo(info, 1);
    role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, c.bind_coin);
    EXPECT_EQ(GuildView::StorageDonateMax(), c.max) << c.donated << " " << c.bind_coin;
  }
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
  EXPECT_EQ(donated[1].donate_yb, GUILD_DONATE_OPT::BIND_COIN);
  EXPECT_EQ(donated[1].donate_zs, 40'000);
}

TEST_F(GuildStorageTabTest, QuickMoveSendsTheSeriesAndAnItemWithoutGuidSendsNothing) {
  OpenDepot(SOCIAL_MASK_DEF::GUILD_COMMON);
  Depot({Rec(101, 0), Rec(104, 77)});
  ItemData::Instance->SetDataList({Item(101, 11, 0)});
  RunFrames(3);
  Click(S("btn_click_appea"));
  EXPECT_TRUE(view().is_fast_exchange);
  EXPECT_TRUE(S("img_tick")->isVisible());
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
  logging::ClearCaptured();
  click(view().GetStorageGrid(), 101);
  EXPECT_TRUE(Take<CSMoveToBagFromGuildStorage>().empty());
  bool logged = false;
  for (const auto& line : logging::Captured()) logged |= line.text.find("without a guid") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(GuildStorageTabTest, EachTabReleasesOnlyItsOwnDialogAndKeypad) {
  Member(SOCIAL_MASK_DEF::GUILD_LEADER);
  Open(TabIndex::guild_info);
  view().ShowAlert("?", nullptr, nullptr, "", "");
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

// ---------------------------------------------------------------------------------- formation

class GuildArrayTabTest : public GuildTabPagesTest {
 protected:
  void Levels(std::vector<int32_t> levels, int64_t guild_con, int32_t type = 1) {
    sink().Inject(SCGuildArrayList{type, std::move(levels), guild_con});
    RunFrames(3);
  }
  BaseRender* Cell(int pos) {
    BaseGrid* grid = view().GetArrayGrid();
    return grid ? grid->GetCell(pos - 1) : nullptr;
  }
  int Stars() {
    int lit = 0;
    for (int i = 1; i <= GuildView::kArrayStars; ++i)
      lit += dynamic_cast<ImageView*>(W("img_star_" + std::to_string(i)))->getTexturePath() ==
             ResPath::GetFCommon("img_star_3");
    return lit;
  }
  bool Glows() { return XUI::HasButtonEffect(W("btn_array_upgrade")); }
};

TEST_F(GuildArrayTabTest, StagesAndStars) {
  for (auto [level, stage, stars] : {std::tuple{0, 1, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {21, 3, 1}}) {
    EXPECT_EQ(GuildView::ArrayStage(level), stage) << level;
    EXPECT_EQ(GuildView::ArrayStars(level), stars) << level;
  }
}

TEST_F(GuildArrayTabTest, CostsGlowTheTopLevelAndTheUpgrade) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 100000);
  Open(TabIndex::guild_array);
  EXPECT_EQ(Take<CSGetGuildArray>().size(), 1u);
  Levels({0, 1, 3, 2, 0, 0}, 150);
  // Position 1 at level 0: stage 1, no star, grey, the level-1 attributes at zero; its cost of
  // 100 against the message's 150 glows.
  ASSERT_NE(Cell(1), nullptr);
  EXPECT_TRUE(dynamic_cast<ImageView*>(Cell(1)->node_t_list.at("img_pos").get())->isGray());
  EXPECT_FALSE(dynamic_cast<ImageView*>(Cell(2)->node_t_list.at("img_pos").get())->isGray());
  EXPECT_EQ(Stars(), 0);
  EXPECT_TRUE(Glows());
  EXPECT_NE(Rich(W("rich_percent_2")).find("100"), std::string::npos);
  // The attribute row of position 1 holds the level-1 list at zero, with the next level's gain.
  BaseRender* row = view().GetArrayAttrList()->GetItemAt(1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->node_t_list.at("img_icon")->isVisible());
  // Contribution of the message, not the role's attribute.
  Levels({1, 1, 3, 2, 0, 0}, 150);
  EXPECT_FALSE(Glows()) << "200 needed, the message holds 150";
  EXPECT_EQ(Stars(), 1);
  // Position 2: an item cost; level 2 has no row of its own and uses the first (2 of item 601).
  Cell(2)->SetSelect(true);
  view().SelectArrayPos(Cell(2));
  EXPECT_EQ(view().select_pos, 2);
  EXPECT_NE(Rich(W("rich_percent")).find("0/2"), std::string::npos) << Rich(W("rich_percent"));
  EXPECT_TRUE(Rich(W("rich_percent_2")).empty());
  EXPECT_FALSE(Glows());
  // Position 3 at its highest level: no cost, no glow, no arrow.
  view().SelectArrayPos(Cell(3));
  EXPECT_TRUE(Rich(W("rich_percent")).empty());
  EXPECT_TRUE(Rich(W("rich_percent_2")).empty());
  EXPECT_FALSE(Glows());
  EXPECT_EQ(Stars(), 3);
  for (int i = 1; i <= view().GetArrayAttrList()->GetCount(); ++i) {
    if (BaseRender* r = view().GetArrayAttrList()->GetItemAt(i)) {
      EXPECT_FALSE(r->node_t_list.at("img_icon")->isVisible());
    }
  }
  // Upgrading position 4: (2, 4), and the answer of type 2 plays its effect.
  view().SelectArrayPos(Cell(4));
  Click(W("btn_array_upgrade"));
  const auto sent = Take<CSGetGuildArray>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].nType, 2);
  EXPECT_EQ(sent[0].nIndex, 4);
  Levels({1, 1, 3, 3, 0, 0}, 150, 2);
  ASSERT_NE(view().play_eff.as<AnimateSprite>(), nullptr);
  EXPECT_EQ(view().play_eff.as<AnimateSprite>()->GetSheet(), ResPath::GetEffectUiAnimPath(902).path);
  EXPECT_EQ(view().select_pos, 4) << "later flushes keep the selection";
}

// ---------------------------------------------------------------------------------- shop

class GuildShopTabTest : public GuildTabPagesTest {
 protected:
  static ShopCfgRow Row(int id, int item, int item_type, std::optional<int32_t> limit) {
    ShopCfgRow r;
    r.id = id;
    r.item = item;
    r.buyOnceCount = 3;
    r.prices = {ShopPrice{202, 50, 1}};
    r.itemType = item_type;
    r.singleBuyLimit = limit;
    return r;
  }
  BaseRender* RowOf(int id) {
    GridScroll* grid = view().GetShopGrid();
    for (BaseRender* r : grid ? grid->GetAllItems() : std::vector<BaseRender*>{})
      if (const auto* row = r->GetData().AsObject<ShopCfgRow>(); row && row->id == id) return r;
    return nullptr;
  }
};

TEST_F(GuildShopTabTest, RowsLimitsContributionAndOnePurchasePerClick) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 1234);
  std::vector<ShopCfgRow> rows = {Row(1, 101, 2, 5), Row(2, 104, 1, 5), Row(3, 105, 3, std::nullopt),
                                  Row(4, kUnknown, 2, 1)};
  for (int id = 5; id <= 16; ++id) rows.push_back(Row(id, 104, 2, std::nullopt));
  ShopData::Instance->SetShopCfg(GuildView::kGuildShop, rows);
  ShopData::Instance->SetBuyCount(1, 2);
  Open(TabIndex::guild_shop);
  const std::string left5 = Language::Instance->Format("Shop", "levelCount", 5);
  const std::string left3 = Language::Instance->Format("Shop", "levelCount", 3);
  ASSERT_NE(RowOf(1), nullptr);
  EXPECT_EQ(Rich(RowOf(1)->node_t_list.at("rich_synum").get()), left3);
  EXPECT_EQ(Rich(RowOf(2)->node_t_list.at("rich_synum").get()), left5);
  EXPECT_TRUE(Rich(RowOf(3)->node_t_list.at("rich_synum").get()).empty());
  EXPECT_TRUE(RowOf(1)->node_t_list.at("img_shop_limit_Tag")->isVisible());
  EXPECT_FALSE(RowOf(2)->node_t_list.at("img_shop_limit_Tag")->isVisible());
  EXPECT_EQ(Text(RowOf(1)->node_t_list.at("lbl_item_name").get()), "装备101");
  EXPECT_TRUE(Text(RowOf(4)->node_t_list.at("lbl_item_name").get()).empty()) << "no configuration: undrawn";
  EXPECT_EQ(Text(W("lab_xznum")), GameMath::FormatNum(1234));
  // A purchase changes the count; the contribution's change redraws rows and figure.
  Click(RowOf(1)->node_t_list.at("btn_duihuan").get());
  const auto bought = Take<CSBuyItemFromStore>();
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].buy_id, 1);
  EXPECT_EQ(bought[0].buy_count, 1);
  EXPECT_EQ(bought[0].item_id, 101);
  EXPECT_EQ(bought[0].auto_use, 0);
  sink().Inject(SCStoreBuyCount{1, 3});
  RunFrames(2);
  EXPECT_EQ(Rich(RowOf(1)->node_t_list.at("rich_synum").get()), left3) << "no redraw of its own";
  auto inner = [this] { return view().GetShopGrid()->GetView()->getInnerContainer()->getPosition(); };
  const Vec2 top = inner();
  view().GetShopGrid()->JumpToBottom();
  RunFrames(1);
  const Vec2 scrolled = inner();
  ASSERT_NE(scrolled, top);
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 1184);
  RunFrames(3);
  EXPECT_EQ(inner(), scrolled) << "only the first redraw after a build goes to the top";
  view().GetShopGrid()->JumpToTop();
  RunFrames(1);
  EXPECT_EQ(Rich(RowOf(1)->node_t_list.at("rich_synum").get()), Language::Instance->Format("Shop", "levelCount", 2));
  EXPECT_EQ(Text(W("lab_xznum")), GameMath::FormatNum(1184));
  EXPECT_TRUE(view().isOne);
}

TEST_F(GuildShopTabTest, TheShippedStoreRowsStandInForAShopWithoutRows) {
  StoreConfigTable table;
  StoreRow row;
  row.id = 401;
  row.item = 101;
  row.buyOnceCount = 5;
  row.price = {StorePriceRow{202, 20, 1}};
  row.itemType = 2;
  row.singleBuyLimit = 10;
  table[GuildView::kGuildShop] = {row};
  StoreConfig = std::make_shared<const StoreConfigTable>(std::move(table));
  const auto& rows = ShopData::Instance->GetShopCfg(GuildView::kGuildShop);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, 401);
  EXPECT_EQ(rows[0].price, 20);
  ASSERT_EQ(rows[0].prices.size(), 1u);
  EXPECT_EQ(rows[0].prices[0].bind, 1);
  EXPECT_EQ(rows[0].singleBuyLimit, 10);
  EXPECT_TRUE(ShopData::Instance->GetShopCfg(GuildView::kGuildShop + 1).empty());
  ShopData::Instance->SetShopCfg(GuildView::kGuildShop, {});
  EXPECT_TRUE(ShopData::Instance->GetShopCfg(GuildView::kGuildShop).empty()) << "rows set win";
  StoreConfig.reset();
}

}  // namespace
