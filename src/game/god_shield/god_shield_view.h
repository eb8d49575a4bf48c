#pragma once
// GodShieldView: the god-shield dungeons' entry window. The list on the left holds one row per
// dungeon (ShieldSelectRender); the selected one shows its painting, shield and name, its
// rewards, the recommended power and the gold price beside its ticket, and the enter button,
// which glows while the bag holds the ticket. Entering without a ticket offers the recharge
// first (when an offer is open) and asks the server all the same: the server judges the entry.
//
// The selected row lasts until the layouts are released: reopening before that selects it again.
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class Alert;
class BaseGrid;
class ListView;
class NumberBar;
struct GodShieldFbRow;

// One dungeon row: its head image and its red dot (the bag holds the ticket); the selection mark
// is the row's own image.
class ShieldSelectRender : public BaseRender {
 public:
  Node* GetWidget(const char* name) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  NodeRef head_, remind_;
};

class GodShieldView : public XuiBaseView {
 public:
  static constexpr float kRowGap = 5;

  GodShieldView();
  ~GodShieldView() override;

  void OnClickEnter();
  // The row shown (from 1); 0 before the first selection.
  int GetSelectIndex() const { return godShield_index; }
  ListView* GetList() const { return list_.get(); }
  BaseGrid* GetRewardGrid() const { return reward_grid_.get(); }
  NumberBar* GetPowerBar() const { return power_bar_.get(); }
  NumberBar* GetGoldBar() const { return gold_bar_.get(); }
  Alert* GetAlert() const { return alert_.get(); }
  // The painting shown for a dungeon id.
  static std::string PaintingOf(int fuben_id);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FillList();
  void OnSelect(BaseRender* cell, int index);
  void TicketCheck(const GodShieldFbRow& row);

  int godShield_index = 1;
  const GodShieldFbRow* select_cfg_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<BaseGrid> reward_grid_;
  std::unique_ptr<NumberBar> power_bar_;
  std::unique_ptr<NumberBar> gold_bar_;
  std::unique_ptr<Alert> alert_;
};
