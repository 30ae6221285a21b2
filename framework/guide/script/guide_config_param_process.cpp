/*
 * Turns the texts of the guide tables into triggers and commands. A text lists entries separated
 * by semicolons, and an entry's parameters are separated by commas. LoadList first builds the
 * common parameters, then creates each entry through its factory and hands it its parameters, in
 * which "#1" stands for the common parameter at index 1. An unknown name drops the entry, while
 * refused parameters replace it by an object that does nothing.
 */
#include "framework/guide/script/guide_config_param_process.h"

#include <fmt/format.h>

#include "framework/guide/script/guide_factory.h"
#include "platform/base/text/text.h"

namespace Torvik {
namespace {

// Takes the place of a trigger with bad parameters and keeps the whole list from ever being ready.
// If the trigger were dropped, the guide could start without that condition, or be skipped and
// recorded as finished for want of triggers.
class RefusedTrigger final : public AbstractTrigger {
public:
    [[nodiscard]] bool isReady() const override { return false; }
};

/// "Name", or "Name:parameters".
class Entry {
public:
    // Keeps a view of the text for the log, so the string must outlive the entry.
    explicit Entry(std::string_view text) : m_Text(text), m_Parts(Text::Split(text, ':')) {}

    [[nodiscard]] bool hasParamText() const { return m_Parts.size() > 1; }

    /// Null, with `failure` and the name in the log, for an unknown name.
    template <class Base>
    [[nodiscard]] std::unique_ptr<Base> Create(std::string_view failure) const {
        std::unique_ptr<Base> made = GuideFactory<Base>::S().Create(m_Parts[0]);
        if (!made) Log::e("{0}{1}", failure, m_Parts[0]);
        return made;
    }

    /// Whether the receiver has accepted the parameters.
    bool HandParamsTo(IParamReceiver& receiver, const std::optional<Args>& common) const {
        const Args params = hasParamText() ? GuideConfigParamProcess::ProcessParam(m_Parts[1], common) : Args();
        try {
            // Checked before SetParam, because receivers such as NodeCommand read param[0] without
            // looking at the size. An exception from SetParam itself ends in the same refusal.
            if (params.size() < receiver.requiredParamCount()) throw BadValue("too few parameters");
            if (hasParamText()) receiver.SetParam(params);
            return true;
        } catch (const std::exception& error) {
            GuideParam::LogInvalid(m_Parts[0], fmt::format("{} ({})", m_Text, error.what()));
            return false;
        }
    }

private:
    std::string_view m_Text;
    std::vector<std::string> m_Parts;
};

std::optional<Args> BuildCommonList(const std::optional<std::string>& commonParam, std::string_view failure) {
    if (!commonParam) return std::nullopt;
    const std::vector<std::string> texts = Text::Split(*commonParam, ';');
    // Sized in advance so that a slot whose entry fails stays empty and the later indices do not
    // shift.
    std::vector<Value> list(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Entry entry(texts[i]);
        if (!entry.hasParamText()) {
            // Without a colon the piece is plain text, even if it equals a registered name.
            list[i] = texts[i];
        } else if (const std::shared_ptr<IRuntimeParam> param = entry.Create<IRuntimeParam>(failure)) {
            // The parameter sees the slots filled so far, so it can refer to earlier entries: in
            // "a;Name:#0" it receives "a".
            if (entry.HandParamsTo(*param, Args(list))) list[i] = param;
        }
    }
    return Args(std::move(list));
}

template <class Base, class Refused>
std::vector<std::unique_ptr<Base>> LoadList(std::string_view text, const std::optional<std::string>& commonParam,
                                            std::string_view failure, std::string_view commonFailure) {
    std::vector<std::unique_ptr<Base>> list;
    if (text.empty()) return list;
    const std::optional<Args> common = BuildCommonList(commonParam, commonFailure);
    for (const std::string& entryText : Text::Split(text, ';', Text::EmptyPieces::Drop)) {
        const Entry entry(entryText);
        std::unique_ptr<Base> made = entry.Create<Base>(failure);
        // For commands the replacement is a plain AbstractGuideCommand, which keeps the step's
        // list from being empty.
        if (made) list.push_back(entry.HandParamsTo(*made, common) ? std::move(made) : std::make_unique<Refused>());
    }
    return list;
}

}  // namespace

Args GuideConfigParamProcess::ProcessParam(std::string_view paramMsg, const std::optional<Args>& commonParams) {
    Args params;
    if (paramMsg.empty()) return params;
    for (const std::string& part : Text::Split(paramMsg, ',')) {
        // Without common parameters a part such as "#1" is passed on as text.
        if (!commonParams || !part.starts_with('#')) {
            params.Add(part);
            continue;
        }
        const int index = Text::ParseInt(part.substr(1)).value_or(-1);
        const bool exists = index >= 0 && index < std::ssize(*commonParams);
        if (!exists) Log::w("Invalid Param For Process:{0}", paramMsg);
        // A bad index still adds an empty value, so the parameters after it keep their positions.
        // With the common list "a;b", "#1,5" gives "b" and "5", and "#2,5" gives an empty value
        // and "5".
        params.Add(exists ? commonParams->At(static_cast<std::size_t>(index)) : Value());
    }
    return params;
}

TriggerList GuideConfigParamProcess::LoadTriggers(std::string_view text,
                                                  const std::optional<std::string>& commonParam) {
    return LoadList<ITrigger, RefusedTrigger>(text, commonParam,
                                              "Create Trigger Failed:", "Create Runtime Param Failed:");
}

CommandList GuideConfigParamProcess::LoadCommands(std::string_view text,
                                                  const std::optional<std::string>& commonParam) {
    return LoadList<AbstractGuideCommand, AbstractGuideCommand>(
        text, commonParam, "Create Command Failed:", "Create RuntimeParam Failed:");
}

}  // namespace Torvik
