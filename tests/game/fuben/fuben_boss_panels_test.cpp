// The boss-scene side panels on a headless stage: the world-boss ranking, the activity
// world-boss panel over its modes, the cross-server boss, demon-boss and totem panels, the
// divine-beast panel and the rebirth layer and temple panels.
#include "fuben_stage_host.h"

#include "config/server/fuben_activity_tables.h"
#include "config/server/cross_totem_table.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/fuben/fuben_view/common_award_rank_view.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/tips/display_item_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "runtime/models/move_cache.h"
#include "runtime/time_service.h"
#include "game/common/res_path.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {

using namespace fuben_stage;

// Walks the stage into boss scenes, injects rankings and refresh times, and reads the side panels'
// labels, buttons and sent requests. Refresh times are written relative to the server clock, which
// the fixture sets to this constant and which advancing the stage moves on, so a countdown can be
// watched until it ends. Walk orders do not move anything: a recorder takes the place of the
// auto-battle operator and notes them with the movement state found at that moment. The shared
// helpers read a row's widgets by name and give null or an empty text when something is absent.
// The fixture's tables, controllers and caches are shared by all the panel tests, and the activity
// world-boss tests extend it with a way to open one mode at a time.
constexpr double kServerNow = 1000000;
// The scene ids decide which panel opens, and they have to match the tables built in the fixture.
// The beast scene is also written as a plain 100 inside the JSON text there.
constexpr int kCrossScene = 378, kCrossOther = 379, kBeastScene = 100, kTotemScene = 190;
// The first layer is the lower one although its id is the higher number, so scene ids do not give
// the layer order.
constexpr int kLayer1 = 60, kLayer2 = 52;

// Notes the walk orders and the clear, with the hunt state each found set.
struct WalkRecorder : GuajiOperate {
  struct Walk {
    int scene, x, y, range;
    MoveEndType end;
    int64_t monster;
  };
  // The panels reach the operator through its static instance, so creating the recorder is enough
  // to redirect their orders, and destroying it must leave no dangling pointer.
  WalkRecorder() { Instance = this; }
  ~WalkRecorder() override { Instance = nullptr; }
  // The hunt is told apart from other types, because a test compares the exact order of steps.
  void SetGuajiType(GuajiType t) override { steps.push_back(t == GuajiType::Monster ? "hunt" : "type"); }
  void ClearAllOperate(bool) override { steps.push_back("clear"); }
  void MoveToPos(int scene_id, int x, int y, int range, int) override {
    steps.push_back("walk");
    // The movement state is copied at the time of the call. A caller that set the end type or the
    // monster after ordering the walk would leave the old values here, and the test would show it.
    walks.push_back({scene_id, x, y, range, MoveCache::end_type, MoveCache::param1});
  }
  // Neither a death delay nor a target is reported, so no monster state holds back or redirects an
  // order.
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
  std::vector<Walk> walks;
  std::vector<std::string> steps;
};

// Joins the pieces of a rich text without their colours. An absent node gives an empty string, as
// an undrawn one does.
std::string RichOf(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}
// Also gives an empty string for a node that is missing or no label, so a check against "" says
// just that no text shows there.
std::string LabelOf(Node* node) {
  auto* l = dynamic_cast<Label*>(node);
  return l ? l->getString() : std::string();
}
// Null counts as not shown, which lets it take the result of a row lookup directly.
bool Shown(Node* n) { return n && n->isVisible(); }
std::string Lang(const char* section, const char* key) { return Language::Instance->Text(section, key); }
// The language texts carry markup while the drawn text does not, so the expected side is parsed
// and stripped before it is compared with a drawn one.
std::string Plain(const std::string& markup) {
  std::string out;
  for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) out += r.text;
  return out;
}

// Installs a small table for each kind of boss, creates the two controllers the panels ask for
// their data, and puts the walk recorder in place. All of this is ready before a test enters a
// scene.
class BossPanels : public FubenStage {
 protected:
  BossPanels()
      : cross_(CrossBossConfig, CrossTable()),
        beasts_(GodBeastBossConfig, BeastTable()),
        rebirth_(ZhuanShengBossConfig, RebirthTable()),
        totem_(CrossTotemConfig, CrossTotemTable{0, 0, kTotemScene}),
        speed_(GuildSpeedCfg, GuildSpeedTable{{}, {{60}, {90}, {120}}}),
        treasure_(GuildTreasureCfg, GuildTreasureTable{10}) {
    // The guild and heaven-lords rows (the speed kill's second form stays without one).
    CommonLeftViewConfigTable panels = *CommonLeftViewConfig;
    // The first value is the description format that the panel fills from the record's params in
    // order, and the last two are the rules text and its title.
    auto row = [](const char* dec) { return CommonLeftViewRow{dec, {}, {}, {}, false, false, "规则", "标题"}; };
    std::map<int32_t, CommonLeftViewRow> rows;
    for (const auto& [k, v] : panels.ViewConfig) rows[k] = v;
    rows[ViewType::GuildSpeedInfo] = row("排名%d 击杀%d 时间%s");
    rows[ViewType::GuildTreasure1] = row("积分%d 宝箱%d 传送%s 阶段%d 采集%d/%d");
    rows[ViewType::GuildTreasure2] = row("积分%d 宝箱%d 传送%s 阶段%d 采集%d/%d");
    // A doubled percent sign prints one, so a share of 0 begins the line with "0%".
    rows[ViewType::GuildDefense] = row("进度：%d%% %d/%d 波%d 分%d 杀%d 时间%s");
    rows[ViewType::HeavenLord] = row("积分%d 时间%s");
    panels.ViewConfig = KeyedRows<int32_t, CommonLeftViewRow>(rows);
    CommonLeftViewConfig = std::make_shared<const CommonLeftViewConfigTable>(panels);
    NewWorldBossTable world;
    // The first scene has a kill reward and the second has a row with none, which gives the
    // preview test a row without rewards apart from a scene without a row.
    world.bossList = {WorldBossRow{140, kWorldBossA, {{0, 46001, 1}}, {}}, WorldBossRow{150, kWorldBossB, {}, {}}};
    NewWorldBossCfg = std::make_shared<const NewWorldBossTable>(world);
    TimeService::Instance->SyncServerTime(kServerNow);
    expedition_ = std::make_unique<CrossExpeditionCtrl>();
    rebirth_ctrl_ = std::make_unique<ReincarnationCtrl>();
    // Created just when the stage has none, so an existing instance is not replaced and is not
    // destroyed here either.
    if (!SystemHint::Instance) hint_ = std::make_unique<SystemHint>();
  }
  ~BossPanels() override {
    // Released in the reverse order of creation. The pointers make this order explicit, and it
    // runs before the members and the base stage go.
    hint_.reset();
    rebirth_ctrl_.reset();
    expedition_.reset();
    // Both caches are static and would carry a walk target or a hunted monster into the next test.
    MoveCache::Reset();
    GuajiCache::Reset();
  }

