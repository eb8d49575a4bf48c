// The workshop window's rebuild tab: the level's attributes with their gains, the six decompose
// commands with their ticks and piece counts, the chip bar with its ball tail, the level number,
// the chip preview and the rules, decompose and level-up buttons.
//
// Widgets are reached by their qualified names ("layout_rebuild.<name>"); the two row layouts
// are hidden children of the page, found by name in the tab's layout record.
#include <algorithm>
#include <string>

#include "base/log.h"
#include "config/server/equip_recycle_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/res_path_ui.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/rebuild_render.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"

namespace {

// Builds and refreshes a page whose state lives in rebuild_, and turns its three buttons into a
// tip, decompose requests or an upgrade request. InitRebuildView makes the widgets and ends with a
// call to FlushRebuildView, which redraws everything from the model and stores can_upgrade for the
// upgrade click. The bar reports its steps to OnRebuildBarStep, which moves the ball tail along. A
// decompose click gathers the ticked rows from the model, may ask through an alert, and sends the
// pieces in batches. ReleaseRebuild empties the holders, which the guards in init need before they
// create anything again.
constexpr const char* kPage = "layout_rebuild";
constexpr int kLayoutRecord = 14;
constexpr int kAmbientEffect = 58;
constexpr float kAmbientDx = 8;
constexpr float kAmbientDy = 86;
constexpr int kListZ = 100;
constexpr float kAttrGap = -1;
constexpr float kCmdGap = 2;
constexpr int kPercentZ = 999;
constexpr int kLevelNumZ = 20;
constexpr float kLevelNumDy = -10;
constexpr float kLevelNumSpace = -3;
constexpr float kCostFontSize = 18;
// The ball tail runs along 440 units centred on the bar.
constexpr float kTailScale = 4.4f;
// Half of the length the tail covers; it shifts the range 0 to 440 to -220 to 220, so it has to
// change together with the scale above.
constexpr float kTailHalf = 220;
// Rows whose first id is one of these ask before their pieces go.
constexpr int kConfirmIds[] = {8000, 10000};
// The recycle cap when the recycle table is not loaded (the shipped table's).
constexpr int kDefaultBatch = 127;

std::string EquipmentText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
}

// Shows a floating hint by its text key; does nothing while the hint service does not exist.
void Notice(const char* key) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(EquipmentText(key));
}

}  // namespace

EquipmentView::RebuildTab::RebuildTab() = default;
EquipmentView::RebuildTab::~RebuildTab() = default;

