// The guild window's shell services: the tab strip and which tabs the membership shows, the
// membership guard, the tab images and dots, the check boxes, the shared dialog and effect, the
// donation grid refresh, the join tab's benefit tips and the reactions to the bag and the role.
#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/guild/guild_consts.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_recruit_view.h"
#include "game/guild/guild_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

// The tabs whose toggles the strip never shows (they open when named).
constexpr int kAlwaysHidden[] = {TabIndex::guild_rob_red_envelope, TabIndex::guild_create,
                                 TabIndex::guild_build,            TabIndex::guild_add_member,
                                 TabIndex::guild_storage,          TabIndex::guild_array};

constexpr const char* kStripParent = "layout_guild_frame";
constexpr const char* kStripPlace = "ph_guild_tabbar";
constexpr float kStripSpace = 4;

// Positions are 1-based, as the tab indexes are: position 3 gives "guild_tab_3_select" when
// selected and "guild_tab_3_normal" otherwise.
std::string TabImage(int position, bool selected) {
  return ResPath::GetFTabbar("guild_tab_" + std::to_string(position) + (selected ? "_select" : "_normal"));
}

}  // namespace

// ---------------------------------------------------------------------------------- strip

void GuildView::InitTabbar() {
  // Builds the strip once. With a strip already there or no root node yet, the call does nothing,
  // so it can be repeated until the root exists.
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  Node* parent = GetWidget(kStripParent);
  if (!parent) parent = root;
  auto ph = ph_list.find(kStripPlace);
  // The layout's placeholder decides the place; without one the strip stands at (20, 130).
  const Vec2 at = ph != ph_list.end() ? ph->second.origin : Vec2{20, 130};
  std::vector<std::string> names;
  // One name goes in for each position even without the language table, as an empty string, so the
  // toggle count stays kTabCount and position p remains toggle p - 1.
  for (int p = 1; p <= kTabCount; ++p)
    names.push_back(Language::Instance ? Language::Instance->TextAt({"Guild", "TabGroup", p}) : std::string());
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->space_interval_V = kStripSpace;
  tabbar_->SetSpaceInterval(tabbar_->space_interval_V);
  tabbar_->CreateWithNameList(parent, at.x, at.y, [this](int index) { SelectTabCallback(index); }, names, true,
                              ResPath::GetTabbarBtn("btn_001"));
  // tabbar is a plain pointer to the strip that tabbar_ owns, so it must not outlive it.
  tabbar = tabbar_.get();
  if (show_index > 0) tabbar_->ChangeToIndex(show_index);
  // Each toggle's title gives its place to the tab's image.
  tabbar_img_list.assign(1, NodeRef());
  // Slot 0 of the image list is an empty filler: toggle i is counted from 0 but its image lands at
  // i + 1, the tab's own index.
  const auto& toggles = tabbar_->GetRadioButton().GetToggleList();
  for (size_t i = 0; i < toggles.size(); ++i) {
    const RadioButton::Toggle& t = toggles[i];
    NodeRef img;
    if (Node* view = t.view.get()) {
      // The centre of the toggle is the fallback place for a toggle that has no title node.
      Vec2 pos{view->getContentSize().width / 2, view->getContentSize().height / 2};
      if (Node* title = t.txt_title.get()) {
        pos = title->getPosition();
        title->setVisible(false);
      }
      auto image = XUI::CreateImageView(pos.x, pos.y, TabImage(static_cast<int>(i) + 1, false));
      image->setAnchorPoint({0.5f, 0.5f});
      img = view->addChild(std::move(image), 1);
    }
    // Pushed even when no image was made: leaving out an empty reference would shift the later
    // images onto the wrong tabs.
    tabbar_img_list.push_back(img);
  }
  SetTabVisible();
  // The images were all made in their normal look, so this pass gives the current tab its selected
  // one. Before a tab has been shown, def_index stands in for it.
  RefreshTableBarTitImg(show_index > 0 ? show_index : def_index);
}

