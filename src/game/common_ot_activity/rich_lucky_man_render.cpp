// The lucky-rich-man dice board: the board drawn from the record, the roll, the face tick, the
// stop step, the walk, the settle and the lap awards.
#include "game/common_ot_activity/rich_lucky_man_render.h"

#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/frame_time.h"
#include "game/common/item_num_hook.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/shop/shop_data.h"
#include "platform/scene/actions.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// The window that tells where dice come from; it belongs to another feature and opens by name.
constexpr const char* kGetDiceView = "GoldFeastGetCount";
// The store class of the shipped store table whose offers sell the die.
constexpr int kDiceShopClass = 430;

std::string LuckyText(const char* key) {
  return Language::Instance ? Language::Instance->Text("GoldFeastAct", key) : std::string();
}

// Adapts a ResPath function to the form ModelAnimate asks for: the last two arguments are fixed at
// 0 and false, and only path and name of the result are passed on.
ModelAnimate::PathFunc LuckySheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// Only the first award of a list is shown in a cell. An empty list, or a conversion that yields
// nothing, gives a default AwardData.
CommonFunc::AwardData LuckyAward(const AwardList& awards) {
  if (awards.empty()) return {};
  const std::vector<CommonFunc::AwardData> cells = CommonFunc::ChangeDataListByParam({awards.front()});
  return cells.empty() ? CommonFunc::AwardData{} : cells.front();
}

}  // namespace

RichLuckyManRender::~RichLuckyManRender() = default;

// c is the cell being walked to, not the one being left: the step from 9 to 10 already faces down,
// 12 to 13 faces left, 20 to 21 up, and the wrap from 24 to 1 faces right.
int RichLuckyManRender::Direction(int c) {
  if (c <= 9) return kRight;
  if (c <= 12) return kDown;
  if (c <= 20) return kLeft;
  return kUp;
}

// The highest lap whose flag is 1 or 2 sets the bar; the values are not added up. Flags {2, 0, 1,
// 0} give Per[2], flags of all zeros give 0, and entries past the fourth are ignored.
float RichLuckyManRender::BarPercent(const std::vector<int32_t>& flags) {
  float percent = 0;
  for (size_t i = 0; i < flags.size() && i < 4; ++i)
    if (flags[i] == 1 || flags[i] == 2) percent = Per[i];
  return percent;
}

// The result points into the record's own cfg, so fetch it anew for each use instead of keeping it
// across redraws. Null means no record or no cfg.
const OtDiceBoard* RichLuckyManRender::Board() const {
  const OtDiceRecord* r = Record<OtDiceRecord>();
  return r && r->cfg ? &*r->cfg : nullptr;
}

int RichLuckyManRender::Cells() const {
  const OtDiceBoard* b = Board();
  return b ? static_cast<int>(b->awardItems.size()) : 0;
}

// 0 stands for the start square and is also the answer when there is no entry or no cell number in
// it.
int RichLuckyManRender::RecordCell() const {
  const OtDiceEntry* e = Entry<OtDiceEntry>();
  return e ? e->nCellNum.value_or(0) : 0;
}

// The spot is the middle of the placeholder raised by PosY: a 60 by 60 rect at (100, 50) gives
// (130, 80 + PosY). A ring cell lacking its placeholder falls back to the start square as well.
Vec2 RichLuckyManRender::FigureSpot(int cell) const {
  // A cell the ring does not hold stands on the start square.
  auto ph = cell >= 1 && cell <= Cells() ? ph_list.find("ph_cell_" + std::to_string(cell)) : ph_list.end();
  if (ph == ph_list.end()) ph = ph_list.find("ph_cell_0");
  if (ph == ph_list.end()) return Vec2(0, 0);
  const Rect r = ph->second;
  return Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2 + PosY);
}

// Three requests go through here: (1, 0) asks for a roll, (2, i) claims lap award i, and (3, 0)
// reports that the figure has settled.
void RichLuckyManRender::Send(int p1, int p2) {
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, p1, p2);
}

