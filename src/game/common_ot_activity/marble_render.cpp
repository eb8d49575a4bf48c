// The marble board page: its build, refresh, countdown, launch, the ball's flight and the reward
// popup.
#include "game/common_ot_activity/marble_render.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/tips_reward_view.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "game/common_new_activity/marble_flight.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/time/time_util.h"
#include "platform/scene/actions.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Plays a marble draw from the launch button to the reward popup. A click sends the draw request
// and arms the page; PlayTurnTable takes the answer and flies the ball, or skips the flight for
// ten draws; Collect then asks for the rewards, and ShowAwards shows them and frees the button.
// m_bThisViewReqTurn marks a draw awaiting its answer and b_runAction one being played out. While
// an answer is awaited, wait_ runs, and BackToIdle resets the page if none comes. The page can be
// built from an operation tab row or a festival row.
constexpr const char* kMarbleTextGroup = "CommonActivityTab";

std::string MarbleText(std::string_view key) { return Language::Instance ? Language::Instance->Text(kMarbleTextGroup, std::string(key)) : ""; }
std::string MarbleBtnTxt(size_t k) {
  if (!Language::Instance) return "";
  const std::vector<std::string> list = Language::Instance->List(kMarbleTextGroup, "BtnTxt");
  // Positions count from 0; one past the list gives an empty label.
  return k < list.size() ? list[k] : "";
}
Color3B MarbleColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// The row a festival page's marble board takes as an operation tab row.
OtTabRow MarbleTabRowOf(const MarblePageRow& row) {
  OtTabRow out;
  out.viewID = row.viewID;
  out.actType = row.actType;
  out.ui_cfg = row.ui_cfg;
  out.ui_cfg_id = row.ui_cfg_id;
  // Copied only when set, so an unset field leaves the tab row's own default in place.
  if (row.spActType) out.spActType = row.spActType;
  if (row.showType) out.showType = row.showType;
  return out;
}

ViewValue MarbleHoleRow(const WheelSlotEntry& e) {
  ViewValue row = ViewValue::Map({{"bind", 0}, {"type", e.type}, {"id", e.id}, {"count", e.count}, {"prob", e.prob}});
  // The key is added only when there is an effect, so a row without one lacks the key altogether.
  if (e.effect) row.Set(std::string("effect"), *e.effect);
  return row;
}

std::vector<ViewValue> MarbleShowRows(const std::vector<AwardEntry>& list) {
  std::vector<ViewValue> out;
  for (const AwardEntry& a : list)
    out.push_back(ViewValue::Map({{"type", a.type}, {"id", a.id}, {"count", a.count}, {"bind", a.bind.value_or(0)}}));
  return out;
}

}  // namespace

// ------------------------------------------------------------------------------- the page

MarbleRender::MarbleRender(std::string view_name, int tab_index, const OtTabRow& row)
    : CommonOTActivityBaseRender(std::move(view_name), tab_index, row) {}

MarbleRender::MarbleRender(std::string_view view_name, int tab_index, const MarblePageRow& row)
    : CommonOTActivityBaseRender(std::string(view_name), tab_index, MarbleTabRowOf(row)) {
  // The festival host's tab config, not an operation view's.
  act_cfg = row.act_cfg;
}

// A page the festival adapter owns is released here; the operation window's deleter did it already.
MarbleRender::~MarbleRender() { Release(); }

// Looks the activity type up in view 29's table whichever window hosts the board. If the
// configuration, host, table or key is missing the result is empty, and Send then sends nothing.
std::optional<int32_t> MarbleRender::HappyMarbleType() {
  const OtPageConfig* cfg = CommonOTActivityData::Instance ? CommonOTActivityData::Instance->page_config() : nullptr;
  const OtHostView* host = FindOtHostView(ViewName::CommonNewActivityView29);
  auto table = cfg && host ? cfg->TableOf(*host) : nullptr;
  auto key = table ? table->TypeKey("HappyMarbleType") : std::nullopt;
  return key ? std::optional<int32_t>(static_cast<int32_t>(*key)) : std::nullopt;
}

void MarbleRender::AddTo(Node* parent, int z) {
  // The view must exist before it can be attached. A page already created is only attached, not
  // built again.
  if (!IsCreated()) Create();
  BaseRender::AddTo(parent, z);
}

