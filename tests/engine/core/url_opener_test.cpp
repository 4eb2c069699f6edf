/*
 * Checks which addresses UrlOpener::Open hands to the installed opener and which it refuses with a
 * log entry. A recording opener collects what gets through, and a log capture shows the refusals.
 * The opener is installed for the whole process, so the first test uninstalls it before its vector
 * goes away, and the second relies on none being installed.
 */
#include "engine/core/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Records what reaches the platform.
class RecordingOpener : public UrlOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : opened(opened) {}

protected:
    bool OpenAllowed(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& opened;
};

TEST(UrlOpener, OnlySecureAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    UrlOpener::Install(std::make_unique<RecordingOpener>(opened));
    LogCapture log;
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme must match in lower case, a host must follow the slashes, and a space or line
    // break anywhere refuses the address.
    const Case cases[] = {
        {"https://example.org/about", true},
        {"https://example.org/a?b=c&d=e", true},
        {"http://example.org", false},
        {"HTTPS://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Without this, the message from an earlier refusal would still be found when a later
        // address is checked.
        log.Clear();
        EXPECT_EQ(UrlOpener::Open(c.url), c.opens);
        EXPECT_EQ(log.Contains("Refused to open"), !c.opens);
    }
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/about", "https://example.org/a?b=c&d=e"}));
    UrlOpener::Uninstall();
}

TEST(UrlOpener, WithoutABrowserTheAddressIsLogged) {
    LogCapture log;
    // Having no opener still counts as success; the log entry takes the place of the browser.
    EXPECT_TRUE(UrlOpener::Open("https://example.org/"));
    EXPECT_TRUE(log.Contains("https://example.org/"));
}

}  // namespace
}  // namespace engine
