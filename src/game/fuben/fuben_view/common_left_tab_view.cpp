/*
 * Draws a two-tab side panel whose content depends on the current scene: god-demon tasks and
 * bosses, creator tasks and battle text, or tower ranking and bosses. Redraw is the centre: it
 * reads the shared record from FubenData, stores the view type the click handlers rely on, then
 * runs DrawTabs and DrawContent, which calls the Fill method of the scene. The Fill methods turn
 * the record's numbered params and the view type's config row into list rows. Timers update the
 * countdown and the boss rows between flushes. The lists must exist before a fill can show in
 * them.
 */
#include "game/fuben/fuben_view/common_left_tab_view.h"

#include <cmath>
#include <optional>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "config/server/all_round_tower_table.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "core/core_consts.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/task/task_ctrl.h"
#include "game/time/time_util.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_links.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kFont = 16;
constexpr float kDesignWidth = 1136;
constexpr int kClaimEffect = 57;
constexpr int kEffectZ = 101;
constexpr int kCommonLeftTabListZ = 10;
// Both limits are exclusive: 119 seconds counts as short and 120 does not, while 3600 is not yet
// long and 3601 is.
constexpr int64_t kShortTimeBelow = 120;
constexpr int64_t kLongTimeAbove = 3600;
constexpr Color3B kRowColor{0xFF, 0xE9, 0xB9};
const char* const kProgressColor = "27EE18";

std::string Txt(const char* key) { return Language::Instance ? Language::Instance->Text("Fuben", key) : std::string(); }

int CurrentScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// The caller gets its own shared pointer, so the record it is reading stays alive even if
// FubenData replaces it meanwhile.
std::shared_ptr<CommonLeftViewData> Record() {
  return FubenData::Instance ? FubenData::Instance->GetCommonLeftViewData() : nullptr;
}

bool Is(int view_type, const char* name) {
  // A view type of 0 stands for no record and matches no name, and neither does a name that is
  // absent from the config.
  if (view_type <= 0 || !CommonLeftViewConfig) return false;
  auto it = CommonLeftViewConfig->ViewType.find(std::string(name));
  return it != CommonLeftViewConfig->ViewType.end() && it->second == view_type;
}
bool IsCreator(int view_type) { return Is(view_type, "NvWaCreatorInfo") || Is(view_type, "FuXiCreatorInfo"); }

// The row of a view type within 1 .. the number of rows; null outside.
const CommonLeftViewRow* CommonLeftTabRowOf(int view_type) {
  if (view_type <= 0 || !CommonLeftViewConfig) return nullptr;
  const auto& rows = CommonLeftViewConfig->ViewConfig;
  if (static_cast<size_t>(view_type) > rows.size()) return nullptr;
  auto it = rows.find(view_type);
  return it == rows.end() ? nullptr : &it->second;
}

// These three give -1 without their config, while CurrentScene gives 0 without a scene, so two
// missing sources don't compare as equal.
int GodDemonScene() { return GodDemonFubenCfg ? GodDemonFubenCfg->sceneId : -1; }
int GenesisScene() { return CrossExpeditionConfig ? CrossExpeditionConfig->GenesisCfg.sceneId : -1; }
int TowerScene() { return AllRoundTowerConfig ? AllRoundTowerConfig->CommonServerLayerConfig.sceneId : -1; }

// Colored("27EE18", "3/5") gives "{wordcolor;27EE18;3/5}", which ParseRichText later turns into
// coloured text.
std::string Colored(const std::string& color, const std::string& text) { return "{wordcolor;" + color + ";" + text + "}"; }

// Two blanks and the award format for each award: an award of another kind than an item shows
// the virtual item of its kind (the god-demon rows also for an id of 0).
std::string AwardText(const std::string& itemdesc, const AwardList& awards, bool creator) {
  std::string out;
  for (const AwardEntry& a : awards) {
    int id = a.id;
    // Creator rows decide by the award's type and ignore its id; the other rows decide by the id
    // alone. A type without a virtual item ends up as id 0.
    const bool virtual_id = creator ? a.type != tagAwardType::qatEquipment : a.id == 0;
    if (virtual_id) id = ItemData::GetVirtualItemId(a.type).value_or(0);
    out += "  " + FormatText(itemdesc, id, a.count);
  }
  return out;
}

void SetShown(Node* n, bool on) {
  if (n) n->setVisible(on);
}

}  // namespace

// ---- task rows ----

int TaskItemReander::ShowType(const TabTaskRow& row) {
  // Gives 0 for an unfinished task, 1 for a finished one with status 1 and 2 for a finished one
  // with any other status. Both the row's effect and OnTaskClick go by this number, so what a row
  // shows and what a click does stay in step.
  if (!row.isFinish) return 0;
  return row.status == 1 ? 1 : 2;
}

RichText* TaskItemReander::title() const { return title_.as<RichText>(); }
RichText* TaskItemReander::content() const { return content_.as<RichText>(); }