void RichLuckyManRender::SetDiceShown(bool on) {
  if (Node* layer = ot_page_parts::NodeOf(*this, "layout_dice")) layer->setVisible(on);
}

void RichLuckyManRender::InitView() {
  nDiceNum = 1;
  nStartTime = 0;
  bRequsetInfo = false;
  bJumpAction = false;
  cur_cell = 0;
  bCanRun = false;
  // The layout's still picture is hidden because DrawBoard puts an animated figure on the board.
  if (Node* role = ot_page_parts::NodeOf(*this, "img_role")) role->setVisible(false);
  DrawBoard();
}

// Called at init and on every flush. Cells are made while cells_ is empty, and listeners, figure
// and step timer while built_ is false; the rest is refreshed each time. If the record or its
// board is not there yet, it returns before built_ is set, so a later flush completes the page.
void RichLuckyManRender::DrawBoard() {
  Layout* root = GetView();
  const OtDiceRecord* r = Record<OtDiceRecord>();
  if (!r || !root) return;
  // The first consume entry names the die item. Its count in the bag is kept in nhasNum, which the
  // go button tests before it rolls.
  const int die = r->consume.empty() ? 0 : r->consume.front().id;
  nhasNum = die ? ItemNumInBag(die) : 0;
  const OtDiceBoard* board = Board();
  if (!board) {
    if (!logged_no_cfg_) DebugLog("[InitMoveStepView] No configuration!!!");
    logged_no_cfg_ = true;
    return;
  }
  const OtDiceEntry* e = Entry<OtDiceEntry>();
  // An entry without flags gives an empty list, which reads as state 0 for each lap below.
  const std::vector<int32_t> flags = e && e->tLuckFlag ? *e->tLuckFlag : std::vector<int32_t>{};

  if (cells_.empty()) {
    for (size_t i = 1; i <= board->awardItems.size(); ++i) {
      // A cell without a placeholder is hidden but still stored, so cells_[i - 1] stays cell i of
      // the ring.
      auto ph = ph_list.find("ph_cell_" + std::to_string(i));
      auto cell = std::make_unique<BaseCell>();
      cell->AddTo(root, kCellZ);
      // Scaled about its middle: the ring's 24 cells stand side by side without overlapping.
      if (Node* v = cell->GetView()) {
        v->setAnchorPoint(Vec2(0.5f, 0.5f));
        v->setScale(kCellScale);
      }
      if (ph != ph_list.end())
        cell->SetPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
      else
        cell->SetVisible(false);
      cell->SetData(ViewValue::Object(LuckyAward(board->awardItems[i - 1].awards)));
      cells_.push_back(std::move(cell));
    }
  }
  const Color3B text_color{COLOR3B.COLOR_FFDF3C.r, COLOR3B.COLOR_FFDF3C.g, COLOR3B.COLOR_FFDF3C.b};
  if (RichText* consume = ot_page_parts::Rich(*this, "rich_consume")) {
    if (!built_) {
      // Centred on the spot the layout gives its middle.
      const Vec2 a = consume->getAnchorPoint();
      consume->setAnchorPoint(Vec2(0.5f, a.y));
      consume->setPositionX(consume->getPositionX() + (0.5f - a.x) * consume->getContentSize().width);
    }
    RichTextUtil::ParseRichText(consume, LuckyText("OnceConsume"), kFontSize, text_color);
  }
  if (RichText* has = ot_page_parts::Rich(*this, "rich_hasnum"))
    RichTextUtil::ParseRichText(has, Language::Instance ? Language::Instance->Format("GoldFeastAct", "HasNum", nhasNum) : "",
                                kFontSize, text_color);

  for (size_t k = 1; k <= board->cyclesAwards.size(); ++k) {
    const int i = static_cast<int>(k);
    const std::string n = std::to_string(i);
    // State 1 shows the effect and makes a click claim the award; state 2 shows the received mark;
    // any other value shows neither.
    const int32_t state = k <= flags.size() ? flags[k - 1] : 0;
    auto* prize = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, ("img_prize_" + n).c_str()));
    if (prize) {
      // Guarded by built_ so that redraws do not stack further click listeners on the same
      // picture.
      if (!built_) {
        prize->setTouchEnabled(true);
        XUI::AddClickEventListener(prize, [this, i] { OpenCyclesAwardTips(i); }, true);
      }
      const AwardList& awards = board->cyclesAwards[k - 1].awards;
      if (!awards.empty()) {
        // An item without a config record uses its id as the icon number.
        const ItemConfigRecord* item = ItemData::Config(awards.front().id);
        prize->loadTexture(ResPath::GetItem(item ? item->icon : awards.front().id));
      }
      // The effect is created once per lap and then only shown or hidden by the state. It is a
      // child of the page root, not of the prize picture, so its spot is worked out from the
      // prize's position and half its size.
      if (!lap_effects_.count(i)) {
        const AnimRes res = ResPath::GetEffectUiAnimPath(kLapEffect);
        auto eff = AnimateSprite::create(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
        eff->setPosition(prize->getPosition().x + prize->getContentSize().width / 2,
                         prize->getPosition().y + prize->getContentSize().height / 2);
        lap_effects_[i] = root->addChild(std::move(eff), kEffectZ);
      }
    }
    if (Node* mark = ot_page_parts::NodeOf(*this, ("img_receive_" + n).c_str())) mark->setVisible(state == 2);
    if (auto it = lap_effects_.find(i); it != lap_effects_.end())
      if (Node* eff = it->second.get()) eff->setVisible(state == 1);
  }
  const float percent = BarPercent(flags);

  if (!built_) {
    XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_move_go1"), [this] { OnClickGotoBtn1(); }, true);
    XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_click_appea"), [this] { OnJumpAction(); }, true);
    if (auto* bar = dynamic_cast<LoadingBar*>(ot_page_parts::NodeOf(*this, "pro9_quanshu"))) {
      lap_bar_ = std::make_unique<ProgressBar>();
      lap_bar_->SetView(bar);
    }
    // The body id is the base figure plus the sex attribute, so the base body is used when no role
    // data is present.
    const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
    figure_ = std::make_unique<RoleDisplay>(root, LuckySheet(&ResPath::GetRoleAnimPath));
    figure_->SetRoleVo(kFigureBody + sex);
    figure_->SetScale(kFigureScale);
    figure_->Show("stand", kDown);
    if (Node* v = figure_->GetView()) v->setLocalZOrder(kFigureZ);
    const Vec2 at = FigureSpot(RecordCell());
    figure_->SetPosition(at.x, at.y);
    // The server placed the token there: nothing to report until it moves.
    arrived_cell_ = RecordCell();
    if (auto* layer = dynamic_cast<Widget*>(ot_page_parts::NodeOf(*this, "layout_dice"))) {
      // Above the whole page, taking every touch while shown.
      layer->setVisible(false);
      layer->setTouchEnabled(true);
      layer->setSwallowTouches(true);
      layer->setLocalZOrder(kDiceZ);
    }
    if (Node* tick = ot_page_parts::NodeOf(*this, "img_tick")) tick->setVisible(bJumpAction);
    std::weak_ptr<const char> life = Life();
    // The timer only polls: MoveStep does nothing until bCanRun is set, either by the end of the
    // face hold or by a finished step with cells still to go.
    step_timer_ = GlobalTimerQuest::AddRunQuest(
        [this, life] {
          if (!life.expired()) MoveStep();
        },
        kStepTick);
    built_ = true;
  }
  // Placed after the one-time part so that the bar already exists on the first draw.
  if (lap_bar_) lap_bar_->SetPercent(percent);
}

