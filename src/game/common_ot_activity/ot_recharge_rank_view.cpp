/*
 * Fills a podium page from three sources: the config rows give awards and target amounts, the
 * record's rankAry gives the holders, and the entry gives the player's own total and place. Config
 * rows and rankAry are matched by position, place 1 first. Places 2 and 3 are packed as PodiumRow
 * values for the list, whose items unpack the same type. A place with a holder shows the name, and
 * one without shows the amount to reach, so the two texts are always written as a pair.
 */
#include "game/common_ot_activity/ot_recharge_rank_view.h"

#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/festival_rich_line.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

std::string Text(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

// "RankFirstName" with a name: the name escaped into the markup.
std::string NameLine(const char* group, const std::string& name) {
  return FestivalRichLine(Text({group, "RankFirstName"})).Text(name).Str();
}

// Only CONSUME selects the consumption text; every other panel type, including the default 1,
// reads as recharge.
std::string HintLine(int64_t panel_type, int64_t target) {
  return ot_page_parts::Format(panel_type == RECHARGE_TYPE::CONSUME ? "RankConHint" : "RankHint", target);
}

void Rich(const BaseRender& r, const char* name, const std::string& text, float size) {
  if (RichText* rich = ot_page_parts::Rich(r, name)) RichTextUtil::ParseRichText(rich, text, size);
}

// Place i + 1 of the podium: its config row, the record's panel type and its holder.
struct PodiumRow {
  // Points at a config row that the record keeps alive; the row does not own it.
  const OtRewardRow* cfg = nullptr;
  int64_t panel_type = 1;
  std::optional<OtRankPlayer> role;
};

// Counts from 1 and gives null for no config, for 0 and past the end. The test for i >= 1 comes
// first because i is unsigned and i - 1 would wrap at 0. With three rows, place 3 reads rows[2]
// and place 4 gives null.
const OtRewardRow* ConfigRow(const OtRankPanelConfig* c, size_t i) {
  return c && i >= 1 && i <= c->rows.rows.size() ? &c->rows.rows[i - 1] : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------ OtRechargeRankView

void OtRechargeRankView::InitView() {
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "lbl_pay_link"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_Charge);
  }, true);
  if (Button* link = ot_page_parts::ButtonOf(*this, "lbl_pay_link")) link->setTitleText(Text({"OpenLink", "Pay"}));
  for (const char* name : {"rich_rank_need_text", "btn_rank_reward"})
    if (Node* n = ot_page_parts::NodeOf(*this, name)) n->setVisible(false);
  first_awards_ = ot_page_parts::AwardCells(*this, "ph_rankfirst_award", [] { return std::make_unique<ActCell>(); },
                                            kFirstSpacing, kAwardZ);
  // The list needs both its placeholder and the page's view. Without them list_ stays null, the
  // error is logged, and OnFlush skips places 2 and 3 while the rest of the page still draws.
  if (auto ph = ph_list.find("ph_rank_total_list"); ph != ph_list.end() && GetView()) {
    const Rect area = ph->second;
    list_ = ListView::Create(area.origin.x, area.origin.y, area.size.width, area.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<OctRechargeRankingRender>(); },
                             ot_page_parts::RowLayout(kRowLayout));
    list_->SetItemsInterval(kRowSpacing);
    list_->AddTo(GetView(), kListZ);
  } else {
    ErrorLog("operation podium ", GetUiConfigName(), ": no ph_rank_total_list");
  }
  Rich(*this, "rich_four_name", "", kNameFont);
  four_awards_ = ot_page_parts::AwardCells(*this, "ph_four_award", [] { return std::make_unique<OperateActTwoCell>(); },
                                           kFourSpacing, kAwardZ);
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, 0, act_type, 0);
}