void EquipmentView::InitRebuildView() {
  RebuildTab& t = rebuild_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kPage) + "." + name); };
  Node* page = GetWidget(kPage);
  if (!page) {
    ErrorLog("[EquipmentView] the rebuild tab's layout is missing");
    return;
  }
  // 1. Texts, buttons and, once, the ambient effect.
  for (const char* name : {"txt_percent", "rich_upgrade_cost"})
    if (auto* rich = dynamic_cast<RichText*>(W(name))) XUI::RichTextSetCenter(rich);
  // The numbers 1, 2 and 3 are the cases of OnBtnClickHandler and must stay in step with them.
  XUI::AddClickEventListener(W("btn_rebuild_tips"), [this] { OnBtnClickHandler(1); });
  XUI::AddClickEventListener(W("btn_decompose"), [this] { OnBtnClickHandler(2); });
  XUI::AddClickEventListener(W("btn_upgrade"), [this] { OnBtnClickHandler(3); });
  // The holder keeps the effect from being added twice; it is emptied in ReleaseRebuild.
  if (!t.ambient_effect) {
    const auto ph = ph_list.find("ph_effect");
    const Vec2 at = ph != ph_list.end() ? Vec2(ph->second.origin.x, ph->second.origin.y) : Vec2();
    const AnimRes res = ResPath::GetEffectUiAnimPath(kAmbientEffect);
    auto eff = AnimateSprite::create(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
    eff->setPosition(at.x + kAmbientDx, at.y + kAmbientDy);
    t.ambient_effect = page->addChild(std::move(eff), 1);
  }
  const LayoutTablePtr table = UiLayoutTables::Get("equipment_new_ui_cfg");
  // Null if the table or the record is absent; both lists below then get a null row layout instead
  // of searching the record.
  const LayoutRecord* record = table ? table->Get(kLayoutRecord) : nullptr;
  // 2. The attribute list.
  if (auto ph = ph_list.find("ph_attr_list"); ph != ph_list.end() && !t.attr_list) {
    const Rect r = ph->second;
    t.attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<RebuildAttrRender>(); },
                                   record ? FindLayoutRecord(*record, "ph_attr_item") : nullptr);
    t.attr_list->SetItemsInterval(kAttrGap);
    t.attr_list->SetJumpDirection(ListView::Bottom);
    t.attr_list->AddTo(page, kListZ);
  }
  // 3. The command list.
  if (auto ph = ph_list.find("ph_cmd_list"); ph != ph_list.end() && !t.cmd_list) {
    const Rect r = ph->second;
    t.cmd_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<DecomposeCmdRender>(); },
                                  record ? FindLayoutRecord(*record, "ph_cmd_item") : nullptr);
    t.cmd_list->SetItemsInterval(kCmdGap);
    t.cmd_list->SetJumpDirection(ListView::Top);
    t.cmd_list->AddTo(page, kListZ);
  }
  // 4. The bar, its ball tail and the percent text above them.
  auto* bar = dynamic_cast<LoadingBar*>(W("prog9_cl"));
  if (bar && !t.progress) {
    t.progress = std::make_unique<ProgressBar>();
    t.progress->SetView(bar);
    // Set before the callback is attached, so this starting value does not reach OnRebuildBarStep.
    t.progress->SetPercent(0);
    // The callback goes through rebuild_ on each step and checks progress, rather than keeping a
    // pointer to the bar.
    t.progress->SetUpdateCallback([this](float current) {
      if (rebuild_.progress) OnRebuildBarStep(current, rebuild_.progress->GetTargetPercent());
    });
    // Made in the same guarded block as the bar, so both are created together. Until it exists,
    // OnRebuildBarStep returns without doing anything.
    t.clip_effect = CommonFunc::CreateProgClippingEffectByEffectId(EFFECT_TYPE_NUM::ACTIVEMAR, page, bar);
    if (Node* txt = W("txt_percent")) txt->setLocalZOrder(kPercentZ);
  }
  // 5. The level number.
  if (auto ph = ph_list.find("ph_level_num"); ph != ph_list.end() && !t.level_num) {
    t.level_num = std::make_unique<NumberBar>();
    t.level_num->SetRootPath(ResPath::GetFUINumberRoot() + "inner_");
    t.level_num->SetSpace(kLevelNumSpace);
    t.level_num->SetGravity(1);
    // The page takes the node, while level_num remains with the tab to change the digits later.
    // Without a view there is nothing to place.
    if (std::unique_ptr<Node> v = t.level_num->TakeView()) {
      v->setPosition(ph->second.origin.x, ph->second.origin.y + kLevelNumDy);
      page->addChild(std::move(v), kLevelNumZ);
    }
  }
  // 6. One refresh.
  FlushRebuildView();
}

void EquipmentView::FlushRebuild(const XuiFlushParam& param_t) {
  if (param_t.count("all")) FlushRebuildView();
}

