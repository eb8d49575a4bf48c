/*
 * Draws the revive dialog and decides which revive request a click sends. A flush with "all" first
 * lays out the widgets for the current kind and starts the countdown, then the price line is
 * refreshed; other flushes refresh the price alone. The kind, the free count and the affordability
 * result are shared state: drawing sets them up and the click handler relies on them.
 */
#include "game/fuhuo/fuhuo_view.h"

#include <algorithm>

#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuhuo_msg.h"
#include "runtime/models/scene.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"

namespace {

template <class... A>
std::string FuhuoText(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->FormatAt({"Fuhuo", key}, args...) : std::string();
}

// A null node or one of another class fails the cast, so a layout lacking the widget is simply
// skipped.
void SetLabel(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}

void SetLabelColor(Node* node, C3b c) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setTextColor(Color4B{c.r, c.g, c.b, 255});
}

void ShowNode(Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

// A scene listed with a false value counts as not limited, just like one that is absent.
bool InLimitScene() {
  if (!GlobalConfig || !Scene::Instance) return false;
  auto it = GlobalConfig->ReliveLimitSceneList.find(Scene::Instance->GetSceneId());
  return it != GlobalConfig->ReliveLimitSceneList.end() && it->second;
}

}  // namespace

// The normal kind shows two groups side by side. The other kinds hide the right one, so the left
// group moves 70 to the right, from 98 to 168.
Vec2 FuhuoView::FuhuoViewLeftLayoutPos(FuhuoViewType type) {
  return type == FuhuoViewType::NormalFuhuo ? Vec2{98, 68} : Vec2{168, 68};
}

FuhuoView::FuhuoView() : XuiBaseView("") {
  texture_path_list = {"res/xui/common.png", "res/xui/f_npc_dialog.png"};
  config_tab = {{kLayoutName, 1, {0}}};
  is_modal = true;
}

FuhuoView::~FuhuoView() { DeleteMe(); }

void FuhuoView::LoadCallBack(int, int) {
  if (Node* btn = GetWidget("btn_manhuo"))
    XUI::AddClickEventListener(btn, [this] { OnClickFuhuoBtn(REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD); }, true);
  if (Node* btn = GetWidget("btn_fuhuodian"))
    XUI::AddClickEventListener(btn, [this] { OnClickFuhuoBtn(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME); }, true);
  if (ItemData::Instance) {
    auto fn = std::make_shared<ItemData::ChangeFn>(
        [this](int change_type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          // An empty item_id never equals FUHUO_ITEM, so a change without an id passes only when
          // it is a whole-list change.
          if (change_type == ITEM_CHANGE_TYPE::LIST || item_id == FUHUO_ITEM) Flush(0, "stuff_change");
        });
    bag_change_fn_ = fn;
    bag_change_ = ItemData::Instance->NotifyDataChangeCallBack(fn);
  }
  UpdateFuhuoStuff();
}

// The layout step runs before the price step.
void FuhuoView::OnFlush(const XuiFlushParam& param, int) {
  if (param.count("all")) UpdateFuhuoViewByType();
  UpdateFuhuoStuff();
}

// Zeroing the timer id matters as much as cancelling it: the next layout starts a countdown only
// while the id is 0. The kind is kept here and returns to normal only on release.
void FuhuoView::CloseCallBack() {
  killer_name.clear();
  auto_fuhuo_time = 0;
  GlobalTimerQuest::CancelQuest(fuhuo_timer);
  fuhuo_timer = 0;
}

void FuhuoView::ReleaseCallBack() {
  if (ItemData::Instance && bag_change_) ItemData::Instance->UnNotifyDataChangeCallBack(bag_change_);
  bag_change_ = 0;
  bag_change_fn_.reset();
  GlobalTimerQuest::CancelQuest(fuhuo_timer);
  fuhuo_timer = 0;
  fuhuo_type = FuhuoViewType::NormalFuhuo;
  change_fuhuo_type.reset();
  isEnough.reset();
}

void FuhuoView::SetTip(const std::string& markup) {
  const C3b c = COLOR3B.COLOR_FFF7D8;
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_tips")))
    RichTextUtil::ParseRichText(rich, markup, FONTSIZE, Color3B{c.r, c.g, c.b});
}

// Runs once a second. From 2 it draws 1 and then 0; the following tick would reach -1, so the
// value is put back to 0 and the last tip stays on screen.
void FuhuoView::OnCountdownTick() {
  auto_fuhuo_time -= 1;
  if (auto_fuhuo_time >= 0) SetTip(FuhuoText("FuHuoTips", RichTextUtil::EscapeRichText(killer_name), auto_fuhuo_time));
  else auto_fuhuo_time = 0;
}

