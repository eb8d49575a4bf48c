/*
 * Keeps the help window's state and refreshes it from the data store. Tab choices and server-time
 * messages both end in HelpView::OnFlush, which rereads the topic's entries and the opening time
 * from HelpData. A message must therefore be stored before the state is refreshed.
 */
#include "game/help/help_ctrl.h"

#include "base/log.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/time/time_ctrl.h"
#include "runtime/view/view_manager.h"

void HelpView::Open(int tab) {
  open_ = true;
  tab_names_ = data_.GetHelpNameList();
  ShowIndexCallBack(tab);
}

void HelpView::ShowIndexCallBack(int tab) {
  tab_ = tab;
  OnFlush();
}

std::string HelpView::top_image() const { return ResPath::GetBigPainting("help_bg_" + std::to_string(tab_)); }

// A gm_level of 0 both hides the opening time and empties its text, so no earlier time stays
// behind in the state.
void HelpView::OnFlush() {
  list_ = data_.GetHelpListByType(tab_);
  const OpenServerInfo& info = data_.GetOpenServerInfo();
  open_time_visible_ = info.gm_level > 0;
  open_time_text_ = open_time_visible_ ? OpenTimeText(info.open_server_time) : std::string();
}

std::string HelpView::OpenTimeText(int64_t unix_seconds) {
  return TimeCtrl::FormatServerTime(static_cast<double>(unix_seconds), "%Y-%m-%d %X");
}

HelpCtrl::HelpCtrl() : Singleton(this, "[HelpCtrl] attempt to create singleton twice!") {
  // The view keeps a reference to the data, so the data is built first.
  data_ = std::make_unique<HelpData>();
  view_ = std::make_unique<HelpView>(*data_);
  RegisterProtocol(&HelpCtrl::OnServerTime);
}

HelpCtrl::~HelpCtrl() = default;

void HelpCtrl::OnServerTime(const SCServerTime& msg) {
  OpenServerInfo info;
  info.open_server_time = msg.open_server_time;
  info.logic_short_time = std::to_string(msg.logic_short_time);
  info.gm_level = msg.gm_level;
  data_->SetOpenServerInfo(info);
  // A closed state is skipped without loss, since Open runs the same refresh.
  if (view_->IsOpen()) view_->OnFlush();
  // The drawn window follows on the next frame.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Help);
}

void HelpCtrl::OnClickGo(const HelperEntryCfg& entry) {
  HelperAction a = ReadHelperAction(entry);
  if (a.kind == HelperAction::Kind::OpenView) {
    OpenViewByCfg(entry.open_view);
  } else if (a.kind == HelperAction::Kind::FlyTo) {
    // Calling an empty std::function throws, so a teleport that was never installed is logged
    // instead.
    if (quick_transport_) quick_transport_(a.fly_id);
    else ErrorLog("[HelpCtrl] no quick teleport for ", a.fly_id);
  }
}
