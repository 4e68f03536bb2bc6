#include "hub/HubHeader.h"

#include "shell/state/Rules.h"
#include "shell/ui/Layout.h"
#include "shell/ui/RuneClass.h"

namespace {

constexpr int rowY = 455;
// Low enough that a capital with two marks stacked on it, as in "Ẩn", clears the gold line at the top of the beam,
// and a mark below a letter the experience bar.
constexpr Vec2 namePlace{45, 463};

Label* addCounter(Node& hub, std::string_view icon, int x, int tag) {
    addPicture(hub, icon, {x - 55, rowY}, {.scale = 0.72f, .z = 100});
    addPicture(hub, "mvmoneyct.png", {x, rowY}, {.z = 50});
    return addLabel(hub, {}, {x, rowY}, {.font = fonts::numbers, .scale = 0.5f, .z = 110, .tag = tag, .room = {76, 0}});
}

float levelScale(int level) {
    return level <= 9 ? 1.0f : level <= 99 ? 0.8f : 0.5f;
}

void addExperienceBar(Node& hub, const CharObject& profile) {
    const int needed = experienceNeeded(profile.lv);
    RuneClass* bar = hub.addChild(RuneClass::create(bars::slim, {90, 440}));
    bar->setMax(needed);
    bar->setValue(profile.exp);
    bar->label = addLabel(hub, fmt::format("{}%", std::int64_t{profile.exp} * 100 / needed), {90, 440},
                          {.font = fonts::numbers, .scale = 0.4f, .z = 0});
}

} // namespace

HubHeader::HubHeader(Node& hub, const CharObject& shown) : profile(shown) {
    money = addCounter(hub, icons::money, 400, 70);
    gold = addCounter(hub, icons::gold, 570, 71);
    power = addCounter(hub, "mvlucchientext.png", 230, 67);
    name = addLabel(hub, profile.name, namePlace,
                    {.edge = Edge::Left, .color = {255, 114, 0}, .z = 110, .tag = 68, .room = {108, 0}});
    addPicture(hub, "mvlevelct.png", {350, rowY});
    level = addLabel(
        hub, {}, {25, rowY},
        {.font = fonts::numbers, .scale = levelScale(profile.lv), .color = {0, 156, 255}, .z = 250, .tag = 69});
    addExperienceBar(hub, profile);
    for (const HeaderPart part : {HeaderPart::Balances, HeaderPart::Level, HeaderPart::Power})
        setModel(part);
}

void HubHeader::setModel(HeaderPart part) {
    switch (part) {
    case HeaderPart::Balances:
        money->setText(std::to_string(profile.money));
        return gold->setText(std::to_string(profile.gold));
    case HeaderPart::Level:
        return level->setText(std::to_string(profile.lv));
    case HeaderPart::Name:
        // Set-up lines the name up by its shown width, a refresh by its full one: a new name starts a tenth of its
        // width further right.
        name->setText(profile.name);
        return name->setPosition(namePlace + Vec2{name->size().width * (1 - name->scale().x) / 2, 0});
    case HeaderPart::Power:
        return power->setText(std::to_string(profile.lc));
    case HeaderPart::Vip: // the header does not show it
        return;
    }
}
