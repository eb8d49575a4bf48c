#pragma once
// YuanshuBattleRank: the Yuanshu battle's rewards by rank range and the player's own rank. It has
// no view name: FubenCtrl opens and flushes it. The rows are the configuration's, set once per
// layout load; each flush shows the player's rank and scrolls the list to its top.
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"

class ListView;
struct ElementRankRow;

class YuanshuBattleRank : public XuiBaseView {
 public:
  YuanshuBattleRank();
  ~YuanshuBattleRank() override;

  // The rank label of a row: the one place, the participation text on the last row, else the
  // range joined by "-".
  static std::string RankText(const ElementRankRow& row, bool last);
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};
