package com.duomint.bannerfield;

/** A host activity that notes what it is asked, and grants purchases and invitations from a thread of its own. */
public class bannerfield {
    static {
        System.loadLibrary("bannerfield_jni");
    }

    static String heard = "";

    static native void addBuyCppFunction(int code);
    static native void addFacebookCppFunction(int kind);

    static void addBuy(int id) throws InterruptedException {
        heard += "addBuy(" + id + ") ";
        onAnotherThread(() -> addBuyCppFunction(id));
    }

    static void openDialogInvite() throws InterruptedException {
        heard += "openDialogInvite ";
        onAnotherThread(() -> addFacebookCppFunction(2));
    }

    static void openDialogShare(int kind, int flag, int number, int language) {
        heard += "openDialogShare(" + kind + "," + flag + "," + number + "," + language + ") ";
    }

    static void showVideoAd() {
        heard += "showVideoAd ";
        throw new IllegalStateException("no video today");
    }

    static void addInterstitialAd() { heard += "addInterstitialAd "; }
    static void showInterstitialAd() { heard += "showInterstitialAd "; }
    static void starGame() { heard += "starGame "; }
    static void postMessageToFB() { heard += "postMessageToFB "; }
    static void addExit() { heard += "addExit "; }
    static void addAds() { heard += "addAds "; }
    static void addAds2() { heard += "addAds2 "; }
    static void removeAds() { heard += "removeAds "; }

    private static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }
}
