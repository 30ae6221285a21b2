#pragma once

#include <string>
#include <vector>

#include "framework/res/kinds/asset_bundle_res.h"
#include "framework/res/res_loader.h"
#include "framework/res/res_mgr.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {

using testing::ElementsAre;
using testing::IsEmpty;

inline const std::string kArtBundle = "resart/resart.bundle";
inline const std::string kKitBundle = "reskit/reskit.bundle";

/// An engine whose resource manager knows the bundles of the test package.
class ResFixture : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResMgr::S().InitResMgr();
        m_Loader = ResLoader::Allocate("Test");
    }

    /// Notes each result in m_Results, as "+name" or "-name".
    ResListener Note() {
        return [this](bool result, IRes& res) { m_Results.push_back((result ? "+" : "-") + res.name()); };
    }

    void StartBatch() {
        m_Loader->LoadAsync([this] { ++m_BatchesEnded; });
    }

    [[nodiscard]] bool RunBatch() {
        const int before = m_BatchesEnded;
        StartBatch();
        return RunUntil([&] { return m_BatchesEnded > before; });
    }

    static int RefCountOf(std::string_view name) {
        const IRes* res = ResMgr::S().GetRes(name);
        return res ? res->refCount() : 0;
    }

    Pooled<ResLoader> m_Loader;
    std::vector<std::string> m_Results;
    int m_BatchesEnded = 0;
};

}  // namespace Torvik
