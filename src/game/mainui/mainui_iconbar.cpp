// MainUiIconbar: building the areas, the icons of the rows, the fixed icons and the boss cell,
// and the lookups features reach the icons with.
#include "game/mainui/mainui_iconbar.h"

#include <algorithm>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/tables/client_tables.h"
#include "config/tables/funopen_table.h"
#include "config/tables/mainui_icon_table.h"
#include "config/tables/table_paths.h"
#include "core/core_consts.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/func_open_preview/func_open_preview_data.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "platform/scene/stand_in.h"
#include "runtime/event_types.h"
#include "runtime/ui/xui.h"

namespace {

// The open-server gift's icon adjustment; the open-server gift feature fills it in.
void RefreshCrossSeverGiftIcon(MainUiIcon& /*icon*/) {}

// The functions a row's create_func may name; nothing else can run from a row.
struct CreateFunc {
  // Compared with the row's create_func as a whole string, case included.
  const char* name;
  void (*fn)(MainUiIcon&);
};
constexpr ::Size kFoldButtonSize{60, 44};
constexpr ::Size kFoldArrowSize{30, 16};
constexpr ::Size kBossCellSize{80, 80};

constexpr CreateFunc kCreateFuncs[] = {
    {"RefreshCrossSeverGiftIcon", &RefreshCrossSeverGiftIcon},
};

// A res of "43" gives the picture named "icon_43".
std::string HudIcon(const std::string& res) { return ResPath::GetMainui("icon_" + res); }

}  // namespace

MainUiIconbar::MainUiIconbar(MainuiView* view) : view_(view) {
  // The handle MainuiData already has is preferred, and the table is fetched directly when there
  // is none. cfg_ is a plain pointer into cfg_hold_, which must live as long as the icons do,
  // because they keep the addresses of its rows.
  if (MainuiData::Instance) cfg_hold_ = MainuiData::Instance->IconConfigHandle();
  if (!cfg_hold_) cfg_hold_ = GetMainuiIconConfig();
  cfg_ = cfg_hold_.get();
  if (!cfg_) ErrorLog("[MainUiIconbar] no icon rows; the bar stays empty");
  if (ConfigManager::Instance)
    fun_open_ = ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>();
  target_head_event_ = ScopedEvent(
      GlobalEventSystem::Bind(OtherEventType::TARGET_HEAD_CHANGE, [this](bool is_show) { OnPassiveChangeState(is_show); }));
}

MainUiIconbar::~MainUiIconbar() {
  // The hook captures this bar, so it is cleared before anything it could reach is taken down. The
  // event binding and the preview listener follow for the same reason.
  LegendRoadCtrl::hud.setChangeProfIconVisible = nullptr;
  target_head_event_.Reset();
  preview_listener_.reset();
  if (summon_alert_) summon_alert_->DeleteMe();
  summon_alert_.reset();
  // The icons' countdowns go with them; their nodes go with the areas below.
  icons_.clear();
  daily_icon_.reset();
  liveness_icon_.reset();
  // The group layouts hang under group_root_, so they are detached before the loop below removes
  // that parent.
  for (ChildGroup& g : child_groups_)
    if (g.layout) g.layout->removeFromParent();
  for (auto& [n, g] : btn_groups_)
    if (g.layout) g.layout->removeFromParent();
  // The order matters for layout_top2_, which was built as a child of layout_root_ and therefore
  // goes first.
  for (auto* l : {&group_root_, &layout_top2_, &layout_root_, &layout_top3_, &layout_top4_, &exp_fb_layout_, &func_layout_})
    if (*l) (*l)->removeFromParent();
  for (NodeRef* r : {&arrow_bg_, &arrow_, &boss_cell_, &legend_layout_, &prof_layout_, &free_panel_})
    if (Node* n = r->get()) n->removeFromParent();
}

// ---- building ----

