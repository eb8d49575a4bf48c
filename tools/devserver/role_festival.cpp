#include "role_festival.h"

#include <algorithm>
#include <stdexcept>

#include "activity_section.h"
#include "base/fields_json.h"
#include "frame.h"
#include "msg_table.h"
#include "protocol/festival_info_msg.h"
#include "role_explore.h"

namespace {

// What the devserver sends for each host view that the server drives.
struct ViewMessages {
  const char* view;
  const char* request;
  std::string (*state)(const RoleFestival::View& v, int64_t end_unix);
  std::string (*info)(const RoleFestival::View& v, int32_t n_type, const std::map<int32_t, RawRecord>& records);
};

template <class State>
std::string StateFrame(const RoleFestival::View& v, int64_t end_unix) {
  State s;
  s.nState = v.nState;
  s.nEndTime = end_unix;
  return Frame(s);
}

template <class Info>
std::string InfoFrame(const RoleFestival::View& v, int32_t n_type, const std::map<int32_t, RawRecord>& records) {
  Info m;
  m.nType = n_type;
  m.tData = records;
  if constexpr (requires { m.open_day; }) m.open_day = v.open_day;
  else m.nOpenDay = v.open_day;
  return Frame(m);
}

#define FESTIVAL_VIEW(n, request, state, info) \
  {"CommonNewActivityView" #n, #request, &StateFrame<state>, &InfoFrame<info>}
const ViewMessages kViews[] = {
    FESTIVAL_VIEW(1, CSReqBackstageActTenOp, SCBackStageActTenState, SCBackStageActTenInfo),
    FESTIVAL_VIEW(2, CSReqMidAutumnOp, SCMidAutumnState, SCMidAutumnInfo),
    FESTIVAL_VIEW(4, CSNationalDayReq, SCNationalDayState, SCNationalDayInfo),
    FESTIVAL_VIEW(5, CSReqDragonGiftInfo, SCDragonGiftState, SCDragonGiftInfo),
    FESTIVAL_VIEW(6, CSGoodGiftReq, SCGoodGiftState, SCGoodGiftInfo),
    FESTIVAL_VIEW(7, CSReqLuckyKoi, SCLuckyKoiState, SCLuckyKoiInfo),
    FESTIVAL_VIEW(8, CSReqYunJin, SCYunJinState, SCYunJinInfo),
    FESTIVAL_VIEW(9, CSReqChristmas, SCChristmasState, SCChristmasInfo),
    FESTIVAL_VIEW(10, CSReqYuandanOpt, SCYuanDanState, SCYuanDanActInfo),
    FESTIVAL_VIEW(13, CSReqQingMingOpt, SCQingMingState, SCQingMingActInfo),
    FESTIVAL_VIEW(14, CSReqMotherDayOpt, SCMotherDayState, SCMotherDayActInfo),
    FESTIVAL_VIEW(16, CSDragonTreasureReq, SCDragonTreasureState, SCDragonTreasureInfo),
    FESTIVAL_VIEW(17, CSDragonBoatReq, SCDragonBattleState, SCDragonBattleInfo),
    FESTIVAL_VIEW(18, CSHuaShenActReq, SCHuaShenActState, SCHuaShenActInfo),
    FESTIVAL_VIEW(19, CSSingleDayActReq, SCSingleDayActState, SCSingleDayActInfo),
    FESTIVAL_VIEW(20, CSQixiActReq, SCQixiActState, SCQixiActInfo),
    FESTIVAL_VIEW(21, CSSlmbActReq, SCBackstageActState, SCBackstageActInfo),
    FESTIVAL_VIEW(22, CSHungryGhostFestivalReq, SCHungryGhostFestivalState, SCHungryGhostFestivalInfo),
    FESTIVAL_VIEW(23, CSTeacherDayReq, SCteachersDayState, SCteachersDayInfo),
    FESTIVAL_VIEW(25, CSActivityView25Req, SCActivityView25DayState, SCActivityView25DayInfo),
    FESTIVAL_VIEW(26, CSHalloweenReq, SCHalloweenState, SCHalloweenInfo),
    FESTIVAL_VIEW(27, CSXianbaoReq, SCXianbaoState, SCXianbaoInfo),
};
#undef FESTIVAL_VIEW

const ViewMessages* ViewOf(const std::string& view) {
  for (const ViewMessages& v : kViews)
    if (view == v.view) return &v;
  return nullptr;
}
const ViewMessages* RequestOf(const std::string& request) {
  for (const ViewMessages& v : kViews)
    if (request == v.request) return &v;
  return nullptr;
}

// The record of a draw page from its kind and fields.
RawRecord EncodeDraw(const RoleFestival::Draw& d, const nlohmann::json& fields, const std::string& where) {
  RawRecord r;
  refl::FromJson(nlohmann::json{{"kind", d.kind}, {"fields", fields}}, r, where);
  return r;
}

bool IsConsumeWheel(const RoleFestival::Draw& d) { return d.kind == "ConsumeTurnTable"; }
bool IsLimitHunt(const RoleFestival::Draw& d) { return d.kind == "LimitXunbao"; }
// The Qixi hunt and the Christmas search answer a search alike.
bool IsQixiHunt(const RoleFestival::Draw& d) { return d.kind == "QiXiXunbao" || d.kind == "Christmas"; }
bool IsDice(const RoleFestival::Draw& d) { return d.kind == "DragonTreasure"; }
bool IsLantern(const RoleFestival::Draw& d) { return d.kind == "Lantern"; }
bool IsFishing(const RoleFestival::Draw& d) { return d.kind == "GoFishing"; }
bool IsRebateWheel(const RoleFestival::Draw& d) { return d.kind == "YuanbaoRebate"; }
bool IsHalloween(const RoleFestival::Draw& d) { return d.kind == "Halloween"; }

RoleFestival::Draw ReadDraw(const nlohmann::json& j, const std::string& where) {
  static const char* const kKinds[] = {"ChargeTurnTable", "LoveBento", "Marble", "ConsumeTurnTable", "Lantern",
                                       "LimitXunbao", "QiXiXunbao", "DragonTreasure", "GoFishing", "YuanbaoRebate", "Christmas",
                                       "Halloween"};
  if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string())
    throw std::runtime_error(where + " names no draw page kind");
  RoleFestival::Draw d;
  d.kind = j["kind"].get<std::string>();
  if (std::find(std::begin(kKinds), std::end(kKinds), d.kind) == std::end(kKinds))
    throw std::runtime_error(where + ".kind " + d.kind + " is no draw page");
  if (j.contains("fields")) {
    if (!j["fields"].is_object()) throw std::runtime_error(where + ".fields is not an object");
    d.fields = j["fields"];
  }
  if (j.contains("slots")) {
    if (!j["slots"].is_array()) throw std::runtime_error(where + ".slots is not a list");
    for (size_t k = 0; k < j["slots"].size(); ++k) {
      const std::string at = where + ".slots[" + std::to_string(k) + "]";
      const nlohmann::json& e = j["slots"][k];
      if (!e.is_object()) throw std::runtime_error(at + " is not an object");
      RoleFestival::Slot slot;
      slot.LibID = activity_section::OptionalInt(e, "LibID", at).value_or(0);
      slot.pos = activity_section::OptionalInt(e, "pos", at).value_or(0);
      slot.index = activity_section::OptionalInt(e, "index", at).value_or(0);
      slot.type = activity_section::OptionalInt(e, "type", at).value_or(0);
      slot.id = activity_section::OptionalInt(e, "id", at).value_or(0);
      slot.count = activity_section::OptionalInt(e, "count", at).value_or(1);
      slot.face = activity_section::OptionalInt(e, "face", at).value_or(0);
      slot.cell = activity_section::OptionalInt(e, "cell", at).value_or(0);
      d.slots.push_back(slot);
    }
  }
  if (j.contains("log")) {
    if (!j["log"].is_array()) throw std::runtime_error(where + ".log is not a list");
    for (const auto& line : j["log"]) {
      if (!line.is_string()) throw std::runtime_error(where + ".log holds a line that is not a text");
      d.log.push_back(line.get<std::string>());
    }
  }
  EncodeDraw(d, d.fields, where);  // the fields fit the kind
  return d;
}

// The hunts' and the dice board's scripts (see RoleFestival::Draw); nothing for the wheels.
std::optional<std::vector<std::string>> AnswerHunt(const ViewMessages& vm, RoleFestival::View& view, int32_t n_type,
                                                   RoleFestival::Draw& d, int32_t p1, RoleExplore* explore) {
  nlohmann::json answer;
  auto next = [&]() -> std::optional<RoleFestival::Slot> {
    if (d.slots.empty()) return std::nullopt;
    return d.slots[d.next++ % d.slots.size()];
  };
  if (IsLimitHunt(d)) {
    if (p1 == 1) {
      // The won slot goes out with the record and is not stored.
      d.pending.clear();
      if (auto slot = next()) d.pending.push_back(*slot);
      answer = d.fields;
      answer["nIndex"] = d.pending.empty() ? 0 : d.pending.front().index;
    } else if (p1 == 2) {
      for (const RoleFestival::Slot& slot : d.pending) {
        nlohmann::json flags = d.fields.value("tFlagLists", nlohmann::json::array());
        while (static_cast<int32_t>(flags.size()) < slot.index) flags.push_back(0);
        if (slot.index > 0) flags[static_cast<size_t>(slot.index - 1)] = 2;
        d.fields["tFlagLists"] = flags;
        nlohmann::json records = d.fields.value("tServerRecords", nlohmann::json::array());
        records.push_back({{"sName", d.log.empty() ? std::string("玩家") : d.log.front()}, {"nItemID", slot.id},
                           {"nItemNum", slot.count}});
        d.fields["tServerRecords"] = records;
      }
      d.pending.clear();
      answer = d.fields;
    } else {
      return std::nullopt;
    }
  } else if (IsQixiHunt(d)) {
    if (p1 != 2) return std::nullopt;  // a gift's claim: the replies answer it
    std::vector<int32_t> rare;
    if (auto slot = next()) {
      rare.push_back(slot->id);
      if (explore) explore->Add(slot->id, slot->count);
    }
    d.fields["nActorCount"] = d.fields.value("nActorCount", int64_t{0}) + 1;
    answer = d.fields;
    answer["tRareAwards"] = rare;
    answer["bIsPlayEffect"] = 1;
  } else if (IsHalloween(d)) {
    // An entry into the dungeon is counted; the dungeon's own messages decide the rest.
    if (p1 != 0) return std::nullopt;
    d.fields["nEnterTimes"] = d.fields.value("nEnterTimes", int64_t{0}) + 1;
    answer = d.fields;
  } else if (IsRebateWheel(d)) {
    if (p1 == 1) {
      // The won slot goes out with the record (`val` 1) and is not stored.
      d.pending.clear();
      if (auto slot = next()) d.pending.push_back(*slot);
      answer = d.fields;
      answer["val"] = 1;
      answer["m_nIndex"] = d.pending.empty() ? 0 : d.pending.front().index;
    } else if (p1 == 2) {
      const int32_t grade = static_cast<int32_t>(d.fields.value("nGrade", int64_t{1}));
      for (const RoleFestival::Slot& slot : d.pending) {
        nlohmann::json flags = d.fields.value("tFlagLists", nlohmann::json::array());
        while (static_cast<int32_t>(flags.size()) < slot.index) flags.push_back(0);
        if (slot.index > 0) flags[static_cast<size_t>(slot.index - 1)] = 2;
        d.fields["tFlagLists"] = flags;
        nlohmann::json mine = d.fields.value("tMyRecords", nlohmann::json::array());
        mine.push_back({{"grade", grade}, {"index", slot.index}});
        d.fields["tMyRecords"] = mine;
        nlohmann::json all = d.fields.value("tRecords", nlohmann::json::array());
        all.push_back({{"grade", grade}, {"index", slot.index}, {"name", d.log.empty() ? std::string("玩家") : d.log.front()}});
        d.fields["tRecords"] = all;
      }
      d.pending.clear();
      answer = d.fields;
    } else {
      return std::nullopt;
    }
  } else if (IsDice(d)) {
    if (p1 == 1) {
      if (auto slot = next()) {
        d.fields["nDiceNum"] = slot->face;
        d.fields["nCellIndex"] = slot->cell;
      }
      d.fields["nLeftTimes"] = std::max<int64_t>(0, d.fields.value("nLeftTimes", int64_t{0}) - 1);
    } else if (p1 == 2) {
      d.fields["nDiceNum"] = 0;
    } else {
      return std::nullopt;
    }
    answer = d.fields;
  } else {
    return std::nullopt;
  }
  view.records[n_type] = EncodeDraw(d, d.fields, "festival draw");
  return std::vector<std::string>{vm.info(view, n_type, {{n_type, EncodeDraw(d, answer, "festival draw")}})};
}

// A scripted draw's answer: the spin or collect record (one Info of its type), and the
// consumption wheel's awards.
std::vector<std::string> AnswerDraw(const ViewMessages& vm, RoleFestival::View& view, int32_t n_type,
                                    RoleFestival::Draw& d, int32_t p1, int32_t p2) {
  const int32_t n = p2 > 0 ? p2 : 1;
  nlohmann::json answer;
  std::vector<std::string> extra;
  if (p1 == 1) {
    d.pending.clear();
    for (int32_t k = 0; k < n && !d.slots.empty(); ++k) d.pending.push_back(d.slots[d.next++ % d.slots.size()]);
    if (d.fields.contains("surplusCount") || !IsLantern(d))
      d.fields["surplusCount"] = std::max<int64_t>(0, d.fields.value("surplusCount", int64_t{0}) - n);
    if (IsFishing(d)) d.fields["nFishTimes"] = d.fields.value("nFishTimes", int64_t{0}) + n;
    answer = d.fields;
    if (!d.pending.empty() && !IsLantern(d) && !IsFishing(d)) {
      const RoleFestival::Slot& won = d.pending.front();
      if (IsConsumeWheel(d)) {
        // Its won slot is stored with the record until the collect.
        d.fields["m_nIndex"] = won.index;
        answer = d.fields;
      } else {
        answer["val"] = 1;
        answer["m_nIndex"] = won.LibID;
        answer["m_nPos"] = won.pos;
      }
    }
  } else {
    std::vector<RoleFestival::Slot> won = d.pending;
    d.pending.clear();
    if (won.empty())
      for (int32_t k = 0; k < n && !d.slots.empty(); ++k) won.push_back(d.slots[d.next++ % d.slots.size()]);
    if (IsConsumeWheel(d)) {
      d.fields["m_nIndex"] = 0;
      answer = d.fields;
      SCConsumeTurntableAwards awards;
      for (const RoleFestival::Slot& slot : won) awards.awards.push_back({slot.type, slot.id, slot.count, 0});
      extra.push_back(Frame(awards));
    } else {
      std::string list = d.fields.value("awardString", std::string());
      for (const RoleFestival::Slot& slot : won) list += (list.empty() ? "" : "|") + std::to_string(slot.index);
      d.fields["awardString"] = list;
      if (!d.log.empty() && !IsLantern(d)) d.fields["records"] = d.log;
      answer = d.fields;
      answer["type"] = static_cast<int32_t>(won.size());
    }
  }
  view.records[n_type] = EncodeDraw(d, d.fields, "festival draw");
  std::vector<std::string> out;
  out.push_back(vm.info(view, n_type, {{n_type, EncodeDraw(d, answer, "festival draw")}}));
  out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

// One view of a section or of a control: its keys over `v` (what it does not name stays).
void ReadView(const nlohmann::json& j, const std::string& where, RoleFestival::View& v) {
  if (!j.is_object()) throw std::runtime_error(where + " is not an object");
  if (auto n = activity_section::OptionalInt(j, "nState", where)) v.nState = *n;
  if (j.contains("end_s")) {
    if (!j["end_s"].is_number_integer()) throw std::runtime_error(where + ".end_s is not whole seconds");
    v.end_s = j["end_s"].get<int64_t>();
  }
  if (j.contains("open_day")) v.open_day = activity_section::OptionalInt(j, "open_day", where);
  if (j.contains("records"))
    for (auto& [type, r] : activity_section::ReadEntries(j["records"], where + ".records")) v.records[type] = std::move(r);
  if (j.contains("draws")) {
    if (!j["draws"].is_object()) throw std::runtime_error(where + ".draws is not an object of act types");
    for (const auto& [key, value] : j["draws"].items()) {
      const std::string at = where + ".draws." + key;
      const int32_t type = activity_section::WholeKey(key, where + ".draws");
      RoleFestival::Draw d = ReadDraw(value, at);
      v.records[type] = EncodeDraw(d, d.fields, at);
      v.draws[type] = std::move(d);
    }
  }
}

}  // namespace

RoleFestival::Section RoleFestival::Read(const std::optional<nlohmann::json>& section, const MsgTable& table) {
  Section out;
  if (!section) {
    for (const ViewMessages& vm : kViews) {
      View v;
      v.open_day = 1;
      v.listed = false;
      out.views[vm.view] = std::move(v);
    }
    // The development draw pages: view 1's recharge wheel (server type 2) with twelve draws and
    // a log line whose player name holds markup, view 4's (type 4), the bento of 14 (type 2) and
    // the consumption wheel of 22 (type 3), each with a short script.
    const nlohmann::json wheel_slots = nlohmann::json::array({{{"LibID", 1}, {"pos", 3}, {"index", 3}},
                                                              {{"LibID", 2}, {"pos", 5}, {"index", 5}},
                                                              {{"LibID", 1}, {"pos", 1}, {"index", 1}}});
    const nlohmann::json log = {"{btn;1;领奖;1;1}|灵石×10|2", "路人甲|世界首领令|3"};
    ReadView({{"draws", {{"2", {{"kind", "ChargeTurnTable"}, {"fields", {{"surplusCount", 12}, {"records", {log[0]}}}},
                                {"slots", wheel_slots}, {"log", log}}}}}},
             "festival default", out.views["CommonNewActivityView1"]);
    ReadView({{"draws", {{"4", {{"kind", "ChargeTurnTable"}, {"fields", {{"surplusCount", 5}, {"records", log}}},
                                {"slots", wheel_slots}, {"log", log}}}}}},
             "festival default", out.views["CommonNewActivityView4"]);
    ReadView({{"draws", {{"2", {{"kind", "LoveBento"},
                                {"fields", {{"surplusCount", 3}, {"records", log}, {"nQuestVal", 60}, {"nQuestCfg", 100}}},
                                {"slots", wheel_slots}, {"log", log}}}}}},
             "festival default", out.views["CommonNewActivityView14"]);
    ReadView({{"draws", {{"3", {{"kind", "ConsumeTurnTable"},
                                {"fields", {{"surplusCount", 4},
                                            {"roleAry", {{{"role_name", "{btn;1;领奖;1;1}"}, {"item_id", 23}, {"count", 1}},
                                                         {{"role_name", "路人乙"}, {"item_id", 33}, {"count", 5}}}}}},
                                {"slots", nlohmann::json::array({{{"index", 2}, {"id", 33}, {"count", 5}},
                                                                 {{"index", 4}, {"id", 301}, {"count", 1}}})}}}}}},
             "festival default", out.views["CommonNewActivityView22"]);
    // The hunt milestones of views 7 (type 5) and 27 (type 6); the dragon treasure of 16 (type
    // 4) with its rolls; the limited hunt of 19 (type 3) with a log line whose name holds
    // markup; the Qixi hunt of 20 (type 4), whose draws fill the warehouse.
    ReadView({{"records", {{"5", {{"kind", "AllXunbao"}, {"fields", {{"nXunbaoTimes", 60}, {"tXunbaoFlags", {1, 0, 0, 0, 0}}}}}}}}},
             "festival default", out.views["CommonNewActivityView7"]);
    ReadView({{"records", {{"6", {{"kind", "AllXunbao"}, {"fields", {{"nXunbaoTimes", 120}, {"tXunbaoFlags", {1, 1, 0}}}}}}}}},
             "festival default", out.views["CommonNewActivityView27"]);
    ReadView({{"draws", {{"4", {{"kind", "DragonTreasure"},
                                {"fields", {{"nCellIndex", 5}, {"nLeftTimes", 6}, {"nRound", 1}, {"tStatusList", {1}}}},
                                {"slots", nlohmann::json::array({{{"face", 3}, {"cell", 8}}, {{"face", 2}, {"cell", 10}},
                                                                 {{"face", 6}, {"cell", 16}}})}}}}}},
             "festival default", out.views["CommonNewActivityView16"]);
    ReadView({{"draws", {{"3", {{"kind", "LimitXunbao"},
                                {"fields", {{"tFlagLists", {0, 2}}, {"nResetTimes", 1},
                                            {"tServerRecords", {{{"sName", "路人丙"}, {"nItemID", 33}, {"nItemNum", 5}}}}}},
                                {"slots", nlohmann::json::array({{{"index", 3}, {"id", 33}, {"count", 5}},
                                                                 {{"index", 6}, {"id", 600}, {"count", 2}}})},
                                {"log", {"{btn;1;领奖;1;1}"}}}}}}},
             "festival default", out.views["CommonNewActivityView19"]);
    ReadView({{"draws", {{"4", {{"kind", "QiXiXunbao"},
                                {"fields", {{"nActorCount", 20}, {"tAwardsTag", {2, 1, 1, 1}}}},
                                {"slots", nlohmann::json::array({{{"id", 2552}, {"count", 1}}, {{"id", 303}, {"count", 1}}})}}}}}},
             "festival default", out.views["CommonNewActivityView20"]);
    // The recharge and consumption target pages: view 1's daily recharge (type 6: day 1 not
    // claimed, today's recharge equal to its 60) and daily consumption (type 3: rows 1 and 3 reached, row 2 claimed);
    // the koi blessing of 7 (type 4, two blessings); the daily recharge (type 1) and the
    // accumulated recharge of 16 (type 3: one row claimed, one claimable); the buy-gift cards of
    // 18 (type 2: the first bought 1 of 2, the second out of stock) and its consumption (type 1);
    // the recharge gift of 20 (type 2: the own reached); the recharge buy-gift of 21 (type 2: the
    // first card bought 1 of 2, the second out of stock, the third not bought).
    const auto rec = [](const char* kind, nlohmann::json fields) {
      return nlohmann::json{{"kind", kind}, {"fields", std::move(fields)}};
    };
    ReadView({{"records", {{"6", rec("DailyRecharge", {{"tFlagList", {0, 0, 0}}, {"nTodayRecharge", 60}})},
                           {"3", rec("DailyConsume", {{"total_recharge", 650}, {"flag_list", {0, 2, 0}}})}}}},
             "festival default", out.views["CommonNewActivityView1"]);
    ReadView({{"records", {{"4", rec("KoiSendBless", {{"nGetCount", 2}, {"nRechargeNum", 260}})},
                           {"3", rec("DailyConsume", {{"total_recharge", 320}, {"flag_list", {2, 0, 0}}})}}}},
             "festival default", out.views["CommonNewActivityView7"]);
    ReadView({{"records", {{"1", rec("DailyRecharge", {{"tFlagList", {0, 0, 0}}, {"nTodayRecharge", 30}})},
                           {"3", rec("DailyTotalRecharge", {{"total_recharge", 450}, {"flag_list", {2, 0, 0, 0, 0}}})}}}},
             "festival default", out.views["CommonNewActivityView16"]);
    ReadView({{"records", {{"2", rec("TotalConsumeBuyGift", {{"tBuyTimeList", {1, 1, 0}}, {"nConsumeNum", 1200}})},
                           {"1", rec("DailyConsume", {{"total_recharge", 320}, {"flag_list", {0, 0, 0}}})}}}},
             "festival default", out.views["CommonNewActivityView18"]);
    ReadView({{"records", {{"2", rec("RechargeGift", {{"nMyRechargeNum", 120}, {"nMyStatus", 1}, {"nPartnerReNum", 40},
                                                       {"nPartnerStatus", 1}})},
                           {"3", rec("DailyConsume", {{"total_recharge", 100}, {"flag_list", {0, 0, 0}}})}}}},
             "festival default", out.views["CommonNewActivityView20"]);
    ReadView({{"records", {{"2", rec("TotalRechargeBuyGift", {{"tBuyTimeList", {1, 1}}, {"nConsumeNum", 800}})}}}},
             "festival default", out.views["CommonNewActivityView21"]);
    // The treasure competition of 27: the ornament ranking (type 1) of four players, one whose
    // name holds markup, and its targets (type 2: 800 against 500, 1000 and 2000); the face-guard
    // ranking (type 3) of two and its targets (type 4: 300 claimed, 800 reached).
    ReadView({{"records", {{"1", rec("JingJi_sp", {{"consumeVal", 2300},
                                                   {"rank", {{{"name", "风清扬"}}, {{"name", "{btn;1;领奖;1;1}"}},
                                                             {{"name", "路人甲"}}, {{"name", "路人乙"}}}}})},
                           {"2", rec("JingJi_sp_tz", {{"total_recharge", 800}, {"flag_list", {0, 0, 0}}})},
                           {"3", rec("JingJi_mj", {{"consumeVal", 900}, {"rank", {{{"name", "路人丙"}}, {{"name", "路人丁"}}}}})},
                           {"4", rec("JingJi_mj_tz", {{"total_recharge", 800}, {"flag_list", {2, 0, 0}}})}}}},
             "festival default", out.views["CommonNewActivityView27"]);
    // The consumption ranking of 6 (type 3): A, whose name holds markup, at 600 and B at 150
    // against 1000, 500, 200 and 100; the player's 320 past the participation threshold.
    ReadView({{"records", {{"3", rec("ConsumeRank", {{"paFlag", 0}, {"myReCount", 320},
                                                     {"tRankData", {{{"name", "{btn;1;领奖;1;1}"}, {"totalRe", 600}, {"job", 2}, {"sex", 1}},
                                                                    {{"name", "风清扬"}, {"totalRe", 150}}}}})}}}},
             "festival default", out.views["CommonNewActivityView6"]);
    // The fireworks count of 4 (type 6) and 20 (type 6); the ceremony of 10 (type 3): 25 buyers,
    // the first one's name holding markup, the player's four purchases unranked; the river lamp
    // of 22 (type 2): three names, the player second with three purchases.
    const nlohmann::json fireworks = rec("Fireworks", {{"nGiftBoxNum", 36}, {"nIsFireworks", 0}});
    ReadView({{"records", {{"6", fireworks}}}}, "festival default", out.views["CommonNewActivityView4"]);
    ReadView({{"records", {{"6", fireworks}}}}, "festival default", out.views["CommonNewActivityView20"]);
    nlohmann::json buyers = nlohmann::json::array({{{"name", "{btn;1;领奖;1;1}"}, {"buyCount", 150}},
                                                   {{"name", "风清扬"}, {"buyCount", 50}},
                                                   {{"name", "路人甲"}, {"buyCount", 30}}});
    for (int k = 4; k <= 25; ++k) buyers.push_back({{"name", "买家" + std::to_string(k)}, {"buyCount", 6 + k}});
    ReadView({{"records", {{"3", rec("FireworksCeremony", {{"bIsFire", 0}, {"myBuyCount", 4}, {"myRankNum", 0}, {"tRank", buyers}})}}}},
             "festival default", out.views["CommonNewActivityView10"]);
    ReadView({{"records", {{"2", rec("RiverLamp", {{"rank", {"{btn;1;领奖;1;1}", "风清扬", "路人甲"}}, {"my_buy_count", 3}, {"my_rank", 2}})}}}},
             "festival default", out.views["CommonNewActivityView22"]);
    // The event records: view 18's invasion entry (type 6: 15 kills, one entry used), view 9's
    // ghosts' night (type 5) and snowflakes (type 6: 450 handed in, the bar at 62.5 %), view
    // 22's ghost night monsters (type 5), the cold dungeon of views 4 (type 7) and 21 (type 3:
    // one value short of entry), and view 23's Teachers' Day flag (type 1: both targets met, the
    // award taken).
    ReadView({{"records", {{"6", rec("MonsterCome", {{"nFlag", 1}, {"nKillCount", 15}})}}}}, "festival default",
             out.views["CommonNewActivityView18"]);
    ReadView({{"records", {{"5", rec("MonsterComeTwo", {{"nDustNum", 3}})}, {"6", rec("Xuehua", {{"nXuehuaCount", 450}})}}}},
             "festival default", out.views["CommonNewActivityView9"]);
    ReadView({{"records", {{"5", rec("VeryQmlwMonster", {{"nKillNum", 8}, {"sy_monster_num", 20}, {"getAwardsNum", 1}})}}}},
             "festival default", out.views["CommonNewActivityView22"]);
    ReadView({{"records", {{"7", rec("Coldness", {{"ly_val", 3}})}}}}, "festival default", out.views["CommonNewActivityView4"]);
    ReadView({{"records", {{"3", rec("Coldness", {{"ly_val", 14}, {"get_val", 30}})}}}}, "festival default",
             out.views["CommonNewActivityView21"]);
    ReadView({{"records", {{"1", rec("TeacherDayFlag", {{"awards_state", 1}, {"flower_num", 12}, {"treasure_num", 3}})}}}},
             "festival default", out.views["CommonNewActivityView23"]);
    // The consecutive recharge of views 1 (type 1) and 4 (type 3): two tiers over seven days, the
    // first day of tier 1 claimed, its second claimable, the first of tier 2 claimable.
    const nlohmann::json tiers = rec("ContinueCharge", {{"tChargeList", {320, 120, 0}}, {"tFlagList", {{2, 1, 0}, {1, 0, 0}}}});
    ReadView({{"records", {{"1", tiers}}}}, "festival default", out.views["CommonNewActivityView1"]);
    ReadView({{"records", {{"3", tiers}}}}, "festival default", out.views["CommonNewActivityView4"]);
    // The login, online and baby achievement pages: view 4's accumulated login (type 1: row 1
    // claimed, row 3 claimable), view 13's daily login (type 1, unclaimed), view 16's online
    // time (type 2, 290 s of the 300 s and 600 s targets), view 25's baby achievement (type 5:
    // the first adventure task claimed, the first hunt task claimable) and its buy-gift card
    // (type 2).
    ReadView({{"records", {{"1", rec("ContinueLogin", {{"flag_list", {2, 0, 1, 0, 0}}})}}}}, "festival default",
             out.views["CommonNewActivityView4"]);
    ReadView({{"records", {{"1", rec("LoginAward", {{"nStatus", 0}})}}}}, "festival default",
             out.views["CommonNewActivityView13"]);
    ReadView({{"records", {{"2", rec("OnlineAward", {{"nOnLineTime", 290}, {"tOnlineFlags", {0, 0, 0, 0}}})}}}},
             "festival default", out.views["CommonNewActivityView16"]);
    ReadView({{"records",
               {{"5", rec("babyAchievement", {{"tTaskList", {{{"value", 40}, {"stateAry", {1, 0, 0}}},
                                                             {{"value", 5}, {"stateAry", {0, 0}}}}}})},
                {"2", rec("TotalRechargeBuyGift", {{"tBuyTimeList", {0}}, {"nConsumeNum", 300}})}}}},
             "festival default", out.views["CommonNewActivityView25"]);
    // Today's login gift unclaimed in every other window the server drives that carries it (type
    // 1 in each), and the online time of views 1 (type 5), 5 (type 5) and 22 (type 4).
    for (const char* view : {"CommonNewActivityView2", "CommonNewActivityView6", "CommonNewActivityView7",
                             "CommonNewActivityView9", "CommonNewActivityView10", "CommonNewActivityView17",
                             "CommonNewActivityView20", "CommonNewActivityView26"})
      ReadView({{"records", {{"1", rec("LoginAward", {{"nStatus", 0}})}}}}, "festival default", out.views[view]);
    const nlohmann::json online = rec("OnlineAward", {{"nOnLineTime", 450}, {"tOnlineFlags", {1, 0, 0, 0}}});
    ReadView({{"records", {{"5", online}}}}, "festival default", out.views["CommonNewActivityView1"]);
    ReadView({{"records", {{"5", online}}}}, "festival default", out.views["CommonNewActivityView5"]);
    ReadView({{"records", {{"4", online}}}}, "festival default", out.views["CommonNewActivityView22"]);
    // The task target pages' records: view 8's liveness (type 3, every aim met), view 19's (type
    // 2, the second aim at 2 of 5), view 18's task
    // reward (type 3: 7 done, 1 taken) and daily task (type 4), view 23's happy achievement (type
    // 6) and view 14's thanking (type 1, both quests met).
    ReadView({{"records", {{"3", rec("Liveness", {{"tCurrentAmisList", {3, 6, 1}}, {"nFlag", 0}})}}}}, "festival default",
             out.views["CommonNewActivityView8"]);
    ReadView({{"records", {{"2", rec("Liveness", {{"tCurrentAmisList", {3, 2, 1}}, {"nFlag", 0}})}}}}, "festival default",
             out.views["CommonNewActivityView19"]);
    ReadView({{"records", {{"3", rec("TaskReward", {{"nFinishTimes", 7}, {"nGetCount", 1}})},
                           {"4", rec("DailyTask", {{"nkillCount", 30}, {"nRechargeNum", 200}})}}}},
             "festival default", out.views["CommonNewActivityView18"]);
    ReadView({{"records", {{"6", rec("HappyAchievement", {{"nkillCount", 40}, {"nRechargeNum", 300}, {"nXunbaoTimes", 2},
                                                            {"nAchievePoint", 60}})}}}},
             "festival default", out.views["CommonNewActivityView23"]);
    ReadView({{"records", {{"1", rec("ThankMother", {{"nStatus", 0}, {"tQuestData", {3, 5}}})}}}}, "festival default",
             out.views["CommonNewActivityView14"]);
    // The draw pages: view 5's card flip (type 3: two cards turned), view 10's eggs (type 5:
    // hammers of each kind and a log line) and view 2's moon tree (type 4, part chopped).
    ReadView({{"records", {{"3", rec("Flop", {{"nTimes", 2}, {"tFlopIndex", {2, 5}}, {"tRewardIndex", {1, 4}}})}}}},
             "festival default", out.views["CommonNewActivityView5"]);
    ReadView({{"records", {{"5", rec("SmashedTgg", {{"nGoldCount", 3}, {"nRedCount", 1}, {"nColorCount", 0},
                                                      {"serverInfo", {{{"content", "路人甲|灵石×10|2"}}}}})}}}},
             "festival default", out.views["CommonNewActivityView10"]);
    ReadView({{"records", {{"4", rec("HewTree", {{"min_blood", 6200}, {"hwe_num", 12}})}}}}, "festival default",
             out.views["CommonNewActivityView2"]);
    // The level and milestone pages: view 18's transformation level (type 5: level 25, the first
    // row claimed, the second claimable), view 25's baby level (type 3, raw flags: the first claimed,
    // the second reached), aptitude (type 4) and fairyland (type 6: 12 kills, the first milestone
    // claimed), view 27's baby monsters (type 9) and view 20's charm (type 5: 200 points of gifts at
    // 100, 300 and 600, the first claimable).
    ReadView({{"records", {{"5", rec("HuaShenLevelReward", {{"tFlagList", {2, 0, 0, 0}}, {"nCurLevel", 25}})}}}},
             "festival default", out.views["CommonNewActivityView18"]);
    ReadView({{"records", {{"3", rec("babyLevel", {{"tFlagList", {1, 0, 0}}, {"nCurLevel", 30}})},
                           {"4", rec("babyZiZhi", {{"tFlagList", {0, 0, 0}}, {"nCurLevel", 120}})},
                           {"6", rec("babyFairyland", {{"kill_number", 12}, {"stateAry", {1, 0, 0}}})}}}},
             "festival default", out.views["CommonNewActivityView25"]);
    ReadView({{"records", {{"9", rec("babyFairyland", {{"kill_number", 60}, {"stateAry", {1, 1, 0}}})}}}}, "festival default",
             out.views["CommonNewActivityView27"]);
    ReadView({{"records", {{"5", rec("QiXiCharming", {{"nPoint", 200}, {"tGiftStatusList", {0, 0, 0}}})}}}}, "festival default",
             out.views["CommonNewActivityView20"]);
    // The shop pages: view 6's flash sale (type 5: four offers of the pool, the first bought out)
    // and discount packs (type 8), view 1's discount packs (type 4: the first a stage in, the
    // second sold out), view 14's flower packs (type 3) with the flower quest at 3 of 5, view 17's
    // points exchange (type 6: 25 points) and view 27's daily pack (type 5: a level bought).
    const nlohmann::json flash = rec("ShopDiscount", {{"tBuyData", {{"1", {{"nCount", 2}, {"nNum", 101}}},
                                                                    {"2", {{"nCount", 0}, {"nNum", 102}}},
                                                                    {"3", {{"nCount", 0}, {"nNum", 103}}},
                                                                    {"4", {{"nCount", 0}, {"nNum", 104}}}}}});
    const nlohmann::json packs = rec("GiftDiscount", {{"gift_list", {1, 3, 0}}});
    ReadView({{"records", {{"5", flash}, {"8", packs}}}}, "festival default", out.views["CommonNewActivityView6"]);
    ReadView({{"records", {{"4", packs}}}}, "festival default", out.views["CommonNewActivityView1"]);
    ReadView({{"records", {{"3", rec("GiveFlower", {{"gift_list", {1, 0, 0}}, {"nQuestVal", 3}, {"nQuestCfg", 5}})}}}},
             "festival default", out.views["CommonNewActivityView14"]);
    ReadView({{"records", {{"6", rec("ShopDiscountThree", {{"nMycount", 25},
                                                           {"tBuyData", {{"1", {{"nCount", 2}, {"nNum", 21}}},
                                                                         {"2", {{"nCount", 0}, {"nNum", 22}}},
                                                                         {"3", {{"nCount", 0}, {"nNum", 23}}},
                                                                         {"4", {{"nCount", 1}, {"nNum", 24}}}}}})}}}},
             "festival default", out.views["CommonNewActivityView17"]);
    ReadView({{"records", {{"5", rec("GiftBuy", {{"gift_list", {1}}})}}}}, "festival default", out.views["CommonNewActivityView27"]);
    // The food boxes of views 2 (type 5), 17 (type 4) and 26 (type 4): the first box a stage in,
    // the third sold out; the brocade shops of view 8 (type 2: 25 points, four offers, the second
    // bought once) and 13 (type 6: no points sent, so the page shows the tokens in the bag).
    const nlohmann::json boxes = rec("MidAutumnFoodBox", {{"gift_list", {1, 0, 3}}});
    ReadView({{"records", {{"5", boxes}}}}, "festival default", out.views["CommonNewActivityView2"]);
    ReadView({{"records", {{"4", boxes}}}}, "festival default", out.views["CommonNewActivityView17"]);
    ReadView({{"records", {{"4", boxes}}}}, "festival default", out.views["CommonNewActivityView26"]);
    const nlohmann::json brocade_buys = {{"1", {{"nCount", 0}, {"nNum", 201}}}, {"2", {{"nCount", 1}, {"nNum", 202}}},
                                         {"3", {{"nCount", 0}, {"nNum", 203}}}, {"4", {{"nCount", 0}, {"nNum", 204}}}};
    ReadView({{"records", {{"2", rec("ShopDiscountTwo", {{"nMycount", 25}, {"tBuyData", brocade_buys}})}}}}, "festival default",
             out.views["CommonNewActivityView8"]);
    ReadView({{"records", {{"6", rec("ShopDiscountTwo", {{"tBuyData", brocade_buys}})}}}}, "festival default",
             out.views["CommonNewActivityView13"]);
    // The red envelopes of views 4 (type 2) and 10 (type 6): the first two opened, the third
    // unlocked by today's 500; view 5's recharge rebate wheel (type 1: two spins, a log line whose
    // name holds markup); view 23's question bank (type 3: five draws).
    const nlohmann::json envelopes = rec("RedEnvelope", {{"serverInfo", {{{"isGet", 2}}, {{"isGet", 2}}, {{"isGet", 1}},
                                                                         {{"isGet", 1}}, {{"isGet", 1}}}},
                                                         {"myDayChargeCount", 500}});
    ReadView({{"records", {{"2", envelopes}}}}, "festival default", out.views["CommonNewActivityView4"]);
    ReadView({{"records", {{"6", envelopes}}}}, "festival default", out.views["CommonNewActivityView10"]);
    ReadView({{"records", {{"1", rec("ChargeRebate", {{"nLeftTimes", 2}, {"nParam", 0},
                                                      {"tYBRebateLog", {{{"name", "{btn;1;领奖;1;1}"}, {"times", 1}, {"yuanbao", 120}},
                                                                        {{"name", "风清扬"}, {"times", 2}, {"yuanbao", 100}}}}})}}}},
             "festival default", out.views["CommonNewActivityView5"]);
    ReadView({{"records", {{"3", rec("QuestionBankLucky", {{"surplusCount", 5}})}}}}, "festival default",
             out.views["CommonNewActivityView23"]);
    // View 17's dragon boats (type 5): six tokens, nothing staked yet, team 2 won the last race.
    ReadView({{"records", {{"5", rec("DragonBattle", {{"nMyBoatNum", 6}, {"nTeamIndex", 0}, {"nStakeNum", 0}, {"nLastWinIndex", 2}})}}}},
             "festival default", out.views["CommonNewActivityView17"]);
    // View 5's spin (1, 6) is answered with slot 4 (120 %) and one spin fewer, its collect (1, 7)
    // with the log; the other views' requests keep the held records.
    const auto reply = [&](int32_t p1, nlohmann::json fields) {
      Reply r;
      r.view = "CommonNewActivityView5";
      r.n_type = 1;
      r.n_parm_1 = p1;
      refl::FromJson(rec("ChargeRebate", std::move(fields)), r.records[1], "festival default reply");
      out.replies.push_back(std::move(r));
    };
    reply(6, {{"nLeftTimes", 1}, {"nParam", 6}, {"nSelectIndex", 4}});
    // View 17's stake on either team (team, amount) is answered with the stake placed: two tokens
    // on that team, four left; its later presses (10) with the record as it is.
    for (int32_t team : {1, 2}) {
      Reply r;
      r.view = "CommonNewActivityView17";
      r.n_type = 5;
      r.n_parm_1 = team;
      refl::FromJson(rec("DragonBattle", {{"nMyBoatNum", 4}, {"nTeamIndex", team}, {"nStakeNum", 2}, {"nLastWinIndex", 2}}),
                     r.records[5], "festival default reply");
      out.replies.push_back(std::move(r));
    }
    reply(7, {{"nLeftTimes", 1}, {"nParam", 7},
              {"tYBRebateLog", {{{"name", "{btn;1;领奖;1;1}"}, {"times", 1}, {"yuanbao", 120}},
                                {{"name", "风清扬"}, {"times", 2}, {"yuanbao", 100}}}}});
    // The fishing page of view 7 (type 2): twelve casts and a log line whose name holds markup;
    // the rebate wheel of view 6 (type 7) in grade 2 with slot 3 drawn, a draw of the player's and
    // two of the server's, one by a name that holds markup.
    ReadView({{"draws", {{"2", {{"kind", "GoFishing"},
                                {"fields", {{"surplusCount", 12}, {"nFishTimes", 328}, {"sDaRenOwner", "{btn;1;领奖;1;1}"},
                                            {"records", {log[0]}}}},
                                {"slots", wheel_slots}, {"log", log}}}}}},
             "festival default", out.views["CommonNewActivityView7"]);
    ReadView({{"draws", {{"7", {{"kind", "YuanbaoRebate"},
                                {"fields", {{"nGrade", 2}, {"tFlagLists", {0, 0, 2, 0, 0, 0, 0, 0}},
                                            {"tMyRecords", {{{"grade", 1}, {"index", 6}}}},
                                            {"tRecords", {{{"grade", 1}, {"index", 6}, {"name", "{btn;1;领奖;1;1}"}},
                                                          {{"grade", 2}, {"index", 3}, {"name", "风清扬"}}}}}},
                                {"slots", nlohmann::json::array({{{"index", 6}}, {{"index", 2}}})},
                                {"log", {"{btn;1;领奖;1;1}"}}}}}}},
             "festival default", out.views["CommonNewActivityView6"]);
    // The Christmas search of view 9 (type 3): 75 searches, the first milestone taken, its
    // searches finding items in turn; the Halloween dungeon of view 26 (type 5): 250 gold
    // consumed, one entry used, three clears and the reward not taken.
    ReadView({{"draws", {{"3", {{"kind", "Christmas"},
                                {"fields", {{"nActorCount", 75}, {"tAwardsTag", {2, 1, 1, 1, 1, 1}}}},
                                {"slots", nlohmann::json::array({{{"id", 2552}}, {{"id", 310}}})}}}}}},
             "festival default", out.views["CommonNewActivityView9"]);
    ReadView({{"draws", {{"5", {{"kind", "Halloween"},
                                {"fields", {{"nConsumeYB", 250}, {"nEnterTimes", 1}, {"nPassTimes", 3}, {"nFlag", 0}}}}}}}},
             "festival default", out.views["CommonNewActivityView26"]);
    return out;
  }
  const nlohmann::json& s = *section;
  if (!s.is_object()) throw std::runtime_error("festival is not an object");
  if (s.contains("views")) {
    if (!s["views"].is_object()) throw std::runtime_error("festival.views is not an object of view names");
    for (const auto& [name, j] : s["views"].items()) {
      const std::string where = "festival.views." + name;
      if (!ViewOf(name)) throw std::runtime_error(where + " is not a festival host view the server drives");
      View v;
      ReadView(j, where, v);
      out.views[name] = std::move(v);
    }
  }
  if (s.contains("replies")) {
    if (!s["replies"].is_array()) throw std::runtime_error("festival.replies is not a list");
    for (size_t i = 0; i < s["replies"].size(); ++i) {
      const nlohmann::json& j = s["replies"][i];
      const std::string where = "festival.replies[" + std::to_string(i) + "]";
      if (!j.is_object() || !j.contains("view") || !j["view"].is_string() || !ViewOf(j["view"].get<std::string>()))
        throw std::runtime_error(where + " names no festival host view");
      Reply r;
      r.view = j["view"].get<std::string>();
      r.n_type = activity_section::OptionalInt(j, "n_type", where).value_or(0);
      r.n_parm_1 = activity_section::OptionalInt(j, "n_parm_1", where);
      r.n_parm_2 = activity_section::OptionalInt(j, "n_parm_2", where);
      if (j.contains("records")) r.records = activity_section::ReadEntries(j["records"], where + ".records");
      if (j.contains("send")) r.send = activity_section::ReadSends(j["send"], where + ".send", table);
      out.replies.push_back(std::move(r));
    }
  }
  return out;
}

RoleFestival RoleFestival::Starting(const Section& section) {
  RoleFestival r;
  r.views = section.views;
  return r;
}

void RoleFestival::RankRole(const std::string& name, int64_t role_id) {
  auto it = views.find("CommonNewActivityView6");
  if (it == views.end()) return;
  const nlohmann::json fields = {
      {"paFlag", 0},
      {"myReCount", 400},
      {"tRankData",
       {{{"name", "{btn;1;领奖;1;1}"}, {"totalRe", 600}, {"job", 2}, {"sex", 1}, {"roleId", role_id + 100000}},
        {{"name", name}, {"totalRe", 400}, {"roleId", role_id}},
        {{"name", name}, {"totalRe", 250}, {"roleId", role_id + 200000}},
        {{"name", "风清扬"}, {"totalRe", 150}}}}};
  RawRecord record;
  refl::FromJson(nlohmann::json{{"kind", "ConsumeRank"}, {"fields", fields}}, record, "festival default ranking");
  it->second.records[3] = std::move(record);
}

std::vector<std::string> RoleFestival::StateFrames(int64_t now_unix) const {
  std::vector<std::string> out;
  for (const ViewMessages& vm : kViews) {
    auto it = views.find(vm.view);
    if (it != views.end() && it->second.listed) out.push_back(vm.state(it->second, now_unix + it->second.end_s));
  }
  return out;
}

std::optional<std::vector<std::string>> RoleFestival::Handle(const std::string& name, const nlohmann::json& f,
                                                             const Section& section, RoleExplore* explore) {
  const ViewMessages* vm = RequestOf(name);
  if (!vm) return std::nullopt;
  std::vector<std::string> out;
  const int32_t n_type = f.value("n_type", 0);
  auto held_view = views.find(vm->view);
  if (held_view == views.end()) {
    out.push_back(vm->info(View{}, n_type, {}));
    return out;
  }
  View& view = held_view->second;
  if (n_type == 0) {
    out.push_back(vm->info(view, 0, view.records));
    return out;
  }
  const int32_t p1 = f.value("n_parm_1", 0), p2 = f.value("n_parm_2", 0);
  if (auto draw = view.draws.find(n_type); draw != view.draws.end()) {
    RoleFestival::Draw& d = draw->second;
    if (IsLimitHunt(d) || IsQixiHunt(d) || IsDice(d) || IsRebateWheel(d) || IsHalloween(d)) {
      if (auto out = AnswerHunt(*vm, view, n_type, d, p1, explore)) return out;
    } else if (p1 == 1 || p1 == 2) {
      return AnswerDraw(*vm, view, n_type, d, p1, p2);
    }
  }
  for (const Reply& r : section.replies) {
    if (r.view != vm->view || r.n_type != n_type || (r.n_parm_1 && *r.n_parm_1 != p1) || (r.n_parm_2 && *r.n_parm_2 != p2))
      continue;
    for (const auto& [type, record] : r.records) {
      view.records[type] = record;
      out.push_back(vm->info(view, type, {{type, record}}));
    }
    out.insert(out.end(), r.send.begin(), r.send.end());
    return out;
  }
  std::map<int32_t, RawRecord> held;
  if (auto it = view.records.find(n_type); it != view.records.end()) held.emplace(*it);
  out.push_back(vm->info(view, n_type, held));
  return out;
}

std::vector<std::string> RoleFestival::Merge(const nlohmann::json& fields, int64_t now_unix) {
  if (!fields.is_object()) throw std::runtime_error("the fields are not an object of view names");
  // Checked whole first, so a field that does not fit changes nothing.
  std::map<std::string, View> merged;
  for (const auto& [name, j] : fields.items()) {
    if (!ViewOf(name)) throw std::runtime_error(name + " is not a festival host view the server drives");
    auto held = views.find(name);
    View v = held == views.end() ? View{} : held->second;
    ReadView(j, name, v);
    v.listed = true;
    merged[name] = std::move(v);
  }
  std::vector<std::string> out;
  for (auto& [name, v] : merged) {
    const ViewMessages* vm = ViewOf(name);
    views[name] = v;
    out.push_back(vm->state(v, now_unix + v.end_s));
    out.push_back(vm->info(v, 0, v.records));
  }
  return out;
}
