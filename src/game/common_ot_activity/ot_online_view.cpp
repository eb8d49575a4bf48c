/*
 * Runs two pages that depend on time: a list of rewards for online seconds, and a red-packet wheel
 * with a cooldown. The online page recomputes its seconds on a one-second timer and rebuilds its
 * rows from them, so a row becomes claimable without a new server entry. The wheel is a small
 * state machine over isRunning, spinning_ and draw_entry_: a click sends the draw, a newer entry
 * starts the arrow, and the arrow's stop sends the collect. Callbacks that can outlive a page hold
 * its life token and do nothing once that has expired.
 */
#include "game/common_ot_activity/ot_online_view.h"

#include <algorithm>
#include <vector>

#include "base/bits.h"
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/models/role_data.h"
#include "runtime/status.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kOnlineRowImage = "online_time_";
constexpr const char* kPacketDigits = "online_red_packet_";
constexpr const char* kPacketRateDigits = "online_red_packet1_";

std::unique_ptr<NumberBar> PacketDigitsOn(CommonOTActivityBaseRender& page, const std::string& ph, const char* set,
                                          float spacing, int z) {
  // Without the placeholder or the page's view there is no bar, so callers must check for null.
  // The digits are placed at the middle of the placeholder: origin 10 and width 40 give x 30.
  auto it = page.ph_list.find(ph);
  Layout* root = page.GetView();
  if (it == page.ph_list.end() || !root) return nullptr;
  auto bar = std::make_unique<NumberBar>();
  bar->SetRootPath(ResPath::GetFUINumberRoot() + set);
  bar->SetGravity(1);
  bar->SetSpace(spacing);
  if (auto v = bar->TakeView()) {
    v->setPosition(it->second.origin.x + it->second.size.width / 2, it->second.origin.y + it->second.size.height / 2);
    root->addChild(std::move(v), z);
  }
  return bar;
}

}  // namespace

// ---------------------------------------------------------------------------- OtOnlineView

int64_t OtOnlineView::OnlineSeconds() const {
  const OtOnlineEntry* e = Entry<OtOnlineEntry>();
  // Clamped at zero so that a clock behind the entry's arrival time cannot give negative online
  // time.
  return e ? std::max<int64_t>(0, OtOnlineSecondsNow(*e, Status::NowTime)) : 0;
}

void OtOnlineView::InitView() {
  auto ph = ph_list.find("ph_online_list");
  if (ph == ph_list.end() || !GetView()) {
    ErrorLog("operation page ", GetUiConfigName(), ": no ph_online_list");
    return;
  }
  const LayoutRecord* row = ot_page_parts::RowLayout(kRowLayout);
  // A missing row layout is only logged and the list is still made, unlike a missing placeholder,
  // which leaves list_ null.
  if (!row) ErrorLog("operation page ", GetUiConfigName(), ": no row layout ", kRowLayout);
  const Rect r = ph->second;
  list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                           [] { return std::make_unique<OtOnlineRewardItem>(); }, row);
  list_->SetItemsInterval(kRowSpacing);
  list_->SetJumpDirection(ListView::Top);
  list_->AddTo(GetView(), kListZ);
}

void OtOnlineView::OnFlush() {
  if (!Record<OtOnlineRecord>()) return;
  Tick();
  // Flushes come repeatedly, so the timer is started only when none is pending; otherwise several
  // would tick side by side. It begins with the first record, not with InitView.
  if (!timer_.pending()) {
    std::weak_ptr<const char> life = Life();
    timer_ = GlobalTimerQuest::AddRunQuest(
        [this, life] {
          if (!life.expired()) Tick();
        },
        1);
  }
  // Tick returns before filling the rows when the time text is missing, so the flush fills them
  // itself as well.
  FillRows();
}

void OtOnlineView::Tick() {
  RichText* line = ot_page_parts::Rich(*this, "rich_online_time");
  if (!line) return;
  const std::string time = TimeUtil::FormatSecond(OnlineSeconds());
  RichTextUtil::ParseRichText(line, Language::Instance ? Language::Instance->Format("OTActivity", "OnlineTime", time) : "",
                              kFontSize);
  // The rows carry a snapshot of the online seconds and must be rebuilt to count down and to
  // switch to the claim button.
  FillRows();
}