void MarbleRender::SetData(const KindValuePtr& record) {
  // A record of another type, or none, is passed on as an empty info, so the page does not read
  // foreign fields.
  if (!record.As<MarbleRecord>()) {
    SetData(OtActivityInfoPtr{});
    return;
  }
  // Wraps the bare record in the info that operation pages receive, so both hosts feed the board
  // through the same SetData.
  auto info = std::make_shared<OtActivityInfo>();
  info->view_name = GetName();
  info->view_type = viewID;
  info->act_type = GetType();
  info->fields = record;
  SetData(OtActivityInfoPtr(std::move(info)));
}

Node* MarbleRender::Find(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}
Node* MarbleRender::GetBall() const { return Find("img_ball"); }
Node* MarbleRender::GetLaunchButton() const { return Find("btn_active"); }

bool MarbleRender::IsLaunchEnabled() const {
  auto* w = dynamic_cast<::Widget*>(GetLaunchButton());
  return w && w->isTouchEnabled();
}

void MarbleRender::SetLaunchEnabled(bool on) {
  if (auto* w = dynamic_cast<::Widget*>(GetLaunchButton())) w->setTouchEnabled(on);
}

// The first parameter is the step: 1 launches, 2 collects and 3 draws again from the popup. The
// second is the number of draws, 1 or 10.
void MarbleRender::Send(int param1, int param2) {
  const std::optional<int32_t> act = HappyMarbleType();
  if (!act) {
    ErrorLog("[", GetName(), "] marble board: view 29's table has no HappyMarbleType; nothing sent");
    return;
  }
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendCommonNewActivityView29Req(*act, param1, param2);
}

// The starting state agrees with itself: single draw, a request count of 1, nothing awaited and
// nothing flying. The ball's start is kept in members, which CreateBallPos and the flight both
// read.
void MarbleRender::InitData() {
  m_bTen = false;
  m_nReqIndex = 1;
  m_bThisViewReqTurn = false;
  b_runAction = false;
  ballStartX = kBallStartX;
  ballStartY = kBallStartY;
}

void MarbleRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  // The grid and the log are built only if the layout has their placeholders; otherwise their
  // pointers stay null, which OnFlush tests.
  if (auto ph = ph_list.find("ph_award_list"); ph != ph_list.end()) {
    const Rect r = ph->second;
    show_grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = kShowCells;
    p.col = kShowColumns;
    p.row = kShowRows;
    // The cells share the placeholder evenly: a width of 300 over 3 columns would give 100 each.
    p.w = r.size.width / kShowColumns;
    p.h = r.size.height / kShowRows;
    p.itemRender = [] { return std::make_unique<CommonCell>(); };
    p.start_index = 1;
    p.show_has_data_cell = true;
    show_grid_->CreateCells(p);
    show_grid_->AddTo(root, r.origin.x, r.origin.y, kListZ);
  }
  if (auto ph = ph_list.find("ph_award_log_list"); ph != ph_list.end()) {
    const Rect r = ph->second;
    auto row = ph_list.find("ph_item_log");
    // The row placeholder sets the width of a log line; without it a line takes the full width of
    // the list. The factory keeps the number by value, because it makes rows after this method has
    // returned.
    const float width = row != ph_list.end() ? row->second.size.width : r.size.width;
    log_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [width] { return std::make_unique<MarbleTableRenderItem>(width); });
    log_list_->SetItemsInterval(0);
    log_list_->SetMargin(0);
    log_list_->SetJumpDirection(ListView::Bottom);
    log_list_->AddTo(root, kListZ);
  }
  popup_ = TipsRewardView::New();
  popup_->SetOneCallBack([this] { OnClickPopupOne(); });
  popup_->SetTenCallBack([this] { OnClickPopupTen(); });

  XUI::AddClickEventListener(GetLaunchButton(), [this] { OnClickCatapulttart(); }, true);
  XUI::AddClickEventListener(Find("btn_help_marble"), [this] { OnClickActTwoTurnTableHelp(); }, true);
  // Both controls run the same toggle, so either one switches between one and ten draws.
  for (const char* toggle : {"btn_setting_tentimes", "layout_check_box"})
    XUI::AddClickEventListener(Find(toggle), [this] { OnClickActTwoTurnTableTenTimes(); });
  // Brings the tick mark in line with m_bTen, since the layout may have it shown.
  if (Node* hook = Find("img_hook")) hook->setVisible(m_bTen);

  // The boxes are measured before any text is written. WriteCentred moves the labels, so measuring
  // later would centre them on a place already shifted.
  for (const char* name : {"rich_op_number", "rich_consume", "rich_discounts_time"})
    if (Node* n = Find(name)) label_boxes_.push_back({name, Box{n->getPositionX(), n->getContentSize().width}});
  if (Node* ball = GetBall()) {
    // The flight's points are the ball's centre.
    ball->setAnchorPoint(Vec2(0.5f, 0.5f));
  }
  CreateBallPos();
}

