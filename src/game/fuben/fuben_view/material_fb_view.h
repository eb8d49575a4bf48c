#pragma once
// MaterialFbView: the entry screen of the material dungeons: the list of today's material
// dungeons with their entries left and the layer the role's level reaches, beside the selected
// dungeon's detail panel (level and layer lines, pass rewards, fast completion and enter). After a
// fast completion the two buttons take that completion's reward, once or doubled. FubenCtrl passes
// the list selection and the fast-completion reply to it and closes it when the dungeon starts.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class MaterialFbView : public XuiBaseView {
 public:
  MaterialFbView();
  ~MaterialFbView() override;

  // What the two buttons ask of CSFastCompleteFuBenReq.
  struct OperatorType {
    static constexpr int FasTComplete = 1;
    static constexpr int FasTCompleteDraw = 2;
  };

  // The selected dungeon (its main id; 0 while none is selected).
  void setMaterialFuBenID(int fuben_id);
  int GetMaterialFuBenID() const { return cur_fuben_id_; }
  // Shows or hides the detail panel beside the list.
  void setIntoFubenLayoutVisible(bool is_visible);
  bool IsIntoFubenLayoutVisible() const { return into_visible_; }
  // The dungeon the server reported fast-completed and whose reward waits (0 for none): the
  // buttons and texts are redrawn and the list rebuilt with its new entry counts.
  void UpdateFastCompleteView(int pending_fuben_id);
  int GetPendingFastComplete() const { return pending_fast_complete_; }
  // The draw state: the pending fast completion is the current dungeon's layer.
  bool IsDrawState() const;
  // The list's selected position (from 1; 0 for none) and its entries.
  int GetSelectIndex() const;
  ListView* GetList() const { return list_.get(); }
  ListView* GetRewardRow() const { return reward_row_.get(); }

  void OnClickInto1();
  void OnClickInto2();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;
  void ShowIntoLayout();
  void FlushList();
  void SelectPosition(int position);
  void FlushDetail();
  void FlushButtons();
  int LayerId() const;

  int cur_fuben_id_ = 0;
  int pending_fast_complete_ = 0;
  bool into_visible_ = true;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ListView> reward_row_;
};
