#pragma once
// Pre-authored actions by name: CreateActionByName builds a fresh copy of a registered action,
// or returns nothing for an unknown name. A few common ones are registered from the start;
// callers may register more (or replace one) at start-up.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/actions.h"

class ActionRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Action>()>;
  static ActionRegistry& Get();
  void Register(std::string name, Factory f);
  bool Has(std::string_view name) const;
  std::unique_ptr<Action> Create(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  ActionRegistry();
  std::vector<std::pair<std::string, Factory>> items_;
};

inline std::unique_ptr<Action> CreateActionByName(std::string_view name) { return ActionRegistry::Get().Create(name); }
