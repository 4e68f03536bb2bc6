// What each save file holds: its attributes, their limits, and what a first run changes in its template.
#pragma once

#include "shell/state/Attribute.h"

namespace saves {

inline constexpr int longestBotName = 44; // bytes

template <class R>
struct Format {
    const char* table; // "hero" for the template "bannerfield4hero.xml"
    bool isPerProfile;
    int highestId;
    Attributes<R> attributes; // all but "id"
    void (*firstRun)(pugi::xml_node element) = nullptr;
};

extern const Format<PlayerClass> settingsFormat;
extern const Format<CharObject> profileFormat;
extern const Format<HeroObjectOpen> heroFormat;
extern const Format<ItemObjectOpen> itemFormat;
extern const Format<ArchiObjectOpen> questFormat;
extern const Format<HouseObjectOpen> houseFormat;
extern const Format<CollectObjectOpen> collectFormat;
extern const Format<HeroObjectOpenReceive> queueFormat;
extern const Format<WorldObject> worldFormat;
extern const Format<RankObject> rankFormat;

} // namespace saves