void MarbleRender::WriteCentred(const char* name, const std::string& text, float font_size, Color3B colour) {
  auto* rich = dynamic_cast<RichText*>(Find(name));
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, font_size, colour);
  // With a box at x 100 and 200 wide, a text of 120 starts at 140. A text wider than the box would
  // get a negative offset, so it stays at 100 instead. A label without a recorded box keeps its
  // place.
  for (const auto& [label, box] : label_boxes_)
    if (label == name) rich->setPositionX(box.x + std::max(0.0f, (box.w - rich->getTextWidth()) / 2));
}

void MarbleRender::CreateBallPos() {
  if (Node* ball = GetBall()) {
    // A move still running would carry the ball off again after it is put back.
    ball->stopAllActions();
    ball->setPosition(ballStartX, ballStartY);
  }
}

void MarbleRender::OnFlush() {
  const MarbleRecord* r = Marble();
  if (!r) return;
  if (show_grid_) show_grid_->SetDataList(MarbleShowRows(r->tShowAwardList));
  if (log_list_) {
    std::vector<ViewValue> rows;
    for (const auto& fields : r->tServerRecordList) rows.push_back(ViewValue::Object(fields));
    log_list_->SetDataList(std::move(rows));
  }
  // A refresh can arrive while the ball flies; the button must then stay off until the draw ends.
  SetLaunchEnabled(!b_runAction);
  if (Language::Instance) {
    WriteCentred("rich_consume", Language::Instance->Format(kMarbleTextGroup, "MarbleConsumeTips", r->nOnceRechargeNum),
                 kConsumeFontSize, MarbleColor(COLOR4B.COLOR_FFE9B9.rgb()));
    // A negative count is shown as 0.
    WriteCentred("rich_op_number", Language::Instance->Format(kMarbleTextGroup, "Number2", std::max<int32_t>(r->nCanNum, 0)),
                 kNumberFontSize, MarbleColor(COLOR3B.WHITE));
  }
  // The holes are built once, from the first record that arrives; later flushes refresh only the
  // lists, the texts and the button.
  if (!holes_drawn_) {
    holes_drawn_ = true;
    CreateHoles();
    // The remaining time shows at once, not a second after the page came.
    Update();
  }
}

void MarbleRender::CreateHoles() {
  const MarbleRecord* r = Marble();
  Node* root = GetView();
  if (!r || !root) return;
  bool logged = false;
  int position = 0;
  // Holes are taken by index from 1 until one is missing, whatever their order in the list:
  // indexes 3, 1, 2 give three holes, while 1, 2, 4 stop after 2.
  for (int index = 1;; ++index) {
    auto slot = std::find_if(r->tAwardList.begin(), r->tAwardList.end(),
                             [index](const WheelSlotEntry& e) { return e.index == index; });
    if (slot == r->tAwardList.end()) break;
    // Counted before the placeholder test, so a hole that cannot be drawn still uses up its place
    // among the big ones.
    ++position;
    auto ph = ph_list.find(Str("ph_cell_", index));
    if (ph == ph_list.end()) {
      // Only the first missing placeholder is logged, to keep a faulty layout from filling the
      // log.
      if (!logged) ErrorLog("[", GetName(), "] marble hole ", index, " has no placeholder in the page layout; no cell");
      logged = true;
      continue;
    }
    const Rect at = ph->second;
    const float cx = at.origin.x + at.size.width / 2, cy = at.origin.y + at.size.height / 2;
    const bool big = position <= kBigHoles;
    auto hole = ImageView::create(ResPath::GetFMarble(big ? "001" : "002"));
    hole->setAnchorPoint(Vec2(0.5f, 0.5f));
    hole->setPosition(cx, cy + (big ? -5.0f : 3.0f));
    root->addChild(std::move(hole), 0);

    auto cell = std::make_unique<CommonCell>();
    cell->SetIndex(position);
    // The cell is placed by its corner, so half its size is taken off the centre: a centre of 200
    // and a size of 80 would give 160.
    cell->SetPosition(cx - BaseCell::kSize / 2, cy - BaseCell::kSize / 2);
    cell->AddTo(root, kHoleZ);
    cell->SetData(MarbleHoleRow(*slot));
    if (ImageView* bind = cell->bind_mark()) bind->setVisible(false);
    Layout* v = cell->GetView();
    if (big && v) {
      // Shrunk about its centre.
      v->setAnchorPoint(Vec2(0.5f, 0.5f));
      // With the anchor now in the middle, the position must be the centre itself and no longer
      // the corner set above.
      v->setPosition(cx, cy);
      v->setScale(kBigHoleScale);
    }
    // The page keeps the cells, because the scene holds only their views; ReleaseCallBack frees
    // them.
    hole_cells_.push_back(std::move(cell));
  }
}

