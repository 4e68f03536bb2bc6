#pragma once

#include "shell/host/Host.h"

#include <jni.h>

// Hands each request to the static method of that name in the Java host activity. Any thread may call it.
class JavaHost : public Host {
public:
    static constexpr jint jniVersion = JNI_VERSION_1_6;

    explicit JavaHost(JavaVM& machine) : vm(machine) {}

    bool call(const HostCall& request) override;

private:
    JavaVM& vm;
};
