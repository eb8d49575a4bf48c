// The dice boards: the roll, the face tick, the stop step, the walk and the arrival, and the two
// boards' cells, links and extras.
#include "game/common_new_activity/festival_dice_pages.h"

#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "platform/scene/actions.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kDiceTab = "CommonActivityTab";

std::string DiceText(const char* key) {
  return Language::Instance ? Language::Instance->Text(kDiceTab, key) : "";
}
Color3B DiceColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

Node* DiceFind(const XuiNodeList& list, const std::string& name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

// Adapts a ResPath function to the signature ModelAnimate calls: its last two arguments are fixed
// at 0 and false, and the result is cut down to a path and name pair.
ModelAnimate::PathFunc DiceSheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// What a cell shows of an award: the converter's record (a resource as its virtual item).
CommonFunc::AwardData DiceAward(const AwardEntry& a) {
  // The converter may return nothing for an award; a default AwardData then stands in, as front()
  // on an empty vector is undefined.
  const std::vector<CommonFunc::AwardData> cells = CommonFunc::ChangeDataListByParam({a});
  return cells.empty() ? CommonFunc::AwardData{} : cells.front();
}

// The face image of a roll; a face outside 1-6 names its own (missing) image.
std::string DiceFace(int face) { return ResPath::GetFubenLeft(Str("dice_white_", face)); }

}  // namespace

// ------------------------------------------------------------------------------ big rewards

BigRewardItemReander::BigRewardItemReander() { SetContentSize(Size(kWidth, kHeight)); }

// The cell is placed by its corner, hence half of the space left over, while the mark is anchored
// at its middle and goes at half the full size. The mark lies above the cell and stays hidden
// until OnFlush finds status 1.
void BigRewardItemReander::CreateChild() {
  BaseRender::CreateChild();
  Node* root = GetView();
  if (!root) return;
  cell_ = std::make_unique<BaseCell>();
  cell_->SetPosition((kWidth - BaseCell::kSize) / 2, (kHeight - BaseCell::kSize) / 2);
  cell_->AddTo(root, 1);
  auto mark = ImageView::create(ResPath::GetFCommonNewActivity("img_get"));
  mark->setName("img_get");
  mark->setAnchorPoint(Vec2(0.5f, 0.5f));
  mark->setPosition(kWidth / 2, kHeight / 2);
  mark->setScale(kMarkScale);
  mark->setVisible(false);
  mark_ = root->addChild(std::move(mark), 2);
}

void BigRewardItemReander::OnFlush() {
  const auto* big = data_.AsObject<DiceBigReward>();
  if (!big || !cell_) return;
  cell_->SetData(DiceAward(big->row.awards));
  if (Node* mark = mark_.get()) mark->setVisible(big->nStatus == 1);
}

// ------------------------------------------------------------------------------ the board

DiceBoardRender::DiceBoardRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

DiceBoardRender::~DiceBoardRender() { DeleteMe(); }

Node* DiceBoardRender::GetDieLayer() const { return DiceFind(node_t_list, "layout_dice"); }
Node* DiceBoardRender::GetDieImage() const { return DiceFind(node_t_list, "img_dice"); }
Node* DiceBoardRender::GetRollButton() const { return DiceFind(node_t_list, "btn_lottery"); }

// Middle of the cell's placeholder: one at (100, 40) sized 80 by 80 gives (140, 80). A cell
// without a placeholder falls back to cell 1, and to the origin if that is absent too. Cells count
// from 1, while the index 0 is used when there is no record.
Vec2 DiceBoardRender::CellSpot(int cell) const {
  auto ph = ph_list.find(Str("ph_cell_", cell));
  if (ph == ph_list.end()) ph = ph_list.find("ph_cell_1");
  if (ph == ph_list.end()) return Vec2(0, 0);
  const Rect r = ph->second;
  return Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

// Two values are sent from here: 1 asks for a roll, from the face tick, and 2 follows when
// JumpStep has settled the figure on its cell.
void DiceBoardRender::Send(int p1) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), p1);
}