void TaskItemReander::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = GetContentSize();
  auto title = std::make_unique<RichText>();
  title->setMaxLineWidth(s.width - 8);
  title->setAnchorPoint({0, 0});
  // The title starts at the row's top edge and the content at half its height; in a row 60 high
  // they start at 60 and 30.
  title->setPosition(4, s.height);
  title_ = v->addChild(std::move(title), 1);
  auto content = std::make_unique<RichText>();
  content->setMaxLineWidth(s.width - 8);
  content->setAnchorPoint({0, 0});
  content->setPosition(4, s.height / 2);
  content_ = v->addChild(std::move(content), 1);
}

void TaskItemReander::OnFlush() {
  const TabTaskRow* row = data_.AsObject<TabTaskRow>();
  if (!row) return;
  show_type_ = ShowType(*row);
  RichTextUtil::ParseRichText(title(), row->title, kFont, kRowColor);
  RichTextUtil::ParseRichText(content(), row->content, kFont, kRowColor);
  // The effect is created the first time the row reaches state 2 and afterwards only shown or
  // hidden, so repeated flushes don't stack up effects on the row.
  if (show_type_ == 2 && !effect_) {
    EffectArgs args;
    const Size s = GetContentSize();
    args.x = s.width / 2;
    args.y = s.height / 2;
    args.zorder = kEffectZ;
    args.loops = COMMON_CONSTS::MAX_LOOPS;
    effect_ = NodeRef(RenderUnit::CreateEffect(kClaimEffect, GetView(), args));
  }
  SetShown(effect_.get(), show_type_ == 2);
}

// ---- boss rows ----

DescItemRender::DescItemRender() = default;
DescItemRender::~DescItemRender() = default;

RichText* DescItemRender::rich() const { return rich_.as<RichText>(); }

void DescItemRender::CreateChild() {
  BaseRender::CreateChild();
  // A waiting boss's time changes without new data, so the row flushes itself once a second and
  // RowText works out the rest again.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { Flush(); }, 1.0);
  Layout* v = GetView();
  if (!v) return;
  auto rich = std::make_unique<RichText>();
  rich->setMaxLineWidth(GetContentSize().width - 8);
  rich->setAnchorPoint({0, 0});
  // Text flows down from the row's top edge, inside the row.
  rich->setPosition(4, GetContentSize().height);
  rich_ = v->addChild(std::move(rich), 1);
}

// Builds the row's rich text from the fill's format and the live record. The format is taken by
// reference because the waiting branch replaces it, and the row keeps that replacement for its
// next flushes.
std::string DescItemRender::RowText(std::string& format, int index) {
  const auto record = Record();
  std::string name;
  int level = 0;
  // Leaves the name empty and the level 0 when the id is not in the monster table, so the row is
  // still drawn.
  const auto monster = [&name, &level](int id) {
    if (!StdMonster) return;
    auto it = StdMonster->find(id);
    if (it == StdMonster->end()) return;
    name = it->second.name;
    level = it->second.level;
  };
  const int view_type = record ? record->viewType : 0;
  if (Is(view_type, "AllRoundCrossScene")) {
    const std::vector<int> bosses = TaskCtrl::GetTowerBossList();
    if (index >= 1 && static_cast<size_t>(index) <= bosses.size()) monster(bosses[static_cast<size_t>(index) - 1]);
    // The tower's boss state sits at the param with the row's own index. 0 shows as not flushed
    // and 2 as killed; other values keep the flushed text set as the default below.
    const int64_t state = record ? ParamInt(record->params, static_cast<size_t>(index)) : 0;
    std::string status = Txt("HasFlush"), color = "40E119";
    if (state == 0) status = Txt("NotFlush"), color = "D9D9D9";
    if (state == 2) status = Txt("HasKill"), color = "FF4800";
    return FormatText(format, std::string_view(RichTextUtil::EscapeRichText(name)), std::string_view(Colored(color, status)));
  }
  if (GodDemonFubenCfg && index >= 1 && static_cast<size_t>(index) <= GodDemonFubenCfg->bossList.size())
    monster(GodDemonFubenCfg->bossList[static_cast<size_t>(index) - 1].id);
  int64_t wait = 0;
  if (record && Is(view_type, "GodDemonFubenInfo") && HasParam(record->params, static_cast<size_t>(index) + 3)) {
    const int64_t now = TimeService::DeviceWholeSeconds();
    // The param holds the wait as it was when the record arrived, so the time since then is taken
    // off: 90 received at second 1000 leaves 60 at second 1030. Without scTime the elapsed time is
    // 0 and the full wait shows. Boss 1 reads param 4, boss 2 param 5.
    wait = ParamInt(record->params, static_cast<size_t>(index) + 3) - (now - record->scTime.value_or(now));
  }
  const std::string escaped = RichTextUtil::EscapeRichText(name);
  if (wait > 0) {
    // While the boss waits the row is its hunt link; the link stays until the list is refilled.
    format = "{taskLink;" + escaped + " lv." + std::to_string(level) + ";" + std::to_string(index) + "} %s";
    // For boss 2 with level 80 the format is now "{taskLink;<name> lv.80;2} %s", and the remaining
    // time fills its single placeholder.
    return FormatText(format, std::string_view(Colored("FF4800", TimeUtil::FormatTable2HMS(TimeUtil::Format2TableDHMS(wait)))));
  }
  const std::string status = Colored("40E119", Txt("HasFlush"));
  // A format replaced during the wait has one placeholder left, for the status; the config's
  // format takes index, name, level and status. The prefix tells them apart, so the arguments must
  // match the branch.
  if (format.rfind("{taskLink;", 0) == 0) return FormatText(format, std::string_view(status));
  return FormatText(format, index, std::string_view(escaped), level, std::string_view(status));
}

