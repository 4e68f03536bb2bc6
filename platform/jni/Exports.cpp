// What the Java host activity sees of the game.
#include "game/HostResults.h"
#include "java/JavaHost.h"
#include "shell/host/InterfaceJNI.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    static JavaHost host(*vm);
    InterfaceJNI::setHost(&host);
    return JavaHost::jniVersion;
}

JNIEXPORT void JNICALL Java_com_duomint_bannerfield_bannerfield_addBuyCppFunction(JNIEnv*, jobject, jint code) {
    reportPurchase(code);
}

JNIEXPORT void JNICALL Java_com_duomint_bannerfield_bannerfield_addFacebookCppFunction(JNIEnv*, jobject, jint kind) {
    reportShare(kind);
}

} // extern "C"
