// MainuiChat: the invitation tip icons on the icon row and the reminder-group popup.
#include <algorithm>
#include <map>

#include "base/log.h"
#include "base/text.h"
#include "config/core/config_global.h"
#include "config/tables/mainui_icon_table.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/scene/actions.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr Size kTipBgSize{400, 32};
constexpr Size kTipGroupSize{150, 160};
constexpr Size kPopupListSize{110, 160};
constexpr Size kPopupBgSize{110, 174};
constexpr Size kPopupRowSize{110, 40};
constexpr Size kPopupButtonSize{100, 36};
constexpr float kPopupFontSize = 16;
constexpr float kFlyStartScale = 0.3f;
constexpr double kFlyScaleTime = 0.3;
constexpr double kFlyWait = 0.4;
constexpr double kFlyMoveTime = 0.6;
constexpr float kFlyY = 10;
constexpr int kPopupZ = 99;
const char* const kViewTipsGroup = "ViewTips";

// The check relies on TEAM being the lowest and THREE_VS_INVITE the highest value in use;
// AddTipIcon refuses a kind outside these ends.
bool IsKnownTipType(int tip_type) {
  return tip_type >= MAINUI_TIP_TYPE::TEAM && tip_type <= MAINUI_TIP_TYPE::THREE_VS_INVITE;
}

// These two kinds fly from the middle of the screen to a place of their own, so UpdateTipIconPos
// gives them no slot in the row.
bool IsFlyKind(int tip_type) {
  return tip_type == MAINUI_TIP_TYPE::GODPACKET || tip_type == MAINUI_TIP_TYPE::OPEN_SERVER_TREASURE;
}

}  // namespace

// Must run before InitTipsUi, which places the background layout at tip_x and tip_y.
void MainuiChat::InitTips() {
  bshow_tip = true;
  isCanShowViewTips = false;
  tip_x = 0;
  tip_y = kTipStartY;
}

// Nests three layouts, each with its own job: the background carries the position and the menu
// state, the one inside it is what ShowTipIcon and HideTipIcon switch, and the popup group sits on
// top of that at y 32, so it moves and hides along with both.
void MainuiChat::InitTipsUi(MainuiMultiLayout& root) {
  mt_layout_tip_bg_ = MainuiMultiLayout::CreateMultiLayout(tip_x, tip_y, {0, 0}, kTipBgSize, &root, -1);
  mt_layout_tip_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, kTipBgSize, mt_layout_tip_bg_.get());
  mt_layout_tip_group_ = MainuiMultiLayout::CreateMultiLayout(0, kTipBgSize.height, {0, 0}, kTipGroupSize,
                                                              mt_layout_tip_.get());
  mt_layout_tip_group_->setVisible(false);
}

// The icons go first, then the references into the popup, and the layouts last, from the innermost
// outwards. Clearing isCanShowViewTips makes RemindChange test the level gate again.
void MainuiChat::DeleteTips() {
  tip_icon_list.clear();
  tip_group_list_ = NodeRef();
  tip_group_bg_ = NodeRef();
  tip_type_visible.clear();
  isCanShowViewTips = false;
  if (mt_layout_tip_bg_) mt_layout_tip_bg_->removeFromParent();
  mt_layout_tip_group_.reset();
  mt_layout_tip_.reset();
  mt_layout_tip_bg_.reset();
}

MainuiChat::TipEntry* MainuiChat::EntryOf(MainUiIcon* icon) {
  for (auto& e : tip_icon_list)
    if (e->icon.get() == icon) return e.get();
  return nullptr;
}

