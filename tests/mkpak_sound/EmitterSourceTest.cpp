// The emitter compiler of the content builder, checked against the game's own reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "effects/Emitter.h"
#include "platform/TestSeams.h"
// The compiler is a content-builder source; it has no dependencies, so it is built in here.
#include "../../tools/mkpak/fx/EmitterSource.cpp"

namespace {

// Every field with a distinct value, so a swapped or shifted word shows.
const std::map<std::string, std::string> kFields = {
    {"emmFlag", "POSITION SPEED ALPHA ADDPAR"},
    {"emmTimer", "7"},
    {"emmTimerMin", "3"},
    {"emmTimerMax", "9"},
    {"emmMaxParticle", "12"},
    {"emmPos", "-15 480"},
    {"emmBlend", "light"},
    {"parLifeMin", "20"},
    {"parLifeMax", "45"},
    {"parFrameStart", "1"},
    {"parFrameEnd", "6"},
    {"parZone", "40 52"},
    {"parSpeedMin", "0.25"},
    {"parSpeedMax", "3.5"},
    {"parGravityX", "-0.004"},
    {"parGravityY", "0.3"},
    {"parDirection", "270"},
    {"parSpread", "90"},
    {"parRotationMin", "-6"},
    {"parRotationMax", "8.5"},
    {"parScaleMin", "0.4"},
    {"parScaleMax", "1.6"},
    {"parScaleDelta", "-0.015"},
    {"parAlphaStart", "0.1"},
    {"parAlphaEnd", "0"},
    {"parAlphaMiddle", "0.9"},
    {"parAlphaTriggerPos", "0.25"},
    {"parColorStart", "255 128 7"},
    {"parColorEnd", "0 64 200"},
};

std::string Source(const std::map<std::string, std::string>& fields) {
  std::string text = "# a test emitter\n\n";
  for (const auto& [key, value] : fields) text += key + " = " + value + "   # note\n";
  return text;
}

std::string WithField(const std::string& key, const std::string& value) {
  auto fields = kFields;
  fields[key] = value;
  return Source(fields);
}

std::string ErrorOf(const std::string& text) {
  try {
    fxc::Parse(text, "fx/Test.fx");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(EmitterSource, CompiledFileReadsBackThroughTheGamesEmitter) {
  const std::vector<uint8_t> bytes = fxc::Serialise(fxc::Parse(Source(kFields), "fx/Test.fx"));
  ASSERT_EQ(bytes.size(), 140u);
  const auto path = std::filesystem::temp_directory_path() / "palmora-emitter-source.p";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

  TEmitter e;
  ASSERT_EQ(e.LoadFromFile(path.string()), 1);
  std::filesystem::remove(path);
  EXPECT_EQ(e.emmFlag, TEmitter::POSITION | TEmitter::SPEED | TEmitter::ALPHA | TEmitter::ADDPAR);
  EXPECT_EQ(e.emmTimer, 7);
  EXPECT_EQ(e.emmTimerMin, 3);
  EXPECT_EQ(e.emmTimerMax, 9);
  EXPECT_EQ(e.emmMaxParticle, 12);
  EXPECT_EQ(e.emmPos.x, -15);
  EXPECT_EQ(e.emmPos.y, 480);
  EXPECT_EQ(e.emmBlend, 4);
  EXPECT_EQ(e.parLifeMin, 20);
  EXPECT_EQ(e.parLifeMax, 45);
  EXPECT_EQ(e.parFrameStart, 1);
  EXPECT_EQ(e.parFrameEnd, 6);
  EXPECT_EQ(e.parZone.x, 40);
  EXPECT_EQ(e.parZone.y, 52);
  EXPECT_FLOAT_EQ(e.parSpeedMin, 0.25f);
  EXPECT_FLOAT_EQ(e.parSpeedMax, 3.5f);
  EXPECT_FLOAT_EQ(e.parGravityX, -0.004f);
  EXPECT_FLOAT_EQ(e.parGravityY, 0.3f);
  EXPECT_EQ(e.parDirection, 270);
  EXPECT_EQ(e.parSpread, 90);
  EXPECT_FLOAT_EQ(e.parRotationMin, -6.f);
  EXPECT_FLOAT_EQ(e.parRotationMax, 8.5f);
  EXPECT_FLOAT_EQ(e.parScaleMin, 0.4f);
  EXPECT_FLOAT_EQ(e.parScaleMax, 1.6f);
  EXPECT_FLOAT_EQ(e.parScaleDelta, -0.015f);
  EXPECT_FLOAT_EQ(e.parAlphaStart, 0.1f);
  EXPECT_FLOAT_EQ(e.parAlphaEnd, 0.f);
  EXPECT_FLOAT_EQ(e.parAlphaMiddle, 0.9f);
  EXPECT_FLOAT_EQ(e.parAlphaTriggerPos, 0.25f);
  EXPECT_EQ(e.parColorStart.r, 255);
  EXPECT_EQ(e.parColorStart.g, 128);
  EXPECT_EQ(e.parColorStart.b, 7);
  EXPECT_EQ(e.parColorEnd.r, 0);
  EXPECT_EQ(e.parColorEnd.g, 64);
  EXPECT_EQ(e.parColorEnd.b, 200);
}

TEST(EmitterSource, FlagsAndBlendsAcceptNamesOrNumbers) {
  auto flagsOf = [](const std::string& v) {
    return fxc::Parse(WithField("emmFlag", v), "t").Int(0);
  };
  EXPECT_EQ(flagsOf("ALL"), 510);
  EXPECT_EQ(flagsOf(""), 0);
  EXPECT_EQ(flagsOf("SCALE COLOR"), 96);
  EXPECT_EQ(fxc::Parse(WithField("emmBlend", "2"), "t").Int(7), 2);
  EXPECT_EQ(fxc::Parse(WithField("emmBlend", "shade"), "t").Int(7), 5);
}

TEST(EmitterSource, MistakesAreReportedWithFileAndLine) {
  auto missing = kFields;
  missing.erase("parSpread");
  const struct {
    std::string text, expected;
  } cases[] = {
      {Source(kFields) + "parSpeedMin = 1\n", "fx/Test.fx:32: parSpeedMin given twice"},
      {Source(kFields) + "parSped = 1\n", "unknown field \"parSped\""},
      {Source(missing), "fx/Test.fx: missing parSpread"},
      {WithField("emmFlag", "POSITION SPARKLE"), "unknown flag \"SPARKLE\""},
      {WithField("emmPos", "10"), "emmPos takes 2 value(s)"},
      {WithField("parSpeedMax", "fast"), "\"fast\" is not a number"},
      {WithField("parLifeMax", "4.5"), "\"4.5\" is not a number"},
      {WithField("emmBlend", "6"), "blend must be 1..5"},
      {WithField("parColorEnd", "0 256 0"), "colour components are 0..255"},
      {Source(kFields) + "emmTimer 3\n", "expected key = value"},
  };
  for (const auto& c : cases)
    EXPECT_NE(ErrorOf(c.text).find(c.expected), std::string::npos) << ErrorOf(c.text);
}

// Values the emitter would turn into nonsense are refused: a zero life divides by zero in the
// alpha curve, a trigger at 1 divides by zero in its second phase.
TEST(EmitterSource, ValuesTheEmitterCannotUseAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"parLifeMin", "0"},       {"parLifeMin", "50"},     {"parAlphaTriggerPos", "1"},
      {"parAlphaMiddle", "1.5"}, {"parFrameStart", "7"},   {"parScaleMin", "2"},
      {"emmTimerMin", "10"},     {"emmMaxParticle", "-1"}, {"parZone", "-4 4"},
      {"parRotationMin", "9"},   {"parSpeedMin", "4"},     {"parSpread", "-10"},
  };
  for (const auto& [key, value] : cases)
    EXPECT_NE(ErrorOf(WithField(key, value)), "") << key << " = " << value;
}

}  // namespace