void EquipmentView::FlushRebuildView() {
  RebuildTab& t = rebuild_;
  // Covers a refresh that comes without the page or without the model; can_upgrade then keeps its
  // last value.
  if (!GetWidget(kPage) || !EquipmentData::Instance) return;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kPage) + "." + name); };
  EquipmentData& model = *EquipmentData::Instance;
  // 1. The two lists.
  if (t.attr_list) {
    std::vector<ViewValue> rows;
    for (const EquipmentData::RebuildAttrRow& r : EquipmentData::GetRebuildChipAttrList()) rows.push_back(ViewValue::Object(r));
    t.attr_list->SetDataList(std::move(rows));
  }
  if (t.cmd_list) {
    std::vector<ViewValue> rows;
    for (const EquipmentData::RebuildCmdRow& r : model.GetRebuildCmdList()) rows.push_back(ViewValue::Object(r));
    t.cmd_list->SetDataList(std::move(rows));
  }
  // 2. The level.
  const int level = EquipmentData::GetRebuildLevel();
  if (t.level_num) t.level_num->SetNumber(level);
  // 3. The bar.
  const int64_t chips = EquipmentData::GetRebuildChipNum();
  auto* percent = dynamic_cast<RichText*>(W("txt_percent"));
  // Starts as false and is raised only when the next level has a price and the chips cover it, so
  // the top level and a row without a price both leave it false.
  t.can_upgrade = false;
  if (level >= EquipmentData::GetRebuildMaxLevel()) {
    if (t.progress) t.progress->SetPercent(100);
    if (percent) RichTextUtil::ParseRichText(percent, EquipmentText("RebuildMaxLvl"));
  } else {
    const FoundryLevelRow next = EquipmentData::GetRebuildAttrData(level + 1);
    // Protects the division below. For a row without a positive price the text and the bar stay as
    // they were.
    if (next.NeedExp > 0) {
      if (percent) RichTextUtil::ParseRichText(percent, std::to_string(chips) + "/" + std::to_string(next.NeedExp));
      // The cast to double keeps the fraction, which an integer division would lose. With 30 chips
      // and a price of 120 the text reads 30/120, the bar goes to 25 and can_upgrade stays false;
      // at exactly 120 chips the bar goes to 100 and can_upgrade becomes true.
      if (t.progress) t.progress->SetPercent(static_cast<float>(static_cast<double>(chips) / next.NeedExp * 100), true);
      t.can_upgrade = next.NeedExp <= chips;
    }
  }
  // 4. The level-up glow.
  if (Node* btn = W("btn_upgrade")) {
    // The glow is made the first time an upgrade is affordable; after that it is only shown or
    // hidden, so repeated refreshes do not stack effects on the button.
    if (t.can_upgrade && !t.upgrade_glow) {
      const AnimRes res = ResPath::GetEffectUiAnimPath(CommonFunc::GetEffectIdByType(EFFECT_TYPE_NUM::ACTIVEMAR));
      auto glow = AnimateSprite::create(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
      const Size s = btn->getContentSize();
      glow->setPosition(s.width / 2, s.height / 2);
      t.upgrade_glow = btn->addChild(std::move(glow), 1);
    }
    if (Node* glow = t.upgrade_glow.get()) glow->setVisible(t.can_upgrade);
  }
  // 5. The chip preview.
  if (auto* cost = dynamic_cast<RichText*>(W("rich_upgrade_cost"))) {
    const std::string text =
        Language::Instance ? Language::Instance->Format("Equipment", "RebuildGet", model.GetRebuildDecomposeChipNum()) : "";
    const C3b c = COLOR4B.COLOR_9A7F5B.rgb();
    RichTextUtil::ParseRichText(cost, text, kCostFontSize, Color3B{c.r, c.g, c.b});
  }
}

// Puts the tail at the bar's current percent: 0 gives x = -220, 50 gives 0 and 100 gives 220.
// Visibility follows the target and not the current value, so the tail is hidden for the whole way
// to a full or an empty bar.
void EquipmentView::OnRebuildBarStep(float current, float target) {
  Node* tail = rebuild_.clip_effect.get();
  if (!tail) return;
  tail->setPosition(kTailScale * current - kTailHalf, 0);
  tail->setVisible(target > 0 && target < 100);
}

// Sums up the ticked rows as the model has them now, not as the list last drew them. Without the
// model the result is an unfilled RebuildDecompose, and the caller reads its count.
EquipmentView::RebuildDecompose EquipmentView::GetDecompseData() const {
  RebuildDecompose d;
  if (!EquipmentData::Instance) return d;
  for (const EquipmentData::RebuildCmdRow& r : EquipmentData::Instance->GetRebuildCmdList()) {
    if (!r.is_select) continue;
    d.count += r.total_num;
    d.series.insert(d.series.end(), r.seriesData.begin(), r.seriesData.end());
    // The empty test must come before front(), which needs at least one element. A ticked row
    // whose first id is 8000 asks for confirmation if it holds 3 pieces, but not if it holds none.
    if (!r.need_zhuan.empty() && r.total_num > 0 &&
        std::find(std::begin(kConfirmIds), std::end(kConfirmIds), r.need_zhuan.front()) != std::end(kConfirmIds))
      d.confirm = true;
  }
  return d;
}