void FuhuoView::UpdateFuhuoViewByType() {
  // The killer's name is another player's text: escaped before it reaches the markup.
  const std::string name = RichTextUtil::EscapeRichText(killer_name);
  // A repeated flush leaves a running countdown alone instead of adding a second one that would
  // count twice as fast. In a limited scene the tip carries no time, so no timer is started.
  if (auto_fuhuo_time > 0 && fuhuo_timer == 0) {
    if (InLimitScene()) {
      SetTip(FuhuoText("FuHuoLimitTips", name));
    } else {
      SetTip(FuhuoText("FuHuoTips", name, auto_fuhuo_time));
      fuhuo_timer = GlobalTimerQuest::AddRunQuest([this] { OnCountdownTick(); }, 1);
    }
  }

  // Cleared on each layout so that an override set by the warfare kind does not carry over to
  // another kind.
  change_fuhuo_type.reset();
  Node* left = GetWidget("lab_free_fuohuo");
  Node* right = GetWidget("lab_free_count");
  Node* right_group = GetWidget("layout_right_fuhuo");
  switch (fuhuo_type) {
    case FuhuoViewType::NormalFuhuo:
      SetLabel(left, FuhuoText("FreeFuhuo"));
      SetLabel(right, FuhuoText("ReliveCount", free_fuhuo_count));
      SetLabelColor(right, COLOR3B.WHITE);
      ShowNode(right, free_fuhuo_count > 0);
      ShowNode(right_group, true);
      break;
    case FuhuoViewType::WarfareFuhuo:
      SetLabel(left, FuhuoText("SurplusCount", free_fuhuo_count));
      SetLabel(right, FuhuoText("ReliveCount", free_fuhuo_count));
      ShowNode(right_group, false);
      // Makes the remaining button send the in-place revive, although its listener passes the
      // back-home kind.
      change_fuhuo_type = REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD;
      break;
    case FuhuoViewType::CampWarFuhuo:
      SetLabel(left, FuhuoText("FreeFuhuo"));
      SetLabel(right, FuhuoText("CampWarFuhuo", CampWarConfig ? CampWarConfig->reliveNeedYb : 0));
      SetLabelColor(right, COLOR3B.COLOR_FF3934);
      ShowNode(right, true);
      ShowNode(right_group, false);
      break;
    case FuhuoViewType::Kftm:
      SetLabel(left, FuhuoText("FreeFuhuo"));
      SetLabel(right, "");
      ShowNode(right, false);
      ShowNode(right_group, false);
      if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_fuhuodian"))) btn->setTitleText(FuhuoText("FuhuoName"));
      break;
  }
  SetLabelColor(left, COLOR3B.COLOR_1CF21C);
  if (Node* group = GetWidget("layout_left_fuhuo")) group->setPosition(FuhuoViewLeftLayoutPos(fuhuo_type));
  ShowNode(GetWidget("rich_manhuo"), false);
}

// Works out whether the in-place revive can be paid for and shows its price. Kinds other than
// normal, and a normal revive with a free count left, hide the price and count as affordable.
void FuhuoView::UpdateFuhuoStuff() {
  ShowNode(GetWidget("txt_desc"), false);
  Node* line = GetWidget("layout_need_yuanbao");
  if (fuhuo_type != FuhuoViewType::NormalFuhuo || free_fuhuo_count > 0) {
    isEnough = true;
    ShowNode(line, false);
    return;
  }
  ShowNode(line, true);
  int64_t cost = 0;
  if (ReliveConfig && !ReliveConfig->placeReliveConsumeZs.empty()) {
    const auto& costs = ReliveConfig->placeReliveConsumeZs;
    const int paid = FuhuoCtrl::Instance ? FuhuoCtrl::Instance->GetPlaceReliveConsumeDouble() : 0;
    // Prices are listed by revive number, and the last one applies from there on. With three
    // prices, paid 1 gives step 2 and the second price, while paid 5 is clamped to step 3. The
    // check for an empty list above is required, since the clamp needs an upper bound of at least
    // 1.
    const size_t step = std::clamp<int64_t>(static_cast<int64_t>(paid) + 1, 1, static_cast<int64_t>(costs.size()));
    cost = costs[step - 1];
  }
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  // Gold equal to the price is enough. Without RoleData the gold counts as 0, so a positive price
  // is refused.
  isEnough = cost <= gold;
  Node* text = GetWidget("txt_yuanbao");
  SetLabel(text, FuhuoText("NeedYb", cost));
  SetLabelColor(text, *isEnough ? COLOR3B.COLOR_1CF21C : COLOR3B.COLOR_FF3934);
}

// The kind is settled in order: the caller's choice, then the layout's override, then the cross
// boss kind, which forces an in-place revive and skips the price check. If none supplied a kind,
// the request falls back to back-home.
void FuhuoView::OnClickFuhuoBtn(std::optional<int> fuhuo_kind) {
  if (change_fuhuo_type) fuhuo_kind = change_fuhuo_type;
  if (fuhuo_type == FuhuoViewType::Kftm) {
    fuhuo_kind = REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD;
    isEnough = true;
  }
  // isEnough is optional, and an unset value also differs from true, so a paid revive is refused
  // until the price has been worked out at least once. Back-home requests skip this check.
  if (fuhuo_kind == REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD && isEnough != true) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(FuhuoText("DiamondNotEnough"));
    return;
  }
  FuhuoCtrl::SendFuhuoReq(fuhuo_kind.value_or(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME));
}
