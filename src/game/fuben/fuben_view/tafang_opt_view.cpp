/*
 * Drives the tower-defence controls from state shared through FubenData: the queue of placing
 * positions, the queue of teaching steps, the left time and the monster count. Loading subscribes
 * to bag changes and builds one render per table row; a bag change of a listed item flushes the
 * window, which redraws counts and highlights. Clicks come back by row index. Using an item takes
 * the front placing position, if there is one, and advances the front teaching step when it names
 * that item. ReleaseCallBack must undo the subscription and remove the strip, since both reach
 * outside the window.
 */
#include "game/fuben/fuben_view/tafang_opt_view.h"

#include <cmath>
#include <string>

#include "config/server/fuben_cfg_tables.h"
#include "game/common/view_def.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "platform/host/game_scene.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kFanStart = 52.5, kFanSpan = 165, kFanRadius = 200;
constexpr float kFanDx = -120, kFanDy = 140;
constexpr const char* kLayout = "fuben_child_view_ui_cfg";
constexpr const char* kItemLayout = "ph_tf_item";
// Floor goes towards minus infinity, so negative values move away from zero: -141.421 becomes
// -141.43, while 141.421 becomes 141.42.
double CutTwoDecimals(double v) { return std::floor(v * 100) / 100; }

FubenData* Model() { return FubenData::Instance; }

// The item taught first names this item.
bool IsTaught(int item_id) {
  const FubenData* m = Model();
  return m && !m->tafang_guide_list.empty() && m->tafang_guide_list.front().item_id == item_id;
}

void CircleEffect(Node* n, bool on) {
  if (!n || !UiInstanceMgr::Instance) return;
  if (on) UiInstanceMgr::Instance->AddCircleEffect(n);
  else UiInstanceMgr::Instance->DelCircleEffect(n);
}

// One item button: the item's image with its bag count (grey and dead without any), the buy
// area, and the circle highlight while the scene teaches this item.
class TafangItemRender : public BaseRender {
 public:
  TafangItemRender(std::function<void()> on_use, std::function<void()> on_buy)
      : on_use_(std::move(on_use)), on_buy_(std::move(on_buy)) {}
  Node* W(const char* name) {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    if (Node* img = W("img_item")) XUI::AddClickEventListener(img, [this] { on_use_(); });
    if (Node* buy = W("layout_buy_item")) XUI::AddClickEventListener(buy, [this] { on_buy_(); });
  }
  // The empty override replaces the base class's version, so a chosen item gets no selection
  // effect from it.
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const TafangOptItem* item = data_.AsObject<TafangOptItem>();
    if (!item) return;
    const int64_t count = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item->item_id) : 0;
    if (auto* num = dynamic_cast<Label*>(W("lbl_num"))) num->setString(std::to_string(count));
    if (auto* img = dynamic_cast<ImageView*>(W("img_item"))) {
      img->loadTexture(ResPath::GetFuben(item->icon));
      img->setGray(count <= 0);
      // Only the image goes dead at a count of zero; the buy area keeps its own listener, so an
      // item that ran out can still be asked for.
      img->setTouchEnabled(count > 0);
      CircleEffect(img, IsTaught(item->item_id));
    }
  }

 private:
  std::function<void()> on_use_, on_buy_;
};
}  // namespace

TafangOptView::TafangOptView() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {{"fuben_child_view_ui_cfg", 1, {0}}};
  can_penetrate = true;
}

double TafangOptView::FanAngle(size_t n, size_t i) {
  // Each item sits in the middle of its slice of the arc. For three items a slice is 55 degrees,
  // giving 80, 135 and 190; the zero check avoids dividing by no items.
  return n == 0 ? 0 : kFanStart + kFanSpan / static_cast<double>(n) * (static_cast<double>(i) + 0.5);
}

std::vector<Vec2> TafangOptView::FanPositions(size_t n) {
  std::vector<Vec2> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    // The cosine and sine take radians. One item alone stands at 135 degrees, which is (-141.43,
    // 141.42) after the cut and (-261.43, 281.42) after the shift.
    const double a = FanAngle(n, i) * kPi / 180;
    out.emplace_back(static_cast<float>(CutTwoDecimals(kFanRadius * std::cos(a))) + kFanDx,
                     static_cast<float>(CutTwoDecimals(kFanRadius * std::sin(a))) + kFanDy);
  }
  return out;
}

