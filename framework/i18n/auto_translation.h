#pragma once

#include <optional>
#include <string>

#include "framework/core/prelude.h"
#include "platform/base/values/value.h"
#include "platform/engine/canvas/text/label.h"

namespace Torvik {

enum class TransTxtPostType {
    None,
    ToUpper,
    ToLower,
    /// Capitalises the first character, whatever it is.
    Capital1st,
    /// Capitalises the first character if it is one of a to z.
    Capital1stAny,
};

EnumMembers MembersOf(TransTxtPostType);

/// Fills the label on its node from the language table, and again when the table changes.
class AutoTranslation : public Behaviour {
public:
    /// The UI manager names its root, under which ReTranslationAll looks.
    static void SetUIRoot(Ref<Node> root);
    /// Inactive nodes included.
    static void ReTranslationAll();

    void Describe(Fields& fields) override { fields("m_Key", m_Key)("m_Text", m_Text)("m_Type", m_Type); }
    void Awake() override { Translate(); }

    [[nodiscard]] const std::string& sKey() const { return m_Key; }
    void SetKey(std::string key);
    /// The text is then a pattern for `args`.
    void SetKeyValue(std::string key, Args args);
    virtual void Translate();

private:
    std::string m_Key;
    Ref<Label> m_Text;
    TransTxtPostType m_Type = TransTxtPostType::None;
    std::optional<Args> m_Value;
};

}  // namespace Torvik
