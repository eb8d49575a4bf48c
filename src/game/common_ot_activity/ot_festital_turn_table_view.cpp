/*
 * Runs one turntable page from draw to claim. InitView builds the controls from the layout's
 * placeholders, and OnFlush refills them from the record and its entry. When the entry names a won
 * slot not yet turned for, OnFlush starts PlayTurnTable, whose end callback reaches StopTurnTable,
 * and that sends the claim. The three steps share b_runAction, turning_entry_ and claimed_entry_,
 * so the order in which these are written decides whether a draw is turned and claimed once.
 * Controls whose placeholder or node is absent stay null, and the code that fills them tests for
 * that.
 */
#include "game/common_ot_activity/ot_festital_turn_table_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/draw_road.h"
#include "game/common/festival_rich_line.h"
#include "game/common/money_type.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// A number bar of the turntable's digits centred on a placeholder of the page.
std::unique_ptr<NumberBar> TurnDigitsOn(CommonOTActivityBaseRender& page, const char* ph) {
  // Gives null when the page has no such placeholder or no view yet, so callers test the bar
  // before setting a number.
  auto it = page.ph_list.find(ph);
  Layout* root = page.GetView();
  if (it == page.ph_list.end() || !root) return nullptr;
  auto bar = std::make_unique<NumberBar>();
  std::string digits = ResPath::GetOTActivity("festitalnum_");
  // The size test matters because size() is unsigned: for a string shorter than four characters
  // the subtraction would wrap to a huge length.
  if (digits.size() > 4) digits.resize(digits.size() - 4);  // the builder's path without ".png"
  bar->SetRootPath(digits);
  bar->SetGravity(1);
  bar->SetSpace(FestitalTurnTableView::kNumberSpacing);
  // The page's root takes over the view, while the returned bar stays with the caller to change
  // the digits. The view goes to the middle of the placeholder: origin 100 and width 60 give x =
  // 130.
  if (auto v = bar->TakeView()) {
    v->setPosition(it->second.origin.x + it->second.size.width / 2, it->second.origin.y + it->second.size.height / 2);
    root->addChild(std::move(v), FestitalTurnTableView::kNumberZ);
  }
  return bar;
}

// Slot n is bit n - 1. With flags 5 (binary 101), slots 1 and 3 are won and slot 2 is not. The
// range test keeps the shift count between 0 and 61, so a slot of 0 or less cannot cause a
// negative shift.
bool TurnSlotWon(int64_t flags, int slot) { return slot >= 1 && slot <= 62 && ((flags >> (slot - 1)) & 1) != 0; }

// The template receives its parts in a fixed order: player name, item colour, item name. Without
// the item model the colour is white and the item name empty.
std::string TurnRecordLine(const char* key, const std::string& name, int32_t item_id) {
  const std::string tmpl = Language::Instance ? Language::Instance->Text("CommonActivityTab", key) : "";
  ItemData* items = ItemData::Instance;
  return FestivalRichLine(tmpl)
      .Text(name)
      .Color(items ? items->GetItemColor(item_id) : C3b{255, 255, 255})
      .Text(items ? items->GetItemName(item_id) : "")
      .Str();
}

}  // namespace

FestitalTurnTableView::~FestitalTurnTableView() = default;

// nGear counts from 1 and an absent one means gear 1. With three gears configured, 1 to 3 give a
// row, while 0 and 4 give null. The pointer leads into the config table, so the caller does not
// own it.
const OtFestTurntableGear* FestitalTurnTableView::Gear() const {
  const auto* cfg = Config<OtFestTurntableConfig>();
  const auto* e = Entry<OtFestTurntableEntry>();
  if (!cfg || !e) return nullptr;
  const int32_t g = e->nGear.value_or(1);
  if (g < 1 || static_cast<size_t>(g) > cfg->size()) return nullptr;
  return &(*cfg)[static_cast<size_t>(g) - 1];
}

Node* FestitalTurnTableView::GetPointer() const { return ot_page_parts::NodeOf(*this, "layout_zz"); }

// A slot within the range can still give null, because InitView leaves an empty entry where a
// placeholder was absent.
Node* FestitalTurnTableView::GetMark(int slot) const {
  if (slot < 1 || static_cast<size_t>(slot) > marks_.size()) return nullptr;
  return marks_[static_cast<size_t>(slot) - 1].get();
}

// With both entry numbers at 0, the first record numbered 1 or higher that has a won slot passes
// the test in OnFlush.
void FestitalTurnTableView::InitData() {
  b_runAction = false;
  turning_entry_ = 0;
  claimed_entry_ = 0;
}

