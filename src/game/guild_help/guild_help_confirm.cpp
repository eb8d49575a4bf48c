/*
 * Keeps the popup's text, caption, reward and data as members, and copies the visible ones into
 * the widgets through Apply. The setters may therefore run before the layout is loaded: Apply
 * skips what is not there yet, and ShowIndexCallBack applies the kept values once the popup shows.
 * The reward cell lives from load to release and is built again on the next load.
 */
#include "game/guild_help/guild_help_confirm.h"

#include "config/text/text_tables.h"
#include "game/guild_help/guild_help_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kTextFontSize = 22;
}  // namespace

GuildHelpConfirm::GuildHelpConfirm() : XuiBaseView("") {
  texture_path_list = {"res/xui/f_npc_dialog.png"};
  is_modal = true;
  config_tab.emplace_back(GuildHelpView::kLayoutName, kRow, std::vector<int>{0});
}

GuildHelpConfirm::~GuildHelpConfirm() {
  // The cell is dropped before DeleteMe runs, while the view it was added to is still in place.
  cell_.reset();
  DeleteMe();
}

void GuildHelpConfirm::SetLableString(const std::string& text) {
  if (text.empty()) return;
  label_ = text;
  Apply();
}

void GuildHelpConfirm::SetOkString(const std::string& text) {
  if (text.empty()) return;
  ok_string_ = text;
  Apply();
}

void GuildHelpConfirm::SetReward(const GuildHelpReward& reward) {
  reward_ = reward;
  Apply();
}

void GuildHelpConfirm::LoadCallBack(int, int) {
  if (Node* ok = GetWidget("btn_confirm_ok")) XUI::AddClickEventListener(ok, [this] { OnClickOk(); }, true);
  if (Node* close = GetWidget("btn_confirm_close")) XUI::AddClickEventListener(close, [this] { Close(); }, true);
  Node* panel = GetWidget("layout_help_confirm");
  // The check keeps a repeated load from adding a second cell; ReleaseCallBack empties cell_, so a
  // fresh load passes it.
  if (panel && !cell_) {
    cell_ = std::make_unique<BaseCell>();
    auto ph = ph_list.find("ph_confirm_reward");
    if (ph != ph_list.end()) cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell_->AddTo(panel, 3);
    cell_->Flush();
  }
}

void GuildHelpConfirm::ShowIndexCallBack(int) { Apply(); }

void GuildHelpConfirm::OnFlush(const XuiFlushParam&, int) { Apply(); }

void GuildHelpConfirm::ReleaseCallBack() { cell_.reset(); }

void GuildHelpConfirm::Apply() {
  if (auto* text = dynamic_cast<RichText*>(GetWidget("rich_confirm_text"))) {
    RichTextUtil::ParseRichText(text, label_, kTextFontSize);
    XUI::RichTextSetCenter(text);
  }
  if (auto* ok = dynamic_cast<Button*>(GetWidget("btn_confirm_ok"))) {
    const std::string confirm = Language::Instance ? Language::Instance->TextAt({"Common", "Confirm"}) : std::string();
    ok->setTitleText(ok_string_ == confirm ? std::string() : ok_string_);
  }
  // A reward set before the cell existed reaches it here, on the first redraw after loading.
  if (cell_) cell_->SetData(reward_);
}

void GuildHelpConfirm::OnClickOk() {
  // The function runs before the popup closes. Without one, OK merely closes it.
  if (ok_func_) ok_func_(data_);
  Close();
}
