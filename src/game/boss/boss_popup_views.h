#pragma once
// The boss popups the boss controller owns beside the boss window: the world-boss and
// divine-beast results, the divine-beast refresh tips, the kill record, the kill countdown bar,
// the personal boss result and the cross boss refresh popup. Each is its window's settings and
// layout row; the controller hands them their data through SetViewParam and Flush and opens
// them. What each draws is added with the boss tab it belongs to.
#include <cstdint>
#include <vector>

#include "game/common/xui_base_view.h"
#include "protocol/boss_msg.h"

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

// Registered as ViewName::WorldBossResultView.
class WorldBossResultView : public XuiBaseView {
 public:
  WorldBossResultView();
  ~WorldBossResultView() override;
};

// Registered as ViewName::ShenShouBossTipsView.
class ShenShouBossTipsView : public XuiBaseView {
 public:
  ShenShouBossTipsView();
  ~ShenShouBossTipsView() override;
};

// Registered as ViewName::ShenShouBossResultView.
class ShenShouBossResultView : public XuiBaseView {
 public:
  ShenShouBossResultView();
  ~ShenShouBossResultView() override;
};

// Reached only through the controller.
class BossKillRecordView : public XuiBaseView {
 public:
  BossKillRecordView();
  ~BossKillRecordView() override;
};

class BossCountdownView : public XuiBaseView {
 public:
  BossCountdownView();
  ~BossCountdownView() override;
};

class PersonalBossResultView : public XuiBaseView {
 public:
  PersonalBossResultView();
  ~PersonalBossResultView() override;
  // The pending result, or null.
  const PersonalBossResult* GetResult() const { return view_param.AsObject<PersonalBossResult>(); }
};

class BossCrossRefreshTipsView : public XuiBaseView {
 public:
  BossCrossRefreshTipsView();
  ~BossCrossRefreshTipsView() override;
};
