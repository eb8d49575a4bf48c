// The guild window's add-member tab: a name search for players who may be invited and the found
// players, white and grey by row, each with its add button that invites the player by name. The
// server judges the search and the invitation; names are player text drawn as plain labels.
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {

void SetText(const BaseRender& r, const char* name, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(Part(r, name))) l->setString(text);
}

class GuildSearchMemberRender : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    if (Node* btn = Part(*this, "btn_add_found"))
      XUI::AddClickEventListener(btn, [this] {
        if (const auto* p = GetData().AsObject<GuildSearchMemberItem>()) GuildCtrl::InviteJoinGuildReq(p->role_name);
      }, true);
  }
  void OnFlush() override {
    const C3b bg = GetIndex() % 2 == 0 ? COLOR3B.WHITE : COLOR3B.GRAY;
    if (Node* back = Part(*this, "img_found_bg")) back->setColor(Color3B{bg.r, bg.g, bg.b});
    const auto* p = GetData().AsObject<GuildSearchMemberItem>();
    if (Node* btn = Part(*this, "btn_add_found")) btn->setVisible(p != nullptr);
    SetText(*this, "lbl_found_name", p ? p->role_name : std::string());
    SetText(*this, "lbl_found_level", p ? std::to_string(p->level) : std::string());
    SetText(*this, "lbl_found_prof",
            p && Language::Instance ? Language::Instance->TextAt({"Common", "ProfName", p->prof}) : std::string());
  }
};

}  // namespace

void GuildView::InitAddMemberView() {
  Node* panel = GetWidget("layout_guild_add_member");
  if (!panel || add_member_list_) return;
  LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
  auto ph = ph_list.find("ph_add_member_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 60, 760, 380);
  add_member_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                      [] { return std::make_unique<GuildSearchMemberRender>(); },
                                      table ? table->Get(kAddMemberItemRow) : nullptr);
  add_member_list_->SetItemsInterval(2);
  add_member_list_->AddTo(panel, 5);
  // The box's size 22 comes with its layout; the placeholder and the white text are set here.
  if (auto* edit = dynamic_cast<EditBox*>(GetWidget("edit_search_member"))) {
    edit->setPlaceHolder(Language::Instance ? Language::Instance->TextAt({"Society", "EditBoxDefContent"}) : "");
    edit->setFontColor(Color4B{255, 255, 255, 255});
  }
  if (Node* btn = GetWidget("btn_search_member")) XUI::AddClickEventListener(btn, [this] { OnClickSearchMember(); }, true);
}

void GuildView::OnFlushAddMemberView(const XuiFlushParam&) {
  if (!add_member_list_ || !GuildData::Instance) return;
  std::vector<ViewValue> rows;
  for (const GuildSearchMemberItem& p : GuildData::Instance->GetSearchMemberList()) rows.push_back(ViewValue::Object(p));
  add_member_list_->SetDataList(std::move(rows));
}

void GuildView::OnClickSearchMember() {
  auto* edit = dynamic_cast<EditBox*>(GetWidget("edit_search_member"));
  if (!edit || edit->getText().empty()) return;
  GuildCtrl::SearchGuildQualifiedPlayer(edit->getText());
}

void GuildView::DeleteAddMemberView() { add_member_list_.reset(); }
