#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace bake {

namespace fs = std::filesystem;

/// Pixels to the design unit, unless a source asks for fewer.
constexpr double defaultDensity = 2;

/// A fault whose message begins with the file to look at.
class SourceError : public std::runtime_error {
public:
    template <typename... Args>
    SourceError(const fs::path& file, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(file.string() + ": " + fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Text that changes whenever the file does.
std::string stampOf(const fs::path& file);

/// One piece of the package being baked. Every file goes through it, which is how the next bake knows what is stale.
class Job {
public:
    explicit Job(fs::path packageFolder = {}) : package(std::move(packageFolder)) {}

    /// Notes that the result depends on the file, and returns it.
    fs::path input(const fs::path& file);
    /// Notes a result by its name in the package, and returns where to write it.
    fs::path output(const fs::path& name);

    const std::map<fs::path, std::string>& inputStamps() const { return inputs; }
    const std::set<fs::path>& outputNames() const { return outputs; }

private:
    fs::path package;
    std::mutex mutex;
    std::map<fs::path, std::string> inputs;
    std::set<fs::path> outputs;
};

/// Calls work(0) to work(count - 1) on all cores, then rethrows the first exception, if any.
void inParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace bake
