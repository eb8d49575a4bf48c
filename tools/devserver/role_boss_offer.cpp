/*
 * Turns the shipped bounty table into a role's groups and answers claims on them. Starting copies
 * the table's boss ids into pages, Claim marks one page taken and Frame encodes the result, while
 * Adopt overwrites the groups from a message. Group numbers are positions in the table counted
 * from 1, so the list's order must stay as read. Positions works from the table alone and ignores
 * a role's state.
 */
#include "role_boss_offer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "frame.h"

const std::vector<std::vector<std::pair<int, int>>>& RoleBossOffer::Table(const std::string& assets_dir) {
  static std::vector<std::vector<std::pair<int, int>>> groups;
  static bool read = false;
  if (read) return groups;
  // Set before the file is opened, so a missing or malformed table is reported once and stays
  // empty; the first call's assets_dir decides the table for the whole run.
  read = true;
  std::ifstream in(assets_dir + "/scripts/config/server/config/boss/BossRewardConfig.json");
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  const nlohmann::json* list = j.is_object() && j.contains("BossRewardConfig") ? &j["BossRewardConfig"]["bossList"] : nullptr;
  if (!list || !list->is_array()) {
    std::fprintf(stderr, "devserver: no bounty table under %s\n", assets_dir.c_str());
    return groups;
  }
  for (const auto& row : *list) {
    std::vector<std::pair<int, int>> bosses;
    if (row.is_object() && row.contains("bossInfo") && row["bossInfo"].is_array())
      for (const auto& b : row["bossInfo"])
        if (b.is_object()) bosses.emplace_back(b.value("bossId", 0), b.value("sceneId", 0));
    // A row without usable bosses is still pushed, since dropping it would shift the number of
    // every later group.
    groups.push_back(std::move(bosses));
  }
  return groups;
}

RoleBossOffer RoleBossOffer::Starting(const std::string& assets_dir) {
  RoleBossOffer o;
  for (const auto& bosses : Table(assets_dir)) {
    MsgBossRewardPage page;
    for (const auto& [id, scene] : bosses) page.boss_states.push_back({id, 0});
    o.groups.push_back(std::move(page));
  }
  if (!o.groups.empty() && !o.groups[0].boss_states.empty()) o.groups[0].boss_states[0].killed = 1;
  return o;
}

std::string RoleBossOffer::Frame() const {
  SCGetBossRewardResponse m;
  m.boss_reward_list = groups;
  m.finish_count = finish_count;
  return ::Frame(m);
}

std::vector<std::string> RoleBossOffer::Claim(const nlohmann::json& f) {
  const int group = f.value("boss_type", 0);
  if (group < 1 || group > static_cast<int>(groups.size())) {
    std::fprintf(stderr, "devserver: bounty claim for group %d of %zu refused\n", group, groups.size());
    return {};
  }
  MsgBossRewardPage& page = groups[static_cast<size_t>(group - 1)];
  const bool all_killed = std::all_of(page.boss_states.begin(), page.boss_states.end(),
                                      [](const MsgBossRewardState& b) { return b.killed != 0; });
  // Flags other than 0 and 1 are refused, so the 2 set below makes a second claim of the group
  // fail without adding to finish_count.
  if (!all_killed || (page.award_flag != 0 && page.award_flag != 1)) {
    std::fprintf(stderr, "devserver: bounty claim for group %d refused (a boss alive or taken)\n", group);
    return {};
  }
  page.award_flag = 2;
  ++finish_count;
  return {Frame()};
}

void RoleBossOffer::Adopt(const SCGetBossRewardResponse& msg) {
  groups = msg.boss_reward_list;
  finish_count = msg.finish_count;
}

std::vector<MapBossEntry> RoleBossOffer::Positions(const std::string& assets_dir, int scene_id, int entry_x, int entry_y) {
  std::vector<MapBossEntry> out;
  int k = 0;
  for (const auto& bosses : Table(assets_dir))
    for (const auto& [id, scene] : bosses) {
      if (scene != scene_id) continue;
      MapBossEntry e;
      e.bossId = id;
      // k moves on only for bosses of this scene and runs on across groups: with entry_x 10 they
      // stand at 14, 16 and 18.
      e.x = entry_x + 4 + 2 * k++;
      e.y = entry_y;
      out.push_back(e);
    }
  return out;
}
