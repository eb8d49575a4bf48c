// The mount window's magic skin tab: the skins of one kind in a paged grid (four pages of 4 x 3),
// the chosen skin's model, name, level stars, attributes with the next level's gain, the cost of
// the next level and the countdown of a time limit; activating or upgrading it, wearing it or
// going back to the general mount's look, the worn skin's attribute popup and the rules.
//
// The skin records come from the one skin store (read through MountsData), so a skin the
// current-mount window levels shows the same here; the tab changes only on what the server
// sends back.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/res_path_ui.h"
#include "game/common/role_attr_format.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_magic_renders.h"
#include "game/mounts/mounts_view.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/game_math.h"
#include "runtime/status.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Picks the record of mounts_ui_cfg that CellRecord searches for the layouts of the grid cells and
// attribute rows.
constexpr int kLayoutRecord = 2;
constexpr int kGridCells = 48;
constexpr int kGridCols = 4;
constexpr int kGridRows = 3;
// 48 cells in pages of 4 x 3 give 48 / 12 = 4 pages. InitMagicMountsView looks for that many page
// toggles, so a change to the cell count or page shape needs matching toggle_magic_page widgets.
constexpr int kPages = kGridCells / (kGridCols * kGridRows);
constexpr int kListZ = 10;
constexpr int kDisplayZ = 5;
constexpr float kTextSize = 18;
constexpr float kBigSheetScale = 0.7f;
constexpr const char* kRed = "FF0000";
constexpr const char* kGreen = "00FF00";

// Null until the store exists, so the entry points below test it before reading skins.
MountsData* Model() { return MountsData::Instance; }

std::string MountsText(const char* key) { return Language::Instance ? Language::Instance->Text("Mounts", key) : ""; }

Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }

// Takes a null node, so a widget that the layout lacks is passed over.
void ShowNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

// Does nothing when the node is null or is not a RichText, since the cast then gives null. Callers
// can pass the result of GetWidget unchecked.
void SetRich(Node* n, const std::string& text, Color3B colour = kWhite3B) {
  if (auto* r = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(r, text, kTextSize, colour);
}

void CentreRich(Node* n) {
  if (auto* r = dynamic_cast<RichText*>(n)) XUI::RichTextSetCenter(r);
}

// Adapts a five-argument path function to the three arguments ModelAnimate calls with, fixing the
// last two at 0 and false. Only the path and name of the result are passed on.
ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// Gives null when the table, its record or the named child is missing, and callers must allow for
// that. The result is a pointer and not a copy, so it relies on the layout table staying loaded.
const LayoutRecord* CellRecord(const char* name) {
  const LayoutTablePtr table = UiLayoutTables::Get("mounts_ui_cfg");
  const LayoutRecord* record = table ? table->Get(kLayoutRecord) : nullptr;
  return record ? FindLayoutRecord(*record, name) : nullptr;
}

// Formats the attributes for the role's profession and wraps each row as a ViewValue, the form
// SetDataList takes.
std::vector<ViewValue> AttrRows(const AttrListF& attrs) {
  std::vector<ViewValue> out;
  for (AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(attrs, RoleAttrFormat::RoleProf()))
    out.push_back(ViewValue::Object(std::move(r)));
  return out;
}

}  // namespace

// Builds two parallel lists, one of the rows to format and one of their sources, so that the
// callback can find the value_text belonging to the row it is writing.
std::string MountsView::WornAttrContent(const std::vector<MountTotalAttr>& total) {
  // The role's share first; the rows are then written as FormatAttrContent writes them, the
  // speed's value replaced by its percentage text.
  const int64_t prof = RoleAttrFormat::RoleProf();
  std::vector<const MountTotalAttr*> shown;
  AttrListF list;
  for (const MountTotalAttr& a : total) {
    // An attribute without a job, or with job 0, counts for every role. For a role of profession
    // 2, a row with job 2 stays and one with job 3 is dropped.
    if (a.job && *a.job != 0 && *a.job != prof) continue;
    shown.push_back(&a);
    // Pushed together with shown, so index n means the same attribute in both lists. A filter
    // added between the two pushes would pair names with the wrong values.
    list.push_back(AttrEntryF{a.type, static_cast<double>(a.value), a.job});
  }
  size_t at = 0;
  const AttrStrColors colours = RoleAttrFormat::DefaultAttrStrColors();
  return RoleAttrFormat::CustomAttrContent(list, [&](const std::string& name, const std::string& value) {
    // The callback gets only the name and value, so the running counter finds the source row. This
    // relies on one call per row in list order; the min holds any extra call on the last row.
    const MountTotalAttr& a = *shown[std::min(at++, shown.size() - 1)];
    const std::string text = a.value_text.empty() ? value : a.value_text;
    return Language::Instance ? Language::Instance->Format("RoleAttr", "AttrRow", colours.type_str_color, name,
                                                           colours.value_str_color, text)
                              : name + text;
  });
}

