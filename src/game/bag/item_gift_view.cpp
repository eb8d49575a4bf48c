/*
 * Turns a gift's item id into a grid of selectable rewards and a counter, then hands the chosen
 * reward's index and the count to BagCtrl. SetData may run before or after the window is loaded:
 * it stores the rewards and the number held, and FlushList draws them once both the grid and the
 * rewards exist, which is why loading and opening call it again. The counter handlers change
 * chooseCount_ and then redraw it through ShowCount. A cell's position in the grid is also its
 * index in reward_data_, so the two must keep the same order.
 */
#include "game/bag/item_gift_view.h"

#include "base/log.h"
#include "config/server/item_show_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {

// One reward of the gift: its item cell (a tap opens the tip and chooses the reward) and name.
class ItemGiftRander : public BaseRender {
 public:
  static constexpr float kW = 100, kH = 110;
  ItemGiftRander() { SetContentSize(Size(kW, kH)); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Node* view = GetView();
    if (!view) return;
    cell_ = std::make_unique<BaseCell>();
    // The cell's own tip is off because OnClick below opens the tip from the whole render.
    cell_->SetIsShowTips(false);
    // Centred across and flush with the top edge, which leaves the strip at the bottom for the
    // name.
    cell_->SetPosition((kW - BaseCell::kSize) / 2, kH - BaseCell::kSize);
    cell_->AddTo(view);
    cell_->Flush();
    // The render takes the tap, so the grid chooses the reward.
    if (auto* w = dynamic_cast<::Widget*>(cell_->GetView())) w->setTouchEnabled(false);
    auto name = XUI::CreateText(0, 0, kW, 26, TextHAlign::Center, "", 18);
    name->setName("txt_item_name");
    node_t_list["txt_item_name"] = NodeRef(view->addChild(std::move(name)));
  }
  void OnFlush() override {
    auto* name = dynamic_cast<Label*>(node_t_list["txt_item_name"].get());
    const CommonFunc::AwardData* a = data_.AsObject<CommonFunc::AwardData>();
    // A cell with no reward is wiped, so that no icon or name from an earlier gift stays in it.
    if (!a) {
      if (cell_) cell_->ClearData();
      if (name) name->setString("");
      return;
    }
    if (cell_) cell_->SetData(*a);
    const ItemConfigRecord* cfg = ItemData::Config(a->id);
    if (name) {
      // An id that is not in the item table gives a blank name instead of a null access.
      name->setString(cfg ? cfg->name : "");
      const C3b c = Str2C3b(cfg ? cfg->color : "");
      name->setTextColor(Color4B{c.r, c.g, c.b, 255});
    }
  }
  void OnClick() override {
    // A tap on an empty cell opens no tip but still reaches the base handler, so OnClickBtn checks
    // the selected index against the rewards.
    if (data_.AsObject<CommonFunc::AwardData>() && ItemTipService::Instance) ItemTipService::Instance->OpenItem(data_);
    BaseRender::OnClick();
  }
  void CreateSelectEffect() override {
    Node* view = GetView();
    if (!view) return;
    // The frame overhangs the render by 4 on each side (108 by 118 around 100 by 110) and lies
    // above the cell at order 100.
    auto img = XUI::CreateImageViewScale9(-4, -4, kW + 8, kH + 8, ResPath::GetCommon("seclect_cell_11"));
    img->setName("select_effect");
    view->addChild(std::move(img), 100);
  }

 private:
  std::unique_ptr<BaseCell> cell_;
};

}  // namespace

ItemGiftView::ItemGiftView() : XuiBaseView(ViewName::ItemGiftView) {
  is_modal = true;
  def_index = 1;
  texture_path_list = {"res/xui/title.png", "res/xui/f_key_eq.png"};
  config_tab = {{"common_reward_tips_ui_cfg", 2, {0}}};
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
}

// DeleteMe runs here because a virtual callback reaches this class's override only until its own
// destructor ends.
ItemGiftView::~ItemGiftView() { DeleteMe(); }

void ItemGiftView::SetData(int item_id) {
  item_id_ = item_id;
  const std::vector<AwardEntry>* awards = ItemGiftRewards(item_id);
  reward_data_ = awards ? CommonFunc::ChangeDataListByParam(*awards, true, true, false) : std::vector<CommonFunc::AwardData>{};
  // The number held is read once per SetData and is the upper limit for all the counter handlers
  // until the next call.
  maxCount_ = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0;
  chooseCount_ = 1;
  if (reward_data_.empty()) return;
  // Before the window is loaded there is no grid to fill; LoadCallBack and OpenCallBack then draw
  // the stored rewards.
  if (IsOpen() && rewardList_) FlushList();
}

