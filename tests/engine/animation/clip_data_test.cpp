/*
 * Feeds faulty and mixed animation JSON to the parser and to the clip library and checks what is
 * reported and what still loads. ParseAnimationData returns its errors beside the clips, so those
 * tests need no files or log. The library tests write real files and read the log instead, because
 * there the result is only true or false. Throughout, one fault must give one message that names
 * the source and the clip or controller.
 */
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>

#include "AnimationTestKit.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace animation_test;

namespace {

// One faulty document with a single mistake in it. The label in what is printed when the number of
// errors is wrong.
struct BadCase {
  const char* what;
  const char* json;
  std::vector<const char*> mentions;  // every one must appear in the single error
};

class BadData : public ::testing::TestWithParam<BadCase> {};

// Requiring exactly one error means that a fault must not set off follow-up messages. The
// controller cases contain no clips, so the final check holds for them as well.
TEST_P(BadData, IsReportedWithTheFileTheClipAndTheProblem) {
  AnimationData data = ParseAnimationData(GetParam().json, "content/animations/bad.json");
  ASSERT_EQ(data.errors.size(), 1u) << GetParam().what;
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(data.errors[0].rfind("content/animations/bad.json: ", 0), 0u) << data.errors[0];
  for (const char* m : GetParam().mentions) EXPECT_NE(data.errors[0].find(m), std::string::npos) << data.errors[0];
  EXPECT_TRUE(data.clips.empty());
}

// Messages count curves and keys from zero: in the case with keys out of order, key 1 is the
// second key, at 0.1 after 0.2. The loop without a length has its only key at time 0, so no length
// can be taken from its keys either. The messages for an unknown property and an unknown ease must
// also mention a valid name, here position.x and OutBack.
INSTANTIATE_TEST_SUITE_P(
    Clips, BadData,
    ::testing::Values(
        BadCase{"broken JSON", R"({"clips": [{"name": "A",]})", {"not valid JSON", "line 1"}},
        BadCase{"unknown property",
                R"({"clips": [{"name": "Pop", "curves": [{"path": "Icon", "property": "size", "keys": [[0, 1]]}]}]})",
                {"clip 'Pop'", "curve 0", "'Icon'", "unknown property 'size'", "position.x"}},
        BadCase{"keys out of order",
                R"({"clips": [{"name": "Pop", "curves": [{"property": "scale", "keys": [[0.2, 1], [0.1, 2]]}]}]})",
                {"clip 'Pop'", "key 1", "comes before"}},
        BadCase{"unknown ease",
                R"({"clips": [{"name": "Pop", "curves": [{"property": "scale", "keys": [[0, 1, "Wobbly"], [1, 2]]}]}]})",
                {"clip 'Pop'", "unknown ease 'Wobbly'", "OutBack"}},
        BadCase{"event past the end",
                R"({"clips": [{"name": "Pop", "length": 0.5, "events": [{"time": 0.8, "function": "Done"}]}]})",
                {"clip 'Pop'", "lies past the length"}},
        BadCase{"misspelt field", R"({"clips": [{"name": "Pop", "lenght": 1, "events": []}]})",
                {"clip 'Pop'", "unknown field 'lenght'"}},
        BadCase{"value is not a number",
                R"({"clips": [{"name": "Pop", "curves": [{"property": "scale", "keys": [[0, "big"]]}]}]})",
                {"clip 'Pop'", "the value must be a number"}},
        BadCase{"loop without length",
                R"({"clips": [{"name": "Pop", "wrap": "loop", "curves": [{"property": "scale", "keys": [[0, 1]]}]}]})",
                {"clip 'Pop'", "needs a length"}},
        BadCase{"transition to a missing state",
                R"({"controllers": [{"name": "Guy", "states": [{"name": "Idle", "clip": "I"}],
                    "transitions": [{"from": "Idle", "to": "Run", "exitTime": 1}]}]})",
                {"controller 'Guy'", "'Run' is not a state"}},
        BadCase{"condition on a missing parameter",
                R"({"controllers": [{"name": "Guy", "states": [{"name": "Idle", "clip": "I"}],
                    "transitions": [{"from": "any", "to": "Idle", "conditions": [{"parameter": "go"}]}]}]})",
                {"controller 'Guy'", "'go' is not a parameter"}}));

// The middle clip has a curve without keys. The two good clips close up around it, so AlsoGood is
// at index 1. Its event at 2 equals the length and is accepted; only an event beyond the length is
// an error.
TEST(ClipData, ABadClipIsLeftOutAndTheRestOfTheFileLoads) {
  AnimationData data = ParseAnimationData(R"({"clips": [
      {"name": "Good", "curves": [{"property": "scale", "keys": [[0, 1], [0.5, 2]]}]},
      {"name": "Bad", "curves": [{"property": "scale"}]},
      {"name": "AlsoGood", "length": 2, "wrap": "loop", "events": [{"time": 2, "function": "End"}]}]})",
                                          "mixed.json");
  ASSERT_EQ(data.errors.size(), 1u);
  EXPECT_NE(data.errors[0].find("clip 'Bad'"), std::string::npos) << data.errors[0];
  ASSERT_EQ(data.clips.size(), 2u);
  EXPECT_FLOAT_EQ(data.clips[0].length, 0.5f);  // no length given: up to the last key
  EXPECT_EQ(data.clips[1].wrapMode, WrapMode::Loop);
}

TEST(ClipData, AMissingOrBrokenFileIsLoggedNotFatal) {
  test_support::LogCapture log;
  // The library is shared by the whole process, so it is emptied before and after, to keep clips
  // of other tests out and these from leaking.
  AnimationClips::Clear();
  const test_support::TempFolder temp("chipmerge-clips");
  const std::filesystem::path& dir = temp.path();
  // Each stream is a temporary that closes at the end of its statement, so the file is complete
  // before it is loaded.
  std::ofstream(dir / "broken.json") << R"({"clips": [{"name": "Spin", "length": -1, "events": []}]})";
  std::ofstream(dir / "fine.json") << R"({"clips": [{"name": "Nod", "curves": [{"property": "rotation", "keys": [[0, 0], [1, 9]]}]}]})";

  EXPECT_FALSE(AnimationClips::LoadFile(dir / "missing.json"));
  // False means that at least one file had an error, not that nothing was loaded: Nod is available
  // afterwards.
  EXPECT_FALSE(AnimationClips::LoadFolder(dir));

  const std::vector<std::string> errors = log.errors();
  // The two loads each log one error, in the order of the calls. The count is asserted because the
  // lines below index the list.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("missing.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("broken.json: clip 'Spin': the length"), std::string::npos) << errors[1];
  EXPECT_EQ(AnimationClips::Get("Spin"), nullptr);
  ASSERT_NE(AnimationClips::Get("Nod"), nullptr);
  EXPECT_FLOAT_EQ(AnimationClips::Get("Nod")->length, 1);
  AnimationClips::Clear();
}

}  // namespace