void OtRechargeRankView::OnFlush() {
  const OtRankRecord* r = Record<OtRankRecord>();
  const OtRankEntry* e = Entry<OtRankEntry>();
  // Record and entry are both needed; if either is missing, the page keeps what it showed before.
  // The config may be null, since ConfigRow accepts that.
  if (!r || !e) return;
  const OtRankPanelConfig* c = record()->Config<OtRankPanelConfig>();
  const bool consume = r->panel_type == RECHARGE_TYPE::CONSUME;

  // The first place.
  if (const OtRewardRow* first = ConfigRow(c, 1)) {
    if (first_awards_) first_awards_->SetDataList(ot_page_parts::AwardValues(first->awards));
    // No winner can mean an empty ranking or a first row that nobody holds; both end in the branch
    // that hides the head and shows the amount to reach.
    const std::optional<OtRankPlayer> winner = r->rankAry.empty() ? std::nullopt : r->rankAry.front().role;
    auto* head = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_head"));
    if (winner) {
      if (head) {
        head->setVisible(true);
        // A winner sent without job or sex gets the avatar of job 1 and sex 0.
        head->loadTexture(AvatarManager::GetDefAvatar(winner->job.value_or(1), true, winner->sex.value_or(0)));
      }
      Rich(*this, "rich_first_hint", "", kHintFont);
      Rich(*this, "rich_first_name", NameLine("IntegralAct", winner->name), kNameFont);
    } else {
      if (head) head->setVisible(false);
      Rich(*this, "rich_first_name", NameLine("IntegralAct", Text({"Common", "NoPost"})), kNameFont);
      Rich(*this, "rich_first_hint", HintLine(r->panel_type, first->targetVal), kHintFont);
    }
  } else if (!logged_no_first_) {
    // Set once and not cleared on release, so repeated flushes without a first config row log a
    // single error per page object.
    logged_no_first_ = true;
    ErrorLog("operation podium ", viewname, " act ", act_type, ": no configuration row 1, no first place drawn");
  }

  // Places 2 and 3.
  if (list_) {
    std::vector<ViewValue> rows;
    for (size_t i = 2; i <= 3; ++i) {
      const OtRewardRow* row = ConfigRow(c, i);
      // ConfigRow fails here only past the end of the config, so a skipped place is never followed
      // by a drawn one and the items' indexes stay in step with their places.
      if (!row) continue;
      PodiumRow p{row, r->panel_type, std::nullopt};
      // rankAry may be shorter than the config. With two entries, place 2 takes rankAry[1].role,
      // while place 3 stays without a holder and shows its hint.
      if (i <= r->rankAry.size()) p.role = r->rankAry[i - 1].role;
      rows.push_back(ViewValue::Object(p));
    }
    list_->SetDataList(std::move(rows));
  }

  // The own lines.
  Rich(*this, "rich_rank_total_num", ot_page_parts::Format("RankHaveIntegralNum", e->myRankVal.value_or(0)), kOwnFont);
  // A missing place becomes 0, and 0 or less shows the MyRanking text instead of a number. A place
  // of 5 goes through the same format as the total above.
  const int32_t place = e->myRank.value_or(0);
  Rich(*this, "rich_myRank",
       place > 0 ? ot_page_parts::Format("RankHaveIntegralNum", place) : Text({"OTActivity", "MyRanking"}), kOwnFont);

  // The places below.
  if (const OtRewardRow* four = ConfigRow(c, 4)) {
    Rich(*this, "rich_four_hint", HintLine(r->panel_type, four->targetVal), kHintFont);
    if (four_awards_) four_awards_->SetDataList(ot_page_parts::AwardValues(four->awards));
  }
  if (auto* look = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "my_look")))
    look->loadTexture(consume ? ResPath::GetOTActivity("img_my_consume") : ResPath::GetMergeServer("img_my_charge"));
}

void OtRechargeRankView::ReleaseCallBack() {
  list_.reset();
  first_awards_.reset();
  four_awards_.reset();
}

// ------------------------------------------------------------------ OctRechargeRankingRender

OctRechargeRankingRender::~OctRechargeRankingRender() = default;

// Without data no award list is made, and OnFlush tests for that before filling it.
void OctRechargeRankingRender::CreateChild() {
  BaseRender::CreateChild();
  if (!HasData()) return;
  if (Node* n = ot_page_parts::NodeOf(*this, "img_noname")) n->setVisible(false);
  awards_ = ot_page_parts::AwardCells(*this, "ph_otherRank_award", [] { return std::make_unique<OperateActTwoCell>(); },
                                      kAwardSpacing, kAwardZ);
  if (awards_ && awards_->GetView()) {
    ScrollView* v = awards_->GetView();
    // The shift is relative to the current position, so it may be applied only once to a list: a y
    // of 100 becomes 94, and a second pass would give 88.
    v->setPosition(v->getPosition().x, v->getPosition().y - kAwardDrop);
  }
}

// Expects the PodiumRow stored by OtRechargeRankView::OnFlush; with any other data or no config
// row the item stays unchanged.
void OctRechargeRankingRender::OnFlush() {
  const PodiumRow* row = data_.AsObject<PodiumRow>();
  if (!row || !row->cfg) return;
  // The list leaves out the first place, so an item's place is its index plus one. The background
  // is numbered by the index and the rank image by the place: index 1 loads
  // img_charge_rank_item_bg_1 and img_rank_2.
  const int place = GetIndex() + 1;
  if (auto* bg = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_otherRang_bg")))
    bg->loadTexture(ResPath::GetMergeServer("img_charge_rank_item_bg_" + std::to_string(GetIndex())));
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(row->cfg->awards));
  if (auto* img = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_ranking"))) {
    img->setVisible(true);
    img->loadTexture(ResPath::GetMergeServer("img_rank_" + std::to_string(place)));
  }
  // Each branch blanks the line it does not use; otherwise an item that gains or loses its holder
  // would show name and hint together.
  if (row->role) {
    Rich(*this, "rich_name", NameLine("OTActivity", row->role->name), OtRechargeRankView::kNameFont);
    Rich(*this, "rich_hint", "", OtRechargeRankView::kHintFont);
  } else {
    Rich(*this, "rich_name", "", OtRechargeRankView::kNameFont);
    Rich(*this, "rich_hint", HintLine(row->panel_type, row->cfg->targetVal), OtRechargeRankView::kHintFont);
  }
}
