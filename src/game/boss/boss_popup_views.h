#pragma once
// The boss popups the boss controller owns beside the boss window: the world-boss and
// divine-beast results, the divine-beast refresh tips, the kill record, the kill countdown bar,
// the personal boss result and the cross boss refresh popup. Each is its window's settings and
// layout row; the controller hands them their data through SetViewParam and Flush and opens
// them. What each draws is added with the boss tab it belongs to.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "protocol/boss_msg.h"
#include "runtime/timer_quest.h"

class ListView;

namespace ViewName {
inline constexpr const char* WorldBossResultView = "WorldBossResultView";
inline constexpr const char* ShenShouBossTipsView = "ShenShouBossTipsView";
inline constexpr const char* ShenShouBossResultView = "ShenShouBossResultView";
}  // namespace ViewName

// The personal boss result waiting for the auto-battle to show it: the rewards, when they came
// (TimeService::DeviceWholeSeconds, the clock the dungeon record's scTime is stamped with, so
// the difference is the seconds spent in the dungeon) and the dungeon the player was in.
struct PersonalBossResult {
  std::vector<MsgBossAward> rewardList;
  int64_t killTime = 0;
  int fubenId = 0;
};

// Registered as ViewName::WorldBossResultView. Its parameter is {killNum, takeNum}; the rewards
// are the model's last result. Every opening draws the result afresh and counts from 10 (also
// when the layout of an earlier result is still held); at 0, or on its button, it closes and
// asks the server out of the boss scene.
class WorldBossResultView : public XuiBaseView {
 public:
  static constexpr int kCountFrom = 10;
  WorldBossResultView();
  ~WorldBossResultView() override;
  int count() const { return count_; }
  ListView* GetTakeList() const { return takeList_.get(); }
  ListView* GetKillList() const { return killList_.get(); }
  void Leave();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void DrawRewards();
  void WriteButton();
  void OnTick();
  std::unique_ptr<ListView> takeList_, killList_;
  int count_ = 0;
  QuestHandle timer_ = 0;
};

// The announcement of a divine beast (boss_shenshou_popups.cpp), registered as
// ViewName::ShenShouBossTipsView. Every opening names the model's latest announced boss (an
// empty name for a boss without a monster row); go closes and asks for that boss's area and
// place, watch flips the check mark and asks to follow it (1) or not (0). Both read the
// announcement when pressed and send nothing before one has come (boss id 0).
class ShenShouBossTipsView : public XuiBaseView {
 public:
  static constexpr float kTextSize = 18;
  ShenShouBossTipsView();
  ~ShenShouBossTipsView() override;
  void OnGoto();
  void OnWatch();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam&, int) override {}
};

// The rewards of a divine-beast fight (boss_shenshou_popups.cpp), registered as
// ViewName::ShenShouBossResultView; modal, a click outside leaves it. Every opening draws the
// model's newest result (NoReward when empty) and counts from 10 (also while the layout of an
// earlier result is still held); a one-second timer counts down while it is open and closes it
// at 0, the exit button at once. The layout's build asks for the divine-beast state again.
class ShenShouBossResultView : public XuiBaseView {
 public:
  static constexpr int kCountFrom = 10;
  static constexpr float kTextSize = 16;
  static constexpr float kRewardGap = 10;
  ShenShouBossResultView();
  ~ShenShouBossResultView() override;
  int count() const { return count_; }
  bool HasTimer() const { return timer_ != 0; }
  ListView* GetRewardList() const { return rewardList_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam&, int) override {}
  void ReleaseCallBack() override;

 private:
  void DrawRewards();
  void WriteButton();
  void OnTick();
  std::unique_ptr<ListView> rewardList_;
  int count_ = 0;
  QuestHandle timer_ = 0;
};

