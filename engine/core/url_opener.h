#pragma once

#include <memory>
#include <string>

namespace engine {

/// Opens web addresses in the device's browser. The base opens nothing and logs the address it
/// was given (headless, tests); the SDL backend installs one that asks the system to open it.
/// Only "https://" addresses are ever passed on: anything else is refused with a log line, so an
/// authored or saved address can never start a local program or open a file.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// True when the address was handed to the browser (or, without one, logged).
    static bool Open(const std::string& url);
    /// Whether an address may be opened: "https://", then a host, and no control characters.
    static bool IsAllowed(const std::string& url);

    static UrlOpener& Current();
    static void Install(std::unique_ptr<UrlOpener> opener);
    static void Uninstall();

protected:
    /// Hands an allowed address to the platform; false when the platform refused it.
    virtual bool OpenAllowed(const std::string& url);
};

}  // namespace engine
