/*
 * Takes a page from its first record to built widgets and back down to nothing. SetData stores the
 * record and Flush chooses the way on: queue in the step pool, start the build, or redraw.
 * is_ui_created means the build has started and texture_is_loaded that the atlases are in; between
 * the two Flush does nothing. The loader's callbacks finish the build in CreateUI, and DeleteMe
 * cuts them off through life_ and the stored handles.
 */
#include "game/common_new_activity/common_activity_render.h"

#include <algorithm>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "platform/host/resource_loader.h"
#include "platform/scene/widgets.h"
#include "runtime/fps_sample_util.h"
#include "runtime/status.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/step_pool.h"

CommonActivityRender::CommonActivityRender(std::string_view name, int type, int tab, std::vector<FestivalLayoutRow> rows)
    : nNowFlushTime(Status::NowTime), viewname(name), actType(type), taggleindex(tab), config_tab(std::move(rows)) {
  // own_view_ owns the root until TakeView hands it over; view only refers to it, so the setters
  // below keep working after the move.
  own_view_ = Layout::create();
  own_view_->setAnchorPoint({0, 0});
  view = own_view_.get();
}

CommonActivityRender::~CommonActivityRender() { DeleteMe(); }

void CommonActivityRender::DeleteMe() {
  if (deleted_) return;
  // Set first, so a ReleaseCallBack that calls DeleteMe or Flush again does nothing.
  deleted_ = true;
  ReleaseCallBack();
  view.reset();
  own_view_.reset();
  node_parent_list = nullptr;
  // Dropped before the aborts, so a load callback arriving from here on finds it expired.
  life_.reset();
  if (HostResourceLoader* loader = HostResourceLoader::Instance) {
    for (const auto& [path, handle] : loading_texture_list) loader->abort(path, handle);
    for (const std::string& path : loaded_path_list) loader->release(path);
  }
  loading_texture_list.clear();
  loaded_path_list.clear();
  async_task_count = 0;
  if (is_add_step) {
    StepPool::Instance().DelStep(this);
    is_add_step = false;
  }
}

std::unique_ptr<Layout> CommonActivityRender::TakeView() { return std::move(own_view_); }

void CommonActivityRender::SetPosition(float x, float y) {
  if (Node* v = view.get()) v->setPosition(x, y);
}
void CommonActivityRender::SetContentSize(float w, float h) {
  if (Node* v = view.get()) v->setContentSize(Size(w, h));
}
void CommonActivityRender::SetAnchorPoint(float x, float y) {
  if (Node* v = view.get()) v->setAnchorPoint({x, y});
}
void CommonActivityRender::SetVisible(bool visible) {
  if (Node* v = view.get()) v->setVisible(visible);
}

void CommonActivityRender::SetData(FestivalPageRecord record) {
  data = std::move(record);
  nNowFlushTime = Status::NowTime;
  Flush();
}

// A queued page keeps waiting whatever the frame rate does. With both switches on and the
// threshold at 45, a new page waits at 50 fps and builds at once at 30, but one already queued
// still waits at 30. Without a sampler the rate counts as 0, so a new page builds at once.
bool CommonActivityRender::UseFpsControlStepCalc() const {
  if (!is_use_step_calc) return false;
  if (!isUseFpsControl) return true;
  const int fps = FpsSampleUtil::Instance ? FpsSampleUtil::Instance->GetFps() : 0;
  return is_add_step || fps >= max_use_step_calc;
}

void CommonActivityRender::Flush() {
  if (deleted_) return;
  // Only the build waits: a built page that waited here would never redraw, since its step
  // builds nothing.
  if (!is_ui_created && UseFpsControlStepCalc()) {
    // If the pool does not take the page, the flag stays false and the build goes ahead below.
    if (!is_add_step) is_add_step = StepPool::Instance().AddStep(this);
    if (is_add_step) return;
  }
  if (!is_ui_created) {
    CreateChild();
  } else if (texture_is_loaded) {
    OnFlush();
  }
  // Otherwise the atlases still load: the build that follows draws the latest record.
}

void CommonActivityRender::Step() {
  is_add_step = false;
  if (!deleted_ && !is_ui_created) CreateChild();
}

void CommonActivityRender::CreateChild() {
  // Set before loading starts, so a SetData during the load cannot start a second build.
  is_ui_created = true;
  AsyncLoadPlist();
}

void CommonActivityRender::AsyncLoadPlist() {
  std::vector<std::string> paths;
  if (CommonNewActivityData::Instance) paths = CommonNewActivityData::Instance->GetLoadActivityTexture(viewname);
  // A path listed twice is loaded once: one handle per path.
  std::vector<std::string> unique;
  // Keeps the first occurrence and the order, and drops empty paths: a, b, a and an empty one
  // become a, b.
  for (std::string& p : paths)
    if (!p.empty() && std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(std::move(p));
  HostResourceLoader* loader = HostResourceLoader::Instance;
  if (!unique.empty() && !loader) ErrorLog("XuiBaseView:AsyncLoadPlist fail: no resource loader for ", viewname);
  // With nothing to load the widgets are built inside this call, before Flush returns.
  if (unique.empty() || !loader) {
    texture_is_loaded = true;
    CreateUI();
    return;
  }
  std::weak_ptr<char> alive = life_;
  for (const std::string& path : unique) {
    ++async_task_count;
    const int handle = loader->loadAsync(path, [this, alive](const std::string& done, bool ok, TexturePtr) {
      // Checked before any member is touched, since the page may already be gone.
      if (alive.expired()) return;
      --async_task_count;
      loading_texture_list.erase(done);
      if (!ok) {
        ErrorLog("XuiBaseView:AsyncLoadPlist fail:", done);
        return;
      }
      loaded_path_list.push_back(done);
      if (async_task_count <= 0) {
        texture_is_loaded = true;
        async_task_count = 0;
        CreateUI();
      }
    });
    loading_texture_list[path] = handle;
  }
}

void CommonActivityRender::CreateUI() {
  Node* root = view.get();
  for (const FestivalLayoutRow& row : config_tab) {
    // Tab 0 in a row stands for every tab: the page of tab 3 takes rows listing 0 or 3 and passes
    // over one listing only 1 and 2.
    const bool mine = std::any_of(row.tabs.begin(), row.tabs.end(), [this](int t) { return t == 0 || t == taggleindex; });
    if (!mine || !root || !ConfigManager::Instance) continue;
    const LayoutTablePtr table = ConfigManager::Instance->GetUiConfig(row.name).As<LayoutTable>();
    const LayoutRecord* record = table ? table->Get(row.index) : nullptr;
    if (!record) {
      DebugLog("[CommonActivityRender] ", viewname, " tab ", taggleindex, ": no layout ", row.name, " ", row.index);
      continue;
    }
    XUI::GeneratorUI(*record, root, taggleindex, node_t_list, node_tree, ph_list);
  }
  // The rows are used up here, as the layouts are parsed only once.
  config_tab.clear();
  InitData();
  InitView();
  OnFlush();
}
