#pragma once
// Random numbers. Each use that must be reproducible in tests owns a RandomSource and seeds it;
// the shared one serves everything else and is reseeded by tests through Seed.
#include <cstdint>
#include <random>

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0x5EEDu) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // Whole number in [lo, hi]; hi < lo gives lo.
  int64_t Range(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int64_t>(lo, hi)(gen_);
  }
  // Fraction in [0, 1).
  double Fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
  static RandomSource& Shared() {
    static RandomSource s(std::random_device{}());
    return s;
  }

 private:
  std::mt19937_64 gen_;
};
