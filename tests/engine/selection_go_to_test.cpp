#include <gtest/gtest.h>

#include <optional>

#include "support/test_state.h"
#include "view/go_to_sample.h"

namespace tarvelo {
namespace {

using test::TestSession;

TEST(GoToSample, TypedIntegers) {
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"3000", 3000},  {"  12", 12},         {"+7", 7},         {"-1", -1},
      {"$1F", 31},     {"0x10", 16},         {"x10", 16},       {"-$10", -16},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
      {"12 ", std::nullopt}, {"1,5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
      {"-", std::nullopt},   {"0x", std::nullopt},  {"$G", std::nullopt},  {"1e3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseTypedInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(GoToSample, TheOkCheckMovesTheViewOrExplains) {
  // 22050 frames of 16-bit stereo at 11025 Hz.
  const struct {
    const char* text;
    GoToUnit unit;
    int result;
    std::int32_t viewStart;  // 500 when unchanged
    const char* box;
  } cases[] = {
      {"1000", GoToUnit::Milliseconds, 0, 11025, nullptr},
      {"1", GoToUnit::Milliseconds, 0, 11, nullptr},  // 11,025 frames
      {"2000", GoToUnit::Milliseconds, 0, 22050, nullptr},
      {"2001", GoToUnit::Milliseconds, 1998, 500, "ERROR"},
      {"2147483647", GoToUnit::Milliseconds, 1998, 500, "ERROR"},  // far past 32 bits of frames
      {"22050", GoToUnit::Samples, 0, 22050, nullptr},             // the end itself
      {"22051", GoToUnit::Samples, 1998, 500, "ERROR"},
      {"0", GoToUnit::Samples, 0, 0, nullptr},
      {"4000", GoToUnit::Bytes, 0, 1000, nullptr},
      {"6", GoToUnit::Bytes, 0, 2, nullptr},   // 1,5 to the even 2
      {"10", GoToUnit::Bytes, 0, 2, nullptr},  // 2,5 to the even 2
      {"-1", GoToUnit::Samples, 2024, 500, "Debe de ser un número mayor o igual que 0."},
      {"-5", GoToUnit::Bytes, 2024, 500, "Debe de ser un número mayor o igual que 0."},
      {"1.5", GoToUnit::Samples, 2046, 500, "'1.5' no es un valor entero válido."},
  };
  for (const auto& c : cases) {
    TestSession s;
    s.state.document.sampleRate = 11025;
    s.state.document.blockAlign = 4;
    s.state.document.sampleCount = 22050;
    s.state.view.viewStart = 500;
    EXPECT_EQ(AcceptGoToSample(s.state, c.text, c.unit), c.result) << c.text;
    EXPECT_EQ(s.state.view.viewStart, c.viewStart) << c.text;
    ASSERT_EQ(s.host.boxes.size(), c.box ? 1u : 0u) << c.text;
    if (c.box) {
      EXPECT_EQ(s.host.boxes[0].text, c.box);
      EXPECT_EQ(s.host.boxes[0].kind, c.result == 2046 ? BoxKind::Error : BoxKind::Information);
    }
  }
}

}  // namespace
}  // namespace tarvelo
