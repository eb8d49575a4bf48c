// The myth window's tower tab: the next floor to fight with its rewards, a strip of four tower
// floors around it, the rules text, the season strip (only the active season usable) and the
// start button that asks the server for the next floor. Every flush redraws from the model.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/myth/myth_ctrl.h"
#include "game/myth/myth_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

// BattleWidget puts this path and a dot before a widget's name; by itself it is the node that the
// reward list, the towers, the big digits and the strip are added to.
constexpr const char* kBattleRoot = "layout_myth_battle";
constexpr float kTowerRewardGap = 10;
constexpr float kTowerExplainSize = 16;
constexpr float kTowerStripSpace = 7;
constexpr float kFloorDigitSpace = -3;
constexpr float kNextFloorScale = 1.2f;
constexpr float kTowerFloorScale = 0.8f;

// Null until the controller exists and holds its model. The flushes below then return without
// touching what is on screen.
MythData* TowerModel() { return MythCtrl::Instance ? MythCtrl::Instance->data.get() : nullptr; }

Rect TowerPh(const XuiPhList& phs, const std::string& name) {
  auto it = phs.find(name);
  return it == phs.end() ? Rect(0, 0, 0, 0) : it->second;
}

// The scale is set while the bar still has its view; callers then move that view under a parent
// with TakeView. The bar goes on changing the digits afterwards, so it has to be kept as long as
// they are shown.
std::unique_ptr<NumberBar> FloorDigits(float scale) {
  auto bar = std::make_unique<NumberBar>();
  bar->SetRootPath(ResPath::GetFUINumberRoot() + "xy_point_");
  bar->SetGravity(1);
  bar->SetSpace(kFloorDigitSpace);
  if (Node* v = bar->GetView()) v->setScale(scale);
  return bar;
}

// The awards of the last floor row whose index is the floor; none when no row is.
const AwardList* FloorAwards(const MythData& m, int floor) {
  // The result points into the model's table and is not a copy. FlushMythBattleView reads it at
  // once and keeps nothing of it.
  const std::vector<ShenHuaFloorRow>* rows = m.GetFloorCfg();
  if (!rows) return nullptr;
  const AwardList* found = nullptr;
  for (const ShenHuaFloorRow& r : *rows)
    if (r.index == floor) found = &r.awards;
  return found;
}

// A floor award as the reward cells read it.
struct MythTowerAward {
  int id = 0;
  int count = 0;
  int bind = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------- render

MythTowerRender::MythTowerRender() { SetSelectEffectImage(ResPath::GetYueLing("tower_choose")); }
MythTowerRender::~MythTowerRender() = default;

// The digits hang inside the tower's own view, centred on the placeholder's width, so they move
// and hide together with the tower.
void MythTowerRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  curr_floor_ = FloorDigits(kTowerFloorScale);
  const Rect r = TowerPh(ph_list, "ph_floor_num");
  if (Node* n = v->addChild(curr_floor_->TakeView(), 5)) n->setPosition(r.origin.x + r.size.width / 2, r.origin.y);
}

void MythTowerRender::CreateSelectEffect() {
  BaseRender::CreateSelectEffect();
  if (!select_effect()) ErrorLog("BaseRender:CreateSelectEffect fail");
}

// Takes everything from the item's floor number, the top floor and the last floor won. With a top
// of 10 and 5 won, floor 6 is the chosen one, in colour with its box, while 7, 8 and 9 are grey
// and locked.
void MythTowerRender::OnFlush() {
  const MythTowerItem* item = data_.AsObject<MythTowerItem>();
  MythData* m = TowerModel();
  if (!item || !m) return;
  const int top = m->GetMaxTowerFloor();
  const int current = m->GetCurrTowerFloor();
  const int floor = item->n_floor;
  // Undoes the hiding of an earlier flush, because a tower keeps its render when it is given
  // another floor.
  SetVisible(true);
  // The floor right after the top still gets a tower, which carries the img_jqqd marker. From the
  // second floor past the top on, nothing is shown.
  if (floor > top + 1) {
    style_ = TowerCommon;
    SetVisible(false);
  } else {
    style_ = floor == current + 1 ? TowerChoose : TowerCommon;
  }
  const bool chosen = style_ == TowerChoose;
  if (auto* img = dynamic_cast<ImageView*>(node_t_list["img_tower"].get())) {
    // The size is read before the texture changes and put back after it, so both tower pictures
    // fill the size the layout gave.
    const Size size = img->getContentSize();
    img->loadTexture(ResPath::GetMyth(style_ == TowerCommon ? "tower2" : "tower1"));
    img->setContentSize(size);
    img->setGray(!chosen);
  }
  if (curr_floor_) curr_floor_->SetNumber(floor);
  if (Node* box = node_t_list["img_small_box"].get()) box->setVisible(chosen);
  if (Node* lock = node_t_list["img_lock"].get()) lock->setVisible(!chosen);
  const bool labelled = floor <= top || !node_t_list.count("img_jqqd");
  for (const char* name : {"img_now_floor_1", "img_now_floor_2", "img_now_floor_3"})
    if (Node* n = node_t_list[name].get()) {
      n->setGray(!chosen);
      n->setVisible(labelled);
    }
  // The view was handed to the tower in CreateChild, but the bar can still reach it, so the digits
  // are greyed and hidden along with the captions above.
  if (Node* digits = curr_floor_ ? curr_floor_->GetView() : nullptr) {
    digits->setGray(!chosen);
    digits->setVisible(labelled);
  }
  // With a top of 10, floor 11 shows this marker and floor 10 does not.
  if (Node* marker = node_t_list["img_jqqd"].get()) marker->setVisible(floor > top);
}

