// The open-server carnival's extras: the gift gears and the boss first kills of SCOSCelGiftHandle,
// the lookups of their pages, their red dot and what they leave to take.
#include <algorithm>
#include <memory>

#include <simdjson.h>

#include "base/log.h"
#include "config/core/table_reader.h"
#include "config/server/act_server_table.h"
#include "config/tables/further_tables.h"
#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "runtime/net/msg_codec.h"

namespace {

// A gear of a carnival gift: its price in diamonds and its awards.
struct CelGear {
  int64_t needZs = 0;
  AwardList awards;
  FIELDS(needZs, awards)
};
using CelGiftList = std::vector<std::vector<CelGear>>;
// A boss of the first-kill list.
struct CelFirstKillCfg {
  int32_t index = 0;
  int32_t bossId = 0;
  AwardList awards;
  std::optional<int32_t> tabIndex;
  FIELDS(index, bossId, awards, tabIndex)
};
using CelFirstKillList = std::vector<CelFirstKillCfg>;

// Parser handed to ReadList, which works with untyped results. The rows go back as a shared
// pointer to const void, or null with the reason in error.
template <class List>
std::shared_ptr<const void> ReadCelList(std::string_view json, std::string& error) {
  List rows;
  // simdjson reads a little past the end of its input, so the text is copied into a padded buffer
  // first.
  simdjson::padded_string text(json);
  if (!table_reader::ReadText(text, rows, error)) return nullptr;
  return std::make_shared<const List>(std::move(rows));
}

// A list of the carnival's table, read once per loaded table (a bad list logged once).
template <class List>
const List* CelList(const std::shared_ptr<const ActServerTable>& table, const char* key) {
  if (!table) return nullptr;
  ActServerTable::ListRead read = table->ReadList(key, &ReadCelList<List>);
  if (read.error) ErrorLog("carnival list refused: ", table->name(), " list ", key, ": ", *read.error);
  // The cast back from void is unchecked. It holds because the reader above is instantiated with
  // the same List, so a key must be read with one row type throughout.
  return static_cast<const List*>(read.value.get());
}

const std::vector<CelGear>* CelGiftRow(const CelGiftList* gifts, std::optional<int32_t> gift) {
  // Gifts are numbered from 1, so gift 1 is element 0. No list, no gift, or a number outside the
  // list gives null.
  if (!gifts || !gift || *gift < 1 || static_cast<size_t>(*gift) > gifts->size()) return nullptr;
  return &(*gifts)[static_cast<size_t>(*gift) - 1];
}

// An op's state from its bytes: a list (not a record), with the codec's checks and limits;
// false with the codec's reason, `out` then empty.
template <class List>
bool DecodeCelList(const RawRecord& raw, List& out, std::string& reason) {
  const netcodec::UnpackLimits limits{};
  netcodec::WireIn in(raw.bytes, limits);
  netcodec::DecodeError err;
  netcodec::WireHead h;
  // The order matters: the head is read first, then the body that depends on it, and last the
  // check that no bytes are left over. A message with trailing bytes is refused even if its list
  // decoded.
  if (!raw.bytes.empty() && in.Head(h) && netcodec::DecodeAfterHead(in, h, out, err) && in.left() == 0) return true;
  // A failed decode may have filled part of the list, so it is emptied before returning.
  out.clear();
  reason = raw.bytes.empty() ? "empty body" : netcodec::RefusalReason(raw.bytes, err, limits);
  return false;
}

// The display order: claimable rows first, then not killed, then taken; each by descending index.
bool KillsBefore(const CommonOTActivityData::CelFirstKillRow& a, const CommonOTActivityData::CelFirstKillRow& b) {
  // Status 2 is claimable, 1 not killed and 3 taken. Rows given as (status, index) (1,4), (2,1),
  // (3,9), (2,6) sort to (2,6), (2,1), (1,4), (3,9).
  if ((a.awardStatus == 2) != (b.awardStatus == 2)) return a.awardStatus == 2;
  if (a.awardStatus == b.awardStatus) return a.bossIndex > b.bossIndex;
  return a.awardStatus < b.awardStatus;
}

}  // namespace

