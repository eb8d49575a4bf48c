// The fighting companion: the model over the shipped tables and small fixtures, the controller's
// handlers, requests, reminders, reactions and furnace timer over a message sink with recording
// windows under Mars and MainUi, the wire form of its messages, and the outside pieces it asks:
// the cross-server rest, the reminder re-check, the role attribute tip and the chat bar's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../mainui/mainui_host.h"
#include "base/fields_json.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/common/ui_layout_modules.h"
#include "config/server/companion_tables.h"
#include "config/server/server_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/common_func.h"
#include "game/common_npc_panel/common_shop_recycle_data.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/guide/fun_open.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_data.h"
#include "game/role/role_pro_tips_view.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/mars_msg.h"
#include "runtime/net/frame.h"
#include "runtime/net/msg_codec.h"
#include "game/mainui/mainui_skill_item.h"
#include "runtime/time_service.h"
#include "runtime/timer_quest.h"
#include "support/test_paths.h"

namespace {

// The model ids of the first and second companion. They differ from the companions' numbers 1 and
// 2: a MARSID condition and a monster in the scene carry these ids, the state messages the small
// numbers.
constexpr int kFirstMars = 6801, kSecondMars = 6802;

// A window without layout that records each flush as it is asked ("tab:key"), in order.
class FlushLog : public XuiBaseView {
 public:
  // There is no layout to wait for, so loading is set to run at once.
  explicit FlushLog(std::string name) : XuiBaseView(std::move(name)) { is_async_load = false; }
  // DeleteMe runs here and not in a base destructor, while the object is still a FlushLog and its
  // overrides are in force.
  ~FlushLog() override { DeleteMe(); }
  void Flush(int index, const std::string& key, const ViewValue& value) override {
    // The request is noted before the base class handles it, so flushes asked of a closed window
    // are recorded too. Several tests depend on that, since the window is not open when they
    // inject their messages.
    asked.push_back(std::to_string(index) + ":" + key);
    XuiBaseView::Flush(index, key, value);
  }
  // Taking the log also empties it, so a check sees only the flushes since the last Take. A test
  // that has caused flushes by its own set-up calls this once to drop them.
  std::vector<std::string> Take() { return std::exchange(asked, {}); }
  std::vector<std::string> asked;
};

// The fixture runs the real controller and model on shipped tables, with the two windows the
// controller flushes replaced by recorders. Messages go in through the sink, and the tests read
// the requests sent, the flush order and the reminder counts.
class MarsTest : public MainuiHost {
 protected:
  MarsTest() : registry_(std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()))) {
    RegisterServerTables(*registry_);
    RegisterUiLayoutModules(*registry_);
    config_ = std::make_unique<ConfigManager>();
    for (std::string_view p : kCompanionModules) registry_->Require(ServerModule(p));
    ConnectSink();
    items_ = std::make_unique<ItemData>();
    equips_ = std::make_unique<EquipData>();
    cross_ = std::make_unique<CrossKingBattleCtrl>();
    sand_ = std::make_unique<SandCitySupplyCtrl>();
    fun_open_ = std::make_unique<FunOpen>();
    BuildHud();
    mars_ = std::make_unique<MarsCtrl>();
    tips_ = std::make_unique<RoleProTipsView>();
    // The names must be free before the recorders take them over. The HUD built above stays alive
    // under view(), so the skill bar can still be checked, while flushes sent to the MainUi name
    // reach the recorder.
    ViewManager::Instance->UnRegisterView(ViewName::MainUi);
    hud_ = std::make_unique<FlushLog>(ViewName::MainUi);
    ViewManager::Instance->UnRegisterView(ViewName::Mars);
    win_ = std::make_unique<FlushLog>(ViewName::Mars);
    // Level 60 is the value the condition tests are built on: a need of 60 holds and a need of 61
    // fails.
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    Open(true);
  }
  ~MarsTest() override {
    // The controller goes first, while the windows, models and other controllers it uses still
    // exist. The table pointers at the end are globals, and some tests replace them, so they are
    // emptied for the next test.
    mars_.reset();
    tips_.reset();
    win_.reset();
    hud_.reset();
    fun_open_.reset();
    config_.reset();
    sand_.reset();
    cross_.reset();
    equips_.reset();
    items_.reset();
    PetConfig.reset();
    PetExerciseBodyConfig.reset();
    PetSkillConfig.reset();
    HolyBeastSysConfig.reset();
    DivineForceCfg.reset();
    WarriorSpiritConfig.reset();
  }
  MarsData& model() { return *mars_->GetData(); }
  // The companion's icon bit.
  void Open(bool on) {
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, on ? 2 : 0);
  }
  void List(std::vector<MarsInfo> list, int login_day = 0) { Inject(SCMarsList{login_day, std::move(list)}); }
  // An absent level leaves the field out of the message, which is not the same as level 0. The
  // second argument marks the message as the answer to a level-up, which decides whether an effect
  // is played.
  void Refine(std::optional<int> level, int up = 0) {
    SCMarsLllusionOpInfo m;
    m.mars_level = level;
    m.isUpLevel = up;
    Inject(m);
  }
  // This counts anew at the moment of the call. A test that wants to know whether the controller
  // recounted by itself reads the stored count with reminds().GetRemind instead.
  int Remind(const char* name) { return reminds().DoRemind(name); }
  MainuiSkillBar& bar() { return *view().GetSkillbar(); }

  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<EquipData> equips_;
  std::unique_ptr<CrossKingBattleCtrl> cross_;
  std::unique_ptr<SandCitySupplyCtrl> sand_;
  std::unique_ptr<FunOpen> fun_open_;
  std::unique_ptr<MarsCtrl> mars_;
  std::unique_ptr<RoleProTipsView> tips_;
  std::unique_ptr<FlushLog> hud_, win_;
};