void OtOnlineView::FillRows() {
  const OtOnlineRecord* r = Record<OtOnlineRecord>();
  if (!r || !list_) return;
  const OtOnlineEntry* e = Entry<OtOnlineEntry>();
  const int64_t online = OnlineSeconds();
  std::vector<ViewValue> rows;
  for (const OtShowItem& item : r->showItem) {
    if (!item.cfg) continue;
    OtOnlineRow row;
    row.cfg = item.cfg;
    // View and act type come from the item, not from the page, so a claim is sent for the tab the
    // item names.
    row.viewname = item.viewname;
    row.act_type = item.act_type;
    row.online = online;
    const size_t i = static_cast<size_t>(item.cfg->index);
    // The config index counts from 1: index 3 reads ary[2]. A missing array, an index of 0 or one
    // past the end leaves the row unclaimed.
    row.claimed = e && e->ary && i >= 1 && i <= e->ary->size() && (*e->ary)[i - 1] == 1;
    rows.push_back(ViewValue::Object(std::move(row)));
  }
  list_->SetDataList(std::move(rows));
}

void OtOnlineView::ReleaseCallBack() {
  // The timer is stopped before the list it fills is destroyed.
  timer_.Reset();
  list_.reset();
}

// ---------------------------------------------------------------------- OtOnlineRewardItem

int OtOnlineRow::State() const {
  // Claimed is tested first, since a claimed row has normally reached its threshold too. With a
  // targetVal of 600, 599 online seconds give state 0 with 1 second remaining, and 600 give state
  // 1.
  if (claimed) return 2;
  if (cfg && cfg->targetVal <= online) return 1;
  return 0;
}

int64_t OtOnlineRow::Remaining() const { return cfg ? std::max<int64_t>(0, cfg->targetVal - online) : 0; }

OtOnlineRewardItem::~OtOnlineRewardItem() = default;

