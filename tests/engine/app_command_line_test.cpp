/*
 * Checks how command-line words become settings and how the usage text is put together. Good input
 * is judged by the parsed values and bad input by the exact error message, since parsing reports
 * trouble in its result. The usage test walks the program's own option table, so it also covers
 * options added later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/command_line.h"

namespace engine {
namespace {

// Lets the tests write the words as a braced list. The words are those after the program name,
// which is not part of the list.
ParsedCommandLine Parse(std::vector<std::string> args) {
  return ParseCommandLine(args);
}

TEST(CommandLineParse, WithoutWordsTheGameRunsWithDefaults) {
  ParsedCommandLine parsed = Parse({});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_TRUE(parsed.values.command.empty());
  EXPECT_EQ(parsed.values.dataDir, "");
  // The seed is optional, so leaving it out can be told apart from asking for seed 0.
  EXPECT_FALSE(parsed.values.seed.has_value());
  EXPECT_EQ(parsed.values.windowWidth, 1280);
  EXPECT_EQ(parsed.values.windowHeight, 720);
  EXPECT_FALSE(parsed.values.fullscreen);
  EXPECT_FALSE(parsed.values.help);
}

TEST(CommandLineParse, ReadsEveryOptionInBothSpellings) {
  // A value may be the next word or follow an equals sign. 4294967295 is the largest unsigned
  // 32-bit number, and the space in the folder name must survive because a word is never split.
  ParsedCommandLine parsed = Parse({"--data-dir", "/tmp/holdline data", "--seed=4294967295",
                                    "--window", "800x450", "--fullscreen", "--help"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.values.dataDir, "/tmp/holdline data");
  EXPECT_EQ(parsed.values.seed, 4294967295u);
  EXPECT_EQ(parsed.values.windowWidth, 800);
  EXPECT_EQ(parsed.values.windowHeight, 450);
  EXPECT_TRUE(parsed.values.fullscreen);
  EXPECT_TRUE(parsed.values.help);
}

TEST(CommandLineParse, ReadsTheDevelopmentStart) {
  ParsedCommandLine parsed = Parse({"--scene", "Gameplay", "--level=5", "--difficulty", "nightmare",
                                    "--debug-mode", "--verbose"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.values.scene, "Gameplay");
  EXPECT_EQ(parsed.values.level, 5);
  EXPECT_EQ(parsed.values.difficulty, "nightmare");
  EXPECT_TRUE(parsed.values.debugMode);
  EXPECT_TRUE(parsed.values.verbose);
}

TEST(CommandLineParse, SubcommandWordsAreKeptInOrderAmongOptions) {
  // The 3 belongs to --seed and so is not a command word. After a bare "--" even words with dashes
  // are kept as commands, while the "--" itself is dropped.
  ParsedCommandLine parsed = Parse({"save", "--seed", "3", "show", "--", "--not-an-option"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.values.command, (std::vector<std::string>{"save", "show", "--not-an-option"}));
  EXPECT_EQ(parsed.values.seed, 3u);
}

TEST(CommandLineParse, RefusesWhatItDoesNotUnderstand) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--colour"}, "Unknown option --colour."},
      {{"--colour=red"}, "Unknown option --colour."},
      {{"-x"}, "Unknown option -x."},
      {{"--seed"}, "--seed needs a value (N)."},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not \"-1\"."},
      {{"--seed", "4294967296"},
       "--seed needs a whole number from 0 to 4294967295, not \"4294967296\"."},
      {{"--seed", "12abc"}, "--seed needs a whole number from 0 to 4294967295, not \"12abc\"."},
      {{"--window", "1280"}, "--window needs a size like 1280x720, not \"1280\"."},
      {{"--window", "0x720"}, "--window needs a size like 1280x720, not \"0x720\"."},
      {{"--window", "x720"}, "--window needs a size like 1280x720, not \"x720\"."},
      {{"--window=800x"}, "--window needs a size like 1280x720, not \"800x\"."},
      {{"--data-dir="}, "--data-dir needs a folder."},
      {{"--fullscreen=yes"}, "--fullscreen takes no value."},
      {{"--level", "0"}, "--level needs a level number from 1, not \"0\"."},
      {{"--scene="}, "--scene needs a scene name."},
  };
  // Messages are compared whole. "-1" after --seed is taken as its value and refused for its
  // range, not reported as an unknown option, and 4294967296 is one above the limit. Each case
  // needs at least one word, because front() is used to label it.
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
  }
}

TEST(CommandLineUsage, ListsEveryOptionAndCommand) {
  const CommandSummary commands[] = {{"save show|check|path", "look at the save file"}};
  std::string usage = Usage("holdline", commands);
  // rfind from position 0 can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(usage.rfind("Usage: holdline [options]\n       holdline save show|check|path", 0), 0u)
      << usage;
  EXPECT_NE(usage.find("look at the save file"), std::string::npos);
  for (const CommandLineOption& option : CommandLineOptions()) {
    EXPECT_NE(usage.find(std::string(option.name)), std::string::npos) << option.name;
  }
  EXPECT_NE(usage.find("--window WxH"), std::string::npos);
}

}  // namespace
}  // namespace engine
