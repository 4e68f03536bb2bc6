#include "economy/OpenGoldNapthe.h"

#include "economy/CardGateway.h"
#include "shell/ui/Slot.h"

namespace {

constexpr std::size_t fewestBytes = 4;
constexpr std::size_t mostBytes = 50;
constexpr int spinnerTag = 333;
constexpr std::string_view noConnection = "(!)Kiểm tra lại kết nối internet của bạn";

struct Network {
    std::string_view name; // as the gateway knows it
    std::string_view picture;
};
constexpr std::array<Network, 6> networks{{{"VIETTEL", "ntviettel"},
                                           {"VMS", "ntvms"},
                                           {"VNP", "ntvnp"},
                                           {"VNM", "ntvnm"},
                                           {"VCOIN", "ntvcoin"},
                                           {"GATE", "ntgate"}}};

} // namespace

void OpenGoldNapthe::setPlayer(PlayerClass* state) {
    player = state;
    addTitle(Text::TopUp);
    // The chosen network's button is the disabled one, so the bright picture is its disabled one.
    for (const Network& network : networks) {
        const int index = static_cast<int>(typeButtons.size());
        typeButtons.push_back(addButton(fmt::format("{}_dis.png", network.picture),
                                        gridPosition(index, 3, {80, 315}, {127.5f, 65}),
                                        [this, index] { openNap(index + 1); }));
        typeButtons.back()->setDisabledFrame(fmt::format("{}.png", network.picture));
    }
    enlargeCaption(*addButton(Text::TopUp, {212.5f, 40}, &OpenGoldNapthe::menuNap1Callback));
    addCloseButton();
    openList();
    openNap(1);
}

void OpenGoldNapthe::openList() {
    tip = addLabel(*form, {}, {212.5f, 205}, {.color = colors::magenta, .tag = 70, .room = {370, 0}});
    pinBox = addEditBox(Text::CardPin, {212.5f, 155}, 71);
    serialBox = addEditBox(Text::CardSerial, {212.5f, 100}, 72);
    open();
}

void OpenGoldNapthe::setValue(int index) {
    const int value = cardValues.at(static_cast<std::size_t>(index));
    const bool doubled = player->profile->isnap.at(static_cast<std::size_t>(index));
    addPicture(*form, numbered("napthe", index + 1), {120, 370}, {.scale = 0.75f, .z = 5, .tag = 11});
    addLabel(*form, fmt::format("{}VND", value), {265, 380}, {.scale = 1, .color = colors::green, .z = 400, .tag = 1});
    tip->setText(fmt::format("{}{}{}{}{}", text(Text::TopUp), value, text(Text::CardTipGives), value / dongPerMoney,
                             text(doubled ? Text::CardTipDoubled : Text::CardTipPlain)));
    if (doubled)
        addPicture(*form, "mvx2.png", {40, 375}, {.z = 15, .tag = 0});
}

void OpenGoldNapthe::openNap(int type) {
    cardType = type;
    for (int number = 1; Button * button : typeButtons)
        button->setEnabled(number++ != type);
}

void OpenGoldNapthe::menuNap1Callback() {
    // Freezing first also ends the typing, so that the boxes have their final texts.
    setEnable(false);
    if (!checkName(*pinBox, Text::BadPin) || !checkName(*serialBox, Text::BadSerial))
        return setEnable(true);
    checkNap(pinBox->text(), serialBox->text());
}

bool OpenGoldNapthe::checkName(EditBox& box, Text complaint) {
    if (const std::size_t bytes = box.text().size(); bytes >= fewestBytes && bytes <= mostBytes)
        return true;
    delegate->openMessage(text(complaint));
    box.setText({});
    return false;
}

void OpenGoldNapthe::checkNap(std::string_view pin, std::string_view serial) {
    const std::optional<CardGateway> gateway = CardGateway::load();
    if (!gateway) {
        owner->OpenMess(noConnection);
        return setEnable(true);
    }
    tip->setVisible(false); // the spinner takes its place
    spin(*addPicture(*form, "mvloading.png", {212.5f, 210}, {.z = 300, .tag = spinnerTag}));
    ClientExec(gateway->charge(networks[static_cast<std::size_t>(cardType - 1)].name, pin, serial));
}

void OpenGoldNapthe::ClientExec(engine::HttpRequest request) {
    logLine("URL={}", request.url);
    // A waiting form cannot be closed, so it is gone only if the whole game is.
    const auto complete = [this, watched = weak_from_this()](const engine::HttpResponse& response) {
        if (const Ref<Node> keptAlive = watched.lock())
            onHttpRequestCompleted(response);
    };
    engine::Engine::current().http().post(std::move(request), complete);
}

void OpenGoldNapthe::onHttpRequestCompleted(const engine::HttpResponse& response) {
    logLine("======================Load complete=======================");
    if (!response.tag.empty())
        logLine("{} completed", response.tag);
    if (!response.error.empty())
        logLine("no reply from the gateway: {}", response.error);
    logLine("Http Test, dump data: ");
    logLine("Http Test, size: ");
    logLine("\n Data = {}", loggableReply(response.body));

    form->removeChildByTag(spinnerTag);
    tip->setVisible(true);
    report(response.body);
    logLine("=================================sss2");
    setEnable(true);
}

void OpenGoldNapthe::report(std::string_view replyText) {
    // The card may be perfectly good, so its numbers stay for another try.
    if (replyText.empty())
        return owner->OpenMess(noConnection);
    pinBox->setText({});
    serialBox->setText({});
    if (const CardVerdict verdict = readReply(replyText); verdict.value > 0)
        owner->OkNap(cardType, verdict.value);
    else
        owner->OpenMess(verdict.refusal);
}
