/*
 * Makes a uniquely named directory on construction, hands out paths inside it and deletes the tree
 * on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A fresh folder under TMPDIR for a benchmark's files, removed with the object.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "plinthor-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer.
        _path = ::mkdtemp(pattern.data());
    }
    ~BenchDir() {
        std::error_code ec;
        // With ec, a failed removal doesn't throw out of the destructor.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy's destructor would delete the folder still in use by the other.
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    std::filesystem::path File() const { return _path / "preferences.db"; }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