MountsView::MagicTab::MagicTab() = default;
MountsView::MagicTab::~MagicTab() = default;

// True while the quest started by FlushRightPanel is still held. SetMagicLimitTime drops it once
// the time is up.
bool MountsView::IsMagicCountdownRunning() const { return magic_.countdown.pending(); }

// ---------------------------------------------------------------------------------- build

void MountsView::InitMagicMountsView() {
  MagicTab& t = magic_;
  if (!Model()) return;
  // 1.
  t.chooseID = 0;
  Node* page = GetWidget("layout_mounts_magic");
  if (!page) {
    ErrorLog("[MountsView] mounts_ui_cfg: layout_mounts_magic is missing");
    return;
  }
  // 2. The model display on the normal sheets facing right; the grid, the attribute list and
  // the page switch.
  if (Node* area = GetWidget("layout_magic_mounts_view"); area && !t.display) {
    t.display = std::make_unique<ModelAnimate>(Sheet(&ResPath::GetMountAnimPath), area, GameMath::DirRight);
    t.display->SetScale(1);
    t.display->SetZOrder(kDisplayZ);
    t.display->SetAnimPosition(MountsData::kDefaultPosX, MountsData::kDefaultPosY);
  }
  if (auto ph = ph_list.find("ph_magic_mounts_list"); ph != ph_list.end() && !t.grid) {
    const Rect area = ph->second;
    const LayoutRecord* cell_layout = CellRecord("ph_magic_cell");
    BaseGrid::CellsParam p;
    p.cell_count = kGridCells;
    p.col = kGridCols;
    p.row = kGridRows;
    // Without a cell layout the placeholder area is divided evenly: an area 400 wide gives four
    // columns of 100.
    p.w = cell_layout ? cell_layout->w : area.size.width / kGridCols;
    p.h = cell_layout ? cell_layout->h : area.size.height / kGridRows;
    p.start_index = 1;
    p.is_show_tips = false;
    p.itemRender = [cell_layout]() -> std::unique_ptr<BaseRender> {
      auto r = std::make_unique<MagicMountsItem>();
      if (cell_layout) r->SetUiConfig(*cell_layout);
      return r;
    };
    t.grid = std::make_unique<BaseGrid>();
    t.grid->CreateCells(p);
    // Every choice of a cell goes through this callback, which fills the model, name and right
    // panel.
    t.grid->SetSelectCallBack([this](BaseRender*, int index) { SelectMagicMountsCallback(index); });
    t.grid->AddTo(page, area.origin.x, area.origin.y, kListZ);
  }
  if (auto ph = ph_list.find("ph_magic_curAttr_list"); ph != ph_list.end() && !t.cur_attr_list) {
    const Rect r = ph->second;
    t.cur_attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                       [] { return std::make_unique<MountsMagicCurAttrItem>(); },
                                       CellRecord("ph_magic_curAttr_item"));
    t.cur_attr_list->SetJumpDirection(ListView::Top);
    t.cur_attr_list->AddTo(page, kListZ);
  }
  if (!t.page_radio) {
    t.page_radio = std::make_unique<RadioButton>();
    for (int k = 1; k <= kPages; ++k) {
      auto* btn = dynamic_cast<Button*>(GetWidget("toggle_magic_page" + std::to_string(k)));
      if (!btn) continue;
      t.page_radio->AddToggle(btn, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
      // The count after adding is this button's place in the group, counted from 1, and so the
      // page it opens. A missing toggle is skipped, so the numbers of the later ones close up.
      const int shown = t.page_radio->GetCount();
      XUI::AddClickEventListener(btn, [this, shown] {
        if (magic_.grid) magic_.grid->ChangeToPage(shown);
      });
    }
    // The grid gets a bare pointer while the tab keeps ownership of the radio group, so the group
    // has to outlive the grid.
    if (t.grid) t.grid->SetRadioBtn(t.page_radio.get());
  }
  // Must be set before the first fill, because FlushMagicMountsList and FlushRightPanel both
  // return at once while it is false.
  t.built = true;
  // 3.
  FlushMagicMountsList();
  // 4.
  XUI::AddClickEventListener(GetWidget("btn_magic_tips"), [this] { OnClickMagicTips(); });
  XUI::AddClickEventListener(GetWidget("btn_magic_upgrade"), [this] { OnClickMagicUpgrade(); });
  XUI::AddClickEventListener(GetWidget("btn_magic_wear"), [this] { OnClickMagicWear(); });
  XUI::AddClickEventListener(GetWidget("btn_attr_tips"), [this] { OnClickAttrBtn(); });
  SetRich(GetWidget("rich_max_magic_level"), MountsText("MaxLevelStarAttrTip"));
  CentreRich(GetWidget("rich_max_magic_level"));
  CentreRich(GetWidget("rich_magic_consume"));
  CentreRich(GetWidget("rich_max_magic_time"));
  // 5.
  MountsCtrl::ReqMagicInfo();
  // 6.
  InitMagicTabbar();
}

