/*
 * Fills two side panels that use the same widget names and differ in their data source, row type
 * and buttons. On the first layout load each panel starts a repeating quest and builds its list.
 * Opening or flushing calls Refresh, which replaces the rows, while the quest just rewrites the
 * texts of rows already there. The time left is worked out at each tick from the stored refresh
 * time and BossLeft::ServerMini(), so no row keeps a counter of its own. ReleaseCallBack ends the
 * quest and drops the list.
 */
#include "game/fuben/fuben_view/zhuan_sheng_left_view.h"

#include <string>
#include <vector>

#include "config/core/config_manager.h"
#include "config/scenes/scene_record.h"
#include "config/tables/further_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "runtime/models/scene.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kRowGap = 20;
Color4B Colour(const char* hex) {
  const C3b c = Str2C3b(hex);
  return Color4B{c.r, c.g, c.b, 255};
}

const BossData* Boss() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }

std::string MonsterName(int boss_id) {
  // A boss without a monster record gets an empty name.
  auto cfg = BossData::GetMonsterCfg(boss_id);
  return cfg ? cfg->name : std::string();
}

std::string SceneName() { return Scene::Instance ? Scene::Instance->GetSceneName() : std::string(); }

// A boss of the layer: its name and its respawn countdown, the countdown the tap target.
class ZhuanShengBossListRender : public BaseRender {
 public:
  // Called by the row's own flush and by the panel's quest, so a fresh row is complete before the
  // first tick.
  void UpdateCountdown() {
    const ZhuanShengBossRow* row = data_.AsObject<ZhuanShengBossRow>();
    if (!row) return;
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_zs_left_1"), MonsterName(row->bossId));
    const double t = Left(*row);
    BossLeft::SetRich(BossLeft::RowWidget(*this, "rich_zs_left_refresh"),
                      t > 0 ? BossLeft::Format("Fuben", "RefreshTime3", TimeUtil::FormatSecond(static_cast<int64_t>(t), 3))
                            : BossLeft::Text("Fuben", "ClickGo"),
                      true);
  }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    const Size s = GetContentSize();
    BossLeft::AddRowLabel(*this, "text_zs_left_1", 4, 0, s.width / 2, s.height, -1);
    BossLeft::AddRowTapRich(*this, "rich_zs_left_refresh", s.width / 2 - 4, 0, s.width / 2, s.height, [this] { OnTap(); });
  }
  void CreateSelectEffect() override {}
  void OnFlush() override { UpdateCountdown(); }

 private:
  // Above 0 the boss is still respawning; 0 or less means it is up. UpdateCountdown and OnTap both
  // use this, so the text and the tap agree on the state. Without boss data the refresh time
  // counts as 0.
  static double Left(const ZhuanShengBossRow& row) {
    const BossData* boss = Boss();
    return (boss ? boss->GetZhuanShengRefreshTime(row.bossId) : 0) - BossLeft::ServerMini();
  }
  void OnTap() {
    const ZhuanShengBossRow* row = data_.AsObject<ZhuanShengBossRow>();
    // The text takes taps during the countdown too, so the time is tested again here and an early
    // tap does nothing.
    if (!row || Left(*row) > 0) return;
    BossLeft::WalkTo(row->bossPosX, row->bossPosY);
  }
};

// A boss of the temple: its name (the tap target, walking to the hall's NPC of the row) and
// its state: the red countdown while it respawns, the green notice once it is up.
class ZhuanShengTempleListRender : public BaseRender {
 public:
  void UpdateState() {
    const ZSBossRow* row = data_.AsObject<ZSBossRow>();
    if (!row) return;
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_name"), MonsterName(row->bossId));
    const ReincarnationData* data = ReincarnationCtrl::Instance ? ReincarnationCtrl::Instance->data.get() : nullptr;
    // The refresh time is looked up by the row's position in the list, not by its boss id. The
    // rows must therefore stay in the order the data uses.
    const double t = (data ? data->GetZSBossRefreshLeftTime(GetIndex()) : 0) - BossLeft::ServerMini();
    auto* state = dynamic_cast<Label*>(BossLeft::RowWidget(*this, "text_state"));
    if (!state) return;
    if (t > 0) {
      state->setString(TimeUtil::FormatSecond(static_cast<int64_t>(t), 3));
      state->setTextColor(Colour("ff0000"));
    } else {
      state->setString(BossLeft::Text("Reincarnation", "BossTip1"));
      state->setTextColor(Colour("00ff00"));
    }
  }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    const Size s = GetContentSize();
    // GetIndex is read at the tap, not when the row is made, so the walk follows the place the row
    // holds at that moment.
    BossLeft::AddRowTapLabel(*this, "text_name", 4, 0, s.width / 2, s.height,
                             [this] { ZhuanShengTempleLeftView::WalkToNpc(GetIndex()); });
    BossLeft::AddRowLabel(*this, "text_state", s.width / 2, 0, s.width / 2 - 4, s.height, 1);
  }
  void CreateSelectEffect() override {}
  void OnFlush() override { UpdateState(); }
};

// Both panels look up the same layout and placeholder names, so a renamed widget has to change in
// both of their configurations.
std::unique_ptr<ListView> MakeBossList(XuiBaseView& view, ListView::RenderFactory factory) {
  return BossLeft::MakeList(view, "layout_info_zhuansheng", "ph_zs_left_list", "ph_list_zs_left_cell", std::move(factory),
                            kRowGap);
}

}  // namespace

