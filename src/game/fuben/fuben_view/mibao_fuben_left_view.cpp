/*
 * Runs a dungeon side panel with a countdown, the openings left, a key cell with its count, and
 * buttons for leaving and for the item window. Loading places and wires the controls and registers
 * a bag listener; a flush creates the key cell once and restarts the countdown from the model's
 * state. The key count is redrawn by flushes and by bag changes that concern the key item. The
 * listener and the dialog's handler point back at this view, so both are taken down on release and
 * on destruction.
 */
#include "game/fuben/fuben_view/mibao_fuben_left_view.h"

#include <algorithm>

#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/time/time_util.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
constexpr Color3B kMibaoLeftTextColor{0xFF, 0xE9, 0xB9};
constexpr int kKeyCellZ = 100;
constexpr float kOpenerAt = 0.72f;

// Nodes that are missing or not rich text are ignored.
void SetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, 16.f, kMibaoLeftTextColor);
}

std::string Txt(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : std::string();
}
}  // namespace

MibaoFuBenLeftView::MibaoFuBenLeftView() : XuiBaseView(ViewName::MibaoFuBenLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 8, {0}}};
  can_penetrate = true;
}

// The listener captures this view, so it has to leave ItemData before the view is gone.
MibaoFuBenLeftView::~MibaoFuBenLeftView() {
  if (alert_) alert_->DeleteMe();
  if (bag_cb_ && ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_cb_);
  DeleteMe();
}

// Stays at 0 when the count of openings exceeds kOpenings.
int MibaoFuBenLeftView::OpeningsLeft(int item_open_num) { return std::max(0, kOpenings - item_open_num); }

// Unknown values are handled first, since reading an empty optional is undefined. A need of 0
// shows the free text whatever is owned; 3 owned and 1 needed gives "3/1".
std::string MibaoFuBenLeftView::KeyCountText(std::optional<int> owned, std::optional<int> needed) {
  if (!owned || !needed) return Txt("MibaoFBText", "NotCountText");
  if (*needed == 0) return Txt("Common", "Free");
  return std::to_string(*owned) + "/" + std::to_string(*needed);
}

void MibaoFuBenLeftView::LoadCallBack(int, int) {
  if (Node* opener = GetWidget("layout_open_show_item")) {
    const float width = Director::Instance ? Director::Instance->GetWinSize().width : 1136.f;
    // The place is a share of the screen's width; the opener's parent stands inside the panel.
    Node* parent = opener->getParent();
    // setPosition works in the parent's space, so the screen x is converted first. On a 1136 wide
    // screen the point is 817.92; an unscaled parent standing at x 100 makes it 717.92.
    const float x = parent ? parent->convertToNodeSpace(Vec2(kOpenerAt * width, 0)).x : kOpenerAt * width;
    opener->setPosition(Vec2(x, 0));
    XUI::AddClickEventListener(opener, [this] { OnClickOpenShowItem(); });
  }
  if (Node* leave = GetWidget("btn_leave_fuben")) XUI::AddClickEventListener(leave, [this] { OnClickLeave(); }, true);
  // The check on bag_cb_ keeps a repeated load from registering twice. The shared pointer is kept
  // because the same one is handed back to unregister.
  if (ItemData::Instance && !bag_cb_) {
    bag_cb_ = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          // The key item is looked up at each change rather than captured. It is tested for a
          // value because two empty optionals compare equal, and a change without an item id would
          // then pass as the key.
          const std::optional<int> key = FubenData::Instance ? FubenData::Instance->GetMibaoFBKeyConsumeItem() : std::nullopt;
          if (key && item_id == key) DrawKeyCount();
        });
    ItemData::Instance->NotifyDataChangeCallBack(bag_cb_);
  }
}

