/*
 * Shows the reward table of the tournament's rounds together with a line about the player's own
 * rank. The first load builds the list from the layout's placeholders and fills it once from the
 * controller's model. The rank line is written after a load and again on a flush, so a changed
 * bracket alters that text while the rows stay as they are. Release drops the list, and the next
 * load builds it anew.
 */
#include "game/martial_convention/martial_convention_reward_view.h"

#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/martial_convention/martial_convention_cell.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "game/martial_convention/martial_convention_view.h"
#include "platform/scene/label.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"

MartialConventionRewardView::MartialConventionRewardView() : XuiBaseView(ViewName::MartialConventionRewardView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/martial_convention.png"};
  config_tab = {{MartialConventionView::kLayout, 3, {0}}};
}

MartialConventionRewardView::~MartialConventionRewardView() { DeleteMe(); }

// The rank name is looked up by GetMyRank's number, 1 for the champion. With no model, no rank or
// an empty name, the line falls back to MyRanking; RewardTips follows in both cases.
std::string MartialConventionRewardView::RankText() {
  if (!Language::Instance) return "";
  std::string name;
  if (const MartialConventionData* data = MartialConventionCtrl::Instance ? MartialConventionCtrl::Instance->data.get() : nullptr)
    if (const std::optional<int> rank = data->GetMyRank())
      name = Language::Instance->TextAt({"MartialConvention", "RankNameList", static_cast<int64_t>(*rank)});
  const std::string line = name.empty() ? Language::Instance->Text("RankingList", "MyRanking")
                                        : Language::Instance->Format("OpenServiceAcitivity", "MyConsumeRanking", name);
  return line + Language::Instance->Text("MartialConvention", "RewardTips");
}

void MartialConventionRewardView::LoadCallBack(int, int loaded_times) {
  if (loaded_times <= 1 && !list_) {
    auto at = ph_list.find("ph_listview");
    auto row = ph_list.find("ph_listitem");
    Node* root = GetWidget("layout_martial_convention_reward");
    const LayoutRecord* row_record = nullptr;
    for (const XuiLayoutRow& r : config_tab)
      if (r.config && (row_record = FindLayoutRecord(*r.config, "ph_listitem"))) break;
    if (root && at != ph_list.end() && row != ph_list.end() && row_record) {
      // The row factory captures this copy by value, so it stays valid after this function
      // returns. Its origin is zeroed because the list places the rows.
      LayoutRecord item = *row_record;
      item.kind = "layout";
      item.x = item.y = 0;
      const Rect a = at->second;
      list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Vertical,
                               [item] {
                                 auto r = std::make_unique<MartialConventionRewardCell>();
                                 r->SetUiConfig(item);
                                 return r;
                               });
      list_->SetItemsInterval(kRowSpace);
      list_->SetJumpDirection(ListView::Top);
      list_->AddTo(root, 10);
      std::vector<ViewValue> rows;
      if (MartialConventionData* data = MartialConventionCtrl::Instance ? MartialConventionCtrl::Instance->data.get() : nullptr) {
        int rank = 0;
        // GetRewardList starts with the champion's list, so the pre-increment gives it rank 1 and
        // the next list 2, the same numbering as GetMyRank.
        for (const AwardList& awards : data->GetRewardList()) rows.push_back(ViewValue::Object(MartialConventionRewardRow{++rank, awards}));
      }
      list_->SetDataList(std::move(rows));
    }
  }
  // Outside the block above, so the text is set even when the list could not be built.
  SetRankText();
}

void MartialConventionRewardView::OnFlush(const XuiFlushParam&, int) { SetRankText(); }

void MartialConventionRewardView::ReleaseCallBack() { list_.reset(); }

void MartialConventionRewardView::SetRankText() {
  if (auto* text = dynamic_cast<Label*>(GetWidget("text_rank"))) text->setString(RankText());
}
