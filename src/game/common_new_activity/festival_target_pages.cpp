/*
 * Draws the recharge and consumption target pages of a festival's host window, with their rows and
 * cards, and sends the player's claims and purchases. InitView makes the lists, number bars and
 * listeners once; OnFlush then fills them from GetRecord and hands each list its rows, which read
 * them back through data_. A click sends a request through FtpSend, opens another window or floats
 * a tip. The click handlers change no status themselves, so a new look needs a new record and
 * flush. ReleaseCallBack drops the widgets, and the two functions at the end tie the page classes
 * to their activity types.
 */
#include "game/common_new_activity/festival_target_pages.h"

#include <algorithm>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/merge_server_grid_cell.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_host_views.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

using CTT = CommonNewActivityData::CommonTabType;
// The host view whose consecutive page lists the baby achievement tasks.
constexpr int kBabyView = 25;

// Looks a text up by group and key, and fills in the arguments if there are any. Pages can call it
// before the language tables exist: they get an empty string then.
template <class... A>
std::string FtpText(std::string_view group, std::string_view key, const A&... args) {
  if (!Language::Instance) return "";
  // A text without arguments is taken as stored and not passed through Format, so a percent sign
  // in it is not read as a format mark.
  if constexpr (sizeof...(A) == 0) return Language::Instance->Text(group, key);
  else return Language::Instance->Format(group, key, args...);
}

// Every claim and purchase in these pages leaves through here. The view and type name the page,
// while the meaning of p1 and p2 differs by page: a row index, a side of the gift, or a day and an
// index. Without a controller the request is dropped silently.
void FtpSend(std::string_view view, int type, int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view, type, p1, p2);
}

void FtpFloat(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

// Parses the text into the named rich text and does nothing when the layout lacks that node, so
// callers need no check. The centring is applied after the parse, to the content just written.
void FtpRich(const XuiNodeList& nodes, const char* name, const std::string& text, float size, bool centred = false) {
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size);
  if (centred) XUI::RichTextSetCenter(rich);
}

// The result points into the placeholder list itself, so it is for use on the spot and must not
// outlive that list. Null means the layout has no such placeholder.
const Rect* FtpPh(const XuiPhList& ph, const char* name) {
  auto it = ph.find(name);
  return it == ph.end() ? nullptr : &it->second;
}

// A digit number centred over a placeholder.
std::unique_ptr<NumberBar> FtpNumber(Node* root, const XuiPhList& ph, const char* name, const char* digits, float spacing) {
  // Without a root or placeholder there is no bar at all, which is why every SetNumber call on
  // these members is behind a null check.
  const Rect* r = FtpPh(ph, name);
  if (!root || !r) return nullptr;
  auto bar = std::make_unique<NumberBar>();
  std::string path = ResPath::GetFUINumber(digits);
  path.resize(path.size() - 4);  // the digit images' root: the path without ".png"
  bar->SetRootPath(path);
  bar->SetSpace(spacing);
  bar->SetGravity(1);
  // The view moves into the root's children while the bar object goes back to the caller, who must
  // keep it to set the number later. The anchor is the middle of the placeholder's width at its
  // lower edge: an origin x of 100 and a width of 60 give 130.
  if (auto v = bar->TakeView()) {
    v->setPosition(r->origin.x + r->size.width / 2, r->origin.y);
    root->addChild(std::move(v), 100);
  }
  return bar;
}

// A strip of bag-count award cells over a row's placeholder.
std::unique_ptr<ListView> FtpSmallCellStrip(BaseRender& row, const char* ph, float gap) {
  const Rect* r = FtpPh(row.ph_list, ph);
  if (!r) return nullptr;
  // The item height is the slot's and not the bare cell's, because each slot also holds the strip
  // for the count label.
  return MakeRewardStrip(row.GetView(), *r, [] { return std::make_unique<FestivalSmallCellSlot>(); },
                         {.gap = gap, .item_width = BaseCell::kSize, .item_height = FestivalSmallCellSlot::Height()});
}

// The page's row list over its placeholder, rows built from a record of the pages' layout table.
std::unique_ptr<ListView> FtpRowList(Node* root, const XuiPhList& ph, const char* name, int row_layout,
                                     ListView::RenderFactory factory) {
  return MakeRowList(root, ph, name, festival_target_ui::kTable, row_layout, std::move(factory));
}

// Wraps each record of a page for its list. The row must ask for the same type again with
// AsObject, as DailyTotalRechargeItemRender does with RechargeTargetItem; its handlers return
// early when they get null.
template <class T>
std::vector<ViewValue> FtpRows(const std::vector<T>& rows) {
  std::vector<ViewValue> out;
  out.reserve(rows.size());
  for (const T& r : rows) out.push_back(ViewValue::Object(r));
  return out;
}

}  // namespace

// ------------------------------------------------------------------ the award slot

FestivalSmallCellSlot::FestivalSmallCellSlot() { SetContentSize(Size(BaseCell::kSize, Height())); }
// The cell plus the label strip. The constructor, the strip's item height and the cell's offset in
// CreateChild all rest on kLabelHeight, so a change to one must keep the others in step.
float FestivalSmallCellSlot::Height() { return BaseCell::kSize + CommonSmallCell::kLabelHeight; }

