#pragma once
// ComposeItemView: the compose popup, which offers to compose the product of a recipe whose
// material the bag now holds. The guide controller's compose queue opens it (SetData). A 5 s
// countdown runs while it shows; at zero it composes by itself. The confirm composes once; a click
// on the background and the close button close it without composing. Every close runs the guide
// controller's compose close callback, which lets the next candidate in. Guides aimed at its
// buttons wait until its 0.2 s entrance has finished.
//
// It works from the recipe row alone: without an item record (the material left the bag) or
// without a product config it still shows and composes.
#include <memory>
#include <optional>
#include <string>

#include "config/tables/item_config.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/equipment_data.h"
#include "runtime/timer_quest.h"

class BaseCell;

class ComposeItemView : public XuiBaseView {
 public:
  static constexpr int kCountDown = 5;
  static constexpr double kFadeTime = 0.2;

  ComposeItemView();
  ~ComposeItemView() override;

  void SetData(const std::optional<ItemRecord>& record, const ItemConfigRecord* cfg, const ShowComposeRow& row);
  // The compose request (count 1) of the row, then the close.
  void OnClickCompose();
  void Close() override;
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;

  bool in_next_guide = false;
  int GetCountDown() const { return count_; }
  const ShowComposeRow& GetRow() const { return row_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  void Tick();

  std::optional<ItemRecord> record_;
  ShowComposeRow row_;
  int count_ = kCountDown;
  ScopedQuest count_timer_, entrance_;
  std::unique_ptr<BaseCell> cell_;
};
