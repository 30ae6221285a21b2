#include "framework/i18n/auto_translation.h"

#include "framework/core/log/log.h"
#include "framework/i18n/td_language.h"
#include "platform/base/text/text.h"
#include "platform/base/text/utf8.h"

namespace Torvik {
namespace {

struct TranslatedTree {
    Ref<Node> root;
};

std::string Capitalise(std::string_view text, std::string (*toUpper)(std::string_view)) {
    std::string_view rest = text;
    if (!rest.empty()) Utf8::Take(rest);
    return toUpper(text.substr(0, text.size() - rest.size())).append(rest);
}

std::string InCase(std::string text, TransTxtPostType type) {
    switch (type) {
        case TransTxtPostType::ToUpper: return Utf8::ToUpper(text);
        case TransTxtPostType::ToLower: return Utf8::ToLower(text);
        case TransTxtPostType::Capital1st: return Capitalise(text, &Utf8::ToUpper);
        case TransTxtPostType::Capital1stAny: return Capitalise(text, &Text::ToUpper);
        case TransTxtPostType::None: break;
    }
    return text;
}

}  // namespace

EnumMembers MembersOf(TransTxtPostType) {
    using enum TransTxtPostType;
    static constexpr EnumMember kMembers[] = {{None, "None"},
                                              {ToUpper, "ToUpper"},
                                              {ToLower, "ToLower"},
                                              {Capital1st, "Capital1st"},
                                              {Capital1stAny, "Capital1stAny"}};
    return kMembers;
}

void AutoTranslation::SetUIRoot(Ref<Node> root) {
    RunLocal<TranslatedTree>().root = root;
}

void AutoTranslation::ReTranslationAll() {
    const Ref<Node> root = RunLocal<TranslatedTree>().root;
    if (!root) return;
    for (const Ref<AutoTranslation>& each : root->GetAllInChildren<AutoTranslation>(Search::IncludeInactive)) {
        if (each) each->Translate();
    }
}

void AutoTranslation::SetKey(std::string key) {
    m_Key = std::move(key);
    Translate();
}

void AutoTranslation::SetKeyValue(std::string key, Args args) {
    m_Value = std::move(args);
    SetKey(std::move(key));
}

void AutoTranslation::Translate() {
    if (!m_Text) m_Text = node().Get<Label>();
    if (!m_Text) return Log::e("Not Find Text Componment On:{0}", node().name());
    m_Text->setText(
        InCase(m_Value ? TDLanguageTable::GetFormat(m_Key, *m_Value) : TDLanguageTable::Get(m_Key), m_Type));
}

}  // namespace Torvik
