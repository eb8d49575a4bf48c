#include "game/guild/guild_activity_result_view.h"

#include <algorithm>

#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

GuildActivityResultView::GuildActivityResultView() : XuiBaseView(ViewName::GuildActivityResultView) {
  texture_path_list = {"res/xui/guild.png"};
  SetModal(true);
  config_tab = {{"guild_ui_cfg", 27, {0}}};
}

GuildActivityResultView::~GuildActivityResultView() { DeleteMe(); }

void GuildActivityResultView::LoadCallBack(int, int) {
  if (Node* b = GetWidget("btn_goto")) XUI::AddClickEventListener(b, [this] { Close(); }, true);
  const SCGuildBossChallengeInfo empty;
  const SCGuildBossChallengeInfo& r = GuildData::Instance ? GuildData::Instance->GetGuildBossChallengeInfo() : empty;
  SetLabel(GetWidget("lbl_act_result_rank"), r.rank == 0 ? GuildText("GuildNoRank") : std::to_string(r.rank));
  SetLabel(GetWidget("lbl_act_result_damage"), std::to_string(r.damge));
  Node* panel = GetWidget("layout_guild_activity_result");
  auto ph = ph_list.find("ph_act_result_items");
  if (!panel || ph == ph_list.end()) return;
  std::vector<ViewValue> cells;
  for (const GuildAwardItem& a : r.award_list)
    cells.push_back(ViewValue::Map({{"type", ViewValue(static_cast<int64_t>(a.type))},
                                    {"id", ViewValue(static_cast<int64_t>(a.id))},
                                    {"count", ViewValue(a.count)},
                                    {"bind", ViewValue(static_cast<int64_t>(a.bind))}}));
  // The row of cells is as wide as its cells (at most the place) and centred on it.
  const Rect at = ph->second;
  const float width = std::min(at.size.width, BaseCell::kSize * static_cast<float>(cells.size()));
  award_list_ = ListView::Create(at.origin.x + (at.size.width - width) / 2, at.origin.y, width, at.size.height,
                                 ScrollDirection::Horizontal, [] { return std::make_unique<CommonCell>(); });
  award_list_->AddTo(panel, 5);
  award_list_->SetDataList(std::move(cells));
}

void GuildActivityResultView::ReleaseCallBack() { award_list_.reset(); }
