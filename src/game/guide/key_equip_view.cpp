/*
 * Offers an item in a small popup and uses or wears it when the button is pressed or the countdown
 * runs out. SetData stores the item and opens the popup, or restarts it when it is already open;
 * OpenCallBack then sets the position, the count and the contents. Both the button and the
 * countdown lead to OnClickEquip, which picks the request from the item's class, though the
 * countdown first filters out some items. Closing stops the count and reports to GuideCtrl.
 * Ticking the no-tips box makes later offers of that item skip the popup.
 */
#include "game/guide/key_equip_view.h"

#include <algorithm>
#include <cmath>

#include "config/core/config_global.h"
#include "config/server/item_show_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_chat.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/role_show_setting/role_show_setting_ctrl.h"
#include "game/secret_collection/secret_collection_ctrl.h"
#include "game/skill/skill_ctrl.h"
#include "game/three_countries/three_countries_ctrl.h"
#include "game/wing_new/wing_ctrl.h"
#include "game/xianjian/xianjian_ctrl.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/view/view_manager.h"

namespace {

std::string LangText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : std::string();
}

int64_t Score(const std::vector<ItemStaticAttr>& attrs) {
  return static_cast<int64_t>(std::floor(static_cast<double>(CommonDataManager::GetAttrSetScore(attrs))));
}

}  // namespace

// ---- class tables

bool KeyEquipView::IsHunshi(int item_id) {
  return std::find(std::begin(HUNSHI_T), std::end(HUNSHI_T), item_id) != std::end(HUNSHI_T);
}
bool KeyEquipView::IsKeyUse(int item_id) { return Config.AutoUseItem.contains(item_id); }
bool KeyEquipView::IsKeyUseCommon(int item_id) { return Config.AutoUseItemCommon.contains(item_id); }
std::string KeyEquipView::KeyUseCommonText(int item_id) {
  auto it = Config.AutoUseItemCommon.find(item_id);
  return it == Config.AutoUseItemCommon.end() ? std::string() : it->second;
}
// Holds the drug back while the role has the BLOOD_RETURNING buff group. OnAutoEquip is what asks
// this, so a press on the button still uses the drug.
bool KeyEquipView::IsDrugHeldBack(int item_id) {
  return item_id == REMISSION_DRUG && RoleData::HasBuffGroup(BLOOD_RETURNING);
}

// Pairs each minimum attribute with its maximum in both directions, so either one leads to its
// partner. The first pair gives {1, min, max} and {1, max, min}; seven pairs make 14 rows. The
// table is built on the first call and kept, so the returned reference stays valid.
const std::vector<KeyEquipView::AttrTypeRow>& KeyEquipView::ATTR_TYPE_TAB() {
  using T = GAME_ATTRIBUTE_TYPE;
  static const std::vector<AttrTypeRow> rows = [] {
    const std::pair<int, int> pairs[] = {{T::PHYSICAL_ATTACK_MIN_ADD, T::PHYSICAL_ATTACK_MAX_ADD},
                                         {T::MAGIC_ATTACK_MIN_ADD, T::MAGIC_ATTACK_MAX_ADD},
                                         {T::WIZARD_ATTACK_MIN_ADD, T::WIZARD_ATTACK_MAX_ADD},
                                         {T::PHYSICAL_DEFENCE_MIN_ADD, T::PHYSICAL_DEFENCE_MAX_ADD},
                                         {T::MAGIC_DEFENCE_MIN_ADD, T::MAGIC_DEFENCE_MAX_ADD},
                                         {T::ALL_MIN_ATTACK, T::ALL_MAX_ATTACK},
                                         {T::ALL_MIN_DEFENCE, T::ALL_MAX_DEFENCE}};
    std::vector<AttrTypeRow> out;
    int index = 0;
    for (const auto& [min, max] : pairs) {
      ++index;
      out.push_back({index, min, max});
      out.push_back({index, max, min});
    }
    return out;
  }();
  return rows;
}

// ---- the window