  static CrossBossTable CrossTable() {
    CrossBossTable t;
    // Three of the four bosses stand in the first scene and 220 in another, placed between them,
    // so a list that ignored the scene or the table order would be noticed.
    for (auto [id, scene, x, y] : {std::tuple{200, kCrossScene, 40, 52}, {210, kCrossScene, 66, 30}, {220, kCrossOther, 38, 44},
                                   {230, kCrossScene, 10, 12}}) {
      CrossBossRow r;
      r.bossId = id, r.sceneId = scene, r.pos = {x, y}, r.crossBossType = 1;
      t.BossList.push_back(r);
    }
    return t;
  }
  // The position in the scene's id list is the boss kind, counted from 1: kind 1 is 301 and kind 3
  // is 303. Just the first has something to show as a reward.
  static GodBeastBossTable BeastTable() {
    return GodBeastRows(R"({"sceneList": [{"sceneId": 100, "bossIds": [301, 302, 303]}],
      "bossIdCfg": {"301": {"findPos": [20, 30], "showAwards": [{"type": 0, "id": 46011, "count": 1}], "bossId": 301},
                    "302": {"findPos": [28, 36], "showAwards": [], "bossId": 302},
                    "303": {"findPos": [36, 40], "showAwards": [], "bossId": 303}}})");
  }
  static ZhuanShengBossTable RebirthTable() {
    ZhuanShengBossTable t;
    // Two bosses on the first layer and one on the second. The request for the next layer is
    // worked out from the last row of a layer, so the order of the rows counts here.
    for (auto [id, scene, x, y] : {std::tuple{501, kLayer1, 20, 24}, {502, kLayer1, 30, 30}, {505, kLayer2, 20, 24}}) {
      ZhuanShengBossRow r;
      r.bossId = id, r.sceneId = scene, r.bossPosX = x, r.bossPosY = y;
      t.bossList.push_back(r);
    }
    return t;
  }

  template <class V>
  void Loaded(V& panel, const char* widget) {
    // Being open does not mean being laid out, so the named widget is awaited too. The assertion
    // ends just this helper, and a test that goes on after it fails would meet null widgets.
    ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetWidget(widget) != nullptr; }, 5));
    RunFrames(3);
  }
  static BaseRender* Row(ListView* list, int i) { return list ? list->GetItemAt(i) : nullptr; }
  // Gives null at any missing step, be it the list, the row or the widget. Rows count from 1.
  static Node* RowW(ListView* list, int i, const char* name) {
    BaseRender* r = Row(list, i);
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  static void Tap(Node* n) {
    // The click area must be a widget; a plain node or null fails here with a message instead of
    // at the call.
    ASSERT_NE(dynamic_cast<Widget*>(n), nullptr);
    dynamic_cast<Widget*>(n)->simulateClick();
  }
  double ServerNow() const { return TimeService::Instance->GetServerMiniTime(); }

  ScopedTable<TableGlobal<CrossBossTable>, CrossBossTable> cross_;
  ScopedTable<TableGlobal<GodBeastBossTable>, GodBeastBossTable> beasts_;
  ScopedTable<TableGlobal<ZhuanShengBossTable>, ZhuanShengBossTable> rebirth_;
  ScopedTable<TableGlobal<CrossTotemTable>, CrossTotemTable> totem_;
  ScopedTable<TableGlobal<GuildSpeedTable>, GuildSpeedTable> speed_;
  ScopedTable<TableGlobal<GuildTreasureTable>, GuildTreasureTable> treasure_;
  std::unique_ptr<CrossExpeditionCtrl> expedition_;
  std::unique_ptr<ReincarnationCtrl> rebirth_ctrl_;
  std::unique_ptr<SystemHint> hint_;
  // Declared last, so it is destroyed first, while the stage and the controllers still exist.
  WalkRecorder walker_;
};

// ---------------------------------------------------------------- world boss

SCWorldBossInfo Ranking(std::vector<std::pair<std::string, int64_t>> rows, int64_t mine) {
  SCWorldBossInfo m;
  // This type marks the message as the ranking; the rows keep the order they are given in, and
  // nothing is sorted here.
  m.msgType = 4;
  m.myHurt = mine;
  for (auto& [name, hurt] : rows) m.rankList.push_back({name, hurt});
  return m;
}