void MainUiIconbar::Init(MainuiMultiLayout& root) {
  root_ = &root;
  // The areas come first because BuildRow places its icons in them and makes no icon for a row
  // without a container.
  BuildFrame(root);
  if (cfg_) {
    // Iterated by reference: the icons and the two special-row pointers keep the address of the
    // row itself, so the list must not be copied, resized or reordered afterwards.
    for (const FunIconCfg& row : cfg_->FunIconCfgList) {
      // Special rows get no icon in this loop. The two known ones are remembered for
      // BuildFixedIcons, which therefore runs after it; any other special row is passed over.
      if (!row.special) {
        BuildRow(row);
      } else if (row.view_name == "Activity") {
        activity_row_ = &row;
      } else if (row.view_name == "Liveness") {
        liveness_row_ = &row;
      }
    }
  }
  // Not fatal: the fixed icons are still built, just without the caption, data and reminder group
  // their row would supply.
  if (!activity_row_ || !liveness_row_) ErrorLog("[MainUiIconbar] the rows lack the Activity or Liveness special row");
  BuildFixedIcons(root);
  BuildBossCell(root);
  BuildLegendRoad(root);
  BuildProfAwaken(root);
  // The bar's own steps, also under a part that overrides them.
  SortIconPosType();
  MainUiIconbar::UpdateIconPos();
  BuildExpFbButtons();
  MainUiIconbar::SetIconEffects();
  RefreshAdaptNotchPos(true);
  // Handed out only after the building steps, so a call from outside finds the nodes in place. The
  // destructor takes it back.
  LegendRoadCtrl::hud.setChangeProfIconVisible = [this] { setChangeProfIconVisible(); };
  if (FuncOpenPreviewData::Instance)
    preview_listener_ = FuncOpenPreviewData::Instance->ListenerTaskChange([this](int id) { ChangOpenFuncState(id); });
}

void MainUiIconbar::BuildFrame(MainuiMultiLayout& root) {
  const ::Size screen = MainuiScreenSize();
  const float sw = screen.width, sh = screen.height;
  Layout* tex = root.TextureLayout();
  if (tex) {
    // The fold button: a tab hanging from the top edge with the arrow on it.
    DeclareStandInSize(ResPath::GetMainui("img_arrow_bg"), kFoldButtonSize);
    DeclareStandInSize(ResPath::GetMainui("btn_009"), kFoldArrowSize);
    auto bg = ImageView::create(ResPath::GetMainui("img_arrow_bg"));
    bg->setAnchorPoint({0.5f, 1});
    bg->setPosition(sw - 170, sh);
    bg->setTouchEnabled(true);
    bg->setPressedActionEnabled(true, 1.03f);
    bg->addClickEventListener([this](Widget*) { OnClickArrow(); });
    arrow_bg_ = tex->addChild(std::move(bg));
    auto arrow = ImageView::create(ResPath::GetMainui("btn_009"));
    arrow->setAnchorPoint({0.5f, 1});
    arrow->setPosition(sw - 170, sh - 30);
    // The sign of this scale also records the fold state, which IsArrowMirrored reads. The flip
    // turns about the anchor at the arrow's top, so an arrow 16 high hung at sh - 30 reaches up to
    // sh - 14 instead of down to sh - 46.
    arrow->setScaleY(-1);  // unfolded at start
    arrow_ = tex->addChild(std::move(arrow));
  }
  layout_root_ = MainuiMultiLayout::CreateMultiLayout(sw - 300, sh - 40, {1, 0.8f}, kBarSize, &root, kBarRootZ);
  // Anchored by its right edge at one panel width beyond the screen, the panel spans from sw to sw
  // + its width and so starts just out of view.
  func_layout_ = MainuiMultiLayout::CreateMultiLayout(sw + kFuncPanelSize.width, kFuncPanelY, {1, 0}, kFuncPanelSize,
                                                      &root, kFuncPanelZ);
  // A child of layout_root_, not of the root like the other areas: it is placed at the bar's
  // top-right corner in the bar's own space and moves and hides with it. layout_root_ must exist
  // by now.
  layout_top2_ = MainuiMultiLayout::CreateMultiLayout(kBarSize.width, kBarSize.height, {1, 1}, boss_size,
                                                      layout_root_.get(), 0);
  layout_top3_ = MainuiMultiLayout::CreateMultiLayout(sw - 65, sh - 115, {0.5f, 0.5f}, RightTopLayoutSize, &root, kAreaZ);
  layout_top4_ = MainuiMultiLayout::CreateMultiLayout(140, sh - 20, {0.5f, 0.5f}, RightTopLayoutSize, &root, kAreaZ);
  exp_fb_layout_ = MainuiMultiLayout::CreateMultiLayout(sw / 2 - 50, 250, {0.5f, 0.5f}, DownLayoutSize, &root, kAreaZ);
  exp_fb_layout_->setVisible(false);
  BuildFreePanel(root);

  // The child groups open above every other HUD widget; a touch anywhere outside them closes
  // them all.
  group_root_ = std::make_unique<MainuiMultiLayout>();
  group_root_->CreateByParent(root.EffectLayout(), COMMON_CONSTS::ZORDER_MAX);
  group_root_->setPosition(sw / 2, sh / 2);
  group_root_->setContentSize(screen);
  if (Layout* gtex = group_root_->TextureLayout()) {
    auto catcher = XUI::CreateLayout(0, 0, sw, sh);
    catcher->setAnchorPoint({0, 0});
    catcher->setTouchEnabled(true);
    catcher->addClickEventListener([this](Widget*) { CloseChildGroups(); });
    // At z-order -2 the catcher lies behind the groups, which are made at 0, so a touch reaches it
    // only where no group takes it.
    group_catch_ = gtex->addChild(std::move(catcher), -2);
  }
  // Hidden until a group opens, since the catcher spans the whole screen and would take the
  // touches meant for the HUD below.
  group_root_->setVisible(false);
}

