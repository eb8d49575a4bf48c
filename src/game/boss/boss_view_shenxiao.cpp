// The boss window's ShenXiao tab: the YueLing tab's steps (boss_view_yueling.cpp) over the
// ShenXiao groups, with its own lock (the free SVIP level, the server's open days and the role
// level of the group's scene), its own condition text, a monster display of its own in its
// layout (the window keeps the shared one hidden here), an icon on each boss row and no item
// shortcut.
#include <string>

#include "config/server/boss_scene_tables.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/boss/boss_view_group_tab.h"
#include "game/common/res_path.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kShenxiaoLayout = "layout_boss_shenxiao";
constexpr float kIconScale = 0.6f;
// Only a starting position: SetShenXiaoBossDisplay moves the model to the middle of its
// placeholder when the layout has one.
constexpr float kDisplayX = 470, kDisplayY = 168;

BossData* Model() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }

// Null when there is no model or no row for the scene. The callers take that as a scene without
// conditions: not locked, no hints and an empty text.
const AreaEnterCond* CondOf(int scene_id) {
  const BossData* m = Model();
  const TeleportSceneRow* area = m ? m->GetAreaInfo(scene_id) : nullptr;
  return area ? &area->enterCond : nullptr;
}

// The two forms differ only in how many numbers the text takes. Without loaded texts both give an
// empty string.
std::string Text(const char* key, int a) { return Language::Instance ? Language::Instance->Format("Boss", key, a) : ""; }
std::string Text(const char* key, int a, int b) { return Language::Instance ? Language::Instance->Format("Boss", key, a, b) : ""; }

class ShenXiaoAccordionItemRender : public BossGroupItemRender {
 protected:
  bool Locked(int scene_id) const override { return BossView::IsShenXiaoSceneLocked(scene_id); }
  // One hint per condition the scene sets, whichever of them fails.
  void ShowLockHints(int scene_id) const override {
    // The open days appear only in the hint for the role level, because needLevel7 takes both
    // numbers. With level 200 set and no open day the text gets 0 and 200.
    const AreaEnterCond* e = CondOf(scene_id);
    if (!e || !SystemHint::Instance) return;
    if (e->freeSVip) SystemHint::Instance->FloatingTopRightText(Text("needLevel6", *e->freeSVip));
    if (e->levelLimit) SystemHint::Instance->FloatingTopRightText(Text("needLevel7", e->openday.value_or(0), *e->levelLimit));
  }
  void FlushChildExtra() override {
    if (auto* icon = dynamic_cast<ImageView*>(NodeNamed("img_icon"))) {
      // Chosen by the row's index and not by its boss: the third row loads cross_boss_3.
      icon->loadTexture(ResPath::GetBoss("cross_boss_" + std::to_string(GetIndex())));
      icon->setScale(kIconScale);
    }
  }
};

}  // namespace

// A single failed condition locks the scene; one without conditions is open.
bool BossView::IsShenXiaoSceneLocked(int scene_id) {
  const AreaEnterCond* e = CondOf(scene_id);
  if (!e) return false;
  const VipFreeData* vip = VipFreeCtrl::Instance ? VipFreeCtrl::Instance->vip_free_data.get() : nullptr;
  // Without VIP data the player's level counts as 0, so a required level of 0 still lets everyone
  // pass while 1 or more locks.
  if (e->freeSVip && *e->freeSVip > (vip ? vip->GetFreeSVipLevel() : 0)) return true;
  // The role level is tested only when the scene also sets an open day. With open day 10 and level
  // 200, day 10 at level 200 is open, while day 9 or level 199 locks. Missing server or role data
  // counts as 0.
  if (e->openday) {
    const int days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
    const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
    if (days < *e->openday || level < e->levelLimit.value_or(0)) return true;
  }
  return false;
}

// Gives one text, not a list: when a scene sets both conditions, the day and level text replaces
// the SVIP text.
std::string BossView::ShenXiaoConditionText(int scene_id) {
  const AreaEnterCond* e = CondOf(scene_id);
  if (!e) return "";
  std::string text;
  // A required SVIP level of 0 is shown as 1, unlike in ShowLockHints, which prints the number as
  // it stands.
  if (e->freeSVip) text = Text("needLevel6", *e->freeSVip == 0 ? 1 : *e->freeSVip);
  if (e->levelLimit) text = Text("needLevel7", e->openday.value_or(0), *e->levelLimit);
  return text;
}

