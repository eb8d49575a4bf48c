// The workshop with the server: every request its controller sends (the fields each sets, the
// defaults of the ones left out, the one that sends nothing, the state request at each main-role
// information) and what each server message it handles does to the windows, the model and the
// events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "equipment_host.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocol/equipment_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "support/sink_net.h"
#include "support/sent_fields.h"

namespace {

// The model's strengthen levels by slot.
std::map<int, int> Levels(const EquipmentData& model) {
  // A std::map compares whole against an expected one whatever order the model lists its lines in.
  // Only the level is kept, so the other values of a record never decide a check.
  std::map<int, int> out;
  for (const auto& [slot, r] : model.GetStrengthList()) out[slot] = r.strengthen_level;
  return out;
}

// Puts the real controller and model between a message sink and two recording views. A test either
// calls a sender and reads the request back from the sink, or injects a server message and reads
// what it caused from the model and from the log, which the views' flushes and the bound event
// share.
class WorkshopProtocol : public EquipmentHost {
 protected:
  // The order matters: the connection and the model exist before the controller, and the recorders
  // come after it because they take the places of windows the controller has made.
  WorkshopProtocol() {
    net_.Connect();
    Step(0);
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    workshop_ = std::make_unique<RecordingView>(ViewName::Equipment, log);  // in place of the controller's window
    lunhui_ = std::make_unique<RecordingView>(ViewName::LunHui, log);      // likewise
    // The event goes into the same log as the flushes, so a comparison of the log also checks
    // which of the two came first.
    jinlian_ = GlobalEventSystem::Bind(OtherEventType::JINLIAN_CHANGE, [this] { log.emplace_back("JINLIAN_CHANGE", 0, ""); });
  }
  ~WorkshopProtocol() override {
    // The handler captures this fixture and writes to its log, so it is unbound while both still
    // exist. The controller then goes before the model, the reverse of the order they were made
    // in.
    GlobalEventSystem::UnBind(jinlian_);
    ctrl_.reset();
    model_.reset();
  }
  template <class SC>
  void Deliver(const SC& msg) {
    // Injection hands the message to the client side, and the step of zero lets the frame's work
    // run without moving the clock. Checks placed after Deliver therefore see the finished result.
    net_.sink().Inject(msg);
    Step(0);
  }
  // The fields of the last request of the class, as JSON; null when none was sent.
  template <class CS>
  nlohmann::json Last() const {
    // A null result differs from any expected object, so a request that was not sent fails the
    // comparison instead of matching by accident.
    return SentLastFields<CS>(net_.sink());
  }

