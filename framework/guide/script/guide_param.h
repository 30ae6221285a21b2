#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/values/value.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// What a guide text can name and give parameters to. Each parameter is a text, a shared_ptr to an IRuntimeParam, or
/// null.
class IParamReceiver {
public:
    virtual ~IParamReceiver() = default;

    /// An entry with fewer is refused before SetParam.
    [[nodiscard]] virtual std::size_t requiredParamCount() const { return 0; }
    /// Called once, and only for an entry that has a ":". Throws to refuse the entry.
    virtual void SetParam(const Args& /*param*/) {}
};

/// An entry of a CommonParam text that is an object, shared by all that refer to it in one list.
class IRuntimeParam : public IParamReceiver {};

class IUINodeFinder : public IRuntimeParam {
public:
    /// Looks anew at every call. Null when the node is not there now.
    virtual Ref<Node> FindNode(bool search) = 0;
};

using FinderPtr = std::shared_ptr<IUINodeFinder>;

/// Readers of parameters. Unless they say otherwise, they throw BadValue for a parameter of another kind.
namespace GuideParam {

std::string AsText(const Value& param);
/// A whole number above 0, or the word true.
bool AsFlag(const Value& param);
/// A finite decimal number.
float AsNumber(const Value& param);
/// "x|y|z", with 0 for what is missing.
Vector3 AsOffset(const Value& param);
FinderPtr AsFinder(const Value& param);
/// Null for a parameter of another kind.
FinderPtr TryAsFinder(const Value& param);

/// Warns that a class cannot use the parameters that it was given.
void LogInvalid(std::string_view className, std::string_view text);

}  // namespace GuideParam

}  // namespace Torvik