TEST_F(BossPanels, TheWorldBossPanelDrawsTheLatestRankingWithOnlyTheLeaderMarked) {
  CommonBossLeftView& panel = *fuben_->common_boss_left_view;
  GoTo(kWorldBossA);
  Loaded(panel, "text_myhurt");
  EXPECT_EQ(LabelOf(panel.GetWidget("text_myhurt")), "0") << "before any ranking";
  EXPECT_EQ(panel.GetRankList()->GetCount(), 0);

  // Two rankings in one frame: one refresh, with the later record.
  sink().Inject(Ranking({{"甲", 900}, {"乙", 500}}, 1));
  // The leader's name is written like button markup. Drawn as rich text it would turn into a
  // button, so the check below that it appears letter for letter shows that a plain label is used.
  sink().Inject(Ranking({{"{btn;1;x}", 990}, {"乙", 600}, {"丙", 100}}, 100));
  RunFrames(4);
  ListView* list = panel.GetRankList();
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_EQ(LabelOf(panel.GetWidget("text_myhurt")), "100");
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_name")), "{btn;1;x}") << "a name is a plain label";
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_value")), "990");
  // The leader has the owner background and no dividing line, and the other rows have it the other
  // way round; the two marks are checked as a pair.
  EXPECT_TRUE(Shown(RowW(list, 1, "img_owner_bg")));
  EXPECT_FALSE(Shown(RowW(list, 1, "img9_line")));
  for (int i : {2, 3}) {
    EXPECT_FALSE(Shown(RowW(list, i, "img_owner_bg"))) << i;
    EXPECT_TRUE(Shown(RowW(list, i, "img9_line"))) << i;
  }

  sink().Inject(Ranking({{"丁", 7}}, 7));
  RunFrames(4);
  // The list shrinks from three rows to one, so rows of the longer ranking must not remain. The
  // one left is now the leader and takes the mark.
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_TRUE(Shown(RowW(list, 1, "img_owner_bg")));

  // Away and back within the release delay: the list drawn stays until the next ranking.
  GoTo(kHome);
  // Short enough that the closed panel is not released yet; the same list pointer below shows that
  // it was reused and not rebuilt.
  Advance(2);
  GoTo(kWorldBossB);
  RunFrames(3);
  EXPECT_EQ(panel.GetRankList(), list);
  EXPECT_EQ(list->GetCount(), 1);
}

TEST_F(BossPanels, TheWorldBossRewardPreviewIsTheScenesKillRewardsOrNothing) {
  CommonBossLeftView& panel = *fuben_->common_boss_left_view;
  GoTo(kWorldBossA);
  Loaded(panel, "btn_reward");
  Tap(panel.GetWidget("btn_reward"));
  RunFrames(2);
  ASSERT_EQ(tips_->GetDisplayItemView()->rewards().size(), 1u);
  EXPECT_EQ(tips_->GetDisplayItemView()->rewards()[0].id, 46001);
  GoTo(kWorldBossB);
  // Called directly instead of through the button, so the preview is tried in this scene without
  // waiting for the panel. The previous scene's reward must be replaced by an empty list and not
  // stay up.
  panel.ShowReward();
  RunFrames(2);
  EXPECT_TRUE(tips_->GetDisplayItemView()->rewards().empty()) << "a boss row without rewards";
  GoTo(kHome);
  panel.ShowReward();
  RunFrames(2);
  EXPECT_TRUE(tips_->GetDisplayItemView()->rewards().empty()) << "a scene without a world-boss row";
}

// ---------------------------------------------------------------- activity world boss

SCWorldBossHurtInfo Hurt(int remain, std::vector<MsgFubenRankRow> rows = {}, int my_index = 2, int64_t my_hurt = 777) {
  // The defaults give the player place 2 and 777 damage, a number that can be looked for in the
  // description without clashing with a row's value.
  SCWorldBossHurtInfo m;
  m.hurt_info = std::move(rows);
  m.myIndex = my_index;
  m.myHurt = my_hurt;
  m.remainTime = remain;
  return m;
}

// Adds short access to the activity world-boss panel, whose mode comes from the side-panel record.
// A type of 0 stands for the plain world-boss mode, which has no record.
class ActBoss : public BossPanels {
 protected:
  ActBossLeftView& panel() { return *fuben_->act_boss_left_view; }
  Node* W(const char* n) { return panel().GetWidget(n); }
  std::string Dec() { return RichOf(W("rich_dec")); }
  // The side-panel record of the mode, then a damage ranking that opens the panel.
  void Mode(int view_type, LooseList params, std::vector<MsgFubenRankRow> rows = {}) {
    // The record goes in before the ranking, because the ranking opens the panel and the panel
    // takes its mode from the record it finds then.
    if (view_type > 0) Open(view_type, std::move(params));
    sink().Inject(Hurt(60, std::move(rows)));
    Loaded(panel(), "rich_dec");
  }
  std::string ColumnImage(int i) {
    // Columns count from 1; any number other than 1 or 2 reads the third.
    auto* img = dynamic_cast<ImageView*>(W(i == 1 ? "fuben_1" : i == 2 ? "fuben_2" : "fuben_3"));
    return img ? img->getTexturePath() : std::string();
  }
};

