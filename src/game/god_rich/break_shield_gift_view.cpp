/*
 * Shows one stage of the gift at a time and redraws the whole window for it. LoadCallBack builds
 * the tab strip, the models and the grid once, and Draw fills them from the model that the
 * controller owns. A tab click reaches Draw through ShowStage; an opened index or a flush from the
 * controller reaches it through the "all" key. These paths share cur_stage_, which also decides
 * what OnClickBuy buys. A purchase changes nothing here by itself: the button follows the bought
 * word the next time Draw reads it.
 */
#include "game/god_rich/break_shield_gift_view.h"

#include <set>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/config_global.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/reward_cell.h"
#include "game/common/view_def.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "game/god_rich/god_rich_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/tabbar.h"

namespace {

constexpr float kStageTabSpace = 10;
constexpr int kShieldModelZ = 5;
constexpr int kShieldGridZ = 4;

// Null while no controller exists, so callers check the result before using it. The model belongs
// to the controller and is not to be kept or freed here.
BreakShieldGiftData* ShieldModel() {
  return GodRichCtrl::Instance ? GodRichCtrl::Instance->break_shield_data.get() : nullptr;
}

// The bottom centre of a placeholder, where a figure stands: Rect(330, 110, 180, 260) gives (420,
// 110).
Vec2 PhFoot(const Rect& r) { return Vec2(r.origin.x + r.size.width / 2, r.origin.y); }

}  // namespace

BreakShieldGiftView::BreakShieldGiftView() : XuiBaseView(ViewName::BreakShieldGift) {
  texture_path_list = {"res/xui/heaven_good_gift.png", "res/xui/charge.png"};
  config_tab = {{GodRichView::kLayout, kLayoutIndex, {0}}};
  is_modal = true;
  is_any_click_close = true;
  def_index = 1;
}

// DeleteMe is called while this class's overrides can still be reached; from the base destructor a
// virtual call would no longer arrive here. The controller calls it too before it drops the
// window.
BreakShieldGiftView::~BreakShieldGiftView() { DeleteMe(); }

// Each part is built only while its pointer is null, so a repeated load keeps the existing
// widgets. Without the layout root or the model nothing is built, and Draw then returns early.
void BreakShieldGiftView::LoadCallBack(int, int) {
  Node* root = GetWidget("layout_break_shield");
  BreakShieldGiftData* m = ShieldModel();
  if (!root || !m) return;
  if (!tabbar_) {
    const Rect at = GodRichPh(ph_list, "ph_stage_tabbar", Rect(20, 380, 120, 60));
    std::vector<std::string> bgs, names;
    // Tabs are added from stage 1 upwards, so a tab's index is the stage number that ShowStage
    // receives.
    for (int stage = 1; stage <= m->GetStageLong(); ++stage) {
      bgs.push_back(ResPath::GetHeavenGoodGift("tab_" + std::to_string(stage)));
      names.push_back("第" + std::to_string(stage) + "阶");
    }
    tabbar_ = std::make_unique<Tabbar>();
    tabbar_->SetSpaceInterval(kStageTabSpace);
    tabbar_->CreateWithPathList(root, at.origin.x, at.origin.y, [this](int stage) { ShowStage(stage); }, bgs, true, {}, names);
    // The grid and the models do not exist yet on a first load. A ShowStage call arriving now only
    // stores the stage, because Draw returns until they are made.
    tabbar_->ChangeToIndex(1);
    tabbar = tabbar_.get();
  }
  if (!right_model_) {
    right_model_ = std::make_unique<ModelAnimate>(GodRichPath(&ResPath::GetChibangAnimPath), root);
    right_model_->SetZOrder(kShieldModelZ);
    left_model_ = std::make_unique<ModelAnimate>(GodRichPath(&ResPath::GetWuqiBigAnimPath), root);
    left_model_->SetZOrder(kShieldModelZ);
    // The showcase sheets of the body, weapon and wings, as the two models beside it.
    role_display_ = std::make_unique<RoleDisplay>(root, GodRichPath(&ResPath::GetRoleBigAnimPath),
                                                  GodRichPath(&ResPath::GetWuqiBigAnimPath),
                                                  GodRichPath(&ResPath::GetChibangBigAnimPath));
    // At 100 the display is drawn above the two models at 5 and the grid at 4.
    if (Node* v = role_display_->GetView()) v->setLocalZOrder(kDisplayZ);
    const Vec2 at = PhFoot(GodRichPh(ph_list, "ph_right_model", Rect(330, 110, 180, 260)));
    role_display_->SetPosition(at.x, at.y);
    role_display_->SetScale(1);
    role_display_->SetVisible(false);
  }
  if (!grid_) {
    grid_ = MakeGiftAwardGrid(root, GodRichPh(ph_list, "ph_grid", Rect(540, 170, 270, 180)), kShieldGridZ);
  }
  XUI::AddClickEventListener(GetWidget("btn_break_shield_buy"), [this] { OnClickBuy(); }, true);
}

