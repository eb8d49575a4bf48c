/*
 * Draws the item tip and carries a button press back to the tip service. SetData stores the
 * record, origin and parameter and asks for a draw; OnFlush then fills the cell and name and
 * rebuilds the buttons from what the service offers for that origin. A press looks the offer up
 * again, closes the tip and only then runs the action. Closing also runs the origin's own close
 * action through CloseCallBack.
 */
#include "game/tips/item_tip_view.h"

#include <string>

#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/cell_item_read.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kButtonWidth = 100;
constexpr float kButtonGap = 10;
}  // namespace

ItemTipView::ItemTipView() : XuiBaseView(ViewName::ItemTip) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 20;
  config_tab = {{kLayout, kRecord, {0}}};
}

// DeleteMe is called here because by the time the base destructor runs, virtual calls no longer
// reach this class's overrides.
ItemTipView::~ItemTipView() { DeleteMe(); }

void ItemTipView::SetData(ViewValue item, int from, ViewValue param) {
  item_ = std::move(item);
  from_ = from;
  param_ = std::move(param);
  Flush();
}

void ItemTipView::LoadCallBack(int, int loaded_times) {
  // The cell is built on the first load only, so a later load cannot add a second one.
  if (loaded_times != 1) return;
  Node* panel = GetWidget("layout_item_tip");
  auto ph = ph_list.find("ph_item_cell");
  if (!panel || ph == ph_list.end()) return;
  cell_ = std::make_unique<BaseCell>();
  // The tip's own cell opens no second tip.
  cell_->SetIsShowTips(false);
  cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
  cell_->AddTo(panel, 10);
}

void ItemTipView::OnFlush(const XuiFlushParam&, int) {
  const CellItem shown = ReadCellItem(item_);
  if (cell_) cell_->SetData(shown);
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_item_name"))) {
    ItemData* items = ItemData::Instance;
    // A missing item service, an id of 0 or less, or an id without a config row gives an empty
    // name in white; the cell still receives the record.
    const bool known = items && shown.item_id > 0 && ItemData::Config(shown.item_id);
    name->setString(known ? items->GetItemName(shown.item_id) : "");
    const C3b c = known ? items->GetItemColor(shown.item_id) : C3b{255, 255, 255};
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  FlushButtons();
}

// The buttons are made again at every draw: another origin offers others.
void ItemTipView::FlushButtons() {
  // The panel owns the buttons and buttons_ only borrows them, so they must leave the panel before
  // the list forgets them, or the old ones would stay on screen.
  for (Button* b : buttons_) b->removeFromParent();
  buttons_.clear();
  Node* panel = GetWidget("layout_item_tip");
  auto ph = ph_list.find("ph_buttons");
  if (!panel || ph == ph_list.end() || !ItemTipService::Instance) return;
  // With a placeholder at x 0, 400 wide, and three buttons, x starts at 400 - 3 * 110 + 10 = 80
  // and goes on to 190 and 300; the last button ends at 300 + 100 = 400, the right edge.
  const Rect r = ph->second;
  const auto offered = OfferedButtons();
  // Right-aligned in the placeholder, the first button leftmost.
  float x = r.origin.x + r.size.width - static_cast<float>(offered.size()) * (kButtonWidth + kButtonGap) + kButtonGap;
  for (size_t k = 0; k < offered.size(); ++k) {
    auto btn = XUI::CreateButton(x, r.origin.y, kButtonWidth, r.size.height, offered[k].label.Text(),
                                 ResPath::GetCommon("btn_103"));
    btn->setName("btn_tip_action" + std::to_string(k + 1));
    auto* b = static_cast<Button*>(panel->addChild(std::move(btn), 10));
    // The listener keeps only the index; OnClickButton finds the action in a fresh list.
    XUI::AddClickEventListener(b, [this, k] { OnClickButton(k); });
    buttons_.push_back(b);
    x += kButtonWidth + kButtonGap;
  }
}

void ItemTipView::OnClickButton(size_t k) {
  if (!ItemTipService::Instance) return;
  const auto offered = OfferedButtons();
  // The offer may have shrunk since the draw; such a press does nothing and leaves the tip open.
  if (k >= offered.size()) return;
  // Copied: the action may open another tip or change the origin's buttons.
  ItemTipService::FromAction action = offered[k].action;
  // Copied before Close, since an action that reopens this tip replaces both members through
  // SetData.
  const ViewValue item = item_, param = param_;
  Close();
  ItemTipService::RunAction(action, item, param);
}

std::vector<ItemTipService::TipButton> ItemTipView::OfferedButtons() const {
  std::vector<ItemTipService::TipButton> out;
  if (!ItemTipService::Instance) return out;
  for (const auto& b : ItemTipService::Instance->GetFromButtons(from_))
    if (b.OfferedFor(param_)) out.push_back(b);
  return out;
}

void ItemTipView::CloseCallBack() {
  if (ItemTipService::Instance) ItemTipService::Instance->RunCloseAction(from_);
}

void ItemTipView::ReleaseCallBack() {
  // These pointers are borrowed from the layout's panel and must not outlive it: FlushButtons
  // would call removeFromParent on them.
  buttons_.clear();
  cell_.reset();
}
