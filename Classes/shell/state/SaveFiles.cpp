#include "shell/state/SaveFiles.h"

#include "engine/Engine.h"
#include "engine/base/Utf8.h"
#include "engine/io/Log.h"
#include "shell/state/RankClass.h"
#include "shell/state/SaveFormat.h"
#include "shell/state/TableFile.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

using engine::logError;
using engine::logLine;

namespace saves {

namespace {

template <class R>
using Records = std::vector<engine::Ref<R>>;

// The world file measures y down from here.
constexpr int campaignMapTop = 415;

template <class R>
void setFirstRunValues(TableFile& file, const Format<R>& format) {
    if (format.firstRun)
        std::ranges::for_each(file.elements(), format.firstRun);
}

// A file that is missing, on a first run or because it has vanished since, starts from its template.
template <class R>
TableFile open(const Format<R>& format, const PlayerClass& player) {
    TableFile file = TableFile::saved(format.table, format.isPerProfile ? player.profile->id : 0);
    if (file.isNew())
        setFirstRunValues(file, format);
    return file;
}

template <class R>
TableFile openOrCreate(const Format<R>& format, const PlayerClass& player) {
    TableFile file = open(format, player);
    if (file.isNew())
        file.save();
    return file;
}

// The element that a record is read from and written to is the first with its id. They are found in one pass, as a
// file may hold many thousands of elements.
using ElementsById = std::unordered_map<int, pugi::xml_node>;

ElementsById elementsById(const TableFile& file) {
    ElementsById found;
    for (const pugi::xml_node element : file.elements())
        found.try_emplace(element.attribute("id").as_int(), element);
    return found;
}

pugi::xml_node elementWithId(const ElementsById& elements, int id) {
    const auto found = elements.find(id);
    return found == elements.end() ? pugi::xml_node() : found->second;
}

// Records that are skipped one after another make a single line of the log, so that a file of thousands of them does
// not flood it.
template <class R>
class SkippedRun {
public:
    using Report = void (*)(const std::string& file, std::size_t count, const R& first, const R& last);

    SkippedRun(const TableFile& file, Report report) : fileName(file.name()), report(report) {}

