/*
 * Draws one row of the party list and routes its tap. CreateChild makes the widgets once with
 * placeholder content, and OnFlush then only swaps texture, text and captain mark, so a row can be
 * flushed again with other data. Both OnFlush and OnClick branch on the kind string that
 * MainuiTask::OnTeamChange writes, so a new kind has to be added in all three places.
 */
#include "game/mainui/mainui_team_item_render.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/team/team_ctrl.h"
#include "platform/scene/label.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr Color3B kNameColor{255, 247, 219};
}  // namespace

void MainuiTeamItemReander::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto bg = XUI::CreateImageViewScale9(0, 0, kRowSize.width, kRowSize.height, ResPath::GetMainui("img_0026"));
  bg->setAnchorPoint({0, 0});
  v->addChild(std::move(bg), 0);
  auto icon = XUI::CreateImageView(22, kRowSize.height / 2, ResPath::GetMainui("team_find"));
  icon_ = v->addChild(std::move(icon), 1);
  auto captain = XUI::CreateImageView(kRowSize.width - 20, kRowSize.height / 2, ResPath::GetMainui("team_captain"));
  captain->setVisible(false);
  captain_ = v->addChild(std::move(captain), 1);
  auto name = XUI::CreateText(46, 0, 120, kRowSize.height, TextHAlign::Left, "", 18, kNameColor);
  name->setAnchorPoint({0, 0});
  name_ = v->addChild(std::move(name), 1);
}

void MainuiTeamItemReander::OnFlush() {
  const TeamRowData* row = GetRow();
  if (!row) return;
  // This default icon serves the "create" and "invite" rows, which set only their text below.
  std::string icon = "team_add", text;
  auto team_text = [](const char* key) { return Language::Instance ? Language::Instance->Text("Team", key) : std::string(); };
  if (row->reander_type == "role") {
    icon = "team_prof_" + std::to_string(row->info.prof);
    text = row->info.name;
  } else if (row->reander_type == "near_team") {
    icon = "team_find";
    text = team_text("NearTeam");
  } else if (row->reander_type == "create") {
    text = team_text("Create");
  } else if (row->reander_type == "invite") {
    text = team_text("Invite");
  }
  if (auto* img = icon_.as<ImageView>()) img->loadTexture(ResPath::GetMainui(icon));
  if (Label* l = name_label()) l->setString(text);
  // The index counts from 1. The mark relies on OnTeamChange putting the leader's row first, as
  // the row data carries no leader flag of its own.
  if (Node* c = captain_.get()) c->setVisible(row->reander_type == "role" && GetIndex() == 1);
}

void MainuiTeamItemReander::OnClick() {
  BaseRender::OnClick();
  const TeamRowData* row = GetRow();
  if (!row) return;
  if (row->reander_type == "create") {
    if (TeamCtrl::Instance) TeamCtrl::Instance->SendCreateTeamReq();
    return;
  }
  // A tap on a member falls through to the general info tab.
  const char* tab = row->reander_type == "invite"      ? "team_near_r"
                    : row->reander_type == "near_team" ? "team_near_t"
                                                       : "team_info";
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Team, TabIndex::Find(tab));
}