void FestitalTurnTableView::InitView() {
  Layout* root = GetView();
  if (!root) return;
  need_ = TurnDigitsOn(*this, "ph_cur_need");
  left_ = TurnDigitsOn(*this, "ph_left_num");
  point_ = TurnDigitsOn(*this, "ph_cur_point");

  for (int i = 1; i <= kSlots; ++i) {
    auto ph = ph_list.find("ph_call_" + std::to_string(i));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<BaseCell>();
    cell->SetPosition(ph->second.origin.x + (ph->second.size.width - BaseCell::kSize) / 2,
                      ph->second.origin.y + (ph->second.size.height - BaseCell::kSize) / 2);
    cell->AddTo(root, kSlotZ);
    // Growing to i, not appending, keeps index i - 1 tied to slot i when a placeholder is missing:
    // with only 1 and 3 present the size is 3 and the middle entry is null. Both vectors grow
    // together, and OnFlush relies on that when it indexes marks_ by the size of slots_.
    slots_.resize(static_cast<size_t>(i));
    marks_.resize(static_cast<size_t>(i));
    if (Layout* v = cell->GetView()) {
      auto mark = XUI::CreateImageView(kMarkX, kMarkY, ResPath::GetOTActivity("icon_ylq"));
      mark->setVisible(false);
      // The mark becomes a child of the cell's view, which owns it and carries it along; marks_
      // only refers to it.
      marks_[static_cast<size_t>(i) - 1] = v->addChild(std::move(mark), kMarkZ);
    }
    slots_[static_cast<size_t>(i) - 1] = std::move(cell);
  }

  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_choujiang"), [this] { OnClickDial(1); }, true);
  if (Node* pointer = GetPointer()) {
    // Turned about its middle.
    const Vec2 a = pointer->getAnchorPoint();
    // Anchor and size are read before the anchor changes, since the position must move by the same
    // share of the size to keep the picture in place. A 40 x 100 pointer at (200, 300) with anchor
    // (0, 0) moves to (220, 350).
    const Size s = pointer->getContentSize();
    pointer->setAnchorPoint(Vec2(0.5f, 0.5f));
    pointer->setPosition(pointer->getPositionX() + (0.5f - a.x) * s.width, pointer->getPositionY() + (0.5f - a.y) * s.height);
    pointer->setLocalZOrder(kPointerZ);
  }

  if (auto ph = ph_list.find("ph_cz_list"); ph != ph_list.end()) {
    const LayoutRecord* row = ot_page_parts::RowLayout(kRowLayout);
    // A missing row layout is only logged; the list is still created, with a null layout.
    if (!row) ErrorLog("operation page ", GetUiConfigName(), ": no row layout ", kRowLayout);
    const Rect r = ph->second;
    records_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                [] { return std::make_unique<FestitalRecordRender>(); }, row);
    records_->SetItemsInterval(0);
    records_->SetDelayCreateCount(ot_page_parts::kRowsPerFrame);
    // Holds for the first fill only: FillRecords switches to Bottom after setting its data, so
    // later fills run with that.
    records_->SetJumpDirection(ListView::Top);
    records_->AddTo(root, kListZ);
  }

  if (auto* coin = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_coin")))
    coin->loadTexture(ShopData::GetMoneyTypeIcon(EMONEYTYPE::MTYUANBAO));

  // The skip tick shows the model's flag; its button flips and stores it.
  if (Node* tick = ot_page_parts::NodeOf(*this, "img_tick"))
    tick->setVisible(CommonOTActivityData::Instance && CommonOTActivityData::Instance->GetIsSkipAni());
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_click_show"), [this] { ClickSkip(); }, false);

  if (RoleData::Instance) {
    // The role model keeps this callback, so it carries a weak token and does nothing once the
    // page is gone. The handle is kept for ReleaseCallBack to unregister it.
    std::weak_ptr<const char> life = Life();
    attr_handle_ = RoleData::Instance->NotifyAttrChange([this, life](OBJ_ATTR key, int64_t, int64_t) {
      if (life.expired()) return;
      if (key == OBJ_ATTR::ACTOR_COIN || key == OBJ_ATTR::ACTOR_GOLD) UpdateMoneyList();
    });
    attr_bound_ = true;
  }
}

