/*
 * Follows a user's photo from its address to a texture: the address becomes a Graph API path, the
 * picture is fetched over HTTP, kept as a JPEG file and read from there at the next load. The
 * fixture points the scripted Graph address at a local server, whose list of requests tells a
 * fetch from a read of the cache. Load() drops what is in memory but leaves the cache file, so the
 * order of loads within a test matters: what one leaves on disk decides what the next one does.
 * The last test covers the view, which builds the address from a user and its own size fields.
 */
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "framework/sdk/facebook/facebook_social_adapter.h"
#include "framework/sdk/facebook/fb_photo_res.h"
#include "framework/sdk/facebook/fb_photo_view.h"
#include "platform/base/files/files.h"
#include "platform/base/values/json_fields.h"
#include "platform/engine/render/texture/texture.h"
#include "platform/host/stand_in.h"
#include "tests/framework/res/res_fixture.h"
#include "tests/support/file_rights.h"
#include "tests/support/log_capture.h"
#include "tests/support/servers/http_server.h"

namespace Torvik {
namespace {

// What follows the "?" is width, then "&" and height. A missing height is left out of the path,
// whereas a width that is no number is sent as 0: "1234?x&80" gives width=0&height=80.
TEST(FBPhotoResTest, AddressesAPhotoByItsSizes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1234", "/1234/picture"},
        {"1234?100&80", "/1234/picture?width=100&height=80"},
        {"1234?100", "/1234/picture?width=100"},
        {"1234?x&80", "/1234/picture?width=0&height=80"},
    };
    for (const auto& [url, path] : cases) EXPECT_EQ(FBPhotoRes::URL2FBGetParam(url), path) << url;
    // Builds the form that URL2FBGetParam() takes apart, here the second case above.
    EXPECT_EQ(FBPhotoRes::CreatePhotoURL("1234", 100, 80), "1234?100&80");
}

class FBPhotoTest : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        // The server is a member and so exists before SetUp() runs; its address has to be in the
        // script before Init().
        Platform::StandIns::ApplyScript(R"({"facebook": {"graphAddress": ")" + m_Server.url() + R"("}})");
        FacebookSocialAdapter::S().Init();
    }

    /// A picture of that width at the Graph API's address of the user's photo.
    void Serve(const std::string& user, int width) {
        // Registered without a query, yet it also answers requests that carry sizes. It serves
        // PNG, so a JPEG in the cache must have been encoded on this side.
        m_Server.On("/" + user + "/picture", {.body = Texture(width, 1).EncodeToPNG()});
    }

    /// Loads the user's photo anew, and tells whether it came.
    bool Load(const std::string& url) {
        // Releases the texture of an earlier load and gives that two frames to happen. Otherwise
        // the photo could be answered from memory, touching neither the cache nor the server.
        m_Loader->ReleaseAllRes();
        RunFrames(2);
        m_Loader->Add2Load("FBPhoto:" + url, Note());
        // A batch also ends when a photo fails, so the end is expected here and success is
        // returned separately.
        EXPECT_TRUE(RunBatch());
        return m_Loader->IsAllResLoadSuccess();
    }

    // Asks the resource itself for its path, so the photo must have been added to the loader
    // beforehand.
    static std::filesystem::path CacheOf(const std::string& url) {
        return ResMgr::S().GetRes<FBPhotoRes>("FBPhoto:" + url)->localResPath();
    }

    Testing::HttpServer m_Server;
    Testing::LogCapture m_Log;
};

TEST_F(FBPhotoTest, FetchesAPhotoOnceAndThenReadsItsCachedJpeg) {
    Serve("1234", 4);
    ASSERT_TRUE(Load("1234?4&1"));
    EXPECT_EQ(ResMgr::S().GetAsset<Texture>("FBPhoto:1234?4&1")->width(), 4);
    const std::filesystem::path cache = CacheOf("1234?4&1");
    // The backslash is part of the file's name here and does not separate folders, which is why
    // filename() still holds "Photos".
    EXPECT_THAT(cache.filename().string(), testing::StartsWith("Photos\\FBPhoto_"));
    const std::optional<std::string> jpeg = ReadFile(cache);
    ASSERT_TRUE(jpeg);
    // JPEG data opens with the bytes FF D8; the server sent a PNG.
    EXPECT_TRUE(jpeg->starts_with("\xFF\xD8"));

    ASSERT_TRUE(Load("1234?4&1"));
    EXPECT_EQ(ResMgr::S().GetAsset<Texture>("FBPhoto:1234?4&1")->width(), 4);
    // Two loads but one request: the second took the file.
    ASSERT_EQ(m_Server.requests().size(), 1U);
    EXPECT_EQ(m_Server.requests()[0].path, "/1234/picture?width=4&height=1");
}

