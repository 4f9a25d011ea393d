/*
 * Carries out the save commands on a data folder and reports in plain text. Export, import and
 * restore go through a local SaveFolder, whose lock and store last until the command returns,
 * while listing takes the lock alone. Export reads the store's values and writes them to a file.
 * Import and restore obtain a complete set of values first and then share Replace, which copies
 * the current store aside before it overwrites anything.
 */
#include "app/SaveCommands.h"

#include "app/SaveFolder.h"
#include "economy/DataManager.h"
#include "economy/SaveFile.h"
#include "engine/AtomicFile.h"
#include "engine/DataDirLock.h"
#include "engine/DataDirectory.h"
#include "engine/PreferenceBackup.h"
#include "engine/PreferenceStore.h"
#include "engine/PreferenceTable.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

namespace app {

namespace {

// The copies the store keeps before a replace (PreferenceStore::KeepCopy).
constexpr std::string_view keptPrefix = "preferences.db.before-";

// Sums up a set of values for the messages and the backup list. A set without a saved game gives
// its key count alone, so a file holding just settings is not shown as a game at landmark 1.
std::string Described(const engine::PrefMap& values) {
    if (!DataManager::HoldsSavedGame(values)) {
        return std::to_string(values.size()) + " keys, no saved game";
    }
    const auto landmark = values.find("CurrentWorkingIndex");
    // The stored index counts from 0 and the text from 1, so a stored 4 reads "landmark 5". A key
    // that is absent, or holds something other than an int32_t, reads as landmark 1.
    const auto* index = landmark != values.end() ? std::get_if<int32_t>(&landmark->second) : nullptr;
    return std::to_string(values.size()) + " keys, landmark " + std::to_string(index ? *index + 1 : 1);
}

// Keeps what the store holds now, then replaces it with `values` in one transaction.
int Replace(SaveFolder& folder, const engine::PrefMap& values, const std::string& why, const std::string& from,
            std::ostream& out, std::ostream& err) {
    engine::PreferenceStore& store = folder.Store();
    std::string problem;
    // The copy comes before ReplaceAll because afterwards the old values are no longer in the
    // store. Without a copy the replace is refused, so the player's current save is not lost to a
    // full disk or a similar failure.
    const auto kept = store.KeepCopy(why, problem);
    if (!kept) {
        err << "plinthor: the current save could not be kept (" << problem << "); nothing was changed\n";
        return 1;
    }
    store.ReplaceAll(values);
    if (!store.Flush()) {
        err << "plinthor: the save could not be written (" << store.FlushProblem() << "); nothing was changed\n";
        return 1;
    }
    out << "Replaced the save with " << from << " (" << Described(values) << "); the save before is kept as "
        << kept->string() << "\n";
    return 0;
}

// Puts the program's prefix on the reason SaveFolder gives, so that the commands sharing it report
// a locked or unusable folder alike.
bool OpenFolder(SaveFolder& folder, const std::filesystem::path& dataDir, std::ostream& err) {
    std::string error;
    if (!folder.Open(dataDir, error)) {
        err << "plinthor: " << error << "\n";
        return false;
    }
    return true;
}

} // namespace

int SaveCommands::Export(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                         std::ostream& out, std::ostream& err) {
    SaveFolder folder;
    if (!OpenFolder(folder, dataDir, err)) {
        return 1;
    }
    const engine::PrefMap& values = folder.Store().Values();
    // A key that fails the check draws a warning and is still exported: the file should hold what
    // the store holds, and one odd key should not cost the player the whole export.
    for (const auto& [key, value] : values) {
        if (const std::string why = SaveFile::CheckKey(key, engine::KindOfValue(value)); !why.empty()) {
            err << "plinthor: warning: " << why << "; exported as it is\n";
        }
    }
    if (!engine::AtomicFile::Write(file, SaveFile::Write(values))) {
        err << "plinthor: cannot write " << file.string() << "\n";
        return 1;
    }
    out << "Exported the save (" << Described(values) << ") to " << file.string() << "\n";
    return 0;
}

int SaveCommands::Import(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                         std::ostream& out, std::ostream& err) {
    std::string error;
    // The file is read before the folder is opened, so a file that is refused neither creates nor
    // locks the data folder, and the store is not touched.
    const auto values = SaveFile::ReadFile(file, error);
    if (!values) {
        err << "plinthor: " << file.string() << " " << error << "; nothing was changed\n";
        return 1;
    }
    SaveFolder folder;
    if (!OpenFolder(folder, dataDir, err)) {
        return 1;
    }
    return Replace(folder, *values, "import", file.string(), out, err);
}

int SaveCommands::ListBackups(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    // Only the lock, so that no copy is written meanwhile: opening the store would refresh
    // the launch copy it is asked to list.
    std::string error;
    // Held in this local until the function returns, which covers both the directory scan and the
    // reading of each copy below.
    const auto lock = engine::DataDirLock::TryAcquire(dataDir, error);
    if (lock == nullptr) {
        err << "plinthor: " << error << "\n";
        return 1;
    }
    const auto file = engine::DataDirectory(dataDir).PreferencesFile();
    std::vector<std::pair<std::string, std::filesystem::path>> copies;
    // Matched to PreferenceBackup::tiers by position: "launch" is the preferences file's path plus
    // tiers[0], "day" plus tiers[1], "week" plus tiers[2]. The loop runs over tiers, so a tier
    // added there needs a name here and in RestoreBackup, in the same order.
    const char* names[] = {"launch", "day", "week"};
    for (std::size_t i = 0; i < std::size(engine::PreferenceBackup::tiers); ++i) {
        copies.emplace_back(names[i], file.string() + engine::PreferenceBackup::tiers[i]);
    }
    std::error_code ec;
    // With the error_code overload, a folder that cannot be opened gives an empty range instead of
    // an exception, and the list then has just the tier copies. Kept copies appear in directory
    // order, which is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(keptPrefix) && !name.ends_with(".new")) {
            copies.emplace_back(name, entry.path());
        }
    }
    out << "Backups in " << dataDir.string() << " (restore one with --restore-backup NAME):\n";
    for (const auto& [name, path] : copies) {
        // The three tier paths were added without looking at the disk, so those not written yet
        // drop out here.
        if (!std::filesystem::exists(path, ec)) {
            continue;
        }
        const auto written = std::filesystem::file_time_type::clock::to_sys(std::filesystem::last_write_time(path, ec));
        // File times may be finer than system_clock's own duration, and to_time_t accepts only the
        // latter, hence the cast.
        const std::time_t t = std::chrono::system_clock::to_time_t(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(written));
        std::tm utc{};
        gmtime_r(&t, &utc);
        char when[32];
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", &utc);
        const auto values = engine::PreferenceTable::ReadOnly(path);
        // A damaged copy stays in the list as "unreadable", so the player learns that it is there
        // but of no use.
        out << "  " << name << "  " << when << "  " << (values ? Described(*values) : "unreadable") << "\n";
    }
    return 0;
}