// Fits the window to the role's membership. Before the strip exists it only picks the tab to open
// first; afterwards it sets the toggles and moves an open window off a tab that no longer suits
// the role.
void GuildView::SetTabVisible() {
  if (!RoleData::Instance) return;
  const bool has_guild = GuildData::IsHaveGuild();
  if (!tabbar_) {
    def_index = has_guild ? TabIndex::guild_info : TabIndex::guild_join_list;
    return;
  }
  // The order of these calls matters, since a later one overrides an earlier one for the same
  // toggle. The loop shows every position from 3 up to a guild member, so the hidden tabs must be
  // taken away after it.
  for (int p = 3; p <= kTabCount; ++p) tabbar_->SetToggleVisible(p, has_guild);
  tabbar_->SetToggleVisible(TabIndex::guild_join_list, !has_guild);
  for (int t : kAlwaysHidden) tabbar_->SetToggleVisible(t, false);
  // This call comes last and so decides the activity tab, whatever the loop set for it.
  tabbar_->SetToggleVisible(TabIndex::guild_activity, GuildData::IsActivityOpen());
  if (!IsOpen()) return;
  // Positions 1 and 2 belong to a role without a guild and those above 2 to a member. A member on
  // tab 1 is moved to guild_info, while one on tab 5 stays; a role that has just lost its guild on
  // tab 5 goes to the join list.
  if (has_guild && show_index <= 2)
    ChangeToIndex(TabIndex::guild_info);
  else if (!has_guild && show_index > 2)
    ChangeToIndex(TabIndex::guild_join_list);
}

// Gives 1-based tab indexes in strip order: with only toggles 0 and 2 visible the result is {1,
// 3}. Before the strip is made it is empty.
std::vector<int> GuildView::VisibleTabs() const {
  std::vector<int> out;
  if (!tabbar_) return out;
  const auto& toggles = tabbar_->GetRadioButton().GetToggleList();
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i].visible) out.push_back(static_cast<int>(i) + 1);
  return out;
}

// A tab click closes the recruit window before the tab changes, so that window does not stay up
// over another tab.
void GuildView::SelectTabCallback(int index) {
  if (GuildCtrl::Instance)
    if (GuildRecruitView* recruit = GuildCtrl::Instance->GetRecruitView()) recruit->Close();
  ChangeToIndex(index);
}

// Reloads every tab's image, so the tab selected before returns to its normal look without being
// remembered. Index 0 counts as tab 1.
void GuildView::RefreshTableBarTitImg(int index) {
  if (index == 0) index = 1;
  // Starts at 1 to pass over the filler slot; a tab whose image is missing fails the cast and is
  // skipped.
  for (size_t p = 1; p < tabbar_img_list.size(); ++p)
    if (auto* img = tabbar_img_list[p].as<ImageView>())
      img->loadTexture(TabImage(static_cast<int>(p), static_cast<int>(p) == index));
}

// Sets the three dots anew from the current counts. A missing controller or model counts as
// nothing to report, so it clears a dot instead of leaving an old one.
void GuildView::FlushActivityRemind() {
  if (!tabbar_) return;
  const int red = GuildCtrl::Instance ? GuildCtrl::Instance->GetRedRemindNum(RemindName::GuildRed) : 0;
  tabbar_->SetRemindByIndex(TabIndex::guild_rob_red_envelope, red > 0);
  const GuildData* data = GuildData::Instance;
  tabbar_->SetRemindByIndex(TabIndex::guild_activity, data && data->GetHasGuildActivityOpen() > 0);
  tabbar_->SetRemindByIndex(TabIndex::guild_array, data && data->ShowAllGuildArrayRed() > 0);
}

// The dot on the request tab stands while at least one join request is waiting, and goes once the
// list is empty.
void GuildView::FlushTabRemind() {
  if (!tabbar_) return;
  const GuildData* data = GuildData::Instance;
  tabbar_->SetRemindByIndex(TabIndex::guild_join_req_list, data && !data->GetJoinReqList().empty());
}

