// The wheel draw pages: the recharge wheel and the two that differ from it (bento,
// consumption), their log rows and the award flush's reward rows.
#include "game/common_new_activity/festival_wheel_pages.h"

#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/festival_rich_line.h"
#include "game/common/person_record_tip.h"
#include "game/common/res_path.h"
#include "game/common/tips_reward_view.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kTab = "CommonActivityTab";

std::string Text(std::string_view key) { return Language::Instance ? Language::Instance->Text(kTab, std::string(key)) : ""; }
// Entry 0 names the popup's single draw button and entry 1 its ten draw button; a list too short
// gives an empty name instead of reading past its end.
std::string BtnTxt(size_t k) {
  if (!Language::Instance) return "";
  const std::vector<std::string> list = Language::Instance->List(kTab, "BtnTxt");
  return k < list.size() ? list[k] : "";
}
Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// A slot entry brings no binding into the row, so bind is set to 0; slot cells and personal record
// rows both take this shape.
ViewValue SlotRow(const WheelSlotEntry& e) {
  return ViewValue::Map({{"bind", 0}, {"type", e.type}, {"id", e.id}, {"count", e.count}, {"prob", e.prob}});
}
std::vector<ViewValue> SlotRows(const std::vector<WheelSlotEntry>& list) {
  std::vector<ViewValue> out;
  for (const WheelSlotEntry& e : list) out.push_back(SlotRow(e));
  return out;
}
std::vector<ViewValue> AwardRows(const std::vector<AwardEntry>& list) {
  std::vector<ViewValue> out;
  for (const AwardEntry& a : list)
    out.push_back(ViewValue::Map({{"type", a.type}, {"id", a.id}, {"count", a.count}, {"bind", a.bind.value_or(0)}}));
  return out;
}

// The node stays owned by the list. A layout may lack a name, so callers test the result for null.
Node* Find(const XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

}  // namespace

// The two kinds of emptiness differ: nullopt means the value is of neither award type, and
// OpenTrunTableView then goes on waiting, while an empty list is an answer that merely holds no
// awards.
std::optional<std::vector<ViewValue>> FestivalAwardRows(const KindValuePtr& awards) {
  if (const auto* list = awards.As<WheelAwardList>()) return SlotRows(*list);
  if (const auto* list = awards.As<std::vector<FestivalRewardItem>>()) {
    std::vector<ViewValue> out;
    for (const FestivalRewardItem& r : *list) out.push_back(TipsRewardView::RewardRow(r));
    return out;
  }
  return std::nullopt;
}

// ------------------------------------------------------------------------------- log rows

FestivalLogRow::FestivalLogRow(float width) : width_(width) { SetContentSize(Size(width, kHeight)); }

RichText* FestivalLogRow::GetText() const { return text_.as<RichText>(); }

// Adds the row's single text, whose words come from Line() at each flush. The anchor at the left
// middle together with y at half the row height centres it vertically.
void FestivalLogRow::CreateChild() {
  BaseRender::CreateChild();
  Node* root = GetView();
  if (!root) return;
  auto rich = std::make_unique<RichText>();
  rich->setName("rich_item_txt");
  rich->setAnchorPoint(Vec2(0, 0.5f));
  rich->setPosition(4, kHeight / 2);
  // A margin of 4 on each side is taken off the width, so a row of 300 leaves 292 for the text.
  rich->setContentSize(Size(width_ - 8, 0));
  text_ = root->addChild(std::move(rich), 1);
}

void FestivalLogRow::OnFlush() {
  if (RichText* rich = GetText()) RichTextUtil::ParseRichText(rich, Line(), kFontSize);
}

