// HandBookInvestView: the card-book page — today's free reward, the selected day's paid rewards,
// the gear's headline number, the seven day slots, the tip and price, the claim and buy buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/common_def.h"
#include "config/tables/client_tables.h"
#include "config/tables/effect_table.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/handbook_invest/hand_book_invest_ctrl.h"
#include "game/handbook_invest/hand_book_invest_view.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"

namespace {

// Builds the card-book page once per opening and redraws it for whichever gear tab is current.
// cur_tab_ selects the gear and select_day_ the day; SelectDay changes the day and redraws, while
// a tab change arrives as a flush from the frame. CreateTouZiPage has to run first, because the
// flush uses the free cell, reward list and number bar without null checks and relies on
// touzi_built_ for that. The claim and buy clicks send requests and alter no local state, so their
// outcome shows at a flush after the model has changed.
constexpr const char* kPage = "layout_touzi";
constexpr float kTextFontSize = 18;
constexpr float kStateFontSize = 16;
constexpr int kCellZ = 5;
constexpr int kSlotZ = 4;
constexpr int kVipMonthCardEffect = 715;
constexpr float kDayTitleHeight = 30, kStateHeight = 24, kRedSize = 22;

HandBookInvestData* PageFundModel() { return HandBookInvestCtrl::Instance ? HandBookInvestCtrl::Instance->data.get() : nullptr; }

int BuyEffect() {
  // The effect table is asked by name first; the constant steps in when the table is missing or
  // the name gives id 0.
  const auto cfg = GetEffectConfig();
  const int id = cfg ? EffectIdByName(cfg->ViewEffectUI, "VipMonthCard") : 0;
  return id ? id : kVipMonthCardEffect;
}

ViewValue AwardValue(const AwardList& list) {
  // A cell holds one award, so a list of three shows its first. An empty list gives an empty
  // value.
  const std::vector<CommonFunc::AwardData> items = CommonFunc::ChangeDataListByParam(list);
  return items.empty() ? ViewValue() : ViewValue::Object(items.front());
}

std::string PageText(std::initializer_list<TextKey> path) { return Language::Instance ? Language::Instance->TextAt(path) : ""; }

template <class W>
W* SlotChild(Node* slot, const char* name) {
  // Null for a missing slot, a missing child or a child of another type, so callers need a single
  // check.
  return slot ? dynamic_cast<W*>(slot->getChildByName(name)) : nullptr;
}

}  // namespace

BaseCell* HandBookInvestView::GetDayCell(int day) const {
  // Days count from 1 and the vector from 0: day 1 reads index 0. Day 0, a day past the last slot,
  // or any day before the page is built gives null.
  return day >= 1 && day <= static_cast<int>(day_cells_.size()) ? day_cells_[static_cast<size_t>(day - 1)].get() : nullptr;
}

Node* HandBookInvestView::GetDaySlot(int day) const {
  return day >= 1 && day <= static_cast<int>(day_slots_.size()) ? day_slots_[static_cast<size_t>(day - 1)].get() : nullptr;
}

