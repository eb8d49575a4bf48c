// The slot lookups of the draw configs: which slots a wheel shows, which slot a draw answer
// names, the player's past wins and the rewards of the latest collect. Pure functions of the
// config, the role and their inputs; they hand out pointers into the config (which they never
// change) but for the marble board's table, which is a copy.
#include <charconv>

#include "base/strings.h"

#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/marble_record.h"
#include "runtime/models/role_data.h"

namespace {

constexpr int kMarbleLastSlot = 11;
constexpr int kMarbleBigPrizeItem = 7065;
constexpr int kMarbleBigPrizeEffect = 45;

bool ForRole(const WheelSlotEntry& e, DrawRole role) {
  auto fits = [](const std::optional<int32_t>& want, int64_t mine) { return !want || *want == 0 || *want == mine; };
  return fits(e.sex, role.sex) && fits(e.job, role.prof);
}

// server.lib[1], or personal.lib[1] when that is missing or empty.
const std::vector<WheelSlotEntry>* ShownLibrary(const WheelDrawConfig& c) {
  if (!c.server.lib.empty() && !c.server.lib.front().empty()) return &c.server.lib.front();
  if (!c.personal.lib.empty()) return &c.personal.lib.front();
  return nullptr;
}

// A slot index as the index texts write it; nothing for a text that is not a whole number.
std::optional<int> SlotIndexOf(std::string_view text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// The last n texts of the list; none when n is not positive or exceeds the list.
std::vector<std::string_view> LastTexts(const std::vector<std::string>& list, std::optional<int> nNum) {
  const int n = nNum.value_or(0);
  if (n <= 0 || static_cast<size_t>(n) > list.size()) return {};
  return {list.end() - n, list.end()};
}

// Every slot of `slots` whose index is one of `texts`, in the order of the texts.
template <class Texts>
CommonNewActivityData::SlotList ResolveTexts(const CommonNewActivityData::SlotList& slots, const Texts& texts) {
  CommonNewActivityData::SlotList out;
  for (std::string_view text : texts) {
    std::optional<int> index = SlotIndexOf(text);
    if (!index) continue;
    for (const WheelSlotEntry* s : slots)
      if (s->index == *index) out.push_back(s);
  }
  return out;
}

// The library-by-library search of a draw answer's slot in one of the two library lists.
void SearchSlot(const WheelSlotLibs& libs, int nLibID, int nPos, int& result) {
  for (const auto& lib : libs.lib) {
    if (lib.empty() || lib.front().LibID != nLibID) continue;
    for (const WheelSlotEntry& e : lib)
      if (e.pos == nPos) result = e.index;
  }
}

}  // namespace

DrawRole DrawRole::Current() {
  if (!RoleData::Instance) return {};
  return {RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX), RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)};
}

CommonNewActivityData::SlotList CommonNewActivityData::GetCommonChargeTurnTableAward(const WheelDrawConfig* sever_config,
                                                                                     DrawRole role) {
  SlotList out;
  const std::vector<WheelSlotEntry>* lib = sever_config ? ShownLibrary(*sever_config) : nullptr;
  if (!lib) return out;
  for (const WheelSlotEntry& e : *lib)
    if (ForRole(e, role)) out.push_back(&e);
  return out;
}

int CommonNewActivityData::GetCommonChargeTurnTableAwardIndex(int nLibID, int nPos, const WheelDrawConfig* sever_config) {
  if (!sever_config) return -1;
  int result = -1;
  SearchSlot(sever_config->personal, nLibID, nPos, result);
  if (result < 0) SearchSlot(sever_config->server, nLibID, nPos, result);
  return result;
}

CommonNewActivityData::SlotList CommonNewActivityData::GetCommonChargeTurnTablePersonRecods(
    const WheelDrawConfig* sever_config, const std::vector<std::string>& index_list, DrawRole role) {
  return ResolveTexts(GetCommonChargeTurnTableAward(sever_config, role), index_list);
}

CommonNewActivityData::SlotList CommonNewActivityData::GetCommonChargeTurnTableAwardList(
    const WheelDrawConfig* sever_config, const std::vector<std::string>& index_list, std::optional<int> nNum,
    DrawRole role) {
  return ResolveTexts(GetCommonChargeTurnTableAward(sever_config, role), LastTexts(index_list, nNum));
}

WheelAwardList CommonNewActivityData::CollectAwards(const WheelDrawConfig* sever_config,
                                                   const std::optional<std::string>& awardString,
                                                   std::optional<int> type) {
  WheelAwardList out;
  if (type.value_or(0) <= 0) return out;
  for (const WheelSlotEntry* e :
       GetCommonChargeTurnTableAwardList(sever_config, Split(awardString.value_or(""), "|"), type, DrawRole::Current()))
    out.push_back(*e);
  return out;
}

std::vector<WheelSlotEntry> CommonNewActivityData::GetCommonMarbleAward(const WheelDrawConfig* sever_config) {
  return MarbleSlotTable(sever_config, {kMarbleBigPrizeItem, kMarbleBigPrizeItem, kMarbleBigPrizeEffect});
}

WheelAwardList MarbleSlotTable(const WheelDrawConfig* gear_table, const MarbleShownItems& shown) {
  WheelAwardList out;
  if (!gear_table) return out;
  std::array<std::optional<WheelSlotEntry>, kMarbleLastSlot + 1> by_index;
  for (const auto& lib : gear_table->personal.lib)
    for (const WheelSlotEntry& e : lib)
      if (e.index >= 1 && e.index <= kMarbleLastSlot) by_index[e.index] = e;
  for (auto& slot : by_index) {
    if (!slot) continue;
    if (slot->index >= 10) {
      slot->id = slot->index == 10 ? shown.slot10 : shown.slot11;
      slot->effect = shown.effect;
    }
    out.push_back(std::move(*slot));
  }
  return out;
}

CommonNewActivityData::SlotList CommonNewActivityData::GetCommonMarbleAwardList(const WheelDrawConfig* sever_config,
                                                                                const std::vector<std::string>& index_list,
                                                                                std::optional<int> nNum) {
  SlotList out;
  if (!sever_config) return out;
  for (std::string_view text : LastTexts(index_list, nNum)) {
    std::optional<int> index = SlotIndexOf(text);
    if (!index) continue;
    const WheelSlotEntry* first = nullptr;
    for (const auto& lib : sever_config->personal.lib) {
      for (const WheelSlotEntry& e : lib) {
        if (e.index == *index) {
          first = &e;
          break;
        }
      }
      if (first) break;
    }
    if (first) out.push_back(first);
  }
  return out;
}
