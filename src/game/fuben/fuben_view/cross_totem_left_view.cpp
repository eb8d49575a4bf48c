/*
 * Draws a server or a personal score ranking into one list, with the player's own rank and the
 * time left. The same Draw runs on load, tab change, flush and once a second, so the countdown and
 * the rows are refreshed together from the pushed data. tab_index_ selects both the ranking and
 * the text entries: 1 is the server ranking, any other value the personal one. The quest that
 * drives the countdown is stopped in ReleaseCallBack before the list goes.
 */
#include "game/fuben/fuben_view/cross_totem_left_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/time/time_util.h"
#include "runtime/ui/tabbar.h"

namespace {

// A row of either ranking: a personal row has a name, a server row none.
struct TotemRankRow {
  int32_t serverId = 0;
  // An empty name is what marks a server row for the renderer, so a personal row needs a name to
  // be drawn as one.
  std::string name;
  int64_t score = 0;
};

class CrossTotemLeftRankItemRender : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    const Size s = GetContentSize();
    BossLeft::AddRankPlace(*this, 0, 40, s.height);
    BossLeft::AddRowLabel(*this, "text_name", 40, 0, 120, s.height, -1);
    // The value starts where the name ends and stops 4 short of the edge: a row 300 wide gives a
    // width of 136, from 160 to 296.
    BossLeft::AddRowLabel(*this, "text_value", 160, 0, s.width - 164, s.height, 1);
  }
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const TotemRankRow* r = data_.AsObject<TotemRankRow>();
    if (!r) return;
    BossLeft::DrawRankPlace(*this, GetIndex());
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_name"),
                       r->name.empty() ? "s" + std::to_string(r->serverId) : "S." + std::to_string(r->serverId) + " " + r->name);
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_value"), std::to_string(r->score));
  }
};

const CrossExpeditionData* CrossTotemLeftData() {
  return CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->data.get() : nullptr;
}

}  // namespace

CrossTotemLeftView::CrossTotemLeftView() : XuiBaseView(ViewName::CrossTotemLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 22, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CrossTotemLeftView::~CrossTotemLeftView() { DeleteMe(); }

void CrossTotemLeftView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times != 1) return;
  tab_index_ = 1;
  list_ = BossLeft::MakeList(*this, "layout_cross_totem_left_view", "ph_player_list", "ph_player_list_cell",
                             [] { return std::make_unique<CrossTotemLeftRankItemRender>(); });
  tabbar_ = BossLeft::MakeImageTabs(*this, "layout_cross_totem_left", "ph_tabbar", BossLeft::List("Fuben", "TMTabbarGroup"),
                                    ResPath::GetTabbarBtn("kftm_boss_tab_0"), ResPath::GetTabbarBtn("kftm_boss_tab_01"),
                                    [this](int tab) { SelectTab(tab); });
  if (tabbar_) tabbar_->ChangeToIndex(tab_index_);
  // The whole Draw is repeated, since the remaining time is worked out there and not stored.
  tick_ = GlobalTimerQuest::AddRunQuest([this] { Draw(); }, 1);
  SetAdaptation();
  Draw();
}

// The index has to be stored before Draw, which picks ranking, captions and formats by it; the bar
// is moved only when it shows another tab.
void CrossTotemLeftView::SelectTab(int tab) {
  tab_index_ = tab;
  if (tabbar_ && tabbar_->GetCurSelectIndex() != tab) tabbar_->ChangeToIndex(tab);
  Draw();
}

void CrossTotemLeftView::Draw() {
  // Both captions are set before the data check, so they follow the tab even while no ranking has
  // arrived.
  BossLeft::SetLabel(GetWidget("text_2"), BossLeft::TextEntry("Fuben", "CrossTotemTitle", tab_index_, 1));
  BossLeft::SetLabel(GetWidget("text_3"), BossLeft::TextEntry("Fuben", "CrossTotemTitle", tab_index_, 2));
  const CrossExpeditionData* data = CrossTotemLeftData();
  if (!list_ || !data || !data->crossTotemInfo.hasRankInfo) return;
  const CrossTotemRecord& info = data->crossTotemInfo;
  std::vector<ViewValue> rows;
  int64_t rank = 0;
  if (tab_index_ == 1) {
    for (const MsgTotemServerRow& r : info.serverRankInfo.rankList) rows.push_back(ViewValue::Object(TotemRankRow{r.serverId, "", r.score}));
    rank = info.serverRankInfo.rank;
  } else {
    for (const MsgTotemPersonalRow& r : info.personalRankInfo.rankList)
      rows.push_back(ViewValue::Object(TotemRankRow{r.serverId, r.name, r.score}));
    rank = info.personalRankInfo.rank;
  }
  // Before the end time arrives (0) or once it has passed, nothing is left.
  const int64_t remaining =
      std::max<int64_t>(0, static_cast<int64_t>(static_cast<double>(data->GetCrossTotemEndStamp()) - BossLeft::ServerMini()));
  // A rank of 0 or less is not printed as a number; a fixed text takes its place.
  const std::string rank_text = rank > 0 ? std::to_string(rank) : BossLeft::Text("RankingList", "MyRanking");
  BossLeft::SetRich(GetWidget("rich_rank"), BossLeft::FormatEntry("Fuben", "textGroup2", tab_index_, 1, rank_text));
  // The fraction of a second is dropped and the result floored at 0: an end time of 5000 at server
  // time 4900.5 gives 99, at 5100 it gives 0.
  BossLeft::SetRich(GetWidget("rich_hurt"),
                    BossLeft::FormatEntry("Fuben", "textGroup2", tab_index_, 2, TimeUtil::FormatSecond(remaining, 3)));
  list_->SetDataList(std::move(rows));
}

void CrossTotemLeftView::SetAdaptation() { LeftViewNotch::Apply(GetRootNode(), real_x_); }

void CrossTotemLeftView::ReleaseCallBack() {
  tick_.Reset();
  list_.reset();
  tabbar_.reset();
}
