/*
 * Builds the wheel page, sends its requests and turns the pointer to the slot named by the
 * server's record. A press sets requested_, notes the entry number in pressed_at_ and sends (1,
 * 0); OnFlush then hands each redraw to Spin while requested_ holds, and Spin lets only a newer
 * entry start the turn. The end of the turn, or the release of the page while a draw is open,
 * sends the collect (2, 0). The two amount functions touch no page state and only supply the text
 * of the log rows.
 */
#include "game/common_ot_activity/ot_yb_rebate_view.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/charge_first/charge_first_data.h"
#include "game/common/color_tables.h"
#include "game/common/festival_rich_line.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_draws.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

std::string RebateText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : "";
}

void RebateNotice(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

}  // namespace

// Counts in whole hundredths so that the text is cut from integers. Price 5 with "1.25" gives 625,
// split into 6 and 25, hence "6.25". strtod reads only the leading number, so text after the
// digits is ignored, and when it reads nothing end stays at the start and the amount is 0.
std::string OtRebateAmount(int64_t price, const std::string& desc) {
  char* end = nullptr;
  const double multiplier = std::strtod(desc.c_str(), &end);
  const bool number = end != desc.c_str();
  // In hundredths, rounded: 100 x 1.1 is 110 exactly, not 110.00000000000001.
  const long long hundredths = number ? std::llround(static_cast<double>(price) * multiplier * 100) : 0;
  std::string out = std::to_string(hundredths / 100);
  long long rest = std::llabs(hundredths % 100);
  // Integer division drops the sign of an amount between -1 and 0: -50 hundredths gives "0" with
  // rest 50, so the minus is put back here to make "-0.5".
  if (hundredths < 0 && hundredths / 100 == 0 && rest) out = "-" + out;
  if (rest) {
    // The tens digit is written even when it is 0, which keeps 405 hundredths as "4.05"; the last
    // digit is written only when it is not 0, so 450 becomes "4.5".
    out += "." + std::to_string(rest / 10);
    if (rest % 10) out += std::to_string(rest % 10);
  }
  return out;
}

// Grade and slot count from 1, so each is checked against its list and lowered by one before use.
// The price is the count of the grade's first consume entry; a grade without one is priced 0.
std::string OtRebateWinAmount(const std::vector<OtRebateGrade>& grades, int32_t grade, int32_t slot) {
  if (grade < 1 || static_cast<size_t>(grade) > grades.size()) return "0";
  const OtRebateGrade& g = grades[static_cast<size_t>(grade) - 1];
  if (slot < 1 || static_cast<size_t>(slot) > g.drawAward.size()) return "0";
  const int64_t price = g.consume.empty() ? 0 : g.consume.front().count;
  return OtRebateAmount(price, g.drawAward[static_cast<size_t>(slot) - 1].desc);
}

// ---------------------------------------------------------------------- OtActivityYbRebateView

OtActivityYbRebateView::~OtActivityYbRebateView() = default;

Node* OtActivityYbRebateView::GetPointer() const { return ot_page_parts::NodeOf(*this, "layout_point"); }
RichText* OtActivityYbRebateView::GetRuleLink() const { return link_.as<RichText>(); }

// pressed_at_ and turning_for_ need no reset: the first is written by each press before requested_
// lets Spin read it, the second is read only while turning_ is set.
void OtActivityYbRebateView::InitData() {
  requested_ = false;
  turning_ = false;
}

