// The boss window's treasure, rebirth and divine-beast tabs and the divine-beast result and
// announcement windows on the headless stage: the real controller makes them, the shipped
// layouts, texts and monster table build them, small boss tables of the test fill them, the
// requests go to a message sink and the clock is the test's. The draw count, the free VIP level
// and the four-symbol levels are set through their models.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boss_tabs_host.h"
#include "config/core/config_global.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/server/boss_scene_tables.h"
#include "config/tables/further_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/four_inages/four_inages_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_view.h"
#include "game/time/time_ctrl.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/bag_msg.h"
#include "protocol/boss_msg.h"
#include "runtime/models/skill_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/sink_net.h"

namespace {

using namespace TabIndex;

// Monsters of the shipped table.
constexpr int kBoss20 = 235, kBoss40 = 495, kBoss60 = 755;
// The rebirth temple's floors, the divine-beast valleys (scene 100 open at level 60).
constexpr int kFloor1 = 60, kFloor2 = 52, kFloor3 = 53, kValley1 = 100, kValley2 = 101, kValley3 = 102;
// An item of the bag fixture.
constexpr int kExtraKillItem = 630;
// Not taken from a shipped table: the fixture installs a one-skill table under this id, and the
// divine-beast rows point to it so that their tips have a skill name.
constexpr int kSkill = 9101;

// Builds a reward list of one piece per id, in the given order; the tests look at how many entries
// a list shows.
AwardList Items(std::initializer_list<int> ids) {
  AwardList out;
  for (int id : ids) {
    AwardEntry a;
    a.id = id;
    a.count = 1;
    out.push_back(a);
  }
  return out;
}

// Shared ground for the three tabs. The controller is made here, before the derived constructors
// install their boss tables; that works because a tab is built when a test opens it, by which time
// the tables are in place.
class BeastTabs : public BossTabsHost {
 protected:
  BeastTabs() {
    vip_ = std::make_unique<VipFreeCtrl>();
    four_ = std::make_unique<FourInagesCtrl>();
    auto skills = std::make_shared<SkillTableData>();
    SkillCfg skill;
    skill.id = kSkill;
    skill.name = "青龙之怒";
    skills->skills = {skill};
    SkillData::SetConfig(skills);
    ctrl_ = std::make_unique<BossCtrl>();
    // Lets start-up work run and then drops whatever it sent, so the tests count requests from an
    // empty sink.
    Step(0);
    net_.sink().ClearSent();
  }
  // The controllers go first, in reverse order of creation, and then the tables they read. Those
  // tables are global, so one left behind would reach the next test.
  ~BeastTabs() override {
    ctrl_.reset();
    four_.reset();
    vip_.reset();
    SkillData::SetConfig(nullptr);
    XunBaoBossConfig.reset();
    ZhuanShengBossConfig.reset();
    GodBeastBossConfig.reset();
    TeleportSceneConfig.reset();
    Config.RoleSlotOpenCond = {};
  }
  BossView& view() { return *ctrl_->view; }
  BossData& data() { return *ctrl_->data; }
  // Waits until the tab is both the shown one and loaded, since its widgets cannot be found before
  // that, then runs a frame for the first redraw. The optional value goes to the tab: 3 on the
  // rebirth tab selects layer 3.
  void Open(int tab, const ViewValue& n = ViewValue()) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, tab, n));
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == tab && view().IsLoadedIndex(tab); }, 5));
    Step(kFrameSeconds);
  }
  Node* W(const char* layout, const char* name) { return view().TabWidget(layout, name); }
  // Joins the text of the elements and leaves their colours out. A missing node and an empty rich
  // text both give "".
  static std::string RichOf(Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  // The colour of the rich text's first text element as markup writes it.
  static std::string RichColour(Node* n) {
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements())
        if (e.type == RichElement::Type::Text) return C3b2Str(C3b{e.color.r, e.color.g, e.color.b});
    return "<none>";
  }
  static std::string TextOf(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  static bool Shows(Node* n) { return n && n->isVisible(); }
  static Node* Child(BaseRender* r, const char* name) {
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  // The service keeps its history, so this is the latest notice of the whole test, not necessarily
  // one from the last action.
  std::string LastNotice() {
    const auto& shown = SysMsgService::Instance->GetShownTexts();
    return shown.empty() ? "" : shown.back();
  }
  // Colours read back from a rich text come out in lower case, so the table's strings are lowered
  // before comparing. The cast to unsigned char is needed because tolower is undefined for
  // negative values.
  static std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  }

  std::unique_ptr<VipFreeCtrl> vip_;
  std::unique_ptr<FourInagesCtrl> four_;
  std::unique_ptr<BossCtrl> ctrl_;
};

// ------------------------------------------------------------------------------ treasure tab

