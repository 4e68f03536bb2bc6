#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

// While it lives, permission bits bind this thread even when it runs as root, which may otherwise read and write
// whatever it likes: the thread puts away its power to pass over them, and takes it up again at the end. The game's
// files are all reached on this thread. For a user without that power it changes nothing.
class PermissionBitsBind {
public:
    PermissionBitsBind() {
        if (syscall(SYS_capget, &header, usual.data()) != 0)
            throw std::runtime_error("cannot read the thread's capabilities");
        constexpr int powersPerWord = 32;
        std::array<__user_cap_data_struct, 2> bound = usual;
        for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            bound[power / powersPerWord].effective &= ~(1u << (power % powersPerWord));
        set(bound);
    }
    PermissionBitsBind(const PermissionBitsBind&) = delete;
    PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;
    // Taking up again what the thread still holds cannot fail.
    ~PermissionBitsBind() { syscall(SYS_capset, &header, usual.data()); }

private:
    void set(std::array<__user_cap_data_struct, 2>& data) {
        if (syscall(SYS_capset, &header, data.data()) != 0)
            throw std::runtime_error("cannot change the thread's capabilities");
    }

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> usual{};
};
