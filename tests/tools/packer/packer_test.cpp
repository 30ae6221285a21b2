/*
 * Packs small projects written to temporary folders, then checks the package's bytes, single
 * entries or the error. Project lays out the sources and runs the packer on them; each call of
 * Pack or Entry packs again, with a cache that lasts as long as the project.
 */
#include "tools/packer/packer.h"

#include <nlohmann/json.hpp>

#include "platform/base/files/files.h"
#include "platform/base/files/zip_archive.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/test_classes.h"
#include "tools/packer/sources.h"

namespace Packer {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Files = std::map<std::string, std::string>;

/// A project of its own.
class Project {
public:
    // Takes the files by value in order to add two configuration files, which replace any that a
    // test gives under the same paths. The overlay is added last because later folders win.
    explicit Project(Files files, const Files& overlay = {}) {
        files["package.json"] = R"({"buildDate": [2026, 1, 1]})";
        files["Resources/Config/ProjectConfig.json"] = R"({"class": "ProjectPathConfig"})";
        AddFolder("content", files);
        if (!overlay.empty()) AddFolder("overlay", overlay);
    }

    std::string Pack() const {
        // Needs the namespace in front, since the member of the same name would otherwise hide the
        // packer's function.
        Packer::Pack(m_Job);
        return ReadFile(m_Job.package).value();
    }

    std::string Entry(std::string_view name) const { return ZipArchive(Pack(), "package").Read(name).value(); }

private:
    void AddFolder(std::string_view name, const Files& files) {
        // The order of the calls becomes the order of the layers, as each folder goes to the end
        // of the job's list.
        const std::filesystem::path& folder = m_Job.contentFolders.emplace_back(m_Folder.path() / name);
        for (const auto& [path, text] : files) ReplaceFile(folder / path, text);
    }

    // Declared before the job, whose initialiser already uses the folder's path.
    Testing::TempFolder m_Folder;
    Job m_Job{m_Folder.path() / "package.obb", m_Folder.path() / "cache", {}, Testing::TestClasses()};
};

// A node whose AssetHolder refers to an asset by name. Holding("Dot") gives {"behaviours":
// {"AssetHolder": {"asset": "Dot"}}}.
std::string Holding(std::string_view asset) {
    return R"({"behaviours": {"AssetHolder": {"asset": ")" + std::string(asset) + "\"}}}";
}

TEST(Packer, TheSameSourcesGiveTheSamePackageWithOrWithoutTheCache) {
    const Files files = {
        {"Bundles/A/Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><circle r="3"/></svg>)"},
        {"Bundles/A/Hiss.sound.json", R"({"voices": [{"wave": "noise", "notes": "100:0.05"}]})"},
        {"Bundles/B/Prop.json", Holding("Dot")}};
    const Project project(files);
    // The first run starts with an empty cache and the second finds it filled. The third comes
    // from a new project in another folder, so the package must not depend on where its sources
    // lie either.
    const std::string first = project.Pack();
    EXPECT_TRUE(project.Pack() == first);
    EXPECT_TRUE(Project(files).Pack() == first);
}

TEST(Packer, ALaterFolderIsLaidOverAnEarlierOne) {
    const Project project({{"config/a.txt", "old"}, {"config/b.txt", "kept"}}, {{"config/a.txt", "new"}});
    EXPECT_EQ(project.Entry("assets/config/a.txt"), "new");
    EXPECT_EQ(project.Entry("assets/config/b.txt"), "kept");
}