void OtOnlineRewardItem::CreateChild() {
  BaseRender::CreateChild();
  // Hidden until the first flush knows the row's state, so that the layout does not show all three
  // at once.
  for (const char* name : {"btn_reward", "img_finish", "lbl_time"})
    if (Node* n = ot_page_parts::NodeOf(*this, name)) n->setVisible(false);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_reward"), [this] { OnClickReward(); }, true);
  awards_ = ot_page_parts::AwardCells(*this, "ph_award_list", [] { return std::make_unique<ActCell>(); }, kAwardSpacing,
                                      kAwardZ);
  if (awards_) awards_->SetJumpDirection(ListView::Top);
  const OtOnlineRow* d = data_.AsObject<OtOnlineRow>();
  if (auto* img = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_online_time")); img && d && d->cfg)
    img->loadTexture(ResPath::GetOTActivity(kOnlineRowImage + std::to_string(d->cfg->targetVal / 60)));
}

void OtOnlineRewardItem::OnFlush() {
  const OtOnlineRow* d = data_.AsObject<OtOnlineRow>();
  if (!d || !d->cfg) return;
  // The image name ends in whole minutes: a targetVal of 600 seconds loads "online_time_10". It is
  // loaded again here because a row may be given other data after it was created.
  if (auto* img = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_online_time")))
    img->loadTexture(ResPath::GetOTActivity(kOnlineRowImage + std::to_string(d->cfg->targetVal / 60)));
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(d->cfg->awards));
  const int state = d->State();
  if (Node* mark = ot_page_parts::NodeOf(*this, "img_finish")) mark->setVisible(state == 2);
  if (Node* btn = ot_page_parts::NodeOf(*this, "btn_reward")) {
    btn->setVisible(state == 1);
    XUI::SetButtonEffect(btn, state == 1);
  }
  if (auto* time = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_time"))) {
    time->setVisible(state == 0);
    time->setString(TimeUtil::FormatSecond(d->Remaining()));
  }
}

void OtOnlineRewardItem::OnClickReward() {
  const OtOnlineRow* d = data_.AsObject<OtOnlineRow>();
  // The state is that of the row's last snapshot, so the click agrees with what the row shows.
  if (!d || !d->cfg || d->State() != 1 || !CommonOTActivityCtrl::Instance) return;
  CommonOTActivityCtrl::Instance->SendActivityProtocol(d->viewname, d->act_type, d->cfg->index, 0);
}

// ------------------------------------------------------------------- OTOnlineRedPacketView

NumberBar* OTOnlineRedPacketView::GetSlotNumber(int i) const {
  return i >= 1 && i <= kSlots ? nums_[i - 1].get() : nullptr;
}

const OtRedPacketGear* OTOnlineRedPacketView::Gear() const {
  const OtRedPacketEntry* e = Entry<OtRedPacketEntry>();
  const OtRedPacketConfig* c = Config<OtRedPacketConfig>();
  if (!e || !c) return nullptr;
  // Gears count from 1, and an entry without one means the first. Gear 2 reads element 1; a gear
  // below 1 or past the config's end gives null, which callers treat as nothing to draw.
  const int32_t gear = e->nGear.value_or(1);
  if (gear < 1 || static_cast<size_t>(gear) > c->size()) return nullptr;
  return &(*c)[static_cast<size_t>(gear) - 1];
}

int64_t OTOnlineRedPacketView::RateFor(const OtRedPacketGear* gear, int64_t vip) {
  if (!gear) return 1;
  // Both ends of a range belong to it, and the first match wins. With ranges 0-3 and 4-6, VIP 4
  // takes the second one's rate and VIP 7 falls through to 1.
  for (const OtRedPacketRate& row : gear->vipRate)
    if (row.range.size() >= 2 && row.range[0] <= vip && vip <= row.range[1]) return row.rate;
  return 1;
}

bool OTOnlineRedPacketView::InCooldown() const {
  const OtRedPacketEntry* e = Entry<OtRedPacketEntry>();
  // The cooldown lasts one second beyond cdTime: with cdTime 100 a draw is still held back at
  // 100.5 and allowed from 101. Without an entry the answer is false, so callers check for the
  // entry separately.
  return e && TimeCtrl::GetServerMiniTime() < static_cast<double>(e->cdTime.value_or(0) + 1);
}

bool OTOnlineRedPacketView::AllTaken() const {
  const OtRedPacketEntry* e = Entry<OtRedPacketEntry>();
  const OtRedPacketGear* g = Gear();
  if (!e || !g) return false;
  const auto flags = static_cast<uint32_t>(e->awardFlag.value_or(0));
  // A single open slot is enough to return false. A gear with an empty drawList passes the loop
  // and counts as all taken, which keeps the draw button disabled.
  for (size_t i = 1; i <= g->drawList.size(); ++i)
    if (bit::GetBitByIndex(flags, static_cast<int>(i)) == 0) return false;
  return true;
}

void OTOnlineRedPacketView::InitView() {
  isRunning = false;
  for (int i = 1; i <= kSlots; ++i) {
    nums_[i - 1] = PacketDigitsOn(*this, "ph_num_" + std::to_string(i), kPacketDigits, kNumSpacing, kNumZ);
    if (Node* mark = ot_page_parts::NodeOf(*this, ("img_ylq_" + std::to_string(i)).c_str())) mark->setLocalZOrder(kMarkZ);
  }
  rate_ = PacketDigitsOn(*this, "ph_rate", kPacketRateDigits, kRateSpacing, kRateZ);
  if (rate_) rate_->SetHasPercent(true);
  if (Node* arrow = ot_page_parts::NodeOf(*this, "img_arrow")) {
    // The arrow turns about its hub, not its middle.
    const Vec2 a = arrow->getAnchorPoint();
    const Size s = arrow->getContentSize();
    const Vec2 p = arrow->getPosition();
    arrow->setAnchorPoint(Vec2(0.5f, 0.36f));
    // Changing the anchor alone would shift the picture, so the position moves by the anchor
    // difference times the size. With an old anchor y of 0.5 and a height of 100, y changes by
    // -14. The old anchor has to be read before the new one is set.
    arrow->setPosition(p.x + (0.5f - a.x) * s.width, p.y + (0.36f - a.y) * s.height);
    arrow->setLocalZOrder(kArrowZ);
  }
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_draw"), [this] { OnClickDraw(); }, true);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_upgrade"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_Charge);
  }, true);
}

void OTOnlineRedPacketView::OnFlush() {
  const OtRedPacketEntry* e = Entry<OtRedPacketEntry>();
  if (!e) return;
  const OtRedPacketGear* g = Gear();
  // Logged once per page object, since flushes repeat while the config stays missing.
  if (!g && !logged_no_cfg_) {
    logged_no_cfg_ = true;
    ErrorLog("[OTOnlineRedPacketView] ", viewname, " act type ", act_type, ": no config of gear ", e->nGear.value_or(1));
  }
  // Only the record that answers the draw starts the spin, once.
  if (isRunning && !spinning_ && EntryNumber() > draw_entry_) {
    // The answer wait ends before the spin begins; if it ran out in mid-spin it would set the page
    // to idle and the slot would not be collected.
    wait_.Stop();
    // An answer without an awardIndex becomes slot 0, which StartSpin collects without turning the
    // arrow.
    StartSpin(e->awardIndex.value_or(0));
  }
  for (int i = 1; i <= kSlots; ++i) {
    NumberBar* bar = nums_[i - 1].get();
    if (!bar) continue;
    const size_t k = static_cast<size_t>(i);
    const bool has = g && k <= g->drawList.size() && !g->drawList[k - 1].awards.empty();
    // A slot shows the count of its first award only; a slot without awards is blanked so that no
    // number of an earlier gear remains.
    if (has) bar->SetNumber(g->drawList[k - 1].awards.front().count);
    else bar->SetText("");
  }
  Tick();
  const int64_t vip = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0;
  if (rate_) rate_->SetNumber(RateFor(g, vip));
  const auto flags = static_cast<uint32_t>(e->awardFlag.value_or(0));
  for (int i = 1; i <= kSlots; ++i)
    if (Node* mark = ot_page_parts::NodeOf(*this, ("img_ylq_" + std::to_string(i)).c_str()))
      mark->setVisible(bit::GetBitByIndex(flags, i) == 1);
  // Needed besides Tick, which returns before touching the button while the countdown runs.
  DrawButton();
}

