// The refinement window's attach-soul tab: the page bar of the four equipment groups, the page's
// positions with their attach-soul levels and dots, and for the shown position its effect, the
// level now and next, the attribute rows (ending with the base-percentage row), the materials
// of the next level (the last level's at the top) and the attach button.
//
// The page shown (soulEquipType) survives closing and releases. After every server update of the
// levels and every bag change of a material the page is shown again: the selection moves to the
// page's red position with the lowest level, or stays on its index when none is red. A page
// without positions empties the details and the button sends nothing.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/server/equip_refine_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/role/role_info_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kRoot = "layout_equip_attach_soul";
constexpr int kPosRowLayout = 14;
constexpr int kSysTabsAttrRowLayout = 15;
constexpr float kSysTabsPosRowGap = 7;
constexpr float kSysTabsAttrRowGap = 5;
constexpr float kPageBarSpace = 5;
constexpr float kSysTabsLevelDigitSpace = -5;
constexpr float kEffectFrameSeconds = 0.2f;
constexpr float kDesFontSize = 14;
// The centring in ShowSoulItem handles one to this many materials; with none, or with more, the
// material list keeps the x it already had.
constexpr int kPlacedMaterials = 3;

// Gives a borrowed pointer, null while no controller instance exists. Callers test it before use
// and leave the screen as it is when it is null.
EquipSysData* SysTabsModel() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }

// A placeholder name missing from the layout gives a zero rectangle instead of an error, so the
// control lands at the origin with no size. Code that needs a real size supplies its own fallback,
// as the material cell does.
Rect PhRect(const XuiPhList& phs, const char* name) {
  auto it = phs.find(name);
  return it == phs.end() ? Rect(0, 0, 0, 0) : it->second;
}


// An attach-soul material as the material cells read it.
struct SoulCost {
  int id = 0;
  int count = 0;
};

// Translates a position on a page into the key that the level, cost and top-level lookups take. A
// position without a key becomes 0, and OnClickAttachSoul sends nothing for key 0.
int PositionKey(const EquipSysData& m, int page, int pos) { return m.GetIndexByPos(page, pos).value_or(0); }

// The attach-soul position row: the position's empty-slot picture, its name on the page, its
// level and a dot while the next level is affordable.
class SoulPosRender : public BaseRender {
 public:
  // The row borrows the view and reads its current page at draw time. The view owns the list that
  // holds the rows, so the pointer lasts as long as they do.
  explicit SoulPosRender(const EquipSysView* view) : view_(view) { SetSelectEffectImage(ResPath::GetStrengthPath("select_qh")); }
  ~SoulPosRender() override {
    hasRed = false;
    nItemCount = {0, 0, 0};
  }
  bool hasRed = false;
  std::array<int64_t, 3> nItemCount{};  // bag counts of the first three material rows at the last draw

 protected:
  // The base class builds the row first, because the cell is added to the view that GetView
  // returns. Without that view there is no cell, which is why OnFlush tests cell_ before using it.
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* v = GetView();
    if (!v) return;
    cell_ = std::make_unique<BaseCell>();
    cell_->SetIsShowTips(false);
    const Rect ph = PhRect(ph_list, "ph_cell");
    cell_->SetPosition(ph.origin.x, ph.origin.y);
    cell_->AddTo(v, 1);
  }
  // Draws from the record's position and the page the view shows now, not from a page stored in
  // the row. UpdateAttachSoulEquipList therefore sets soulEquipType before it hands over the data.
  void OnFlush() override {
    const RefinePos* p = data_.AsObject<RefinePos>();
    EquipSysData* m = SysTabsModel();
    if (!p || !m || !view_) return;
    const int page = view_->soulEquipType;
    const int key = PositionKey(*m, page, p->pos);
    const int level = m->GetAttachSoulLevel(page, key);
    // Name and picture change only when the text table has an entry for this page; otherwise both
    // stay as they were.
    if (Language::Instance && Language::Instance->FindAt({"EquipTypeName", page})) {
      if (auto* t = dynamic_cast<Label*>(node_t_list["text_name"].get()))
        t->setString(Language::Instance->TextAt({"EquipTypeName", page, p->pos}));
      const int icon = EquipData::GetEquipBg(p->pos);
      if (cell_) cell_->SetCellBg(icon > 0 ? ResPath::GetItem(icon) : std::string());
    }
    if (auto* t = dynamic_cast<Label*>(node_t_list["text_strengthen_lv"].get())) {
      t->setString(Language::Instance ? Language::Instance->Format("EquipSys", "AttachUp", level) : std::to_string(level));
      const C4b c = COLOR4B.COLOR_00FF06;
      t->setTextColor(Color4B{c.r, c.g, c.b, c.a});
    }
    Node* dot = node_t_list["img_reddot"].get();
    // Hidden before the early return below, so a row reused for a position at its top level or
    // without costs doesn't keep the dot of the record it showed before.
    if (dot) dot->setVisible(false);
    hasRed = true;
    const ConsumeList* costs = m->getAttachSoulNeedConsumes(page, key);
    if (!costs || costs->empty() || level >= EquipSysData::GetBuWeiMaxSoulLv(page, key)) return;
    // One short material is enough to rule the dot out, so the loop stops there. With needs of 10
    // and 5 and a bag of 12 and 3, the first passes, the second fails and no dot shows. Holding
    // exactly the needed count passes.
    for (size_t i = 0; i < costs->size(); ++i) {
      const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById((*costs)[i].id) : 0;
      if (i < nItemCount.size()) nItemCount[i] = have;
      if (have < (*costs)[i].count) {
        hasRed = false;
        break;
      }
    }
    if (dot) dot->setVisible(hasRed);
  }

 private:
  const EquipSysView* view_;
  std::unique_ptr<BaseCell> cell_;
};

}  // namespace

