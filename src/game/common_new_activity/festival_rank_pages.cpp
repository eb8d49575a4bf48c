/*
 * Draws a ranking page for two activity types from one RankPageRecord and sends the claim of its
 * participation reward. InitView builds the award strips, the row list and the reward cell once;
 * OnFlush then fills them, packing ranks 2 and 3 into Row objects for the row renders and passing
 * the record on to FlushFirst and FlushPanel. Parts the layout lacks stay null and are skipped. A
 * claim changes nothing locally: highlight and received mark follow from the record at a later
 * flush. The twins differ in tab type, text keys, row class and the recharge page's extra link.
 */
#include "game/common_new_activity/festival_rank_pages.h"

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

using CTT = CommonNewActivityData::CommonTabType;

// Gives an empty string while no Language is installed, so callers can draw the result unchecked.
template <class... A>
std::string RankText(std::string_view group, std::string_view key, const A&... args) {
  if (!Language::Instance) return "";
  // Without arguments the text is taken as it stands; only calls with arguments go through Format.
  if constexpr (sizeof...(A) == 0) return Language::Instance->Text(group, key);
  else return Language::Instance->Format(group, key, args...);
}

// A rich text, centred unless said otherwise (the names and hints are).
void RankRich(const XuiNodeList& nodes, const char* name, const std::string& text, float size, bool centred = true) {
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size);
  if (centred) XUI::RichTextSetCenter(rich);
}

// A name into the first-place template: escaped first, so a crafted name stays plain text.
std::string RankName(const std::string& name) {
  // Only the name is escaped, not the finished text: the template's own markup must still reach
  // ParseRichText. The text for a vacant rank takes the same way, so it looks like a name.
  return RankText("IntegralAct", "RankFirstName", RichTextUtil::EscapeRichText(name));
}

