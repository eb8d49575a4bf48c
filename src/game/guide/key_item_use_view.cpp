/*
 * Runs the quick-use popup from offer to exit. SetData stores the item and opens the window, where
 * OpenCallBack starts the countdown and Refresh fills the widgets that Build made. Tick counts
 * down to OnAutoEquip, which ends in either OnClickEquip, sending the request that fits the item's
 * class, or Close. Close only starts the exit; a delayed timer then does the real closing and
 * tells the guide controller. Countdown and exit share count_timer_, and closing_ marks that the
 * exit is running.
 */
#include "game/guide/key_item_use_view.h"

#include <set>

#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_equip_view.h"
#include "game/mainui/mainui_chat.h"
#include "game/role/role_ctrl.h"
#include "game/wing_new/wing_ctrl.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// Entry n of Tip.ButtonLabel.
constexpr int kHandleEquipLabel = 1;  // EquipTip.HANDLE_EQUIP

// The key is an attribute type, or the type plus 1000 for a joined minimum and maximum pair: type
// 5 reads entry "5" alone and "1005" as a pair. Without the language tables the name is empty.
std::string AttrName(int key) {
  return Language::Instance ? Language::Instance->TextAt({"Role", "BuffAttrName", std::to_string(key)}) : std::string();
}

}  // namespace

KeyItemUseView::KeyItemUseView() : XuiBaseView(ViewName::ItemUse) {
  is_async_load = false;
  can_penetrate = true;
  zorder = COMMON_CONSTS::PANEL_MAX_ZORDER;
}

KeyItemUseView::~KeyItemUseView() { DeleteMe(); }

void KeyItemUseView::SetView2Top(bool top) {
  is_top = top;
  SetZOrder(top ? COMMON_CONSTS::PANEL_MAX_ZORDER : -3);
}

void KeyItemUseView::SetData(const ItemRecord& record, const ItemConfigRecord* compared) {
  record_ = record;
  // The config is copied, so the caller's pointer need not outlive this call. An empty config also
  // switches the attribute lines off, as Refresh wants entries on both sides.
  compared_ = compared ? *compared : ItemConfigRecord{};
  if (IsOpen() && !closing_) {
    // An open popup takes the new item in place: running the open callback again restarts the
    // fade-in and the countdown at 5 and redraws all widgets.
    OpenCallBack();
  } else {
    Open();
  }
}

void KeyItemUseView::LoadCallBack(int, int) {
  Build();
  SetView2Top(!(GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing()));
}

void KeyItemUseView::Build() {
  Node* root = GetRootNode();
  if (!root) return;
  root->setContentSize(Size(kWidth, kHeight));
  // Files each node under the name by which Refresh and ShowTitle later ask for it, and passes
  // null through unchanged.
  auto keep = [this](const std::string& name, Node* n) {
    if (n) node_t_list[name] = NodeRef(n);
    return n;
  };
  keep("img9_bg", root->addChild(XUI::CreateImageViewScale9(0, 0, kWidth, kHeight, "res/xui/f_key_eq/img9_bg.png")));
  cell_ = std::make_unique<BaseCell>();
  cell_->SetPosition(16, 100);
  cell_->AddTo(root, 10);
  keep("lbl_item_name", root->addChild(XUI::CreateText(110, 150, 190, 28, TextHAlign::Left, "", 20)));
  Node* hint = keep("img_skill_hint", root->addChild(XUI::CreateImageView(110, 110, "res/xui/f_key_eq/img_skill_hint.png")));
  if (hint) hint->setVisible(false);
  Node* desc = keep("rich_desc", root->addChild(XUI::CreateRichText(110, 100, 190, 48)));
  if (desc) desc->setVisible(false);
  for (int i = 1; i <= kAttrLines; ++i) {
    // Lines run downwards 24 apart: y is 106, 82 and 58 for i = 1, 2 and 3.
    const float y = 130 - 24.f * static_cast<float>(i);
    Node* line = keep("rich_attr_" + std::to_string(i), root->addChild(XUI::CreateRichText(110, y, 170, 22)));
    Node* arrow = keep("img_arrow_" + std::to_string(i),
                       root->addChild(XUI::CreateImageView(285, y, "res/xui/f_key_eq/img_up_arrow.png")));
    if (line) line->setVisible(false);
    if (arrow) arrow->setVisible(false);
  }
  // Only a starting label; ShowTitle replaces it with the countdown title on the first Refresh.
  const std::string label =
      Language::Instance ? Language::Instance->TextAt({"Tip", "ButtonLabel", std::to_string(kHandleEquipLabel)}) : "";
  Node* btn = keep("btn_equip", root->addChild(XUI::CreateButton(200, 8, 110, 44, label, "res/xui/common/btn_yellow.png")));
  if (btn) XUI::AddClickEventListener(btn, [this] { OnClickEquip(); }, true);
  Node* close = keep("btn_close", root->addChild(XUI::CreateButton(kWidth - 40, kHeight - 40, 40, 40, "",
                                                                   "res/xui/common/btn_close.png")));
  if (close) XUI::AddClickEventListener(close, [this] { Close(); });
}

