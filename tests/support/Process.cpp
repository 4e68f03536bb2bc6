/*
 * Starts another program by fork and exec, and follows it by polling. isRunning() reaps the child
 * and keeps its status, and both exitCode() and the destructor wait on it through waitUntil().
 * megabytesOf() stands apart and reads a figure from /proc.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

// The condition is tried before the clock is looked at, so it gets at least one chance even with
// no patience. A condition that is itself slow can overrun the deadline.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

double megabytesOf(pid_t process, std::string_view figure) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // For "VmRSS:   2048 kB" the colon is skipped, stod passes over the blanks and stops at
        // the unit, and 2048 * 1024 / 1e6 gives about 2.1.
        if (line.starts_with(figure))
            return std::stod(line.substr(figure.size() + 1)) * 1024 / 1e6;
    }
    throw std::runtime_error(fmt::format("process {} has no {}", process, figure));
}

Process::Process(std::vector<std::string> command, const std::string& outputFile, const std::string& errorFile)
    : commandLine(fmt::format("{}", fmt::join(command, " "))) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    id = fork();
    if (id < 0)
        throw std::runtime_error("cannot start " + commandLine);
    if (id == 0) {
        constexpr int notFound = 127;
        // Asks the kernel to end the child when the thread that started it ends, even if the
        // destructor never runs.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (const auto& [file, stream] : {std::pair{&outputFile, STDOUT_FILENO}, {&errorFile, STDERR_FILENO}}) {
            if (!file->empty())
                dup2(creat(file->c_str(), S_IRUSR | S_IWUSR), stream);
        }
        if (chdir("/") == 0)
            execvp(arguments[0], arguments.data());
        // Reached only when chdir or execvp has failed. _exit leaves out the exit handlers and
        // buffered output that fork copied from the parent.
        _exit(notFound);
    }
}

// Asked first, so that an X server takes its socket away.
Process::~Process() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (isRunning())
            kill(id, signal);
        waitUntil([this] { return !isRunning(); }, 10s);
    }
}

void Process::signal(int number) const {
    kill(id, number);
}

bool Process::isRunning() {
    // A child can be reaped only once, so waitpid is not asked again after the status is known.
    if (int result = 0; !status && waitpid(id, &result, WNOHANG) == id)
        status = result;
    return !status;
}

int Process::exitCode() {
    if (!waitUntil([this] { return !isRunning(); }))
        throw std::runtime_error(commandLine + " does not end");
    // A program killed by SIGKILL, which is 9, gives 137.
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status);
}