void OTOnlineRedPacketView::Update() { Tick(); }

void OTOnlineRedPacketView::Tick() {
  const OtRedPacketEntry* e = Entry<OtRedPacketEntry>();
  RichText* line = ot_page_parts::Rich(*this, "rich_time");
  if (!e) return;
  // The cast drops fractions, so in the last second before cdTime the remaining time is already 0
  // and the text is cleared. InCooldown still holds the button back until a later tick finds the
  // extra second over.
  const int64_t remaining =
      static_cast<int64_t>(static_cast<double>(e->cdTime.value_or(0)) - TimeCtrl::GetServerMiniTime());
  if (remaining > 0) {
    if (line)
      RichTextUtil::ParseRichText(
          line,
          Language::Instance ? Language::Instance->Format("OTActivity", "RunCountdown", TimeUtil::FormatSecond(remaining, 3))
                             : "",
          kTimeFontSize, Color3B{COLOR3B.COLOR_1CF21C.r, COLOR3B.COLOR_1CF21C.g, COLOR3B.COLOR_1CF21C.b});
    return;
  }
  if (line) RichTextUtil::ParseRichText(line, "", kTimeFontSize);
  DrawButton();
}

void OTOnlineRedPacketView::DrawButton() {
  Node* btn = ot_page_parts::NodeOf(*this, "btn_draw");
  if (!btn) return;
  // The look ignores a draw under way; OnClickDraw itself turns away clicks while isRunning is
  // set.
  XUI::SetButtonEnabled(btn, Gear() && !InCooldown() && !AllTaken());
}

void OTOnlineRedPacketView::OnClickDraw() {
  if (isRunning || !Entry<OtRedPacketEntry>() || !Gear() || InCooldown() || AllTaken()) return;
  isRunning = true;
  spinning_ = false;
  // The entry number is kept before sending, so the answer must carry a higher one. If it is 7 at
  // the click, a redraw still at 7 is ignored and entry 8 starts the spin.
  draw_entry_ = EntryNumber();
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 1, 0);
  std::weak_ptr<const char> life = Life();
  wait_.Start(viewname + " red packet draw", [this, life] {
    if (life.expired()) return;
    DebugLog("[OTOnlineRedPacketView] ", viewname, ": the draw got no answer, the page is idle again");
    // Without this reset an unanswered draw would leave isRunning set and block further clicks.
    isRunning = false;
    spinning_ = false;
  });
}

void OTOnlineRedPacketView::StartSpin(int slot) {
  spinning_ = true;
  spin_slot_ = slot;
  Node* arrow = ot_page_parts::NodeOf(*this, "img_arrow");
  // With no valid slot or no arrow there is no turn whose end could call Collect, so it is called
  // directly and the page returns to idle.
  if (slot < 1 || slot > kSlots || !arrow) {
    Collect();
    return;
  }
  std::weak_ptr<const char> life = Life();
  TurnPointer(arrow, slot, kSlotStep, [this, life] {
    if (!life.expired()) Collect();
  }, kSlotOffset);
}

void OTOnlineRedPacketView::Collect() {
  // Lets one draw be collected only once: after ReleaseCallBack has collected a spin, a late stop
  // of the arrow finds isRunning false and sends nothing.
  if (!isRunning) return;
  isRunning = false;
  spinning_ = false;
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 2, spin_slot_);
}

void OTOnlineRedPacketView::ReleaseCallBack() {
  wait_.Stop();
  // A spin under way is collected; a draw still without its answer has no slot to collect.
  if (spinning_) Collect();
  // Cleared only after the collect above, because Collect returns at once when isRunning is false.
  // For a draw still pending, this drops it without sending anything.
  isRunning = false;
  for (auto& n : nums_) n.reset();
  rate_.reset();
}