std::shared_ptr<const ActServerTable> CommonOTActivityData::CelTable() const {
  const OtPageConfig* cfg = page_config();
  const OtHostView* host = FindOtHostView(ViewName::CommonNewActivityView32);
  return cfg && host ? cfg->TableOf(*host) : nullptr;
}

bool CommonOTActivityData::IsSpActView(const std::string& view_name) {
  return view_name == ViewName::CommonNewActivityView32;
}

// Each op is decoded and built in locals and replaces its stored entry only at the end, so a
// refused message returns false and leaves the earlier state as it was.
bool CommonOTActivityData::HandleOSCelGiftData(const SCOSCelGiftHandle& msg) {
  std::string reason;
  auto table = CelTable();
  if (msg.opType == CelGiftType::BuyCelGift) {
    OtCelGiftGears bits;
    if (!DecodeCelList(msg.nInfo, bits, reason)) {
      ErrorLog("SCOSCelGiftHandle op 1 refused: ", reason);
      return false;
    }
    CelGiftEntry entry;
    for (size_t i = 0; i < bits.size(); ++i) {
      // Bits above the gift's gear count mean nothing; a gift without a row has no gears.
      const int gears = GetGerNumByIndex(static_cast<int32_t>(i) + 1);
      std::vector<int32_t> flags;
      // Bit j-1 belongs to gear j: a value of 5 for a gift with three gears gives the flags 1, 0,
      // 1.
      for (int j = 1; j <= gears; ++j) flags.push_back(static_cast<int32_t>((bits[i] >> (j - 1)) & 1));
      // A gift without gears still adds an empty list, which keeps position i in step with gift
      // i+1.
      entry.gears.push_back(std::move(flags));
    }
    cel_gears_ = std::move(entry);
    return true;
  }
  if (msg.opType == CelGiftType::BossFirstKillInfo) {
    OtCelFirstKills flags;
    if (!DecodeCelList(msg.nInfo, flags, reason)) {
      ErrorLog("SCOSCelGiftHandle op 2 refused: ", reason);
      return false;
    }
    CelGiftEntry entry;
    // With no boss list the entry is still stored, with no kills in it, and the message counts as
    // handled.
    if (const auto* bosses = CelList<CelFirstKillList>(table, "BossFirstKill")) {
      for (const CelFirstKillCfg& boss : *bosses) {
        CelFirstKillRow row;
        row.bossIndex = boss.index;
        if (auto monster = BossData::GetMonsterCfg(boss.bossId)) row.bossName = monster->name;
        row.awards = boss.awards;
        row.tabIndex = boss.tabIndex.value_or(5);
        // A boss the message does not carry has not been killed.
        if (boss.index >= 1 && static_cast<size_t>(boss.index) <= flags.size()) {
          const OtCelFirstKillFlag& f = flags[static_cast<size_t>(boss.index) - 1];
          // A taken award wins over the kill flag, so a boss with both set is 3 and not 2.
          row.awardStatus = f.awardFlag == 1 ? 3 : f.killFlag == 1 ? 2 : 1;
        }
        entry.kills.push_back(std::move(row));
      }
    }
    // After this sort a row's position no longer matches the message, so a boss must be identified
    // by bossIndex.
    std::stable_sort(entry.kills.begin(), entry.kills.end(), &KillsBefore);
    cel_kills_ = std::move(entry);
    return true;
  }
  ErrorLog("SCOSCelGiftHandle refused: unknown op ", msg.opType);
  return false;
}

