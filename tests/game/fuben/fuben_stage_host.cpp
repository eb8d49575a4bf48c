// The dungeon stage's set-up and tables, compiled once for every test file that uses the host.
#include "fuben_stage_host.h"

#include "game/boss/boss_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/lilian/lilian_ctrl.h"

namespace fuben_stage {

// Installs small config tables, then brings up a render unit, the connected message sink and the
// controllers, and leaves the scene at kHome. Record injects one panel message and steps a frame,
// while GoTo changes the scene and fires the completion event by hand. The destructor takes the
// controllers down in reverse order, so the dungeon controller goes before those it was built
// after.
CommonLeftViewConfigTable PanelTable() {
  std::map<std::string, int32_t> names;
  for (const ViewTypeName& v : kViewTypeNames) names[std::string(v.name)] = v.value;
  std::map<int32_t, CommonLeftViewRow> rows;
  rows[ViewType::XiLingHuanJing] = {"", {}, {kXiLingScene}};
  rows[ViewType::GuildBoss1] = {"", {}, {FubenCtrl::kAnyScene}};
  rows[ViewType::CampWar] = {"", {}, {}};
  rows[ViewType::GodDemonFubenInfo] = {"", {}, {}};
  return CommonLeftViewConfigTable{KeyedRows<std::string, int32_t>(names), KeyedRows<int32_t, CommonLeftViewRow>(rows)};
}

FubenStage::FubenStage()
    : panels_(CommonLeftViewConfig, PanelTable()),
      states_(CommonLeftViewStatusType, CommonLeftViewStatusTable{}),
      demon_(GuildDemonCfg, SceneIdTable{kGuildDemonScene}),
      invade_(GuildInvadeCfg, SceneIdTable{kGuildInvadeScene}) {
  FuBen = std::make_shared<const FuBenTable>(FubenRows(R"({"1": {"sceneID": 44}, "2": {"sceneID": 45}})"));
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
  // Unlike GoTo, this fires no completion event, so a test starts at kHome without the
  // scene-change hook being run from here.
  scene_.ChangeScene(kHome, 0, "城");
}

FubenStage::~FubenStage() {
  fuben_.reset();
  lilian_.reset();
  tips_.reset();
  kill_boss_.reset();
  boss_.reset();
  stage_.reset();
  // These two globals were assigned directly rather than through a ScopedTable, so they must be
  // cleared by hand, once the controllers are gone.
  FuBen.reset();
  CampWarConfig.reset();
  ClearBossScenes();
}

FubenData& FubenStage::data() { return *fuben_->GetData(); }

void FubenStage::Record(int view_type, int state, LooseList params, LooseList other) {
  MsgCommonLeftViewInfo info;
  info.viewType = view_type;
  info.openState = state;
  info.params = std::move(params);
  info.otherParam = std::move(other);
  // Fixed for records sent this way; a test that needs another remaining time injects its own
  // message.
  info.remainTime = 120;
  sink().Inject(SCCommonLeftViewInfo{info});
  Step(kFrameSeconds);
}

void FubenStage::GoTo(int scene_id, int fb_id) {
  scene_.ChangeScene(scene_id, fb_id, "场景");
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, 0);
  Step(kFrameSeconds);
}

}  // namespace fuben_stage
