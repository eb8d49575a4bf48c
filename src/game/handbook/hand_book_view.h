#pragma once
// HandBookView: the card book window (view name HandBookView, one tab hand_book), made once by
// HandBookCtrl. The seven card types stand in a list on the left; the suits of the shown type
// (infoIndex) fill the list on the right, each with its bonus line and four card slots. A tap on
// a type shows its suits, a tap on a card opens the upgrade window, the total-attributes image
// opens the attribute window with the whole book's attributes.
//
// The shown type lives as long as the loaded window: reopened before its release the window
// shows the type it was closed on, loaded again after it type 1.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/handbook/hand_book_data.h"

class ListView;

class HandBookView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "hand_book_ui_cfg";
  static constexpr const char* kFlushHandInfo = "hand_info";
  static constexpr float kSuitSpace = 10;

  HandBookView();
  ~HandBookView() override;

  // Builds the suit records of the shown type and, once the lists exist, hands them to the suit
  // list and the seven types to the type list again (which redraws the type buttons' dots).
  void FlushHandInfo();
  // Shows the suits of a type (a type button's selection).
  void SelectType(int type);
  void OnClickAllAttr();

  int GetInfoIndex() const { return infoIndex; }
  const std::vector<HandBookSuitInfo>& GetSuitData() const { return suit_data_; }
  ListView* GetTypeList() const { return type_list_.get(); }
  ListView* GetSuitList() const { return suit_list_.get(); }
  Node* BookWidget(const std::string& name) const { return GetWidget(name); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  int infoIndex = 1;
  std::vector<HandBookSuitInfo> suit_data_;
  std::unique_ptr<ListView> type_list_;
  std::unique_ptr<ListView> suit_list_;
};
