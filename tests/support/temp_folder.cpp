/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <system_error>

namespace Testing {

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X in this buffer, so afterwards it holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "oreloop-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace Testing
