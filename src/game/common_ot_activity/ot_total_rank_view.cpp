/*
 * Draws a ranking page and its reward rows from the record held by the page. A flush writes the
 * player's own lines first, then builds the list if it does not exist yet, and hands it one value
 * per entry of rank_info; each row then draws itself from its own value. With no record nothing is
 * drawn, so the list first appears with the first record. The select callback set up in InitView
 * sends a request, and the data comes back to the page as a record, not as a result of that call.
 */
#include "game/common_ot_activity/ot_total_rank_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_page_kinds.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/rich_text_util.h"

namespace {

// Looks up a text by group and key. It gives an empty string while no Language instance exists, so
// callers can pass the result straight to a label.
template <class... A>
std::string Text(const char* group, const char* key, const A&... args) {
  if (!Language::Instance) return {};
  // Without arguments the text is read as it stands and does not pass through the formatter.
  if constexpr (sizeof...(A) == 0) return Language::Instance->TextAt({group, key});
  else return Language::Instance->FormatAt({group, key}, args...);
}

// A line the page writes as rich text: plain words only, so nothing in them is read as markup.
void Line(RichText* r, const std::string& text, float size) {
  if (r) RichTextUtil::ParseRichText(r, text, size);
}

}  // namespace

// ------------------------------------------------------------------------------- OTTotalRank

void OTTotalRank::InitView() {
  for (const char* name : {"btn_consume_oreward", "btn_consume_explian"})
    if (Node* n = ot_page_parts::NodeOf(*this, name)) n->setVisible(false);
  // The callback captures copies of the view name and activity number, not the page, so it does
  // not depend on the page's members when it runs.
  const std::string host = viewname;
  const int32_t act = act_type;
  selectCallBack = [host, act] {
    if (host == ViewName::CommonNewActivityView32 && CommonOTActivityCtrl::Instance)
      CommonOTActivityCtrl::Instance->SendActivityProtocol(host, act, 0, 0);
  };
}

// Everything above the list is rewritten on each flush that has a record, while the list itself is
// created once and then only given new data.
void OTTotalRank::OnFlush() {
  const OtTotalRankRecord* r = Record<OtTotalRankRecord>();
  if (!r) return;
  if (auto* title = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_rank_t")))
    title->loadTexture(ResPath::GetOTActivity("img_rank_t"));
  if (auto* money = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_money"))) {
    money->setString(Text("OpenServiceAcitivity", "RechargeMoney"));
    money->setVisible(false);
  }
  // The own lines, from this page's record.
  const bool recharge = viewID == ACT_ITEM::TotalRechargeRank;
  Line(ot_page_parts::Rich(*this, "rich_consume_curConsume"),
       ot_page_parts::Format(recharge ? "ActivityCurRecharge" : "ActivityCurXh", r->curConSumeCount), kFontSize);
  // An empty string is written when comfortCount is zero or less, which clears the line left by an
  // earlier record.
  Line(ot_page_parts::Rich(*this, "rich_neetConsume"),
       r->comfortCount > 0 ? ot_page_parts::Format("ActivityNeedRecharge", r->comfortCount) : std::string(), kFontSize);
  const OtRankEntry* e = Entry<OtRankEntry>();
  // A missing entry or a missing myRank both count as place 0, meaning unranked. Place 5 is shown
  // as "5"; place 0 shows the MyRanking text instead of a number.
  const int32_t place = e ? e->myRank.value_or(0) : 0;
  const std::string shown = place > 0 ? std::to_string(place) : Text("RankingList", "MyRanking");
  Line(ot_page_parts::Rich(*this, "rich_my_consume"), Text("OpenServiceAcitivity", "MyConsumeRanking", shown),
       kFontSize);

  // Without the placeholder or a root view the flush ends here, after the own lines are written,
  // and the next flush tries again.
  if (!list_) {
    auto ph = ph_list.find("ph_total_consume_list");
    Layout* root = GetView();
    if (ph == ph_list.end() || !root) return;
    const Rect area = ph->second;
    list_ = ListView::Create(area.origin.x, area.origin.y, area.size.width, area.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<RechargeRankInfoListRender>(); },
                             ot_page_parts::RowLayout(kRowLayout));
    list_->SetItemsInterval(kRowSpacing);
    list_->SetJumpDirection(ListView::Top);
    list_->SetDelayCreateCount(ot_page_parts::kRowsPerFrame);
    list_->AddTo(root, kListZ);
  }
  std::vector<ViewValue> rows;
  for (const OtTotalRankRow& row : r->rank_info) rows.push_back(ViewValue::Object(row));
  list_->SetDataList(std::move(rows));
}

// Once list_ is empty, a later flush with a record builds a new list, because OnFlush tests the
// pointer.
void OTTotalRank::ReleaseCallBack() {
  list_.reset();
  selectCallBack = nullptr;
}

// ---------------------------------------------------------------- RechargeRankInfoListRender

RechargeRankInfoListRender::~RechargeRankInfoListRender() = default;

// A row without its configuration entry is left as it was, since the threshold and the awards are
// read from there.
void RechargeRankInfoListRender::OnFlush() {
  const OtTotalRankRow* row = data_.AsObject<OtTotalRankRow>();
  if (!row || !row->cfg) return;
  // The image and the number exclude each other. Rank 2 loads "img_rank_2" and hides the number;
  // rank 4 hides the image and formats 4 into the number text.
  const bool podium = row->rank >= 1 && row->rank <= 3;
  if (auto* img = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_consume_rank"))) {
    img->setVisible(podium);
    if (podium) img->loadTexture(ResPath::GetOTActivity("img_rank_" + std::to_string(row->rank)));
  }
  if (auto* number = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lab_consume_rank"))) {
    number->setVisible(!podium);
    number->setString(podium ? std::string() : Text("OpenServiceAcitivity", "ConsumeRankName", row->rank));
  }
  // The holder's name is set as a label's text: whatever it holds is shown as written.
  if (auto* name = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lab_consume_userName")))
    name->setString(row->name && !row->name->empty() ? *row->name : Text("OpenServiceAcitivity", "ConsumeRankUserName"));
  if (Node* num = ot_page_parts::NodeOf(*this, "lab_consumeNum")) num->setVisible(false);
  Line(ot_page_parts::Rich(*this, "rich_consumeTips"),
       ot_page_parts::Format(row->view_type == ACT_ITEM::TotalConsumeRank ? "RechargeRankXH" : "RechargeRankRankRewardP",
                             row->cfg->targetVal),
       OTTotalRank::kFontSize);
  // The award list is created on the first flush with usable data and kept, so later data for the
  // same row reuses it.
  if (!awards_)
    awards_ = ot_page_parts::AwardCells(*this, "ph_consume_arard_list", [] { return std::make_unique<ActCell>(); },
                                        kAwardSpacing, kAwardZ);
  if (awards_ && !row->cfg->awards.empty()) awards_->SetDataList(ot_page_parts::AwardValues(row->cfg->awards));
}
