#pragma once

// `holdline save show|check|path`: a look at the player's save file from the command line.
//
//   path    prints the full path of the save file
//   show    prints the file's plain XML text
//   check   reads the whole file as the game would and says whether it is readable
//
// `args` are the words after `save`; `dataDir` is the data folder the game would use. The key
// is the game's (HOLDLINE_SAVE_KEY or the built-in one) and is never printed.
// Exit codes: 0 done, 1 the file cannot be read, 2 wrong usage, 3 there is no save file.

#include <ostream>
#include <string>
#include <vector>

inline constexpr int kSaveCommandOk = 0;
inline constexpr int kSaveCommandUnreadable = 1;
inline constexpr int kSaveCommandUsage = 2;
inline constexpr int kSaveCommandNoFile = 3;

int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir,
                   std::ostream& out, std::ostream& err);
