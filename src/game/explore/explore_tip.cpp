#include "game/explore/explore_tip.h"

#include "game/bag/item_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

// One reward: its item cell over its name.
class ExploreTipItemRender : public BaseRender {
 public:
  BaseCell* cell() const { return cell_.get(); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    auto ph = ph_list.find("ph_cell");
    const Rect at = ph != ph_list.end() ? ph->second : Rect(35, 56, 80, 80);
    cell_ = std::make_unique<BaseCell>();
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(GetView(), 1);
  }
  void OnFlush() override {
    const ExploreRewardItem* item = data_.AsObject<ExploreRewardItem>();
    const bool known = item && ItemData::Instance && ItemData::Instance->GetItemConfig(item->item_id);
    if (cell_) {
      if (known) {
        cell_->SetData(*item);
      } else {
        cell_->ClearData();
      }
    }
    if (auto* name = dynamic_cast<Label*>(node_t_list["lbl_item_name"].get())) {
      name->setString(known ? ItemData::Instance->GetItemName(item->item_id) : "error");
      if (known) {
        const C3b c = ItemData::Instance->GetItemColor(item->item_id);
        name->setTextColor(Color4B{c.r, c.g, c.b, 255});
      }
    }
  }
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
};

}  // namespace

ExploreTip::ExploreTip() {
  is_modal = true;
  is_any_click_close = true;
  zorder = 20;
  config_tab = {{kLayout, kTipLayout, {0}}};
}

ExploreTip::~ExploreTip() { DeleteMe(); }

void ExploreTip::SetData(std::vector<ExploreRewardItem> rewards) {
  rewards_ = std::move(rewards);
  Flush();
}

void ExploreTip::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  if (Node* ok = GetWidget("btn_ok")) XUI::AddClickEventListener(ok, [this] { Close(); });
  auto ph = ph_list.find("ph_tip_list");
  Node* panel = GetWidget("layout_explore_tip");
  if (!panel || ph == ph_list.end()) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const Rect r = ph->second;
  // Three cells fill the list's width; more scroll.
  const float w = kCellWidth * kVisibleCells;
  list_ = ListView::Create(r.origin.x + (r.size.width - w) / 2, r.origin.y, w, r.size.height, ScrollDirection::Horizontal,
                           [] { return std::make_unique<ExploreTipItemRender>(); }, table ? table->Get(kItemLayout) : nullptr);
  list_->AddTo(panel, 10);
}

void ExploreTip::OnFlush(const XuiFlushParam&, int) {
  if (!list_) return;
  std::vector<ViewValue> values;
  values.reserve(rewards_.size());
  for (const ExploreRewardItem& r : rewards_) values.push_back(ViewValue::Object(r));
  list_->SetDataList(std::move(values));
}

void ExploreTip::CloseCallBack() {
  if (close_action_) close_action_();
}

void ExploreTip::ReleaseCallBack() { list_.reset(); }