std::string ChargeTurnTableRenderItem::Line() const {
  const auto* fields = data_.AsObject<std::vector<std::string>>();
  if (!fields) return "";
  // A log with fewer fields than expected reads as empty text in the missing places instead of
  // running past the end. Field 2 is used only for its quality colour, which is set just before
  // field 1, the text it colours.
  auto field = [&](size_t k) { return k < fields->size() ? (*fields)[k] : std::string(); };
  return FestivalRichLine(Text(Template()))
      .Text(field(0))
      .Color(FestivalRichLine::QualityColor(field(2)))
      .Text(field(1))
      .Str();
}

std::string ConsumeTurnTableRenderItem::Line() const {
  const auto* log = data_.AsObject<FestivalConsumeWheelLog>();
  if (!log) return "";
  // An item without a config shows as "error" in green, as the item model names it.
  const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(log->item_id) : "error";
  const C3b colour = ItemData::Instance ? ItemData::Instance->GetItemColor(log->item_id) : COLOR3B.GREEN;
  return FestivalRichLine(Text("ServerRecord1"))
      .Text(log->role_name)
      .Color(colour)
      .Text(Str(name, "*", log->count))
      .Str();
}

// ------------------------------------------------------------------------ the recharge wheel

ChargeTurnTableRender::ChargeTurnTableRender(std::string_view view_name, int page_type, int tab,
                                             std::vector<FestivalLayoutRow> rows)
    : CommonActivityRender(view_name, page_type, tab, std::move(rows)) {}

// By the time this destructor runs the derived part is gone, so virtual calls made from here reach
// this class's versions and not those of a derived wheel.
ChargeTurnTableRender::~ChargeTurnTableRender() { DeleteMe(); }

// The one place where this class turns its record into the common form used for slots, counts,
// strip and personal records. The three lists are pointers into the record, so a result is meant
// for use at once; methods call Read again instead of keeping it.
std::optional<ChargeTurnTableRender::Shown> ChargeTurnTableRender::Read() const {
  const auto* r = GetData().As<WheelPageRecord>();
  if (!r) return std::nullopt;
  return Shown{r->nCanNum, r->nOnceRechargeNum, &r->tShowAwardList, &r->tAwardList, &r->tPersionRecordList};
}

Node* ChargeTurnTableRender::GetPointer() const { return Find(node_t_list, "layout_point"); }
Node* ChargeTurnTableRender::GetStartArea() const { return Find(node_t_list, "layout_click"); }
RichText* ChargeTurnTableRender::GetRecordLink() const { return record_link_.as<RichText>(); }

bool ChargeTurnTableRender::IsStartEnabled() const {
  auto* w = dynamic_cast<Widget*>(GetStartArea());
  return w && w->isEnabled();
}

void ChargeTurnTableRender::SetStartEnabled(bool on) {
  if (auto* w = dynamic_cast<Widget*>(GetStartArea())) w->setEnabled(on);
}

// In this page p1 is the step, 1 to draw and 2 to collect, and p2 is the number of draws, 1 or 10.
void ChargeTurnTableRender::Send(int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), p1, p2);
}

// The starting state: single draws, nothing requested, nothing turning. m_bThisViewReqTurn is set
// while a draw sent by this page awaits its slot; b_runAction takes over when the pointer starts
// to turn and blocks further starts.
void ChargeTurnTableRender::InitData() {
  m_bTen = false;
  m_nReqIndex = 1;
  m_bThisViewReqTurn = false;
  b_runAction = false;
}