// Puts the roll's state back to rest but leaves the timers alone; ReleaseCallBack resets those.
void DiceBoardRender::InitData() {
  nDiceNum = 1;
  nStartTime = 0;
  bRequsetInfo = false;
  cur_cell = 0;
  bCanRun = false;
  walking_ = false;
}

// Builds the page in layers: links, extras and the figure at order 5, the cells at 10 and the die
// layer on top. Without a record the figure is placed with index 0 and no cells are made.
void DiceBoardRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  const DicePageRecord* r = GetRecord();

  // The help link beside the rolls left.
  auto help = RichTextUtil::CreateLinkText(DiceText("HappyAchieveLink"), kLinkFontSize, DiceColor(COLOR3B.COLOR_36FF00),
                                           [this] {
                                             if (DescTipService::Instance)
                                               DescTipService::Instance->SetContent(DiceText(DescKey()), DiceText(TitleKey()));
                                           });
  help->setName("link_help");
  if (Node* left = DiceFind(node_t_list, "rich_left_times")) {
    const Vec2 at = left->getPosition();
    help->setPosition(at.x + left->getContentSize().width + 10, at.y);
  }
  root->addChild(std::move(help), 5);
  BuildExtra();

  // The figure, of the role's sex.
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  // The body id is kFigureBody plus the sex attribute, so the bodies must have consecutive ids.
  // Without role data the sex counts as 0.
  figure_ = std::make_unique<RoleDisplay>(root, DiceSheet(&ResPath::GetRoleAnimPath));
  figure_->SetRoleVo(kFigureBody + sex);
  figure_->SetScale(kFigureScale);
  figure_->Show("stand", kDown);
  // Below the cells, whose counts stay readable where the figure stands.
  if (Node* v = figure_->GetView()) v->setLocalZOrder(5);
  PlaceFigure(r ? r->nCellIndex : 0);

  // The cells, once: a board first built from no rows stays empty.
  if (r) {
    // Reward i counts from 0 and its placeholder from 1, so reward 0 stands on ph_cell_1. A reward
    // whose placeholder is absent gets no cell.
    for (size_t i = 0; i < r->tRewardList.size(); ++i) {
      auto ph = ph_list.find(Str("ph_cell_", i + 1));
      if (ph == ph_list.end()) continue;
      auto cell = std::make_unique<BaseCell>();
      // Scaled about its middle, so the cell's anchor is its middle and it stands on the
      // placeholder's centre (a corner position would put it half a cell left of and below it).
      const Rect rect = ph->second;
      cell->AddTo(root, 10);
      if (Node* v = cell->GetView()) {
        v->setAnchorPoint(Vec2(0.5f, 0.5f));
        v->setScale(kCellScale);
      }
      cell->SetPosition(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
      // The subclass dresses the cell here, once it has been attached, scaled and placed.
      BuildCell(*cell, i, r->tRewardList[i]);
      cells_.push_back(std::move(cell));
    }
  }

  XUI::AddClickEventListener(GetRollButton(), [this] { OnClickLotteryBtn(); }, true);
  if (auto* layer = dynamic_cast<Widget*>(GetDieLayer())) {
    // Above the whole page, taking every touch while shown.
    layer->setVisible(false);
    layer->setTouchEnabled(true);
    layer->setSwallowTouches(true);
    layer->setLocalZOrder(kTopZ);
  }
  // Polls for the whole life of the page and does nothing until bCanRun is set. The face hold sets
  // it for the first step and OnStepEnd for each later one.
  run_quest_ = GlobalTimerQuest::AddRunQuest([this] { OnDoMoveStep(); }, kWalkTick);
}

