/*
 * Loads the chat decoration table into its global and computes upgrade costs, attributes and emoji
 * access from it. The lookups work on the rows passed in and do not read the global, so the caller
 * fetches the table first. Levels and entry indexes count from 1, while the vectors behind them
 * count from 0.
 */
#include "config/server/cool_chat_table.h"

#include <algorithm>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<CoolChatTable> CoolChatConfig{ServerModule(server_path::kCoolChatConfig)};

namespace {

struct CoolChatFile {
  CoolChatTable CoolChatConfig;
  FIELDS(CoolChatConfig)
};

// Null when the level has no cost list or the list is empty, so callers test one pointer for both
// cases.
const ConsumeEntry* FirstCost(const CoolChatEntry& row, int32_t level) {
  const ConsumeList* costs = Nth(row.consumes, level);
  return costs && !costs->empty() ? &costs->front() : nullptr;
}

}  // namespace

std::map<int32_t, int32_t> CoolChatItemEntries(const std::vector<CoolChatEntry>& rows) {
  std::map<int32_t, int32_t> out;
  // emplace keeps the first entry when two share an item; a row without a level 1 cost gets no
  // index.
  for (size_t i = 0; i < rows.size(); ++i)
    if (const ConsumeEntry* c = FirstCost(rows[i], 1)) out.emplace(c->id, static_cast<int32_t>(i + 1));
  return out;
}

bool CoolChatEntryRemind(const CoolChatEntry& row, int32_t level, const std::function<int64_t(int32_t item_id)>& bag_count) {
  if (level >= static_cast<int32_t>(row.attr.size()) || row.consumes.empty()) return false;
  // The last cost list serves the levels beyond it: with 5 attribute levels and 3 cost lists,
  // level 3 checks list 3, not 4.
  const int32_t cost_level = std::min(level + 1, static_cast<int32_t>(row.consumes.size()));
  const ConsumeEntry* c = FirstCost(row, cost_level);
  return c && bag_count && bag_count(c->id) >= c->count;
}

std::pair<CoolChatAttrList, CoolChatAttrList> CoolChatLevelAttrs(const CoolChatEntry& row, int32_t level) {
  std::pair<CoolChatAttrList, CoolChatAttrList> out;
  if (level <= 0) {
    if (const CoolChatAttrList* first = Nth(row.attr, 1)) {
      out.first = *first;
      for (CoolChatAttr& a : out.first) a.value = 0;
    }
  } else if (const CoolChatAttrList* cur = Nth(row.attr, level)) {
    out.first = *cur;
  }
  // A negative level counts as 0 here, so the next list is still level 1's.
  if (const CoolChatAttrList* next = Nth(row.attr, std::max(level, 0) + 1)) out.second = *next;
  return out;
}

CoolChatAttrList CoolChatItemPreview(const std::vector<CoolChatEntry>& rows, int32_t item_id) {
  auto entries = CoolChatItemEntries(rows);
  auto it = entries.find(item_id);
  if (it == entries.end()) return {};
  const CoolChatAttrList* first = Nth(rows[static_cast<size_t>(it->second - 1)].attr, 1);
  return first ? *first : CoolChatAttrList{};
}

bool EmojiGroupUnlocked(const EmojiConfigTable& cfg, int32_t group, int32_t emoji_level) {
  const EmojiGroup* g = Nth(cfg.Group, group);
  return g && emoji_level >= g->activeCond;
}

bool EmojiSendAllowed(uint32_t unlocked_bits, int32_t emoji_id) {
  const int32_t group = EmojiGroupOf(emoji_id);
  // Shifting a 32-bit value by 32 or more is undefined, so the range is checked first. Id 3012
  // gives group 3, hence bit 2; ids below 1000 give group 0 and are refused.
  if (group < 1 || group > 32) return false;
  return (unlocked_bits >> (group - 1)) & 1u;
}

void RegisterCoolChatTable(ModuleRegistry& registry) {
  RegisterGlobals<CoolChatFile>(registry, ServerModule(server_path::kCoolChatConfig),
                                [](const std::string&, CoolChatFile&& f) {
                                  CoolChatConfig = std::make_shared<const CoolChatTable>(std::move(f.CoolChatConfig));
                                });
}