void DescItemRender::OnFlush() {
  if (!data_.IsString() || !rich()) return;
  // A fill gives the row its format again.
  if (generation_ != fill_generation) {
    format_ = data_.AsString();
    generation_ = fill_generation;
  }
  // The number in the clicked link is the row index RowText put there, and OnBossLink takes it as
  // a position in the boss list.
  RichTextUtil::ParseRichText(rich(), RowText(format_, GetIndex()), kFont, kRowColor,
                              [](const RichRun& run) { CommonLeftTabView::OnBossLink(CommonLeftView::LinkTypeOf(run)); });
}

// ---- rank rows ----

Node* RankItemRender::GetWidget(const char* name) const {
  // The row's labels are not named nodes of a layout, so the names are mapped by hand; other names
  // give null.
  const std::string n(name);
  if (n == "lbl_rank") return rank_.get();
  if (n == "lbl_name") return name_.get();
  if (n == "lbl_value") return value_.get();
  return nullptr;
}

void RankItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = GetContentSize();
  auto rank = XUI::CreateText(8, s.height / 2, 40, s.height, TextHAlign::Left, "", kFont);
  rank->setAnchorPoint({0, 0.5f});
  rank_ = v->addChild(std::move(rank), 1);
  auto name = XUI::CreateText(s.width / 2, s.height / 2, s.width / 2, s.height, TextHAlign::Center, "", kFont);
  name->setAnchorPoint({0.5f, 0.5f});
  name_ = v->addChild(std::move(name), 1);
  auto value = XUI::CreateText(s.width - 8, s.height / 2, s.width / 3, s.height, TextHAlign::Right, "", kFont);
  value->setAnchorPoint({1, 0.5f});
  value_ = v->addChild(std::move(value), 1);
}

void RankItemRender::OnFlush() {
  if (auto* l = rank_.as<Label>()) l->setString(std::to_string(GetIndex()));
  // FillTower passes nil data for a rank without an entry. Such a row keeps its rank number, shows
  // the "NoOne" text as its name and leaves the value blank.
  const std::string name = data_.IsNil() ? std::string() : data_["sName"].AsString();
  if (auto* l = name_.as<Label>()) l->setString(name.empty() ? Txt("NoOne") : name);
  std::string value;
  if (!data_.IsNil() && !data_["nParam"].IsNil()) {
    // The value may come as text or as a number; both are brought to text first so that one loose
    // conversion to a number serves the two.
    const std::string raw = data_["nParam"].IsString() ? data_["nParam"].AsString() : std::to_string(data_["nParam"].AsInt());
    value = CommonDataManager::ConverMoney(LooseValue(raw).AsInt(), 0);
  }
  if (auto* l = value_.as<Label>()) l->setString(value);
}

// ---- the panel ----

CommonLeftTabView::CommonLeftTabView() : XuiBaseView(ViewName::CommonLeftTabView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/mainui.png", "res/xui/f_openservice_activity.png"};
  config_tab = {{"fuben_left_ui_cfg", 10, {0}, false, true}};
  zorder = -3;
  can_penetrate = true;
}

CommonLeftTabView::~CommonLeftTabView() { DeleteMe(); }

// Finds the price of the second way to claim a task's award, the count of its first consume. Index
// 1 reads AwardsType[0], entry 1, consume 0; a missing entry at any step gives 0.
int CommonLeftTabView::ExtraRewardPrice(int index) {
  if (!GodDemonFubenCfg || index < 1 || static_cast<size_t>(index) > GodDemonFubenCfg->AwardsType.size()) return 0;
  const std::vector<ClaimKind>& kinds = GodDemonFubenCfg->AwardsType[static_cast<size_t>(index) - 1];
  if (kinds.size() < 2 || kinds[1].consumes.empty()) return 0;
  return kinds[1].consumes.front().count;
}

// Called from a row's link without a panel object, so it reads the view type from the record
// instead of the panel's shown_view_type_.
void CommonLeftTabView::OnBossLink(int index) {
  const auto record = Record();
  if (record && Is(record->viewType, "AllRoundCrossScene")) {
    const std::vector<int> bosses = TaskCtrl::GetTowerBossList();
    // Link numbers start at 1. The list is fetched anew at the click and may differ in length from
    // the one drawn, hence the check before indexing.
    if (index < 1 || static_cast<size_t>(index) > bosses.size()) return;
    if (TaskCtrl::Instance) TaskCtrl::Instance->SendCSPowerTowerReq(5, bosses[static_cast<size_t>(index) - 1]);
    return;
  }
  // The god-demon hunt: only a boss of the list whose scene has a table.
  CommonLeftView::HuntGodDemonBoss(index);
}

