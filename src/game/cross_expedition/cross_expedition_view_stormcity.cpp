// The expedition window's storm-city tab: the siege's opening time and joining condition, the
// reward icon (the siege reward popup) with its reminder effect, the rules, the go button that
// teleports into the siege while it runs, the page's two looping effects, the three titles of
// the holding guild with their items' tips, and the page drawn from the model's view record.
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/map/map_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "config/tables/map_config_table.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kBgEffect = 253, kFightEffect = 252;
// Title i, counted from 1, shows texture title_(22 + i - 1) and opens item 2822 + i - 1, so i = 3
// gives title_24 and item 2824. Both runs have to stay consecutive for this to hold.
constexpr int kFirstTitle = 22, kFirstTitleItem = 2822;
constexpr float kTextFontSize = 18;
constexpr Color3B kFightColor{255, 90, 70};
constexpr Color3B kOccupyColor{255, 228, 173};

std::string ScText(const char* key) { return Language::Instance ? Language::Instance->Text("CrossExpedition", key) : ""; }

}  // namespace

// i counts from 1 over the titles InitCrossStormcity really created. Zero, a negative number or
// one past the end gives nullptr.
Node* CrossExpeditionView::GetTitleWidget(int i) const {
  if (i < 1 || static_cast<size_t>(i) > titles_.size()) return nullptr;
  return titles_[static_cast<size_t>(i - 1)].get();
}

// Fills the fixed texts, wires the three buttons and creates the effects and titles. What depends
// on the siege's state is left to FlushStormcity, which does nothing until stormcity_built_ is set
// near the end of this method.
void CrossExpeditionView::InitCrossStormcity() {
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_sc_open_time")))
    RichTextUtil::ParseRichText(rich, ScText("StormcityOpenTime"), kTextFontSize);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_sc_condition")))
    RichTextUtil::ParseRichText(
        rich, Language::Instance ? Language::Instance->Format("CrossExpedition", "StormcityCon", CrossExpeditionData::GetStormcityPlayLv()) : "",
        kTextFontSize);
  XUI::AddClickEventListener(GetWidget("btn_sc_reward"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossActivityPopUpView2);
  }, true);
  XUI::AddClickEventListener(GetWidget("btn_sc_rule"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(ScText("StormcityTipsDesc"), ScText("StormcityTipsTitle"));
  });
  XUI::AddClickEventListener(GetWidget("btn_sc_go"), [this] {
    const CrossExpeditionData* data = CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->data.get() : nullptr;
    // Openness is read from the model at the moment of the click, so the button needs no update
    // when the siege starts or ends. Without a model the siege counts as closed: the player gets
    // the hint and the window stays open.
    if (!data || !data->IsStormcityOpen()) {
      if (SystemHint::Instance && Language::Instance)
        SystemHint::Instance->FloatingTopRightText(Language::Instance->Text("WangChengZhengBa", "Desc11"));
      return;
    }
    MapCtrl::FlyTo(TelePort::enActivityTransmit, CrossExpeditionData::CrossStormcityMapInfo[0], CrossExpeditionData::CrossStormcityMapInfo[1]);
    Close();
  }, true);
  EffectArgs loop;
  if (Node* bg = GetWidget("img_sc_bg")) RenderUnit::CreateEffect(kBgEffect, bg, loop);
  // Only the fight effect is kept, because FlushStormcity shows and hides it with the siege's
  // status. The background effect runs on untouched.
  if (Node* tag = GetWidget("img_sc_tag")) fight_effect_ = NodeRef(RenderUnit::CreateEffect(kFightEffect, tag, loop));
  Node* page = GetWidget("layout_cross_stormcity");
  // Emptied first, so that a second build does not leave references to the earlier titles in front
  // of the new ones.
  titles_.clear();
  for (int i = 1; i <= 3; ++i) {
    auto ph = ph_list.find("ph_sc_title" + std::to_string(i));
    // A missing placeholder costs only its own title; the loop goes on with the next one.
    if (!page || ph == ph_list.end()) continue;
    const Rect& r = ph->second;
    auto title = XUI::CreateImageView(r.origin.x, r.origin.y, ResPath::GetTitle("title_" + std::to_string(kFirstTitle + i - 1)), true);
    title->setContentSize(r.size);
    // The page takes the image over here and title is moved from, so the listener and titles_ have
    // to use the returned pointer.
    Node* t = page->addChild(std::move(title));
    // Worked out per pass and captured by value, so each title keeps its own item id after the
    // loop variable is gone.
    const int item_id = kFirstTitleItem + i - 1;
    XUI::AddClickEventListener(t, [item_id] {
      if (TipsCtrl::Instance) TipsCtrl::Instance->OpenItem(ViewValue::Map({{"item_id", item_id}, {"num", 1}, {"is_bind", 0}}), EquipTip::FROM_NORMAL);
    });
    titles_.push_back(NodeRef(t));
  }
  // Set before the request below, so that a FlushStormcity brought on by the answer finds the page
  // ready to draw.
  stormcity_built_ = true;
  FlushRewardEffect();
  CrossExpeditionCtrl::ReqCrossGuildHcWar(CrossExpeditionData::ReqType::GET_VIEW_INFO);
}

// Draws the page from the stored view record. It may be called at any time: before the page is
// built or before a record exists it leaves everything as it stands.
void CrossExpeditionView::FlushStormcity() {
  const CrossExpeditionData* data = CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->data.get() : nullptr;
  const CrossGuildHcWarViewRecord* rec = data ? data->GetCrossGuildHcWarViewInfo() : nullptr;
  if (!stormcity_built_ || !rec) return;
  const int status = rec->fightStatus;
  const bool fight = status == CrossExpeditionData::FightStatus::FIGHT;
  for (int i = 1; i <= 3; ++i)
    if (Node* line = GetWidget("img_sc_fight_line" + std::to_string(i))) line->setVisible(i == status);
  if (Node* e = fight_effect_.get()) e->setVisible(fight);
  if (auto* tag = dynamic_cast<ImageView*>(GetWidget("img_sc_tag"))) {
    // The size is read before the texture changes and put back afterwards, so the tag keeps its
    // layout size whichever picture it carries.
    const Size size = tag->getContentSize();
    tag->loadTexture(ResPath::GetCrossExpedition(fight ? "img_fight" : "img_occupy"));
    tag->setContentSize(size);
    // Every status but FIGHT selects the occupy picture, 0 included, so the tag has to be hidden
    // separately for status 0.
    tag->setVisible(status != 0);
  }
  // The guild's name appears only outside a fight and only when it isn't empty. During a fight the
  // no-occupier text stands here in the fight colour, even if the record still carries a name.
  if (auto* occupier = dynamic_cast<Label*>(GetWidget("text_sc_occupier"))) {
    // A label draws its text plain: the other server's guild name needs no escaping here.
    occupier->setString(!fight && !rec->opStr.empty() ? rec->opStr : ScText("StormcityNoOccupy"));
    occupier->setColor(fight ? kFightColor : kOccupyColor);
  }
  for (const char* name : {"img_sc_occupier1", "img_sc_occupier2"})
    if (Node* n = GetWidget(name)) n->setVisible(false);
}