MainUiIcon* MainuiChat::AddTipIcon(int tip_type, int count, TipCallback callback, const ViewValue& param, int effect_id,
                                   std::optional<Vec2> anim_pos) {
  if (!IsKnownTipType(tip_type)) {
    DebugLog("[MainuiChat] tip kind ", tip_type, " is not a MAINUI_TIP_TYPE; refused");
    return nullptr;
  }
  if (!mt_layout_chat_top_) return nullptr;
  // One icon serves a kind whatever the count is. With no entry yet, a count of 5 gives wanted 1
  // against 0 found, so an icon is made; a later count of 3 finds that entry and only changes its
  // number. MainuiCtrl::InvateTip sends counts of zero or less to RemoveTipIcon instead.
  const size_t wanted = count > 0 ? 1 : 0;
  std::vector<TipEntry*> kind;
  for (auto& e : tip_icon_list)
    if (e->tip_type == tip_type) kind.push_back(e.get());
  TipEntry* entry = nullptr;
  if (kind.size() < wanted) {
    auto made = std::make_unique<TipEntry>();
    made->tip_type = tip_type;
    made->icon = std::make_unique<MainUiIcon>(kTipSize, kTipSize);
    made->icon->Create(*mt_layout_chat_top_);
    const int picture = tip_type == MAINUI_TIP_TYPE::RemindView ? kRemindViewPicture : MainuiTipIconRes(tip_type);
    made->icon->SetIconPath(ResPath::GetMainui(Str("tip_", picture)));
    made->icon->SetIconName(Str("tip_", tip_type));
    // The raw pointer stays valid in the click handler because the icon lives on the heap behind a
    // unique_ptr; growth of tip_icon_list moves the owners, not the icon.
    MainUiIcon* icon = made->icon.get();
    made->icon->AddClickEventListener([this, icon] { ClickTipIconHandler(icon); });
    // Arms the flight, so UpdateFixexAction plays it once for a fly kind.
    made->is_can_move = true;
    entry = made.get();
    tip_icon_list.push_back(std::move(made));
  } else if (!kind.empty()) {
    // A hidden entry is preferred for reuse; if all of the kind are showing, the first one is
    // updated in place.
    auto hidden = std::find_if(kind.begin(), kind.end(), [](TipEntry* e) { return !e->icon->IsVisible(); });
    entry = hidden != kind.end() ? *hidden : kind.front();
  }
  if (!entry) return nullptr;
  MainUiIcon* icon = entry->icon.get();
  // Has to come before the two layout calls below, since both skip hidden icons.
  icon->SetVisible(true);
  // Replaced on each announcement, so a click acts on the latest data and not on what was known
  // when the icon was made.
  entry->callback = std::move(callback);
  entry->tip_index = static_cast<int>(tip_icon_list.size());
  entry->param = param;
  icon->SetRemindNumTxt(int64_t{count});
  if (effect_id > 0) {
    // A param without an "order" entry plays the effect at order 1.
    const int order = param["order"].IsNil() ? 1 : static_cast<int>(param["order"].AsInt(1));
    icon->PlayIconEffect(effect_id, anim_pos, std::nullopt, order);
  } else {
    icon->RemoveIconEffect();
  }
  UpdateFixexAction();
  UpdateTipIconPos();
  if (IsFlyKind(tip_type)) tip_icon_pos_list[tip_type] = icon->GetPosition();
  // Overrides the number set above, so this kind gets 0 whatever count was passed.
  if (tip_type == MAINUI_TIP_TYPE::ANNEX_PRO) icon->SetRemindNumTxt(int64_t{0});
  return icon;
}

// Hides the icons of the kind rather than destroying them, so AddTipIcon can reuse them. Setting
// is_can_move again lets a fly kind repeat its flight the next time it shows, and the remaining
// icons close the gap.
void MainuiChat::RemoveTipIcon(int tip_type) {
  for (auto& e : tip_icon_list) {
    if (e->tip_type != tip_type) continue;
    e->icon->SetVisible(false);
    e->is_can_move = true;
  }
  UpdateTipIconPos();
}

// Hidden icons are returned too, so a non-null result does not mean that the tip is showing.
MainUiIcon* MainuiChat::GetTipIcon(int tip_type) {
  for (auto& e : tip_icon_list)
    if (e->tip_type == tip_type) return e->icon.get();
  return nullptr;
}

