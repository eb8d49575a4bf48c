/*
 * Builds the month-card window's lists, glows, bundle price, shop link and effects over its loaded
 * layout and keeps them in step with the model. LoadCallBack builds the parts and binds the taps,
 * OnFlush redraws and starts a one-second timer, and OnTimer writes the countdowns and reports
 * run-out cards back through SetMaturity. A tap on a buy button or a gift changes nothing locally:
 * it sends a request through MonthCardCtrl, and the window follows when the model is flushed.
 * ReleaseCallBack stops the timer and drops the parts, so the next load builds them anew.
 */
#include "game/month_card/month_card_view.h"

#include <cmath>
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/open_server_grid_cell.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/month_card/month_card_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "runtime/models/other_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui_child.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kGlowEffect = 24;
// The size UI effect 24 is drawn at; the glow is stretched from it over the gift area.
constexpr Size kGlowEffectSize(120, 120);
constexpr int kBuyAllButtonEffect = 54;
constexpr int kBuyAllAreaEffect = 341;
constexpr Size kAreaEffectSize(160, 70);
constexpr float kTextFont = 18;
constexpr float kDescLineHeight = 26;
constexpr float kCellSpace = 6;
// Gift cells are built a few a frame.
constexpr int kCellsPerFrame = 2;
constexpr double kEffectFrame = 0.1;

// Null when the controller does not exist or has already freed its model, so each caller tests the
// result before use.
MonthCardData* Model() { return MonthCardCtrl::Instance ? MonthCardCtrl::Instance->data.get() : nullptr; }

std::string Text(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

std::string Numbered(const char* name, int card) { return name + std::to_string(card); }

// Takes the placeholder's rectangle from the layout, or the caller's fallback when the layout has
// none of that name.
Rect PhOr(const XuiPhList& ph, const std::string& name, Rect fallback) {
  auto it = ph.find(name);
  return it != ph.end() ? it->second : fallback;
}

void SetRich(Node* node, const std::string& text, bool centre = false) {
  // The cast also gives null for a null node, so callers may pass the result of a widget lookup
  // without testing it.
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kTextFont);
  if (centre) XUI::RichTextSetCenter(rich);
}

void LoadImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) img->loadTexture(path);
}

std::unique_ptr<AnimateSprite> MakeEffect(int id, Size stand_in) {
  const AnimRes r = ResPath::GetEffectUiAnimPath(id);
  DeclareStandInSize(r.path, stand_in);
  auto s = XUI::CreateAnimateSprite(r.path, r.name, AnimateSprite::kEndlessLoops, kEffectFrame);
  // Effects start hidden. The card glows wait for FlushCard to show them, while the bundle's area
  // effect is shown as soon as it is placed.
  s->setVisible(false);
  return s;
}

}  // namespace

// ---- monthCardRender ----

void monthCardRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  const float w = GetContentSize().width;
  auto dot = XUI::CreateImageView(6, kDescLineHeight / 2, ResPath::GetFVipCard("img_dot"));
  dot->setName("img_dot");
  // The reference is taken before the move, because the local pointer is null once the view owns
  // the node.
  node_t_list["img_dot"] = NodeRef(dot.get());
  view->addChild(std::move(dot));
  auto rich = XUI::CreateRichText(20, 0, w - 20, kDescLineHeight);
  rich->setName("rich_desc");
  node_t_list["rich_desc"] = NodeRef(rich.get());
  view->addChild(std::move(rich));
}

void monthCardRender::OnFlush() {
  const std::string line = data_.AsString();
  SetRich(XUI::Child<Node>(node_t_list, "rich_desc"), line);
  // An empty line hides its dot too, so no bullet stands beside a blank row.
  if (Node* dot = XUI::Child<Node>(node_t_list, "img_dot")) dot->setVisible(!line.empty());
}

// ---- MonthCardView ----

