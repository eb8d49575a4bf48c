// The current mount window's upgrade tab: the grid of skins (two columns, pages of four rows in a
// vertical scroll), the model, name and stars of the selected skin, the cost of its next level,
// its current and next attributes, the countdown of a time limit, and the activate, level-up
// and use buttons. The tab changes only on what the server sends back.
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/role_attr_format.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mounts/mounts_magic_renders.h"
#include "game/time/time_util.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "game/zq_mount/zq_mount_data.h"
#include "game/zq_mount/zq_mount_renders.h"
#include "game/zq_mount/zq_mount_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/game_math.h"
#include "runtime/models/role_data.h"
#include "runtime/status.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kTextSize = 18;
constexpr float kAttrGap = 2;
constexpr int kListZ = 10;
constexpr int kDisplayZ = 5;
constexpr const char* kRed = "FF0000";
constexpr const char* kGreen = "00FF00";

ZQMountData* Model() { return ZQMountData::Instance; }

// Adapts a five-argument sheet lookup to the three arguments the display passes, fixing the last
// two at 0 and false. Selecting a skin swaps between the small and big sheets by wrapping a
// different lookup.
ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

void ShowNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

void SetRich(Node* n, const std::string& text) {
  if (auto* r = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(r, text, kTextSize);
}

// Finds a named row in the first record of the tab's layout table. Gives null when the table, the
// record or the name is missing; the grid then falls back to sizes taken from its area.
const LayoutRecord* CellRecord(const char* name) {
  const LayoutTablePtr table = UiLayoutTables::Get("mount_zq_ui_cfg");
  const LayoutRecord* record = table ? table->Get(1) : nullptr;
  return record ? FindLayoutRecord(*record, name) : nullptr;
}

// Formats attributes for the role's profession, or for 0 without role data, and wraps each row as
// an object, the form ZQMountsCurAttrItem reads.
std::vector<ViewValue> AttrRows(const AttrList& attrs) {
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  std::vector<ViewValue> out;
  for (AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(attrs), prof))
    out.push_back(ViewValue::Object(std::move(r)));
  return out;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the widget
// classes, and unique_ptr needs the complete types to delete them.
ZQMountView::UpgradeTab::UpgradeTab() = default;
ZQMountView::UpgradeTab::~UpgradeTab() = default;

bool ZQMountView::IsCountdownRunning() const { return upgrade_.countdown.pending(); }

// Builds the widgets, then fills them from what the model already holds, and last asks the server
// for fresh data. If layout_mount_active is missing, built stays false and the later flushes do
// nothing.
void ZQMountView::InitUpgradeMountsView() {
  UpgradeTab& t = upgrade_;
  t.chooseID = 0;
  Node* active = GetWidget("layout_mount_active");
  if (!active) {
    ErrorLog("[ZQMountView] mount_zq_ui_cfg: layout_mount_active is missing");
    return;
  }
  // The model display, on the small sheets facing right.
  if (Node* effect = GetWidget("layout_mount_effect")) {
    t.display = std::make_unique<ModelAnimate>(Sheet(&ResPath::GetMountAnimPath), effect, GameMath::DirRight);
    t.display->SetScale(1);
    t.display->SetZOrder(kDisplayZ);
  }
  // The grid: 48 cells, two columns; its pages of four rows scroll vertically.
  if (auto ph = ph_list.find("ph_mount_display"); ph != ph_list.end()) {
    const Rect area = ph->second;
    const LayoutRecord* cell_layout = CellRecord("ph_mount_cell");
    // Without a layout row the cell size comes from the area: half its width and a quarter of its
    // height.
    const float cw = cell_layout ? cell_layout->w : area.size.width / kGridCols;
    const float ch = cell_layout ? cell_layout->h : area.size.height / kGridPageRows;
    BaseGrid::CellsParam p;
    p.cell_count = kGridCells;
    p.col = kGridCols;
    // 48 cells in 2 columns make 24 rows, of which the scroll shows 4 at a time.
    p.row = kGridCells / kGridCols;
    p.w = cw;
    p.h = ch;
    p.start_index = 1;
    p.itemRender = [cell_layout]() -> std::unique_ptr<BaseRender> {
      auto r = std::make_unique<UpgradeMountsItem>();
      if (cell_layout) r->SetUiConfig(*cell_layout);
      return r;
    };
    t.grid = std::make_unique<BaseGrid>();
    t.grid->CreateCells(p);
    t.grid->SetSelectCallBack([this](BaseRender*, int index) { SelectMagicMountsCallback(index); });
    auto scroll = XUI::CreateScrollView(area.origin.x, area.origin.y, cw * kGridCols, ch * kGridPageRows,
                                        ScrollDirection::Vertical);
    // The inner container takes the height of all 24 rows while the scroll itself is 4 rows high;
    // the difference is the distance that can be scrolled.
    scroll->setInnerContainerSize(Size(cw * kGridCols, ch * p.row));
    scroll->setName("scroll_mount_grid");
    t.grid->AddTo(scroll->getInnerContainer(), 0, 0);
    // The grid is attached before this move, because the local scroll pointer is empty afterwards.
    // The parent node takes ownership and grid_scroll keeps a reference.
    t.grid_scroll = active->addChild(std::move(scroll), kListZ);
  }
  // The two attribute lists, from the top.
  auto make_list = [&](const char* ph_name, const char* row_name, bool next) -> std::unique_ptr<ListView> {
    auto ph = ph_list.find(ph_name);
    // A missing placeholder gives a null list, which UpdateMagicCurAttr checks for before filling.
    if (ph == ph_list.end()) return nullptr;
    const Rect r = ph->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [next] { return std::make_unique<ZQMountsCurAttrItem>(next); }, CellRecord(row_name));
    list->SetItemsInterval(kAttrGap);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(active, kListZ);
    return list;
  };
  t.cur_attr_list = make_list("ph_curAttr_list_mount", "ph_curAttr_item_mount", false);
  t.next_attr_list = make_list("ph_nextAttr_list_mount", "ph_nextAttr_item_mount", true);
  if (Node* name = GetWidget("rich_cur_mount_name")) {
    // Centred: the text grows both ways from the middle of its box.
    const Size s = name->getContentSize();
    name->setAnchorPoint(Vec2(0.5f, 0));
    // Moving the anchor to the middle needs the position moved by half the width to keep the box
    // in place: one starting at x 100 and 200 wide is now placed at x 200 and still spans 100 to
    // 300.
    name->setPosition(name->getPositionX() + s.width / 2, name->getPositionY());
  }
  // Must be set before the first fill, since FlushMagicMountsList and FlushRightPanel both return
  // early while it is false.
  t.built = true;
  FlushMagicMountsList();
  XUI::AddClickEventListener(GetWidget("btn_mount_active"), [this] { OnClickActiveBtn(); });
  XUI::AddClickEventListener(GetWidget("btn_mount_levelup"), [this] { OnClickLevelUp(); });
  XUI::AddClickEventListener(GetWidget("btn_mount_active_used"), [this] { OnUsedUseBtn(); });
  ZQMountCtrl::ReqMagicInfo();
}