void HandBookInvestView::CreateTouZiPage() {
  Node* page = GetWidget(kPage);
  // The four gear tabs share this page and each may call here on loading, so later calls must not
  // build it again.
  if (touzi_built_ || !page) return;
  // Set before the flush at the end of this method, which returns at once while the flag is false.
  touzi_built_ = true;
  // Registers the award type with the cells before the first SetData passes them such a value.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();

  const Rect free_at = PlaceholderRect("ph_free_item", Rect(60, 300, 80, 80));
  free_cell_ = std::make_unique<TouZiFreeItem>();
  free_cell_->AddTo(page, kCellZ);
  // Centres the cell in its placeholder: x is the placeholder's left edge plus half of the width
  // left over. A cell larger than the placeholder overhangs equally on both sides.
  free_cell_->SetPosition(free_at.origin.x + (free_at.size.width - BaseCell::kSize) / 2,
                          free_at.origin.y + (free_at.size.height - BaseCell::kSize) / 2);
  free_cell_->SetClickCallBack([this](BaseRender*) { OnClickFreeItem(); });

  const Rect list_at = PlaceholderRect("ph_reward_list", Rect(260, 220, 420, 90));
  reward_list_ = ListView::Create(list_at.origin.x, list_at.origin.y, list_at.size.width, list_at.size.height,
                                  ScrollDirection::Horizontal, [] { return std::make_unique<TouZiItem1Cell>(); });
  reward_list_->SetItemsInterval(10);
  reward_list_->SetCentred(true);
  reward_list_->AddTo(page, kCellZ);

  const Rect num_at = PlaceholderRect("ph_num_bar", Rect(300, 380, 200, 50));
  number_bar_ = std::make_unique<NumberBar>();
  number_bar_->SetRootPath(ResPath::GetUINumber("backstage_act_nine_b_"));
  number_bar_->SetGravity(0);
  // The page takes over the view node, while number_bar_ stays with the window so that the flush
  // can still set the number.
  if (auto view = number_bar_->TakeView()) {
    view->setPosition(num_at.origin.x, num_at.origin.y);
    view->setLocalZOrder(kCellZ);
    page->addChild(std::move(view));
  }

  // Builds the maximum number of slots whatever the current gear has, because the page outlives a
  // change of gear; the flush hides the surplus.
  for (int day = 1; day <= HandBookInvestData::kMaxDays; ++day) {
    const std::string n = std::to_string(day);
    // The fallback places slots 115 apart and 100 wide, so day 3 starts at x = 270 and a gap of 15
    // remains between neighbours.
    const Rect at = PlaceholderRect(("ph_day_" + n).c_str(), Rect(40 + 115 * (day - 1), 40, 100, 140));
    auto slot = XUI::CreateLayout(at.origin.x, at.origin.y, at.size.width, at.size.height);
    slot->setName("layout_day_" + n);
    slot->setLocalZOrder(kSlotZ);
    auto bg = XUI::CreateImageViewScale9(0, 0, at.size.width, at.size.height, ResPath::GetCommon("img9_cell_bg"));
    // These child names are the keys by which FlushTouZiPage finds the parts; a name changed here
    // alone would make the flush skip that part silently.
    bg->setName("img_bg");
    XUI::AddClickEventListener(bg.get(), [this, day] { SelectDay(day); });
    slot->addChild(std::move(bg));
    const float cx = (at.size.width - BaseCell::kSize) / 2, cy = kStateHeight + 4;
    auto frame = XUI::CreateImageView(cx, cy, ResPath::GetOTActivity("img_day_frame"));
    frame->setName("img_1");
    frame->setContentSize(Size(BaseCell::kSize, BaseCell::kSize));
    // The frame lies over the background and would cover part of its click area, so both select
    // the day.
    XUI::AddClickEventListener(frame.get(), [this, day] { SelectDay(day); });
    slot->addChild(std::move(frame));
    auto title = XUI::CreateImageView(0, at.size.height - kDayTitleHeight, ResPath::GetOTActivity("txt_day_" + n));
    title->setName("img_day");
    title->setContentSize(Size(at.size.width, kDayTitleHeight));
    slot->addChild(std::move(title));
    auto mark = XUI::CreateImageViewScale9(0, 0, at.size.width, at.size.height, ResPath::GetCommon("select_effect"));
    mark->setName("img_effect");
    mark->setVisible(false);
    slot->addChild(std::move(mark));
    auto red = XUI::CreateImageView(at.size.width - kRedSize, at.size.height - kRedSize, ResPath::GetFCommon("remind_bg_1"));
    red->setName("img_red");
    red->setContentSize(Size(kRedSize, kRedSize));
    red->setVisible(false);
    slot->addChild(std::move(red));
    auto state = XUI::CreateRichText(0, 0, at.size.width, kStateHeight);
    state->setName("rich_state");
    slot->addChild(std::move(state));
    auto cell = std::make_unique<BaseCell>();
    cell->AddTo(slot.get(), kCellZ);
    cell->SetPosition(cx, cy);
    // The reference is taken before the slot is moved into the page, as slot is empty afterwards.
    // The page owns the slot node and day_cells_ owns the cell object.
    day_slots_.push_back(NodeRef(slot.get()));
    page->addChild(std::move(slot));
    day_cells_.push_back(std::move(cell));
  }

  XUI::AddClickEventListener(GetWidget("btn_get_touzi"), [this] { OnClickGet(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_buy_touzi"), [this] { OnClickBuy(); }, true);

  // The default day: the bought days' last, else day 1, within the gear's days. Later gear tabs
  // keep the day chosen here.
  const HandBookInvestData* m = PageFundModel();
  const int gear = m ? m->GetHandBookTabInfo(cur_tab_).nGear : 0;
  const HandBookGearRecord* g = m ? m->GetGear(gear) : nullptr;
  const int days = m ? m->GetDayCount(gear) : 0;
  // With 7 days, buyFlag 3 selects day 3, buyFlag 0 selects day 1 and buyFlag 9 is cut to 7. The
  // inner max keeps the upper bound at 1 or more when the gear has no days, since std::clamp needs
  // its bounds in order.
  select_day_ = std::clamp(g && g->buyFlag > 0 ? g->buyFlag : 1, 1, std::max(days, 1));
  FlushTouZiPage();
}

void HandBookInvestView::SelectDay(int day) {
  // The limit is the number of slots built, not the current gear's days; slots past those days are
  // hidden by the flush.
  if (day < 1 || day > HandBookInvestData::kMaxDays) return;
  select_day_ = day;
  FlushTouZiPage();
}

void HandBookInvestView::FlushTouZiPage() {
  const HandBookInvestData* m = PageFundModel();
  // A flush can arrive before the page is built, without a model or while another fund's tab is
  // current; each case leaves the page as it is.
  if (!touzi_built_ || !m || !IsCardBookTab(cur_tab_)) return;
  const int gear = m->GetHandBookTabInfo(cur_tab_).nGear;
  const HandBookGearRecord* g = m->GetGear(gear);
  const ImageInvestGearRow* cfg = m->GetHandBookGearCfg(gear);
  const ImageInvestDayRow* day_cfg = m->GetDayCfg(gear, select_day_);
  // Checked before the first widget is touched, so a missing record or row leaves the previous
  // drawing whole rather than half replaced.
  if (!g || !cfg || !day_cfg) return;

  // 1. the selected day's paid rewards
  std::vector<ViewValue> rewards;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(day_cfg->actAwards)) rewards.push_back(ViewValue::Object(a));
  reward_list_->SetDataList(std::move(rewards));

  // 2, 3. the day slots
  const int days = m->GetDayCount(gear);
  for (int day = 1; day <= HandBookInvestData::kMaxDays; ++day) {
    Node* slot = GetDaySlot(day);
    BaseCell* cell = GetDayCell(day);
    const ImageInvestDayRow* row = m->GetDayCfg(gear, day);
    if (!slot || !cell) continue;
    // Set before the row check, so a surplus slot is hidden even though it has no row. For a gear
    // of 5 days, slots 6 and up disappear here and the rest of their drawing is skipped.
    slot->setVisible(day <= days);
    if (!row) continue;
    cell->SetData(AwardValue(row->showAwards));
    const bool claimed = m->IsPaidClaimed(gear, day);
    if (auto* mark = SlotChild<Node>(slot, "img_effect")) mark->setVisible(day == select_day_);
    for (const char* name : {"img_1", "img_day", "img_bg"})
      if (auto* n = SlotChild<Node>(slot, name)) n->setGray(claimed);
    if (auto* title = SlotChild<ImageView>(slot, "img_day")) {
      // The size is saved and put back because loading a picture can resize the node to that
      // picture.
      const Size keep = title->getContentSize();
      title->loadTexture(ResPath::GetOTActivity("txt_day_" + std::to_string(row->index)));
      title->setContentSize(keep);
    }
    // The dot marks bought days still to be claimed: with buyFlag 3 and days 1 and 2 claimed, day
    // 3 alone has it.
    if (auto* red = SlotChild<Node>(slot, "img_red")) red->setVisible(!claimed && g->buyFlag > 0 && day <= g->buyFlag);
    if (auto* state = SlotChild<RichText>(slot, "rich_state")) {
      RichTextUtil::ParseRichText(state, PageText({"OTActivity", claimed ? "YiLingQu" : "WeiLingQu"}), kStateFontSize);
      XUI::RichTextSetCenter(state);
    }
  }

  // 4. today's free reward
  const bool free_done = m->GetFreeRewardState(gear);
  free_cell_->SetData(AwardValue(day_cfg->freeAwards));
  free_cell_->GetView()->setGray(free_done);
  XUI::SetButtonEffect(free_cell_->GetView(), !free_done);
  if (Node* stamp = GetWidget("img_free_item_1")) stamp->setVisible(free_done);
  // The path names the page's own background; each day slot also has a child called img_bg.
  if (Node* bg = GetWidget("layout_touzi.img_bg")) bg->setGray(free_done);

  // 5. the tip and the price
  if (auto* tip = dynamic_cast<RichText*>(GetWidget("rich_tip")))
    RichTextUtil::ParseRichText(tip, Language::Instance ? Language::Instance->FormatAt({"OTActivity", "CommonNewActivityView29", "TouziTips"}, select_day_) : "",
                                kTextFontSize);
  if (auto* price = dynamic_cast<RichText*>(GetWidget("rich_price")))
    RichTextUtil::ParseRichText(price, Language::Instance ? Language::Instance->FormatAt({"OTActivity", "CommonNewActivityView29", "TouziPrice"}, cfg->rmbPrice) : "",
                                kTextFontSize);

  // 6. the claim button or the claimed stamp
  const bool day_claimed = m->IsPaidClaimed(gear, select_day_);
  if (Node* get = GetWidget("btn_get_touzi")) {
    get->setVisible(!day_claimed);
    // The button shows for any unclaimed day, but its effect needs a bought one. With buyFlag 3,
    // unclaimed day 2 has the effect, while day 5 has the button without it.
    XUI::SetButtonEffect(get, g->buyFlag > 0 && !day_claimed && select_day_ <= g->buyFlag);
  }
  if (Node* got = GetWidget("img_receive")) got->setVisible(day_claimed);

  // 7. the buy button
  if (auto* buy = dynamic_cast<Button*>(GetWidget("btn_buy_touzi"))) {
    // Any positive buyFlag counts as bought: the button then changes picture, turns grey, stops
    // taking clicks and loses its effect.
    const bool bought = g->buyFlag > 0;
    const Size keep = buy->getContentSize();
    const std::string pic = ResPath::GetOTActivity(bought ? "btn_ljtz" : "img_ljtz");
    buy->loadTextures(pic, pic, pic);
    buy->setContentSize(keep);
    XUI::SetButtonEnabled(buy, !bought);
    buy->setGray(bought);
    XUI::SetButtonEffect(buy, !bought, bought ? 0 : BuyEffect());
  }

  // 8. the headline number
  number_bar_->SetNumber(cfg->buyAwards.empty() ? 0 : cfg->buyAwards.front().count);
}

void HandBookInvestView::OnClickFreeItem() {
  const HandBookInvestData* m = PageFundModel();
  if (!m || !IsCardBookTab(cur_tab_)) return;
  const int gear = m->GetHandBookTabInfo(cur_tab_).nGear;
  const HandBookGearRecord* g = m->GetGear(gear);
  // A missing gear record gets the same hint as a reward already claimed, and no request is sent.
  if (!g || m->GetFreeRewardState(gear)) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText("该奖励已领取");
    return;
  }
  // Request 1 claims the free reward and request 2, in OnClickGet, the paid one. The day sent is
  // the record's open day, not the selected day. Instance needs no check here, because
  // PageFundModel returned a model and does so only when it exists.
  HandBookInvestCtrl::Instance->CSHandBookInvest(1, g->nOpenDay, gear);
}

void HandBookInvestView::OnClickGet() {
  const HandBookInvestData* m = PageFundModel();
  if (!m || !IsCardBookTab(cur_tab_)) return;
  // Whatever the day's state: the server refuses what is not claimable.
  HandBookInvestCtrl::Instance->CSHandBookInvest(2, select_day_, m->GetHandBookTabInfo(cur_tab_).nGear);
}

void HandBookInvestView::OnClickBuy() {
  const HandBookInvestData* m = PageFundModel();
  if (!m || !IsCardBookTab(cur_tab_)) return;
  const ImageInvestGearRow* cfg = m->GetHandBookGearCfg(m->GetHandBookTabInfo(cur_tab_).nGear);
  if (!cfg) return;
  // The purchase shows only through the server's next gear record.
  RequestRealMoneyPurchase(RealMoneyCaller::HandBookInvest, cfg->rmbPrice);
}

void HandBookInvestView::ReleaseTouZiPage() {
  // Cleared so that the next opening builds the page again. select_day_ is left alone because
  // CreateTouZiPage chooses it anew.
  touzi_built_ = false;
  free_cell_.reset();
  reward_list_.reset();
  number_bar_.reset();
  day_cells_.clear();
  day_slots_.clear();
}
