/*
 * Builds and redraws the event window, reading the model afresh on every draw. Loading creates the
 * shared widgets once, and showing a tab stores its number in cur_index, which the button handlers
 * and drawing code then read. Four tabs share one task page, redrawn whole on each switch, while
 * the mount tab fills a list of rows that have their own buttons. Reminder counts are kept in
 * remind_temp apart from the widgets, so they can arrive before a tab bar exists. A one-second
 * timer drives the countdown.
 */
#include "game/be_god_cloth/be_god_cloth_view.h"

#include <cmath>
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/be_god_cloth/be_god_cloth_ctrl.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/title_display.h"
#include "game/common/view_def.h"
#include "game/time/time_util.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/game_math.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/status.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kGodTabSpace = 4;
constexpr float kGodTextSize = 18;
constexpr float kGodDescSize = 16;
constexpr Color3B kGodNameColor{0xFF, 0xE4, 0xAD};
constexpr Color3B kGodDescColor{0xE6, 0xD3, 0xB0};
constexpr Size kGodEffectSize(200, 200);
constexpr Size kGodModelSize(160, 220);
constexpr Size kGodTaskIconSize(90, 90);
constexpr int kGodPreviewZ = 2;
constexpr int kGodTitleZ = 6;
constexpr int kGodMountListZ = 4;
// The mount tab's background and preview stand under every other node.
constexpr int kGodMountBackZ = -10;
constexpr float kGodMountRowSpace = 34;

// The pointer is borrowed from the controller and null while there is none. Callers fetch it again
// for each use and check it.
BeGodClothData* GodModel() { return BeGodClothCtrl::Instance ? BeGodClothCtrl::Instance->data.get() : nullptr; }

// Adapts a five-argument path function to the three arguments ModelAnimate passes, fixing the last
// two at 0 and false. The frame size is declared for the path before the path is handed back.
ModelAnimate::PathFunc GodSheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    const AnimRes r = fn(id, action, dir, 0, false);
    DeclareStandInSize(r.path, kGodModelSize);
    return std::make_pair(r.path, r.name);
  };
}

// The foot of an area: the middle of its bottom edge, lifted a little.
Vec2 AreaFoot(const Node* area) {
  // A 200 by 300 area gives (100, 75); a null area gives the origin.
  if (!area) return Vec2(0, 0);
  const Size s = area->getContentSize();
  return Vec2(s.width / 2, s.height / 4);
}

// A table's text, centred in its node and wrapped at the node's width.
void SetRich(Node* node, const std::string& text, Color3B color, float size = kGodTextSize) {
  // A missing node or one of another type is skipped, so callers can pass a lookup's result
  // unchecked. They pass "" to blank a text left by the previous tab.
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  rich->setMaxLineWidth(rich->getContentSize().width);
  RichTextUtil::ParseRichText(rich, RichTextUtil::EscapeRichText(text), size, color);
  XUI::RichTextSetCenter(rich);
}

void ShowImage(Node* node, const std::string& path) {
  auto* img = dynamic_cast<ImageView*>(node);
  if (!img) return;
  // The node's size is read before the load and put back after it, so the picture fills the space
  // the layout gave it whatever the texture's own size. A node with no width has nothing to keep:
  // 90 by 90 is declared for the path and the size is left to the load.
  const Size keep = img->getContentSize();
  DeclareStandInSize(path, keep.width > 0 ? keep : kGodTaskIconSize);
  img->loadTexture(path);
  if (keep.width > 0) img->setContentSize(keep);
}

void OpenWindow(const char* view, int tab, int param) {
  ViewManager* vm = ViewManager::Instance;
  if (!vm || !view) return;
  // Zero means "not given" for both numbers: tab 0 becomes an empty optional and param 0 an empty
  // value, so the tables can use 0 in either place.
  const std::optional<int> at = tab > 0 ? std::optional<int>(tab) : std::nullopt;
  vm->Open(view, at, param > 0 ? ViewValue(param) : ViewValue());
}

}  // namespace

// ---- the mount tab's task rows ----

BeGodMountCellRender::GoTo BeGodMountCellRender::GoToOfRow(int row) {
  // Rows count from 1, as GetIndex() is passed in directly. An unknown row gets a null view, which
  // OnClickGoTo takes as nothing to open.
  switch (row) {
    case 1: return {ViewName::CommonNewActivityView32, 6, 0};
    case 2: return {ViewName::CommonNewActivityView32, 7, 0};
    case 3: return {ViewName::MustBuyView, TabIndex::must_buy_58, 3};
    default: return {nullptr, 0, 0};
  }
}

