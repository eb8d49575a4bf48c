// CrossRanKingView, the recharge ranking page: the first place with its portrait and awards, the
// next reward rows with their holders or thresholds, the wider bands with their rank ranges, the
// player's own amount and rank, two showcase items and a link to the recharge store. Players'
// names are other players' text: each is escaped before it goes into the markup.
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/festival_rich_line.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kRankRowSpace = 3;
constexpr float kRankSmallCellOverlap = -15;
constexpr float kRankNameFont = 18, kRankHintFont = 16, kRankOwnFont = 20, kRankLinkFont = 20;
// The first place's name stands 12 higher while nobody holds it, since the hint line below is
// filled only then.
constexpr float kRankFirstNameY = 220, kRankFirstNameEmptyY = 232;
constexpr int kRankListZ = 10;
constexpr Color3B kRankLinkColor{0x1C, 0xF2, 0x1C};
constexpr Vec2 kRankLinkPos{425, 29};
constexpr Size kRankLinkSize{96, 30};

// Gives an empty string while the texts are not there, so that callers can pass the result on
// without a check.
std::string RankText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// The name line: the template filled with the name, escaped.
std::string RankNameLine(const std::string& name) {
  return FestivalRichLine(RankText("IntegralAct", "RankFirstName")).Text(name).Str();
}

std::string RankHintLine(int64_t target) {
  return Language::Instance ? Language::Instance->Format("ServerRevelryTwo", "RankHint", target) : std::string();
}

// The cast turns a missing node or one of another kind into null, so lookups can be passed in
// directly. Centring is applied after the new text is parsed.
void RankRich(Node* node, const std::string& text, float size, bool centred = false) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size);
  if (centred) XUI::RichTextSetCenter(rich);
}

// The same for a list row, with the text node looked up by name in that row's own layout.
void RankRich(const BaseRender& r, const char* name, const std::string& text, float size) {
  if (RichText* rich = ot_page_parts::Rich(r, name)) RichTextUtil::ParseRichText(rich, text, size);
}

void RankImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) {
    // Keeps the node's laid-out size across the change of picture.
    const Size keep = img->getContentSize();
    img->loadTexture(path);
    img->setContentSize(keep);
  }
}

}  // namespace

// ------------------------------------------------------------------ CrossRanKingRankingRender

CrossRanKingRankingRender::CrossRanKingRankingRender() = default;
CrossRanKingRankingRender::~CrossRanKingRankingRender() = default;

void CrossRanKingRankingRender::CreateChild() {
  BaseRender::CreateChild();
  // These cells are drawn scaled down, so the scaled width is passed along; the negative spacing
  // lets neighbours overlap.
  awards_ = ot_page_parts::AwardCells(*this, "ph_rank_award", [] { return std::make_unique<CommonSmallCell1>(); },
                                      kRankSmallCellOverlap, 5, BaseCell::kSize * CommonSmallCell1::kScale);
}

// Fills one row in one of two styles chosen by its place in the list. The first three items show a
// badge and either the holder's name or the amount needed; later ones show a band of ranks and the
// amount. The index matters as much as the data, so the list must start at the second reward row.
void CrossRanKingRankingRender::OnFlush() {
  const auto* place = data_.AsObject<CrossRanKingRankPlace>();
  if (!place) return;
  const int item = GetIndex();  // item i stands for reward row i + 1
  // Items 0, 1 and 2 take backgrounds rank_001 to rank_003, and all later ones share rank_004.
  RankImage(ot_page_parts::NodeOf(*this, "img_rank_bg"), ResPath::GetCrossRanKing("rank_00" + std::to_string(item <= 2 ? item + 1 : 4)));
  if (awards_) {
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(place->row.awards, true, true, true))
      cells.push_back(ViewValue::Object(a));
    awards_->SetDataList(std::move(cells));
  }
  Node* badge = ot_page_parts::NodeOf(*this, "img_ranking");
  const bool podium = item <= 2;
  if (badge) badge->setVisible(podium);
  // The texts of both styles are switched each time, so that nothing of the other style stays
  // visible.
  for (const char* n : {"rich_name", "rich_hint"})
    if (Node* node = ot_page_parts::NodeOf(*this, n)) node->setVisible(podium);
  for (const char* n : {"rich_four_name", "rich_four_hint"})
    if (Node* node = ot_page_parts::NodeOf(*this, n)) node->setVisible(!podium);
  if (podium) {
    RankImage(badge, ResPath::GetCrossRanKing("ranking_" + std::to_string(item + 1)));
    // There is no occupant when nobody reached the row, and also when the ranked entry has no
    // name; both cases show the amount needed.
    const bool held = place->occupant.has_value();
    if (Node* n = ot_page_parts::NodeOf(*this, "rich_name")) n->setVisible(held);
    if (Node* n = ot_page_parts::NodeOf(*this, "rich_hint")) n->setVisible(!held);
    if (held) RankRich(*this, "rich_name", RankNameLine(place->occupant->name), kRankNameFont);
    else RankRich(*this, "rich_hint", RankHintLine(place->row.targetVal), kRankHintFont);
  } else {
    // A band covers several ranks, so it shows its range, say 5 and 10 from minRank and maxRank,
    // and ignores any occupant.
    const std::string band = Language::Instance ? Language::Instance->Format("CrossRanKing", "Rankingfour", place->row.minRank,
                                                                             place->row.maxRank)
                                                : std::string();
    RankRich(*this, "rich_four_name", band, kRankNameFont);
    RankRich(*this, "rich_four_hint", RankHintLine(place->row.targetVal), kRankHintFont);
  }
}