void ChargeTurnTableRender::CreateSlotCells() {
  const std::optional<Shown> shown = Read();
  Node* root = GetView();
  if (!shown || !root) return;
  // Only the first slot without a placeholder is reported; the others are skipped without a line
  // in the log.
  bool logged = false;
  int position = 0;
  for (const WheelSlotEntry& e : *shown->tAwardList) {
    // Counted before the placeholder check, so an index tells the place in the award list and not
    // among the cells made: if the second slot is skipped, the next cell still gets 3.
    ++position;
    auto ph = ph_list.find(Str("ph_cell_", e.index));
    if (ph == ph_list.end()) {
      if (!logged) ErrorLog("[", GetName(), "] wheel slot ", e.index, " has no placeholder in the page layout; no cell");
      logged = true;
      continue;
    }
    auto cell = std::make_unique<CommonCell>();
    cell->SetIndex(position);
    const Rect r = ph->second;
    // Centres the cell in its placeholder: with a kSize of 80, a placeholder 100 wide shifts the
    // cell by 10.
    cell->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2, r.origin.y + (r.size.height - BaseCell::kSize) / 2);
    cell->AddTo(root, SlotCellZ());
    cell->SetData(SlotRow(e));
    // Slot cells stand on the wheel's own art: no frame.
    cell->SetCellBg("");
    slot_cells_.push_back(std::move(cell));
  }
}

void ChargeTurnTableRender::InitView() {
  // Without a record of the right type nothing is built, which is why the flush and the release
  // test each part before using it.
  if (!Read()) return;
  Node* root = GetView();
  if (!root) return;
  CreateSlotCells();
  // The pointer turns about its centre.
  if (Node* pointer = GetPointer()) {
    // Size, position and anchor are read before the anchor changes, and the position then makes up
    // for the change. A pointer 60 wide at x = 100 with anchor 0 moves to x = 130, so it looks
    // unmoved but rotates about its middle.
    const Size size = pointer->getContentSize();
    const Vec2 at = pointer->getPosition();
    const Vec2 anchor = pointer->getAnchorPoint();
    pointer->setAnchorPoint(Vec2(0.5f, 0.5f));
    pointer->setPosition(at.x + size.width * (0.5f - anchor.x), at.y + size.height * (0.5f - anchor.y));
  }

  if (auto ph = ph_list.find("ph_award_log_list"); ph != ph_list.end()) {
    const Rect r = ph->second;
    const float width = r.size.width;
    // The factory goes through the virtual MakeLogRow, so a derived wheel gets its own row class
    // here. It holds `this`, and the list is therefore dropped in ReleaseCallBack.
    log_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [this, width] { return MakeLogRow(width); });
    log_list_->SetItemsInterval(0);
    log_list_->SetJumpDirection(ListView::Bottom);
    log_list_->AddTo(root, 2);
  }
  // The strip and the link come together under one switch; the flush asks the same switch before
  // it refreshes an open record window.
  if (HasRecordLinkAndStrip()) {
    if (auto ph = ph_list.find("ph_award_list"); ph != ph_list.end()) {
      const Rect r = ph->second;
      strip_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                [] { return std::make_unique<CommonCell>(); });
      strip_->SetItemsInterval(kStripInterval);
      strip_->SetJumpDirection(ListView::Top);
      strip_->AddTo(root, 2);
    }
    auto link = RichTextUtil::CreateLinkText(Text("RecordLog"), kLinkFontSize, ToColor(COLOR3B.COLOR_1CF21C),
                                             [this] { OnActTwoShowRecords(); });
    link->setPosition(kLinkX, RecordLinkY());
    record_link_ = root->addChild(std::move(link), 3);
  }
  if (auto ph = ph_list.find("ph_num"); ph != ph_list.end()) {
    once_number_ = std::make_unique<NumberBar>();
    once_number_->SetRootPath(ResPath::GetFUINumberRoot() + "integral_act_look_");
    once_number_->SetGravity(0);
    once_number_->SetSpace(kNumberSpace);
    // The view passes to the page's node tree, while once_number_ stays behind to set the digits.
    // Both are needed: the tree shows the number and the bar changes it.
    if (std::unique_ptr<Node> view = once_number_->TakeView()) {
      view->setPosition(ph->second.origin.x, ph->second.origin.y);
      root->addChild(std::move(view), 3);
    }
    // Read() was found to hold a record at the top of this method and nothing since has replaced
    // it, so it can be dereferenced. The flush does not set this number again.
    once_number_->SetNumber(Read()->nOnceRechargeNum);
  }
  if (Node* hook = Find(node_t_list, "img_hook")) hook->setVisible(m_bTen);
  // The box and the button beside it both flip the same flag, so either may be missing from a
  // layout.
  for (const char* toggle : {"layout_check_box", "btn_setting_tentimes"})
    XUI::AddClickEventListener(Find(node_t_list, toggle), [this] { OnClickTenToggle(); });
  XUI::AddClickEventListener(GetStartArea(), [this] { OnClickActTwoTurnTableStart(); });
  XUI::AddClickEventListener(Find(node_t_list, "btn_charge"), [this] { OnClickActTwoCharge(); }, true);
  if (Node* help = Find(node_t_list, "btn_help")) {
    help->setVisible(HasHelp());
    if (HasHelp()) XUI::AddClickEventListener(help, [this] { OnClickHelp(); }, true);
  }

  // The callbacks hold `this`, so the popup must not outlive the page; ReleaseCallBack calls its
  // DeleteMe and then lets it go.
  popup_ = TipsRewardView::New();
  popup_->SetOneCallBack([this] { OnClickPopupOne(); });
  popup_->SetTenCallBack([this] { OnClickPopupTen(); });
}

