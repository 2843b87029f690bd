/*
 * Drives the rating dialog as a small state machine held in eTyle. A tap plays its click, then
 * either moves to another question and redraws the texts, or closes the popup. Yes leads from the
 * first question to the store rating, No to the feedback request; both of those end the dialog
 * whichever button is tapped.
 */
#include "menus/results/rate.h"

#include "core/the_data_manager.h"
#include "menus/popups/popup_actions.h"
#include "menus/popups/the_ui_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using TYLE = RateEnums::TYLE;

struct StepTexts {
  const char* content;
  const char* yes;
  const char* no;
};

StepTexts TextsOf(TYLE step) {
  switch (step) {
    case TYLE::EnjoyingThisGame:
      return {"Enjoying this game?", "YES", "NO REALLY"};
    case TYLE::WouldYouMindGivingUsSomeFeedback:
      return {"Would you mind giving us some feedback?", "OK, SURE", "NO, THANKS"};
    case TYLE::HowAboutARating:
      return {"How about a rating on store, then?", "OK, SURE", "NO, THANKS"};
  }
  // Reached only by a value outside the three steps.
  return {"", "", ""};
}

// A button's label is the text of its first child.
void SetLabel(engine::Button& button, const char* text) {
  // The label must stay the first child and carry a Text: neither is checked here.
  button.Object().GetTransform().GetChild(0).Object().GetComponent<engine::Text>()->text = text;
}

void Close() {
  popup_actions::HidePopup(POP_UP::rate);
}

}  // namespace

void Rate::Start() {
  buYes->AddListener([this] { ButtonYes(); });
  buNot->AddListener([this] { ButtonNot(); });
}

void Rate::OnEnable() {
  // Set before ShowTexts, which picks the question and both labels from it.
  eTyle = TYLE::EnjoyingThisGame;
  ShowTexts();
}

void Rate::ButtonYes() {
  popup_actions::Play(SOUND::ui_click_next);
  switch (eTyle) {
    case TYLE::EnjoyingThisGame:
      eTyle = TYLE::HowAboutARating;
      ShowTexts();
      break;
    case TYLE::WouldYouMindGivingUsSomeFeedback:
      TheUiManager::Instance->ReportEmail();
      Close();
      break;
    case TYLE::HowAboutARating:
      TheUiManager::Instance->LoadLink(TheDataManager::Instance->GAME_INFO.strLinkLike());
      Close();
      break;
  }
}

void Rate::ButtonNot() {
  popup_actions::Play(SOUND::ui_click_back);
  // Only the first No asks something further; at either later step it just closes.
  if (eTyle == TYLE::EnjoyingThisGame) {
    eTyle = TYLE::WouldYouMindGivingUsSomeFeedback;
    ShowTexts();
  } else {
    Close();
  }
}

void Rate::ShowTexts() {
  const StepTexts texts = TextsOf(eTyle);
  txtContent->text = texts.content;
  SetLabel(*buYes, texts.yes);
  SetLabel(*buNot, texts.no);
}