std::vector<MainUiIcon*> MainuiChat::GetTipIconList(int tip_type) {
  std::vector<MainUiIcon*> out;
  for (auto& e : tip_icon_list)
    if (e->tip_type == tip_type) out.push_back(e->icon.get());
  return out;
}

MainUiIcon* MainuiChat::GetTipIconByIndex(int tip_index) {
  for (auto& e : tip_icon_list)
    if (e->tip_index == tip_index) return e->icon.get();
  return nullptr;
}

// An icon that is not in tip_icon_list is left alone, null included.
void MainuiChat::RemoveTipIconByIconObj(MainUiIcon* icon) {
  TipEntry* e = EntryOf(icon);
  if (!e) return;
  icon->SetVisible(false);
  e->is_can_move = true;
  UpdateTipIconPos();
}

// Lays the visible icons out from the left in the order they were created. Hidden icons and fly
// kinds use up no slot: with the second of three icons hidden, the first stands at kTipLeft and
// the third at kTipLeft + kTipGap.
void MainuiChat::UpdateTipIconPos() {
  int slot = 1;
  for (auto& e : tip_icon_list) {
    MainUiIcon* icon = e->icon.get();
    if (!icon->IsVisible() || IsFlyKind(e->tip_type)) continue;
    // The reminder tip has a fixed place of its own and does not advance the slot, so the row does
    // not shift when it appears.
    if (e->tip_type == MAINUI_TIP_TYPE::RemindView) {
      icon->SetPosition(kTipLeft, kRemindTipY);
      continue;
    }
    icon->SetPosition(static_cast<float>(slot - 1) * kTipGap + kTipLeft, kTipY);
    ++slot;
  }
}

// Starts the flight of each visible fly icon whose is_can_move is set. The flag drops at once, so
// a new count for a showing icon does not restart the motion; hiding the icon arms it again.
void MainuiChat::UpdateFixexAction() {
  if (!mt_layout_chat_top_) return;
  const Size screen = MainuiScreenSize();
  for (auto& e : tip_icon_list) {
    MainUiIcon* icon = e->icon.get();
    if (!IsFlyKind(e->tip_type) || !e->is_can_move || !icon->IsVisible()) continue;
    e->is_can_move = false;
    MainuiMultiLayout* v = icon->GetView();
    // The icon's position is relative to mt_layout_chat_top_, in which it was created, so the
    // screen centre is converted to that space first.
    const Vec2 centre = mt_layout_chat_top_->convertToNodeSpace({screen.width / 2, screen.height / 2});
    // Ends what is left of an earlier flight, which would otherwise pull against the new start
    // position and scale.
    v->stopAllActions();
    icon->SetPosition(centre.x, centre.y);
    icon->SetScale(kFlyStartScale);
    const float x = e->tip_type == MAINUI_TIP_TYPE::GODPACKET ? kGodPacketFlyX : kTreasureFlyX;
    // Grows from 0.3 to full size in 0.3 s, rests for 0.4 s, then moves for 0.6 s, so the icon
    // arrives after 1.3 s.
    v->runAction(*Sequence::make(ScaleTo::create(kFlyScaleTime, 1), DelayTime::create(kFlyWait),
                                 MoveTo::create(kFlyMoveTime, Vec2{x, kFlyY})));
  }
}

void MainuiChat::ClickTipIconHandler(MainUiIcon* icon) {
  // On a cross server a click only shows a message; the entry's callback does not run there.
  if (IS_ON_CROSSSERVER) {
    const std::string text = Language::Instance ? Language::Instance->Text("Common", "OnCrossServerTip") : std::string();
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
    return;
  }
  TipEntry* e = EntryOf(icon);
  if (e && e->callback) {
    TipCallback cb = e->callback;  // the callback may announce a new count and replace it
    cb(icon);
  }
}

