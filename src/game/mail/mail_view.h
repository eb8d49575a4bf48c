#pragma once
// MailView: the mailbox window. A modal window (a click on its backdrop closes it) with the mail
// list on the left, and on the right the shown mail's date, title (a plain label), content (the
// server's markup) and attachment cells, the taken stamp over the attachments, and four buttons:
// delete the shown mail, delete all that may go, take the shown mail's attachments, take all.
//
// The window works on the model's array. It keeps the current index, the shown mail's position
// from 1: opening starts at 1 and marks nothing read; a tap on a row marks that mail read and
// shows it. When deletions leave the index past the end, the last mail is shown, and take and
// delete of the shown mail wait for a tap on a row.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class Alert;
class BaseRender;
class ListView;
struct MailItemInfo;

class MailView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "mail_ui_cfg";
  static constexpr int kRowLayout = 1;
  static constexpr int kCellLayout = 2;
  static constexpr int kWindowLayout = 3;
  static constexpr float kCellInterval = 10;
  static constexpr float kContentFontSize = 18;

  MailView();
  ~MailView() override;

  int GetCurIndex() const { return cur_index_; }
  ListView* GetMailList() const { return mail_list_.get(); }
  ListView* GetItemList() const { return item_list_.get(); }
  Alert* GetAlert() const { return alert_.get(); }
  Node* GetStamp() const { return stamp_.get(); }
  const std::vector<int64_t>& GetDeleteList() const { return delete_list_; }

  // The list's select callback: a tap on a row.
  void SelectMailCallback(BaseRender* row, int index);
  void OnClickTake();
  void OnClickTakeAll();
  void OnClickDelete();
  void OnClickDeleteAll();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void BuildMailList();
  void BuildItemList();
  // The shown mail in the content panel and the attachment cells; null: none.
  void ShowContent(const MailItemInfo* mail);
  void FlushRewardCell(MailItemInfo* mail);
  // The mail take and delete of the shown mail act on: a row was tapped and the index is in
  // the list.
  MailItemInfo* ActionMail();

  int cur_index_ = 1;
  std::vector<int64_t> delete_list_;
  std::unique_ptr<ListView> mail_list_;
  std::unique_ptr<ListView> item_list_;
  std::unique_ptr<Alert> alert_;
  NodeRef stamp_;
  // Clicks of the window's nodes check this before reaching the window.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
