/*
 * Builds four festival pages out of layout nodes and keeps them in step with their records.
 * InitView makes the lists and press handlers once; a flush then hands each list its data, and the
 * aim rows redraw themselves from their own aim and index. That index is more than a row number:
 * it picks the aim's texts, picture and jump, so aim order must match the order of the text
 * tables. An aim counts as met once its count reaches its target, and the same test decides what a
 * row shows and whether a press on it acts. ReleaseCallBack drops the lists, so the flushes test
 * them before use.
 */
#include "game/common_new_activity/festival_task_pages.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/activity/activity_data.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/common/title_display.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_host_views.h"
#include "game/map/map_ctrl.h"
#include "game/map/map_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

using FtkType = CommonNewActivityData::CommonTabType;
// The transformation festival, whose aims lead to its own jumps and close the host.
constexpr int kFtkTransformView = 18;
// The Teachers' Day festival, whose kill aim starts the map's quick transmission (row 1 of its
// second list).
constexpr int kFtkTeacherView = 23;
constexpr int kFtkTransmitRow = 1, kFtkTransmitList = 2;
// The Children's Day festival's tab where its monsters are hunted.
constexpr int kFtkChildDayHuntTab = 6;
// The liveness reward's flag: the server's 1 once claimed, the record's 2 while claimable.
constexpr int kFtkLivenessClaimed = 1, kFtkLivenessClaimable = 2;

template <class... A>
std::string FtkText(std::string_view key, const A&... args) {
  if (!Language::Instance) return "";
  // Chosen at compile time: without arguments the text is taken through Text and skips Format, so
  // only callers that pass values depend on the placeholders in a text.
  if constexpr (sizeof...(A) == 0) return Language::Instance->Text("CommonActivityTab", key);
  else return Language::Instance->Format("CommonActivityTab", key, args...);
}
// The text of `key` at aim position `position` (from 1), "" without one.
std::string FtkTextAt(std::string_view key, int position) {
  return Language::Instance ? Language::Instance->TextAt({"CommonActivityTab", key, position}) : "";
}

// Passes a request on under the host view's name, or drops it quietly while there is no
// controller. Both claims in these pages send 0, 0, so the view and the page type alone tell them
// apart.
void FtkSend(std::string_view view, int type, int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view, type, p1, p2);
}

// A node that is absent or is no rich text is skipped, so one page class can serve layouts that
// leave some lines out.
void FtkRich(const XuiNodeList& nodes, const char* name, const std::string& text, float size, bool centred = false) {
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size);
  if (centred) XUI::RichTextSetCenter(rich);
}

// Moves each line of a rich text to its right edge.
void FtkRightAlign(RichText* rich) {
  // The children get their places only when the text is laid out; the width and positions read
  // below would be out of date without this call.
  rich->formatText();
  const float width = rich->getContentSize().width;
  // Pieces of one line share the same y, so y serves as the key. The first value kept per line is
  // its right edge, reckoned as position plus scaled width, which holds for pieces anchored at
  // their left.
  std::map<float, std::pair<float, std::vector<Node*>>> lines;
  for (const auto& c : rich->getChildren()) {
    auto& line = lines[c->getPositionY()];
    line.first = std::max(line.first, c->getPositionX() + c->getContentSize().width * c->getScaleX());
    line.second.push_back(c.get());
  }
  // Every piece of a line moves by the same amount, which keeps their spacing: in a box 200 wide,
  // a line ending at 120 moves by 80. The floor of 0 keeps a line wider than the box where it is.
  for (auto& [y, line] : lines)
    for (Node* n : line.second) n->setPositionX(n->getPositionX() + std::max(0.0f, width - line.first));
}

// The result points into the map itself, so it must not be kept past the map's life; null tells
// the caller to leave that part of the page out.
const Rect* FtkPh(const XuiPhList& ph, const char* name) {
  auto it = ph.find(name);
  return it == ph.end() ? nullptr : &it->second;
}

