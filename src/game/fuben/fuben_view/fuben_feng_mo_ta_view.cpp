/*
 * Runs the tower panel from the shared side-panel record: a flush leads to Draw, which rewrites
 * the texts and buttons and ends in NewFloorStep, where the next floor is requested. A throw
 * passes through CallCheck to the server; StartZhuangDong then plays the roll and stores
 * interlayer_, which the next NewFloorStep reads. RollTick reports the face when the roll ends.
 * Two separate ticks drive the roll and the remaining time. view_type_ is set by Draw and cleared
 * on close, and the exit and tips buttons depend on it.
 */
#include "game/fuben/fuben_view/fuben_feng_mo_ta_view.h"

#include <string>
#include <utility>
#include <vector>

#include "base/loose_value.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/monster_tower_table.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/time/time_util.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kFont = 16;
constexpr float kCostFont = 14;
constexpr float kDesignWidth = 1136;
// The total added to each dimension of the blocker, so it reaches 500 past each screen edge.
constexpr float kBlockerMargin = 1000;
constexpr int kAddImgZ = 99;
constexpr float kShopGap = 4, kShopMargin = 2;
// In seconds; exactly 3600 still takes the shorter FormatSecond form.
constexpr int64_t kLongTimeAbove = 3600;
constexpr Color3B kTextColor{0xFF, 0xE9, 0xB9};
const char* const kUnnamedFloor = "封魔塔神秘之地";

std::string FengMoTaTxt(std::string_view section, std::string_view key) { return BossLeft::Text(section, key); }

// Null without FubenData or without a record, so callers check it. Holding the shared pointer
// keeps the record alive while they read it.
std::shared_ptr<CommonLeftViewData> Record() {
  return FubenData::Instance ? FubenData::Instance->GetCommonLeftViewData() : nullptr;
}

void SetShown(Node* n, bool on) {
  if (n) n->setVisible(on);
}

void SetRich(Node* n, const std::string& text, float font = kFont) {
  if (auto* rich = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(rich, text, font, kTextColor);
}

// Catches touches only while `on`: during a roll nothing under the panel can be tapped.
void SetCatching(Node* blocker, bool on) {
  if (auto* w = dynamic_cast<Widget*>(blocker)) {
    w->setTouchEnabled(on);
    w->setSwallowTouches(on);
  }
}

// Floors 2, 3, 4 and 6 are ordinary; 1, 5 and 10 are not, nor is 0, which stands for no record.
bool IsOrdinaryFloor(int64_t floor) { return floor > 1 && floor % 5 != 0; }

}  // namespace

// ---- a quick-shop row ----

Node* FengMoShopRender::GetWidget(const char* name) const {
  const std::string n(name);
  if (n == "lbl_name") return name_.get();
  if (n == "lbl_price") return price_.get();
  if (n == "btn_buy_and_use") return buy_.get();
  return nullptr;
}

void FengMoShopRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = GetContentSize();
  auto ph = XUI::CreateLayout(6, (s.height - BaseCell::kSize) / 2, BaseCell::kSize, BaseCell::kSize);
  Node* ph_node = v->addChild(std::move(ph));
  cell_ = std::make_unique<BaseCell>();
  cell_->AddTo(ph_node);
  cell_->Flush();
  const float x = BaseCell::kSize + 14;
  // The texts end 90 before the right edge and the button starts 84 before it, which leaves a gap
  // of 6 between them.
  name_ = v->addChild(XUI::CreateText(x, s.height / 2 + 4, s.width - x - 90, 26, TextHAlign::Left, "", 18), 1);
  price_ = v->addChild(XUI::CreateText(x, s.height / 2 - 28, s.width - x - 90, 24, TextHAlign::Left, "", 16), 1);
  buy_ = v->addChild(XUI::CreateButton(s.width - 84, (s.height - 40) / 2, 80, 40, "购买", ResPath::GetCommon("btn_103")), 1);
  XUI::AddClickEventListener(buy_.get(), [this] { OnClickBuy(); }, true);
}