void BreakShieldGiftView::OpenCallBack() {
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetView())
    if (MainuiTask* task = MainuiCtrl::Instance->GetView()->GetTask()) task->SetFirstOpenEffect("pdlb_icon");
}

// Uses the same "all" key that the controller sends after a server message, so opening and
// updating run the same Draw.
void BreakShieldGiftView::ShowIndexCallBack(int index) { Flush(index, "all"); }

void BreakShieldGiftView::OnFlush(const XuiFlushParam& param_t, int) {
  if (param_t.count("all")) Draw();
}

void BreakShieldGiftView::ShowStage(int stage) {
  cur_stage_ = stage;
  Draw();
}

void BreakShieldGiftView::Draw() {
  BreakShieldGiftData* m = ShieldModel();
  if (!m || !grid_ || !right_model_) return;
  const int s = cur_stage_;
  const bool priced = m->GetBreakShieldRmb(s).has_value();
  // Static, so each unpriced stage is logged once per run of the program and not on every redraw.
  static std::set<int> unpriced_logged;
  if (!priced && unpriced_logged.insert(s).second)
    ErrorLog("[BreakShieldGiftView] stage ", s, " has no price: its buy stays off");
  if (Node* buy = GetWidget("btn_break_shield_buy")) {
    buy->setVisible(true);
    // A bought or unpriced stage keeps its button visible but disabled.
    XUI::SetButtonEnabled(buy, m->GetCurChargeState(s) && priced);
    if (auto* b = dynamic_cast<Button*>(buy)) {
      const std::string pic = ResPath::GetCharge("break_shieldbtn" + std::to_string(s));
      // One picture serves the normal, pressed and disabled states.
      b->loadTextures(pic, pic, pic);
    }
  }
  if (auto* desc = dynamic_cast<ImageView*>(GetWidget("img_break_shield_desc")))
    desc->loadTexture(ResPath::GetCharge("break_shield_" + std::to_string(s)));

  ShowGiftAwards(*grid_, m->GetBreakShieldAwardCfg(s));

  ShowFashion(*left_model_, m->getLeftFashionId(s));
  const std::vector<int32_t> right = m->getRightFashionId(s);
  // On this stage the first right id is the role model, and any further ids are unused. With an
  // empty list both the right model and the display stay hidden.
  if (s == kBodyStage) {
    right_model_->SetVisible(false);
    role_display_->SetVisible(!right.empty());
    if (!right.empty()) {
      role_display_->SetRoleModel(right.front());
      role_display_->Show("stand", 4);
    }
  } else {
    role_display_->SetVisible(false);
    ShowFashion(*right_model_, right);
  }
  const Vec2 left_at = PhFoot(GodRichPh(ph_list, "ph_left_model", Rect(150, 110, 180, 260)));
  const Vec2 right_at = PhFoot(GodRichPh(ph_list, "ph_right_model", Rect(330, 110, 180, 260)));
  // A configured row overrides both positions and scales. Without one the models stand at the foot
  // of their layout placeholders at scale 1.
  auto pos = Config.BreakShieldPos.find(s);
  const config_other::PairPlacement* p = pos != Config.BreakShieldPos.end() ? &pos->second : nullptr;
  left_model_->SetAnimPosition(p ? static_cast<float>(p->left.x) : left_at.x, p ? static_cast<float>(p->left.y) : left_at.y);
  left_model_->SetScale(p ? static_cast<float>(p->left_scale) : 1.0f);
  // The body stage skips this: its right model is hidden, and the display keeps the position set
  // at load.
  if (s != kBodyStage) {
    right_model_->SetAnimPosition(p ? static_cast<float>(p->right.x) : right_at.x, p ? static_cast<float>(p->right.y) : right_at.y);
    right_model_->SetScale(p ? static_cast<float>(p->right_scale) : 1.0f);
  }
}

void BreakShieldGiftView::OnClickBuy() {
  BreakShieldGiftData* m = ShieldModel();
  // Checked again at the click, since the stage may have been bought after the button was last
  // drawn.
  if (!m || !m->GetCurChargeState(cur_stage_)) return;
  const std::optional<int64_t> yuan = m->GetBreakShieldRmb(cur_stage_);
  if (!yuan) {
    ErrorLog("[BreakShieldGiftView] stage ", cur_stage_, " has no price: not for sale");
    return;
  }
  RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, *yuan);
}

void BreakShieldGiftView::ReleaseCallBack() {
  right_model_.reset();
  left_model_.reset();
  role_display_.reset();
  grid_.reset();
  // The base class's raw pointer is cleared before the strip it points to is destroyed.
  tabbar = nullptr;
  tabbar_.reset();
  // Matches the tab that LoadCallBack selects, so the strip and the drawn stage agree on the next
  // opening.
  cur_stage_ = 1;
}
