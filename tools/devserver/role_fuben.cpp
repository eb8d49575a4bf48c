/*
 * Turns one role's dungeon state into the message frames its client is sent. Enter spends a daily
 * entry and resets the run's counters; EntryFrames and StartFrames then describe the dungeon it
 * returned, and the kill, tower-defence and practice methods advance the run until Leave ends it.
 * The current dungeon is held only as an id, 0 for none, so its row is looked up again in the
 * dungeon list when a method needs it. Entries taken are counted under a dungeon's main id and
 * outlive the run.
 */
#include "role_fuben.h"

#include "frame.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "boss_list.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {
constexpr int kMaterialType = 2;
constexpr int kPersonalBossType = 3;
constexpr int kStrengthType = 5;
constexpr int kTafangType = 6;
constexpr int kOpenView = 2, kCloseView = 1, kFlushView = 3;  // openState of a side-panel record
constexpr int kOneSuccess = 2, kAllSuccess = 3;                // results of a challenge level

struct ChallengeRound {
  int kills, awards;
};
constexpr ChallengeRound kChallengeRounds[] = {
#include "challenge_rounds.inc"
};
// The last level's number comes from the table's length, so a row added to the include adds a
// level without another change here.
constexpr int kChallengeLevels = static_cast<int>(std::size(kChallengeRounds));

#include "practice_waves.inc"

// The challenge dungeon's extra keys: its level and the award items of the levels passed.
LooseMap ChallengeInfo(int level, int left_award) {
  return {{"Level", LooseValue(level)}, {"left_award_num", LooseValue(left_award)}};
}

// A QunXiong or XianYu boss's dungeon: fought and cleared like a personal boss's.
bool IsScoreBossFuben(int fuben_id) {
  for (const char* kind : {"qunxiong", "xianyu"})
    for (const DevBoss& b : DevBossesOfKind(kind))
      if (b.dungeon == fuben_id) return true;
  return false;
}
// A dungeon of another type still counts when the boss list names it. The kill script and
// PersonalBossCleared both ask here, so they agree on what a boss dungeon is.
bool IsBossFuben(const DevDungeon& d) { return d.type == kPersonalBossType || IsScoreBossFuben(d.id); }

}  // namespace

// Callers pass a main id, so layers that share one draw on the same count. A dungeon not yet
// entered has no map entry and gets the full 2; after one entry 2 - 1 = 1 is left.
int RoleFuben::RestOf(int fuben_id) const {
  auto it = used_.find(fuben_id);
  return kDailyEntries - (it == used_.end() ? 0 : it->second);
}

std::string RoleFuben::EnterInfoFrame() const {
  SCFuBenEnterInfo info;
  // Each record has the dungeon's own id but the count of its main id, so two layers of one main
  // dungeon show the same number left.
  for (const DevDungeon& d : DevDungeons())
    if (HasDailyEntries(d)) info.fuben_list.push_back({d.id, d.type, RestOf(d.main), kDailyEntries});
  return Frame(info);
}

// The refusals come before any member is written, so a refused request leaves the current run and
// the counts as they were.
const DevDungeon* RoleFuben::Enter(int fuben_id, const DevPlace& from) {
  const DevDungeon* d = DevDungeonById(fuben_id);
  if (!d) {
    std::fprintf(stderr, "devserver: dungeon %d asked for: no such dungeon\n", fuben_id);
    return nullptr;
  }
  // A material layer's entries are its material dungeon's.
  if (HasDailyEntries(*d)) {
    if (RestOf(d->main) <= 0) {
      std::fprintf(stderr, "devserver: dungeon %d asked for: no entries left\n", fuben_id);
      return nullptr;
    }
    ++used_[d->main];
  }
  // This must run while fb_id_ still holds the old dungeon. Going from dungeon A straight into B
  // takes B's entry but keeps the place held before A.
  if (fb_id_ == 0) came_from_ = from;  // a dungeon entered from another keeps the first way back
  fb_id_ = fuben_id;
  // The counters of all kinds are reset whatever dungeon is entered, so nothing of an earlier run
  // shows in this one.
  kills_ = 0;
  level_ = 1;
  left_award_ = 0;
  run_over_ = false;
  waves_ = kPracticeFreeWaves;
  tafang_elapsed_ = 0;
  tafang_exp_ = 0;
  return d;
}

std::vector<std::string> RoleFuben::EntryFrames(const DevDungeon& d) const {
  // A dungeon without daily entries reports 0, because RestOf would give the full count for an id
  // that was never used.
  return {Frame(SCFuBenEnterTimers{d.main, HasDailyEntries(d) ? RestOf(d.main) : 0})};
}