void MainuiChat::ShowTipIcon() {
  if (mt_layout_tip_) mt_layout_tip_->setVisible(true);
}

void MainuiChat::HideTipIcon() {
  if (mt_layout_tip_) mt_layout_tip_->setVisible(false);
}

// Also records the choice in bshow_tip, which ShowTipIcon and HideTipIcon leave unchanged.
void MainuiChat::SetTipsUiVisible(bool value) {
  if (mt_layout_tip_) mt_layout_tip_->setVisible(value);
  bshow_tip = value;
}

void MainuiChat::SetHideTipsGroup() {
  if (mt_layout_tip_group_) mt_layout_tip_group_->setVisible(false);
}

bool MainuiChat::IsTipGroupShown() const {
  Layout* tex = mt_layout_tip_group_ ? mt_layout_tip_group_->TextureLayout() : nullptr;
  return tex && mt_layout_tip_group_->isVisible();
}

std::vector<Node*> MainuiChat::GetTipGroupButtons() const {
  std::vector<Node*> out;
  // The buttons sit two levels down, as OpenViewGroup builds one row layout for each button.
  // Before the first opening there is no list and the result is empty.
  if (Node* list = tip_group_list_.get())
    for (const auto& row : list->getChildren())
      for (const auto& c : row->getChildren()) out.push_back(c.get());
  return out;
}

void MainuiChat::RemindChange(const std::string& group_name, int num) {
  // The gate latches: once circle and level both reach the configured values, later calls skip the
  // test until InitTips or DeleteTips clears the flag. Without RoleData both count as 0.
  if (!isCanShowViewTips) {
    const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
    const int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
    const auto& gate = Config.betterGo;
    if (gate.circle <= circle && gate.level <= level) isCanShowViewTips = true;
    else return;
  }
  if (group_name != kViewTipsGroup || !RemindManager::Instance || !MainuiData::Instance) return;
  const MainuiIconConfig* cfg = MainuiData::Instance->IconConfig();
  // Keyed by button, so members that share a button give one row, the last one read, and the rows
  // come out in ascending button order. Active members with buttons 2, 1 and 2 give two rows, 1
  // then 2, and a tip count of 2.
  std::map<int, const RemindViewRow*> by_btn;
  for (const std::string& name : RemindManager::Instance->GetRemindGroupMembers(group_name)) {
    // Without a config no row is collected, so the count below is 0 and the tip icon is removed.
    if (RemindManager::Instance->GetRemind(name) <= 0 || !cfg) continue;
    auto row = cfg->RemindView.find(name);
    if (row != cfg->RemindView.end()) by_btn[row->second.btn] = &row->second;
  }
  std::vector<const RemindViewRow*> list;
  for (const auto& [btn, row] : by_btn) list.push_back(row);
  if (MainuiCtrl::Instance) {
    // The callback keeps its own copy of the list, but the elements point into the icon config, so
    // that table must stay loaded while the tip can be clicked. A click toggles the popup: open
    // closes it, closed fills it again.
    MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::RemindView, static_cast<int>(list.size()),
                                    [this, list](MainUiIcon*) {
                                      if (IsTipGroupShown()) {
                                        SetHideTipsGroup();
                                        return;
                                      }
                                      if (mt_layout_tip_group_) mt_layout_tip_group_->setVisible(true);
                                      OpenViewGroup(list);
                                    });
  }
  // Closes a popup that is still open when the group has nothing left to remind of.
  if (num <= 0) SetHideTipsGroup();
}