void FestivalSmallCellSlot::CreateChild() {
  BaseRender::CreateChild();
  if (!GetView()) return;
  cell_ = std::make_unique<CommonSmallCell>();
  // Raised by the label height, which leaves the strip below the cell free for the count and makes
  // the cell end exactly at the slot's top.
  cell_->SetPosition(0, CommonSmallCell::kLabelHeight);
  cell_->AddTo(GetView(), 0);
}
void FestivalSmallCellSlot::OnFlush() {
  if (cell_) cell_->SetData(data_);
}

// ------------------------------------------------------------------ accumulated recharge

void DailyTotalRechargeRender::InitView() {
  list_ = FtpRowList(GetView(), ph_list, "ph_totalCharge_total_award_list", festival_target_ui::kTotalRechargeRow,
                     [] { return std::make_unique<DailyTotalRechargeItemRender>(); });
}

void DailyTotalRechargeRender::OnFlush() {
  const DailyTotalRechargePageRecord* r = GetRecord();
  // Without a record the page keeps what it shows; the rows and the total are only replaced
  // together from one record.
  if (!r) return;
  if (list_) list_->SetDataList(FtpRows(r->tAwardList));
  if (auto* rich = KitWidget<RichText>(node_t_list, "rich_totalCharge_count"))
    RichTextUtil::ParseRichText(rich, FtpText("OpenServiceAcitivity", "ActTotalChargeCountLab", r->nDailyTotalRecharge), 20);
}

void DailyTotalRechargeRender::ReleaseCallBack() { list_.reset(); }

DailyTotalRechargeItemRender::~DailyTotalRechargeItemRender() = default;

void DailyTotalRechargeItemRender::CreateChild() {
  BaseRender::CreateChild();
  awards_ = FtpSmallCellStrip(*this, "ph_award_item_list", kCellOverlap);
  // Hidden until the first flush picks the look, so a new row does not show as already received
  // before its status is known.
  if (Node* mark = KitNode(node_t_list, "img_already_draw")) mark->setVisible(false);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_draw"), [this] { OnClickBtnDraw(); }, true);
}

void DailyTotalRechargeItemRender::OnFlush() {
  const auto* row = data_.AsObject<RechargeTargetItem>();
  if (!row) return;
  FtpRich(node_t_list, "rich_need_yb", FtpText("OpenServiceAcitivity", "ActTotalChargeNeedCountLab", row->needYB), 20);
  if (awards_) awards_->SetDataList(RewardValues(row->awards));
  if (auto* mark = KitWidget<ImageView>(node_t_list, "img_already_draw")) mark->loadTexture(ResPath::GetFCommon("receive"));
  // The row's status alone decides how the button and the mark look. The mark's texture is loaded
  // just before, so it is in place if the look shows it.
  ApplyClaimLook(festival_looks::TargetRow(), row->nStatus, KitNode(node_t_list, "btn_draw"),
                 KitNode(node_t_list, "img_already_draw"));
}

void DailyTotalRechargeItemRender::OnClickBtnDraw() {
  const auto* row = data_.AsObject<RechargeTargetItem>();
  if (!row) return;
  // Only a claimable row sends a request, naming the page by the row's own viewname since the row
  // has no page to ask. In any other state the click leads to the recharge window.
  if (row->nStatus == GameEnum::SERVER_CANRECEIVED) {
    FtpSend(row->viewname, CTT::DailyTotalRecharge, row->index, 0);
    return;
  }
  CommonFunc::OpenChargeView();
}

// ------------------------------------------------------------------ daily recharge

DailyChargeRender::~DailyChargeRender() = default;

// The table is static but filled again at each call, so the titles follow the language texts at
// that moment and not those of the first call. The returned reference is to this shared table,
// whose content the next call replaces.
const FestivalClaimLook& DailyChargeRender::Look() {
  // The image is "lqjl_003" in every state; an unreceived day keeps the title it has.
  static FestivalClaimLook look;
  const std::string image = ResPath::GetFButtonImg("lqjl_003");
  look.states = {{GameEnum::SERVER_CANRECEIVED,
                  {.enabled = true, .image = image, .title = FtpText("Common", "LingQuJiangLi"), .glow = true,
                   .glow_effect = festival_looks::kActNowEffect}},
                 {GameEnum::SERVER_ALREADYRECEIVED, {.enabled = false, .image = image, .title = FtpText("Common", "YiLingQu")}}};
  look.other = {.enabled = true, .image = image};
  return look;
}

