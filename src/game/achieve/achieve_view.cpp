// The achievement window's frame (tab bar, points label, reminders, attribute changes, guide node,
// release) and its achievement tab: the group bar with its badges, the group choice and the rows.
#include "game/achieve/achieve_view.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kAchieveLayout = "achieve_ui_cfg";

// The reminders the window listens to, with the flush key each one requests; the first nine are
// the group buttons 1 to 9.
struct RemindKey {
  const char* remind;
  const char* key;
};
// OnFlush pairs group button i with entry i - 1, so the group entries must stay in button order:
// "jade" is the seventh entry and refreshes button 7. RemindChange searches by reminder name and
// does not depend on the order.
constexpr RemindKey kRemindKeys[] = {
    {RemindName::AchieveChuangQi, "changqi"},  {RemindName::AchieveLoading, "loading"},
    {RemindName::AchieveGrowUp, "growup"},     {RemindName::AchieveXYCM, "xycm"},
    {RemindName::AchieveCopter, "copter"},     {RemindName::AchieveStrengthen, "strengthen"},
    {RemindName::AchieveJade, "jade"},         {RemindName::AchieveGem, "gem"},
    {RemindName::AchieveWing, "wing"},         {RemindName::AchieveAchievement, "achievementpoints"},
    {RemindName::AchieveMedal, "achievemedal"},
};

AchieveData* Model() { return AchieveData::Instance; }

// Without the language tables the result is an empty string, so the text goes blank instead of
// failing.
std::string Fmt(const char* key, auto... args) {
  return Language::Instance ? Language::Instance->Format("Achieve", key, args...) : std::string();
}