void BeGodMountCellRender::CreateChild() {
  BaseRender::CreateChild();
  auto it = node_t_list.find("btn_be_god_cell_btn");
  if (it != node_t_list.end()) XUI::AddClickEventListener(it->second.get(), [this] { OnClickGoTo(); }, true);
}

void BeGodMountCellRender::OnFlush() {
  // Null when the row holds no FengShenTaskRow; the cell then stays as it was.
  const auto* task = data_.AsObject<FengShenTaskRow>();
  if (!task) return;
  auto node = [this](const char* name) -> Node* {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  };
  SetRich(node("rich_be_god_cell_name"), task->taskName, kGodNameColor);
  SetRich(node("rich_be_god_cell_desc"), task->taskDesc, kGodDescColor, kGodDescSize);
  const BeGodClothData* m = GodModel();
  // The flag is looked up by the task's own index, not by the row's position. Without a model the
  // task counts as unfinished, so the button shows and the mark hides.
  const bool done = m && m->TaskFlag(task->index) == 1;
  if (Node* btn = node("btn_be_god_cell_btn")) btn->setVisible(!done);
  if (Node* mark = node("img_tab_five_ylq")) mark->setVisible(done);
  // The picture goes by row position instead: row 2 loads "begod_tab52", whichever task stands
  // there.
  ShowImage(node("img_be_god_cell_icon"), ResPath::GetBeGodCloth("begod_tab5" + std::to_string(GetIndex())));
}

void BeGodMountCellRender::OnClickGoTo() {
  const GoTo to = GoToOfRow(GetIndex());
  // Checked before closing, so a row that leads nowhere leaves the event window open.
  if (!to.view) return;
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::BeGodClothView);
  OpenWindow(to.view, to.tab, to.param);
}

// ---- the window ----

BeGodClothView::GoTo BeGodClothView::GoToOf(int tab, int slot) {
  struct Row {
    GoTo slot1, slot2;
  };
  // Entry tab - 1 holds the targets of a tab's two slots. Tab 2, slot 2 reads rows[1].slot2:
  // MustBuyView at must_buy_30 with param 2.
  static const Row rows[] = {
      {{ViewName::ChargeFirst, 0, 0}, {ViewName::MustBuyView, 0, 0}},
      {{ViewName::Vip, TabIndex::vip_month_card, 0}, {ViewName::MustBuyView, TabIndex::must_buy_30, 2}},
      {{ViewName::Vip, TabIndex::vip_month_card, 0}, {ViewName::BreakShieldGift, 0, 0}},
      {{ViewName::Vip, TabIndex::vip_month_card, 0}, {ViewName::Vip, TabIndex::Of("vip_privilege"), 0}},
  };
  // Keeps tab - 1 within 0 to 3. The mount tab, 5, has no entry here because its rows take their
  // targets from BeGodMountCellRender::GoToOfRow.
  if (tab < 1 || tab > 4 || (slot != 1 && slot != 2)) return {nullptr, 0, 0};
  const Row& r = rows[tab - 1];
  return slot == 1 ? r.slot1 : r.slot2;
}

