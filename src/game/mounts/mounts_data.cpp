/*
 * Turns the role's attributes and the ride tables into what the general mount tab shows: stage,
 * star, experience, attributes, advance state and the stage being looked at. Readers of the ride
 * level take ACTOR_RIDE_LEVEL anew on each call, split it with StageStar and look the stage up
 * through RankRow, so a level change needs no update here. The state kept is small: the free
 * counts of the day, the chosen stage, the star count left by GetRideLevel and the flag left by
 * GetCurPercent. A missing role or table gives neutral results such as 0, null or an empty list.
 */
#include "game/mounts/mounts_data.h"

#include <cmath>
#include <cstdio>

#include "config/text/text_tables.h"
#include "protocol/mounts_msg.h"
#include "runtime/models/role_data.h"

namespace {

// Without a role the attribute reads 0, which StageStar turns into stage 0, the same as having no
// active mount.
int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Filters into a new list, so the table row handed in keeps its speed entry.
AttrList WithoutSpeed(const AttrList& list) {
  AttrList out;
  for (const AttrEntry& e : list)
    if (e.type != MountsData::kSpeedAttrType) out.push_back(e);
  return out;
}

}  // namespace

MountsData::MountsData(const MagicMountRecords* records)
    : Singleton(this, "[MountsData] Attemp to create a singleton twice !"), records_(records) {}

MountsData::~MountsData() = default;

// Stages count from 1 while the rows count from 0: stage 3 is ranks[2]. Stage 0 (no mount) and
// stages past the table give null, which callers have to check.
const RideRankRow* MountsData::RankRow(int stage) const {
  if (stage <= 0 || !RideGameConfig) return nullptr;
  const auto& ranks = RideGameConfig->rideRankConfig;
  return static_cast<size_t>(stage) <= ranks.size() ? &ranks[static_cast<size_t>(stage) - 1] : nullptr;
}

// With five star entries per stage, level 7 gives stage (7 + 4) / 5 = 2 and star 7 % 5 = 2.
std::pair<int, int> MountsData::StageStar(int64_t ride_level) {
  if (ride_level <= 0) return {0, 1};
  const int stage = static_cast<int>((ride_level + MaxStar - 1) / MaxStar);
  int stars = MaxStar;
  if (RideGameConfig && static_cast<size_t>(stage) <= RideGameConfig->rideRankConfig.size()) {
    const size_t n = RideGameConfig->rideRankConfig[static_cast<size_t>(stage) - 1].starOrder.size();
    if (n > 0) stars = static_cast<int>(n);
  }
  // A remainder of 0 means the last star of the stage, not star 0: level 10 is stage 2, star 5.
  const int rest = static_cast<int>(ride_level % stars);
  return {stage, rest == 0 ? stars : rest};
}

int MountsData::GetRideLevel(int64_t ride_level) {
  // Level 0 gives stage 0, which has no row, so mounts_max_star then keeps the count of the call
  // before.
  const int stage = ride_level <= 0 ? 0 : static_cast<int>((ride_level + MaxStar - 1) / MaxStar);
  // A stage row without star entries leaves the count as it was: a count of 0 would divide by 0.
  if (const RideRankRow* row = RankRow(stage); row && !row->starOrder.empty())
    mounts_max_star = static_cast<int>(row->starOrder.size());
  return stage;
}

// Before any GetRideLevel call the divisor is still 1, and each level comes out as star 1.
int MountsData::GetRideStar(int64_t ride_level) const {
  const int rest = static_cast<int>(ride_level % mounts_max_star);
  return rest == 0 ? mounts_max_star : rest;
}