void MarbleRender::Update() {
  // The time left is always that of view 29's countdown tab, so the board shows the same time in
  // either host.
  const int64_t left =
      CommonOTActivityData::Instance ? CommonOTActivityData::Instance->GetCountdown(ViewName::CommonNewActivityView29, kCountdownTab) : 0;
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(left);
  if (Language::Instance)
    WriteCentred("rich_discounts_time", Language::Instance->Format("GiftSend2", "DiscountsTime", t.day, t.hour, t.min, t.s),
                 kTimeFontSize, MarbleColor(COLOR3B.WHITE));
}

// ------------------------------------------------------------------------------- the draw

void MarbleRender::OnClickCatapulttart() {
  CreateBallPos();
  if (b_runAction) return;
  const int n = m_bTen ? 10 : 1;
  // Kept so that Collect asks for as many draws as were launched, even if the ten-draw toggle
  // changes in between.
  m_nReqIndex = n;
  const int32_t left = Marble() ? Marble()->nCanNum : 0;
  // With 7 draws left, ten-draw mode opens the charge page and single mode does not. The request
  // below is sent in either case.
  if (left <= 0 || (m_bTen && left < 10)) OnClickActTwoCharge();
  Send(1, n);
  // Arms the page: PlayTurnTable ignores an answer unless this flag is set.
  m_bThisViewReqTurn = true;
  wait_.Start(Str(GetName(), " marble draw's index"), [this] { BackToIdle("armed"); });
}

void MarbleRender::PlayTurnTable(int nIndex) {
  // Ignores an index while a draw is being played out, and one this page did not ask for.
  if (b_runAction || !m_bThisViewReqTurn) return;
  // Returns with the flags and the wait untouched, so a later valid index is still taken, and
  // without one the wait ends in BackToIdle.
  if (nIndex <= 0) {
    DebugLog("[", GetName(), "] the marble draw's answer names no award (", nIndex, "); the launch stays pending");
    return;
  }
  Node* ball = GetBall();
  if (!ball) {
    ErrorLog("[", GetName(), "] the marble page layout has no ball: nothing flies");
    return;
  }
  // Ten draws have no single hole to fly to, so they go straight to collecting.
  if (m_bTen) Collect();
  else CreateLineAction(nIndex);
  // Stays set until ShowAwards or BackToIdle clears it, and keeps the button off through the
  // flight and the wait for rewards.
  b_runAction = true;
  m_bThisViewReqTurn = false;
  SetLaunchEnabled(false);
}

void MarbleRender::CreateLineAction(int index) {
  Node* ball = GetBall();
  const std::optional<MarbleFlight> flight = MarbleFlightOf(index, random_);
  // Returns before the wait is stopped, so if no flight can be made, the wait begun at launch
  // still brings the page back to idle.
  if (!ball || !flight) return;
  // The flight's own points are the launch point's: the page may stand its ball elsewhere.
  const Vec2 shift(ballStartX - marble_flight::kLaunchX, ballStartY - marble_flight::kLaunchY);
  // Moves every point by the same offset: a ball that starts 10 further right flies the whole path
  // 10 further right.
  auto at = [shift](Vec2 p) { return Vec2(p.x + shift.x, p.y + shift.y); };
  // The index has arrived, and the flight is not a wait for the server; Collect starts the next
  // wait when the ball lands.
  wait_.Stop();
  ActionList steps;
  // The ball first rises with an accelerating move, is then set at once on the start of the path,
  // and follows the legs one by one.
  steps.push_back(Ease::create(MoveTo::create(flight->rise_seconds, at(flight->rise_to)), EaseKind::In, flight->rise_rate));
  const Vec2 start = at(flight->start);
  steps.push_back(CallFunc::create([ball, start] { ball->setPosition(start.x, start.y); }));
  for (const MarbleLeg& leg : flight->legs) steps.push_back(MoveTo::create(leg.seconds, at(leg.to)));
  // The action belongs to the ball's node and could outlast the page, so the last step tests this
  // token before it touches the page.
  std::weak_ptr<const char> life = Life();
  steps.push_back(CallFunc::create([this, life] {
    if (!life.expired()) Collect();
  }));
  ball->runAction(Sequence::create(std::move(steps)));
}

