// The mount window's double-ride tab: the paged grid of double-ride skins, the selected skin's
// model and name, its stars by tier, the countdown of a time limit, the cost of its next level,
// its attributes with the next level's gain, and the upgrade, wear and total-attribute buttons.
// The list position lives in the model, so it survives releases; the server judges every
// request.
#include <cmath>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/mount_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/res_path_ui.h"
#include "game/common/role_attr_format.h"
#include "game/mounts/mounts_attr_item.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_data.h"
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

constexpr int kLayoutRecord = 6;
constexpr int kListZ = 10;
constexpr int kDisplayZ = 5;
// Serves both as the number of star widgets and as the number of levels in a tier, so
// FlushDoubleStars divides by it.
constexpr int kStars = 10;
constexpr float kAttrGap = 5;
constexpr float kNoteFont = 18;
constexpr float kTimeFont = 18;
constexpr float kConsumeFont = 16;
constexpr float kBigSheetScale = 0.7f;

MountsData* DoubleModel() { return MountsData::Instance; }

std::string DoubleMountsText(const char* key) { return Language::Instance ? Language::Instance->Text("Mounts", key) : ""; }

Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }

void ShowNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

// The cast yields null for a missing widget and for one of another type, so both cases are passed
// over silently.
void SetRich(Node* n, const std::string& text, float size, Color3B colour = kWhite3B) {
  if (auto* rich = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(rich, text, size, colour);
}

void CentreRich(Node* n) {
  if (auto* rich = dynamic_cast<RichText*>(n)) XUI::RichTextSetCenter(rich);
}

// Null comes back when the table, the record or the name is missing; the grid's cells are then
// made without a layout.
const LayoutRecord* TabRecord(const char* name) {
  const LayoutTablePtr table = UiLayoutTables::Get("mounts_ui_cfg");
  const LayoutRecord* record = table ? table->Get(kLayoutRecord) : nullptr;
  return record ? FindLayoutRecord(*record, name) : nullptr;
}

// Adapts a five-argument path function to the three arguments the display passes, fixing the last
// two at 0 and false. fn is captured by value, so the functor can outlive this call.
ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

AttrShowList Rows(const AttrList& attrs) {
  return RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(attrs), RoleAttrFormat::RoleProf());
}

}  // namespace

// Defined here for the same reason as in the decompose tab: the types its smart pointers own are
// complete in this place.
MountsView::DoubleTab::DoubleTab() = default;
MountsView::DoubleTab::~DoubleTab() = default;

