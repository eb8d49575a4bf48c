#pragma once
// KeyItemUseView: the quick-use popup, which offers to use or wear one item. It builds its few
// widgets itself (no layout file). Opening fades it in over 0.2 s above the HUD chat bar and runs a
// 5 s countdown on the confirm button's title; at zero it acts by itself (OnAutoEquip). Closing
// slides it out and runs the guide controller's quick-equip close callback, which lets the next
// parked item in.
//
// For equipment it lists up to three attribute gains over the compared config: a minimum and
// maximum of one pair that both gain make one line "min~max"; a pair with one side only makes
// none; attributes of other professions are left out.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class BaseCell;

class KeyItemUseView : public XuiBaseView {
 public:
  static constexpr int kCountDown = 5;
  static constexpr double kFadeTime = 0.2;
  static constexpr int kAttrLines = 3;
  static constexpr float kWidth = 320;
  static constexpr float kHeight = 200;

  KeyItemUseView();
  ~KeyItemUseView() override;

  // Stores the record and the compared config (none: an empty config) and opens the popup.
  void SetData(const ItemRecord& record, const ItemConfigRecord* compared);
  // True: the panel top z-order; false: -3, behind the other windows (while a guide runs).
  void SetView2Top(bool top);
  void OnClickEquip();
  void OnAutoEquip();
  // Cancels the countdown; an open popup slides out, closes and runs the quick-equip close callback.
  void Close() override;

  // The gains of `attrs` (the new item's list) over the compared config, as shown lines of
  // (attribute name, value text), in order; all of them, not only the first three.
  std::vector<std::pair<std::string, std::string>> CheckAndAddAttr(const std::vector<ItemStaticAttr>& attrs) const;

  bool is_top = true;
  int GetCountDown() const { return count_; }
  // The attribute lines' markup as shown (hidden lines left out).
  const std::vector<std::string>& GetAttrLines() const { return attr_lines_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Build();
  void Refresh();
  void Tick();
  void ShowTitle();

  ItemRecord record_;
  ItemConfigRecord compared_;
  int count_ = kCountDown;
  bool closing_ = false;
  std::vector<std::string> attr_lines_;
  ScopedQuest count_timer_;
  std::unique_ptr<BaseCell> cell_;
};