// Null until the first accepted message of that op, and for an unknown op.
const CommonOTActivityData::CelGiftEntry* CommonOTActivityData::GetCelGiftData(int32_t op_type) const {
  if (op_type == CelGiftType::BuyCelGift) return cel_gears_ ? &*cel_gears_ : nullptr;
  if (op_type == CelGiftType::BossFirstKillInfo) return cel_kills_ ? &*cel_kills_ : nullptr;
  return nullptr;
}

int CommonOTActivityData::GetGerNumByIndex(std::optional<int32_t> gift) const {
  const auto* row = CelGiftRow(CelList<CelGiftList>(CelTable(), "GiftList"), gift);
  return row ? static_cast<int>(row->size()) : 0;
}

// Returns the gear on offer and the last one bought before the first gap. Flags 1,1,0 give {3, 2};
// 1,1,1 give {3, 3}; 0,0,0 give {1, 0}. An unknown gift or one without gears gives {0, 0}.
std::pair<int, int> CommonOTActivityData::GetSpActnGear(int32_t gift) const {
  if (!cel_gears_ || gift < 1 || static_cast<size_t>(gift) > cel_gears_->gears.size()) return {0, 0};
  int current = 0, highest = 0;
  const std::vector<int32_t>& flags = cel_gears_->gears[static_cast<size_t>(gift) - 1];
  for (size_t j = 0; j < flags.size(); ++j) {
    current = static_cast<int>(j) + 1;
    if (flags[j] == 0) break;
    highest = current;
  }
  return {current, highest};
}

bool CommonOTActivityData::IsSpActAllBuy(std::optional<int32_t> gift) const {
  if (!gift) return false;
  const auto [current, highest] = GetSpActnGear(*gift);
  // The gear on offer passes the last bought one only while something is left to buy: {3, 2} is
  // false and {3, 3} true. {0, 0} is also true, so a gift without gears counts as bought out.
  return current <= highest;
}

// Price of the gear on offer. Once all are bought this stays the last gear's price, so callers
// need IsSpActAllBuy to tell the two apart.
int64_t CommonOTActivityData::GetZSNum(int32_t gift) const {
  const auto* row = CelGiftRow(CelList<CelGiftList>(CelTable(), "GiftList"), gift);
  const int current = GetSpActnGear(gift).first;
  if (!row || current < 1 || static_cast<size_t>(current) > row->size()) return 0;
  return (*row)[static_cast<size_t>(current) - 1].needZs;
}

AwardList CommonOTActivityData::GetSpActAwards(int32_t gift) const {
  const auto* row = CelGiftRow(CelList<CelGiftList>(CelTable(), "GiftList"), gift);
  const int current = GetSpActnGear(gift).first;
  if (!row || current < 1 || static_cast<size_t>(current) > row->size()) return {};
  return (*row)[static_cast<size_t>(current) - 1].awards;
}

// Only first kills light the dot; gifts for sale do not.
int CommonOTActivityData::GetCelGiftRedNum(int32_t op_type) const {
  if (op_type != CelGiftType::BossFirstKillInfo || !cel_kills_) return 0;
  return std::any_of(cel_kills_->kills.begin(), cel_kills_->kills.end(),
                     [](const CelFirstKillRow& r) { return r.awardStatus == 2; })
             ? 1
             : 0;
}

bool CommonOTActivityData::IsCelGiftAllClear(int32_t op_type) const {
  if (op_type == CelGiftType::BossFirstKillInfo) {
    if (!cel_kills_) return true;
    // An empty kill list also counts as clear, since all_of holds for an empty range.
    return std::all_of(cel_kills_->kills.begin(), cel_kills_->kills.end(),
                       [](const CelFirstKillRow& r) { return r.awardStatus == 3; });
  }
  if (op_type == CelGiftType::BuyCelGift) {
    if (!cel_gears_) return true;
    for (size_t i = 0; i < cel_gears_->gears.size(); ++i)
      if (!IsSpActAllBuy(static_cast<int32_t>(i) + 1)) return false;
    return true;
  }
  return true;
}
