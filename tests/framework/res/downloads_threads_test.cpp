/*
 * Runs downloads against a local HTTP server and checks what the loader, the file update and the
 * image view make of the replies. Tests register a reply under a path, hand its address to the
 * loader or view, and run frames until the batch or picture is done. Updates go through
 * StartUpdate, which sets target, address and check before the batch starts. The view tests count
 * the references to each picture to see when it is let go.
 */
#include "framework/res/graphics/net_image_view.h"
#include "framework/res/kinds/hot_update_res.h"
#include "platform/base/files/files.h"
#include "platform/base/values/json_fields.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/render/texture/texture.h"
#include "tests/framework/res/res_fixture.h"
#include "tests/support/servers/http_server.h"

namespace Torvik {
namespace {

class DownloadTest : public ResFixture {
protected:
    /// The address of a picture of that width.
    std::string Picture(int width) {
        // The width stands for the picture: path, texture and later checks go by it. Asking again
        // for the same width gives the same address.
        const std::string path = "/" + std::to_string(width) + ".png";
        m_Server.On(path, {.body = Texture(width, 1).EncodeToPNG()});
        return m_Server.url(path);
    }

    /// An address that leads to a local file, and that file's own.
    std::vector<std::string> LocalFileUrls() {
        // The text begins with ID so that it would pass the check of an update. What has to make
        // it fail is the way it is reached.
        ReplaceFile(dataFolder() / "secret", "ID secret");
        const std::string url = "file://" + (dataFolder() / "secret").string();
        m_Server.On("/escape", {.status = 302, .headers = {{"Location", url}}});
        return {m_Server.url("/escape"), url};
    }

    IRes& StartUpdate(const std::string& url) {
        const std::string name = ResPackageHandler::AssetName2ResName("table");
        // Lets go of the earlier update's resource before the name is loaded again, as the same
        // name serves for each update.
        m_Loader->ReleaseAllRes();
        m_Loader->Add2Load(name);
        auto& res = *ResMgr::S().GetRes<HotUpdateRes>(name);
        res.SetUpdateInfo(table(), url, 1000, [](std::string_view raw) { return raw.starts_with("ID"); });
        return res;
    }

    bool Update(const std::string& url) {
        StartUpdate(url);
        EXPECT_TRUE(RunBatch());
        return m_Loader->IsAllResLoadSuccess();
    }

    [[nodiscard]] std::filesystem::path table() const { return dataFolder() / "Res/config/table.txt"; }

    Testing::HttpServer m_Server;
};

TEST_F(DownloadTest, LoadsPicturesTextsAndLocalSounds) {
    m_Server.On("/text", {.body = "caf\xC3\xA9 \xFF"});
    m_Server.On("/empty", {});
    ReplaceFile(dataFolder() / "song", *m_Loader->LoadSync<AudioClip>("ResHum")->encoded());
    const std::vector<std::string> names = {"NetImage:" + Picture(3), "NetText:" + m_Server.url("/text"),
                                            "NetText:" + m_Server.url("/empty"),
                                            "LocalMusic:" + (dataFolder() / "song").string()};
    m_Loader->Add2Load(names);
    ASSERT_TRUE(RunBatch());

    ASSERT_TRUE(m_Loader->IsAllResLoadSuccess());
    EXPECT_EQ(ResMgr::S().GetAsset<Texture>(names[0])->width(), 3);
    // The byte FF cannot occur in UTF-8, so it becomes the replacement character EF BF BD, and the
    // load still succeeds.
    EXPECT_EQ(ResMgr::S().GetRes(names[1])->rawAsset(), Value("caf\xC3\xA9 \xEF\xBF\xBD"));
    EXPECT_EQ(ResMgr::S().GetRes(names[2])->rawAsset(), Value(""));
    EXPECT_NEAR(ResMgr::S().GetAsset<AudioClip>(names[3])->length(), 1, 0.01);
}

TEST_F(DownloadTest, FailsOnBadRepliesAndOnOtherSchemes) {
    m_Server.On("/prose", {.body = "no picture"});
    std::filesystem::create_directories(dataFolder() / "folder");
    std::vector<std::string> names = {"NetText:" + m_Server.url("/missing"), "NetImage:" + m_Server.url("/prose"),
                                      "NetText:", "LocalMusic:" + (dataFolder() / "missing").string(),
                                      "LocalMusic:" + (dataFolder() / "folder").string()};
    for (const std::string& url : LocalFileUrls()) names.push_back("NetText:" + url);
    for (const std::string& name : names) m_Loader->Add2Load(name, Note());
    ASSERT_TRUE(RunBatch());

    // Five names and the two addresses of the local file make seven, and each gives one result and
    // one logged error.
    EXPECT_THAT(m_Results, testing::AllOf(testing::SizeIs(names.size()), testing::Each(testing::StartsWith("-"))));
    EXPECT_EQ(m_Log.Count("WWW Errors:"), std::ssize(names));
    EXPECT_TRUE(m_Log.Has("Res:" + m_Server.url("/missing") + ", WWW Errors:HTTP 404"));
    EXPECT_TRUE(m_Log.Has(", WWW Errors:" + (dataFolder() / "folder").string() + " is not a regular file"));
}

TEST_F(DownloadTest, UpdateKeepsTheOldFileUntilTheNewOneHasPassed) {
    m_Server.On("/first", {.body = "ID first"});
    m_Server.On("/second", {.body = "ID second"});
    m_Server.On("/invalid", {.body = "<html>"});
    // The first four bytes, "ID a", would pass the check for ID, so the update has to notice that
    // the rest is missing.
    m_Server.On("/cut", {.body = "ID and more", .cutAfter = 4});
    EXPECT_TRUE(Update(m_Server.url("/first")));

    std::vector<std::string> badUrls = LocalFileUrls();
    for (const char* path : {"/invalid", "/cut", "/missing"}) badUrls.push_back(m_Server.url(path));
    for (const std::string& url : badUrls) {
        EXPECT_FALSE(Update(url)) << url;
        EXPECT_EQ(ReadFile(table()), "ID first") << url;
    }

    EXPECT_TRUE(Update(m_Server.url("/second")));
    EXPECT_EQ(ReadFile(table()), "ID second");
}

TEST_F(DownloadTest, UpdateReportsProgressAndAFileThatCannotBeWritten) {
    m_Server.On("/table", {.body = "ID table"});
    // A folder with something in it stands where the file belongs, so the new file cannot take its
    // place.
    std::filesystem::create_directories(table() / "in the way");
    EXPECT_FALSE(Update(m_Server.url("/table")));

    // The reply stops at 50 of 99 bytes and the connection lingers, so the progress stands still
    // long enough to be seen. The raw share is about 0.505, but the test waits for exactly 0.5.
    m_Server.On("/slow", {.body = std::string(99, 'x'), .cutAfter = 50, .linger = 30});
    const IRes& res = StartUpdate(m_Server.url("/slow"));
    StartBatch();
    EXPECT_TRUE(RunUntil([&] { return res.progress() == 0.5f; }));
}

class NetImageViewTest : public DownloadTest {
protected:
    void MakeView(bool hideWhenLoading) {
        Node& node = Node::Create("Photo");
        m_Image = node.Add<RawImage>();
        m_View = node.Add<NetImageView>();
        FromJsonText(fmt::format(R"({{"m_HideWhenLoading": {}}})", hideWhenLoading), *m_View);
        // The width is read from the image, so the view has to set the new texture before it calls
        // back.
        m_View->RegisterShowCallback([this] { m_Shown.push_back(m_Image->texture()->width()); });
    }