// True means the request was turned away and the join list shown in its place, so the caller
// should not go on to open the tab. False means the index may be shown: it is the join list
// itself, or the role has a guild.
bool GuildView::JudgeIsCanOpenGuildView(int index) {
  if (index == TabIndex::guild_join_list || GuildData::IsHaveGuild()) return false;
  ShowIndex(TabIndex::guild_join_list);
  return true;
}

// ---------------------------------------------------------------------------------- services

void GuildView::CreateCheckBox(const std::string& key, Node* parent_node) {
  if (!parent_node) return;
  const Size size = parent_node->getContentSize();
  auto tick = XUI::CreateImageView(size.width / 2, size.height / 2, ResPath::GetFCommon("18"));
  tick->setAnchorPoint({0.5f, 0.5f});
  tick->setVisible(false);
  CheckBox& box = check_box_list[key];
  // The entry starts unticked to match the hidden image; OnClickSelectBoxHandler then changes the
  // two together.
  box.status = false;
  box.node = parent_node->addChild(std::move(tick), 100);
  // The key is captured by value because the listener runs long after the caller's string may be
  // gone.
  XUI::AddClickEventListener(parent_node, [this, key] { OnClickSelectBoxHandler(key); }, true);
}

// Flips the kept state first, then the tick, and flushes the tab last, so that a redraw which
// reads check_box_list finds the new state. A key that was never registered is ignored.
void GuildView::OnClickSelectBoxHandler(const std::string& key) {
  auto it = check_box_list.find(key);
  if (it == check_box_list.end()) return;
  it->second.status = !it->second.status;
  if (Node* tick = it->second.node.get()) tick->setVisible(it->second.status);
  if (key == "show_online_member")
    Flush(TabIndex::guild_member, "all");
  else if (key == "show_exchange" || key == "show_self_prof")
    Flush(TabIndex::guild_storage, "all");
}

void GuildView::ShowAlert(const std::string& text, std::function<void()> ok_fn, std::function<void()> cancel_fn,
                          const std::string& ok_label, const std::string& cancel_label) {
  // One dialog serves all the window's questions. Each call replaces its text, both functions and
  // both captions, so an answer cannot run the previous question's function.
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(text);
  alert_->SetOkFunc(std::move(ok_fn));
  alert_->SetCancelFunc(std::move(cancel_fn));
  // No caption means the dialog's own: one question's captions never carry over to the next.
  auto common = [](const char* key) { return Language::Instance ? Language::Instance->TextAt({"Common", key}) : std::string(); };
  alert_->SetOkString(ok_label.empty() ? common("Confirm") : ok_label);
  alert_->SetCancelString(cancel_label.empty() ? common("Cancel") : cancel_label);
  // A dialog that is already open just takes the new content and is not opened again.
  if (!alert_->IsOpen()) alert_->Open();
}

void GuildView::PlayShowEffect(int effect_id, float x, float y) { PlayUiEffect(effect_id, x, y); }

// Refills the donation grid with the equipment that passes the first level band, then brings the
// two drop-down boxes back to their stored choices.
void GuildView::SetGuildStorageData() {
  if (!bag_grid || !GuildData::Instance) return;
  GuildData& data = *GuildData::Instance;
  const std::vector<GuildDepotLevelRow> levels = GuildData::GetEquipLvList();
  // Without any level band the filter gets 0 as its band.
  const int32_t first_band = levels.empty() ? 0 : levels.front().id;
  const std::vector<ItemPtr> items = GuildData::FilterEquipmentLevel(data.GetDonateEquipList(), first_band);
  // Cells are keyed from 0 in list order. A null item still takes its cell, as an empty value, so
  // the items after it keep their places.
  std::map<int, ViewValue> cells;
  for (size_t i = 0; i < items.size(); ++i)
    cells[static_cast<int>(i)] = items[i] ? ViewValue::Object(*items[i]) : ViewValue();
  bag_grid->SetDataList(cells);
  // The level box gates both selections: without it the profession box is left alone too.
  if (!BagLevelBox) return;
  if (BagProBox) BagProBox->SetListSelectItem(data.GetStorageSelctList(GUILD_STORAGE_CHOICE::BAG_PRO_ID));
  BagLevelBox->SetListSelectItem(data.GetStorageSelctList(GUILD_STORAGE_CHOICE::BAG_LEVEL_ID));
}

