#pragma once
// What the module controller creates: every controller (and the one plain object of its list)
// is a ModuleObject, destroyed through this base in reverse order of creation.
#include "base/log.h"

class ModuleObject {
 public:
  virtual ~ModuleObject() = default;
};

// A controller on the reset list implements this; the module controller calls it after a plain
// disconnection.
class Resettable {
 public:
  virtual ~Resettable() = default;
  virtual void ReSetData() = 0;
};

// The single-instance contract of controllers and models: the constructor makes the object its
// class's Instance (logging the class's text when one exists already, and going on), the
// destructor clears it. Derived classes pass `this`: `BagCtrl() : Singleton(this, "BagCtrl")`.
template <class T>
class Singleton {
 public:
  static inline T* Instance = nullptr;

 protected:
  Singleton(T* self, const char* class_name) : self_(self) {
    if (Instance) ErrorLog("[", class_name, "] Attemp to create a singleton twice !");
    Instance = self;
  }
  // A class whose "created twice" line has its own wording.
  struct TwiceText {
    const char* text;
  };
  Singleton(T* self, TwiceText twice) : self_(self) {
    if (Instance) ErrorLog(twice.text);
    Instance = self;
  }
  ~Singleton() {
    if (Instance == self_) Instance = nullptr;
  }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  T* self_;
};