void FengMoShopRender::OnFlush() {
  const MonsterTowerStoreRow* row = data_.AsObject<MonsterTowerStoreRow>();
  // Data of another type leaves the row's former contents standing.
  if (!row) return;
  if (cell_) cell_->SetData(*row);
  const ItemConfigRecord* cfg = ItemData::Config(row->item_id);
  if (auto* l = name_.as<Label>()) l->setString(cfg ? cfg->name : std::string());
  if (auto* l = price_.as<Label>()) l->setString(std::to_string(row->price));
}

void FengMoShopRender::OnClickBuy() {
  if (const MonsterTowerStoreRow* row = data_.AsObject<MonsterTowerStoreRow>())
    ShopCtrl::BuyItemFromStore(row->id, row->num, row->item_id, 0);
}

// ---- the panel ----

FubenFengMoTaView::FubenFengMoTaView() : XuiBaseView(ViewName::FubenFengMoTaView) {
  texture_path_list = {"res/xui/fuben_left.png",
                       "res/xui/mainui.png",
                       "res/xui/f_compose.png",
                       "res/xui/f_equipment.png",
                       "res/xui/title.png"};
  config_tab = {{"fuben_left_ui_cfg", 7, {0}}};
  zorder = -3;
  can_penetrate = true;
  // A change of the dice in the bag redraws the panel, whether it has loaded or not (a flush
  // before the load is skipped by the window).
  if (ItemData::Instance) {
    bag_fn_ = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          // A change reported without an item id is ignored, as is one that arrives while the
          // tower table is not loaded.
          if (item_id && MonsterTowerCfg && *item_id == MonsterTowerCfg->normalDiceNeedItem) Flush();
        });
    bag_handle_ = ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
  }
}

FubenFengMoTaView::~FubenFengMoTaView() {
  // The callback captures this, so it is unsubscribed before the panel is torn down. A handle of 0
  // means no subscription was made.
  if (ItemData::Instance && bag_handle_) ItemData::Instance->UnNotifyDataChangeCallBack(bag_handle_);
  DeleteMe();
}

void FubenFengMoTaView::LoadCallBack(int, int loaded_times) {
  // The building below runs for load number 1 only; a repeat would add another blocker to the root
  // and bind the clicks again.
  if (loaded_times != 1) return;
  // The root's x is laid out for the 1136-wide design.
  if (Node* root = GetRootNode(); root && Director::Instance) {
    LeftViewNotch::TakeDesignSize(root);
    const float width = Director::Instance->GetWinSize().width;
    // In a window 1420 wide, an x of 100 becomes 100 * 1136 / 1420 = 80.
    if (width > 0) root->setPositionX(root->getPositionX() * kDesignWidth / width);
  }
  auto click = [this](const char* name, std::function<void()> fn) {
    if (Node* n = GetWidget(name)) XUI::AddClickEventListener(n, std::move(fn), true);
  };
  click("img_on_off", [this] { OnClickArrow(); });
  if (auto* arrow = dynamic_cast<Widget*>(GetWidget("img_on_off"))) arrow->setTouchEnabled(true);
  click("btn_tips", [this] { OnClickTips(); });
  // btn_1_1 and btn_2_1 share index 1, the one that asks to leave; index 2 ends after its client
  // action.
  click("btn_1_1", [this] { OnClickExitBtn(1); });
  click("btn_2_1", [this] { OnClickExitBtn(1); });
  click("btn_2_2", [this] { OnClickExitBtn(2); });
  click("btn_1", [this] { OnClickThrow(); });
  click("btn_2", [this] { OnClickFacePicker(); });
  for (int face = 1; face <= 6; ++face)
    click(("click_btn_" + std::to_string(face)).c_str(), [this, face] { OnClickFace(face); });
  click("btn_select_close", [this] { SetShown(GetWidget("layout_select_view"), false); });
  click("btn_shop_close", [this] { SetShown(GetWidget("layout_shop"), false); });
  for (const char* hidden : {"layout_select_view", "layout_shop", "img_dice", "lbl_hint"}) SetShown(GetWidget(hidden), false);

  // The touch blocker over the whole screen and more, above the panel.
  if (Node* root = GetRootNode()) {
    const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(kDesignWidth, 640);
    // The blocker is a child of the root, so the root's position is subtracted to place it by the
    // screen: with the root at x 80 it starts at -500 - 80 = -580. A screen 1136 wide gives it a
    // width of 2136.
    auto blocker = XUI::CreateLayout(-kBlockerMargin / 2 - root->getPositionX(), -kBlockerMargin / 2 - root->getPositionY(),
                                     screen.width + kBlockerMargin, screen.height + kBlockerMargin);
    blocker->setName("layout_touch_blocker");
    blocker_ = root->addChild(std::move(blocker), kBlockerZ);
    SetCatching(blocker_.get(), false);
  }
  BuildShop();
  Draw();
  // Cleared after Draw, so a value that StartZhuangDong stored before the load still decides that
  // first draw's NewFloorStep.
  interlayer_ = 0;
}

