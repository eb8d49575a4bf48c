/*
 * Shows a single item with a fixed text and lets the player do nothing but close it. SetData keeps
 * the record, and Refresh draws it at opening or at once if the popup is already open. A timer as
 * long as the fade-in sets in_next_guide, which OnGetUiNode needs before it reports a widget as
 * ready.
 */
#include "game/guide/one_use_item_view.h"

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/guide/key_item_use_view.h"
#include "game/mainui/mainui_chat.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

SpecialUseItem::SpecialUseItem() : XuiBaseView(ViewName::SpecialUseItem) {
  texture_path_list = {"res/xui/f_key_eq.png"};
  config_tab = {{"key_equip_ui_cfg", 2, {0}}};
  is_async_load = false;
  can_penetrate = true;
  zorder = COMMON_CONSTS::PANEL_MAX_ZORDER;
}

SpecialUseItem::~SpecialUseItem() { DeleteMe(); }

// The compared config and the old item are ignored. A closed popup draws the record later, from
// OpenCallBack.
void SpecialUseItem::SetData(const ItemRecord& record, const ItemConfigRecord*, const std::optional<ItemRecord>&) {
  record_ = record;
  if (IsOpen()) Refresh();
}

void SpecialUseItem::LoadCallBack(int, int) {
  if (Node* panel = GetWidget("layout_special_use")) {
    auto ph = ph_list.find("ph_item");
    // The rectangle is the fallback for a layout without the ph_item placeholder; only its origin
    // is used.
    const Rect at = ph != ph_list.end() ? ph->second : Rect(16, 70, 80, 80);
    cell_ = std::make_unique<BaseCell>();
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(panel, 10);
    XUI::AddClickEventListener(panel, [this] { Close(); });
  }
  for (const char* name : {"btn_ok", "btn_close"})
    if (Node* btn = GetWidget(name)) XUI::AddClickEventListener(btn, [this] { Close(); });
}

void SpecialUseItem::OpenCallBack() {
  in_next_guide = false;
  if (Node* root = GetRootNode()) {
    const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
    const Size size = root->getContentSize();
    // Where the quick-use popup stands.
    root->stopAllActions();
    root->setPosition(screen.width / 2 + MainuiChat::width / 2 - size.width / 2, MainuiChat::height + size.height / 2 + 20);
    root->setOpacity(0);
    root->runAction(FadeIn::create(kFadeTime));
  }
  // Runs as long as the fade, so the flag turns true when the popup is fully visible.
  entrance_ = GlobalTimerQuest::AddDelayTimer([this] { in_next_guide = true; }, kFadeTime);
  Refresh();
}

// Without a record or its config, the cell, name and description are emptied; the button keeps its
// title.
void SpecialUseItem::Refresh() {
  const ItemConfigRecord* cfg = record_ ? ItemData::Config(record_->item_id) : nullptr;
  if (cell_) {
    if (cfg) {
      cell_->SetData(*record_);
    } else {
      cell_->ClearData();
    }
  }
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_item_name"))) {
    name->setString(cfg ? cfg->name : std::string());
    const C3b c = cfg && ItemData::Instance ? ItemData::Instance->GetItemColor(cfg->id) : C3b{255, 255, 255};
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_desc"))) {
    desc->clearElements();
    if (cfg && Language::Instance) RichTextUtil::ParseRichText(desc, Language::Instance->Text("ItemTip", "BossIllustrated"), 16);
  }
  if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_ok")))
    btn->setTitleText(Language::Instance ? Language::Instance->TextAt({"Tip", "ButtonLabel", "2"}) : std::string());
}

// During the entrance a found widget is returned but marked not ready; an unknown name gives null
// and false.
std::pair<Node*, bool> SpecialUseItem::OnGetUiNode(const std::string& node_name) {
  auto [node, ready] = XuiBaseView::OnGetUiNode(node_name);
  if (!node) return {nullptr, false};
  return {node, ready && in_next_guide};
}

void SpecialUseItem::ReleaseCallBack() {
  // Cancelled first, so a pending entrance timer cannot set in_next_guide again after it is
  // cleared below.
  entrance_.Reset();
  in_next_guide = false;
  cell_.reset();
}
