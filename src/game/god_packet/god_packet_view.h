#pragma once
// GodPacketView: the level reward packs under ViewName::GodPacket (layout GodPacket_ui_cfg record
// 1, modal, closes on a click anywhere). The eight packs side by side (GodPacketRender), the
// selected pack's level in digit images and its awards, the bar of the packs reached, the mount
// showcase and the claim: a pack is claimed in order, a paid one after a confirmation. Every
// flush selects the first pack not claimed (the last when all are).
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class Alert;
class ListView;
class ModelAnimate;
class NumberBar;
class ProgressBar;

// One pack: its item's icon, its level, the claimed stamp; selected, the select image behind it.
class GodPacketRender : public BaseRender {
 public:
  static constexpr float kWidth = 100, kHeight = 110;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class GodPacketView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "GodPacket_ui_cfg";
  static constexpr int kMountModel = 95;
  // The bar's percent by the number of packs reached (0 to 8).
  static constexpr int kProgress[] = {0, 5, 20, 30, 40, 60, 70, 85, 100};

  GodPacketView();
  ~GodPacketView() override;

  int GetSelectIndex() const { return select_index_; }
  // Selects the pack of that index (1 to 8); another pack than the selected one redraws the
  // claim button, the level number and the awards.
  void SelectPacket(int index);
  // The claim of the selected pack: asks first for a paid pack.
  void OnClickGet();
  ListView* GetPacketList() const { return packet_list_.get(); }
  ListView* GetAwardList() const { return award_list_.get(); }
  NumberBar* GetLevelNumber() const { return level_num_.get(); }
  ProgressBar* GetProgress() const { return progress_.get(); }
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildMissing();
  void FlushButton();
  void FlushSelected();

  std::unique_ptr<ListView> packet_list_;
  std::unique_ptr<ListView> award_list_;
  std::unique_ptr<NumberBar> level_num_;
  std::unique_ptr<ProgressBar> progress_;
  std::unique_ptr<ModelAnimate> model_;
  std::unique_ptr<Alert> alert_;
  int select_index_ = 0;
};