TEST_F(FBPhotoTest, ADamagedCacheIsDeletedSoTheNextLoadFetchesThePhoto) {
    Serve("77", 3);
    // Adds the photo without running a batch, just so that CacheOf() can tell where to put the bad
    // file.
    m_Loader->Add2Load("FBPhoto:77");
    ReplaceFile(CacheOf("77"), "not a jpeg");

    // The failing load does not turn to the server; it deletes the file and leaves the fetching to
    // the next load.
    EXPECT_FALSE(Load("77"));
    EXPECT_FALSE(std::filesystem::exists(CacheOf("77")));
    EXPECT_TRUE(m_Server.requests().empty());

    EXPECT_TRUE(Load("77"));
    EXPECT_EQ(m_Server.requests().size(), 1U);
    EXPECT_TRUE(std::filesystem::exists(CacheOf("77")));
}

// Nine photos fail one after the other, one over a file without read permission and eight over
// folders in the cache's place; then a good one has to load.
TEST_F(FBPhotoTest, ACacheThatCannotBeReadFailsItsLoadAndGivesItsSlotBack) {
    // More of them than the manager runs at once, so that each must give its slot back for the last photo to load.
    std::vector<std::string> users = {"unreadable"};
    for (int i = 0; i < 8; ++i) users.push_back("folder" + std::to_string(i));
    for (const std::string& user : users) {
        m_Loader->Add2Load("FBPhoto:" + user);
        const std::filesystem::path cache = CacheOf(user);
        // Cleared for each user, so that the message found below belongs to this load.
        m_Log.Clear();
        if (user == "unreadable") {
            ReplaceFile(cache, Texture(2, 1).EncodeToJPG());
            std::filesystem::permissions(cache, std::filesystem::perms::owner_write);
            const Testing::FileModesHold modes;
            EXPECT_FALSE(Load(user));
            EXPECT_TRUE(m_Log.Has("WWW Error:Cannot read " + cache.string() + ": Permission denied"));
        } else {
            // A folder at the path exists but cannot be read as a file, so the load fails at the
            // cache.
            std::filesystem::create_directories(cache);
            EXPECT_FALSE(Load(user)) << user;
            EXPECT_TRUE(m_Log.Has("WWW Error:" + cache.string() + " is not a regular file")) << user;
        }
    }
    Serve("ninth", 3);
    EXPECT_TRUE(Load("ninth"));
    EXPECT_TRUE(Load("ninth")) << "from its cache";
    // The one request is for "ninth": none of the failing loads fell back to the server, and the
    // second load of "ninth" used its file.
    EXPECT_EQ(m_Server.requests().size(), 1U);
}

TEST_F(FBPhotoTest, AFailedFetchLeavesNoCacheFile) {
    // "missing" has no handler and gets a 404, while "prose" gets a good status with a body that
    // is no picture. Neither may leave a file that a later load would take for a photo.
    m_Server.On("/prose/picture", {.body = "no picture"});
    for (const std::string user : {"missing", "prose"}) {
        EXPECT_FALSE(Load(user)) << user;
        EXPECT_FALSE(std::filesystem::exists(CacheOf(user))) << user;
    }
    EXPECT_TRUE(m_Log.Has("HTTP 404"));

    Platform::StandIns::ApplyScript(R"({"facebook": {"graphAddress": ""}})");
    EXPECT_FALSE(Load("offline"));
    // Still the two requests from the loop: the last load failed without reaching this server.
    EXPECT_EQ(m_Server.requests().size(), 2U);
}

TEST_F(FBPhotoTest, AViewAsksForTheSizeOnlyIfItHasBoth) {
    Serve("9", 2);
    Node& node = Node::Create("Photo");
    const Ref<RawImage> image = node.Add<RawImage>();
    const Ref<FBPhotoView> view = node.Add<FBPhotoView>();
    // Sets the width alone, so the address stays a plain "9" without sizes.
    FromJsonText(R"({"m_PhotoWidth": 100})", *view);
    UserInfoBase user;
    user.userID = "9";
    view->setUserBase(&user);
    EXPECT_EQ(view->prefixKey(), "FBPhoto:");
    EXPECT_EQ(view->imageUrl(), "9");
    // The image is enabled once its texture is there, which takes some frames.
    ASSERT_TRUE(RunUntil([&] { return image->enabled() && image->texture(); }));
    EXPECT_EQ(image->texture()->width(), 2);

    // The fields that the JSON does not name keep their values, so the view now has 100 and 50.
    // The user is set again because that is when the address is built.
    FromJsonText(R"({"m_PhotoHeight": 50})", *view);
    view->setUserBase(&user);
    EXPECT_EQ(view->imageUrl(), "9?100&50");
    // Without a user the address is emptied and the image switched off, so the last user's photo
    // does not stay on view.
    view->setUserBase(nullptr);
    EXPECT_EQ(view->imageUrl(), "");
    EXPECT_FALSE(image->enabled());
}

}  // namespace
}  // namespace Torvik