TafangOptView::~TafangOptView() { DeleteMe(); }

void TafangOptView::LoadCallBack(int /*index*/, int loaded_times) {
  // Only the first load builds anything: a second pass would add a second set of buttons and
  // overwrite the handle of the first bag subscription.
  if (loaded_times != 1) return;
  // The window's root stands at the screen's bottom-right corner; its nodes are placed from there.
  const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
  if (Node* root = GetRootNode()) {
    root->setContentSize(Size(0, 0));
    root->setPosition(Vec2(screen.width, 0));
  }
  if (ItemData::Instance) {
    // The callback holds a plain this pointer, so it must be unregistered before the view goes;
    // ReleaseCallBack does that.
    bag_fn_ = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          if (!TafangFubenCfg || !item_id) return;
          for (const TafangOptItem& it : TafangFubenCfg->optItems)
            if (it.item_id == *item_id) return Flush();
        });
    bag_handle_ = ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
  }
  BuildItems();
  // The strip under the other windows, centred on the screen's width, 55 px below its top.
  if (!bg_ && GameScene::Instance) {
    // The strip hangs in the scene's render group, not under the window's root, so opening,
    // closing and releasing must each handle it by hand.
    auto bg = ImageView::create(ResPath::GetFuben("fb_tf_bg_100"));
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(Vec2(screen.width / 2, screen.height - kBgBelowTop));
    bg->setName("img_tf_bg");
    bg->setVisible(IsOpen());
    bg_ = NodeRef(GameScene::Instance->AddToRenderGroup(std::move(bg), GRQ_UI, kBgZOrder));
  }
  if (Node* start = GetWidget("layout_tf_start_btn")) XUI::AddClickEventListener(start, [] { FubenCtrl::TafangStartReq(); });
  if (Node* out = GetWidget("layout_out_fb")) XUI::AddClickEventListener(out, [this] { OnClickLeave(); });
  Flush();
}

void TafangOptView::BuildItems() {
  Node* fan = GetWidget("layout_tf_opt");
  if (!fan || !TafangFubenCfg) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const LayoutRecord* cell = nullptr;
  if (table)
    for (const LayoutRecord& r : table->records)
      if (r.name == kItemLayout) cell = &r;
  const auto& rows = TafangFubenCfg->optItems;
  const std::vector<Vec2> at = FanPositions(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // The row index is captured by value and counts from 0, as the click handlers expect, while
    // SetIndex below counts from 1.
    auto render = std::make_unique<TafangItemRender>([this, i] { OnClickItem(i); }, [this, i] { OnClickBuy(i); });
    if (cell) render->SetUiConfig(*cell);
    const Size s = render->GetContentSize();
    render->SetPosition(at[i].x - s.width / 2, at[i].y - s.height / 2);
    render->AddTo(fan, 1);
    render->SetIndex(static_cast<int>(i) + 1);
    render->SetData(ViewValue::Object(rows[i]));
    items_.push_back(std::move(render));
  }
}

BaseRender* TafangOptView::GetItemRender(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }

bool TafangOptView::IsStarted() const { return FubenData::Instance && FubenData::Instance->GetFubenLeftTime() > 0; }

void TafangOptView::OpenCallBack() {
  if (Node* bg = bg_.get()) bg->setVisible(true);
  Flush();
}

void TafangOptView::CloseCallBack() {
  if (Node* bg = bg_.get()) bg->setVisible(false);
}

void TafangOptView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  for (auto& item : items_) item->Flush();
  const bool started = IsStarted();
  for (const char* name : {"img_start_fb", "img_start_fb_word"})
    if (Node* n = GetWidget(name)) n->setGray(started);
  if (auto* start = dynamic_cast<Widget*>(GetWidget("layout_tf_start_btn"))) {
    start->setTouchEnabled(!started);
    const FubenData* m = Model();
    // GuideStep does not flush, so after the last teaching step this circle appears with the next
    // flush, for example when the bag count of a listed item changes.
    CircleEffect(start, !started && m && m->tafang_guide_list.empty());
  }
}

