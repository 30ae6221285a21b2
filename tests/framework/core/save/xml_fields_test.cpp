/*
 * Checks that the XML forms turn a bad path, a null object or a cut-off document into false or
 * null and a warning, without an exception or an error in the log.
 */
#include "framework/core/save/serialize_helper.h"
#include "platform/base/files/files.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using XmlFormsTest = Testing::EngineTest;

struct Note {
    void Describe(Fields& fields) { fields("text", text); }

    std::string text = "x";
};

TEST_F(XmlFormsTest, FailuresAreWarningsWithFalseOrNull) {
    using namespace SerializeHelper;
    Note note;
    const std::string blocker = dataFolder() / "blocker";
    ReplaceFile(blocker, "a file where a folder would be");
    ReplaceFile(dataFolder() / "damaged", "<Data><text>");

    EXPECT_FALSE(SerializeXML(blocker + "/note", &note));
    EXPECT_FALSE(SerializeXML(blocker, static_cast<Note*>(nullptr)));
    EXPECT_FALSE(SerializeXML("", &note));
    EXPECT_FALSE(DeserializeXML<Note>(blocker + "/note"));
    EXPECT_FALSE(DeserializeXML<Note>((dataFolder() / "damaged").string()));
    EXPECT_FALSE(DeserializeXML<Note>(""));

    EXPECT_TRUE(m_Log.Has("SerializeXML Failed:" + blocker + "/note"));
    EXPECT_TRUE(m_Log.Has("SerializeXML obj is Null."));
    // Only the missing file and the unclosed document log this; the empty path does not.
    EXPECT_EQ(m_Log.Count("DeserializeXML Failed:"), 2);
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
    // The null object was turned down before anything was written to its path.
    EXPECT_EQ(ReadFile(blocker), "a file where a folder would be");
}

}  // namespace
}  // namespace Torvik