MonthCardView::MonthCardView() : XuiBaseView(ViewName::MonthCard) {
  texture_path_list = {"res/xui/f_vipCard.png"};
  config_tab = {{kLayout, 1, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

MonthCardView::~MonthCardView() { DeleteMe(); }

ListView* MonthCardView::GetGiftList(int card) const {
  // Cards are numbered from 1 and the array from 0; a number outside 1 to kCards gives null and
  // not a read past the array.
  return card >= 1 && card <= kCards ? gift_lists_[static_cast<size_t>(card - 1)].get() : nullptr;
}
ListView* MonthCardView::GetDescList(int card) const {
  return card >= 1 && card <= kCards ? desc_lists_[static_cast<size_t>(card - 1)].get() : nullptr;
}
AnimateSprite* MonthCardView::GetGlow(int card) const {
  return card >= 1 && card <= kCards ? glows_[static_cast<size_t>(card - 1)].as<AnimateSprite>() : nullptr;
}

void MonthCardView::OpenCallBack() {
  // The flag must be cleared before the recount below: GetMonthCardRemindNum falls back to it when
  // no gift is waiting, so the other order would count the old flag again.
  if (MonthCardData* m = Model()) m->SetIsFirstLogin(0);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MonthCard);
  PlayOpenCloseSound();
}

void MonthCardView::CloseCallBack() { PlayOpenCloseSound(); }

void MonthCardView::LoadCallBack(int, int) {
  // The parts must exist before the FlushCard calls at the end, which set the visibility of the
  // glows made here.
  BuildMissing();
  for (int card = 1; card <= kCards; ++card) {
    // The card number is captured by value, since the loop variable is gone by the time the button
    // is tapped.
    XUI::AddClickEventListener(GetWidget(Numbered("btn_buy_", card)), [this, card] { OnClickBuy(card); }, true);
    XUI::AddClickEventListener(GetWidget(Numbered("layout_vip_award_list", card)),
                               [card] { MonthCardCtrl::OnBuyCard(card, MonthCardCtrl::kClaim); });
  }
  // The bundle belongs to no single card, so its request carries card type 0 and the operation
  // code alone tells what is bought.
  XUI::AddClickEventListener(GetWidget("btn_buy_all"), [] { MonthCardCtrl::OnBuyCard(0, MonthCardCtrl::kBuyAll); }, true);
  for (int card = 1; card <= kCards; ++card) FlushCard(card);
  UptateBuyAll(false);
}

// Builds only the parts whose holder is still empty, so it can run on load and again on every
// flush without making a second copy of anything. Without the root layout it builds nothing, and a
// later flush tries again.
void MonthCardView::BuildMissing() {
  Node* root = GetWidget("layout_vip_card");
  if (!root) return;
  const MonthCardData* m = Model();
  for (int card = 1; card <= kCards; ++card) {
    const size_t at = static_cast<size_t>(card - 1);
    if (!desc_lists_[at]) {
      const Rect r = PhOr(ph_list, Numbered("ph_desc_list", card), Rect(0, 0, 240, 120));
      desc_lists_[at] = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                         [w = r.size.width] {
                                           auto line = std::make_unique<monthCardRender>();
                                           line->SetContentSize(Size(w, kDescLineHeight));
                                           return line;
                                         });
      desc_lists_[at]->AddTo(root, kCellsZ);
      std::vector<ViewValue> lines;
      if (Language::Instance)
        for (const std::string& l : Language::Instance->List("MonthCardDesc", static_cast<int64_t>(card)))
          lines.push_back(ViewValue(l));
      desc_lists_[at]->SetDataList(std::move(lines));
    }
    Node* area = GetWidget(Numbered("layout_vip_award_list", card));
    // The gift list and the glow both take the tap area's rectangle, so the three lie over one
    // another; without the area a fixed rectangle stands in.
    const Rect area_rect = area ? Rect(area->getPosition().x, area->getPosition().y, area->getContentSize().width,
                                       area->getContentSize().height)
                                : Rect(0, 0, 240, 90);
    if (!gift_lists_[at]) {
      gift_lists_[at] = ListView::Create(area_rect.origin.x, area_rect.origin.y, area_rect.size.width,
                                         area_rect.size.height, ScrollDirection::Horizontal,
                                         [] { return std::make_unique<OpenServerGridCell>(); });
      gift_lists_[at]->SetItemsInterval(kCellSpace);
      gift_lists_[at]->SetCentred(true);
      gift_lists_[at]->SetDelayCreateCount(kCellsPerFrame);
      gift_lists_[at]->AddTo(root, kCellsZ);
      std::vector<ViewValue> cells;
      if (m)
        if (auto row = m->GetMonthCardConfigByType(card))
          for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(row->dailyVipGift, false, true))
            cells.push_back(ViewValue::Object(a));
      gift_lists_[at]->SetDataList(std::move(cells));
    }
    if (!glows_[at]) {
      std::unique_ptr<AnimateSprite> glow = MakeEffect(kGlowEffect, kGlowEffectSize);
      glow->setPosition(area_rect.origin.x + area_rect.size.width / 2, area_rect.origin.y + area_rect.size.height / 2);
      // The scale is the area's size over the effect's drawn size: the fallback area of 240 by 90
      // gives 2 across and 0.75 up.
      glow->setScaleX(area_rect.size.width / kGlowEffectSize.width);
      glow->setScaleY(area_rect.size.height / kGlowEffectSize.height);
      glows_[at] = NodeRef(glow.get());
      // One z step above the gift cells, so the glow is drawn over them.
      root->addChild(std::move(glow), kCellsZ + 1);
    }
  }
  if (!buy_all_price_) {
    Node* list = GetWidget("layout_buy_list");
    const Rect r = PhOr(ph_list, "ph_buy_all_price", Rect(150, 16, 120, 28));
    buy_all_price_ = std::make_unique<NumberBar>();
    std::string digits = ResPath::GetFVipCard("card_");
    // The number bar gets a path prefix, not a finished file name, so a path ending in "card_.png"
    // is cut by four characters to end in "card_".
    if (digits.ends_with(".png")) digits.resize(digits.size() - 4);
    buy_all_price_->SetRootPath(digits);
    buy_all_price_->SetGravity(1);
    buy_all_price_->SetFontSize(22);
    // The bar's node moves into the bundle layout, while the bar object stays here so that
    // UptateBuyAll can change its number.
    if (std::unique_ptr<Node> n = buy_all_price_->TakeView()) {
      n->setPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
      if (list) list->addChild(std::move(n), kCellsZ);
    }
  }
  if (!shop_link_) {
    const Rect r = PhOr(ph_list, "ph_shop_link", Rect(780, 22, 100, 30));
    std::unique_ptr<RichText> link = RichTextUtil::CreateLinkText(Text({"MonthCard", "GoToShop"}), kTextFont, Color3B{0, 255, 0}, [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Shop, TabIndex::shop_be_stronger);
    });
    link->setPosition(r.origin.x, r.origin.y);
    shop_link_ = NodeRef(link.get());
    root->addChild(std::move(link), kCellsZ);
  }
  // The holder is filled only when the button is found, so a flush without the button leaves this
  // step to be tried again.
  if (!buy_all_effect_) {
    if (Node* btn = GetWidget("btn_buy_all")) {
      XUI::SetButtonEffect(btn, true, kBuyAllButtonEffect);
      std::unique_ptr<AnimateSprite> eff = MakeEffect(kBuyAllAreaEffect, kAreaEffectSize);
      eff->setPosition(btn->getPosition().x + btn->getContentSize().width / 2,
                       btn->getPosition().y + btn->getContentSize().height / 2);
      eff->setVisible(true);
      buy_all_effect_ = NodeRef(eff.get());
      // One z step below the gift cells' level, unlike the card glows.
      root->addChild(std::move(eff), kCellsZ - 1);
    }
  }
}