// A frame of that type around a body written by hand.
std::string RawFrame(uint16_t type, const std::string& body) {
  // The header carries the type and the length of the body, so a test can send a body the encoder
  // would not write, such as one with missing or mistyped fields.
  std::string frame;
  netframe::AppendHeader(frame, type, static_cast<uint32_t>(body.size()));
  return frame + body;
}

// A sent frame as "Name{fields}" when it is one of the classes listed.
template <class... T>
std::string Dump(const MessageSink::SentFrame& f) {
  // The lambda is run for each listed class, and only the one whose type matches decodes the body.
  // A frame of a class not listed, or one that does not decode, gives an empty text and so fails
  // the comparison.
  std::string out;
  auto one = [&](auto tag) {
    using M = typename decltype(tag)::type;
    if (f.type != M::kMsgType) return;
    M m;
    std::string reason;
    if (netcodec::DecodeBody(f.body, m, reason)) out = std::string(M::kMsgName) + refl::ToJson(m).dump();
  };
  (one(std::type_identity<T>{}), ...);
  return out;
}

// These are the flushes the HUD gets after a companion list or update, in this order.
const std::vector<std::string> kHudKeys = {"0:flushCombSkill", "0:update_mar_icon", "0:icon_pos"};

// ---------------------------------------------------------------------------------- model

TEST_F(MarsTest, LoginDayIsZeroUntilTheListBringsItsCount) {
  EXPECT_EQ(model().GetLoginDay(), 0);
  List({}, 5);
  EXPECT_EQ(model().GetLoginDay(), 5);
}

// A missing flag or 0 means that one condition is enough, 1 that all must hold, and another flag
// never holds. An empty list therefore passes under AND and fails under OR. A missing list, or a
// MARSID naming a companion not yet activated, also keeps the companion out of the shown list.
TEST_F(MarsTest, ActivationConditionsByFlagAndKind) {
  // Row 1 of each case is the companion under test; row 2 the one a MARSID names.
  struct Case {
    const char* what;
    std::optional<std::vector<PetCondRow>> cond;
    std::optional<int32_t> flag;
    int second_state;
    bool can, shown;
  } cases[] = {
      {"OR, one holds", std::vector<PetCondRow>{{3, 60}, {1, 9}}, std::nullopt, 0, true, true},
      {"OR, none holds", std::vector<PetCondRow>{{3, 61}, {1, 9}}, 0, 0, false, true},
      {"AND, one fails", std::vector<PetCondRow>{{3, 60}, {1, 9}}, 1, 0, false, true},
      {"AND, all hold", std::vector<PetCondRow>{{3, 60}, {0, 2}}, 1, 0, true, true},
      {"AND, empty", std::vector<PetCondRow>{}, 1, 0, true, true},
      {"OR, empty", std::vector<PetCondRow>{}, 0, 0, false, true},
      {"unknown flag", std::vector<PetCondRow>{{3, 1}}, 7, 0, false, true},
      {"no cond", std::nullopt, std::nullopt, 0, false, false},
      {"MARSID of a NONE", std::vector<PetCondRow>{{4, kSecondMars}}, std::nullopt, 0, false, false},
      {"MARSID of a FIGHT", std::vector<PetCondRow>{{4, kSecondMars}}, std::nullopt, 1, true, true},
      {"MARSID of a REST", std::vector<PetCondRow>{{4, kSecondMars}}, std::nullopt, 2, true, true},
  };
  for (const Case& c : cases) {
    PetConfigRow first{kFirstMars, "甲", c.cond, c.flag, 3, 100, 35, 1, {}};
    PetConfigRow second{kSecondMars, "乙", std::vector<PetCondRow>{}, 1, 3, 100, 36, 2, {}};
    // The table is replaced before the list is injected, so the handlers already see the rows of
    // this case. The login day 2 sent with the list is what the {0, 2} condition needs.
    PetConfig = std::make_shared<const PetConfigTable>(PetConfigTable{first, second});
    List({{1, 0, 0}, {2, c.second_state, 0}}, 2);
    EXPECT_EQ(model().CanActive(1), c.can) << c.what;
    const auto shown = model().GetCanShowList();
    // The check for an empty list comes first, because front() on an empty list is undefined.
    EXPECT_EQ(!shown.empty() && shown.front().id == 1, c.shown) << c.what;
  }
}

// The two companions carry different flags, so their conditions are joined by different words, and
// both texts end with the same suffix. The expected texts are built from the language table and so
// follow its wording.
TEST_F(MarsTest, ConditionTextJoinsByTheFlagAndEndsWithTheSuffix) {
  auto text = [](const char* key) { return Language::Instance->Text("Mars", key); };
  model().SetMarsList(SCMarsList{0, {{1, 0, 0}, {2, 0, 0}}});
  const std::string first = FormatText(text("Cond_level"), 60) + text("Cond_Lb2") + FormatText(text("Cond_VIP"), 3) +
                            text("Cond_Lb1");
  EXPECT_EQ(model().ShowLabelString(1), first);
  const std::string second = FormatText(text("Cond_ActName"), "战将·赤炎") + text("Cond_Lb3") +
                             FormatText(text("Cond_level"), 70) + text("Cond_Lb1");
  EXPECT_EQ(model().ShowLabelString(2), second);
}

