#include "game/fuben/fuben_view/tafang_opt_view.h"

#include <cmath>
#include <string>

#include "config/server/fuben_cfg_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kFanStart = 52.5, kFanSpan = 165, kFanRadius = 200;
constexpr float kFanDx = -120, kFanDy = 140;
double CutTwoDecimals(double v) { return std::floor(v * 100) / 100; }
}  // namespace

TafangOptView::TafangOptView() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {{"fuben_child_view_ui_cfg", 1, {0}}};
  can_penetrate = true;
}

TafangOptView::~TafangOptView() { DeleteMe(); }

double TafangOptView::FanAngle(size_t n, size_t i) {
  return n == 0 ? 0 : kFanStart + kFanSpan / static_cast<double>(n) * (static_cast<double>(i) + 0.5);
}

std::vector<Vec2> TafangOptView::FanPositions(size_t n) {
  std::vector<Vec2> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const double a = FanAngle(n, i) * kPi / 180;
    out.emplace_back(static_cast<float>(CutTwoDecimals(kFanRadius * std::cos(a))) + kFanDx,
                     static_cast<float>(CutTwoDecimals(kFanRadius * std::sin(a))) + kFanDy);
  }
  return out;
}

void TafangOptView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times != 1) return;
  // The window's root stands at the screen's bottom-right corner; its nodes are placed from there.
  if (Node* root = GetRootNode()) {
    const float width = Director::Instance ? Director::Instance->GetWinSize().width : 1136.f;
    root->setPosition(Vec2(width, 0));
  }
  if (Node* start = GetWidget("layout_tf_start_btn")) XUI::AddClickEventListener(start, [] { FubenCtrl::TafangStartReq(); });
  if (Node* out = GetWidget("layout_out_fb")) XUI::AddClickEventListener(out, [this] { OnClickLeave(); });
  if (ItemData::Instance) {
    bag_fn_ = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          if (!TafangFubenCfg || !item_id) return;
          for (const TafangOptItem& it : TafangFubenCfg->optItems)
            if (it.item_id == *item_id) return Flush();
        });
    bag_handle_ = ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
  }
  BuildItems();
}

void TafangOptView::BuildItems() {
  Node* fan = GetWidget("layout_tf_opt");
  if (!fan || !TafangFubenCfg) return;
  const auto& rows = TafangFubenCfg->optItems;
  const std::vector<Vec2> at = FanPositions(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    auto img = ImageView::create(ResPath::GetFuben(rows[i].icon));
    img->setName("img_item_" + std::to_string(i + 1));
    img->setPosition(at[i]);
    auto num = Label::create("", 18);
    num->setName("lbl_num");
    img->addChild(std::move(num));
    XUI::AddClickEventListener(img.get(), [this, i] { OnClickItem(i); });
    items_.emplace_back(fan->addChild(std::move(img)));
  }
}

bool TafangOptView::IsStarted() const { return FubenData::Instance && FubenData::Instance->GetFubenLeftTime() > 0; }

void TafangOptView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  const bool started = IsStarted();
  for (const char* name : {"img_start_fb", "img_start_fb_word"})
    if (Node* n = GetWidget(name)) n->setGray(started);
  if (auto* start = dynamic_cast<Widget*>(GetWidget("layout_tf_start_btn"))) start->setTouchEnabled(!started);
  if (!TafangFubenCfg) return;
  const auto& rows = TafangFubenCfg->optItems;
  for (size_t i = 0; i < items_.size() && i < rows.size(); ++i) {
    auto* img = dynamic_cast<ImageView*>(items_[i].get());
    if (!img) continue;
    const int64_t count = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(rows[i].item_id) : 0;
    if (auto* num = dynamic_cast<Label*>(img->getChildByName("lbl_num"))) num->setString(std::to_string(count));
    img->setGray(count <= 0);
    img->setTouchEnabled(count > 0);
  }
}

void TafangOptView::OnClickItem(size_t index) {
  if (!TafangFubenCfg || index >= TafangFubenCfg->optItems.size() || !ItemData::Instance) return;
  const auto* item = ItemData::Instance->GetOneItem(TafangFubenCfg->optItems[index].item_id);
  if (!item) return;
  BagCtrl::SendUseItem(item->series, 0, 1);
}

void TafangOptView::LeaveFuben() {
  const int fuben_id = FubenData::Instance ? FubenData::Instance->GetFubenId() : 0;
  FubenCtrl::OutFubenReq(fuben_id);
  // Cancelling the finish timer alone leaves nobody: the server is asked to take the role out.
  if (FubenCtrl::Instance) FubenCtrl::Instance->ExitMaterialFubenAsk(fuben_id);
}

void TafangOptView::OnClickLeave() {
  const int total = TafangFubenCfg ? TafangFubenCfg->totalMonsterNum : 0;
  if (!FubenData::Instance || FubenData::Instance->cur_monster_num >= total) return LeaveFuben();
  if (!alert_) alert_ = std::make_unique<Alert>();
  const Language* lang = Language::Instance;
  alert_->SetLableString(lang ? lang->Text("Fuben", "ExitFubenAlert") : "");
  alert_->SetOkString(lang ? lang->Text("Common", "Confirm") : "");
  alert_->SetCancelString(lang ? lang->Text("Common", "Cancel") : "");
  alert_->SetShowCheckBox(false);
  alert_->SetOkFunc([] { LeaveFuben(); });
  alert_->Open();
}

void TafangOptView::ReleaseCallBack() {
  if (ItemData::Instance && bag_handle_) ItemData::Instance->UnNotifyDataChangeCallBack(bag_handle_);
  bag_handle_ = 0;
  bag_fn_.reset();
  items_.clear();
  alert_.reset();
}
