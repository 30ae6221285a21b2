/*
 * Opens, covers, closes and reopens probe panels through the UI manager and checks their hooks,
 * indices, visibility and lifetime. Opening is spread over frames: a request returns first, and
 * the hooks and the callback follow in later frames, so the tests run frames before they look.
 * ProbeTrace collects the names of the hooks as they run and Take hands them over and empties it.
 * A Ref turns false once its panel is destroyed, which is how closing into the cache is told from
 * destruction.
 */
#include "framework/core/input/key_code_tracker.h"
#include "framework/res/res_loader.h"
#include "framework/res/res_mgr.h"
#include "platform/engine/canvas/controls/graphic_raycaster.h"
#include "platform/engine/scene/template.h"
#include "platform/engine/screen.h"
#include "tests/framework/ui/probe_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;
using testing::IsEmpty;

using UIMgrTest = ProbeTest;

// A panel blocked by a mask keeps its node active and loses only its raycaster, so visibility has
// to be checked separately. The panel must have a raycaster.
bool TakesInput(const AbstractPanel& panel) {
    return panel.node().Get<GraphicRaycaster>()->enabled();
}

TEST_F(UIMgrTest, RegistryKeepsTheFirstRecordAndThePathModeOfItsTime) {
    // Prefix and mode are set before the record is added, because a record works out its path with
    // the settings then in force. The panel kPlain was registered earlier and keeps its bare path.
    PanelData::PREFIX_PATH() = "Resources/UI/Panels/{0}";
    UIDataTable::SetABMode(false);
    UIDataTable::AddPanelData(1, nullptr, "Logo/LogoPanel");
    // The identifier 1 is taken, so this record is refused with a log line, and its name stays
    // unknown to the lookup below.
    UIDataTable::AddPanelData(1, nullptr, "Other");

    EXPECT_TRUE(m_Log.Has("Already Add UIData:1"));
    EXPECT_EQ(UIDataTable::Get(1)->fullPath(), "Resources/UI/Panels/Logo/LogoPanel");
    EXPECT_EQ(UIDataTable::Get(kPlain)->fullPath(), "ProbePanel");
    // Panels are looked up by the last part of their path, without the folder.
    EXPECT_EQ(UIDataTable::PanelName2UIID("LogoPanel"), 1);
    EXPECT_EQ(UIDataTable::PanelName2UIID("Other"), -1);
}

TEST_F(UIMgrTest, RootOutlivesItsSceneAndShowsTheWholeReference) {
    const Ref<AbstractPanel> panel = Open(kPlain);
    // Replacing the scene destroys what belongs to it; the panel must not, as the UI root is kept
    // across scenes.
    World::S().OpenScene(std::make_unique<Node>("Next"), SceneMode::Replace);
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->node().lossyScale().x, 0.01, 1e-6);

    // The scale is the smaller ratio of screen to reference: for 960 by 960 it is min(960 / 1080,
    // 960 / 1920) = 0.5, so the canvas measures 1920 both ways. For 540 by 1200 it is 540 / 1080 =
    // 0.5, which gives 1080 by 2400. The reference stays visible as a whole.
    for (const auto& [screen, canvas] :
         {std::pair<Vector2, Vector2>{{540, 1200}, {1080, 2400}}, {{960, 960}, {1920, 1920}}}) {
        Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        RunFrames();
        EXPECT_LT(glm::distance(RectTransform::Of(panel->node()).rect().size(), canvas), 0.01f);
    }
}