// Two bosses: the first needs 50 draws (scene 192), the second 1500 (scene 239).
class TreasureTab : public BeastTabs {
 protected:
  static constexpr const char* kLayout = "layout_boss_treasure";
  TreasureTab() {
    XunBaoBossTable t;
    t.bossList = {Row(kBoss20, 192, 50, "30%"), Row(kBoss40, 239, 1500, "10%")};
    XunBaoBossConfig = std::make_shared<const XunBaoBossTable>(std::move(t));
  }
  static XunBaoBossRow Row(int boss, int scene, int limit, const char* rate) {
    XunBaoBossRow r;
    r.bossId = boss;
    r.bossSceneId = scene;
    r.xunBaoLimit = limit;
    r.award = Items({46001, 46002});
    r.dropRate = rate;
    return r;
  }
  // Gives both bosses the same state and calls the handler directly, bypassing the sink. A refresh
  // of 0 means the boss is up; any other value is a server time.
  void State(int challenges, double refresh) {
    SCTreasureBossInfo m;
    m.bossList = {MsgTreasureBossState{challenges, refresh}, MsgTreasureBossState{challenges, refresh}};
    ctrl_->OnSCTreasureBossInfo(m);
    Step(kFrameSeconds);
  }
  // Sets the role's attribute, as the tab reads the draw count from there, and runs a frame so
  // that the change is noticed.
  void Draws(int n) {
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES, n);
    Step(kFrameSeconds);
  }
  // Info, record and enter requests share one message type, so the operation picks out the
  // entries.
  std::vector<CSTreasureBossReq> Entered() {
    std::vector<CSTreasureBossReq> out;
    for (const auto& r : net_.sink().Sent<CSTreasureBossReq>())
      if (r.opType == BossData::TreasureBossOp::ReqEnterFuben) out.push_back(r);
    return out;
  }
};

TEST_F(TreasureTab, TheBuildDrawsTheFirstBossAndAsksForTheState) {
  Open(boss_treasure);
  ASSERT_NE(view().GetTreasureBossList(), nullptr);
  EXPECT_EQ(view().GetTreasureBossList()->GetCount(), 2);
  const auto asked = net_.sink().Sent<CSTreasureBossReq>();
  ASSERT_FALSE(asked.empty());
  // Building the tab has to ask for the state itself; until the answer arrives it works with the
  // defaults checked below.
  EXPECT_EQ(asked[0].opType, BossData::TreasureBossOp::ReqInfo);
  EXPECT_EQ(asked[0].param, 1);
  EXPECT_EQ(TextOf(W(kLayout, "text_boss_name")), BossData::GetMonsterCfg(kBoss20)->name);
  EXPECT_EQ(TextOf(Child(view().GetTreasureBossList()->GetItemAt(2), "text_tips")), "掉率：10%");
  // No state received: no challenge, and the boss counts as up.
  EXPECT_EQ(RichOf(W(kLayout, "rich_kill_num")), "今日剩余次数：0");
  EXPECT_EQ(TextOf(W(kLayout, "text_recover_time")), "已刷新");
  // With no state the challenges are 0, so the first check refuses, although the boss counts as
  // up.
  view().EnterTreasureBossScene();
  EXPECT_EQ(LastNotice(), "挑战次数不足");
  EXPECT_TRUE(Entered().empty());
  // The record button, and the jump to the second boss.
  XUI::SimulateClick(W(kLayout, "btn_kill_record"));
  EXPECT_EQ(net_.sink().Sent<CSTreasureBossReq>().back().opType, BossData::TreasureBossOp::ReqKillRecord);
  // The jump's tab2 is the boss to select, counted from 1, and it works on a tab that is already
  // open.
  view().Flush(boss_treasure, "jump", ViewValue::Map({{"tab1", boss_treasure}, {"tab2", 2}}));
  Step(kFrameSeconds);
  EXPECT_EQ(view().treasureBossShowIndex, 2);
  EXPECT_EQ(TextOf(W(kLayout, "text_boss_name")), BossData::GetMonsterCfg(kBoss40)->name);
}