void FubenFengMoTaView::BuildShop() {
  shop_list_ = BossLeft::MakeList(*this, "layout_shop", "ph_quick_buy_list", "ph_quick_buy_item",
                                  [] { return std::make_unique<FengMoShopRender>(); }, kShopGap);
  if (!shop_list_) return;
  shop_list_->SetMargin(kShopMargin);
  std::vector<ViewValue> rows;
  if (MonsterTowerCfg)
    for (const MonsterTowerStoreRow& r : MonsterTowerCfg->Store) rows.push_back(ViewValue::Object(r));
  shop_list_->SetDataList(std::move(rows));
  shop_list_->JumpToTop();
}

void FubenFengMoTaView::OnFlush(const XuiFlushParam&, int) { Draw(); }

int FubenFengMoTaView::CurrentFloor() const {
  const auto record = Record();
  return record ? static_cast<int>(ParamInt(record->params, 1)) : 0;
}

// Safe to call for any flush: it returns before the load, and for a view type without a table row
// it changes nothing.
void FubenFengMoTaView::Draw() {
  if (!IsLoaded()) return;
  const auto record = Record();
  const int view_type = record ? record->viewType : 0;
  const CommonLeftViewRow* row = CommonLeftView::RowOf(view_type);
  const std::string title = ResPath::GetFubenLeft("fu_ben_" + std::to_string(view_type));
  // Runs once per built layout, at the first draw with a known view type. Repeating it on each
  // flush would stack further copies of the extra image.
  if (!first_draw_done_ && row) {
    first_draw_done_ = true;
    SetRich(GetWidget("rich_remain_time"), "");
    const LooseList& img = record->addImg;
    // addImg holds the image name, then x and y as its second and third entries; an empty name
    // adds no image.
    if (Node* info = GetWidget("layout_info_view"); info && !img.empty() && img[0].IsText() && !img[0].AsText().empty()) {
      auto extra = ImageView::create(ResPath::GetFubenLeft(img[0].AsText()));
      extra->setPosition(Vec2(static_cast<float>(ParamInt(img, 2)), static_cast<float>(ParamInt(img, 3))));
      info->addChild(std::move(extra), kAddImgZ);
    }
    SetShown(GetWidget("btn_tips"), !row->isHideTipsBtn);
  }
  if (!row) return;
  view_type_ = view_type;
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_title"))) img->loadTexture(title);

  // A running tick is left alone, since restarting it on each flush would put off its next second.
  // Once it has stopped itself at 0, the next flush starts it again.
  if (row->isShowRemainTime && !remain_tick_.pending())
    remain_tick_ = GlobalTimerQuest::AddRunQuest([this] { UpdateRemainTime(); }, 1.0);
  else if (!row->isShowRemainTime)
    remain_tick_.Reset();

  const size_t n = row->paramList.size();
  // A parameter count from 1 to 7 is passed on as it is, any other as 0: 3 stays 3, while 8
  // becomes 0.
  SetRich(GetWidget("rich_dec"),
          CommonLeftView::FormatDescribe(row->descrite, record->params, n >= 1 && n <= kMaxTemplateParams ? n : 0));

  LeftViewButtons::Show(*this, *row);

  // The cost of a throw: free while free throws are left, else the dice's price on top.
  const int cost = MonsterTowerCfg ? MonsterTowerCfg->diceConsumeCount : 0;
  std::string cost_text;
  int shown_cost = cost;
  // With diceConsumeCount 1 and a first store price of 20, no free throws left shows 21, and 3
  // left shows 1 beside the FreeCount text. A record with fewer than two params shows 1 and no
  // text.
  if (record->params.size() >= 2) {
    if (ParamInt(record->params, 2) <= 0) {
      cost_text = FengMoTaTxt("Fuben", "MoneyCount");
      shown_cost = cost + (MonsterTowerCfg && !MonsterTowerCfg->Store.empty() ? MonsterTowerCfg->Store.front().price : 0);
    } else {
      cost_text = FengMoTaTxt("Fuben", "FreeCount");
    }
  }
  SetRich(GetWidget("txt_time"), cost_text, kCostFont);
  if (auto* l = dynamic_cast<Label*>(GetWidget("txt_need_money"))) l->setString(std::to_string(shown_cost));

  const int floor = CurrentFloor();
  const std::string floor_name = BossLeft::ListEntry("FengMoTower", "MapName", static_cast<size_t>(floor > 0 ? floor : 0));
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->ChangeSceneName(floor_name.empty() ? kUnnamedFloor : floor_name);

  SetShown(GetWidget("btn_gorup"), true);
  const int call_flag = static_cast<int>(ParamInt(record->otherParam, 1));
  // Empty params pass floor 0, which is not ordinary and so sets both countdowns to 0.
  NewFloorStep(record->params.empty() ? 0 : floor, call_flag);

  const bool top = MonsterTowerCfg && floor >= MonsterTowerCfg->monsterTowerMaxFloor;
  for (const char* part : {"layout_btn_view", "img_1", "img_2"}) SetShown(GetWidget(part), !top);
  SetShown(GetWidget("lbl_hint"), top);
}