// Finds the group or makes it on first mention, so rows may name a group in any order and still
// share one container. A new group starts hidden.
MainUiIconbar::ChildGroup& MainUiIconbar::ChildGroupOf(const std::string& name) {
  for (ChildGroup& g : child_groups_)
    if (g.name == name) return g;
  ChildGroup& g = child_groups_.emplace_back();
  g.name = name;
  g.layout = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, kBarSize, group_root_.get(), 0);
  if (Layout* tex = g.layout->TextureLayout()) {
    auto bg = XUI::CreateImageViewScale9(0, 0, kGroupBgSize.width, kGroupBgSize.height, ResPath::GetCommon("img9_121"));
    bg->setAnchorPoint({0, 0});
    // It takes the touches on the group itself, so they do not reach the closing layer.
    bg->setTouchEnabled(true);
    // Z-order -1 keeps the background behind the group's icons, which are created at 0.
    g.bg = tex->addChild(std::move(bg), -1, kGroupBgTag);
  }
  g.layout->setVisible(false);
  return g;
}

MainUiIconbar::BtnGroup& MainUiIconbar::BtnGroupOf(int n) {
  // try_emplace leaves an existing entry alone and sets made just for a new one, so the layout is
  // created once per group number.
  auto [it, made] = btn_groups_.try_emplace(n);
  BtnGroup& g = it->second;
  if (made && root_) {
    // Button groups stand one above the other over the bottom centre, each shown while it has
    // a shown icon.
    const ::Size screen = MainuiScreenSize();
    // Group 1 stands at y = 150, group 2 one GroupSize.height above it, and so on. The anchor is
    // at the bottom middle, so this is the group's lower edge.
    g.layout = MainuiMultiLayout::CreateMultiLayout(screen.width / 2, 150 + (n - 1) * GroupSize.height, {0.5f, 0},
                                                    GroupSize, root_, kAreaZ);
  }
  return g;
}

