#pragma once
// SpecialUseItem: the special-use popup, which shows one item with a fixed explanatory text. The
// guide controller hands it the record (OpenSpecialUseItem) and opens it; its confirm button, a
// click on its background and its close button only close it. Guides aimed at its buttons wait
// until its 0.2 s entrance has finished (OnGetUiNode answers not ready until then).
#include <memory>
#include <optional>
#include <string>

#include "config/tables/item_config.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class BaseCell;

class SpecialUseItem : public XuiBaseView {
 public:
  static constexpr double kFadeTime = 0.2;

  SpecialUseItem();
  ~SpecialUseItem() override;

  // Stores the record only; it does not open the popup.
  void SetData(const ItemRecord& record, const ItemConfigRecord* cfg = nullptr,
               const std::optional<ItemRecord>& old = std::nullopt);
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;

  bool in_next_guide = false;
  const std::optional<ItemRecord>& GetRecord() const { return record_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Refresh();

  std::optional<ItemRecord> record_;
  ScopedQuest entrance_;
  std::unique_ptr<BaseCell> cell_;
};