// Ten levels make a grade, and the tenth star still belongs to it: level 10 is grade 1 with 10
// stars, and level 11 starts grade 2 with 1 star. Level 0 is a case of its own, grade 1 without a
// star.
TEST_F(MarsTest, GradeStarAndTheLevelRows) {
  struct Case {
    int level, grade, star;
  } cases[] = {{0, 1, 0}, {9, 1, 9}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {21, 3, 1}};
  for (const Case& c : cases) {
    Refine(c.level);
    EXPECT_EQ(model().GetGradeAndStar(), std::make_pair(c.grade, c.star)) << c.level;
  }
  // Level 0 has no attribute row, so the lookup gives null and callers must check it, while the
  // model id still falls back to 1.
  Refine(0);
  EXPECT_EQ(model().GetCurAttrCfg(), nullptr);
  EXPECT_EQ(model().GetCurModelId(), 1);
  // At the last level the next row is the last row itself, not null and not one past the end.
  // Addresses are compared, because the lookup points into the table.
  Refine(30);
  ASSERT_NE(model().GetNextAttrCfg(), nullptr);
  EXPECT_EQ(model().GetNextAttrCfg(), &PetExerciseBodyConfig->ExerBodyCfg.back().petAttr) << "the top row at the top";
}

// The pair says whether the next fight is free and what it costs. Two fights used still leave a
// free one, with cost 0; after three the cost is 100.
TEST_F(MarsTest, FightLogic) {
  List({{1, Mars_state::FIGHT, 3}, {2, 0, 0}});
  EXPECT_EQ(model().IsMarsFightFree(), std::make_pair(false, 100));
  List({{1, Mars_state::FIGHT, 2}, {2, 0, 0}});
  EXPECT_EQ(model().IsMarsFightFree(), std::make_pair(true, 0));
  EXPECT_TRUE(model().IsMarsFight());
  // The stored state stays FIGHT; only the answer changes while the cross-server state is the
  // tower. The state is set back before the request is tried, so that the request starts from a
  // fighting companion.
  cross_->GetData()->SetCrossServerState(CrossServerState::CrossTower);
  EXPECT_FALSE(model().IsMarsFight()) << "the cross-server tower rests the companion";
  cross_->GetData()->SetCrossServerState(CrossServerState::None);
  model().SendMarsFight();
  ASSERT_EQ(sink().Sent<CSSetMarsState>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSSetMarsState>()[0].id, 0);
}

TEST_F(MarsTest, SpecialAttributesAndTheParalysisTotal) {
  // Special attribute n is bit n - 1 of the value. 0b101 has bits 0 and 2 set, so attributes 1 and
  // 3 are active and 2 is not.
  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 0b101);
  EXPECT_TRUE(model().GetPetSpecialAttrState(1));
  EXPECT_FALSE(model().GetPetSpecialAttrState(2));
  EXPECT_TRUE(model().GetPetSpecialAttrState(3));

  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 0);
  MarsAttrRows rows;
  model().InsertSpecialAttr(rows);
  EXPECT_TRUE(rows.empty()) << "nothing used, nothing active";

  // Special attribute 1 (txt 5), fight-god item 1 used twice (txt 1) and a level row of 0.03:
  // 5 + 2 + 3 = 10; the sand-city buff adds its bonus while it works.
  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 0b001);
  // The list holds how often each fight-god item was used: item 1 twice, item 2 never and item 3
  // once.
  Inject(SCUseFightGodItem{{{2}, {0}, {1}}});
  Refine(25);
  EXPECT_DOUBLE_EQ(model().GetCurMaBiPercent(), 10);
  // The buff is written straight into the sand city model, as no message is needed for the sum. It
  // lifts the total from 10 to 14.
  sand_->data->buff_working = true;
  sand_->data->buff_working_num = 4;
  EXPECT_DOUBLE_EQ(model().GetCurMaBiPercent(), 14);
  // Level 0 turns the whole total to 0, although the special attribute, the used items and the
  // buff are all still in place.
  Refine(0);
  EXPECT_DOUBLE_EQ(model().GetCurMaBiPercent(), 0) << "nothing before the body";

  // Item 3 used once (txt 2) with special attribute 3 active (txt 4) makes one row of 6.
  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 0b100);
  // An item and the special attribute of the same number are merged into one row, 2 + 4 = 6, which
  // names both source items so that the window can show each.
  model().InsertSpecialAttr(rows);
  ASSERT_EQ(rows.size(), 1u);
  const auto* special = std::get_if<MarsSpecialAttrRow>(&rows[0]);
  ASSERT_NE(special, nullptr);
  EXPECT_DOUBLE_EQ(special->value, 6);
  EXPECT_EQ(special->itemId, 8723);
  EXPECT_EQ(special->itemId_special, 8733);
}

// A tag without a row gives the default appearance, model 35 with weapon 17. The role mark is set
// on the returned copy only; set on the shared row, it would stay there for later lookups.
TEST_F(MarsTest, AppearanceLookupsHandOutCopies) {
  const PetModelInfoRow unknown = MarsData::GetModelInfoByTagValue(999);
  EXPECT_EQ(unknown.modelid, 35);
  EXPECT_EQ(unknown.weaponid, 17);
  EXPECT_FALSE(unknown.isRole);
  const PetModelInfoRow role = MarsData::GetModelInfoByTagValue(14);
  EXPECT_TRUE(role.isRole);
  for (const PetModelInfoRow& r : PetExerciseBodyConfig->petTagToModelInfo) EXPECT_FALSE(r.isRole) << "the table is unchanged";
  EXPECT_EQ(MarsData::GetModelTagValue(2), 2);
  EXPECT_EQ(MarsData::GetModelTagValue(9), 1) << "a grade without a row";
}

