/*
 * Plays four scripted activities from a few counters and lists held for one role. EnterFrames
 * prepares a scene's state and returns its greeting, Tick repeats the timed frames once their
 * interval has passed, and Handle applies requests and answers them. EnterFrames must come before
 * Tick for a battle scene, because it sets the send times that Tick measures from. Battles run on
 * `now`, while the animals' maturities run on the separate mini-time value.
 */
#include "role_scene_activity.h"

#include <algorithm>
#include <cstdio>

#include "frame.h"

namespace {
constexpr int kOpenView = 2;           // openState of a side-panel record
constexpr int kBabyHouseField = 2;     // the field's side-panel view type
constexpr int kFlags[] = {2201, 2202, 2203};
constexpr int kAnimal = 46011, kFodder = 46021;
// Both are added to or taken from a maturity in mini-time. Four feedings of 30 cancel the full
// growth of 120.
constexpr double kGrowSeconds = 120, kFeedEarlier = 30;
}  // namespace

std::string RoleSceneActivity::YuanshuFrame(const std::string& role_name, double now) const {
  SCYuanshuBattleInfo info;
  info.my_rank = 2;
  info.my_jifen = 80;
  // Whole seconds are cut, not rounded, and stop at 0: 12.7 seconds after entry, 600 becomes 587.
  info.sy_time = std::max(0, static_cast<int>(yuanshu_end_ - now));
  info.rank = {MsgYuanshuRankRow{"天下第一", 120}, MsgYuanshuRankRow{role_name, 80}, MsgYuanshuRankRow{"路人甲", 40}};
  return Frame(info);
}

std::string RoleSceneActivity::FieldFrame() const { return Frame(SCBabyHomeInfo{feeds_, fodders_, 2}); }

std::string RoleSceneActivity::ScoreFrame() const {
  SCFightFlagActScore score;
  // The list is optional and has to be created before records can be pushed into it.
  score.flagList.emplace();
  int k = 0;
  for (int flag : kFlags) {
    // The remainder keeps the value within 0 to 100, and each step moves it by 15. Step 0 gives
    // 20, 45 and 70, so the owners are 2, 0 and 1; values from 40 to 60 belong to nobody. At step
    // 3 the third flag reaches 115 and wraps to 14.
    const int blue = (20 + 15 * flag_step_ + 25 * k) % 101;
    const int owner = blue > 60 ? 1 : blue < 40 ? 2 : 0;
    score.flagList->push_back(MsgCampFlagRecord{flag, blue, owner});
    ++k;
  }
  return Frame(score);
}

std::vector<std::string> RoleSceneActivity::EnterFrames(int scene_id, const std::string& role_name, double now,
                                                         double mini_now) {
  if (scene_id == kYuanshuScene) {
    yuanshu_end_ = now + kYuanshuSeconds;
    yuanshu_sent_ = now;
    return {YuanshuFrame(role_name, now)};
  }
  if (scene_id == kBabyFieldScene) {
    // The field is filled on the first visit and kept on later ones, so purchases survive leaving
    // the scene. One animal starts growing and the other is already mature, its time lying one
    // unit in the past.
    if (!field_made_) {
      field_made_ = true;
      feeds_ = {MsgBabyFeedRecord{kAnimal, mini_now + kGrowSeconds}, MsgBabyFeedRecord{kAnimal, mini_now - 1}};
      fodders_ = {MsgBabyFodderRecord{kFodder, 5}};
    }
    MsgCommonLeftViewInfo info;
    info.viewType = kBabyHouseField;
    info.openState = kOpenView;
    info.params = {static_cast<int64_t>(feeds_.size())};
    return {Frame(SCCommonLeftViewInfo{info}), FieldFrame()};
  }
  if (scene_id == kCampFlagScene) {
    // Each entry restarts the script, so the flags and scores begin from step 0 again.
    flag_step_ = 0;
    flag_sent_ = now;
    SCFightFlagActLeft left;
    left.limitTime = kCampFlagSeconds;
    left.myScore = 0;
    left.enemyScore = 0;
    return {Frame(left), ScoreFrame()};
  }
  return {};
}