  SinkNet net_;
  // Declared before the two views that write to it, so it is destroyed after them.
  std::vector<FlushEntry> log;
  std::unique_ptr<RecordingView> workshop_;
  std::unique_ptr<RecordingView> lunhui_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
  EventHandle jinlian_ = 0;
};

// ---------------------------------------------------------------------------------- requests

TEST_F(WorkshopProtocol, EverySenderSetsItsFieldsAndTheDefaultsOfTheOnesLeftOut) {
  using J = nlohmann::json;
  // The four values differ from one another, so two fields swapped on the way to the message would
  // show in the comparison.
  MsgDecomposeRecord rec;
  rec.item_id = 11051;
  rec.series = 70001;
  rec.index = 3;
  rec.dec_type = 2;
  // The strengthen and temper requests name a piece by its worn position, not by its strengthen
  // slot. The two numberings differ for some pieces, so the expected values go through the same
  // conversion as the game's.
  const int weapon = EquipmentData::GetEquipIndex(STRENGTH_INDEX::Weapon);
  const int shoes = EquipmentData::GetEquipIndex(STRENGTH_INDEX::Shoes);
  // One row for each sender call. An empty array in the last field marks a message that carries no
  // fields; anything else is the complete set of fields, including the defaults the sender fills
  // in. For example, the rebuild upgrade passes only its type and must still send nParam 0 and an
  // empty nData.
  struct Case {
    const char* what;
    std::function<void()> send;
    uint16_t type;  // of the request read back
    J fields;
  } cases[] = {
      {"state of every line", [] { EquipmentCtrl::SendEquipStrengthenInfoReq(); },
       CSEquipStrengthenInfoReq::kMsgType, J::array()},
      {"strengthen of the worn weapon with auto-buy", [&] { EquipmentCtrl::SendEquipStrengthen(1, weapon, 1); },
       CSEquipStrengthen::kMsgType, {{"type", 1}, {"slot", weapon}, {"is_use_gold", 1}}},
      {"strengthen state", [] { EquipmentCtrl::SendEquipStrengthen(0, 0, 0); },
       CSEquipStrengthen::kMsgType, {{"type", 0}, {"slot", 0}, {"is_use_gold", 0}}},
      {"temper of the worn shoes", [&] { EquipmentCtrl::SendEquipCuiLian(1, shoes); },
       CSEquipCuiLian::kMsgType, {{"type", 1}, {"slot", shoes}}},
      {"imbue of the worn shoes", [&] { EquipmentCtrl::SendEquipYuLing(shoes); },
       CSEquipYuLing::kMsgType, {{"slot", shoes}}},
      {"rebuild decompose", [] { EquipmentCtrl::SendEquipRebuild(3, 2, std::vector<int64_t>{501, 502}); },
       CSEquipRebuildReq::kMsgType, {{"nType", 3}, {"nParam", 2}, {"nData", {501, 502}}}},
      {"rebuild upgrade alone", [] { EquipmentCtrl::SendEquipRebuild(EquipmentData::RebuildOpType::UPGRADE); },
       CSEquipRebuildReq::kMsgType, {{"nType", 1}, {"nParam", 0}, {"nData", J::array()}}},
      {"rebuild row selection", [] { EquipmentCtrl::SendEquipRebuild(2, 4); },
       CSEquipRebuildReq::kMsgType, {{"nType", 2}, {"nParam", 4}, {"nData", J::array()}}},
      {"decompose", [&] { EquipmentCtrl::SendDecompose({rec}); },
       CSEquipDecompose::kMsgType, {{"tDecomposeList", {refl::ToJson(rec)}}}},
      {"rebirth refine", [] { EquipmentCtrl::CSLunhuiJingLingReq(7); },
       CSLunhuiJingLingReq::kMsgType, {{"index", 7}}},
      {"soul state", [] { EquipmentCtrl::SendSoulInfo(); }, CSSetSoulInfoReq::kMsgType, J::array()},
      {"soul put on", [] { EquipmentCtrl::SendSoulPick(3, 9000000001); },
       CSSetSoulPickReq::kMsgType, {{"location", 3}, {"llid", 9000000001}}},
      {"soul take off", [] { EquipmentCtrl::SCGetSoulTake(11); },
       CSSetSoulTakeReq::kMsgType, {{"location", 11}}},
      {"god-cast is always type 1", [] { EquipmentCtrl::SendGodEquipCastReq(5); },
       CSGodEquipStrengthen::kMsgType, {{"type", 1}, {"index", 5}}},
      {"gem inlay", [] { EquipmentCtrl::SendEquipInlayGemReq(2, 0, 701, 702); },
       CSEquipInlayGemReq::kMsgType,
       {{"inlay_hole_index", 2}, {"equip_pos", 0}, {"equip_series", 701}, {"gem_series", 702}}},
      {"gem unload", [] { EquipmentCtrl::SendEquipUnloadGemReq(1, 10, 703); },
       CSEquipUnloadGemReq::kMsgType, {{"inlay_hole_index", 1}, {"equip_pos", 10}, {"equip_series", 703}}},
      {"equipment compose", [] { EquipmentCtrl::sendCompose(4, 2, 6); },
       CSEQCompose::kMsgType, {{"composeType", 4}, {"composeSuit", 2}, {"composeIndex", 6}}},
      {"material compose", [] { EquipmentCtrl::SendCommonCompose(3, 1, 2, 5); },
       CSMaterialyCompose::kMsgType,
       {{"composeType", 3}, {"composeSuit", 1}, {"composePosIndex", 2}, {"composeCount", 5}}},
      {"soul vessel compose", [] { EquipmentCtrl::sendHorcruxesCount(2, 3, 4); },
       CSEquipHorcruxesCompose::kMsgType, {{"suitIndex", 2}, {"index", 3}, {"count", 4}}},
      {"gem compose with a count", [] { EquipmentCtrl::sendWraithstoneCompose(1, 2, 3, 9); },
       CSSetWraithstonCompound::kMsgType, {{"type", 1}, {"suit", 2}, {"index", 3}, {"count", 9}}},
      {"gem compose without a count", [] { EquipmentCtrl::sendWraithstoneCompose(1, 2, 3); },
       CSSetWraithstonCompound::kMsgType, {{"type", 1}, {"suit", 2}, {"index", 3}, {"count", 1}}},
      {"wash of line 2 with gold", [] { EquipmentCtrl::sendEquipAppraisal(6, 2, 1, 801); },
       CSEquipAppraisal::kMsgType,
       {{"item_index", 6}, {"appr_index", 2}, {"is_use_gold", 1}, {"equip_series", 801}}},
      {"appraisal with the defaults", [] { EquipmentCtrl::sendEquipAppraisal(6, std::nullopt, std::nullopt, 802); },
       CSEquipAppraisal::kMsgType,
       {{"item_index", 6}, {"appr_index", 0}, {"is_use_gold", 0}, {"equip_series", 802}}},
      {"wash values taken", [] { EquipmentCtrl::sendEquipAppraisalAttrReplace(803, 2); },
       CSEquipAppraisalAttrReplace::kMsgType, {{"equip_series", 803}, {"opType", 2}}},
      {"appraisal shift", [] { EquipmentCtrl::sendEquipAppraisalAttrShift(804, 805, 1); },
       CSEquipAppraisalAttrShift::kMsgType,
       {{"target_series", 804}, {"original_series", 805}, {"is_use_gold", 1}}},
      {"reincarnation compose", [] { EquipmentCtrl::sendReincarnEquipCompose(806, 2, 3); },
       CSReincarnEquipCompose::kMsgType, {{"equip_series", 806}, {"suit_index", 2}, {"pos_index", 3}}},
      {"reincarnation advance", [] { EquipmentCtrl::sendReincarnEquipAdvanced(4, 5); },
       CSReincarnEquipAdvanced::kMsgType, {{"suit_index", 4}, {"pos_index", 5}}},
      {"spiritual compose", [] { EquipmentCtrl::SendEquipSpiritualCompose(807, 808); },
       CSEquipSpiritualCompose::kMsgType, {{"oneSeries", 807}, {"twoSeries", 808}}},
      {"spiritual split", [] { EquipmentCtrl::SendEquipSpiritualSplit(809); },
       CSEquipSpiritualSplit::kMsgType, {{"series", 809}}},
  };
  for (const Case& c : cases) {
    // Taken afresh for each case because the sink keeps the requests of the earlier ones. The
    // difference must be exactly one, which rules out a sender that sends nothing and one that
    // sends twice.
    const size_t before = net_.sink().sent().size();
    c.send();
    EXPECT_EQ(net_.sink().sent().size(), before + 1) << c.what;
    // The lookup is by message type, so a sender that used the wrong message would not be found
    // under the type the row expects.
    J fields = SentLastFields(net_.sink(), c.type);
    // A message without fields reads as an empty object or array, whichever the dump makes.
    if (c.fields.is_array() && c.fields.empty()) {
      // Needed beside the next check: a JSON null also counts as empty, so without this line an
      // unsent request would pass as one without fields.
      EXPECT_FALSE(fields.is_null()) << c.what;
      EXPECT_TRUE(fields.empty()) << c.what << ": " << fields.dump();
    } else {
      // Whole objects are compared, so a missing field, an additional one or a wrong value each
      // fails the case.
      EXPECT_EQ(fields, c.fields) << c.what;
    }
  }
}

// The two calls differ in kind. SendEquipHuaShen forwards its arguments as type and param, while
// SendEquipZhuLingInfoReq can be called but puts nothing on the wire.
TEST_F(WorkshopProtocol, TheTransformationSendsItsRequestAndTheInjectionNothing) {
  const size_t before = net_.sink().sent().size();
  EquipmentCtrl::SendEquipHuaShen(1, 3);
  EXPECT_EQ(Last<CSEquipHuaShen>(), (nlohmann::json{{"type", 1}, {"param", 3}}));
  EquipmentCtrl::SendEquipHuaShen(2, 0);
  // The second call uses other values, so the fields read here cannot be left over from the first
  // request.
  EXPECT_EQ(Last<CSEquipHuaShen>(), (nlohmann::json{{"type", 2}, {"param", 0}}));
  EquipmentCtrl::SendEquipZhuLingInfoReq(1, 2, 0);
  // The two transformations account for both messages. A third would mean that the injection had
  // sent one.
  EXPECT_EQ(net_.sink().sent().size(), before + 2);
}

// The controller answers the login event with a state request, but no more than once for one value
// of the clock. Several firings in one frame thus cost one request, while a reconnection later on
// gets fresh data.
TEST_F(WorkshopProtocol, EveryMainRoleInformationAsksForTheLinesOnceAClockValue) {
  // Counts by type over everything sent so far, so the expected numbers below are running totals:
  // 0, 1, 1, 2, 2.
  auto asked = [this] { return net_.sink().SentCount(msg_type::CSEquipStrengthenInfoReq); };
  // Making the controller sends no request by itself; the event has to come first.
  ASSERT_EQ(asked(), 0u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(asked(), 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(asked(), 1u) << "a second firing at the same clock value";
  // Any forward move of the clock is enough to lift the limit; 0.1 is simply a value other than
  // zero.
  Step(0.1);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(asked(), 2u) << "a later main-role information (a reconnection) asks again";
  // Destroying the controller has to end its binding to the event, or the next firing would reach
  // an object that is gone.
  ctrl_.reset();
  // The clock moves again so that the limit for one clock value cannot be the reason why no
  // request follows.
  Step(0.1);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(asked(), 2u) << "a controller that went asks nothing";
}

// ---------------------------------------------------------------------------------- server messages

TEST_F(WorkshopProtocol, EachServerMessageFlushesFiresOrLeavesAlone) {
  using Log = std::vector<FlushEntry>;
  const std::string E = ViewName::Equipment, L = ViewName::LunHui;
  const FlushEntry jinglian{L, TabIndex::equipment_lunhui_jinglian, "all"};
  // The name, number and key match what the fixture's handler appends, so the event can stand in
  // an expected log like any flush.
  const FlushEntry jinlian_event{"JINLIAN_CHANGE", 0, ""};
  const FlushEntry temper_all{E, TabIndex::equipment_cuilian, "all"};
  // Carries one weapon record at level 3 whether the result is a success or a failure. The same
  // record serves the last check of the test, where that level must not have reached the
  // strengthen list.
  auto temper = [](int result) {
    SCEquipCuiLianResult m;
    m.result = result;
    m.count = 1;
    m.data_list = {{STRENGTH_INDEX::Weapon, 3, 0}};
    return m;
  };
  // Only the result varies. Success fires the event with the window open or closed, while the
  // redraw of the refine tab depends only on the window being open.
  auto refine = [](int result) {
    SCLunHuiJingLianResult m;
    m.result = result;
    return m;
  };
  auto decompose = [](int result) {
    SCEquipDecompose m;
    m.m_nResult = result;
    return m;
  };
  SCEquipAppraisalInfo appraised;
  // Type 1 adds a second flush with its own key for the appraisal panel, after the flush of the
  // wash tab. A default message, used in the next case, gets only the first.
  appraised.operatorType = 1;
  // The open flags belong to the recorders and the expected entries are listed in order. Cases
  // that differ only in a flag show which handlers look at it: soul data reaches an open workshop
  // only, whereas the appraisal shift flushes even a closed one.
  struct Case {
    const char* what;
    std::function<void()> deliver;
    bool workshop_open, lunhui_open;
    Log expected;
  } cases[] = {
      {"inlay result", [&] { Deliver(SCInlayResult{}); }, true, true, {}},
      {"operator type 1: an appraisal, confirmed on its panel", [&] { Deliver(appraised); }, false, false,
       {{E, TabIndex::equipment_washstone, "all"}, {E, TabIndex::equipment_appraisal, "TwoAppraisalSuccess"}}},
      {"another operator type", [&] { Deliver(SCEquipAppraisalInfo{}); }, true, false,
       {{E, TabIndex::equipment_washstone, "all"}}},
      {"appraisal shift", [&] { Deliver(SCEquipAppraisalShiftInfo{}); }, false, false,
       {{E, TabIndex::equipment_wash_change, "all"}}},
      {"reincarnation compose", [&] { Deliver(SCReincarnationEquipComposeInfo{}); }, false, false,
       {{E, TabIndex::equipment_compose, "all"}}},
      {"decompose done", [&] { Deliver(decompose(1)); }, false, true,
       {{L, TabIndex::equipment_lunhui_ronglian, "all"}}},
      {"decompose refused", [&] { Deliver(decompose(0)); }, false, true, {}},
      {"refine data, rebirth window open", [&] { Deliver(SCLunHuiJingLianData{}); }, false, true, {jinglian}},
      {"refine data, rebirth window closed", [&] { Deliver(SCLunHuiJingLianData{}); }, true, false, {}},
      {"refine success, open", [&] { Deliver(refine(1)); }, false, true, {jinlian_event, jinglian}},
      {"refine success, closed", [&] { Deliver(refine(1)); }, false, false, {jinlian_event}},
      {"refine failure, open", [&] { Deliver(refine(0)); }, false, true, {jinglian}},
      {"refine failure, closed", [&] { Deliver(refine(0)); }, false, false, {}},
      {"soul data, workshop open", [&] { Deliver(SCEquipSoulItemData{}); }, true, false,
       {{E, TabIndex::equipment_soul, "all"}}},
      {"soul data, workshop closed", [&] { Deliver(SCEquipSoulItemData{}); }, false, false, {}},
      {"temper failure, closed", [&] { Deliver(temper(0)); }, false, false,
       {{E, TabIndex::equipment_cuilian, "cuilian_fail"}, temper_all}},
      {"temper success, open", [&] { Deliver(temper(1)); }, true, false, {temper_all}},
      {"imbue result, also refused, redraws the imbue tab", [&] { Deliver(SCEquipYuLingResult{}); }, true, false,
       {{E, TabIndex::equipment_yuling, "all"}}},
  };
  for (const Case& c : cases) {
    // Both flags are written for every case, so none inherits the window state of the case before
    // it.
    workshop_->open = c.workshop_open;
    lunhui_->open = c.lunhui_open;
    // Cleared just before the delivery, so the log holds only what this one message caused.
    log.clear();
    c.deliver();
    // The comparison covers order and count as well as content. For a refine success with the
    // window open, the event must precede the flush; a temper failure must give its own key before
    // the general redraw.
    EXPECT_EQ(log, c.expected) << c.what;
  }
  // The temper results above did carry a weapon level. It belongs to another line of progress, so
  // the strengthen list has to stay empty.
  EXPECT_TRUE(Levels(*model_).empty()) << "no line's state comes with these";
}

// The two messages treat the model differently: the state replaces the whole list, while a
// successful result merges its records into it and a failed one leaves it alone.
TEST_F(WorkshopProtocol, TheStrengthenStateAndResultWriteTheModelAndFlushTheTab) {
  const FlushEntry all{ViewName::Equipment, TabIndex::equipment_qianghua, "all"};
  SCEquipSlotStrengthenInfo info;
  // Two valid records and one beyond each end of the range. Slot 10 is the last accepted, so 11
  // and -1 are the nearest values that must be dropped.
  info.strengthen_list = {{STRENGTH_INDEX::Weapon, 12, 30}, {STRENGTH_INDEX::Shoes, 5, 0}, {11, 9, 0}, {-1, 9, 0}};
  workshop_->open = false;
  // Delivered with the window closed, which separates the two effects: the model is written in any
  // case, the flush is left out.
  Deliver(info);
  EXPECT_EQ(Levels(*model_), (std::map<int, int>{{STRENGTH_INDEX::Weapon, 12}, {STRENGTH_INDEX::Shoes, 5}}))
      << "slots outside 0..10 are dropped";
  EXPECT_TRUE(log.empty()) << "a closed window is not flushed by the state";
  // One log line for each dropped record, here for 11 and for -1.
  EXPECT_EQ(LogCount("outside 0..10 dropped"), 2u);
  // The total covers accepted records only: 12 for the weapon and 5 for the shoes. Had the two
  // dropped levels of 9 been counted, it would be 35.
  EXPECT_EQ(model_->GetAllStrengthLevel(), 17);

  workshop_->open = true;
  // Neither of the earlier slots is named, so their disappearance shows that the state is taken as
  // the full list. The ring at level 1 is also the starting point of the cases below.
  info.strengthen_list = {{STRENGTH_INDEX::Ring, 1, 0}};
  Deliver(info);
  EXPECT_EQ(Levels(*model_), (std::map<int, int>{{STRENGTH_INDEX::Ring, 1}})) << "the state replaces the list";
  EXPECT_EQ(log, std::vector<FlushEntry>{all});

  // Here list is the whole model after the delivery, not only what changed, and keys are the flush
  // keys for the strengthen tab in the order they are expected.
  struct Case {
    const char* what;
    int result, count;
    std::vector<MsgEquipSlotLevel> data;
    std::map<int, int> list;
    std::vector<std::string> keys;
  } cases[] = {
      {"success", 1, 1, {{STRENGTH_INDEX::Ring, 2, 0}}, {{STRENGTH_INDEX::Ring, 2}}, {"strengthen_change", "all"}},
      {"success of a new slot and one out of range", 1, 2, {{STRENGTH_INDEX::Girdle, 1, 0}, {12, 4, 0}},
       {{STRENGTH_INDEX::Ring, 2}, {STRENGTH_INDEX::Girdle, 1}}, {"strengthen_change", "all"}},
      {"success without records", 1, 0, {}, {{STRENGTH_INDEX::Ring, 2}, {STRENGTH_INDEX::Girdle, 1}}, {"all"}},
      {"failure keeps the levels", 0, 1, {{STRENGTH_INDEX::Ring, 9, 0}},
       {{STRENGTH_INDEX::Ring, 2}, {STRENGTH_INDEX::Girdle, 1}}, {"strengthen_fail", "all"}},
  };
  // The cases build on one another because the model is not reset. The ring goes from 1 to 2, the
  // girdle joins at 1, and both must survive the last two cases. Reordering the rows would change
  // the expected lists.
  for (const Case& c : cases) {
    log.clear();
    SCEquipSlotStrengthenResult r;
    r.result = c.result;
    r.count = c.count;
    r.data_list = c.data;
    Deliver(r);
    // The failure case offers the ring at level 9 and must still find it at 2, so the result is
    // judged before any record is written.
    EXPECT_EQ(Levels(*model_), c.list) << c.what;
    std::vector<FlushEntry> expected;
    for (const std::string& k : c.keys) expected.emplace_back(ViewName::Equipment, TabIndex::equipment_qianghua, k);
    // The specific key comes before the general redraw. A success without records has no level to
    // announce and gives the general one alone.
    EXPECT_EQ(log, expected) << c.what;
  }
}

}  // namespace