// Asks for the new floor once per arrival, although each flush of a known view type comes through
// here. After floor 3, a move to 5 zeroes the countdowns and leaves handled_floor_ at 3; floor 6
// then runs the step again.
void FubenFengMoTaView::NewFloorStep(int floor, int call_flag) {
  TipsCtrl* tips = TipsCtrl::Instance;
  if (!IsOrdinaryFloor(floor)) {
    if (tips) {
      tips->SetCountDown(kCountDownWait, 0);
      tips->SetCountDown(kCountDownShow, 0);
    }
    return;
  }
  // Without this check every redraw on the same floor would restart the countdown or send the
  // request again.
  if (floor == handled_floor_) return;
  if (interlayer_ == 0) {
    if (tips) tips->SetCountDown(kCountDownShow, 0);
    // The request goes out when the countdown ends. Its callback captures nothing of the panel, so
    // it does not depend on the panel still existing.
    if (call_flag != 1 && tips) tips->SetCountDown(kCountDownWait, kNewFloorSeconds, [] { FubenCtrl::SendFengMoTaOp(2, 0); });
  } else if (interlayer_ == 1) {
    // Here the request is sent at once, whatever the call flag, and the countdown carries no
    // callback.
    if (tips) tips->SetCountDown(kCountDownWait, 0);
    if (call_flag != 1 && tips) tips->SetCountDown(kCountDownShow, kNewFloorSeconds);
    FubenCtrl::SendFengMoTaOp(2, 0);
  }
  // Set even when call_flag 1 held the countdown back, so a later change of the flag on this floor
  // starts nothing.
  handled_floor_ = floor;
}

