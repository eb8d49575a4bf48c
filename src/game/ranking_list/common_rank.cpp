/*
 * Keeps the ranking's titles, own place, target and rows in members and draws the window from
 * them. Each setter stores its value and asks for a flush, and OnFlush rewrites all the labels and
 * hands the rows to the list. The setters can therefore run before the list exists, since the
 * stored values are drawn by a later flush. Each row is drawn by a CommonRankRender from the
 * CommonRankRow it is given.
 */
#include "game/ranking_list/common_rank.h"

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/tips/award_cell_list.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

namespace {

// Gives null when the node is not a Label, so callers test the result before writing to it.
Label* LabelOf(XuiNodeList& nodes, const char* name) { return dynamic_cast<Label*>(nodes[name].get()); }

// One row: place, name and score as plain labels, then the reward cells.
class CommonRankRender : public BaseRender {
 protected:
  // The reward cells need the layout's ph_awards placeholder; without it awards_ stays null and is
  // passed to Show as null.
  void CreateChild() override {
    BaseRender::CreateChild();
    auto ph = ph_list.find("ph_awards");
    if (ph != ph_list.end()) awards_ = AwardCellList::Create(GetView(), ph->second);
  }
  // A render without row data blanks its three labels and shows an empty reward list, so nothing
  // of an earlier row stays visible.
  void OnFlush() override {
    const CommonRankRow* row = data_.AsObject<CommonRankRow>();
    if (Label* l = LabelOf(node_t_list, "lbl_rank")) l->setString(row ? std::to_string(row->rank) : "");
    if (Label* l = LabelOf(node_t_list, "lbl_name")) l->setString(row ? row->name : "");
    if (Label* l = LabelOf(node_t_list, "lbl_score")) l->setString(row ? CommonFunc::GetNumStr(row->score, true) : "");
    AwardCellList::Show(awards_.get(), row ? row->awards : std::vector<AwardEntry>{});
  }
  // Empty on purpose of the override: the base's selection effect is not built for these rows.
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

}  // namespace

CommonRank::CommonRank(std::string view_name) : XuiBaseView(std::move(view_name)) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 5;
  config_tab = {{kLayout, 1, {0}}};
}

// DeleteMe is called here while CommonRank's members still exist; virtual calls made during it
// reach CommonRank's overrides, not those of a subclass.
CommonRank::~CommonRank() { DeleteMe(); }

void CommonRank::SetRankMyRankingTitle(int64_t rank) {
  my_rank_ = rank;
  Flush();
}

void CommonRank::SetRankMyTargetTitle(const std::string& title, int64_t value) {
  target_title_ = title;
  target_value_ = value;
  Flush();
}

// A place above 0 is shown as digits, others as the not-ranked text. If the language table is
// absent or its format yields nothing, the bare place is returned, so the line is not blank.
std::string CommonRank::MyRankText() const {
  const std::string place = my_rank_ > 0 ? std::to_string(my_rank_)
                            : Language::Instance ? Language::Instance->Text("RankingList", "MyRanking", "未上榜")
                                                 : "未上榜";
  const std::string text = Language::Instance ? Language::Instance->Format("RankingList", "MyRankTitle", place) : "";
  return text.empty() ? place : text;
}

// An empty title hides the value as well; title "Score: " with value 50 gives "Score: 50".
std::string CommonRank::MyTargetText() const {
  return target_title_.empty() ? "" : target_title_ + std::to_string(target_value_);
}

void CommonRank::SetRankNameTitle(std::vector<std::string> titles) {
  name_titles_ = std::move(titles);
  Flush();
}

void CommonRank::SetRankDataList(std::vector<CommonRankRow> rows, bool ranked) {
  StoreRows(std::move(rows), ranked);
  Flush();
}

// Does not flush, so it can also be used from inside OnFlush. Unranked rows lose any rank they
// carried: the third row, at index 2, gets place 3.
void CommonRank::StoreRows(std::vector<CommonRankRow> rows, bool ranked) {
  rows_ = std::move(rows);
  if (!ranked)
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i].rank = static_cast<int64_t>(i) + 1;
}

void CommonRank::LoadCallBack(int, int loaded_times) {
  // The list is built on the first load only. If the panel or the placeholder is missing,
  // rank_list_ stays null and OnFlush skips the rows.
  if (loaded_times != 1) return;
  Node* panel = GetWidget("layout_common_rank");
  auto ph = ph_list.find("ph_rank_list");
  if (!panel || ph == ph_list.end()) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const Rect r = ph->second;
  rank_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                [] { return std::make_unique<CommonRankRender>(); }, table ? table->Get(kRowItem) : nullptr);
  rank_list_->SetJumpDirection(ListView::Top);
  rank_list_->AddTo(panel, 10);
}

void CommonRank::OnFlush(const XuiFlushParam&, int) {
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_my_rank"))) l->setString(MyRankText());
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_my_target"))) l->setString(MyTargetText());
  // Widget names count from 1 and the vector from 0; with three titles, columns 4 and 5 are set to
  // blank, clearing older titles.
  for (int i = 1; i <= kColumns; ++i)
    if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_name_title_" + std::to_string(i))))
      l->setString(static_cast<size_t>(i) <= name_titles_.size() ? name_titles_[static_cast<size_t>(i) - 1] : "");
  if (!rank_list_) return;
  std::vector<ViewValue> values;
  values.reserve(rows_.size());
  for (const CommonRankRow& row : rows_) values.push_back(ViewValue::Object(row));
  rank_list_->SetDataList(std::move(values));
}

// Only the list widget is dropped; the rows and titles stay in their members for a later draw.
void CommonRank::ReleaseCallBack() { rank_list_.reset(); }
