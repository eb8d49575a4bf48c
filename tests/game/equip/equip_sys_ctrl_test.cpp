// The refinement controller: its messages reaching the model with the flushes and recounts they
// cause, its requests with their kinds' fields, the reminders while the window may not show,
// the bag, worn and role reactions, and the advance result's popup and effects.
#include <gtest/gtest.h>

#include "../equipment/recording_view.h"
#include "config/server/compose_tables.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocol/equip_sys_msg.h"
#include "refine_host.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "support/sink_net.h"

namespace {

using refine_fixture::Cost;

// The window's two operations beyond flushes, recorded; `loaded` says whether effects play.
class RecordingWindow : public EquipSysWindow {
 public:
  // Records the effect id in both cases, but keeps the callback just when effects play. The
  // returned flag tells the caller whether the callback will come, so a test can fire `stop` by
  // hand to end the effect.
  bool SetShowPlayEff(int effect_id, double, double, std::function<void()> on_stop) override {
    effects.push_back(effect_id);
    if (loaded) stop = std::move(on_stop);
    return loaded;
  }
  void SetJueXingAndMoHuaVisible() override { ++visibility; }
  bool loaded = true;
  std::vector<int> effects;
  std::function<void()> stop;
  int visibility = 0;
};

// Fixture with one controller wired to a recording window and four recording views. Tests call the
// controller's message handlers directly or fire global events, then read the model, the flush
// log, the reminder counts or the sent messages.
class EquipSysCtrlTest : public BagHost {
 protected:
  // The order matters: item rows and the view gate are in place first, then the reminder and
  // equipment singletons, then the controller, and last the recorders, which can replace the
  // controller's views only once it has registered them.
  EquipSysCtrlTest() {
    wire_.Connect();
    Step(kFrameSeconds);
    // Starts from the current tables and adds rows, so the rows already installed by the base
    // fixture stay usable.
    Tables t = Current();
    for (int id : {107, 2929, 188, RefineHost::kStone}) t.items[id] = Row(id, ItemType::itFunctionItem, "材料");
    InstallTables(std::move(t));
    // The lambda reads `allowed_` at the time of the call, so a test can close and reopen the gate
    // halfway through without registering again.
    ViewManager::Instance->RegisterCheckFunOpen(
        [this](const std::string&, std::optional<int>, bool) { return CanShowResult{allowed_, ""}; });
    reminds_ = std::make_unique<RemindManager>();
    equip_ = std::make_unique<EquipData>();
    ctrl_ = std::make_unique<EquipSysCtrl>();
    ctrl_->SetWindow(&window_);
    // The recorders take the names over from the controller's window and popup.
    for (RecordingView* rec : {&window_view_, &master_view_, &success_view_, &choose_view_}) {
      // The name has to be freed before the recorder can take it, since the controller has already
      // registered its own view under it.
      ViewManager::Instance->UnRegisterView(rec->GetViewName());
      ViewManager::Instance->RegisterView(rec, rec->GetViewName());
    }
    // Two slot groups, with one cost column per slot: three columns for slots 0, 1 and 2, two for
    // Weapon1 and Dress1. In each column the first level costs one stone and the second costs two,
    // so a single stone pays for a first level but not for a second.
    auto strong = std::make_shared<EquipPosStrongTable>();
    strong->EquipPos = {{0, 1, 2}, {EquipIndex::Weapon1, EquipIndex::Dress1}};
    const std::vector<ConsumeList> levels = {Cost({{RefineHost::kStone, 1}}), Cost({{RefineHost::kStone, 2}})};
    strong->group_costs = {RefineCostTable{levels, levels, levels}, RefineCostTable{levels, levels}};
    EquipPosStrongConfig = strong;
  }
  // Tears down in the reverse of the construction order, so the equipment and reminder singletons
  // outlive the controller. The strengthening table is a global and is cleared so that it does not
  // reach the next test.
  ~EquipSysCtrlTest() override {
    ctrl_.reset();
    equip_.reset();
    reminds_.reset();
    EquipPosStrongConfig.reset();
  }
  EquipSysData& data() { return *ctrl_->data; }
  MessageSink& sink() { return wire_.sink(); }
  // Picks one view's entries out of the shared log and keeps their order, so the comparisons in
  // the tests also check the sequence of flushes.
  std::vector<FlushEntry> Flushes(const std::string& view) const {
    std::vector<FlushEntry> out;
    for (const FlushEntry& f : log_)
      if (std::get<0>(f) == view) out.push_back(f);
    return out;
  }
  // The first two groups hold the same slots as the cost table, all at level 0. The next two are
  // empty, and the fifth, with slot 40 at level 9, is there to be dropped.
  static std::vector<std::vector<MsgStrengthPos>> Groups() {
    return {{{0, 0}, {1, 0}, {2, 0}}, {{EquipIndex::Weapon1, 0}, {EquipIndex::Dress1, 0}}, {}, {}, {{40, 9}}};
  }