// The three checks in order, each ending the action; the draw check takes the player's draws,
// so a boss the condition text shows red is never entered.
TEST_F(TreasureTab, TheEnterChecksChallengesThenDrawsThenTheRefreshInOrder) {
  Open(boss_treasure);
  const double now = TimeCtrl::GetServerMiniTime();
  struct Case {
    int boss, draws, challenges;
    double refresh;  // from now
    const char* notice;  // "" when the request goes
    bool green;
  } cases[] = {
      {1, 10, 0, 60, "挑战次数不足", false},  // all three fail: the first is told
      {1, 10, 1, 0, "寻宝次数不足", false},   // 50 needed, 10 made (below 1000 all the same)
      {1, 50, 1, 60, "未刷新", true},         // draws just met, boss not back
      {1, 50, 1, 0, "", true},
      {2, 1200, 1, 0, "寻宝次数不足", false},  // 1500 needed: more than 1000 draws are not enough
      {2, 1500, 1, 0, "", true},              // a limit above 1000 opens to enough draws
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "boss " << c.boss << " draws " << c.draws << " challenges " << c.challenges);
    Draws(c.draws);
    // A refresh of 0 is passed on as 0 and not as the current time, because the two differ: 0
    // means up, while a time of now still shows a red countdown.
    State(c.challenges, c.refresh > 0 ? now + c.refresh : 0);
    view().OnTreasureBossListSelect(c.boss);
    // The colour follows the draws alone: 50 of 50 is green even in the case where the boss is not
    // back yet.
    EXPECT_EQ(RichColour(W(kLayout, "rich_cond")), Lower(c.green ? COLOR3B_STR.GREEN : COLOR3B_STR.RED));
    // A marker in the notice history: if the click tells nothing, "-" is still the last entry, and
    // an old notice cannot pass for a new one.
    SysMsgService::Instance->ErrorRemind("-");
    net_.sink().ClearSent();
    XUI::SimulateClick(W(kLayout, "btn_goto"));
    if (*c.notice) {
      EXPECT_EQ(LastNotice(), c.notice);
      EXPECT_TRUE(Entered().empty());
    } else {
      EXPECT_EQ(LastNotice(), "-");
      ASSERT_EQ(Entered().size(), 1u);
      // The request names the boss's scene, not its place in the list: boss 1 sends 192 and boss 2
      // sends 239.
      EXPECT_EQ(Entered()[0].param, c.boss == 1 ? 192 : 239);
      EXPECT_TRUE(view().IsOpen()) << "the server's scene change leaves the window";
    }
  }
}

