#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/support/temp_folder.h"

namespace Testing {

/// A program that runs beside the test. It is ended with this object, or with the thread that started it.
class ChildProcess {
public:
    /// Where standard error goes: to errors(), into a pipe whose reader has gone, or nowhere, closed.
    enum class ErrorStream { Kept, PipeWithoutReader, Closed };

    struct Options {
        /// Laid over the test's own environment; no value removes the variable.
        std::map<std::string, std::optional<std::string>> environment;
        std::filesystem::path workingFolder;
        ErrorStream errors = ErrorStream::Kept;
    };

    /// The program is looked for in PATH; if it cannot be started, its status is 127.
    ChildProcess(std::vector<std::string> command, const Options& options);
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    [[nodiscard]] pid_t id() const { return m_Id; }
    /// All that it has written so far to standard output, and to standard error.
    [[nodiscard]] std::string output() const;
    [[nodiscard]] std::string errors() const;

    /// The next line of standard output. Throws if the program ends, or the seconds pass, without one.
    std::string ReadLine(double limit = 30);
    /// The exit status, or 128 plus the signal that ended it. Nothing if it still runs after so many seconds.
    std::optional<int> Wait(double limit = 60);
    void SendSignal(int signal);
    /// Asks it to end, and kills it if it does not.
    void Stop();

private:
    TempFolder m_Folder;
    pid_t m_Id = -1;
    std::optional<int> m_Status;
    std::size_t m_OutputRead = 0;
};

/// Runs a program to its end and gives its standard output. Throws unless its status is 0.
std::string RunProgram(std::vector<std::string> command, const ChildProcess::Options& options = {});

/// The command that runs a Python script, named from the root of the source tree, with unbuffered output.
std::vector<std::string> PythonCommand(const std::string& script, const std::vector<std::string>& arguments = {});

}  // namespace Testing
