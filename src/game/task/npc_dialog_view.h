#pragma once
// NpcDialogView (ViewName::NpcDialog): the panel an NPC shows when the server opens its dialog
// after a talk (SCOpenNpcDialog). Its content is the NPC's record of the NPC dialog table for the
// dialog's state: each layer the record's layout_view names, at its height and centred, with the
// server's values put into its texts ("[#n]"):
//   describe, illustration   rich text under their heading image
//   item_show                the items for the role's profession, in a row
//   btn_show                 one button per record: it asks the server to run its function
//                            (CSNpcTalkReq with the function's name as the talk's text); a price
//                            the role cannot pay shows the record's alert text instead
//   txt_transmit             one link line per record: a table jump ("OpenView,5") runs through
//                            the jump runner of the daily activities, a fly id asks for the quick
//                            teleport; either closes the dialog. A line whose VIP, level or
//                            circle condition the role does not meet is drawn red
//   remain_time              a line of text
// An NPC without a record for the state opens nothing. Layers a reader does not know (the power
// tower's list, bar and middle text) are not drawn here.
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"

struct NpcDialogRecord;
class CommonCell;

class NpcDialogView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutTable = "npc_dialog_ui_cfg";
  static constexpr int kLayoutRecord = 9;
  static constexpr float kWidth = 520, kHeight = 480;
  static constexpr float kTextWidth = 460;
  static constexpr float kCellSize = 64, kCellGap = 12;
  static constexpr float kButtonW = 150, kButtonH = 50, kButtonGap = 20;
  static constexpr float kLineHeight = 28;

  NpcDialogView();
  ~NpcDialogView() override;

  // The dialog to show next: the NPC's scene object (the talk requests name it), the NPC, the
  // state and the server's values. Set before the dialog opens; an open dialog redraws.
  void SetData(int64_t obj_id, int npc_id, int state, std::vector<std::string> params);
  // The record the dialog shows; null when the table has none for the NPC and state.
  const NpcDialogRecord* Record() const;
  int GetNpcId() const { return npc_id_; }
  int64_t GetObjId() const { return obj_id_; }

  // The layer nodes by name ("txt_transmit_1" is the first link line, "btn_show_1" the first
  // button, "item_show_1" the first item), for a player's taps and for tests.
  Node* LayerNode(const std::string& name) const;

  // A button of the record (from 1): its function asked of the server, or the alert text shown.
  void OnClickButton(int index);
  // A link line of the record (from 1).
  void OnClickTransmit(int index);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  std::string Fill(const std::string& text) const;
  void AddLayerNode(const std::string& name, std::unique_ptr<Node> node);
  void DrawHeading(const std::string& layer, int img, float y);
  float DrawText(const std::string& layer, const std::string& text, float y, float font_size);
  void DrawItems(float y);
  void DrawButtons(float y);
  void DrawTransmit(float x, float y, float font_size, float space);

  int64_t obj_id_ = 0;
  int npc_id_ = 0;
  int state_ = 1;
  std::vector<std::string> params_;
  std::vector<std::pair<std::string, NodeRef>> layer_nodes_;
  std::vector<std::unique_ptr<CommonCell>> cells_;
};