// Returns null without a root or a placeholder of that name. The callers store that null and test
// it before each SetDataList.
std::unique_ptr<ListView> RankStrip(Node* root, const XuiPhList& ph, const char* name, ListView::RenderFactory factory,
                                    float gap) {
  auto it = ph.find(name);
  if (!root || it == ph.end()) return nullptr;
  return MakeRewardStrip(root, it->second, std::move(factory),
                         {.gap = gap, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
}

}  // namespace

// ------------------------------------------------------------------ rows of ranks 2 and 3

FestivalRankRow::~FestivalRankRow() = default;

// awards_ stays null without a view, and OnFlush then draws the rest of the row.
void FestivalRankRow::CreateChild() {
  BaseRender::CreateChild();
  if (!GetView()) return;
  awards_ = RankStrip(GetView(), ph_list, "ph_rank_award_list", [] { return std::make_unique<OperateActTwoCell>(); }, kCellGap);
}

// Draws the Row that FestivalRankPage::OnFlush packed; other data leaves the row as it was. Both
// the vacant and the taken branch write name, hint and badge, because the same render can go from
// one state to the other and would keep leftovers.
void FestivalRankRow::OnFlush() {
  const auto* row = data_.AsObject<Row>();
  if (!row) return;
  // The background of the row's rank, made once for the rank the row stands for.
  if (row->rank != bg_rank_) {
    // Rank 2 loads "rank_002". bg_rank_ starts at 0, which is no row's rank, so the first flush
    // loads the picture.
    if (auto* bg = KitWidget<ImageView>(node_t_list, "img_rank_bg")) bg->loadTexture(ResPath::GetFGiftSend("rank_00" + std::to_string(row->rank)));
    bg_rank_ = row->rank;
  }
  // Set before the vacancy test, since a vacant rank shows its awards too.
  if (awards_) awards_->SetDataList(RewardValues(row->award));
  auto* badge = KitWidget<ImageView>(node_t_list, "img_rank_badge");
  if (!row->name) {
    RankRich(node_t_list, "rich_rank_name", RankName(RankText("Common", "NoPost")), 18);
    RankRich(node_t_list, "rich_rank_hint", RankText("GiftSend", hint_key_, row->need), 16);
    if (badge) badge->setVisible(false);
    return;
  }
  RankRich(node_t_list, "rich_rank_name", RankName(*row->name), 18);
  // Clears the threshold hint that an earlier flush may have written while the rank was vacant.
  RankRich(node_t_list, "rich_rank_hint", "", 16);
  if (badge) {
    badge->loadTexture(ResPath::GetFRankingList("ranking_" + std::to_string(row->rank)));
    badge->setVisible(true);
  }
}

// ------------------------------------------------------------------ the page

FestivalRankPage::~FestivalRankPage() = default;

// The hint key must be the one CommConsumeRankRender passes to its rows, or ranks 2 and 3 would
// word their threshold differently from ranks 1 and 4.
ConsumeRankRender::ConsumeRankRender(std::string_view view_name, int page_type, int tab_index,
                                     const std::vector<FestivalLayoutRow>& layout_rows)
    : FestivalRankPage(view_name, page_type, tab_index, layout_rows, {CTT::ConsumeRank, "RankHint", "ActivityNeedConsume"}) {}

// The tab type given here ends up in texts_.page_type, which is what the claim request carries;
// the hint key pairs with CommTotalRechargeRankRender.
TotalRechargeRankRender::TotalRechargeRankRender(std::string_view view_name, int page_type, int tab_index,
                                                 const std::vector<FestivalLayoutRow>& layout_rows)
    : FestivalRankPage(view_name, page_type, tab_index, layout_rows, {CTT::TotalRechargeRank, "RechargeRankHint", "ActivityNeedRecharge"}) {}

void FestivalRankPage::InitView() {
  first_awards_ = RankStrip(GetView(), ph_list, "ph_first_award_list", [] { return std::make_unique<CommonCell>(); },
                            kFirstCellGap);
  // The rows are made through the virtual MakeRow, so each twin gets rows with its own hint key.
  rank_list_ = MakeRowList(GetView(), ph_list, "ph_rank_list", festival_rank_ui::kTable, festival_rank_ui::kRankRow,
                           [this] { return MakeRow(); }, 3);
  four_awards_ = RankStrip(GetView(), ph_list, "ph_four_award_list", [] { return std::make_unique<OperateActTwoCell>(); },
                           FestivalRankRow::kCellGap);
  // The participation reward's cell lies over the claim button; it takes no taps, so a tap
  // reaches the button.
  if (Node* btn = KitNode(node_t_list, "btn_consume_oreward")) {
    reward_cell_ = std::make_unique<BaseCell>();
    // The tip is opened by OnClickgetChargeReward instead, and only when the reward cannot be
    // claimed.
    reward_cell_->SetIsShowTips(false);
    const Size s = btn->getContentSize();
    // Half the size difference on each axis centres the cell: a button 100 wide under a cell of 80
    // shifts it by 10. A cell larger than the button gives a negative shift and is still centred.
    reward_cell_->SetPosition(btn->getPositionX() + (s.width - BaseCell::kSize) / 2,
                              btn->getPositionY() + (s.height - BaseCell::kSize) / 2);
    // The cell becomes the button's sibling, so the position computed from the button holds in the
    // same parent, one step above it in drawing order.
    if (btn->getParent()) reward_cell_->AddTo(btn->getParent(), btn->getLocalZOrder() + 1);
    if (Layout* v = reward_cell_->GetView()) v->setTouchEnabled(false);
    XUI::AddClickEventListener(btn, [this] { OnClickgetChargeReward(); }, true);
  }
}

// The shared parts are built first; a layout without "ph_pay_link" just goes without the link.
void TotalRechargeRankRender::InitView() {
  FestivalRankPage::InitView();
  auto it = ph_list.find("ph_pay_link");
  if (it == ph_list.end() || !GetView()) return;
  const C3b c = COLOR3B.COLOR_1CF21C;
  auto link = RichTextUtil::CreateLinkText(RankText("OpenLink", "Pay"), 20, Color3B{c.r, c.g, c.b},
                                           [] { CommonFunc::OpenChargeView(); });
  link->setName("rich_pay_link");
  link->setPosition(it->second.origin.x, it->second.origin.y);
  pay_link_ = NodeRef(GetView()->addChild(std::move(link), 100));
}

// Without a record or its config the page keeps what it last drew.
void FestivalRankPage::OnFlush() {
  const RankPageRecord* r = GetRecord();
  if (!r || !r->tRankAward) return;
  const RankAwardTable& t = *r->tRankAward;
  // A rank without a config row shows an empty row.
  auto row_of = [&](int rank) -> RankAwardRow {
    // Ranks count from 1 and the table from 0. With three config rows, rank 3 reads index 2, and
    // rank 4 gets an empty row with a need of 0.
    return rank >= 1 && static_cast<size_t>(rank) <= t.rankAward.size() ? t.rankAward[rank - 1] : RankAwardRow{};
  };
  if (first_awards_) first_awards_->SetDataList(RewardValues(row_of(1).award));
  if (rank_list_) {
    std::vector<ViewValue> rows;
    for (int rank : {2, 3}) {
      FestivalRankRow::Row row{rank, row_of(rank).need, row_of(rank).award, std::nullopt};
      // The entry's name is optional itself, so an entry without one leaves row.name empty and the
      // row is drawn as vacant.
      if (auto it = r->tRankData.find(rank); it != r->tRankData.end()) row.name = it->second.name;
      rows.push_back(ViewValue::Object(std::move(row)));
    }
    rank_list_->SetDataList(std::move(rows));
  }
  // The fourth place names nobody: its block shows the rank's threshold.
  if (four_awards_) four_awards_->SetDataList(RewardValuesAsIs(row_of(4).award));
  RankRich(node_t_list, "rich_four_hint", RankText("GiftSend", texts_.hint_key, row_of(4).need), 16);
  RankRich(node_t_list, "rich_four_name", RankText("GiftSend", "Rankingfour"), 18);
  if (reward_cell_) {
    // Only the first participation award is shown. With none the cell gets a nil value, which the
    // click handler tests before opening a tip.
    const std::vector<ViewValue> first = t.partake_award.empty() ? std::vector<ViewValue>{}
                                                                 : RewardValuesAsIs({t.partake_award.front()});
    reward_cell_->SetData(first.empty() ? ViewValue() : first.front());
  }
  FlushFirst(*r);
  FlushPanel(*r);
}

// Reads tRankAward unchecked, as FlushPanel does; both rely on the test at the top of OnFlush.
void FestivalRankPage::FlushFirst(const RankPageRecord& r) {
  const RankAwardTable& t = *r.tRankAward;
  auto* head = KitWidget<ImageView>(node_t_list, "img_head");
  auto it = r.tRankData.find(1);
  if (it == r.tRankData.end()) {
    if (head) head->setVisible(false);
    RankRich(node_t_list, "rich_first_name", RankName(RankText("Common", "NoPost")), 18);
    // An empty config table gives a threshold of 0 instead of reading a missing first row.
    RankRich(node_t_list, "rich_first_hint", RankText("GiftSend", texts_.hint_key, t.rankAward.empty() ? 0 : t.rankAward[0].need), 16);
    return;
  }
  const FestivalRankEntry& e = it->second;
  if (head) {
    // An entry without job or sex falls back to job 1 and sex 0, so there is a head to load.
    head->loadTexture(AvatarManager::GetDefAvatar(e.job.value_or(1), true, e.sex.value_or(0)));
    head->setVisible(true);
  }
  RankRich(node_t_list, "rich_first_name", RankName(e.name.value_or("")), 18);
  RankRich(node_t_list, "rich_first_hint", "", 16);
}

void FestivalRankPage::FlushPanel(const RankPageRecord& r) {
  const RankAwardTable& t = *r.tRankAward;
  RankRich(node_t_list, "rich_consume_curConsume", RankText("IntegralAct", "RankHaveIntegralNum", r.nMyReCount), 20, false);
  RankRich(node_t_list, "rich_neetConsume", RankText("OpenServiceAcitivity", texts_.need_key, t.partake_need), 18);
  // A place of 0 means the player is not ranked, and a fixed text replaces the number.
  RankRich(node_t_list, "rich_my_consume",
           r.nMyRankNum > 0 ? RankText("IntegralAct", "RankHaveIntegralNum", r.nMyRankNum) : RankText("RankingList", "MyRanking"),
           20, false);
  Node* cell = reward_cell_ ? reward_cell_->GetView() : nullptr;
  if (!cell) return;
  const bool claimable = festival_ranks::PartakeClaimable(r);
  // highlight_ is both the handle and the flag that the effect is on, so repeated flushes in the
  // same state neither stack effects nor restart the running one.
  if (claimable && !highlight_) {
    highlight_ = NodeRef(RenderUnit::CreateEffect(kHighlightEffect, cell, {.frame_time = kHighlightFrame, .scale = 1.f}));
  } else if (!claimable && highlight_) {
    highlight_->removeFromParent();
    highlight_.reset();
  }
  // The received mark is put on once and stays.
  if (r.nFlag == GameEnum::SERVER_ALREADYRECEIVED && !received_mark_) {
    auto mark = ImageView::create();
    mark->loadTexture(ResPath::GetFCommon("receive"));
    mark->setName("img_received");
    // Half the cell's size together with the centred anchor below puts the mark in the middle of
    // the cell.
    mark->setPosition(BaseCell::kSize / 2, BaseCell::kSize / 2);
    mark->setAnchorPoint({0.5f, 0.5f});
    received_mark_ = NodeRef(cell->addChild(std::move(mark), 200));
  }
}

// Uses the same PartakeClaimable test as the highlight, but on the record at the moment of the
// tap.
void FestivalRankPage::OnClickgetChargeReward() {
  const RankPageRecord* r = GetRecord();
  if (!r || !r->tRankAward) return;
  if (festival_ranks::PartakeClaimable(*r)) {
    if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), texts_.page_type, 1, 1);
    return;
  }
  // Not claimable (below the threshold or claimed): the reward's item tip, through the tip
  // service the tips controller installs.
  if (reward_cell_ && ItemTipService::Instance && !reward_cell_->GetData().IsNil())
    ItemTipService::Instance->OpenItem(reward_cell_->GetData(), EquipTip::FROM_NORMAL, ViewValue());
}

// The highlight is taken off first, while the reward cell whose view holds it still exists.
// Clearing both node handles lets FlushPanel create the effect and the mark anew on a rebuilt
// cell.
void FestivalRankPage::ReleaseCallBack() {
  if (highlight_) highlight_->removeFromParent();
  highlight_.reset();
  received_mark_.reset();
  first_awards_.reset();
  rank_list_.reset();
  four_awards_.reset();
  reward_cell_.reset();
}

// ------------------------------------------------------------------ registration

void RegisterRankPages(FestivalPageKinds& kinds) {
  constexpr std::string_view by = "RegisterRankPages";
  // The type must equal the one the page's constructor puts in its texts, since claims are sent
  // under that one.
  RegisterFestivalPage<ConsumeRankRender>(kinds, CTT::ConsumeRank, by);
  RegisterFestivalPage<TotalRechargeRankRender>(kinds, CTT::TotalRechargeRank, by);
}
