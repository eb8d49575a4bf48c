#pragma once
// ChatOther: the quick input panel beside the chat window, five tabs that feed the input:
// small faces, the role's position (inserted at once, the panel shown before stays), stock
// phrases (editable until the next start), the history of the player's sent texts, and items.
// The face grid and the item grid are the pickers' own, here with other sizes.
//
// A history record goes back into the input as the player would have typed it: positions as
// "map(x,y)", faces as "/" and the code, item links as "[name]", each registered again so that
// sending turns it back into its link.
#include <memory>
#include <string>
#include <vector>

#include "game/chat/chat_item_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;

// A tab of the strip: its icon and label.
class TabItem : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// A stock phrase: a label, a hidden edit box with the same text and an edit button.
class PhraseItem : public BaseRender {
 public:
  bool IsEditing() const;
  const std::string& GetPhrase() const { return phrase_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnEditReturn(EditBox* edit, const std::string& e_type);
  std::string phrase_;
};

// A history record, drawn as a chat line.
class RecordItem : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// The item tab's cell: the kit's cell, a little smaller.
class OIGridCell : public BaseCell {
 public:
  static constexpr float kScale = 0.9f;

 protected:
  void OnFlush() override;
};

class ChatOther : public XuiBaseView {
 public:
  static constexpr int kTabCount = 5;
  static constexpr float kTabSpace = 5;
  static constexpr int kItemCells = 120;
  static constexpr int kItemCols = 6;
  static constexpr int kItemRows = 4;
  // The phrase row tapped last (0 for none); one for the class.
  static inline int SelectPhraseID = 0;

  ChatOther();
  ~ChatOther() override;

  void SelectTabCall(BaseRender* row, int index);
  void ShowLayout(int n);
  void SelectPhraseCall(BaseRender* row, int index);
  void SelectRecordCall(BaseRender* row, int index);
  // The record as input text (see above); tokens without a closing "}" end the conversion.
  static std::string FormattingMsg(const std::string& record_text);

  void ShowItemTypeCallBack(int index);
  void SetTabSelect(int index) { item_grid_.SetTabSelect(index); }
  void SelectCellCallBack(BaseRender* cell) { item_grid_.SelectCellCallBack(cell); }
  void OnItemDataListChange(int change_type, std::optional<int> item_id, std::optional<int> item_index,
                            std::optional<int64_t> series);

  ListView* GetTabList() const { return tab_list_.get(); }
  ListView* GetPhraseList() const { return phrase_list_.get(); }
  ListView* GetRecordList() const { return record_list_.get(); }
  const ChatItemGrid& GetItemGrid() const { return item_grid_; }
  Node* GetFaceGrid() const { return face_grid_.get(); }
  Node* GetPanel(int n) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void OpenCallBack() override { PlayOpenCloseSound(); }
  void CloseCallBack() override { PlayOpenCloseSound(); }
  void ReleaseCallBack() override;

 private:
  void InitFace();
  void InitPhrase();
  void InitRecord();
  void InitItem();
  void FlushRecord();

  std::unique_ptr<ListView> tab_list_;
  std::unique_ptr<ListView> phrase_list_;
  std::unique_ptr<ListView> record_list_;
  bool record_filled_ = false;
  NodeRef face_grid_;
  ChatItemGrid item_grid_;
  std::shared_ptr<ItemData::ChangeFn> on_change_;
};