TEST_F(ActBoss, EachModeDrawsItsColumnsListTitleAndButtons) {
  // The guild rankings each hold one row; the world boss's comes with the message that opens.
  sink().Inject(SCGuildSpeedRankInfo{{MsgFubenRankRow{1, "帮", 3, 0}}, 1, 3, 0});
  sink().Inject(SCGuildtreasureInfo{{MsgFubenRankRow{1, "帮", 3, 0}}, 1, 3, 0});
  // The guild rankings are stored ahead of time, each with one row, so a mode that reads the wrong
  // store or none would show another count.
  sink().Inject(SCGuildDefenseInfo{{MsgFubenRankRow{1, 30, 3, 26}}, 1, 3, 0});
  Step(kFrameSeconds);
  struct Case {
    int view_type;
    const char* col3;
    int height, rows;
    bool img_title, txt_title, rank, exit, heaven_buttons;
  };
  // The second treasure mode has no list at all, with height 0 and no rows although its ranking is
  // stored. The heaven-lords mode has three rows whatever the ranking holds, and swaps the two
  // ordinary buttons for its own pair.
  const Case cases[] = {
      {0, "fuben_3", 100, 1, false, true, true, true, false},
      {ViewType::GuildSpeedInfo, "fuben_3", 60, 1, true, false, true, true, false},
      {ViewType::GuildSpeedTwoInfo, "fuben_3", 60, 1, true, false, true, true, false},
      {ViewType::GuildTreasure1, "fuben_4", 60, 1, true, false, false, true, false},
      {ViewType::GuildTreasure2, "fuben_4", 0, 0, false, false, false, true, false},
      {ViewType::GuildDefense, "kill_num", 60, 1, true, false, false, true, false},
      {ViewType::HeavenLord, "title_4", 60, 3, true, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view_type);
    Mode(c.view_type, {1, 2, 3}, {MsgFubenRankRow{1, "帮", 3, 0}});
    EXPECT_EQ(panel().GetViewType(), c.view_type);
    EXPECT_EQ(panel().GetShowHeight(), c.height);
    EXPECT_EQ(panel().GetRankList()->GetCount(), c.rows);
    EXPECT_EQ(ColumnImage(3), ResPath::GetFButtonImg(c.col3));
    EXPECT_EQ(Shown(W("layout_img_title")), c.img_title);
    EXPECT_EQ(Shown(W("layout_txt_title")), c.txt_title);
    EXPECT_EQ(Shown(W("btn_rank")), c.rank);
    EXPECT_EQ(Shown(W("btn_exit")), c.exit);
    EXPECT_EQ(Shown(W("btn_exit_1")), c.heaven_buttons);
    EXPECT_EQ(Shown(W("btn_rank_1")), c.heaven_buttons);
    // Panel and record are both closed before the next case, so that the next mode starts from
    // nothing. The first case opened no record and has none to close.
    panel().CloseAndSetVisible();
    if (c.view_type > 0) Close(c.view_type);
  }
}

TEST_F(ActBoss, InTheActivitySceneTheRecordIsIgnoredAndTheTimeRunsOutToZero) {
  // A record of another mode is up on purpose: in the activity scene the scene decides, and the
  // mode below must be 0.
  Open(ViewType::GuildDefense, {1, 2});
  GoTo(ACT_WORLD_BOSS_SCENE_ID);
  sink().Inject(Hurt(2, {MsgFubenRankRow{1, "{btn;1;x}", 500, 0}}));
  Loaded(panel(), "rich_dec");
  EXPECT_EQ(panel().GetViewType(), 0);
  EXPECT_EQ(panel().GetShowHeight(), 100);
  EXPECT_NE(Dec().find("我的伤害：777"), std::string::npos) << Dec();
  EXPECT_EQ(LabelOf(RowW(panel().GetRankList(), 1, "txt_rank_2")), "{btn;1;x}");
  EXPECT_TRUE(panel().IsTimeTickRunning());
  // Three seconds are more than the two that remain. The tick must stop and the text rest at 0
  // without going below it.
  Advance(3);
  EXPECT_FALSE(panel().IsTimeTickRunning());
  EXPECT_NE(Dec().find("剩余时间：0"), std::string::npos) << Dec();

  // The leave button asks the server for the activity scene's exit.
  sink().ClearSent();
  Tap(W("btn_exit"));
  auto sent = sink().SentLast<CSComLeftViewOnClkBtn>();
  ASSERT_TRUE(sent);
  // The exit goes out as a click on button 1 of another view type, since this mode has no
  // side-panel record of its own to name.
  EXPECT_EQ(sent->viewType, ViewType::ShenWeiHuanJing);
  EXPECT_EQ(sent->btnIndex, 1);
  // The rules of the world-boss mode.
  panel().OnTips();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Lang("WorldBoss", "TipsTitle"));
}

TEST_F(ActBoss, RowsShowNoPassAndNoOneForTheirEmptyValues) {
  // The second value of a row is a time in seconds: 0 means no pass yet and is written as such,
  // while 75 becomes 01:15.
  sink().Inject(SCGuildDefenseInfo{{MsgFubenRankRow{1, 0, 5, 26}, MsgFubenRankRow{2, 75, 9, 26}}, 1, 10, 0});
  Step(kFrameSeconds);
  // The second param is the number of guards and divides the share. With 0 the division has to be
  // skipped, and the line starts with 0%. The last param, 40, comes back as the seconds of the
  // overlay.
  Mode(ViewType::GuildDefense, {3, 0, 1, 2, 3, 40});
  ListView* list = panel().GetRankList();
  EXPECT_EQ(LabelOf(RowW(list, 1, "txt_rank_2")), Lang("Fuben", "NoPass"));
  EXPECT_EQ(LabelOf(RowW(list, 2, "txt_rank_2")), "01:15");
  EXPECT_EQ(Dec().rfind("进度：0%", 0), 0u) << "no guard count: the share is 0; " << Dec();
  ASSERT_TRUE(panel().GetLastOverlay());
  EXPECT_EQ(panel().GetLastOverlay()->kind, 3);
  // The countdown runs on while the frames pass, so the seconds are compared with a tolerance of
  // one.
  EXPECT_NEAR(panel().GetLastOverlay()->seconds, 40, 1);
  EXPECT_FLOAT_EQ(*panel().GetLastOverlay()->y, static_cast<float>(screen_h() - 40));
  panel().CloseAndSetVisible();
  Close(ViewType::GuildDefense);

  // After the points come pairs of name and score for the leading places. The first name is empty
  // and reads as nobody, the second is drawn as it is, and the third place has no pair at all.
  Mode(ViewType::HeavenLord, {50, "", 10, "乙", 20});
  list = panel().GetRankList();
  EXPECT_EQ(LabelOf(RowW(list, 1, "txt_rank_2")), Lang("Fuben", "NoOne"));
  EXPECT_EQ(LabelOf(RowW(list, 2, "txt_rank_2")), "乙");
}