// An item counts as a consume when one of the companion's tabs spends it, and only such items make
// the controller redraw. Before any list the current state reads 1.
TEST_F(MarsTest, ConsumeItemsAndTheStateBeforeAnyList) {
  EXPECT_TRUE(model().IsConsumeItemChange(MarsData::kFightGodConsumeItem));
  EXPECT_TRUE(model().IsConsumeItemChange(65507)) << "the refining cost";
  EXPECT_TRUE(model().IsConsumeItemChange(8742)) << "an essence";
  EXPECT_TRUE(model().IsConsumeItemChange(8751)) << "the divine-power cost";
  EXPECT_FALSE(model().IsConsumeItemChange(561));
  EXPECT_EQ(model().GetPetCurState(), 1);
}

// Level 4 asks 5000 coins. 3000 coins and 2000 bound coins reach that exactly, and an exact match
// is enough. With 30 levels the cost is marked full at 29, and the count then stays 0.
TEST_F(MarsTest, RefiningCostAndCount) {
  SetAttr(OBJ_ATTR::ACTOR_COIN, 0);
  SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 0);
  Refine(4);
  EXPECT_EQ(model().GetUpgradeConsume().first.count, 5000);
  EXPECT_EQ(model().MarsLianTiNum(), 0);
  SetAttr(OBJ_ATTR::ACTOR_COIN, 3000);
  SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 2000);
  EXPECT_EQ(model().MarsLianTiNum(), 1) << "coins and bound coins count together";
  Refine(29);
  EXPECT_TRUE(model().GetUpgradeConsume().second) << "full from N - 1";
  EXPECT_EQ(model().MarsLianTiNum(), 0);
}

// ---------------------------------------------------------------------------------- controller

TEST_F(MarsTest, MainRoleInformationAsksForTheState) {
  // The set-up may already have sent requests, so the sink is emptied first and the count of two
  // belongs to the two events alone.
  sink().ClearSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(2);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(2);
  const auto sent = sink().Sent<CSMarsOperate>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].opType, 0);
}

