#pragma once
// HandBookCtrl: the card book. It owns the model (HandBookData, the card table laid under its
// overlay) and the two windows for the whole run: the card book window HandBookView and the card
// upgrade window HandBookCardUpView, which only OpenCard opens. It registers the HandBook
// reminder (in the HUD group HandBookGroup), the handler of SCHandBookInfo and a bag listener.
//
// Each card message replaces the levels of the types it carries, refreshes the selected card,
// redraws the card book's suit list and the open upgrade window (once a frame however many
// messages arrive) and recounts the reminder. Every bag change (additions, count changes,
// removals and whole-list loads alike: a cost leaving the bag can put a dot out) does the same
// redraws and recount.
#include <memory>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/handbook/hand_book_data.h"

struct SCHandBookInfo;
class HandBookView;
class HandBookCardUpView;

class HandBookCtrl : public BaseController, public Singleton<HandBookCtrl> {
 public:
  HandBookCtrl();
  ~HandBookCtrl() override;
  HandBookCtrl(const HandBookCtrl&) = delete;
  HandBookCtrl& operator=(const HandBookCtrl&) = delete;

  // Keeps the card as the selected one, opens the upgrade window and redraws it.
  void OpenCard(const HandBookCardInfo& card);
  // CSHandBookUpgradeReq {nType, nIndex}: activates the card at level 0, else raises it; the
  // client checks nothing, the server answers with SCHandBookInfo.
  static void CSHandBookUpgradeReq(int type, int card_index);
  void OnSCHandBookInfo(const SCHandBookInfo& protocol);
  // The HandBook count: 0 while the function gate refuses the card book window.
  int GetRemindNum(const std::string& remind_name) const;
  void OnItemChange(int change_type);

  std::unique_ptr<HandBookData> data;
  std::unique_ptr<HandBookView> view;
  std::unique_ptr<HandBookCardUpView> card_up_view;

 private:
  void RegisterAllProtocols();
  void Redraw() const;

  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
};
