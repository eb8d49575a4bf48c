#pragma once
// The composition root: creates the managers, then every feature controller in one fixed order,
// records the controllers reset after a plain disconnection, and starts the login. Deleting it
// deletes the controllers, then the managers, each in reverse order of creation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"

class ModuleObject;

class ModulesController : public Singleton<ModulesController> {
 public:
  ModulesController();
  ~ModulesController();
  ModulesController(const ModulesController&) = delete;
  ModulesController& operator=(const ModulesController&) = delete;

  struct CtrlEntry {
    const char* name;
    std::unique_ptr<ModuleObject> obj;
  };
  // The controllers in creation order; callers read it and do not change it.
  const std::vector<CtrlEntry>& GetCtrlList() const { return ctrl_list; }
  // Resets the controllers of the reset list that exist and can reset, then asks the HUD to
  // re-lay its icons ("icon_pos"), also when nothing was reset.
  void ResetCtrAry();

  void CreateObjects();
  void CreateControllers();
  void AddResetCtrl();
  void DeleteControllers();
  void DeleteObjects();

 private:
  struct OwnedManager {
    const char* name;
    std::shared_ptr<void> obj;
  };
  struct ResetEntry {
    const char* name;
    std::function<ModuleObject*()> instance;
  };
  template <class T>
  void AddManager(const char* name);
  template <class T>
  void Add(const char* name) {
    ctrl_list.push_back({name, std::make_unique<T>()});
  }
  // The four parts of CreateControllers, each in its own file.
  void CreateControllers1();
  void CreateControllers2();
  void CreateControllers3();
  void CreateControllers4();

  std::vector<OwnedManager> objects_list;
  std::vector<CtrlEntry> ctrl_list;
  std::vector<ResetEntry> resetCtr;
};
