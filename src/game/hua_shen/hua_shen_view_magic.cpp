// The element avatar window's magic skin tab: the role's wardrobe skins of one kind per
// sub-tab, whether the avatar may wear each, and the wear or take-off request.
#include "config/text/text_tables.h"
#include "core/core_consts.h"
#include "game/bag/item_data.h"
#include "game/cloth/cloth_ctrl.h"
#include "game/cloth/role_cloth_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/hua_shen/hua_shen_ctrl.h"
#include "game/hua_shen/hua_shen_view.h"
#include "game/hua_shen/magic_huan_shen_item.h"
#include "game/scene/main_role.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kMagicTipsFontSize = 18;
constexpr int kMagicGridZ = 50, kMagicRoleZ = 20;
constexpr double kFootprintFrame = 0.2;
// Clothes without a show id for the role's sex show this body.
constexpr int kDefaultClothesModel = 2;
constexpr int kSkinKinds = 3;

// Adapts a ResPath function of five arguments to the three that ModelAnimate passes: the last two
// are fixed at 0 and false, and the AnimRes is split into its path and name.
ModelAnimate::PathFunc MagicSheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// Without RoleData each attribute reads 0, so the display code goes on with sex 0, weapon 0 and
// wing 0.
int64_t MagicAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// A null node or one that is not a RichText fails the cast and is skipped, so callers can pass the
// result of a widget lookup unchecked.
void SetMagicRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    const C3b c = COLOR3B.COLOR_FFF7D8;
    RichTextUtil::ParseRichText(rich, text, kMagicTipsFontSize, Color3B{c.r, c.g, c.b});
    XUI::RichTextSetCenter(rich);
  }
}

// The result is a reference, so the fallback has to outlive the call; the static empty list serves
// when there is no RoleClothData.
const std::vector<WardrobeEntry>& SkinList(int type) {
  static const std::vector<WardrobeEntry> kNone;
  return RoleClothData::Instance ? RoleClothData::Instance->GetArmsAndClothesList(type) : kNone;
}

}  // namespace

