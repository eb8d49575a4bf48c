#pragma once
// The card book on the workshop's headless host: the real controller with its model and two
// windows, the real attribute-row window (DescAttr), the shipped layouts and texts, the message
// sink, a stage and a small card table of our own (card i of type t is item kCard + 10 t + i):
//
// - type 1: cards 1-3 (suit 1, flat: life 100, attack 50) and cards 4-5 (suit 2, percentage:
//   life 10 %); card c at level L gives life 200 (card 4) or 100 L (the others) and attack 10 L,
//   costs L of its item and 100 L coin, tops at level 3; from level 2 its row carries a 5 % life
//   bonus, from level 3 a 5 % attack bonus too (lockLevel 2, 3);
// - type 2: card 1 (a one-card suit) giving life 1 (the overlay tests replace it);
// - type 3: card 1 (a one-card suit) giving life 10 with a 27 % life bonus: 12.7 life;
// - indexToCard: three types.
#include <memory>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/hand_book_table.h"
#include "core/render_unit.h"
#include "game/handbook/hand_book_card_up_view.h"
#include "game/handbook/hand_book_ctrl.h"
#include "game/handbook/hand_book_view.h"
#include "game/tips/desc_attr.h"
#include "protocol/hand_book_msg.h"
#include "support/sink_net.h"

class HandBookHost : public EquipmentHost {
 public:
  static constexpr int kCard = 9700;
  static constexpr int kLife = 5, kAttack = 9;
  static constexpr int kCoin = 4;  // the coin's award type
  static int Card(int type, int index) { return kCard + 10 * type + index; }

  HandBookHost();
  ~HandBookHost() override;

  static BossImageCardTable Table();
  // Makes the controller (after a test set the tables it wants).
  void MakeCtrl();

  template <class Msg>
  void Inject(const Msg& msg) {
    net_.sink().Inject(msg);
    Step(0);
  }
  template <class Msg>
  std::vector<Msg> Sent() const {
    return net_.sink().Sent<Msg>();
  }
  void Levels(std::map<int32_t, std::vector<int32_t>> levels) { Inject(SCHandBookInfo{std::move(levels)}); }
  void Frame() {
    Step(0);
    Step(0);
  }
  void SetCoin(int64_t coin) { role().SetAttr(OBJ_ATTR::ACTOR_COIN, coin); }
  // Opens the card book and waits for its build.
  void OpenBook();

  HandBookCtrl& ctrl() { return *ctrl_; }
  HandBookData& data() { return *ctrl_->data; }
  HandBookView& view() { return *ctrl_->view; }
  HandBookCardUpView& up() { return *ctrl_->card_up_view; }
  DescAttr& desc_attr() { return *desc_attr_; }

 protected:
  SinkNet net_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<DescAttr> desc_attr_;
  std::unique_ptr<HandBookCtrl> ctrl_;
};
