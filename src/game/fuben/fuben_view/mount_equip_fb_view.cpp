/*
 * Drives a dice throw from request to result. A click only sends the chosen region; the roll
 * starts when the server's report arrives through the flush with a face other than 0. A quest run
 * every frame then steps the roll by the clock, and the last step judges hit or miss against the
 * table and sends the end request. region_ and rolling_ tie these stages together: the first names
 * the bet, the second locks the board.
 */
#include "game/fuben/fuben_view/mount_equip_fb_view.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/server/fuben_cfg_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/status.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kDiceZ = 999;
// Indexed by region - 1.
constexpr float kHighlightShift[] = {6, 3, 0};

// A null node, or one that is not a Widget, is passed over.
void SetTouch(Node* n, bool on) {
  if (auto* w = dynamic_cast<Widget*>(n)) w->setTouchEnabled(on);
}

// The row of a throw-ordered list for the report's count: the next throw's, or the last row once
// the count has run past the list; null for an empty list.
template <class Row>
const Row* RowFor(const std::vector<Row>& rows, int count) {
  if (rows.empty()) return nullptr;
  // A count of 0 gives next 1 and so the first row; a count of 5 on 3 rows gives min(6, 3) - 1 =
  // 2, the last. A negative count is read as 0.
  const size_t next = static_cast<size_t>(std::max(count, 0)) + 1;
  return &rows[std::min(next, rows.size()) - 1];
}

// Entries are joined without a separator, each as name, "X" and count. Type 0 carries the item id
// itself, other types are mapped to a virtual item, and one without a mapping leaves the name
// empty, as in "X5". A null row gives an empty text.
std::string AwardText(const AwardList* row) {
  std::string out;
  if (!row || !ItemData::Instance) return out;
  for (const AwardEntry& a : *row) {
    std::optional<int> id = a.type == 0 ? std::optional<int>(a.id) : ItemData::GetVirtualItemId(a.type);
    out += (id ? ItemData::Instance->GetItemName(*id) : std::string()) + "X" + std::to_string(a.count);
  }
  return out;
}

}  // namespace

void PointRender::CreateSelectEffect() {
  const int region = static_cast<int>(data_.AsInt(1));
  SetSelectEffectImage(ResPath::GetFCommon("seclect_cell_12"));
  BaseRender::CreateSelectEffect();
  // The mark exists only after the base has built it, so the shift comes last. Region 2 reads
  // entry 1, a shift of 3; data outside 1 to 3 gets none.
  if (Node* mark = select_effect()) mark->setPositionX(region >= 1 && region <= 3 ? kHighlightShift[region - 1] : 0);
}

MountEquipFBView::MountEquipFBView() : XuiBaseView(ViewName::MountEquipFBView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_npc_dialog.png"};
  config_tab = {{"mount_equip_fb", 1, {0}}};
  is_any_click_close = true;
}

MountEquipFBView::~MountEquipFBView() { DeleteMe(); }

void MountEquipFBView::LoadCallBack(int, int loaded_times) {
  // The listeners and the strip are set up on the first load only.
  if (loaded_times != 1) return;
  region_ = 1;
  if (Node* btn = GetWidget("btn_3")) XUI::AddClickEventListener(btn, [this] { OnClickThrow(); }, false);
  if (Node* dice = GetWidget("img_dice")) {
    dice->setLocalZOrder(kDiceZ);
    dice->setVisible(false);
  }
  Node* area = GetWidget("layout_throw");
  auto ph = ph_list.find("ph_point_list");
  if (area && ph != ph_list.end()) {
    const Rect& r = ph->second;
    LayoutRecord row;
    row.kind = "layout";
    // A third of the placeholder each, so with no interval or margin the three regions fill the
    // strip exactly.
    row.w = r.size.width / 3;
    row.h = r.size.height;
    strip_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                              [] { return std::make_unique<PointRender>(); }, &row);
    strip_->SetItemsInterval(0);
    strip_->SetMargin(0);
    // While there is a strip, region_ follows its selection through this callback.
    strip_->SetSelectCallBack([this](BaseRender*, int index) { region_ = index; });
    strip_->AddTo(area, 1);
    strip_->SetDataList({ViewValue(1), ViewValue(2), ViewValue(3)});
    strip_->SelectIndex(region_);
  }
  Redraw();
}

void MountEquipFBView::ShowIndexCallBack(int) { FubenCtrl::SendCSMountEquipFbRollingDice(2, 0); }

void MountEquipFBView::OnFlush(const XuiFlushParam& param_t, int) {
  for (const auto& [key, value] : param_t) {
    if (key != "Point") continue;
    const SCMountEquipFbDiceInfo* info = value["data"].AsObject<SCMountEquipFbDiceInfo>();
    if (!info) continue;
    // A face of 0 marks a report that only updates the numbers. The report is stored and drawn
    // straight away, so the throws left and the cost change while the die is still rolling.
    if (info->throw_num != 0) StartRoll(info->throw_num);
    report_ = *info;
    Redraw();
  }
}

void MountEquipFBView::SelectRegion(int region) {
  // The choice is frozen during a roll, because StepRoll judges and reports region_ at the end.
  if (rolling_ || region < 1 || region > 3) return;
  if (strip_) strip_->SelectIndex(region);
  else region_ = region;
}