void MonthCardView::OnFlush(const XuiFlushParam&, int) {
  BuildMissing();
  for (int card = 1; card <= kCards; ++card) FlushCard(card);
  // The state is noted before the timer is made: a flush while the timer is pending must not start
  // another, and only the flush that starts it writes the countdowns itself.
  const bool start_timer = !timer_.pending();
  if (start_timer) timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { OnTimer(); }, 1));
  const MonthCardData* m = Model();
  const bool bought_all = m && m->IsBuyAllConcVip() > 0;
  if (Node* n = GetWidget("layout_buy_list")) n->setVisible(!bought_all);
  if (Node* n = GetWidget("layout_buy_img")) n->setVisible(bought_all);
  // Comes before the OnTimer call below, which may mark the offer as ended through
  // UptateBuyAll(true); in the reverse order this call could bring the buy button back.
  UptateBuyAll(false);
  // The countdowns are written at once, not a second after the window shows.
  if (start_timer) OnTimer();
}

void MonthCardView::FlushCard(int card) {
  const MonthCardData* m = Model();
  if (!m) return;
  const int state = m->GetMonthCardStateByType(card);
  // Only 1 counts as bought here, while the glow and the stamp below accept any state but 0. A
  // card in state 2 therefore keeps the buy picture and the plain price, yet its gift can glow.
  const bool bought = state == 1;
  if (auto* btn = dynamic_cast<Button*>(GetWidget(Numbered("btn_buy_", card)))) {
    const std::string pic = ResPath::GetFButtonImg(bought ? "0108" : "0106");
    btn->loadTextures(pic, pic, pic);
  }
  if (auto row = m->GetMonthCardConfigByType(card)) {
    // A bought card's text receives both the purchase and the renewal price; any other card's text
    // receives the purchase price alone.
    const std::string price =
        bought && Language::Instance
            ? Language::Instance->FormatAt({"MonthCard", "RenewPrice"}, row->buyNeedYB, row->renewalNeedYB)
            : (Language::Instance ? Language::Instance->FormatAt({"MonthCard", "Price"}, row->buyNeedYB) : std::string());
    SetRich(GetWidget(Numbered("rich_price", card)), price, true);
  }
  const MonthCardGiftRecord gift = m->GetMonthCardGift(card);
  // Needed beside the record itself: a card without one yields an empty record with receiveType 0,
  // which alone would look like an unclaimed gift.
  const bool has_gift = m->HasMonthCardGift(card);
  const bool glow = has_gift && gift.receiveType == 0 && state != 0 && m->IsMaturity(card);
  if (AnimateSprite* g = GetGlow(card)) g->setVisible(glow);
  // The tap area changes its z order together with the glow; OnTimer puts both back when the card
  // runs out between flushes.
  if (Node* area = GetWidget(Numbered("layout_vip_award_list", card))) area->setLocalZOrder(glow ? kAreaAboveZ : kAreaBelowZ);
  if (Node* stamp = GetWidget(Numbered("img_receive", card))) stamp->setVisible(has_gift && gift.receiveType > 0 && state != 0);
}

