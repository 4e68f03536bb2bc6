/*
 * Builds the request that charges a prepaid card and reads the gateway's answer. load takes the
 * merchant's settings from a file and gives nothing if they cannot be used; with them, charge
 * makes the form to post. The reply is a row of fields split by bars, from which readReply takes
 * the card's value or a message for the player, and loggableReply only what the log may show.
 */
#include "economy/CardGateway.h"

#include "economy/MD5.h"
#include "economy/split.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"

#include <fmt/ranges.h>
#include <pugixml.hpp>

#include <algorithm>

namespace {

constexpr std::string_view settingsFile = "gateway.xml";
constexpr std::string_view path = "/mobile_card.api.post.v2.php";

// Without any of these the request would go out in nobody's name.
constexpr std::array<const char*, 4> requiredSettings{"host", "merchant_id", "merchant_account", "merchant_password"};

constexpr std::string_view acceptedCode = "00";
// Counted from 0, so an accepted reply needs at least 11 fields.
constexpr std::size_t valueField = 10;

using Pair = std::pair<std::string_view, std::string_view>;

constexpr std::string_view otherRefusal = "(!)Nạp thẻ không thành công";
constexpr std::array<Pair, 4> refusals{{
    {"07", "(!)Mã thẻ cào không hợp lệ. Hoặc đã qua sử dụng"},
    {"11", "(!)Mã thẻ sai định dạng"},
    {"12", "(!)Sai số seri của thẻ"},
    {"13", "(!)Thẻ chưa được kích hoạt. Hoặc không tồn tại"},
}};

// The reply ends at its first NUL, if it has one. The player's message and the log both read the code from here.
std::vector<std::string> replyFields(std::string_view body) {
    // Without a NUL, find gives npos and substr keeps the whole body.
    return split(body.substr(0, body.find('\0')), '|');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNameLetter(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == '_';
}

// Blanks alone name nobody, so a setting of nothing else is as good as missing.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

bool consistsOf(std::string_view text, bool (*allowed)(char)) {
    // The test for empty text is needed because all_of is true for an empty range.
    return !text.empty() && std::ranges::all_of(text, allowed);
}

// A name or an address with an optional port, and nothing that could reach into the rest of a URL.
bool isHost(std::string_view host) {
    // The split is at the first colon. "shop:443" passes, while "shop:" fails for its empty port
    // and "shop:1:2" because a colon is not a digit.
    const std::size_t colon = host.find(':');
    return consistsOf(host.substr(0, colon), isNameLetter) &&
           (colon == std::string_view::npos || consistsOf(host.substr(colon + 1), isDigit));
}

// application/x-www-form-urlencoded
std::string formBody(std::initializer_list<Pair> fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        body += fmt::format("{}{}=", body.empty() ? "" : "&", key);
        for (const char c : value) {
            // Letters, digits and a few marks stay as they are, a blank becomes a plus, and any
            // other byte is written in hex: "a b|" becomes "a+b%7C". The cast keeps bytes above
            // 127 from being formatted as negative numbers.
            if (isNameLetter(c) || c == '*')
                body += c;
            else
                body += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return body;
}

// Gives back nullopt so that load can log the reason and return in one statement.
std::nullopt_t unusable(std::string_view reason) {
    engine::logError("the card is not sent: {} {}", settingsFile, reason);
    return std::nullopt;
}

} // namespace

std::optional<CardGateway> CardGateway::load() {
    if (!engine::files().writableExists(settingsFile))
        return unusable("is missing");
    // A file that is there but cannot be read counts as empty, which then fails to parse.
    const std::string content = engine::files().readWritable(settingsFile).value_or("");
    pugi::xml_document document;
    if (!document.load_buffer(content.data(), content.size()))
        return unusable("cannot be parsed");

    // pugixml answers for missing nodes and attributes with empty ones, so a file without these
    // elements is reported as lacking all four required settings.
    const pugi::xml_node settings = document.child("at").child("a");
    std::vector<std::string_view> missing;
    for (const char* name : requiredSettings) {
        if (isBlank(settings.attribute(name).value()))
            missing.emplace_back(name);
    }
    // Only the names: the values include secrets.
    if (!missing.empty())
        return unusable(fmt::format("lacks {}", fmt::join(missing, ", ")));

    CardGateway gateway;
    gateway.host = settings.attribute("host").value();
    gateway.merchantId = settings.attribute("merchant_id").value();
    gateway.merchantAccount = settings.attribute("merchant_account").value();
    gateway.merchantPassword = settings.attribute("merchant_password").value();
    // The three client settings are optional and stay empty where the file leaves them out.
    gateway.clientName = settings.attribute("client_fullname").value();
    gateway.clientEmail = settings.attribute("client_email").value();
    gateway.clientMobile = settings.attribute("client_mobile").value();
    // charge puts the host straight in front of the path, so a slash or an @ in it would change
    // where the request goes.
    if (!isHost(gateway.host))
        return unusable("needs a \"host\" that is a name, with or without a port, and nothing else");
    return gateway;
}

engine::HttpRequest CardGateway::charge(std::string_view network, std::string_view pin, std::string_view serial) const {
    // The clock plus a random number from 0 to 999: a time of 5000 and a roll of 37 give 5037. The
    // sum is made in 64 bits, so it cannot overflow an int.
    const std::int64_t reference = std::int64_t{engine::clockTime()} + engine::dice().below(1000);
    // The password goes out only as the MD5 of the merchant id, a bar and the password. The
    // strings made inside the list live until formBody has copied them into the body.
    return {.url = fmt::format("https://{}{}", host, path),
            .body = formBody({
                {"func", "CardCharge"},
                {"version", "2.0"},
                {"merchant_id", merchantId},
                {"merchant_account", merchantAccount},
                {"merchant_password", md5(merchantId + '|' + merchantPassword)},
                {"pin_card", fmt::format(" {}", pin)}, // the gateway may count on that blank
                {"card_serial", serial},
                {"type_card", network},
                {"ref_code", std::to_string(reference)},
                {"client_fullname", clientName},
                {"client_email", clientEmail},
                {"client_mobile", clientMobile},
            }),
            .tag = "GET test1"};
}

CardVerdict readReply(std::string_view body) {
    const std::vector<std::string> fields = replyFields(body);
    // Both the code and the number of fields must fit. An accepted code with too few fields falls
    // through to the general refusal.
    if (fields.size() > valueField && fields.front() == acceptedCode) {
        // The card is spent by now, so a value that is none of ours still earns the smallest.
        const auto named = [&fields](int value) { return std::to_string(value) == fields[valueField]; };
        // Values are compared as text, so one written with a leading zero or a blank matches none
        // of ours.
        const auto value = std::ranges::find_if(cardValues, named);
        return {.value = value != cardValues.end() ? *value : cardValues.front()};
    }
    // An unlisted code gets the general message after the loop.
    for (const auto& [code, message] : refusals) {
        if (!fields.empty() && fields.front() == code)
            return {.refusal = message};
    }
    return {.refusal = otherRefusal};
}

std::string loggableReply(std::string_view body) {
    const std::vector<std::string> fields = replyFields(body);
    const std::string code = fields.empty() ? "" : fields.front();
    // Only a code of two digits is logged, and any other first field shows as "no code", so text
    // from the reply stays out of the log. The size is that of the whole body, including what
    // follows a NUL.
    const bool isCode = code.size() == acceptedCode.size() && consistsOf(code, isDigit);
    return fmt::format("{} ({} bytes)", isCode ? code : "no code", body.size());
}
