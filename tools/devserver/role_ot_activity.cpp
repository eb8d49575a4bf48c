/*
 * Scripts the operation activity views: Read builds a Section from the scenario or from defaults,
 * Starting copies the changeable part into a role, StateFrames announces the views and Handle
 * answers requests. Entries are held as encoded records by act type. To change one, a helper
 * decodes it with EntryFields, collects the new fields as JSON and passes them to MergeEntry,
 * which encodes, stores and frames the result. Which helper applies depends on the page kind of
 * the act type, so a view without kinds gets scripted replies or its stored entries back.
 */
#include "role_ot_activity.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "activity_section.h"
#include "base/fields_json.h"
#include "frame.h"
#include "msg_table.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"

namespace {

// What the devserver sends for each host view, and where its act types are numbered.
struct ViewMessages {
  const char* view;
  const char* request;
  const char* server_table;  // module below the server tables' root
  // Function pointers let one table serve views whose messages are separate C++ types; the
  // templates below supply a matching function for each message type.
  std::string (*state)(const RoleOtActivity::View& v, int64_t end_mini);
  std::string (*info)(const RoleOtActivity::View& v, int32_t selector, const std::map<int32_t, RawRecord>& entries);
};

template <class State>
std::string StateFrame(const RoleOtActivity::View& v, int64_t end_mini) {
  // The state messages are used through their common field names, so a new view's message has to
  // have nState, nEndTime and rankType. The end is an absolute message time, not a duration.
  State s;
  s.nState = v.nState;
  s.nEndTime = end_mini;
  s.rankType = v.rankType;
  return Frame(s);
}

template <class Info>
std::string InfoFrame(const RoleOtActivity::View& v, int32_t selector, const std::map<int32_t, RawRecord>& entries) {
  Info m;
  // Some Info messages call the selector act_type and others nType; the requires test picks the
  // field the type has at compile time.
  if constexpr (requires { m.act_type; }) m.act_type = selector;
  else m.nType = selector;
  m.tData = entries;
  m.nOpenDay = v.open_day;
  m.nGear = v.gear;
  return Frame(m);
}

// The number is pasted into both the strings and the message types: OT_VIEW(28, ...) yields
// "CommonNewActivityView28" and SCOTCommonNewActivityView28_State. View 35 is written out in the
// table because its messages do not follow that pattern.
#define OT_VIEW(n, table)                                                                              \
  {"CommonNewActivityView" #n, "CSReqCommonNewActivityView" #n, table,                                 \
   &StateFrame<SCOTCommonNewActivityView##n##_State>, &InfoFrame<SCOTCommonNewActivityView##n##_Info>}
// The order of the rows is also the order in which StateFrames announces the views.
const ViewMessages kViews[] = {
    OT_VIEW(28, "BackstageAct/BackstageAct4Config"),
    OT_VIEW(29, "OTActivity/OSFestivalCelConfig"),
    OT_VIEW(30, "BackstageAct/BackstageAct1Config"),
    OT_VIEW(31, "OTActivity/gatheringGiftConfig"),
    OT_VIEW(32, "OTActivity/OSCelActivityConfig"),
    OT_VIEW(33, "OTActivity/CombineServerActConfig"),
    OT_VIEW(34, "OTActivity/NewYearActConfig"),
    {"CommonNewActivityView35", "CSReqCommonNewActivityView35", "OTActivity/ServerRevelryConfig",
     &StateFrame<SCServerRevelryState>, &InfoFrame<SCServerRevelryInfo>},
};
#undef OT_VIEW

const ViewMessages* ViewOf(const std::string& view) {
  // Returns a pointer into the static table, or null for an unknown view; Read uses the null to
  // reject names a scenario misspells.
  for (const ViewMessages& v : kViews)
    if (view == v.view) return &v;
  return nullptr;
}
const ViewMessages* RequestOf(const std::string& request) {
  for (const ViewMessages& v : kViews)
    if (request == v.request) return &v;
  return nullptr;
}

nlohmann::json ReadJsonFile(const std::string& path) {
  std::ifstream in(path);
  // A file that cannot be opened gives null and malformed text gives a discarded value. Neither is
  // an object, so a caller's is_object test covers both.
  if (!in) return nlohmann::json();
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// The act types a shipped server table names (its whole-number keys that name a type), by key.
std::map<std::string, int32_t> ShippedActTypes(const std::string& assets_dir, const std::string& module) {
  nlohmann::json j = ReadJsonFile(assets_dir + "/scripts/config/server/config/" + module + ".json");
  std::map<std::string, int32_t> out;
  // The table is taken from the document's first member, whatever its name, so the module path is
  // all a caller has to know.
  if (!j.is_object() || j.empty() || !j.begin()->is_object()) return out;
  for (const auto& [key, value] : j.begin()->items()) {
    // "CelInvestType" qualifies, but a key that is just "Type" does not, as something has to stand
    // before the ending. A qualifying key with a value that is no whole number is left out as
    // well.
    const bool names_type = key.size() > 4 && key.compare(key.size() - 4, 4, "Type") == 0;
    if (names_type && value.is_number_integer()) out[key] = value.get<int32_t>();
  }
  return out;
}

// The marble board's default log line: a player name holding markup, which the client must show
// as plain text.
constexpr const char* kMarbleLogLine = "{wordcolor;ff2828;坏人};|高级转移石|4";

// The default marble script: gear 1's personal slots of the shipped view-29 table, in order.
RoleOtActivity::Marble DefaultMarble(const std::string& assets_dir) {
  RoleOtActivity::Marble m;
  // Set before the table is read, so the log line is there even if the slots cannot be loaded.
  // Without slots MarbleAnswer gives no answer, and Handle returns the stored entry.
  m.log = {kMarbleLogLine};
  const nlohmann::json j = ReadJsonFile(assets_dir + "/scripts/config/server/config/OTActivity/OSFestivalCelConfig.json");
  const nlohmann::json* cfg = j.is_object() && j.contains("OSFestivalCelConfig") ? &j["OSFestivalCelConfig"] : nullptr;
  if (!cfg || !cfg->contains("HappyMarbleCfg") || !(*cfg)["HappyMarbleCfg"].is_array() || (*cfg)["HappyMarbleCfg"].empty())
    return m;
  const nlohmann::json& gear = (*cfg)["HappyMarbleCfg"][0];
  if (!gear.contains("personal") || !gear["personal"].contains("lib")) return m;
  // The library is a list of lists; flattening it in order gives the sequence in which draws win
  // the slots.
  for (const auto& lib : gear["personal"]["lib"])
    for (const auto& slot : lib)
      m.slots.push_back({slot.value("LibID", 0), slot.value("pos", 0), slot.value("index", 0)});
  return m;
}

// The default entry of a page kind: the fields a player on day 1 sees (ranked players, amounts
// reached, a claimed row); an empty entry for the kinds without one.
nlohmann::json DefaultFields(int32_t kind) {
  const nlohmann::json ranked = {{{"name", "路人甲"}, {"totalVal", 9800}, {"job", 2}, {"sex", 1}},
                                 {{"name", "路人乙"}, {"totalVal", 3000}},
                                 // A name holding markup, which every page shows as written.
                                 {{"name", "{wordcolor;FF0000;路人丙}"}, {"totalVal", 600}}};
  switch (kind) {
    case 1:
    case 9:
      return {{"ary", {0}}, {"nowValue", 0}, {"configIndex", 1}};
    // This group of five is the one IsTargetKind names; the 1 in "ary" is a first row already
    // claimed, the value DefaultClaim writes for further rows.
    case 2:
    case 15:
    case 24:
    case 39:
    case 41:
      return {{"nowValue", 3000}, {"ary", {1}}, {"open_day", 1}, {"configIndex", 1}};
    case 14:
      // The last row's 2 is the value DefaultClaim writes when a row of this kind is claimed.
      return {{"stateAry", {3, 0, 2}}, {"open_day", 1}};
    case 3:
      return {{"ary", {0}}, {"nowValue", 100}, {"open_day", 1}};
    case 13:
    case 18:
    case 37:
    case 38:
      // The player's own rank 3 and amount 600 agree with the third row of the ranked list, so the
      // list and the player's line show the same standing.
      return {{"rankAry", ranked}, {"myRankVal", 600}, {"myRank", 3}, {"open_day", 1}, {"configIndex", 1}};
    case 30:
      // DefaultClaim turns a claimed row's flag into 2, so the first row, at 1, starts out
      // unclaimed.
      return {{"flags", {1, 0, 0}}, {"tRechargeNum", {10000, 0, 0}}, {"actOpenDay", 1}};
    case 33:
      return {{"jinfen", 2}};
    case 34:
      return {{"ary", {0, 0, 0, 0, 0}}, {"num", 35}};
    case 23:
      return {{"ary", {0, 0, 0, 0}}, {"nowValue", 1700}};
    case 54:
      return {{"flags", {0}}, {"nowValue", 300}, {"configIndex", 1}};
    case 10:
      return {{"rewardList", 0}, {"buyFlag", 0}, {"freeList", 0}, {"configIndex", 2}};
    case 6:
      return {{"open_day", 1}, {"ary", {0, 1}}};
    case 11:
      return {{"nGear", 1}, {"configIndex", 1}, {"payIndex", 1}};
    case 19:
      // The inner braces build an object, not a list: good "1" bought once. ShopAnswer counts
      // purchases by good number in that form.
      return {{"ary", {{"1", 1}}}};
    // Four goods on sale; the refresh time is set at the view's first request.
    case 20:
      return {{"ary", {{"1", 0}, {"2", 1}, {"3", 0}, {"4", 0}}}, {"time", 0}};
    case 35:
      return {{"ary", {0}}};
    case 55:
      return {{"nOpenDay", 1}, {"dataInfo", {{{"chargeNum", 6800}}, {{"chargeNum", 0}}, {{"chargeNum", 0}}}},
              {"cfgInfo", {{{"index", 1}, {"bFlag", 1}}, {{"index", 2}, {"bFlag", 0}}, {{"index", 3}, {"bFlag", 0}}}}};
    // The draws: points or draws enough for a draw, and records of others' wins.
    case 4:
      return {{"schedule", 130}, {"curDrawTimes", 1}, {"refreshTimes", 0}, {"drawStatusAry", {0}}, {"open_day", 1}};
    // Two tiers passed, the third's first award won.
    case 5:
      // The drawStatus holds a bit per award, so 1 is the first award alone. The next draw in
      // PageAnswer takes bit 1 and makes it 1 | 2 = 3.
      return {{"refreshTimes", 2}, {"drawStatus", 1}, {"drawTimes", 1}, {"open_day", 1}};
    case 17:
      return {{"drawTimes", 1}, {"hasDrawTime", 10}, {"record", "路人甲|502|1"}, {"ary", {0}}, {"jinfen", 250}, {"nowValue", 60}};
    case 21:
    case 25:
    case 36:
      return {{"jinfen", 250}, {"open_day", 1}};
    // Three wins in the log, one name holding markup.
    case 26:
      return {{"grade", 1}, {"index", 0}, {"rebate_type", 0}, {"drawStatusAry", nlohmann::json::array()}, {"nGear", 1},
              {"record_list", {{{"name", "路人甲"}, {"grade", 1}, {"index", 3}},
                               {{"name", "{wordcolor;FF0000;路人丙}"}, {"grade", 2}, {"index", 8}},
                               {{"name", "路人乙"}, {"grade", 1}, {"index", 1}}}}};
    case 40:
      return {{"jinfen", 300}, {"surplusCount", 3}, {"records", {"路人甲|高级转移石|4"}}, {"awardString", "1|2"}};
    // Two slots won; the gold wheel's own wins, one name holding markup.
    case 42:
      // The awardFlag holds a bit per slot: 5 is bits 0 and 2, so slots 1 and 3 are won.
      return {{"configIndex", 1}, {"awardIndex", 0}, {"jifen", 300}, {"awardFlag", 5}, {"nCharge", 300},
              {"recordList", {{{"name", "路人甲"}, {"itemId", 502}}, {{"name", "{wordcolor;FF0000;路人丙}"}, {"itemId", 112}}}}};
    case 49:
      return {{"data", {{"surplusCount", 5}, {"nFishTimes", 2}, {"sDaRenOwner", "渔王"}, {"records", {"渔王|高级转移石|4"}},
                        {"awardString", "1"}}}};
    case 51:
      return {{"surplusCount", 12}, {"type", 0}, {"awardString", ""}, {"records", {kMarbleLogLine}}};
    case 52:
      return {{"nCellNum", 5}, {"nDiceNum", 0}, {"tLuckFlag", {2, 1, 0, 0}}};
    case 53:
      return {{"xi_qi_zhi", 150}, {"lantern_list", {1, 2, 3}}};
    // The kinds counted without a builder.
    case 12:
      // An awardFlag of 2 is bit 1, which marks slot 2 as taken, by the same numbering PageAnswer
      // uses.
      return {{"cdTime", 0}, {"awardFlag", 2}, {"awardIndex", 0}, {"nGear", 1}};
    case 27:
      return {{"jinfen", 0}, {"nowValue", 0}, {"ary", nlohmann::json::array()}};
    case 28:
      return {{"finish_task_time", 5}, {"is_Receive", 0}};
    case 47:
      return {{"monsterFlag", 1}};
    default:
      // Null tells DefaultEntries to keep the empty entry, which is different from an object
      // without fields.
      return nullptr;
  }
}

// The page kind of each act type of a view, by the tab rows of the shipped page configuration.
std::map<int32_t, int32_t> KindsOf(const std::string& assets_dir, const ViewMessages& vm, const nlohmann::json& page_cfg) {
  const std::map<std::string, int32_t> acts = ShippedActTypes(assets_dir, vm.server_table);
  std::map<int32_t, int32_t> kind_of;
  const nlohmann::json* rows = nullptr;
  if (page_cfg.is_object() && page_cfg.contains("OT_View_cfg") && page_cfg["OT_View_cfg"].contains(vm.view))
    rows = &page_cfg["OT_View_cfg"][vm.view]["ui_cfg"];
  // A tab row names its act type by key, such as "CelInvestType", and the server table turns that
  // key into the number. Rows whose key the table lacks are skipped. When two rows share an act
  // type the first one keeps it, since emplace does not overwrite.
  if (rows && rows->is_array())
    for (const auto& row : *rows)
      if (row.contains("actType") && acts.count(row["actType"].get<std::string>()))
        kind_of.emplace(acts.at(row["actType"].get<std::string>()), row.value("viewID", 0));
  return kind_of;
}

// The entries of a view by act type: the default fields of the kind its tab row names, else an
// empty entry.
std::map<int32_t, RawRecord> DefaultEntries(const std::string& assets_dir, const ViewMessages& vm,
                                            const std::map<int32_t, int32_t>& kind_of) {
  std::map<int32_t, RawRecord> out;
  for (const auto& [key, act] : ShippedActTypes(assets_dir, vm.server_table)) {
    // Starts as the empty entry, which stays when the act type has no tab row or its kind has no
    // default fields. Each shipped act type thus has an entry for Handle to find.
    RawRecord r{std::string(1, '\x90')};
    auto kind = kind_of.find(act);
    const nlohmann::json fields = kind == kind_of.end() ? nullptr : DefaultFields(kind->second);
    if (!fields.is_null()) refl::FromJson(nlohmann::json{{"kind", kind->second}, {"fields", fields}}, r, vm.view);
    out[act] = std::move(r);
  }
  return out;
}

// An entry's fields by its page kind's entry type; none for a kind without one or bytes that do
// not read as it.
std::optional<nlohmann::json> EntryFields(int32_t kind, const RawRecord& raw) {
  std::string reason;
// Expanded once for each kind and type pair in OT_ENTRY_KINDS, giving a chain of tests by kind.
// The typed decode is what gives the fields their names in the JSON, so a kind missing from that
// list cannot be changed by the answer helpers.
#define OT_ENTRY_FIELDS(k, T)                                             \
  if (kind == (k)) {                                                      \
    T e;                                                                  \
    if (!netcodec::DecodeRecord(raw, e, reason)) return std::nullopt;     \
    return refl::ToJson(e);                                               \
  }
  OT_ENTRY_KINDS(OT_ENTRY_FIELDS)
#undef OT_ENTRY_FIELDS
  return std::nullopt;
}

nlohmann::json ConfigJson(const std::string& assets_dir) {
  return ReadJsonFile(assets_dir + "/scripts/config/common_ot_activity/CommonOTActivityCfg.json");
}

bool IsTargetKind(int32_t kind) { return kind == 2 || kind == 15 || kind == 24 || kind == 39 || kind == 41; }

}  // namespace

RoleOtActivity::Section RoleOtActivity::Read(const std::optional<nlohmann::json>& section, const MsgTable& table,
                                             const std::string& assets_dir) {
  Section out;
  // No section means the full default script. A section that is present starts from nothing
  // instead: views, marble slots or carnival data it does not name stay empty.
  if (!section) {
    // Every view open for three days on open day 1 with gear 1, an entry per act type.
    const nlohmann::json page_cfg = ConfigJson(assets_dir);
    for (const ViewMessages& vm : kViews) {
      View v;
      v.open_day = 1;
      v.gear = 1;
      v.rankType = 1;
      v.kinds = KindsOf(assets_dir, vm, page_cfg);
      // Needs the kinds from the line above, because the kind of an act type chooses its default
      // fields.
      v.entries = DefaultEntries(assets_dir, vm, v.kinds);
      out.views[vm.view] = std::move(v);
    }
    out.festival_records = {{"info",
                             {{{"name", "路人"}, {"itemId", 1001}},
                              {{"name", "战神"}, {"itemId", 1002}},
                              // A name holding markup, which the turntable shows as written.
                              {{"name", "{wordcolor;FF0000;坏人}"}, {"itemId", 502}}}},
                            {"record", 1}};
    out.marble = DefaultMarble(assets_dir);
    // A gift value holds a bit per bought gear, so each 1 means the first gear is bought. The kill
    // pairs are kill flag and award flag: the first is killed and claimed, the second killed and
    // unclaimed, the other three neither.
    out.carnival = Carnival{{1, 1, 1}, {{1, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 0}}};
    return out;
  }
  const nlohmann::json& s = *section;
  if (!s.is_object()) throw std::runtime_error("operation is not an object");
  if (s.contains("views")) {
    if (!s["views"].is_object()) throw std::runtime_error("operation.views is not an object of view names");
    for (const auto& [name, j] : s["views"].items()) {
      const std::string where = "operation.views." + name;
      if (!ViewOf(name)) throw std::runtime_error(where + " is not an operation host view");
      if (!j.is_object()) throw std::runtime_error(where + " is not an object");
      View v;
      // A view is in state 1 unless the scenario says otherwise, while rankType, open_day and gear
      // stay unset when absent.
      v.nState = activity_section::OptionalInt(j, "nState", where).value_or(1);
      if (j.contains("end_s")) {
        if (!j["end_s"].is_number_integer()) throw std::runtime_error(where + ".end_s is not whole seconds");
        v.end_s = j["end_s"].get<int64_t>();
      }
      v.rankType = activity_section::OptionalInt(j, "rankType", where);
      v.open_day = activity_section::OptionalInt(j, "open_day", where);
      v.gear = activity_section::OptionalInt(j, "gear", where);
      if (j.contains("entries")) v.entries = activity_section::ReadEntries(j["entries"], where + ".entries");
      // Kinds come from the shipped configuration even when the entries are scripted, so claims
      // and draws work on those entries too. With an empty assets_dir there are no kinds and the
      // helpers in Handle decline.
      if (!assets_dir.empty()) v.kinds = KindsOf(assets_dir, *ViewOf(name), ConfigJson(assets_dir));
      out.views[name] = std::move(v);
    }
  }
  if (s.contains("replies")) {
    if (!s["replies"].is_array()) throw std::runtime_error("operation.replies is not a list");
    for (size_t i = 0; i < s["replies"].size(); ++i) {
      const nlohmann::json& j = s["replies"][i];
      const std::string where = "operation.replies[" + std::to_string(i) + "]";
      // The view name is checked now because Handle merely compares names: a misspelled one would
      // not match any request and would go unnoticed.
      if (!j.is_object() || !j.contains("view") || !j["view"].is_string() || !ViewOf(j["view"].get<std::string>()))
        throw std::runtime_error(where + " names no operation host view");
      Reply r;
      r.view = j["view"].get<std::string>();
      r.act_type = activity_section::OptionalInt(j, "act_type", where).value_or(0);
      // An absent param stays unset and matches any value: a reply with param1 1 and no param2
      // answers both (1, 0) and (1, 7).
      r.param1 = activity_section::OptionalInt(j, "param1", where);
      r.param2 = activity_section::OptionalInt(j, "param2", where);
      if (j.contains("entries")) r.entries = activity_section::ReadEntries(j["entries"], where + ".entries");
      // Read with the message table here, so Handle can append the results to its answer without
      // the table.
      if (j.contains("send")) r.send = activity_section::ReadSends(j["send"], where + ".send", table);
      out.replies.push_back(std::move(r));
    }
  }
  if (s.contains("marble")) {
    const nlohmann::json& m = s["marble"];
    if (!m.is_object()) throw std::runtime_error("operation.marble is not an object");
    if (m.contains("slots")) {
      if (!m["slots"].is_array()) throw std::runtime_error("operation.marble.slots is not a list");
      for (size_t i = 0; i < m["slots"].size(); ++i) {
        const std::string where = "operation.marble.slots[" + std::to_string(i) + "]";
        const nlohmann::json& slot = m["slots"][i];
        if (!slot.is_object()) throw std::runtime_error(where + " is not an object");
        MarbleSlot ms;
        ms.LibID = activity_section::OptionalInt(slot, "LibID", where).value_or(0);
        ms.pos = activity_section::OptionalInt(slot, "pos", where).value_or(0);
        ms.index = activity_section::OptionalInt(slot, "index", where).value_or(0);
        out.marble.slots.push_back(ms);
      }
    }
    if (m.contains("log")) {
      if (!m["log"].is_array()) throw std::runtime_error("operation.marble.log is not a list");
      for (const auto& line : m["log"]) {
        if (!line.is_string()) throw std::runtime_error("operation.marble.log holds a line that is not a text");
        out.marble.log.push_back(line.get<std::string>());
      }
    }
  }
  if (s.contains("carnival")) {
    const nlohmann::json& c = s["carnival"];
    if (!c.is_object()) throw std::runtime_error("operation.carnival is not an object");
    Carnival carnival;
    if (c.contains("gifts")) {
      if (!c["gifts"].is_array()) throw std::runtime_error("operation.carnival.gifts is not a list");
      for (const auto& g : c["gifts"]) {
        if (!g.is_number_integer()) throw std::runtime_error("operation.carnival.gifts holds a value that is not whole");
        carnival.gifts.push_back(g.get<int64_t>());
      }
    }
    if (c.contains("kills")) {
      if (!c["kills"].is_array()) throw std::runtime_error("operation.carnival.kills is not a list");
      for (const auto& k : c["kills"]) {
        // The size is tested before the elements are indexed, so a short pair is reported by name
        // and not read past its end.
        if (!k.is_array() || k.size() != 2 || !k[0].is_number_integer() || !k[1].is_number_integer())
          throw std::runtime_error("operation.carnival.kills holds a value that is not [killFlag, awardFlag]");
        carnival.kills.emplace_back(k[0].get<int32_t>(), k[1].get<int32_t>());
      }
    }
    out.carnival = std::move(carnival);
  }
  if (s.contains("festival_records")) {
    // A trial conversion: the records are kept as JSON and converted when CSFestitalTurnTableReq
    // arrives, so a wrong shape has to be caught now, where the error can name the scenario field.
    SCFestitalTurnTableInfo check;
    try {
      refl::FromJson(s["festival_records"], check);
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string("operation.festival_records: ") + e.what());
    }
    out.festival_records = s["festival_records"];
  }
  return out;
}

RoleOtActivity RoleOtActivity::Starting(const Section& section) {
  RoleOtActivity r;
  // Views and carnival are copied because requests change them for this role. Replies, marble
  // script and festival records are only read, so they stay in the Section that the caller passes
  // to Handle.
  r.views = section.views;
  r.carnival = section.carnival;
  return r;
}

std::vector<std::string> RoleOtActivity::StateFrames(int64_t now_mini, double mini_per_second) const {
  std::vector<std::string> out;
  for (const ViewMessages& vm : kViews) {
    auto it = views.find(vm.view);
    if (it == views.end()) continue;
    // The length in seconds becomes an absolute message time: end_s 60 at 10 units a second ends
    // 600 units after now. The product is rounded, as the rate may be a fraction.
    const int64_t end = now_mini + static_cast<int64_t>(std::llround(static_cast<double>(it->second.end_s) * mini_per_second));
    out.push_back(vm.state(it->second, end));
  }
  if (carnival) {
    out.push_back(CarnivalFrame(1));
    out.push_back(CarnivalFrame(2));
  }
  return out;
}

// The caller must have checked that carnival is set. The body is encoded apart into nInfo because
// its type depends on opType: gift gears for 1, first kills otherwise.
std::string RoleOtActivity::CarnivalFrame(int32_t op) const {
  SCOSCelGiftHandle m;
  m.opType = op;
  if (op == 1) {
    OtCelGiftGears gifts(carnival->gifts.begin(), carnival->gifts.end());
    netcodec::EncodeBody(gifts, m.nInfo.bytes);
  } else {
    OtCelFirstKills kills;
    for (const auto& [kill, award] : carnival->kills) kills.push_back({kill, award});
    netcodec::EncodeBody(kills, m.nInfo.bytes);
  }
  return Frame(m);
}

std::optional<std::vector<std::string>> RoleOtActivity::Handle(const std::string& name, const nlohmann::json& f,
                                                               const Section& section, int64_t now_mini,
                                                               double mini_per_second) {
  // These two describe the current request alone: PageAnswer sets them for a dice roll or a tiered
  // draw, and without the reset a later request would appear to spend again.
  die_spent = false;
  key_spent = 0;
  if (name == "CSFestitalTurnTableReq") {
    SCFestitalTurnTableInfo info;
    refl::FromJson(section.festival_records, info);
    return std::vector<std::string>{Frame(info)};
  }
  if (name == "CSReqOSCelGiftHandle") {
    // The request is known, so a role without a carnival gets an empty answer; nullopt is kept for
    // names this class does not handle.
    if (!carnival) return std::vector<std::string>{};
    const int32_t op = f.value("opType", 2), index = f.value("nIndex", 0);
    if (op == 1 && index >= 1 && static_cast<size_t>(index) <= carnival->gifts.size()) {
      int64_t& bits = carnival->gifts[static_cast<size_t>(index) - 1];
      // The lowest gear not bought is the next.
      for (int j = 0; j < 62; ++j)
        if (!((bits >> j) & 1)) {
          bits |= int64_t{1} << j;
          break;
        }
      return std::vector<std::string>{CarnivalFrame(1)};
    }
    if (op == 2 && index >= 1 && static_cast<size_t>(index) <= carnival->kills.size()) {
      // Just the award flag changes; the kill flag keeps its scripted value. Claiming again sets
      // the same 1, so a repeat does no harm to the state.
      carnival->kills[static_cast<size_t>(index) - 1].second = 1;
      return std::vector<std::string>{CarnivalFrame(2)};
    }
    return std::vector<std::string>{};
  }
  const ViewMessages* vm = RequestOf(name);
  if (!vm) return std::nullopt;
  std::vector<std::string> out;
  const int32_t act = f.value("act_type", 0);
  auto held_view = views.find(vm->view);
  if (held_view == views.end()) {
    // A view the role was never told of: an Info without entries.
    out.push_back(vm->info(View{}, act, {}));
    return out;
  }
  View& view = held_view->second;
  // Has to come before any answer, so that the first entry a client receives already carries its
  // times.
  TimeEntries(view, vm->view, now_mini, mini_per_second);
  // Act type 0 asks for the whole view, so all entries go out in one Info and no reply or claim is
  // looked at.
  if (act == 0) {
    out.push_back(vm->info(view, 0, view.entries));
    return out;
  }
  const int32_t p1 = f.value("param1", 0), p2 = f.value("param2", 0);
  // Scripted replies come before the built-in answers, so a scenario can override any of them for
  // a non-zero act type. The first match in list order wins.
  for (const Reply& r : section.replies) {
    if (r.view != vm->view || r.act_type != act || (r.param1 && *r.param1 != p1) || (r.param2 && *r.param2 != p2)) continue;
    for (const auto& [type, entry] : r.entries) {
      // Stored as well as sent, so later requests and claims start from the scripted entry. Each
      // entry goes out in an Info of its own, ahead of the reply's extra messages.
      view.entries[type] = entry;
      out.push_back(vm->info(view, type, {{type, entry}}));
    }
    out.insert(out.end(), r.send.begin(), r.send.end());
    return out;
  }
  // The four helpers from here on serve different page kinds, so their order among themselves does
  // not matter. Each returns nullopt for a request it does not know, and Handle goes on to the
  // next.
  if (auto answered = PageAnswer(view, vm->view, act, p1, p2, now_mini, mini_per_second)) {
    out.push_back(*answered);
    return out;
  }
  if (auto answered = ShopAnswer(view, vm->view, act, p1, p2, now_mini, mini_per_second)) {
    out.push_back(*answered);
    return out;
  }
  if (auto claimed = DefaultClaim(view, vm->view, act, p1, p2)) {
    out.push_back(*claimed);
    return out;
  }
  if (auto marble = MarbleAnswer(view, act, p1, p2, section.marble)) {
    out.push_back(*marble);
    return out;
  }
  // No helper changed anything, so the client gets the stored entry as it is, or an Info without
  // entries if the act type has none.
  std::map<int32_t, RawRecord> held;
  if (auto it = view.entries.find(act); it != view.entries.end()) held.emplace(*it);
  out.push_back(vm->info(view, act, held));
  // The dial's ten-draw of view 31 comes back as a multi-draw result too.
  auto kind = view.kinds.find(act);
  if (name == "CSReqCommonNewActivityView31" && kind != view.kinds.end() && kind->second == 36 && p1 == 10 && p2 == 0) {
    SCTurntableMultiDrawInfo draw;
    draw.nType = 1;
    draw.tItems = {3, 3, 9};
    out.push_back(Frame(draw));
  }
  return out;
}

std::optional<std::string> RoleOtActivity::MarbleAnswer(View& view, int32_t act, int32_t p1, int32_t p2,
                                                        const Marble& script) {
  constexpr int32_t kMarbleKind = 51;
  auto kind = view.kinds.find(act);
  auto held = view.entries.find(act);
  if (kind == view.kinds.end() || kind->second != kMarbleKind || held == view.entries.end()) return std::nullopt;
  // Here p1 is the action, 1 to draw, 2 to collect and 3 for both at once, and p2 is how many
  // marbles, up to 10. The test for slots also protects the modulo below from dividing by zero.
  if (p1 < 1 || p1 > 3 || p2 < 1 || p2 > 10 || script.slots.empty()) return std::nullopt;
  std::optional<nlohmann::json> fields = EntryFields(kMarbleKind, held->second);
  if (!fields) return std::nullopt;
  nlohmann::json set = nlohmann::json::object();
  if (p1 == 1 || p1 == 3) {
    // The draw wins the script's next n slots; its entry names the first.
    marble_pending.clear();
    // The cursor wraps round the script: with 5 slots, marble_next 3 and 4 draws, slots 3, 4, 0
    // and 1 are won and the cursor becomes 7. The first slot is taken before the cursor moves.
    const MarbleSlot& first = script.slots[marble_next % script.slots.size()];
    for (int32_t i = 0; i < p2; ++i) marble_pending.push_back(script.slots[(marble_next + i) % script.slots.size()].index);
    marble_next += static_cast<size_t>(p2);
    const int32_t left = (*fields).value("surplusCount", 0);
    // A draw of more marbles than are left stops the count at 0 and still wins p2 slots.
    set["surplusCount"] = std::max(0, left - p2);
    set["m_nIndex"] = first.LibID;
    set["m_nPos"] = first.pos;
    set["type"] = 0;
  }
  if (p1 == 2 && marble_pending.empty()) {
    // A collect without a draw before it grants the script's next n slots.
    for (int32_t i = 0; i < p2; ++i) marble_pending.push_back(script.slots[(marble_next + i) % script.slots.size()].index);
    marble_next += static_cast<size_t>(p2);
  }
  if (p1 == 2 || p1 == 3) {
    std::string won = (*fields).value("awardString", std::string());
    // New wins are appended to the earlier ones: "1|2" with slot 3 pending becomes "1|2|3".
    for (int32_t index : marble_pending) won += (won.empty() ? "" : "|") + std::to_string(index);
    set["awardString"] = won;
    set["type"] = static_cast<int32_t>(marble_pending.size());
    set["records"] = script.log;
    // Cleared after the string and the count have been taken from it; otherwise the next collect
    // would grant the same slots again.
    marble_pending.clear();
  }
  // MergeEntry needs the view's name, which is found by comparing addresses. The view passed in
  // therefore has to be the element held in views, not a copy of it.
  std::string view_name;
  for (const auto& [name, v] : views)
    if (&v == &view) view_name = name;
  return MergeEntry(view_name, act, kMarbleKind, set);
}

std::optional<std::string> RoleOtActivity::DefaultClaim(View& view, const std::string& view_name, int32_t act, int32_t p1,
                                                        int32_t p2) {
  auto kind = view.kinds.find(act);
  auto held = view.entries.find(act);
  if (kind == view.kinds.end() || held == view.entries.end()) return std::nullopt;
  std::optional<nlohmann::json> fields = EntryFields(kind->second, held->second);
  if (!fields) return std::nullopt;
  nlohmann::json set = nlohmann::json::object();
  // A row's flag in a positional list, the list grown with zeros to reach it.
  auto flag = [&](const char* list, int value) {
    // Works on a copy and puts the whole list into set: claiming row 3 of [1] with value 1 gives
    // [1, 0, 1]. Callers check p1 first, which rules out index 0 and limits the growth to 64.
    nlohmann::json a = fields->contains(list) && (*fields)[list].is_array() ? (*fields)[list] : nlohmann::json::array();
    while (static_cast<int32_t>(a.size()) < p1) a.push_back(0);
    a[static_cast<size_t>(p1) - 1] = value;
    set[list] = a;
  };
  // Each kind has its own list and its own value for claimed. Kind 10 keeps bits instead of a
  // list: p1 of 2 with p2 of 3 adds 1 << 2 = 4 to rewardList, leaving the other bits alone.
  if (IsTargetKind(kind->second) && p1 >= 1 && p1 <= 64 && p2 == 0) flag("ary", 1);
  else if (kind->second == 14 && p1 >= 1 && p1 <= 64 && p2 == 0) flag("stateAry", 2);
  else if (kind->second == 3 && p1 >= 1 && p1 <= 64 && p2 == 0) flag("ary", 1);
  else if (kind->second == 30 && p1 >= 1 && p1 <= 64 && p2 == 0) flag("flags", 2);  // claimed
  else if (kind->second == 54 && p1 == 1 && p2 == 0) set["flags"] = {3};          // the day's award taken
  else if (kind->second == 55 && p2 == 0 && (*fields)["cfgInfo"].is_array()) {
    // The stage of that index claimed; a stage the entry does not offer is no claim.
    nlohmann::json picks = (*fields)["cfgInfo"];
    bool found = false;
    for (auto& pick : picks)
      if (pick.value("index", 0) == p1 && pick.value("bFlag", 0) == 1) {
        // A flag of 1 is a stage on offer and 2 a claimed one, so a second claim of the same index
        // finds nothing and Handle returns the entry unchanged.
        pick["bFlag"] = 2;
        found = true;
      }
    if (!found) return std::nullopt;
    set["cfgInfo"] = picks;
  }
  else if (kind->second == 10 && p1 == 1) set["freeList"] = 1;
  else if (kind->second == 10 && p1 == 2 && p2 >= 1 && p2 <= 32)
    set["rewardList"] = ((*fields)["rewardList"].is_number_integer() ? (*fields)["rewardList"].get<int64_t>() : 0) |
                        (int64_t{1} << (p2 - 1));
  else return std::nullopt;
  return MergeEntry(view_name, act, kind->second, set);
}

std::optional<std::string> RoleOtActivity::PageAnswer(View& view, const std::string& view_name, int32_t act, int32_t p1,
                                                      int32_t p2, int64_t now_mini, double mini_per_second) {
  // The red packet's slots in the order the draws win them, and the dice board's rolls as
  // (face, cell).
  static const int32_t kPacketSlots[] = {4, 1, 5, 3, 2};
  // From cell 5 of the default entry the rolls lead to 5 + 3 = 8, 13, 15 and 21, then round the
  // board to 1 and 2. The cell comes from the pair and is not computed from the entry, so face and
  // cell have to be kept in step when the list is edited.
  static const std::pair<int32_t, int32_t> kRolls[] = {{3, 8}, {5, 13}, {2, 15}, {6, 21}, {4, 1}, {1, 2}};
  // The scenario's tiered draw: seven tiers of three awards, paid with keys.
  constexpr int kTiers = 7, kTierAwards = 3;
  constexpr int32_t kTierKey = 399;
  constexpr int32_t kLanternPrice = 100;
  auto kind = view.kinds.find(act);
  auto held = view.entries.find(act);
  if (kind == view.kinds.end() || held == view.entries.end()) return std::nullopt;
  std::optional<nlohmann::json> fields = EntryFields(kind->second, held->second);
  if (!fields) return std::nullopt;
  nlohmann::json set = nlohmann::json::object();
  // Like the helper in DefaultClaim, but the index is a parameter: rows are named by p1 and the
  // dice board's luck flags by p2.
  auto flag = [&](const char* list, int index, int value) {
    nlohmann::json a = fields->contains(list) && (*fields)[list].is_array() ? (*fields)[list] : nlohmann::json::array();
    while (static_cast<int32_t>(a.size()) < index) a.push_back(0);
    a[static_cast<size_t>(index) - 1] = value;
    set[list] = a;
  };
  const int32_t k = kind->second;
  if ((k == 1 || k == 9 || k == 23) && p1 >= 1 && p1 <= 64 && p2 == 0) {
    flag("ary", p1, 1);
  } else if (k == 34 && p1 >= 1 && p1 <= 64 && p2 == 1) {
    flag("ary", p1, 1);
  } else if (k == 12 && p1 == 1 && p2 == 0) {
    // The cursor runs through the list and starts over: the sixth draw wins slot 4 again. It
    // belongs to the role, so two act types of this kind share one sequence.
    set["awardIndex"] = kPacketSlots[packet_next++ % std::size(kPacketSlots)];
  } else if (k == 12 && p1 == 2 && p2 >= 1 && p2 <= 5) {
    // The slot taken and a minute's cooldown.
    const int64_t taken = (*fields)["awardFlag"].is_number_integer() ? (*fields)["awardFlag"].get<int64_t>() : 0;
    // Taking slot 3 adds 1 << 2 = 4, and the slots taken before stay set.
    set["awardFlag"] = taken | (int64_t{1} << (p2 - 1));
    set["cdTime"] = now_mini + static_cast<int64_t>(std::llround(60 * mini_per_second));
  } else if (k == 52 && p1 == 1 && p2 == 0) {
    const auto [face, cell] = kRolls[dice_next++ % std::size(kRolls)];
    set["nDiceNum"] = face;
    set["nCellNum"] = cell;
    // The entry has no count of dice left, so the cost of the roll is reported through this flag.
    die_spent = true;
  } else if (k == 52 && p1 == 2 && p2 >= 1 && p2 <= 16) {
    flag("tLuckFlag", p2, 2);
  } else if (k == 5 && p1 == 0 && p2 == 0) {
    // The tiered draw wins the lowest award of the tier not yet won; the tier's last opens the
    // next tier. Each draw spends one key.
    const int64_t won = (*fields)["drawStatus"].is_number_integer() ? (*fields)["drawStatus"].get<int64_t>() : 0;
    const int32_t tier = (*fields)["refreshTimes"].is_number_integer() ? (*fields)["refreshTimes"].get<int32_t>() : 0;
    const int32_t draws = (*fields)["drawTimes"].is_number_integer() ? (*fields)["drawTimes"].get<int32_t>() : 0;
    int bit = 0;
    while (bit < kTierAwards && ((won >> bit) & 1)) ++bit;
    // With the first award won, won is 1 and bit 1, so now_won is 3.
    const int64_t now_won = won | (int64_t{1} << bit);
    // The third award makes now_won 7, which equals (1 << 3) - 1, and the next tier starts with
    // its awards and draws at 0. The last tier has no successor, so 7 is stored there; a draw
    // after that finds bit 3, takes neither branch and returns the entry as it was.
    if (now_won == (int64_t{1} << kTierAwards) - 1 && tier + 1 < kTiers) {
      set["refreshTimes"] = tier + 1;
      set["drawStatus"] = 0;
      set["drawTimes"] = 0;
    } else if (bit < kTierAwards) {
      set["drawStatus"] = now_won;
      set["drawTimes"] = draws + 1;
    }
    key_spent = kTierKey;
  } else if (k == 53 && p1 == 1 && (p2 == 1 || p2 == 10)) {
    // The lantern draw spends the scenario's price of a draw, 100 joy each.
    const int64_t joy = (*fields)["xi_qi_zhi"].is_number_integer() ? (*fields)["xi_qi_zhi"].get<int64_t>() : 0;
    // Ten draws cost 1000, so 150 joy drops to 0 and not below; the draw is answered even when the
    // joy does not cover it.
    set["xi_qi_zhi"] = std::max<int64_t>(0, joy - int64_t{kLanternPrice} * p2);
  } else if (k == 53 && p1 == 2 && (p2 == 1 || p2 == 10)) {
    // The collect changes nothing: the record comes back as it is.
  } else if (k == 52 && p1 == 3 && p2 == 0) {
    // The arrival changes nothing: the record comes back as it is.
  } else {
    return std::nullopt;
  }
  return MergeEntry(view_name, act, k, set);
}

void RoleOtActivity::TimeEntries(View& view, const std::string& view_name, int64_t now_mini, double mini_per_second) {
  // Runs once per view. The times depend on the clock, which is unknown when the section is read,
  // and a second run could overwrite what requests have changed since.
  if (timed[view_name]) return;
  timed[view_name] = true;
  const int64_t end = now_mini + static_cast<int64_t>(std::llround(static_cast<double>(view.end_s) * mini_per_second));
  for (const auto& [act, kind] : view.kinds) {
    auto held = view.entries.find(act);
    if (held == view.entries.end()) continue;
    std::optional<nlohmann::json> fields = EntryFields(kind, held->second);
    if (!fields) continue;
    nlohmann::json set = nlohmann::json::object();
    const nlohmann::json& refresh = (*fields)["time"];
    // Fills in a missing or 0 refresh time, due 10 seconds after this first request; a time the
    // scenario set is kept. ShopAnswer starts the longer interval when the goods change.
    if (kind == 20 && (!refresh.is_number_integer() || refresh.get<int64_t>() == 0))
      set["time"] = now_mini + static_cast<int64_t>(std::llround(10 * mini_per_second));
    // The end is counted from this first request with the view's own length, and is filled in
    // where the entry has none.
    if ((kind == 42 || kind == 11) && (*fields)["endTime"].is_null()) set["endTime"] = end;
    // The frame is not needed: Handle goes on to answer from the stored entry, which now holds the
    // times.
    if (!set.empty()) MergeEntry(view_name, act, kind, set);
  }
}

std::optional<std::string> RoleOtActivity::ShopAnswer(View& view, const std::string& view_name, int32_t act, int32_t p1,
                                                      int32_t p2, int64_t now_mini, double mini_per_second) {
  // The turntable's slots in the order its draws win them.
  static const int32_t kTurnSlots[] = {3, 6, 1, 8, 5, 2, 7, 4};
  constexpr int32_t kDiscountGoods = 8;
  auto kind = view.kinds.find(act);
  auto held = view.entries.find(act);
  if (kind == view.kinds.end() || held == view.entries.end()) return std::nullopt;
  std::optional<nlohmann::json> fields = EntryFields(kind->second, held->second);
  if (!fields) return std::nullopt;
  auto whole = [&](const char* name) {
    // A field the entry left out reads as null and counts as 0, so the sums and bit operations
    // below need no test of their own.
    const nlohmann::json& v = (*fields)[name];
    return v.is_number_integer() ? v.get<int64_t>() : 0;
  };
  // A purchase list by good number, as the entry holds it.
  auto counts = [&] {
    const nlohmann::json& a = (*fields)["ary"];
    return a.is_object() ? a : nlohmann::json::object();
  };
  nlohmann::json set = nlohmann::json::object();
  const int32_t k = kind->second;
  if (k == 42 && p1 == 1 && p2 == 0) {
    const int32_t slot = kTurnSlots[turn_next++ % std::size(kTurnSlots)];
    set["awardIndex"] = slot;
    // Slot 6 adds 1 << 5 = 32, so a flag of 5 becomes 37. Winning a slot already marked leaves the
    // flag as it is.
    set["awardFlag"] = whole("awardFlag") | (int64_t{1} << (slot - 1));
  } else if (k == 42 && p1 == 2 && p2 == 0) {
    // The collect clears the pending slot but keeps awardFlag, which is the record of slots won.
    set["awardIndex"] = 0;
  } else if (k == 20 && (p1 == 1 || p1 == 3) && p2 == 0) {
    // The goods not on sale now take their place, none bought.
    const nlohmann::json now = counts();
    nlohmann::json next = nlohmann::json::object();
    // With goods 1 to 4 on sale the next four are 5 to 8, and the change after that brings back 1
    // to 4. The purchase counts of the goods removed are lost, as the list is built anew.
    for (int32_t g = 1; g <= kDiscountGoods && next.size() < 4; ++g)
      if (!now.contains(std::to_string(g))) next[std::to_string(g)] = 0;
    set["ary"] = next;
    set["time"] = now_mini + static_cast<int64_t>(std::llround(7200 * mini_per_second));
  } else if ((k == 20 && p1 == 2 && p2 >= 1) || (k == 19 && p1 >= 1 && p2 == 0)) {
    nlohmann::json a = counts();
    // Kind 20 names the good in p2, because p1 is its action, while kind 19 names it in p1. A good
    // not in the list yet starts from 0, so its first purchase counts 1.
    const std::string good = std::to_string(k == 20 ? p2 : p1);
    a[good] = (a.contains(good) && a[good].is_number_integer() ? a[good].get<int64_t>() : 0) + 1;
    set["ary"] = a;
  } else if (k == 6 && p1 >= 1 && p1 <= 64 && p2 == 0) {
    nlohmann::json a = (*fields)["ary"].is_array() ? (*fields)["ary"] : nlohmann::json::array();
    while (static_cast<int32_t>(a.size()) < p1) a.push_back(0);
    const auto i = static_cast<size_t>(p1) - 1;
    // This kind counts in its list instead of flagging: request 2 on [0, 1] gives [0, 2].
    a[i] = (a[i].is_number_integer() ? a[i].get<int64_t>() : 0) + 1;
    set["ary"] = a;
  } else if (k == 11 && p1 == 0 && p2 == 0) {
    set["payIndex"] = whole("payIndex") + 1;
  } else if (k == 26 && p1 == 1 && p2 == 0) {
    // The rebate wheel's slots in the order its draws win them.
    static const int32_t kRebateSlots[] = {3, 7, 1, 5, 8, 2, 6, 4};
    set["index"] = kRebateSlots[rebate_next++ % std::size(kRebateSlots)];
    // Set to 1 by the draw and back to 0 by the collect below, so the value shows whether a result
    // is waiting.
    set["rebate_type"] = 1;
  } else if (k == 26 && p1 == 2 && p2 == 0) {
    // The collect marks the slot won and moves to the next grade.
    const int64_t slot = whole("index");
    nlohmann::json won = (*fields)["drawStatusAry"].is_array() ? (*fields)["drawStatusAry"] : nlohmann::json::array();
    // An index of 0, the default entry's value before a draw, marks nothing. Slot 3 on an empty
    // list gives [0, 0, 1].
    if (slot >= 1 && slot <= 8) {
      while (static_cast<int64_t>(won.size()) < slot) won.push_back(0);
      won[static_cast<size_t>(slot) - 1] = 1;
    }
    set["drawStatusAry"] = won;
    set["grade"] = whole("grade") + 1;
    set["rebate_type"] = 0;
  } else {
    return std::nullopt;
  }
  return MergeEntry(view_name, act, k, set);
}

std::optional<std::string> RoleOtActivity::MergeEntry(const std::string& view_name, int32_t act_type, int32_t kind,
                                                      const nlohmann::json& set) {
  const ViewMessages* vm = ViewOf(view_name);
  auto view = views.find(view_name);
  if (!vm || view == views.end()) return std::nullopt;
  auto held = view->second.entries.find(act_type);
  // An act type without an entry starts from an empty object, so the first change creates it. An
  // entry that does not decode as its kind ends here, because merging into it would lose what it
  // holds.
  std::optional<nlohmann::json> fields =
      held == view->second.entries.end() ? std::optional<nlohmann::json>(nlohmann::json::object()) : EntryFields(kind, held->second);
  if (!fields) return std::nullopt;
  // Fields that set does not name keep their decoded values, so the helpers pass just what they
  // change; an empty set returns the entry as it is.
  for (const auto& [k, v] : set.items()) (*fields)[k] = v;
  // Fields the entry left out stay out: a null is no value on the wire.
  for (auto it = fields->begin(); it != fields->end();) it = it->is_null() ? fields->erase(it) : std::next(it);
  RawRecord raw;
  try {
    // Encoding may reject a field of the wrong type. The stored entry is replaced after it
    // succeeds, so a failure leaves the old one in place and Handle tries the next answer.
    refl::FromJson(nlohmann::json{{"kind", kind}, {"fields", *fields}}, raw, view_name);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  view->second.entries[act_type] = raw;
  // Carries the changed act type alone, not the other entries of the view.
  return vm->info(view->second, act_type, {{act_type, raw}});
}

int32_t RoleOtActivity::InvestActType(const std::string& assets_dir) {
  const auto acts = ShippedActTypes(assets_dir, "OTActivity/OSFestivalCelConfig");
  auto it = acts.find("CelInvestType");
  // Falls back to 8 when the table is missing or does not name the type, so a caller gets a usable
  // act type either way.
  return it == acts.end() ? 8 : it->second;
}
