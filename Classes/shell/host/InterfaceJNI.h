#pragma once

class Host;

// The game's requests to its host. None waits for an answer.
class InterfaceJNI {
public:
    InterfaceJNI() = delete;

    // The platform's host, borrowed. With none, requests are dropped.
    static void setHost(Host* host);

    static void addBuy(int packageId);
    static void openDialogShare(int kind, int flag, int number, int language);
    static void openDialogInvite();
    static void addInterstitialAd();
    static void showVideoAd();
    static void showInterstitialAd();
    static void starGame();
    static void postMessageToFB();
    static void exitGame();
    static void addAds();
    static void addAds2();
    static void removeAds();
};
