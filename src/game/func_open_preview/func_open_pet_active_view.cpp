/*
 * Shows the first companion's figure and closes after a tap or when the timer runs out.
 * LoadCallBack builds the figure and the close areas, and OpenCallBack starts the timer. Taps and
 * timer both end in Close, so the server messages and the resume of automatic play sit in
 * CloseCallBack alone.
 */
#include "game/func_open_preview/func_open_pet_active_view.h"

#include "config/core/config_global.h"
#include "game/common/res_path_anim.h"
#include "game/guide/guide_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/xui.h"

namespace {
// Adapts a ResPath function to the two-value form RoleDisplay takes, fixing the last two arguments
// at 0 and false.
ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}
}  // namespace

FuncOpenPetActiveView::FuncOpenPetActiveView() {
  texture_path_list = {"res/xui/guide.png", "res/xui/f_mars.png"};
  config_tab = {{"mars_ui_cfg", 11, {0}}};
  is_modal = true;
  is_any_click_close = true;
  isAllwaysShowUI = true;
}

FuncOpenPetActiveView::~FuncOpenPetActiveView() {
  CancelClose();
  DeleteMe();
}

// The timer's callback captures this, so it must be cancelled before the window dies. Clearing the
// handle keeps a later call from cancelling by a stale one.
void FuncOpenPetActiveView::CancelClose() {
  GlobalTimerQuest::CancelQuest(close_timer_);
  close_timer_ = 0;
}

void FuncOpenPetActiveView::LoadCallBack(int, int) {
  Node* panel = node_t_list.count("layout_zhanShen_show_view") ? node_t_list["layout_zhanShen_show_view"].get() : nullptr;
  if (panel) {
    auto ph = ph_list.find("ph_mar_pos");
    const Rect at = ph != ph_list.end() ? ph->second : Rect(300, 150, 0, 0);
    role_display_ = std::make_unique<RoleDisplay>(panel, Sheet(&ResPath::GetRoleAnimPath), Sheet(&ResPath::GetWuqiAnimPath),
                                                  Sheet(&ResPath::GetChibangAnimPath));
    role_display_->SetPosition(at.origin.x, at.origin.y);
    auto it = Config.ActiveMarAppearance.find(1);
    if (it != Config.ActiveMarAppearance.end()) {
      const config_other::MarAppearance& look = it->second;
      role_display_->SetScale(static_cast<float>(look.scale));
      // The title has no layer of its own in the figure; the body, weapon and wings show it.
      role_display_->SetRoleVo(look.modelid, look.weaponid, look.swingid);
    }
    // Runs even when no appearance is configured; scale and models are then left unset.
    role_display_->Show("stand", 4);
  }
  for (const char* name : {"layout_any_close1", "layout_any_close2", "layout_any_close3", "btn_mar_qd"}) {
    auto it = node_t_list.find(name);
    if (it != node_t_list.end() && it->second.get()) XUI::AddClickEventListener(it->second.get(), [this] {
      CancelClose();
      Close();
    });
  }
}

void FuncOpenPetActiveView::OpenCallBack() {
  // Drops a timer left from an earlier opening, which would otherwise close this one too early.
  CancelClose();
  close_timer_ = GlobalTimerQuest::AddDelayTimer([this] {
    // The quest has fired, so its handle is cleared before Close leads to CancelClose.
    close_timer_ = 0;
    Close();
  }, kAutoClose);
}

void FuncOpenPetActiveView::CloseCallBack() {
  CancelClose();
  PlayOpenCloseSound();
  MarsCtrl::SendMarsSatte();
  MarsCtrl::SendMarsOperate(1);
  if (GuideCtrl::Instance) GuideCtrl::Instance->ResumeAllGuajiOperate();
}

void FuncOpenPetActiveView::ReleaseCallBack() {
  CancelClose();
  role_display_.reset();
}