TEST_F(MarsTest, HandlersFlushRecountAndRefreshTheHud) {
  // Both logs are emptied of what the set-up caused before the first check.
  hud_->Take();
  win_->Take();
  List({{1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(win_->Take(), (std::vector<std::string>{"1:all", "2:all"}));
  EXPECT_EQ(hud_->Take(), kHudKeys);
  EXPECT_EQ(reminds().GetRemind(RemindName::Mars), 1) << "the first companion waits";

  // The fields are id, state and fights used. No companion 5 is stored, so the model stays as it
  // was, but the handler still flushes the window and the HUD.
  Inject(SCMarsUpdate{5, 2, 0});
  EXPECT_EQ(model().GetPetState()[0].state, 0) << "an id not stored changes nothing";
  EXPECT_EQ(win_->Take(), (std::vector<std::string>{"1:all"}));
  EXPECT_EQ(hud_->Take(), kHudKeys);
  Inject(SCMarsUpdate{1, 2, 1});
  EXPECT_EQ(model().GetPetState()[0].state, 2);
  EXPECT_EQ(model().GetPetState()[0].fight_times, 1);
  win_->Take();

  // The window has not been opened yet. A refining answer flushes nothing then, while the list and
  // update above were flushed to the closed window as well.
  Refine(3);
  EXPECT_TRUE(win_->Take().empty()) << "the refining flushes only an open window";
  ViewManager::Instance->Open(ViewName::Mars);
  RunFrames(2);
  win_->Take();
  Refine(4);
  EXPECT_EQ(win_->Take(), (std::vector<std::string>{"1:all", "2:all"}));

  SCHolyBeastData hb;
  hb.hb_level = 2;
  Inject(hb);
  EXPECT_EQ(win_->Take(), (std::vector<std::string>{"5:all", "6:all", "7:all"}));
  Inject(SCMarsLiveStoneLevel{{1, 2, 3}});
  EXPECT_EQ(win_->Take(), (std::vector<std::string>{"4:all"}));
  EXPECT_EQ(model().GetLiveStoneLevel(3), 3);
  // Positions count from 1, and one beyond the received list reads 0, so a short list from the
  // server needs no padding.
  EXPECT_EQ(model().GetLiveStoneLevel(6), 0) << "a position the list lacks";
  Inject(SCMarsPromptBox{});
  EXPECT_TRUE(win_->Take().empty());
}

// The level-up effect plays only when the stored level was above 0 and the new one is higher: 5 to
// 6 has it. From 0 to 1, with an unchanged level or with no level in the answer, the activation
// effect plays.
TEST_F(MarsTest, TheEffectFollowsTheLevelChange) {
  List({{1, 1, 0}, {2, 0, 0}});
  ViewManager::Instance->Open(ViewName::Mars);
  RunFrames(2);
  struct Case {
    int before;
    std::optional<int> after;
    int effect;
  } cases[] = {{0, 1, MarsCtrl::kActiveSuccEffect}, {5, 6, MarsCtrl::kUpLevelSuccEffect}, {6, 6, MarsCtrl::kActiveSuccEffect},
               {6, std::nullopt, MarsCtrl::kActiveSuccEffect}};
  for (const Case& c : cases) {
    // The level before is sent without the level-up mark, so only the second message can play an
    // effect.
    Refine(c.before);
    Refine(c.after, 1);
    EXPECT_EQ(mars_->last_play_effect(), c.effect) << c.before;
  }
  // The last case left the activation effect as the last one played. The step from 7 to 8 would
  // play the level-up effect in an open window, so the unchanged value shows that nothing was
  // played.
  ViewManager::Instance->Close(ViewName::Mars);
  RunFrames(2);
  Refine(7);
  Refine(8, 1);
  EXPECT_EQ(mars_->last_play_effect(), MarsCtrl::kActiveSuccEffect) << "nothing plays while the window is closed";
}

TEST_F(MarsTest, OptionalRefiningFieldsKeepTheStoredValues) {
  SCMarsLllusionOpInfo full;
  full.mars_level = 7;
  full.model_id = 12;
  full.lllusion_data_list = std::vector<MarsLllusionData>{{2, 1}};
  full.mars_battle_power = 900;
  Inject(full);
  // Only the refining level on the wire: a body of one element, decoded into the handler's
  // reused message object.
  std::string body;
  netcodec::Packer p(body);
  p.Array(1);
  p.Int(8);
  sink().InjectBytes(RawFrame(SCMarsLllusionOpInfo::kMsgType, body));
  RunFrames(2);
  EXPECT_EQ(model().GetLianTiLevel(), 8);
  EXPECT_EQ(model().GetMarsModelId(), 12);
  ASSERT_EQ(model().GetLllusionDataList().size(), 1u);
  // Unlike the optional fields, the battle power has no absent state. A message without it brings
  // 0, which overwrites the stored 900.
  EXPECT_EQ(model().GetMarsTotalBattlePower(), 0) << "the battle power always replaces";
  // A level that is a text is refused by the codec; the stored level stays.
  std::string bad;
  netcodec::Packer q(bad);
  q.Array(1);
  q.Str("九");
  sink().InjectBytes(RawFrame(SCMarsLllusionOpInfo::kMsgType, bad));
  RunFrames(2);
  EXPECT_EQ(model().GetLianTiLevel(), 8);
}

// Two reminders are first brought to 1, so that the zeros after the icon bit is cleared come from
// the gate and not from an empty model.
TEST_F(MarsTest, EveryReminderIsZeroWhileTheGateRefuses) {
  List({{1, 0, 0}, {2, 0, 0}});
  // The furnace text is end time, monster and position. The end time 1 has already passed, so the
  // furnace has a reward waiting.
  Inject(SCHolyBeastData{1, 0, 0, 0, 0, {"1|5|2"}, {}, 0});
  EXPECT_EQ(Remind(RemindName::Mars), 1);
  EXPECT_EQ(Remind(RemindName::HunLu), 1) << "a furnace with a reward";
  Open(false);
  for (const char* name : {RemindName::Mars, RemindName::MarsLianTi, RemindName::ShengShou, RemindName::ShenLi,
                           RemindName::HunLu, RemindName::MarZhanling, RemindName::MarZhanlingUpgrade})
    EXPECT_EQ(Remind(name), 0) << name;
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::MarsView), 0);
}

// The count goes by the first shown companion: while it waits for activation it counts 1 without
// any coins, and once it is activated the coins must cover the next refining level. The reminders
// of the other tabs stay 0 in these cases, even with enough coins.
TEST_F(MarsTest, TheMarsCountByTheFirstShownCompanion) {
  struct Case {
    const char* what;
    std::vector<MarsInfo> list;
    int64_t coins;
    int count;
  } cases[] = {
      {"no shown companion", {}, 100000, 0},
      {"the first waits for activation", {{1, 0, 0}, {2, 0, 0}}, 0, 1},
      {"activated, coins short", {{1, 2, 0}, {2, 0, 0}}, 0, 0},
      {"activated, coins covered", {{1, 2, 0}, {2, 0, 0}}, 100000, 1},
  };
  Refine(1);
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 0);
    SetAttr(OBJ_ATTR::ACTOR_COIN, c.coins);
    List(c.list);
    EXPECT_EQ(Remind(RemindName::Mars), c.count) << c.what;
    for (const char* later : {RemindName::MarsLianTi, RemindName::ShengShou, RemindName::ShenLi,
                              RemindName::MarZhanling, RemindName::MarZhanlingUpgrade})
      EXPECT_EQ(Remind(later), 0) << c.what << " " << later;
  }
}

// Only a consume item redraws the tabs, so the ordinary potion must leave the log empty. A
// fight-god item flushes five tabs in a fixed order, and a change of equipment flushes three
// others in its own order.
TEST_F(MarsTest, BagAndEquipmentReactions) {
  win_->Take();
  ItemRecord potion;
  potion.item_id = 561;
  potion.series = 76;
  potion.num = 1;
  items_->AddOneItem(potion);
  RunFrames(2);
  EXPECT_TRUE(win_->Take().empty()) << "an item that is no consume";
  ItemRecord god;
  god.item_id = MarsData::kFightGodConsumeItem;
  god.series = 77;
  god.num = 1;
  items_->AddOneItem(god);
  RunFrames(2);
  EXPECT_EQ(win_->Take(), (std::vector<std::string>{"1:all", "6:all", "7:all", "3:all", "4:all"}));
  equips_->SetDataList({});
  RunFrames(2);
  EXPECT_EQ(win_->Take(), (std::vector<std::string>{"3:all", "4:all", "2:all"}));
}