// ---------------------------------------------------------------------------------- build

Node* EquipSysView::SoulWidget(const std::string& name) const { return GetWidget(std::string(kRoot) + "." + name); }

// Each step is guarded by the member it fills, so a repeated call builds only what is absent;
// ReleaseAttachSoulCallBack clears those guards. The position list must exist before the page bar
// step, because the first showing at its end returns at once without a list.
void EquipSysView::InitAttachSoul() {
  RunStep("InitAttachSoul");
  Node* root = GetWidget(kRoot);
  if (!root) return;
  // 1-2. The level numbers.
  if (Node* level = SoulWidget("layout_level_soul"); level && !curSoulNum) {
    // The view node goes into the level layout while the returned NumberBar stays with the window
    // to change the digits later. The node is placed at the horizontal middle of its placeholder
    // and at the placeholder's own y.
    auto make = [&](const char* ph_name) {
      auto bar = std::make_unique<NumberBar>();
      bar->SetRootPath(ResPath::GetUINumber("strengthqh"));
      bar->SetGravity(1);
      bar->SetSpace(kSysTabsLevelDigitSpace);
      const Rect r = PhRect(ph_list, ph_name);
      if (Node* v = level->addChild(bar->TakeView())) v->setPosition(r.origin.x + r.size.width / 2, r.origin.y);
      return bar;
    };
    curSoulNum = make("ph_soul_cur_level");
    nextSoulNum = make("ph_soul_next_level");
  }
  // 3. The position list.
  if (!attachSoulEquipList) {
    const LayoutRecord row = RowLayout(kPosRowLayout, ph_list, "ph_equip_soul_slot_cell");
    const Rect r = PhRect(ph_list, "ph_equip_soul_slot_list");
    attachSoulEquipList = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                           [this] { return std::make_unique<SoulPosRender>(this); }, &row);
    attachSoulEquipList->SetItemsInterval(kSysTabsPosRowGap);
    attachSoulEquipList->SetJumpDirection(ListView::Top);
    // Selecting a row leads to ShowSoulItem, which fills the whole detail side. Code that wants
    // another position shown selects it in the list instead of filling the details itself.
    attachSoulEquipList->SetSelectCallBack([this](BaseRender* r, int index) { ShowSoulItem(r, index); });
    attachSoulEquipList->AddTo(root, 1);
  }
  // 4. The page bar; page 1 as the first showing.
  if (!tabbarAttachSoulEquipType) {
    const Rect ph = PhRect(ph_list, "ph_equip_soul_type_list");
    const size_t pages = Language::Instance ? Language::Instance->CountAt({"EquipSys", "EquipTypeGroup"}) : 0;
    std::vector<std::string> backgrounds;
    std::vector<std::pair<std::string, std::string>> images;
    // Builds at least one page picture even when the text table is absent and the count is 0. Page
    // numbers start at 1, matching the picture names.
    for (size_t i = 1; i <= std::max<size_t>(pages, 1); ++i) {
      const std::string name = "zhuang_qh_" + std::to_string(i);
      images.emplace_back(ResPath::GetStrengthPath(name + "_normal"), ResPath::GetStrengthPath(name + "_select"));
      backgrounds.push_back(ResPath::GetStrengthPath("zhuang_qh_1_normal"));
    }
    tabbarAttachSoulEquipType = std::make_unique<Tabbar>();
    tabbarAttachSoulEquipType->CreateWithPathList(root, ph.origin.x, ph.origin.y + ph.size.height,
                                                  [this](int page) { UpdateAttachSoulEquipList(page); }, backgrounds, true,
                                                  images, Language::Instance ? Language::Instance->ListAt({"EquipSys", "EquipTypeGroup"}) : std::vector<std::string>{});
    tabbarAttachSoulEquipType->SetSpaceInterval(kPageBarSpace);
    tabbarAttachSoulEquipType->ChangeToIndex(1);
    // Passing true makes this showing start on row 1 instead of jumping to a red position.
    UpdateAttachSoulEquipList(1, true);
  }
  // The button belongs to the layout, not to a member that could be tested for null, so a flag
  // records that the listener was added.
  if (!attach_button_bound_) {
    attach_button_bound_ = true;
    XUI::AddClickEventListener(SoulWidget("btn_attachsoul"), [this] { OnClickAttachSoul(); }, true);
  }
}

