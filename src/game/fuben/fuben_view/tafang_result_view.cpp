/*
 * Shows the two experience numbers of one record and sends the leave request from its OK button.
 * Loading builds both digit bars, a flush fills them from the kept record, and closing drops the
 * record while releasing drops the bars.
 */
#include "game/fuben/fuben_view/tafang_result_view.h"

#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

TafangResultView::TafangResultView() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {{"fuben_child_view_ui_cfg", 2, {0}}, {"fuben_child_view_ui_cfg", 6, {0}}};
  is_modal = true;
}

TafangResultView::~TafangResultView() { DeleteMe(); }

void TafangResultView::LoadCallBack(int, int) {
  if (Node* ok = GetWidget("layout_btn_ok")) XUI::AddClickEventListener(ok, [this] { OnClickOk(); }, true);
  Node* area = GetWidget("layout_tf_result");
  if (!area) return;
  auto make = [this, area](const char* ph_name, const char* prefix) {
    auto bar = std::make_unique<NumberBar>();
    bar->SetRootPath(ResPath::GetFightRoot(prefix));
    auto ph = ph_list.find(ph_name);
    // TakeView hands the node over to the panel, while the bar object stays with this view and is
    // what OnFlush sets the number on. Without a placeholder the node keeps its default position.
    if (std::unique_ptr<Node> view = bar->TakeView()) {
      if (ph != ph_list.end()) view->setPosition(ph->second.origin);
      area->addChild(std::move(view), 10);
    }
    return bar;
  };
  gained_ = make("ph_get_exp", "g_");
  missed_ = make("ph_lose_exp", "r_");
}

void TafangResultView::OnFlush(const XuiFlushParam& param_t, int) {
  auto it = param_t.find("all");
  if (it != param_t.end())
    if (const TafangResultRecord* r = it->second["view_data"].AsObject<TafangResultRecord>()) record_ = *r;
  // The bars are missing when the panel was not found; without a record they are left untouched.
  if (!record_ || !gained_ || !missed_) return;
  gained_->SetNumber(record_->param_1);
  missed_->SetNumber(record_->param_2);
}

void TafangResultView::OnClickOk() {
  FubenCtrl::OutFubenReq(FubenData::Instance ? FubenData::Instance->GetFubenId() : 0);
  Close();
}

void TafangResultView::ReleaseCallBack() {
  gained_.reset();
  missed_.reset();
}
