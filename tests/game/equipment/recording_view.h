#pragma once
// A window stand-in under a view name: it records every flush into a shared log (view name,
// tab, key) and opens and closes on request, so a test sees what a feature flushes where.
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/view/base_view.h"
#include "runtime/view/view_manager.h"

// One flush as a recording window saw it.
using FlushEntry = std::tuple<std::string, int, std::string>;  // view name, tab, key

// A window that records its flushes into a shared log and opens and closes on request. It takes
// the name over from a window registered under it (the workshop controller's own window), which
// stays unregistered after the recorder goes.
class RecordingView : public BaseView {
 public:
  RecordingView(std::string name, std::vector<FlushEntry>& log) : name_(std::move(name)), log_(log) {
    if (BaseView* real = ViewManager::Instance->GetView(name_)) ViewManager::Instance->UnRegisterView(name_, real);
    ViewManager::Instance->RegisterView(this, name_);
  }
  ~RecordingView() override {
    if (ViewManager::Instance) ViewManager::Instance->UnRegisterView(name_, this);
  }
  void Open(std::optional<int>) override { open = true; }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  void Flush(int tab, const std::string& key, const ViewValue&) override { log_.emplace_back(name_, tab, key); }
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}
  bool open = false;

 private:
  std::string name_;
  std::vector<FlushEntry>& log_;
};

