/*
 * Proves baked content by loading it through the engine, and learns on the way which bundles need
 * which. References reach OnReference as events while LoadAll works through the groups. Failed
 * sources are gathered and reported together; the search for cycles runs only when there are none.
 */
#include "tools/packer/validation.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/text/text.h"
#include "platform/engine/assets/asset_library.h"

namespace Packer {
namespace {

// Serves a single run: the names, dependencies and problems it gathers are not cleared. All
// bundles are opened before anything is loaded, so that OnReference can already name the store at
// either end of a reference.
class Validator {
public:
    Dependencies Validate(const BakedContent& content) {
        AssetLibrary& library = AssetLibrary::S();
        std::map<std::string, std::shared_ptr<AssetStore>> stores;
        for (const auto& [name, bundle] : content.bundles) {
            stores[name] = library.OpenBundle(fmt::format("!/{}{}", PackageFormat::kBundles, name));
            m_BundleNames[stores[name].get()] = name;
            // Makes an empty entry, so that a bundle without needs is in the result too and
            // RefuseCycle can look up every name.
            m_Dependencies[name];
        }
        library.onReference.Add({this, &Validator::OnReference});
        LoadAll(content.resources, library.builtIns());
        LoadAll(content.scenes, library.builtInScenes());
        for (const auto& [name, bundle] : content.bundles) LoadAll(bundle, *stores[name]);
        library.onReference.Remove({this, &Validator::OnReference});

        if (!m_Problems.empty()) throw SourceError(Text::Join(m_Problems, "\n"));
        for (const auto& [name, needed] : m_Dependencies) RefuseCycle({name});
        return m_Dependencies;
    }

private:
    void OnReference(const AssetStore& from, const AssetStore& to) {
        // References within a store, or to or from one that is not a bundle, such as the
        // built-ins, are no dependency.
        if (&from == &to || !m_BundleNames.contains(&from) || !m_BundleNames.contains(&to)) return;
        m_Dependencies[m_BundleNames[&from]].insert(m_BundleNames[&to]);
    }

    void LoadAll(const Group& group, AssetStore& store) {
        for (const auto& [source, kind] : group.members) {
            try {
                AssetStore::Item& item = *store.Find(source->assetName());
                if (kind == PackageFormat::Kind::Scene) {
                    AssetLibrary::S().ReadScene(store, item);
                } else {
                    m_Loaded.push_back(AssetLibrary::S().Load(store, item));
                }
            } catch (const DataError& error) {
                // Collected instead of thrown, so that one run reports every source that fails
                // this way.
                m_Problems.push_back(fmt::format("{}: {}", source->file.string(), error.what()));
            }
        }
    }

    // Follows every path of needs from the last bundle of the chain. If a and b need each other,
    // the chain grows from a to a, b and then a, b, a, where the repeat throws "a -> b -> a".
    // Without a repeat it cannot outgrow the number of bundles, so the search ends.
    void RefuseCycle(std::vector<std::string> chain) const {
        if (std::ranges::count(chain, chain.back()) > 1) {
            throw SourceError(fmt::format("These bundles need each other: {}", Text::Join(chain, " -> ")));
        }
        const std::set<std::string>& needed = m_Dependencies.at(chain.back());
        chain.emplace_back();
        for (const std::string& name : needed) {
            chain.back() = name;
            RefuseCycle(chain);
        }
    }

    std::map<const AssetStore*, std::string> m_BundleNames;
    Dependencies m_Dependencies;
    /// Held so that each is only loaded once.
    std::vector<AssetPtr<>> m_Loaded;
    std::vector<std::string> m_Problems;
};

}  // namespace

Dependencies Validate(const BakedContent& content) {
    return Validator().Validate(content);
}

}  // namespace Packer
