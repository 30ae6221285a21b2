#include "tests/support/child_process.h"

#include <array>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files/files.h"

namespace Testing {
namespace {

using Platform::FileDescriptor;

template <class Condition>
bool PollUntil(Condition met, double limit) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!met()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<std::string> EnvironmentFor(const ChildProcess::Options& options) {
    std::vector<std::string> entries;
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string entry = *inherited;
        if (!options.environment.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
    }
    for (const auto& [name, value] : options.environment) {
        if (value) entries.push_back(name + '=' + *value);
    }
    return entries;
}

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

FileDescriptor Create(const std::filesystem::path& file) {
    return FileDescriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
}

/// The writing end of a pipe that nobody reads: every write fails with EPIPE, after a SIGPIPE.
FileDescriptor PipeWithoutReader() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    close(ends[0]);
    return FileDescriptor(ends[1]);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const Options& options) {
    // All is prepared beforehand: the child of a process with threads must not allocate.
    std::vector<std::string> environment = EnvironmentFor(options);
    const std::vector<char*> arguments = NullTerminated(command);
    const std::vector<char*> variables = NullTerminated(environment);
    const FileDescriptor outputFile = Create(m_Folder.path() / "output");
    const FileDescriptor errorFile = Create(m_Folder.path() / "errors");
    const FileDescriptor deadPipe =
        options.errors == ErrorStream::PipeWithoutReader ? PipeWithoutReader() : FileDescriptor();

    m_Id = fork();
    if (m_Id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (m_Id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(outputFile.get(), STDOUT_FILENO);
    if (options.errors == ErrorStream::Closed) {
        close(STDERR_FILENO);
    } else {
        dup2((deadPipe ? deadPipe : errorFile).get(), STDERR_FILENO);
    }
    if (options.workingFolder.empty() || chdir(options.workingFolder.c_str()) == 0) {
        execvpe(arguments.front(), arguments.data(), variables.data());
    }
    _exit(127);
}

ChildProcess::ChildProcess(std::vector<std::string> command) : ChildProcess(std::move(command), Options()) {}

std::string ChildProcess::output() const {
    return Platform::ReadFile(m_Folder.path() / "output").value();
}

std::string ChildProcess::errors() const {
    return Platform::ReadFile(m_Folder.path() / "errors").value();
}

std::string ChildProcess::ReadLine(double limit) {
    const auto lineEnd = [this] { return output().find('\n', m_OutputRead); };
    PollUntil([&] { return lineEnd() != std::string::npos || Wait(0); }, limit);
    const std::size_t end = lineEnd();
    if (end == std::string::npos) throw std::runtime_error("The program wrote no further line. " + errors());
    const std::size_t start = std::exchange(m_OutputRead, end + 1);
    return output().substr(start, end - start);
}

std::optional<int> ChildProcess::Wait(double limit) {
    int status = 0;
    if (!m_Status && PollUntil([&] { return waitpid(m_Id, &status, WNOHANG) == m_Id; }, limit)) {
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return m_Status;
}

void ChildProcess::SendSignal(int signal) {
    if (!m_Status) kill(m_Id, signal);
}

void ChildProcess::Stop() {
    SendSignal(SIGTERM);
    if (Wait(5)) return;
    SendSignal(SIGKILL);
    Wait();
}

std::string RunProgram(std::vector<std::string> command, const ChildProcess::Options& options) {
    const std::string name = command.front();
    ChildProcess program(std::move(command), options);
    if (program.Wait() != 0) throw std::runtime_error(name + " failed. " + program.errors());
    return program.output();
}

std::vector<std::string> PythonCommand(const std::string& script, const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"/usr/bin/python3", "-u", "-B", ORELOOP_SOURCE_DIR "/" + script};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace Testing