void CommonLeftTabView::LoadCallBack(int, int loaded_times) {
  // The position is multiplied in place, so a second pass would shift the panel again;
  // root_scaled_ keeps it to one. With a window 2272 wide, an x of 200 becomes 100.
  if (Node* root = GetRootNode(); root && !root_scaled_) {
    const float width = Director::Instance ? Director::Instance->GetWinSize().width : kDesignWidth;
    if (width > 0) root->setPositionX(root->getPositionX() * kDesignWidth / width);
    root_scaled_ = true;
  }
  // Listeners are added on the first load only, so a later call doesn't register a second one on
  // the same button.
  if (loaded_times == 1) {
    for (int k = 1; k <= 2; ++k)
      if (Node* tab = GetWidget("btn_tab_" + std::to_string(k))) XUI::AddClickEventListener(tab, [this, k] { OnTabClick(k); });
    const std::pair<const char*, void (CommonLeftTabView::*)()> buttons[] = {
        {"btn_exit", &CommonLeftTabView::OnClickExit},        {"btn_rank", &CommonLeftTabView::OnClickRank},
        {"btn_camp_reward", &CommonLeftTabView::OnClickCampReward}, {"btn_rank_1", &CommonLeftTabView::OnClickCampReward},
        {"img_tips", &CommonLeftTabView::OnClickTips},        {"btn_menber_list", &CommonLeftTabView::OnClickMenberList},
        {"img_switch", &CommonLeftTabView::OnClickSwitch}};
    for (const auto& [name, fn] : buttons)
      if (Node* b = GetWidget(name)) {
        // Some of these names are images, not buttons, so touch is switched on for each widget
        // before its listener is added.
        if (auto* w = dynamic_cast<Widget*>(b)) w->setTouchEnabled(true);
        XUI::AddClickEventListener(b, [this, fn = fn] { (this->*fn)(); });
      }
  }
  // The lists have to exist before Redraw, because a Fill method that finds its list null doesn't
  // fill it.
  CreateLists();
  select_tab_ = 1;
  Redraw();
}

// Builds whichever of the three lists is still missing, so it can be called repeatedly. A list
// whose area or frame placeholder isn't found stays null and is tried again on the next call.
void CommonLeftTabView::CreateLists() {
  // Each list: where it goes, its frame and row placeholders, its row gap and its rows.
  struct ListPlace {
    std::unique_ptr<ListView>* list;
    const char* area;
    const char* frame;
    const char* row;
    float gap;
    std::unique_ptr<BaseRender> (*make_row)();
  };
  const ListPlace places[] = {
      {&task_list_, "layout_task_view", "ph_task_list", "ph_task_item", 3,
       []() -> std::unique_ptr<BaseRender> { return std::make_unique<TaskItemReander>(); }},
      {&boss_list_, "layout_list_view", "ph_detail_list", "ph_detail_item", 5,
       []() -> std::unique_ptr<BaseRender> { return std::make_unique<DescItemRender>(); }},
      {&rank_list_, "layout_rank_view", "ph_rank_list", "ph_rank_item", 0,
       []() -> std::unique_ptr<BaseRender> { return std::make_unique<RankItemRender>(); }}};
  for (const ListPlace& s : places) {
    if (*s.list) continue;
    Node* area = GetWidget(s.area);
    auto frame = ph_list.find(s.frame);
    if (!area || frame == ph_list.end()) continue;
    auto row = ph_list.find(s.row);
    const Rect at = frame->second;
    // Without a row placeholder a row takes the frame's full width and a height of 40.
    const Size row_size = row != ph_list.end() ? row->second.size : Size(at.size.width, 40);
    // The row factory can be called long after this loop, so it captures copies of the function
    // pointer and the size and nothing that refers to the local table.
    auto* make_row = s.make_row;
    *s.list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                               [row_size, make_row] {
                                 std::unique_ptr<BaseRender> r = make_row();
                                 r->SetContentSize(row_size);
                                 return r;
                               });
    if (ScrollView* view = (*s.list)->GetView()) view->setAnchorPoint({0, 0});
    (*s.list)->SetItemsInterval(s.gap);
    (*s.list)->SetJumpDirection(ListView::Top);
    (*s.list)->AddTo(area, kCommonLeftTabListZ);
  }
  if (task_list_)
    task_list_->SetSelectCallBack([this](BaseRender* r, int index) {
      // An index that is not positive falls back to the row's own one; with no row either, 0
      // reaches OnTaskClick and is turned away there.
      OnTaskClick(index > 0 ? index : (r ? r->GetIndex() : 0));
    });
}

void CommonLeftTabView::OnFlush(const XuiFlushParam&, int) { Redraw(); }

