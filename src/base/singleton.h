#pragma once
// The one single-instance policy of every controller, model, manager and service:
//
//   class BagCtrl : public BaseController, public Singleton<BagCtrl> { ... };
//   BagCtrl::BagCtrl() : Singleton(this, "[BagCtrl] Attemp to create a singleton twice !") { ... }
//
// The constructor makes the new object its class's `Instance`; the destructor clears it. A
// construction while an instance exists logs the class's own text with ErrorLog and throws
// SingletonTwice carrying the same text: the second object never comes to exist, so the first
// one stays in charge with everything it built, and no half-built object answers messages or
// events beside it. The frame loop contains the throw like any other error of a handler. (So a
// controller that replaces a single-instance model drops the old one before it makes the new.)
#include <stdexcept>

#include "base/log.h"

class SingletonTwice : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class Singleton {
 public:
  static inline T* Instance = nullptr;

 protected:
  // `self` is the derived object (`this` of the derived constructor); `twice_text` is the line
  // logged, and thrown, for a second construction.
  Singleton(T* self, const char* twice_text) {
    if (Instance) {
      ErrorLog(twice_text);
      throw SingletonTwice(twice_text);
    }
    Instance = self;
  }
  ~Singleton() { Instance = nullptr; }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
};