std::string ChargeTurnTableRender::CountText(int64_t count) const {
  if (!Language::Instance) return "";
  // The text has two places and one of them stays empty: a count of 3 fills the first with "3",
  // while 0 or less fills the second with "0". A negative count is thus shown as 0.
  return count > 0 ? Language::Instance->Format(kTab, "Number", Str(count), "")
                   : Language::Instance->Format(kTab, "Number", "", Str(0));
}

std::vector<ViewValue> ChargeTurnTableRender::LogRows() const {
  std::vector<ViewValue> out;
  if (const auto* r = GetData().As<WheelPageRecord>())
    for (const auto& fields : r->tServerRecordList) out.push_back(ViewValue::Object(fields));
  return out;
}

std::unique_ptr<BaseRender> ChargeTurnTableRender::MakeLogRow(float width) const {
  return std::make_unique<ChargeTurnTableRenderItem>(width);
}

void ChargeTurnTableRender::OnFlush() {
  const std::optional<Shown> shown = Read();
  if (!shown) return;
  if (auto* count = dynamic_cast<RichText*>(Find(node_t_list, "rich_op_number")))
    RichTextUtil::ParseRichText(count, CountText(shown->nCanNum), kCountFontSize);
  if (strip_) strip_->SetDataList(AwardRows(*shown->tShowAwardList));
  if (log_list_) log_list_->SetDataList(LogRows());
  // The state comes from b_runAction and not from the record, so a record that arrives during a
  // turn cannot open the start area early.
  SetStartEnabled(!b_runAction);
  DrawExtra();
  // Only a record window that is already open gets the new list; opening it is left to
  // OnActTwoShowRecords.
  if (PersonRecordTip::Instance && PersonRecordTip::Instance->IsOpen() && HasRecordLinkAndStrip())
    PersonRecordTip::Instance->SetDataContent(Text("RecordLog"), SlotRows(*shown->tPersionRecordList), Text("NotesLab"));
}

void ChargeTurnTableRender::ReleaseCallBack() {
  // The wait and the pointer's actions are stopped first, as their callbacks would otherwise run
  // on a page whose parts are gone.
  wait_.Stop();
  if (Node* pointer = GetPointer()) pointer->stopAllActions();
  slot_cells_.clear();
  log_list_.reset();
  strip_.reset();
  once_number_.reset();
  if (popup_) popup_->DeleteMe();
  popup_.reset();
}

// The plain wheel lets every draw through and leaves refusal to the server; the consumption wheel
// overrides this to stop a short draw before it is sent.
bool ChargeTurnTableRender::MaySend(int64_t, int) const { return true; }