// A layout that lacks the named placeholder still gets a usable place through the fallback.
Rect PlaceOf(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

// The size is saved and put back so that the new texture cannot change the room the layout gave
// the node. A null node or one that is not an image is left alone.
void SetImage(Node* node, const std::string& path) {
  auto* img = dynamic_cast<ImageView*>(node);
  if (!img) return;
  const Size keep = img->getContentSize();
  img->loadTexture(path);
  img->setContentSize(keep);
}

// A reward slot: the award's icon (achievement points or money) and count.
class AchieveRewardRender : public BaseRender {
 protected:
  void OnFlush() override {
    const AwardEntry* a = data_.AsObject<AwardEntry>();
    if (!a) return;
    if (auto* count = dynamic_cast<Label*>(node_t_list["lbl_reward_count"].get())) count->setString(std::to_string(a->count));
    // Every award type other than achievement points gets the money icon.
    SetImage(node_t_list["img_reward_icon"].get(),
             ResPath::GetCommon(a->type == tagAwardType::qatAchievePoint ? "integral1" : "money_1"));
  }
  // Left empty so that a reward slot adds no selection frame inside its row.
  void CreateSelectEffect() override {}
};

// One achievement row: its condition, count and bar, a slot per award, and the button, stamp and
// reach mark of its state.
class AchieveRender : public BaseRender {
 public:
  explicit AchieveRender(AchieveView* view) : view_(view) {}

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    // The click reads the row's data when it happens, not when the listener is made, so a row that
    // has since been given another achievement claims the one it now shows.
    XUI::AddClickEventListener(node_t_list["btn_get_award"].get(), [this] {
      if (const AchieveRecord* r = data_.AsObject<AchieveRecord>(); r && view_) view_->OnGetAward(r->index_id);
    });
    if (auto* bar = dynamic_cast<LoadingBar*>(node_t_list["prog_achieve"].get())) bar_.SetView(bar);
  }
  // Derives the whole look of the row from its record on each flush. A row can be given new data,
  // so each state has to set what another state may have hidden or switched.
  void OnFlush() override {
    const AchieveRecord* r = data_.AsObject<AchieveRecord>();
    if (!r) return;
    const AchieveData* m = Model();
    // A finished row shows its target as the count, such as 50/50, whatever the event counter says
    // now. An unfinished one reads the live counter, or 0 without the model.
    const int64_t count = r->finishs == 1 ? r->consume : (m ? m->GetEventCount(r->event_id).counts : 0);
    if (auto* cond = dynamic_cast<RichText*>(node_t_list["rich_achieve_cond"].get())) {
      RichTextUtil::ParseRichText(cond, Fmt("CondCount", r->name));
      XUI::RichTextSetCenter(cond);
    }
    if (auto* text = dynamic_cast<Label*>(node_t_list["lbl_achieve_count"].get()))
      text->setString(Fmt("SocietyView", count, static_cast<int64_t>(r->consume)));
    // A target of 0 has nothing to count: full once finished.
    const float percent = r->consume > 0 ? static_cast<float>(static_cast<double>(count) * 100 / r->consume)
                                         : (r->finishs == 1 ? 100.f : 0.f);
    // A count of 30 towards 120 gives 25. The product is taken in double so that a large count
    // does not overflow before the division.
    bar_.SetPercent(percent);
    FlushRewards(*r);
    // Claimed takes precedence over finished, which leaves three exclusive states: claimed,
    // claimable and unfinished. The button belongs to the claimable state and the stamp to the
    // other two.
    const bool claimed = r->rewards != 0;
    const bool claimable = !claimed && r->finishs == 1;
    Node* btn = node_t_list["btn_get_award"].get();
    if (btn) {
      btn->setVisible(claimable);
      XUI::SetButtonEnabled(btn, claimable);
      XUI::SetButtonEffect(btn, claimable);
    }
    if (Node* stamp = node_t_list["img_stamp"].get()) {
      stamp->setVisible(!claimable);
      if (claimed) SetImage(stamp, ResPath::GetCommon("receive"));
      else if (!claimable) SetImage(stamp, ResPath::GetFButtonImg("091"));
    }
    // A claimed row counts as reached even if its record does not say finished.
    SetImage(node_t_list["img_reach"].get(), ResPath::GetFAchievePath(r->finishs == 1 || claimed ? "icon01" : "icon02"));
  }
  // The frame takes the size and position of the row's background and lies one layer above it. A
  // row whose layout has no background gets no frame, and that is not logged as an error.
  void CreateSelectEffect() override {
    Layout* v = GetView();
    if (!v) {
      ErrorLog("BaseRender:CreateSelectEffect fail");
      return;
    }
    Node* bg = node_t_list["img9_item_bg"].get();
    if (!bg) return;
    const Size s = bg->getContentSize();
    const Vec2 at = bg->getPosition();
    auto frame = XUI::CreateImageViewScale9(at.x, at.y, s.width, s.height, ResPath::GetCommon("img9_109"));
    if (!frame) {
      ErrorLog("BaseRender:CreateSelectEffect fail");
      return;
    }
    frame->setName("img9_select");
    select_ = v->addChild(std::move(frame), bg->getLocalZOrder() + 1);
  }
  void OnSelectChange(bool is_select) override {
    if (Node* s = select_.get()) s->setVisible(is_select);
  }

 private:
  // The awards of the achievement's own table (re-read: the loader may have dropped it).
  void FlushRewards(const AchieveRecord& r) {
    // The shared pointer is held to the end of the function because row points into the table.
    // Without a table, n is 0 and the slots are hidden.
    std::shared_ptr<const AchieveTable> table = AchieveData::GetAchieveConfig(r.index_id);
    const AchieveRow* row = table ? table->Nth(1) : nullptr;
    if (!row) DebugLog("[AchieveView] achievement ", r.index_id, " has no table: no rewards shown");
    const size_t n = row ? row->awards.size() : 0;
    Layout* v = GetView();
    const Rect place = PlaceOf(ph_list, "ph_rewards", Rect(16, 8, 434, 38));
    const LayoutTablePtr layouts = UiLayoutTables::Get(kAchieveLayout);
    const LayoutRecord* slot_layout = layouts ? layouts->Get(AchieveView::kRewardLayout) : nullptr;
    // Slots are added just when a record has more awards than any before it in this row. Each
    // stands one slot width right of the last: from x 16 with a width of 50, the third is at 116.
    for (size_t k = slots_.size(); k < n && v; ++k) {
      auto slot = std::make_unique<AchieveRewardRender>();
      if (slot_layout) slot->SetUiConfig(*slot_layout);
      const float w = slot->GetContentSize().width;
      slot->SetPosition(place.origin.x + static_cast<float>(k) * w, place.origin.y);
      slot->AddTo(v, 2);
      slots_.push_back(std::move(slot));
    }
    // Surplus slots are hidden and kept for the next record. The test k < n also guards the use of
    // row, which may be null when n is 0.
    for (size_t k = 0; k < slots_.size(); ++k) {
      slots_[k]->SetVisible(k < n);
      if (k < n) slots_[k]->SetData(ViewValue::Object(row->awards[k]));
    }
  }

  // A plain back pointer, used to pass on claims. The view owns the list that holds the rows and
  // drops it in ReleaseCallBack.
  AchieveView* view_;
  ProgressBar bar_;
  std::vector<std::unique_ptr<AchieveRewardRender>> slots_;
  NodeRef select_;
};

}  // namespace