KeyEquipView::KeyEquipView() : XuiBaseView(ViewName::KeyEquip) {
  texture_path_list = {kAtlas};
  config_tab = {{kLayoutName, 1, {0}}};
  is_async_load = false;
  can_penetrate = true;
  zorder = COMMON_CONSTS::PANEL_MAX_ZORDER;
}

KeyEquipView::~KeyEquipView() { DeleteMe(); }

// Drops the popup to -1 while a guide runs, so that it does not cover the guide, and raises it
// again afterwards.
void KeyEquipView::SetView2Top(bool top) {
  is_top = top;
  SetZOrder(top ? COMMON_CONSTS::PANEL_MAX_ZORDER : -1);
}

void KeyEquipView::SetData(const ItemRecord& record, const ItemConfigRecord* compared, std::optional<ItemRecord> worn,
                           bool use_item) {
  record_ = record;
  // The compared config is copied, so the caller's pointer is not kept. Without one a blank config
  // stands in, and the gain is measured against its empty attributes.
  compared_ = compared ? *compared : ItemConfigRecord{};
  worn_ = std::move(worn);
  use_item_ = use_item;
  is_common_ = IsKeyUseCommon(record.item_id);
  if (is_common_) {
    auto it = IsNormalItemNotTips.find(record.item_id);
    if (it != IsNormalItemNotTips.end() && it->second) {
      // The player ticked the no-tips box for this item, so it is handled at once without showing
      // the popup. With the popup not open, Close returns before its report to GuideCtrl, so the
      // report is made here.
      OnClickEquip();
      if (GuideCtrl::Instance) {
        GuideCtrl::Instance->removeNewEquipCfg(record.item_id);
        GuideCtrl::Instance->KeyEquipViewCloseCallBack();
      }
      return;
    }
  }
  if (IsOpen()) {
    // An open popup is reused for the new item: the count starts over and the contents are filled
    // again.
    OpenCallBack();
  } else {
    Open();
  }
}

void KeyEquipView::LoadCallBack(int, int) {
  if (Node* panel = GetWidget("layout_key_equip")) {
    auto ph = ph_list.find("ph_item");
    // Falls back to a fixed rectangle when the layout has no "ph_item" placeholder.
    const Rect at = ph != ph_list.end() ? ph->second : Rect(16, 70, 80, 80);
    cell_ = std::make_unique<BaseCell>();
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(panel, 10);
  }
  if (Node* btn = GetWidget("btn_equip")) XUI::AddClickEventListener(btn, [this] { OnClickEquip(); }, true);
  if (Node* btn = GetWidget("btn_close")) XUI::AddClickEventListener(btn, [this] { Close(); });
  if (Node* tick = GetWidget("layout_no_tips")) XUI::AddClickEventListener(tick, [this] { OnClickNoTips(); });
}

void KeyEquipView::Place() {
  Node* root = GetRootNode();
  if (!root) return;
  const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
  const Size size = root->getContentSize();
  // Lower right, beside the chat bar and clear of its top edge.
  root->setPosition(screen.width / 2 + MainuiChat::width / 2 + size.width / 2 + 10,
                    MainuiChat::height + size.height / 2 + 20);
}

void KeyEquipView::OpenCallBack() {
  Place();
  // A popup that opens in the middle of a guide must start below it, since the guide lowered the
  // popups at its own start.
  SetView2Top(!(GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing()));
  no_tips_tick_ = false;
  count_ = kCountDown;
  count_timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
  // Comes last because it displays the count and the tick that were just reset.
  Refresh();
}

// Runs once a second. A count starting at 3 shows 2, 1 and 0, and the item is handled on the tick
// that shows 0.
void KeyEquipView::Tick() {
  --count_;
  ShowCountDown();
  if (count_ <= 0) {
    // Stopped before the action, so the item cannot be handled a second time by another tick.
    count_timer_.Reset();
    OnAutoEquip();
  }
}

void KeyEquipView::ShowCountDown() {
  if (auto* lbl = dynamic_cast<Label*>(GetWidget("lbl_count_down")))
    lbl->setString(Language::Instance ? Language::Instance->Format("KeyUseItem", "CountDown", count_) : std::string());
}