void MountsView::InitDoubleMountsView() {
  DoubleTab& t = double_;
  Node* page = GetWidget("layout_mounts_double");
  // Without the page or the model the tab stays unbuilt, and FlushDoubleMountsList keeps returning
  // early.
  if (!page || !DoubleModel()) return;
  // 1.
  t.select_double_mounts_id = 0;
  // 2. The buttons where the layout has them; the note, the centred lines, the painting.
  if (Node* b = GetWidget("btn_double_tips")) XUI::AddClickEventListener(b, [this] { OnClickDoubleTips(); });
  if (Node* b = GetWidget("btn_double_upgrade")) XUI::AddClickEventListener(b, [this] { OnClickDoubleUpgrade(); });
  if (Node* b = GetWidget("btn_double_wear")) XUI::AddClickEventListener(b, [this] { OnClickDoubleWear(); });
  if (Node* b = GetWidget("btn_double_attr_tips")) XUI::AddClickEventListener(b, [this] { OnClickDoubleAttrTips(); });
  // The title is a separate image over the button, added once. FlushDoubleConsume later swaps its
  // texture and greys it together with the button.
  if (Node* btn = GetWidget("btn_double_upgrade"); btn && !t.btn_title) {
    const Size s = btn->getContentSize();
    auto title = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFButtonImg("087"));
    title->setAnchorPoint({0.5f, 0.5f});
    title->setName("img_double_upgrade_title");
    t.btn_title = btn->addChild(std::move(title), 2);
  }
  SetRich(GetWidget("rich_double_max"), DoubleMountsText("MaxLevelStarAttrTip"), kNoteFont, Rgb(COLOR3B.OLIVE));
  CentreRich(GetWidget("rich_double_max"));
  CentreRich(GetWidget("rich_double_consume"));
  CentreRich(GetWidget("rich_double_time"));
  if (auto* bg = dynamic_cast<ImageView*>(GetWidget("img_double_mounts_bg")))
    bg->loadTexture(ResPath::GetFBigPainting("img_double_mounts_bg"));
  // 3. The model display.
  if (Node* display = GetWidget("layout_double_display"); display && !t.display) {
    // Starts on the ordinary sheet facing right; SelectDoubleMountsCallback changes sheet,
    // direction, scale and position for each skin that has a shape.
    t.display = std::make_unique<ModelAnimate>(Sheet(&ResPath::GetMountAnimPath), display, GameMath::DirRight);
    t.display->SetAnimPosition(MountsData::kDefaultPosX, MountsData::kDefaultPosY);
    t.display->SetScale(1);
    t.display->SetZOrder(kDisplayZ);
  }
  // 4. The grid with its page dots, and the attribute list.
  if (auto ph = ph_list.find("ph_double_grid"); ph != ph_list.end() && !t.grid) {
    const Rect area = ph->second;
    const LayoutRecord* cell_layout = TabRecord("ph_double_cell");
    BaseGrid::CellsParam p;
    p.cell_count = kDoubleCells;
    p.col = kDoubleCols;
    p.row = kDoubleRows;
    p.w = area.size.width / kDoubleCols;
    p.h = area.size.height / kDoubleRows;
    p.start_index = 1;
    // The layout pointer is captured as it is, so the record has to stay alive for as long as the
    // grid may create cells. A null one leaves the cell unconfigured.
    p.itemRender = [cell_layout]() -> std::unique_ptr<BaseRender> {
      auto r = std::make_unique<DoubleMountsItem>();
      if (cell_layout) r->SetUiConfig(*cell_layout);
      return r;
    };
    t.grid = std::make_unique<BaseGrid>();
    t.grid->CreateCells(p);
    // Attached before the closing FlushDoubleMountsList, because this callback is what draws the
    // model, stars, cost and attributes of the chosen skin.
    t.grid->SetSelectCallBack([this](BaseRender*, int index) { SelectDoubleMountsCallback(index); });
    t.grid->AddTo(page, area.origin.x, area.origin.y, kListZ);
    t.radio = std::make_unique<RadioButton>();
    if (Node* dots = GetWidget("layout_double_radio")) {
      // Dot centres lie at x 15, 45, 75 and so on. Unlike in the decompose tab, a click changes
      // just the grid's page and stores nothing in the model.
      for (int k = 1; k <= t.grid->GetPageCount(); ++k) {
        auto btn = XUI::CreateButton(static_cast<float>(k - 1) * 30.f + 15.f, 13.f, 22, 22, "",
                                     ResPath::GetCommon("toggle_page"));
        btn->setName("toggle_double_radio" + std::to_string(k));
        auto* b = static_cast<Button*>(dots->addChild(std::move(btn), 1));
        t.radio->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
        XUI::AddClickEventListener(b, [this, k] {
          if (double_.grid) double_.grid->ChangeToPage(k);
        });
      }
    }
    // The grid borrows the group, so the group must outlive it. Without a dots container the grid
    // still gets a group, though an empty one.
    t.grid->SetRadioBtn(t.radio.get());
  }
  if (auto ph = ph_list.find("ph_double_attr_list"); ph != ph_list.end() && !t.attr_list) {
    const Rect r = ph->second;
    t.attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<DoubleMountsAttrItem>(); },
                                   TabRecord("ph_double_attr_item"));
    t.attr_list->SetItemsInterval(kAttrGap);
    t.attr_list->SetJumpDirection(ListView::Top);
    t.attr_list->AddTo(page, kListZ);
  }
  // Has to precede the flush below, which returns while built is false.
  t.built = true;
  // 5.
  FlushDoubleMountsList();
}