AchieveView::AchieveView() : XuiBaseView(ViewName::Achieve) {
  SetModal(true);
  SetIsAnyClickClose(true);
  def_index = TabIndex::achieve_medal;
  texture_path_list = {"res/xui/title.png", "res/xui/f_compose.png", "res/xui/f_role.png", "res/xui/f_rankinglist.png"};
  const std::vector<int> both = {TabIndex::achieve_achievement, TabIndex::achieve_medal};
  const std::vector<int> achievement = {TabIndex::achieve_achievement};
  const std::vector<int> medal = {TabIndex::achieve_medal};
  // Each entry ends with the tabs it serves: the first three layouts belong to both tabs, number 2
  // to the achievement tab and numbers 3 to 5 to the medal tab.
  config_tab = {{"common_new_ui_cfg", 1, both}, {"common_new_ui_cfg", 2, both}, {kAchieveLayout, 1, both},
                {kAchieveLayout, 2, achievement},      {kAchieveLayout, 3, medal},           {kAchieveLayout, 4, medal},
                {kAchieveLayout, 5, medal}};
  titlePathIndex = {{TabIndex::achieve_achievement, ResPath::GetFTitle("achieve_title")},
                    {TabIndex::achieve_medal, ResPath::GetFTitle("achieve_title2")}};
  // The reminders arrive for the window's whole life, built or not.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE,
                                                        [this](const std::string& name, int num) { RemindChange(name, num); }));
  // Kept in a shared pointer because Subscribe and Unsubscribe must hand over the same callback
  // object for it to be recognised.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t value, int64_t) { RoleDataChangeCallback(key, value); });
}

AchieveView::~AchieveView() {
  // The event and attribute callbacks capture this view, so they are cut before DeleteMe starts
  // taking it apart.
  remind_event_ = ScopedEvent();
  Unsubscribe();
  DeleteMe();
}

// ---------------------------------------------------------------------------------- hooks

void AchieveView::LoadCallBack(int index, int loaded_times) {
  // The side tabs belong to the whole window and are built on the first load. The tab branches
  // below build what lives in their own page when that page loads.
  if (loaded_times == 1) {
    InitCommonTabbar();
    UpdateAchievement();
  }
  if (index == TabIndex::achieve_achievement) {
    // The list comes before the group bar because choosing a group fills the list, and
    // FlushAchieveList does nothing while there is none.
    CreateAchiveList();
    InitTabbar();
  } else if (index == TabIndex::achieve_medal) {
    MedalInit();
    CreateProgressBar();
  }
}

void AchieveView::OpenCallBack() {
  Subscribe();
  if (common_tabbar_) common_tabbar_->ChangeToIndex(GetShowIndex());
  PlayOpenCloseSound();
  // A reopened window shows its tab (and may choose a group) before this runs: a choice made
  // in this opening stands, else the group starts at 1.
  if (!group_chosen_) cur_group_ = 1;
}

void AchieveView::ShowIndexCallBack(int index) {
  if (common_tabbar_) common_tabbar_->ChangeToIndex(index);
  AchieveData* m = Model();
  // A tabbar index of 0 means that no group was asked for, so the first is selected. Otherwise the
  // choice is left to UpdateData, which the "all" flush reaches.
  if (index == TabIndex::achieve_achievement && m && m->GetTabbarIndex() == 0 && group_tabbar_) group_tabbar_->SelectIndex(1);
  Flush(index, "all");
  UpdateAchieveMedal();
}

void AchieveView::CloseCallBack() {
  Unsubscribe();
  PlayOpenCloseSound();
  cur_group_ = 1;
  // Clearing the flag lets OpenCallBack put the next opening back on group 1 unless a group is
  // chosen during it.
  group_chosen_ = false;
}

// The builders return early while their pointer is set, so the bars and the list must be dropped
// here for a later load to create them again.
void AchieveView::ReleaseCallBack() {
  common_tabbar_.reset();
  group_tabbar_.reset();
  achieve_list_.reset();
  medal_bar_.reset();
  MedalDelete();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Achieve);
  group_title_imgs_.clear();
}