void HuaShenView::InitMagicTab() {
  Node* page = GetWidget("layout_hua_shen_magic");
  // The grid marks the tab as built. ReleaseMagicTab resets it, and until then further calls
  // change nothing and send no second request.
  if (!page || magic_.grid) return;
  MagicTab& t = magic_;
  // The worn skin ids are asked for each time the tab's layout loads.
  HuaShenCtrl::SendHuaShenShowId();
  t.select_cell.reset();
  t.select_entry.reset();
  t.bWear = false;
  t.cur_type = WordrobeType::Arms;
  // The role and, at the same place, the footprint sprite; one of them shows.
  const Rect role_at = PlaceholderRect("ph_magic_role", Rect(200, 140, 0, 0));
  t.role = std::make_unique<RoleDisplay>(page, MagicSheet(&ResPath::GetRoleAnimPath), MagicSheet(&ResPath::GetWuqiAnimPath),
                                         MagicSheet(&ResPath::GetChibangAnimPath));
  t.role->SetPosition(role_at.origin.x, role_at.origin.y);
  if (Node* v = t.role->GetView()) v->setLocalZOrder(kMagicRoleZ);
  auto foot = AnimateSprite::create();
  foot->setPosition(role_at.origin.x, role_at.origin.y);
  foot->setScale(kFootprintScale);
  // Hidden until OnSelectSkinCell meets a footprint skin, so it does not stand over the role
  // before a pick.
  foot->setVisible(false);
  // The page owns the sprite after addChild; the tab keeps only a NodeRef to it.
  t.footprint = NodeRef(page->addChild(std::move(foot), kMagicRoleZ));
  // The skin grid: 4 x 5 a page.
  const Rect grid_at = PlaceholderRect("ph_magic_grid", Rect(480, 90, 320, 400));
  BaseGrid::CellsParam p;
  p.cell_count = kSkinCells;
  p.col = kSkinCols;
  p.row = kSkinRows;
  p.w = grid_at.size.width / kSkinCols;
  p.h = grid_at.size.height / kSkinRows;
  p.is_show_tips = false;
  p.start_index = 1;
  p.itemRender = [] { return std::make_unique<MagicHuanShenItem>(); };
  t.grid = std::make_unique<BaseGrid>();
  t.grid->CreateCells(p);
  t.grid->AddTo(page, grid_at.origin.x, grid_at.origin.y, kMagicGridZ);
  t.grid->SetSelectCallBack([this](BaseRender*, int index) { OnSelectSkinCell(index); });
  XUI::AddClickEventListener(MagicWidget("btn_magic_prev"), [this] {
    if (magic_.grid) magic_.grid->ChangeToPage(std::max(1, magic_.grid->GetCurPageIndex() - 1));
  });
  XUI::AddClickEventListener(MagicWidget("btn_magic_next"), [this] {
    if (magic_.grid) magic_.grid->ChangeToPage(std::min(magic_.grid->GetPageCount(), magic_.grid->GetCurPageIndex() + 1));
  });
  // The buttons (the tips button has no action) and the need text.
  XUI::AddClickEventListener(MagicWidget("btn_magic_wear"), [this] { OnClickWearMagic(); }, true);
  // The need text starts blank and is filled by OnSelectSkinCell when the picked skin may not be
  // worn.
  SetMagicRich(MagicWidget("rich_magic_tips"), "");
  // The sub-tab bar of the three skin kinds, then the first kind.
  const Rect bar_at = PlaceholderRect("ph_magic_tabbar", Rect(480, 500, 0, 0));
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // The picture names count from 1, as the sub-tab types do: n = 2 gives "wordrobe_tab_2_normal"
  // and "wordrobe_tab_2_select".
  for (int n = 1; n <= kSkinKinds; ++n) {
    const std::string base = "wordrobe_tab_" + std::to_string(n);
    images.emplace_back(ResPath::GetFTabbar(base + "_normal"), ResPath::GetFTabbar(base + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_002"));
  }
  t.sub_tabs = std::make_unique<Tabbar>();
  t.sub_tabs->SetStandInToggleSize(Size(kSubTabW, kSubTabH));
  t.sub_tabs->CreateWithPathList(
      page, bar_at.origin.x, bar_at.origin.y, [this](int type) { OnSelectSubTab(type); }, backgrounds, false, images,
      Language::Instance ? Language::Instance->List("HuaShen", "MagicTabGroup") : std::vector<std::string>{});
  t.sub_tabs->SetSpaceInterval(kSubTabSpace);
  // The sub-tab the wardrobe was last on is where the tab starts; later redraws keep the
  // player's own pick.
  int start = WordrobeType::Arms;
  // Only 1 to 3 is accepted: an index of 2 opens the second kind, while 0 or 4 falls back to Arms.
  if (ClothCtrl::Instance && ClothCtrl::Instance->selectTabIndex > 0 && ClothCtrl::Instance->selectTabIndex <= kSkinKinds)
    start = ClothCtrl::Instance->selectTabIndex;
  t.sub_tabs->ChangeToIndex(start);
  // Called directly so that the grid is filled whether or not ChangeToIndex runs the bar's
  // callback. Should both run, the second call finds the type unchanged and only refills the list.
  OnSelectSubTab(start);
}

void HuaShenView::OnSelectSubTab(int type) {
  MagicTab& t = magic_;
  if (!t.grid) return;
  // A picked cell index means another skin in another kind's list, and the stored entry is what
  // the wear button sends, so both are dropped on a change of kind. Choosing the same kind again
  // does not clear them.
  if (type != t.cur_type) {
    t.select_cell.reset();
    t.select_entry.reset();
    t.bWear = false;
  }
  t.cur_type = type;
  std::vector<ViewValue> cells;
  for (const WardrobeEntry& e : SkinList(type)) cells.push_back(ViewValue::Object(e));
  t.grid->SetDataList(cells);
  // Selection follows SetDataList because the select callback, OnSelectSkinCell, reads the cell's
  // data and gives up when it has none.
  t.grid->SelectCellByIndex(0);
  t.grid->ChangeToPage(1);
}

// The redraw keeps the sub-tab the player is on (so the answer to a wear does not send the
// player back to the first kind) and redraws its cells and the picked skin.
void HuaShenView::FlushMagicTab() {
  MagicTab& t = magic_;
  if (!t.grid) return;
  for (int k = 0; k < t.grid->GetCellCount(); ++k)
    if (BaseRender* cell = t.grid->GetCell(k)) cell->Flush();
  // Running the pick again works out its level, button and worn state from the current data. After
  // a wear is answered, this is what turns the button from wear to take-off.
  if (t.select_cell) OnSelectSkinCell(*t.select_cell);
}

void HuaShenView::OnSelectSkinCell(int cell_index) {
  MagicTab& t = magic_;
  BaseRender* cell = t.grid ? t.grid->GetCell(cell_index) : nullptr;
  const WardrobeEntry* entry = cell ? cell->GetData().AsObject<WardrobeEntry>() : nullptr;
  // An empty cell changes nothing: the earlier pick, its texts and its display remain.
  if (!entry) return;
  t.select_cell = cell_index;
  // Worked on as a copy, because the index is overwritten below and the grid's own entry should
  // not change.
  WardrobeEntry picked = *entry;
  // 1. Owned: its skin config, index and level; not owned: the entry itself at level 0.
  const RoleClothData* cloth = RoleClothData::Instance;
  // The entry only names a kind and group; the role's own record for that pair supplies the item
  // whose config gives the level. Without a record or a config row the level is 0.
  const WardrobeRecord* owned = cloth ? cloth->GetFashionDataByType(picked.nType, picked.group) : nullptr;
  const RoleClothRow* cfg = owned && cloth ? cloth->GetFahionItemCfgById(owned->itemId) : nullptr;
  // The index belongs to the owned record, so a skin the role lacks has none, and OnClickWearMagic
  // then sends 0.
  picked.index = owned ? std::optional<int>(owned->index) : std::nullopt;
  const int level = cfg ? cfg->nLevel : 0;
  const std::vector<int>& show_id = cfg ? cfg->showId : picked.showId;
  const int group = cfg ? cfg->group : picked.group;
  // 2. The title.
  std::string title = cfg && !cfg->title.empty() ? cfg->title : picked.title.value_or("");
  // The last resort for the title: the config's title comes first, then the entry's, then the name
  // of the entry's item. It may still be empty if the item has no config.
  if (title.empty())
    if (const ItemConfigRecord* item = ItemData::Config(picked.item)) title = item->name;
  // 3. May the avatar wear it?
  const auto [active, need] = HuaShenData::IsActivationMagic(picked.nType, level);
  Node* wear = MagicWidget("btn_magic_wear");
  if (!active) {
    SetMagicRich(MagicWidget("rich_magic_tips"),
                 need && Language::Instance ? Language::Instance->Format("HuaShen", "HuaShenRoleMagicTips", title, *need) : "");
    if (wear) wear->setVisible(false);
    // Cleared along with hiding the button, so no take-off state is left over from the previously
    // picked skin.
    t.bWear = false;
  } else {
    SetMagicRich(MagicWidget("rich_magic_tips"), "");
    if (wear) wear->setVisible(true);
    t.bWear = HuaShenData::Instance && HuaShenData::Instance->IsWeartMagic(show_id);
    // The picture must agree with the request: bWear true shows "take_off" and makes
    // OnClickWearMagic send 2, false shows "wear" and sends 1.
    if (auto* b = dynamic_cast<Button*>(wear)) b->loadTextures(ResPath::GetFButtonImg(t.bWear ? "take_off" : "wear"));
  }
  // 4. The name.
  if (auto* name = dynamic_cast<Label*>(MagicWidget("lbl_magic_name"))) name->setString(title);
  // Stored only now that the index is settled, since the wear button sends this copy. Inactive
  // skins are stored too; their button is hidden.
  t.select_entry = picked;
  // 5. The display.
  const int sex = static_cast<int>(MagicAttr(OBJ_ATTR::ACTOR_SEX));
  const int body = MainRole::BodyResId(static_cast<int>(MagicAttr(OBJ_ATTR::ACTOR_PROF)), sex);
  int weapon = static_cast<int>(MagicAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE));
  const int wing = static_cast<int>(MagicAttr(OBJ_ATTR::ACTOR_WING_APPEARANCE));
  auto* foot = t.footprint.as<AnimateSprite>();
  const bool is_foot = group == WordrobeType::Footprint;
  if (t.role) {
    if (group == WordrobeType::Arms) {
      // An arms skin replaces just the weapon; the role's body and wing stay. With no show id the
      // weapon the role already carries is drawn.
      if (!picked.showId.empty()) weapon = picked.showId.front();
      t.role->SetRoleVo(body, weapon, wing);
    } else if (group == WordrobeType::Clothes) {
      // Clothes list one show id per sex. With showId {11, 12}, sex 1 draws 12; with {11} alone,
      // sex 1 is out of range and draws kDefaultClothesModel, as an id of 0 does. A negative sex
      // is read as 0 before the conversion to an unsigned index.
      const size_t at = sex >= 0 ? static_cast<size_t>(sex) : 0;
      t.role->SetRoleVo(at < picked.showId.size() && picked.showId[at] ? picked.showId[at] : kDefaultClothesModel, weapon, wing);
    } else {
      t.role->SetRoleVo(body, weapon, wing);
    }
    t.role->Show("stand", 4);
    // The role and the footprint sprite share one place, so this line and the sprite's setVisible
    // must stay opposites.
    t.role->SetVisible(!is_foot);
  }
  if (foot) {
    if (is_foot && !show_id.empty()) {
      const AnimRes res = ResPath::GetEffectUiAnimPath(show_id.front());
      foot->SetAnimation(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, kFootprintFrame);
    }
    foot->setVisible(is_foot);
  }
}

void HuaShenView::OnClickWearMagic() {
  const MagicTab& t = magic_;
  // Nothing is sent until a filled cell has been picked.
  if (!t.select_entry) return;
  HuaShenCtrl::SendHuaShenWearReq(t.bWear ? 2 : 1, t.select_entry->index.value_or(0));
}

void HuaShenView::ReleaseMagicTab() {
  MagicTab& t = magic_;
  t.sub_tabs.reset();
  t.grid.reset();
  t.role.reset();
  t.footprint = NodeRef();
  t.select_cell.reset();
  t.select_entry.reset();
  t.bWear = false;
  t.cur_type = WordrobeType::Arms;
  // The next InitMagicTab reads this index, so the tab starts at the first kind again unless the
  // wardrobe has set another by then.
  if (ClothCtrl::Instance) ClothCtrl::Instance->selectTabIndex = 1;
}
