/*
 * Tracks cosmetic levels and what is worn, bounded by row and level counts from the shipped
 * tables. ReadLimits comes first: Starting sizes the level lists from its result, and both Apply
 * methods need the same limits to cap a raise. Both answer with the full state even when the
 * request changed nothing, so an ignored request still gets a frame.
 */
#include "role_cool_chat.h"

#include <cstdio>
#include <fstream>

#include "protocol/cool_chat_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {
// A row's highest level is the length of its attr list; a row without one gets 0 and cannot be
// raised, but keeps its place so row numbers hold.
std::vector<int> LevelCounts(const nlohmann::json& rows) {
  std::vector<int> out;
  if (!rows.is_array()) return out;
  for (const auto& r : rows) out.push_back(r.contains("attr") && r["attr"].is_array() ? static_cast<int>(r["attr"].size()) : 0);
  return out;
}

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "devserver: no table %s\n", path.c_str());
    return {};
  }
  // Broken JSON gives a discarded value and a missing file null; is_object is false for both, so
  // the limits from that table stay empty.
  return nlohmann::json::parse(in, nullptr, false);
}

// Raises the level of row `row` (from 1) by one up to its maximum.
void Raise(std::vector<int>& levels, const std::vector<int>& max, int row) {
  if (row < 1 || static_cast<size_t>(row) > max.size()) return;
  // Fills up a list shorter than the table before it is indexed. With max {3, 5} and levels {3,
  // 0}, raising row 1 leaves it at 3 and raising row 2 makes it 1.
  if (levels.size() < max.size()) levels.resize(max.size(), 0);
  int& lv = levels[static_cast<size_t>(row - 1)];
  if (lv < max[static_cast<size_t>(row - 1)]) ++lv;
}
}  // namespace

RoleCoolChat::Limits RoleCoolChat::ReadLimits(const std::string& assets_dir) {
  Limits l;
  const nlohmann::json cool = ReadJson(assets_dir + "/scripts/config/server/config/CoolChat/CoolChatConfig.json");
  if (cool.is_object() && cool.contains("CoolChatConfig")) {
    const auto& c = cool["CoolChatConfig"];
    if (c.contains("HeadIconConfig")) l.head_max = LevelCounts(c["HeadIconConfig"]);
    if (c.contains("BubbleConfig")) l.bubble_max = LevelCounts(c["BubbleConfig"]);
    if (c.contains("EmojiConfig") && c["EmojiConfig"].contains("consumes") && c["EmojiConfig"]["consumes"].is_array())
      l.emoji_max = static_cast<int>(c["EmojiConfig"]["consumes"].size());
  }
  const nlohmann::json eff = ReadJson(assets_dir + "/scripts/config/config_login_effect.json");
  if (eff.is_object() && eff.contains("LoginEffectConfig") && eff["LoginEffectConfig"].contains("EffectList"))
    for (const auto& r : eff["LoginEffectConfig"]["EffectList"]) l.effect_max.push_back(r.value("maxLevel", 0));
  return l;
}

RoleCoolChat RoleCoolChat::Starting(const Limits& limits) {
  RoleCoolChat c;
  c.head_levels.assign(limits.head_max.size(), 0);
  c.bubble_levels.assign(limits.bubble_max.size(), 0);
  c.effect_levels.assign(limits.effect_max.size(), 0);
  // The first effect starts owned and worn; with an empty table there is no row to wear.
  if (!c.effect_levels.empty()) {
    c.effect_levels[0] = 1;
    c.effect_worn = 1;
  }
  return c;
}

std::string RoleCoolChat::CoolChatFrame() const {
  SCCoolChatInfo m;
  m.nCoodChatHeadIndex = head_worn;
  m.nCoodChatBubbleIndex = bubble_worn;
  m.tCoodChatHeadLevels = {head_levels.begin(), head_levels.end()};
  m.tCoodChatBubbleLevels = {bubble_levels.begin(), bubble_levels.end()};
  m.nCoodChatEmojiLevel = emoji_level;
  // A group counts unlocked from the emoji level that equals its number minus one.
  uint32_t bits = 0;
  // Level 0 gives group 1 alone, bits 1; level 2 gives groups 1 to 3, bits 7. The stop at 32 keeps
  // the shift inside the 32-bit mask.
  for (int g = 1; g <= emoji_level + 1 && g <= 32; ++g) bits |= 1u << (g - 1);
  m.nCoodChatEmojiGroupData = bits;
  std::string frame;
  ProtocolPool::EncodeFrame(m, frame);
  return frame;
}

std::string RoleCoolChat::LoginEffectFrame() const {
  SCLoginEffectInfo m;
  m.nEffectWearIndex = effect_worn;
  m.tEffectLevelList = {effect_levels.begin(), effect_levels.end()};
  std::string frame;
  ProtocolPool::EncodeFrame(m, frame);
  return frame;
}

std::string RoleCoolChat::ApplyCoolChat(const nlohmann::json& f, const Limits& limits) {
  const int type = f.value("n_type", 0), p1 = f.value("n_parm_1", 0), p2 = f.value("n_parm_2", 0);
  switch (type) {
    case 1: Raise(head_levels, limits.head_max, p1); break;
    case 2: Raise(bubble_levels, limits.bubble_max, p1); break;
    case 3:
      if (emoji_level < limits.emoji_max) ++emoji_level;
      break;
    case 4:
      // p1 picks the kind, 1 for head and 2 for bubble, and p2 the row. Level 0 means not owned,
      // so such a row is not put on and the worn one stays.
      if (p1 == 1 && p2 >= 1 && static_cast<size_t>(p2) <= head_levels.size() && head_levels[static_cast<size_t>(p2 - 1)] > 0)
        head_worn = p2;
      if (p1 == 2 && p2 >= 1 && static_cast<size_t>(p2) <= bubble_levels.size() &&
          bubble_levels[static_cast<size_t>(p2 - 1)] > 0)
        bubble_worn = p2;
      break;
    case 5:
      if (p1 == 1) head_worn = 0;
      if (p1 == 2) bubble_worn = 0;
      break;
    default: std::fprintf(stderr, "devserver: cosmetics request of type %d ignored\n", type);
  }
  return CoolChatFrame();
}

std::string RoleCoolChat::ApplyLoginEffect(const nlohmann::json& f, const Limits& limits) {
  const int type = f.value("nType", 0), param = f.value("nParam", 0);
  if (type == 1) {
    Raise(effect_levels, limits.effect_max, param);
  } else if (type == 2) {
    // 0 takes the effect off; a row number needs a level above 0, otherwise the worn effect stays.
    if (param == 0) effect_worn = 0;
    else if (param >= 1 && static_cast<size_t>(param) <= effect_levels.size() && effect_levels[static_cast<size_t>(param - 1)] > 0)
      effect_worn = param;
  } else {
    std::fprintf(stderr, "devserver: entrance effect request of type %d ignored\n", type);
  }
  return LoginEffectFrame();
}
