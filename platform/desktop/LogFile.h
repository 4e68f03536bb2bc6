#pragma once

#include <filesystem>
#include <fstream>

namespace desktop {

// While it exists the log goes to a new file, line by line, and errors to stderr as well.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);
    ~LogFile();

private:
    std::ofstream file;
};

} // namespace desktop