TEST(Packer, AnIncludingNodeGoesOverWhatItIncludes) {
    // Door includes Knob, which includes Plate. Door's scale 3 beats Knob's 2, and null removes
    // the inherited behaviour. Door's child "Plate" meets the included one of that name, so only
    // its asset changes while "enabled" and the layer stay. The two "Key" nodes match no included
    // child, so both are appended, even though they share a name. No asset is called "Gone", but
    // that reference is overwritten before it could matter.
    const Project project(Files{
        {"Parts/Plate.json", R"({"layer": 5, "behaviours": {"AssetHolder": {"enabled": false, "asset": "Gone"}}})"},
        {"Parts/Knob.json", R"({"tag": "Knob", "scale": 2, "behaviours": {"AssetHolder": {}},
                                "children": [{"include": "Plate"}, {"name": "Rim"}]})"},
        {"Resources/Door.json", R"({"include": "Knob", "scale": 3, "behaviours": {"AssetHolder": null}, "children": [
            {"name": "Key"}, {"name": "Key"}, {"name": "Plate", "behaviours": {"AssetHolder": {"asset": ""}}}]})"},
    });
    // Compared as parsed JSON, so spacing and the order of keys do not count, but the order of
    // children does.
    EXPECT_EQ(nlohmann::json::parse(project.Entry("assets/Resources/Door.template")), nlohmann::json::parse(R"(
        {"name": "Door", "tag": "Knob", "scale": 3, "behaviours": {}, "children": [
            {"name": "Plate", "layer": 5, "behaviours": {"AssetHolder": {"enabled": false, "asset": ""}}},
            {"name": "Rim"}, {"name": "Key"}, {"name": "Key"}]})"));
}

TEST(Packer, RefusesBadContentAndNamesTheFile) {
    // Each row is a path, its text and a part of the expected message, with other files where the
    // mistake needs them. The clash of "Resources/a.txt" with "Bundles/B/A.json" shows that names
    // must differ by more than folder, case and extension.
    const struct {
        std::string path, text, problem;
        Files others;
    } cases[] = {
        {"Resources/A.json", R"({"behaviours": {"Nope": {}}})", "unknown class \"Nope\""},
        {"Resources/A.json", R"({"class": "Nope"})", "unknown class \"Nope\""},
        {"Bundles/B/A.json", R"({"class": "SampleData", "nmber": 1})", "unknown field \"nmber\""},
        {"Scenes/A.json", Holding("Nope"), "no asset \"Nope\""},
        {"Resources/A.json", Holding("A"), "refers to itself"},
        {"Resources/A.json", R"({"include": "Nope"})", "no source named \"Nope\""},
        {"Resources/A.json", R"({"children": [{"include": "A"}]})", "includes itself"},
        {"Resources/A.json", "{", "parse error"},
        {"services.json", "{", "parse error"},
        {"Resources/A.png", "", "unknown kind"},
        {"Bundles/A.txt", "", "folder of a bundle"},
        {"Resources/a.txt", "", "taken by Bundles/B/A.json", {{"Bundles/B/A.json", "{}"}}},
        {"Resources/A.svg", R"(<svg data-border="1 2"/>)", "data-border"},
        {"Resources/A.sound.json", R"({"voices": [{"notes": "C#"}]})", "is no note"},
        {"Resources/A.sound.json", R"({"voices": [{"notes": "-"}]})", "silent"},
        {"Resources/A.font.json", R"({"file": "Nope.ttf"})", "not installed"},
    };
    for (const auto& each : cases) {
        // The faulty file goes into the overlay and its companions into the first folder. The
        // project is built outside the check, so the error has to come from packing.
        const Project project(each.others, {{each.path, each.text}});
        EXPECT_THAT([&] { project.Pack(); },
                    ThrowsMessage<SourceError>(AllOf(HasSubstr(each.path), HasSubstr(each.problem))));
    }
}

TEST(Packer, RefusesBundlesThatNeedEachOther) {
    // The assets alone form no circle, as One needs Two and Two needs Three. But One and Three
    // share bundle A, so A needs B and B needs A, and the message has to spell out that path.
    const Project project(Files{
        {"Bundles/A/One.json", Holding("Two")}, {"Bundles/B/Two.json", Holding("Three")}, {"Bundles/A/Three.txt", ""}});
    EXPECT_THAT([&] { project.Pack(); }, ThrowsMessage<SourceError>(HasSubstr("a/a.bundle -> b/b.bundle -> a/a")));
}

}  // namespace
}  // namespace Packer