// The kill record popup of the history, treasure, ShanHai and divine-beast bosses, reached only
// through the controller. Its parameter is the record list (std::vector<MsgBossKillRecord>).
// Every opening while it is closed lists the parameter's records; a record message while it is
// open leaves the shown list (the controller only sets the parameter then). A record row is
// BossRecord with the kill time (month-day hour:minute of the server's clock; empty for a time
// that is not positive), the killer, the scene, the boss and the dropped item's name; each of
// the server's texts is escaped, so a name can make no link or button.
class BossKillRecordView : public XuiBaseView {
 public:
  static constexpr float kTextSize = 16;
  BossKillRecordView();
  ~BossKillRecordView() override;
  ListView* GetRecordList() const { return recordList_.get(); }
  // A record's row text.
  static std::string RecordText(const MsgBossKillRecord& record);
  // 9999-12-31 23:59:59 UTC and later name no day the row can show.
  static constexpr double kLastCalendarSecond = 253402300800.0;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam&, int) override {}
  void ReleaseCallBack() override;

 private:
  void CreateListView();
  void FillList();
  std::unique_ptr<ListView> recordList_;
};

// The kill countdown bar of a ShanHai fight, reached only through the controller, which sets
// the parameter {reward (AwardList), totalTime, curTime} and flushes it at every countdown
// message. Each flush restarts the count from curTime, the span from totalTime and the close
// count from 5, and a one-second timer counts all down; the bar closes itself when the close
// count reaches 0. The bar is count / total of its width (empty for a total of 0 or less). The
// help button calls the guild for help, the reward button shows the boss's rewards.
class BossCountdownView : public XuiBaseView {
 public:
  static constexpr int kCloseAfter = 5;
  static constexpr float kTipsSize = 18;
  BossCountdownView();
  ~BossCountdownView() override;
  int count() const { return count_; }
  int total() const { return total_; }
  int close_count() const { return close_count_; }
  bool HasTimer() const { return timer_ != 0; }
  // The bar's fill, 0 to 100.
  float Percent() const;
  // A time of the message or the table as the bar's whole seconds.
  static int Seconds(double value);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void StopTimer();
  void DrawTime();
  void OnTick();
  int count_ = 0;
  int total_ = 60;
  int close_count_ = kCloseAfter;
  QuestHandle timer_ = 0;
};

// The personal boss result: the rewards as received and the clear time (the reward's arrival
// minus the dungeon record's scTime, 0 without a record, both TimeService::DeviceWholeSeconds).
// Every opening counts 5 s down and draws the held result afresh (also when the layout of an
// earlier result is still held); at 0, or on its button, it leaves the dungeon. For 2 s after a
// leave it counts as open, so the auto-battle does not show it again while the leave is under
// way. Closing drops the result.
class PersonalBossResultView : public XuiBaseView {
 public:
  static constexpr int kCountFrom = 5;
  static constexpr double kLeaveHold = 2;
  PersonalBossResultView();
  ~PersonalBossResultView() override;
  // The pending result, or null.
  const PersonalBossResult* GetResult() const { return view_param.AsObject<PersonalBossResult>(); }
  // Open, or within 2 s of a leave.
  bool CountsAsOpen() const;
  int count() const { return count_; }
  int64_t enter_time() const { return enter_time_; }
  ListView* GetRewardList() const { return rewardList_.get(); }
  void Leave();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void WriteTexts();
  void OnTick();
  std::unique_ptr<ListView> rewardList_;
  int count_ = 0;
  int64_t enter_time_ = 0;
  double leave_until_ = -1;
  QuestHandle timer_ = 0;
};

// The popup telling that a reminded boss came back: "<boss> revived" and a button to the boss
// window at the boss's tab. It lets touches through and closes 5 s after it was last filled.
// Its parameter is {bossId, crossBossType} (a cross-boss row) or, for the server's history
// tip, {bossId, crossBossType = History, history = true}: History and YueLingBoss share the
// number 4, so the mark is what tells a history tip from a YueLing boss.
class BossCrossRefreshTipsView : public XuiBaseView {
 public:
  static constexpr int kShowSeconds = 5;
  static constexpr float kTextSize = 16;
  BossCrossRefreshTipsView();
  ~BossCrossRefreshTipsView() override;
  void Update();
  void UpdateBossName();
  void JumpToBossView();
  // The boss window's tab the button opens for a parameter (0: none).
  static int TabOfParam(const ViewValue& param);
  int count() const { return count_; }
  bool HasTimer() const { return timer_ != 0; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void SetAdaptation();
  void CreateTimer();
  void CancelTimer();
  int count_ = 0;
  QuestHandle timer_ = 0;
};
