#pragma once
// HallowView: the hallow window (ViewName::Hallow), made once by HallowCtrl. A modal window of
// four tabs: god weapon, god armour and god accessory synthesis (recipe tabs 5 to 7 of the
// synthesis table) and the bamboo hat worn in the god-hat slot. One class over three files:
// hallow_view.cpp (frame, lists, flushes, dots, HallowCell), hallow_view_synthesis.cpp (the
// synthesis tabs and their row render) and hallow_view_bamboo_hat.cpp (the bamboo-hat tab).
//
// Lists: built at an opening and remembered with the profession, sex and open-server day they
// were built for; an opening with any of them changed builds them again, so a request's recipe
// key and profession always come from one list. Rows are sorted makeable first, then by item id,
// and re-counted and re-sorted at every full refresh; the selected position is kept, so after a
// re-sort it may show another row.
//
// Flush keys: "all" (recount, re-sort, then the shown tab's refresh), "godweapon", "godequip",
// "godaccessories", "bamboohat" (a tab's red dot from the stored count), "upgrade_bamhoo_effect"
// and "show_bamhoo_effcect" (the bamboo-hat tab's effects 901 and 902). Keys for a tab that is
// not shown wait until it is shown.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/hallow/hallow_data.h"
#include "runtime/event_system.h"
#include "runtime/models/callback_list.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class AnimateSprite;
class ListView;
class ModelAnimate;
class NumberBar;
class Tabbar;

// A listed entry of a synthesis tab.
struct HallowRow {
  int item_id = 0;  // the entry's `id`: icon, colour, attributes, model and tip
  std::string name;
  int current_index = 0;  // the window tab, 1 to 3
  int count = 0;          // 1 when the bag allows one synthesis of its material
  // The first material of the entry's last offered recipe; none without an offered recipe.
  std::optional<HallowData::ConsumeRecord::Material> consume_data;
};

// The material cell of both kinds of tab: a plate with the owned and needed counts at the
// bottom right.
class HallowCell : public BaseCell {
 public:
  // The first call makes the plate and the text; later calls set text and colour and show the
  // text as SetRightBottomTextVisible says.
  void SetRightBottomText(const std::string& text, Color3B color = kWhite3B);
  void SetRightBottomTextVisible(bool visible);
  std::string GetRightBottomText() const;
  std::optional<Color3B> GetRightBottomColor() const;

 private:
  NodeRef plate_, text_;
  bool rightbottom_text_isvisible = true;
};

class HallowView : public XuiBaseView {
 public:
  static constexpr int kTabCount = 4;
  static constexpr int kSynthesisTabs = 3;
  static constexpr int kStarCount = 5;
  static constexpr int kStarsPerGroup = 6;
  static constexpr double kStarFallStep = 0.2;
  static constexpr int kActivateEffect = 900, kUpgradeEffect = 901, kShowEffect = 902;
  static constexpr int kStarFallEffect = 910, kStarLitEffect = 911;
  static constexpr float kActivateEffectScale = 1.2f;
  static constexpr float kTextSize = 22;

  HallowView();
  ~HallowView() override;

  // Lit stars of a level below the top: (level - 1) mod 6.
  static int LitStars(int level);

  void RemindHallowChange(const std::string& remind_name, int num);
  void ItemConfigChangeCallback();
  void ItemDataChangeCallback(int change_type, std::optional<int> item_id);
  void EquipmentDataChangeCallback(int slot, int64_t series, int reason);
  void OnTabbarHandler(int tab) { ChangeToIndex(tab); }
  void OnSelectCallback1(BaseRender* render, int position);
  void OnComposeClicked();
  void OnModelClicked();
  void OnUpgradeClicked() {}
  void OpenShunXingTips();