// Turns the name into a path first: "day" becomes the preferences file's path plus tiers[1], and a
// name beginning with keptPrefix is looked up directly in dataDir.
int SaveCommands::RestoreBackup(const std::filesystem::path& dataDir, const std::string& name, std::ostream& out,
                                std::ostream& err) {
    const auto file = engine::DataDirectory(dataDir).PreferencesFile();
    std::filesystem::path copy;
    const char* names[] = {"launch", "day", "week"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (name == names[i]) {
            copy = file.string() + engine::PreferenceBackup::tiers[i];
        }
    }
    // Only copies in the data folder, by their bare name.
    if (copy.empty() && name.starts_with(keptPrefix) && name.find('/') == std::string::npos) {
        copy = dataDir / name;
    }
    // Still empty when the name is no tier and either lacks the prefix or contains a slash. The
    // folder has not been opened at this point, so a mistyped name leaves it alone.
    if (copy.empty()) {
        err << "plinthor: no backup named \"" << name << "\" (see --list-backups)\n";
        return 1;
    }
    SaveFolder folder;
    if (!OpenFolder(folder, dataDir, err)) {
        return 1;
    }
    std::error_code ec;
    const auto values = std::filesystem::exists(copy, ec) ? engine::PreferenceTable::ReadOnly(copy) : std::nullopt;
    if (!values) {
        err << "plinthor: the backup \"" << name << "\" is missing or damaged; nothing was changed\n";
        return 1;
    }
    return Replace(folder, *values, "restore", "the backup \"" + name + "\"", out, err);
}

} // namespace app