TEST_F(MarsTest, TheFurnaceTimerRunsWhileAFurnaceRefines) {
  // The furnace times are compared with the server time, so the clock is set to a known second.
  // The furnace ending at 1010 is then still refining and starts the timer.
  TimeService::Instance->SyncServerTime(1000);
  EXPECT_FALSE(mars_->IsHunLuTimerRunning());
  Inject(SCHolyBeastData{1, 0, 0, 0, 0, {"", "1010|5|0"}, {}, 0});
  EXPECT_TRUE(mars_->IsHunLuTimerRunning());
  const size_t quests = GlobalTimerQuest::Instance->PendingCount();
  // A second message while the timer runs must not start another one. The number of waiting timers
  // is compared, since IsHunLuTimerRunning would be true in both cases.
  Inject(SCHolyBeastData{1, 0, 0, 0, 0, {"1005|5|0"}, {}, 0});
  EXPECT_EQ(GlobalTimerQuest::Instance->PendingCount(), quests) << "no second timer";
  Advance(2);
  EXPECT_EQ(model().GetLianHuaCount(), 0);
  // The server time passes the end at 1005, but the count changes only with the next tick, so time
  // is advanced by a little over a second.
  TimeService::Instance->SyncServerTime(1006);
  Advance(1.1);
  EXPECT_EQ(model().GetLianHuaCount(), 1) << "the tick sees the end time passed";
  EXPECT_EQ(reminds().GetRemind(RemindName::HunLu), 1);
  // With no furnace occupied the timer stops and the count goes back to 0.
  Inject(SCHolyBeastData{1, 0, 0, 0, 0, {"", ""}, {}, 0});
  EXPECT_FALSE(mars_->IsHunLuTimerRunning());
  EXPECT_EQ(model().GetLianHuaCount(), 0);
}

// A part that is missing or is no number reads 0 and does not spoil the others: "x|7|3" still
// gives monster 7 and position 3. The furnace counts as occupied as long as there is a text at
// all.
TEST_F(MarsTest, AFurnaceTextWithoutNumbersReadsZero) {
  struct Case {
    const char* text;
    int64_t end;
    int monster, pos;
  } cases[] = {{"100|7|3", 100, 7, 3}, {"100|7", 100, 7, 0}, {"x|7|3", 0, 7, 3}, {"100", 100, 0, 0}};
  for (const Case& c : cases) {
    const MarsFurnaceRecord r = MarsData::ParseFurnace(c.text);
    EXPECT_TRUE(r.occupied);
    EXPECT_EQ(r.end_time, c.end) << c.text;
    EXPECT_EQ(r.monster_id, c.monster) << c.text;
    EXPECT_EQ(r.posIndex, c.pos) << c.text;
  }
  ClearLog();
  Inject(SCHolyBeastData{1, 0, 0, 0, 0, {"x|7"}, {}, 0});
  EXPECT_EQ(LogCount("\"x|7\" lacks a number"), 1u);
}

// The next level costs 2000, and the stored count is read without recounting. 1000 to 1500 stays
// below and changes nothing, 1500 to 2500 crosses upward to 1, and 2500 to 500 crosses downward to
// 0.
TEST_F(MarsTest, TheCoinChangeRecountsOnlyAcrossTheCost) {
  List({{1, 2, 0}, {2, 0, 0}});
  Refine(1);  // the next level costs 2000
  SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 0);
  SetAttr(OBJ_ATTR::ACTOR_COIN, 1000);
  EXPECT_EQ(Remind(RemindName::Mars), 0);
  win_->Take();
  SetAttr(OBJ_ATTR::ACTOR_COIN, 1500);
  EXPECT_EQ(reminds().GetRemind(RemindName::Mars), 0);
  EXPECT_TRUE(win_->Take().empty()) << "the coin line is redrawn by a call, not by a flush of the tab";
  SetAttr(OBJ_ATTR::ACTOR_COIN, 2500);
  EXPECT_EQ(reminds().GetRemind(RemindName::Mars), 1) << "crossed upward";
  SetAttr(OBJ_ATTR::ACTOR_COIN, 500);
  EXPECT_EQ(reminds().GetRemind(RemindName::Mars), 0) << "crossed downward";
  // At level 29 the cost is marked full, so even a large gain of coins neither recounts nor
  // flushes the tab.
  Refine(29);
  win_->Take();
  SetAttr(OBJ_ATTR::ACTOR_COIN, 900000);
  EXPECT_EQ(reminds().GetRemind(RemindName::Mars), 0) << "full: no re-check";
  EXPECT_TRUE(win_->Take().empty()) << "no flush of the tab at the top either";
}

// The cell appears with the first level and stays when the level goes back to 0. The tip has its
// own life: the status adds an icon to the chat bar, and status 0 takes the icon away and closes
// the tip.
TEST_F(MarsTest, WarSpiritCellAndTheInvitationTip) {
  ASSERT_NE(bar().GetZhanlingCell(), nullptr);
  EXPECT_FALSE(bar().GetZhanlingCell()->GetMtView()->isVisible());
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV, 1);
  EXPECT_TRUE(bar().GetZhanlingCell()->GetMtView()->isVisible());
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV, 0);
  EXPECT_TRUE(bar().GetZhanlingCell()->GetMtView()->isVisible()) << "nothing hides it again";

  log.Take();
  SetAttr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS, 2);
  EXPECT_EQ(log.With("chat.AddTipIcon(26").size(), 1u);
  // Opening only sends the request. The text of the tip comes from the attribute answer injected
  // below.
  mars_->OnOpenAnnexPro();
  ASSERT_EQ(sink().Sent<CSMarsZhanlingAttr>().size(), 1u);
  Inject(SCMarsZhanlingAttr{{{5, 1200}, {999, 3}}});
  RunFrames(2);
  ASSERT_TRUE(tips_->IsOpen());
  EXPECT_EQ(tips_->GetTitle(), Language::Instance->Text("Mars", "OtherAttr"));
  EXPECT_NE(tips_->GetContent().find("1200"), std::string::npos);
  EXPECT_NE(tips_->GetContent().find("3"), std::string::npos) << "an unknown kind shows its number";
  SetAttr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS, 0);
  RunFrames(2);
  EXPECT_EQ(log.With("chat.RemoveTipIcon(26)").size(), 1u);
  EXPECT_FALSE(tips_->IsOpen());
}

