/*
 * Fills the red-packet popup from the controller's model and the open-server red-packet table. The
 * first load builds the award cells and wires the buttons; from then on loads and flushes go
 * through Draw, which sets the buttons, cells and text and finally has MakeShow add the weapon and
 * effect. Draw may run repeatedly, so whatever it creates is guarded by a stored node reference.
 * ReleaseCallBack drops those references and the cells.
 */
#include "game/conscience_charge/conscience_charge_view.h"

#include <string>

#include "config/server/conscience_charge_table.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/view_def.h"
#include "game/conscience_charge/conscience_charge_ctrl.h"
#include "game/take_redenvelope/take_redenvelope_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/game_math.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kConscienceCellZ = 10;
// Above kConscienceCellZ, so the weapon and effect are drawn over the award cells in the same
// parent.
constexpr int kConscienceShowZ = 20;
constexpr float kConscienceWeaponScale = 0.8f;
constexpr float kConscienceWeaponTurn = 180;
constexpr int kConscienceWeaponLoops = 9999;
constexpr Vec2 kConscienceWeaponOff{90, 50};
constexpr float kConscienceEffectOffX = 20;
// The claim: operation 2 of the red-packet requests.
constexpr int32_t kConscienceClaimOp = 2;

// Null when the controller does not exist or holds no model; Draw then leaves the widgets as they
// are.
ConscienceChargeData* ConscienceModel() { return ConscienceChargeCtrl::Instance ? ConscienceChargeCtrl::Instance->data.get() : nullptr; }

// A placeholder's centre.
Vec2 ConscienceCentre(const Rect& r) { return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}; }

}  // namespace

ConscienceChargeView::ConscienceChargeView() : XuiBaseView(ViewName::ConscienceChargeView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/guizuvip.png", "res/xui/title.png", "res/xui/mainui.png", "res/xui/multi_stage_charge.png",
                       "res/xui/conscience_charge.png"};
  config_tab = {{kLayout, 1, {0}}};
}

ConscienceChargeView::~ConscienceChargeView() { DeleteMe(); }

void ConscienceChargeView::LoadCallBack(int /*index*/, int loaded_times) {
  Node* root = GetWidget("layout_conscience_charge");
  if (!root) return;
  // Repeating this block would append a second set to cells_, and Draw matches cells to table rows
  // by index.
  if (loaded_times == 1) {
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    for (int k = 1; k <= kCells; ++k) {
      auto ph = ph_list.find("ph_award_cell" + std::to_string(k));
      // A missing placeholder makes the later cells move up: without ph_award_cell2, the cell at
      // ph_award_cell3 becomes cells_[1] and shows the second row.
      if (ph == ph_list.end()) continue;
      auto cell = std::make_unique<BaseCell>();
      cell->AddTo(root, kConscienceCellZ);
      const Vec2 c = ConscienceCentre(ph->second);
      // Half the cell size is taken off the centre so that the cell sits in the middle of a
      // placeholder of another size. A placeholder at x 100 that is 90 wide has its centre at 145.
      cell->SetPosition(c.x - BaseCell::kSize / 2, c.y - BaseCell::kSize / 2);
      cells_.push_back(std::move(cell));
    }
    XUI::AddClickEventListener(GetWidget("btn_topup"), [this] {
      CommonFunc::OpenChargeView();
      Close();
    }, true);
    XUI::AddClickEventListener(GetWidget("btn_receive"), [this] {
      // Only the request goes out here; the model keeps its claim state until a state message
      // changes it.
      TakeRedenvelopeCtrl::CSRedPacketReq(kConscienceClaimOp);
      Close();
    }, true);
    XUI::AddClickEventListener(GetWidget("btn_close"), [this] { Close(); }, true);
  }
  Draw();
}

void ConscienceChargeView::OnFlush(const XuiFlushParam& /*param*/, int /*index*/) { Draw(); }

