#pragma once
// The current mount feature's host: the HUD host over the shipped client, server and layout
// tables with the mount tables, the skins' items, the shipped open-day limit, the bag, the
// server's opening day and a function gate the test refuses tabs through; the controller
// fixture adds the older mount controller and the current one with its real window. Their
// set-up is compiled once, in zq_mount_host.cpp.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../mainui/mainui_host.h"
#include "config/tables/item_tables.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "game/zq_mount/zq_mount_data.h"
#include "game/zq_mount/zq_mount_view.h"
#include "platform/scene/label.h"
#include "protocol/mounts_msg.h"
#include "support/mount_tables.h"

class ItemData;
class MountsCtrl;
class OtherData;

namespace zq_mount_test {

inline constexpr double kDay = 86400;
inline constexpr double kNow = 1'700'000'000;

// The text of a rich text's elements.
std::string RichOf(Node* n);
ItemConfigRecord Item(int id, const char* name);
inline MagicMountInfo Rec(int id, int level, double time = -1) { return MagicMountInfo{id, level, time}; }
std::vector<std::pair<int, int>> Pairs(const AttrList& list);

class ZQMountHost : public MainuiHost {
 protected:
  ZQMountHost();
  ~ZQMountHost() override;
  void SetOpenDay(int day);
  // The bag holds `num` of the item (one stack).
  void Bag(int item_id, int64_t num);
  // Refused (view, tab) pairs of the function gate; tab -1: the whole window.
  std::set<std::pair<std::string, int>> refused_;
  MountTables tables_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<OtherData> other_;
};

class ZQMountCtrlTest : public ZQMountHost {
 protected:
  ZQMountCtrlTest();
  ~ZQMountCtrlTest() override;
  ZQMountData& model() { return *zq_->GetData(); }
  ZQMountView& view() { return *zq_->GetView(); }
  int Remind();
  // Opens the window and shows `tab` (the first load shows the default tab first).
  bool OpenAt(int tab);
  Node* W(const std::string& name) { return view().GetWidget(name); }
  bool Shown(const std::string& name) { return W(name) && W(name)->isVisible(); }
  std::string LabelOf(const std::string& name) {
    auto* l = dynamic_cast<Label*>(W(name));
    return l ? l->getString() : "";
  }
  std::unique_ptr<MountsCtrl> mounts_;
  std::unique_ptr<ZQMountCtrl> zq_;
};

}  // namespace zq_mount_test
