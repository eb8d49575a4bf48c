/*
 * Keeps the panel in step with one chosen boss kind, tab_index_. A tab click or an attack on a
 * monster changes it and asks the server for that kind's ranking, while the countdown, the go
 * button and the reward preview read the boss model by the current scene and that kind. A flush
 * redraws the ranking and the player's own damage, and a quest run once a second keeps the
 * countdown and the buttons current in between.
 */
#include "game/fuben/fuben_view/shen_shou_boss_left_view.h"

#include <string>
#include <vector>

#include "game/boss/boss_ctrl.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/time/time_util.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

// A player of the chosen boss's damage ranking; the owner mark on the first row only.
class ShenShouBossRankItem : public BaseRender {
 protected:
  // The widgets are named here and OnFlush finds them again by those names. The damage column ends
  // 4 short of the right edge: in a row 200 wide it runs from 120 to 196.
  void CreateChild() override {
    BaseRender::CreateChild();
    const Size s = GetContentSize();
    BossLeft::AddRowImage(*this, "img_owner_bg", 0, 0, ResPath::GetFubenLeft("img_owner_bg"), false);
    BossLeft::AddRowLabel(*this, "text_rank", 0, 0, 30, s.height);
    BossLeft::AddRowLabel(*this, "text_name", 32, 0, s.width * 0.5f, s.height, -1);
    BossLeft::AddRowLabel(*this, "text_value", s.width * 0.6f, 0, s.width * 0.4f - 4, s.height, 1);
  }
  // Left empty so that a selected row gets no highlight.
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const MsgBossHurtRow* row = data_.AsObject<MsgBossHurtRow>();
    if (!row) return;
    // The rank is the row's place in the list, so the order of rankList decides both the number
    // and who carries the owner mark.
    BossLeft::SetShown(BossLeft::RowWidget(*this, "img_owner_bg"), GetIndex() == 1);
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_rank"), std::to_string(GetIndex()));
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_name"), row->name);
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_value"), CommonFunc::GetNumStr(row->hurt, true));
  }
};

// Null while the controller or its data is absent; each caller checks for that.
const BossData* Boss() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }

}  // namespace

ShenShouBossLeftView::ShenShouBossLeftView() : XuiBaseView(ViewName::ShenShouBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 17, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

ShenShouBossLeftView::~ShenShouBossLeftView() { DeleteMe(); }

void ShenShouBossLeftView::LoadCallBack(int /*index*/, int loaded_times) {
  // Guards against a second set of tabs, listeners, requests, timer and event binding.
  if (loaded_times != 1) return;
  tab_index_ = 1;
  list_ = BossLeft::MakeList(*this, "layout_shen_shou_boss_left_view", "ph_player_list", "ph_player_list_cell",
                             [] { return std::make_unique<ShenShouBossRankItem>(); });
  tabbar_ = BossLeft::MakeImageTabs(*this, "layout_shenshou_left", "ph_tabbar", BossLeft::List("Fuben", "ShenShouTabbarGroup"),
                                    ResPath::GetTabbarBtn("shenshou_boss_tab_0"),
                                    ResPath::GetTabbarBtn("shenshou_boss_tab_01"), [this](int kind) { OnTabChange(kind); });
  if (tabbar_) tabbar_->ChangeToIndex(tab_index_);
  BossLeft::SetLabel(GetWidget("text_myhurt"), "0");
  // Asked for directly with the starting kind, so the request goes out even if no tab bar could be
  // made.
  BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqRank, tab_index_);
  if (Node* b = GetWidget("btn_arrow")) XUI::AddClickEventListener(b, [this] { OnArrow(); });
  if (Node* b = GetWidget("btn_go")) XUI::AddClickEventListener(b, [this] { OnGo(); }, true);
  if (Node* b = GetWidget("btn_reward")) XUI::AddClickEventListener(b, [this] { OnReward(); }, true);
  // Drawn once by hand, as the quest is there for the later updates, one second apart.
  UpdateRefreshLine();
  tick_ = GlobalTimerQuest::AddRunQuest([this] { UpdateRefreshLine(); }, 1);
  // Sent once here with 0 in place of a kind. OnTabChange asks only for the ranking, so the
  // countdown of another tab comes from what the model already holds.
  BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqBossInfo, 0);
  attack_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::ATTACK_OBJ_MONSTER_ID,
                                                [this](int monster_id) { OnAttackMonster(monster_id); }));
  SetAdaptation();
}

// Nothing is redrawn here: the countdown follows at the next tick, the ranking and the go button's
// picture at the next flush.
void ShenShouBossLeftView::OnTabChange(int kind) {
  tab_index_ = kind;
  BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqRank, kind);
}