void KeyEquipView::Refresh() {
  const ItemConfigRecord* cfg = ItemData::Config(record_.item_id);
  if (cell_) cell_->SetData(record_);
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_item_name"))) {
    name->setString(cfg ? cfg->name : std::string());
    const C3b c = ItemData::Instance ? ItemData::Instance->GetItemColor(record_.item_id) : C3b{255, 255, 255};
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_equip")))
    btn->setTitleText(LangText("KeyUseItem", use_item_ ? "UseBtn" : "EquipBtn"));
  ShowCountDown();
  const bool key_use = IsKeyUse(record_.item_id);
  Node* power = GetWidget("layout_power");
  Node* use_tip = GetWidget("lbl_use_tip");
  Node* desc = GetWidget("rich_desc");
  Node* no_tips = GetWidget("layout_no_tips");
  // Three layouts share the popup. A key-use item shows the use tip, a common one its description
  // and the no-tips box, and anything else the power gain. An item in both tables counts as
  // key-use.
  if (power) power->setVisible(!key_use && !is_common_);
  if (use_tip) use_tip->setVisible(key_use);
  if (desc) desc->setVisible(!key_use && is_common_);
  if (no_tips) no_tips->setVisible(!key_use && is_common_);
  if (auto* tip = dynamic_cast<Label*>(use_tip)) tip->setString(key_use ? "使用获得熟练度" : "");
  if (auto* rich = dynamic_cast<RichText*>(desc)) {
    // The widget is reused between items, so the previous text has to go before the new one is
    // parsed in.
    rich->clearElements();
    if (is_common_) RichTextUtil::ParseRichText(rich, KeyUseCommonText(record_.item_id), 16);
  }
  if (Node* tick = GetWidget("img_tick")) tick->setVisible(no_tips_tick_);
  // The gain: the new item's score (with a four-saints piece's base attributes) less the
  // compared config's.
  power_gain_ = 0;
  if (cfg) {
    int64_t own = Score(cfg->staitcAttrs);
    if (ItemData::IsSiShengEquip(record_.item_id)) own += Score(EquipData::GetSiShengEquipAttr(record_.item_id));
    power_gain_ = own - Score(compared_.staitcAttrs);
  }
  if (auto* num = dynamic_cast<Label*>(GetWidget("lbl_power"))) num->setString(std::to_string(power_gain_));
}

// The choice is stored by item id and read by SetData at the next offer. Unticking stores false,
// which brings the popup back for that item.
void KeyEquipView::OnClickNoTips() {
  no_tips_tick_ = !no_tips_tick_;
  IsNormalItemNotTips[record_.item_id] = no_tips_tick_;
  if (Node* tick = GetWidget("img_tick")) tick->setVisible(no_tips_tick_);
}

// Tries the ways of using an item in order: a gift opens its choice window, a skill book is dealt
// with by SkillCtrl, and what is left is sent as a use request.
void KeyEquipView::IsUseItemGiftOrUseItem(const ItemConfigRecord* cfg) {
  if (!cfg) return;
  if (ItemGiftConfig && ItemGiftConfig->contains(cfg->id)) {
    if (BagCtrl::Instance) BagCtrl::Instance->OnOpenItemGiftView(cfg->id);
    return;
  }
  if (SkillCtrl::IsUseSkillBook(cfg)) return;
  BagCtrl::SendUseItem(record_.series, 0, 1);
}