void ConscienceChargeView::Draw() {
  const ConscienceChargeData* m = ConscienceModel();
  if (!m || !IsLoaded()) return;
  // 1. The buttons by the claim state.
  const std::optional<int32_t> flag = m->GetConscienceRecords();
  Node* receive = GetWidget("btn_receive");
  Node* topup = GetWidget("btn_topup");
  // An unset flag equals neither constant, so before the first message the recharge button shows.
  // Flag 1 shows the claim button enabled with its effect, and flag 2 shows it disabled.
  const bool earned = flag == ConscienceChargeData::kClaimable || flag == ConscienceChargeData::kClaimed;
  if (receive) {
    receive->setVisible(earned);
    XUI::SetButtonEnabled(receive, flag == ConscienceChargeData::kClaimable);
    XUI::SetButtonEffect(receive, flag == ConscienceChargeData::kClaimable);
  }
  if (topup) topup->setVisible(!earned);
  // 2. The cells, row by row; a row without an item leaves its cell empty.
  const OpenServerRedPacketTable* cfg = openServerRedPacket.get();
  for (size_t k = 0; k < cells_.size(); ++k) {
    // The row is null when the table is absent or has fewer rows than there are cells.
    const RedPacketAwardRow* row = cfg && k < cfg->conscienceFirstCharge.size() ? &cfg->conscienceFirstCharge[k] : nullptr;
    if (!row || row->id == 0) {
      // Clearing matters on a redraw, when the cell may still hold an earlier item.
      cells_[k]->ClearData();
      continue;
    }
    CommonFunc::AwardData item;
    item.type = row->type;
    item.id = row->id;
    item.count = 1;
    cells_[k]->SetData(ViewValue::Object(item));
  }
  // 3. Nothing more until the server has told the packet's amount.
  const std::optional<int64_t> amount = m->GetConscienceCharge();
  // This also holds back the weapon and effect below. Only an unset amount stops here; an amount
  // of 0 is shown.
  if (!amount) return;
  // 4. The text.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_name")); rich && Language::Instance) {
    const std::string text = Language::Instance->Format("TakeRedPacket", "tips", cfg ? cfg->chargeSchedule : int64_t{0}, *amount) +
                             Language::Instance->Text("TakeRedPacket", "tips2");
    RichTextUtil::ParseRichText(rich, text, kTextSize);
  }
  // 5. The weapon and its effect, once a load.
  MakeShow();
}

// Runs on each Draw that has an amount, but creates a node only while its reference is empty. If
// the sprite cannot be made, weapon_ stays empty and the next Draw tries again.
void ConscienceChargeView::MakeShow() {
  Node* root = GetWidget("layout_conscience_charge");
  if (!root) return;
  if (!weapon_.get()) {
    const Rect at = PlaceholderRect("ph_item1", Rect(60, 200, 100, 100));
    const AnimRes anim = ResPath::GetWuqiBigAnimPath(kWeaponRes, "stand", GameMath::DirDown);
    if (std::unique_ptr<AnimateSprite> sprite = RenderUnit::CreateAnimSprite(anim.path, anim.name, std::nullopt, kConscienceWeaponLoops)) {
      sprite->setRotation(kConscienceWeaponTurn);
      sprite->setScale(kConscienceWeaponScale);
      // With the rect at (60, 200), the offset puts the weapon at (150, 250).
      sprite->setPosition(at.origin.x + kConscienceWeaponOff.x, at.origin.y + kConscienceWeaponOff.y);
      weapon_ = NodeRef(root->addChild(std::move(sprite), kConscienceShowZ));
    }
  }
  if (!effect_.get()) {
    const Rect at = PlaceholderRect("ph_item2", Rect(60, 200, 100, 100));
    EffectArgs args;
    args.zorder = kConscienceShowZ;
    args.x = at.origin.x + kConscienceEffectOffX;
    args.y = at.origin.y;
    effect_ = NodeRef(RenderUnit::CreateEffect(kEffectId, root, args));
  }
}

// Empty references let MakeShow build the weapon and effect again on a later load.
void ConscienceChargeView::ReleaseCallBack() {
  cells_.clear();
  weapon_ = NodeRef();
  effect_ = NodeRef();
}
