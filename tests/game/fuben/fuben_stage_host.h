#pragma once
// The dungeon controller on a headless stage with the boss, kill-boss, tips and trial-ladder
// controllers beside it, small panel tables and a scene: what the panel, scene-hook and activity
// tests share.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "core/render_unit.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/view_def.h"
#include "game/common/window_fixture.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/login/sdk_manager.h"
#include "game/tips/boss_tips2_view.h"
#include "game/tips/tips_ctrl.h"
#include "protocol/fuben_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "support/boss_scenes_host.h"
#include "support/sink_net.h"
#include "support/table_rows.h"
#include "support/text_tables_host.h"

namespace fuben_stage {

inline constexpr int kDungeonScene = 44, kXiLingScene = 50, kWorldBossA = 140, kWorldBossB = 150, kKillBoss = 176;
inline constexpr int kCampWarScene = 170, kGuildDemonScene = 173, kGuildInvadeScene = 174, kHome = 2;

inline CommonLeftViewConfigTable PanelTable() {
  std::map<std::string, int32_t> names;
  for (const ViewTypeName& v : kViewTypeNames) names[std::string(v.name)] = v.value;
  std::map<int32_t, CommonLeftViewRow> rows;
  rows[ViewType::XiLingHuanJing] = {"", {}, {kXiLingScene}};
  rows[ViewType::GuildBoss1] = {"", {}, {FubenCtrl::kAnyScene}};
  rows[ViewType::CampWar] = {"", {}, {}};
  rows[ViewType::GodDemonFubenInfo] = {"", {}, {}};
  return CommonLeftViewConfigTable{KeyedRows<std::string, int32_t>(names), KeyedRows<int32_t, CommonLeftViewRow>(rows)};
}

class FubenStage : public WindowTest {
 protected:
  FubenStage()
      : panels_(CommonLeftViewConfig, PanelTable()),
        states_(CommonLeftViewStatusType, CommonLeftViewStatusTable{}),
        demon_(GuildDemonCfg, SceneIdTable{kGuildDemonScene}),
        invade_(GuildInvadeCfg, SceneIdTable{kGuildInvadeScene}) {
    FuBen = std::make_shared<const FuBenTable>(RowsFromJson<FuBenTable>(R"({"1": {"sceneID": 44}, "2": {"sceneID": 45}})"));
    CampWarConfig = std::make_shared<const CampWarTable>(CampWarTable{kCampWarScene, 0, {{{401}}}, {}});
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    wire_.Connect();
    Step(kFrameSeconds);
    boss_ = std::make_unique<BossCtrl>();
    SetWorldBossScenes({kWorldBossA, kWorldBossB});
    kill_boss_ = std::make_unique<CrossKillBossCtrl>();
    tips_ = std::make_unique<TipsCtrl>();
    lilian_ = std::make_unique<LilianCtrl>();
    fuben_ = std::make_unique<FubenCtrl>();
    scene_.ChangeScene(kHome, 0, "城");
  }
  ~FubenStage() override {
    fuben_.reset();
    lilian_.reset();
    tips_.reset();
    kill_boss_.reset();
    boss_.reset();
    stage_.reset();
    FuBen.reset();
    CampWarConfig.reset();
    ClearBossScenes();
  }
  FubenData& data() { return *fuben_->GetData(); }
  void Record(int view_type, int state, LooseList params = {}, LooseList other = {}) {
    MsgCommonLeftViewInfo info;
    info.viewType = view_type;
    info.openState = state;
    info.params = std::move(params);
    info.otherParam = std::move(other);
    info.remainTime = 120;
    sink().Inject(SCCommonLeftViewInfo{info});
    Step(kFrameSeconds);
  }
  void Open(int view_type, LooseList params = {}, LooseList other = {}) {
    Record(view_type, CommonLeftViewStatusTable{}.openView, std::move(params), std::move(other));
  }
  void Close(int view_type) { Record(view_type, CommonLeftViewStatusTable{}.closeView); }
  // A completed scene change, as the scene loader reports it; it runs the hook.
  void GoTo(int scene_id, int fb_id = 0) {
    scene_.ChangeScene(scene_id, fb_id, "场景");
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, 0);
    Step(kFrameSeconds);
  }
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