void DailyChargeRender::InitView() {
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_recharge_draw"), [this] { OnClickDraw(); }, true);
  if (const Rect* r = FtpPh(ph_list, "ph_recharge_award_list"))
    awards_ = MakeRewardStrip(GetView(), *r, [] { return std::make_unique<MergeServerGridCell>(); },
                              {.gap = 5, .centred = true, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
  recharge_num_ = FtpNumber(GetView(), ph_list, "ph_recharge_num", "seven_gift_", -2);
  worth_num_ = FtpNumber(GetView(), ph_list, "ph_worth_num", "seven_gift_", -2);
  // Gives the line a value of 0 before any record has arrived; OnFlush overwrites it with the
  // record's amount.
  WriteToday(0);
}

void DailyChargeRender::WriteToday(int64_t amount) {
  WriteHostTotalLine(*this, FtpText("CommonActivityTab", "DailyRecharge", amount));
}

void DailyChargeRender::OnFlush() {
  const DailyChargePageRecord* r = GetRecord();
  if (!r) return;
  if (recharge_num_) recharge_num_->SetNumber(r->nRechargeNum);
  if (worth_num_) worth_num_->SetNumber(r->nWorthNum);
  if (awards_) awards_->SetDataList(RewardValues(r->tAwards));
  WriteToday(r->nTodayCharge);
  // This page has no received mark, hence the null: the button's title and enabled state carry the
  // whole status.
  ApplyClaimLook(Look(), r->nStatus, KitNode(node_t_list, "btn_recharge_draw"), nullptr);
}

void DailyChargeRender::OnClickDraw() {
  const DailyChargePageRecord* r = GetRecord();
  if (!r) return;
  // The page has a single reward, so the view and type are enough and both parameters are 0. A
  // received reward does nothing on a click, and every other status opens the recharge window.
  if (r->nStatus == GameEnum::SERVER_CANRECEIVED) FtpSend(GetName(), GetType(), 0, 0);
  else if (r->nStatus != GameEnum::SERVER_ALREADYRECEIVED) CommonFunc::OpenChargeView();
}

void DailyChargeRender::ReleaseCallBack() {
  awards_.reset();
  recharge_num_.reset();
  worth_num_.reset();
}

// ------------------------------------------------------------------ recharge gift

RechargeGiftRender::~RechargeGiftRender() = default;

void RechargeGiftRender::InitView() {
  if (const Rect* r = FtpPh(ph_list, "ph_gift_list_1")) own_ = MakeSixCellGrid(GetView(), *r);
  if (const Rect* r = FtpPh(ph_list, "ph_gift_list_2")) spouse_ = MakeSixCellGrid(GetView(), *r);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_receive_1"), [this] { OnClickOwn(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_receive_2"), [this] { OnClickSpouse(); }, true);
}

void RechargeGiftRender::OnFlush() {
  const RechargeGiftPageRecord* r = GetRecord();
  if (!r) return;
  // Each side's config may be missing on its own, in which case that grid keeps its content while
  // the other is still filled.
  if (own_ && r->tRewardCfg1) own_->SetDataList(RewardValues(r->tRewardCfg1->awards));
  if (spouse_ && r->tRewardCfg2) spouse_->SetDataList(RewardValues(r->tRewardCfg2->awards));
  // The same function judges the reach here and in both click handlers, so the glow and the claim
  // cannot disagree on one record.
  const festival_targets::RechargeGiftReach reach = festival_targets::RechargeGiftReached(*r);
  Node* own_btn = KitNode(node_t_list, "btn_receive_1");
  Node* spouse_btn = KitNode(node_t_list, "btn_receive_2");
  XUI::SetButtonEffect(own_btn, reach.own && r->nMyStatus == ComTemplateActConfig::NotDraw, festival_looks::kActNowEffect);
  XUI::SetButtonEffect(spouse_btn, reach.spouse && r->nPartnerStatus == ComTemplateActConfig::NotDraw,
                       festival_looks::kActNowEffect);
  // Disabled only once the reward is drawn. A side that has not reached its amount stays clickable
  // on purpose, because its click shows the tip with the amount needed.
  XUI::SetButtonEnabled(own_btn, r->nMyStatus != ComTemplateActConfig::AlreadyDraw);
  XUI::SetButtonEnabled(spouse_btn, r->nPartnerStatus != ComTemplateActConfig::AlreadyDraw);
  FtpRich(node_t_list, "rich_recharge_num", FtpText("CommonActivityTab", "ChargeProg", r->nMyRechargeNum), 20);
}

void RechargeGiftRender::OnClickOwn() {
  const RechargeGiftPageRecord* r = GetRecord();
  if (!r) return;
  // Both conditions are needed: not yet drawn and the amount reached. The first parameter tells
  // the sides apart, 1 for the player's own reward and 2 for the partner's in OnClickSpouse.
  if (r->nMyStatus == ComTemplateActConfig::NotDraw && festival_targets::RechargeGiftReached(*r).own) {
    FtpSend(GetName(), GetType(), 1, 0);
    return;
  }
  // Reached whenever nothing was sent. The tip names the amount from the config, or 0 when the
  // record has no config for this side.
  FtpFloat(FtpText("CommonActivityTab", "ChargeTips1", r->tRewardCfg1 ? r->tRewardCfg1->yaunbao : int64_t{0}));
}

void RechargeGiftRender::OnClickSpouse() {
  const RechargeGiftPageRecord* r = GetRecord();
  if (!r) return;
  if (r->nPartnerStatus == ComTemplateActConfig::NotDraw && festival_targets::RechargeGiftReached(*r).spouse) {
    FtpSend(GetName(), GetType(), 2, 0);
    return;
  }
  FtpFloat(FtpText("CommonActivityTab", "ChargeTips2", r->tRewardCfg2 ? r->tRewardCfg2->yaunbao : int64_t{0}));
}

