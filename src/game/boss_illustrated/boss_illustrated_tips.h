#pragma once
// The boss card manual's two small tips, made by BossIllustratedCtrl and opened through it:
// the suit tip (a group's level or quality suit, the tier reached and the next) and the
// locked-card tip (a locked card's level, name, boss head and attributes). Both close on any
// click and with the manual window.
#include <memory>
#include <optional>

#include "game/boss_illustrated/boss_illustrated_data.h"
#include "game/common/xui_base_view.h"

class ListView;

class BossSuitTips : public XuiBaseView {
 public:
  struct Type {
    enum : int { Level = 1, Quality = 2 };
  };
  BossSuitTips();
  ~BossSuitTips() override;
  void SetData(int type, int group);
  ListView* cur_list() const { return cur_list_.get(); }
  ListView* next_list() const { return next_list_.get(); }
  int type = Type::Level;
  int group = 1;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> cur_list_;
  std::unique_ptr<ListView> next_list_;
};

class BossDevourTips : public XuiBaseView {
 public:
  BossDevourTips();
  ~BossDevourTips() override;
  // The slot record of the card clicked on the overview.
  void SetData(const BossIllustratedCard& card);
  const std::optional<BossIllustratedCard>& item() const { return item_; }
  ListView* attr_list() const { return attr_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::optional<BossIllustratedCard> item_;
  std::unique_ptr<ListView> attr_list_;
};