// Made anew for each call. It carries the addresses of this view's own members, so the shared
// group functions work directly on this tab's selection, lists and display; it must not outlive
// the view. The values are matched by position, and several neighbours have the same type, so two
// swapped entries would still compile.
BossView::GroupTab BossView::ShenXiaoTab() {
  return GroupTab{kShenxiaoLayout,
                  "ph_shenxiao_boss_list",
                  "ph_shenxiao_boss_item_1",
                  "ph_shenxiao_boss_item_2",
                  "ph_shenxiao_zhanli",
                  "ph_shenxiao_drop_list",
                  "ph_shenxiao_model",
                  "ShenXiaoBossGroup",
                  BossData::CrossBossType::ShenXiaoBoss,
                  kCrossIconCellLayout,
                  &shenXiaoBossShowIndex,
                  &isShenXiaoFirst,
                  &selectCurShenXiaoBossId,
                  &shenXiaoBossList_,
                  &shenXiaoRewardList_,
                  &shenXiaoCombatNum_,
                  &delay_shenxiao_jump_top_,
                  &shenXiaoBossDisplay_,
                  [] { return std::make_unique<ShenXiaoAccordionItemRender>(); },
                  [] {
                    const BossData* m = Model();
                    // Without a model the answer falls back to 2.
                    return m ? m->GetShenXiaoBossSelMaxItem() : 2;
                  },
                  [this](AccordionCustomItemRender* item) { OnShenXiaoBossListSelect(item); },
                  [](int scene_id) { return ShenXiaoConditionText(scene_id); }};
}

void BossView::InitBossShenXiaoView() {
  // The display comes first: the build's default selection shows its boss in it.
  if (Node* parent = GetWidget(kShenxiaoLayout); parent && !shenXiaoBossDisplay_) {
    // Made only once, so running the init again keeps the display and its model.
    shenXiaoBossDisplay_ = std::make_unique<BossDisplay>(parent);
    shenXiaoBossDisplay_->GetModel()->SetZOrder(1);
    shenXiaoBossDisplay_->GetModel()->SetAnimPosition(kDisplayX, kDisplayY);
  }
  BuildGroupTab(ShenXiaoTab());
  // The map-name label stays hidden and its move does nothing, so it takes no click.
  XUI::AddClickEventListener(TabWidget(kShenxiaoLayout, "img_sl_get_item"), [this] { JumpToShenXiaoShop(); });
  if (Node* item = TabWidget(kShenxiaoLayout, "img_sl_get_item")) item->setVisible(false);
}

void BossView::ReleaseBossShenXiaoView() { ReleaseGroupTab(ShenXiaoTab()); }

void BossView::SetShenXiaoJumpIndex() { JumpGroupTab(ShenXiaoTab()); }

// The jump sets the selection first; the delayed scroll to the top is armed after it.
void BossView::UpdateShenXiaoBossView() {
  SetShenXiaoJumpIndex();
  DelayShenXiaoJumpToTop();
}

void BossView::DelayShenXiaoJumpToTop() { ArmGroupJumpTop(ShenXiaoTab()); }

void BossView::UpdateShenXiaoBossTime() { TickGroupTab(ShenXiaoTab()); }

// The row is identified by the bossId in its data, not by its position in the list. Items without
// data are ignored.
void BossView::OnShenXiaoBossListSelect(AccordionCustomItemRender* item) {
  if (!item || !item->HasData()) return;
  SetShenXiaoBossIndex(static_cast<int>(item->GetData()["bossId"].AsInt()));
}

// Without an id it shows the kept boss again, which redraws the tab without changing the
// selection.
void BossView::SetShenXiaoBossIndex(std::optional<int> boss_id) {
  ShowGroupBoss(ShenXiaoTab(), boss_id.value_or(selectCurShenXiaoBossId));
}

void BossView::SetShenXiaoBossDisplay(int model_id) {
  if (!shenXiaoBossDisplay_) return;
  shenXiaoBossDisplay_->Show(model_id);
  // Centres the model on the placeholder: an origin of (100, 50) with a size of 200 by 300 gives
  // (200, 200). Without the placeholder the model stays where it was.
  if (auto ph = ph_list.find("ph_shenxiao_model"); ph != ph_list.end())
    shenXiaoBossDisplay_->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2,
                                          ph->second.origin.y + ph->second.size.height / 2);
}

void BossView::EnterToShenXiaoScene() { EnterGroupTab(ShenXiaoTab()); }
