// The ghost equipment window's frame: settings and layout rows, the base's hooks, the four-tab bar
// with its gate registration, the tab red dots, the flush routing, the worn-equipment
// subscription, the other tabs' hooks and the release.
#include "game/ghost_equipment/ghost_equipment_view.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/common/res_path.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kLayoutTable = "ghost_equipmen_ui_cfg";
// The group reminders are "GhostEquip" followed by the group number.
constexpr size_t kGroupNumberFrom = 10;

GhostEquipmentData* FrameModel() { return GhostEquipmentData::Instance; }

// The group of a group reminder's name ("GhostEquip3" -> 3); none for any other name.
std::optional<int> GroupOfRemind(const std::string& name) {
  // This only settles the prefix and that something follows it. A name with letters after
  // "GhostEquip" passes here and is dropped by the digit test below.
  if (name.size() <= kGroupNumberFrom || name.compare(0, kGroupNumberFrom, "GhostEquip") != 0) return std::nullopt;
  const std::string digits = name.substr(kGroupNumberFrom);
  // Two digits at most keep atoi far from overflow. "GhostEquip12" gets past this line and fails
  // the range check, while "GhostEquip03" is accepted as group 3.
  if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int group = std::atoi(digits.c_str());
  if (group < 1 || group > GhostEquipmentView::EQUIP_MAX_NUM) return std::nullopt;
  return group;
}

}  // namespace

GhostEquipmentView::GhostEquipmentView() : XuiBaseView(ViewName::GhostEquipment) {
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::ghost_equipment_one;
  texture_path_list = {"res/xui/f_ghost_equip.png", "res/xui/title.png", "res/xui/f_role.png"};
  const std::vector<int> every(kTabOrder.begin(), kTabOrder.end());
  // Each entry is a layout table, a row in it and the tabs that use the row. The two common rows
  // serve all four tabs, the others one tab each, so a tab's own widgets exist only once its row
  // has been loaded.
  config_tab = {{"common_new_ui_cfg", 1, every},
                {"common_new_ui_cfg", 2, every},
                {kLayoutTable, 1, {TabIndex::ghost_equipment_one}},
                {kLayoutTable, 3, {TabIndex::ghost_equipment_beast_soul}},
                {kLayoutTable, 4, {TabIndex::ghost_equipment_zhuling}},
                {kLayoutTable, 6, {TabIndex::ghost_equipment_blood}}};
  titlePathIndex = {{TabIndex::ghost_equipment_one, ResPath::GetFTitle("ghost_equipmen_title")},
                    {TabIndex::ghost_equipment_beast_soul, ResPath::GetFTitle("ghost_equipmen_ba_title")},
                    {TabIndex::ghost_equipment_zhuling, ResPath::GetFTitle("ghost_zhuling_title")},
                    {TabIndex::ghost_equipment_blood, ResPath::GetFTitle("ghost_blood_title")}};
  // The counts arrive for the window's whole life, built or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { GhostRemindChange(name, num); }));
}