void TafangOptView::OnClickItem(size_t index) {
  if (!TafangFubenCfg || index >= TafangFubenCfg->optItems.size() || !ItemData::Instance) return;
  const int item_id = TafangFubenCfg->optItems[index].item_id;
  const ItemRecord* item = ItemData::Instance->GetOneItem(item_id);
  if (!item) return;
  // The series is copied now, since the walk may end long after this record pointer has stopped
  // being valid.
  const int64_t series = item->series;
  FubenData* m = Model();
  if (m && !m->tafang_place_list.empty()) {
    // A copy, because the arrival action erases the front entry and may run inside MoveToPos.
    const TafangPlace place = m->tafang_place_list.front();
    // The end action is set before the walk: a role already there arrives within the order.
    MoveCache::end_type = MoveEndType::OtherOpt;
    // The use happens on arrival whatever became of the window; its highlight only while it lives.
    MoveCache::param1_fn = [this, alive = std::weak_ptr<char>(alive_), series, item_id] {
      BagCtrl::SendUseItem(series, 0, 1);
      // The position is used up on arrival, not on the click, so a walk that never arrives leaves
      // it first in the list for the next touch.
      if (FubenData* d = Model(); d && !d->tafang_place_list.empty()) d->tafang_place_list.erase(d->tafang_place_list.begin());
      // The token expires with the view object, not when the window closes. Once it has, this must
      // not be touched, so the step is counted directly on the shared list: times 2 becomes 1 and
      // stays, times 1 becomes 0 and is erased.
      if (!alive.expired()) GuideStep(item_id);
      else if (FubenData* d = Model(); d && IsTaught(item_id) && --d->tafang_guide_list.front().times <= 0)
        d->tafang_guide_list.erase(d->tafang_guide_list.begin());
    };
    const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
    if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(scene_id, place.x, place.y, 1);
    return;
  }
  BagCtrl::SendUseItem(series, 0, 1);
  GuideStep(item_id);
}

void TafangOptView::GuideStep(int item_id) {
  FubenData* m = Model();
  if (!m || !IsTaught(item_id)) return;
  TafangGuideEntry& entry = m->tafang_guide_list.front();
  // With times at 2, the first use leaves 1 and returns; the second reaches 0 and ends the step.
  if (--entry.times > 0) return;
  // The entry reference is dead after this erase, so the code below works from item_id alone.
  m->tafang_guide_list.erase(m->tafang_guide_list.begin());
  if (!TafangFubenCfg) return;
  // The circle is removed at once instead of waiting for a flush. Both sizes bound the loop, as
  // items_ can be shorter than the table, for instance when the fan's layout was not found.
  for (size_t i = 0; i < TafangFubenCfg->optItems.size() && i < items_.size(); ++i)
    if (TafangFubenCfg->optItems[i].item_id == item_id)
      if (auto* r = dynamic_cast<TafangItemRender*>(items_[i].get())) CircleEffect(r->W("img_item"), false);
}

void TafangOptView::OnClickBuy(size_t index) {
  if (!TafangFubenCfg || index >= TafangFubenCfg->optItems.size() || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::QuickBuy);
  ViewManager::Instance->FlushView(ViewName::QuickBuy, 0, "param", ViewValue::List({TafangFubenCfg->optItems[index].item_id}));
}

void TafangOptView::LeaveFuben() {
  const int fuben_id = FubenData::Instance ? FubenData::Instance->GetFubenId() : 0;
  FubenCtrl::OutFubenReq(fuben_id);
  // Cancelling the finish timer alone leaves nobody: the server is asked to take the role out.
  if (FubenCtrl::Instance) FubenCtrl::Instance->ExitMaterialFubenAsk(fuben_id);
}

void TafangOptView::OnClickLeave() {
  // Without the table the total is 0, so a counter of 0 already leaves without a question. With a
  // total of 30, a counter of 29 asks and 30 leaves.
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
  // Unregistering comes first, while the handle and the function still exist; a handle of 0 stands
  // for no subscription, so a repeated release skips this.
  if (ItemData::Instance && bag_handle_) ItemData::Instance->UnNotifyDataChangeCallBack(bag_handle_);
  bag_handle_ = 0;
  bag_fn_.reset();
  items_.clear();
  alert_.reset();
  if (Node* bg = bg_.get()) bg->removeFromParent();
  bg_.reset();
}
