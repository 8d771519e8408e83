/*
 * Turns the program's arguments into one Command and carries out every command except Run,
 * printing texts in the user's language through an optional Translate callback. parseCommandLine
 * reads the arguments into a CommandLine, and runCommand acts on it: it builds an Outcome, prints
 * its out and err parts, and returns the exit code. For the autostart options, switchAutostart
 * first sorts the per-user override file with overrideState, then writes it (to a temporary file
 * that is renamed into place) or removes it. say fills a text's placeholders only after it has
 * been translated.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <system_error>

// Marks a text for lupdate, which finds it by this name; Qt's own macro is the same.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

#if !defined(PAUSEWELL_APP_ID) || !defined(PAUSEWELL_VERSION) || !defined(PAUSEWELL_HOME_PAGE) ||  \
    !defined(PAUSEWELL_COPYRIGHT_YEAR)
#error                                                                                             \
    "PAUSEWELL_APP_ID, PAUSEWELL_VERSION, PAUSEWELL_HOME_PAGE and PAUSEWELL_COPYRIGHT_YEAR are set by the build"
#endif

namespace pausewell::platform {
namespace {

namespace fs = std::filesystem;

// One long option and the command it selects; names are compared whole, so "--hel" matches
// nothing.
struct Option {
    const char *name;
    Command command;
};
constexpr Option kOptions[] = {
    {"--help", Command::Help},
    {"--version", Command::Version},
    {"--autostart", Command::Autostart},
    {"--no-autostart", Command::NoAutostart},
};

// A text of the context "CommandLine" in the user's language, its %1, %2 ...
// replaced by the values in one pass (a value's own "%1" stays as it is).
std::string say(const Translate &translate, const char *english,
                std::initializer_list<std::string> values = {}) {
    const std::string pattern =
        translate ? translate("CommandLine", english) : std::string(english);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The index of the value named by the character after '%': "%1" gives 0 and "%2" gives 1.
        // A '%' at the end gives 9, beyond the value lists used here. A non-digit such as "%%"
        // wraps to a huge unsigned number, so it is copied as it stands.
        const std::size_t n = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '1') : 9;
        if (pattern[i] == '%' && n < values.size()) {
            text += values.begin()[n];
            // Skips the digit. The inserted value is never scanned again, so a path holding "%2"
            // stays literal.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// A parse failure; runCommand later adds the program name and the try-help line and exits with 2.
CommandLine error(std::string text) { return {Command::Error, std::move(text)}; }

} // namespace

CommandLine parseCommandLine(const std::vector<std::string> &args, const Translate &translate) {
    CommandLine line;
    bool optionsEnd = false;
    for (const std::string &arg : args) {
        // Anything that is not an option is an error, as is everything after "--", a lone "-" or
        // an empty argument. For example, "pausewell foo" gives "extra operand 'foo'".
        if (optionsEnd || arg == "-" || arg.empty() || arg[0] != '-')
            return error(
                say(translate, QT_TRANSLATE_NOOP("CommandLine", "extra operand '%1'"), {arg}));
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        // A single dash means a short option, and there are none. "-xyz" reports only its first
        // letter: "invalid option -- 'x'".
        if (arg.rfind("--", 0) != 0)
            return error(say(translate, QT_TRANSLATE_NOOP("CommandLine", "invalid option -- '%1'"),
                             {arg.substr(1, 1)}));
        // The part before any '='. "--help=1" gives "--help", which matches an option and is then
        // refused at the check below as an option given an argument.
        const std::string name = arg.substr(0, arg.find('='));
        const Option *option = nullptr;
        for (const Option &candidate : kOptions)
            if (name == candidate.name)
                option = &candidate;
        if (!option)
            return error(say(translate,
                             QT_TRANSLATE_NOOP("CommandLine", "unrecognized option '%1'"), {arg}));
        if (name != arg)
            return error(say(
                translate,
                QT_TRANSLATE_NOOP("CommandLine", "option '%1' doesn't allow an argument"), {name}));
        // Help and Version act at once, so later arguments are never read: "--help foo" prints the
        // help.
        if (option->command == Command::Help || option->command == Command::Version)
            return {option->command, {}};
        // Repeating the same autostart option is accepted; mixing the two is an error.
        if (line.command != Command::Run && line.command != option->command)
            return error(
                say(translate, QT_TRANSLATE_NOOP("CommandLine", "--autostart and --no-autostart "
                                                                "cannot be used together")));
        line.command = option->command;
    }
    return line;
}

// The GNU layout: lines of at most 79 columns, option descriptions from column 23.
// %1 is the application ID, %2 the home page.
constexpr const char *kUsage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: pausewell [OPTION]\n"
    "Start Pause WELL, the hourly reminder to stretch: a small window in the corner\n"
    "of the screen that comes up with a chime now and every hour, with a routine of\n"
    "six desk stretches. If it is already running, bring its window back.\n"
    "\n"
    "      --no-autostart  do not start Pause WELL at login for this user, and exit\n"
    "      --autostart     start it at login again (undo --no-autostart), and exit\n"
    "      --help          display this help and exit\n"
    "      --version       output version information and exit\n"
    "\n"
    "The autostart options write or remove this user's\n"
    "$XDG_CONFIG_HOME/autostart/%1.desktop\n"
    "($XDG_CONFIG_HOME is ~/.config if unset); a running copy is left as it is.\n"
    "\n"
    "Exit status: 0 if OK, 1 if the program could not start or the autostart\n"
    "setting could not be changed, 2 for a wrong command line.\n"
    "\n"
    "Home page: <%2>");

std::string usageText(const Translate &translate) {
    // %1 and %2 of the usage text are filled from build-time constants.
    return say(translate, kUsage, {PAUSEWELL_APP_ID, PAUSEWELL_HOME_PAGE}) + "\n";
}

std::string versionText(const Translate &translate) {
    // The name and the copyright holder stay as they are, as GNU programs keep them.
    return "pausewell (Pause WELL) " PAUSEWELL_VERSION "\n"
           "Copyright (C) " PAUSEWELL_COPYRIGHT_YEAR " The Pause WELL developers.\n" +
           say(translate,
               QT_TRANSLATE_NOOP("CommandLine",
                                 "License: MIT <https://opensource.org/licenses/MIT>.\n"
                                 "This is free software: you are free to change and "
                                 "redistribute it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.")) +
           "\n";
}

std::string tryHelpText(const Translate &translate) {
    return say(translate,
               QT_TRANSLATE_NOOP("CommandLine", "Try 'pausewell --help' for more information.")) +
           "\n";
}

// A relative XDG_CONFIG_HOME is ignored in favour of HOME. When neither variable gives an absolute
// path, the empty result makes switchAutostart fail with its own message.
fs::path autostartOverridePath() {
    // As XDG base directories have it: XDG_CONFIG_HOME if it is an absolute path,
    // else $HOME/.config.
    fs::path base;
    const char *config = std::getenv("XDG_CONFIG_HOME");
    const char *home = std::getenv("HOME");
    if (config && config[0] == '/')
        base = config;
    else if (home && home[0] == '/')
        base = fs::path(home) / ".config";
    else
        return {};
    return base / "autostart" / (PAUSEWELL_APP_ID ".desktop");
}

std::string autostartOverrideText() {
    // A complete, valid entry (sessions that ignore Hidden see the GNOME key),
    // that says where it comes from.
    return "# Written by 'pausewell --no-autostart': Pause WELL does not start at login\n"
           "# for this user. 'pausewell --autostart' removes this file again.\n"
           "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Pause WELL\n"
           "Exec=pausewell\n"
           "Hidden=true\n"
           "X-GNOME-Autostart-enabled=false\n";
}

namespace {

enum class FileState { Missing, Ours, Other, Unreadable };

// Sorts the path into one of four states. symlink_status does not follow links, so a link is
// judged by itself. A missing parent, or a file where a folder should be, leaves the status
// unknown, and that counts as Missing; create_directories then reports it.
FileState overrideState(const fs::path &path, std::string &why) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    // A file where a folder should be is reported when the folder is to be made.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        why = ec.message();
        return FileState::Unreadable;
    }
    if (!fs::exists(status))
        return FileState::Missing;
    // Only a plain file with our exact text is ours; a link, even to such a file, is not.
    if (!fs::is_regular_file(status))
        return FileState::Other;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return FileState::Unreadable;
    }
    // The whole file is compared byte for byte with autostartOverrideText, so even an edited
    // comment line makes it Other.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return text == autostartOverrideText() ? FileState::Ours : FileState::Other;
}

// Failures go to stderr with the program name and exit code 1; successes go to stdout with code 0.
Outcome failed(const std::string &text) { return {1, {}, "pausewell: " + text + "\n"}; }
Outcome done(const std::string &text) { return {0, text + "\n", {}}; }

Outcome writeOverride(const fs::path &path, const Translate &translate) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        return failed(say(translate, QT_TRANSLATE_NOOP("CommandLine", "cannot create %1: %2"),
                          {path.parent_path().string(), ec.message()}));
    const auto cannotWrite = [&](const std::string &why) {
        return failed(say(translate, QT_TRANSLATE_NOOP("CommandLine", "cannot write %1: %2"),
                          {path.string(), why}));
    };
    // Written beside it and renamed into place: a session never reads half a file.
    const fs::path temporary = path.string() + ".new";
    {
        // trunc overwrites a ".new" file left behind by an earlier interrupted run.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << autostartOverrideText();
        out.close();
        // The state is checked after close, so an error raised only while flushing the buffered
        // text is still caught.
        if (!out) {
            const std::string why = std::strerror(errno);
            fs::remove(temporary, ec);
            return cannotWrite(why);
        }
    }
    // Renaming within the same folder replaces the old file in one step.
    fs::rename(temporary, path, ec);
    if (ec) {
        const std::string why = ec.message();
        // The temporary file is removed so that nothing is left beside the entry. The first error
        // is kept as the one reported.
        fs::remove(temporary, ec);
        return cannotWrite(why);
    }
    return done(say(translate,
                    QT_TRANSLATE_NOOP("CommandLine",
                                      "Pause WELL will no longer start at login for this user: "
                                      "wrote %1"),
                    {path.string()}));
}

} // namespace

// Missing with on changes nothing, and Missing with off writes the file. Ours with off changes
// nothing, and Ours with on removes it. Other or Unreadable fails with code 1 and leaves the file
// as it is.
Outcome switchAutostart(bool on, const fs::path &path, const Translate &translate) {
    if (path.empty())
        return failed(
            say(translate,
                QT_TRANSLATE_NOOP("CommandLine", "cannot find your configuration folder: neither "
                                                 "XDG_CONFIG_HOME nor HOME is set to an absolute "
                                                 "path")));
    std::string why;
    switch (overrideState(path, why)) {
    case FileState::Unreadable:
        return failed(say(translate, QT_TRANSLATE_NOOP("CommandLine", "cannot read %1: %2"),
                          {path.string(), why}));
    case FileState::Other:
        // Whole sentences, so that each reads well when translated.
        return failed(say(
            translate,
            on ? QT_TRANSLATE_NOOP("CommandLine", "%1 is not the file 'pausewell --no-autostart' "
                                                  "writes, so it was left in place; it may be your "
                                                  "own: edit or remove it yourself to choose "
                                                  "whether Pause WELL starts at login")
               : QT_TRANSLATE_NOOP("CommandLine", "%1 is not the file 'pausewell --no-autostart' "
                                                  "writes, so it was not changed; it may be your "
                                                  "own: edit or remove it yourself to choose "
                                                  "whether Pause WELL starts at login"),
            {path.string()}));
    case FileState::Missing:
        if (on)
            return done(say(translate,
                            QT_TRANSLATE_NOOP("CommandLine",
                                              "Pause WELL already starts at login for this user: "
                                              "there is no %1"),
                            {path.string()}));
        return writeOverride(path, translate);
    case FileState::Ours:
        if (!on)
            return done(say(translate,
                            QT_TRANSLATE_NOOP("CommandLine",
                                              "Pause WELL already does not start at login for "
                                              "this user: %1 switches it off"),
                            {path.string()}));
        // Only Ours with on gets here and goes on to remove the file.
        break;
    }
    std::error_code ec;
    // A false return means nothing was removed, for example if the file vanished after it was
    // checked; this is a failure too.
    if (!fs::remove(path, ec) || ec)
        return failed(say(translate, QT_TRANSLATE_NOOP("CommandLine", "cannot remove %1: %2"),
                          {path.string(), ec.message()}));
    return done(
        say(translate,
            QT_TRANSLATE_NOOP("CommandLine", "Pause WELL will start at login again for this user: "
                                             "removed %1"),
            {path.string()}));
}

int runCommand(const CommandLine &line, const Translate &translate) {
    Outcome outcome;
    switch (line.command) {
    // Run prints nothing and leaves starting the program to the caller.
    case Command::Run:
        return 0;
    case Command::Help:
        outcome = {0, usageText(translate), {}};
        break;
    case Command::Version:
        outcome = {0, versionText(translate), {}};
        break;
    case Command::Autostart:
    case Command::NoAutostart:
        outcome =
            switchAutostart(line.command == Command::Autostart, autostartOverridePath(), translate);
        break;
    case Command::Error:
        // A bad command line exits with 2, and the line pointing to --help follows the error.
        outcome = {2, {}, "pausewell: " + line.error + "\n" + tryHelpText(translate)};
        break;
    }
    std::fputs(outcome.out.c_str(), stdout);
    std::fputs(outcome.err.c_str(), stderr);
    // A full disk or a closed stdout is a failure too (GNU's close_stdout).
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const std::string why = std::strerror(errno);
        std::fprintf(
            stderr, "pausewell: %s\n",
            say(translate, QT_TRANSLATE_NOOP("CommandLine", "write error: %1"), {why}).c_str());
        return 1;
    }
    return outcome.exitCode;
}

} // namespace pausewell::platform
