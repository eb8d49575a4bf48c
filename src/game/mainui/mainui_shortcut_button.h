#pragma once
// MainuiShortCutButton: a quick-use item button of the chat bar's icon row. It shows the item's
// bar image and how many the bag holds, turns grey at 0, uses the item on a touch and, when the
// bag holds none, names the shortage and opens a quick-buy list from the mall.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/setting/setting_data.h"
#include "platform/scene/geometry.h"
#include "platform/scene/node.h"

class ImageView;
class Label;
class MainuiMultiLayout;
class QuickBuyListView;

class MainuiShortCutButton {
 public:
  static constexpr Size ShortCutSize{42, 39};
  static constexpr const char* ResKey = "icon_item_bar";
  static constexpr float IconFontSize = 14;
  static constexpr float kRefreshScale = 0.85f;

  MainuiShortCutButton();
  ~MainuiShortCutButton();
  MainuiShortCutButton(const MainuiShortCutButton&) = delete;
  MainuiShortCutButton& operator=(const MainuiShortCutButton&) = delete;

  void Create(const MainuiMultiLayout& multi_layout, std::optional<ShortCutRecord> config);
  void ReUiConfig(std::optional<ShortCutRecord> config);
  void SetGrey(bool grey);
  bool IsGrey() const { return grey_; }
  void SetPosition(float x, float y);
  Vec2 GetPosition() const;
  MainuiMultiLayout* GetView() const { return view_.get(); }
  const std::optional<ShortCutRecord>& GetConfig() const { return config_; }
  void OnClick();

  ImageView* GetImage() const;
  Label* GetCountText() const;
  QuickBuyListView* GetQuickBuyList() const { return quick_buy_.get(); }

 private:
  bool IsItemRecord() const;
  // (image path, count text) of the record as it stands in the bag.
  std::pair<std::string, std::string> Look(bool count_without_config) const;
  void MakeImage(const std::string& path, float scale);

  std::optional<ShortCutRecord> config_;
  std::unique_ptr<MainuiMultiLayout> view_;
  NodeRef img_, num_;
  bool grey_ = false;
  std::unique_ptr<QuickBuyListView> quick_buy_;
};