// The shop message must work without a companion list before it. Goods are read by a position
// counted from 1, so 3 gives 4, and position 9 is beyond the four entries and gives 0.
TEST_F(MarsTest, TheShopMessageAsTheFirstMessage) {
  Inject(SCMarsLiveStoneStoneShop{{1, 0, 4, 9}, 55});
  EXPECT_EQ(mars_->GetShopRecycleData()->GetZhanlingShopPoint(), 55);
  EXPECT_EQ(mars_->GetShopRecycleData()->GetZhanlingShopDataByIndex(3), 4);
  EXPECT_EQ(mars_->GetShopRecycleData()->GetZhanlingShopDataByIndex(9), 0);
}

// Two things must agree: the monster id belongs to a companion, and its owner is the main role's
// object. The second monster fails on the owner and the third on the monster id, so only the first
// is renamed.
TEST_F(MarsTest, UpdateMarsNameTouchesOnlyTheMainRolesCompanions) {
  Scene& scene = *Scene::Instance;
  vo_main().obj_id = 100;
  scene.AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, SceneObjVo{.obj_id = 100}));
  // The scene owns the object, and the pointer handed back is only for reading its counter
  // afterwards.
  auto add = [&](int64_t obj, int monster, int64_t owner) {
    SceneObjVo vo;
    vo.obj_id = obj;
    vo.monster_id = monster;
    vo.owner_obj_id = owner;
    return scene.AddObj(std::make_unique<SceneObj>(SceneObjType::Monster, vo));
  };
  SceneObj* mine = add(1, kFirstMars, 100);
  SceneObj* others = add(2, kFirstMars, 200);
  SceneObj* plain = add(3, 1, 100);
  mars_->UpdateMarsName();
  EXPECT_EQ(mine->pet_name_updates, 1);
  EXPECT_EQ(others->pet_name_updates, 0);
  EXPECT_EQ(plain->pet_name_updates, 0);
}

// The controller is destroyed while the role data, bag, equipment and window live on, and then
// each source it listened to is changed. A listener left bound would flush the window or touch
// freed memory. The reminder without its counter gives 0.
TEST_F(MarsTest, NothingCallsADestroyedController) {
  mars_.reset();
  win_->Take();
  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 3);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV, 2);
  ItemRecord god;
  god.item_id = MarsData::kFightGodConsumeItem;
  god.series = 78;
  god.num = 1;
  items_->AddOneItem(god);
  equips_->SetDataList({});
  RunFrames(2);
  EXPECT_TRUE(win_->Take().empty());
  EXPECT_EQ(reminds().DoRemind(RemindName::Mars), 0);
}

// ---------------------------------------------------------------------------------- requests

TEST_F(MarsTest, EachRequestSendsItsFields) {
  sink().ClearSent();
  MarsCtrl::GetMarsList();
  MarsCtrl::SetMarsState(1, Mars_state::FIGHT);
  MarsCtrl::SetMarsState(2);
  MarsCtrl::SendMarsSatte();
  MarsCtrl::SendMarsOperate(1);
  MarsCtrl::SendMarsOperate();
  MarsCtrl::SendMarsLianTiOperate(3);
  MarsCtrl::SendMarsLllusionOperate(2, 11, 1);
  MarsCtrl::SendMarsLllusionOperate(1);
  MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::QuickFurnace, 2);
  MarsCtrl::SendCSHolyBeastSysReq();
  MarsCtrl::SendWarriorSpiritOperate(2, 4);
  MarsCtrl::SendWarriorSpiritOperate(3, std::vector<int64_t>{501, 502});
  MarsCtrl::SendWarriorSpiritOperate(5);
  MarsCtrl::SendZhanlingAttr();
  MarsCtrl::SendZhanlingSkillUse();
  std::vector<std::string> sent;
  // A class sent above must be named in this list, otherwise its entry is an empty text. The
  // fields of the result stand in alphabetical order, not in the order of the struct.
  for (const auto& f : sink().sent())
    sent.push_back(Dump<CSGetMarsList, CSSetMarsState, CSMarsOperate, CSMarsLianTiOperate, CSMarsLllusionOperate,
                        CSHolyBeastSysReq, CSWarriorSpiritOperate, CSMarsZhanlingAttr, CSMarsSkillUse>(f));
  EXPECT_EQ(sent, (std::vector<std::string>{
                      "CSGetMarsList{}",
                      "CSSetMarsState{\"id\":0}",
                      "CSSetMarsState{\"id\":1}",
                      "CSSetMarsState{\"id\":0}",
                      "CSMarsOperate{\"opType\":1}",
                      "CSMarsOperate{\"opType\":0}",
                      "CSMarsLianTiOperate{\"opType\":3}",
                      "CSMarsLllusionOperate{\"opIndex\":11,\"opType\":2,\"operViewType\":1}",
                      "CSMarsLllusionOperate{\"opIndex\":0,\"opType\":1,\"operViewType\":0}",
                      "CSHolyBeastSysReq{\"index\":2,\"nType\":3}",
                      "CSHolyBeastSysReq{\"index\":0,\"nType\":0}",
                      "CSWarriorSpiritOperate{\"nOperIndex\":4,\"nOperType\":2}",
                      "CSWarriorSpiritOperate{\"nOperIndex\":[501,502],\"nOperType\":3}",
                      "CSWarriorSpiritOperate{\"nOperIndex\":0,\"nOperType\":5}",
                      "CSMarsZhanlingAttr{}",
                      "CSMarsSkillUse{}",
                  }));
}