int MountsData::GetCurMountsLevel() const { return StageStar(Attr(OBJ_ATTR::ACTOR_RIDE_LEVEL)).first; }
int MountsData::GetCurMountsStar() const { return StageStar(Attr(OBJ_ATTR::ACTOR_RIDE_LEVEL)).second; }
int64_t MountsData::GetCurExpNum() const { return Attr(OBJ_ATTR::ACTOR_MOUNT_EXP); }
int64_t MountsData::GetCurMountsID() const { return Attr(OBJ_ATTR::ACTOR_DEFAULT_RIDE); }
int64_t MountsData::GetCurMountsState() const { return Attr(OBJ_ATTR::ACTOR_RIDE_STATE); }
int64_t MountsData::GetCurMountsShape() const { return Attr(OBJ_ATTR::ACTOR_MOUNT_APPEARANCE); }

// A need of 0 means that no star entry was found, for example without an active mount;
// GetCurPercent relies on this to avoid dividing by 0.
int64_t MountsData::GetNeedExpNum() const {
  const auto [stage, star] = StageStar(Attr(OBJ_ATTR::ACTOR_RIDE_LEVEL));
  const RideRankRow* row = RankRow(stage);
  if (!row || star < 1 || static_cast<size_t>(star) > row->starOrder.size()) return 0;
  return row->starOrder[static_cast<size_t>(star) - 1].UpLevelOp.lickLimit;
}

// Besides returning the numbers this stores is_img_advanced, so isImgAdvanced() answers for the
// last call made here. With 150 of 200 the percentage is 75 and the flag false; with 250 of 200 it
// is 125 and the flag true.
std::tuple<int64_t, int64_t, int64_t> MountsData::GetCurPercent() {
  const int64_t need = GetNeedExpNum();
  const int64_t cur = GetCurExpNum();
  const int64_t percent = need > 0 ? static_cast<int64_t>(std::floor(static_cast<double>(cur) / need * 100)) : 0;
  is_img_advanced = percent >= 100;
  return {percent, cur, need};
}

bool MountsData::IslayoutStar() const {
  const RideRankRow* row = RankRow(GetCurMountsLevel());
  return row && row->starOrder.size() >= static_cast<size_t>(MaxStar);
}

// The advance shows at the fifth star once the experience covers the need, except at the top of
// the last stage, where no stage follows. A need of 0 counts as covered.
bool MountsData::IsShowJinJieView() const {
  if (IsMountsNoActive() || IsMaxLevelStar()) return false;
  return IsMaxStar() && GetNeedExpNum() <= GetCurExpNum();
}

std::optional<RideLevelUpItemRow> MountsData::GetUpgradeConsume() const {
  if (IsMountsNoActive() || !RideGameConfig) return std::nullopt;
  return RideGameConfig->RideLevelUpItemCfg;
}

// A stage without a row or without a needCount asks for one item.
int MountsData::GetUplevelDanNum() const {
  const RideRankRow* row = RankRow(GetCurMountsLevel());
  return row && row->needCount ? *row->needCount : 1;
}

// Only the first entry of the stage's advance cost is reported; further entries are not.
std::optional<ConsumeEntry> MountsData::GetShengJieConsume() const {
  if (IsMountsNoActive()) return std::nullopt;
  const RideRankRow* row = RankRow(GetCurMountsLevel());
  if (!row || row->stateUp.consumes.empty()) return std::nullopt;
  return row->stateUp.consumes.front();
}

void MountsData::SetDailyFreeCount(const SCMountsDailyFreeCount& msg) {
  dailyLeftCount = msg.dailyLeftCount;
  dailyTotalCount = msg.dailyTotalCount;
}

// Without an active mount the attributes come from zeroRideAttrConfig and the id is 1, so there is
// a mount to show. A stage without a row gives an empty list and id 0.
std::pair<AttrList, int> MountsData::GetCurMountsCfgs() const {
  if (IsMountsNoActive()) return {RideGameConfig ? WithoutSpeed(RideGameConfig->zeroRideAttrConfig) : AttrList{}, 1};
  const auto [stage, star] = StageStar(Attr(OBJ_ATTR::ACTOR_RIDE_LEVEL));
  const RideRankRow* row = RankRow(stage);
  if (!row) return {{}, 0};
  AttrList attrs;
  if (static_cast<size_t>(star) <= row->starOrder.size())
    attrs = WithoutSpeed(row->starOrder[static_cast<size_t>(star) - 1].basePropConfig);
  return {attrs, row->id};
}

