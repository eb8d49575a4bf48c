/*
 * Shows one chosen skill in a modal popup: its icon, its name and a scrolling list of its
 * attributes. ShowSkill stores the index, opens the view and asks for a flush. The load callback
 * and the flush both end in FlushTips, which reads the stored index and ChopKillData afresh. The
 * attribute list is built in code at a placeholder's rectangle on load and dropped on release.
 */
#include "game/chop_kill/chop_xin_mo_tips.h"

#include "game/chop_kill/chop_kill_data.h"
#include "game/chop_kill/chop_kill_rows.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kTipRoot = "layout_xin_mo_skill_tip";
constexpr int kTipRow = 6;
constexpr int kTipListZ = 100;
constexpr float kTipListInterval = 2;

}  // namespace

ChopXinMoTips::ChopXinMoTips() : XuiBaseView(ViewName::ChopXinMoTips) {
  SetModal(true);
  texture_path_list = {"res/xui/f_compose.png"};
  config_tab = {{kLayout, kTipRow, {0}}};
}

ChopXinMoTips::~ChopXinMoTips() { DeleteMe(); }

Node* ChopXinMoTips::TipWidget(const std::string& name) const { return GetWidget(std::string(kTipRoot) + "." + name); }

void ChopXinMoTips::ShowSkill(int skill) {
  // Stored before the view opens, because loading draws from index through LoadCallBack.
  index = skill;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChopXinMoTips);
  else Open();
  Flush(0);
}

void ChopXinMoTips::OpenCallBack() { PlayOpenCloseSound(); }
void ChopXinMoTips::CloseCallBack() { PlayOpenCloseSound(); }

void ChopXinMoTips::LoadCallBack(int, int loaded_times) {
  Node* root = GetWidget(kTipRoot);
  // The null test on attr_list_ keeps a repeated load from building a second list under the same
  // root.
  if (loaded_times <= 1 && root && !attr_list_) {
    const XuiLayoutRow& row = config_tab.front();
    const LayoutRecord* at = row.config ? FindLayoutRecord(*row.config, "ph_xm_curAttr_list") : nullptr;
    const LayoutRecord* cell = row.config ? FindLayoutRecord(*row.config, "ph_xm_curAttr") : nullptr;
    if (at) {
      LayoutRecord tmpl;
      if (cell) tmpl = *cell;
      tmpl.kind = "layout";
      // The cell's position within the layout is cleared, while its size and other fields carry
      // over to the item template.
      tmpl.x = tmpl.y = 0;
      attr_list_ = ListView::Create(at->x, at->y, at->w, at->h, ScrollDirection::Vertical,
                                    [] { return std::make_unique<chop_kill::CurAttrItem>(); }, &tmpl);
      attr_list_->SetItemsInterval(kTipListInterval);
      attr_list_->SetJumpDirection(ListView::Top);
      attr_list_->AddTo(root, kTipListZ);
    }
  }
  FlushTips();
}

void ChopXinMoTips::OnFlush(const XuiFlushParam&, int) { FlushTips(); }

// Leaves attr_list_ null, which LoadCallBack requires before it builds a new list.
void ChopXinMoTips::ReleaseCallBack() { attr_list_.reset(); }

void ChopXinMoTips::FlushTips() {
  const ChopKillData* data = ChopKillData::Instance;
  // A flush may come before the layout is loaded; there is nothing to draw on then.
  if (!data || !GetWidget(kTipRoot)) return;
  if (auto* icon = dynamic_cast<ImageView*>(TipWidget("img_xm_skil")))
    icon->loadTexture(ResPath::GetInnerDemon("img_xm_skill_" + std::to_string(index)));
  const std::optional<ChopXMSkillConfig> skill = data->GetXMSkillConfig(index);
  // An index without a config empties the name, so the previous skill's name does not linger.
  if (auto* name = dynamic_cast<Label*>(TipWidget("text_name"))) name->setString(skill ? skill->name : std::string());
  if (attr_list_) {
    std::vector<ViewValue> rows;
    for (const ChopAttrItem& a : data->GetXMSkillAttrShow(index)) rows.push_back(ViewValue::Object(a));
    attr_list_->SetDataList(std::move(rows));
  }
}