// ---------------------------------------------------------------------------------- build

Node* MythView::BattleWidget(const std::string& name) const { return GetWidget(std::string(kBattleRoot) + "." + name); }

// Binding the button and building the strip happen once per load. InitRewardList runs on each call
// and makes the towers anew, so a flush has to follow before they show floors.
void MythView::InitMythBattleView() {
  Node* root = GetWidget(kBattleRoot);
  if (!root) return;
  if (!start_bound_) {
    start_bound_ = true;
    XUI::AddClickEventListener(BattleWidget("btn_start"), [this] { OnClickEnterTower(); }, true);
  }
  InitRewardList();
  if (auto* explain = dynamic_cast<RichText*>(BattleWidget("rich_explain"))) {
    const C3b c = COLOR3B.COLOR_FFE9B9;
    RichTextUtil::ParseRichText(explain, Language::Instance ? Language::Instance->Text("Myth", "TowerDetail") : "", kTowerExplainSize,
                                Color3B{c.r, c.g, c.b});
  }
  if (!tower_battle_tabbar_hori) {
    std::vector<std::string> backgrounds, names;
    std::vector<std::pair<std::string, std::string>> images;
    const std::vector<std::string> seasons =
        Language::Instance ? Language::Instance->List("Myth", "EquipJueXingTypeGroup") : std::vector<std::string>{};
    for (int i = 1; i <= kBattleSeasonTabs; ++i) {
      const std::string n = "myth_shop_tab" + std::to_string(i);
      images.emplace_back(ResPath::GetMyth(n + "_normal"), ResPath::GetMyth(n + "_select"));
      backgrounds.push_back(ResPath::GetStrengthPath("insideTab_zb_qh1_normal"));
      // The number of tabs is fixed while the names come from the texts. A missing name becomes an
      // empty one, which keeps the names as long as the image and background lists.
      names.push_back(static_cast<size_t>(i) <= seasons.size() ? seasons[static_cast<size_t>(i) - 1] : "");
    }
    const Rect ph = TowerPh(ph_list, "ph_battle_tabbar");
    tower_battle_tabbar_hori = std::make_unique<Tabbar>();
    // The active season's tab is usable (stages past the third count round again: the stage
    // rule of the model); a click on another one is refused and the highlight stays.
    const int usable = MythData::GetActSeason();
    // The usable season is captured by value when the strip is built. It stays the same until
    // ReleaseMythBattleView drops the strip and a later init reads the season again.
    tower_battle_tabbar_hori->CreateWithPathList(root, ph.origin.x, ph.origin.y, [this, usable](int tab) {
      if (tab == usable) {
        OnHoriTabBattle();
        return;
      }
      NotCanClickDay();
      if (tower_battle_tabbar_hori) tower_battle_tabbar_hori->ChangeToIndex(usable);
    }, backgrounds, false, images, names);
    tower_battle_tabbar_hori->SetSpaceInterval(kTowerStripSpace);
    tower_battle_tabbar_hori->ChangeToIndex(1);
    tower_battle_tabbar_hori->SelectIndex(usable);
  }
}