std::pair<Node*, bool> AchieveView::OnGetUiNode(const std::string& node_name) {
  std::pair<Node*, bool> base = XuiBaseView::OnGetUiNode(node_name);
  if (base.first) return base;
  // The medal button is offered just while the window is open and the button exists. Names known
  // to the base view are answered before this.
  if (node_name == NodeName::AchieveActbtn && IsOpen() && act_btn_) return {act_btn_.get(), true};
  return {nullptr, false};
}

void AchieveView::OnFlush(const XuiFlushParam& param_t, int index) {
  // The points label is renewed on each flush whatever keys came with it, so the other branches
  // need not touch it.
  if (auto* points = dynamic_cast<Label*>(GetWidget("lbl_achieve_points"))) {
    points->setString(std::to_string(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE) : 0));
    points->setVisible(true);
  }
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      // Index 0 stands for the tab now shown, as used by RemindChange, which does not tie its
      // request to a page.
      FullRefresh(index == 0 ? GetShowIndex() : index);
    } else if (key == "achievementpoints") {
      UpdateAchievement();
    } else if (key == "achievemedal") {
      UpdateAchieveMedal();
    } else if (key == "money") {
      FlushMoney();
    } else if (key == "updatemedal") {
      UpdateMedal();
    } else {
      for (int i = 1; i <= kMaxGroups; ++i)
        if (key == kRemindKeys[i - 1].key) UpdateAchieveRemind(i);
    }
  }
}

// On the achievement tab UpdateData must run before FlushAchieveList, since it may move to another
// group and the list is filled from cur_group_.
void AchieveView::FullRefresh(int index) {
  if (index == TabIndex::achieve_achievement) {
    for (int i = 1; i <= kMaxGroups; ++i) UpdateAchieveRemind(i);
    UpdateData();
    FlushAchieveList();
    UpdateAchievement();
  } else if (index == TabIndex::achieve_medal) {
    UpdateAchieveMedal();
    MedalOnFlush();
    MedalChangeView();
  }
}

// ---------------------------------------------------------------------------------- subscriptions

void AchieveView::Subscribe() {
  ItemData::NotifyItemConfigCallBack([this] { ItemConfigChangeCallback(); });
  // An owner already set means the attribute callback is attached, so a repeated call does not add
  // it twice.
  if (attr_owner_ || !RoleData::Instance) return;
  attr_owner_ = RoleData::Instance;
  attr_owner_->NotifyAttrChange(attr_fn_);
}

void AchieveView::Unsubscribe() {
  ItemData::UnNotifyItemConfigCallBack([this] { ItemConfigChangeCallback(); });
  // The stored pointer is compared before it is used: if the role model has been replaced or
  // removed, the old address must not be dereferenced.
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  attr_owner_ = nullptr;
}

void AchieveView::RemindChange(const std::string& remind_name, int num) {
  for (const RemindKey& r : kRemindKeys) {
    if (remind_name != r.remind) continue;
    // Stored before the flush is requested, because UpdateAchieveMedal reads the number from here
    // and not from the flush parameters.
    if (remind_name == RemindName::AchieveMedal) medal_remind_num_ = num;
    Flush(0, r.key);
    return;
  }
}

// Refreshes as little as each attribute needs. Coin affects the cost display and the medal
// reminder. Achievement points are also a medal cost, so the medal page is refreshed along with
// the shown tab. Other attributes are ignored.
void AchieveView::RoleDataChangeCallback(OBJ_ATTR key, int64_t) {
  switch (key) {
    case OBJ_ATTR::ACTOR_COIN:
    case OBJ_ATTR::ACTOR_BIND_COIN:
      Flush(TabIndex::achieve_medal, "money");
      if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::AchieveMedal);
      break;
    case OBJ_ATTR::ACTOR_ACHIEVE_VALUE:
      Flush(GetShowIndex(), "all");
      Flush(TabIndex::achieve_medal, "all");
      break;
    case OBJ_ATTR::ACTOR_MEDAL_LEVEL:
      Flush(GetShowIndex(), "all");
      Flush(TabIndex::achieve_medal, "updatemedal");
      break;
    default:
      break;
  }
}

// Names and icons may depend on the item config, so the shown tab is refreshed in full.
void AchieveView::ItemConfigChangeCallback() { Flush(GetShowIndex(), "all"); }