void EquipSysView::ShowAttachSoulView() {
  RunStep("ShowAttachSoulView");
  UpdateAttachSoulEquipList(1);
}

void EquipSysView::FlushSoulView() {
  RunStep("FlushSoulView");
  // Takes the full page path instead of redrawing rows, so the selection, the details and the page
  // dots are worked out again together.
  UpdateAttachSoulEquipList(soulEquipType);
}

// ---------------------------------------------------------------------------------- page

void EquipSysView::UpdateAttachSoulEquipList(std::optional<int> page_arg, bool first) {
  EquipSysData* m = SysTabsModel();
  if (!m || !attachSoulEquipList) return;
  // Without an argument the page already shown is refreshed.
  const int page = page_arg.value_or(soulEquipType);
  // Pages ZS2 to ZS4 have an entry condition, checked with the page's distance from ZS1. When it
  // fails, the function leaves before any state changes, and the callback puts the bar back on the
  // page that was current, captured by value.
  if (page >= RoleInfoView::TYPE::ZS2 && page <= RoleInfoView::TYPE::ZS4) {
    const int current = soulEquipType;
    if (!TipsCtrl::ShowCircleEquipLimitTips(page - RoleInfoView::TYPE::ZS1, [this, current] {
          if (tabbarAttachSoulEquipType) tabbarAttachSoulEquipType->ChangeToIndex(current);
        }))
      return;
  }
  // Page and position copy are set before the list gets its data and its selection: the rows read
  // the page while drawing, and ShowSoulItem may read soulPositions_ during SelectIndex.
  soulEquipType = page;
  soulPositions_ = m->GetSoulEquipList(page);
  if (tabbarAttachSoulEquipType) tabbarAttachSoulEquipType->ChangeToIndex(page);
  std::vector<ViewValue> rows;
  for (const RefinePos& p : soulPositions_) rows.push_back(ViewValue::Object(p));
  attachSoulEquipList->SetDataList(std::move(rows));
  if (soulPositions_.empty()) {
    // An empty page selects no row, so ShowSoulItem doesn't run and the previous page's details
    // have to be emptied here.
    ClearSoulDetails();
  } else {
    int index = soul_item;
    // Row 1 on the first showing, else the model's jump index, else the remembered index; -1 from
    // the model means there is nothing to jump to.
    if (first) {
      index = 1;
    } else if (const int jump = m->GetSoulJumpIndex(page); jump != -1) {
      index = jump;
    }
    // The remembered index may come from a longer page: index 5 on a page of three positions
    // becomes 3. The list isn't empty in this branch, so the upper bound is at least 1.
    index = std::clamp(index, 1, static_cast<int>(soulPositions_.size()));
    attachSoulEquipList->SelectIndex(index);
    attachSoulEquipList->JumpToTop();
  }
  UpdateAttachSoulRemind();
}

