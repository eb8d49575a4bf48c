// The single-instance policy every controller, model and manager shares.
#include "base/singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A base constructed before the singleton part, as BaseController is for controllers: a refused
// second object must give back what that base took.
struct SingletonHolder {
  std::unique_ptr<std::string> held = std::make_unique<std::string>("held");
};

class Thing : public SingletonHolder, public Singleton<Thing> {
 public:
  Thing() : Singleton(this, "[Thing] attempt to create singleton twice!") { ++built; }
  int built = 0;
};

TEST(SingletonTest, TheFirstStaysInChargeAndASecondIsRefusedWithItsText) {
  logging::StartCapture();
  {
    Thing first;
    EXPECT_EQ(Thing::Instance, &first);
    EXPECT_THROW(Thing second, SingletonTwice);
    try {
      Thing again;
    } catch (const SingletonTwice& e) {
      EXPECT_STREQ(e.what(), "[Thing] attempt to create singleton twice!");
    }
    EXPECT_EQ(logging::CapturedCount("[Thing] attempt to create singleton twice!"), 2u);
    EXPECT_EQ(Thing::Instance, &first);
    EXPECT_EQ(first.built, 1);
  }
  EXPECT_EQ(Thing::Instance, nullptr);
  // Once the first is gone a new one may come.
  Thing next;
  EXPECT_EQ(Thing::Instance, &next);
  logging::StopCapture();
}

}  // namespace
