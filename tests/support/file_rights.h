#pragma once

namespace Testing {

/// While it lives, the calling thread reads and writes files as their modes say, also as root: it gives up the
/// capabilities that override them, and takes them back at the end. Other threads keep theirs.
class FileModesHold {
public:
    FileModesHold() { SetOverrides(false); }
    FileModesHold(const FileModesHold&) = delete;
    FileModesHold& operator=(const FileModesHold&) = delete;
    ~FileModesHold() { SetOverrides(true); }

private:
    static void SetOverrides(bool on);
};

}  // namespace Testing