// Starts a draw and arms the page for its answer. The pointer does not move here: PlayTurnTable
// turns it once a won slot has come in.
void ChargeTurnTableRender::OnClickActTwoTurnTableStart() {
  if (b_runAction) return;
  const std::optional<Shown> shown = Read();
  const int64_t count = shown ? shown->nCanNum : 0;
  const int n = m_bTen ? 10 : 1;
  if (!MaySend(count, n)) return;
  // The number is fixed at the press, because the collect at the end of the turn has to name the
  // same number even if the ten toggle has been flipped meanwhile.
  m_nReqIndex = n;
  Send(1, n);
  // With the ten toggle on and 4 draws left, the request for 10 has gone out, but the page is not
  // armed and no wait starts.
  if (count <= 0 || (m_bTen && count < 10)) {
    // The server refuses a draw it cannot make; the player is shown where draws come from.
    OnClickActTwoCharge();
    return;
  }
  // Arming is what lets PlayTurnTable accept the answer. The wait is its way out: if no slot
  // arrives, BackToIdle clears the flag so the page does not stay armed.
  m_bThisViewReqTurn = true;
  wait_.Start(Str(GetName(), " draw's slot"), [this] { BackToIdle("armed"); });
}

void ChargeTurnTableRender::Disarm() { m_bThisViewReqTurn = false; }

// The common way out of both waits, for the slot and for the awards. It clears both flags
// whichever wait ran out, so the player can start again.
void ChargeTurnTableRender::BackToIdle(const char* what) {
  Log("[", GetName(), "] wheel page ", what, " without an answer: idle again");
  m_bThisViewReqTurn = false;
  b_runAction = false;
  SetStartEnabled(true);
}

// Takes the won slot and turns the pointer to it. Each refusal leaves the flags and the running
// wait as they were, so an armed page whose answer cannot be used still returns to idle through
// that wait.
void ChargeTurnTableRender::PlayTurnTable(int nIndex) {
  if (b_runAction) {
    DebugLog("[", GetName(), "] a won slot while the wheel turns is ignored: ", nIndex);
    return;
  }
  // A slot is also ignored when this page asked for none, as after a popup draw, which does not
  // arm the page.
  if (!m_bThisViewReqTurn) return;
  if (nIndex <= 0) {
    ErrorLog("[", GetName(), "] the draw answer names no slot (", nIndex, "); the page stays armed");
    return;
  }
  Node* pointer = GetPointer();
  if (!pointer) {
    ErrorLog("[", GetName(), "] the page layout has no pointer: nothing turns");
    return;
  }
  // The slot wait ends only now that the turn is certain; left running, it could call BackToIdle
  // during the turn and open the start area again.
  wait_.Stop();
  b_runAction = true;
  Disarm();
  SetStartEnabled(false);
  // The collect is sent from the end of the turn, so the awards are not asked for before the
  // pointer has stopped. OnCollectSent then decides whether the page waits for them.
  TurnPointer(pointer, nIndex, draw_road::kEightSlotStep, [this] {
    Send(2, m_nReqIndex);
    OnCollectSent();
  });
}

// b_runAction stays set during this wait, so the start area remains closed until the awards arrive
// or the wait runs out.
void ChargeTurnTableRender::OnCollectSent() {
  wait_.Start(Str(GetName(), " collect"), [this] { BackToIdle("awaiting rewards"); });
}

// Fills in titles, button names and rewards before opening. Between draws the same popup object is
// reused, so all of them are set each time.
void ChargeTurnTableRender::OpenPopup(const std::vector<ViewValue>& rewards) {
  if (!popup_) return;
  popup_->SetTipsTitle(Text("AwardTitle"));
  popup_->SetOneButtonName(BtnTxt(0));
  popup_->SetTenButtonName(BtnTxt(1));
  popup_->SetRewardData(rewards);
  popup_->Open();
}

