/*
 * Keeps the server's artifact and treasure state and answers questions by combining it with the
 * config tables, the role, the free VIP level, the bag and the clock. The activation and award
 * tests are worked out afresh on each call. The treasure dots work in two steps:
 * GetSanGuoRemindNum rebuilds one bit set per page, and the HasRemind queries read what the last
 * count left. Artifacts, pages and treasures are all numbered from 1.
 */
#include "game/artifact/artifact_data.h"

#include <cmath>

#include "base/bits.h"
#include "base/format.h"
#include "config/core/table_list.h"
#include "config/server/equip_valuation_table.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/mars/mars_data.h"
#include "game/three_countries/three_countries_data.h"
#include "game/time/time_util.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"

namespace {

// Without role data the gold reads as 0, which fails the purchase test in isCanJiHuo because that
// test needs a price above 0.
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

int FreeVipLevel() {
  return VipFreeCtrl::Instance && VipFreeCtrl::Instance->vip_free_data ? VipFreeCtrl::Instance->vip_free_data->GetFreeVipLevel() : 0;
}

}  // namespace

ArtifactData::ArtifactData() : Singleton(this, "[ArtifactData] Attemp to create a singleton twice !") {}

// ---------------------------------------------------------------------------- artifacts

void ArtifactData::SetArtifactData(uint32_t bits) {
  // The lowest bit is artifact 1, so bits of 5 (binary 101) mark artifacts 1 and 3 active and 2
  // inactive.
  const std::vector<int> flags = bit::d2b(bits);
  const ArtifactTable* t = GetArtifactCfg();
  // The config decides which artifacts get a flag. A row beyond the flags is stored as false, that
  // is known inactive; without the table nothing is stored and the artifacts keep the state they
  // had.
  const size_t rows = t ? t->artifact.size() : 0;
  for (size_t i = 1; i <= rows; ++i) isActiveArtifact[static_cast<int>(i)] = i <= flags.size() && flags[i - 1] == 1;
}

const ArtifactRow* ArtifactData::getOneConfig(int index) {
  const ArtifactTable* t = GetArtifactCfg();
  return t ? Nth(t->artifact, index) : nullptr;
}

// Tells whether one of the ways to activate is open, not whether the artifact is still inactive;
// the reminder counts pair it with IsKnownInactive.
bool ArtifactData::isCanJiHuo(int index) const {
  const ArtifactRow* row = getOneConfig(index);
  if (!row) return false;
  // Optional keeps a condition the row does not have apart from one with value 0, which a VIP
  // level or login day of 0 would already meet.
  std::optional<int> vip_need, day_need;
  // A type named twice: the later row counts.
  for (const ArtifactCondition& c : row->condition) {
    if (c.type == kArtifactCondVip) vip_need = c.value;
    else if (c.type == kArtifactCondLoginDays) day_need = c.value;
  }
  const int login_day = MarsData::Instance ? MarsData::Instance->GetLoginDay() : 0;
  // One way is enough. With VIP 3, 7 login days and 500 gold asked, a player at free VIP 1 on
  // login day 8 passes by the days alone, whatever the gold.
  if (vip_need && *vip_need <= FreeVipLevel()) return true;
  if (day_need && *day_need <= login_day) return true;
  // A needYb of 0 means the artifact cannot be bought, not that it is free; without the first
  // test, 0 <= gold would let everyone through.
  return row->needYb > 0 && row->needYb <= RoleAttr(OBJ_ATTR::ACTOR_GOLD);
}

int64_t ArtifactData::getPower(int index) const {
  const ArtifactRow* row = getOneConfig(index);
  if (!row) return 0;
  const int64_t prof = RoleAttr(OBJ_ATTR::ACTOR_PROF);
  // The unit value of an attribute kind depends on the role's profession, and a kind without a
  // valuation row is valued at 0.
  return ArtifactFightPower(*row, [prof](int32_t kind) {
    const EquipValuationRow* v = EquipValuationRowOf(EquipValuation.get(), prof, kind);
    return v ? v->unitVal : 0.0;
  });
}