// StopRollDice comes first because this flush may carry the answer to a running roll. It handles a
// null record itself, so it can run before the check below.
void DiceBoardRender::OnFlush() {
  StopRollDice();
  const DicePageRecord* r = GetRecord();
  if (!r) return;
  if (auto* left = dynamic_cast<RichText*>(DiceFind(node_t_list, "rich_left_times")))
    RichTextUtil::ParseRichText(left, Language::Instance ? Language::Instance->Format(kDiceTab, "HappyLeftNum", r->nLeftTimes) : "",
                                kLeftFontSize);
  DrawExtra(*r);
  XUI::SetButtonEffect(GetRollButton(), r->nLeftTimes > 0, kRollEffect);
}

// The timers, the wait and the figure's move action hold callbacks that capture this page, so they
// are stopped before the figure and the cells go. Actions are stopped while the figure's view
// still exists.
void DiceBoardRender::ReleaseCallBack() {
  time_quest_.Reset();
  run_quest_.Reset();
  face_hold_.Reset();
  wait_.Stop();
  if (figure_ && figure_->GetView()) figure_->GetView()->stopAllActions();
  figure_.reset();
  cells_.clear();
}

void DiceBoardRender::SetDieLayerShown(bool on) {
  if (Node* layer = GetDieLayer()) layer->setVisible(on);
}

void DiceBoardRender::ShowFace(int face) {
  if (auto* img = dynamic_cast<ImageView*>(GetDieImage())) img->loadTexture(DiceFace(face));
}

void DiceBoardRender::PlaceFigure(int cell) {
  if (!figure_) return;
  const Vec2 at = CellSpot(cell);
  figure_->SetPosition(at.x, at.y + PosY());
}

bool DiceBoardRender::RollPending() const { return bRequsetInfo || IsCycling() || IsWalking(); }

// Starts the die; the request itself goes out later, from StartRollDice. A tap while the die
// already cycles starts no second timer and leaves nStartTime as it was.
void DiceBoardRender::OnClickLotteryBtn() {
  const DicePageRecord* r = GetRecord();
  if (!r || r->nLeftTimes <= 0) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingLabel(DiceText(NoRollsKey()));
    return;
  }
  if (!time_quest_.pending()) {
    nStartTime = TimeService::DeviceWholeSeconds();
    // Remembers which record the roll started from. StopRollDice compares against it, so a flush
    // that brings the same record again does not end the roll.
    roll_entry_ = r->entry;
    SetDieLayerShown(true);
    if (Node* img = GetDieImage()) img->setVisible(true);
    time_quest_ = GlobalTimerQuest::AddRunQuest([this] { StartRollDice(); }, kFaceTick);
  }
  // The walk starts from the cell held before the answer arrives; by then the record already names
  // the destination.
  cur_cell = r->nCellIndex;
}

void DiceBoardRender::StartRollDice() {
  // Runs the faces in a circle: 3 becomes 4, and 6 becomes 1 because 6 + 1 reaches 7.
  nDiceNum = nDiceNum + 1 >= 7 ? 1 : nDiceNum + 1;
  // The clock counts whole seconds, so the difference is 0 or at least 1: started at 100, the
  // request goes out at the first tick that reads 101. bRequsetInfo keeps it to one request per
  // roll.
  if (!bRequsetInfo && static_cast<double>(TimeService::DeviceWholeSeconds() - nStartTime) > 0.5) {
    bRequsetInfo = true;
    Send(1);
    // If no answer comes, the wait stops the tick and hides the die layer; left shown, that layer
    // would go on swallowing every touch on the page.
    wait_.Start(Str(GetName(), " roll"), [this] {
      DebugLog("[", GetName(), "] dice roll without an answer: the die stops");
      time_quest_.Reset();
      bRequsetInfo = false;
      SetDieLayerShown(false);
    });
  }
  ShowFace(nDiceNum);
}

