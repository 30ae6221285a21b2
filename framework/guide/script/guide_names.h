#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>

#include "framework/core/singleton/singleton.h"
#include "framework/guide/script/guide_param.h"

namespace Torvik {

/// The enums, behaviours and methods that guide texts may name. Types go by their full names:
///
///     names.AddEnum<UIID>("Meridel.Game.UIID");
///     names.AddMethod<ShopPanel>("Meridel.Game.ShopPanel", "FindOffer", &ShopPanel::FindOffer);
class GuideNames final : public TSingleton<GuideNames> {
public:
    using Texts = std::span<const std::string>;

    template <NamedEnum E>
    void AddEnum(std::string typeName) {
        m_Enums.emplace(std::move(typeName), MembersOf(E{}));
    }

    /// A method of the behaviour T that takes only texts. It may give a node.
    template <class T, class Method>
    void AddMethod(const std::string& typeName, std::string methodName, Method method) {
        Component& component = m_Components[typeName];
        component.find = [](Node& node) -> Behaviour* { return node.Get<T>().get(); };
        component.methods.emplace(std::move(methodName), [method](Behaviour& target, Texts texts) {
            return Invoke(method, static_cast<T&>(target), texts);
        });
    }

    /// The member named by two parameters, its type's name and its own. -1, with an error, if there is none.
    [[nodiscard]] int ResolveEnum(const Value& typeName, const Value& memberName) const;
    /// Calls a method of one of the node's behaviours, and gives the node that it gave. A failure is logged.
    Ref<Node> Call(Node& node, const std::string& typeName, const std::string& methodName, Texts texts) const;

private:
    struct Component {
        Behaviour* (*find)(Node&) = nullptr;
        std::map<std::string, Delegate<Ref<Node>(Behaviour&, Texts)>> methods;
    };

    /// Moves texts from `rest` to `taken` until the method has as many as it takes.
    template <class Method, class T, class... Taken>
    static Ref<Node> Invoke(Method method, T& target, Texts rest, const Taken&... taken) {
        if constexpr (std::is_invocable_v<Method, T&, const Taken&...>) {
            if (!rest.empty()) throw BadValue("Too many arguments for the method");
            if constexpr (std::is_convertible_v<decltype((target.*method)(taken...)), Ref<Node>>) {
                return (target.*method)(taken...);
            } else {
                static_cast<void>((target.*method)(taken...));
                return nullptr;
            }
        } else {
            static_assert(sizeof...(Taken) < 8, "A guide can only call a method that takes texts");
            if (rest.empty()) throw BadValue("Too few arguments for the method");
            return Invoke(method, target, rest.subspan(1), taken..., rest.front());
        }
    }

    std::map<std::string, EnumMembers> m_Enums;
    std::map<std::string, Component> m_Components;
};

}  // namespace Torvik
