/*
 * Turns the command line into Options through CLI11, whose callbacks check each value as they
 * store it. A request for help or the version ends as an empty result, and a parse error as a
 * std::runtime_error with one line.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/engine/window/window_size.h"
#include "platform/host/host.h"

namespace Meridel {

using namespace Platform;

std::optional<Options> ReadCommandLine(int argc, char** argv) {
    Options options;
    // Runs inside parser.parse, so its ValidationError leaves by the same handler as CLI11's own
    // complaints.
    const auto takeFolder = [&options](const std::string& text) {
        if (text.empty()) throw CLI::ValidationError("--data-dir needs the name of a folder");
        options.dataFolder = text;
    };
    const auto takeSize = [&options](const std::string& text) {
        options.windowSize = ParseWindowSize(text);
        if (options.windowSize) return;
        throw CLI::ValidationError(fmt::format("--size needs a width and a height from {} to {}, such as 540x960",
                                               kSmallestWindowSide, kLargestWindowSide));
    };

    CLI::App parser("An idle railway-mining game.", "oreloop");
    parser
        .add_option_function<std::string>("--data-dir", takeFolder, "Where to save; by default $XDG_DATA_HOME/oreloop")
        ->type_name("DIR");
    parser.add_option_function<std::string>("--size", takeSize, "The window's size; by default 540x960, if that fits")
        ->type_name("WxH");
    parser.set_version_flag("--version", fmt::format("{} {}", Host::appName(), Host::appVersion()));
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the requested text. Success derives from ParseError, so its handler has to stand
        // first, or --help would be reported as a mistake.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{}: run oreloop --help for the options.", error.what()));
    }
    return options;
}

}  // namespace Meridel