// Splits the pieces into requests of at most cap each: with a cap of 127, 300 pieces go out as
// 127, 127 and 46. An empty list sends nothing. The cap is held at 1 or more, because a step of 0
// would keep the loop from ever ending.
void EquipmentView::SendRebuildDecompose(const std::vector<int64_t>& series) {
  // The server takes no more pieces a request than the bag's recycling sends.
  const size_t cap = static_cast<size_t>(
      std::max(1, EquipRecycleConfig ? RecycleMaxCount(*EquipRecycleConfig) : kDefaultBatch));
  for (size_t from = 0; from < series.size(); from += cap) {
    const size_t to = std::min(series.size(), from + cap);
    std::vector<int64_t> batch(series.begin() + static_cast<std::ptrdiff_t>(from),
                               series.begin() + static_cast<std::ptrdiff_t>(to));
    // Taken before the call, because the batch is moved in the same argument list and the order in
    // which arguments are evaluated is not fixed.
    const int count = static_cast<int>(batch.size());
    EquipmentCtrl::SendEquipRebuild(EquipmentData::RebuildOpType::DECOMPOSE, count, std::move(batch));
  }
}

void EquipmentView::OnBtnClickHandler(int button) {
  RebuildTab& t = rebuild_;
  switch (button) {
    case 1:
      if (DescTipService::Instance)
        DescTipService::Instance->SetContent(EquipmentText("RebuildDetail"), EquipmentText("RebuildTitle"));
      return;
    case 2: {
      RebuildDecompose d = GetDecompseData();
      // Stops here when nothing is ticked or the ticked rows hold no pieces, so neither an alert
      // nor a request follows.
      if (d.count <= 0) {
        Notice("RebuildNoEquip");
        return;
      }
      if (!d.confirm) {
        SendRebuildDecompose(d.series);
        return;
      }
      // One alert serves all confirmations until the release. Its text and OK action are set again
      // each time, so an earlier selection is not sent by a later OK.
      if (!t.confirm) t.confirm = std::make_unique<Alert>();
      t.confirm->SetLableString(EquipmentText("RebuildExtraTips"));
      t.confirm->SetShowCheckBox(false);
      // The closure owns the list collected at the click. If the ticks or the bag change while the
      // alert is open, OK still sends the pieces chosen at that moment.
      t.confirm->SetOkFunc([series = std::move(d.series)] { SendRebuildDecompose(series); });
      t.confirm->Open();
      return;
    }
    case 3:
      // Has to come before the can_upgrade test: at the top level can_upgrade is false as well,
      // and the player would be told that chips are short.
      if (EquipmentData::GetRebuildLevel() >= EquipmentData::GetRebuildMaxLevel()) {
        Notice("RebuildMaxLevel");
      } else if (!t.can_upgrade) {
        Notice("RebuildNoEnough");
      } else {
        // Relies on can_upgrade from the last refresh; the chips are not counted again at the
        // click.
        EquipmentCtrl::SendEquipRebuild(EquipmentData::RebuildOpType::UPGRADE);
      }
      return;
    default:
      return;
  }
}

void EquipmentView::ReleaseRebuild() {
  RebuildTab& t = rebuild_;
  t.attr_list.reset();
  t.cmd_list.reset();
  // An empty progress lets the next init attach a new bar and make a new ball tail with it.
  t.progress.reset();
  t.level_num.reset();
  if (t.confirm) {
    // The alert is told to close itself down before its owner lets go of it; after reset there
    // would be no object left to call.
    t.confirm->DeleteMe();
    t.confirm.reset();
  }
  // Emptying the references lets init and refresh create the ambient effect and the glow again on
  // the next page; a kept one would make their guards skip that.
  t.ambient_effect = NodeRef();
  t.clip_effect = NodeRef();
  t.upgrade_glow = NodeRef();
  t.can_upgrade = false;
}