TEST_F(TreasureTab, ARefreshTimeOfNowLetsInWhileTheTextStaysRedUntilAMessageSetsZero) {
  Draws(100);
  Open(boss_treasure);
  const double now = TimeCtrl::GetServerMiniTime();
  State(1, now + 3700);
  Advance(1.0);
  // 3700 s is 1 h 1 min 40 s; after one second 3699 s are left.
  EXPECT_EQ(TextOf(W(kLayout, "text_recover_time")), "1小时1分39秒");
  Advance(3.0);
  EXPECT_EQ(TextOf(W(kLayout, "text_recover_time")), "1小时1分36秒") << "redrawn every second";
  State(1, TimeCtrl::GetServerMiniTime());
  // Selecting the same boss again redraws the time at once, without waiting for the next second's
  // tick.
  view().OnTreasureBossListSelect(1);
  auto* text = dynamic_cast<Label*>(W(kLayout, "text_recover_time"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "0分0秒");
  EXPECT_EQ(text->getTextColor().r, 255);
  EXPECT_EQ(text->getTextColor().g, 0);
  // The enter check compares times, so a refresh time already reached lets the player in, whatever
  // the text's colour.
  view().EnterTreasureBossScene();
  EXPECT_EQ(Entered().size(), 1u);
  Advance(2.0);
  EXPECT_EQ(text->getString(), "0分0秒") << "passed, still red";
  EXPECT_EQ(text->getTextColor().g, 0);
  // Just the value 0 turns the text to "up"; the second that follows gives the ticker its chance
  // to redraw.
  State(1, 0);
  Advance(1.0);
  EXPECT_EQ(text->getString(), "已刷新");
  EXPECT_EQ(text->getTextColor().g, 255);
}

TEST_F(TreasureTab, ADrawCountChangeRecoloursTheConditionAtOnce) {
  Draws(10);
  Open(boss_treasure);
  EXPECT_EQ(RichOf(W(kLayout, "rich_cond")), "寻宝50次开启");
  EXPECT_EQ(RichColour(W(kLayout, "rich_cond")), Lower(COLOR3B_STR.RED));
  // No selection and no message comes between: the attribute change alone has to redraw the
  // condition.
  Draws(50);
  EXPECT_EQ(RichColour(W(kLayout, "rich_cond")), Lower(COLOR3B_STR.GREEN));
}

// ------------------------------------------------------------------------------ rebirth tab

// Three layers: floor 1 without a scene row, floor 2 needing rebirth 0, floor 3 rebirth 2 (free
// VIP 3); a daily count of 3.
class RebirthTab : public BeastTabs {
 protected:
  static constexpr const char* kLayout = "layout_boss_zhuansheng";
  RebirthTab() {
    ZhuanShengBossTable t;
    t.bossList = {Row(kBoss20, kFloor1), Row(kBoss40, kFloor2), Row(kBoss60, kFloor3)};
    t.dayKillCount = 3;
    t.buyItemId = kExtraKillItem;
    ZhuanShengBossConfig = std::make_shared<const ZhuanShengBossTable>(std::move(t));
    AreaEnterCond zs0, zs2;
    zs0.zhuanShengLv = 0;
    zs2.zhuanShengLv = 2;
    // Floor 1 is left out on purpose, so that one layer has no condition to read.
    TeleportSceneConfig = std::make_shared<const TeleportSceneTable>(
        TeleportSceneTable{{TeleportSceneRow{kFloor2, zs0}, TeleportSceneRow{kFloor3, zs2}}});
    config_other::VipFree vip3;
    vip3.freeVipLv = 3;
    // The key is a rebirth level and the value the free VIP level that stands for it, so floor 3,
    // which needs rebirth 2, opens at free VIP 3. Rebirth 0 gets no entry and must be open without
    // one.
    Config.RoleSlotOpenCond[2] = vip3;
  }
  static ZhuanShengBossRow Row(int boss, int scene) {
    ZhuanShengBossRow r;
    r.bossId = boss;
    r.sceneId = scene;
    r.showAwards = Items({46001});
    return r;
  }
  void FreeVip(int level) { VipFreeCtrl::Instance->vip_free_data->SetFreeVipLevel(level); }
  std::vector<CSZhuanShengBossReq> Sent() { return net_.sink().Sent<CSZhuanShengBossReq>(); }
};

TEST_F(RebirthTab, TheFreeVipLevelGatesTheLayersAndLevelZeroIsAlwaysOpen) {
  Open(boss_zhuansheng);
  EXPECT_TRUE(Sent().empty()) << "the build asks for nothing";
  struct Case {
    int layer, free_vip;
    bool sent;
    const char* cond;  // the condition text after the selection
  } cases[] = {
      {2, 0, true, "需要0转"},   // rebirth 0 maps to free VIP 0
      {1, 0, true, "需要0转"},   // no scene row: rebirth 0, and the text keeps what it showed
      {3, 2, false, "需要2转"},  // below the mapped free VIP 3
      {3, 3, true, "需要2转"},
  };
  // The order of the cases matters. Layer 1 writes no condition text, so it shows what layer 2
  // wrote just before; run after layer 3, it would show that layer's text instead.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer << " free VIP " << c.free_vip);
    FreeVip(c.free_vip);
    view().OnZhuanShengBossListSelect(c.layer);
    EXPECT_EQ(RichOf(W(kLayout, "rich_cond_zhuan_sheng")), c.cond);
    net_.sink().ClearSent();
    // The hint history is not cleared between cases, so a refusal is recognised by its growth of
    // one.
    const size_t hints = SystemHint::Instance->GetHistory().size();
    XUI::SimulateClick(W(kLayout, "btn_zhuan_sheng_goto"));
    if (c.sent) {
      ASSERT_EQ(Sent().size(), 1u);
      EXPECT_EQ(Sent()[0].opType, BossData::ZhuanShengBossOpType::ReqEnterScene);
      // This request carries the layer's number, whereas the treasure tab sends a scene id.
      EXPECT_EQ(Sent()[0].param1, c.layer);
    } else {
      EXPECT_TRUE(Sent().empty());
      ASSERT_EQ(SystemHint::Instance->GetHistory().size(), hints + 1);
      EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, "需要2转才能进入");
    }
  }
  // A rebirth level the table does not map refuses whatever the player's level.
  Config.RoleSlotOpenCond = {};
  // Layer 3 is still selected from the last case. With the map emptied, its rebirth 2 has no
  // matching VIP level, so even 10 is not enough.
  FreeVip(10);
  net_.sink().ClearSent();
  view().EnterZhuanShengBossMap();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, "需要2转才能进入");
}

TEST_F(RebirthTab, KillsLeftCountBoughtKillsAndOpeningWithNSelectsLayerN) {
  Open(boss_zhuansheng, ViewValue(3));
  EXPECT_EQ(view().zhuanShengBossShowIndex, 3);
  EXPECT_EQ(view().GetZhuanShengBossList()->GetSelectIndex(), 3);
  EXPECT_EQ(TextOf(W(kLayout, "text_zhuan_sheng_name")), BossData::GetMonsterCfg(kBoss60)->name);
  EXPECT_EQ(RichOf(W(kLayout, "rich_kill_num_zhuan_sheng")), "今日剩余次数：3") << "no counts: the daily count";
  SCZhuanShengBossInfo m;
  m.kind = 1;
  m.killCount = 1;
  m.buyCount = 2;
  ctrl_->OnSCZhuanShengBossInfo(m);
  Step(kFrameSeconds);
  // The daily 3 plus 2 bought less 1 killed leaves 4.
  EXPECT_EQ(RichOf(W(kLayout, "rich_kill_num_zhuan_sheng")), "今日剩余次数：4");
  EXPECT_EQ(view().zhuanShengBossShowIndex, 3) << "a flush keeps the layer";
}

