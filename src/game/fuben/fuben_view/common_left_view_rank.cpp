// The common panel's rankings: the camp-war, xi-ling and holy-land rankings in the class-level
// ranking window, and the ranking button.
#include <memory>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/ranking_list/common_rank.h"
#include "protocol/fuben_rank_msg.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

namespace {

// The window the three rankings share; it belongs to the class, not to a panel object.
std::unique_ptr<CommonRank>& RankWindow() {
  // The static is built on the first call and lasts until the program ends, so an open window
  // outlives the panel that asked for it unless DeleteRankView resets it.
  static std::unique_ptr<CommonRank> rank;
  return rank;
}

// Builds the window on the first request and again after DeleteRankView; otherwise the same object
// is reopened. Callers fill it after Open, and their reference holds until the window is reset.
CommonRank& OpenRankWindow() {
  std::unique_ptr<CommonRank>& rank = RankWindow();
  if (!rank) rank = std::make_unique<CommonRank>();
  rank->Open();
  return *rank;
}

std::string Text(std::string_view section, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(section, std::string(key)) : std::string();
}
std::vector<std::string> Titles(std::string_view key) {
  return Language::Instance ? Language::Instance->ListAt({"FactionBattle", std::string(key)}) : std::vector<std::string>{};
}

// A row of the server's positional lists: place (element 1), name (element 2) and the score at
// `score_at` (1-based). A name is kept as text; the window draws it as a plain label.
CommonRankRow RankRowOf(const LooseList& row, size_t score_at) {
  CommonRankRow out;
  if (!row.empty()) out.rank = row[0].AsInt();
  if (row.size() > 1) out.name = row[1].IsText() ? row[1].AsText() : std::to_string(row[1].AsInt());
  if (row.size() >= score_at) out.score = row[score_at - 1].AsInt();
  return out;
}

}  // namespace

// Null before the first ranking is opened and after DeleteRankView. The caller does not own the
// pointer.
CommonRank* CommonLeftView::GetRankView() { return RankWindow().get(); }

void CommonLeftView::DeleteRankView() { RankWindow().reset(); }

void CommonLeftView::OnOpenRankingList(const SCFactionBattleList& msg) {
  std::vector<CommonRankRow> rows;
  rows.reserve(msg.faction_battle_list.size());
  for (const LooseList& r : msg.faction_battle_list) {
    CommonRankRow row = RankRowOf(r, 3);
    // The award follows the rank stated in the row, not its position in the list: rank 1 takes
    // index 0. The lower bound is tested first, since a rank of 0 or less would wrap to a huge
    // index.
    if (CampWarConfig && row.rank >= 1 && static_cast<size_t>(row.rank) <= CampWarConfig->topTenAward.size())
      row.awards = CampWarConfig->topTenAward[static_cast<size_t>(row.rank) - 1];
    rows.push_back(std::move(row));
  }
  CommonRank& rank = OpenRankWindow();
  rank.SetRankMyRankingTitle(msg.my_rank);
  rank.SetRankMyTargetTitle(Text("FactionBattle", "MyScoreTitle"), msg.my_point);
  rank.SetRankNameTitle(Titles("FactionBattleTitle"));
  rank.SetRankDataList(std::move(rows), true);
}

void CommonLeftView::OnOpenXLHJRankingList(const SCXLHJRankList& msg) {
  const std::vector<std::string> titles = Titles("XLHJRankTitle");
  std::vector<CommonRankRow> rows;
  rows.reserve(msg.rank_list.size());
  const size_t ranked = XiLingHuanJingConfig ? XiLingHuanJingConfig->rankAward.size() : 0;
  for (size_t i = 0; i < msg.rank_list.size(); ++i) {
    CommonRankRow row = RankRowOf(msg.rank_list[i], 3);
    // Here the position in the list picks the award, whatever rank the row states. With three
    // rankAward entries, i = 2 gets the last of them and i = 3 falls back to otherAward.
    if (XiLingHuanJingConfig)
      row.awards = i < ranked ? XiLingHuanJingConfig->rankAward[i] : XiLingHuanJingConfig->otherAward;
    rows.push_back(std::move(row));
  }
  CommonRank& rank = OpenRankWindow();
  rank.SetRankMyRankingTitle(msg.my_rank);
  rank.SetRankMyTargetTitle(titles.size() > 3 ? titles[3] : std::string(), msg.my_point);
  rank.SetRankNameTitle(titles);
  rank.SetRankDataList(std::move(rows));
}

void CommonLeftView::OnOpenShengYuRankingList(const SCShengYuRanking& msg) {
  FubenData* model = FubenData::Instance;
  const auto record = model ? model->GetCommonLeftViewData() : nullptr;
  const int view_type = record ? record->viewType : 0;
  const SceneObj* me = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  const std::string my_name = me ? me->GetName() : std::string();
  const auto* awards = CrossExpeditionConfig ? &CrossExpeditionConfig->HolyLandCfg.RankAwards : nullptr;

  std::vector<CommonRankRow> rows;
  // The player's own standing is picked out of the rows by name. Both values stay 0 when there is
  // no main role or no kept row carries its name.
  int64_t my_rank = 0, my_points = 0;
  for (size_t k = 0; k < msg.ranking_list.size(); ++k) {
    CommonRankRow row = RankRowOf(msg.ranking_list[k], 4);
    // A dropped row still uses up its place because k moves on: if the first row has no score, the
    // second is still matched as place 2.
    if (row.score <= 0) continue;
    // The place in the received list picks the reward range.
    const int64_t place = static_cast<int64_t>(k) + 1;
    if (awards)
      for (const HolyLandRankAward& a : *awards)
        if (a.min <= place && place <= a.max && a.type == view_type) {
          row.awards = a.awards;
          break;
        }
    if (!my_name.empty() && row.name == my_name) {
      my_rank = row.rank;
      my_points = row.score;
    }
    rows.push_back(std::move(row));
  }
  const std::vector<std::string> xl = Titles("XLHJRankTitle");
  CommonRank& rank = OpenRankWindow();
  rank.SetRankMyRankingTitle(my_rank);
  rank.SetModifyRankingView(view_type);
  rank.SetRankMyTargetTitle(xl.size() > 3 ? xl[3] : std::string(), my_points);
  rank.SetRankNameTitle(Titles("FactionBattleTitle"));
  rank.SetRankDataList(std::move(rows), true);
}

// The sky city types request their data and open a separate window at once. Other types only send
// a request; the shared window is opened by OnOpenShengYuRankingList when it handles the ranking
// message.
void CommonLeftView::OpenShengYuBossRank() {
  const auto is = [this](int type) { return viewType == type; };
  if (is(ViewType::SkyCityInfo) || is(ViewType::SkyCityInfoTwo)) {
    FubenCtrl::CSReqFkcRank();
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CommonRank2);
    return;
  }
  FubenCtrl::SendCSSendShengYuRanking();
}
