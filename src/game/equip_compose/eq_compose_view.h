#pragma once
// EqComposeView: the equipment synthesis window (ViewName::EqCompose), made once by
// EqComposeCtrl. Tabs 1 to 4 are the recipe table's tabs 1 to 4: a strip of four tabs with red
// dots (tabs 1, 3 and 4), the shown tab's tree of entries with their synthesis badges, the
// selected entry's recipe rows with their compose buttons, the one-key switch and the rules
// button.
//
// The lists are built at an opening and remember the profession and open-server day they were
// built for; an opening (or a tab show) with another profession or day builds them again. Each
// recipe row carries that profession, so a request's profession always matches its recipe key.
//
// One-key synthesis: a compose click with the switch on sends ⌊n ÷ 10c⌋ requests, plus one when
// n mod 10c ≥ c (n the usable material, c the count one synthesis needs), 0.2 s apart. One
// pending timer serves the whole window; the chain ends when its requests are sent, the switch
// is turned off, any compose button is clicked, an entry is selected (also by a tab show), the
// window closes, or its row has left the rebuilt lists.
//
// Flush keys: "all" (refills the tree and the recipe list, scrolled to the top), "play_eff"
// (the success effect 903), "equip", "godequip", "warequip" (the dot of tab 1, 3 or 4 from the
// stored count).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class AnimateSprite;
class BaseRender;
class ListView;
class ScrollTabbar;

namespace TabIndex {
inline constexpr int eqcompose_cl = 1;
inline constexpr int eqcompose_sz = 3;
inline constexpr int eqcompose_zz = 4;
}  // namespace TabIndex

// A tree entry of a tab.
struct EqComposeGroupItem {
  int item_id = 0;
  std::string name;
  int current_index = 0;  // the tab
  int number = 0;         // the entry's number in the tab (the tree shows only entries in place)
};

// A recipe row of an entry.
struct EqComposeChildRow {
  struct Product {
    int item_id = 0;
    int64_t num = 0;
    int bind = 0;
  } item;
  struct Material {
    int item_id = 0;
    int item_count = 0;
  } consume;
  int current_index = 0;       // the tab
  int current_type = 0;        // the entry's `type`
  int current_item_index = 0;  // the recipe's key in the profession's list
  int prof = 0;                // the profession whose list the key is from
};

class EqComposeView : public XuiBaseView {
 public:
  static constexpr int kTabCount = 4;
  static constexpr double kOneKeyStep = 0.2;
  static constexpr int kSuccessEffect = 903;
  static constexpr int kIconPending = 536;

  EqComposeView();
  ~EqComposeView() override;

  // The one-key request count for n usable units and c needed per synthesis.
  static int64_t OneKeyCount(int64_t n, int64_t c);

  void RemindEqComposeChange(const std::string& remind_name, int num);
  void ItemDataChangeCallback(int change_type, std::optional<int> item_id);
  void SelectTabCallback(int tab);
  void SelectTreeListCallBack(int place);
  void ClickComposeHander(const EqComposeChildRow& row);
  void DoCompose();
  void OnCompose(const EqComposeChildRow& row);
  void OnClickComposeAuto();
  void OnClickExplain();
  void SetShowPlayEff(int effect_id);

  // ---- what tests and the gallery read
  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetTreeList() const { return tree_list_.get(); }
  ListView* GetChildList() const { return child_list_.get(); }
  AnimateSprite* GetEffect() const;
  int effect_plays() const { return effect_plays_; }
  int current_tree_index() const { return current_tree_index_; }
  bool chain_pending() const { return compose_timer_.pending(); }
  const std::map<int, int>& remind_temp() const { return remind_eqcompose_temp; }
  const std::vector<EqComposeGroupItem>* GroupData(int tab) const;
  const std::vector<EqComposeChildRow>* ChildData(int tab, int entry) const;
  int sign_num() const { return sign_num_; }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // Builds the lists when none are built or they were built for another profession or day;
  // true when it built them.
  bool EnsureLists();
  void BuildLists(int prof, int day);
  void FlushTreeList();
  void FlushChildList();
  void UpdateTabRemind(int tab);
  void CancelChain();
  bool RowStillListed(const EqComposeChildRow& row) const;
  void SubscribeBag();
  void UnsubscribeBag();

  std::map<int, std::vector<EqComposeGroupItem>> group_data;
  std::map<int, std::map<int, std::vector<EqComposeChildRow>>> group_child_data;
  std::map<int, int> remind_eqcompose_temp;
  int current_tree_index_ = 1;
  int sign_num_ = 0;
  int built_prof_ = 0, built_day_ = 0;

  struct Chain {
    EqComposeChildRow row;
    int64_t compose_count = 0;
  };
  std::optional<Chain> chain_;
  ScopedQuest compose_timer_;

  std::unique_ptr<ScrollTabbar> tabbar_;
  std::unique_ptr<ListView> tree_list_, child_list_;
  NodeRef effect_;
  int effect_plays_ = 0;
  ScopedEvent remind_event_;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>)>> bag_fn_;
  bool bag_subscribed_ = false;
};