// ---------------------------------------------------------------------------------- bars

void AchieveView::InitCommonTabbar() {
  Node* root = GetRootNode();
  if (!root || common_tabbar_) return;
  std::vector<std::string> bgs;
  std::vector<std::pair<std::string, std::string>> images;
  for (int i = 1; i <= 2; ++i) {
    bgs.push_back(ResPath::GetTabbarBtn("btn_001"));
    const std::string base = "medal_tab_" + std::to_string(i);
    images.emplace_back(ResPath::GetFTabbar(base + "_normal"), ResPath::GetFTabbar(base + "_select"));
  }
  const Size s = root->getContentSize();
  common_tabbar_ = std::make_unique<Tabbar>();
  common_tabbar_->SetSpaceInterval(kTabSpace);
  // The rail hangs from the frame's right edge, beside the pages.
  common_tabbar_->SetStandInToggleSize(kSideTabToggleSize);
  // The bar reports a tab number that goes straight to ChangeToIndex, so the order of the buttons
  // must match the view's tab indexes.
  common_tabbar_->CreateWithPathList(root, s.width, s.height - 90, [this](int tab) { ChangeToIndex(tab); }, bgs, true,
                                     images);
  common_tabbar_->SetSpaceInterval(kTabSpace);
  common_tabbar_->ChangeToIndex(1);
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::Achieve, common_tabbar_.get());
}

void AchieveView::InitTabbar() {
  Node* panel = GetWidget("layout_achievement");
  AchieveData* m = Model();
  if (!panel || !m || group_tabbar_) return;
  std::vector<std::string> names = m->GetAchieveNameList();
  // More names than kMaxGroups are cut off, because the reminder keys and the refresh loops stop
  // at that number.
  if (names.size() > static_cast<size_t>(kMaxGroups)) names.resize(kMaxGroups);
  const Rect at = PlaceOf(ph_list, "ph_group_tabbar", Rect(20, 32, 200, 488));
  group_tabbar_ = std::make_unique<ScrollTabbar>();
  group_tabbar_->SetViewSize(at.size.width, at.size.height);
  group_tabbar_->SetStandInToggleSize(Size(kGroupButtonW, kGroupButtonH));
  group_tabbar_->CreateWithNameList(panel, at.origin.x, at.origin.y, [this](int i) { SelectTabCallback(i); }, names, true,
                                    ResPath::GetTabbarBtn("btn_016"));
  group_title_imgs_.clear();
  const auto& toggles = group_tabbar_->GetRadioButton().GetToggleList();
  for (size_t k = 0; k < toggles.size(); ++k) {
    // The text titles are hidden because each button gets an image title, which can change with
    // the selection.
    if (Node* title = toggles[k].txt_title.get()) title->setVisible(false);
    Node* button = toggles[k].view.get();
    if (!button) {
      // An empty entry keeps the positions in step, so that entry k still belongs to button k + 1.
      group_title_imgs_.emplace_back();
      continue;
    }
    const Size s = button->getContentSize();
    const std::string path = ResPath::GetFTabbar("achieve_tab_" + std::to_string(k + 1) + "_normal");
    DeclareStandInSize(path, Size(s.width - 40, s.height - 8));
    auto img = XUI::CreateImageView(s.width / 2, s.height / 2, path);
    img->setAnchorPoint({0.5F, 0.5F});
    img->setName("img_title");
    group_title_imgs_.emplace_back(button->addChild(std::move(img), 2));
  }
}

// Takes the button number counted from 1. Numbers outside the bar give null, and so does a button
// that had no view when the titles were made.
Node* AchieveView::GetGroupTitleImage(int group_button) const {
  if (group_button < 1 || group_button > static_cast<int>(group_title_imgs_.size())) return nullptr;
  return group_title_imgs_[static_cast<size_t>(group_button - 1)].get();
}

// Resets every title, not just the two that change, so the earlier selection need not be known. A
// number of 0 is taken as the first button.
void AchieveView::RefreshTableBarTitImg(int group_button) {
  if (group_button == 0) group_button = 1;
  for (size_t k = 0; k < group_title_imgs_.size(); ++k) {
    const int j = static_cast<int>(k) + 1;
    const std::string path =
        ResPath::GetFTabbar("achieve_tab_" + std::to_string(j) + (j == group_button ? "_select" : "_normal"));
    SetImage(group_title_imgs_[k].get(), path);
  }
}

