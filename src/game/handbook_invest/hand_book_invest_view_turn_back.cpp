// HandBookInvestView: the turn-back page — the rewards by level and by day, the gold purchase
// with its confirmation, and the reward row.
#include <string>
#include <vector>

#include "config/server/invest_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/handbook_invest/hand_book_invest_ctrl.h"
#include "game/handbook_invest/hand_book_invest_view.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"

namespace {

// Shows the turn-back fund as two lists of reward rows, by level and by day, together with its
// purchase. CreateTurnBackPage makes both lists, and FlushTurnBackRule fills the one its rule
// selects and does nothing until the lists exist. A row draws itself from the InvestmentRewardRow
// it holds and sends its own claim. Buying checks the gold first and then asks through an Alert,
// which is kept for reuse until the page is released.
constexpr float kListSpace = 4, kListMargin = 2;
constexpr int kListZ = 5;
constexpr float kButtonScale = 0.7f;

OpenServiceGrowUpGiftData* TurnBackPageModel() {
  return OpenServiceGrowUpGiftCtrl::Instance ? OpenServiceGrowUpGiftCtrl::Instance->data.get() : nullptr;
}

// The requirement picture's number: the day; for a level pair, the first number when above 0,
// else the second when above 0, else the first.
std::string DemandImage(const InvestmentRewardRow& row) {
  // A level pair of 0 and 80 gives touzi_level_80, 50 and 0 gives touzi_level_50, and an empty
  // list gives 0. A day row looks at the first number alone.
  const std::vector<int32_t>& limit = row.InvestmentLimit;
  const int first = limit.empty() ? 0 : limit[0];
  if (row.investmentType == InvestmentAwardRule::DrawByDay) return ResPath::GetFButtonImg("touzi_day_" + std::to_string(first));
  const int second = limit.size() > 1 ? limit[1] : 0;
  const int n = first > 0 ? first : second > 0 ? second : first;
  return ResPath::GetFButtonImg("touzi_level_" + std::to_string(n));
}

}  // namespace

// ---- the row

JijinTurnBackRender::JijinTurnBackRender() = default;
JijinTurnBackRender::~JijinTurnBackRender() = default;

void JijinTurnBackRender::CreateChild() {
  // The base goes first, as the view, the placeholders and the named nodes are read right after
  // it.
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  for (size_t i = 0; i < cells_.size(); ++i) {
    auto ph = ph_list.find("ph_award_" + std::to_string(i + 1));
    // Without placeholders the two cells land at x = 20 and x = 110.
    const Vec2 at = ph != ph_list.end() ? ph->second.origin : Vec2(20 + 90 * static_cast<float>(i), 10);
    cells_[i] = std::make_unique<CommonSmallCell>();
    cells_[i]->AddTo(view, 5);
    cells_[i]->SetPosition(at.x, at.y);
    if (Layout* cv = cells_[i]->GetView()) cv->setScale(kCellScale);
  }
  if (auto it = node_t_list.find("btn_get_award"); it != node_t_list.end()) {
    if (Node* b = it->second.get()) {
      b->setScale(kButtonScale);
      XUI::AddClickEventListener(b, [this] { OnClickGet(); }, true);
    }
  }
}

void JijinTurnBackRender::OnFlush() {
  const InvestmentRewardRow* row = data_.AsObject<InvestmentRewardRow>();
  if (!row) return;
  const std::vector<CommonFunc::AwardData> awards = CommonFunc::ChangeDataListByParam(row->awards);
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (!cells_[i]) continue;
    // A row with one award empties and hides the second cell, so nothing remains from the data
    // shown before. Awards past the second have no cell and are not drawn.
    cells_[i]->SetData(i < awards.size() ? ViewValue::Object(awards[i]) : ViewValue());
    cells_[i]->SetVisible(i < awards.size());
  }
  auto find = [this](const char* name) -> Node* {
    auto it = node_t_list.find(name);
    return it != node_t_list.end() ? it->second.get() : nullptr;
  };
  if (auto* demand = dynamic_cast<ImageView*>(find("img_demand_value"))) {
    const Size keep = demand->getContentSize();
    demand->loadTexture(DemandImage(*row));
    demand->setContentSize(keep);
  }
  Node* btn = find("btn_get_award");
  auto* state = dynamic_cast<ImageView*>(find("img_state"));
  if (btn) {
    // The button and the state picture exclude each other. Status 1 shows the button with its
    // effect, 2 shows the received picture, and other values show stamp_3.
    btn->setVisible(row->status == 1);
    XUI::SetButtonEffect(btn, row->status == 1);
  }
  if (state) {
    state->setVisible(row->status != 1);
    const Size keep = state->getContentSize();
    if (row->status == 2) state->loadTexture(ResPath::GetFCommon("receive"));
    else if (row->status != 1) state->loadTexture(ResPath::GetFCommon("stamp_3"));
    state->setContentSize(keep);
  }
}

void JijinTurnBackRender::OnClickGet() {
  // The row is read at the click, not when the listener was attached, so one listener serves
  // whatever data the render holds by then. The type and index identify the reward to the
  // controller.
  const InvestmentRewardRow* row = data_.AsObject<InvestmentRewardRow>();
  if (row && HandBookInvestCtrl::Instance) HandBookInvestCtrl::Instance->getInvestmentReward(row->investmentType, row->index);
}