// ------------------------------------------------------------------------ the ranking page

void CrossRanKingView::InitConsumerRank() {
  Node* page = GetPageNode(TabIndex::cross_ran_king_charge_rank);
  if (!page) return;
  // A horizontal anchor of 0 pins the left edge, so the two lines grow to the right as their
  // numbers get longer. The value is absolute, so running this again changes nothing.
  for (const char* name : {"rich_rank_total_num", "rich_myRank"})
    if (Node* n = GetWidget(name)) n->setAnchorPoint({0, n->getAnchorPoint().y});
  // Each part is guarded on its own: a repeated call creates only what is missing and still
  // refreshes the contents.
  if (!rank_first_list_) {
    const Rect r = PlaceholderRect("ph_rankfirst_award", Rect(15, 100, 230, 84));
    rank_first_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                        [] { return std::make_unique<CommonCell>(); });
    rank_first_list_->SetCentred(true);
    rank_first_list_->AddTo(GetWidget("layout_cross_charge_rank"), kRankListZ);
  }
  if (!rank_list_) {
    const Rect r = PlaceholderRect("ph_rank_total_list", Rect(260, 70, 478, 304));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_rank_alone_list");
    rank_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<CrossRanKingRankingRender>(); }, item ? &*item : nullptr);
    rank_list_->SetItemsInterval(kRankRowSpace);
    rank_list_->SetJumpDirection(ListView::Top);
    rank_list_->AddTo(GetWidget("layout_cross_charge_rank"), kRankListZ);
  }
  // Comes after both lists are created, because the update methods fill only lists that exist.
  FlushRechargeRank();
  Node* own = GetWidget("layout_gift_send_rank");
  if (own && !rank_link_.get()) {
    // A button without a picture: the words alone, in the links' green.
    auto link = Button::create();
    link->setTitleText(RankText("OpenLink", "Pay"));
    link->setTitleFontSize(kRankLinkFont);
    link->setTitleColor(kRankLinkColor);
    link->setContentSize(kRankLinkSize);
    link->setPosition(kRankLinkPos.x, kRankLinkPos.y);
    link->setName("lbl_rank_pay_link");
    // The layout node takes ownership of the button. rank_link_ only refers to it, and the test
    // above uses it to avoid adding a second link.
    rank_link_ = NodeRef(own->addChild(std::move(link), kRankListZ));
    XUI::AddClickEventListener(rank_link_.get(), [] { CommonFunc::OpenChargeView(); }, true);
  }
  // Kept out of FlushRechargeRank because the showcase items come from the text table and do not
  // depend on the ranking.
  UpdateRankingAwardView();
}

void CrossRanKingView::FlushRechargeRank() {
  const CrossRanKingData* m = CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr;
  if (!m) return;
  // The places are worked out once and shared, so the first place and the list below it always
  // show the same state of the ranking.
  const std::vector<CrossRanKingRankPlace> places = m->SetConsumeRankInfo();
  UpdateRankingFirstView(places);
  UpdateRankingOtherView(places);
  UpdateRankingLabView();
}

