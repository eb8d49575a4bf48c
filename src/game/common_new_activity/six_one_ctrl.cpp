// The treasure-hunt count window.
#include "game/common_new_activity/six_one_ctrl.h"

#include "game/common/view_def.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

SixOneTreasureCountView::SixOneTreasureCountView() : XuiBaseView(ViewName::SixOneTreasureCountGet) {
  SetModal(true);
  config_tab = {{kTable, 1, {0}}};
}

SixOneTreasureCountView::~SixOneTreasureCountView() { DeleteMe(); }

// Both values stay until the next call and are read only when the button is pressed, so the last
// caller decides where it leads.
void SixOneTreasureCountView::SetName(std::string_view view_name, int tab_index) {
  lead_view_ = std::string(view_name);
  lead_tab_ = tab_index;
}

void SixOneTreasureCountView::LoadCallBack(int, int) {
  // Searches without inserting: operator[] on the map would add an empty entry for a missing name.
  auto find = [this](const char* name) -> Node* {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  };
  XUI::AddClickEventListener(find("btn_go_consume"), [this] { OnClickGo(); }, true);
  XUI::AddClickEventListener(find("btn_close_window"), [this] { Close(); }, true);
}

void SixOneTreasureCountView::OnClickGo() {
  // Without a window to lead to (nobody said where) the button only closes this one.
  Close();
  if (!lead_view_.empty() && ViewManager::Instance) ViewManager::Instance->Open(lead_view_, lead_tab_);
}

SixOneCtrl::SixOneCtrl() : Singleton(this, "[SixOneCtrl]:Attempt to create singleton twice!") {
  treasure_count_view = std::make_unique<SixOneTreasureCountView>();
}

SixOneCtrl::~SixOneCtrl() {
  // The view's destructor calls DeleteMe as well, so on this path it runs twice: here, and again
  // during the reset.
  if (treasure_count_view) treasure_count_view->DeleteMe();
  treasure_count_view.reset();
}
