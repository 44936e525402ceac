// The emitter compiler of the content builder, checked against the game's own reader.
#include <gtest/gtest.h>

#include <map>

#include "effects/Emitter.h"
#include "platform/TestSeams.h"
#include "support/Emitters.h"
#include "support/TempDir.h"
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

// The emitter kFields describes.
TEmitter Described() {
  // Filled in by hand rather than through the parser, so the expected values don't depend on the
  // code under test. A change to a value in kFields needs the same change here, or the round trip
  // test fails.
  TEmitter e;
  e.emmFlag = TEmitter::POSITION | TEmitter::SPEED | TEmitter::ALPHA | TEmitter::ADDPAR;
  e.emmTimer = 7, e.emmTimerMin = 3, e.emmTimerMax = 9, e.emmMaxParticle = 12;
  e.emmPos = {-15, 480};
  // The number that the blend name "light" in kFields must compile to.
  e.emmBlend = 4;
  e.parLifeMin = 20, e.parLifeMax = 45, e.parFrameStart = 1, e.parFrameEnd = 6;
  e.parZone = {40, 52};
  e.parSpeedMin = 0.25f, e.parSpeedMax = 3.5f, e.parGravityX = -0.004f, e.parGravityY = 0.3f;
  e.parDirection = 270, e.parSpread = 90;
  e.parRotationMin = -6, e.parRotationMax = 8.5f;
  e.parScaleMin = 0.4f, e.parScaleMax = 1.6f, e.parScaleDelta = -0.015f;
  e.parAlphaStart = 0.1f, e.parAlphaEnd = 0, e.parAlphaMiddle = 0.9f;
  e.parAlphaTriggerPos = 0.25f;
  e.parColorStart.SetiRGB(255, 128, 7);
  e.parColorEnd.SetiRGB(0, 64, 200);
  return e;
}

std::string Source(const std::map<std::string, std::string>& fields) {
  std::string text = "# a test emitter\n\n";
  for (const auto& [key, value] : fields) text += key + " = " + value + "   # note\n";
  return text;
}

std::string WithField(const std::string& key, const std::string& value) {
  // Works on a copy, so kFields stays whole for the next case. A key already there has its value
  // replaced, so it is not given twice.
  auto fields = kFields;
  fields[key] = value;
  return Source(fields);
}

std::string ErrorOf(const std::string& text) {
  try {
    // An accepted text falls through to the empty string below. An exception of a type not derived
    // from std::runtime_error escapes and fails the test.
    fxc::Parse(text, "fx/Test.fx");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(EmitterSource, CompiledFileReadsBackThroughTheGamesEmitter) {
  const std::vector<uint8_t> bytes = fxc::Serialise(fxc::Parse(Source(kFields), "fx/Test.fx"));
  // The 29 fields hold 35 values, as emmPos and parZone take two each and the colours three each;
  // at four bytes a value that makes 140.
  ASSERT_EQ(bytes.size(), 140u);
  const TempDir dir("emitter-source");
  // Built from a pair of iterators, the string keeps zero bytes instead of stopping at the first
  // one.
  const std::string path = dir.Write("Test.p", std::string(bytes.begin(), bytes.end()));

  TEmitter e;
  ASSERT_EQ(e.LoadFromFile(path), 1);
  ExpectSameSettings(e, Described());
}

TEST(EmitterSource, FlagsAndBlendsAcceptNamesOrNumbers) {
  auto flagsOf = [](const std::string& v) {
    // Int counts values, not fields: the flags are value 0, and the blend is value 7 because
    // emmPos before it takes up two.
    return fxc::Parse(WithField("emmFlag", v), "t").Int(0);
  };
  // 510 is bits 1 to 8 set, 2 + 4 + ... + 256; bit 0 is not part of ALL.
  EXPECT_EQ(flagsOf("ALL"), 510);
  EXPECT_EQ(flagsOf(""), 0);
  // Names are combined by their bits: 32 + 64 = 96.
  EXPECT_EQ(flagsOf("SCALE COLOR"), 96);
  EXPECT_EQ(fxc::Parse(WithField("emmBlend", "2"), "t").Int(7), 2);
  EXPECT_EQ(fxc::Parse(WithField("emmBlend", "shade"), "t").Int(7), 5);
}

TEST(EmitterSource, MistakesAreReportedWithFileAndLine) {
  auto missing = kFields;
  // With no line to point at, the message expected for this case names just the file.
  missing.erase("parSpread");
  const struct {
    // A part of the message is enough; the first case also pins the line number, the appended line
    // being the 32nd.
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
  // A text wrongly accepted gives "", which contains none of the expected parts, so it fails here
  // as well.
  for (const auto& c : cases)
    EXPECT_NE(ErrorOf(c.text).find(c.expected), std::string::npos) << ErrorOf(c.text);
}

// Values the emitter would turn into nonsense are refused: a zero life divides by zero in the
// alpha curve, a trigger at 1 divides by zero in its second phase.
TEST(EmitterSource, ValuesTheEmitterCannotUseAreRefused) {
  // Several cases break a pair rather than a single limit, and rely on the other half from
  // kFields: parLifeMin 50 is above parLifeMax 45, parFrameStart 7 above parFrameEnd 6,
  // parSpeedMin 4 above parSpeedMax 3.5. Raising those maxima in kFields could make such a case
  // valid.
  const std::pair<std::string, std::string> cases[] = {
      {"parLifeMin", "0"},       {"parLifeMin", "50"},     {"parAlphaTriggerPos", "1"},
      {"parAlphaMiddle", "1.5"}, {"parFrameStart", "7"},   {"parScaleMin", "2"},
      {"emmTimerMin", "10"},     {"emmMaxParticle", "-1"}, {"parZone", "-4 4"},
      {"parRotationMin", "9"},   {"parSpeedMin", "4"},     {"parSpread", "-10"},
  };
  // Just the refusal is checked, not its wording.
  for (const auto& [key, value] : cases)
    EXPECT_NE(ErrorOf(WithField(key, value)), "") << key << " = " << value;
}

}  // namespace
