// Guild help on the headless stage with the shipped guild help, boss and monster tables: the
// rule of the target head's call button, the call list built from a list message (standing calls
// by time, the own call, calls the role cannot help with their condition line, calls to a
// position), the list window with its contribution line and call button, going to help through a
// row's confirmation, the thanks, and the chat bar's mark through its hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/boss_tables.h"
#include "config/server/guild_tables.h"
#include "config/server/relive_tables.h"
#include "config/server/server_paths.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/guild_help/guild_help_confirm.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/guild_help/guild_help_view.h"
#include "game/guild_help/guild_thank_view.h"
#include "game/scene/main_role.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/guild_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/role_head_cell.h"
#include "runtime/ui/ui_services.h"

namespace {

// The same number serves as the role's entity id, the main role's object id and a caller id in
// lists. A call carrying it is therefore recognised as the role's own.
constexpr int64_t kMe = 7001;
constexpr int kWorldBossScene = 35;   // fire demon's scene, a teleport area from level 50
constexpr int kColdScene = 143;       // a world-boss scene whose area asks level 60 and official post 2
constexpr int kCarnivalScene = 129;
constexpr int kField = 1;
constexpr int kListedFb = 41;         // listed in CanAssistFb with the value 0

// Hosts the real BossCtrl and GuildHelpCtrl for a level-60 role. Tests feed server messages
// through the sink and then read the controller's list, the window's widgets or the requests sent
// back.
class GuildHelpTest : public ItemWindowHost {
 protected:
  GuildHelpTest() {
    RegisterGuildTables(registry());
    RegisterBossSceneTables(registry());
    RegisterBossTables(registry());
    RegisterReliveTables(registry());
    // Checks the four server tables by name first, so a table that did not load is reported here
    // and not only as odd results in later assertions.
    for (std::string_view m : {server_path::kGuildAssistConfig, server_path::kTeleportSceneConfig,
                               server_path::kNewWorldBossCfg, server_path::kStdMonster})
      EXPECT_TRUE(registry().Require(ServerModule(m)).is_loaded_mark()) << m;
    // The scene list and the scene tables, for the calls' scene names.
    RegisterConfigCoreModules(registry());
    RegisterSceneModules(registry());
    registry().Require("scripts/config/config_map");
    // The thanks test expects this name in the first row of the thank-you window, although its
    // message does not carry it.
    vo_.GetMainRoleVo().name = "本人";
    role().SetAttr(OBJ_ATTR::ENTITY_ID, kMe);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
    // The hooks are static and capture this fixture, so they are set before the controller exists
    // and cleared again in the destructor before the two counters go away.
    GuildHelpCtrl::hud.ShowHelpIconEffect = [this] { ++marks_; };
    GuildHelpCtrl::hud.HideHelpIconEffect = [this] { ++unmarks_; };
    boss_ = std::make_unique<BossCtrl>();
    ctrl_ = std::make_unique<GuildHelpCtrl>();
  }
  // Takes things down in reverse order: the help controller before the boss controller, then the
  // hooks. The table pointers are globals that outlive the fixture, so they are dropped last, once
  // both controllers are gone.
  ~GuildHelpTest() override {
    ctrl_.reset();
    boss_.reset();
    GuildHelpCtrl::hud = {};
    GuildAssistConfig.reset();
    TeleportSceneConfig.reset();
    NewWorldBossCfg.reset();
    StdMonster.reset();
  }
  // Level 62 and position 40, 52 are the same for all calls built here, and the row test expects
  // exactly these numbers in its texts. A boss of 0 makes a call to a position.
  static GuildHelpItem Call(int32_t id, const char* name, int32_t boss, int32_t scene, int64_t time) {
    return GuildHelpItem{id, name, 62, boss, scene, 40, 52, time};
  }
  // Type 0 is the full list, which replaces the earlier one: after four calls, a list of one
  // leaves one. The frames run before the caller checks anything.
  void List(std::vector<GuildHelpItem> calls, int64_t gx = 120) {
    SCGuildHelpInfo msg;
    msg.type = 0;
    msg.guild_gx_num = gx;
    msg.helpList = std::move(calls);
    sink().Inject(msg);
    RunFrames(2);
  }
  // Rows are built over several frames, so ten are run before a test looks for their parts.
  void OpenList() {
    ViewManager::Instance->Open(ViewName::GuildHelpView);
    RunFrames(10);
  }
  GuildHelpView& view() { return *ctrl_->GetView(); }
  const std::vector<GuildHelpCall>& calls() const { return ctrl_->GetHelpList(); }
  // Rows count from 1 while calls() counts from 0, so Row(1) shows calls()[0]. Gives null as long
  // as the window has no list.
  BaseRender* Row(int i) { return view().GetList() ? view().GetList()->GetItemAt(i) : nullptr; }
  static Node* Part(BaseRender* r, const char* name) {
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  static std::string LabelOf(BaseRender* r, const char* name) {
    auto* l = dynamic_cast<Label*>(Part(r, name));
    return l ? l->getString() : "<none>";
  }
  // False covers both a hidden part and one that the row does not have.
  static bool Shown(BaseRender* r, const char* name) {
    Node* n = Part(r, name);
    return n && n->isVisible();
  }
  // What a rich text shows, markup gone.
  static std::string Plain(const std::string& markup) {
    // Joins the texts of the parsed runs, so a piece of markup that was escaped survives as plain
    // characters while real markup disappears.
    std::string out;
    for (const RichRun& run : RichTextUtil::Parse(markup, kWhite3B)) out += run.text;
    return out;
  }
  static std::string H(const char* key) { return Language::Instance->TextAt({"GuildHelp", key}); }
  // Returns {opType, id} pairs and empties the sink, so each call reports just what was sent since
  // the last one. The op types seen in these tests are 1 to call for help, 2 to go and help, 3 to
  // acknowledge thanks.
  std::vector<std::pair<int, int>> HelpSent() {
    std::vector<std::pair<int, int>> out;
    for (const auto& m : sink().Sent<CSGuildHelpReq>()) out.emplace_back(m.opType, m.id);
    sink().ClearSent();
    return out;
  }
  // The scene owns the role; the returned pointer is for reading and for setting flags while
  // scene_ lives.
  MainRole* AddMainRole() {
    MainRoleVo vo;
    vo.role_id = vo.obj_id = kMe;
    vo.name = "本人";
    return static_cast<MainRole*>(scene_.AddObj(std::make_unique<MainRole>(vo)));
  }

  GameVoManager vo_;
  Scene scene_;
  std::unique_ptr<BossCtrl> boss_;
  std::unique_ptr<GuildHelpCtrl> ctrl_;
  // Count the calls of the show and hide hooks, so a test can tell a repeated mark from a single
  // one.
  int marks_ = 0, unmarks_ = 0;
};

TEST_F(GuildHelpTest, TheCallButtonRule) {
  struct Case {
    const char* what;
    int level, scene, fb, monster;
    bool shield, reflect, expect;
  };
  // The level gate comes first. World-boss and carnival maps then pass with no shield at all, and
  // a dungeon passes by being listed, even with the value 0. In a field either shield is enough,
  // except for monsters 631 and 633, which stay refused even when shielded.
  const Case cases[] = {
      {"below the opening level, even in a world-boss scene", 59, kWorldBossScene, 0, 2001, true, false, false},
      {"a field's shielded 631", 60, kField, 0, 631, true, false, false},
      {"a field's shielded 633", 60, kField, 0, 633, true, true, false},
      {"a field's shielded other monster", 60, kField, 0, 2001, true, false, true},
      {"a field's monster with a reflecting shield", 60, kField, 0, 2001, false, true, true},
      {"a field's unshielded monster", 60, kField, 0, 2001, false, false, false},
      {"a listed dungeon whose value is 0", 60, 600, kListedFb, 2001, false, false, true},
      {"an unlisted dungeon: shields do not count", 60, 600, 40, 2001, true, false, false},
      {"a world-boss scene, whatever the monster", 60, kWorldBossScene, 0, 631, false, false, true},
      {"the carnival's boss map", 60, kCarnivalScene, 0, 633, false, false, true},
  };
  // Every pass sets level, scene and target anew, so the order of the cases does not matter.
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    scene_.ChangeScene(c.scene, c.fb, "");
    SceneObjVo vo;
    vo.obj_id = 11;
    vo.monster_id = c.monster;
    vo.hu_dun = c.shield;
    vo.fan_shang_hu_dun = c.reflect;
    // The target lives on the stack for one pass; the rule is asked about it by pointer.
    SceneObj target(SceneObjType::Monster, vo);
    EXPECT_EQ(GuildHelpCtrl::IsShowGuildHelpBtn(c.monster, &target), c.expect) << c.what;
    EXPECT_EQ(GuildHelpCtrl::IsGuildHelpOpen(), c.level >= 60) << c.what;
  }
}

TEST_F(GuildHelpTest, TheListKeepsStandingCallsByTimeAndAnEmptyOneUnmarks) {
  // Times of 0 and -5 both mean that the call no longer stands; only a time above 0 keeps a call
  // in the list.
  List({Call(9001, "甲", 140, kWorldBossScene, 0), Call(9002, "乙", 0, kField, -5)});
  EXPECT_TRUE(calls().empty()) << "no call stands";
  EXPECT_EQ(unmarks_, 1);
  // The contribution is stored even when no call of the message is kept.
  EXPECT_EQ(ctrl_->GetData()->GetNowGuideValue(), 120);

  // The times 300, 100, 300, 200 come out as 100, 200, 300, 300. Two equal times guard against a
  // container keyed by time, which would drop one of them.
  List({Call(9003, "丙", 140, kWorldBossScene, 300), Call(9004, "丁", 0, kField, 100), Call(9005, "戊", 0, kField, 300),
        Call(static_cast<int32_t>(kMe), "本人", 0, kField, 200)});
  ASSERT_EQ(calls().size(), 4u) << "equal times both kept";
  EXPECT_EQ(calls()[0].name, "丁");
  EXPECT_EQ(calls()[1].name, "本人");
  EXPECT_TRUE(calls()[1].isSelf);
  EXPECT_EQ(unmarks_, 1) << "a list with calls leaves the mark";
  // The order of the two calls at 300 is not fixed by the test, so the boss call is found by its
  // name.
  const GuildHelpCall& boss = calls()[2].name == "丙" ? calls()[2] : calls()[3];
  EXPECT_EQ(boss.monsterName, "世界首领·炎魔");
  EXPECT_GT(boss.monsterLevel, 0);
  EXPECT_TRUE(boss.isCanHelp) << "level 60 meets the area's 50";
  ASSERT_TRUE(boss.areaInfo.has_value());
  EXPECT_EQ(boss.limitData.level, 50);

  // A boss without a monster row, a scene without a table and without an area.
  List({Call(9006, "己", 999999, 987654, 10)});
  ASSERT_EQ(calls().size(), 1u);
  // Unknown ids must give empty texts and level 0 instead of failing, and the call stays in the
  // list.
  EXPECT_EQ(calls()[0].monsterName, "");
  EXPECT_EQ(calls()[0].monsterLevel, 0);
  EXPECT_EQ(calls()[0].sceneName, "");
  EXPECT_TRUE(calls()[0].isCanHelp) << "no conditions";
  EXPECT_FALSE(calls()[0].areaInfo.has_value());

  // Notices mark the chat bar every time; other types do nothing.
  SCGuildHelpInfo notice;
  // Type 1 is the notice. Two of them give two marks, and neither they nor the unknown type 7
  // touch the list of one call.
  notice.type = 1;
  sink().Inject(notice);
  sink().Inject(notice);
  notice.type = 7;
  sink().Inject(notice);
  RunFrames(2);
  EXPECT_EQ(marks_, 2);
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(GuildHelpTest, TheConditionLineTakesTheFirstConditionSet) {
  struct Case {
    const char* what;
    BossCondition cond;
    int boss;
    std::string expect;
  };
  // Three of the conditions set two fields each, so the result shows which one wins: stars 30 with
  // VIP 3 must speak of the stars, a level cap of 80 with post 2 of the cap, VIP 3 with level 70
  // of the VIP.
  BossCondition star_vip, max_post, vip_only, day_only, level_only, none;
  star_vip.equipStar = 30;
  star_vip.vipLevel = 3;
  max_post.maxLevelLimit = 80;
  max_post.officialPostLv = 2;
  vip_only.vipLevel = 3;
  vip_only.level = 70;
  day_only.openServerDay = 5;
  level_only.level = 70;
  // The tail comes from the shipped text table, so only the coloured head is spelled out below. A
  // call with a boss names the boss in its tail; one with boss 0 names the scene.
  const std::string boss_tail = Language::Instance->Format("GuildHelp", "levelLimit", "boss", "炎魔");
  const std::string scene_tail = Language::Instance->Format("GuildHelp", "levelLimit", "场景", "青石原野");
  const Case cases[] = {
      {"equipment stars come first", star_vip, 140, "{wordcolor;1eff00;装备30星级}" + boss_tail},
      {"the level cap before the post", max_post, 140, "{wordcolor;1eff00;超过80级无法}" + boss_tail},
      {"VIP before the level", vip_only, 140, "{wordcolor;1eff00;贵族3级}" + boss_tail},
      {"the open-server day", day_only, 0, "{wordcolor;1eff00;开服5天}" + scene_tail},
      {"only a level", level_only, 0, "{wordcolor;1eff00;70级}" + scene_tail},
      {"nothing set: level 0", none, 140, "{wordcolor;1eff00;0级}" + boss_tail},
  };
  for (const Case& c : cases) {
    // ConditionText is static and needs no window or message, so a hand-filled call with just the
    // fields it reads is enough.
    GuildHelpCall call;
    call.bossId = c.boss;
    call.monsterName = "炎魔";
    call.sceneName = "青石原野";
    call.limitData = c.cond;
    EXPECT_EQ(GuildHelpListCell::ConditionText(call), c.expect) << c.what;
  }
}

TEST_F(GuildHelpTest, RowsShowTheirCallAndWhatTheRoleMayDo) {
  // The times 10, 20, 30, 40 fix the rows: 1 is a boss call that can be helped, 2 the own call, 3
  // the call in the barred area, 4 the call to a position.
  List({Call(9101, "甲", 140, kWorldBossScene, 10), Call(static_cast<int32_t>(kMe), "本人", 140, kWorldBossScene, 20),
        Call(9102, "乙", 150, kColdScene, 30), Call(9103, "丙", 0, kField, 40)},
       120);
  OpenList();
  ASSERT_TRUE(view().isHasInit());
  ASSERT_NE(view().GetList(), nullptr);
  ASSERT_EQ(view().GetList()->GetCount(), 4);
  auto* line = dynamic_cast<Label*>(view().GetWidget("lbl_guild_contribution"));
  ASSERT_NE(line, nullptr);
  // The limit is read from the loaded table, so the expectation follows a change of the shipped
  // number.
  EXPECT_EQ(line->getString(), Language::Instance->Format("GuildHelp", "guildContribution", 120, GuildAssistConfig->guildGxLimit));

  BaseRender* other = Row(1);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(LabelOf(other, "lbl_help_name"), "甲");
  EXPECT_EQ(LabelOf(other, "lbl_help_level"), Language::Instance->Format("GuildHelp", "tips1", 62));
  EXPECT_TRUE(Shown(other, "btn_help_go"));
  EXPECT_FALSE(Shown(other, "img_help_self"));
  EXPECT_FALSE(Shown(other, "img_help_lock"));
  EXPECT_FALSE(Shown(other, "rich_help_cond"));

  BaseRender* own = Row(2);
  EXPECT_TRUE(Shown(own, "img_help_self"));
  EXPECT_FALSE(Shown(own, "btn_help_go")) << "no help for the own call";

  // The role's level 60 satisfies this area's level, so the post alone bars it. The button then
  // gives way to the lock and the condition line.
  BaseRender* barred = Row(3);
  EXPECT_FALSE(Shown(barred, "btn_help_go")) << "the area asks an official post the role lacks";
  EXPECT_TRUE(Shown(barred, "img_help_lock"));
  EXPECT_TRUE(Shown(barred, "rich_help_cond"));

  BaseRender* position = Row(4);
  EXPECT_EQ(LabelOf(position, "lbl_help_title"), "帮会召集");
  std::string target;
  // A rich text holds its line in pieces, which are joined before comparing with the formatted
  // sentence.
  for (const RichElement& e : dynamic_cast<RichText*>(Part(position, "rich_help_target"))->getElements()) target += e.text;
  EXPECT_EQ(target, Language::Instance->Format("GuildHelp", "helpInfoState", "青石原野", 40, 52));
  ASSERT_NE(dynamic_cast<GuildHelpListCell*>(position)->GetHead(), nullptr);
  EXPECT_EQ(dynamic_cast<GuildHelpListCell*>(position)->GetHead()->name(), "丙") << "the default head with the row's name";

  // A new list redraws the open window at once.
  List({Call(9104, "丁", 0, kField, 5)}, 130);
  // Four rows shrink to one without reopening, and the label found earlier is still the one that
  // shows the new contribution.
  EXPECT_EQ(view().GetList()->GetCount(), 1);
  EXPECT_EQ(line->getString(), Language::Instance->Format("GuildHelp", "guildContribution", 130, GuildAssistConfig->guildGxLimit));
}

TEST_F(GuildHelpTest, GoingToHelpGoesThroughTheRowsConfirmation) {
  // The first caller's name contains link markup, to prove that a player's name cannot turn into a
  // link in the confirmation. The second has id 0, which leaves nobody to go to.
  List({Call(9101, "a{link;x}b", 140, kWorldBossScene, 10), Call(0, "无名", 140, kWorldBossScene, 20)});
  OpenList();
  auto* row = dynamic_cast<GuildHelpListCell*>(Row(1));
  ASSERT_NE(row, nullptr);
  // Drops whatever was sent while opening, so the later checks see only what the confirmation
  // sends.
  sink().ClearSent();
  dynamic_cast<Widget*>(Part(row, "btn_help_go"))->simulateClick();
  RunFrames(5);
  GuildHelpConfirm* confirm = row->GetConfirm();
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(confirm->IsOpen());
  EXPECT_EQ(Plain(confirm->GetLableString()), Language::Instance->Format("GuildHelp", "tips4", "a{link;x}b", "世界首领·炎魔"))
      << "the caller's markup shows as text";
  // Checked apart from the plain text, because a real link run could show the same characters and
  // still be clickable.
  for (const RichRun& run : RichTextUtil::Parse(confirm->GetLableString(), kWhite3B)) EXPECT_NE(run.kind, RichRun::Kind::Link);
  auto* ok = dynamic_cast<Button*>(confirm->GetWidget("btn_confirm_ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getTitleText(), "前往帮忙");
  ASSERT_NE(confirm->GetRewardCell(), nullptr);
  EXPECT_EQ(confirm->GetRewardCell()->GetCellItem().num, GuildAssistConfig->defaultAssisGx);
  EXPECT_TRUE(HelpSent().empty()) << "nothing before OK";
  confirm->OnClickOk();
  // Op type 2 carries the caller's id from the row, here 9101, and the OK closes the window as
  // well.
  EXPECT_EQ(HelpSent(), (std::vector<std::pair<int, int>>{{2, 9101}}));
  EXPECT_FALSE(confirm->IsOpen());

  // Empty texts leave the last; the common confirm word shows no caption.
  confirm->SetLableString("");
  confirm->SetOkString("");
  EXPECT_FALSE(confirm->GetLableString().empty());
  EXPECT_EQ(confirm->GetOkString(), "前往帮忙");
  confirm->SetOkString(Language::Instance->TextAt({"Common", "Confirm"}));
  EXPECT_EQ(ok->getTitleText(), "");

  // A call without its caller's id sends nothing.
  auto* nameless = dynamic_cast<GuildHelpListCell*>(Row(2));
  ASSERT_NE(nameless, nullptr);
  nameless->OnClickHelp();
  RunFrames(5);
  nameless->GetConfirm()->OnClickOk();
  EXPECT_TRUE(HelpSent().empty());
}

TEST_F(GuildHelpTest, TheCallButtonAsksFirstWhileHelpingAndTheRulesShow) {
  MainRole* me = AddMainRole();
  ASSERT_NE(me, nullptr);
  OpenList();
  sink().ClearSent();
  view().OnClickCallHelp();
  EXPECT_EQ(HelpSent(), (std::vector<std::pair<int, int>>{{1, 0}})) << "at once while not helping";
  // The flag on the scene's main role decides: unset, the click sends {1, 0} directly; set, it
  // opens the alert and sends nothing yet.
  me->guild_helping = true;
  view().OnClickCallHelp();
  RunFrames(5);
  Alert* alert = view().GetCallAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetLableString(), H("tips3"));
  EXPECT_TRUE(HelpSent().empty()) << "asks first";
  alert->Close();
  RunFrames(2);
  EXPECT_TRUE(HelpSent().empty()) << "cancelled: nothing";

  // Has to exist before the click, since the rule button hands its text and title to this service.
  DescTipService tips;
  view().OnClickRule();
  EXPECT_EQ(tips.GetContent(), H("TipsDesc"));
  EXPECT_EQ(tips.GetTitle(), H("TipsTitle"));
}

TEST_F(GuildHelpTest, ThanksOpenTheThankYouWindowWhoseOkAcknowledges) {
  SCGuildHelpInfo thanks;
  // Type 2 brings thanks. nValue 20 goes to the role's own row and oValue 35 to the first name of
  // thankInfo; the second name gets no row.
  thanks.type = 2;
  thanks.nValue = 20;
  thanks.oValue = 35;
  thanks.thankInfo = {"恩人", "旁人"};
  sink().Inject(thanks);
  RunFrames(10);
  GuildThankView* view = ctrl_->GetThankView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsOpen());
  ASSERT_EQ(view->GetData().size(), 2u);
  EXPECT_EQ(view->GetData()[0].name, "本人");
  EXPECT_EQ(view->GetData()[0].count, 20);
  EXPECT_EQ(view->GetData()[1].name, "恩人");
  EXPECT_EQ(view->GetData()[1].count, 35);
  auto* other_name = dynamic_cast<Label*>(view->GetWidget("lbl_thank_name_2"));
  ASSERT_NE(other_name, nullptr);
  EXPECT_EQ(other_name->getString(), "恩人");
  // Cells count from 0 while the label names count from 1, so cell 1 and lbl_thank_name_2 belong
  // to the same row.
  ASSERT_NE(view->GetCell(1), nullptr);
  EXPECT_EQ(view->GetCell(1)->GetCellItem().num, 35);
  sink().ClearSent();
  view->OnClickOk();
  EXPECT_EQ(HelpSent(), (std::vector<std::pair<int, int>>{{3, 0}}));
  EXPECT_FALSE(view->IsOpen());

  // The same message without names arrives after the window was closed: it reuses the existing
  // window, and the second row's name is emptied instead of keeping the old one.
  thanks.thankInfo.clear();
  sink().Inject(thanks);
  RunFrames(5);
  EXPECT_EQ(ctrl_->GetThankView(), view) << "made once";
  EXPECT_EQ(view->GetData()[1].name, "") << "an empty list of names";
}

}  // namespace
