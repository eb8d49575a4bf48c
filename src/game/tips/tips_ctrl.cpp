/*
 * Owns the tip windows and opens them with their data, passes item use through the registered
 * checks, and puts named countdowns on the screen. An item tip request goes through the tip
 * service, whose opener set in the constructor fills and opens ItemTipView. Use checks live in a
 * class-wide list of weak references, so UseItem and AddUseCheck need no controller. The kinds of
 * countdown shown are remembered, so that the destructor can remove them by name.
 */
#include "game/tips/tips_ctrl.h"

#include <algorithm>

#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/circles/circles_data.h"
#include "config/text/text_tables.h"
#include "runtime/ui/system_hint.h"
#include "game/tips/boss_tips2_view.h"
#include "game/tips/desc_attr.h"
#include "game/tips/fail_view.h"
#include "game/tips/desc_cells.h"
#include "game/tips/display_item_view.h"
#include "game/tips/frop_card_tips_view.h"
#include "game/tips/item_tip_view.h"
#include "platform/scene/director.h"
#include "runtime/ui/ui_instance_mgr.h"

namespace {
// The digit images of the two countdown looks.
constexpr const char* kSimpleDigits = "res/xui/ui_number/count_down_";
constexpr const char* kCountDownDigits = "res/xui/ui_number/boss_tip_";

float ScreenMiddleX() { return Director::Instance ? Director::Instance->GetWinSize().width / 2 : 568; }

// Lists a kind once however often its countdown is restarted, so its name is removed once at the
// end.
void Remember(std::vector<int>& kinds, int kind) {
  if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
}
}  // namespace

TipsCtrl::TipsCtrl() : Singleton(this, "[TipsCtrl] Attemp to create a singleton twice !") {
  display_item_view_ = std::make_unique<DisplayItemView>();
  boss_tips2_view_ = std::make_unique<BossTips2View>();
  frop_card_tips_view_ = std::make_unique<FropCardTipsView>();
  desc_cells_ = std::make_unique<DescCells>();
  item_tip_view_ = std::make_unique<ItemTipView>();
  fail_view_ = std::make_unique<FailView>();
  desc_attr_ = std::make_unique<DescAttr>();
  // The tip service shows its tips in this controller's window; both go with the controller.
  item_tip_.SetOpener([this](const ViewValue& item, int from, const ViewValue& param, bool) {
    if (!item_tip_view_) return;
    // The data goes in before Open, so the opening tip already has its record and origin.
    item_tip_view_->SetData(item, from, param);
    item_tip_view_->Open();
  });
}

TipsCtrl::~TipsCtrl() {
  // The countdowns hold the callers' end actions: none may run after the controller went.
  if (UiInstanceMgr::Instance) {
    for (int kind : simple_kinds_) UiInstanceMgr::Instance->RemoveCountdownView(SimpleCountDownName(kind));
    for (int kind : count_kinds_) UiInstanceMgr::Instance->RemoveCountdownView(CountDownName(kind));
  }
  // The windows go in the destructor's body, while the tip services, being members, are still
  // alive; ItemTipView's CloseCallBack calls one of them.
  fail_view_.reset();
  desc_attr_.reset();
  item_tip_view_.reset();
  desc_cells_.reset();
  frop_card_tips_view_.reset();
  boss_tips2_view_.reset();
  display_item_view_.reset();
}

void TipsCtrl::CloseTips() {
  if (!item_tip_view_) return;
  if (item_tip_view_->IsOpen()) item_tip_view_->Close();
  // Closing the tip runs only its current origin's close action; this call covers the other
  // origins, and the case where the tip was closed before.
  if (ItemTipService::Instance) ItemTipService::Instance->RunAllCloseActions();
}

bool TipsCtrl::ShowCircleEquipLimitTips(int circle, const std::function<void()>& restore) {
  // With circle 2 asked for, a role at circle 2 or above passes, while one at circle 1 gets the
  // notice, restore and false. Missing circle data counts as not reached.
  if (CirclesData::Instance && CirclesData::Instance->GetCircleLv() >= circle) return true;
  if (SystemHint::Instance && Language::Instance)
    SystemHint::Instance->FloatingTopRightText(Language::Instance->Format("Tip", "CircleEquipLimit", circle));
  if (restore) restore();
  return false;
}