// Decides what a flush means for the roll. With the record the roll began from, or with none, the
// die keeps cycling. A new record ends the cycling in one of three ways: a rolled face leads to
// the walk, a change before the request moves the figure straight to its cell, and an answer
// without a roll just closes the die.
void DiceBoardRender::StopRollDice() {
  const DicePageRecord* r = GetRecord();
  const bool cycling = time_quest_.pending();
  // Only the page's own record answers a roll: a store of another page leaves it running.
  if ((cycling || bRequsetInfo) && (!r || r->entry == roll_entry_)) return;
  // With neither a cycling die nor an open request there is nothing to stop. A walk under way is
  // not restarted: each step reads the destination from the current record.
  if (!cycling && !bRequsetInfo) {
    if (r && r->nDiceNum > 0 && IsWalking())
      DebugLog("[", GetName(), "] a roll answer while the figure walks: the walk goes on to cell ", r->nCellIndex);
    return;
  }
  time_quest_.Reset();
  if (r && r->nDiceNum > 0 && bRequsetInfo) {
    ShowFace(r->nDiceNum);
    if (Node* img = GetDieImage()) img->stopAllActions();
    bRequsetInfo = false;
    wait_.Stop();
    // Keeps the rolled face in view for kFaceHold before the walk. The callback does not move the
    // figure itself; it sets bCanRun, which the next walk tick picks up.
    face_hold_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          if (Node* img = GetDieImage()) img->setVisible(false);
          bCanRun = true;
        },
        kFaceHold);
  } else if (!bRequsetInfo) {
    // The page's record changed before the request went out.
    SetDieLayerShown(false);
    // No request went out, so there is no face to show and no walk to play.
    JumpStep();
  } else {
    // Answered without a roll.
    bCanRun = false;
    bRequsetInfo = false;
    wait_.Stop();
    SetDieLayerShown(false);
  }
}

// Makes one step of the walk. bCanRun is cleared at once so that later ticks do not start a second
// step while this one moves; OnStepEnd sets it again.
void DiceBoardRender::OnDoMoveStep() {
  if (!bCanRun || !figure_) return;
  bCanRun = false;
  const DicePageRecord* r = GetRecord();
  const int cells = r ? static_cast<int>(r->tRewardList.size()) : 0;
  // A cell the ring does not hold is never reached: the figure goes there at once.
  if (!r || r->nCellIndex < 1 || r->nCellIndex > cells) {
    JumpStep();
    return;
  }
  walking_ = true;
  // The first step aims at the cell the figure already stands on, because cur_cell moves on in
  // OnStepEnd. From cell 3 to cell 5 the steps aim at 3, 4 and 5.
  const Vec2 to = CellSpot(cur_cell);
  Node* view = figure_->GetView();
  if (!view) return;
  view->stopAllActions();
  figure_->Show("run", Direction(cur_cell));
  if (ModelAnimate* body = figure_->GetBody()) body->SetFrameInterval(kRunFrame);
  figure_->RunAction(Sequence::create(
      MakeActionList(MoveTo::create(kStepTime, Vec2(to.x, to.y + PosY())), CallFunc::create([this] { OnStepEnd(); }))));
}

// Runs when a move ends. Short of the destination it advances cur_cell and lets the next tick walk
// on, going round after the last cell: on a ring of 20, from 19 to 2, the cells are 19, 20, 1 and
// 2. On the destination, or without a record or cells, JumpStep finishes the walk.
void DiceBoardRender::OnStepEnd() {
  const DicePageRecord* r = GetRecord();
  const int cells = r ? static_cast<int>(r->tRewardList.size()) : 0;
  if (r && cur_cell != r->nCellIndex && cells > 0) {
    bCanRun = true;
    cur_cell = cur_cell + 1 > cells ? 1 : cur_cell + 1;
    return;
  }
  JumpStep();
}