TEST_F(RebirthTab, TheItemImageUsesTheItemThroughTheTabsOwnDialogOrLeadsToTheShop) {
  // Has to exist before the click below, which leads to its window; as a local it is gone before
  // the fixture takes the rest down.
  ShopCtrl shop;
  Open(boss_zhuansheng);
  XUI::SimulateClick(W(kLayout, "img_zs_buy_item"));
  Step(kFrameSeconds);
  EXPECT_FALSE(view().IsOpen()) << "none in the bag: the window closes";
  ASSERT_TRUE(shop.GetShopView()->IsOpen());
  // The shop opens looking for the very item the rebirth table names as its entry item.
  EXPECT_EQ(shop.GetShopView()->GetFindItemId(), kExtraKillItem);
  shop.GetShopView()->Close();
  // Two pieces, so that the single piece used below differs from the whole stack.
  SetBag({{kExtraKillItem, 2}});
  Open(boss_zhuansheng);
  view().TiaoZhuanShop();
  Alert* alert = view().GetZsAlertReward();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(view().GetAlertReward() == alert, false) << "the tab's own dialog, not the shared one";
  // The dialog's layout loads after it opens, so the button has to be waited for before it can be
  // clicked.
  ASSERT_TRUE(RunUntil([&] { return alert->IsOpen() && alert->GetWidget("btn_alert_ok"); }, 5));
  EXPECT_EQ(alert->GetLableString(), "是否进入转生首领？");
  net_.sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(alert->GetWidget("btn_alert_ok")));
  Step(kFrameSeconds);
  const auto used = net_.sink().Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  // The use request names the bag entry by its series, not by the item id.
  EXPECT_EQ(used[0].series, 501);
  EXPECT_EQ(used[0].num, 1);
}

// ------------------------------------------------------------------------------ divine-beast tab

// Three valleys of two bosses each; the first valley's bosses need symbol levels 2 and 5.
class BeastTab : public BeastTabs {
 protected:
  static constexpr const char* kLayout = "layout_boss_shen_shou";
  BeastTab() {
    GodBeastBossTable t;
    t.sceneList = {Area(kValley1, {301, 302}), Area(kValley2, {311, 312}), Area(kValley3, {321, 322})};
    // Boss 322 is in the third valley's list but missing here, which gives the tests a boss
    // without a row of its own.
    for (int id : {301, 302, 311, 312, 321}) {
      GodBeastBossCfg c;
      c.bossId = id;
      // Boss 302 alone needs level 5; the other rows need 2. The first valley thus has one boss
      // within reach and one beyond it.
      c.level = id == 302 ? 5 : 2;
      c.skillId = kSkill;
      c.showAwards = Items({46011, 46012});
      t.bossIdCfg.emplace(id, c);
    }
    t.dayKillCount = 5;
    BossAwardLibRow lib;
    lib.awards = Items({46001, 46002});
    BossAwardLibRow lib2;
    lib2.awards = Items({46003});
    // A result message picks from this list by numbers from 1: index 1 is the entry with two
    // items.
    t.awardLib = {lib, lib2};
    GodBeastBossConfig = std::make_shared<const GodBeastBossTable>(std::move(t));
    AreaEnterCond lv60, lv200;
    lv60.levelLimit = 60;
    lv200.levelLimit = 200;
    // The third valley gets no row, so it has no enter condition.
    TeleportSceneConfig = std::make_shared<const TeleportSceneTable>(
        TeleportSceneTable{{TeleportSceneRow{kValley1, lv60}, TeleportSceneRow{kValley2, lv200}}});
  }
  static GodBeastSceneRow Area(int scene, std::vector<int32_t> ids) { return GodBeastSceneRow{scene, std::move(ids)}; }
  // Changes one symbol's level and keeps the others. Systems count from 1, and a list too short is
  // filled with zeros up to that system.
  void Symbol(int system, int level) {
    std::vector<int32_t> list = FourInagesCtrl::Instance->data->GetFourInagesLevelList();
    if (list.size() < static_cast<size_t>(system)) list.resize(static_cast<size_t>(system), 0);
    list[static_cast<size_t>(system - 1)] = level;
    FourInagesCtrl::Instance->data->SetFourInagesLevelList(std::move(list));
  }
  // Calls the handler directly. The message type decides which part of the message counts, so a
  // test fills in just the fields of its type.
  void Push(const SCShenShouBossInfo& m) {
    ctrl_->OnSCShenShouBossInfo(m);
    Step(kFrameSeconds);
  }
  BaseRender* Boss(int i) { return view().GetShenShouBossList()->GetItemAt(i); }
  // The requests of this tab share one message type and differ by operation; filtering keeps the
  // info request sent at opening out of the other counts.
  std::vector<CSShenShouBossReq> Sent(int op) {
    std::vector<CSShenShouBossReq> out;
    for (const auto& r : net_.sink().Sent<CSShenShouBossReq>())
      if (r.opType == op) out.push_back(r);
    return out;
  }
};