void OtActivityYbRebateView::InitView() {
  Layout* root = GetView();
  if (!root) return;
  Node* click = ot_page_parts::NodeOf(*this, "layout_click");
  if (auto ph = ph_list.find("ph_tr_num"); ph != ph_list.end() && click) {
    price_ = std::make_unique<NumberBar>();
    std::string digits = ResPath::GetUINumber("ybfb_");
    if (digits.size() > 4) digits.resize(digits.size() - 4);  // the builder's path without ".png"
    price_->SetRootPath(digits);
    price_->SetGravity(1);
    price_->SetSpace(kNumberSpacing);
    if (auto v = price_->TakeView()) {
      // The placeholder stands on the page; the number goes inside the wheel's touch area.
      v->setPosition(ph->second.origin.x + ph->second.size.width / 2 - click->getPositionX(),
                     ph->second.origin.y + ph->second.size.height / 2 - click->getPositionY());
      click->addChild(std::move(v), kNumberZ);
    }
  }
  // Looked up once for all slots. Without it the slots are still created, only without a layout,
  // and the log names the missing one.
  const LayoutRecord* slot_layout = ot_page_parts::RowLayout(kSlotLayout);
  if (!slot_layout) ErrorLog("operation page ", GetUiConfigName(), ": no slot layout ", kSlotLayout);
  for (int i = 1; i <= kSlots; ++i) {
    auto ph = ph_list.find("ph_cell_" + std::to_string(i));
    // A slot without a placeholder is skipped, so slots_ can be shorter than kSlots. Use the
    // slot's own index, not its position in the vector, to find its award, as OnFlush does.
    if (ph == ph_list.end()) continue;
    auto slot = std::make_unique<OtActivityYbRebateRender>();
    if (slot_layout) slot->SetUiConfig(*slot_layout);
    slot->SetIndex(i);
    slot->SetPosition(ph->second.origin.x, ph->second.origin.y);
    slot->AddTo(root, kSlotZ);
    slots_.push_back(std::move(slot));
  }
  if (auto ph = ph_list.find("ph_rebate_log_list"); ph != ph_list.end()) {
    const LayoutRecord* row = ot_page_parts::RowLayout(kLogLayout);
    if (!row) ErrorLog("operation page ", GetUiConfigName(), ": no log row layout ", kLogLayout);
    const Rect r = ph->second;
    log_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                            [] { return std::make_unique<OtYBRebateLogRender>(); }, row);
    log_->SetItemsInterval(0);
    log_->SetMargin(0);
    log_->SetJumpDirection(ListView::Bottom);
    log_->AddTo(root, kLogZ);
  }
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_charge"), [] { OnClickCharge(); }, true);
  if (Node* tip = ot_page_parts::NodeOf(*this, "btn_tip")) tip->setVisible(false);
  XUI::AddClickEventListener(click, [this] { OnClickDraw(); }, true);
  const C3b c = COLOR3B.COLOR_1CF21C;
  auto link = RichTextUtil::CreateLinkText(RebateText("OpenLink", "Rule_Content"), kLinkFontSize, Color3B{c.r, c.g, c.b},
                                           [] { OnClickRule(); });
  link->setPosition(kLinkX, kLinkY);
  link_ = root->addChild(std::move(link), kLinkZ);
  if (Node* pointer = GetPointer()) {
    // Turned about its middle, resting on slot 1's edge.
    const Vec2 a = pointer->getAnchorPoint();
    // Changing the anchor alone would move the picture, so the position takes up the difference: a
    // 100 by 40 pointer anchored at (0, 0) gets 50 added to x and 20 to y.
    const Size s = pointer->getContentSize();
    pointer->setAnchorPoint(Vec2(0.5f, 0.5f));
    pointer->setPosition(pointer->getPositionX() + (0.5f - a.x) * s.width, pointer->getPositionY() + (0.5f - a.y) * s.height);
    pointer->setRotation(kPointerRest);
  }
}

// Runs on every redraw, whether or not a draw was made. An absent or empty win list leaves the log
// rows as they were, and Spin is entered only while a press is open.
void OtActivityYbRebateView::OnFlush() {
  const auto* r = Record<OtYbRebateRecord>();
  const auto* e = Entry<OtYbRebateEntry>();
  if (!r) return;
  if (log_ && e && e->record_list && !e->record_list->empty()) {
    const std::string tmpl =
        Language::Instance ? Language::Instance->TextAt({"OTActivity", "draw_des", viewname, act_type, 3}) : "";
    // A win without a name shows an empty one, and a missing grade or index counts as 0, for which
    // OtRebateWinAmount returns "0".
    std::vector<ViewValue> rows;
    for (const OtRebateWin& w : *e->record_list)
      rows.push_back(ViewValue(FestivalRichLine(tmpl)
                                   .Text(w.name.value_or(""))
                                   .Text(OtRebateWinAmount(r->one_config, w.grade.value_or(0), w.index.value_or(0)))
                                   .Str()));
    log_->SetDataList(std::move(rows));
  }
  if (requested_) Spin();
  if (price_) price_->SetNumber(r->nNeedYB);
  for (const auto& slot : slots_) {
    // A slot beyond the grade's drawAward, or a record without cfg, keeps an empty multiplier text
    // but still gets its data, so its mark is refreshed too.
    OtRebateSlot s;
    const int i = slot->GetIndex();
    if (r->cfg && i >= 1 && static_cast<size_t>(i) <= r->cfg->drawAward.size())
      s.desc = r->cfg->drawAward[static_cast<size_t>(i) - 1].desc;
    s.index = i;
    s.viewname = viewname;
    s.act_type = act_type;
    slot->SetData(ViewValue::Object(std::move(s)));
  }
}

