/*
 * Draws one way of the item source popup and turns a tap on its go link into an action. OnFlush
 * fills the name and decides whether the link shows; the tap runs CallBackFunc, which reads the
 * row again and picks the action by its click type. Window rows go on to OpenView, where some
 * windows have their own conditions and the rest pass the view manager's gate. NPC rows go to
 * ClickNpc, which parses the target out of the row's parameter.
 */
#include "game/common_road/common_road_item.h"

#include <charconv>
#include <string_view>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/view_def.h"
#include "game/common_road/common_road_view.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/sys_gift/sys_gift_ctrl.h"
#include "game/task/task_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "game/shop/shop_data.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// A missing controller counts as not over. OnFlush and OpenView both ask this, so the name on the
// row and the window its link leads to change together.
bool FirstChargeOver() {
  return ChargeFirstCtrl::Instance && !ChargeFirstCtrl::Instance->GetData().GetFirstChargeIconOpen();
}

std::string Text(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : std::string();
}

void Float(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingLabel(text);
}
void FloatTopRight(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

// The number form is tried first: "3" goes out as the integer 3, "3a" as text, and a missing
// parameter as an empty value.
ViewValue ParamValue(const std::optional<std::string>& param) {
  if (!param) return ViewValue();
  if (std::optional<int> n = CommonRoadTabOf(param)) return ViewValue(*n);
  return ViewValue(*param);
}

// The popup closes by its name: its owner (OtherCtrl) opens it, and this folder does not reach up
// to the owner.
void CloseRoad() {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CommonRoadView);
}

}  // namespace

void CommonRoadItem::CreateChild() {
  BaseRender::CreateChild();
  auto it = node_t_list.find("btn_road_go");
  if (it != node_t_list.end()) XUI::AddClickEventListener(it->second.get(), [this] { CallBackFunc(); }, true);
}

void CommonRoadItem::OnFlush() {
  const CommonRoadRow* row = Row();
  if (!row) return;
  if (auto it = node_t_list.find("lbl_road_name"); it != node_t_list.end()) {
    if (auto* name = it->second.as<Label>()) {
      name->setString(row->clickView == ViewName::ChargeFirst && FirstChargeOver() ? "每日充值" : row->name);
      name->setTextColor(Color4B{0x1c, 0xf2, 0x1c, 255});
    }
  }
  // The link is hidden, not removed, so the same render can show it again when it is flushed with
  // a row of a known type.
  if (auto it = node_t_list.find("btn_road_go"); it != node_t_list.end())
    it->second->setVisible(row->clickType && IsCommonRoadClickType(*row->clickType));
}

void CommonRoadItem::CallBackFunc() {
  const CommonRoadRow* found = Row();
  if (!found || !found->clickType || !ViewManager::Instance) return;
  const CommonRoadRow row = *found;  // closing the popup may release this render
  ViewManager& views = *ViewManager::Instance;
  const std::string& type = *row.clickType;
  const std::optional<int> tab = CommonRoadTabOf(row.clickParam);
  if (type == "OpenView") {
    // OpenView does its own closing, since one of its paths keeps the popup up.
    OpenView(row);
    return;
  }
  if (type == "ClickNpc") {
    ClickNpc(row);
  } else if (type == "BuyItem") {
    if (row.clickView == ViewName::Shop) {
      views.Open(ViewName::Shop, tab);
      // The wanted item goes in a flush after the open. Without a numeric parameter the open gets
      // no tab and the flush uses index 0.
      views.FlushView(ViewName::Shop, tab.value_or(0), "find_item", ViewValue::Map({{"item_id", row.buyItemId}}));
    }
  } else if (type == "EvenyDayExp") {
    if (TaskCtrl::Instance) TaskCtrl::Instance->DoEveryDayExp();
  } else if (type == "RecoveryView") {
    if (GhostEquipmentCtrl::Instance) GhostEquipmentCtrl::Instance->OpenRecovery(tab.value_or(1));
  } else if (type == "FuBen") {
    if (row.clickView == ViewName::MaterialFbView) {
      views.Open(ViewName::MaterialFbView, tab);
      views.FlushView(ViewName::MaterialFbView, tab.value_or(0), "change_tab",
                      ViewValue::Map({{"change_tab", row.changeTab}}));
    }
  } else if (type == "JumpToTask") {
    auto [node, ready] = views.GetUiListNode(ViewName::MainUi, "taskList", ViewValue(tab.value_or(0)));
    // The entry is pressed as if tapped, and the role window closes, only when the node is a
    // widget and ready; the popup closes in either case.
    if (auto* widget = dynamic_cast<Widget*>(node); widget && ready) {
      widget->performClick();
      views.Close(ViewName::Role);
    }
  } else {
    return;  // no go link
  }
  CloseRoad();
}

