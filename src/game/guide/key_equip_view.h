#pragma once
// KeyEquipView: the quick-equip popup, which offers a new bag item: better equipment with its
// gain in fighting power and an equip button, or a usable item with a use button. The guide
// controller hands it one item at a time (SetData) and learns of its closing through
// KeyEquipViewCloseCallBack.
//
// A 5 s countdown runs while it shows; at zero the popup acts by itself (OnAutoEquip): it wears
// or uses the item, except the wing soul stones, which it only closes, and the blood-returning
// drug while its buff is on. Items of the common use table carry a no-tips tick: ticked, the
// item's next offers in this run are used without a window.
//
// The class tables below are shared with the quick-use popup.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class BaseCell;

// The buff group of the blood-returning effect that the drug REMISSION_DRUG gives.
inline constexpr int BLOOD_RETURNING = 60;

class KeyEquipView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "key_equip_ui_cfg";
  static constexpr const char* kAtlas = "res/xui/f_key_eq.png";
  static constexpr int kCountDown = 5;

  // ---- the class tables
  // The wing soul stones.
  static constexpr int HUNSHI_T[] = {493, 494, 495, 496, 497, 498};
  static bool IsHunshi(int item_id);
  // KEY_USE_T (Config.AutoUseItem): item -> profession.
  static bool IsKeyUse(int item_id);
  // KEY_USE_T_COMMON (Config.AutoUseItemCommon): item -> the description shown.
  static bool IsKeyUseCommon(int item_id);
  static std::string KeyUseCommonText(int item_id);
  // The blood-returning drug while the main role carries the blood-returning buff.
  static bool IsDrugHeldBack(int item_id);
  // Pairs of minimum and maximum attribute kinds, each pair listed from both sides.
  struct AttrTypeRow {
    int index = 0;
    int type = 0;
    int typeParam = 0;
  };
  static const std::vector<AttrTypeRow>& ATTR_TYPE_TAB();

  KeyEquipView();
  ~KeyEquipView() override;

  // Shows the popup for the record, or, for an item of the common table whose no-tips tick was
  // set in this run, runs the confirm at once without a window. `compared` is the config the gain
  // is measured against (none: an empty config); `use_item` marks a use offer.
  void SetData(const ItemRecord& record, const ItemConfigRecord* compared, std::optional<ItemRecord> worn,
               bool use_item);
  // True: the panel top z-order; false: behind the other windows (while a guide runs).
  void SetView2Top(bool top);
  void OnClickEquip();
  void OnAutoEquip();
  void IsUseItemGiftOrUseItem(const ItemConfigRecord* cfg);
  void OnClickNoTips();
  // Cancels the countdown; an open popup closes and tells the guide controller.
  void Close() override;

  bool is_top = true;
  // The player's no-tips choices of this run, by item id.
  std::map<int, bool> IsNormalItemNotTips;

  // ---- what it shows (tests, guides)
  const ItemRecord& GetRecord() const { return record_; }
  int GetCountDown() const { return count_; }
  // The fighting-power gain shown (0 for use offers).
  int64_t GetPowerGain() const { return power_gain_; }
  bool IsUseOffer() const { return use_item_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  void Tick();
  void ShowCountDown();
  void Place();

  ItemRecord record_;
  ItemConfigRecord compared_;
  std::optional<ItemRecord> worn_;
  bool use_item_ = false;
  bool is_common_ = false;
  bool no_tips_tick_ = false;
  int count_ = kCountDown;
  int64_t power_gain_ = 0;
  ScopedQuest count_timer_;
  std::unique_ptr<BaseCell> cell_;
};