// Turns one row into an icon: the area text picks the container, the icon is built there and filed
// in that area's list, then its reminder groups and click are connected. It reads *cfg_, so it may
// run only with the rows loaded.
void MainUiIconbar::BuildRow(const FunIconCfg& row) {
  IconArea area = ReadIconArea(*cfg_, row.area);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // "btnGroupA" passes and "my_btnGroup" does not.
  if (area.kind == IconAreaKind::Unknown && row.area.rfind("btnGroup", 0) == 0) {
    // "btnGroup" and a last character that is no digit: group 1.
    area.kind = IconAreaKind::BtnGroup;
    area.group = 1;
  } else if (area.kind == IconAreaKind::Unknown && !row.area.empty()) {
    // A group no row opens still gets its container; its icons then never show.
    Log("[MainUiIconbar] the child group ", row.area, " has no icon that opens it");
    area.kind = IconAreaKind::PopupMember;
    area.owner = row.area;
  }
  MainuiMultiLayout* parent = nullptr;
  switch (area.kind) {
    case IconAreaKind::Top1: parent = func_layout_.get(); break;
    case IconAreaKind::Top2: parent = layout_top2_.get(); break;
    case IconAreaKind::Top3: parent = layout_top3_.get(); break;
    case IconAreaKind::Top4: parent = layout_top4_.get(); break;
    case IconAreaKind::BtnGroup: parent = BtnGroupOf(area.group).layout.get(); break;
    case IconAreaKind::PopupMember: parent = ChildGroupOf(area.owner).layout.get(); break;
    case IconAreaKind::Unknown: break;
  }
  // Reached by a row with an empty area, or one whose container was not made. Returning here
  // leaves no half-built icon in any list.
  if (!parent) {
    ErrorLog("[MainUiIconbar] row ", row.view_name, ": no area \"", row.area, "\"; no icon");
    return;
  }
  // An area with no size of its own reports 0 or less and gets the default of 90.
  const int32_t size = ::IconSize(area.kind) > 0 ? ::IconSize(area.kind) : static_cast<int32_t>(MainUiIcon::kDefaultSize);
  auto owned = std::make_unique<MainUiIcon>(static_cast<float>(size), static_cast<float>(size));
  // The lists, the reminder map and the click callback keep this plain pointer. It stays valid
  // while icons_ grows, because only the owning pointers move and not the icon itself.
  MainUiIcon* icon = owned.get();
  icons_.push_back(std::move(owned));
  icon->Create(*parent);
  // Comes after Create so that the row lands in the layer node's store. &row is a const
  // FunIconCfg*, the exact type GetRow asks for.
  icon->SetData(&row);
  icon->SetIconPath(HudIcon(row.res));
  icon->SetIconCaption(row.name);
  switch (area.kind) {
    case IconAreaKind::Top1:
      icon->SetBgFramePath(ResPath::GetMainui("img_prop_bg"));
      top1_list_.push_back(icon);
      break;
    case IconAreaKind::Top2:
      icon->SetBgFramePath(ResPath::GetMainui("img_prop_bg"));
      top2_list_.push_back(icon);
      // Only this area is filed by view name, which is what GetTop2IconByViewName searches. If two
      // rows share a view_name, the later one replaces the earlier.
      iconNameList[row.view_name] = icon;
      break;
    case IconAreaKind::Top3: top3_list_.push_back(icon); break;
    case IconAreaKind::Top4: top4_list_.push_back(icon); break;
    case IconAreaKind::BtnGroup: BtnGroupOf(area.group).icons.push_back(icon); break;
    case IconAreaKind::PopupMember: ChildGroupOf(area.owner).icons.push_back(icon); break;
    case IconAreaKind::Unknown: break;
  }
  if (area.kind == IconAreaKind::Top3 && row.remind) icon->PlayIconEffect(kTop3RemindEffect, std::nullopt, std::nullopt, kTop3EffectZ);
  // An icon shown under another icon never takes its parent's reminder group: the group's
  // effects belong on the icon the player sees in the bar.
  auto take_group = [&](const std::string& group) {
    // This works in either row order: a child listed first holds the group until its parent's
    // plain assignment replaces it, and a child listed later finds the group taken. Between two
    // icons without a parent the later row wins.
    if (row.parent) remind_icon_list.try_emplace(group, icon);
    else remind_icon_list[group] = icon;
  };
  if (row.remind_group) take_group(*row.remind_group);
  if (row.remind_group2) take_group(*row.remind_group2);
  // Run once the picture, data and reminder groups are set, so the function finds them ready to
  // adjust.
  if (row.create_func) RunCreateFunc(*row.create_func, *icon);
  icon->AddClickEventListener([this, icon] { OnClickIcon(icon); });
}

void MainUiIconbar::RunCreateFunc(const std::string& name, MainUiIcon& icon) {
  for (const CreateFunc& f : kCreateFuncs) {
    if (name == f.name) {
      f.fn(icon);
      return;
    }
  }
  // An unknown name costs only the adjustment; the icon itself stays in the bar.
  ErrorLog("[MainUiIconbar] create_func ", name, " is no function of the bar; skipped");
}

void MainUiIconbar::BuildFixedIcons(MainuiMultiLayout& root) {
  const ::Size screen = MainuiScreenSize();
  auto make = [&](const char* res, const FunIconCfg* row) {
    auto icon = std::make_unique<MainUiIcon>(60, 60);
    icon->Create(root);
    // Both fixed icons get this same spot, and the daily one is hidden right after it is made.
    icon->SetPosition(screen.width - 150, screen.height - 190);
    icon->SetIconPath(HudIcon(res));
    if (row) icon->SetIconCaption(row->name);
    icon->SetBgFramePath(ResPath::GetMainui("img_prop_bg"));
    // Stored even when null: the data then holds a null row pointer, and GetRow returns null as it
    // does for an icon without data.
    icon->SetData(row);
    return icon;
  };
  daily_icon_ = make("43", activity_row_);
  daily_icon_->SetVisible(false);
  daily_icon_->AddClickEventListener([this] { OnClickActIcon(daily_icon_.get()); });
  // Plain assignment, and after the rows were built, so the fixed icon replaces any row icon
  // registered under the same key. The row's group below is taken over in the same way.
  remind_icon_list["ActivityView"] = daily_icon_.get();
  // Its row's group (ActivityGroup), which the daily activity reminder belongs to.
  if (activity_row_ && activity_row_->remind_group) remind_icon_list[*activity_row_->remind_group] = daily_icon_.get();
  liveness_icon_ = make("23", liveness_row_);
  // This icon uses the click handler of the row icons, while the daily icon has its own,
  // OnClickActIcon.
  liveness_icon_->AddClickEventListener([this] { OnClickIcon(liveness_icon_.get()); });
  remind_icon_list["LivenessView"] = liveness_icon_.get();
  // Its row's group (LivenessGroup): the liveness and experience-challenge reminders.
  if (liveness_row_ && liveness_row_->remind_group) remind_icon_list[*liveness_row_->remind_group] = liveness_icon_.get();
}