TEST_F(ActBoss, TheGuildOverlays) {
  // Every boss killed: the next-boss countdown is cleared.
  Mode(ViewType::GuildSpeedInfo, {1, 3, static_cast<int64_t>(ServerNow())});
  // All three bosses of the table are dead, so there is no next one. An overlay of kind 1 with 0
  // seconds is what clears a countdown that may still be showing.
  EXPECT_EQ(panel().GetLastOverlay()->kind, 1);
  EXPECT_EQ(panel().GetLastOverlay()->seconds, 0);
  // One boss killed: the second boss comes its time after the kill.
  Open(ViewType::GuildSpeedInfo, {1, 1, static_cast<int64_t>(ServerNow()) - 30});
  // The second boss is due 90 seconds after the kill by the table, and the kill was 30 seconds
  // ago, so 90 - 30 = 60 seconds remain.
  panel().OnFlushData();
  RunFrames(2);
  EXPECT_NEAR(panel().GetLastOverlay()->seconds, 60, 1);
  panel().CloseAndSetVisible();

  // The treasure transfer: started at stage 2, shown at stage 3 from its start.
  sink().Inject(SCGuildtreasureInfo{{}, 1, 5, 0});
  // The fourth param is the stage. Passing through stage 2 first matters, since the start time is
  // noted there and the later countdown is measured from it.
  Mode(ViewType::GuildTreasure1, {1, 2, 30, 2});
  Open(ViewType::GuildTreasure1, {1, 2, 30, 3});
  panel().OnFlushData();
  RunFrames(1);
  EXPECT_EQ(panel().GetLastOverlay()->kind, 1);
  EXPECT_NEAR(panel().GetLastOverlay()->seconds, 10, 1);
  Advance(3);
  // The table gives the transfer 10 seconds, and 3 have passed since the start, so about 7 remain.
  // A countdown begun again by a redraw would be back near 10.
  EXPECT_NEAR(panel().GetLastOverlay()->seconds, 7, 1) << "counted from the stage-2 start";
  EXPECT_NE(Dec().find(Lang("Fuben", "TreasureInfo")), std::string::npos) << Dec();
}

TEST_F(ActBoss, TheHeavenLordsCountdownOnlyReadsTheSharedRecord) {
  Mode(ViewType::HeavenLord, {50});
  EXPECT_NE(Dec().find("02:00"), std::string::npos) << Dec();
  // Repeated refreshes must not start further timers or take time off themselves. If each did, the
  // second that follows would cost more than one.
  for (int i = 0; i < 3; ++i) panel().OnFlushData();
  RunFrames(2);
  Advance(1);
  EXPECT_NE(Dec().find("01:59"), std::string::npos) << "one second counts one second: " << Dec();
  // The record is shared with the ordinary side panel, so the countdown has to keep its own
  // remaining time. The stored 120 is the 02:00 shown at the start.
  EXPECT_EQ(data().GetCommonLeftViewData()->remainTime, 120) << "the panel never writes the record";

  sink().ClearSent();
  panel().OnRank();
  RunFrames(2);
  auto lords = sink().Sent<CSTianYuLordsReq>();
  ASSERT_EQ(lords.size(), 1u);
  EXPECT_EQ(lords[0].n_type, 1);
  EXPECT_EQ(lords[0].n_parm_1, 1);
  EXPECT_TRUE(fuben_->common_award_rank_view->IsOpen());
  // The sent list is not cleared in between, so this request is the second entry. The parameter
  // tells the rankings apart: 1 for the first button and 2 for the guild's.
  panel().OnRankGuild();
  lords = sink().Sent<CSTianYuLordsReq>();
  ASSERT_EQ(lords.size(), 2u);
  EXPECT_EQ(lords[1].n_parm_1, 2);
  panel().OnTips();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Lang("TianYuLords", "LordsTitle"));
}

TEST_F(ActBoss, AModeWithoutARowHasAnEmptyDescriptionAndRules) {
  // The fixture leaves this mode without a table row. The panel still opens, and both the
  // description and the rules must come out empty without reading a row.
  Mode(ViewType::GuildSpeedTwoInfo, {2, 100, 5});
  EXPECT_EQ(Dec(), "") << "the stage's table has no row for the mode";
  panel().OnTips();
  EXPECT_EQ(DescTipService::Instance->GetContent(), "");
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "");
}

// ---------------------------------------------------------------- cross-server bosses

