/*
 * Builds one role's expedition state from fixed sample data, lets an optional scenario object
 * replace parts of it, and turns the result into message frames. Starting runs once per role; the
 * frame methods then read the fields it filled without checking them again. Only ClaimFrame
 * changes state afterwards, and its effect shows in each later InfoFrame.
 */
#include "role_cross_expedition.h"

#include <stdexcept>

#include "frame.h"
#include "json_merge.h"

namespace {

// An absent key gives `def`, but a key that is present must hold an integer, so an explicit null
// throws too. The contains test has to come first: operator[] on a const object must not be used
// with a missing key.
int IntField(const nlohmann::json& j, const char* key, int def) {
  if (!j.contains(key)) return def;
  if (!j[key].is_number_integer()) throw std::runtime_error(std::string("expedition.") + key + " is no whole number");
  return j[key].get<int>();
}

}  // namespace

RoleCrossExpedition RoleCrossExpedition::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleCrossExpedition r;
  r.demon_panel.personal = {3, 125000, {{1001, "魔王杀手", 320000, 3}, {1002, "破军", 180000, 2}}};
  r.demon_panel.server = {2, 5, {{1001, 8}, {1002, 5}}};
  r.demon_rank = {{1001, "魔王杀手", 320000}, {1002, "破军", 180000}, {1003, "夜行者", 150000}, {1001, "青锋", 96000}, {1002, "落日", 71000}};
  r.demon_server_rank = {{1001, std::nullopt, 12}, {1002, std::nullopt, 9}, {1003, std::nullopt, 6}, {1004, std::nullopt, 2}};
  r.totem_personal = {2, {{1001, "图腾守卫", 860}, {1002, "破军", 720}, {1001, "青锋", 610}, {1003, "夜行者", 400}, {1002, "落日", 260}}};
  r.totem_server = {1, {{1001, 2400}, {1002, 1800}, {1003, 1200}, {1004, 300}}};
  if (!scenario) return r;
  const nlohmann::json& j = *scenario;
  if (!j.is_object()) throw std::runtime_error("expedition is not an object");
  if (j.contains("match")) {
    if (!j["match"].is_array()) throw std::runtime_error("expedition.match is no list");
    // Cleared before filling, so the scenario's list replaces the default servers instead of
    // adding to them; an empty list leaves the role with no match servers.
    r.match.clear();
    for (const auto& id : j["match"]) {
      if (!id.is_number_integer()) throw std::runtime_error("expedition.match holds a value that is no server id");
      r.match.push_back(id.get<int32_t>());
    }
  }
  r.siege_open = IntField(j, "siege_open", r.siege_open);
  r.points = IntField(j, "points", 0);
  r.village = IntField(j, "village", r.village);
  if (j.contains("open_time")) {
    if (!j["open_time"].is_string()) throw std::runtime_error("expedition.open_time is no text");
    r.view.openTime = j["open_time"].get<std::string>();
  }
  if (j.contains("demon_panel")) {
    if (!j["demon_panel"].is_object()) throw std::runtime_error("expedition.demon_panel is not an object");
    // The sample panel is dropped before the read, so a scenario that names only `personal` does
    // not go out with the sample's server half.
    r.demon_panel = {};
    refl::FromJson(j["demon_panel"], r.demon_panel, "expedition.demon_panel");
  }
  if (j.contains("demon_rank")) {
    if (!j["demon_rank"].is_array()) throw std::runtime_error("expedition.demon_rank is no list");
    r.demon_rank.clear();
    refl::FromJson(j["demon_rank"], r.demon_rank, "expedition.demon_rank");
  }
  if (j.contains("demon_server_rank")) {
    if (!j["demon_server_rank"].is_array()) throw std::runtime_error("expedition.demon_server_rank is no list");
    r.demon_server_rank.clear();
    refl::FromJson(j["demon_server_rank"], r.demon_server_rank, "expedition.demon_server_rank");
  }
  if (j.contains("holder")) {
    const nlohmann::json& h = j["holder"];
    if (!h.is_object()) throw std::runtime_error("expedition.holder is not an object");
    r.view.serverId = IntField(h, "serverId", 0);
    if (h.contains("guildName")) {
      if (!h["guildName"].is_string()) throw std::runtime_error("expedition.holder.guildName is no text");
      r.view.guildName = h["guildName"].get<std::string>();
    }
  }
  return r;
}

std::vector<std::string> RoleCrossExpedition::LoginFrames() const {
  return {Frame(SCCrossGuildHcWarState{siege_open}), Frame(SCCrossVillageState{village})};
}

std::string RoleCrossExpedition::MatchFrame() const { return Frame(SCDemonBossMatchInfoResp{match}); }

std::string RoleCrossExpedition::ViewFrame() const { return Frame(view); }

std::string RoleCrossExpedition::InfoFrame() const { return Frame(SCCrossGuildHcWarInfo{award_flag, points}); }

std::string RoleCrossExpedition::ClaimFrame(int row) {
  // Row n uses bit n, so bit 0 stays unused: claiming rows 1 and 3 gives 2 + 8 = 10. The bound
  // keeps the shift below the sign bit of the 64-bit flag. A row outside 1 to 62 changes nothing
  // but is still answered, and claiming a row twice leaves the flag as it was.
  if (row >= 1 && row < 63) award_flag |= int64_t{1} << row;
  return InfoFrame();
}

std::string RoleCrossExpedition::TotemRankFrame() const {
  SCCrossTotemInfo msg;
  msg.msgType = 2;
  msg.personalRankInfo = totem_personal;
  msg.serverRankInfo = totem_server;
  return Frame(msg);
}

std::string RoleCrossExpedition::DemonBossFrame(int op) const {
  SCDemonBossHandleResp msg;
  msg.op_type = op;
  // Starts with default values and is filled for one op only, so an answer never carries another
  // op's data. An op other than 2 to 5 is still answered, with this default content.
  MsgDemonBossLeftInfo info;
  if (op == 5) info = demon_panel;
  if (op == 2) {
    info.count1 = inspire_gold;
    info.count2 = inspire_coin;
  }
  if (op == 3) info.rankList = demon_rank;
  if (op == 4) info.rankList = demon_server_rank;
  msg.infoList = std::move(info);
  return Frame(msg);
}
