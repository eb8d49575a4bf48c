#pragma once
// HandBookInvestCtrl: the three investment funds' controller — the card-book fund's gears, the
// QunXiong fund and the turn-back fund. It owns the card-book model, the QunXiong model and the
// one window of the three; the turn-back state lives in the growth gift's model. It asks for the
// funds' states when the main role's information arrives and at every day change, handles their
// state messages, sends their claims and purchases and counts their ten reminders.
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/handbook_invest/hand_book_invest_data.h"
#include "game/handbook_invest/qun_xiong_invest_data.h"
#include "runtime/models/role_data.h"

struct SCHandBookInvestState;
struct SCHandBookInvestInfo;
struct SCQunXiongInvestInfo;
struct SCGetInvestment;
struct SCJiJinOpenSdk;
class HandBookInvestView;

class HandBookInvestCtrl : public BaseController, public Singleton<HandBookInvestCtrl> {
 public:
  HandBookInvestCtrl();
  ~HandBookInvestCtrl() override;

  void OnHandBookInvestState(const SCHandBookInvestState& msg);
  // Replaces the gears, re-tests the tracker's icons, then flushes each gear's tab and recounts
  // its reminder; the record is the delivery of a gear's purchase.
  void OnHandBookInvestInfo(const SCHandBookInvestInfo& msg);
  void OnQunXiongInvestInfo(const SCQunXiongInvestInfo& msg);
  void OnGetInvestment(const SCGetInvestment& msg);
  void OnJiJinOpenSdk(const SCJiJinOpenSdk& msg);

  // ntype 1 claims the free reward, 2 the paid one, of day `index` of the gear.
  void CSHandBookInvest(int ntype, int index, int nGear);
  void SendGetAwardReq(int index);
  // buyType 0: every fund's state.
  void GetInvestmentInfo(int _type = 0);
  void getInvestmentReward(int _type, int _index);
  void BuyInvestment(int _type);

  int GetRemindNum(const std::string& remind_name) const;
  // The function-opening gate's answer for the window: one of the three funds is open.
  bool GetIsOpen() const { return data && data->GetIsOpen(); }
  HandBookInvestView* GetView() const { return view_.get(); }

  std::unique_ptr<HandBookInvestData> data;
  std::unique_ptr<QunXiongInvestData> qun_xiong_data;

 private:
  std::unique_ptr<HandBookInvestView> view_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  FunOpenCheck fun_open_check_{ViewName::HandBookInvestView, [this] { return GetIsOpen(); }};
};