// The group is stored before the list is filled, since FlushAchieveList reads it. Setting
// group_chosen_ keeps OpenCallBack from going back to group 1 when the choice came first.
void AchieveView::SelectTabCallback(int group_button) {
  cur_group_ = group_button;
  group_chosen_ = true;
  FlushAchieveList();
  // A group may have no rows, and then there is nothing to select.
  if (achieve_list_ && achieve_list_->GetCount() > 0) achieve_list_->SelectIndex(1);
  RefreshTableBarTitImg(group_button);
}

// ---------------------------------------------------------------------------------- rows

void AchieveView::CreateAchiveList() {
  Node* panel = GetWidget("layout_achievement");
  if (!panel || achieve_list_) return;
  const Rect at = PlaceOf(ph_list, "ph_achieve_list", Rect(239, 34, 730, 484));
  const LayoutTablePtr layouts = UiLayoutTables::Get(kAchieveLayout);
  // The factory gives each row this view so that its button can call OnGetAward. Without the
  // layout table the rows get a null layout.
  achieve_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                   [this] { return std::make_unique<AchieveRender>(this); },
                                   layouts ? layouts->Get(kItemLayout) : nullptr);
  achieve_list_->SetItemsInterval(0);
  achieve_list_->SetJumpDirection(ListView::Top);
  achieve_list_->SetDelayCreateCount(kRowsPerStep);
  achieve_list_->AddTo(panel, 5);
}

void AchieveView::FlushAchieveList() {
  AchieveData* m = Model();
  if (!achieve_list_ || !m) return;
  std::vector<ViewValue> rows;
  // Buttons count from 1 and the model's groups from 0, so button 3 asks for group 2.
  for (const AchieveRecord& r : m->GetAchieveListData(cur_group_ - 1)) rows.push_back(ViewValue::Object(r));
  achieve_list_->SetDataList(std::move(rows));
}

// Decides which group to show. A requested group comes first, then the current one if it has
// something to claim, then the first that has. If none has, the selection stays.
void AchieveView::UpdateData() {
  AchieveData* m = Model();
  if (!m) return;
  if (const int g = m->GetTabbarIndex(); g != 0) {
    // The requested index counts from 0, so 2 selects button 3.
    if (group_tabbar_) group_tabbar_->SelectIndex(g + 1);
    m->SetTabbarIndex();
    return;
  }
  const std::vector<int>& flags = m->GetMinIndex();
  // A button without an entry in the flags reads as 0, so the bar and the model's list may differ
  // in length.
  auto flag = [&](int button) {
    return button >= 1 && button <= static_cast<int>(flags.size()) ? flags[static_cast<size_t>(button - 1)] : 0;
  };
  if (flag(cur_group_) > 0 || !group_tabbar_) return;
  // Of several groups with a claimable row, the first by button number.
  const int buttons = group_tabbar_->GetRadioButton().GetCount();
  for (int i = 1; i <= buttons; ++i)
    if (flag(i) > 0) {
      group_tabbar_->SelectIndex(i);
      return;
    }
}

// The badge number comes from the model at the time of the call, not from the reminder that led
// here. A group without a count keeps the badge it has.
void AchieveView::UpdateAchieveRemind(int group_button) {
  AchieveData* m = Model();
  if (!m || !group_tabbar_) return;
  const std::vector<int>& counts = m->GetSignNum();
  if (group_button < 1 || group_button > static_cast<int>(counts.size())) return;
  group_tabbar_->SetRemindNumByIndex(group_button, counts[static_cast<size_t>(group_button - 1)]);
}

void AchieveView::UpdateAchievement() {
  AchieveData* m = Model();
  if (common_tabbar_ && m) common_tabbar_->SetRemindByIndex(TabIndex::achieve_achievement, m->GetAchievementData() > 0);
}

void AchieveView::UpdateAchieveMedal() {
  // Until the first medal reminder arrives the number is unset and the tab's mark is left as it
  // is. A known number of 0 clears it.
  if (common_tabbar_ && medal_remind_num_) common_tabbar_->SetRemindByIndex(TabIndex::achieve_medal, *medal_remind_num_ > 0);
}

// Just sends the request. The row keeps its state until a later flush reads changed records from
// the model.
void AchieveView::OnGetAward(int achieve_id) {
  if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(achieve_id);
}