TEST_F(BeastTab, AnAreaSelectsItsFirstBossWithTheQingLongSymbolAndItsRule) {
  Symbol(FourInagesData::SystemIndex::QingLong, 2);
  // Below the 5 that the second boss needs, so its tip must turn red. Both symbols are set before
  // the tab opens, so the first drawing already sees them.
  Symbol(FourInagesData::SystemIndex::BaiHu, 4);
  Open(boss_shenshou);
  EXPECT_FALSE(Shows(W(kLayout, "btn_add")));
  ASSERT_EQ(Sent(BossData::ShenShouBossOp::ReqBossInfo).size(), 1u);
  // No state: the daily count, nothing followed, every mark FreshEnd.
  EXPECT_EQ(RichOf(W(kLayout, "rich_enter_num")), "剩余次数：5/5");
  EXPECT_EQ(RichOf(W(kLayout, "rich_enter_cond")), "进入条件：等级达到60级");
  EXPECT_EQ(RichColour(W(kLayout, "rich_enter_cond")), Lower(COLOR3B_STR.GREEN));
  ASSERT_EQ(view().GetShenShouBossList()->GetCount(), 2);
  for (int i : {1, 2}) {
    EXPECT_EQ(TextOf(Child(Boss(i), "text_update_time")), "已刷新");
    EXPECT_FALSE(Shows(Child(Boss(i), "img_click")));
  }
  // The level 2 boss and a QingLong level of 2: green, with the skill's name.
  EXPECT_EQ(RichOf(W(kLayout, "rich_skill_tips")), "2级 青龙之怒：攻击提升");
  EXPECT_EQ(RichColour(W(kLayout, "rich_skill_tips")), C3b2Str(COLOR3B.GREEN));
  view().OnShenShouBossListSelect(2);
  EXPECT_EQ(view().shenShouBossIndex, 2);
  EXPECT_EQ(RichColour(W(kLayout, "rich_skill_tips")), C3b2Str(COLOR3B.RED)) << "level 5 needs more than BaiHu's 4";
  // A null cond_colour skips the colour check, as area 3 has no enter condition. Area 2 needs
  // level 200 and is red, area 1 needs 60 and is green. Area 1 comes last, so that going back to
  // it is a real change.
  struct Case {
    int area;
    const char* rule;
    const char* cond_colour;
  } cases[] = {{2, "首领定时刷新", COLOR3B_STR.RED.data()}, {3, "首领击杀后刷新", nullptr}, {1, "首领定时刷新", COLOR3B_STR.GREEN.data()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    view().OnShenShouBossAreaListSelect(c.area);
    EXPECT_EQ(view().shenShouBossAreaIndex, c.area);
    // Boss 2 was selected before the loop, so the move to area 2 shows that the index is reset and
    // not carried over.
    EXPECT_EQ(view().shenShouBossIndex, 1) << "another area starts at its first boss";
    EXPECT_EQ(view().GetShenShouBossList()->GetSelectIndex(), 1);
    EXPECT_EQ(RichOf(W(kLayout, "rich_update_time")), c.rule);
    EXPECT_EQ(RichColour(W(kLayout, "rich_update_time")), Lower(COLOR3B_STR.GREEN));
    if (c.cond_colour) {
      EXPECT_EQ(RichColour(W(kLayout, "rich_enter_cond")), Lower(c.cond_colour));
    }
  }
  // Area 3's second boss has no bossIdCfg row: no skill tip and no rewards.
  view().OnShenShouBossAreaListSelect(3);
  view().OnShenShouBossListSelect(2);
  EXPECT_EQ(RichOf(W(kLayout, "rich_skill_tips")), "");
  EXPECT_EQ(view().GetShenShouBossRewardList()->GetCount(), 0);
  // Boss 321 has a row, so its two rewards come back after the empty list.
  view().OnShenShouBossListSelect(1);
  EXPECT_EQ(view().GetShenShouBossRewardList()->GetCount(), 2);
}

TEST_F(BeastTab, MarksFollowTheRefreshTimesAndTheFollowToggleSendsOneThenZero) {
  Open(boss_shenshou);
  SCShenShouBossInfo times;
  times.msgType = 2;
  // The outer list is by valley and the inner one by boss: in the first valley, boss 1 is due in
  // 600 s and boss 2 is up.
  times.refreshTimeList = {{TimeCtrl::GetServerMiniTime() + 600, 0}};
  Push(times);
  EXPECT_EQ(TextOf(Child(Boss(1), "text_update_time")), "未刷新");
  EXPECT_EQ(TextOf(Child(Boss(2), "text_update_time")), "已刷新");
  EXPECT_EQ(RichOf(W(kLayout, "rich_update_time")), "首领定时刷新") << "never a countdown";
  Node* toggle = Child(Boss(1), "img_nor");
  ASSERT_NE(toggle, nullptr);
  XUI::SimulateClick(toggle);
  EXPECT_TRUE(Shows(Child(Boss(1), "img_click")));
  XUI::SimulateClick(toggle);
  EXPECT_FALSE(Shows(Child(Boss(1), "img_click")));
  const auto follows = Sent(BossData::ShenShouBossOp::ReqSetRemind);
  ASSERT_EQ(follows.size(), 2u);
  // Following is sent by boss id, with 1 to follow and 0 to stop.
  EXPECT_EQ(follows[0].param1, 301);
  EXPECT_EQ(follows[0].param2, 1);
  EXPECT_EQ(follows[1].param2, 0);
  EXPECT_EQ(view().shenShouBossIndex, 1) << "the toggle swallows its touch";
  // The server's follow list redraws the mark; entries and the record.
  SCShenShouBossInfo remind;
  remind.msgType = 1;
  // A boss id with its follow flag; it concerns the boss that was not clicked, so the mark can
  // come only from this message.
  remind.remindBossList = {{302, 1}};
  Push(remind);
  EXPECT_TRUE(Shows(Child(Boss(2), "img_click")));
  SCShenShouBossInfo counts;
  counts.msgType = 5;
  counts.killCount = 7;
  counts.buyCount = 2;
  Push(counts);
  // The daily 5 plus 2 bought makes 7, and 7 kills leave 0.
  EXPECT_EQ(RichOf(W(kLayout, "rich_enter_num")), "剩余次数：0/7");
  EXPECT_EQ(RichColour(W(kLayout, "rich_enter_num")), Lower(COLOR3B_STR.RED));
  view().OnShenShouBossListSelect(2);
  XUI::SimulateClick(W(kLayout, "btn_goto"));
  XUI::SimulateClick(W(kLayout, "btn_record"));
  const auto enter = Sent(BossData::ShenShouBossOp::ReqEnterScene);
  ASSERT_EQ(enter.size(), 1u) << "no client check of the entries";
  // Entering is sent as the valley's and the boss's places, both from 1, while following uses the
  // boss id.
  EXPECT_EQ(enter[0].param1, 1);
  EXPECT_EQ(enter[0].param2, 2);
  EXPECT_EQ(Sent(BossData::ShenShouBossOp::ReqKillRecord).size(), 1u);
  view().Flush(boss_shenshou, "jump", ViewValue::Map({{"tab1", boss_shenshou}, {"tab2", 2}}));
  Step(kFrameSeconds);
  EXPECT_EQ(view().shenShouBossAreaIndex, 2);
}

// ------------------------------------------------------------------------------ result and tips

TEST_F(BeastTab, TheResultClosesAtItsTenthTickAndASecondResultShowsItsOwnRewardsFromTen) {
  ShenShouBossResultView& result = *ctrl_->shenShouBossResultView;
  EXPECT_EQ(result.count(), 0);
  SCShenShouBossInfo won;
  won.msgType = 4;
  // The first award entry, which holds two items.
  won.rewardIndex = {1};
  Push(won);
  ASSERT_TRUE(RunUntil([&] { return result.IsOpen() && result.GetWidget("btn_exit"); }, 5));
  ASSERT_NE(result.GetRewardList(), nullptr);
  EXPECT_EQ(result.GetRewardList()->GetCount(), 2);
  EXPECT_EQ(RichOf(result.GetWidget("rich_tips")), "");
  auto* exit = dynamic_cast<Button*>(result.GetWidget("btn_exit"));
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->getTitleText(), "确定(10)");
  // A click outside (on the modal backdrop) leaves it.
  ASSERT_NE(result.GetRealRootNode(), result.GetRootNode());
  XUI::SimulateClick(result.GetRealRootNode());
  Step(kFrameSeconds);
  EXPECT_TRUE(result.IsOpen());
  // Nine ticks take the count from 10 down to 1 with the window still open; the tenth closes it.
  for (int tick = 1; tick <= 9; ++tick) {
    Advance(1.0);
    EXPECT_TRUE(result.IsOpen()) << "tick " << tick;
    EXPECT_EQ(result.count(), ShenShouBossResultView::kCountFrom - tick) << "tick " << tick;
  }
  EXPECT_EQ(exit->getTitleText(), "确定(1)");
  Advance(1.0);
  EXPECT_FALSE(result.IsOpen());
  // 3 s later, on the kept layout: the new rewards from 10.
  Advance(3.0);
  SCShenShouBossInfo nothing;
  nothing.msgType = 4;
  // No index at all: the list kept from the first result has to be emptied and the no-reward text
  // shown.
  nothing.rewardIndex = {};
  Push(nothing);
  ASSERT_TRUE(RunUntil([&] { return result.IsOpen(); }, 5));
  EXPECT_EQ(result.count(), ShenShouBossResultView::kCountFrom);
  EXPECT_EQ(result.GetRewardList()->GetCount(), 0);
  EXPECT_EQ(RichOf(result.GetWidget("rich_tips")), "暂无奖励");
  Advance(1.0);
  EXPECT_TRUE(result.IsOpen()) << "a fresh count, not a spent one";
  XUI::SimulateClick(result.GetWidget("btn_exit"));
  Step(kFrameSeconds);
  EXPECT_FALSE(result.IsOpen());
  // Closing by the button comes long before the tenth tick, so the timer has to be stopped there,
  // or it would go on counting for a closed window.
  EXPECT_FALSE(result.HasTimer());
}

