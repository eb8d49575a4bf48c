// The arena window's ranking-reward tab: one image tab per match area (the top area first), the
// listing hint, and the selected area's reward bands as rows — who holds each rank, their points
// and the band's reward; and the row render.
//
// Choosing an area asks the server for its ranking; the rows shown change only on the next flush
// (an answer for any area), which draws the selected area's stored rows, so a late answer for the
// area chosen before does not take the list over.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_data.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/tips/award_cell_list.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {

// Creates the reward list and its area tabs, and turns stored ranking rows into pictures, names,
// points and award cells. InitRankRewardView ends by selecting the first tab, which starts the
// flow: the tab change stores rank_.tab and sends a request, and FlushRankRewardView later hands
// that area's rows to the list. The list then has one CrossRankingRewardRender draw each row. Tab
// numbers and area numbers run in opposite directions, so RankTabArea must translate between them.
constexpr const char* kRankRoot = "layout_rank_reward";
constexpr float kRankFont = 20;
constexpr float kRowSpace = 1;
constexpr float kAreaTabSpace = 3;
constexpr int kRankListZ = 10;
constexpr int kTopRanks = 3;

// An area's number and its tab picture. The entry's place in kAreaTabs, counted from 1, is the tab
// number.
struct AreaTab {
  int area;
  const char* image;
};
// The area tabs in their order: the top area first.
constexpr std::array<AreaTab, 3> kAreaTabs = {{{3, "btn_wz_normal"}, {2, "btn_qz_normal"}, {1, "btn_jy_normal"}}};

// NameMarkup compares a row's name with this text to recognise a rank that nobody holds.
std::string VacantName() { return Language::Instance ? Language::Instance->Text("WangChengZhengBa", "NoPost") : ""; }

template <class T>
T* RowWidget(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.as<T>();
}

}  // namespace

// ---------------------------------------------------------------------------------- the row

std::string CrossRankingRewardRender::RankingColor(int rank) {
  // Ranks past the third give an empty colour, which NameMarkup takes as a sign to add no markup.
  switch (rank) {
    case 1: return "de00ff";
    case 2: return "00c0ff";
    case 3: return "00ff00";
    default: return "";
  }
}

// The player's name is escaped first because the result is parsed as rich text, where characters
// of the name could otherwise be read as markup.
std::string CrossRankingRewardRender::NameMarkup(const KingBattleRankRow& row, int rank) {
  const std::string name = RichTextUtil::EscapeRichText(row.player_name);
  // All three conditions are needed: a player who bears the vacant text as a name but has points,
  // or is the viewer, still gets the rank's colour.
  const bool vacant = !row.isSelf && row.integral == 0 && row.player_name == VacantName();
  const std::string colour = vacant ? "" : RankingColor(rank);
  // Rank 1 held by Ann gives {wordcolor;de00ff;Ann}; rank 4 gives plain Ann.
  return colour.empty() ? name : "{wordcolor;" + colour + ";" + name + "}";
}

// Creates the award cells once per row; OnFlush only refills them. Without a view there are none,
// and OnFlush passes null on.
void CrossRankingRewardRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto ph = ph_list.find("ph_rank_award_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(380, 6, 300, 60);
  awards_ = AwardCellList::CreateSmall(view, at, kRankListZ);
}

void CrossRankingRewardRender::OnFlush() {
  const auto* row = data_.AsObject<KingBattleRankRow>();
  if (!row) return;
  // The rank is the row's place in the list, not a field of its data, so the order in which
  // FlushRankRewardView hands over the rows decides the ranks shown.
  const int rank = GetIndex();
  const bool top = rank >= 1 && rank <= kTopRanks;
  // Visibility is written in both cases, so a render that moves from rank 3 to rank 4 does not
  // keep the old picture.
  if (auto* img = RowWidget<ImageView>(node_t_list, "img_rank")) {
    if (top) img->loadTexture(ResPath::GetFRankingList("ranking_" + std::to_string(rank)));
    img->setVisible(top);
  }
  if (auto* bg = RowWidget<ImageView>(node_t_list, "img_rank_bg")) {
    if (top) bg->loadTexture(ResPath::GetFCrossKingBattle("bg_rank" + std::to_string(rank)));
    bg->setVisible(top);
  }
  if (auto* num = RowWidget<Label>(node_t_list, "lbl_rank")) {
    num->setString(std::to_string(rank));
    // The number stands in for the picture: rank 3 shows ranking_3, rank 4 shows the text 4.
    num->setVisible(!top);
  }
  if (Node* self = RowWidget<Node>(node_t_list, "img_self")) self->setVisible(row->isSelf);
  if (auto* name = RowWidget<RichText>(node_t_list, "rich_rank_name")) {
    RichTextUtil::ParseRichText(name, NameMarkup(*row, rank), kRankFont);
    XUI::RichTextSetCenter(name);
  }
  if (auto* points = RowWidget<RichText>(node_t_list, "rich_rank_integral")) {
    RichTextUtil::ParseRichText(points, std::to_string(row->integral), kRankFont);
    XUI::RichTextSetCenter(points);
  }
  AwardCellList::Show(awards_.get(), row->award);
}