// The timer goes first, since its quest calls back into this object and writes the countdown text.
// The grid goes before the radio group it borrows.
void MountsView::ReleaseDoubleMounts() {
  DoubleTab& t = double_;
  t.double_mounts_timer.Reset();
  t.display.reset();
  t.grid.reset();
  t.radio.reset();
  t.attr_list.reset();
  t.btn_title.reset();
  t.select_double_mounts_id = 0;
  t.is_select_double_check = false;
  t.built = false;
}

void MountsView::FlushDoubleMountsView() { FlushDoubleMountsList(); }

void MountsView::FlushDoubleMountsList() {
  DoubleTab& t = double_;
  if (!t.built || !t.grid || !DoubleModel()) return;
  ShowSkinList(*t.grid, DoubleModel()->GetDoubleRideData(), DoubleModel()->GetDoubleRideListIndex());
}

// Redraws the details of the selected skin. The order counts: the list position has to be stored
// before FlushDoubleAttr runs, because that method reads it back to decide whether the skin is at
// its top level.
void MountsView::SelectDoubleMountsCallback(int cell_index) {
  DoubleTab& t = double_;
  MountsData* m = DoubleModel();
  if (!t.grid || !m) return;
  // 1. An empty cell changes nothing.
  BaseRender* cell = t.grid->GetCell(cell_index);
  // AsObject gives null for a cell without data or with data of another type; a row id of 0 counts
  // as empty too.
  const MagicRideRecord* listed = cell ? cell->GetData().AsObject<MagicRideRecord>() : nullptr;
  if (!listed || !listed->row || listed->row->id == 0) return;
  const MagicRideRecord rec = *listed;  // the cell may redraw below
  // 2.
  t.select_double_mounts_id = rec.row->id;
  // The model counts positions from 1 and the cells count from 0: cell 0 is stored as 1, cell 7 as
  // 8. FlushDoubleAttr takes the 1 off again before indexing.
  m->SetDoubleRideListIndex(cell_index + 1);
  // 3. The model; a row without a shape keeps the display as it was.
  if (t.display && rec.row->shape) {
    const int shape = *rec.row->shape;
    // One shape gives three answers: the model to show, whether it uses the big sheets, and
    // whether the table sets the scale.
    const auto [model_id, big, scaled] = MountsData::GetIsMountChangeByJob(shape);
    float scale = 1;
    // Both branches set the path function and the direction, because the display is reused and
    // would otherwise keep those of the previous skin. A big sheet ends at scale 0.7, or at 1 when
    // the scale flag is set.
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
    const MagicPosRow pos = MountsData::GetMagicMountPosByShape(shape);
    t.display->SetAnimPosition(static_cast<float>(pos.posX), static_cast<float>(pos.posY));
    // Comes last, so that the model is shown with the sheet, direction, scale and position chosen
    // above.
    t.display->Show(model_id);
  }
  // 4.
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_double_name")))
    name->setString(ItemData::Instance ? ItemData::Instance->GetItemName(rec.row->showIcon) : "");
  // 5.
  FlushDoubleStars(rec);
  FlushDoubleConsume(rec);
  FlushDoubleAttr(rec);
  // Mirrors the record's isWear; OnClickDoubleWear reads it to choose between putting the skin on
  // and taking it off.
  t.is_select_double_check = rec.isWear == 1;
  ShowNode(GetWidget("img_double_check"), t.is_select_double_check);
}

