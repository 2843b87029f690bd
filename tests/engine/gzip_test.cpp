// Whole-buffer gzip: what goes in comes out, and damaged, cut or oversized input is refused with
// a reason rather than half read.

#include "engine/gzip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// i % 97 runs from 0 to 96, so the 5000 lines hold just 97 different ones. The size check below
// depends on that repetition.
std::string ManyFrames() {
  std::string text;
  for (int i = 0; i < 5000; ++i)
    text += "f 0.01666" + std::to_string(i % 97) + " 0 640 360 1\n";
  return text;
}

TEST(Gzip, WhatGoesInComesOutAndSmaller) {
  const std::string text = ManyFrames();
  const std::string packed = engine::Gzip(text);
  EXPECT_TRUE(engine::LooksGzipped(packed));
  EXPECT_LT(packed.size(), text.size() / 4);
  std::string error;
  EXPECT_EQ(engine::Gunzip(packed, text.size(), error), text) << error;
  // Empty text must come back as empty text, which is a success and not a refusal.
  EXPECT_EQ(engine::Gunzip(engine::Gzip(""), 10, error), "") << error;
}

TEST(Gzip, DamagedCutOrOversizedInputIsRefusedWithAReason) {
  const std::string text = ManyFrames();
  const std::string packed = engine::Gzip(text);
  std::string damaged = packed;
  // XOR with a nonzero value changes the byte whatever it was, so the copy is sure to differ from
  // the packed original.
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5a);
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t maxBytes;
  };
  // The last case is undamaged and fails on its limit alone, which counts unpacked bytes:
  // text.size() is enough, half of it is not.
  for (const Case& c :
       {Case{"damaged", damaged, text.size()},
        Case{"cut short", packed.substr(0, packed.size() / 2), text.size()},
        Case{"plain text", text, text.size()}, Case{"too big", packed, text.size() / 2}}) {
    std::string error;
    EXPECT_FALSE(engine::Gunzip(c.bytes, c.maxBytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  EXPECT_FALSE(engine::LooksGzipped(text));
}

}  // namespace
