#include "role_festival.h"

#include <stdexcept>

#include "activity_section.h"
#include "base/fields_json.h"
#include "frame.h"
#include "msg_table.h"
#include "protocol/festival_info_msg.h"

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

// The development record set: view 1's recharge wheel (server type 2 in its shipped table) with
// draws left and a line of the server's log; the other views' pages carry no record yet.
RawRecord DevRecord(const char* kind, const nlohmann::json& fields) {
  RawRecord r;
  refl::FromJson(nlohmann::json{{"kind", kind}, {"fields", fields}}, r, "festival default");
  return r;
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
    out.views["CommonNewActivityView1"].records[2] =
        DevRecord("ChargeTurnTable", {{"surplusCount", 3}, {"records", {"路人甲|灵石×10|2"}}});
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

std::vector<std::string> RoleFestival::StateFrames(int64_t now_unix) const {
  std::vector<std::string> out;
  for (const ViewMessages& vm : kViews) {
    auto it = views.find(vm.view);
    if (it != views.end() && it->second.listed) out.push_back(vm.state(it->second, now_unix + it->second.end_s));
  }
  return out;
}

std::optional<std::vector<std::string>> RoleFestival::Handle(const std::string& name, const nlohmann::json& f,
                                                             const Section& section) {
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