void MountEquipFBView::OnClickThrow() {
  if (rolling_) return;
  FubenCtrl::SendCSMountEquipFbRollingDice(0, region_);
}

void MountEquipFBView::Redraw() {
  if (!IsLoaded()) return;
  const auto cfg = RideEquipFbConfig.get();
  // Until the first report arrives the board is drawn as if no throw had been made.
  const int n = report_ ? report_->count : 0;
  const int total = cfg ? static_cast<int>(cfg->consumes.size()) : 0;

  // The cost of the next throw, or of the last throw once all are used.
  const ConsumeList* cost = cfg ? RowFor(cfg->consumes, n) : nullptr;
  const bool show_cost = cost && !cost->empty();
  BossLeft::SetShown(GetWidget("item_yaoshi_2"), show_cost);
  BossLeft::SetShown(GetWidget("txt_need_gold_2"), show_cost);
  if (show_cost) BossLeft::SetLabel(GetWidget("txt_need_gold_2"), std::to_string(cost->front().count));

  // With 5 cost rows and 3 throws made, 2 are left in kCostColour; at 0 the colour changes to
  // kNoneLeftColour.
  const int left = total - n;
  BossLeft::SetRich(GetWidget("txt_remain_time"),
                    BossLeft::Format("Fuben", "FbInfoText", std::string(left > 0 ? kCostColour : kNoneLeftColour), left), true);

  const std::string hit = AwardText(cfg ? RowFor(cfg->awards.correct, n) : nullptr);
  const std::string miss = AwardText(cfg ? RowFor(cfg->awards.wrong, n) : nullptr);
  BossLeft::SetRich(GetWidget("rich_describe1"), BossLeft::Format("Fuben", "PointDesc", hit));
  BossLeft::SetRich(GetWidget("rich_describe2"), BossLeft::Format("Fuben", "PointDesc", miss));
}

// The list view and each of its items are switched separately, since both can take touches.
void MountEquipFBView::SetBoardTouch(bool on) {
  SetTouch(GetWidget("btn_3"), on);
  if (!strip_) return;
  SetTouch(strip_->GetView(), on);
  for (BaseRender* r : strip_->GetAllItems()) SetTouch(r->GetView(), on);
}

// A report with a face that arrives during a roll starts it over: the old quest is dropped and the
// ticks count from 0 again.
void MountEquipFBView::StartRoll(int face) {
  rolling_ = true;
  SetBoardTouch(false);
  BossLeft::SetShown(GetWidget("img_dice"), true);
  roll_tick_.Reset();
  roll_count_ = 0;
  roll_face_ = face;
  roll_start_ = Status::NowTime;
  // Checked every frame: the 0.1 s ticks are counted from the clock, so none comes late.
  roll_tick_ = GlobalTimerQuest::AddRunQuest([this] { RollTick(); }, 0);
}

// At 0.35 s due is 3, so a roll still at tick 1 takes two steps in that frame. The small addition
// keeps a quotient such as 0.3 / 0.1, which lands just under 3, from being cut to 2. The loop also
// tests rolling_, so a long frame cannot step past the end.
void MountEquipFBView::RollTick() {
  // The ticks count on the frame clock: a 0.1 s timer that fires on frames would fall behind by
  // up to a frame per tick, and the face must show 2.0 s after the roll began.
  const int due = static_cast<int>((Status::NowTime - roll_start_) / kRollTick + 1e-6);
  while (rolling_ && roll_count_ < due) StepRoll();
}

// Ticks 1 to 19 show random faces, 20 shows the true one, 21 to 25 hold it, and 26, at 2.6 s, ends
// the roll.
void MountEquipFBView::StepRoll() {
  ++roll_count_;
  if (roll_count_ >= kRollEndsAt) {
    rolling_ = false;
    SetBoardTouch(true);
    BossLeft::SetShown(GetWidget("img_dice"), false);
    roll_tick_.Reset();
    bool hit = false;
    // Without a table, or with a region it has no row for, the throw counts as a miss.
    if (const auto cfg = RideEquipFbConfig.get(); cfg && region_ >= 1 && static_cast<size_t>(region_) <= cfg->ThrowRegion.size()) {
      const std::vector<int32_t>& faces = cfg->ThrowRegion[region_ - 1];
      hit = std::find(faces.begin(), faces.end(), roll_face_) != faces.end();
    }
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(BossLeft::ListEntry("Fuben", "ThrowResult", hit ? 1 : 2));
    FubenCtrl::SendCSMountEquipFbRollingDice(1, region_);
    return;
  }
  if (roll_count_ < kFaceShownAt) shown_face_ = std::uniform_int_distribution<int>(1, 6)(random_);
  else if (roll_count_ == kFaceShownAt) shown_face_ = roll_face_;
  else return;
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_dice")))
    img->loadTexture(ResPath::GetFubenLeft("dice_gold_" + std::to_string(shown_face_)));
}

void MountEquipFBView::OnCloseHandler() {
  if (rolling_) return;
  Close();
}

void MountEquipFBView::ReleaseCallBack() {
  // The quest's callback uses this view, so it is stopped before the strip goes. report_ is kept.
  roll_tick_.Reset();
  rolling_ = false;
  roll_count_ = 0;
  strip_.reset();
  region_ = 1;
}
