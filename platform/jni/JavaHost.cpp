/*
 * Carries a HostCall into Java through JNI. JavaHost::call gets an environment for the current
 * thread, attaching the thread if need be, and invoke looks up the activity's static method by
 * name and signature and calls it.
 */
#include "java/JavaHost.h"

#include "engine/io/Log.h"

#include <cstdint>
#include <string>

namespace {

// com.duomint.bannerfield.bannerfield. A desktop JVM finds a class only by this form of its name.
constexpr const char* activityClass = "com/duomint/bannerfield/bannerfield";

template <class... Args>
void trace(const HostCall& request, fmt::format_string<Args...> pattern, Args&&... args) {
    if (request.traced)
        engine::logLine(pattern, std::forward<Args>(args)...);
}

void invoke(JNIEnv& java, const HostCall& request) {
    const std::string name(request.method);
    // Every argument goes over as an int and nothing comes back, so two arguments give "(II)V" and
    // none gives "()V".
    const std::string signature = "(" + std::string(request.arguments.size(), 'I') + ")V";
    std::vector<jvalue> arguments;
    for (const int argument : request.arguments)
        arguments.push_back({.i = argument});

    const jclass activity = java.FindClass(activityClass);
    trace(request, "jClass Located?");
    // After a failed FindClass an exception is pending and there is no class to search, so the
    // lookup is skipped.
    const jmethodID method = activity ? java.GetStaticMethodID(activity, name.c_str(), signature.c_str()) : nullptr;
    trace(request, "mID: {}", reinterpret_cast<std::intptr_t>(method));
    if (method)
        java.CallStaticVoidMethodA(activity, method, arguments.data());

    // A failed lookup, or the method itself, leaves an exception that would bring down the next call into Java.
    if (java.ExceptionCheck()) {
        java.ExceptionClear();
        engine::logError("the host could not carry out {}", name);
    }
    // Local references are freed when native code returns to Java, which a thread that stays
    // attached may not do for long.
    java.DeleteLocalRef(activity);
}

} // namespace

bool JavaHost::call(const HostCall& request) {
    void* environment = nullptr;
    jint status = vm.GetEnv(&environment, jniVersion);
    const bool attaches = status == JNI_EDETACHED;
    if (attaches) {
        status = vm.AttachCurrentThread(&environment, nullptr);
        trace(request, "Status 2: {}", status);
    }
    if (status != JNI_OK)
        return false;
    if (attaches)
        trace(request, "Status isAttached: 1");
    trace(request, "Status: {}", status);

    invoke(*static_cast<JNIEnv*>(environment), request);
    // Only a thread attached by this call is detached; one that already had an environment keeps
    // it.
    if (attaches)
        vm.DetachCurrentThread();
    // True means that the thread had an environment; a failed lookup or an exception in Java is
    // only logged.
    return true;
}