// The board is drawn first so that the dice count and lap states are current; StopRollDice then
// decides whether this redraw answers the roll.
void RichLuckyManRender::OnFlush() {
  if (!record()) return;
  DrawBoard();
  StopRollDice(false);
}

// With no die in the bag it offers ways to get one and stops. In jump mode the request goes out at
// once; otherwise the die starts cycling and StartRollDice sends the request later. The roll's
// starting state is remembered before either request, since the answer is recognised by comparing
// with it.
void RichLuckyManRender::OnClickGotoBtn1() {
  if (!Record<OtDiceRecord>()) return;
  if (nhasNum < 1) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(LuckyText("NoCount"));
    if (ViewManager::Instance) ViewManager::Instance->Open(kGetDiceView);
    if (!quick_buy_) quick_buy_ = std::make_unique<QuickBuyListView>();
    std::vector<QuickBuyListView::Offer> offers;
    if (ShopData::Instance)
      for (const ShopCfgRow& row : ShopData::Instance->GetShopCfg(kDiceShopClass))
        offers.push_back({row.item, row.price, row.buyOnceCount});
    quick_buy_->SetData(std::move(offers));
    quick_buy_->Open(GetView());
    return;
  }
  if (IsWalking()) return;
  if (bJumpAction) {
    // In jump mode no die layer covers the button, so this flag is what keeps a second press from
    // sending another roll.
    if (roll_pending_) return;
    roll_pending_ = true;
    RememberRollStart();
    Send(1, 0);
    WaitForRoll();
  } else if (!dice_timer_.pending() && !bRequsetInfo) {
    nStartTime = TimeService::DeviceWholeSeconds();
    RememberRollStart();
    roll_pending_ = true;
    SetDiceShown(true);
    if (Node* img = ot_page_parts::NodeOf(*this, "img_dice")) img->setVisible(true);
    std::weak_ptr<const char> life = Life();
    dice_timer_ = GlobalTimerQuest::AddRunQuest(
        [this, life] {
          if (!life.expired()) StartRollDice();
        },
        kDiceTick);
  }
  // The walk begins from the cell held before the answer; by the time the figure moves, the record
  // already names the target.
  cur_cell = RecordCell();
}