TEST_F(BossPanels, TheCrossBossListCountsOnTheServerTimeAndWalksOnlyToBossesThatAreUp) {
  CrossBossLeftView& panel = *fuben_->cross_boss_left_view;
  SCCrossBossInfo info;
  info.crossBossType = 1;
  // One boss is due exactly now, one a second later, and 230 has no entry. Due now counts as up,
  // and so does having no record.
  info.bossList = {{200, ServerNow()}, {210, ServerNow() + 1}};
  // The times arrive before the scene is entered, so the panel has to read them from the stored
  // data when it opens.
  sink().Inject(info);
  GoTo(kCrossScene);
  Loaded(panel, "btn_1");
  ListView* list = panel.GetBossList();
  ASSERT_EQ(list->GetCount(), 3) << "every boss of the scene, in table order";
  EXPECT_EQ(list->GetDataList()[2].AsObject<CrossBossRow>()->bossId, 230);
  EXPECT_EQ(RichOf(RowW(list, 1, "rich_refresh")), Plain(Lang("Fuben", "ClickGo"))) << "refresh at the server time: up";
  EXPECT_NE(RichOf(RowW(list, 2, "rich_refresh")), Plain(Lang("Fuben", "ClickGo"))) << "one second later: not up";
  EXPECT_EQ(RichOf(RowW(list, 3, "rich_refresh")), Plain(Lang("Fuben", "ClickGo"))) << "no record: up";
  // The press effect follows the same state as the text: a boss that is not up gives no feedback
  // and, as the tap below shows, no walk.
  EXPECT_TRUE(dynamic_cast<Widget*>(RowW(list, 1, "rich_refresh_touch"))->isPressedActionEnabled());
  EXPECT_FALSE(dynamic_cast<Widget*>(RowW(list, 2, "rich_refresh_touch"))->isPressedActionEnabled());
  Tap(RowW(list, 2, "rich_refresh_touch"));
  EXPECT_TRUE(walker_.walks.empty());
  Tap(RowW(list, 1, "rich_refresh_touch"));
  ASSERT_EQ(walker_.walks.size(), 1u);
  EXPECT_EQ(walker_.walks[0].scene, kCrossScene);
  EXPECT_EQ(walker_.walks[0].x, 40);
  EXPECT_EQ(walker_.walks[0].y, 52);
  // Target and position are those of the table row of boss 200, with a range of 1.
  EXPECT_EQ(walker_.walks[0].range, 1);
  // Goes past the one second that the second boss still needed. No message arrives, so the change
  // of text comes from the panel's own tick.
  Advance(1.5);
  EXPECT_EQ(RichOf(RowW(list, 2, "rich_refresh")), Plain(Lang("Fuben", "ClickGo"))) << "the tick redraws";

  sink().ClearSent();
  Tap(panel.GetWidget("btn_1"));
  EXPECT_EQ(sink().Sent<CSWorldBossBackReq>().size(), 1u);
  GoTo(kHome);
  // Called directly, since the scene change may have closed the panel. The count staying at 1
  // shows that the scene is checked before sending.
  panel.OnLeave();
  EXPECT_EQ(sink().Sent<CSWorldBossBackReq>().size(), 1u) << "outside a cross-server boss scene nothing goes";
}

MsgDemonBossLeftInfo DemonInfo() {
  MsgDemonBossLeftInfo info;
  info.personal.rank = 2;
  info.personal.myHurt = 12345;
  // Four rows, one more than the three places that have an image, so the switch to a number is
  // covered. Server, name, damage and stars all follow the row number.
  for (int i = 1; i <= 4; ++i) info.personal.list.push_back({i, "玩家" + std::to_string(i), 1000 * i, i});
  info.server.rank = 1;
  info.server.myStar = 9;
  info.server.list = {{3, 9}, {5, 4}};
  return info;
}

TEST_F(BossPanels, TheDemonBossPanelShowsThePersonalRankingFirstThenTheServers) {
  ScopedTable demon(DemonBossConfig, DemonBossTable{{{kKillBoss}}});
  CrossKillBossLeftView& panel = *fuben_->crossKillBossLeftView;
  GoTo(kKillBoss);
  Loaded(panel, "rich_rank");
  // The scene opens the panel before the server has answered, so its first flush has to cope with
  // missing data.
  EXPECT_EQ(RichOf(panel.GetWidget("rich_rank")), "") << "a flush before any data draws nothing";
  sink().Inject(SCDemonBossHandleResp{5, DemonInfo()});
  RunFrames(4);
  ListView* list = panel.GetRankList();
  ASSERT_EQ(list->GetCount(), 4);
  // The personal row puts the server number in front of the name and a plus sign before the stars;
  // the server ranking has neither.
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_name")), "S.1 玩家1");
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_star_num")), "+1");
  EXPECT_FLOAT_EQ(RowW(list, 1, "img_owner_bg")->getPositionX(), 201);
  EXPECT_FLOAT_EQ(RowW(list, 1, "text_star_num")->getPositionX(), 212);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(Shown(RowW(list, i, "img_rank"))) << i;
    EXPECT_FALSE(Shown(RowW(list, i, "text_rank"))) << i;
  }
  EXPECT_FALSE(Shown(RowW(list, 4, "img_rank")));
  EXPECT_EQ(LabelOf(RowW(list, 4, "text_rank")), "4");
  EXPECT_NE(RichOf(panel.GetWidget("rich_rank")).find('2'), std::string::npos);
  EXPECT_NE(RichOf(panel.GetWidget("rich_hurt")).find("12345"), std::string::npos);

  panel.GetTabbar()->SelectIndex(2);
  RunFrames(3);
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_name")), "s3");
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_value")), "");
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_star_num")), "9");
  // Mark and stars both stand 40 to the left of their places in the personal tab: 201 becomes 161
  // and 212 becomes 172. The rows are reused by both tabs, so the positions must be set on each
  // change.
  EXPECT_FLOAT_EQ(RowW(list, 1, "img_owner_bg")->getPositionX(), 161);
  EXPECT_FLOAT_EQ(RowW(list, 1, "text_star_num")->getPositionX(), 172);
  EXPECT_NE(RichOf(panel.GetWidget("rich_hurt")).find('9'), std::string::npos);
}

