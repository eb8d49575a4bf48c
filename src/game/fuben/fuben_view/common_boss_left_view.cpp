/*
 * Fills the ranking panel from BossCtrl's data whenever the view is flushed. LoadCallBack builds
 * the list once; RefreshData then wraps each ranking entry as a ViewValue, and a WorldBossRankItem
 * draws it according to its place in the list. The reward button takes a separate path and looks
 * up the awards by the current scene at the moment of the click.
 */
#include "game/fuben/fuben_view/common_boss_left_view.h"

#include <vector>

#include "game/boss/boss_ctrl.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/ui/xui.h"

namespace {

// One player of the damage ranking: name and damage; the leading row has its background and no
// divider.
class WorldBossRankItem : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    const Size s = GetContentSize();
    // Both images are made up front and OnFlush shows exactly one of them, so a row that changes
    // rank needs no rebuilding.
    BossLeft::AddRowImage(*this, "img_owner_bg", 0, 0, ResPath::GetFubenLeft("img_owner_bg"), false);
    BossLeft::AddRowImage(*this, "img9_line", 0, 0, ResPath::GetMainui("task_line"));
    BossLeft::AddRowLabel(*this, "text_name", 4, 0, s.width * 0.6f, s.height, -1);
    // With a row width of 200 the value starts at 120 and is 76 wide, which leaves 4 free at the
    // right edge.
    BossLeft::AddRowLabel(*this, "text_value", s.width * 0.6f, 0, s.width * 0.4f - 4, s.height, 1);
  }
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const MsgBossHurtRow* row = data_.AsObject<MsgBossHurtRow>();
    if (!row) return;
    // Row indexes start at 1; the ranking's own order is used, with no sorting here.
    const bool leading = GetIndex() == 1;
    BossLeft::SetShown(BossLeft::RowWidget(*this, "img_owner_bg"), leading);
    BossLeft::SetShown(BossLeft::RowWidget(*this, "img9_line"), !leading);
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_name"), row->name);
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_value"), CommonFunc::GetNumStr(row->hurt, true));
  }
};

// Null until the controller and its data both exist, so callers ask again each time and check.
const BossData* Boss() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }

}  // namespace

CommonBossLeftView::CommonBossLeftView() : XuiBaseView(ViewName::CommonBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 16, {0}}};
  can_penetrate = true;
  isAdaptNotch = true;
}

CommonBossLeftView::~CommonBossLeftView() { DeleteMe(); }

void CommonBossLeftView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times != 1) return;
  rankList = BossLeft::MakeList(*this, "layout_world_boss_left_view", "ph_world_boss_list", "ph_world_boss_list_cell",
                                [] { return std::make_unique<WorldBossRankItem>(); });
  BossLeft::SetLabel(GetWidget("text_myhurt"), "0");
  if (Node* b = GetWidget("btn_reward")) XUI::AddClickEventListener(b, [this] { ShowReward(); }, true);
  SetAdaptation();
}

void CommonBossLeftView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { RefreshData(); }

void CommonBossLeftView::RefreshData() {
  const BossData* boss = Boss();
  if (!boss) return;
  const WorldBossInfo& info = boss->GetWorldBossInfo();
  // The list is null before loading and after release; the player's own damage is written
  // regardless.
  if (rankList) {
    std::vector<ViewValue> rows;
    rows.reserve(info.rankList.size());
    for (const MsgBossHurtRow& r : info.rankList) rows.push_back(ViewValue::Object(r));
    rankList->SetDataList(std::move(rows));
  }
  BossLeft::SetLabel(GetWidget("text_myhurt"), CommonFunc::GetNumStr(info.myHurt, true));
}

void CommonBossLeftView::ShowReward() {
  const BossData* boss = Boss();
  // Without boss data the tip still opens, with an empty award list.
  const AwardList rewards = boss ? boss->GetWorldBossKillRewardBySceneId(BossLeft::CurrentScene()) : AwardList{};
  TipsCtrl::DisplayItem(rewards, BossLeft::Text("Boss", "RewardTitle"));
}

void CommonBossLeftView::SetAdaptation() { LeftViewNotch::Apply(GetRootNode(), real_x); }

void CommonBossLeftView::ReleaseCallBack() { rankList.reset(); }
