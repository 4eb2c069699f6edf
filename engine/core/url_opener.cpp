/*
 * Filters web addresses and passes the accepted ones to a replaceable opener. Open asks IsAllowed
 * first, then calls the virtual OpenAllowed on Current, which is the installed object or, when
 * there is none, a static one that only logs.
 */
#include "engine/core/url_opener.h"

#include "engine/core/log.h"

namespace engine {
namespace {

std::unique_ptr<UrlOpener>& Installed() {
    static std::unique_ptr<UrlOpener> opener;
    return opener;
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and fall
    // below 0x21.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // spaces and control characters split commands
    // The size test above guarantees this character exists.
    const char host = url[scheme.size()];
    return host != '/' && host != '.';
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Debug::LogWarning("Refused to open \"" + url + "\": only https:// addresses are opened");
        return false;
    }
    return Current().OpenAllowed(url);
}

bool UrlOpener::OpenAllowed(const std::string& url) {
    Debug::Log("No browser here; would open " + url);
    return true;
}

UrlOpener& UrlOpener::Current() {
    static UrlOpener silent;
    return Installed() ? *Installed() : silent;
}

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) { Installed() = std::move(opener); }

void UrlOpener::Uninstall() { Installed().reset(); }

}  // namespace engine
