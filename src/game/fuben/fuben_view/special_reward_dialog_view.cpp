/*
 * Offers the dungeon's results as rows and turns the player's choice into one request to the
 * server. A row's button leads to Request, directly for place 1 and through a confirmation for the
 * others; Request checks the gold, sends the place and closes the window by its view name. A
 * countdown begun on opening takes place 1 when it runs out, and closing the window stops it.
 */
#include "game/fuben/fuben_view/special_reward_dialog_view.h"

#include <vector>

#include "config/server/fuben_activity_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kCellSize = 80;
constexpr float kCellGap = 10;

// Only the first cost entry counts; a row without any costs 0.
int PriceOf(const ElementRewardRow& row) { return row.consum.empty() ? 0 : row.consum.front().count; }

// A reward row: its title by place, its reward cells and its button (free for place 1, gold for
// the others).
class ResultItemReander : public BaseRender {
 public:
  ~ResultItemReander() override {
    if (alert_) alert_->DeleteMe();
  }
  Alert* GetAlert() const { return alert_.get(); }
  Node* GetButton() const { return button_.get(); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* v = GetView();
    if (!v) return;
    const Size s = GetContentSize();
    // Made without a picture, as the place is not known until OnFlush. The anchor puts its left
    // edge at x = 10.
    auto title = XUI::CreateImageView(10, s.height / 2, "");
    title->setAnchorPoint({0, 0.5f});
    title->setName("img_title");
    title_ = v->addChild(std::move(title), 2);
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    // The widths leave room for the title and the button: in a row 600 wide the cells run from 130
    // to 450 and the button from 460 to 590.
    cells_ = ListView::Create(130, (s.height - kCellSize) / 2, s.width - 280, kCellSize, ScrollDirection::Horizontal,
                              [] { return std::make_unique<BaseCell>(); });
    cells_->SetItemsInterval(kCellGap);
    cells_->AddTo(v, 2);
    auto btn = XUI::CreateButton(s.width - 140, (s.height - 50) / 2, 130, 50, "", ResPath::GetFButtonImg("free_get"));
    btn->setName("btn_get_reward");
    button_ = v->addChild(std::move(btn), 2);
    XUI::AddClickEventListener(button_.get(), [this] { OnClick(); }, true);
  }
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const ElementRewardRow* row = data_.AsObject<ElementRewardRow>();
    if (!row) return;
    // The place is the row's position in the list, from 1, so the order of the model's results
    // decides the title and which row is free.
    const int place = GetIndex();
    if (auto* t = title_.as<ImageView>()) t->loadTexture(ResPath::GetFNpcDialog("reward_" + std::to_string(place)));
    if (auto* b = button_.as<Button>()) b->loadTextures(ResPath::GetFButtonImg(place == 1 ? "free_get" : "yb_get"));
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(row->awards, true, true, true))
      cells.push_back(ViewValue::Object(a));
    cells_->SetDataList(std::move(cells));
  }

 private:
  void OnClick() override {
    const ElementRewardRow* row = data_.AsObject<ElementRewardRow>();
    const int place = GetIndex();
    const int price = row ? PriceOf(*row) : 0;
    // Place 1 skips the confirmation, but its price still goes through the gold check in Request.
    if (place == 1) {
      SpecialRewardDialogView::Request(place, price);
      return;
    }
    // One alert is kept for the row and reused; its text and action are set again on each click
    // because the row's data may have changed.
    if (!alert_) alert_ = std::make_unique<Alert>();
    const Language* lang = Language::Instance;
    if (lang) {
      alert_->SetOkString(lang->Text("Common", "Confirm"));
      alert_->SetCancelString(lang->Text("Common", "Cancel"));
      alert_->SetLableString(lang->Format("Fuben", "HuaShenTips", price, row ? row->multiples : 1));
    }
    // Place and price are captured by value, so confirming uses the figures of the click even if
    // the row has since been redrawn.
    alert_->SetOkFunc([place, price] { SpecialRewardDialogView::Request(place, price); });
    alert_->Open();
  }

  NodeRef title_, button_;
  std::unique_ptr<ListView> cells_;
  std::unique_ptr<Alert> alert_;
};

}  // namespace