// Each tick shows the next face, 6 being followed by 1. These faces are for show only: the rolled
// one comes with the entry and is set in StopRollDice.
void RichLuckyManRender::StartRollDice() {
  nDiceNum = nDiceNum >= 6 ? 1 : nDiceNum + 1;
  // Whole seconds are compared, so a roll begun at second 100 is asked at 102, which is between
  // one and two seconds of cycling. bRequsetInfo lets the request go out only once while the timer
  // keeps ticking.
  if (!bRequsetInfo && TimeService::DeviceWholeSeconds() - nStartTime > 1) {
    bRequsetInfo = true;
    Send(1, 0);
    WaitForRoll();
  }
  if (auto* img = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_dice")))
    img->loadTexture(ResPath::GetFubenLeft("dice_white_" + std::to_string(nDiceNum)));
}

// Keeps the entry, cell and face from before the roll. Call it before Send, or an answer could be
// taken for the starting state and never recognised.
void RichLuckyManRender::RememberRollStart() {
  const OtDiceEntry* e = Entry<OtDiceEntry>();
  roll_entry_ = record() ? record()->act_data : KindValuePtr();
  roll_cell_ = RecordCell();
  roll_face_ = e ? e->nDiceNum.value_or(0) : 0;
}

// Used by both modes. When no answer comes, the timer, the flags and the layer are all put back,
// so the go button can start a new roll; the figure is not moved.
void RichLuckyManRender::WaitForRoll() {
  std::weak_ptr<const char> life = Life();
  wait_.Start(viewname + " dice roll", [this, life] {
    if (life.expired()) return;
    DebugLog("[RichLuckyManRender] ", viewname, ": the roll got no answer, the die stops");
    dice_timer_.Reset();
    bRequsetInfo = false;
    roll_pending_ = false;
    SetDiceShown(false);
  });
}

// With host_call true the roll is cut short and the figure settles at once. From a flush it either
// leaves the roll running, shows the rolled face and then starts the walk, jumps straight to the
// cell, or ends a roll that brought no face.
void RichLuckyManRender::StopRollDice(bool host_call) {
  const bool cycling = dice_timer_.pending();
  const OtDiceEntry* e = Entry<OtDiceEntry>();
  // Nothing answers a roll not asked yet, and only this tab's own new entry that differs from
  // the one the roll began on answers one asked: a redraw for another tab, the die's bag
  // rebuild of the same entry or a resend of the same state leaves the roll running.
  const int face_now = e ? e->nDiceNum.value_or(0) : 0;
  // For a roll begun on cell 5 with face 3, a new entry with cell 8 and face 3 is an answer, and
  // so is cell 5 with face 4; a new entry that still says cell 5 and face 3 is not.
  const bool answered = record() && !record()->act_data.SameAs(roll_entry_) &&
                        (RecordCell() != roll_cell_ || face_now != roll_face_);
  if (!host_call) {
    // The die is still cycling and the request has not been sent, so no redraw can be its answer.
    if (cycling && !bRequsetInfo) return;
    if ((bRequsetInfo || (bJumpAction && roll_pending_)) && !answered) return;
  }
  dice_timer_.Reset();
  const int face = e ? e->nDiceNum.value_or(0) : 0;
  // The normal answer: the die stops on the rolled face and stays for kFaceHold before the walk.
  // roll_pending_ stays set through hold and walk, and JumpStep clears it at the end.
  if (!host_call && !bJumpAction && face > 0 && bRequsetInfo) {
    nDiceNum = face;
    if (auto* img = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_dice"))) {
      img->stopAllActions();
      img->loadTexture(ResPath::GetFubenLeft("dice_white_" + std::to_string(face)));
      img->setVisible(true);
    }
    SetDiceShown(true);
    bRequsetInfo = false;
    wait_.Stop();
    std::weak_ptr<const char> life = Life();
    face_hold_ = GlobalTimerQuest::AddDelayTimer(
        [this, life] {
          if (life.expired()) return;
          if (Node* img = ot_page_parts::NodeOf(*this, "img_dice")) img->setVisible(false);
          SetDiceShown(false);
          // Only releases the walk; the next tick of the step timer starts it.
          bCanRun = true;
        },
        kFaceHold);
    return;
  }
  // In jump mode a redraw with no roll open also comes here. That is harmless to the protocol,
  // because JumpStep sends only when there is something to report.
  if (host_call || bJumpAction) {
    SetDiceShown(false);
    JumpStep();
    return;
  }
  if (bRequsetInfo && answered) {
    // Answered without a face: the roll is over, the figure stays.
    bRequsetInfo = false;
    roll_pending_ = false;
    wait_.Stop();
    SetDiceShown(false);
  }
}

// Walks one cell per call. bCanRun is dropped first so that the following ticks do not start a
// second step over the running one; OnStepEnd raises it again while cells remain.
void RichLuckyManRender::MoveStep() {
  if (!bCanRun || !figure_) return;
  bCanRun = false;
  walking_ = true;
  // The first step goes to the cell the figure already stands on, so a roll from 5 to 8 makes the
  // moves 5, 6, 7, 8.
  const Vec2 to = FigureSpot(cur_cell);
  Node* view = figure_->GetView();
  if (!view) return;
  view->stopAllActions();
  figure_->Show("run", Direction(cur_cell));
  if (ModelAnimate* body = figure_->GetBody()) body->SetFrameInterval(kRunFrame);
  std::weak_ptr<const char> life = Life();
  // The step's end is chained behind the move, so stopping the view's actions also drops the
  // callback and ends the walk.
  figure_->RunAction(Sequence::create(MakeActionList(MoveTo::create(kStepTime, to), CallFunc::create([this, life] {
    if (!life.expired()) OnStepEnd();
  }))));
}

// Advances one cell and wraps at the end of the ring: with 24 cells, going from 23 to 2 passes 24
// and 1. The target is read from the record at each step, so a newer entry redirects a walk in
// progress.
void RichLuckyManRender::OnStepEnd() {
  const int target = RecordCell();
  const int cells = Cells();
  // A target the ring does not hold is never walked to: the figure settles on its spot.
  if (cur_cell != target && target >= 1 && target <= cells) {
    cur_cell = cur_cell + 1 > cells ? 1 : cur_cell + 1;
    bCanRun = true;
    return;
  }
  JumpStep();
}

// Every way of finishing ends here: the last step, jump mode and the host's calls. It puts the
// figure on the record's cell, clears the whole roll state and reports (3, 0) if there was
// anything to settle.
void RichLuckyManRender::JumpStep() {
  const int cell = RecordCell();
  // Must be worked out before the flags are cleared below. A call with nothing under way and the
  // cell already reported gives false, so repeated redraws or host calls do not send the report
  // again.
  const bool something = roll_pending_ || bRequsetInfo || walking_ || bCanRun || face_hold_.pending() || cell != arrived_cell_;
  if (figure_) {
    if (Node* v = figure_->GetView()) v->stopAllActions();
    const Vec2 at = FigureSpot(cell);
    figure_->SetPosition(at.x, at.y);
    figure_->Show("stand", kDown);
  }
  cur_cell = cell;
  SetDiceShown(false);
  bCanRun = false;
  walking_ = false;
  bRequsetInfo = false;
  roll_pending_ = false;
  face_hold_.Reset();
  wait_.Stop();
  if (!something) return;
  // Noted before sending, so a redraw that follows the report finds the cell already settled.
  arrived_cell_ = cell;
  Send(3, 0);
}

// This and the next two give the host one behaviour for opening, changing and closing: whatever
// stage the roll is in, it settles at once on the record's cell. Without a record there is nothing
// to settle.
void RichLuckyManRender::OpenLickMan() {
  if (record()) StopRollDice(true);
}
void RichLuckyManRender::ChangeLickMan() {
  if (record()) StopRollDice(true);
}
void RichLuckyManRender::CloseLickMan() {
  if (record()) StopRollDice(true);
}

// A click on a lap prize claims it when its state is 1 and otherwise opens the tip of its first
// award. i counts from 1, and a lap without a flag counts as state 0. The claim changes nothing
// here; mark and effect follow the flags of a later record.
void RichLuckyManRender::OpenCyclesAwardTips(int i) {
  const OtDiceBoard* board = Board();
  const OtDiceEntry* e = Entry<OtDiceEntry>();
  if (!board || i < 1 || static_cast<size_t>(i) > board->cyclesAwards.size()) return;
  const size_t k = static_cast<size_t>(i);
  const int32_t state = e && e->tLuckFlag && k <= e->tLuckFlag->size() ? (*e->tLuckFlag)[k - 1] : 0;
  if (state == 1) {
    Send(2, i);
    return;
  }
  const AwardList& awards = board->cyclesAwards[k - 1].awards;
  if (!awards.empty() && ItemTipService::Instance)
    ItemTipService::Instance->OpenItem(
        ViewValue::Map({{"item_id", awards.front().id}, {"num", awards.front().count}, {"is_bind", awards.front().bind.value_or(0)}}),
        EquipTip::FROM_NORMAL);
}

// Only flips the mode and its tick; the go button and StopRollDice read the flag when they run.
void RichLuckyManRender::OnJumpAction() {
  bJumpAction = !bJumpAction;
  if (Node* tick = ot_page_parts::NodeOf(*this, "img_tick")) tick->setVisible(bJumpAction);
}

// Timers and the answer wait are stopped before the figure and cells are dropped, so none of them
// works on a page being taken down. Nothing is sent from here.
void RichLuckyManRender::ReleaseCallBack() {
  dice_timer_.Reset();
  step_timer_.Reset();
  face_hold_.Reset();
  wait_.Stop();
  if (figure_ && figure_->GetView()) figure_->GetView()->stopAllActions();
  figure_.reset();
  cells_.clear();
  lap_bar_.reset();
  quick_buy_.reset();
}