// SCEnterFubenInit goes first and the extra frames follow it. The level, award and experience are
// written out as the values Enter sets, but the practice panel reads waves_, so Enter must have
// run before this.
std::vector<std::string> RoleFuben::StartFrames(const DevDungeon& d) const {
  std::vector<std::string> out;
  if (d.type == kTafangType) {
    // The tower-defence dungeon runs no clock until its start request.
    out.push_back(Frame(SCEnterFubenInit{d.id, d.name, 0, {{"cumulative_exp", LooseValue(0)}}}));
  } else if (d.type == kStrengthType) {
    out.push_back(Frame(SCEnterFubenInit{d.id, d.name, d.seconds, ChallengeInfo(1, 0)}));
  } else {
    out.push_back(Frame(SCEnterFubenInit{d.id, d.name, d.seconds, {}}));
  }
  if (d.type == kMaterialType) out.push_back(Frame(SCIntoMaterialFBDataInfo{d.id, kMaterialType, d.seconds}));
  if (d.id == kVipBossFuben) out.push_back(VipPanelFrame(true, d.seconds));
  if (d.id == kPracticeFuben) out.push_back(PracticeFrame(kOpenView, 1));
  return out;
}

std::string RoleFuben::ExitFrame() const { return Frame(SCFuBenExit{}); }

std::string RoleFuben::CampWarFrame(bool open) {
  MsgCommonLeftViewInfo info;
  info.viewType = kCampWarViewType;
  info.openState = open ? kOpenView : kCloseView;
  // A closing record names only the view and its state and leaves the rest at the message's
  // defaults; VipPanelFrame closes the same way.
  if (open) {
    info.params = {"青龙", 0};
    info.otherParam = {kCampWarSeconds, 0, 0};
    info.remainTime = kCampWarSeconds;
  }
  return Frame(SCCommonLeftViewInfo{info});
}

std::string RoleFuben::TreasureFrame(bool open) {
  SCTreasureFbInfo info;
  info.is_open_view = open ? 1 : 0;
  if (open) {
    info.item_list_index = 1;
    info.item_open_num = 0;
    info.open_item_id = kTreasureMap;
    info.item_flag = 0;
    info.end_time = kTreasureSeconds;
  }
  return Frame(info);
}

bool RoleFuben::InTafang() const {
  // An id of 0 means no dungeon, so the list is not asked for it; the other lookups of the current
  // dungeon do the same.
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  return d && d->type == kTafangType;
}

std::optional<std::string> RoleFuben::TafangTick() {
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  // The last update comes before the finish time, so that none overtakes the client's finish.
  const int step = static_cast<int>(kTafangTickSeconds);
  // With a step of 5 and a finish of 900, the call at 890 moves the run to 895 and sends 5 s left.
  // The next would reach 900, so it returns empty and changes nothing: tafang_elapsed_ stops at
  // 895, after 179 updates and 1790000 experience.
  if (!d || d->type != kTafangType || tafang_elapsed_ + step >= kTafangFinishSeconds) return std::nullopt;
  tafang_elapsed_ += step;
  tafang_exp_ += kTafangExpStep;
  // The test above already keeps this above 0; the floor matters only if that test changes.
  const int left = std::max(0, kTafangFinishSeconds - tafang_elapsed_);
  return Frame(SCEnterFubenInit{d->id, d->name, left, {{"cumulative_exp", LooseValue(tafang_exp_)}}});
}

std::optional<std::string> RoleFuben::TafangStartFrame() const {
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  if (!d) return std::nullopt;
  // No state changes here: the full time and zero experience match the counters as Enter left
  // them, and TafangTick moves them from there.
  return Frame(SCEnterFubenInit{d->id, d->name, kTafangFinishSeconds, {{"cumulative_exp", LooseValue(0)}}});
}

std::optional<DevPlace> RoleFuben::Leave() {
  if (fb_id_ == 0) return std::nullopt;
  fb_id_ = 0;
  kills_ = 0;
  // The place is copied out before the reset. The other counters stay as they are until the next
  // Enter sets them.
  std::optional<DevPlace> back = came_from_;
  came_from_.reset();
  // The role goes back to a place outside any dungeon, so the id is cleared whatever was recorded
  // on entry.
  if (back) back->fb_id = 0;
  return back;
}

// The role need not be in the dungeon, and a run in progress is not touched. From a full count,
// the first completion answers 1 entry left, the second 0, and the third only logs.
std::optional<std::string> RoleFuben::FastComplete(int fuben_id, int operator_type) {
  const DevDungeon* d = DevDungeonById(fuben_id);
  if (!d) {
    std::fprintf(stderr, "devserver: fast completion of dungeon %d: no such dungeon\n", fuben_id);
    return std::nullopt;
  }
  if (operator_type == 1) {
    if (RestOf(d->main) <= 0) {
      std::fprintf(stderr, "devserver: fast completion of dungeon %d: no entries left\n", fuben_id);
      return std::nullopt;
    }
    // The entry is taken before the frame is built, so the count sent already includes it.
    ++used_[d->main];
    return Frame(SCFastCompleteFuBenRet{d->main, RestOf(d->main), fuben_id});
  }
  return Frame(SCFastCompleteFuBenRet{d->main, RestOf(d->main), 0});
}