void MainuiChat::OpenViewGroup(const std::vector<const RemindViewRow*>& list) {
  Layout* layer = mt_layout_tip_group_ ? mt_layout_tip_group_->TextureLayout() : nullptr;
  if (!layer) return;
  // Background and list are made on the first opening and kept; only the rows are rebuilt each
  // time.
  if (!tip_group_bg_.get()) {
    auto bg = XUI::CreateImageViewScale9(0, 0, kPopupBgSize.width, kPopupBgSize.height, ResPath::GetCommon("bg_003"));
    bg->setAnchorPoint({0, 0});
    tip_group_bg_ = NodeRef(layer->addChild(std::move(bg), kPopupZ - 1));
  }
  if (!tip_group_list_.get()) {
    auto l = XUI::CreateLayout(0, 0, kPopupListSize.width, kPopupListSize.height);
    tip_group_list_ = NodeRef(layer->addChild(std::move(l), kPopupZ));
  }
  Node* list_node = tip_group_list_.get();
  list_node->removeAllChildren();
  // GroupBaseRender rows from the top: one button each, opening its view and closing the popup.
  float top = kPopupListSize.height;
  for (const RemindViewRow* row : list) {
    // Positions count from the bottom edge, so top is lowered before use: with height 160 and rows
    // of 40, the rows start at 120, 80, 40 and 0, and four fill the list.
    top -= kPopupRowSize.height;
    auto render = XUI::CreateLayout(0, top, kPopupRowSize.width, kPopupRowSize.height);
    auto btn = XUI::CreateButton((kPopupRowSize.width - kPopupButtonSize.width) / 2,
                                 (kPopupRowSize.height - kPopupButtonSize.height) / 2, kPopupButtonSize.width,
                                 kPopupButtonSize.height, row->name, ResPath::GetCommon("btn_004"),
                                 ResPath::GetCommon("btn_004"));
    btn->setTitleFontSize(kPopupFontSize);
    const C3b& c = COLOR3B.COLOR_FFD88C;
    btn->setTitleColor({c.r, c.g, c.b});
    Node* b = render->addChild(std::move(btn));
    // Copied so that the click handler does not depend on the config row.
    const std::string view = row->openView;
    const int index = row->index;
    XUI::AddClickEventListener(
        b,
        [this, view, index] {
          if (ViewManager::Instance) ViewManager::Instance->Open(view, index);
          SetHideTipsGroup();
        },
        true);
    list_node->addChild(std::move(render));
  }
}

// Here tip_type names the kind to leave untouched. Hiding stores the visibility of the other kinds
// in tip_type_visible, and showing brings back a kind whose stored value is true.
void MainuiChat::IsVisibleTipIconTwo(bool is_visible, int tip_type) {
  for (auto& e : tip_icon_list) {
    if (e->tip_type == tip_type) continue;
    MainUiIcon* icon = e->icon.get();
    if (auto p = tip_icon_pos_list.find(e->tip_type); p != tip_icon_pos_list.end()) icon->SetPosition(p->second.x, p->second.y);
    auto seen = tip_type_visible.find(e->tip_type);
    if (is_visible && seen != tip_type_visible.end() && seen->second) {
      icon->SetVisible(true);
    } else {
      tip_type_visible[e->tip_type] = icon->IsVisible();
      icon->SetVisible(false);
    }
  }
}

void MainuiChat::UpdateAllTipIconPos(float x, float y) {
  // An unchanged position returns early, so callers may repeat the call without restarting the
  // move.
  if (!mt_layout_tip_ || (x == tip_x && y == tip_y)) return;
  tip_x = x;
  tip_y = y;
  mt_layout_tip_->stopAllActions();
  // Replays the last menu state, which moves the background to the new position without changing
  // whether it shows.
  ChangeTipShowState(record_show_menu);
}

void MainuiChat::ChangeTipShowState(std::optional<bool> show_menu) {
  // Stored even before the layouts exist, so that UpdateAllTipIconPos can replay it later.
  record_show_menu = show_menu;
  if (!mt_layout_tip_bg_) return;
  // No value counts as a closed menu, so the tips show.
  mt_layout_tip_bg_->setVisible(!show_menu.value_or(false));
  mt_layout_tip_bg_->MoveTo(PLAY_TIME, tip_x, tip_y);
}