void CrossRanKingView::UpdateRankingFirstView(const std::vector<CrossRanKingRankPlace>& places) {
  // No places means there are no reward rows, for instance before the table has loaded; the first
  // place is then left as it is.
  if (places.empty()) return;
  const CrossRanKingRankPlace& first = places.front();
  if (rank_first_list_) {
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(first.row.awards, true, true, true))
      cells.push_back(ViewValue::Object(a));
    rank_first_list_->SetDataList(std::move(cells));
  }
  Node* head = GetWidget("img_head");
  Node* name = GetWidget("rich_first_name");
  // Stays empty when the place is held. It is written at the end in either case, which clears an
  // amount shown earlier.
  std::string hint;
  if (!first.occupant) {
    if (head) head->setVisible(false);
    // The text for a vacant place goes through the same template as a real name.
    RankRich(name, RankNameLine(RankText("Common", "NoPost")), kRankNameFont, true);
    hint = RankHintLine(first.row.targetVal);
    if (name) name->setPositionY(kRankFirstNameEmptyY);
  } else {
    if (head) {
      head->setVisible(true);
      RankImage(head, AvatarManager::GetDefAvatar(first.occupant->job, true, first.occupant->sex));
    }
    RankRich(name, RankNameLine(first.occupant->name), kRankNameFont, true);
    if (name) name->setPositionY(kRankFirstNameY);
  }
  RankRich(GetWidget("rich_first_hint"), hint, kRankHintFont, true);
}

void CrossRanKingView::UpdateRankingOtherView(const std::vector<CrossRanKingRankPlace>& places) {
  if (!rank_list_) return;
  std::vector<ViewValue> rows;
  // Starts at 1 because place 0 has its own panel. List item 0 is therefore places[1], which the
  // row's choice of pictures relies on. With one reward row or none, the list is emptied.
  for (size_t i = 1; i < places.size(); ++i) rows.push_back(ViewValue::Object(places[i]));
  rank_list_->SetDataList(std::move(rows));
  // Each refresh returns the list to its top, wherever the player had scrolled.
  rank_list_->JumpToTop();
}

void CrossRanKingView::UpdateRankingLabView() {
  const CrossRanKingData* m = CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr;
  if (!m || !Language::Instance) return;
  RankRich(GetWidget("rich_rank_total_num"), Language::Instance->Format("IntegralAct", "RankHaveIntegralNum", m->GetConsumeRankCost()),
           kRankOwnFont);
  const int rank = m->GetMyConsumeRankName();
  // Rank 0, for a player who is not in the list or is below every row, shows a fixed text instead
  // of a number.
  RankRich(GetWidget("rich_myRank"),
           rank > 0 ? Language::Instance->Format("IntegralAct", "RankHaveIntegralNum", rank) : RankText("RankingList", "MyRanking"),
           kRankOwnFont);
}

void CrossRanKingView::UpdateRankingAwardView() {
  // The cells are built once. If the texts are missing the vector stays empty, so a later call can
  // try again.
  if (!rank_show_cells_.empty() || !Language::Instance) return;
  Node* own = GetWidget("layout_gift_send_rank");
  if (!own) return;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  for (int k = 1; k <= 2; ++k) {
    auto ph = ph_list.find("ph_show_award_" + std::to_string(k));
    // An item whose placeholder is missing from the layout is skipped without affecting the other.
    if (ph == ph_list.end()) continue;
    CommonFunc::AwardData item;
    item.id = static_cast<int>(Language::Instance->IntAt({"CrossRanKing", "RankShowItemId", static_cast<int64_t>(k), "id"}));
    item.count = Language::Instance->IntAt({"CrossRanKing", "RankShowItemId", static_cast<int64_t>(k), "count"});
    auto cell = std::make_unique<BaseCell>();
    cell->SetCellBg(ResPath::GetYueLing("yue_ling_bg"));
    cell->AddTo(own, kRankListZ);
    // The cell fills its place: the places are smaller than a cell.
    if (Node* v = cell->GetView()) v->setScale(ph->second.size.width / BaseCell::kSize);
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->SetData(ViewValue::Object(item));
    rank_show_cells_.push_back(std::move(cell));
  }
}

// Clears everything the guards in InitConsumerRank and UpdateRankingAwardView test. Anything left
// set here would not be created again with the next page.
void CrossRanKingView::ReleaseConsumerRank() {
  rank_first_list_.reset();
  rank_list_.reset();
  rank_show_cells_.clear();
  rank_link_ = NodeRef();
}
