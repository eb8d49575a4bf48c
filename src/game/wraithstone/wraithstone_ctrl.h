#pragma once
// WraithstoneCtrl: the gem inlay's controller. It makes the gem model, asks for the inlay list at
// every main-role information, stores the server's list, take, pick and upgrade answers in the
// model and has the workshop redraw its gem tab after each, and sends the player's requests.
// It gives the item tip its gem buttons and registers the workshop window's gem reminder (WraithstoneView) and recounts it when a gem
// of the bag changes.
#include <memory>
#include <set>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/wraithstone/wraithstone_data.h"

class WraithstoneCtrl : public BaseController, public Singleton<WraithstoneCtrl> {
 public:
  WraithstoneCtrl();
  ~WraithstoneCtrl() override;

  std::unique_ptr<WraithstoneData> data;

  void OnWraithStoneLogin() { SendWraithstonList(); }
  void OnWraithstonListInfo(const SCGetWraithstonList& protocol);
  void OnWraithstonTake(const SCGetWraithstonTake& protocol);
  void OnWraithstonPick(const SCGetWraithstonPick& protocol);
  void OnWraithstonUpgrade(const SCGetWraithstonUpgrade& protocol);
  void OnWraithstonUpgradeHint(const SCGetWraithstonUpgradeHint&) {}
  // The inlaid set stones, sent with the gem list.
  void OnSetStoneList(const SCGetSetStoneList& protocol);

  // `location` is the position from 0, `trench` the hole from 0, `llid` the bag gem's series. A
  // hole below 0 is never sent (a gem of no known kind has none).
  static void SendWraithstonList();
  static void SendWraithstonTake(int location, int trench);
  static void SendWraithstonPick(int location, int trench, int64_t llid);
  // `type` is the caller's kind of stone; the request does not carry it.
  static void SendWraithstonUpgrade(int type, int location, int trench);
  // The upgrade rule: a gold cost goes to the workshop's confirmation and nothing is sent yet;
  // otherwise the request goes out, with a floating text when a material is short or the gem is
  // at the top.
  static void SendWraithstonUpgradeIndex(int type, int location, int trench);

 private:
  void RegisterAllProtocols();
  // The item tip's gem, stone and set-stone buttons: a bag gem {location, trench, llid} offers
  // the inlay; an inlaid gem {location, trench} offers the take-off and the upgrade; a stone of
  // the stone panel {inlay_hole_index, equip_pos, equip_series} the inlay or the take-off while an
  // equipment is chosen; a set stone the gem inlay or take-off with its own location and trench.
  void RegisterTipButtons();
  void OnBagChange(std::optional<int> change_item_id);
  std::shared_ptr<ItemData::ChangeFn> bag_change_;
  std::set<int> kindless_logged_;  // gems of no kind whose inlay was refused, logged once each
};