void MountsView::InitMagicTabbar() {
  MagicTab& t = magic_;
  Node* holder = GetWidget("scroll_item_tabbar");
  // An existing strip is kept, so repeated calls do not stack a second one on the holder.
  if (!holder || t.kind_bar || !Model()) return;
  // One tab for each kind, numbered from 1, and the same number picks the tab's pair of title
  // images.
  const int kinds = Model()->GetBelongToLevel();
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> titles;
  for (int i = 1; i <= kinds; ++i) {
    const std::string n = "mounts_ma_tab_" + std::to_string(i);
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_002"));
    titles.emplace_back(ResPath::GetFMounts(n + "_normal"), ResPath::GetFMounts(n + "_select"));
  }
  t.kind_bar = std::make_unique<Tabbar>();
  t.kind_bar->CreateWithPathList(holder, 0, 0, [this](int kind) { ShowIndexMagicCallBack(kind); }, backgrounds, false,
                                 titles);
  // The strip shows the kind the grid was filled with, without running the selection again: the
  // stored kind outlives the window, so a rebuild must not fall back to kind 1.
  t.kind_bar->ChangeToIndex(std::clamp(Model()->GetMagicNeedIndex(), 1, kinds));
}

void MountsView::ShowIndexMagicCallBack(int kind) {
  if (!Model()) return;
  // Stored before the refresh, because FlushMagicMountsList passes no kind and takes whichever
  // list the store then gives.
  Model()->SetMagicNeedIndex(kind);
  FlushMagicMountsList();
}

// Takes the tab back to its unbuilt state so that InitMagicMountsView can build it anew. The flag
// goes first, which turns any refresh from here on into a no-op.
void MountsView::ReleaseMagicMounts() {
  MagicTab& t = magic_;
  t.built = false;
  // The quest's callback captures this and writes to the window's widgets, so it is stopped before
  // they go.
  t.countdown.Reset();
  t.display.reset();
  // Goes before page_radio, since the grid was given a bare pointer to that group.
  t.grid.reset();
  t.cur_attr_list.reset();
  t.page_radio.reset();
  t.kind_bar.reset();
  t.chooseID = 0;
}

// ---------------------------------------------------------------------------------- refresh

void MountsView::FlushMagicMountsView() { FlushMagicMountsList(); }

void MountsView::FlushMagicMountsList() {
  MagicTab& t = magic_;
  if (!t.built || !t.grid || !Model()) return;
  // The position passed here is the one SelectMagicMountsCallback stored, so a refresh returns to
  // the skin last chosen.
  ShowSkinList(*t.grid, Model()->GetMagicTotalData(), Model()->GetMagicListIndex());
}