int ArtifactData::getWelfareNum(int index) const {
  const ArtifactRow* row = getOneConfig(index);
  return row ? row->hurtNum : 0;
}

ArtifactOnlineAward ArtifactData::isCanGetOnlineAward() const {
  ArtifactOnlineAward out;
  if (!timeChuo) return out;
  out.known = true;
  auto first = isActiveArtifact.find(1);
  // The award belongs to artifact 1. While that is not active the answer is known, but with no
  // flag set and no waiting text.
  if (first == isActiveArtifact.end() || !first->second) return out;
  // The configured total less the awards taken: 5 - 2 leaves 3 and goes on to the time test, 5 - 5
  // leaves 0 and ends here.
  if (GetAwardCount() - getAwardRemindCount() <= 0) {
    out.none_left = true;
    return out;
  }
  const TimeService* ts = TimeService::Instance;
  const double now = ts ? ts->GetServerMiniTime() : 0;
  // The stored time is on the server's mini clock and is compared with that clock directly. A time
  // equal to now already counts as reached.
  if (static_cast<double>(*timeChuo) - now <= 0) {
    out.can_take = true;
    return out;
  }
  // For the text the stored time is converted to Unix time and set against the server time. The
  // fraction is dropped, so 3725.8 seconds left show as 1 hour, 2 minutes and 5 seconds.
  const double seconds = ts ? ts->MiniToUnix(static_cast<double>(*timeChuo)) - ts->GetServerTime() : 0;
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(static_cast<int64_t>(std::floor(seconds)));
  if (Language::Instance) out.remain = Language::Instance->Format("Artifact", "RemainTime", t.hour, t.min, t.s);
  return out;
}

std::string ArtifactData::getOnlineDes() const {
  const ArtifactRow* row = getOneConfig(1);
  return row && row->onlineDes ? *row->onlineDes : "";
}

// This is the configured total, not the value given to setAwardCount, which getAwardRemindCount
// returns. A missing row or total gives 0, so no award is left.
int ArtifactData::GetAwardCount() const {
  const ArtifactRow* row = getOneConfig(1);
  return row ? row->getAwardCount.value_or(0) : 0;
}

bool ArtifactData::IsKnownInactive(int index) const {
  // An artifact absent from the map is unknown and gives false, which keeps it out of the
  // reminders until the server's flags have been stored.
  auto it = isActiveArtifact.find(index);
  return it != isActiveArtifact.end() && !it->second;
}

// ---------------------------------------------------------------------------- treasures

void ArtifactData::UpdateSgLevelInfo(const std::map<int32_t, std::vector<int32_t>>& levels) {
  // List positions from 0 become treasure numbers from 1: page 2 with the list 3, 0 sets its
  // treasure 1 to level 3 and its treasure 2 to level 0.
  for (const auto& [page, list] : levels)
    for (size_t i = 0; i < list.size(); ++i) sgLevelMap[page][static_cast<int>(i) + 1] = list[i];
}

int ArtifactData::GetSgFaBaoLevel(int page, int treasure) const {
  auto p = sgLevelMap.find(page);
  if (p == sgLevelMap.end()) return 0;
  auto t = p->second.find(treasure);
  return t == p->second.end() ? 0 : t->second;
}

const FabaoMap& ArtifactData::FabaoIndex() {
  // The index is built once and not replaced afterwards, so row pointers taken from it stay valid
  // as long as this model. If the table is not there yet, the empty map is returned without being
  // stored, and a later call tries again.
  if (!sgFaBaoLevelMap) {
    if (!ThreeCountriesFabaoCfg) {
      static const FabaoMap kEmpty;
      return kEmpty;
    }
    sgFaBaoLevelMap = BuildFabaoMap(*ThreeCountriesFabaoCfg);
  }
  return *sgFaBaoLevelMap;
}