// Clears built and stops the countdown before dropping the widgets, so neither a late flush nor a
// tick works on a released tab. The grid goes before the scroll it stands in. The list position is
// kept in the model, not here.
void ZQMountView::ReleaseUpgradeMounts() {
  UpgradeTab& t = upgrade_;
  t.built = false;
  t.countdown.Reset();
  t.display.reset();
  t.grid.reset();
  t.grid_scroll.reset();
  t.cur_attr_list.reset();
  t.next_attr_list.reset();
  t.chooseID = 0;
}

void ZQMountView::FlushMagicMountsView() { FlushMagicMountsList(); }

// Hands the grid the model's skin list and its stored position, which counts from 1. The right
// panel is not drawn here; within this class it is drawn from SelectMagicMountsCallback.
void ZQMountView::FlushMagicMountsList() {
  UpgradeTab& t = upgrade_;
  if (!t.built || !t.grid || !Model()) return;
  ShowSkinList(*t.grid, Model()->GetMagicTotalData(), Model()->GetMagicListIndex());
}

// Makes the skin in the cell the selected one: stores its position, shows its model and name, then
// redraws the right panel. A cell without a record or config row returns early and leaves the
// earlier selection as it was.
void ZQMountView::SelectMagicMountsCallback(int cell_index) {
  UpgradeTab& t = upgrade_;
  if (!t.grid || !Model()) return;
  BaseRender* cell = t.grid->GetCell(cell_index);
  const MagicRideRecord* rec = cell ? cell->GetData().AsObject<MagicRideRecord>() : nullptr;
  if (!rec || !rec->row) return;
  const MagicRideRecord row = *rec;  // the cell may redraw below
  // Cells count from 0 and the model's list position from 1, so cell 0 is stored as 1.
  Model()->SetMagicListIndex(cell_index + 1);
  const int shape = row.row->shape.value_or(1);
  if (t.display) {
    // One display serves all skins, so both branches set sheet and direction again; otherwise a
    // small-sheet skin picked after a big one would keep the big one's settings. A small sheet
    // ends at scale 1, a big one at 0.7, and a big one with the table's flag at 1.
    const auto [model_id, big, scaled] = ZQMountData::GetIsMountChangeByJob(shape);
    float scale = 1;
    if (big) {
      t.display->SetPathFunc(Sheet(&ResPath::GetMountBigAnimPath));
      t.display->SetDirection(GameMath::DirDown);
      scale = kBigSheetScale;
    } else {
      t.display->SetPathFunc(Sheet(&ResPath::GetMountAnimPath));
      t.display->SetDirection(GameMath::DirRight);
    }
    // The table's scale flag, as a number, replaces either.
    if (scaled) scale = 1;
    t.display->SetScale(scale);
    t.display->Show(model_id);
  }
  const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(row.row->showIcon) : "";
  SetRich(GetWidget("rich_cur_mount_name"), name);
  // The three buttons send this id, so it has to follow the selection. It is 0 until a skin is
  // chosen.
  t.chooseID = row.row->id;
  if (t.display) {
    // The position is looked up by the skin's shape, not by the model id, which can depend on the
    // role's job.
    const MagicPosRow pos = ZQMountData::GetMagicMountPosByShape(shape);
    t.display->SetAnimPosition(static_cast<float>(pos.posX), static_cast<float>(pos.posY));
  }
  FlushRightPanel(row);
}

