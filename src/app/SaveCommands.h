#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace app {

// The command-line tools for a player's saves, run instead of the game on its data folder
// (which they lock, so never while the game runs): export the store to a file, import one,
// list the backups and restore one. Each returns the exit status (0 done, 1 refused or
// failed, with the reason on `err`) and says what it did on `out`.
class SaveCommands {
public:
    static int Export(const std::filesystem::path& dataDir, const std::filesystem::path& file, std::ostream& out,
                      std::ostream& err);
    // Checks the whole file first and changes nothing when it is refused; otherwise keeps a
    // copy of the current store and replaces it in one transaction.
    static int Import(const std::filesystem::path& dataDir, const std::filesystem::path& file, std::ostream& out,
                      std::ostream& err);
    static int ListBackups(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);
    // NAME is "launch", "day", "week" or the file name of a copy in the data folder (as
    // listed). The current store is kept as a copy first.
    static int RestoreBackup(const std::filesystem::path& dataDir, const std::string& name, std::ostream& out,
                             std::ostream& err);
};

} // namespace app