GhostEquipmentView::~GhostEquipmentView() {
  // The handler captures this, so the subscription is dropped before the teardown starts. DeleteMe
  // is called here because virtual calls still reach this class's overrides while this destructor
  // runs; from the base's destructor they would not.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

Node* GhostEquipmentView::TabWidget(const char* root, const std::string& name) const {
  // The root keeps equal names apart: "layout_blood.btn_upgrade" and
  // "layout_ghost_equip.btn_upgrade" are different keys.
  return GetWidget(std::string(root) + "." + name);
}

std::optional<Rect> GhostEquipmentView::TabPlaceholder(const char* root, const std::string& name) const {
  auto it = ph_list.find(std::string(root) + "." + name);
  if (it == ph_list.end()) return std::nullopt;
  return it->second;
}

// ---------------------------------------------------------------------------------- hooks

void GhostEquipmentView::LoadCallBack(int index, int loaded_times) {
  // Window-wide setup belongs to the first row loaded after a release; later tabs only build their
  // own part below. The bar has to exist before its pointer is registered with the view manager.
  if (loaded_times <= 1) {
    InitTabbar();
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::GhostEquipment, tabbar_.get());
    // The registration shows every tab the gate allows; the beast souls have no gate row, their
    // tab follows the server's open flag.
    ApplyBeastSoulTab();
    // The null test prevents a second subscription. The model is remembered along with the handle,
    // so that the release can tell whether it is still the current one.
    if (EquipData::Instance && !worn_owner_) {
      worn_owner_ = EquipData::Instance;
      worn_handle_ = worn_owner_->NotifyDataChangeCallBack([this](int slot, int64_t) { OnWornChange(slot); });
    }
  }
  switch (index) {
    case TabIndex::ghost_equipment_one: InitGroupsView(); return;
    case TabIndex::ghost_equipment_beast_soul: InitBeastSoulView(); return;
    case TabIndex::ghost_equipment_zhuling: InitZhuLingView(); return;
    case TabIndex::ghost_equipment_blood:
      GhostEquipmentCtrl::SendCSGhostEquipBloodReq(GhostEquipmentData::BloodOpType::INFO);
      InitBloodView();
      return;
    default: return;
  }
}

void GhostEquipmentView::ShowIndexCallBack(int index) {
  // The bar follows the shown tab here, so it also matches when the tab was changed by something
  // other than a click on the bar.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
}

void GhostEquipmentView::OpenCallBack() { isOpen = true; }

void GhostEquipmentView::CloseCallBack() {}

void GhostEquipmentView::OnFlush(const XuiFlushParam& param_t, int index) {
  // One flush can carry several keys, handled in turn; unknown ones are ignored. The index matters
  // for "all" and "equip_and_bag" only, since the other keys act on the bar that all tabs share.
  for (const auto& [key, value] : param_t) {
    (void)value;
    if (key == "all") {
      switch (index) {
        case TabIndex::ghost_equipment_beast_soul: FlushBeastSoulView(); break;
        case TabIndex::ghost_equipment_zhuling:
          // The first full refresh after an opening chooses the wash kind; later ones redraw.
          if (isOpen) {
            ZhuLingListSelectIndex();
            isOpen = false;
          } else {
            FlushZhuLingView();
          }
          break;
        case TabIndex::ghost_equipment_blood: FlushBloodView(); break;
        default: break;  // the slot-group tab draws on its own keys
      }
    } else if (key == "equip_and_bag") {
      // A worn change can request this redraw before the slot-group tab has been built, when there
      // is nothing to draw on.
      if (index == TabIndex::ghost_equipment_one && groups_.built) {
        FlushGroupInfo();
        FlushSlotGrid();
      }
    } else if (key == "remind") {
      FlushTabRemind();
    } else if (key == "isOpen") {
      ApplyBeastSoulTab();
    } else if (key == "isOpenBlood") {
      ApplyBloodTab();
    }
  }
}

void GhostEquipmentView::ReleaseCallBack() {
  ReleaseGroupsView();
  // This is a plain copy of the pointer tabbar_ owns, so it is cleared before the bar is
  // destroyed.
  tabbar = nullptr;
  tabbar_.reset();
  ReleaseBeastSoulView();
  DeleteZhuLingView();
  ReleaseBloodView();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::GhostEquipment);
  // The stored pointer is compared before it is used: if the model has since been destroyed or
  // replaced, it is not dereferenced and the old handle is not given to a different model.
  if (worn_owner_ && worn_owner_ == EquipData::Instance) worn_owner_->UnNotifyDataChangeCallBack(worn_handle_);
  // Clearing the owner lets the next load subscribe again, as LoadCallBack does so only while it
  // is null.
  worn_owner_ = nullptr;
  worn_handle_ = {};
}

// ---------------------------------------------------------------------------------- frame

