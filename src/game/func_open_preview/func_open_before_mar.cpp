#include "game/func_open_preview/func_open_before_mar.h"

#include "game/common/common_func.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "runtime/ui/progress_bar.h"

FuncOpenBeforeMar::FuncOpenBeforeMar() : XuiBaseView(ViewName::FuncOpenBeforeMar) {
  texture_path_list = {"res/xui/preciousbaby.png", "res/xui/f_guide.png"};
  config_tab = {{kLayoutName, 5, {0}}};
  is_modal = false;
  is_any_click_close = true;
  can_penetrate = true;  // the content takes no touch, so a tap on it closes too
  zorder = 1000011;
}

FuncOpenBeforeMar::~FuncOpenBeforeMar() { DeleteMe(); }

void FuncOpenBeforeMar::OpenCallBack() {
  PlayOpenCloseSound();
  if (GuideCtrl::Instance) GuideCtrl::Instance->StopAllGuajiOperate();
}

void FuncOpenBeforeMar::LoadCallBack(int, int) {
  auto it = node_t_list.find("img9_barbg");
  auto* bar_view = it != node_t_list.end() ? dynamic_cast<LoadingBar*>(it->second.get()) : nullptr;
  if (bar_view) {
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar_view);
    bar_->SetUpdateCallback([this](float current) { OnBarUpdate(current); });
    // Setting the bar back to 0 % completes at once too: only a full bar closes.
    bar_->SetCompleteCallback([this] {
      if (bar_ && bar_->GetCurPercent() >= 100) Close();
    });
    auto layout = node_t_list.find("layout_before_active_mar");
    glow_ = NodeRef(CommonFunc::CreateProgClippingEffectByEffectId(
        EFFECT_TYPE_NUM::ACTIVEMAR, layout != node_t_list.end() ? layout->second.get() : nullptr, bar_view));
  }
  Flush();
}

void FuncOpenBeforeMar::OnFlush(const XuiFlushParam& param, int) {
  if (!bar_ || !param.count("all")) return;
  bar_->SetPercent(0);
  if (Node* glow = glow_.get()) glow->setVisible(false);
  bar_->SetTotalTime(kBarTime);
  bar_->SetPercent(100, true);
}

// The glow rides the bar's edge (a 440 px bar around the effect's origin) and shows only while
// the bar is on its way: not at 0 %, not once full.
void FuncOpenBeforeMar::OnBarUpdate(float current) {
  Node* glow = glow_.get();
  if (!glow) return;
  glow->setPosition(4.4f * current - 220, 0);
  glow->setVisible(current > 0 && current < 100);
}

void FuncOpenBeforeMar::CloseCallBack() {
  PlayOpenCloseSound();
  MarsCtrl::SendMarsSatte();
  MarsCtrl::SendMarsOperate(1);
  if (GuideCtrl::Instance) GuideCtrl::Instance->ResumeAllGuajiOperate();
}

void FuncOpenBeforeMar::ReleaseCallBack() {
  bar_.reset();
  glow_ = NodeRef();
}