void MibaoFuBenLeftView::OnFlush(const XuiFlushParam&, int) {
  FubenData* model = FubenData::Instance;
  if (!model) return;
  Node* info = GetWidget("layout_info_view");
  if (!key_cell_ && info) {
    key_cell_ = std::make_unique<BaseCell>();
    key_cell_->SetContentSize(Size(BaseCell::kSize, BaseCell::kSize));
    // Tips are off because a click on this cell opens the quick-buy window.
    key_cell_->SetIsShowTips(false);
    key_cell_->SetClickCallBack([](BaseRender*) {
      if (FubenCtrl::Instance) FubenCtrl::Instance->OpenMibaoFuQuickBuyView();
    });
    auto ph = ph_list.find("ph_cell_item");
    const Vec2 at = ph != ph_list.end() ? ph->second.origin : Vec2(0, 0);
    key_cell_->SetPosition(at.x, at.y);
    key_cell_->AddTo(info, kKeyCellZ);
    key_cell_->SetCellBg(ResPath::GetFCommon("img_item_003"));
    if (const std::optional<int> key = model->GetMibaoFBKeyConsumeItem()) {
      CellItem item;
      item.item_id = *key;
      key_cell_->SetData(item);
    }
  }
  // Stops the old countdown even when there is no state or no time left, so it cannot go on
  // counting beside the new one.
  timer_.Reset();
  if (const auto& state = model->GetMibaoFuBenInfo()) {
    // The code takes end_time as seconds left, not as a clock time. A value of 90 asks for 90
    // ticks one second apart, and the last one brings remain_ to 0; a negative value becomes 0 and
    // starts no timer.
    remain_ = static_cast<int>(std::max<int64_t>(0, state->end_time));
    if (remain_ > 0) timer_ = GlobalTimerQuest::AddTimesTimer([this] { Tick(); }, 1.0, remain_);
    const std::string tips = Language::Instance ? Language::Instance->Format("MibaoFBText", "RichTips", OpeningsLeft(state->item_open_num))
                                                : std::string();
    SetRich(GetWidget("rich_tips"), tips);
  }
  // Comes after the cell is created, as DrawKeyCount does nothing without it.
  DrawKeyCount();
}

// Lowers the value before drawing, so a start of 90 first shows 89.
void MibaoFuBenLeftView::Tick() {
  if (remain_ > 0) --remain_;
  const std::string time = TimeUtil::FormatSecond(remain_);
  SetRich(GetWidget("rich_fuben_time"), Language::Instance ? Language::Instance->Format("MaterialFB", "FubenTimeText", time) : time);
}

void MibaoFuBenLeftView::DrawKeyCount() {
  if (!key_cell_ || !FubenData::Instance) return;
  const std::string text = KeyCountText(FubenData::Instance->GetMibaoFuBenItemNum(), FubenData::Instance->GetMibaoFBKeyConsumeNum());
  if (Label* count = key_cell_->count_label()) {
    count->setString(text);
    count->setVisible(true);
  }
}

void MibaoFuBenLeftView::SetOpenShowItemViewVisible(bool is_visible) {
  if (Node* opener = GetWidget("layout_open_show_item")) opener->setVisible(is_visible);
}

// A layout that is not there counts as hidden.
bool MibaoFuBenLeftView::IsShowItemVisible() const {
  Node* opener = GetWidget("layout_open_show_item");
  return opener && opener->isVisible();
}

void MibaoFuBenLeftView::OnClickOpenShowItem() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->OpenMibaoFubenShowitemView();
}

// The request names the dungeon by the config row's fubenId; without a row nothing is sent.
void MibaoFuBenLeftView::SendLeave() {
  const TreasureFubenRow* row = FubenData::Instance ? FubenData::Instance->GetMibaoFBConfig() : nullptr;
  if (row && FubenCtrl::Instance) FubenCtrl::Instance->ExitMaterialFubenAsk(row->fubenId);
}

// Returns early without a config row, because SendLeave would then send nothing after the
// question. The scene's entry in fubenOutTip decides the rest: with a text the player is asked
// first, without one the request goes out at once.
void MibaoFuBenLeftView::OnClickLeave() {
  if (!FubenData::Instance || !FubenData::Instance->GetMibaoFBConfig()) return;
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  auto tip = Config.fubenOutTip.find(scene);
  if (tip == Config.fubenOutTip.end()) {
    SendLeave();
    return;
  }
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(tip->second);
  alert_->SetOkString(Txt("Common", "Confirm"));
  alert_->SetCancelString(Txt("Common", "Cancel"));
  // Captures the view, so the dialog must not outlive it; the view owns it and deletes it on
  // release.
  alert_->SetOkFunc([this] { SendLeave(); });
  alert_->Open();
}

// The item window is opened from this panel and closes together with it.
void MibaoFuBenLeftView::CloseCallBack() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->CloseMibaoFubenShowitemView();
}

void MibaoFuBenLeftView::ReleaseCallBack() {
  key_cell_.reset();
  timer_.Reset();
  if (alert_) {
    alert_->DeleteMe();
    alert_.reset();
  }
  // Unregistering needs the pointer, so it is cleared afterwards. An empty bag_cb_ is also what
  // lets the next load register again.
  if (bag_cb_ && ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_cb_);
  bag_cb_.reset();
}