void MythView::InitRewardList() {
  Node* root = GetWidget(kBattleRoot);
  if (!root) return;
  if (!reward_list) {
    LayoutRecord cell;
    cell.kind = "layout";
    cell.w = BaseCell::kSize;
    cell.h = BaseCell::kSize;
    const Rect r = TowerPh(ph_list, "ph_reward_list");
    reward_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                   [] { return std::make_unique<BaseCell>(); }, &cell);
    reward_list->SetItemsInterval(kTowerRewardGap);
    reward_list->SetCentred(true);
    reward_list->AddTo(root, 1);
    // FlushMythBattleView hands the cells MythTowerAward objects, so the type is registered with
    // the list, before any data arrives.
    BaseCell::RegisterItemType<MythTowerAward>();
  }
  // The towers are made anew on each first load; tower 1 stands in front.
  tower_list.clear();
  // The shared pointer is held through the loop below because tower points into the table it keeps
  // alive.
  const std::shared_ptr<const LayoutTable> table = UiLayoutTables::Get(kLayout);
  const LayoutRecord* tower = table ? table->Get(kTowerRow) : nullptr;
  for (int i = 1; i <= kTowerCount; ++i) {
    auto render = std::make_unique<MythTowerRender>();
    const Rect r = TowerPh(ph_list, "ph_tower" + std::to_string(i));
    if (tower) {
      // Each tower changes its own copy, as the table's record is shared and const. The place is
      // zeroed because SetPosition below gives it, and a placeholder with a width replaces the
      // record's size.
      LayoutRecord rec = *tower;
      rec.kind = "layout";
      rec.x = rec.y = 0;
      if (r.size.width > 0) {
        rec.w = r.size.width;
        rec.h = r.size.height;
      }
      render->SetUiConfig(rec);
    }
    render->SetIndex(i);
    render->SetPosition(r.origin.x, r.origin.y);
    // The drawing order falls as the number rises: with four towers, tower 1 gets 4 and tower 4
    // gets 1.
    render->AddTo(root, kTowerCount + 1 - i);
    tower_list.push_back(std::move(render));
  }
  if (!num_curr_floor) {
    num_curr_floor = FloorDigits(kNextFloorScale);
    const Rect r = TowerPh(ph_list, "ph_num_curr_floor");
    if (Node* v = root->addChild(num_curr_floor->TakeView(), 5)) v->setPosition(r.origin.x + r.size.width / 2, r.origin.y);
  }
}

// ---------------------------------------------------------------------------------- flush

void MythView::FlushMythBattleView() {
  MythData* m = TowerModel();
  // Without the reward list the tab has not been built, and there is nothing to fill yet.
  if (!m || !reward_list) return;
  const int top = m->GetMaxTowerFloor();
  const int current = m->GetCurrTowerFloor();
  // With a top of 10, 5 floors won give 6 as the next floor. With all 10 won it stays at 10, so
  // the last floor's rewards remain on show.
  const int next = current < top ? current + 1 : current;
  std::vector<ViewValue> cells;
  if (const AwardList* awards = FloorAwards(*m, next))
    for (const AwardEntry& a : *awards) {
      // An award with id 0 but a type is not a plain item: its type is turned into the id of the
      // virtual item that stands for it, or 0 if there is none. Any other award keeps its own id.
      const int id = a.id == 0 && a.type > 0 ? ItemData::GetVirtualItemId(a.type).value_or(0) : a.id;
      cells.push_back(ViewValue::Object(MythTowerAward{id, a.count, a.bind.value_or(0)}));
    }
  reward_list->SetDataList(std::move(cells));
  if (num_curr_floor) num_curr_floor->SetNumber(next);
  // The strip starts at the next floor until the top comes near. With a top of 10, 5 floors won
  // give 6 to 9, while 9 won give min(10, 8) = 8 and so 8 to 11. The floor to fight is then the
  // third tower and no longer the first.
  const int first = std::min(current + 1, top - 2);
  for (int i = 1; i <= kTowerCount; ++i)
    if (MythTowerRender* t = GetTower(i)) t->SetData(ViewValue::Object(MythTowerItem{first + i - 1, 0}));
}

// The request carries no floor number, so the figure shown beside the button has no influence on
// it.
void MythView::OnClickEnterTower() { MythCtrl::SetYueLingGoTo(); }

// ---------------------------------------------------------------------------------- release

void MythView::ReleaseMythBattleView() {
  // FlushMythBattleView takes the missing reward list as its sign to do nothing, so a flush
  // arriving after release is ignored until the tab is built again.
  reward_list.reset();
  tower_list.clear();
  num_curr_floor.reset();
  tower_battle_tabbar_hori.reset();
  start_bound_ = false;
}