void MountsView::FlushDoubleStars(const MagicRideRecord& rec) {
  DoubleTab& t = double_;
  // 1. to 3. The tier is the level / 10 rounded up; a multiple of 10 shows all ten.
  const bool owned = rec.isActive == 1;
  ShowNode(GetWidget("layout_double_star"), owned);
  if (owned) {
    // Level 23 gives (23 + 9) / 10 = 3 with 3 stars lit. Level 30 is still tier 3, but lights all
    // 10, where 30 % 10 alone would light none. Level 0 gives tier 0 and no lit star.
    const int tier = (rec.magiclevel + kStars - 1) / kStars;
    const int lit = rec.magiclevel > 0 && rec.magiclevel % kStars == 0 ? kStars : rec.magiclevel % kStars;
    const auto [lit_img, unlit_img] = ResPath::GetFGrade(tier);
    for (int i = 1; i <= kStars; ++i)
      if (auto* star = dynamic_cast<ImageView*>(GetWidget("img_double_star_" + std::to_string(i))))
        star->loadTexture(i <= lit ? lit_img : unlit_img);
  }
  // 4. The countdown: cancelled, then started again for a time-limited skin.
  t.double_mounts_timer.Reset();
  // An absent or negative time means no limit. The text is then cleared, so the previously
  // selected skin's countdown does not linger.
  if (rec.magictime && *rec.magictime >= 0) {
    t.double_end_time = *rec.magictime;
    // Draws the time at once instead of waiting for the quest's first run.
    SetDoubleLimitTime();
    // When the end has already passed, the call above has cleared the text and no quest is needed.
    if (t.double_end_time - Status::NowTime > 0 && GlobalTimerQuest::Instance)
      t.double_mounts_timer = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { SetDoubleLimitTime(); }, 1));
  } else {
    SetRich(GetWidget("rich_double_time"), "", kTimeFont);
  }
}

// Runs once on selection and then from the quest. When the time is up it cancels that very quest
// and clears the text.
void MountsView::SetDoubleLimitTime() {
  DoubleTab& t = double_;
  const double left = t.double_end_time - Status::NowTime;
  if (left <= 0) {
    t.double_mounts_timer.Reset();
    SetRich(GetWidget("rich_double_time"), "", kTimeFont);
    return;
  }
  // Rounding up counts a started second as whole: 3599.2 seconds left become 3600 and read as 1
  // hour 0 minutes. Seconds are not passed to the text, so 59 seconds show as 0 minutes.
  const TimeUtil::DHMS d = TimeUtil::Format2TableDHMS(static_cast<int64_t>(std::ceil(left)));
  SetRich(GetWidget("rich_double_time"),
          Language::Instance ? Language::Instance->Format("Mounts", "Txt_syTime", d.day, d.hour, d.min) : "", kTimeFont,
          Rgb(COLOR3B.COLOR_FF3934));
}

// Prices the level above the current one: a skin at level 7 uses the row of level 8, one at level
// 0 the row of level 1. It also sets the state of the upgrade button, since both depend on the
// same record.
void MountsView::FlushDoubleConsume(const MagicRideRecord& rec) {
  DoubleTab& t = double_;
  const bool owned = rec.isActive == 1;
  // 1. and 2. The cost of the next level; a missing row or config leaves the line as it was.
  const std::optional<ConsumeEntry> cost = MountsData::GetDoubleRideConsumeCfg(rec.magicid, rec.magiclevel + 1);
  // Stays false when there is no cost row or item config, so the button does not glow for an
  // unknown price.
  bool paid = false;
  if (cost && ItemData::Instance && ItemData::Instance->GetItemConfig(cost->id)) {
    const int64_t have = ItemData::Instance->GetItemNumInBagById(cost->id);
    paid = cost->count <= have;
    // Holding exactly the cost is enough: 5 of 5 is green and paid, 4 of 5 is red and unpaid.
    const char* colour = have < cost->count ? "FF0000" : "00FF00";
    SetRich(GetWidget("rich_double_consume"),
            Language::Instance ? Language::Instance->Format("Mounts", "MagicMountsConsume", cost->id,
                                                            ItemData::Instance->GetItemName(cost->id), colour, have,
                                                            cost->count)
                               : "",
            kConsumeFont);
  }
  // 3. to 5.
  if (auto* title = t.btn_title.as<ImageView>()) title->loadTexture(ResPath::GetFButtonImg(owned ? "wing_upgrade" : "087"));
  ShowNode(GetWidget("layout_double_check_view"), owned);
  Node* btn = GetWidget("btn_double_upgrade");
  // The glow is for a skin that is not owned yet and can be paid; an owned skin gets none here,
  // however many items the bag holds.
  XUI::SetButtonEffect(btn, !owned && paid);
  // 6. The top level.
  const bool top = rec.isMaxLevel == 1;
  // The note and the cost line take turns, so a top-level skin does not show a price left over
  // from another skin.
  ShowNode(GetWidget("rich_double_max"), top);
  ShowNode(GetWidget("rich_double_consume"), !top);
  if (auto* b = dynamic_cast<Button*>(btn)) {
    // Set in both directions, because one button serves all skins and would otherwise stay locked
    // after a top-level one. The title is its own node and is greyed separately.
    b->setTouchEnabled(!top);
    b->setGray(top);
    if (Node* title = t.btn_title.get()) title->setGray(top);
  }
}