  SinkNet wire_;
  bool allowed_ = true;
  // Shared by the four recorders below and therefore declared before them, as members are
  // initialised in declaration order.
  std::vector<FlushEntry> log_;
  RecordingView window_view_{ViewName::EquipSysView, log_};
  RecordingView success_view_{ViewName::AdvanceSuccessView, log_};
  RecordingView choose_view_{ViewName::EquipmentChooseView, log_};
  RecordingView master_view_{ViewName::StrengthMaster, log_};
  RecordingWindow window_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<EquipData> equip_;
  std::unique_ptr<EquipSysCtrl> ctrl_;
};

TEST_F(EquipSysCtrlTest, OwnsOneModelOfEachKind) {
  EXPECT_EQ(EquipSysData::Instance, ctrl_->data.get());
  EXPECT_EQ(ctrl_->GetEquipmentData(), EquipmentData::Instance);
  EXPECT_EQ(ctrl_->curZhuang, 1);
  // The fixture's controller already holds the one instance, so building another must throw as
  // well as log.
  EXPECT_THROW(EquipSysData second, SingletonTwice);
  EXPECT_TRUE(LogHas("[EquipSysData] Attemp to create a singleton twice !"));
  const auto& group = reminds_->GetRemindGroupMembers(RemindGroupName::EquipSysStrengthGroup);
  // The vectors are compared element by element, so the order in which the members join the group
  // is checked too.
  EXPECT_EQ(group, (std::vector<std::string>{RemindName::EquipSysStrength, RemindName::EquipSysProgress,
                                             RemindName::EquipSysMoHua, RemindName::EquipSysJueXing,
                                             RemindName::EquipSysFuHun, RemindName::EquipmentQiangHuaHc}));
}

TEST_F(EquipSysCtrlTest, StrengtheningInfoAndResultsLandInTheirOwnGroups) {
  // The count needs both a worn piece and a stone to pay with. Both are set up before the info
  // message, which then brings the reminder to 1.
  equip_->ChangeDataInGrid(Rec(11011, 1, 0, 901), EquipIndex::Weapon);
  items().SetDataList({Rec(RefineHost::kStone, 1, 0, 70)});
  SCEquipstrengthenInfo info;
  info.strengthen_list = Groups();
  ctrl_->OnSCEquipstrengthenInfo(info);
  EXPECT_TRUE(data().strengthList.empty()) << "without strengthen_count the list carries no levels";
  info.strengthen_count = 5;
  ctrl_->OnSCEquipstrengthenInfo(info);
  ASSERT_EQ(data().strengthList.size(), 4u) << "groups beyond the fourth are dropped";
  EXPECT_EQ(reminds_->GetRemind(RemindName::EquipSysStrength), 1);

  // Three records in two groups, one of them not the selected group; a slot no group holds.
  SCEquipstrengthenResult r{1, 4, {{1, 2}, {EquipIndex::Dress1, 1}, {2, 1}, {99, 3}}};
  log_.clear();
  // A record names a slot and a level but no group; the model finds the group that holds the slot.
  // Slots 1 and 2 land in group 1 and Dress1 in group 2, while slot 99 is logged and skipped
  // without stopping the others.
  ctrl_->OnEquipstrengthenResult(r);
  EXPECT_EQ(data().getCurStrengthLv(1, 1)->strengthen_level, 2);
  EXPECT_EQ(data().getCurStrengthLv(1, 2)->strengthen_level, 1);
  EXPECT_EQ(data().getCurStrengthLv(2, EquipIndex::Dress1)->strengthen_level, 1);
  EXPECT_TRUE(LogHas("strengthening result for slot 99 that no group holds"));
  // Four records still make a single flush of tab 1.
  EXPECT_EQ(Flushes(ViewName::EquipSysView), (std::vector<FlushEntry>{{ViewName::EquipSysView, 1, "all"}}));
  // A failure changes nothing and still recounts.
  items().SetDataList({});
  // Slot 0 arrives with level 5 but with result 0, so it must stay at level 0. The bag was emptied
  // just before, and the reminder falling from 1 to 0 shows that the recount ran.
  ctrl_->OnEquipstrengthenResult({0, 1, {{0, 5}}});
  EXPECT_EQ(data().getCurStrengthLv(1, 0)->strengthen_level, 0);
  EXPECT_EQ(reminds_->GetRemind(RemindName::EquipSysStrength), 0);
  ctrl_->OnEquipstrengthenWaiGuang({});
  EXPECT_EQ(data().getCurStrengthLv(1, 1)->strengthen_level, 2);
}

TEST_F(EquipSysCtrlTest, SuitAndSoulMessagesByKind) {
  // One message and the suit list expected after it. The cases run in order on the same model, so
  // each builds on what the one before left.
  struct SuitCase {
    SCEquipStrongSuit msg;
    std::map<int, int> want;
  };
  // One group before any whole list, then the whole list, then a message without suitList and
  // one of an unknown kind: the last two change nothing.
  const std::vector<SuitCase> suits = {{{1, std::map<int32_t, int32_t>{}, 2, 3}, {{2, 3}}},
                                       {{0, std::map<int32_t, int32_t>{{1, 1}, {2, 0}}, 0, 0}, {{1, 1}, {2, 0}}},
                                       {{0, std::nullopt, 0, 0}, {{1, 1}, {2, 0}}},
                                       {{7, std::map<int32_t, int32_t>{{1, 4}}, 0, 0}, {{1, 1}, {2, 0}}}};
  // Kind 1 sets one group, here group 2 to 3. Kind 0 replaces the whole list, so group 2 goes from
  // 3 to 0 and group 1 appears at 1. The last two cases must leave that list as it is.
  for (size_t i = 0; i < suits.size(); ++i) {
    SCOPED_TRACE(i);
    ctrl_->OnSCEquipStrongSuit(suits[i].msg);
    EXPECT_EQ(data().GetSuitList(), suits[i].want);
  }
  EXPECT_FALSE(Flushes(ViewName::StrengthMaster).empty());

  SCGMAttachSoulInfo one;
  one.nPage = 2;
  one.nIndex = 3;
  // Levels are nested by page and then by key: page 2, key 3, level 4. The message's page and
  // index say which of them to apply.
  one.level_list = {{2, {{3, 4}}}};
  ctrl_->OnSCGMAttachSoulInfo(one);
  EXPECT_EQ(data().GetAttachSoulLevel(2, 3), 4);
  // The level list still holds just key 3, so the change has no level to apply: it is logged and
  // the level reads as 0.
  one.nIndex = 5;  // no entry for key 5
  ctrl_->OnSCGMAttachSoulInfo(one);
  EXPECT_TRUE(LogHas("attach-soul change for page 2 key 5 without its level"));
  EXPECT_EQ(data().GetAttachSoulLevel(2, 5), 0);
  one.nPage = 6;
  EXPECT_FALSE(EquipSysCtrl::SoulKind(one));
}

TEST_F(EquipSysCtrlTest, OtherInfoMessagesFlushTheirTabs) {
  log_.clear();
  ctrl_->OnSCEquipAdvanceInfo({{{0, {2, 5u}}}});
  ctrl_->OnSCEquipJueXingInfo({{{1, {1, 2}}, {9, {3}}}});
  // Three maps: levels by country and slot, so country 1 slot 2 is at 3, and then two suit maps,
  // of which the first is read back through GetQXSuitLv.
  ctrl_->OnSCEquipMoHuaInfo({{{1, {{2, 3}}}}, {{1, 2}}, {{1, 1}}});
  EXPECT_EQ(data().GetAdvenceLevel(0), 2);
  EXPECT_EQ(data().GetAdvenceFlag(0), 5u);
  EXPECT_EQ(data().GetJueXingEquipInfo(1), (std::vector<int>{1, 2}));
  EXPECT_TRUE(data().GetJueXingEquipInfo(9).empty()) << "a country outside 1 to 4 is dropped";
  EXPECT_EQ(data().GetMoHuaLevel(1, 2), 3);
  EXPECT_EQ(data().GetQXSuitLv().at(1), 2);
  // The awakening message flushes tab 4 and the demonizing one tab 5. The advance info changes the
  // model without flushing this view.
  EXPECT_EQ(Flushes(ViewName::EquipSysView),
            (std::vector<FlushEntry>{{ViewName::EquipSysView, 4, "all"}, {ViewName::EquipSysView, 5, "all"}}));
  log_.clear();
  ctrl_->OnComposeResult({});
  EXPECT_EQ(Flushes(ViewName::EquipSysView), (std::vector<FlushEntry>{{ViewName::EquipSysView, 2, "all"}}))
      << "the refinement window's compose tab";
  // The exact match also shows that the three info messages before it played no effect.
  EXPECT_EQ(window_.effects, (std::vector<int>{903}));
}

TEST_F(EquipSysCtrlTest, AdvanceResultOpensTheSuccessPopupByTheEffect) {
  // `skip` leaves the effect out, and `loaded` says whether the window can play it.
  // `opens_at_once` is the popup's state right after the result, before any effect has ended.
  struct Case {
    bool skip, loaded;
    int result;
    bool opens_at_once;
    std::vector<int> effects;
  };
  // A success opens the popup at once when the effect is skipped or cannot play; otherwise it
  // waits for effect 754 to stop. A failure asks for effect 753 and leaves the popup closed.
  for (const Case& c : std::vector<Case>{{true, true, 1, true, {}},
                                         {false, true, 1, false, {754}},
                                         {false, false, 1, true, {754}},
                                         {false, true, 0, false, {753}}}) {
    SCOPED_TRACE(testing::Message() << c.skip << c.loaded << c.result);
    success_view_.open = false;
    // Assigned in place, so the pointer the controller got from SetWindow stays valid while the
    // recorded effects and callback start afresh.
    window_ = RecordingWindow{};
    window_.loaded = c.loaded;
    data().isSkipAdvanceAnimate = c.skip;
    // Filled before each result, because the chosen items must be gone afterwards on failure as
    // well as on success.
    data().advanceAddRateItems = {{1, 11011}};
    ctrl_->OnSCEquipAdvanceResult({3, 4, c.result, 6u, 2});
    EXPECT_EQ(data().GetAdvenceLevel(3), 4) << "applied either way";
    EXPECT_TRUE(data().advanceAddRateItems.empty());
    EXPECT_EQ(window_.effects, c.effects);
    EXPECT_EQ(success_view_.open, c.opens_at_once);
    // Set when the window took over a callback. Calling it plays the part of the effect ending,
    // which is when the waiting popup must open.
    if (window_.stop) {
      window_.stop();
      EXPECT_TRUE(success_view_.open) << "after the effect";
    }
  }
}

TEST_F(EquipSysCtrlTest, RequestsCarryTheirKindsFields) {
  // Drops whatever was sent during set-up, so the counts below cover this test's requests alone.
  sink().ClearSent();
  EquipSysCtrl::sendCmd(2, 3);
  EquipSysCtrl::sendType2Cmd(1);
  EquipSysCtrl::SendLightUp(4);
  // The key 77 is what the advance request sends in its equipList; the item id 11011 does not
  // appear there.
  data().advanceAddRateItems = {{77, 11011}};
  ctrl_->ReqAdvanceInfo(EquipSysData::AdvanceOpType::Advance, EquipIndex::Weapon1, 2);
  ctrl_->ReqAdvanceInfo(EquipSysData::AdvanceOpType::Info);
  EquipSysCtrl::EquipMoHuaReq(2, 3, 7);
  // Same arguments as the call above but kind 1, which must send 0 for country and slot rather
  // than pass them on.
  EquipSysCtrl::EquipMoHuaReq(1, 3, 7);
  EquipSysCtrl::EquipAttachSoulReq(1, 2, 5);
  EquipSysCtrl::ReqJueXingUpgrade(4, 2);
  // The sink is read after two frames have run, once the queued requests have gone out.
  RunFrames(2);
  std::vector<std::tuple<int, int, int>> strong;
  for (const CSEquipPosStrong& r : sink().Sent<CSEquipPosStrong>()) strong.emplace_back(r.opId, r.zhuangId, r.index);
  // The three senders differ in their operation id, 1, 2 and 3. The last two have no slot to give,
  // so index goes out as 0.
  EXPECT_EQ(strong, (std::vector<std::tuple<int, int, int>>{{1, 2, 3}, {2, 1, 0}, {3, 4, 0}}));
  const auto advance = sink().Sent<CSEquipAdvanceInfoReq>();
  ASSERT_EQ(advance.size(), 2u);
  EXPECT_EQ(advance[0].param1, EquipIndex::Weapon1);
  EXPECT_EQ(advance[0].equipList, (std::vector<int64_t>{77}));
  EXPECT_EQ(advance[1].param1, 0);
  EXPECT_TRUE(advance[1].equipList.empty());
  const auto mohua = sink().Sent<CSMoHuaEquip>();
  ASSERT_EQ(mohua.size(), 2u);
  EXPECT_EQ(std::tie(mohua[0].onType, mohua[0].countryType, mohua[0].slot), std::make_tuple(2, 3, 7));
  EXPECT_EQ(std::tie(mohua[1].onType, mohua[1].countryType, mohua[1].slot), std::make_tuple(1, 0, 0));
  const auto soul = sink().Sent<CSEquipGMAttachSoul>();
  ASSERT_EQ(soul.size(), 1u);
  EXPECT_EQ(std::tie(soul[0].type, soul[0].n_page, soul[0].n_index), std::make_tuple(1, 2, 5));
  ASSERT_EQ(sink().Sent<CSJueXingEquip>().size(), 1u);
}

// The event is fired twice with no frame between, so the clock reads the same both times and the
// second one must not ask again.
TEST_F(EquipSysCtrlTest, LoginAsksOncePerClockValue) {
  sink().ClearSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSEquipAdvanceInfoReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSEquipAdvanceInfoReq>()[0].opType, EquipSysData::AdvanceOpType::Info);
  ASSERT_EQ(sink().Sent<CSMoHuaEquip>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSMoHuaEquip>()[0].onType, 1);
}

