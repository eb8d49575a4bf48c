#pragma once
// The window as the window manager sees it. The window base of the framework implements it;
// ViewManager opens, closes, flushes and queries windows only through these operations, so it
// never depends on how a window builds its widgets.
//
// A window is registered by name with ViewManager::RegisterView. Destroying a BaseView removes
// every registration that points at it, so the manager never holds a dangling window.
#include <optional>
#include <string>
#include <utility>

#include "runtime/view/view_value.h"

class Node;  // a widget of the scene graph (platform layer)

class BaseView {
 public:
  BaseView() = default;
  BaseView(const BaseView&) = delete;
  BaseView& operator=(const BaseView&) = delete;
  virtual ~BaseView();

  // Opens at the tab (nothing: the window's default tab) in the window's own open mode.
  virtual void Open(std::optional<int> tab_index) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Merges a keyed value into the tab's pending flushes (tab 0: not tied to one tab).
  virtual void Flush(int tab_index, const std::string& key, const ViewValue& value) = 0;
  // The opener's parameter; the manager sets it before Open.
  virtual void SetViewParam(const ViewValue& param) = 0;
  // The name the manager opens the window under, told before SetViewParam and Open. A window
  // registered under one name has nothing to learn from it.
  virtual void SetOpenName(const std::string& /*view_name*/) {}
  // Whether the window shows itself under this name now. A window registered under several
  // names shows under one at a time: the manager's IsOpen, Close and open list act on a name
  // only while the window shows under it.
  virtual bool IsShownAs(const std::string& /*view_name*/) const { return true; }

  // Guide lookups: (widget or null, is_next). A closed window answers (null, false).
  virtual std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) = 0;
  virtual std::pair<Node*, bool> OnGetUiListNode(const std::string& /*node_name*/, const ViewValue& /*param*/) {
    return {nullptr, false};
  }

  // The window's own view name ("" for a window registered under a list of names or none).
  virtual std::string GetViewName() const = 0;
  // While open, this window raises the manager's HUD-hide count.
  virtual bool IsHideMainUI() const { return false; }
  // The window stays visible while the HUD-hide count is raised.
  virtual bool IsAllwaysShowUI() const { return false; }
  // Shows or hides the window's root on the stage without opening or closing it; the manager
  // calls it on open windows when the HUD-hide count rises above 0 or falls back to 0.
  virtual void SetRootNodeVisible(bool visible) = 0;
  // Windows that CloseAllView leaves open (the HUD).
  virtual bool IsKeepOnCloseAll() const { return false; }
};
