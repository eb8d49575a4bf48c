/*
 * Fills the buyers' ranking popups and their rows with data handed in by the owner. The base
 * window's setters store a value and ask for a flush, and the flush redraws the own texts, the
 * rows and the own rank from the stored members. A row travels to its render as a ViewValue object
 * and is cast back to FireworksRankRow there, so window and row class must agree on that type. The
 * river lamp variant builds its rows itself from a config and a record, then reuses the base's
 * list building and drawing helpers.
 */
#include "game/common_new_activity/festival_fireworks_rank_view.h"

#include "config/text/text_tables.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"

namespace {

// A key without arguments goes through Text, so only entries that take values are run through
// Format. Without the language tables the result is empty, which blanks a label instead of
// failing.
template <class... A>
std::string RankPopupText(std::string_view group, std::string_view key, const A&... args) {
  if (!Language::Instance) return "";
  if constexpr (sizeof...(A) == 0) return Language::Instance->Text(group, key);
  else return Language::Instance->Format(group, key, args...);
}

void RankPopupLabel(const XuiNodeList& nodes, const std::string& name, const std::string& text) {
  if (auto* label = KitWidget<Label>(nodes, name)) label->setString(text);
}

}  // namespace

// ------------------------------------------------------------------ cells and rows

FireworksRankRender::~FireworksRankRender() = default;