ItemUseCheckHandle TipsCtrl::AddUseCheck(ItemUseCheck check) {
  // The list keeps only a weak reference, so dropping the returned handle unregisters the check.
  // Expired entries are swept out here, at the next registration, and UseItem skips them until
  // then.
  auto handle = std::make_shared<const ItemUseCheck>(std::move(check));
  std::erase_if(use_checks_, [](const std::weak_ptr<const ItemUseCheck>& w) { return w.expired(); });
  use_checks_.push_back(handle);
  return handle;
}

void TipsCtrl::UseItem(int handle_type, const ItemRecord& record, const ViewValue& handle_param,
                       const std::string& from_view) {
  // Other handle types skip the checks and then do nothing in UseItemUnchecked either.
  if (handle_type == EquipTipHandle::HANDLE_USE) {
    // A copy: a check may register or drop checks while it runs.
    const std::vector<std::weak_ptr<const ItemUseCheck>> checks = use_checks_;
    for (const auto& weak : checks) {
      // The lock keeps the check alive during its own call, even if it drops its handle there.
      const ItemUseCheckHandle check = weak.lock();
      if (!check) continue;
      // Each check is asked both questions before the next one is reached, so the first to refuse
      // or take over ends the walk and later checks hear nothing of the use.
      if (check->IsCanUse && !check->IsCanUse(record.item_id)) return;
      if (check->CheckIsUse && check->CheckIsUse(handle_type, record, handle_param, from_view)) return;
    }
  }
  UseItemUnchecked(handle_type, record, handle_param, from_view);
}

void TipsCtrl::UseItemUnchecked(int handle_type, const ItemRecord& record, const ViewValue&, const std::string&) {
  // The request names the bag record by its series, not by the item id.
  if (handle_type == EquipTipHandle::HANDLE_USE) BagCtrl::SendUseItem(record.series);
}

// The two prefixes keep the looks apart: kind 1 is tips_simple_countdown_1 here and
// tips_countdown_1 in CountDownName, so both can be on screen together.
std::string TipsCtrl::SimpleCountDownName(int kind) { return "tips_simple_countdown_" + std::to_string(kind); }
std::string TipsCtrl::CountDownName(int kind) { return "tips_countdown_" + std::to_string(kind); }

void TipsCtrl::SetSimpleCountDown(int kind, int seconds, std::optional<CountDownPos> pos) {
  if (!UiInstanceMgr::Instance) return;
  const std::string name = SimpleCountDownName(kind);
  if (seconds <= 0) {
    UiInstanceMgr::Instance->RemoveCountdownView(name);
    return;
  }
  const float y = pos ? pos->y : kSimpleCountDownY;
  UiInstanceMgr::Instance->CreateOneCountdownView(name, seconds, {ScreenMiddleX(), y}, kSimpleDigits);
  Remember(simple_kinds_, kind);
}

// Countdowns started by SetCountDown have their own list and names, and keep running.
void TipsCtrl::CloseCountDown() {
  if (UiInstanceMgr::Instance)
    for (int kind : simple_kinds_) UiInstanceMgr::Instance->RemoveCountdownView(SimpleCountDownName(kind));
  simple_kinds_.clear();
}

void TipsCtrl::SetCountDown(int kind, int seconds, std::function<void()> end_action) {
  if (!UiInstanceMgr::Instance) return;
  const std::string name = CountDownName(kind);
  if (seconds <= 0) {
    UiInstanceMgr::Instance->RemoveCountdownView(name);
    return;
  }
  UiInstanceMgr::Instance->CreateOneCountdownView(name, seconds, {ScreenMiddleX(), kCountDownY}, kCountDownDigits,
                                                  std::move(end_action));
  Remember(count_kinds_, kind);
}

void TipsCtrl::DisplayItem(const std::vector<AwardEntry>& rewards, const std::string& title) {
  // Being static, this reaches the window through Instance, which is null before the controller
  // exists.
  if (!Instance || !Instance->display_item_view_) return;
  Instance->display_item_view_->SetData(rewards, title);
  Instance->display_item_view_->Open();
}

void TipsCtrl::OpenFailView(const std::string& from) {
  if (!fail_view_) return;
  // The origin is set before both Open and Flush, so a draw from either one already sees it.
  fail_view_->SetFrom(from);
  fail_view_->Open();
  fail_view_->Flush();
}

void TipsCtrl::OpenBossTips2() {
  if (boss_tips2_view_) boss_tips2_view_->Open();
}

void TipsCtrl::OpenFropCardTips(const MsgWingGodInfo& tInfo) {
  if (!frop_card_tips_view_) return;
  frop_card_tips_view_->SetData(tInfo);
  frop_card_tips_view_->Open();
}