void EquipSysView::ClearSoulDetails() {
  soul_page_ = soulEquipType;
  // Key 0 is what stops the button from sending. The remembered row index is left alone, so the
  // next page that has positions can still start from it.
  soul_key_ = 0;
  caowei = 0;
  curZhuang = soulEquipType;
  curLv = 0;
  filtCaowei = 0;
  if (curSoulNum) curSoulNum->SetText("");
  if (nextSoulNum) nextSoulNum->SetText("");
  if (soul_attr_list) soul_attr_list->SetDataList({});
  if (soul_consume_list) soul_consume_list->SetDataList({});
  XUI::SetButtonEffect(SoulWidget("btn_attachsoul"), false);
}

// ---------------------------------------------------------------------------------- position

void EquipSysView::ShowSoulItem(BaseRender* row, int index) {
  EquipSysData* m = SysTabsModel();
  // The list selects before its rows are made: the record then comes from its data.
  const RefinePos* rec = row ? row->GetData().AsObject<RefinePos>() : nullptr;
  // List indexes start at 1 and the vector at 0, so row 3 reads element 2. An index outside the
  // list leaves the record null, and the function returns before changing any state.
  if (!rec && index >= 1 && index <= static_cast<int>(soulPositions_.size())) rec = &soulPositions_[static_cast<size_t>(index - 1)];
  if (!rec || !m) return;
  soul_item = index;
  const int pos = rec->pos;
  const int page = soulEquipType;
  const int key = PositionKey(*m, page, pos);
  const int level = m->GetAttachSoulLevel(page, key);
  const int top = EquipSysData::GetBuWeiMaxSoulLv(page, key);
  caowei = pos;
  curZhuang = page;
  curLv = level;
  filtCaowei = key;
  // The button sends for this position: the shared fields above are also the strengthen tab's.
  soul_page_ = page;
  soul_key_ = key;
  showRoleSoulModel(pos);
  // The numbers: the next one, the arrow and the plus sign only below the top.
  const bool below_top = level < top;
  if (curSoulNum) curSoulNum->SetNumber(level);
  if (nextSoulNum) {
    nextSoulNum->SetText(below_top ? std::to_string(level + 1) : "");
    if (Node* v = nextSoulNum->GetView()) v->setVisible(below_top);
  }
  for (const char* name : {"img_1", "img_next_plus"})
    if (Node* n = SoulWidget(name)) n->setVisible(below_top);
  // The attribute rows.
  Node* root = GetWidget(kRoot);
  // Made when a position is first shown, not in InitAttachSoul, and made again after a release has
  // reset it.
  if (!soul_attr_list && root) {
    const LayoutRecord attr_row = RowLayout(kSysTabsAttrRowLayout, ph_list, "ph_soul_attr_cell");
    const Rect r = PhRect(ph_list, "ph_soul_attr_list");
    soul_attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                      [] { return std::make_unique<AttrCellequipequip>(); }, &attr_row);
    soul_attr_list->SetItemsInterval(kSysTabsAttrRowGap);
    soul_attr_list->SetJumpDirection(ListView::Top);
    soul_attr_list->AddTo(root, 1);
  }
  if (soul_attr_list) {
    soul_attr_list->SetDataList(AttrPairRows(m->GetAttachSoulAttrShow(page, key, level)));
  }
  // The materials, centred by their count of one to three.
  Node* consume = SoulWidget("layout_consume");
  if (!soul_consume_list && consume) {
    LayoutRecord cell;
    cell.kind = "layout";
    const Rect slot = PhRect(ph_list, "ph_soul_slot");
    // A missing or zero-sized slot placeholder would give cells without width, and the centring
    // below multiplies by the cell width, so the standard cell size steps in.
    cell.w = slot.size.width > 0 ? slot.size.width : BaseCell::kSize;
    cell.h = slot.size.height > 0 ? slot.size.height : BaseCell::kSize;
    const Rect r = PhRect(ph_list, "ph_soul_consume_list");
    soul_consume_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                         [] { return std::make_unique<CommonSmallCell>(); }, &cell);
    soul_consume_list->SetItemsInterval(0);
    soul_consume_list->AddTo(consume, 1);
    // Done while the list is being made, so the type is registered before the first SoulCost is
    // put into it further down.
    BaseCell::RegisterItemType<SoulCost>();
  }
  const ConsumeList* costs = m->getAttachSoulNeedConsumes(page, key);
  bool enough = true;
  if (soul_consume_list) {
    std::vector<ViewValue> cells;
    if (costs)
      for (const ConsumeEntry& c : *costs) {
        cells.push_back(ViewValue::Object(SoulCost{c.id, c.count}));
        if (!ItemData::Instance || ItemData::Instance->GetItemNumInBagById(c.id) < c.count) enough = false;
      }
    const size_t n = cells.size();
    if (n >= 1 && n <= static_cast<size_t>(kPlacedMaterials))
      if (Node* v = soul_consume_list->GetView()) {
        const Rect r = PhRect(ph_list, "ph_soul_consume_list");
        // Half of the unused width goes to the left. In an area 240 wide with cells 80 wide, two
        // materials take 160 and the list moves 40 to the right; three fill the area and it
        // doesn't move. The start is the placeholder's x, not the current one, so repeated calls
        // don't add up.
        v->setPositionX(r.origin.x + (r.size.width - static_cast<float>(n) * soul_consume_list->GetItemSize().width) / 2);
      }
    soul_consume_list->SetDataList(std::move(cells));
  }
  // At the top level the costs still listed may well be in the bag, so the level is tested as
  // well. The effect is only a hint: OnClickAttachSoul doesn't look at it.
  XUI::SetButtonEffect(SoulWidget("btn_attachsoul"), enough && below_top);
  if (auto* des = dynamic_cast<RichText*>(SoulWidget("rich_soul_show_cond")))
    RichTextUtil::ParseRichText(des, Language::Instance ? Language::Instance->Text("EquipSys", "AttachSoulDes") : "", kDesFontSize);
}