// Relies on CallBackFunc having checked the view manager. A branch that returns has dealt with the
// tap completely; a branch that falls through leaves the opening to the gate at the end.
void CommonRoadItem::OpenView(const CommonRoadRow& row) {
  ViewManager& views = *ViewManager::Instance;
  std::string view = row.clickView;
  const std::optional<int> tab = CommonRoadTabOf(row.clickParam);
  if (view == ViewName::ChargeFirst && FirstChargeOver()) {
    if (!(ChargeEveryDayCtrl::Instance && ChargeEveryDayCtrl::Instance->IsEveryDayChargeOpen())) {
      Float(Text("ChargeFirst", "ReceiveAll"));
      CloseRoad();
      return;
    }
    view = ViewName::ChargeEveryDay;
  } else if (view == ViewName::SysGiftView) {
    if (!(SysGiftCtrl::Instance && SysGiftCtrl::Instance->data->GetIsOpen())) {
      Float(Text("SysGift", "Tips"));
      CloseRoad();
      return;
    }
  } else if (view == ViewName::HeavenTreasureView) {
    if (!(HeavenTreasureCtrl::Instance && HeavenTreasureCtrl::Instance->data->GetIsOpen())) Float(Text("SysGift", "Tips"));
  } else if (view == ViewName::BreakShieldGift) {
    BreakShieldGiftData* gift = GodRichCtrl::Instance ? GodRichCtrl::Instance->break_shield_data.get() : nullptr;
    if (gift && gift->IsOpen()) {
      if (gift->GetCurChargeState().first == 1) {
        FloatTopRight(Text("KFMustBuy", "buyPrvStage"));
      } else {
        views.Open(ViewName::BreakShieldGift);
      }
    } else {
      FloatTopRight(Text("KFMustBuy", "NotOpen"));
    }
    CloseRoad();
    return;
  } else if (view == ViewName::LingLongExplore || view == ViewName::Explore) {
    const bool first = LingLongExploreCtrl::Instance && LingLongExploreCtrl::Instance->data->IsActivityOpen();
    // The second activity is asked only when the first is closed, so the first wins if both are
    // open. The plain Explore window opens only when neither is: with the second alone open, an
    // Explore row gets the refusal text and a LingLongExplore row opens the second window.
    const bool second = !first && LingLongExploreTwoCtrl::Instance && LingLongExploreTwoCtrl::Instance->data->IsActivityOpen();
    if (view == ViewName::Explore) {
      if (!first && !second) {
        views.Open(ViewName::Explore);
      } else {
        FloatTopRight(Text("KFMustBuy", "NotOpen"));
      }
    } else if (first) {
      views.Open(ViewName::LingLongExplore);
    } else if (second) {
      views.Open(ViewName::LingLongExploreTwo);
    } else {
      FloatTopRight(Text("KFMustBuy", "NotOpen"));
    }
    CloseRoad();
    return;
  } else if (view == ViewName::EquipSysView && row.flag) {
    // Only flagged rows land here, on the equip_sys_strengthen tab with selectIndex 2; the same
    // window without the flag takes the general case with the row's own tab.
    if (views.CanShowUi(view).allowed) {
      const std::optional<int> strengthen = TabIndex::Find("equip_sys_strengthen");
      views.Open(view, strengthen);
      views.FlushView(view, strengthen.value_or(0), "select_index", ViewValue::Map({{"selectIndex", 2}}));
    } else {
      FloatTopRight(Text("RoleView", "NotOpen"));
    }
    CloseRoad();
    return;
  } else if (view == ViewName::Shop) {
    if (!(ShopData::Instance && ShopData::Instance->IsGodFieldOpen())) {
      FloatTopRight(Text("Common", "SysNoOpenTips"));
      return;  // the popup stays
    }
    views.Open(ViewName::Shop, tab);
    CloseRoad();
    return;
  }
  // The general case: the gate's refusal text, or the common one when it has none.
  CanShowResult can = views.CanShowUi(view, tab);
  if (can.allowed) {
    views.Open(view, tab, ParamValue(row.viewParam));
  } else {
    Float(can.reason.empty() ? Text("Common", "SysNoOpenTips") : can.reason);
  }
  CloseRoad();
}

// Takes "npc/scene": "12/103" splits at index 2 into npc 12 and scene 103. With a missing slash,
// or a part that is not a whole number, no flight starts. The popup itself is closed by
// CallBackFunc.
void CommonRoadItem::ClickNpc(const CommonRoadRow& row) {
  const std::string param = row.clickParam.value_or("");
  const size_t slash = param.find('/');
  int npc_id = 0, scene_id = 0;
  auto number = [](std::string_view t, int& out) {
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    // from_chars stops quietly at the first character it cannot use, so the end check is what
    // rejects "12x"; an overflowing number fails on the error code.
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size();
  };
  if (slash == std::string::npos || !number(std::string_view(param).substr(0, slash), npc_id) ||
      !number(std::string_view(param).substr(slash + 1), scene_id)) {
    ErrorLog("[CommonRoadItem] ClickNpc parameter \"", param, "\" is not npc/scene: nothing sent");
  } else if (MapCtrl::Instance) {
    MapCtrl::Instance->FlyTo(TelePort::enTpToNpcAtSameScene, npc_id, scene_id);
  }
  // Runs after a bad parameter too.
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Role);
}