void RechargeGiftRender::ReleaseCallBack() {
  own_.reset();
  spouse_.reset();
}

// ------------------------------------------------------------------ koi blessing

KoiSendBlessRender::~KoiSendBlessRender() = default;

void KoiSendBlessRender::InitView() {
  need_ = FtpNumber(GetView(), ph_list, "ph_need_recharge", "magic_weapon_buy_", -5);
  if (const Rect* r = FtpPh(ph_list, "ph_reward_list"))
    awards_ = MakeRewardStrip(GetView(), *r, [] { return std::make_unique<OperateActTwoCell>(); },
                              {.gap = 5, .centred = true, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_get"), [this] { OnClickGet(); }, true);
}

void KoiSendBlessRender::OnFlush() {
  const KoiBlessPageRecord* r = GetRecord();
  if (!r) return;
  if (need_) need_->SetNumber(r->tConfig.singleRe);
  if (awards_) awards_->SetDataList(RewardValuesAsIs(r->tConfig.awards));
  FtpRich(node_t_list, "rich_get_times", FtpText("CommonActivityTab", "BlessGetTimes", r->nGetCount), 20, true);
  FtpRich(node_t_list, "rich_recharge_num", FtpText("CommonActivityTab", "BlessRechargeNum", r->nRechargeNum), 20);
  Node* btn = KitNode(node_t_list, "btn_get");
  // The button follows the count of blessings left to take: with 2 it is enabled and glows, with 0
  // it is disabled and plain.
  XUI::SetButtonEnabled(btn, r->nGetCount > 0);
  XUI::SetButtonEffect(btn, r->nGetCount > 0, festival_looks::kActNowEffect);
}

void KoiSendBlessRender::OnClickGet() {
  const KoiBlessPageRecord* r = GetRecord();
  if (!r) return;
  // Checks the count again although the button is disabled at 0, so a click that still arrives
  // gives a tip and not a request.
  if (r->nGetCount <= 0) {
    FtpFloat(FtpText("CommonActivityTab", "NoBlessTime"));
    return;
  }
  FtpSend(GetName(), GetType(), 0, 0);
}

void KoiSendBlessRender::ReleaseCallBack() {
  awards_.reset();
  need_.reset();
}

// ------------------------------------------------------------------ daily consumption

void DailyConsumeRender::InitView() {
  list_ = FtpRowList(GetView(), ph_list, "ph_consume_award_list", festival_target_ui::kConsumeRow,
                     [] { return std::make_unique<CommConsumeInfoListRender>(); });
}

void DailyConsumeRender::OnFlush() {
  const DailyConsumePageRecord* r = GetRecord();
  if (!r) return;
  if (list_) list_->SetDataList(FtpRows(r->tListConsume));
  WriteHostTotalLine(*this, FtpText("Fiesta", "ActTotalConsumeCountLab", r->nDailyConsume), 18);
}

void DailyConsumeRender::ReleaseCallBack() { list_.reset(); }

CommConsumeInfoListRender::~CommConsumeInfoListRender() = default;

void CommConsumeInfoListRender::CreateChild() {
  BaseRender::CreateChild();
  awards_ = FtpSmallCellStrip(*this, "ph_award_item_list", -5);
  if (Node* mark = KitNode(node_t_list, "img_already_draw")) mark->setVisible(false);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_draw"), [this] { OnClickBtn(); }, true);
}

void CommConsumeInfoListRender::OnFlush() {
  const auto* row = data_.AsObject<ConsumeTargetItem>();
  if (!row) return;
  FtpRich(node_t_list, "rich_need_yb", FtpText("Fiesta", "ActTotalConsumeNeedCountLab", row->needYb), 20);
  if (awards_) awards_->SetDataList(RewardValues(row->awards));
  if (auto* mark = KitWidget<ImageView>(node_t_list, "img_already_draw")) mark->loadTexture(ResPath::GetFCommon("receive"));
  ApplyClaimLook(festival_looks::TargetRow(), row->nStatus, KitNode(node_t_list, "btn_draw"),
                 KitNode(node_t_list, "img_already_draw"));
}

void CommConsumeInfoListRender::OnClickBtn() {
  const auto* row = data_.AsObject<ConsumeTargetItem>();
  if (!row) return;
  if (row->nStatus == GameEnum::SERVER_CANRECEIVED) {
    FtpSend(row->view_name, CTT::DailyConsume, row->index, 0);
    return;
  }
  // Any status other than claimable ends here, a received row included.
  OpenSpendMore(row->view_name);
}

// ------------------------------------------------------------------ consecutive consumption and recharge

FestivalTiersPage::~FestivalTiersPage() = default;

void FestivalTiersPage::InitView() {
  const Nodes n = NodesOf();
  list_ = FtpRowList(GetView(), ph_list, n.list_area, n.row_layout, n.factory);
  // A placeholder value until a record with tiers comes, since OnFlush returns early without one
  // and would leave the line empty.
  if (auto* today = KitWidget<RichText>(node_t_list, n.today)) RichTextUtil::ParseRichText(today, "0", 18);
}

void FestivalTiersPage::ShowTab(int tab) {
  // Called by the tab bar on a press and by OnFlush on new data, so it takes the tiers afresh from
  // the record each time. Tabs count from 1 and the tiers from 0: with 3 tiers, tab 2 shows
  // rows[1], while tabs 0 and 4 are ignored and leave the list as it was.
  const std::optional<Tiers> t = TiersOf();
  if (!t || !list_ || tab < 1 || static_cast<size_t>(tab) > t->rows->size()) return;
  list_->SetDataList(FtpRows((*t->rows)[static_cast<size_t>(tab - 1)]));
}

void FestivalTiersPage::OnFlush() {
  const std::optional<Tiers> t = TiersOf();
  // A record without tiers changes nothing, so the tabs and rows already drawn stay.
  if (!t || t->rows->empty()) return;
  const Nodes n = NodesOf();
  // The tabs follow the record's tiers: a page made on an empty record gets its tabs from the
  // first record that has them, and a record with other tiers rebuilds them.
  if (ShapeChanged(shape_, {.tabs = *t->tabs})) {
    Node* parent = GetView();
    float x = 0, y = 0;
    // The tab area's name may stand for a placeholder or for a node. A placeholder gives an offset
    // on the page itself; a node becomes the parent with the tabs at its origin. With neither, the
    // tabs start at the page's own origin.
    if (const Rect* area = FtpPh(ph_list, n.tab_area)) {
      x = area->origin.x;
      y = area->origin.y;
    } else if (Node* bar = KitNode(node_t_list, n.tab_area)) {
      parent = bar;
    }
    tabs_.Build(parent, *t->tabs, {.x = x, .y = y, .spacing = n.tab_spacing}, [this](int tab) { ShowTab(tab); });
  }
  if (auto* today = KitWidget<RichText>(node_t_list, n.today)) RichTextUtil::ParseRichText(today, std::to_string(t->today), 18);
  // Refills the list for the tab now selected, so new data reaches the rows without the player
  // pressing a tab. It must come after the rebuild above, which may have replaced the tabs.
  ShowTab(tabs_.Selected());
  std::vector<bool> dots;
  for (const std::vector<int32_t>& tier : *t->flags)
    dots.push_back(std::find(tier.begin(), tier.end(), GameEnum::SERVER_CANRECEIVED) != tier.end());
  // One dot per tier, in tab order. A tier whose flags hold at least one claimable day gets a dot,
  // so the player sees a waiting reward behind a tab that is not open.
  tabs_.SetDots(dots);
}

void FestivalTiersPage::ReleaseCallBack() {
  list_.reset();
  // The tabs' callback holds this page's pointer, so they are cleared together with the list it
  // fills.
  tabs_.Clear();
}

FestivalTiersPage::Nodes ContinueConsumeRender::NodesOf() const {
  return {"ph_tabbar", 0, "ph_consume_day_list", festival_target_ui::kContinueConsumeDay, "rich_consume_num",
          [] { return std::make_unique<ContinueConsumeDayRender>(); }};
}
std::optional<FestivalTiersPage::Tiers> ContinueConsumeRender::TiersOf() const {
  const ContinueConsumePageRecord* r = GetRecord();
  if (!r) return std::nullopt;
  // Holds the addresses of the record's own vectors and copies no rows. The result is meant for
  // the call that asked for it and must not be kept until a later record.
  return Tiers{&r->tAwardList, &r->tTabGroup, &r->tFlags, r->nConsumeNum};
}

FestivalTiersPage::Nodes ContinueChargeRender::NodesOf() const {
  return {"scroll_tab_list", -15, "ph_recharge_award_list", festival_target_ui::kContinueChargeDay, "rich_recharge_num",
          [] { return std::make_unique<ContinueChargeDayRender>(); }};
}
std::optional<FestivalTiersPage::Tiers> ContinueChargeRender::TiersOf() const {
  const ContinueChargePageRecord* r = GetRecord();
  if (!r) return std::nullopt;
  return Tiers{&r->tAwardList, &r->tTabGroup, &r->tFlags, r->nRechargeNum};
}

void ContinueChargeRender::InitView() {
  // The base runs first and writes the starting 0. Later flushes still write the today text for
  // the baby view as well, but into a node that is hidden.
  FestivalTiersPage::InitView();
  // The baby achievement counts no recharge: no today line.
  if (FestivalViewNumber(GetName()) == kBabyView)
    for (const char* name : {"rich_recharge_num", "recharge_money"})
      if (Node* n = KitNode(node_t_list, name)) n->setVisible(false);
}

ContinueConsumeDayRender::~ContinueConsumeDayRender() = default;
// The shared click handler sends this number, so a derived row claims under its own activity type
// without a handler of its own.
int ContinueConsumeDayRender::PageType() const { return CTT::ContinueConsume; }
int ContinueChargeDayRender::PageType() const { return CTT::ContinueCharge; }

void ContinueConsumeDayRender::CreateChild() {
  BaseRender::CreateChild();
  if (const Rect* r = FtpPh(ph_list, NodesOf().award_area))
    awards_ = MakeRewardStrip(GetView(), *r, [] { return std::make_unique<CommonCell>(); },
                              {.gap = 0, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_draw"), [this] { OnClickBtn(); }, true);
}

void ContinueConsumeDayRender::OnFlush() {
  const auto* row = data_.AsObject<ConsumeDayItem>();
  if (!row) return;
  if (auto* need = KitWidget<Label>(node_t_list, NodesOf().amount)) need->setString(std::to_string(row->needRecharge));
  // The picture follows the row's index: index 3 loads "day_3".
  if (auto* day = KitWidget<ImageView>(node_t_list, "img_day"))
    day->loadTexture(ResPath::GetFContinueCharge("day_" + std::to_string(row->index)));
  if (awards_) awards_->SetDataList(RewardValues(row->awards));
  Node* btn = KitNode(node_t_list, "btn_draw");
  Node* mark = KitNode(node_t_list, "img_draw");
  // Puts both nodes back to a fixed start before the look is applied, so the result depends on the
  // new flag and not on what an earlier flush left.
  if (btn) btn->setVisible(true);
  if (mark) mark->setVisible(false);
  ApplyClaimLook(festival_looks::TitledRow(), row->flag, btn, mark);
}

void ContinueConsumeDayRender::OnClickBtn() {
  const auto* row = data_.AsObject<ConsumeDayItem>();
  // Sent whatever the flag is. The row is named by two numbers, Day first and index second, and
  // the order matters to the request.
  if (row) FtpSend(row->viewname, PageType(), row->Day, row->index);
}

ContinueChargeDayRender::BabyWindow ContinueChargeDayRender::BabyWindowOf(int type) {
  // The task's type picks the window where the player can work on it. Types 1 and 5 share a window
  // and differ by tab. An unlisted type gives an empty result, which the click handler takes as
  // nothing to open.
  switch (type) {
    case 1: return {ViewName::RaiseBabyView, TabIndex::baby_adventure};
    case 2: return {ViewName::BabyHunterView, 0};
    case 3: return {ViewName::BabyHobbyView, 0};
    case 4: return {ViewName::BabyTaskView, 0};
    case 5: return {ViewName::RaiseBabyView, TabIndex::baby_activity};
    default: return {};
  }
}

bool ContinueChargeDayRender::IsBabyTask() const {
  const auto* row = data_.AsObject<ConsumeDayItem>();
  // Told by the view number, not by the activity type, because the page class serves both kinds.
  return row && FestivalViewNumber(row->viewname) == kBabyView;
}

void ContinueChargeDayRender::CreateChild() {
  ContinueConsumeDayRender::CreateChild();
  if (Node* des = KitNode(node_t_list, "rich_des")) {
    // Measured once, before any flush moves the text. Centring from the current position instead
    // would add a new shift at each flush.
    des_y_ = des->getPositionY();
    des_h_ = des->getContentSize().height;
  }
}

void ContinueChargeDayRender::OnFlush() {
  // The common row is drawn first and then changed for a baby task, so an ordinary recharge row
  // needs nothing more and returns at the check below.
  ContinueConsumeDayRender::OnFlush();
  const auto* row = data_.AsObject<ConsumeDayItem>();
  if (!row || !IsBabyTask()) return;
  for (const char* name : {"img_day", "yuanbao", "money_3", "lbl_need_head"})
    if (Node* n = KitNode(node_t_list, name)) n->setVisible(false);
  if (auto* des = KitWidget<RichText>(node_t_list, "rich_des")) {
    // The progress is in one colour while the task is unfinished and in another for every other
    // flag. A value of 2 with a target of 5 is written as (2/5) in ff2828.
    const char* colour = row->flag == GameEnum::SERVER_UNRECEIVED ? "ff2828" : "36ff00";
    des->setBoxHeight(0);
    RichTextUtil::ParseRichText(des, FormatText("{wordcolor;f4e6cf;%s}\n{wordcolor;%s;(%i/%i)}", row->desc, colour, row->value,
                                                row->needRecharge),
                                18);
    // Must come before the content size is read, as both the centring and the awards' position
    // depend on the size of the new text. With a first y of 40, a layout height of 60 and a text
    // 36 high, the text goes to 40 + (60 - 36) / 2 = 52; a text 80 high goes to 30.
    des->formatText();
    // Centred on the height the layout gave it.
    des->setPositionY(des_y_ + (des_h_ - des->getContentSize().height) / 2);
    // The awards stand right of the text.
    if (ListView* awards = GetAwardList(); awards && awards->GetView())
      awards->GetView()->setPositionX(std::max(awards->GetView()->getPositionX(), des->getPositionX() + des->getContentSize().width + 8));
  }
  if (Button* btn = KitWidget<Button>(node_t_list, "btn_draw")) {
    // Enabled in every state, undoing what the common look may have set, because an unfinished
    // task uses the same button to open its window. The image tells the two uses apart.
    XUI::SetButtonEnabled(btn, true);
    btn->loadTextures(ResPath::GetFButtonImg(row->flag == GameEnum::SERVER_UNRECEIVED ? "046" : "get"));
  }
}

void ContinueChargeDayRender::OnClickBtn() {
  const auto* row = data_.AsObject<ConsumeDayItem>();
  if (!row) return;
  if (!IsBabyTask()) {
    ContinueConsumeDayRender::OnClickBtn();
    return;
  }
  if (row->flag == GameEnum::SERVER_UNRECEIVED) {
    const BabyWindow w = BabyWindowOf(row->type);
    // A tab of 0 is passed as no tab. Nothing opens when the type has no window.
    if (w.view && ViewManager::Instance) ViewManager::Instance->Open(w.view, w.tab ? std::optional<int>(w.tab) : std::nullopt);
    return;
  }
  // A baby task is claimed under its own activity type with the task type and index, unlike the
  // ordinary row, which sends Day and index.
  FtpSend(row->viewname, CTT::babyAchievement, row->type, row->index);
}

// ------------------------------------------------------------------ buy-gift and single recharge cards

void FestivalCardsPage::InitView() {
  const Cards c = CardsOf();
  const Rect* r = FtpPh(ph_list, c.list_area);
  // Without the placeholder list_ stays null; OnFlush then skips the cards but still writes the
  // total line.
  if (!r || !GetView()) return;
  // Kept because the strip is placed again in OnFlush, when the number of cards is known.
  area_ = *r;
  auto list = ListView::Create(r->origin.x, r->origin.y, r->size.width, r->size.height, ScrollDirection::Horizontal,
                               c.factory, KitLayout(festival_target_ui::kTable, c.card_layout));
  list->SetItemsInterval(3);
  list->AddTo(GetView(), 100);
  list_ = std::move(list);
}

void FestivalCardsPage::OnFlush() {
  if (!GetData()) return;
  if (list_) {
    std::vector<ViewValue> cards = CardValues();
    // The placement follows the number of cards of each record, not of the first one only.
    const int count = static_cast<int>(cards.size());
    if (ShapeChanged(shape_, {.cards = count})) PlaceCardStrip(*list_, area_, count);
    list_->SetDataList(std::move(cards));
  }
  // An empty line means there is no total to write, and the text node is left as it is.
  if (const std::string line = TotalLine(); !line.empty()) FtpRich(node_t_list, "rich_my_count", line, 18);
}

void FestivalCardsPage::ReleaseCallBack() { list_.reset(); }

FestivalCardsPage::Cards TotalConsumeBuyGiftRender::CardsOf() const {
  return {"ph_consume_list", festival_target_ui::kConsumeCard, [] { return std::make_unique<ConsumeItemRender>(); }};
}
std::vector<ViewValue> TotalConsumeBuyGiftRender::CardValues() const {
  const BuyGiftPageRecord* r = GetRecord();
  return r ? FtpRows(r->tConsumeList) : std::vector<ViewValue>{};
}
std::string TotalConsumeBuyGiftRender::TotalLine() const {
  const BuyGiftPageRecord* r = GetRecord();
  // The amount is optional in the record, and a missing one is shown as 0.
  return r ? FtpText("CommonActivityTab", "TotalConsumeTips", r->nConsumeNum.value_or(0)) : "";
}

FestivalCardsPage::Cards TotalRechargeBuyGiftRender::CardsOf() const {
  return {"ph_consume_list", festival_target_ui::kRechargeCard,
          [] { return std::make_unique<TotalRechargeBuyGiftItemRender>(); }};
}
std::string TotalRechargeBuyGiftRender::TotalLine() const {
  const BuyGiftPageRecord* r = GetRecord();
  return r ? FtpText("CommonActivityTab", "TotalRechargeTips", r->nConsumeNum.value_or(0)) : "";
}

FestivalCardsPage::Cards SingleRechargeRender::CardsOf() const {
  return {"ph_charge_list", festival_target_ui::kSingleRechargeCard, [] { return std::make_unique<ChargeItemRender>(); }};
}
std::vector<ViewValue> SingleRechargeRender::CardValues() const {
  const SingleRechargePageRecord* r = GetRecord();
  return r ? FtpRows(r->tChargeDataList) : std::vector<ViewValue>{};
}

ConsumeItemRender::~ConsumeItemRender() = default;
int ConsumeItemRender::PageType() const { return CTT::TotalConsumeBuyGift; }
int TotalRechargeBuyGiftItemRender::PageType() const { return CTT::TotalRechargeBuyGift; }

void ConsumeItemRender::CreateChild() {
  BaseRender::CreateChild();
  // The spacing comes from DigitSpacing and not from a fixed number, while the digit images and
  // the placeholder are the same for each card built here.
  need_ = FtpNumber(GetView(), ph_list, "ph_ui_number", "act_total_consume_", DigitSpacing());
  if (const Rect* r = FtpPh(ph_list, "ph_reward_list")) grid_ = MakeSixCellGrid(GetView(), *r);
  if (Node* mark = KitNode(node_t_list, "img_draw")) mark->setVisible(false);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_draw_btn"), [this] { OnClickBuy(); }, true);
}

void ConsumeItemRender::OnFlush() {
  const auto* card = data_.AsObject<BuyGiftItem>();
  if (!card) return;
  if (need_) need_->SetNumber(card->nNeedYB);
  FtpRich(node_t_list, "rich_old_price", std::to_string(card->nOldPrice), 18, true);
  FtpRich(node_t_list, "rich_new_price", std::to_string(card->nNewPrice), 18, true);
  if (grid_) grid_->SetDataList(SixCellData(RewardValues(card->tAwardList)));
  // The buy button and the mark take turns: with 1 of 2 purchases made the button shows, with 2 of
  // 2 the mark does.
  const bool sold_out = card->nBuyTimes == card->nLimitTime;
  if (Node* btn = KitNode(node_t_list, "btn_draw_btn")) btn->setVisible(!sold_out);
  if (Node* mark = KitNode(node_t_list, "img_draw")) mark->setVisible(sold_out);
}

void ConsumeItemRender::OnClickBuy() {
  const auto* card = data_.AsObject<BuyGiftItem>();
  // Sends without looking at the price or the player's gold. PageType separates the consumption
  // card from the recharge card, which share this handler.
  if (card) FtpSend(card->sViewName, PageType(), card->nIndex, 0);
}

ChargeItemRender::~ChargeItemRender() = default;

void ChargeItemRender::CreateChild() {
  BaseRender::CreateChild();
  if (const Rect* r = FtpPh(ph_list, "ph_charge_item_list")) grid_ = MakeSixCellGrid(GetView(), *r);
  need_ = FtpNumber(GetView(), ph_list, "ph_ui_number", "single_recharge_", -9);
  if (Node* mark = KitNode(node_t_list, "img_draw")) mark->setVisible(false);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_draw_btn"), [this] { OnClickBtnDraw(); }, true);
}

void ChargeItemRender::OnFlush() {
  const auto* card = data_.AsObject<SingleRechargeCard>();
  if (!card) return;
  if (grid_) grid_->SetDataList(SixCellData(RewardValues(card->tAwardList)));
  if (Node* mark = KitNode(node_t_list, "img_draw")) mark->setVisible(false);
  if (need_) need_->SetNumber(card->nNeedYB);
  // A server that reports more claims than allowed leaves none, never a negative count.
  const int left = std::max(0, card->nCanGetTimes - card->nReceiveNum);
  Node* btn = KitNode(node_t_list, "btn_draw_btn");
  XUI::SetButtonEnabled(btn, left > 0);
  // Being enabled and glowing are separate: with 3 claims allowed and 1 taken, 2 are left and the
  // button is enabled, but it glows only if a recharge has also been completed.
  XUI::SetButtonEffect(btn, left > 0 && card->nCompleteNum > 0, festival_looks::kActNowEffect);
  FtpRich(node_t_list, "rich_receive_count", FtpText("GoldFeastTwoAct", "ReceiveCount", left), 18, true);
}

void ChargeItemRender::OnClickBtnDraw() {
  const auto* card = data_.AsObject<SingleRechargeCard>();
  if (!card) return;
  // With no completed recharge there is nothing to claim, so the enabled but plain button leads to
  // the recharge window.
  if (card->nCompleteNum == 0) {
    CommonFunc::OpenChargeView();
    return;
  }
  FtpSend(card->sViewName, CTT::SingleRecharge, card->nIndex, 0);
}

// ------------------------------------------------------------------ registration

void RegisterRechargeTargetPages(FestivalPageKinds& kinds) {
  constexpr std::string_view by = "RegisterRechargeTargetPages";
  RegisterFestivalPage<DailyTotalRechargeRender>(kinds, CTT::DailyTotalRecharge, by);
  RegisterFestivalPage<DailyChargeRender>(kinds, CTT::DailyRecharge, by);
  RegisterFestivalPage<RechargeGiftRender>(kinds, CTT::RechargeGift, by);
  RegisterFestivalPage<KoiSendBlessRender>(kinds, CTT::KoiSendBless, by);
  RegisterFestivalPage<TotalRechargeBuyGiftRender>(kinds, CTT::TotalRechargeBuyGift, by);
  RegisterFestivalPage<SingleRechargeRender>(kinds, CTT::SingleRecharge, by);
  RegisterFestivalPage<ContinueChargeRender>(kinds, CTT::ContinueCharge, by);
  // The same page class under a second type. Its differences, the hidden today line and the task
  // rows, come from the view number, so registering it under another type does not by itself
  // change how it looks.
  RegisterFestivalPage<ContinueChargeRender>(kinds, CTT::babyAchievement, by);
}

void RegisterConsumeTargetPages(FestivalPageKinds& kinds) {
  constexpr std::string_view by = "RegisterConsumeTargetPages";
  RegisterFestivalPage<DailyConsumeRender>(kinds, CTT::DailyConsume, by);
  RegisterFestivalPage<ContinueConsumeRender>(kinds, CTT::ContinueConsume, by);
  RegisterFestivalPage<TotalConsumeBuyGiftRender>(kinds, CTT::TotalConsumeBuyGift, by);
}