// Ends a draw once its awards are in. A value of an unknown type returns before the wait is
// stopped, so the page can still fall back to idle by itself.
void ChargeTurnTableRender::OpenTrunTableView(const KindValuePtr& awards) {
  const std::optional<std::vector<ViewValue>> rows = FestivalAwardRows(awards);
  if (!rows) return;
  wait_.Stop();
  // A collect whose awards name nothing: no popup, but the answer came.
  if (!rows->empty()) OpenPopup(*rows);
  b_runAction = false;
  SetStartEnabled(true);
}

// Cuts a running turn short and puts the pointer back to rotation 0; it does nothing while the
// page is idle or only armed.
void ChargeTurnTableRender::DirectStopTurn() {
  if (!b_runAction) return;
  wait_.Stop();
  if (Node* pointer = GetPointer()) {
    pointer->stopAllActions();
    pointer->setRotation(0);
  }
  b_runAction = false;
  Disarm();
  SetStartEnabled(true);
  // Stopping the actions also drops the callback at the end of the turn, so the collect it would
  // have sent goes out from here, for the number fixed at the start.
  Send(2, m_nReqIndex);
}

void ChargeTurnTableRender::OnClickActTwoCharge() { CommonFunc::OpenQuickCharge(); }

void ChargeTurnTableRender::OnActTwoShowRecords() {
  const std::optional<Shown> shown = Read();
  if (!shown || !PersonRecordTip::Instance) return;
  PersonRecordTip::Instance->SetContent(Text("RecordLog"), SlotRows(*shown->tPersionRecordList), Text("NotesLab"));
}

// Affects the next start only; a draw already under way keeps the number stored in m_nReqIndex.
void ChargeTurnTableRender::OnClickTenToggle() {
  m_bTen = !m_bTen;
  if (Node* hook = Find(node_t_list, "img_hook")) hook->setVisible(m_bTen);
}

std::string ChargeTurnTableRender::HelpContent() const { return Text("Content"); }

void ChargeTurnTableRender::OnClickHelp() {
  if (!DescTipService::Instance || !Language::Instance) return;
  // The title is looked up under the host view's name and HelpTitleKey(), so a host needs its own
  // entry below "TurnTable" in the texts.
  const std::string title = Language::Instance->TextAt({kTab, "TurnTable", GetName(), HelpTitleKey()});
  DescTipService::Instance->SetContent(HelpContent(), title);
}

// A draw from the popup skips the turn: draw and collect are sent one after the other and the page
// is not armed. When fewer draws are left than asked for, the way to get more is opened as well.
void ChargeTurnTableRender::PopupDraw(int n) {
  const std::optional<Shown> shown = Read();
  const int64_t count = shown ? shown->nCanNum : 0;
  Send(1, n);
  if (count < n) OnClickActTwoCharge();
  Send(2, n);
}

void ChargeTurnTableRender::OnClickPopupOne() { PopupDraw(1); }
void ChargeTurnTableRender::OnClickPopupTen() { PopupDraw(10); }

// ------------------------------------------------------------------------------ the bento

std::string LoveBentoRender::CountText(int64_t count) const {
  if (!Language::Instance) return "";
  // Every count, 0 included, goes through the one "FoodNumber" text, unlike the base wheel with
  // its separate place for 0.
  return Str("{wordcolor;", C3b2Str(COLOR3B.COLOR_FFE9B9), ";", Language::Instance->Format(kTab, "FoodNumber", count), "}");
}