SpecialRewardDialogView::SpecialRewardDialogView() : XuiBaseView(ViewName::SpecialRewardDialogView) {
  texture_path_list = {"res/xui/f_npc_dialog.png", "res/xui/title.png"};
  config_tab = {{"npc_dialog_2_ui_cfg", 2, {0}}};
  is_modal = true;
  is_any_click_close = false;
}

SpecialRewardDialogView::~SpecialRewardDialogView() { DeleteMe(); }

// Null until the row's button has first asked for a confirmation, as well as when there is no such
// row.
Alert* SpecialRewardDialogView::GetRowAlert(int place) const {
  auto* row = list_ ? dynamic_cast<ResultItemReander*>(list_->GetItemAt(place)) : nullptr;
  return row ? row->GetAlert() : nullptr;
}

// Static, so a row or its alert can call it without holding the window. Missing role data counts
// as 0 gold, which still lets a price of 0 through. With a price of 50, 49 gold shows the notice
// and leaves the window open, while 50 sends the request.
void SpecialRewardDialogView::Request(int place, int price) {
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  if (gold < price) {
    CommonFunc::ShowNotEnoughTips();
    return;
  }
  if (FubenCtrl::Instance) FubenCtrl::Instance->SendCSFubenResultReq(place);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::SpecialRewardDialogView);
}

void SpecialRewardDialogView::LoadCallBack(int, int) {
  Node* area = GetWidget("layout_element_reward");
  auto ph = ph_list.find("ph_result_list");
  auto item = ph_list.find("ph_result_item");
  if (area && ph != ph_list.end()) {
    const Rect at = ph->second;
    // Rows take the size of the item placeholder, or the list's width and a height of 110 without
    // one. It is set as the row is made because CreateChild lays out its widgets from it.
    const Size row_size = item != ph_list.end() ? item->second.size : Size(at.size.width, 110);
    list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                             [row_size] {
                               auto r = std::make_unique<ResultItemReander>();
                               r->SetContentSize(row_size);
                               return r;
                             });
    list_->SetJumpDirection(ListView::Top);
    list_->AddTo(area, 10);
  }
  FlushRows();
}

void SpecialRewardDialogView::OpenCallBack() {
  // Each opening starts the full time again.
  seconds_left_ = kChoiceSeconds;
  countdown_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1.0);
}

void SpecialRewardDialogView::Tick() {
  // Counts down before testing: starting from 3, the first two ticks leave 2 and 1 and return, and
  // the third acts. Place 1 is then sent straight to the controller, without the gold check of
  // Request.
  if (--seconds_left_ > 0) return;
  countdown_.Reset();
  if (FubenCtrl::Instance) FubenCtrl::Instance->SendCSFubenResultReq(1);
  Close();
}

void SpecialRewardDialogView::OnFlush(const XuiFlushParam& param_t, int) {
  if (param_t.count("all")) FlushRows();
}

void SpecialRewardDialogView::FlushRows() {
  // Without a list, as after a release, a flush changes nothing.
  if (!list_ || !FubenData::Instance) return;
  std::vector<ViewValue> rows;
  for (const ElementRewardRow& r : FubenData::Instance->GetHuaShenResultList()) rows.push_back(ViewValue::Object(r));
  list_->SetDataList(std::move(rows));
}

// Without this the countdown would run on after a choice and send place 1 as well.
void SpecialRewardDialogView::CloseCallBack() { countdown_.Reset(); }

// The rows go with the list, and each row's destructor disposes of its alert.
void SpecialRewardDialogView::ReleaseCallBack() { list_.reset(); }