// Ends a roll at any stage by placing the figure on the record's cell. It does not stop the face
// tick, so StopRollDice and OnFlushRoleDice reset time_quest_ before they call it. The flags and
// the wait are cleared before the request goes out, so a flush that follows finds no roll to
// answer.
void DiceBoardRender::JumpStep() {
  const DicePageRecord* r = GetRecord();
  const int cell = r ? r->nCellIndex : 0;
  if (figure_ && figure_->GetView()) figure_->GetView()->stopAllActions();
  PlaceFigure(cell);
  cur_cell = cell;
  SetDieLayerShown(false);
  bCanRun = false;
  bRequsetInfo = false;
  walking_ = false;
  face_hold_.Reset();
  wait_.Stop();
  if (figure_) figure_->Show("stand", kDown);
  Send(2);
}

void DiceBoardRender::OnFlushRoleDice() {
  if (!IsUiCreated()) return;
  // Read before the timer is reset, so that a die still cycling counts as pending.
  const bool pending = RollPending();
  time_quest_.Reset();
  if (pending) {
    JumpStep();
    return;
  }
  // Nothing pending: the figure stands on its cell, and nothing is asked.
  const DicePageRecord* r = GetRecord();
  if (figure_ && figure_->GetView()) figure_->GetView()->stopAllActions();
  PlaceFigure(r ? r->nCellIndex : 0);
  if (figure_) figure_->Show("stand", kDown);
}

// ------------------------------------------------------------------------ the dragon treasure

int DragonTreasureRender::Direction(int c) const {
  // c is the cell being walked to, so this is the heading on the way into it, and the ranges
  // follow the bends of this board's path. A changed cell layout needs new ranges here.
  if ((c >= 0 && c <= 6) || c == 26) return kRight;
  if ((c >= 7 && c <= 11) || (c >= 22 && c <= 25) || c > 27) return kDown;
  if (c == 12 || (c >= 17 && c <= 21)) return kLeft;
  return kUp;  // 13 to 16, 27
}

void DragonTreasureRender::BuildCell(BaseCell& cell, size_t i, const DiceCell& row) {
  Node* root = GetView();
  // An award id of 0 marks a box cell: it has no background, gets the closed box as its icon and
  // stands on its own floor image. The icon is loaded after SetData, so the box is the last
  // picture set.
  const bool box = row.award.id == 0;
  cell.SetData(DiceAward(row.award));
  cell.SetCellBg(box ? "" : ResPath::GetFCommon("item_003"));
  if (box && cell.icon()) cell.icon()->loadTexture(ResPath::GetFCommonNewActivity("img_close_box"));
  if (!root) return;
  auto ph = ph_list.find(Str("ph_cell_", i + 1));
  if (ph == ph_list.end()) return;
  auto floor = ImageView::create(ResPath::GetFCommonNewActivity(box ? "img_floor_3" : "img_floor_2"));
  floor->setAnchorPoint(Vec2(0.5f, 0.5f));
  floor->setPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
  // Order 9 puts the floor just under the cells at 10 and above the figure at 5.
  root->addChild(std::move(floor), 9);
}

void DragonTreasureRender::BuildExtra() {
  Node* root = GetView();
  if (!root) return;
  consume_ = std::make_unique<NumberBar>();
  consume_->SetRootPath(ResPath::GetFUINumberRoot() + "cloud_");
  consume_->SetGravity(1);
  consume_->SetSpace(-5);
  // The page's root takes ownership of the bar's node here, while consume_ stays behind to change
  // the number and the scale in DrawExtra.
  if (std::unique_ptr<Node> view = consume_->TakeView()) {
    if (Node* tips = DiceFind(node_t_list, "img_consume_tips")) {
      const Vec2 at = tips->getPosition();
      view->setPosition(at.x + tips->getContentSize().width + 30, at.y + tips->getContentSize().height / 2);
    }
    root->addChild(std::move(view), 5);
  }
  if (auto ph = ph_list.find("ph_big_reward_list"); ph != ph_list.end()) {
    const Rect r = ph->second;
    big_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                 [] { return std::make_unique<BigRewardItemReander>(); });
    big_list_->SetItemsInterval(kBigGap);
    big_list_->AddTo(root, 5);
  }
}