// ---- the page

void HandBookInvestView::CreateTurnBackPage() {
  // One list can stand for both, because the two are made together or, when either host is
  // missing, not at all.
  if (level_list_) return;
  Node* level_host = GetWidget("layout_circle_touzi");
  Node* day_host = GetWidget("layout_day_touzi");
  if (!level_host || !day_host) return;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  // Kept in a member because both lists are given a pointer into it, so it must not be reset or
  // replaced while they live.
  jijin_item_ = ListItemRecord("ph_jijin_item");
  const LayoutRecord* item = jijin_item_ ? &*jijin_item_ : nullptr;
  auto make = [item](Node* host) {
    const Size s = host->getContentSize();
    auto list = ListView::Create(0, 0, s.width, s.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<JijinTurnBackRender>(); }, item);
    list->SetItemsInterval(kListSpace);
    list->SetMargin(kListMargin);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(host, kListZ);
    return list;
  };
  level_list_ = make(level_host);
  day_list_ = make(day_host);
  const InvestmentPlanTable* cfg = InvestmentPlanCfg.get();
  // The requirement and the price come from the plan table; without it the tip shows 0 and the
  // price stays blank.
  if (auto* tips = dynamic_cast<Label*>(GetWidget("lab_jijin_tips")))
    tips->setString(Language::Instance ? Language::Instance->FormatAt({"OpenServiceAcitivity", "TouZiTips"}, cfg ? cfg->needVip : 0) : "");
  if (auto* price = dynamic_cast<Label*>(GetWidget("lbl_buy_num")))
    price->setString(cfg && !cfg->consume.empty() ? std::to_string(cfg->consume.front().count) : "");
}

void HandBookInvestView::FlushTurnBackRule(int rule) {
  const OpenServiceGrowUpGiftData* m = TurnBackPageModel();
  // Any rule other than DrawByDay selects the level list.
  ListView* list = rule == InvestmentAwardRule::DrawByDay ? day_list_.get() : level_list_.get();
  if (!m || !list) return;
  if (Node* buy = GetWidget("btn_buy_jj")) {
    // A flat of 1 marks this rule as done: the button is disabled and given a handler that does
    // nothing. Otherwise the handler carries the rule on to the purchase.
    const bool done = m->GetInvestmentData(rule).flat == 1;
    XUI::SetButtonEnabled(buy, !done);
    if (done) XUI::AddClickEventListener(buy, [] {}, true);
    else XUI::AddClickEventListener(buy, [this, rule] { OnClickBuyTurnBack(rule); }, true);
  }
  std::vector<ViewValue> rows;
  for (InvestmentRewardRow& r : m->SortInvestmentInfo(rule)) rows.push_back(ViewValue::Object(std::move(r)));
  list->SetDataList(std::move(rows));
  // Buying applies to the fund as a whole, so the button, the price and the tip disappear
  // whichever rule is being flushed.
  const bool bought = m->IsBuyInvestment() > 0;
  for (const char* name : {"btn_buy_jj", "layout_buy_num", "lab_jijin_tips"})
    if (Node* n = GetWidget(name)) n->setVisible(!bought);
}

void HandBookInvestView::OnClickBuyTurnBack(int rule) {
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  const InvestmentPlanTable* cfg = InvestmentPlanCfg.get();
  // A missing table or an empty cost list ends in the same notice as too little gold. At a price
  // of 500, 499 gold stops here and 500 goes on. The emptiness test must come before front(),
  // which is undefined on an empty vector.
  if (!cfg || cfg->consume.empty() || cfg->consume.front().count > gold) {
    CommonFunc::ShowNotEnoughTips();
    return;
  }
  const int64_t price = cfg->consume.front().count;
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetShowCheckBox(false);
    alert_->SetOkString(Language::Instance ? Language::Instance->Text("Common", "Confirm") : "");
    alert_->SetCancelString(Language::Instance ? Language::Instance->Text("Common", "Cancel") : "");
  }
  // The confirm handler reads alert_rule_ when it runs, so the latest request decides which rule
  // is bought, even if the dialog was already open.
  alert_rule_ = rule;
  alert_->SetLableString(Language::Instance ? Language::Instance->FormatAt({"OpenServiceAcitivity", "BuyTouZi"}, price) : "");
  alert_->SetOkFunc([this] {
    if (HandBookInvestCtrl::Instance) HandBookInvestCtrl::Instance->BuyInvestment(alert_rule_);
  });
  // A dialog already on screen is flushed, so that it takes up the text just set.
  if (!alert_->IsOpen()) alert_->Open();
  else alert_->Flush(0, "all", ViewValue());
}

void HandBookInvestView::ReleaseTurnBackPage() {
  // The lists go before jijin_item_, as they were given a pointer into it.
  level_list_.reset();
  day_list_.reset();
  jijin_item_.reset();
  // The dialog is shut down through DeleteMe before its object is freed. Its confirm handler
  // captures this window, so it must not outlive it.
  if (alert_) alert_->DeleteMe();
  alert_.reset();
  alert_rule_ = 0;
}