void EquipSysView::showRoleSoulModel(int pos) {
  Node* root = GetWidget(kRoot);
  if (!root) return;
  // One sprite serves all positions: it is made at the middle of its placeholder on the first
  // call, and later calls only change its animation and, where configured, its place and scale.
  if (!model_soul_effect) {
    auto sprite = AnimateSprite::create();
    const Rect ph = PhRect(ph_list, "ph_soul_model");
    sprite->setPosition(ph.origin.x + ph.size.width / 2, ph.origin.y + ph.size.height / 2);
    model_soul_effect = root->addChild(std::move(sprite), 2);
  }
  auto* sprite = model_soul_effect.as<AnimateSprite>();
  const EquipPosFuMoTable* t = EquipPosFuMoConfig.get();
  if (!sprite || !t) return;
  auto it = t->EquipTipsEffectCfg.find(pos);
  // A position without an entry in the effect table uses effect id 0.
  const int effect = it == t->EquipTipsEffectCfg.end() ? 0 : it->second.effectId;
  if (auto at = Config.EquipAttachSoulEffectId.find(effect); at != Config.EquipAttachSoulEffectId.end()) {
    sprite->setPosition(static_cast<float>(at->second.x), static_cast<float>(at->second.y));
    sprite->setScale(static_cast<float>(at->second.scale));
  }
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect);
  sprite->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, kEffectFrameSeconds);
  soul_effect_id_ = effect;
}

void EquipSysView::OnClickAttachSoul() {
  // The client checks neither materials nor the top level: the server judges.
  if (soul_key_ > 0) EquipSysCtrl::EquipAttachSoulReq(1, soul_page_, soul_key_);
}

// ---------------------------------------------------------------------------------- dots

void EquipSysView::UpdateFuHunTabbarRemind() { UpdateAttachSoulRemind(); }

// Asks the model for each page's count, so pages that aren't open get their dots too. Without the
// bar or the model nothing changes.
void EquipSysView::UpdateAttachSoulRemind() {
  EquipSysData* m = SysTabsModel();
  if (!tabbarAttachSoulEquipType || !m) return;
  for (int page = 1; page <= 4; ++page)
    tabbarAttachSoulEquipType->SetRemindByIndex(page, m->GetFuHunPageRemindNum(page).first > 0);
}

// ---------------------------------------------------------------------------------- release

void EquipSysView::ReleaseAttachSoulCallBack() {
  // Resetting these members also reopens the guards in InitAttachSoul and ShowSoulItem, so the
  // next build makes the controls anew.
  tabbarAttachSoulEquipType.reset();
  attachSoulEquipList.reset();
  soul_attr_list.reset();
  soul_consume_list.reset();
  curSoulNum.reset();
  nextSoulNum.reset();
  model_soul_effect = NodeRef();
  // The next build starts from the first row again.
  soul_item = 1;
  soulPositions_.clear();
  // Lets the next InitAttachSoul bind the attach button again.
  attach_button_bound_ = false;
}
