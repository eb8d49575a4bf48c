// The idle map window's two renders: a row of the map list and a monster point.
#include <string>

#include "base/log.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/game_math.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kMapInfoSize = 20;
constexpr float kBossNameSize = 20;
constexpr float kModelBelowCentre = 50;

// Without role data the level is 0, so every map that asks more than 0 is drawn locked.
int64_t RenderRoleLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }

Node* Named(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

void ShowNamed(const XuiNodeList& nodes, const char* name, bool visible) {
  if (Node* n = Named(nodes, name)) n->setVisible(visible);
}

// Adapts ResPath's AnimRes to the path and name pair that the model display asks for by id, action
// and direction.
ModelAnimate::PathFunc MonsterSheet() {
  return [](int id, const std::string& action, int dir) {
    AnimRes r = ResPath::GetMonsterAnimPath(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

std::string DigitsRoot(const char* prefix) {
  std::string root = ResPath::GetMultiGuaJi(prefix);
  const std::string ext = ".png";
  // The size test must come first: for a root shorter than ".png" the unsigned subtraction would
  // wrap and compare would throw. A root "a/b_.png" becomes "a/b_", and one without the extension
  // stays as it is.
  if (root.size() >= ext.size() && root.compare(root.size() - ext.size(), ext.size(), ext) == 0) root.resize(root.size() - ext.size());
  return root;
}

}  // namespace

// ---- MapCellRender ----

void MapCellRender::CreateChild() { BaseRender::CreateChild(); }

void MapCellRender::OnFlush() {
  const MultiGuaJiScene* s = data_.AsObject<MultiGuaJiScene>();
  if (!s) return;
  // Alternating rows: odd maps keep the dark background, even ones the light.
  ShowNamed(node_t_list, "img_cell_white", s->id % 2 == 0);
  ShowNamed(node_t_list, "img_cell_black", s->id % 2 != 0);
  // The lock compares with the role's exact level, without the margin that OnClick grants, so a
  // row can show the lock and still be opened by a click.
  const bool open = s->needLevel <= RenderRoleLevel();
  ShowNamed(node_t_list, "img_lock", !open);
  if (auto* rich = dynamic_cast<RichText*>(Named(node_t_list, "rich_map_info"))) {
    const char* key = open ? "curShowMapInfo1" : "curShowMapInfo2";
    RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->Format("MultiGuaJi", key, s->needLevel) : "",
                                kMapInfoSize, Color3B{COLOR3B.COLOR_FFE9B9.r, COLOR3B.COLOR_FFE9B9.g, COLOR3B.COLOR_FFE9B9.b});
  }
}

void MapCellRender::OnClick() {
  const MultiGuaJiScene* s = data_.AsObject<MultiGuaJiScene>();
  MultiGuaJiCtrl* c = MultiGuaJiCtrl::Instance;
  if (!s || !c) return;
  // Called before the level test, so a refused row and an accepted one both ask for the list to
  // close.
  c->closeMapList();
  // A map may be looked at up to (SCENE_NUM - 1) * DIFF_LEVEL levels above the role.
  if (RenderRoleLevel() + (MultiGuaJiData::SCENE_NUM - 1) * MultiGuaJiData::DIFF_LEVEL < s->needLevel) {
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingTopRightText(Language::Instance->TextAt({"MultiGuaJi", "levelNotEnough"}));
    return;
  }
  c->changeCurMap(s->id);
  c->showCurMonster(s->id);
}

// ---- MonsterCellRender ----

MonsterCellRender::MonsterCellRender() = default;
// Defaulted here and not in the header, where MonsterDisplay and NumberBar are only forward
// declared: unique_ptr needs the complete types to delete them.
MonsterCellRender::~MonsterCellRender() = default;

void MonsterCellRender::CreateChild() {
  BaseRender::CreateChild();
  SetSelectEffectImage(ResPath::GetMultiGuaJi("mulmonster"));
  if (Node* layout = Named(node_t_list, "layout_monster")) {
    display_ = std::make_unique<MonsterDisplay>(layout, MonsterSheet());
    const Size s = layout->getContentSize();
    // Centred across and 50 under the middle: a layout 200 high puts the model at y 50.
    display_->SetPosition(s.width / 2, s.height / 2 - kModelBelowCentre);
    display_->Show("stand", GameMath::DirDownLeft);
  }
  if (auto ph = ph_list.find("ph_monster_bat"); ph != ph_list.end() && GetView()) {
    level_ = std::make_unique<NumberBar>();
    level_->SetRootPath(DigitsRoot("multyGuaJI_"));
    level_->SetSpace(-1);
    level_->SetGravity(1);
    // The view node passes to the scene tree, while level_ stays with the render so that OnFlush
    // can set the number.
    if (std::unique_ptr<Node> v = level_->TakeView()) {
      v->setPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
      GetView()->addChild(std::move(v), 10);
    }
  }
  // The handler reads point_ at the time of the click, so the tip gets the row of the latest
  // flush, with the name, entityid and lv found there.
  XUI::AddClickEventListener(Named(node_t_list, "img_1"), [this] {
    if (MultiGuaJiCtrl::Instance) MultiGuaJiCtrl::Instance->showMonsterTip(point_);
  });
}

void MonsterCellRender::OnFlush() {
  const MultiGuaJiPoint* p = data_.AsObject<MultiGuaJiPoint>();
  if (!p) return;
  // The render works on its own copy: the fields filled in below change point_ and leave the row
  // in data_ as it was.
  point_ = *p;
  const MultiGuaJiCtrl* c = MultiGuaJiCtrl::Instance;
  // 1. The experience a minute.
  if (auto* award = dynamic_cast<Label*>(Named(node_t_list, "text_award"))) award->setString(std::to_string(point_.cfg.harvestRate) + "/分钟");
  // 2. The current point.
  ShowNamed(node_t_list, "img_GuaJiIng", c && c->isGuaJi > 0 && c->bossId == point_.cfg.monsterId);
  // 3. The name, and 5. the level, from the monster table.
  std::shared_ptr<const MonsterCfg> cfg = point_.cfg.monsterId > 0 ? BossData::GetMonsterCfg(point_.cfg.monsterId) : nullptr;
  // Without a monster row the fields are cleared, so a render given a new row keeps nothing of the
  // previous monster. The level is then 0, which counts as reachable below.
  point_.name = cfg ? cfg->name : "";
  point_.entityid = cfg ? cfg->id : 0;
  point_.lv = cfg ? cfg->level : 0;
  if (auto* rich = dynamic_cast<RichText*>(Named(node_t_list, "rich_boss_name"))) {
    // The name is escaped because it stands inside the {wordcolor;...} markup, where its own
    // characters could otherwise be read as markup.
    RichTextUtil::ParseRichText(rich, "{wordcolor;ffe9b9;" + RichTextUtil::EscapeRichText(point_.name) + "}", kBossNameSize);
    XUI::RichTextSetCenter(rich);
  }
  // 4. The model, facing down-left in its standing pose.
  if (display_) {
    display_->SetVisible(cfg && point_.cfg.monsterId > 0);
    display_->SetMonsterVo(cfg ? cfg->resid : 0);
    display_->Show("stand", GameMath::DirDownLeft);
  }
  if (level_) level_->SetNumber(point_.lv);
  // 6. A monster above the role's level is marked and takes no tap.
  const bool reachable = point_.lv <= RenderRoleLevel();
  ShowNamed(node_t_list, "img_Lv_not_enough", !reachable);
  if (auto* img = dynamic_cast<Widget*>(Named(node_t_list, "img_1"))) img->setTouchEnabled(reachable);
  // Turning off touch does not undo an earlier selection, so a cell that now holds a monster out
  // of reach drops it here.
  if (!reachable) SetSelect(false);
}

void MonsterCellRender::CreateSelectEffect() {
  BaseRender::CreateSelectEffect();
  // The base class may end without an effect node; that is logged and the cell goes on without
  // one.
  if (!select_effect()) ErrorLog("BaseRender:CreateSelectEffect fail");
}
