#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Returns as soon as the condition holds, or false when the time is up.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience = std::chrono::minutes(1));

// A figure from /proc/<process>/status, such as "VmRSS", in millions of bytes.
double megabytesOf(pid_t process, std::string_view figure);

// Another program, which runs in the root folder and never outlives this object or this process.
class Process {
public:
    // Its standard output and error go to the files, where they are named.
    explicit Process(std::vector<std::string> command, const std::string& outputFile = {},
                     const std::string& errorFile = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t pid() const { return id; }
    bool isRunning();
    void signal(int number) const;
    // Waits for it to end. As in a shell, a signal gives 128 and its number.
    int exitCode();
    double peakMegabytes() const { return megabytesOf(id, "VmHWM"); }

private:
    std::string commandLine;
    pid_t id;
    std::optional<int> status;
};