// The strip needs both the view and the "ph_award_list" placeholder. If either is absent awards_
// stays null and FlushAwards does nothing, while the row's texts are still drawn.
void FireworksRankRender::CreateChild() {
  BaseRender::CreateChild();
  if (!GetView()) return;
  auto area = ph_list.find("ph_award_list");
  if (area == ph_list.end()) return;
  // The strip stands in the middle of its area, as high as the row's cell place (a cell at the
  // cells' scale).
  const Rect& a = area->second;
  // The placeholder's height wins over the computed cell size. Half the spare height goes below
  // the strip: an area 100 high with a side of 64 starts the strip 18 above the area's origin.
  auto cell = ph_list.find("ph_award_item");
  const float side = cell != ph_list.end() ? cell->second.size.height : BaseCell::kSize * FireworksBaseCell::kScale;
  awards_ = MakeRewardStrip(GetView(), Rect(a.origin.x, a.origin.y + (a.size.height - side) / 2, a.size.width, side),
                            [] { return std::make_unique<FireworksBaseCell>(); },
                            {.gap = kCellGap, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
  awards_->SetJumpDirection(ListView::Top);
}

void FireworksRankRender::FlushAwards(const std::vector<AwardEntry>& awards) {
  if (awards_) awards_->SetDataList(RewardValues(awards));
}

// A rankIndex of 0 or less leaves the rank label as it was. For the holder line a rankValue of 0
// already counts as held; only a negative one shows the least count instead of the name.
void FireworksRankRender::OnFlush() {
  const auto* row = data_.AsObject<FireworksRankRow>();
  if (!row) return;
  if (row->rankIndex > 0) RankPopupLabel(node_t_list, "lab_role_info1", RankPopupText("Yuandan", "fireWorkRankIndex", row->rankIndex));
  // The holder's name is plain label text, never parsed.
  SetPlayerName(KitNode(node_t_list, "lab_role_info2"),
                row->rankValue >= 0 ? row->name : RankPopupText("Yuandan", "fireWorkRankLimit", row->rankLimitNum));
  if (Node* n = KitNode(node_t_list, "img_rank_num")) n->setVisible(false);
  FlushAwards(row->rankReward);
}

// Unlike the base row this one takes its rank from its position in the list and treats an empty
// name as a vacant rank, so it reads neither rankIndex nor rankValue.
void HdRankRender::OnFlush() {
  const auto* row = data_.AsObject<FireworksRankRow>();
  if (!row) return;
  RankPopupLabel(node_t_list, "lab_role_info1", RankPopupText("Yuandan", "fireWorkRankIndex", GetIndex()));
  SetPlayerName(KitNode(node_t_list, "lab_role_info2"),
                !row->name.empty() ? row->name : RankPopupText("CommonActivityTab", "ranktj", row->rankLimitNum));
  if (Node* n = KitNode(node_t_list, "img_rank_num")) n->setVisible(false);
  FlushAwards(row->rankReward);
}

// ------------------------------------------------------------------ the popup

FireworksRankView::FireworksRankView(std::string view_name) : XuiBaseView(std::move(view_name)) {
  is_async_load = false;
  is_any_click_close = true;
  texture_path_list = {"res/xui/f_rankinglist.png"};
  config_tab = {{festival_fireworks_ui::kRankTable, festival_fireworks_ui::kRankPopup, {0}}};
}

// Virtual calls made from here stop at this class, so a subclass that overrides ReleaseCallBack
// needs a DeleteMe in its own destructor.
FireworksRankView::~FireworksRankView() { DeleteMe(); }

void FireworksRankView::SetRankDataList(std::vector<FireworksRankRow> rows) {
  rank_rows_ = std::move(rows);
  Flush();
}
void FireworksRankView::SetRankMyRankingTitle(int my_rank) {
  my_rank_ = my_rank;
  Flush();
}
void FireworksRankView::SetRankMyTargetTitle(std::vector<std::string> texts) {
  my_title_info_ = std::move(texts);
  Flush();
}

void FireworksRankView::LoadCallBack(int, int) { CreateRankList(); }

// Building is skipped when a list exists or when the root, the area or the row record is missing.
// The row factory calls the virtual MakeRow through this window, which gives each subclass its own
// row class and means the list must not outlive the window.
void FireworksRankView::CreateRankList() {
  if (rank_list_) return;
  auto area = ph_list.find("ph_rank_list");
  std::optional<LayoutRecord> row = ListItemRecord("ph_alone_rank");
  Node* root = GetWidget("layout_fireworks_rank");
  if (!root || area == ph_list.end() || !row) return;
  const Rect& a = area->second;
  rank_list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Vertical,
                                [this] { return MakeRow(); }, &*row);
  rank_list_->SetItemsInterval(kRowGap);
  rank_list_->SetJumpDirection(ListView::Top);
  rank_list_->AddTo(root, 10);
  rank_list_->SelectIndex(1);
}

void FireworksRankView::ShowIndexCallBack(int) { Flush(); }

void FireworksRankView::ShowRows(const std::vector<FireworksRankRow>& rows) {
  if (!rank_list_) return;
  std::vector<ViewValue> values;
  values.reserve(rows.size());
  for (const FireworksRankRow& r : rows) values.push_back(ViewValue::Object(r));
  rank_list_->SetDataList(std::move(values));
}

// Text k goes to the label numbered k + 1, so two texts fill lab_common1 and lab_common2. Labels
// beyond the last text keep what they had.
void FireworksRankView::ShowOwnTexts(const std::vector<std::string>& texts) {
  for (size_t k = 0; k < texts.size(); ++k) RankPopupLabel(node_t_list, "lab_common" + std::to_string(k + 1), texts[k]);
}

void FireworksRankView::ShowOwnRank(int rank) {
  if (Node* n = KitNode(node_t_list, "lab_my_rank")) {
    if (auto* label = dynamic_cast<Label*>(n)) label->setString(std::to_string(rank));
    n->setVisible(rank > 0);
  }
  if (Node* n = KitNode(node_t_list, "txt_brank")) n->setVisible(rank <= 0);
}

void FireworksRankView::OnFlush(const XuiFlushParam&, int) {
  ShowOwnTexts(my_title_info_);
  ShowRows(rank_rows_);
  ShowOwnRank(my_rank_);
}

// Only the list goes; rows, rank and texts stay in the members, and the null pointer lets
// CreateRankList build a new list on the next load.
void FireworksRankView::ReleaseCallBack() { rank_list_.reset(); }

// ------------------------------------------------------------------ the river lamp's ranking

void RiverLampRankView::SetData(const std::vector<RiverLampRankAward>& rank_awards, const FestivalRiverLampRecord& act_data) {
  // Config rows decide how many ranks there are. With three rows and the names "A" and "", rank 1
  // is held with rankValue 1, while ranks 2 and 3 get -1; names beyond the last config row are
  // dropped.
  act_data_ = act_data;
  rank_rows_.clear();
  for (size_t i = 0; i < rank_awards.size(); ++i) {
    FireworksRankRow row;
    row.rankIndex = static_cast<int>(i + 1);
    row.name = i < act_data.rank.size() ? act_data.rank[i] : std::string();
    row.rankValue = row.name.empty() ? -1 : row.rankIndex;
    row.rankLimitNum = rank_awards[i].needTime;
    row.rankReward = rank_awards[i].awards;
    rank_rows_.push_back(std::move(row));
  }
}

void RiverLampRankView::CreateRankList() { FireworksRankView::CreateRankList(); }

void RiverLampRankView::ShowIndexCallBack(int) { Flush(); }

// Own texts and own rank come from the kept record at each flush, so values given through the
// base's setters for them do not show here. A record without a rank counts as 0, which brings up
// the not-ranked text.
void RiverLampRankView::OnFlush(const XuiFlushParam&, int) {
  ShowRows(rank_rows_);
  ShowOwnTexts({RankPopupText("CommonActivityTab", "fhdcsT"), std::to_string(act_data_.my_buy_count)});
  my_rank_ = act_data_.my_rank.value_or(0);
  ShowOwnRank(my_rank_);
}