TEST_F(BossPanels, TheTotemPanelShowsTheServerRankingFirstAndMyRankingWhenUnranked) {
  CrossTotemLeftView& panel = *fuben_->crossTotemLeftView;
  GoTo(kTotemScene);
  Loaded(panel, "rich_rank");
  EXPECT_EQ(LabelOf(panel.GetWidget("text_2")), Language::Instance->TextAt({"Fuben", "CrossTotemTitle", 1, 1}))
      << "the column titles come before any data";
  EXPECT_EQ(RichOf(panel.GetWidget("rich_rank")), "");
  SCCrossTotemInfo end;
  end.msgType = 1;
  // A little over a minute ahead, so that the countdown is still running when its text is
  // compared.
  end.actEndStamp = static_cast<int64_t>(ServerNow()) + 65;
  sink().Inject(end);
  SCCrossTotemInfo ranks;
  ranks.msgType = 2;
  // A leading 0 means that the server is not ranked, and the line then falls back to the general
  // ranking text. The personal ranking below carries place 7 and shows it.
  ranks.serverRankInfo = {0, {{3, 500}, {4, 300}}};
  ranks.personalRankInfo = {7, {{3, "玩家", 90}}};
  sink().Inject(ranks);
  RunFrames(4);
  ListView* list = panel.GetRankList();
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_name")), "s3");
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_value")), "500");
  EXPECT_NE(RichOf(panel.GetWidget("rich_rank")).find(Lang("RankingList", "MyRanking")), std::string::npos);
  // Just a change of text is checked and not its wording, because the exact second depends on how
  // many frames have run.
  const std::string before = RichOf(panel.GetWidget("rich_hurt"));
  Advance(1);
  EXPECT_NE(RichOf(panel.GetWidget("rich_hurt")), before) << "the end countdown ticks";

  panel.SelectTab(2);
  RunFrames(3);
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(LabelOf(RowW(list, 1, "text_name")), "S.3 玩家");
  EXPECT_NE(RichOf(panel.GetWidget("rich_rank")).find('7'), std::string::npos);
  // The title goes by tab and column, and this one must have changed with the tab, as the one read
  // at the start was for tab 1.
  EXPECT_EQ(LabelOf(panel.GetWidget("text_3")), Language::Instance->TextAt({"Fuben", "CrossTotemTitle", 2, 2}));
}

// ---------------------------------------------------------------- divine beast

TEST_F(BossPanels, TheDivineBeastPanelAsksForItsRankingThenTheBossDataAndFollowsAttacks) {
  ScopedTable beasts(GodBeastBossConfig, BeastTable());
  ShenShouBossLeftView& panel = *fuben_->shen_shou_boss_left_view;
  sink().ClearSent();
  GoTo(kBeastScene);
  Loaded(panel, "rich_refresh");
  auto sent = sink().Sent<CSShenShouBossReq>();
  // Two requests at least, and the order of the first two counts: the ranking of kind 1 and then
  // the boss data. Further ones may follow from the frames that have run.
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0].opType, 4);
  EXPECT_EQ(sent[0].param1, 1);
  EXPECT_EQ(sent[1].opType, 2);
  EXPECT_EQ(sent[1].param1, 0);
  EXPECT_EQ(LabelOf(panel.GetWidget("text_myhurt")), "0");

  sink().ClearSent();
  // The event is handled at once, so the tab can be read without a frame. Boss 303 is third in the
  // scene's list, so tab 3 is selected and its ranking is requested.
  GlobalEventSystem::Fire(OtherEventType::ATTACK_OBJ_MONSTER_ID, 303);
  EXPECT_EQ(panel.GetTabIndex(), 3);
  ASSERT_EQ(sink().Sent<CSShenShouBossReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSShenShouBossReq>()[0].param1, 3);
  GlobalEventSystem::Fire(OtherEventType::ATTACK_OBJ_MONSTER_ID, 999);
  EXPECT_EQ(panel.GetTabIndex(), 1) << "a monster of no area selects tab 1";

  // The ranking reply: the owner mark on the first row only.
  SCShenShouBossInfo rank;
  // Type 6 carries the ranking and type 2, further down, the refresh times; the same message
  // structure serves both.
  rank.msgType = 6;
  rank.myHurt = 50;
  rank.rankList = {{"甲", 900}, {"乙", 50}};
  sink().Inject(rank);
  RunFrames(4);
  ListView* list = panel.GetRankList();
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_TRUE(Shown(RowW(list, 1, "img_owner_bg")));
  EXPECT_FALSE(Shown(RowW(list, 2, "img_owner_bg")));
  EXPECT_EQ(LabelOf(panel.GetWidget("text_myhurt")), "50");

  // The boss of kind 1 waits two seconds; kind 2 has no record.
  SCShenShouBossInfo times;
  times.msgType = 2;
  // The list is read by boss kind and holds one entry, so kind 1 waits while kind 2 has no time at
  // all.
  times.refreshTimeList = {{ServerNow() + 2}};
  sink().Inject(times);
  RunFrames(2);
  panel.UpdateRefreshLine();
  // While the boss is away the line shows its time and both buttons are hidden; once it is back
  // the line is empty and both show. The two states never overlap in these checks.
  EXPECT_FALSE(Shown(panel.GetWidget("btn_go")));
  EXPECT_FALSE(Shown(panel.GetWidget("btn_reward")));
  EXPECT_NE(RichOf(panel.GetWidget("rich_refresh")), "");
  Advance(3);
  EXPECT_TRUE(Shown(panel.GetWidget("btn_go")));
  EXPECT_TRUE(Shown(panel.GetWidget("btn_reward")));
  EXPECT_EQ(RichOf(panel.GetWidget("rich_refresh")), "");
  // The tab is changed directly, and the refresh line is then asked for at once instead of waiting
  // for the next tick.
  panel.OnTabChange(2);
  panel.UpdateRefreshLine();
  EXPECT_TRUE(Shown(panel.GetWidget("btn_go"))) << "no refresh record: both at once";
}