// Level 10 (stage 2, star 5 of 5) moves on to stage 3, star 1; without a mount the next step is
// stage 1, star 1. After the last star of stage 12 the stage becomes 13 and the list is empty.
AttrList MountsData::GetNextMountsCfg() const {
  int stage = 1, star = 1;
  if (!IsMountsNoActive()) {
    const auto cur = StageStar(Attr(OBJ_ATTR::ACTOR_RIDE_LEVEL));
    stage = cur.first;
    star = cur.second + 1;
    const RideRankRow* row = RankRow(stage);
    const int stars = row && !row->starOrder.empty() ? static_cast<int>(row->starOrder.size()) : MaxStar;
    if (star > stars) {
      ++stage;
      star = 1;
    }
  }
  if (stage > MaxLevel) return {};
  const RideRankRow* row = RankRow(stage);
  if (!row || static_cast<size_t>(star) > row->starOrder.size()) return {};
  return WithoutSpeed(row->starOrder[static_cast<size_t>(star) - 1].basePropConfig);
}

// Unlike GetCurMountsCfgs, this keeps the speed entry in the list.
AttrList MountsData::GetMountsNoActiveCfg() const {
  return RideGameConfig ? RideGameConfig->zeroRideAttrConfig : AttrList{};
}

// Lower values mean faster: -150 gives 450 / 300 - 1 = 50 percent, 0 gives 0, and 450 gives -50.
double MountsData::SpeedPercent(double v) {
  // A value of -450 has no percentage (450 / 0); it shows as no change.
  if (v + 450 == 0) return 0;
  return (450 / (v + 450) - 1) * 100;
}

std::variant<int, std::string> MountsData::GetSpeedAttrCfg() const {
  if (!RideGameConfig || !RideGameConfig->speedValue) return std::variant<int, std::string>(std::in_place_index<0>, 0);
  const double p = SpeedPercent(*RideGameConfig->speedValue);
  return Language::Instance ? Language::Instance->Format("Mounts", "MoveSpeedText", p) : std::string();
}

// Only the speed row is reformatted: a value of -150 becomes "50.00%". Null gives two empty texts.
std::pair<std::string, std::string> MountsData::ParseAttrData(const AttrShowRow* row) {
  if (!row) return {"", ""};
  if (row->type != kSpeedAttrType) return {row->type_str, row->value_str};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f%%", SpeedPercent(row->value));
  return {row->type_str, buf};
}

// A stage outside 1 to the reached one is ignored and the earlier choice stays. Until a stage is
// accepted, GetCurMountsShowLevel follows the current stage.
void MountsData::SetCurMountsShowLevel(std::optional<int> stage) {
  if (!stage || *stage <= 0 || *stage > GetCurMountsLevel()) return;
  showingLevel = *stage;
}

int MountsData::GetSkinId() const {
  const RideRankRow* row = RankRow(GetCurMountsShowLevel());
  return row ? row->id : 0;
}

const RideConfigRow& MountsData::GetMountsCfgIdByIndex(int id) {
  // Static, because the function returns a reference that has to outlive the call.
  static const RideConfigRow kEmpty;
  if (RideConfig)
    for (const RideConfigRow& r : *RideConfig)
      if (r.id == id) return r;
  return kEmpty;
}

// The id comparison tells a found row from the shared empty one; id 0, an unknown id and a row
// without a shape all give shape 1.
int MountsData::GetMountsShapeIdByIndex(int id) {
  const RideConfigRow& r = GetMountsCfgIdByIndex(id);
  return r.id == id && id != 0 ? r.shape.value_or(1) : 1;
}