// Called by the base flush after the common parts are drawn, and adds the quest line that only
// this wheel has.
void LoveBentoRender::DrawExtra() {
  const auto* r = GetData().As<WheelPageRecord>();
  auto* quest = dynamic_cast<RichText*>(Find(node_t_list, "rich_love_bento"));
  if (!r || !quest || !Language::Instance) return;
  // A day without a quest (no amount asked, as a record without the quest's numbers reads)
  // shows no line.
  if (!r->nQuestVal || !r->nQuestCfg || *r->nQuestCfg <= 0) {
    // Parsing an empty text wipes the line left by an earlier record; a plain return would keep
    // the old quest on show.
    RichTextUtil::ParseRichText(quest, "", kQuestFontSize);
    return;
  }
  // A quest at 3 of 5 shows its two numbers; at 5 of 5 or beyond the text for a finished quest
  // replaces them.
  const std::string text = *r->nQuestVal < *r->nQuestCfg
                               ? Language::Instance->Format(kTab, "LoveBentoTips", *r->nQuestVal, *r->nQuestCfg)
                               : Text("LoveBentoTipsCom");
  RichTextUtil::ParseRichText(quest, text, kQuestFontSize, ToColor(COLOR4B.COLOR_FFE9B9.rgb()));
}

std::unique_ptr<BaseRender> LoveBentoRender::MakeLogRow(float width) const {
  return std::make_unique<LoveBentoRenderItem>(width);
}

// ------------------------------------------------------------------------ the consumption wheel

std::optional<ChargeTurnTableRender::Shown> ConsumeTurnTableRender::Read() const {
  // This wheel has a record type of its own. Turning it into the same Shown form lets the base
  // class build, flush and draw without knowing the difference.
  const auto* r = GetData().As<ConsumeWheelPageRecord>();
  if (!r) return std::nullopt;
  return Shown{r->nCanNum, r->nOnceRechargeNum, &r->tShowAwardList, &r->tAwardList, &r->tPersionRecordList};
}

// Refuses a draw the remaining count does not cover and tells the player: 4 left against 10 asked
// sends nothing, and the charge tab is not opened either.
bool ConsumeTurnTableRender::MaySend(int64_t count, int n) const {
  if (count <= 0 || count < n) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingLabel(Text("RebateNoTime"));
    return false;
  }
  return true;
}

void ConsumeTurnTableRender::OnCollectSent() {
  // Its awards come in a message of their own: nothing is awaited.
  b_runAction = false;
}

void ConsumeTurnTableRender::PopupDraw(int n) {
  const std::optional<Shown> shown = Read();
  // The check stands before both requests, so a refused draw does not send a collect of its own.
  if (!MaySend(shown ? shown->nCanNum : 0, n)) return;
  Send(1, n);
  Send(2, n);
}

std::string ConsumeTurnTableRender::HelpContent() const {
  return Language::Instance ? Language::Instance->TextAt({kTab, "TurnTable", GetName(), "Title"}) : "";
}

// This row class reads FestivalConsumeWheelLog objects, which is what LogRows below supplies. The
// two overrides belong together: a row given another type would draw an empty line.
std::unique_ptr<BaseRender> ConsumeTurnTableRender::MakeLogRow(float width) const {
  return std::make_unique<ConsumeTurnTableRenderItem>(width);
}

std::vector<ViewValue> ConsumeTurnTableRender::LogRows() const {
  std::vector<ViewValue> out;
  if (const auto* r = GetData().As<ConsumeWheelPageRecord>())
    for (const FestivalConsumeWheelLog& log : r->tServerRecordList) out.push_back(ViewValue::Object(log));
  return out;
}

void ConsumeTurnTableRender::OnClickActTwoCharge() {
  // Opens a tab of the same host window, where the base wheel opens the quick charge.
  if (ViewManager::Instance) ViewManager::Instance->Open(GetName(), kChargeTab);
}

void ConsumeTurnTableRender::ReleaseCallBack() {
  // A won slot whose collect never went out (the window released mid-turn) is collected now.
  const auto* r = GetData().As<ConsumeWheelPageRecord>();
  // A slot index above 0 marks a win still waiting in the record; 0 or less means there is nothing
  // to collect. The number of draws is the one stored at the last start.
  if (r && r->actData && r->actData->m_nIndex > 0) Send(2, m_nReqIndex);
  ChargeTurnTableRender::ReleaseCallBack();
}