void MountsView::FlushDoubleAttr(const MagicRideRecord& rec) {
  DoubleTab& t = double_;
  MountsData* m = DoubleModel();
  if (!t.attr_list || !m) return;
  // 1. The current level's rows; a skin not owned shows the next level's at 0.
  AttrShowList rows = Rows(m->GetCurDoubleRideAttrCfg(rec));
  // Rows are matched with the current ones by index alone, so both levels must list their
  // attributes in the same order.
  const AttrShowList next_rows = Rows(m->GetNextDoubleRideAttrCfg(rec));
  if (rows.empty())
    rows = RoleAttrFormat::FormatRoleAttrStr(
        RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(m->GetNextDoubleRideAttrCfg(rec))),
        RoleAttrFormat::RoleProf());
  // 2. The gain of the next level below the top, paired by index. The name's colour is a
  // six-digit key: the markup takes no "#".
  const std::vector<MagicRideRecord> listed = m->GetDoubleRideData();
  const int position = m->GetDoubleRideListIndex();
  // The stored position is checked against 1 to the list's size before it is used as an index.
  // Outside that range the skin counts as below the top, and the gain is shown.
  const bool at_top = position >= 1 && static_cast<size_t>(position) <= listed.size() &&
                      m->IsDoubleRideMaxLevel(listed[static_cast<size_t>(position) - 1]);
  std::vector<ViewValue> lines;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto [name, value] = MountsData::ParseAttrData(&rows[i]);
    // At the top level, or without the text tables, the value stays plain. For a skin not owned,
    // the rows were zeroed above, so the gain is measured from 0.
    if (!at_top && Language::Instance) {
      // A next level with fewer rows gives an empty text here instead of a read past the end.
      const std::string next_value = i < next_rows.size() ? MountsData::ParseAttrData(&next_rows[i]).second : "";
      value = Language::Instance->Format("Mars", "LiantiMinus", value, RoleAttrFormat::GetProSubtraction(value, next_value));
    }
    lines.push_back(ViewValue::Object(DoubleAttrLine{rows[i], "{wordcolor;FFBE5C;" + name + "}: " + value}));
  }
  t.attr_list->SetDataList(lines);
}

// ---------------------------------------------------------------------------------- buttons

void MountsView::OnClickDoubleUpgrade() { MountsCtrl::ReqMagicMountsUpgrade(double_.select_double_mounts_id); }

// A toggle on the selected skin. The flag is not flipped here: it changes when
// SelectDoubleMountsCallback reads a record again, so the tick follows the data and not the click.
void MountsView::OnClickDoubleWear() {
  if (!double_.is_select_double_check) {
    MountsCtrl::ReqChangeMountsSkin(double_.select_double_mounts_id);
    return;
  }
  // Taking the double-ride skin off puts the general mount's skin back.
  if (DoubleModel()) MountsCtrl::ReqChangeMountsSkin(DoubleModel()->GetSkinId());
}

void MountsView::OnClickDoubleAttrTips() {
  if (!DoubleModel() || !DescTipService::Instance) return;
  const std::string text = WornAttrContent(DoubleModel()->GetDoubleRideTotalProperty());
  // Without worn attributes a fixed text replaces the template; without the text tables the bare
  // attribute text is shown.
  const std::string content = text.empty() ? DoubleMountsText("NoPropertyText")
                                           : (Language::Instance ? Language::Instance->Format("Mounts", "PropertyText", text) : text);
  DescTipService::Instance->SetContent(content, DoubleMountsText("PropertyTitle"));
}

void MountsView::OnClickDoubleTips() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(DoubleMountsText("DoubleMountsTipContent"), DoubleMountsText("DoubleMountsTipTitle"));
}