// ---------------------------------------------------------------------------------- benefit tips

Node* GuildView::GetBenefitTipPanel() const { return GetWidget("layout_benefit_tip"); }

void GuildView::InitJoinGuildCommon() {
  // The flag is set only once the layout is found, so a call that comes too early can be repeated,
  // while a later one does not add a second listener to the same areas.
  if (benefit_wired_ || !GetWidget("layout_join_benefit")) return;
  benefit_wired_ = true;
  for (int key : kBenefitKeys) {
    auto* area = dynamic_cast<Widget*>(GetWidget("layout_benefit_" + std::to_string(key)));
    if (!area) continue;
    area->setTouchEnabled(true);
    area->addTouchEventListener(
        [this, key](Widget* sender, TouchEventType type) { OnBtnTouch(key, sender, type); });
  }
}

// The tip shows while the finger is held: BEGAN fills and shows it, MOVED leaves it as it is, and
// every other touch event hides it.
void GuildView::OnBtnTouch(int key, Node*, TouchEventType event_type) {
  Node* panel = GetBenefitTipPanel();
  if (!panel) return;
  if (event_type == TouchEventType::MOVED) return;
  if (event_type != TouchEventType::BEGAN) {
    panel->setVisible(false);
    return;
  }
  if (!Language::Instance) return;
  const std::string img_name = Language::Instance->TextAt({"Guild", "GuildBenifitTips", key, "img_name"});
  const std::string text = Language::Instance->TextAt({"Guild", "GuildBenifitTips", key, "text"});
  // A key with neither image nor text shows no tip; one with just one of the two still does.
  if (img_name.empty() && text.empty()) return;
  if (auto* icon = dynamic_cast<ImageView*>(GetWidget("img_benefit_icon")))
    icon->loadTexture(ResPath::GetGuild("icon_" + img_name));
  if (auto* word = dynamic_cast<ImageView*>(GetWidget("img_benefit_word")))
    word->loadTexture(ResPath::GetGuild("word_" + img_name));
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_benefit_text"))) RichTextUtil::ParseRichText(rich, text);
  // Shown after its content is set, so the previous benefit's tip does not appear first.
  panel->setVisible(true);
}

// ---------------------------------------------------------------------------------- reactions

void GuildView::RoleDataChangeCallback(OBJ_ATTR key) {
  // A change in guild contribution redraws these three tabs; other attributes are ignored here.
  if (key == OBJ_ATTR::ACTOR_GUILD_CON)
    Flush({TabIndex::guild_info, TabIndex::guild_build, TabIndex::guild_storage}, "all");
}

void GuildView::OnBagChange(int change_type, std::optional<int> item_id, std::optional<int> item_index,
                            std::optional<int64_t> series) {
  // Packs one bag change as a table holding one entry: the key is the grid index and the value the
  // change's four fields. A change at index 7 becomes {7: {change_type, item_id, item_index,
  // series}}.
  ViewValue change = ViewValue::EmptyTable();
  change.Set(ViewValue::Key(std::string("change_type")), ViewValue(static_cast<int64_t>(change_type)));
  // An absent optional is stored as an empty value, which keeps it distinct from an id or index of
  // 0.
  change.Set(ViewValue::Key(std::string("item_id")), item_id ? ViewValue(static_cast<int64_t>(*item_id)) : ViewValue());
  change.Set(ViewValue::Key(std::string("item_index")),
             item_index ? ViewValue(static_cast<int64_t>(*item_index)) : ViewValue());
  change.Set(ViewValue::Key(std::string("series")), series ? ViewValue(*series) : ViewValue());
  ViewValue value = ViewValue::EmptyTable();
  // A change without an index is filed under kNoGridIndex, so the table still has an entry. The
  // move comes last because change is not used after it.
  value.Set(ViewValue::Key(static_cast<int64_t>(item_index ? *item_index : kNoGridIndex)), std::move(change));
  Flush(0, "baglist_change", value);
}