void MarbleRender::Collect() {
  Send(2, m_nReqIndex);
  // A new wait, now for the rewards; ShowAwards stops it.
  wait_.Start(Str(GetName(), " marble collect"), [this] { BackToIdle("awaiting rewards"); });
}

void MarbleRender::BackToIdle(const char* what) {
  Log("[", GetName(), "] marble page ", what, " without an answer: idle again");
  // Disarms the page as well, so an index that arrives after the timeout starts no flight.
  m_bThisViewReqTurn = false;
  b_runAction = false;
  CreateBallPos();
  SetLaunchEnabled(true);
}

void MarbleRender::OpenTrunTableView(const ViewValue& awards) { ShowAwards(awards.AsObject<WheelAwardList>()); }

void MarbleRender::OpenTrunTableView(const KindValuePtr& awards) { ShowAwards(awards.As<WheelAwardList>()); }

void MarbleRender::ShowAwards(const WheelAwardList* awards) {
  // An answer of another type leaves the wait running, so the page can still return to idle by
  // itself.
  if (!awards) return;
  wait_.Stop();
  // An empty award list opens no popup, yet still ends the draw and frees the button.
  if (popup_ && !awards->empty()) {
    popup_->SetTipsTitle(MarbleText("AwardTitle"));
    popup_->SetOneButtonName(MarbleBtnTxt(0));
    popup_->SetTenButtonName(MarbleBtnTxt(1));
    popup_->SetRewardData(*awards);
    popup_->Open();
  }
  // The ball stays where it landed; the next launch click puts it back at the start.
  b_runAction = false;
  SetLaunchEnabled(true);
}

// A draw from the popup does not arm the page, so no ball flies for it; its awards come through
// ShowAwards.
void MarbleRender::OnClickPopupOne() {
  if (!Marble() || Marble()->nCanNum <= 0) OnClickActTwoCharge();
  Send(3, 1);
}

void MarbleRender::OnClickPopupTen() {
  // The limit is the full ten: 9 draws left open the charge page, 10 do not.
  if (!Marble() || Marble()->nCanNum < 10) OnClickActTwoCharge();
  Send(3, 10);
}

void MarbleRender::OnClickActTwoTurnTableTenTimes() {
  Node* hook = Find("img_hook");
  // The new mode is the opposite of what the tick mark shows, so the player's view of it decides.
  // Without a mark, the stored mode is flipped.
  m_bTen = !(hook ? hook->isVisible() : m_bTen);
  if (hook) hook->setVisible(m_bTen);
}

void MarbleRender::OnClickActTwoTurnTableHelp() {
  if (!DescTipService::Instance || !Language::Instance) return;
  // The title depends on the host view's name, while the explanation is the same text for every
  // host.
  DescTipService::Instance->SetContent(Language::Instance->TextAt({kMarbleTextGroup, "TurnTable", GetName(), "DescTitle"}),
                                       MarbleText("MarbleContent"));
}

void MarbleRender::ReleaseCallBack() {
  // The timer and the ball's actions end first, because their callbacks use the page that is taken
  // apart below.
  wait_.Stop();
  if (Node* ball = GetBall()) ball->stopAllActions();
  hole_cells_.clear();
  show_grid_.reset();
  if (popup_) popup_->DeleteMe();
  popup_.reset();
  log_list_.reset();
}

void RegisterMarbleBoardPage(FestivalPageKinds& kinds) {
  // Adds the board to the festival page table under its tab type, with a maker for this page
  // class.
  kinds.Fill(CommonNewActivityData::CommonTabType::Marble, {.make_page = &MarbleFestivalPage<MarbleRender>::Make});
}