void KeyEquipView::OnClickEquip() {
  // The piece may have left the bag since the popup opened.
  if (record_.series != 0 && !(ItemData::Instance && ItemData::Instance->GetItemInBagBySeries(record_.series))) {
    Close();
    return;
  }
  const ItemConfigRecord* cfg = ItemData::Config(record_.item_id);
  if (!cfg) {
    Close();
    return;
  }
  if (cfg->openId > 0 && ViewManager::Instance) ViewManager::Instance->OpenViewByViewId(cfg->openId);
  const int id = record_.item_id;
  // The first matching class wins, so the order of the branches decides for an item that fits
  // several. The plain equipment branch has to stay last, as it accepts any type that
  // CannotTakeOffEquip does not exclude.
  if (IsHunshi(id)) {
    WingCtrl::SendAddWingHunshiReq(id);
  } else if (IsKeyUse(id) || IsKeyUseCommon(id)) {
    IsUseItemGiftOrUseItem(cfg);
  } else if (ItemData::GetIsRideEquipType(cfg->type)) {
    MountsCtrl::SendTakeOnRideEquip(record_.series);
  } else if (ItemData::IsXianjian(id, cfg)) {
    XianjianCtrl::CSXianjianEquipOn(1, record_.series);
  } else if (ItemData::GetIsGuanYinEquip(id)) {
    // The official-seal pieces; the item model's wider "item equipment" kind takes in every
    // wearable type and would send the plain equipment here too.
    GuanWeiCtrl::SendGuanYinEquipPutOnReq(record_);
  } else if (ItemData::IsThreeCountriesEquip(cfg)) {
    ThreeCountriesData* data = ThreeCountriesCtrl::Instance ? ThreeCountriesCtrl::Instance->data.get() : nullptr;
    // Without the data object, or when the piece cannot be worn, no request goes out and the popup
    // just closes.
    if (data && data->IsCanWear(id, true)) ThreeCountriesCtrl::CSThreeCountriesReq(1, record_.series);
  } else if (ItemData::IsSecretCollectionEquip(id)) {
    SecretCollectionData* data = SecretCollectionCtrl::Instance ? SecretCollectionCtrl::Instance->data.get() : nullptr;
    // The number packs two fields: 20013 gives slot 13 and type 2. The thousands digit belongs to
    // neither, so 23013 gives the same pair.
    const int slot = cfg->nGodDemonType % 1000;
    const int type = cfg->nGodDemonType / 10000;
    // True when the slot has a piece and IsWearIngEquipByslot denies it for this type; the new
    // piece is then not sent. Without the data object nothing can be compared, and the request
    // goes out.
    const bool kept = data && data->GetEquipByIndex(1, slot) && !data->IsWearIngEquipByslot(type, slot);
    if (!kept) {
      SecretCollectionCtrl::reqSecretCollection(1, record_);
      if (ViewManager::Instance) {
        ViewManager::Instance->Open(ViewName::SecretCollectionView);
        if (data && data->GetSecretIndex(id) > 1) ViewManager::Instance->FlushView(ViewName::SecretCollectionView, 0, "select_2");
      }
    }
  } else if (!EquipData::CannotTakeOffEquip(cfg->type)) {
    RoleCtrl::WearOneCommonEquip(record_);
    // Wearing the piece is not the last step for these two kinds: one sends a further request with
    // its nGodDemonType, the other opens the window on its "WraitStone" tab.
    if (EquipData::IsEquipShenDun(cfg->type)) {
      RoleShowSettingCtrl::ReqGmTuLongEquip(2, cfg->nGodDemonType);
    } else if (ItemData::Instance && ItemData::Instance->GetIsGemItem(id) && ViewManager::Instance) {
      ViewManager::Instance->Open(ViewName::WraithEquipView, TabIndex::Find("WraitStone"));
    }
  }
  // Reached from every branch, including those that sent nothing, so the popup does not stay open
  // on an item that cannot be worn.
  Close();
}

// The countdown is more careful than the button: a held-back drug and the HUNSHI_T items are left
// in the bag and the popup closes, while a press on the button would use them.
void KeyEquipView::OnAutoEquip() {
  const int id = record_.item_id;
  if (IsKeyUse(id) && IsDrugHeldBack(id)) {
    Close();
  } else if (IsHunshi(id)) {
    Close();
  } else {
    OnClickEquip();
  }
}

void KeyEquipView::Close() {
  // The count stops even when the window is not open. The report to GuideCtrl is sent only for a
  // popup that was really open, so repeated calls do not repeat it.
  count_timer_.Reset();
  if (!IsOpen()) return;
  XuiBaseView::Close();
  if (GuideCtrl::Instance) GuideCtrl::Instance->KeyEquipViewCloseCallBack();
}

void KeyEquipView::ReleaseCallBack() {
  // Releasing the window without a Close must stop the count too, as its callback uses this view.
  count_timer_.Reset();
  cell_.reset();
}