void ShenShouBossLeftView::OnAttackMonster(int monster_id) {
  const BossData* boss = Boss();
  // Without boss data the attack falls back to kind 1.
  const int kind = boss ? boss->GetShenShouBossTypeById(monster_id) : 1;
  if (tabbar_) tabbar_->SelectIndex(kind);
  else OnTabChange(kind);
}

void ShenShouBossLeftView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  UpdateRefreshLine();
  const BossData* boss = Boss();
  if (!boss) return;
  const ShenShouBossInfo& info = boss->GetShenShouBossInfo();
  if (list_) {
    std::vector<ViewValue> rows;
    for (const MsgBossHurtRow& r : info.rankList) rows.push_back(ViewValue::Object(r));
    list_->SetDataList(std::move(rows));
  }
  BossLeft::SetLabel(GetWidget("text_myhurt"), CommonFunc::GetNumStr(info.myHurt, true));
  // The picture follows the chosen kind: kind 2 loads "btn_qw_02".
  if (auto* go = dynamic_cast<Button*>(GetWidget("btn_go")))
    go->loadTextures(ResPath::GetFubenLeft("btn_qw_0" + std::to_string(tab_index_)));
}

// Compares the kind's refresh time in this scene with the server's time. With 125.4 s remaining,
// 125 goes to the formatter and both buttons are hidden; during the last fraction of a second it
// gets 0 and still counts as waiting. At 0 or below the text is emptied and the buttons appear.
void ShenShouBossLeftView::UpdateRefreshLine() {
  const BossData* boss = Boss();
  if (!boss || !GetWidget("rich_refresh")) return;
  const double remaining =
      boss->GetShenShouBossRefreshTimeBySceneId(BossLeft::CurrentScene(), tab_index_) - BossLeft::ServerMini();
  const bool waiting = remaining > 0;
  BossLeft::SetRich(GetWidget("rich_refresh"),
                    waiting ? BossLeft::Format("Fuben", "RefreshTime", TimeUtil::FormatSecond2MS(static_cast<int64_t>(remaining)))
                            : std::string());
  BossLeft::SetShown(GetWidget("btn_go"), !waiting);
  BossLeft::SetShown(GetWidget("btn_reward"), !waiting);
}

void ShenShouBossLeftView::OnGo() {
  const BossData* boss = Boss();
  const int scene = BossLeft::CurrentScene();
  // A scene without a boss of the chosen kind has nowhere to go.
  const std::optional<ShenShouBossPlace> place = boss ? boss->GetShenShouBossPostion(scene, tab_index_) : std::nullopt;
  if (!place || !GuajiOperate::Instance) return;
  MoveCache::task_id = 0;
  // Earlier operations are cleared first, then the hunting mode and the boss id are set. MoveToPos
  // comes last so that the walk starts with its target and its closing fight already in place.
  GuajiOperate::Instance->ClearAllOperate();
  GuajiOperate::Instance->SetGuajiType(GuajiType::Monster);
  GuajiCache::monster_id = place->bossId;
  MoveCache::end_type = MoveEndType::FightByMonsterId;
  MoveCache::param1 = place->bossId;
  // A missing coordinate counts as 0, so an empty findPos gives (0, 0).
  const int x = place->findPos.size() > 0 ? place->findPos[0] : 0;
  const int y = place->findPos.size() > 1 ? place->findPos[1] : 0;
  GuajiOperate::Instance->MoveToPos(scene, x, y, 1);
}

void ShenShouBossLeftView::OnReward() {
  const BossData* boss = Boss();
  const std::optional<AwardList> rewards = boss ? boss->GetShenShouBossReward(BossLeft::CurrentScene(), tab_index_) : std::nullopt;
  // A kind without a reward in this scene opens no preview.
  if (!rewards) return;
  TipsCtrl::DisplayItem(*rewards, BossLeft::Text("Boss", "RewardTitle"));
}

// The area's own visibility is the only record of the collapsed state, and each click asks for the
// opposite.
void ShenShouBossLeftView::OnArrow() {
  Node* area = GetWidget("layout_shen_shou_boss_left_view");
  if (!area) return;
  BossLeft::ApplyCollapse(area, GetWidget("btn_arrow"), !area->isVisible());
}

void ShenShouBossLeftView::SetAdaptation() { LeftViewNotch::Apply(GetRootNode(), real_x_); }

void ShenShouBossLeftView::ReleaseCallBack() {
  // The timer and the attack event go first, because their callbacks reach the widgets and the tab
  // bar released after them.
  tick_.Reset();
  attack_.Reset();
  list_.reset();
  tabbar_.reset();
}
