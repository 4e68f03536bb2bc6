#pragma once

#include "engine/io/Files.h"

namespace desktop {

// While it exists the log goes to a new bannerfield.log beside the saves, line by line, and errors to stderr as well.
// Should a save make the folder of the saves again, the log starts anew there.
class LogFile {
public:
    explicit LogFile(const engine::Files& files);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

private:
    void open(int folder);

    const engine::Files& saves;
};

} // namespace desktop