void KeyItemUseView::OpenCallBack() {
  // Must be cleared here, or Close would return early during this showing.
  closing_ = false;
  if (Node* root = GetRootNode()) {
    const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
    // Lower middle-right, clear of the chat bar's top edge.
    root->stopAllActions();
    // Lines up with the right end of a chat bar centred on the screen, less half the popup's width
    // (160), and stands 120 above the chat height.
    root->setPosition(screen.width / 2 + MainuiChat::width / 2 - kWidth / 2, MainuiChat::height + kHeight / 2 + 20);
    root->setOpacity(0);
    root->runAction(FadeIn::create(kFadeTime));
  }
  // Asked again at each opening, since a guide may have started or ended after the widgets were
  // loaded.
  SetView2Top(!(GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing()));
  count_ = kCountDown;
  // Five ticks, one second apart, so the fifth brings count_ to 0. count_ has to be set before
  // Refresh, which prints it in the button title.
  count_timer_ = GlobalTimerQuest::AddTimesTimer([this] { Tick(); }, 1, kCountDown);
  Refresh();
}

void KeyItemUseView::ShowTitle() {
  if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_equip")))
    btn->setTitleText(Language::Instance ? Language::Instance->Format("Tip", "UseItemC", count_) : std::string());
}

void KeyItemUseView::Tick() {
  --count_;
  if (count_ <= 0) {
    OnAutoEquip();
  } else {
    ShowTitle();
  }
}

// Works in two passes: first the list of gained attributes for the player's profession, then their
// text, joining the two sides of a pair. It changes no state, so it can be called without the
// popup being open.
std::vector<std::pair<std::string, std::string>> KeyItemUseView::CheckAndAddAttr(
    const std::vector<ItemStaticAttr>& attrs) const {
  const int prof = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  const std::vector<ItemStaticAttr> own = CommonDataManager::ExceptLocalJobAttr(attrs, prof);
  std::vector<ItemStaticAttr> gains;
  if (!compared_.staitcAttrs.empty()) {
    // Only types present in both lists can gain: 120 against 100 gives 20, an equal or lower value
    // gives nothing, and a type the compared item lacks is left out.
    for (const ItemStaticAttr& a : own)
      for (const ItemStaticAttr& c : compared_.staitcAttrs)
        if (c.type == a.type && a.value - c.value > 0) gains.push_back({a.type, a.value - c.value});
  } else {
    // With nothing to compare against, the item's full values count as the gains.
    gains = own;
  }
  std::vector<std::pair<std::string, std::string>> lines;
  std::set<int> used;
  const auto& tab = KeyEquipView::ATTR_TYPE_TAB();
  for (const ItemStaticAttr& g : gains) {
    const KeyEquipView::AttrTypeRow* row = nullptr;
    for (const auto& r : tab)
      if (r.type == g.type) {
        row = &r;
        break;
      }
    // A type outside the pair table is no half of a pair and gets a line with its single value.
    if (!row) {
      lines.emplace_back(AttrName(g.type), std::to_string(g.value));
      continue;
    }
    // The row index stands for the whole pair, so once one side was handled, the other side makes
    // no second line.
    if (used.count(row->index)) continue;
    used.insert(row->index);
    const ItemStaticAttr* partner = nullptr;
    for (const ItemStaticAttr& p : gains)
      if (p.type == row->typeParam) {
        partner = &p;
        break;
      }
    // The side met first is printed first: gains of 5 and then 8 read "5~8". If the other side did
    // not gain, the pair is dropped without a line.
    if (partner) lines.emplace_back(AttrName(g.type + 1000), std::to_string(g.value) + "~" + std::to_string(partner->value));
  }
  return lines;
}