void ItemGiftView::LoadCallBack(int, int loaded_times) {
  // Widgets and listeners are built on the first load only; a repeat would replace the grid and
  // add the listeners again.
  if (loaded_times != 1) return;
  chooseCount_ = 1;
  Node* panel = GetWidget("layout_item_gift");
  auto ph = ph_list.find("ph_reward_grid");
  if (panel && ph != ph_list.end()) {
    rewardList_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = kCells;
    p.col = kCols;
    p.row = kRows;
    // The placeholder's area is split evenly: 440 by 240 gives cells of 110 by 120 in 4 columns
    // and 2 rows.
    p.w = ph->second.size.width / kCols;
    p.h = ph->second.size.height / kRows;
    p.itemRender = [] { return std::make_unique<ItemGiftRander>(); };
    rewardList_->CreateCells(p);
    rewardList_->SetGridName(GRID_TYPE_BAG);
    rewardList_->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
    radio_ = std::make_unique<RadioButton>();
    for (int k = 1; k <= kPages; ++k) {
      auto* btn = dynamic_cast<Button*>(GetWidget("toggle_radio" + std::to_string(k)));
      if (!btn) continue;
      radio_->AddToggle(btn, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
      XUI::AddClickEventListener(btn, [this, k] { rewardList_->ChangeToPage(k); });
    }
    // The grid gets a raw pointer while radio_ keeps ownership, so radio_ has to outlive the grid.
    rewardList_->SetRadioBtn(radio_.get());
  }
  const std::pair<const char*, void (ItemGiftView::*)()> buttons[] = {{"btn_sure", &ItemGiftView::OnClickBtn},
                                                                      {"btn_jian", &ItemGiftView::ClickJian},
                                                                      {"btn_add", &ItemGiftView::ClickAdd},
                                                                      {"btn_max", &ItemGiftView::ClickMax},
                                                                      {"img9_open_edit", &ItemGiftView::ClickEdit}};
  // The init capture copies the method pointer, since a structured binding cannot be captured by
  // name before C++20. A button missing from the layout is skipped.
  for (const auto& [name, fn] : buttons)
    if (Node* b = GetWidget(name)) XUI::AddClickEventListener(b, [this, fn = fn] { (this->*fn)(); }, true);
  FlushList();
}

void ItemGiftView::OpenCallBack() { FlushList(); }

void ItemGiftView::FlushList() {
  if (!rewardList_ || reward_data_.empty()) return;
  if (reward_data_.size() > static_cast<size_t>(kCells))
    DebugLog("[ItemGiftView] gift ", item_id_, " has ", reward_data_.size(), " rewards; the first ", kCells, " are shown");
  std::vector<ViewValue> list;
  // With 30 rewards only indexes 0 to 23 are listed, and each keeps its index from reward_data_.
  for (size_t i = 0; i < reward_data_.size() && i < static_cast<size_t>(kCells); ++i) list.push_back(ViewValue::Object(reward_data_[i]));
  rewardList_->SetDataList(list);
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_bag_num"))) l->setString(std::to_string(maxCount_));
  ShowCount();
}

void ItemGiftView::ShowCount() {
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_buy_num"))) l->setString(std::to_string(chooseCount_));
}

void ItemGiftView::Hint(const char* section, const char* key) {
  if (SystemHint::Instance && Language::Instance) SystemHint::Instance->FloatingTopRightText(Language::Instance->Text(section, key));
}

void ItemGiftView::OnClickBtn() {
  const int sel = rewardList_ ? rewardList_->GetSelectIndex() : -1;
  // Rejects no selection (-1, also used when there is no grid), an empty cell past the last
  // reward, and a position beyond the grid.
  if (sel < 0 || static_cast<size_t>(sel) >= reward_data_.size() || sel >= kCells) {
    Hint("ComposeView", "ItemGiftErrTip");
    return;
  }
  // What is sent is the reward's own index field, not its position in the grid.
  BagCtrl::OnCSUseItemGift(item_id_, reward_data_[static_cast<size_t>(sel)].index, static_cast<int>(chooseCount_));
  Close();
}

void ItemGiftView::ClickJian() {
  if (chooseCount_ > 1) --chooseCount_;
  ShowCount();
}

void ItemGiftView::ClickAdd() {
  // Holding 3, a count of 2 goes up to 3; at 3 it stays there and the hint appears.
  if (maxCount_ >= 1 && chooseCount_ + 1 <= maxCount_) ++chooseCount_;
  else Hint("Bag", "ItemGiftTip1");
  ShowCount();
}

void ItemGiftView::ClickMax() {
  chooseCount_ = maxCount_;
  ShowCount();
}

void ItemGiftView::ClickEdit() {
  // The keypad is made on first use and kept, so its callback is registered once.
  if (!pad_) {
    pad_ = std::make_unique<NumKeypad>();
    pad_->SetOkCallBack([this](int64_t n) { OnOKCallBack(n); });
  }
  pad_->SetText(0);
  // The limit is set at each opening because SetData may have changed it since the last one.
  pad_->SetMaxValue(maxCount_);
  pad_->Open();
}

void ItemGiftView::OnOKCallBack(int64_t count) {
  count = std::max<int64_t>(0, count);
  // Holding 5, an entry of 3 is taken as it is, while 8 becomes 5 and shows the hint.
  if (maxCount_ >= 1 && count <= maxCount_) {
    chooseCount_ = count;
  } else {
    chooseCount_ = maxCount_;
    Hint("Bag", "ItemGiftTip1");
  }
  ShowCount();
}

void ItemGiftView::ReleaseCallBack() {
  // The grid goes before the radio group it points to.
  rewardList_.reset();
  radio_.reset();
  pad_.reset();
}
