#pragma once
// BOSSKillAct: the boss-invasion tab of an operation host window (page kind 47): the rewards to
// be won and a go button that sends the player to the boss or monster map, once the server says
// they have appeared. Its record is the server's entry alone (`monsterFlag`, or `flag` on some
// views); the rewards are the `showAward` of the tab config's first row.
//
// The go button, by the first rule that applies: the spring festival's firework tab flies to its
// map (30, 2) whatever the flags; a boss not yet come (a flag of 0) shows why and goes nowhere;
// the spring festival's monster tab flies to (31, 2); any other tab to the carnival's boss map
// (BossKillMapInfo). Without a record it does nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

// Kind 47's config: rows whose first names the rewards shown.
struct OtShowAwardRow {
  AwardList showAward;
  FIELDS(showAward)
};
using OtBossKillConfig = std::vector<OtShowAwardRow>;

class BOSSKillAct : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~BOSSKillAct() override;
  static constexpr int kListZ = 100;

  // Where the go button leads: (transmit parameters 1 and 2), or none (the hint, or no record).
  struct Goal {
    int value1 = 0;
    int value2 = 0;
  };
  std::optional<Goal> GotoGoal() const;
  void OnClickGoto();
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  // Whether this tab is the spring festival's tab of that act-type key.
  bool IsNewYearTab(const char* key) const;
  std::unique_ptr<ListView> list_;
};

// OTXunBaoActView: the treasure-hunt showcase tab — the prizes of the hunt library the hunt draws
// from now (the hunt showcase table at the explore model's library index; none for a library the
// table lacks) and a go button to the first hunt window the player may open.
class OTXunBaoActView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~OTXunBaoActView() override;
  static constexpr int kListZ = 100;
  static constexpr float kSpacing = 5;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};