TEST_F(UIMgrTest, HooksRunInOrderThroughOpeningCachingAndReopening) {
    const PanelCallback note = [](AbstractPanel&) { ProbeTrace::S().hooks.emplace_back("Callback"); };
    ui().OpenPanel(kCached, note, {1});
    // Nothing may run inside OpenPanel itself; the caller gets control back first.
    EXPECT_THAT(ProbeTrace::Take(), IsEmpty());
    RunFrames(2);
    EXPECT_THAT(ProbeTrace::Take(), ElementsAre("Init", "Visible", "Open", "Args[1]", "Params", "Callback"));

    ui().OpenPanel(kCached, note, {2});
    RunFrames();
    // The panel is already open, so it gets its new arguments without Visible or Open, and here
    // the callback comes before them.
    EXPECT_THAT(ProbeTrace::Take(), ElementsAre("Callback", "Args[2]", "Params"));

    const Ref<AbstractPanel> panel = ui().FindPanel(kCached);
    panel->CloseSelfPanel();
    // The second close finds the panel closed already and must not run Close and Hide again.
    ui().ClosePanel(panel);
    EXPECT_THAT(ProbeTrace::Take(), ElementsAre("Close", "Hide"));
    // A cached panel is parked far outside the view, and reopening has to bring it back to the
    // origin.
    EXPECT_EQ(panel->node().localPosition(), Vector3(5000, 6000, 0));

    EXPECT_EQ(Open(kCached, {3}), panel);
    // The same instance returns, so Init does not run a second time.
    EXPECT_THAT(ProbeTrace::Take(), ElementsAre("Visible", "Open", "Args[3]", "Params"));
    EXPECT_EQ(panel->node().localPosition(), Vector3(0));
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(UIMgrTest, CacheCountDecidesWhichInstancesSurvive) {
    const Ref<AbstractPanel> first = Open(kMany);
    const Ref<AbstractPanel> second = Open(kMany);
    ui().ClosePanel(first);
    ui().ClosePanel(second);
    // Of two instances closed one after the other only the one closed last is kept.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);

    // kPlain is not cached on its own. The short cache keeps it after closing, and ending that
    // with true destroys the kept instance, without touching the cached kMany.
    ui().ShortCachePanel(kPlain);
    const Ref<AbstractPanel> plain = Open(kPlain);
    ui().ClosePanelAsUIID(kPlain);
    EXPECT_TRUE(plain);
    ui().UnShortCachePanel(kPlain, true);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(second);

    Open(kPlain);
    Open(kLayered);
    // The filter picks the open panels to destroy: kLayered goes and kPlain stays. The closed
    // instance in the cache is destroyed although the filter does not name its identifier.
    ui().DestroyAllPanel([](int, int uiID) { return uiID == kLayered; });
    EXPECT_FALSE(second);
    EXPECT_EQ(ui().FindTopPanel(), kPlain);
}

TEST_F(UIMgrTest, PanelDestroyedFromOutsideIsNotHandedOutAgain) {
    // Covers four moments of loss: before or after the first frames have opened the panel, and
    // while it is open or already closed into the cache.
    for (const bool woken : {true, false}) {
        for (const bool cached : {true, false}) {
            ui().OpenPanel(kCached);
            const Ref<AbstractPanel> doomed = ui().FindPanel(kCached);
            if (woken) RunFrames();
            if (cached) ui().ClosePanel(doomed);
            doomed->node().Destroy();

            const Ref<AbstractPanel> fresh = Open(kCached);
            ASSERT_TRUE(fresh) << woken << cached;
            EXPECT_TRUE(fresh->hasOpen());
            // The record of the destroyed instance must be gone, or it would be counted beside the
            // new one.
            EXPECT_EQ(ui().GetPanelCount(), 1);
            ui().DestroyAllPanel();
        }
    }
}

TEST_F(UIMgrTest, CanvasOrdersArePackedInTheOrderOfTheIndices) {
    ui().OpenTopPanel(kCached);
    const Ref<AbstractPanel> plain = Open(kPlain);
    const Ref<AbstractPanel> layered = Open(kLayered);
    const Ref<AbstractPanel> top = ui().FindPanel(kCached);
    // Indices go up in tens in the order of opening. Top panels are numbered from above ten
    // million, so kCached stays on top although it was opened first.
    EXPECT_THAT((std::array{IndexOf(*plain), IndexOf(*layered), IndexOf(*top)}), ElementsAre(20, 30, 10'000'010));

    std::vector<int> orders;
    for (const auto& canvas : ui().uiRoot()->panelRoot()->GetAllInChildren<Canvas>())
        orders.push_back(canvas->sortingOrder());
    // The canvases get small consecutive orders instead of the large indices. There are four of
    // them for three panels, since a panel may hold more than one.
    EXPECT_THAT(orders, ElementsAre(0, 10, 20, 30));
    EXPECT_EQ(top->node().siblingIndex(), 2);

    const EnumValue filter[] = {kCached, kPlain};
    // The listed identifiers are skipped in the search, which leaves kLayered as the highest.
    EXPECT_EQ(ui().FindTopPanel(filter, false), kLayered);
    EXPECT_TRUE(ui().HasTopPanelInPanel(kLayered));
    ui().ClosePanel(top);
    Open(EngineUI::MaskPanel);
    // The mask panel lies above kLayered but does not count as a panel on top of it.
    EXPECT_FALSE(ui().HasTopPanelInPanel(kLayered));

    ui().ClosePanelAsUIID(EngineUI::MaskPanel);
    ui().ClosePanel(plain);
    // The mask had the latest index, 40, and gave it back when it closed. The 20 of kPlain lies
    // below an index in use and is not given out again.
    EXPECT_EQ(IndexOf(*Open(kPlain)), 40) << "only the latest index comes back";
}

TEST_F(UIMgrTest, DependentFollowsItsHighestMasterAndClosesWithTheLast) {
    const Ref<AbstractPanel> lower = Open(kPlain);
    const Ref<AbstractPanel> upper = Open(kLayered);
    // The offset of -1 puts the dependent right below its master: 30 - 1 = 29. It also gets the
    // arguments given with the higher master, although the lower one asked later.
    upper->OpenDependPanel(kCached, -1, {"upper"});
    lower->OpenDependPanel(kCached, -1, {"lower"});
    RunFrames();
    const Ref<AbstractPanel> dependent = ui().FindPanel(kCached);
    EXPECT_EQ(IndexOf(*dependent), 29);
    EXPECT_THAT(ProbeTrace::Take(), testing::Contains("Args[upper]"));

    // Closing drops only the tie to the highest master. The lower one still holds the panel, so it
    // moves to 20 - 1 = 19 and receives that master's arguments.
    ui().ClosePanel(dependent);
    RunFrames();
    EXPECT_EQ(IndexOf(*dependent), 19);
    EXPECT_THAT(ProbeTrace::Take(), ElementsAre("Args[lower]", "Params"));

    dependent->OpenDependPanel(kMany);
    RunFrames();
    // The chain runs from lower through the dependent to kMany. Closing the parents from its last
    // link closes it up to lower, and only upper is left.
    ui().CloseParentPanel(ui().FindPanel(kMany), true);
    EXPECT_FALSE(lower);
    EXPECT_EQ(ui().GetPanelCount(), 1);

    upper->OpenDependPanel(kCached);
    // No other master is left at this point, so dropping this tie closes the panel.
    upper->CloseDependPanel(kCached);
    EXPECT_FALSE(ui().HasPanelActiveInScene(kCached));
}

TEST_F(UIMgrTest, PanelAndPageArriveWhileTheirTemplatesLoadInTheBackground) {
    // The bundle is loaded, so that the background loads are those of the templates alone.
    Open(kLayered);
    const Pooled<ResLoader> background = ResLoader::Allocate("Background");
    const auto loadInBackground = [&](const std::string& name) {
        background->Add2Load(name);
        background->LoadAsync([] {});
        // Makes sure that the load is still under way, as the requests that follow would otherwise
        // not meet it halfway.
        EXPECT_EQ(ResMgr::S().GetRes(name)->resState(), eResState::kLoading) << name;
    };

    loadInBackground("ProbePanel");
    int opened = 0;
    ui().OpenPanel(kCached, [&](AbstractPanel&) { ++opened; });
    ASSERT_TRUE(RunUntil([&] { return opened > 0; }));
    // Two further frames give a second opening the chance to show up; the callback must have run
    // once.
    RunFrames(2);
    EXPECT_EQ(opened, 1);
    const Ref<AbstractPanel> panel = ui().FindPanel(kCached);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->hasOpen());

    // Closed before its template came, and so destroyed, then opened again: one instance comes, for the new record.
    loadInBackground("ProbeDialog");
    ui().OpenPanel(kDialog);
    ui().ClosePanelAsUIID(kDialog);
    ui().OpenPanel(kDialog, [&](AbstractPanel&) { ++opened; });
    ASSERT_TRUE(RunUntil([&] { return opened > 1; }));
    RunFrames(2);
    EXPECT_EQ(opened, 2);
    // Inactive nodes are searched too, so that a leftover hidden instance would be found.
    EXPECT_EQ(ui().uiRoot()->panelRoot()->GetAllInChildren<ProbeDialog>(Search::IncludeInactive).size(), 1U);

    loadInBackground("ProbePage");
    std::vector<Ref<AbstractPage>> pages;
    for (int i = 0; i < 2; ++i)
        panel->AttachPage(kPage, panel->node(), [&](AbstractPage& page) { pages.emplace_back(page); });
    ASSERT_TRUE(RunUntil([&] { return pages.size() == 2; }));
    EXPECT_THAT(pages, ElementsAre(panel->GetPage(kPage), panel->GetPage(kPage)));
    EXPECT_TRUE(pages[0]->hasOpen());
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(UIMgrTest, APanelCachedBeforeItsBackgroundLoadedTemplateCameOpensAgain) {
    // Closed into the cache with no instance yet, so that its template comes to a record that waits for none.
    Open(kLayered);
    const Pooled<ResLoader> background = ResLoader::Allocate("Background");
    background->Add2Load("ProbePanel");
    bool loaded = false;
    background->LoadAsync([&] { loaded = true; });
    ui().OpenPanel(kCached);
    ui().ClosePanelAsUIID(kCached);
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    // Waiting for the load is not enough: this line proves that the template reached the closed
    // record. The comma in it is a full-width one and has to be kept.
    EXPECT_TRUE(m_Log.Has("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess"));

    int opened = 0;
    ui().OpenPanel(kCached, [&](AbstractPanel&) { ++opened; });
    ASSERT_TRUE(RunUntil([&] { return opened > 0; }));
    RunFrames(2);
    EXPECT_EQ(opened, 1);
    const auto panels = ui().uiRoot()->panelRoot()->GetAllInChildren<AbstractPanel>(Search::IncludeInactive);
    // Counts instances by their identifier, hidden ones included, so a second copy could not go
    // unnoticed.
    EXPECT_EQ(std::ranges::count(panels, int{kCached}, &AbstractPanel::uiID), 1);
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(UIMgrTest, HideMaskActsOnThePanelsBelow) {
    const Ref<AbstractPanel> lower = Open(kPlain);
    const Ref<AbstractPanel> upper = Open(kLayered);
    upper->setHideMask(PanelHideMask::UnInteractive);
    RunFrames();
    // This mask takes away the input of the panel below and leaves it visible. The panel that sets
    // the mask keeps its own input.
    EXPECT_TRUE(IsShown(*lower) && !TakesInput(*lower) && TakesInput(*upper));

    upper->setHideMask(PanelHideMask::Hide);
    bool called = false;
    // Opened below a hiding mask, the panel stays inactive and its callback is held back until the
    // mask is gone.
    ui().OpenBottomPanel(kCached, [&](AbstractPanel&) { called = true; });
    RunFrames();
    EXPECT_FALSE(IsShown(*lower) || called || ui().FindPanel(kCached)->node().activeSelf());

    // Hiding the panel lifts its mask as well: the lower panel returns with its input, and the
    // waiting callback is made up for.
    upper->HideSelfPanel();
    RunFrames();
    EXPECT_TRUE(IsShown(*lower) && TakesInput(*lower) && called && !IsShown(*upper));

    // The manager's own mask lies above the panels, so it applies even though no visible panel
    // sets one.
    ui().setTopPanelHideMask(PanelHideMask::UnInteractive);
    RunFrames();
    EXPECT_FALSE(TakesInput(*lower));
}

TEST_F(UIMgrTest, BackKeyGoesDownUntilItIsBlocked) {
    Open(kPlain);
    // The middle panel blocks, so kPlain below it must not be asked.
    Open<ProbePanel>(kCached)->backKeyResult = BackKeyCodeResult::BLOCK;
    const Ref<ProbePanel> top = Open<ProbePanel>(kMany);
    for (const auto result : {BackKeyCodeResult::NONE, BackKeyCodeResult::PROCESS}) {
        top->backKeyResult = result;
        // Drops what earlier steps recorded, so that only the key's own hooks are compared.
        ProbeTrace::Take();
        KeyCodeEventInfo key;
        EventSystem::S().Send(EngineEventID::BackKeyDown, &key);
        // The key goes on past the top panel even when that one has processed it. Only BLOCK ends
        // the way down, and only PROCESS marks the key as processed.
        EXPECT_THAT(ProbeTrace::Take(), ElementsAre("Back22", "Back21"));
        EXPECT_EQ(key.IsProcess(), result == BackKeyCodeResult::PROCESS);
    }
}

TEST_F(UIMgrTest, HookMayCloseItsOwnPanelAndOpenAnother) {
    for (const std::string when : {"Init", "Visible", "Open", "Args[]", "Params"}) {
        for (const Probes id : {kPlain, kCached}) {
            ProbeTrace::S().onHook = [&](AbstractPage& page, const std::string& hook) {
                // Without the check of the identifier, kLayered would close itself again in its
                // own hook.
                if (page.uiID() != id || hook != when) return;
                page.CloseSelfPanel();
                ui().OpenPanel(kLayered);
            };
            ui().OpenPanel(id);
            const Ref<AbstractPanel> closed = ui().FindPanel(id);
            RunFrames();
            // kPlain is destroyed by the close and kCached is only hidden, so both outcomes have
            // to pass.
            EXPECT_FALSE(closed && IsShown(*closed)) << when;
            // One panel is left, the one opened from the hook; the record closed during its own
            // opening must not remain.
            ASSERT_EQ(ui().GetPanelCount(), 1) << when;
            EXPECT_TRUE(ui().FindPanel(kLayered)->hasOpen()) << when;
            ui().DestroyAllPanel();
        }
    }
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(UIMgrTest, ThrowingHooksDoNotStopTheOpening) {
    ProbeTrace::S().onHook = [](AbstractPage&, const std::string&) { throw std::runtime_error("broken hook"); };
    bool called = false;
    ui().OpenPanel(kPlain, [&](AbstractPanel&) { called = true; });
    RunFrames();
    EXPECT_TRUE(called);
    // Init, Visible, Open, Args and Params throw once each. Every exception is logged, and the
    // next step and the callback still follow.
    EXPECT_EQ(m_Log.Count("broken hook"), 5);
}

TEST_F(UIMgrTest, FailuresAreLogged) {
    UIDataTable::AddPanelData(1, nullptr, "KitPill");
    UIDataTable::SetABMode(false);
    PanelData::PREFIX_PATH() = "Resources/{0}";
    UIDataTable::AddPanelData(3, nullptr, "UI/Kit/KitPill");

    // Each operand must be empty for the next one to be evaluated, so all four attempts are made
    // if the check holds.
    EXPECT_FALSE(Open(99) || Open(1) || Open(3) || Open(kPage));
    ui().OpenDependPanel(77, kPlain);
    // Taken just before the call with a null parent, which must not open anything.
    const int open = ui().GetPanelCount();
    ui().OpenDependPanel(nullptr, kPlain, {}, 1, {});
    EXPECT_EQ(ui().GetPanelCount(), open);
    for (const char* text :
         {"Failed to OpenPanel, Not Find UIData for UIID:99",
          "Failed to Load UI Prefab:3 Path:Resources/UI/Kit/KitPill", "Not Find Panel Class In Prefab For Panel:24",
          "OpenDependPanel Not Find PanelID:77", "DependPanel Can not open with null Parent."}) {
        EXPECT_TRUE(m_Log.Has(text)) << text;
    }

    const Ref<AbstractPanel> stray = Node::Create("Stray").Add<ProbePanel>();
    // The panel was not opened through the manager. Closing itself leaves it alive, while
    // ClosePanel logs the missing record and destroys it.
    stray->CloseSelfPanel();
    EXPECT_TRUE(stray);
    ui().ClosePanel(stray);
    EXPECT_FALSE(stray);
    EXPECT_TRUE(m_Log.Has("Not Find PanelInfo For Panel:Stray"));
}

TEST_F(UIMgrTest, RegisteredClassIsCheckedAndHasItsResourcesLoaded) {
    UIDataTable::AddPanelData(1, PanelClass::Of<ProbePanel>(), "ProbePanel");
    UIDataTable::AddPanelData(2, PanelClass::Of<ProbeDialog>(), "LayeredProbePanel");
    // Shows that the template is not in memory yet. Opening the panel has to load it, as a
    // resource that the registered class asks for.
    EXPECT_FALSE(ResMgr::S().GetAsset<Template>("MaskPanel"));
    Open(1);
    EXPECT_TRUE(ResMgr::S().GetAsset<Template>("MaskPanel"));
    EXPECT_THAT(m_Log.errors(), IsEmpty());

    // The prefab holds another class than the one registered. That is logged as a single error,
    // and the panel opens all the same.
    EXPECT_TRUE(Open(2));
    EXPECT_THAT(m_Log.errors(), ElementsAre(testing::EndsWith("LayeredProbePanel")));
}

}  // namespace
}  // namespace Testing
