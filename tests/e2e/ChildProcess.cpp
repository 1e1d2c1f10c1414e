/*
 * Starts a program with posix_spawnp, optionally wiring pipes to its standard output and to
 * descriptor 3 and sending its standard error to /dev/null or a file, then gives bounded access to
 * it. Wait polls waitpid and caches the status, and Running and Stop are built on Wait. Output and
 * ReportLine both read through ReadUntil against a deadline. The destructor calls Stop before
 * closing the read ends, and Run combines construction, Output and Wait under one shared deadline.
 */
#include "tests/e2e/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Sleep between the non-blocking waitpid checks in Wait.
constexpr auto pollInterval = std::chrono::milliseconds(5);
// Bounds each of Stop's two waits, one after SIGTERM and one after SIGKILL.
constexpr auto stopGrace = std::chrono::milliseconds(2000);

// Copies the parent's environment, leaving out every name the changes set, then appends the
// changes; for example HOME=/a with changes {HOME: "/b"} yields HOME=/b. An entry without '=' is
// taken whole as its name.
std::vector<std::string> Environment(const TChildProcess::TEnvironment& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (!changes.contains(name))
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes)
        entries.push_back(name + "=" + value);
    return entries;
}

// The pointers point into the strings' own buffers, so the strings must outlive the returned
// vector and must not be resized; the trailing null ends the array as exec expects.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Clamps to zero because poll treats a negative timeout as waiting forever.
int Milliseconds(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Reads from fd until the end of the data, or until the deadline passes.
// The newline stop ends the read after the first line instead.
std::optional<std::string> ReadUntil(int fd, Clock::time_point deadline, bool lineOnly)
{
    std::string data;
    char buffer[65536];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, Milliseconds(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        // Line mode reads one byte at a time so that nothing past the newline is taken from the
        // pipe; the rest stays there for the next ReportLine.
        const ssize_t n = read(fd, buffer, lineOnly ? 1 : sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // At end of data the whole read is the result, but a line cut off by end of data is
        // discarded.
        if (n <= 0)
            return lineOnly ? std::nullopt : std::optional<std::string>(data);
        if (lineOnly && buffer[0] == '\n')
            return data;
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

bool TChildProcess::TResult::Exited(int code) const
{
    // A Status of -1 means no status was ever obtained, and it is rejected before the wait macros
    // see it.
    return Status >= 0 && WIFEXITED(Status) && WEXITSTATUS(Status) == code;
}

TChildProcess::TChildProcess(const std::vector<std::string>& command, const TEnvironment& changes, TOptions options)
{
    int output[2] = {-1, -1};
    int report[2] = {-1, -1};
    // O_CLOEXEC keeps the child's inherited copies from surviving exec; the dup2 actions below
    // give the child clean copies on descriptors 1 and 3 only.
    if ((options.CaptureOutput && pipe2(output, O_CLOEXEC) != 0) || (options.ReportPipe && pipe2(report, O_CLOEXEC) != 0))
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.CaptureOutput)
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (options.ReportPipe)
        posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    if (options.Quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    else if (!options.ErrorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = Environment(changes);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    // posix_spawnp searches PATH for argv[0] unless it contains a slash.
    const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);

    // The parent closes its write ends so that a read sees end of data once the child closes its
    // copies.
    for (int fd : {output[1], report[1]})
        if (fd >= 0)
            close(fd);
    outputFd_ = output[0];
    reportFd_ = report[0];
    // On failure pid_ is reset, so a later Running returns false without calling waitpid.
    if (error != 0) {
        pid_ = -1;
        for (int fd : {outputFd_, reportFd_})
            if (fd >= 0)
                close(fd);
        throw std::runtime_error(command.front() + ": " + std::strerror(error));
    }
}

TChildProcess::~TChildProcess()
{
    Stop();
    for (int fd : {outputFd_, reportFd_})
        if (fd >= 0)
            close(fd);
}

std::optional<int> TChildProcess::Wait(TDuration timeout)
{
    const auto deadline = Clock::now() + timeout;
    // Once a status is cached it is returned directly, because a reaped pid cannot be waited for
    // again. A waitpid error other than EINTR is cached as -1, which counts as ended.
    while (!status_) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_)
            status_ = status;
        else if (done < 0 && errno != EINTR)
            status_ = -1;
        else if (Clock::now() >= deadline)
            return std::nullopt;
        else
            std::this_thread::sleep_for(pollInterval);
    }
    return status_;
}

bool TChildProcess::Running()
{
    // A zero timeout makes Wait check waitpid once and return at once.
    return pid_ > 0 && !Wait(TDuration(0));
}

void TChildProcess::Stop()
{
    if (!Running())
        return;
    kill(pid_, SIGTERM);
    if (Wait(stopGrace))
        return;
    kill(pid_, SIGKILL);
    // This second wait reaps the killed child; its result is not needed.
    Wait(stopGrace);
}

std::optional<std::string> TChildProcess::Output(TDuration timeout)
{
    return ReadUntil(outputFd_, Clock::now() + timeout, false);
}

std::optional<std::string> TChildProcess::ReportLine(TDuration timeout)
{
    return ReadUntil(reportFd_, Clock::now() + timeout, true);
}

TChildProcess::TResult TChildProcess::Run(const std::vector<std::string>& command, const TEnvironment& changes, TDuration timeout)
{
    // One deadline covers both steps: with a 1000 ms timeout and output ending after 300 ms, Wait
    // gets about 700 ms. If the output does not end in time, Status stays -1 and the destructor
    // stops the process.
    const auto deadline = Clock::now() + timeout;
    TChildProcess process(command, changes, {.CaptureOutput = true});
    TResult result;
    const auto output = process.Output(timeout);
    const auto status = output ? process.Wait(std::chrono::duration_cast<TDuration>(deadline - Clock::now())) : std::nullopt;
    if (!status)
        return result;
    result.Status = *status;
    result.Output = *output;
    return result;
}