const KeyedRows<int32_t, KeyedRows<int32_t, FabaoLevelRow>>* ArtifactData::GetSanGuoFaBaoList(int page) {
  const FabaoMap& m = FabaoIndex();
  auto it = m.find(page);
  return it == m.end() ? nullptr : &it->second;
}

const FabaoLevelRow* ArtifactData::GetSanGuoLevelCfg(int page, int treasure, int level) {
  const auto* p = GetSanGuoFaBaoList(page);
  if (!p) return nullptr;
  auto t = p->find(treasure);
  if (t == p->end()) return nullptr;
  auto l = t->second.find(level);
  return l == t->second.end() ? nullptr : &l->second;
}

std::optional<std::vector<SgFaBaoAttrRow>> ArtifactData::GetSgFaBaoAttr(int page, int treasure, int level) {
  const FabaoLevelRow* row = GetSanGuoLevelCfg(page, treasure, level == 0 ? 1 : level);
  if (!row) return std::nullopt;
  std::vector<SgFaBaoAttrRow> out;
  // Each entry is taken by copy, so setting the value to 0 for level 0 leaves the config row
  // unchanged.
  for (AttrEntry a : row->attr) {
    if (level == 0) a.value = 0;
    out.push_back(SgFaBaoAttrRow{a, std::to_string(a.value), {}});
  }
  return out;
}

std::vector<SgFaBaoAttrRow> ArtifactData::ComposeAttr(std::vector<SgFaBaoAttrRow> rows, const std::vector<SgFaBaoAttrRow>& next_rows) {
  // Rows are paired by position, not by kind, so both lists need the same order. A row without a
  // partner, as when next_rows is empty at the top level, keeps the nextValueStr it came with.
  for (size_t i = 0; i < rows.size() && i < next_rows.size(); ++i) rows[i].nextValueStr = next_rows[i].value_str;
  return rows;
}

int ArtifactData::GetSanGuoRemindNum() {
  sgRemindMap.clear();
  for (int page = 1; page <= kPages; ++page) sgRemindMap[page] = 0;
  const FabaoMap& map = FabaoIndex();
  const ThreeCountriesData* countries = ThreeCountriesData::Instance;
  int sum = 0;
  for (int page = 1; page <= kPages; ++page) {
    // The number of treasures on a page comes from the language text, not from the level table;
    // without that text the page gets an empty bit set.
    const TextNode::Ptr list = Language::Instance ? Language::Instance->FindAt({"Artifact", "FaBao", page}) : nullptr;
    const size_t treasures = list ? list->Size() : 0;
    const int64_t score = countries ? countries->GetEquipScore(page) : 0;
    uint32_t bits = 0;
    for (size_t ii = 1; ii <= treasures; ++ii) {
      const int t = static_cast<int>(ii);
      const bool can = FabaoRemind(map, page, t, GetSgFaBaoLevel(page, t),
                                   [](int32_t id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(id) : 0; },
                                   score);
      // Treasure t takes bit t - 1, so treasures 1 and 3 give 1 + 4 = 5.
      if (can) bits = bit::SetBitByIndex(bits, t, true);
    }
    sgRemindMap[page] = bits;
    // Bit sets are added here, not treasures: 5 on page 1 and 2 on page 2 return 7 for three
    // treasures. Rely on the result only as zero or above zero.
    sum += static_cast<int>(bits);
  }
  return sum;
}

// Reads the sets without recounting, so it is false before the first count and does not follow a
// level or bag change until the next one.
bool ArtifactData::GetSanGuoHasRemind() const {
  for (const auto& [page, bits] : sgRemindMap)
    if (bits > 0) return true;
  return false;
}

uint32_t ArtifactData::GetSanGuoPageHasRemind(int page) const {
  auto it = sgRemindMap.find(page);
  return it == sgRemindMap.end() ? 0 : it->second;
}

int ArtifactData::GetSanGuoItemHasRemind(int page, int treasure) const { return bit::GetBitByIndex(GetSanGuoPageHasRemind(page), treasure); }