// ---- the rebirth-boss layers

ZhuanShengLeftView::ZhuanShengLeftView() : XuiBaseView(ViewName::ZhuanShengLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 20, {0}}};
  zorder = -3;
  can_penetrate = true;
}

ZhuanShengLeftView::~ZhuanShengLeftView() { DeleteMe(); }

void ZhuanShengLeftView::LoadCallBack(int /*index*/, int loaded_times) {
  // Later loads return here; otherwise the quest and the list would be made again and the button
  // would get a second listener.
  if (loaded_times != 1) return;
  // The quest holds a bare pointer to this panel, so it must not outlive it; ReleaseCallBack
  // resets it. A tick without a list returns at once.
  tick_ = GlobalTimerQuest::AddRunQuest([this] { UpdateCountdowns(); }, 1);
  list_ = MakeBossList(*this, [] { return std::make_unique<ZhuanShengBossListRender>(); });
  Refresh();
  if (Node* b = GetWidget("btn_zs_left_1")) XUI::AddClickEventListener(b, [this] { OnNextLayer(); }, true);
  BossLeft::SetShown(GetWidget("btn_zs_left_2"), false);
}

void ZhuanShengLeftView::Refresh() {
  if (!list_) return;
  std::vector<ViewValue> rows;
  if (const BossData* boss = Boss())
    for (ZhuanShengBossRow& r : boss->GetZhuanShengBossLeftList(BossLeft::CurrentScene())) rows.push_back(ViewValue::Object(std::move(r)));
  list_->SetDataList(std::move(rows));
  // Brings the texts up to date now instead of at the next tick.
  UpdateCountdowns();
  BossLeft::SetLabel(GetWidget("text_zs_left_2"), SceneName());
}

void ZhuanShengLeftView::UpdateCountdowns() {
  if (!list_) return;
  for (BaseRender* r : list_->GetAllItems())
    if (auto* row = dynamic_cast<ZhuanShengBossListRender*>(r)) row->UpdateCountdown();
}

void ZhuanShengLeftView::OnNextLayer() {
  const BossData* boss = Boss();
  if (!boss) return;
  const int scene = BossLeft::CurrentScene();
  // On the top layer the player gets a hint and no request goes out. The scene is read once, so
  // the test and the request speak of the same layer.
  if (boss->IsTopLayer(scene)) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(BossLeft::Text("Fuben", "MaxLevelFuben"));
    return;
  }
  BossCtrl::ReqZhuanShengBossEnter(BossData::ZhuanShengBossOpType::ReqEnterScene, boss->GetNextLayerZSBoss(scene));
}

void ZhuanShengLeftView::ReleaseCallBack() {
  // The quest ends before the list goes, as its ticks walk over the list's rows.
  tick_.Reset();
  list_.reset();
}

// ---- the rebirth temple

ZhuanShengTempleLeftView::ZhuanShengTempleLeftView() : XuiBaseView(std::string()) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 23, {0}}};
  zorder = -3;
  can_penetrate = true;
}

ZhuanShengTempleLeftView::~ZhuanShengTempleLeftView() { DeleteMe(); }

void ZhuanShengTempleLeftView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times != 1) return;
  tick_ = GlobalTimerQuest::AddRunQuest([this] { UpdateStates(); }, 1);
  list_ = MakeBossList(*this, [] { return std::make_unique<ZhuanShengTempleListRender>(); });
  Refresh();
  // This panel uses neither button, so both are hidden and no listener is attached.
  BossLeft::SetShown(GetWidget("btn_zs_left_1"), false);
  BossLeft::SetShown(GetWidget("btn_zs_left_2"), false);
}

void ZhuanShengTempleLeftView::Refresh() {
  if (!list_) return;
  std::vector<ViewValue> rows;
  if (ReincarnationCtrl::Instance)
    for (const ZSBossRow& r : ReincarnationCtrl::Instance->data->GetZSBossList()) rows.push_back(ViewValue::Object(r));
  // The rows go in exactly as GetZSBossList orders them. UpdateState and WalkToNpc both work by
  // row position, so sorting or filtering here would pair a boss with another's time and NPC.
  list_->SetDataList(std::move(rows));
  UpdateStates();
  BossLeft::SetLabel(GetWidget("text_zs_left_2"), SceneName());
}

void ZhuanShengTempleLeftView::UpdateStates() {
  if (!list_) return;
  for (BaseRender* r : list_->GetAllItems())
    if (auto* row = dynamic_cast<ZhuanShengTempleListRender*>(r)) row->UpdateState();
}

void ZhuanShengTempleLeftView::WalkToNpc(int index) {
  if (!ConfigManager::Instance || index < 1) return;
  auto scene = ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(BossLeft::CurrentScene());
  // Index 3 in a scene with two NPCs ends here and nobody walks; index 2 reads npcs[1].
  if (!scene || static_cast<size_t>(index) > scene->npcs.size()) return;
  const SceneNpc& npc = scene->npcs[static_cast<size_t>(index) - 1];
  BossLeft::WalkTo(npc.x, npc.y);
}

void ZhuanShengTempleLeftView::ReleaseCallBack() {
  tick_.Reset();
  list_.reset();
}