    void add(engine::Ref<R> record) {
        if (count++ == 0)
            first = record;
        last = std::move(record);
    }
    // At a record that is kept, and at the end of the file.
    void end() {
        if (count > 0)
            report(fileName, count, *first, *last);
        count = 0;
        first = last = nullptr;
    }

private:
    const std::string& fileName;
    Report report;
    std::size_t count = 0;
    engine::Ref<R> first;
    engine::Ref<R> last;
};

template <class R>
void reportSkippedRecords(const std::string& file, std::size_t count, const R& first, const R& last) {
    if (count == 1)
        logError("{}: skipped a record with the unknown or repeated id {}", file, first.id);
    else
        logError("{}: skipped {} records in a row with unknown or repeated ids, from id {} to id {}", file, count,
                 first.id, last.id);
}

template <class R>
engine::Ref<R> recordOf(pugi::xml_node element, const Format<R>& format, const PlayerClass& player) {
    auto record = R::create();
    record->id = element.attribute("id").as_int();
    readElement(element, format.attributes, player.languge, *record);
    return record;
}

template <class R>
bool isKnownId(int id, const Format<R>& format) {
    return id >= 1 && id <= format.highestId;
}

template <class R>
Records<R> recordsOf(const TableFile& file, const Format<R>& format, const PlayerClass& player) {
    const ElementsById firstWithId = elementsById(file);
    Records<R> records;
    SkippedRun<R> skipped(file, reportSkippedRecords<R>);
    for (const pugi::xml_node element : file.elements()) {
        auto record = recordOf(element, format, player);
        if (isKnownId(record->id, format) && element == firstWithId.at(record->id)) {
            skipped.end();
            records.push_back(std::move(record));
        } else {
            skipped.add(std::move(record));
        }
    }
    skipped.end();
    return records;
}

template <class R>
void read(const Format<R>& format, const PlayerClass& player, engine::IdMap<R>& table) {
    table.clear();
    for (auto& record : recordsOf(openOrCreate(format, player), format, player))
        table.insert(std::move(record));
}

// What the player has done since a file was last written may not have reached the disk yet, so a change of language
// reads only the names and descriptions again.
template <class R>
void translate(const Format<R>& format, const PlayerClass& player, const engine::IdMap<R>& table) {
    const TableFile file = TableFile::saved(format.table, player.profile->id);
    const ElementsById firstWithId = elementsById(file);
    for (const auto& record : table) {
        if (const pugi::xml_node element = elementWithId(firstWithId, record->id))
            readTranslated(element, format.attributes, player.languge, *record);
    }
}

// Elements that have no record, and attributes that are not saved, stay as they are.
template <class R>
void update(TableFile& file, const Format<R>& format, const Records<R>& records) {
    const ElementsById firstWithId = elementsById(file);
    for (const auto& record : records)
        writeElement(elementWithId(firstWithId, record->id), format.attributes, *record);
}

template <class R>
void rebuild(TableFile& file, const Format<R>& format, const Records<R>& records) {
    file.clear();
    for (const auto& record : records)
        fillElement(file.append(), format.attributes, *record);
}

template <class R>
void write(const Format<R>& format, const PlayerClass& player, const engine::IdMap<R>& table) {
    TableFile file = open(format, player);
    update(file, format, table.inOrder());
    file.save();
}

// For the files whose template need not have an element for each of the records.
template <class R>
void writeAll(TableFile file, const Format<R>& format, const Records<R>& records) {
    if (file.isNew())
        rebuild(file, format, records);
    else
        update(file, format, records);
    file.save();
}

// The two files that are of no use without a record of their own make way for their template: nothing can be played
// without a profile, and no setting could ever be saved again.
template <class R>
TableFile openOrSetAside(const Format<R>& format, const PlayerClass& player, bool (*isUsable)(const TableFile&)) {
    TableFile file = open(format, player);
    if (!file.isNew() && !isUsable(file) && file.setAside())
        return open(format, player);
    return file;
}

bool holdsSettings(const TableFile& file) {
    return file.elements().begin() != file.elements().end();
}

TableFile openSettings(const PlayerClass& player) {
    return openOrSetAside(settingsFormat, player, holdsSettings);
}

void readSettings(PlayerClass& player) {
    TableFile file = openSettings(player);
    if (file.isNew())
        file.save();
    if (!holdsSettings(file)) // it could not be moved
        file = TableFile::packaged(settingsFormat.table);
    for (const pugi::xml_node element : file.elements())
        readElement(element, settingsFormat.attributes, player.languge, player);
}

bool holdsProfile(const TableFile& file) {
    return std::ranges::any_of(file.elements(), [](pugi::xml_node element) {
        return isKnownId(element.attribute("id").as_int(), profileFormat);
    });
}

TableFile openProfiles(const PlayerClass& player) {
    return openOrSetAside(profileFormat, player, holdsProfile);
}

void readProfiles(PlayerClass& player) {
    TableFile file = openProfiles(player);
    if (!holdsProfile(file)) { // the template is lost too, or the useless file could not be moved
        const auto blank = CharObject::create();
        blank->id = 1;
        rebuild(file, profileFormat, {blank});
        setFirstRunValues(file, profileFormat);
    }
    if (file.isNew())
        file.save();

    player.profiles = recordsOf(file, profileFormat, player);
    for (const auto& profile : player.profiles) {
        if (profile->lv == 0) {
            profile->lv = 1;
            profile->exp = 0;
        }
    }
    player.profile = player.profiles.front().get();
}

void reportSkippedEntries(const std::string& file, std::size_t count, const HeroObjectOpenReceive& first,
                          const HeroObjectOpenReceive& last) {
    if (count == 1)
        logError("{}: skipped an entry of {} cards of hero {}", file, first.count, first.id);
    else
        logError("{}: skipped {} entries in a row, from {} cards of hero {} to {} cards of hero {}", file, count,
                 first.count, first.id, last.count, last.id);
}

void readTrainingQueue(PlayerClass& player) {
    const TableFile file = openOrCreate(queueFormat, player);
    player.heroReceives.clear();
    SkippedRun<HeroObjectOpenReceive> skipped(file, reportSkippedEntries);
    for (const pugi::xml_node element : file.elements()) {
        auto entry = recordOf(element, queueFormat, player);
        if (isKnownId(entry->id, queueFormat) && entry->count > 0 && player.heroReceives.size() < trainingQueueLength) {
            skipped.end();
            player.heroReceives.push_back(std::move(entry));
        } else {
            skipped.add(std::move(entry));
        }
    }
    skipped.end();
}

void readWorlds(PlayerClass& player) {
    player.worlds = recordsOf(openOrCreate(worldFormat, player), worldFormat, player);
    for (const auto& world : player.worlds)
        world->y = campaignMapTop - world->y;
}

} // namespace

void readSavedGame(PlayerClass& player) {
    engine::files().removeDrafts(); // no save has been asked for yet
    readSettings(player);
    readProfiles(player);
    player.adsFlag = player.profile->countnap < 1 && !player.adsOff;
    player.profile->lc = 0;
    logLine("load hero");
    readTrainingQueue(player);
    readWorlds(player);
}

void loadPlayerName(PlayerClass& player) {
    player.playerNames.clear();
    std::istringstream lines(engine::files().readPackaged("component/data.txt").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (!line.empty())
            player.playerNames.emplace_back(engine::utf8::truncate(line, longestBotName));
    }
    // The last line only ends the list.
    if (!player.playerNames.empty())
        player.playerNames.pop_back();
}

void readTexts(PlayerClass& player) {
    const TableFile file = TableFile::packaged("text");
    const char* column = player.languge == language::vietnamese ? "name" : "nameen";
    player.texts.clear();
    for (const pugi::xml_node element : file.elements())
        player.texts.emplace_back(element.attribute(column).as_string());
}

void readRecords(PlayerClass& player) {
    read(heroFormat, player, player.heroes);
    logLine("load item");
    read(itemFormat, player, player.items);
    read(collectFormat, player, player.collects);
    read(questFormat, player, player.quests);
    read(houseFormat, player, player.houses);
}

void readTranslations(PlayerClass& player) {
    translate(heroFormat, player, player.heroes);
    translate(itemFormat, player, player.items);
    translate(questFormat, player, player.quests);
    translate(houseFormat, player, player.houses);
}

void readRanks(PlayerClass& player) {
    TableFile file = open(rankFormat, player);
    if (file.isNew()) {
        file.clear();
        for (int id = 1; id <= leaderboardRowCount; ++id)
            file.append().append_attribute("id") = id;
    }
    player.ranks = recordsOf(file, rankFormat, player);
}

void writeConfig(const PlayerClass& player) {
    TableFile file = openSettings(player);
    for (pugi::xml_node element : file.elements()) {
        // A purchase is kept even in a file from before there was a place for it.
        if (player.adsOff && !element.attribute("adsoff"))
            element.append_attribute("adsoff");
        writeElement(element, settingsFormat.attributes, player);
    }
    file.save();
}

void writeProfiles(const PlayerClass& player) {
    writeAll(openProfiles(player), profileFormat, player.profiles);
}

void writeHeroes(const PlayerClass& player) {
    write(heroFormat, player, player.heroes);
}

void writeItems(const PlayerClass& player) {
    write(itemFormat, player, player.items);
}

void writeQuests(const PlayerClass& player) {
    write(questFormat, player, player.quests);
}

void writeHouses(const PlayerClass& player) {
    write(houseFormat, player, player.houses);
}

void writeCollects(const PlayerClass& player) {
    write(collectFormat, player, player.collects);
}

void writeTrainingQueue(const PlayerClass& player) {
    // A damaged hero file has cost the queue all its entries, which have to be there again once that is repaired.
    if (player.heroes.empty())
        return;
    TableFile file = open(queueFormat, player);
    rebuild(file, queueFormat, player.heroReceives);
    file.save();
}

void writeRanks(const PlayerClass& player) {
    Records<RankObject> bots;
    for (const auto& row : player.ranks) {
        if (!isKnownId(row->id, rankFormat)) // the player's own row
            continue;
        bots.push_back(std::make_shared<RankObject>(*row));
        bots.back()->lc += RankClass::handicap(*row);
    }
    writeAll(open(rankFormat, player), rankFormat, bots);
}

} // namespace saves