BeGodClothView::BeGodClothView() : XuiBaseView(ViewName::BeGodClothView) {
  texture_path_list = {"res/xui/title.png", "res/xui/begodcloth.png"};
  config_tab = {{kLayout, 1, {0}},
                {kLayout, 2, {TabIndex::begod_foot_print, TabIndex::begod_wing, TabIndex::begod_fashion, TabIndex::begod_weapon}},
                {kLayout, 3, {TabIndex::begod_mount}}};
  is_modal = true;
  is_any_click_close = true;
  def_index = TabIndex::begod_foot_print;
  // Bound for the life of the object rather than on opening, so counts sent while the window is
  // closed still reach remind_temp.
  remind_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE,
                                                      [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

// Called in this body, while the members still exist and virtual calls still reach this class's
// overrides; in the base destructor neither would hold.
BeGodClothView::~BeGodClothView() { DeleteMe(); }

void BeGodClothView::OnRemindChange(const std::string& remind_name, int num) {
  for (int k = 1; k <= kTabs; ++k) {
    // The names count from 0 and the tabs from 1, so tab 1 matches element 0. A name outside the
    // table changes nothing.
    if (remind_name != kBeGodTabReminds[k - 1]) continue;
    remind_temp[k] = num;
    // The "remind" key makes OnFlush repaint only the tab marks and leave the page alone.
    Flush(0, "remind");
    return;
  }
}

void BeGodClothView::LoadCallBack(int index, int) {
  cur_index = 1;
  // The null checks let this method run again without making widgets twice. If the root layout is
  // missing, tabbar_ stays null and the next load tries again.
  if (!tabbar_) CreateWidgets();
  if (index == TabIndex::begod_mount && !mount_list_) CreateMountList();
  // The handlers carry only the slot; the tab is read from cur_index at the moment of the click,
  // so one set of buttons serves several tabs.
  XUI::AddClickEventListener(GetWidget("btn_begod_goto1"), [this] { OnClickGoTo(1); }, true);
  XUI::AddClickEventListener(GetWidget("btn_begod_goto2"), [this] { OnClickGoTo(2); }, true);
  XUI::AddClickEventListener(GetWidget("btn_begod_get1"), [this] { OnGetAward(); }, true);
  if (auto* caption = dynamic_cast<Label*>(GetWidget("lbl_be_god_left_time")); caption && Language::Instance)
    caption->setString(Language::Instance->Text("BeGodCloth", "leftTime"));
}

void BeGodClothView::CreateWidgets() {
  Node* root = GetWidget("layout_be_god_cloth");
  if (!root) return;
  const Rect at = PlaceholderRect("ph_be_god_tabbar", Rect(24, 466, 800, 56));
  std::vector<std::string> names = Language::Instance ? Language::Instance->List("BeGodCloth", "TabName") : std::vector<std::string>{};
  // Pads a short or missing name list with empty names, so that names, backgrounds and pictures
  // all have five entries.
  names.resize(kTabs);
  std::vector<std::string> bgs;
  std::vector<std::pair<std::string, std::string>> images;
  for (int i = 1; i <= kTabs; ++i) {
    bgs.push_back(ResPath::GetTabbarBtn("btn_001"));
    images.emplace_back(ResPath::GetBeGodCloth("bggod_tab_" + std::to_string(i) + "_normal"),
                        ResPath::GetBeGodCloth("bggod_tab_" + std::to_string(i) + "_select"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->SetSpaceInterval(kGodTabSpace);
  tabbar_->CreateWithPathList(root, at.origin.x, at.origin.y, [this](int i) { ChangeToIndex(i); }, bgs, false, images, names);
  // A plain pointer to what tabbar_ owns. ReleaseCallBack must clear it together with the owner,
  // or it would dangle.
  tabbar = tabbar_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::BeGodClothView, tabbar_.get());

  const BeGodClothData* m = GodModel();
  if (Node* area = GetWidget("layout_be_godmodel_1")) {
    auto sprite = AnimateSprite::create();
    const Vec2 foot = AreaFoot(area);
    // The foot print sits at half the area's height, not at the foot used by the models: (100,
    // 150) in a 200 by 300 area. The area owns the sprite, and foot_print_ only refers to it.
    sprite->setPosition({foot.x, area->getContentSize().height / 2});
    foot_print_ = area->addChild(std::move(sprite), kGodPreviewZ);
  }
  if (Node* area = GetWidget("layout_be_godmodel_2")) {
    wing_model_ = std::make_unique<ModelAnimate>(GodSheet(&ResPath::GetChibangAnimPath), area);
    const Vec2 foot = AreaFoot(area);
    wing_model_->SetAnimPosition(foot.x, foot.y);
    wing_model_->SetZOrder(kGodPreviewZ);
  }
  if (Node* area = GetWidget("layout_be_godmodel_3")) {
    role_display_ = std::make_unique<RoleDisplay>(area, GodSheet(&ResPath::GetRoleAnimPath));
    const Vec2 foot = AreaFoot(area);
    role_display_->SetPosition(foot.x, foot.y);
  }
  {
    const Rect t = PlaceholderRect("ph_be_god_title", Rect(140, 420, 180, 48));
    // The title is placed by its centre: the fallback rectangle gives 140 + 90 = 230 and 420 + 24
    // = 444.
    title_ = std::make_unique<Title>(root, t.origin.x + t.size.width / 2, t.origin.y + t.size.height / 2, kGodTitleZ);
    // The title is chosen once, here, and tab changes do not touch it. Without a model it is title
    // 1.
    title_->SetTitleId(m ? m->getTitleIndex() : 1);
  }
  if (Node* area = GetWidget("layout_be_godmodel_4")) {
    weapon_model_ = std::make_unique<ModelAnimate>(GodSheet(&ResPath::GetWuqiBigAnimPath), area);
    const Vec2 foot = AreaFoot(area);
    weapon_model_->SetAnimPosition(foot.x, foot.y);
    weapon_model_->SetZOrder(kGodPreviewZ);
  }
  if (Node* area = GetWidget("layout_be_godmodel_5")) {
    mount_model_ = std::make_unique<ModelAnimate>(GodSheet(&ResPath::GetMountAnimPath), area, GameMath::DirRight);
    const Vec2 foot = AreaFoot(area);
    mount_model_->SetAnimPosition(foot.x, foot.y);
    mount_model_->SetZOrder(kGodPreviewZ);
  }
  if (Node* reward = GetWidget("layout_be_god")) {
    const Rect c = PlaceholderRect("ph_be_god_cell", Rect(30, 40, 80, 80));
    reward_cell_ = std::make_unique<BaseCell>();
    reward_cell_->SetLockIconVisible(false);
    reward_cell_->SetPosition(c.origin.x, c.origin.y);
    reward_cell_->AddTo(reward, 3);
    if (Layout* v = reward_cell_->GetView()) v->setScale(kRewardCellScale);
  }
}

void BeGodClothView::CreateMountList() {
  Node* page = GetWidget("layout_be_god_mount");
  if (!page) return;
  const Rect r = PlaceholderRect("ph_be_god_mount_list", Rect(20, 20, 400, 330));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_be_god_mount_item");
  // When no item record is found, null is passed in its place.
  mount_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<BeGodMountCellRender>(); }, item ? &*item : nullptr);
  mount_list_->SetItemsInterval(kGodMountRowSpace);
  mount_list_->SetJumpDirection(ListView::Top);
  // The plus and equals signs are separate nodes, so rows dragged by touch would slide away from
  // between them.
  if (ScrollView* v = mount_list_->GetView()) v->setTouchEnabled(false);
  mount_list_->AddTo(page, kGodMountListZ);
  // The plus and equals signs stand between the rows, above the list.
  for (const char* name : {"img_be_god_plus", "img_be_god_equal"})
    if (Node* sign = GetWidget(name)) sign->setLocalZOrder(kGodMountListZ + 1);
  if (Node* bg = GetWidget("img_be_god_mount_bg")) bg->setLocalZOrder(kGodMountBackZ);
}

void BeGodClothView::ShowIndexCallBack(int index) {
  // Must come first, as FlushCurTab draws whichever tab cur_index names.
  cur_index = index;
  // Fills in the countdown at once instead of leaving it until the timer's next tick.
  UpdateLeftTime();
  if (tabbar_) tabbar_->ChangeToIndex(index);
  FlushRemind();
  for (int k = 1; k <= kTabs; ++k)
    if (Node* area = GetWidget("layout_be_godmodel_" + std::to_string(k))) area->setVisible(k == index);
  FlushCurTab();
}

void BeGodClothView::OnFlush(const XuiFlushParam& param_t, int) {
  // The keys are tested separately, so one flush carrying both redraws the page and the marks.
  if (param_t.count("all")) FlushCurTab();
  if (param_t.count("remind")) FlushRemind();
}

void BeGodClothView::FlushRemind() {
  if (!tabbar_) return;
  // Zero counts are passed on too, since that is what turns a mark off. A tab that was never
  // reported has no entry and is left alone.
  for (const auto& [tab, num] : remind_temp) tabbar_->SetRemindByIndex(tab, num > 0, ResPath::GetFCommon("remind_bg_1"));
}

void BeGodClothView::FlushCurTab() {
  if (cur_index == TabIndex::begod_mount) FlushMountView();
  else FlushTaskView();
}

void BeGodClothView::OpenCallBack() {
  // The first-login flag is cleared before the reminder is run, so the reminder does not see the
  // old value.
  if (BeGodClothData* m = GodModel()) m->SetIsFirstLogin(0);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BeGodLoginmind);
  left_timer_.Reset();
  // Each opening may ask the HUD for one more re-lay if the countdown has already ended.
  left_time_ended_ = false;
  left_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateLeftTime(); }, 1));
}