// The aim count line: "(colour, count, target)" of the text of the aim's position.
std::string FtkCount(std::string_view key, int position, const FestivalAim& aim) {
  // The template takes its values in a fixed order: colour, count, target. A count of 3 for a
  // target of 5 is coloured as unmet, 5 for 5 as met, and a target of 0 is met from the start.
  const std::string tmpl = FtkTextAt(key, position);
  const bool met = aim.questVal <= aim.itemCount;
  return FormatText(tmpl, ReachColour(met, reach_pairs::kBright), aim.itemCount, aim.questVal);
}

// Order is kept, because a row finds its texts and its jump by its place in the list.
std::vector<ViewValue> FtkAims(const std::vector<FestivalAim>& aims) {
  std::vector<ViewValue> out;
  out.reserve(aims.size());
  for (const FestivalAim& a : aims) out.push_back(ViewValue::Object(a));
  return out;
}

// `row` names the layout record of one list entry in the pages' table, not a position in the list;
// `factory` makes the render object for an entry.
std::unique_ptr<ListView> FtkAimList(Node* root, const XuiPhList& ph, int row, ListView::RenderFactory factory) {
  return MakeRowList(root, ph, "ph_aim_list", festival_task_ui::kTable, row, std::move(factory));
}

}  // namespace

std::string LivenessAimName(const std::string& text, int64_t target) {
  // Only a real placeholder is filled: a name that merely holds the letter "d" stays as written.
  return text.find("%d") != std::string::npos ? FormatText(text, target) : text;
}

// True means the jump text was handed to ActivityData, not that the player has arrived anywhere.
// The transformation rows use the result to decide whether to close their host.
bool RunFestivalJump(const char* key, int position) {
  const std::string jump = position > 0 ? FtkTextAt(key, position) : FtkText(key);
  if (jump.empty() || !ActivityData::Instance) return false;
  ActivityData::Instance->JoinJump(jump);
  return true;
}

// ------------------------------------------------------------------ liveness