// If the press saw entry 7, a redraw with 7 is ignored and 8 starts the turn; while that turn runs
// another redraw with 8 is ignored and 9 starts it again.
void OtActivityYbRebateView::Spin() {
  const auto* r = Record<OtYbRebateRecord>();
  const uint64_t entry = EntryNumber();
  // Only a record newer than the one the press saw answers it; a turn restarts only for a newer
  // one still.
  if (!r || entry <= pressed_at_ || (turning_ && entry <= turning_for_)) return;
  const int32_t k = r->nSelectIndex;
  if (k <= 0) {
    // No won slot: the press is over; a turn already running goes on to its collect.
    if (!turning_) {
      requested_ = false;
      wait_.Stop();
    }
    return;
  }
  Node* pointer = GetPointer();
  if (!pointer) return;
  // The answer has come, so the wait must not give the press up during the turn. turning_for_ is
  // recorded so that redraws with the same entry do not restart it.
  wait_.Stop();
  turning_ = true;
  turning_for_ = entry;
  // The callback runs later, when this object may be gone; the weak pointer is tested before any
  // member is touched.
  std::weak_ptr<const char> life = Life();
  TurnPointer(pointer, k, kSlotStep, [this, life] {
    if (!life.expired()) TurnEnded();
  }, kPointerRest);
}

// Both flags are cleared before the collect is sent, so a redraw that follows finds no open press
// and does not enter Spin.
void OtActivityYbRebateView::TurnEnded() {
  turning_ = false;
  requested_ = false;
  Collect();
}

void OtActivityYbRebateView::Collect() {
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 2, 0);
}

// Gold is checked before the draws left, so a player short of both sees the gold message. A price
// of 0 skips the gold check, and a missing record is treated like no draws left.
void OtActivityYbRebateView::OnClickDraw() {
  if (requested_) return;
  const auto* r = Record<OtYbRebateRecord>();
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  if (r && r->nNeedYB > 0 && gold < r->nNeedYB) {
    RebateNotice(RebateText("Common", "NoEnoughGold"));
    return;
  }
  if (!r || r->nLeftTimes == 0) {
    RebateNotice(RebateText("CommonActivityTab", "RebateNoTime"));
    return;
  }
  requested_ = true;
  // Must be noted before the request goes out, since Spin compares the answer's entry number with
  // it.
  pressed_at_ = EntryNumber();
  std::weak_ptr<const char> life = Life();
  wait_.Start("the rebate wheel's draw", [this, life] {
    // Once the pointer turns, TurnEnded is what ends the press, so a late timeout leaves
    // requested_ alone.
    if (life.expired() || turning_) return;
    requested_ = false;
  });
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 1, 0);
  // The marks are hidden only until the next redraw, when each slot reads its state again.
  for (const auto& slot : slots_)
    if (auto* s = dynamic_cast<OtActivityYbRebateRender*>(slot.get()); s && s->GetMark()) s->GetMark()->setVisible(false);
}

void OtActivityYbRebateView::OnClickCharge() {
  if (!ViewManager::Instance) return;
  if (ChargeFirstData::Instance && ChargeFirstData::Instance->IsChargeFirstOpen()) ViewManager::Instance->Open(ViewName::ChargeFirst);
  else ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_Charge);
}

void OtActivityYbRebateView::OnClickRule() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(RebateText("Fiesta", "RebateContent"), RebateText("Fiesta", "RebateTitle"));
}

// Collect comes first because the test depends on the flags cleared after it. With no draw open
// nothing is sent.
void OtActivityYbRebateView::ReleaseCallBack() {
  // A draw still out or turning is collected, so its result is not lost.
  if (requested_ || turning_) Collect();
  requested_ = false;
  turning_ = false;
  wait_.Stop();
  if (Node* pointer = GetPointer()) pointer->stopAllActions();
  slots_.clear();
  log_.reset();
  price_.reset();
}

// -------------------------------------------------------------------- OtActivityYbRebateRender

void OtActivityYbRebateRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* root = GetView();
  if (!root) return;
  auto mark = XUI::CreateImageView(kMarkX, kMarkY, ResPath::GetCommon("txt_yhd"));
  mark->setVisible(false);
  mark_ = root->addChild(std::move(mark), kMarkZ);
}

// The mark is set from the activity data on each flush, not remembered here; without that data it
// is hidden.
void OtActivityYbRebateRender::OnFlush() {
  const OtRebateSlot* s = data_.AsObject<OtRebateSlot>();
  if (!s) return;
  if (auto* times = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_rebate_times"))) times->setString(s->desc + "倍");
  if (Node* mark = mark_.get())
    mark->setVisible(CommonOTActivityData::Instance &&
                     CommonOTActivityData::Instance->GetYbDoubleState(s->index, s->viewname, s->act_type));
  if (Node* img = ot_page_parts::NodeOf(*this, "img_rebate")) img->setVisible(false);
}

// ------------------------------------------------------------------------- OtYBRebateLogRender

void OtYBRebateLogRender::OnFlush() {
  // Data of another kind leaves the row's text unchanged.
  if (!data_.IsString()) return;
  if (RichText* rich = ot_page_parts::Rich(*this, "rich_item_txt")) RichTextUtil::ParseRichText(rich, data_.AsString(), kFontSize);
}
