/*
 * Shows two records side by side, each as a portrait, a name and a reward cell, on a row of the
 * layout that the help view also uses. Records and widgets may come in either order: the records
 * are stored first, and a redraw fills whichever widgets exist at that moment. Portraits and cells
 * are made on load and dropped on release, while the records stay and are drawn again when the
 * window is next shown.
 */
#include "game/guild_help/guild_thank_view.h"

#include <string>

#include "game/guild_help/guild_help_ctrl.h"
#include "game/guild_help/guild_help_data.h"
#include "game/guild_help/guild_help_view.h"
#include "platform/scene/label.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/role_head_cell.h"
#include "runtime/ui/xui.h"

GuildThankView::GuildThankView() : XuiBaseView("") {
  texture_path_list = {"res/xui/common_new_activity.png", "res/xui/common.png", "res/xui/guild_help.png"};
  is_modal = true;
  config_tab.emplace_back(GuildHelpView::kLayoutName, kRow, std::vector<int>{0});
}

GuildThankView::~GuildThankView() {
  for (auto& c : cells_) c.reset();
  for (auto& h : heads_) h.reset();
  DeleteMe();
}

void GuildThankView::SetData(std::vector<Record> records) {
  records_ = std::move(records);
  Redraw();
}

void GuildThankView::LoadCallBack(int, int) {
  if (Node* ok = GetWidget("btn_thank_ok")) XUI::AddClickEventListener(ok, [this] { OnClickOk(); }, true);
  Node* panel = GetWidget("layout_guild_thank");
  if (!panel) return;
  for (size_t i = 0; i < heads_.size(); ++i) {
    // Widget names count from 1 and the arrays from 0, so i = 0 takes ph_thank_head_1 and
    // ph_thank_cell_1.
    const std::string n = std::to_string(i + 1);
    // A filled slot is kept, so a repeated load adds no second portrait to the panel.
    if (!heads_[i]) {
      heads_[i] = std::make_unique<RoleHeadCell>();
      heads_[i]->AddTo(panel, 3);
      if (auto ph = ph_list.find("ph_thank_head_" + n); ph != ph_list.end())
        heads_[i]->SetPosition(ph->second.origin.x, ph->second.origin.y);
    }
    if (!cells_[i]) {
      cells_[i] = std::make_unique<BaseCell>();
      if (auto ph = ph_list.find("ph_thank_cell_" + n); ph != ph_list.end())
        cells_[i]->SetPosition(ph->second.origin.x, ph->second.origin.y);
      cells_[i]->AddTo(panel, 3);
      cells_[i]->Flush();
    }
  }
}

void GuildThankView::ShowIndexCallBack(int) { Redraw(); }

void GuildThankView::OnFlush(const XuiFlushParam&, int) { Redraw(); }

void GuildThankView::ReleaseCallBack() {
  for (auto& c : cells_) c.reset();
  for (auto& h : heads_) h.reset();
}

// The portraits are the default head: the message carries no profession or sex.
void GuildThankView::Redraw() {
  const int item = GuildHelpData::GetDefReward().id;
  for (size_t i = 0; i < heads_.size(); ++i) {
    // A side without a record gets an empty one: with a single record, i = 1 is drawn with an
    // empty name and a count of 0, replacing what an earlier message left there.
    const Record r = i < records_.size() ? records_[i] : Record{};
    if (heads_[i]) heads_[i]->SetRoleInfo(1, r.name, 1, false, 0, 0);
    if (cells_[i]) cells_[i]->SetData(GuildHelpReward{item, r.count});
    if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_thank_name_" + std::to_string(i + 1)))) name->setString(r.name);
  }
}

void GuildThankView::OnClickOk() {
  Close();
  GuildHelpCtrl::CSGuildReq(3, 0);
}