void MainUiIconbar::BuildBossCell(MainuiMultiLayout& root) {
  const ::Size screen = MainuiScreenSize();
  Node* cell = CommonFunc::CreateRemindEffect(root.TextureLayout(), 1, screen.width - 250, screen.height - 95, kBossEffect);
  // Without the effect node there is nothing to attach the picture to, so the boss cell and its
  // click are both left out.
  if (!cell) return;
  cell->setScale(1);
  boss_cell_ = cell;
  // A fully transparent picture over the effect takes the clicks.
  DeclareStandInSize(ResPath::GetMainui("icon_boss"), kBossCellSize);
  auto img = ImageView::create(ResPath::GetMainui("icon_boss"));
  img->setPosition(125, 120);
  // Transparent rather than hidden with setVisible(false), because an invisible widget receives no
  // touches.
  img->setOpacity(0);
  img->setTouchEnabled(true);
  img->addClickEventListener([this](Widget*) { OnClickCellBossToView(); });
  boss_img_ = cell->addChild(std::move(img));
}

// ---- lookups ----

MainUiIcon* MainUiIconbar::GetFunIconByName(const std::string& res) const {
  if (!cfg_) return nullptr;
  const FunIconCfg* row = FindIconRowByRes(*cfg_, res);
  if (!row) return nullptr;
  // Any area other than top1 and top2 falls through to the top3 list. For a res whose row sits in
  // top4, a button group or a child group, the result is null unless a top3 icon carries the same
  // res.
  const std::vector<MainUiIcon*>* list = row->area == "top1"   ? &top1_list_
                                         : row->area == "top2" ? &top2_list_
                                                               : &top3_list_;
  // Searched from the back, so of several icons with the same res the one built last is returned.
  for (auto it = list->rbegin(); it != list->rend(); ++it)
    if (const FunIconCfg* r = (*it)->GetRow(); r && r->res == res) return *it;
  return nullptr;
}

Node* MainUiIconbar::GetFunIconByName(const std::string& res, bool want_node) {
  MainUiIcon* icon = GetFunIconByName(res);
  // The node is given only on request: with want_node false the result is null even when the icon
  // exists.
  return icon && want_node ? icon->GetTextureNode() : nullptr;
}

MainUiIcon* MainUiIconbar::GetTop2IconByViewName(const std::string& view_name) {
  auto it = iconNameList.find(view_name);
  return it == iconNameList.end() ? nullptr : it->second;
}

const std::vector<FunIconCfg>& MainUiIconbar::GetFunIconCfgList() const {
  // A lasting empty list, so the returned reference is valid without a table too.
  static const std::vector<FunIconCfg> kNone;
  return cfg_ ? cfg_->FunIconCfgList : kNone;
}

// Unlike ChildGroupOf this creates nothing: an unknown name gives null, so a lookup leaves no
// empty group behind.
const MainUiIconbar::ChildGroup* MainUiIconbar::GetChildGroup(const std::string& name) const {
  for (const ChildGroup& g : child_groups_)
    if (g.name == name) return &g;
  return nullptr;
}

// Only reads the map, where BtnGroupOf would add a group for a number it does not know.
const MainUiIconbar::BtnGroup* MainUiIconbar::GetBtnGroup(int n) const {
  auto it = btn_groups_.find(n);
  return it == btn_groups_.end() ? nullptr : &it->second;
}

// Keys are the rows' reminder groups plus the two names BuildFixedIcons adds, "ActivityView" and
// "LivenessView".
MainUiIcon* MainUiIconbar::GetRemindIcon(const std::string& group) const {
  auto it = remind_icon_list.find(group);
  return it == remind_icon_list.end() ? nullptr : it->second;
}

bool MainUiIconbar::IsArrowMirrored() const {
  Node* a = arrow_.get();
  // True after BuildFrame, which sets the scale to -1; false when there is no arrow node.
  return a && a->getScaleY() < 0;
}