// Setting shown_view_type_ to 0 makes the button handlers do nothing until a Redraw finds a valid
// view type again. The lists and the timer are left to ReleaseCallBack.
void CommonLeftTabView::CloseCallBack() {
  shown_view_type_ = 0;
  select_tab_ = 1;
  creator_switch_done_ = false;
  if (TipsCtrl::Instance) TipsCtrl::Instance->CloseCountDown();
}

void CommonLeftTabView::ReleaseCallBack() {
  task_list_.reset();
  boss_list_.reset();
  rank_list_.reset();
  countdown_.Reset();
  // The next load brings new widgets, so the exit and tips buttons must be set up once more by
  // Redraw.
  exit_tips_done_ = false;
  creator_switch_done_ = false;
}

void CommonLeftTabView::OnTabClick(int tab) {
  if (tab != 1 && tab != 2) return;
  select_tab_ = tab;
  Redraw();
}

void CommonLeftTabView::OnClickExit() {
  if (shown_view_type_ == 0 || !FubenCtrl::Instance) return;
  FubenCtrl::Instance->SendComLeftViewBtnEvent(shown_view_type_, 1);
}

void CommonLeftTabView::OnClickRank() {
  if (shown_view_type_ == 0 || !FubenCtrl::Instance) return;
  // The ranking is requested before its window opens; the window is given the view type converted
  // by CommonBossChangeViewType, not the panel's own.
  FubenCtrl::Instance->CSAncientCreatorBattleReq(CREATOR_RRQ_TYPE::REQ_RANK_LIST, 0);
  FubenCtrl::Instance->OpenAwardRank(FubenData::CommonBossChangeViewType(shown_view_type_), TabIndex::common_rank_1);
}

void CommonLeftTabView::OnClickCampReward() {
  if (shown_view_type_ == 0 || !FubenCtrl::Instance) return;
  FubenCtrl::Instance->OpenAwardRank(FubenData::CommonBossChangeViewType(shown_view_type_), TabIndex::common_config_3);
}

void CommonLeftTabView::OnClickTips() {
  const CommonLeftViewRow* row = shown_view_type_ ? CommonLeftTabRowOf(shown_view_type_) : nullptr;
  if (row && DescTipService::Instance) DescTipService::Instance->SetContent(row->tipStr, row->title);
}

void CommonLeftTabView::OnClickMenberList() {
  if (shown_view_type_ == 0 || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::CreatorMenberListView);
}

// Folds or unfolds the detail area and mirrors the arrow through a negative x scale.
// FubenLeftExepView is closed on both the fold and the unfold.
void CommonLeftTabView::OnClickSwitch() {
  if (shown_view_type_ == 0) return;
  expanded_ = !expanded_;
  SetShown(GetWidget("layout_detail_view"), expanded_);
  if (Node* arrow = GetWidget("img_switch")) arrow->setScaleX(expanded_ ? 1.f : -1.f);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::FubenLeftExepView);
}