TEST_F(EquipSysCtrlTest, CountsAreZeroWhileTheWindowMayNotShow) {
  SCEquipstrengthenInfo info;
  info.strengthen_count = 1;
  info.strengthen_list = Groups();
  ctrl_->OnSCEquipstrengthenInfo(info);
  equip_->ChangeDataInGrid(Rec(11011, 1, 0, 901), EquipIndex::Weapon);
  items().SetDataList({Rec(RefineHost::kStone, 1, 0, 70)});
  // Shows that the set-up really gives a count of 1, so the zeros below come from the closed gate
  // and not from missing items.
  EXPECT_EQ(reminds_->DoRemind(RemindName::EquipSysStrength), 1);
  auto table = std::make_shared<CommonCompositeTable>(kCompositeTypeCount);
  ComposeRecipe r;
  r.consumes = ComposeEntryList{{0, RefineHost::kStone, 1, std::nullopt, std::nullopt, std::nullopt}};
  r.awards = {{0, 107, 1, std::nullopt, std::nullopt, std::nullopt}};
  (*table)[4].push_back(ComposeGroup{"组", {r}, 1, {}});
  CommonCompositeCfg = table;
  // From here the gate refuses the window, though the worn piece, the stone and a payable recipe
  // are all still there.
  allowed_ = false;
  ASSERT_EQ(EquipSysCtrl::RemindNames().size(), 18u);
  // Goes through the whole list of 18 names, so a reminder that does not ask the gate would show
  // up here by its name.
  for (const std::string& n : EquipSysCtrl::RemindNames()) EXPECT_EQ(ctrl_->GetRemindNum(n), 0) << n;
  EXPECT_EQ(ctrl_->GetEquipmentData()->GetComposeUpQiangHuaHcNum(), 0) << "no compose count stored";
  // A stored 0 follows the gate once it opens: a level change and the server's time recount.
  reminds_->DoRemind(RemindName::EquipSysStrength);
  // The closed gate overwrites the stored 1 with 0. Opening the gate does not recount by itself;
  // the role's level change below does.
  EXPECT_EQ(reminds_->GetRemind(RemindName::EquipSysStrength), 0);
  allowed_ = true;
  ctrl_->RoleDataChangeCallback(OBJ_ATTR::CREATURE_LEVEL);
  EXPECT_EQ(reminds_->GetRemind(RemindName::EquipSysStrength), 1);
  allowed_ = false;
  reminds_->DoRemind(RemindName::EquipSysStrength);
  allowed_ = true;
  GlobalEventSystem::Fire(OtherEventType::SERVER_TIME_CHANGE);
  EXPECT_EQ(reminds_->GetRemind(RemindName::EquipSysStrength), 1);
  // The recipe table is a global that the fixture does not clear, so the test has to.
  CommonCompositeCfg.reset();
}

