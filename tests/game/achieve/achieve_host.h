#pragma once
// The achievement model and controller on a headless stage with small tables of the test's own:
// the item popups' host (message sink, texts, window manager, role, manual clock) with the
// reminder manager, the achievement tables given per test as rows, the group names, a medal of
// three steps and a challenge table of one level per row. Its set-up and row helpers are
// compiled once, in achieve_host.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/achieve_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/server_paths.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "protocol/achieve_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

namespace achieve_test {

// An achievement-window row (showPos 0) of a group.
AchieveRow Ach(int id, int group, int event = 6, int count = 10);
// A liveness task (showPos 2, group 0).
AchieveRow Task(int id, bool multi = false);
// A liveness prize reached at `points` (its event row, 113 + n, carries them).
AchieveRow Prize(int id, int event);
uint32_t Pack(std::vector<std::pair<int, int>> four);
}  // namespace achieve_test

class AchieveHost : public ItemWindowHost {
 public:
  // Event rows: one per atom event, then prize events 113.. with the points given.
  static constexpr int kAtomEvents = 113;

  AchieveHost();
  ~AchieveHost() override;
  // The achievement modules 0..max of the rows (ids without a row get a retired one) and an event
  // table whose prize events carry `prize_points` in order.
  void Tables(std::vector<AchieveRow> rows, std::vector<int> prize_points = {20, 40});
  AchieveData& Model() {
    if (!model_) model_ = std::make_unique<AchieveData>();
    return *model_;
  }
  AchieveCtrl& Ctrl() {
    if (!ctrl_) ctrl_ = std::make_unique<AchieveCtrl>();
    return *ctrl_;
  }
  void DropCtrl() { ctrl_.reset(); }
  // A new model from the tables as they are now.
  AchieveData& Rebuild() {
    model_.reset();
    return Model();
  }

  // A full state with the flags packed four to an element.
  static SCAchieveInfo Info(std::vector<uint32_t> flags, std::vector<MsgAchieveEventCount> counts = {});
  static std::vector<int> Ids(const std::vector<AchieveRecord>& list);
  static std::vector<int> Ids(const std::vector<const AchieveRow*>& list);
  RemindManager& reminds() { return *remind_; }

 private:
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<AchieveData> model_;
  std::unique_ptr<AchieveCtrl> ctrl_;
};
