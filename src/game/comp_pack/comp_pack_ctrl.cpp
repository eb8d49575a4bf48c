/*
 * Keeps the state of the pack download popup: progress events store the sizes and refresh the bar,
 * text and button image. A tap toggles pausing until the pack is down; after that it asks the
 * server for the award, unless that was already taken. A successful reply records the award and
 * closes the popup.
 */
#include "game/comp_pack/comp_pack_ctrl.h"

#include <cstdio>

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/comp_pack/comp_pack_manager.h"
#include "runtime/event_types.h"
#include "runtime/view/view_manager.h"

void CompPackView::LoadCallBack() {
  percent_visible_ = false;
  widgets_built_ = true;
  ShowProgress();
  button_image_ = ResPath::GetFButtonImg("img_start_download");
  RefreshButton();
  // A pack already down may have no sizes to show, and ShowProgress then leaves the bar alone.
  if (CompPackmanager::Instance()->IsDownCompPack()) bar_percent_ = 100;
}

void CompPackView::RefreshButton() {
  bool down = CompPackmanager::Instance()->IsDownCompPack();
  loading_visible_ = !down;
  loading_finish_visible_ = down;
  if (down) button_image_ = ResPath::GetFButtonImg("lqjl_002");
}

// 1 of 3 gives "33.33%"; a total of 0 gives "0.00%" instead of dividing by zero.
std::string CompPackView::PercentText(int64_t done, int64_t total) {
  double p = total == 0 ? 0 : static_cast<double>(done) / static_cast<double>(total) * 100;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%0.2f%%", p);
  return buf;
}

void CompPackView::UpdateDownLoadProg(int64_t done, int64_t total) {
  nDownSize = done;
  nTotalSize = total;
  // The sizes are kept anyway, and LoadCallBack shows them once the widgets exist.
  if (!widgets_built_) return;
  ShowProgress();
}

void CompPackView::ShowProgress() {
  if (nDownSize > 0) percent_visible_ = true;
  if (nDownSize == 0 && nTotalSize == 0) return;  // no progress yet: an empty bar
  percent_text_ = PercentText(nDownSize, nTotalSize);
  bar_percent_ = nTotalSize == 0 ? 0 : static_cast<double>(nDownSize) / static_cast<double>(nTotalSize) * 100;
  bool paused = CompPackmanager::Instance()->GetIsNeedPauseDown();
  button_image_ = ResPath::GetFButtonImg(paused ? "img_start_download" : "img_pause_download");
  // Comes last so that, if the manager confirms the pack is down, the finished image replaces the
  // one set above.
  if (nDownSize >= nTotalSize) RefreshButton();
}

bool CompPackView::OnClickAward() {
  CompPackmanager* m = CompPackmanager::Instance();
  if (!m->IsDownCompPack()) {
    m->SetIsNeedPauseDown(!m->GetIsNeedPauseDown());
    return false;
  }
  // Missing data counts as not taken; true tells the controller to send.
  return !(CompPackData::Instance && CompPackData::Instance->IsGetAward());
}

CompPackCtrl::CompPackCtrl()
    : Singleton(this, "[CompPackCtrl] Attemp to create a singleton twice !"),
      data_(std::make_unique<CompPackData>()),
      view_(std::make_unique<CompPackView>()) {
  RegisterProtocol(&CompPackCtrl::OnCompPackGetAwardRet);
  RegisterProtocol<CSCompPackGetAward>();
  CompPackView* view = view_.get();
  Bind(OtherEventType::COMP_PACK_DOWN_PROG, [view](int64_t done, int64_t total) { view->UpdateDownLoadProg(done, total); });
}

CompPackCtrl::~CompPackCtrl() = default;

void CompPackCtrl::OnClickAward() {
  if (!view_->OnClickAward()) return;
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSCompPackGetAward>().EncodeAndSend();
}

void CompPackCtrl::OnCompPackGetAwardRet(const SCCompPackGetAwardRet& msg) {
  // Any other status leaves the award unrecorded, so a later tap can ask again.
  if (msg.RetStat != 1) return;
  data_->SaveGetAward();
  if (hud_flush_) hud_flush_();
  view_->Close();
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CompPack);
}
