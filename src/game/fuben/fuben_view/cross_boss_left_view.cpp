/*
 * Shows the scene's bosses as rows whose refresh line is recomputed from the server clock. Draw
 * replaces the rows and titles on load, open and flush, while a one-second quest rewrites just the
 * refresh lines through UpdateRefreshLines. The rows hold no countdown of their own: Remaining is
 * worked out from the boss data at each use, for the text and again at a tap. The quest is started
 * by the first layout load and stopped in ReleaseCallBack.
 */
#include "game/fuben/fuben_view/cross_boss_left_view.h"

#include <vector>

#include "config/tables/further_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/time/time_util.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kRowGap = 30;
constexpr float kUpPressScale = 1.05f;

const BossData* Boss() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }

// The boss's refresh time less the server time, in seconds; up at 0 or less (a boss without a
// refresh record counts as up).
double Remaining(int boss_id) {
  const BossData* boss = Boss();
  // Without boss data the refresh time is 0 and the result falls far below zero, which counts as
  // up. Example: refresh time 1000 at server time 940 gives 60 seconds left; refresh time 0 gives
  // -940.
  return (boss ? boss->GetCrossBossRefreshTime(boss_id) : 0) - BossLeft::ServerMini();
}

// One boss of the scene: its name and its refresh line, the line the row's tap target.
class BossListRender : public BaseRender {
 public:
  // Shared by the row's flush and the panel's tick, so text and press effect change together when
  // the boss comes up. The fraction is cut off: 59.8 seconds shows as 59, and 0.4 still counts as
  // waiting, shown as 0, with no walk possible yet.
  void UpdateRefresh() {
    const CrossBossRow* row = data_.AsObject<CrossBossRow>();
    Node* line = BossLeft::RowWidget(*this, "rich_refresh");
    if (!row || !line) return;
    const double remaining = Remaining(row->bossId);
    const bool up = remaining <= 0;
    BossLeft::SetRich(line, up ? BossLeft::Text("Fuben", "ClickGo")
                               : BossLeft::Format("Fuben", "RefreshTime2",
                                                  TimeUtil::FormatSecond(static_cast<int64_t>(remaining), 3)),
                      true);
    if (Widget* area = BossLeft::TapArea(*this, "rich_refresh")) area->setPressedActionEnabled(up, kUpPressScale);
  }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    const Size s = GetContentSize();
    BossLeft::AddRowLabel(*this, "text_1", 4, 0, s.width / 2, s.height, -1);
    BossLeft::AddRowTapRich(*this, "rich_refresh", s.width / 2 - 4, 0, s.width / 2, s.height, [this] { OnTapLine(); });
  }
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const CrossBossRow* row = data_.AsObject<CrossBossRow>();
    if (!row) return;
    auto cfg = BossData::GetMonsterCfg(row->bossId);
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_1"), cfg ? cfg->name : std::string());
    UpdateRefresh();
  }

 private:
  void OnTapLine() {
    const CrossBossRow* row = data_.AsObject<CrossBossRow>();
    // The tap listener stays attached while the boss is down, so the time is checked again here
    // and a tap during the countdown does nothing.
    if (!row || Remaining(row->bossId) > 0) return;
    BossLeft::WalkTo(row->pos.size() > 0 ? row->pos[0] : 0, row->pos.size() > 1 ? row->pos[1] : 0);
  }
};

}  // namespace

CrossBossLeftView::CrossBossLeftView() : XuiBaseView(ViewName::CrossBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_operate_two.png"};
  config_tab = {{"fuben_left_ui_cfg", 18, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CrossBossLeftView::~CrossBossLeftView() { DeleteMe(); }

void CrossBossLeftView::LoadCallBack(int /*index*/, int loaded_times) {
  // Later loads stop here; otherwise the list would be replaced and the click listeners added
  // again.
  if (loaded_times != 1) return;
  list_ = BossLeft::MakeList(*this, "layout_info_view", "ph_list", "ph_list_cell",
                             [] { return std::make_unique<BossListRender>(); }, kRowGap);
  if (Node* arrow = GetWidget("img_on_off")) XUI::AddClickEventListener(arrow, [this] { ChangeViewVis(); });
  if (Node* b = GetWidget("btn_1")) XUI::AddClickEventListener(b, [this] { OnLeave(); }, true);
  BossLeft::SetShown(GetWidget("btn_2"), false);
  tick_ = GlobalTimerQuest::AddRunQuest([this] { UpdateRefreshLines(); }, 1);
  // The first load starts expanded, so the flag is reset before ApplyCollapse uses it.
  real_shown_ = true;
  BossLeft::ApplyCollapse(GetWidget("layout_real_view"), GetWidget("img_on_off"), real_shown_);
  SetAdaptation();
  Draw();
}

void CrossBossLeftView::Draw() {
  // An open or flush that comes before the layout is built ends here; LoadCallBack draws once the
  // list exists.
  if (!list_) return;
  const BossData* boss = Boss();
  std::vector<ViewValue> rows;
  if (boss)
    for (CrossBossRow& r : boss->GetCrossBossList(BossLeft::CurrentScene())) rows.push_back(ViewValue::Object(std::move(r)));
  list_->SetDataList(std::move(rows));
  UpdateRefreshLines();
  const std::string name = Scene::Instance ? Scene::Instance->GetSceneName() : std::string();
  BossLeft::SetLabel(GetWidget("text_1"), name);
  BossLeft::SetLabel(GetWidget("text_2"), name);
}

void CrossBossLeftView::UpdateRefreshLines() {
  if (!list_) return;
  for (BaseRender* r : list_->GetAllItems())
    if (auto* row = dynamic_cast<BossListRender*>(r)) row->UpdateRefresh();
}

void CrossBossLeftView::OnLeave() {
  const BossData* boss = Boss();
  if (boss && boss->IsCrossBossFuBen(BossLeft::CurrentScene())) BossCtrl::ReqWorldBossBack();
}

void CrossBossLeftView::ChangeViewVis() {
  real_shown_ = !real_shown_;
  BossLeft::ApplyCollapse(GetWidget("layout_real_view"), GetWidget("img_on_off"), real_shown_);
}

void CrossBossLeftView::SetAdaptation() { LeftViewNotch::Apply(GetRootNode(), real_x_); }

void CrossBossLeftView::ReleaseCallBack() {
  // The tick goes first because its callback walks the list that is released next.
  tick_.Reset();
  list_.reset();
}