TEST_F(BossPanels, TheDivineBeastGoClearsBeforeTheHuntAndSetsTheEndBeforeTheWalk) {
  ScopedTable beasts(GodBeastBossConfig, BeastTable());
  ShenShouBossLeftView& panel = *fuben_->shen_shou_boss_left_view;
  GoTo(kBeastScene);
  Loaded(panel, "btn_go");
  // A leftover task id, as an earlier quest walk would leave it. The new order must reset it to 0.
  MoveCache::task_id = 9;
  panel.OnGo();
  // Clearing has to come first, since it would otherwise undo the hunt just set. The walk comes
  // last, when hunt and end state are in place.
  EXPECT_EQ(walker_.steps, (std::vector<std::string>{"clear", "hunt", "walk"}));
  ASSERT_EQ(walker_.walks.size(), 1u);
  // These values were copied when the walk was ordered, so they prove that the end type and the
  // monster were set before it and not after.
  EXPECT_EQ(walker_.walks[0].end, MoveEndType::FightByMonsterId);
  EXPECT_EQ(walker_.walks[0].monster, 301);
  EXPECT_EQ(walker_.walks[0].x, 20);
  EXPECT_EQ(walker_.walks[0].y, 30);
  EXPECT_EQ(MoveCache::task_id, 0);
  EXPECT_EQ(GuajiCache::monster_id, 301);
  panel.OnReward();
  RunFrames(2);
  ASSERT_EQ(tips_->GetDisplayItemView()->rewards().size(), 1u);

  // A scene without a boss of the chosen kind: nothing to walk to, nothing to show.
  GoTo(kHome);
  // The earlier steps are removed, so an empty list afterwards means that not even the clearing
  // was done: the boss is looked up before anything is touched.
  walker_.steps.clear();
  panel.OnGo();
  EXPECT_TRUE(walker_.steps.empty());
}

// ---------------------------------------------------------------- rebirth

TEST_F(BossPanels, TheRebirthLayerWalksToBossesThatAreUpAndEntersTheNextLayer) {
  ZhuanShengLeftView& panel = *fuben_->zhuan_sheng_left_view;
  SCZhuanShengBossInfo info;
  info.kind = 2;
  // The first boss is due now and counts as up; the second has 90 seconds left.
  info.boss_info = {{501, ServerNow()}, {502, ServerNow() + 90}};
  sink().Inject(info);
  GoTo(kLayer1);
  Loaded(panel, "btn_zs_left_1");
  ListView* list = panel.GetBossList();
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(RichOf(RowW(list, 1, "rich_zs_left_refresh")), Plain(Lang("Fuben", "ClickGo")));
  const std::string waiting = RichOf(RowW(list, 2, "rich_zs_left_refresh"));
  // The text is compared up to the minutes, since the seconds depend on the frames that have
  // passed: 90 seconds read as 00:01:30 or a little less.
  EXPECT_NE(waiting.find("00:01:"), std::string::npos) << waiting;
  Tap(RowW(list, 2, "rich_zs_left_refresh_touch"));
  EXPECT_TRUE(walker_.walks.empty()) << "a boss still respawning";
  Tap(RowW(list, 1, "rich_zs_left_refresh_touch"));
  ASSERT_EQ(walker_.walks.size(), 1u);
  EXPECT_EQ(walker_.walks[0].x, 20);
  EXPECT_EQ(walker_.walks[0].y, 24);
  Advance(1);
  EXPECT_NE(RichOf(RowW(list, 2, "rich_zs_left_refresh")), waiting) << "the countdown ticks";

  sink().ClearSent();
  Tap(panel.GetWidget("btn_zs_left_1"));
  auto enter = sink().SentLast<CSZhuanShengBossReq>();
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->opType, 1);
  // The layer's last boss is the second row of the table, so the value sent is 2 + 4 = 6.
  EXPECT_EQ(enter->param1, 2 + 4) << "the last row of the layer, plus 4";

  GoTo(kLayer2);
  RunFrames(3);
  sink().ClearSent();
  panel.OnNextLayer();
  // The sent list was cleared after entering the scene, so nothing found here means that the call
  // itself sent nothing. The player gets a hint instead.
  EXPECT_FALSE(sink().SentLast<CSZhuanShengBossReq>()) << "the top layer sends nothing";
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, Lang("Fuben", "MaxLevelFuben"));
}

TEST_F(BossPanels, ATempleRowTurnsFromTheRedCountdownToTheGreenNotice) {
  // The list is put straight into the rebirth data, as no scene opens this panel in the test. The
  // first boss has two seconds left, and a time of 0 is long past.
  rebirth_ctrl_->data->SetZSBossList({{501, ServerNow() + 2}, {502, 0}});
  ZhuanShengTempleLeftView temple;
  temple.Open();
  ASSERT_TRUE(RunUntil([&] { return temple.GetBossList() != nullptr; }, 5));
  RunFrames(3);
  ListView* list = temple.GetBossList();
  ASSERT_EQ(list->GetCount(), 2);
  auto* state = dynamic_cast<Label*>(RowW(list, 1, "text_state"));
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->getTextColor(), (Color4B{0xFF, 0, 0, 255}));
  // Compared just as far as the tens of seconds, because a frame may already have taken the two
  // seconds down to one.
  EXPECT_EQ(state->getString().rfind("00:00:0", 0), 0u) << state->getString();
  EXPECT_FALSE(Shown(temple.GetWidget("btn_zs_left_1")));
  EXPECT_FALSE(Shown(temple.GetWidget("btn_zs_left_2")));
  // Half a second beyond the due time leaves room for the tick that redraws the row. The label
  // pointer from before is still used, so the row is updated in place.
  Advance(2.5);
  EXPECT_EQ(state->getString(), Lang("Reincarnation", "BossTip1"));
  EXPECT_EQ(state->getTextColor(), (Color4B{0, 0xFF, 0, 255}));
  // Without a scene table the walk to the tier's NPC does nothing.
  Tap(RowW(list, 1, "text_name_touch"));
  EXPECT_TRUE(walker_.walks.empty());
}

}  // namespace
