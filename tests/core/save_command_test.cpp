/*
 * Runs the save command in process against a fresh folder and checks what a shell would see: the
 * exit code, standard output and standard error. A table row names the words of the command and a
 * kind of save file, which the fixture plants before the command runs. The rows fix the codes: 0
 * for success, 1 for a file that is there but cannot be read, 2 for wrong usage and 3 for no file.
 * Two tests outside the table compare the whole output of show and cover an empty folder name.
 */
#include "core/save_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/save_xml.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

enum class FileKind { none, readable, notBase64, badXml, damagedWithBackup };

struct CommandCase {
  const char* name;
  std::vector<std::string> args;
  FileKind file;
  int exitCode;
  std::string outMentions;  // empty: nothing on standard output
  std::string errMentions;  // empty: nothing on standard error
};

// Two results of 3 and 2 stars with 321 gems: the check rows expect "2 levels won, 5 stars, 321
// gems", so record and rows must change together.
ThePlayerData SampleRecord() {
  ThePlayerData data;
  data.iGem = 321;
  data.LIST_STAR = {3, 2};
  return data;
}

class SaveCommandTest : public testing::TestWithParam<CommandCase> {
 protected:
  // Returns void because the ASSERT macros leave their function with a bare return.
  void Prepare(FileKind kind) {
    const fs::path path = SaveFilePath(folder_);
    const std::string key = TheEncryptionManager::KEY_FOR_ENCRYPTION();
    std::string error;
    switch (kind) {
      case FileKind::none:
        break;
      case FileKind::readable:
        ASSERT_TRUE(WriteSaveFile(path, SampleRecord(), key, error)) << error;
        break;
      case FileKind::notBase64:
        // Base64 has no "<", so this fails at the outermost layer, before any decryption.
        std::ofstream(path) << "<ThePlayerData/>";
        break;
      case FileKind::damagedWithBackup:
        ASSERT_TRUE(WriteSaveFile(path, SampleRecord(), key, error)) << error;
        // The second write turns the first file into the backup; the next line then spoils the
        // main file alone.
        ASSERT_TRUE(WriteSaveFile(path, SampleRecord(), key, error)) << error;
        std::ofstream(path) << "damaged";
        break;
      case FileKind::badXml:
        // Encrypted with the right key, so the two outer layers open and the failure is left to
        // the number "x" in the XML.
        std::ofstream(path) << TheEncryptionManager::EncryptData(
            "<ThePlayerData><iGem>x</iGem>"
            "</ThePlayerData>",
            key);
        break;
    }
  }

  fs::path folder_ = FreshTestFolder();
};

TEST_P(SaveCommandTest, AnswersWithItsExitCode) {
  const CommandCase& c = GetParam();
  Prepare(c.file);
  std::ostringstream out, err;
  EXPECT_EQ(RunSaveCommand(c.args, folder_.string(), out, err), c.exitCode);
  // An empty substring is found in any text, so a stream that must stay silent needs its own
  // check.
  if (c.outMentions.empty()) {
    EXPECT_THAT(out.str(), IsEmpty());
  } else {
    EXPECT_THAT(out.str(), HasSubstr(c.outMentions));
  }
  if (c.errMentions.empty()) {
    EXPECT_THAT(err.str(), IsEmpty());
  } else {
    EXPECT_THAT(err.str(), HasSubstr(c.errMentions));
  }
}

INSTANTIATE_TEST_SUITE_P(
    SaveCommand, SaveCommandTest,
    testing::Values(
        CommandCase{"Path", {"path"}, FileKind::none, 0, "PlayerData.xml\n", ""},
        CommandCase{"ShowPrintsThePlainText",
                    {"show"},
                    FileKind::readable,
                    0,
                    "<ThePlayerData xmlns:xsi",
                    ""},
        CommandCase{"ShowWithoutAFile", {"show"}, FileKind::none, 3, "", "no save file"},
        CommandCase{"ShowOfAFileThatIsNotOurs", {"show"}, FileKind::notBase64, 1, "", "not Base64"},
        // The text is still shown, so a person can see what is wrong with it.
        CommandCase{"ShowOfBadXmlPrintsItAndFails",
                    {"show"},
                    FileKind::badXml,
                    1,
                    "<iGem>x</iGem>",
                    "ThePlayerData/iGem"},
        CommandCase{"CheckOfAGoodFile",
                    {"check"},
                    FileKind::readable,
                    0,
                    "PlayerData.xml: readable; 2 levels won, 5 stars, 321 gems",
                    ""},
        // It says which file it read, as the game reads it at start.
        CommandCase{"CheckOfADamagedFileWithAGoodBackup",
                    {"check"},
                    FileKind::damagedWithBackup,
                    0,
                    "PlayerData.xml.bak: readable; 2 levels won, 5 stars, 321 gems",
                    "cannot be read"},
        CommandCase{"CheckWithoutAFile", {"check"}, FileKind::none, 3, "", "no save file"},
        CommandCase{
            "CheckOfAFileThatIsNotOurs", {"check"}, FileKind::notBase64, 1, "", "cannot be read"},
        CommandCase{"CheckOfBadXml", {"check"}, FileKind::badXml, 1, "", "ThePlayerData/iGem"},
        CommandCase{"NoVerb", {}, FileKind::none, 2, "", "usage:"},
        CommandCase{"UnknownVerb", {"erase"}, FileKind::readable, 2, "", "usage:"},
        CommandCase{"ExtraWords", {"show", "now"}, FileKind::readable, 2, "", "usage:"},
        CommandCase{"Help", {"--help"}, FileKind::none, 0, "usage:", ""}),
    [](const auto& info) { return info.param.name; });

TEST(SaveCommand, ShowPrintsExactlyTheFilesXml) {
  const fs::path folder = FreshTestFolder();
  std::string error;
  ASSERT_TRUE(WriteSaveFile(SaveFilePath(folder), SampleRecord(),
                            TheEncryptionManager::KEY_FOR_ENCRYPTION(), error));
  std::ostringstream out, err;
  ASSERT_EQ(RunSaveCommand({"show"}, folder.string(), out, err), 0) << err.str();
  // Compares the whole output, where the table row looks only for the opening of the root element:
  // an added line or message would fail here.
  EXPECT_EQ(out.str(), PlayerDataToXml(SampleRecord()));
}

TEST(SaveCommand, WithoutADataFolderThereIsNoFile) {
  std::ostringstream out, err;
  // The word path succeeds without a save file, so the 3 here comes from the empty folder name
  // alone.
  EXPECT_EQ(RunSaveCommand({"path"}, "", out, err), 3);
  EXPECT_THAT(err.str(), HasSubstr("no data folder"));
}

}  // namespace
