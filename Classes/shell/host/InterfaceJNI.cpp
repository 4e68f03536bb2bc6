/*
 * Turns each of the game's requests into a HostCall and hands it to the current host. The public
 * methods differ only in what they pack: the request, the Java method's name, its arguments and
 * whether to trace. They all go through request, which does the logging and the check for a host.
 */
#include "shell/host/InterfaceJNI.h"

#include "engine/io/Log.h"
#include "shell/host/Host.h"

namespace {

constexpr std::string_view postLine = "Static postMessageToFB";
constexpr std::string_view adsLine = "Static addAds";
constexpr bool traced = true;

Host* currentHost = nullptr;

// An empty first line is not logged. "Finish" appears only if a host is set and accepts the call,
// and means that the request was handed over, not that it was carried out.
void request(std::string_view firstLine, const HostCall& hostCall) {
    if (!firstLine.empty())
        engine::logLine("{}", firstLine);
    if (currentHost && currentHost->call(hostCall))
        engine::logLine("Finish");
}

} // namespace

void InterfaceJNI::setHost(Host* host) {
    // The pointer is not owned, so the host must outlive its use here or be replaced with null
    // first.
    currentHost = host;
}

void InterfaceJNI::addBuy(int packageId) {
    request("Add Buy 1", {HostRequest::Buy, "addBuy", {packageId}});
}

void InterfaceJNI::openDialogShare(int kind, int flag, int number, int language) {
    // The order of the arguments must match the parameters of the Java method.
    request({}, {HostRequest::Share, "openDialogShare", {kind, flag, number, language}});
}

void InterfaceJNI::openDialogInvite() {
    request({}, {HostRequest::Invite, "openDialogInvite"});
}

void InterfaceJNI::addInterstitialAd() {
    request(postLine, {HostRequest::PrepareInterstitial, "addInterstitialAd"});
}

void InterfaceJNI::showVideoAd() {
    request(postLine, {HostRequest::ShowVideo, "showVideoAd"});
}

void InterfaceJNI::showInterstitialAd() {
    request(postLine, {HostRequest::ShowInterstitial, "showInterstitialAd"});
}

void InterfaceJNI::starGame() {
    request(postLine, {HostRequest::Rate, "starGame"});
}

void InterfaceJNI::postMessageToFB() {
    // The empty braces stand for no arguments and are needed to reach the traced field.
    request(postLine, {HostRequest::PostMessage, "postMessageToFB", {}, traced});
}

void InterfaceJNI::exitGame() {
    request("Static Exit game", {HostRequest::Exit, "addExit", {}, traced});
}

void InterfaceJNI::addAds() {
    request(adsLine, {HostRequest::ShowBanner, "addAds", {}, traced});
}

void InterfaceJNI::addAds2() {
    request(adsLine, {HostRequest::ShowDialogBanner, "addAds2", {}, traced});
}

void InterfaceJNI::removeAds() {
    request(adsLine, {HostRequest::HideBanner, "removeAds", {}, traced});
}