void DragonTreasureRender::DrawExtra(const DicePageRecord& r) {
  if (consume_) {
    // The price is updated on every flush, even while a roll's result is pending; the reward list
    // and the cells below wait until nDiceNum is 0.
    consume_->SetNumber(r.nConsumeOnce);
    if (Node* v = consume_->GetView()) v->setScale(kConsumeScale);
  }
  // While a reward is pending the board stays as it was.
  if (r.nDiceNum != 0) return;
  if (big_list_) {
    std::vector<ViewValue> rows;
    for (const DiceBigReward& b : r.tBigRewardList) rows.push_back(ViewValue::Object(b));
    big_list_->SetDataList(std::move(rows));
  }
  for (size_t k = 0; k < cells_.size() && k < r.tRewardList.size(); ++k) {
    // Cells up to and including the figure's are greyed: with nCellIndex 3, k of 0, 1 and 2 count
    // as passed and 3 does not. At index 0 none is. A passed box also switches to the open
    // picture, and back to the closed one when the index drops again.
    const bool passed = static_cast<int>(k) + 1 <= r.nCellIndex;
    cells_[k]->MakeGray(passed);
    if (r.tRewardList[k].award.id == 0 && cells_[k]->icon())
      cells_[k]->icon()->loadTexture(ResPath::GetFCommonNewActivity(passed ? "img_open_box" : "img_close_box"));
  }
}

// Drops this board's own widgets, then the base release stops the timers and frees the figure and
// cells; without that call their callbacks would outlive the page's content.
void DragonTreasureRender::ReleaseCallBack() {
  big_list_.reset();
  consume_.reset();
  DiceBoardRender::ReleaseCallBack();
}

// ------------------------------------------------------------------------ the happy chessboard

int HappyChessboardRender::Direction(int c) const {
  // Also the heading into cell c, with ranges for this board's path: right to 4, up at 5, left to
  // 9, down to 13, right to 18, then up.
  if ((c >= 0 && c <= 4) || (c >= 14 && c <= 18)) return kRight;
  if (c >= 10 && c <= 13) return kDown;
  if (c >= 6 && c <= 9) return kLeft;
  return kUp;  // 5, 19 and above
}

void HappyChessboardRender::BuildCell(BaseCell& cell, size_t i, const DiceCell& row) {
  cell.SetData(DiceAward(row.award));
  // Every fifth cell is a monster: i = 4 is cell 5 and matches, i = 3 is cell 4 and does not. Its
  // award is still set as data, but the monster picture takes the icon's place.
  const bool monster = (i + 1) % 5 == 0;
  cell.SetCellBg(ResPath::GetFCommon(monster ? "item_bg11" : "item_003"));
  if (monster && cell.icon()) cell.icon()->loadTexture(ResPath::GetFCommonNewActivity("img_chess_monster"));
}

void HappyChessboardRender::BuildExtra() {
  Node* root = GetView();
  if (!root) return;
  Node* label = DiceFind(node_t_list, "lbl_goto_get");
  if (auto* text = dynamic_cast<Label*>(label)) text->setString(DiceText("HappyGoToGet"));
  // The link opens the same host window at another tab. It sits 6 to the right of the label's
  // text, so the text is set first and the width measured afterwards.
  auto link = RichTextUtil::CreateLinkText(DiceText("HappyGoTo"), kLinkFontSize, DiceColor(COLOR3B.COLOR_1CF21C), [this] {
    if (ViewManager::Instance) ViewManager::Instance->Open(GetName(), kGoToTab);
  });
  link->setName("link_goto");
  if (label) link->setPosition(label->getPosition().x + label->getContentSize().width + 6, label->getPosition().y);
  root->addChild(std::move(link), 5);
}