void GhostEquipmentView::InitTabbar() {
  Node* root = GetRootNode();
  // A repeated call keeps the existing bar. Without a root node no bar is made, which is why the
  // other methods test tabbar_ first.
  if (tabbar_ || !root) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  for (size_t i = 1; i <= kTabOrder.size(); ++i) {
    // Picture names count from 1 in the order of kTabOrder, so the second tab uses
    // "ghost_equip_2_normal" and "ghost_equip_2_select". Reordering the tabs means renumbering the
    // pictures.
    const std::string name = "ghost_equip_" + std::to_string(i);
    images.emplace_back(ResPath::GetFTabbar(name + "_normal"), ResPath::GetFTabbar(name + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->setStyleVisible(true);
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); }, backgrounds,
                              true, images);
  tabbar_->SetTabIndexes(std::vector<int>(kTabOrder.begin(), kTabOrder.end()));
  tabbar_->SetSpaceInterval(kTabbarSpace);
  tabbar_->ChangeToIndex(GetShowIndex() > 0 ? GetShowIndex() : def_index);
  tabbar = tabbar_.get();
  // Reminder counts may have arrived before this bar existed; they are kept in remind_temp, so a
  // new bar gets its dots at once.
  FlushTabRemind();
  ApplyBeastSoulTab();
}

void GhostEquipmentView::SelectTabCallback(int index) {
  if (IsOpen()) ChangeToIndex(index);
}

void GhostEquipmentView::ApplyBeastSoulTab() {
  // Without the model the tab's visibility stays as it was.
  if (tabbar_ && FrameModel()) tabbar_->SetToggleVisible(TabIndex::ghost_equipment_beast_soul, FrameModel()->GetIsOpen());
}

void GhostEquipmentView::ApplyBloodTab() {
  if (!tabbar_ || !ViewManager::Instance) return;
  tabbar_->SetToggleVisible(TabIndex::ghost_equipment_blood,
                            ViewManager::Instance->CanShowUi(ViewName::GhostEquipment, TabIndex::ghost_equipment_blood).allowed);
}

void GhostEquipmentView::OnWornChange(int slot) {
  // A change beside the shown group's eight positions leaves the slot-group tab as it is; a new
  // whole list (slot -1) redraws it.
  const int first = GhostEquipmentData::WornPos(select_tab, 1);
  // This relies on a group's positions being consecutive: if first is f, slots f to f + 7 redraw
  // the tab and f + 8 does not.
  if (slot < 0 || (slot >= first && slot < first + EQUIP_MAX_NUM)) Flush(TabIndex::ghost_equipment_one, "equip_and_bag");
  // No slot filter applies here, because the infuse tab keeps its own group in select_type, which
  // can differ from select_tab.
  Flush(TabIndex::ghost_equipment_zhuling);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GhostEquipWash);
}

void GhostEquipmentView::GhostRemindChange(const std::string& remind_name, int num) {
  if (remind_name == RemindName::GhostEquipBeastSoul) {
    remind_temp[TabIndex::ghost_equipment_beast_soul] = num;
  } else if (remind_name == RemindName::GhostEquipWash) {
    remind_temp[TabIndex::ghost_equipment_zhuling] = num;
  } else if (remind_name == RemindName::GhostEquipBlood) {
    remind_temp[TabIndex::ghost_equipment_blood] = num;
  } else if (std::optional<int> group = GroupOfRemind(remind_name)) {
    remind_num_list[*group] = num;
    // The sum is rebuilt from each group's last count rather than adjusted. With groups 2 and 5 at
    // 1 each it is 2; when group 2 reports 0 it becomes 1, and the tab's dot stays on.
    int sum = 0;
    for (const auto& [g, n] : remind_num_list) sum += n;
    remind_temp[TabIndex::ghost_equipment_one] = sum;
  } else {
    // The event carries other reminders too; leaving here spares the window a flush for them.
    return;
  }
  Flush(0, "remind");
}

void GhostEquipmentView::FlushTabRemind() {
  if (!tabbar_) return;
  for (int tab : kTabOrder) {
    auto it = remind_temp.find(tab);
    // A tab that has had no count yet is treated as 0. The call is made in both cases, so a dot
    // also goes out when its count drops.
    tabbar_->SetRemindByIndex(tab, it != remind_temp.end() && it->second > 0, ResPath::GetFCommon("remind_bg_1"));
  }
}
