#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#if !defined(PAUSEWELL_APP_ID) || !defined(PAUSEWELL_VERSION) || !defined(PAUSEWELL_HOME_PAGE) ||  \
    !defined(PAUSEWELL_COPYRIGHT_YEAR)
#error                                                                                             \
    "PAUSEWELL_APP_ID, PAUSEWELL_VERSION, PAUSEWELL_HOME_PAGE and PAUSEWELL_COPYRIGHT_YEAR are set by the build"
#endif

namespace pausewell::platform {
namespace {

namespace fs = std::filesystem;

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

CommandLine error(std::string text) { return {Command::Error, std::move(text)}; }

std::string quoted(const std::string &text) { return "'" + text + "'"; }

} // namespace

CommandLine parseCommandLine(const std::vector<std::string> &args) {
    CommandLine line;
    bool optionsEnd = false;
    for (const std::string &arg : args) {
        if (optionsEnd || arg == "-" || arg.empty() || arg[0] != '-')
            return error("extra operand " + quoted(arg));
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0)
            return error("invalid option -- " + quoted(arg.substr(1, 1)));
        const std::string name = arg.substr(0, arg.find('='));
        const Option *option = nullptr;
        for (const Option &candidate : kOptions)
            if (name == candidate.name)
                option = &candidate;
        if (!option)
            return error("unrecognized option " + quoted(arg));
        if (name != arg)
            return error("option " + quoted(name) + " doesn't allow an argument");
        if (option->command == Command::Help || option->command == Command::Version)
            return {option->command, {}};
        if (line.command != Command::Run && line.command != option->command)
            return error("--autostart and --no-autostart cannot be used together");
        line.command = option->command;
    }
    return line;
}

std::string usageText() {
    return "Usage: pausewell [OPTION]\n"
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
           "$XDG_CONFIG_HOME/autostart/" PAUSEWELL_APP_ID ".desktop\n"
           "($XDG_CONFIG_HOME is ~/.config if unset); a running copy is left as it is.\n"
           "\n"
           "Exit status: 0 if OK, 1 if the program could not start or the autostart\n"
           "setting could not be changed, 2 for a wrong command line.\n"
           "\n"
           "Home page: <" PAUSEWELL_HOME_PAGE ">\n";
}

std::string versionText() {
    return "pausewell (Pause WELL) " PAUSEWELL_VERSION "\n"
           "Copyright (C) " PAUSEWELL_COPYRIGHT_YEAR " The Pause WELL developers.\n"
           "License: MIT <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string tryHelpText() { return "Try 'pausewell --help' for more information.\n"; }

fs::path autostartOverridePath() {
    // The base directory specification: XDG_CONFIG_HOME if it is an absolute path,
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
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return text == autostartOverrideText() ? FileState::Ours : FileState::Other;
}

Outcome failed(const std::string &text) { return {1, {}, "pausewell: " + text + "\n"}; }

Outcome notOurs(const fs::path &path, const char *would) {
    return failed(path.string() + " is not the file 'pausewell --no-autostart' writes, so it " +
                  would +
                  "; it may be your own: edit or remove it yourself to choose whether Pause WELL "
                  "starts at login");
}

Outcome writeOverride(const fs::path &path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        return failed("cannot create " + path.parent_path().string() + ": " + ec.message());
    // Written beside it and renamed into place: a session never reads half a file.
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << autostartOverrideText();
        out.close();
        if (!out) {
            const std::string why = std::strerror(errno);
            fs::remove(temporary, ec);
            return failed("cannot write " + path.string() + ": " + why);
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        const std::string why = ec.message();
        fs::remove(temporary, ec);
        return failed("cannot write " + path.string() + ": " + why);
    }
    return {0,
            "Pause WELL will no longer start at login for this user: wrote " + path.string() + "\n",
            {}};
}

} // namespace

Outcome switchAutostart(bool on, const fs::path &path) {
    if (path.empty())
        return failed("cannot find your configuration folder: neither XDG_CONFIG_HOME nor HOME "
                      "is set to an absolute path");
    std::string why;
    switch (overrideState(path, why)) {
    case FileState::Unreadable:
        return failed("cannot read " + path.string() + ": " + why);
    case FileState::Other:
        return notOurs(path, on ? "was left in place" : "was not changed");
    case FileState::Missing:
        if (on)
            return {0,
                    "Pause WELL already starts at login for this user: there is no " +
                        path.string() + "\n",
                    {}};
        return writeOverride(path);
    case FileState::Ours:
        if (!on)
            return {0,
                    "Pause WELL already does not start at login for this user: " + path.string() +
                        " switches it off\n",
                    {}};
        break;
    }
    std::error_code ec;
    if (!fs::remove(path, ec) || ec)
        return failed("cannot remove " + path.string() + ": " + ec.message());
    return {0,
            "Pause WELL will start at login again for this user: removed " + path.string() + "\n",
            {}};
}

int runCommand(const CommandLine &line) {
    Outcome outcome;
    switch (line.command) {
    case Command::Run:
        return 0;
    case Command::Help:
        outcome = {0, usageText(), {}};
        break;
    case Command::Version:
        outcome = {0, versionText(), {}};
        break;
    case Command::Autostart:
    case Command::NoAutostart:
        outcome = switchAutostart(line.command == Command::Autostart, autostartOverridePath());
        break;
    case Command::Error:
        outcome = {2, {}, "pausewell: " + line.error + "\n" + tryHelpText()};
        break;
    }
    std::fputs(outcome.out.c_str(), stdout);
    std::fputs(outcome.err.c_str(), stderr);
    // A full disk or a closed stdout is a failure too (GNU's close_stdout).
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "pausewell: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return outcome.exitCode;
}

} // namespace pausewell::platform