// Redraws everything beside the grid for one record. Widgets are reused between skins, so each
// group is set both ways, shown or hidden, and nothing relies on what the previous skin left.
void ZQMountView::FlushRightPanel(const MagicRideRecord& rec) {
  UpgradeTab& t = upgrade_;
  ZQMountData* m = Model();
  if (!t.built || !m) return;
  // 1. The cost of the next level; none at the top.
  const std::optional<ConsumeEntry> next = ZQMountData::GetMagicConsumeCfg(rec.magicid, rec.magiclevel + 1);
  const bool top = !next;
  if (next && ItemData::Instance && ItemData::Instance->GetItemConfig(next->id)) {
    const int64_t have = ItemData::Instance->GetItemNumInBagById(next->id);
    // Holding exactly the needed count is enough: 3 of 5 shows "3/5" in red, 5 of 5 shows "5/5" in
    // green. The same colour goes into the rich text and the label.
    const char* colour = have < next->count ? kRed : kGreen;
    const std::string item_name = ItemData::Instance->GetItemName(next->id);
    SetRich(GetWidget("rich_mount_consume"),
            Language::Instance ? Language::Instance->Format("ZQMounts", "MagicMountsConsume", next->id, item_name, colour) : "");
    if (auto* l = dynamic_cast<Label*>(GetWidget("text_comusenumber"))) {
      l->setString(std::to_string(have) + "/" + std::to_string(next->count));
      if (auto c = ParseColor3B(colour)) l->setTextColor(Color4B{c->r, c->g, c->b, 255});
    }
  }
  // 2. The groups of a skin not active and of an active one.
  ShowNode(GetWidget("layout_mount_not_active"), false);
  ShowNode(GetWidget("layout_mount_active_btn"), false);
  if (rec.isActive == 0) {
    ShowNode(GetWidget("layout_mount_not_active"), true);
    ShowNode(GetWidget("text_mount_0_lv"), true);
    ShowNode(GetWidget("layout_star"), false);
  } else {
    ShowNode(GetWidget("layout_mount_active_btn"), true);
    ShowNode(GetWidget("layout_star"), true);
    ShowNode(GetWidget("text_mount_0_lv"), false);
    // Stars up to the level are shown and the rest hidden, so level 4 shows stars 1 to 4 and hides
    // 5 to 10.
    for (int i = 1; i <= kStars; ++i) ShowNode(GetWidget("img_skill_star_" + std::to_string(i)), i <= rec.magiclevel);
    Node* used = GetWidget("btn_mount_active_used");
    if (auto* img = dynamic_cast<ImageView*>(used ? used->getChildByName("btn_img_used") : nullptr)) {
      // Both conditions are needed: the role must be riding, and on this very skin. The current
      // skin while not riding still gets the "use" picture, matching what OnUsedUseBtn does on a
      // click.
      const bool riding = m->GetCurMountsState() != 0 && rec.magicid == m->GetCurMountsID();
      img->loadTexture(ResPath::GetMountRes(riding ? "mount_xiexia" : "mount_use_zi"));
    }
  }
  // 3. The top level.
  ShowNode(GetWidget("rich_max_mount_level"), top);
  ShowNode(GetWidget("text_reach_top_mount"), top);
  ShowNode(GetWidget("rich_mount_consume"), !top);
  ShowNode(GetWidget("text_comusenumber"), !top);
  if (auto* b = dynamic_cast<Button*>(GetWidget("btn_mount_levelup"))) {
    b->setGray(top);
    // Touch is switched off along with the greying, so no level-up request leaves from a skin at
    // its top level. Its picture is a child node and is greyed separately.
    b->setTouchEnabled(!top);
    if (Node* img = b->getChildByName("btn_img")) img->setGray(top);
  }
  // 4. The attributes.
  UpdateMagicCurAttr(rec);
  // 5. The countdown of a time limit.
  t.countdown.Reset();
  // No value or a negative one means no time limit. Otherwise it is an end time on the same clock
  // as Status::NowTime, not a duration.
  if (rec.magictime && *rec.magictime >= 0) {
    t.end_time = *rec.magictime;
    // Draws at once, because the quest's first tick comes only after its interval. A limit already
    // past clears the text here and starts no quest.
    SetLimitTime();
    if (t.end_time - Status::NowTime > 0 && GlobalTimerQuest::Instance)
      t.countdown = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { SetLimitTime(); }, 1));
  } else {
    SetRich(GetWidget("rich_max_mount_time"), "");
  }
}

