/*
 * Runs one shortcut slot: an icon with a bag count whose tap opens a view, uses an item or, when
 * the bag has none, offers it for purchase. Create must come first, as it makes the layer bundle
 * that MakeImage builds in; ReUiConfig then swaps the record and reuses the existing nodes. Both
 * get the icon path and count from Look. OnClick reads config_ at the time of the tap, so a
 * listener added once follows later records.
 */
#include "game/mainui/mainui_shortcut_button.h"

#include "base/text.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_data.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/shop/shop_data.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr Color3B kCountGreen{30, 255, 0};

// Returns the total and the first matching record; the pointer is null if the bag has none or
// there is no bag data, and it is borrowed, so use it at once.
std::pair<int64_t, const ItemRecord*> BagCount(int item_id) {
  if (!BagData::Instance) return {0, nullptr};
  auto [sum, first] = BagData::Instance->getItemInfo(item_id);
  return {sum.value_or(0), first};
}

std::vector<QuickBuyListView::Offer> Offers(const std::vector<ShopCfgRow>& rows) {
  std::vector<QuickBuyListView::Offer> out;
  for (const ShopCfgRow& r : rows) out.push_back({r.item, r.price, r.buyOnceCount});
  return out;
}

}  // namespace

MainuiShortCutButton::MainuiShortCutButton() = default;

MainuiShortCutButton::~MainuiShortCutButton() {
  // The purchase list was opened in the bundle's text layer, so it is released before that layer
  // is removed.
  quick_buy_.reset();
  if (view_) view_->removeFromParent();
}

bool MainuiShortCutButton::IsItemRecord() const {
  // The configured medicine id counts as an item whatever type its record carries.
  return config_ && (config_->type == SKILL_BAR_TYPE::ITEM || config_->id == Config.Medicine.id);
}

// The flag matters only for an id without item config: with 5 in the bag, false gives an empty
// count and true gives "5", while the path is empty in both cases.
std::pair<std::string, std::string> MainuiShortCutButton::Look(bool count_without_config) const {
  if (!config_) return {"", ""};
  const bool has_config = ItemData::Config(config_->id) != nullptr;
  std::string path = has_config ? ResPath::GetMainui(Str(ResKey, config_->id)) : std::string();
  std::string count = has_config || count_without_config ? Str(BagCount(config_->id).first) : std::string();
  return {path, count};
}

void MainuiShortCutButton::MakeImage(const std::string& path, float scale) {
  Layout* tex = view_ ? view_->TextureLayout() : nullptr;
  Layout* text = view_ ? view_->TextLayout() : nullptr;
  // Icon and number sit in different layers, and neither is made unless both layers exist.
  if (!tex || !text) return;
  auto img = XUI::CreateImageView(ShortCutSize.width / 2, ShortCutSize.height / 2 + 3, path, true);
  img->setScale(scale);
  img_ = NodeRef(tex->addChild(std::move(img)));
  auto num = XUI::CreateText(0, 0, ShortCutSize.width - 2, IconFontSize + 2, TextHAlign::Right, "", IconFontSize, kCountGreen);
  num->enableOutline({0, 0, 0, 255}, 1);
  num_ = NodeRef(text->addChild(std::move(num)));
}

void MainuiShortCutButton::Create(const MainuiMultiLayout& multi_layout, std::optional<ShortCutRecord> config) {
  config_ = config;
  // Made even for an empty slot, so SetPosition works on it and a later ReUiConfig has layers to
  // build in.
  view_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0.5f, 0.5f}, ShortCutSize, &multi_layout);
  grey_ = false;
  if (!config_ || !IsItemRecord()) return;
  auto [path, count] = Look(false);
  MakeImage(path, 1);
  if (auto* l = num_.as<Label>()) l->setString(count);
  // Only a literal "0" turns the button grey; an empty count means there is nothing to count.
  if (count == "0") SetGrey(true);
  // Only a button that got its image here takes touches.
  XUI::AddClickEventListener(img_.get(), [this] { OnClick(); });
}

void MainuiShortCutButton::ReUiConfig(std::optional<ShortCutRecord> config) {
  config_ = config;
  grey_ = false;
  auto [path, count] = Look(true);
  if (!img_.get()) MakeImage(path, kRefreshScale);
  else if (auto* img = img_.as<ImageView>()) img->loadTexture(path);
  if (auto* l = num_.as<Label>()) l->setString(count);
  // Called for both outcomes, so a count going from "0" to "4" also takes the grey off a reused
  // icon.
  SetGrey(count == "0");
  // Without a record both nodes are hidden. A count without an icon path still shows its number.
  if (Node* img = img_.get()) img->setVisible(!path.empty());
  if (Node* num = num_.get()) num->setVisible(!path.empty() || !count.empty());
}

void MainuiShortCutButton::SetGrey(bool grey) {
  grey_ = grey;
  if (auto* img = img_.as<ImageView>()) img->setColor(grey ? Color3B{128, 128, 128} : kWhite3B);
  if (auto* l = num_.as<Label>()) l->setTextColor(grey ? Color4B{255, 255, 255, 255} : Color4B{30, 255, 0, 255});
}

void MainuiShortCutButton::SetPosition(float x, float y) {
  if (view_) view_->setPosition(x, y);
}

Vec2 MainuiShortCutButton::GetPosition() const { return view_ ? view_->getPosition() : Vec2{}; }

ImageView* MainuiShortCutButton::GetImage() const { return img_.as<ImageView>(); }
Label* MainuiShortCutButton::GetCountText() const { return num_.as<Label>(); }

// Tries in order: open a view named by the id, use the item, offer a purchase. Each step that
// applies ends the call.
void MainuiShortCutButton::OnClick() {
  if (!config_) return;
  if (!IsItemRecord()) {
    if (ViewManager::Instance) ViewManager::Instance->Open(std::to_string(config_->id));
    return;
  }
  const int item_id = config_->id;
  if (const ItemRecord* first = BagCount(item_id).second) {
    if (TipsCtrl::Instance) TipsCtrl::Instance->UseItem(EquipTipHandle::HANDLE_USE, *first);
    return;
  }
  Node* img = img_.get();
  // The hint and the purchase list need a visible icon; using an item that is in the bag, above,
  // does not.
  if (!img || !img->isVisible()) return;
  const std::string tip = Language::Instance ? Language::Instance->TextAt({"ShortCutTips", item_id}) : std::string();
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(tip);
  // Created at the first need and then reused, so a further tap opens the same list and refills
  // it.
  if (!quick_buy_) quick_buy_ = std::make_unique<QuickBuyListView>();
  quick_buy_->Open(view_ ? view_->TextLayout() : nullptr);
  // Without shop data the list still opens, but is given an empty set, so no offers from an
  // earlier tap are passed on.
  if (!ShopData::Instance) {
    quick_buy_->SetData({});
    return;
  }
  switch (item_id) {
    case StoneShop::RANDOM_STONE:
      quick_buy_->SetData(Offers(ShopData::Instance->GetRandomCfg()));
      break;
    case StoneShop::MEDICINE:
      quick_buy_->SetData(Offers(ShopData::Instance->GetMedicineCfg()));
      break;
    default:  // the back-home stone and any other item
      quick_buy_->SetData(Offers(ShopData::Instance->GetBackHomeCfg()));
      break;
  }
}
