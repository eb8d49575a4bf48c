// A row of a boss list of single-player boss dungeons (personal, wing): its data is the boss's
// index (from 1) into the tab's list of named bosses. It draws the level and the name in the
// selection's colour, a lock while the role's level or the tab's own condition is short, and
// the condition's text under the name while that condition is not met.
#pragma once

#include <string>
#include <vector>

#include "game/boss/boss_data.h"
#include "runtime/ui/base_render.h"

class BossNameRowRender : public BaseRender {
 protected:
  virtual std::vector<BossNameCfg> Rows(const BossData& m) const = 0;
  // The tab's own condition (the level is checked here); true for a boss without one.
  virtual bool ConditionMet(const BossNameCfg& c) const = 0;
  // The condition written out; empty for a boss without one.
  virtual std::string ConditionText(const BossNameCfg& c) const = 0;

  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool) override { Flush(); }
};
