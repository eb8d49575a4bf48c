#pragma once
// DescCells: the award-cell tip (view name "DescCells"), one instance owned by TipsCtrl. The
// scene panels hand it the awards to show (SetContent opens it with them) and read the
// treasure-land record from it, which the dungeon model keeps.
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"

class ListView;
struct SCSendTreasureLand;

class DescCells : public XuiBaseView, public Singleton<DescCells> {
 public:
  static constexpr const char* kLayout = "tips_ui_cfg";
  DescCells();
  ~DescCells() override;

  // The last treasure-land record {fuben_id, index_list} the server sent; null before one came
  // (or without the dungeon model).
  const SCSendTreasureLand* GetTreasureLandInfo() const;
  // Shows the awards, in their order, and opens the tip.
  void SetContent(std::vector<AwardEntry> awards);
  const std::vector<AwardEntry>& GetContent() const { return awards_; }
  ListView* cell_list() const { return cell_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  std::vector<AwardEntry> awards_;
  std::unique_ptr<ListView> cell_list_;
};