TEST_F(EquipSysCtrlTest, ComposeRemindersStoreTheirCountsAndFollowTheirItems) {
  // The outer index is the compose type minus one, which is why types 5 and 9 are filled at 4 and
  // 8 below.
  auto table = std::make_shared<CommonCompositeTable>(kCompositeTypeCount);
  ComposeRecipe r;
  r.consumes = ComposeEntryList{{0, RefineHost::kStone, 1, std::nullopt, std::nullopt, std::nullopt}};
  r.awards = {{0, 107, 1, std::nullopt, std::nullopt, std::nullopt}};
  r.remind = 1;
  (*table)[4].push_back(ComposeGroup{"组", {r}, 1, {}});   // type 5: tab 1
  (*table)[8].push_back(ComposeGroup{"组", {r}, 1, {}});   // type 9: tab 3
  CommonCompositeCfg = table;
  items().SetDataList({Rec(RefineHost::kStone, 1, 0, 70)});
  // A LIST change names no item, so every compose tab is recounted.
  ctrl_->OnBagChange(ITEM_CHANGE_TYPE::LIST, std::nullopt);
  EXPECT_EQ(reminds_->DoRemind("EQCOMPOSE3"), 1);
  EXPECT_EQ(reminds_->GetRemind(RemindName::EquipmentQiangHuaHc), 2) << "tabs 1 and 3 stored by the bag list's recount";
  EXPECT_EQ(reminds_->GetRemind("EQCOMPOSE2"), 0);

  // Counts the EQUIP_COMPOSE events, of which each recounted tab fires one.
  int counted = 0;
  ScopedEvent on{GlobalEventSystem::Bind(OtherEventType::EQUIP_COMPOSE, [&] { ++counted; })};
  struct Case {
    int change;
    int item;
    int tabs_counted;
  } cases[] = {{ITEM_CHANGE_TYPE::ADD, RefineHost::kStone, 2},
               {ITEM_CHANGE_TYPE::DEL, RefineHost::kStone, 2},
               {ITEM_CHANGE_TYPE::CHANGE, 107, 0},
               {ITEM_CHANGE_TYPE::LIST, 0, 12}};
  // Adding or removing the stone recounts the two tabs whose recipes consume it. Item 107 is what
  // they produce, so its change recounts none, and a LIST change recounts all 12.
  for (const Case& c : cases) {
    counted = 0;
    ctrl_->OnBagChange(c.change, c.item);
    EXPECT_EQ(counted, c.tabs_counted) << c.change << " " << c.item;
  }
  items().SetDataList({});
  ctrl_->OnBagChange(ITEM_CHANGE_TYPE::LIST, std::nullopt);
  EXPECT_EQ(reminds_->GetRemind("EQCOMPOSE1"), 0);
  // With the stone gone both stored tab counts fall to 0, and so does their sum, which was 2.
  EXPECT_EQ(reminds_->GetRemind(RemindName::EquipmentQiangHuaHc), 0);
  CommonCompositeCfg.reset();
}