std::vector<std::string> RoleSceneActivity::Tick(int scene_id, const std::string& role_name, double now) {
  std::vector<std::string> out;
  if (scene_id == kYuanshuScene && now - yuanshu_sent_ >= kYuanshuEvery) {
    // The interval restarts from the actual send, so a late tick sends one frame and does not
    // catch up on missed ones.
    yuanshu_sent_ = now;
    out.push_back(YuanshuFrame(role_name, now));
  }
  if (scene_id == kCampFlagScene && now - flag_sent_ >= kCampFlagEvery) {
    flag_sent_ = now;
    ++flag_step_;
    out.push_back(ScoreFrame());
    // limitTime is set in the entry frame and left unset here. The scores follow the step: step 2
    // gives 20 to 14.
    SCFightFlagActLeft left;
    left.myScore = 10 * flag_step_;
    left.enemyScore = 7 * flag_step_;
    out.push_back(Frame(left));
  }
  return out;
}

std::optional<std::vector<std::string>> RoleSceneActivity::Handle(const std::string& name, const nlohmann::json& f, double now_mini,
                                                                  bool* leave) {
  if (name == "CSMountEquipFbRollingDice") {
    const int type = f.value("ntype", 0), index = f.value("index", 0);
    // Type 2 reports the throws made, with face 0, and uses none up. A type 0 request after the
    // last throw falls through to the log and gets an empty answer.
    if (type == 2) return std::vector<std::string>{Frame(SCMountEquipFbDiceInfo{0, dice_count_})};
    if (type == 0 && dice_count_ < kDiceThrows) {
      ++dice_count_;
      return std::vector<std::string>{Frame(SCMountEquipFbDiceInfo{kScriptedFace, dice_count_})};
    }
    std::fprintf(stderr, "devserver: CSMountEquipFbRollingDice {%d, %d} accepted\n", type, index);
    return std::vector<std::string>{};
  }
  if (name == "CSExitTszc") {
    *leave = true;
    return std::vector<std::string>{Frame(SCFuBenExit{})};
  }
  if (name == "CSReqBabyHomeOperate") {
    const int type = f.value("nType", 0), p1 = f.value("nParam1", 0), p2 = f.value("nParam2", 0);
    if (type == 1 && p1 == 1) feeds_.push_back(MsgBabyFeedRecord{kAnimal, now_mini + kGrowSeconds});
    if (type == 1 && p1 == 2) {
      if (fodders_.empty()) fodders_.push_back(MsgBabyFodderRecord{kFodder, 0});
      ++fodders_.front().num;
    }
    // Positions in these requests count from 1, so p1 of 1 removes feeds_[0]. Later animals then
    // move up one position.
    if (type == 2 && p1 >= 1 && static_cast<size_t>(p1) <= feeds_.size()) feeds_.erase(feeds_.begin() + (p1 - 1));
    if (type == 3 && p2 >= 1 && static_cast<size_t>(p2) <= feeds_.size()) {
      if (p1 >= 1 && static_cast<size_t>(p1) <= fodders_.size() && fodders_[p1 - 1].num > 0) --fodders_[p1 - 1].num;
      MsgBabyFeedRecord& animal = feeds_[p2 - 1];
      // An animal without a maturity time is treated as maturing now before the 30 is taken off.
      animal.nMatureTime = animal.nMatureTime.value_or(now_mini) - kFeedEarlier;
    }
    return std::vector<std::string>{FieldFrame()};
  }
  if (name == "CSFightFlagActRequest") {
    // A missing opType reads as 1, so the role leaves on an explicit 2.
    if (f.value("opType", 1) == 2) {
      *leave = true;
      return std::vector<std::string>{Frame(SCFightFlagActResult{1})};
    }
    std::fprintf(stderr, "devserver: CSFightFlagActRequest {%d} accepted\n", f.value("opType", 1));
    return std::vector<std::string>{};
  }
  return std::nullopt;
}
