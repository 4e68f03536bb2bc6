// The store, the scratch cards and their gateway, and the VIP gifts.
#include "EconomyTest.h"
#include "desktop/CurlClient.h"
#include "economy/MD5.h"
#include "economy/OpenGold.h"
#include "economy/OpenGoldNapthe.h"
#include "economy/OpenGoldPurchace.h"
#include "economy/split.h"
#include "game/HostResults.h"
#include "tls/TlsServer.h"

#include <mutex>

namespace {

using namespace std::literals;
using Reply = TlsServer::Reply;

// Shown when no usable reply arrived: the request was not sent, was cut off or ran out of time. In
// those cases the form keeps the typed card, unlike after a refusal.
constexpr std::string_view noConnection = "(!)Kiểm tra lại kết nối internet của bạn";
constexpr std::string_view refused = "(!)Nạp thẻ không thành công";

// Puts the value in the eleventh field, after the code 00 and nine fillers. A value with its own
// bar, such as 50000|more, adds a twelfth field, and an empty one leaves the text ending in a bar.
std::string accepting(std::string_view value) {
    return fmt::format("00|1|2|3|4|5|6|7|8|9|{}", value);
}

TEST(Digest, GivesTheVectorsOfRfc1321) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(md5("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
    EXPECT_EQ(md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(md5("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
    // Either side of the length that needs a second block, in bytes with the top bit set.
    EXPECT_EQ(md5(std::string(55, '\xe1')), "f29421c0178c2306fd2dab808625c6cf");
    // With 55 bytes the 0x80 marker and the eight length bytes exactly fill a 64-byte block; the
    // 56th byte pushes the length into a second one.
    EXPECT_EQ(md5(std::string(56, '\xe1')), "459155bfeccf3ebe7782a25098534039");
}

// Empty input gives no field at all rather than one empty field, so a caller must check the count
// before it takes the first.
TEST(Split, KeepsEmptyFieldsButNotAtTheEnd) {
    EXPECT_THAT(split("a||b|", '|'), ElementsAre("a", "", "b"));
    EXPECT_THAT(split("|a", '|'), ElementsAre("", "a"));
    EXPECT_THAT(split("", '|'), IsEmpty());
}

class Store : public EconomyTest {
protected:
    // The badge is the picture that marks a first-purchase bonus as still unused; it is looked for
    // inside one cell, so other cells' badges do not count.
    bool hasBadge(int id) const { return std::ranges::count(frames(&cell(id)), "mvx2.png") > 0; }
    bool giftIsOffered() const { return button(Text::Receive).isEnabled(); }
    // Plays the host's part: it reports the result of a purchase, then runs one step so that the
    // checks after it see the popup as the player would.
    void deliver(int packageId) {
        reportPurchase(packageId);
        step();
    }
    // The open popup shows what a fresh one would: its labels, its pictures and the gift button alike.
    void expectShownAsOnReopening(const std::function<void()>& reopen) {
        // Looks the popup up anew on each call, because the one seen first is closed before the
        // second look. The colour of part 152 is compared on its own, as the texts do not carry
        // it.
        const auto shown = [this] {
            const VipPopup& popup = the<VipPopup>();
            return std::tuple(texts(&popup), frames(&popup), part(152).color() == colors::green, giftIsOffered());
        };
        const auto before = shown();
        click("close.png");
        reopen();
        EXPECT_EQ(shown(), before);
    }
};

// Package 3 gives 500, doubled to 1000 while its bonus is unused. Pressing the cell only asks the
// host; the money, the badge and the gift wait for the reported result.
TEST_F(Store, APurchaseGoesToTheHostAndItsResultUsesUpTheBonus) {
    profile().money = 0;
    openStore();
    EXPECT_THAT(texts(&cell(3)), Contains("500X2"));
    pressCell(3);
    EXPECT_EQ(host.calls.back(), "addBuy(3)");
    EXPECT_TRUE(hasBadge(3));
    EXPECT_FALSE(giftIsOffered());

    deliver(3);
    EXPECT_EQ(shownMoney(), "1000");
    EXPECT_FALSE(hasBadge(3));
    // The bonus is counted per package, so buying package 3 must leave the badge of package 2
    // alone.
    EXPECT_TRUE(hasBadge(2));
    EXPECT_TRUE(giftIsOffered());

    // A fresh start shows that the used-up bonus was kept and does not come back with the next
    // game.
    startAtHub();
    openStore();
    // Contains compares whole labels, so a cell that still read 500X2 would fail here.
    EXPECT_THAT(texts(&cell(3)), Contains("500"));
    EXPECT_FALSE(hasBadge(3));
}

// A top-up popup that is open as a purchase is credited: what the save holds before, and what the popup then shows.
struct OpenTopUp {
    std::string_view name;
    // First part of the screenshot's name; the language is added to it, so each case needs its own
    // to avoid overwriting another's picture.
    std::string_view shot;
    bool byCard;
    std::string_view total; // topped up before
    int package;            // with its bonus still unused
    struct Caption {
        int part;
        Text caption;
        std::string_view separator;
        std::string_view value;
    };
    std::vector<Caption> captions;
    struct Cell {
        int id;
        std::string_view has;
        // Left empty, it skips the check that a label is gone.
        std::string_view lacks = "";
    };
    std::vector<Cell> cells;
};

// Each case starts below the first VIP step and ends beyond it: 0 + 1000 passes 250 in the store,
// and 20000 + 10000 passes 25000 on the cards. The captions still name the first level afterwards,
// because reaching it is not enough: the gift has not been taken.
const OpenTopUp openTopUps[]{
    {"Store",
     "store-credited",
     false,
     "0",
     3, // 1000 with its bonus
     {{151, Text::NextVip, ": ", "1"},
      {152, Text::StoreVipNeeds, ": ", "250"},
      {153, Text::StoreVipTotal, ": ", "1000"}},
     {{3, "500", "500X2"}, {2, "200X2"}}},
    // A purchase counts toward the cards' VIP levels too, so the card panel, if it is the one open, follows it at once.
    {"CardPanel",
     "cards-purchase-credited",
     true,
     "20000",
     6, // 10000 with its bonus
     {{153, Text::CardVipTotal, ": ", "30000VND"}, {152, Text::CardVipNeeds, " ", "25000VND"}},
     {}},
};

// So that the list of tests, and ctest's names drawn from it, show the case rather than its bytes.
void PrintTo(const OpenTopUp& c, std::ostream* out) {
    *out << c.name;
}

// Store is a fixture already, so only the parameter interface is added; TestWithParam would bring
// in a second testing::Test base.
class TopUpPopup : public Store, public testing::WithParamInterface<OpenTopUp> {};

TEST_P(TopUpPopup, ShowsAPurchaseAtOnceWhileOpen) {
    const OpenTopUp& c = GetParam();
    // Kept as a function because the same popup is opened twice: once for the purchase and again
    // for the comparison with a fresh one.
    const auto open = [this, &c] { c.byCard ? openCards() : openStore(); };
    for (const int language : {language::english, language::vietnamese}) {
        SCOPED_TRACE(language);
        chooseLanguage(language);
        // The round before left its purchase credited and its bonus used, so both are put back for
        // each language. This has to happen before startAtHub, which starts the game from the
        // edited save.
        editSave(saveFile::profiles, 1, "countnap", c.total);
        editSave(saveFile::profiles, 1, fmt::format("isnappc{}", c.package).c_str(), "true");
        startAtHub();
        open();
        EXPECT_EQ(part(152).color(), colors::red);
        EXPECT_FALSE(giftIsOffered());
        deliver(c.package);
        screenshot(fmt::format("{}-{}", c.shot, language));
        for (const auto& [id, caption, separator, value] : c.captions)
            EXPECT_EQ(part(id).text(), fmt::format("{}{}{}", text(caption), separator, value)) << id;
        EXPECT_EQ(part(152).color(), colors::green);
        for (const auto& [id, has, lacks] : c.cells) {
            EXPECT_THAT(texts(&cell(id)), Contains(has)) << id;
            if (!lacks.empty()) {
                EXPECT_THAT(texts(&cell(id)), Not(Contains(lacks))) << id;
            }
        }
        EXPECT_TRUE(giftIsOffered());
        // Comes last because it closes the popup that the checks above read.
        expectShownAsOnReopening(open);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the name of a new case must keep to that.
std::string popupName(const testing::TestParamInfo<OpenTopUp>& info) {
    return std::string(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Each, TopUpPopup, testing::ValuesIn(openTopUps), popupName);

// Once package 7 has been bought, a newly opened store leaves its cell out and six remain.
TEST_F(Store, ListsTheEndOfAdvertisementsOnlyWhileThereAreAny) {
    openStore();
    pressCell(7);
    EXPECT_EQ(host.calls.back(), "addBuy(7)");
    deliver(7);
    click("close.png");
    openStore();
    EXPECT_EQ(cells().size(), 6u);
}

TEST_F(Store, AResultFreesNothingThatShouldStayFrozen) {
    openStore();
    // The popup is on its way out but can still be found. A result that arrives now must not
    // enable it again, or it could be pressed while closing.
    the<OpenGoldPurchace>().menuCloseCallback();
    deliver(1);
    EXPECT_FALSE(the<OpenGoldPurchace>().isEnabled());
    settle();

    // The pressed cell puts the card form over the panel, which stays disabled beneath it. The
    // purchase must update the money on show without waking the panel.
    openCards();
    pressCell(0);
    deliver(2);
    EXPECT_EQ(shownMoney(), std::to_string(profile().money));
    EXPECT_FALSE(the<OpenGold>().isEnabled());
    // The first click closes the card form and the second the panel; only then may the hub take
    // presses again.
    click("close.png");
    click("close.png");
    EXPECT_TRUE(hubIsFree());
}

// The store counts a level per 250 and the cards one per 25000, and each hands out its own heroes.
// Both share the one vip counter and the nine-level cap.
TEST_F(Store, EachPopupCountsVipLevelsAndGivesHeroesInItsOwnWay) {
    struct Case {
        bool byCard;
        int step;
        std::array<int, 9> cards; // of heroes 1 to 9, after all nine gifts
    };
    for (const Case& c : {Case{false, 250, {10, 20, 30, 30, 30, 30, 30, 70, 20}},
                          Case{true, 25'000, {50, 50, 60, 60, 50, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.step);
        // Both cases run on the same player, so the heroes, quests and level gained in the first
        // are cleared before the second.
        for (const auto& each : player().heroes)
            each->count = 0;
        for (const auto& quest : player().quests)
            quest->isok = false;
        profile().vip = 0;
        // The totals sit on the edges: for a step of 250 they are 249, 250, 1249 and the largest
        // amount, which stand for 0, 1, 4 and 9 levels. They must rise, since the level reached
        // under one total carries over to the next.
        for (const int total : {c.step - 1, c.step, 5 * c.step - 1, largestAmount}) {
            profile().countnap = total;
            c.byCard ? openCards() : openStore();
            EXPECT_EQ(part(152).color(), greenIf(total >= c.step));
            // One press takes one level, so the loop ends only when the popup stops offering a
            // gift.
            while (giftIsOffered()) {
                click(Text::Receive); // from the second on, under the last one's message
                EXPECT_THAT(dialog(), HasSubstr(fmt::format(" {} ", profile().vip)));
                // Quests 6, 8 and 10 are fulfilled on reaching levels 1, 3 and 5, and must stay
                // open until then.
                for (const auto& [quest, level] : {std::pair{6, 1}, {8, 3}, {10, 5}})
                    EXPECT_EQ(player().quests.find(quest)->isok, profile().vip >= level);
            }
            EXPECT_EQ(profile().vip, std::min(total / c.step, 9));
            EXPECT_EQ(shows(text(Text::TopVip)), profile().vip == 9);
            // The first total gives no gift and so no message; after the others the last message
            // has to be confirmed before the popup can be closed.
            if (!dialog().empty())
                click(Text::Confirm);
            click("close.png");
        }
        EXPECT_EQ(savedProfile("vip"), 9);
        // Read from the save rather than from memory, so gifts that were given but never stored
        // would show up here.
        for (int id = 1; const int cards : c.cards)
            EXPECT_EQ(savedNumber(saveFile::heroes, id++, "count"), cards);
    }
}

// The real client, and a real server on this machine that stands in for the gateway.
class Gateway : public Store {
protected:
    void SetUp() override { connect({.extraCaFile = server.caFile()}); }

    void connect(const desktop::HttpOptions& options) {
        quit();
        httpClient = &client.emplace(options);
        writeGateway(server.url("").substr("https://"sv.size()));
        startAtHub();
        profile().money = 0;
        openCards();
        pressCell(0);
    }
    bool isWaiting() const { return std::ranges::count(frames(), "mvloading.png") > 0; }
    // Sends a card and steps the game until the loading picture has gone. An accepted card closes
    // the form, so it is opened again when needed. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    void redeem(Reply answer, std::string_view pin = "123456789", std::string_view serial = "SERIAL42") {
        {
            // The lock must be released before the wait below: the server's handler needs it to
            // answer, and would otherwise hold the request up until the limit.
            const std::lock_guard lock(guard);
            reply = std::move(answer);
        }
        if (!find<OpenGoldNapthe>())
            pressCell(0);
        sendCard(pin, serial);
        for (const auto limit = std::chrono::steady_clock::now() + 60s; isWaiting(); step())
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the request never ended";
    }
    // Both boxes must agree: a refusal clears the PIN and the serial, while a lost connection
    // keeps them for another try. The form has to be usable again either way.
    void expectNoCredit(std::string_view message, bool keepsTheCard) const {
        EXPECT_EQ(toast(), message);
        EXPECT_EQ(std::pair(profile().money, profile().countnap), std::pair(0, 0));
        EXPECT_EQ(pinBox().text().empty(), !keepsTheCard);
        EXPECT_EQ(serialBox().text().empty(), !keepsTheCard);
        EXPECT_TRUE(the<OpenGoldNapthe>().isEnabled());
    }

    // The order matters: members are destroyed from the last to the first, so the client goes
    // before the server, and the server before the reply and the lock that its handler uses.
    std::mutex guard;
    Reply reply;
    TlsServer server{[this](const TlsServer::Request&) {
        const std::lock_guard lock(guard);
        return reply;
    }};
    std::optional<desktop::CurlClient> client;
};

TEST_F(Gateway, GetsTwelveEncodedFieldsInOrder) {
    // Pressing the dimmed picture chooses that card type, and the type chosen before is dimmed in
    // its place.
    click("ntvcoin_dis.png");
    EXPECT_THAT(frames(), testing::IsSupersetOf({"ntvcoin.png", "ntviettel_dis.png"}));
    // A draw of 0.5 becomes the 500 that is added to the time in ref_code, which makes the field
    // predictable.
    forceDraws({0.5});
    const StoredTime sentAt = now();
    redeem({"07"}, "1&a=b+c %", "thẻ/9");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/mobile_card.api.post.v2.php");
    // The PIN holds the form's own separators, so a field left unencoded would split into more
    // than twelve. Spaces become plus signs, letters beyond ASCII are encoded byte by byte, and
    // pin_card starts with an encoded space that was not typed.
    EXPECT_THAT(split(server.requests()[0].body, '&'),
                ElementsAre("func=CardCharge", "version=2.0", "merchant_id=4711", "merchant_account=till%40example.org",
                            "merchant_password=188eef7fd93471bb5496d2e35e88ecb3", "pin_card=+1%26a%3Db%2Bc+%25",
                            "card_serial=th%E1%BA%BB%2F9", "type_card=VCOIN", fmt::format("ref_code={}", sentAt + 500),
                            "client_fullname=L%C3%AA+Test", "client_email=a%2Bb%40example.org", "client_mobile=0900"));
}

// The form was opened from cell 0, but the reply says 50000 and that decides: 2500 gold, doubled
// by the bonus to 5000, while countnap grows by the 50000 paid.
TEST_F(Gateway, AnAcceptedCardIsCreditedOnceByItsOwnValue) {
    redeem({accepting("50000|more")});
    EXPECT_EQ(toast(), "Nạp thẻ 50000VND thành công.Nhận 2500 x2 vàng");
    wait(2);
    EXPECT_EQ(shownMoney(), "5000");
    EXPECT_EQ(savedProfile("money"), 5000);
    EXPECT_EQ(savedProfile("countnap"), 50'000);
    // The save numbers the card bonuses from 1 and the panel numbers its cells from 0, so isnap3
    // belongs to cell 2.
    EXPECT_EQ(saved(saveFile::profiles, 1, "isnap3"), "false");
    EXPECT_FALSE(hasBadge(2));
    EXPECT_TRUE(hasBadge(0));
    EXPECT_TRUE(giftIsOffered());
    EXPECT_FALSE(player().adsFlag);
    EXPECT_FALSE(find<OpenGoldNapthe>());

    redeem({accepting("50000"), 500}); // the body alone decides
    EXPECT_EQ(toast(), "Nạp thẻ 50000VND thành công.Nhận 2500 vàng");
    EXPECT_EQ(profile().money, 7500);

    // An amount that is not a known card, be it 300000 or 500000 with a line break, counts as
    // 10000. Text after a zero byte is ignored, so 20000 followed by junk still counts in full.
    for (const auto& [value, counted] :
         {std::pair{"500000"sv, 500'000}, {"300000", 10'000}, {"500000\n", 10'000}, {"20000\0junk"sv, 20'000}}) {
        const int before = profile().countnap;
        redeem({accepting(value)});
        EXPECT_EQ(profile().countnap - before, counted) << value;
    }
}

TEST_F(Gateway, TheOpenPanelShowsAnAcceptedCardAtOnce) {
    for (const int language : {language::english, language::vietnamese}) {
        chooseLanguage(language);
        editSave(saveFile::profiles, 1, "countnap", "0");
        editSave(saveFile::profiles, 1, "isnap3", "true");
        // Connecting again ends the game and starts a new one, which is what brings the edited
        // save into play.
        connect({.extraCaFile = server.caFile()});
        // The same caption is expected after the credit: the next level stays the first one until
        // its gift is taken, and only the colour tells that it has been reached.
        const std::string needs = fmt::format("{} 25000VND", text(Text::CardVipNeeds));
        EXPECT_EQ(part(152).text(), needs);
        EXPECT_EQ(part(152).color(), colors::red);
        redeem({accepting("50000")});
        screenshot(fmt::format("cards-credited-{}", language));
        EXPECT_EQ(part(153).text(), line(Text::CardVipTotal, "50000VND"));
        EXPECT_EQ(part(152).text(), needs);
        EXPECT_EQ(part(152).color(), colors::green);
        EXPECT_TRUE(giftIsOffered());
        expectShownAsOnReopening([this] { openCards(); });
    }
}

TEST_F(Gateway, NothingElseIsCredited) {
    // The code is what stands before the first bar and must match exactly: 07 with a line break is
    // no longer 07. An amount after a refusal code counts for nothing, and 00 alone is not enough
    // without a readable value. The s suffix keeps the zero bytes inside the strings.
    const std::pair<std::string, std::string_view> refusals[]{
        {"07", "(!)Mã thẻ cào không hợp lệ. Hoặc đã qua sử dụng"},
        {"11|1|2|3|4|5|6|7|8|9|10000", "(!)Mã thẻ sai định dạng"},
        {"12|", "(!)Sai số seri của thẻ"},
        {"13", "(!)Thẻ chưa được kích hoạt. Hoặc không tồn tại"},
        {"07\n", refused},
        {accepting(""), refused},
        {" " + accepting("10000"), refused},
        {accepting("10000").substr(1), refused},
        {"00|1\0|2|3|4|5|6|7|8|9|10000"s, refused},
        {"\0\xff\xfe{}%n"s, refused},
    };
    for (const auto& [body, message] : refusals) {
        SCOPED_TRACE(body);
        redeem({body});
        expectNoCredit(message, false);
    }
    // A reply that is empty, breaks off or never ends counts as a lost connection even if the text
    // received so far looks like an acceptance.
    for (const Reply& broken : {Reply{""}, Reply{.body = accepting("10000"), .fault = Reply::Fault::CutOff},
                                Reply{.body = accepting("10000|"), .fault = Reply::Fault::Endless}}) {
        redeem(broken);
        expectNoCredit(noConnection, true);
    }
}

TEST_F(Gateway, SilenceAndAnUntrustedCertificateEndInTheConnectionMessage) {
    // Without the extra CA file the client does not accept the server's certificate, so the
    // connection fails before a request is sent and the server has seen none.
    connect({});
    redeem({accepting("10000")});
    expectNoCredit(noConnection, true);
    EXPECT_THAT(server.requests(), IsEmpty());

    connect({.timeout = 300ms, .extraCaFile = server.caFile()});
    redeem({.fault = Reply::Fault::Stall});
    expectNoCredit(noConnection, true);
}

TEST_F(Gateway, NoSecretReachesTheLogEvenWhenItIsEchoed) {
    const std::string digest = md5("4711|open sesame");
    const std::string echo = "123456789|SERIAL42|open sesame|" + digest;
    // The secrets are echoed after a refusal code, in place of the code and after an accepted
    // value, so each way of reading a reply is covered.
    for (const std::string& body : {"07|" + echo, echo, accepting("10000|") + echo})
        redeem({body});
    // Shows that replies do reach the log; without this the checks below would also pass on an
    // empty one.
    EXPECT_THAT(log, Contains(HasSubstr("Data = 07")));
    for (const std::string& secret : split(echo, '|'))
        EXPECT_THAT(log, Not(Contains(HasSubstr(secret))));
}

TEST_F(Gateway, TheLogReadsTheCodeAsTheMessageDoes) {
    // The code ends at a bar or a zero byte, whereas the logged length covers the whole body. The
    // last body is written as two literals because \007 in one would be read as a single octal
    // escape.
    const std::pair<std::string, std::string_view> replies[]{
        {"07\0 00"s, "07 (6 bytes)"},
        {"12|\0|1"s, "12 (6 bytes)"},
        {"\0"
         "07"s,
         "no code (3 bytes)"},
    };
    for (const auto& [body, logged] : replies) {
        SCOPED_TRACE(body);
        log.clear();
        redeem({body});
        EXPECT_THAT(log, Contains(fmt::format("\n Data = {}", logged)));
    }
    EXPECT_EQ(toast(), refused);
    redeem({"07\0 00"s});
    EXPECT_EQ(toast(), "(!)Mã thẻ cào không hợp lệ. Hoặc đã qua sử dụng");
}

// Without its address and the merchant's account the request would go out in nobody's name.
TEST_F(Gateway, SendsNothingWithoutItsAddressAndAccountAndLogsOnlyTheirNames) {
    const Settings full = gatewaySettings(server.url("").substr("https://"sv.size()));
    // With the address alone left, the error must list the other three names in this order.
    std::vector<std::pair<Settings, std::string>> cases{
        {{full.front()}, "merchant_id, merchant_account, merchant_password"}};
    // The first four settings are the required ones. Each is left out once and blanked in four
    // ways, which gives 20 cases besides the one above.
    for (std::size_t required = 0; required < 4; ++required) {
        Settings lacking = full;
        lacking.erase(lacking.begin() + static_cast<std::ptrdiff_t>(required));
        cases.emplace_back(lacking, full[required].first);
        // Blanks, or a tab, written as it is or as a character reference, name nobody either.
        for (const char* blank : {"", "   ", "\t", " &#9; "}) {
            Settings empty = full;
            empty[required].second = blank;
            cases.emplace_back(empty, full[required].first);
        }
    }
    for (const auto& [settings, missing] : cases) {
        // The file changes while the game runs, so the settings have to be read when a card is
        // sent, not just at the start.
        writeGateway(settings);
        SCOPED_TRACE(readFile("gateway.xml"));
        redeem({accepting("10000")});
        expectNoCredit(noConnection, true);
        for (const auto& [name, value] : full) {
            EXPECT_THAT(log, Not(Contains(HasSubstr(value)))) << name;
            EXPECT_THAT(errors, Not(Contains(HasSubstr(value)))) << name;
        }
        expectError("gateway.xml lacks " + missing);
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

// Here requests wait until the test answers them.
class CardForm : public EconomyTest {
protected:
    void SetUp() override {
        startAtHub();
        writeGateway("pay.example.org:8443");
        openCards();
        pressCell(5);
    }
};

TEST_F(CardForm, SendsOnlyCardsOfFourToFiftyBytes) {
    EXPECT_TRUE(shows(text(Text::TopUp) + "500000" + text(Text::CardTipGives) + "25000" + text(Text::CardTipDoubled)));
    // 3 and 51 bytes lie just outside the limits. The PIN is checked first, and only the box at
    // fault is emptied, so the other entry need not be typed again.
    for (const std::string& bad : {"123"s, std::string(51, '7')}) {
        sendCard(bad, bad);
        EXPECT_EQ(toast(), text(Text::BadPin));
        EXPECT_EQ(pinBox().text() + "/" + serialBox().text(), "/" + bad);
        sendCard("1234", bad);
        EXPECT_EQ(toast(), text(Text::BadSerial));
        EXPECT_EQ(pinBox().text() + "/" + serialBox().text(), "1234/");
    }
    EXPECT_THAT(http.pending, IsEmpty());
    // Two letters but four bytes in UTF-8: the limit counts bytes, so this PIN is just long
    // enough, as the serial of 50 is just short enough.
    sendCard("êê", std::string(50, '7'));
    EXPECT_EQ(http.pending.at(0).first.url, "https://pay.example.org:8443/mobile_card.api.post.v2.php");
}

TEST_F(CardForm, TakesNoPressWhileItWaitsButKeepsMoving) {
    sendCard();
    const Node& spinner = *the<OpenGoldNapthe>().childByTag(Popup::formTag)->childByTag(333);
    const float turned = spinner.rotation();
    // The back key must not close the form during the request; the spinner still turning
    // afterwards shows that the form is there and being updated.
    back();
    wait(0.4f);
    EXPECT_GT(spinner.rotation(), turned);
    for (const engine::Control* control : all<engine::Control>())
        EXPECT_FALSE(canPress(*control));

    // A reply that comes after the game has ended finds nobody.
    http.answer(accepting("10000"));
    startAtHub();
    EXPECT_EQ(profile().countnap, 0);
}

TEST_F(CardForm, SendsNothingWithoutUsableSettings) {
    const auto expectNothingSent = [this] {
        sendCard();
        expectError("gateway.xml");
        EXPECT_THAT(http.pending, IsEmpty());
        EXPECT_EQ(toast(), noConnection);
    };
    // Only a host with an optional port will do: a scheme, path, query, fragment, user name,
    // blank, backslash, percent escape, empty port or missing host each stops the request.
    for (const char* bad : {"", "http://pay.example.org", "pay.example.org/other?", "pay.example.org#", "a@b", "a b",
                            "a\\b", "a:", "a:1/", ":443", "a%2fb"}) {
        SCOPED_TRACE(bad);
        writeGateway(bad);
        expectNothingSent();
    }
    writeFile("gateway.xml", R"(<at><a host="pay.example.org")");
    expectNothingSent();
    std::remove((folder() + "/gateway.xml").c_str());
    expectNothingSent();
}

} // namespace
