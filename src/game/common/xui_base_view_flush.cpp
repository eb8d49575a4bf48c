// XuiBaseView: flushes, closing and release.
#include <algorithm>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "game/common/xui_base_view.h"
#include "platform/host/resource_loader.h"
#include "platform/host/texture_cache.h"
#include "platform/scene/director.h"
#include "runtime/ui/node_cleaner.h"

// ---- flushes ----

void XuiBaseView::Flush(int index, const std::string& key, const ViewValue& value) {
  // Values are merged into whatever already waits under the same index and key, so several flushes
  // before the timer fires reach OnFlush in one parameter set. They are kept for a closed window
  // too; only the timer needs an open one.
  flush_param_t[index][key].MergeFrom(value);
  if (delay_flush_timer == 0 && is_popup && GlobalTimerQuest::Instance) {
    // The timer serves the index shown when it was armed, not the one shown when it fires.
    const int shown = show_index;
    std::weak_ptr<char> alive = life_;
    delay_flush_timer = GlobalTimerQuest::AddDelayTimer(
        [this, alive, shown] {
          if (!alive.expired()) OnDelayFlush(shown);
        },
        0);
  }
}

void XuiBaseView::Flush(const std::vector<int>& indexes, const std::string& key, const ViewValue& value) {
  for (int index : indexes) Flush(index, key, value);
}

void XuiBaseView::OnDelayFlush(int index) {
  // Cleared before the handlers run, so a Flush made from inside OnFlush can arm a new timer.
  delay_flush_timer = 0;
  if (!is_popup || !IsLoadedIndex(index)) return;
  // Index 0 goes first, so values meant for the whole window are applied before those of the shown
  // index.
  FlushIndex(0);
  FlushIndex(index);
}

void XuiBaseView::FlushIndex(int index) {
  auto it = flush_param_t.find(index);
  if (it == flush_param_t.end() || !IsLoadedIndex(index)) return;
  // Taken out of the map before OnFlush runs: a handler that flushes the same index starts a fresh
  // entry and leaves the set being read alone.
  XuiFlushParam param = std::move(it->second);
  flush_param_t.erase(it);
  // The first flush of a window a tap opened passes the tap on to the windows it opens.
  struct TapChain {
    // Holds the decision made at construction, because first_flush_pending_ is cleared before the
    // destructor runs. The depth goes up by 1 and back down by the same 1 on every way out, with
    // changeTopTitle still inside the raised stretch.
    bool on;
    explicit TapChain(bool chain) : on(chain) { TapChainDepth() += on ? 1 : 0; }
    ~TapChain() { TapChainDepth() -= on ? 1 : 0; }
  } chain(opened_by_tap_ && first_flush_pending_);
  first_flush_pending_ = false;
  OnFlush(param, index);
  if (root_node) changeTopTitle(index);  // OnFlush may have released the window
}

void XuiBaseView::CancelDelayFlushTimer() {
  if (delay_flush_timer == 0) return;
  GlobalTimerQuest::CancelQuest(delay_flush_timer);
  delay_flush_timer = 0;
}

// ---- closing ----

void XuiBaseView::Close() {
  if (hide_count_raised_ && is_popup) GiveBackHideCount();
  // A window that is loaded but not open skips CloseCallBack and hiding by mode; it still gets its
  // delayed release when the mode is CloseDestroy.
  if (!is_popup) {
    if (close_mode == CloseMode::CloseDestroy) CloseDestroy();
    return;
  }
  CloseCallBack();
  if (close_mode == CloseMode::CloseVisible) {
    CloseVisible();
  } else {
    CloseDestroy();
  }
}

void XuiBaseView::CloseVisible() {
  // Only the timer is dropped here. Values waiting in flush_param_t survive hiding and are cleared
  // by Release.
  show_index = -1;
  SetVisible(false);
  CancelDelayFlushTimer();
}

void XuiBaseView::CloseDestroy() {
  CloseVisible();
  ArmReleaseTimer(kReleaseDelay, false);
}

// One pending release at a time; `free_resources` also gives unused atlases and textures back.
void XuiBaseView::ArmReleaseTimer(double delay, bool free_resources) {
  // While a release is pending a further request is ignored: neither its delay nor its
  // free_resources replaces the first one's.
  if (release_timer != 0 || !GlobalTimerQuest::Instance) return;
  std::weak_ptr<char> alive = life_;
  release_timer = GlobalTimerQuest::AddDelayTimer(
      [this, alive, free_resources] {
        if (alive.expired()) return;
        // Zeroed before Release, whose CancelReleaseTimer would otherwise cancel the quest that is
        // running right now.
        release_timer = 0;
        Release();
        if (!free_resources) return;
        if (HostResourceLoader::Instance) HostResourceLoader::Instance->freeUnused(true);
        if (TextureCache::Instance) TextureCache::Instance->removeUnused();
      },
      delay);
}

void XuiBaseView::CancelReleaseTimer() {
  if (release_timer == 0) return;
  GlobalTimerQuest::CancelQuest(release_timer);
  release_timer = 0;
}

// ---- release ----

void XuiBaseView::Release() {
  // With no nodes there is nothing to tear down, and waiting flush values stay as they are.
  if (!root_node && !real_root_node) return;
  UnRegisterRoleAttrEvents();
  titleImg.reset();
  play_eff.reset();
  moneyCellList.reset();
  CancelReleaseTimer();
  XUI::cancelAsyncByKey(this);
  // Runs while the nodes still stand, so a subclass can reach its widgets for the last time.
  ReleaseCallBack();

  if (Node* real = real_root_node.get()) {
    if (NodeCleaner::Instance) {
      NodeCleaner::Instance->AddNode(real);
    } else if (Director::Instance) {
      // Destroyed after the frame's step, so a handler of one of its buttons may release it.
      real->setVisible(false);
      Director::Instance->RemoveNodeLater(real);
    } else {
      real->removeFromParent();
    }
  }
  real_root_node.reset();
  root_node.reset();
  def_close_btn_.reset();
  close_btn_wired_ = false;

  if (HostResourceLoader::Instance) {
    // A pending load is aborted by its handle, a finished one is given back by its path.
    for (const auto& [path, handle] : loading_texture_list) HostResourceLoader::Instance->abort(path, handle);
    for (const auto& path : loaded_path_list) HostResourceLoader::Instance->release(path);
  }
  loading_texture_list.clear();
  loaded_path_list.clear();

  // The rows keep their names, which a later load needs; only what was built from them is
  // forgotten.
  for (auto& row : config_tab) {
    row.config = nullptr;
    row.table.reset();
    row.node.reset();
    row.built = false;
  }

  is_loaded_config = false;
  config_failed_ = false;
  async_task_count = 0;
  texture_is_loaded = false;
  node_tree.clear();
  node_t_list.clear();
  ph_list.clear();
  loadstate_list.clear();
  loading_index.reset();
  next_load_index.reset();
  loaded_times = 0;
  show_index = -1;
  // A window released while open closes without CloseCallBack and VIEW_OFF; it still gives back
  // its raise of the HUD-hide count, which nothing else would ever lower.
  is_popup = false;
  GiveBackHideCount();
  flush_param_t.clear();
  CancelDelayFlushTimer();
  view_param = ViewValue("");
}

void XuiBaseView::ReleaseAndLoadByView() {
  if (ConfigManager::Instance) {
    for (const auto& row : config_tab) ConfigManager::Instance->ClearConfigByLoad(kUiConfigFolder + row.name);
  }
  ArmReleaseTimer(kReloadReleaseDelay, true);
}