  // ---- what tests and the gallery read
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetItemList() const { return item_list_.get(); }
  NumberBar* GetScore() const { return score_.get(); }
  HallowCell* GetCell(int i) const;
  ModelAnimate* GetModel() const { return model_.get(); }
  const std::vector<HallowRow>* Rows(int tab) const;
  const std::vector<std::vector<HallowData::ConsumeRecord>>* Records(int tab) const;
  int sign_num() const { return sign_num_; }
  int select_item_index() const { return select_item_index_; }
  const std::optional<HallowRow>& cur_select_data() const { return cur_select_data_; }
  const std::map<int, int>& remind_hallow() const { return remind_hallow_; }
  // Bamboo-hat tab.
  NumberBar* GetHatScore() const { return hat_score_.get(); }
  HallowCell* GetHatCell(int i) const;
  Node* GetActivateButton() const { return activate_btn_.get(); }
  AnimateSprite* GetActivateEffect() const;
  // Whether star i (1 to 5) shows its lit effect.
  bool IsStarLit(int i) const;
  AnimateSprite* GetHatEffect() const;
  AnimateSprite* GetBambooEffect() const;
  int bamboo_effect_plays() const { return bamboo_effect_plays_; }
  int last_bamboo_effect() const { return last_bamboo_effect_; }
  // Star falls still waiting, and (star, delay) of every fall started, in order.
  int pending_falls() const;
  int fall_plays() const { return fall_plays_; }
  const std::vector<std::pair<int, double>>& fall_log() const { return fall_log_; }
  std::optional<int> current_item_id() const { return current_item_id_; }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // ---- main file
  bool EnsureLists();
  void BuildLists(int prof, int sex, int day);
  void RecountAndSort();
  void SetTabRemind(int tab);
  void Subscribe();
  void Unsubscribe();
  // ---- synthesis tabs
  // The score digits right of the cap image and the three material cells at `cell_prefix` 1 to 3,
  // under `parent`: what the synthesis and bamboo-hat tabs both build.
  void BuildScoreAndCells(Node* parent, const char* cap, const char* cell_prefix, std::unique_ptr<NumberBar>& score,
                          std::array<std::unique_ptr<HallowCell>, 3>& cells);
  void InitSynthesisView();
  void FlushSynthesisView(int tab);
  void DeleteSynthesisView();
  // ---- bamboo-hat tab
  void InitBambooHatView();
  void FlushBambooHatView();
  void DeleteBambooHatView();
  void SetStars(int lit, bool fall_others);
  void SetStarLit(int i, bool lit);
  void ShowLevelEffect(const std::optional<int>& effect_id);
  void PlayBambooEffect(int effect_id);

  std::map<int, std::vector<HallowRow>> hallow_data_;
  std::map<int, std::vector<std::vector<HallowData::ConsumeRecord>>> consume_data_;
  int sign_num_ = 0;
  int built_prof_ = 0, built_sex_ = 0, built_day_ = 0;
  std::map<int, int> remind_hallow_;
  int select_item_index_ = 1;
  std::optional<HallowRow> cur_select_data_;

  ScopedEvent remind_event_;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>)>> bag_fn_;
  bool bag_subscribed_ = false;
  CallbackHandle worn_handle_ = 0;
  bool worn_subscribed_ = false;

  std::unique_ptr<Tabbar> tabbar_;
  // Synthesis widgets (shared by tabs 1 to 3).
  std::unique_ptr<ListView> item_list_;
  std::unique_ptr<NumberBar> score_;
  std::array<std::unique_ptr<HallowCell>, 3> cells_;
  std::unique_ptr<ModelAnimate> model_;
  NodeRef model_area_;
  // Bamboo-hat widgets.
  std::unique_ptr<NumberBar> hat_score_;
  std::array<std::unique_ptr<HallowCell>, 3> hat_cells_;
  NodeRef activate_btn_, activate_eff_, hat_area_, hat_effect_, bamboo_effect_;
  std::array<NodeRef, kStarCount> star_locks_, star_effects_;
  struct Fall {
    ScopedQuest timer;
    NodeRef sprite;
  };
  std::vector<std::unique_ptr<Fall>> falls_;
  std::vector<std::pair<int, double>> fall_log_;
  std::optional<int> current_item_id_;
  int bamboo_effect_plays_ = 0, last_bamboo_effect_ = 0;
  bool bamboo_built_ = false;
  int logged_unknown_hat_ = 0;
  int fall_plays_ = 0;
};