// Drops the widgets so that the next load builds them anew. The timer goes first, and the tab bar
// is unregistered while it still exists. CloseCallBack is empty, so the countdown timer stops here
// and not on closing.
void BeGodClothView::ReleaseCallBack() {
  left_timer_.Reset();
  reward_cell_.reset();
  title_.reset();
  role_display_.reset();
  if (tabbar_ && ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::BeGodClothView);
  tabbar = nullptr;
  tabbar_.reset();
  mount_list_.reset();
  wing_model_.reset();
  weapon_model_.reset();
  mount_model_.reset();
  foot_print_ = NodeRef();
  cur_index = 1;
}

void BeGodClothView::OnGetAward() { BeGodClothCtrl::SendFengShenFashionReq(cur_index); }

void BeGodClothView::OnClickGoTo(int slot) {
  // Worked out before Close(), because a release sets cur_index back to 1 and the target would
  // then be tab 1's.
  const GoTo to = GoToOf(cur_index, slot);
  Close();
  OpenWindow(to.view, to.tab, to.param);
}

// ---- drawing ----

void BeGodClothView::DrawClaim(int tab, bool ready) {
  const BeGodClothData* m = GodModel();
  Node* btn = GetWidget("btn_begod_get1");
  Node* claimed = GetWidget("img_bggod_finished3");
  // The button and mark still show what the last drawn tab left on them, so both are reset before
  // this tab's state is applied.
  if (btn) {
    btn->setVisible(true);
    XUI::SetButtonEnabled(btn, false);
    XUI::SetButtonEffect(btn, false);
  }
  if (claimed) claimed->setVisible(false);
  // Claimed is tested before ready, because the tasks of a claimed reward still count as done and
  // would enable the button again.
  if (m && m->AwardFlag(tab) == 1) {
    if (claimed) claimed->setVisible(true);
    if (btn) btn->setVisible(false);
  } else if (ready && btn) {
    XUI::SetButtonEnabled(btn, true);
    XUI::SetButtonEffect(btn, true);
  }
}

