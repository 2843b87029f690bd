// The rating dialog the victory popup offers: its three questions, where each answer leads, and
// a fresh start at every opening.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/results/rate.h"
#include "result_popups_fixture.h"

namespace {

using holdline_test::ResultPopupsTest;

// Lookups go through rate() each time, so no pointer is kept from one opening of the dialog to the
// next.
class RateTest : public ResultPopupsTest {
 protected:
  Rate& rate() { return PopupOf<Rate>(POP_UP::rate); }

  static std::string LabelOf(engine::Button& button) {
    // A button has no text of its own here: the label is the Text on its first child. Putting
    // another child in front of it would break this helper, since the result is dereferenced
    // unchecked.
    return button.Object().GetTransform().GetChild(0).Object().GetComponent<engine::Text>()->text;
  }
  // The order is question, yes label, no label, and the expected lists below have to keep it.
  std::vector<std::string> Texts() {
    return {rate().txtContent->text, LabelOf(*rate().buYes), LabelOf(*rate().buNot)};
  }

  // Taps the answers in order ('y' yes, 'n' no).
  void Answer(const std::string& answers) {
    // Any letter other than 'y' taps No, and an empty string taps nothing. The same two buttons
    // serve both questions, so the meaning of a letter depends on how many came before it.
    for (char answer : answers)
      harness.TapButton(answer == 'y' ? *rate().buYes : *rate().buNot);
  }
};

const std::vector<std::string> kFirstQuestion{"Enjoying this game?", "YES", "NO REALLY"};

struct AnswerCase {
  const char* name;
  std::string answers;
  // Depends on the first answer alone: "ny" and "nn" both lead to kFeedback, "yy" and "yn" to
  // kRating.
  std::vector<std::string> textsAfterFirst;
  std::vector<std::string> sounds;
  enum { None, Mail, Store } link;
};

class RateAnswerTest : public RateTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RateAnswerTest, TwoAnswersLeadToMailStoreOrNothingAndClose) {
  const AnswerCase& c = GetParam();
  Open(POP_UP::rate);
  EXPECT_EQ(Texts(), kFirstQuestion);
  // Drops whatever the opening played, so that Sounds() ends up holding exactly one click per
  // answer.
  ForgetSounds();
  // The answers are split to look at the dialog between them: "ny" taps No, checks the feedback
  // question and that the dialog is still open, then taps Yes.
  Answer(c.answers.substr(0, 1));
  EXPECT_EQ(Texts(), c.textsAfterFirst);
  EXPECT_TRUE(Showing(POP_UP::rate));
  Answer(c.answers.substr(1));
  EXPECT_FALSE(Showing(POP_UP::rate));
  EXPECT_EQ(Sounds(), c.sounds);

  const auto& opened = world().links.Opened();
  switch (c.link) {
    case AnswerCase::None:
      EXPECT_TRUE(opened.empty());
      break;
    case AnswerCase::Mail:
      ASSERT_EQ(opened.size(), 1u);
      // Searching backwards from position 0 can match nowhere but at the start, so this is a
      // prefix check. What follows the address in the link is left free.
      EXPECT_EQ(opened[0].rfind("mailto:" + data().GAME_INFO.strEmailReport, 0), 0u);
      break;
    case AnswerCase::Store:
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0], data().GAME_INFO.strLinkLike());
      break;
  }
}

const std::vector<std::string> kFeedback{"Would you mind giving us some feedback?", "OK, SURE",
                                         "NO, THANKS"};
const std::vector<std::string> kRating{"How about a rating on store, then?", "OK, SURE",
                                       "NO, THANKS"};

// These are all four pairs of two answers. A second No opens nothing, whichever question it
// answers.
INSTANTIATE_TEST_SUITE_P(Answers, RateAnswerTest,
                         ::testing::Values(AnswerCase{"NoThenYesSendsTheBugReport",
                                                      "ny",
                                                      kFeedback,
                                                      {"ui_click_back", "ui_click_next"},
                                                      AnswerCase::Mail},
                                           AnswerCase{"YesThenYesOpensTheStore",
                                                      "yy",
                                                      kRating,
                                                      {"ui_click_next", "ui_click_next"},
                                                      AnswerCase::Store},
                                           AnswerCase{"NoThenNoJustCloses",
                                                      "nn",
                                                      kFeedback,
                                                      {"ui_click_back", "ui_click_back"},
                                                      AnswerCase::None},
                                           AnswerCase{"YesThenNoJustCloses",
                                                      "yn",
                                                      kRating,
                                                      {"ui_click_next", "ui_click_back"},
                                                      AnswerCase::None}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                           return info.param.name;
                         });

TEST_F(RateTest, ReopeningStartsAgainAtTheFirstQuestion) {
  Open(POP_UP::rate);
  Answer("n");
  // Hidden after one answer, the dialog is left at its second question. Without a reset on
  // opening, the checks below would meet the feedback text.
  ui().HidePopup(POP_UP::rate);
  Open(POP_UP::rate);
  // The state and the texts are checked separately, since one could be reset without the other.
  EXPECT_EQ(rate().eTyle, Rate::TYLE::EnjoyingThisGame);
  EXPECT_EQ(Texts(), kFirstQuestion);
}

}  // namespace