void MountsView::SelectMagicMountsCallback(int cell_index) {
  MagicTab& t = magic_;
  if (!t.grid || !Model()) return;
  BaseRender* cell = t.grid->GetCell(cell_index);
  const MagicRideRecord* found = cell ? cell->GetData().AsObject<MagicRideRecord>() : nullptr;
  // A cell without a skin (a kind shorter than the stored position) keeps the panel as it is.
  if (!found || !found->row) return;
  // Works on a copy, so the steps below do not depend on the cell keeping its data while the store
  // and panel change.
  const MagicRideRecord rec = *found;
  // 1.
  Model()->SetMagicListIndex(cell_index + 1);
  // 2.
  const int shape = rec.row->shape.value_or(rec.row->id);
  if (t.display) {
    // The shape is turned into the model to show and two flags: whether it uses the big sheets,
    // and whether the table's scale applies.
    const auto [model_id, big, scaled] = MountsData::GetIsMountChangeByJob(shape);
    float scale = 1;
    if (big) {
      t.display->SetPathFunc(Sheet(&ResPath::GetMountBigAnimPath));
      t.display->SetDirection(GameMath::DirDown);
      scale = kBigSheetScale;
    } else {
      // Sheet and direction are set in both branches because the display is reused. Otherwise a
      // normal skin chosen after a big one would keep the big sheets and face down.
      t.display->SetPathFunc(Sheet(&ResPath::GetMountAnimPath));
      t.display->SetDirection(GameMath::DirRight);
    }
    // The table's scale flag, as a number, replaces either.
    if (scaled) scale = 1;
    t.display->SetScale(scale);
    t.display->Show(model_id);
  }
  // 3.
  if (auto* name = dynamic_cast<Label*>(GetWidget("small_magic_name")))
    name->setString(ItemData::Instance ? ItemData::Instance->GetItemName(rec.row->showIcon) : "");
  // 4.
  t.chooseID = rec.row->id;
  // 5.
  if (t.display) {
    // Looked up by shape and not by the model id shown, so the offset belongs to the skin even
    // when the model differs by job.
    const MagicPosRow pos = MountsData::GetMagicMountPosByShape(shape);
    t.display->SetAnimPosition(static_cast<float>(pos.posX), static_cast<float>(pos.posY));
  }
  // 6.
  FlushRightPanel(rec);
  // Set even when FlushRightPanel returned early. OnClickMagicWear reads it to decide between
  // wearing and taking off.
  t.is_wear = rec.isWear == 1;
  UpdateMagicCheckView();
}

// Before any skin has been chosen the value is empty, and the tick is hidden.
void MountsView::UpdateMagicCheckView() { ShowNode(GetWidget("img_magic_is_check"), magic_.is_wear.value_or(false)); }

// Redraws all that depends on the chosen skin's record except the tick. A record with isMax at 1
// leaves the panel as it was, countdown included.
void MountsView::FlushRightPanel(const MagicRideRecord& rec) {
  MagicTab& t = magic_;
  if (!t.built || !Model() || rec.isMax == 1) return;
  const bool owned = rec.isActive == 1;
  // 1. Stars: ten marks of the level's tier (stars, moons, suns).
  const int level = std::max(rec.magiclevel, 0);
  // The tier is the level divided by ten, rounded up. Level 0 gives tier 0, levels 1 to 10 tier 1,
  // and level 11 tier 2.
  const int grade = (level + MountsData::Magic_MaxStar - 1) / MountsData::Magic_MaxStar;
  int lit = level % MountsData::Magic_MaxStar;
  // A full tier has remainder 0 but must show all its marks: level 10 lights ten of tier 1, while
  // level 25 lights five of tier 3. Level 0 stays at none.
  if (level > 0 && lit == 0) lit = MountsData::Magic_MaxStar;
  const auto [lit_img, unlit_img] = ResPath::GetFGrade(grade);
  for (int i = 1; i <= MountsData::Magic_MaxStar; ++i) {
    auto* star = dynamic_cast<ImageView*>(GetWidget("img_magic_star" + std::to_string(i)));
    if (!star) continue;
    star->setVisible(owned);
    if (owned) star->loadTexture(i <= lit ? lit_img : unlit_img);
  }
  ShowNode(GetWidget("img_magic_start_bag"), owned);
  // 2. The cost of the next level.
  bool enough = false;
  // Level + 1 is the level being bought. With no entry for it, enough stays false and the cost
  // text is not rewritten.
  const std::optional<ConsumeEntry> next = MountsData::GetMagicConsumeCfg(rec.magicid, rec.magiclevel + 1);
  if (next && ItemData::Instance && ItemData::Instance->GetItemConfig(next->id)) {
    const int64_t have = ItemData::Instance->GetItemNumInBagById(next->id);
    // Having exactly the needed count is enough: 5 of 5 shows green, 4 of 5 red.
    enough = have >= next->count;
    const std::string item_name = ItemData::Instance->GetItemName(next->id);
    SetRich(GetWidget("rich_magic_consume"),
            Language::Instance ? Language::Instance->Format("Mounts", "MagicMountsConsume", next->id, item_name,
                                                           enough ? kGreen : kRed, have, next->count)
                               : "");
    CentreRich(GetWidget("rich_magic_consume"));
  }
  // 3. The buttons.
  Node* upgrade = GetWidget("btn_magic_upgrade");
  auto* title = dynamic_cast<ImageView*>(GetWidget("img_magic_upgrade_title"));
  if (!owned) {
    if (title) title->loadTexture(ResPath::GetFButtonImg("087"));
    ShowNode(GetWidget("layout_magic_check_view"), false);
    // The button's effect marks a skin that can be activated now. An owned skin never gets it,
    // even with enough items for the next level.
    XUI::SetButtonEffect(upgrade, enough);
  } else {
    if (title) title->loadTexture(ResPath::GetFButtonImg("wing_upgrade"));
    ShowNode(GetWidget("layout_magic_check_view"), true);
    XUI::SetButtonEffect(upgrade, false);
  }
  // 4. The top level.
  const bool top = rec.isMaxLevel == 1;
  ShowNode(GetWidget("rich_max_magic_level"), top);
  ShowNode(GetWidget("rich_magic_consume"), !top);
  if (auto* b = dynamic_cast<Button*>(upgrade)) {
    // At the top level the button is both greyed and closed to touch. Both are set on every
    // refresh, so choosing a lower skin afterwards opens it again.
    b->setGray(top);
    b->setTouchEnabled(!top);
  }
  // 5.
  UpdateMagicCurAttr(rec);
  // 6. The countdown of a time limit.
  t.countdown.Reset();
  if (rec.magictime && *rec.magictime >= 0) {
    t.end_time = *rec.magictime;
    // Called once directly so the text appears at once and not only at the first tick. A time
    // already past clears the text here, and the check below then starts no quest.
    SetMagicLimitTime();
    if (t.end_time - Status::NowTime > 0 && GlobalTimerQuest::Instance)
      t.countdown = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { SetMagicLimitTime(); }, 1));
  } else {
    SetRich(GetWidget("rich_max_magic_time"), "");
  }
}