void BeGodClothView::DrawReward(int tab) {
  const BeGodClothData* m = GodModel();
  if (!m) return;
  const AwardEntry award = m->getCurAwardItem(tab);
  if (reward_cell_) {
    // An award id of 0 or less gives an empty list, and the cell is cleared so that the previous
    // tab's item does not stay. Of several items only the first is shown.
    const std::vector<CommonFunc::AwardData> items =
        award.id > 0 ? CommonFunc::ChangeDataListByParam({award}) : std::vector<CommonFunc::AwardData>{};
    if (!items.empty()) reward_cell_->SetData(items.front());
    else reward_cell_->ClearData();
  }
  const FengShenRewardRow* row = m->getCurAwardCfg(tab);
  SetRich(GetWidget("rich_be_god_des3"), row ? row->awardName : "", kGodNameColor);
  SetRich(GetWidget("rich_down_desc_begod3"), row ? row->awardDesc : "", kGodDescColor, kGodDescSize);
}

void BeGodClothView::ShowPreview(int tab) {
  const BeGodClothData* m = GodModel();
  // Id 0 means nothing to preview: each case hides its node and leaves its animation unchanged.
  // The mount is not handled here, as FlushMountView draws it.
  const int id = m ? m->getCurFashionId(tab) : 0;
  switch (tab) {
    case TabIndex::begod_foot_print:
      if (auto* s = foot_print_.as<AnimateSprite>()) {
        if (id > 0) {
          const AnimRes r = ResPath::GetEffectUiAnimPath(id);
          DeclareStandInSize(r.path, kGodEffectSize);
          s->SetAnimation(r.path, r.name, AnimateSprite::kEndlessLoops, kFootPrintFrame);
        }
        s->setVisible(id > 0);
      }
      break;
    case TabIndex::begod_wing:
      if (wing_model_) {
        wing_model_->SetVisible(id > 0);
        if (id > 0) wing_model_->Show(id);
      }
      break;
    case TabIndex::begod_fashion:
      if (role_display_) {
        role_display_->SetVisible(id > 0);
        if (id > 0) {
          role_display_->SetRoleModel(id);
          role_display_->Show("stand", GameMath::DirDown);
        }
      }
      break;
    case TabIndex::begod_weapon:
      if (weapon_model_) {
        weapon_model_->SetVisible(id > 0);
        if (id > 0) weapon_model_->Show(id);
      }
      break;
    default: break;
  }
}

