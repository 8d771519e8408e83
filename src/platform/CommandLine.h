#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pausewell::platform {

// Gives a text in the user's language: the English text as marked with
// QT_TRANSLATE_NOOP in its context, or that English when there is no translation.
// The texts below take one; an empty one keeps everything in English. A text's
// placeholders (%1, %2) are filled in after translation.
using Translate = std::function<std::string(const char *context, const char *text)>;

// What the command line asks for. Everything but Run is done and ends before the
// program claims its instance or opens a display, so it works from a terminal
// without one and never reaches a copy that is running.
enum class Command {
    Run,         // no argument: start, or bring the running copy forward
    Help,        // --help
    Version,     // --version
    Autostart,   // --autostart
    NoAutostart, // --no-autostart
    Error,       // a bad argument: `error` says which
};

struct CommandLine {
    Command command = Command::Run;
    std::string error; // for Command::Error: one line, without the program name
};

// GNU conventions: --help and --version act as soon as they are read; an unknown
// option, an option given an argument, a second action or a stray argument is an
// error. No abbreviations, no short options.
CommandLine parseCommandLine(const std::vector<std::string> &args, const Translate &translate = {});

// The texts the commands print, each ending in a newline.
std::string usageText(const Translate &translate = {});
std::string versionText(const Translate &translate = {});
std::string tryHelpText(const Translate &translate = {}); // the line after an error

// --no-autostart writes this file for the user; sessions then skip the installed
// autostart entry of the same name. --autostart removes it again, but only when it
// holds exactly what --no-autostart writes: a file of the user's own is left alone.
// XDG_CONFIG_HOME (when an absolute path) or else ~/.config; empty when neither
// can be had.
std::filesystem::path autostartOverridePath();
std::string autostartOverrideText();

struct Outcome {
    int exitCode = 0;
    std::string out; // for stdout
    std::string err; // for stderr
};

Outcome switchAutostart(bool on, const std::filesystem::path &overridePath,
                        const Translate &translate = {});

// Runs a command other than Run: prints its text and gives the exit code
// (0 done, 1 failed, 2 bad command line).
int runCommand(const CommandLine &line, const Translate &translate = {});

} // namespace pausewell::platform