// ---------------------------------------------------------------------------------- outside pieces

TEST_F(MarsTest, TheCompanionRestsInTheArenaAndTheTower) {
  struct Case {
    const char* what;
    CrossServerState state;
    bool rest;
  } cases[] = {{"neither", CrossServerState::None, false},
               {"the cross tower", CrossServerState::CrossTower, true},
               {"the battlefield", CrossServerState::Battlefield, false}};
  for (const Case& c : cases) {
    cross_->GetData()->SetCrossServerState(c.state);
    EXPECT_EQ(cross_->IsMarsFightRest(), c.rest) << c.what;
  }
}

// With a need of 500, only a change that moves the value from one side to the other recounts.
// Reaching 500 already counts as covered, so 400 to 500 and 500 to 499 cross, while 600 to 700 and
// 10 to 20 do not.
TEST_F(MarsTest, TheReminderReCheckRecountsOnlyWhenTheChangeCrossesTheNeed) {
  int counted = 0;
  // The counter returns a new number on every call, so one recount is enough to show. It holds a
  // reference to the local variable and must be unregistered before the test ends.
  reminds().RegisterCheckRemind([&](const std::string&) { return ++counted; }, "CrossTest");
  struct Case {
    const char* what;
    int64_t old_value, new_value;
    bool recount;
  } cases[] = {{"up", 400, 500, true}, {"down", 500, 499, true}, {"above", 600, 700, false}, {"below", 10, 20, false}};
  for (const Case& c : cases) {
    const int before = counted;
    reminds().RefreshDoRemindList("CrossTest", 0, c.new_value, 500, c.old_value);
    EXPECT_EQ(counted != before, c.recount) << c.what;
  }
  reminds().UnRegisterCheckRemind("CrossTest");
}

TEST_F(MarsTest, TheRoleAttributeTipShowsAndCloses) {
  tips_->SetContent("生命：100", "标题");
  RunFrames(3);
  ASSERT_TRUE(tips_->IsOpen());
  auto* title = dynamic_cast<Label*>(tips_->GetWidget("lbl_pro_tips_title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "标题");
  tips_->Close();
  RunFrames(2);
  EXPECT_FALSE(tips_->IsOpen());
}

// ---------------------------------------------------------------------------------- codec

TEST(MarsCodec, NumberOrListRoundTripsAndRefusesOtherKinds) {
  for (const NumberOrList& v : {NumberOrList(7), NumberOrList(std::vector<int64_t>{1, 2, 3})}) {
    CSWarriorSpiritOperate m;
    m.nOperType = 3;
    m.nOperIndex = v;
    std::string body;
    netcodec::EncodeBody(m, body);
    CSWarriorSpiritOperate back;
    std::string reason;
    ASSERT_TRUE(netcodec::DecodeBody(body, back, reason)) << reason;
    EXPECT_EQ(back.nOperIndex, v);
    CSWarriorSpiritOperate from_json;
    refl::FromJson(refl::ToJson(m), from_json);
    EXPECT_EQ(from_json.nOperIndex, v);
  }
  // The helper writes a valid operation type and lets the caller write the second field by hand,
  // then returns the decoder's reason. The reason must name the field, so a refusal for some other
  // cause does not pass.
  auto refuse = [](const std::function<void(netcodec::Packer&)>& index) {
    std::string body;
    netcodec::Packer p(body);
    p.Array(2);
    p.Int(3);
    index(p);
    CSWarriorSpiritOperate m;
    std::string reason;
    EXPECT_FALSE(netcodec::DecodeBody(body, m, reason));
    return reason;
  };
  EXPECT_NE(refuse([](netcodec::Packer& p) { p.Str("1"); }).find("nOperIndex"), std::string::npos);
  EXPECT_NE(refuse([](netcodec::Packer& p) { p.Nil(); }).find("nOperIndex"), std::string::npos);
  // One element of the wrong kind is enough to refuse the whole list, even after a valid first
  // one.
  EXPECT_NE(refuse([](netcodec::Packer& p) {
              p.Array(2);
              p.Int(1);
              p.Str("x");
            }).find("nOperIndex"),
            std::string::npos);
}

// The message object is reused as the handler does it, so decoding must clear a field that is
// absent or nil. If the old 9 stayed, the handler would take it for a level just received. Keeping
// stored values is the model's part, not the codec's.
TEST(MarsCodec, OptionalMembersAbsentNilAndPresent) {
  struct Case {
    const char* what;
    std::function<void(netcodec::Packer&)> write;
    std::optional<int32_t> level;
  } cases[] = {
      {"absent", [](netcodec::Packer& p) { p.Array(0); }, std::nullopt},
      {"nil", [](netcodec::Packer& p) { p.Array(1); p.Nil(); }, std::nullopt},
      {"present", [](netcodec::Packer& p) { p.Array(1); p.Int(4); }, 4},
  };
  SCMarsLllusionOpInfo reused;
  reused.mars_level = 9;
  for (const Case& c : cases) {
    std::string body;
    netcodec::Packer p(body);
    c.write(p);
    std::string reason;
    ASSERT_TRUE(netcodec::DecodeBody(body, reused, reason)) << c.what << reason;
    EXPECT_EQ(reused.mars_level, c.level) << c.what;
    EXPECT_EQ(reused.mars_battle_power, 0) << c.what;
    // The stale level is put back before the next case, so that each one starts with something to
    // clear.
    reused.mars_level = 9;
  }
}

}  // namespace