// Runs both from FlushRightPanel and on each tick. It works out the time left from end_time
// afresh, so a late or missed tick causes no drift.
void MountsView::SetMagicLimitTime() {
  MagicTab& t = magic_;
  const double left = t.end_time - Status::NowTime;
  if (left <= 0) {
    t.countdown.Reset();
    SetRich(GetWidget("rich_max_magic_time"), "");
    return;
  }
  // Rounded up to whole seconds: 59.5 left becomes 60 and shows 1 minute. The text takes only
  // days, hours and minutes, so below a full minute all three are 0.
  const TimeUtil::DHMS d = TimeUtil::Format2TableDHMS(static_cast<int64_t>(std::ceil(left)));
  SetRich(GetWidget("rich_max_magic_time"),
          Language::Instance ? Language::Instance->Format("Mounts", "Txt_syTime", d.day, d.hour, d.min) : "",
          Rgb(COLOR3B.COLOR_FF3934));
  CentreRich(GetWidget("rich_max_magic_time"));
}

// Called from FlushRightPanel, which has already checked Model(); it is used here without a test.
void MountsView::UpdateMagicCurAttr(const MagicRideRecord& rec) {
  MagicTab& t = magic_;
  if (!t.cur_attr_list) return;
  std::vector<ViewValue> rows = AttrRows(RoleAttrFormat::ToAttrListF(Model()->GetCurMagicAttrCfg(rec)));
  // Not owned: the next level's attribute kinds at 0.
  if (rows.empty())
    rows = AttrRows(RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(Model()->GetNextMagicAttrCfg(rec))));
  t.cur_attr_list->SetDataList(rows);
}

// ---------------------------------------------------------------------------------- handlers

void MountsView::OnClickMagicUpgrade() { MountsCtrl::ReqMagicMountsUpgrade(magic_.chooseID); }

void MountsView::OnClickMagicWear() {
  // The flag is optional, and an empty one does not equal false. Only a skin known to be unworn is
  // put on here; both worn and unset go on to the request below.
  if (magic_.is_wear == false) {
    MountsCtrl::ReqChangeMountsSkin(magic_.chooseID);
    return;
  }
  // Worn (or nothing chosen yet in the run): back to the general mount's look of its stage.
  if (Model()) MountsCtrl::ReqChangeMountsSkin(Model()->GetSkinId());
}

void MountsView::OnClickAttrBtn() {
  if (!Model() || !DescTipService::Instance) return;
  const std::string content = WornAttrContent(Model()->GetTotalProperty());
  // With nothing to list, the popup shows a fixed text in place of an empty frame.
  const std::string text = content.empty()
                               ? MountsText("NoPropertyText")
                               : (Language::Instance ? Language::Instance->Format("Mounts", "PropertyText", content) : content);
  DescTipService::Instance->SetContent(text, MountsText("PropertyTitle"));
}

void MountsView::OnClickMagicTips() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(MountsText("MagicMountsTipContent"), MountsText("MagicMountsTipTitle"));
}