// ---------------------------------------------------------------------------------- the tab

int CrossKingBattleView::RankTabArea(int tab) {
  // Tab 1 gives area 3 and tab 3 gives area 1. Any other tab number gives 0, which
  // OnRankRewardTabbarChange ignores.
  return tab >= 1 && tab <= static_cast<int>(kAreaTabs.size()) ? kAreaTabs[static_cast<size_t>(tab - 1)].area : 0;
}

void CrossKingBattleView::InitRankRewardView() {
  Node* root = GetWidget(kRankRoot);
  // An existing list means the tab is built, so a repeated call adds no widgets and sends no
  // second request.
  if (!root || rank_.list) return;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  const Rect at = PlaceholderRect("ph_rank_list", Rect(20, 20, 860, 340));
  // Held in a local because Create takes a pointer to the record; when the layout has none, null
  // is passed instead.
  std::optional<LayoutRecord> item = ListItemRecord("ph_rank_item");
  rank_.list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                [] { return std::make_unique<CrossRankingRewardRender>(); }, item ? &*item : nullptr);
  rank_.list->SetItemsInterval(kRowSpace);
  rank_.list->SetJumpDirection(ListView::Top);
  rank_.list->AddTo(root, kRankListZ);

  // One tab a match area the arena has; the table names three.
  const int areas = std::min(CrossKingBattleData::GetBattleGearsNum(), static_cast<int>(kAreaTabs.size()));
  // Filled in step, so entry i of both vectors belongs to tab i + 1.
  std::vector<std::string> images, names;
  for (int i = 0; i < areas; ++i) {
    images.push_back(ResPath::GetFCrossKingBattle(kAreaTabs[static_cast<size_t>(i)].image));
    names.push_back(Language::Instance
                        ? Language::Instance->TextAt({"CrossKingBattle", "AreaNameList", kAreaTabs[static_cast<size_t>(i)].area})
                        : "");
  }
  const Rect strip = PlaceholderRect("ph_rank_tabbar", Rect(20, 370, 600, 50));
  rank_.tabbar = std::make_unique<Tabbar>();
  rank_.tabbar->SetSpaceInterval(kAreaTabSpace);
  rank_.tabbar->CreateWithPathList(root, strip.origin.x, strip.origin.y, [this](int i) { OnRankRewardTabbarChange(i); }, images,
                                   false, {}, names);
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_rank_tips")); tips && Language::Instance)
    RichTextUtil::ParseRichText(tips, Language::Instance->Format("CrossKingBattle", "CrossKingBattleTips", CrossKingBattleData::GetRankLimitPoint()),
                                kRankFont);
  if (areas > 0) rank_.tabbar->SelectIndex(1);  // runs the tab change: area 3 is asked for
}

void CrossKingBattleView::OnRankRewardTabbarChange(int tab) {
  const int area = RankTabArea(tab);
  if (area <= 0) return;
  // Stored before the request goes out, since FlushRankRewardView chooses its rows by this field
  // alone.
  rank_.tab = tab;
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_RANKING_INFO, area);
}

// Replaces the whole list on each flush; an area without rows empties it.
void CrossKingBattleView::FlushRankRewardView() {
  if (!rank_.list || !CrossKingBattleData::Instance) return;
  std::vector<ViewValue> rows;
  for (const KingBattleRankRow& r : CrossKingBattleData::Instance->GetRankingInfoByIndex(RankTabArea(rank_.tab)))
    rows.push_back(ViewValue::Object(r));
  rank_.list->SetDataList(std::move(rows));
}

void CrossKingBattleView::ReleaseRankRewardView() {
  rank_.list.reset();
  rank_.tabbar.reset();
  // Matches the tab that InitRankRewardView selects when the view is built again.
  rank_.tab = 1;
}