    [[nodiscard]] bool RunUntilShown(int width) {
        return RunUntil([&] { return !m_Shown.empty() && m_Shown.back() == width; });
    }

    int HoldsOf(int width) { return RefCountOf("NetImage:" + Picture(width)); }

    Ref<RawImage> m_Image;
    Ref<NetImageView> m_View;
    std::vector<int> m_Shown;
};

TEST_F(NetImageViewTest, HidesWhileLoadingAndDropsEachReferenceOnce) {
    MakeView(true);
    m_Loader->Add2Load("NetImage:" + Picture(1));
    m_View->setImageUrl(Picture(1));
    ASSERT_TRUE(RunUntilShown(1));
    EXPECT_TRUE(m_Image->enabled());
    m_View->setImageUrl(Picture(1));
    // One hold is the loader's and one the view's. Giving the view its present address again adds
    // none.
    EXPECT_EQ(HoldsOf(1), 2);

    // Clearing the address and then setting another may drop the view's hold on picture 1 only
    // once, which leaves the loader's.
    m_View->setImageUrl("");
    m_View->setImageUrl(Picture(2));
    EXPECT_FALSE(m_Image->enabled());
    EXPECT_EQ(HoldsOf(1), 1);
    ASSERT_TRUE(RunUntilShown(2));

    m_View->node().Destroy();
    RunFrames();
    EXPECT_EQ(HoldsOf(1), 1);
    EXPECT_EQ(HoldsOf(2), 0);
    EXPECT_THAT(m_Shown, ElementsAre(1, 2));
}

TEST_F(NetImageViewTest, KeepsTheOldPictureUntilTheNewOneShows) {
    MakeView(false);
    m_View->setImageUrl(Picture(1));
    // Comes before any frame has run, so picture 1 is given up without being shown.
    m_View->setImageUrl(Picture(2));
    ASSERT_TRUE(RunUntilShown(2));

    m_View->setImageUrl(Picture(3));
    EXPECT_TRUE(m_Image->enabled());
    EXPECT_EQ(HoldsOf(2), 1);
    ASSERT_TRUE(RunUntilShown(3));
    EXPECT_EQ(HoldsOf(2), 0);

    // Clearing lets picture 3 go, and destroying the view right after must not drop it a second
    // time.
    m_View->setImageUrl("");
    m_View->node().Destroy();
    EXPECT_EQ(HoldsOf(3), 0);
    EXPECT_THAT(m_Shown, ElementsAre(2, 3));
}

}  // namespace
}  // namespace Torvik