TEST_F(EquipSysCtrlTest, BagWornAndRoleReactions) {
  log_.clear();
  // With the window closed only the item change on tab 3 is passed on. The open window below also
  // gets tabs 5 and 1, ahead of it.
  ctrl_->OnBagChange(ITEM_CHANGE_TYPE::ADD, 188);  // a demonizing cost, window closed
  EXPECT_EQ(Flushes(ViewName::EquipSysView), (std::vector<FlushEntry>{{ViewName::EquipSysView, 3, "flush_item_change"}}));
  window_view_.open = true;
  log_.clear();
  ctrl_->OnBagChange(ITEM_CHANGE_TYPE::ADD, 188);
  EXPECT_EQ(Flushes(ViewName::EquipSysView),
            (std::vector<FlushEntry>{{ViewName::EquipSysView, 5, "all"},
                                     {ViewName::EquipSysView, 1, "all"},
                                     {ViewName::EquipSysView, 3, "flush_item_change"}}));
  int composes = 0;
  ScopedEvent on{GlobalEventSystem::Bind(OtherEventType::EQUIP_COMPOSE, [&] { ++composes; })};
  ctrl_->RoleDataChangeCallback(OBJ_ATTR::CREATURE_LEVEL);
  EXPECT_EQ(composes, 1 + EquipSysCtrl::kComposeTabs) << "its own, then each compose tab's recount";
  log_.clear();
  ctrl_->RoleDataChangeCallback(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL);
  EXPECT_EQ(Flushes(ViewName::EquipSysView), (std::vector<FlushEntry>{{ViewName::EquipSysView, 1, "all"}}));
  // This reaches the window through SetJueXingAndMoHuaVisible and not through a flush, so it is
  // checked by the call counter.
  ctrl_->OnRoleOtherAttrChange(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG);
  EXPECT_EQ(window_.visibility, 1);

  // A worn change recounts the strengthening count.
  SCEquipstrengthenInfo info;
  info.strengthen_count = 1;
  info.strengthen_list = Groups();
  ctrl_->OnSCEquipstrengthenInfo(info);
  items().SetDataList({Rec(RefineHost::kStone, 1, 0, 70)});
  // A stone alone is not enough: nothing is worn yet, so there is no piece to strengthen.
  EXPECT_EQ(reminds_->GetRemind(RemindName::EquipSysStrength), 0);
  // The controller is not called here; it has to notice the worn change by itself and bring the
  // count to 1.
  equip_->ChangeDataInGrid(Rec(11011, 1, 0, 901), EquipIndex::Weapon);
  EXPECT_EQ(reminds_->GetRemind(RemindName::EquipSysStrength), 1);
}

TEST_F(EquipSysCtrlTest, ChooseViewOpensWithTheList) {
  log_.clear();
  // The list is handed over as flush data, so opening must be followed by exactly one flush of the
  // chooser, at index 0.
  EquipSysCtrl::OpenChooseEquipView({Rec(11011, 1, 0, 5)});
  EXPECT_TRUE(choose_view_.open);
  EXPECT_EQ(Flushes(ViewName::EquipmentChooseView), (std::vector<FlushEntry>{{ViewName::EquipmentChooseView, 0, "all"}}));
  EquipSysCtrl::CloseChooseEquipView();
  EXPECT_FALSE(choose_view_.open);
}

}  // namespace