// Sends the operation directly on a floor that is not ordinary or whose call flag is 1; otherwise
// it first asks the player, and the operation goes out on OK.
void FubenFengMoTaView::CallCheck(int type, int index) {
  const auto record = Record();
  const int64_t floor = CurrentFloor();
  const bool called = record && ParamInt(record->otherParam, 1) == 1;
  if (!IsOrdinaryFloor(floor) || called) {
    FubenCtrl::SendFengMoTaOp(type, index);
    return;
  }
  if (!call_alert_) call_alert_ = std::make_unique<Alert>();
  call_alert_->SetLableString(FengMoTaTxt("FengMoTower", "sIsNeedCallMonster"));
  call_alert_->SetOkString(BossLeft::ListEntry("FengMoTower", "tIsNeedCallMonster", 1));
  call_alert_->SetCancelString(BossLeft::ListEntry("FengMoTower", "tIsNeedCallMonster", 2));
  // The alert is reused, so its OK action is replaced each time; otherwise it would send the type
  // and face of an earlier click.
  call_alert_->SetOkFunc([type, index] { FubenCtrl::SendFengMoTaOp(type, index); });
  call_alert_->Open();
}

void FubenFengMoTaView::OnClickThrow() {
  // The throw is sent, or asked about, before the dice are counted; the shop opens in addition and
  // does not hold the throw back. A missing record counts as no free throws.
  CallCheck(1, 0);
  const auto record = Record();
  const bool no_free = !record || ParamInt(record->params, 2) <= 0;
  const int dice = MonsterTowerCfg ? MonsterTowerCfg->normalDiceNeedItem : 0;
  if (no_free && (!ItemData::Instance || ItemData::Instance->GetItemNumInBagById(dice) <= 0)) OpenShop();
}

void FubenFengMoTaView::OnClickFacePicker() {
  SetShown(GetWidget("layout_select_view"), true);
  SetShown(GetWidget("layout_shop"), false);
}

// The chosen face, 1 to 6, travels as the index; an ordinary throw sends 0 there.
void FubenFengMoTaView::OnClickFace(int face) { CallCheck(1, face); }

void FubenFengMoTaView::OpenShop() {
  SetShown(GetWidget("layout_shop"), true);
  if (shop_list_) shop_list_->JumpToTop();
}

void FubenFengMoTaView::StartZhuangDong(int face, int interlayer) {
  // The blocker stays on until RollTick passes its last tick, which is where it is switched off
  // again.
  SetCatching(blocker_.get(), true);
  SetShown(GetWidget("img_dice"), true);
  roll_tick_.Reset();
  roll_count_ = 0;
  roll_face_ = face;
  roll_tick_ = GlobalTimerQuest::AddRunQuest([this] { RollTick(); }, kRollTick);
  SetShown(GetWidget("layout_select_view"), false);
  // Kept for NewFloorStep, which reads it when a record with a new floor is drawn.
  interlayer_ = interlayer;
}

void FubenFengMoTaView::RollTick() {
  ++roll_count_;
  if (roll_count_ > kRollEndsAfter) {
    SetCatching(blocker_.get(), false);
    FubenCtrl::SendFengMoTaOp(0, roll_face_);
    SetShown(GetWidget("img_dice"), false);
    roll_tick_.Reset();
    return;
  }
  // Ticks 1 to 19 draw a random face and tick 20 the thrown one; ticks 21 to 25 return early and
  // leave it standing.
  if (roll_count_ < kFaceShownAt) shown_face_ = std::uniform_int_distribution<int>(1, 6)(random_);
  else if (roll_count_ == kFaceShownAt) shown_face_ = roll_face_;
  else return;
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_dice")))
    img->loadTexture(ResPath::GetFubenLeft("dice_white_" + std::to_string(shown_face_)));
}