// The tick's visibility is itself the state: it is flipped first and the model then stores the
// result. PlayTurnTable reads the flag when a turn starts, so a click during a turn affects the
// next one.
void FestitalTurnTableView::ClickSkip() {
  Node* tick = ot_page_parts::NodeOf(*this, "img_tick");
  if (!tick) return;
  tick->setVisible(!tick->isVisible());
  if (CommonOTActivityData::Instance) CommonOTActivityData::Instance->SetIsSkipAni(tick->isVisible());
}

void FestitalTurnTableView::OnFlush() {
  if (!record()) return;
  const auto* r = Record<OtFestTurntableRecord>();
  const auto* e = Entry<OtFestTurntableEntry>();
  const int type = ShowType();
  Update();  // the time left shows at once, not only from the window's next second
  if (Node* n = ot_page_parts::NodeOf(*this, "layout_show1")) n->setVisible(type == 1);
  if (Node* n = ot_page_parts::NodeOf(*this, "layout_show2")) n->setVisible(type == 2);

  const int64_t flags = e ? e->awardFlag.value_or(0) : 0;
  // Logged once per page object, as the flag stays set through later redraws.
  if (r && r->tConfig.empty() && !warned_no_gear_) {
    warned_no_gear_ = true;
    ErrorLog("operation page ", GetUiConfigName(), ": ", viewname, " act ", act_type, " has no draws for its gear");
  }
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) continue;
    // A slot shows the first award of its draw. Slots beyond the configured draws get an empty
    // list and are cleared, so nothing from an earlier record remains.
    const std::vector<ViewValue> awards =
        r && i < r->tConfig.size() ? ot_page_parts::AwardValues(r->tConfig[i].awards) : std::vector<ViewValue>{};
    if (awards.empty()) slots_[i]->ClearData();
    else slots_[i]->SetData(awards.front());
    if (Node* mark = marks_[i].get()) mark->setVisible(TurnSlotWon(flags, static_cast<int>(i) + 1));
  }

  const OtFestTurntableGear* gear = Gear();
  if (type == 1) {
    // This return also leaves out the record list and the turn further down.
    if (!gear || gear->consumeScore.empty()) return;  // no prices: the slots only
    const int priced = static_cast<int>(gear->consumeScore.size());
    int won = 0;
    for (int i = 1; i <= priced; ++i) won += TurnSlotWon(flags, i) ? 1 : 0;
    // The next price is the one after the draws already won, held at the last. With prices 10, 20,
    // 30 and slots 1 and 3 won, won is 2, the need is 30 and one draw is left. With all three won,
    // min(4, 3) still picks 30 and none is left.
    const int64_t need = gear->consumeScore[static_cast<size_t>(std::min(won + 1, priced)) - 1];
    if (need_) need_->SetNumber(need);
    if (left_) left_->SetNumber(priced - won);
    if (point_) point_->SetNumber(e ? e->jifen.value_or(0) : 0);
  } else {
    UpdateMoneyList();
  }

  FillRecords();

  // A won slot turns once per record: a newer record than the one turned (or claimed) for.
  const int32_t slot = e ? e->awardIndex.value_or(0) : 0;
  const uint64_t entry = EntryNumber();
  // With record 7 and both stored numbers at 6, the turn starts. A redraw during the turn finds
  // entry equal to turning_entry_, and one after the claim finds it no longer above
  // claimed_entry_, so neither starts another.
  if (slot > 0 && entry > claimed_entry_ && entry != turning_entry_) {
    // Stored before the turn starts, because StopTurnTable copies it into claimed_entry_ when the
    // turn ends.
    turning_entry_ = entry;
    PlayTurnTable(slot);
  }
}

void FestitalTurnTableView::FillRecords() {
  if (!records_) return;
  std::vector<ViewValue> rows;
  if (ShowType() == 1) {
    if (CommonOTActivityData::Instance)
      for (const FestitalTurnTableRecord& w : CommonOTActivityData::Instance->GetFestitalInfo())
        rows.push_back(ViewValue::Map({{"item_id", w.itemId}, {"text", TurnRecordLine("FestitalViewRecord", w.name, w.itemId)}}));
  } else if (const auto* e = Entry<OtFestTurntableEntry>(); e && e->recordList) {
    for (const OtFestWin& w : *e->recordList) {
      // A win without an id or a name is still listed, with id 0 or an empty name.
      const int32_t id = w.itemId.value_or(0);
      rows.push_back(ViewValue::Map({{"item_id", id}, {"text", TurnRecordLine("FestitalViewRecord2", w.name.value_or(""), id)}}));
    }
  }
  // Set even when no wins were found, so the list does not keep old rows.
  records_->SetDataList(std::move(rows));
  records_->SetJumpDirection(ListView::Bottom);
}

