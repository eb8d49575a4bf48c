#pragma once
// The dungeon controller on a headless stage with the boss, kill-boss, tips and trial-ladder
// controllers beside it, small panel tables and a scene: what the panel, scene-hook and activity
// tests share. Its set-up is compiled once, in fuben_stage_host.cpp.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "core/render_unit.h"
#include "fuben_rows.h"
#include "game/common/view_def.h"
#include "game/common/window_fixture.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "game/login/sdk_manager.h"
#include "game/tips/tips_ctrl.h"
#include "protocol/fuben_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "support/boss_scenes_host.h"
#include "support/scoped_table.h"
#include "support/sink_net.h"
#include "support/text_tables_host.h"

// Controllers the stage owns for the dungeon controller's sake; a test that drives one includes
// its header.
class BossCtrl;
class CrossKillBossCtrl;
class LilianCtrl;

namespace fuben_stage {

inline constexpr int kDungeonScene = 44, kXiLingScene = 50, kWorldBossA = 140, kWorldBossB = 150, kKillBoss = 176;
inline constexpr int kCampWarScene = 170, kGuildDemonScene = 173, kGuildInvadeScene = 174, kHome = 2;

// The panel table the host installs: four panels, each shown in one scene or in any.
CommonLeftViewConfigTable PanelTable();

class FubenStage : public WindowTest {
 protected:
  FubenStage();
  ~FubenStage() override;
  FubenData& data();
  void Record(int view_type, int state, LooseList params = {}, LooseList other = {});
  void Open(int view_type, LooseList params = {}, LooseList other = {}) {
    Record(view_type, CommonLeftViewStatusTable{}.openView, std::move(params), std::move(other));
  }
  void Close(int view_type) { Record(view_type, CommonLeftViewStatusTable{}.closeView); }
  // A completed scene change, as the scene loader reports it; it runs the hook.
  void GoTo(int scene_id, int fb_id = 0);
  static bool HasPendingFlush(XuiBaseView* v) { return !v->flush_param_t.empty(); }
  MessageSink& sink() { return wire_.sink(); }

  ScopedTable<TableGlobal<CommonLeftViewConfigTable>, CommonLeftViewConfigTable> panels_;
  ScopedTable<TableGlobal<CommonLeftViewStatusTable>, CommonLeftViewStatusTable> states_;
  ScopedTable<TableGlobal<SceneIdTable>, SceneIdTable> demon_;
  ScopedTable<TableGlobal<SceneIdTable>, SceneIdTable> invade_;
  TextTablesHost texts_;
  SinkNet wire_;
  std::unique_ptr<RenderUnit> stage_;
  Scene scene_;
  SdkManager sdk_;
  std::unique_ptr<BossCtrl> boss_;
  std::unique_ptr<CrossKillBossCtrl> kill_boss_;
  std::unique_ptr<TipsCtrl> tips_;
  std::unique_ptr<LilianCtrl> lilian_;
  std::unique_ptr<FubenCtrl> fuben_;
};

}  // namespace fuben_stage