void MonthCardView::OnClickBuy(int card) {
  const MonthCardData* m = Model();
  // The state is read at the tap, not when the button was bound, so the same button buys at first
  // and renews once the card is in state 1.
  const bool bought = m && m->GetMonthCardStateByType(card) == 1;
  MonthCardCtrl::OnBuyCard(card, bought ? MonthCardCtrl::kRenew : MonthCardCtrl::kBuy);
}

// Draws the bundle's offer in layers: first the on-sale look, then the ended look if it applies,
// then the bought look, so the last one that applies wins. A bundle bought earlier and viewed
// after the offer's end runs both blocks, and ends with the bought picture and no shop link.
void MonthCardView::UptateBuyAll(bool isExpired) {
  const MonthCardData* m = Model();
  if (!m) return;
  Node* buy_all = GetWidget("btn_buy_all");
  Node* expired = GetWidget("img_expired");
  Node* link = shop_link_.get();
  auto show = [](Node* n, bool on) {
    if (n) n->setVisible(on);
  };
  auto enable_buttons = [this](bool on) {
    for (int card = 1; card <= kCards; ++card) XUI::SetButtonEnabled(GetWidget(Numbered("btn_buy_", card)), on);
  };
  // Everything is put back to the on-sale look first, so nothing set by an earlier call survives
  // when its condition no longer holds.
  show(buy_all, true);
  show(buy_all_effect_.get(), true);
  enable_buttons(true);
  show(expired, false);
  show(link, false);
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // The last sale day still counts as open: with a limit of 3, day 3 is on sale and day 4 is over.
  const bool over_day = m->GetNeedOpenServerDay() < day;
  if (over_day || isExpired) {
    show(buy_all, false);
    show(buy_all_effect_.get(), false);
    show(expired, true);
    LoadImage(expired, ResPath::GetFCommon("0201"));
    show(link, true);
  }
  const bool bought_all = m->IsBuyAllConcVip() == 1;
  if (bought_all) {
    show(buy_all, false);
    show(buy_all_effect_.get(), false);
    // The bundle covers all the cards, so their own buy buttons are disabled with it; the reset
    // above enables them again on a call where the bundle is not bought.
    enable_buttons(false);
    show(expired, true);
    LoadImage(expired, ResPath::GetFVipCard("fuit"));
    show(link, false);
  }
  if (buy_all_price_) {
    buy_all_price_->SetNumber(m->GetBuyGiftNeedYB());
    show(buy_all_price_->GetView(), !bought_all && !over_day);
  }
  show(GetWidget("img_buy_all_gold"), !bought_all && !over_day);
}