void BeGodClothView::FlushTaskView() {
  const BeGodClothData* m = GodModel();
  if (!m || !GetWidget("layout_be_god")) return;
  const int k = cur_index;
  // The marks and buttons are shared by the four task tabs, and the loop below changes them only
  // for finished tasks, so they are first put back to unfinished.
  for (const char* mark : {"img_bggod_finished1", "img_bggod_finished2", "img_bggod_finished3"})
    if (Node* n = GetWidget(mark)) n->setVisible(false);
  for (const char* go : {"btn_begod_goto1", "btn_begod_goto2"})
    if (Node* n = GetWidget(go)) n->setVisible(true);
  const std::vector<int32_t> tasks = m->getCurTaskIndex(k);
  int done = 0;
  // A task's place in the list picks its slot. With two tasks and only the second finished, mark 2
  // replaces go-to button 2, done ends at 1 and the claim stays disabled.
  for (size_t i = 0; i < tasks.size() && i < 2; ++i) {
    if (m->TaskFlag(tasks[i]) != 1) continue;
    const std::string slot = std::to_string(i + 1);
    if (Node* n = GetWidget("img_bggod_finished" + slot)) n->setVisible(true);
    if (Node* n = GetWidget("btn_begod_goto" + slot)) n->setVisible(false);
    ++done;
  }
  // A tab with fewer than two tasks cannot reach 2, so its claim is not enabled.
  DrawClaim(k, done == 2);
  DrawReward(k);
  const std::vector<FengShenTaskRow> rows = m->getCurTaskCfg(k);
  for (int j = 1; j <= 2; ++j) {
    // A slot without a row gets null, and both its texts are blanked.
    const FengShenTaskRow* row = static_cast<size_t>(j) <= rows.size() ? &rows[static_cast<size_t>(j - 1)] : nullptr;
    SetRich(GetWidget("rich_be_god_des" + std::to_string(j)), row ? row->taskName : "", kGodNameColor);
    SetRich(GetWidget("rich_down_desc_begod" + std::to_string(j)), row ? row->taskDesc : "", kGodDescColor, kGodDescSize);
  }
  ShowPreview(k);
  // Row k - 1 holds the pictures for slots 1 and 2 of tab k. The null entry marks tab 1's first
  // picture, which comes from GetFMainui instead of the event's own images.
  static const char* const pictures[4][2] = {
      {nullptr, "begod_mabi"}, {"begod_monthcard", "begod_gongsu"}, {"begod_season_card", "begod_honona"},
      {"begod_cannotsee", "begod_mar_hurt"}};
  if (k >= 1 && k <= 4) {
    const char* first = pictures[k - 1][0];
    ShowImage(GetWidget("img_bgdog_1"), first ? ResPath::GetBeGodCloth(first) : ResPath::GetFMainui("icon_44"));
    ShowImage(GetWidget("img_bgdog_2"), ResPath::GetBeGodCloth(pictures[k - 1][1]));
  }
}

void BeGodClothView::FlushMountView() {
  const BeGodClothData* m = GodModel();
  if (!m) return;
  const int k = TabIndex::begod_mount;
  if (mount_list_) {
    std::vector<ViewValue> rows;
    // The type wrapped here must stay the one BeGodMountCellRender::OnFlush asks for, or the rows
    // would stay blank.
    for (const FengShenTaskRow& row : m->getCurTaskCfg(k)) rows.push_back(ViewValue::Object(row));
    mount_list_->SetDataList(std::move(rows));
  }
  DrawReward(k);
  // The mount needs three finished tasks, where the other tabs need two.
  DrawClaim(k, m->FinishedTasks(k) == 3);
  if (mount_model_) {
    const int id = m->getCurFashionId(k);
    mount_model_->SetDirection(GameMath::DirRight);
    mount_model_->SetScale(1);
    mount_model_->SetVisible(id > 0);
    if (id > 0) mount_model_->Show(id);
  }
}

void BeGodClothView::UpdateLeftTime() {
  const BeGodClothData* m = GodModel();
  // Computed from the end time on each call, not counted down, so a late or skipped tick causes no
  // drift.
  double left = m ? m->GetActEndTime() - Status::NowTime : 0;
  if (!m || m->getActLeftTime() <= 0 || left < 0) left = 0;
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_be_god_down_time"));
  // Rounded down, so 90.7 seconds shows as 90 and the last part of a second already counts as
  // ended.
  const int64_t whole = static_cast<int64_t>(std::floor(left));
  if (whole <= 0) {
    if (rich) RichTextUtil::ParseRichText(rich, "", kGodTextSize, kGodNameColor);
    // The icon follows the open rule: one re-lay when the count first reaches 0 is enough.
    if (!left_time_ended_ && ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    left_time_ended_ = true;
    return;
  }
  // If the end time moves later after the count ran out, the next end asks the HUD again.
  left_time_ended_ = false;
  if (rich) RichTextUtil::ParseRichText(rich, TimeUtil::FormatSecond2Str(whole), kGodTextSize, kGodNameColor);
}