// Runs from the attribute listener as well as from OnFlush, so it looks up its label and gear
// afresh. Gold 1200 and a price of 300 read "1200/300"; without a gear or cost the price is 0.
void FestitalTurnTableView::UpdateMoneyList() {
  auto* have = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "text_have"));
  if (!have) return;
  const OtFestTurntableGear* gear = Gear();
  const int64_t price = gear && !gear->consume.empty() ? gear->consume.front().count : 0;
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  have->setString(std::to_string(gold) + "/" + std::to_string(price));
}

void FestitalTurnTableView::PlayTurnTable(int slot) {
  Node* pointer = GetPointer();
  if (!pointer) return;
  // The skip flag counts for show type 2 only; a type 1 page turns for the full time even when the
  // flag is set.
  const bool skip = ShowType() == 2 && CommonOTActivityData::Instance && CommonOTActivityData::Instance->GetIsSkipAni();
  // Set before the turn is started: StopTurnTable returns at once while this is false, so an end
  // callback arriving early would otherwise send no claim.
  b_runAction = true;
  std::weak_ptr<const char> life = Life();
  // Eight slots at a step of 45 degrees fill the circle. A skipped turn uses the same call with a
  // duration of 0, so its claim takes the same path.
  TurnPointerIn(pointer, slot, kSlotStep, skip ? 0 : kTurnSeconds, [this, life] {
    if (!life.expired()) StopTurnTable();
  });
}

void FestitalTurnTableView::StopTurnTable() {
  // Reached from both the end of a turn and the release of the page; the flag lets only the first
  // of them claim.
  if (!b_runAction) return;
  if (Node* pointer = GetPointer()) pointer->stopAllActions();
  b_runAction = false;
  // Marked before the request goes out, so a redraw set off by sending cannot start the same turn
  // again.
  claimed_entry_ = turning_entry_;
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 2, 0);
}

void FestitalTurnTableView::OnClickDial(int /*n*/) {
  if (b_runAction) return;
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 1, 0);
}

void FestitalTurnTableView::OnTips() const {
  if (!DescTipService::Instance || !Language::Instance) return;
  // The text path ends in 1 for the title and 2 for the body, while SetContent takes the body
  // first.
  const std::string title = Language::Instance->TextAt({"OTActivity", "draw_des", viewname, act_type, 1});
  const std::string content = Language::Instance->TextAt({"OTActivity", "draw_des", viewname, act_type, 2});
  DescTipService::Instance->SetContent(content, title);
}

void FestitalTurnTableView::Update() {
  auto* time = ot_page_parts::Rich(*this, "txt_lefttime");
  if (!time || !record()) return;
  const auto* e = Entry<OtFestTurntableEntry>();
  // The seconds to the end (the message times turned into seconds), handed on as they are: the
  // split reads a negative count as 0.
  const double end = TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(e ? e->endTime.value_or(0) : 0));
  // Both times pass through the same conversion, so their difference is in seconds. The floor
  // drops the fraction: 93784.6 becomes 93784, which is 1 day, 2 hours, 3 minutes and 4 seconds.
  const auto left = static_cast<int64_t>(std::floor(end - TimeCtrl::GetTimeStampByMiniTime(TimeCtrl::GetServerMiniTime())));
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(left);
  const std::string lab = Language::Instance ? Language::Instance->Format("MergeServer", "ActivityOpenLab", t.day, t.hour, t.min, t.s) : "";
  RichTextUtil::ParseRichText(time, "{wordcolor;1cf21c;剩余时间:}" + lab, kTimeFontSize);
  XUI::RichTextSetCenter(time);  // the label is centred
}

void FestitalTurnTableView::ReleaseCallBack() {
  records_.reset();
  need_.reset();
  left_.reset();
  point_.reset();
  // A page closed in mid-turn claims here, so the draw does not depend on the turn being watched
  // to its end. The call needs only the pointer and the controller, so the bars and the list may
  // already be gone.
  StopTurnTable();
  slots_.clear();
  marks_.clear();
  if (attr_bound_ && RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(attr_handle_);
  // Cleared so that a second release does not unregister the same handle again.
  attr_bound_ = false;
}

// ---------------------------------------------------------------------- FestitalRecordRender

void FestitalRecordRender::OnFlush() {
  // The text arrives as finished rich-text markup from FillRecords, so the row only parses it.
  if (data_.IsNil()) return;
  if (auto* rich = ot_page_parts::Rich(*this, "rich_content"))
    RichTextUtil::ParseRichText(rich, data_["text"].AsString(), kFontSize);
}
