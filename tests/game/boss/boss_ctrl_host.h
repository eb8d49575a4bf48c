#pragma once
// The boss controller on the fight host (scene, auto-battle, message sink, manual clock) with the
// reminders, the bounty, myth and rebirth controllers it calls, the readers of the boss window's
// waiting flushes and the boss requests sent. Its set-up is compiled once, in
// boss_ctrl_host.cpp.
#include <memory>
#include <string>
#include <vector>

#include "config/server/boss_scene_tables.h"
#include "fight_host.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "protocol/boss_msg.h"

class BossBountyCtrl;
class MythCtrl;
class ReincarnationCtrl;
class RemindManager;

class BossCtrlTest : public FightHost {
 protected:
  BossCtrlTest();
  ~BossCtrlTest() override;
  BossData& d() { return *boss->data; }
  BossView& view() { return *boss->view; }
  // Whether a flush of the tab waits in the closed boss window.
  bool Flushed(int tab) const { return boss->view->flush_param_t.count(tab) > 0; }
  bool Recounted() const {
    auto it = boss->view->flush_param_t.find(0);
    return it != boss->view->flush_param_t.end() && it->second.count("remind");
  }
  void ClearFlushes() { boss->view->flush_param_t.clear(); }
  template <class T>
  void Push(const T& msg) {
    sink().Inject(msg);
    Step(0);
  }
  static void Cross(std::vector<CrossBossRow> rows);
  static CrossBossRow CrossRow(int boss_id, int kind);
  static MsgCrossBossState State(int boss_id, double refresh, int remind);
  // The boss requests sent so far, by name, in order.
  std::vector<std::string> SentNames() const;

  std::unique_ptr<RemindManager> reminds;
  std::unique_ptr<BossBountyCtrl> bounty;
  std::unique_ptr<MythCtrl> myth;
  std::unique_ptr<ReincarnationCtrl> rebirth;
};