TEST_F(BeastTab, TheTipsActOnTheLatestAnnouncementAndASecondOneNamesItsOwnBoss) {
  ShenShouBossTipsView& tips = *ctrl_->shenShouBossTipsView;
  // Announces a boss by its id and by its place. The ids and places used below differ, so the
  // requests show which of them each button sends.
  auto announce = [&](int boss, int area, int index) {
    SCShenShouBossInfo m;
    m.msgType = 3;
    m.popupInfo.bossId = boss;
    m.popupInfo.sceneIdx = area;
    m.popupInfo.bossIdx = index;
    Push(m);
  };
  announce(kBoss20, 1, 2);
  ASSERT_TRUE(RunUntil([&] { return tips.IsOpen() && tips.GetWidget("rich_tips"); }, 5));
  EXPECT_EQ(RichOf(tips.GetWidget("rich_tips")), BossData::GetMonsterCfg(kBoss20)->name + "已刷新，是否前往挑战？");
  XUI::SimulateClick(tips.GetWidget("btn_watch"));
  const auto watch = Sent(BossData::ShenShouBossOp::ReqSetRemind);
  ASSERT_EQ(watch.size(), 1u);
  EXPECT_EQ(watch[0].param1, kBoss20);
  // Compared with the mark as shown after the click, so the test does not depend on whether it
  // started on or off.
  EXPECT_EQ(watch[0].param2, Shows(tips.GetWidget("img_check")) ? 1 : 0);
  // A newer announcement while open: the buttons act on it.
  announce(kBoss40, 3, 1);
  XUI::SimulateClick(tips.GetWidget("btn_goto"));
  Step(kFrameSeconds);
  EXPECT_FALSE(tips.IsOpen());
  auto enter = Sent(BossData::ShenShouBossOp::ReqEnterScene);
  ASSERT_EQ(enter.size(), 1u);
  // The place from the second announcement, valley 3 and boss 1, and not the 1 and 2 of the first.
  EXPECT_EQ(enter[0].param1, 3);
  EXPECT_EQ(enter[0].param2, 1);
  // Within the layout's keep time, a third boss (without a monster row) is named afresh.
  announce(99999, 2, 2);
  ASSERT_TRUE(RunUntil([&] { return tips.IsOpen(); }, 5));
  // Without a monster row the name is empty and the rest of the sentence stands alone; the earlier
  // boss's name must not remain in the kept layout.
  EXPECT_EQ(RichOf(tips.GetWidget("rich_tips")), "已刷新，是否前往挑战？");
  XUI::SimulateClick(tips.GetWidget("btn_goto"));
  // The sink still holds the first entry, so the new one is the second.
  enter = Sent(BossData::ShenShouBossOp::ReqEnterScene);
  ASSERT_EQ(enter.size(), 2u);
  EXPECT_EQ(enter[1].param1, 2);
}

TEST_F(BeastTab, TheTipsWithoutAnAnnouncementShowNoNameAndSendNothing) {
  ShenShouBossTipsView& tips = *ctrl_->shenShouBossTipsView;
  // Opened directly, so no message has given the window a boss. Both buttons then have nothing to
  // name and must stay silent.
  tips.Open();
  ASSERT_TRUE(RunUntil([&] { return tips.IsOpen() && tips.GetWidget("rich_tips"); }, 5));
  EXPECT_EQ(RichOf(tips.GetWidget("rich_tips")), "已刷新，是否前往挑战？");
  XUI::SimulateClick(tips.GetWidget("btn_watch"));
  XUI::SimulateClick(tips.GetWidget("btn_goto"));
  EXPECT_TRUE(net_.sink().Sent<CSShenShouBossReq>().empty());
}

}  // namespace
