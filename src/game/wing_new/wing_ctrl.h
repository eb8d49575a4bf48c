#pragma once
// WingCtrl: the wings' requests that the item popups send (the wing screens own the rest).

class WingCtrl {
 public:
  // CSAddWingHunshiReq: puts a wing soul stone into the wings.
  static void SendAddWingHunshiReq(int item_id);
};