// Sorts the item into one of three displays: the hint image for key-use items, a description for
// common ones, attribute lines for the rest. An id without a config leaves the cell and name blank
// and hides all three.
void KeyItemUseView::Refresh() {
  const int id = record_.item_id;
  const ItemConfigRecord* cfg = ItemData::Config(id);
  if (cell_) {
    if (cfg) {
      cell_->SetData(record_);
    } else {
      cell_->ClearData();
    }
  }
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_item_name"))) {
    name->setString(cfg ? cfg->name : std::string());
    const C3b c = ItemData::Instance ? ItemData::Instance->GetItemColor(id) : C3b{255, 255, 255};
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  ShowTitle();
  const bool key_use = cfg && KeyEquipView::IsKeyUse(id);
  // Key use wins when an id is in both tables, so hint and description are not shown together.
  const bool common = cfg && !key_use && KeyEquipView::IsKeyUseCommon(id);
  if (Node* hint = GetWidget("img_skill_hint")) hint->setVisible(key_use);
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_desc"))) {
    desc->setVisible(common);
    desc->clearElements();
    if (common) RichTextUtil::ParseRichText(desc, KeyEquipView::KeyUseCommonText(id), 16);
  }
  attr_lines_.clear();
  // Both lists must have entries, so the full-value branch of CheckAndAddAttr is not reached from
  // here.
  if (cfg && !key_use && !common && !cfg->staitcAttrs.empty() && !compared_.staitcAttrs.empty()) {
    for (const auto& [name, value] : CheckAndAddAttr(cfg->staitcAttrs)) {
      if (attr_lines_.size() >= static_cast<size_t>(kAttrLines)) break;
      attr_lines_.push_back("{wordcolor;ffe199;" + name + "：}" + value);
    }
  }
  // Widget names count from 1 and attr_lines_ from 0. With two lines, i = 3 is past the end, so
  // its text is cleared and its arrow hidden along with it.
  for (int i = 1; i <= kAttrLines; ++i) {
    const bool shown = static_cast<size_t>(i) <= attr_lines_.size();
    if (auto* line = dynamic_cast<RichText*>(GetWidget("rich_attr_" + std::to_string(i)))) {
      line->clearElements();
      if (shown) RichTextUtil::ParseRichText(line, attr_lines_[i - 1], 16);
      line->setVisible(shown);
    }
    if (Node* arrow = GetWidget("img_arrow_" + std::to_string(i))) arrow->setVisible(shown);
  }
}

// Sends at most one request and then closes. Soul stones go by item id, while used and worn items
// go by the series of the very record offered. Without a config nothing is sent and the popup
// stays.
void KeyItemUseView::OnClickEquip() {
  const ItemConfigRecord* cfg = ItemData::Config(record_.item_id);
  if (!cfg) return;
  const int id = record_.item_id;
  if (KeyEquipView::IsHunshi(id)) {
    WingCtrl::SendAddWingHunshiReq(id);
  } else if (KeyEquipView::IsKeyUse(id) || KeyEquipView::IsKeyUseCommon(id)) {
    // Types that CannotTakeOffEquip reports send no request; the popup still closes.
    BagCtrl::SendUseItem(record_.series, 0, 1);
  } else if (!EquipData::CannotTakeOffEquip(cfg->type)) {
    const int hand = EquipData::Instance ? EquipData::Instance->GetEquipHandPos(cfg->type, cfg->useType, cfg->nGodDemonType) : 0;
    RoleCtrl::SendFitOutEquip(record_.series, hand);
  }
  Close();
}

// Decides what happens when nobody clicks. Equipment is worn only up to Config.TaskGuideLevel:
// with a limit of 60, a level 60 player has it put on, while at level 61 the popup just closes.
// Without role data the level counts as 0.
void KeyItemUseView::OnAutoEquip() {
  const int id = record_.item_id;
  const int level = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL)) : 0;
  if (KeyEquipView::IsKeyUse(id)) {
    if (KeyEquipView::IsDrugHeldBack(id)) {
      Close();
    } else {
      OnClickEquip();
    }
  } else if (KeyEquipView::IsHunshi(id)) {
    Close();
  } else if (KeyEquipView::IsKeyUseCommon(id) || level <= Config.TaskGuideLevel) {
    OnClickEquip();
  } else {
    Close();
  }
}

void KeyItemUseView::Close() {
  // A second close during the exit keeps the exit's timer (the countdown shares it).
  if (!IsOpen() || closing_) return;
  // Stops the countdown first, so that OnAutoEquip cannot fire while the popup slides out.
  count_timer_.Reset();
  closing_ = true;
  if (Node* root = GetRootNode()) {
    root->stopAllActions();
    root->runAction(Spawn::make(MoveBy::create(kFadeTime, Vec2(100, 0)), FadeOut::create(kFadeTime)));
  }
  // The close itself waits for the exit; a timer of ours, so it goes with the window.
  count_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        // The base class's Close is named outright because this class's own would start another
        // exit. The guide controller is told last, when the window is already closed and can be
        // opened for the next item.
        closing_ = false;
        XuiBaseView::Close();
        if (GuideCtrl::Instance) GuideCtrl::Instance->KeyEquipViewCloseCallBack();
      },
      kFadeTime);
}

// The timer's callback uses this object and its widgets, so it is stopped first. A release in
// mid-exit also drops the delayed close, hence closing_ is cleared here; left set, it would block
// later calls of Close.
void KeyItemUseView::ReleaseCallBack() {
  count_timer_.Reset();
  closing_ = false;
  cell_.reset();
  attr_lines_.clear();
}
