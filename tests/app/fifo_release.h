// Lets go of a reader that waits on a pipe: a helper thread opens each FIFO
// for writing whenever someone has it open for reading, and closes it at
// once, so the reader sees an empty file. A reader that still waits on a pipe
// then fails its test instead of hanging it.
#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vokabo::test {

class FifoRelease {
public:
    explicit FifoRelease(std::vector<std::string> fifos)
        : fifos_(std::move(fifos)), thread_([this] { run(); }) {}
    ~FifoRelease() {
        stop_ = true;
        thread_.join();
    }
    FifoRelease(const FifoRelease&) = delete;
    FifoRelease& operator=(const FifoRelease&) = delete;

private:
    void run() {
        while (!stop_) {
            for (const std::string& f : fifos_) {
                // Without a reader this open fails at once (ENXIO).
                const int fd = ::open(f.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::vector<std::string> fifos_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace vokabo::test
