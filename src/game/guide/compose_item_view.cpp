/*
 * Shows a small popup for one recipe and sends its compose request by click or when the countdown
 * ends. SetData stores the row first, then opens the popup or restarts it in place. OpenCallBack
 * positions and fades it in, starts the timers and lets Refresh fill the widgets from the row. The
 * button and the last tick share OnClickCompose, and closing goes through Close, which stops the
 * countdown before it tells the guide controller.
 */
#include "game/guide/compose_item_view.h"

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_chat.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

ComposeItemView::ComposeItemView() : XuiBaseView(ViewName::ComposeEquip) {
  texture_path_list = {"res/xui/f_key_eq.png"};
  config_tab = {{"key_equip_ui_cfg", 3, {0}}};
  is_async_load = false;
  can_penetrate = true;
  zorder = COMMON_CONSTS::PANEL_MAX_ZORDER;
}

// DeleteMe is called here, while the object is still a ComposeItemView, so virtual calls made from
// it reach this class's overrides. From a base destructor they would not.
ComposeItemView::~ComposeItemView() { DeleteMe(); }

// The config argument is ignored; Refresh looks the product up by the row's target id. If the
// popup already shows, OpenCallBack is run by hand so that the new recipe gets a full countdown
// and a new fade.
void ComposeItemView::SetData(const std::optional<ItemRecord>& record, const ItemConfigRecord*, const ShowComposeRow& row) {
  record_ = record;
  row_ = row;
  if (IsOpen()) {
    OpenCallBack();
  } else {
    Open();
  }
}

void ComposeItemView::LoadCallBack(int, int) {
  if (Node* panel = GetWidget("layout_compose")) {
    auto ph = ph_list.find("ph_item");
    const Rect at = ph != ph_list.end() ? ph->second : Rect(16, 70, 80, 80);
    cell_ = std::make_unique<BaseCell>();
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(panel, 10);
    XUI::AddClickEventListener(panel, [this] { Close(); });
  }
  if (Node* btn = GetWidget("btn_compose")) XUI::AddClickEventListener(btn, [this] { OnClickCompose(); }, true);
  if (Node* btn = GetWidget("btn_close")) XUI::AddClickEventListener(btn, [this] { Close(); });
}

void ComposeItemView::OpenCallBack() {
  in_next_guide = false;
  if (Node* root = GetRootNode()) {
    const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
    const Size size = root->getContentSize();
    // The quick-equip popup's place: lower right, beside the chat bar.
    root->stopAllActions();
    // Half the popup's own size is added to each coordinate. On a screen 1136 wide, with a chat
    // bar of 400 and a popup of 200, x is 568 + 200 + 100 + 10 = 878.
    root->setPosition(screen.width / 2 + MainuiChat::width / 2 + size.width / 2 + 10, MainuiChat::height + size.height / 2 + 20);
    root->setOpacity(0);
    root->runAction(FadeIn::create(kFadeTime));
  }
  entrance_ = GlobalTimerQuest::AddDelayTimer([this] { in_next_guide = true; }, kFadeTime);
  // The count is set before Refresh, which prints it in the description.
  count_ = kCountDown;
  count_timer_ = GlobalTimerQuest::AddTimesTimer([this] { Tick(); }, 1, kCountDown);
  Refresh();
}

// Runs once a second: from 5 the text goes to 4, 3, 2 and 1, and the fifth tick reaches 0 and
// composes instead of drawing.
void ComposeItemView::Tick() {
  --count_;
  if (count_ <= 0) {
    OnClickCompose();
    return;
  }
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_desc"))) {
    desc->clearElements();
    if (Language::Instance) RichTextUtil::ParseRichText(desc, Language::Instance->Format("Tip", "ComposeItemC2", count_), 16);
  }
}

void ComposeItemView::Refresh() {
  // Without a product the cell is cleared and the name is empty and white, while the button and
  // countdown work on.
  const ItemConfigRecord* product = row_.targetId > 0 ? ItemData::Config(row_.targetId) : nullptr;
  if (cell_) {
    if (product) {
      ItemRecord shown;
      shown.item_id = row_.targetId;
      shown.num = 1;
      cell_->SetData(shown);
    } else {
      cell_->ClearData();
    }
  }
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_item_name"))) {
    name->setString(product ? product->name : std::string());
    const C3b c = product && ItemData::Instance ? ItemData::Instance->GetItemColor(row_.targetId) : C3b{255, 255, 255};
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_desc"))) {
    desc->clearElements();
    if (Language::Instance) RichTextUtil::ParseRichText(desc, Language::Instance->Format("Tip", "ComposeItemC2", count_), 16);
  }
  if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_compose")))
    btn->setTitleText(Language::Instance ? Language::Instance->Text("Tip", "ComposeItemC1") : std::string());
}

// Close stops the countdown, so a click with 2 seconds left is not followed by a second request at
// zero.
void ComposeItemView::OnClickCompose() {
  EquipmentCtrl::SendCommonCompose(row_.nType, row_.suitIndex, row_.posIndex, 1);
  Close();
}

void ComposeItemView::Close() {
  // The timer stops even if the popup is not open, but the controller is told only about a real
  // close, and only after the base has closed.
  count_timer_.Reset();
  if (!IsOpen()) return;
  XuiBaseView::Close();
  if (GuideCtrl::Instance) GuideCtrl::Instance->ComposeItemViewCloseCallBack();
}

std::pair<Node*, bool> ComposeItemView::OnGetUiNode(const std::string& node_name) {
  auto [node, ready] = XuiBaseView::OnGetUiNode(node_name);
  if (!node) return {nullptr, false};
  // The node is returned even during the entrance, with false beside it, so a guide can tell "not
  // yet" from "no such node".
  return {node, ready && in_next_guide};
}

void ComposeItemView::ReleaseCallBack() {
  count_timer_.Reset();
  // The entrance callback writes to this object, so it is dropped along with the countdown.
  entrance_.Reset();
  in_next_guide = false;
  cell_.reset();
}