void FubenFengMoTaView::UpdateRemainTime() {
  const auto record = Record();
  if (!record) return;
  const int64_t now = TimeService::DeviceWholeSeconds();
  // A remainTime of 300 started at 1000 leaves 180 at 1120. Without a start time, now stands in
  // for it and nothing is deducted.
  const int64_t remaining = record->remainTime - (now - record->scTime.value_or(now));
  const std::string time = remaining > kLongTimeAbove ? TimeUtil::FormatSecond2Str(remaining) : TimeUtil::FormatSecond(remaining, 2);
  SetRich(GetWidget("rich_remain_time"),
          Language::Instance ? Language::Instance->Format("Fuben", "CommonLeftRemindTimeStr", time) : time);
  // Stops only after the text is written, so the last value stays on show.
  if (remaining <= 0) remain_tick_.Reset();
}

void FubenFengMoTaView::OnClickExitBtn(int index) {
  if (view_type_ <= 0) return;
  const CommonLeftViewRow* row = CommonLeftView::RowOf(view_type_);
  // False means the click was spent on a walk, so no exit question follows.
  if (row && !RunClientAction(*row, index)) return;
  if (index != 1) return;
  if (!exit_alert_) exit_alert_ = std::make_unique<Alert>();
  exit_alert_->SetLableString(FengMoTaTxt("Fuben", "CommonExitFuben"));
  exit_alert_->SetOkString(FengMoTaTxt("Common", "Confirm"));
  exit_alert_->SetCancelString(FengMoTaTxt("Common", "Cancel"));
  // Copied because closing the panel sets view_type_ to 0, while the alert may be confirmed after
  // that.
  const int vt = view_type_;
  exit_alert_->SetOkFunc([vt] {
    if (FubenCtrl::Instance) FubenCtrl::Instance->SendComLeftViewBtnEvent(vt, 1);
  });
  exit_alert_->Open();
}

// Returns whether the exit button may go on to its question: false for a walk, true after opening
// a view or when there is no such action. A view name the manager does not know is skipped.
bool FubenFengMoTaView::RunClientAction(const CommonLeftViewRow& row, int index) {
  std::string view;
  switch (LeftViewWalk::RunClientAction(row.clickBtnClient, index, &view)) {
    case LeftViewWalk::ClientAction::Walk:
      return false;
    case LeftViewWalk::ClientAction::OpenView:
      if (view == "CommonRank") FubenCtrl::OpenFactionBattleList();
      else if (ViewManager::Instance && ViewManager::Instance->GetView(view)) ViewManager::Instance->Open(view);
      return true;
    default:
      return true;
  }
}

void FubenFengMoTaView::OnClickArrow() {
  info_shown_ = !info_shown_;
  SetShown(GetWidget("layout_info_view"), info_shown_);
  // The arrow is mirrored rather than swapped for another image while the info is hidden.
  if (Node* arrow = GetWidget("img_on_off")) arrow->setScaleX(info_shown_ ? 1.f : -1.f);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::FubenLeftExepView);
}

void FubenFengMoTaView::OnClickTips() {
  const CommonLeftViewRow* row = view_type_ > 0 ? CommonLeftView::RowOf(view_type_) : nullptr;
  if (row && DescTipService::Instance) DescTipService::Instance->SetContent(row->tipStr, row->title);
}

void FubenFengMoTaView::CloseCallBack() {
  // With 0 here the exit and tips buttons do nothing until a Draw sets the type again. The roll
  // tick is not stopped at this point, so a roll under way still reports its face.
  view_type_ = 0;
  remain_tick_.Reset();
  // A later visit starts from no floor handled: reaching the floor number the last visit ended
  // on must still ask for it.
  handled_floor_ = 0;
}

void FubenFengMoTaView::ReleaseCallBack() {
  shop_list_.reset();
  call_alert_.reset();
  exit_alert_.reset();
  remain_tick_.Reset();
  roll_tick_.Reset();
  blocker_.reset();
  interlayer_ = 0;
  // The next layout starts without the extra image and with its info shown, so both flags return
  // to their initial values to match it.
  first_draw_done_ = false;
  info_shown_ = true;
}