std::string RoleFuben::VipPanelFrame(bool open, int remain) const {
  MsgCommonLeftViewInfo info;
  info.viewType = kVipBossViewType;
  info.openState = open ? kOpenView : kCloseView;
  if (open) {
    info.params = {0};
    info.otherParam = {3, 0};
    info.remainTime = remain;
  }
  return Frame(SCCommonLeftViewInfo{info});
}

bool RoleFuben::HasScriptedKills() const {
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  // These are the kinds NextKillFrames can advance. A kind added here needs a kill target in its
  // dungeon row or a branch of its own there.
  return d && (d->type == kMaterialType || IsBossFuben(*d) || d->type == kStrengthType);
}

int RoleFuben::PersonalBossCleared() const {
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  // The id keeps being returned until Leave or another Enter resets kills_, so a caller that asks
  // repeatedly sees the same clear again.
  return d && IsBossFuben(*d) && kills_ >= d->kills ? fb_id_ : 0;
}

std::vector<std::string> RoleFuben::NextKillFrames() {
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  if (!HasScriptedKills() || !d) return {};
  if (d->type == kStrengthType) {
    // run_over_ is set at the last level and cleared only by Enter, so later kills give nothing.
    // The level test keeps the table index below in range.
    if (run_over_ || level_ > kChallengeLevels) return {};
    ++kills_;
    std::vector<std::string> out{Frame(SCFubenMonsterNum{d->id, kills_})};
    const ChallengeRound& round = kChallengeRounds[level_ - 1];
    // For a round of 3 kills, the first two calls send only the count and the third goes on to the
    // level's result.
    if (kills_ < round.kills) return out;
    // The last round's awards are not added to left_award_, since no further level start follows
    // to carry them.
    if (level_ == kChallengeLevels) {
      run_over_ = true;
      out.push_back(Frame(SCStrengthFbResult{kAllSuccess}));
      return out;
    }
    // The members change before the frames are built, because the next level's start must show the
    // new level and the awards including the one just passed.
    left_award_ += round.awards;
    ++level_;
    kills_ = 0;
    out.push_back(Frame(SCStrengthFbResult{kOneSuccess}));
    out.push_back(Frame(SCEnterFubenInit{d->id, d->name, d->seconds, ChallengeInfo(level_, left_award_)}));
    out.push_back(Frame(SCFubenMonsterNum{d->id, 0}));
    return out;
  }
  // At the target kills_ stays where it is, which is what PersonalBossCleared tests.
  if (kills_ >= d->kills) return {};
  ++kills_;
  return {Frame(SCFuBenKillMonsterInfo{kills_}), Frame(SCKillMonsterNum{kills_}), Frame(SCFubenMonsterNum{d->id, kills_})};
}

std::string RoleFuben::PracticeFrame(int open_state, int start_flag) const {
  MsgCommonLeftViewInfo info;
  info.viewType = kPracticeViewType;
  info.openState = open_state;
  // Counted from 1, waves_ is the fourth value, so the three zeros before it hold its position.
  info.params = {0, 0, 0, waves_};
  info.otherParam = {start_flag};
  const DevDungeon* d = DevDungeonById(kPracticeFuben);
  info.remainTime = d ? d->seconds : 0;
  return Frame(SCCommonLeftViewInfo{info});
}

std::optional<std::string> RoleFuben::PracticeBuy(int type, int index) {
  if (fb_id_ != kPracticeFuben) {
    std::fprintf(stderr, "devserver: CSBuyExepFuBenReq outside the practice dungeon; accepted\n");
    return std::nullopt;
  }
  // Type 1 changes no state; the start flag of 0 sets its record apart from a purchase's.
  if (type == 1) return PracticeFrame(kFlushView, 0);
  if (type != 2) {
    std::fprintf(stderr, "devserver: CSBuyExepFuBenReq type %d accepted\n", type);
    return std::nullopt;
  }
  // The check must come before the table is read: packages count from 1, and an index of 0 would
  // read in front of the first row.
  if (index < 1 || index > static_cast<int>(std::size(kPracticeWaves))) {
    std::fprintf(stderr, "devserver: CSBuyExepFuBenReq package %d: no such package\n", index);
    return std::nullopt;
  }
  // Purchases add up over the run, on top of the free waves, until the next Enter sets waves_
  // back.
  waves_ += kPracticeWaves[index - 1];
  return PracticeFrame(kFlushView, 1);
}