void LivenessAwardRender::InitView() {
  // A layout without this placeholder leaves rewards_ null, and the flush then draws the page
  // without its strip.
  if (const Rect* r = FtkPh(ph_list, "ph_reward_list"))
    rewards_ = MakeRewardStrip(GetView(), *r, [] { return std::make_unique<OperateActTwoCell>(); },
                               {.gap = 5, .centred = true, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
  aims_ = FtkAimList(GetView(), ph_list, festival_task_ui::kLivenessAim,
                     [] { return std::make_unique<CommonAmisSelectRender>(); });
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_get_reward"), [this] { OnClickGet(); }, true);
}

void LivenessAwardRender::OnFlush() {
  const LivenessPageRecord* r = GetRecord();
  if (!r) return;
  if (rewards_) rewards_->SetDataList(RewardValuesAsIs(r->tRewardList));
  if (aims_) aims_->SetDataList(FtkAims(r->tCurrentAmisList));
  // Flag 2 enables the button and lights it, flag 1 shows the received mark, and another value
  // such as 0 leaves the button disabled with no mark.
  const bool claimable = r->nFlag == kFtkLivenessClaimable;
  Node* btn = KitNode(node_t_list, "btn_get_reward");
  XUI::SetButtonEnabled(btn, claimable);
  XUI::SetButtonEffect(btn, claimable);
  if (Node* mark = KitNode(node_t_list, "img_receive")) mark->setVisible(r->nFlag == kFtkLivenessClaimed);
}

void LivenessAwardRender::OnClickGet() {
  const LivenessPageRecord* r = GetRecord();
  // The flag is read again from the current record at the press, so once the record says 1 a late
  // press sends nothing.
  if (r && r->nFlag == kFtkLivenessClaimable) FtkSend(GetName(), FtkType::Liveness, 0, 0);
}

void LivenessAwardRender::ReleaseCallBack() {
  aims_.reset();
  rewards_.reset();
}

void CommonAmisSelectRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_go_to"), [this] { OnClickGo(); }, true);
}

// Draws one liveness aim. The row's index picks both the name text and the picture: index 2 loads
// "liveness_002". Without aim data the row keeps what it showed before.
void CommonAmisSelectRender::OnFlush() {
  const auto* aim = data_.AsObject<FestivalAim>();
  if (!aim) return;
  const int position = GetIndex();
  const bool met = aim->questVal <= aim->itemCount;
  const std::string count =
      Language::Instance ? Language::Instance->Format("SevenChallenge", "Consume", ReachColour(met, reach_pairs::kBright),
                                                      aim->itemCount, aim->questVal)
                         : "";
  FtkRich(node_t_list, "rich_aim_count", count, 18, true);
  FtkRich(node_t_list, "rich_aim_name", LivenessAimName(FtkTextAt("ActivityAmis", position), aim->questVal), 20);
  if (auto* img = KitWidget<ImageView>(node_t_list, "img_aim"))
    img->loadTexture(ResPath::GetOperateTwo("liveness_00" + std::to_string(position)));
  // The finished mark and the go-to button are exact opposites, so one of the two stands for the
  // aim's state.
  if (Node* done = KitNode(node_t_list, "img_complete")) done->setVisible(met);
  if (Node* go = KitNode(node_t_list, "btn_go_to")) go->setVisible(!met);
}

void CommonAmisSelectRender::OnClickGo() {
  const auto* aim = data_.AsObject<FestivalAim>();
  // The press makes the met test itself and does not rely on the button having been hidden by the
  // last redraw.
  if (!aim || aim->questVal <= aim->itemCount) return;
  RunFestivalJump("Deliverys", GetIndex());
}

// ------------------------------------------------------------------ aim rows with a link

FestivalAimRow::~FestivalAimRow() = default;

// Builds both ends of a row once, the finished text and the go-to link over it; OnFlush afterwards
// only switches which one is visible. A layout without the status node still gets its link, at its
// default place.
void FestivalAimRow::CreateChild() {
  BaseRender::CreateChild();
  auto* status = KitWidget<RichText>(node_t_list, "rich_status");
  if (status) {
    RichTextUtil::ParseRichText(status, FtkText("HappyFinish"), 18);
    FtkRightAlign(status);
  }
  if (Node* root = GetView()) {
    auto link = RichTextUtil::CreateLinkText("{u;" + FtkText("HappyGoTo") + "}", 18, Color3B{0x36, 0xEE, 0x18},
                                             [this] { OnClickLink(); });
    if (status) {
      // Right-aligned over the status text, where the finished mark stands once the aim is met.
      const Rect box = status->getBoundingBox();
      // The link's width is taken off the box's right edge: a box at 100 with width 120 and a link
      // 50 wide give x = 170, so both texts end at 220.
      link->setPosition(box.origin.x + box.size.width - link->getContentSize().width, box.origin.y);
    }
    // The view owns the link from here on; link_ is a plain pointer that is good only while the
    // link stays in the view.
    link_ = root->addChild(std::move(link), 10);
  }
}

void FestivalAimRow::OnFlush() {
  const FestivalAim* aim = Aim();
  if (!aim) return;
  // CountKey is the subclass's choice of text list, so this flush serves both kinds of row without
  // knowing which one it draws.
  FtkRich(node_t_list, "rich_aims_count", FtkCount(CountKey(), GetIndex(), *aim), 18);
  const bool met = aim->questVal <= aim->itemCount;
  if (link_) link_->setVisible(!met);
  if (Node* status = KitNode(node_t_list, "rich_status")) status->setVisible(met);
}

DailyTaskItemRender::~DailyTaskItemRender() = default;

void DailyTaskItemRender::CreateChild() {
  FestivalAimRow::CreateChild();
  if (const Rect* r = FtkPh(ph_list, "ph_reward_list"))
    rewards_ = MakeRewardStrip(GetView(), *r, [] { return std::make_unique<CommonCell>(); },
                               {.gap = 5, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
}

void DailyTaskItemRender::OnFlush() {
  // The base draws the count and the link or mark; this class only adds the aim's own rewards, and
  // both parts leave the row alone when it holds no aim.
  FestivalAimRow::OnFlush();
  if (const FestivalAim* aim = Aim(); aim && rewards_) rewards_->SetDataList(RewardValuesAsIs(aim->tRewardList));
}

// Only the transformation festival's aims lead anywhere: its jump of the aim's position, then
// the host closes (a missing jump leaves it open).
void DailyTaskItemRender::OnClickLink() {
  const FestivalAim* aim = Aim();
  if (!aim || aim->questVal <= aim->itemCount || FestivalViewNumber(aim->viewName) != kFtkTransformView) return;
  if (RunFestivalJump("HuaShenDeliverys", GetIndex()) && ViewManager::Instance) ViewManager::Instance->Close(aim->viewName);
}

const char* AimItemRender::CountKey() const {
  const FestivalAim* aim = Aim();
  // The fallback key without an aim only keeps the result non-null, since the flush returns before
  // asking for a key in that case.
  return aim && FestivalViewNumber(aim->viewName) == kFtkTransformView ? "HuaShenTask" : "HappyConsume";
}

void AimItemRender::OnClickLink() {
  const FestivalAim* aim = Aim();
  if (!aim || aim->questVal <= aim->itemCount) return;
  // The branch order matters: the transformation host takes every position, the Teachers' Day host
  // takes position 1 next, and the plain position 1 branch gets what is left.
  const int view = FestivalViewNumber(aim->viewName), position = GetIndex();
  // The aims' ways in, by host view and aim position.
  if (view == kFtkTransformView) {
    if (RunFestivalJump("HuaShenDeliverys", position) && ViewManager::Instance) ViewManager::Instance->Close(aim->viewName);
  } else if (position == 1 && view == kFtkTeacherView) {
    // The map view has to exist already, as it is used here and not opened; without it the press
    // does nothing.
    if (MapCtrl::Instance && MapCtrl::Instance->GetMapView())
      MapCtrl::Instance->GetMapView()->OnClickTransmitBtn(kFtkTransmitRow, kFtkTransmitList);
  } else if (position == 1) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CommonNewActivityView15, kFtkChildDayHuntTab);
  } else {
    RunFestivalJump("HappyDeliverys", position);
  }
}

// ------------------------------------------------------------------ daily task

void DailyTaskRender::InitView() {
  aims_ = FtkAimList(GetView(), ph_list, festival_task_ui::kDailyTaskAim,
                     [] { return std::make_unique<DailyTaskItemRender>(); });
  // The tips do not depend on the record, so they are set once here and left out of the flush.
  FtkRich(node_t_list, "rich_task_tips", FtkText("DailyTaskTips"), 18, true);
}

void DailyTaskRender::OnFlush() {
  const DailyTaskPageRecord* r = GetRecord();
  if (r && aims_) aims_->SetDataList(FtkAims(r->tAimList));
}

void DailyTaskRender::ReleaseCallBack() { aims_.reset(); }

// ------------------------------------------------------------------ happy achievement

HappyAchievementRender::~HappyAchievementRender() { DeleteMe(); }

void HappyAchievementRender::InitView() {
  aims_ = FtkAimList(GetView(), ph_list, festival_task_ui::kHappyAchievementAim,
                     [] { return std::make_unique<AimItemRender>(); });
  if (Node* show = KitNode(node_t_list, "img_show")) {
    // The picture only marks a place: it is hidden and the title is centred on its box, so a box
    // at (40, 20) sized 100 by 30 puts the title at (90, 35). The title goes under the same parent
    // because the box is measured in the parent's coordinates.
    show->setVisible(false);
    const Rect box = show->getBoundingBox();
    if (Node* parent = show->getParent())
      title_ = std::make_unique<Title>(parent, box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2, 10);
  }
  if (auto* tips = KitWidget<RichText>(node_t_list, "rich_tips")) XUI::RichTextSetCenter(tips);
}

void HappyAchievementRender::OnFlush() {
  const HappyAchievementPageRecord* r = GetRecord();
  if (!r) return;
  if (aims_) aims_->SetDataList(FtkAims(r->tAimList));
  // Only the first reward names the title; an empty reward list or a reward without an effect
  // gives id 0.
  if (title_) title_->SetTitleId(r->tRewardList.empty() ? 0 : r->tRewardList.front().effect.value_or(0));
  // The page's own host name decides here, while the rows ask the view name stored in each aim.
  const bool transform = FestivalViewNumber(GetName()) == kFtkTransformView;
  FtkRich(node_t_list, "rich_tips", FtkText(transform ? "DailyTask" : "HappyAchieveTips"), 18, true);
  if (Node* prog = KitNode(node_t_list, "rich_prog")) prog->setVisible(!transform);
  if (!transform) FtkRich(node_t_list, "rich_prog", FtkText("HappyAchieveProg", r->nAhievePoint, r->nTargetPoint), 18);
}

void HappyAchievementRender::ReleaseCallBack() {
  aims_.reset();
  title_.reset();
}

// ------------------------------------------------------------------ task reward

bool TaskRewardRender::Claimable(const TaskRewardPageRecord& r) {
  // Besides refusing an empty batch, this keeps the division below from dividing by zero.
  if (r.nNeedMons <= 0) return false;
  // Past the cap nothing more is claimable, as the tab's red dot counts.
  if (r.nGetLimit > 0 && r.nGetCount >= r.nGetLimit) return false;
  // Whole division counts full batches only: 7 finished with a batch of 3 make 2, so a reward is
  // open at 0 or 1 claims and closed at 2. A limit of 0 or less sets no cap.
  return r.nGetCount < r.nFinishTimes / r.nNeedMons;
}

void TaskRewardRender::InitView() {
  if (const Rect* r = FtkPh(ph_list, "ph_award_list"))
    rewards_ = MakeRewardStrip(GetView(), *r, [] { return std::make_unique<CommonCell>(); },
                               {.gap = 5, .centred = true, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
  if (auto* desc = KitWidget<RichText>(node_t_list, "rich_task_desc")) XUI::RichTextSetCenter(desc);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_get"), [this] { OnClickGet(); }, true);
}

void TaskRewardRender::OnFlush() {
  const TaskRewardPageRecord* r = GetRecord();
  if (!r) return;
  if (rewards_) rewards_->SetDataList(RewardValuesAsIs(r->tAwards));
  // This compares with a single batch, so the text keeps its met colour after the first batch even
  // when its reward has been taken; claimability is worked out separately below.
  const bool done = r->nFinishTimes >= r->nNeedMons;
  // The claims shown are held at the limit: 6 claims against a limit of 5 read as 5 of 5.
  FtkRich(node_t_list, "rich_task_desc",
          FtkText("TaskDesc", ReachColour(done, reach_pairs::kUpper), r->nFinishTimes, r->nNeedMons,
                  std::min(r->nGetCount, r->nGetLimit), r->nGetLimit),
          18, true);
  claimable_ = Claimable(*r);
  // Built at the first flush and shared by every page of this class, so it may hold nothing that
  // depends on one record. State 1 is the glowing claim picture; another state falls to `other`.
  static const FestivalClaimLook look = [] {
    FestivalClaimLook l;
    l.states = {{1, {.image = ResPath::GetFButtonImg("lqjl_003"), .glow = true, .glow_effect = festival_looks::kActNowEffect}}};
    l.other = {.image = ResPath::GetFButtonImg("046")};
    return l;
  }();
  ApplyClaimLook(look, claimable_ ? 1 : 0, KitNode(node_t_list, "btn_get"), nullptr);
}

// One button has two uses, matching its picture: it claims while a batch is open, and otherwise
// leads to the tasks. In the second case the host closes whether or not a jump text was found.
void TaskRewardRender::OnClickGet() {
  if (claimable_) {
    FtkSend(GetName(), FtkType::TaskReward, 0, 0);
    return;
  }
  RunFestivalJump("DailyTaskDelivery");
  CloseHost(*this);
}

void TaskRewardRender::ReleaseCallBack() { rewards_.reset(); }

// ------------------------------------------------------------------ registration

void RegisterTaskPages(FestivalPageKinds& kinds) {
  constexpr std::string_view by = "RegisterTaskPages";
  // The types given here for liveness and task reward are the ones their claims send, so a page
  // and its request must change together.
  RegisterFestivalPage<LivenessAwardRender>(kinds, FtkType::Liveness, by);
  RegisterFestivalPage<DailyTaskRender>(kinds, FtkType::DailyTask, by);
  RegisterFestivalPage<HappyAchievementRender>(kinds, FtkType::HappyAchievement, by);
  RegisterFestivalPage<TaskRewardRender>(kinds, FtkType::TaskReward, by);
}