// Runs once from FlushRightPanel and then on each tick. It recomputes the rest from end_time
// instead of counting down, so a late or skipped tick causes no drift, and it ends its own quest
// when the time is up.
void ZQMountView::SetLimitTime() {
  UpgradeTab& t = upgrade_;
  const double left = t.end_time - Status::NowTime;
  if (left <= 0) {
    t.countdown.Reset();
    SetRich(GetWidget("rich_max_mount_time"), "");
    return;
  }
  // Rounds up to whole seconds, so 3599.6 seconds left reads as 1 hour 0 minutes and not as 59
  // minutes.
  const TimeUtil::DHMS d = TimeUtil::Format2TableDHMS(static_cast<int64_t>(std::ceil(left)));
  SetRich(GetWidget("rich_max_mount_time"),
          Language::Instance ? Language::Instance->Format("Mounts", "Txt_syTime", d.day, d.hour, d.min) : "");
}

// Expects a live model, which FlushRightPanel has checked. Level 0 has no current attributes and
// the top level no next ones; those lists are set empty so that the previous skin's rows do not
// stay.
void ZQMountView::UpdateMagicCurAttr(const MagicRideRecord& rec) {
  UpgradeTab& t = upgrade_;
  ZQMountData* m = Model();
  if (t.cur_attr_list) t.cur_attr_list->SetDataList(rec.magiclevel > 0 ? AttrRows(m->GetCurMagicAttrCfg(rec)) : std::vector<ViewValue>{});
  if (t.next_attr_list)
    t.next_attr_list->SetDataList(m->IsMagicMaxLevel(rec) ? std::vector<ViewValue>{} : AttrRows(m->GetNextMagicAttrCfg(rec)));
}

// Activation and level-up send the same request, which carries just the skin id and no level.
void ZQMountView::OnClickActiveBtn() { ZQMountCtrl::ReqMagicMountsUpgrade(upgrade_.chooseID); }

void ZQMountView::OnClickLevelUp() { ZQMountCtrl::ReqMagicMountsUpgrade(upgrade_.chooseID); }

// On the current skin the button toggles riding: state 0 sends mode 1, state 1 or more sends mode
// 2. On another skin it asks for a skin change and sends no ride mode.
void ZQMountView::OnUsedUseBtn() {
  ZQMountData* m = Model();
  if (!m) return;
  if (upgrade_.chooseID == m->GetCurMountsID()) {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->SendSetRideMode(m->GetCurMountsState() >= 1 ? 2 : 1);
    return;
  }
  ZQMountCtrl::ReqChangeMountsSkin(upgrade_.chooseID);
}