// Takes the list's index, which starts at 1, and uses task_rows_ as the source. That works because
// the Fill methods add to task_rows_ and to the list's data in the same order.
void CommonLeftTabView::OnTaskClick(int index) {
  if (index < 1 || static_cast<size_t>(index) > task_rows_.size()) return;
  const TabTaskRow& row = task_rows_[static_cast<size_t>(index) - 1];
  // Rows made for a title without a matching task have nothing to claim or to walk to.
  if (row.empty) return;
  const int show = TaskItemReander::ShowType(row);
  const int scene = CurrentScene();
  // In the god-demon scene an unfinished task opens the map, state 1 only gives a hint and state 2
  // opens the reward window with the price of the extra claim.
  if (scene == GodDemonScene()) {
    if (show == 0 && ViewManager::Instance) ViewManager::Instance->Open(ViewName::Map);
    if (show == 1 && SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(Txt("TaskTips"));
    if (show == 2 && FubenCtrl::Instance) FubenCtrl::Instance->OpenGetRewardView(index, row.award, ExtraRewardPrice(index));
    return;
  }
  if (scene != GenesisScene()) return;
  if (show == 1 && SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(Txt("TaskTips"));
  // A creator task is claimed straight through a request that carries the task's index, with no
  // window in between.
  if (show == 2 && FubenCtrl::Instance) FubenCtrl::Instance->CSAncientCreatorBattleReq(CREATOR_RRQ_TYPE::REQ_GET_REWARD, index);
  // Only unfinished tasks go on to the walk, and the third one has none.
  if (show != 0 || index == 3) return;
  const CommonLeftViewRow* cfg = CommonLeftTabRowOf(shown_view_type_);
  if (!cfg) return;
  auto it = cfg->clickBtnClient.find(index);
  if (it == cfg->clickBtnClient.end()) return;
  const LooseList& v = it->second.values;
  if (v.empty() || v[0].AsText() != "findPath") return;
  // After "findPath" the config values are read as scene, x, y and an optional npc. A scene of -1
  // means the current one, so values of findPath, -1, 30, 40 walk to 30, 40 in this scene.
  int target = static_cast<int>(ParamInt(v, 2));
  if (target == -1) target = scene;
  if (GuajiOperate::Instance)
    GuajiOperate::Instance->MoveToPos(target, static_cast<int>(ParamInt(v, 3)), static_cast<int>(ParamInt(v, 4)), 1);
  // The end action follows the walk order, as the walk resets the pending move.
  if (const int64_t npc = ParamInt(v, 5); npc > 0) {
    // The walk ends in the npc's task only when the config names a positive npc; otherwise no end
    // action is set here.
    MoveCache::end_type = MoveEndType::NpcTask;
    MoveCache::param1 = static_cast<int>(npc);
  }
}

// Can be called at any time: it returns before the layout is loaded, and without a config row for
// the record's view type it leaves the last drawing as it is.
void CommonLeftTabView::Redraw() {
  if (!GetWidget("layout_left_tab_view")) return;
  const auto record = Record();
  const int view_type = record ? record->viewType : 0;
  const CommonLeftViewRow* row = CommonLeftTabRowOf(view_type);
  // Runs once per load, with the first valid row. A later change of view type doesn't touch these
  // two settings, and the tips button is only ever hidden here, not shown.
  if (!exit_tips_done_ && row) {
    SetShown(GetWidget("btn_exit"), row->isShowExitBtn);
    if (row->isHideTipsBtn) SetShown(GetWidget("img_tips"), false);
    exit_tips_done_ = true;
  }
  if (!row) return;
  // Set only after the row is known to exist, and before DrawTabs and DrawContent, which read it
  // in place of the record's view type.
  shown_view_type_ = view_type;

  // Redraw runs on each flush, so a pending timer is left running; starting it anew each time
  // would keep pushing back its one-second tick.
  if (row->isShowRemainTime && !countdown_.pending())
    countdown_ = GlobalTimerQuest::AddRunQuest([this] { UpdateCountdown(); }, 1.0);
  else if (!row->isShowRemainTime)
    countdown_.Reset();

  if (IsCreator(view_type)) {
    // When param 9 becomes 2 the panel moves to the second tab by itself, but once only, so a
    // player who goes back to the first tab isn't pulled away by the next flush.
    if (ParamInt(record->params, 9) == 2 && !creator_switch_done_) {
      creator_switch_done_ = true;
      select_tab_ = 2;
    }
    // Without the cooldown's end the skill wheel keeps what it shows.
    if (HasParam(record->params, 10) && MainuiCtrl::Instance && MainuiCtrl::Instance->GetView())
      if (MainuiSkillBar* bar = MainuiCtrl::Instance->GetView()->GetSkillbar()) {
        const double now = TimeService::Instance ? TimeService::Instance->GetServerMiniTime() : 0;
        // Param 10 is a point in server time and the bar takes the time left: an end of 500 at
        // server time 470 sets 30.
        bar->SetCarryOutCdTime(static_cast<double>(ParamInt(record->params, 10)) - now);
      }
  }
  DrawTabs();
  DrawContent();
}

void CommonLeftTabView::DrawTabs() {
  const auto record = Record();
  const int vt = shown_view_type_;
  // The rank button needs a creator view, the second tab and param 9 at 2 all together, so it is
  // worked out again at each draw and tab click.
  SetShown(GetWidget("btn_rank"), IsCreator(vt) && select_tab_ == 2 && record && ParamInt(record->params, 9) == 2);
  SetShown(GetWidget("btn_menber_list"), false);
  if (Node* exit = GetWidget("btn_exit")) exit->setPositionX(Is(vt, "GodDemonFubenInfo") ? 130 : 70);
  for (int k = 1; k <= 2; ++k)
    if (auto* b = dynamic_cast<Button*>(GetWidget("btn_tab_" + std::to_string(k))))
      b->loadTextures(ResPath::GetTabbarBtn(select_tab_ == k ? "btn_003_select" : "btn_003_normal"));
  const std::string t1 = Is(vt, "AllRoundCrossScene") ? "common_left_tab_" + std::to_string(vt) : "common_left_tab_1";
  // For view type 7 with the first tab selected the names are "common_left_tab_1_select" and
  // "common_left_tab_normal_7". In the tower view the first becomes "common_left_tab_7_select", as
  // that view has its own first tab.
  const std::string text1 = select_tab_ == 1 ? t1 + "_select" : t1 + "_normal";
  const std::string text2 = (select_tab_ == 1 ? "common_left_tab_normal_" : "common_left_tab_select_") + std::to_string(vt);
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_tab_text_1"))) img->loadTexture(ResPath::GetFTabbar(text1));
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_tab_text_2"))) img->loadTexture(ResPath::GetFTabbar(text2));
}

void CommonLeftTabView::DrawContent() {
  const CommonLeftViewRow* row = CommonLeftTabRowOf(shown_view_type_);
  if (!row) return;
  SetShown(GetWidget("layout_tab_list_view"), row->isShowTab);
  // Both time texts start hidden, and the Fill methods show the one they need. Hiding them after
  // the fill would undo that.
  SetShown(GetWidget("rich_remain_time"), false);
  SetShown(GetWidget("rich_rank_remain_time"), false);
  // Each Fill method raises the flag of the layout it wants shown. If none is raised, the plain
  // content layout appears, which is how the creator's second tab shows its text.
  bool task = false, boss = false, rank = false;
  const int scene = CurrentScene();
  if (scene == GodDemonScene()) FillGodDemon(task, boss);
  if (scene == GenesisScene()) FillCreator(task);
  if (scene == TowerScene()) FillTower(boss, rank);
  SetShown(GetWidget("layout_task_view"), task);
  SetShown(GetWidget("layout_list_view"), boss);
  SetShown(GetWidget("layout_rank_view"), rank);
  SetShown(GetWidget("layout_content_view"), !task && !boss && !rank);
}

// Fills the task tab or the boss tab from the god-demon config and the record. The flags are
// references and change only when a layout should be shown, so a missing config or record leaves
// them false.
bool CommonLeftTabView::FillGodDemon(bool& task, bool& boss) {
  const CommonLeftViewRow* row = CommonLeftTabRowOf(shown_view_type_);
  const auto record = Record();
  if (!GodDemonFubenCfg || !row || !record) return false;
  if (select_tab_ == 1 && !row->descrite.empty()) {
    const std::vector<GodDemonTask> none;
    const auto& tasks = GodDemonFubenCfg->finishCondition.empty() ? none : GodDemonFubenCfg->finishCondition[0];
    task_rows_.clear();
    std::vector<ViewValue> rows;
    // The titles, split at "|", decide the number of rows. A title beyond the configured tasks
    // still gets a row, which keeps the defaults of TabTaskRow.
    const std::vector<std::string> titles = Split(row->descrite, "|");
    for (size_t i = 0; i < titles.size(); ++i) {
      TabTaskRow r;
      if (i < tasks.size()) {
        // Progress starts at param 1 and claim status at param 10, so the third task reads params
        // 3 and 12.
        const int64_t have = ParamInt(record->params, i + 1);
        r.empty = false;
        // A progress at or past the target is finished.
        r.isFinish = have >= tasks[i].count;
        const std::string progress = Colored(kProgressColor, r.isFinish ? Txt("FinishTask")
                                                                        : std::to_string(have) + "/" + std::to_string(tasks[i].count));
        r.title = FormatText(titles[i], std::string_view(progress));
        r.status = static_cast<int>(ParamInt(record->params, 9 + i + 1));
        r.award = tasks[i].award;
        r.content = AwardText(row->itemdesc, r.award, false);
      }
      task_rows_.push_back(r);
      rows.push_back(ViewValue::Object(r));
    }
    // If there is nothing to list or no list to hold it, the flag stays false and DrawContent
    // shows the content layout.
    if (!rows.empty() && task_list_) {
      task = true;
      task_list_->SetDataList(std::move(rows));
    }
  }
  if (select_tab_ == 2 && !row->linkdesc.empty()) {
    boss = true;
    // Must come before SetDataList, so that the rows flushed by it take the config's format again
    // and drop a hunt link left from an earlier wait.
    ++DescItemRender::fill_generation;
    if (boss_list_)
      boss_list_->SetDataList(std::vector<ViewValue>(GodDemonFubenCfg->bossList.size(), ViewValue(row->linkdesc)));
  }
  return true;
}

// Param 9 holds the battle's state and drives the second tab: 1 shows the not-open text, 3 the
// finished text and 2 the live numbers with the countdown. Other values leave the text empty.
bool CommonLeftTabView::FillCreator(bool& task) {
  const CommonLeftViewRow* row = CommonLeftTabRowOf(shown_view_type_);
  const auto record = Record();
  if (!CrossExpeditionConfig || !row || !record) return false;
  const int64_t state = ParamInt(record->params, 9);
  if (select_tab_ == 2 && !row->content.empty()) {
    std::string text;
    if (state == 1) text = Txt("CreatorNotOpen");
    else if (state == 3) text = Txt("CreatorFinish");
    else if (state == 2) text = FormatText(row->content, ParamInt(record->params, 7), ParamInt(record->params, 8));
    SetShown(GetWidget("rich_remain_time"), state == 2);
    if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_content"))) RichTextUtil::ParseRichText(rich, text, kFont, kRowColor);
  }
  if (select_tab_ == 1 && !row->descrite.empty()) {
    const auto& cfg = CrossExpeditionConfig->GenesisCfg.taskCfg;
    task_rows_.clear();
    std::vector<ViewValue> rows;
    const std::vector<std::string> titles = Split(row->descrite, "|");
    for (size_t i = 0; i < titles.size(); ++i) {
      TabTaskRow r;
      // Each task uses two params: 1 and 2, 3 and 4, 5 and 6. The limit of 3 keeps a longer config
      // from reading params 7 and 8, which the second tab's text uses.
      if (i < cfg.size() && i < 3) {
        const int64_t progress = ParamInt(record->params, 2 * i + 1);
        const int64_t done = ParamInt(record->params, 2 * i + 2);
        r.empty = false;
        r.status = 2;
        std::string shown = std::to_string(progress) + "/" + std::to_string(cfg[i].targetVal);
        // At or past the target the task is finished; a completed count at or past the task's
        // count shows the finished text.
        if (progress >= cfg[i].targetVal) {
          r.isFinish = true;
          // With a target of 10 and a task count of 2, progress 10 and done 1 give status 0, which
          // ShowType turns into 2, ready to claim. With done 2 the block below sets status 1, and
          // ShowType gives 1.
          if (done < cfg[i].taskCnt) r.status = 0;
        }
        if (done >= cfg[i].taskCnt) {
          r.status = 1;
          shown = Txt("FinishTask");
        }
        r.title = FormatText(titles[i], std::string_view(Colored(kProgressColor, shown)));
        r.award = cfg[i].awards;
        r.content = AwardText(row->itemdesc, r.award, true);
      }
      task_rows_.push_back(r);
      rows.push_back(ViewValue::Object(r));
    }
    if (!rows.empty() && task_list_) {
      task = true;
      task_list_->SetDataList(std::move(rows));
    }
  }
  return true;
}

// Fills the tower's ranking on the first tab and its boss list on the second. The flags follow the
// tab alone, so the chosen layout is shown even when there is no text or list to fill it.
bool CommonLeftTabView::FillTower(bool& boss, bool& rank) {
  const CommonLeftViewRow* row = CommonLeftTabRowOf(shown_view_type_);
  const auto record = Record();
  if (!row || !record) return false;
  if (select_tab_ == 2) {
    boss = true;
    ++DescItemRender::fill_generation;
    if (!row->linkdesc.empty() && boss_list_)
      boss_list_->SetDataList(std::vector<ViewValue>(TaskCtrl::GetTowerBossList().size(), ViewValue(row->linkdesc)));
  }
  if (select_tab_ == 1) {
    rank = true;
    std::vector<ViewValue> rows;
    for (size_t k = 1; k <= 3; ++k) {
      // Value and name alternate from param 12 on: rank 1 reads 12 and 13, rank 3 reads 16 and 17.
      // Params 10 and 11 belong to the text below the ranking.
      const size_t value_at = 10 + 2 * k, name_at = 11 + 2 * k;
      if (!HasParam(record->params, value_at) && !HasParam(record->params, name_at)) {
        // An empty row is added instead of skipping the rank, because the row's number comes from
        // its place in the list.
        rows.emplace_back();
        continue;
      }
      rows.push_back(ViewValue::Map({{"nParam", ParamText(record->params, value_at)},
                                     {"sName", ParamText(record->params, name_at)}}));
    }
    if (rank_list_) rank_list_->SetDataList(std::move(rows));
    if (!row->descrite.empty()) {
      SetShown(GetWidget("rich_rank_remain_time"), row->isShowRemainTime);
      const std::string money = CommonDataManager::ConverMoney(ParamInt(record->params, 11), 0);
      if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_content_rank")))
        RichTextUtil::ParseRichText(rich, FormatText(row->descrite, ParamInt(record->params, 10), std::string_view(money)),
                                    kFont, kRowColor);
    }
  }
  return true;
}

// Runs once a second while countdown_ is pending and reads the record anew each time, so a new
// remaining time takes effect without restarting the timer.
void CommonLeftTabView::UpdateCountdown() {
  const auto record = Record();
  int64_t left = 0;
  if (record) {
    if (CurrentScene() == TowerScene()) {
      const int64_t now = TimeService::DeviceWholeSeconds();
      // In the tower remainTime is a length counted from the record's arrival: 300 received at
      // second 1000 leaves 200 at second 1100.
      left = record->remainTime - (now - record->scTime.value_or(now));
    } else {
      const double mini = TimeService::Instance ? TimeService::Instance->GetServerMiniTime() : 0;
      // Elsewhere remainTime is an end point in server time. Rounding up keeps the last part of a
      // second on display: an end of 5000 at 4879.5 gives 121.
      left = static_cast<int64_t>(std::ceil(static_cast<double>(record->remainTime) - mini));
    }
  }
  // The timer stops itself at zero. A later Redraw can start it again if the row shows a remaining
  // time.
  if (left <= 0) countdown_.Reset();  // this update still shows
  const int64_t shown = left < 0 ? 0 : left;
  const std::string time = shown > kLongTimeAbove ? TimeUtil::FormatSecond2Str(shown) : TimeUtil::FormatSecond(shown, 2);
  const std::string key = left < kShortTimeBelow ? "LeftTimeStr" : "LeftTimeStr_g";
  const std::string text = Language::Instance ? Language::Instance->Format("Fuben", key, std::string_view(time)) : time;
  // Both texts are written whether visible or not, so the right time is already there when a tab
  // change shows the other one.
  for (const char* name : {"rich_remain_time", "rich_rank_remain_time"})
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) {
      RichTextUtil::ParseRichText(rich, text, kFont, kRowColor);
      XUI::RichTextSetCenter(rich);
    }
}
