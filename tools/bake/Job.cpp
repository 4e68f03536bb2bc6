/*
 * Records which files a job reads and writes, and spreads work over threads. One lock guards both
 * records, so input and output may be called from several threads at once.
 */
#include "bake/Job.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

std::string stampOf(const fs::path& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    const auto size = fs::file_size(file, error);
    // A missing file has a stamp too, so its appearing later counts as a change.
    return error ? "missing" : fmt::format("{}/{}", time.time_since_epoch().count(), size);
}

fs::path Job::input(const fs::path& file) {
    // Stamped before it is read, so that an edit made during the bake is seen by the next one.
    const std::scoped_lock lock(mutex);
    // A file asked for again keeps its first stamp.
    inputs.try_emplace(file, stampOf(file));
    return file;
}

fs::path Job::output(const fs::path& name) {
    const fs::path normal = name.lexically_normal();
    // Normalized first, so that a/../b passes as b, while a/../../b becomes ../b and is refused.
    if (normal.empty() || normal.is_absolute() || *normal.begin() == "..")
        throw std::runtime_error(fmt::format("\"{}\" lies outside the package", name.string()));
    const std::scoped_lock lock(mutex);
    outputs.insert(normal);
    const fs::path file = package / normal;
    fs::create_directories(file.parent_path());
    return file;
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) {
                try {
                    work(index);
                } catch (...) {
                    failures[index] = std::current_exception();
                }
            }
        });
    }
    // Joins the threads, so that every slot is final before it is read. A failure does not stop
    // the other indices, and the exception rethrown is the one with the lowest index, not the
    // earliest.
    workers.clear();
    for (const auto& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace bake