void MonthCardView::OnTimer() {
  MonthCardData* m = Model();
  if (!m) return;
  // With the bundle bought there is nothing to count down: the time texts are emptied, every card
  // shows the same picture, and the return skips the SetMaturity reports below.
  if (m->IsBuyAllConcVip() == 1) {
    for (int card = 1; card <= kCards; ++card) {
      SetRich(GetWidget(Numbered("rich_time", card)), "");
      Node* act = GetWidget(Numbered("img_activation", card));
      LoadImage(act, ResPath::GetFVipCard("005"));
      if (act) act->setVisible(true);
    }
    SetRich(GetWidget("rich_time_all"), "");
    return;
  }
  const std::string all = m->GetAllBuyTimeLabal();
  SetRich(GetWidget("rich_time_all"), all, true);
  // GetAllBuyTimeLabal returns exactly this text once the offer has ended, so comparing the two
  // detects the end without working out the time again.
  if (all == MonthCardData::EndedText()) UptateBuyAll(true);
  for (int card = 1; card <= kCards; ++card) {
    // Run out once the expiry itself has passed, as IsMaturity counts it: a card with less than a
    // second left still runs, so the recount that seeing it run out makes no longer counts it.
    const double left = TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(m->GetMonthCardTimeByType(card, true))) -
                        TimeCtrl::GetServerTime();
    Node* time = GetWidget(Numbered("rich_time", card));
    Node* act = GetWidget(Numbered("img_activation", card));
    // A card not in state 1 shows the activation picture in place of a time and leaves its run-out
    // count as it was.
    if (m->GetMonthCardStateByType(card) != 1) {
      if (time) time->setVisible(false);
      LoadImage(act, ResPath::GetFVipCard("004"));
      if (act) act->setVisible(true);
      continue;
    }
    if (time) time->setVisible(true);
    if (act) act->setVisible(false);
    if (left <= 0) {
      SetRich(time, Text({"MonthCard", "Past"}), true);
      // FlushCard showed the glow while the card still ran. No flush is certain at the moment of
      // expiry, so the glow and the tap area are put back here.
      if (AnimateSprite* g = GetGlow(card)) g->setVisible(false);
      if (Node* area = GetWidget(Numbered("layout_vip_award_list", card))) area->setLocalZOrder(kAreaBelowZ);
      // Repeated on each tick while the card stays run out; the model recounts the reminder only
      // on the first.
      m->SetMaturity(card, true);
    } else {
      // The fraction is dropped: 90061.7 s left becomes 90061, which is 1 day, 1 hour, 1 minute
      // and 1 second, and the text receives the first three. In its last minute a running card
      // shows zeros.
      const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(static_cast<int64_t>(std::floor(left)));
      SetRich(time, Language::Instance ? Language::Instance->FormatAt({"MonthCard", "Time"}, t.day, t.hour, t.min) : "", true);
      m->SetMaturity(card, false);
    }
  }
}

void MonthCardView::ReleaseCallBack() {
  // The timer's callback captures this and uses the parts dropped below, so it is stopped first.
  timer_.Reset();
  for (auto& l : desc_lists_) l.reset();
  for (auto& l : gift_lists_) l.reset();
  // Clearing the references makes BuildMissing see these parts as absent, so they are created
  // again under the next loaded layout.
  for (auto& g : glows_) g = NodeRef();
  buy_all_price_.reset();
  shop_link_ = NodeRef();
  buy_all_effect_ = NodeRef();
}
